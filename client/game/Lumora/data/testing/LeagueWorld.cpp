/*
 * Installs the league world from LeagueFixtures into CommData, writing configuration, league, own
 * state, hot data and events from the same time, uid and position so that they agree.
 */
#include "LeagueWorld.h"

#include "CommData.h"
#include "LeagueFixtures.h"
#include "SocialGameCommDef.h"

namespace tessel {

void LeagueWorld::addConf(ORVL::TConfData& conf) {
    ORVL::fixtures::addLeagueWorldConf(conf);
}

std::string LeagueWorld::ownUid(const CommData& data) {
    return std::to_string(data.m_stLoginParam.uid);
}

void LeagueWorld::put(CommData& data, int32_t now, int32_t position, bool upgrading) {
    addConf(data.m_stConfData);
    const std::string uid = ownUid(data);
    data.m_stLeagueData = ORVL::fixtures::leagueWorldLeague(now, uid, position, upgrading);
    // The shared self state comes first; position 0 then clears its league id.
    data.m_stProfile.leagueSelf = ORVL::fixtures::leagueWorldSelf();
    if (position == 0)
        data.m_stProfile.leagueSelf.leagueId = 0;
    // Each entry is a copy, so the player's can be altered before saving. An empty role name or a
    // level of 0 keeps the fixture's value.
    for (ORVL::THotDataInfo info : ORVL::fixtures::leagueWorldHotData(now, uid, position)) {
        // The player's own summary says what the player is.
        if (info.uid == uid) {
            if (!data.m_stProfile.roleName.empty())
                info.values[2] = data.m_stProfile.roleName;
            if (data.m_stProfile.avatarLvl > 0)
                info.values[1] = std::to_string(data.m_stProfile.avatarLvl);
        }
        data.saveHotData(info);
    }
    data.m_mapLeagueEventMsgs = ORVL::fixtures::leagueWorldEvents(now);
}

} // namespace tessel
