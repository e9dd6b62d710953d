// The home's requests and replies on the real client after the login road:
// the guarded requests of a show, the mystery-shop pace, the tournament-entry
// query, and the handling of the replies that reach the home (taken, with
// their texts, scene switches and the relogin after three failures).
#include "home_screen.h"

#include "CCommAwardPanel.h"
#include "CommRefresh.h"
#include "ConfBuilder.h"
#include "List.h"
#include "StudioDialog.h"
#include "ChatRoomPanel.h"
#include "SceneRegistry.h"

namespace hometest {
namespace {

class HomeRequestsTest : public HomeScreenTest {
protected:
    // The enter-game reply's configuration with some keys changed.
    void enterConf(const std::map<std::string, std::string>& keys) {
        ORVL::TEnterGameParamOut reply = standin::defaultEnterGameReply();
        ORVL::TConfData conf = standin::defaultConfData();
        for (auto* settings : {&conf.commConf, &conf.commConfByZone[1]}) {
            for (const auto& k : keys)
                (*settings)[k.first] = k.second;
        }
        reply.configData = confGzip(conf);
        server().scenario().setReply(CMD_ENTER_GAME, standin::recordReply(CMD_ENTER_GAME, reply).reply);
    }
    TTransNotify reply(int cmd, int code) {
        TTransNotify n;
        n.cmd = cmd;
        n.code = code;
        return n;
    }
    size_t count(uint32_t cmd) { return requestsOf(cmd).size(); }
};

TEST_F(HomeRequestsTest, TheFirstShowAsksOnceAndASecondShowWithin600SecondsAsksNothing) {
    enterConf({{"task_open_lvl", "1"}});
    ASSERT_NE(enterHome(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_EQ(count(CMD_GET_ALL_ACHI), 1u);
    EXPECT_EQ(count(CMD_GET_USER_TASK_INFO), 1u);
    EXPECT_EQ(count(CMD_GET_TASK_INFO), 1u);
    screen.tick(2);
    screen.advance(300 * 1000);
    showAfresh(SCENE_HOME, nullptr, true);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_EQ(count(CMD_GET_ALL_ACHI), 1u);
    EXPECT_EQ(count(CMD_GET_USER_TASK_INFO), 1u);
    EXPECT_EQ(count(CMD_GET_TASK_INFO), 1u);
}

TEST_F(HomeRequestsTest, TheMysteryShopIsAskedAtMostOncePer30Seconds) {
    enterConf({{"secret_shop_open_lv", "1"}, {"mystic_shop_refresh_interval", "60"}});
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    data()->m_stProfile.mysteryShopRefreshTime = data()->getServerNow() - 3600;
    screen.tick(3);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    const size_t first = count(CMD_REFRESH_MYSTERY_SHOP);
    // Up to 29.5 s after the last query: none more.
    const int64_t last = h->m_nLastMysteryShopQuery;
    ASSERT_GT(last, 0);
    const int64_t nowMs = (data()->m_llServerTimeOffset + static_cast<int64_t>(screen.now() / 1000)) * 1000 +
                          static_cast<int64_t>(screen.now() % 1000);
    screen.advance(static_cast<uint64_t>((last + 29) * 1000 + 400 - nowMs));
    screen.tick(3);
    screen.pumpRequestsUntil([&] { return idle(); });
    EXPECT_EQ(h->m_nLastMysteryShopQuery, last) << "no query sent";
    EXPECT_EQ(count(CMD_REFRESH_MYSTERY_SHOP), first);
    screen.advance(1000);
    screen.tick(3);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_EQ(count(CMD_REFRESH_MYSTERY_SHOP), first + 1);
}

TEST_F(HomeRequestsTest, TheTournamentEntryIsAskedUnderItsGuardAndNotAgainOnceAnswered) {
    enterConf({{"curr_wulin_show_max_time", "86400"}});
    ASSERT_NE(enterHome(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_EQ(count(CMD_QUERY_JOIN_WU_LIN_RACE), 0u) << "without the clock's keys number 1 started at 300, long ago";
    // Weekly cycles with the second tournament three days in: number 5 starts two
    // weeks and 300 s after B, and started 10 s ago.
    const int64_t begin = 1600000000, day = 86400;
    data()->m_stConfData = ConfBuilder(data()->m_stConfData)
                               .symposiumClock({begin, 7 * day, 3 * day, 10800, 10800, 21600, day})
                               .build();
    setServerNow(begin + 14 * day + 300 + 10);
    CNewHomeScene::m_bHasRequestWuLinState = false;
    { CNewHomeScene second(screen.mainProject()); }
    ASSERT_TRUE(pumpUntilAnswered(CMD_QUERY_JOIN_WU_LIN_RACE));
    EXPECT_EQ(recordOf<ORVL::THasJoinWulinRaceParamIn>(requestsOf(CMD_QUERY_JOIN_WU_LIN_RACE).at(0)).symposiumIndex, 5);
    screen.tick(2);
    EXPECT_TRUE(CNewHomeScene::m_bHasRequestWuLinState) << "the reply reached the home";
    { CNewHomeScene third(screen.mainProject()); }
    screen.pumpRequestsUntil([&] { return idle(); });
    EXPECT_EQ(count(CMD_QUERY_JOIN_WU_LIN_RACE), 1u);
}

TEST_F(HomeRequestsTest, RepliesAreTakenWithTheirTextsAndScenes) {
    // The league list and main scene keep their placeholders in this process: their own tests check the real scenes.
    SceneRegistry::registerScene(SCENE_LEAGUE_LIST, {});
    SceneRegistry::registerScene(SCENE_LEAGUE_MAIN, {});
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    // The home's queries answered first: the limited gift query holds the waiting indicator while it is out.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    h->removeAllPopComponent();

    // League 1001: the league cleared and the list opened, even with the chat room open.
    h->showChatPopPanel();
    data()->m_stLeagueData.leagueId = 55;
    TTransNotify n = reply(CMD_QUERY_MY_LEAGUE, 1001);
    EXPECT_FALSE(h->execute(EVENT_NET_REPLY, &n));
    EXPECT_TRUE(n.handled);
    EXPECT_EQ(data()->m_stLeagueData.leagueId, 0);
    screen.tick();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_LEAGUE_LIST);
    showAfresh(SCENE_HOME, nullptr, true);
    h = home();
    // Code 0 with the chat room open changes nothing; closed with league id 0 neither; with an id, the league.
    data()->m_stLeagueData.leagueId = 55;
    n = reply(CMD_QUERY_MY_LEAGUE, 0);
    h->execute(EVENT_NET_REPLY, &n);
    screen.tick();
    EXPECT_EQ(home(), h);
    h->m_pChatRoomPanel->hide();
    data()->m_stLeagueData.leagueId = 0;
    h->execute(EVENT_NET_REPLY, &n);
    screen.tick();
    EXPECT_EQ(home(), h);
    data()->m_stLeagueData.leagueId = 55;
    h->execute(EVENT_NET_REPLY, &n);
    screen.tick();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_LEAGUE_MAIN);
    showAfresh(SCENE_HOME, nullptr, true);
    h = home();

    // VIP card money.
    struct Vip {
        int code;
        std::string toast;
    } vips[] = {{815, "少侠，今天咱已经领过了，要不明天吧！"},
                {816, "少侠，卡已过期，要不咱再来一张？"},
                {0, "少侠，今日超值特权的88元宝领取成功！"}};
    ORVL::TAwardCF award;
    award.count = 88;
    data()->m_vVipCardAwards = {award};
    for (const Vip& v : vips) {
        Toast::hide();
        n = reply(CMD_GET_VIP_CARD_MONEY, v.code);
        h->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(toastText(), v.toast) << v.code;
    }

    // Offline compensation taken.
    Toast::hide();
    n = reply(CMD_OFFLINE_EXP, 0);
    h->execute(EVENT_NET_REPLY, &n);
    EXPECT_EQ(toastText(), "成功领取离线补偿");

    // A failed friend list still stamps the friend data.
    data()->m_nStampFriends = 0;
    n = reply(CMD_FRIEND_GET_LIST, 9);
    h->execute(EVENT_NET_REPLY, &n);
    EXPECT_EQ(data()->m_nStampFriends, data()->getServerNow());

    // The dots some replies set: 105 stamps the achievements and shows the more dot when its rule holds (it
    // never hides it); 201 shows the mystery-shop dot on code 0 when its rule holds; 230 sets the day-task dot
    // from its rule on code 0. Other codes leave the dots alone.
    auto& localShop = data()->m_mapLocalConfig["mysteryshop"][data()->m_nZoneId];
    data()->m_stConfData.taskCenterAwards.clear();
    struct Dot {
        const char* name;
        int cmd, code;
        std::function<void()> rule;
        CAction* dot;
        bool before, after;
    } dots[] = {
        {"105, a new honour", CMD_GET_ALL_ACHI, 0,
         [&] {
             data()->m_stConfData.honorsByType[1] = {ORVL::THonorCF()};
             ORVL::STHonorInfo honour;
             honour.typeId = 10001;
             honour.levels.resize(1);
             data()->m_mapHonorInfos["10001"] = honour;
         },
         h->m_pMoreTip, false, true},
        {"105, nothing new", CMD_GET_ALL_ACHI, 0, [&] { data()->m_mapHonorInfos.clear(); }, h->m_pMoreTip, true, true},
        {"105, no honour types", CMD_GET_ALL_ACHI, 0, [&] { data()->m_stConfData.honorsByType.clear(); },
         h->m_pMoreTip, false, false},
        {"201, due", CMD_REFRESH_MYSTERY_SHOP, 0, [&] { localShop = data()->getServerNow() - 7200; },
         h->m_pMysteryShopTip, false, true},
        {"201, due but failed", CMD_REFRESH_MYSTERY_SHOP, 7, [&] { localShop = data()->getServerNow() - 7200; },
         h->m_pMysteryShopTip, false, false},
        {"201, seen", CMD_REFRESH_MYSTERY_SHOP, 0, [&] { localShop = data()->getServerNow(); },
         h->m_pMysteryShopTip, true, true},
        {"230, no daily list", CMD_GET_TASK_INFO, 0, [&] { data()->m_mapTaskLists.erase(1); }, h->m_pDayTaskTip,
         false, true},
        {"230, a chest taken", CMD_GET_TASK_INFO, 0, [&] { data()->m_mapTaskLists[1].claimedScoreAwards[10] = 1; },
         h->m_pDayTaskTip, true, false},
        {"230, failed", CMD_GET_TASK_INFO, 9, [&] { data()->m_mapTaskLists[1].claimedScoreAwards[10] = 1; },
         h->m_pDayTaskTip, true, true},
    };
    for (const Dot& d : dots) {
        SCOPED_TRACE(d.name);
        ASSERT_NE(d.dot, nullptr);
        d.dot->setVisible(d.before);
        d.rule();
        if (d.cmd == CMD_GET_ALL_ACHI)
            *refreshStamp(*data(), REFRESH_ACHIEVEMENT) = 0;
        n = reply(d.cmd, d.code);
        EXPECT_FALSE(h->execute(EVENT_NET_REPLY, &n));
        EXPECT_TRUE(n.handled);
        EXPECT_EQ(d.dot->isVisible(), d.after);
        if (d.cmd == CMD_GET_ALL_ACHI) {
            EXPECT_EQ(*refreshStamp(*data(), REFRESH_ACHIEVEMENT), data()->getServerNow());
        }
    }

    // The private-message notice after a 246 reply: made once at (-13, 417), shown while a message is new
    // and the chat room closed; the chat entry then opens the private tab and hides it.
    struct Notice {
        bool fresh, chatOpen, shown;
    } notices[] = {{false, false, false}, {true, true, false}, {true, false, true}};
    for (const Notice& c : notices) {
        data()->m_bPrivateMsgNew = c.fresh;
        if (c.chatOpen)
            h->showChatPopPanel();
        else if (h->m_pChatRoomPanel != nullptr)
            h->m_pChatRoomPanel->hide();
        n = reply(246, 0);
        h->execute(EVENT_NET_REPLY, &n);
        ASSERT_NE(h->m_pPrivateMsgTip, nullptr);
        EXPECT_EQ(h->m_pPrivateMsgTip->isVisible(), c.shown) << c.fresh << c.chatOpen;
    }
    EXPECT_EQ(h->m_pPrivateMsgTip->getX(), -13);
    EXPECT_EQ(h->m_pPrivateMsgTip->getY(), 417);
    EXPECT_FALSE(h->m_pPrivateMsgTip->isFocusable());
    int notes = 0;
    for (int i = 0; i < h->getComponentsCount(); ++i)
        notes += h->getComponent(i) == h->m_pPrivateMsgTip;
    EXPECT_EQ(notes, 1) << "made once";
    tapComponent(h->m_pChatEntry);
    EXPECT_TRUE(h->m_pChatRoomPanel->isOpen());
    EXPECT_EQ(h->m_pChatRoomPanel->m_nChatType, CHAT_TYPE_PRIVATE) << "opened on the world tab, then the private";
    EXPECT_FALSE(h->m_pPrivateMsgTip->isVisible());
    h->m_pChatRoomPanel->hide();

    // The redeem code: an error in an OK dialog; code 0 hands the awards to the award panel once.
    ORVL::TAwardCF gift;
    gift.type = 1;
    gift.id = 1;
    gift.count = 500;
    data()->m_vActiveCodeAwards = {gift, gift, gift};
    n = reply(CMD_USE_ACTIVE_CODE, 0);
    h->execute(EVENT_NET_REPLY, &n);
    EXPECT_TRUE(h->hasPopComponent(h->m_pAwardPanel));
    EXPECT_EQ(h->m_pAwardPanel->m_pList->getList().size(), 2u) << "three awards, two to a row";
    EXPECT_TRUE(data()->m_vActiveCodeAwards.empty());
    h->m_pAwardPanel->hide();
    h->execute(EVENT_NET_REPLY, &n);
    EXPECT_FALSE(h->hasPopComponent(h->m_pAwardPanel)) << "no awards, no panel";
    EXPECT_EQ(h->m_pOkDialog, nullptr);
    n = reply(CMD_USE_ACTIVE_CODE, 7);
    h->execute(EVENT_NET_REPLY, &n);
    ASSERT_NE(h->m_pOkDialog, nullptr);
    EXPECT_EQ(h->m_nOkDialogValue, DLG_NOTICE);
    // The back key presses its OK.
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    EXPECT_EQ(h->m_pOkDialog, nullptr);
    EXPECT_EQ(home(), h);

    // Three failures of the add-item request: the relogin dialog on the third, whose OK logs out.
    h->m_nRetryCount = 0;
    data()->m_stProfile.sendGift.homeGiftSent = false;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(h->m_pOkDialog, nullptr) << "failure " << i + 1;
        n = reply(CMD_ADD_ITEM, 5);
        h->execute(EVENT_NET_REPLY, &n);
    }
    ASSERT_NE(h->m_pOkDialog, nullptr);
    EXPECT_EQ(h->m_nOkDialogValue, DLG_EXIT_APP);
    ASSERT_TRUE(pumpUntilAnswered(CMD_ADD_ITEM, 2)) << "two retries went out";
    const auto add = recordOf<ORVL::TAddItemByClientParamIn>(requestsOf(CMD_ADD_ITEM).at(0));
    EXPECT_EQ(add.itemId, 10000);
    EXPECT_EQ(add.count, 100000);
    EXPECT_TRUE(add.extraText.empty());
    TDialogNotify ok;
    ok.value = DLG_EXIT_APP;
    h->execute(EVENT_DIALOG_BUTTON, &ok);
    screen.tick(2);
    EXPECT_EQ(data()->m_stLoginParam.uid, 0u) << "logged out: a fresh player model";
}

// Failed transfers of the guide-id (78) and add-item (91) requests, through the
// real request queue against a stand-in that answers HTTP 500: the queue's own
// retries are spent first, then the home sends again twice (one counter for
// both loops) and asks for a relogin on the third failure.
TEST_F(HomeRequestsTest, FailedGuideIdAndAddItemTransfersAreSentAgainTwiceThenAskForARelogin) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    const size_t sendsPerTask = static_cast<size_t>(root()->m_pProtocolTransfer->m_nMaxRetry) + 1;
    standin::Reply failing;
    failing.fault = standin::Fault::Http500;
    struct Case {
        int cmd;
        void (CNewHomeScene::*send)();
    } cases[] = {{CMD_SET_GUIDE_ID_WITH_TYPE, &CNewHomeScene::sendSetGuideID},
                 {CMD_ADD_ITEM, &CNewHomeScene::sendAddMoney}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        server().scenario().setReply(c.cmd, failing);
        h->m_nRetryCount = 0;
        h->m_nOkDialogValue = 0;
        (h->*c.send)();
        // Each failure reaches the home as the queue gives up; the first two send again without a dialog.
        for (int failures = 1; failures <= 2; ++failures) {
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return h->m_nRetryCount == failures; })) << failures;
            EXPECT_EQ(h->m_nOkDialogValue, 0) << "no dialog after failure " << failures;
        }
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return h->m_nRetryCount == 3 && idle(); }));
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return count(c.cmd) >= 3 * sendsPerTask; }));
        EXPECT_EQ(count(c.cmd), 3 * sendsPerTask) << "the first send and two more, each with the queue's retries";
        ASSERT_NE(h->m_pOkDialog, nullptr);
        EXPECT_EQ(h->m_nOkDialogValue, DLG_EXIT_APP);
        EXPECT_EQ(h->m_pWaitingDialog, nullptr) << "the last send's waiting dialog went with its failure";
        EXPECT_EQ(home(), h) << "no world map: the add-item request never succeeded";
    }
}

