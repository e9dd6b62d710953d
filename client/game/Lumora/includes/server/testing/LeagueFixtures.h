// Test fixtures of the league and city battle state: a league with members,
// buildings, arts, feasts and applications; the player's own membership; the
// city map, the own league's battle state and the pairings. Builders set what
// a test is about; the full fixtures set every field to a value other than
// its default. For tests only; link records_testing.
#pragma once

#include "CityBattleDb.h"
#include "LeagueDb.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ORVL {
namespace fixtures {

// One member; position 1 member .. 6 leader.
TLeaguePlayersDb leagueMember(const std::string& uid, int32_t position, int32_t totalContribution = 0,
                              int32_t contribution = 0, int32_t joinTime = 0);

class LeagueBuilder {
public:
    LeagueBuilder& id(int32_t leagueId, const std::string& name);
    // The league level; also the level of building 1, the council hall.
    LeagueBuilder& level(int32_t level);
    LeagueBuilder& resources(int32_t funds, int32_t basalt, int32_t agarwood);
    LeagueBuilder& member(const TLeaguePlayersDb& member);
    LeagueBuilder& building(int32_t buildingId, int32_t level, int32_t upgradeStartTime = 0);
    LeagueBuilder& practice(int32_t practiceId, int32_t level, int32_t upgradeStartTime = 0);
    LeagueBuilder& feast(int32_t feastId, int32_t eatenCount, int32_t portions,
                         std::vector<std::string> eaterUids = {});
    LeagueBuilder& apply(const std::string& uid);
    LeagueBuilder& texts(const std::string& announcement, const std::string& declaration);
    LeagueBuilder& dissolveTime(int32_t time);
    LeagueBuilder& quickApply(bool directJoin, int32_t minLevel = 1, int32_t minPower = 0, int32_t minVipLevel = 0);

    const TLeagueDataDb& build() const { return m_league; }

private:
    TLeagueDataDb m_league;
};

class LeagueSelfBuilder {
public:
    LeagueSelfBuilder& league(int32_t leagueId);
    // Today's basalt and agarwood collections and feasts eaten.
    LeagueSelfBuilder& counts(int32_t dig, int32_t chop, int32_t feasts);
    LeagueSelfBuilder& practice(int32_t practiceId, int32_t level);
    LeagueSelfBuilder& applied(int32_t leagueId);

    const TLeagueSelfDataDb& build() const { return m_self; }

private:
    TLeagueSelfDataDb m_self;
};

// A city of the map; an empty owner = nobody holds it.
TCityInfo cityInfo(int32_t cityId, const std::string& ownerLeagueId = "", int32_t defence = 0,
                   std::vector<std::string> challengerLeagueIds = {});
// A league taking part in the battle.
TCityBattleInfo cityBattleLeague(const std::string& leagueId, const std::string& name, int32_t level = 1,
                                 int32_t rankValue = 0);
// One area of a city; state 1 = taken by the own league.
TCitySceneInfo cityArea(int32_t areaId, int32_t state, std::vector<std::string> memberUids = {});

class CityBattleLeagueBuilder {
public:
    CityBattleLeagueBuilder& league(const TCityBattleInfo& league);
    // joinStatus 0 not signed in, 1 signed in, 2 placed at cityId / areaId.
    CityBattleLeagueBuilder& leaguer(const std::string& uid, int32_t joinStatus, const std::string& roleName,
                                     int32_t power = 1000, int32_t cityId = 0, int32_t areaId = 0);
    CityBattleLeagueBuilder& warCity(int32_t cityId, std::vector<TCitySceneInfo> areas = {});
    CityBattleLeagueBuilder& ownedCity(int32_t cityId, std::vector<TCitySceneInfo> areas = {});

    const TCityBattleLeagueInfo& build() const { return m_info; }

private:
    TCityBattleLeagueInfo m_info;
};

class CitysInfoBuilder {
public:
    CitysInfoBuilder& city(const TCityInfo& city);
    CitysInfoBuilder& league(const TCityBattleInfo& league);
    CitysInfoBuilder& leagueBattle(const TCityBattleLeagueInfo& info);

    const TCitysInfoOut& build() const { return m_map; }

private:
    TCitysInfoOut m_map;
};

TLeaugeMatchPair leaguePair(const TCityBattleInfo& a, int32_t starsA, const TCityBattleInfo& b, int32_t starsB,
                            int32_t result = 0);
TLeaugeUserMatchPair userPair(const std::string& uidA, const std::string& nameA, const std::string& uidB,
                              const std::string& nameB, int32_t result = 0);

TLeagueDataDb fullLeagueDataDb();
TLeagueSelfDataDb fullLeagueSelfDataDb();
TCityBattleLeagueInfo fullCityBattleLeagueInfo();
TCitysInfoOut fullCitysInfoOut();
// Stage pairings of leagues and of members, every field set.
std::vector<TLeaugeMatchPair> fullLeagueMatchPairs();
std::vector<TLeaugeUserMatchPair> fullUserMatchPairs();

} // namespace fixtures
} // namespace ORVL
