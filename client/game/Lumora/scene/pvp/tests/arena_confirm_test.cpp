// The robbery board's fight-confirm panel on the real client over the arena
// board player: what it shows of the tapped cart and its owner, the fight
// request with the cart's place and the board's cell count, the ways to more
// tries without any, friend help and closing; the tutorial's panel kind 11
// behaves the same.
#include "arena_screen.h"

#include "AwardIcons.h"
#include "CJiebiaoAddTimePanel.h"
#include "CommandTable.h"
#include "ConfigManager.h"
#include "JieBiaoHelp.h"

namespace arenatest {
namespace {

// The fixture adds one lookup to ArenaScreen: it asks the configuration for the portrait the same
// way for each cart, so the test compares ids without a table of picture numbers. A missing
// picture gives -1, which the test rules out separately, since two missing pictures would compare
// as equal.
class ArenaConfirmTest : public ArenaScreen {
protected:
    // The id of the owner's portrait as the panel asks for it.
    int portraitId(const ORVL::TMatrixGridInfo& cell, int32_t style) {
        CAction* picture = getPetAction(*screen.root()->m_pConfigManager, cell.petId, 1, false, style);
        return picture != nullptr ? picture->m_nId : -1;
    }
};

TEST_F(ArenaConfirmTest, ConfirmPanel) {
    ASSERT_NO_FATAL_FAILURE(start());
    JieBiaoScene* b = showBoard();
    ASSERT_NE(b, nullptr);
    // The same panel object serves every showing, so whether it is open is read from the board's
    // pop-ups and not from the pointer.
    JieBiaoPopPanel* panel = b->m_pPopPanel;
    ASSERT_NE(panel->m_pKindSprite, nullptr);
    {
        SCOPED_TRACE("the cart's kind, its owner's portrait, name and level, the daily count");
        const struct {
            size_t column;
            int subIndex;
            int32_t style; // the owner's hot-data value 14, "1" without one
        } carts[] = {{1, 0, A::kGoldHeadStyle}, {2, 1, 1}, {3, 2, 1}};
        for (const auto& c : carts) {
            SCOPED_TRACE(c.column);
            JieBiaoItem* cell = b->m_vItemRows[0][c.column];
            tapCell(cell);
            ASSERT_TRUE(b->hasPopComponent(panel));
            EXPECT_EQ(panel->m_pKindSprite->GetSubIndex(), c.subIndex);
            EXPECT_EQ(text(panel->m_pCountText), "2/3");
            EXPECT_EQ(text(panel->m_pNameText), cell->m_stGridInfo.name) << "the whole name";
            EXPECT_EQ(text(panel->m_pLevelText), std::to_string(cell->m_stGridInfo.level));
            ASSERT_NE(panel->m_pPortrait, nullptr);
            EXPECT_EQ(panel->m_pPortrait->m_nId, portraitId(cell->m_stGridInfo, c.style));
            EXPECT_NE(portraitId(cell->m_stGridInfo, c.style), -1);
            // The index counts from 0, so the last of ten components has index 9; anything added
            // after the portrait would break this.
            EXPECT_EQ(panel->getComponentIndexOf(panel->m_pPortrait), panel->getComponentsCount() - 1)
                << "one portrait, the last one made";
            EXPECT_EQ(panel->getX(), (b->getWidth() - panel->getWidth()) / 2);
            EXPECT_EQ(panel->getY(), (b->getHeight() - panel->getHeight()) / 2);
            tapSprite(panel, JieBiaoPopPanel::kCloseTag);
            EXPECT_FALSE(b->hasPopComponent(panel));
        }
        // Opening and closing must leave the count at 0, because the fight below waits for request
        // number 1.
        EXPECT_EQ(sent(CMD_JU_ZHEN_PK), 0u);
    }
    {
        SCOPED_TRACE("the fight: 65 with the cart's place and every cell of the board, then the panel hides");
        // The reply has to be queued before the tap that sends the request. A refusal also keeps
        // the test on the board: it brings the OK dialog instead of the battle scene.
        queue(standin::arenaRefusal(CMD_JU_ZHEN_PK, 1234));
        tapCell(b->m_vItemRows[2][2]);
        tapSprite(panel, JieBiaoPopPanel::kFightTag);
        // Checked before the reply is waited for, so the panel hides on the tap itself.
        EXPECT_FALSE(b->hasPopComponent(panel));
        ASSERT_TRUE(answered(CMD_JU_ZHEN_PK, 1));
        const auto asked = lastRecord<ORVL::TPkGridPlayerParamIn>(CMD_JU_ZHEN_PK);
        EXPECT_EQ(asked.uid, std::to_string(kUid));
        EXPECT_EQ(asked.targetId, "30107");
        EXPECT_EQ(asked.column, 2);
        EXPECT_EQ(asked.row, 2);
        EXPECT_EQ(asked.cellCount, static_cast<int32_t>(A::kCells)) << "heads and chests counted";
        ASSERT_NE(b->m_pOkDialog, nullptr);
        // The dialog is tapped away and a frame run before the next block, which taps a cart again
        // and looks for a new dialog.
        ASSERT_TRUE(screen.tapSprite(b->m_pOkDialog, 1, b->m_pOkDialog->getX(), b->m_pOkDialog->getY()));
        screen.tick();
    }
    {
        SCOPED_TRACE("no tries: the extra-tries panel while more may be bought, else the dialog; nothing sent");
        // With no attempts left, the number already bought decides the outcome: below kTriesLimit
        // the extra-tries panel opens, and at the limit, set further down, the dialog does.
        data->m_stRankBattleInfo.attemptsLeft = 0;
        tapCell(b->m_vItemRows[0][1]);
        tapSprite(panel, JieBiaoPopPanel::kFightTag);
        EXPECT_FALSE(b->hasPopComponent(panel));
        ASSERT_NE(b->m_pAddTimePanel, nullptr);
        EXPECT_TRUE(b->hasPopComponent(b->m_pAddTimePanel));
        // Hidden here so that the second round can show that the panel was not opened again.
        b->m_pAddTimePanel->hide();
        data->m_stProfile.rankBattle.attemptsBought = A::kTriesLimit;
        tapCell(b->m_vItemRows[0][1]);
        tapSprite(panel, JieBiaoPopPanel::kFightTag);
        EXPECT_FALSE(b->hasPopComponent(b->m_pAddTimePanel));
        ASSERT_NE(b->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(b->m_pOkDialog).find("今天挑战次数已用完"), std::string::npos);
        EXPECT_EQ(b->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        ASSERT_TRUE(screen.tapSprite(b->m_pOkDialog, 1, b->m_pOkDialog->getX(), b->m_pOkDialog->getY()));
        screen.tick();
        ASSERT_TRUE(waitForRequests(CMD_JU_ZHEN_PK, 1));
        // The one request is the fight of the block above; a request from either tap here would
        // make it two.
        EXPECT_EQ(sent(CMD_JU_ZHEN_PK), 1u) << "no request without tries";
        // Gives the tries back, which the tutorial panel's fight at the end needs.
        A::fillArena(*data);
    }
    {
        SCOPED_TRACE("friend help for the chosen cart");
        JieBiaoItem* cell = b->m_vItemRows[1][3];
        tapCell(cell);
        tapSprite(panel, JieBiaoPopPanel::kHelpTag);
        EXPECT_FALSE(b->hasPopComponent(panel));
        ASSERT_TRUE(b->hasPopComponent(b->m_pHelpPanel));
        // Compared by address: the help panel works on the board's own cell, not on a copy with
        // equal contents.
        EXPECT_EQ(b->m_pHelpPanel->m_pTarget, cell);
        EXPECT_EQ(b->m_pHelpPanel->m_vGrid, b->m_vItemRows);
        b->m_pHelpPanel->hide();
    }
    {
        SCOPED_TRACE("the tutorial's kind 11 behaves the same");
        // The test makes this panel itself and deletes it at the end of the block, after the fight
        // tap has taken it off the board's pop-ups.
        auto* guide = new JieBiaoPopPanel(b, JieBiaoPopPanel::kGuideKind);
        EXPECT_EQ(guide->m_nPanelKind, 11);
        EXPECT_EQ(panel->m_nPanelKind, JieBiaoPopPanel::kBoardKind);
        JieBiaoItem* cell = b->m_vItemRows[4][2];
        // Called directly, because a tap on a cart opens the board's own panel and not this one.
        guide->show(b->m_vItemRows, cell, cell->m_stGridInfo);
        ASSERT_TRUE(b->hasPopComponent(guide));
        EXPECT_EQ(guide->m_pKindSprite->GetSubIndex(), 2);
        EXPECT_EQ(text(guide->m_pNameText), "五毒教");
        queue(standin::arenaRefusal(CMD_JU_ZHEN_PK, 1234));
        tapSprite(guide, JieBiaoPopPanel::kFightTag);
        EXPECT_FALSE(b->hasPopComponent(guide));
        ASSERT_TRUE(answered(CMD_JU_ZHEN_PK, 2));
        const auto asked = lastRecord<ORVL::TPkGridPlayerParamIn>(CMD_JU_ZHEN_PK);
        EXPECT_EQ(asked.targetId, "30109");
        // The cell is m_vItemRows[4][2], first index the row. As 4 and 2 differ, a request with
        // the two swapped would fail here.
        EXPECT_EQ(asked.column, 2);
        EXPECT_EQ(asked.row, 4);
        EXPECT_EQ(asked.cellCount, static_cast<int32_t>(A::kCells));
        ASSERT_TRUE(screen.tapSprite(b->m_pOkDialog, 1, b->m_pOkDialog->getX(), b->m_pOkDialog->getY()));
        screen.tick();
        delete guide;
        EXPECT_EQ(b->getPopComponentsCount(), 0);
    }
}

} // namespace
} // namespace arenatest
