// Test fixtures of the message and state records: builders with chainable
// setters for battle reports, the robbery board and the tournament records,
// and full fixtures that set every field (carried ones included) to a value
// other than its default, so that a decode and re-encode must reproduce every
// byte. For tests only; link records_testing.
#pragma once

#include "ArenaMsg.h"
#include "BattleReport.h"
#include "SocialMsg.h"
#include "TaskMsg.h"
#include "TournamentMsg.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace ORVL {
namespace fixtures {

TAwardCF award(int32_t type, int32_t id, int32_t count);

// ---------------------------------------------------------------- battle reports

// One general attack (type 2) of the acting side's current fighter on the
// other side's; a negative damage is a hit.
TAttackData generalAttack(bool attackerIsSelf, int32_t attackerId, int32_t defenderId, int32_t damage,
                          bool targetAlive = true, int32_t skillId = 0);
// A fight dialog line: no attack, the speaker says message messageId.
TAttackData dialogLine(bool speakerIsSelf, int32_t speakerId, int32_t messageId);

// Builds a report card by card and round by round. Rounds, turns and attacks
// are appended in playing order; attack() opens a round and a turn when there
// is none yet.
class PkReportBuilder {
public:
    PkReportBuilder();

    PkReportBuilder& result(int32_t value);
    PkReportBuilder& fightType(int32_t value);
    PkReportBuilder& sectId(int32_t value);
    PkReportBuilder& award(int32_t type, int32_t id, int32_t count);
    PkReportBuilder& battlefields(int32_t selfId, std::vector<int32_t> selfList, int32_t oppId,
                                  std::vector<int32_t> oppList);

    // A fighter card of the own or the opposing side; beautyId 0 = no beauty.
    PkReportBuilder& selfCard(int32_t generalId, int32_t hp, int32_t level = 1, int32_t beautyId = 0);
    PkReportBuilder& oppCard(int32_t generalId, int32_t hp, int32_t level = 1, int32_t beautyId = 0);
    PkReportBuilder& card(bool self, const TPkUserProfile& profile);

    // A round between the cards at the 1-based positions selfPos and oppPos;
    // the fighters' general ids are taken from the cards when they exist.
    PkReportBuilder& round(int32_t selfPos, int32_t oppPos, int32_t changeSide = 0, int32_t firstHand = 1);
    PkReportBuilder& turn();
    PkReportBuilder& attack(const TAttackData& attack);
    PkReportBuilder& hit(bool attackerIsSelf, int32_t damage, bool targetAlive = true, int32_t skillId = 0);

    const TPKReport& build() const { return m_report; }

private:
    TPKReport m_report;
};

// A won fight against another player: two cards a side with beauties, two
// rounds, every field of every record set to a value other than its default.
TPKReport fullPkReport();

// ---------------------------------------------------------------- robbery board

// One board cell; an empty name and uid "0" for cells that are not convoys.
TMatrixGridInfo matrixCell(int32_t cellType, const std::string& uid = "0", int32_t level = 0,
                           const std::string& name = "", int32_t petId = 0);

class RankBattleInfoBuilder {
public:
    RankBattleInfoBuilder& attemptsLeft(int32_t value);
    RankBattleInfoBuilder& freeRefreshesLeft(int32_t value);
    RankBattleInfoBuilder& attemptsBought(int32_t value);
    RankBattleInfoBuilder& inspire(int32_t count, int32_t extra = 0);
    // Appends a row of cells of these types. Convoys (types 2 to 4) belong to
    // "u<row><column>" named "name<row><column>", level 10 + row, petId 1 + column.
    RankBattleInfoBuilder& row(std::initializer_list<int32_t> cellTypes);
    RankBattleInfoBuilder& row(std::vector<TMatrixGridInfo> cells);

