// Soul, draw, beauty and mini-game records: the requests given only in words,
// the compose replies that share a layout, the replies without a tag 0 or 1,
// and the bools that default to true.
#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "PlayerFixtures.h"
#include "SoulMsg.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using recordtest::decode;
using recordtest::encode;
using recordtest::expectBytes;
using recordtest::hex;
using recordtest::unhex;
using namespace ORVL;

// An empty notice with its closing 0B, so a caller adds just the opening head, such as 1A for tag
// 1.
const std::string kBeautyNotify = "08 0C 1C 0B";

// The bytes of a nested record as its own writer makes them.
template <typename T> std::string inner(const T& rec) {
    // The struct's begin and end bytes are not included; callers put the head before it and 0B
    // after it. As the same encoder makes both sides, the tests using this check where a nested
    // record sits, not its own layout.
    return hex(encode(rec));
}

TSoulComposeOut composed() {
    TSoulComposeOut out;
    out.count = 2;
    out.generalId = 1002;
    out.resultKind = 1;
    return out;
}

// The bytes of composed(), so the two must change together: count 2, generalId 1002 as the int16
// 03 EA, a zero at tag 2, an empty map at tag 3 and resultKind 1 at tag 4.
const std::string kComposedBody = "00 02 11 03 EA 2C 38 0C 40 01";

} // namespace

TEST(SoulRequests, EveryFieldIsWritten) {
    TComposePetParamIn pet;
    pet.uid = "7";
    pet.generalId = 1002;
    expectBytes(pet, "06 01 37 11 03 EA");

    TComposeRandSoulParamIn rand;
    rand.uid = "7";
    rand.soulIds = {1002, 1003};
    // 19 00 02 is a list of two at tag 1, and each element repeats its own head 01, an int16 at
    // tag 0.
    expectBytes(rand, "06 01 37 19 00 02 01 03 EA 01 03 EB");
    TComposeRandSoulBatchParamIn batch;
    batch.uid = "7";
    batch.soulIds = {1002, 1003};
    expectBytes(batch, "06 01 37 19 00 02 01 03 EA 01 03 EB");

    TComposeTargetSoulParamIn target;
    target.uid = "7";
    // 70000 is 00 01 11 70 in hex and does not fit an int16, so the head becomes 12, a four-byte
    // value at tag 1.
    target.generalId = 70000; // an int32 here, an int16 in the recruit request
    expectBytes(target, "06 01 37 12 00 01 11 70");

    TTenLotterySoulParamIn draw;
    draw.uid = "7";
    // False is still written, as the zero 1C, so the field is never missing from the request.
    expectBytes(draw, "06 01 37 1C");
    draw.free = true;
    expectBytes(draw, "06 01 37 10 01");

    TIniLotterySoulDataParamIn init;
    init.uid = "7";
    expectBytes(init, "06 01 37");

    TUpgradeMLByQiuxiangParamIn boxing;
    boxing.uid = "7";
    boxing.drawCount = 10;
    expectBytes(boxing, "06 01 37 10 0A");
}

TEST(SoulReplies, ComposeRepliesShareOneLayout) {
    const std::string bytes = "0A " + kComposedBody + " 0B 1A " + kBeautyNotify;
    TComposeRandSoulParamOut rand;
    rand.result = composed();
    expectBytes(rand, bytes);
    TComposeTargetSoulParamOut target;
    target.result = composed();
    expectBytes(target, bytes);

    TComposeRandSoulBatchParamOut batch;
    batch.results = {composed()};
    // The batch has a list at tag 0 where the single replies have one struct; the notice stays at
    // tag 1.
    expectBytes(batch, "09 00 01 0A " + kComposedBody + " 0B 1A " + kBeautyNotify);
    // An empty list still takes its head and a zero length, 09 0C.
    expectBytes(TComposeRandSoulBatchParamOut(), "09 0C 1A " + kBeautyNotify);

    // Without tag 4 the result kind is 0: a random compose shows the returned token.
    EXPECT_EQ(0, decode<TSoulComposeOut>(unhex("00 02 11 03 EA 2C 38 0C")).resultKind);
}

TEST(SoulReplies, RepliesNestingOtherRecords) {
    TComposePetParamOut pet;
    pet.general = fixtures::generalInfo(1002, 20, 2);
    expectBytes(pet, "0A " + inner(pet.general) + " 0B 1A " + kBeautyNotify);

    TUpgradeAngryByDartParamOut angry;
    angry.auxFlag1 = true;
    angry.profile = fixtures::ProfileDbBuilder().roleName("a").build();
    // 0C is a tag 0 field left at zero, 10 01 the flag at tag 1, and the profile follows at tag 2.
    expectBytes(angry, "0C 10 01 2A " + inner(angry.profile) + " 0B");
}

