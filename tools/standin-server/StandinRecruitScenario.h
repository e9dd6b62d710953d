// What "play" holds and answers for the recruit draw: the draw keys with plain
// values, items 47, 55 and 57, a sale row of item 55, species to draw, the
// player's lottery entries (a free recruit ready, the paid tiers cooling, four
// ten-thousand draws made; the map not yet initialised), and code-0 answers to
// the draws 209 to 212 (one general each for 209 to 211, three for 212) and to
// the init query 214 (the player's lottery map). Built into the standin-scenario
// tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "LoginMsg.h"
#include "ProfileExt.h"
#include "SocialGameCommDef.h"
#include "SoulMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playRecruitReplies, in the order it lists them.
const uint32_t kRecruitCommands[] = {209, 210, 211, 212, 214};

// Draw keys of "play".
const int32_t kPlayRecruitFreeTimes = 5;
const int32_t kPlayRecruitFreeInterval = 600;
const int32_t kPlayRecruitHundredPrice = 100;
const int32_t kPlayRecruitTenKPrice = 280;
const int32_t kPlayRecruitTenDrawPrice = 2500;
// Items of "play": recommendation letters, boxing items, the second currency.
const int32_t kPlayLetters = 3;
const int32_t kPlayBoxingItems = 5;
const int32_t kPlaySecondCurrency = 500;
const int32_t kPlayBoxingSaleId = 5755;
// The species the draws name (qualities 3, 4 and 5); 209 to 211 name the first. Clear of
// the award id ranges (items 1001 to 1999, equipment 5001 to 5999), so their awards read as generals.
const int16_t kPlayDrawSpecies[3] = {3701, 3702, 3703};
// Ten-thousand draws made (tag 3 of entries 60006 and 60007).
const int32_t kPlayTenKDraws = 4;

void addPlayRecruitConf(ORVL::TConfData& conf);
// The items and the lottery entries for the server time given.
void addPlayRecruitPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login, int32_t serverTime);
// A draw's answer: the entry the command replaces, and its generals as item changes of kind 1.
ORVL::TTenLotterySoulParamOut playDrawReply(uint32_t cmd, int32_t serverTime);
std::vector<ScenarioEntry> playRecruitReplies(const ORVL::TProfileDb& profile, int32_t serverTime);

} // namespace standin
