// The tutorial scenes on the real client, headless through the screen harness
// against the stand-in server, after the login road's last steps on "play":
// the home tutorial (20036) and the opening (20035), each one table on one
// client. Each shows the tutorial at a stored main step over the opening's
// story table of "play"'s new player; the guided requests are answered from
// the case's own replies; the world map tutorial (20037) is its placeholder,
// but in its own case, where it is the real one.
#include "home_screen.h"

#include "BeautyMsg.h"
#include "CCEditBox.h"
#include "CCEditBoxImplLinux.h"
#include "CNewSelectRoleScene.h"
#include "CSelectRolePanel.h"
#include "CRoleHead.h"
#include "EditBoxPrompt.h"
#include "GuideScene.h"
#include "GuideScenes.h"
#include "MainGuide.h"
#include "PointsScene.h"
#include "SceneRegistry.h"
#include "ScrollMsgPanel.h"
#include "StoryDialogPanel.h"
#include "StudioDialog.h"
#include "WorldMapGuide.h"
#include "WorldMapPannel.h"
#include "WorldMapTreasurePannel.h"
#include "CommonUtils.h"
#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "app_os.h"
#include "app_render.h"
#include "sound_recorder.h"
#include "SettingPanel.h"

namespace hometest {
namespace {

const char kNetworkError[] = "网络异常，请重新登录！";

class TutorialTest : public HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        // Earlier tests landing on 20037 keep their placeholder or check the real scene.
        SceneRegistry::registerScene(SCENE_WORLD_MAP_GUIDE, {});
        ASSERT_NE(enterHome(), nullptr);
        // The home's queries answered first: the limited gift query holds the waiting indicator while it is out.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        data()->m_stConfData = standin::newPlayerConfData();
        data()->m_stProfile.masterId = 0;
    }
    // The tutorial shown afresh at a stored main step, without touching the history.
    template <class T> T* showAt(ESceneIndex index, int32_t step) {
        data()->m_stProfile.guideId = step;
        showAfresh(index, nullptr, false);
        return screen.currentScene<T>(index);
    }
    StoryDialogPanel* lineOf(GuideStoryPlay* play) { return play != nullptr ? play->m_pDialogPanel : nullptr; }
    // The line on the pop-ups of the scene, or 0.
    int lineUp(SceneBase* scene, GuideStoryPlay* play) {
        StoryDialogPanel* panel = lineOf(play);
        return panel != nullptr && scene->hasPopComponent(panel) ? panel->getIntValue(0) : 0;
    }
    // A tap where no child of a story line takes it, and the frame that closes the line.
    void tapAway() {
        screen.tap(790, 10);
        screen.tick();
    }
    void tapDialogButton(StudioDialog* dialog, int index) {
        ASSERT_NE(dialog, nullptr);
        CABase* button = dialog->getBaseInLayout(1, index);
        ASSERT_NE(button, nullptr);
        screen.tap(dialog->getX() + button->getX() + button->getWidth() / 2,
                   dialog->getY() + button->getY() + button->getHeight() / 2);
    }
    bool showsText(Component* from, const std::string& text) {
        for (StringItem* item : screen.findAll<StringItem>(from)) {
            if (item->getString() != nullptr && text == item->getString())
                return true;
        }
        return false;
    }
    void setReply(uint32_t cmd, const standin::ScenarioEntry& e) { server().scenario().setReply(cmd, e.reply); }
    void queueReply(uint32_t cmd, const standin::ScenarioEntry& e) { server().scenario().queueReply(cmd, e.reply); }
    static standin::ScenarioEntry failing(uint32_t cmd, standin::Fault fault) {
        standin::ScenarioEntry e = standin::bareReply(cmd, ORVL::TDataNotify());
        e.reply.fault = fault;
        return e;
    }
    // Waits until the queue has delivered every reply.
    bool settle() {
        return screen.pumpRequestsUntil([&] { return idle(); }) && (screen.tick(), true);
    }
};

