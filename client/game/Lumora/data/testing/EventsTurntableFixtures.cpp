/*
 * Sets up three prize pools, the player who draws from them and the world messages that announce a
 * win. Item ids tie it together: prizeName turns an id into a name for the configuration, and
 * tests can call it for the same name. addConf changes only the configuration and addPlayer only
 * the player, so neither relies on the other having run.
 */
#include "EventsTurntableFixtures.h"

#include <utility>
#include <vector>

#include "CommData.h"
#include "ConfBuilder.h"
#include "ConfEquips.h"
#include "ConfItems.h"
#include "GiftMsg.h"
#include "LoginMsg.h"
#include "ProfileDb.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "SocialMsg.h"

namespace tessel {

// Before C++17 these definitions give the arrays the storage that uses such as the loop over
// kPackets need; from C++17 on they are redundant but allowed.
constexpr int32_t EventsTurntableFixtures::kLevels[3];
constexpr int32_t EventsTurntableFixtures::kPackets[3];
constexpr int32_t EventsTurntableFixtures::kPrizeCounts[10];

namespace eventsturntablefixtures {

// Indexed by item id less 3801: entries 0 to 9 are level 20's prizes, 10 to 14 level 10's and 15
// to 18 level 30's without the card. The order must follow the ids.
const char* const kNames[] = {"金疮药",   "回春丹", "精铁",   "银票",   "玄铁",   "洗髓丹", "还魂草",
                              "天山雪莲", "龙涎香", "铜钱",   "小还丹", "大还丹", "碧玉",   "朱果",
                              "灵芝",     "人参",   "何首乌", "紫金",   "乌金"};

ORVL::TUpLvlLotteryPool pool(int32_t packetId) {
    ORVL::TUpLvlLotteryPool p;
    p.param0 = 1;
    p.packetId = packetId;
    return p;
}

} // namespace eventsturntablefixtures

// The card's id lies outside the table and is handled first. Item 3811 gives index 10, and an id
// outside the 19 prizes gives an empty string.
std::string EventsTurntableFixtures::prizeName(int32_t itemId) {
    if (itemId == kSuperCard)
        return "超值卡";
    const int32_t index = itemId - kFirstPrize;
    return index >= 0 && index < 19 ? eventsturntablefixtures::kNames[index] : std::string();
}

void EventsTurntableFixtures::addConf(ORVL::TConfData& conf) {
    namespace k = eventsturntablefixtures;
    // conf is moved from here until the last line assigns it again, so nothing in between may read
    // it.
    ConfBuilder b(std::move(conf));
    for (int32_t id = kFirstPrize; id < kFirstPrize + 19; ++id)
        b.item(id, prizeName(id));
    b.item(kSuperCard, prizeName(kSuperCard));
    std::vector<std::pair<int32_t, int32_t>> twenty, ten, thirty;
    for (int32_t i = 0; i < 10; ++i)
        twenty.push_back({kFirstPrize + i, kPrizeCounts[i]});
    for (int32_t i = 0; i < 5; ++i)
        ten.push_back({kFirstSmallPrize + i, 1});
    thirty.push_back({kSuperCard, 1});
    for (int32_t i = 0; i < 4; ++i)
        thirty.push_back({kFirstBigPrize + i, 1});
    b.packet(kPackets[0], ten).packet(kPackets[1], twenty).packet(kPackets[2], thirty);
    // Must come after the item and packet calls, because it looks up the rows they added.
    b.edit([](ORVL::TConfData& c) {
        // The prizes carry their items' rows, names included.
        for (int32_t packet : kPackets)
            for (ORVL::TPacketItemCF& prize : c.packetInfos[packet].items)
                prize.item = c.itemInfos[prize.item.itemId];
        // Pools at other levels would add to the three expected, so they go.
        c.upLvlLotteryPools.clear();
        for (int i = 0; i < 3; ++i)
            c.upLvlLotteryPools[kLevels[i]] = k::pool(kPackets[i]);
    });
    // The next two templates each differ from this one in a single filter value: channel 7 instead
    // of 8, then kind 43 instead of 44.
    b.titleTemplate(kMsgTemplate, 44, 1, "${pnm}在转盘中抽中了${item}", 8);
    b.titleTemplate(kOtherChannelTemplate, 44, 1, "${pnm}在别处抽中了${item}", 7);
    b.titleTemplate(kOtherKindTemplate, 43, 1, "${pnm}另有所得${item}", 8);
    conf = b.build();
}

void EventsTurntableFixtures::addPlayer(CommData& data) {
    // Level 25 lies between the second and third pool levels, and level 20 has no draw recorded.
    data.m_stProfile.avatarLvl = kEscortLevel;
    data.m_stProfile.upLvlLotteryGift.drawsByLevel.clear();
    data.m_stProfile.upLvlLotteryGift.drawsByLevel[kLevels[0]] = kFirstSmallPrize;
    data.m_bLevelUp = false;
    data.m_stLoginData.vipCard = ORVL::TVIPCardDb();
}

ORVL::TWorldMsg EventsTurntableFixtures::worldMsg(int32_t templateId, const std::string& player,
                                                  const std::string& item) {
    ORVL::TWorldMsg msg;
    msg.templateId = templateId;
    // The keys must match the placeholders ${pnm} and ${item} in the templates.
    msg.params = {{"pnm", player}, {"item", item}};
    return msg;
}

} // namespace tessel
