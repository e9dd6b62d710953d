/*
 * Shows one story task in a reusable pop-up. The constructor loads the layout and creates the
 * labels and the mark, setTaskId replaces the pictures and texts through the stagetask helpers,
 * and show and hide only move the panel on and off its owner. The panel owns its children and
 * deletes them itself. Unlike the award panel it does not look at the player's master for the
 * description.
 */
#include "CTaskInfoPanel.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StageTaskText.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kInfoPictureBase = 0;
const int kInfoGoalBase = 1;
const int kInfoNameBase = 2;
const int kInfoIconBase = 3;
const int kInfoAwardBase = 4;
const int kInfoDescBase = 5;
const int kInfoMarkSprite = 1125;
const int kInfoAlignCentre = 1;

// All four labels accept markup, since the award and collection lines carry font and colour tags.
StringItem* infoPanelLabel(CTaskInfoPanel& panel, StringItem* label) {
    label->setSupportRichTxt(true);
    panel.append(label);
    return label;
}

} // namespace

CTaskInfoPanel::CTaskInfoPanel(StudioWindow* owner, CProject* project) : CommonPopPanel(owner), m_pOwner(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pGoalLine = infoPanelLabel(*this, newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kInfoGoalBase), ""));
    m_pNameLabel =
        infoPanelLabel(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kInfoNameBase), ""));
    m_pNameLabel->setAlign(kInfoAlignCentre);
    m_pAwardLine =
        infoPanelLabel(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kInfoAwardBase), ""));
    m_pDescLabel =
        infoPanelLabel(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kInfoDescBase), ""));
    // Takes action 0 of the mark sprite. When the copy fails an empty action replaces it, because
    // setTaskId removes and appends m_pMark without a test.
    m_pMark = copyProjectAction(project, kInfoMarkSprite, 0);
    if (m_pMark == nullptr)
        m_pMark = new CAction(nullptr);
    // The offset ties the mark to the goal line, 10 to the left and 21 up; without the layout
    // element the mark keeps its default position.
    if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, kInfoGoalBase))
        m_pMark->setPosition(base->getX() - 10, base->getY() - 21);
    m_pMark->setFocusable(false);
    append(m_pMark);
}

// The picture and the award icon may still be null if no task was ever shown. Detaching before
// deleting keeps the panel from holding a freed child.
CTaskInfoPanel::~CTaskInfoPanel() {
    for (Component* child : {static_cast<Component*>(m_pGoalLine), static_cast<Component*>(m_pNameLabel),
                             static_cast<Component*>(m_pAwardLine), static_cast<Component*>(m_pDescLabel),
                             static_cast<Component*>(m_pPicture), static_cast<Component*>(m_pAwardIcon),
                             static_cast<Component*>(m_pMark)}) {
        if (child == nullptr)
            continue;
        remove(child);
        delete child;
    }
}

// The id is remembered before the lookup, so m_nTaskId is the task asked for even when no row
// exists for it.
void CTaskInfoPanel::setTaskId(int taskId) {
    m_nTaskId = taskId;
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    const ORVL::TStoryTaskInfo* info = data != nullptr ? stagetask::taskInfo(*data, taskId) : nullptr;
    if (info == nullptr || config == nullptr)
        return;
    stagetask::replaceAction(*this, kStudioScene, kInfoPictureBase, m_pPicture,
                             stagetask::taskPicture(getProject(), *config, info->picId));
    m_pNameLabel->setString(info->description.c_str());
    // Part 0 is used for every master: "A|B" shows A. A row with textVariants 0 is shown whole,
    // even if it contains a bar.
    m_pDescLabel->setString(
        (info->textVariants != 0 ? stagetask::textPart(info->targetText, 0) : info->targetText).c_str());
    // Past this test the award is filled in, so the collection line below can be given its address
    // without a null case.
    ORVL::TAwardCF award;
    if (!stagetask::taskAward(*data, taskId, award))
        return;
    stagetask::replaceAction(*this, kStudioScene, kInfoIconBase, m_pAwardIcon, getAwardAction(*config, award));
    m_pAwardLine->setString(stagetask::awardLine(*config, award).c_str());
    // The mark and the goal line lie on top of the new icons.
    remove(m_pMark);
    // The order counts: the mark goes on first and the goal line after it, which leaves the text
    // above the mark.
    append(m_pMark);
    remove(m_pGoalLine);
    append(m_pGoalLine);
    m_pGoalLine->setString((stagetask::hasCollectionLine(taskId)
                                ? stagetask::collectionLine(*data, *config, taskId, *info, &award)
                                : info->extraText)
                               .c_str());
}

void CTaskInfoPanel::show() {
    if (m_pOwner == nullptr)
        return;
    showCentredOn(*this, *m_pOwner);
}

// Closing leaves m_nTaskId and the contents in place, so a later show without setTaskId brings
// back the same task.
void CTaskInfoPanel::hide() {
    if (m_pOwner != nullptr)
        removeFromPopups(m_pOwner);
}

// Clicks go to the base class first. A click that neither it nor a close sprite takes is still
// reported as handled, so it goes no further.
bool CTaskInfoPanel::itemAction(Component* source, Component* item) {
    if (CommonPopPanel::itemAction(source, item))
        return true;
    if (stagetask::isCloseClick(this, source, item)) {
        stagetask::playClick(m_pOwner);
        hide();
    }
    return true;
}

} // namespace tessel
