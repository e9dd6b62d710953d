// The VIP screen on the real client after the login road on "play", with the
// VIP fixtures over play's model and the SDK bridge fake: opening and the tabs
// with their requests, the level texts and balances, the charge road with its
// waiting time-out and the poll after the payment view closes, the SDK's
// outcome codes, the replies and the free gift. One started client per table.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "BagDetail.h"
#include "CABase.h"
#include "CAwardItem.h"
#include "CSprite.h"
#include "CCommAwardPanel.h"
#include "ChargeItem.h"
#include "ChargeWin.h"
#include "CommRefresh.h"
#include "EnergyBar.h"
#include "FakeSdkBridge.h"
#include "List.h"
#include "NoticeMsg.h"
#include "PanelLayout.h"
#include "NotificationCenter.h"
#include "PersonalMsgItem.h"
#include "ProfileExt.h"
#include "ReplySteps.h"
#include "ScrollList.h"
#include "SdkBridge.h"
#include "ShopMsg.h"
#include "StringItem.h"
#include "StandinScenarioWriter.h"
#include "StudioDialog.h"
#include "VIPScene.h"
#include "VipFixtures.h"
#include "CRandomChargePanel.h"
#include "Page.h"
#include "VIPWin.h"

namespace viptest {

using namespace tessel;
using Fx = VipFixtures;
using screentest::ScreenHarness;

// Fixture shared by the tests on the started client. A test calls enterVipPlayer() once, then
// openVip() for a fresh scene. The helpers tap where a player would and pump the queued requests
// until the client is idle, so the checks compare request counts taken before and after a step
// instead of absolute numbers.
class VipScene : public hometest::HomeScreenTest {
protected:
    // Returns false when the home screen does not come up or its requests do not run dry, and the
    // tests assert on that. The waiting comes first so that no reply of the login road arrives
    // after the fixtures have been laid over the model.
    bool enterVipPlayer() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        screen.setPixels(false);
        Fx::addConf(data()->m_stConfData, data()->m_nZoneId);
        Fx::setCharged(data()->m_stLoginData, false);
        standin::Scenario& s = server().scenario();
        // Both commands go out on each showing of the scene, so they get standing answers here. A
        // test that wants another outcome queues a single reply in front of them or sets a new
        // standing one.
        s.setReply(CMD_REFRESH_VIP_STATUS,
                   standin::recordReply(CMD_REFRESH_VIP_STATUS, TBareReply<ORVL::TDataNotify>()).reply);
        s.setReply(CMD_REFRESH_CHARGE_INFO, chargeInfo(0));
        return true;
    }
    // A 237 answer keeping the player's charged amounts.
    standin::Reply chargeInfo(int status) {
        // The counts are copied at the time of the call. A test that changes chargeCounts later
        // has to build and set this answer again, or the next showing brings the old counts back.
        ORVL::TRefreshChargeInfoParamOut out;
        out.chargeCounts = data()->m_stLoginData.chargeCounts;
        return standin::recordReply(CMD_REFRESH_CHARGE_INFO, out, status).reply;
    }
    static standin::Reply refusal(int16_t status) {
        // Only the status is filled in, no record: a non-zero status is what makes the client take
        // its error road.
        standin::Reply r;
        r.status = status;
        return r;
    }
    VIPScene* vip() { return screen.currentScene<VIPScene>(SCENE_VIP); }
    // The scene made anew and shown, pushed, with the parameters.
    VIPScene* openVip(const TScenePara* para) {
        // A scene that is on show is left first, with a tick for the change to take effect, and
        // only then cleared. Pointers to the earlier VIPScene are dead after this call, which is
        // why callers take the returned one.
        if (vip() != nullptr) {
            screen.showScene(kNeutralScene, nullptr, false);
            screen.tick();
        }
        SceneManager::getInstance()->clearScene(SCENE_VIP);
        screen.showScene(SCENE_VIP, para, true);
        screen.tick();
        settle();
        return vip();
    }
    // The first argument chooses the tab, 1 for the charges and 0 for the privileges, and the
    // second is a page level counted from 1, with 0 for none. The record may live on the stack
    // because the showing and its tick are over before this returns.
    VIPScene* openVip(int32_t arg, int32_t arg2 = 0) {
        TScenePara para;
        para.arg = arg;
        para.arg2 = arg2;
        return openVip(&para);
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // the failure recorded. The tick at the end gives the scene a frame to act on the last
    // replies.
    void settle() {
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    size_t sent(uint32_t cmd) { return requestsOf(cmd).size(); }
    // The cell of an offer of that amount (0: the free-amount cell), tapped where the player sees it.
    void tapOffer(int32_t amount) {
        ChargeWin* win = vip()->m_pChargeWin;
        ScrollList* list = win->m_pOfferList;
        for (Component* c : list->getList()) {
            auto* cell = dynamic_cast<ChargeItem*>(c);
            const bool free = cell->getChargeType() == CHARGE_ITEM_FREE_AMOUNT;
            // The free-amount cell is recognised by its type alone and the amounts of the others
            // are compared only when they are not free, so an asked amount of 0 cannot pick a
            // normal offer.
            if ((amount == 0 && free) || (!free && cell->getChargeData().goldAmount == amount)) {
                // A cell past the list's right edge is brought into view first, as a drag would.
                const int over = cell->getX() + cell->getWidth() - list->getWidth();
                // With a cell at x 700, 200 wide, in a list 800 wide, over is 100 and the view
                // moves on by 100. The tick comes before the tap so that the cell has taken its
                // new place. A cell inside the right edge gives 0 or less and nothing moves.
                if (over > 0) {
                    list->setViewPortX(list->m_nViewPortX + over);
                    screen.tick();
                }
                // The cell's position counts from its list, the list's from the window and the
                // window's from the scene, so the three origins are added up to reach screen
                // coordinates.
                tapComponent(cell, vip()->getX() + win->getX() + list->getX(),
                             vip()->getY() + win->getY() + list->getY());
                screen.tick();
                return;
            }
        }
        // This failure does not stop the test; the checks after the tap still run and may fail as
        // a consequence.
        ADD_FAILURE() << "no offer of " << amount;
    }
    // Seconds of fixed-step frames, the requests they queue answered as they go.
    void run(int seconds) {
        // Each round ticks until at least 1000 ms have gone, so a long run can end a little late
        // but not early. The checks around a 3 s timer therefore stand well to either side of it,
        // for instance at 2 s and at 4 s.
        for (int i = 0; i < seconds; ++i) {
            const uint64_t end = screen.now() + 1000;
            while (screen.now() < end)
                screen.tick();
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        }
    }
    // Observers run inside postNotification, so the record on the stack outlives their use of it.
    // The tick afterwards is for what the scene leaves to its next frame.
    void postCharge(int32_t code, int32_t detail) {
        TSdkNotify notify;
        notify.result = code;
        notify.errorCode = detail;
        NotificationCenter::sharedNotificationCenter()->postNotification(kSdkChargeNotify, &notify);
        screen.tick();
    }
    void tapTab(int tag) {
        tapSprite(vip(), tag);
        screen.tick();
    }
    static std::string text(StringItem* label) { return ScreenHarness::labelText(label); }

    FakeSdkBridge bridge{0};
};

// The blocks run on one client and build on each other: each expects a VIP scene on show when it
// starts, so one that leaves the scene opens it again at its end.
TEST_F(VipScene, OpeningTabsRequestsAndTexts) {
    ASSERT_TRUE(enterVipPlayer());
    {
        SCOPED_TRACE("arg 1: the charge tab with its offers, the bridge's charge window hook once");
        // Taken before the opening, since the hook is compared by difference and earlier calls
        // must not count.
        const int hooks = bridge.count("showChargeWin");
        VIPScene* s = openVip(1);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(bridge.count("showChargeWin"), hooks + 1);
        EXPECT_TRUE(s->m_pChargeWin->isVisible());
        EXPECT_FALSE(s->m_pVipWin->isVisible());
        EXPECT_EQ(s->m_pTabSprite->GetSubIndex(), VIPScene::kChargeTabFrame);
        // One cell per configured charge and one more for the free amount.
        EXPECT_EQ(s->m_pChargeWin->m_pOfferList->getList().size(), Fx::charges().size() + 1);
    }
    {
        SCOPED_TRACE("the back button goes back along the history");
        // The history is copied before the tap, because going back takes one entry off it: the
        // length afterwards plus one must equal this length.
        const std::vector<ESceneIndex> road = history();
        ASSERT_NE(vip()->m_pBackButton, nullptr);
        tapComponent(vip()->m_pBackButton, vip()->getX(), vip()->getY());
        screen.tick(2);
        EXPECT_EQ(vip(), nullptr);
        EXPECT_EQ(history().size() + 1, road.size());
        openVip(1);
    }
    {
        SCOPED_TRACE("clicks on tags 4 and 2 choose the tabs with the same header frames as the parameters");
        // Each tab's button that leads to the other lies right of the balances' labels.
        const auto balancesClearOf = [&](CABase* button) {
            // ASSERT in a lambda leaves only the lambda, so a hidden button is reported here and
            // the tab checks go on.
            ASSERT_TRUE(button->isVisible());
            for (StringItem* balance : {vip()->m_pYuanBaoText, vip()->m_pYuanBaoExtraText})
                EXPECT_LE(balance->getX() + balance->getWidth(), button->getX()) << balance->getString();
        };
        // The charge tab is open from the block before, so the first tap has to change the window
        // and the second has to change it back; the other order would begin with a tap that alters
        // nothing.
        tapTab(VIPScene::kVipTabTag);
        EXPECT_TRUE(vip()->m_pVipWin->isVisible());
        EXPECT_FALSE(vip()->m_pChargeWin->isVisible());
        EXPECT_EQ(vip()->m_pTabSprite->GetSubIndex(), VIPScene::kVipTabFrame);
        balancesClearOf(vip()->m_pVipTabLayer);
        tapTab(VIPScene::kChargeTabTag);
        EXPECT_TRUE(vip()->m_pChargeWin->isVisible());
        EXPECT_EQ(vip()->m_pTabSprite->GetSubIndex(), VIPScene::kChargeTabFrame);
        balancesClearOf(vip()->m_pChargeTabLayer);
    }
    {
        SCOPED_TRACE("arg 0 with page level 5: the privileges tab on level 5's page");
        // Levels count from 1 and pages from 0, so level 5 is page index 4, both in the scene's
        // own index and in the page control.
        VIPScene* s = openVip(0, 5);
        EXPECT_TRUE(s->m_pVipWin->isVisible());
        EXPECT_EQ(s->m_pTabSprite->GetSubIndex(), VIPScene::kVipTabFrame);
        EXPECT_EQ(s->m_nPageIndex, 4);
        EXPECT_EQ(s->m_pVipWin->m_pPage->getCurPageIndex(), 4);
    }
    {
        SCOPED_TRACE("a VIP 0 player without a page level: index -1, the level-0 row");
        // With no parameters the page follows the player's level, and level 0 gives 0 - 1 = -1, an
        // index before the first page. The scene must open on the privileges tab all the same.
        Fx::setVip(*data(), 0, 0);
        VIPScene* s = openVip(nullptr);
        EXPECT_EQ(s->m_nPageIndex, -1);
        EXPECT_TRUE(s->m_pVipWin->isVisible());
    }
    {
        SCOPED_TRACE("each show sends 117 and 237; 82 only while the counts are stale, once answered not again");
        settle();
        // A stamp of 0 makes the buy counts stale, so the next showing has to ask for them. The
        // reply sets the stamp, and the second showing then sends 117 again but not 82: vip0 + 2
        // against buy0 + 1.
        data()->m_nStampBuyStatus = 0;
        const size_t vip0 = sent(CMD_REFRESH_VIP_STATUS), charge0 = sent(CMD_REFRESH_CHARGE_INFO),
                     buy0 = sent(CMD_BUY_STATUS);
        openVip(1);
        settle();
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 1);
        EXPECT_EQ(sent(CMD_REFRESH_CHARGE_INFO), charge0 + 1);
        EXPECT_EQ(sent(CMD_BUY_STATUS), buy0 + 1);
        EXPECT_FALSE(checkNeedRefresh(*data(), REFRESH_BUY_STATUS, 0)) << "the reply stamps kind 4";
        openVip(1);
        settle();
        EXPECT_EQ(sent(CMD_BUY_STATUS), buy0 + 1);
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 2);
    }
    // The amount still to buy is the next level's need minus what was charged: 500 - 350 = 150.
    // For INT32_MIN it is 500 + 2147483648 = 2147484148, which does not fit in 32 bits, so the
    // subtraction has to be done in 64. For INT32_MAX it is -2147483147 and is printed as it is,
    // not held at 0.
    const struct {
        const char* name;
        int32_t level, charged, need4;
        std::string text;
        int64_t max;
        int32_t yuanBao, extra;
    } rows[] = {
        {"level 3, 350 of 500", 3, 350, 500, "升级到4级还需要购买150元宝", 500, 321, 45},
        {"the top level", Fx::kTopLevel, 9000, 500, "VIP等级已满", Fx::need(Fx::kTopLevel), 0, 0},
        {"charged and balances INT32_MIN", 3, INT32_MIN, 500, "升级到4级还需要购买2147484148元宝", 500, INT32_MIN,
         INT32_MIN},
        {"charged and balances INT32_MAX", 3, INT32_MAX, 500, "升级到4级还需要购买-2147483147元宝", 500, INT32_MAX,
         INT32_MAX},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Index 4 is the level after the rows' level 3. The top-level row has no next level, so
        // its bar runs to the need of the top level itself.
        data()->m_stConfData.vipPrivileges[4].chargeNeeded = row.need4;
        Fx::setVip(*data(), row.level, row.charged);
        data()->m_stLoginData.yuanBao = row.yuanBao;
        data()->m_stLoginData.yuanBaoExtra = row.extra;
        VIPScene* s = openVip(0);
        settle();
        EXPECT_EQ(text(s->m_pNextLevelText), row.text);
        EXPECT_EQ(s->m_pVipBar->m_llMaxVal, row.max);
        // The bar keeps the charged amount unclamped, even when it is negative or above the
        // maximum.
        EXPECT_EQ(s->m_pVipBar->m_llCurVal, row.charged);
        EXPECT_EQ(s->m_pVipLevelIcon->GetSubIndex(), row.level);
        EXPECT_EQ(text(s->m_pYuanBaoText), std::to_string(row.yuanBao));
        EXPECT_EQ(text(s->m_pYuanBaoExtraText), std::to_string(row.extra));
    }
}

