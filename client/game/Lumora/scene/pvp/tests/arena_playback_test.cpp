// The robbery board's change run after a fight, on the real client over the
// arena board player: one scripted board per row, each fought through the
// confirm panel, the stand-in's 65 reply carrying the changes, the battle a
// placeholder, then the result posted. Timings on the test clock: the run 0.2 s
// after the win, explosions and the bomb, the chests' fall, the re-lay, the rows
// driving off, the toasts, the well-done animation and the perfect-robbery
// award; the stored board edited in step; the input lock and "GRID_CHANGE_END";
// and the sound forms of changes naming rows or cells the board has not.
#include "arena_screen.h"

#include <set>
#include <utility>

#include "CAwardItem.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "GameRandom.h"
#include "List.h"
#include "NotificationCenter.h"
#include "RollImgBg.h"

namespace arenatest {
namespace {

// A position on the board, (x, y).
using Pos = std::pair<int, int>;

// Counts "GRID_CHANGE_END" and the input lock each one finds.
struct GridEndCounter : XAPPobject {
    // script() points this at the current board; while it is null, onEnd records -1 instead of a
    // lock count.
    JieBiaoScene* board = nullptr;
    std::vector<int> locks;
    // Reads the lock at the moment the notification arrives, so the entries show whether the lock
    // was already released then; their number is the number of notifications since script() last
    // cleared them.
    void onEnd(void*) { locks.push_back(board != nullptr ? board->m_nInputLockCount : -1); }
};

// The column comes before the row here, while the boards are indexed row first: change(0, 2, 0,
// 120) names m_vItemRows[0][2].
ORVL::TGridChangeInfo change(int32_t kind, int32_t column, int32_t row, int32_t amount) {
    ORVL::TGridChangeInfo c;
    c.changeType = kind;
    c.column = column;
    c.row = row;
    c.amount = amount;
    return c;
}

// A scripted board: rows of cell kinds, the convoys owned by "u<row><column>".
std::vector<std::vector<ORVL::TMatrixGridInfo>> scripted(const std::vector<std::vector<int32_t>>& rows) {
    std::vector<std::vector<ORVL::TMatrixGridInfo>> grid;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row is added before its cells, so an empty script row stays on the board as an empty
        // row and the rows after it keep their index.
        grid.emplace_back();
        for (size_t j = 0; j < rows[i].size(); ++j) {
            const int32_t kind = rows[i][j];
            // Kinds 2 to 4 count as convoys and get an owner, a name and non-zero figures. The
            // owner joins row and column without a separator, so owners stay distinct while both
            // indices are below ten.
            const bool convoy = kind >= 2 && kind <= 4;
            grid.back().push_back(ORVL::fixtures::matrixCell(kind,
                                                             convoy ? "u" + std::to_string(i) + std::to_string(j) : "0",
                                                             convoy ? 20 : 0, convoy ? "镖师" : "", convoy ? 1 : 0));
        }
    }
    return grid;
}

// Drives one board at a time: script() builds it, fight() queues the changes and comes back to it,
// post() delivers the result and restarts the clock, and until() advances to a time after that
// post. The order matters, as the changes must have arrived before the result is posted.
class ArenaPlaybackTest : public ArenaScreen {
protected:
    // The centre is a singleton and holds a pointer to the counter, a member of this fixture, so
    // the registration has to go before the fixture is destroyed.
    void TearDown() override { NotificationCenter::sharedNotificationCenter()->removeAllObservers(&counter); }
    // The board built from the script, a counter of its cells' re-lays.
    JieBiaoScene* script(const std::vector<std::vector<int32_t>>& rows) {
        JieBiaoScene* b = rebuild(scripted(rows));
        counter.board = b;
        counter.locks.clear();
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        // Dropping the earlier registration first leaves a single one however often a test calls
        // script(); the tests compare the exact number of notifications.
        centre->removeAllObservers(&counter);
        centre->addObserver(&counter, notification_selector(GridEndCounter::onEnd), "GRID_CHANGE_END", nullptr);
        // A toast left by the previous board would otherwise be read as this board's, for instance
        // where a check expects an empty toast.
        hideToast();
        return b;
    }
    // The cell fought through the confirm panel, the stand-in answering with the
    // report and the changes; back on the board from the battle's placeholder.
    void fight(JieBiaoItem* cell, const std::vector<ORVL::TGridChangeInfo>& changes,
               const ORVL::TPKReport& report = ORVL::fixtures::PkReportBuilder().result(1).build()) {
        // The ASSERT macros return from this function alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        JieBiaoScene* b = board();
        ASSERT_NE(b, nullptr);
        // Queued before the taps, so the answer is ready when the panel sends the request.
        queue(standin::juZhenFightReply(CMD_JU_ZHEN_PK, report, changes));
        // Earlier blocks of the same test have sent this command too, so the wait below is for one
        // more than the count so far, not for the first.
        const size_t fights = sent(CMD_JU_ZHEN_PK);
        tapCell(cell);
        ASSERT_TRUE(b->hasPopComponent(b->m_pPopPanel));
        tapSprite(b->m_pPopPanel, JieBiaoPopPanel::kFightTag);
        ASSERT_TRUE(answered(CMD_JU_ZHEN_PK, fights + 1));
        ASSERT_NE(placeholder(), nullptr);
        ASSERT_EQ(placeholder()->getSceneIndex(), SCENE_FIGHT);
        ASSERT_TRUE(SceneManager::getInstance()->backScene(nullptr));
        screen.tick();
        // The same board object must return from the battle, because callers go on using the board
        // and cell pointers they took before the fight.
        ASSERT_EQ(board(), b);
        start0 = screen.now();
    }
    // Restarts the clock after the post, so the times given to until() exclude the fight and the
    // way back.
    void post(const char* result) {
        NotificationCenter::sharedNotificationCenter()->postNotification(result);
        start0 = screen.now();
    }
    // Ticks until `seconds` after the result was posted.
    void until(double seconds) {
        // Times are absolute from start0, not added up: until(2.15) followed by until(2.5) runs
        // about 0.35 s more, and a time already past ticks nothing. The loop stops on the first
        // tick at or after the target, so checks keep some distance from the event they bracket.
        const uint64_t at = start0 + static_cast<uint64_t>(seconds * 1000.0);
        while (screen.now() < at)
            screen.tick();
    }
    // Keeps the order of m_vEffects and skips entries that are not a CAction or carry another
    // action id.
    std::vector<Component*> effectsOf(JieBiaoScene* b, int object, int action) {
        std::vector<Component*> out;
        for (Component* c : b->m_vEffects)
            if (auto* a = dynamic_cast<CAction*>(c); a != nullptr && a->m_nId == actionId(object, action))
                out.push_back(c);
        return out;
    }
    // Slots are numbered through the whole board, six to a row in the rows used here: row 0 starts
    // at slot 0 and row 1 at slot 6, so row 1's third cell rests on slot 8.
    std::vector<Pos> slotsOf(JieBiaoScene* b, const std::vector<int>& slots) {
        std::vector<Pos> out;
        for (int s : slots)
            out.push_back(Pos(slotBase(b, s)->getX(), slotBase(b, s)->getY()));
        return out;
    }
    // Keeps the cells' order, so comparing with slotsOf() checks which cell sits on which slot and
    // not just that the slots are filled.
    static std::vector<Pos> positions(const std::vector<JieBiaoItem*>& cells) {
        std::vector<Pos> out;
        for (JieBiaoItem* c : cells)
            out.push_back(Pos(c->getX(), c->getY()));
        return out;
    }
    // The awards the panel lists.
    static std::vector<ORVL::TAwardCF> awardsOf(CCommAwardPanel* panel) {
        // Hidden items are left out, so the size of the result is the number of awards on show.
        // The cast below requires the list's rows to be CAwardLineItem.
        std::vector<ORVL::TAwardCF> out;
        for (Component* row : panel->m_pList->getList())
            for (CAwardItem* item : dynamic_cast<CAwardLineItem*>(row)->m_vItems)
                if (item->isVisible())
                    out.push_back(item->getAwardData());
        return out;
    }

