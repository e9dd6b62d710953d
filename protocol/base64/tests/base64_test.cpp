/*
 * Checks both directions against the standard's vectors, a round trip of every byte value, and the
 * refusal of malformed text.
 */
#include "TC_Base64.h"

#include <gtest/gtest.h>

using taf::TC_Base64;

TEST(Base64, Rfc4648TestVectors) {
    const char* vectors[][2] = {
        {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (auto& v : vectors) {
        EXPECT_EQ(v[1], TC_Base64::encode(v[0]));
        // Starts non-empty to show that decoding replaces the old content, even with an empty
        // result.
        std::string out = "x";
        EXPECT_TRUE(TC_Base64::decode(v[1], out));
        EXPECT_EQ(v[0], out);
    }
}

TEST(Base64, AllByteValuesRoundTripWithoutLineBreaks) {
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    all += all + all;  // 768 bytes: longer than any line length
    std::string text = TC_Base64::encode(all, true);
    EXPECT_EQ(std::string::npos, text.find('\n'));
    // 768 / 3 * 4, with no padding as 768 divides by 3.
    EXPECT_EQ(1024u, text.size());
    EXPECT_EQ(all, TC_Base64::decode(text));
    // The bits regroup to 62, 63, 62, 63, the two alphabet entries that are neither letters nor
    // digits.
    EXPECT_EQ("+/+/", TC_Base64::encode("\xFB\xFF\xBF"));
}

TEST(Base64, InvalidInputIsRefused) {
    // Covers wrong lengths, white space, characters outside the alphabet, and padding that is too
    // early, too long or followed by another group.
    const char* bad[] = {"Zg=",  "Zg",   "Zm9v\n", "Zm9 ", "Zg==Zm8=", "=Zm8", "Z===", "Zm-_", "Zm9v\r\nYg=="};
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        std::string out = "unchanged";
        EXPECT_FALSE(TC_Base64::decode(b, out));
        EXPECT_EQ("unchanged", out);
        EXPECT_EQ("", TC_Base64::decode(std::string(b)));
    }
}
