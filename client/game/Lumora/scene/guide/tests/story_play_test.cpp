// The story players over a small scene that keeps the players' contract: it
// continues the story when a story dialogue leaves its pop-up stack or a story
// animation ends, and records what the players tell it. Groups, lines and
// animations come from the configuration builder; the animations are objects
// of the demo project. Then the guide and trigger plays: their configuration
// keys and the steps at which a guide leaves for another screen.
#include "scene_base_fixture.h"

#include <functional>
#include <memory>
#include <string>

#include "CAction.h"
#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "PlaceholderScene.h"
#include "SceneRegistry.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"

using namespace tessel;

namespace scenetest {
namespace {

// Most groups below carry this scene index and each player is given it. A player passes over a
// group with another index, which the row with SCENE_MAIN_GUIDE checks.
const int32_t kStage = SCENE_GUIDE;
const int kAnimA = 1900; // demo objects with a finite action 0
const int kAnimB = 1901;
const int kNoAnim = 1902; // an object without actions

// How often text holds key.
int storyLogCount(const std::string& text, const std::string& key) {
    int n = 0;
    // The search resumes one character after the last hit, so overlapping hits count too. The
    // callers pass whole messages or the group's prefix, where this makes no difference.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
        ++n;
    return n;
}

// A scene that plays one story player as the scenes of the game do.
struct StoryStage : RecordingScene {
    using RecordingScene::RecordingScene;
    // The drop happens here, while the object is still a StoryStage, so a removal notice raised by
    // it still reaches the overrides below.
    ~StoryStage() override { drop(); }

    // The play goes first, so closing its line continues nothing.
    void drop() {
        delete guide;
        delete trig;
        // Both pointers must be null before the pop-up stack is emptied. A removed story panel
        // leads through notifyPopComponentRemoved to doStory, which would otherwise call a deleted
        // player.
        guide = nullptr;
        trig = nullptr;
        removeAllPopComponent();
    }
    // Goes on with whichever player is set, the guide first, and does nothing when there is none.
    // A trigger player gets the stored keys each time, so keys left set can start their group
    // again once it has ended.
    void doStory() {
        if (guide != nullptr)
            guide->doStory();
        else if (trig != nullptr)
            trig->doStory(key1, key2);
    }
    // Null when neither player is set. The cast gives both branches a common type, since the two
    // player classes are siblings under StoryPlay.
    StoryPlay* play() { return guide != nullptr ? static_cast<StoryPlay*>(guide) : trig; }
    // The base class handles the removal before the story moves on, because doStory may put the
    // next line up at once. Other pop-ups leaving the stack do not advance the story.
    void notifyPopComponentRemoved(Component* c) override {
        SceneBase::notifyPopComponentRemoved(c);
        if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
            doStory();
    }
    // Only the action the current player holds counts as a story animation; the end of another
    // action, or an end after drop, is ignored.
    void NotifyActionEnd(Component* c) override {
        auto* action = dynamic_cast<CAction*>(c);
        if (action == nullptr || play() == nullptr || action != play()->m_pAnimation)
            return;
        ++animationEnds;
        action->setVisible(false);
        // The player raises the lock when it starts an animation and the scene lowers it here,
        // before the story goes on. Over two animations in a row the count runs 1, 0, 1, 0. The
        // test against zero keeps it from going negative.
        if (m_nInputLockCount > 0)
            --m_nInputLockCount;
        doStory();
    }
    // Stores the main guide step of the profile next to the step reported, so a test can tell
    // whether the profile was written before or after this call.
    void guideNotify(int step) override {
        guideSteps.push_back(step);
        profileAtGuide.push_back(m_pCommData->m_stProfile.guideId);
    }
    // Records the pair even when the answer is no, so asked shows how often the player consulted
    // the scene and with which two values of the group.
    bool isStoryTrig(int a, int b) override {
        asked.push_back({a, b});
        return allow;
    }
    // The records are made before onEnd runs. A handler may start another story from here, and the
    // order in ended must still be the order in which the groups finished.
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override {
        ended.push_back(group.id);
        profileAtEnd.push_back(m_pCommData->m_stProfile.guideId);
        if (onEnd)
            onEnd(group);
    }

