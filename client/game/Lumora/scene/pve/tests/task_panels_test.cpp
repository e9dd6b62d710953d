// The story task row and its two pop-ups over the road of map 17 ("play"),
// headless: what each shows for configured and unconfigured tasks, the award and
// collection lines in their markup, the master's variants and the pictures, and
// the close sprites by real taps.
#include "road_screen.h"

#include "CTaskAwardPanel.h"
#include "CTaskInfoPanel.h"
#include "PanelLayout.h"
#include "StageTaskPanels.h"
#include "StringItem.h"

namespace roadtest {

namespace {

// The two runs of an award line: white in the unsigned spelling, the item colour in the signed one
// (-26317 is 0xFFFF9933). The tests compare bytes, so the spellings cannot be exchanged.
const std::string kWhiteTag = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]";
const std::string kItemTag = "[meta fontSize=\"18\" fontColor=\"-26317\" /]";

} // namespace

// Shares one road, its own info panel and an award panel made for the test. The task tables start
// empty, so what a panel shows comes from the rows a test adds.
class TaskPanelsTest : public RoadScreenTest {
protected:
    void SetUp() override {
        RoadScreenTest::SetUp();
        // A fatal failure here ends SetUp, and gtest then skips the test body, so the pointers
        // below are not used unset.
        ASSERT_NE(enterRoad(17), nullptr);
        info = road()->m_pTaskInfoPanel;
        award = new CTaskAwardPanel(road(), screen.mainProject());
        // The award panel is handed to the road's recycle list; the test does not delete it.
        road()->addToRecycleList(award);
        auto& conf = data()->m_stConfData;
        conf.storyTaskInfos.clear();
        conf.storyTaskAwards.clear();
        // No souls are held at the start, which the 0/20 collection line relies on.
        data()->m_stLoginData.petSouls.clear();
    }
    void task(int32_t id, const std::string& title, const std::string& name, const std::string& desc,
              const std::string& goal, int32_t next, int32_t pic, int32_t variants) {
        // The parameters are named by what the panels show, and the fields are not: title goes to
        // name, name to description, desc to targetText and goal to extraText. Storing under an
        // existing id replaces the row.
        ORVL::TStoryTaskInfo row;
        row.id = id;
        row.name = title;
        row.description = name;
        row.targetText = desc;
        row.extraText = goal;
        row.nextTaskId = next;
        row.picId = pic;
        row.textVariants = variants;
        data()->m_stConfData.storyTaskInfos[id] = row;
    }
    void awardRow(int32_t task, int32_t type, int32_t id, int32_t count, int32_t master = 0) {
        // Appends, unlike task(): two calls for one task give it two award rows, in call order. A
        // masterId of 0 is the default for rows that name no master.
        ORVL::TStoryTaskAward row;
        row.type = type;
        row.id = id;
        row.count = count;
        row.masterId = master;
        data()->m_stConfData.storyTaskAwards[task].push_back(row);
    }
    static std::string text(StringItem* label) { return labelText(label); }
    // Tells whether a picture shows the given action of a project sprite, by comparing the
    // pointers of their first inner action and not the pixels.
    bool copies(CAction* a, int sprite, int index) {
        CABase* source = panelProjectSprite(screen.mainProject(), sprite);
        return a != nullptr && source != nullptr && source->GetAction(index) != nullptr &&
               a->GetAction(0) == source->GetAction(index)->GetAction(0);
    }
    // Expected award line of a type 1 item: the name in the item colour, then the count in white.
    // The count is passed as text because large ones are shortened, 100000 to 10万.
    std::string itemLine(int32_t id, const std::string& count) {
        return kItemTag + root()->m_pConfigManager->getCommItemName(1, id) + kWhiteTag + "x" + count;
    }

    CTaskInfoPanel* info = nullptr;
    CTaskAwardPanel* award = nullptr;
};

