// The shared roll bar on a screen of the real client: it scrolls the texts of the
// root's player model, a pushed notice first once the current text has rested, and
// it goes with the root at shutdown while still on the screen; at rest its line
// shows whole at both of its places.
#include "screen_plumbing.h"

#include "TextItem.h"

// gcc says __SANITIZE_ADDRESS__, clang __has_feature(address_sanitizer).
#if defined(__SANITIZE_ADDRESS__)
#define ROLL_BAR_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROLL_BAR_ASAN 1
#endif
#endif
#ifdef ROLL_BAR_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace plumbing {
namespace {

using tessel::RollText;
using tessel::SceneBase;

// A screen that wants the shared bar, at the bottom unless told, set up as screens do it.
struct BarScene : OwnerScene {
    explicit BarScene(tessel::CProject* project, tessel::ROLLTEXTBARPOS place = tessel::ROLL_BAR_POS_BOTTOM)
        : OwnerScene(project) {
        setHasRollMsgBar(true, place, tessel::ROLL_TYPE_WORLD);
    }
};

TEST(SharedRollBar, ScrollsTheModelsWorldTextsAndGoesWithTheRoot) {
    const void* barMemory = nullptr;
    {
        screentest::ScreenHarness screen;
        ASSERT_TRUE(screen.start()) << screen.error();
        tessel::CommData* data = screen.root()->m_pCommData;
        // The logo, the first screen, made the bar and took the model's first
        // text: the default line, empty before any configuration.
        RollText* bar = SceneBase::sm_pRollMsgBar;
        ASSERT_NE(bar, nullptr);
        barMemory = bar;
        EXPECT_NE(data->m_stWorldMsgInfo.m_llLastShowTime, 0);
        EXPECT_EQ(std::string(bar->m_pTextItem->getString()), "");

        // The model hands out a text a second at most.
        data->m_stWorldMsgInfo.m_vWorldMsgs = {"世界滚动"};
        screen.advance(1000);
        RollText::sm_iTickCount = 0;
        screen.show(new BarScene(screen.mainProject()));
        ASSERT_GE(screen.current()->getComponentIndexOf(bar), 0);
        EXPECT_EQ(bar->getY(), 455);
        EXPECT_EQ(std::string(bar->m_pTextItem->getString()), "世界滚动") << "the model's next text, fetched at once";

        data->m_stWorldMsgInfo.m_sUrgentMsg = "急报";
        screen.tick(60);
        EXPECT_EQ(bar->m_pTextItem->m_nViewPortY, 0) << "the line has risen into view";
        EXPECT_EQ(std::string(bar->m_pTextItem->getString()), "世界滚动") << "still resting";
        screen.tick(60);
        EXPECT_EQ(std::string(bar->m_pTextItem->getString()), "急报");
    }
    // The root deleted the bar while the screen still held it, before the screen went.
    EXPECT_EQ(SceneBase::sm_pRollMsgBar, nullptr);
#ifdef ROLL_BAR_ASAN
    // The leak check at exit does not report a bar left behind, so ask whether its
    // memory was freed: freed memory stays poisoned while in the quarantine.
    EXPECT_TRUE(__asan_address_is_poisoned(barMemory)) << "the bar was not deleted";
#endif
}

// The texts the bar draws: the line a resting bar shows is whole inside the bar
// and the screen, the others wholly out of it. The frame is drawn with its
// pixels: only then are the clips and the ink real.
void expectRestingLineWhole(screentest::ScreenHarness& screen, RollText& bar, int lineShown) {
    SCOPED_TRACE("line " + std::to_string(lineShown) + " resting");
    screen.setPixels(true);
    screen.tick();
    screen.setPixels(false);
    ASSERT_EQ(bar.m_nState, RollText::STATE_RESTING);
    ASSERT_EQ(bar.m_nIndex, lineShown);
    int whole = 0;
    for (const DrawnItem& d : screen.drawnFrame()) {
        if (d.kind != DrawnItem::Text || d.clip[0] != bar.getX() || d.clip[1] != bar.getY())
            continue;
        ASSERT_GT(d.ink[2], 0) << screentest::utf8Of(d.text) << ": no ink measured";
        const int top = d.ink[1], bottom = d.ink[1] + d.ink[3];
        const int barTop = bar.getY(), barBottom = bar.getY() + bar.getHeight();
        if (bottom <= barTop || top >= barBottom)
            continue; // a line scrolled out of the bar
        ++whole;
        EXPECT_GE(top, barTop) << screentest::utf8Of(d.text) << " is cut by the bar's top";
        EXPECT_LE(bottom, barBottom) << screentest::utf8Of(d.text) << " is cut by the bar's foot";
        EXPECT_LE(bottom, screentest::ScreenHarness::kHeight) << screentest::utf8Of(d.text) << " runs off the screen";
        EXPECT_GE(d.ink[0], bar.getX());
        EXPECT_LE(d.ink[0] + d.ink[2], bar.getX() + bar.getWidth());
    }
    EXPECT_EQ(whole, 1) << "one line shows at rest";
}

// The bottom place first, then the short one: the text a screen fetches while the
// bar still has the last screen's size is laid out again for its own.
TEST(SharedRollBar, ARestingLineShowsWholeInBothPlaces) {
    screentest::ScreenHarness screen;
    ASSERT_TRUE(screen.start()) << screen.error();
    tessel::CommData* data = screen.root()->m_pCommData;
    // CJK glyphs, Latin descenders and a full-width colon; long enough to take two lines in the short bar.
    const std::string text = "世界消息：少侠获得了寒铁剑gjpqy，可喜可贺";
    const struct {
        const char* what;
        tessel::ROLLTEXTBARPOS place;
        int y;
    } places[] = {{"bottom", tessel::ROLL_BAR_POS_BOTTOM, 455}, {"short", tessel::ROLL_BAR_POS_SHORT, 439}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        data->m_stWorldMsgInfo.m_vWorldMsgs = {text};
        data->m_stWorldMsgInfo.m_nWorldMsgIndex = -1;
        screen.advance(1000);
        screen.show(new BarScene(screen.mainProject(), place.place));
        RollText* bar = SceneBase::sm_pRollMsgBar;
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->getY(), place.y);
        ASSERT_EQ(std::string(bar->m_pTextItem->getString()), text);
        ASSERT_GE(bar->m_nCount, 1);
        for (int line = 0; line < bar->m_nCount; ++line) {
            for (int i = 0; i < 300 && !(bar->m_nState == RollText::STATE_RESTING && bar->m_nIndex == line); ++i)
                screen.tick();
            expectRestingLineWhole(screen, *bar, line);
        }
    }
}

} // namespace
} // namespace plumbing
