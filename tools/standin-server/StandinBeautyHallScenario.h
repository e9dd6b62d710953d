// The stand-in's answers to the beauty hall: opening one gift plate (42), the
// plate query (43), opening every plate (44), a count award (251) and enabling
// a stunt (252), each with code 0 or a refusal, as one-shot answers for tests.
// Also what "play" holds for the hall: twenty-one configured beauties, seven owned in
// states 1 to 3 in a server order that is not the id order, twenty tiles in
// that order, plates opened and unopened, three stunts (two unlocked, one
// active), count milestones at 3, 6 and 9 with their packets and the charm
// level's row; and play's code-0 answers to the five commands. Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The hall's commands, in the order playBeautyHallReplies lists them.
const uint32_t kBeautyHallCommands[] = {42, 43, 44, 251, 252};
// The refusal of an open-plate request whose plate is already open.
const int kPlateOpenedCode = 1408;

// play's hall. The beauty in state 2 with full favour (kPlayHallMetFull) makes
// the home's beauty button open the hall with arg 1; kPlayHallPursuedCount
// beauties are in state 2 or 3, kPlayHallIntimateCount of them in state 3.
const int16_t kPlayHallMetFull = 1002;
const int32_t kPlayHallFavour = 800;
const int32_t kPlayHallPursuedCount = 6;
const int32_t kPlayHallIntimateCount = 2;
// The own beauty only known (state 1), whose tab offers flowers and the fight.
const int16_t kPlayHallKnown = 1007;
// The server's order of the tiles: kPlayHallTiles ids, the owned and named ones
// first in an order of their own, then beauties not owned; every one configured
// (name, grade, favour maximum).
const size_t kPlayHallTiles = 20;
std::vector<int16_t> playHallOrder();
// Plates: opened for 1001, unopened (state 1) for these.
const int16_t kPlayHallUnopened[] = {1002, 1005, 1006};
// Stunts: ids 1 to 3 needing 1, 2 and 4 intimate beauties; stunt 2 active.
const int32_t kPlayHallActiveStunt = 2;
const int32_t kPlayHallLockedStunt = 3;
// Count milestones 1 to 3 need 3, 6 and 9 pursued beauties, packets
// kPlayHallPacket + milestone; milestone 1 claimed, 2 ready, 3 not reached.
const int32_t kPlayHallPacket = 6100;
const int32_t kPlayHallReadyMilestone = 2;
// The charm level and value play's profile holds and the charm that fills the level.
const int32_t kPlayHallCharmLevel = 5;
const int32_t kPlayHallCharm = 260;
const int32_t kPlayHallCharmNeeded = 500;

void addPlayBeautyHallConf(ORVL::TConfData& conf);
void addPlayBeautyHallPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login);
// 42 keyed by the beauty (tag 1) for every configured tile whose plate is not
// open, and a standing item award; 43 the player's plates; 44 the awards of the
// unopened plates; 251 keyed by milestone (tag 1) with its packet's items;
// 252 keyed by stunt (tag 1), its notify making it the active one.
std::vector<ScenarioEntry> playBeautyHallReplies(const ORVL::TConfData& conf, const ORVL::TProfileDb& profile,
                                                 const ORVL::TLoginDataOut& login);

// One-shot answers for tests. 42 with the award list (one award, an equipment
// award of count 3 or none at all).
ScenarioEntry openPlateReply(const std::vector<ORVL::TAwardCF>& awards);
// 43 with the plates.
ScenarioEntry plateReply(const std::vector<ORVL::TBeautyPlate>& plates);
// 44 with the awards by beauty (entries of id 0 or with an empty list included as given).
ScenarioEntry openAllPlatesReply(const std::map<int16_t, std::vector<ORVL::TAwardCF>>& awards);
// 251 with the awards.
ScenarioEntry beautyCountAwardReply(const std::vector<ORVL::TAwardCF>& awards);
// 252 whose notify makes the stunt the active one.
ScenarioEntry beautyStuntReply(int32_t stuntId);
// A refusal of one of the hall's commands with code and no data (kPlateOpenedCode or another).
ScenarioEntry beautyHallRefusal(uint32_t cmd, int code);

} // namespace standin
