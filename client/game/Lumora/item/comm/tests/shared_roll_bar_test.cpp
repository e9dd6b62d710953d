// The shared roll bar on a screen of the real client: it scrolls the texts of the
// root's player model, a pushed notice first once the current text has rested, and
// it goes with the root at shutdown while still on the screen.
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

// A screen that wants the shared bar at the bottom, set up as screens do it.
struct BarScene : OwnerScene {
    explicit BarScene(tessel::CProject* project) : OwnerScene(project) {
        setHasRollMsgBar(true, tessel::ROLL_BAR_POS_BOTTOM, tessel::ROLL_TYPE_WORLD);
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

} // namespace
} // namespace plumbing
