// The number effects: the rolling number on the test clock with the seeded
// random source, the "+N" effect on the sprites of the generated "Lumora.dtx"
// (and without them), the glyph label on the recording, and the random source
// itself, reached through the common utilities.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CAction.h"
#include "CProject.h"
#include "CommonUtils.h"
#include "NumberEffects.h"
#include "SceneManager.h"
#include "demo_project_fixture.h"
#include "widget_fixture.h"

using namespace tessel;
using lumora_test::FakeClock;
using widgettest::PartSprite;

namespace {

// ---- the random source ----

TEST(GameRandom, ASeedGivesTheSameDrawsAndRandomNumStaysInItsRange) {
    gameSeedRand(42);
    std::vector<int> first;
    for (int i = 0; i < 2000; ++i) {
        first.push_back(randomNum(5, 10));
    }
    gameSeedRand(42);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = randomNum(5, 10);
        ASSERT_EQ(v, first[i]) << i;
        ASSERT_GE(v, 5);
        ASSERT_LT(v, 15);
        low = low || v == 5;
        high = high || v == 14;
    }
    EXPECT_TRUE(low && high);
    gameSeedRand(43);
    EXPECT_NE(randomNum(0, 1000000), first[0]);
}

TEST(GameRandom, ARangeBelowOneAnswersTheBaseWithALogLine) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(randomNum(7, 0), 7);
    EXPECT_EQ(randomNum(7, -3), 7);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("range 0 is not positive"), std::string::npos) << log;
}

// ---- RollNum ----

class RollNumTest : public widgettest::WidgetTest {};

TEST_F(RollNumTest, ANegativeNumberShowsItselfBeforeAndRightAfterTheStart) {
    RollNum roll(-50, 0, 0, false, nullptr);
    EXPECT_STREQ(roll.getShownText(), "-50");
    EXPECT_EQ(roll.m_pText->getFontHeight(), 24);
    EXPECT_EQ(roll.m_pText->getFrontColor(), 0xFFFF0000u);
    EXPECT_EQ(roll.m_pText->getWidth(), 100);
    roll.start();
    tick(roll);
    EXPECT_STREQ(roll.getShownText(), "-50");
    EXPECT_TRUE(roll.m_bFinished);
    EXPECT_TRUE(roll.itemAction(nullptr, nullptr));
}

TEST_F(RollNumTest, AThousandClimbsByStepsOfOneToThirtyAndStopsExactly) {
    RollNum roll(1000, 20, 0xFFFFFFFFu, false, nullptr);
    EXPECT_STREQ(roll.getShownText(), "+1000");
    gameSeedRand(9);
    roll.start();
    std::vector<int> shown;
    for (int i = 0; i < 500 && !roll.m_bFinished; ++i) {
        tick(roll);
        const std::string text = roll.getShownText();
        ASSERT_EQ(text[0], '+');
        shown.push_back(std::atoi(text.c_str() + 1));
    }
    ASSERT_TRUE(roll.m_bFinished);
    EXPECT_LT(FakeClock::now() - roll.m_llStartTime, 2000u);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 1000);
    bool bigStep = false;
    for (size_t i = 1; i + 1 < shown.size(); ++i) {
        const int step = shown[i] - shown[i - 1];
        ASSERT_GE(step, 1) << i;
        ASSERT_LE(step, 30) << i;
        bigStep = bigStep || step > 1;
    }
    EXPECT_TRUE(bigStep) << "random steps above 99";
    EXPECT_LE(shown[shown.size() - 2], 1000);
}

TEST_F(RollNumTest, SmallNumbersClimbByOneAndLargeOnesStopAtTwoSeconds) {
    RollNum small(3, 0, 0, false, nullptr);
    small.start();
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) {
        tick(small);
        texts.push_back(small.getShownText());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"+0", "+1", "+2", "+3", "+3", "+3"}));

    RollNum large(100000, 0, 0, false, nullptr);
    gameSeedRand(1);
    large.start();
    const uint64_t started = FakeClock::now();
    while (FakeClock::now() - started < 1984) {
        tick(large);
        ASSERT_FALSE(large.m_bFinished);
    }
    tick(large);
    EXPECT_TRUE(large.m_bFinished);
    EXPECT_STREQ(large.getShownText(), "+100000");
}

TEST_F(RollNumTest, AFinishedNumberStartsTheRollNumThatListensToIt) {
    RollNum first(2, 0, 0, false, nullptr);
    RollNum second(5, 0, 0, false, nullptr);
    first.setActionListener(&second);
    first.start();
    for (int i = 0; i < 3; ++i) {
        tick(first);
    }
    EXPECT_EQ(second.m_llStartTime, 0);
    tick(first);
    EXPECT_TRUE(first.m_bFinished);
    EXPECT_NE(second.m_llStartTime, 0);
    EXPECT_EQ(second.m_nShown, 0);

    // Any other listener is left alone.
    Component plain;
    RollNum third(1, 0, 0, false, nullptr);
    third.setActionListener(&plain);
    third.start();
    for (int i = 0; i < 4; ++i) {
        tick(third);
    }
    EXPECT_TRUE(third.m_bFinished);
}

