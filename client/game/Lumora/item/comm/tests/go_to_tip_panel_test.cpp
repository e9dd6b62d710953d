// The go-to tip panel on studio scene 400 over a scene of the real client, and
// through it the pop-up panel base: stacking once on top under the mask, centred;
// the close and go sprites; the league query queued for the owner; the copy of the
// parameters handed to the target; the back key and stray keys and releases that
// never reach the screen below.
#include "screen_plumbing.h"

#include "CScene.h"
#include "CSprite.h"
#include "CommonGoToTipPanel.h"
#include "PlaceholderScene.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "StringItem.h"
#include "app_render.h"

namespace plumbing {
namespace {

using tessel::CCommonGoToTipPanel;
using tessel::SceneBase;

class GoToPanel : public PlumbingScreen {
protected:
    void SetUp() override {
        PlumbingScreen::SetUp();
        // The target keeps its placeholder in this process: the formation's own tests check the real scene.
        tessel::SceneRegistry::registerScene(tessel::SCENE_PET_MAIN, {});
        owner = new OwnerScene(screen.mainProject());
        screen.show(owner);
        panel = new CCommonGoToTipPanel(screen.mainProject(), owner);
    }
    void TearDown() override {
        panel->hide();
        delete panel;
    }

    // How often the panel stands on the owner's pop-up stack.
    int copiesOnStack() {
        int n = 0;
        for (int i = 0; i < owner->getPopComponentsCount(); ++i) {
            n += owner->getPopComponent(i) == panel ? 1 : 0;
        }
        return n;
    }
    bool onTop() { return owner->getPopComponentsCount() > 0 && owner->getPopComponent() == panel; }
    // Sprite n of the panel's studio scene.
    tessel::CSprite* sprite(int n) {
        tessel::CScene* scene = panel->getScene();
        return scene != nullptr ? dynamic_cast<tessel::CSprite*>(scene->GetSprite(n)) : nullptr;
    }
    // Taps the middle of a sprite of the shown panel, in screen pixels.
    void tapSprite(int id) {
        tessel::CSprite* s = sprite(id);
        ASSERT_NE(s, nullptr) << "sprite " << id;
        screen.tap(panel->getX() + s->getX() + s->getWidth() / 2, panel->getY() + s->getY() + s->getHeight() / 2);
    }
    std::vector<tessel::ESceneIndex> history() { return tessel::SceneManager::getInstance()->getHistory(); }

