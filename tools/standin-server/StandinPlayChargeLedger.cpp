#include "StandinPlayChargeLedger.h"

#include <string>

#include "ConfActivities.h"
#include "StandinPlayScenario.h"
#include "StandinScenarioWriter.h"

namespace standin {

ChargeLedger playChargeLedger() {
    const uint32_t kChargeState = 237;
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
    for (const ORVL::TChargeCF& offer : conf.charges)
        ledger.offers[offer.goldAmount] = {offer.bonus, offer.firstBonus};
    for (const ORVL::TFirstChargeGiftCF& row : conf.firstChargeGifts)
        ledger.giftPackets.push_back(row.packetId);
    for (const ScenarioEntry& e : playScenario()) {
        if (e.cmd == kChargeState && !e.once && e.key.empty() && e.token.empty() && e.when.empty())
            ledger.chargeState = e.reply.data;
    }
    return ledger;
}

} // namespace standin
