// GBK <-> UTF-8 conversion: the documented edge cases, the generated tables against known
// code page 936 pairs, and a round trip of every two-byte code.
#include "G_CodeConverter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using GEngine::G_CodeConverter;

namespace {

using Convert = int (G_CodeConverter::*)(const char*, char*);

// Converts through a buffer of exactly count + 1 bytes (count from the counting form), so
// a count that disagrees with the bytes written, or a write past the end, fails under ASan.
std::string run(Convert fn, const std::string& in) {
    // The member pointer lets one helper check both directions on the shared converter instance.
    G_CodeConverter* conv = G_CodeConverter::getInstance();
    // Only a char pointer goes in, so the converter can see the input's end only by its zero byte;
    // a test input with an embedded zero would be cut there.
    int counted = (conv->*fn)(in.c_str(), nullptr);
    // The non-zero fill gives the terminator check its meaning: in a zeroed buffer the last byte
    // would read as zero even if the converter had never written it.
    std::vector<char> out(static_cast<size_t>(counted) + 1, '\x55');
    int written = (conv->*fn)(in.c_str(), out.data());
    EXPECT_EQ(written, counted) << "counting and writing disagree";
    EXPECT_EQ(out[static_cast<size_t>(written)], '\0') << "no terminating zero";
    // The length is passed because characters without a counterpart come out as zero bytes, and
    // building from the pointer alone would cut the result at the first of them.
    return std::string(out.data(), static_cast<size_t>(written));
}

std::string toUtf8(const std::string& gbk) {
    return run(&G_CodeConverter::gbk2utf8, gbk);
}
std::string toGbk(const std::string& utf8) {
    return run(&G_CodeConverter::utf82gbk, utf8);
}

// Takes bytes as a list so that zeros stay part of the string and no hexadecimal escape can
// swallow a following letter, as "\xD0b" would.
std::string bytes(std::initializer_list<unsigned char> list) {
    return std::string(list.begin(), list.end());
}

struct ConvCase {
    const char* what;
    std::string in;
    std::string out;
};

} // namespace

// The rows keep two outcomes apart: a lead byte with nothing after it produces no output, while a
// complete pair without a character produces two zero bytes. In the mixed row one byte is copied,
// two become three and one is copied, so four bytes give five.
TEST(GbkToUtf8, Cases) {
    const ConvCase cases[] = {
        {"ascii", "abc", "abc"},
        {"empty", "", ""},
        {"three-byte character", bytes({0xB0, 0xA1}), bytes({0xE5, 0x95, 0x8A})},
        {"two-byte character", bytes({0xA1, 0xE3}), bytes({0xC2, 0xB0})},
        {"mixed", bytes({'a', 0xD6, 0xD0, 'b'}), bytes({'a', 0xE4, 0xB8, 0xAD, 'b'})},
        {"trailing lone lead byte", bytes({'a', 'b', 0xB0}), "ab"},
        {"lone 0x80", bytes({0x80}), ""},
        {"0x80 leads no pair", bytes({0x80, 'A'}), bytes({0, 0})},
        {"user-defined area", bytes({0xAA, 0xA1, 'x'}), bytes({0, 0, 'x'})},
        {"code 0xFFFF", bytes({0xFF, 0xFF}), bytes({0, 0})},
    };
    for (const ConvCase& c : cases) {
        EXPECT_EQ(toUtf8(c.in), c.out) << c.what;
    }
}

// Malformed input and unmapped characters must stay distinguishable: bad bytes vanish one at a
// time, but a well-formed sequence without a GBK code gives two zeros whatever its length. For
// U+14E2D, cutting the code point to 16 bits would leave 0x4E2D and wrongly yield D6 D0.
TEST(Utf8ToGbk, Cases) {
    const ConvCase cases[] = {
        {"ascii", "abc", "abc"},
        {"empty", "", ""},
        {"three-byte character", bytes({0xE4, 0xB8, 0xAD}), bytes({0xD6, 0xD0})},
        {"two-byte character", bytes({0xC2, 0xB0}), bytes({0xA1, 0xE3})},
        {"lone continuation byte skipped", bytes({0x80, 'A'}), "A"},
        {"bad first byte skipped", bytes({0xF8, 'A'}), "A"},
        {"broken sequence skipped byte by byte", bytes({0xE4, 0xB8, 'A'}), "A"},
        {"cut short at the end", bytes({'A', 0xE4, 0xB8}), "A"},
        {"outside GBK", bytes({0xE0, 0xB8, 0x81}), bytes({0, 0})},
        {"euro sign", bytes({0xE2, 0x82, 0xAC}), bytes({0, 0})},
        // U+14E2D: its low 16 bits are those of a GBK character.
        {"above U+FFFF", bytes({0xF0, 0x94, 0xB8, 0xAD, 'A'}), bytes({0, 0, 'A'})},
        {"U+FFFF", bytes({0xEF, 0xBF, 0xBF}), bytes({0, 0})},
    };
    for (const ConvCase& c : cases) {
        EXPECT_EQ(toGbk(c.in), c.out) << c.what;
    }
}

