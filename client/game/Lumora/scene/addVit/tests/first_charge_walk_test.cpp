// The walk of the adventure hub's daily tabs and the first-charge gift on
// "play", in one client, as a player goes: the hub's first tab opens on the
// sermon window of 06:00 with the three preachers (71, then 80), a worship (70)
// brings the role speech, whose close toasts the vitality; the second tab keeps
// the date (121), which reaches the target and shows its awards. Then a charge
// is credited through the game stand-in's payment notice, and the home's
// first-charge button opens the gift screen (237) with day 1 open, whose take
// (238) opens the award panel; the back key returns home each time. The sermon
// tab and the gift screen are kept under screenshots/first-charge/.
#include "../../comm/tests/home_screen.h"

#include <string>
#include <vector>

#include "AddVitScene.h"
#include "BaseList.h"
#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "CFirstInChargeScene.h"
#include "ChuangDangScene.h"
#include "DatingQueenScene.h"
#include "GiftMsg.h"
#include "List.h"
#include "RoleSpeakPanel.h"
#include "StandinFirstChargeScenario.h"
#include "StandinSermonsScenario.h"
#include "StandinSignInScenario.h"
#include "raw_client.h"

namespace signintest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class FirstChargeWalkTest : public HomeScreenTest {
protected:
    // Payment notices credit play's charge ledger, as `make run` and the VIP walk have it.
    void SetUp() override {
        // The base set-up comes first because it provides the server; after a fatal failure there
        // the ledger is left alone.
        HomeScreenTest::SetUp();
        if (!HasFatalFailure())
            server().scenario().setChargeLedger(standin::playScenarioRules().chargeLedger);
    }
    // The screen kept as screenshots/first-charge/<name>.png, checked to be painted and readable.
    void shoot(const std::string& name) {
        // Pixels are switched on only around the shot, and the two ticks let the screen be drawn
        // before it is taken.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "first-charge");
        screen.setPixels(false);
        EXPECT_TRUE(shot.ok()) << name << ": " << shot.problem;
    }
    // Waits until the given command has been answered count times, then ticks twice so that the
    // scene has acted on the reply before the caller checks it.
    void answered(uint32_t cmd, size_t count) {
        ASSERT_TRUE(pumpUntilAnswered(cmd, count)) << "command " << cmd;
        screen.tick(2);
    }
    // Also checks that no pop-up is left on the home, so the next step starts from a clear screen.
    void backHome() {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        CNewHomeScene* h = home();
        ASSERT_NE(h, nullptr) << "the back key came back";
        EXPECT_EQ(h->getPopComponentsCount(), 0);
    }
    ChuangDangScene* hub() { return screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG); }
    void tapTab(int tab) {
        ChuangDangScene* c = hub();
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->tabAt(tab), nullptr) << "tab " << tab << " offered";
        // The list's position is passed as an offset for the tab's coordinates.
        tapComponent(c->tabAt(tab), c->m_pTabList->getX(), c->m_pTabList->getY());
        screen.tick();
    }
    // Flattens the panel's lines into one list in display order. Hidden items are skipped, so
    // unused places in a line do not count as awards.
    static std::vector<ORVL::TAwardCF> panelAwards(CCommAwardPanel* panel) {
        std::vector<ORVL::TAwardCF> awards;
        for (Component* line : panel->m_pList->getList())
            for (CAwardItem* item : static_cast<CAwardLineItem*>(line)->m_vItems)
                if (item->isVisible())
                    awards.push_back(item->getAwardData());
        return awards;
    }
    // A paid order of amount yuanBao (a tenth of it in yuan), posted to the game stand-in as the publisher's
    // stand-in posts it.
    void creditCharge(int amount) {
        standin_test::RawClient client(server().port());
        ASSERT_TRUE(client.connected());
        // The extra field is itself a query string, so its separators are escaped: %3D stands for
        // = and %26 for &. Unescaped, uin would be read as a field of the order instead. An amount
        // of 60 gives a price of 6.
        const std::string body = "order=PZ1&extra=zoneid%3D" + std::to_string(data()->m_nZoneId) + "%26uin%3D" +
                                 std::to_string(data()->m_stLoginParam.uid) + "&amount=" + std::to_string(amount) +
                                 "&price=" + std::to_string(amount / 10);
        ASSERT_TRUE(client.post(body, standin::StandinServer::kPaymentNoticePath));
        EXPECT_EQ(client.read().status, 200);
    }
};

