// The SDK's facade against the publisher stand-in: its start, the login,
// settings and payment openings with their refusals, the floating button,
// rotation, the delegate's closes, the background stays with their poller on a
// clock whose sleeps wait for the test, and the push token. One stand-in for
// the program; no started client (the SDK window runs on the platform's tick).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "CCScheduler.h"
#include "HovTalkingInfo.h"
#include "NetManager.h"
#include "PublisherStandin.h"
#include "PzConfig.h"
#include "PzFloatView.h"
#include "PzSDK.h"
#include "PzSDKValues.h"
#include "PzScreenRecorder.h"
#include "SdkBackgroundTime.h"
#include "SdkImageView.h"
#include "SdkNavigationController.h"
#include "SdkPlaceholderPage.h"
#include "SdkScreen.h"
#include "SdkSettings.h"
#include "SdkUserDefaults.h"
#include "app_os.h"
#include "app_render.h"

namespace sdk_facade_test {

using pzsdk_testing::pumpUntil;
using pzsdk_testing::StandinRequest;

// A clock for the background poller: the main thread's sleeps move it at once,
// another thread's sleep waits until the test has moved it past the wake time.
class SteppedClock {
public:
    // Must be built on the test's main thread, because the thread id noted here decides how
    // sleep() behaves. The time source is a pair of plain functions with no object behind them, so
    // the state is static and one clock at a time can be in use.
    explicit SteppedClock(uint64_t startMs) {
        state().now = startMs;
        state().main = std::this_thread::get_id();
        state().sleepers = 0;
        appSetTimeSource(&now, &sleep);
    }
    ~SteppedClock() { appSetTimeSource(nullptr, nullptr); }

    // Waits until every poller sleeps, then moves the clock and waits again, so
    // each poller takes the step whole.
    static void advance(uint64_t ms) {
        // The first settle makes sure each running poller has registered its wake time from the
        // present clock value; without it, a poller still on its way to sleep would count its wait
        // from the moved time and miss the step. The second lets the woken ones finish their round
        // before the caller checks anything.
        State& s = state();
        settle();
        {
            std::lock_guard<std::mutex> guard(s.lock);
            s.now += ms;
        }
        settle();
    }

private:
    // Until no poller is awake: each sleeps for a later time or has ended. The
    // bound only keeps a broken poller from hanging the program.
    static void settle() {
        State& s = state();
        // The bound is measured on the real steady clock, since the application's clock stands
        // still while this waits.
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::unique_lock<std::mutex> guard(s.lock);
        while (std::chrono::steady_clock::now() < bound) {
            // Settled: no poller awake (each sleeping for a later time or gone).
            if (s.sleepersDue() == 0 && PzSDK::backgroundPollersRunning() == s.sleepers)
                return;
            // Let go of the lock long enough for a woken poller to take it.
            guard.unlock();
            // A real sleep of the thread, not the application's, which on the main thread would
            // move the stepped clock.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            guard.lock();
        }
        ADD_FAILURE() << "the poller did not settle: " << s.sleepersDue() << " due, " << s.sleepers << " asleep, "
                      << PzSDK::backgroundPollersRunning() << " running";
    }

