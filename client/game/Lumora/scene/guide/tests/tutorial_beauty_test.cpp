// The beauty tutorials on the real client, headless through the screen harness
// against the stand-in server, over the beauty tutorials' player (the drinking
// game's player with the beauty family's guide table): the hall's tutorial
// (20061), the interaction scene's (20038) and the drinking game's (20058),
// each one table on one client, and the back key in all three. Each tutorial is
// shown at a stored beauty step; the scenes it opens are put back to their
// placeholders where the test reads the parameters they were given.
#include "games_screen.h"

#include "BeautyGameMsg.h"
#include "BeautyGuide.h"
#include "BeautyGuidePlayer.h"
#include "BeautyGuideTable.h"
#include "BeautyHouseGuide.h"
#include "BeautyCountAwardPanel.h"
#include "BeautyMsg.h"
#include "DrinkGuide.h"
#include "GuideScenes.h"
#include "OXResultPopPanel.h"
#include "PlayerFixtures.h"
#include "SmallWorld.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"

namespace beautytutorial {
namespace {

using namespace tessel;
using BG = BeautyGuidePlayer;

const char kBeautyTutorialNetworkError[] = "网络异常，请重新登录！";

class TutorialBeautyTest : public gamesscene::GamesScreenTest {
protected:
    void SetUp() override {
        GamesScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        // The interaction fixture put placeholders over the scenes it opens; the
        // tutorials are the real ones here.
        registerGuideScenes();
        BG::addGuideConf(data->m_stConfData);
        BG::addGuidePlayer(*data);
        data->m_stProfile.masterId = 0;
        // Fresh plates: the hall sends no plate query.
        data->m_nStampBeauty = data->getServerNow();
    }

    // The tutorial shown for the beauty at a stored beauty step after a placeholder,
    // both pushed, so the scene object lives on to the next show; a new one when fresh.
    template <class T> T* showAt(ESceneIndex index, int32_t step, int beautyId, bool fresh = false) {
        screen.showScene(SCENE_SHOP, nullptr, true);
        screen.tick();
        if (fresh)
            SceneManager::getInstance()->clearScene(index);
        data->m_stProfile.beautyHouseGuideStep = step;
        TScenePara para;
        para.arg = beautyId;
        screen.showScene(index, &para, true);
        screen.tick();
        return screen.currentScene<T>(index);
    }
    // The scene the tutorial opens shows as its placeholder, so its parameters are read.
    void placeholderFor(ESceneIndex index) {
        SceneRegistry::registerScene(index, {});
        SceneManager::getInstance()->clearScene(index);
    }
    // The line of the play on the pop-ups of the scene, or 0.
    static int lineUp(SceneBase* s, GuideStoryPlay* play) {
        StoryDialogPanel* panel = play != nullptr ? play->m_pDialogPanel : nullptr;
        return panel != nullptr && s->hasPopComponent(panel) ? panel->getIntValue(0) : 0;
    }
    // A tap where no child of a story line takes it, and the frame that closes the line.
    void tapAway() {
        screen.tap(790, 10);
        screen.tick();
    }
    bool showsNetworkError(SceneBase* s) {
        return s->m_pOkDialog != nullptr &&
               screen.joinedTexts(s->m_pOkDialog).find(kBeautyTutorialNetworkError) != std::string::npos;
    }
    int32_t beautyStep() { return data->m_stProfile.beautyHouseGuideStep; }
    // The beauty as the fixture holds her: pursued.
    void pursued(int16_t id) { data->m_stLoginData.beauties[id] = ORVL::fixtures::beautyInfo(id, 2); }
    int16_t stateOf(int16_t id) { return data->m_stLoginData.beauties.at(id).beauty.state; }
    // The placeholder on show was given these parameters, and the history did not move.
    void expectShown(ESceneIndex index, int arg, int arg2, int mode, const std::vector<ESceneIndex>& before) {
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), index);
        EXPECT_EQ(placeholder()->getShownPara().arg, arg);
        EXPECT_EQ(placeholder()->getShownPara().arg2, arg2);
        EXPECT_EQ(placeholder()->getShownPara().mode, mode);
        EXPECT_EQ(history(), before) << "not pushed";
    }
};