TEST_F(TaskPanelsTest, RowAndPanelsOfATask) {
    PointsScene* r = road();
    ConfigManager* config = root()->m_pConfigManager;
    ASSERT_EQ(config->getItemColor(1, 60), -26317) << "items are written in their signed colour";
    // Task 10 leads to task 11, and both descriptions hold two parts split by a bar, so each check
    // can tell which part was picked.
    task(10, "寻宝", "找到宝藏", "先去东边|再去西边", "击败守卫", 11, 3, 1);
    awardRow(10, 1, 60, 100000);
    task(11, "下一个", "下个任务", "甲方案|乙方案", "", 0, 4, 1);
    awardRow(11, 8, 1002, 1);
    {
        SCOPED_TRACE("an unconfigured task");
        info->setTaskId(10);
        award->setTaskAward(10);
        const std::string infoName = text(info->m_pNameLabel);
        const std::string awardName = text(award->m_pNameLabel);
        r->showTaskItem(7);
        EXPECT_EQ(text(r->m_pTaskItem->m_pTitleLabel), "任务名称7");
        EXPECT_EQ(text(r->m_pTaskItem->m_pDescLabel), "任务描述7");
        EXPECT_EQ(r->m_pTaskItem->getIntValue(0), 7);
        info->setTaskId(7);
        award->setTaskAward(7);
        EXPECT_EQ(text(info->m_pNameLabel), infoName);
        EXPECT_EQ(text(award->m_pNameLabel), awardName);
        // The award panel takes the new id even though its labels keep the old task.
        EXPECT_EQ(award->getIntValue(0), 7);
    }
    {
        SCOPED_TRACE("the row of a configured task");
        r->showTaskItem(10);
        TaskItem* row = r->m_pTaskItem;
        EXPECT_EQ(text(row->m_pTitleLabel), "寻宝");
        EXPECT_EQ(text(row->m_pDescLabel), "找到宝藏");
        CABase* iconBase = row->getBaseInLayout(0, 1);
        ASSERT_NE(iconBase, nullptr);
        // An index of 0 or more means the icon is a child of the row; a task without awards gives
        // a negative one.
        ASSERT_GE(row->getComponentIndexOf(row->m_pAwardIcon), 0);
        EXPECT_EQ(row->m_pAwardIcon->getX(), iconBase->getX());
        EXPECT_EQ(row->m_pAwardIcon->getY(), iconBase->getY());
        EXPECT_FALSE(row->m_pGeneralMark->isVisible()) << "an item";
        EXPECT_EQ(row->getComponentIndexOf(row->m_pMark), row->getComponentsCount() - 1) << "the mark on top";
        // The first award of task 11 has type 8, a general, where task 10 gives an item; the mark
        // follows that type.
        r->showTaskItem(11);
        EXPECT_TRUE(row->m_pGeneralMark->isVisible()) << "a general";
    }
    {
        SCOPED_TRACE("the info panel");
        info->setTaskId(10);
        EXPECT_EQ(text(info->m_pNameLabel), "找到宝藏");
        EXPECT_EQ(text(info->m_pDescLabel), "先去东边") << "the first part";
        EXPECT_EQ(text(info->m_pAwardLine), itemLine(60, "10万"));
        EXPECT_EQ(text(info->m_pGoalLine), "击败守卫");
        // Picture 3 is action 3 of project sprite 561.
        EXPECT_TRUE(copies(info->m_pPicture, 561, 3)) << "a picture below 1000";
        data()->m_stProfile.masterId = 2;
        info->setTaskId(10);
        EXPECT_EQ(text(info->m_pDescLabel), "先去东边") << "always the first part";
    }
    {
        SCOPED_TRACE("the award panel and the master's variants");
        // The description of the next task follows the master: 1 reads the part before the bar, 2
        // the part after it. The other labels are the same for both.
        for (int master : {1, 2}) {
            SCOPED_TRACE(master);
            data()->m_stProfile.masterId = master;
            award->setTaskAward(10);
            EXPECT_EQ(text(award->m_pNameLabel), "找到宝藏");
            EXPECT_EQ(text(award->m_pAwardLine), itemLine(60, "10万"));
            EXPECT_EQ(text(award->m_pGoalLine), "击败守卫");
            EXPECT_EQ(text(award->m_pNextNameLabel), "下个任务");
            EXPECT_EQ(text(award->m_pNextDescLabel), master == 1 ? "甲方案" : "乙方案");
            EXPECT_EQ(text(award->m_pNextAwardLine),
                      metaTag(18, config->getItemColor(8, 1002)) + config->getCommItemName(8, 1002) + kWhiteTag + "x1");
        }
    }
    {
        SCOPED_TRACE("a description without its second part shows the whole text");
        // Replaces the row of task 11 while its awards, kept in another table, stay. Master 2 now
        // asks for a second part that the text does not have.
        task(11, "下一个", "下个任务", "只有一段", "", 0, 4, 1);
        data()->m_stProfile.masterId = 2;
        award->setTaskAward(10);
        EXPECT_EQ(text(award->m_pNextDescLabel), "只有一段");
    }
    {
        SCOPED_TRACE("a story choice follows");
        // Task 12 names task 2 as its next, and that gives a fixed text in place of task 2's
        // description. The name label is not written, so it still holds the name from the call
        // before.
        task(12, "选择前", "选择前任务", "描述", "目标", 2, 1001, 0);
        task(2, "选择", "选择任务", "x", "", 0, 7, 0);
        awardRow(2, 1, 61, 3);
        const std::string nextName = text(award->m_pNextNameLabel);
        award->setTaskAward(12);
        EXPECT_EQ(text(award->m_pNextDescLabel), "后续剧情选择");
        EXPECT_EQ(text(award->m_pNextNameLabel), nextName) << "left as it was";
        // The name and its colour are fixed here and not those of item 61; the count of 3 does
        // come from task 2's award row.
        EXPECT_EQ(text(award->m_pNextAwardLine),
                  "[meta fontSize=\"18\" fontColor=\"4290850779\" /]紫将信物" + kWhiteTag + "x3");
        const int female = config->getPetFemaleSpriteId(1, true);
        // Picture 1001 is looked up in the sprite that getPetFemaleSpriteId returns, not in sprite
        // 561.
        EXPECT_TRUE(copies(award->m_pPicture, female, 1)) << "a picture from 1000 on";
    }
}

