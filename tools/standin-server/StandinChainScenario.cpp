/*
 * Builds the chain steps, the player's records of them and the scripted answers to claims and
 * purchases. The three share the ids in kPlayChainSteps, so the replies need a configuration that
 * has been through addPlayChainConf. A reply carries the state after the request, computed from
 * the login data when the scenario is built; the login data itself does not change. Purchases are
 * therefore scripted in one fixed order, held together by a session mark.
 */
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

const char kPlayChainRefusedText[] = "该商品已售出";

namespace standinchain {

// The kind of the player's chain records in a data notify; the items' and the yuanbao's.
const int32_t kNotifyChainActives = 26;
const int32_t kNotifyItems = 2;
const int32_t kYuanBaoItem = 10001;
const int kTagStep = 1;
const int kTagOffer = 3;
// The session mark that holds the id of the offer bought last.
const char kOffersMark[] = "chain-offers";
const int32_t kZones = 7;
// Runs parallel to kPlayChainSteps: kKinds[i] is the chainType of the step kPlayChainSteps[i].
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
    // conf is handed to the builder here and must not be read again until the assignment at the
    // end gives it back.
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
    // The packet was described by ids and counts alone. Here its entries take the full item
    // records, icons included, from itemInfos, so the items have to be in that table first.
    b.edit([](ORVL::TConfData& c) {
        c.errorMessages[kPlayChainRefusedCode] = kPlayChainRefusedText;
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
            // Only the kind-8 step sells. Its second offer, n = 1, has goodsId 8892, itemId 1881,
            // value2 400 and value3 200; value3 is the price playChainReplies takes off.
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
    // Progress 10 meets the steps' targetCount of 10; the 3 and 2 of the other two records fall
    // short of it.
    profile.chainActives[kPlayChainSteps[0]] = k::record(kPlayChainSteps[0], 2, 10);
    profile.chainActives[kPlayChainSteps[1]] = k::record(kPlayChainSteps[1], 1, 3);
    profile.chainActives[kPlayChainSteps[2]] = k::record(kPlayChainSteps[2], 1, 2);
}

// When zone 1 lacks the step, or its packet is not in the table, the answer still marks the step
// claimed but grants nothing.
ScenarioEntry playChainClaimReply(const ORVL::TConfData& conf, const ORVL::TLoginDataOut& login, int32_t stepId,
                                  int32_t progress) {
    namespace k = standinchain;
    ORVL::TChainActiveAwardParamOut award;
    ORVL::TChainActiveDb claimed = k::record(stepId, 2, progress);
    claimed.claimed = true;
    award.notify.changes[k::kNotifyChainActives][stepId] = taf::jceBytes(claimed);
    const ORVL::TChainActiveCF* step = nullptr;
    const auto zone = conf.chainActives.find(1);
    if (zone != conf.chainActives.end() && zone->second.count(stepId) != 0)
        step = &zone->second.at(stepId);
    // A missing step gives the same end iterator as a missing packet, so one check below covers
    // both.
    const auto packet = step == nullptr ? conf.packetInfos.end() : conf.packetInfos.find(step->packetId);
    if (packet != conf.packetInfos.end()) {
        for (const ORVL::TPacketItemCF& item : packet->second.items) {
            award.awards.push_back(tessel::confAward(1, item.item.itemId, item.count));
            const auto held = login.items.find(item.item.itemId);
            // The notify carries the count held afterwards, not the gain: 3 held and 5 granted are
            // sent as "8". The sum is made in 64 bits, so it cannot wrap.
            award.notify.changes[k::kNotifyItems][item.item.itemId] =
                std::to_string(int64_t{held == login.items.end() ? 0 : held->second} + item.count);
        }
    }
    return keyedBy(k::kTagStep, std::to_string(stepId), recordReply(kChainCommands[0], award));
}

// Reads the kind-8 step with at(), which throws if zone 1 or the step is not in conf.
std::vector<ScenarioEntry> playChainReplies(const ORVL::TConfData& conf, const ORVL::TLoginDataOut& login) {
    namespace k = standinchain;
    std::vector<ScenarioEntry> out = {playChainClaimReply(conf, login, kPlayChainSteps[0], 10)};
    // The offers in list order, each after the ones bought before it; the mark names the last bought.
    const ORVL::TChainActiveCF& step = conf.chainActives.at(1).at(kPlayChainSteps[2]);
    // Record and sum carry over from offer to offer, so each answer includes the purchases before
    // it. With prices 100, 200 and 300, a player with 1000 yuanBao is sent 900, 700 and 400.
    ORVL::TChainActiveDb bought = k::record(kPlayChainSteps[2], 1, 2);
    int64_t spent = 0;
    std::string before;
    for (const ORVL::TBindShopCF& offer : step.bindShops) {
        bought.auxMap5[offer.goodsId] = 1;
        spent += offer.value3;
        ORVL::TBindShopBuyParamOut buy;
        buy.notify.changes[k::kNotifyChainActives][kPlayChainSteps[2]] = taf::jceBytes(bought);
        buy.notify.changes[k::kNotifyItems][k::kYuanBaoItem] = std::to_string(login.yuanBao - spent);
        const std::string id = std::to_string(offer.goodsId);
        // Answering an offer sets the mark the next one waits for: 8892 is answered while the mark
        // is 8891, and 8893 while it is 8892.
        out.push_back(
            whenMarked(k::kOffersMark, before,
                       marking(k::kOffersMark, id, keyedBy(k::kTagOffer, id, recordReply(kChainCommands[1], buy)))));
        before = id;
    }
    // Has neither key nor mark, so it stands for the purchases the entries above do not match.
    out.push_back(recordReply(kChainCommands[1], ORVL::TBindShopBuyParamOut(), kPlayChainRefusedCode));
    return out;
}

} // namespace standin
