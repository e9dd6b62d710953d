// What "play" holds and answers for the first-charge gift screen: three
// first-charge rows naming packages 7460 to 7462 (a general, plain items 1971
// to 1973 with their rows, equipment fragments and a beauty, with show orders
// out of list order), and the take (238): while the charge ledger has a first
// charge and the day of the packet asked is open, the ledger answers it
// (Scenario::take); otherwise the standing answer here refuses with code 1151
// and its text. Built into the standin-scenario tool and the tests only, as the
// fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playFirstChargeReplies, in the order it lists them.
const uint32_t kFirstChargeCommands[] = {238};

// Package ids of days 1 to 3.
const int32_t kPlayFirstChargePackets[] = {7460, 7461, 7462};
const int32_t kPlayFirstChargeRefusedCode = 1151;
extern const char* const kPlayFirstChargeRefusedText;

void addPlayFirstChargeConf(ORVL::TConfData& conf);
std::vector<ScenarioEntry> playFirstChargeReplies();

} // namespace standin
