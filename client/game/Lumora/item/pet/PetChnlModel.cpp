/*
 * Small helpers for the meridian screens: they turn a kind into its label, a general into its
 * grade key, and a map entry into label text.
 */
#include "PetChnlModel.h"

#include "CommData.h"
#include "ConfigManager.h"
#include "StringItem.h"

namespace tessel {

std::string chnlAttrLabel(int32_t kind) {
    static const char* const kLabels[CHNL_ATTR_KIND_COUNT] = {"气血", "攻击", "外防", "内防", "猛击",
                                                              "韧性", "身法", "命中", "异攻", "抗力"};
    // The check guards the array: kind 10 reads entry 9, and kinds 0 and 11 give the empty text.
    return kind >= CHNL_ATTR_HP && kind <= CHNL_ATTR_RESIST ? kLabels[kind - 1] : "";
}

int32_t chnlOwnGradeKey(const ORVL::TGeneralInfo& info, const ConfigManager* config) {
    // The own hero is answered before the configuration is needed, so a null config matters only
    // for other generals.
    if (CommData::isNaturalPet(info.general.petId))
        return info.general.appearance;
    ORVL::TSpeciesInfoCF species;
    if (config == nullptr || config->getSpeciesInfoCF(info.general.petId, species) != 1)
        return 0;
    return species.quality;
}

void setStringItemValue(StringItem* item, const std::map<int, int>& values, int key, const std::string& prefix,
                        const std::string& suffix) {
    if (item == nullptr)
        return;
    // find leaves the map unchanged, and a missing key prints as 0: with prefix "+" it gives "+0",
    // and a value of 35 gives "+35".
    auto it = values.find(key);
    const std::string text = prefix + std::to_string(it == values.end() ? 0 : it->second) + suffix;
    item->setString(text.c_str());
}

} // namespace tessel
