/*
 * Fills the running client with the player and configuration values that the result pages read,
 * and builds short reports for them. The values go straight into the client's shared data, so they
 * have to be in place before a panel is shown. Some parts, such as the team and the sects, are
 * replaced, while others are added to what the battle fixture already set. The reports hold one
 * round with one hit.
 */
#include "fight_result_fixture.h"

namespace fighttest {

using namespace ORVL;

namespace {

// Each entry of the last argument makes one meridian line with that many points: {25, 25} gives
// two lines of 25, an empty list gives none. The id is narrowed to 16 bits, which 10001 still
// fits.
TGeneralInfo general(int32_t id, int16_t level, int32_t exp, int32_t next, int32_t star,
                     std::vector<int> pointsPerLine) {
    TGeneralInfo g;
    g.general.petId = static_cast<int16_t>(id);
    g.general.level = level;
    g.general.exp = exp;
    g.nextLevelExp = next;
    g.star = star;
    for (int points : pointsPerLine) {
        TGeneralChannel line;
        line.points.resize(static_cast<size_t>(points));
        g.general.channels.push_back(line);
    }
    return g;
}

// The monster lists decide how many stars a level is worth: none filled for one star, the second
// list for two, the second and third for three.
TPveLvlCF level(int32_t id, int stars) {
    TPveLvlCF l;
    l.id = id;
    if (stars >= 2) {
        l.monsterIds2 = {1};
    }
    if (stars >= 3) {
        l.monsterIds3 = {1};
    }
    return l;
}

} // namespace

void ResultTest::setUpPlayer() {
    tessel::CommData* d = data();
    d->m_stProfile.avatarLvl = 9;
    d->m_stProfile.exp = 500;
    d->m_stProfile.charmExp = 40;
    d->m_stProfile.charmLvl = 3;
    d->m_stProfileBrief.nextLevelExp = 1000;
    d->m_stProfileBrief.nextCharmLevelValue = 100;
    d->m_stLoginData.generals[1] = general(1, 10, 300, 1000, 1, {25, 25});
    d->m_stLoginData.generals[2] = general(2, 20, 50, 2000, 2, {3});
    d->m_stLoginData.generals[kOwnHero] = general(kOwnHero, 30, 0, 3000, 1, {});
    // The team is emptied first, so it holds exactly generals 1 and 2; the own hero is owned but
    // stays outside it.
    d->m_stLoginData.team.clear();
    for (int32_t id : {1, 2}) {
        TTeamGeneralDb slot;
        slot.generalId = static_cast<int16_t>(id);
        d->m_stLoginData.team.push_back(slot);
    }
    // Between the two needs set below, 100 and 300, so the first prestige row is reached and the
    // second is not.
    d->m_stLoginData.prestiges[kSect].prestige = 120;

    TConfData& c = conf();
    TSectsCF sect;
    sect.id = kSect;
    sect.name = "青城派";
    c.sects = {sect};
    // The same variable is reused; the list above already holds its own copy of the first sect.
    sect.id = kEmptySect;
    sect.name = "峨眉派";
    c.sects.push_back(sect);
    TPrestigeLvlCF rank;
    rank.prestigeNeed = 100;
    c.prestigeLvlsBySect[kSect].push_back(rank);
    rank.prestigeNeed = 300;
    c.prestigeLvlsBySect[kSect].push_back(rank);
    // Makes an entry without rows, which differs from a sect that has no entry at all.
    c.prestigeLvlsBySect[kEmptySect] = {};
    TStandardScoreCF standard;
    standard.equipStrength = standard.leagueArts = standard.generalPower = standard.equipGrade = 100;
    standard.beauties = standard.channels = standard.formation = 100;
    // Level 9 is the player's own and 30 the own hero's; all four levels share the same standards.
    for (int32_t lv : {9, 25, 30, 40}) {
        c.standardScores[lv] = standard;
    }
    // Channel line 1 opens at 5 for star grade 1 and at 50 for star grade 2.
    c.generalChannelCnts[1].line1Level = 5;
    c.generalChannelCnts[2].line1Level = 50;
    c.commConf["league_join_lv"] = "20";
    // VIP rows 0 to 3 with extra caps 0, 0, 5, 5 (the battle's speed columns kept).
    c.vipPrivileges.resize(std::max<size_t>(c.vipPrivileges.size(), 4));
    // Leaves exactly four rows; the loop overwrites only two fields, so other values in rows that
    // already existed survive.
    c.vipPrivileges.resize(4);
    for (int32_t vip = 0; vip < 4; ++vip) {
        c.vipPrivileges[static_cast<size_t>(vip)].vipLevel = vip;
        c.vipPrivileges[static_cast<size_t>(vip)].strengthenCapBonus = vip < 2 ? 0 : 5;
    }
    c.beauties[1001].id = 1001;
    c.beauties[1001].name = "小红";
    c.beauties[1001].favourNeeded = 500;
    d->m_stProfile.beautyFavors[1001] = 200;
    TPveMapCF map;
    map.id = 1;
    map.levels = {level(1, 1), level(2, 2), level(3, 3)};
    c.pveMaps[1] = map;
    c.saleItems[77].itemId = 1660;
    c.saleItems[77].currencyType = 1;
    c.upLvlLotteryPools[10].packetId = 5;
    d->m_nCurrentMapId = 1;
    // Level 2 of map 1 is the one worth two stars.
    d->m_stCurrentPveLevel.id = 2;
}

TPKReport ResultTest::reportWith(int32_t result, std::vector<int32_t> self, std::vector<TAwardCF> awards,
                                 std::vector<int32_t> opp) {
    ORVL::fixtures::PkReportBuilder b;
    b.result(result).fightType(1);
    for (int32_t id : self) {
        b.selfCard(id, 1000, 10);
    }
    for (int32_t id : opp) {
        b.oppCard(id, 900, 10);
    }
    // One round with one hit is enough, as these fights are held before their opening and go
    // straight to the result.
    b.round(1, 1, 0, 1);
    b.hit(true, -100);
    TPKReport report = b.build();
    report.awards = std::move(awards);
    return report;
}

} // namespace fighttest