    // `lock` guards the time, the sleeper count and the wake list, which the main thread and the
    // pollers share. sleepersDue() takes no lock itself, so its caller must hold it.
    struct State {
        std::mutex lock;
        uint64_t now = 0;
        std::thread::id main;
        int sleepers = 0;
        std::vector<uint64_t> wakes;
        int sleepersDue() const {
            int due = 0;
            // With wakes at 5000 and 10000 and the clock at 5000, one is due: a poller that should
            // be awake but has not yet taken itself off the list.
            for (uint64_t w : wakes)
                due += w <= now ? 1 : 0;
            return due;
        }
    };
    static State& state() {
        static State s;
        return s;
    }
    static uint64_t now() {
        std::lock_guard<std::mutex> guard(state().lock);
        return state().now;
    }
    static void sleep(int ms) {
        State& s = state();
        std::unique_lock<std::mutex> guard(s.lock);
        // The main thread is the one that moves this clock, so if it waited here nothing would
        // ever wake it. It moves the time on and returns instead.
        if (std::this_thread::get_id() == s.main) {
            s.now += ms > 0 ? ms : 0;
            return;
        }
        // The wake time and the count are entered under one hold of the lock, so settle() sees
        // both or neither. The loop lets go of the lock while it waits, which is what allows
        // advance() to move the time.
        const uint64_t wake = s.now + (ms > 0 ? ms : 0);
        s.wakes.push_back(wake);
        ++s.sleepers;
        while (s.now < wake) {
            guard.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            guard.lock();
        }
        --s.sleepers;
        // Removes one entry only: two pollers may share a wake time, and each takes out one of the
        // two equal values.
        s.wakes.erase(std::find(s.wakes.begin(), s.wakes.end(), wake));
    }
};

struct RecordingDelegate : PayBackDelegate {
    // Both answers start as false, so a case must switch on each operation it expects to be
    // called. The counters show calls that should not have happened as well as those that should.
    bool answerPay = false, answerLogin = false;
    int pays = 0, logins = 0;
    bool answersClosePayView() const override { return answerPay; }
    bool answersCloseLoginView() const override { return answerLogin; }
    void ClosePayView() override { ++pays; }
    void closeLoginView() override { ++logins; }
};

class SdkFacade : public pzsdk_testing::SdkStandinTest {
protected:
    void SetUp() override {
        SdkStandinTest::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it has to be
        // asked for here before the case's own set-up goes on.
        if (HasFatalFailure())
            return;
        // A resource root of the case's own with a "Config" list whose key is the stand-in's.
        m_resRoot = dataRoot() + "/res";
        // mkdir also fails when the directory exists, so each case needs a data root without a
        // "res" left in it.
        ASSERT_EQ(mkdir(m_resRoot.c_str(), 0700), 0);
        pzsdk_testing::writeConfigList(m_resRoot, standin().appKey(), standin().appSecret());
        appSetResRoot(m_resRoot);
        // These objects live as long as the program and would carry one case's login, pages and
        // settings into the next, so each is reloaded or replaced before the case begins.
        SdkUserDefaults::reload();
        PzConfig::shareInstance() = PzConfig();
        PzSDKValues::current() = PzSDKValues();
        HovTalkingInfo::shareInstance() = HovTalkingInfo();
        NetManager::resetForTesting();
        PzSDK::resetForTesting();
        SdkScreen::resetForTesting();
    }
    void TearDown() override {
        SdkScreen::resetForTesting();
        PzSDK::resetForTesting();
        NetManager::resetForTesting();
        SdkStandinTest::TearDown();
    }

    // The action ids of the statistics reports the stand-in received, sorted.
    std::vector<std::string> reportedActions() {
        // Repeated ids are kept, so a comparison with the result also checks how often each action
        // was reported.
        std::vector<std::string> out;
        for (const StandinRequest& r : standin().requestsTo("/stat/report"))
            out.push_back(r.param("action_id"));
        std::sort(out.begin(), out.end()); // reports go out side by side: their order is the network's
        return out;
    }
    // Ticks until the stand-in holds `count` requests to the path.
    // Starts the SDK and waits for what the start sends, so nothing of it
    // reaches the stand-in after the case's end.
    void startSdk() {
        // The assertions below return only from this helper; callers wrap it in
        // ASSERT_NO_FATAL_FAILURE so that a failed start ends the case too.
        PzSDK::initSdk();
        ASSERT_TRUE(waitFor("/stat/report", 1));
        ASSERT_TRUE(waitFor("/version/checkupdate", 1));
    }
    // Succeeds at `count` or more, so it cannot show that nothing extra was sent. Cases that need
    // an exact number call settle() afterwards and then compare.
    bool waitFor(const std::string& path, size_t count) {
        return pumpUntil([&] { return standin().requestsTo(path).size() >= count; });
    }
    // Ticks a few frames so anything posted would have gone out.
    void settle() {
        for (int i = 0; i < 5; ++i)
            appRender();
        // The condition is never true, so the pump runs for its whole bound and gives an unwanted
        // request time to arrive.
        pumpUntil([] { return false; }, 200);
    }
    // An empty user is enough: the settings and payment pages open for it in the cases below.
    void logIn() { NetManager::shareManager().userLogin = std::make_shared<UserInfo>(); }

