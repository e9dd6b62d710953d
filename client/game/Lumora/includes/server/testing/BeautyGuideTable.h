// The guide table of the beauty family (9), played by the hall's tutorial
// (20061), the interaction scene's (20038) and the drinking game's (20058). A
// step those scenes act on has no group, so the guide play hands it to the
// scene shown; every step between carries one group of one dialogue line on
// the scene the guide's road reaches it in: steps 1 to 15 from the hall, and
// 103 to 117 from the hall entered at 102 by the meet scene. Tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfBuilder.h"

namespace tessel {
namespace beautyguide {

// Scene indices of the tutorial scenes the lines play on.
constexpr int32_t kHall = 20061;
constexpr int32_t kInteract = 20038;
constexpr int32_t kDrink = 20058;

// The group of a line step and its one line (in both dialogue tables, so the
// lines play whatever master the player chose) share one id; its text is "美人<step>".
constexpr int32_t lineId(int32_t step) {
    return 90000 + step;
}
constexpr int32_t kSpeaker = 8005;
constexpr int32_t kFrame = 1;

// The steps without a group, in order.
const std::vector<int32_t>& actionSteps();
// The steps with a line, in order.
const std::vector<int32_t>& lineSteps();
// The scene a step's line plays on; 0 for an action step or a step the family lacks.
int32_t lineScene(int32_t step);

ConfBuilder& addBeautyGuideTable(ConfBuilder& builder);
void addBeautyGuideTable(ORVL::TConfData& conf);

} // namespace beautyguide
} // namespace tessel
