// "play-levelup": "play" with one change: the answer to the offline award
// (108) carries a notice that raises the agency level to kLevelUpLevel, so the
// home's offline panel leads on to the level turntable, whose pools at 40 and 41
// are then both open. Built into the tests and the scenario tool only.
#pragma once

#include <cstdint>
#include <vector>

#include "StandinScenarioWriter.h"

namespace standin {

const int32_t kLevelUpLevel = 41;
const uint32_t kLevelUpCommand = 108;

std::vector<ScenarioEntry> playLevelUpScenario();

} // namespace standin
