// The scene manager under a registered application root: the history and which
// scenes stay live, deferred deletion at the end of the tick, the back
// navigation, an index without a scene, clearScene, logout and enterGame
// through a test host. Scenes are placeholders that report their deletion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CABase.h"
#include "CommData.h"
#include "CProject.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PlaceholderScene.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "StringItem.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "app_os.h"
#include "app_render.h"
#include "draw_recorder.h"
#include "fake_clock.h"

using namespace tessel;

namespace {

// index -> whether its latest scene object is alive
std::map<int, bool> g_alive;

class TrackedScene : public PlaceholderScene {
public:
    TrackedScene(CProject* project, ESceneIndex index) : PlaceholderScene(project, index, "Tracked") {
        // The flag is kept per index, not per object: building a second scene of the same index
        // sets it again, and whichever constructor or destructor ran last decides its value.
        g_alive[index] = true;
    }
    ~TrackedScene() override { g_alive[getSceneIndex()] = false; }
};

// A tracked scene that takes a use of its project, as every game screen does.
class ProjectScene : public TrackedScene {
public:
    ProjectScene(CProject* project, ESceneIndex index) : TrackedScene(project, index) { setProject(project); }
};

const ESceneIndex A = SCENE_LOGIN_SELECT, B = SCENE_HOME, C = SCENE_FIGHT, D = SCENE_BOOK;

// The root object's part in logout and enterGame.
class TestHost : public SceneHost {
public:
    // Members are initialised in declaration order, so data must stay declared before config,
    // whose constructor receives it.
    TestHost() : data(new CommData()), config(new ConfigManager(data, nullptr)) {}
    ~TestHost() override {
        delete data;
        delete config;
    }
    // Logout reaches this through the host, and it calls back into the same manager. The counter
    // lets the test check that one logout resets once.
    void resetGame() override {
        ++resets;
        SceneManager::getInstance()->clear(true);
    }
    CommData* getCommData() override { return data; }
    ConfigManager* getConfigManager() override { return config; }
    // The placeholder scenes never send requests.
    ProtocolTransfer* getProtocolTransfer() override { return nullptr; }

    CommData* data;
    ConfigManager* config;
    int resets = 0;
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
        g_alive.clear();
        // mkdtemp writes the generated name over the X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char dir[] = "/tmp/scene_manager_testXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        appSetAppDataRoot(dir);
        appSetResRoot(dir); // no project there: scenes are built from an empty project
        setViewWidth(800);
        setViewHeight(480);
        root = new SystemManager();
        // The platform holds the root from here on and deletes it in appResetPlatformForTesting,
        // so the fixture must not delete it as well.
        appInit(root);
        for (const TSceneIndexInfo* row = g_sceneIndexTable; row != g_sceneIndexTable + g_sceneIndexCount; ++row) {
            const ESceneIndex index = row->index;
            // The index is captured by value because the factory is called long after this loop
            // iteration has ended.
            SceneRegistry::registerScene(index, [index](CProject* p) { return new TrackedScene(p, index); });
        }
        SceneManager::setHost(&host);
        sm = SceneManager::getInstance();
    }
    void TearDown() override {
        // The host is a member of the fixture and dies with it, while the manager's host pointer
        // is static, so it is cleared before the fixture goes away.
        SceneManager::setHost(nullptr);
        // Comes before the platform reset, so the manager is gone before the root is deleted.
        SceneManager::deleteInstance();
        for (const TSceneIndexInfo* row = g_sceneIndexTable; row != g_sceneIndexTable + g_sceneIndexCount; ++row) {
            SceneRegistry::registerScene(row->index, nullptr);
        }
        appResetPlatformForTesting(); // deletes the root with whatever is queued
        DrawRecorder::reset();
    }
    // One frame of the root. Scenes queued for deletion are destroyed here, so tests check g_alive
    // before and after this call.
    void tick() { root->handle(0.016f); }
    // Gives null when the current root is not a placeholder.
    PlaceholderScene* current() { return dynamic_cast<PlaceholderScene*>(SystemManager::getRoot()); }
    std::vector<ESceneIndex> history(std::initializer_list<ESceneIndex> l) { return std::vector<ESceneIndex>(l); }

