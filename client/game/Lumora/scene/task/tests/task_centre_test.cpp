// The task centre on the real client against the stand-in: tabs and rows with
// their orders and the score area, the challenge refresh, the claims and the
// replies' errors, the granted-award toast, the task row, and the item tile.
// One started client per table.
#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "CAction.h"
#include "CItemNoNameComponent.h"
#include "CItemDetailPanel.h"
#include "CGeneralInfoPanel.h"
#include "CScene.h"
#include "ConfBuilder.h"
#include "EnergyBar.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "ShellPanels.h"
#include "task_screen.h"
#include "HelpPageCheck.h"

namespace tasktest {

namespace taskcentretest {

// Sets the four fields the sort orders and the row tests need; everything else in the detail keeps
// its default.
ORVL::TTaskDetail task(int32_t id, int32_t progress, int32_t target, int32_t state) {
    ORVL::TTaskDetail d;
    d.taskId = id;
    d.progress = progress;
    d.target = target;
    d.state = state;
    return d;
}

// The markup that opens a text run. The colour is taken as 64 bits so that both spellings of a
// packed 32-bit colour can be written as the screen prints them: 4278255360 unsigned, or -65536
// signed, which has the same bits as 4294901760.
std::string run(int size, int64_t colour) {
    return "[meta fontSize=\"" + std::to_string(size) + "\" fontColor=\"" + std::to_string(colour) + "\" /]";
}

} // namespace taskcentretest
using taskcentretest::run;
using taskcentretest::task;

// The orders on their own: the ratio with a target of 0 is 1, so both orders stay
// strict weak orders over the extremes the server may send.
TEST(TaskCentreSort, RatiosAndStatusesOrderStrictlyOverTheExtremes) {
    // Tasks 3, 4 and 5 (5/5, 0/0 and the maximum over itself) all have ratio 1 and must compare as
    // equals. Tasks 6 and 7 give negative ratios, one huge and one close to 0, and the statuses
    // reach both ends of the range as well.
    const std::vector<ORVL::TTaskDetail> tasks = {
        task(1, 3, 10, 1),
        task(2, 1, 10, 1),
        task(3, 5, 5, 2),
        task(4, 0, 0, 1),
        task(5, INT32_MAX, INT32_MAX, 0),
        task(6, INT32_MIN, 1, INT32_MIN),
        task(7, 1, INT32_MIN, INT32_MAX),
        task(8, INT32_MAX, 1, 3),
    };
    // Both orders have the same signature, so the braced list holds pointers of one type and a
    // single loop checks the two.
    for (auto less : {sortTaskList, sortLimitTaskList}) {
        for (const auto& a : tasks) {
            // std::sort requires that no element is less than itself; an order that breaks this is
            // undefined behaviour there, not just a wrong result.
            EXPECT_FALSE(less(a, a)) << a.taskId;
            for (const auto& b : tasks) {
                // Asymmetry: if a comes before b, b may not come before a. Tied tasks give false
                // both ways and pass.
                if (less(a, b))
                    EXPECT_FALSE(less(b, a)) << a.taskId << " " << b.taskId;
                // Transitivity over all triples, 8 x 8 x 8 = 512 for an order, so chains that mix
                // ordinary ratios with the extremes are covered.
                for (const auto& c : tasks)
                    if (less(a, b) && less(b, c))
                        EXPECT_TRUE(less(a, c)) << a.taskId << " " << b.taskId << " " << c.taskId;
            }
        }
    }
    std::vector<ORVL::TTaskDetail> daily = {task(1, 3, 10, 1), task(2, 1, 10, 1), task(3, 5, 5, 2), task(4, 0, 0, 1)};
    // 1/10 = 0.1 comes before 3/10 = 0.3. Tasks 3 and 4 tie at ratio 1 and std::sort does not keep
    // the order of equals, so the last two places are not checked.
    std::sort(daily.begin(), daily.end(), sortTaskList);
    EXPECT_EQ(daily[0].taskId, 2);
    EXPECT_EQ(daily[1].taskId, 1);
    // Claimed has the highest of the known status numbers yet must sort last, even below 0 and the
    // lowest integer, which are no known status.
    std::vector<ORVL::TTaskDetail> limited = {task(1, 0, 1, 3), task(2, 0, 1, 0), task(3, 0, 1, 2), task(4, 0, 1, 1),
                                              task(5, 0, 1, INT32_MIN)};
    std::sort(limited.begin(), limited.end(), sortLimitTaskList);
    std::vector<int32_t> order;
    for (const auto& t : limited)
        order.push_back(t.state);
    // No two statuses here are equal, so the whole order is fixed and can be compared at once.
    EXPECT_EQ(order, (std::vector<int32_t>{2, 1, 0, INT32_MIN, 3}));
}

class TaskCentreTabs : public TaskScreen {};

TEST_F(TaskCentreTabs, TabsRowsOrdersAndTheScoreArea) {
    // A fatal assertion inside a helper returns from that helper alone; the wrapper ends the test
    // too, so nothing below runs on a client that failed to start.
    ASSERT_NO_FATAL_FAILURE(start());
    TaskCenterScene* s = open();
    ASSERT_NE(s, nullptr);
    // The bar's place is read from the layout and not from the bar itself, because the daily tab
    // moves and shortens the bar. The same base then serves the checks on both tabs.
    CABase* area = panelLayoutBase(*s, TaskCenterScene::kStudioScene, 0, TaskCenterScene::kBarBase);
    ASSERT_NE(area, nullptr);
    {
        SCOPED_TRACE("the first reply opens the daily tab of three, the notices by the gift check");
        EXPECT_EQ(sent(CMD_GET_TASK_INFO), 1u);
        EXPECT_EQ(s->m_nCurTab, TASK_KIND_DAILY);
        ASSERT_EQ(s->m_pTabList->getList().size(), 3u);
        for (int kind = 1; kind <= 3; ++kind) {
            CSprite* tab = tabOf(s, kind);
            ASSERT_NE(tab, nullptr) << kind;
            // Subindex 1 is the picture of the tab in focus, 0 that of the others.
            EXPECT_EQ(tab->GetSubIndex(), kind == 1 ? 1 : 0) << kind;
            // The notice is a child of the tab sprite, so a tab without one has no components.
            // This ties the notice to the model's check; the three expectations after the loop pin
            // what that check answers.
            EXPECT_EQ(tab->getComponentsCount() > 0, data->checkTaskCenterHasGift(kind)) << kind;
        }
        EXPECT_FALSE(data->checkTaskCenterHasGift(1)) << "score 20 is below the one threshold";
        EXPECT_TRUE(data->checkTaskCenterHasGift(2)) << "threshold 20 is reached and not claimed";
        EXPECT_TRUE(data->checkTaskCenterHasGift(3)) << "a limited task waits to be claimed";
    }
    {
        SCOPED_TRACE("daily: 1/10, 3/10, 5/5; only box 3, moved, and the shortened bar");
        EXPECT_EQ(listed(s), (std::vector<int32_t>{102, 101, 103}));
        CABase* box3 = ScreenHarness::spriteOf(s, TaskCenterScene::kBox3Tag);
        ASSERT_NE(box3, nullptr);
        EXPECT_TRUE(box3->isVisible());
        EXPECT_FALSE(shown(s, TaskCenterScene::kBox1Tag));
        EXPECT_FALSE(shown(s, TaskCenterScene::kBox2Tag));
        EXPECT_EQ(box3->getX(), area->getX() + area->getWidth() - 60);
        EXPECT_EQ(box3->getY(), area->getY() - 30);
        EXPECT_EQ(s->m_pScoreBar->getX(), area->getX());
        // For a base at y 200 with height 30, the bar would stand at 200 + 10 - 30 = 180 and box 3
        // at 170.
        EXPECT_EQ(s->m_pScoreBar->getY(), area->getY() + 10 - area->getHeight());
        // The bar starts at the base's x and loses 60 of its width, so it ends at the x where box
        // 3 was moved to.
        EXPECT_EQ(s->m_pScoreBar->getWidth(), area->getWidth() - 60);
        EXPECT_EQ(frameOf(s, TaskCenterScene::kBox3Tag), 0) << "score 20 is below the one threshold 40";
        EXPECT_FALSE(shown(s, TaskCenterScene::kFreeRefreshTag));
        EXPECT_FALSE(s->m_pRefreshTimeText->isVisible());
        EXPECT_EQ(frameOf(s, TaskCenterScene::kBannerTag), 0);
    }
    {
        SCOPED_TRACE("challenge: a target of 0 sorts as done; labels, boxes and the score text");
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 2));
        EXPECT_EQ(s->m_nCurTab, TASK_KIND_CHALLENGE);
        EXPECT_EQ(tabOf(s, 2)->GetSubIndex(), 1);
        EXPECT_EQ(tabOf(s, 1)->GetSubIndex(), 0);
        EXPECT_EQ(listed(s), (std::vector<int32_t>{203, 201, 202}));
        EXPECT_EQ(s->m_pBoxLabels[0]->getString(), std::string("20+"));
        EXPECT_EQ(s->m_pBoxLabels[1]->getString(), std::string("60+"));
        EXPECT_EQ(s->m_pBoxLabels[2]->getString(), std::string("100+"));
        // The score is 30: of the thresholds 20, 60 and 100 the first is reached and not yet
        // claimed, which is frame 1. Thresholds out of reach show frame 0.
        EXPECT_EQ(frameOf(s, TaskCenterScene::kBox1Tag), 1);
        EXPECT_EQ(frameOf(s, TaskCenterScene::kBox2Tag), 0);
        EXPECT_EQ(frameOf(s, TaskCenterScene::kBox3Tag), 0);
        CABase* box3 = ScreenHarness::spriteOf(s, TaskCenterScene::kBox3Tag);
        // Both tabs share the one box sprite, so the place the daily tab gave it must be undone on
        // the way to the challenge tab.
        EXPECT_EQ(box3->getX(), s->m_nBox3X) << "box 3 back at its own place";
        EXPECT_EQ(s->m_pScoreBar->getWidth(), area->getWidth());
        EXPECT_EQ(frameOf(s, TaskCenterScene::kBannerTag), 1);
        EXPECT_EQ(text(s->m_pRefreshAwardText), "挑战活跃+5");
        // The fourth threshold, 150, is the largest though it has no box.
        EXPECT_EQ(text(s->m_pScoreText),
                  run(20, -65536) + "30" + run(20, 4294967295) + "/" + run(20, 4278255360) + "150");
    }
    {
        SCOPED_TRACE("the largest threshold 100, below and at the score");
        // With 150 gone from the configuration, 100 is the largest threshold left. The tab has to
        // be tapped again for the text to be built from the changed table.
        data->m_stConfData.taskCenterAwards[2].erase(TaskPlayer::kChallengeThresholds[3]);
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 2));
        EXPECT_EQ(text(s->m_pScoreText),
                  run(20, -65536) + "30" + run(20, 4294967295) + "/" + run(20, 4278255360) + "100");
        // The score is raised in the player model, which the rebuilt tab reads; it now equals the
        // threshold exactly.
        data->m_mapTaskLists[2].score = 100;
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 2));
        // The colour changes at equality: 100 of 100 counts as reached. -16711936 has the same 32
        // bits as 4278255360, so score and threshold are then drawn in one colour.
        EXPECT_EQ(text(s->m_pScoreText),
                  run(20, -16711936) + "100" + run(20, 4294967295) + "/" + run(20, 4278255360) + "100");
    }
    {
        SCOPED_TRACE("limited: 2, 1, 0, 3, then the latest positive open time to the front, the first of a tie");
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 3));
        // By status the order is 301, 302, 303, 304. Tasks 303 and 304 share the latest open time,
        // and 303 stands first of the two, so it alone moves to the front while 304 stays at the
        // bottom.
        EXPECT_EQ(listed(s), (std::vector<int32_t>{303, 301, 302, 304}));
        // The mark goes with the row that was moved to the front; the second row, which leads by
        // status, does not get it.
        EXPECT_TRUE(shown(rows(s)[0], TaskLineItem::kFirstMarkTag));
        EXPECT_FALSE(shown(rows(s)[1], TaskLineItem::kFirstMarkTag));
        EXPECT_FALSE(s->m_pScoreText->isVisible());
        EXPECT_FALSE(shown(s, TaskCenterScene::kBox3Tag));
        EXPECT_TRUE(shown(s, TaskCenterScene::kLimitedDecoTag));
        // Open times of 0 never lead: without the two late ones the plain order stays.
        data->m_stConfData.taskBasicInfos[303].startTime = 0;
        data->m_stConfData.taskBasicInfos[304].startTime = 0;
        // Any positive open time can lead, so 302 has to lose its own as well; otherwise it could
        // be the latest one left and move ahead of 301.
        data->m_stConfData.taskBasicInfos[302].startTime = 0;
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 3));
        EXPECT_EQ(listed(s), (std::vector<int32_t>{301, 302, 303, 304}));
    }
    {
        SCOPED_TRACE("kind 2 without tasks: two tabs, the limited one still picture 1609");
        std::map<int32_t, ORVL::TTaskList> lists = TaskPlayer::lists(kNow - kSinceRefresh);
        // The kind stays in the map with an empty list: a tab needs tasks, not just an entry for
        // its kind.
        lists[2].details.clear();
        answer230(lists);
        s->requestTaskInfo();
        ASSERT_TRUE(settle());
        ASSERT_EQ(s->m_pTabList->getList().size(), 2u);
        EXPECT_EQ(s->m_pTabList->getList()[0]->getIntValue(0), 1607);
        // The picture follows the kind and not the tab's position: 1607 + 3 - 1 = 1609. Counting
        // by position would give the second tab 1608.
        EXPECT_EQ(s->m_pTabList->getList()[1]->getIntValue(0), 1609);
        // The limited tab was open before the request; an accepted reply to 230 goes back to the
        // first tab.
        EXPECT_EQ(s->m_nCurTab, TASK_KIND_DAILY);
    }
}

} // namespace tasktest

