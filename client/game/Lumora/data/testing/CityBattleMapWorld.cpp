/*
 * Changes one side of an already filled player model per call. City ownership stands in two
 * places: as owner text in the map list m_vCities, and as city lists in the league record
 * m_stCityBattleLeague. hold writes both, while setRoyalOwner and declare write one each. The
 * league id and the player's uid are read from the model during the call, so they must be set
 * before it.
 */
#include "CityBattleMapWorld.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CityBattleDb.h"
#include "CommData.h"
#include "data/ORVLDef.h"

namespace tessel {

namespace citybattlemapworld {

void setKey(CommData& data, const char* key, const std::string& value) {
    if (value.empty())
        data.m_stConfData.commConf.erase(key);
    else
        data.m_stConfData.commConf[key] = value;
}

std::vector<ORVL::TCityBattleSceneInfo> cities(const std::vector<int32_t>& ids) {
    std::vector<ORVL::TCityBattleSceneInfo> out;
    for (int32_t id : ids) {
        ORVL::TCityBattleSceneInfo c;
        c.cityId = id;
        out.push_back(c);
    }
    return out;
}

} // namespace citybattlemapworld

// The league record is left as it is. A later hold without 13 among its ids clears this owner
// again if it is the own league.
void CityBattleMapWorld::setRoyalOwner(CommData& data, const std::string& leagueId) {
    for (ORVL::TCityInfo& city : data.m_vCities)
        if (city.cityId == kRoyalCity)
            city.ownerLeagueId = leagueId;
}

void CityBattleMapWorld::removeRoyal(CommData& data) {
    auto& list = data.m_vCities;
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const ORVL::TCityInfo& c) { return c.cityId == kRoyalCity; }),
        list.end());
}

void CityBattleMapWorld::declare(CommData& data, const std::vector<int32_t>& cityIds) {
    data.m_stCityBattleLeague.warCities = citybattlemapworld::cities(cityIds);
}

void CityBattleMapWorld::hold(CommData& data, const std::vector<int32_t>& cityIds) {
    data.m_stCityBattleLeague.ownedCities = citybattlemapworld::cities(cityIds);
    const std::string own = std::to_string(data.m_stProfile.leagueSelf.leagueId);
    // Works in both directions so that the map agrees with ownedCities. With own league 77 on
    // cities 3 and 7, hold of {3} keeps "77" on 3, empties 7 and leaves a city of "88" alone.
    for (ORVL::TCityInfo& city : data.m_vCities) {
        const bool held = std::find(cityIds.begin(), cityIds.end(), city.cityId) != cityIds.end();
        if (held)
            city.ownerLeagueId = own;
        else if (city.ownerLeagueId == own)
            city.ownerLeagueId.clear();
    }
}

void CityBattleMapWorld::setJoinStatus(CommData& data, int32_t state) {
    auto& roster = data.m_stCityBattleLeague.leaguers;
    const std::string uid = std::to_string(data.m_stLoginParam.uid);
    // Indexing creates the entry if the player has none; an existing one keeps its other fields.
    roster[uid].uid = uid;
    roster[uid].joinStatus = state;
}

void CityBattleMapWorld::removeJoin(CommData& data) {
    data.m_stCityBattleLeague.leaguers.erase(std::to_string(data.m_stLoginParam.uid));
}

void CityBattleMapWorld::setDeclareMax(CommData& data, const std::string& value) {
    citybattlemapworld::setKey(data, ORVLDef::CITY_BATTLE_XZ_MAX, value);
}

void CityBattleMapWorld::setSignTribute(CommData& data, const std::string& value) {
    citybattlemapworld::setKey(data, ORVLDef::CITY_BATTLE_SIGN_TRIBUTE, value);
}

} // namespace tessel
