// The friend-help pop-up on the real client: the player's silver, the friends
// strongest first with their power (a missing one read as 0), nickname,
// portrait and the fixed pay, the asked friend's greyed button and its toast,
// the fight with a friend's help (118) naming the target's place on a 3 x 4
// board, the used-up dialog without tries and nothing for a friend without an
// id; and the hub's friend-assist pay pop-up with its listener and without.
#include "robbery_popups_screen.h"

#include <set>

#include "AwardIcons.h"
#include "ConfDefs.h"
#include "BaseList.h"
#include "CAction.h"
#include "GetFriendMoney.h"
#include "HotDataKeys.h"
#include "JieBiaoHelp.h"
#include "JieBiaoHelpItem.h"
#include "JieBiaoItem.h"
#include "StudioDialog.h"

using namespace tessel;
using screentest::ScreenHarness;

namespace robberypopups {
namespace {

// The steps share one panel, one board and one set of player data, so their order matters. A step
// that changes the data puts it back for the next one, and the counts of request 118 run over the
// whole test.
TEST_F(ArenaRobberyPopups, FriendHelp) {
    auto* help = new JieBiaoHelp(host);
    host->addToRecycleList(help);
    // A 3 x 4 board of convoys owned by "7000" + row + column; not on screen.
    std::vector<std::vector<JieBiaoItem*>> grid(3);
    // Owns the convoys; grid and target only borrow them, so this vector has to live as long as
    // the panel is shown with the board.
    std::vector<std::unique_ptr<JieBiaoItem>> cells;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            ORVL::TMatrixGridInfo info;
            info.cellType = ORVL::ROBBERY_CELL_COPPER;
            // The id spells out the position: row 1, column 2 becomes "700012", which the request
            // step looks for.
            info.uid = "7000" + std::to_string(r) + std::to_string(c);
            info.name = "镖师";
            cells.emplace_back(new JieBiaoItem(host, info));
            grid[r].push_back(cells.back().get());
        }
    }
    // Row and column differ here, so a request that swapped the two would fail the checks below.
    JieBiaoItem* target = grid[1][2];
    // Called again after a show before rows are used, so the test does not depend on row pointers
    // outliving a rebuild of the list. An entry of another type comes out as null.
    auto rowsOf = [&] {
        std::vector<JieBiaoHelpItem*> out;
        for (Component* c : help->m_pList->getList())
            out.push_back(dynamic_cast<JieBiaoHelpItem*>(c));
        return out;
    };
    // A row's position is relative to the list and the list's to the panel, so the tap adds all
    // three. A failed ASSERT in here leaves only the lambda; the calling step carries on and its
    // own checks report the rest.
    auto tapAsk = [&](JieBiaoHelpItem* row) {
        BaseList* list = help->m_pList;
        ASSERT_TRUE(screen.tapSprite(row, JieBiaoHelpItem::kAskSprite, help->getX() + list->getX() + row->getX(),
                                     help->getY() + list->getY() + row->getY()));
        screen.tick();
    };

