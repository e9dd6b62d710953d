// "play": the scenario `make run` starts the stand-in server with. It answers
// as the default scenario does (configuration, entering the game, the home's
// queries) and adds what the login road needs: login and registration replies
// with a session, seven named zones and two recent ones, and versions that ask
// for no update. Every listed zone is a good server id, since the player may
// pick any. Past the login road it holds a player for whom every button of the
// home leads somewhere, and it answers every command the home sends. Built
// into the standin-scenario tool and the tests only, as the fixtures are test
// code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "CampaignBuilder.h"
#include "GeneralMsg.h"
#include "LoginMsg.h"
#include "SectRankMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The login (and registration) reply of "play": uid 10001, the session token
// "standin-session", zones 1 to 7 with states 1, 2, 3 in turn, recent zones 1
// and 3, newest and oldest version 2201.
ORVL::TLoginParamOut playLoginReply();

// The campaign of "play": five chapters of five maps (1 to 5, 6 to 10, ...), each
// map named, of the builder's ten standard stages, on road scene 1 to 5 by
// chapter; star boxes of packets kPlayBoxPacket + 10 m + box with thresholds
// kPlayBoxStars (a cleared map earns 12); each chapter's last map needs
// kPlayChapterStars for the next chapter, above the player's total; guide award
// lists (a shovel, an award item, silver) for every map; beauty kPlayMetBeauty
// met on stage kPlayMetBeautyStage of map kPlayCurrentMap, whose stage
// kPlayGradedStage has three grades (the map offers 19 stars, the others 17).
// The player: maps 1 to 16 cleared (progress 10) with box 1 taken and box 2
// ready, map 17 at progress 4 (stars on stages 1 to 3, and one on stage 4, so
// its second grade is open), map 18 at 0, maps 19 to
// 25 without records; chips of maps 1, 2, 16 and 17 (two of 17) and
// kPlayShovels shovels. Grows the configuration, profile and enter-game data given.
const int32_t kPlayMapCount = 25;
const int32_t kPlayMapsPerChapter = 5;
const int32_t kPlayCurrentMap = 17;
const int32_t kPlayCurrentProgress = 4;
const int32_t kPlayBoxPacket = 5000;
const int32_t kPlayBoxStars[3] = {6, 12, 17};
const int32_t kPlayChapterStars = 250;
const int16_t kPlayMetBeauty = 1003;
const int32_t kPlayMetBeautyStage = 6;
const int32_t kPlayGradedStage = 4;
const int32_t kPlayShovels = 3;
extern const char* const kPlayMapNames[kPlayMapCount];
// The treasure of "play": award chests on maps 1 (six cards, 0 and 2 taken) and
// 2 (eight cards, 1, 4 and 6 taken); each holds, untaken, the chip of map 3
// (kPlayChestChip, not in the bag), its other cards kAwardItem (even places)
// or silver (odd places). Chapter 1's treasure gives playTreasureAwards().
struct PlayChest {
    int32_t mapId;
    size_t cards;
    std::vector<int32_t> taken;
    size_t chipIndex;
};
const PlayChest kPlayChests[] = {{1, 6, {0, 2}, 3}, {2, 8, {1, 4, 6}, 5}};
const int32_t kPlayChestChip = 303;
std::vector<ORVL::TAwardCF> playTreasureAwards();
// The elite road of "play": the builder's kPlayEliteStages stages (every fifth a
// chest) with the frontier kPlayEliteFrontier (a gold chest), kPlayEliteUsed
// challenges used and the challenge counts kPlayBossStats; "boss_challenge_times"
// kPlayBossChallengeTimes; the builder's VIP rows of privilege 11, and the
// player's level kPlayVipLevel granting kPlayVipEliteTimes extra attempts; the
// profile's tag 127 kPlayEliteExtra.
const int32_t kPlayEliteStages = 30;
const int32_t kPlayEliteFrontier = 5;
const int32_t kPlayEliteUsed = 3;
const int32_t kPlayEliteExtra = 2;
const std::map<int32_t, int32_t> kPlayBossStats = {{1, 2}, {2, 1}, {4, 3}};
const int32_t kPlayBossChallengeTimes = 10;
const int32_t kPlayVipLevel = 4;
const int32_t kPlayVipEliteTimes = 5;
tessel::CampaignBuilder playCampaign(ORVL::TConfData conf, ORVL::TProfileDb profile, ORVL::TLoginDataOut login);

