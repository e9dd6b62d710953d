// Labels under the recorder's deterministic measurer: a one-byte character is
// size / 2 + 1 wide as a single measurement (11 at size 20), a two-byte one
// size + 1 (21), and a rendered line is (sum of halves and sizes) + 1 wide and
// size + 1 high.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlainText.h"
#include "StringItem.h"
#include "draw_recorder.h"

using namespace tessel;

namespace {

// Clears the recorder before and after each test, so calls and live textures of one test are not
// counted in the next. preLoadCount is shared by all labels and would otherwise carry a budget
// over from an earlier test.
class StringItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        DrawRecorder::reset();
        preLoadCount = 0;
    }
    void TearDown() override { DrawRecorder::reset(); }

    // Returns a copy, and an empty list when the label has no line list at all, so "no lines"
    // compares equal to {} in either form.
    static std::vector<std::string> lines(StringItem& s) {
        return s.getLines() ? *s.getLines() : std::vector<std::string>();
    }
};

struct BreakCase {
    const char* text;
    int width;
    std::vector<std::string> expected;
};

TEST_F(StringItemTest, BreaksLines) {
    const BreakCase cases[] = {
        {"abc\r\ndef", 200, {"abc", "def"}},
        {"abc\\nd", 200, {"abc", "d"}},
        {"abc\n", 200, {"abc", ""}},
        {"", 200, {}},
        {"abcdef", 33, {"abc", "def"}},        // three 11-pixel characters fit in 33
        {"abc", 5, {"a", "b", "c"}},           // narrower than one character
        {"a\nb", 5, {"a", "", "b"}},           // after a line feed: an empty line first
        {"a\rb", 200, {"a\rb"}},               // a lone carriage return is a character
        {"a\\b", 200, {"a\\b"}},               // so is a backslash not followed by n
        {"中文字", 45, {"中文", "字"}},        // 21 each: never split inside a character
        {"ab中", 40, {"ab", "中"}},
    };
    for (const BreakCase& c : cases) {
        StringItem s;
        s.setString(c.text, c.width, false);
        EXPECT_EQ(lines(s), c.expected) << c.text;
        // Each line has a texture slot as soon as the text is laid out, also an empty line and
        // before anything is drawn, so lines and textures share their indices.
        EXPECT_EQ(s.getTextures().size(), c.expected.size()) << c.text;
    }
}

// A reader that took two bytes for this character would swallow the terminating zero and run on
// past the array. The text is built byte by byte to put the lead byte directly before that zero.
TEST_F(StringItemTest, TextCutInsideTwoByteCharacterIsReadSafely) {
    // The lead byte 0xD6 lost its second byte: it counts as a one-byte character.
    const char cut[] = {'a', 'b', static_cast<char>(0xD6), 0};
    StringItem wide;
    wide.setString(cut, 200, false);
    EXPECT_EQ(lines(wide), std::vector<std::string>({cut}));
    StringItem narrow;
    narrow.setString(cut, 5, false);
    EXPECT_EQ(lines(narrow), std::vector<std::string>({"a", "b", std::string(1, cut[2])}));
    // "a" and "b" take 11 each, 22 together; anything above that shows that the cut byte is
    // measured too.
    EXPECT_GT(narrow.getGBKStringWidth(cut, 20), 22);
    EXPECT_EQ(narrow.getGBKStringWidth(cut, 200), narrow.getGBKStringWidth(cut, 200));  // uncached size
}

