// The battle report records: their defaults on the wire, signed deltas, the
// reply bodies that are a report or a list of wrappers alone, and the full
// fixture, which must decode and encode again byte for byte.
#include "BattleReport.h"
#include "MessageFixtures.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

using namespace recordtest;
using namespace ORVL;

TEST(TPkUserProfile, DefaultsOmitInitialAngerAndStarsButWriteTheScores) {
    // beautyMaxAnger 100 is required; 50 and 3 at tags 8 and 9 are defaults; tag 14 always.
    expectBytes(TPkUserProfile(), "0C 1C 2C 3C 4C 50 64 EA 0B");
    TPkUserProfile p;
    p.beautyInitAnger = 0;
    p.soulLevel = 0;
    p.classLvl = 2;
    expectBytes(p, "0C 1C 2C 3C 4C 50 64 8C 9C D0 02 EA 0B");
}

TEST(TPkUserProfile, MissingOptionalsKeepConstructorValues) {
    TPkUserProfile p = decode<TPkUserProfile>(unhex("00 05 11 01 2C 20 1E 30 02 4C 50 78"));
    EXPECT_EQ(5, p.generalId);
    EXPECT_EQ(300, p.hp);
    EXPECT_EQ(120, p.beautyMaxAnger);
    EXPECT_EQ(50, p.beautyInitAnger);
    EXPECT_EQ(3, p.soulLevel);
}

TEST(TAttackData, FourFlagsDefaultTrueAndAreAlwaysWritten) {
    expectBytes(TAttackData(), "0C 1C 20 01 30 01 4C 5C 6C 70 01 80 01 9C AC BC CC");
    TAttackData a;
    a.attackType = 2;
    a.attackerId = 12;
    a.aux2 = false;
    a.attackerIsSelf = false;
    a.targetAlive = false;
    a.defenderIsSelf = false;
    a.damage = -500;
    a.heal = 500;
    a.hitResult = 2;
    a.dodgeNameId = 17;
    expectBytes(a, "00 02 10 0C 2C 3C 4C 51 01 F4 6C 7C 8C 91 FE 0C AC BC CC D0 02 F0 11 11");
}

TEST(TAttackData, DialogLineCarriesTheLargestInt32) {
    TAttackData line = fixtures::dialogLine(true, 1001, 9001);
    expectBytes(line, "02 7F FF FF FF 11 03 E9 20 01 30 01 41 23 29 5C 6C 70 01 80 01 9C AC BC CC");
}

TEST(BattleRounds, DefaultsByHand) {
    expectBytes(TPkSingleData(), "09 0C 1C");
    expectBytes(TOneRoundData(), "0C 1C 2C 39 0C 4C 5C 6C 7C 8C");
    expectBytes(TPKReport(), "09 0C 19 0C 2C 3C 49 0C 69 0C");
}

TEST(TPKReport, SmallReportByHand) {
    TPKReport r = fixtures::PkReportBuilder().selfCard(10001, 900).oppCard(31, 800).hit(true, -800, false).build();
    const std::string card1 = "0A 01 27 11 11 03 84 20 01 30 01 4C 50 64 EA 0B 0B";
    const std::string card2 = "0A 00 1F 11 03 20 20 01 30 01 4C 50 64 EA 0B 0B";
    const std::string attack = "0A 00 02 11 27 11 20 01 30 01 4C 5C 60 1F 7C 8C 91 FC E0 AC BC CC D0 01 0B";
    const std::string turn = "0A 09 00 01 " + attack + " 10 01 0B";
    const std::string round = "0A 01 27 11 10 1F 2C 39 00 01 " + turn + " 40 01 5C 60 01 70 01 80 01 0B";
    expectBytes(r, "09 00 01 " + card1 + " 19 00 01 " + card2 + " 20 01 30 01 49 0C 69 00 01 " + round);
}

TEST(TPKReport, FullFixtureDecodesAndEncodesByteIdentical) {
    const TPKReport full = fixtures::fullPkReport();
    const std::string bytes = encode(full);
    TPKReport back = decode<TPKReport>(bytes);
    EXPECT_EQ(hex(bytes), hex(encode(back)));
    ASSERT_EQ(2u, back.rounds.size());
    EXPECT_EQ(-70000, back.rounds[0].turns[1].attacks[0].damage);
    EXPECT_FALSE(back.rounds[0].turns[1].attacks[0].targetAlive);
    EXPECT_EQ(2147483647, back.rounds[0].turns[1].attacks[1].attackType);
    EXPECT_EQ(300u, back.auxText10.size());
    EXPECT_EQ(3u, back.selfBattlefieldList.size());
    EXPECT_EQ(32, back.oppProfiles[1].generalId);
    EXPECT_EQ(30, back.selfProfiles[0].beautyInitAnger);
}

// Tags the record does not know are skipped, inside a card and after a report.
TEST(TPKReport, UnknownTagsAreSkipped) {
    TPKReport r = decode<TPKReport>(
        unhex("09 00 01 0A 00 05 1C 2C 3C 4C 50 64 F0 14 09 0B 19 0C 2C 3C 49 0C 69 0C F6 30 02 68 69"));
    ASSERT_EQ(1u, r.selfProfiles.size());
    EXPECT_EQ(5, r.selfProfiles[0].generalId);
    EXPECT_EQ(100, r.selfProfiles[0].beautyMaxAnger);
}

// Commands 265 to 277: the reply body is the report itself at tag 0, required.
TEST(TPKReport, ReportOnlyReplyBody) {
    std::string body = "\x0A" + encode(fixtures::fullPkReport()) + "\x0B";
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(body);
    TPKReport r;
    is.read(r, 0, true);
    EXPECT_EQ(hex(encode(fixtures::fullPkReport())), hex(encode(r)));

    taf::JceInputStream<taf::BufferReader> empty;
    empty.setBuffer("", 0);
    EXPECT_THROW(empty.read(r, 0, true), taf::JceDecodeRequireNotExist);
}

TEST(TPKReport, MissingRoundsFailsTheDecode) {
    EXPECT_THROW(decode<TPKReport>(unhex("09 0C 19 0C 2C 3C 49 0C")), taf::JceDecodeRequireNotExist);
}

// Command 80: the body is a list of wrappers at tag 0 with no record around it.
TEST(TPKProfileWrapper, ListBodyAndBeautyFlag) {
    TPKProfileWrapper w;
    w.general.general.ownerKey = "p_88";
    w.hasBeauty = false;
    w.beauty.beauty.beautyId = 1002;
    w.aux3 = 3;
    taf::JceOutputStream<taf::BufferWriter> os;
    os.write(std::vector<TPKProfileWrapper>{TPKProfileWrapper(), w}, 0);

    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(os.getBuffer(), os.getLength());
    std::vector<TPKProfileWrapper> list;
    is.read(list, 0, true);
    ASSERT_EQ(2u, list.size());
    EXPECT_TRUE(list[0].hasBeauty);
    EXPECT_FALSE(list[1].hasBeauty);
    EXPECT_EQ("p_88", list[1].general.general.ownerKey);
    EXPECT_EQ(1002, list[1].beauty.beauty.beautyId);

    // hasBeauty is tag 1 between the general and the beauty: "10 01" when true.
    std::string bytes = hex(encode(TPKProfileWrapper()));
    EXPECT_NE(std::string::npos, bytes.find("0B 10 01 2A"));
}
