// The stage road's replies, dialog buttons, fight start and fight returns, its
// closed pop-ups and finished animations. Replies have been stored in CommData
// by the protocol client before event 12001 reaches execute; the road then
// shows what CommData holds.
#include "PointsScene.h"

#include <algorithm>
#include <functional>
#include <string>

#include "CAction.h"
#include "CAddItemPanel.h"
#include "CCActionCallFunc.h"
#include "CCActionComposite.h"
#include "CCActionInterval.h"
#include "CCommAwardPanel.h"
#include "CPveSelHelp.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "NotificationCenter.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PointPanel.h"
#include "PreTurntabPanle.h"
#include "ProtocolTransfer.h"
#include "PveMap.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "SetPetTeamPanel.h"
#include "StageTaskPanels.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "SystemManager.h"
#include "TextUtil.h"
#include "Toast.h"
#include "UserProfileBar.h"
#include "app_os.h"

namespace tessel {

namespace {

const char kReplyNetworkError[] = "网络异常，请重新登录！";
const char kReplyStaminaBack[] = "恢复了5点体力！";
const char kReplyAwardGot[] = "获得";
const char kReplyFriendAsked[] = "好友申请已成功发出";
const char kReplyPrestigeGot[] = "蒲团破裂，露出书卷 武当派声望+200";
const int kReplyStaminaShort = 135;
const int kReplyEquipFull = 146;
const int32_t kReplyFirstBeauty = 1001;
const int32_t kReplyWorldMapBeauty = 1042;
const int kReplyBeautyPlaced = 3;
const float kReplyPassSoundDelay = 0.5f;
const float kReplyAwardStoryDelay = 1.0f;

// Takes a plain int because some callers pass scene numbers directly, such as 20069. A null para
// means that the target scene gets no parameters.
void replySwitchTo(int index, const TScenePara* para, bool push) {
    SceneManager::getInstance()->showScene(static_cast<ESceneIndex>(index), para, push);
}

void replySwitchWith(int index, int arg, int arg2, int mode, bool push) {
    TScenePara para;
    para.arg = arg;
    para.arg2 = arg2;
    para.mode = mode;
    replySwitchTo(index, &para, push);
}

// The network error on the scene on show; with confirmCode 11005 every button logs out.
void showReplyNetworkError(int confirmCode) {
    // The cast gives null when there is no root or the root is not a SceneBase; the error is then
    // only logged, as there is nothing to show a dialog on.
    auto* root = dynamic_cast<SceneBase*>(SystemManager::getRoot());
    if (root == nullptr) {
        appLog("PointsScene: no scene on show for the network error dialog\n");
        return;
    }
    root->showOkDialog(kReplyNetworkError, DLG_EXIT_APP, confirmCode);
}

// The stage story code of progress p on map m: p, p + 100 and p + 200 on maps 1
// to 3, p + 100 x m - 100 beyond, held to the int32 range.
int32_t replyMapStoryCode(int32_t map, int32_t p) {
    // The separate cases agree with the general formula: map 2 at progress 5 gives 105 either way,
    // and map 4 at progress 3 gives 303. doPveLvlGuide uses the same codes, so both must change
    // together.
    const int64_t code = map == 1   ? int64_t(p)
                         : map == 2 ? int64_t(p) + 100
                         : map == 3 ? int64_t(p) + 200
                                    : int64_t(p) + 100 * int64_t(map) - 100;
    return static_cast<int32_t>(std::clamp<int64_t>(code, INT32_MIN, INT32_MAX));
}

} // namespace

// The index operator adds an empty record when the map has none. The award replies use find
// instead, so that an award for an unknown map does not create one.
ORVL::TPveMapDb& PointsScene::ownMapRecord() {
    return m_pCommData->m_stProfile.pveStat.maps[m_nMapId];
}

// Achievements are processed on every event, before it is looked at. Confirming a dialog runs the
// guide step again, which is how the tutorial moves from one dialog to the next.
bool PointsScene::execute(int event, void* payload) {
    processGetAchievement();
    switch (event) {
    case EVENT_DIALOG_CONFIRM:
        doPveLvlGuide();
        return false;
    case EVENT_DIALOG_BUTTON:
        if (payload != nullptr)
            showDialogValue(static_cast<TDialogNotify*>(payload)->value);
        return false;
    case EVENT_NET_REPLY: {
        if (payload == nullptr)
            return false;
        auto& notify = *static_cast<TTransNotify*>(payload);
        // With the stamina panel present, its reply goes to CAddItemPanel whatever the code is, so
        // this test has to stand before the failure check.
        if (notify.cmd == CMD_RESUME_VIT && m_pAddVitPanel != nullptr) {
            setLvlInfo();
            return CAddItemPanel::executeMsg(EVENT_NET_REPLY, payload, this) != 0;
        }
        if (notify.code != 0)
            return onReplyFailure(notify) != 0;
        // A successful reply to any command takes down the star tip, not just the star award's.
        m_bNeedStarTip = false;
        m_pStarAwardPanel->setNeedTip(false);
        return onReply(notify) != 0;
    }
    default:
        return false;
    }
}

// Turns the value carried by a dialog button into a change of scene. A value without a case does
// nothing here, so a new dialog that should lead somewhere needs its own case.
void PointsScene::showDialogValue(int value) {
    switch (value) {
    case DLG_EXIT_APP:
        SceneManager::getInstance()->logout();
        break;
    case 11018:
        replySwitchWith(SCENE_HOME, 22, 0, 9, true);
        break;
    case 11019:
        replySwitchWith(SCENE_TEAM_MANAGE_GUIDE, 0, 0, 2, false);
        break;
    case 11020:
        replySwitchWith(SCENE_HOME, 8, 0, 1, false);
        break;
    case 11022:
        replySwitchWith(SCENE_CHUANG_DANG, 0, 6, 0, true);
        break;
    case 11023:
        replySwitchTo(SCENE_EQUIP_POOL, nullptr, true);
        break;
    case 11024:
        replySwitchTo(SCENE_PET_MAIN, nullptr, true);
        break;
    case 11027:
        replySwitchWith(20069, 1, 1, 0, false);
        break;
    // This value comes from the dialog of returnFromFightLoss, which has just had m_stFailGuide
    // filled; team position and part are read from there.
    case 11029:
        replySwitchWith(SCENE_PET_MAIN, m_stFailGuide.m_nTeamPos, m_stFailGuide.m_nPart, 101, true);
        break;
    case 11031:
        replySwitchWith(SCENE_HOME, 21, 0, 9, true);
        break;
    case 11041:
        replySwitchTo(20083, nullptr, true);
        break;
    case 11042:
        replySwitchWith(SCENE_BEAUTY, 32, 0, 0, true);
        break;
    default:
        // 11028, the equipment-full dialog, belongs to the scene base.
        break;
    }
}

// Works as a chain in which the first match wins, so the order matters. A return of 1 makes
// execute report the event as handled; 0 does not, even on the paths that show a dialog.
int PointsScene::onReplyFailure(TTransNotify& notify) {
    const int cmd = notify.cmd;
    const int code = notify.code;
    // A transfer failure has its own command, and the request that failed is found in the attached
    // task. Without a task this is 0.
    const int queued = notify.task != nullptr ? notify.task->cmd : 0;
    // The road still shows the map it showed before a failed map switch.
    if (m_bMapSwitchPending &&
        (cmd == CMD_ENTER_PVE_MAP || (cmd == CMD_TRANSFER_FAILED && queued == CMD_ENTER_PVE_MAP)))
        restoreShownMaps(m_stMapsBeforeSwitch);
    if (cmd == CMD_BEAUTY_CHANGE) {
        showReplyNetworkError(DLG_EXIT_APP);
        return 1;
    }
    // Running short of stamina is answered with the refill panel instead of an error text.
    if (cmd == CMD_PK_PVE_LVL_BOSS_STAR && code == kReplyStaminaShort) {
        showAddVitPanel();
        return 1;
    }
    if (cmd == CMD_PVE_STAR_AWARD) {
        showReplyNetworkError(DLG_EXIT_APP);
        notify.handled = true;
        return 1;
    }
    // In this story step any failure not caught above starts the story that onStageAwardReply also
    // starts, so the tutorial goes on. It also keeps the prestige, master and guide branches below
    // from running.
    if (m_nStoryCode == 4) {
        m_pStoryPlay->doStory(5, 8);
        return 1;
    }
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    if (cmd == CMD_ADD_PRESTIGE) {
        // The flag is set once a prestige request has succeeded. A refusal after that starts the
        // story numbered progress + 100, 105 at progress 5, and then goes on to the error dialogs
        // below; before that the network error is shown.
        if (!profile.sendGift.prestigeGiftSent) {
            showReplyNetworkError(EVENT_DIALOG_CONFIRM);
            return 1;
        }
        // A progress whose story code would pass INT32_MAX names no story.
        int32_t story = 0;
        if (offsetId(m_nProgress, 100, story))
            m_pStoryPlay->doStory(1, story);
        else
            appLog("PointsScene: progress %d has no refused-prestige story\n", m_nProgress);
    } else if (cmd == CMD_SET_MASTER_ID) {
        // Clears the master from the profile, since the server did not accept the choice.
        profile.masterId = 0;
        showReplyNetworkError(DLG_EXIT_APP);
        notify.handled = true;
        return 1;
    } else if (cmd == CMD_SET_GUIDE_ID_WITH_TYPE) {
        showReplyNetworkError(DLG_EXIT_APP);
        notify.handled = true;
        return 1;
    }
    std::string text;
    if (code == kReplyEquipFull) {
        getErrMsg(kReplyEquipFull, text);
        showEquipFullOkDialog(text.c_str(), DLG_EQUIP_FULL, SCENE_POINTS);
        return 0;
    }
    // These requests carry the tutorial forward, so losing one in transfer ends in the logout
    // dialog rather than in a plain error the player could close.
    if (cmd == CMD_TRANSFER_FAILED &&
        (queued == CMD_SET_GUIDE_ID_WITH_TYPE || queued == CMD_ADD_PRESTIGE || queued == CMD_SET_MASTER_ID)) {
        showReplyNetworkError(DLG_EXIT_APP);
        notify.handled = true;
        return 0;
    }
    showErrorDialog(code);
    return 0;
}

// Only the fight reply passes on a return value of its own; all other commands end in 0, which
// execute reports as not handled.
int PointsScene::onReply(TTransNotify& notify) {
    switch (notify.cmd) {
    case CMD_ENTER_PVE_MAP:
        // Cleared first, because a later failure would otherwise put back the maps from before
        // this switch, which has now succeeded.
        m_bMapSwitchPending = false;
        doPveLvlGuide();
        if (m_pNextMapNewMark != nullptr)
            m_pNextMapNewMark->setVisible(false);
        m_pStarAwardPanel->setData(m_nMapId);
        refresh();
        break;
    case CMD_PVE_LVL_AWARD:
        onStageAwardReply(notify);
        break;
    case CMD_PVE_MAP_AWARD:
        onMapAwardReply();
        break;
    case CMD_SYNC_TEAM:
        onSyncTeamReply();
        break;
    case CMD_BEAUTY_CHANGE:
        onBeautyChangeReply();
        break;
    case CMD_FRIEND_PROC_REQUEST:
        Toast::showText(kReplyFriendAsked);
        break;
    case CMD_RANDOM_GET_LIST:
        // An empty list opens no panel, so a friend search without results goes unnoticed by the
        // player.
        if (!m_pCommData->m_vRandomFriends.empty())
            m_pAddFriendPanel->show();
        break;
    case CMD_QUERY_MY_BEAUTY:
        m_pNewBeautyItem->refresh();
        break;
    case CMD_SET_GUIDE_ID_WITH_TYPE:
        onGuideStepReply();
        break;
    case CMD_PVE_MAP_AWARD_REFRESH:
        onMapAwardRefreshReply();
        break;
    case CMD_ADD_ITEM:
        m_pStoryPlay->doStory(3, m_nMapId == 6 ? 502 : 103);
        break;
    case CMD_ADD_PRESTIGE:
        Toast::showText(kReplyPrestigeGot);
        m_pStoryPlay->doStory(1, 130);
        // onReplyFailure reads this flag to tell a repeated request, which gets a story, from a
        // first one that failed.
        m_pCommData->m_stProfile.sendGift.prestigeGiftSent = true;
        break;
    case CMD_SET_MASTER_ID:
        m_pStoryPlay->doStory(3, 2);
        break;
    case CMD_PVE_STAR_AWARD:
        onStarAwardReply(notify);
        break;
    case CMD_PK_PVE_LVL_BOSS_STAR:
        return startFightFromReply(notify);
    default:
        break;
    }
    return 0;
}

// Takes over chests and progress from the decoded reply, then shows the map award panel. An empty
// chest list leaves the stored one as it is.
void PointsScene::onStageAwardReply(TTransNotify& notify) {
    ORVL::TPveLvlAwardParamOut out;
    try {
        decodeReply(notify.reply != nullptr ? notify.reply->stPacks.stCallRpcFunSC.data : std::string(), out);
    } catch (const std::exception& e) {
        appLog("PointsScene: the stage award reply does not decode (%s)\n", e.what());
    }
    auto& maps = m_pCommData->m_stProfile.pveStat.maps;
    auto record = maps.find(m_nMapId);
    if (!out.result.chests.empty() && record != maps.end())
        record->second.chests = out.result.chests;
    m_nProgress = out.result.passedCount;
    setLvlInfo();
    m_nMapAwardStatus = AWARD_STATUS_SHOW;
    m_pMapAwardPanel->show(m_nMapId, AWARD_STATUS_SHOW);
    Toast::showText(kReplyStaminaBack);
    if (m_nStoryCode == 4)
        m_pStoryPlay->doStory(5, 8);
    refresh();
}

// The chests come from CommData, where the protocol client has put them, so nothing is decoded
// here. They are stored in the record first because the toast below looks up the claimed award
// there.
void PointsScene::onMapAwardReply() {
    auto& maps = m_pCommData->m_stProfile.pveStat.maps;
    auto record = maps.find(m_nMapId);
    if (record != maps.end())
        record->second.chests = m_pCommData->m_vPveMapAwards;
    m_nMapAwardStatus = AWARD_STATUS_SHOW;
    m_pMapAwardPanel->show(m_nMapId, AWARD_STATUS_SHOW);
    // The claimed card's award; the reply may have emptied the chest or the
    // shown map may have no record, and then there is nothing to name.
    const std::vector<ORVL::TPveMapAward>* chest = record != maps.end() ? &record->second.chests : nullptr;
    // The index was chosen before the reply and the chest may have changed size since: index 2
    // needs at least three awards.
    if (chest != nullptr && m_nMapAwardIndex >= 0 && m_nMapAwardIndex < static_cast<int>(chest->size())) {
        const ORVL::TAwardCF& award = (*chest)[static_cast<size_t>(m_nMapAwardIndex)].award;
        Toast::showText(std::string(kReplyAwardGot) + m_pConfigManager->getCommItemName(award.type, award.id));
    } else {
        appLog("PointsScene: map %d: claimed award %d is outside the chest of %d awards; no toast\n", m_nMapId,
               m_nMapAwardIndex, chest != nullptr ? static_cast<int>(chest->size()) : 0);
    }
    if (m_nStoryCode == 6) {
        // The lock is taken at once and the story follows one second later, so the count is
        // already raised during the wait.
        ++m_nInputLockCount;
        runAction(CCSequence::create(CCDelayTime::create(kReplyAwardStoryDelay),
                                     CCCallFunc::create(this, callfunc_selector(PointsScene::startGetAwardStory)),
                                     nullptr));
    }
    refresh();
}

void PointsScene::onSyncTeamReply() {
    const int32_t key = 0;
    // Object 0 of the team panel is the road point it was opened for. The pointer may be stale, so
    // it is only compared with the current points and not read through until it has been found
    // among them.
    auto* point = static_cast<PointPanel*>(m_pSetPetTeamPanel->getObjectValue(&key));
    // Only a point of the road as it stands: a refresh deletes the old ones.
    if (point == nullptr || std::find(m_vPointPanels.begin(), m_vPointPanels.end(), point) == m_vPointPanels.end())
        return;
    // The third argument is true when the point's stage is not the one at the current progress.
    // The observer added next opens the team panel again from the detail panel.
    m_pFightDetailPanel->show(point->m_stLvlCF, *m_pCommData, point->getIntValue(0) != m_nProgress, m_nMapId, false);
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(PointsScene::showSetTeamPanel), kSetPetTeam, nullptr);
}

