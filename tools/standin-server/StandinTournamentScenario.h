// The stand-in's answers to what the tournament sends: code 0 and a default
// record to every tournament command the client sends (142 to 163, 166 to 171
// and 173; 172, the fight order, is the formation's), which tests narrow with
// answers of their own. Also what "play" holds for the tournament: its current
// tournament kPlayTournamentNumber, started kPlayTournamentSince seconds before
// the server time, the player's record over it and the one before (168) and
// eight bet candidates of the round of 512 (169). Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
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
// The player's best bracket in the current and in the previous tournament.
const int32_t kPlayTournamentBracket = 512;
const int32_t kPlayTournamentLastBracket = 64;
const int kPlayGuessMatches = 8;

// Code 0 with a default record for every command of kTournamentCommands.
std::vector<ScenarioEntry> tournamentReplies();
// The player's record over tournaments kPlayTournamentNumber and the one before.
ORVL::TWulinPkRecordDb playTournamentRecord();
// kPlayGuessMatches matches of the round of 512, each won by its first player.
ORVL::TGetPreFinalPlayerParamOut playGuessCandidates();
// tournamentReplies with 168 and 169 answering the two above.
std::vector<ScenarioEntry> playTournamentReplies();

// "play"'s clock keys: a week holds two tournaments, the second three days in;
// phase 1 lasts three hours, phase 2 ends three and phase 3 six hours after it,
// and the results stay a day after the start. "wulin_begin_time" is set so that
// at kDefaultServerTime the current tournament is kPlayTournamentNumber, started
// kPlayTournamentStart.
tessel::SymposiumClockKeys playTournamentClock();
// Scroll message 1: the rules the registration window shows.
extern const char kPlayTournamentRules[];
// The clock keys in the shared and every zone's settings, and the rules row.
void addPlayTournamentConf(ORVL::TConfData& conf);

} // namespace standin
