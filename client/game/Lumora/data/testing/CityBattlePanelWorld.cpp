/*
 * Fills the two halves the city panel needs: addConf writes configuration rows, addPlayer the
 * cities, leagues and counts of a player. They share the city ids and meet in the numbers, such as
 * the free repairs configured against the repairs already made. Neither calls the other. addPlayer
 * reads the login uid, which must be set before it.
 */
#include "CityBattlePanelWorld.h"

#include <string>
#include <vector>

#include "CityBattleDb.h"
#include "LeagueFixtures.h"
#include "SocialGameCommDef.h"

namespace tessel {

namespace citybattlepanelworld {

using W = CityBattlePanelWorld;

// The full defence and the three capture stars are the same for the cities built here; the name
// and the two privileges vary, so a city with both privileges at 0 can stand beside one with 2 and
// 1.
ORVL::TCityCF cityRow(int32_t id, const std::string& name, int32_t inspires, int32_t challenges) {
    ORVL::TCityCF row;
    row.cityId = id;
    row.name = name;
    row.freeInspires = inspires;
    row.maxDefence = W::kMaxDefence;
    row.freeEliteChallenges = challenges;
    row.captureStars = 3;
    return row;
}

ORVL::TCityBattleRewardCF rewardRow(int32_t post, int32_t rewardId, int32_t amount, int32_t kind) {
    ORVL::TCityBattleRewardCF row;
    row.post = post;
    row.rewardId = rewardId;
    row.amount = amount;
    row.rewardKind = kind;
    return row;
}

// The list is taken by value and moved into the row, so a braced list of ids can be passed
// directly.
ORVL::TCityRelationshipRewardCF relationRow(std::vector<int32_t> cities, int32_t bonus) {
    ORVL::TCityRelationshipRewardCF row;
    row.cityIds = std::move(cities);
    row.incomeBonus = bonus;
    return row;
}

ORVL::TPacketItemCF packetItem(int32_t id, const std::string& name, int32_t count) {
    ORVL::TPacketItemCF item;
    item.item.itemId = id;
    item.item.name = name;
    item.count = count;
    return item;
}

} // namespace citybattlepanelworld

using namespace citybattlepanelworld;

void CityBattlePanelWorld::addConf(ORVL::TConfData& conf) {
    // Cities and relationship rows are appended, so a second call on the same configuration would
    // double them. The reward lists, the packet and the keys are assigned and would just be
    // replaced.
    conf.cities.push_back(cityRow(kHeldCity, "洛阳", 2, 1));
    conf.cities.push_back(cityRow(kDeclaredCity, "长安", 0, 0));
    conf.cities.push_back(cityRow(kOpenCity, "开封", 1, 0));
    // Posts 6, 5 and another: icons 10000, 10001 and 3; kind 8 for the holder, 5 for the others.
    auto& held = conf.cityBattleRewards[kHeldCity];
    held[6] = {rewardRow(6, 10000, 200, 1), rewardRow(5, 10001, 150, 1), rewardRow(1, 3, 120000, 1)};
    // The four rows are funds of 500, packet 12, packet 46 and a row of zeros. In the funds row
    // both the id and the kind are 0 and the amount alone counts; the packet rows carry kind 1. Of
    // the two packets, packetInfos receives 12 below and not 46.
    held[8] = {rewardRow(0, 0, kWeeklyFunds, 0), rewardRow(0, kRewardPacket, 1, 1), rewardRow(0, kLeftOutPacket, 1, 1),
               rewardRow(0, 0, 0, 0)};
    // The held city has kind 5 as well, with 100 instead of 500, so a reader that picks the wrong
    // kind for the holder shows a different sum.
    held[5] = {rewardRow(0, 0, 100, 0)};
    auto& declared = conf.cityBattleRewards[kDeclaredCity];
    declared[6] = {rewardRow(3, 3, 50, 1)};
    declared[5] = {rewardRow(0, 0, 300, 0), rewardRow(0, kRewardPacket, 2, 1)};
    // kHeldCity and kDeclaredCity are in both rows, kOpenCity in the second alone, so a lookup by
    // kHeldCity has to deal with two matches, 1550 and 2000.
    conf.cityRelationshipRewards.push_back(relationRow({kHeldCity, kDeclaredCity}, 1550));
    conf.cityRelationshipRewards.push_back(relationRow({kHeldCity, kDeclaredCity, kOpenCity}, 2000));
    ORVL::TPacketInfoCF packet;
    packet.item.itemId = kRewardPacket;
    packet.item.name = "城池礼包";
    packet.items = {packetItem(2, "铜钱", 200000), packetItem(1, "元宝", 100)};
    conf.packetInfos[kRewardPacket] = packet;
    conf.commConf["city_battle_repair_yuanbao"] = "20";
    conf.commConf["city_battle_destroy_yuanbao"] = "30";
    conf.commConf["city_battle_trans_percent"] = "5000";
    conf.commConf["city_battle_free_repair_num"] = "3";
    conf.commConf["city_battle_free_destroy_num"] = "1";
    conf.commConf["city_battle_yuanbao"] = "800";
    // The week's battle on Friday: sign-in from 17:00 for three hours, an hour of
    // layout, bouts of five minutes; the first bout at 21:00.
    conf.commConf["city_battle_begin_time_weekday"] = "5";
    // Sign-in ends 10800 s after 17:00, at 20:00, and the layout 3600 s later, at 21:00. Changing
    // one of these values moves the first bout.
    conf.commConf["city_battle_begin_time_hour"] = "17";
    conf.commConf["city_battle_begin_time_minute"] = "0";
    conf.commConf["city_battle_sign_duration"] = "10800";
    conf.commConf["city_battle_final_layout_duration"] = "3600";
    conf.commConf["city_battle_result_duration"] = "300";
}

void CityBattlePanelWorld::addPlayer(CommData& data, int32_t post) {
    using ORVL::fixtures::cityBattleLeague;
    using ORVL::fixtures::cityInfo;
    // The own league is listed on both the held and the declared city, while its battle record
    // below has the first as owned and just the second as a war city.
    ORVL::TCityInfo held = cityInfo(kHeldCity, kOwnLeagueText, 6500, {kOwnLeagueText});
    held.mapLabel = "洛阳";
    ORVL::TCityInfo declared = cityInfo(kDeclaredCity, kOtherLeague, 3800, {kOwnLeagueText, kThirdLeague});
    declared.mapLabel = "长安";
    ORVL::TCityInfo open = cityInfo(kOpenCity, kThirdLeague, 600);
    open.mapLabel = "开封";
    ORVL::TCityInfo bare = cityInfo(kBareCity, "", 0);
    bare.mapLabel = "荒城";
    const ORVL::TCitysInfoOut map =
        ORVL::fixtures::CitysInfoBuilder()
            .city(held)
            .city(declared)
            .city(open)
            .city(bare)
            .league(cityBattleLeague(kOwnLeagueText, kOwnLeagueName, kOwnLeagueLevel, kOwnLeaguePower))
            .league(cityBattleLeague(kOtherLeague, "白虎帮", 3, 5000))
            .league(cityBattleLeague(kThirdLeague, "朱雀门", 2, 3000))
            .leagueBattle(ORVL::fixtures::CityBattleLeagueBuilder()
                              .league(cityBattleLeague(kOwnLeagueText, kOwnLeagueName))
                              .ownedCity(kHeldCity)
                              .warCity(kDeclaredCity)
                              .build())
            .build();
    // One build supplies all three members, so the city list, the leagues by id and the own record
    // come from the same cities and leagues.
    data.m_vCities = map.cities;
    data.m_mapCityBattles = map.leaguesById;
    data.m_stCityBattleLeague = map.leagueBattleInfo;
    // The league id is written to the profile and to the league data so that both agree. City
    // owners are text, so kOwnLeagueText must spell the same number as kOwnLeague.
    data.m_stProfile.leagueSelf.leagueId = kOwnLeague;
    data.m_stLeagueData.leagueId = kOwnLeague;
    data.m_stLeagueData.name = kOwnLeagueName;
    ORVL::TLeaguePlayersDb self;
    self.uid = std::to_string(data.m_stLoginParam.uid);
    self.position = post;
    ORVL::TLeaguePlayersDb leader;
    leader.uid = "900001";
    leader.position = 6;
    // The leader comes first and the player second, so the player has to be found by uid. With
    // post 6 two members hold that position.
    data.m_stLeagueData.players = {leader, self};
    // Two of the three free repairs are used, which leaves one; the single free attack on
    // kDeclaredCity is used up, which leaves none.
    data.m_stProfile.cityRepairs[kHeldCity] = 2;
    data.m_stProfile.cityDestroys[kDeclaredCity] = 1;
}

} // namespace tessel
