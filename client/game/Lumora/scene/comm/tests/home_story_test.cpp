// The home's dots, first-visit chain and story triggers on the real client
// after the login road: the first-charge button by the UTC+8 day, the
// mystery-shop marker, the once-per-login pop-ups, the sect-book rule, the
// map guide, the story gate of mode 11 and the story ends by mode and tag 3;
// the first-visit panels closed by taps outside them.
#include "home_screen.h"

#include "BuisinessTypes.h"
#include "EventsFixtures.h"

#include "RandomGeneralNew.h"
#include "ShopScene.h"
#include "WorldMapScene.h"

#include "SceneRegistry.h"

#include "BeautyMsg.h"
#include "CCollectionWin.h"
#include "CommonGoToTipPanel.h"
#include "CSymposiumHomeIcon.h"
#include "OffLineExpPanel.h"
#include "ScrollMsgPanel.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"

namespace hometest {
namespace {

class HomeStoryTest : public HomeScreenTest {
protected:
    // The beauty hall and the sect map keep their placeholders in this process: the
    // rows read the parameters they were shown with, and their own tests check the
    // real scenes. So do the tutorials the story ends open, which their own tests check.
    void SetUp() override {
        HomeScreenTest::SetUp();
        SceneRegistry::registerScene(SCENE_BEAUTY, {});
        SceneRegistry::registerScene(SCENE_BOOK, {});
        SceneRegistry::registerScene(SCENE_PVP_GUIDE, {});
        SceneRegistry::registerScene(SCENE_TEAM_MANAGE_GUIDE, {});
        // So does the beauty hall's tutorial, where a story end leads, and the seven-day overview.
        SceneRegistry::registerScene(SCENE_BEAUTY_HOUSE_GUIDE, {});
        SceneRegistry::registerScene(SCENE_SEVEN_DAY_TASK, {});
        // And the login gifts, where the gift story ends.
        SceneRegistry::registerScene(SCENE_LOGIN_GIFT, {});
    }
    void own(int16_t beautyId, int16_t state) {
        ORVL::TBeautyInfo info;
        info.beauty.beautyId = beautyId;
        info.beauty.state = state;
        data()->m_stLoginData.beauties[beautyId] = info;
    }
    // Maps 1 to 16 of ten stages in section 1; only maps 1 to m have progress, so m is
    // the current map.
    void onMap(int m) {
        ORVL::TConfData& conf = data()->m_stConfData;
        conf.pveMapIdsBySection[1].clear();
        for (int i = 1; i <= 16; ++i) {
            conf.pveMapIdsBySection[1].push_back(i);
            conf.pveMaps[i].id = i;
            conf.pveMaps[i].levels.resize(10);
        }
        data()->m_stProfile.pveStat.maps.clear();
        for (int i = 1; i <= m; ++i)
            data()->m_stProfile.pveStat.maps[i].passedCount = i < m ? 10 : 1;
    }
};

TEST_F(HomeStoryTest, DotsAndTheFirstVisitChain) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->m_pScrollMsgPanel, nullptr) << "the notices come first";
    EXPECT_TRUE(h->hasPopComponent(h->m_pScrollMsgPanel));

    // The first charge at 10:00 UTC+8, gift day 2 untaken: no dot at 23:00, a dot from 00:00.
    ORVL::TLoginDataOut& login = data()->m_stLoginData;
    login.firstChargeTime = static_cast<int32_t>(at(10, 0, 0));
    login.firstChargeGifts.clear();
    login.firstChargeGifts[1].claimed = 1;
    login.firstChargeGifts[2].claimed = 0;
    setServerNow(at(23, 0, 0));
    h->updateShowOrHideIcon();
    EXPECT_TRUE(h->sceneSprite(14)->isVisible());
    EXPECT_FALSE(h->m_pFirstChargeTip->isVisible());
    setServerNow(at(24, 0, 0));
    h->updateShowOrHideIcon();
    EXPECT_TRUE(h->m_pFirstChargeTip->isVisible());
    // Every day taken: the button goes and, while event 9 is open, the cost-item button shows.
    login.firstChargeGifts[2].claimed = 1;
    EventsFixtures::addOpenChainActive(*data(), CHAIN_COST_ITEM, EventsFixtures::kOpenChainBase + 9);
    h->updateShowOrHideIcon();
    EXPECT_FALSE(h->sceneSprite(14)->isVisible());
    EXPECT_TRUE(h->sceneSprite(22)->isVisible());

