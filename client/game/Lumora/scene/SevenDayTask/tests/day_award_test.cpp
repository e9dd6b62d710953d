// The first-day screen's rows, count-downs, claims and story, and the other-day
// screen's conditions, awards, count-down and claims, each table in one started
// client.
#include "seven_day_screen.h"

#include <climits>

#include "CAction.h"
#include "CProject.h"
#include "CDayTaskItem.h"
#include "FirstDayAwardScene.h"
#include "OtherDayAwardScene.h"
#include "PonyRollPopPanel.h"
#include "ScrollList.h"
#include "SevenDayTaskScene.h"

namespace sevendaytest {
namespace {

// The end of the first day's tasks (end day 7), the programme having begun two days ago at noon.
constexpr int64_t kNoonAt8 = 1780286400;
constexpr int64_t kFirstDayEnd = kNoonAt8 + 5 * 86400 - 12 * 3600;

class DayAwardFirstDayTest : public SevenDayScreen {
protected:
    FirstDayAwardScene* open(const TScenePara* para = nullptr) {
        return openAnew<FirstDayAwardScene>(SCENE_FIRST_DAY_AWARD, para);
    }
    void tapButton(FirstDayAwardScene* s, size_t index) {
        CDayTaskItem* row = s->rowAt(index);
        ASSERT_NE(row, nullptr);
        ScrollList* list = s->m_pTaskList;
        ASSERT_TRUE(screen.tapComponent(row->m_pClaimButton, list->getX() + row->getX(), list->getY() + row->getY()));
        screen.tick();
    }
};

TEST_F(DayAwardFirstDayTest, RowsTheirGiftsAndCountDowns) {
    ASSERT_NO_FATAL_FAILURE(start());
    FirstDayAwardScene* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_pTaskList->getList().size(), 3u);
    struct Row {
        int32_t task;
        const char* gift;
        int giftDx, giftDy, giftWidth;
        bool giftShown;
        int iconLeft;
        int frame, state;
        bool press;
    } rows[] = {
        // Condition icons 80, 82 and 84 wide centred in (0,2) at x 65, 120 wide.
        {P::kFirstDay[0], "同时赠送九花玉露        X1", 130, -5, 0, true, 85, 0, 1, true},
        {P::kFirstDay[1], "同时赠送玫瑰花        X5", 115, -5, 0, true, 84, 2, 0, false},
        {P::kFirstDay[2], "", 100, 0, 0, false, 83, 3, 2, false},
    };
    for (size_t i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(i);
        CDayTaskItem* row = s->rowAt(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getIntValue(0), static_cast<int>(i));
        EXPECT_EQ(row->m_nTaskId, r.task);
        EXPECT_EQ(row->m_pTitlePicture->getWidth(), 240 + static_cast<int>(i)) << "title of its index";
        EXPECT_EQ(text(row->m_pGiftLabel), r.gift);
        CABase* giftPlace = row->getBaseInLayout(0, CDayTaskItem::kGiftBase);
        ASSERT_NE(giftPlace, nullptr);
        EXPECT_EQ(row->m_pGiftPicture->getX(), giftPlace->getX() + r.giftDx);
        EXPECT_EQ(row->m_pGiftPicture->getY(), giftPlace->getY() + r.giftDy);
        EXPECT_EQ(row->m_pGiftPicture->isVisible(), r.giftShown);
        ASSERT_NE(row->m_pSubTaskIcon, nullptr);
        EXPECT_EQ(row->m_pSubTaskIcon->getX(), r.iconLeft);
        EXPECT_EQ(row->m_pClaimButton->GetSubIndex(), r.frame);
        EXPECT_EQ(row->m_pClaimButton->getIntValue(0), r.state);
        EXPECT_EQ(row->m_pClaimButton->m_bPressEffect, r.press);
        EXPECT_EQ(row->m_pClaimButton->getIntValue(1), r.state == 1 ? r.task : 0);
    }
    // Gift pictures are actions 2 and 4 of object 533.
    EXPECT_EQ(s->rowAt(0)->m_pGiftPicture->getWidth(),
              s->rowAt(0)->getProject()->GetObject(533, 5)->GetAction(2)->getWidth());
    EXPECT_EQ(s->rowAt(1)->m_pGiftPicture->getWidth(),
              s->rowAt(1)->getProject()->GetObject(533, 5)->GetAction(4)->getWidth());