TEST_F(TutorialBeautyTest, TheHallTutorialOpensTheBeautyScenesAndGoesOnWhenAPopUpCloses) {
    placeholderFor(SCENE_BEAUTY_GUIDE);
    placeholderFor(SCENE_INTERACT);

    // The hall as usual under the guide: its tiles, and the line of the step after the
    // stored one, of this scene's own player.
    struct Entry {
        int32_t stored, line;
    } entries[] = {{0, 1}, {102, 103}};
    BeautyHouseGuide* hall = nullptr;
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.stored);
        hall = showAt<BeautyHouseGuide>(SCENE_BEAUTY_HOUSE_GUIDE, e.stored, BG::kTutorial);
        ASSERT_NE(hall, nullptr);
        EXPECT_FALSE(hall->m_vHouseItems.empty());
        ASSERT_NE(hall->m_pGuideStory, nullptr);
        EXPECT_EQ(hall->m_pGuideStory->m_nSceneIndex, SCENE_BEAUTY_HOUSE_GUIDE);
        EXPECT_EQ(lineUp(hall, hall->m_pGuideStory), beautyguide::lineId(e.line));
    }

    // A closed waiting dialog does not go on; the step's line ended, the step unwritten.
    hall = showAt<BeautyHouseGuide>(SCENE_BEAUTY_HOUSE_GUIDE, 0, BG::kTutorial);
    ASSERT_NE(hall, nullptr);
    hall->showWaitingDialog("");
    hall->hideWaitingDialog();
    screen.tick();
    EXPECT_EQ(screen.current(), hall);
    EXPECT_EQ(hall->m_pGuideStory->m_nStep, StoryPlay::STORY_STEP_ENDED);
    EXPECT_EQ(beautyStep(), 0);

    // Any other closed pop-up goes on: step 1 written, then step 2 opens the beauty
    // tutorial for 1041, not pushed.
    const std::vector<ESceneIndex> before = history();
    hall->showBeautyCountAwardPanel();
    ASSERT_NE(hall->m_pCountAwardPanel, nullptr);
    hall->m_pCountAwardPanel->hide();
    screen.tick();
    expectShown(SCENE_BEAUTY_GUIDE, BG::kTutorial, 0, 0, before);
    EXPECT_EQ(beautyStep(), 2);

    // Step 104: the plain interaction scene for 1041 in mode 29, pushed (the hall
    // itself shown without a push, so the history ends with the interaction scene).
    screen.showScene(SCENE_SHOP, nullptr, true);
    screen.tick();
    std::vector<ESceneIndex> pushed = history();
    pushed.push_back(SCENE_INTERACT);
    data->m_stProfile.beautyHouseGuideStep = 103;
    TScenePara toHall;
    toHall.arg = BG::kTutorial;
    screen.showScene(SCENE_BEAUTY_HOUSE_GUIDE, &toHall, false);
    screen.tick();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_INTERACT);
    EXPECT_EQ(placeholder()->getShownPara().arg, BG::kTutorial);
    EXPECT_EQ(placeholder()->getShownPara().mode, InteractScene::kModeStory);
    EXPECT_EQ(history(), pushed);
    EXPECT_EQ(beautyStep(), 104);
}

