/*
 * Supplies league list and membership data in independent pieces: addConf writes the rows the
 * screens look up, leagues gives the summaries of six leagues, memberLeague builds one full league
 * around the player, and hold sets what the player owns. Summaries carry their numbers as text
 * under numeric keys, while the full league goes through LeagueBuilder. The pieces agree through
 * shared constants and level rows, so a changed limit or capacity affects the cases built on it.
 */
#include "LeagueListWorld.h"

#include "LeagueFixtures.h"

namespace tessel {

namespace {
// Price and discount price are equal and the discount window is 0 to 0, so the cost is the same
// whichever price is read.
ORVL::TSaleItemCF leagueWorldSale(int32_t saleId, int32_t itemId, int32_t price) {
    ORVL::TSaleItemCF row;
    row.saleId = saleId;
    row.currencyType = 1;
    row.discountPrice = price;
    row.price = price;
    row.itemId = itemId;
    row.discountStart = 0;
    row.discountEnd = 0;
    return row;
}
} // namespace

void LeagueListWorld::addConf(ORVL::TConfData& conf, int32_t zone) {
    for (int32_t level = 1; level <= 5; ++level) {
        ORVL::TLeagueCF row;
        row.otherBuildingsMaxLevel = level;
        // Level 2 gives 30, exactly the member count of kFull in leagues; changing this formula
        // would stop that league from being full.
        row.memberLimit = 10 + 10 * level;
        row.viceLeaderLimit = 1;
        row.guardianLimit = 2;
        row.elderLimit = 3;
        row.eliteLimit = 4 + level;
        row.feastStamina = 10;
        conf.leagues[level] = row;
    }
    for (int32_t level = 1; level <= 5; ++level) {
        conf.leagueBuildings[3][level].storageLimit = 1000 * level;
        conf.leagueBuildings[5][level].storageLimit = kWoodCapacity / 3 * level;
    }
    // Integer division makes the loop's value for level 3 only 1666 * 3 = 4998, so the exact 5000
    // is written afterwards.
    conf.leagueBuildings[5][3].storageLimit = kWoodCapacity;
    conf.saleItems[3801] = leagueWorldSale(3801, 38, kFoundingPrice);
    conf.saleItems[3901] = leagueWorldSale(3901, 39, kVoucherPrice);
    conf.saleItemsByZone[zone][3801] = conf.saleItems[3801];
    conf.saleItemsByZone[zone][3901] = conf.saleItems[3901];
    conf.commConf["league_create_lv"] = "30";
    conf.commConf["league_apply_max"] = "3";
    conf.commConf["league_novip_cont_max"] = std::to_string(kNoVipLimit);
}

ORVL::THotDataInfo LeagueListWorld::league(int32_t id, const std::string& name, int32_t level, int32_t moment,
                                           int32_t members, const std::string& declaration,
                                           const std::string& setting) {
    ORVL::THotDataInfo info;
    info.uid = "L" + std::to_string(id);
    info.values[101] = name;
    info.values[102] = std::to_string(level);
    info.values[103] = std::to_string(moment);
    info.values[104] = std::to_string(members);
    // An empty text leaves the key absent rather than present with an empty value, which is how
    // kSilent and kNoSetting differ from the others.
    if (!declaration.empty())
        info.values[105] = declaration;
    if (!setting.empty())
        info.values[106] = setting;
    return info;
}

std::vector<ORVL::THotDataInfo> LeagueListWorld::leagues() {
    // kLevelless has level 9, beyond the rows 1 to 5 of addConf. The moments are not in list
    // order, so sorting by them changes the order.
    return {
        league(kPlain, "风云镖局", 3, 1780000000, 12, "同心协力，共闯江湖", "0_1_0_0"),
        league(kLevelless, "天下会", 9, 1780003600, 30, "天下第一", "1_1_0_0"),
        league(kDirect, "快意镖行", 1, 1780001800, 3, "欢迎加入", "1_30"),
        league(kFull, "满员帮", 2, 1780007200, 30, "人已满", "1_1_0_0"),
        league(kSilent, "无名帮", 4, 1780000600, 8, "", "0_1_0_0"),
        league(kNoSetting, "老字号", 2, 1780005400, 6, "百年老店", ""),
    };
}

const std::vector<std::string>& LeagueListWorld::memberUids() {
    // The list is static, so the returned reference stays valid after the call.
    static const std::vector<std::string> uids = {"20001", "20002", "20003", "20004", "20005", "20006"};
    return uids;
}

ORVL::TLeagueDataDb LeagueListWorld::memberLeague(const std::string& uid, int32_t position, int32_t joinTime,
                                                  int32_t counted, int32_t contribution) {
    ORVL::fixtures::LeagueBuilder b;
    b.id(kLeague, "青龙镖盟").level(3).resources(1200, 800, 900).building(3, 3).building(5, 3);
    // Positions start at 1 and the uids at index 0, hence p - 1: position 1 is 20001 and position
    // 6 is 20006.
    for (int32_t p = 1; p <= 6; ++p) {
        b.member(ORVL::fixtures::leagueMember(memberUids()[static_cast<size_t>(p - 1)], p, 100 * p));
    }
    // With position 0 the join time, counted vouchers and contribution are ignored, since no entry
    // is made for the player.
    if (position != 0) {
        ORVL::TLeaguePlayersDb own = ORVL::fixtures::leagueMember(uid, position, 50, contribution, joinTime);
        own.aux6 = counted;
        b.member(own);
    }
    return b.build();
}

void LeagueListWorld::hold(CommData& data, int32_t vouchers, int32_t stone, int32_t wood, int32_t yuanbao,
                           int32_t vip) {
    auto& items = data.m_stLoginData.items;
    const int32_t counts[] = {vouchers, stone, wood};
    // Items 39, 40 and 41 follow the order of counts. A count of zero or less removes the entry,
    // so an item not held is missing from the map rather than stored as 0.
    for (int32_t i = 0; i < 3; ++i) {
        if (counts[i] > 0)
            items[39 + i] = counts[i];
        else
            items.erase(39 + i);
    }
    data.m_stLoginData.yuanBao = yuanbao;
    // Any extra yuanbao from an earlier setup is dropped, so it cannot add to the amount given.
    data.m_stLoginData.yuanBaoExtra = 0;
    data.m_stProfile.vip.vipLvl = vip;
}

} // namespace tessel
