// The equipment player with a bag: items shown and not shown in the bag, with
// equal and different sort weights, both use buttons, short and long
// descriptions; the three box pairs with shop rows for some of their items; a
// package with contents; message templates of the box-result kind and another,
// and world messages over them; awards of an item, a piece of equipment and
// fragments whose compose rules do or do not let them compose. Only the items
// below are shown in the bag: every row the earlier players made has tag 19
// cleared. Tests fill a model with it and change in their cases what a case is
// about. Tests only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "EquipPlayer.h"

namespace tessel {

struct BagPlayer : EquipPlayer {
    // Shown in the bag, in the order the bag lists them (weights descending):
    // kPill (weight 50, use kind 5, a 6-byte description, kPillHeld held),
    // kScroll (weight 40, use kind 6, a 4-byte description, held 1),
    // the refills 1 and 2 (weight 30, use kind 5, kRefillHeld each),
    // kTwinA and kTwinB (equal weight 20, no use button, held 1 each),
    // kPackage (weight 10, a package of kPackageContents), the box pairs (weight 5,
    // use kind 5) held as kBoxHeld says.
    static constexpr int32_t kPill = 61;
    static constexpr int32_t kScroll = 62;
    static constexpr int32_t kTwinA = 63;
    static constexpr int32_t kTwinB = 64;
    static constexpr int32_t kPackage = 1001;
    static constexpr int32_t kPillHeld = 4;
    static constexpr int32_t kRefillHeld = 2;
    static constexpr const char* kPillDesc = "回春丹"; // 6 bytes in GBK
    static constexpr const char* kScrollDesc = "残卷"; // 4 bytes in GBK
    // Not listed: kHidden (held, tag 19 clear), kNoneHeld (tag 19 set, held 0),
    // kUnknown (held, no item row).
    static constexpr int32_t kHidden = 65;
    static constexpr int32_t kNoneHeld = 66;
    static constexpr int32_t kUnknown = 67;

    // Sale ids sent with a use request (tag 18 of the item row).
    static constexpr int32_t kPillSale = 611;
    static constexpr int32_t kScrollSale = 621;

    // Box pairs: the first and second item of each, in the pair order of the bag.
    static constexpr int32_t kBoxFirst[3] = {42, 43, 44};
    static constexpr int32_t kBoxSecond[3] = {1658, 1659, 1660};
    // Held: 42 x2 and 1658 x1 (pair 1 opens), 43 x0 and 1659 x0, 44 x1 and 1660 x0.
    static constexpr int32_t kBoxHeld[6] = {2, 1, 0, 0, 1, 0}; // 42, 1658, 43, 1659, 44, 1660
    // Shop rows in currency 1 for 42, 1658 and 1660 (none for 43, 1659 and 44):
    // kBoxSale + item id.
    static constexpr int32_t kBoxSale = 7000;
    static constexpr int32_t saleOf(int32_t itemId) { return kBoxSale + itemId; }

    // Message templates: kBoxTemplate of kind 397 and kOtherTemplate of another kind.
    // World messages, in order: kBoxTemplate with player kMsgPlayer[0] and item
    // kMsgItem[0]; kOtherTemplate; kBoxTemplate lacking its item (cannot be filled);
    // kBoxTemplate with kMsgPlayer[1] and kMsgItem[1].
    static constexpr int32_t kBoxTemplate = 9397;
    static constexpr int32_t kOtherTemplate = 9398;
    static constexpr int32_t kBoxTemplateKind = 397;
    static constexpr const char* kMsgPlayer[2] = {"张三", "李四"};
    static constexpr const char* kMsgItem[2] = {"玄剑", "金带"};
    // The text of a filled box message as the bag shows it.
    static std::string boxMessage(int i);

    // Awards: kPill x2 (an item), the equipment kAwardEquip, fragments of kFragFill
    // (3 held, a rule for the 7 missing: "newEquipChip" is set) and kFragShort (3 held,
    // no rule for the 7 missing: not set); both fragments are in the store.
    static constexpr int32_t kAwardEquip = equipPieceId(1, 2);
    static ORVL::TAwardCF itemAward();
    static ORVL::TAwardCF equipAward();
    static ORVL::TAwardCF chipAward(int32_t fragment);

    static ORVL::TConfData conf();
    static void fill(CommData& data);
};

} // namespace tessel