// Passing u8 literals to std::string needs them to be plain char arrays, which C++20 changes to
// char8_t by default.
TEST(Utf8ToGbk, CompilerGbkLiteralsRoundTrip) {
    // Narrow literals are GBK at run time, u8 literals UTF-8.
    EXPECT_EQ(toUtf8("啊中文,测试·—"), std::string(u8"啊中文,测试·—"));
    EXPECT_EQ(toGbk(u8"啊中文,测试·—"), std::string("啊中文,测试·—"));
}

TEST(Utf8Decode, Cases) {
    // Result 0 means a decoded character, 1 a first byte that cannot start a sequence, 2 a
    // sequence that is cut short or broken. For D1 91 the payload bits are 0x11 and 0x11, and 0x11
    // << 6 | 0x11 gives 0x0451.
    struct Case {
        const char* what;
        std::string in;
        // Bytes the decoder is told it may read, set independently of the string's real length: 0
        // with a byte present, or 3 with one byte and its terminator, where decoding has to stop
        // at the zero.
        int remaining;
        int result;
        unsigned short code;
        int consumed;
    };
    const Case cases[] = {
        {"ascii", "A", 1, 0, 0x41, 1},
        {"two bytes", bytes({0xD1, 0x91}), 2, 0, 0x0451, 2},
        {"three bytes", bytes({0xE4, 0xB8, 0xAD, 'x'}), 4, 0, 0x4E2D, 3},
        {"continuation first", bytes({0x80}), 1, 1, 0, 0},
        {"11111xxx first", bytes({0xF8, 0x80}), 2, 1, 0, 0},
        {"cut short by remaining", bytes({0xE4, 0xB8, 0xAD}), 2, 2, 0, 0},
        {"nothing to read", "A", 0, 2, 0, 0},
        {"not a continuation", bytes({0xE4, 'A', 0xAD}), 3, 2, 0, 0},
        {"stops at the terminator", bytes({0xE4}), 3, 2, 0, 0},
    };
    for (const Case& c : cases) {
        unsigned short code = 0;
        int consumed = 0;
        EXPECT_EQ(G_CodeConverter::getInstance()->utf82UnicodeChar(c.in.c_str(), code, consumed, c.remaining), c.result)
            << c.what;
        // After a failure the two outputs are not compared, so the zeros in those rows are only
        // fillers.
        if (c.result == 0) {
            EXPECT_EQ(code, c.code) << c.what;
            EXPECT_EQ(consumed, c.consumed) << c.what;
        }
    }
    // F0 9F 98 80 is U+1F600, which does not fit the 16-bit output, so only the result and the
    // consumed length are checked.
    unsigned short code = 0;
    int consumed = 0;
    EXPECT_EQ(G_CodeConverter::getInstance()->utf82UnicodeChar("\xF0\x9F\x98\x80", code, consumed, 4), 0);
    EXPECT_EQ(consumed, 4);
}

TEST(GbkTables, KnownCodePage936Pairs) {
    // The utf8 value packs the encoded bytes with the first one highest, so E5 95 8A is 0xE5958A
    // and a two-byte character stays below 0x10000. GBK pairs are packed the same way, lead byte
    // above trail byte.
    struct Pair {
        uint32_t gbk;
        uint32_t codePoint;
        uint32_t utf8;
    };
    const Pair pairs[] = {
        {0x41, 0x41, 0x41},         {0x7F, 0x7F, 0x7F},         {0xB0A1, 0x554A, 0xE5958A}, {0xD6D0, 0x4E2D, 0xE4B8AD},
        {0x8140, 0x4E02, 0xE4B882}, {0xFE4F, 0xFA29, 0xEFA8A9}, {0xA1A1, 0x3000, 0xE38080}, {0xA3A1, 0xFF01, 0xEFBC81},
        {0xA1A4, 0x00B7, 0xC2B7},   {0xA1AA, 0x2014, 0xE28094}, {0xA844, 0x2015, 0xE28095}, {0xA7D7, 0x0451, 0xD191},
        {0xA1E3, 0x00B0, 0xC2B0},   {0xA6A1, 0x0391, 0xCE91},
    };
    // Each row is looked up in both directions, so an error in just one table shows up here with
    // the code that caused it.
    for (const Pair& p : pairs) {
        EXPECT_EQ(G_CodeConverter::mGbk2Utf8[p.gbk], p.utf8) << std::hex << "GBK " << p.gbk;
        EXPECT_EQ(G_CodeConverter::mUni2Gbk[p.codePoint], p.gbk) << std::hex << "U+" << p.codePoint;
    }
    // No character: the euro sign at GB 18030's place, the user-defined area, a pair led by 0x80.
    for (uint32_t code : {0xA2E3u, 0xAAA1u, 0x8000u}) {
        EXPECT_EQ(G_CodeConverter::mGbk2Utf8[code], 0u) << std::hex << code;
    }
}