// The three blocks depend on their order: the second starts on the hub that the first left open,
// and the third on the home reached by the second's back key.
TEST_F(FirstChargeWalkTest, TheDailyTabsAndTheFirstChargeGiftOfPlay) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);

    {
        SCOPED_TRACE("the sermons: the window of 06:00 with three preachers, a worship and the role speech");
        tapSprite(h, 3);
        screen.tick(2);
        ASSERT_NE(hub(), nullptr);
        auto* v = dynamic_cast<AddVitScene*>(hub()->getCurSubScene());
        ASSERT_NE(v, nullptr);
        // Both lists must be answered before the slots are checked, since the names come from the
        // server.
        answered(CMD_GET_RANK_LIST, 1);
        answered(CMD_QUERY_FRIEND_MAIN_BEAUTY_BAT, 1);
        EXPECT_EQ(data()->m_vRankTab4List.size(), static_cast<size_t>(standin::kPlayPreacherCount));
        for (int slot = 0; slot < AddVitScene::kSlotCount; ++slot) {
            SCOPED_TRACE(slot);
            ASSERT_NE(v->m_pNameTexts[slot], nullptr);
            EXPECT_EQ(std::string(v->m_pNameTexts[slot]->getString()),
                      standin::playPreachers()[static_cast<size_t>(slot)].values.at(2));
        }
        // Confirms that the server clock stands in the expected window; the worship request below
        // is checked against the same hour.
        EXPECT_EQ(AddVitScene::sermonHour(data()->getServerNow()), standin::kPlaySermonNoon);
        ASSERT_NE(v->m_pWorshipButton, nullptr);
        EXPECT_EQ(v->m_pWorshipButton->GetSubIndex(), 0) << "the noon sermon open";
        EXPECT_TRUE(v->m_pWorshipButton->isFocusable());
        shoot("sermons");
        tapSprite(v, AddVitScene::kWorshipSprite, v->getX(), v->getY());
        answered(CMD_GET_DAILY_VIT, 1);
        // The last request is decoded to prove what the tap sent: the current window, and not a
        // make-up.
        const auto sermon = recordOf<ORVL::TGetDailyVitParamIn>(requestsOf(CMD_GET_DAILY_VIT).back());
        EXPECT_EQ(sermon.feastHour, standin::kPlaySermonNoon);
        EXPECT_EQ(sermon.makeUp, 0);
        RoleSpeakPanel* speech = v->m_pSpeakPanel;
        ASSERT_NE(speech, nullptr);
        ASSERT_TRUE(hub()->hasPopComponent(speech)) << "the role speech over the hub";
        // Tapping the speech closes it, and the toast checked next appears only with that close.
        tapComponent(speech);
        screen.tick(2);
        EXPECT_FALSE(hub()->hasPopComponent(speech));
        // The toast splits the gain: the sermon's own value first, then the rest of the total as
        // the extra part.
        EXPECT_EQ(toastText(), "体力+" + std::to_string(standin::kPlaySermonValue) + "; 额外体力+" +
                                   std::to_string(standin::kPlaySermonGained - standin::kPlaySermonValue));
        EXPECT_EQ(v->m_pWorshipButton->GetSubIndex(), 2) << "the noon sermon taken";
        // Removes the toast so that it cannot carry over into the next block.
        Toast::hide();
    }
    {
        SCOPED_TRACE("the sign-in: the date that reaches the target and its awards");
        // A fatal assertion inside a helper ends only that helper, so this wrapper is needed to
        // stop the walk as well.
        ASSERT_NO_FATAL_FAILURE(tapTab(SUB_SCENE_DATING_QUEEN));
        auto* d = dynamic_cast<DatingQueenScene*>(hub()->getCurSubScene());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(std::string(d->m_pStatusText->getString()), "已赴约" + std::to_string(standin::kPlaySignInDays) +
                                                                  "/" + std::to_string(standin::kPlaySignInTarget));
        // The red dot is checked before and after the date: it must be lit while today's date is
        // open and gone once the reply has refreshed the tab marks.
        ASSERT_TRUE(hub()->tabAt(SUB_SCENE_DATING_QUEEN)->m_pRedDot->isVisible()) << "today's date open";
        tapSprite(d, DatingQueenScene::kDateSprite, d->getX(), d->getY());
        answered(CMD_DATING_QUEEN, 1);
        // The shown count moves from the starting days to the target through the reply alone,
        // without reopening the tab.
        EXPECT_EQ(std::string(d->m_pStatusText->getString()), "已赴约" + std::to_string(standin::kPlaySignInTarget) +
                                                                  "/" + std::to_string(standin::kPlaySignInTarget));
        EXPECT_EQ(d->m_pDateButton->GetSubIndex(), DatingQueenScene::kFrameKept);
        EXPECT_FALSE(hub()->tabAt(SUB_SCENE_DATING_QUEEN)->m_pRedDot->isVisible());
        CCommAwardPanel* panel = d->m_pAwardPanel;
        // The panel is looked for on the hub, because the sub-scene builds it on its parent.
        ASSERT_TRUE(hub()->hasPopComponent(panel));
        const std::vector<ORVL::TAwardCF> shown = panelAwards(panel);
        const std::vector<ORVL::TAwardCF> want = standin::playSignInAwards();
        // Sizes are compared fatally first, since the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(shown.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(shown[i].type, want[i].type) << i;
            EXPECT_EQ(shown[i].count, want[i].count) << i;
        }
        tapSprite(panel, 0, panel->getX(), panel->getY());
        screen.tick(2);
        EXPECT_FALSE(hub()->hasPopComponent(panel));
        ASSERT_NO_FATAL_FAILURE(backHome());
    }
    {
        SCOPED_TRACE("the first charge: credited by the payment notice, day 1 open, its take");
        // The charge is credited before the gift screen opens, so that the refresh reply already
        // reports it.
        ASSERT_NO_FATAL_FAILURE(creditCharge(60));
        // Fetched again because the walk has left the home and come back since the pointer was
        // first taken.
        h = home();
        tapSprite(h, 14);
        screen.tick(2);
        auto* s = screen.currentScene<CFirstInChargeScene>(SCENE_FIRST_IN_CHARGE);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(history().back(), SCENE_FIRST_IN_CHARGE) << "pushed";
        // The button states below depend on this refresh, so its answer is awaited first.
        answered(CMD_REFRESH_CHARGE_INFO, 1);
        EXPECT_NE(data()->m_stLoginData.firstChargeTime, 0);
        CSprite* take = s->buttonOfDay(1);
        ASSERT_NE(take, nullptr);
        EXPECT_TRUE(take->isVisible());
        EXPECT_EQ(take->GetSubIndex(), CFirstInChargeScene::kTakeOpenFrame);
        EXPECT_TRUE(take->isFocusable());
        // A charged account shows the mark in place of the button that leads to charging.
        EXPECT_TRUE(s->m_pChargedMark->isVisible());
        EXPECT_FALSE(s->m_pGotoChargeButton->isVisible());
        shoot("first-charge");
        screen.tapComponent(take, s->getX(), s->getY());
        answered(CMD_GET_CHARGE_GIFT, 1);
        EXPECT_EQ(recordOf<ORVL::TGetChargeGiftParamIn>(requestsOf(CMD_GET_CHARGE_GIFT).back()).giftIndex,
                  standin::kPlayFirstChargePackets[0]);
        ASSERT_NE(s->m_pAwardPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pAwardPanel));
        // The expected number comes from the client's own packet configuration, so the check
        // follows the configured gift instead of a fixed count.
        EXPECT_EQ(panelAwards(s->m_pAwardPanel).size(),
                  data()->m_stConfData.packetInfos.at(standin::kPlayFirstChargePackets[0]).items.size());
        // The button must change to its taken frame while the award panel is still open.
        EXPECT_EQ(s->buttonOfDay(1)->GetSubIndex(), CFirstInChargeScene::kTakeTakenFrame);
        tapSprite(s->m_pAwardPanel, 0, s->m_pAwardPanel->getX(), s->m_pAwardPanel->getY());
        screen.tick(2);
        EXPECT_FALSE(s->hasPopComponent(s->m_pAwardPanel));
        ASSERT_NO_FATAL_FAILURE(backHome());
    }
    // Checked last so that it covers the requests of all three blocks.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace signintest
