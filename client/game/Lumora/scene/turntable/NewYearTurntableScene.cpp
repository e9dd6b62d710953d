/*
 * Runs a prize wheel whose marker circles eight slots while a lottery request is in flight. A tap
 * queues the request and starts the spin; execute turns the reply into a target slot, and
 * moveFlagCallback stops there once the marker is slow enough. The landing effect, the award panel
 * and its close notification follow in that order, and the close refreshes the wheel. The spin and
 * the level-change animation each take one count of m_nInputLockCount and have to give it back.
 * Winners' messages reload on a timer of their own.
 */
#include "NewYearTurntableScene.h"

#include <algorithm>
#include <map>
#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CCAppendAction.h"
#include "CCActionCallFunc.h"
#include "CCActions.h"
#include "CCommAwardPanel.h"
#include "CNewYearAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfActivities.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "EventMsg.h"
#include "List.h"
#include "ListTeardown.h"
#include "NewYearTurntableItem.h"
#include "NoticeMsg.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "TimeAction.h"
#include "Toast.h"
#include "TurntableWorldMsgs.h"
#include "app_os.h"

namespace tessel {

namespace newyearturntablescene {

const char* const kNothing = "什么都没有，少侠再来一次吧";
const char* const kNoRowName = "闯王宝藏";
const int kCentre = 1;
const int kButtonOn = 0;
const int kButtonOff = 2;
const int32_t kAwardTitle = 1;
const int32_t kFastSteps = 25;
const double kSlowStep = 0.025;
const double kStopAfter = 0.25;
// The m_nNewYearValue that makes returnfromAwardPanel rebuild the wheel; any other value refreshes
// only the texts and buttons.
const int32_t kLevelChanged = 1;
const int32_t kLevelAnim = 1;

// Returns the first row with this level, so a later duplicate is ignored. The pointer goes into
// conf.zhuanPans and holds only until that container changes; callers use it at once and have to
// handle null for a level without a row.
const ORVL::TZhuanPanCF* levelRow(const ORVL::TConfData& conf, int32_t level) {
    for (const ORVL::TZhuanPanCF& row : conf.zhuanPans)
        if (row.level == level)
            return &row;
    return nullptr;
}

} // namespace newyearturntablescene

NewYearTurntableScene::NewYearTurntableScene(CProject* project) : SceneBase(nullptr) {
    namespace k = newyearturntablescene;
    // The base was given null, so the project has to be set before getProject is used further
    // down.
    setProject(project);
    // A copy of its own: the buttons' frames change with the key count.
    loadMapScene(kStudioScene, true);
    // Gives each label the same treatment: no focus, drawn by the scene, and entered in the
    // recycle list, which is why the destructor does not delete labels itself.
    auto keep = [this](StringItem* label) {
        label->setFocusable(false);
        append(label);
        addToRecycleList(label);
        return label;
    };
    m_pLevelLeftText = keep(newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kLevelLeftElement), ""));
    m_pLevelLeftText->setAlign(k::kCentre);
    m_pLevelNameText = keep(newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kLevelNameElement), ""));
    m_pLevelNameText->setSupportRichTxt(false);
    m_pLevelNameText->setAlign(k::kCentre);
    m_pKeyCountText = keep(newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kKeyCountElement), "x0"));

    m_pMsgList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kMsgElement)) {
        m_pMsgList->setPosition(area->getX(), area->getY());
        m_pMsgList->setSize(area->getWidth(), area->getHeight());
    }
    append(m_pMsgList);
    addToRecycleList(m_pMsgList);

    m_pMarker = copyProjectSprite(getProject(), kMarkerObject);
    if (m_pMarker != nullptr) {
        m_pMarker->setFocusable(false);
        m_pMarker->setVisible(false);
        append(m_pMarker);
        addToRecycleList(m_pMarker);
    }
    // Slot i sits on layout element 7 + i, so the wheel uses elements 7 to 14. An anchor may be
    // null, and the code that reads the array tests for it.
    for (int i = 0; i < kSlotCount; ++i)
        m_vSlotAnchors[i] = panelLayoutBase(*this, kStudioScene, 0, kFirstSlot + i);
    if (auto* mark = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kMarkSprite))) {
        mark->setFocusable(false);
        mark->SetSubIndex(1);
    }
    if (auto* cornucopia = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kCornucopiaSprite)))
        cornucopia->setFocusable(true);
    // Built once and attached only while the level-change animation runs. It is not in the recycle
    // list, so the destructor has to delete it.
    m_pMask = new Component();
    m_pMask->setBackColor(kMaskColour);
    m_pMask->setFocusable(false);
    m_pMask->initBound(0, 0, getWidth(), getHeight());
    m_pTopLevelSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTopLevelSprite));
    if (m_pTopLevelSprite != nullptr)
        m_pTopLevelSprite->setFocusable(false);

    schedule(schedule_selector(NewYearTurntableScene::loadMsgCallBack), kMsgSeconds);
    // Asks for messages now instead of waiting out the first 20 seconds. The two calls after it
    // fill the list from what m_pCommData already holds; execute repeats them when a reply
    // arrives.
    loadMsgCallBack(0.0f);
    reSetMsg();
    updataMsg();
}

