/*
 * Fills a test's configuration and builds ranking and reply data in memory. The two configuration
 * helpers edit the caller's conf in place, while the rest return new lists. preachers runs first,
 * because preacherBeauties takes its output and reads the uid and head picture back out of it.
 */
#include "SermonFixtures.h"

#include <map>

#include "HotDataKeys.h"
#include "SocialGameCommDef.h"

namespace ORVL {
namespace fixtures {

void setSermonKeys(TConfData& conf, const SermonKeys& keys) {
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    // Zones already in conf get the keys; one added after this call does not.
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        (*settings)["dailyvit_time1"] = keys.noon;
        (*settings)["dailyvit_time2"] = keys.afternoon;
        (*settings)["dailyvit_period"] = keys.period;
        (*settings)["dailyvit_value"] = keys.value;
        (*settings)["dailyvit_cost"] = keys.cost;
    }
}

// Rows are edited, not added, so an empty privilege table stays empty.
void grantMakeUpFrom(TConfData& conf, int32_t level) {
    for (TVipPrivilegeCF& row : conf.vipPrivileges)
        row.canMakeUpPreach = row.vipLevel >= level ? 1 : 0;
}

// The sum is numeric: rank 12 gives "30012".
std::string preacherUid(int32_t rank) {
    return std::to_string(30000 + rank);
}

std::vector<THotDataInfo> preachers(int32_t count, const std::vector<std::string>& headPics,
                                    const std::vector<std::string>& styles) {
    std::vector<THotDataInfo> out;
    for (int32_t rank = 1; rank <= count; ++rank) {
        // With three pictures, rank 4 has i = 3 and 3 % 3 = 0, the first picture again.
        const size_t i = static_cast<size_t>(rank - 1);
        THotDataInfo p;
        p.uid = preacherUid(rank);
        p.values[HOT_DATA_NICK] = "传道" + std::to_string(rank);
        p.values[HOT_DATA_LVL] = std::to_string(70 - rank);
        // An empty list would make the modulo divide by zero; skipping it leaves the key absent,
        // which preacherBeauties checks for.
        if (!headPics.empty())
            p.values[HOT_DATA_HEAD_PIC] = headPics[i % headPics.size()];
        if (!styles.empty())
            p.values[HOT_DATA_HEAD_STYLE] = styles[i % styles.size()];
        out.push_back(p);
    }
    return out;
}

std::vector<TPKProfileWrapper> preacherBeauties(const std::vector<THotDataInfo>& preachers,
                                                const std::vector<int16_t>& beautyIds) {
    std::vector<TPKProfileWrapper> out;
    for (size_t i = 0; i < preachers.size(); ++i) {
        TPKProfileWrapper entry;
        auto pic = preachers[i].values.find(HOT_DATA_HEAD_PIC);
        // The picture must be a decimal text, since std::stoi throws on anything else.
        if (pic != preachers[i].values.end())
            entry.general.general.petId = static_cast<int16_t>(std::stoi(pic->second));
        // The owner travels as "_" and the uid.
        entry.general.general.ownerKey = "_" + preachers[i].uid;
        // A list shorter than the preachers gives the remaining ones no beauty.
        const int16_t beauty = i < beautyIds.size() ? beautyIds[i] : 0;
        entry.hasBeauty = beauty != 0;
        if (entry.hasBeauty) {
            entry.beauty.beauty.beautyId = beauty;
            entry.beauty.beauty.state = 3;
        }
        out.push_back(entry);
    }
    return out;
}

} // namespace fixtures
} // namespace ORVL
