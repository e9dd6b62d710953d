#include "MeetList.h"

#include <set>

#include "CommData.h"

namespace tessel {

int32_t meetMapBeautyId(const CommData& data, int32_t mapId) {
    const ORVL::TConfData& conf = data.m_stConfData;
    for (const auto& section : conf.pveMapIdsBySection) {
        for (int32_t id : section.second) {
            if (id != mapId)
                continue;
            auto map = conf.pveMaps.find(id);
            if (map == conf.pveMaps.end())
                continue;
            for (const ORVL::TPveLvlCF& stage : map->second.levels)
                if (stage.beautyId != 0)
                    return stage.beautyId;
        }
    }
    return 0;
}

std::vector<int16_t> meetKnownIds(const CommData& data) {
    std::vector<int16_t> ids;
    const auto& known = data.m_stLoginData.beauties;
    for (const auto& row : data.m_stConfData.beauties)
        if (known.count(row.first) != 0)
            ids.push_back(row.first);
    return ids;
}

std::vector<int16_t> meetUpcomingIds(const CommData& data) {
    std::vector<int16_t> ids;
    const auto& progress = data.m_stProfile.pveStat.maps;
    if (progress.empty())
        return ids;
    const int64_t reached = progress.rbegin()->first;
    int64_t total = 0;
    for (const auto& section : data.m_stConfData.pveMapIdsBySection)
        total += static_cast<int64_t>(section.second.size());
    // Only listed ids can bring a beauty, so the walk from the reached map up to
    // the count visits those alone, in ascending order: the same beauties, and
    // no long walk from a far negative id in the progress.
    std::set<int32_t> listed;
    for (const auto& section : data.m_stConfData.pveMapIdsBySection)
        for (int32_t id : section.second)
            if (id >= reached && id < total)
                listed.insert(id);
    const auto& known = data.m_stLoginData.beauties;
    for (int32_t mapId : listed) {
        // Stage beauty ids are int16, as the configuration's keys.
        const auto id = static_cast<int16_t>(meetMapBeautyId(data, mapId));
        if (id == 0 || data.m_stConfData.beauties.count(id) == 0 || known.count(id) != 0)
            continue;
        ids.push_back(static_cast<int16_t>(id));
        if (ids.size() >= kMeetUpcomingMax)
            break;
    }
    return ids;
}

void meetListBeauties(const CommData& data, std::vector<ORVL::TBeautyCF>& out) {
    const auto& conf = data.m_stConfData.beauties;
    for (int16_t id : meetKnownIds(data))
        out.push_back(conf.at(id));
    for (int16_t id : meetUpcomingIds(data))
        out.push_back(conf.at(id));
}

} // namespace tessel