// The default configuration with the campaign above (maps 5 and 7 keep the names
// "落霞镇" and "青城山"), every open level the home reads at 40 or below in the
// shared and every zone's settings, a mystery-shop interval of an hour and the
// tournament clock, its entry shown for 86400 seconds after its start, and its
// rules (StandinTournamentScenario.h); the sect table with its gifts, prestige
// rows, books and events (StandinSectsScenario.h); the league list's rows and keys
// (StandinLeagueScenario.h) and the league world's (LeagueFixtures.h); the task
// centre's definitions, thresholds and refresh keys (StandinTaskScenario.h).
// Built once a process.
const ORVL::TConfData& playConfData();
// The configuration download of "play": the configuration above, gzip-packed.
ORVL::TGetVersionByModuleInfoParamOut playModuleConfigReply();
// The player of "play": guide id 12, level 40, the campaign's records (the current
// map is 17) and items, the daily reset on the server time's day, beauty 1001 won and neither guide beauty (1041, 1008)
// met, a team of three led by the own hero with a beauty at slot 1, arena guide step 14, 3 stamina overflowed offline,
// hero stage 5, never charged, and the seven-day tasks begun the day before the server time with one claimable;
// the cultivation's items and two generals outside the teams (StandinCultivationScenario.h); the recruit draw's
// items and lottery entries (StandinRecruitScenario.h); the forging materials and four generals owning forgeable
// pieces (StandinForgeBoxingScenario.h); the sects' records, pills, gift items and
// two pending sect events (StandinSectsScenario.h); the robbery
// tokens and free war drums (StandinRobberyPanelsScenario.h); the arena hub's
// wage, season and last record inside a band of the season whose award waits
// (StandinArenaHubScenario.h); the sign-in streak (StandinSignInScenario.h).
// Built once a process.
const ORVL::TEnterGameParamOut& playEnterGameReply();

// The rank list (71) of "play", one plain answer for every ranking kind: kPlayRankedPlayers
// players "排行 1" to "排行 250" (uids from 20001), levels 60 down to 11, head pictures
// of the player's team generals in turn (variant 3), and the measure value of every tab
// (achievement points, battle record, beauties, fight power) falling with the rank;
// the player's own rank kPlayOwnRank.
const int32_t kPlayRankedPlayers = 250;
const int32_t kPlayOwnRank = 57;
ORVL::TGetRankListParamOut playRankListReply();
// The team of another player (60) of "play": the player's own team generals.
ORVL::TQueryAllInfoTeamParamOut playViewedTeamReply();
// The blood battle's rank awards of "play": key 102 of the weekly award table
// holds five ranges (1, 2, 3, 4 to 10 and 11 to 50), paying the packets from
// kPlayBloodRankPacket on; the first packet holds three entries.
const int32_t kPlayBloodRankKey = 102;
const int32_t kPlayBloodRankPacket = 10201;

// The profile query (111) of "play": the enter-game reply's own profile and data,
// so a query changes nothing the player holds.
ORVL::TQueryUserProfileParamOut playProfileReply();

// A graded fight (254) of "play" on a fight stage of maps 17 and 18: the player's
// team of three beats three of the stage's monsters; the outcome passes the
// stage (progress the larger of the map's and the next fight stage's id, past the
// chest), gives it one win and every star it offers, the map's stars with them,
// and clears the map on its last stage.
ORVL::TPkNewPveLvlBossHighGradeParamOut playFightReply(int32_t mapId, int32_t stageId);
// A star box (207) of "play": the box and its packet's items as item awards.
ORVL::TGetPveLvoBoxParamOut playBoxReply(int32_t mapId, int32_t box);
// A card of an award chest of "play" (10): the chest's untaken chip card dealt to
// the card asked for (the two swap places), which turns taken; the award that
// chip, the notify one shovel less and the chip in the bag. Null-free for any
// untaken card of kPlayChests.
ORVL::TPveMapAwardParamOut playMapAwardReply(int32_t mapId, int32_t chestIndex);
// Chapter 1's treasure (11): playTreasureAwards(), the items among them added in the notify.
ORVL::TPveMapAwardParamOut playTreasureReply();
// An elite fight (45) on fight stage `position` (from 1): the team beats the
// stage's monsters; the frontier moves past the stage when it is not behind,
// one more challenge used and one more on the stage's count; the row's awards.
ORVL::TPKHeroLvlBossParamOut playEliteFightReply(int32_t position);
// The elite chest at the frontier (46): the frontier moves on by one; its awards.
ORVL::TGetHeroLvlAwardParamOut playEliteChestReply();

// The league query's code in "play": 1001, no league, so the league button
// lands on the league list.
const int kPlayLeagueCode = 1001;

