// What "play" holds and answers for the limited-time sale and the limited
// packages: a sale window around play's server time in the shared and every
// zone's settings, with three rows of every listed zone marked for the sale
// (limit types 0, 1 and 2, a package among them); three limited gift packages
// with their packets, the player's entry open with one package met and
// untaken and one taken, and the server's stock, which 244 answers; and the
// take (242) answered with code 0, an award, the stock less the one taken and
// the change notice that marks the package taken.
// Built into the standin-scenario tool and the tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "GiftMsg.h"
#include "ProfileDb.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playEventsSaleReplies, in the order it lists them.
const uint32_t kEventsSaleCommands[] = {242};
// The stock query, whose default answer "play" replaces.
const uint32_t kLimitGiftStockCommand = 244;

const int32_t kPlaySaleRows[] = {9501, 9502, 9503};
// The sale's window: from a day before play's server time for a year.
const int32_t kPlaySaleBefore = 86400;
const int32_t kPlaySaleAfter = 365 * 86400;
const int32_t kPlayTakeableGift = 9551, kPlayTakenGift = 9552, kPlayUnmetGift = 9553;
const int32_t kPlayGiftStock[] = {5, 3, 10};
// The take's one award: 1000 silver.
const int32_t kPlayGiftAwardSilver = 1000;

void addPlayEventsSaleConf(ORVL::TConfData& conf, const std::vector<int32_t>& zones);
void addPlayEventsSalePlayer(ORVL::TProfileDb& profile);
ORVL::TQueryLimitGiftInfo2ParamOut playLimitGiftStockReply();
std::vector<ScenarioEntry> playEventsSaleReplies();

} // namespace standin