TEST_F(TutorialBeautyTest, TheBeautyTutorialsIntimacyTabsStepsRepliesAndRetries) {
    placeholderFor(SCENE_PET_OPT);
    const int32_t hero = data->getNaturalPetId();
    const ORVL::TGeneralInfo heroInfo = data->m_stLoginData.generals.at(SmallWorld::kHeroId);
    // Waits for the intimacy animation's end: the dark layer taken off.
    auto intimacyEnds = [&](BeautyGuide* g) {
        return screen.tickWithin(6000, [&] { return g->getComponentIndexOf(g->m_pXOMask) < 0; });
    };
    {
        SCOPED_TRACE("1001: the drained gesture sends nothing, she is won, the animation, then step 13 and on");
        pursued(BG::kScripted);
        BeautyGuide* g = showAt<BeautyGuide>(SCENE_BEAUTY_GUIDE, 3, BG::kScripted, true);
        ASSERT_NE(g, nullptr);
        // Step 4 does nothing: no line, the step unwritten.
        EXPECT_EQ(g->m_pGuideStory->m_nGuideId, 4);
        EXPECT_EQ(lineUp(g, g->m_pGuideStory), 0);
        EXPECT_EQ(beautyStep(), 3);
        EXPECT_EQ(g->m_nTab, BEAUTY_TAB_INTIMACY);
        EXPECT_TRUE(g->m_pIntimacyPanel->isVisible());
        EXPECT_TRUE(g->m_pSlipPanel->m_bGuideMode);
        ASSERT_EQ(g->m_pSlipPanel->m_nMode, SlipPanel::MODE_READY);
        ASSERT_TRUE(rubUntil([&] { return stateOf(BG::kScripted) == 3; }, 200, g));
        EXPECT_TRUE(requestsOf(standin::kCmdMakeLove).empty());
        const ORVL::TBeautyInfo& won = data->m_stLoginData.beauties.at(BG::kScripted);
        EXPECT_EQ(won.beauty.beautyId, BG::kScripted);
        EXPECT_EQ(won.beauty.aux2, 1);
        EXPECT_EQ(won.beauty.aux3, 0);
        EXPECT_EQ(g->m_pSlipPanel->m_nMode, SlipPanel::MODE_INTIMATE);
        ASSERT_NE(g->m_pXOMask, nullptr);
        EXPECT_GE(g->getComponentIndexOf(g->m_pXOMask), 0) << "the intimacy animation plays";
        ASSERT_TRUE(intimacyEnds(g));
        EXPECT_EQ(beautyStep(), 13);
        EXPECT_TRUE(g->hasPopComponent(g->m_pResultPanel)) << "the scene's own end ran";
        EXPECT_EQ(lineUp(g, g->m_pGuideStory), beautyguide::lineId(14));

        // Step 14's line closes: the team tab, then step 15 opens the hero's
        // cultivation, not pushed, leaving the step at 14.
        const std::vector<ESceneIndex> before = history();
        tapAway();
        EXPECT_EQ(g->m_nTab, BEAUTY_TAB_TEAM);
        screen.tick();
        expectShown(SCENE_PET_OPT, 3, hero, 100, before);
        EXPECT_EQ(beautyStep(), 14);
    }
    {
        SCOPED_TRACE("115's line closes: the team tab; 116 stays written after the story call");
        BeautyGuide* g = showAt<BeautyGuide>(SCENE_BEAUTY_GUIDE, 114, BG::kScripted, true);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(lineUp(g, g->m_pGuideStory), beautyguide::lineId(115));
        EXPECT_EQ(g->m_nTab, BEAUTY_TAB_INTIMACY);
        tapAway();
        EXPECT_EQ(g->m_nTab, BEAUTY_TAB_TEAM);
        EXPECT_EQ(lineUp(g, g->m_pGuideStory), beautyguide::lineId(117));
        EXPECT_EQ(beautyStep(), 116);
        // Another pop-up closing does not go on.
        g->m_pResultPanel->show(data->m_stConfData.beauties.at(BG::kScripted));
        g->m_pResultPanel->hide();
        EXPECT_EQ(g->m_pGuideStory->m_nStep, StoryPlay::STORY_STEP_ENDED);
        EXPECT_EQ(beautyStep(), 116);
    }
    {
        SCOPED_TRACE("1001, a failed transfer: the scripted intimacy again, twice, then the dialog");
        pursued(BG::kScripted);
        BeautyGuide* g = showAt<BeautyGuide>(SCENE_BEAUTY_GUIDE, 3, BG::kScripted, true);
        ASSERT_NE(g, nullptr);
        TTransNotify failed;
        failed.cmd = CMD_TRANSFER_FAILED;
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            pursued(BG::kScripted);
            failed.handled = false;
            g->execute(EVENT_NET_REPLY, &failed);
            EXPECT_TRUE(failed.handled);
            EXPECT_EQ(g->m_nRetryCount, i);
            EXPECT_EQ(stateOf(BG::kScripted), i <= 2 ? 3 : 2);
            EXPECT_EQ(showsNetworkError(g), i == 3);
            // The pop-ups stay: the line it leaves up must not be closed here.
            if (i <= 2)
                ASSERT_TRUE(intimacyEnds(g));
        }
        EXPECT_TRUE(requestsOf(standin::kCmdMakeLove).empty());
    }
    {
        SCOPED_TRACE("another beauty sends 35; lost twice it is sent again, the third loss shows the dialog");
        BeautyGuide* g = showAt<BeautyGuide>(SCENE_BEAUTY_GUIDE, 3, BG::kAnswered, true);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(requestsOf(standin::kCmdMakeLove).empty());
        for (int i = 0; i < 3; ++i)
            queue(standin::lostTransfer(standin::kCmdMakeLove, standin::Fault::TruncatedFrame));
        ASSERT_TRUE(rubUntil([&] { return !requestsOf(standin::kCmdMakeLove).empty(); }, 200, g));
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return requestsOf(standin::kCmdMakeLove).size() >= 3 && idle(); }));
        screen.tick(2);
        EXPECT_EQ(requestsOf(standin::kCmdMakeLove).size(), 3u);
        for (const standin::RecordedRequest& r : requestsOf(standin::kCmdMakeLove)) {
            ORVL::TComposeBeautyParamIn in;
            ProtocolData::stringDecode(r.params, in);
            EXPECT_EQ(in.uid, std::to_string(data->m_stLoginParam.uid));
            EXPECT_EQ(in.beautyId, BG::kAnswered);
        }
        EXPECT_EQ(g->m_nRetryCount, 3);
        EXPECT_TRUE(showsNetworkError(g));
        EXPECT_EQ(stateOf(BG::kAnswered), 2);
    }
    {
        SCOPED_TRACE("35 with code 0: the animation, then step 13 and on; a refusal: the dialog at once");
        BeautyGuide* g = showAt<BeautyGuide>(SCENE_BEAUTY_GUIDE, 3, BG::kAnswered, true);
        ASSERT_NE(g, nullptr);
        queue(standin::makeLoveReply(ORVL::fixtures::beautyInfo(BG::kAnswered, 3), heroInfo));
        ASSERT_TRUE(rubUntil([&] { return requestsOf(standin::kCmdMakeLove).size() >= 4; }, 200, g));
        ASSERT_TRUE(answered(standin::kCmdMakeLove, 4));
        EXPECT_EQ(stateOf(BG::kAnswered), 3);
        EXPECT_EQ(g->m_pSlipPanel->m_nMode, SlipPanel::MODE_INTIMATE);
        ASSERT_TRUE(intimacyEnds(g));
        EXPECT_EQ(beautyStep(), 13);
        EXPECT_EQ(lineUp(g, g->m_pGuideStory), beautyguide::lineId(14));
        EXPECT_EQ(g->m_nRetryCount, 0);

        pursued(BG::kAnswered);
        g = showAt<BeautyGuide>(SCENE_BEAUTY_GUIDE, 3, BG::kAnswered, true);
        queue(standin::beautyInteractRefusal(standin::kCmdMakeLove, 1234));
        ASSERT_TRUE(rubUntil([&] { return requestsOf(standin::kCmdMakeLove).size() >= 5; }, 200, g));
        ASSERT_TRUE(answered(standin::kCmdMakeLove, 5));
        screen.tick(2);
        EXPECT_EQ(requestsOf(standin::kCmdMakeLove).size(), 5u) << "no retry";
        EXPECT_EQ(g->m_nRetryCount, 0);
        EXPECT_TRUE(showsNetworkError(g));

        // The dialog values: 11039 and 11040 open the hero's cultivation, not pushed;
        // others are ignored; the network error dialog's OK logs out.
        for (int value : {11039, 11040}) {
            SCOPED_TRACE(value);
            g = showAt<BeautyGuide>(SCENE_BEAUTY_GUIDE, 3, BG::kAnswered);
            const std::vector<ESceneIndex> before = history();
            TDialogNotify notify;
            notify.value = value;
            EXPECT_FALSE(g->execute(EVENT_DIALOG_BUTTON, &notify));
            screen.tick();
            expectShown(SCENE_PET_OPT, 3, hero, 100, before);
        }
        g = showAt<BeautyGuide>(SCENE_BEAUTY_GUIDE, 3, BG::kAnswered);
        TDialogNotify other;
        other.value = DLG_NOTICE;
        g->execute(EVENT_DIALOG_BUTTON, &other);
        screen.tick();
        EXPECT_EQ(screen.current(), g);
        tutorial::showNetworkErrorDialog();
        ASSERT_TRUE(showsNetworkError(g));
        ASSERT_TRUE(screen.tapSprite(g->m_pOkDialog, 1, g->m_pOkDialog->getX(), g->m_pOkDialog->getY()));
        screen.tick();
        EXPECT_NE(screen.currentScene(SCENE_LOGIN), nullptr) << "back at the login";
        EXPECT_FALSE(SceneManager::getInstance()->isLive(SCENE_BEAUTY_GUIDE));
    }
}

