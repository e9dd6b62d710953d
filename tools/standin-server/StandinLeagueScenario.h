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
#include <utility>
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

// The code, and its text in play's error table, of a league request that play's
// league cannot grant (an appointment, gather, donation or study its keyed
// answers do not hold).
const int kPlayLeagueRefusedCode = 1851;
extern const char kPlayLeagueRefusedText[];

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
// 38 and 39, the configuration keys of founding, applying and donating, the
// refusal's text, and in the shared and every zone's templates those of the
// league world's dynamics (kPlayLeagueEventTemplates, filled by their parameters).
void addPlayLeagueConf(ORVL::TConfData& conf);
// The templates of ORVL::fixtures::leagueWorldEvents, by id.
extern const std::pair<int16_t, const char*> kPlayLeagueEventTemplates[7];
// No league, applications to kPlayAppliedLeagues, kPlayStonePacks stone packs, no voucher.
void addPlayLeaguePlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login);
// Code 0 to each of kLeagueCommands as "play" answers them; uid is the player's,
// conf and login play's configuration and the items the player holds. 69 holds
// the six leagues' hot data and that of the founded league's members (the player
// among them) and applicants. A donation (182) is keyed by the item and count
// (tags 2 and 3): 1 to 20 stone or wood packs (the donation row keeps a player
// to the packs held), and 1 to 20 vouchers bought for yuanbao at their shop
// price within the player's yuanbao; it raises the league's
// stock and the player's contribution by the donation panel's gains (10 stone or
// wood and 1 contribution a pack, 20 funds and 20 contribution a voucher) and
// answers the player's whole member row; any other donation is refused with
// kPlayLeagueRefusedCode.
std::vector<ScenarioEntry> playLeagueReplies(const std::string& uid, const ORVL::TConfData& conf,
                                             const ORVL::TLoginDataOut& login);
// Code 0 to what the league main scene and its panels send beside the list's:
// another player's team (60), the announcement (186) and the own league (192,
// answered with playFoundedLeague), for the tests; "play" keeps its own 60 and
// its 1001 to 192.
std::vector<ScenarioEntry> leagueMainReplies(const std::string& uid);
// "play"'s answers to a gather (181, keyed by the yard at tag 2: the stone yard
// 2 gives 10 basalt, the lumber yard 4 10 agarwood, each 4 contribution on the
// player's whole member row and the league's stock raised by 10, no award; any
// other yard is refused), to the dynamics (199: the league world's events, their
// templates filled) and to the city battle's information (256: play's city map,
// StandinCityBattleScenario.h).
const int32_t kPlayGatherAmount = 10;
const int32_t kPlayGatherContribution = 4;
std::vector<ScenarioEntry> playLeagueMainReplies(const std::string& uid);
// Code 0 to what the hall and its quick-apply panel send: leaving (184, the
// player then in no league), dissolving (185, the league then dissolving at
// dissolveAt), the announcement or declaration (186, answering text), undoing
// the dissolution (195, answering 0: none pending) and the quick-apply setting
// (281, an empty change notification).
std::vector<ScenarioEntry> leagueHallReplies(int32_t dissolveAt, const std::string& text);
// "play"'s: the dissolution a day after play's server time, and the text sent
// answered as it was typed (kPlayLeagueText when the request holds none).
extern const char kPlayLeagueText[];
std::vector<ScenarioEntry> playLeagueHallReplies();
// Code 0 to the members scene's and the applications' decisions, fitting the
// founded league: agreeing (178) admits the first applicant as a member and
// leaves the second's application; a kick (179) leaves the members without the
// last; an appointment (180) is keyed by the member and the post (tags 1 and
// 2), each other member to each post 1 to 5 but its own, and answers that
// member's whole row at the post; any other is refused.
std::vector<ScenarioEntry> playLeagueMembersReplies(const std::string& uid);
// Code 0 to what the team arts send, fitting the founded league in play's
// configuration: an art's upgrade (189: art 1 from level 2 to 3, paid with 1000
// funds, 500 basalt and 400 agarwood, no upgrade left running), a study (190,
// keyed by the art at tag 2: one level above the player's, at the contribution
// the study table asks for that level, up to the ceiling the league's level of
// the art allows; a session mark per art keeps the level studied, so the next
// study starts from it; a study past the ceiling is refused) and the team query
// after a study (57: no general changed).
std::vector<ScenarioEntry> leagueArtsReplies(const ORVL::TConfData& conf, const std::string& uid);

// The founded or entered league (176, 282): the league world's league at play's
// server time, the player its leader, joined at joinTime, no upgrade running.
ORVL::TLeagueDataDb playFoundedLeague(const std::string& uid, int32_t joinTime = 0);

} // namespace standin
