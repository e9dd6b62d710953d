// A charge from end to end in one started client: the publisher SDK installed
// before the client starts, the game's stand-in on "play" with its player's
// charge ledger, and the publisher stand-in told where the game stand-in takes
// payment notices. After an SDK login and the login road, the home's VIP
// button opens the charge tab; the doubled offer of 600 gold opens the payment
// centre at its fixed price of 60 yuan, whose Alipay order the publisher pays and reports to the game
// stand-in; the centre's back button tells the game, whose poll reads the
// credited state back into the scene. Then a payment notice posted straight to
// the game stand-in raises the player a level; the privileges tab, rebuilt for
// it, pages through the levels, shows a package's contents and takes VIP 3's
// free gift, whose awards show and which closes, and which stays taken when the
// scene is opened again after the buy status went stale; the free-amount panel orders a
// typed 100 through the payment centre; and the charge pop panel shows over the
// home in its activity layout. A second case charges on the run command's own
// stand-ins (scripts/standins.py) and follows the first-charge gift's days.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "BagDetail.h"
#include "CAction.h"
#include "CCEditBox.h"
#include "CChargePanel.h"
#include "CCommAwardPanel.h"
#include "CFirstInChargeScene.h"
#include "CNewHomeScene.h"
#include "CRandomChargePanel.h"
#include "CSprite.h"
#include "CVipBanner.h"
#include "ChargeCenterViewController.h"
#include "ChargeInfoCell.h"
#include "ChargeProfileItem.h"
#include "ChargeItem.h"
#include "ChargeWin.h"
#include "CommandTable.h"
#include "CommData.h"
#include "LMGameSystem.h"
#include "NetManager.h"
#include "Page.h"
#include "ProtocolTransfer.h"
#include "PublisherStandin.h"
#include "PzGameSdk.h"
#include "PzSDK.h"
#include "PzSDKValues.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "RequestRecords.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "List.h"
#include "LoginSelectScene.h"
#include "LoginMsg.h"
#include "ScrollList.h"
#include "SdkButton.h"
#include "SdkHorizMenu.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "SdkScreenDriver.h"
#include "SdkSettings.h"
#include "SdkUserDefaults.h"
#include "StandinChargeLedger.h"
#include "StandinPlayScenario.h"
#include "StandinServer.h"
#include "StandinVipScenario.h"
#include "StringItem.h"
#include "UserProfileBar.h"
#include "VIPWin.h"
#include "VIPScene.h"
#include "app_os.h"
#include "app_render.h"
#include "tests/raw_client.h"

using namespace tessel;

namespace vip_walk_test {

// The publisher's user and the game's login road both use this name: start() registers it and
// logIn() passes it to enterGame(), so the two logins have to stay on one account.
const char* const kName = "hero01";
const char* const kPassword = "secret1";
// Play's doubled offer, which leaves its VIP 4 player short of VIP 5; the
// further credit reaches that level. The free gift taken is VIP 3's, the page
// shot VIP 2's (three privilege lines and a last empty one in "play"); 100 is
// typed into the free-amount panel.
const int32_t kOffer = standin::kPlayDoubledCharge;
// The walk asserts that the player stands at one level below this before the further notice, so
// the offer and the level table of "play" have to leave the player at 4 after the first charge.
const int32_t kCreditedLevel = 5;
// The gift page has to lie at or below the credited level, because the walk expects its button to
// be open before the tap and taken after it.
const int32_t kGiftLevel = 3;
const int32_t kShotPageLevel = 2;
// At ten gold to the yuan, 100 typed must show as 10.00 yuan in the payment centre, just as 600
// shows as 60.00.
const int32_t kTypedAmount = 100;

// The award panel's reader the screen fixtures share.
struct PanelReader : screentest::ScreenFixture {
    using ScreenFixture::panelAwards;
};

// The harness runs the game client and the driver taps the SDK's views drawn over it. The helpers
// that assert are void functions, since a fatal assertion merely returns from the function it
// stands in; callers wrap them in ASSERT_NO_FATAL_FAILURE to stop the test as well.
class VipWalkTest : public ::testing::Test {
protected:
    // This is one shared object and not a member of the fixture, which is why start() resets it
    // before adding the user.
    pzsdk_testing::PublisherStandin& publisher() { return pzsdk_testing::PublisherStandin::shared(); }
    CommData* data() { return screen.root()->m_pCommData; }
    // The scene is looked up at the moment of use, because the walk goes home and opens it again
    // several times and a pointer kept across such a trip might belong to an earlier visit.
    VIPScene* vip() { return screen.currentScene<VIPScene>(SCENE_VIP); }
    // The cast yields null when no charge centre is open or the controller is of another type, so
    // a caller asserts on it before reading its fields.
    ChargeCenterViewController* centre() {
        return dynamic_cast<ChargeCenterViewController*>(PzSDK::shareInstance().chargeCenter().get());
    }

