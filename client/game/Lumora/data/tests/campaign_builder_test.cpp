// The campaign builder read back through the model's lookups: what a test builds
// (maps, stages of each kind and grade, monsters, backgrounds, star boxes and
// their packets, guide awards, the player's records, items and markers) is what
// the campaign screens will read.
#include <gtest/gtest.h>

#include "CampaignPlayer.h"
#include "config/ConfAwards.h"
#include "config/ConfPve.h"
#include "ConfigManager.h"
#include "fake_clock.h"

namespace tessel {
namespace {

class CampaignBuilderTest : public ::testing::Test {
protected:
    using P = CampaignPlayer;
    CampaignBuilderTest() { CampaignPlayer::fill(data); }

    lumora_test::FakeClock clock{1700000000000ull};
    CommData data;
    ConfigManager config{&data, nullptr};
};

TEST_F(CampaignBuilderTest, MapsAndStagesReadBackThroughTheLookups) {
    EXPECT_EQ((std::vector<int32_t>{1, 2}), data.m_stConfData.pveMapIdsBySection.at(1));
    EXPECT_EQ((std::vector<int32_t>{3}), data.m_stConfData.pveMapIdsBySection.at(2));
    ORVL::TPveMapCF map;
    ASSERT_EQ(2, config.getPveMapCF(2, map));
    EXPECT_EQ("洛阳", map.name);
    EXPECT_EQ(P::kRoadScene, map.roadSceneId);
    ASSERT_EQ(10u, map.levels.size());
    EXPECT_EQ(-1, config.getPveMapCF(4, map));

    // Stage by stage: kind, grades (the level's stars), backgrounds, the met beauty.
    struct Row {
        int32_t stage, kind, stars;
        size_t backgrounds;
        int16_t beauty;
    } rows[] = {
        {1, kStageFight, 1, 3, 0},  {2, kStageFight, 2, 0, 0},    {3, kStageNoPlate, 3, 1, 0},
        {4, kStageFight, 1, 0, 0},  {5, kStageFight, 2, 1, 1002}, {6, kStageFight, 3, 0, 0},
        {7, kStageFight, 1, 1, 0},  {8, kStageChest, 1, 0, 0},    {9, kStageFight, 3, 0, 0},
        {10, kStageFight, 1, 0, 0},
    };
    ASSERT_EQ(2, config.getPveMapCF(2, map));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stage);
        const ORVL::TPveLvlCF& lvl = map.levels[r.stage - 1];
        EXPECT_EQ(r.stage, lvl.id);
        EXPECT_EQ(r.kind, lvl.lvlType);
        EXPECT_EQ(r.stars, config.getPveLvlStarCount(2, r.stage));
        EXPECT_EQ(r.backgrounds, lvl.fightBgIds.size());
        EXPECT_EQ(r.beauty, lvl.beautyId);
        if (r.kind == kStageChest) {
            EXPECT_TRUE(lvl.monsterIds.empty());
            continue;
        }
        EXPECT_FALSE(lvl.name.empty());
        EXPECT_FALSE(lvl.firstAwards.empty());
        EXPECT_FALSE(lvl.repeatAwards.empty());
        // Every monster has a row with a head picture, a type and a fight power.
        for (const std::vector<int32_t>* list : {&lvl.monsterIds, &lvl.monsterIds2, &lvl.monsterIds3}) {
            for (int32_t id : *list) {
                ORVL::TMonsterInfoCF monster;
                ASSERT_EQ(0, config.getMonsterInfoCF(id, monster)) << id;
                const int32_t head = std::stoi(monster.bossPicId);
                EXPECT_GE(head, 1);
                EXPECT_LE(head, CampaignBuilder::kHeadPictures);
                EXPECT_GE(monster.speciesType, 1);
                EXPECT_GT(monster.fightPower, 1);
            }
        }
        EXPECT_EQ(std::to_string(CampaignBuilder::monsterId(2, r.stage, 1)), lvl.bossMonsterId);
    }
    // The chest point never counts: 1 + 2 + 3 + 1 + 2 + 3 + 1 + 3 + 1.
    EXPECT_EQ(17, config.getPveMapStarCount(2));
}