    // The count-down to the end, redrawn by the row's timer each second (neighbouring rows
    // differ, so each match is a redraw).
    struct Left {
        int64_t s;
        const char* want;
    } lefts[] = {
        {90061, "距活动结束还有：1天1小时1分"},
        {61, "距活动结束还有：1分"},
        {3661, "距活动结束还有：1小时1分"},
        {60, "距活动结束还有：1分"},
        {59, "活动已结束"},
        {3600, "距活动结束还有：1小时0分"},
        {45, "活动已结束"},
        {86400, "距活动结束还有：1天0小时0分"},
        {0, "活动已结束"},
        {7200, "距活动结束还有：2小时0分"},
        {-5000, "活动已结束"},
    };
    for (const Left& l : lefts) {
        SCOPED_TRACE(l.s);
        redrawAt(s->rowAt(0)->m_pTimerLabel, kFirstDayEnd - l.s, l.want);
        EXPECT_EQ(text(s->rowAt(0)->m_pTimerLabel), l.want);
    }
    // A start at either end of the 32-bit range: far off, then long ended (64-bit day clock).
    data->m_stProfile.userTask.startTime = INT32_MAX;
    redrawAt(s->rowAt(0)->m_pTimerLabel, kNoon, "距活动结束还有：");
    EXPECT_EQ(text(s->rowAt(0)->m_pTimerLabel).rfind("距活动结束还有：", 0), 0u) << text(s->rowAt(0)->m_pTimerLabel);
    data->m_stProfile.userTask.startTime = INT32_MIN;
    redrawAt(s->rowAt(0)->m_pTimerLabel, kNoon, "活动已结束");
    EXPECT_EQ(text(s->rowAt(0)->m_pTimerLabel), "活动已结束");
    setServerNow(kNoon);
    P::addPlayer(*data, static_cast<int32_t>(kNoon - 2 * 86400));

    // Row taps preview beauties 1003, 1017 and 1011.
    const char* names[3] = {"柳如烟", "苏小小", "林婉儿"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CDayTaskItem* row = s->rowAt(i);
        ScrollList* list = s->m_pTaskList;
        // Between the title and the condition icon.
        screen.tap(list->getX() + row->getX() + 10, list->getY() + row->getY() + 150);
        screen.tick();
        ASSERT_NE(s->m_pBeautyPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pBeautyPanel));
        EXPECT_EQ(text(s->m_pBeautyPanel->m_pNameText), names[i]);
        s->m_pBeautyPanel->hide();
        screen.tick();
    }

    // A row whose task the table lacks: id 0, not yet, no condition icon.
    auto& zoneRows = data->m_stConfData.dayTasks[kZone];
    for (auto it = zoneRows.begin(); it != zoneRows.end();)
        it = it->id == P::kFirstDay[2] ? zoneRows.erase(it) : it + 1;
    s = open();
    ASSERT_NE(s, nullptr);
    CDayTaskItem* empty = s->rowAt(2);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->m_nTaskId, 0);
    EXPECT_EQ(empty->m_pClaimButton->GetSubIndex(), CDayTaskItem::kClaimNotYet);
    EXPECT_EQ(empty->m_pClaimButton->getIntValue(0), 0);
    EXPECT_EQ(empty->m_pSubTaskIcon, nullptr);
    EXPECT_EQ(text(empty->m_pTimerLabel), "活动已结束") << "its end day 0 is over";
}

