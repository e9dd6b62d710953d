// The stand-in's answers to what the tournament sends: code 0 and a default
// record to every tournament command the client sends (142 to 163, 166 to 171
// and 173; 172, the fight order, is the formation's), which tests narrow with
// answers of their own. Also what "play" holds for the tournament: its current
// tournament kPlayTournamentNumber, started kPlayTournamentSince seconds before
// the server time, the player's record over it and the one before (168), eight
// bet candidates of the round of 512 (169), the candidates of the last 32 (170)
// and of the last four (171), the whole brackets of the tournament before
// (149 to 153, 166, 167), one short fight report for every report command
// (154 to 163), so that every match of that tournament can be opened and
// replayed, the player's three bets on that tournament (173) and the bet list
// after each bet and bet award claim (142 to 147), and the placing awards with
// the claim of the previous placing (148). Built into the standin-scenario tool
// and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfBuilder.h"
#include "SocialGameCommDef.h"
#include "StandinDefaultScenario.h"
#include "StandinScenarioWriter.h"
#include "TournamentMsg.h"

namespace standin {

// The commands tournamentReplies answers, in the order it lists them.
const uint32_t kTournamentCommands[] = {142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155,
                                        156, 157, 158, 159, 160, 161, 162, 163, 166, 167, 168, 169, 170, 171, 173};

// "play"'s clock: the current tournament and how long before the server time its fights started.
const int32_t kPlayTournamentNumber = 5;
const int32_t kPlayTournamentSince = 600;
const int32_t kPlayTournamentStart = kDefaultServerTime - kPlayTournamentSince;
// The player's best bracket in the current and in the previous tournament,
// and the zone of the previous one's round of 32 the player lost in.
const int32_t kPlayTournamentBracket = 512;
const int32_t kPlayTournamentLastBracket = 32;
const int32_t kPlayTournamentLastZone = 2;
const int kPlayGuessMatches = 8;
// Matches a stage of the preliminaries and first rounds lists (149 to 153).
const int kPlayStageMatches = 8;
// The player's general in the tournament, and the generals its other players
// take in turn: each has a small portrait (kind 3) in the demo art.
const int32_t kPlayTournamentGeneral = 1002;
const int32_t kPlayTournamentGenerals[] = {1003, 1004, 1005, 1006, 1007, 1061, 1062, 1063};

// Code 0 with a default record for every command of kTournamentCommands.
std::vector<ScenarioEntry> tournamentReplies();
// The player's record over tournaments kPlayTournamentNumber and the one before:
// in the current one the preliminary, won, at best bracket kPlayTournamentBracket;
// in the previous one its first match of stages 0 to 4, all won, and the lost
// one of the round of 32 in zone kPlayTournamentLastZone, as the brackets hold them.
ORVL::TWulinPkRecordDb playTournamentRecord();
// kPlayGuessMatches matches of the round of 512, each won by its first player.
ORVL::TGetPreFinalPlayerParamOut playGuessCandidates();
// The player as the tournament lists it: play's uid, role name and general.
ORVL::TWulinPlayer playTournamentSelf();
// Stage 0 to 4 (149 + stage) of the previous tournament: kPlayStageMatches
// matches, the player's first, won by the player.
ORVL::TGetMatchPlayer550ParamOut playTournamentStage(int stage);
// Stage 0 (149) of the current tournament: kPlayStageMatches matches, the first
// the player's match of its record (won against 侠客500), the others between other players.
ORVL::TGetMatchPlayer550ParamOut playCurrentPreliminary();
// 166 of the previous tournament: four zones of four matches of the round of 32
// (the player loses the first of zone kPlayTournamentLastZone), their winners'
// two matches a zone of the round of 16 and one zone final each, all decided.
ORVL::TGetAllMatchPlayerParamOut playTournamentZones();
// 167 of the previous tournament: three bouts of each half between the zone
// winners, then three bouts of the final between the halves' winners.
ORVL::TGetAllFinalPlayerParamOut playTournamentFinals();
// 154 to 163: one fight report of one round, of the previous tournament.
ORVL::TGetWulinPkReport550ParamOut playTournamentReport();
// 170: four zones of four undecided matches of the current round of 32.
ORVL::TGetPreMatchPlayerParamOut playGuess32Candidates();
// 171: the two undecided semi-finals of the current tournament.
ORVL::TGetPreFinalPlayerParamOut playGuess4Candidates();
// The sect, the stake of each of play's bets, and what the won ones paid.
const int32_t kPlayBetSect = 105;
const int32_t kPlayBetStake = 6000;
const int32_t kPlaySectBetAward = 1500;
const int32_t kPlayTop4BetAward = 2000;
// 173: the player's bets of the previous tournament: the sect bet won and its
// award claimed; four top-4 picks, the first two of the last four (hit) and two
// of the last eight (missed), its award not yet claimed; the champion bet on a
// finalist who lost the final.
ORVL::TQuizDb playTournamentBets();
// The player's bet list as play's answer to a bet or a bet award claim leaves
// it: for 142 to 144 the current tournament's bets placed up to that one (the
// sect bet, then the first four of the last 32 on the top-4 bet, then the
// first semi-finalist on the champion bet), after them the previous
// tournament's, unclaimed; for 145 to 147 the previous tournament's bets alone,
// the award of that claim taken.
ORVL::TQuizDb playTournamentBets(uint32_t cmd);
// "play"'s placing awards: a row for each of the placings 1, 2, 4 and so on
// to 512, in that order, each with a gift packet of its own, numbered from
// kPlayTournamentAwardPacket + 1 in the rows' order.
const int32_t kPlayTournamentAwardPacket = 9700;
const int32_t kPlayTournamentPlacings[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512};
// 148, the claim of the previous tournament's placing kPlayTournamentLastBracket:
// two awards, the row's honour, and the player's record with that award claimed.
ORVL::TGetWulinRankAwardParamOut playTournamentPlacingAward();
// tournamentReplies with 142 to 148, 149 to 163, 166 to 171 and 173 answering the
// above: the brackets (149 to 153, 166, 167) keyed by the tournament number (tag
// 1), the previous one's answering kPlayTournamentNumber - 1 and the current
// one's any other (its preliminary, and no match of the stages after it).
std::vector<ScenarioEntry> playTournamentReplies();

// "play"'s clock keys: a week holds two tournaments, the second three days in;
// phase 1 lasts three hours, phase 2 ends three and phase 3 six hours after it,
// and the results stay a day after the start. "wulin_begin_time" is set so that
// at kDefaultServerTime the current tournament is kPlayTournamentNumber, started
// kPlayTournamentStart.
tessel::SymposiumClockKeys playTournamentClock();
// Scroll message 1: the rules the registration window shows.
extern const char kPlayTournamentRules[];
// The clock keys in the shared and every zone's settings, the rules row, and
// the placing awards with their packets.
void addPlayTournamentConf(ORVL::TConfData& conf);

} // namespace standin
