// Text boxes and image text on the recorded drawing calls, with the recorder's
// measurer (11 pixels per one-byte character at size 20).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ImageText.h"
#include "TextItem.h"
#include "widget_fixture.h"

using namespace tessel;
using widgettest::PartSprite;
using widgettest::WidgetTest;

namespace {

// Each test gets a fresh box, 200 by 40, with the fake clock and the call recorder reset by the
// base SetUp.
class TextBoxTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        preLoadCount = 0;
        box.setSize(200, 40);
    }
    // A label without lines gives an empty vector, so a comparison fails instead of dereferencing
    // null.
    std::vector<std::string> shown() {
        const auto* lines = box.m_pLabel->getLines();
        return lines ? *lines : std::vector<std::string>();
    }
    // Each tick advances the fake clock by 16 ms and then runs the box's handle() once.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            tick(box);
        }
    }
    // Built before SetUp() creates the root and destroyed after TearDown() has reset the platform.
    TextItem box;
};

TEST_F(TextBoxTest, PasswordRevealsTheLastCharacterFor26Ticks) {
    box.m_nInputMode = TextItem::kInputPassword;
    box.setDelayLastChar(true);
    box.setString("ab");
    EXPECT_EQ(shown(), std::vector<std::string>({"*b"}));
    // One tick short of the limit: the letter must still show, and the 26th tick masks it.
    ticks(25);
    EXPECT_EQ(shown(), std::vector<std::string>({"*b"}));
    ticks(1);
    EXPECT_EQ(shown(), std::vector<std::string>({"**"}));
    EXPECT_STREQ(box.getString(), "ab");

    // Growing the text reveals only the new last character and starts a new reveal.
    box.setString("abc");
    EXPECT_EQ(shown(), std::vector<std::string>({"**c"}));
    box.setString("ab"); // deleting masks everything at once
    EXPECT_EQ(shown(), std::vector<std::string>({"**"}));
    // Longer than a full reveal, so a count left over from "abc" would show up here.
    ticks(30);
    EXPECT_EQ(shown(), std::vector<std::string>({"**"}));
}

// With both switches on, the reveal ends on the second tick instead of the 26th.
TEST_F(TextBoxTest, ShortRevealLastsTwoTicks) {
    box.m_nInputMode = TextItem::kInputPassword;
    box.setDelayLastChar(true);
    box.setDelayTimeLastChar(true);
    box.setString("xy");
    ticks(1);
    EXPECT_EQ(shown(), std::vector<std::string>({"*y"}));
    ticks(1);
    EXPECT_EQ(shown(), std::vector<std::string>({"**"}));
}

TEST_F(TextBoxTest, PasswordWithoutRevealMasksEveryByte) {
    box.m_nInputMode = TextItem::kInputPassword;
    box.setString("中a"); // two-byte character: two asterisks
    EXPECT_EQ(shown(), std::vector<std::string>({"***"}));
    // Null is ignored: the earlier text stays.
    box.setString(nullptr);
    EXPECT_STREQ(box.getString(), "中a");
}