TEST_F(CampaignBuilderTest, ThePlayersRecordsStarBoxesAndItemsReadBack) {
    ORVL::TPveMapDb current;
    EXPECT_EQ(2, config.getCurMapId(current));
    EXPECT_EQ(P::kMap2Passed, current.passedCount);
    EXPECT_EQ(2, data.m_nCurrentMapId);

    // Map 1 cleared: stars on every fight stage (2 on three grades), none on the chest.
    EXPECT_EQ(12, data.getPveMapStarCount(1));
    EXPECT_EQ(2, data.getPveLvlStarCount(1, 3));
    EXPECT_EQ(1, data.getPveLvlStarCount(1, 10));
    EXPECT_EQ(0, data.getPveLvlStarCount(1, 8));
    // Map 2 at progress 3: stages 1 and 2 passed.
    EXPECT_EQ(2, data.getPveMapStarCount(2));
    EXPECT_EQ(1, data.getPveLvlStarCount(2, 2));
    EXPECT_EQ(0, data.getPveLvlStarCount(2, 3));
    EXPECT_EQ(14, data.m_stProfile.sectionPoints) << "the total of the records";

    // Boxes: 1 reached and taken, 2 reached and ready, 3 out of reach.
    EXPECT_EQ(1u, data.m_stProfile.pveStat.maps.at(1).boxesTaken.count(1));
    EXPECT_EQ(0u, data.m_stProfile.pveStat.maps.at(1).boxesTaken.count(2));
    EXPECT_TRUE(data.getStarAwardState(1, 2));
    EXPECT_FALSE(data.getStarAwardState(1, 3));
    EXPECT_FALSE(data.getStarAwardState(2, 1));
    const ORVL::TPveLvlAwardBoxCF& boxes = data.m_stConfData.pveMaps.at(1).awardBox;
    EXPECT_EQ(P::kBoxPacket + 11, boxes.packetId1);
    const ORVL::TPacketInfoCF& packet = data.m_stConfData.packetInfos.at(boxes.packetId3);
    ASSERT_EQ(2u, packet.items.size());
    EXPECT_EQ(P::kItemId, packet.items[0].item.itemId);
    EXPECT_EQ(3, packet.items[0].count);
    EXPECT_EQ(data.m_stConfData.itemInfos.at(P::kItemId).name, packet.items[0].item.name);

    EXPECT_EQ(2u, data.m_stConfData.pveMapGuideAwards.at(3).size());
    EXPECT_EQ(20, data.m_stConfData.pveMaps.at(2).param6);
    EXPECT_EQ(P::kChips, data.m_stLoginData.items.at(301));
    EXPECT_EQ(P::kShovels, data.m_stLoginData.items.at(CampaignBuilder::kShovel));
    EXPECT_EQ(1, data.m_mapLocalConfig.at("mapchips").at(1));
    // The mid-game player's own records stay: its generals and level.
    EXPECT_EQ(P::kLevel, data.m_stProfile.avatarLvl);
    EXPECT_EQ(1u, data.m_stLoginData.generals.count(P::kGeneralC));
}

// Records set by hand, a replaced map, and a record of a map without a row.
TEST_F(CampaignBuilderTest, ReplacingAMapAndSettingStarsByHandKeepTheLookupsInStep) {
    CampaignBuilder b = CampaignPlayer::builder();
    std::vector<CampaignStage> short_(4);
    short_[3].kind = kStageChest;
    b.map(1, "龙门", 2, 5, short_).mapRecord(1, 4, {{1, 1}, {2, 1}}, {}).mapRecord(9, 1).localMarker("taskGuide", 5, 1);
    CampaignPlayer::fill(data, b);
    EXPECT_EQ((std::vector<int32_t>{2}), data.m_stConfData.pveMapIdsBySection.at(1));
    EXPECT_EQ((std::vector<int32_t>{3, 1}), data.m_stConfData.pveMapIdsBySection.at(2));
    EXPECT_EQ(3, config.getPveMapStarCount(1));
    EXPECT_EQ(2, data.getPveMapStarCount(1));
    EXPECT_EQ(0, data.getPveMapStarCount(9));
    EXPECT_EQ(2 + 2, data.m_stProfile.sectionPoints);
    EXPECT_EQ(9, data.m_nCurrentMapId) << "the largest record";
    EXPECT_EQ(1, data.m_mapLocalConfig.at("taskGuide").at(5));
}