TEST(GbkTables, EuroByteUnmappedBothWays) {
    EXPECT_EQ(G_CodeConverter::mGbk2Utf8[0x80], 0u);
    EXPECT_EQ(G_CodeConverter::mUni2Gbk[0x20AC], 0u);
    // The scan starts above ASCII, whose characters do map to single bytes. From there on an entry
    // is either zero or a two-byte code.
    for (uint32_t cp = 0x80; cp < 0xFFFF; ++cp) {
        ASSERT_FALSE(G_CodeConverter::mUni2Gbk[cp] != 0 && G_CodeConverter::mUni2Gbk[cp] < 0x100)
            << std::hex << "U+" << cp << " maps to a single byte";
    }
}

// Every two-byte code that maps survives GBK -> UTF-8 -> GBK, and every character the
// reverse table knows maps back to itself: the two tables are one mapping.
TEST(GbkTables, EveryTwoByteCodeRoundTrips) {
    int mapped = 0;
    for (uint32_t lead = 0x81; lead <= 0xFE; ++lead) {
        for (uint32_t trail = 0x40; trail <= 0xFE; ++trail) {
            uint32_t code = lead << 8 | trail;
            // A zero entry marks a code without a character, so gaps in the grid need no list of
            // their own.
            if (G_CodeConverter::mGbk2Utf8[code] == 0) {
                continue;
            }
            ++mapped;
            std::string gbk = bytes({static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)});
            std::string utf8 = toUtf8(gbk);
            // Two or three bytes cover code points from U+0080 to U+FFFF, the range the 16-bit
            // reverse lookup can serve.
            ASSERT_TRUE(utf8.size() == 2 || utf8.size() == 3) << std::hex << code;
            ASSERT_EQ(toGbk(utf8), gbk) << std::hex << code;
        }
    }
    // The two-byte mappings of code page 936 as published.
    EXPECT_EQ(mapped, 21791);

    // The round trip above already ties each mapped code to its own code point. Counting the
    // reverse entries then shows whether the reverse table holds extras, such as a second code
    // point leading to the same code.
    int reverse = 0;
    for (uint32_t cp = 0x80; cp < 0xFFFF; ++cp) {
        uint32_t code = G_CodeConverter::mUni2Gbk[cp];
        if (code == 0) {
            continue;
        }
        ++reverse;
        ASSERT_NE(G_CodeConverter::mGbk2Utf8[code], 0u) << std::hex << "U+" << cp;
    }
    EXPECT_EQ(reverse, mapped);
}

// 0xFF8000 splits into FF, 80 and 00; 0x80 is 128, and 128 / 255 is about 0.502. The three alpha
// values must not change that.
TEST(Rgb, FromIntColorIgnoresAlpha) {
    for (uint32_t alpha : {0x00000000u, 0x7F000000u, 0xFF000000u}) {
        Rgb c;
        c.fromIntColor(alpha | 0xFF8000);
        EXPECT_FLOAT_EQ(c.r, 1.0f);
        EXPECT_NEAR(c.g, 0.502f, 0.001f);
        EXPECT_FLOAT_EQ(c.b, 0.0f);
    }
    // A default colour is expected to be white, each component contributing 1 to the sum.
    Rgb c;
    EXPECT_FLOAT_EQ(c.r + c.g + c.b, 3.0f);
    // The top byte 0x12 is dropped, so red comes from 0x34, which is 52 / 255 or about 0.204.
    c.fromIntColor(0x12345678);
    EXPECT_FLOAT_EQ(c.r, 0x34 / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 0x56 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0x78 / 255.0f);
}