// Timers, actions and observers go first, because their callbacks use the cells and rows freed
// below.
NewYearTurntableScene::~NewYearTurntableScene() {
    unschedule(schedule_selector(NewYearTurntableScene::loadMsgCallBack));
    unschedule(schedule_selector(NewYearTurntableScene::moveFlagCallback));
    remvoveAllActions();
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    clear();
    clearMsgList();
    if (m_pMask != nullptr) {
        // The mask can still be attached if the scene is destroyed during the level-change
        // animation, so it is detached before it is deleted.
        remove(m_pMask);
        delete m_pMask;
    }
}

void NewYearTurntableScene::showMap(const TScenePara*) {}

// The observer lives only between showNotify and hideNotify, so a panel closed while another scene
// is up does not trigger a refresh here. Level, keys and prizes are read again on each show.
void NewYearTurntableScene::showNotify() {
    SceneBase::showNotify();
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(NewYearTurntableScene::returnfromAwardPanel), CCommAwardPanel::kCloseNotification,
        nullptr);
    updateDynamicInfo();
    updateTurnTable();
}

void NewYearTurntableScene::hideNotify() {
    SceneBase::hideNotify();
    NotificationCenter::sharedNotificationCenter()->removeObserver(this, CCommAwardPanel::kCloseNotification);
}

// The highest level among the rows counts as the top, and from there on the answer is -1. Below it
// the answer is the row's threshold minus the turns made: a threshold of 50 with 20 turns gives
// 30.
int NewYearTurntableScene::getNextLvlNeedsTurnNum() {
    const ORVL::TConfData& conf = m_pCommData->m_stConfData;
    int32_t top = 0;
    for (const ORVL::TZhuanPanCF& row : conf.zhuanPans)
        top = std::max(top, row.level);
    const ORVL::TNewYearLottery& lottery = m_pCommData->m_stProfile.newYearLottery;
    if (lottery.level >= top)
        return -1;
    const ORVL::TZhuanPanCF* row = newyearturntablescene::levelRow(conf, lottery.level);
    if (row == nullptr)
        return -1;
    // Both come from the server: the difference is taken in 64 bits and kept in range.
    const int64_t left = static_cast<int64_t>(row->nextLevelTurns) - lottery.turns;
    return static_cast<int>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

std::string NewYearTurntableScene::getCurLvlName() {
    const ORVL::TZhuanPanCF* row =
        newyearturntablescene::levelRow(m_pCommData->m_stConfData, m_pCommData->m_stProfile.newYearLottery.level);
    return row != nullptr ? row->name : newyearturntablescene::kNoRowName;
}

void NewYearTurntableScene::setDrawButton(int sprite, bool on) {
    auto* button = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, sprite));
    if (button == nullptr)
        return;
    // Frame and focus change together, so a button drawn as off cannot take focus either.
    button->SetSubIndex(on ? newyearturntablescene::kButtonOn : newyearturntablescene::kButtonOff);
    button->setFocusable(on);
}

void NewYearTurntableScene::updateDynamicInfo() {
    const int left = getNextLvlNeedsTurnNum();
    if (m_pTopLevelSprite != nullptr)
        m_pTopLevelSprite->SetSubIndex(left == -1 ? 1 : 0);
    // The string made by to_string lives until the whole call ends, so its c_str stays valid while
    // setString runs. At -1 the number is blank and the top-level sprite shows its other frame.
    m_pLevelLeftText->setString(left == -1 ? "" : std::to_string(left).c_str());
    m_pLevelNameText->setString(getCurLvlName().c_str());
    const int32_t keys = m_pCommData->getItemCount(kKeyItem);
    m_pKeyCountText->setString(("x" + std::to_string(keys)).c_str());
    // Both buttons open on the same test, a single key; the hundred-draw button does not wait for
    // a hundred.
    setDrawButton(kDrawOneSprite, keys >= 1);
    setDrawButton(kDrawHundredSprite, keys >= 1);
}

