/*
 * Builds and refills one task row of the stage road. The constructor makes each child once from
 * the row's layout scene, and show() may then be called again for each new task. show() writes
 * fallback texts first, looks the task up, and returns early when it or its award can't be found,
 * so the row has text in either case. The award icon is the one child replaced on every call. The
 * row owns its five children, and the destructor detaches and deletes them.
 */
#include "TaskItem.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StageTaskText.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kRowIconBase = 1;
const int kRowTitleBase = 3;
const int kRowDescBase = 4;
const int kRowDescFont = 16;
const int kRowAlignCentre = 1;
const int kRowMarkSprite = 1120;
const int kRowGeneralMarkSprite = 1478;

// Falls back to an empty action, so the constructor can position the marks without a null check.
CAction* rowMarkCopy(CProject* project, int sprite, int index) {
    CAction* action = copyProjectAction(project, sprite, index);
    return action != nullptr ? action : new CAction(nullptr);
}

} // namespace

TaskItem::TaskItem(CProject* project, SceneBase* scene) : m_pOwnerScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pDescLabel = panelValueLabel(*this, kStudioScene, kRowDescBase, "", 0, kRowDescFont);
    m_pDescLabel->setSupportRichTxt(true);
    m_pTitleLabel = panelValueLabel(*this, kStudioScene, kRowTitleBase, "", 0, kFactory);
    m_pTitleLabel->setAlign(kRowAlignCentre);
    m_pAwardIcon = new CAction(nullptr);
    m_pMark = rowMarkCopy(project, kRowMarkSprite, 0);
    // Centres the mark on the row's top edge: a mark 40 high sits at y -20.
    m_pMark->setPosition(-2, -m_pMark->getHeight() / 2);
    m_pMark->setFocusable(false);
    m_pGeneralMark = rowMarkCopy(project, kRowGeneralMarkSprite, 0);
    m_pGeneralMark->setPosition(-4, -4);
    m_pGeneralMark->setFocusable(false);
    m_pGeneralMark->setVisible(false);
    append(m_pGeneralMark);
}

TaskItem::~TaskItem() {
    for (Component* child : {static_cast<Component*>(m_pDescLabel), static_cast<Component*>(m_pTitleLabel),
                             static_cast<Component*>(m_pAwardIcon), static_cast<Component*>(m_pMark),
                             static_cast<Component*>(m_pGeneralMark)}) {
        remove(child);
        delete child;
    }
}

void TaskItem::show(int taskId) {
    setIntValue(0, taskId);
    m_nTaskId = taskId;
    // The old icon leaves the row before it is freed, and an empty one takes its place so that
    // m_pAwardIcon stays valid through the early returns below.
    remove(m_pAwardIcon);
    delete m_pAwardIcon;
    m_pAwardIcon = new CAction(nullptr);
    m_pTitleLabel->setString(("任务名称" + std::to_string(taskId)).c_str());
    m_pDescLabel->setString(("任务描述" + std::to_string(taskId)).c_str());

    CommData* data = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pCommData : panelCommData();
    ConfigManager* config = panelConfig();
    const ORVL::TStoryTaskInfo* info = data != nullptr ? stagetask::taskInfo(*data, taskId) : nullptr;
    if (info == nullptr)
        return;
    m_pTitleLabel->setString(info->name.c_str());
    m_pDescLabel->setString(info->description.c_str());
    ORVL::TAwardCF award;
    if (config == nullptr || !stagetask::taskAward(*data, taskId, award))
        return;
    // This is the empty icon made above, which was never appended, so it needs no remove().
    delete m_pAwardIcon;
    m_pAwardIcon = getAwardAction(*config, award);
    if (m_pAwardIcon == nullptr)
        m_pAwardIcon = new CAction(nullptr);
    if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, kRowIconBase))
        m_pAwardIcon->initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
    m_pAwardIcon->setFocusable(false);
    append(m_pAwardIcon);
    m_pGeneralMark->setVisible(award.type == ORVL::AWARD_PET);
    // Appending the mark again puts it after the new icon, which keeps it on top.
    remove(m_pMark);
    append(m_pMark);
}

} // namespace tessel