    // The placeholder page on top of the pop-up's navigation stack.
    SdkPlaceholderPage* popupPage() {
        // Null when no pop-up is shown, when it is no navigation stack or when its top page is of
        // another class. The pointer does not keep the page alive, so it is for use only while the
        // pop-up stays.
        auto* nav = dynamic_cast<SdkNavigationController*>(SdkScreen::shared().popup().get());
        return nav != nullptr ? dynamic_cast<SdkPlaceholderPage*>(nav->topViewController().get()) : nullptr;
    }

    std::string m_resRoot;
};

TEST_F(SdkFacade, AFirstStartLogsItsVersionRecords1002AndChecksForAnUpdateOnce) {
    testing::internal::CaptureStderr();
    ASSERT_NO_FATAL_FAILURE(startSdk());
    ASSERT_TRUE(waitFor("/version/checkupdate", 1));
    // Gives a second report or update check time to arrive before the exact comparisons below.
    settle();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(u8"--PzSDK--版本号: 1.1.0, 连接'正式'环境"), std::string::npos) << log;
    EXPECT_LT(log.find("init start"), log.find("init end")) << log;
    EXPECT_EQ(reportedActions(), std::vector<std::string>{"1002"});
    EXPECT_EQ(standin().requestsTo("/version/checkupdate").size(), 1u);
    // The start fills the values the services read.
    EXPECT_EQ(PzSDKValues::current().appKey, standin().appKey());
    EXPECT_EQ(PzSDKValues::current().appSecret, standin().appSecret());
    EXPECT_EQ(PzSDKValues::current().channel, "appstore");
    EXPECT_EQ(PzSDK::shareInstance().channel(), "appstore");
    EXPECT_EQ(HovTalkingInfo::shareInstance().consumerkey, standin().appKey());
}

