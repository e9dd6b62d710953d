// What "play" holds and answers for the events hub's two turntables: a consume
// and a charge activity in their draw periods around play's server time, with
// eight prizes each (their items named), the draw limit's text in the shared
// and every zone's settings and the winners' message template; the charge
// record's turntable fields, with draws left on both, which play's one answer to
// 237 carries (with the charge and consume gifts' state); a single consume draw
// (240) granting slot 3's prize, ten consume draws (240 with ten) granting ten
// prizes of the wheel, a single charge draw (255) granting slot 2's prize and ten
// charge draws (255 with ten) ten prizes of its wheel. Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace ORVL {
struct TChargeDb;
}

namespace standin {

// The commands answered by playHubTurntableReplies, in the order it lists them
// (the ten-draw answers of 240 and 255 are keyed by their count at tag 1).
const uint32_t kHubTurntableCommands[] = {240, 240, 255, 255};
extern const char kPlayTurntableLimitText[];

const int32_t kPlayConsumeTurntable = 8851;
const int32_t kPlayChargeTurntable = 8852;
// The consume prizes are items kPlayConsumePrize + i, the charge ones kPlayChargePrize + i.
const int32_t kPlayConsumePrize = 8861;
const int32_t kPlayChargePrize = 8871;
const int32_t kPlayTurntablePrizes = 8;
// Slot i's count is i + 1.
const int32_t kPlayConsumeWonSlot = 3;
const int32_t kPlayChargeWonSlot = 2;
const int32_t kPlayTenDraws = 10;
// The record: draws left and the counted currency of each turntable.
const int32_t kPlayConsumeDraws = 5;
const int32_t kPlayChargeDraws = 4;

void addPlayHubTurntableConf(ORVL::TConfData& conf);
// Sets the turntables' fields of the charge record: draws left, totals, progress.
void addPlayHubTurntableCharge(ORVL::TChargeDb& charge);
std::vector<ScenarioEntry> playHubTurntableReplies();

} // namespace standin
