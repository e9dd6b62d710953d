// The game's root object registered with the platform as the shell does it:
// the factory's start values, the start sequence without the scroll-bar
// sprite, the order of a tick's work, event dispatch over the pop-ups, reset,
// the deferred logout on an account change and what shutdown writes. Time
// comes from a test clock; drawing goes to the recorder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CJceCommonData.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "LMGameSystem.h"
#include "LocalFile.h"
#include "LocalRecordFile.h"
#include "LocalRecords.h"
#include "LoginMsg.h"
#include "NotificationCenter.h"
#include "PlaceholderScene.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScrollPanel.h"
#include "Toast.h"
#include "app_os.h"
#include "app_render.h"
#include "draw_recorder.h"
#include "fake_clock.h"

using namespace tessel;

namespace {

// The tests drive a registered root object step by step and check what happened, and in what
// order, through one shared log. The scenes, panels, request queue, doomed object and observed
// root below add a line to it when they are called or deleted. A test clears the log just before
// the step it checks, then compares the whole vector, so an extra call fails as surely as a
// missing one. The fixture gives each test a new data folder and a scene registry filled with
// logging scenes. Its teardown deletes a root that is still registered, so destructor lines can
// appear in the log too.
std::vector<std::string> g_log;

// A scene that reports its tick, the events it gets and its deletion.
class LoggingScene : public PlaceholderScene {
public:
    LoggingScene(CProject* project, ESceneIndex index) : PlaceholderScene(project, index, "Logging") {}
    // The index goes into the text so that a test can tell which scene went: index 20006 logs
    // "scene20006.deleted".
    ~LoggingScene() override { g_log.push_back("scene" + std::to_string(getSceneIndex()) + ".deleted"); }
    void handle(float dt) override {
        // Logged before the base class runs, so this line precedes whatever the base tick causes.
        g_log.push_back("scene.handle");
        PlaceholderScene::handle(dt);
    }
    // The base class is not asked: the member below alone decides the result. The code becomes
    // part of the line, so event 5 logs "scene.execute5".
    bool execute(int code, void*) override {
        g_log.push_back("scene.execute" + std::to_string(code));
        return answer;
    }
    // False means the scene did not take the event, and the root then returns false as well.
    bool answer = false;
};

// A pop-up panel on the scene answering events as told.
class Panel : public Component {
public:
    Panel(std::string name, bool answer) : m_name(std::move(name)), m_answer(answer) {}
    bool execute(int code, void*) override {
        g_log.push_back(m_name + ".execute" + std::to_string(code));
        return m_answer;
    }
    std::string m_name;
    // Public and changeable, so one panel can stay on the scene while a test walks through several
    // answers.
    bool m_answer;
};

// Queued for deferred deletion; reports when it goes.
class Doomed : public XAPPobject {
public:
    // Queueing the object logs nothing. The line appears at the actual deletion, so its place in
    // the log shows where in the tick deferred deletions run.
    ~Doomed() override { g_log.push_back("doomed.deleted"); }
};

// A request queue that reports its turn; it never has a task to send.
class LoggingQueue : public ProtocolTransfer {
public:
    LoggingQueue() : ProtocolTransfer("http://127.0.0.1/g/GateServer", SceneManager::transferScreens()) {}
    void handle() override {
        g_log.push_back("queue.handle");
        ProtocolTransfer::handle();
    }
};

// The root with its own per-tick work made visible.
class ObservedRoot : public LMGameSystem {
protected:
    void handleOwnWork(float dt) override {
        // Logged first, with the real work still done afterwards, so the queue's turn shows up
        // behind this line.
        g_log.push_back("root.ownWork");
        LMGameSystem::handleOwnWork(dt);
    }
};

class GameRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the log is cleared: deleting a root left over from earlier would itself
        // log scene deletions.
        appResetPlatformForTesting();
        DrawRecorder::reset();
        g_log.clear();
        // mkdtemp writes the generated name over the six X characters, so this has to be a
        // writable array and not a pointer to a literal.
        char dir[] = "/tmp/game_root_testXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dataDir = dir;
        // Tests read and write the game's files directly under this folder: "user", "log.txt" and
        // "loc_config0_0".
        appSetAppDataRoot(dataDir);
        appSetResRoot(dataDir); // no "Lumora.dtx" there, so no sprite 371
        registerLoggingScenes();
    }
    // Every index shows a logging scene, the login road's own scenes included.
    static void registerLoggingScenes() {
        for (const TSceneIndexInfo* row = g_sceneIndexTable; row != g_sceneIndexTable + g_sceneIndexCount; ++row) {
            // A copy for the lambda to capture by value, because the factory is called long after
            // the loop pointer has moved on.
            const ESceneIndex index = row->index;
            SceneRegistry::registerScene(index, [index](CProject* p) { return new LoggingScene(p, index); });
        }
    }
    void TearDown() override {
        appResetPlatformForTesting(); // deletes a registered root: the shutdown path
        // The registry outlives the fixture, so the logging factories are taken out again. This
        // follows the platform reset, when the root is already gone.
        for (const TSceneIndexInfo* row = g_sceneIndexTable; row != g_sceneIndexTable + g_sceneIndexCount; ++row) {
            SceneRegistry::registerScene(row->index, nullptr);
        }
        DrawRecorder::reset();
    }
    // Builds, registers and starts a root the way the shell does.
    template <class Root = LMGameSystem> Root* startRoot() {
        // The order matters. The view size is set before the root is constructed, and the scenes
        // are registered after construction but before appStart, which already shows the first
        // scene. The returned pointer belongs to the platform from appInit on, so tests must not
        // delete it. The template parameter lets a test start a derived root.
        setViewWidth(800);
        setViewHeight(480);
        auto* root = new Root();
        registerLoggingScenes(); // over those the root registered at construction
        root->setResPath("/Data/Lumora/Resources/");
        appInit(root);
        appStart();
        return root;
    }
    // getRoot gives the current screen here, not the game object. The result is null when there is
    // no screen or it is not a logging scene.
    LoggingScene* scene() { return dynamic_cast<LoggingScene*>(SystemManager::getRoot()); }

    // As a member, the clock exists before SetUp and lasts until after TearDown, so it also covers
    // the root's start and shutdown.
    lumora_test::FakeClock testClock{1000000};
    std::string dataDir;
};

} // namespace