    OwnerScene* owner = nullptr;
    CCommonGoToTipPanel* panel = nullptr;
};

TEST_F(GoToPanel, ShownTwiceItStandsOnceOnTopUnderTheMaskCentred) {
    ASSERT_GT(panel->getWidth(), 0);
    ASSERT_GT(panel->getHeight(), 0);
    ASSERT_NE(panel->m_pTextLabel, nullptr);
    EXPECT_GE(panel->getComponentIndexOf(panel->m_pTextLabel), 0);

    owner->m_bPopMaskEnabled = false;
    owner->m_nPopMaskColor = 0;
    panel->show("去看看", tessel::SCENE_PET_MAIN, nullptr);
    tessel::Component other;
    owner->addPopComponent(&other, true);
    ASSERT_FALSE(onTop());
    panel->show("再看看", tessel::SCENE_PET_MAIN, nullptr);
    EXPECT_EQ(copiesOnStack(), 1);
    EXPECT_TRUE(onTop());
    EXPECT_EQ(owner->getPopComponentsCount(), 2);
    EXPECT_TRUE(owner->m_bPopMaskEnabled);
    EXPECT_EQ(owner->m_nPopMaskColor, 0xA0000000u);
    EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
    EXPECT_EQ(panel->getY(), (480 - panel->getHeight()) / 2);
    EXPECT_EQ(std::string(panel->m_pTextLabel->getString()), "再看看");
    owner->removePopComponent(&other);
}

TEST_F(GoToPanel, WithoutAnOwnerShowDoesNothing) {
    CCommonGoToTipPanel lone(screen.mainProject(), nullptr);
    tessel::TScenePara para;
    para.arg = 5;
    lone.show("无主", tessel::SCENE_PET_MAIN, &para);
    EXPECT_EQ(std::string(lone.m_pTextLabel->getString()), "");
    EXPECT_EQ(lone.m_pScenePara, nullptr);
    EXPECT_EQ(lone.m_eTargetScene, static_cast<tessel::ESceneIndex>(0));
    EXPECT_EQ(owner->getPopComponentsCount(), 0);
    lone.hide();
}

TEST_F(GoToPanel, SpritesThreeAndOneCloseIt) {
    for (int id : {3, 1}) {
        panel->show("关闭", tessel::SCENE_PET_MAIN, nullptr);
        ASSERT_TRUE(onTop());
        tapSprite(id);
        EXPECT_EQ(copiesOnStack(), 0) << "sprite " << id;
        EXPECT_EQ(screen.current(), owner);
    }
    EXPECT_EQ(screen.server()->requestCount(), 0u);
}

TEST_F(GoToPanel, TheLeagueTargetQueuesTheLeagueQueryForTheOwnerAndStays) {
    panel->show("去帮会", tessel::SCENE_LEAGUE_MAIN, nullptr);
    const std::vector<tessel::ESceneIndex> before = history();
    const size_t queued = queue->queuedCount();
    tapSprite(2);
    EXPECT_EQ(copiesOnStack(), 0);
    // The tap's tick may already have taken the task from the queue.
    const tessel::TTransTaskParam* task = queue->queuedCount() > queued ? queue->m_vTasks.back()
                                          : queue->isBusy()             ? &queue->m_stCurTask
                                                                        : nullptr;
    ASSERT_NE(task, nullptr) << "the league query is queued";
    EXPECT_EQ((TaskFlags{task->cmd, task->showWaiting, task->silent}), (TaskFlags{192, true, false}))
        << "with the waiting indicator, not silent";
    EXPECT_EQ(task->scene, owner) << "queued on behalf of the owner";
    send([] {});

    const std::vector<standin::RecordedRequest> seen = takeRequests();
    ASSERT_EQ(commands(seen), (std::vector<uint32_t>{192}));
    EXPECT_EQ(recordOf<ORVL::TLeagueMineParamIn>(seen[0], "TLeagueMineParamIn").uid, "20001");
    EXPECT_EQ(owner->replies, (std::vector<int>{192})) << "the owner opens the league screen on the reply";
    EXPECT_EQ(screen.current(), owner);
    EXPECT_EQ(history(), before);
}

TEST_F(GoToPanel, TheGoSpriteShowsAnotherTargetPushedWithTheCopiedParameters) {
    int marker = 0;
    tessel::TScenePara para;
    para.arg = 1;
    para.arg2 = 2;
    para.returnScene = tessel::SCENE_HOME;
    para.mode = 3;
    para.extra = &marker;
    panel->show("去看看", tessel::SCENE_PET_MAIN, &para);
    ASSERT_NE(panel->m_pScenePara, nullptr);
    EXPECT_NE(panel->m_pScenePara, &para);
    para.clear(); // the caller's record may go once shown

    tapSprite(2);
    auto* target = dynamic_cast<tessel::PlaceholderScene*>(screen.current());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getSceneIndex(), tessel::SCENE_PET_MAIN);
    ASSERT_TRUE(target->hasShownPara());
    const tessel::TScenePara& shown = target->getShownPara();
    EXPECT_EQ(shown.arg, 1);
    EXPECT_EQ(shown.arg2, 2);
    EXPECT_EQ(shown.returnScene, tessel::SCENE_HOME);
    EXPECT_EQ(shown.mode, 3);
    EXPECT_EQ(shown.extra, &marker);
    ASSERT_FALSE(history().empty());
    EXPECT_EQ(history().back(), tessel::SCENE_PET_MAIN) << "pushed";
    EXPECT_EQ(copiesOnStack(), 0);
    EXPECT_EQ(screen.server()->requestCount(), 0u);
}

TEST_F(GoToPanel, EachShowKeepsItsOwnCopyAndTheLastGoesWithThePanel) {
    int first = 0, second = 0;
    {
        tessel::TScenePara para;
        para.arg = 7;
        para.extra = &first;
        panel->show("一", tessel::SCENE_PET_MAIN, &para);
    }
    {
        tessel::TScenePara para;
        para.arg2 = 8;
        para.extra = &second;
        panel->show("二", tessel::SCENE_HOME, &para);
    }
    ASSERT_NE(panel->m_pScenePara, nullptr);
    EXPECT_EQ(panel->m_pScenePara->arg, 0);
    EXPECT_EQ(panel->m_pScenePara->arg2, 8);
    EXPECT_EQ(panel->m_pScenePara->extra, &second);
    EXPECT_EQ(panel->m_eTargetScene, tessel::SCENE_HOME);
    panel->show("三", tessel::SCENE_HOME, nullptr);
    EXPECT_EQ(panel->m_pScenePara, nullptr) << "no parameters this time";
    {
        tessel::TScenePara para;
        para.extra = &first;
        panel->show("四", tessel::SCENE_PET_MAIN, &para);
    }
    panel->hide();
    delete panel; // deletes the label and the last copy; the blocks stay the callers'
    panel = new CCommonGoToTipPanel(screen.mainProject(), owner);
}

// ---- the pop-up panel base, through the go-to panel ----

TEST_F(GoToPanel, TheBackKeyHidesThePanelAndNeverReachesTheScreen) {
    panel->show("返回", tessel::SCENE_PET_MAIN, nullptr);
    const std::vector<tessel::ESceneIndex> before = history();
    screen.pressKey(APP_KEY_BACK);
    screen.tick(2);
    EXPECT_EQ(copiesOnStack(), 0);
    EXPECT_EQ(screen.current(), owner);
    EXPECT_EQ(history(), before);

    // Without the panel the same key is the screen's: home.
    screen.pressKey(APP_KEY_BACK);
    screen.tick(2);
    EXPECT_NE(screen.currentScene(tessel::SCENE_HOME), nullptr);
}

TEST_F(GoToPanel, OtherKeysAndStrayReleasesAreHandledAndThePanelStays) {
    panel->show("留下", tessel::SCENE_PET_MAIN, nullptr);
    for (int key : {1, 5, 23, 40, -1}) {
        EXPECT_TRUE(panel->keyPressed(key)) << key;
    }
    screen.pressKey(5);
    screen.tick(2);
    EXPECT_TRUE(onTop());

    for (bool touchOutHide : {true, false}) {
        panel->setTouchOutHide(touchOutHide);
        EXPECT_EQ(panel->m_bTouchOutHide, touchOutHide);
        // Panel-local points: an empty corner inside, and outside on every side.
        for (auto at : {std::pair<int, int>{2, 2}, {-40, 10}, {10, -40}, {2000, 10}, {10, 2000}}) {
            EXPECT_TRUE(panel->touchEventUp(at.first, at.second)) << at.first << "," << at.second;
        }
        screen.tap(20, 20); // outside the panel, on the screen below
        EXPECT_TRUE(onTop()) << "touch-out-hide " << touchOutHide;
        EXPECT_EQ(screen.current(), owner);
    }
}

} // namespace
} // namespace plumbing