TEST_F(DayAwardFirstDayTest, ClaimsRefusalsTheReturnAndTheStory) {
    ASSERT_NO_FATAL_FAILURE(start());
    FirstDayAwardScene* s = open();
    ASSERT_NE(s, nullptr);
    // Claimed and unmet rows answer with a toast and send nothing.
    struct Refused {
        size_t row;
        const char* toast;
    } refused[] = {{2, "已经领取该奖励"}, {1, "尚未达到领取奖励条件"}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.row);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapButton(s, r.row));
        EXPECT_EQ(toast(), r.toast);
    }
    settle();
    EXPECT_EQ(sent(CMD_GET_TASK_AWARD), 0u);

    // A refusal shows the server's text and leaves the rows.
    setErrorText(7002, "奖励已被领取");
    answerClaim(P::kFirstDay[0], {}, 7002);
    ASSERT_NO_FATAL_FAILURE(tapButton(s, 0));
    settle();
    ASSERT_EQ(sent(CMD_GET_TASK_AWARD), 1u);
    EXPECT_NE(okDialogText(s).find("奖励已被领取"), std::string::npos) << okDialogText(s);
    EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
    EXPECT_EQ(s->rowAt(0)->m_pClaimButton->GetSubIndex(), CDayTaskItem::kClaimActive);
    EXPECT_EQ(s->m_pAwardPanel, nullptr);

    // The claim: 104 {uid, task}; the reply rebuilds the rows and lists its awards in order.
    s = open();
    answerClaim(P::kFirstDay[0], {award(1, P::kItemSix, 3), award(1, P::kItemFour, 500)});
    ASSERT_NO_FATAL_FAILURE(tapButton(s, 0));
    settle();
    ASSERT_EQ(sent(CMD_GET_TASK_AWARD), 2u);
    auto claim = lastRecord<ORVL::TGetTaskAwardParamIn>(CMD_GET_TASK_AWARD);
    EXPECT_EQ(claim.uid, std::to_string(kUid));
    EXPECT_EQ(claim.taskId, P::kFirstDay[0]);
    EXPECT_EQ(s->rowAt(0)->m_pClaimButton->GetSubIndex(), CDayTaskItem::kClaimTaken);
    EXPECT_EQ(s->rowAt(0)->m_pClaimButton->getIntValue(0), 2);
    ASSERT_NE(s->m_pAwardPanel, nullptr);
    EXPECT_TRUE(s->hasPopComponent(s->m_pAwardPanel));
    EXPECT_EQ(panelAwards(s->m_pAwardPanel),
              (std::vector<std::vector<int32_t>>{{1, P::kItemSix, 3}, {1, P::kItemFour, 500}}));
    EXPECT_EQ(s->m_pWaitingDialog, nullptr);
    s->m_pAwardPanel->hide();
    screen.tick();

    // The return shows the overview without parameters, not pushed.
    SceneRegistry::registerScene(SCENE_SEVEN_DAY_TASK, {});
    const size_t depth = history().size();
    ASSERT_NE(s->m_pReturnButton, nullptr);
    ASSERT_TRUE(screen.tapComponent(s->m_pReturnButton));
    screen.tick();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_SEVEN_DAY_TASK);
    EXPECT_FALSE(placeholder()->hasShownPara());
    EXPECT_EQ(history().size(), depth) << "not pushed";

    // Shown with (11, 1) the story starts; closing its line goes on with (11, 2).
    TScenePara para;
    para.arg = 11;
    para.arg2 = 1;
    s = open(&para);
    ASSERT_NE(s, nullptr);
    StoryDialogPanel* line = storyOn(s, s->m_pStoryPlay);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(s->m_pStoryPlay->m_stStoryGroup.id, P::kFirstDayStory);
    ASSERT_TRUE(screen.tapComponent(line));
    screen.tick(3);
    line = storyOn(s, s->m_pStoryPlay);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(s->m_pStoryPlay->m_stStoryGroup.id, P::kFirstDayStory2);
}

} // namespace
} // namespace sevendaytest