TEST_F(GameRootTest, XappMakesOneRootWithTheStartValues) {
    EventFace* first = XAPP();
    ASSERT_NE(first, nullptr);
    auto* root = dynamic_cast<LMGameSystem*>(first);
    ASSERT_NE(root, nullptr);
    // A value the factory does not use: if the second call built or initialised a root again, this
    // path would be lost.
    root->setResPath("/elsewhere/");
    EXPECT_EQ(XAPP(), first);
    EXPECT_EQ(root->getResPath(), "/elsewhere/") << "the second call changes nothing";
    root->setResPath("/Data/Lumora/Resources/");

    EXPECT_EQ(getViewWidth(), 800);
    EXPECT_EQ(getViewHeight(), 480);
    EXPECT_EQ(root->getWidth(), 800);
    EXPECT_EQ(root->getHeight(), 480);
    EXPECT_EQ(root->getSoundResPath(), "/Data/Lumora/Music/");
    EXPECT_EQ(root->getVideoPath(), "/Data/Lumora/Video/");
    EXPECT_EQ(root->getOrientation(), 1);
    EXPECT_EQ(root->m_nClientVersion, 2201);
    EXPECT_EQ(root->m_nRoomParamA, 10000);
    EXPECT_EQ(root->m_nSdkPlatformId, 0);
    EXPECT_EQ(root->m_nDefaultPlatformId, 0);
    EXPECT_EQ(root->m_nRoomParamB, 0);
    EXPECT_EQ(root->m_nRoomParamC, 0);
    EXPECT_EQ(root->m_nRoomParamD, 0);
    // The room protocol's start data takes the root's values, never its own.
    const CJceCommonData room;
    EXPECT_EQ(room.m_nRootParamA, root->m_nRoomParamB);
    EXPECT_EQ(room.m_nClientVersion, 2201);
    EXPECT_EQ(room.m_nRootParamB, 10000);
    EXPECT_EQ(room.m_nRootParamC, root->m_nRoomParamC);
    EXPECT_EQ(room.m_nRootParamD, root->m_nRoomParamD);
    ASSERT_NE(root->m_pProtocolTransfer, nullptr) << "the request queue is made with the root";
    ASSERT_NE(root->m_pCommData, nullptr);
    EXPECT_NE(root->m_pCommData->m_pProtocolData, nullptr) << "the model binds its protocol client";
    EXPECT_EQ(root->m_pConfigManager->getCommData(), root->m_pCommData);
    EXPECT_EQ(LMGameSystem::GetSystemInstance(), nullptr) << "not registered until the platform does it";
    // Registration also hands the root to the platform, so teardown deletes it.
    appInit(first);
    EXPECT_EQ(LMGameSystem::GetSystemInstance(), root);
}