namespace tasktest {

class TaskCentreRefresh : public TaskScreen {};

// The challenge list refreshed at T with an interval of 600: the count-down one
// second before, "免费" at T + 600, and the free flag only past it.
TEST_F(TaskCentreRefresh, CountDownTheFreeFlagAndTheReply) {
    ASSERT_NO_FATAL_FAILURE(start());
    const int32_t refreshed = kNow - kSinceRefresh;
    // Set before the screen opens, so that the clock already stands one second short of the
    // interval when the challenge tab is first drawn.
    setServerNow(refreshed + TaskPlayer::kRefreshInterval - 1);
    TaskCenterScene* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapTab(s, 2));
    {
        SCOPED_TRACE("T + 599: the count-down, the paid button and its cost");
        EXPECT_EQ(text(s->m_pRefreshTimeText), "00:01后免费");
        EXPECT_FALSE(shown(s, TaskCenterScene::kFreeRefreshTag));
        EXPECT_TRUE(shown(s, TaskCenterScene::kPaidRefreshTag));
        EXPECT_TRUE(s->m_pCostDigits->isVisible());
        EXPECT_EQ(std::string(s->m_pCostDigits->getString()), "20");
    }
    {
        SCOPED_TRACE("T + 600: free, and a tap in that second still asks to pay");
        // One second takes the clock from T + 599 to T + 600, and the tick gives the screen its
        // turn to redraw.
        screen.advance(1000);
        screen.tick();
        EXPECT_EQ(text(s->m_pRefreshTimeText), "免费");
        EXPECT_TRUE(shown(s, TaskCenterScene::kFreeRefreshTag));
        EXPECT_FALSE(shown(s, TaskCenterScene::kPaidRefreshTag));
        EXPECT_FALSE(s->m_pCostDigits->isVisible());
        ORVL::TRefreshTaskParamOut out;
        // The reply carries the old refresh time, so the interval still counts from T afterwards
        // and the next block can go on to T + 601.
        out.taskSystem.taskLists = TaskPlayer::lists(refreshed);
        queueRecord(CMD_REFRESH_TASK_INFO, out);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, TaskCenterScene::kFreeRefreshTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_REFRESH_TASK_INFO), 1u);
        const auto in = lastRecord<ORVL::TRefreshTaskParamIn>(CMD_REFRESH_TASK_INFO);
        // The player's id travels as decimal text, not as a number.
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.taskKind, 2);
        EXPECT_EQ(in.free, 0);
        EXPECT_EQ(s->m_nCurTab, TASK_KIND_CHALLENGE) << "the reply rebuilds the tabs on the challenge tab";
        EXPECT_EQ(toast(), "任务刷新成功");
        // Cleared so that a later look at the toast cannot find this one; the refused refresh
        // below expects none at all.
        hideToast();
    }
    {
        SCOPED_TRACE("T + 601: free");
        screen.advance(1000);
        screen.tick();
        ORVL::TRefreshTaskParamOut out;
        out.taskSystem.taskLists = TaskPlayer::lists(refreshed);
        queueRecord(CMD_REFRESH_TASK_INFO, out);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, TaskCenterScene::kFreeRefreshTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_REFRESH_TASK_INFO), 2u);
        // 601 seconds are past the interval of 600, while 600 itself was not: the flag needs more
        // than the interval, the button's change only the whole of it.
        EXPECT_EQ(lastRecord<ORVL::TRefreshTaskParamIn>(CMD_REFRESH_TASK_INFO).free, 1);
        hideToast();
    }
    {
        SCOPED_TRACE("refresh times at the ends of the range: the sums stay in range, the flag follows them");
        struct Case {
            int32_t refreshTime;
            bool free;
            const char* text;
        };
        // INT32_MIN + 600 lies long past, so the refresh is free, though the time elapsed since
        // does not fit in 32 bits. INT32_MAX + 600 does not fit either and must still count as far
        // ahead. A null text means the count-down's digits are left open and its ending alone is
        // checked.
        const Case cases[] = {{INT32_MIN, true, "免费"}, {INT32_MAX, false, nullptr}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.refreshTime);
            std::map<int32_t, ORVL::TTaskList> lists = TaskPlayer::lists(c.refreshTime);
            ORVL::TRefreshTaskParamOut out;
            out.taskSystem.taskLists = lists;
            queueRecord(CMD_REFRESH_TASK_INFO, out);
            // The model gets the same lists as the queued reply: the tab shows the case's refresh
            // time before the tap, and the reply does not change it.
            data->m_mapTaskLists = lists;
            ASSERT_NO_FATAL_FAILURE(tapTab(s, 2));
            if (c.text != nullptr)
                EXPECT_EQ(text(s->m_pRefreshTimeText), c.text);
            else
                EXPECT_NE(text(s->m_pRefreshTimeText).find("后免费"), std::string::npos);
            const int tag = c.free ? TaskCenterScene::kFreeRefreshTag : TaskCenterScene::kPaidRefreshTag;
            ASSERT_NO_FATAL_FAILURE(tapSprite(s, tag));
            ASSERT_TRUE(settle());
            EXPECT_EQ(lastRecord<ORVL::TRefreshTaskParamIn>(CMD_REFRESH_TASK_INFO).free, c.free ? 1 : 0);
            hideToast();
        }
    }
    {
        SCOPED_TRACE("a refused refresh: the server's text, nothing rebuilt");
        // The notice finds its text in this table by the code the reply carries. A code without an
        // entry gets a general text, as 4002 does in the claims test.
        data->m_stConfData.errorMessages[4321] = "刷新次数不足";
        ORVL::TRefreshTaskParamOut out;
        queueRecord(CMD_REFRESH_TASK_INFO, out, 4321);
        // A rebuild creates new row objects, so finding the same pointer after the reply shows
        // that the list was left alone.
        TaskLineItem* first = rows(s).front();
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, TaskCenterScene::kFreeRefreshTag));
        ASSERT_TRUE(settle());
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(screen.joinedTexts(s->m_pOkDialog), "刷新次数不足");
        EXPECT_EQ(rows(s).front(), first) << "the rows stay";
        EXPECT_EQ(toast(), "");
    }
}

} // namespace tasktest