    // Declared ahead of host, so it is constructed before the host's CommData and destroyed after
    // it.
    lumora_test::FakeClock testClock{1000000};
    SystemManager* root = nullptr;
    SceneManager* sm = nullptr;
    TestHost host;
};

} // namespace

TEST_F(SceneManagerTest, KeepsTheTargetAndTheLastTwoHistoryEntriesAndDeletesTheRestAtTheEndOfTheTick) {
    sm->showScene(A, nullptr, true);
    sm->showScene(B, nullptr, true);
    sm->showScene(C, nullptr, true);
    tick();
    EXPECT_TRUE(g_alive[A] && g_alive[B] && g_alive[C]);

    // With A, B, C in the history, switching to D keeps D and the last two entries, B and C. A
    // leaves the live scenes at once but stays in the history, and its object lasts until the
    // tick.
    sm->showScene(D, nullptr, true);
    EXPECT_EQ(sm->getHistory(), history({A, B, C, D}));
    EXPECT_FALSE(sm->isLive(A));
    EXPECT_TRUE(g_alive[A]) << "deletion is deferred to the root's tick";
    tick();
    EXPECT_FALSE(g_alive[A]);
    EXPECT_TRUE(g_alive[B]);
    EXPECT_TRUE(g_alive[C]);
    EXPECT_TRUE(g_alive[D]);
    EXPECT_EQ(current()->getSceneIndex(), D);
}

TEST_F(SceneManagerTest, ShowingTheCurrentSceneAgainPassesTheNewParametersWithoutADuplicateEntry) {
    sm->showScene(A, nullptr, true);
    TScenePara para;
    para.arg = 7;
    para.returnScene = A;
    sm->showScene(A, &para, true);
    EXPECT_EQ(sm->getHistory(), history({A}));
    ASSERT_EQ(current()->getSceneIndex(), A);
    // A count of 2 also proves that the same object was reused, since a rebuilt scene would have
    // counted only one showing.
    EXPECT_EQ(current()->getShowMapCount(), 2);
    EXPECT_EQ(current()->getShownPara().arg, 7);
}

TEST_F(SceneManagerTest, ASceneShownWithoutPushIsDroppedByTheNextSwitch) {
    sm->showScene(A, nullptr, true);
    sm->showScene(B, nullptr, false);
    EXPECT_EQ(sm->getHistory(), history({A}));
    EXPECT_EQ(current()->getSceneIndex(), B);
    // The scenes kept are the target C and the history entry A. B is in neither place, so this
    // switch queues it.
    sm->showScene(C, nullptr, true);
    tick();
    EXPECT_FALSE(g_alive[B]);
    EXPECT_TRUE(g_alive[A]);
    EXPECT_EQ(sm->getHistory(), history({A, C}));
}

TEST_F(SceneManagerTest, BackSceneFollowsTheHistoryAndRebuildsADroppedScene) {
    sm->showScene(A, nullptr, true);
    EXPECT_FALSE(sm->backScene(nullptr)) << "one entry: nowhere to go back to";
    EXPECT_EQ(sm->getHistory(), history({A}));
    EXPECT_EQ(current()->getSceneIndex(), A);

    sm->showScene(B, nullptr, true);
    sm->showScene(C, nullptr, true);
    sm->showScene(D, nullptr, true); // drops A
    tick();
    ASSERT_FALSE(g_alive[A]);

    TScenePara para;
    para.arg2 = 3;
    // From A, B, C, D each step removes the last entry and shows the one before it: first C, then
    // B, then A. A was deleted by the earlier tick, so the last step has to build it again through
    // its factory.
    EXPECT_TRUE(sm->backScene(&para));
    EXPECT_EQ(current()->getSceneIndex(), C);
    EXPECT_EQ(current()->getShownPara().arg2, 3);
    EXPECT_TRUE(sm->backScene(nullptr));
    tick();
    EXPECT_TRUE(g_alive[D]) << "backScene deletes nothing";
    EXPECT_TRUE(sm->backScene(nullptr));
    EXPECT_EQ(current()->getSceneIndex(), A);
    EXPECT_TRUE(g_alive[A]) << "rebuilt";
    EXPECT_EQ(sm->getHistory(), history({A}));
}

