// Equipment records: requests and replies given without field tables, the
// records that skip a tag, and the reply shapes shared by two commands.
#include "ArenaMsg.h"
#include "EquipmentMsg.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

using namespace recordtest;
using namespace ORVL;

namespace {

// A head byte holds the tag in its upper half and the type in its lower half, so 08 0C is an empty
// map at tag 0 and 1C a zero at tag 1. The string holds the fields alone, without the struct head
// and closing 0B that nesting needs.
const char kEquipmentNotify[] = "08 0C 1C";
const char kLotteryDb[] = "0C 19 0C 2C";  // TEquipmentLotteryDb defaults
const char kLotteryAct[] = "0C 1C 2C 3C"; // TLotteryActDb defaults

// Two reply records of one layout: notice first, then the items.
template <typename T> void checkNoticeThenItems() {
    T out;
    expectBytes(out, at("0A", kEquipmentNotify) + " 19 0C");
    out.itemChanges.resize(1);
    out.itemChanges[0].itemId = 31203;
    out.itemChanges[0].newCount = 2;
    // The list 19 00 01 has one item: 11 79 E3 is 31203 as an int16 at tag 1, and 50 02 is the
    // count at tag 5. Unset numbers still take a byte each (0C, 2C, 3C, 6C) and the empty string
    // is 46 00, so making one of them optional would change these bytes.
    expectBytes(out, at("0A", kEquipmentNotify) + " 19 00 01 0A 0C 11 79 E3 2C 3C 46 00 50 02 6C 0B");
}

} // namespace

TEST(EquipmentRequests, ByHand) {
    TSetEquipmentParamIn wear;
    wear.uid = "7";
    wear.teamSlot = 1;
    wear.equipId = 1203;
    wear.level = 5;
    expectBytes(wear, "06 01 37 10 01 21 04 B3 30 05");

    TCancelEquipmentParamIn off;
    off.uid = "7";
    off.petId = 2;
    off.equipId = 1203;
    expectBytes(off, "06 01 37 10 02 21 04 B3");

    TUpgradeEquipmentParamIn up;
    up.uid = "7";
    up.levels = 3;
    up.equipId = 1203;
    up.level = 5;
    expectBytes(up, "06 01 37 1C 20 03 31 04 B3 40 05");

    TReclaimEquipmentParamIn melt;
    melt.uid = "7";
    melt.equipments.resize(1);
    melt.equipments[0].equipId = 1203;
    melt.equipments[0].level = 5;
    melt.poolType = 2;
    melt.parts[31203] = 4;
    // The list item closes with 0B before poolType at tag 2. In the map 38 00 01, the key sits at
    // tag 0 (01 79 E3 = 31203) and its value at tag 1 (10 04).
    expectBytes(melt, "06 01 37 19 00 01 0A 01 04 B3 10 05 0B 20 02 38 00 01 01 79 E3 10 04");

    TOneKeyEquipmentParamIn oneKey;
    oneKey.uid = "7";
    oneKey.teamSlot = 3;
    expectBytes(oneKey, "06 01 37 10 03");

    TFusionEquipParamIn fuse;
    fuse.uid = "7";
    fuse.equipId = 1203;
    fuse.level = 5;
    fuse.highFusion = true;
    expectBytes(fuse, "06 01 37 11 04 B3 20 05 30 01");

    TForgeEquipParamIn forge;
    forge.uid = "7";
    forge.equipId = 1203;
    expectBytes(forge, "06 01 37 11 04 B3");
}

// The sell request has no tag 2.
TEST(TSaleEquipmentParamIn, SkipsTagTwo) {
    TSaleEquipmentParamIn sell;
    sell.uid = "7";
    sell.equipId = 1203;
    sell.level = 5;
    expectBytes(sell, "06 01 37 11 04 B3 30 05");
}