    // No "mysteryshop" entry and an old refresh time: stored, and the dot.
    data()->m_stConfData.commConf["secret_shop_open_lv"] = "1";
    data()->m_stConfData.commConf["mystic_shop_refresh_interval"] = "3600";
    data()->m_mapLocalConfig.erase("mysteryshop");
    data()->m_stProfile.mysteryShopRefreshTime = data()->getServerNow() - 7200;
    EXPECT_EQ(h->checkMysteryShopNeedTip(), 1);
    EXPECT_EQ(data()->m_mapLocalConfig["mysteryshop"][data()->m_nZoneId], data()->m_stProfile.mysteryShopRefreshTime);
    EXPECT_TRUE(data()->m_bMysteryShopRefreshed);
    // The interval is read clamped to the int32 range, never wrapped: 7200 s have passed.
    const struct {
        const char* interval;
        int32_t dot;
    } intervals[] = {{"7200", 1}, {"7201", 0}, {"4294967297", 0}, {"2147483648", 0}, {"-2147483649", 1}};
    for (const auto& c : intervals) {
        data()->m_stConfData.commConf["mystic_shop_refresh_interval"] = c.interval;
        EXPECT_EQ(h->checkMysteryShopNeedTip(), c.dot) << c.interval;
    }

    // Sect 100 never lights the sect-book dot.
    data()->m_stProfile.pveStat.maps[7].passedCount = 5;
    data()->m_stProfile.triggerEvent.pendingEvents.clear();
    ORVL::TSectsCF sect;
    sect.id = 100;
    data()->m_stConfData.sects = {sect};
    data()->m_stLoginData.prestiges[100] = ORVL::TPrestigeInfo();
    // No book to learn anywhere: only the new marks can light it.
    data()->m_stConfData.prestigeLvlsBySect.clear();
    data()->m_mapNewSects = {{100, 1}, {101, 1}};
    EXPECT_EQ(h->checkGroupSectNeedTip(), 0);
    data()->m_stConfData.sects[0].id = 101;
    data()->m_stLoginData.prestiges[101] = ORVL::TPrestigeInfo();
    EXPECT_EQ(h->checkGroupSectNeedTip(), 1);

    // The chain: notices, then the offline panel (overflow 1 or more), then the tournament tip once.
    data()->m_stProfile.offlineStrength = 2;
    data()->m_nWulinJoinState = 1;
    data()->m_bSymposiumShown = false;
    h->m_pScrollMsgPanel->hide();
    EXPECT_TRUE(h->hasPopComponent(h->m_pOffLineExpPanel));
    EXPECT_EQ(h->m_pGoToTipPanel, nullptr);
    h->m_pOffLineExpPanel->hide();
    ASSERT_NE(h->m_pGoToTipPanel, nullptr);
    EXPECT_TRUE(h->hasPopComponent(h->m_pGoToTipPanel));
    h->m_pGoToTipPanel->hide();
    h->m_pScrollMsgPanel->show();
    h->m_pScrollMsgPanel->hide();
    EXPECT_FALSE(h->hasPopComponent(h->m_pGoToTipPanel)) << "once per login";
}

TEST_F(HomeStoryTest, WithoutOverflowTheTournamentTipFollowsTheNotices) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    data()->m_stProfile.offlineStrength = 0;
    data()->m_nWulinJoinState = 1;
    data()->m_bSymposiumShown = false;
    h->m_pScrollMsgPanel->hide();
    EXPECT_FALSE(h->hasPopComponent(h->m_pOffLineExpPanel));
    ASSERT_NE(h->m_pGoToTipPanel, nullptr);
    EXPECT_TRUE(h->hasPopComponent(h->m_pGoToTipPanel));
}