TEST_F(TutorialTest, TheHomeTutorialClosesTheNoticesPlaysItsStepsAndEndsTheGuide) {
    // A first show of the login: the home opens its notices and the tutorial closes them,
    // leaving the next home show to open them again; the back key changes nothing.
    data()->m_bHomeMsgPanelShown = false;
    data()->m_stConfData.guideStoryGroups[0].erase(10);
    MainGuide* guide = showAt<MainGuide>(SCENE_MAIN_GUIDE, 9);
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->m_pScrollMsgPanel, nullptr);
    EXPECT_FALSE(guide->hasPopComponent(guide->m_pScrollMsgPanel));
    EXPECT_FALSE(data()->m_bHomeMsgPanelShown);
    {
        SCOPED_TRACE("the back key");
        ASSERT_EQ(guide->getPopComponentsCount(), 0);
        const std::vector<ESceneIndex> before = history();
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_EQ(screen.current(), guide);
        EXPECT_EQ(history(), before);
    }
    showAfresh(SCENE_HOME, nullptr, false);
    ASSERT_NE(home(), nullptr);
    EXPECT_TRUE(home()->hasPopComponent(home()->m_pScrollMsgPanel)) << "the next home show opens the notices";

    // Which removed pop-ups continue the guide: step 10 an action step the home
    // tutorial does not list, recorded; step 11 a line of this scene.
    ORVL::TConfData& conf = data()->m_stConfData;
    conf = ConfBuilder(conf)
               .storyGroup(9010, SCENE_MAIN_GUIDE, {{2, 1001}}, 0, 0, 1)
               .dialog(confDialog(1101, 8005, 1, {"step 11"}))
               .storyGroup(9911, SCENE_MAIN_GUIDE, {{2, 1101}})
               .guideStory(ORVL::GUIDE_TYPE_MAIN, 10, 9010)
               .guideStory(ORVL::GUIDE_TYPE_MAIN, 11, 9911)
               .build();
    guide = showAt<MainGuide>(SCENE_MAIN_GUIDE, 9);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->m_pGuideStory->m_nGuideId, 10);
    data()->m_stProfile.guideId = 10;
    data()->m_bHomeMsgPanelShown = false;
    guide->showMsgPanel();
    guide->m_pScrollMsgPanel->hide();
    guide->showWaitingDialog("");
    guide->hideWaitingDialog();
    EXPECT_EQ(lineUp(guide, guide->m_pGuideStory), 0) << "the notices and the waiting dialog do not continue";
    guide->showSettingPanel();
    guide->m_pSettingPanel->hide();
    EXPECT_EQ(lineUp(guide, guide->m_pGuideStory), 1101) << "any other closed pop-up continues";

    // Shown again, a fresh player resumes from the stored step: the unfinished line
    // again, not the finished action step.
    GuideStoryPlay* first = guide->m_pGuideStory;
    guide = showAt<MainGuide>(SCENE_MAIN_GUIDE, 10);
    ASSERT_NE(guide, nullptr);
    EXPECT_NE(guide->m_pGuideStory, first);
    EXPECT_EQ(guide->m_pGuideStory->m_nGuideId, 11);
    EXPECT_EQ(lineUp(guide, guide->m_pGuideStory), 1101);

    // Step 11: the first map prepared and the world map tutorial, not pushed.
    conf.guideStoryGroups[0].erase(11);
    data()->m_stProfile.pveStat.maps[1].passedCount = 5;
    data()->m_stProfile.pveStat.maps[1].aux3 = 0;
    const std::vector<ESceneIndex> before = history();
    showAt<MainGuide>(SCENE_MAIN_GUIDE, 10);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_WORLD_MAP_GUIDE);
    EXPECT_FALSE(placeholder()->hasShownPara());
    EXPECT_EQ(history(), before);
    EXPECT_EQ(data()->m_stProfile.guideId, 11);
    EXPECT_EQ(data()->m_stProfile.pveStat.maps.at(1).passedCount, 0);
    EXPECT_EQ(data()->m_stProfile.pveStat.maps.at(1).aux3, 10);

    // Step 12: command 68 {uid, 12}; its success shows the world map tutorial; a
    // refusal or a failed request the network error dialog at once.
    struct End {
        const char* name;
        standin::ScenarioEntry reply;
        bool worldMap;
    } ends[] = {
        {"code 0", standin::bareReply(CMD_SET_ROOKIE_END, ORVL::TDataNotify()), true},
        {"refused", standin::bareReply(CMD_SET_ROOKIE_END, ORVL::TDataNotify(), 7), false},
        {"failed", failing(CMD_SET_ROOKIE_END, standin::Fault::TruncatedFrame), false},
    };
    size_t sent = 0;
    conf.guideStoryGroups[0].erase(12); // an action step on the home tutorial
    for (const End& e : ends) {
        SCOPED_TRACE(e.name);
        queueReply(CMD_SET_ROOKIE_END, e.reply);
        guide = showAt<MainGuide>(SCENE_MAIN_GUIDE, 11);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(data()->m_stProfile.guideId, 12);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_SET_ROOKIE_END).size(), ++sent) << "sent once, no retry";
        const auto in = recordOf<ORVL::TSetRookieEndParamIn>(requestsOf(CMD_SET_ROOKIE_END).back());
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.rookieStep, 12);
        if (e.worldMap) {
            ASSERT_NE(placeholder(), nullptr);
            EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_WORLD_MAP_GUIDE);
            continue;
        }
        EXPECT_EQ(screen.current(), guide);
        ASSERT_NE(guide->m_pOkDialog, nullptr);
        EXPECT_TRUE(showsText(guide->m_pOkDialog, kNetworkError));
    }
    // Other dialog values are ignored; the dialog's OK logs out.
    TDialogNotify other;
    other.value = DLG_NOTICE;
    guide->execute(EVENT_DIALOG_BUTTON, &other);
    EXPECT_EQ(screen.current(), guide);
    tapDialogButton(guide->m_pOkDialog, 1);
    screen.tick();
    EXPECT_NE(screen.currentScene(SCENE_LOGIN), nullptr) << "back at the login";
    EXPECT_FALSE(SceneManager::getInstance()->isLive(SCENE_MAIN_GUIDE));
}