// Failed transfers of the home's requests that show the waiting dialog and are
// not sent again, through the real queue against a stand-in that answers HTTP
// 500: once the queue's retries are spent the waiting dialog is gone, the
// queue's error dialog tells the player, and after a tap on its OK the home's
// buttons take taps again.
TEST_F(HomeRequestsTest, AFailedRequestHidesTheWaitingDialogAndTheHomeTakesTapsAgain) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    h->removeAllPopComponent(); // the first-visit panels
    const size_t sendsPerTask = static_cast<size_t>(root()->m_pProtocolTransfer->m_nMaxRetry) + 1;
    standin::Reply failing;
    failing.fault = standin::Fault::Http500;
    struct Case {
        const char* name;
        int cmd;
        std::function<void()> send;
    } cases[] = {
        {"the league button", CMD_QUERY_MY_LEAGUE, [&] { tapSprite(h, 2); }},
        {"the limit-gift query of a show", CMD_QUERY_LIMIT_GIFT,
         [&] {
             // The limited-gift entry open only for this row.
             data()->m_stProfile.taskLimitGift.finishFlag = 0;
             *refreshStamp(*data(), REFRESH_LIMIT_GIFT) = 0;
             h->refreshLimitGift();
             data()->m_stProfile.taskLimitGift.finishFlag = 1;
         }},
        {"an offline-award choice", CMD_OFFLINE_EXP, [&] { h->sendGetOfflieGift(0); }},
        {"the VIP card money", CMD_GET_VIP_CARD_MONEY, [&] { h->sendGetVipCardMoney(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().scenario().setReply(c.cmd, failing);
        const size_t before = count(c.cmd);
        c.send();
        EXPECT_NE(h->m_pWaitingDialog, nullptr) << "shown while the request is out";
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return count(c.cmd) >= before + sendsPerTask && idle(); }));
        screen.tick();
        EXPECT_EQ(h->m_pWaitingDialog, nullptr);
        ASSERT_NE(h->m_pOkDialog, nullptr) << "the player is told";
        bool said = false;
        for (StringItem* label : screen.findAll<StringItem>(h->m_pOkDialog))
            said = said || (label->getString() != nullptr && std::string(label->getString()) == "网络错误：500");
        EXPECT_TRUE(said);
        tapComponent(h->m_pOkDialog->getBaseInLayout(1, 1), h->m_pOkDialog->getX(), h->m_pOkDialog->getY());
        EXPECT_EQ(h->m_pOkDialog, nullptr);
        tapSprite(h, 0); // the shop button
        screen.tick();
        EXPECT_NE(screen.currentScene(SCENE_SHOP), nullptr) << "the home took the tap";
        showAfresh(SCENE_HOME, nullptr, true);
        h = home();
        ASSERT_NE(h, nullptr);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    }
}

} // namespace
} // namespace hometest
