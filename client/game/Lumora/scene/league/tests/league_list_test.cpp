// The league list scene on the real client, headless through the screen
// harness, against the in-process stand-in server with the league's answers
// and the test clock. The home and the league main scene stay placeholders.
#include "league_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BaseList.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CCEditBoxImplLinux.h"
#include "CreateLeaguePanel.h"
#include "EditBoxPrompt.h"
#include "LMGameSystem.h"
#include "LeagueListItem.h"
#include "LeagueListScene.h"
#include "LeagueMsg.h"
#include "NoticeMsg.h"
#include "PlaceholderScene.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenHarness.h"
#include "StandinLeagueScenario.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "Toast.h"

namespace leaguetest {
namespace league_list_test {
namespace {

using namespace tessel;
using screentest::ScreenHarness;

// The helpers read and change one model, reached through data, and one running client, reached
// through screen. Nothing is reset between the scoped blocks of a test: the selected tab, the time
// stamps, the applied league ids and the count of sent requests carry over. A block therefore
// can't be moved or dropped without recalculating the numbers the later ones expect.
class LeagueListTest : public LeagueScreen {
protected:
    // Play's league configuration, with applications to leagues 5 and 9.
    void start() {
        // A fatal assertion inside a helper only returns from that helper. This wrapper ends
        // start() as well, and the tests wrap start() the same way.
        ASSERT_NO_FATAL_FAILURE(startLeagueClient());
        standin::addPlayLeagueConf(data->m_stConfData);
        // These two ids later become the "L5" and "L9" of the hot data request, and they filter
        // the list tabs while m_bShowAll is false.
        data->m_stProfile.leagueSelf.appliedLeagueIds = {5, 9};
        setServerNow(1780010000);
    }
    LeagueListScene* scene() { return screen.currentScene<LeagueListScene>(SCENE_LEAGUE_LIST); }
    // The single tick lets the show take effect but leaves its request unanswered, so a caller can
    // still inspect the queue before settle() brings the reply.
    LeagueListScene* showList() {
        screen.showScene(SCENE_LEAGUE_LIST, nullptr, true);
        screen.tick();
        return scene();
    }
    // The home (a placeholder) shown, then the list again.
    LeagueListScene* showAgain() {
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        return showList();
    }
    // A request can be in two places: m_stCurTask once the queue is busy with it, or m_vTasks
    // while it waits. If neither holds the command, the helper records a non-fatal failure and
    // returns false, so an EXPECT_TRUE around it reports a second one.
    bool queuedWithWaiting(int32_t cmd) {
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        if (queue->isBusy() && queue->m_stCurTask.cmd == cmd)
            return queue->m_stCurTask.showWaiting;
        for (const TTransTaskParam* task : queue->m_vTasks)
            if (task->cmd == cmd)
                return task->showWaiting;
        ADD_FAILURE() << "no request " << cmd << " queued";
        return false;
    }
    // A row's sprite, the row inside the list.
    void tapRow(LeagueListScene* s, LeagueListItem* row, int number) {
        // The row comes from rowOf, which returns null for a league that isn't listed. The check
        // has to come before the row's position is read.
        ASSERT_NE(row, nullptr);
        // The row is placed relative to the list, so the two positions are added. With the list at
        // y 200 and the row at y 90, the sprite is looked up from y 290.
        ASSERT_TRUE(screen.tapSprite(row, number, s->m_pList->getX() + row->getX(), s->m_pList->getY() + row->getY()))
            << "no sprite " << number;
        screen.tick();
    }
    // The league ids of the listed rows, in list order.
    static std::vector<int32_t> listed(LeagueListScene* s) {
        std::vector<int32_t> ids;
        // The cast isn't checked at run time. It relies on this list holding LeagueListItem rows
        // and nothing else.
        for (Component* c : s->m_pList->getList())
            ids.push_back(static_cast<LeagueListItem*>(c)->m_nLeagueId);
        return ids;
    }
    static LeagueListItem* rowOf(LeagueListScene* s, int32_t id) {
        for (Component* c : s->m_pList->getList())
            if (static_cast<LeagueListItem*>(c)->m_nLeagueId == id)
                return static_cast<LeagueListItem*>(c);
        return nullptr;
    }
};

// One session on the test clock covers both sides of the 600 s limit. The expected request counts
// run on from block to block: one after the first show, still one at 600 s, two at 601 s.
TEST_F(LeagueListTest, FirstShowStalenessTabsAndOrder) {
    ASSERT_NO_FATAL_FAILURE(start());
    LeagueListScene* s = showList();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("first show on a fresh model: kind 103 asked, nothing listed until the reply");
        // Asked before settle(): once the reply is in, the queue no longer holds the request and
        // the helper would fail.
        EXPECT_TRUE(queuedWithWaiting(CMD_GET_LEAGUE_LIST));
        EXPECT_TRUE(s->m_pList->getList().empty());
        ASSERT_TRUE(settle());
        const auto asked = lastRecord<ORVL::TLeagueGetListParamIn>(CMD_GET_LEAGUE_LIST);
        EXPECT_EQ(asked.uid, std::to_string(kUid));
        EXPECT_EQ(asked.listKind, 103);
        EXPECT_EQ(asked.start, 1);
        EXPECT_EQ(asked.count, 100);
        EXPECT_EQ(s->m_pList->getList().size(), 6u);
        EXPECT_TRUE(s->m_bShowAll);
        // The two tab pairs mark their selection with different frames: sub-tabs 9 and 10 use 1
        // for selected, list tabs 4 and 6 use 2. Frame 0 is unselected in both.
        EXPECT_EQ(frameOf(s, 9), 1);
        EXPECT_EQ(frameOf(s, 10), 0);
        EXPECT_EQ(frameOf(s, 4), 2);
        EXPECT_EQ(frameOf(s, 6), 0);
        // The stamp is taken when the reply arrives, and the 600 s of the later blocks count from
        // it.
        EXPECT_EQ(data->m_nStampLeagueRankA, data->getServerNow());
        EXPECT_EQ(s->m_pLeagueNameText->getString(), std::string("您未加入任何帮派"));
    }
    {
        SCOPED_TRACE("tab 1: the direct entry first, then by key 103 descending");
        // League 12 admits from level 30; the others by their moments.
        EXPECT_EQ(listed(s), (std::vector<int32_t>{12, 20, 47, 9, 31, 5}));
    }
    {
        SCOPED_TRACE("the selected list sub-tab sends nothing");
        tapSprite(s, 9);
        EXPECT_TRUE(idle());
        // An idle queue alone would also fit a request that was sent and already answered, so the
        // total is checked too.
        EXPECT_EQ(sent(CMD_GET_LEAGUE_LIST), 1u);
    }
    {
        SCOPED_TRACE("shown again within 600 s: no request, the rows rebuilt");
        // The argument is in milliseconds. The list is now 600 s old, which still counts as fresh;
        // the next block adds one second to cross the limit.
        screen.advance(600 * 1000);
        s = showAgain();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(idle());
        EXPECT_EQ(sent(CMD_GET_LEAGUE_LIST), 1u);
        EXPECT_EQ(data->m_nLeagueListTab, 103);
        EXPECT_EQ(s->m_pList->getList().size(), 6u);
    }
    {
        SCOPED_TRACE("601 s after the reply: one request again");
        screen.advance(1000);
        s = showAgain();
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_LEAGUE_LIST), 2u);
    }
    {
        SCOPED_TRACE("tab 6: kind 102, stamp 20, by level descending");
        // The list of kind 103 has just been refreshed, but kind 102 keeps a stamp of its own, so
        // this tab still has to ask.
        tapSprite(s, 6);
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::TLeagueGetListParamIn>(CMD_GET_LEAGUE_LIST).listKind, 102);
        EXPECT_EQ(data->m_nStampLeagueRankB, data->getServerNow());
        EXPECT_EQ(frameOf(s, 6), 2);
        EXPECT_EQ(frameOf(s, 4), 0);
        std::vector<int32_t> levels;
        for (Component* c : s->m_pList->getList())
            levels.push_back(static_cast<LeagueListItem*>(c)->m_nLevel);
        // Rows of equal level pass in either order, because only a higher level after a lower one
        // breaks this sort.
        EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end(), std::greater<int32_t>()));
        // An empty list would also count as sorted, so the size is what gives the order check its
        // meaning.
        EXPECT_EQ(levels.size(), 6u);
    }
}