TEST_F(HomeStoryTest, TheMapGuideAndTheStoryGate) {
    // These checks read the switch to the stage road from its placeholder, whose
    // parameters it keeps; the road itself has tests of its own.
    SceneRegistry::registerScene(SCENE_POINTS, {});
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    // Map 3 with beauty 1008 in state 2: no story, then the beauty scene or the stage screen.
    onMap(3);
    own(1008, 2);
    data()->m_stProfile.pveLvlGuideStep = 2;
    showAfresh(SCENE_HOME, nullptr, true);
    // The jump runs on the next action update, which the show's tick already ran.
    h = dynamic_cast<CNewHomeScene*>(SceneManager::getInstance()->getScene(SCENE_HOME));
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->m_pStoryPlay == nullptr || h->m_pStoryPlay->m_nStep == StoryPlay::STORY_STEP_IDLE)
        << "no story starts";
    screen.tick(2);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_BEAUTY);
    EXPECT_EQ(placeholder()->getShownPara().arg, 32);
    data()->m_stProfile.pveLvlGuideStep = 1;
    showAfresh(SCENE_HOME, nullptr, true);
    screen.tick(2);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_POINTS);
    EXPECT_EQ(placeholder()->getShownPara().arg, 2);
    EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_HOME);
    // Map 1: nothing at all.
    onMap(1);
    showAfresh(SCENE_HOME, nullptr, true);
    h = home();
    screen.tick(2);
    EXPECT_EQ(home(), h);

    // The gate: mode 11 lets only second arguments 1 to 3 through; other modes all.
    h->m_nShowMode = 11;
    EXPECT_FALSE(h->isStoryTrig(5, 4));
    EXPECT_TRUE(h->isStoryTrig(5, 2));
    h->m_nShowMode = 9;
    EXPECT_TRUE(h->isStoryTrig(5, 4));

    // Mode 9 with argument 9 opens the collection window before its story: group 90
    // of guide type 9 under keys 9 and 1, lines 75 and 76.
    ORVL::TConfData& conf = data()->m_stConfData;
    ORVL::TStoryGroupCF& group = conf.storyGroups[90];
    group.id = 90;
    group.sceneId = SCENE_HOME;
    group.stories.resize(2);
    for (int i = 0; i < 2; ++i) {
        group.stories[i].stepType = 2;
        group.stories[i].dialogId = 75 + i;
        conf.dialogs[75 + i].id = 75 + i;
    }
    conf.triggerStoryGroups[9][9][1] = 90;
    data()->m_stProfile.masterId = 0; // the lines of the first table
    TScenePara para;
    para.mode = 9;
    para.arg = 9;
    showAfresh(SCENE_HOME, &para, true);
    h = home();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->m_pCollectionWin->isVisible());
    ASSERT_NE(h->m_pStoryPlay, nullptr);
    EXPECT_EQ(h->m_pStoryPlay->m_nGuideType, 9);
    EXPECT_EQ(h->m_pStoryPlay->m_nStoryGroupId, 90);
    EXPECT_EQ(h->m_pStoryPlay->m_nStep, 1) << "line 75 is up";
    StoryDialogPanel* dialog = h->m_pStoryPlay->m_pDialogPanel;
    ASSERT_TRUE(h->hasPopComponent(dialog));
    EXPECT_EQ(dialog->getIntValue(0), 75);

    // The closed line 75 sets the background again before the next step.
    setServerNow(at(21, 0, 0));
    dialog->hide();
    EXPECT_EQ(h->sceneSprite(16)->GetSubIndex(), 2);
    EXPECT_EQ(h->m_pStoryPlay->m_nStep, StoryPlay::STORY_STEP_ENDED);
    EXPECT_EQ(dialog->getIntValue(0), 76);
    EXPECT_TRUE(h->hasPopComponent(dialog));
}