    // The stage owns both players and drop deletes them. The tests set one of the two at a time.
    GuideStoryPlay* guide = nullptr;
    TrigStoryPlay* trig = nullptr;
    // Used only when the story goes on through the stage's own doStory. A test that calls
    // trig->doStory directly passes its keys itself and leaves these at 0.
    int32_t key1 = 0, key2 = 0;
    bool allow = true;
    int animationEnds = 0;
    // Entries pair up by index: profileAtGuide[i] belongs to guideSteps[i], and profileAtEnd[i] to
    // ended[i].
    std::vector<int> guideSteps, profileAtGuide, ended, profileAtEnd;
    std::vector<std::pair<int, int>> asked;
    std::function<void(const ORVL::TStoryGroupCF&)> onEnd;
};

class StoryPlayTest : public SceneBaseTest {
protected:
    void SetUp() override {
        SceneBaseTest::SetUp();
        stage = new StoryStage(project);
        SystemManager::show(stage);
    }
    // Undoes SetUp in reverse. The base scene goes back on show and the stage leaves root before
    // it is deleted, so root is not left holding a dead component.
    void TearDown() override {
        SystemManager::show(scene);
        root->remove(stage);
        delete stage;
        SceneBaseTest::TearDown();
    }
    // A fresh stage state, configuration and profile step for one row.
    void reset(const ConfBuilder& conf, int32_t mainStep = 0) {
        // The old player and its open line go first, while the configuration they worked from is
        // still in place and before the records are cleared.
        stage->drop();
        stage->guideSteps.clear();
        stage->profileAtGuide.clear();
        stage->ended.clear();
        stage->profileAtEnd.clear();
        stage->asked.clear();
        stage->allow = true;
        stage->animationEnds = 0;
        stage->onEnd = nullptr;
        stage->m_nInputLockCount = 0;
        stage->key1 = stage->key2 = 0;
        commData->m_stConfData = conf.build();
        // Call reset before making a guide, because the guide starts from the profile: with
        // mainStep 12 the main guide stands at 12 and looks for 13. Only the main step and the
        // master are reset here. The other guide steps carry over, so a row sets the ones it
        // reads.
        commData->m_stProfile.guideId = mainStep;
        commData->m_stProfile.masterId = 0;
    }
    // One tap and one frame are enough to take a one-line dialogue off the stack. The removal
    // calls the stage's doStory, so on return the story has already moved on.
    void closeLine() {
        stage->touchEventDown(400, 240);
        stage->touchEventUp(400, 240);
        frame(0.033f);
    }
    // Frames until the count of ended story animations reaches n (at most 3 s of frames).
    bool runUntilAnimationEnds(int n) {
        // n is the total since reset, not the number of further ends: a row with two animations
        // waits for 1 and then for 2. Running out of frames returns false, and the caller's ASSERT
        // stops the row.
        for (int i = 0; i < 90 && stage->animationEnds < n; ++i)
            frame(0.033f);
        return stage->animationEnds >= n;
    }
    // Needs a player on the stage, as play() is used unchecked; the same holds for lineUp and
    // lineText.
    StoryDialogPanel* panel() { return stage->play()->m_pDialogPanel; }
    // Asks the pop-up stack instead of testing the pointer, because the player still has its panel
    // after the line has closed.
    bool lineUp() { return stage->hasPopComponent(panel()); }
    std::string lineText() { return panel()->m_pText->getString(); }

