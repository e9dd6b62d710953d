// Sect rank contest and leaderboard records: the contest state's defaults,
// the own-position fields that keep 32 bits of an int64, the bare-state reply
// of command 138 and the names that share one layout.
#include "SectRankMsg.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

using namespace recordtest;
using namespace ORVL;

namespace {

// In a JCE head byte the high nibble is the tag and the low nibble the type. 08 0C is thus a map
// at tag 0 of size zero, and 1C a zero at tag 1 without payload.
const char kSectRankNotify[] = "08 0C 1C";

// Holds for a type that writes uid as a string at tag 0 (length 01, then 37 for '7') and sectId at
// tag 1 (0x69 = 105).
template <typename T> void checkUidAndSect() {
    T in;
    in.uid = "7";
    in.sectId = 105;
    expectBytes(in, "06 01 37 10 69");
}

// The nested status record is written even by default, so two 0B bytes close the state. Setting
// honor adds 50 28 (tag 5, 40), and one award turns the empty list 19 0C into 19 00 01 plus its
// element.
template <typename T> void checkStateAwardsNotice() {
    T out;
    expectBytes(out, "0A FA 10 0B 0B 19 0C " + at("2A", kSectRankNotify));
    out.rankData.honor = 40;
    out.awards.resize(1);
    out.awards[0].type = 1;
    expectBytes(out, "0A 50 28 FA 10 0B 0B 19 00 01 " + at("0A", hex(encode(out.awards[0]))) + " " + at("2A", kSectRankNotify));
}

// Looks for a whole record under a tag-0 head, while decode takes the bare fields. The true makes
// the record required, so an empty body throws instead of giving a default state.
TRankDb readBareState(const std::string& body) {
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(body);
    TRankDb db;
    is.read(db, 0, true);
    return db;
}

} // namespace

// Only the nested sect status, a record, is written for a default state.
TEST(TRankDb, DefaultsByHand) {
    expectBytes(TRankDb(), "FA 10 0B");
    TRankDb db = decode<TRankDb>(unhex("40 69 FA 10 0B"));
    EXPECT_EQ(15, db.challengesLeft);
    EXPECT_EQ(105, db.sectId);
    // Zero differs from the default of 15, so it must be written (3C); left out, it would read
    // back as 15. The negative id fits one signed byte: 0x95 is 149 - 256 = -107.
    db.challengesLeft = 0;
    db.sectId = -107;
    expectBytes(db, "3C 40 95 FA 10 0B");
}

TEST(TRankDb, AwardStatesAndBestRanksByHand) {
    TRankDb db;
    db.topAwardStates[105][2] = 1;
    db.bestRanks[105] = 3;
    db.sectStatus.sectId = 106;
    db.sectStatus.status = 2;
    // A tag above 14 does not fit the nibble, so F moves it to the next byte: F8 0F is a map at
    // tag 15, FA 10 a record at tag 16.
    expectBytes(db, "A8 00 01 00 69 18 00 01 00 02 10 01 F8 0F 00 01 00 69 10 03 FA 10 00 6A 10 02 0B");
}

// Command 138: the state alone at tag 0, with no notice.
TEST(TRankDb, BareStateReply) {
    TRankDb db = readBareState(unhex("0A 50 28 FA 10 0B 0B"));
    EXPECT_EQ(40, db.honor);
    EXPECT_EQ(15, db.challengesLeft);
    EXPECT_THROW(readBareState(""), taf::JceDecodeRequireNotExist);
}

TEST(SectRequests, SharedLayouts) {
    checkUidAndSect<TJoinSectsParamIn>();
    checkUidAndSect<TQuitSectsParamIn>();
    checkUidAndSect<TCancelQuitSectsParamIn>();
    checkUidAndSect<TGetRankViewParamIn>();
    checkUidAndSect<TRefreshRankDbParamIn>();
}

TEST(SectRequests, ByHand) {
    TJoinSectsByPKParamIn pk;
    pk.uid = "7";
    pk.sectId = 105;
    pk.targetRank = 3;
    expectBytes(pk, "06 01 37 10 69 20 03");
    // Past 32 bits the rank takes the 8-byte form (type 3): 5000000000 is 0x12A05F200.
    pk.targetRank = 5000000000LL;
    expectBytes(pk, "06 01 37 10 69 23 00 00 00 01 2A 05 F2 00");

    TDoRankAwardsParamIn week;
    week.uid = "7";
    week.confirm = 1;
    expectBytes(week, "06 01 37 10 01");

    TGetRankListParamIn list;
    list.uid = "7";
    list.rankType = 9;
    list.count = 3;
    expectBytes(list, "06 01 37 10 09 20 03 3C");
}

