/*
 * Builds a previous tournament that has been played out, a current one still at its preliminary,
 * and the bets and claims around them. Players are derived from numbers, so each function can
 * rebuild the same person without shared state. The functions call each other to agree on who won:
 * the zones feed the finals, the record and the bets. tournamentReplies lists the commands with
 * default answers; playTournamentReplies overwrites those in place and appends the current
 * tournament's answers. The number blocks must stay apart, or one player would appear in two
 * places.
 */
#include "StandinTournamentScenario.h"

#include <initializer_list>
#include <iterator>
#include <map>
#include <string>

#include "MessageFixtures.h"
#include "SectRankMsg.h"
#include "StandinCultivationScenario.h"
#include "StandinSectsScenario.h"

namespace standin {

namespace {

const uint32_t kCmdRaiseGroup = 142;
const uint32_t kCmdRaiseFour = 143;
const uint32_t kCmdRaiseWinner = 144;
const uint32_t kCmdGroupAward = 145;
const uint32_t kCmdTop4Award = 146;
const uint32_t kCmdTopAward = 147;
const uint32_t kCmdPkRecord = 168;
const uint32_t kCmdGuessPre = 169;
const uint32_t kCmdQueryGuess = 173;
const uint32_t kCmdFirstStage = 149;
const uint32_t kCmdLastStage = 153;
const uint32_t kCmdFirstReport = 154;
const uint32_t kCmdLastReport = 163;
const uint32_t kCmdZones = 166;
const uint32_t kCmdFinals = 167;
const uint32_t kCmdGuess32 = 170;
const uint32_t kCmdGuess4 = 171;
// The tournament number of the bracket requests.
const int kTagNumber = 1;
const int kTournamentZones = 4;
const int kZoneMatches = 4;

template <typename Out> void addRange(std::vector<ScenarioEntry>& out, uint32_t first, uint32_t last) {
    for (uint32_t cmd = first; cmd <= last; ++cmd)
        out.push_back(recordReply(cmd, Out()));
}

// Match i takes uids 20000 + 2i and 20001 + 2i, so i = 1 pairs 20002 with 20003. When last is
// false the winner is empty and the match undecided.
ORVL::TMatchPlayerDb tournamentMatch(int i, bool last) {
    using ORVL::fixtures::matchPlayers;
    using ORVL::fixtures::wulinPlayer;
    const std::string first = std::to_string(20000 + 2 * i);
    const std::string second = std::to_string(20001 + 2 * i);
    return matchPlayers(wulinPlayer(first), wulinPlayer(second), last ? first : "");
}

// Another player of play's tournaments, all fields from its number n: a general
// with a portrait, one of play's sects and appearances 1 to 5 in turn.
ORVL::TWulinPlayer tournamentPlayer(int n) {
    const int32_t sects = kPlayLastSect - kPlayFirstSect + 1;
    // For n = 7 the uid is 30007 and the appearance 3. A negative n would take the remainders and
    // the index cast out of their ranges.
    ORVL::TWulinPlayer p = ORVL::fixtures::wulinPlayer(std::to_string(30000 + n), kPlayFirstSect + n % sects, 3000 - n);
    p.nickName = "侠客" + std::to_string(n);
    p.petId = kPlayTournamentGenerals[static_cast<size_t>(n) % std::size(kPlayTournamentGenerals)];
    p.appearance = 1 + n % 5;
    return p;
}

ORVL::TMatchPlayerDb decided(const ORVL::TWulinPlayer& a, const ORVL::TWulinPlayer& b, bool firstWins) {
    return ORVL::fixtures::matchPlayers(a, b, firstWins ? a.uid : b.uid);
}

// The result refers into m, so m must outlive it. A match with no winner falls through to player2,
// so pass decided matches.
const ORVL::TWulinPlayer& winnerOf(const ORVL::TMatchPlayerDb& m) {
    return m.winnerUid == m.player1.uid ? m.player1 : m.player2;
}

const ORVL::TWulinPlayer& loserOf(const ORVL::TMatchPlayerDb& m) {
    return m.winnerUid == m.player1.uid ? m.player2 : m.player1;
}

// The player's match of the current preliminary: won against a player of its own.
ORVL::TMatchPlayerDb currentPreliminary() {
    // The other matches of playCurrentPreliminary use numbers from 501 upwards. Sharing this match
    // keeps the record and the stage reply equal.
    return decided(playTournamentSelf(), tournamentPlayer(500), true);
}

void append(std::vector<ORVL::TMatchPlayerDb>& out, const std::vector<ORVL::TMatchPlayerDb>& bouts) {
    out.insert(out.end(), bouts.begin(), bouts.end());
}

const uint32_t kCmdPlacingAward = 148;

// A placing of kPlayTournamentPlacings, in the same order: its honour, the
// packet's times, and the packet's two entries (the first is what the panel shows).
struct PlayPlacingRow {
    int32_t honour;
    int32_t times;
    int32_t firstItem;
    int32_t firstCount;
    int32_t secondItem;
    int32_t secondCount;
};
// Rows are found by index, so a row moved here without its placing gives that placing another's
// award.
const PlayPlacingRow kPlayPlacingRows[] = {
    {2000, 1, kPlayExpBook, 30, kPlayRenewItem, 3}, {1500, 1, kPlayExpBook, 20, kPlayRenewItem, 1},
    {1000, 2, kPlayExpBook, 8, kPlayRenewItem, 1},  {800, 2, kPlayExpBook, 6, kPlayRenewItem, 1},
    {600, 2, kPlayExpBook, 5, kPlayRenewItem, 1},   {400, 2, kPlayExpBook, 5, kPlayRenewItem, 1},
    {300, 1, kPlayExpBook, 6, kPlayRenewItem, 1},   {200, 1, kPlayExpBook, 4, kPlayRenewItem, 1},
    {150, 1, kPlayExpBook, 3, kPlayRenewItem, 1},   {100, 1, kPlayExpBook, 2, kPlayRenewItem, 1},
};
static_assert(std::size(kPlayPlacingRows) == std::size(kPlayTournamentPlacings), "one row a placing");

const PlayPlacingRow& playPlacingRow(int32_t placing) {
    for (size_t i = 0; i < std::size(kPlayTournamentPlacings); ++i)
        if (kPlayTournamentPlacings[i] == placing)
            return kPlayPlacingRows[i];
    // An unlisted placing falls back to the last row: honour 100 and a packet taken once.
    return kPlayPlacingRows[std::size(kPlayPlacingRows) - 1];
}

} // namespace

// Lists each answered command once with a default reply. playTournamentReplies walks this list to
// find what to fill, so a command left out here would stay unanswered there; 164, 165 and 172 are
// not in it.
std::vector<ScenarioEntry> tournamentReplies() {
    std::vector<ScenarioEntry> out;
    out.push_back(recordReply(142, ORVL::TRaiseSectsIdParamOut()));
    out.push_back(recordReply(143, ORVL::TRaiseFourPlayerParamOut()));
    out.push_back(recordReply(144, ORVL::TRaiseWinerParamOut()));
    addRange<ORVL::TGetRaiseSectsIdAwardParamOut>(out, 145, 147);
    out.push_back(recordReply(148, ORVL::TGetWulinRankAwardParamOut()));
    addRange<ORVL::TGetMatchPlayer550ParamOut>(out, 149, 153);
    addRange<ORVL::TGetWulinPkReport550ParamOut>(out, 154, 163);
    out.push_back(recordReply(166, ORVL::TGetAllMatchPlayerParamOut()));
    out.push_back(recordReply(167, ORVL::TGetAllFinalPlayerParamOut()));
    out.push_back(bareReply(kCmdPkRecord, ORVL::TWulinPkRecordDb()));
    out.push_back(recordReply(kCmdGuessPre, ORVL::TGetPreFinalPlayerParamOut()));
    out.push_back(recordReply(170, ORVL::TGetPreMatchPlayerParamOut()));
    out.push_back(recordReply(171, ORVL::TGetPreFinalPlayerParamOut()));
    out.push_back(bareReply(kCmdQueryGuess, ORVL::TQuizDb()));
    return out;
}

// Starts from player 0, which gives the sect kPlayFirstSect and appearance 1, then takes the
// login's uid and the profile's name so that the tournament's player is the logged-in one. The
// other number blocks leave 0 out.
ORVL::TWulinPlayer playTournamentSelf() {
    ORVL::TWulinPlayer self = tournamentPlayer(0);
    self.uid = std::to_string(defaultLoginReply().uid);
    self.nickName = defaultProfileReply().profile.profileDb.roleName;
    self.petId = kPlayTournamentGeneral;
    return self;
}

ORVL::TGetMatchPlayer550ParamOut playTournamentStage(int stage) {
    ORVL::TGetMatchPlayer550ParamOut out;
    out.symposiumIndex = kPlayTournamentNumber - 1;
    // Each stage has its own block of 2 * kPlayStageMatches numbers, starting at 1 because 0 is
    // the player's. With four matches a stage, for example, stage 1 would use 9 to 15. The blocks
    // must end below 100, where the zones' numbers begin.
    const int base = 1 + stage * 2 * kPlayStageMatches;
    out.matches.push_back(decided(playTournamentSelf(), tournamentPlayer(base), true));
    for (int i = 1; i < kPlayStageMatches; ++i)
        out.matches.push_back(decided(tournamentPlayer(base + 2 * i - 1), tournamentPlayer(base + 2 * i), i % 2 == 0));
    return out;
}

ORVL::TGetMatchPlayer550ParamOut playCurrentPreliminary() {
    ORVL::TGetMatchPlayer550ParamOut out;
    out.symposiumIndex = kPlayTournamentNumber;
    out.matches.push_back(currentPreliminary());
    // Winners alternate the other way round from playTournamentStage: match 1 goes to its first
    // player here and to its second there.
    for (int i = 1; i < kPlayStageMatches; ++i)
        out.matches.push_back(decided(tournamentPlayer(500 + 2 * i - 1), tournamentPlayer(500 + 2 * i), i % 2 == 1));
    return out;
}

ORVL::TGetAllMatchPlayerParamOut playTournamentZones() {
    ORVL::TGetAllMatchPlayerParamOut out;
    out.symposiumIndex = kPlayTournamentNumber - 1;
    out.groups32.resize(kTournamentZones);
    out.groups16.resize(kTournamentZones);
    for (int zone = 0; zone < kTournamentZones; ++zone) {
        std::vector<ORVL::TMatchPlayerDb>& first = out.groups32[static_cast<size_t>(zone)];
        for (int i = 0; i < kZoneMatches; ++i) {
            // Eight numbers a zone: zone 0 has 100 to 107 and zone 3 has 124 to 131. In the
            // player's match the first number is replaced and goes unused.
            const int n = 100 + zone * 2 * kZoneMatches + 2 * i;
            const bool own = zone == kPlayTournamentLastZone && i == 0;
            // Odd matches go to their first player, so the player, first in its match, loses.
            first.push_back(
                decided(own ? playTournamentSelf() : tournamentPlayer(n), tournamentPlayer(n + 1), i % 2 == 1));
        }
        std::vector<ORVL::TMatchPlayerDb>& second = out.groups16[static_cast<size_t>(zone)];
        // In zone 0 the first round leaves 101, 102, 105 and 106; these two matches leave 101 and
        // 106.
        second.push_back(decided(winnerOf(first[0]), winnerOf(first[1]), true));
        second.push_back(decided(winnerOf(first[2]), winnerOf(first[3]), false));
        // One match a zone in zone order, which the finals and the bets index. Even zones go to
        // the first finalist, so the zone winners are 101, 114, 117 and 130.
        out.matches8.push_back(decided(winnerOf(second[0]), winnerOf(second[1]), zone % 2 == 0));
    }
    return out;
}

ORVL::TGetAllFinalPlayerParamOut playTournamentFinals() {
    using ORVL::fixtures::finalBouts;
    const ORVL::TGetAllMatchPlayerParamOut zones = playTournamentZones();
    std::vector<ORVL::TWulinPlayer> kings;
    // Zone order gives kings 0 to 3 as 101, 114, 117 and 130, so the left half goes to 101, the
    // right half to 130 and the title to 101.
    for (const ORVL::TMatchPlayerDb& m : zones.matches8)
        kings.push_back(winnerOf(m));
    ORVL::TGetAllFinalPlayerParamOut out;
    out.symposiumIndex = kPlayTournamentNumber - 1;
    // The left half goes 2 to 1 to its first player, the right half to its second.
    append(out.matches4, finalBouts(kings[0], kings[1], {true, false, true}));
    append(out.matches4, finalBouts(kings[2], kings[3], {false, true, false}));
    // The final: the left half's winner loses the first bout and wins the next two.
    append(out.finalMatches, finalBouts(kings[0], kings[3], {false, true, true}));
    return out;
}

ORVL::TGetWulinPkReport550ParamOut playTournamentReport() {
    // One round between two generals of the player's team, as short as "play"'s arena fight.
    ORVL::fixtures::PkReportBuilder report;
    report.result(1).selfCard(kPlayTournamentGeneral, 3000, 40).oppCard(kPlayTournamentGenerals[0], 100, 40);
    report.round(1, 1).hit(true, -100, false);
    ORVL::TGetWulinPkReport550ParamOut out;
    out.symposiumIndex = kPlayTournamentNumber - 1;
    out.reports.push_back(report.build());
    return out;
}

ORVL::TGetPreMatchPlayerParamOut playGuess32Candidates() {
    ORVL::TGetPreMatchPlayerParamOut out;
    out.symposiumIndex = kPlayTournamentNumber;
    out.groups32.resize(kTournamentZones);
    for (int zone = 0; zone < kTournamentZones; ++zone)
        for (int i = 0; i < kZoneMatches; ++i) {
            // Zones take 200 to 207, 208 to 215 and so on up to 231, apart from the previous
            // tournament's players. The matches carry no winner, as they are what is bet on.
            const int n = 200 + zone * 2 * kZoneMatches + 2 * i;
            out.groups32[static_cast<size_t>(zone)].push_back(
                ORVL::fixtures::matchPlayers(tournamentPlayer(n), tournamentPlayer(n + 1)));
        }
    return out;
}

ORVL::TGetPreFinalPlayerParamOut playGuess4Candidates() {
    ORVL::TGetPreFinalPlayerParamOut out;
    out.symposiumIndex = kPlayTournamentNumber;
    // Numbers 240 to 243 lie past the last one of playGuess32Candidates, so no candidate is in
    // both lists.
    for (int n : {240, 242})
        out.matches.push_back(ORVL::fixtures::matchPlayers(tournamentPlayer(n), tournamentPlayer(n + 1)));
    return out;
}

ORVL::TWulinPkRecordDb playTournamentRecord() {
    ORVL::fixtures::WulinPkRecordBuilder record;
    record.current(kPlayTournamentNumber, kPlayTournamentBracket)
        .last(kPlayTournamentNumber - 1, kPlayTournamentLastBracket)
        .currentMatch(550, currentPreliminary());
    // The index in this list is the stage passed to playTournamentStage, so the order has to
    // follow commands 149 to 153: 550 is stage 0 and 64 is stage 4.
    const int32_t brackets[] = {550, 512, 256, 128, 64};
    for (int stage = 0; stage < static_cast<int>(std::size(brackets)); ++stage)
        record.lastMatch(brackets[stage], playTournamentStage(stage).matches[0]);
    const ORVL::TGetAllMatchPlayerParamOut zones = playTournamentZones();
    // The player's lost first-round zone match, taken from the built zones so that the record and
    // reply 166 agree. Its bracket is also the placing that playTournamentPlacingAward looks up.
    record.lastMatch(kPlayTournamentLastBracket, zones.groups32[kPlayTournamentLastZone][0], kPlayTournamentLastZone);
    return record.build();
}

ORVL::TGetPreFinalPlayerParamOut playGuessCandidates() {
    ORVL::TGetPreFinalPlayerParamOut out;
    out.symposiumIndex = kPlayTournamentNumber;
    for (int i = 0; i < kPlayGuessMatches; ++i)
        out.matches.push_back(tournamentMatch(i, false));
    return out;
}

namespace {

// The previous tournament's bets, claims not taken: the sect bet won; the top-4
// picks the first and third zone winners (hit) and the second and fourth
// zones' losing finalists (missed); the champion bet on the final's loser.
ORVL::TOneQuizDb previousBets() {
    const std::vector<ORVL::TMatchPlayerDb> zones = playTournamentZones().matches8;
    const ORVL::TGetAllFinalPlayerParamOut finals = playTournamentFinals();
    ORVL::TOneQuizDb bets;
    bets.symposiumIndex = kPlayTournamentNumber - 1;
    bets.sectsId = kPlayBetSect;
    bets.sectsStake = kPlayBetStake;
    bets.sectsAward = kPlaySectBetAward;
    // The hits below run parallel to these picks: 101 and 117 won their zones, 109 and 125 lost
    // the zone finals.
    bets.top4Players = {winnerOf(zones[0]), winnerOf(zones[2]), loserOf(zones[1]), loserOf(zones[3])};
    bets.top4Hits = {1, 1, 0, 0};
    bets.top4Stake = kPlayBetStake;
    bets.top4Award = kPlayTop4BetAward;
    // player2 is read directly: the final's loser won this first bout, so loserOf would return the
    // champion.
    bets.winnerPlayer = finals.finalMatches.front().player2;
    bets.winnerStake = kPlayBetStake;
    return bets;
}

} // namespace

ORVL::TQuizDb playTournamentBets() {
    ORVL::TOneQuizDb bets = previousBets();
    bets.sectsAwardTaken = 1;
    ORVL::TQuizDb out;
    out.quizzes.push_back(bets);
    return out;
}

// The bets as they stand after command cmd. A claim (145 to 147) returns the previous bets alone
// with the one claimed award marked; a bet (142 to 144) returns the current bets so far, followed
// by the previous ones.
ORVL::TQuizDb playTournamentBets(uint32_t cmd) {
    ORVL::TQuizDb out;
    ORVL::TOneQuizDb previous = previousBets();
    if (cmd >= kCmdGroupAward && cmd <= kCmdTopAward) {
        previous.sectsAwardTaken = cmd == kCmdGroupAward ? 1 : 0;
        previous.top4AwardTaken = cmd == kCmdTop4Award ? 1 : 0;
        previous.winnerAwardTaken = cmd == kCmdTopAward ? 1 : 0;
        out.quizzes.push_back(previous);
        return out;
    }
    ORVL::TOneQuizDb current;
    current.symposiumIndex = kPlayTournamentNumber;
    current.sectsId = kPlayBetSect;
    current.sectsStake = kPlayBetStake;
    // The conditions build up: 142 has the sect bet, 143 adds the four picks, 144 adds the
    // champion. Claims have returned above, so their higher numbers don't reach here.
    if (cmd >= kCmdRaiseFour) {
        const ORVL::TGetPreMatchPlayerParamOut candidates = playGuess32Candidates();
        // Both players of zone 0's first two matches, numbers 200 to 203, are the four picks.
        for (size_t i = 0; i < 2; ++i) {
            current.top4Players.push_back(candidates.groups32[0][i].player1);
            current.top4Players.push_back(candidates.groups32[0][i].player2);
        }
        current.top4Stake = kPlayBetStake;
    }
    if (cmd >= kCmdRaiseWinner) {
        current.winnerPlayer = playGuess4Candidates().matches[0].player1;
        current.winnerStake = kPlayBetStake;
    }
    out.quizzes = {current, previous};
    return out;
}

ORVL::TGetWulinRankAwardParamOut playTournamentPlacingAward() {
    const PlayPlacingRow& row = playPlacingRow(kPlayTournamentLastBracket);
    ORVL::TGetWulinRankAwardParamOut out;
    out.pkRecord = playTournamentRecord();
    out.pkRecord.lastAwardTaken = 1;
    // The reply gives totals where the configured packet holds one helping: in the third row, 8
    // books taken twice come out as 16.
    out.awards = {ORVL::fixtures::award(1, row.firstItem, row.firstCount * row.times),
                  ORVL::fixtures::award(1, row.secondItem, row.secondCount * row.times)};
    out.honour = row.honour;
    return out;
}

// Goes over the default list twice: the first pass fills the bets and claims, the second the rest.
std::vector<ScenarioEntry> playTournamentReplies() {
    std::vector<ScenarioEntry> out = tournamentReplies();
    for (ScenarioEntry& e : out) {
        if (e.cmd == kCmdRaiseGroup) {
            ORVL::TRaiseSectsIdParamOut bet;
            bet.quiz = playTournamentBets(e.cmd);
            e = recordReply(e.cmd, bet);
        } else if (e.cmd == kCmdRaiseFour) {
            ORVL::TRaiseFourPlayerParamOut bet;
            bet.quiz = playTournamentBets(e.cmd);
            e = recordReply(e.cmd, bet);
        } else if (e.cmd == kCmdRaiseWinner) {
            ORVL::TRaiseWinerParamOut bet;
            bet.quiz = playTournamentBets(e.cmd);
            e = recordReply(e.cmd, bet);
        } else if (e.cmd >= kCmdGroupAward && e.cmd <= kCmdTopAward) {
            ORVL::TGetRaiseSectsIdAwardParamOut claim;
            claim.quiz = playTournamentBets(e.cmd);
            e = recordReply(e.cmd, claim);
        }
    }
    const ORVL::TGetWulinPkReport550ParamOut report = playTournamentReport();
    // The brackets are keyed by the number asked: the previous tournament's, and the
    // current one's (its preliminary; the stages after it not fought yet) for any other.
    const std::string previous = std::to_string(kPlayTournamentNumber - 1);
    // The current tournament's replies are gathered apart, as pushing to out inside the loop could
    // reallocate it and invalidate e and the iterators.
    std::vector<ScenarioEntry> current;
    for (ScenarioEntry& e : out) {
        if (e.cmd == kCmdPlacingAward) {
            e = recordReply(kCmdPlacingAward, playTournamentPlacingAward());
        } else if (e.cmd == kCmdPkRecord) {
            e = bareReply(kCmdPkRecord, playTournamentRecord());
        } else if (e.cmd == kCmdGuessPre) {
            e = recordReply(kCmdGuessPre, playGuessCandidates());
        } else if (e.cmd >= kCmdFirstStage && e.cmd <= kCmdLastStage) {
            ORVL::TGetMatchPlayer550ParamOut stage;
            stage.symposiumIndex = kPlayTournamentNumber;
            current.push_back(recordReply(e.cmd, e.cmd == kCmdFirstStage ? playCurrentPreliminary() : stage));
            e = keyedBy(kTagNumber, previous,
                        recordReply(e.cmd, playTournamentStage(static_cast<int>(e.cmd - kCmdFirstStage))));
        } else if (e.cmd >= kCmdFirstReport && e.cmd <= kCmdLastReport) {
            e = recordReply(e.cmd, report);
        } else if (e.cmd == kCmdZones) {
            ORVL::TGetAllMatchPlayerParamOut zones;
            zones.symposiumIndex = kPlayTournamentNumber;
            current.push_back(recordReply(kCmdZones, zones));
            e = keyedBy(kTagNumber, previous, recordReply(kCmdZones, playTournamentZones()));
        } else if (e.cmd == kCmdFinals) {
            ORVL::TGetAllFinalPlayerParamOut finals;
            finals.symposiumIndex = kPlayTournamentNumber;
            current.push_back(recordReply(kCmdFinals, finals));
            e = keyedBy(kTagNumber, previous, recordReply(kCmdFinals, playTournamentFinals()));
        } else if (e.cmd == kCmdGuess32)
            e = recordReply(kCmdGuess32, playGuess32Candidates());
        else if (e.cmd == kCmdGuess4)
            e = recordReply(kCmdGuess4, playGuess4Candidates());
        else if (e.cmd == kCmdQueryGuess)
            e = bareReply(kCmdQueryGuess, playTournamentBets());
    }
    // Appended last, so each unkeyed answer follows the keyed one of the same command.
    out.insert(out.end(), current.begin(), current.end());
    return out;
}

const char kPlayTournamentRules[] = "比武大会每周两届，报名即参赛：先打海选，再分四区争夺四强，最后决出盟主。";

// Works the start backwards from the wanted fight time, so that tournament kPlayTournamentNumber
// begins its fights at kPlayTournamentStart.
tessel::SymposiumClockKeys playTournamentClock() {
    tessel::SymposiumClockKeys keys;
    keys.period = 604800;
    keys.oddPeriod = 259200;
    keys.forServer = 10800;
    keys.delay1 = 10800;
    keys.delay2 = 21600;
    keys.showMax = 86400;
    // Tournament n's fights start at B + P * ((n - 1) / 2) + O * ((n - 1) % 2) + 300.
    const int64_t n = kPlayTournamentNumber;
    // The formula above solved for B. For n = 4 it subtracts 300, one period of 604800 and one odd
    // period of 259200, 864300 seconds in all; n = 3 leaves out the odd period.
    keys.begin = kPlayTournamentStart - 300 - keys.period * ((n - 1) / 2) - keys.oddPeriod * ((n - 1) % 2);
    return keys;
}

void addPlayTournamentConf(ORVL::TConfData& conf) {
    const std::map<std::string, std::string> keys = tessel::symposiumClockSettings(playTournamentClock());
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets)
        for (const auto& key : keys)
            (*settings)[key.first] = key.second;
    ORVL::TScrollMsgCF rules;
    rules.param0 = 1;
    rules.title = "比武大会规则";
    rules.content = kPlayTournamentRules;
    conf.scrollMsgsById[1] = rules;

    // Cleared so the placings are the listed ones alone; packets below are added or overwritten by
    // id and the others stay.
    conf.wulinAwards.clear();
    for (size_t i = 0; i < std::size(kPlayTournamentPlacings); ++i) {
        const PlayPlacingRow& row = kPlayPlacingRows[i];
        // Ids follow the placing's index from base + 1, so the fifth placing uses base + 5;
        // another packet using one of these ten ids would be overwritten.
        const int32_t packet = kPlayTournamentAwardPacket + 1 + static_cast<int32_t>(i);
        conf.packetInfos[packet] =
            tessel::confPacket(packet, {{row.firstItem, row.firstCount}, {row.secondItem, row.secondCount}});
        ORVL::TWulinAward award;
        award.standing = kPlayTournamentPlacings[i];
        award.honor = row.honour;
        award.packetId = packet;
        award.packetTimes = row.times;
        conf.wulinAwards.push_back(award);
    }
}

} // namespace standin
