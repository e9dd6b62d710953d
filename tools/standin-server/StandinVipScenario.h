// What "play" holds and answers for the VIP screen: the needs and privilege
// texts of its VIP rows 0 to 4 (their privileges kept) and rows 5 to 12 that
// carry level 4's privileges, so a raised level keeps what the player had; a
// free and a paid VIP package of every level with their packets (the shop's
// own VIP 1 package serves as level 1's paid one), in the shared and the zones'
// sale tables (the client reads its zone's) and unlisted, so the shop lists
// nothing new; the charge offers of 60, 300, 600, 3280 and 6480 gold (6 to 648
// yuan; kPlayDoubledCharge alone doubled on its first charge); the banners'
// package lists for keys 0 to 13, every package holding named items of play's;
// and code-0 answers to the server order (107), the VIP status (117) and the
// take of each level's free package (81 keyed by its sale id at tag 1: the
// package's contents, its limit reached). Built into the standin-scenario tool
// and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playVipReplies, in the order it lists them.
const uint32_t kVipCommands[] = {107, 117, 81};

const int32_t kPlayVipTopLevel = 12;
const int32_t kPlayVipListKeys = 14; // keys 0 to 13
inline int32_t playVipFreeSale(int32_t level) {
    return 7300 + level;
}
inline int32_t playVipPaidSale(int32_t level) {
    return 7320 + level;
}
inline int32_t playVipFreePacket(int32_t level) {
    return 7340 + level;
}
inline int32_t playVipPaidPacket(int32_t level) {
    return 7360 + level;
}
inline int32_t playVipListPacket(int32_t key) {
    return 7380 + key;
}
// The one offer whose first charge is doubled: 600 gold for 60 yuan.
const int32_t kPlayDoubledCharge = 600;
// Charged yuanBao needed for each level, 0 to 12.
const int32_t kPlayVipNeeds[] = {0, 60, 300, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000};

// play's one running charge activity: its tip, listed on the charge pop panel
// until its end (server seconds, past every test clock).
const int32_t kPlayChargeTipEnd = 2100000000;
const char* const kPlayChargeTipText = "充值活动进行中：活动期间每充值100元宝，额外赠送10元宝";

// Also appends play's running charge activity tip (addPlayChargeActiveTip).
void addPlayVipConf(ORVL::TConfData& conf);
void addPlayChargeActiveTip(ORVL::TConfData& conf);
// The take of level's free package: its contents as item changes over the held counts, bought to its limit.
ORVL::TBuySaleItemParamOut playVipFreeGiftReply(const ORVL::TConfData& conf, const ORVL::TLoginDataOut& login,
                                                int32_t level);
std::vector<ScenarioEntry> playVipReplies(const ORVL::TConfData& conf, const ORVL::TLoginDataOut& login);

} // namespace standin
