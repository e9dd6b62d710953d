// What forging a piece of equipment costs, read from its equipment row: the
// common material (item 50) every forge takes and the special material of its
// quality (item 51 for quality 4, 52 for quality 5) with their counts. The row
// names the two pairs in either order: the pair whose id is 50 is the common
// one. Main thread only.
#pragma once

#include <cstdint>

namespace ORVL {
struct TEquipmentCF;
}

namespace tessel {

class ConfigManager;

struct ForgeCost {
    bool found = false; // the equipment has a row
    int32_t quality = 0;
    int32_t commonCount = 0;  // of ITEM_FORGE_MATERIAL
    int32_t specialCount = 0; // of specialItem()
    bool bothCommon = false;  // both pairs name item 50: the picker shows no count

    // The special material of the quality, 0 for a quality without one.
    int32_t specialItem() const;
};

ForgeCost forgeCostOf(const ORVL::TEquipmentCF& row);
// The cost of an equipment id; found is false without a row (or without a configuration).
ForgeCost forgeCostOf(ConfigManager* config, int32_t equipId);

} // namespace tessel