// The new player of "play": a registration (command 3) answers with the login
// reply of a session of its own, uid 10002 and token kNewPlayerToken, and the
// frames of that session get the new player's answers below.
extern const char kNewPlayerToken[];
ORVL::TLoginParamOut playRegisterReply();
// The name the new role gets, the first suggested name (which travels as UTF-8).
extern const char kNewPlayerRoleName[];
// play's configuration with the opening's story: main guide steps 1, 5 and 7 on
// the opening scene, 10 on the home tutorial and 12 on the world map tutorial
// have groups (lines of each close mode and both layouts, two with voices, an
// animation, three awards with a target and its pointer, a line on black);
// steps 2, 3, 4, 6, 8 and 11 have none. Figure sets 1 to 3 are objects 566,
// 568 and 570.
ORVL::TConfData newPlayerConfData();
// Entering without a role: code 2 with the suggested names and the configuration.
ORVL::TEnterGameParamOut newPlayerEnterGameReply();
// The created role: role general 10001 named kNewPlayerRoleName at level 1, main step 3.
ORVL::TEnterGameParamOut newPlayerCreateRoleReply();

// The default scenario's answers with those of the configuration (6), the
// login (2) and entering (4) replaced and registration (3) added (the new
// player's session); the new player's answers to entering (4), role creation
// (5), the guide commands 77, 68 and 79 and entering a map (7, a record with
// nothing passed, for every map), for that session only; then an
// answer with code 0 and a default record to every other command the home and
// the player-model senders it calls can send (chat, mail, friends, rank event,
// offline award, add item, guide id; the friend list (58) holds
// the robbery's friends of StandinRobberyPanelsScenario.h), and the league query's
// 1001; entering a map (7) answers the player's record of that map, keyed by
// the request's map id (tag 1), and an empty record for any other map; the
// beauty query (72) answers the player's own beauties; the profile query (111)
// answers playProfileReply(), and the world map's chapter award (11) code 0 with
// an empty record; the graded fight (254) answers playFightReply() keyed by map
// and stage (tags 1 and 2) on every fight stage of maps 17 and 18, the star box
// (207) playBoxReply() keyed by map and box for every box of every map, the
// road's commands 9, 10, 17, 40, 64, 88, 90, 92 and 116 code 0 with an empty
// record, and a friend operation (59) the friend lists as they stand (play's
// friend book, playScenarioRules, applies the operation). The treasure and
// elite stages: the award chest (10) answers playMapAwardReply() keyed by map
// and chestIndex (tags 1 and 2) on every untaken card of kPlayChests, the
// chapter award (11) playTreasureReply() keyed by chapter 1 (tag 1), the elite
// fight (45) playEliteFightReply() keyed by the stage (tag 1) on every fight
// stage, the elite chest (46) playEliteChestReply().
// The cultivation and the own generals (StandinCultivationScenario.h): the
// books (19) and the rebuild (18) keyed by general, the dismissals (15, 213)
// keyed by general outside the teams. The recruit draw (StandinRecruitScenario.h):
// the draws 209 to 212 and the init query 214. Forging and charm boxing
// (StandinForgeBoxingScenario.h): the forge (216) keyed by piece, the boxings
// (234, 235). The beauty screens' answers follow (StandinBeautyHallScenario.h,
// StandinMeetBeautyScenario.h, StandinBeautyInteractScenario.h,
// StandinBeautyGamesScenario.h).
// The token making (13), the open recipe's compose (14, keyed by its target) and
// the one-key compose (175) (StandinSoulComposeScenario.h). The sects and books
// (StandinSectsScenario.h): gifts (20) keyed by sect and count, the study (21),
// cultivations (22) keyed by book, innate skills (87) keyed by general and skill,
// sect events (136) keyed by event, option type and sect.
// The robbery board's (StandinArenaScenario.h):
// the board query (61) and both refreshes (62, 63) with play's board, and a won
// fight (65) that sends one row off; its pop-ups' (StandinRobberyPanelsScenario.h):
// 118 (a won fight with a friend's help), 120, 220 and 221 code 0; the arena hub's (StandinArenaHubScenario.h):
// the season award (66), the wage (67) and the profile extension (110); the task
// centre's (StandinTaskScenario.h): the task lists (230) in place of the default's,
// the refresh (231) and the award claims (233); the sign-in's date (121,
// StandinSignInScenario.h).
std::vector<ScenarioEntry> playScenario();
// Every listed zone a good server id, the player's charge ledger, friend book and buy status.
ScenarioRules playScenarioRules();

} // namespace standin