TEST_F(SceneManagerTest, AnIndexWithoutASceneLeavesTheScreenItsScenesAndTheHistory) {
    // 20005 names no screen; a registered factory may also fail to build one.
    SceneRegistry::registerScene(C, [](CProject*) -> StudioWindow* { return nullptr; });
    sm->showScene(A, nullptr, true);
    sm->showScene(B, nullptr, false); // on screen, not in the history
    for (ESceneIndex missing : {static_cast<ESceneIndex>(20005), C}) {
        SCOPED_TRACE(static_cast<int>(missing));
        // B is not in the history, so a successful switch would queue it for deletion. It survives
        // the tick only if the manager finds out that the target cannot be built before it drops
        // anything.
        sm->showScene(missing, nullptr, true);
        tick();
        EXPECT_EQ(current()->getSceneIndex(), B);
        EXPECT_TRUE(g_alive[B]);
        EXPECT_TRUE(sm->isLive(B));
        EXPECT_EQ(sm->getHistory(), history({A}));
        EXPECT_EQ(sm->getScene(missing), nullptr);
    }
    sm->showScene(D, nullptr, true);
    // The history is now A, D, so going back lands on A. The check fails only if the scene that
    // could not be built had still become current.
    EXPECT_FALSE(sm->backScene(nullptr) && current()->getSceneIndex() == C);
}

TEST_F(SceneManagerTest, ClearSceneRemovesEveryOccurrenceAndQueuesTheScene) {
    sm->showScene(A, nullptr, true);
    sm->showScene(B, nullptr, true);
    // A is no longer the current scene, so showing it adds a second entry; only repeating the
    // current scene adds none.
    sm->showScene(A, nullptr, true);
    sm->showScene(C, nullptr, true);
    ASSERT_EQ(sm->getHistory(), history({A, B, A, C}));
    sm->clearScene(A);
    EXPECT_EQ(sm->getHistory(), history({B, C}));
    EXPECT_FALSE(sm->isLive(A));
    tick();
    EXPECT_FALSE(g_alive[A]);
}

TEST_F(SceneManagerTest, LogoutLeavesOnlyTheLoginSceneAndOneHistoryEntry) {
    sm->showScene(A, nullptr, true);
    sm->showScene(SCENE_GUIDE, nullptr, true);
    sm->showScene(B, nullptr, true);
    sm->logout();
    EXPECT_EQ(host.resets, 1);
    // A is SCENE_LOGIN_SELECT, a different index from SCENE_LOGIN, so the single entry is a scene
    // shown by logout itself and not a survivor of the reset.
    EXPECT_EQ(sm->getHistory(), history({SCENE_LOGIN}));
    ASSERT_EQ(sm->m_mapScene.size(), 1u);
    EXPECT_TRUE(sm->isLive(SCENE_LOGIN));
    EXPECT_EQ(current()->getSceneIndex(), SCENE_LOGIN);
    tick();
    EXPECT_FALSE(g_alive[A] || g_alive[B] || g_alive[SCENE_GUIDE]);
    EXPECT_TRUE(g_alive[SCENE_LOGIN]);
}

TEST_F(SceneManagerTest, EnterGameShowsTheTutorialForGuideSteps0And3AndElseHomeWithTheLocalConfiguration) {
    // A stored local configuration for the current account (zone 0, user 0).
    host.data->m_mapLocalConfig["marks"][5] = 1;
    // The value is stored once, and each case then empties the map in memory, so a 1 found there
    // after enterGame can only have come from loading the stored configuration.
    ASSERT_TRUE(host.config->saveLocConfig());
    struct Case {
        int32_t guide;
        ESceneIndex shown;
        bool pushed, configLoaded;
    } cases[] = {{0, SCENE_GUIDE, false, false}, {3, SCENE_GUIDE, false, false},
                 {1, SCENE_HOME, true, true},    {2, SCENE_HOME, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        // Empties the history of the previous case, so the size checked below is 1 or 0 from this
        // case alone.
        sm->clear(true);
        host.data->m_mapLocalConfig.clear();
        host.data->m_stProfile.guideId = c.guide;
        sm->enterGame();
        EXPECT_EQ(current()->getSceneIndex(), c.shown);
        EXPECT_EQ(sm->getHistory().size(), c.pushed ? 1u : 0u);
        // operator[] adds a 0 for a missing key, so an unloaded configuration reads as 0. The
        // entry this creates is removed by the clear at the start of the next case.
        EXPECT_EQ(host.data->m_mapLocalConfig["marks"][5], c.configLoaded ? 1 : 0);
        tick();
    }
}

TEST_F(SceneManagerTest, ResourceProjectsLoadOnceByName) {
    CProject* first = sm->getResPrj(SceneManager::kMainProject);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sm->getResPrj(SceneManager::kMainProject), first);
    EXPECT_NE(sm->getResPrj("Other.dtx"), first);
}

