/*
 * Runs a menu of seven day cells that is rebuilt from scratch on each show and on each good
 * task-info reply. A cell carries its day index as an int value, and its tap reads that back to
 * choose the next scene. Alongside this a story player is driven by the key and step stored in
 * showMap and called again when a story dialog closes. The return button consults the pending jump
 * in CommData, which showMap fills when the scene is opened with parameters.
 */
#include "SevenDayTaskScene.h"

#include <string>
#include <vector>

#include "CSevenDayItem.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfPve.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "SevenDayTaskComm.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "TaskMsg.h"

namespace tessel {

SevenDayTaskScene::SevenDayTaskScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    if (auto* title = dynamic_cast<CSprite*>(panelLayoutBase(*this, kStudioScene, 1, kTitleTag))) {
        title->setFocusable(false);
        title->SetSubIndex(kTitleFrame);
    }
    m_pDayList = sevenDayList(*this, kStudioScene, kListBase);
    m_pReturnButton = sevenDayReturnButton(*this, kStudioScene, kReturnTag,
                                           itemaction_selector(SevenDayTaskScene::gotoReturnItemAction));
    m_pStoryPlay = new DayTaskTrigStoryPlay(this, SCENE_SEVEN_DAY_TASK);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
}

SevenDayTaskScene::~SevenDayTaskScene() {
    // The player goes first and the pointer is nulled, so a pop-up removal notice arriving during
    // the rest of the teardown skips it. removeAll then detaches the list before it is deleted.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    clearResource();
    removeAll();
    delete m_pDayList;
}

CSevenDayItem* SevenDayTaskScene::cellAt(size_t index) const {
    return index < m_pDayList->m_vItems.size() ? dynamic_cast<CSevenDayItem*>(m_pDayList->m_vItems[index]) : nullptr;
}

void SevenDayTaskScene::clearResource() {
    clearSevenDayList(*m_pDayList);
}

void SevenDayTaskScene::refresh() {
    // Old cells must go first, or a second refresh would add seven more. This deletes them, so
    // pointers from cellAt do not survive a refresh.
    clearResource();
    for (int32_t day = 0; day < kDays; ++day) {
        auto* cell = new CSevenDayItem(getProject(), this, day);
        // Slot 0 holds the zero-based day, 0 to 6, which gotoSomeDayItemAction reads on a tap.
        cell->setIntValue(0, day);
        cell->registerItemActionCallback(this, itemaction_selector(SevenDayTaskScene::gotoSomeDayItemAction));
        m_pDayList->insertListItem(cell, day);
    }
}

void SevenDayTaskScene::showNotify() {
    SceneBase::showNotify();
    if (m_pCommData != nullptr && checkNeedRefresh(*m_pCommData, REFRESH_SEVEN_DAY_TASK, 0))
        sendGetUserTaskInfoRequest();
    // Does not wait for the request above: the cells show the state already held, and execute
    // redraws them when the reply comes.
    refresh();
}

void SevenDayTaskScene::sendGetUserTaskInfoRequest() {
    ORVL::TGetUserTaskInfoParamIn in;
    queueSceneRequest(*this, CMD_GET_USER_TASK_INFO, in, true, true);
}

bool SevenDayTaskScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    // A failed transfer is let through as well, so that it reaches the error dialog below.
    if (notify.cmd != CMD_GET_USER_TASK_INFO && notify.cmd != CMD_TRANSFER_FAILED)
        return false;
    if (notify.code != 0 || notify.cmd == CMD_TRANSFER_FAILED) {
        showErrorDialog(notify.code);
        return false;
    }
    // Stamped only after a good reply; a refused or failed request leaves the refresh time as it
    // was.
    updateRefreshTime(*m_pCommData, REFRESH_SEVEN_DAY_TASK);
    refresh();
    return false;
}

void SevenDayTaskScene::gotoSomeDay(int32_t index) {
    if (index == 0) {
        SceneManager::getInstance()->showScene(SCENE_FIRST_DAY_AWARD, nullptr, true);
        return;
    }
    TScenePara para;
    // The index is passed on zero-based: the cell of day 3 sends 2.
    para.arg = index;
    SceneManager::getInstance()->showScene(SCENE_OTHER_DAY_AWARD, &para, true);
}

bool SevenDayTaskScene::gotoSomeDayItemAction(XAPPNode* clicked, XAPPNode*) {
    auto* cell = dynamic_cast<Component*>(clicked);
    if (cell == nullptr)
        return false;
    gotoSomeDay(cell->getIntValue(0));
    return true;
}

bool SevenDayTaskScene::gotoReturnItemAction(XAPPNode*, XAPPNode*) {
    TScenePara& pending = m_pCommData->m_stGuideJump;
    if (pending.returnScene == kStoryReturnMark) {
        TScenePara para;
        // Copied before clear(), because pending refers to the shared record itself and not to a
        // copy. Clearing makes the jump work once; a return without the mark goes home with no
        // parameters.
        para.arg = pending.arg;
        para.mode = pending.mode;
        pending.clear();
        SceneManager::getInstance()->showScene(SCENE_HOME, &para, true);
    } else {
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
    }
    return true;
}

bool SevenDayTaskScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // The return sprite's own callback takes its taps; this is a sprite tagged 1 without one.
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && item == this && sprite->m_nType == kReturnTag) {
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        return true;
    }
    return false;
}

void SevenDayTaskScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    // A plain show without parameters starts no story and leaves any pending jump untouched.
    if (para == nullptr)
        return;
    m_nStoryKey = para->arg;
    m_nStoryStep = para->arg2;
    if (m_pStoryPlay != nullptr)
        m_pStoryPlay->doStory(m_nStoryKey, m_nStoryStep);
    TScenePara& pending = m_pCommData->m_stGuideJump;
    // Replaces whatever jump was held. gotoReturnItemAction recognises the mark and hands arg 8
    // and mode 9 to the home scene.
    pending.clear();
    pending.arg = kHomeStoryArg;
    pending.arg2 = 0;
    pending.returnScene = kStoryReturnMark;
    pending.mode = kHomeStoryMode;
}

void SevenDayTaskScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    // Closing a story dialog is what moves the story on; other pop-ups are ignored here.
    if (m_pStoryPlay != nullptr && dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        m_pStoryPlay->doStory(m_nStoryKey, m_nStoryStep);
}

bool SevenDayTaskScene::isStoryTrig(int, int) {
    return true;
}

void SevenDayTaskScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    // Only the group with trigger type 10 and code 1 leads on; the end of another group leaves the
    // player on this screen. The first-day screen then opens with (11, 1), the pair that starts
    // its own story.
    if (group.triggerType != kStoryEndKey || group.triggerCode != 1)
        return;
    TScenePara para;
    para.arg = kFirstDayStoryArg;
    para.arg2 = 1;
    SceneManager::getInstance()->showScene(SCENE_FIRST_DAY_AWARD, &para, false);
}

} // namespace tessel