TEST_F(SdkFacade, TheFloatingButtonIsMadeOnceAndItsHideAlwaysRecords) {
    ASSERT_NO_FATAL_FAILURE(startSdk());
    // Hiding is recorded even with nothing to hide, so this call already accounts for the first
    // 3015.
    PzSDK::hideFloatView();                              // no button yet
    PzSDK::willAnimateRotationToInterfaceOrientation(4); // no button: only the next one's orientation
    PzSDK::showFloatView();
    PzFloatView* first = PzSDK::shareInstance().floatView;
    PzSDK::showFloatView();
    ASSERT_TRUE(waitFor("/stat/report", 3));
    settle();
    // The start gives 1002, the early hide 3015 and the first showing 3010. The second showing
    // adds nothing, because the button already exists.
    EXPECT_EQ(reportedActions(), (std::vector<std::string>{"1002", "3010", "3015"}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PzSDK::shareInstance().floatView, first) << "one button";
    // The orientation 4 given before the button existed was stored and applied when it was made.
    EXPECT_FLOAT_EQ(first->imageView->rotationDegrees(), 270.0f) << "landscape left, as the rotation said";
    EXPECT_TRUE(static_cast<bool>(first->floatViewTouchHandler));
    SdkView* window = SdkScreen::shared().window();
    ASSERT_EQ(window->viewWithOutlet("PzFloatView"), first);

    // A rotation while the button is shown turns it and leaves the stored orientation.
    PzSDK::willAnimateRotationToInterfaceOrientation(3);
    EXPECT_EQ(PzSDK::shareInstance().orientation, 4);
    EXPECT_FLOAT_EQ(first->imageView->rotationDegrees(), 90.0f);
    PzSDK::hideFloatView();
    // The removal is looked at after a drawn frame, not straight after the hide.
    appRender();
    EXPECT_EQ(window->viewWithOutlet("PzFloatView"), nullptr);
    EXPECT_EQ(PzSDK::shareInstance().floatView, nullptr);
    ASSERT_TRUE(waitFor("/stat/report", 4));
    // The second 3015 comes from this hide; the rotation in between recorded nothing.
    EXPECT_EQ(reportedActions(), (std::vector<std::string>{"1002", "3010", "3015", "3015"}));
}

TEST_F(SdkFacade, SettingsAndPaymentWithoutALoggedInUserToastAndRecordNothing) {
    // Filled by hand rather than by a start, whose own 1002 report would spoil the check that no
    // report was sent at all.
    PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
    int called = 0;
    PzSDK::showSettingView([&] { ++called; });
    PzSDK::showChargeViewWithServerId("s1", "x", [&](const nlohmann::json&, const SdkError*) { ++called; });
    PzSDK::showChargeViewWithServerId("s1", "x", 1.0f, "d", [&](const nlohmann::json&, const SdkError*) { ++called; });
    settle();
    // One toast for each of the three refused openings, asking the player to log in first. The
    // callers' blocks stay uncalled, as `called` shows at the end.
    EXPECT_EQ(SdkScreen::shared().toastsShown(), (std::vector<std::string>(3, u8"请先登录")));
    EXPECT_FALSE(SdkScreen::shared().popup());
    EXPECT_TRUE(SdkScreen::shared().modals().empty());
    EXPECT_FALSE(PzSDK::shareInstance().chargeCenter());
    EXPECT_TRUE(standin().requestsTo("/stat/report").empty());
    EXPECT_EQ(called, 0);
}

TEST_F(SdkFacade, TheLoginOpensTheAutomaticLoginOnlyForAnAccountStoredForTheAppKey) {
    ASSERT_NO_FATAL_FAILURE(startSdk());
    struct Row {
        const char* name;
        const char* storedFor; // the app key the stored account logged in for; null: none
        bool autoLogin;
        const char* page;
    };
    // The rows keep pointers into this string, so it has to be a named variable that outlives
    // them.
    const std::string key = standin().appKey();
    const Row rows[] = {
        {"nothing stored", nullptr, true, "LoginViewController"},
        {"stored for another key", "0123456789abcdef0123", true, "LoginViewController"},
        {"stored for this key", key.c_str(), true, "AutoLoginViewController"},
        {"stored, automatic login not allowed", key.c_str(), false, "LoginViewController"},
    };
    // The start's 1002 is the first report. Each row then adds one 1101, so the waits run from 2
    // to 5, and the number of 1101 reports is always one less than the total.
    size_t reports = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row begins without accounts; otherwise the one stored by an earlier row would
        // decide which page the next one gets.
        AccountManager::deleteAllAccount();
        if (row.storedFor != nullptr) {
            Account account;
            account.name = "hero01";
            LoginInfo info;
            info.appkey = row.storedFor;
            info.tokenKey = "k";
            info.tokenSecret = "s";
            account.addLoginInfo(info);
            ASSERT_TRUE(AccountManager::storeAccount(account));
        }
        int called = 0;
        PzSDK::showLoginView([&](const nlohmann::json&, const SdkError*) { ++called; }, row.autoLogin);
        SdkPlaceholderPage* page = popupPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->className(), row.page);
        auto* nav = dynamic_cast<SdkNavigationController*>(SdkScreen::shared().popup().get());
        EXPECT_TRUE(nav->isNavigationBarHidden());
        EXPECT_EQ(nav->view()->frame().w, 273);
        EXPECT_EQ(nav->view()->frame().h, 268);
        ASSERT_TRUE(static_cast<bool>(page->args().completion));
        // The page's completion is called by hand, as a finished login would call it; the count
        // shows that it leads back to the caller's block.
        page->args().completion(nlohmann::json::object(), nullptr);
        EXPECT_EQ(called, 1) << "the page holds the caller's block";
        ASSERT_TRUE(waitFor("/stat/report", ++reports));
        const std::vector<std::string> actions = reportedActions();
        EXPECT_EQ(std::count(actions.begin(), actions.end(), "1101"), static_cast<long>(reports - 1));
        // An opening leaves a pop-up that is already shown, so this one has to be gone before the
        // next row opens its own.
        SdkScreen::shared().dismissPopup(0);
        appRender();
    }
    // The direct openings: the automatic login as asked, the login page over a
    // given page; neither records an action.
    PzSDK::showAutoLoginView([](const nlohmann::json&, const SdkError*) {});
    ASSERT_NE(popupPage(), nullptr);
    EXPECT_EQ(popupPage()->className(), "AutoLoginViewController");
    SdkScreen::shared().dismissPopup(0);
    appRender();
    PzSDK::showLoginViewInController(PzSDK::getRootController(), [](const nlohmann::json&, const SdkError*) {});
    ASSERT_NE(popupPage(), nullptr);
    EXPECT_EQ(popupPage()->className(), "LoginViewController");
    EXPECT_EQ(SdkScreen::shared().popup()->view()->frame().w, 273.0f) << "the page's own size, not the stack's";
    EXPECT_EQ(SdkScreen::shared().popup()->view()->frame().h, 268.0f);
    settle();
    // Still 5 after the two direct openings: the pause before it would have let a sixth report
    // arrive.
    EXPECT_EQ(standin().requestsTo("/stat/report").size(), reports);
}

