// The city-battle clock of the running game: the clock's forms over the
// configuration and server now of the running game's player model, the labels
// they fill, and the look-ups of the player model's city-battle records. Built
// with the city-battle screens, above the player model; the clock itself
// (LFComm.h) builds below it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LFComm.h"

namespace ORVL {
struct TCityBattleLeaguerInfo;
struct TCityBattleSceneCF;
struct TCityBattleSceneInfo;
struct TCityCF;
} // namespace ORVL

namespace tessel {

class StringItem;

// The running game's forms: the configuration of the running game's player model and its server now in
// the device's time zone. Without a running game the record stays as it was and
// the phase is LF_TIME_IDLE.
LeagueFightTime* getLeagueFightTime();
eLFTimeLine getCurrLFStatus();
// Without a running game: 0 and an empty name.
int32_t getRequestPkReportLeftTime(eLFTimeLine line, std::string& fightName);
// The item reads the text; a null item is left alone.
void getFPWinGetStar(eFightType type, StringItem* item);
// Without a running game: empty.
std::string getLeagueFightMapTopStatus();
// Without a running game (or with a null item) the items stay as they were.
void getLeagueCurStatus(StringItem* title, StringItem* value);
void getLeagueCurStatus3(StringItem* item, int& left);

// Look-ups of the running game's records: each copies the last match into out
// and leaves out as it was when nothing matches or no game runs.
// The city's element of the list (tag 0 the city id).
void getCitySceneInfo(int cityId, std::vector<ORVL::TCityBattleSceneInfo> list, ORVL::TCityBattleSceneInfo& out);
// The own league's member in the city battle under the key (the user id).
void getJoinStatus(const std::string& key, ORVL::TCityBattleLeaguerInfo& out);
// The configured city (TConfData.cities) and battle scene (TConfData.cityBattleScenes).
void getCityCf(int cityId, ORVL::TCityCF& out);
void getCityBattleSceneCF(int id, ORVL::TCityBattleSceneCF& out);

} // namespace tessel