TEST_F(GameRootTest, StartWithoutTheScrollBarSpriteKeepsTheBarWidthAndShowsTheLogo) {
    ORVL::TUserLocal saved;
    saved.account = "wuxia01";
    saved.autoLogin = true;
    // Has to be written before the root starts, because the start sequence reads the account from
    // this file.
    ASSERT_TRUE(saveToFile(dataDir + "/user", saved));

    // The capture encloses the start alone, since the message about the missing sprite is printed
    // there.
    testing::internal::CaptureStderr();
    LMGameSystem* root = startRoot();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no scroll-bar sprite 371"), std::string::npos) << err;
    EXPECT_EQ(ScrollPanel::ScrollBar_Width, 10);
    EXPECT_EQ(ScrollPanel::scrollBarRender, nullptr);
    EXPECT_EQ(root->m_pScrollBarRender, nullptr);

    EXPECT_EQ(LMGameSystem::user->account, "wuxia01");
    EXPECT_TRUE(LMGameSystem::user->autoLogin);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->getSceneIndex(), SCENE_LOGO);
    EXPECT_FALSE(scene()->hasShownPara());
    // The logo is shown without being recorded, so there is no way back to it through the history.
    EXPECT_TRUE(SceneManager::getInstance()->getHistory().empty());
    EXPECT_TRUE(NotificationCenter::sharedNotificationCenter()->observerExisted(root, "SDK_CHANGEACCOUNT_NOTIFY"));

    std::string log;
    ASSERT_TRUE(loadTxtFromFile(dataDir + "/log.txt", log));
    // Compares the whole file, so a second line or a lost space before the newline would fail.
    EXPECT_EQ(log, "i love this game ,let us begin ... \n");
}

// Every field of the account file is required: a file holding only tag 0 is
// rejected whole, and the account keeps what it held.
TEST_F(GameRootTest, ADamagedUserFileLeavesTheAccountAsItWas) {
    taf::JceOutputStream<taf::BufferWriter> onlyTagZero;
    onlyTagZero.write(std::string("intruder"), 0);
    // The account file holds Base64 text, so the bytes are encoded to make the missing fields the
    // only thing wrong with it.
    ASSERT_TRUE(writeFileAtomic(dataDir + "/user", taf::TC_Base64::encode(std::string(
                                                       onlyTagZero.getBuffer(), onlyTagZero.getLength()))));
    // The account is static and shutdown leaves it null, so after an earlier test there may be no
    // object to fill.
    if (LMGameSystem::user == nullptr)
        LMGameSystem::user = new ORVL::TUserLocal();
    ORVL::TUserLocal kept;
    kept.account = "wuxia01";
    kept.autoLogin = true;
    kept.rememberPassword = false;
    *LMGameSystem::user = kept;

    startRoot();
    EXPECT_EQ(LMGameSystem::user->account, "wuxia01");
    // Comparing the serialized bytes covers every serialized field, including those this test does
    // not name.
    EXPECT_EQ(taf::jceBytes(*LMGameSystem::user), taf::jceBytes(kept)) << "no field of the file taken";
}

