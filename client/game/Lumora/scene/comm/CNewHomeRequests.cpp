// The home's own requests, each under its guard, and the replies that reach it
// (its own and those queued without a scene while it is the root screen); the
// two retry loops that end in the relogin dialog.
#include "CNewHomeScene.h"

#include <string>

#include "CAction.h"
#include "CCollectionWin.h"
#include "CCommAwardPanel.h"
#include "CHomeMorePanel.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CSymposiumScene.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "CBuisinessScene.h"
#include "ORVLDef.h"
#include "OffLineExpPanel.h"
#include "BeautyMsg.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneRequest.h"
#include "SceneManager.h"
#include "CWeekMonthPanel.h"
#include "ChatRoomPanel.h"
#include "StoryPlay.h"
#include "SystemManager.h"
#include "TextUtil.h"
#include "Toast.h"
#include "UserProfileBar.h"
#include "app_os.h"

namespace tessel {

namespace {

// Queues the home's requests and acts on their answers. Guards keep a request back until its
// feature is open or its data is due, and several reply handlers write the stamp those guards
// read. Events enter at execute, which deals with the relogin dialog's button, passes chat replies
// to onChatReply and gives the rest to onReply to be sorted by command. The guide and add-item
// requests form the story's chain: success moves the player on, while an error code or a failed
// transfer sends the request again until the retries run out.
const int kMysteryShopGap = 30;
// What the story's add-item request asks the server for; the server decides what it grants.
const int32_t kStoryItem = 10000;
const int32_t kStoryItemCount = 100000;
const int32_t kStoryGuideId = 6;
const int32_t kStoryGuideType = 11;
// Counts the repeats, not the first send: failures one and two send the request again, and the
// third brings up the relogin dialog, so a request goes out three times at most.
const int kMaxRetries = 2;
const char kRelogin[] = "网络异常，请重新登录！";

// The replies the chat room takes while the home is the screen: its own and the friend request's.
bool isHomeChatReply(int cmd) {
    return cmd == CMD_FRIEND_PROC_REQUEST || ChatRoomPanel::isChatReply(cmd);
}

std::string errorText(int code) {
    std::string text;
    getErrMsg(code, text);
    return text;
}

} // namespace

void CNewHomeScene::requestHasJoinWuLin() {
    const int32_t id = CSymposiumScene::getWulinId();
    const int64_t begin = CSymposiumScene::getBeginTime(id);
    const int64_t now = m_pCommData->getServerNow();
    const int64_t showFor = TextUtil::strToInt(m_pConfigManager->getCommConf(ORVLDef::CURR_WULIN_SHOW_MAX_TIME));
    // Asks only while the event is on show, from its beginning up to but not including the end.
    // With a beginning of 1000 and a length of 600, 1000 to 1599 ask and 1600 does not.
    if (now < begin || now - begin >= showFor)
        return;
    ORVL::THasJoinWulinRaceParamIn in;
    in.symposiumIndex = id;
    queueSceneRequest(*this, CMD_QUERY_JOIN_WU_LIN_RACE, in, false, false);
}

void CNewHomeScene::genrequestNewAchi() {
    const int32_t* stamp = refreshStamp(*m_pCommData, REFRESH_ACHIEVEMENT);
    // A stamp above 0 means an answer has already come, as onAllAchiReply writes it, so the list
    // is asked for only while the stamp is unset.
    if (stamp == nullptr || *stamp > 0)
        return;
    ORVL::TGetAllHonorParamIn in;
    queueSceneRequest(*this, CMD_GET_ALL_ACHI, in, false, false);
}

void CNewHomeScene::refreshLimitGift() {
    if (!CBuisinessScene::checkLimitGiftOpen() || !checkNeedRefresh(*m_pCommData, REFRESH_LIMIT_GIFT, 0))
        return;
    ORVL::TQueryLimitGiftInfoParamIn in;
    queueSceneRequest(*this, CMD_QUERY_LIMIT_GIFT, in, true, false);
}

void CNewHomeScene::sendSeventTaskRequest() {
    if (!checkNeedRefresh(*m_pCommData, REFRESH_SEVEN_DAY_TASK, 0))
        return;
    ORVL::TGetUserTaskInfoParamIn in;
    queueSceneRequest(*this, CMD_GET_USER_TASK_INFO, in, false, false);
}

void CNewHomeScene::sendNormalTaskRequest() {
    // The level is tested first, so a player below it sends nothing, however old the task data is.
    if (!m_pConfigManager->checkOpen(ORVLDef::TASK_OPEN_LVL, false) ||
        !checkNeedRefresh(*m_pCommData, REFRESH_TASKS, 0))
        return;
    ORVL::TGetAllTaskParamIn in;
    in.requestFlag = 1;
    queueSceneRequest(*this, CMD_GET_TASK_INFO, in, false, false);
}

void CNewHomeScene::checkNeedRefreshMysteryShop() {
    if (!m_pConfigManager->checkOpen(ORVLDef::SECRET_SHOP_OPEN_LV, false))
        return;
    const int64_t now = m_pCommData->getServerNow();
    const int64_t interval = TextUtil::strToInt(m_pConfigManager->getCommConf(ORVLDef::MYSTIC_SHOP_REFRESH_INTERVAL));
    // Two waits must both be over: the shop's configured interval since its last refresh, and
    // kMysteryShopGap since this scene last asked. The second matters while the answer is still
    // out and the profile holds the old time: after a query at 5000, a check at 5010 is held back
    // and one at 5030 may ask again.
    if (now - m_pCommData->m_stProfile.mysteryShopRefreshTime < interval ||
        now - m_nLastMysteryShopQuery < kMysteryShopGap)
        return;
    // Noted before the answer is known, so a query that fails also waits for the gap.
    m_nLastMysteryShopQuery = static_cast<int32_t>(now);
    queryMysteryShop();
}

void CNewHomeScene::queryMysteryShop() {
    ORVL::TGetMysticShopItemListParamIn in;
    in.autoRefresh = 1;
    queueSceneRequest(*this, CMD_REFRESH_MYSTERY_SHOP, in, false, true);
}

void CNewHomeScene::sendGetOfflieGift(int choice) {
    // The mode follows the choice made in itemAction: 0 is free, 1 costs half the lost strength in
    // yuanbao and 2 the full amount under a VIP privilege.
    ORVL::TGetOffLineAwardParamIn in;
    in.claimMode = choice;
    queueSceneRequest(*this, CMD_OFFLINE_EXP, in, true, false);
}

// The answer does the navigating: onMyLeagueReply opens a scene or shows the error.
void CNewHomeScene::sendGetMyLeague() {
    ORVL::TLeagueMineParamIn in;
    queueSceneRequest(*this, CMD_QUERY_MY_LEAGUE, in, true, true);
}

void CNewHomeScene::sendAddMoney() {
    ORVL::TAddItemByClientParamIn in;
    in.itemId = kStoryItem;
    in.count = kStoryItemCount;
    in.extraText.clear();
    queueSceneRequest(*this, CMD_ADD_ITEM, in, true, false);
}

void CNewHomeScene::sendSetGuideID() {
    ORVL::TSetGuideIdWithTypeParamIn in;
    in.guideId = kStoryGuideId;
    in.guideType = kStoryGuideType;
    queueSceneRequest(*this, CMD_SET_GUIDE_ID_WITH_TYPE, in, true, false);
}

void CNewHomeScene::sendGetVipCardMoney() {
    ORVL::TGetVipCardMoneyParamIn in;
    queueSceneRequest(*this, CMD_GET_VIP_CARD_MONEY, in, true, false);
}

namespace {
// The relogin dialog on the root scene, whose OK logs out.
void showRelogin() {
    // The root may be no scene at all, and then no dialog is shown.
    auto* scene = dynamic_cast<SceneBase*>(SystemManager::getRoot());
    if (scene != nullptr)
        scene->showOkDialog(kRelogin, DLG_EXIT_APP, DLG_EXIT_APP);
}
} // namespace

void CNewHomeScene::doAddErrorError() {
    // Raised before the comparison, and shared with doSetGuideIDError, so both loops draw on the
    // same count.
    if (++m_nRetryCount <= kMaxRetries)
        sendAddMoney();
    else
        showRelogin();
}

void CNewHomeScene::doSetGuideIDError() {
    if (++m_nRetryCount <= kMaxRetries)
        sendSetGuideID();
    else
        showRelogin();
}

void CNewHomeScene::showVipGetMoney(const std::vector<ORVL::TAwardCF>& awards) {
    // The toast reads the first award, so an empty list has to be turned away here.
    if (awards.empty())
        return;
    Toast::showText("少侠，今日超值特权的" + std::to_string(awards.front().count) + "元宝领取成功！");
}

bool CNewHomeScene::chatRoomOpen() const {
    return m_pChatRoomPanel != nullptr && m_pChatRoomPanel->isOpen();
}

void CNewHomeScene::showMoreTipWhen(int needTip) {
    // Only ever switches the tip on. Friends, mail and achievements share it, and a "nothing new"
    // from one must not hide what another has reported.
    if (needTip == 1 && m_pMoreTip != nullptr)
        m_pMoreTip->setVisible(true);
}

void CNewHomeScene::onChatReply(TTransNotify* notify) {
    // The panel gets the reply only while it is open, but the tip for a private message is shown
    // either way.
    if (chatRoomOpen())
        m_pChatRoomPanel->execute(EVENT_NET_REPLY, notify);
    if (notify->cmd == CMD_PRIVATE_CHAT_RECV)
        showPrivateMsgTip();
}

void CNewHomeScene::onJuZhenReply(int code) {
    // Only a board that came counts as fetched: a refusal leaves the hub and the board to ask again.
    if (code == 0)
        updateRefreshTime(*m_pCommData, REFRESH_JU_ZHEN);
    if (m_pPvpTip != nullptr)
        m_pPvpTip->setVisible(updateIconTipPvpState() == 1);
}

void CNewHomeScene::onSetGuideIdReply(int code) {
    // A refusal by the server enters the same retry loop as a failed transfer; on success the
    // story goes on, if one is playing.
    if (code != 0)
        doSetGuideIDError();
    else if (m_pStoryPlay != nullptr)
        m_pStoryPlay->doStory(3, 1);
}

void CNewHomeScene::onAddItemReply(int code) {
    TScenePara para;
    para.arg = 3;
    // Failure counts only while the gift is not yet marked as sent. Once it is marked, an error no
    // longer holds the player back, and the world map opens as after a success.
    if (code != 0 && !m_pCommData->m_stProfile.sendGift.homeGiftSent) {
        doAddErrorError();
        return;
    }
    if (code == 0) {
        m_pUserProfileBar->refreshUserProfile();
        // Set on success only, since it is this flag that ends the retries above.
        m_pCommData->m_stProfile.sendGift.homeGiftSent = true;
    }
    SceneManager::getInstance()->showScene(SCENE_WORLD_MAP, &para, false);
}

void CNewHomeScene::onAllAchiReply() {
    if (int32_t* stamp = refreshStamp(*m_pCommData, REFRESH_ACHIEVEMENT))
        *stamp = m_pCommData->getServerNow();
    showMoreTipWhen(CHomeMorePanel::checkAchievementNeedTip());
}

void CNewHomeScene::onOfflineExpReply(int code) {
    if (code != 0) {
        // A refusal leaves the panel open, so the player can choose again.
        Toast::showText(errorText(code));
        return;
    }
    if (m_pOffLineExpPanel != nullptr)
        m_pOffLineExpPanel->hide();
    Toast::showText("成功领取离线补偿");
    m_pUserProfileBar->refreshUserProfile();
    // The turntable opens only if the gift raised the level and the new level has a lottery pool
    // of its own; with either one missing the player stays on the home.
    if (m_pCommData->m_bLevelUp &&
        m_pCommData->m_stConfData.upLvlLotteryPools.count(m_pCommData->getAvatarLvl()) != 0) {
        TScenePara para;
        para.arg = -1;
        SceneManager::getInstance()->showScene(SCENE_TURNTABLE, &para, false);
    }
}

void CNewHomeScene::onVipCardMoneyReply(int code) {
    // The two codes with a text of their own: 816 for an expired card and 815 for money already
    // collected today. Other errors use the general text.
    if (code == 816)
        Toast::showText("少侠，卡已过期，要不咱再来一张？");
    else if (code == 815)
        Toast::showText("少侠，今天咱已经领过了，要不明天吧！");
    else if (code != 0)
        Toast::showText(errorText(code));
    else
        showVipGetMoney(m_pCommData->m_vVipCardAwards);
    // Success and these two refusals settle whether there is still something to collect, so the
    // tip is worked out again; after any other error it stays as it was.
    if ((code == 816 || code == 815 || code == 0) && m_pCollectionTip != nullptr)
        m_pCollectionTip->setVisible(checkWonderfulActiveNeedTip() == 1);
}

void CNewHomeScene::onActiveCodeReply(int code) {
    if (code != 0) {
        showErrorDialog(code);
    } else if (!m_pCommData->m_vActiveCodeAwards.empty()) {
        m_pAwardPanel->appendAwards(m_pCommData->m_vActiveCodeAwards);
        m_pAwardPanel->show();
        // Emptied once they have been handed to the panel, so that a later code does not show the
        // same awards again.
        m_pCommData->m_vActiveCodeAwards.clear();
    }
}

void CNewHomeScene::onMyLeagueReply(int code) {
    if (code == 1000 || code == 1001) {
        // Both codes lead to the list of leagues, so the stored league is reset first and no old
        // one is left behind in the data.
        m_pCommData->m_stLeagueData = ORVL::TLeagueDataDb();
        SceneManager::getInstance()->showScene(SCENE_LEAGUE_LIST, nullptr, true);
    } else if (code != 0) {
        showErrorDialog(code);
    } else if (!chatRoomOpen() && m_pCommData->m_stLeagueData.leagueId != 0) {
        SceneManager::getInstance()->showScene(SCENE_LEAGUE_MAIN, nullptr, true);
    }
}

void CNewHomeScene::onTransferFailed(TTransNotify& notify) {
    // The notification's own command says only that a transfer failed, so the request concerned is
    // found through its task.
    if (notify.task != nullptr && notify.task->cmd == CMD_SET_GUIDE_ID_WITH_TYPE) {
        // Marked as handled so that the queue's error dialog does not come up while the request is
        // tried again.
        notify.handled = true;
        doSetGuideIDError();
    } else if (notify.task != nullptr && notify.task->cmd == CMD_ADD_ITEM) {
        notify.handled = true;
        doAddErrorError();
    }
}

bool CNewHomeScene::execute(int event, void* payload) {
    // The dialog's button arrives as an event of its own, with a payload of another type, so it
    // has to be dealt with before the payload is read as a network reply.
    if (event == EVENT_DIALOG_BUTTON) {
        const auto* dialog = static_cast<const TDialogNotify*>(payload);
        if (dialog != nullptr && dialog->value == DLG_EXIT_APP)
            SceneManager::getInstance()->logout();
        return false;
    }
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    // A failed transfer is taken only where the home acts on it (the two retry
    // loops); any other is left to the queue, whose error dialog tells the player.
    notify->handled = notify->cmd != CMD_TRANSFER_FAILED;
    if (isHomeChatReply(notify->cmd))
        onChatReply(notify);
    else
        onReply(*notify);
    return false;
}

void CNewHomeScene::onReply(TTransNotify& notify) {
    const int code = notify.code;
    switch (notify.cmd) {
    case CMD_FRIEND_GET_LIST:
        updateRefreshTime(*m_pCommData, REFRESH_FRIENDS);
        showMoreTipWhen(CHomeMorePanel::checkFriendNeedTip());
        break;
    case CMD_JU_ZHEN:
        onJuZhenReply(code);
        break;
    case CMD_GET_RANK_LIST:
        // The tab asked for is remembered in the client data; only a reply for tab 5 renews this
        // stamp.
        if (m_pCommData->m_nPendingRankTab == 5)
            updateRefreshTime(*m_pCommData, REFRESH_RANK_ACTIVE);
        break;
    case CMD_SET_GUIDE_ID_WITH_TYPE:
        onSetGuideIdReply(code);
        break;
    case CMD_BUY_ITEM:
        // The purchase matters to the home only while the card panel is open, and the panel deals
        // with the result itself.
        if (m_pWeekMonthPanel != nullptr && m_pWeekMonthPanel->isOpen())
            m_pWeekMonthPanel->execute(EVENT_NET_REPLY, &notify);
        break;
    case CMD_ADD_ITEM:
        onAddItemReply(code);
        break;
    case CMD_READ_MSG:
        showMoreTipWhen(CHomeMorePanel::checkMailNeedTip());
        break;
    case CMD_GET_USER_TASK_INFO:
        // An error leaves the stamp alone, so the tasks still count as due and can be asked for
        // again.
        if (code != 0)
            showErrorDialog(code);
        else
            updateRefreshTime(*m_pCommData, REFRESH_SEVEN_DAY_TASK);
        break;
    case CMD_GET_ALL_ACHI:
        onAllAchiReply();
        break;
    case CMD_OFFLINE_EXP:
        onOfflineExpReply(code);
        break;
    case CMD_GET_VIP_CARD_MONEY:
        onVipCardMoneyReply(code);
        break;
    case CMD_USE_ACTIVE_CODE:
        onActiveCodeReply(code);
        break;
    case CMD_QUERY_JOIN_WU_LIN_RACE:
        // Set whatever the code was: it records that the question has been answered, not what the
        // answer is.
        m_bHasRequestWuLinState = true;
        break;
    case CMD_QUERY_MY_LEAGUE:
        onMyLeagueReply(code);
        break;
    case CMD_REFRESH_MYSTERY_SHOP:
        // Switches the tip on but never off, whereas the daily task tip below is set both ways.
        if (code == 0 && checkMysteryShopNeedTip() == 1 && m_pMysteryShopTip != nullptr)
            m_pMysteryShopTip->setVisible(true);
        break;
    case CMD_GET_TASK_INFO:
        if (code == 0 && m_pDayTaskTip != nullptr)
            m_pDayTaskTip->setVisible(checkDayTaskNeedTip() == 1);
        break;
    case CMD_QUERY_LIMIT_GIFT:
        updateRefreshTime(*m_pCommData, REFRESH_LIMIT_GIFT);
        break;
    case CMD_TRANSFER_FAILED:
        // Handles the guide and add-item requests only; for any other, handled stays false as
        // execute set it.
        onTransferFailed(notify);
        break;
    default:
        break;
    }
}

} // namespace tessel