TEST_F(VipScene, ChargeRoadWaitingAndPoll) {
    ASSERT_TRUE(enterVipPlayer());
    // Marks the buy counts as fresh, so opening the scene sends no 82 among the requests.
    updateRefreshTime(*data(), REFRESH_BUY_STATUS);
    // Zone and user are fixed for the expected order text. The zone may change only now, because
    // enterVipPlayer() has filed the VIP configuration under the zone of the login.
    data()->m_nZoneId = 3;
    data()->m_stLoginParam.uid = 2048;
    VIPScene* s = openVip(1);
    settle();
    {
        SCOPED_TRACE("the offer of 3280 orders through the bridge; the waiting dialog goes after 3 s; no poll");
        const size_t vip0 = sent(CMD_REFRESH_VIP_STATUS);
        tapOffer(3280);
        ASSERT_FALSE(bridge.calls().empty());
        // The fields are order id, order extra, zone and user, amount and a second extra, each
        // closed by a bar. The first two and the last are empty here because no server order is
        // stored and no session pairs apply.
        EXPECT_EQ(bridge.calls().back(), "doCharge ||zoneid=3&uin=2048|3280|");
        EXPECT_NE(s->m_pWaitingDialog, nullptr);
        // Two runs of 2 s put one check before the 3 s limit and one after it. The further 6 s
        // make ten in all, long enough for a poll to have shown itself if one had been started.
        run(2);
        EXPECT_NE(s->m_pWaitingDialog, nullptr);
        run(2);
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
        run(6);
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0) << "no notification, no poll";
    }
    {
        SCOPED_TRACE("2001: a pair at once, then 11 pairs 3 s apart, the last at 33 s, none after");
        bridge.answerCharge(VIPScene::kChargeClosed, 1);
        tapOffer(300);
        // Read after the tap but before the tick, while the outcome's requests are still unsent,
        // so the pair sent at once counts as the first.
        const size_t vip0 = sent(CMD_REFRESH_VIP_STATUS), charge0 = sent(CMD_REFRESH_CHARGE_INFO);
        screen.tick();
        settle();
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 1);
        EXPECT_EQ(sent(CMD_REFRESH_CHARGE_INFO), charge0 + 1);
        run(2);
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 1);
        run(2);
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 2) << "the first, 3 s after";
        // The second pair's 117 is refused: the server's text, and the poll goes on.
        server().scenario().queueReply(CMD_REFRESH_VIP_STATUS, refusal(5));
        run(3);
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 3);
        ASSERT_NE(s->m_pOkDialog, nullptr) << "the refusal is shown";
        tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
        screen.tick();
        EXPECT_EQ(s->m_pOkDialog, nullptr);
        postCharge(VIPScene::kChargeClosed, 1);
        // The runs so far add up to 2 + 2 + 3 = 7 s, and these 26 bring the clock to the last poll
        // at 33 s. One pair at once and 33 / 3 = 11 polled ones make 12. The 6 s after it pass the
        // 36 s mark, where a twelfth poll would fall.
        run(26);
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 12) << "a second 2001 is not observed";
        EXPECT_EQ(sent(CMD_REFRESH_CHARGE_INFO), charge0 + 12);
        run(6);
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 12);
    }
    {
        SCOPED_TRACE("hidden at 10 s, the scene sends no pair after it");
        tapOffer(300);
        screen.tick();
        settle();
        run(10);
        // Counted just before hiding. The 30 s that follow reach 40 s, past the 33 s at which the
        // poll would have ended by itself, so an unchanged count means that hiding stopped it.
        const size_t vip0 = sent(CMD_REFRESH_VIP_STATUS);
        screen.showScene(kNeutralScene, nullptr, false);
        screen.tick();
        run(30);
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0);
        // Opening builds a new scene, so s must be taken again before the next block uses it.
        s = openVip(1);
        settle();
    }
    {
        SCOPED_TRACE("2004 asks to log in again: cancel changes nothing");
        bridge.answerCharge(VIPScene::kChargeRelogin, 0);
        tapOffer(60);
        screen.tick(2);
        ASSERT_NE(s->m_pOkCancelDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(s->m_pOkCancelDialog).find("充值失败，是否重新登录？"), std::string::npos);
        tapSprite(s->m_pOkCancelDialog, 2, s->m_pOkCancelDialog->getX(), s->m_pOkCancelDialog->getY());
        screen.tick();
        EXPECT_EQ(s->m_pOkCancelDialog, nullptr);
        // The same object, not merely a VIP scene: cancelling neither leaves nor rebuilds it.
        EXPECT_EQ(vip(), s);
    }
    {
        SCOPED_TRACE("2005 shows nothing and still polls; 2002 toasts the detail");
        bridge.answerCharge(VIPScene::kChargeSilent, 0);
        tapOffer(60);
        screen.tick(2);
        settle();
        // Taken after the settle, so whatever was sent at once is left out and the one further
        // request comes from the poll 3 s on.
        const size_t vip0 = sent(CMD_REFRESH_VIP_STATUS);
        EXPECT_EQ(s->m_pOkCancelDialog, nullptr);
        EXPECT_EQ(s->m_pOkDialog, nullptr);
        run(4);
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 1);
        bridge.answerCharge(2002, 1);
        tapOffer(60);
        screen.tick(2);
        // The toast carries the detail given as the second argument, 1, and not the outcome code
        // 2002.
        EXPECT_EQ(toastText(), "少侠，充值失败，错误码:1");
    }
    {
        // The poll begun above still has most of its 33 s to go. There is no value to compare: the
        // block holds if the frames and both notifications pass without anything reaching into the
        // destroyed scene.
        SCOPED_TRACE("destroyed during a poll: no timer or observer is left");
        settle();
        screen.showScene(kNeutralScene, nullptr, false);
        screen.tick();
        SceneManager::getInstance()->clearScene(SCENE_VIP);
        screen.tick(100);
        postCharge(VIPScene::kChargeClosed, 1);
        TSdkNotify start;
        NotificationCenter::sharedNotificationCenter()->postNotification(kSdkChargeCallback, &start);
        screen.tick();
    }
}