    data->m_stLoginData.items[10000] = 123456;
    help->show(grid, target);
    expectStacked(help);
    std::vector<JieBiaoHelpItem*> rows = rowsOf();
    {
        SCOPED_TRACE("rows by fighting power, strongest first; equal powers in either order");
        ASSERT_EQ(rows.size(), 5u);
        std::vector<int32_t> scores;
        for (JieBiaoHelpItem* row : rows) {
            ASSERT_NE(row, nullptr);
            scores.push_back(row->getScore());
        }
        EXPECT_EQ(scores, (std::vector<int32_t>{8800, 5200, 5200, 3000, 0}));
        EXPECT_EQ(rows[0]->getUin(), "6403");
        // A set accepts the two rows of power 5200 in either order, yet still catches one friend
        // listed twice, because it would then hold one id instead of two.
        EXPECT_EQ((std::set<std::string>{rows[1]->getUin(), rows[2]->getUin()}),
                  (std::set<std::string>{"6401", "6404"}));
        EXPECT_EQ(rows[3]->getUin(), "6405");
        EXPECT_EQ(rows[4]->getUin(), "6402");
        EXPECT_EQ(text(rows[4]->m_pPowerText), "0") << "no power value reads 0";
        EXPECT_EQ(text(rows[0]->m_pPowerText), "8800");
        EXPECT_EQ(text(rows[0]->m_pNickText), "熊猫儿");
        for (JieBiaoHelpItem* row : rows)
            EXPECT_EQ(text(row->m_pPayText), "3000") << row->getUin();
    }
    {
        SCOPED_TRACE("the portrait: the head general's third look, of the second kind, on its base");
        JieBiaoHelpItem* row = rows[0];
        ASSERT_NE(row->m_pPortrait, nullptr);
        CABase* base = row->getBaseInLayout(0, JieBiaoHelpItem::kPortraitBase);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(row->m_pPortrait->getX(), base->getX());
        EXPECT_EQ(row->m_pPortrait->getY(), base->getY());
        // Built by the test with the arguments the portrait is expected to use, and freed by it.
        // The comparison below is between frame pointers, so it holds when both actions refer to
        // the same first frame, not merely to equal pictures.
        std::unique_ptr<CAction> want(getPetAction(*screen.root()->m_pConfigManager, 4, 2, true, 3));
        ASSERT_NE(want, nullptr);
        ASSERT_NE(want->GetAction(0), nullptr);
        EXPECT_EQ(row->m_pPortrait->GetAction(0), want->GetAction(0)) << "a copy of that picture";
    }
    {
        SCOPED_TRACE("the asked friend's button: sub-index 2 without the pressed look; the others as they are");
        for (JieBiaoHelpItem* row : rows) {
            SCOPED_TRACE(row->getUin());
            CSprite* ask = ScreenHarness::spriteOf(row, JieBiaoHelpItem::kAskSprite);
            ASSERT_NE(ask, nullptr);
            // Of the five friends just this one counts as already asked; it stands at rows[3],
            // which the toast step taps.
            const bool asked = row->getUin() == "6405";
            EXPECT_EQ(row->m_bInvited, asked);
            EXPECT_EQ(ask->m_nSubIndex, asked ? JieBiaoHelpItem::kAskedFrame : 0);
            EXPECT_EQ(ask->m_bPressEffect, !asked);
        }
    }
    {
        SCOPED_TRACE("silver in ten-thousands from 100000, else whole");
        // 123456 gives 12, the remainder of 3456 being dropped. The next amount, 99999, is one
        // below the limit and is written out in full.
        EXPECT_EQ(text(help->m_pSilverLabel), "12万");
        data->m_stLoginData.items[10000] = 99999;
        help->show(grid, target);
        EXPECT_EQ(text(help->m_pSilverLabel), "99999");
        EXPECT_EQ(copies(help), 1);
        rows = rowsOf();
        screen.tick();
    }
    {
        SCOPED_TRACE("friends' nicknames as typed, each in its row's one run");
        const std::vector<ScreenHarness::TypedText>& typed = ScreenHarness::typedTexts();
        // A copy, not a reference, because the nicknames in the live list are overwritten next and
        // restored from here at the end of the step.
        const std::vector<ORVL::THotDataInfo> kept = data->m_vFriends;
        // Keeps the index into m_vFriends within range in the loop below.
        ASSERT_GE(kept.size(), typed.size());
        for (size_t i = 0; i < typed.size(); ++i)
            data->m_vFriends[i].values[ORVL::HOT_DATA_NICK] = typed[i].typed;
        help->show(grid, target);
        size_t seen = 0;
        for (JieBiaoHelpItem* row : rowsOf()) {
            size_t i = 0;
            // Rows are sorted by power while the nicknames were given out in list order, so a row
            // finds its text through the friend's id and not through its own place. Friends beyond
            // the typed texts are skipped.
            while (i < typed.size() && data->m_vFriends[i].uid != row->getUin())
                ++i;
            if (i == typed.size())
                continue;
            SCOPED_TRACE(typed[i].what);
            ++seen;
            EXPECT_EQ(ScreenHarness::textRuns(row->m_pNickText),
                      ScreenHarness::typedRuns(row->m_pNickText, typed[i], 18, 0xFFFFED9Bu));
        }
        // Without this count the step would pass even if no row had matched a typed nickname.
        EXPECT_EQ(seen, typed.size());
        data->m_vFriends = kept;
        help->show(grid, target);
        EXPECT_EQ(copies(help), 1);
        rows = rowsOf();
        screen.tick();
    }
    {
        SCOPED_TRACE("the asked friend: the toast, closed, nothing sent");
        tapAsk(rows[3]);
        EXPECT_EQ(toast(), "该好友已被邀请过了！");
        EXPECT_EQ(copies(help), 0);
        EXPECT_TRUE(idle());
        // Cleared here so that the message does not linger into the next steps.
        Toast::hideToast();
    }
    {
        SCOPED_TRACE("no tries: the used-up dialog, the friend still viewed, nothing sent");
        data->m_stRankBattleInfo.attemptsLeft = 0;
        // Emptied first, so the id found after the tap can only have been set by that tap.
        data->m_sViewedUin.clear();
        help->show(grid, target);
        rows = rowsOf();
        screen.tick();
        tapAsk(rows[0]);
        EXPECT_EQ(data->m_sViewedUin, "6403");
        ASSERT_NE(host->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(host->m_pOkDialog).find("今天挑战次数已用完"), std::string::npos);
        EXPECT_EQ(host->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(copies(help), 0);
        EXPECT_TRUE(idle());
        ASSERT_TRUE(screen.tapSprite(host->m_pOkDialog, 1, host->m_pOkDialog->getX(), host->m_pOkDialog->getY()));
        screen.tick();
        // The request step below needs a try left; with 0 the tap would end in the dialog again.
        data->m_stRankBattleInfo.attemptsLeft = RobberyPanelFixtures::kTriesLeft;
    }
    {
        SCOPED_TRACE("a friend without an id: nothing sent");
        ORVL::THotDataInfo nameless;
        // The highest power of all puts this friend in the first row, above 8800. The id is left
        // unset, and the ASSERT on rows[0] confirms that the right row is tapped.
        nameless.values[ORVL::HOT_DATA_FIGHT_SCORE] = "99999";
        data->m_vFriends.push_back(nameless);
        help->show(grid, target);
        rows = rowsOf();
        ASSERT_EQ(rows[0]->getUin(), "");
        screen.tick();
        tapAsk(rows[0]);
        EXPECT_EQ(copies(help), 0);
        EXPECT_TRUE(idle());
        // Takes the extra friend off again, so the next step finds 6403 back in the first row.
        data->m_vFriends.pop_back();
    }
    {
        SCOPED_TRACE("a friend not asked yet: 118 with the target's place on the board, for the screen shown");
        data->m_sViewedUin.clear();
        help->show(grid, target);
        rows = rowsOf();
        screen.tick();
        tapAsk(rows[0]);
        EXPECT_EQ(data->m_sViewedUin, "6403");
        EXPECT_EQ(copies(help), 0);
        const TTransTaskParam* t = task(118);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->showWaiting);
        EXPECT_EQ(t->scene, nullptr);
        // The request arrives some time after the tap, so its fields are read only once it has
        // been counted.
        ASSERT_TRUE(waitForRequests(118, 1));
        const auto in = lastRecord<ORVL::TPkGridPlayerWithFriendParamIn>(118);
        EXPECT_EQ(in.uid, "20001");
        EXPECT_EQ(in.friendUid, "6403");
        EXPECT_EQ(in.targetId, "700012");
        // The target is grid[1][2], hence column 2 and row 1, both counted from zero; 12 is the
        // whole board, 3 x 4.
        EXPECT_EQ(in.column, 2);
        EXPECT_EQ(in.row, 1);
        EXPECT_EQ(in.cellCount, 12);
        settle();
        // The full list of replies so far: one for 118, although the task named no scene, and none
        // left over from the steps that should send nothing.
        EXPECT_EQ(host->replies, (std::vector<int>{118}));
    }
    {
        SCOPED_TRACE("the panel's close sprite");
        help->show(grid, target);
        screen.tick();
        ASSERT_TRUE(tap(help, JieBiaoHelp::kCloseTag));
        EXPECT_EQ(copies(help), 0);
        // Still the one request from the step before, so closing the panel added none.
        EXPECT_EQ(sent(118), 1u);
    }