void PointsScene::onBeautyChangeReply() {
    // Adds the beauty when the login data lacks her, which is why the id is written along with the
    // state.
    ORVL::TBeautyInfo& beauty = m_pCommData->m_stLoginData.beauties[kReplyFirstBeauty];
    beauty.beauty.beautyId = static_cast<int16_t>(kReplyFirstBeauty);
    beauty.beauty.state = static_cast<int16_t>(kReplyBeautyPlaced);
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(PointsScene::moveMapToTopDone), kMoveTop, nullptr);
    // Once the scroll is done, moveMapToTopDone goes on with the animation and story for the map
    // on show.
    m_pPveMap->moveToTop();
    m_pPveMap->showStoryPic(2, 157, 115);
}

void PointsScene::onGuideStepReply() {
    // doPveLvlGuide compares this with the map id, so from here on the end story of this map stays
    // quiet on maps other than 1.
    m_pCommData->m_stProfile.pveLvlGuideStep = m_nMapId;
    if (m_nMapId == 3) {
        // A reference into CommData, so the stored last story itself moves on by one, stopping at
        // the int32 limit.
        int32_t& code = m_pCommData->m_stLastTrigStory.code;
        code = saturatingAdd(code, 1);
        const auto& beauties = m_pCommData->m_stLoginData.beauties;
        auto it = beauties.find(kReplyWorldMapBeauty);
        // A missing beauty is treated like one in state 1: the world map opens with argument 5. In
        // any other state it opens without parameters.
        if (it == beauties.end() || it->second.beauty.state == 1)
            replySwitchWith(SCENE_WORLD_MAP, 5, 0, 0, false);
        else
            replySwitchTo(SCENE_WORLD_MAP, nullptr, false);
    } else if (m_nMapId == 2) {
        showGNOpenMsg(11042, 2);
    } else if (m_nMapId == 1) {
        m_pMapAwardPanel->hide();
        // Resets the story step, so that the special cases for steps 4 and 6 in the award and
        // failure handlers no longer apply.
        m_nStoryCode = -1;
        replySwitchTo(20061, nullptr, false);
    }
}