class SceneManagerProjectTest : public SceneManagerTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first: it registers a TrackedScene factory for every table row
        // and would otherwise overwrite the three registered below.
        SceneManagerTest::SetUp();
        for (ESceneIndex index : {A, B, C}) {
            SceneRegistry::registerScene(index, [index](CProject* p) { return new ProjectScene(p, index); });
        }
    }
};

TEST_F(SceneManagerProjectTest, TheFirstScreenReleasingItsProjectLeavesItCachedForTheNext) {
    // The first screen on the main project takes a use and, deleted, releases it;
    // the cache's own use keeps the project for the next screen (ASan would
    // report the next screen's use of a freed project).
    StudioWindow* first = sm->getNewScene(A);
    ASSERT_NE(first, nullptr);
    CProject* project = sm->getResPrj(SceneManager::kMainProject);
    // One use belongs to the cache and one to the screen. Deleting the screen brings the count to
    // 1, and showing B brings it back to 2 on the same project.
    EXPECT_EQ(project->getUsedCount(), 2);
    delete first;
    sm->showScene(B, nullptr, true);
    ASSERT_EQ(current()->getSceneIndex(), B);
    EXPECT_EQ(current()->getProject(), project);
    EXPECT_EQ(project->getUsedCount(), 2);

    // The shown screen goes at the end of the tick; the project stays cached.
    sm->showScene(C, nullptr, false);
    // C's use had raised the count to 3. Clearing B only queues it, so its use is released in the
    // tick and the count returns to 2.
    sm->clearScene(B);
    tick();
    EXPECT_FALSE(g_alive[B]);
    EXPECT_EQ(sm->getResPrj(SceneManager::kMainProject), project);
    EXPECT_EQ(project->getUsedCount(), 2); // the cache's and C's
}

TEST_F(SceneManagerProjectTest, ClearingTheCacheLeavesAProjectInUseToItsLastScreen) {
    StudioWindow* screen = sm->getNewScene(A);
    ASSERT_NE(screen, nullptr);
    CProject* used = sm->getResPrj(SceneManager::kMainProject);
    sm->getResPrj("Other.dtx"); // no screen on it: freed by the clear (the leak check sees it)
    // The clear gives up the cache's use of each project: the main one drops from 2 to 1 and lives
    // on, the other from 1 to 0.
    sm->clearResPrj();
    EXPECT_TRUE(sm->m_mapResPrj.empty());
    EXPECT_EQ(used->getUsedCount(), 1);
    EXPECT_EQ(screen->getProject(), used);
    delete screen; // the last use: the project goes with it
    CProject* again = sm->getResPrj(SceneManager::kMainProject);
    // A count of 1 means a newly loaded project held by the cache alone. Its address is not
    // compared with the old one, because freed memory may be handed out again.
    EXPECT_EQ(again->getUsedCount(), 1);
}

TEST(LabelFactories, BigKeyLabelTakesTheAreaBoundsTheFontAndTheKeyColour) {
    CABase area;
    area.initBound(12, 34, 200, 30);
    std::unique_ptr<StringItem> label(newBigKeyString(&area, "名字"));
    EXPECT_EQ(label->getX(), 12);
    EXPECT_EQ(label->getY(), 34);
    EXPECT_EQ(label->getWidth(), 200);
    EXPECT_EQ(label->getHeight(), 30);
    EXPECT_EQ(label->getFontHeight(), 24);
    EXPECT_EQ(label->getFrontColor(), 0xFFFFED9Bu);
    EXPECT_STREQ(label->getString(), "名字");
}
