// State records of generals, beauties, the beauty mini-games and the bets.
// Bytes are written by hand; the configuration rows nested inside (aptitudes,
// battle attributes, awards) are spliced in with their own encoding.
#include "PlayerState.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

using namespace recordtest;
using namespace ORVL;

namespace {

// Gives the fields of a row without a struct head. Callers add the head and the closing 0B
// themselves, as with 5A and 0B around the ability below.
template <typename T> std::string rowHex(const T& row) {
    return hex(encode(row));
}

} // namespace

TEST(TAbilityScore, AllZeroIsAnEmptyStructure) {
    EXPECT_EQ("", encode(TAbilityScore()));
    TGeneralInfo info;
    std::string bytes = hex(encode(info));
    // Five characters of hex text are two bytes. They show that an empty score record inside a
    // general still writes its head at tag 8 and its end.
    EXPECT_EQ("8A 0B", bytes.substr(bytes.size() - 5));
    TAbilityScore s;
    s.score3 = 9;
    expectBytes(s, "30 09");
}

// Bytes follow tag order, and optional fields left at their defaults are missing between them. In
// the general, 45 is 2D, 300 is 01 2C and "a_9" is 61 5F 39. Tag 15 does not fit the four tag bits
// of a head, so the channel list starts with F9 and the tag in its own byte, 0F. The three closing
// 0B end the point, the channel and the general.
TEST(TGeneralInfo, WholeGeneralByHand) {
    TPkAttr pk;
    pk.hp = 3000;
    TAbility ability;
    ability.hp = 80;

    TGeneralInfo g;
    g.general.petId = 10003;
    g.general.level = 45;
    g.general.exp = 300;
    g.general.ability = ability;
    g.general.skills = {101, 102};
    g.general.ownerKey = "a_9";
    g.general.books = {5};
    g.general.bookSlots = 2;
    g.general.pkAttr = pk;
    g.general.appearance = 3;
    g.general.channels.resize(1);
    g.general.channels[0].points.resize(1);
    g.general.channels[0].points[0].attrType = 1;
    g.general.channels[0].points[0].attrValue = 20;
    g.nextLevelExp = 500;
    g.pkAttr = pk;
    g.fightPower = 5400;
    g.teamPos = 1;
    g.star = 4;
    g.auxList6 = {7};

    const std::string general = "0A 01 27 13 1C 20 2D 3C 41 01 2C 5A " + rowHex(ability) +
                                " 0B 69 00 02 00 65 00 66 86 03 61 5F 39 99 00 01 00 05 A0 02 BA " + rowHex(pk) +
                                " 0B D0 03 F9 0F 00 01 0A 09 00 01 0A 00 01 10 14 0B 0B 0B";
    expectBytes(g, general + " 11 01 F4 2A " + rowHex(pk) + " 0B 31 15 18 40 01 50 04 69 00 01 00 07 8A 0B");

    TGeneralInfo back = decode<TGeneralInfo>(encode(g));
    EXPECT_EQ(10003, back.general.petId);
    EXPECT_EQ(20, back.general.channels[0].points[0].attrValue);
    EXPECT_EQ(3000, back.pkAttr.hp);
}

// Comparing the two encodings also covers the fields that are not read one by one below.
TEST(TGeneralDb, CarriedFieldsSurvive) {
    TGeneralDb g;
    g.aux1 = 1;
    g.aux3 = 3;
    g.soulCount = 40;
    g.classPlus = 2;
    g.auxList14 = {1, 2};
    TGeneralDb back = decode<TGeneralDb>(encode(g));
    EXPECT_EQ(hex(encode(g)), hex(encode(back)));
    EXPECT_EQ(40, back.soulCount);
    EXPECT_EQ(2u, back.auxList14.size());
}

TEST(TeamAndTokens, SmallRecordsByHand) {
    TTeamGeneralDb t;
    t.generalId = 10003;
    expectBytes(t, "01 27 13");
    // The id is written by itself while this is 0; a value other than the default adds tag 1.
    t.hasOwnerKey = 1;
    expectBytes(t, "01 27 13 10 01");

    TSoul soul;
    soul.soulId = 5;
    expectBytes(soul, "00 05");

    TTeamBeautyDb b;
    b.beautyId = 1002;
    expectBytes(b, "01 03 EA");
}