void PointsScene::onMapAwardRefreshReply() {
    auto& maps = m_pCommData->m_stProfile.pveStat.maps;
    auto record = maps.find(m_nMapId);
    if (record != maps.end())
        record->second.chests = m_pCommData->m_vPveMapAwards;
    // Only a panel that merely shows the awards is moved on to choosing; any other status is kept,
    // so a refresh does not set the player back.
    if (m_nMapAwardStatus == AWARD_STATUS_SHOW)
        m_nMapAwardStatus = AWARD_STATUS_CHOOSE;
    m_pMapAwardPanel->show(m_nMapId, m_nMapAwardStatus);
    refresh();
}

// The awards shown come from CommData, so they appear even when the reply does not decode. The
// decoded box only serves to set the story flag below.
void PointsScene::onStarAwardReply(TTransNotify& notify) {
    m_pCommAwardPanel->clearAndDestroyItems();
    m_pCommAwardPanel->setTitleAndCmd("", "", -1, std::nullopt, true);
    m_pCommAwardPanel->appendAwards(m_pCommData->m_vPveStarAwards);
    m_pCommAwardPanel->show();
    // Reset on each award, because the panel is reused. Only box 1 of map 2 sets it to 1, and
    // notifyPopComponentRemoved then starts story 107 when the panel closes.
    m_pCommAwardPanel->setIntValue(0, 0);
    m_pStarAwardPanel->setData(m_nMapId);
    ORVL::TGetPveLvoBoxParamOut out;
    try {
        decodeReply(notify.reply != nullptr ? notify.reply->stPacks.stCallRpcFunSC.data : std::string(), out);
    } catch (const std::exception& e) {
        appLog("PointsScene: the star box reply does not decode (%s)\n", e.what());
    }
    if (out.box.mapId == 2 && out.box.boxNo == 1)
        m_pCommAwardPanel->setIntValue(0, 1);
    m_pProfileBar->refreshUserProfile();
}