    auto* pay = new GetFriendMoney(host);
    host->addToRecycleList(pay);
    data->m_stProfileExt.assistMoney = 3000;
    {
        SCOPED_TRACE("the pay panel: the note and the pay");
        pay->show();
        expectStacked(pay);
        EXPECT_EQ(text(pay->m_pPayLabel), "3000");
        EXPECT_NE(screen.joinedTexts(pay).find("当家的，这是昨日协助好友的酬劳"), std::string::npos);
        screen.tick();
    }
    {
        SCOPED_TRACE("with the hub as listener, tags 1 and 3 go to it; the panel sends nothing itself");
        pay->setActionListener(host);
        ASSERT_TRUE(tap(pay, GetFriendMoney::kCollectTag));
        ASSERT_TRUE(tap(pay, GetFriendMoney::kCloseTag));
        // Compares the order and the sender as well as the tags: collect first, then close, both
        // from this panel.
        EXPECT_EQ(host->taps, (std::vector<std::pair<int, Component*>>{{1, pay}, {3, pay}}));
        EXPECT_EQ(copies(pay), 1) << "the listener closes it";
        EXPECT_TRUE(idle());
    }
    {
        SCOPED_TRACE("without a listener: tag 1 does nothing, tag 3 closes it");
        // The panel is still on screen, since the listener did not close it; this step relies on
        // that and does not show it again.
        pay->setActionListener(nullptr);
        host->taps.clear();
        ASSERT_TRUE(tap(pay, GetFriendMoney::kCollectTag));
        EXPECT_EQ(copies(pay), 1);
        ASSERT_TRUE(tap(pay, GetFriendMoney::kCloseTag));
        EXPECT_EQ(copies(pay), 0);
        EXPECT_TRUE(host->taps.empty());
        EXPECT_TRUE(idle());
    }
}

} // namespace
} // namespace robberypopups
