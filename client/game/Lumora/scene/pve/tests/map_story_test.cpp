// The chapter story pop-up on the stage road, on the real client: the story
// lines by map, the beauty met on a cleared map (her portrait, name colour,
// "beauty" marker and the refresh stamp), the reward line's energy bonus, the
// animations of object 747 by the test clock, the close sprite, and a
// screenshot with a beauty. The road's reaction to the pop-up closing is in
// the road's returns test.
#include "loop_screen.h"

#include "CABase.h"
#include "CampaignBuilder.h"
#include "ConfBuilder.h"
#include "MapStory.h"
#include "PanelLayout.h"
#include "gl_draw_tap.h"

namespace roadtest {

namespace {

const int kBeautyMap = 30;   // stage 3 meets 1003, stage 7 meets 1004
const int kTwoStageMap = 31; // two stages, no beauty
// This must differ from the decoy amounts in addMaps (40, 77 and 99) and from the 3 put into
// m_nEnergyAwardTime, so that a 12 on screen can come from one award alone.
const int32_t kEnergyBonus = 12;

} // namespace

// One long test shares one client and, but for one block, the scene's own MapStory. The blocks
// lean on what earlier ones left behind, so their order matters.
class MapStoryTest : public RoadLoopTest {
protected:
    // Maps 30 and 31 in chapter 5, beauties 1003 (quality 3) and 1004.
    void addMaps() {
        CampaignBuilder b(data()->m_stConfData, data()->m_stProfile, data()->m_stLoginData);
        std::vector<CampaignStage> stages = CampaignBuilder::standardStages();
        // The vector counts from 0, so index 2 is stage 3 and index 6 is stage 7.
        stages[2].beautyId = 1003;
        stages[6].beautyId = 1004;
        b.map(kBeautyMap, "红颜谷", 5, 1, stages);
        // The second to last stage pays the energy; another stage's is never read.
        b.stageAwards(kBeautyMap, 9, {confAward(2, 0, 300), confAward(29, 0, kEnergyBonus), confAward(29, 0, 40)});
        // A decoy: reading stage 8 would give +77 in place of +12. The 40 that follows the 12 on
        // stage 9 does the same for a second award of type 29.
        b.stageAwards(kBeautyMap, 8, {confAward(29, 0, 77)});
        std::vector<CampaignStage> two(2);
        b.map(kTwoStageMap, "小径", 5, 1, two);
        // Stage 1 is the second to last of two, so its 99 would show if this map's award were
        // read. The test expects the reward line to stay at +12.
        b.stageAwards(kTwoStageMap, 1, {confAward(29, 0, 99)});
        data()->m_stConfData = b.conf();
        // The row goes in after the assignment above, which replaces the whole configuration.
        ORVL::TBeautyCF zi;
        zi.id = 1003;
        zi.name = "阿紫";
        zi.quality = 3;
        data()->m_stConfData.beauties[1003] = zi;
    }
    // show() takes no map, so the current map id has to be set first. It may be called while the
    // story is still open, as several blocks do.
    MapStory* showStory(PointsScene* r, int mapId) {
        data()->m_nCurrentMapId = mapId;
        r->m_pMapStory->show();
        screen.tick();
        return r->m_pMapStory;
    }
    // Whether the copy plays the frames of action index of the project's object.
    static bool copiesAction(CAction* copy, CProject* project, int sprite, int index) {
        // Compares the number of frames and the identity of the first frame. The count must be
        // above zero, or two empty actions would pass as equal and frame 0 would be read from
        // nothing.
        CABase* object = panelProjectSprite(project, sprite);
        if (copy == nullptr || object == nullptr || index >= object->GetActionCount())
            return false;
        CABase* source = object->GetAction(index);
        return source != nullptr && copy->GetActionCount() == source->GetActionCount() && copy->GetActionCount() > 0 &&
               copy->GetAction(0) == source->GetAction(0);
    }
    // A null component is no child, so a wait for an animation to leave ends whether its pointer
    // is cleared or merely detached.
    static bool isChild(Component* parent, Component* c) { return c != nullptr && parent->getComponentIndexOf(c) >= 0; }
};

TEST_F(MapStoryTest, LinesBeautyRewardAnimationsAndClose) {
    screen.setPixels(true);
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    addMaps();
    MapStory* story = r->m_pMapStory;
    {
        SCOPED_TRACE("story lines by map");
        // Maps 25 and 0 expect the same pair of lines, and map 30 shows its first line in a later
        // block too; 24 and 17 have lines of their own.
        const struct {
            int map;
            const char* line1;
            const char* line2;
        } rows[] = {
            {24, "当家领兵攻神龙，龙宗烟幕是神宗", "教主暗棋瞒天下，龙女逃脱浩劫始"},
            {25, "经脉废材受欺凌，幸得香香暖其心", "忘尘峰上遇奇缘，紫色侠客赠神功"},
            {0, "经脉废材受欺凌，幸得香香暖其心", "忘尘峰上遇奇缘，紫色侠客赠神功"},
            {17, "结伴美人游桃花，门徒无理恶阻路", "被冤愤怒讨公道，岛主道歉治神雕"},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.map);
            showStory(r, row.map);
            EXPECT_TRUE(r->hasPopComponent(story));
            EXPECT_EQ(labelText(story->m_pLine1Text), row.line1);
            EXPECT_EQ(labelText(story->m_pLine2Text), row.line2);
            // Hiding after each row makes the next row's hasPopComponent check prove its own show.
            story->hide();
        }
        EXPECT_FALSE(r->hasPopComponent(story));
    }
    {
        SCOPED_TRACE("a map with beauties at stages 3 and 7: stage 3's");
        // The three values are set to something the show must change: no beauty entry, a stamp
        // other than 0 and an energy award other than 12. Leftovers cannot satisfy the checks
        // below.
        data()->m_mapLocalConfig.erase("beauty");
        data()->m_nStampPonyRoll = 12345;
        data()->m_nEnergyAwardTime = 3;
        showStory(r, kBeautyMap);
        EXPECT_EQ(labelText(story->m_pMapName), "红颜谷");
        ASSERT_TRUE(story->m_pBeautyLabel->isVisible());
        EXPECT_EQ(labelText(story->m_pBeautyLabel), "结识新红颜");
        EXPECT_TRUE(story->m_pBeautyName->isVisible());
        EXPECT_EQ(labelText(story->m_pBeautyName), "阿紫");
        EXPECT_EQ(story->m_pBeautyName->getFrontColor(), 0xFF3366FFu) << "quality 3: blue";
        EXPECT_TRUE(copiesAction(story->m_pBeautyAction, r->getProject(), MapStory::kBeautySprite, 3));
        // The expected place is read from the panel's layout, so the check follows the layout when
        // it is moved.
        CABase* base = panelLayoutBase(*story, MapStory::kStudioScene, 0, 3);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(story->m_pBeautyAction->getX(), base->getX());
        EXPECT_EQ(story->m_pBeautyAction->getY(), base->getY());
        // The whole map is compared, so this also proves that 1004 of stage 7 was not marked. The
        // id is both key and value.
        EXPECT_EQ(data()->m_mapLocalConfig["beauty"], (std::map<int32_t, int32_t>{{1003, 1003}}));
        EXPECT_EQ(data()->m_nStampPonyRoll, 0);
        EXPECT_EQ(labelText(story->m_pRewardText), "体力 +5  精力 +12");
        EXPECT_EQ(data()->m_nEnergyAwardTime, kEnergyBonus);
    }
    {
        SCOPED_TRACE("the opening gives way to the loop, the boss animation leaves at its end");
        // These checks need the story as the block above left it, one tick after its show; more
        // ticks in between could already bring the loop.
        ASSERT_NE(story->m_pOpenAni, nullptr);
        ASSERT_NE(story->m_pBossWinAni, nullptr);
        EXPECT_TRUE(story->m_pOpenAni->isVisible());
        EXPECT_EQ(story->m_pLoopAni, nullptr);
        EXPECT_TRUE(isChild(story, story->m_pBossWinAni));
        EXPECT_FLOAT_EQ(story->m_pBossWinAni->getScaleX(), 5.0f);
        EXPECT_EQ(story->m_pBossWinAni->getX(), 200);
        EXPECT_EQ(story->m_pBossWinAni->getY(), 100);
        EXPECT_TRUE(copiesAction(story->m_pBossWinAni, r->getProject(), MapStory::kAnimSprite, 1));
        ASSERT_TRUE(screen.tickUntil([&] { return story->m_pLoopAni != nullptr; }, 300));
        // The opening is hidden but its object is kept, whereas the boss animation is taken out of
        // the story.
        EXPECT_FALSE(story->m_pOpenAni->isVisible());
        EXPECT_TRUE(isChild(story, story->m_pLoopAni));
        EXPECT_EQ(story->m_pLoopAni->getX(), 200);
        EXPECT_EQ(story->m_pLoopAni->getY(), 20);
        EXPECT_TRUE(copiesAction(story->m_pLoopAni, r->getProject(), MapStory::kAnimSprite, 2));
        ASSERT_TRUE(screen.tickUntil([&] { return !isChild(story, story->m_pBossWinAni); }, 300));
        // The pointer is kept to tell a loop that runs on from one that was replaced by a new
        // object during the 60 ticks.
        CAction* loop = story->m_pLoopAni;
        screen.tick(60);
        EXPECT_EQ(story->m_pLoopAni, loop) << "the loop goes on";
        EXPECT_TRUE(isChild(story, loop));
    }
    {
        SCOPED_TRACE("screenshot with a beauty");
        // The story is still open from the block before, so this is a second show without a hide.
        showStory(r, kBeautyMap);
        EXPECT_EQ(story->m_pOpenAni->isVisible(), true) << "a new show plays the opening again";
        EXPECT_EQ(story->m_pLoopAni, nullptr) << "without the earlier show's loop";
        // Once the boss animation has left.
        ASSERT_TRUE(screen.tickUntil([&] { return !isChild(story, story->m_pBossWinAni); }, 300));
        const ScreenHarness::Shot shot = screen.shoot("map-story-beauty", "road");
        ASSERT_TRUE(shot.ok()) << shot.problem;
        CAction* portrait = story->m_pBeautyAction;
        ASSERT_NE(portrait, nullptr);
        // The portrait of 1003 drawn in its colour where the base puts it (off its caption).
        const uint32_t centre =
            shot.rgbAt(story->getX() + portrait->getX() + 12, story->getY() + portrait->getY() + 12);
        EXPECT_TRUE(ScreenHarness::nearRgb(centre, 0xD97A9A)) << std::hex << centre;
        // Her name stands below the portrait, not on its bottom edge (the portrait's
        // own caption aside).
        const int portraitBottom = story->getY() + portrait->getY() + portrait->getActionRect().bottom;
        // The count is checked after the loop, since a frame without the name would skip the
        // position check and pass. Text with a bakedIn source is left out, which keeps the
        // portrait's caption from counting.
        int names = 0;
        for (const DrawnItem& item : screen.drawnFrame()) {
            if (item.kind == DrawnItem::Text && item.bakedIn.empty() && item.text == "阿紫") {
                ++names;
                EXPECT_GE(item.ink[1], portraitBottom);
            }
        }
        EXPECT_EQ(names, 1);
    }
    {
        SCOPED_TRACE("a following map of two stages: no beauty, the bonus kept");
        showStory(r, kTwoStageMap);
        EXPECT_FALSE(story->m_pBeautyLabel->isVisible());
        EXPECT_FALSE(story->m_pBeautyName->isVisible());
        EXPECT_EQ(story->m_pBeautyAction, nullptr);
        // Searches the story for every label with this text. Two shows with a beauty came before,
        // so a label made on each show would give 2.
        EXPECT_EQ(
            screen.findAll([&](Component* c) { return labelText(dynamic_cast<StringItem*>(c)) == "结识新红颜"; }, story)
                .size(),
            1u)
            << "one label, made once";
        EXPECT_EQ(labelText(story->m_pRewardText), "体力 +5  精力 +12");
    }
    {
        SCOPED_TRACE("beauties marked as newly met");
        data()->m_mapLocalConfig.erase("beauty");
        // getNewBeauty is called directly, without a show. The entry is not emptied between ids,
        // so 1004 comes last and the three before it must leave nothing.
        for (int id : {1001, 1008, 1041, 1004}) {
            SCOPED_TRACE(id);
            MapStory::getNewBeauty(id);
            EXPECT_EQ(data()->m_mapLocalConfig["beauty"].count(id), id == 1004 ? 1u : 0u);
        }
    }
    {
        SCOPED_TRACE("a project without the animations and the portrait: the rest shows");
        CABase* anims = panelProjectSprite(r->getProject(), MapStory::kAnimSprite);
        CABase* portraits = panelProjectSprite(r->getProject(), MapStory::kBeautySprite);
        ASSERT_TRUE(anims != nullptr && portraits != nullptr);
        // The project's objects are shared with the rest of the scene, so their counts are saved
        // here and put back after the ticks. No ASSERT may stand between the change and the
        // restore, as it would leave the test with the counts still cut.
        const int animCount = anims->GetActionCount(), portraitCount = portraits->GetActionCount();
        anims->m_nActionCount = 0;
        // Three actions leave indexes 0 to 2, so index 3, which the portrait of 1003 uses, is out
        // of range.
        portraits->m_nActionCount = 3;
        // A new object is needed because the scene's own story already holds animations made from
        // the full project.
        auto* bare = new MapStory(r);
        data()->m_nCurrentMapId = kBeautyMap;
        bare->show();
        screen.tick(3);
        anims->m_nActionCount = animCount;
        portraits->m_nActionCount = portraitCount;
        EXPECT_TRUE(r->hasPopComponent(bare));
        EXPECT_EQ(bare->m_pOpenAni, nullptr);
        EXPECT_EQ(bare->m_pBossWinAni, nullptr);
        EXPECT_EQ(bare->m_pLoopAni, nullptr);
        EXPECT_EQ(bare->m_pBeautyAction, nullptr);
        EXPECT_EQ(labelText(bare->m_pBeautyName), "阿紫");
        EXPECT_EQ(labelText(bare->m_pLine1Text), "经脉废材受欺凌，幸得香香暖其心");
        EXPECT_EQ(labelText(bare->m_pRewardText), "体力 +5  精力 +12");
        // Hidden before it is deleted, so the road does not keep a pop-up that no longer exists.
        bare->hide();
        delete bare;
    }
    {
        SCOPED_TRACE("a tap on the sprite of object id 0 closes it; elsewhere nothing");
        showStory(r, kBeautyMap);
        // The tap without effect comes first, as the story has to be open for it. tapSprite's own
        // result is asserted so that a sprite not found is told apart from a tap that closed
        // nothing.
        screen.tapRect(story->getX() + 30, story->getY() + 56, 100, 20);
        EXPECT_TRUE(r->hasPopComponent(story));
        ASSERT_TRUE(screen.tapSprite(story, 0, story->getX(), story->getY()));
        EXPECT_FALSE(r->hasPopComponent(story));
    }
}

} // namespace roadtest