TEST(SectReplies, SharedLayouts) {
    checkStateAwardsNotice<TCancelQuitSectsParamOut>();
    checkStateAwardsNotice<TGetHistoryMaxScoreAwardParamOut>();
}

// An own position sent as an int64 keeps its low 32 bits.
TEST(SectReplies, OwnRankKeepsLow32Bits) {
    // The wire value is 0x100000005; dropping its high half leaves 5, and writing it again gives
    // the short form 00 05.
    TGetRankViewParamOut view =
        decode<TGetRankViewParamOut>(unhex("03 00 00 00 01 00 00 00 05 19 0C ") + unhex(at("2A", kSectRankNotify)));
    EXPECT_EQ(5u, view.ownRank);
    expectBytes(view, "00 05 19 0C " + at("2A", kSectRankNotify));

    // 3000000000 is above the signed 32-bit range, so it goes out as an int64 (B2 D0 5E 00 in the
    // low half) and not as a negative int32.
    view.ownRank = 3000000000u;
    expectBytes(view, "03 00 00 00 00 B2 D0 5E 00 19 0C " + at("2A", kSectRankNotify));

    // The eight bytes are -2, whose low 32 bits read as unsigned give 4294967294.
    TJoinSectsParamOut join = decode<TJoinSectsParamOut>(unhex("03 FF FF FF FF FF FF FF FE 1A FA 10 0B 0B 29 0C ") +
                                                         unhex(at("3A", kSectRankNotify)));
    EXPECT_EQ(4294967294u, join.ownRank);
}

TEST(SectReplies, LadderFightReplyByHand) {
    TJoinSectsByPKParamOut out;
    out.ownRank = 4;
    out.userRankInfo.rankBefore = 9;
    out.userRankInfo.rankAfter = 4;
    const std::string info = "10 09 20 04 " + at("4A", "09 0C 19 0C 2C 3C 49 0C 69 0C");
    expectBytes(out, "00 04 1C " + at("2A", "FA 10 0B") + " " + at("3A", info) + " " + at("4A", kSectRankNotify) + " " +
                         at("5A", "0C 1C 2C 3C 49 0C 5A 0C 1C 0B"));
}

TEST(TArenaUserData, EntryByHand) {
    TArenaUserData u;
    u.uid = "5";
    u.name = "n";
    u.rank = 1;
    u.sectId = 105;
    u.appearance = 3;
    expectBytes(u, "06 01 35 16 01 6E 2C 3C 40 01 5C 60 69 7C 80 03 9C");
}

// A leaderboard reply without the own place leaves a fresh record's default.
TEST(TGetRankListParamOut, MissingOwnPlaceIsNotOnTheBoard) {
    TGetRankListParamOut out = decode<TGetRankListParamOut>(unhex("09 0C"));
    EXPECT_EQ(0, out.myRank.position);
    TMyRankInfo mine;
    mine.position = 12;
    out.myRank = mine;
    // The first 0C after 10 is the value 12, while the one after 28 is the zero size of an empty
    // map.
    expectBytes(out, "09 0C 1A 06 00 10 0C 28 0C 0B");
}

TEST(TournamentGroupBet, RequestsAndRepliesByHand) {
    TRaiseSectsIdParamIn bet;
    bet.uid = "7";
    bet.symposiumIndex = 12;
    bet.sectsId = 105;
    bet.stake = 4500;
    expectBytes(bet, "06 01 37 10 0C 20 69 31 11 94");

    TGetRaiseSectsIdAwardParamIn claim;
    claim.uid = "7";
    claim.symposiumIndex = 12;
    expectBytes(claim, "06 01 37 10 0C");

    expectBytes(TRaiseSectsIdParamOut(), "0A 0B 19 0C " + at("2A", kSectRankNotify));
    expectBytes(TGetRaiseSectsIdAwardParamOut(), "0A 0B 19 0C " + at("2A", kSectRankNotify));

    TQueryUserAllPkRecoreParamIn record;
    record.uid = "7";
    expectBytes(record, "06 01 37");

    expectBytes(TPkSingleParamOut(), at("0A", "09 0C 19 0C 2C 3C 49 0C 69 0C") + " " + at("1A", kSectRankNotify));
}