TEST_F(StringItemTest, LayoutSizes) {
    StringItem empty;
    empty.setString("", 100, false);
    EXPECT_EQ(empty.getLineCount(), 0);
    EXPECT_EQ(empty.getHeight(), 4);  // twice the top margin

    StringItem two;
    two.setString("abcdef", 33, false);
    // Two lines of 20, one spacing of 4 between them and a margin of 2 above and below: 48.
    EXPECT_EQ(two.getHeight(), 2 * 20 + 4 + 2 * 2);
    EXPECT_EQ(two.getWidth(), 33);
    EXPECT_EQ(two.m_nTextWidth, 33);

    // No width: one line, sized to the text.
    StringItem fit;
    fit.setString("abc");
    EXPECT_EQ(fit.getLineCount(), 1);
    // Three characters of 11 make 33, and the height is 20 plus the two margins.
    EXPECT_EQ(fit.getWidth(), 33);
    EXPECT_EQ(fit.getHeight(), 24);
}

// The line feed stays in the text as a character, and the eight letters alone need 88 of the 30
// pixels. The label keeps its size, so clipping has to be on. setMultiLine comes before setString,
// which is where the lines are made.
TEST_F(StringItemTest, SingleLineLabelNeverWraps) {
    StringItem s;
    s.setSize(30, 24);
    s.setMultiLine(false);
    s.setString("ab\ncdefgh", 30, false);
    EXPECT_EQ(lines(s), std::vector<std::string>({"ab\ncdefgh"}));
    EXPECT_EQ(s.getWidth(), 30);  // keeps its own width
    EXPECT_TRUE(s.m_bClipRectSetting);
}

TEST_F(StringItemTest, FontSizesOutOfRangeBecome24) {
    // A size out of range is replaced, not clamped: 101 becomes 24 rather than 100. The
    // constructor and, further down, the fontSize attribute follow the same rule.
    for (int size : {101, -1, 1000}) {
        StringItem s;
        s.setFontHeight(size);
        EXPECT_EQ(s.getFontHeight(), 24) << size;
    }
    StringItem ctor("x", 101);
    EXPECT_EQ(ctor.getFontHeight(), 24);
}

// Colour 0 and size 20 are what a new label has, so a case expecting them says that the attribute
// was ignored.
struct MarkupCase {
    const char* text;
    uint32_t color;
    int size;
    std::vector<std::string> shown;
};

// With a single tag the label itself takes the settings, wherever the tag stands: "he" before the
// tag gets size 30 as well. A colour without alpha becomes opaque, so 255 gives 0xFF0000FF, while
// 0xBF00FF00 keeps its own alpha. Negative decimals are read as two's complement: -16711936 is
// 0xFF00FF00. One step beyond either end, at -2147483649 or 4294967296, the colour is ignored.
TEST_F(StringItemTest, SingleTagSetsTheWholeLabel) {
    const MarkupCase cases[] = {
        {"[meta fontColor=\"0xBF00FF00\" /]hello", 0xBF00FF00u, 20, {"hello"}},
        {"[meta fontColor=\"255\" /]hello", 0xFF0000FFu, 20, {"hello"}},
        // Decimal colours over the whole 32-bit range, signed or not.
        {"[meta fontColor=\"-16711936\" /]hi", 0xFF00FF00u, 20, {"hi"}},
        {"[meta fontColor=\"-2147483648\" /]hi", 0x80000000u, 20, {"hi"}},
        {"[meta fontColor=\"4294967295\" /]hi", 0xFFFFFFFFu, 20, {"hi"}},
        {"[meta fontColor=\"-2147483649\" /]hi", 0, 20, {"hi"}},
        {"[meta fontColor=\"4294967296\" /]hi", 0, 20, {"hi"}},
        {"[meta fontColor=\"0x-FF\" /]hi", 0, 20, {"hi"}},
        {"he[meta fontSize=\"30\" /]llo", 0, 30, {"hello"}},
        {"[meta fontSize=\"101\" /]hi", 0, 24, {"hi"}},
        // Sound forms: values that do not parse, a missing quote, a tag without its end.
        {"[meta fontSize=\"abc\" /]hi", 0, 20, {"hi"}},
        {"[meta fontColor=\"0xZZ\" /]hi", 0, 20, {"hi"}},
        {"[meta fontColor=\"99999999999\" /]hi", 0, 20, {"hi"}},
        {"[meta fontColor=255 /]hi", 0, 20, {"hi"}},
        {"[meta fontColor=\"255\" hi", 0, 20, {"[meta fontColor=\"255\" hi"}},
    };
    for (const MarkupCase& c : cases) {
        StringItem s;
        s.setString(c.text, 300, true);
        EXPECT_EQ(s.getFrontColor(), c.color) << c.text;
        EXPECT_EQ(s.getFontHeight(), c.size) << c.text;
        EXPECT_EQ(lines(s), c.shown) << c.text;
        // getString still returns the text with its tag; only the lines have it removed.
        EXPECT_STREQ(s.getString(), c.text);
        EXPECT_EQ(s.getComponentsCount(), 0) << c.text;
    }
}

