// What "play" holds and answers for the item shop: sale rows on the four list
// tabs of every zone (ingot goods, a package and a VIP package, an honour row
// and a sect honour row for players of no sect), two of them discounted around
// the default server time and one counting down, the packets of the packages;
// the week and month cards with their prices and sale rows; code-0 answers to
// the purchase (81: the discounted package bought once, a card's purchase
// that card bought once) and to the purchase counts (82: none counted, the
// player's balances; play's buy status, playScenarioRules, starts from the same
// record and keeps what this run bought); and the card's daily money
// (115: kPlayCardDailyYuanBao yuanbao, the card's money marked taken at play's
// server time, so the card icon turns to the card panel). Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "ProfileDb.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playItemShopReplies, in the order it lists them.
const uint32_t kItemShopCommands[] = {81, 82, 115};

// Sale rows of "play": ingot goods (one discounted, one counting down), the
// discounted package, a VIP package, an honour row and a sect honour row.
const int32_t kPlayShopGoodsSale = 8601;
const int32_t kPlayShopDiscountGoodsSale = 8602;
const int32_t kPlayShopCountDownSale = 8603;
const int32_t kPlayShopPackageSale = 8604;
const int32_t kPlayShopVipPackageSale = 8605;
const int32_t kPlayShopHonourSale = 8606;
const int32_t kPlayShopSectSale = 8607;
// The week and month cards' sale rows, items and ingot prices.
const int32_t kPlayShopWeekCardSale = 8608;
const int32_t kPlayShopMonthCardSale = 8609;
const int32_t kPlayShopWeekCard = 10002;
const int32_t kPlayShopMonthCard = 10003;
const int32_t kPlayShopWeekCardPrice = 98;
const int32_t kPlayShopMonthCardPrice = 328;
// The yuanbao the card's daily money (115) gives.
const int32_t kPlayCardDailyYuanBao = 100;
// The package's packet (also its item id) and what it holds.
const int32_t kPlayShopPackage = 8614;
const int32_t kPlayShopVipPackage = 8615;

void addPlayItemShopConf(ORVL::TConfData& conf, const std::vector<int32_t>& zones);
// The purchase counts before any purchase: none counted, the player's balances.
ORVL::TQueryUserBuyStatusParamOut playBuyStatusReply(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login);
std::vector<ScenarioEntry> playItemShopReplies(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login);

} // namespace standin