// The shapes the world map's cases need: a chapter of four maps, one of nine, a
// listed map without a row (skipped by the current-map lookup), a row whose
// section is outside 1 to 5, and a chapter's treasure taken.
TEST_F(CampaignBuilderTest, WorldMapShapesReadBackThroughTheLookups) {
    CampaignBuilder b = CampaignPlayer::builder();
    b.standardMaps(3, 4, 4)
        .standardMaps(4, 8, 9)
        .dropMapRow(5)
        .rowSection(6, 7)
        .rowSection(99, 2)
        .chapterTreasureTaken(2)
        .mapRecord(2, 10)
        .mapRecord(4, 10)
        .mapRecord(5, 0)
        .mapRecord(6, 2);
    CampaignPlayer::fill(data, b);
    EXPECT_EQ((std::vector<int32_t>{4, 5, 6, 7}), data.m_stConfData.pveMapIdsBySection.at(3));
    EXPECT_EQ((std::vector<int32_t>{8, 9, 10, 11, 12, 13, 14, 15, 16}), data.m_stConfData.pveMapIdsBySection.at(4));
    ORVL::TPveMapCF row;
    EXPECT_EQ(-1, config.getPveMapCF(5, row)) << "listed, without a row";
    EXPECT_EQ(-1, config.getPveMapCF(99, row)) << "a section set on no row makes none";
    ASSERT_EQ(6, config.getPveMapCF(6, row));
    EXPECT_EQ(7, row.sectionId);
    EXPECT_EQ("地图6", row.name);
    EXPECT_EQ(17, config.getPveMapStarCount(16)) << "the ninth map is a standard one";
    ORVL::TPveMapDb current;
    EXPECT_EQ(6, config.getCurMapId(current)) << "map 5's record has no row";
    EXPECT_EQ(2, current.passedCount);
    EXPECT_EQ(1, data.m_stLoginData.mapTreasures.at(2));
    EXPECT_EQ(0u, data.m_stLoginData.mapTreasures.count(1));
}

// Award chests, the shovel's row and its sale entry as the treasure screens read them.
TEST_F(CampaignBuilderTest, ChestsAndTheShovelReadBackThroughTheLookups) {
    CampaignBuilder b = CampaignPlayer::builder();
    b.mapRecord(2, 10).chestOf(2, 8, {1, 7}).chestOf(9, 6).shovelRow("挖宝铲").shovelSale(4100, 30);
    CampaignPlayer::fill(data, b);
    const std::vector<ORVL::TPveMapAward>& chest = data.m_stProfile.pveStat.maps.at(2).chests;
    ASSERT_EQ(8u, chest.size());
    for (size_t i = 0; i < chest.size(); ++i) {
        EXPECT_EQ(ORVL::AWARD_ITEM, chest[i].award.type);
        EXPECT_EQ(CampaignBuilder::kChestItem + static_cast<int32_t>(i), chest[i].award.id);
        EXPECT_EQ(static_cast<int32_t>(i) + 1, chest[i].award.count);
        EXPECT_EQ(i == 1 || i == 7, chest[i].taken) << i;
    }
    EXPECT_EQ(10, data.m_stProfile.pveStat.maps.at(2).passedCount) << "the record keeps its progress";
    EXPECT_EQ(6u, data.m_stProfile.pveStat.maps.at(9).chests.size()) << "a chest makes its record";
    EXPECT_EQ("奖品703", config.getCommItemName(ORVL::AWARD_ITEM, CampaignBuilder::kChestItem + 3));
    EXPECT_EQ("挖宝铲", config.getCommItemName(ORVL::AWARD_ITEM, CampaignBuilder::kShovel));
    EXPECT_EQ(4100, data.getSaleId(CampaignBuilder::kShovel, 1));
}

