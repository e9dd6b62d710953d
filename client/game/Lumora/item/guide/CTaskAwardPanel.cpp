/*
 * Fills one panel with a finished task and with what follows it. The constructor creates the
 * labels and the mark once; setTaskAward then looks the task up through the stagetask helpers,
 * replaces the pictures and rewrites the texts, first for the task itself and then for its
 * successor. Call setTaskAward before show, which only places the panel on its owner. The panel
 * owns the labels, the mark and the pictures, and its destructor detaches and deletes them.
 */
#include "CTaskAwardPanel.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StageTaskText.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kAwardPictureBase = 0;
const int kAwardNameBase = 1;
const int kAwardIconBase = 2;
const int kAwardAwardBase = 3;
const int kAwardNextNameBase = 4;
const int kAwardNextIconBase = 5;
const int kAwardNextAwardBase = 6;
const int kAwardGoalBase = 7;
const int kAwardNextDescBase = 8;
const int kAwardMarkSprite = 1125;
const int kAwardAlignCentre = 1;
// A next task of 2: a story choice follows.
const int32_t kAwardChoiceTask = 2;
// Master 1 reads part 0 of a two-part description, any other master part 1.
const int32_t kAwardFirstMaster = 1;

// Rich text is switched on for the lines that carry colour tags from stagetask; the plain names go
// without it.
StringItem* awardPanelLabel(CTaskAwardPanel& panel, StringItem* label, bool rich) {
    label->setSupportRichTxt(rich);
    panel.append(label);
    return label;
}

} // namespace

CTaskAwardPanel::CTaskAwardPanel(StudioWindow* owner, CProject* project) : CommonPopPanel(owner), m_pOwner(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pNameLabel = awardPanelLabel(*this, newNormalKeyString(base(kAwardNameBase), ""), false);
    m_pAwardLine = awardPanelLabel(*this, newNormalValueString(base(kAwardAwardBase), ""), true);
    m_pNextNameLabel = awardPanelLabel(*this, newNormalValueString(base(kAwardNextNameBase), ""), false);
    m_pNextNameLabel->setAlign(kAwardAlignCentre);
    m_pNextAwardLine = awardPanelLabel(*this, newNormalValueString(base(kAwardNextAwardBase), ""), true);
    m_pGoalLine = awardPanelLabel(*this, newNormalKeyString(base(kAwardGoalBase), ""), true);
    m_pNextDescLabel = awardPanelLabel(*this, newNormalValueString(base(kAwardNextDescBase), ""), true);
    // An empty action replaces a missing mark, so m_pMark is never null and the code after it
    // needs no test.
    m_pMark = copyProjectAction(project, kAwardMarkSprite, 1);
    if (m_pMark == nullptr)
        m_pMark = new CAction(nullptr);
    // The mark sits up and to the left of the goal line: a goal at 100, 200 puts it at 90, 179.
    if (CABase* goal = base(kAwardGoalBase))
        m_pMark->setPosition(goal->getX() - 10, goal->getY() - 21);
    m_pMark->setFocusable(false);
    append(m_pMark);
}

// The picture and the two icons are null until a task has filled them, hence the test. A child is
// removed from the panel before it is deleted, so the panel keeps no dangling pointer.
CTaskAwardPanel::~CTaskAwardPanel() {
    for (Component* child : {static_cast<Component*>(m_pNameLabel), static_cast<Component*>(m_pAwardLine),
                             static_cast<Component*>(m_pNextNameLabel), static_cast<Component*>(m_pNextAwardLine),
                             static_cast<Component*>(m_pGoalLine), static_cast<Component*>(m_pNextDescLabel),
                             static_cast<Component*>(m_pPicture), static_cast<Component*>(m_pAwardIcon),
                             static_cast<Component*>(m_pNextAwardIcon), static_cast<Component*>(m_pMark)}) {
        if (child == nullptr)
            continue;
        remove(child);
        delete child;
    }
}

// The task id is stored before the lookups, so integer value 0 holds it even when the task is not
// configured and the method returns early.
void CTaskAwardPanel::setTaskAward(int taskId) {
    setIntValue(0, taskId);
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    const ORVL::TStoryTaskInfo* info = data != nullptr ? stagetask::taskInfo(*data, taskId) : nullptr;
    if (info == nullptr || config == nullptr)
        return;
    stagetask::replaceAction(*this, kStudioScene, kAwardPictureBase, m_pPicture,
                             stagetask::taskPicture(getProject(), *config, info->picId));
    m_pNameLabel->setString(info->description.c_str());
    ORVL::TAwardCF award;
    // The flag is kept because collectionLine takes a null award when the task has none.
    const bool hasAward = stagetask::taskAward(*data, taskId, award);
    if (hasAward) {
        stagetask::replaceAction(*this, kStudioScene, kAwardIconBase, m_pAwardIcon, getAwardAction(*config, award));
        m_pAwardLine->setString(stagetask::awardLine(*config, award).c_str());
    }
    // The mark and the goal line lie on top of the new icons.
    remove(m_pMark);
    append(m_pMark);
    remove(m_pGoalLine);
    append(m_pGoalLine);
    m_pGoalLine->setString((stagetask::hasCollectionLine(taskId)
                                ? stagetask::collectionLine(*data, *config, taskId, *info, hasAward ? &award : nullptr)
                                : info->extraText)
                               .c_str());

    // Task 2 is tested first, so it shows the fixed choice text even if the configuration has a
    // row for it.
    const int32_t next = info->nextTaskId;
    if (next == kAwardChoiceTask) {
        m_pNextDescLabel->setString("后续剧情选择");
    } else if (const ORVL::TStoryTaskInfo* following = stagetask::taskInfo(*data, next)) {
        m_pNextNameLabel->setString(following->description.c_str());
        // With textVariants set, a text "A|B" gives A to master 1 and B to the others; with 0 the
        // text is shown unsplit.
        const int part = data->m_stProfile.masterId == kAwardFirstMaster ? 0 : 1;
        m_pNextDescLabel->setString(
            (following->textVariants != 0 ? stagetask::textPart(following->targetText, part) : following->targetText)
                .c_str());
    }
    ORVL::TAwardCF nextAward;
    // This lookup runs for both branches above: the story choice also has award rows under id 2,
    // but its line uses a fixed name instead of the configured one.
    if (stagetask::taskAward(*data, next, nextAward)) {
        stagetask::replaceAction(*this, kStudioScene, kAwardNextIconBase, m_pNextAwardIcon,
                                 getAwardAction(*config, nextAward));
        m_pNextAwardLine->setString((next == kAwardChoiceTask ? stagetask::choiceAwardLine(nextAward)
                                                              : stagetask::awardLine(*config, nextAward))
                                        .c_str());
    }
}

void CTaskAwardPanel::show() {
    if (m_pOwner == nullptr)
        return;
    showCentredOn(*this, *m_pOwner);
}

// Value 0 is cleared after the removal, so it still names the task while the panel leaves the
// owner's stack.
void CTaskAwardPanel::hide() {
    if (m_pOwner == nullptr)
        return;
    removeFromPopups(m_pOwner);
    setIntValue(0, 0);
}

// The base class gets the click first; what it declines can still close the panel. The click sound
// plays before hide, through the owner.
bool CTaskAwardPanel::itemAction(Component* source, Component* item) {
    if (CommonPopPanel::itemAction(source, item))
        return true;
    if (stagetask::isCloseClick(this, source, item)) {
        stagetask::playClick(m_pOwner);
        hide();
    }
    return true;
}

} // namespace tessel