TEST_F(GameRootTest, TheEngineTickWithItsDeletionsRunsBeforeTheRequestQueue) {
    ObservedRoot* root = startRoot<ObservedRoot>();
    // Kept so that it can be put back below. The logging queue lives on the stack, and the root
    // must not still point to it when this function returns.
    ProtocolTransfer* own = root->m_pProtocolTransfer;
    LoggingQueue queue;
    root->m_pProtocolTransfer = &queue;
    SystemManager::deleteGC(new Doomed());
    g_log.clear();
    root->handle(0.016f);
    root->m_pProtocolTransfer = own;
    // The current scene ticks first, then the deferred deletions run, then the root's own work,
    // and the request queue comes last. An object doomed during the scene's tick is therefore gone
    // before the queue's turn.
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene.handle", "doomed.deleted", "root.ownWork", "queue.handle"}));
}

TEST_F(GameRootTest, TheRootOwnsTheQueueScenesAndTheEnterMapBuilderReach) {
    LMGameSystem* root = startRoot();
    ASSERT_NE(root->m_pProtocolTransfer, nullptr);
    EXPECT_EQ(root->getProtocolTransfer(), root->m_pProtocolTransfer);
    // The static lookup, the getter and the field must all give the same queue; otherwise requests
    // would be added to one that the root does not tick.
    EXPECT_EQ(ProtocolData::getRequestQueue(), root->m_pProtocolTransfer);
    // The gate defaults to port 8080 and the gate path.
    EXPECT_EQ(root->m_pProtocolTransfer->m_nDefaultPort, 8080);
    EXPECT_NE(root->m_pProtocolTransfer->m_sDefaultURL.find("/g/GateServer"), std::string::npos);

    root->m_pCommData->m_pProtocolData->genEnterPveMapRequst(3);
    // No tick has run since the request was built, so it is still waiting in the queue.
    EXPECT_EQ(root->m_pProtocolTransfer->queuedCount(), 1u);
    EXPECT_EQ(root->m_pCommData->m_nCurrentMapId, 3);

    // The server's URL reply moves the gate of the requests that follow.
    root->setURL("http://10.1.2.3/g/GateServer", 9100);
    EXPECT_EQ(root->m_pProtocolTransfer->m_sDefaultURL, "http://10.1.2.3/g/GateServer");
    EXPECT_EQ(root->m_pProtocolTransfer->m_nDefaultPort, 9100);
    // The root is deleted here, so only the static lookup may be used afterwards.
    appResetPlatformForTesting(); // shutdown detaches the queue
    EXPECT_EQ(ProtocolData::getRequestQueue(), nullptr);
}

