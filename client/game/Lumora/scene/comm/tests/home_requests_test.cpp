// The home's requests and replies on the real client after the login road:
// the guarded requests of a show, the mystery-shop pace, the tournament-entry
// query, and the handling of the replies that reach the home (taken, with
// their texts, scene switches and the relogin after three failures).
#include "home_screen.h"

#include "ConfBuilder.h"
#include "SocialLeast.h"
#include "SymposiumLeast.h"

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
    EXPECT_GE(first, 1u);
    // Up to 29.5 s after the last query: none more.
    const int64_t last = h->m_nLastMysteryShopQuery;
    ASSERT_GT(last, 0);
    const int64_t nowMs = (data()->m_llServerTimeOffset + static_cast<int64_t>(screen.now() / 1000)) * 1000 +
                          static_cast<int64_t>(screen.now() % 1000);
    screen.advance(static_cast<uint64_t>((last + 29) * 1000 + 400 - nowMs));
    screen.tick(3);
    screen.pumpRequestsUntil([&] { return idle(); });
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
    EXPECT_EQ(count(CMD_QUERY_JOIN_WU_LIN_RACE), 0u) << "begin time 0 lies beyond the show time";
    LeastCheck::set("CSymposiumScene::getWulinId", 7);
    LeastCheck::set("CSymposiumScene::getBeginTime", data()->getServerNow() - 10);
    CNewHomeScene::m_bHasRequestWuLinState = false;
    { CNewHomeScene second(screen.mainProject()); }
    ASSERT_TRUE(pumpUntilAnswered(CMD_QUERY_JOIN_WU_LIN_RACE));
    EXPECT_EQ(recordOf<ORVL::THasJoinWulinRaceParamIn>(requestsOf(CMD_QUERY_JOIN_WU_LIN_RACE).at(0)).symposiumIndex, 7);
    screen.tick(2);
    EXPECT_TRUE(CNewHomeScene::m_bHasRequestWuLinState) << "the reply reached the home";
    { CNewHomeScene third(screen.mainProject()); }
    screen.pumpRequestsUntil([&] { return idle(); });
    EXPECT_EQ(count(CMD_QUERY_JOIN_WU_LIN_RACE), 1u);
}

TEST_F(HomeRequestsTest, RepliesAreTakenWithTheirTextsAndScenes) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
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

} // namespace
} // namespace hometest