// Cells are owned through m_vPrizeCells and not the recycle list, so each is detached and deleted
// here. The marker is only hidden, and m_nCurSlot is kept.
void NewYearTurntableScene::clear() {
    for (NewYearTurntableItem* cell : m_vPrizeCells) {
        remove(cell);
        delete cell;
    }
    m_vPrizeCells.clear();
    m_vItems.clear();
    if (m_pMarker != nullptr)
        m_pMarker->setVisible(false);
}

// Rebuilds the wheel from the profile's current level. Without a row or a packet for that level
// the wheel stays empty, as clear has already run.
void NewYearTurntableScene::updateTurnTable() {
    clear();
    const ORVL::TConfData& conf = m_pCommData->m_stConfData;
    const ORVL::TZhuanPanCF* row = newyearturntablescene::levelRow(conf, m_pCommData->m_stProfile.newYearLottery.level);
    if (row == nullptr) {
        m_bLevelAnim = false;
        return;
    }
    // Remembers the flag of the level now on the wheel. returnfromAwardPanel reads it after the
    // profile may have moved on, so it tells whether the level being left has an animation;
    // rebuilding the wheel earlier would overwrite it.
    m_bLevelAnim = row->special == newyearturntablescene::kLevelAnim;
    const auto packet = conf.packetInfos.find(row->packetId);
    if (packet == conf.packetInfos.end())
        return;
    m_vItems = packet->second.items;
    // m_vItems keeps the full packet while only the first eight get a cell: with ten items, rows 8
    // and 9 exist in the list but not on the wheel.
    const size_t shown = std::min(m_vItems.size(), static_cast<size_t>(kSlotCount));
    for (size_t i = 0; i < shown; ++i) {
        auto* cell = new NewYearTurntableItem(this);
        cell->bindData(m_vItems[i].item, m_vItems[i].count);
        cell->setFocusable(false);
        append(cell);
        if (CABase* anchor = m_vSlotAnchors[i])
            cell->initBound(anchor->getX(), anchor->getY(), anchor->getWidth(), anchor->getHeight());
        m_vPrizeCells.push_back(cell);
    }
    // The marker draws above the cells.
    if (m_pMarker != nullptr) {
        remove(m_pMarker);
        append(m_pMarker);
    }
}

bool NewYearTurntableScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Only sprites of the scene itself are handled below, so a sprite of a pop-up with the same
    // type number cannot start a draw.
    if (sprite == nullptr || item != this)
        return false;
    switch (sprite->m_nType) {
    case kHomeSprite:
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        break;
    case kDrawOneSprite:
        onRequestLottery(1);
        break;
    case kDrawHundredSprite:
        onRequestLottery(100);
        break;
    case kStageSprite:
        showGuanKaAwardPanel();
        break;
    case kCornucopiaSprite:
        SceneManager::getInstance()->showScene(SCENE_JU_BAO_PEN, nullptr, true);
        break;
    default:
        break;
    }
    // A tap on a scene sprite without a case also counts as handled.
    return true;
}

bool NewYearTurntableScene::keyPressed(int key) {
    // Back is tested before the waiting dialog, so it leaves for the home scene even while that
    // dialog swallows other keys.
    if (isBackKeyPressed(key)) {
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        return true;
    }
    if (getPopComponentsCount() > 0 && m_pWaitingDialog != nullptr)
        return true;
    return SceneBase::keyPressed(key);
}

// The spin starts only if the request was queued; otherwise no reply would come to end it. The
// target is reset to -1, which no slot equals, so the marker cannot stop on the previous prize
// before the new reply names one.
void NewYearTurntableScene::onRequestLottery(int32_t times) {
    ORVL::TNewYearLotteryParamIn in;
    in.times = times;
    if (!queueSceneRequest(*this, CMD_NEW_YEAR_TURN_TABLE, in, false, false))
        return;
    m_nTargetSlot = -1;
    runTable();
}

// The lock taken here is given back by stopSpin, so every way a spin ends has to go through it.
// With no interval given, the callback is meant to run each frame.
void NewYearTurntableScene::runTable() {
    m_fStepInterval = 0.0f;
    m_nFastSteps = 0;
    ++m_nInputLockCount;
    schedule(schedule_selector(NewYearTurntableScene::moveFlagCallback));
}

