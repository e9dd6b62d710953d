// The interaction scene's walk on "play" as it stands, as a player takes it:
// the home's beauty button opens the hall, a tile opens the interaction scene,
// the tabs switch, flowers are given through the flower panel (33), the ready
// beauty is rubbed until the intimacy request (35) goes out and the animation
// ends in the result pop-up, the fight button sends 85 and the battle plays
// play's short report to its end and returns, and the back key returns to the
// hall. The scene on each tab with the gauge half drained, the flower panel
// and the result pop-up are kept as screenshots under screenshots/beauty/.
#include "interact_walk.h"

#include "BeautyBatchLovePanel.h"
#include "BeautyFatePanel.h"
#include "BeautyIconItem.h"
#include "BeautyOXPanel.h"
#include "BeautyTeamPanel.h"
#include "CXFightScene.h"
#include "FighttingResultPanel.h"
#include "InteractScene.h"
#include "NotificationCenter.h"
#include "OXResultPopPanel.h"
#include "SlipPanel.h"
#include "StandinBeautyInteractScenario.h"

namespace halltest {
namespace {

class BeautyInteractionWalkTest : public InteractWalkTest {
protected:
    ScreenHarness::Shot shoot(const std::string& name) { return shootAfter(2, name); }
    // Strokes of 30 pixels each way every 50 ms of the clock until done holds.
    bool rub(const std::function<bool()>& done, bool lift = true) {
        SlipPanel* gesture = interact()->m_pSlipPanel;
        const int x = gesture->getX() + gesture->getWidth() / 2;
        const int y = gesture->getY() + gesture->getHeight() / 2;
        screen.touchDown(x, y);
        screen.tick();
        for (int i = 0; i < 300 && !done(); ++i) {
            screen.advance(50);
            screen.touchMove(x + (i % 2 == 0 ? 30 : -30), y);
            screen.tick();
        }
        const bool reached = done();
        if (lift) {
            screen.touchUp(x, y);
            screen.tick();
        }
        return reached;
    }
};

TEST_F(BeautyInteractionWalkTest, OnPlay) {
    CNewHomeScene* home = enterHomePastFirstVisit();
    ASSERT_NE(home, nullptr);
    screen.setPixels(false);
    tapSprite(home, 5);
    screen.tick(2);
    BeautyScene* h = hall();
    ASSERT_NE(h, nullptr) << "the home's beauty button opens the hall";
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.tick(2);

    {
        SCOPED_TRACE("a tile opens the interaction scene with her");
        HouseItem* tile = tileOf(1001);
        ASSERT_NE(tile, nullptr);
        ASSERT_EQ(giftOf(tile), nullptr);
        tapTile(tile, tile->getWidth() / 2, tile->getHeight() / 2);
        screen.tick(2);
        InteractScene* s = interact();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nBeautyId, 1001);
        EXPECT_EQ(history().back(), SCENE_INTERACT);
        EXPECT_EQ(s->m_pIconList->getList().size(), standin::kPlayHallTiles);
    }
    InteractScene* s = interact();
    {
        SCOPED_TRACE("flowers for the beauty below her maximum (33)");
        tapIcon(standin::kPlayFlowerBeauty);
        BeautyOXPanel* tab = s->m_pIntimacyPanel;
        ASSERT_TRUE(tab->isVisible());
        const int32_t before = data()->m_stProfile.beautyFavors.at(standin::kPlayFlowerBeauty);
        tapIn(tab, tab->m_pFlowerButton);
        CBeautyBatchLovePanel* flowers = s->m_pFlowerPanel;
        ASSERT_NE(flowers, nullptr);
        ASSERT_TRUE(s->hasPopComponent(flowers));
        shoot("interaction-flowers");
        ASSERT_TRUE(screen.tapSprite(flowers, 3, flowers->getX(), flowers->getY())) << "give";
        answered(standin::kCmdFlower, 1);
        const auto gift = recordOf<ORVL::TUpgradeFavorParamIn>(requestsOf(standin::kCmdFlower).back());
        EXPECT_EQ(gift.beautyId, standin::kPlayFlowerBeauty);
        EXPECT_EQ(gift.flowerCount, 1);
        EXPECT_EQ(data()->m_stProfile.beautyFavors.at(standin::kPlayFlowerBeauty), before + standin::kPlayFlowerGain);
        EXPECT_EQ(data()->m_stLoginData.items.at(standin::kPlayFlowerItem), standin::kPlayFlowers - 1);
        EXPECT_NE(toastText().find("对你的好感度增加10"), std::string::npos) << toastText();
        EXPECT_EQ(tab->getFavorValue(), before + standin::kPlayFlowerGain);
        Toast::hide();
    }
    {
        SCOPED_TRACE("the ready beauty half rubbed: the tabs with the strip and the gauge");
        tapIcon(standin::kPlayHallMetFull);
        ASSERT_EQ(s->m_pSlipPanel->m_nMode, SlipPanel::MODE_READY);
        {
            // The ready hint at the gesture's corner leaves her type picture beside it in view.
            CAction* hint = s->m_pReadyAction;
            CSprite* type = s->m_pTypeSprite;
            ASSERT_TRUE(hint->isVisible());
            const bool apart =
                hint->getX() + hint->getWidth() <= type->getX() || type->getX() + type->getWidth() <= hint->getX() ||
                hint->getY() + hint->getHeight() <= type->getY() || type->getY() + type->getHeight() <= hint->getY();
            EXPECT_TRUE(apart) << "hint " << hint->getX() << "," << hint->getY() << " " << hint->getWidth() << "x"
                               << hint->getHeight();
        }
        ASSERT_TRUE(rub([&] { return s->m_pSlipPanel->m_fProgress <= 45.0f; }));
        EXPECT_TRUE(requestsOf(standin::kCmdMakeLove).empty());
        const struct {
            int sprite;
            StudioWindow* panel;
            const char* shot;
        } tabs[] = {{InteractScene::kTeamTabSprite, s->m_pTeamPanel, "interaction-team"},
                    {InteractScene::kIntimacyTabSprite, s->m_pIntimacyPanel, "interaction-intimacy"},
                    {InteractScene::kFateTabSprite, s->m_pFatePanel, "interaction-fate"}};
        for (const auto& t : tabs) {
            SCOPED_TRACE(t.shot);
            tapSprite(s, t.sprite);
            screen.tick();
            EXPECT_TRUE(t.panel->isVisible());
            EXPECT_TRUE(s->m_pFavorFill->isVisible()) << "the gauge shows what is drained";
            shoot(t.shot);
        }
        tapSprite(s, InteractScene::kIntimacyTabSprite);
    }
    {
        SCOPED_TRACE("rubbed until 35 goes out; the animation on the test clock; the result pop-up");
        ASSERT_TRUE(rub([&] { return !requestsOf(standin::kCmdMakeLove).empty(); }));
        answered(standin::kCmdMakeLove, 1);
        EXPECT_EQ(recordOf<ORVL::TComposeBeautyParamIn>(requestsOf(standin::kCmdMakeLove).back()).beautyId,
                  standin::kPlayHallMetFull);
        EXPECT_EQ(data()->m_stLoginData.beauties.at(standin::kPlayHallMetFull).beauty.state, 3);
        ASSERT_NE(s->m_pXOMask, nullptr);
        EXPECT_GE(s->getComponentIndexOf(s->m_pXOMask), 0);
        ASSERT_TRUE(screen.tickWithin(4500, [&] { return s->hasPopComponent(s->m_pResultPanel); }));
        EXPECT_LT(s->getComponentIndexOf(s->m_pXOMask), 0);
        EXPECT_EQ(s->m_pSlipPanel->m_nMode, SlipPanel::MODE_INTIMATE);
        shoot("interaction-result");
        OXResultPopPanel* result = s->m_pResultPanel;
        ASSERT_TRUE(screen.tapSprite(result, 5, result->getX(), result->getY())) << "close";
        screen.tick();
        EXPECT_FALSE(s->hasPopComponent(result));
    }
    // The fight button of a pursued fighter and of the one only known: play answers both.
    for (const int16_t fighter : {standin::kPlayCourting[1], standin::kPlayHallKnown}) {
        SCOPED_TRACE("the fight button (85) of " + std::to_string(fighter) +
                     "; the battle plays to its end and returns");
        const size_t asked = requestsOf(standin::kCmdBeautyPk).size();
        tapIcon(fighter);
        BeautyOXPanel* tab = s->m_pIntimacyPanel;
        tapIn(tab, tab->m_pFightButton);
        answered(standin::kCmdBeautyPk, asked + 1);
        EXPECT_EQ(recordOf<ORVL::TPkBeautyParamIn>(requestsOf(standin::kCmdBeautyPk).back()).beautyId, fighter);
        auto* battle = dynamic_cast<CXFightScene*>(screen.current());
        ASSERT_NE(battle, nullptr) << "the battle is on show";
        ASSERT_TRUE(screen.tickUntil(
            [&] {
                if (battle->isFightDialogShowed())
                    screen.tap(400, 200);
                return battle->isFightOver();
            },
            6000));
        screen.tick(2);
        FighttingResultPanel* panel = battle->getResultPanel();
        ASSERT_NE(panel, nullptr);
        StudioWindow* page = panel->getInnerPanel();
        ASSERT_NE(page, nullptr);
        CABase* ok = page->getScene()->GetSprite(1);
        ASSERT_NE(ok, nullptr);
        screen.tap(ok->getX() + 5, ok->getY() + 5);
        screen.tick(3);
        ASSERT_EQ(interact(), s) << "the battle returns to 20024";
        EXPECT_EQ(s->m_nBeautyId, fighter);
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        // The win took its own observer away; the loss's stays until a loss or the scene's end.
        EXPECT_FALSE(centre->observerExisted(s, "FIGHT_RESULT_WIN"));
        EXPECT_TRUE(centre->observerExisted(s, "FIGHT_RESULT_LOSS"));
    }
    {
        SCOPED_TRACE("the back key returns to the hall");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_EQ(hall(), h);
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace halltest
