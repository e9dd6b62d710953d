// The records of the local files: the remembered account, the settings and the
// per-account local configuration, in their top-level file form.
#include "LocalRecords.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

using namespace recordtest;
using namespace ORVL;

namespace {

TUserLocal otherAccount() {
    TUserLocal u;
    u.account = "old";
    u.auxText1 = "a";
    u.auxText2 = "b";
    u.rememberPassword = false;
    u.autoLogin = true;
    u.passwordDigest.assign(16, 'k');
    u.auxFlag6 = false;
    u.auxText7 = "c";
    u.auxMap8["k"] = "v";
    return u;
}

} // namespace

// Every field is written; the empty digest is a simple list of zero bytes.
TEST(TUserLocal, DefaultsByHand) {
    expectBytes(TUserLocal(), "06 00 16 00 26 00 30 01 4C 5D 00 0C 60 01 76 00 88 0C");
}

TEST(TUserLocal, DigestIsWrittenAndReadAtAnyLength) {
    TUserLocal u;
    u.account = "ab";
    u.passwordDigest = {'\x01', '\x02', '\x03'};
    expectBytes(u, "06 02 61 62 16 00 26 00 30 01 4C 5D 00 00 03 01 02 03 60 01 76 00 88 0C");

    for (size_t n : {size_t(16), size_t(40)}) {
        u.passwordDigest.assign(n, '\x7F');
        TUserLocal back = decode<TUserLocal>(encode(u));
        EXPECT_EQ(n, back.passwordDigest.size());
        EXPECT_EQ(u.passwordDigest, back.passwordDigest);
    }
}

TEST(TUserLocal, ResetLeavesDigestAndMapAlone) {
    TUserLocal u = otherAccount();
    u.resetDefautlt();
    EXPECT_EQ("", u.account);
    EXPECT_EQ("", u.auxText1);
    EXPECT_EQ("", u.auxText2);
    EXPECT_EQ("", u.auxText7);
    EXPECT_TRUE(u.rememberPassword);
    EXPECT_FALSE(u.autoLogin);
    EXPECT_TRUE(u.auxFlag6);
    EXPECT_EQ(std::vector<char>(16, 'k'), u.passwordDigest);
    EXPECT_EQ("v", u.auxMap8["k"]);
}

// A file cut after tag 4 fails at the digest: the texts it never reached are
// the reset ones, not the previous account's.
TEST(TUserLocal, ReadingOverAnotherAccountResetsFirst) {
    TUserLocal u = otherAccount();
    EXPECT_THROW(decodeInto(unhex("06 02 61 62 16 00 26 00 3C 4C"), u), taf::JceDecodeRequireNotExist);
    EXPECT_EQ("ab", u.account);
    EXPECT_FALSE(u.rememberPassword);
    EXPECT_FALSE(u.autoLogin);
    EXPECT_TRUE(u.auxFlag6);
    EXPECT_EQ("", u.auxText7);
    EXPECT_EQ(std::vector<char>(16, 'k'), u.passwordDigest);

    TUserLocal whole = otherAccount();
    decodeInto(encode(TUserLocal()), whole);
    EXPECT_EQ(hex(encode(TUserLocal())), hex(encode(whole)));
}

TEST(TUserLocal, EveryFieldIsRequired) {
    // tags 0 to 7 without the map at tag 8
    EXPECT_THROW(decode<TUserLocal>(unhex("06 00 16 00 26 00 30 01 4C 5D 00 0C 60 01 76 00")),
                 taf::JceDecodeRequireNotExist);
    // a bool missing
    EXPECT_THROW(decode<TUserLocal>(unhex("06 00 16 00 26 00 4C")), taf::JceDecodeRequireNotExist);
}

TEST(TSetting, BothSwitchesByHand) {
    expectBytes(TSetting(), "00 01 10 01");
    TSetting s;
    s.soundOn = false;
    expectBytes(s, "0C 10 01");
    EXPECT_THROW(decode<TSetting>(unhex("00 01")), taf::JceDecodeRequireNotExist);
}

TEST(TLocalConfig, MarkersByKeyAndId) {
    TLocalConfig c;
    expectBytes(c, "08 0C");
    c.config["switchSeason"][1] = 3;
    expectBytes(c, "08 00 01 06 0C 73 77 69 74 63 68 53 65 61 73 6F 6E 18 00 01 00 01 10 03");
    EXPECT_THROW(decode<TLocalConfig>(""), taf::JceDecodeRequireNotExist);
}