TEST(TComposeEquipmentParamIn, FillFlagIsAlwaysWritten) {
    TComposeEquipmentParamIn c;
    c.uid = "7";
    c.equipId = 1203;
    expectBytes(c, "06 01 37 11 04 B3 2C");
    c.fillMissing = true;
    expectBytes(c, "06 01 37 11 04 B3 20 01");
}

TEST(EquipmentReplies, ResultThenNotice) {
    TUpgradeEquipmentParamOut up;
    up.result = 1;
    expectBytes(up, "00 01 " + at("1A", kEquipmentNotify));
    TComposeEquipmentParamOut compose;
    compose.result = -1;
    // FF is -1 as a signed int8, so negative result codes stay one byte wide.
    expectBytes(compose, "00 FF " + at("1A", kEquipmentNotify));
}

TEST(EquipmentReplies, PoolAndGrid) {
    TReclaimEquipmentParamOut melt;
    melt.pool.poolType = 2;
    melt.pool.level = 3;
    melt.pool.exp = 40;
    melt.pool.levelExp = 100;
    melt.pool.bonus = 5;
    melt.pool.nextBonus = 6;
    expectBytes(melt, "0A 00 02 10 03 20 28 30 64 40 05 50 06 0B " + at("1A", kEquipmentNotify));

    TOneKeyEquipmentParamOut grid;
    grid.equipGrid.resize(2);
    grid.equipGrid[0][1].equipId = 1203;
    grid.equipGrid[0][1].level = 5;
    // The grid is a list of maps. Its first element, 08 00 01, maps key 1 to a struct at tag 1;
    // the untouched second element is still written, as the empty map 08 0C, so positions in the
    // list are kept.
    expectBytes(grid, "09 00 02 08 00 01 00 01 1A 01 04 B3 10 05 0B 08 0C " + at("1A", kEquipmentNotify));
}

TEST(EquipmentReplies, FusionAndForgeShareOneLayout) {
    checkNoticeThenItems<TFusionEquipParamOut>();
    checkNoticeThenItems<TForgeEquipParamOut>();
}

TEST(EquipmentReplies, DrawRepliesByHand) {
    expectBytes(TGenSelectEquipParamOut(),
                at("0A", kLotteryDb) + " 19 0C " + at("2A", kEquipmentNotify) + " " + at("3A", kLotteryAct));
    expectBytes(TQuerySelectEquipParamOut(), at("0A", kLotteryDb) + " " + at("1A", kLotteryAct));

    TLotteryEquipmentParamOut draw;
    draw.aux0 = 1;
    draw.aux1 = 2;
    draw.lotteryAct.freeUsed = 1;
    draw.equipmentLottery.entries.resize(1);
    draw.equipmentLottery.entries[0].aux1 = 300;
    // In 11 01 2C 2C, the first 2C is the low byte of 300 (0x012C) and the second is a zero at tag
    // 2. The 0B after 4C ends the entry, and the one after the next 2C ends the lottery record.
    expectBytes(draw, "00 01 10 02 2A 0C 10 01 2C 3C 0B 3A 0C 19 00 01 0A 0C 11 01 2C 2C 3C 4C 0B 2C 0B 49 0C " +
                          at("5A", kEquipmentNotify));
}

TEST(TEquipmentLotteryDb, AwardsOnlyWhenPresent) {
    TEquipmentLotteryDb db;
    db.awards.resize(1);
    db.awards[0].type = 9;
    // Tag 3 is missing from kLotteryDb, where the award list is empty. The award's own fields are
    // spliced in from its encoder, so this line pins the list's place and framing, not the award
    // layout.
    expectBytes(db, "0C 19 0C 2C 39 00 01 0A " + hex(encode(db.awards[0])) + " 0B");
}

// A robbery board change has no tag 1.
TEST(TGridChangeInfo, SkipsTagOne) {
    TGridChangeInfo g;
    g.changeType = 2;
    g.row = 3;
    g.amount = 40;
    expectBytes(g, "00 02 2C 30 03 40 28");
}
