#include "StandinChainScenario.h"

#include <utility>

#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "ConfItems.h"
#include "ConfShop.h"
#include "EventMsg.h"
#include "Jce.h"
#include "NoticeMsg.h"
#include "ShopMsg.h"
#include "StandinDefaultScenario.h"

namespace standin {

namespace standinchain {

// The kind of the player's chain records in a data notify.
const int32_t kNotifyChainActives = 26;
const int32_t kZones = 7;
const int32_t kKinds[3] = {4, 5, 8};

ORVL::TChainActiveDb record(int32_t id, int32_t state, int32_t progress) {
    ORVL::TChainActiveDb db;
    db.aux0 = id;
    db.state = state;
    db.claimed = false;
    db.progress = progress;
    return db;
}

} // namespace standinchain

void addPlayChainConf(ORVL::TConfData& conf) {
    namespace k = standinchain;
    tessel::ConfBuilder b(std::move(conf));
    const char* const names[] = {"突破丹", "悟道丹", "修为丹", "贡献令"};
    const char* const icons[] = {"6", "13", "30", "46"};
    for (int32_t i = 0; i < 4; ++i) {
        ORVL::TItemInfoCF item = tessel::confItem(kPlayChainFirstItem + i, names[i]);
        item.iconId = icons[i];
        b.put(&ORVL::TConfData::itemInfos, kPlayChainFirstItem + i, item);
    }
    b.item(kPlayChainPacket, "风流礼包");
    const int32_t first = kPlayChainFirstItem;
    b.packet(kPlayChainPacket, {{first, 5}, {first + 1, 12000}, {first + 2, 1}, {first + 3, 2}});
    b.edit([](ORVL::TConfData& c) {
        for (ORVL::TPacketItemCF& entry : c.packetInfos[kPlayChainPacket].items)
            entry.item = c.itemInfos[entry.item.itemId];
        for (int32_t i = 0; i < 3; ++i) {
            ORVL::TChainActiveCF step;
            step.activeId = kPlayChainSteps[i];
            step.chainType = k::kKinds[i];
            step.targetCount = 10;
            step.packetId = kPlayChainPacket;
            step.timeMode = 1;
            step.openTime = kDefaultServerTime - kPlayChainWindow;
            step.startTime = kDefaultServerTime - kPlayChainWindow;
            step.countdownTime = kDefaultServerTime + kPlayChainWindow;
            step.closeTime = kDefaultServerTime + kPlayChainWindow;
            if (step.chainType == 8) {
                for (int32_t n = 0; n < 3; ++n) {
                    ORVL::TBindShopCF offer;
                    offer.goodsId = kPlayChainFirstOffer + n;
                    offer.itemId = kPlayChainFirstItem + n;
                    offer.value2 = 200 * (n + 1);
                    offer.value3 = 100 * (n + 1);
                    offer.value4 = 1;
                    step.bindShops.push_back(offer);
                }
            }
            for (int32_t zone = 1; zone <= k::kZones; ++zone)
                c.chainActives[zone][step.activeId] = step;
        }
    });
    conf = b.build();
}

void addPlayChainPlayer(ORVL::TProfileDb& profile) {
    namespace k = standinchain;
    profile.chainActives[kPlayChainSteps[0]] = k::record(kPlayChainSteps[0], 2, 10);
    profile.chainActives[kPlayChainSteps[1]] = k::record(kPlayChainSteps[1], 1, 3);
    profile.chainActives[kPlayChainSteps[2]] = k::record(kPlayChainSteps[2], 1, 2);
}

std::vector<ScenarioEntry> playChainReplies() {
    namespace k = standinchain;
    ORVL::TBindShopBuyParamOut buy;
    ORVL::TChainActiveDb bought = k::record(kPlayChainSteps[2], 1, 2);
    bought.auxMap5[kPlayChainFirstOffer] = 1;
    buy.notify.changes[k::kNotifyChainActives][kPlayChainSteps[2]] = taf::jceBytes(bought);
    return {recordReply(kChainCommands[0], buy)};
}

} // namespace standin
