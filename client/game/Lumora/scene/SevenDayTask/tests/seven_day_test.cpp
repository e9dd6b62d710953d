// The seven-day overview with its day cells and its story, the first-day screen
// with its rows, and the other-day screen, each table in one started client.
#include "seven_day_screen.h"

#include <climits>

#include "CAction.h"
#include "CDayTaskItem.h"
#include "CSevenDayItem.h"
#include "FirstDayAwardScene.h"
#include "OtherDayAwardScene.h"
#include "ScrollList.h"
#include "SevenDayTaskComm.h"
#include "SevenDayTaskScene.h"

namespace sevendaytest {
namespace {

class SevenDayOverviewTest : public SevenDayScreen {
protected:
    struct Cell {
        int mark;
        bool shown;
        bool grey;
    };
    static Cell cellOf(SevenDayTaskScene* s, size_t day) {
        CSevenDayItem* c = s->cellAt(day);
        if (c == nullptr)
            return {-9, false, false};
        return {c->m_pStatusMark->getIntValue(0), c->m_pStatusMark->isVisible(),
                c->m_pDayPicture->m_nTintColor == CSevenDayItem::kGrey};
    }
    void tapCell(SevenDayTaskScene* s, size_t day) {
        ASSERT_NE(s->cellAt(day), nullptr);
        ASSERT_TRUE(screen.tapComponent(s->cellAt(day), s->m_pDayList->getX(), s->m_pDayList->getY()));
        screen.tick();
    }
};

TEST_F(SevenDayOverviewTest, CellsMarksAndTheDayClock) {
    ASSERT_NO_FATAL_FAILURE(start());
    SevenDayTaskScene* s = openAnew<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_pDayList->getList().size(), 7u);
    // The marks are the object's actions 0 to 2, 60 to 62 wide.
    for (size_t day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        CSevenDayItem* c = s->cellAt(day);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->getIntValue(0), static_cast<int>(day));
        EXPECT_EQ(c->m_pStatusMark->getWidth(), 60 + c->m_pStatusMark->getIntValue(0));
        EXPECT_EQ(c->m_pDayPicture->getWidth(), 98 + static_cast<int>(day)) << "day picture of its index";
    }
    struct Row {
        size_t day;
        Cell want;
    } rows[] = {
        {0, {1, true, false}}, // one claimable task among three
        {1, {2, true, false}}, // claimed, ended yesterday: the mark stays
        {2, {1, true, false}}, // today, claimable
        {3, {0, false, true}}, // tomorrow
        {4, {0, false, true}}, // no entry
        {6, {0, false, true}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.day);
        const Cell got = cellOf(s, r.day);
        EXPECT_EQ(got.mark, r.want.mark);
        EXPECT_EQ(got.shown, r.want.shown);
        EXPECT_EQ(got.grey, r.want.grey);
    }

    // Day 1's status over its tasks: unmet beats claimed, claimable beats both.
    struct Day1 {
        const char* name;
        std::vector<int32_t> statuses; // of kFirstDay[0..2]; -1 no entry
        int mark;
    } days1[] = {
        {"empty list: taken", {-1, -1, -1}, 2},
        {"claimable and unmet", {1, 0, -1}, 1},
        {"unmet after claimed", {2, 0, 2}, 0},
        {"all claimed", {2, 2, 2}, 2},
    };
    for (const Day1& d : days1) {
        SCOPED_TRACE(d.name);
        ORVL::TUserTaskDb held = data->m_stProfile.userTask;
        held.tasks.clear();
        for (int i = 0; i < 3; ++i)
            if (d.statuses[i] >= 0) {
                ORVL::TTaskDb t;
                t.taskId = P::kFirstDay[i];
                t.status = d.statuses[i];
                held.tasks.push_back(t);
            }
        data->m_stProfile.userTask = held;
        s->refresh();
        EXPECT_EQ(cellOf(s, 0).mark, d.mark);
        for (size_t day = 1; day < 7; ++day)
            EXPECT_EQ(cellOf(s, day).mark, 0) << "no entries for day " << day + 1;
    }

