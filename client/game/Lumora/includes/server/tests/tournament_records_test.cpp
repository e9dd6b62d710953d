// Tournament records: the ten request names of one layout, the cache file
// records (one field at tag 0, nothing at all when empty), the bare bodies of
// commands 168 and 173, and the big fixtures.
#include "MessageFixtures.h"
#include "TournamentMsg.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

using namespace recordtest;
using namespace ORVL;

namespace {

// A notice with nothing set: 08 0C is a map of size zero at tag 0, 1C a zero at tag 1.
const char kTournamentNotify[] = "08 0C 1C";

// In 10 0C the second byte is the value 12, not a head byte: type 0 at tag 1 takes one payload
// byte.
template <typename T> void checkUidAndTournament() {
    T in;
    in.uid = "7";
    in.symposiumIndex = 12;
    expectBytes(in, "06 01 37 10 0C");
}

// An empty quiz record shrinks to its two brackets, 0A 0B. With one quiz the list appears at tag
// 0, and its element holds an empty player record at tag 4 (4A 0B) and the stake at tag 5 (0x2328
// = 9000).
template <typename T> void checkBetReply() {
    T out;
    expectBytes(out, "0A 0B 19 0C " + at("2A", kTournamentNotify));
    out.quiz.quizzes.resize(1);
    out.quiz.quizzes[0].winnerStake = 9000;
    expectBytes(out, "0A 09 00 01 0A 4A 0B 51 23 28 0B 0B 19 0C " + at("2A", kTournamentNotify));
}

// Reads a record from under a tag-0 head, as the bare replies carry it. It is required, so a body
// that is empty or has only another tag throws.
template <typename T> T readBody(const std::string& body) {
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(body);
    T rec;
    is.read(rec, 0, true);
    return rec;
}

} // namespace

// The names differ only as types; a field added to one of them would break its request here,
// because the whole byte string is compared.
TEST(TournamentRequests, TenNamesShareOneLayout) {
    checkUidAndTournament<TGetMatchPlayer550ParamIn>();
    checkUidAndTournament<TGetAllMatchPlayerParamIn>();
    checkUidAndTournament<TGetAllFinalPlayerParamIn>();
    checkUidAndTournament<TGetPreFinalPlayerParamIn>();
    checkUidAndTournament<TGetPreMatchPlayerParamIn>();
    checkUidAndTournament<TGetRaiseFourPlayerAwardParamIn>();
    checkUidAndTournament<TGetRaiseWinerAwardParamIn>();
    checkUidAndTournament<TGetWulinRankAwardParamIn>();
    checkUidAndTournament<TQueryRaiseResultParamIn>();
    checkUidAndTournament<THasJoinWulinRaceParamIn>();
}

TEST(TournamentRequests, ReportAndBetsByHand) {
    TGetWulinPkReport550ParamIn report;
    report.uid = "7";
    report.symposiumIndex = 12;
    report.player1Uid = "1";
    report.player2Uid = "2";
    // Fields left unset are still written here: 16 00 is an empty string at tag 1 and 5C a zero at
    // tag 5. The tournament index is at tag 2, not at tag 1 as in the shared layout.
    expectBytes(report, "06 01 37 16 00 20 0C 36 01 31 46 01 32 5C");

    TRaiseFourPlayerParamIn four;
    four.uid = "7";
    four.symposiumIndex = 12;
    four.playerIds = {"1", "2", "3", "4"};
    four.stake = 4500;
    // 29 00 04 opens a list of four at tag 2, and each id inside it is a string at tag 0. The
    // stake follows at tag 3 in two bytes, 0x1194 = 4500.
    expectBytes(four, "06 01 37 10 0C 29 00 04 06 01 31 06 01 32 06 01 33 06 01 34 31 11 94");

    TRaiseWinerParamIn winner;
    winner.uid = "7";
    winner.symposiumIndex = 12;
    winner.playerId = "2";
    winner.stake = 9000;
    expectBytes(winner, "06 01 37 10 0C 26 01 32 31 23 28");
}

TEST(TournamentReplies, BetRepliesShareOneLayout) {
    checkBetReply<TRaiseFourPlayerParamOut>();
    checkBetReply<TRaiseWinerParamOut>();
}

