// The fallbacks a game without a feature's registration shows (the placeholder
// scene's back key, the stand-in pop-ups), the tests' stand-in sub-scene, two
// rules of the screens (the first beauty waiting to be won, the first-charge day
// count at UTC+8), the story players' look-up, and the offline panel's buttons
// reaching their owner.
#include "scene_base_fixture.h"

#include <string>

#include "BeautyScene.h"
#include "LeastPopPanel.h"
#include "LeastSubScene.h"
#include "PlaceholderScene.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "CFirstInChargeScene.h"

using namespace tessel;

namespace scenetest {
namespace {

class LeastFormsTest : public SceneBaseTest {};

TEST_F(LeastFormsTest, ThePlaceholderBackKeyReturnsAlongTheHistory) {
    SceneManager* manager = SceneManager::getInstance();
    manager->showScene(SCENE_HOME, nullptr, true);
    manager->showScene(SCENE_MY_BAG, nullptr, true);
    auto* bag = dynamic_cast<PlaceholderScene*>(manager->getScene(SCENE_MY_BAG));
    ASSERT_NE(bag, nullptr);
    // Taking a key does not mean acting on it: 7 is consumed, but the history keeps both scenes.
    EXPECT_TRUE(bag->keyPressed(7)) << "every key is taken";
    EXPECT_EQ(history(), (std::vector<ESceneIndex>{SCENE_HOME, SCENE_MY_BAG}));
    EXPECT_TRUE(bag->keyPressed(SceneBase::kKeyBack));
    EXPECT_EQ(history(), std::vector<ESceneIndex>{SCENE_HOME});
    // The history alone would not prove the switch, so the home must also be the system manager's
    // first component again.
    EXPECT_EQ(SystemManager::getSystemInstance()->getComponent(0), manager->getScene(SCENE_HOME));
}

TEST_F(LeastFormsTest, APlaceholderWithAPopUpLeavesTheKeyToIt) {
    SceneManager* manager = SceneManager::getInstance();
    manager->showScene(SCENE_HOME, nullptr, true);
    manager->showScene(SCENE_MY_BAG, nullptr, true);
    auto* bag = dynamic_cast<PlaceholderScene*>(manager->getScene(SCENE_MY_BAG));
    ASSERT_NE(bag, nullptr);
    LeastPopPanel panel(nullptr, "LeastPopPanel");
    bag->addPopComponent(&panel, false);
    // The key still counts as taken, but both history entries remain.
    EXPECT_TRUE(bag->keyPressed(SceneBase::kKeyBack));
    EXPECT_EQ(history().size(), 2u) << "no way back while a pop-up is open";
    // The panel is a local of this test while the bag belongs to the manager and outlives it, so
    // it must be detached before it goes out of scope.
    bag->removePopComponent(&panel);
}

TEST_F(LeastFormsTest, TheFirstOwnBeautyFollowsTheBeautyOrder) {
    // Writes the row under its id, replacing an earlier one; the order list is left alone, so a
    // beauty can have a row without a place in the order.
    auto own = [&](int16_t id, int16_t state) {
        ORVL::TBeautyInfo info;
        info.beauty.beautyId = id;
        info.beauty.state = state;
        commData->m_stLoginData.beauties[id] = info;
    };
    commData->m_stLoginData.beauties.clear();
    commData->m_stLoginData.beautyOrder = {1003, 1005, 1002, 1004};
    EXPECT_EQ(BeautyScene::getFirstOwnBeauty(*commData), 0) << "none owned";
    own(1002, 2);
    own(1004, 2);
    own(1005, 3);
    own(1001, 2); // owned in state 2 but not in the order
    // Walking the order, 1003 has no row yet and 1005 is in state 3, so 1002 is the first in state
    // 2; 1004 comes later.
    EXPECT_EQ(BeautyScene::getFirstOwnBeauty(*commData), 1002);
    // 1003 stands at the front of the order, so once it has state 2 it displaces 1002.
    own(1003, 2);
    EXPECT_EQ(BeautyScene::getFirstOwnBeauty(*commData), 1003);
}

TEST_F(LeastFormsTest, DayDistanceCountsCalendarDaysAtUtcPlus8) {
    // 2026-12-16 16:00:00 UTC is midnight of 17 December at UTC+8.
    const int32_t midnight = 1797436800;
    // The result depends on midnights crossed, not on 24-hour spans. From midnight - 1800 to
    // midnight + 600 is 40 minutes but counts 1. The last case spans 3 days and 10 seconds, from
    // 16 to 20 December at UTC+8, and counts 4. A later second time gives a negative count.
    struct Case {
        int32_t now, then, days;
    } cases[] = {
        {midnight - 1, midnight - 3600, 0},
        {midnight, midnight - 1, 1},
        {midnight + 600, midnight - 1800, 1},
        {midnight + 86399, midnight, 0},
        {midnight + 86400, midnight, 1},
        {midnight, midnight + 86400, -1},
        {midnight + 3 * 86400 + 5, midnight - 5, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFirstInChargeScene::dayDistance(c.now, c.then), c.days) << c.now << " " << c.then;
}

struct StoryScene : RecordingScene {
    using RecordingScene::RecordingScene;
    // Notes the question before answering, so refused groups appear in the list too.
    bool isStoryTrig(int a, int b) override {
        asked.push_back({a, b});
        return allow;
    }
    std::vector<std::pair<int, int>> asked;
    bool allow = true;
};

TEST_F(LeastFormsTest, AStoryPlayerStartsTheGroupOfItsModeKeyWhenTheOwnerAllows) {
    ORVL::TConfData& conf = commData->m_stConfData;
    // One line each, on the home; group 303 belongs to another scene.
    for (int32_t id : {301, 302, 303}) {
        ORVL::TStoryGroupCF& group = conf.storyGroups[id];
        group.id = id;
        group.sceneId = id == 303 ? SCENE_CHUANG_DANG : SCENE_HOME;
        group.triggerType = id;
        group.stories.resize(1);
        group.stories[0].stepType = 2;
        group.stories[0].dialogId = 1;
    }
    conf.dialogs[1].id = 1;
    // The keys are the player's guide type, then the two arguments of doStory: with type 8,
    // doStory(3, 1) finds group 301.
    conf.triggerStoryGroups[8][3][1] = 301;
    conf.triggerStoryGroups[11][2][20006] = 302;
    conf.triggerStoryGroups[8][4][1] = 303;
    StoryScene owner(project);
    HomeTrigStoryPlay play(&owner, SCENE_HOME);
    EXPECT_EQ(play.m_nGuideType, 8);
    // doStory returns 0 in every case here, started or not, so the step and the group id are what
    // tell the outcomes apart.
    EXPECT_EQ(play.doStory(3, 2), 0) << "no group";
    EXPECT_EQ(play.doStory(4, 1), 0) << "a group of another scene";
    EXPECT_EQ(play.m_nStep, StoryPlay::STORY_STEP_IDLE);
    EXPECT_EQ(play.doStory(3, 1), 0);
    EXPECT_EQ(play.m_nStoryGroupId, 301);
    // The step describes the script, not the panel: with a single line there is nothing left to
    // run while the dialog is still showing. That is why the test hides the panel itself before
    // going on.
    EXPECT_EQ(play.m_nStep, StoryPlay::STORY_STEP_ENDED) << "its one line is up";
    play.m_pDialogPanel->hide();
    // Changing the guide type moves the look-up to the other table branch, where 2 and 20006 lead
    // to group 302.
    play.m_nGuideType = 11;
    owner.allow = false;
    EXPECT_EQ(play.doStory(2, 20006), 0) << "the owner refuses";
    // The step stood at ENDED after group 301, so idle here shows that the refused call did not
    // leave the old state behind.
    EXPECT_EQ(play.m_nStep, StoryPlay::STORY_STEP_IDLE);
    owner.allow = true;
    EXPECT_EQ(play.doStory(2, 20006), 0);
    EXPECT_EQ(play.m_nStoryGroupId, 302);
    EXPECT_EQ(play.m_nStep, StoryPlay::STORY_STEP_ENDED);
    // Group 302 appears twice, once refused and once allowed. Group 303 is missing because the
    // scene check turns it down before the owner is asked.
    EXPECT_EQ(owner.asked, (std::vector<std::pair<int, int>>{{301, 0}, {302, 0}, {302, 0}}));
    play.m_pDialogPanel->hide();
}

TEST_F(LeastFormsTest, TheStandInSubSceneCountsWhatReachesIt) {
    LeastSubScene sub(project, scene, "AddVitScene");
    EXPECT_EQ(sub.getClassName(), "AddVitScene");
    EXPECT_EQ(sub.m_pParent, scene);
    TScenePara para;
    para.arg2 = 2;
    para.mode = 10;
    sub.showMap(&para);
    // The null call must add a second entry, not be skipped, so that a test can tell it from no
    // call.
    sub.showMap(nullptr);
    ASSERT_EQ(sub.m_vShownParas.size(), 2u);
    EXPECT_TRUE(sub.m_vShownParas[0].has);
    EXPECT_EQ(sub.m_vShownParas[0].arg2, 2);
    EXPECT_EQ(sub.m_vShownParas[0].mode, 10);
    EXPECT_FALSE(sub.m_vShownParas[1].has);
    sub.showNotify();
    // The key is counted below even though it is reported as not taken.
    EXPECT_FALSE(sub.keyPressed(4)) << "the hub's back key follows";
    sub.execute(EVENT_NET_REPLY, nullptr);
    sub.itemAction(nullptr, nullptr);
    EXPECT_EQ(sub.m_nShowNotifyCount, 1);
    EXPECT_EQ(sub.m_nKeyCount, 1);
    EXPECT_EQ(sub.m_nExecuteCount, 1);
    EXPECT_EQ(sub.m_nItemActionCount, 1);
}

TEST_F(LeastFormsTest, AStandInPopUpRecordsItsCallsAndClosesOnTheBackKey) {
    LeastPopPanel box(scene, "LeastPopPanel");
    EXPECT_FALSE(box.isOpen());
    box.show();
    EXPECT_TRUE(box.isOpen());
    // The text goes into the same list as the panel's own show and hide entries, so one comparison
    // at the end checks the order of all three.
    box.record("setFirstShow(true)");
    // The key is given to the scene, not to the box, so this covers the path from the scene to its
    // open pop-up. The single hide() entry below shows that the key closes the box through hide.
    EXPECT_TRUE(scene->keyPressed(SceneBase::kKeyBack)) << "the top pop-up takes the key";
    EXPECT_FALSE(box.isOpen());
    EXPECT_EQ(box.m_vCalls, (std::vector<std::string>{"show()", "setFirstShow(true)", "hide()"}));
}

} // namespace
} // namespace scenetest