TEST_F(RollNumTest, ImageDigitsWithoutASpriteAreLeftOut) {
    testing::internal::CaptureStderr();
    RollNum roll(12, 0, 0, true, nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no digit sprite"), std::string::npos);
    EXPECT_EQ(roll.m_pText, nullptr);
    EXPECT_EQ(roll.getShownText(), nullptr);
    roll.start();
    tick(roll);
    tick(roll);
    EXPECT_EQ(roll.getComponentsCount(), 0);

    PartSprite digits(std::vector<std::pair<int, int>>(16, {10, 16}));
    RollNum shown(7, 0, 0, true, &digits.sprite);
    ASSERT_NE(dynamic_cast<ImageText*>(shown.m_pText), nullptr);
    EXPECT_STREQ(shown.getShownText(), "+7");
    EXPECT_FALSE(shown.m_pText->isFocusable());
}

// ---- NumEffect ----

class NumEffectTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        useProject(new CProject(demo.path(), 0));
        parent.setSize(400, 300);
        root->append(&parent);
    }
    void TearDown() override {
        root->remove(&parent);
        SceneManager::getInstance()->m_mapResPrj.clear();
        SceneManager::deleteInstance();
        delete project;
        WidgetTest::TearDown();
    }
    void useProject(CProject* p) {
        delete project;
        project = p;
        SceneManager::getInstance()->m_mapResPrj[SceneManager::kMainProject] = project;
    }
    // One frame of the whole root: actions first, then the tree.
    void frame() {
        FakeClock::advance(16);
        root->handle(0.016f);
    }
    std::string digits(NumEffect& e) { return e.m_pDigits->getString(); }
    int childCount(Component* c) {
        int n = 0;
        for (int i = 0; i < parent.getComponentsCount(); ++i) {
            n += parent.getComponent(i) == c ? 1 : 0;
        }
        return n;
    }

    DemoProjectFolder demo;
    CProject* project = nullptr;
    Component parent;
};

TEST_F(NumEffectTest, CountsUpToItsNumberInTenthsOrOnes) {
    NumEffect effect(&parent);
    ASSERT_NE(effect.m_pBurst, nullptr);
    ASSERT_NE(effect.m_pDigits, nullptr);
    EXPECT_EQ(effect.getWidth(), 120);
    EXPECT_EQ(effect.m_pDigits->getX(), 40);
    EXPECT_EQ(effect.m_pDigits->getY(), 76);
    EXPECT_FALSE(effect.isFocusable());
    const struct {
        int n;
        std::vector<std::string> texts;
    } cases[] = {
        {25, {"+2", "+4", "+6", "+8", "+10", "+12", "+14", "+16", "+18", "+20", "+22", "+24", "+25", "+25"}},
        {5, {"+1", "+2", "+3", "+4", "+5", "+5"}},
        {0, {"+0", "+0"}},
        {INT32_MIN, {"+0", "+0"}},
        // Steps of 214748364: the tenth reaches 2147483640, the eleventh stops at the target.
        {INT32_MAX,
         {"+214748364", "+429496728", "+644245092", "+858993456", "+1073741820", "+1288490184", "+1503238548",
          "+1717986912", "+1932735276", "+2147483640", "+2147483647", "+2147483647"}},
    };
    for (const auto& c : cases) {
        effect.show(c.n);
        EXPECT_EQ(digits(effect), "+0");
        std::vector<std::string> seen;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            frame();
            seen.push_back(digits(effect));
        }
        EXPECT_EQ(seen, c.texts) << c.n;
    }
}

TEST_F(NumEffectTest, ASecondShowRestartsFromZeroAtTheSmallScale) {
    NumEffect effect(&parent);
    effect.show(25);
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    EXPECT_GT(effect.getScaleX(), 0.99f);
    effect.show(40);
    EXPECT_EQ(digits(effect), "+0");
    EXPECT_FLOAT_EQ(effect.getScaleX(), 0.2f);
    EXPECT_EQ(effect.m_nScaleCenterX, 60);
    EXPECT_TRUE(effect.m_pBurst->isVisible());
    EXPECT_EQ(childCount(&effect), 1) << "one child of the parent";
    frame();
    EXPECT_EQ(digits(effect), "+4");
}

TEST_F(NumEffectTest, TheBurstsEndHidesItAndShowsTheGlow) {
    NumEffect effect(&parent);
    effect.show(3);
    EXPECT_TRUE(effect.m_pBurst->isVisible());
    EXPECT_FALSE(effect.m_pGlow->isVisible());
    int frames = 0;
    while (!effect.m_pGlow->isVisible() && frames < 100) {
        frame();
        ++frames;
    }
    EXPECT_GT(frames, 1) << "the burst plays first";
    EXPECT_LT(frames, 100);
    EXPECT_FALSE(effect.m_pBurst->isVisible());
    EXPECT_FALSE(effect.m_pBurst->m_bPlaying);
}

