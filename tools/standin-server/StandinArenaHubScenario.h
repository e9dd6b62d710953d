// What "play" holds and answers for the arena's season hub: the season keys
// (seasons of kPlayHubSeasonDays days, season kPlayHubSeason running at the
// server time), the arena's open level, the award bands of the season whose
// award waits (kPlayHubAwardSeason, ended long enough ago to be offered) and of
// the profile's season; the player's wage, last record (inside the first band)
// and season; and code-0 answers to claiming the season award (66, the first
// band), collecting the wage (67) and the profile extension (110) carrying the
// friend-assist pay collected by 120 (StandinRobberyPanelsScenario.h). Built
// into the standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "ArenaMsg.h"
#include "ProfileDb.h"
#include "SocialGameCommDef.h"
#include "StandinDefaultScenario.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playArenaHubReplies, in the order it lists them.
const uint32_t kArenaHubCommands[] = {66, 67, 110};

const int32_t kPlayHubSeasonDays = 7;
const int32_t kPlayHubSeason = 3;
const int32_t kPlayHubAwardSeason = 2;
// Season kPlayHubSeason began this long before the server time.
const int32_t kPlayHubIntoSeason = 100000;
const int32_t kPlayHubSeasonBegin =
    kDefaultServerTime - kPlayHubSeason * kPlayHubSeasonDays * 86400 - kPlayHubIntoSeason;
const int32_t kPlayHubOpenLevel = 20;
// Bands of both seasons: kPlayHubBandMin ~ kPlayHubBandMax pays kPlayHubAwardCount of
// item kPlayHubAwardItem (the robbery token), the next band twice that.
const int32_t kPlayHubBandMin = 1000;
const int32_t kPlayHubBandMax = 1199;
const int32_t kPlayHubAwardItem = 5;
const int32_t kPlayHubAwardCount = 2;
const int32_t kPlayHubLastRecord = 1180;
const int32_t kPlayHubWage = 500;

// The keys in the shared and every zone's settings, the bands of both seasons.
void addPlayArenaHubConf(ORVL::TConfData& conf);
void addPlayArenaHubPlayer(ORVL::TProfileDb& profile);
// 66 with the first band of the award's season; 67 a bare notify; 110 the profile
// extension with the friend-assist pay.
ORVL::TGetMatrixSeasonAwardParamOut playSeasonAwardReply();
ORVL::TProfileExtDb playProfileExtReply();
std::vector<ScenarioEntry> playArenaHubReplies();

} // namespace standin