// Books the result before the fight is shown: record, progress, wins and stars are up to date by
// the time the fight scene opens, and the return handlers only redraw from them.
int PointsScene::startFightFromReply(TTransNotify& notify) {
    ORVL::TPkNewPveLvlBossHighGradeParamOut out;
    try {
        decodeReply(notify.reply != nullptr ? notify.reply->stPacks.stCallRpcFunSC.data : std::string(), out);
    } catch (const std::exception& e) {
        // The protocol client decoded it already; a reply that fails here was not the fight's.
        appLog("PointsScene: the stage fight reply does not decode (%s); no fight\n", e.what());
        return 0;
    }
    const ORVL::TPveLvlOut& lvl = out.result;
    ORVL::TPveMapDb& record = ownMapRecord();
    if (!lvl.chests.empty())
        record.chests = lvl.chests;

    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    // Both observers go in before the scene changes, since the fight's end is reported through
    // them. Until they are removed, doPveLvlGuide holds back the end-of-map stories.
    centre->addObserver(this, notification_selector(PointsScene::returnFromFightWin), kFightWin, nullptr);
    centre->addObserver(this, notification_selector(PointsScene::returnFromFightLoss), kFightLoss, nullptr);

    m_nFightLvlId = lvl.stageId;
    m_nProgress = lvl.passedCount;
    ORVL::TPveMapCF map;
    m_pConfigManager->getPveMapCF(m_nMapId, map);
    // Both are needed: with 10 levels, a progress of 10 without the reply's mapCleared flag does
    // not count as clearing the map.
    m_bMapCleared = m_nProgress == static_cast<int>(map.levels.size()) && lvl.mapCleared;

    // Read from the server's report, so the scripted reports built below change what is played but
    // not what is recorded.
    const bool won = out.pkReport.result == 1;
    auto stage = std::find_if(record.stages.begin(), record.stages.end(),
                              [this](const ORVL::TPveLvlDb& s) { return s.stageId == m_nFightLvlId; });
    // A known stage counts its win here and takes its stars from the reply whatever the result. A
    // stage not yet in the record is added even after a loss, then with 0 wins and 0 stars.
    if (stage != record.stages.end()) {
        if (won)
            stage->winCount = saturatingAdd(stage->winCount, 1);
        stage->stars = lvl.stage.stars;
    } else {
        ORVL::TPveLvlDb added;
        added.stageId = m_nFightLvlId;
        added.winCount = won ? lvl.stage.winCount : 0;
        added.stars = won ? lvl.stage.stars : 0;
        record.stages.push_back(added);
    }

    // Needs m_nFightLvlId from above and must come before the scene change, because it replaces
    // the report in CommData. First fights on other maps or stages keep the server's report.
    if (m_bFirstFight && m_nMapId == 1) {
        if (m_nFightLvlId == 1)
            buildPKData1();
        else if (m_nFightLvlId == 2)
            buildPKData2();
    }

    m_stFightPara.m_nFightType = FIGHT_TYPE_PVE;
    // Gives 0 only for a repeated fight that may be skipped; a first fight gets 1 even when
    // m_bFightCanSkip is set.
    m_stFightPara.m_nSkipType = m_bFirstFight ? 1 : (m_bFightCanSkip ? 0 : 1);
    m_stFightPara.m_eBattleFrom = BATTLE_FROM_PVE;
    m_stFightPara.m_nBgIndex = getFightBg(m_nMapId, m_nFightLvlId);
    TScenePara para;
    para.returnScene = SCENE_POINTS;
    // Points at a member, not a local, so the fight's parameters outlive this call.
    para.extra = &m_stFightPara;
    replySwitchTo(SCENE_FIGHT, &para, true);
    return 0;
}

