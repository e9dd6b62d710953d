/*
 * Sets up three packages with their contents and the rows that offer them, and builds a refusal
 * for the take command. Configuration and reply meet in kPlayFirstChargeRefusedCode: the reply
 * carries only the code, and its text is stored in errorMessages, so a client needs both to show
 * the message.
 */
#include "StandinFirstChargeScenario.h"

#include "ChargeGiftFixtures.h"
#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "ConfItems.h"
#include "GiftMsg.h"

namespace standin {

const char* const kPlayFirstChargeRefusedText = "首充礼包尚不可领取";

namespace standin_first_charge_scenario {

// Items 1001 to 1999 are plain items (the three here drawn with common icons 72,
// 30 and 13); 20000 + n is general n, 30000 + n equipment n's fragment, 40000 +
// n beauty n.
const int32_t kItem = 1971, kGeneral = 20001, kFragment = 30303, kBeauty = 41001;
const char* const kItemNames[] = {"回春丹", "修炼丹", "悟道丹"};
const char* const kItemIcons[] = {"72", "30", "13"};

// The packet's own item gets the packet's id, so one number names both. All packets share one name
// and differ only in id and contents.
ORVL::TPacketInfoCF packet(int32_t id, const std::vector<ORVL::TPacketItemCF>& contents) {
    ORVL::TPacketInfoCF p;
    p.item.itemId = id;
    p.item.itemKind = 1;
    p.item.name = "首充礼包";
    p.items = contents;
    return p;
}

} // namespace standin_first_charge_scenario

void addPlayFirstChargeConf(ORVL::TConfData& conf) {
    namespace k = standin_first_charge_scenario;
    using ORVL::fixtures::packetContent;
    // Plain items 1971 to 1973 get rows here because the packets below contain them. Each is given
    // its own icon.
    for (int32_t i = 0; i < 3; ++i) {
        ORVL::TItemInfoCF item = tessel::confItem(k::kItem + i, k::kItemNames[i]);
        item.iconId = k::kItemIcons[i];
        conf.itemInfos[item.itemId] = item;
    }
    // The last number of each content is its show order. Here it runs 5, 9, 1, so sorted contents
    // appear in another order than the stored list.
    conf.packetInfos[kPlayFirstChargePackets[0]] =
        k::packet(kPlayFirstChargePackets[0], {packetContent(k::kItem, 10, 5), packetContent(k::kGeneral, 1, 9),
                                               packetContent(k::kFragment, 5, 1)});
    conf.packetInfos[kPlayFirstChargePackets[1]] =
        k::packet(kPlayFirstChargePackets[1], {packetContent(k::kBeauty, 1, 3), packetContent(k::kItem + 1, 20, 8)});
    conf.packetInfos[kPlayFirstChargePackets[2]] =
        k::packet(kPlayFirstChargePackets[2], {packetContent(k::kItem + 2, 30, 2), packetContent(k::kGeneral + 1, 1, 6),
                                               packetContent(k::kFragment + 1, 8, 4)});
    // Cleared first, so that the list holds these three rows alone, in the order of days 1 to 3.
    conf.firstChargeGifts.clear();
    for (int32_t id : kPlayFirstChargePackets)
        conf.firstChargeGifts.push_back(ORVL::fixtures::firstChargeRow(id));
    conf.errorMessages[kPlayFirstChargeRefusedCode] = kPlayFirstChargeRefusedText;
}

// The body is an empty record, since a refusal awards nothing. The entry has no key, so it does
// not depend on which packet was asked for.
std::vector<ScenarioEntry> playFirstChargeReplies() {
    return {recordReply(kFirstChargeCommands[0], ORVL::TGetChargeGiftParamOut(), kPlayFirstChargeRefusedCode)};
}

} // namespace standin
