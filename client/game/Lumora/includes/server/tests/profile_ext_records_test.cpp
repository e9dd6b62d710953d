// Records around the player profile: the PK record that keeps 32 bits of an
// int64, the plate flag that defaults to true, VIP and draw defaults, message
// titles, and the extended profile that is the whole reply of command 110.
#include "ProfileExt.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

using namespace recordtest;
using namespace ORVL;

TEST(TPkRecord, KeepsTheLow32BitsOfTagZero) {
    TPkRecord r = decode<TPkRecord>(unhex("03 00 00 00 01 00 00 00 01 1C"));
    EXPECT_EQ(1u, r.aux0);
    expectBytes(r, "00 01 1C");
    r.aux0 = 4000000000u;
    expectBytes(r, "03 00 00 00 00 EE 6B 28 00 1C");
}

TEST(TArrayPlate, FlagWithoutTagTwoReadsTrue) {
    expectBytes(TArrayPlate(), "0C 19 0C");
    TArrayPlate p = decode<TArrayPlate>(unhex("00 01 19 00 01 0A 01 03 E9 10 02 0B"));
    EXPECT_TRUE(p.auxFlag2);
    ASSERT_EQ(1u, p.plates.size());
    EXPECT_EQ(2, p.plates[0].state);
    p.auxFlag2 = false;
    expectBytes(p, "00 01 19 00 01 0A 01 03 E9 10 02 0B 2C");
}

// Reading the plate list over a record that already read it replaces the list.
TEST(TArrayPlate, ListIsReplacedByTheNextRead) {
    TArrayPlate p = decode<TArrayPlate>(unhex("0C 19 00 02 0A 01 03 E9 0B 0A 01 03 EA 0B 2C"));
    decodeInto(unhex("0C 19 00 01 0A 01 03 EB 0B"), p);
    ASSERT_EQ(1u, p.plates.size());
    EXPECT_EQ(1003, p.plates[0].beautyId);
    EXPECT_FALSE(p.auxFlag2); // absent from the second data: kept
}

TEST(TVipDb, CarriedDefaultOfTwentyIsNotWritten) {
    expectBytes(TVipDb(), "0C 1C 2C 3C");
    TVipDb vip = decode<TVipDb>(unhex("01 03 E8 10 04 2C 3C"));
    EXPECT_EQ(1000, vip.chargeTotal);
    EXPECT_EQ(4, vip.vipLvl);
    EXPECT_EQ(20, vip.aux5);
    vip.aux5 = 0;
    expectBytes(vip, "01 03 E8 10 04 2C 3C 5C");
}

TEST(TLotteryActDb, DrawStateByHand) {
    expectBytes(TLotteryActDb(), "0C 1C 2C 3C");
    TLotteryActDb act;
    act.freeUsed = 1;
    act.guaranteeCount = 7;
    act.freeLeft = 2;
    act.lastDrawTime = 1700000000;
    act.cdPayUsed = 3;
    expectBytes(act, "0C 10 01 2C 30 07 40 02 52 65 53 F1 00 70 03");
}

TEST(TTitleRecordDb, MessageByHand) {
    TTitleRecordDb m;
    m.msgId = 5;
    m.title.templateId = 3;
    m.title.params["name"] = "x";
    m.time = 1700000000;
    m.awardId = 9;
    m.handleState = 2;
    expectBytes(m, "00 05 1A 00 03 18 00 01 06 04 6E 61 6D 65 16 01 78 0B 22 65 53 F1 00 3C 40 09 50 02");
    EXPECT_THROW(decode<TTitleRecordDb>(unhex("00 05 22 65 53 F1 00 3C")), taf::JceDecodeRequireNotExist);
}

// Command 110: the extension alone at tag 0. Its tournament record is a
// nested record, so even an empty extension writes it.
TEST(TProfileExtDb, ReplyBodyAndDefaults) {
    expectBytes(TProfileExtDb(), "6A 0B");
    TProfileExtDb ext;
    ext.assistMoney = 300;
    ext.revengePvps.resize(1);
    ext.revengePvps[0].kind = 1;
    expectBytes(ext, "29 00 01 0A 00 01 19 0C 0B 41 01 2C 6A 0B");

    taf::JceInputStream<taf::BufferReader> is;
    const std::string body = unhex("0A 41 01 2C 6A 00 0C 0B 0B");
    is.setBuffer(body);
    TProfileExtDb back;
    is.read(back, 0, true);
    EXPECT_EQ(300, back.assistMoney);
    EXPECT_EQ(12, back.wulinPkRecord.currSymposiumIndex);
}
