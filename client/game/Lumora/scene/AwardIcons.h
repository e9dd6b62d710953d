// Icons of awards, shop sale entries and general portraits: copies of sprite
// actions of the main studio project ("Lumora.dtx", SceneManager::getResPrj),
// chosen by ConfigManager's lookups over the model it is pointed at. Composite
// award ids are resolved first, as for the award's name and colour. A sprite the
// project lacks answers like a missing action index (an empty copy, or null where
// the sprite's own action is returned) and logs one line. Main thread.
#pragma once

#include <cstdint>

namespace ORVL {
struct TAwardCF;
} // namespace ORVL

namespace tessel {

class CAction;
class ConfigManager;

// A new action the caller owns, or null for the award types without an icon (4, 10,
// 11, 14 to 17, 19, 20); types 13, 22, 25 and those outside 1 to 27 give an empty
// action. A secret book is its frame (sprite 530) holding the skill icon at (13, 13).
CAction* getAwardAction(ConfigManager& config, const ORVL::TAwardCF& award);
// A new action for a shop sale entry of kind 1 to 4, 101, 102 or 104; null for others.
CAction* getShopSaleAction(ConfigManager& config, int32_t kind, int32_t id);
// A general's picture for kind 0 to 4 (small icons, portraits): with copy a new action
// the caller owns, else the sprite's own action, which belongs to the project (null
// when the sprite lacks it). portrait picks the own hero's picture (1 to 4) or the
// alternative picture of a quality-4 general (5).
CAction* getPetAction(ConfigManager& config, int32_t generalId, int32_t kind, bool copy, int32_t portrait);

} // namespace tessel
