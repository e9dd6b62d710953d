/*
 * Builds a bag configuration on top of the equipment player's and a model that holds matching
 * items. conf hides the inherited item rows, then adds its own rows, the package, the shop rows
 * and the message templates. fill runs EquipPlayer::fill, swaps in that configuration and only
 * then sets the held counts and world messages. Item and template ids tie the two halves together,
 * so a row changed in conf usually has a count or message in fill to match.
 */
#include "BagPlayer.h"

#include "ConfBuilder.h"
#include "ConfDefs.h"

namespace tessel {

// Before C++17 a static constexpr array indexed at run time needs such a definition outside the
// class; from C++17 on these lines only redeclare it. The values belong in the header.
constexpr int32_t BagPlayer::kBoxFirst[3];
constexpr int32_t BagPlayer::kBoxSecond[3];
constexpr int32_t BagPlayer::kBoxHeld[6];
constexpr const char* BagPlayer::kMsgPlayer[2];
constexpr const char* BagPlayer::kMsgItem[2];

namespace {

// The placeholders are the keys of the params given to worldMsg. boxMessage repeats this sentence
// with the names filled in, so the two texts have to change together.
const char* const kBoxTitle = "${pnm}开启宝箱，获得了${item}";

// The weight lands in param12 and the use kind in markType. The row is shown by default, so a
// hidden item has to clear showInBag afterwards.
ORVL::TItemInfoCF bagItem(int32_t id, const std::string& name, int32_t weight, int32_t useKind,
                          const std::string& desc) {
    ORVL::TItemInfoCF it = confItem(id, name);
    it.param12 = weight;
    it.markType = useKind;
    it.desc = desc;
    it.showInBag = true;
    return it;
}

ORVL::TWorldMsg worldMsg(int32_t templateId, std::map<std::string, std::string> params) {
    ORVL::TWorldMsg m;
    m.templateId = templateId;
    m.params = std::move(params);
    return m;
}

} // namespace

// i must be 0 or 1 and is not checked. For 0 the text is "『张三』开启宝箱，获得了玄剑"; the brackets around the
// player are not part of the template.
std::string BagPlayer::boxMessage(int i) {
    return std::string("『") + kMsgPlayer[i] + "』开启宝箱，获得了" + kMsgItem[i];
}

ORVL::TAwardCF BagPlayer::itemAward() {
    return confAward(ORVL::AWARD_ITEM, kPill, 2);
}

ORVL::TAwardCF BagPlayer::equipAward() {
    return confAward(ORVL::AWARD_EQUIP, kAwardEquip, 1);
}

ORVL::TAwardCF BagPlayer::chipAward(int32_t fragment) {
    return confAward(ORVL::AWARD_EQUIP_CHIP, fragment, 1);
}

ORVL::TConfData BagPlayer::conf() {
    ConfBuilder b(EquipPlayer::conf());
    // Hiding has to come before the new rows; run after them, it would clear their flag too.
    b.edit([](ORVL::TConfData& c) {
        // Only this player's rows are bag items.
        for (auto& row : c.itemInfos)
            row.second.showInBag = false;

        c.itemInfos[kPill] = bagItem(kPill, "回春丹", 50, 5, kPillDesc);
        c.itemInfos[kPill].param18 = kPillSale;
        c.itemInfos[kScroll] = bagItem(kScroll, "残卷", 40, 6, kScrollDesc);
        c.itemInfos[kScroll].param18 = kScrollSale;
        c.itemInfos[kTwinA] = bagItem(kTwinA, "铜钥", 20, 0, "开启铜箱的钥匙");
        c.itemInfos[kTwinB] = bagItem(kTwinB, "银钥", 20, 0, "开启银箱的钥匙");
        // Weight 60 is above the pill's 50, so this row or the empty bottle would head the list if
        // it were not filtered out.
        c.itemInfos[kHidden] = bagItem(kHidden, "暗器", 60, 5, "不在背包中显示");
        c.itemInfos[kHidden].showInBag = false;
        c.itemInfos[kNoneHeld] = bagItem(kNoneHeld, "空瓶", 60, 5, "一个也没有");
        // The refill rows are edited in place, which keeps their names and other members from the
        // earlier player.
        for (int32_t refill : {1, 2}) {
            ORVL::TItemInfoCF& row = c.itemInfos[refill];
            row.param12 = 30;
            row.markType = 5;
            row.desc = refill == 1 ? "立即恢复体力" : "立即恢复精力";
            row.showInBag = true;
        }

        // The item row is completed inside the package before it is copied, so the item table and
        // the package table hold the same row.
        ORVL::TPacketInfoCF package = confPacket(kPackage, {{kPill, 3}, {kTwinA, 1}});
        package.item = bagItem(kPackage, "新手礼包", 10, 0, "打开可获得丹药与钥匙");
        c.itemInfos[kPackage] = package.item;
        c.packetInfos[kPackage] = package;

        const char* const names[6] = {"铜宝箱", "铜钥匙", "银宝箱", "银钥匙", "金宝箱", "金钥匙"};
        // Names alternate box and key, so pair 1 takes entries 2 and 3, the silver ones.
        for (int pair = 0; pair < 3; ++pair) {
            c.itemInfos[kBoxFirst[pair]] = bagItem(kBoxFirst[pair], names[2 * pair], 5, 5, "需要钥匙开启的宝箱");
            c.itemInfos[kBoxSecond[pair]] = bagItem(kBoxSecond[pair], names[2 * pair + 1], 5, 5, "开启宝箱的钥匙");
        }
        // Item 42 gets sale id 7042, in the shared table and in the zone's. The end time is the
        // largest signed 32-bit value, so no earlier time ends the sale.
        for (int32_t sold : {kBoxFirst[0], kBoxSecond[0], kBoxSecond[2]}) {
            ORVL::TSaleItemCF s;
            s.saleId = saleOf(sold);
            s.itemId = sold;
            s.currencyType = 1;
            s.category = 1;
            s.price = 20;
            s.endTime = 0x7FFFFFFF;
            c.saleItems[s.saleId] = s;
            c.saleItemsByZone[kZoneId][s.saleId] = s;
        }
    });
    b.titleTemplate(kBoxTemplate, kBoxTemplateKind, 1, kBoxTitle)
        .titleTemplate(kOtherTemplate, 1, 1, "${pnm}登上了武林榜");
    return b.build();
}

void BagPlayer::fill(CommData& data) {
    EquipPlayer::fill(data);
    // Built once, on the first call, and copied into each model, so a test may edit its own copy.
    // The assignment replaces the configuration left by EquipPlayer::fill, so changes to it belong
    // in conf or after this line.
    static const ORVL::TConfData builtConf = conf();
    data.m_stConfData = builtConf;

    std::map<int32_t, int32_t>& items = data.m_stLoginData.items;
    items[kPill] = kPillHeld;
    items[kScroll] = 1;
    items[1] = kRefillHeld;
    items[2] = kRefillHeld;
    items[kTwinA] = 1;
    items[kTwinB] = 1;
    items[kPackage] = 1;
    items[kHidden] = 3;
    // Leaves an entry with count 0, which is a different case from an item that has no entry.
    items[kNoneHeld] = 0;
    items[kUnknown] = 2;
    // Boxes and keys alternate here to match kBoxHeld: index 0 gives two of 42, index 1 one of
    // 1658, index 4 one of 44.
    const int32_t boxes[6] = {kBoxFirst[0], kBoxSecond[0], kBoxFirst[1], kBoxSecond[1], kBoxFirst[2], kBoxSecond[2]};
    for (int i = 0; i < 6; ++i)
        items[boxes[i]] = kBoxHeld[i];

    // The box message without its item stands before a complete one, so a reader that stops at the
    // first message it cannot fill loses the last.
    data.m_vWorldMsgs = {
        worldMsg(kBoxTemplate, {{"pnm", kMsgPlayer[0]}, {"item", kMsgItem[0]}}),
        worldMsg(kOtherTemplate, {{"pnm", kMsgPlayer[0]}}),
        worldMsg(kBoxTemplate, {{"pnm", kMsgPlayer[1]}}),
        worldMsg(kBoxTemplate, {{"pnm", kMsgPlayer[1]}, {"item", kMsgItem[1]}}),
    };
}

} // namespace tessel
