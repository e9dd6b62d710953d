// Test fixtures of the league and city battle state: a league with members,
// buildings, arts, feasts and applications; the player's own membership; the
// city map, the own league's battle state and the pairings. Builders set what
// a test is about; the full fixtures set every field to a value other than
// its default. For tests only; link records_testing.
#pragma once

#include "CityBattleDb.h"
#include "LeagueDb.h"
#include "NoticeMsg.h"
#include "ProfileExt.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ORVL {

struct TConfData;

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

// ---------------------------------------------------------------- the league world
// One league as its member screens show it, shared by the stand-in's scenarios
// and the client tests; times count back from `now` (server seconds). League
// kLeagueWorldId, "青龙镖盟", level kLeagueWorldLevel: eight members holding
// every position (leader, vice leader, guardian, elder, elite and three members,
// within the level's office limits of addLeagueWorldConf), two applications,
// buildings 1 to 6 (building kLeagueWorldUpgrading upgrading for
// kLeagueWorldUpgradeAge seconds of its kLeagueWorldUpgradeSeconds when asked),
// two feasts (one open to the player at any position, eaten by the two members
// the player never replaces; one eaten up), an announcement and a
// declaration, no dissolution.
const int32_t kLeagueWorldId = 88;
const int32_t kLeagueWorldLevel = 3;
const int32_t kLeagueWorldUpgrading = 2;
const int32_t kLeagueWorldUpgradeSeconds = 7200;
const int32_t kLeagueWorldUpgradeAge = 1800;
// Feasts a member may eat a day, and the delay of a dissolution.
const int32_t kLeagueWorldEatTimes = 2;
const int32_t kLeagueWorldDismissDelay = 86400;

// The members' user ids in list order; the first member of ownPosition takes
// ownUid (an empty ownUid or position 0 leaves the player out).
std::vector<std::string> leagueWorldMemberUids(const std::string& ownUid = "", int32_t ownPosition = 6);
// The applicants' user ids.
std::vector<std::string> leagueWorldApplicantUids();
TLeagueDataDb leagueWorldLeague(int32_t now, const std::string& ownUid = "", int32_t ownPosition = 6,
                                bool upgrading = true);
// The player's own state in the world: dug 0 and cut once today, no feast eaten, two arts studied.
TLeagueSelfDataDb leagueWorldSelf();
// The hot data of every member (keys 1 to 7 and 14), in list order, then of the two applicants.
std::vector<THotDataInfo> leagueWorldHotData(int32_t now, const std::string& ownUid = "", int32_t ownPosition = 6);
// The league's event messages: kind 1 the league's own, kind 2 its members'.
std::map<int32_t, std::vector<TTitleRecordDb>> leagueWorldEvents(int32_t now);
// League levels 1 to 5 with their office limits, every level of buildings 1 to 6
// (upgrade times and costs, yields and daily limits of 2 and 4, storage of 3 and
// 5), and "league_dismiss_time" and "league_eat_times" in the shared and every
// zone's settings.
void addLeagueWorldConf(TConfData& conf);

} // namespace fixtures
} // namespace ORVL