namespace tasktest {

class TaskCentreClaims : public TaskScreen {
protected:
    // One award is enough for the screen to treat a claim as granted; a reply with an empty award
    // list marks nothing, as the limited row's claim shows.
    ORVL::TGetTaskScoreAwardParamOut awarded() {
        ORVL::TGetTaskScoreAwardParamOut out;
        out.awards = {confAward(1, TaskPlayer::kAwardItem, TaskPlayer::kAwardCount)};
        return out;
    }
    // The pieces are all defaults because their number is what matters: with 50 in the store the
    // award panel's take sends nothing, with 49 it does.
    void equipment(size_t pieces) { data->m_vEquipStore.assign(pieces, TEquipmentSort()); }
    // Sprite tag 1 on the award panel is the take button. The box's tap just opens the panel; the
    // claim goes out from here.
    void takeOnPanel(TaskCenterScene* s) { ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pAwardPanel, 1)); }
};

TEST_F(TaskCentreClaims, BoxesRowsRepliesAndRefusals) {
    ASSERT_NO_FATAL_FAILURE(start());
    TaskCenterScene* s = open();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("daily, below the threshold: box 3 previews the first threshold without a claim");
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, TaskCenterScene::kBox3Tag));
        ASSERT_TRUE(onPopups(s, s->m_pAwardPanel));
        // -1 means the panel has no command, so it shows the awards and its take has nothing to
        // send.
        EXPECT_EQ(s->m_pAwardPanel->m_nCmd, -1);
        EXPECT_FALSE(s->m_pAwardPanel->m_oCmdParam.has_value());
        closePopups(s);
    }
    {
        SCOPED_TRACE("daily, reached: the panel's take sends nothing with 50 pieces, 233 with 49");
        // The score equals the threshold exactly, which already counts as reached: the box turns
        // to frame 1 and its panel carries the claim.
        data->m_mapTaskLists[1].score = TaskPlayer::kDailyThreshold;
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 1));
        EXPECT_EQ(frameOf(s, TaskCenterScene::kBox3Tag), 1);
        equipment(50);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, TaskCenterScene::kBox3Tag));
        ASSERT_TRUE(onPopups(s, s->m_pAwardPanel));
        EXPECT_EQ(s->m_pAwardPanel->m_nCmd, CMD_GET_TASK_SCORE_AWARD);
        // A score award is identified by its threshold, and that number is what request 233 later
        // sends as the task id.
        EXPECT_EQ(s->m_nAwardId, TaskPlayer::kDailyThreshold);
        ASSERT_NO_FATAL_FAILURE(takeOnPanel(s));
        // Any request has to be given time to arrive before a count of 0 means something.
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_TASK_SCORE_AWARD), 0u);
        closePopups(s);
        equipment(49);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, TaskCenterScene::kBox3Tag));
        // Queued before the take, since it is the take and not the box's tap that sends the
        // request this answers.
        queueRecord(CMD_GET_TASK_SCORE_AWARD, awarded());
        ASSERT_NO_FATAL_FAILURE(takeOnPanel(s));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_GET_TASK_SCORE_AWARD), 1u);
        const auto in = lastRecord<ORVL::TGetTaskScoreAwardParamIn>(CMD_GET_TASK_SCORE_AWARD);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.taskKind, 1);
        EXPECT_EQ(in.taskId, TaskPlayer::kDailyThreshold);
        ASSERT_TRUE(onPopups(s, s->m_pAwardPanel)) << "the reply's awards are shown";
        // The same panel is used again for the awards received, now without a command, so taking
        // on it cannot send the claim a second time.
        EXPECT_EQ(s->m_pAwardPanel->m_nCmd, -1);
        // The awards are handed over through the model and must be gone once shown, or a later
        // reply could show them again.
        EXPECT_TRUE(data->m_vTaskScoreAwards.empty());
        // count is used because operator[] would insert the very key that should be missing. With
        // nothing marked, the threshold is still reached and unclaimed, so the box keeps frame 1.
        EXPECT_EQ(data->m_mapTaskLists[1].claimedScoreAwards.count(TaskPlayer::kDailyThreshold), 0u)
            << "a threshold the list's map lacks stays unmarked";
        EXPECT_EQ(frameOf(s, TaskCenterScene::kBox3Tag), 1);
        closePopups(s);
    }
    {
        SCOPED_TRACE("challenge box 1: the claimed threshold marked and the box back to frame 0");
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 2));
        ASSERT_EQ(frameOf(s, TaskCenterScene::kBox1Tag), 1);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, TaskCenterScene::kBox1Tag));
        queueRecord(CMD_GET_TASK_SCORE_AWARD, awarded());
        ASSERT_NO_FATAL_FAILURE(takeOnPanel(s));
        ASSERT_TRUE(settle());
        const auto in = lastRecord<ORVL::TGetTaskScoreAwardParamIn>(CMD_GET_TASK_SCORE_AWARD);
        EXPECT_EQ(in.taskKind, 2);
        EXPECT_EQ(in.taskId, TaskPlayer::kChallengeThresholds[0]);
        // Unlike the daily list, this one has the threshold in its map, so the claim can be marked
        // there. Had the key been missing, operator[] would give 0 and the check would fail.
        EXPECT_EQ(data->m_mapTaskLists[2].claimedScoreAwards[TaskPlayer::kChallengeThresholds[0]], 1);
        // A claimed box looks like one not yet reached: both show frame 0.
        EXPECT_EQ(frameOf(s, TaskCenterScene::kBox1Tag), 0);
        EXPECT_EQ(s->m_nCurTab, TASK_KIND_CHALLENGE);
        closePopups(s);
    }
    {
        SCOPED_TRACE("a limited row's claim sends 233 even with 50 pieces; a reply without awards marks nothing");
        // The limit on pieces belongs to the award panel's take; a row sends its claim directly
        // and does not pass through it.
        equipment(50);
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 3));
        TaskLineItem* row = rowOf(s, 301);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(frameOf(row, TaskLineItem::kClaimTag), 0);
        // The reply succeeds but its award list is empty, which is a different case from a
        // refusal: no notice is expected, and no mark either.
        queueRecord(CMD_GET_TASK_SCORE_AWARD, ORVL::TGetTaskScoreAwardParamOut());
        ASSERT_NO_FATAL_FAILURE(tapRow(s, row, TaskLineItem::kClaimTag));
        ASSERT_TRUE(settle());
        // The count runs over the whole test: one claim from the daily box, one from challenge box
        // 1 and this one.
        ASSERT_EQ(sent(CMD_GET_TASK_SCORE_AWARD), 3u);
        const auto in = lastRecord<ORVL::TGetTaskScoreAwardParamIn>(CMD_GET_TASK_SCORE_AWARD);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.taskKind, 3);
        EXPECT_EQ(in.taskId, 301);
        EXPECT_FALSE(onPopups(s, s->m_pAwardPanel));
        EXPECT_EQ(s->m_nCurTab, TASK_KIND_LIMITED);
        // The row is looked up again instead of using the earlier pointer, because a reply may
        // rebuild the list and delete its rows.
        EXPECT_NE(rowOf(s, 301), nullptr);
        EXPECT_EQ(frameOf(rowOf(s, 301), TaskLineItem::kClaimTag), 0) << "nothing marked";
    }
    {
        SCOPED_TRACE("with awards: shown, and the row claimed at the bottom");
        queueRecord(CMD_GET_TASK_SCORE_AWARD, awarded());
        ASSERT_NO_FATAL_FAILURE(tapRow(s, rowOf(s, 301), TaskLineItem::kClaimTag));
        ASSERT_TRUE(settle());
        EXPECT_TRUE(onPopups(s, s->m_pAwardPanel));
        std::vector<int32_t> ids = listed(s);
        ASSERT_EQ(ids.size(), 4u);
        EXPECT_EQ(frameOf(rowOf(s, 301), TaskLineItem::kClaimTag), 2);
        // Claimed rows sort last, 301 and 304 in either order.
        EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.begin() + 2), (std::vector<int32_t>{303, 302}));
        EXPECT_TRUE(ids[2] == 301 || ids[3] == 301);
        // Sorting works on the screen's own list: in the model 301 keeps index 0 although its row
        // is now among the last.
        EXPECT_EQ(data->m_mapTaskLists[3].details[0].state, 3);
        closePopups(s);
    }
    {
        SCOPED_TRACE("refusals of 233 and 230: the server's text in a notice, nothing changed");
        data->m_stConfData.errorMessages[4001] = "奖励已领取";
        queueRecord(CMD_GET_TASK_SCORE_AWARD, ORVL::TGetTaskScoreAwardParamOut(), 4001);
        // 302 done, so its claim button can be tapped.
        data->m_mapTaskLists[3].details[1].state = 2;
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 3));
        ASSERT_NO_FATAL_FAILURE(tapRow(s, rowOf(s, 302), TaskLineItem::kClaimTag));
        ASSERT_TRUE(settle());
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(screen.joinedTexts(s->m_pOkDialog), "奖励已领取");
        EXPECT_EQ(frameOf(rowOf(s, 302), TaskLineItem::kClaimTag), 0);
        // The dialog's sprites are placed relative to the dialog, so its own position is passed
        // along to turn the tap into screen coordinates.
        ASSERT_NO_FATAL_FAILURE(tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY()));
        ORVL::TGetAllTaskParamOut none;
        // The refused reply also carries empty task lists. Had they been applied, the tabs and the
        // four rows checked below would be gone.
        queueRecord(CMD_GET_TASK_INFO, none, 4002);
        s->requestTaskInfo();
        ASSERT_TRUE(settle());
        ASSERT_NE(s->m_pOkDialog, nullptr);
        // No message is configured for 4002, so the notice falls back to the general text with the
        // number in it.
        EXPECT_EQ(screen.joinedTexts(s->m_pOkDialog), "操作失败，错误码：4002");
        EXPECT_EQ(s->m_nCurTab, TASK_KIND_LIMITED);
        EXPECT_EQ(s->m_pTaskList->getList().size(), 4u);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY()));
    }
    {
        SCOPED_TRACE("go buttons: 20032 is shown pushed; 19999 has none; help and back");
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 2));
        EXPECT_FALSE(shown(rowOf(s, 202), TaskLineItem::kGoTag)) << "19999 lies outside the go range";
        ASSERT_TRUE(shown(rowOf(s, 201), TaskLineItem::kGoTag));
        ASSERT_NO_FATAL_FAILURE(tapRow(s, rowOf(s, 201), TaskLineItem::kGoTag));
        screen.tick();
        EXPECT_NE(screen.currentScene(static_cast<ESceneIndex>(TaskPlayer::kGoScene)), nullptr);
        SceneManager::getInstance()->backScene(nullptr);
        screen.tick(2);
        // The scene is looked up again after the way back, as the old pointer need not be the
        // object now shown.
        s = scene();
        ASSERT_NE(s, nullptr);
        // Being shown again, the screen asks for the task state once more; the reply has to be in
        // before the taps, since it rebuilds the tabs.
        ASSERT_TRUE(settle());
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, TaskCenterScene::kHelpTag));
        // The 4 is kHelpFaqTag, the page to open. The help button's sprite tag has the same value
        // but is a separate constant.
        EXPECT_TRUE(screentest::helpPageShown(s->m_pFaqPanel, s, 4));
        closePopups(s);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, TaskCenterScene::kBackTag));
        screen.tick();
        EXPECT_NE(screen.currentScene(SCENE_HOME), nullptr);
    }
}

} // namespace tasktest

