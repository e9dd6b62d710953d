// The robbery board on the real client over the arena board player: the cells
// on their slot bases with the looks of their kinds and the cut names, the
// header, the board's freshness, an empty board, the cell taps and toasts, the
// header buttons, the extra-tries and drum buttons, the replies, and the sound
// forms of a board larger than its scene.
#include "arena_screen.h"

#include <iterator>

#include "CAwardItem.h"
#include "ConfDefs.h"
#include "List.h"

#include "CJiebiaoAddFightPanel.h"
#include "CJiebiaoAddTimePanel.h"
#include "CommandTable.h"
#include "FightDefs.h"
#include "JieBiaoHelp.h"
#include "JieBiaoRuleTipsPanel.h"
#include "NotificationCenter.h"
#include "RefreshConfirmPanel.h"
#include "RefreshConfirmPanel2.h"
#include "RollImgBg.h"
#include "SceneBase.h"
#include "SceneRequest.h"

namespace arenatest {
namespace {

// One test walks a single client session, scope after scope, so the stored player data and the
// board carry over. A scope that changes the level, the counters or the grid puts them back before
// the next one relies on them.
class ArenaBoardTest : public ArenaScreen {
protected:
    // The header's texts in order: record, silver, yuanbao, tries, free refreshes, drum bonus.
    std::vector<std::string> header(JieBiaoScene* b) {
        // Reads the live labels, so a caller that changed the stored data has to call refresh()
        // before comparing.
        return {text(b->m_pRecordText), text(b->m_pSilverText),      text(b->m_pYuanbaoText),
                text(b->m_pTriesText),  text(b->m_pFreeRefreshText), text(b->m_pDrumBonusText)};
    }
    // The fight reply's road: a board reply for cmd, queued, the request sent as the board sends it.
    void reply(uint32_t cmd, const standin::ScenarioEntry& answer) {
        // The answer is queued and the count taken before the request goes out; the wait below
        // then ends on this request's answer and not on an earlier one of the same command.
        queue(answer);
        const size_t before = sent(cmd);
        if (cmd == CMD_JU_ZHEN || cmd == CMD_JU_ZHEN_REFRESHED) {
            // The board commands go through the static request call and need no board pointer; the
            // other branches queue their record on the shown board.
            JieBiaoScene::onRequestJuZhen(static_cast<int32_t>(cmd), true);
        } else if (cmd == CMD_FRIEND_HELP) {
            ORVL::TPkGridPlayerWithFriendParamIn in;
            in.friendUid = "40001";
            queueSceneRequest(*board(), CMD_FRIEND_HELP, in, true, false);
        } else if (cmd == CMD_ADD_JIE_BIAO_TIMES) {
            ORVL::TAddRankPkTimesByMoneyParamIn in;
            in.count = 1;
            queueSceneRequest(*board(), cmd, in, true, true);
        } else if (cmd == CMD_ADD_JIE_BIAO_FIGHTING) {
            ORVL::TAddRankPkFightingByMoneyParamIn in;
            in.count = 1;
            queueSceneRequest(*board(), cmd, in, true, true);
        }
        // A fatal assertion in a void helper leaves only the helper, so callers wrap reply() in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well. A command without a branch above sends
        // nothing and does not reach the count.
        ASSERT_TRUE(answered(cmd, before + 1)) << cmd;
    }
};

TEST_F(ArenaBoardTest, Board) {
    ASSERT_NO_FATAL_FAILURE(start());
    JieBiaoScene* b = showBoard();
    ASSERT_NE(b, nullptr);
    const auto fixture = ORVL::fixtures::arenaBoard();
    {
        SCOPED_TRACE("cell (i, j) on slot base 6 i + j, each kind with its look");
        // Fatal on purpose: the scopes below index cells by fixed row and column, which holds only
        // while the built rows match the fixture's.
        ASSERT_EQ(kinds(b->m_vItemRows), kinds(fixture));
        for (size_t i = 0; i < b->m_vItemRows.size(); ++i) {
            for (size_t j = 0; j < b->m_vItemRows[i].size(); ++j) {
                SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
                JieBiaoItem* cell = b->m_vItemRows[i][j];
                // Six slots make a row: cell (2, 3) belongs on base 6 * 2 + 3 = 15.
                EXPECT_TRUE(sameBounds(cell, slotBase(b, static_cast<int>(6 * i + j))));
                EXPECT_GE(b->getComponentIndexOf(cell), 0);
                const int kind = cell->m_stGridInfo.cellType;
                EXPECT_EQ(cell->m_bClickable, kind != ORVL::ROBBERY_CELL_HEAD);
                EXPECT_EQ(cell->getActionListener(), b);
                // Indexed by cell kind, giving the look within object 756, with -1 for a kind that
                // adds no such picture. Kind 3 gives look 1, kind 8 look 5, kinds 5 and 7 none. A
                // kind above 8 would read past the table.
                const int lookOf[9] = {-1, 3, 0, 1, 2, -1, 4, -1, 5};
                std::vector<int> want;
                if (lookOf[kind] >= 0)
                    want.push_back(actionId(756, lookOf[kind]));
                // The plate is pushed after the look because the comparison below is ordered: a
                // convoy cell has to hold its look first and the 590 picture second.
                if (kind >= ORVL::ROBBERY_CELL_GOLD && kind <= ORVL::ROBBERY_CELL_COPPER)
                    want.push_back(actionId(590, 0));
                EXPECT_EQ(pictures(cell), want);
                EXPECT_EQ(cell->m_pHeadSprite != nullptr, kind == ORVL::ROBBERY_CELL_HEAD);
                EXPECT_EQ(cell->m_pNameText != nullptr, kind >= 2 && kind <= 4);
            }
        }
        // The name plate: five points left of its base.
        JieBiaoItem* gold = b->m_vItemRows[0][1];
        CABase* plateBase = gold->getBaseInLayout(0, JieBiaoItem::kPlateBase);
        ASSERT_NE(plateBase, nullptr);
        // Component 1 is the plate, as the look was added first at index 0. The cast gives null
        // for anything but a CAction, which the assertion catches before the position is read.
        auto* plate = dynamic_cast<CAction*>(gold->getComponent(1));
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->getX(), plateBase->getX() - 5);
        EXPECT_EQ(plate->getY(), plateBase->getY());
        EXPECT_TRUE(b->m_pRollBg->isMoving());
        EXPECT_TRUE(b->m_pBoardMark->isVisible());
        // The road rolls right, one point every third frame, driven by the board.
        CABase* road = b->getBaseInLayout(0, JieBiaoScene::kRoadBase);
        ASSERT_NE(road, nullptr);
        EXPECT_GE(road->getComponentIndexOf(b->m_pRollBg), 0);
        ASSERT_FALSE(b->m_pRollBg->m_vItems.empty());
        // The last road piece is the one followed: 30 frames at one point every third frame move
        // it by 10.
        const int x = b->m_pRollBg->m_vItems.back()->getX();
        screen.tick(30);
        EXPECT_EQ(b->m_pRollBg->m_vItems.back()->getX(), x + 10);
    }
    {
        SCOPED_TRACE("names cut after whole characters");
        // The expected texts fit a width of four, a Chinese character counting two and an ASCII
        // one counting one. The dots come as soon as the width reaches four, even with nothing
        // dropped: "abcd" gets them, "abc" does not. In "abc中文" the next character would make
        // five, so "abc..." is left.
        EXPECT_EQ(text(b->m_vItemRows[0][1]->m_pNameText), "中文...");
        EXPECT_EQ(text(b->m_vItemRows[0][2]->m_pNameText), "abc");
        EXPECT_EQ(text(b->m_vItemRows[0][3]->m_pNameText), "a中...") << "no lone lead byte";
        for (const auto& [name, shown] : std::vector<std::pair<std::string, std::string>>{
                 {"abcd", "abcd..."}, {"ab中", "ab中..."}, {"abc中文", "abc..."}, {"中", "中"}, {"", ""}})
            EXPECT_EQ(JieBiaoItem::plateName(name), shown) << name;
    }
    {
        SCOPED_TRACE("the header");
        // The refresh label counts the refreshes used out of two, not those left: with none left
        // it reads 2/2, as the second comparison shows. Silver is shortened to 12万 here, while
        // 99999 below is written out in full.
        EXPECT_EQ(header(b), (std::vector<std::string>{"1234", "12万", getNumberText(data->getYuanBao(1)), "3",
                                                       "免费刷新 1/2", "+7%,刷新后重置"}));
        // The values are written straight into the client's data, so the labels follow only once
        // refresh() has run.
        data->m_stProfile.rankBattle.score = 1100;
        data->m_stProfile.rankBattle.attemptsLeft = 0;
        data->m_stRankBattleInfo.freeRefreshesLeft = 0;
        data->m_stRankBattleInfo.inspireCount = 0;
        data->m_stLoginData.items[10000] = 99999;
        b->refresh();
        EXPECT_EQ(header(b), (std::vector<std::string>{"1100", "99999", getNumberText(data->getYuanBao(1)), "0",
                                                       "免费刷新 2/2", "+0%,刷新后重置"}));
        // Puts the arena's standard numbers back, since later scopes count on its free refresh and
        // drum values.
        A::fillArena(*data);
        b->refresh();
    }
    {
        SCOPED_TRACE(
            "the first showing of a server day asks for the board with the waiting dialog; a second one rebuilds");
        staleBoard();
        auto grid = fixture;
        // The stored board is made one row shorter than the one the server will send, so the row
        // count tells which of the two the cells were built from.
        grid.pop_back();
        queue(standin::juZhenReply(CMD_JU_ZHEN, standin::playArenaBoard(), ORVL::fixtures::arenaBoardOwners()));
        data->m_stRankBattleInfo.grid = grid;
        const size_t before = sent(CMD_JU_ZHEN);
        b = showBoard();
        ASSERT_NE(b, nullptr);
        EXPECT_NE(b->m_pWaitingDialog, nullptr) << "the waiting dialog while the board is asked for";
        // The stored grid is already short at this point, so the full row count shows that the
        // showing left the old cells alone while its request was under way.
        EXPECT_EQ(kinds(b->m_vItemRows).size(), fixture.size()) << "the earlier cells meanwhile";
        ASSERT_TRUE(answered(CMD_JU_ZHEN, before + 1));
        // The board is asked for with the player's own uid, written as a decimal string.
        EXPECT_EQ(lastRecord<ORVL::TQueryPlayerMatrixParamIn>(CMD_JU_ZHEN).uid, std::to_string(kUid));
        EXPECT_EQ(b->m_pWaitingDialog, nullptr);
        EXPECT_FALSE(checkNeedRefresh(*data, REFRESH_JU_ZHEN, 0)) << "61 stamps kind 10";
        EXPECT_EQ(kinds(b->m_vItemRows), kinds(fixture)) << "the reply's board";
        // The reply has replaced the stored board, so the short one is stored again. With the
        // day's stamp now set, the next showing has to build from it without asking.
        data->m_stRankBattleInfo.grid = grid;
        b = showBoard();
        EXPECT_EQ(sent(CMD_JU_ZHEN), before + 1) << "no second request that day";
        EXPECT_EQ(kinds(b->m_vItemRows), kinds(grid)) << "built from the stored board";
    }
    {
        SCOPED_TRACE("an empty board stops the road and has no cells");
        // Rows without cells count as empty too, so emptiness is not just a matter of having no
        // rows. The two empty rows are still kept in m_vItemRows.
        b = rebuild({{}, {}});
        EXPECT_TRUE(b->bEmpty());
        EXPECT_EQ(kinds(b->m_vItemRows), (std::vector<std::vector<int32_t>>{{}, {}}));
        EXPECT_TRUE(screen.findAll<JieBiaoItem>(b).empty());
        EXPECT_FALSE(b->m_pRollBg->isMoving());
        // The other empty form, a grid with no rows at all, has to stop the road in the same way.
        b = rebuild({});
        EXPECT_TRUE(b->bEmpty());
        EXPECT_FALSE(b->m_pRollBg->isMoving());
        b = rebuild(fixture);
        // Filling the board again has to restart the road, which the empty boards had stopped.
        EXPECT_TRUE(b->m_pRollBg->isMoving());
    }
    {
        SCOPED_TRACE("a seventh cell of a row sits on the next row's first slot");
        auto grid = fixture;
        grid[0].push_back(ORVL::fixtures::matrixCell(6));
        grid[0].push_back(ORVL::fixtures::matrixCell(5));
        b = rebuild(grid);
        // The slot formula does not wrap or clamp the column: 6 * 0 + 6 and 6 * 1 + 0 are both 6,
        // so the two cells share their bounds.
        EXPECT_TRUE(sameBounds(b->m_vItemRows[0][6], slotBase(b, 6)));
        EXPECT_TRUE(sameBounds(b->m_vItemRows[1][0], slotBase(b, 6)));
    }
    {
        SCOPED_TRACE("a board of seven rows on a scene of five: empty bounds and a log line for each cell beyond");
        auto grid = fixture;
        // Two rows on top of the fixture's five. Their three cells ask for slots 30, 31 and 36,
        // beyond the scene's last row of slots.
        grid.push_back({ORVL::fixtures::matrixCell(7), ORVL::fixtures::matrixCell(6)});
        grid.push_back({ORVL::fixtures::matrixCell(7)});
        // The log lines are written while the cells are being built, so the capture has to begin
        // before rebuild() and end right after it.
        testing::internal::CaptureStderr();
        b = rebuild(grid);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_EQ(b->m_vItemRows.size(), 7u);
        for (JieBiaoItem* cell : {b->m_vItemRows[5][0], b->m_vItemRows[5][1], b->m_vItemRows[6][0]}) {
            // A cell without a slot is still created and kept in its row, only with no size, so
            // row and column indices stay in step with the grid.
            EXPECT_EQ(cell->getWidth(), 0);
            EXPECT_EQ(cell->getHeight(), 0);
        }
        size_t lines = 0;
        // Counts the occurrences by searching on from one character past the last hit; one line is
        // expected for each of the three cells.
        for (size_t at = log.find("has no slot"); at != std::string::npos; at = log.find("has no slot", at + 1))
            ++lines;
        EXPECT_EQ(lines, 3u) << log;
        b = rebuild(fixture);
    }
    {
        SCOPED_TRACE("cell taps: road block and chests toast, a convoy opens the confirm panel, a head nothing");
        // The silver sums in the expected toasts are those for level 10. The usual level is put
        // back at the end of the scope.
        data->m_stProfile.avatarLvl = 10;
        const struct {
            size_t row, column;
            std::string toast;
        } taps[] = {
            {1, 2, "击败其四周的趟子手来炸毁该障碍物"},
            {1, 4, "击败前方直线所有镖师可劫取，将获得800银两"},
            {0, 4, "击败前方直线所有镖师可劫取，将获得500银两"},
            {3, 2, "击败前方直线所有镖师可劫取，将获得1300银两"},
            {0, 0, ""},
        };
        for (const auto& t : taps) {
            SCOPED_TRACE(t.toast);
            // Clears the toast of the tap before. Without it the head's expected empty text would
            // meet the chest's toast still on show.
            hideToast();
            tapCell(b->m_vItemRows[t.row][t.column]);
            EXPECT_EQ(toast(), t.toast);
            EXPECT_EQ(b->getPopComponentsCount(), 0);
        }
        // The head was tapped last, yet the selection is still the chest tapped before it, at row
        // 3, column 2.
        EXPECT_EQ(b->m_pSelectedItem, b->m_vItemRows[3][2]) << "a head is not tapped";
        for (size_t column : {1u, 2u, 3u}) {
            JieBiaoItem* convoy = b->m_vItemRows[0][column];
            tapCell(convoy);
            EXPECT_EQ(b->m_pSelectedItem, convoy);
            ASSERT_TRUE(b->hasPopComponent(b->m_pPopPanel));
            // The confirm panel works on the tapped cell: it keeps the cell's pointer and its grid
            // info, whose uid names the owner.
            EXPECT_EQ(b->m_pPopPanel->m_pItem, convoy);
            EXPECT_EQ(b->m_pPopPanel->m_stGridInfo.uid, convoy->m_stGridInfo.uid);
            // Closed before the next pass, so that the next tap reaches a cell and not the open
            // panel.
            b->m_pPopPanel->hide();
        }
        data->m_stProfile.avatarLvl = A::kLevel;
    }
    {
        SCOPED_TRACE("owners' names as typed: cut on the plates, whole on the confirm panel, each in its label's run");
        using screentest::ScreenHarness;
        using Runs = std::vector<ScreenHarness::TextRun>;
        const std::vector<ScreenHarness::TypedText>& typed = ScreenHarness::typedTexts();
        const std::string plates[] = {"[met...", "上\\n...", "上 ...", "王..."};
        // The plates are matched to the typed texts by index, so a text added to the harness
        // without its plate here has to stop the test before plates[k] is read.
        ASSERT_EQ(std::size(plates), typed.size());
        data->m_stProfile.avatarLvl = 10;
        for (size_t k = 0; k < typed.size(); ++k) {
            SCOPED_TRACE(typed[k].what);
            // The name goes into every cell whatever its kind; only cells that made a name label
            // are compared below.
            auto grid = fixture;
            for (auto& row : grid)
                for (ORVL::TMatrixGridInfo& cell : row)
                    cell.name = typed[k].typed;
            b = rebuild(grid);
            for (const auto& row : b->m_vItemRows)
                for (JieBiaoItem* cell : row)
                    if (cell->m_pNameText != nullptr)
                        EXPECT_EQ(ScreenHarness::textRuns(cell->m_pNameText), (Runs{{plates[k], 18, 0xFFFFED9Bu, 1}}));
            // A single run in the plate's size and colour means that a name which looks like
            // markup stays plain text. The panel shows the name uncut, so its runs are worked out
            // by the harness from its own label.
            tapCell(b->m_vItemRows[0][1]);
            ASSERT_TRUE(b->hasPopComponent(b->m_pPopPanel));
            StringItem* name = b->m_pPopPanel->m_pNameText;
            EXPECT_EQ(ScreenHarness::textRuns(name), ScreenHarness::typedRuns(name, typed[k], 18, 0xFFFFED9Bu));
            b->m_pPopPanel->hide();
        }
        data->m_stProfile.avatarLvl = A::kLevel;
        b = rebuild(fixture);
    }
    {
        SCOPED_TRACE("header: the hub, the generals in mode 107, the perfect-robbery preview");
        tapSprite(b, 0);
        // The scene opened here is a placeholder that keeps its index and the parameters it was
        // shown with, which is how the target and the mode are read. Each tap leaves the board, so
        // it is shown again before the next one.
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PVP);
        EXPECT_EQ(history().back(), SCENE_PVP) << "pushed";
        b = showBoard();
        tapSprite(b, 4);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        EXPECT_EQ(placeholder()->getShownPara().mode, 107);
        EXPECT_EQ(history().back(), SCENE_PET_MAIN);
        b = showBoard();
        // Shown twice because the panel is kept between showings: awards added to the list without
        // clearing it would appear double the second time.
        for (int showing = 0; showing < 2; ++showing) {
            tapSprite(b, JieBiaoScene::kTagPreview);
            CCommAwardPanel* preview = b->m_pBoxAwardPanel;
            ASSERT_NE(preview, nullptr);
            EXPECT_TRUE(b->hasPopComponent(preview));
            EXPECT_EQ(text(preview->m_pTitleLabel), "劫取全部宝箱额外获得");
            EXPECT_EQ(preview->m_eTitle, 6);
            std::vector<ORVL::TAwardCF> shown;
            for (Component* row : preview->m_pList->getList())
                for (CAwardItem* item : dynamic_cast<CAwardLineItem*>(row)->m_vItems)
                    if (item->isVisible())
                        shown.push_back(item->getAwardData());
            ASSERT_EQ(shown.size(), 1u) << "one award however often shown";
            const ORVL::TAwardCF& award = shown.front();
            EXPECT_EQ(award.type, 2);
            EXPECT_EQ(award.id, 10000);
            EXPECT_EQ(award.count, A::kPerfect);
            EXPECT_EQ(award.param4, 10000);
            preview->hide();
        }
    }
    {
        SCOPED_TRACE("header tag 2: the free refresh panel while one is left, else the token one");
        tapSprite(b, 2);
        EXPECT_TRUE(b->hasPopComponent(b->m_pRefreshPanel));
        EXPECT_FALSE(b->hasPopComponent(b->m_pRefreshPanel2));
        b->m_pRefreshPanel->hide();
        // The choice of panel is made at the tap from the stored count, so changing the data is
        // enough and no refresh is needed.
        data->m_stRankBattleInfo.freeRefreshesLeft = 0;
        tapSprite(b, 2);
        EXPECT_TRUE(b->hasPopComponent(b->m_pRefreshPanel2));
        EXPECT_FALSE(b->hasPopComponent(b->m_pRefreshPanel));
        b->m_pRefreshPanel2->hide();
        data->m_stRankBattleInfo.freeRefreshesLeft = A::kFreeLeft;
    }
    {
        SCOPED_TRACE("the rules button opens the rules, made once");
        ASSERT_NE(b->m_pRulesButton, nullptr);
        EXPECT_EQ(b->m_pRulesButton->getX(), 185);
        EXPECT_EQ(b->m_pRulesButton->getY(), 5);
        for (int shown = 0; shown < 2; ++shown) {
            // The button is tapped by its rectangle at the checked position, not by a sprite tag.
            screen.tapRect(185, 5, b->m_pRulesButton->getWidth(), b->m_pRulesButton->getHeight());
            ASSERT_NE(b->m_pRulePanel, nullptr);
            EXPECT_TRUE(b->hasPopComponent(b->m_pRulePanel));
            JieBiaoRuleTipsPanel* rules = b->m_pRulePanel;
            rules->hide();
            // Hiding takes the panel off the screen but leaves the board holding it, so the
            // pointer stays good for the next showing.
            EXPECT_EQ(b->m_pRulePanel, rules);
        }
    }
    {
        SCOPED_TRACE("extra tries with privilege 28 and the drum below its limit: their panels");
        // The privilege comes from the VIP level, raised for this one tap. The usual level set
        // back below lacks it, which the next scope needs for its dialog.
        data->m_stProfile.vip.vipLvl = A::kExtraTriesVip;
        tapSprite(b, JieBiaoScene::kAddTimesSprite);
        ASSERT_NE(b->m_pAddTimePanel, nullptr);
        EXPECT_TRUE(b->hasPopComponent(b->m_pAddTimePanel));
        EXPECT_EQ(b->m_pUpVipDialog, nullptr);
        b->m_pAddTimePanel->hide();
        data->m_stProfile.vip.vipLvl = A::kVipLevel;
        tapSprite(b, JieBiaoScene::kDrumSprite);
        ASSERT_NE(b->m_pAddFightPanel, nullptr);
        EXPECT_TRUE(b->hasPopComponent(b->m_pAddFightPanel));
        b->m_pAddFightPanel->hide();
    }
    {
        SCOPED_TRACE("extra tries without privilege 28: the up-VIP dialog");
        tapSprite(b, JieBiaoScene::kAddTimesSprite);
        ASSERT_NE(b->m_pUpVipDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(b->m_pUpVipDialog).find("成为VIP3可额外购买挑战次数"), std::string::npos)
            << screen.joinedTexts(b->m_pUpVipDialog);
        // The dialog's own position is passed along so that the tap lands on its sprite. It is
        // answered here so that the drum tap of the next scope reaches the board.
        ASSERT_TRUE(screen.tapSprite(b->m_pUpVipDialog, 2, b->m_pUpVipDialog->getX(), b->m_pUpVipDialog->getY()));
        screen.tick();
    }
    {
        SCOPED_TRACE("the drum at its limit");
        // At the limit the tap ends in a toast. The count is put back afterwards because the bonus
        // label is drawn from it.
        data->m_stRankBattleInfo.inspireCount = A::kDrumLimit;
        hideToast();
        tapSprite(b, JieBiaoScene::kDrumSprite);
        EXPECT_EQ(toast(), "本轮劫镖已达能力提升上限");
        data->m_stRankBattleInfo.inspireCount = A::kDrums;
    }
    {
        SCOPED_TRACE("replies: 318 opens the extra-tries panel");
        queue(standin::arenaRefusal(CMD_JU_ZHEN_PK, 318));
        const size_t fights = sent(CMD_JU_ZHEN_PK);
        tapCell(b->m_vItemRows[0][1]);
        // Sprite 3 of the confirm panel sends the fight request for the cell tapped just before.
        // On code 318 that panel has to give way to the extra-tries one.
        tapSprite(b->m_pPopPanel, 3);
        ASSERT_TRUE(answered(CMD_JU_ZHEN_PK, fights + 1));
        EXPECT_TRUE(b->hasPopComponent(b->m_pAddTimePanel));
        EXPECT_FALSE(b->hasPopComponent(b->m_pPopPanel));
        b->m_pAddTimePanel->hide();
    }
    {
        SCOPED_TRACE("replies: 316 asks for the board again, another code shows its text and changes nothing");
        const auto before = kinds(b->m_vItemRows);
        const size_t boards = sent(CMD_JU_ZHEN);
        queue(standin::arenaRefusal(CMD_JU_ZHEN_PK, 316));
        // The answers are queued in the order they are used: the refusal for the fight, then the
        // board which the client asks for by itself on 316. The wait is therefore on the board
        // command, not on the fight.
        queue(standin::juZhenReply(CMD_JU_ZHEN, standin::playArenaBoard()));
        tapCell(b->m_vItemRows[0][1]);
        tapSprite(b->m_pPopPanel, 3);
        ASSERT_TRUE(answered(CMD_JU_ZHEN, boards + 1));
        EXPECT_EQ(kinds(b->m_vItemRows), before);
        queue(standin::arenaRefusal(CMD_JU_ZHEN_PK, 1234));
        tapCell(b->m_vItemRows[0][2]);
        tapSprite(b->m_pPopPanel, 3);
        ASSERT_TRUE(answered(CMD_JU_ZHEN_PK, 2));
        ASSERT_NE(b->m_pOkDialog, nullptr);
        std::string want;
        getErrMsg(1234, want);
        EXPECT_NE(screen.joinedTexts(b->m_pOkDialog).find(want), std::string::npos) << want;
        // Int value 0 of the dialog carries the event of its button; a plain confirm means that
        // closing the error starts nothing else.
        EXPECT_EQ(b->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        EXPECT_EQ(kinds(b->m_vItemRows), before);
        EXPECT_EQ(screen.current(), b);
        ASSERT_TRUE(screen.tapSprite(b->m_pOkDialog, 1, b->m_pOkDialog->getX(), b->m_pOkDialog->getY()));
        screen.tick();
    }
    {
        SCOPED_TRACE(
            "replies: 316 on the board's own fetch, answered so every time: its text once, the back key works");
        const auto before = kinds(b->m_vItemRows);
        const size_t boards = sent(CMD_JU_ZHEN);
        const standin::ScenarioEntry refusal = standin::arenaRefusal(CMD_JU_ZHEN, 316);
        // A standing reply, unlike a queued one, answers each further request with 316 too, so a
        // client that asked again on every refusal would go on without end.
        screen.server()->scenario().setReply(refusal.cmd, refusal.reply);
        JieBiaoScene::onRequestJuZhen(CMD_JU_ZHEN, true);
        // A request loop ends the wait as well as the queue emptying.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] {
            ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
            // An idle queue is the normal end. In a request loop the queue might not empty, so
            // more than three extra requests end the wait too, and the exact count below then
            // fails instead of the test hanging.
            return (!queue->isBusy() && queue->queuedCount() == 0) || sent(CMD_JU_ZHEN) > boards + 3;
        }));
        screen.tick();
        EXPECT_EQ(sent(CMD_JU_ZHEN), boards + 1);
        EXPECT_EQ(b->m_pWaitingDialog, nullptr);
        ASSERT_NE(b->m_pOkDialog, nullptr);
        std::string want;
        getErrMsg(316, want);
        EXPECT_NE(screen.joinedTexts(b->m_pOkDialog).find(want), std::string::npos) << want;
        EXPECT_EQ(kinds(b->m_vItemRows), before);
        // The back key has to close just the dialog: the pop-up count drops to 0 while the board
        // stays the current scene.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_EQ(b->getPopComponentsCount(), 0) << "the back key closes the dialog";
        EXPECT_EQ(screen.current(), b);
        const standin::ScenarioEntry board = standin::juZhenReply(CMD_JU_ZHEN, standin::playArenaBoard());
        // The standing refusal would answer later board requests as well, so a good board replaces
        // it before the next scope.
        screen.server()->scenario().setReply(board.cmd, board.reply);
    }
    {
        SCOPED_TRACE("replies: 61, 62 and 63 rebuild the board and stamp it");
        for (uint32_t cmd : {CMD_JU_ZHEN, CMD_JU_ZHEN_REFRESHED}) {
            SCOPED_TRACE(cmd);
            ORVL::TRankBattleInfo next = standin::playArenaBoard();
            // Two rows for one command and three for the other, so each reply differs from the
            // board before it and a rebuild that did not happen shows.
            next.grid.resize(cmd == CMD_JU_ZHEN ? 2 : 3);
            // The stamp is made old first, so a fresh one afterwards can only come from this
            // reply.
            staleBoard();
            ASSERT_NO_FATAL_FAILURE(reply(cmd, standin::juZhenReply(cmd, next)));
            EXPECT_EQ(kinds(b->m_vItemRows), kinds(next.grid));
            EXPECT_FALSE(checkNeedRefresh(*data, REFRESH_JU_ZHEN, 0));
        }
        data->m_stRankBattleInfo.grid = fixture;
        // The fixture is stored and the cells are built from it directly, without a request.
        b->createJuZhen();
    }
    {
        SCOPED_TRACE("replies: 220 redraws, 221 toasts the raised bonus");
        ORVL::TAddRankPkTimesByMoneyParamOut times;
        times.attemptsBought = 1;
        times.attemptsLeft = 4;
        ASSERT_NO_FATAL_FAILURE(
            reply(CMD_ADD_JIE_BIAO_TIMES, standin::recordReply(CMD_ADD_JIE_BIAO_TIMES, times, 0, true)));
        // Compared twice: the label agrees with the stored number, and that number is the 4 of the
        // reply.
        EXPECT_EQ(text(b->m_pTriesText), std::to_string(data->m_stProfile.rankBattle.attemptsLeft));
        EXPECT_EQ(text(b->m_pTriesText), "4");
        ORVL::TaddRankPkFightingByMoneyParamOut drum;
        // A drum count of 4 is worth 10%, so the toast and the label both have to show 10 and not
        // the count.
        drum.inspireCount = 4;
        hideToast();
        ASSERT_NO_FATAL_FAILURE(
            reply(CMD_ADD_JIE_BIAO_FIGHTING, standin::recordReply(CMD_ADD_JIE_BIAO_FIGHTING, drum, 0, true)));
        EXPECT_EQ(toast(), "战队镖师属性已提升10%");
        EXPECT_EQ(text(b->m_pDrumBonusText), "+10%,刷新后重置");
        A::fillArena(*data);
        b->refresh();
    }
    {
        SCOPED_TRACE("replies: 65 and 118 show the battle pushed with the robbery's fight parameters");
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        for (uint32_t cmd : {CMD_JU_ZHEN_PK, CMD_FRIEND_HELP}) {
            SCOPED_TRACE(cmd);
            b = showBoard();
            queue(standin::juZhenFightReply(cmd, ORVL::fixtures::PkReportBuilder().result(1).build(), {}));
            const size_t fights = sent(cmd);
            if (cmd == CMD_JU_ZHEN_PK) {
                tapCell(b->m_vItemRows[0][1]);
                tapSprite(b->m_pPopPanel, 3);
                ASSERT_TRUE(answered(cmd, fights + 1));
            } else {
                ASSERT_NO_FATAL_FAILURE(reply(cmd, standin::juZhenFightReply(cmd, ORVL::TPKReport(), {})));
            }
            PlaceholderScene* fight = placeholder();
            ASSERT_NE(fight, nullptr);
            EXPECT_EQ(fight->getSceneIndex(), SCENE_FIGHT);
            EXPECT_EQ(history().back(), SCENE_FIGHT) << "pushed";
            EXPECT_EQ(fight->getShownPara().returnScene, SCENE_JIE_BIAO);
            ASSERT_NE(fight->getShownPara().extra, nullptr);
            // The extra parameter is an untyped pointer; the cast holds because the scene was
            // shown as a fight, whose extra is a tag_FightPara.
            const auto* para = static_cast<const tag_FightPara*>(fight->getShownPara().extra);
            EXPECT_EQ(para->m_nFightType, 1);
            EXPECT_EQ(para->m_nSkipType, 0);
            EXPECT_EQ(para->m_eBattleFrom, 3);
            EXPECT_EQ(para->m_nBgIndex, -1);
            EXPECT_TRUE(b->m_bFightPending);
            // The board listens for both results while the fight runs, as it cannot know which one
            // will be posted.
            EXPECT_TRUE(centre->observerExisted(b, "FIGHT_RESULT_WIN"));
            EXPECT_TRUE(centre->observerExisted(b, "FIGHT_RESULT_LOSS"));
            // Back from a lost fight: the cells as they were, no request, nothing observed.
            staleBoard();
            const size_t boards = sent(CMD_JU_ZHEN);
            ASSERT_TRUE(SceneManager::getInstance()->backScene(nullptr));
            screen.tick();
            ASSERT_EQ(board(), b);
            EXPECT_FALSE(b->m_bFightPending);
            EXPECT_EQ(sent(CMD_JU_ZHEN), boards) << "the fight's changes play on the cells as they were";
            // One posted result has to remove both observers; a leftover one would react to the
            // result of a later fight.
            centre->postNotification("FIGHT_RESULT_LOSS");
            EXPECT_FALSE(centre->observerExisted(b, "FIGHT_RESULT_WIN"));
            EXPECT_FALSE(centre->observerExisted(b, "FIGHT_RESULT_LOSS"));
            // The stamp is renewed, so the next showBoard() does not send a request of its own and
            // disturb the counts.
            freshBoard();
        }
    }
    {
        SCOPED_TRACE("a subclass's header buttons are its own; its cells still open the confirm panel");
        // The subclass adds nothing but its type, so a difference in how the header buttons act
        // can come only from the board telling a derived scene from itself.
        struct GuideBoard : JieBiaoScene {
            using JieBiaoScene::JieBiaoScene;
        };
        auto* guide = new GuideBoard(project);
        screen.show(guide);
        screen.tick();
        ASSERT_EQ(screen.current(), guide);
        // Checked first because the cell tap below indexes row 0 directly.
        ASSERT_EQ(guide->m_vItemRows.size(), ORVL::fixtures::arenaBoard().size());
        tapSprite(guide, 0);
        tapSprite(guide, JieBiaoScene::kTagPreview);
        EXPECT_EQ(screen.current(), guide) << "no hub";
        EXPECT_EQ(guide->m_pBoxAwardPanel, nullptr) << "no preview";
        tapCell(guide->m_vItemRows[0][1]);
        EXPECT_TRUE(guide->hasPopComponent(guide->m_pPopPanel));
        guide->m_pPopPanel->hide();
    }
    {
        SCOPED_TRACE("the board deleted with its drum text shown and both purchase panels open");
        b = showBoard();
        b->showAddJieBiaoTimesPanel();
        b->showAddFightingPanel();
        ASSERT_TRUE(b->hasPopComponent(b->m_pAddTimePanel));
        ASSERT_TRUE(b->hasPopComponent(b->m_pAddFightPanel));
        // The drum text has to be a child of the board at this moment, so that the deletion also
        // meets a label that is still attached.
        ASSERT_GE(b->getComponentIndexOf(b->m_pDrumBonusText), 0);
        // The home is shown first, so the board is no longer the current scene when it is cleared.
        screen.showScene(SCENE_HOME, nullptr, false);
        screen.tick();
        SceneManager::getInstance()->clearScene(SCENE_JIE_BIAO);
        screen.tick(2);
        const std::vector<ESceneIndex> h = history();
        // Clearing has to take the board out of the scene history as well, or going back could
        // lead to a scene that is gone.
        EXPECT_EQ(std::count(h.begin(), h.end(), SCENE_JIE_BIAO), 0)
            << "the board is gone; the sanitizers watch the rest";
        EXPECT_FALSE(SceneManager::getInstance()->isLive(SCENE_JIE_BIAO));
    }
}

} // namespace
} // namespace arenatest
