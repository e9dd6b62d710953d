// The task centre's walk on "play", in one client, as a player goes: the home's
// day-task button opens the task centre on the daily tab of play's three (230
// answered); each tab; a box preview; the paid refresh, answered by play's 231;
// the back key returns home. Then the more panel opens the achievements (105
// answered) with a claimable level, whose claim (106) shows the award panel, and
// the back key returns home. Every command the walk sent is answered by play.
// The challenge tab and the achievements with their claimable row are kept as
// screenshots under screenshots/tasks/.
#include "../../comm/tests/home_screen.h"

#include "Achievement.h"
#include "AchievementItem.h"
#include "BaseList.h"
#include "CHomeMorePanel.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "HonorMsg.h"
#include "List.h"
#include "RequestRecords.h"
#include "StandinAchievementScenario.h"
#include "StandinTaskScenario.h"
#include "TaskCenterScene.h"
#include "TaskLineItem.h"
#include "TaskMsg.h"
#include "Toast.h"

namespace tasktest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

// Steps are checked through the scenes' own fields and the requests the screen harness recorded.
// tasks() and achievements() look the scene up afresh on each call and give null until it is
// shown, which is what lets the walk poll them after a tap.
class TaskWalkTest : public HomeScreenTest {
protected:
    TaskCenterScene* tasks() { return screen.currentScene<TaskCenterScene>(SCENE_TASK_CENTER); }
    Achievement* achievements() { return screen.currentScene<Achievement>(SCENE_ACHIEVEMENT); }
    // Pumps requests until the client is idle, then runs one more tick so the screen takes in what
    // the last answers changed. The result says whether idle was reached; the tick runs either
    // way.
    bool settle() {
        const bool ok = screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick();
        return ok;
    }
    // Finds the tab by its first int value, kFirstTabObject - 1 + kind: kind 1 is kFirstTabObject
    // itself, kind 3 is two above it. A fatal assertion here leaves only this helper, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE to stop the walk.
    void tapTab(TaskCenterScene* s, int kind) {
        CSprite* tab = nullptr;
        for (Component* c : s->m_pTabList->getList())
            if (c->getIntValue(0) == TaskCenterScene::kFirstTabObject - 1 + kind)
                tab = static_cast<CSprite*>(c);
        ASSERT_NE(tab, nullptr) << "no tab " << kind;
        // The tab's position is relative to its list, so the list's own position goes in as the
        // offset.
        ASSERT_TRUE(screen.tapComponent(tab, s->m_pTabList->getX(), s->m_pTabList->getY()));
        screen.tick();
    }
    // Pixels are on only around the shot, with two ticks before it so the picture is drawn from
    // the current state. The check is an EXPECT so that a failed shot still reaches the line
    // turning pixels off.
    void shootScreen(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "tasks");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    // Ids come out in the order of the list's components, so comparing them checks the sorting as
    // well as the content.
    static std::vector<int32_t> listed(TaskCenterScene* s) {
        std::vector<int32_t> ids;
        for (Component* c : s->m_pTaskList->getList())
            ids.push_back(static_cast<TaskLineItem*>(c)->m_stDetail.taskId);
        return ids;
    }
    static bool onPopups(SceneBase* s, Component* panel) {
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            if (s->getPopComponent(i) == panel)
                return true;
        return false;
    }
};

