/*
 * Fills three sources that are joined by uid: the battle record's entries, the league roster and
 * the hot data. They do not match fully: one roster member has no entry, another has no hot row,
 * and some powers differ between record and hot data. The city-battle world goes in first, since
 * the later steps replace its record and roster.
 */
#include "CityBattleJoinMemWorld.h"

#include <climits>
#include <string>

#include "CityBattleDb.h"
#include "CityBattleWorld.h"
#include "CommData.h"
#include "HotDataKeys.h"
#include "LeagueFixtures.h"
#include "NoticeMsg.h"

namespace tessel {

namespace city_battle_join_mem_world {

// Quality grade of the portrait's general.
constexpr int32_t kHotQuality = 14;

// Values are stored as text, so a power that is no number or lies at an integer limit can be given
// as it is. The head picture is the same for all.
ORVL::THotDataInfo hot(const std::string& uid, const std::string& nick, const std::string& power,
                       const std::string& quality = "4") {
    ORVL::THotDataInfo h;
    h.uid = uid;
    h.values[ORVL::HOT_DATA_NICK] = nick;
    h.values[ORVL::HOT_DATA_HEAD_PIC] = "10002";
    h.values[ORVL::HOT_DATA_FIGHT_SCORE] = power;
    h.values[kHotQuality] = quality;
    return h;
}

} // namespace city_battle_join_mem_world

void CityBattleJoinMemWorld::put(CommData& data) {
    using city_battle_join_mem_world::hot;
    CityBattleWorld::put(data);
    const std::string own = std::to_string(data.m_stLoginParam.uid);

    ORVL::fixtures::CityBattleLeagueBuilder b;
    // Only entries of state 2 name a city; those of state 1 or 0 leave the last arguments to the
    // builder's defaults.
    b.league(ORVL::fixtures::cityBattleLeague(std::to_string(CityBattleWorld::kOwnLeague), "青龙镖盟", 3, 1200))
        .leaguer(own, 2, "本人", 5200, kInnerCity, 3)
        .leaguer(kOuterUid, 2, "铁臂", 4100, kOuterCity, 1)
        .leaguer(kAlleyUid, 2, "飞燕", 6100, kInnerCity, 2)
        .leaguer(kHallUid, 2, "玉箫", 3000, kOtherInnerCity, 5)
        .leaguer(kWaitingMaxUid, 1, "铁塔", 100)
        .leaguer(kWaitingUid, 1, "小白", 800)
        .leaguer(kAbsentUid, 0, "孤鸿", 9000)
        .leaguer(kNoNumberUid, 0, "无名", 0)
        .leaguer(kMinPowerUid, 0, "落叶", 0)
        .leaguer(kNoHotUid, 2, "隐者", 99999, kOuterCity, 1);
    data.m_stCityBattleLeague = b.build();
    // The builder calls above do not pass this value, so it is written into the finished record
    // under the same uid.
    data.m_stCityBattleLeague.leaguers[own].aux12 = kOwnMoment;

    // The league's list in an order the screen has to change.
    data.m_stLeagueData.players.clear();
    // kNoEntryUid stands here without an entry in the battle record, while kNoHotUid has an entry
    // but gets no hot row below.
    for (const char* uid : {kNoEntryUid, kAbsentUid, kWaitingUid, kNoHotUid, kMinPowerUid, kHallUid, kOuterUid,
                            kNoNumberUid, kWaitingMaxUid, kAlleyUid})
        data.m_stLeagueData.players.push_back(ORVL::fixtures::leagueMember(uid, 1));
    // The player goes in front of the others, with post 6 against their 1.
    data.m_stLeagueData.players.insert(data.m_stLeagueData.players.begin(), ORVL::fixtures::leagueMember(own, 6));

    // Hot power can differ from the record's: kWaitingMaxUid has 100 there and 2147483647 here,
    // kMinPowerUid 0 there and -2147483648 here. The power of kNoNumberUid is a word, which covers
    // text that does not parse. Rows are written by uid, so hot data of other players stays in the
    // map.
    for (const ORVL::THotDataInfo& h :
         {hot(own, "本人", "5200", "5"), hot(kOuterUid, "铁臂", "4100"), hot(kAlleyUid, "飞燕", "6100", "2"),
          hot(kHallUid, "玉箫", "3000"), hot(kWaitingMaxUid, "铁塔", std::to_string(INT32_MAX)),
          hot(kWaitingUid, "小白", "800"), hot(kAbsentUid, "孤鸿", "9000"), hot(kNoNumberUid, "无名", "强"),
          hot(kMinPowerUid, "落叶", std::to_string(INT32_MIN)), hot(kNoEntryUid, "过客", "700")})
        data.m_mapHotDataByUin[h.uid] = h;
}

} // namespace tessel
