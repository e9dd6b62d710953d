#include "StandinCostActiveScenario.h"

#include <string>
#include <utility>

#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "EventMsg.h"
#include "ShopMsg.h"
#include "StandinDefaultScenario.h"
#include "StandinPlayChargeLedger.h"

namespace standin {

namespace standincostactivescenario {
const int32_t kBefore = 86400;
const int32_t kAfter = 30 * 86400;
const char* const kPlainNames[] = {"突破丹", "悟道丹", "修为丹"};
const char* const kPlainIcons[] = {"6", "13", "30"};
const char* const kPacketNames[] = {"充值小礼包", "充值中礼包", "充值大礼包"};
const int32_t kFirstSort = 30;

} // namespace standincostactivescenario

void addPlayCostActiveConf(ORVL::TConfData& conf, const std::vector<int32_t>& zones) {
    namespace k = standincostactivescenario;
    tessel::ConfBuilder b(std::move(conf));
    for (int32_t i = 0; i < 3; ++i) {
        ORVL::TItemInfoCF item = tessel::confItem(kPlayCostPlainItem + i, k::kPlainNames[i]);
        item.iconId = k::kPlainIcons[i];
        b.put(&ORVL::TConfData::itemInfos, kPlayCostPlainItem + i, item);
    }
    b.item(kPlayCostItem, "江湖令");
    std::vector<std::pair<int32_t, int32_t>> contents;
    for (int32_t i = 0; i < 3; ++i) {
        contents.push_back({kPlayCostPlainItem + i, 10 * (i + 1)});
        b.item(kPlayCostPacketBase + i + 1, k::kPacketNames[i]);
        b.packet(kPlayCostPacketBase + i + 1, contents);
    }
    conf = b.build();

    ORVL::TChargeAndConsumeActiveCF event;
    event.activeId = kPlayCostEvent;
    event.activeType = kPlayCostEventKind;
    event.periodStart = kDefaultServerTime - k::kBefore;
    event.periodEnd = kDefaultServerTime + k::kAfter;
    event.openTime = kDefaultServerTime - k::kBefore;
    event.closeTime = kDefaultServerTime + k::kAfter;
    conf.chargeAndConsumeActives.push_back(event);
    std::vector<ORVL::TChargeAndConsumeGiftCF>& gifts = conf.chargeAndConsumeGifts[kPlayCostEvent];
    for (int32_t i = 0; i < 3; ++i) {
        ORVL::TChargeAndConsumeGiftCF gift;
        gift.activeId = kPlayCostEvent;
        gift.amount = kPlayCostNeeds[i];
        gift.packetId = kPlayCostPacketBase + i + 1;
        gifts.push_back(gift);
    }

    for (int32_t zone : zones) {
        for (int32_t kind = 1; kind <= 3; ++kind) {
            ORVL::TChainActiveCF step;
            step.activeId = kPlayCostStepBase + kind - 1;
            step.chainType = 9;
            step.targetCount = kPlayCostTarget;
            step.packetId = kPlayCostPacketBase + kind;
            step.timeMode = 1;
            step.openTime = kDefaultServerTime - k::kBefore;
            step.startTime = kDefaultServerTime - k::kBefore;
            step.countdownTime = kDefaultServerTime + k::kAfter;
            step.closeTime = kDefaultServerTime + k::kAfter;
            step.itemId = kPlayCostItem;
            step.sortOrder = k::kFirstSort - kind;
            step.actionKind = kind;
            conf.chainActives[zone][step.activeId] = step;
        }
    }
}

void addPlayCostActiveCharge(ORVL::TChargeDb& charge, bool firstTaken) {
    charge.activeId = kPlayCostEvent;
    charge.activeAmount = kPlayCostSum;
    ORVL::TChargeGift& first = charge.activeGifts[kPlayCostNeeds[0]];
    first.giftId = kPlayCostNeeds[0];
    first.taken = firstTaken ? 1 : 0;
}

void addPlayCostActivePlayer(ORVL::TProfileDb& profile) {
    ORVL::TChainActiveDb& use = profile.chainActives[kPlayCostStepBase];
    use.aux0 = kPlayCostStepBase;
    use.state = 2;
    use.claimed = false;
    use.progress = kPlayCostTarget;
    profile.charge = playChargeRecord();
}

std::vector<ScenarioEntry> playCostActiveReplies() {
    ORVL::TGetChargeAndConsumeGiftParamOut granted;
    PlayChargeClaims taken;
    taken.costTier = true;
    granted.charge = playChargeRecord(taken);
    granted.awards = {tessel::confAward(1, kPlayCostPlainItem, 10)};
    return {recordReply(kCostActiveCommands[0], granted)};
}

} // namespace standin
