// The guide tables of the five families the team management hub runs:
// equipment (6), soul (7), upgrade (8), beauty change (10) and sect book (11).
// A step the tutorial scenes act on has no group, so the guide play hands it
// to whichever scene is shown; every step between carries one group of one
// dialogue line on the scene the family's road reaches it in, so each family
// walks from its entry to its end. Where the road reaches an acting step of
// one scene in a scene that does not act on it (soul step 9, reached in the
// token tutorial; beauty-change steps 5 and 11, reached back on the hub), the
// step carries the line of the scene that reaches it. Tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfBuilder.h"

namespace tessel {
namespace teamguide {

// Scene indices of the tutorial scenes the lines play on.
constexpr int32_t kHub = 20052;
constexpr int32_t kEquipSelect = 20053;
constexpr int32_t kSoulManage = 20054;
constexpr int32_t kPetManage = 20055;
constexpr int32_t kEquipUpgrade = 20057;
constexpr int32_t kBeautyChange = 20059;
constexpr int32_t kBookSkill = 20060;
constexpr int32_t kPetOpt = 20062;

// The group of a line step, and its one dialogue line (in both dialogue tables,
// so the lines play whatever master the player chose), share one id.
constexpr int32_t lineId(int32_t family, int32_t step) { return 70000 + family * 100 + step; }
// The dialogue's speaker picture and frame.
constexpr int32_t kSpeaker = 8005;
constexpr int32_t kFrame = 1;

// One family: its steps in order, each an action step (scene 0) or a line on a scene.
struct GuideStep {
    int32_t step;
    int32_t scene; // 0: an action step, no group
};
struct GuideFamily {
    int32_t family;
    std::vector<GuideStep> steps;
};
// The five families, in the order 6, 7, 8, 10, 11.
const std::vector<GuideFamily>& families();
const GuideFamily* family(int32_t family);
// The steps of a family without a group.
std::vector<int32_t> actionSteps(int32_t family);
// The scene a step's line plays on; 0 for an action step or one the family lacks.
int32_t lineScene(int32_t family, int32_t step);

// Adds the five families' guide tables, groups and lines.
ConfBuilder& addTeamGuideTables(ConfBuilder& builder);
void addTeamGuideTables(ORVL::TConfData& conf);

} // namespace teamguide
} // namespace tessel
