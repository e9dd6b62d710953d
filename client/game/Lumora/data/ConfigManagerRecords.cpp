// ConfigManager's record getters and derived values: rows of the configuration of
// the model it is pointed at, copied into a record the caller owns, and the few
// values derived from configuration and progress (stars, current map, channel
// points, prices). The row rules are the free lookups of lumora_config; nothing
// here inserts. Main thread.
#include "ConfigManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "CommData.h"
#include "config/ConfAwards.h"
#include "config/ConfEquips.h"
#include "config/ConfGenerals.h"
#include "config/ConfPve.h"
#include "config/ConfShopLeague.h"
#include "config/ConfSocial.h"

namespace tessel {

// As in the other getters that pass conf(), the lookup runs on the empty configuration when there
// is no model, and its result code is handed on unchanged. getStarCount relies on 1 meaning that
// out was filled.
int ConfigManager::getSpeciesInfoCF(int32_t id, ORVL::TSpeciesInfoCF& out) const {
    return conf::getSpeciesInfoCF(conf(), id, out);
}

int ConfigManager::getPveMapCF(int32_t id, ORVL::TPveMapCF& out) const {
    return conf::getPveMapCF(conf(), id, out);
}

int ConfigManager::getFateCF(int32_t id, ORVL::TFateCF& out) const {
    return conf::getFateCF(conf(), id, out);
}

int ConfigManager::getSkillCF(int32_t id, ORVL::TSkillCF& out) const {
    return conf::getSkillCF(conf(), id, out);
}

int ConfigManager::getSkillLvlCF(int32_t id, ORVL::TSkillLvlCF& out) const {
    return conf::getSkillLvlCF(conf(), id, out);
}

int ConfigManager::getLevelCF(int32_t level, ORVL::TLevelCF& out) const {
    return conf::getLevelCF(conf(), level, out);
}

int ConfigManager::getEquipCF(int32_t id, ORVL::TEquipmentCF& out) const {
    return conf::getEquipCF(conf(), id, out);
}

int ConfigManager::getEquipComposeCF(int32_t id, ORVL::TEquipComposeCF& out) const {
    return conf::getEquipComposeCF(conf(), id, out);
}

int ConfigManager::getEquipComposeCFByNeedCnt(int32_t id, int32_t count, ORVL::TEquipComposeCF& out) const {
    return conf::getEquipComposeCFByNeedCnt(conf(), id, count, out);
}

int ConfigManager::getEquipComposeExpCF(int32_t id, ORVL::TEquipComposeExpCF& out) const {
    return conf::getEquipComposeExpCF(conf(), id, out);
}

int ConfigManager::getMonsterInfoCF(int32_t id, ORVL::TMonsterInfoCF& out) const {
    return conf::getMonsterInfoCF(conf(), id, out);
}

int ConfigManager::getMainSpeciesInfoCF(int32_t speciesId, int32_t value, ORVL::TMainSpeciesInfoCF& out) const {
    return conf::getMainSpeciesInfoCF(conf(), speciesId, value, out);
}

int ConfigManager::getSpeciesClassLvlCF(int32_t id, ORVL::TSpeciesClassLvlCF& out) const {
    return conf::getSpeciesClassLvlCF(conf(), id, out);
}

int ConfigManager::getSpeciesClassCF(int32_t speciesId, int32_t line, int32_t classLevel, bool next,
                                     ORVL::TSpeciesClassCF& out) const {
    return conf::getSpeciesClassCF(conf(), speciesId, line, classLevel, next, out);
}

int ConfigManager::getMsgTitleTemplateCF(int32_t id, ORVL::TTitleTemplateCF& out) const {
    // Answers -1 itself without a model, before any lookup runs, and leaves out untouched.
    if (m_pCommData == nullptr)
        return -1;
    return conf::getMsgTitleTemplateCF(m_pCommData->m_stConfData, id, out);
}

int ConfigManager::getHonorCF(int32_t id, ORVL::THonorCF& out) const {
    return conf::getHonorCF(conf(), id, out);
}

int ConfigManager::getTaskBasicInfoCF(int32_t id, ORVL::TTaskBasicInfoCF& out) const {
    return conf::getTaskBasicInfoCF(conf(), id, out);
}

int ConfigManager::getCityCF(int32_t id, ORVL::TCityCF& out) const {
    return conf::getCityCF(conf(), id, out);
}

int ConfigManager::getCityRelationshipRewardCF(int32_t cityId,
                                               std::vector<ORVL::TCityRelationshipRewardCF>& out) const {
    return conf::getCityRelationshipRewardCF(conf(), cityId, out);
}

int ConfigManager::getPetChnlPointInfoCF(int32_t id, ORVL::TGeneralChannelInfoCF& out) const {
    return conf::getPetChnlPointInfoCF(conf(), id, out);
}

int32_t ConfigManager::getEquipPicId(int32_t equipId) const {
    return conf::getEquipPicId(conf(), equipId);
}

int32_t ConfigManager::getBossPiceId(int32_t monsterId) const {
    return conf::getBossPiceId(conf(), monsterId);
}

int32_t ConfigManager::getSpeciesClassMaxClassLv(int32_t speciesId, int32_t line) const {
    return conf::getSpeciesClassMaxClassLv(conf(), speciesId, line);
}

std::string ConfigManager::getPetChnlTypeName(int32_t typeId) const {
    return conf::getPetChnlTypeName(conf(), typeId);
}

int32_t ConfigManager::getChnlLineOpenLv(int32_t id, int32_t line) const {
    return conf::getChnlLineOpenLv(conf(), id, line);
}

// Slots count from 1, so slot 4 weighs 2.4; a slot outside 1 to 5 has the neutral weight 1.
float ConfigManager::getEquipPosConfig(int32_t slot) {
    static const float kWeights[5] = {2.0f, 1.0f, 1.0f, 2.4f, 1.2f};
    return slot >= 1 && slot <= 5 ? kWeights[slot - 1] : 1.0f;
}

// A natural pet's stars come from the player's own record of it, any other general's from the
// quality of its species row. The fallbacks differ: 1 for a natural pet whose record cannot be
// had, 0 for a general without a row. getPetNameColor and getItemColor choose their colours by
// this number.
int32_t ConfigManager::getStarCount(int32_t generalId) const {
    if (CommData::isNaturalPet(generalId)) {
        ORVL::TGeneralInfo info;
        if (m_pCommData == nullptr || !m_pCommData->getGeneralInfo(generalId, info))
            return 1;
        return info.star;
    }
    ORVL::TSpeciesInfoCF species;
    return getSpeciesInfoCF(generalId, species) == 1 ? species.quality : 0;
}

bool ConfigManager::isMyBeauty(int32_t generalId, int32_t beautyId) const {
    return conf::isMyBeauty(conf(), generalId, beautyId);
}

bool ConfigManager::isMyEquip(int32_t generalId, int32_t equipId) const {
    return conf::isMyEquip(conf(), generalId, equipId);
}

int32_t ConfigManager::getPveLvlStarCount(int32_t mapId, int32_t levelId) const {
    return conf::getPveLvlStarCount(conf(), mapId, levelId);
}

int32_t ConfigManager::getPveMapStarCount(int32_t mapId) const {
    return conf::getPveMapStarCount(conf(), mapId);
}

// Finds the first map, in section and list order, that has progress but is not finished. If map 1
// has 10 of 10 levels passed and map 2 has 3 of 8, the answer is 2 and out holds map 2's progress.
// When all maps with progress are finished the last of them is answered; when none has progress
// the answer is 1 and out keeps what the caller had in it.
int32_t ConfigManager::getCurMapId(ORVL::TPveMapDb& out) const {
    if (m_pCommData == nullptr)
        return 1;
    const ORVL::TConfData& c = conf();
    const auto& progress = m_pCommData->m_stProfile.pveStat.maps;
    int32_t last = 1;
    for (int32_t section = 1; section <= 5; ++section) {
        auto ids = c.pveMapIdsBySection.find(section);
        if (ids == c.pveMapIdsBySection.end())
            continue;
        for (int32_t mapId : ids->second) {
            auto row = c.pveMaps.find(mapId);
            auto done = progress.find(mapId);
            // A map without a row or without progress is passed over and does not end the search,
            // so a later map that has been begun is still found.
            if (row == c.pveMaps.end() || done == progress.end())
                continue;
            // Copied before the test, so that out belongs to the returned map on both ways out,
            // the unfinished map and the last finished one.
            out = done->second;
            // Both sides are widened to a signed type, so the unsigned size cannot turn a negative
            // count into a huge one.
            if (static_cast<int64_t>(done->second.passedCount) < static_cast<int64_t>(row->second.levels.size()))
                return mapId;
            last = mapId;
        }
    }
    return last;
}

int32_t ConfigManager::getPetChnlPointLv(int32_t typeId, int32_t points) const {
    return conf::getPetChnlPointLv(conf(), typeId, points);
}

int ConfigManager::getPetChnlPointZone(int32_t typeId, int32_t& low, int32_t& high) const {
    return conf::getPetChnlPointZone(conf(), typeId, low, high);
}

std::string ConfigManager::getCanGenTypeName(int32_t infoId) const {
    return conf::getCanGenTypeName(conf(), infoId);
}

// Counts honours, not levels: one with three awards waiting adds 1, because the inner loop stops
// at the first it meets.
int32_t ConfigManager::getNewHonrCnt(int32_t type) const {
    if (m_pCommData == nullptr)
        return 0;
    int32_t count = 0;
    for (const auto& entry : m_pCommData->m_mapHonorInfos) {
        const ORVL::STHonorInfo& honor = entry.second;
        // The type is what stands above the last four digits of typeId: 30012 belongs to type 3.
        if (honor.typeId / 10000 != type)
            continue;
        for (const ORVL::STMyHonor& level : honor.levels) {
            if (!level.awardTaken) {
                ++count;
                break;
            }
        }
    }
    return count;
}

int32_t ConfigManager::getItemPrice(int32_t itemId) const {
    // Zone and server time, which the price lookup takes, come from the model, so without one a
    // fixed price is answered.
    if (m_pCommData == nullptr)
        return 9999;
    return conf::getItemPrice(conf(), m_pCommData->m_nZoneId, itemId, m_pCommData->getServerNow());
}

namespace {

// The price step of level x: 10 x trunc(f x p(x) / 10), p rising for every x > 0.
double equipPriceTerm(double f, int64_t x) {
    const double dx = static_cast<double>(x);
    // At x = 1 the sum is 710.6 and p is 93.5; with f = 0.5 that makes 46.75, which is cut to a
    // step of 40. At x = 2 p is about 164.86 and the step 80.
    const double p = (0.123 * std::pow(dx, 3.5) - 4.644 * std::pow(dx, 2.5) + 188.408 * std::pow(dx, 1.5) +
                      526.713 * std::sqrt(dx)) /
                     7.6;
    return 10.0 * std::trunc(f * p / 10.0);
}

// Beyond this level every factor but 0 has taken the sum out of the int32 range.
const int64_t kEquipPriceLastLevel = int64_t{1} << 60;

} // namespace

// The price of this one level's step, not the sum up to it: level 1 with factor 1 gives 40.
// calcEquipPrice adds up the same steps.
int64_t ConfigManager::calcEquipLevelPrice(int64_t level, float factor) {
    // Halved as a float before widening, exactly as in calcEquipPrice; doing it differently in one
    // of them could let their steps drift apart.
    const double f = static_cast<double>(factor * 0.5f);
    if (std::isnan(f) || level <= 0)
        return 0;
    const double term = equipPriceTerm(f, level);
    // 2^63 is exact in double; anything at or past it does not fit.
    if (term >= 9223372036854775808.0)
        return INT64_MAX;
    if (term <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<int64_t>(term);
}

// Adds to base the steps of levels 1 to level, with a fraction rounded up. Base 100, level 2 and
// factor 1 give 100 + 40 + 80 = 220, and so does level 1.2.
int32_t ConfigManager::calcEquipPrice(int32_t base, float level, float factor) {
    const double f = static_cast<double>(factor * 0.5f);
    // A factor of 0 or NaN adds nothing, nor does a level of 0 or less or NaN.
    if (std::isnan(f) || f == 0.0 || !(level > 0.0f))
        return base;
    // A huge or infinite level is replaced before the cast, since converting a float that does not
    // fit int64 is undefined.
    const int64_t last = level >= static_cast<float>(kEquipPriceLastLevel)
                             ? kEquipPriceLastLevel
                             : static_cast<int64_t>(std::ceil(static_cast<double>(level)));
    // The steps keep f's sign and grow with x, so they come in runs of equal steps:
    // each run is found by doubling then halving its length and added at once, and
    // the walk ends once the total leaves the int32 range, where it is clamped. The
    // sum, in double, is exact for every total within int32.
    double total = static_cast<double>(base);
    for (int64_t x = 1; x <= last && total >= INT32_MIN && total <= INT32_MAX;) {
        const double term = equipPriceTerm(f, x);
        int64_t end = x; // the last x of the run known so far
        int64_t stride = 1;
        // Comparing only the probe is enough because the steps never turn back: if both ends are
        // equal, so is everything between. For a run from 1 to 5 the probes 2 and 4 match and 8
        // does not, leaving end at 4 and stride at 4.
        while (end < last) {
            const int64_t probe = std::min(last, end + stride);
            if (equipPriceTerm(f, probe) != term)
                break;
            end = probe;
            stride *= 2;
        }
        // Closes the gap left by the failed probe. In the same example stride 2 tries 6 and fails,
        // then stride 1 tries 5 and matches, so the run ends at 5.
        for (stride /= 2; stride > 0; stride /= 2) {
            const int64_t probe = std::min(last, end + stride);
            if (probe > end && equipPriceTerm(f, probe) == term)
                end = probe;
        }
        total += term * static_cast<double>(end - x + 1);
        x = end + 1;
    }
    // The last run may carry the total far past the range, or to infinity, and casting such a
    // double to int32 would be undefined; hence the clamp comes first.
    if (total > INT32_MAX)
        return INT32_MAX;
    if (total < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(total);
}

} // namespace tessel