TEST_F(NumEffectTest, CentredOnItsParentItLeavesAfterTwoPointSevenSeconds) {
    NumEffect effect(&parent);
    effect.show(9);
    EXPECT_EQ(effect.getX(), (400 - 120) / 2);
    EXPECT_EQ(effect.getY(), (300 - 120) / 2);
    const uint64_t shown = FakeClock::now();
    frame(); // the actions' first step starts them at 0 s
    while (FakeClock::now() - shown < 2650) {
        frame();
        ASSERT_EQ(childCount(&effect), 1) << FakeClock::now() - shown;
    }
    for (int i = 0; i < 6; ++i) {
        frame();
    }
    EXPECT_EQ(childCount(&effect), 0) << "gone by 2.75 s";
    effect.show(1);
    EXPECT_EQ(childCount(&effect), 1) << "it can be shown again";
    effect.hide();
    EXPECT_EQ(childCount(&effect), 0);
}

TEST_F(NumEffectTest, AProjectWithoutItsSpritesLeavesThemOut) {
    useProject(new CProject(demo.path() + ".missing", 0));
    testing::internal::CaptureStderr();
    NumEffect effect(&parent);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("no sprite 1754"), std::string::npos) << log;
    EXPECT_NE(log.find("no digit sprite 1755"), std::string::npos) << log;
    EXPECT_EQ(effect.m_pBurst, nullptr);
    EXPECT_EQ(effect.m_pDigits, nullptr);
    effect.show(5);
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_EQ(effect.m_nShown, 5);
    effect.NotifyActionEnd(nullptr);
}

// ---- ImageText1 ----

class ImageText1Test : public widgettest::WidgetTest {
protected:
    // Glyphs 10 x 16 for "0123456789+" and the byte 0xB0.
    ImageText1* make() {
        return new ImageText1(new std::string("0123456789+\xB0"), &glyphs.sprite,
                              new int[12]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12);
    }
    // Where each drawn glyph began, in drawing order, with its glyph number.
    std::vector<std::pair<int, int>> drawn() {
        std::vector<std::pair<int, int>> out;
        for (const DrawCall& c : DrawRecorder::callsOf("fillRect")) {
            out.emplace_back(static_cast<int>(c.color - PartSprite::colorOf(0)), c.cursorX);
        }
        return out;
    }
    PartSprite glyphs{std::vector<std::pair<int, int>>(12, {10, 16})};
};

TEST_F(ImageText1Test, AlignsItsGlyphsInTheDrawRectangle) {
    std::unique_ptr<ImageText1> text(make());
    EXPECT_EQ(text->getString(), nullptr);
    EXPECT_EQ(text->getHeight(), 16);
    text->setString("12");
    EXPECT_EQ(text->getWidth(), 20);
    const struct {
        ImageText::Align align;
        int rectWidth, x;
    } cases[] = {{ImageText::ALIGN_LEFT, 100, 0},
                 {ImageText::ALIGN_CENTER, 100, 40},
                 {ImageText::ALIGN_RIGHT, 100, 80},
                 {ImageText::ALIGN_RIGHT, 15, 0},
                 {ImageText::ALIGN_CENTER, 15, 0}};
    for (const auto& c : cases) {
        text->setAlign(c.align);
        text->SetDrawRect(orect(0, 0, c.rectWidth, 16));
        DrawRecorder::clear();
        text->draw();
        EXPECT_EQ(drawn(), (std::vector<std::pair<int, int>>{{1, c.x}, {2, c.x + 10}}))
            << c.align << " in " << c.rectWidth;
    }
    text->SetDrawRect(orect(30, 50, 130, 66));
    EXPECT_EQ(text->getX(), 30);
    EXPECT_EQ(text->getY(), 50);
}

TEST_F(ImageText1Test, CharactersWithoutAGlyphTakeNoRoom) {
    std::unique_ptr<ImageText1> text(make());
    text->setString("1a2");
    EXPECT_STREQ(text->getString(), "1a2");
    EXPECT_EQ(text->getWidth(), 20);
    DrawRecorder::clear();
    text->draw();
    EXPECT_EQ(drawn(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 10}}));

    text->setString("\xB0"
                    "3");
    EXPECT_EQ(text->getWidth(), 10) << "a byte of 128 or more matches nothing";
    DrawRecorder::clear();
    text->draw();
    EXPECT_EQ(drawn(), (std::vector<std::pair<int, int>>{{3, 0}}));
    text->setString(nullptr);
    EXPECT_STREQ(text->getString(), "\xB0"
                                    "3");
}

TEST_F(ImageText1Test, WithoutASpriteNothingIsDrawn) {
    testing::internal::CaptureStderr();
    ImageText1 text(new std::string("0123456789"), nullptr, new int[10]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no glyph sprite"), std::string::npos);
    text.setString("12");
    EXPECT_EQ(text.getWidth(), 0);
    DrawRecorder::clear();
    text.draw();
    text.handle(0.016f);
    EXPECT_TRUE(DrawRecorder::callsOf("fillRect").empty());
}

} // namespace