// The SDK platform index the game object keeps becomes the server's channel id
// in the client info of every request; an index outside the table gives the
// game object's default.
TEST_F(GameRootTest, TheClientInfoCarriesTheChannelOfTheSdkPlatformIndex) {
    LMGameSystem* root = startRoot();
    // Not an id the table contains, so 77 in a result can only come from the fallback.
    root->m_nDefaultPlatformId = 77;
    // The ids cannot be computed from the index: 3 gives 1002, 4 gives 1004 and 7 gives 1003. The
    // last entries probe the edges of both ranges: 0 and 16 around 1 to 15, 99 and 110 around 100
    // to 109, and a negative index.
    const struct {
        int32_t index, id;
    } cases[] = {
        {1, 1000},   {2, 1001},   {3, 1002},   {4, 1004},   {5, 1005},   {6, 1006},   {7, 1003},   {8, 1007},
        {9, 1008},   {10, 1009},  {11, 1010},  {12, 1012},  {13, 1013},  {14, 1014},  {15, 1015},  {100, 5000},
        {101, 5019}, {102, 5011}, {103, 5012}, {104, 5014}, {105, 5016}, {106, 5017}, {107, 5015}, {108, 5018},
        {109, 5013}, {0, 77},     {16, 77},    {99, 77},    {110, 77},   {-1, 77},
    };
    for (const auto& c : cases) {
        root->m_nSdkPlatformId = c.index;
        EXPECT_EQ(root->m_pCommData->getPlatformID(), c.id) << c.index;
    }

    root->m_nSdkPlatformId = 102;
    root->reset(); // a fresh model reads the same game object
    OrvlProtocol frame;
    // Follows the id all the way into a request: index 102 becomes 5011, is serialized and
    // Base64-encoded into the frame, and is decoded again below. The model is fetched through the
    // root because reset has replaced it.
    root->m_pCommData->m_pProtocolData->fillClientInfo(frame, CMD_ENTER_PVE_MAP);
    ORVL::TCommondInfo info;
    ProtocolData::stringDecode(taf::TC_Base64::decode(frame.stPackc.clientInfo), info);
    EXPECT_EQ(info.platformId, 5011);
    EXPECT_EQ(info.platformIdText, "5011");
    EXPECT_EQ(info.sdkName, "") << "no SDK login has filled it";

    appResetPlatformForTesting(); // the game object goes
    EXPECT_EQ(CommData().getPlatformID(), 0) << "the own-account platform";
}

TEST_F(GameRootTest, ExecuteOffersEventsToThePopUpsTopDownThenToTheScene) {
    LMGameSystem* root = startRoot();
    int payload = 1;
    Panel lower("lower", false), upper("upper", false);
    scene()->addPopComponent(&lower, false);
    // Added last, so it is on top and is asked first.
    scene()->addPopComponent(&upper, false);

    // Each row gives the three answers, the expected result and who is asked. In the second row
    // the lower panel takes the event, so the scene is never asked although it would answer true.
    struct Case {
        bool upperAnswer, lowerAnswer, sceneAnswer, result;
        std::vector<std::string> seen;
    } cases[] = {
        {true, true, true, true, {"upper.execute5"}},
        {false, true, true, true, {"upper.execute5", "lower.execute5"}},
        {false, false, true, true, {"upper.execute5", "lower.execute5", "scene.execute5"}},
        {false, false, false, false, {"upper.execute5", "lower.execute5", "scene.execute5"}},
    };
    for (const Case& c : cases) {
        upper.m_answer = c.upperAnswer;
        lower.m_answer = c.lowerAnswer;
        scene()->answer = c.sceneAnswer;
        g_log.clear();
        EXPECT_EQ(root->execute(5, &payload), c.result);
        EXPECT_EQ(g_log, c.seen);
    }

    g_log.clear();
    EXPECT_FALSE(root->execute(5, nullptr));
    EXPECT_TRUE(g_log.empty()) << "a null payload reaches nobody";
    // The panels are local variables, so the scene has to let go of them before they are
    // destroyed.
    scene()->removeAllPopComponent();
}