TEST_F(TaskPanelsTest, CollectionLinesAwardsAndClosing) {
    PointsScene* r = road();
    ConfigManager* config = root()->m_pConfigManager;
    // Tasks 3 and 2 have the goal text "g", yet their goal line is expected to be the collection
    // count with the name of the awarded item.
    task(3, "收集", "收集任务", "d", "g", 0, 5, 0);
    awardRow(3, 1, 60, 1);
    task(2, "收集二", "收集任务二", "d", "g", 0, 5, 0);
    awardRow(2, 1, 60, 1);
    const std::string name = kItemTag + config->getCommItemName(1, 60);
    {
        SCOPED_TRACE("collection lines");
        info->setTaskId(3);
        EXPECT_EQ(text(info->m_pGoalLine), kWhiteTag + "已得" + name + kWhiteTag + "5/20");
        award->setTaskAward(2);
        EXPECT_EQ(text(award->m_pGoalLine), kWhiteTag + "已得" + name + kWhiteTag + "0/20");
        // Stored after the first two checks, which run with no souls held; the award panel then
        // goes from 0/20 for task 2 to 12/20 for task 3.
        data()->m_stLoginData.petSouls[5] = 12;
        award->setTaskAward(3);
        EXPECT_EQ(text(award->m_pGoalLine), kWhiteTag + "已得" + name + kWhiteTag + "12/20") << "souls held";
    }
    {
        SCOPED_TRACE("the master's award row");
        task(20, "t", "n", "d", "g", 0, 1, 0);
        awardRow(20, 1, 60, 1, 1);
        awardRow(20, 1, 62, 1, 2);
        // Masters 1 and 2 each have a row, items 60 and 62. Master 3 has none and gets the line of
        // item 60, the first row.
        for (int master : {2, 1, 3}) {
            SCOPED_TRACE(master);
            data()->m_stProfile.masterId = master;
            info->setTaskId(20);
            EXPECT_EQ(text(info->m_pAwardLine), itemLine(master == 2 ? 62 : 60, "1"));
        }
    }
    {
        SCOPED_TRACE("an empty award list counts as none");
        const std::string line = text(info->m_pAwardLine);
        task(21, "t", "n", "d", "g", 0, 1, 0);
        // The entry exists but holds no rows, so finding the task in the table is not enough to
        // read a first award. The info line keeps its old text.
        data()->m_stConfData.storyTaskAwards[21] = {};
        info->setTaskId(21);
        EXPECT_EQ(text(info->m_pAwardLine), line);
        r->showTaskItem(21);
        EXPECT_LT(r->m_pTaskItem->getComponentIndexOf(r->m_pTaskItem->m_pAwardIcon), 0) << "no icon";
    }
    {
        SCOPED_TRACE("sprites 0 and 2 close the panels");
        for (int sprite : {0, 2}) {
            SCOPED_TRACE(sprite);
            info->show();
            ASSERT_TRUE(r->hasPopComponent(info));
            tapSprite(info, sprite, info->getX(), info->getY());
            screen.tick();
            EXPECT_FALSE(r->hasPopComponent(info));
            // Set again on each pass, because hide resets the task to 0.
            award->setTaskAward(3);
            award->show();
            ASSERT_TRUE(r->hasPopComponent(award));
            EXPECT_EQ(award->getX(), (r->getWidth() - award->getWidth()) / 2);
            tapSprite(award, sprite, award->getX(), award->getY());
            screen.tick();
            EXPECT_FALSE(r->hasPopComponent(award));
            EXPECT_EQ(award->getIntValue(0), 0) << "hide clears the task";
        }
        info->show();
        info->show();
        // Counts the panel among the open pop-ups: showing it twice must not list it twice.
        int n = 0;
        for (int i = 0; i < r->getPopComponentsCount(); ++i)
            n += r->getPopComponent(i) == info ? 1 : 0;
        EXPECT_EQ(n, 1);
        const size_t before = requestsOf(CMD_ENTER_PVE_MAP).size();
        // Taps just inside the panel's corner, away from the close sprites. The panel has to stay
        // open and keep the touch from the road beneath, where it could enter a stage; the
        // unchanged request count shows that.
        tapAt(info->getX() + 2, info->getY() + 2, 2, 2);
        screen.tick();
        EXPECT_TRUE(r->hasPopComponent(info)) << "a tap elsewhere on the panel";
        EXPECT_EQ(requestsOf(CMD_ENTER_PVE_MAP).size(), before) << "consumed";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(r->hasPopComponent(info)) << "the back key";
    }
}

} // namespace roadtest
