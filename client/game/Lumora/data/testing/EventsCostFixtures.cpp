/*
 * Builds the rows for charge, consume and cost-item events, all pointing at the same four packets.
 * addConf registers items, packets and message templates. event() makes a row that addEvent stores
 * together with its gift tiers, and chargeState() makes the player's side, keyed by the same
 * needs. The cost steps and world messages are returned for the caller to place.
 */
#include "EventsCostFixtures.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "ConfItems.h"
#include "ShopMsg.h"
#include "SocialMsg.h"

namespace tessel {

namespace eventscostfixtures {

// Limits the value to the int32 range before narrowing, so that window ends computed from an
// extreme now do not wrap round.
int32_t clamped(int64_t v) {
    return static_cast<int32_t>(std::min<int64_t>(INT32_MAX, std::max<int64_t>(INT32_MIN, v)));
}

const char* const kPlainNames[] = {"突破丹", "悟道丹", "修为丹", "贡献令"};
const char* const kPlainIcons[] = {"6", "13", "30", "46"};
const char* const kPacketNames[] = {"一品礼包", "二品礼包", "三品礼包", "四品礼包"};

} // namespace eventscostfixtures

// An index outside 0 to 3 gives an empty string instead of reading past the name array.
const char* EventsCostFixtures::plainName(int32_t i) {
    return i >= 0 && i < 4 ? eventscostfixtures::kPlainNames[i] : "";
}

void EventsCostFixtures::addConf(ORVL::TConfData& conf) {
    namespace k = eventscostfixtures;
    // The builder takes over conf here, so conf must not be read again until build() is assigned
    // back to it at the end.
    ConfBuilder b(std::move(conf));
    std::vector<std::pair<int32_t, int32_t>> contents;
    for (int32_t i = 0; i < 4; ++i) {
        ORVL::TItemInfoCF item = confItem(kPlainItem + i, k::kPlainNames[i]);
        // The icon is set on the row before it is stored, which is why these items go in through
        // put and the cost item through the shorter item call.
        item.iconId = k::kPlainIcons[i];
        b.put(&ORVL::TConfData::itemInfos, kPlainItem + i, item);
        contents.push_back({kPlainItem + i, 10 * (i + 1)});
    }
    b.item(kCostItem, kCostItemName);
    for (int32_t n = 1; n <= 4; ++n) {
        b.item(kPacketBase + n, k::kPacketNames[n - 1]);
        // Each packet takes the first n entries of contents, so the loop above must have filled
        // all four. Packet 8922 holds item 8910 ten times and 8911 twenty times.
        b.packet(kPacketBase + n, std::vector<std::pair<int32_t, int32_t>>(contents.begin(), contents.begin() + n));
    }
    // Both templates share the kind 45, so apart from id and text only the channel, 15 against 8,
    // tells them apart.
    b.titleTemplate(kMsgTemplate, 45, 1, "${pnm}领取了充值好礼", 15);
    b.titleTemplate(kOtherTemplate, 45, 1, "${pnm}在别处有所得", 8);
    conf = b.build();
}

ORVL::TChargeAndConsumeActiveCF EventsCostFixtures::event(int32_t id, int32_t kind, int64_t now) {
    namespace k = eventscostfixtures;
    ORVL::TChargeAndConsumeActiveCF row;
    row.activeId = id;
    row.activeType = kind;
    // The counting period and the display window are the same, so the event is never shown while
    // it is not counting.
    row.periodStart = k::clamped(now - kWindow);
    row.periodEnd = k::clamped(now + kWindow);
    row.openTime = k::clamped(now - kWindow);
    row.closeTime = k::clamped(now + kWindow);
    return row;
}

std::vector<ORVL::TChargeAndConsumeGiftCF> EventsCostFixtures::gifts(int32_t eventId) {
    std::vector<ORVL::TChargeAndConsumeGiftCF> out;
    for (int32_t i = 0; i < 3; ++i) {
        ORVL::TChargeAndConsumeGiftCF gift;
        gift.activeId = eventId;
        gift.amount = kNeeds[i];
        // The packet grows with the need: 100 gives packet 8921, 500 gives 8922 and 1000 gives
        // 8923.
        gift.packetId = kPacketBase + i + 1;
        out.push_back(gift);
    }
    return out;
}

// The row is appended but the tiers are assigned by activeId. Adding the same id twice therefore
// leaves two rows and one set of tiers.
void EventsCostFixtures::addEvent(ORVL::TConfData& conf, const ORVL::TChargeAndConsumeActiveCF& row) {
    conf.chargeAndConsumeActives.push_back(row);
    conf.chargeAndConsumeGifts[row.activeId] = gifts(row.activeId);
}

ORVL::TChargeDb EventsCostFixtures::chargeState(int32_t eventId, int32_t amount,
                                                const std::map<int32_t, int32_t>& reached) {
    ORVL::TChargeDb charge;
    charge.activeId = eventId;
    charge.activeAmount = amount;
    for (const auto& tier : reached) {
        // Tiers are keyed by their need, not by their index, and the key is repeated in giftId.
        // Passing {{100, 1}, {500, 0}} marks the first tier taken and the second reached but not
        // taken. Tiers absent from the map get no entry, and keys are not checked against kNeeds.
        ORVL::TChargeGift& gift = charge.activeGifts[tier.first];
        gift.giftId = tier.first;
        gift.taken = tier.second;
    }
    return charge;
}

ORVL::TChainActiveCF EventsCostFixtures::costStep(int32_t id, int32_t costKind, int32_t sortOrder, int64_t now,
                                                  int32_t contents) {
    namespace k = eventscostfixtures;
    ORVL::TChainActiveCF step;
    step.activeId = id;
    step.chainType = 9;
    step.targetCount = 10;
    // contents must be 1 to 4 to name a packet that addConf registers; the default 3 gives 8923.
    step.packetId = kPacketBase + contents;
    step.timeMode = 1;
    step.openTime = k::clamped(now - kWindow);
    step.startTime = k::clamped(now - kWindow);
    step.countdownTime = k::clamped(now + kWindow);
    step.closeTime = k::clamped(now + kWindow);
    step.itemId = kCostItem;
    step.sortOrder = sortOrder;
    step.actionKind = costKind;
    return step;
}

ORVL::TWorldMsg EventsCostFixtures::worldMsg(int32_t templateId, const std::string& player) {
    ORVL::TWorldMsg msg;
    msg.templateId = templateId;
    // The key has to match the ${pnm} placeholder in the template texts of addConf.
    msg.params = {{"pnm", player}};
    return msg;
}

} // namespace tessel
