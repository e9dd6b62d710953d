// Escort robbery records: the non-zero defaults that survive a reply lacking
// them, the requests by hand, the names that share one layout, the wage reply
// that has no record of its own, and the big board fixtures.
#include "ArenaMsg.h"
#include "MessageFixtures.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

using namespace recordtest;
using namespace ORVL;

namespace {

// The body of an empty notice: an empty map at tag 0 (08 0C) and a zero at tag 1 (1C). In a head
// byte the high half is the tag and the low half the type; type C is a zero with no value bytes.
const char kArenaNotify[] = "08 0C 1C";

// The uid is a string at tag 0, one byte long (06 01 37), and the count a byte at tag 1 (10 01).
template <typename T> void checkUidAndCount() {
    T in;
    in.uid = "7";
    in.count = 1;
    expectBytes(in, "06 01 37 10 01");
}

} // namespace

TEST(TRankBattleDb, RecordOf1100AndAux10Of1SurviveAbsentTags) {
    // 21 04 4C is the score 1100 as an int16 at tag 2. aux10 equals its default 1, so tag 10 is
    // not written.
    expectBytes(TRankBattleDb(), "0C 1C 21 04 4C 3C 49 0C");
    // Tags 2 and 10 are left out, so both values must come from the constructor.
    TRankBattleDb db = decode<TRankBattleDb>(unhex("0C 10 05 3C 49 0C"));
    EXPECT_EQ(1100, db.score);
    EXPECT_EQ(1, db.aux10);
    EXPECT_EQ(5, db.attemptsLeft);

    db.aux10 = 0; // differs from its default, so it is written
    db.score = 0;
    // The score is written even at zero, as 2C; AC is the zero of aux10 at tag 10.
    expectBytes(db, "0C 10 05 2C 3C 49 0C AC");
}

TEST(TRankBattleDb, MissingGridFailsTheDecode) {
    // The bytes stop after tag 3, so the required grid at tag 4 is missing.
    EXPECT_THROW(decode<TRankBattleDb>(unhex("0C 10 05 21 04 4C 3C")), taf::JceDecodeRequireNotExist);
}

TEST(TRankBattleInfo, OneFreeRefreshSurvivesAnAbsentTag) {
    expectBytes(TRankBattleInfo(), "0C 1C 2C 3C 49 0C");
    // Tag 9 is absent here. A zero in its place would read as no free refresh, which is why the
    // record writes 9C below.
    TRankBattleInfo info = decode<TRankBattleInfo>(unhex("0C 10 08 2C 3C 49 0C"));
    EXPECT_EQ(1, info.freeRefreshesLeft);
    info.freeRefreshesLeft = 0;
    expectBytes(info, "0C 10 08 2C 3C 49 0C 9C");
}

TEST(TMatrixGridInfo, ConvoyCellByHand) {
    TMatrixGridInfo cell = fixtures::matrixCell(4, "u1", 8, "ab", 3);
    cell.aux3 = 1100;
    // aux3 is set to 1100 to force a two-byte value: 31 04 4C is an int16 at tag 3, while the
    // small numbers around it take one byte each.
    expectBytes(cell, "00 04 16 02 75 31 20 08 31 04 4C 46 02 61 62 50 03");
}

TEST(ArenaRequests, SharedLayouts) {
    checkUidOnly<TQueryPlayerMatrixParamIn>();
    checkUidOnly<TGetMatrixSeasonAwardParamIn>();
    checkUidAndCount<TAddRankPkTimesByMoneyParamIn>();
    checkUidAndCount<TAddRankPkFightingByMoneyParamIn>();
}

// With a friend's help every field after the user id moves one tag later.
TEST(ArenaRequests, FightRequestsByHand) {
    TPkGridPlayerParamIn alone;
    alone.uid = "7";
    alone.targetId = "9";
    alone.column = 1;
    alone.cellCount = 12;
    // The last 0C is the value 12 of cellCount after its head 40, not a zero field; 3C before it
    // is a field left at zero.
    expectBytes(alone, "06 01 37 16 01 39 20 01 3C 40 0C");

    TPkGridPlayerWithFriendParamIn helped;
    helped.uid = "7";
    helped.friendUid = "8";
    helped.targetId = "9";
    helped.column = 1;
    helped.cellCount = 12;
    // The friend's uid takes tag 1, so the target moves to 26, the column to 30 and cellCount to
    // 50.
    expectBytes(helped, "06 01 37 16 01 38 26 01 39 30 01 4C 50 0C");

    TUseRefreshMatrixItemParamIn refresh;
    refresh.uid = "7";
    refresh.saleId = 21;
    refresh.count = 1;
    expectBytes(refresh, "06 01 37 10 15 20 01");
}

TEST(ArenaReplies, PurchaseRepliesByHand) {
    TAddRankPkTimesByMoneyParamOut times;
    times.attemptsBought = 1;
    times.attemptsLeft = 9;
    // Both replies put the notice at tag 2. Here the two counters fill tags 0 and 1; the inspire
    // reply below leaves its tag 1 at zero (1C).
    expectBytes(times, "00 01 10 09 " + at("2A", kArenaNotify));

    TaddRankPkFightingByMoneyParamOut inspire;
    inspire.inspireCount = 2;
    expectBytes(inspire, "00 02 1C " + at("2A", kArenaNotify));
}