    // The publisher stand-in answers on its own threads: waits in real time and
    // ticks once for each reply posted to the main thread.
    bool settleUntil(const std::function<bool()>& done, int maxMs = 15000) {
        return SdkScreenDriver(screen).settleUntil(done, maxMs);
    }
    // Both halves count: with nothing in flight there may still be requests waiting in the queue,
    // and with an empty queue the last one may still lack its answer.
    bool idle() {
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        return !queue->isBusy() && queue->queuedCount() == 0;
    }
    // The extra tick after the last answer gives the current scene a frame to act on what came in
    // before the checks read it.
    void settleGame() {
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    // Frames enough for the payment pages' animations (0.3 s) to run out.
    void rest() { screen.tick(30); }
    // Pixels stay off during the walk and come on just for the shot, with two frames to draw in. A
    // bad shot is recorded without ending the walk, since later steps do not depend on the
    // picture.
    void shoot(const std::string& name, const char* folder) {
        screen.setPixels(true);
        screen.tick(2);
        const screentest::ScreenHarness::Shot shot = screen.shoot(name, folder);
        EXPECT_TRUE(shot.ok()) << name << ": " << shot.problem;
        screen.setPixels(false);
    }

    // Both stand-ins, the bridge installed before the client starts (the root
    // reads the platform id once), "play" with its ledger, the game's "Config"
    // list with the publisher's consumer and the SDK's resource bundle.
    void start() {
        // Local time is UTC+8, as "play"'s timed events are laid out for it.
        setenv("TZ", "CST-8", 1);
        // The C library is told to read TZ again here, before the client starts and works out
        // local times.
        tzset();
        ASSERT_TRUE(publisher().running());
        ASSERT_TRUE(publisher().reset());
        pzsdk_testing::StandinUser user;
        user.name = kName;
        user.password = kPassword;
        ASSERT_TRUE(publisher().addUser(user));
        pzsdk_testing::pointSdkSettingsAt(publisher());
        PzGameSdk::install();

        screentest::ScreenHarness::Options options;
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        screen.setPixels(false);
        standin::Scenario& play = screen.server()->scenario();
        // The entries hold the answers of "play"; the three rules set below add the behaviour that
        // depends on state, such as the ledger that a payment notice changes and the buy status
        // that remembers a taken gift.
        standin::addEntries(play, standin::playScenario());
        const standin::ScenarioRules rules = standin::playScenarioRules();
        play.setAnyListedZone(rules.anyListedZone);
        play.setChargeLedger(rules.chargeLedger);
        play.setBuyStatus(rules.buyStatus);
        ASSERT_TRUE(publisher().setSwitch(
            nlohmann::json{{"game_notice", "http://127.0.0.1:" + std::to_string(screen.server()->port()) +
                                               standin::StandinServer::kPaymentNoticePath}}
                .dump()));
        // The key and secret written here must be the publisher's own pair, the same that logIn()
        // puts into PzSDKValues.
        pzsdk_testing::writeConfigList(appGetResRoot(), publisher().appKey(), publisher().appSecret());
        ASSERT_TRUE(pzsdk_testing::copySdkBundleInto(appGetResRoot()));
        // The defaults are reloaded last, when the configuration list and the SDK bundle are both
        // in the resource root.
        SdkUserDefaults::reload();
    }

    // The SDK login through the publisher's API, then the game's login road to
    // the home, its first-visit pop-ups closed with the back key.
    CNewHomeScene* logIn() {
        return logIn(
            kName, kPassword, publisher().appKey(), publisher().appSecret(),
            [&] { return !publisher().requestsTo("/track/active").empty(); }, [&] { return screen.enterGame(kName); });
    }
    // The same with that account and consumer: the SDK login waits for tracked()
    // (its tracking report), enterGame() takes the game's login road.
    CNewHomeScene* logIn(const std::string& name, const std::string& password, const std::string& key,
                         const std::string& secret, const std::function<bool()>& tracked,
                         const std::function<bool()>& enterGame) {
        // A bare component is the current screen while the SDK logs in, so no game scene is up
        // until enterGame() brings one.
        screen.show(new Component);
        // The consumer's values are in place before NetManager is reset and asked to log in, so
        // the login goes out with the pair passed in.
        PzSDKValues::current() = PzSDKValues{key, secret, "appstore"};
        NetManager::resetForTesting();
        bool loggedIn = false;
        // The flag turns true just for an answer without an error. A refused login therefore looks
        // like a missing one and ends in the timeout of settleUntil().
        NetManager::shareManager().loginWithName(
            name, password, "0", [&](const nlohmann::json&, const SdkError* e) { loggedIn = e == nullptr; });
        if (!settleUntil([&] { return loggedIn && tracked(); })) {
            ADD_FAILURE() << "the SDK login did not come";
            return nullptr;
        }
        if (!enterGame()) {
            ADD_FAILURE() << screen.error();
            return nullptr;
        }
        auto* home = screen.currentScene<CNewHomeScene>(SCENE_HOME);
        // The null check comes first, so the pump runs just when the home is really up. The home's
        // own opening requests must be answered before its pop-ups are counted.
        if (home == nullptr || !screen.pumpRequestsUntil([&] { return idle(); })) {
            ADD_FAILURE() << "no home, or its requests stay unanswered";
            return nullptr;
        }
        // Back is pressed while a pop-up is open and at most four times. A pop-up that will not
        // close thus fails the check below instead of hanging the test.
        for (int i = 0; i < 4 && home->getPopComponentsCount() > 0; ++i) {
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick(2);
        }
        EXPECT_EQ(home->getPopComponentsCount(), 0);
        return home;
    }

    // The offer list also holds cells of other kinds, such as the free-amount cell, so the cells
    // are filtered by charge type. The pointers still belong to the list; use them at once and do
    // not keep them.
    std::vector<ChargeItem*> offers() {
        std::vector<ChargeItem*> out;
        for (Component* c : vip()->m_pChargeWin->m_pOfferList->getList()) {
            auto* cell = dynamic_cast<ChargeItem*>(c);
            if (cell != nullptr && cell->getChargeType() == CHARGE_ITEM_OFFER)
                out.push_back(cell);
        }
        return out;
    }
    // The list is read again on each call, so after a credit the caller gets the cell now shown.
    // An amount that is not on offer gives null.
    ChargeItem* offerOf(int32_t amount) {
        for (ChargeItem* cell : offers())
            if (cell->getChargeData().goldAmount == amount)
                return cell;
        return nullptr;
    }
    // Both signs must show, the text and the mark sprite. A false answer therefore says that at
    // least one of them is hidden, not that both are.
    static bool doubled(ChargeItem* cell) {
        return cell->m_pOnceText->isVisible() &&
               screentest::ScreenHarness::spriteOf(cell, ChargeItem::kMarkSprite)->isVisible();
    }
    // The lookup uses find() so that asking for a banner does not add an empty entry. Null means
    // that the strip has no such banner, which differs from a banner that exists but is hidden.
    StudioWindow* banner(const char* name) {
        CVipBanner* strip = vip()->m_pChargeWin->m_pBanner;
        auto found = strip->m_mapBanners.find(name);
        return found == strip->m_mapBanners.end() ? nullptr : found->second;
    }
    static std::string text(StringItem* label) { return screentest::ScreenHarness::labelText(label); }

    // The home's VIP button (the profile bar's VIP sprite): the VIP scene on its charge tab.
    void tapHomeVipButton(CNewHomeScene* home) {
        UserProfileBar* bar = home->m_pUserProfileBar;
        ASSERT_NE(bar, nullptr);
        // A component's position is relative to its parent, so a tap needs the summed origin of
        // the parents: here the home's and then the profile bar's.
        ASSERT_TRUE(screen.tapComponent(bar->m_pVipButton, home->getX() + bar->getX(), home->getY() + bar->getY()));
        // These frames let the tap change the scene and queue its requests. Without them
        // settleGame() could find the queue still idle and return too early.
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(settleGame());
        ASSERT_NE(vip(), nullptr);
    }
    // The offer's cell on the charge tab: the payment centre, its profile answered (mode 1, the fixed price).
    void openCentreOn(int32_t amount) {
        ChargeWin* win = vip()->m_pChargeWin;
        ScrollList* list = win->m_pOfferList;
        ChargeItem* cell = offerOf(amount);
        ASSERT_NE(cell, nullptr);
        // The cell sits three levels deep, so the origin adds up the scene, the charge window and
        // the list.
        ASSERT_TRUE(screen.tapComponent(cell, vip()->getX() + win->getX() + list->getX(),
                                        vip()->getY() + win->getY() + list->getY()));
        screen.tick();
        ASSERT_NE(centre(), nullptr);
        // The flag stays 0 until the profile is answered, so this wait covers every outcome; the
        // next line then accepts the value 1 alone.
        ASSERT_TRUE(settleUntil([&] { return centre()->profileFlag != 0; }));
        ASSERT_EQ(centre()->profileFlag, 1);
        rest();
    }
    // The centre's Alipay tab chosen and its pay button tapped: the order goes to the publisher.
    void payOnAlipay() {
        ChargeCenterViewController* c = centre();
        ASSERT_NE(c, nullptr);
        bool chosen = false;
        // The menu's labels follow the order of showPayMethod, so the index of the method with
        // identifier "6" is also the index of its tab.
        for (size_t i = 0; i < c->showPayMethod.size() && !chosen; ++i) {
            if (c->showPayMethod[i]->identifier == "6") {
                ASSERT_TRUE(driver.tap(c->payMethodMenu->itemLabel(static_cast<int>(i))));
                rest();
                // The choice is read back from the centre's current item instead of being taken
                // for granted after the tap, so a tap that missed fails here and not later with an
                // order under another method.
                chosen = c->item->identifier == "6";
            }
        }
        ASSERT_TRUE(chosen) << "no Alipay tab";
        // The button is looked up after the tab has been chosen and its animation has run out, so
        // the tap lands on the view as it then stands.
        auto* pay = dynamic_cast<SdkButton*>(driver.findByOutlet("button", c->collectionView));
        ASSERT_NE(pay, nullptr);
        ASSERT_TRUE(driver.tap(pay));
    }
    // The payment page, on its success, closes back to the centre.
    void backToCentre() {
        SdkNavigationController* nav = centre()->navigationController();
        ASSERT_NE(nav, nullptr);
        // Waiting for replies alone does not move game time, so the condition itself advances the
        // clock by 50 ms and runs a frame on each try. One controller left on the stack means that
        // the payment page is gone and the centre is on top.
        ASSERT_TRUE(settleUntil([&] {
            screen.advance(50);
            screen.tick();
            return nav->viewControllers().size() == 1;
        }));
    }
    // A payment notice of the order as the publisher posts it (amount yuanBao at
    // price yuan), straight to the game stand-in on port: the answer.
    standin_test::RawClient::Response postPaymentNotice(int port, const std::string& order, int64_t amount,
                                                        const std::string& price) {
        standin_test::RawClient client(port);
        // The inner text is percent-encoded so that its own "=" and "&" do not split the form
        // body. For zone 1 and uid 1001, "zoneid%3D1%26uin%3D1001" decodes to "zoneid=1&uin=1001",
        // the form that the client's order carries in extral_info.
        const std::string extra =
            "zoneid%3D" + std::to_string(data()->m_nZoneId) + "%26uin%3D" + std::to_string(data()->m_stLoginParam.uid);
        // If the connection or the sending fails, the caller gets an empty response and has to
        // notice it by the status.
        if (!client.connected() ||
            !client.post("order=" + order + "&extra=" + extra + "&amount=" + std::to_string(amount) + "&price=" + price,
                         standin::StandinServer::kPaymentNoticePath))
            return standin_test::RawClient::Response();
        return client.read();
    }
    VIPWin* pages() { return vip()->m_pVipWin; }
    VIPPanel* page() { return pages()->getCurPanel(); }
    // The page lies inside the page container, which lies inside the window and the scene, so four
    // offsets add up. The current page must exist; turnTo() has asserted that before the taps that
    // use this.
    int pageX() { return vip()->getX() + pages()->getX() + pages()->m_pPage->getX() + page()->getX(); }
    int pageY() { return vip()->getY() + pages()->getY() + pages()->m_pPage->getY() + page()->getY(); }
    // A turn button of the pages, and the glide to the next page run out.
    void turnPage(bool next) {
        // Index 0 turns back and index 1 turns forward. The buttons belong to the window and not
        // to the page, so their origin leaves out the page container.
        CSprite* button = pages()->m_pTurnButtons[next ? 1 : 0];
        ASSERT_TRUE(screen.tapComponent(button, vip()->getX() + pages()->getX(), vip()->getY() + pages()->getY()));
        screen.tick(60);
        ASSERT_NO_FATAL_FAILURE(settleGame());
    }
    void turnTo(int32_t level) {
        // The direction is chosen anew after each turn: from level 6 to level 2 the walk turns
        // back until the levels match. The limit of 20 turns ends the loop if the pages do not
        // move, and the assertions below then report it.
        for (int i = 0; i < 20 && page() != nullptr && page()->getPageLevel() != level; ++i)
            ASSERT_NO_FATAL_FAILURE(turnPage(page()->getPageLevel() < level));
        ASSERT_NE(page(), nullptr);
        ASSERT_EQ(page()->getPageLevel(), level);
    }
    // A tap on the page shown, which the page container hands on over the next frames.
    void tapOnPage(Component* c) {
        ASSERT_TRUE(screen.tapComponent(c, pageX(), pageY()));
        screen.tick(3);
    }
    // The number is that of a sprite in the page's own scene, while tapOnPage() takes a component
    // that the page keeps a pointer to.
    void tapPageSprite(int number) {
        ASSERT_TRUE(screen.tapSprite(page(), number, pageX(), pageY()));
        screen.tick(3);
    }
    // Fixed-step frames for that many seconds, the requests they queue answered as they go.
    void runSeconds(int seconds) {
        // The end of a second is measured from the clock as it stands after the last pumping.
        // Requests queued within a second are answered at its end, so a repeating poll never piles
        // up more than a second's worth.
        for (int second = 0; second < seconds; ++second) {
            const uint64_t end = screen.now() + 1000;
            while (screen.now() < end)
                screen.tick();
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        }
    }

    screentest::ScreenHarness screen;
    // The driver is built from the screen, so it must stay declared after it: members are
    // constructed in the order of declaration and destroyed in reverse.
    SdkScreenDriver driver{screen};
};

// The blocks form one continuous walk: each starts from the scene, balance and level that the one
// before it left, so they cannot be reordered or run alone. Assertions guard what later blocks
// need, and expectations cover the rest.
TEST_F(VipWalkTest, TheHomesVipButtonChargesTheDoubledOfferThroughThePaymentCentreAndTheSceneShowsTheCredit) {
    ASSERT_NO_FATAL_FAILURE(start());
    CNewHomeScene* home = logIn();
    ASSERT_NE(home, nullptr);
    // This snapshot, taken before any payment, is the base for the amounts expected after the
    // first credit.
    standin::ChargeLedger entered;
    ASSERT_TRUE(screen.server()->scenario().chargeLedger(entered));
    // The first-charge banner and the doubled offer both depend on a player without a charge, so a
    // changed "play" stops here with a clear reason.
    ASSERT_EQ(entered.firstChargeTime, 0) << "play's player never charged";

    {
        SCOPED_TRACE("the home's VIP button: the charge tab, the first-charge banner, five offers, one doubled");
        UserProfileBar* bar = home->m_pUserProfileBar;
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(screen.tapComponent(bar->m_pVipButton, home->getX() + bar->getX(), home->getY() + bar->getY()));
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(settleGame());
        ASSERT_NE(vip(), nullptr);
        EXPECT_TRUE(vip()->m_pChargeWin->isVisible());
        EXPECT_EQ(vip()->m_pTabSprite->GetSubIndex(), VIPScene::kChargeTabFrame);
        ASSERT_NE(banner("first_in"), nullptr);
        EXPECT_TRUE(banner("first_in")->isVisible());
        // Before the charge this banner is not in the strip's map at all. After it, both are there
        // and first_in is merely hidden, which is why the later block checks visibility instead.
        EXPECT_EQ(banner("normal_in"), nullptr);
        ASSERT_EQ(offers().size(), 5u);
        int marked = 0;
        for (ChargeItem* cell : offers())
            marked += doubled(cell) ? 1 : 0;
        // Together with the check of the 600 cell below, a count of one proves that this offer is
        // doubled and the other four are not.
        EXPECT_EQ(marked, 1);
        ASSERT_NE(offerOf(kOffer), nullptr);
        EXPECT_TRUE(doubled(offerOf(kOffer)));
        EXPECT_EQ(text(vip()->m_pYuanBaoText), std::to_string(entered.yuanBao));
        EXPECT_EQ(text(vip()->m_pYuanBaoExtraText), std::to_string(entered.yuanBaoExtra));
        shoot("charge-tab", "vip");
    }
    {
        SCOPED_TRACE("the offer of 600 gold: the payment centre at its fixed price of 60 yuan");
        ASSERT_NO_FATAL_FAILURE(openCentreOn(kOffer));
        EXPECT_EQ(centre()->mode, 1);
        auto* info =
            dynamic_cast<ChargeInfoCell*>(centre()->collectionView->cellForItemAtIndexPath(SdkIndexPath(0, 0)));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->product()->text(), u8"购买元宝600个");
        EXPECT_EQ(info->price()->text(), u8"60.00元");
    }
    {
        SCOPED_TRACE("an order paid on the Alipay tab: the publisher reports it to the game stand-in");
        ASSERT_NO_FATAL_FAILURE(payOnAlipay());
        // A request for the success address shows that the payment page has got through; the
        // single order is examined after that.
        ASSERT_TRUE(settleUntil([&] { return !publisher().requestsTo("/pay/alipayweb_url_success").empty(); }));
        const std::vector<pzsdk_testing::StandinRequest> orders = publisher().requestsTo("/payments/create");
        ASSERT_EQ(orders.size(), 1u);
        EXPECT_EQ(orders[0].param("price"), "60");
        EXPECT_EQ(orders[0].param("paymethod"), "6");
        EXPECT_EQ(orders[0].param("extral_info"),
                  "zoneid=" + std::to_string(data()->m_nZoneId) + "&uin=" + entered.uin);
        ASSERT_NO_FATAL_FAILURE(backToCentre());
        size_t notices = 0;
        for (const standin::RecordedRequest& r : screen.server()->requests())
            notices += r.path == standin::StandinServer::kPaymentNoticePath ? 1 : 0;
        EXPECT_EQ(notices, 1u);
        standin::ChargeLedger credited;
        ASSERT_TRUE(screen.server()->scenario().chargeLedger(credited));
        EXPECT_EQ(credited.chargeTotal, entered.chargeTotal + kOffer);
        EXPECT_NE(credited.firstChargeTime, 0);
    }
    {
        SCOPED_TRACE("the centre's back button tells the game (2001), whose poll's first pair brings the credit");
        // The counts are taken before the tap, so the differences below belong to the closing of
        // the centre and not to earlier requests.
        const size_t vipAsks = screen.requestsOf(CMD_REFRESH_VIP_STATUS).size();
        const size_t chargeAsks = screen.requestsOf(CMD_REFRESH_CHARGE_INFO).size();
        ASSERT_TRUE(driver.tap(centre()->navigationController()->barLeftButton()));
        rest();
        EXPECT_TRUE(SdkScreen::shared().modals().empty());
        ASSERT_NO_FATAL_FAILURE(settleGame());
        EXPECT_EQ(screen.requestsOf(CMD_REFRESH_VIP_STATUS).size(), vipAsks + 1);
        EXPECT_EQ(screen.requestsOf(CMD_REFRESH_CHARGE_INFO).size(), chargeAsks + 1);
        // The stand-in's credit: the total and the first balance by 600, the second
        // by the offer's first-charge bonus, the level by the VIP table.
        standin::ChargeLedger credited;
        ASSERT_TRUE(screen.server()->scenario().chargeLedger(credited));
        ASSERT_EQ(entered.offers.count(kOffer), 1u);
        // The expected level is the highest row whose need the new total meets, starting from the
        // present level. With needs of 100 for level 1, 500 for level 2 and 1000 for level 3, a
        // total of 600 gives 2. Keeping the maximum makes the order of the rows irrelevant.
        int32_t level = entered.vipLevel;
        for (const auto& [row, need] : entered.vipNeeds)
            if (need <= entered.chargeTotal + kOffer && row > level)
                level = row;
        EXPECT_EQ(credited.vipLevel, level);
        EXPECT_EQ(data()->m_stProfile.vip.chargeTotal, entered.chargeTotal + kOffer);
        EXPECT_EQ(data()->m_stProfile.vip.vipLvl, level);
        EXPECT_EQ(vip()->m_pVipLevelIcon->GetSubIndex(), level);
        EXPECT_EQ(text(vip()->m_pYuanBaoText), std::to_string(entered.yuanBao + kOffer));
        EXPECT_EQ(text(vip()->m_pYuanBaoExtraText),
                  std::to_string(entered.yuanBaoExtra + entered.offers.at(kOffer).second));
        // A count of one is what ends the doubling of this offer, as the two checks on its cell
        // then show.
        EXPECT_EQ(data()->m_stLoginData.chargeCounts[kOffer], 1);
        EXPECT_FALSE(doubled(offerOf(kOffer))) << "charged once: no longer doubled";
        EXPECT_EQ(screentest::ScreenHarness::spriteOf(offerOf(kOffer), ChargeItem::kGiftBadgeSprite)->GetSubIndex(),
                  ChargeItem::kGiftBadgePlain);
        ASSERT_NE(banner("normal_in"), nullptr);
        EXPECT_TRUE(banner("normal_in")->isVisible());
        EXPECT_FALSE(banner("first_in")->isVisible());
        shoot("charge-tab-after", "vip");
    }
    {
        SCOPED_TRACE("the poll runs out on fixed-step frames, every pair answered");
        for (int second = 0; second < 34; ++second) {
            const uint64_t end = screen.now() + 1000;
            while (screen.now() < end)
                screen.tick();
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        }
        // The polls read the player's state and add nothing to it, so after the whole run the
        // balance is still up by 600 once.
        EXPECT_EQ(text(vip()->m_pYuanBaoText), std::to_string(entered.yuanBao + kOffer));
    }
    // This lives outside the block because the next one compares the client's total with it after
    // the scene is opened again.
    int64_t creditedTotal = 0;
    {
        SCOPED_TRACE("a further payment notice to the game stand-in credits the player to the next level");
        standin::ChargeLedger before;
        ASSERT_TRUE(screen.server()->scenario().chargeLedger(before));
        // Both start at -1, so a level table without the needed row fails: -1 is not greater than
        // the total, nor is the new total less than -1.
        int64_t need = -1, above = -1;
        for (const auto& [row, needed] : before.vipNeeds) {
            if (row == kCreditedLevel)
                need = needed;
            if (row == kCreditedLevel + 1)
                above = needed;
        }
        ASSERT_EQ(before.vipLevel, kCreditedLevel - 1);
        EXPECT_EQ(pages()->m_pPage->getItemCount(), kCreditedLevel - 1 + VIPWin::kLevelsAhead) << "built for VIP 4";
        ASSERT_GT(need, before.chargeTotal);
        // The amount is exactly the gap to the level. With a need of 5000 and a total of 4600 it
        // is 400, posted at a price of 40 yuan. The next assertion makes sure that this does not
        // reach the level above too.
        const int64_t amount = need - before.chargeTotal;
        ASSERT_LT(before.chargeTotal + amount, above);
        // The price is amount / 10 in whole numbers, so a remainder would be lost and the price
        // would no longer match the amount.
        ASSERT_EQ(amount % 10, 0) << "whole yuan";
        EXPECT_EQ(postPaymentNotice(screen.server()->port(), "PZ-walk", amount, std::to_string(amount / 10)).status,
                  200);
        standin::ChargeLedger credited;
        ASSERT_TRUE(screen.server()->scenario().chargeLedger(credited));
        EXPECT_EQ(credited.vipLevel, kCreditedLevel);
        EXPECT_EQ(credited.chargeTotal, before.chargeTotal + amount);
        creditedTotal = credited.chargeTotal;
    }
    {
        SCOPED_TRACE("back home and in again by the VIP button: the scene reads the new level; its pages are rebuilt");
        ASSERT_TRUE(screen.tapComponent(vip()->m_pBackButton, vip()->getX(), vip()->getY()));
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(settleGame());
        // The same home object must come back, since the walk keeps using the pointer that it got
        // at login.
        ASSERT_EQ(screen.current(), home);
        ASSERT_NO_FATAL_FAILURE(tapHomeVipButton(home));
        EXPECT_EQ(data()->m_stProfile.vip.vipLvl, kCreditedLevel);
        EXPECT_EQ(data()->m_stProfile.vip.chargeTotal, creditedTotal);
        EXPECT_EQ(vip()->m_pVipLevelIcon->GetSubIndex(), kCreditedLevel);
        ASSERT_TRUE(screen.tapSprite(vip(), VIPScene::kVipTabTag, vip()->getX(), vip()->getY()));
        screen.tick(2);
        EXPECT_TRUE(pages()->isVisible());
        EXPECT_EQ(pages()->m_nBuiltVipLevel, kCreditedLevel);
        EXPECT_EQ(pages()->m_pPage->getItemCount(), kCreditedLevel + VIPWin::kLevelsAhead);
        ASSERT_NE(page(), nullptr);
        const int32_t first = page()->getPageLevel();
        // The direction depends on the page the window opened on: on the last one there is no next
        // page, so the walk turns back instead.
        ASSERT_NO_FATAL_FAILURE(turnPage(first < kCreditedLevel + VIPWin::kLevelsAhead));
        EXPECT_NE(page()->getPageLevel(), first);
        EXPECT_EQ(vip()->m_nVipPageLevel, page()->getPageLevel());
        // The number sprite counts from 1 and the page index from 0, so the first page, index 0,
        // shows frame 1.
        EXPECT_EQ(pages()->m_pPageNumber->GetSubIndex(), pages()->m_pPage->getCurPageIndex() + 1);
        ASSERT_NO_FATAL_FAILURE(turnTo(kCreditedLevel + 1));
        EXPECT_EQ(page()->m_pBuyButton->GetSubIndex(), VIPPanel::kFrameLocked) << "above the player's level";
        ASSERT_NO_FATAL_FAILURE(turnTo(kShotPageLevel));
        EXPECT_EQ(page()->m_vTextRows.size(), 8u) << "three lines and a last empty one, each with its bullet";
        EXPECT_EQ(page()->m_pBuyButton->GetSubIndex(), VIPPanel::kFrameOpen);
        EXPECT_EQ(page()->m_pFreeButton->GetSubIndex(), VIPPanel::kFrameOpen);
        shoot("privileges", "vip");
    }
    {
        SCOPED_TRACE("the paid package's icon shows its contents");
        ASSERT_NO_FATAL_FAILURE(tapOnPage(page()->m_pPaidGiftIcon));
        ASSERT_NE(vip()->m_pBagDetail, nullptr);
        EXPECT_TRUE(vip()->hasPopComponent(vip()->m_pBagDetail));
        EXPECT_EQ(vip()->m_pBagDetail->m_stPacket.items.size(), 4u);
        EXPECT_EQ(vip()->m_pBagDetail->m_nPacketCount, 1);
        // The back key must close the detail and leave the VIP scene open, because the next block
        // goes on turning its pages.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(vip()->hasPopComponent(vip()->m_pBagDetail));
    }
    {
        SCOPED_TRACE("the free gift of VIP 3 (81): the award panel lists its package, the gift closes");
        ASSERT_NO_FATAL_FAILURE(turnTo(kGiftLevel));
        EXPECT_EQ(page()->m_pFreeButton->GetSubIndex(), VIPPanel::kFrameOpen);
        EXPECT_TRUE(page()->m_pFreeMark->isVisible());
        const size_t buys = screen.requestsOf(CMD_BUY_ITEM).size();
        ASSERT_NO_FATAL_FAILURE(tapPageSprite(VIPPanel::kFreeButton));
        ASSERT_NO_FATAL_FAILURE(settleGame());
        ASSERT_EQ(screen.requestsOf(CMD_BUY_ITEM).size(), buys + 1);
        EXPECT_EQ(screentest::lastRequestRecord<ORVL::TBuySaleItemParamIn>(screen, CMD_BUY_ITEM).saleId,
                  standin::playVipFreeSale(kGiftLevel));
        ASSERT_NE(vip()->m_pGiftAwardPanel, nullptr);
        EXPECT_TRUE(vip()->hasPopComponent(vip()->m_pGiftAwardPanel));
        EXPECT_EQ(vip()->m_pOkDialog, nullptr) << "play answers the gift";
        std::vector<std::vector<int32_t>> package;
        // The expected list is built from the client's own configuration, one triple of kind, item
        // id and count per row, in the order of the package.
        for (const ORVL::TPacketItemCF& row :
             data()->m_stConfData.packetInfos.at(standin::playVipFreePacket(kGiftLevel)).items)
            package.push_back({ORVL::AWARD_ITEM, row.item.itemId, row.count});
        // Without this check an empty package would match an empty panel and the comparison below
        // would prove nothing.
        ASSERT_FALSE(package.empty());
        EXPECT_EQ(PanelReader::panelAwards(vip()->m_pGiftAwardPanel), package);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(vip()->hasPopComponent(vip()->m_pGiftAwardPanel));
        EXPECT_EQ(page()->m_pFreeButton->GetSubIndex(), VIPPanel::kFrameTaken);
        EXPECT_FALSE(page()->m_pFreeMark->isVisible());
        ASSERT_NO_FATAL_FAILURE(tapPageSprite(VIPPanel::kFreeButton));
        // The queue is settled although no request is expected, so that one sent by mistake is
        // recorded before it is counted.
        ASSERT_NO_FATAL_FAILURE(settleGame());
        EXPECT_EQ(screen.requestsOf(CMD_BUY_ITEM).size(), buys + 1) << "a taken gift asks nothing more";
    }
    {
        SCOPED_TRACE("home, and in again once the buy status is stale (82 asked again): the gift stays taken");
        ASSERT_TRUE(screen.tapComponent(vip()->m_pBackButton, vip()->getX(), vip()->getY()));
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(settleGame());
        ASSERT_EQ(screen.current(), home);
        // The clock moves in milliseconds, so this is 601 seconds. The frame and the settling
        // after it clear what the jump itself sets off, so that the next count starts clean.
        screen.advance(601 * 1000);
        screen.tick();
        ASSERT_NO_FATAL_FAILURE(settleGame());
        const size_t asks = screen.requestsOf(CMD_BUY_STATUS).size();
        ASSERT_NO_FATAL_FAILURE(tapHomeVipButton(home));
        // This is fatal because the check that follows depends on it: without a fresh answer, a
        // gift shown as taken would merely prove what the client remembered.
        ASSERT_EQ(screen.requestsOf(CMD_BUY_STATUS).size(), asks + 1);
        ASSERT_TRUE(screen.tapSprite(vip(), VIPScene::kVipTabTag, vip()->getX(), vip()->getY()));
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(turnTo(kGiftLevel));
        EXPECT_EQ(page()->m_pFreeButton->GetSubIndex(), VIPPanel::kFrameTaken);
        EXPECT_FALSE(page()->m_pFreeMark->isVisible());
        standin::ChargeLedger ledger;
        ASSERT_TRUE(screen.server()->scenario().chargeLedger(ledger));
        EXPECT_EQ(text(vip()->m_pYuanBaoText), std::to_string(ledger.yuanBao)) << "the balance as credited";
    }
    {
        SCOPED_TRACE("the free-amount cell opens its panel; a typed 100 opens the payment centre for 100");
        ASSERT_TRUE(screen.tapSprite(vip(), VIPScene::kChargeTabTag, vip()->getX(), vip()->getY()));
        screen.tick(2);
        ChargeWin* win = vip()->m_pChargeWin;
        ScrollList* list = win->m_pOfferList;
        ChargeItem* cell = nullptr;
        for (Component* c : list->getList())
            if (auto* item = dynamic_cast<ChargeItem*>(c);
                item != nullptr && item->getChargeType() == CHARGE_ITEM_FREE_AMOUNT)
                cell = item;
        ASSERT_NE(cell, nullptr);
        // The overhang is how far the cell reaches past the list's right edge. A cell at 500 with
        // a width of 180 in a list 600 wide gives 80, and the view moves by that much so that the
        // tap can hit it.
        const int over = cell->getX() + cell->getWidth() - list->getWidth();
        if (over > 0) {
            list->setViewPortX(list->m_nViewPortX + over);
            screen.tick();
        }
        ASSERT_TRUE(screen.tapComponent(cell, vip()->getX() + win->getX() + list->getX(),
                                        vip()->getY() + win->getY() + list->getY()));
        screen.tick();
        EXPECT_EQ(vip()->m_pOkCancelDialog, nullptr) << "the doubled offer is charged: no question";
        CRandomChargePanel* panel = vip()->m_pRandomChargePanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(vip()->hasPopComponent(panel));
        ASSERT_TRUE(screen.typeInto(panel->m_pEditBox, std::to_string(kTypedAmount), panel->getX(), panel->getY()))
            << screen.error();
        ASSERT_TRUE(screen.tapSprite(panel, CRandomChargePanel::kConfirmTag, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_FALSE(vip()->hasPopComponent(panel));
        ASSERT_NE(centre(), nullptr);
        ASSERT_TRUE(settleUntil([&] { return centre()->profileFlag != 0; }));
        rest();
        auto* info =
            dynamic_cast<ChargeInfoCell*>(centre()->collectionView->cellForItemAtIndexPath(SdkIndexPath(0, 0)));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->product()->text(), u8"购买元宝100个");
        EXPECT_EQ(info->price()->text(), u8"10.00元");
        // This time the centre is closed without a payment, and the count shows that the game asks
        // all the same: closing the centre starts the poll, not a successful order.
        const size_t vipAsks = screen.requestsOf(CMD_REFRESH_VIP_STATUS).size();
        ASSERT_TRUE(driver.tap(centre()->navigationController()->barLeftButton()));
        rest();
        EXPECT_TRUE(SdkScreen::shared().modals().empty());
        ASSERT_NO_FATAL_FAILURE(settleGame());
        EXPECT_EQ(screen.requestsOf(CMD_REFRESH_VIP_STATUS).size(), vipAsks + 1) << "the close asks at once";
        // The poll is run out before the walk goes on, so its requests do not mix with those of
        // the home and the charge panel.
        ASSERT_NO_FATAL_FAILURE(runSeconds(34));
    }
    {
        SCOPED_TRACE("the charge pop panel over the home: the activity layout with play's running tip");
        ASSERT_TRUE(screen.tapComponent(vip()->m_pBackButton, vip()->getX(), vip()->getY()));
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(settleGame());
        ASSERT_EQ(screen.current(), home);
        home->showRechargeDialog(IRechargePanel::CHARGE_TITLE_0, "", home);
        screen.tick();
        // The home keeps the panel as a more general type, so the cast also proves that the maker
        // from the VIP scene's registration was used.
        auto* panel = dynamic_cast<CChargePanel*>(home->m_pChargePanel);
        ASSERT_NE(panel, nullptr) << "the VIP registration's maker made it";
        EXPECT_TRUE(home->hasPopComponent(panel));
        EXPECT_TRUE(panel->m_bChargeActive);
        ASSERT_NE(panel->m_pTipList, nullptr);
        EXPECT_NE(std::find(panel->m_vActiveTips.begin(), panel->m_vActiveTips.end(), standin::kPlayChargeTipText),
                  panel->m_vActiveTips.end());
        // The list has one row for each active tip, so no tip is dropped or shown twice.
        EXPECT_EQ(panel->m_pTipList->getList().size(), panel->m_vActiveTips.size());
        EXPECT_EQ(panel->m_pVipLevelSprite->GetSubIndex(), kCreditedLevel);
        EXPECT_EQ(panel->m_pNextVipSprite->GetSubIndex(), kCreditedLevel + 1);
        // The item list scrolls: its last cell is cut at the list's edge on purpose.
        for (Component* c : panel->m_pItemList->getList())
            for (StringItem* label : screen.findAll<StringItem>(c))
                screen.allowCut(text(label));
        shoot("charge-panel", "vip");
    }
    {
        SCOPED_TRACE("its charge button: the VIP scene's charge tab");
        auto* panel = dynamic_cast<CChargePanel*>(home->m_pChargePanel);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(screen.tapSprite(panel, CChargePanel::kChargeSprite, panel->getX(), panel->getY()));
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(settleGame());
        EXPECT_FALSE(home->hasPopComponent(panel));
        ASSERT_NE(vip(), nullptr);
        EXPECT_TRUE(vip()->m_pChargeWin->isVisible());
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

// The run command's own stand-ins, started as scripts/run.sh starts them
// (scripts/standins.py): the build's game stand-in on play's file and the
// publisher stand-in with the demo account, told where the game stand-in takes
// payment notices. Their one line's environment points the client and its SDK
// at them, as the run exports it; the launcher is stopped by its process id
// when the case ends, and stops both.
class VipRunChargeTest : public VipWalkTest {
protected:
    ~VipRunChargeTest() override { stopStandins(); }

    void startOnRunStandins() {
        setenv("TZ", "CST-8", 1);
        tzset();
        std::string pattern = (std::filesystem::temp_directory_path() / "vip_run_XXXXXX").string();
        // mkdtemp() writes the final name over the pattern in place. The member is set after its
        // success, so the clean-up never deletes a folder that was not made here.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        // The pair is made up for this run and must be the same in three places: the list the
        // launcher reads, the list in the client's resource root and the values passed to logIn().
        m_key = randomHex();
        m_secret = randomHex();
        pzsdk_testing::writeConfigList(m_dir, m_key, m_secret);
        ASSERT_NO_FATAL_FAILURE(spawnStandins());
        for (const auto& [name, value] : m_line["env"].items()) {
            ASSERT_TRUE(value.is_string()) << name;
            setenv(name.c_str(), value.get<std::string>().c_str(), 1);
            // The names are remembered so that stopStandins() can remove the variables again;
            // otherwise a later test in the same process would be pointed at servers that are
            // gone.
            m_env.push_back(name);
        }
        SdkSettings::reload();
        PzGameSdk::install();
        // No stand-in of the harness's own: the root takes its gates from the environment.
        ASSERT_TRUE(screen.start(screentest::ScreenHarness::Options())) << screen.error();
        screen.setPixels(false);
        pzsdk_testing::writeConfigList(appGetResRoot(), m_key, m_secret);
        ASSERT_TRUE(pzsdk_testing::copySdkBundleInto(appGetResRoot()));
        SdkUserDefaults::reload();
    }
    CNewHomeScene* logInAsDemo() {
        return logIn(
            kDemoName, kDemoPassword, m_key, m_secret, [&] { return publisherSaw("/track/active"); },
            [&] { return enterGameOnGate(kDemoName); });
    }

    int gamePort() const { return m_line["game"].get<int>(); }
    // A control call of the publisher stand-in (its README): the JSON answer, discarded when it is none.
    nlohmann::json control(const std::string& path) {
        // Each call opens a connection of its own. Without one the result is null, and text that
        // is not JSON gives a discarded value instead of an exception; neither is an object, which
        // is what the callers test for.
        standin_test::RawClient client(m_line["publisher"]["control"].get<int>());
        if (!client.connected() ||
            !client.sendRaw("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n"))
            return nlohmann::json();
        return nlohmann::json::parse(client.read().body, nullptr, false);
    }
    // An answer that cannot be used counts as "not yet", so the login's wait simply asks again
    // until its time runs out.
    bool publisherSaw(const std::string& path) {
        const nlohmann::json record = control("/requests");
        if (!record.is_object() || !record["requests"].is_array())
            return false;
        for (const nlohmann::json& r : record["requests"])
            if (r.value("path", "") == path)
                return true;
        return false;
    }
    // The home's first-charge button (its scene sprite 14): the gift screen, drawn on its 237.
    void openFirstCharge(CNewHomeScene* home) {
        const int kFirstChargeSprite = 14;
        ASSERT_TRUE(screen.tapSprite(home, kFirstChargeSprite, home->getX(), home->getY()));
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(settleGame());
        ASSERT_NE(screen.currentScene<CFirstInChargeScene>(SCENE_FIRST_IN_CHARGE), nullptr);
    }
    nlohmann::json orders() {
        const nlohmann::json state = control("/state");
        // The result is an array even when the control call fails, so callers can take its size
        // without a check of their own.
        return state.is_object() && state["orders"].is_array() ? state["orders"] : nlohmann::json::array();
    }

private:
    static std::string randomHex() {
        std::random_device device;
        std::string out;
        for (int i = 0; i < 20; ++i)
            out += "0123456789abcdef"[device() % 16];
        return out;
    }
    // The launcher, its stderr into the case's folder, and its one line read through a pipe within 2 minutes
    // (a sanitised game stand-in reads play's file in a few seconds).
    void spawnStandins() {
        int out[2];
        // Close-on-exec keeps both pipe ends out of the child. The duplicate made onto descriptor
        // 1 does not carry the flag, so the launcher keeps the pipe as its stdout and nothing
        // more.
        ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
        const std::string log = m_dir + "/standins.log";
        std::vector<std::string> args{"python3",
                                      "-B",
                                      STANDINS_SCRIPT,
                                      "--server",
                                      STANDIN_SERVER_EXE,
                                      "--scenario",
                                      STANDIN_PLAY_SCENARIO,
                                      "--config",
                                      m_dir + "/Config.plist",
                                      "--dir",
                                      m_dir + "/run"};
        // These are pointers into the strings of args, so args must stay alive and unchanged until
        // the spawn call; the closing null ends the list as exec requires.
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int rc = posix_spawnp(&m_pid, "python3", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its copy of the write end. While it held one, the read below could
        // not see the end of the stream if the launcher died.
        close(out[1]);
        // After a failed spawn the content of the id is not defined, and stopStandins() would
        // signal whatever number stood there; -1 marks that there is no child.
        if (rc != 0)
            m_pid = -1;
        std::string line;
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        // The loop ends at a full line, at the end of the stream or at the deadline. Waiting at
        // most 100 ms at a time keeps the deadline in force even when the launcher prints nothing.
        while (rc == 0 && line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
            pollfd p{out[0], POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(out[0], buffer, sizeof(buffer));
            if (n <= 0)
                break;
            line.append(buffer, static_cast<size_t>(n));
        }
        // From here on nobody reads the launcher's stdout, so everything the test needs from it
        // has to be in that one line.
        close(out[0]);
        ASSERT_EQ(rc, 0) << "python3 did not start";
        // Without a newline the whole text is parsed, and broken text gives a discarded value
        // instead of an exception. The check below asks is_object() first, because indexing such a
        // value by key would throw.
        m_line = nlohmann::json::parse(line.substr(0, line.find('\n')), nullptr, false);
        ASSERT_TRUE(m_line.is_object() && m_line["env"].is_object() && m_line["publisher"].is_object())
            << "the stand-ins did not start (see " << log << ")";
    }
    void stopStandins() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // A result of 0 means that the child is still running. The loop ends when it has been
            // reaped or when there is nothing to wait for.
            while (waitpid(m_pid, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() > end) {
                    // After ten seconds the launcher is killed outright, and the blocking wait
                    // that follows collects it so that no zombie remains.
                    kill(m_pid, SIGKILL);
                    waitpid(m_pid, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            m_pid = -1;
        }
        for (const std::string& name : m_env)
            unsetenv(name.c_str());
        // The variant with an error code does not throw, which matters because this runs from a
        // destructor.
        std::error_code ignored;
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir, ignored);
    }
    // The game's login road on the stand-in behind the gate: the login (2), then the enter-game screen's button (4).
    bool enterGameOnGate(const std::string& account) {
        ORVL::TLoginParamIn in;
        in.account = account;
        in.passwordMd5 = "e9a5b934db6905019371cfe0d9a9ede8";
        in.clientMaxVer = 2201;
        // The login request is queued by hand on the client's own task queue, since this case
        // takes its own road instead of the harness's enterGame().
        screen.root()->m_pProtocolTransfer->addTask(data()->m_pProtocolData->genRequestString(CMD_LOGIN, in), CMD_LOGIN,
                                                    false, false);
        // A uid of 0 means that no login took effect, even when the request itself was answered,
        // so the road stops before the next scene is shown.
        if (!screen.pumpRequestsUntil([&] { return idle(); }) || data()->m_stLoginParam.uid == 0)
            return false;
        screen.showScene(SCENE_LOGIN_SELECT);
        screen.tick();
        auto* select = dynamic_cast<LoginSelectScene*>(screen.current());
        if (select == nullptr || !screen.tapSprite(select, 2) || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        screen.tick();
        return true;
    }

    const char* const kDemoName = "lumora01";
    const char* const kDemoPassword = "lumora2026";
    pid_t m_pid = -1;
    std::string m_dir, m_key, m_secret;
    nlohmann::json m_line;
    std::vector<std::string> m_env;
};

// With the run's stand-ins, the doubled offer paid in the VIP scene is credited
// once: the scene's poll reads the credit back; the same notice told again is
// answered "already credited" and one whose amount its price does not pay for
// is refused, neither changing the balance. The first charge is dated by play's
// server clock: the home marks the waiting gift, and day 2 opens on play's next day.
TEST_F(VipRunChargeTest, APaymentInTheVipSceneIsCreditedOnceAndTheFirstChargeDaysFollowPlaysClock) {
    ASSERT_NO_FATAL_FAILURE(startOnRunStandins());
    CNewHomeScene* home = logInAsDemo();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(data()->m_stLoginData.firstChargeTime, 0) << "play's player never charged";
    // There is no ledger to ask in this case, so the starting balances come from the client's own
    // login data.
    const int32_t yuanBao = data()->m_stLoginData.yuanBao;
    const int32_t yuanBaoExtra = data()->m_stLoginData.yuanBaoExtra;
    // The bonus is taken from the configuration the client received. If the offer is missing
    // there, -1 remains and the assertion below stops the test.
    int32_t firstBonus = -1;
    for (const ORVL::TChargeCF& offer : data()->m_stConfData.charges)
        if (offer.goldAmount == kOffer)
            firstBonus = offer.firstBonus;
    ASSERT_GT(firstBonus, 0);
    // The same values are checked twice, right after the payment and again after the extra notices
    // and a full poll. The VIP scene must be current, because the lambda reads its labels.
    auto credited = [&] {
        EXPECT_EQ(text(vip()->m_pYuanBaoText), std::to_string(yuanBao + kOffer));
        EXPECT_EQ(text(vip()->m_pYuanBaoExtraText), std::to_string(yuanBaoExtra + firstBonus));
        EXPECT_EQ(data()->m_stLoginData.chargeCounts[kOffer], 1);
    };
    nlohmann::json order;
    {
        SCOPED_TRACE(
            "the doubled offer paid on the Alipay tab: the publisher tells the game stand-in, which credits it");
        ASSERT_NO_FATAL_FAILURE(tapHomeVipButton(home));
        ASSERT_NO_FATAL_FAILURE(openCentreOn(kOffer));
        ASSERT_NO_FATAL_FAILURE(payOnAlipay());
        ASSERT_TRUE(settleUntil([&] {
            const nlohmann::json all = orders();
            return all.size() == 1 && all[0].contains("game_notice");
        }));
        order = orders()[0];
        EXPECT_EQ(order.value("price", ""), "60");
        EXPECT_EQ(order.value("game_notice", ""), "200 ok") << "the game stand-in credited the order";
        ASSERT_NO_FATAL_FAILURE(backToCentre());
    }
    {
        SCOPED_TRACE("the centre's back tells the game (2001): the poll's first pair reads the credit");
        ASSERT_TRUE(driver.tap(centre()->navigationController()->barLeftButton()));
        rest();
        ASSERT_NO_FATAL_FAILURE(settleGame());
        credited();
        EXPECT_NE(data()->m_stLoginData.firstChargeTime, 0);
    }
    {
        SCOPED_TRACE("told again: already credited; an amount its price does not pay for: refused");
        const standin_test::RawClient::Response again =
            postPaymentNotice(gamePort(), order.value("id", ""), kOffer, order.value("price", ""));
        EXPECT_EQ(again.status, 200);
        EXPECT_EQ(again.body, "already credited");
        EXPECT_EQ(postPaymentNotice(gamePort(), "PZ-unpaid", kOffer * 10, order.value("price", "")).status, 400);
        // The time passes so that the client reads its balance again; a credit made by mistake
        // would then appear in the labels.
        ASSERT_NO_FATAL_FAILURE(runSeconds(34));
        credited();
    }
    {
        SCOPED_TRACE("home: the first-charge gift waits, its day 1 open and day 2 the next calendar day");
        ASSERT_TRUE(screen.tapComponent(vip()->m_pBackButton, vip()->getX(), vip()->getY()));
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(settleGame());
        ASSERT_EQ(screen.current(), home);
        ASSERT_NE(home->m_pFirstChargeTip, nullptr);
        EXPECT_TRUE(home->m_pFirstChargeTip->isVisible()) << "day 1's gift is due";
        ASSERT_NO_FATAL_FAILURE(openFirstCharge(home));
        CFirstInChargeScene* gifts = screen.currentScene<CFirstInChargeScene>(SCENE_FIRST_IN_CHARGE);
        EXPECT_TRUE(gifts->buttonOfDay(1)->isVisible());
        EXPECT_EQ(gifts->buttonOfDay(1)->GetSubIndex(), CFirstInChargeScene::kTakeOpenFrame);
        EXPECT_FALSE(gifts->buttonOfDay(2)->isVisible());
        EXPECT_EQ(gifts->stateOfDay(2)->GetSubIndex(), CFirstInChargeScene::kStateNextDayFrame);
    }
    {
        SCOPED_TRACE("the screen kept open a minute past play's next midnight (UTC+8): day 1 taken, day 2 opens");
        CFirstInChargeScene* gifts = screen.currentScene<CFirstInChargeScene>(SCENE_FIRST_IN_CHARGE);
        ASSERT_NE(gifts, nullptr);
        const int64_t now = data()->getServerNow();
        // Adding 28800 seconds shifts the clock to UTC+8, and the remainder by 86400 is the time
        // since local midnight. At 23:00 that is 82800, so the jump is 86400 - 82800 + 60 = 3660
        // seconds, a minute past midnight, given in milliseconds.
        screen.advance(static_cast<uint64_t>(86400 - (now + 28800) % 86400 + 60) * 1000);
        ASSERT_TRUE(screen.tapComponent(gifts->buttonOfDay(1), gifts->getX(), gifts->getY()));
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(settleGame());
        ASSERT_NE(gifts->m_pAwardPanel, nullptr);
        EXPECT_TRUE(gifts->hasPopComponent(gifts->m_pAwardPanel));
        EXPECT_EQ(gifts->buttonOfDay(1)->GetSubIndex(), CFirstInChargeScene::kTakeTakenFrame);
        // The screen was not opened again after midnight, so day 2 must turn from a waiting state
        // into an open button on the scene already shown, while day 3 becomes the next to wait.
        EXPECT_TRUE(gifts->buttonOfDay(2)->isVisible());
        EXPECT_EQ(gifts->buttonOfDay(2)->GetSubIndex(), CFirstInChargeScene::kTakeOpenFrame);
        EXPECT_TRUE(gifts->buttonOfDay(2)->isFocusable());
        EXPECT_EQ(gifts->stateOfDay(3)->GetSubIndex(), CFirstInChargeScene::kStateNextDayFrame);
    }
}

} // namespace vip_walk_test