TEST_F(HomeStoryTest, StoryEndsByModeAndTag) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    struct Case {
        int mode, tag, code;
        ESceneIndex scene; // 0: stays
        bool push;
        int arg, arg2, sceneMode;
    } cases[] = {
        {1, 4, 0, SCENE_PVP_GUIDE, false, 0, 0, 0},
        {8, 2, 0, SCENE_TEAM_MANAGE_GUIDE, true, 0, 0, 3},
        {8, 3, 0, SCENE_WORLD_MAP, false, 2, 0, 0},
        {9, 1, 0, SCENE_BEAUTY, false, 33, 0, 0},
        {9, 5, 0, SCENE_BEAUTY_HOUSE_GUIDE, false, 0, 0, 0},
        {9, 8, 0, SCENE_WORLD_MAP, false, 4, 0, 0},
        {9, 9, 0, SCENE_SEVEN_DAY_TASK, false, 10, 1, 0},
        {9, 21, 0, SCENE_CHUANG_DANG, false, 7, 0, 2},
        {9, 22, 0, SCENE_CHUANG_DANG, true, 10, 2, 2},
        {9, 24, 0, SCENE_LOGIN_GIFT, true, 1, 0, 0},
        {9, 25, 0, SCENE_SHOP, true, 5, 0, 0},
        {11, 1, 0, SCENE_BOOK, false, 0, 1, 11},
        {7, 1, 0, static_cast<ESceneIndex>(0), false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        showAfresh(SCENE_HOME, nullptr, true);
        h = home();
        ASSERT_NE(h, nullptr);
        h->m_nShowMode = c.mode;
        ORVL::TStoryGroupCF group;
        group.triggerType = c.tag;
        group.triggerCode = c.code;
        h->storyEndNotify(group);
        screen.tick();
        const std::string name = std::to_string(c.mode) + "/" + std::to_string(c.tag);
        if (c.scene == 0) {
            EXPECT_EQ(home(), h) << name;
            continue;
        }
        if (c.scene == SCENE_WORLD_MAP) {
            // The real world map: the player's chapter, and the guide story of its arg started.
            auto* map = screen.currentScene<WorldMapScene>(SCENE_WORLD_MAP);
            ASSERT_NE(map, nullptr) << name;
            EXPECT_EQ(history().back() == c.scene, c.push) << name;
            // The page of the current map (18, the largest with a record, as entering set it).
            EXPECT_EQ(data()->m_nCurrentMapId, 18) << name;
            EXPECT_EQ(map->m_nCurPage, 4) << name;
            EXPECT_EQ(map->m_pStoryPlay->m_nTrigKey1, 7) << name;
            EXPECT_EQ(map->m_pStoryPlay->m_nTrigKey2, c.arg == 2 ? 1 : 6) << name;
            continue;
        }
        if (c.scene == SCENE_CHUANG_DANG) {
            EXPECT_NE(screen.currentScene(SCENE_CHUANG_DANG), nullptr) << name;
            EXPECT_EQ(history().back() == c.scene, c.push) << name;
            continue;
        }
        if (c.scene == SCENE_SHOP) {
            // The shop on the tab asked for.
            auto* shop = screen.currentScene<ShopScene>(SCENE_SHOP);
            ASSERT_NE(shop, nullptr) << name;
            EXPECT_EQ(shop->m_nShownTab, c.arg) << name;
            EXPECT_TRUE(shop->m_pRecruitPanel->isVisible()) << name;
            EXPECT_EQ(history().back() == c.scene, c.push) << name;
            continue;
        }
        ASSERT_NE(placeholder(), nullptr) << name;
        EXPECT_EQ(placeholder()->getSceneIndex(), c.scene) << name;
        EXPECT_EQ(history().back() == c.scene, c.push) << name;
        EXPECT_EQ(placeholder()->getShownPara().arg, c.arg) << name;
        EXPECT_EQ(placeholder()->getShownPara().arg2, c.arg2) << name;
        EXPECT_EQ(placeholder()->getShownPara().mode, c.sceneMode) << name;
    }
    EXPECT_EQ(data()->m_stProfile.arenaGuideStep, 0);
    EXPECT_EQ(data()->m_stProfile.upgradeGuideStep, 6);
    EXPECT_EQ(data()->m_stProfile.beautyHouseGuideStep, 200);
    // Mode 11, tag 2: the add-item request with the retry counter reset.
    showAfresh(SCENE_HOME, nullptr, true);
    h = home();
    h->m_nShowMode = 11;
    h->m_nRetryCount = 2;
    ORVL::TStoryGroupCF group;
    group.triggerType = 2;
    h->storyEndNotify(group);
    EXPECT_EQ(h->m_nRetryCount, 0);
    ASSERT_TRUE(pumpUntilAnswered(CMD_ADD_ITEM));
}

// The first-visit panels are modal: a tap outside closes nothing and reaches
// nothing below; each closes by its own close sprite, and the offline panel
// comes up as the notices go.
class HomePopPanelTest : public HomeStoryTest {};

TEST_F(HomePopPanelTest, TheFirstVisitPanelsCloseByTheirOwnSpritesOneAtATime) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    // The home's queries answered first: the limited gift query holds the waiting indicator while it is out.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    ScrollMsgPanel* board = h->m_pScrollMsgPanel;
    OffLineExpPanel* offline = h->m_pOffLineExpPanel;
    ASSERT_TRUE(board != nullptr && h->hasPopComponent(board));
    ASSERT_GE(data()->m_stProfile.offlineStrength, 1) << "play's player overflowed stamina offline";
    const std::vector<ESceneIndex> before = history();
    screen.tap(790, 470); // the home's corner, outside both panels
    EXPECT_TRUE(h->hasPopComponent(board)) << "a tap outside closes nothing";
    ASSERT_TRUE(screen.tapComponent(board->m_pCloseBtn, board->getX(), board->getY()));
    EXPECT_FALSE(h->hasPopComponent(board));
    EXPECT_TRUE(h->hasPopComponent(offline)) << "brought up by the notices' closing, left for its own close";
    screen.tap(790, 470);
    EXPECT_TRUE(h->hasPopComponent(offline));
    ASSERT_TRUE(screen.tapSprite(offline, OffLineExpPanel::kCloseTag, offline->getX(), offline->getY()));
    EXPECT_FALSE(h->hasPopComponent(offline));
    EXPECT_EQ(h->getPopComponentsCount(), 0);
    screen.tick(2);
    EXPECT_EQ(home(), h);
    EXPECT_EQ(history(), before);
}

} // namespace
} // namespace hometest