// Item types without a pairing of their own, such as 7, 0, 101 and the two ends of the range, come
// out as 17. The function is static and needs no started client, hence a plain TEST.
TEST(VipSceneAwardTypes, ByItemType) {
    const int32_t table[][2] = {{1, 1},   {2, 8},    {3, 9},          {4, 24},        {5, 21},
                                {102, 2}, {104, 18}, {10002, 26},     {10003, 27},    {7, 17},
                                {0, 17},  {101, 17}, {INT32_MIN, 17}, {INT32_MAX, 17}};
    for (const auto& row : table) {
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(PersonalMsgItem::getAwardTypeByItemType(row[0]), row[1]);
    }
}

} // namespace viptest

namespace viptest {

TEST_F(VipScene, RepliesAndTheServerOrdersSecondExtra) {
    ASSERT_TRUE(enterVipPlayer());
    updateRefreshTime(*data(), REFRESH_BUY_STATUS);
    data()->m_stLoginParam.uid = 2048;
    data()->m_stLoginData.yuanBao = 77;
    {
        SCOPED_TRACE("a refused 117 or 237 shows the server's text in the OK dialog");
        for (uint32_t cmd : {CMD_REFRESH_VIP_STATUS, CMD_REFRESH_CHARGE_INFO}) {
            SCOPED_TRACE(cmd);
            // Queued before the opening, because the showing itself sends both commands. The
            // refusal serves one request, and the standing answer is back for the next.
            server().scenario().queueReply(cmd, refusal(5));
            VIPScene* s = openVip(1);
            ASSERT_NE(s->m_pOkDialog, nullptr);
            EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
            tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
            screen.tick();
        }
    }
    // The platform decides the second extra, not the session: platform 103 has a token and still
    // sends an empty one. The last row has neither, and its u and l are the uid and the balance
    // set above, 2048 and 77.
    const struct {
        const char* name;
        int32_t sdkPlatform;
        std::map<std::string, std::string> session;
        std::string extra2;
    } rows[] = {
        {"platform 1002: the session pairs present",
         3,
         {{"sdk_token", "T"}, {"sdk_name", "N"}},
         "sdk_token=T|sdk_name=N|"},
        {"another SDK platform: empty", 103, {{"sdk_token", "T"}}, ""},
        {"no SDK: the user, balance and the root's pair", 0, {}, "u=2048|l=77|c=0|n=|"},
    };
    VIPScene* s = openVip(1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        root()->m_nSdkPlatformId = row.sdkPlatform;
        data()->m_stLoginParam.sessionInfo = row.session;
        // Order id and extra are written straight into the model, as if the server had already
        // handed them out.
        data()->m_sChargeOrderId = "order-1";
        data()->m_sChargeOrderExtra = "info-1";
        tapOffer(600);
        TTransNotify notify;
        // The notify carries the command only. The 600 in the expected call comes from the tap
        // before it and the order from the model, so the scene has to remember the chosen amount
        // until the order reply arrives.
        notify.cmd = CMD_SDK_ORDER;
        s->execute(EVENT_NET_REPLY, &notify);
        ASSERT_FALSE(bridge.calls().empty());
        EXPECT_EQ(bridge.calls().back(), "doCharge order-1|info-1|zoneid=" + std::to_string(data()->m_nZoneId) +
                                             "&uin=2048|600|" + row.extra2);
        // Lets the waiting dialog pass its 3 s, so the next row starts without one.
        run(4);
    }
    // The last row leaves 0 already; this keeps the root the same if the rows are put in another
    // order.
    root()->m_nSdkPlatformId = 0;
}

} // namespace viptest