void NewYearTurntableScene::stopSpin() {
    // A failed transfer calls this without checking for a spin, so the count is guarded against
    // going below zero.
    if (m_nInputLockCount >= 1)
        --m_nInputLockCount;
    unschedule(schedule_selector(NewYearTurntableScene::moveFlagCallback));
}

void NewYearTurntableScene::moveFlagCallback(float dt) {
    bool mayStop = false;
    if (m_nFastSteps < newyearturntablescene::kFastSteps) {
        ++m_nFastSteps;
    } else {
        m_fElapsed += dt;
        const float over = m_fElapsed - m_fStepInterval;
        if (over <= m_fStepInterval)
            return;
        // Stopping needs more than 0.25 s beyond the interval, which at normal frame rates means
        // about ten slow steps first. With no target yet the marker goes on circling, slower at
        // each step.
        mayStop = over > newyearturntablescene::kStopAfter;
        m_fStepInterval = static_cast<float>(static_cast<double>(m_fStepInterval) + newyearturntablescene::kSlowStep);
        m_fElapsed = 0.0f;
    }
    // The marker is placed before the stop test, so when the spin ends it already rests on the
    // slot being compared.
    if (m_pMarker != nullptr) {
        m_pMarker->setVisible(true);
        if (CABase* anchor = m_vSlotAnchors[m_nCurSlot])
            m_pMarker->setPosition(anchor->getX(), anchor->getY());
    }
    if (mayStop && m_nCurSlot == m_nTargetSlot) {
        // The slot stays: the next spin starts on the prize.
        stopSpin();
        moveFlagEnd();
        return;
    }
    // Wraps after the last slot: (7 + 1) % 8 is 0.
    m_nCurSlot = (m_nCurSlot + 1) % kSlotCount;
}

// Plays the landing effect and then calls moveFlagEndCallback. If the effect or the slot's anchor
// is missing, the callback runs alone, so the awards still appear; deleting a null effect does
// nothing.
void NewYearTurntableScene::moveFlagEnd() {
    CCCallFunc* end = CCCallFunc::create(this, callfunc_selector(NewYearTurntableScene::moveFlagEndCallback));
    CAction* effect = copyProjectAction(getProject(), kLandObject, 0);
    CABase* anchor = m_nTargetSlot >= 0 && m_nTargetSlot < kSlotCount ? m_vSlotAnchors[m_nTargetSlot] : nullptr;
    if (effect == nullptr || anchor == nullptr) {
        delete effect;
        runAction(CCSequence::create(end, nullptr));
        return;
    }
    effect->setFocusable(false);
    effect->m_bLoop = false;
    effect->resetAction();
    effect->StartAnim(false);
    opoint at(anchor->getX() + kLandDx, anchor->getY() + kLandDy);
    runAction(CCSequence::create(TimeAction::create(effect->GetActionTotalTimeOfSecond(), this, effect, &at, true), end,
                                 nullptr));
}

void NewYearTurntableScene::moveFlagEndCallback() {
    showAwardsPanel(m_pCommData->m_vNewYearAwards);
}

void NewYearTurntableScene::showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards) {
    if (m_pAwardPanel == nullptr) {
        m_pAwardPanel = new CCommAwardPanel(this, newyearturntablescene::kAwardTitle, true);
        addToRecycleList(m_pAwardPanel);
    }
    // The panel is created once and reused, so the items of the last draw have to go before the
    // new ones are added.
    m_pAwardPanel->clearAndDestroyItems();
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
}

void NewYearTurntableScene::showGuanKaAwardPanel() {
    if (m_pStagePanel == nullptr) {
        m_pStagePanel = new CNewYearAwardPanel(this);
        addToRecycleList(m_pStagePanel);
    }
    m_pStagePanel->show();
}

