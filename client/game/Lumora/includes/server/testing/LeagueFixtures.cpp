#include "LeagueFixtures.h"

#include <utility>

namespace ORVL {
namespace fixtures {

namespace {

const int32_t kLeagueNow = 1700000000;

} // namespace

TLeaguePlayersDb leagueMember(const std::string& uid, int32_t position, int32_t totalContribution, int32_t contribution,
                              int32_t joinTime) {
    TLeaguePlayersDb m;
    m.uid = uid;
    m.position = position;
    m.totalContribution = totalContribution;
    m.contribution = contribution;
    m.joinTime = joinTime;
    return m;
}

// ---------------------------------------------------------------- league

LeagueBuilder& LeagueBuilder::id(int32_t leagueId, const std::string& name) {
    m_league.leagueId = leagueId;
    m_league.name = name;
    return *this;
}

LeagueBuilder& LeagueBuilder::level(int32_t level) {
    m_league.level = level;
    TLeagueBuildingDb& hall = m_league.buildings[1];
    hall.buildingId = 1;
    hall.level = level;
    return *this;
}

LeagueBuilder& LeagueBuilder::resources(int32_t funds, int32_t basalt, int32_t agarwood) {
    m_league.funds = funds;
    m_league.basalt = basalt;
    m_league.agarwood = agarwood;
    return *this;
}

LeagueBuilder& LeagueBuilder::member(const TLeaguePlayersDb& member) {
    m_league.players.push_back(member);
    return *this;
}

LeagueBuilder& LeagueBuilder::building(int32_t buildingId, int32_t level, int32_t upgradeStartTime) {
    TLeagueBuildingDb& b = m_league.buildings[buildingId];
    b.buildingId = buildingId;
    b.level = level;
    b.upgradeStartTime = upgradeStartTime;
    if (buildingId == 1)
        m_league.level = level;
    return *this;
}

LeagueBuilder& LeagueBuilder::practice(int32_t practiceId, int32_t level, int32_t upgradeStartTime) {
    TLeaguePracticeDb& p = m_league.practices[practiceId];
    p.practiceId = practiceId;
    p.level = level;
    p.upgradeStartTime = upgradeStartTime;
    return *this;
}

LeagueBuilder& LeagueBuilder::feast(int32_t feastId, int32_t eatenCount, int32_t portions,
                                    std::vector<std::string> eaterUids) {
    TLeagueAddVitDb f;
    f.feastId = feastId;
    f.eatenCount = eatenCount;
    f.portions = portions;
    f.eaterUids = std::move(eaterUids);
    m_league.addVits.push_back(f);
    return *this;
}

LeagueBuilder& LeagueBuilder::apply(const std::string& uid) {
    TLeagueApplyDb a;
    a.uid = uid;
    m_league.applies.push_back(a);
    return *this;
}

LeagueBuilder& LeagueBuilder::texts(const std::string& announcement, const std::string& declaration) {
    m_league.announcement = announcement;
    m_league.declaration = declaration;
    return *this;
}

LeagueBuilder& LeagueBuilder::dissolveTime(int32_t time) {
    m_league.dissolveTime = time;
    return *this;
}

LeagueBuilder& LeagueBuilder::quickApply(bool directJoin, int32_t minLevel, int32_t minPower, int32_t minVipLevel) {
    TLeagueQuickApplySetting& s = m_league.quickApplySetting;
    s.directJoin = directJoin;
    s.minLevel = minLevel;
    s.minPower = minPower;
    s.minVipLevel = minVipLevel;
    return *this;
}

LeagueSelfBuilder& LeagueSelfBuilder::league(int32_t leagueId) {
    m_self.leagueId = leagueId;
    return *this;
}

LeagueSelfBuilder& LeagueSelfBuilder::counts(int32_t dig, int32_t chop, int32_t feasts) {
    m_self.digCount = dig;
    m_self.chopCount = chop;
    m_self.feastCount = feasts;
    return *this;
}

LeagueSelfBuilder& LeagueSelfBuilder::practice(int32_t practiceId, int32_t level) {
    TLeaguePlayerPracticeDb& p = m_self.practices[practiceId];
    p.practiceId = practiceId;
    p.level = level;
    return *this;
}

LeagueSelfBuilder& LeagueSelfBuilder::applied(int32_t leagueId) {
    m_self.appliedLeagueIds.push_back(leagueId);
    return *this;
}

// ---------------------------------------------------------------- city battle

TCityInfo cityInfo(int32_t cityId, const std::string& ownerLeagueId, int32_t defence,
                   std::vector<std::string> challengerLeagueIds) {
    TCityInfo c;
    c.cityId = cityId;
    c.ownerLeagueId = ownerLeagueId;
    c.defence = defence;
    c.challengerLeagueIds = std::move(challengerLeagueIds);
    return c;
}

TCityBattleInfo cityBattleLeague(const std::string& leagueId, const std::string& name, int32_t level,
                                 int32_t rankValue) {
    TCityBattleInfo l;
    l.leagueId = leagueId;
    l.leagueName = name;
    l.level = level;
    l.rankValue = rankValue;
    return l;
}

TCitySceneInfo cityArea(int32_t areaId, int32_t state, std::vector<std::string> memberUids) {
    TCitySceneInfo a;
    a.areaId = areaId;
    a.state = state;
    a.memberUids = std::move(memberUids);
    return a;
}

namespace {

TCityBattleSceneInfo battleCity(int32_t cityId, std::vector<TCitySceneInfo> areas) {
    TCityBattleSceneInfo c;
    c.cityId = cityId;
    for (TCitySceneInfo& a : areas)
        c.areas[a.areaId] = std::move(a);
    return c;
}

} // namespace

CityBattleLeagueBuilder& CityBattleLeagueBuilder::league(const TCityBattleInfo& league) {
    m_info.league = league;
    return *this;
}

CityBattleLeagueBuilder& CityBattleLeagueBuilder::leaguer(const std::string& uid, int32_t joinStatus,
                                                          const std::string& roleName, int32_t power, int32_t cityId,
                                                          int32_t areaId) {
    TCityBattleLeaguerInfo& m = m_info.leaguers[uid];
    m.uid = uid;
    m.joinStatus = joinStatus;
    m.cityId = cityId;
    m.areaId = areaId;
    m.roleName = roleName;
    m.power = power;
    return *this;
}

CityBattleLeagueBuilder& CityBattleLeagueBuilder::warCity(int32_t cityId, std::vector<TCitySceneInfo> areas) {
    m_info.warCities.push_back(battleCity(cityId, std::move(areas)));
    return *this;
}

CityBattleLeagueBuilder& CityBattleLeagueBuilder::ownedCity(int32_t cityId, std::vector<TCitySceneInfo> areas) {
    m_info.ownedCities.push_back(battleCity(cityId, std::move(areas)));
    return *this;
}

CitysInfoBuilder& CitysInfoBuilder::city(const TCityInfo& city) {
    m_map.cities.push_back(city);
    return *this;
}

CitysInfoBuilder& CitysInfoBuilder::league(const TCityBattleInfo& league) {
    m_map.leaguesById[league.leagueId] = league;
    return *this;
}

CitysInfoBuilder& CitysInfoBuilder::leagueBattle(const TCityBattleLeagueInfo& info) {
    m_map.leagueBattleInfo = info;
    return *this;
}

TLeaugeMatchPair leaguePair(const TCityBattleInfo& a, int32_t starsA, const TCityBattleInfo& b, int32_t starsB,
                            int32_t result) {
    TLeaugeMatchPair p;
    p.sideA.leagueId = a.leagueId;
    p.sideA.leagueName = a.leagueName;
    p.sideA.stars = starsA;
    p.sideB.leagueId = b.leagueId;
    p.sideB.leagueName = b.leagueName;
    p.sideB.stars = starsB;
    p.result = result;
    return p;
}

TLeaugeUserMatchPair userPair(const std::string& uidA, const std::string& nameA, const std::string& uidB,
                              const std::string& nameB, int32_t result) {
    TLeaugeUserMatchPair p;
    p.userA.uid = uidA;
    p.userA.roleName = nameA;
    p.userB.uid = uidB;
    p.userB.roleName = nameB;
    p.result = result;
    return p;
}

// ---------------------------------------------------------------- full records

TLeagueDataDb fullLeagueDataDb() {
    TLeaguePlayersDb leader = leagueMember("20001", 6, 5000, 1200, kLeagueNow - 40 * 86400);
    leader.aux4 = 4;
    leader.aux6 = 6;
    leader.aux7 = 7;
    TLeagueDataDb league = LeagueBuilder()
                               .id(101, "天下会")
                               .level(3)
                               .resources(80000, 3200, 2100)
                               .member(leader)
                               .member(leagueMember("20002", 1, 300, 50, kLeagueNow - 3600))
                               .building(2, 2, kLeagueNow - 600)
                               .practice(1, 2, kLeagueNow - 1200)
                               .feast(1, 3, 10, {"20001", "20002", "20005"})
                               .apply("20009")
                               .texts("今晚攻城", "广纳豪杰")
                               .dissolveTime(kLeagueNow + 86400)
                               .quickApply(true, 20, 50000, 3)
                               .build();
    league.aux2 = 2;
    league.auxText5 = "x";
    league.buildings[1].upgradeStartTime = kLeagueNow - 60;
    league.buildings[1].aux3 = 3;
    league.buildings[2].aux3 = 3;
    TLeagueAddVitDb& feast = league.addVits[0];
    feast.auxText3 = "y";
    feast.hostText = "帮主请客";
    feast.aux5 = 5;
    feast.aux7 = 7;
    feast.aux8 = 8;
    league.applies[0].aux1 = 1;
    league.aux17 = 17;
    return league;
}

TLeagueSelfDataDb fullLeagueSelfDataDb() {
    return LeagueSelfBuilder().league(101).counts(1, 2, 1).practice(1, 3).applied(102).build();
}

TCityBattleLeagueInfo fullCityBattleLeagueInfo() {
    TCityBattleInfo own = cityBattleLeague("101", "天下会", 3, 880);
    own.aux4 = 4;
    own.aux5 = 5;
    own.aux6 = 6;
    TCityBattleLeagueInfo info = CityBattleLeagueBuilder()
                                     .league(own)
                                     .leaguer("20001", 2, "少侠", 5200, 12, 3)
                                     .leaguer("20002", 1, "云中鹤", 3100)
                                     .warCity(12, {cityArea(3, 1, {"20001"}), cityArea(4, 0)})
                                     .ownedCity(7, {cityArea(1, 1, {"20002"})})
                                     .build();
    info.auxText0 = "x";
    info.aux4 = 4;
    TCityBattleLeaguerInfo& m = info.leaguers["20001"];
    m.aux4 = 4;
    m.aux5 = 5;
    m.aux8 = 8;
    m.aux9 = 9;
    m.figureVariant = 2;
    m.figureGeneralId = "10001";
    m.aux12 = 12;
    info.warCities[0].areas[3].aux2 = 2;
    return info;
}

TCitysInfoOut fullCitysInfoOut() {
    TCityInfo held = cityInfo(7, "101", 4500, {"102"});
    held.mapLabel = "洛阳";
    held.aux2 = 2;
    held.aux3 = 3;
    held.aux4 = 4;
    held.auxText8 = "x";
    held.auxMap9[1] = 2;
    held.aux10 = 10;
    held.auxText11 = "y";
    held.defenceLossLevel = 2;
    held.aux13 = 13;
    TCityBattleLeagueInfo own = fullCityBattleLeagueInfo();
    return CitysInfoBuilder()
        .city(held)
        .city(cityInfo(12, "", 10000, {"101", "103"}))
        .league(own.league)
        .league(cityBattleLeague("102", "金钱帮", 2, 400))
        .leagueBattle(own)
        .build();
}

std::vector<TLeaugeMatchPair> fullLeagueMatchPairs() {
    return {leaguePair(cityBattleLeague("101", "天下会"), 3, cityBattleLeague("102", "金钱帮"), 1, 1),
            leaguePair(cityBattleLeague("103", "青龙会"), 2, cityBattleLeague("104", "神刀堂"), 2, 2)};
}

std::vector<TLeaugeUserMatchPair> fullUserMatchPairs() {
    TLeaugeUserMatchPair p = userPair("20001", "少侠", "30001", "燕南天", 1);
    p.userA.aux1 = 1;
    p.userA.aux2 = 2;
    p.userA.aux4 = 4;
    p.userA.level = 32;
    p.userB.aux1 = 1;
    p.userB.aux2 = 2;
    p.userB.aux4 = 4;
    p.userB.level = 35;
    return {p, userPair("20002", "云中鹤", "30002", "花无缺", 2)};
}

} // namespace fixtures
} // namespace ORVL