void PointsScene::removeFightObservers() {
    // Both go together whichever one fired. If kFightWin stayed registered after a loss, the guide
    // would keep taking the fight as unfinished.
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, kFightWin);
    centre->removeObserver(this, kFightLoss);
}

void PointsScene::showNextMapMark() {
    if (m_pNextMapNewMark != nullptr)
        m_pNextMapNewMark->setVisible(true);
    if (m_pNextMapBtn != nullptr)
        m_pNextMapBtn->setIntValue(0, 1);
}

void PointsScene::returnFromFightWin(void*) {
    // A copy, so redrawing the stars works on one fixed state of the record. After the first fight
    // of stage 1 the handler stops once the stars are drawn, and m_bFirstFight stays set because
    // its reset comes further down.
    const ORVL::TPveMapDb record = ownMapRecord();
    removeFightObservers();
    m_pProfileBar->refreshUserProfile();
    for (PointPanel* point : m_vPointPanels)
        point->setStar(record, false);
    // The tutorial's first fight goes on through the guide.
    if (m_bFirstFight && m_nMapId == 1 && m_nFightLvlId == 1)
        return;
    m_pPveMap->startMoveto(m_nFightLvlId);
    const bool lastOfSection = m_pCommData->checkCurrSectionLastMap(m_nMapId);
    if (m_bMapCleared) {
        runAction(CCSequence::create(CCDelayTime::create(kReplyPassSoundDelay),
                                     CCCallFunc::create(this, callfunc_selector(PointsScene::playPassMapSound)),
                                     nullptr));
        m_pMapStory->show();
        // The mark is held back only on the last map of a section whose next section is not
        // available yet; on any other cleared map it is shown.
        if (!(lastOfSection && !m_pCommData->checkPveNextSection(m_nMapId)))
            showNextMapMark();
        m_pPveMap->hideStoryPic();
        onRequestBeauty();
    } else if (lastOfSection && m_pCommData->checkOpenLvlIsNextSection()) {
        showNextMapMark();
    } else if (m_bFirstFight) {
        runFeatureChecks();
    }
    // Reset only now, because the branches above still read it.
    m_bFirstFight = false;
    // The event panel waits until no other pop-up is open, such as the map story that a cleared
    // map has just shown.
    if (getPopComponentsCount() == 0 && !m_pCommData->m_vTriggeredEventIds.empty())
        showRankEventPanel();
}