TEST_F(StringItemTest, TagColourIsTheColourDrawn) {
    StringItem s;
    s.setString("[meta fontColor=\"0xBF00FF00\" /]hello", 300, true);
    s.draw();
    const auto texts = DrawRecorder::callsOf("drawText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].color, 0xBF00FF00u);
    EXPECT_EQ(texts[0].text, "hello");
}

// Two tags cut the text into three runs, "ab", "cd" and "ef", each a child label. The parent then
// holds neither text nor lines of its own. The width of 0 means no wrapping, so all runs share one
// line.
TEST_F(StringItemTest, SeveralTagsBecomeRuns) {
    StringItem s;
    s.setFontHeight(30);
    s.setFrontColor(0xFF112233);
    s.setString("ab[meta fontColor=\"0xFFFF0000\" /]cd[meta fontSize=\"30\" fontBold=\"true\" /]ef", 0, true);
    EXPECT_EQ(s.getString(), nullptr);
    EXPECT_EQ(s.getLineCount(), 0);
    ASSERT_EQ(s.getComponentsCount(), 3);
    auto* a = static_cast<StringItem*>(s.getComponent(0));
    auto* b = static_cast<StringItem*>(s.getComponent(1));
    auto* c = static_cast<StringItem*>(s.getComponent(2));
    // A run without a tag takes a new label's settings, not the parent's.
    EXPECT_EQ(a->getFontHeight(), 20);
    EXPECT_EQ(a->getFrontColor(), 0u);
    EXPECT_EQ(b->getFrontColor(), 0xFFFF0000u);
    EXPECT_EQ(c->getFontHeight(), 30);
    EXPECT_TRUE(c->m_bFontBold);
    EXPECT_FALSE(a->isFocusable());
    EXPECT_EQ(a->m_pNextSegment, b);
    EXPECT_EQ(b->m_pNextSegment, c);
    // Runs follow one another on the line.
    EXPECT_EQ(b->m_nFirstLineOffsetX, 22);
    EXPECT_EQ(c->m_nFirstLineOffsetX, 44);
    // Baselines: the two size-20 runs move down by 10 to meet the size-30 run.
    EXPECT_EQ(a->m_nFirstLineOffsetY, 10);
    EXPECT_EQ(b->m_nFirstLineOffsetY, 10);
    EXPECT_EQ(c->m_nFirstLineOffsetY, 0);
    EXPECT_EQ(s.getWidth(), 44 + 32);
}

TEST_F(StringItemTest, BiggerRunRaisesTheLineHeight) {
    StringItem s;
    s.setString("[meta fontSize=\"30\" /]AB[meta fontSize=\"20\" /]cd", 0, true);
    ASSERT_EQ(s.getComponentsCount(), 2);
    auto* second = static_cast<StringItem*>(s.getComponent(1));
    EXPECT_EQ(second->m_nFirstLineOffsetX, 32);
    // Here the smaller run comes second and moves down by 30 - 20 = 10 itself. That shift is part
    // of the parent's height of 36.
    EXPECT_EQ(second->m_nFirstLineOffsetY, 10);
    EXPECT_EQ(s.getWidth(), 32 + 22);
    EXPECT_EQ(s.getHeight(), 2 + 4 + 20 + 10);
}

TEST_F(StringItemTest, WrappedRunsStartAFreshLineWhenTheNextSizeDoesNotFit) {
    StringItem s;
    // "abcdef" fills 66 of 70; the next tag's size 20 does not fit in the 4 left.
    s.setString("[meta fontColor=\"1\" /]abcdef[meta fontColor=\"255\" /]gh", 70, true);
    ASSERT_EQ(s.getComponentsCount(), 2);
    auto* first = static_cast<StringItem*>(s.getComponent(0));
    auto* second = static_cast<StringItem*>(s.getComponent(1));
    // On a shared line the next run would keep the same y and start at an offset. Here the offset
    // is 0 and the run as a whole moves below the first one, with the line spacing of 4 between
    // them.
    EXPECT_EQ(second->m_nFirstLineOffsetX, 0);
    EXPECT_EQ(second->getY(), first->getY() + first->getHeight() + 4);
    EXPECT_EQ(s.getWidth(), 70);
}

// The helpers return new arrays that the caller owns, so each result goes into a
// unique_ptr<char[]>, which frees it with delete[].
TEST_F(StringItemTest, MarkupHelpers) {
    StringItem s;
    char text[] = "a[meta fontSize=\"30\" /]b[meta fontColor=\"1\" c";
    std::unique_ptr<char[]> removed(s.removeMetaFlag(text));
    EXPECT_STREQ(removed.get(), "ab");  // the unclosed tag swallows the rest
    std::unique_ptr<char[]> tag(s.getMeta(text, 0));
    EXPECT_STREQ(tag.get(), "[meta fontSize=\"30\" /]");
    char name[] = "fontSize";
    std::unique_ptr<char[]> value(s.getAttributeValue(tag.get(), name));
    EXPECT_STREQ(value.get(), "30");
    // Index 3 lies inside the first tag, so the search finds only the second one, which has no end
    // and therefore does not count.
    EXPECT_EQ(s.getMeta(text, 3), nullptr);
    EXPECT_FALSE(StringItem::haveMeta(text, 3));
    // A negative start means the beginning here, whereas indexOf below answers -1 for one.
    EXPECT_TRUE(StringItem::haveMeta(text, -5));
    EXPECT_FALSE(StringItem::haveMeta(text, 1000));
    EXPECT_FALSE(StringItem::haveMeta(nullptr, 0));
    EXPECT_EQ(s.removeMetaFlag(nullptr), nullptr);
    EXPECT_EQ(s.getMeta(nullptr, 0), nullptr);
    EXPECT_EQ(s.getAttributeValue(nullptr, name), nullptr);
    EXPECT_EQ(StringItem::indexOf("abc", "c", -1), -1);
    EXPECT_EQ(StringItem::indexOf("abc", "c", 9), -1);
    EXPECT_EQ(StringItem::indexOf(nullptr, "c", 0), -1);
    // The result counts from the start of the text, not from the start index, which would give 2.
    EXPECT_EQ(StringItem::indexOf("abcabc", "c", 3), 5);
    // There is nothing to compare here: the call only has to return when given null.
    s.setRichString(nullptr, 10, true);
    EXPECT_EQ(s.splitBySeperator(nullptr, 20, 10, 10, false), nullptr);
}

// Another player's text between the game's own tags: its characters drawn as typed
// in the run of the tag before it, on one line, whatever markup or breaks it holds.
TEST_F(StringItemTest, PlainTextShowsAsTypedInsideTheGamesMarkup) {
    // The decimal colours are 0xFF00FF00 and 0xFFFFFFFF, the values expected of the two runs
    // below. Their size of 18 differs from a new label's 20, so a run that lost its tag would
    // show.
    const std::string green = "[meta fontSize=\"18\" fontColor=\"-16711936\" /]";
    const std::string white = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]";
    const struct {
        const char* name;
        std::string typed;
        std::string shown;
    } cases[] = {
        {"a size and colour tag", "[meta fontSize=\"100\" fontColor=\"-65536\" /]大字",
         "[meta fontSize=\"100\" fontColor=\"-65536\" /]大字"},
        {"a forged system line after a line feed", "好\n" + white + "【系统】维护",
         "好 " + white + "【系统】维护"},
        {"a typed backslash and n", "a\\nb\\n", "a\\nb\\n"},
        {"a backslash last, before the game's tag", "a\\", "a\\"},
        {"a carriage return and line feed, a lone one, a tab", "a\r\nb\rc\td", "a b c d"},
        {"other control bytes", std::string("a\x01" "b\x1F" "c\x7F" "d\x1B[0m"), "abcd[0m"},
        {"an open tag that would close on the game's next one", "[meta fontSize=\"100\" ",
         "[meta fontSize=\"100\" "},
        {"a tag starting at a character's second byte", "\x81[meta fontSize=\"100\" /]x",
         "\x81[meta fontSize=\"100\" /]x"},
        {"a broken two-byte character", std::string("ab\xB0"), "ab"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // plainText adds marks to the text, and taking them out again must give exactly what is
        // displayed: breaks and tabs turned into a space, other control bytes dropped, typed tags
        // kept as characters.
        EXPECT_EQ(withoutPlainTextMarks(plainText(c.typed)), c.shown);
        DrawRecorder::clear();
        StringItem s;
        // The typed text stands between two real tags, as in a chat line. A width of 2000 is more
        // than any case needs, so a second line could only come from a break inside the typed
        // text.
        s.setString((green + plainText(c.typed) + white + "end").c_str(), 2000, true);
        ASSERT_EQ(s.getComponentsCount(), 2) << "only the game's two tags make runs";
        auto* peer = static_cast<StringItem*>(s.getComponent(0));
        auto* after = static_cast<StringItem*>(s.getComponent(1));
        EXPECT_EQ(peer->getFontHeight(), 18);
        EXPECT_EQ(peer->getFrontColor(), 0xFF00FF00u);
        // Empty text makes no line at all, rather than one empty line.
        EXPECT_EQ(peer->getLineCount(), c.shown.empty() ? 0 : 1);
        EXPECT_EQ(after->getFontHeight(), 18);
        EXPECT_EQ(after->getFrontColor(), 0xFFFFFFFFu);
        EXPECT_EQ(lines(*after), std::vector<std::string>{"end"});
        EXPECT_EQ(after->getY(), peer->getY()) << "the game's text goes on on the same line, also after no text";
        // Marks are measured as nothing: the next run starts where the shown text ends.
        EXPECT_EQ(after->m_nFirstLineOffsetX, s.getGBKStringWidth(c.shown.c_str(), 18));
        s.draw();
        std::vector<std::string> drawn;
        for (const DrawCall& call : DrawRecorder::callsOf("drawText")) {
            drawn.push_back(call.text);
            // The third argument is the font size; a typed size of 100 must not reach the drawing.
            EXPECT_EQ(call.args[2], 18) << call.text;
        }
        // Runs are drawn in text order, the typed text before "end". A run without text draws
        // nothing, so it is left out of the expectation.
        std::vector<std::string> expected{"end"};
        if (!c.shown.empty())
            expected.insert(expected.begin(), c.shown);
        EXPECT_EQ(drawn, expected);

        // The same marked text in a label that does not read markup: the marks must not show up
        // there either.
        StringItem plain;
        plain.setString(plainText(c.typed).c_str(), 2000, false);
        EXPECT_LE(plain.getLineCount(), 1) << "a plain label keeps it on one line too";
        if (!c.shown.empty())
            EXPECT_EQ(lines(plain), std::vector<std::string>{c.shown});
    }
}

TEST_F(StringItemTest, DrawsAlignedLines) {
    struct Case {
        int align;
        int x;
    };
    // Alignment goes by the measured width, 11 + 11 = 22, not by the rendered 21: right gives 100
    // - 22 = 78 and centred (100 - 22) / 2 = 39.
    for (const Case& c : {Case{0, 0}, Case{1, 39}, Case{2, 78}}) {
        DrawRecorder::clear();
        StringItem s;
        s.setSize(100, 24);
        s.setMultiLine(false);
        s.setString("ab", 0, false);
        s.setAlign(c.align);
        s.draw();
        const auto quads = DrawRecorder::callsOf("drawBitmap");
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].args[2], c.x) << c.align;
        // One line centred in 24: y 2; the 21-high texture sits 1 above.
        EXPECT_EQ(quads[0].args[3], 1) << c.align;
    }
}