namespace viptest {

namespace {

// Stands in for a privileges page's free-package button or package icon: a
// sprite with the page's level (value 1) and the free flag (value 0) whose click
// calls the scene back, as the pages register them.
CSprite* pageButton(VIPScene* s, int32_t level, bool free, SEL_ItemActionCallback callback, int x) {
    // Any sprite of the scene's project would do. The caller owns the copy: it has to take it out
    // of the scene before deleting it, and before the scene is cleared.
    CSprite* b = copyProjectSprite(s->getProject(), VIPScene::kBackObject);
    b->setIntValue(0, free ? 1 : 0);
    b->setIntValue(1, level);
    b->setPosition(x, 400);
    // Set under both names, because the unqualified access reaches the sprite's own field where
    // that hides the one in Component.
    b->m_bClickable = true;
    b->Component::m_bClickable = true;
    b->setFocusable(true);
    // The priority takes effect with the sorting after the append, which brings the button in
    // front of the page's own parts so that the tap reaches it.
    b->setShowPriority(20);
    b->registerItemActionCallback(s, callback);
    s->append(b);
    s->sortSubComponent();
    return b;
}

} // namespace

TEST_F(VipScene, FreeGiftPackagesAndTheFreeAmountQuestion) {
    ASSERT_TRUE(enterVipPlayer());
    updateRefreshTime(*data(), REFRESH_BUY_STATUS);
    VIPScene* s = openVip(0);
    const int32_t level = 3;
    CSprite* gift = pageButton(s, level, true, itemaction_selector(VIPScene::requestGetFreeAward), 100);
    CSprite* contents = pageButton(s, level, true, itemaction_selector(VIPScene::showAwardPanel), 300);
    {
        SCOPED_TRACE("50 stored pieces of equipment: the equipment-full dialog and nothing sent");
        // 50 is the first count that is refused; the next block goes on with 49, the last that
        // passes.
        data()->m_vEquipStore.resize(50);
        const size_t buys = sent(CMD_BUY_ITEM);
        tapComponent(gift, s->getX(), s->getY());
        screen.tick();
        settle();
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(s->m_pOkDialog).find("装备库满，请清理装备！"), std::string::npos);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_EQUIP_FULL);
        EXPECT_EQ(s->m_pOkDialog->getIntValue(1), 20049);
        EXPECT_EQ(sent(CMD_BUY_ITEM), buys);
        tapSprite(s->m_pOkDialog, 2, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
        screen.tick();
        // The dialog's second button can lead to another scene. Going back must return to this
        // same object, since the two test buttons hang on it.
        if (vip() != s) {
            SceneManager::getInstance()->backScene(nullptr);
            screen.tick();
        }
        ASSERT_EQ(vip(), s);
    }
    {
        SCOPED_TRACE("49: 81 for the level's free package; its reply shows what came, by award type, then redraws");
        data()->m_vEquipStore.resize(49);
        const int32_t types[] = {1, 2, 3, 4, 5, 102, 104, 10002, 10003, 7};
        ORVL::TBuySaleItemParamOut out;
        // Ids and counts differ for every entry, so a swapped or merged one shows up: the fourth
        // has id 603, count 4 and item type 4, and must appear as award type 24.
        for (size_t i = 0; i < std::size(types); ++i) {
            ORVL::TItemChangeLog change;
            change.itemId = 600 + static_cast<int32_t>(i);
            change.changeCount = static_cast<int32_t>(i) + 1;
            change.itemType = types[i];
            out.buyResult.itemChanges.push_back(change);
        }
        server().scenario().queueReply(CMD_BUY_ITEM, standin::recordReply(CMD_BUY_ITEM, out).reply);
        const size_t buys = sent(CMD_BUY_ITEM);
        tapComponent(gift, s->getX(), s->getY());
        screen.tick();
        settle();
        ASSERT_EQ(sent(CMD_BUY_ITEM), buys + 1);
        const auto in = recordOf<ORVL::TBuySaleItemParamIn>(requestsOf(CMD_BUY_ITEM).back());
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.saleId, Fx::freeSaleId(level));
        EXPECT_EQ(in.count, 1);
        ASSERT_NE(s->m_pGiftAwardPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pGiftAwardPanel));
        EXPECT_EQ(text(s->m_pGiftAwardPanel->m_pTitleLabel), "获得礼包物品如下");
        const int32_t awardTypes[] = {1, 8, 9, 24, 21, 2, 18, 26, 27, 17};
        std::vector<CAwardItem*> shown;
        // The panel groups its items in lines; flattening them gives the display order, which has
        // to match the order of the changes in the reply.
        for (Component* line : s->m_pGiftAwardPanel->m_pList->getList())
            for (CAwardItem* item : static_cast<CAwardLineItem*>(line)->m_vItems)
                shown.push_back(item);
        ASSERT_EQ(shown.size(), std::size(types));
        for (size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            const ORVL::TAwardCF& a = shown[i]->getAwardData();
            EXPECT_EQ(a.type, awardTypes[i]);
            EXPECT_EQ(a.id, 600 + static_cast<int32_t>(i));
            EXPECT_EQ(a.count, static_cast<int32_t>(i) + 1);
            EXPECT_EQ(a.param4, 10000);
        }
        s->m_pGiftAwardPanel->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("a level without a free package buys nothing");
        CSprite* none = pageButton(s, Fx::kNoFreeLevel, true, itemaction_selector(VIPScene::requestGetFreeAward), 500);
        const size_t buys = sent(CMD_BUY_ITEM);
        tapComponent(none, s->getX(), s->getY());
        screen.tick();
        settle();
        EXPECT_EQ(sent(CMD_BUY_ITEM), buys);
        s->remove(none);
        delete none;
    }
    {
        SCOPED_TRACE("a refused 81 shows the server's text and no award panel");
        server().scenario().queueReply(CMD_BUY_ITEM, refusal(7));
        tapComponent(gift, s->getX(), s->getY());
        screen.tick();
        settle();
        ASSERT_NE(s->m_pOkDialog, nullptr);
        // The panel object remains from the purchase before, so its pointer says nothing; whether
        // it is shown is asked of the scene.
        EXPECT_FALSE(s->hasPopComponent(s->m_pGiftAwardPanel));
        tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
        screen.tick();
    }
    {
        SCOPED_TRACE(
            "the package icon shows its contents in mode 1; a package the configuration lacks, an empty panel");
        tapComponent(contents, s->getX(), s->getY());
        screen.tick();
        ASSERT_NE(s->m_pBagDetail, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pBagDetail));
        EXPECT_EQ(s->m_pBagDetail->m_stPacket.items.size(), 3u);
        EXPECT_EQ(s->m_pBagDetail->m_nPacketCount, 1);
        s->m_pBagDetail->hide();
        screen.tick();
        // A lookup through operator[] would put an empty entry back and bring the size to packets
        // again, so the size is checked as packets - 1 after the tap.
        const size_t packets = data()->m_stConfData.packetInfos.size();
        data()->m_stConfData.packetInfos.erase(Fx::freePacket(level));
        tapComponent(contents, s->getX(), s->getY());
        screen.tick();
        EXPECT_TRUE(s->hasPopComponent(s->m_pBagDetail));
        EXPECT_TRUE(s->m_pBagDetail->m_stPacket.items.empty());
        EXPECT_EQ(data()->m_stConfData.packetInfos.size(), packets - 1) << "nothing is put into the configuration";
        s->m_pBagDetail->hide();
        screen.tick();
    }
    // Both buttons go before the scene is opened anew, because that destroys the scene they hang
    // on and s then points to another one.
    s->remove(gift);
    s->remove(contents);
    delete gift;
    delete contents;
    s = openVip(1);
    {
        SCOPED_TRACE(
            "the free-amount cell with a doubled offer never charged asks; OK opens the panel, cancel nothing");
        tapOffer(0);
        ASSERT_NE(s->m_pOkCancelDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(s->m_pOkCancelDialog).find("标记超值的金额首冲翻倍，确认选择其他金额？"),
                  std::string::npos);
        tapSprite(s->m_pOkCancelDialog, 2, s->m_pOkCancelDialog->getX(), s->m_pOkCancelDialog->getY());
        screen.tick();
        // The scene is new and its panel has not been opened yet, so a null pointer shows that
        // cancelling did not create it.
        EXPECT_EQ(s->m_pRandomChargePanel, nullptr);
        tapOffer(0);
        ASSERT_NE(s->m_pOkCancelDialog, nullptr);
        tapSprite(s->m_pOkCancelDialog, 1, s->m_pOkCancelDialog->getX(), s->m_pOkCancelDialog->getY());
        screen.tick();
        ASSERT_NE(s->m_pRandomChargePanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pRandomChargePanel));
        s->m_pRandomChargePanel->hide();
        screen.tick();
    }
    const struct {
        const char* name;
        bool charged;
        int32_t mark;
    } rows[] = {{"every doubled offer charged: the panel at once", true, 1}, {"none doubled", false, 0}};
    // The second row takes the doubled marks out of the configuration and does not put them back,
    // so it has to stay last. In the first row mark is not used.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        data()->m_stLoginData.chargeCounts.clear();
        for (ORVL::TChargeCF& c : data()->m_stConfData.charges) {
            // Counts are kept by gold amount, and one charge is enough for a doubled offer to lose
            // its claim to the question.
            if (row.charged && c.doubleMark > 0)
                data()->m_stLoginData.chargeCounts[c.goldAmount] = 1;
            if (!row.charged)
                c.doubleMark = row.mark;
        }
        // Opening the scene asks for the counts, and the standing answer still holds the earlier
        // ones. Without this it would overwrite the counts just set, and the question would come
        // up again.
        server().scenario().setReply(CMD_REFRESH_CHARGE_INFO, chargeInfo(0));
        s = openVip(1);
        tapOffer(0);
        EXPECT_EQ(s->m_pOkCancelDialog, nullptr);
        ASSERT_NE(s->m_pRandomChargePanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pRandomChargePanel));
        s->m_pRandomChargePanel->hide();
        screen.tick();
    }
}