TEST_F(GameRootTest, ResetKeepsTheSoundSwitchesReloadsTheCacheAndDropsEveryScene) {
    LMGameSystem* root = startRoot();
    ORVL::TConfData conf;
    ASSERT_TRUE(root->m_pConfigManager->saveConfig(conf));
    // The two switches get opposite values, so swapping them or giving both the same default would
    // be noticed.
    root->m_pCommData->m_stSetting.soundOn = false;
    root->m_pCommData->m_stSetting.musicOn = true;
    root->m_pCommData->m_llServerTimeOffset = 12345;
    root->m_pCommData->m_stProfile.guideId = 9;
    SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
    // Lets the scene change finish its deferred deletions, so that they do not end up in the log
    // checked after the reset.
    root->handle(0.016f);

    g_log.clear();
    root->reset();
    EXPECT_FALSE(root->m_pCommData->m_stSetting.soundOn);
    EXPECT_TRUE(root->m_pCommData->m_stSetting.musicOn);
    EXPECT_EQ(root->m_pCommData->m_llServerTimeOffset, 0);
    EXPECT_EQ(root->m_pCommData->m_stProfile.guideId, 0);
    EXPECT_EQ(root->m_pCommData->m_stConfData.commConf["GAMEVERSION"], "2201") << "cache reloaded";
    EXPECT_EQ(root->m_pConfigManager->getCommData(), root->m_pCommData);
    EXPECT_TRUE(SceneManager::getInstance()->m_mapScene.empty());
    EXPECT_TRUE(SceneManager::getInstance()->getHistory().empty());
    root->handle(0.016f);
    // Reset empties the scene map at once but only queues the deletion. The old home scene is
    // still the current screen for one more tick, gets its handle call, and is deleted after it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene.handle", "scene20006.deleted"}));
}

TEST_F(GameRootTest, AnAccountChangeLogsOutInALaterTickNotInsideThePost) {
    LMGameSystem* root = startRoot();
    NotificationCenter::sharedNotificationCenter()->postNotification("SDK_CHANGEACCOUNT_NOTIFY");
    // The post has returned and the logo is still there: the logout must not remove a scene while
    // the notification is being delivered.
    EXPECT_EQ(scene()->getSceneIndex(), SCENE_LOGO);
    root->handle(0.016f); // the timer's clock starts
    root->handle(0.016f);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->getSceneIndex(), SCENE_LOGIN);
    // The login scene is the only entry, so going back cannot lead to a screen of the previous
    // account.
    EXPECT_EQ(SceneManager::getInstance()->getHistory(), std::vector<ESceneIndex>{SCENE_LOGIN});
    EXPECT_EQ(SceneManager::getInstance()->m_mapScene.size(), 1u);

    // The timer runs once: no second logout rebuilds the login scene.
    LoggingScene* login = scene();
    for (int i = 0; i < 5; ++i) root->handle(0.016f);
    EXPECT_EQ(scene(), login);
}

TEST_F(GameRootTest, ShutdownWritesTheLocalConfigurationOnceAndDeletesTheScenes) {
    LMGameSystem* root = startRoot();
    SceneManager::getInstance()->showScene(SCENE_LOGIN, nullptr, true);
    SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
    root->m_pCommData->m_mapLocalConfig["marks"][3] = 1;
    g_log.clear();
    // Deletes the root, so the pointer above is invalid from here on. The checks that follow use
    // only the log, the stored file and static members.
    appFinish();

    // Counts instead of comparing the whole log: the order of the two deletions is left open, but
    // each must happen exactly once.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "scene20001.deleted"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "scene20006.deleted"), 1);
    ORVL::TLocalConfig stored;
    ASSERT_TRUE(loadFromFile(dataDir + "/loc_config0_0", stored));
    EXPECT_EQ(stored.config["marks"][3], 1);
    EXPECT_EQ(LMGameSystem::user, nullptr);
}

TEST_F(GameRootTest, ATouchOrKeyRemovesAShowingToastFirst) {
    LMGameSystem* root = startRoot();
    // The first round uses a touch and the second a key. Each needs its own toast because the
    // input removes it.
    for (int round = 0; round < 2; ++round) {
        Toast::show("提示", false, 2.0f, 0.0f);
        // Makes sure the toast really is a child of the root, since the check for its absence
        // below would otherwise prove nothing.
        ASSERT_GE(root->getComponentIndexOf(Toast::getInstance()), 0);
        if (round == 0) {
            root->touchEventDown(10, 10);
        } else {
            root->keyPressed(4);
        }
        EXPECT_LT(root->getComponentIndexOf(Toast::getInstance()), 0) << "round " << round;
        EXPECT_EQ(SystemManager::getRoot(), scene()) << "the scene stays the current screen";
    }
}