namespace tasktest {

class TaskCentreToast : public TaskScreen {};

// Awards reply 230 reports as granted: activity of key 1 (daily) and of any other
// key (challenge), agency experience; the map is emptied once shown.
TEST_F(TaskCentreToast, GrantedAwardsOncePerReply) {
    ASSERT_NO_FATAL_FAILURE(start());
    const auto lists = TaskPlayer::lists(kNow - kSinceRefresh);
    // Type 28 is activity and type 5 agency experience: 5 under key 1 is daily, 3 under key 2
    // challenge, and 20 the experience. The item award of 7 is left out of the toast.
    answer230(lists, {{1, {confAward(28, 1, 5), confAward(1, TaskPlayer::kAwardItem, 7)}},
                      {2, {confAward(28, 1, 3), confAward(5, 0, 20)}}});
    data->m_bLevelUp = true; // the agency experience levelled it up
    TaskCenterScene* s = open();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("all three sums, in order, and the escort level-up panel");
        EXPECT_EQ(toast(), "日常活跃+5,挑战活跃+3,镖局经验+20");
        EXPECT_NE(s->m_pEscortUpdatePanel, nullptr);
        EXPECT_TRUE(data->m_mapTaskAwards.empty());
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 2));
        // Redrawing a tab must not bring the toast back, which holds because the map was emptied
        // when it was shown.
        EXPECT_EQ(toast(), "") << "shown once per reply";
    }
    {
        SCOPED_TRACE("sums past the 32-bit range are added in 64 bits");
        closePopups(s);
        // The running total reaches 4294967294 after two awards, beyond 32 bits, before the third
        // brings it down to 2147483646.
        answer230(lists,
                  {{1, {confAward(28, 1, INT32_MAX), confAward(28, 1, INT32_MAX), confAward(28, 1, INT32_MIN)}}});
        s->requestTaskInfo();
        ASSERT_TRUE(settle());
        EXPECT_EQ(toast(), "日常活跃+2147483646");
        hideToast();
    }
    {
        SCOPED_TRACE("only challenge points: no leading comma, no panel");
        closePopups(s);
        // Closed first, so that the popups no longer show the panel when it is deleted. The
        // pointer is cleared with it; the check for null below then tells whether a new panel was
        // made.
        delete s->m_pEscortUpdatePanel;
        s->m_pEscortUpdatePanel = nullptr;
        answer230(lists, {{3, {confAward(28, 1, 3)}}});
        s->requestTaskInfo();
        ASSERT_TRUE(settle());
        EXPECT_EQ(toast(), "挑战活跃+3");
        EXPECT_EQ(s->m_pEscortUpdatePanel, nullptr);
        hideToast();
    }
}

