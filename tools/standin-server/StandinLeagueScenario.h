// The stand-in's answers to what the league list and its panels send: the
// applied leagues' hot data (69), founding (176), applying and withdrawing
// (177), the decisions on applications, kicks and appointments (178 to 180),
// donating (182), eating from and buying a feast (191, 196), the search (193),
// the ranked lists (194) and entering directly (282). Also what "play" holds for the list: six leagues, their
// configuration rows and the shop rows of the founding item and the vouchers.
// The hall's answers (leagueHallReplies) stand apart, in their own functions.
// Built into the standin-scenario tool and the tests only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConfBuilder.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "ProfileDb.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered here.
const uint32_t kLeagueCommands[] = {57,  60,  69,  176, 177, 178, 179, 180, 181, 182, 184, 185, 186,
                                    189, 190, 191, 192, 193, 194, 195, 196, 199, 256, 281, 282};
// The city battle's, answered by playCityBattleReplies (StandinCityBattleScenario.h);
// play answers 60 and 96 of its own.
const uint32_t kCityBattleCommands[] = {257, 258, 259, 260, 261, 263, 264, 265, 266, 267, 268,
                                        269, 270, 271, 272, 273, 274, 275, 276, 277, 278, 279};

// "play"'s leagues: ids 5, 9, 12, 20, 31 and 47; the player has applied to 5 and 9;
// league 12 admits directly from level 30, 20 is full, 31 has no declaration and 47
// no quick-apply setting. Founding or entering makes the player the leader of
// kPlayFoundedLeague, named kPlayFoundedName: the league world's league
// (LeagueFixtures.h) without its upgrade.
const int32_t kPlayLeagueIds[] = {5, 9, 12, 20, 31, 47};
const int32_t kPlayAppliedLeagues[] = {5, 9};
const int32_t kPlayDirectLeague = 12;
const int32_t kPlayFoundedLeague = 88;
extern const char kPlayFoundedName[];
// The packs "play"'s player holds.
const int32_t kPlayStonePacks = 5;

// The six leagues' hot data, under "L" + id, keys 101 to 106.
std::vector<ORVL::THotDataInfo> playLeagueHotData();
// League levels 1 to 5, buildings 3 and 5 (storage), the shop-1 sale rows of items
// 38 and 39, and the configuration keys of founding, applying and donating.
void addPlayLeagueConf(ORVL::TConfData& conf);
// No league, applications to kPlayAppliedLeagues, kPlayStonePacks stone packs, no voucher.
void addPlayLeaguePlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login);
// Code 0 to each of kLeagueCommands as "play" answers them; uid is the player's.
// 69 holds the six leagues' hot data and that of the founded league's members
// (the player among them) and applicants.
std::vector<ScenarioEntry> playLeagueReplies(const std::string& uid);
// Code 0 to what the league main scene and its panels send beside the list's:
// another player's team (60), the announcement (186) and the own league (192,
// answered with playFoundedLeague), for the tests; "play" keeps its own 60 and
// its 1001 to 192.
std::vector<ScenarioEntry> leagueMainReplies(const std::string& uid);
// "play"'s answers to a gather at the stone yard (181: 10 basalt, 4 contribution,
// the stock 10, no award), to the dynamics (199: one message of each kind) and to
// the city battle's information (256: play's city map, StandinCityBattleScenario.h).
std::vector<ScenarioEntry> playLeagueMainReplies(const std::string& uid);
// Code 0 to what the hall and its quick-apply panel send: leaving (184, the
// player then in no league), dissolving (185, the league then dissolving at
// dissolveAt), the announcement or declaration (186, answering text), undoing
// the dissolution (195, answering 0: none pending) and the quick-apply setting
// (281, an empty change notification).
std::vector<ScenarioEntry> leagueHallReplies(int32_t dissolveAt, const std::string& text);
// "play"'s: the dissolution a day after play's server time, the text kPlayLeagueText.
extern const char kPlayLeagueText[];
std::vector<ScenarioEntry> playLeagueHallReplies();
// Code 0 to the members scene's and the applications' decisions, fitting the
// founded league: agreeing (178) admits the first applicant as a member and
// leaves the second's application; a kick (179) leaves the members without the
// last; an appointment (180) makes the first plain member an elite.
std::vector<ScenarioEntry> playLeagueMembersReplies(const std::string& uid);
// Code 0 to what the team arts send, fitting the founded league: an art's
// upgrade (189: art 1 from level 2 to 3, paid with 1000 funds, 500 basalt and
// 400 agarwood, no upgrade left running), a study (190: art 1 studied to level
// 3 for 150 contribution) and the team query after a study (57: no general
// changed).
std::vector<ScenarioEntry> leagueArtsReplies();

// The founded or entered league (176, 282): the league world's league at play's
// server time, the player its leader, joined at joinTime, no upgrade running.
ORVL::TLeagueDataDb playFoundedLeague(const std::string& uid, int32_t joinTime = 0);

} // namespace standin