class TutorialBeautyDrinkTest : public TutorialBeautyTest {
protected:
    DrinkGuide* drinkAt(int32_t step, bool fresh = false) {
        return showAt<DrinkGuide>(SCENE_DRINK_GUIDE, step, BG::kTutorial, fresh);
    }
    const ORVL::TWine& wine() { return data->m_stProfile.wines.at(BG::kTutorial); }
    int32_t favour() { return data->m_stProfile.beautyFavors.at(BG::kTutorial); }
    // The replay's end: the favour toast, the lock still held and the guide 40 frames on.
    void expectToastThenStory(DrinkGuide* d, const std::string& wanted, int line) {
        ASSERT_TRUE(screen.tickWithin(4000, [&] { return d->m_nStoryDelay >= 0; }));
        EXPECT_EQ(toast(), wanted);
        EXPECT_EQ(d->m_nStoryDelay, DrinkGuide::kStoryDelayFrames - 1);
        EXPECT_EQ(d->m_nInputLockCount, 1) << "held by the replay";
        screen.tick(DrinkGuide::kStoryDelayFrames - 1);
        EXPECT_EQ(lineUp(d, d->m_pGuideStory), 0);
        EXPECT_EQ(d->m_nInputLockCount, 1);
        screen.tick();
        EXPECT_EQ(lineUp(d, d->m_pGuideStory), line);
        EXPECT_EQ(d->m_nInputLockCount, 0);
        EXPECT_EQ(d->m_nStoryDelay, -1);
    }
};