TEST_F(TextBoxTest, TallTextWrapsClearOfTheBarAndSetsTheContent) {
    // 52 letters of 11 pixels make 572, far wider than the box, so the text needs several lines.
    box.setString("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(box.m_pLabel->getWidth(), 200 - box.m_nScrollBarWidth);
    EXPECT_EQ(box.m_nContentHeight, box.m_pLabel->getHeight());
    EXPECT_GT(box.m_nContentHeight, 40);
    // The cursor sits at the end of the last line.
    EXPECT_EQ(box.m_nCursorLine, box.m_pLabel->getLineCount() - 1);
}

TEST_F(TextBoxTest, CursorColumnIsPulledBackToTheLineEnd) {
    box.setString("abc");
    EXPECT_EQ(box.m_nCursorColumn, 3);
    box.m_nCursorColumn = 10;
    // The getter itself corrects the column, so it has to run before the next check: 10 becomes 3,
    // and 3 * 11 = 33.
    EXPECT_EQ(box.getCursorPositionX(), 33);
    EXPECT_EQ(box.m_nCursorColumn, 3);
    box.m_nCursorColumn = 0;
    // Column 0 answers 2, not 0.
    EXPECT_EQ(box.getCursorPositionX(), 2);
    EXPECT_EQ(box.getCursorPositionY(), 10);
}

TEST_F(TextBoxTest, CursorBlinksByTheClock) {
    box.m_bEditable = true;
    box.setFocus(true);
    box.setString("ab");
    widgettest::FakeClock::set(3000); // 3000 % 1500 = 0: shown
    box.draw();
    const auto lines = DrawRecorder::callsOf("drawLine");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].color, g_InputField_Cursor_frontColor);
    // Two characters of 11 pixels put the cursor at 22.
    EXPECT_EQ(lines[0].args[0], 22);
    DrawRecorder::clear();
    widgettest::FakeClock::set(4200); // 1200: hidden
    box.draw();
    EXPECT_TRUE(DrawRecorder::callsOf("drawLine").empty());
}

TEST_F(TextBoxTest, SingleLineBoxIgnoresMoves) {
    box.m_pLabel->setMultiLine(false);
    box.setString("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    // Forced after setString(), which can set the content height itself. With 400 in a view of 40,
    // only the single-line mode is left to refuse the drag.
    box.m_nContentHeight = 400;
    down(box, 20, 20);
    EXPECT_FALSE(move(box, 20, -80));
    tick(box);
    EXPECT_EQ(box.m_nViewPortY, 0);
}

TEST_F(TextBoxTest, LinesOutsideTheViewAreNeitherRenderedNorDrawn) {
    box.setSize(100, 50);
    box.setString("a\nb\nc\nd\ne\nf\ng\nh");
    ASSERT_EQ(box.m_pLabel->getLineCount(), 8);
    box.draw();
    auto texts = DrawRecorder::callsOf("drawText");
    // Lines are 24 apart; the one at 50 touches the lower edge of the view and still counts, the
    // next at 74 does not.
    ASSERT_EQ(texts.size(), 3u); // lines at 2, 26 and 50
    EXPECT_EQ(texts[2].text, "c");

    DrawRecorder::clear();
    // Scrolled by 100, "e" moves from 98 to -2 and is still partly visible, "g" lands at 46 and
    // "h" at 70, outside.
    box.setViewPortY(100);
    box.draw();
    texts = DrawRecorder::callsOf("drawText");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "e");
    EXPECT_EQ(texts[2].text, "g");
    EXPECT_EQ(DrawRecorder::callsOf("drawBitmap").size(), 3u);
}

TEST_F(TextBoxTest, ImageTextTakesGlyphWidthsOnly) {
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 10; ++i) {
        // Every digit gets its own width, 10 plus its value, so a sum of widths tells which glyphs
        // were counted.
        sizes.emplace_back(10 + i, 16);
    }
    // Declared before the text that points at its sprite, so it is destroyed after it.
    PartSprite digits(sizes);
    int* actions = new int[10];
    for (int i = 0; i < 10; ++i) {
        actions[i] = i;
    }
    ImageText text(new std::string("0123456789"), &digits.sprite, actions, 10);
    // Until the first setString() there is no string, yet the height is already that of the
    // glyphs.
    EXPECT_EQ(text.getString(), nullptr);
    EXPECT_EQ(text.getHeight(), 16);
    text.setString("12a3");
    EXPECT_STREQ(text.getString(), "12a3");
    EXPECT_EQ(text.getWidth(), 11 + 12 + 13); // the letter takes no space
    EXPECT_EQ(text.getLineCount(), 0);
    text.setString(nullptr);
    EXPECT_STREQ(text.getString(), "12a3");
}

} // namespace