// The colour is part of the rendered texture, so a change of focus colour cannot reuse the old
// ones: both line textures are deleted and both lines rendered again.
TEST_F(StringItemTest, FocusColourRendersLinesAgain) {
    StringItem s(true);
    s.setFrontColor(0xFF000001);
    s.m_nFocusTextColor = 0xFFFF0000;
    s.setString("ab\ncd", 100, false);
    s.draw();
    EXPECT_EQ(DrawRecorder::callsOf("drawText").size(), 2u);
    DrawRecorder::clear();
    s.draw();
    EXPECT_TRUE(DrawRecorder::callsOf("drawText").empty());  // rendered once

    s.setFocus(true);
    s.m_bTouchFocused = true;
    s.draw();
    EXPECT_EQ(DrawRecorder::callsOf("deleteTextureId").size(), 2u);
    const auto texts = DrawRecorder::callsOf("drawText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].color, 0xFFFF0000u);
    EXPECT_EQ(texts[1].color, 0xFFFF0000u);
}

// preLoadCount is a budget shared by all labels. Painting a line sets it to 10, and handle()
// spends one for each line it renders ahead. With 16 lines, one handle() renders ten and the next
// one none, until something is painted again.
TEST_F(StringItemTest, PreRenderBudgetOfTen) {
    std::string text;
    for (int i = 0; i < 15; ++i) {
        text += "x\n";
    }
    text += "x";
    StringItem many;
    many.setString(text.c_str(), 200, false);
    ASSERT_EQ(many.getLineCount(), 16);

    // Nothing ahead of time before any label has painted a line.
    many.handle(0.016f);
    EXPECT_TRUE(DrawRecorder::callsOf("drawText").empty());

    StringItem painted;
    painted.setString("a");
    painted.draw();
    EXPECT_EQ(preLoadCount, 10);
    // Drops the call made by painting the other label, so that the counts below belong to the long
    // one.
    DrawRecorder::clear();

    many.handle(0.016f);
    EXPECT_EQ(DrawRecorder::callsOf("drawText").size(), 10u);
    EXPECT_EQ(preLoadCount, 0);
    many.handle(0.016f);
    EXPECT_EQ(DrawRecorder::callsOf("drawText").size(), 10u);

    // Painting draws every line, rendering the six that are missing.
    many.draw();
    // The recorder adds up since the last clear: ten rendered ahead plus six now. draw() does not
    // depend on the budget, which was at 0.
    EXPECT_EQ(DrawRecorder::callsOf("drawText").size(), 16u);
    // Exactly one per line, so rendering ahead put nothing on the screen.
    EXPECT_EQ(DrawRecorder::callsOf("drawBitmap").size(), 16u);

    // Invisible labels render nothing ahead.
    StringItem hidden;
    hidden.setString("a\nb", 100, false);
    hidden.setVisible(false);
    // This comes after a paint, which is what fills the budget, so it is the invisibility that
    // stops the rendering.
    hidden.handle(0.016f);
    EXPECT_EQ(DrawRecorder::callsOf("drawText").size(), 16u);
}

TEST_F(StringItemTest, LabelFreesItsTextures) {
    {
        StringItem s;
        s.setString("ab\ncd", 100, false);
        s.draw();
        EXPECT_EQ(DrawRecorder::liveTextureCount(), 2);
        s.setString("x", 100, false);
        // New text frees the old textures at once, and the new line gets its own only when it is
        // drawn.
        EXPECT_EQ(DrawRecorder::liveTextureCount(), 0);
        s.draw();
        EXPECT_EQ(DrawRecorder::liveTextureCount(), 1);
    }
    EXPECT_EQ(DrawRecorder::liveTextureCount(), 0);
}

// A label 50 wide with a text of 10 * 11 = 110, so the text does not fit and has a reason to
// scroll. tick() stands for n frames.
class MarqueeTest : public StringItemTest {
protected:
    void SetUp() override {
        StringItemTest::SetUp();
        label.setSize(50, 24);
        label.setMultiLine(false);
        label.setString("abcdefghij", 0, false);  // 110 wide
    }
    void tick(int n) {
        for (int i = 0; i < n; ++i) {
            label.handle(0.016f);
        }
    }
    StringItem label;
};

TEST_F(MarqueeTest, PausesThenStepsAndReentersFromTheRight) {
    label.setAutoScroll(true);
    // Five frames of pause, then 3 pixels a frame. After 36 more steps the offset is -3 - 36 * 3 =
    // -111, the first one beyond the text width; -108, a step earlier, still shows a little of the
    // text.
    tick(5);
    EXPECT_EQ(label.getOffsetPostion(), 0);
    tick(1);
    EXPECT_EQ(label.getOffsetPostion(), -3);
    tick(36);
    EXPECT_EQ(label.getOffsetPostion(), -111);  // gone past the text width of 110
    EXPECT_FALSE(label.isScrolling());
    tick(1);
    EXPECT_EQ(label.getOffsetPostion(), 50);  // back at the right edge
    tick(1);
    EXPECT_EQ(label.getOffsetPostion(), 47);  // no pause the second time
}

// The owner's focus drives the scroll, not the label's own. While it is missing, each frame sets
// the pause back to 8, so frames spent waiting do not shorten it. With focus, eight frames stand
// still and two more move 2 * 3 = 6 pixels.
TEST_F(MarqueeTest, FocusDrivenScrollStopsWhenFocusIsLost) {
    Component owner;
    label.setAutoScroll_OnFocus(true, &owner);
    tick(3);
    EXPECT_EQ(label.getOffsetPostion(), 0);
    EXPECT_EQ(label.m_nScrollPause, 8);  // reset while not focused

    owner.m_bTouchFocused = true;
    tick(8);
    EXPECT_EQ(label.getOffsetPostion(), 0);
    tick(2);
    EXPECT_EQ(label.getOffsetPostion(), -6);

    owner.m_bTouchFocused = false;
    label.clearFreshRect();
    tick(1);
    // One frame without focus is enough: the text jumps back to its start, and the next focus
    // begins with a full pause.
    EXPECT_EQ(label.getOffsetPostion(), 0);
    EXPECT_EQ(label.m_nScrollPause, 8);
}

TEST_F(MarqueeTest, FocusDrivenScrollIgnoresTextThatFits) {
    label.setSize(200, 24);
    label.setString("abc", 0, false);
    // Without an owner the label's own touch focus counts. The text is 33 wide in a label of 200,
    // so 20 frames, far more than the pause of 8, still leave it in place.
    label.setAutoScroll_OnFocus(true);
    label.m_bTouchFocused = true;
    tick(20);
    EXPECT_EQ(label.getOffsetPostion(), 0);
}

TEST_F(MarqueeTest, OffsetMovesTheDrawnLine) {
    label.setOffsetPostion(-9);
    label.draw();
    const auto quads = DrawRecorder::callsOf("drawBitmap");
    // The line is drawn once, shifted by the offset; no second copy follows behind it.
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].args[2], -9);
}

} // namespace
