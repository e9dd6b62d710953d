// The home hub screen: built from its studio scene after the login road on
// "play", the parts at their places, the background by the server clock, the
// speakers' loop, the game-centre sprite by platform and the SDK floating
// button on show and hide; a screenshot of the home is kept under
// screenshots/home.
#include "home_screen.h"

#include "CCollectionWin.h"
#include "CHomePetListBar.h"
#include "CPetSliderComponent.h"
#include "CSymposiumHomeIcon.h"
#include "FakeSdkBridge.h"
#include "UserProfileBar.h"

namespace hometest {
namespace {

// A null component ends only this helper, because a fatal gtest assertion returns from the
// function it stands in. The calling test goes on, so a later dereference there needs its own
// check.
void expectAt(Component* c, int x, int y, const char* what) {
    ASSERT_NE(c, nullptr) << what;
    EXPECT_EQ(c->getX(), x) << what;
    EXPECT_EQ(c->getY(), y) << what;
}

TEST_F(HomeScreenTest, TheLoginRoadShowsTheHomeWithItsPartsInPlace) {
    screen.setPixels(true);
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    // State right after the login road, before a tap or a tick of the case's own.
    EXPECT_EQ(h->m_nShowMode, -1);
    EXPECT_EQ(h->m_nStoryArg, 0);
    EXPECT_EQ(h->m_nBackMode, BACK_MODE_QUIT);

    // The four parts form one stack measured from the corner (712, 387): back and button share it,
    // the icon sits 20 right and 24 down, the dot 16 and 16. The show priorities 9 to 12 must keep
    // rising in the order back, icon, button, dot.
    expectAt(h->m_pMoreButtonBack, 712, 387, "more back");
    expectAt(h->m_pMoreButton, 712, 387, "more button");
    expectAt(h->m_pMoreButtonIcon, 732, 411, "more icon");
    expectAt(h->m_pMoreTip, 728, 403, "more dot");
    EXPECT_EQ(h->m_pMoreButtonBack->getShowPriority(), 9);
    EXPECT_EQ(h->m_pMoreButtonIcon->getShowPriority(), 10);
    EXPECT_EQ(h->m_pMoreButton->getShowPriority(), 11);
    EXPECT_EQ(h->m_pMoreTip->getShowPriority(), 12);
    expectAt(h->m_pChatEntry, 0, 433, "chat entry");
    expectAt(h->m_pSymposiumIcon, 573, 2, "tournament icon");
    expectAt(h->m_pUserProfileBar, 0, 0, "profile bar");
    EXPECT_EQ(h->m_pUserProfileBar->getWidth(), h->layoutBase(0)->getWidth() - 20);
    EXPECT_GE(h->getComponentIndexOf(h->m_pPetSlider), 0);
    EXPECT_EQ(h->m_pPetSlider->getX(), h->layoutBase(1)->getX());
    EXPECT_EQ(h->m_pPetSlider->getItems().size(), 2u) << "the beauty and the general of slot 0";
    ASSERT_NE(h->m_pPetListBar, nullptr);
    EXPECT_GE(h->getComponentIndexOf(h->m_pPetListBar), 0);
    // One item per team entry of the login data, so the expectation follows the scenario's team
    // instead of a fixed number.
    EXPECT_EQ(h->m_pPetListBar->getItems().size(), data()->m_stLoginData.team.size());

    // Every dot at its place, measured from its sprite or layout base.
    struct Dot {
        const char* name;
        CAction* dot;
        CABase* from;
        int dx, dy;
        // When set, dy counts from the base's bottom edge: the pvp dot stands at y = base y +
        // height - 20. Otherwise it counts from the top, as for the shop dot at y = sprite y - 10.
        bool fromBottom;
    } dots[] = {
        {"shop", h->m_pShopTip, h->sceneSprite(0), 5, -10, false},
        {"pvp", h->m_pPvpTip, h->layoutBase(12), 8, -20, true},
        {"adventure", h->m_pChuangDangTip, h->layoutBase(10), 0, -30, true},
        {"bag", h->m_pBagTip, h->layoutBase(7), 0, 0, false},
        {"beauty", h->m_pBeautyTip, h->layoutBase(8), 0, 0, false},
        {"sect books", h->m_pGroupBookTip, h->layoutBase(6), 0, 0, false},
        {"generals", h->m_pGeneralTip, h->layoutBase(9), 0, 0, false},
        {"day tasks", h->m_pDayTaskTip, h->sceneSprite(11), 5, 0, false},
        {"collection", h->m_pCollectionTip, h->sceneSprite(12), 5, 0, false},
        {"mystery shop", h->m_pMysteryShopTip, h->sceneSprite(13), 5, 0, false},
        {"first charge", h->m_pFirstChargeTip, h->sceneSprite(14), 5, 0, false},
    };
    // The base is asserted first because the expected position is worked out from it.
    for (const Dot& d : dots) {
        ASSERT_NE(d.from, nullptr) << d.name;
        expectAt(d.dot, d.from->getX() + d.dx, d.from->getY() + d.dy + (d.fromBottom ? d.from->getHeight() : 0),
                 d.name);
        EXPECT_FALSE(d.dot->isFocusable()) << d.name;
    }
    for (int decoration : {15, 16, 17, 18, 20})
        EXPECT_FALSE(h->sceneSprite(decoration)->isFocusable()) << decoration;
    // The float comparison leaves room for rounding, as 1.12 has no exact binary form.
    EXPECT_FLOAT_EQ(h->sceneSprite(18)->getScaleX(), 1.12f);
    EXPECT_EQ(h->m_pGameCenter, nullptr) << "the own-account platform has no game centre";

    // The home's queries answered first: the limited gift query holds the waiting indicator while it is out.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    // The first visit's notices and offline panel dim the whole home under their mask: the back key closes both.
    for (int i = 0; i < 4 && h->getPopComponentsCount() > 0; ++i) {
        // Four presses at most: a pop-up that ignores the key then fails the count below instead
        // of looping for ever.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
    }
    ASSERT_EQ(h->getPopComponentsCount(), 0);
    screen.tick(2);
    // The folded strip leaves only its edge on the screen, the own head's word cut there.
    screen.allowCut("主角");
    const ScreenHarness::Shot shot = screen.shoot("home", "home");
    ASSERT_TRUE(shot.ok()) << shot.problem;
    // The more button's dark back at its corner, drawn over the background.
    EXPECT_TRUE(ScreenHarness::nearRgb(shot.rgbAt(716, 392), 0x503020, 24)) << std::hex << shot.rgbAt(716, 392);
    // Two points of the same back: the first lies 4 right and 5 down from its corner (712, 387),
    // this one near the left edge, 83 down.
    EXPECT_TRUE(ScreenHarness::nearRgb(shot.rgbAt(714, 470), 0xE0A060, 24)) << std::hex << shot.rgbAt(714, 470);
}

TEST_F(HomeScreenTest, TheSpeakersSwingOutAndBack) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    h->createSpeakerAction();
    expectAt(h->m_pSpeakerLeft, 40, 431, "left speaker");
    expectAt(h->m_pSpeakerRight, 269, 460, "right speaker");
    // Taken after the action is created, so the times below count from the start of the swing.
    const uint64_t start = screen.now();
    // Ticks until the given time since start, not for that long: the call with 7000 after the one
    // with 1000 runs about six seconds more. It may overshoot by part of a tick.
    auto tickTo = [&](uint64_t ms) {
        while (screen.now() - start < ms)
            screen.tick();
    };
    tickTo(1000);
    screen.tick();
    // In the first second the left speaker has moved 250 to the right and the right one 269 to the
    // left.
    expectAt(h->m_pSpeakerLeft, 290, 431, "left speaker after 1 s");
    expectAt(h->m_pSpeakerRight, 0, 460, "right speaker after 1 s");
    tickTo(7000);
    screen.tick();
    expectAt(h->m_pSpeakerLeft, 40, 431, "left speaker after 7 s");
    h->hideSpeakerAction();
    // Read after the stop: the speaker has to stay wherever it was halted, with no fixed resting
    // place expected.
    const int x = h->m_pSpeakerLeft->getX();
    screen.tick(40);
    EXPECT_EQ(h->m_pSpeakerLeft->getX(), x) << "stopped";
}

TEST_F(HomeScreenTest, TheBackgroundFollowsTheLocalTimeOfTheServerClock) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    struct Case {
        int h, m, s, frame;
    } cases[] = {{6, 0, 0, 1},  {9, 29, 59, 1},  {9, 30, 0, 0}, {17, 59, 59, 0},
                 {18, 0, 0, 1}, {19, 59, 59, 1}, {20, 0, 0, 2}, {5, 59, 59, 2}};
    for (const Case& c : cases) {
        // Only the server offset moves, so the background is set by a direct call and no tick is
        // needed. For 9:30:00 the server second is 1797436800 + 34200 = 1797471000.
        setServerNow(at(c.h, c.m, c.s));
        h->setHomeBg();
        EXPECT_EQ(h->sceneSprite(16)->GetSubIndex(), c.frame) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_EQ(h->m_pBgEffect->GetSubIndex(), c.frame) << c.h << ":" << c.m;
        // Sprites 17 and 18 belong to frame 2 alone and must be hidden again when it ends.
        EXPECT_EQ(h->sceneSprite(17)->isVisible(), c.frame == 2) << c.h << ":" << c.m;
        EXPECT_EQ(h->sceneSprite(18)->isVisible(), c.frame == 2) << c.h << ":" << c.m;
    }
    // Without the animated background (a project lacking object 968) nothing changes.
    CSprite* effect = h->m_pBgEffect;
    h->m_pBgEffect = nullptr;
    // Noon would give frame 0 and hide sprite 17; frame 2 and the visible sprite left by the last
    // row show that the call changed nothing.
    setServerNow(at(12, 0, 0));
    h->setHomeBg();
    EXPECT_EQ(h->sceneSprite(16)->GetSubIndex(), 2);
    EXPECT_TRUE(h->sceneSprite(17)->isVisible());
    // The scene gets its pointer back before the fixture is torn down.
    h->m_pBgEffect = effect;
}

