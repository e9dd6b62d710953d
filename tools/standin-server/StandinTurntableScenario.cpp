/*
 * Builds the level turntable's data in three parts: configuration with items, prize packets and
 * pools, a profile with the first level drawn, and one fixed draw reply. They agree through shared
 * constants: the reply's prize is in the packets of levels 40 and 41, not 20's, so it suits either
 * level left to draw.
 */
#include "StandinTurntableScenario.h"

#include <utility>

#include "ConfBuilder.h"
#include "ConfEquips.h"
#include "ConfItems.h"
#include "GiftMsg.h"
#include "NoticeMsg.h"

namespace standin {

namespace standinturntable {

const uint32_t kCmdTurntable = 114;

ORVL::TUpLvlLotteryPool turntablePool(int32_t packetId) {
    ORVL::TUpLvlLotteryPool p;
    p.param0 = 1;
    p.packetId = packetId;
    return p;
}

} // namespace standinturntable

void addPlayTurntableConf(ORVL::TConfData& conf) {
    // conf is moved from here until the build below assigns it back, so nothing in between may
    // read it.
    tessel::ConfBuilder b(std::move(conf));
    const char* const names[] = {"金疮药", "回春丹", "精铁", "天山雪莲", "龙涎香", "小还丹", "大还丹"};
    // Ids run from 3861 to 3867, so the fourth name, at 3864, is kPlayTurntablePrize's.
    for (int32_t i = 0; i < 7; ++i)
        b.item(kPlayTurntableDrawnItem + i, names[i]);
    const int32_t first = kPlayTurntableDrawnItem;
    b.packet(kPlayTurntablePackets[0], {{first, 1}, {first + 1, 2}, {first + 2, 3}});
    b.packet(kPlayTurntablePackets[1],
             {{first + 2, 5}, {kPlayTurntablePrize, kPlayTurntablePrizeCount}, {first + 4, 1}});
    b.packet(kPlayTurntablePackets[2],
             {{first + 5, 1}, {first + 6, 4}, {kPlayTurntablePrize, kPlayTurntablePrizeCount}});
    // Comes after the items and packets, as it looks both up by id.
    b.edit([](ORVL::TConfData& c) {
        // The prizes carry their items' rows, names included.
        for (int32_t packet : kPlayTurntablePackets)
            for (ORVL::TPacketItemCF& prize : c.packetInfos[packet].items)
                prize.item = c.itemInfos[prize.item.itemId];
        c.upLvlLotteryPools.clear();
        for (int i = 0; i < 3; ++i)
            c.upLvlLotteryPools[kPlayTurntableLevels[i]] = standinturntable::turntablePool(kPlayTurntablePackets[i]);
    });
    conf = b.build();
}

void addPlayTurntablePlayer(ORVL::TProfileDb& profile) {
    profile.upLvlLotteryGift.drawsByLevel.clear();
    // Item 3861 is in packet 3920, so level 20 can really give it.
    profile.upLvlLotteryGift.drawsByLevel[kPlayTurntableLevels[0]] = kPlayTurntableDrawnItem;
}

std::vector<ScenarioEntry> playTurntableReplies() {
    ORVL::TUpLvlLotteryParamOut draw;
    ORVL::TItemChangeLog change;
    change.itemId = kPlayTurntablePrize;
    change.changeCount = kPlayTurntablePrizeCount;
    change.itemType = 1;
    // Total equals gain, 2, as for a player who held none.
    change.newCount = kPlayTurntablePrizeCount;
    draw.itemChanges.push_back(change);
    return {recordReply(standinturntable::kCmdTurntable, draw)};
}

} // namespace standin