TEST(ArenaReplies, SeasonAwardCarriesTheConfiguredRow) {
    TGetMatrixSeasonAwardParamOut out;
    out.seasonAward.awards.push_back(fixtures::award(1, 10000, 300));
    // The award row is encoded by its own writer, so this pins where it sits, at tag 1, and not
    // its inner bytes. The default board fills tag 0.
    expectBytes(out,
                at("0A", "0C 1C 2C 3C 49 0C") + " " + at("1A", hex(encode(out.seasonAward))) + " " + at("2A", kArenaNotify));
}

// Command 67: the body is a notice alone at tag 0.
TEST(ArenaReplies, WageReplyIsANoticeAtTagZero) {
    // One outer entry with key 1 holds one inner entry with key 11 (00 0B), whose text is 33 30,
    // "30".
    const std::string body = unhex("0A 08 00 01 00 01 18 00 01 00 0B 16 02 33 30 1C 0B");
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(body);
    TDataNotify notify;
    // The read goes straight to tag 0 because no record surrounds the notice; true makes the tag
    // required.
    is.read(notify, 0, true);
    EXPECT_EQ("30", notify.changes[1][11]);
}

TEST(ArenaReplies, MissingHotDataFailsTheDecode) {
    // The stream goes from the board at tag 0 to the notice at tag 2, so the hot data between them
    // is absent.
    const std::string bytes = unhex("0A 0C 1C 2C 3C 49 0C 0B 2A 08 0C 1C 0B");
    EXPECT_THROW(decode<TQueryPlayerMatrixParamOut>(bytes), taf::JceDecodeRequireNotExist);
}

TEST(RevengeAndDefence, ByHand) {
    TRevengePvpDb revenge;
    revenge.kind = 2;
    revenge.users.resize(1);
    revenge.users[0].uid = "5";
    revenge.users[0].counter = 3;
    // 19 00 01 opens a list of one at tag 1, and 0A to 0B encloses its user. 1C is a user field
    // left at zero before the counter at tag 2.
    expectBytes(revenge, "00 02 19 00 01 0A 06 01 35 1C 20 03 0B");

    TDefenceDb defence;
    // With nothing set no bytes are written at all, as the fields are omitted at their defaults.
    expectBytes(defence, "");
    defence.auxMap1[4].aux1 = 6;
    expectBytes(defence, "18 00 01 00 04 1A 10 06 0B");
}

TEST(BoardFixtures, DecodeAndEncodeByteIdentical) {
    const TQueryPlayerMatrixParamOut board = fixtures::fullQueryPlayerMatrixParamOut();
    const std::string bytes = encode(board);
    // Left non-const because operator[] on the hotData map below needs it.
    TQueryPlayerMatrixParamOut back = decode<TQueryPlayerMatrixParamOut>(bytes);
    // Comparing a second encoding covers the fields not checked one by one below.
    EXPECT_EQ(hex(bytes), hex(encode(back)));
    ASSERT_EQ(3u, back.rankBattle.grid.size());
    EXPECT_EQ(5u, back.rankBattle.grid[1].size());
    // The default is 1, so a 0 here shows that the value really travelled.
    EXPECT_EQ(0, back.rankBattle.freeRefreshesLeft);
    EXPECT_TRUE(back.rankBattle.auxFlag8);
    EXPECT_EQ("name01", back.hotData["u01"].values[2]);

    const TPkGridPlayerWithFriendParamOut fight = fixtures::fullPkGridPlayerWithFriendParamOut();
    const std::string fightBytes = encode(fight);
    EXPECT_EQ(hex(fightBytes), hex(encode(decode<TPkGridPlayerWithFriendParamOut>(fightBytes))));

    const TRankBattleDb db = fixtures::fullRankBattleDb();
    const std::string dbBytes = encode(db);
    TRankBattleDb dbBack = decode<TRankBattleDb>(dbBytes);
    EXPECT_EQ(hex(dbBytes), hex(encode(dbBack)));
    // A lost tag 10 would bring back the default 1.
    EXPECT_EQ(0, dbBack.aux10);
    EXPECT_TRUE(dbBack.seasonAwardTaken);
}

// The demonstration board shape: rows of cells, a convoy's index is its
// place in the row's current list.
TEST(BoardFixtures, BuilderNamesConvoysByPlace) {
    TRankBattleInfo info =
        fixtures::RankBattleInfoBuilder().attemptsLeft(8).row({7, 4, 4, 6}).row({7, 4, 1, 2, 6}).build();
    ASSERT_EQ(2u, info.grid.size());
    EXPECT_EQ("0", info.grid[1][2].uid); // a roadblock has no owner
    // Row 1, place 3 gives "u13".
    EXPECT_EQ("u13", info.grid[1][3].uid);
    EXPECT_EQ(2, info.grid[1][3].cellType);
    EXPECT_EQ(11, info.grid[1][3].level);
    // The builder was not told a refresh count, so the record's default remains.
    EXPECT_EQ(1, info.freeRefreshesLeft);
}