// Looks up what a stage's first win opens by map and progress. No two rows share the same pair, so
// their order does not matter today; a second row for a pair would never be reached.
void PointsScene::runFeatureChecks() {
    const int level = m_pCommData->m_stProfile.avatarLvl;
    // The level is read from the configuration when a condition runs, so only for the matching
    // row.
    auto confLevel = [this](const char* key) { return TextUtil::strToInt(m_pConfigManager->getCommConf(key)); };
    struct Row {
        int map, progress;
        std::function<bool()> condition;
        std::function<void()> action;
    };
    // Returns an action that holds its own copies of feature and arg, so it stays valid after the
    // maker has returned. The conditions that capture by reference depend on this function's
    // locals and must not outlive it.
    auto notice = [this](int feature, int arg) { return [this, feature, arg] { showGNOpenMsg(feature, arg); }; };
    auto friends = [this] { return [this] { m_pCommData->requestRandFriendList(true); }; };
    auto always = [] { return true; };
    const Row rows[] = {
        {3, 5, always, notice(11024, 0)},
        {4, 5, always, notice(11018, 0)},
        {8, 8, [this] { return m_pCommData->m_stProfile.featureOpenFlag == 0; }, notice(11031, 0)},
        {16, 5, [this] { return m_pConfigManager->checkOpen(ORVLDef::OPEN_LOTTERY_EQUIP_LVL, false); },
         notice(11030, 0)},
        {3, 10, [&] { return level >= confLevel(ORVLDef::PETTEAMPOS_OPEN4); }, notice(11024, 1)},
        {3, 9, always, friends()},
        {4, 10, [&] { return level >= confLevel(ORVLDef::PETTEAMPOS_OPEN5); }, notice(11024, 2)},
        {4, 6, always, friends()},
        {5, 3, always, notice(11020, 0)},
        {2, 2, always, friends()},
        {8, 2, always, notice(11032, 0)},
    };
    // On map 4 at progress 10, for example, a level below PETTEAMPOS_OPEN5 ends the search without
    // a notice.
    for (const Row& row : rows) {
        if (row.map != m_nMapId || row.progress != m_nProgress)
            continue;
        // A row whose map and progress match decides, met or not.
        if (row.condition())
            row.action();
        return;
    }
}