    // An ended day hides a mark of 0 and keeps 1 or 2.
    for (int32_t status : {0, 1, 2}) {
        SCOPED_TRACE(status);
        ORVL::TUserTaskDb held = P::tasks(static_cast<int32_t>(kNoon - 2 * 86400));
        for (ORVL::TTaskDb& t : held.tasks)
            if (t.taskId == P::kDayTask[0])
                t.status = status;
        data->m_stProfile.userTask = held;
        s->refresh();
        EXPECT_EQ(cellOf(s, 1).mark, status);
        EXPECT_EQ(cellOf(s, 1).shown, status != 0);
    }

    // A start at 23:30 local time: day 2 begins 1800 s later.
    const int64_t late = kNoon + 11 * 3600 + 1800;
    data->m_stProfile.userTask = P::tasks(static_cast<int32_t>(late));
    for (int64_t after : {1799, 1800}) {
        SCOPED_TRACE(after);
        setServerNow(late + after);
        s->refresh();
        EXPECT_EQ(cellOf(s, 1).grey, after < 1800);
        EXPECT_EQ(cellOf(s, 1).shown, after >= 1800) << "day 2 is claimed";
        EXPECT_TRUE(cellOf(s, 2).grey);
    }

    // A day without a row: mark 0, never grey, and it opens its scene.
    setServerNow(kNoon);
    data->m_stProfile.userTask = P::tasks(static_cast<int32_t>(kNoon));
    auto& zoneRows = data->m_stConfData.dayTasks[kZone];
    for (auto it = zoneRows.begin(); it != zoneRows.end();)
        it = it->openDay == 5 ? zoneRows.erase(it) : it + 1;
    s->refresh();
    EXPECT_EQ(cellOf(s, 4).mark, 0);
    EXPECT_FALSE(cellOf(s, 4).grey);
    EXPECT_FALSE(cellOf(s, 4).shown) << "its end day 0 is over";
    EXPECT_TRUE(cellOf(s, 5).grey);
    SceneRegistry::registerScene(SCENE_OTHER_DAY_AWARD, {});
    ASSERT_NO_FATAL_FAILURE(tapCell(s, 4));
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_OTHER_DAY_AWARD);
    EXPECT_EQ(placeholder()->getShownPara().arg, 4);
}

TEST_F(SevenDayOverviewTest, TheRefreshAndTheDayTaps) {
    ASSERT_NO_FATAL_FAILURE(start());
    SceneRegistry::registerScene(SCENE_FIRST_DAY_AWARD, {});
    SceneRegistry::registerScene(SCENE_OTHER_DAY_AWARD, {});
    // The cells are drawn from the state held at once, and again from the reply.
    ORVL::TUserTaskDb fresh = data->m_stProfile.userTask;
    for (ORVL::TTaskDb& t : fresh.tasks)
        if (t.taskId == P::kFirstDay[0])
            t.status = 2;
    answerTasks(fresh);
    SevenDayTaskScene* s = openAnew<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK, nullptr, true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sent(CMD_GET_USER_TASK_INFO), 1u);
    EXPECT_EQ(lastRecord<ORVL::TGetUserTaskInfoParamIn>(CMD_GET_USER_TASK_INFO).uid, std::to_string(kUid));
    EXPECT_EQ(s->cellAt(0)->m_pStatusMark->getIntValue(0), 0) << "redrawn from the reply: one task unmet";
    EXPECT_EQ(data->m_nStampSevenDayTask, data->getServerNow());

    // Within 600 s the state is fresh: no second 103.
    screen.advance(599 * 1000);
    s = openAnew<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK);
    EXPECT_EQ(sent(CMD_GET_USER_TASK_INFO), 1u);
    // Past it, a refusal shows its text, keeps the cells and the stamp; the next showing asks again.
    screen.advance(2 * 1000);
    const int32_t stamp = data->m_nStampSevenDayTask;
    setErrorText(7001, "任务数据读取失败");
    refuseTasksOnce(7001);
    s = openAnew<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sent(CMD_GET_USER_TASK_INFO), 2u);
    EXPECT_NE(okDialogText(s).find("任务数据读取失败"), std::string::npos) << okDialogText(s);
    EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
    EXPECT_EQ(data->m_nStampSevenDayTask, stamp);
    EXPECT_EQ(s->m_pDayList->getList().size(), 7u);
    s = openAnew<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK);
    EXPECT_EQ(sent(CMD_GET_USER_TASK_INFO), 3u);

    // Day 1 opens the first day without parameters, day 4 the other day with arg 3; both pushed.
    struct Tap {
        size_t day;
        ESceneIndex scene;
        bool hasPara;
        int arg;
    } taps[] = {{0, SCENE_FIRST_DAY_AWARD, false, 0}, {3, SCENE_OTHER_DAY_AWARD, true, 3}};
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.day);
        s = openAnew<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK);
        ASSERT_NE(s, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapCell(s, t.day));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), t.scene);
        EXPECT_EQ(placeholder()->hasShownPara(), t.hasPara);
        if (t.hasPara)
            EXPECT_EQ(placeholder()->getShownPara().arg, t.arg);
        ASSERT_GE(history().size(), 1u);
        EXPECT_EQ(history().back(), t.scene) << "pushed";
    }
}