// The ability and battle attributes at tags 6 and 7 are nested records, so they are written with
// their defaults. The order of the assignments has no effect on the bytes: auxText8 is set before
// auxList4, yet tag 4 comes out first.
TEST(TBeautyInfo, WonBeautyByHand) {
    TBeautyInfo b;
    b.beauty.beautyId = 1001;
    b.beauty.state = 3;
    expectBytes(b, "0A 01 03 E9 10 03 0B 6A " + rowHex(TAbility()) + " 0B 7A " + rowHex(TPkAttr()) + " 0B");
    b.beauty.aux2 = 1;
    b.auxText8 = "t";
    b.auxList4 = {2};
    expectBytes(b, "0A 01 03 E9 10 03 20 01 0B 49 00 01 00 02 6A " + rowHex(TAbility()) + " 0B 7A " +
                       rowHex(TPkAttr()) + " 0B 86 01 74");
}

// A beauty award carries the beauty's fields, without a struct head, as its text.
TEST(TBeautyInfo, TravelsAsTheTextOfAnAward) {
    TBeautyInfo b;
    b.beauty.beautyId = 1003;
    b.beauty.state = 3;
    TAwardCF award;
    award.type = 21;
    award.text5 = encode(b);
    TAwardCF back = decode<TAwardCF>(encode(award));
    // The text has no struct head, so it is decoded as a bare record and not with a nested read at
    // a tag.
    TBeautyInfo inside = decode<TBeautyInfo>(back.text5);
    EXPECT_EQ(1003, inside.beauty.beautyId);
    EXPECT_EQ(3, inside.beauty.state);
}

// Both records start with only the fields that hold something. aux3 of the wine is zero and leaves
// no 30 00 or 3C behind; once set it follows tag 2. The award id 1203 is 0x04B3.
TEST(MiniGameState, PlateAndWineByHand) {
    TBeautyPlate p;
    p.beautyId = 1001;
    expectBytes(p, "01 03 E9");
    p.state = 2;
    p.awardType = 9;
    p.awardId = 1203;
    p.awardCount = 1;
    expectBytes(p, "01 03 E9 10 02 20 09 31 04 B3 40 01");

    TWine w;
    w.maxCups = 5;
    w.selfCups = 2;
    w.beautyCups = 5;
    expectBytes(w, "00 05 10 02 20 05");
    w.aux3 = 1;
    expectBytes(w, "00 05 10 02 20 05 30 01");
}

// The counts 5, 5 and 20 are written although they are the defaults, while demeanor at tag 8
// appears only when set. In the filled record the outer key is the text "7" and the inner key 1001
// is 01 03 E9; the play itself is a struct at tag 1, from 1A to 0B.
TEST(TDissoluteDb, DefaultsAndPlaysByHand) {
    expectBytes(TDissoluteDb(), "0C 10 05 20 05 30 14 48 0C 59 0C 68 0C 7C");
    TDissoluteDb d;
    d.beautyPlays["7"][1001].playState = 2;
    d.beautyPlays["7"][1001].auxFlag1 = true;
    d.demeanor = 3;
    expectBytes(d, "0C 10 05 20 05 30 14 48 00 01 06 01 37 18 00 01 01 03 E9 1A 00 02 10 01 2C 0B"
                   " 59 0C 68 0C 7C 80 03");
    // Data without the counts keeps the constructor's 5, 5 and 20.
    TDissoluteDb partial = decode<TDissoluteDb>(unhex("0C 48 0C 59 0C 68 0C 7C"));
    EXPECT_EQ(5, partial.playCount);
    EXPECT_EQ(5, partial.playMax);
    EXPECT_EQ(20, partial.aux3);
}

TEST(TWulinPlayer, DefaultsAreAnEmptyStructure) {
    EXPECT_EQ("", encode(TWulinPlayer()));
    TOneQuizDb q;
    std::string bytes = hex(encode(q));
    EXPECT_EQ("4A 0B", bytes); // the champion guess is a nested record, always written
    TWulinPlayer p;
    p.uid = "5";
    p.score = 1200;
    expectBytes(p, "06 01 35 71 04 B0");
}

// There is no tag 7: the winnings follow the tournament number directly.
TEST(TOneQuizDb, BetsByHand) {
    // The list of hits shows that a zero element keeps its place: {1, 0} is a count of 2, then 00
    // 01 and 0C. The list is at tag 14, hence the head E9.
    TOneQuizDb q;
    q.symposiumIndex = 6;
    q.sectsAward = 10;
    q.top4Hits = {1, 0};
    q.top4Players.resize(1);
    q.top4Players[0].uid = "1";
    expectBytes(q, "29 00 01 0A 06 01 31 0B 4A 0B 60 06 80 0A E9 00 02 00 01 0C");
}

TEST(TQuizDb, WithoutTagZeroIsAnEmptyList) {
    EXPECT_EQ("", encode(TQuizDb()));
    // The list is optional, so empty data decodes without an exception, unlike a record with a
    // required field.
    TQuizDb q = decode<TQuizDb>("");
    EXPECT_TRUE(q.quizzes.empty());
}