class OpeningTest : public TutorialTest {
protected:
    GuideScene* openingAt(int32_t step) { return showAt<GuideScene>(SCENE_GUIDE, step); }
    CNewSelectRoleScene* panel() { return scene->m_pRoleScene; }
    bool panelUp() { return scene->hasPopComponent(panel()); }
    std::string nick() {
        int length = 0;
        return panel()->m_pEditBox->getText(length);
    }
    void tapPanelSprite(int number) {
        ASSERT_TRUE(screen.tapSprite(panel(), number, panel()->getX(), panel()->getY())) << number;
    }
    // The heads move in and the first is chosen.
    void openPanel() {
        videoPlayCallbackFunc(scene, VIDEO_PLAY_ENDED);
        ASSERT_TRUE(panelUp());
        screen.tick(static_cast<int>(2200 / appGetTimePerFrame()) + 2);
        ASSERT_EQ(panel()->m_nSelectedRole, 0);
    }
    size_t playsOf(const std::string& file) {
        size_t n = 0;
        for (const auto& c : lumora_test::SoundRecorder::recorded())
            n += c.kind == lumora_test::SoundRecorder::Call::Play && c.path.size() >= file.size() &&
                 c.path.compare(c.path.size() - file.size(), file.size(), file) == 0;
        return n;
    }

    GuideScene* scene = nullptr;
    lumora_test::SoundRecorder sounds;
};