TEST_F(SevenDayOverviewTest, TheStoryAndTheReturn) {
    ASSERT_NO_FATAL_FAILURE(start());
    SceneRegistry::registerScene(SCENE_FIRST_DAY_AWARD, {});
    // Without story keys the return shows the home without parameters.
    SevenDayTaskScene* s = openAnew<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(storyOn(s, s->m_pStoryPlay), nullptr);
    ASSERT_NE(s->m_pReturnButton, nullptr);
    ASSERT_TRUE(screen.tapComponent(s->m_pReturnButton));
    screen.tick();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
    EXPECT_FALSE(placeholder()->hasShownPara());

    // Shown with story keys, the home's story step waits as the return (keys without a
    // group here, so no line stands over the button).
    TScenePara keys;
    keys.arg = 10;
    keys.arg2 = 5;
    s = openAnew<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK, &keys);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(storyOn(s, s->m_pStoryPlay), nullptr);
    EXPECT_EQ(data->m_stGuideJump.returnScene, SevenDayTaskScene::kStoryReturnMark);
    ASSERT_TRUE(screen.tapComponent(s->m_pReturnButton));
    screen.tick();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
    ASSERT_TRUE(placeholder()->hasShownPara());
    EXPECT_EQ(placeholder()->getShownPara().arg, 8);
    EXPECT_EQ(placeholder()->getShownPara().mode, 9);
    EXPECT_EQ(history().back(), SCENE_HOME) << "pushed";
    const TScenePara& jump = data->m_stGuideJump;
    EXPECT_EQ(jump.arg + jump.arg2 + jump.returnScene + jump.mode, 0);
    EXPECT_EQ(jump.extra, nullptr);

    // With (10, 1) the story starts; the group's end shows the first day with (11, 1), not pushed.
    TScenePara para;
    para.arg = 10;
    para.arg2 = 1;
    s = openAnew<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK, &para);
    ASSERT_NE(s, nullptr);
    StoryDialogPanel* line = storyOn(s, s->m_pStoryPlay);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(s->m_pStoryPlay->m_stStoryGroup.id, P::kOverviewStory);
    const size_t depth = history().size();
    ASSERT_TRUE(screen.tapComponent(line));
    screen.tick(3);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FIRST_DAY_AWARD);
    EXPECT_EQ(placeholder()->getShownPara().arg, 11);
    EXPECT_EQ(placeholder()->getShownPara().arg2, 1);
    EXPECT_EQ(history().size(), depth) << "not pushed";
    EXPECT_NE(history().back(), SCENE_FIRST_DAY_AWARD);
}

} // namespace
} // namespace sevendaytest
