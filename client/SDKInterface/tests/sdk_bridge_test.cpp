// The SDK bridge: the default answers platform id 0 and does nothing; the fake
// posts its scripted answer through the main-thread task queue at a later tick
// and records its calls; the game root and the scene base reach the installed
// bridge from every hook the platform calls.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "FakeSdkBridge.h"
#include "LMGameSystem.h"
#include "NotificationCenter.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SystemManager.h"
#include "app_os.h"
#include "app_render.h"
#include "draw_recorder.h"
#include "fake_clock.h"

using namespace tessel;

namespace {

// Records the login notifications and copies their payloads, as observers do.
struct Observer : XAPPobject {
    void success(void* payload) {
        names.push_back(kSdkLoginSuccess);
        if (payload != nullptr)
            user = *static_cast<CSDKUserInfo*>(payload);
    }
    // A failure without a payload clears hadPayload but leaves the record from an earlier failure
    // in place, so read failure only while hadPayload is true.
    void failed(void* payload) {
        names.push_back(kSdkLoginFailed);
        hadPayload = payload != nullptr;
        if (payload != nullptr)
            failure = *static_cast<TSdkNotify*>(payload);
    }
    void open(void*) { names.push_back(kSdkOpenLogin); }
    std::vector<std::string> names;
    CSDKUserInfo user;
    TSdkNotify failure;
    bool hadPayload = false;
};

// Runs on a plain SystemManager instead of the game root, so a test sees just the bridge
// functions, the task queue and the notifications. Each test that wants a scripted bridge builds
// its own fake.
class SdkBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        DrawRecorder::reset(); // ticks draw into the recorder
        root = new SystemManager();
        appInit(root); // the platform owns it; a tick needs an instance to run tasks
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        centre->addObserver(&observer, notification_selector(Observer::success), kSdkLoginSuccess, nullptr);
        centre->addObserver(&observer, notification_selector(Observer::failed), kSdkLoginFailed, nullptr);
        centre->addObserver(&observer, notification_selector(Observer::open), kSdkOpenLogin, nullptr);
    }
    void TearDown() override {
        // The centre goes while observer still exists: gtest calls TearDown before the fixture's
        // members are destroyed, so no registration outlives the object it points to.
        NotificationCenter::destroyNotificationCenter();
        appResetPlatformForTesting();
    }
    lumora_test::FakeClock clock{1000000};
    SystemManager* root = nullptr;
    Observer observer;
};

// No fake is built here, so the calls land on the default bridge. Null texts are passed on
// purpose. The ticks before the last check matter: an answer posted through the queue would show
// up only after one.
TEST_F(SdkBridgeTest, TheDefaultBridgeAnswersPlatformZeroAndPostsNothing) {
    EXPECT_EQ(getSdkPlatformID(), 0);
    sdkDoLoginJNI();
    sdkChangeAccountJNI();
    sdkShowSpriteJNI();
    sdkHideSpriteJNI();
    showGameCenter();
    sdkQuitAppJNI();
    sdkDoChargeJNI(nullptr, "s", "zoneid=1&uin=2", 10, nullptr);
    sdkDoLoginOutJNI();
    showChargeWin();
    EXPECT_FALSE(sdkHandleOpenURL("lumora://x"));
    EXPECT_TRUE(doLoginCallback(true, nullptr, nullptr));
    appRender();
    appRender();
    EXPECT_TRUE(observer.names.empty());
}

TEST_F(SdkBridgeTest, TheFakeInstallsItselfAndStepsBackWhenDestroyed) {
    {
        // The inner block ends the fake's lifetime before the last check, which therefore sees
        // what its destructor leaves installed.
        FakeSdkBridge fake(15);
        EXPECT_EQ(SdkBridge::get(), &fake);
        EXPECT_EQ(getSdkPlatformID(), 15);
    }
    EXPECT_EQ(getSdkPlatformID(), 0) << "the default is back";
}

TEST_F(SdkBridgeTest, EachScriptedAnswerArrivesAtTheNextTickNeverInsideTheCall) {
    FakeSdkBridge fake(102);
    CSDKUserInfo user;
    user.setsID("game-7");
    user.setsToken("open-7");
    user.setsSecretToken("session-7");
    user.setsUserName("name-7");
    fake.answerSuccess(user);
    sdkDoLoginJNI();
    EXPECT_TRUE(observer.names.empty()) << "not from inside the call";
    appRender();
    ASSERT_EQ(observer.names, std::vector<std::string>{kSdkLoginSuccess});
    EXPECT_EQ(observer.user.getsID(), "game-7");
    EXPECT_EQ(observer.user.getsToken(), "open-7");
    EXPECT_EQ(observer.user.getSecretToken(), "session-7");
    EXPECT_EQ(observer.user.getsUserName(), "name-7");

    TSdkNotify failure;
    failure.result = 1;
    failure.errorCode = 1;
    fake.answerFailure(failure);
    sdkDoLoginJNI();
    // The script changes while the previous answer is still queued. What a login call delivers is
    // settled when the call is made, not when its task runs.
    fake.answerFailureWithoutPayload(); // the answer already posted keeps its payload
    sdkDoLoginJNI();
    fake.answerOpenLogin();
    sdkDoLoginJNI();
    // A login scripted to answer nothing is still recorded as a showLogin call but queues no task,
    // so five calls yield four notifications.
    fake.answerNothing();
    sdkDoLoginJNI();
    // The queue runs one task per tick.
    for (int i = 0; i < 5; ++i)
        appRender();
    // One success from the first tick plus three queued answers, in the order they were asked for.
    // The loop gives five ticks for three tasks, so a surplus notification would have time to
    // appear and fail the comparison.
    EXPECT_EQ(observer.names,
              (std::vector<std::string>{kSdkLoginSuccess, kSdkLoginFailed, kSdkLoginFailed, kSdkOpenLogin}));
    EXPECT_FALSE(observer.hadPayload) << "the last failure came without a payload";
    EXPECT_EQ(fake.count("showLogin"), 5);
}

