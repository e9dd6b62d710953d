/*
 * Shows three fixed task rows and lets the player claim their awards. The constructor builds the
 * layout and an empty list, and showNotify fills the list, so the rows are new each time the
 * screen is shown. A tap on a row's button runs through getAwardAction to a queued request; the
 * reply comes back through execute, which rebuilds the rows and opens the award panel. showMap
 * stores two story values that notifyPopComponentRemoved uses again when a story dialog closes.
 */
#include "FirstDayAwardScene.h"

#include <string>

#include "CCommAwardPanel.h"
#include "CDayTaskItem.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "PonyRollPopPanel.h"
#include "ProtocolTransfer.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SevenDayTaskComm.h"
#include "ScrollList.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "TaskMsg.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace firstdayawardscene {
const char* const kTaken = "已经领取该奖励";
const char* const kNotYet = "尚未达到领取奖励条件";
} // namespace firstdayawardscene

FirstDayAwardScene::FirstDayAwardScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    if (CABase* decor = panelLayoutBase(*this, kStudioScene, 1, kDecorTag))
        decor->setFocusable(false);
    m_pTaskList = sevenDayList(*this, kStudioScene, kListBase);
    m_pReturnButton = sevenDayReturnButton(*this, kStudioScene, kReturnTag,
                                           itemaction_selector(FirstDayAwardScene::gotoReturnItemAction));
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    m_pStoryPlay = new DayTaskTrigStoryPlay(this, SCENE_FIRST_DAY_AWARD);
}

FirstDayAwardScene::~FirstDayAwardScene() {
    // The story player goes first and its pointer is nulled, so a notifyPopComponentRemoved call
    // during the teardown below skips it. The rows are cleared while the list still exists, and
    // the list is deleted after removeAll. The award panel is not deleted here because the recycle
    // list owns it.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    clearResource();
    removeAll();
    delete m_pTaskList;
    delete m_pBeautyPanel;
}

CDayTaskItem* FirstDayAwardScene::rowAt(size_t index) const {
    // Null both for an index past the end and for an entry that is not a CDayTaskItem.
    return index < m_pTaskList->m_vItems.size() ? dynamic_cast<CDayTaskItem*>(m_pTaskList->m_vItems[index]) : nullptr;
}

void FirstDayAwardScene::clearResource() {
    clearSevenDayList(*m_pTaskList);
}

void FirstDayAwardScene::createItems() {
    for (int32_t i = 0; i < kRows; ++i) {
        auto* row = new CDayTaskItem(getProject(), this, i);
        // itemAction reads this value back to learn which row was tapped.
        row->setIntValue(0, i);
        row->m_bClickable = true;
        row->setActionListener(this);
        m_pTaskList->insertListItem(row, i);
    }
}

void FirstDayAwardScene::showNotify() {
    SceneBase::showNotify();
    // Clearing before creating keeps a second showing from adding rows 3 to 5 behind the first
    // three.
    clearResource();
    createItems();
}

bool FirstDayAwardScene::getAwardAction(XAPPNode* clicked, XAPPNode*) {
    namespace k = firstdayawardscene;
    auto* button = dynamic_cast<Component*>(clicked);
    if (button == nullptr)
        return false;
    // The button carries the row's state in value 0 and the task id in value 1. State 2 means
    // taken and 1 claimable; anything else counts as not yet reached and sends nothing.
    const int state = button->getIntValue(0);
    if (state == 2)
        Toast::show(k::kTaken, false, 2.0f, 0.0f);
    else if (state == 1)
        sendGetTaskAwardRequest(button->getIntValue(1));
    else
        Toast::show(k::kNotYet, false, 2.0f, 0.0f);
    return true;
}

void FirstDayAwardScene::sendGetTaskAwardRequest(int32_t taskId) {
    ORVL::TGetTaskAwardParamIn in;
    in.taskId = taskId;
    // The scene names itself as receiver, so the reply is addressed to it and not to whichever
    // scene is shown by then.
    queueSceneRequest(*this, CMD_GET_TASK_AWARD, in, true, true);
}

bool FirstDayAwardScene::gotoReturnItemAction(XAPPNode*, XAPPNode*) {
    SceneManager::getInstance()->showScene(SCENE_SEVEN_DAY_TASK, nullptr, false);
    return true;
}

void FirstDayAwardScene::showAwardContentPanel(int32_t beautyId) {
    if (m_pBeautyPanel == nullptr)
        m_pBeautyPanel = new PonyRollPopPanel(this);
    ORVL::TBeautyCF beauty;
    if (m_pCommData == nullptr || m_pCommData->getBeautyCF(beautyId, beauty) != 1)
        appLog("FirstDayAwardScene: the configuration has no beauty %d\n", beautyId);
    m_pBeautyPanel->show(beauty);
}

void FirstDayAwardScene::showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards) {
    if (m_pAwardPanel == nullptr) {
        m_pAwardPanel = new CCommAwardPanel(this, kAwardPanelTitle, true);
        addToRecycleList(m_pAwardPanel);
    }
    // The panel is reused from claim to claim, so the awards of the previous one must be emptied
    // out first.
    m_pAwardPanel->clearAndDestroyItems();
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
}

bool FirstDayAwardScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && item == this && sprite->m_nType == kReturnTag) {
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        return true;
    }
    // A tap on a row arrives with a null item and the row as source. The range check guards the
    // kRowBeauties lookup: row 1 previews 1017, while an index of 3 opens nothing but still counts
    // as handled.
    if (item == nullptr && dynamic_cast<CDayTaskItem*>(source) != nullptr) {
        const int index = source->getIntValue(0);
        if (index >= 0 && index < kRows)
            showAwardContentPanel(kRowBeauties[index]);
        return true;
    }
    return false;
}

bool FirstDayAwardScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    if (notify.cmd != CMD_GET_TASK_AWARD)
        return false;
    ORVL::TGetTaskAwardParamOut out;
    // A reply that the helper turns down leaves the rows as they were and opens no panel.
    if (!sevenDayClaimReply(*this, notify, out, "FirstDayAwardScene"))
        return false;
    clearResource();
    createItems();
    showAwardsPanel(out.awards);
    return false;
}

void FirstDayAwardScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    if (para == nullptr)
        return;
    m_nStoryKey = para->arg;
    m_nStoryStep = para->arg2;
    if (m_pStoryPlay != nullptr)
        m_pStoryPlay->doStory(m_nStoryKey, m_nStoryStep);
    // Stored for the next dialog, after the current step has been started: with arg2 at 0, step 0
    // plays now and 1 is used when the story dialog closes.
    m_nStoryStep = para->arg2 + 1;
}

void FirstDayAwardScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    if (m_pStoryPlay != nullptr && dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        m_pStoryPlay->doStory(m_nStoryKey, m_nStoryStep);
}

bool FirstDayAwardScene::isStoryTrig(int, int) {
    // Accepts every story trigger; both arguments are ignored.
    return true;
}

void FirstDayAwardScene::storyEndNotify(const ORVL::TStoryGroupCF&) {}

} // namespace tessel