    StoryStage* stage = nullptr;
};

ConfBuilder lines(ConfBuilder conf, std::initializer_list<int32_t> ids) {
    for (int32_t id : ids)
        conf.dialog(confDialog(id, 0, 1, {"line " + std::to_string(id)}));
    return conf;
}

// A step is a pair of kind and id: kind 1 plays an animation, kind 2 a dialogue line, and the kind
// 3 used below is skipped. Each row starts with its own reset, so the rows do not depend on each
// other's order.
TEST_F(StoryPlayTest, GroupsPlayStepByStepAndEndAsTheSceneIsTold) {
    using Steps = std::vector<ConfStoryStep>;
    struct Row {
        const char* name;
        std::function<void()> run;
    };
    const Row rows[] = {
        {"a one-line guide group ends with the step written before the next lookup",
         [&] {
             reset(lines(ConfBuilder(), {1})
                       .storyGroup(10, kStage, Steps{{2, 1}})
                       .guideStory(ORVL::GUIDE_TYPE_MAIN, 1, 10));
             stage->guide = new MainGuideStoryPlay(stage, kStage, true);
             stage->doStory();
             // STORY_STEP_ENDED means that no step is left to play, not that the group is over.
             // The last line is still on screen, and the group ends only at the next doStory.
             EXPECT_EQ(stage->guide->m_nStep, StoryPlay::STORY_STEP_ENDED);
             EXPECT_TRUE(lineUp());
             EXPECT_EQ(stage->guide->m_nGuideId, 1);
             EXPECT_EQ(commData->m_stProfile.guideId, 0) << "written at the end";
             // Closing the line runs the whole ending: storyEndNotify sees profile step 0, then 1
             // is written, then the guide looks up step 2, finds no group and calls
             // guideNotify(2).
             closeLine();
             EXPECT_FALSE(lineUp());
             EXPECT_EQ(stage->ended, std::vector<int>{10});
             EXPECT_EQ(stage->profileAtEnd, std::vector<int>{0}) << "the scene hears first";
             EXPECT_EQ(commData->m_stProfile.guideId, 1);
             EXPECT_EQ(stage->guideSteps, std::vector<int>{2}) << "step 2 has no group";
             EXPECT_EQ(stage->profileAtGuide, std::vector<int>{1});
             EXPECT_EQ(stage->guide->m_nStep, StoryPlay::STORY_STEP_IDLE);
         }},
        {"a group of another scene index plays nothing and leaves the step",
         [&] {
             reset(lines(ConfBuilder(), {1})
                       .storyGroup(11, SCENE_MAIN_GUIDE, Steps{{2, 1}})
                       .guideStory(ORVL::GUIDE_TYPE_MAIN, 1, 11));
             stage->guide = new MainGuideStoryPlay(stage, kStage, true);
             stage->doStory();
             EXPECT_EQ(stage->guide->m_nGuideId, 0);
             EXPECT_EQ(commData->m_stProfile.guideId, 0);
             EXPECT_FALSE(lineUp());
             EXPECT_TRUE(stage->guideSteps.empty());
             // The scene index is compared before the scene is asked, so isStoryTrig is not called
             // for a group that belongs elsewhere.
             EXPECT_TRUE(stage->asked.empty());
         }},
        {"a refusing scene keeps the step for the next call",
         [&] {
             // The last two arguments, 7 and 8, are the pair the player hands to isStoryTrig.
             reset(lines(ConfBuilder(), {1})
                       .storyGroup(12, kStage, Steps{{2, 1}}, 7, 8)
                       .guideStory(ORVL::GUIDE_TYPE_MAIN, 1, 12));
             stage->guide = new MainGuideStoryPlay(stage, kStage, true);
             stage->allow = false;
             stage->doStory();
             EXPECT_EQ(stage->guide->m_nGuideId, 0);
             EXPECT_FALSE(lineUp());
             stage->allow = true;
             stage->doStory();
             EXPECT_EQ(stage->guide->m_nGuideId, 1);
             EXPECT_TRUE(lineUp());
             EXPECT_EQ(stage->asked, (std::vector<std::pair<int, int>>{{7, 8}, {7, 8}}));
         }},
        {"an action group hands the step to the scene, which records it",
         [&] {
             // The final 1 makes this an action group. Its step list is filled in on purpose, to
             // show that the line in it is not played.
             reset(lines(ConfBuilder(), {1})
                       .storyGroup(13, kStage, Steps{{2, 1}}, 0, 0, 1)
                       .guideStory(ORVL::GUIDE_TYPE_MAIN, 1, 13));
             stage->guide = new MainGuideStoryPlay(stage, kStage, true);
             stage->doStory();
             EXPECT_EQ(stage->guideSteps, std::vector<int>{1});
             EXPECT_FALSE(lineUp()) << "an action group never plays";
             EXPECT_EQ(stage->guide->m_nGuideId, 1);
             EXPECT_EQ(stage->guide->isCurGuideOver(), 0);
             stage->doStory();
             EXPECT_EQ(stage->guideSteps, std::vector<int>{1}) << "nothing until the scene records the step";
             // The test stands in for the scene here. Once the profile holds 1 the current step
             // counts as over, and the next call looks up step 2, which has no group and so goes
             // to guideNotify.
             commData->m_stProfile.guideId = 1;
             EXPECT_EQ(stage->guide->isCurGuideOver(), 1);
             stage->doStory();
             EXPECT_EQ(stage->guideSteps, (std::vector<int>{1, 2}));
         }},
        {"a running trigger story goes on whatever the keys; the call that ends it starts the next",
         [&] {
             // Group 20 answers to keys 1, 1 and group 21 to keys 2, 1. No story has keys 5, 5, so
             // the second call below can only go on with the running one.
             reset(lines(ConfBuilder(), {1, 2, 3})
                       .storyGroup(20, kStage, Steps{{2, 1}, {2, 2}})
                       .storyGroup(21, kStage, Steps{{2, 3}})
                       .triggerStory(ORVL::GUIDE_TYPE_BEAUTY, 1, 1, 20)
                       .triggerStory(ORVL::GUIDE_TYPE_BEAUTY, 2, 1, 21));
             stage->trig = new DayTaskTrigStoryPlay(stage, kStage);
             EXPECT_EQ(stage->trig->doStory(1, 1), 0);
             EXPECT_EQ(stage->trig->m_nStep, 1);
             EXPECT_EQ(lineText(), "line 1");
             // The result is 1 for this call, which continues a running story, and 0 for the calls
             // before and after it, which start one.
             EXPECT_EQ(stage->trig->doStory(5, 5), 1);
             EXPECT_EQ(stage->trig->m_nStep, StoryPlay::STORY_STEP_ENDED);
             EXPECT_EQ(lineText(), "line 2");
             EXPECT_EQ(stage->trig->doStory(2, 1), 0);
             EXPECT_EQ(stage->ended, std::vector<int>{20});
             EXPECT_EQ(stage->trig->m_nStoryGroupId, 21);
             EXPECT_EQ(lineText(), "line 3");
         }},
        {"a story the scene starts from its end handler keeps its first line",
         [&] {
             reset(lines(ConfBuilder(), {1, 2, 3})
                       .storyGroup(22, kStage, Steps{{2, 1}})
                       .storyGroup(23, kStage, Steps{{2, 2}, {2, 3}})
                       .triggerStory(ORVL::GUIDE_TYPE_BEAUTY, 1, 1, 22)
                       .triggerStory(ORVL::GUIDE_TYPE_BEAUTY, 2, 1, 23));
             stage->trig = new PonyRollTrigStoryPlay(stage, kStage);
             stage->onEnd = [&](const ORVL::TStoryGroupCF& g) {
                 if (g.id == 22)
                     stage->trig->doStory(2, 1);
             };
             stage->trig->doStory(1, 1);
             EXPECT_EQ(stage->trig->doStory(0, 0), 0);
             EXPECT_EQ(stage->trig->m_nStoryGroupId, 23);
             EXPECT_EQ(stage->trig->m_nStep, 1);
             EXPECT_EQ(lineText(), "line 2");
         }},
        {"two animations in a row: one lock each, the first leaves when the second starts",
         [&] {
             reset(ConfBuilder()
                       .animation(1, kAnimA)
                       .animation(2, kAnimB)
                       .storyGroup(30, kStage, Steps{{1, 1}, {1, 2}})
                       .triggerStory(ORVL::GUIDE_TYPE_LEVELMAP, 1, 1, 30));
             stage->trig = new MapNormalLevelTrigStoryPlay(stage, kStage);
             // The keys go through the stage because the second step is started by
             // NotifyActionEnd, which calls the stage's doStory.
             stage->key1 = stage->key2 = 1;
             stage->doStory();
             stage->key1 = stage->key2 = 0; // the group is not started again when it ends
             CAction* first = stage->trig->m_pAnimation;
             ASSERT_NE(first, nullptr);
             EXPECT_GE(stage->getComponentIndexOf(first), 0);
             EXPECT_EQ(stage->m_nInputLockCount, 1);
             ASSERT_TRUE(runUntilAnimationEnds(1));
             // When the wait returns, the end of the first animation has already started the
             // second inside the same notice, so m_pAnimation has changed.
             CAction* second = stage->trig->m_pAnimation;
             EXPECT_NE(second, first);
             EXPECT_LT(stage->getComponentIndexOf(first), 0);
             EXPECT_GE(stage->getComponentIndexOf(second), 0);
             EXPECT_EQ(stage->m_nInputLockCount, 1);
             ASSERT_TRUE(runUntilAnimationEnds(2));
             EXPECT_EQ(stage->m_nInputLockCount, 0);
             EXPECT_EQ(stage->ended, std::vector<int>{30});
         }},
        {"master 1 takes each line from the second table",
         [&] {
             ConfBuilder conf;
             // The flag true puts a dialogue into the second table. Id 40 is in both tables with
             // different texts, id 41 only in the first.
             conf.dialog(confDialog(40, 0, 1, {"first table"}))
                 .dialog(confDialog(40, 0, 1, {"second table"}), true)
                 .dialog(confDialog(41, 0, 1, {"first only"}))
                 .storyGroup(40, kStage, Steps{{2, 41}, {2, 40}})
                 .triggerStory(ORVL::GUIDE_TYPE_WORLDMAP, 1, 1, 40);
             reset(conf);
             // Must come after reset, which sets the master back to 0. Step {2, 41} is then
             // skipped, {2, 40} shows the text of the second table, and no step is left.
             commData->m_stProfile.masterId = 1;
             stage->trig = new WorldMapTrigStoryPlay(stage, kStage);
             stage->trig->doStory(1, 1);
             EXPECT_EQ(lineText(), "second table") << "line 41 is not in the second table";
             EXPECT_EQ(stage->trig->m_nStep, StoryPlay::STORY_STEP_ENDED);
         }},
        {"unplayable steps are skipped and the lock stays down",
         [&] {
             reset(lines(ConfBuilder(), {1})
                       .animation(1, kNoAnim)
                       .storyGroup(50, kStage, Steps{{1, 1}, {1, 9}, {3, 1}, {2, 99}, {2, 1}})
                       .triggerStory(ORVL::GUIDE_TYPE_EQUIPMENT, 1, 1, 50));
             stage->trig = new EquipStrongTrigStoryPlay(stage, kStage);
             testing::internal::CaptureStderr();
             stage->trig->doStory(1, 1);
             const std::string log = testing::internal::GetCapturedStderr();
             EXPECT_EQ(lineText(), "line 1");
             EXPECT_EQ(stage->trig->m_nStep, StoryPlay::STORY_STEP_ENDED);
             EXPECT_EQ(stage->trig->m_pAnimation, nullptr);
             // A lock taken for an animation that cannot run would stay for good, since no
             // NotifyActionEnd would come to lower it.
             EXPECT_EQ(stage->m_nInputLockCount, 0);
             // One line for each skipped step, none for the line played.
             for (const char* line : {"story group 50: step 0: project object 1902 has no action 0; skipped\n",
                                      "story group 50: step 1 has no animation 9; skipped\n",
                                      "story group 50: step 2 is of kind 3; skipped\n",
                                      "story group 50: step 3 has no dialogue line 99; skipped\n"})
                 EXPECT_EQ(storyLogCount(log, line), 1) << line << log;
             // The shared prefix is counted as well, so a message about the fifth step or a
             // repeated one would fail the row.
             EXPECT_EQ(storyLogCount(log, "story group 50"), 4) << log;
         }},
        {"a lone unplayable guide step ends its group and the guide goes on",
         [&] {
             reset(ConfBuilder()
                       .animation(1, kNoAnim)
                       .storyGroup(60, kStage, Steps{{1, 1}})
                       .guideStory(ORVL::GUIDE_TYPE_MAIN, 1, 60));
             stage->guide = new MainGuideStoryPlay(stage, kStage, true);
             // No line or animation is there to call back, so this one call does it all: it skips
             // the step, ends group 60, writes 1 and hands step 2 to the scene.
             stage->doStory();
             EXPECT_EQ(stage->ended, std::vector<int>{60});
             EXPECT_EQ(commData->m_stProfile.guideId, 1);
             EXPECT_EQ(stage->guideSteps, std::vector<int>{2});
             EXPECT_EQ(stage->m_nInputLockCount, 0);
         }},
        {"an empty trigger group ends in the call that starts it",
         [&] {
             reset(ConfBuilder().storyGroup(70, kStage, Steps{}).triggerStory(ORVL::GUIDE_TYPE_SOUL, 1, 1, 70));
             stage->trig = new HomeTrigStoryPlay(stage, kStage);
             // The home's play starts with another guide type, and the group is filed under
             // GUIDE_TYPE_SOUL, so the type is set before the first call. The cast is needed
             // because trig has the base type.
             static_cast<HomeTrigStoryPlay*>(stage->trig)->m_nGuideType = ORVL::GUIDE_TYPE_SOUL;
             testing::internal::CaptureStderr();
             EXPECT_EQ(stage->trig->doStory(1, 1), 0);
             const std::string log = testing::internal::GetCapturedStderr();
             EXPECT_EQ(storyLogCount(log, "story group 70 has no steps; it ends at once\n"), 1) << log;
             EXPECT_EQ(storyLogCount(log, "story group 70"), 1) << log;
             EXPECT_EQ(stage->ended, std::vector<int>{70});
             // Idle, not STORY_STEP_ENDED: with nothing on screen, no later notice would come to
             // finish the group.
             EXPECT_EQ(stage->trig->m_nStep, StoryPlay::STORY_STEP_IDLE);
             EXPECT_FALSE(lineUp());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A failed ASSERT inside a row returns from that row's lambda only, so the rows after it
        // still run.
        row.run();
    }
}

// ---- guide and trigger plays ---------------------------------------------------

class StoryPlaysTest : public StoryPlayTest {
protected:
    void SetUp() override {
        StoryPlayTest::SetUp();
        // Each screen a guide leaves for is the placeholder here.
        for (ESceneIndex index :
             {SCENE_JIE_BIAO, SCENE_PET_MAIN, SCENE_TEAM_MANAGE_GUIDE, SCENE_POINTS, SCENE_HOME, SCENE_MAIN_GUIDE})
            SceneRegistry::registerScene(index, {});
    }
    // The placeholder on show after a switch, with the history's last entry.
    PlaceholderScene* shown() {
        // Null when the scene on show is not a placeholder, for instance when the stage never
        // left. Callers assert on it before they read the target.
        return dynamic_cast<PlaceholderScene*>(SystemManager::getSystemInstance()->getComponent(0));
    }
    void backToStage() {
        // The history is emptied before the stage returns, so what a row finds in it comes from
        // its own switch.
        SceneManager::getInstance()->clear(true);
        SystemManager::show(stage);
    }
};

TEST_F(StoryPlaysTest, GuidePlaysLeaveTheirScreenAtTheirStepsAndTriggerPlaysFollowTheirKeys) {
    ORVL::TProfileDb& profile = commData->m_stProfile;
    // push says whether the target must appear in the scene history. arg, returnScene and mode are
    // compared only when hasPara is set, so their zeros in the other rows mean nothing.
    struct Switch {
        const char* name;
        std::function<GuideStoryPlay*()> make; // sets the profile step first
        ESceneIndex scene;
        bool push, hasPara;
        int32_t arg, returnScene, mode;
    };
    // The equipment and sect book rows expect this 7 as their arg. reset does not touch it, so
    // setting it once serves the whole table.
    commData->m_nStageScreenMapId = 7;
    const Switch switches[] = {
        {"arena at 10009",
         [&] {
             profile.arenaGuideStep = 10009;
             return new ArenaGuideStoryPlay(stage, kStage);
         },
         SCENE_JIE_BIAO, false, true, 1, 0, 0},
        {"beauty at 15",
         [&] {
             profile.beautyHouseGuideStep = 15;
             return new BeautyGuideStoryPlay(stage, kStage);
         },
         SCENE_TEAM_MANAGE_GUIDE, false, true, 0, 0, 4},
        {"equipment at 20",
         [&] {
             profile.equipGuideStep = 20;
             return new EquipmentGuideStoryPlay(stage, kStage);
         },
         SCENE_POINTS, true, true, 7, 0, 3},
        {"sect book at 20",
         [&] {
             profile.bookSkillGuideStep = 20;
             return new SectBookGuideStoryPlay(stage, kStage);
         },
         SCENE_POINTS, true, true, 7, 0, 3},
        {"soul at 20",
         [&] {
             profile.soulGuideStep = 20;
             return new SoulGuideStoryPlay(stage, kStage);
         },
         SCENE_POINTS, false, false, 0, 0, 0},
        {"upgrade at 23",
         [&] {
             profile.upgradeGuideStep = 23;
             return new UpgradeGuideStoryPlay(stage, kStage);
         },
         SCENE_POINTS, true, true, 1, SCENE_SOUL, 3},
        {"beauty change at 11",
         [&] {
             profile.beautyChangeGuideStep = 11;
             return new BeautyChangeGuideStoryPlay(stage, kStage);
         },
         SCENE_HOME, false, true, 3, 0, 8},
        {"beauty change at 5",
         [&] {
             profile.beautyChangeGuideStep = 5;
             return new BeautyChangeGuideStoryPlay(stage, kStage);
         },
         SCENE_MAIN_GUIDE, false, false, 0, 0, 0},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        // The configuration is empty on purpose: the switches depend on the step alone, and no
        // story group is needed for them.
        reset(ConfBuilder());
        backToStage();
        stage->guide = s.make();
        const int32_t step = stage->guide->m_nGuideId;
        stage->doStory();
        PlaceholderScene* target = shown();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->getSceneIndex(), s.scene);
        EXPECT_EQ(history(), s.push ? std::vector<ESceneIndex>{s.scene} : std::vector<ESceneIndex>{});
        EXPECT_EQ(target->hasShownPara(), s.hasPara);
        if (s.hasPara) {
            EXPECT_EQ(target->getShownPara().arg, s.arg);
            EXPECT_EQ(target->getShownPara().returnScene, s.returnScene);
            EXPECT_EQ(target->getShownPara().mode, s.mode);
        }
        EXPECT_EQ(stage->guide->m_nGuideId, step) << "the play does not advance";
        // Leaving for another screen replaces the report to the scene. Without a switch, a guide
        // with no group would have called guideNotify with its next step.
        EXPECT_TRUE(stage->guideSteps.empty());
    }

    // The arena board again at every idle call.
    reset(ConfBuilder());
    backToStage();
    profile.arenaGuideStep = 10009;
    stage->guide = new ArenaGuideStoryPlay(stage, kStage);
    stage->doStory();
    SystemManager::show(stage);
    // The step is still 10009, since the switch does not advance it, so the second call opens the
    // board once more and the count reaches 2.
    stage->doStory();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getShowMapCount(), 2);

    // The beauty guide at 117 by the battle team: one general opens the general
    // screen; more write 6 into the beauty-change step and open the team tutorial
    // on the first slot that is not the own hero, or slot 1 when all are.
    struct Team {
        std::vector<int16_t> generals;
        ESceneIndex scene;
        bool hasPara;
        int32_t arg;
    };
    // 10001 is the own hero. The first other general decides arg: slot 0 in {1002, 10001}, slot 2
    // in {10001, 10001, 1003}, and the fallback 1 in {10001, 10001}.
    const Team teams[] = {{{10001}, SCENE_PET_MAIN, false, 0},
                          {{1002, 10001}, SCENE_TEAM_MANAGE_GUIDE, true, 0},
                          {{10001, 10001, 1003}, SCENE_TEAM_MANAGE_GUIDE, true, 2},
                          {{10001, 10001}, SCENE_TEAM_MANAGE_GUIDE, true, 1}};
    for (const Team& t : teams) {
        SCOPED_TRACE(testing::Message() << "team of " << t.generals.size() << ", first " << t.generals[0]);
        reset(ConfBuilder());
        backToStage();
        // reset leaves the login data alone, so the team of the last row has to be cleared by
        // hand.
        commData->m_stLoginData.team.clear();
        for (int16_t id : t.generals) {
            ORVL::TTeamGeneralDb slot;
            slot.generalId = id;
            commData->m_stLoginData.team.push_back(slot);
        }
        // Set to 0 so that a 6 found afterwards was written by this row's call and not left over
        // from the row before.
        profile.beautyChangeGuideStep = 0;
        profile.beautyHouseGuideStep = 117;
        stage->guide = new BeautyGuideStoryPlay(stage, kStage);
        stage->doStory();
        ASSERT_NE(shown(), nullptr);
        EXPECT_EQ(shown()->getSceneIndex(), t.scene);
        EXPECT_EQ(history().empty(), t.hasPara) << "the general screen is pushed, the tutorial not";
        EXPECT_EQ(shown()->hasShownPara(), t.hasPara);
        if (t.hasPara) {
            EXPECT_EQ(shown()->getShownPara().arg, t.arg);
            EXPECT_EQ(shown()->getShownPara().mode, 4);
        }
        EXPECT_EQ(profile.beautyChangeGuideStep, t.hasPara ? 6 : 0);
    }

    // The main guide holds at 12 in the tutorial scenes and goes on elsewhere.
    for (bool hold : {true, false}) {
        SCOPED_TRACE(hold ? "held at 12" : "not held");
        reset(lines(ConfBuilder(), {1}).storyGroup(13, kStage, {{2, 1}}).guideStory(ORVL::GUIDE_TYPE_MAIN, 13, 13), 12);
        backToStage();
        stage->guide = new MainGuideStoryPlay(stage, kStage, hold);
        stage->doStory();
        EXPECT_EQ(stage->guide->m_nGuideId, hold ? 12 : 13);
        EXPECT_EQ(lineUp(), !hold);
        EXPECT_TRUE(stage->asked.empty() == hold) << "no hook is called while held";
    }

    // A guide type the configuration lacks hands the step to the scene.
    reset(ConfBuilder().guideStory(ORVL::GUIDE_TYPE_MAIN, 1, 1));
    backToStage();
    profile.soulGuideStep = 3;
    stage->guide = new SoulGuideStoryPlay(stage, kStage);
    stage->doStory();
    EXPECT_EQ(stage->guideSteps, std::vector<int>{4});

    // The home's play reads its guide type at each call.
    reset(lines(ConfBuilder(), {1, 2})
              .storyGroup(80, kStage, {{2, 1}})
              .storyGroup(81, kStage, {{2, 2}})
              .triggerStory(ORVL::GUIDE_TYPE_UPGRADE, 1, 1, 80)
              .triggerStory(ORVL::GUIDE_TYPE_BEAUTY, 1, 1, 81));
    auto* home = new HomeTrigStoryPlay(stage, kStage);
    stage->trig = home;
    EXPECT_EQ(home->m_nGuideType, ORVL::GUIDE_TYPE_UPGRADE);
    home->m_nGuideType = ORVL::GUIDE_TYPE_BEAUTY;
    home->doStory(1, 1);
    EXPECT_EQ(home->m_nStoryGroupId, 81);
    EXPECT_EQ(lineText(), "line 2");
}

} // namespace
} // namespace scenetest
