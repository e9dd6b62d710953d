// What "play" holds and answers for the mystery shop: the refresh costs (two
// refresh cards, one super refresh card) and the super refresh's agency level
// at or below the player's, the super refresh granted from VIP 3, the two cards
// with their ingot prices and a few of each held; the list query (201)
// answering goods renewed 20 minutes before the reply's server time, of both
// currencies, free, bought and VIP-bound; code-0 answers to a purchase (202) and
// a super refresh (218). Built into the standin-scenario tool and the tests
// only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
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

void addPlayMysteryShopConf(ORVL::TConfData& conf);
void addPlayMysteryShopPlayer(ORVL::TLoginDataOut& login);
// The reply to 201: at serverTime, goods renewed kPlayMysteryAge before it, the
// goods carried by the change notice (kind 21), named from the configuration.
ORVL::TGetMysticShopItemListParamOut playMysteryShopListReply(const ORVL::TConfData& conf, int32_t serverTime);
// 202 and 218, both code 0 at serverTime.
std::vector<ScenarioEntry> playMysteryShopReplies(int32_t serverTime);

} // namespace standin