TEST_F(SdkFacade, TheSettingsOpenForALoggedInUserAndTheFloatingButtonsTouchOpensThem) {
    ASSERT_NO_FATAL_FAILURE(startSdk());
    logIn();
    int dismissed = 0;
    PzSDK::showSettingView([&] { ++dismissed; });
    SdkPlaceholderPage* page = popupPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->className(), "SettingViewController");
    EXPECT_EQ(SdkScreen::shared().popup()->view()->frame().w, 273.0f) << "the page's own size, not the stack's";
    EXPECT_EQ(SdkScreen::shared().popup()->view()->frame().h, 268.0f);
    ASSERT_TRUE(static_cast<bool>(NetManager::shareManager().dismissBlock));
    // Calls the stored block directly to show that it is the one handed to showSettingView,
    // without closing the page, which the next step needs open.
    NetManager::shareManager().dismissBlock();
    EXPECT_EQ(dismissed, 1) << "the HTTP API holds the caller's block";
    // While a pop-up is shown, another opening leaves it.
    std::shared_ptr<SdkViewController> shown = SdkScreen::shared().popup();
    // The comparison is by pointer, and `shown` keeps the first pop-up alive, so a new one could
    // not pass for it by reusing its address.
    PzSDK::showSettingView([] {});
    EXPECT_EQ(SdkScreen::shared().popup(), shown);
    SdkScreen::shared().dismissPopup(0);
    appRender();

    PzSDK::showFloatView();
    PzFloatView* button = PzSDK::shareInstance().floatView;
    ASSERT_NE(button, nullptr);
    // Runs the handler itself in place of a simulated touch. With a user logged in it opens the
    // settings and shows no toast.
    button->floatViewTouchHandler();
    ASSERT_NE(popupPage(), nullptr);
    EXPECT_EQ(popupPage()->className(), "SettingViewController");
    EXPECT_TRUE(SdkScreen::shared().toastsShown().empty());
    ASSERT_TRUE(waitFor("/stat/report", 2));
    EXPECT_EQ(reportedActions(), (std::vector<std::string>{"1002", "3010"})) << "the settings record nothing";
}

TEST_F(SdkFacade, ARecordingTakesTheScreenOnTheGamesClockAndLandsInTheAlbum) {
    int reads = 0;
    // Each read fills 32 * 16 * 4 = 2048 bytes with a new grey value, 0, 30, 60 and so on,
    // wrapping past 255. The callback refers to the local `reads`, so it is removed below before
    // the case ends.
    PzScreenRecorder::setFrameSource([&](std::vector<uint8_t>& rgba, int& w, int& h) {
        w = 32;
        h = 16;
        rgba.assign(32 * 16 * 4, static_cast<uint8_t>(reads++ * 30));
        return true;
    });
    PzSDK& sdk = PzSDK::shareInstance();
    sdk.startRecord();
    ASSERT_NE(sdk.recorder(), nullptr);
    ASSERT_TRUE(sdk.recorder()->isRecording());
    // The game's frames: its clock and its scheduler move a 60th on.
    for (int i = 0; i < 200 && sdk.recorder()->framesWritten() < 6; ++i) {
        // 17 ms is the smallest whole step the recorder accepts, since 16 * 60 = 960 falls short
        // of 1000. The scheduler's update then lets the capture run. The limit of 200 passes ends
        // the loop if no frames are taken.
        clock.advance(17);
        SdkScreen::shared().window()->getScheduler()->update(1.0f / 60);
    }
    EXPECT_GE(sdk.recorder()->framesWritten(), 6);
    // Stopping finishes the file and tells the facade, which puts the copy into the album. The
    // recorder object remains, so it can still be asked below.
    sdk.stopRecord();
    PzScreenRecorder::setFrameSource(nullptr);
    EXPECT_FALSE(sdk.recorder()->isRecording());
    struct stat copy;
    EXPECT_EQ(stat((dataRoot() + "/album/pzsdk-recording.mp4").c_str(), &copy), 0);
    EXPECT_GT(copy.st_size, 0);
}