TEST(TournamentReplies, ListsByHand) {
    TGetMatchPlayer550ParamOut pre;
    pre.symposiumIndex = 12;
    pre.matches.push_back(fixtures::matchPlayers(TWulinPlayer(), TWulinPlayer(), "1"));
    // The match opens with 0A, then has two empty players (0A 0B and 1A 0B) and the winner's uid
    // at tag 2. The leading 00 0C is the index 12.
    expectBytes(pre, "00 0C 19 00 01 0A 0A 0B 1A 0B 26 01 31 0B");

    // A default index is written as 0C, and each empty list as its head plus 0C, so the number of
    // lists in a reply can be read from the bytes: three here, two in the next, then one.
    expectBytes(TGetAllMatchPlayerParamOut(), "0C 19 0C 29 0C 39 0C");
    expectBytes(TGetAllFinalPlayerParamOut(), "0C 19 0C 29 0C");
    expectBytes(TGetPreMatchPlayerParamOut(), "0C 19 0C");
    expectBytes(TGetPreFinalPlayerParamOut(), "0C 19 0C");

    TGetWulinPkReport550ParamOut reports;
    reports.symposiumIndex = 12;
    expectBytes(reports, "00 0C 19 0C");

    THasJoinWulinRaceParamOut joined;
    joined.joined = 1;
    expectBytes(joined, "00 01 1A 0B");

    TGetWulinRankAwardParamOut award;
    award.honour = 50;
    expectBytes(award, "0A 0B 19 0C 20 32 " + at("3A", kTournamentNotify));
}

// A match with no winner yet writes its two players only.
TEST(TMatchPlayerDb, EmptyWinnerWritesOnlyThePlayers) {
    expectBytes(TMatchPlayerDb(), "0A 0B 1A 0B");
    TMatchPlayerDb m;
    m.player1.uid = "1";
    m.winnerUid = "1";
    expectBytes(m, "0A 06 01 31 0B 1A 0B 26 01 31");
}

TEST(TWulinPkRecordDb, RecordsByBracketByHand) {
    TWulinPkRecordDb db;
    expectBytes(db, "");
    db.currSymposiumIndex = 12;
    db.currBestBracket = 4;
    db.currRecords[4].section = 1;
    // 48 00 01 is the map at tag 4 with one entry, key 4. Its value record holds the match at tag
    // 0, itself with two empty players, and the section at tag 1. The bracket number thus appears
    // twice, as best bracket (20 04) and as key (00 04).
    expectBytes(db, "00 0C 20 04 48 00 01 00 04 1A 0A 0A 0B 1A 0B 0B 10 01 0B");
}

// Commands 168 and 173: the record alone at tag 0, required.
TEST(TournamentReplies, BareRecordBodies) {
    TWulinPkRecordDb record = readBody<TWulinPkRecordDb>(unhex("0A 00 0C 60 01 0B"));
    EXPECT_EQ(12, record.currSymposiumIndex);
    EXPECT_EQ(1, record.currAwardTaken);
    EXPECT_THROW(readBody<TWulinPkRecordDb>(""), taf::JceDecodeRequireNotExist);

    // The quiz index is at tag 6 (60 0C), after the empty player record at tag 4. The two last 0B
    // bytes close the quiz and the outer record.
    TQuizDb quiz = readBody<TQuizDb>(unhex("0A 09 00 01 0A 4A 0B 60 0C 0B 0B"));
    ASSERT_EQ(1u, quiz.quizzes.size());
    EXPECT_EQ(12, quiz.quizzes[0].symposiumIndex);
    // A record is present but at tag 1, so the required tag 0 is still missing.
    EXPECT_THROW(readBody<TQuizDb>(unhex("1A 0B")), taf::JceDecodeRequireNotExist);
}

// A cache file holds one field at tag 0; an empty list or map writes nothing,
// and a file of zero bytes reads back empty without an error.
TEST(CacheFiles, EmptyStageWritesNothingAndReadsBackEmpty) {
    EXPECT_EQ("", encode(TSymposiumPlayers()));
    EXPECT_EQ("", encode(TSymposiumPkReport()));
    EXPECT_NO_THROW(decode<TSymposiumPlayers>(""));
    EXPECT_TRUE(decode<TSymposiumPlayers>("").players.empty());
    EXPECT_TRUE(decode<TSymposiumPkReport>("").reports.empty());
}