// The applied ids drive most of this test. They start as {5, 9}, become {9} after the withdrawal,
// and are then set by hand for the apply checks. The count of apply requests adds up across
// blocks: one withdrawal, one application, one refused application.
TEST_F(LeagueListTest, SearchApplicationsApplyEnterAndFound) {
    ASSERT_NO_FATAL_FAILURE(start());
    LeagueListScene* s = showList();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(settle());
    {
        SCOPED_TRACE("an empty box toasts and sends nothing");
        tapSprite(s, 11);
        EXPECT_EQ(toast(), "请输入帮派ID");
        EXPECT_EQ(sent(CMD_SEARCH_LEAGUE), 0u);
        hideToast();
    }
    {
        SCOPED_TRACE("a four-byte character is dropped; a league not found keeps the rows");
        // The literal is split before the 3 because a hex escape takes in every hex digit that
        // follows it. Unsplit, \x80 and 3 would be read as one escape. The box gets 1, 2, a
        // four-byte character and 3, and the search sends "123".
        ASSERT_TRUE(screen.typeInto(s->m_pSearchBox, "12\xF0\xA0\x80\x80"
                                                     "3"))
            << screen.error();
        ORVL::THotDataInfo none;
        // A default record stands for "no such league". It has to be queued before the tap, so
        // that the coming search takes it in place of the usual answer.
        queueBare(CMD_SEARCH_LEAGUE, none);
        tapSprite(s, 11);
        // The tab changes with the tap, before any reply, and it stays at -1 although the search
        // finds nothing and the six rows remain.
        EXPECT_EQ(data->m_nLeagueListTab, -1);
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::TLeagueSearchParamIn>(CMD_SEARCH_LEAGUE).keyword, "123");
        EXPECT_EQ(toast(), "找不到该ID的帮派 ");
        EXPECT_EQ(s->m_pList->getList().size(), 6u);
        hideToast();
    }
    {
        SCOPED_TRACE("a GBK text arrives byte for byte; a found league shows one row and the way back");
        ASSERT_TRUE(screen.typeInto(s->m_pSearchBox, u8"帮派")) << screen.error();
        tapSprite(s, 11);
        ASSERT_TRUE(settle());
        // The two characters are typed as six UTF-8 bytes and must leave as four GBK bytes, two
        // for each character.
        EXPECT_EQ(lastRecord<ORVL::TLeagueSearchParamIn>(CMD_SEARCH_LEAGUE).keyword, "\xB0\xEF\xC5\xC9");
        EXPECT_EQ(listed(s), (std::vector<int32_t>{5}));
        ASSERT_NE(s->m_pBackToList, nullptr);
        EXPECT_TRUE(s->m_pBackToList->isVisible());
        ASSERT_TRUE(screen.tapComponent(s->m_pBackToList));
        screen.tick();
        EXPECT_EQ(data->m_nLeagueListTab, 103);
        EXPECT_FALSE(s->m_pBackToList->isVisible());
        EXPECT_EQ(s->m_pList->getList().size(), 6u);
    }
    {
        SCOPED_TRACE("my applications: 69 with L5 and L9, only the cached ones listed");
        tapSprite(s, 10);
        EXPECT_EQ(data->m_nLeagueListTab, -2);
        ORVL::TBatchGetHotDataParamOut only5;
        only5.players.push_back(standin::playLeagueHotData()[0]);
        // With the cache emptied, the queued reply is the only source of rows. It carries league 5
        // alone, so league 9 is applied for and requested but can't be listed.
        data->m_mapHotDataByUin.clear();
        screen.server()->scenario().queueReply(CMD_GET_HOT_DATA,
                                               standin::recordReply(CMD_GET_HOT_DATA, only5, 0, true).reply);
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::TBatchGetHotDataParamIn>(CMD_GET_HOT_DATA).uids,
                  (std::vector<std::string>{"L5", "L9"}));
        EXPECT_EQ(listed(s), (std::vector<int32_t>{5}));
        EXPECT_FALSE(s->m_bShowAll);
        EXPECT_EQ(frameOf(s, 9), 0);
        EXPECT_EQ(frameOf(s, 10), 1);
    }
    {
        SCOPED_TRACE("withdrawing: apply false, the view stays and the league is gone");
        // The reply to an apply request is the list of applications that remain. {5, 9} becomes
        // {9}, and since league 9 isn't cached here, the view ends up empty.
        std::vector<int32_t> left = {9};
        queueBare(CMD_APPLY_LEAGUE, left);
        tapRow(s, rowOf(s, 5), LeagueListItem::kCancelTag);
        // The flag records which way the request went: false for a withdrawal, true for the
        // application further down.
        EXPECT_FALSE(data->m_bLeagueListRequest);
        ASSERT_TRUE(settle());
        const auto asked = lastRecord<ORVL::TLeagueApplyParamIn>(CMD_APPLY_LEAGUE);
        EXPECT_EQ(asked.leagueId, "5");
        EXPECT_FALSE(asked.apply);
        EXPECT_EQ(toast(), "取消成功");
        EXPECT_TRUE(listed(s).empty());
        EXPECT_EQ(data->m_nLeagueListTab, -2);
        hideToast();
    }
    {
        SCOPED_TRACE("a list tab within 600 s: only the applied leagues of that list");
        // m_bShowAll is still false from the applications view, so the six leagues of list 103 are
        // reduced to the one still applied for.
        tapSprite(s, 4);
        EXPECT_TRUE(idle());
        EXPECT_EQ(listed(s), (std::vector<int32_t>{9}));
    }
    {
        SCOPED_TRACE("apply: the checks in order, then 177 with apply true");
        // The list sub-tab is selected already: the other list, never fetched, shows every row again.
        tapSprite(s, 9);
        EXPECT_TRUE(idle());
        tapSprite(s, 6);
        ASSERT_TRUE(settle());
        EXPECT_TRUE(s->m_bShowAll);
        // The same row pointer serves five taps. The first four are refused on the client and send
        // nothing, so no reply can replace the rows in between.
        LeagueListItem* row = rowOf(s, 31);
        data->m_stLeagueData.leagueId = 7;
        tapRow(s, row, LeagueListItem::kApplyTag);
        EXPECT_EQ(toast(), "你已经加入了一个帮派");
        // Each obstacle is removed before the next is set up; otherwise the tap would stop at the
        // earlier check and show its text again.
        data->m_stLeagueData.leagueId = 0;
        data->m_stConfData.commConf["league_join_lv"] = "50";
        tapRow(s, row, LeagueListItem::kApplyTag);
        EXPECT_EQ(toast(), "当前等级不够，请大侠50级后再来");
        data->m_stConfData.commConf.erase("league_join_lv");
        data->m_stProfile.leagueSelf.appliedLeagueIds = {5, 9, 20};
        tapRow(s, row, LeagueListItem::kApplyTag);
        EXPECT_EQ(toast(), "申请帮派数已满");
        // Without the key the limit counts as 0, so even a player with no applications is full: 0
        // of 0.
        data->m_stConfData.commConf.erase("league_apply_max");
        data->m_stProfile.leagueSelf.appliedLeagueIds = {};
        tapRow(s, row, LeagueListItem::kApplyTag);
        EXPECT_EQ(toast(), "申请帮派数已满");
        // The one request is the earlier withdrawal. None of the four refused taps added to it.
        EXPECT_EQ(sent(CMD_APPLY_LEAGUE), 1u);
        data->m_stConfData.commConf["league_apply_max"] = "3";
        tapRow(s, row, LeagueListItem::kApplyTag);
        EXPECT_TRUE(data->m_bLeagueListRequest);
        ASSERT_TRUE(settle());
        const auto asked = lastRecord<ORVL::TLeagueApplyParamIn>(CMD_APPLY_LEAGUE);
        EXPECT_EQ(asked.leagueId, "31");
        EXPECT_TRUE(asked.apply);
        EXPECT_EQ(toast(), "申请成功，等待管理批准中");
        hideToast();
    }
    {
        SCOPED_TRACE("a refusal: the server's text in the OK dialog, rows and model unchanged");
        const std::vector<int32_t> before = data->m_stProfile.leagueSelf.appliedLeagueIds;
        // The body {1} travels with error code 1207. The model must keep the ids copied just
        // before and not take over the body.
        queueBare(CMD_APPLY_LEAGUE, std::vector<int32_t>{1}, 1207);
        tapRow(s, rowOf(s, 31), LeagueListItem::kApplyTag);
        ASSERT_TRUE(settle());
        // The withdrawal, the application and this refusal make three. The toast is printed on
        // failure because it names the client check that stopped the tap.
        EXPECT_EQ(sent(CMD_APPLY_LEAGUE), 3u) << toast();
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(s->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        // No text of the server's for the code: the code itself.
        EXPECT_EQ(screen.joinedTexts(s->m_pOkDialog), "操作失败，错误码：1207");
        EXPECT_EQ(data->m_stProfile.leagueSelf.appliedLeagueIds, before);
        EXPECT_EQ(s->m_pList->getList().size(), 6u);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s->m_pOkDialog, 1));
    }
    {
        SCOPED_TRACE("found: the panel made once, an empty name refused, a name sent");
        data->m_stConfData.commConf["league_create_lv"] = "50";
        tapSprite(s, 12);
        EXPECT_EQ(toast(), "镖局等级达到50级开启！");
        // The panel is created even when the level check refuses to open it, so it exists here
        // without being among the popups.
        ASSERT_NE(s->m_pCreatePanel, nullptr);
        EXPECT_EQ(s->getPopComponentsCount(), 0);
        data->m_stConfData.commConf["league_create_lv"] = "30";
        CreateLeaguePanel* panel = s->m_pCreatePanel;
        tapSprite(s, 12);
        EXPECT_EQ(s->m_pCreatePanel, panel);
        EXPECT_EQ(s->getPopComponent(), panel);
        tapSprite(panel, CreateLeaguePanel::kConfirmTag);
        EXPECT_EQ(toast(), "请输入帮派名称");
        EXPECT_EQ(s->getPopComponentsCount(), 0);
        EXPECT_EQ(sent(CMD_CREATE_LEAGUE), 0u);
        // Confirming an empty name closed the panel, so it has to be opened again before a name
        // can be typed.
        tapSprite(s, 12);
        ASSERT_NO_FATAL_FAILURE(typeIn(panel->getX(), panel->getY(), panel->m_pNameBox, u8"青龙"));
        tapSprite(panel, CreateLeaguePanel::kConfirmTag);
        EXPECT_LT(s->getPopComponentIndexOf(panel), 0);
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::TLeagueCreateParamIn>(CMD_CREATE_LEAGUE).name, "\xC7\xE0\xC1\xFA");
        EXPECT_EQ(toast(), std::string("恭喜你成功创建帮派: ") + standin::kPlayFoundedName);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_LEAGUE_MAIN);
        hideToast();
    }
    {
        SCOPED_TRACE("enter directly: 282 for the row's league; a reply without a league does nothing");
        // Founding made the player a member. The league data and the profile's league id are both
        // cleared so that the list treats the player as having no league.
        data->m_stLeagueData = ORVL::TLeagueDataDb();
        data->m_stProfile.leagueSelf.leagueId = 0;
        s = showList();
        ASSERT_NE(s, nullptr);
        tapSprite(s, 4);
        ASSERT_TRUE(settle());
        ASSERT_FALSE(listed(s).empty());
        ASSERT_EQ(listed(s).front(), 12);
        // The queued empty answer serves the first tap only. The second tap gets the server's
        // usual answer, which carries a league.
        screen.server()->scenario().queueReply(
            CMD_LEAGUE_QUICK_ENTER,
            standin::recordReply(CMD_LEAGUE_QUICK_ENTER, ORVL::TLeagueQuickEnterParamOut(), 0, true).reply);
        tapRow(s, rowOf(s, 12), LeagueListItem::kEnterTag);
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::TLeagueQuickEnterParamIn>(CMD_LEAGUE_QUICK_ENTER).leagueId, "12");
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(scene(), s);
        tapRow(s, rowOf(s, 12), LeagueListItem::kEnterTag);
        ASSERT_TRUE(settle());
        EXPECT_EQ(toast(), std::string("少侠您已加入") + standin::kPlayFoundedName + "帮派");
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_LEAGUE_MAIN);
        auto* main = dynamic_cast<PlaceholderScene*>(screen.current());
        ASSERT_NE(main, nullptr);
        // The main scene must be opened without a parameter.
        EXPECT_FALSE(main->hasShownPara());
    }
}

} // namespace
} // namespace league_list_test
} // namespace leaguetest
