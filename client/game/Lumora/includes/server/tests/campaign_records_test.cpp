// Campaign and elite stage records: the messages given without field tables
// checked by hand-written bytes, and the defaults the stage screens rely on.
#include "CampaignMsg.h"
#include "MessageFixtures.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

using namespace recordtest;
using namespace ORVL;

namespace {

// Each field starts with a head byte: tag in the high half, type in the low half. Here 08 opens a
// map at tag 0, 0C is its entry count of zero, and 1C is a zero at tag 1.
const char kCampaignNotify[] = "08 0C 1C";                         // an empty notice's fields
const char kReport[] = "09 0C 19 0C 2C 3C 49 0C 69 0C";            // an empty report's fields
// 20 01 is the progress count, which starts at 1 rather than 0. 5A to 0B is a nested record of two
// zeros, written even though nothing in it is set.
const char kStageResult[] = "0C 1C 20 01 3C 49 0C 5A 0C 1C 0B 6C"; // TPveLvlOut defaults
const char kEliteResult[] = "0C 1C 2C 3C 49 0C 59 0C";             // TPkHeroLvlOut defaults

} // namespace

// 06 01 37 is the string "7" at tag 0: type 6, length 1, then the character. The small numbers
// after it take one head byte and one data byte each.
TEST(CampaignRequests, ByHand) {
    TEnterPveMapParamIn enter;
    enter.uid = "7";
    enter.mapId = 3;
    expectBytes(enter, "06 01 37 10 03");

    TPveLvlAwardParamIn award;
    award.uid = "7";
    award.mapId = 4;
    expectBytes(award, "06 01 37 10 04");

    TPveMapAwardParamIn chest;
    chest.uid = "7";
    chest.mapId = 2;
    chest.chestIndex = 1;
    expectBytes(chest, "06 01 37 10 02 20 01");
    // Index 0 is still sent, in the short form 2C: a head with no data byte, where index 1 took 20
    // 01.
    chest.chestIndex = 0;
    expectBytes(chest, "06 01 37 10 02 2C");

    TWorldMapAwardParamIn world;
    world.uid = "7";
    world.mapId = 2;
    expectBytes(world, "06 01 37 10 02");

    TGetPveLvoBoxParamIn box;
    box.uid = "7";
    box.mapId = 2;
    box.boxNo = 3;
    expectBytes(box, "06 01 37 10 02 20 03");

    TPkNewPveLvlBossHighGradeParamIn grade;
    grade.uid = "7";
    grade.mapId = 2;
    grade.stageId = 5;
    grade.grade = 3;
    expectBytes(grade, "06 01 37 10 02 20 05 30 03");

    TPKHeroLvlBossParamIn elite;
    elite.uid = "7";
    elite.stage = 4;
    expectBytes(elite, "06 01 37 10 04");

    TGetHeroLvlAwardParamIn eliteAward;
    eliteAward.uid = "7";
    expectBytes(eliteAward, "06 01 37");
}

TEST(CampaignReplies, ByHand) {
    expectBytes(TEnterPveMapParamOut(), at("0A", "0C 19 0C 29 0C") + " " + at("1A", kCampaignNotify));
    expectBytes(TPveLvlAwardParamOut(), at("0A", kStageResult) + " " + at("1A", kCampaignNotify));
    expectBytes(TPkPveLvlBossParamOut(), at("0A", kReport) + " " + at("1A", kStageResult) + " " + at("2A", kCampaignNotify));
    expectBytes(TPKHeroLvlBossParamOut(), at("0A", kReport) + " " + at("1A", kEliteResult) + " " + at("2A", kCampaignNotify));
    expectBytes(TGetHeroLvlAwardParamOut(), at("0A", kEliteResult) + " " + at("1A", kCampaignNotify));

    TGetPveLvoBoxParamOut box;
    box.box.mapId = 2;
    box.box.boxNo = 3;
    expectBytes(box, "09 0C 1A 00 02 10 03 0B " + at("2A", kCampaignNotify));

    // The chest list after opening is optional: absent when empty.
    TPveMapAwardParamOut chests;
    chests.awards.push_back(fixtures::award(1, 10000, 5));
    // The award's own bytes come from the encoder, so this case checks only what surrounds them:
    // list heads, counts, record limits and tags.
    const std::string award = hex(encode(chests.awards[0]));
    expectBytes(chests, at("0A", kCampaignNotify) + " 19 00 01 " + at("0A", award));
    TPveMapAward taken;
    taken.award = chests.awards[0];
    taken.taken = true;
    chests.chests.push_back(taken);
    expectBytes(chests,
                at("0A", kCampaignNotify) + " 19 00 01 " + at("0A", award) + " 29 00 01 0A " + at("0A", award) + " 10 01 0B");
}