TEST(CacheFiles, StageListAndReportsByHand) {
    TSymposiumPlayers players;
    players.players.resize(1);
    players.players[0].resize(1);
    players.players[0][0].player1.uid = "1";
    // Two list heads follow each other, the outer list and its one inner list, both at tag 0. The
    // match comes next with uid "1" in its first player.
    expectBytes(players, "09 00 01 09 00 01 0A 0A 06 01 31 0B 1A 0B 0B");

    TSymposiumPkReport reports;
    reports.reports["k"] = TPKReport();
    // The key "k" is at tag 0 and the report at tag 1. Even a default report writes its empty
    // lists and zeros, and it skips tag 5.
    expectBytes(reports, "08 00 01 06 01 6B 1A 09 0C 19 0C 2C 3C 49 0C 69 0C 0B");
}

// Each fixture is encoded, decoded and encoded again. Equal bytes alone would not reveal a field
// that encoding leaves out, so sizes and sample values of the decoded record are checked too.
TEST(TournamentFixtures, DecodeAndEncodeByteIdentical) {
    const TSymposiumPkReport reports = fixtures::fullSymposiumPkReport();
    const std::string reportBytes = encode(reports);
    TSymposiumPkReport reportsBack = decode<TSymposiumPkReport>(reportBytes);
    EXPECT_EQ(hex(reportBytes), hex(encode(reportsBack)));
    ASSERT_EQ(3u, reportsBack.reports.size());
    EXPECT_EQ(2, reportsBack.reports["p3p42"].result);

    const TGetAllMatchPlayerParamOut lists = fixtures::fullAllMatchPlayers(12);
    const std::string listBytes = encode(lists);
    TGetAllMatchPlayerParamOut listsBack = decode<TGetAllMatchPlayerParamOut>(listBytes);
    EXPECT_EQ(hex(listBytes), hex(encode(listsBack)));
    ASSERT_EQ(4u, listsBack.groups32.size());
    EXPECT_EQ(4u, listsBack.groups32[3].size());
    EXPECT_EQ(4u, listsBack.matches8.size());

    const TWulinPkRecordDb record = fixtures::fullWulinPkRecordDb();
    const std::string recordBytes = encode(record);
    TWulinPkRecordDb recordBack = decode<TWulinPkRecordDb>(recordBytes);
    EXPECT_EQ(hex(recordBytes), hex(encode(recordBack)));
    EXPECT_EQ(10u, recordBack.currRecords.size());
    // Indexing a map adds a missing key, so this look-up comes after the second encoding, where it
    // can't change the compared bytes.
    EXPECT_EQ(3, recordBack.lastRecords[550].section);

    const TQuizDb quiz = fixtures::fullQuizDb();
    const std::string quizBytes = encode(quiz);
    TQuizDb quizBack = decode<TQuizDb>(quizBytes);
    EXPECT_EQ(hex(quizBytes), hex(encode(quizBack)));
    ASSERT_EQ(2u, quizBack.quizzes.size());
    EXPECT_EQ(4u, quizBack.quizzes[0].top4Hits.size());
    EXPECT_EQ("nick9", quizBack.quizzes[1].winnerPlayer.nickName);
}

TEST(TournamentFixtures, FinalBoutsNameTheirWinners) {
    TWulinPlayer a = fixtures::wulinPlayer("1");
    TWulinPlayer b = fixtures::wulinPlayer("2");
    // Each flag tells whether the first player won that bout: true names "1", false names "2". The
    // players keep their sides whoever wins.
    std::vector<TMatchPlayerDb> bouts = fixtures::finalBouts(a, b, {true, false, false});
    ASSERT_EQ(3u, bouts.size());
    EXPECT_EQ("1", bouts[0].winnerUid);
    EXPECT_EQ("2", bouts[2].winnerUid);
    EXPECT_EQ("nick2", bouts[1].player2.nickName);
}
