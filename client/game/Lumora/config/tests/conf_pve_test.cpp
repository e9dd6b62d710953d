// Campaign maps, monsters, stars, position names, fight backgrounds and stories.
#include "ConfBuilder.h"
#include "ConfPve.h"

#include <gtest/gtest.h>

using namespace ORVL;
using namespace tessel;
using namespace tessel::conf;

// The two lookups signal their outcome differently, and callers must not mix them up: the map
// lookup gives 1 on a hit and -1 on a miss, the monster lookup gives 0 on a hit and 13001 on a
// miss.
TEST(PveMaps, MapAndMonsterLookups) {
    TConfData conf = ConfBuilder().pveMap(1, "洛阳", 2).monster(101, "山贼", 900).build();
    conf.monsterInfos[101].bossPicId = "17";
    TPveMapCF map;
    EXPECT_EQ(1, getPveMapCF(conf, 1, map));
    EXPECT_EQ("洛阳", map.name);
    EXPECT_EQ(-1, getPveMapCF(conf, 2, map));
    // The row is reused from the hit above, so the miss has to write -1 into its id rather than
    // leave the old map standing.
    EXPECT_EQ(-1, map.id);
    TMonsterInfoCF mon;
    // Set before the miss so the check after it can show that, unlike the map lookup, a failed
    // monster lookup leaves the caller's row untouched.
    mon.level = 9;
    EXPECT_EQ(13001, getMonsterInfoCF(conf, 102, mon));
    EXPECT_EQ(9, mon.level);
    EXPECT_EQ(0, getMonsterInfoCF(conf, 101, mon));
    EXPECT_EQ(17, getBossPiceId(conf, 101));
    EXPECT_EQ(-1, getBossPiceId(conf, 102));
    // The picture id is kept as text. This number lies below the 32-bit range, and the result must
    // stop at INT32_MIN instead of wrapping.
    conf.monsterInfos[101].bossPicId = "-99999999999";
    EXPECT_EQ(INT32_MIN, getBossPiceId(conf, 101));
}

TEST(PveMaps, StarsCountDifficultiesAndSkipChests) {
    TConfData conf = ConfBuilder().pveMap(1, "m", 4).build();
    // A reference, so the edits below reach the data the lookups read. The vector counts from 0
    // and the lookups from 1: levels[2] is level 3.
    auto& levels = conf.pveMaps[1].levels;
    levels[3].lvlType = 2; // the chest point
    // The chest gets a second monster list as well, so counting it like an ordinary level would
    // push the map total above 6.
    levels[3].monsterIds2 = {1};
    levels[1].monsterIds2 = {1};
    levels[2].monsterIds2 = {1};
    levels[2].monsterIds3 = {1};
    EXPECT_EQ(1, getPveLvlStarCount(conf, 1, 1));
    EXPECT_EQ(2, getPveLvlStarCount(conf, 1, 2));
    EXPECT_EQ(3, getPveLvlStarCount(conf, 1, 3));
    // A level that cannot be found, or a level of an unknown map, still counts as one star, while
    // the total of an unknown map is 0.
    EXPECT_EQ(1, getPveLvlStarCount(conf, 1, 9));
    EXPECT_EQ(1, getPveLvlStarCount(conf, 7, 1));
    EXPECT_EQ(1 + 2 + 3, getPveMapStarCount(conf, 1));
    EXPECT_EQ(0, getPveMapStarCount(conf, 7));
    TConfData plain = ConfBuilder().pveMap(2, "m", 3).build();
    plain.pveMaps[2].levels.push_back(TPveLvlCF());
    plain.pveMaps[2].levels.back().lvlType = 2;
    EXPECT_EQ(3, getPveMapStarCount(plain, 2));
}

TEST(PveMaps, PositionNamesAndSectionEnds) {
    // The ids jump from 2 to 6: map 2 must end its section although no map 3 follows it.
    TConfData conf = ConfBuilder().pveMap(1, "洛阳", 2).pveMap(2, "开封", 1).pveMap(6, "扬州", 1, 2).build();
    EXPECT_EQ("洛阳-洛阳-2", getPveMapPosName(conf, 1, 2));
    // Position 5 does not exist in a map of two levels, so the name falls back to the map alone.
    EXPECT_EQ("洛阳", getPveMapPosName(conf, 1, 5));
    EXPECT_EQ("未知", getPveMapPosName(conf, 3, 1));
    EXPECT_FALSE(isLastMapOfSection(conf, 1));
    EXPECT_TRUE(isLastMapOfSection(conf, 2));
    EXPECT_TRUE(isLastMapOfSection(conf, 6));
    EXPECT_FALSE(isLastMapOfSection(conf, 9));
}

TEST(PveMaps, RewardsByDifficultyAndFightPower) {
    TConfData conf = fullConfData();
    const TPveLvlCF& lvl = conf.pveMaps[1].levels[0];
    PveLvlRewards first = pveLvlRewards(lvl, 1, true);
    PveLvlRewards replay = pveLvlRewards(lvl, 1, false);
    EXPECT_EQ(lvl.prestigeFirst, first.prestige);
    EXPECT_EQ(lvl.silverRepeat, replay.silver);
    EXPECT_EQ(lvl.exp3, pveLvlRewards(lvl, 3, true).exp);
    // Compares addresses: the result points at the level's own list, so the level row has to
    // outlive it.
    EXPECT_EQ(&lvl.monsterIds2, pveLvlRewards(lvl, 2, false).monsters);
    // There is no fourth difficulty, and callers must be ready for a null list.
    EXPECT_EQ(nullptr, pveLvlRewards(lvl, 4, true).monsters);
    TPveLvlCF two = lvl;
    // A monster listed twice counts twice: 900 + 900 = 1800.
    two.monsterIds = {101, 101, 999};
    EXPECT_EQ(1800, pveLvlFightPower(conf, two, 1)); // the unknown monster adds nothing
}

