/*
 * Supplies matching configuration rows, player data and chain steps for event tests. addConf and
 * addPlayer change what they are given, while the step, offer and record makers return fresh
 * values for the caller to place. Names come from itemName and packetName, which addConf also uses
 * for its rows, so a test can compare against the same text. Steps refer to the full packet and
 * the plain items by id, so addConf has to run for those ids to resolve.
 */
#include "EventsChainFixtures.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "CommData.h"
#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "ConfItems.h"
#include "ConfShop.h"
#include "EventMsg.h"
#include "PlayerState.h"
#include "SocialGameCommDef.h"

namespace tessel {

namespace eventschainfixtures {

// The sum is made in 64 bits and cut afterwards, so a time near the limit stays at INT32_MAX
// instead of wrapping to a negative one.
int32_t clamped(int64_t v) {
    return static_cast<int32_t>(std::min<int64_t>(INT32_MAX, std::max<int64_t>(INT32_MIN, v)));
}

const char* const kPlainNames[] = {"突破丹", "悟道丹", "修为丹", "贡献令", "进阶石", "回春丹"};
// Their icons on the common icon sprite.
const char* const kPlainIcons[] = {"6", "13", "30", "46", "62", "72"};
const char* const kPacketNames[] = {"一件礼包", "两件礼包", "三件礼包", "四件礼包", "五件礼包", "风流礼包"};

// i must be 0 to 5, as it indexes the name and icon tables unchecked; the two run in parallel.
ORVL::TItemInfoCF plainItem(int32_t i) {
    ORVL::TItemInfoCF item = confItem(EventsChainFixtures::kPlainItem + i, kPlainNames[i]);
    item.iconId = kPlainIcons[i];
    return item;
}

} // namespace eventschainfixtures

const char* EventsChainFixtures::itemName(int32_t itemId) {
    switch (itemId) {
    case kGeneralItem:
        return "侠客令";
    case kChipItem:
        return "宝刀碎片";
    case kEquipItem:
        return "青锋剑";
    case kBeautyItem:
        return "红颜帖";
    case kBookItem:
    case kBook:
        return "易筋经";
    case kLostEquipItem:
        return "残剑";
    default:
        break;
    }
    // Ids outside the switch are tried as an offset into the plain items, then into the packets:
    // 1882 is plain item 2, 8863 the packet of three. The packet base itself and unknown ids give
    // "".
    const int32_t plain = itemId - kPlainItem;
    if (plain >= 0 && plain < 6)
        return eventschainfixtures::kPlainNames[plain];
    const int32_t packet = itemId - kPacketBase;
    return packet >= 1 && packet <= 6 ? packetName(packet) : "";
}

const char* EventsChainFixtures::packetName(int32_t entries) {
    return entries >= 1 && entries <= 6 ? eventschainfixtures::kPacketNames[entries - 1] : "";
}

void EventsChainFixtures::addConf(ORVL::TConfData& conf) {
    ConfBuilder b(std::move(conf));
    // kBook gets an item row of its own besides kBookItem. kLostEquipItem gets just this item row,
    // as no equipment is added for it below.
    for (int32_t id : {kGeneralItem, kChipItem, kEquipItem, kBeautyItem, kBookItem, kBook, kLostEquipItem})
        b.item(id, itemName(id));
    for (int32_t i = 0; i < 6; ++i)
        b.put(&ORVL::TConfData::itemInfos, kPlainItem + i, eventschainfixtures::plainItem(i));
    b.species(kGeneral, "黄蓉", 4).species(kOwnedSpecies, "郭靖", 3);
    b.equipment(kChip, "宝刀", 3, 1).equipment(kEquip, "青锋剑", 3, 1);
    b.beauty(static_cast<int16_t>(kBeauty), "木婉清", 3);
    const std::vector<std::pair<int32_t, int32_t>> six = {{kGeneralItem, 1}, {kChipItem, 5000}, {kEquipItem, 1},
                                                          {kBeautyItem, 1},  {kBookItem, 1},    {kPlainItem, 120000}};
    for (int32_t n = 1; n <= 6; ++n) {
        b.item(kPacketBase + n, packetName(n));
        // Each packet takes the first n entries, so the order of six decides its content: packet 2
        // holds the general item and 5000 fragment items.
        b.packet(kPacketBase + n, std::vector<std::pair<int32_t, int32_t>>(six.begin(), six.begin() + n));
    }
    conf = b.build();
}

void EventsChainFixtures::addPlayer(CommData& data) {
    // Indexing creates the general if absent; one already owned keeps its other fields and gets
    // star 1.
    ORVL::TGeneralInfo& owned = data.m_stLoginData.generals[kOwnedSpecies];
    owned.general.petId = static_cast<int16_t>(kOwnedSpecies);
    owned.star = 1;
}

std::vector<ORVL::TBindShopCF> EventsChainFixtures::offers() {
    std::vector<ORVL::TBindShopCF> out;
    for (int32_t i = 0; i < 3; ++i) {
        ORVL::TBindShopCF offer;
        offer.goodsId = kOfferA + i;
        offer.itemId = kPlainItem + i;
        // The offers carry 200 and 100, 400 and 200, then 600 and 300, so value3 stays half of
        // value2.
        offer.value2 = 200 * (i + 1);
        offer.value3 = 100 * (i + 1);
        offer.value4 = 1;
        offer.param5 = 0;
        out.push_back(offer);
    }
    return out;
}

ORVL::TChainActiveCF EventsChainFixtures::chainStep(int32_t id, int32_t kind, int64_t now) {
    namespace k = eventschainfixtures;
    ORVL::TChainActiveCF step;
    step.activeId = id;
    step.chainType = kind;
    step.targetCount = 10;
    step.packetId = kFullPacket;
    step.timeMode = 1;
    // Opening and start coincide, as do count-down and close: with now at 10000 the window runs
    // from 6400 to 13600.
    step.openTime = k::clamped(now - kWindow);
    step.startTime = k::clamped(now - kWindow);
    step.countdownTime = k::clamped(now + kWindow);
    step.closeTime = k::clamped(now + kWindow);
    if (kind == 8)
        step.bindShops = offers();
    return step;
}

ORVL::TChainActiveCF EventsChainFixtures::relativeStep(int32_t id, int32_t kind, int32_t span) {
    // The zero is a placeholder, since all four times are overwritten below; target, packet and
    // the offers of kind 8 are kept.
    ORVL::TChainActiveCF step = chainStep(id, kind, 0);
    step.timeMode = 2;
    step.openTime = 0;
    step.startTime = 0;
    step.countdownTime = span;
    step.closeTime = span;
    return step;
}

// State, claimed and progress are stored as given with no check between them, so a test can set up
// any combination.
ORVL::TChainActiveDb EventsChainFixtures::record(int32_t id, int32_t state, bool claimed, int32_t progress) {
    ORVL::TChainActiveDb db;
    db.aux0 = id;
    db.state = state;
    db.claimed = claimed;
    db.progress = progress;
    return db;
}

} // namespace tessel
