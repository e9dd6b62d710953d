/*
 * Builds the configuration rows, the player's state and the canned replies for the new-year
 * events, tied together by the ids in the header. Prize items go into packets and packets into
 * level and gift rows, so the configuration is filled in that order. The replies repeat numbers
 * set elsewhere here, such as the drawn prize and the voucher award, so a change on one side has
 * to be made on the other.
 */
#include "StandinNewYearScenario.h"

#include <string>
#include <utility>

#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "ConfItems.h"
#include "EventMsg.h"

namespace standin {

namespace standinnewyear {

const uint32_t kCmdDraw = 137;
const uint32_t kCmdBowlAward = 139;
const uint32_t kCmdBowlDeposit = 140;
const int32_t kKeyItem = 31;
const int32_t kDrawnSlot = 2;

ORVL::TAwardCF voucher(int32_t count) {
    ORVL::TAwardCF a;
    a.type = 1;
    a.id = kPlayCornucopiaVoucher;
    a.count = count;
    return a;
}

} // namespace standinnewyear

void addPlayNewYearConf(ORVL::TConfData& conf) {
    // conf is given up to the builder here and must not be read until the last line assigns the
    // built result back.
    tessel::ConfBuilder b(std::move(conf));
    const char* const names[] = {"压岁钱", "年糕", "福字", "鞭炮", "灯笼", "春联", "元宵", "饺子", "红包", "花灯"};
    for (int32_t i = 0; i < 10; ++i)
        b.item(kPlayNewYearFirstPrize + i, names[i]);
    b.item(kPlayCornucopiaVoucher, "礼券");
    const int32_t first = kPlayNewYearFirstPrize;
    b.packet(kPlayNewYearPackets[0], {{first, 1},
                                      {first + 1, 2},
                                      {first + 2, 3},
                                      {first + 3, 1},
                                      {first + 4, 5},
                                      {first + 5, 1},
                                      {first + 6, 2},
                                      {first + 7, 1}});
    b.packet(kPlayNewYearPackets[1], {{first + 8, 1}, {first + 9, 20}, {first, 10}});
    b.packet(kPlayNewYearPackets[2], {{first + 9, 50}});
    b.edit([](ORVL::TConfData& c) {
        // Replaces each prize's item with the full record from itemInfos, so the ten items must be
        // added first: operator[] answers an unknown id with a blank record.
        for (int32_t packet : kPlayNewYearPackets)
            for (ORVL::TPacketItemCF& prize : c.packetInfos[packet].items)
                prize.item = c.itemInfos[prize.item.itemId];
        // An item 31 already in the configuration keeps its own record.
        if (c.itemInfos.count(standinnewyear::kKeyItem) == 0) {
            ORVL::TItemInfoCF key;
            key.itemId = standinnewyear::kKeyItem;
            key.name = "福袋钥匙";
            c.itemInfos[key.itemId] = key;
        }
        const char* const levels[] = {"闯王宝藏", "小有名气", "名动一方"};
        c.zhuanPans.clear();
        for (int32_t i = 0; i < 3; ++i) {
            ORVL::TZhuanPanCF row;
            row.level = i + 1;
            // Gives 10, 20 and 30 turns for levels 1, 2 and 3.
            row.nextLevelTurns = 10 * (i + 1);
            row.packetId = kPlayNewYearPackets[i];
            row.name = levels[i];
            row.special = i == 0 ? 1 : 0;
            c.zhuanPans.push_back(row);
        }
        c.cornucopiaGifts.clear();
        const int32_t thresholds[] = {100, 1000, 5000};
        for (int32_t threshold : thresholds) {
            ORVL::TCornucopiaGiftCF gift;
            gift.threshold = threshold;
            gift.packetId = kPlayNewYearPackets[2];
            c.cornucopiaGifts.push_back(gift);
        }
    });
    conf = b.build();
}

void addPlayNewYearPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login, int32_t serverTime) {
    ORVL::TNewYearLottery& state = profile.newYearLottery;
    state.level = 1;
    state.turns = 4;
    state.bowls.clear();
    for (int32_t day = 1; day <= 15; ++day) {
        // operator[] creates the bowl before the skip below, so days 6 to 15 exist with nothing
        // set; day 5 gets 7500 yuanBaoSpent and 1500 silverSpent.
        ORVL::TCornucopiaDb& bowl = state.bowls[day];
        if (day > kPlayCornucopiaToday)
            continue;
        bowl.yuanBaoSpent = 1500 * day;
        bowl.silverSpent = 300 * day;
    }
    ORVL::TCornucopiaAwardCF award;
    award.award = standinnewyear::voucher(2);
    state.bowls[kPlayCornucopiaToday].gifts.push_back(award);
    state.currentBowl = kPlayCornucopiaToday;
    state.claimTime = serverTime + 10 * 86400;
    login.items[standinnewyear::kKeyItem] = kPlayNewYearKeys;
}

std::vector<ScenarioEntry> playNewYearReplies() {
    namespace k = standinnewyear;
    ORVL::TNewYearLotteryParamOut draw;
    draw.turnCount = 1;
    // 9211 + 2 = 9213, which with a count of 3 is the third entry of packet 9201, the packet of
    // level row 1.
    draw.hitItemId = kPlayNewYearFirstPrize + k::kDrawnSlot;
    draw.hitItemCount = 3;
    draw.lottery.level = 2;
    draw.lottery.turns = 10;
    ORVL::TAwardCF prize;
    prize.type = 1;
    prize.id = draw.hitItemId;
    prize.count = draw.hitItemCount;
    draw.awards.push_back(prize);
    ORVL::TGetCornucopiaAwardParamOut claim;
    // The same two vouchers that today's bowl holds as its gift.
    claim.awards.push_back(k::voucher(2));
    return {recordReply(k::kCmdDraw, draw), recordReply(k::kCmdBowlAward, claim),
            recordReply(k::kCmdBowlDeposit, ORVL::TGetCornucopiaAwardParamOut())};
}

} // namespace standin