TEST(PveMaps, FightBackgroundPick) {
    EXPECT_EQ(-1, pickFightBg({}, 5));
    EXPECT_EQ(3, pickFightBg({3}, 12345));
    // Seed 3 over two entries lands on index 1, as 3 % 2 does.
    EXPECT_EQ(7, pickFightBg({1, 7}, 3));
}

TEST(Stories, GroupsAreFoundWithoutInsertingKeys) {
    TConfData conf = fullConfData();
    int32_t group = -9;
    EXPECT_EQ(0, guideStoryGroup(conf, 0, 1, group));
    EXPECT_EQ(1, group);
    EXPECT_EQ(-1, guideStoryGroup(conf, 0, 99, group));
    EXPECT_EQ(-1, guideStoryGroup(conf, 7, 1, group));
    EXPECT_EQ(0, triggerStoryGroup(conf, 4, 1, 1, group));
    EXPECT_EQ(-1, triggerStoryGroup(conf, 4, 2, 1, group));
    // The misses above asked for key 7. Reading a map with operator[] would have added it and made
    // the size 2.
    EXPECT_EQ(1u, conf.guideStoryGroups.size());
    ASSERT_NE(nullptr, playableStoryGroup(conf, 1));
    // The group stays in the table, but this guide action alone makes it unplayable.
    conf.storyGroups[1].guideAction = 3;
    EXPECT_EQ(nullptr, playableStoryGroup(conf, 1));
    EXPECT_EQ(nullptr, playableStoryGroup(conf, 42));
}

TEST(Stories, LinesByMasterAndTextVariants) {
    TConfData conf;
    conf.dialogs[1].id = 1;
    conf.dialogs2[1].id = 2;
    EXPECT_EQ(2, findDialog(conf, 1, 1)->id);
    EXPECT_EQ(1, findDialog(conf, 0, 1)->id);
    EXPECT_EQ(nullptr, findDialog(conf, 0, 2));
    TDialogCF line;
    EXPECT_EQ("", dialogText(line, 1));
    line.texts = {"one", "two"};
    EXPECT_EQ("two", dialogText(line, 2));
    EXPECT_EQ("one", dialogText(line, 1));
    EXPECT_EQ("one", dialogText(line, 3));
    EXPECT_EQ("one", dialogText(line, 0)); // no main general
}

TEST(Stories, TriggerTaskAndTaskAwards) {
    TConfData conf = fullConfData(); // group 1: an animation, then line 1 (hint 6, award id 3)
    EXPECT_EQ(3, triggerStoryTaskId(conf, 4, 1, 1));
    // With no award id, the count serves as the task id, hence 8 below.
    conf.dialogs[1].awards[0].id = 0;
    conf.dialogs[1].awards[0].count = 8;
    EXPECT_EQ(8, triggerStoryTaskId(conf, 4, 1, 1));
    // The award is still filled in, so the 0 comes from the hint type alone.
    conf.dialogs[1].hintType = 5;
    EXPECT_EQ(0, triggerStoryTaskId(conf, 4, 1, 1));
    EXPECT_EQ(0, triggerStoryTaskId(conf, 4, 9, 9));

    TStoryTaskAward first, second;
    first.type = 1;
    first.id = 10;
    first.count = 2;
    first.param4 = 4;
    first.masterId = 1;
    second.id = 20;
    second.count = 9;
    second.masterId = 2;
    conf.storyTaskAwards[5] = {first, second};
    TAwardCF award;
    ASSERT_TRUE(storyTaskAward(conf, 5, 2, award));
    EXPECT_EQ(20, award.id);
    // Only the id comes from the entry of master 2. Count and param4 are taken from the first
    // entry, which is why the 9 set above does not appear.
    EXPECT_EQ(2, award.count);
    EXPECT_EQ(4, award.param4);
    ASSERT_TRUE(storyTaskAward(conf, 5, 3, award));
    EXPECT_EQ(10, award.id);
    // Master 0 on the first entry makes it serve master 2 too, ahead of that master's own entry.
    conf.storyTaskAwards[5][0].masterId = 0;
    ASSERT_TRUE(storyTaskAward(conf, 5, 2, award));
    EXPECT_EQ(10, award.id);
    conf.storyTaskAwards[6] = {};
    EXPECT_FALSE(storyTaskAward(conf, 6, 1, award));
}

TEST(Stories, TaskTargetTextVariants) {
    TStoryTaskInfo task;
    task.targetText = "甲|乙";
    EXPECT_EQ("甲|乙", storyTaskTargetText(task, true, 2));
    task.textVariants = 1;
    EXPECT_EQ("甲", storyTaskTargetText(task, false, 2));
    EXPECT_EQ("甲", storyTaskTargetText(task, true, 1));
    // The second part needs both the flag and a last argument of 2; the two checks above each drop
    // one of them.
    EXPECT_EQ("乙", storyTaskTargetText(task, true, 2));
    // "億" is 0x83 0x7C in GBK: its second byte is not the separator.
    task.targetText = "億|乙";
    EXPECT_EQ("億", storyTaskTargetText(task, false, 2));
}