TEST_F(HomeScreenTest, TheGameCentreSpriteComesOnlyWithFourPlatforms) {
    ASSERT_NE(enterHome(), nullptr);
    const int32_t saved = root()->m_nSdkPlatformId;
    struct Case {
        int32_t sdk;
        bool added;
    } cases[] = {{106, true}, {100, true}, {105, true}, {104, true}, {107, false}, {1, false}, {0, false}};
    for (const Case& c : cases) {
        // Set before the scene is built, because the sprite is expected straight after
        // construction. The home already on show was built under the saved id and can't serve
        // here.
        root()->m_nSdkPlatformId = c.sdk;
        CNewHomeScene scene(screen.mainProject());
        ASSERT_EQ(scene.m_pGameCenter != nullptr, c.added) << c.sdk;
        if (c.added) {
            EXPECT_EQ(scene.m_pGameCenter->m_nId, 1300);
            EXPECT_EQ(scene.m_pGameCenter->getX(), scene.layoutBase(15)->getX());
            EXPECT_GE(scene.getComponentIndexOf(scene.m_pGameCenter), 0);
        }
    }
    root()->m_nSdkPlatformId = saved;
}

TEST_F(HomeScreenTest, ShowAndHideShowAndHideTheSdkFloatingButton) {
    // Made before the login road, so that the home's first show is already counted.
    FakeSdkBridge sdk(0);
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(sdk.count("showFloatSprite"), 1);
    screen.showScene(kNeutralScene);
    screen.tick();
    // The counts add up over the case: one show, one hide, then a second show after the return.
    EXPECT_EQ(sdk.count("hideFloatSprite"), 1);
    ASSERT_NE(placeholder(), nullptr);
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    // The same scene object comes back, so the second call stems from showing it again and not
    // from building a new home.
    ASSERT_EQ(home(), h) << "the placeholder's back key returns to the home";
    EXPECT_EQ(sdk.count("showFloatSprite"), 2);
}

} // namespace
} // namespace hometest