TEST_F(OpeningTest, TheOpeningsActionStepsRolePanelAndReplies) {
    ORVL::TProfileDb& profile = data()->m_stProfile;
    data()->m_vRandomNames = {u8"阿大", u8"阿二"}; // suggested names are UTF-8
    data()->m_stConfData = ConfBuilder(data()->m_stConfData).errorMessage(1234, "名字已被占用").build();

    // The first story at main step 0; the back key does nothing, with no pop-up either.
    scene = openingAt(0);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(lineUp(scene, scene->m_pGuideStory), 101);
    EXPECT_FALSE(scene->firstBase()->isVisible());
    EXPECT_FALSE(scene->m_pBackdropAction->isVisible());
    scene = openingAt(12);
    ASSERT_NE(scene, nullptr);
    scene->removeAllPopComponent(); // the earlier show's line
    ASSERT_EQ(scene->getPopComponentsCount(), 0);
    const std::vector<ESceneIndex> before = history();
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick();
    EXPECT_EQ(screen.current(), scene);
    EXPECT_EQ(history(), before);
    EXPECT_TRUE(scene->firstBase()->isVisible()) << "from step 3";
    // At step 7 the backdrop shows under the step's line.
    scene = openingAt(6);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_pGuideStory->m_nGuideId, 7);
    EXPECT_TRUE(scene->m_pBackdropAction->isVisible());

    // Step 3, the video: codes 1, 3, 4 and 5 change nothing; 0, 2 and 6 start the
    // music and open the role panel with the video's stage.
    // Shown without a tick: the missing video's end comes on the next one.
    screen.showScene(kNeutralScene, nullptr, false);
    screen.tick();
    profile.guideId = 2;
    testing::internal::CaptureStderr();
    screen.showScene(SCENE_GUIDE, nullptr, false);
    const std::string videoLog = testing::internal::GetCapturedStderr();
    scene = screen.currentScene<GuideScene>(SCENE_GUIDE);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_nVideoStage, 3);
    // The movie asked for is the resource root's video folder and "video.mp4".
    EXPECT_NE(videoLog.find(std::string("video: cannot play ") + appGetResRoot() + "/Data/Lumora/Video/video.mp4"),
              std::string::npos)
        << videoLog;
    lumora_test::SoundRecorder::clear();
    for (int code : {1, 3, 4, 5}) {
        videoPlayCallbackFunc(scene, static_cast<eVideoPlayCode>(code));
        EXPECT_FALSE(panelUp()) << code;
    }
    EXPECT_EQ(playsOf("background.ogg"), 0u);
    size_t music = 0;
    for (int code : {0, 2, 6}) {
        SCOPED_TRACE(testing::Message() << "video code " << code);
        videoPlayCallbackFunc(scene, static_cast<eVideoPlayCode>(code));
        EXPECT_TRUE(panelUp());
        EXPECT_TRUE(scene->firstBase()->isVisible());
        EXPECT_EQ(playsOf("background.ogg"), ++music);
        panel()->hide();
    }
    const auto& played = lumora_test::SoundRecorder::recorded().back();
    EXPECT_TRUE(played.loop);
    EXPECT_TRUE(played.background);
    // The missing video of the test's resources ends with code 2 on the next tick.
    screen.tick(2);
    EXPECT_TRUE(panelUp());

    // A click the scene receives goes on to the panel while it shows, and only to the
    // scene while it is hidden: the panel's next-name sprite as the source.
    screen.tick(static_cast<int>(2200 / appGetTimePerFrame()) + 2);
    CSprite* next = ScreenHarness::spriteOf(panel(), 3);
    ASSERT_NE(next, nullptr);
    const std::string name = nick();
    panel()->setVisible(false);
    EXPECT_TRUE(scene->itemAction(next, panel()));
    EXPECT_EQ(nick(), name);
    panel()->setVisible(true);
    EXPECT_TRUE(scene->itemAction(next, panel()));
    EXPECT_NE(nick(), name);
    tapPanelSprite(3);
    EXPECT_EQ(nick(), name) << "the panel's own button, tapped, takes the names on";

    // A refused create: the server's text, then the panel's first new name.
    ORVL::TEnterGameParamOut refusal;
    refusal.randomNames = {u8"甲乙丙", u8"丁戊己"};
    queueReply(CMD_CREATE_ROLE, standin::recordReply(CMD_CREATE_ROLE, refusal, 1234));
    tapPanelSprite(0);
    ASSERT_TRUE(settle());
    ASSERT_NE(scene->m_pOkDialog, nullptr);
    EXPECT_TRUE(showsText(scene->m_pOkDialog, "名字已被占用"));
    EXPECT_EQ(nick(), "甲乙丙");
    EXPECT_TRUE(panelUp());
    tapDialogButton(scene->m_pOkDialog, 1);
    // A failed create request: the text of its code, and the panel starts its names again.
    tapPanelSprite(3);
    ASSERT_EQ(nick(), "丁戊己");
    queueReply(CMD_CREATE_ROLE, failing(CMD_CREATE_ROLE, standin::Fault::TruncatedFrame));
    tapPanelSprite(0);
    ASSERT_TRUE(settle());
    ASSERT_NE(scene->m_pOkDialog, nullptr);
    std::string failText;
    getErrMsg(-1, failText);
    EXPECT_TRUE(showsText(scene->m_pOkDialog, failText)) << failText;
    EXPECT_EQ(nick(), "甲乙丙");
    tapDialogButton(scene->m_pOkDialog, 1);
    // A created role: its profile at main step 3, the panel gone, and the guide on at
    // step 5's animation under the input lock.
    queueReply(CMD_CREATE_ROLE, standin::recordReply(CMD_CREATE_ROLE, standin::newPlayerCreateRoleReply()));
    tapPanelSprite(0);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(panelUp());
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(profile.guideId, 4);
    EXPECT_EQ(scene->m_pGuideStory->m_nGuideId, 5);
    ASSERT_NE(scene->m_pGuideStory->m_pAnimation, nullptr);
    EXPECT_EQ(scene->m_nInputLockCount, 1);
    EXPECT_EQ(requestsOf(CMD_CREATE_ROLE).size(), 3u);

    // Command 79, fed: a success resets the count; three failures in a row resend
    // twice with the player's step as the general, then the network error dialog.
    scene = openingAt(12); // held: continuing the story does nothing here
    ASSERT_NE(scene, nullptr);
    TTransNotify failed;
    failed.cmd = CMD_SET_VISUAL_AND_FATE;
    failed.code = 5;
    setReply(CMD_SET_VISUAL_AND_FATE, standin::recordReply(CMD_SET_VISUAL_AND_FATE, ORVL::TSetVisualAndFateParamOut()));
    scene->execute(EVENT_NET_REPLY, &failed);
    EXPECT_EQ(scene->m_nRetryCount, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(scene->m_nRetryCount, 0) << "reset by the success";
    for (int i = 0; i < 2; ++i)
        queueReply(CMD_SET_VISUAL_AND_FATE,
                   standin::recordReply(CMD_SET_VISUAL_AND_FATE, ORVL::TSetVisualAndFateParamOut(), 5));
    scene->execute(EVENT_NET_REPLY, &failed);
    ASSERT_TRUE(settle());
    EXPECT_EQ(scene->m_nRetryCount, 3);
    const auto sent = requestsOf(CMD_SET_VISUAL_AND_FATE);
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& r : sent) {
        const auto in = recordOf<ORVL::TSetVisualAndFateParamIn>(r);
        EXPECT_EQ(in.generalId, scene->m_pGuideStory->m_nGuideId);
        EXPECT_EQ(in.fateId, profile.fateId);
        EXPECT_EQ(in.visualId, profile.visualId);
    }
    ASSERT_NE(scene->m_pOkDialog, nullptr);
    EXPECT_TRUE(showsText(scene->m_pOkDialog, kNetworkError));

    // Step 6: the flash, its voice-over 4 s on after the effects stop, and the tap
    // mark only once the flash has ended; the story waits for the tap.
    scene = openingAt(5);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->m_pFlashAction, nullptr);
    EXPECT_EQ(profile.guideId, 6);
    EXPECT_EQ(scene->m_pTapAction, nullptr);
    const uint64_t flashed = screen.now();
    lumora_test::SoundRecorder::clear();
    ASSERT_TRUE(screen.tickUntil([&] { return scene->m_pTapAction != nullptr; }, 120));
    EXPECT_FALSE(scene->m_pFlashAction->isVisible());
    EXPECT_TRUE(scene->m_pTapAction->isVisible());
    EXPECT_EQ(lineUp(scene, scene->m_pGuideStory), 0) << "the story waits for the tap";
    ASSERT_TRUE(screen.tickUntil([&] { return playsOf("shengmipangbai.ogg") > 0; }, 200));
    EXPECT_GE(screen.now() - flashed, 4000u);
    EXPECT_LE(screen.now() - flashed, 4000u + 3 * static_cast<uint64_t>(appGetTimePerFrame()));
    const auto& calls = lumora_test::SoundRecorder::recorded();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].kind, lumora_test::SoundRecorder::Call::EffectStop);
    EXPECT_EQ(lineUp(scene, scene->m_pGuideStory), 0);
    CAction* tap = scene->m_pTapAction;
    screen.tapRect(tap->getX(), tap->getY(), tap->getWidth(), tap->getHeight());
    EXPECT_FALSE(tap->isVisible());
    EXPECT_EQ(lineUp(scene, scene->m_pGuideStory), 701);

    // Step 8: main step 9 stored and sent with 77; a refusal shows the dialog at once,
    // a success the home tutorial, not pushed.
    queueReply(CMD_SET_GUIDE_ID, standin::bareReply(CMD_SET_GUIDE_ID, ORVL::TDataNotify(), 9));
    scene = openingAt(7);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(profile.guideId, 9);
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_SET_GUIDE_ID).size(), 1u);
    EXPECT_EQ(recordOf<ORVL::TSetGuideIdParamIn>(requestsOf(CMD_SET_GUIDE_ID)[0]).guideId, 9);
    ASSERT_NE(scene->m_pOkDialog, nullptr);
    EXPECT_TRUE(showsText(scene->m_pOkDialog, kNetworkError));
    EXPECT_EQ(screen.current(), scene);
    queueReply(CMD_SET_GUIDE_ID, standin::bareReply(CMD_SET_GUIDE_ID, ORVL::TDataNotify()));
    const std::vector<ESceneIndex> kept = history();
    scene = openingAt(7);
    ASSERT_TRUE(settle());
    EXPECT_NE(screen.currentScene(SCENE_MAIN_GUIDE), nullptr);
    EXPECT_EQ(history(), kept);
}