TEST_F(SdkFacade, ThePaymentCentreOpensAFreshPageWithWhatItWasGiven) {
    ASSERT_NO_FATAL_FAILURE(startSdk());
    logIn();
    PzSDK::showChargeViewWithServerId("s1", "zone=1", [](const nlohmann::json&, const SdkError*) {});
    // Held as a shared pointer to the end of the case, so the first page's address cannot be given
    // to the second and the check for two different pages means something.
    std::shared_ptr<SdkViewController> first = PzSDK::shareInstance().chargeCenter();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->className(), "ChargeCenterViewController");
    auto* free = dynamic_cast<SdkPlaceholderPage*>(first.get());
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->args().mode, 0);
    EXPECT_EQ(free->args().serverId, "s1");
    EXPECT_EQ(free->args().extraInfo, "zone=1");
    ASSERT_EQ(SdkScreen::shared().modals().size(), 1u);
    EXPECT_EQ(SdkScreen::shared().modals()[0]->className(), "PzNavigationController");
    // The first page is taken off the screen before the next opening.
    SdkScreen::shared().modals()[0]->dismissViewControllerAnimated(false);
    appRender();

    PzSDK::showChargeViewWithServerId("s2", "zone=2", 6.0f, u8"购买元宝60个",
                                      [](const nlohmann::json&, const SdkError*) {});
    auto* fixed = dynamic_cast<SdkPlaceholderPage*>(PzSDK::shareInstance().chargeCenter().get());
    ASSERT_NE(fixed, nullptr);
    EXPECT_NE(fixed, free) << "a new page for each opening";
    // The opening without a price gave mode 0; with a price and a description it is mode 1, and
    // both values reach the page unchanged.
    EXPECT_EQ(fixed->args().mode, 1);
    EXPECT_EQ(fixed->args().serverId, "s2");
    EXPECT_EQ(fixed->args().extraInfo, "zone=2");
    EXPECT_FLOAT_EQ(fixed->args().price, 6.0f);
    EXPECT_EQ(fixed->args().desc, u8"购买元宝60个");
    ASSERT_TRUE(waitFor("/stat/report", 3));
    EXPECT_EQ(reportedActions(), (std::vector<std::string>{"1002", "2001", "2201"}));
}