class TaskCentreRow : public TaskScreen {};

TEST_F(TaskCentreRow, TimeTextsAmountsTilesAndDefaults) {
    ASSERT_NO_FATAL_FAILURE(start());
    auto lists = TaskPlayer::lists(kNow - kSinceRefresh);
    // A task the server sends but the configuration does not define. Its row must still appear,
    // with empty texts, no go button and no tiles.
    lists[3].details.push_back(task(TaskPlayer::kUndefined, 0, 1, 1));
    answer230(lists);
    TaskCenterScene* s = open();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("tabs 1 and 2: amounts, and the first icon without its text for a tag 9 of 0");
        TaskLineItem* row = rowOf(s, 101);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(row->m_pNameText), "每日闯关");
        EXPECT_EQ(text(row->m_pAmount1Text), "x10");
        EXPECT_TRUE(row->m_pAmount1Text->isVisible());
        EXPECT_EQ(text(row->m_pAmount2Text), "x20");
        EXPECT_TRUE(shown(row, TaskLineItem::kGoTag));
        EXPECT_FALSE(shown(row, TaskLineItem::kClaimTag));
        EXPECT_FALSE(shown(row, TaskLineItem::kDoneMarkTag));
        EXPECT_TRUE(shown(rowOf(s, 103), TaskLineItem::kDoneMarkTag)) << "5/5 is done";
        EXPECT_FALSE(shown(rowOf(s, 103), TaskLineItem::kGoTag));
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 2));
        row = rowOf(s, 202);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->m_pAmount1Text->isVisible());
        // A missing amount hides its text alone; the second amount and both icons are judged on
        // their own.
        EXPECT_TRUE(shown(row, TaskLineItem::kIcon1Tag)) << "the icon stays on tabs 1 and 2";
        EXPECT_TRUE(row->m_pAmount2Text->isVisible());
    }
    {
        SCOPED_TRACE("the description's runs in the row's white at its size; a run's own tag kept");
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 1));
        TaskLineItem* row = rowOf(s, 101);
        ASSERT_NE(row, nullptr);
        // Packed with the alpha in the top byte. Red is 4294901760 in decimal, the number the last
        // case writes in its tag.
        const uint32_t white = 0xFFFFFFFFu, red = 0xFFFF0000u;
        using Run = ScreenHarness::TextRun;
        struct Case {
            const char* what;
            std::string description;
            std::vector<Run> runs;
        };
        // Size and colour fall back separately: a tag with just a size keeps the row's white, one
        // with just a colour keeps size 16, and text before a tag takes both from the row.
        const Case cases[] = {
            {"plain", "每日闯关说明", {{"每日闯关说明", 16, white, 1}}},
            {"a plain run, then a tagged one", "闯关" + run(18, red) + "三次",
             {{"闯关", 16, white, 1}, {"三次", 18, red, 1}}},
            {"a tag naming its size alone", "[meta fontSize=\"18\" /]闯关", {{"闯关", 18, white, 1}}},
            {"a tag naming its colour alone, after a plain run", "闯关[meta fontColor=\"4294901760\"/]三次",
             {{"闯关", 16, white, 1}, {"三次", 16, red, 1}}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ORVL::TTaskBasicInfoCF def = row->m_stTaskCF;
            def.description = c.description;
            // Builds a new configuration from the present one with the definition of task 101
            // replaced, then puts it in place of the old.
            data->m_stConfData = ConfBuilder(data->m_stConfData).put(&ORVL::TConfData::taskBasicInfos, 101, def).build();
            // The row gets its own detail back; setting it is what makes the row read the changed
            // definition and lay out the text again.
            row->setData(row->m_stDetail, 1, false);
            EXPECT_EQ(ScreenHarness::textRuns(row->m_pText), c.runs);
        }
    }
    ASSERT_NO_FATAL_FAILURE(tapTab(s, 3));
    {
        SCOPED_TRACE("tab 3: three tiles of the packet of five, the claim frames by status");
        TaskLineItem* row = rowOf(s, 302);
        ASSERT_NE(row, nullptr);
        // The packet holds five awards but the row has space for three tiles; the rest are not
        // shown.
        ASSERT_EQ(row->m_vIcons.size(), 3u);
        const int x = row->m_pAwardLabel->getX(), y = row->m_pAwardLabel->getY();
        for (int i = 0; i < 3; ++i) {
            // The tiles stand at -55, +15 and +85 from the award label. The label is hidden on
            // this tab but still gives them their place.
            EXPECT_EQ(row->m_vIcons[i]->getX(), x - 55 + 70 * i) << i;
            EXPECT_EQ(row->m_vIcons[i]->getY(), y - 8) << i;
            EXPECT_EQ(row->m_vIcons[i]->getWidth(), 100) << i;
            EXPECT_FLOAT_EQ(row->m_vIcons[i]->getScaleX(), 0.9f) << i;
            // The tile's count stands inside the row: the next row is drawn over what passes it.
            CItemNoNameComponent* tile = row->m_vIcons[i];
            // The tile's y is in the row's units, while the count's offset and height are in the
            // tile's unscaled ones. The scale of 0.9 is therefore applied to these two and not to
            // the y.
            const float scale = tile->getScaleX();
            EXPECT_LE(tile->getY() + scale * (tile->m_pCountText->getY() + tile->m_pCountText->getHeight()),
                      static_cast<float>(row->getHeight()))
                << i;
        }
        EXPECT_FALSE(shown(row, TaskLineItem::kIcon1Tag));
        EXPECT_FALSE(row->m_pAwardLabel->isVisible());
        EXPECT_EQ(text(row->m_pNameText), "限时闯关说明") << "the description takes the name's place";
        // The claim button's frame follows the status: 2, ready to claim, gives frame 0; 1 and 0
        // give frame 3; 3, already claimed, gives frame 2.
        EXPECT_EQ(frameOf(rowOf(s, 301), TaskLineItem::kClaimTag), 0);
        EXPECT_EQ(frameOf(rowOf(s, 302), TaskLineItem::kClaimTag), 3);
        EXPECT_EQ(frameOf(rowOf(s, 303), TaskLineItem::kClaimTag), 3);
        EXPECT_EQ(frameOf(rowOf(s, 304), TaskLineItem::kClaimTag), 2);
        EXPECT_EQ(rowOf(s, 301)->m_vIcons.size(), 1u);
        TaskLineItem* undefined = rowOf(s, TaskPlayer::kUndefined);
        ASSERT_NE(undefined, nullptr);
        EXPECT_EQ(text(undefined->m_pNameText), "");
        EXPECT_EQ(text(undefined->m_pText), "");
        EXPECT_FALSE(shown(undefined, TaskLineItem::kGoTag));
        EXPECT_TRUE(undefined->m_vIcons.empty());
    }
    {
        SCOPED_TRACE("the timed row's text, once per server second");
        TaskLineItem* row = rowOf(s, 302);
        struct Case {
            int64_t now;
            std::string text;
        };
        const std::string gold = run(16, 4294962587), green = run(16, 4278255360);
        // 3661 seconds are 1 h, 1 min and 1 s, hence 01:01:01; without a full hour the hours are
        // dropped. The closing second itself still counts down, at 00:00, and the task is over one
        // second later.
        const Case cases[] = {
            {TaskPlayer::kTimedOpen - 1, "该任务暂未开启"},
            {TaskPlayer::kTimedClose - 3661, gold + "该任务将在" + green + "01:01:01" + gold + "后关闭"},
            {TaskPlayer::kTimedClose, gold + "该任务将在" + green + "00:00" + gold + "后关闭"},
            {TaskPlayer::kTimedClose + 1, "该任务已经结束"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.now);
            // Every case lies in a different server second, which matters because the row draws
            // its text again just when the second changes.
            setServerNow(c.now);
            screen.tick();
            EXPECT_EQ(text(row->m_pText), c.text);
        }
        EXPECT_EQ(row->m_pText->getX(), panelLayoutBase(*row, TaskLineItem::kStudioScene, 0, 5)->getX());
    }
}