TEST_F(TutorialBeautyDrinkTest, TheDrinkingTutorialsScriptedThrowsFavourToastsPopUpAndReplies) {
    placeholderFor(SCENE_BEAUTY_GUIDE);
    const std::string name = BG::kTutorialName;
    {
        SCOPED_TRACE("step 6: she drinks; favour 20, cups 1 and 0; the toast, 40 frames, step 7's line");
        DrinkGuide* d = drinkAt(5, true);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->m_nGestureId, DrinkScene::kGestureZeroSprite);
        EXPECT_EQ(beautyStep(), 6);
        EXPECT_EQ(favour(), 20);
        EXPECT_EQ(wine().beautyCups, 1);
        EXPECT_EQ(wine().selfCups, 0);
        EXPECT_EQ(d->m_nResult, 0);
        EXPECT_EQ(d->m_nInputLockCount, 1);
        expectToastThenStory(d, name + "对你的好感度增加20", beautyguide::lineId(7));
        EXPECT_TRUE(requestsOf(standin::kCmdDrink).empty()) << "nothing sent";
        Toast::hide();
    }
    {
        SCOPED_TRACE("step 8: both hands, cups on both sides; favour 30, cups 2 and 1, gesture 4");
        DrinkGuide* d = drinkAt(7);
        ASSERT_NE(d, nullptr);
        const uint64_t start = screen.now();
        EXPECT_EQ(d->m_nGestureId, DrinkScene::kGestureOneSprite);
        EXPECT_EQ(beautyStep(), 8);
        EXPECT_EQ(favour(), 30);
        EXPECT_EQ(wine().beautyCups, 2);
        EXPECT_EQ(wine().selfCups, 1);
        EXPECT_EQ(d->m_nResult, 2);
        EXPECT_EQ(copiesOn(d, DrinkScene::kHandsObject, 1).size(), 2u) << "both hands show gesture 1";
        tickFor(start + 850 - screen.now());
        EXPECT_EQ(copiesOn(d, DrinkScene::kHandsObject, DrinkScene::kCupAction).size(), 2u);
        expectToastThenStory(d, name + "对你的好感度增加10", beautyguide::lineId(9));
        Toast::hide();
    }
    {
        SCOPED_TRACE("step 10 entered fresh: 30, and 40 frames later the drunk 60 before the story");
        data->m_stProfile.beautyFavors[BG::kTutorial] = 0;
        DrinkGuide* d = drinkAt(9, true);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->m_nGestureId, DrinkScene::kGestureZeroSprite);
        EXPECT_EQ(beautyStep(), 10);
        EXPECT_EQ(favour(), 90);
        EXPECT_EQ(wine().beautyCups, 3);
        EXPECT_EQ(wine().selfCups, 1);
        EXPECT_EQ(d->m_nResult, 0);
        ASSERT_TRUE(screen.tickWithin(4000, [&] { return d->m_nStoryDelay >= 0; }));
        EXPECT_EQ(toast(), name + "对你的好感度增加30");
        EXPECT_TRUE(d->m_bDrunkBonus);
        EXPECT_FALSE(panelOpen(d->m_pFullFavourPanel)) << "no favour-full check";
        screen.tick(DrinkGuide::kStoryDelayFrames);
        EXPECT_EQ(toast(), name + "喝醉了，好感度立马提升了60");
        EXPECT_EQ(lineUp(d, d->m_pGuideStory), beautyguide::lineId(11));

        // Step 10's dialogue closes: step 12 and the favour-full pop-up; its buttons lead
        // back to the beauty tutorial, not pushed, the step raised to the player's
        // when below it.
        tapAway();
        EXPECT_EQ(beautyStep(), 12);
        ASSERT_NE(d->m_pFullFavourPanel, nullptr);
        EXPECT_TRUE(panelOpen(d->m_pFullFavourPanel));
        EXPECT_EQ(panelTitle(d->m_pFullFavourPanel), name + "对你好感度已满");
        const struct Button {
            size_t index;
            int32_t stepBefore, stepAfter;
        } buttons[] = {{0, 5, 11}, {1, 3, 12}};
        for (const Button& b : buttons) {
            SCOPED_TRACE(b.index);
            // Shown again the player waits at 12: step 13's story is the beauty tutorial's.
            if (screen.current() != d) {
                screen.showScene(SCENE_DRINK_GUIDE, nullptr, false);
                screen.tick();
                d->showDrinkDialog();
            }
            ASSERT_EQ(screen.current(), d);
            data->m_stProfile.beautyHouseGuideStep = b.stepBefore;
            const std::vector<ESceneIndex> before = history();
            tapPanelButton(d->m_pFullFavourPanel, b.index);
            screen.tick();
            EXPECT_FALSE(panelOpen(d->m_pFullFavourPanel));
            expectShown(SCENE_BEAUTY_GUIDE, BG::kTutorial, 0, 0, before);
            EXPECT_EQ(beautyStep(), b.stepAfter);
        }
        Toast::hide();
    }
    {
        SCOPED_TRACE("step 12 and 112: the step, then the favour-full pop-up");
        DrinkGuide* d = drinkAt(11, true);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(beautyStep(), 12);
        ASSERT_NE(d->m_pFullFavourPanel, nullptr);
        EXPECT_TRUE(panelOpen(d->m_pFullFavourPanel));
        d->m_pFullFavourPanel->hide();
        d->guideNotify(112);
        EXPECT_EQ(beautyStep(), 112);
        EXPECT_TRUE(panelOpen(d->m_pFullFavourPanel));
        d->m_pFullFavourPanel->hide();
    }
    {
        SCOPED_TRACE("a beauty step of 100 or more starts no story");
        DrinkGuide* d = drinkAt(106, true);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->m_pGuideStory, nullptr);
        EXPECT_EQ(d->getPopComponentsCount(), 0);
        EXPECT_EQ(beautyStep(), 106);
    }
    {
        SCOPED_TRACE("a tapped gesture sends 36 without the favour-full and drunk checks; its reply replays");
        DrinkGuide* d = drinkAt(106);
        ASSERT_NE(d, nullptr);
        data->m_stProfile.beautyFavors[BG::kTutorial] = BG::kTutorialMax;
        data->m_stProfile.wines[BG::kTutorial].selfCups = BG::kTutorialCupLimit;
        ORVL::TProfileDb after = data->m_stProfile;
        queue(standin::drinkReply(1, BG::kTutorialMax, after));
        tapSprite(d, DrinkScene::kGestureTwoSprite);
        EXPECT_EQ(d->m_pGestureButtons[2]->GetSubIndex(), 1);
        EXPECT_EQ(d->m_nGestureId, DrinkScene::kGestureTwoSprite);
        EXPECT_EQ(d->m_nFavour, BG::kTutorialMax);
        ASSERT_TRUE(answered(standin::kCmdDrink, 1));
        const auto sent = lastRecord<ORVL::TComposeBeautyParamIn>(standin::kCmdDrink);
        EXPECT_EQ(sent.uid, std::to_string(data->m_stLoginParam.uid));
        EXPECT_EQ(sent.beautyId, BG::kTutorial);
        EXPECT_EQ(d->m_nResult, 1);
        EXPECT_EQ(d->m_nInputLockCount, 1) << "the replay";
        ASSERT_TRUE(screen.tickWithin(4000, [&] { return d->m_nInputLockCount == 0; }));
        EXPECT_EQ(d->m_nStoryDelay, -1) << "no rise, the guide goes on at once";

        // Code 171 is no energy pop-up here: the network error dialog.
        queue(standin::beautyGamesRefusal(standin::kCmdDrink, 171));
        tapSprite(d, DrinkScene::kGestureZeroSprite);
        ASSERT_TRUE(answered(standin::kCmdDrink, 2));
        EXPECT_TRUE(showsNetworkError(d));
        EXPECT_EQ(d->m_pAddEnergyPanel, nullptr);
        EXPECT_EQ(d->m_nRetryCount, 0);
        d->removeAllPopComponent();
        // The back button toasts and stays.
        const std::vector<ESceneIndex> before = history();
        tapSprite(d, DrinkScene::kBackSprite);
        EXPECT_EQ(toast(), "先陪二娘喝酒来问出玄慈的秘密吧！");
        EXPECT_EQ(screen.current(), d);
        EXPECT_EQ(history(), before);
        Toast::hide();
    }
    {
        SCOPED_TRACE("lost twice the drink request is sent again with the step from the player, then the dialog");
        DrinkGuide* d = drinkAt(11, true);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->m_pFullFavourPanel, nullptr);
        d->m_pFullFavourPanel->hide();
        ASSERT_EQ(d->getPopComponentsCount(), 0);
        data->m_stProfile.beautyHouseGuideStep = 1;
        for (int i = 0; i < 3; ++i)
            queue(standin::lostTransfer(standin::kCmdDrink, standin::Fault::TruncatedFrame));
        tapSprite(d, DrinkScene::kGestureOneSprite);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return requestsOf(standin::kCmdDrink).size() >= 5 && idle(); }));
        screen.tick(2);
        EXPECT_EQ(requestsOf(standin::kCmdDrink).size(), 5u);
        EXPECT_EQ(d->m_nRetryCount, 3);
        EXPECT_EQ(beautyStep(), 12) << "the player's step";
        EXPECT_TRUE(showsNetworkError(d));
        d->removeAllPopComponent();

        // Dialog value 11017 leads back to the beauty tutorial with the player's step.
        const std::vector<ESceneIndex> before = history();
        TDialogNotify back;
        back.value = 11017;
        EXPECT_TRUE(d->execute(EVENT_DIALOG_BUTTON, &back));
        screen.tick();
        expectShown(SCENE_BEAUTY_GUIDE, BG::kTutorial, 0, 0, before);
    }
}