    const TRankBattleInfo& build() const { return m_info; }

private:
    TRankBattleInfo m_info;
};

// Every field set: a board of three rows holding every cell type.
TRankBattleInfo fullRankBattleInfo();
TRankBattleDb fullRankBattleDb();
// The board reply with the hot data of every convoy owner and a change notice.
TQueryPlayerMatrixParamOut fullQueryPlayerMatrixParamOut();
// A fight reply on the board with a full report and grid changes of every kind.
TPkGridPlayerWithFriendParamOut fullPkGridPlayerWithFriendParamOut();

// The arena board of the robbery screens' tests and of the stand-in's "play":
// five rows, cells from the head: 0 head, gold ("30101", named "中文字符"), silver
// bomb ("30102", "abc"), copper ("30103", "a中文"), small chest; 1 head, copper,
// road block, copper, big chest; 2 head, silver bomb, gold, small chest; 3 head,
// gold, both chests; 4 head, road block, copper, small chest. Convoys carry
// score 1100 and generals 1 to 9 in board order.
std::vector<std::vector<TMatrixGridInfo>> arenaBoard();
// The hot data of the board's convoy owners by uid: nickname and level; the
// gold cart's owner ("30101") has value 14 (the head style) 2.
std::map<std::string, THotDataInfo> arenaBoardOwners();

// ---------------------------------------------------------------- tournament

// A participant with every field set from the uid: nickname "nick<uid>".
TWulinPlayer wulinPlayer(const std::string& uid, int32_t sectsId = 101, int32_t score = 1000);
TMatchPlayerDb matchPlayers(const TWulinPlayer& player1, const TWulinPlayer& player2,
                            const std::string& winnerUid = "");
// Bouts of the final; winners[i] true = bout i won by its player1.
std::vector<TMatchPlayerDb> finalBouts(const TWulinPlayer& player1, const TWulinPlayer& player2,
                                       std::initializer_list<bool> winners);

class WulinPkRecordBuilder {
public:
    WulinPkRecordBuilder& current(int32_t symposiumIndex, int32_t bestBracket, int32_t awardTaken = 0);
    WulinPkRecordBuilder& last(int32_t symposiumIndex, int32_t bestBracket, int32_t awardTaken = 0);
    WulinPkRecordBuilder& currentMatch(int32_t bracket, const TMatchPlayerDb& match, int32_t section = 0);
    WulinPkRecordBuilder& lastMatch(int32_t bracket, const TMatchPlayerDb& match, int32_t section = 0);

    const TWulinPkRecordDb& build() const { return m_record; }

private:
    TWulinPkRecordDb m_record;
};

class QuizBuilder {
public:
    // Opens the bets of one tournament; the setters below fill the last one opened.
    QuizBuilder& tournament(int32_t symposiumIndex);
    QuizBuilder& sectBet(int32_t sectsId, int32_t stake, int32_t award = 0, int32_t taken = 0);
    QuizBuilder& top4Bet(std::vector<TWulinPlayer> players, int32_t stake, std::vector<int32_t> hits = {},
                         int32_t award = 0, int32_t taken = 0);
    QuizBuilder& winnerBet(const TWulinPlayer& player, int32_t stake, int32_t award = 0, int32_t taken = 0);

    const TQuizDb& build() const { return m_quiz; }

private:
    TOneQuizDb& lastBets();
    TQuizDb m_quiz;
};

// Every field set, records of all ten brackets for both tournaments.
TWulinPkRecordDb fullWulinPkRecordDb();
// Two tournaments of bets with every field set.
TQuizDb fullQuizDb();
// The lists of brackets 32 (four zones), 16 (four zones) and 8.
TGetAllMatchPlayerParamOut fullAllMatchPlayers(int32_t symposiumIndex);
// Three reports of one stage under their report keys.
TSymposiumPkReport fullSymposiumPkReport();

// ---------------------------------------------------------------- private chat and tasks

// A private message at `time` (server seconds) with a partner.
TPrivateMsg privateMsg(int32_t time, const std::string& peerUid, const std::string& peerName,
                       const std::string& text = "");

// The reply of the private-message commands: messages received (tag 0) and sent (tag 1).
class PrivateMsgInfoBuilder {
public:
    PrivateMsgInfoBuilder& received(const TPrivateMsg& msg);
    PrivateMsgInfoBuilder& sent(const TPrivateMsg& msg);
    // n received messages from one partner, at times 1 to n.
    PrivateMsgInfoBuilder& receivedCount(int32_t n);

    const TUserPrivateMsgInfo& build() const { return m_info; }

private:
    TUserPrivateMsgInfo m_info;
};

// A task-centre list: its score, the score thresholds claimed (threshold -> 1 when
// taken) and its tasks; state 2 is finished with the award waiting.
class TaskListBuilder {
public:
    TaskListBuilder& score(int32_t score);
    TaskListBuilder& claimed(int32_t threshold, int32_t value = 1);
    TaskListBuilder& task(int32_t taskId, int32_t state);

    const TTaskList& build() const { return m_list; }

private:
    TTaskList m_list;
};

} // namespace fixtures
} // namespace ORVL
