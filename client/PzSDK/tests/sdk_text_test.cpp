// The one boundary between the SDK's UTF-8 and the game's GBK, both ways. The
// GBK side of each row is an ordinary literal, which the build writes as GBK;
// the UTF-8 side a u8 literal, which it leaves as written.
#include <gtest/gtest.h>

#include <string>

#include "SdkText.h"

namespace {

struct Row {
    const char* what;
    std::string utf8;
    std::string gbk;
};

TEST(SdkText, TextsCrossToTheGameAndBack) {
    const Row rows[] = {
        {"ASCII", u8"Lumora 1.0 &=#?", "Lumora 1.0 &=#?"},
        {"Chinese", u8"登录失败,请检查appkey", "登录失败,请检查appkey"},
        {"empty", u8"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(sdkTextToGame(row.utf8), row.gbk);
        EXPECT_EQ(sdkTextFromGame(row.gbk), row.utf8);
    }
    // A GBK text really is GBK: two bytes per Chinese character.
    EXPECT_EQ(std::string("岚舟").size(), 4u);
}

// The tables lack characters beyond U+FFFF and the Hangul syllables; each such
// character leaves as one "?" and the text goes on. From the game, GB 18030's
// four-byte forms of the same characters come back whole.
TEST(SdkText, ACharacterOutsideGbkBecomesOneReplacementAndTheTextGoesOn) {
    const Row rows[] = {
        {"beyond U+FFFF", u8"a\U0001F600b",
         std::string("a\x94\x39\xFC\x36"
                     "b")},
        {"a Hangul syllable", u8"\uAC00\u5C9A", std::string("\x82\x37\xCF\x35") + "岚"},
    };
    const std::string toGame[] = {"a?b", std::string("?") + "岚"};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].what);
        EXPECT_EQ(sdkTextToGame(rows[i].utf8), toGame[i]);
        EXPECT_EQ(sdkTextFromGame(rows[i].gbk), rows[i].utf8);
    }
    EXPECT_EQ(sdkTextToGame("a\xFF"
                            "b"),
              "ab")
        << "a byte that is not UTF-8 is dropped";
    EXPECT_EQ(sdkTextFromGame("\x81"), "") << "a cut GB 18030 text reads as empty";
}

} // namespace