// The world map tutorial over the real world map: the world map's show, then the
// main guide's step 12, where it holds.
class WorldMapGuideTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        registerGuideScenes();
    }
};

TEST_F(WorldMapGuideTest, TheWorldMapShowsThenTheGuideHoldsAtStep12) {
    WorldMapGuide* guide = showAt<WorldMapGuide>(SCENE_WORLD_MAP_GUIDE, 11);
    ASSERT_NE(guide, nullptr);
    // The world map's show: the furthest open map's chapter loaded, the stars written.
    EXPECT_EQ(guide->m_nCurPage, 4);
    ASSERT_NE(guide->getCurrPage(), nullptr);
    EXPECT_NE(guide->getCurrPage()->getLvlMapEntry(17), nullptr);
    EXPECT_EQ(std::string(guide->m_pStarCountText->getString()), std::to_string(data()->m_stProfile.sectionPoints));
    // Then step 12's line, of this scene's own player.
    ASSERT_NE(guide->m_pGuideStory, nullptr);
    EXPECT_EQ(guide->m_pGuideStory->m_nSceneIndex, SCENE_WORLD_MAP_GUIDE);
    EXPECT_EQ(guide->m_pGuideStory->m_nGuideId, 12);
    EXPECT_EQ(lineUp(guide, guide->m_pGuideStory), 1201);

    // Keys do nothing, with the line up and with no pop-up open.
    const std::vector<ESceneIndex> before = history();
    for (int key : {SceneBase::kKeyBack, 19}) {
        SCOPED_TRACE(key);
        screen.pressKey(key);
        screen.tick();
        EXPECT_EQ(screen.current(), guide);
        EXPECT_EQ(lineUp(guide, guide->m_pGuideStory), 1201);
    }

    // The line closes: the world map's own handler runs first (its ended story reports
    // its end, the chips pop-up), then the guide goes on and holds at step 12.
    ORVL::TStoryGroupCF chipsStory;
    chipsStory.triggerType = 6;
    chipsStory.triggerCode = 5;
    guide->m_pStoryPlay->m_stStoryGroup = chipsStory;
    guide->m_pStoryPlay->m_nStep = StoryPlay::STORY_STEP_ENDED;
    tapAway();
    screen.tick();
    WorldMapTreasurePannel* chips = guide->getCurrPage()->m_pTreasurePannel;
    EXPECT_TRUE(guide->hasPopComponent(chips)) << "the world map's handler ran";
    EXPECT_EQ(lineUp(guide, guide->m_pGuideStory), 0);
    EXPECT_EQ(data()->m_stProfile.guideId, 12) << "the main step stays 12";
    EXPECT_EQ(guide->m_pGuideStory->m_nGuideId, 12);
    const int32_t step = guide->m_pGuideStory->m_nStep;
    // Another pop-up only runs the world map's handler.
    chips->hide();
    screen.tick();
    EXPECT_EQ(guide->m_pGuideStory->m_nStep, step);
    EXPECT_EQ(data()->m_stProfile.guideId, 12);
    for (int key : {SceneBase::kKeyBack, 19}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(guide->getPopComponentsCount(), 0);
        screen.pressKey(key);
        screen.tick();
        EXPECT_EQ(screen.current(), guide);
        EXPECT_EQ(history(), before);
    }

    // A second show: a fresh player from the stored step.
    GuideStoryPlay* first = guide->m_pGuideStory;
    guide = showAt<WorldMapGuide>(SCENE_WORLD_MAP_GUIDE, 11);
    ASSERT_NE(guide, nullptr);
    EXPECT_NE(guide->m_pGuideStory, first);
    EXPECT_EQ(lineUp(guide, guide->m_pGuideStory), 1201);
    tapAway();
    screen.tick();
    EXPECT_EQ(lineUp(guide, guide->m_pGuideStory), 0);

    // Command 7 is handled as on the world map: its reply opens the stage road.
    ASSERT_TRUE(settle());
    LevelMapEntry* entry = guide->getCurrPage()->getLvlMapEntry(17);
    ASSERT_NE(entry, nullptr);
    screen.tapRect(entry->getX(), entry->getY(), entry->getWidth(), entry->getHeight());
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_ENTER_PVE_MAP).size(), 1u);
    EXPECT_EQ(recordOf<ORVL::TEnterPveMapParamIn>(requestsOf(CMD_ENTER_PVE_MAP)[0]).mapId, 17);
    auto* road = screen.currentScene<PointsScene>(SCENE_POINTS);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->m_nMapId, 17);
}

} // namespace
} // namespace hometest