TEST_F(SdkFacade, CloseTellsOnlyADelegateThatAnswersTheOperation) {
    struct Row {
        const char* name;
        bool answerPay, answerLogin;
        int which;
        int pays, logins;
    };
    // `which` is a plain choice and not a set of bits: 3 calls neither operation, although 2 and 1
    // each call one. The last two rows let the delegate answer only the other operation.
    const Row rows[] = {
        {"3 does nothing", true, true, 3, 0, 0},
        {"2 to an answering delegate", true, true, 2, 1, 0},
        {"1 to an answering delegate", true, true, 1, 0, 1},
        {"2 to a delegate that does not answer", false, true, 2, 0, 0},
        {"1 to a delegate that does not answer", true, false, 1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto delegate = std::make_shared<RecordingDelegate>();
        delegate->answerPay = row.answerPay;
        delegate->answerLogin = row.answerLogin;
        PzSDK::shareInstance().delegate = delegate;
        PzSDK::shareInstance().close(row.which);
        EXPECT_EQ(delegate->pays, row.pays);
        EXPECT_EQ(delegate->logins, row.logins);
    }
    // The delegate is held weakly: once its owner lets go, closing tells no one.
    std::weak_ptr<RecordingDelegate> gone;
    {
        auto delegate = std::make_shared<RecordingDelegate>();
        gone = delegate;
        PzSDK::shareInstance().delegate = delegate;
    }
    // Shows that the facade added no owner of its own. The close after it has nothing to count; it
    // only has to get through with the delegate gone.
    EXPECT_TRUE(gone.expired());
    PzSDK::shareInstance().close(1);
}

TEST_F(SdkFacade, ABackgroundStayEndsTheSessionOnlyOnceTheRemainingTimeReaches570Seconds) {
    struct Row {
        const char* name;
        int staySeconds;
        size_t ends; // session ends during the stay, and so starts at the resume
    };
    // The allowance is 600 seconds, so a stay of 20 leaves 580 and keeps the session, while 30
    // leaves exactly 570 and ends it. At 40 the polls at 565 and 560 are below the limit too, yet
    // there is still one end.
    const Row rows[] = {
        {"20 s", 20, 0},
        {"30 s: exactly 570 s remain", 30, 1},
        {"40 s", 40, 1},
    };
    // The start and its waits are over before the stepped clock takes the fixture clock's place.
    ASSERT_NO_FATAL_FAILURE(startSdk());
    SteppedClock stepped(1700000000000ull);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the requests of the start or of the row before, so the counts below belong to
        // this stay alone.
        ASSERT_TRUE(standin().reset());
        PzSDK& sdk = PzSDK::shareInstance();
        sdk.gameOnpause(nullptr);
        EXPECT_EQ(sdkHeldBackgroundTasks(), 1);
        for (int t = 0; t < row.staySeconds; t += PzSDK::kPollSeconds)
            SteppedClock::advance(PzSDK::kPollSeconds * 1000);
        // The stay is made of whole poll steps: 30 seconds are 6 steps of 5.
        EXPECT_NEAR(sdkBackgroundTimeRemaining(), 600 - row.staySeconds, 0.001);
        if (row.ends == 1)
            ASSERT_TRUE(waitFor("/stat/session_end", 1));
        // This is the fixture's settle, which draws frames: the poller's decision runs on the main
        // thread and needs those ticks. It also shows that no second end is sent.
        settle();
        EXPECT_EQ(standin().requestsTo("/stat/session_end").size(), row.ends);
        EXPECT_EQ(sdk.talkingSended(), row.ends == 1);
        sdk.gameOnresume(nullptr);
        EXPECT_EQ(sdkHeldBackgroundTasks(), 0) << "the task begun is ended";
        // A poller still asleep wakes, finds the stay over and ends.
        SteppedClock::advance(PzSDK::kPollSeconds * 1000);
        EXPECT_EQ(PzSDK::backgroundPollersRunning(), 0);
        if (row.ends == 1) {
            // A resume starts a session only when the stay had ended one, so the number of starts
            // equals the number of ends in each row.
            ASSERT_TRUE(waitFor("/stat/session_start", 1));
            ASSERT_TRUE(waitFor("/track/active", 1));
        }
        settle();
        EXPECT_EQ(standin().requestsTo("/stat/session_start").size(), row.ends);
        EXPECT_EQ(standin().requestsTo("/stat/session_end").size(), row.ends);
        // The resume clears the mark, so the next stay can end the session again.
        EXPECT_FALSE(sdk.talkingSended());
    }
}

TEST_F(SdkFacade, APauseWithoutAResumeEndsTheTaskItHeldBeforeBeginningAnother) {
    SteppedClock stepped(1700000000000ull);
    PzSDK& sdk = PzSDK::shareInstance();
    sdk.gameOnpause(nullptr);
    const int first = sdk.heldBackgroundTask();
    // The second pause comes at the same clock time, so two pollers are now running while one task
    // is held.
    sdk.gameOnpause(nullptr);
    EXPECT_NE(sdk.heldBackgroundTask(), first);
    EXPECT_EQ(sdkHeldBackgroundTasks(), 1);
    sdk.gameOnresume(nullptr);
    EXPECT_EQ(sdkHeldBackgroundTasks(), 0);
    EXPECT_EQ(sdk.heldBackgroundTask(), kSdkInvalidBackgroundTask);
    // Both pollers went to sleep at the same clock value, so one step of 5 seconds wakes them
    // both. Each finds its stay over and ends.
    SteppedClock::advance(PzSDK::kPollSeconds * 1000);
    EXPECT_EQ(PzSDK::backgroundPollersRunning(), 0) << "both pollers stop: neither stay is under way";
}

