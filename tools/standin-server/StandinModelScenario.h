// Answers to the requests the player model sends for the city battle, the
// private chat and the feature screens: status 0 and no data for each, named so
// that a test says what it expects the server to be asked.
#pragma once

#include <vector>

#include "StandinScenarioWriter.h"

namespace standin {

// Commands 246, 260, 263 to 278, 173, 71 and 280.
std::vector<ScenarioEntry> modelRequestScenario();

}  // namespace standin
