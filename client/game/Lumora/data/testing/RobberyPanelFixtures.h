// The robbery board's pop-ups' fixtures, added on any configuration and player:
// the price keys of the extra tries and the war drum (in the shared and every
// zone's settings), the robbery token (item 5) with its price and its sale row,
// VIP rows granting free refreshes (privilege 9) and the buying of tries
// (privilege 28), the player's tokens, tries and free drums, and friends with
// their hot data, one of whom has already helped. Ids are in the 64xx range,
// clear of the other fixtures. Tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "NoticeMsg.h"
#include "SocialGameCommDef.h"

namespace tessel {

class CommData;

struct RobberyPanelFixtures {
    // "add_jiebiaotimes_limit", the three prices of "add_jiebiao_one_money" to
    // "add_jiebiao_three_money", "add_fightability_limit", "add_fightability_one_cost"
    // and "add_fightability_one_addattr" (hundredths of a percent: a bonus of 2 %).
    static constexpr int32_t kTriesLimit = 5;
    static constexpr int32_t kTryPrices[3] = {20, 40, 80};
    static constexpr int32_t kDrumLimit = 3;
    static constexpr int32_t kDrumCost = 50;
    static constexpr int32_t kDrumBonus = 250;
    // The robbery token, its price and its sale row (currency kind 1).
    static constexpr int32_t kTokenItem = 5;
    static constexpr int32_t kTokenPrice = 30;
    static constexpr int32_t kTokenSaleId = 6405;
    // VIP rows 0 to kVipRows - 1: kFreeRefreshes[0] free refreshes below
    // kMoreRefreshesVip, kFreeRefreshes[1] from it; buying tries from kBuyTriesVip.
    static constexpr int32_t kVipRows = 6;
    static constexpr int32_t kMoreRefreshesVip = 2;
    static constexpr int32_t kFreeRefreshes[2] = {2, 3};
    static constexpr int32_t kBuyTriesVip = 3;
    // The player: VIP level, tokens held, tries left (on the board and in the
    // profile), free refreshes left, free drums.
    static constexpr int32_t kPlayerVip = 4;
    static constexpr int32_t kTokensHeld = 2;
    static constexpr int32_t kTriesLeft = 6;
    static constexpr int32_t kFreeRefreshesLeft = 1;
    static constexpr int32_t kFreeDrums = 2;
    // Friends, in the order the friend list holds them: kFriendCount of them, their
    // fighting power kFriendPower (-1: no value), kAskedFriend already helped.
    static constexpr int kFriendCount = 5;
    static constexpr const char* kFriendUids[kFriendCount] = {"6401", "6402", "6403", "6404", "6405"};
    static constexpr const char* kFriendNicks[kFriendCount] = {"沈浪", "白飞飞", "熊猫儿", "朱七七", "王怜花"};
    static constexpr int32_t kFriendPower[kFriendCount] = {5200, -1, 8800, 5200, 3000};
    // Portrait generals: species 2 to 5, and a friend's own hero.
    static constexpr int32_t kFriendHeads[kFriendCount] = {2, 3, 4, 10002, 5};
    static constexpr int kAskedFriend = 4;

    static void addKeys(ORVL::TConfData& conf);
    // The keys, item 5, its sale row in the shared table, every zone's and zoneId's
    // (made when missing), the two privileges on the VIP rows (levels missing from
    // 0 to kVipRows - 1 added at the end).
    static void addConf(ORVL::TConfData& conf, int32_t zoneId);
    // The friends' hot data, in list order.
    static std::vector<ORVL::THotDataInfo> friends();
    // The player's VIP level, tokens, tries, free refreshes and drums, the friends and
    // the asked friend (after an empty entry, which matches no one).
    static void addPlayer(CommData& data);
    // Both, on the model's own configuration and zone.
    static void fill(CommData& data);
};

} // namespace tessel
