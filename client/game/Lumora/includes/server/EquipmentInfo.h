// In-memory records of one piece of equipment as the screens show it, filled
// from a TEquipmentDb and the configuration by the player model. They never
// travel and are never encoded, so they carry no tags.
#pragma once

#include "Jce.h"

#include <string>
#include <vector>

namespace ORVL {

// One attribute block: an attribute, a second attribute and an equipment skill.
struct TEquipmentAttr {
    taf::Int32 attrType = 0;
    taf::Int32 attrValue = 0;
    taf::Int32 skillId = 0; // 0 = none
    std::string skillName;
    std::string skillText;
    taf::Int32 attrType2 = 0;
    taf::Int32 attrValue2 = 0; // 0 or less hides the second attribute
};

// Everything a screen shows about one piece.
struct TEquipmentInfo {
    taf::Int32 equipId = 0;
    std::string name;
    taf::Int32 quality = 0;
    taf::Int32 equipType = 0;
    taf::Int32 typeParam = 0;
    TEquipmentAttr mainAttr;
    std::vector<taf::Int32> valueList;
    TEquipmentAttr extraAttr;
    taf::Int32 level = 0;
    taf::Int32 teamPos = 0; // 1-based wearer position, 0 = in the store
    std::string wearerName;
    std::string fateText;
    taf::Int32 nextLevelValue = 0;
};

} // namespace ORVL
