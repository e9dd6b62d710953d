/*
 * Sets up the prices, token, VIP rows, friends and player holdings that tests of the robbery
 * board's pop-ups read. fill is the full path: it passes the model's own configuration and zone to
 * addConf, which starts with addKeys, and then lets addPlayer write the holdings and the list
 * built by friends. The parts can also be called alone on another configuration or player.
 */
#include "RobberyPanelFixtures.h"

#include <map>
#include <string>
#include <utility>

#include "CommData.h"
#include "ConfBuilder.h"
#include "ConfShop.h"
#include "HotDataKeys.h"
#include "ORVLDef.h"

namespace tessel {

constexpr int32_t RobberyPanelFixtures::kTryPrices[3];
constexpr int32_t RobberyPanelFixtures::kFreeRefreshes[2];
// kFriendCount needs no qualifier here, because names after the qualified member name are looked
// up in the struct's scope.
constexpr const char* RobberyPanelFixtures::kFriendUids[kFriendCount];
constexpr const char* RobberyPanelFixtures::kFriendNicks[kFriendCount];
constexpr int32_t RobberyPanelFixtures::kFriendPower[kFriendCount];
constexpr int32_t RobberyPanelFixtures::kFriendHeads[kFriendCount];

void RobberyPanelFixtures::addKeys(ORVL::TConfData& conf) {
    const std::pair<const char*, int32_t> keys[] = {
        {ORVLDef::ADD_JIEBIAOTIMES_LIMIT, kTriesLimit},      {ORVLDef::ADD_JIEBIAO_ONE_MONEY, kTryPrices[0]},
        {ORVLDef::ADD_JIEBIAO_TWO_MONEY, kTryPrices[1]},     {ORVLDef::ADD_JIEBIAO_THREE_MONEY, kTryPrices[2]},
        {ORVLDef::ADD_FIGHTABILITY_LIMIT, kDrumLimit},       {ORVLDef::ADD_FIGHTABILITY_ONE_COST, kDrumCost},
        {ORVLDef::ADD_FIGHTABILITY_ONE_ADDATTR, kDrumBonus},
    };
    // A zone's own settings replace the shared ones, so every set carries the keys.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    // Zones without settings of their own get none here and are left to the shared set.
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets)
        for (const auto& [key, value] : keys)
            (*settings)[key] = std::to_string(value);
}

void RobberyPanelFixtures::addConf(ORVL::TConfData& conf, int32_t zoneId) {
    addKeys(conf);
    ORVL::TItemInfoCF token = confItem(kTokenItem, "劫镖令");
    // The item and its sale row take the price from the same constant, so both places show the
    // same amount.
    token.yuanBaoPrice = kTokenPrice;
    conf.itemInfos[kTokenItem] = token;

    ORVL::TSaleItemCF sale;
    sale.saleId = kTokenSaleId;
    sale.itemId = kTokenItem;
    sale.currencyType = 1;
    sale.category = 1;
    sale.price = kTokenPrice;
    sale.name = "劫镖令";
    sale.endTime = 0x7FFFFFFF;
    conf.saleItems[kTokenSaleId] = sale;
    // Indexing creates the zone's table when it is missing, and the loop after it then covers the
    // other zones.
    conf.saleItemsByZone[zoneId][kTokenSaleId] = sale;
    for (auto& zone : conf.saleItemsByZone)
        zone.second[kTokenSaleId] = sale;

    auto& vips = conf.vipPrivileges;
    // Looks for each level by value rather than by position, so the rows may come in any order or
    // with gaps: with levels 0, 1 and 3 present, 2, 4 and 5 are appended at the end.
    for (int32_t level = 0; level < kVipRows; ++level) {
        bool found = false;
        for (const ORVL::TVipPrivilegeCF& row : vips)
            found = found || row.vipLevel == level;
        if (!found) {
            ORVL::TVipPrivilegeCF row;
            row.vipLevel = level;
            vips.push_back(row);
        }
    }
    // Runs after the missing rows are added so that they get the privileges too. Level 1 has 2
    // refreshes and no buying, level 2 has 3 refreshes and no buying, level 3 has both.
    for (ORVL::TVipPrivilegeCF& row : vips) {
        row.robberyFreeRefreshes = kFreeRefreshes[row.vipLevel >= kMoreRefreshesVip ? 1 : 0];
        row.canBuyRobberyTimes = row.vipLevel >= kBuyTriesVip ? 1 : 0;
    }
}

std::vector<ORVL::THotDataInfo> RobberyPanelFixtures::friends() {
    std::vector<ORVL::THotDataInfo> out;
    for (int i = 0; i < kFriendCount; ++i) {
        ORVL::THotDataInfo hot;
        hot.uid = kFriendUids[i];
        hot.values[ORVL::HOT_DATA_NICK] = kFriendNicks[i];
        hot.values[ORVL::HOT_DATA_HEAD_PIC] = std::to_string(kFriendHeads[i]);
        // Levels run from 30 to 34 in list order.
        hot.values[ORVL::HOT_DATA_LVL] = std::to_string(30 + i);
        // A negative power leaves the key out altogether, so friend 6402 has no score entry rather
        // than a zero. Friends 6401 and 6404 share 5200, which gives a tie for sorting.
        if (kFriendPower[i] >= 0)
            hot.values[ORVL::HOT_DATA_FIGHT_SCORE] = std::to_string(kFriendPower[i]);
        hot.values[ORVL::HOT_DATA_HEAD_STYLE] = std::to_string(i % 2);
        out.push_back(hot);
    }
    return out;
}

void RobberyPanelFixtures::addPlayer(CommData& data) {
    data.m_stProfile.vip.vipLvl = kPlayerVip;
    data.m_stLoginData.items[kTokenItem] = kTokensHeld;
    ORVL::TRankBattleDb& record = data.m_stProfile.rankBattle;
    record.attemptsLeft = kTriesLeft;
    record.attemptsBought = 0;
    record.assistUids = {"", kFriendUids[kAskedFriend]};
    // The tries are held in the profile and in the board's own data; both come from kTriesLeft and
    // must stay equal.
    data.m_stRankBattleInfo.attemptsLeft = kTriesLeft;
    data.m_stRankBattleInfo.freeRefreshesLeft = kFreeRefreshesLeft;
    data.m_stProfile.freeBoostCount = kFreeDrums;
    // Replaces the whole friend list, so friends set earlier are gone.
    data.m_vFriends = friends();
}

void RobberyPanelFixtures::fill(CommData& data) {
    // Reads the zone at the time of the call, so m_nZoneId must be set before.
    addConf(data.m_stConfData, data.m_nZoneId);
    addPlayer(data);
}

} // namespace tessel