TEST_F(SdkFacade, TheRemainingTimeRunsOutIntoTheExpirationHandlerOnce) {
    int expired = 0;
    // Uses the platform's background calls directly, without the facade, so no poller takes part
    // and the fixture's own clock can be moved.
    const int task = sdkBeginBackgroundTask([&] { ++expired; });
    clock.advance(599 * 1000);
    EXPECT_NEAR(sdkBackgroundTimeRemaining(), 1, 0.001);
    // 604 seconds have now passed of the 600 allowed; the remainder stops at 0 and does not become
    // -4.
    clock.advance(5 * 1000);
    // Asking twice and then drawing three frames gives a handler that would run more than once the
    // chance to do so.
    EXPECT_EQ(sdkBackgroundTimeRemaining(), 0);
    EXPECT_EQ(sdkBackgroundTimeRemaining(), 0);
    for (int i = 0; i < 3; ++i)
        appRender();
    EXPECT_EQ(expired, 1);
    sdkEndBackgroundTask(task);
    EXPECT_EQ(sdkBackgroundTimeRemaining(), 600) << "no stay under way";
}

TEST_F(SdkFacade, TheBackgroundAllowanceAndThePlainTimeOutAreWholeNumbersClamped) {
    struct Row {
        const char* name;
        // The same value is put into both settings, since they share the rules for reading a
        // number and differ only in default and limits.
        std::string json; // the setting's JSON value; empty: absent
        int seconds;      // the background allowance
        int timeoutMs;    // the plain time-out
    };
    // The allowance is held between 0 and 86400 and the time-out between 1 and 120000. Whole
    // numbers beyond a limit take the limit, even one too large for a signed 64-bit integer, which
    // must not wrap to a negative. Text that is no number, and fractions, leave the defaults of
    // 600 and 10000; 1.5 is not rounded.
    const Row rows[] = {
        {"absent", "", 600, 10000},
        {"a number", "20", 20, 20},
        {"decimal text", "\"45\"", 45, 45},
        {"negative", "-5", 0, 1},
        {"INT32_MIN", std::to_string(INT32_MIN), 0, 1},
        {"INT32_MAX", std::to_string(INT32_MAX), 86400, 120000},
        {"past 64 bits", "18446744073709551615", 86400, 120000},
        {"not a number", "\"abc\"", 600, 10000},
        {"a fraction", "1.5", 600, 10000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // New for each row, so a value that is refused shows the default and not what an earlier
        // row left.
        SdkSettings parsed;
        const std::string text =
            row.json.empty() ? "{}"
                             : "{\"background_allowance\": " + row.json + ", \"plain_timeout_ms\": " + row.json + "}";
        SdkSettings::parse(text, parsed);
        EXPECT_EQ(parsed.backgroundAllowanceSeconds, row.seconds);
        EXPECT_EQ(parsed.plainTimeoutMs, row.timeoutMs);
    }
}

TEST_F(SdkFacade, TheFirstPushTokenIsKept) {
    testing::internal::CaptureStderr();
    // The first token is stored; the second call finds it there, logs that a device token already
    // exists and leaves it alone.
    PzSDK::shareInstance().saveDeviceToken("token-1");
    PzSDK::shareInstance().saveDeviceToken("token-2");
    const std::string log = testing::internal::GetCapturedStderr();
    SdkUserDefaults::reload(); // written out at once
    std::string stored;
    ASSERT_TRUE(SdkUserDefaults::stringForKey("devicetoken", stored));
    EXPECT_EQ(stored, "token-1");
    EXPECT_NE(log.find(u8"devicetoken 已存在"), std::string::npos) << log;
}

} // namespace sdk_facade_test