// The blocks build on each other: each starts from the screen the last one left, and s, a and
// claimable carry over. Preconditions of later steps are therefore ASSERTs, which end the walk,
// while plain findings are EXPECTs.
TEST_F(TaskWalkTest, TaskCentreAndAchievementsOnPlayFromTheHomeAndBack) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    TaskCenterScene* s = nullptr;
    // The home asks for the task lists itself, for its notice.
    const size_t homeAsked = screen.requestsOf(CMD_GET_TASK_INFO).size();
    {
        SCOPED_TRACE("the home's day-task button: the task centre's three tabs, the daily one first");
        ASSERT_NO_FATAL_FAILURE(tapSprite(h, 11));
        // The scene change takes some ticks, so it is polled for up to 200 before settle() waits
        // for the answer.
        ASSERT_TRUE(screen.tickUntil([&] { return tasks() != nullptr; }, 200));
        ASSERT_TRUE(settle());
        s = tasks();
        ASSERT_NE(s, nullptr);
        // Counted against homeAsked, so the home's own request does not pass for the task
        // centre's.
        EXPECT_EQ(screen.requestsOf(CMD_GET_TASK_INFO).size(), homeAsked + 1);
        EXPECT_EQ(s->m_pTabList->getList().size(), 3u);
        EXPECT_EQ(s->m_nCurTab, TASK_KIND_DAILY);
        EXPECT_EQ(listed(s), (std::vector<int32_t>{standin::kPlayDailyTasks[1], standin::kPlayDailyTasks[0],
                                                   standin::kPlayDailyTasks[2]}));
    }
    {
        SCOPED_TRACE("the limited tab: the claimable task, the one in progress, the claimed one");
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 3));
        EXPECT_EQ(s->m_nCurTab, TASK_KIND_LIMITED);
        EXPECT_EQ(listed(s), (std::vector<int32_t>{standin::kPlayLimitedTasks[1], standin::kPlayLimitedTasks[0],
                                                   standin::kPlayLimitedTasks[2]}));
        shootScreen("task-centre-limited");
    }
    {
        SCOPED_TRACE("the challenge tab, its first box claimable, and its picture");
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 2));
        EXPECT_EQ(s->m_nCurTab, TASK_KIND_CHALLENGE);
        EXPECT_EQ(ScreenHarness::spriteOf(s, TaskCenterScene::kBox1Tag)->GetSubIndex(), 1);
        // 500 of the 600 seconds are still to run, so the refresh on offer is the paid one.
        EXPECT_TRUE(ScreenHarness::spriteOf(s, TaskCenterScene::kPaidRefreshTag)->isVisible())
            << "refreshed 100 s ago, 600 s apart";
        shootScreen("task-centre-challenge");
    }
    {
        SCOPED_TRACE("a box not yet reached shows its awards without a claim");
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, TaskCenterScene::kBox2Tag));
        screen.tick();
        ASSERT_TRUE(onPopups(s, s->m_pAwardPanel));
        // -1 means the panel holds no command to send.
        EXPECT_EQ(s->m_pAwardPanel->m_nCmd, -1);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s->m_pAwardPanel, 0, s->m_pAwardPanel->getX(), s->m_pAwardPanel->getY()));
        screen.tick();
        EXPECT_FALSE(onPopups(s, s->m_pAwardPanel));
    }
    {
        SCOPED_TRACE("the paid refresh: 231 without the free flag, its toast");
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, TaskCenterScene::kPaidRefreshTag));
        ASSERT_TRUE(settle());
        // Exactly one request, so the record read next is surely the one this tap sent.
        ASSERT_EQ(screen.requestsOf(CMD_REFRESH_TASK_INFO).size(), 1u);
        const auto in = screentest::lastRequestRecord<ORVL::TRefreshTaskParamIn>(screen, CMD_REFRESH_TASK_INFO);
        EXPECT_EQ(in.taskKind, 2);
        EXPECT_EQ(in.free, 0);
        EXPECT_EQ(s->m_nCurTab, TASK_KIND_CHALLENGE);
        // Asserted first because the next line reads the label through the instance.
        ASSERT_TRUE(Toast::hasInstance());
        EXPECT_EQ(std::string(Toast::getInstance()->m_pLabel->getString()), "任务刷新成功");
        Toast::hideToast();
    }
    {
        SCOPED_TRACE("the back key returns home");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_NE(home(), nullptr);
    }
    Achievement* a = nullptr;
    AchievementItem* claimable = nullptr;
    {
        SCOPED_TRACE("the more panel's achievements: 105 answered, a claimable row on the first tab");
        // The home is looked up again, so this step does not rely on h still being the scene
        // shown.
        CNewHomeScene* back = home();
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(screen.tapComponent(back->m_pMoreButton, 0, 0));
        screen.tick(6);
        ASSERT_TRUE(back->isMorePanelOpen());
        CHomeMorePanel* panel = back->m_pMorePanel;
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, 0, panel->getX(), panel->getY()));
        ASSERT_TRUE(screen.tickUntil([&] { return achievements() != nullptr; }, 200));
        ASSERT_TRUE(settle());
        a = achievements();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(screen.requestsOf(CMD_GET_ALL_ACHI).size(), 1u);
        for (size_t i = 0; i < a->rowCount(); ++i)
            if (a->rowAt(i)->m_stHonor.chainId == standin::kPlayClaimableGroup)
                claimable = a->rowAt(i);
        ASSERT_NE(claimable, nullptr);
        ASSERT_TRUE(claimable->m_pClaim->isVisible());
        shootScreen("achievements-claimable");
    }
    {
        SCOPED_TRACE("the claim: 106 for the claimable level, the award panel");
        BaseList* list = a->m_pRowList;
        // The row's y counts from the top of the viewport, so adding it scrolls the row to the
        // top: a viewport at 200 and a row at 300 give 500. Without this, a row further down could
        // lie outside the visible list and miss the tap.
        list->setViewPortY(list->m_nViewPortY + claimable->getY());
        // The tick lets the list place its rows again before the tap reads the row's new y.
        screen.tick();
        ASSERT_TRUE(screen.tapSprite(claimable, AchievementItem::kClaimSprite, list->getX() + claimable->getX(),
                                     list->getY() + claimable->getY()));
        ASSERT_TRUE(settle());
        ASSERT_EQ(screen.requestsOf(CMD_GET_ACHI_AWARD).size(), 1u);
        const auto in = screentest::lastRequestRecord<ORVL::TGetHonorAwardParamIn>(screen, CMD_GET_ACHI_AWARD);
        // The row's chainId travels as typeId; honorId picks the level within that chain.
        EXPECT_EQ(in.typeId, standin::kPlayClaimableGroup);
        EXPECT_EQ(in.honorId, standin::kPlayClaimableHonour);
        ASSERT_NE(a->m_pAwardPanel, nullptr);
        EXPECT_TRUE(onPopups(a, a->m_pAwardPanel));
    }
    {
        SCOPED_TRACE("the back key closes the award panel, then returns home");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        // The first back key must take only the panel, leaving the achievements open; a is still
        // read here, before the second press leaves the scene.
        EXPECT_FALSE(onPopups(a, a->m_pAwardPanel));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_NE(home(), nullptr);
    }
    // Checked last so that it covers the requests of all the steps above.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace tasktest
