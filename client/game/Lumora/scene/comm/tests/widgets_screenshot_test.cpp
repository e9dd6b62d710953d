// A headless screenshot through the harness, in the placeholder art of the
// generated project: the paged test screen halfway through a swipe (the two
// pages split at the finger), an energy bar at half with its value text, and
// right-aligned image digits. The PNG is kept under screenshots/widgets and its
// pixels are read back from the file.
#include <gtest/gtest.h>

#include <string>

#include "CProject.h"
#include "CSprite.h"
#include "EnergyBar.h"
#include "NumberEffects.h"
#include "paged_screen.h"

using namespace tessel;
using screentest::ScreenHarness;

namespace {

// Sprites of "Lumora.dtx" and their placeholder colours.
const int kBarBackSprite = 405, kBarFillSprite = 412, kGlyphSprite = 1755;
const uint32_t kBarBackColour = 0x5A2323, kBarFillColour = 0x4CAF50, kGlyphColour = 0xF0E68C;

bool nearWhite(uint32_t rgb) {
    return (rgb >> 16 & 0xFF) > 200 && (rgb >> 8 & 0xFF) > 200 && (rgb & 0xFF) > 200;
}

TEST(WidgetsScreenshot, APagedSwipeABarAtHalfAndRightAlignedDigits) {
    ScreenHarness screen;
    screen.setPixels(true);
    ASSERT_TRUE(screen.start()) << screen.error();
    CProject* project = screen.addProject(pagedtest::kProjectName, pagedtest::testProject());
    ASSERT_NE(project, nullptr) << screen.error();
    CProject* lumora = screen.mainProject();
    auto* paged = new pagedtest::PagedScreen(project, 2);

    // The bar: 300 wide at (100, 420), the fill layer 2 pixels down, half full.
    auto* bar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = lumora->GetObject(kBarBackSprite, TYPE_SPRITE);
    images.m_pBar = lumora->GetObject(kBarFillSprite, TYPE_SPRITE);
    ASSERT_NE(images.m_pBack, nullptr);
    ASSERT_NE(images.m_pBar, nullptr);
    bar->setImages(images);
    bar->setBarSize(300, 24, 0, 2, 0);
    bar->setPosition(100, 420);
    bar->setMaxAndCurVal(100, 50);
    bar->setValTextVisible(true);
    paged->append(bar);
    paged->addToRecycleList(bar);

    // "123" right-aligned in a rectangle 200 wide from x 500: glyphs 11, 12 and 13 wide.
    auto* glyphs = dynamic_cast<CSprite*>(lumora->GetObject(kGlyphSprite, TYPE_SPRITE));
    ASSERT_NE(glyphs, nullptr);
    auto* digits =
        new ImageText1(new std::string("0123456789+"), glyphs, new int[11]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11);
    digits->setAlign(ImageText::ALIGN_RIGHT);
    digits->SetDrawRect(orect(500, 60, 700, 76));
    digits->setString("123");
    paged->append(digits);
    paged->addToRecycleList(digits);

    screen.show(paged);
    screen.tick();
    // A right drag from the left edge: the finger at 400 splits pages 1 and 2.
    screen.touchDown(0, 240);
    screen.tick();
    screen.touchMove(400, 240);
    screen.tick();
    ASSERT_EQ(paged->pageX(1), -400);
    ASSERT_EQ(paged->pageX(2), 400);

    const ScreenHarness::Shot shot = screen.shoot("paged_widgets", "widgets");
    ASSERT_TRUE(shot.ok()) << shot.problem;
    auto at = [&](int x, int y) { return shot.rgbAt(x, y); };
    auto is = [&](int x, int y, uint32_t want) {
        const uint32_t got = at(x, y);
        return ScreenHarness::nearRgb(got, want) ? ::testing::AssertionSuccess()
                                                 : ::testing::AssertionFailure()
                                                       << std::hex << "(" << std::dec << x << ", " << y << ") is "
                                                       << std::hex << got << ", not " << want;
    };

    // The split at the finger (each page has a darker border, which filtering
    // blends a pixel or two into the page).
    EXPECT_TRUE(is(20, 200, pagedtest::kPageColour[1]));
    EXPECT_TRUE(is(396, 200, pagedtest::kPageColour[1]));
    EXPECT_TRUE(is(404, 200, pagedtest::kPageColour[2]));
    EXPECT_TRUE(is(780, 200, pagedtest::kPageColour[2]));

    // The bar: filled to 250 over its background, which runs to 400; the text
    // sits in the middle, around 250.
    EXPECT_TRUE(is(110, 432, kBarFillColour));
    EXPECT_TRUE(is(200, 432, kBarFillColour));
    EXPECT_TRUE(is(300, 432, kBarBackColour));
    EXPECT_TRUE(is(390, 432, kBarBackColour));
    // "50/100" in white, centred over the bar.
    ASSERT_STREQ(bar->m_pValText->getString(), "50/100");
    bool textDrawn = false;
    for (int y = 420; y < 444 && !textDrawn; ++y) {
        for (int x = 200; x < 300 && !textDrawn; ++x) {
            textDrawn = nearWhite(at(x, y));
        }
    }
    EXPECT_TRUE(textDrawn) << "no white text over the bar";

    // The digits end at the rectangle's right edge: 36 pixels from 664.
    EXPECT_TRUE(is(699, 68, kGlyphColour));
    EXPECT_TRUE(is(664, 68, kGlyphColour));
    EXPECT_TRUE(is(662, 68, pagedtest::kPageColour[2]));
    EXPECT_TRUE(is(520, 68, pagedtest::kPageColour[2]));
}

} // namespace