class ItemTile : public TaskScreen {
protected:
    // The width of an action in the project's own sprite, or -1 when the sprite or the action is
    // missing, so that a wrong number fails the comparison instead of crashing.
    int widthOf(int object, int action) {
        CABase* sprite = panelProjectSprite(screen.mainProject(), object);
        CABase* a = sprite != nullptr ? sprite->GetAction(action) : nullptr;
        return a != nullptr ? a->getWidth() : -1;
    }
};

// The tiles of the limited tab's packets: a general, a fragment, a beauty and plain items.
TEST_F(ItemTile, CountsFramesEffectsPanelsAndTheOwnersEnd) {
    ASSERT_NO_FATAL_FAILURE(start());
    TaskCenterScene* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapTab(s, 3));
    TaskLineItem* five = rowOf(s, 302);
    ASSERT_NE(five, nullptr);
    ASSERT_EQ(five->m_vIcons.size(), 3u);
    // The tiles follow the order of the packet's awards: the general, the fragment, then the
    // beauty.
    CItemNoNameComponent* general = five->m_vIcons[0];
    CItemNoNameComponent* fragment = five->m_vIcons[1];
    CItemNoNameComponent* beauty = five->m_vIcons[2];
    CItemNoNameComponent* plain = rowOf(s, 301)->m_vIcons.at(0);
    {
        SCOPED_TRACE("counts");
        EXPECT_EQ(text(general->m_pCountText), "x3");
        // 万 is ten thousand: a large count is shortened to that unit so that it fits the tile,
        // while small ones are written out.
        EXPECT_EQ(text(fragment->m_pCountText), "x12万");
        EXPECT_EQ(text(plain->m_pCountText), "x1");
    }
    {
        SCOPED_TRACE("frames and effects, told apart by the copied actions' sizes");
        struct Case {
            const char* what;
            CItemNoNameComponent* tile;
            int frameObject, at, effectAction;
        };
        // The general and the beauty have frame object 827 at the tile's corner; the fragment and
        // the plain item have 334, set in by 4. An effect action of -1 means the tile has no
        // effect.
        const Case cases[] = {
            {"general", general, 827, 0, 1},
            {"fragment", fragment, 334, 4, 0},
            {"beauty", beauty, 827, 0, -1},
            {"plain", plain, 334, 4, -1},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_NE(c.tile->m_pFrame, nullptr);
            EXPECT_EQ(c.tile->m_pFrame->getWidth(), widthOf(c.frameObject, 0));
            EXPECT_EQ(c.tile->m_pFrame->getX(), c.at);
            EXPECT_EQ(c.tile->m_pFrame->getY(), c.at);
            ASSERT_NE(c.tile->m_pIcon, nullptr);
            EXPECT_EQ(c.tile->m_pIcon->getX(), 8);
            if (c.effectAction < 0) {
                EXPECT_EQ(c.tile->m_pEffect, nullptr);
            } else {
                ASSERT_NE(c.tile->m_pEffect, nullptr);
                EXPECT_EQ(c.tile->m_pEffect->getWidth(), widthOf(1449, c.effectAction));
            }
        }
        // The checks above tell pictures apart by width alone, so they prove something only while
        // these widths differ.
        EXPECT_NE(widthOf(827, 0), widthOf(334, 0));
        EXPECT_NE(widthOf(1449, 0), widthOf(1449, 1));
    }
    {
        SCOPED_TRACE("a general's tile, then an item's: one detail panel at a time");
        // A tile's position is relative to its row and the row's to the list, so both offsets are
        // added to reach the point on the screen.
        const int rowX = s->m_pTaskList->getX() + five->getX(), rowY = s->m_pTaskList->getY() + five->getY();
        ASSERT_TRUE(screen.tapComponent(general, rowX, rowY));
        screen.tick();
        ASSERT_NE(CItemNoNameComponent::m_pGeneralInfoPanel, nullptr);
        EXPECT_TRUE(onPopups(s, CItemNoNameComponent::m_pGeneralInfoPanel));
        closePopups(s);
        TaskLineItem* one = rowOf(s, 301);
        ASSERT_TRUE(
            screen.tapComponent(plain, s->m_pTaskList->getX() + one->getX(), s->m_pTaskList->getY() + one->getY()));
        screen.tick();
        // The panels are static and shared by all tiles: opening the item's panel must delete the
        // general's and clear its pointer, or two could be alive at once.
        EXPECT_EQ(CItemNoNameComponent::m_pGeneralInfoPanel, nullptr);
        ASSERT_NE(CItemNoNameComponent::m_pItemDetailPanel, nullptr);
        EXPECT_TRUE(onPopups(s, CItemNoNameComponent::m_pItemDetailPanel));
    }
    {
        SCOPED_TRACE("the task centre's rows go with the panel they opened; so does the task centre");
        closePopups(s);
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 1));
        // Switching tabs deletes the rows and their tiles, and the panel a tile opened goes with
        // them. From here on the tile pointers taken at the start of the test must not be used.
        EXPECT_EQ(CItemNoNameComponent::m_pItemDetailPanel, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 3));
        // The limited tab has new rows now, so both the row and its tile are fetched again.
        TaskLineItem* one = rowOf(s, 301);
        ASSERT_TRUE(screen.tapComponent(one->m_vIcons.at(0), s->m_pTaskList->getX() + one->getX(),
                                        s->m_pTaskList->getY() + one->getY()));
        screen.tick();
        ASSERT_NE(CItemNoNameComponent::m_pItemDetailPanel, nullptr);
        // Two more screens push the task centre out of the live history; it is deleted with its panel.
        for (ESceneIndex next : {static_cast<ESceneIndex>(TaskPlayer::kGoScene), SCENE_HOME,
                                 static_cast<ESceneIndex>(TaskPlayer::kGoScene)}) {
            // Two ticks follow each change, so that the switch is carried out and the screen that
            // fell out of the history is deleted before the next one is asked for.
            screen.showScene(next, nullptr, true);
            screen.tick(2);
        }
        EXPECT_EQ(scene(), nullptr);
        // The pointer is static and outlives the scene; if it were not cleared, the next tile
        // tapped on another screen would find a deleted panel.
        EXPECT_EQ(CItemNoNameComponent::m_pItemDetailPanel, nullptr);
    }
}

} // namespace tasktest