// Story tasks and packets as the road panels read them: a task's first award
// row, a master's variant, a task listed without rows, and a packet holding an
// item that had no row.
TEST_F(CampaignBuilderTest, StoryTasksAndPacketsReadBackThroughTheLookups) {
    using B = CampaignBuilder;
    ORVL::TStoryTaskInfo varied = B::taskRow(3, 4, 1002);
    varied.textVariants = 1;
    varied.targetText = "甲|乙";
    CampaignBuilder b = CampaignPlayer::builder();
    b.storyTask(B::taskRow(2, 3, 5), {B::taskAward(1, P::kItemId, 5), B::taskAward(2, 0, 100)})
        .storyTask(varied, {B::taskAward(8, 7, 1, 1), B::taskAward(8, 9, 1, 2)})
        .storyTask(B::taskRow(4))
        .storyTaskAwards(4, {})
        .storyTask(B::taskRow(5))
        .packet(6000, "礼包", {{P::kItemId, 2}, {777, 3}});
    CampaignPlayer::fill(data, b);
    const ORVL::TConfData& c = data.m_stConfData;
    EXPECT_EQ("任务2", c.storyTaskInfos.at(2).name);
    EXPECT_EQ("任务描述2", c.storyTaskInfos.at(2).description);
    EXPECT_EQ(3, c.storyTaskInfos.at(2).nextTaskId);
    EXPECT_EQ(5, c.storyTaskInfos.at(2).picId);
    ORVL::TAwardCF award;
    ASSERT_TRUE(conf::storyTaskAward(c, 2, 0, award));
    EXPECT_EQ(1, award.type);
    EXPECT_EQ(P::kItemId, award.id);
    EXPECT_EQ(5, award.count);
    ASSERT_TRUE(conf::storyTaskAward(c, 3, 2, award));
    EXPECT_EQ(9, award.id) << "the master's variant";
    EXPECT_EQ("乙", conf::storyTaskTargetText(c.storyTaskInfos.at(3), true, 2));
    EXPECT_FALSE(conf::storyTaskAward(c, 4, 0, award)) << "listed without rows";
    EXPECT_EQ(1u, c.storyTaskAwards.count(4));
    EXPECT_EQ(0u, c.storyTaskAwards.count(5)) << "a row alone lists no awards";

    const ORVL::TPacketInfoCF* packet = conf::findPacket(c, 6000);
    ASSERT_NE(packet, nullptr);
    ASSERT_EQ(2u, packet->items.size());
    EXPECT_EQ(c.itemInfos.at(P::kItemId).name, packet->items[0].item.name);
    EXPECT_EQ(3, packet->items[1].count);
    EXPECT_EQ("物品777", c.itemInfos.at(777).name) << "an item without a row gets one";
    EXPECT_EQ("礼包", c.itemInfos.at(6000).name);
}

// Story groups and their lines as the story players and the road's task lookup
// read them: a trigger reaches its group on its scene, the steps name the lines,
// and a task line carries the task it starts and the one it finishes.
TEST_F(CampaignBuilderTest, StoryGroupsAndTaskLinesReadBackThroughTheLookups) {
    using B = CampaignBuilder;
    CampaignBuilder b = CampaignPlayer::builder();
    b.dialog(B::line(501, "开场"))
        .dialog(B::taskLine(502, "接任务", 7, 3))
        .dialog(B::taskLine(503, "交任务", 0, 9))
        .storyGroup(50, 20049, 2, 107, {501, 502})
        .storyGroup(51, 20049, 3, 107, {503})
        .storyGroup(52, 20011, 7, 1, {501}, ORVL::GUIDE_TYPE_WORLDMAP);
    CampaignPlayer::fill(data, b);
    const ORVL::TConfData& c = data.m_stConfData;
    int32_t group = 0;
    ASSERT_EQ(0, conf::triggerStoryGroup(c, ORVL::GUIDE_TYPE_LEVELMAP, 2, 107, group));
    EXPECT_EQ(50, group);
    const ORVL::TStoryGroupCF* g = conf::playableStoryGroup(c, 50);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(20049, g->sceneId);
    EXPECT_EQ(2, g->triggerType);
    EXPECT_EQ(107, g->triggerCode);
    ASSERT_EQ(2u, g->stories.size());
    EXPECT_EQ(2, g->stories[1].stepType) << "a dialogue step";
    EXPECT_EQ(502, g->stories[1].dialogId);
    const ORVL::TDialogCF* line = conf::findDialog(c, 0, 502);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(6, line->hintType);
    EXPECT_EQ("接任务", conf::dialogText(*line, 1));
    EXPECT_EQ(7, conf::triggerStoryTaskId(c, ORVL::GUIDE_TYPE_LEVELMAP, 2, 107)) << "the task it starts";
    EXPECT_EQ(9, conf::triggerStoryTaskId(c, ORVL::GUIDE_TYPE_LEVELMAP, 3, 107)) << "none started: the one it finishes";
    EXPECT_EQ(0, conf::triggerStoryTaskId(c, ORVL::GUIDE_TYPE_WORLDMAP, 7, 1)) << "no task line";
    ASSERT_EQ(0, conf::triggerStoryGroup(c, ORVL::GUIDE_TYPE_WORLDMAP, 7, 1, group));
    EXPECT_EQ(52, group);
    EXPECT_EQ(-1, conf::triggerStoryGroup(c, ORVL::GUIDE_TYPE_LEVELMAP, 7, 1, group)) << "another guide type's trigger";
}

} // namespace
} // namespace tessel