void PointsScene::returnFromFightLoss(void*) {
    removeFightObservers();
    m_pProfileBar->refreshUserProfile();
    // The call receives m_stFailGuide, whose tip is the dialog's text and whose position and part
    // are used when button 11029 is pressed. Without a suggestion the loss passes in silence.
    if (m_pCommData->isExistStrongWay(m_stFailGuide))
        showOkDialog(m_stFailGuide.m_sTips.c_str(), 11029, EVENT_DIALOG_CONFIRM);
}

void PointsScene::moveMapToTopDone(void*) {
    // One scroll, one continuation: without the removal a later scroll to the top would start the
    // story again.
    NotificationCenter::sharedNotificationCenter()->removeObserver(this, kMoveTop);
    switch (m_nMapId) {
    case 1:
        showStoryAnim(0);
        m_pStoryPlay->doStory(1, 2);
        break;
    case 2:
        showStoryAnim(2);
        m_pStoryPlay->doStory(2, 101);
        // Stories 101 here and 201 on map 3 are the ones doPveLvlGuide tests for before scrolling,
        // so type and code must stay the same in both places.
        break;
    case 3:
        showStoryAnim(3);
        m_pStoryPlay->doStory(3, 201);
        break;
    default:
        break;
    }
}

void PointsScene::moveMapToBottomDone(void*) {
    NotificationCenter::sharedNotificationCenter()->removeObserver(this, kMoveBottom);
    // Starts the move along the road to the stage just fought, which returnFromFightWin leaves out
    // after the tutorial's first fight.
    m_pPveMap->startMoveto(m_nFightLvlId);
    switch (m_nMapId) {
    case 1:
        m_pStoryPlay->doStory(3, 2);
        m_pPveMap->hideStoryPic();
        m_pPveMap->showStoryPic(4, 157, 115);
        break;
    case 2:
        showStoryAnim(1);
        m_pStoryPlay->doStory(3, 101);
        break;
    case 3:
        m_pStoryPlay->doStory(2, 201);
        m_pPveMap->hideStoryPic();
        m_pPveMap->showStoryPic(6, 162, 219);
        break;
    default:
        break;
    }
}

