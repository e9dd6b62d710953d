// The stand-in's answers to what the secret-book and beauty change screens and
// their detail pop-ups send: a book put on (30) or taken off (31), a beauty
// placed (40) or taken off (41), each with code 0 and an empty notify (the
// client's reply handlers apply the change it asked for) or with a refusal
// code. Built into the standin-scenario tool and the tests only, as the
// fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered here, in the order outfitReplies lists them.
const uint32_t kOutfitCommands[] = {30, 31, 40, 41};

// Code 0 to each of kOutfitCommands with an empty notify.
std::vector<ScenarioEntry> outfitReplies();
// code to each of kOutfitCommands with an empty notify; one-shot when once.
std::vector<ScenarioEntry> outfitErrorReplies(int code, bool once);

} // namespace standin
