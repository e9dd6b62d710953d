// Text utilities: GBK widths (measured by the real text engine), number and
// text conversions, and UTF-8 decoding. Literals are GBK at run time unless
// written as escapes.
#include <gtest/gtest.h>

#include <climits>

#include "TextUtil.h"
#include "app_gl.h"

using tessel::TextUtil;

namespace {

TEST(TextUtilWidths, StringWidthsSumWholeCharacters) {
    const char* mixed = "a中b文";  // 1 + 2 + 1 + 2 bytes
    const int sum = getCharWidth("a", 20) + getCharWidth("中", 20) + getCharWidth("b", 20) + getCharWidth("文", 20);
    EXPECT_EQ(TextUtil::getGBKStringWidth(mixed, 20), sum);
    EXPECT_EQ(TextUtil::getGBKCharWidth(mixed + 1, 20), getCharWidth("中", 20));
    EXPECT_GT(getCharWidth("中", 20), getCharWidth("a", 20));
    EXPECT_EQ(TextUtil::getStringWidth(nullptr, 20), 0);
    EXPECT_EQ(TextUtil::getStringWidth(mixed, 20), sum);
    // A lone lead byte at the end is one character, and the walk stops there.
    EXPECT_EQ(TextUtil::getGBKStringWidth("a\xD6", 20), getCharWidth("a", 20) + getCharWidth("\xD6", 20));
}

TEST(TextUtilNumbers, ConversionsBothWays) {
    EXPECT_EQ(TextUtil::intToString(-42), "-42");
    EXPECT_EQ(TextUtil::longToString(1234567890123LL), "1234567890123");
    struct Case {
        const char* text;
        int value;
    };
    const Case ints[] = {{"", 0},          {"abc", 0},       {"  -17xyz", -17},       {"+8", 8},
                         {"12.9", 12},     {"- 3", 0},       {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
                         {"2147483647", INT_MAX}};
    for (const Case& c : ints) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextUtil::strToInt(c.text), c.value);
    }
    EXPECT_EQ(TextUtil::strToLong("none"), 0);
    EXPECT_EQ(TextUtil::strToLong(" -9000000000"), -9000000000LL);
}

TEST(TextUtilUtf8, LengthsAndCodePoints) {
    EXPECT_EQ(TextUtil::cc_utf8_strlen(nullptr, -1), 0);
    EXPECT_EQ(TextUtil::cc_utf8_strlen("abc", 0), 0);
    EXPECT_EQ(TextUtil::cc_utf8_strlen("a\xE4\xB8\xAD\xF0\x9F\x98\x80", -1), 3);
    EXPECT_EQ(TextUtil::cc_utf8_strlen("a\xE4\xB8\xAD", 3), 1);  // only whole characters within max
    EXPECT_EQ(TextUtil::cc_utf8_strlen("ab\xE4", -1), 3);          // a cut-short character ends the text
    EXPECT_EQ(TextUtil::utf8_get_char("\xE4\xB8\xAD"), 0x4E2D);
    EXPECT_EQ(TextUtil::utf8_get_char("A"), 'A');
    EXPECT_EQ(TextUtil::utf8_get_char("\xF0\x9F\x98\x80"), 0x1F600);
    EXPECT_EQ(TextUtil::utf8_get_char("\x80"), -1);
    EXPECT_EQ(TextUtil::utf8_get_char("\xBF"), -1);
    EXPECT_EQ(TextUtil::utf8_get_char("\xFE"), -1);
    EXPECT_EQ(TextUtil::utf8_get_char("\xE4\x41\x41"), -1);
    EXPECT_EQ(TextUtil::utf8_get_char("\xE4\xB8"), -1);  // the terminator is no continuation byte
}

TEST(TextUtilUtf8, Utf16Conversion) {
    int count = -1;
    unsigned short* u = TextUtil::utf8_to_utf16("a\xE4\xB8\xAD\xF0\x9F\x98\x80", -1, &count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(u[0], 'a');
    EXPECT_EQ(u[1], 0x4E2D);
    EXPECT_EQ(u[2], 0xF600);  // code points are cut to 16 bits
    EXPECT_EQ(u[3], 0);
    std::vector<unsigned short> v = TextUtil::utf16_vec_from_utf16_str(u);
    EXPECT_EQ(v, (std::vector<unsigned short>{'a', 0x4E2D, 0xF600}));
    delete[] u;
}

TEST(TextUtilUtf8, UnicodeSpaces) {
    for (unsigned short c : {9, 13, 32, 133, 160, 5760, 8192, 8202, 8232, 8233, 8239, 8287, 12288}) {
        EXPECT_TRUE(TextUtil::isspace_unicode(c)) << c;
    }
    const unsigned short others[] = {8, 14, 'a', 8203, 0x4E2D};
    for (unsigned short c : others) EXPECT_FALSE(TextUtil::isspace_unicode(c)) << c;
}

}  // namespace