TEST_F(TutorialBeautyTest, TheBackKeyDoesNothingInTheBeautyTutorials) {
    // Each scene with its line up, and at a step that leaves no pop-up open.
    const struct Row {
        ESceneIndex index;
        int32_t stored, line; // line 0: no pop-up
    } rows[] = {
        {SCENE_BEAUTY_HOUSE_GUIDE, 0, 1}, {SCENE_BEAUTY_HOUSE_GUIDE, 2, 0}, {SCENE_BEAUTY_GUIDE, 2, 3},
        {SCENE_BEAUTY_GUIDE, 3, 0},       {SCENE_DRINK_GUIDE, 4, 5},        {SCENE_DRINK_GUIDE, 106, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.index << " at " << r.stored);
        auto* s = showAt<SceneBase>(r.index, r.stored, BG::kTutorial, true);
        ASSERT_NE(s, nullptr);
        GuideStoryPlay* play = nullptr;
        if (auto* hall = dynamic_cast<BeautyHouseGuide*>(s))
            play = hall->m_pGuideStory;
        else if (auto* guide = dynamic_cast<BeautyGuide*>(s))
            play = guide->m_pGuideStory;
        else if (auto* drinkGuide = dynamic_cast<DrinkGuide*>(s))
            play = drinkGuide->m_pGuideStory;
        const int line = r.line != 0 ? beautyguide::lineId(r.line) : 0;
        ASSERT_EQ(lineUp(s, play), line);
        ASSERT_EQ(s->getPopComponentsCount() > 0, r.line != 0);
        const std::vector<ESceneIndex> before = history();
        const int32_t step = beautyStep();
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_EQ(screen.current(), s);
        EXPECT_EQ(history(), before);
        EXPECT_EQ(beautyStep(), step);
        EXPECT_EQ(lineUp(s, play), line);
    }
}

} // namespace
} // namespace beautytutorial
