// Change notices and the shared reply pieces: bytes written by hand, the
// notice-only reply bodies and the write rules of their optional fields.
#include "NoticeMsg.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

using namespace recordtest;
using namespace ORVL;

namespace {

// A reply body that is a notice alone: the notice at tag 0, required.
TDataNotify readNoticeBody(const std::string& body) {
    // Reads the notice as a nested struct, so the body must start with 0A and the fields must be
    // closed by 0B. As the read is required, an empty body throws instead of passing for a notice
    // without changes.
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(body);
    TDataNotify notify;
    is.read(notify, 0, true);
    return notify;
}

} // namespace

// In each head byte the high four bits are the tag and the low four the type. 18 is thus a map at
// tag 1 and 16 a short string at tag 1. Map keys sit at tag 0 and map values at tag 1. Key 6 fits
// one byte (00 06), while 10001 is 0x2711 and needs two (01 27 11).
TEST(TDataNotify, KindsKeysAndTextValuesByHand) {
    TDataNotify n;
    n.changes[1][6] = "17";
    n.changes[2][10001] = "500";
    n.aux1 = 7;
    // map of 2 entries: 1 -> {6 -> "17"}, 2 -> {10001 -> "500"}; then aux1 7.
    expectBytes(n, "08 00 02"
                   " 00 01 18 00 01 00 06 16 02 31 37"
                   " 00 02 18 00 01 01 27 11 16 03 35 30 30"
                   " 10 07");
    TDataNotify back = decode<TDataNotify>(encode(n));
    EXPECT_EQ("500", back.changes[2][10001]);
    EXPECT_EQ(7, back.aux1);
}

// Type C stands for zero and has no bytes after the head. 08 0C is a map with a count of 0, and 1C
// is aux1 with the value 0.
TEST(TDataNotify, EmptyNoticeStillWritesBothFields) {
    expectBytes(TDataNotify(), "08 0C 1C");
}

// Values are kept as text whatever they hold; parsing them is the model's job.
TEST(TDataNotify, ValuesStayTextEvenWhenNotNumbers) {
    TDataNotify n = decode<TDataNotify>(unhex("08 00 01 00 01 18 00 01 00 06 16 02 61 62 1C"));
    EXPECT_EQ("ab", n.changes[1][6]);
}

// The notice says 4 -> {12 -> "1"}. The 0C after 00 is the key 12, not a zero head. The body 00 01
// has a number at tag 0 where a struct is expected, so it gives a mismatch and not a missing
// field.
TEST(TDataNotify, NoticeOnlyReplyBody) {
    TDataNotify n = readNoticeBody(unhex("0A 08 00 01 00 04 18 00 01 00 0C 16 01 31 1C 0B"));
    EXPECT_EQ("1", n.changes[4][12]);
    EXPECT_THROW(readNoticeBody(""), taf::JceDecodeRequireNotExist);
    EXPECT_THROW(readNoticeBody(unhex("00 01")), taf::JceDecodeMismatch);
}

// The data holds only aux1, at tag 1. The map at tag 0 is required even though it may be empty.
TEST(TDataNotify, MissingChangesMapFailsTheDecode) {
    EXPECT_THROW(decode<TDataNotify>(unhex("10 07")), taf::JceDecodeRequireNotExist);
}

// Tags 0 to 7 are written even when zero or empty, and aux8 and auxText9 only once they are set.
// Negative numbers keep their sign in the short form: -50 is the single byte CE. 450 is 0x01C2 and
// takes two.
TEST(TItemChangeLog, RequiredFieldsAlwaysOptionalOnlyWhenSet) {
    expectBytes(TItemChangeLog(), "0C 1C 2C 3C 46 00 5C 6C");
    TItemChangeLog log;
    log.aux0 = 1;
    log.itemId = 10001;
    log.changeCount = -50;
    log.itemType = 3;
    log.auxText4 = "x";
    log.newCount = 450;
    log.aux6 = 6;
    log.aux7 = 7;
    expectBytes(log, "00 01 11 27 11 20 CE 30 03 46 01 78 51 01 C2 60 06 70 07");
    log.aux8 = 8;
    log.auxText9 = "n";
    expectBytes(log, "00 01 11 27 11 20 CE 30 03 46 01 78 51 01 C2 60 06 70 07 80 08 96 01 6E");
}

// The balance is at tag 6 and is optional: 900 is 0x0384 and gives 61 03 84, while the default
// record ends after the status. Setting it needs no other field, as tag 0 is still zero here.
TEST(TBuyItemOut, NewBalanceTravelsWhateverTheFlag) {
    TBuyItemOut out;
    out.saleItemId = 12;
    out.buyStatus.boughtCount = 2;
    out.newBalance = 900;
    expectBytes(out, "0C 10 0C 2C 3C 49 0C 5A 00 02 1C 0B 61 03 84");
    expectBytes(TBuyItemOut(), "0C 1C 2C 3C 49 0C 5A 0C 1C 0B");
}

// These are the bytes from the test above, cut just before the status struct at tag 5.
TEST(TBuyItemOut, MissingStatusFailsTheDecode) {
    EXPECT_THROW(decode<TBuyItemOut>(unhex("0C 10 0C 2C 3C 49 0C")), taf::JceDecodeRequireNotExist);
}

TEST(SharedPieces, SmallRecordsByHand) {
    TBuyStatusDb status;
    status.boughtCount = 3;
    status.aux1 = -1;
    expectBytes(status, "00 03 10 FF");

    TCountLimit limit;
    limit.aux0 = 1;
    limit.aux1 = 2;
    expectBytes(limit, "00 01 10 02");

    THotDataInfo hot;
    hot.uid = "42";
    hot.values[1] = "30";
    hot.values[4] = "5400";
    expectBytes(hot, "06 02 34 32 18 00 02 00 01 16 02 33 30 00 04 16 04 35 34 30 30");
}

// Strings in a list each carry a head with tag 0 (06, length, text). Records in a list are wrapped
// in 0A and 0B, and a player without values still writes the empty map 18 0C.
TEST(BatchHotData, RequestAndReply) {
    TBatchGetHotDataParamIn in;
    in.uids = {"1", "22"};
    expectBytes(in, "09 00 02 06 01 31 06 02 32 32");

    TBatchGetHotDataParamOut out;
    out.players.resize(1);
    out.players[0].uid = "1";
    out.uids = {"1"};
    expectBytes(out, "09 00 01 0A 06 01 31 18 0C 0B 19 00 01 06 01 31");
}

// 57 fits one byte and 280 is 0x0118. The empty text at tag 3 is written too, as 36 00. In the
// reply the notice is present even when nothing changed.
TEST(AddItemByClient, RequestAndReply) {
    TAddItemByClientParamIn in;
    in.uid = "9";
    in.itemId = 57;
    in.count = 280;
    expectBytes(in, "06 01 39 10 39 21 01 18 36 00");

    TAddItemByClientParamOut out;
    expectBytes(out, "09 0C 1A 08 0C 1C 0B");
    out.itemChanges.resize(1);
    out.itemChanges[0].itemId = 57;
    out.notify.aux1 = 2;
    expectBytes(out, "09 00 01 0A 0C 10 39 2C 3C 46 00 5C 6C 0B 1A 08 0C 10 02 0B");
}
