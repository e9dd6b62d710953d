/*
 * Builds ready-made league and city battle records in three layers. Small functions and chained
 * builders fill single records; the full... functions combine them and then set further fields
 * directly; the leagueWorld... functions turn two static tables into one consistent league. The
 * world functions meet in leagueWorldMemberUids, so calls that describe the same league need the
 * same ownUid and ownPosition, and the same now where they take it. In the builders, entries
 * stored by id are overwritten on a repeated call, while entries appended to a list are kept as
 * duplicates.
 */
#include "LeagueFixtures.h"

#include <utility>

#include "SocialGameCommDef.h"

namespace ORVL {
namespace fixtures {

namespace {

// Fixed clock of the full records, so their times are the same on each run. The world functions
// take now from the caller instead.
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

// The league's level is held twice, in the league itself and as the level of building 1, and this
// sets both. The hall's upgradeStartTime is not touched, so a start time given earlier through
// building(1, ...) survives.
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

// Members keep the order of the calls. Nothing looks for a uid that is already in the list.
LeagueBuilder& LeagueBuilder::member(const TLeaguePlayersDb& member) {
    m_league.players.push_back(member);
    return *this;
}

// Writes the whole triple, so a second call for the same building also replaces its start time.
LeagueBuilder& LeagueBuilder::building(int32_t buildingId, int32_t level, int32_t upgradeStartTime) {
    TLeagueBuildingDb& b = m_league.buildings[buildingId];
    b.buildingId = buildingId;
    b.level = level;
    b.upgradeStartTime = upgradeStartTime;
    // The reverse of level(): building 1 carries the league's level, and without this line the two
    // copies would differ after building(1, ...).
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

// eatenCount is stored as given and not derived from eaterUids, so the two may differ: the world's
// second feast has 10 portions eaten but lists 4 eaters. The host text has no parameter; callers
// set it on the built league through addVits.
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

// Stored by art id like the league's own arts, but the player's record gets no start time.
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

// Shared by warCity and ownedCity, which differ only in the list they append to. It turns the list
// of areas into entries stored by area id, so a later area with the same id replaces the earlier
// one.
TCityBattleSceneInfo battleCity(int32_t cityId, std::vector<TCitySceneInfo> areas) {
    TCityBattleSceneInfo c;
    c.cityId = cityId;
    // The loop needs a non-const reference: each area is moved out of the by-value parameter,
    // which is not used again.
    for (TCitySceneInfo& a : areas)
        c.areas[a.areaId] = std::move(a);
    return c;
}

} // namespace

CityBattleLeagueBuilder& CityBattleLeagueBuilder::league(const TCityBattleInfo& league) {
    m_info.league = league;
    return *this;
}

// Leaguers are stored by uid. A repeated call rewrites these six fields and leaves the others,
// such as the figure fields, as they were.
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

// Stored under the league's own leagueId, which must therefore be filled in before the call. Two
// leagues with the same id leave only the later one, while city() would keep both cities.
CitysInfoBuilder& CitysInfoBuilder::league(const TCityBattleInfo& league) {
    m_map.leaguesById[league.leagueId] = league;
    return *this;
}

// Holds one battle record; a second call replaces the first. It does not add info.league to
// leaguesById, so a caller who wants it there also calls league().
CitysInfoBuilder& CitysInfoBuilder::leagueBattle(const TCityBattleLeagueInfo& info) {
    m_map.leagueBattleInfo = info;
    return *this;
}

// Takes only id and name from each league; level and rankValue are dropped. The result is stored
// as given and not worked out from the stars.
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
    // Joined 40 days before kLeagueNow, while the second member joined an hour before it.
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
    // In these records an aux field gets the number in its own name, so two swapped fields within
    // a record show up as wrong values.
    league.aux2 = 2;
    league.auxText5 = "x";
    // Building 1 exists because level(3) created it. Building 2 already has its start time from
    // the chain, so only its aux3 is added below.
    league.buildings[1].upgradeStartTime = kLeagueNow - 60;
    league.buildings[1].aux3 = 3;
    league.buildings[2].aux3 = 3;
    // Index 0 is valid because the chain added exactly one feast; applies[0] below relies on the
    // single apply() in the same way. Dropping either call would make the access run past an empty
    // list.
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
    // The aux fields are set before own goes to the builder, since league() stores a copy and
    // later changes to own would not reach it.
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
    // The uid must match the one given to leaguer() above. This leaguer's city 12 and area 3 also
    // agree with the war city, whose area 3 lists the same uid.
    TCityBattleLeaguerInfo& m = info.leaguers["20001"];
    m.aux4 = 4;
    m.aux5 = 5;
    m.aux8 = 8;
    m.aux9 = 9;
    m.figureVariant = 2;
    m.figureGeneralId = "10001";
    m.aux12 = 12;
    // The two indexes differ in kind: 0 is the position in the list of war cities, 3 is the area
    // id battleCity stored the area under.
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
    // Used twice below: its league goes into the map's leagues by id, and the whole record becomes
    // the battle info, so both places agree on league 101.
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
    // Both pairs use made-up leagues built from id and name alone, as leaguePair reads nothing
    // else. The first has stars 3 to 1, the second an even 2 to 2.
    return {leaguePair(cityBattleLeague("101", "天下会"), 3, cityBattleLeague("102", "金钱帮"), 1, 1),
            leaguePair(cityBattleLeague("103", "青龙会"), 2, cityBattleLeague("104", "神刀堂"), 2, 2)};
}

std::vector<TLeaugeUserMatchPair> fullUserMatchPairs() {
    // Both sides get the same aux values, so only uid, name and level (32 against 35) tell them
    // apart. The second pair keeps what userPair sets and nothing more.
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

// ---------------------------------------------------------------- the league world

namespace leaguefixtures {

// One table row feeds two records: position, contributions and join time go to the league's
// member, the rest to the hot data. Rows are filled by field order, and as nearly all fields are
// int32_t, reordering them would compile and silently mix up the values.
struct WorldMember {
    const char* uid;
    int32_t position;
    int32_t totalContribution;
    int32_t contribution;
    int32_t joinedDaysAgo;
    // Hot data: level, name, portrait general, fight power, beauties, hours since online, VIP, portrait variant.
    int32_t level;
    const char* name;
    int32_t portrait;
    int32_t power;
    int32_t beauties;
    int32_t offlineHours;
    int32_t vip;
    int32_t variant;
};

// Row order matters: the feasts pick eaters by index, and the member uids are matched to rows by
// index. Positions 6 to 2 occur once, position 1 three times. Level, total contribution and power
// all fall from top to bottom, but contribution does not: 800 in the seventh row is above 700 in
// the fifth, so sorting by it gives another order.
const WorldMember kWorldMembers[] = {
    {"30001", 6, 5800, 1200, 40, 45, "萧远山", 10001, 68000, 12, 0, 8, 3},
    {"30002", 5, 4300, 900, 38, 43, "慕容复", 1, 61000, 9, 2, 6, 1},
    {"30003", 4, 3100, 450, 30, 41, "段正淳", 2, 52000, 7, 5, 3, 2},
    {"30004", 3, 2600, 300, 25, 40, "阿朱", 3, 47000, 11, 26, 4, 3},
    {"30005", 2, 1900, 700, 16, 38, "游坦之", 1, 39000, 4, 49, 0, 1},
    {"30006", 1, 1200, 150, 9, 36, "钟灵", 2, 33000, 5, 3, 2, 3},
    {"30007", 1, 800, 800, 4, 33, "包不同", 3, 27000, 2, 75, 0, 2},
    {"30008", 1, 150, 60, 1, 31, "风波恶", 10001, 21000, 1, 130, 1, 1},
};

// Applicants are not members yet, so position, both contributions and the days since joining are
// 0; only the hot data part of the row is used.
const WorldMember kWorldApplicants[] = {
    {"30101", 0, 0, 0, 0, 35, "王语嫣", 2, 36000, 3, 1, 5, 3},
    {"30102", 0, 0, 0, 0, 32, "木婉清", 3, 25000, 2, 8, 0, 3},
};

const int32_t kWorldDay = 86400;

// The uid is passed apart from the row because the player's own uid may stand in for the row's.
// Such a player then appears with the row's name, level and power.
THotDataInfo worldHotData(const WorldMember& m, const std::string& uid, int32_t now) {
    THotDataInfo info;
    info.uid = uid;
    info.values[1] = std::to_string(m.level);
    info.values[2] = m.name;
    info.values[3] = std::to_string(m.portrait);
    info.values[4] = std::to_string(m.power);
    info.values[5] = std::to_string(m.beauties);
    // Hours offline become a point in time: 26 hours gives now - 93600, and 0 hours gives now
    // itself.
    info.values[6] = std::to_string(now - m.offlineHours * 3600);
    info.values[7] = std::to_string(m.vip);
    info.values[14] = std::to_string(m.variant);
    return info;
}

TTitleRecordDb worldEvent(int32_t msgId, int16_t templateId, std::map<std::string, std::string> params, int32_t time) {
    TTitleRecordDb r;
    r.msgId = msgId;
    r.title.templateId = templateId;
    r.title.params = std::move(params);
    r.time = time;
    return r;
}

TLeagueItemInfoDb worldCost(int32_t type, int32_t amount) {
    TLeagueItemInfoDb c;
    c.resourceType = type;
    c.amount = amount;
    return c;
}

} // namespace leaguefixtures

// Returns one uid per row of kWorldMembers, in row order, with the player's uid in place of the
// first member at ownPosition. Callers rely on that equal length and order to pair uids with rows.
std::vector<std::string> leagueWorldMemberUids(const std::string& ownUid, int32_t ownPosition) {
    std::vector<std::string> uids;
    // Starting as placed switches the replacement off: with no uid or with position 0 the player
    // is not in the league and the table's uids come back unchanged.
    bool placed = ownUid.empty() || ownPosition == 0;
    for (const leaguefixtures::WorldMember& m : leaguefixtures::kWorldMembers) {
        // Only the first match is replaced. At position 1 the player takes the place of 30006,
        // while 30007 and 30008 stay. A position found in no row, such as 7, leaves the player
        // out.
        if (!placed && m.position == ownPosition) {
            uids.push_back(ownUid);
            placed = true;
        } else {
            uids.push_back(m.uid);
        }
    }
    return uids;
}

std::vector<std::string> leagueWorldApplicantUids() {
    std::vector<std::string> uids;
    for (const leaguefixtures::WorldMember& m : leaguefixtures::kWorldApplicants)
        uids.push_back(m.uid);
    return uids;
}

// The player inherits the replaced row's contributions and join time, so the league has eight
// members whether or not the player is one of them. upgrading changes nothing but the start time
// of building 2.
TLeagueDataDb leagueWorldLeague(int32_t now, const std::string& ownUid, int32_t ownPosition, bool upgrading) {
    using leaguefixtures::kWorldDay;
    LeagueBuilder b;
    b.id(kLeagueWorldId, "青龙镖盟")
        .level(kLeagueWorldLevel)
        .resources(5200, 1800, 1500)
        .texts("今晚八点木场集合，帮主请客", "广纳天下豪杰，共护青龙镖路")
        .quickApply(false);
    const std::vector<std::string> uids = leagueWorldMemberUids(ownUid, ownPosition);
    // The index ties each uid to its table row, which holds because leagueWorldMemberUids adds one
    // uid per row.
    for (size_t i = 0; i < uids.size(); ++i) {
        const leaguefixtures::WorldMember& m = leaguefixtures::kWorldMembers[i];
        b.member(
            leagueMember(uids[i], m.position, m.totalContribution, m.contribution, now - m.joinedDaysAgo * kWorldDay));
    }
    const int32_t started = upgrading ? now - kLeagueWorldUpgradeAge : 0;
    // Building 1 is absent here because level() above has already created it.
    b.building(2, 2, started).building(3, 3).building(4, 3).building(5, 2).building(6, 3);
    b.practice(1, 2).practice(2, 1);
    // Feast 1 has 2 of 10 portions eaten, feast 2 is used up. Eaters come from uids, so a player
    // at position 5 or 2 (index 1 or 4) counts as an eater of feast 2, while one at position 6 has
    // eaten at neither.
    b.feast(1, 2, 10, {uids[6], uids[7]}).feast(2, 10, 10, {uids[1], uids[4], uids[6], uids[7]});
    for (const std::string& uid : leagueWorldApplicantUids())
        b.apply(uid);
    TLeagueDataDb league = b.build();
    // The indexes follow the order of the feast() calls above: 0 is feast 1 and 1 is feast 2.
    // Swapping those calls would swap the host texts.
    league.addVits[0].hostText = "副帮主请客";
    league.addVits[1].hostText = "帮主请客";
    return league;
}

// The studied levels equal the league's levels of arts 1 and 2 in leagueWorldLeague.
TLeagueSelfDataDb leagueWorldSelf() {
    return LeagueSelfBuilder().league(kLeagueWorldId).counts(0, 1, 0).practice(1, 2).practice(2, 1).build();
}

// Gives ten entries, eight members and then two applicants. With the same ownUid and ownPosition
// as leagueWorldLeague, the uids match those of its players and applies.
std::vector<THotDataInfo> leagueWorldHotData(int32_t now, const std::string& ownUid, int32_t ownPosition) {
    std::vector<THotDataInfo> out;
    const std::vector<std::string> uids = leagueWorldMemberUids(ownUid, ownPosition);
    for (size_t i = 0; i < uids.size(); ++i)
        out.push_back(leaguefixtures::worldHotData(leaguefixtures::kWorldMembers[i], uids[i], now));
    for (const leaguefixtures::WorldMember& m : leaguefixtures::kWorldApplicants)
        out.push_back(leaguefixtures::worldHotData(m, m.uid, now));
    return out;
}

// Two lists under keys 1 and 2, each from oldest to newest with rising message ids. Names are
// fixed text from the member table and do not follow ownUid, so a player in a member's place does
// not change them.
std::map<int32_t, std::vector<TTitleRecordDb>> leagueWorldEvents(int32_t now) {
    using leaguefixtures::worldEvent;
    std::map<int32_t, std::vector<TTitleRecordDb>> out;
    out[1] = {worldEvent(5001, 601, {{"level", "3"}}, now - 5 * 86400),
              worldEvent(5002, 602, {{"building", "石场"}, {"level", "3"}}, now - 3600),
              worldEvent(5003, 603, {{"name", "副帮主"}}, now - 600)};
    // The first event's age of 9 days equals joinedDaysAgo in the row of the member it names; a
    // change to one needs the same change to the other.
    out[2] = {worldEvent(5101, 611, {{"name", "钟灵"}}, now - 9 * 86400),
              worldEvent(5102, 612, {{"name", "阿朱"}, {"count", "200"}}, now - 7200),
              worldEvent(5103, 613, {{"name", "游坦之"}, {"count", "7"}}, now - 1800),
              worldEvent(5104, 614, {{"name", "风波恶"}}, now - 300)};
    return out;
}

// Covers league levels 1 to 5 and buildings 1 to 6 at those levels, enough for every building
// leagueWorldLeague places. It adds to conf: a league row is replaced whole, while building rows
// and settings have only the named fields changed.
void addLeagueWorldConf(TConfData& conf) {
    using leaguefixtures::worldCost;
    for (int32_t level = 1; level <= 5; ++level) {
        TLeagueCF row;
        row.otherBuildingsMaxLevel = level;
        row.memberLimit = 10 + 10 * level;
        // Integer division makes the limits rise in steps: for levels 1 to 5 this gives 1, 1, 2,
        // 2, 2, and the elder limit below gives 2, 3, 3, 4, 4.
        row.viceLeaderLimit = 1 + level / 3;
        row.guardianLimit = 2;
        row.elderLimit = 2 + level / 2;
        row.eliteLimit = 4 + level;
        // The brackets matter: level / 2 is cut to a whole number first, giving 10, 15, 15, 20,
        // 20. Without them level 3 would give 10 + 15 / 2 = 17.
        row.feastStamina = 10 + 5 * (level / 2);
        conf.leagues[level] = row;
    }
    for (int32_t building = 1; building <= 6; ++building) {
        for (int32_t level = 1; level <= 5; ++level) {
            TLeagueBuildingCF& row = conf.leagueBuildings[building][level];
            row.upgradeSeconds = 3600 * level;
            // At level 3 this is 3000, 900 and 900, which the world's stock of 5200, 1800 and 1500
            // can pay; at level 5 the funds still suffice with 5000 and the other two, at 1500
            // each, just do.
            row.upgradeCosts = {worldCost(1, 1000 * level), worldCost(2, 300 * level), worldCost(3, 300 * level)};
            row.speedUpCosts = {worldCost(1, 10)};
            // Buildings 2 and 4 produce and 3 and 5 store; 1 and 6 get neither set of fields. At
            // level 3 a producer yields 15 per 10 minutes and allows 3 gathers a day.
            if (building == 2 || building == 4) {
                row.outputPer10Min = 5 * level;
                row.dailyGatherLimit = 2 + level / 2;
            }
            if (building == 3 || building == 5)
                row.storageLimit = 1000 * level;
        }
    }
    // The shared settings and each zone's are written alike, so a lookup finds the same values in
    // either. The pointers stay valid because no zone is added or removed between the two loops.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        (*settings)["league_dismiss_time"] = std::to_string(kLeagueWorldDismissDelay);
        (*settings)["league_eat_times"] = std::to_string(kLeagueWorldEatTimes);
    }
}

} // namespace fixtures
} // namespace ORVL