    GridEndCounter counter;
    // Test clock reading in milliseconds from which until() counts; set by fight() and again by
    // post().
    uint64_t start0 = 0;
};

TEST_F(ArenaPlaybackTest, FightPlayback) {
    ASSERT_NO_FATAL_FAILURE(start());
    JieBiaoScene* b = showBoard();
    ASSERT_NE(b, nullptr);
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    // The toasts show a change's amount plus this, so a change of 120 is announced as 120 + bonus.
    const int32_t bonus = 30 * A::kLevel;
    {
        SCOPED_TRACE("a convoy taken from a row of three: it explodes, the others close ranks, the row stays");
        b = script({{7, 4, 4, 4, 6}, {7, 4, 6}});
        JieBiaoItem* taken = b->m_vItemRows[0][2];
        // Taken before the fight, as the explosion is compared with the place the cell had when it
        // was hit.
        const Pos at(taken->getX(), taken->getY());
        ASSERT_NO_FATAL_FAILURE(fight(taken, {change(0, 2, 0, 120)}));
        post("FIGHT_RESULT_WIN");
        // Both observers go as soon as one result arrives, before any tick; that is what keeps a
        // later result from starting a second run.
        EXPECT_FALSE(centre->observerExisted(b, "FIGHT_RESULT_WIN"));
        EXPECT_FALSE(centre->observerExisted(b, "FIGHT_RESULT_LOSS"));
        until(0.15);
        EXPECT_EQ(b->m_nInputLockCount, 0) << "the run waits 0.2 s";
        // The stored board is still whole: it is edited when the run starts, not when the reply or
        // the result arrives.
        EXPECT_EQ(storedKinds()[0].size(), 5u);
        until(0.3);
        EXPECT_EQ(b->m_nInputLockCount, 1);
        EXPECT_EQ(storedKinds(), (std::vector<std::vector<int32_t>>{{7, 4, 4, 6}, {7, 4, 6}}));
        EXPECT_EQ(kinds(b->m_vItemRows), storedKinds());
        // The taken cell leaves the rows but is kept in this list, hidden, so the pointer can
        // still be read below.
        EXPECT_EQ(b->m_vRemovedItems, std::vector<JieBiaoItem*>{taken});
        EXPECT_FALSE(taken->isVisible());
        const std::vector<Component*> explosions = effectsOf(b, 756, 6);
        ASSERT_EQ(explosions.size(), 1u);
        EXPECT_EQ(Pos(explosions[0]->getX(), explosions[0]->getY()), at);
        EXPECT_EQ(explosions[0]->getIntValue(0), 1);
        until(1.75);
        // 0.2 + 1.1 + 0.5 gives 1.8 s, so at 1.75 s the cell now at index 2 still stands on slot
        // 3, its place before the removal.
        EXPECT_EQ(b->m_vItemRows[0][2]->getX(), slotBase(b, 3)->getX()) << "the re-lay waits 0.5 s after 1.1 s";
        EXPECT_TRUE(counter.locks.empty());
        until(2.15);
        EXPECT_EQ(toast(), "") << "the cart toast comes 2.0 s after the run";
        until(2.5);
        EXPECT_EQ(toast(), "获得" + std::to_string(120 + bonus) + "银两");
        EXPECT_EQ(b->m_nInputLockCount, 1) << "until the first cell has re-laid";
        until(2.95);
        EXPECT_EQ(b->m_nInputLockCount, 0);
        EXPECT_EQ(positions(b->m_vItemRows[0]), slotsOf(b, {0, 1, 2, 3}));
        EXPECT_EQ(positions(b->m_vItemRows[1]), slotsOf(b, {6, 7, 8}));
        EXPECT_TRUE(b->m_vDepartingItems.empty()) << "the row stays";
        // The untouched row is re-laid as well: four cells left in row 0 and three in row 1 make
        // the seven entries.
        EXPECT_EQ(counter.locks, std::vector<int>(7, 0)) << "once per re-laid cell, the lock back at 0 from the first";
        EXPECT_FALSE(screen.findAll<CAction>(b).empty());
        std::vector<Component*> coins = effectsOf(b, 1851, 0);
        EXPECT_GE(coins.size(), 5u) << "the explosion's coins";
        EXPECT_LE(coins.size(), 14u);
        // A later win elsewhere starts nothing here.
        post("FIGHT_RESULT_WIN");
        // post() has reset the clock, so this runs a full second past the second win, well beyond
        // the 0.2 s after which a run would have begun.
        until(1.0);
        EXPECT_EQ(b->m_nInputLockCount, 0);
        EXPECT_EQ(storedKinds(), (std::vector<std::vector<int32_t>>{{7, 4, 4, 6}, {7, 4, 6}}));
    }
    {
        SCOPED_TRACE("the last convoy of a row of head, convoy and chest: the row drives off in 2 s");
        b = script({{7, 2, 6}, {7, 4, 4, 6}});
        // The chest starts on slot 2 but is expected to leave from slot 1: the row closes the gap
        // before it drives off.
        const std::vector<Pos> from = slotsOf(b, {0, 1});
        ASSERT_NO_FATAL_FAILURE(fight(b->m_vItemRows[0][1], {change(0, 1, 0, 50)}));
        post("FIGHT_RESULT_WIN");
        until(2.95);
        // The row is emptied, not erased, so row 1 keeps its index in both the drawn and the
        // stored board.
        EXPECT_TRUE(b->m_vItemRows[0].empty());
        EXPECT_TRUE(storedKinds()[0].empty()) << "out of the stored board";
        EXPECT_EQ(storedKinds()[1], (std::vector<int32_t>{7, 4, 4, 6}));
        ASSERT_EQ(b->m_vDepartingItems.size(), 2u);
        EXPECT_EQ(b->m_vDepartingItems[0]->m_stGridInfo.cellType, 7);
        EXPECT_EQ(b->m_vDepartingItems[1]->m_stGridInfo.cellType, 6);
        EXPECT_GE(effectsOf(b, 1851, 0).size(), 10u) << "the chest's coins as it leaves";
        // The cells are already departing at 2.95 s, so a 2 s drive is over by now. A move of 800
        // at 99.9 % is 799.2, which becomes 799 as a whole number.
        until(5.0);
        // Exponential-in ends 0.1 % short of its move.
        EXPECT_EQ(positions(b->m_vDepartingItems), (std::vector<Pos>{Pos{from[0].first - 799, from[0].second},
                                                                     Pos{from[1].first - 799, from[1].second}}));
        EXPECT_TRUE(b->m_pRollBg->isMoving()) << "a row is left";
        EXPECT_EQ(b->m_nInputLockCount, 0);
    }
    {
        SCOPED_TRACE("a silver bomb: its effect instead of the explosion, the cell hidden, its coins from the cell");
        // Seeded before the board is built, so the random draws behind the coins repeat from run
        // to run.
        gameSeedRand(7);
        b = script({{7, 3, 4, 6}, {7, 4, 6}});
        JieBiaoItem* bomb = b->m_vItemRows[0][1];
        JieBiaoItem* neighbour = b->m_vItemRows[0][2];
        const Pos at(bomb->getX(), bomb->getY());
        // Both changes name column 1. Once the first has taken the bomb out of {7, 3, 4, 6}, the
        // row is {7, 4, 6} and column 1 is the neighbour, which leaves the {7, 6} expected below.
        ASSERT_NO_FATAL_FAILURE(fight(bomb, {change(0, 1, 0, 80), change(1, 1, 0, 40)}));
        post("FIGHT_RESULT_WIN");
        until(0.3);
        const std::vector<Component*> blasts = effectsOf(b, 717, 1);
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_EQ(Pos(blasts[0]->getX(), blasts[0]->getY()), Pos(at.first - 250, at.second - 400));
        EXPECT_EQ(blasts[0]->getIntValue(0), 2);
        EXPECT_FALSE(bomb->isVisible());
        EXPECT_EQ(storedKinds()[0], (std::vector<int32_t>{7, 6})) << "the bomb and its neighbour gone";
        EXPECT_TRUE(neighbour->isVisible()) << "the explosions wait 0.2 s for the bomb";
        EXPECT_TRUE(effectsOf(b, 756, 6).empty());
        ASSERT_TRUE(screen.tickUntil([&] { return !effectsOf(b, 756, 6).empty(); }, 15));
        // 0.2 s before the run and 0.2 s for the bomb make 400 ms after the post.
        EXPECT_GE(screen.now() - start0, 400u) << "0.2 s after the bomb";
        ASSERT_EQ(effectsOf(b, 756, 6).size(), 1u) << "the neighbour's explosion, none for the bomb";
        EXPECT_FALSE(neighbour->isVisible());
        // The bomb's coins: after their jump each waits at its start plus its jump.
        const size_t before = b->m_vEffects.size();
        // The blast must still be on the board here, or its coins might already be in m_vEffects
        // and be missed by the count just taken.
        ASSERT_GE(b->getComponentIndexOf(blasts[0]), 0) << "the bomb still plays";
        ASSERT_TRUE(screen.tickUntil([&] { return b->getComponentIndexOf(blasts[0]) < 0; }, 60));
        // The coins appear when the blast is removed and are appended to m_vEffects, so everything
        // past the earlier size is taken as the bomb's.
        std::vector<Component*> coins(b->m_vEffects.begin() + static_cast<std::ptrdiff_t>(before), b->m_vEffects.end());
        ASSERT_GE(coins.size(), 5u);
        // Coins need not rest at the same tick, so the indices found at rest are gathered over the
        // whole loop.
        std::set<size_t> seen;
        for (int t = 0; t < 40; ++t) {
            screen.tick();
            for (size_t k = 0; k < coins.size(); ++k) {
                // Even coins jump left and odd ones right, each five further than the last: k = 0,
                // 1, 2, 3 gives -1, 6, -11, 16.
                const int dx = static_cast<int>(1 + 5 * k) * (k % 2 == 0 ? -1 : 1);
                if (coins[k]->isVisible() && coins[k]->getX() == at.first + 36 + dx &&
                    coins[k]->getY() == at.second - 12)
                    seen.insert(k);
            }
        }
        EXPECT_GE(seen.size(), coins.size() / 2) << "coins resting at (cell x + 36 + their jump, cell y - 12)";
        until(4.0);
        EXPECT_EQ(b->m_nInputLockCount, 0);
        EXPECT_TRUE(b->m_vItemRows[0].empty()) << "two cells left: the row has left";
        EXPECT_TRUE(storedKinds()[0].empty());
    }
    {
        SCOPED_TRACE("a gold chest on a small chest: stored as both at once, shown as both once it has fallen");
        b = script({{7, 2, 4, 6}, {7, 4, 6}});
        JieBiaoItem* small = b->m_vItemRows[1][2];
        // The second change puts the chest on row 1, column 2, whose kind 6 becomes 8.
        ASSERT_NO_FATAL_FAILURE(fight(b->m_vItemRows[0][1], {change(0, 1, 0, 90), change(2, 2, 1, 0)}));
        post("FIGHT_RESULT_WIN");
        until(0.3);
        EXPECT_EQ(storedKinds()[1], (std::vector<int32_t>{7, 4, 8}));
        // Until the chest lands, the drawn cell keeps kind 6 while the stored one is already 8, so
        // the two boards may be compared for equality only after the fall.
        EXPECT_EQ(kinds(b->m_vItemRows)[1], (std::vector<int32_t>{7, 4, 6}));
        until(1.5);
        ASSERT_NE(small->m_pAppendAward, nullptr) << "the chest falls from above the screen";
        EXPECT_LT(small->m_pAppendAward->getY(), 0);
        until(4.2);
        EXPECT_EQ(b->m_vItemRows[1][2], small) << "still falling";
        until(4.6);
        // Landing swaps in a new cell object. The old one is off the board but still held in
        // m_vReplacedItems, which keeps the pointer usable for the comparisons.
        ASSERT_NE(b->m_vItemRows[1][2], small);
        EXPECT_EQ(b->m_vItemRows[1][2]->m_stGridInfo.cellType, 8);
        EXPECT_EQ(b->m_vReplacedItems, std::vector<Component*>{small});
        EXPECT_LT(b->getComponentIndexOf(small), 0);
        EXPECT_EQ(kinds(b->m_vItemRows), storedKinds());
        until(6.0);
        EXPECT_EQ(b->m_nInputLockCount, 0);
    }
    {
        SCOPED_TRACE("a gold chest onto a row that has left: a placeholder on its first slot, the change's silver");
        b = script({{7, 4, 4, 6}, {}});
        ASSERT_NO_FATAL_FAILURE(fight(b->m_vItemRows[0][1], {change(0, 1, 0, 60), change(2, 0, 1, 400)}));
        post("FIGHT_RESULT_WIN");
        until(0.3);
        // An empty row has no cell for the chest to fall on, so a cell of kind 0 is added to the
        // drawn and the stored row when the run starts.
        ASSERT_EQ(b->m_vItemRows[1].size(), 1u);
        JieBiaoItem* placeholder = b->m_vItemRows[1][0];
        EXPECT_EQ(placeholder->m_stGridInfo.cellType, 0);
        EXPECT_TRUE(sameBounds(placeholder, slotBase(b, 6)));
        EXPECT_EQ(storedKinds()[1], (std::vector<int32_t>{0}));
        // The amount is kept on the board from the start of the run, since its toast comes only
        // after the landing.
        EXPECT_EQ(b->m_nBigAward, 400);
        until(2.5);
        EXPECT_EQ(toast(), "获得" + std::to_string(60 + bonus) + "银两");
        until(5.2);
        // The previous block places the landing between 4.2 and 4.6 s; one second more puts this
        // toast between 5.2 and 5.6 s.
        EXPECT_NE(toast(), "获得 大宝箱 " + std::to_string(400 + bonus) + "银两") << "1.0 s after the chest lands";
        until(5.6);
        EXPECT_EQ(toast(), "获得 大宝箱 " + std::to_string(400 + bonus) + "银两");
        until(7.0);
        EXPECT_EQ(b->m_nInputLockCount, 0);
    }
    {
        SCOPED_TRACE("the last row leaving: the lock holds through the well-done animation, then the award");
        // Taking the one convoy leaves {7, 6}, which drives off as in the earlier block, but here
        // no other row remains.
        b = script({{7, 4, 6}});
        ASSERT_NO_FATAL_FAILURE(fight(b->m_vItemRows[0][1], {change(0, 1, 0, 70)}));
        post("FIGHT_RESULT_WIN");
        until(2.95);
        EXPECT_TRUE(b->bEmpty());
        // In the earlier blocks the lock was free by this time.
        EXPECT_EQ(b->m_nInputLockCount, 1) << "the board empty";
        EXPECT_FALSE(b->m_pRollBg->isMoving());
        EXPECT_EQ(b->m_pWellDoneAction, nullptr);
        until(3.75);
        EXPECT_EQ(b->m_pWellDoneAction, nullptr) << "1.2 s after the board emptied";
        ASSERT_TRUE(screen.tickUntil([&] { return b->m_pWellDoneAction != nullptr; }, 30));
        EXPECT_EQ(b->m_pWellDoneAction->m_nId, actionId(1144, 0));
        EXPECT_FALSE(b->m_pBoardMark->isVisible());
        EXPECT_EQ(b->m_nInputLockCount, 1);
        // The first animation's end, the loop's start and the lock's release fall on the same
        // tick, so this moment also serves as the start of the 1 s wait.
        ASSERT_TRUE(screen.tickUntil([&] { return b->m_pWellDoneLoop != nullptr; }, 60));
        const uint64_t ended = screen.now();
        EXPECT_EQ(b->m_nInputLockCount, 0);
        EXPECT_EQ(b->m_pWellDoneLoop->m_nId, actionId(1144, 1));
        EXPECT_TRUE(b->m_pWellDoneLoop->isVisible());
        EXPECT_LT(b->getComponentIndexOf(b->m_pWellDoneAction), 0);
        // The panel pointer is null until the panel is first made, so it is tested before asking
        // whether the panel is open.
        EXPECT_FALSE(b->m_pFullAwardPanel != nullptr && b->hasPopComponent(b->m_pFullAwardPanel));
        ASSERT_TRUE(screen.tickUntil(
            [&] { return b->m_pFullAwardPanel != nullptr && b->hasPopComponent(b->m_pFullAwardPanel); }, 60));
        EXPECT_NEAR(static_cast<double>(screen.now() - ended), 1000.0, 70.0) << "the follow-up shows 1 s";
        EXPECT_FALSE(b->m_pWellDoneLoop->isVisible());
        const std::vector<ORVL::TAwardCF> awards = awardsOf(b->m_pFullAwardPanel);
        ASSERT_EQ(awards.size(), 1u);
        EXPECT_EQ(awards[0].type, 2);
        EXPECT_EQ(awards[0].id, 10000);
        EXPECT_EQ(awards[0].count, A::kPerfect);
        EXPECT_EQ(awards[0].param4, 10000);
        // Closed so that the next block starts without an open panel.
        b->m_pFullAwardPanel->hide();
    }
    {
        SCOPED_TRACE("charm on the cart toast: the report's award of kind 22, else the pending charm once");
        const struct {
            const char* name;
            int32_t reportCharm;
            int32_t pending;
            std::string tail;
            int32_t pendingAfter;
        } charms[] = {
            {"the report's", 5, 3, "，获得5点魅力", 3},
            {"the pending", 0, 3, "，获得3点魅力", 0},
            {"none", 0, 0, "", 0},
        };
        for (const auto& c : charms) {
            SCOPED_TRACE(c.name);
            b = script({{7, 4, 4, 6}});
            // Set after script(), which rebuilds the board.
            b->m_nPendingCharm = c.pending;
            ORVL::fixtures::PkReportBuilder report;
            report.result(1).award(1, 57, 2);
            // The second award of kind 22 must not count: the toast has to say 5, not 9 or 14. The
            // award of kind 1 above must not be taken for charm either.
            if (c.reportCharm > 0)
                report.award(22, 0, c.reportCharm).award(22, 0, 9);
            ASSERT_NO_FATAL_FAILURE(fight(b->m_vItemRows[0][1], {change(0, 1, 0, 10)}, report.build()));
            post("FIGHT_RESULT_WIN");
            until(2.5);
            EXPECT_EQ(toast(), "获得" + std::to_string(10 + bonus) + "银两" + c.tail);
            EXPECT_EQ(b->m_nPendingCharm, c.pendingAfter);
            // Lets the run finish and release its lock before the next case rebuilds the board.
            until(3.0);
        }
    }
    {
        SCOPED_TRACE("a lost fight only redraws; neither result is observed after it");
        b = script({{7, 4, 4, 6}});
        ASSERT_NO_FATAL_FAILURE(fight(b->m_vItemRows[0][1], {change(0, 1, 0, 10)}));
        // Changed after the board was drawn, so the new score can show only if the loss redraws
        // it.
        data->m_stProfile.rankBattle.score = 1300;
        const size_t effects = b->m_vEffects.size();
        post("FIGHT_RESULT_LOSS");
        EXPECT_EQ(text(b->m_pRecordText), "1300");
        EXPECT_FALSE(centre->observerExisted(b, "FIGHT_RESULT_WIN"));
        EXPECT_FALSE(centre->observerExisted(b, "FIGHT_RESULT_LOSS"));
        post("FIGHT_RESULT_WIN");
        until(3.0);
        EXPECT_EQ(b->m_nInputLockCount, 0);
        EXPECT_EQ(storedKinds(), (std::vector<std::vector<int32_t>>{{7, 4, 4, 6}}));
        EXPECT_EQ(b->m_vEffects.size(), effects) << "no effect started";
        EXPECT_TRUE(counter.locks.empty());
        // Puts back the arena data altered above for the blocks that follow.
        A::fillArena(*data);
    }
    {
        SCOPED_TRACE("changes naming row 9 of three rows or column 7 of five cells: dropped, the others play");
        b = script({{7, 4, 6}, {7, 4, 4, 6}, {7, 4, 4, 4, 6}});
        // The first three changes name a missing row or column and are logged as dropped. The
        // fourth takes a convoy from row 1. The last has kind 5 on an existing cell: it alters
        // nothing and adds no such line.
        ASSERT_NO_FATAL_FAILURE(
            fight(b->m_vItemRows[1][1], {change(0, 1, 9, 50), change(0, 7, 2, 50), change(2, 7, 2, 0),
                                         change(0, 1, 1, 50), change(5, 1, 2, 50)}));
        // Capture starts before the post so that lines logged during the post itself are counted
        // too.
        testing::internal::CaptureStderr();
        post("FIGHT_RESULT_WIN");
        until(0.3);
        const std::string log = testing::internal::GetCapturedStderr();
        size_t lines = 0;
        for (size_t at = log.find("dropped"); at != std::string::npos; at = log.find("dropped", at + 1))
            ++lines;
        EXPECT_EQ(lines, 3u) << log;
        EXPECT_EQ(storedKinds(), (std::vector<std::vector<int32_t>>{{7, 4, 6}, {7, 4, 6}, {7, 4, 4, 4, 6}}));
        EXPECT_EQ(kinds(b->m_vItemRows), storedKinds());
        EXPECT_TRUE(b->m_vDropTargets.empty());
        until(3.0);
        EXPECT_EQ(b->m_nInputLockCount, 0);
        // 3 + 3 + 5 cells are left after the one removal.
        EXPECT_EQ(counter.locks.size(), 11u) << "every cell left re-laid";
    }
    {
        SCOPED_TRACE("rows past the scene's slots: a placeholder and the re-lay give empty bounds and a log line");
        // Rows 5 and 6 are the ones without slots. Row 6 is also empty, so the chest sent there
        // needs a placeholder on a slot that does not exist.
        b = script({{7, 4, 4, 6}, {7, 4, 6}, {7, 6}, {7, 6}, {7, 6}, {7, 4, 6}, {}});
        ASSERT_NO_FATAL_FAILURE(fight(b->m_vItemRows[0][1], {change(0, 1, 0, 10), change(2, 0, 6, 100)}));
        testing::internal::CaptureStderr();
        post("FIGHT_RESULT_WIN");
        until(0.3);
        ASSERT_EQ(b->m_vItemRows[6].size(), 1u);
        EXPECT_EQ(b->m_vItemRows[6][0]->getWidth(), 0) << "the placeholder on a slot the scene lacks";
        EXPECT_EQ(b->m_vItemRows[6][0]->getHeight(), 0);
        // With a chest in the changes the re-lay waits for its fall, so the capture runs until the
        // first cell reports.
        ASSERT_TRUE(screen.tickUntil([&] { return !counter.locks.empty(); }, 250)) << "after the chest's fall";
        const std::string log = testing::internal::GetCapturedStderr();
        size_t lines = 0;
        for (size_t at = log.find("has no slot"); at != std::string::npos; at = log.find("has no slot", at + 1))
            ++lines;
        EXPECT_EQ(lines, 5u) << "the placeholder, then the re-lay of row 5's three cells and row 6's one\n" << log;
        for (JieBiaoItem* cell : b->m_vItemRows[5])
            EXPECT_EQ(cell->getWidth(), 0);
        until(7.0);
        EXPECT_EQ(b->m_nInputLockCount, 0);
    }
    {
        SCOPED_TRACE("a run whose changes leave no cell releases its lock");
        // With the lone convoy gone there is no cell left to re-lay, so the end of the run cannot
        // come from a cell as it does in the other blocks.
        b = script({{4}});
        ASSERT_NO_FATAL_FAILURE(fight(b->m_vItemRows[0][0], {change(0, 0, 0, 50)}));
        post("FIGHT_RESULT_WIN");
        until(0.3);
        EXPECT_EQ(b->m_nInputLockCount, 1);
        until(1.6);
        // The run ends once without a cell; the emptied board's well-done lock is already up.
        EXPECT_EQ(counter.locks, std::vector<int>{1});
        until(6.0);
        EXPECT_EQ(b->m_nInputLockCount, 0) << "after the well-done animation of the emptied board";
        // Closes the award panel if this or an earlier block made one.
        if (b->m_pFullAwardPanel != nullptr)
            b->m_pFullAwardPanel->hide();
    }
}

} // namespace
} // namespace arenatest
