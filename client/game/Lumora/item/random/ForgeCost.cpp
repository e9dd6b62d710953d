/*
 * Turns an equipment row's two material pairs into a common and a special count, whichever order
 * the row names them in.
 */
#include "ForgeCost.h"

#include "ConfDefs.h"
#include "ConfigManager.h"
#include "SocialGameCommDef.h"

namespace tessel {

int32_t ForgeCost::specialItem() const {
    switch (quality) {
    case 4:
        return ORVL::ITEM_FORGE_MATERIAL_QUALITY4;
    case 5:
        return ORVL::ITEM_FORGE_MATERIAL_QUALITY5;
    default:
        return 0;
    }
}

ForgeCost forgeCostOf(const ORVL::TEquipmentCF& row) {
    ForgeCost cost;
    cost.found = true;
    cost.quality = row.quality;
    const bool firstCommon = row.forgeItemId1 == ORVL::ITEM_FORGE_MATERIAL;
    // With pairs 51 x 2 and 50 x 10 the first is not common, so commonCount is 10 and specialCount
    // 2.
    cost.commonCount = firstCommon ? row.forgeItemCount1 : row.forgeItemCount2;
    cost.specialCount = firstCommon ? row.forgeItemCount2 : row.forgeItemCount1;
    cost.bothCommon = firstCommon && row.forgeItemId2 == ORVL::ITEM_FORGE_MATERIAL;
    return cost;
}

ForgeCost forgeCostOf(ConfigManager* config, int32_t equipId) {
    ORVL::TEquipmentCF row;
    // A non-zero result from getEquipCF means no row, so found stays false.
    if (config == nullptr || config->getEquipCF(equipId, row) != 0)
        return ForgeCost();
    return forgeCostOf(row);
}

} // namespace tessel
