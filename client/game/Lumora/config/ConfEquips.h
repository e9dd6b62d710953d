// Lookups and derived values over the equipment, equipment pool, fragment
// composing and level-up turntable rows. Equipment ids are accepted in both
// forms where the contract says so: an id above 5000 has 5000 subtracted, a
// fragment id above 30000 has 30000 subtracted. Reads only; nothing inserted.
#pragma once

#include "SocialGameCommDef.h"

#include <cstdint>
#include <map>
#include <string>

namespace tessel {
namespace conf {

// The row of `id` exactly as given: 0 and the row copied, or -1.
int getEquipCF(const ORVL::TConfData& conf, int32_t id, ORVL::TEquipmentCF& out);
const ORVL::TEquipmentCF* findEquip(const ORVL::TConfData& conf, int32_t idOrItemId);

std::string getEquipName(const ORVL::TConfData& conf, int32_t id);  // "神秘装备" when absent
int32_t getEquipPicId(const ORVL::TConfData& conf, int32_t id);     // parsed picId, 0 when absent or empty
int32_t getEquipmentColor(const ORVL::TConfData& conf, int32_t id); // grade colour, -1 when absent
int32_t getEquipmentChipColor(const ORVL::TConfData& conf, int32_t chipId);

// Fixed texts of a slot, an attribute code and an equipment pool type.
std::string getEquipType(int32_t posType);      // "" for other values
std::string getEquipAttrType(int32_t attrType); // "未知" for other values
std::string getEquipPoolType(int32_t poolType); // "" for other values

// True when any list of the species' own equipment holds the equipment id.
bool isMyEquip(const ORVL::TConfData& conf, int32_t speciesId, int32_t equipId);
// The species' own equipment of slots 1, 2 and 3, appended in that order.
std::vector<int32_t> getMyEquipId(const ORVL::TConfData& conf, int32_t speciesId);

// Attribute value at strengthening level L: value x (1 + 0.5 L), toward zero.
int32_t grownAttrValue(int32_t value, int32_t level);

// Forging materials: item 50 is the common material; the other pair is the
// special one of the grade. specialItemId is 0 when both pairs name item 50.
struct ForgeCosts {
    int32_t commonCount = 0;
    int32_t specialItemId = 0;
    int32_t specialCount = 0;
};
ForgeCosts forgeCosts(const ORVL::TEquipmentCF& row);

// Fragment composing, looked up under equipment id + 30000: the base row (the
// smallest inner key), the row for `missing` fragments, and an experience
// class. Each gives 0 and copies the row, or -1.
int getEquipComposeCF(const ORVL::TConfData& conf, int32_t equipId, ORVL::TEquipComposeCF& out);
int getEquipComposeCFByNeedCnt(const ORVL::TConfData& conf, int32_t equipId, int32_t missing,
                               ORVL::TEquipComposeCF& out);
int getEquipComposeExpCF(const ORVL::TConfData& conf, int32_t expClass, ORVL::TEquipComposeExpCF& out);
// Pool experience of `count` fragments of an equipment; 0 when a row is absent.
int64_t fragmentPoolExp(const ORVL::TConfData& conf, int32_t equipId, int32_t count);

// Experience missing to a pool's cap of 3 x playerLevel: (needed - held) plus
// the exp of the rows at positions level + 2 .. min(3 x playerLevel, n - 1).
int64_t missingPoolExp(const ORVL::TConfData& conf, int32_t poolType, int32_t poolLevel, int32_t held, int32_t needed,
                       int32_t playerLevel);

// Level-up turntable: the next level at which a draw opens, walking the pool
// levels upward: the first above the player's level, or whose draw count in
// `drawn` is missing or at most 0. 0 when every level is drawn.
int32_t upLvlLotteryNextLevel(const ORVL::TConfData& conf, int32_t playerLevel,
                              const std::map<int32_t, int32_t>& drawn);

} // namespace conf
} // namespace tessel
