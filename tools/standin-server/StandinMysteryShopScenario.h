// What "play" holds and answers for the mystery shop: the refresh costs (two
// refresh cards, one super refresh card) and the super refresh's agency level
// at or below the player's, the super refresh granted from VIP 3, the two cards
// with their ingot prices and a few of each held; the goods the player enters
// with and the list query (201) answers, renewed 20 minutes before the reply's
// server time: of both currencies, free, bought and VIP-bound, four of them
// within play's player's reach; a purchase (202) keyed by the slot (tag 1) of
// each of those four, answered with the slot sold, its price off the currency
// and an item good added (any other purchase is refused with
// kPlayMysteryRefusedCode); code 0 to a super refresh (218). Every answer
// carries the scenario clock's now as its server time while the clock runs.
// Built into the standin-scenario tool and the tests only, as the fixtures are
// test code.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "LoginMsg.h"
#include "ProfileDb.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The list query, then the commands answered by playMysteryShopReplies, in its order.
const uint32_t kMysteryShopCommands[] = {201, 202, 218};

const int32_t kPlayMysteryRefreshNeed = 2;
const int32_t kPlayMysterySuperNeed = 1;
const int32_t kPlayMysterySuperOpenLevel = 30;
const int32_t kPlayMysterySuperVip = 3;
const int32_t kPlayMysteryCards = 3;
const int32_t kPlayMysterySuperCards = 1;
const int32_t kPlayMysteryCardPrice = 20;
const int32_t kPlayMysterySuperCardPrice = 50;
// Shorter than play's renewal interval (3600 s): the goods a reply brings are
// not due again at once, so the shop does not ask for them every 30 s.
const int32_t kPlayMysteryAge = 1200;
// The refusal of a purchase play's goods do not offer, and its text.
const int kPlayMysteryRefusedCode = 2021;
extern const char kPlayMysteryRefusedText[];

// The refresh items, their prices, the super refresh's level and VIP, the refusal's text.
void addPlayMysteryShopConf(ORVL::TConfData& conf);
// The refresh cards held, and the goods of playMysteryShopGoods in the profile's slots.
void addPlayMysteryShopPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login, const ORVL::TConfData& conf);
// play's goods by slot 1 to 6: an item for free, an item for gems, a general and
// an equipment piece for yuanbao, a beauty bound to a VIP level above the
// player's and equipment chips already bought.
std::map<int32_t, ORVL::TMysticShopItemDB> playMysteryShopGoods(const ORVL::TConfData& conf);
// The reply to 201: at serverTime, goods renewed kPlayMysteryAge before it, the
// goods carried by the change notice (kind 21), named from the configuration.
ORVL::TGetMysticShopItemListParamOut playMysteryShopListReply(const ORVL::TConfData& conf, int32_t serverTime);
// 202 keyed by slot for the goods the player can buy (not sold, not bound above
// the player's VIP level, the price within the gems or yuanbao held), else
// refused; 218 code 0; both at serverTime, or at the clock's now while it runs.
std::vector<ScenarioEntry> playMysteryShopReplies(const ORVL::TConfData& conf, const ORVL::TProfileDb& profile,
                                                  const ORVL::TLoginDataOut& login, int32_t serverTime);
// A goods list answer (201, 218) dated by the scenario's clock while it runs:
// its server time the clock's now, its goods renewed kPlayMysteryAge before.
ScenarioEntry atPlayMysteryShopNow(ScenarioEntry listReply);

} // namespace standin