// Takes one of three paths: level unchanged, refresh texts and buttons; level changed without
// animation, rebuild the wheel too; level changed with animation, leave both to updateTurnTableAni
// at the end of the sequence.
void NewYearTurntableScene::returnfromAwardPanel(void*) {
    loadMsgCallBack(0.0f);
    if (m_pCommData->m_nNewYearValue != newyearturntablescene::kLevelChanged) {
        updateDynamicInfo();
        return;
    }
    if (!m_bLevelAnim) {
        updateDynamicInfo();
        updateTurnTable();
        return;
    }
    // Holds input for the whole animation. Both sequences below end in updateTurnTableAni, which
    // releases it, also when the effect could not be copied.
    ++m_nInputLockCount;
    CCCallFunc* end = CCCallFunc::create(this, callfunc_selector(NewYearTurntableScene::updateTurnTableAni));
    CAction* effect = copyProjectAction(getProject(), kLevelUpObject, 0);
    if (effect == nullptr) {
        runAction(CCSequence::create(CCAppendAction::create(this, m_pMask, opoint(0, 0), false), end, nullptr));
        return;
    }
    effect->setFocusable(false);
    effect->m_bLoop = false;
    effect->resetAction();
    effect->StartAnim(false);
    opoint at(kLevelUpX, kLevelUpY);
    runAction(CCSequence::create(CCAppendAction::create(this, m_pMask, opoint(0, 0), false),
                                 TimeAction::create(effect->GetActionTotalTimeOfSecond(), this, effect, &at, true), end,
                                 nullptr));
}

void NewYearTurntableScene::updateTurnTableAni() {
    // Detached but not deleted, since the next level change attaches the same mask again.
    remove(m_pMask);
    updateDynamicInfo();
    updateTurnTable();
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
}

// Reacts only to network replies. A draw reply does not stop the marker itself: it sets
// m_nTargetSlot and leaves the stop to moveFlagCallback, while errors end the spin at once.
bool NewYearTurntableScene::execute(int event, void* payload) {
    SceneBase::execute(event, payload);
    if (event != EVENT_NET_REPLY)
        return false;
    if (payload == nullptr)
        return false;
    auto& notify = *static_cast<TTransNotify*>(payload);
    switch (notify.cmd) {
    case CMD_LOAD_WORLD_MSG:
        if (notify.code == 0) {
            reSetMsg();
            updataMsg();
        }
        return true;
    case CMD_TRANSFER_FAILED:
        showErrorDialog(notify.code);
        stopSpin();
        return true;
    case CMD_NEW_YEAR_TURN_TABLE:
        break;
    default:
        return false;
    }
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        stopSpin();
        return true;
    }
    // The prize is found by item id and count together, as one item may appear in several amounts.
    // With rows 7 x1 and 7 x5, a reply of 7 and 5 gives slot 1. Of identical rows the first wins.
    m_nTargetSlot = -1;
    for (size_t i = 0; i < m_vItems.size(); ++i) {
        if (m_vItems[i].item.itemId == m_pCommData->m_nNewYearResultA &&
            m_vItems[i].count == m_pCommData->m_nNewYearResultB) {
            m_nTargetSlot = static_cast<int32_t>(i);
            break;
        }
    }
    // A row past the wheel's eight slots is one the marker never reaches: the
    // spin ends as for a prize that is not on the wheel.
    if (m_nTargetSlot < 0 || m_nTargetSlot >= kSlotCount) {
        if (m_nTargetSlot >= kSlotCount)
            appLog("new-year turntable: prize row %d has no slot on the wheel\n", m_nTargetSlot);
        // Ending here skips moveFlagEnd, so neither the landing effect nor the award panel
        // follows.
        m_nTargetSlot = -1;
        Toast::show(newyearturntablescene::kNothing, false, 2.0f, 0.0f);
        stopSpin();
        return false;
    }
    return true;
}

void NewYearTurntableScene::loadMsgCallBack(float) {
    turntableworldmsgs::request(m_pCommData, m_pProtocolTransfer, "new-year turntable");
}

// Only rebuilds the strings; updataMsg has to run afterwards to turn them into rows.
void NewYearTurntableScene::reSetMsg() {
    m_vMsgTexts = turntableworldmsgs::texts(m_pCommData, m_pConfigManager, kMsgTemplate, std::nullopt);
}

void NewYearTurntableScene::updataMsg() {
    clearMsgList();
    for (size_t i = 0; i < m_vMsgTexts.size(); ++i) {
        auto* row = new NewYearAwardMsgItem(getProject(), m_vMsgTexts[i]);
        m_vMsgRows.push_back(row);
        m_pMsgList->insertListItem(row, static_cast<int>(i));
    }
}

// Frees the rows and scrolls back to the top, so a shorter new list does not open at an old
// offset.
void NewYearTurntableScene::clearMsgList() {
    if (m_pMsgList != nullptr)
        deleteAllListItem(*m_pMsgList, m_vMsgRows);
    if (m_pMsgList != nullptr)
        m_pMsgList->setViewPortY(0);
}

} // namespace tessel