// Decides what follows a closed pop-up. The scene's own panels are recognised by pointer, story
// dialogs and the master choice by their type. After a match the function returns, so one closing
// sets off one reaction.
void PointsScene::notifyPopComponentRemoved(Component* c) {
    // Pop-ups cleared as the road hides or goes away react to nothing.
    if (m_bClearingPopups || c == nullptr)
        return;
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    if (c == m_pSetPetTeamPanel) {
        if (m_pSetPetTeamPanel->getIntValue(0) != 0)
            return;
        const int32_t key = 0;
        auto* point = static_cast<PointPanel*>(m_pSetPetTeamPanel->getObjectValue(&key));
        if (point == nullptr || std::find(m_vPointPanels.begin(), m_vPointPanels.end(), point) == m_vPointPanels.end())
            return;
        m_pFightDetailPanel->show(point->m_stLvlCF, *m_pCommData, point->getIntValue(0) != m_nProgress, m_nMapId,
                                  false);
        centre->addObserver(this, notification_selector(PointsScene::showSetTeamPanel), kSetPetTeam, nullptr);
        return;
    }
    if (auto* dialog = dynamic_cast<StoryDialogPanel*>(c)) {
        // Both task ids are taken from the dialog before the story is reset. The finished task is
        // closed before the new one starts, and an id of 0 or less means no task.
        const int finished = dialog->m_nFinishTaskId;
        const int started = dialog->m_nStartTaskId;
        m_pStoryPlay->doStory(0, 0);
        if (finished > 0)
            endFinishTask(finished);
        if (started > 0)
            startNewTask(started);
        return;
    }
    if (c == m_pMapStory) {
        // A guide that takes over here suppresses the story. Otherwise the story of the current
        // progress follows, 110 for map 2 at progress 10.
        if (passLvlGuide(true))
            return;
        m_pStoryPlay->doStory(2, replyMapStoryCode(m_nMapId, m_nProgress));
        return;
    }
    if (auto* master = dynamic_cast<CPveSelHelp*>(c)) {
        sendSelMasterRequest(master->getIntValue(0));
        return;
    }
    if (c == m_pTaskInfoPanel) {
        m_pStoryPlay->setDialogVisible(true);
        if (m_pTaskAnimIn != nullptr) {
            // Removing before appending keeps the animation from being attached twice and puts it
            // last among the children.
            remove(m_pTaskAnimIn);
            append(m_pTaskAnimIn);
            // The task id travels with the animation: NotifyActionEnd reads it back to show the
            // task item once the animation has played.
            m_pTaskAnimIn->setIntValue(0, m_pCommData->m_stProfile.pveTaskId);
            m_pTaskAnimIn->m_nPlayedTimes = 0;
            m_pTaskAnimIn->resetAction();
            m_pTaskAnimIn->setActionChangeListener(this);
            m_pTaskAnimIn->StartAnim(false);
        }
        return;
    }
    if (c == m_pCommAwardPanel) {
        if (m_pCommAwardPanel->getIntValue(0) == 1)
            m_pStoryPlay->doStory(3, 107);
        return;
    }
    if (c == m_pPreviewPanel) {
        const ORVL::TPveMapDb* record = mapRecord(m_nMapId);
        CABase* preview = panelProjectSprite(getProject(), kPreviewSprite);
        if (record == nullptr || preview == nullptr || m_nMapId < 1 || preview->GetActionCount() < m_nMapId)
            return;
        CABase* action = preview->GetAction(m_nMapId - 1);
        if (action == nullptr || action->getWidth() == 0 || action->getHeight() == 0)
            return;
        // Only a map at its start goes on, and only with progress above aux3: with aux3 at 0 that
        // is progress 1. These are the conditions doPveLvlGuide uses for maps without a preview,
        // so one of the two starts the scroll.
        if (record->passedCount > 1 || record->passedCount <= record->aux3)
            return;
        if (m_nMapId == 4) {
            showStoryAnim(4);
        } else if (m_nMapId == 3 || m_nMapId == 2) {
            centre->addObserver(this, notification_selector(PointsScene::moveMapToTopDone), kMoveTop, nullptr);
            m_pPveMap->moveToTop();
            if (m_nMapId == 3)
                m_pPveMap->showStoryPic(5, 110, 215);
            else
                m_pPveMap->showStoryPic(3, 490, 95);
        }
    }
}

// Chains the task animations: when the first ends, the task item appears and the second starts, if
// there is one; when that ends, it is only taken down.
void PointsScene::NotifyActionEnd(Component* c) {
    if (c == nullptr)
        return;
    if (c == m_pTaskAnimIn) {
        showTaskItem(m_pTaskAnimIn->getIntValue(0));
        m_pTaskAnimIn->StopAnim();
        remove(m_pTaskAnimIn);
        if (m_pTaskAnimOut != nullptr) {
            // Detached before it is attached again, as it may still hang in the scene from an
            // earlier task; play count and action are reset so that it runs from the start.
            remove(m_pTaskAnimOut);
            append(m_pTaskAnimOut);
            m_pTaskAnimOut->m_nPlayedTimes = 0;
            m_pTaskAnimOut->resetAction();
            m_pTaskAnimOut->setActionChangeListener(this);
            m_pTaskAnimOut->StartAnim(false);
        }
    } else if (c == m_pTaskAnimOut) {
        m_pTaskAnimOut->StopAnim();
        remove(m_pTaskAnimOut);
    } else if (c == m_pGuideAnim) {
        m_pGuideAnim->StopAnim();
        remove(m_pGuideAnim);
        // The guide animation gives back one input lock when it ends. The test keeps the count
        // from going below zero when no lock is held.
        if (m_nInputLockCount > 0)
            --m_nInputLockCount;
    } else {
        SceneBase::NotifyActionEnd(c);
    }
}

} // namespace tessel
