// The sect event panels on the real client with the sect books player over
// "play", one started client per table: the invitation the stage road shows,
// with its count, hint, place, the bubble's fades on the test clock and its three
// buttons.
#include "sects_books_screen.h"

#include "CFightTip.h"
#include "CRankEventPanel.h"
#include "NumberEffects.h"

namespace sectbookstest {
namespace {

class SectsEventsTest : public SectsBooksScreenTest {};

TEST_F(SectsEventsTest, Invitation) {
    ASSERT_TRUE(enterAsBooksPlayer());
    placeholders({SCENE_BOOK});
    SceneBase* owner = home();
    ASSERT_NE(owner, nullptr);
    auto* panel = new CRankEventPanel(owner);
    auto shown = [&] { return owner->hasPopComponent(panel); };
    data()->m_stProfile.triggerEvent.pendingEvents = {P::kEventFirst, P::kEventSecond, P::kEventOther};
    {
        SCOPED_TRACE("the count of all pending events, the hint, 20 points below centre under the mask");
        panel->show();
        screen.tick();
        ASSERT_TRUE(shown());
        EXPECT_STREQ(panel->m_pEventCount->getString(), "3");
        EXPECT_EQ(text(panel->m_pHintText), "完成门派事件可获得声望");
        EXPECT_EQ(panel->getX(), (owner->getWidth() - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (owner->getHeight() - panel->getHeight()) / 2 + CRankEventPanel::kDrop);
        EXPECT_TRUE(owner->m_bPopMaskEnabled);
        EXPECT_EQ(owner->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(panel->m_pTip->getX(), 200);
        EXPECT_EQ(panel->m_pTip->getWidth(), 280);
        EXPECT_EQ(panel->m_pTip->getHeight(), 90);
        ASSERT_NE(panel->m_pTip->getTextItem(), nullptr);
        EXPECT_EQ(text(panel->m_pTip->getTextItem()), "少侠，江湖各派似乎有事相求，不妨前往相助！");
    }
    {
        SCOPED_TRACE("the bubble fades in over 0.2 s, holds 2 s and fades out over 0.5 s; a second show restarts it");
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            panel->show();
            EXPECT_FLOAT_EQ(panel->m_pTip->getAlpha(), 0.0f);
            const uint64_t start = screen.now();
            uint64_t full = 0, fading = 0, gone = 0, frame = 0;
            for (int i = 0; i < 400 && gone == 0; ++i) {
                const uint64_t before = screen.now();
                screen.tick();
                frame = screen.now() - before;
                const float alpha = panel->m_pTip->getAlpha();
                const uint64_t at = screen.now() - start;
                if (full == 0 && alpha >= 1.0f)
                    full = at;
                if (full != 0 && fading == 0 && alpha < 1.0f)
                    fading = at;
                if (fading != 0 && alpha <= 0.0f)
                    gone = at;
            }
            // Within two frames: an action's first step waits for the tick after its start.
            ASSERT_GT(frame, 0u);
            EXPECT_NEAR(static_cast<double>(full), 200.0, 2.0 * static_cast<double>(frame) + 1);
            EXPECT_NEAR(static_cast<double>(fading), 2200.0, 2.0 * static_cast<double>(frame) + 1);
            EXPECT_NEAR(static_cast<double>(gone), 2700.0, 2.0 * static_cast<double>(frame) + 1);
            size_t copies = 0;
            for (int i = 0; i < owner->getPopComponentsCount(); ++i)
                copies += owner->getPopComponent(i) == panel ? 1 : 0;
            EXPECT_EQ(copies, 1u) << "re-pushed, never stacked twice";
        }
    }
    {
        SCOPED_TRACE("later and close only close it");
        for (int tag : {CRankEventPanel::kLaterSprite, CRankEventPanel::kCloseSprite}) {
            SCOPED_TRACE(tag);
            panel->show();
            screen.tick();
            const size_t depth = history().size();
            tapSprite(panel, tag, panel->getX(), panel->getY());
            screen.tick();
            EXPECT_FALSE(shown());
            EXPECT_EQ(screen.current(), owner);
            EXPECT_EQ(history().size(), depth);
        }
    }
    {
        SCOPED_TRACE("go now closes it and shows the sect map, pushed");
        panel->show();
        screen.tick();
        const size_t depth = history().size();
        tapSprite(panel, CRankEventPanel::kNowSprite, panel->getX(), panel->getY());
        screen.tick();
        EXPECT_FALSE(shown());
        EXPECT_NE(screen.currentScene(SCENE_BOOK), nullptr);
        EXPECT_EQ(history().size(), depth + 1);
        EXPECT_EQ(history().back(), SCENE_BOOK);
    }
    {
        SCOPED_TRACE("the back key hides it");
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        owner = home();
        ASSERT_NE(owner, nullptr);
        delete panel;
        panel = new CRankEventPanel(owner);
        panel->show();
        screen.tick();
        ASSERT_TRUE(shown());
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(shown());
    }
    delete panel;
}

} // namespace
} // namespace sectbookstest
