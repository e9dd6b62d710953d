/*
 * Builds a league record with a fixed roster and lays it over the city-battle world. The roster
 * says where a member is placed, and the areas of the cities say who is laid out there; the two
 * are written separately. put takes the base world first, then replaces the record, the slot
 * limits and the member list, and caches fight powers last.
 */
#include "CityBattleOrderWorld.h"

#include <climits>
#include <string>
#include <vector>

#include "CityBattleDb.h"
#include "CityBattleWorld.h"
#include "CommData.h"
#include "ConfLeague.h"
#include "HotDataKeys.h"
#include "LeagueDb.h"
#include "LeagueFixtures.h"
#include "NoticeMsg.h"

namespace tessel {

namespace city_battle_order_world {

// The cache keeps the power as decimal text, so the number is converted here.
void power(CommData& data, const std::string& uid, int32_t value) {
    ORVL::THotDataInfo& hot = data.m_mapHotDataByUin[uid];
    hot.uid = uid;
    hot.values[ORVL::HOT_DATA_FIGHT_SCORE] = std::to_string(value);
}

ORVL::fixtures::CityBattleLeagueBuilder roster(const std::string& ownUid) {
    using W = CityBattleOrderWorld;
    ORVL::fixtures::CityBattleLeagueBuilder b;
    b.league(ORVL::fixtures::cityBattleLeague(std::to_string(CityBattleWorld::kOwnLeague), "青龙镖盟", 3, 1200))
        .leaguer(ownUid, 2, "本人", W::kOwnPower, W::kDeclaredCity, 2)
        .leaguer(W::kWaitingLow, 1, "白鹤", 3000)
        .leaguer(W::kWaitingHigh, 1, "青松", 4000)
        .leaguer(W::kOuter, 2, "铁臂", 6000, W::kDeclaredCity, 1)
        .leaguer(W::kInner, 2, "寒梅", 2000, W::kDeclaredCity, 2)
        .leaguer(W::kAbsent, 0, "落雁", 9000)
        .leaguer(W::kOtherCity, 2, "孤舟", 1500, W::kHeldCity, 3)
        .leaguer(W::kAbsentNoPower, 0, "无名", 100);
    return b;
}

} // namespace city_battle_order_world

ORVL::TCityBattleLeagueInfo CityBattleOrderWorld::record(const std::string& ownUid) {
    // The player and kInner are the two members the roster places on battle 2 of kDeclaredCity, so
    // here layout and roster agree.
    return savedRecord(ownUid, {ownUid, kInner});
}

ORVL::TCityBattleLeagueInfo CityBattleOrderWorld::savedRecord(const std::string& ownUid,
                                                              const std::vector<std::string>& uids) {
    using ORVL::fixtures::cityArea;
    // uids reaches the layout of battle 2 and nothing else. A member left out of it still has
    // state 2 and the old placement in the roster.
    ORVL::fixtures::CityBattleLeagueBuilder b = city_battle_order_world::roster(ownUid);
    b.warCity(kDeclaredCity, {cityArea(1, 0, {kOuter}), cityArea(2, 0, uids)})
        .ownedCity(kHeldCity, {cityArea(3, 0, {kOtherCity})});
    ORVL::TCityBattleLeagueInfo out = b.build();
    // Portraits of generals 1 to 8, in the roster's order.
    int32_t general = 0;
    // Numbers follow the container's iteration, starting at 1 because of the pre-increment, so the
    // player's portrait depends on where ownUid falls among the keys.
    for (auto& member : out.leaguers)
        member.second.figureGeneralId = std::to_string(++general);
    return out;
}

void CityBattleOrderWorld::put(CommData& data, int32_t post) {
    CityBattleWorld::put(data);
    const std::string own = std::to_string(data.m_stLoginParam.uid);
    data.m_stCityBattleLeague = record(own);
    const int32_t slots[] = {kOuterSlots, kAlleySlots, kTowerSlots, INT32_MAX, INT32_MIN};
    // Battle n takes slots[n - 1], so battle 3 gets 0 slots and battle 5 INT32_MIN. The range test
    // keeps the index within 0 to 4; rows with other ids keep their limits.
    for (ORVL::TCityBattleSceneCF& row : data.m_stConfData.cityBattleScenes)
        if (row.sceneId >= 1 && row.sceneId <= 5)
            row.memberLimit = slots[row.sceneId - 1];
    ORVL::TLeaguePlayersDb self;
    self.uid = own;
    self.position = post;
    data.m_stLeagueData.players = {self};
    using city_battle_order_world::power;
    // kOtherCity and kAbsentNoPower get no cached power here although the roster gives them 1500
    // and 100, so a reader of the cache and a reader of the roster see different things.
    power(data, own, kOwnPower);
    power(data, kWaitingLow, 3000);
    power(data, kWaitingHigh, 4000);
    power(data, kOuter, 6000);
    power(data, kInner, 2000);
    power(data, kAbsent, 9000);
}

} // namespace tessel