TEST_F(SdkBridgeTest, TheChargeLogoutAndChargeWindowFunctionsReachTheInstalledBridge) {
    FakeSdkBridge fake(103);
    struct Row {
        const char* name;
        // Captureless lambdas convert to this plain function pointer, so a row can hold its
        // arguments inside the call.
        void (*call)();
        const char* recorded;
    };
    const Row rows[] = {
        {"charge", [] { sdkDoChargeJNI("a", "b", "zoneid=3&uin=2048", 15, "e"); },
         "doCharge a|b|zoneid=3&uin=2048|15|e"},
        {"charge with null texts", [] { sdkDoChargeJNI(nullptr, nullptr, nullptr, -1, nullptr); }, "doCharge |||-1|"},
        {"logout", [] { sdkDoLoginOutJNI(); }, "doLogout"},
        {"charge window", [] { showChargeWin(); }, "showChargeWin"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The fake's log grows across rows, so each row is measured against the size before it; a
        // bridge function that recorded twice or not at all stops the test here. With null texts
        // the fields between the bars are empty: three bars, -1, one bar.
        const size_t before = fake.calls().size();
        row.call();
        ASSERT_EQ(fake.calls().size(), before + 1);
        EXPECT_EQ(fake.calls().back(), row.recorded);
    }
}

TEST_F(SdkBridgeTest, AFailureRecordReachesTheObserverWhole) {
    FakeSdkBridge fake(7);
    TSdkNotify failure;
    failure.message = "m";
    // The two numbers differ so that swapped fields would be noticed.
    failure.result = 1005;
    failure.errorCode = 42;
    fake.answerFailure(failure);
    sdkDoLoginJNI();
    appRender();
    ASSERT_TRUE(observer.hadPayload);
    EXPECT_EQ(observer.failure.message, "m");
    EXPECT_EQ(observer.failure.result, 1005);
    EXPECT_EQ(observer.failure.errorCode, 42);
}

TEST_F(SdkBridgeTest, AnswerStillQueuedWhenThePlatformResetsIsDroppedUnrun) {
    FakeSdkBridge fake(7);
    fake.answerOpenLogin();
    sdkDoLoginJNI();
    appResetPlatformForTesting(); // drops the queued task with the instance
    // The reset took the first root with it, so a new one is registered; without an instance the
    // tick would run no tasks and the empty list would prove nothing.
    root = new SystemManager();
    appInit(root);
    appRender();
    EXPECT_TRUE(observer.names.empty());
}

// ---- the game root and the scene base reach the installed bridge --------------

// The root that XAPP() makes, registered, with the fake installed first: the
// root reads the platform id once as it is made.
class SdkBridgeRoot : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        // mkdtemp rewrites the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char dir[] = "/tmp/sdk_bridge_rootXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_dir = dir;
        appSetAppDataRoot(m_dir);
        appSetResRoot(m_dir);
        root = dynamic_cast<LMGameSystem*>(XAPP());
        ASSERT_NE(root, nullptr);
        appInit(root);
    }
    void TearDown() override {
        // The root goes before its directory, because deleting the player model saves the local
        // configuration.
        appResetPlatformForTesting(); // deletes the root
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    lumora_test::FakeClock clock{1000000};
    // As a member it is built before SetUp calls XAPP() and destroyed after TearDown, so it is
    // there for the root's whole life.
    FakeSdkBridge fake{15};
    LMGameSystem* root = nullptr;
    std::string m_dir;
};

TEST_F(SdkBridgeRoot, TheRootTakesItsPlatformIdAndForwardsEveryPlatformHook) {
    EXPECT_EQ(root->m_nSdkPlatformId, 15) << "XAPP() reads the bridge's platform id";
    root->onPause();
    root->onResume();
    root->doAppStatus(2, nullptr, nullptr);
    root->doAppStatus(1, nullptr, nullptr);
    root->handleOpenUrl("lumora://open");
    int token = 0;
    root->registerForRemote(&token);
    root->loginCallback(true, "a", "b");
    // The whole log is compared, so an extra, missing or reordered call fails. Its first entry
    // comes from XAPP() during SetUp, and the flag true is written as 1.
    EXPECT_EQ(fake.calls(), (std::vector<std::string>{"getSdkPlatformID", "enterBackground", "becomeActive",
                                                      "doAppStatus 2", "doAppStatus 1", "handleOpenURL lumora://open",
                                                      "registerForRemote", "loginCallback 1 a b"}));
}

// A bare scene in back-key mode 2.
struct QuitModeScene : SceneBase {
    explicit QuitModeScene(CProject* project) : SceneBase(project) { m_nBackMode = BACK_MODE_QUIT; }
};

TEST_F(SdkBridgeRoot, TheBackKeyInQuitModeAsksTheBridgeToQuit) {
    QuitModeScene scene(nullptr);
    // The key goes straight to the scene, not through the root's keyPressed.
    EXPECT_TRUE(scene.keyPressed(SceneBase::kKeyBack));
    EXPECT_EQ(fake.count("quitGame"), 1);
    scene.keyPressed(19); // another key goes to the components
    EXPECT_EQ(fake.count("quitGame"), 1);
}

} // namespace
