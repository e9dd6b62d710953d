// The robbery end to end on the real client: the board from the stand-in, a
// convoy tapped, the confirm panel's fight, the stand-in's won report with its
// changes played on the real battle scene to its end (its dialogues tapped
// away, as the fight runner plays one), the result panel's OK back to the
// board, which then plays the changes, releases its lock and shows the silver
// the reply brought.
#include "arena_screen.h"

#include "CScene.h"
#include "CXFightScene.h"
#include "CommandTable.h"
#include "FightScenes.h"
#include "FighttingResultPanel.h"
#include "fight_to_result_ok.h"
#include "NoticeMsg.h"
#include "NotificationCenter.h"
#include "StandinScenarioWriter.h"

namespace arenatest {
namespace {

class ArenaEndToEndTest : public ArenaScreen {};

TEST_F(ArenaEndToEndTest, WonFightPlaysItsChangesOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(start());
    registerFightScenes();
    // The board from the stand-in on the day's first showing.
    staleBoard();
    data->m_stRankBattleInfo.grid.clear();
    queue(standin::juZhenReply(CMD_JU_ZHEN, standin::playArenaBoard(), ORVL::fixtures::arenaBoardOwners()));
    JieBiaoScene* b = showBoard();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(answered(CMD_JU_ZHEN, 1));
    ASSERT_EQ(kinds(b->m_vItemRows), kinds(ORVL::fixtures::arenaBoard()));
    EXPECT_EQ(text(b->m_pSilverText), "12万");

    // The gold cart of row 3: taken, its row left with its head and both chests.
    const int32_t row = standin::kPlayArenaRow;
    JieBiaoItem* convoy = b->m_vItemRows[static_cast<size_t>(row)][1];
    ORVL::fixtures::PkReportBuilder report;
    report.result(1).fightType(1).selfCard(A::kCardGeneral, 3000, A::kLevel).oppCard(A::kCardGeneral, 100, 40);
    report.round(1, 1).hit(true, -100, false);
    ORVL::TPkGridPlayerParamOut out;
    out.pkReport = report.build();
    ORVL::TGridChangeInfo taken;
    taken.changeType = 0;
    taken.column = 1;
    taken.row = row;
    taken.amount = standin::kPlayArenaSilver;
    out.gridResult.gridChanges = {taken};
    const int32_t silver = 150000;
    out.notify.changes[2][10000] = std::to_string(silver);
    queue(standin::recordReply(CMD_JU_ZHEN_PK, out, 0, true));
    tapCell(convoy);
    ASSERT_TRUE(b->hasPopComponent(b->m_pPopPanel));
    tapSprite(b->m_pPopPanel, JieBiaoPopPanel::kFightTag);
    ASSERT_TRUE(answered(CMD_JU_ZHEN_PK, 1));
    const auto asked = lastRecord<ORVL::TPkGridPlayerParamIn>(CMD_JU_ZHEN_PK);
    EXPECT_EQ(asked.targetId, convoy->m_stGridInfo.uid);
    EXPECT_EQ(asked.row, row);
    EXPECT_EQ(asked.column, 1);

    // The battle plays the report to its end; the result's OK returns to the board.
    ASSERT_NO_FATAL_FAILURE(fighttest::playFightToResultOk(screen, SCENE_JIE_BIAO));
    ASSERT_EQ(board(), b) << "the result's OK returns to the board";
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    EXPECT_FALSE(centre->observerExisted(b, "FIGHT_RESULT_WIN")) << "the win was posted and heard";
    EXPECT_EQ(text(b->m_pSilverText), getNumberText(silver)) << "the new silver";

    // The board plays the changes: the cart explodes, the row drives off, the lock goes.
    ASSERT_TRUE(screen.tickUntil([&] { return b->m_nInputLockCount == 1; }, 30)) << "the run";
    EXPECT_EQ(b->m_vRemovedItems, std::vector<JieBiaoItem*>{convoy});
    ASSERT_TRUE(screen.tickUntil([&] { return b->m_nInputLockCount == 0; }, 150));
    ASSERT_TRUE(screen.tickUntil([&] { return b->m_vItemRows[static_cast<size_t>(row)].empty(); }, 30));
    EXPECT_TRUE(data->juZhenGrid()[static_cast<size_t>(row)].empty());
    EXPECT_EQ(b->m_vDepartingItems.size(), 2u);
    ASSERT_TRUE(screen.tickUntil([&] { return !toast().empty(); }, 60));
    EXPECT_EQ(toast(), "获得" + std::to_string(standin::kPlayArenaSilver + 30 * A::kLevel) + "银两");
    EXPECT_EQ(text(b->m_pSilverText), getNumberText(silver));
}

} // namespace
} // namespace arenatest