TEST(TPkNewPveLvlBossHighGradeParamOut, BothPresenceFlagsDefaultTrue) {
    TPkNewPveLvlBossHighGradeParamOut out;
    EXPECT_TRUE(out.hasBeauty);
    EXPECT_TRUE(out.hasGeneral);
    // The flag does not decide whether the record is written: the general still goes out at tag 6
    // and its pet id must come back. Because the constructor sets the flag to true, false has to
    // be written as 5C, or the reader would end up with true.
    out.hasGeneral = false;
    out.general.general.petId = 12;
    TPkNewPveLvlBossHighGradeParamOut back = decode<TPkNewPveLvlBossHighGradeParamOut>(encode(out));
    EXPECT_TRUE(back.hasBeauty);
    EXPECT_FALSE(back.hasGeneral);
    EXPECT_EQ(12, back.general.general.petId);
    // tag 3 true, then the beauty at tag 4, tag 5 false
    std::string bytes = hex(encode(out));
    EXPECT_NE(std::string::npos, bytes.find("0B 30 01 4A"));
    EXPECT_NE(std::string::npos, bytes.find("0B 5C 6A"));
}

TEST(CampaignProgress, ProgressRecordsByHand) {
    TPveStatDb stat;
    stat.maps[3].passedCount = 3;
    stat.maps[3].stars = 15;
    // A zero value does not remove the entry. 58 00 01 00 01 1C is the map at tag 5 with one
    // entry, whose key 1 sits at tag 0 and value 0 at tag 1.
    stat.maps[3].boxesTaken[1] = 0;
    stat.maps[3].stages.resize(1);
    // 301 is 0x012D, too large for one byte, so it becomes type 1 with two data bytes: 01 01 2D.
    stat.maps[3].stages[0].stageId = 301;
    stat.maps[3].stages[0].winCount = 2;
    stat.maps[3].stages[0].stars = 3;
    expectBytes(stat, "0C 18 00 01 00 03 1A 00 03 19 00 01 0A 01 01 2D 10 02 20 03 0B 29 0C 40 0F"
                      " 58 00 01 00 01 1C 0B");

    TUserMapInfo info;
    info.souls.resize(2);
    // 20012 is 0x4E2C, so the 2C is data here and not a zero at tag 2. The untouched first soul
    // still takes its place in the list as 0A 0C 0B.
    info.souls[1].soulId = 20012;
    expectBytes(info, "0C 1C 2C 3C 4C 59 00 02 0A 0C 0B 0A 01 4E 2C 0B 6C");

    TPveLvlBoxOut box;
    expectBytes(box, "");
}

// A stage result without its progress count keeps the constructor's 1; an
// elite record starts on stage 1.
TEST(CampaignProgress, NonZeroDefaults) {
    TPveLvlOut out = decode<TPveLvlOut>(unhex("00 02 10 05 3C 49 0C 5A 0C 1C 0B 6C"));
    EXPECT_EQ(1, out.passedCount);
    EXPECT_EQ(5, out.stageId);
    EXPECT_FALSE(out.mapCleared);

    // Stage 1 is written although it is the default. The input decoded next starts at tag 1, so
    // there the 1 can come only from the constructor.
    expectBytes(THeroLvlDb(), "00 01 1C 2C 39 0C");
    THeroLvlDb db = decode<THeroLvlDb>(unhex("1C 2C 39 00 01 0A 00 02 10 05 0B"));
    EXPECT_EQ(1, db.currentStage);
    ASSERT_EQ(1u, db.bossStats.size());
    EXPECT_EQ(5, db.bossStats[0].challengeCount);
}

TEST(CampaignProgress, StageResultOptionalsByHand) {
    // The default row reaches tag 6; the later fields appear only once they are set: 80 0A is tag
    // 8, 90 01 tag 9, B9 the event list at tag 11 and C0 18 the 24 stars at tag 12. Tags 7 and 10
    // stay at their defaults and leave no bytes.
    TPveLvlOut out;
    out.mapId = 2;
    out.openedMapId = 3;
    out.mapAux3 = 10;
    out.mapCleared = true;
    out.triggeredEvents = {7};
    out.mapStars = 24;
    expectBytes(out, "00 02 1C 20 01 3C 49 0C 5A 0C 1C 0B 60 03 80 0A 90 01 B9 00 01 00 07 C0 18");
}

// Command 90: a bare list of chests at tag 0.
TEST(TPveMapAward, ChestListBody) {
    taf::JceInputStream<taf::BufferReader> is;
    // The first 0A opens the chest and the second its award. After the award's fields, 0B closes
    // the award, 10 01 sets the taken flag and the last 0B closes the chest.
    const std::string body = unhex("09 00 01 0A 0A ") + encode(fixtures::award(3, 16, 1)) + unhex("0B 10 01 0B");
    is.setBuffer(body);
    std::vector<TPveMapAward> chests;
    is.read(chests, 0, true);
    ASSERT_EQ(1u, chests.size());
    EXPECT_TRUE(chests[0].taken);
    EXPECT_EQ(16, chests[0].award.id);
}