TEST(BeautyRequests, OneBeautyAndOneSlot) {
    TComposeBeautyParamIn beauty;
    beauty.uid = "7";
    beauty.beautyId = 1001;
    expectBytes(beauty, "06 01 37 11 03 E9");

    TSetBeautyParamIn place;
    place.uid = "7";
    place.teamSlot = 1;
    place.beautyId = 1001;
    expectBytes(place, "06 01 37 10 01 21 03 E9");

    TDissoluteParamIn play; // commands 73 and 74
    // Nothing is set, yet all three fields appear: two empty strings, each a head and a length of
    // 0, and a zero at tag 2.
    expectBytes(play, "06 00 16 00 2C");
}

TEST(BeautyReplies, RepliesWithoutTag0OrTag1) {
    TModifyBeautyGuideldParamOut guide;
    guide.beauty = fixtures::beautyInfo(1001, 3);
    guide.general = fixtures::generalInfo(10001, 5);
    // The beauty, the general and the notice sit at tags 1, 2 and 3, so the bytes begin with 1A.
    expectBytes(guide, "1A " + inner(guide.beauty) + " 0B 2A " + inner(guide.general) + " 0B 3A " + kBeautyNotify);

    // Tag 1 is the one skipped here: the notice is at tag 0 and an empty list at tag 2.
    expectBytes(TBeautyMeetGiftOut(), "0A " + kBeautyNotify + " 29 0C");
}

TEST(BeautyGames, BoolsThatDefaultToTrue) {
    // The true at tag 0 (00 01) comes from the constructor alone; the two replies below carry
    // theirs at tag 2 (20 01).
    expectBytes(TGetBeautyPlateParamOut(), "00 01 19 0C");
    expectBytes(TOpenBeautyPlateParamOut(), "09 0C 19 0C 20 01 3A " + kBeautyNotify);
    expectBytes(TOpenAllPlateParamOut(), "08 0C 18 0C 20 01 3A " + kBeautyNotify);

    // 2C is an explicit false, which must replace the default true.
    TOpenAllPlateParamOut shown = decode<TOpenAllPlateParamOut>(unhex("08 0C 18 0C 2C 3A 08 0C 1C 0B"));
    EXPECT_FALSE(shown.refreshPlates);

    // A missing required bool throws, unlike a missing int32.
    EXPECT_THROW(decode<TAnswerBeautyQuestionParamOut>(unhex("10 05")), taf::JceDecodeRequireNotExist);
}

TEST(BeautyGames, PlayEndReplyKeepsItsOptionalTail) {
    TDissoluteParamEndOut end;
    end.charmGain = 12;
    // 30 0C is the gain of 12 at tag 3, one byte of value after the head.
    expectBytes(end, "09 0C 1A " + inner(end.dissolute) + " 0B 2A " + kBeautyNotify + " 30 0C");

    // Ends after the record at tag 1, leaving out both the notice and the gain; the decode must
    // accept this and keep their defaults.
    std::string noTail = unhex("09 0C 1A " + inner(end.dissolute) + " 0B");
    TDissoluteParamEndOut read = decode<TDissoluteParamEndOut>(noTail);
    EXPECT_EQ(0, read.charmGain);
    EXPECT_TRUE(read.notify.changes.empty());
}

TEST(BeautyGames, OpeningAllPlatesGroupsAwardsByBeauty) {
    TOpenAllPlateParamOut all;
    TAwardCF a;
    a.type = 9;
    a.id = 30101;
    a.count = 1;
    all.awardsByBeauty[1001] = {a};
    // Set against its default of true, so the flag's false value takes part in the byte comparison
    // below.
    all.refreshPlates = false;
    std::string bytes = encode(all);
    TOpenAllPlateParamOut back = decode<TOpenAllPlateParamOut>(bytes);
    // at() throws if the map key was lost, and the assertion stops the test before an empty list
    // is indexed.
    ASSERT_EQ(1u, back.awardsByBeauty.at(1001).size());
    EXPECT_EQ(30101, back.awardsByBeauty.at(1001)[0].id);
    EXPECT_EQ(hex(bytes), hex(encode(back)));
}
