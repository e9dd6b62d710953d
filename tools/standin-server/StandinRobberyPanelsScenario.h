// What "play" holds and answers for the robbery board's pop-ups: the price keys
// of the extra tries and the war drum, the robbery token (item 5) with its price
// and sale row, play's VIP rows granting free refreshes (privilege 9) and the
// buying of tries (privilege 28) at play's VIP level, robbery tokens and free
// drums, friends with their hot data; and code-0 answers to the fight with a friend's help (118), the
// friend-assist pay (120), an extra try (220) and a war drum (221). Built into
// the standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "ArenaMsg.h"
#include "NoticeMsg.h"
#include "ProfileDb.h"
#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "SocialMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playRobberyPanelReplies, in the order it lists them.
const uint32_t kRobberyPanelCommands[] = {118, 120, 220, 221};

// play's keys: extra tries per board and their three prices, drums per board,
// a drum's price and its bonus in hundredths of a percent.
const int32_t kPlayRobberyTriesLimit = 5;
const int32_t kPlayRobberyTryPrices[3] = {20, 40, 80};
const int32_t kPlayRobberyDrumLimit = 3;
const int32_t kPlayRobberyDrumCost = 50;
const int32_t kPlayRobberyDrumBonus = 250;
// The token, its price and its sale row; tokens held and free drums.
const int32_t kPlayRobberyTokenItem = 5;
const int32_t kPlayRobberyTokenPrice = 30;
const int32_t kPlayRobberyTokenSaleId = 6405;
const int32_t kPlayRobberyTokens = 2;
const int32_t kPlayRobberyFreeDrums = 2;
// Free refreshes of the VIP rows below kPlayRobberyMoreRefreshesVip and from it;
// buying tries open from kPlayRobberyBuyTriesVip.
const int32_t kPlayRobberyFreeRefreshes[2] = {2, 3};
const int32_t kPlayRobberyMoreRefreshesVip = 2;
const int32_t kPlayRobberyBuyTriesVip = 3;
// What the answers carry: the friend-assist pay collected; the tries bought and
// left after buying one; the drums bought after buying one.
const int32_t kPlayRobberyAssistPay = 3000;
const int32_t kPlayRobberyBoughtTries = 1;
const int32_t kPlayRobberyTriesAfterBuying = 1;
const int32_t kPlayRobberyBoughtDrums = 1;

// The keys in the shared and every zone's settings, item 5, its sale row in the
// shared and every zone's table, and the two privileges on play's VIP rows.
void addPlayRobberyPanelsConf(ORVL::TConfData& conf);
void addPlayRobberyPanelsPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login);
// play's friends, whom its friend list (58) answers: kPlayRobberyFriendCount of
// them with their nicknames, portraits and fighting power; the first one helps.
const int kPlayRobberyFriendCount = 2;
const char* const kPlayRobberyFriendUids[kPlayRobberyFriendCount] = {"10101", "10102"};
const char* const kPlayRobberyFriendNicks[kPlayRobberyFriendCount] = {"沈浪", "白飞飞"};
const int32_t kPlayRobberyFriendPower[kPlayRobberyFriendCount] = {9000, 7000};
std::vector<ORVL::THotDataInfo> playRobberyFriends();
// 118 with the won report of a fight on the board (playArenaFightReply) and no
// changes, the helping friend listed as asked; 120 with the pay; 220 and 221 with
// the new counts.
ORVL::TPkGridPlayerWithFriendParamOut playFriendHelpReply(const ORVL::TProfileDb& profile,
                                                          const ORVL::TLoginDataOut& login);
ORVL::TGetAssistFriendMoneyParamOut playAssistPayReply();
ORVL::TAddRankPkTimesByMoneyParamOut playExtraTryReply();
ORVL::TaddRankPkFightingByMoneyParamOut playWarDrumReply();
std::vector<ScenarioEntry> playRobberyPanelReplies(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login);

} // namespace standin