TEST_F(VipScene, NoticesOfOtherRoadsAndTheRelogin) {
    ASSERT_TRUE(enterVipPlayer());
    updateRefreshTime(*data(), REFRESH_BUY_STATUS);
    VIPScene* s = openVip(1);
    {
        SCOPED_TRACE("SDK_CHARGE_START shows the waiting dialog, which goes 3 s later");
        NotificationCenter::sharedNotificationCenter()->postNotification(kSdkChargeStart, nullptr);
        // Checked without a tick, as the observer runs while the notification is being posted.
        EXPECT_NE(s->m_pWaitingDialog, nullptr);
        run(4);
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
    }
    {
        SCOPED_TRACE("SDK_CHARGE_CALLBACK: the waiting goes at once, a pair now and the poll 3 s on");
        // No outcome has been set on the bridge in this test yet, so the waiting dialog stays up
        // until the notification is posted by hand.
        tapOffer(60);
        ASSERT_NE(s->m_pWaitingDialog, nullptr);
        const size_t vip0 = sent(CMD_REFRESH_VIP_STATUS), charge0 = sent(CMD_REFRESH_CHARGE_INFO);
        TSdkNotify outcome;
        NotificationCenter::sharedNotificationCenter()->postNotification(kSdkChargeCallback, &outcome);
        settle();
        EXPECT_EQ(s->m_pWaitingDialog, nullptr) << "the scene's and the 117's indicator both gone";
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 1);
        EXPECT_EQ(sent(CMD_REFRESH_CHARGE_INFO), charge0 + 1);
        run(4);
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 2);
        // No seconds pass between this post and the check, so the poll cannot add a request and a
        // third 117 could come only from a second observation.
        NotificationCenter::sharedNotificationCenter()->postNotification(kSdkChargeCallback, &outcome);
        settle();
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 2) << "observed once";
    }
    {
        SCOPED_TRACE("2003 sends the pair at once, as 2001 does");
        bridge.answerCharge(VIPScene::kChargeDone, 0);
        const size_t vip0 = sent(CMD_REFRESH_VIP_STATUS);
        tapOffer(60);
        screen.tick();
        settle();
        EXPECT_EQ(sent(CMD_REFRESH_VIP_STATUS), vip0 + 1);
    }
    {
        SCOPED_TRACE("a failed transfer shows the error text of its code");
        standin::Reply broken;
        broken.fault = standin::Fault::Http500;
        // A standing answer, so the polled 117 fails whenever it falls within these 4 s. The poll
        // is the one started by the 2003 above; without that block nothing would be sent here.
        server().scenario().setReply(CMD_REFRESH_VIP_STATUS, broken);
        run(4);
        settle();
        // Put back before the dialog is looked at, so that the polls still to come are answered
        // normally and raise no further error.
        server().scenario().setReply(
            CMD_REFRESH_VIP_STATUS,
            standin::recordReply(CMD_REFRESH_VIP_STATUS, TBareReply<ORVL::TDataNotify>()).reply);
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        if (s->m_pOkDialog != nullptr) {
            tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
            screen.tick();
        }
    }
    {
        SCOPED_TRACE("destroyed with the free-amount panel open: nothing is left pointing at it");
        // Opened directly, past the question about doubled offers. The ticks after the clearing
        // would touch the panel if the screen still held it.
        s->showRandomChargePanel();
        screen.tick();
        screen.showScene(kNeutralScene, nullptr, false);
        screen.tick();
        SceneManager::getInstance()->clearScene(SCENE_VIP);
        screen.tick(3);
        s = openVip(1);
    }
    {
        SCOPED_TRACE("2004's OK: a fresh game data object and the login scene, pushed");
        // Longer than a whole poll of 33 s, so no poll is left running when the game data object
        // is replaced.
        run(40);
        bridge.answerCharge(VIPScene::kChargeRelogin, 0);
        tapOffer(60);
        screen.tick(2);
        ASSERT_NE(s->m_pOkCancelDialog, nullptr);
        // Kept for the comparison only and not to be read through afterwards: logging in again
        // replaces the object, and data() has to be asked anew.
        CommData* before = data();
        tapSprite(s->m_pOkCancelDialog, 1, s->m_pOkCancelDialog->getX(), s->m_pOkCancelDialog->getY());
        screen.tick(2);
        EXPECT_NE(data(), before);
        EXPECT_NE(screen.current(), nullptr);
        EXPECT_EQ(history().back(), SCENE_LOGIN);
    }
}

} // namespace viptest
