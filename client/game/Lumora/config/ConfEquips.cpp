/*
 * Answers questions about equipment from the configuration rows: names, pictures and colours, a
 * species' own pieces, forging and composing costs, and the experience or level still ahead.
 * Names, pictures and colours go through findEquip, which accepts both id forms, while the
 * composing functions share composeRows and its shifted key. Pool experience chains two lookups,
 * from equipment to experience class to value per fragment. Results depend on the arguments alone,
 * and sums of experience are worked out in 64 bits.
 */
#include "ConfEquips.h"

#include "ConfAwards.h"
#include "ConfDefs.h"

#include <algorithm>
#include <limits>

#include "TextUtil.h"

namespace tessel {
namespace conf {

using namespace ORVL;

// Takes no offset off, unlike findEquip: 5012 is looked up here as 5012 and there as 12.
int getEquipCF(const TConfData& conf, int32_t id, TEquipmentCF& out) {
    auto it = conf.equipments.find(id);
    if (it == conf.equipments.end())
        return -1;
    out = it->second;
    return 0;
}

const TEquipmentCF* findEquip(const TConfData& conf, int32_t id) {
    // 5012 becomes 12, while 5000 itself stays. Only one offset is removed, so a fragment id such
    // as 30012 would become 25012; take 30000 off before calling.
    if (id > 5000)
        id -= 5000;
    auto it = conf.equipments.find(id);
    return it == conf.equipments.end() ? nullptr : &it->second;
}

std::string getEquipName(const TConfData& conf, int32_t id) {
    const TEquipmentCF* e = findEquip(conf, id);
    return e ? e->name : "神秘装备";
}

int32_t getEquipPicId(const TConfData& conf, int32_t id) {
    const TEquipmentCF* e = findEquip(conf, id);
    // picId is text, and the empty case is caught before parsing.
    return e && !e->picId.empty() ? TextUtil::strToInt(e->picId) : 0;
}

int32_t getEquipmentColor(const TConfData& conf, int32_t id) {
    const TEquipmentCF* e = findEquip(conf, id);
    // An absent row is passed on as grade 0, which lies outside 1..5 and so gives -1.
    return getColorByLevel(e ? e->quality : 0);
}

int32_t getEquipmentChipColor(const TConfData& conf, int32_t chipId) {
    // A plain equipment id passes through unchanged, so both 30012 and 12 give the colour of
    // equipment 12.
    return getEquipmentColor(conf, chipId > 30000 ? chipId - 30000 : chipId);
}

std::string getEquipType(int32_t posType) {
    static const char* const kTexts[] = {"武器", "衣服", "头饰", "异宝", "腰带"};
    return posType >= 1 && posType <= 5 ? kTexts[posType - 1] : "";
}

std::string getEquipAttrType(int32_t attrType) {
    static const char* const kTexts[] = {"外攻", "外防", "内攻", "内防", "气血", "攻击", "全属性"};
    return attrType >= 1 && attrType <= 7 ? kTexts[attrType - 1] : "未知";
}

// The codes run in a different order from those of getEquipAttrType: 1 is 气血 here but 外攻 there, so
// the two kinds of code must not be mixed.
std::string getEquipPoolType(int32_t poolType) {
    static const char* const kTexts[] = {"气血", "外攻", "内攻", "外防", "内防"};
    return poolType >= 1 && poolType <= 5 ? kTexts[poolType - 1] : "";
}

// Searches the lists of all slots, also ones getMyEquipId leaves out. The id is compared as given,
// so an id in the 5000 form does not match a plain one.
bool isMyEquip(const TConfData& conf, int32_t speciesId, int32_t equipId) {
    auto it = conf.speciesInfos.find(speciesId);
    if (it == conf.speciesInfos.end())
        return false;
    for (const auto& slot : it->second.myEquips)
        if (std::find(slot.second.begin(), slot.second.end(), equipId) != slot.second.end())
            return true;
    return false;
}

std::vector<int32_t> getMyEquipId(const TConfData& conf, int32_t speciesId) {
    std::vector<int32_t> out;
    auto it = conf.speciesInfos.find(speciesId);
    if (it == conf.speciesInfos.end())
        return out;
    // This fixed order decides the order of the result. A slot without a list is skipped, and an
    // id listed twice appears twice.
    for (int32_t pos : {EQUIPPOSTYPE_WEAPON, EQUIPPOSTYPE_ARMOR, EQUIPPOSTYPE_BOOT}) {
        auto slot = it->second.myEquips.find(pos);
        if (slot != it->second.myEquips.end())
            out.insert(out.end(), slot->second.begin(), slot->second.end());
    }
    return out;
}

// Multiplying before halving keeps the half steps: 15 at level 3 is 15 x 5 / 2 = 37, whereas
// halving 5 first would give 30. The product needs 64 bits even where the result fits: 2000000 at
// level 2000 passes through 4004000000 before it becomes 2002000000.
int32_t grownAttrValue(int32_t value, int32_t level) {
    // value x (2 + L) / 2 in integers truncates toward zero like the float form.
    int64_t v = static_cast<int64_t>(value) * (2 + static_cast<int64_t>(level)) / 2;
    return static_cast<int32_t>(v);
}

// The common material may stand in either pair: (50 x 20, 61 x 3) and (61 x 3, 50 x 20) both give
// 20 common and 3 of item 61. When the first pair is not item 50, the second is taken as the
// common one without a look at its id.
ForgeCosts forgeCosts(const TEquipmentCF& row) {
    const int32_t kCommon = 50;
    ForgeCosts c;
    if (row.forgeItemId1 == kCommon) {
        c.commonCount = row.forgeItemCount1;
        c.specialCount = row.forgeItemCount2;
        c.specialItemId = row.forgeItemId2 == kCommon ? 0 : row.forgeItemId2;
    } else {
        c.commonCount = row.forgeItemCount2;
        c.specialCount = row.forgeItemCount1;
        c.specialItemId = row.forgeItemId1;
    }
    // Without a special item its count must not show either; with item 50 in both pairs, only the
    // first count is kept.
    if (c.specialItemId == 0)
        c.specialCount = 0;
    return c;
}

namespace {

// Rows are kept under the equipment id + 30000, worked out in 64 bits: an id whose
// key would leave the int32 range has none.
const std::map<int32_t, TEquipComposeCF>* composeRows(const TConfData& conf, int32_t equipId) {
    // Only the upper bound needs a check, since adding 30000 to the smallest int32 stays in range.
    const int64_t key = static_cast<int64_t>(equipId) + 30000;
    if (key > std::numeric_limits<int32_t>::max())
        return nullptr;
    auto it = conf.equipComposes.find(static_cast<int32_t>(key));
    // An empty group counts as absent, which is what lets getEquipComposeCF read begin() without a
    // test of its own.
    return it == conf.equipComposes.end() || it->second.empty() ? nullptr : &it->second;
}

} // namespace

int getEquipComposeCF(const TConfData& conf, int32_t equipId, TEquipComposeCF& out) {
    const auto* rows = composeRows(conf, equipId);
    if (!rows)
        return -1;
    out = rows->begin()->second;
    return 0;
}

int getEquipComposeCFByNeedCnt(const TConfData& conf, int32_t equipId, int32_t missing, TEquipComposeCF& out) {
    const auto* rows = composeRows(conf, equipId);
    if (!rows)
        return -1;
    // Needs an exact key; there is no fall back to the base row or to a nearby count.
    auto it = rows->find(missing);
    if (it == rows->end())
        return -1;
    out = it->second;
    return 0;
}

int getEquipComposeExpCF(const TConfData& conf, int32_t expClass, TEquipComposeExpCF& out) {
    auto it = conf.equipComposeExps.find(expClass);
    if (it == conf.equipComposeExps.end())
        return -1;
    out = it->second;
    return 0;
}

int64_t fragmentPoolExp(const TConfData& conf, int32_t equipId, int32_t count) {
    TEquipComposeCF base;
    TEquipComposeExpCF exp;
    // The order matters: the base row supplies the expClass that the second lookup needs. With 25
    // per fragment, 40 fragments give 1000.
    if (getEquipComposeCF(conf, equipId, base) != 0 || getEquipComposeExpCF(conf, base.expClass, exp) != 0)
        return 0;
    return static_cast<int64_t>(count) * exp.expPerChip;
}

int64_t missingPoolExp(const TConfData& conf, int32_t poolType, int32_t poolLevel, int32_t held, int32_t needed,
                       int32_t playerLevel) {
    int64_t missing = static_cast<int64_t>(needed) - held;
    auto it = conf.equipPoolLvlsByType.find(poolType);
    if (it == conf.equipPoolLvlsByType.end())
        return missing;
    const auto& rows = it->second;
    // Signed arithmetic makes an empty table end at -1, so the loop does not run. With pool level
    // 4, player level 3 and 20 rows, last is min(9, 19) = 9 and rows 6 to 9 are added to needed -
    // held. An unknown pool type gives needed - held alone.
    int64_t last = std::min<int64_t>(3 * static_cast<int64_t>(playerLevel), static_cast<int64_t>(rows.size()) - 1);
    for (int64_t k = std::max<int64_t>(static_cast<int64_t>(poolLevel) + 2, 0); k <= last; ++k)
        missing += rows[static_cast<size_t>(k)].exp;
    return missing;
}

int32_t upLvlLotteryNextLevel(const TConfData& conf, int32_t playerLevel, const std::map<int32_t, int32_t>& drawn) {
    // Relies on the pools coming in ascending level order. With pools at 10, 20 and 30, a player
    // at 25 who has drawn only 10 gets 20; once 20 is drawn too, 30 is returned as the next to
    // reach.
    for (const auto& pool : conf.upLvlLotteryPools) {
        if (pool.first > playerLevel)
            return pool.first;
        auto d = drawn.find(pool.first);
        if (d == drawn.end() || d->second <= 0)
            return pool.first;
    }
    return 0;
}

} // namespace conf
} // namespace tessel
