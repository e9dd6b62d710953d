/*
 * Builds one charge record from the contributions of three events, and fills a ledger from play's
 * own login, enter-game and configuration data. Because the ledger copies those replies instead of
 * stating the numbers again, it starts from the balances and totals the player entered with. The
 * charge record is also packed into the ledger's charge state.
 */
#include "StandinPlayChargeLedger.h"

#include <string>

#include "ConfActivities.h"
#include "ConfShop.h"
#include "Jce.h"
#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinCostActiveScenario.h"
#include "StandinExchangeActiveScenario.h"
#include "StandinHubTurntableScenario.h"
#include "StandinPlayScenario.h"

namespace standin {

ORVL::TChargeDb playChargeRecord(const PlayChargeClaims& taken) {
    ORVL::TChargeDb charge;
    addPlayHubTurntableCharge(charge);
    addPlayCostActiveCharge(charge, taken.costTier);
    addPlayExchangeActiveCharge(charge, taken.rankGift);
    return charge;
}

ChargeLedger playChargeLedger() {
    const ORVL::TEnterGameParamOut& game = playEnterGameReply();
    const ORVL::TConfData& conf = playConfData();
    ChargeLedger ledger;
    ledger.uin = std::to_string(playLoginReply().uid);
    ledger.serverTime = static_cast<int32_t>(game.serverTime);
    ledger.chargeTotal = game.profile.profileDb.vip.chargeTotal;
    ledger.vipLevel = game.profile.profileDb.vip.vipLvl;
    ledger.yuanBao = game.loginData.yuanBao;
    ledger.yuanBaoExtra = game.loginData.yuanBaoExtra;
    ledger.firstChargeTime = game.loginData.firstChargeTime;
    ledger.chargeCounts = game.loginData.chargeCounts;
    for (const ORVL::TVipPrivilegeCF& row : conf.vipPrivileges)
        ledger.vipNeeds.push_back({row.vipLevel, row.chargeNeeded});
    // Keyed by goldAmount, so of two offers with the same amount the later one stays.
    for (const ORVL::TChargeCF& offer : conf.charges)
        ledger.offers[offer.goldAmount] = {offer.bonus, offer.firstBonus};
    for (const ORVL::TFirstChargeGiftCF& row : conf.firstChargeGifts)
        ledger.giftPackets.push_back(row.packetId);
    ORVL::TRefreshChargeInfoParamOut state;
    state.firstChargeGifts = game.loginData.firstChargeGifts;
    // Default claims: the ledger starts with neither the cost tier nor the rank gift taken.
    state.charge = playChargeRecord();
    ledger.chargeState = taf::jceBytes(state);
    return ledger;
}

} // namespace standin
