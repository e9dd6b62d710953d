// The contest's award pop-up on the real contest scene: its tabs and tips,
// the daily, best-rank and half-hourly rows (order, range texts, claim states,
// packet entries), the scroll to the first claimable row, the claims the scene
// sends, the own rank and the red dots. One client, rows under SCOPED_TRACE.
#include "rank_screen.h"

#include <climits>

#include "CAction.h"
#include "CPvpMasterAwardPanel.h"
#include "CScene.h"
#include "RankAwardRows.h"
#include "ScrollList.h"

namespace sectranktest {
namespace {

class SectRankAwardsTest : public RankScreen {
protected:
    // Puts the player eighth on a ladder of twenty and registers one packet of three entries. The
    // third entry matters: a best-rank row shows only two of them.
    void startAwards() {
        ASSERT_NO_FATAL_FAILURE(start());
        answerMessages();
        answerLadder(ladder(20, 8), 8);
        ORVL::TPacketInfoCF packet;
        for (int32_t item : {29, 30, 31}) {
            ORVL::TPacketItemCF entry;
            entry.item.itemId = item;
            entry.count = 2;
            packet.items.push_back(entry);
        }
        data->m_stConfData.packetInfos[kPacket] = packet;
    }
    // The range is half open: day(1, 4) covers ranks 1 to 3 and day(11, 12) covers rank 11 alone.
    // The charm adds its own parts to the row, which the part count further down has to take off.
    static ORVL::TPvpWeekAward day(int32_t from, int32_t end, int32_t packet = kPacket) {
        ORVL::TPvpWeekAward row;
        row.rankFrom = from;
        row.rankEnd = end;
        row.packetId = packet;
        row.charm = 6;
        return row;
    }
    // The end is exclusive here too, so best(11) asks for rank 10. The row carries its own sect
    // because the claim states are looked up by the row's sect, not by the table's key.
    static ORVL::TPvpHistoryRankAward best(int32_t end, int32_t packet = kPacket) {
        ORVL::TPvpHistoryRankAward row;
        row.sectId = kSect;
        row.rankEnd = end;
        row.packetId = packet;
        return row;
    }
    // Goes through the scene's button each time, so the panel takes in the record as the test has
    // just changed it. Returns null when the pop-up did not open.
    CPvpMasterAwardPanel* openAwards(RankContestScene* scene) {
        closePopups(scene);
        // A fatal assertion needs a void function, and this one returns a pointer, so the failure
        // is recorded and the caller checks the result.
        EXPECT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagAwards));
        return scene->hasPopComponent(scene->m_pMasterAwardPanel) ? scene->m_pMasterAwardPanel : nullptr;
    }
    // Gives the rows in list order, which is the reverse of the table for the daily and best-rank
    // tabs. A row of another type comes out as null.
    template <typename Row> std::vector<Row*> listed(RankAwardListPanel* panel) {
        std::vector<Row*> out;
        for (Component* c : panel->m_pList->getList())
            out.push_back(dynamic_cast<Row*>(c));
        return out;
    }
    static bool shown(CABase* c) { return c != nullptr && c->isVisible(); }
    static CABase* spriteOf(StudioWindow* w, int type) {
        return w->getScene() != nullptr ? w->getScene()->GetSprite(type) : nullptr;
    }
    static constexpr int32_t kPacket = 501;
};

// One scene and one pop-up serve all the blocks. The selected tab, the award tables and the record
// carry over from block to block, so moving a block changes what the next one starts from.
TEST_F(SectRankAwardsTest, Panels) {
    ASSERT_NO_FATAL_FAILURE(startAwards());
    data->m_stConfData.pvpWeekAwards[kSect] = {day(1, 4), day(4, 11), day(11, 12)};
    // The last row names packet 999, which is not registered, to cover a row whose packet cannot
    // be found.
    data->m_stConfData.pvpHistoryRankAwards[kSect] = {best(2), best(11), best(51, 999)};
    data->m_stConfData.pvpCDAwards[kSect] = {pay(1, 4, 30, 3), pay(4, 11, 20, 2), pay(4, 5, 10, 1)};
    RankContestScene* scene = openContest();
    ASSERT_NE(scene, nullptr);
    CPvpMasterAwardPanel* panel = openAwards(scene);
    ASSERT_NE(panel, nullptr);
    {
        SCOPED_TRACE("the half-hourly tab first; its rows in table order without the word; the own rank");
        EXPECT_EQ(panel->m_pCurTab, panel->m_pSpecifyTab);
        EXPECT_EQ(panel->m_pSpecifyTab->m_nSubIndex, 1);
        EXPECT_EQ(panel->m_pDayTab->m_nSubIndex, 0);
        ASSERT_NE(panel->m_pSpecifyAwardPanel, nullptr);
        EXPECT_TRUE(panel->m_pSpecifyAwardPanel->isVisible());
        // Checked before the daily tab is first tapped; after that the panel exists for the rest
        // of the test.
        EXPECT_EQ(panel->m_pDayAwardPanel, nullptr) << "made on its first selection";
        std::vector<std::string> ranges;
        for (Component* c : panel->m_pSpecifyAwardPanel->m_pList->getList())
            ranges.push_back(text(dynamic_cast<SpecifyAwardItem*>(c)->m_pRankText));
        EXPECT_EQ(ranges, (std::vector<std::string>{"1~3", "4~10", "4"})) << "(joined)";
        EXPECT_EQ(text(panel->m_pMyRankValue), "第8名") << "(joined)";
        EXPECT_EQ(text(panel->m_pTipText), "");
    }
    {
        SCOPED_TRACE("the tabs' tips; daily rows reversed with their ranges; best-rank rows with the rank needed");
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, CPvpMasterAwardPanel::kTopTabSprite));
        EXPECT_EQ(text(panel->m_pTipText), "在该门派提升到指定排名便可领取一份奖励");
        ASSERT_NE(panel->m_pTopAwardPanel, nullptr);
        EXPECT_TRUE(panel->m_pTopAwardPanel->isVisible());
        EXPECT_FALSE(panel->m_pSpecifyAwardPanel->isVisible());
        // The table ends are 2, 11 and 51. Less one and in reverse order they read 50, 10 and 1.
        std::vector<std::string> needed;
        for (TopAwardItem* row : listed<TopAwardItem>(panel->m_pTopAwardPanel))
            needed.push_back(text(row->m_pRankText));
        EXPECT_EQ(needed, (std::vector<std::string>{"需要最高排名 50", "需要最高排名 10", "需要最高排名 1"}));
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, CPvpMasterAwardPanel::kDayTabSprite));
        EXPECT_EQ(text(panel->m_pTipText), "每日0点根据排名发送奖励");
        ASSERT_NE(panel->m_pDayAwardPanel, nullptr);
        EXPECT_FALSE(panel->m_pTopAwardPanel->isVisible());
        std::vector<std::string> ranges;
        for (DayAwardItem* row : listed<DayAwardItem>(panel->m_pDayAwardPanel))
            ranges.push_back(text(row->m_pRankText));
        EXPECT_EQ(ranges, (std::vector<std::string>{"排名11", "排名4~10", "排名1~3"})) << "r3, r2, r1 (joined)";
    }
    {
        SCOPED_TRACE("daily claim states: the row holding the award's rank");
        // The window opened 100 s ago and lasts a day, so the clock is well inside it and state 1
        // has not expired.
        const int32_t start = static_cast<int32_t>(serverNow() - 100);
        // Rank 5 falls in the middle row, [4, 11). The claimed case needs a last claim time inside
        // the window beside its state; the others leave that time at 0. The two limit ranks match
        // no row, so the middle one shows its marker.
        struct Row {
            const char* name;
            int32_t state;
            int32_t awardRank;
            int32_t awardSect;
            bool claimShown;
            bool claimable;
            bool marker;
        } table[] = {{"state 1", 1, 5, kSect, true, true, false},
                     {"state 2, claimed", 2, 5, kSect, true, false, false},
                     {"state 0", 0, 5, kSect, false, false, true},
                     {"another sect's", 1, 5, 105, false, false, true},
                     {"INT32_MAX rank, outside every range", 1, INT32_MAX, kSect, false, false, true},
                     {"INT32_MIN rank", 1, INT32_MIN, kSect, false, false, true}};
        for (const Row& r : table) {
            SCOPED_TRACE(r.name);
            ORVL::TRankDb& rank = data->m_stProfile.rank;
            rank.weekAwardState = r.state;
            rank.weekAwardRank = r.awardRank;
            rank.weekAwardSectId = r.awardSect;
            rank.weekStart = start;
            rank.weekEnd = start + 86400;
            // A claim at the very start of the window is the earliest that still counts as
            // claimed.
            rank.lastWeekAwardTime = r.state == 2 ? start : 0;
            panel = openAwards(scene);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->m_pCurTab, panel->m_pDayTab) << "the selection survives";
            // The middle of three rows has the same position in the table and in the reversed
            // list.
            DayAwardItem* row = listed<DayAwardItem>(panel->m_pDayAwardPanel)[1]; // [4, 11)
            EXPECT_EQ(shown(spriteOf(row, DayAwardItem::kClaimSprite)), r.claimShown);
            EXPECT_EQ(row->m_bCanClaim, r.claimable);
            EXPECT_EQ(shown(spriteOf(row, DayAwardItem::kMarkerSprite)), r.marker);
            // A claimed row keeps its claim sprite, with the claimed frame and no focus, so it
            // cannot be tapped again.
            if (r.claimShown && !r.claimable) {
                auto* claim = dynamic_cast<CSprite*>(spriteOf(row, DayAwardItem::kClaimSprite));
                EXPECT_EQ(claim->m_nSubIndex, DayAwardItem::kClaimedFrame);
                EXPECT_FALSE(claim->isFocusable());
            }
            // Position 0 is the row for rank 11, which no case awards, so it carries the marker
            // every time.
            DayAwardItem* other = listed<DayAwardItem>(panel->m_pDayAwardPanel)[0];
            EXPECT_TRUE(shown(spriteOf(other, DayAwardItem::kMarkerSprite)));
            // The dot follows the record alone, whatever rows the table has.
            EXPECT_EQ(shown(panel->m_pWeekDot), r.state == 1 && r.awardSect == kSect);
        }
    }
    {
        SCOPED_TRACE("best-rank claim states by index; packet entries");
        // The inner key 2 is the award index counted from 1, here the middle row. Any value below
        // 1 is claimable and any above is claimed, while a missing key means the rank was not
        // reached. A frame of -1 skips the frame check, as that row shows no claim sprite.
        struct Row {
            const char* name;
            std::map<int32_t, int32_t> states;
            bool marker;
            bool claimable;
            int frame;
        } table[] = {{"absent", {}, true, false, -1},
                     {"0 claimable", {{2, 0}}, false, true, 0},
                     {"negative claimable", {{2, INT32_MIN}}, false, true, 0},
                     {"1 claimed", {{2, 1}}, false, false, 3},
                     {"INT32_MAX claimed", {{2, INT32_MAX}}, false, false, 3}};
        for (const Row& r : table) {
            SCOPED_TRACE(r.name);
            data->m_stProfile.rank.topAwardStates = {{kSect, r.states}};
            panel = openAwards(scene);
            // The first pass arrives with the daily tab still selected from the block before.
            ASSERT_NO_FATAL_FAILURE(tapSprite(panel, CPvpMasterAwardPanel::kTopTabSprite));
            TopAwardItem* row = listed<TopAwardItem>(panel->m_pTopAwardPanel)[1]; // index 2
            EXPECT_EQ(row->m_nIndex, 2);
            EXPECT_EQ(shown(spriteOf(row, TopAwardItem::kMarkerSprite)), r.marker);
            EXPECT_EQ(row->m_bCanClaim, r.claimable);
            if (r.frame >= 0)
                EXPECT_EQ(dynamic_cast<CSprite*>(spriteOf(row, TopAwardItem::kClaimSprite))->m_nSubIndex, r.frame);
            // Only index 2 ever has a state here, so the dot and this row have to agree.
            EXPECT_EQ(shown(panel->m_pTopDot), r.claimable);
        }
        TopAwardItem* missing = listed<TopAwardItem>(panel->m_pTopAwardPanel)[0]; // packet 999
        EXPECT_TRUE(missing->m_vParts.empty()) << "a missing packet: only the range and the state";
        EXPECT_EQ(text(missing->m_pRankText), "需要最高排名 50");
        TopAwardItem* two = listed<TopAwardItem>(panel->m_pTopAwardPanel)[1];
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, CPvpMasterAwardPanel::kDayTabSprite));
        DayAwardItem* one = listed<DayAwardItem>(panel->m_pDayAwardPanel)[1];
        // A daily row shows one packet entry, so what is left after the four charm parts is the
        // size of one entry. If that were 3 parts, the daily row would hold 7 and the best-rank
        // row 6.
        const size_t entry = one->m_vParts.size() - 4; // beside the charm's icon, frame, word and amount
        EXPECT_GE(entry, 2u);
        EXPECT_EQ(two->m_vParts.size(), 2 * entry) << "two entries of a packet of three on a best-rank row";
        // A state left here would keep its row claimable or claimed in the blocks below.
        data->m_stProfile.rank.topAwardStates.clear();
    }
    {
        SCOPED_TRACE("the scroll to the first claimable row");
        // With rows 200 wide, the expected views centre the claimable row and stay within the
        // content. Position 2 at width 400 gives 400 - 100 = 300, held to 600 - 400 = 200.
        // Position 1 at width 300 gives 200 - 50 = 150. Position 0 gives -50, held to 0.
        struct Row {
            int listWidth;
            int rows;
            int claimable; // position in the list
            int viewX;
        } table[] = {{400, 3, 2, 200}, {300, 5, 1, 150}, {300, 5, 0, 0}};
        for (const Row& r : table) {
            SCOPED_TRACE(std::to_string(r.listWidth) + " " + std::to_string(r.claimable));
            // Table row i covers [100 + 10i, 110 + 10i). With five rows and position 1 wanted, the
            // award rank becomes 100 + 10 * 3 = 130, the first rank of table row 3.
            std::vector<ORVL::TPvpWeekAward> rows;
            for (int i = 0; i < r.rows; ++i)
                rows.push_back(day(100 + 10 * i, 110 + 10 * i));
            // Listed in reverse: position p holds table row rows - 1 - p.
            data->m_stProfile.rank.weekAwardRank = 100 + 10 * (r.rows - 1 - r.claimable);
            // State 2 does not expire with the window, and a last claim time of 0 lies before its
            // start, so the row counts as claimable.
            data->m_stProfile.rank.weekAwardState = 2;
            data->m_stProfile.rank.weekAwardSectId = kSect;
            data->m_stProfile.rank.lastWeekAwardTime = 0;
            data->m_stConfData.pvpWeekAwards[kSect] = rows;
            DayAwardPanel* days = panel->m_pDayAwardPanel;
            // The width is set before show(), which works out the scroll from it.
            days->m_pList->setSize(r.listWidth, days->m_pList->getHeight());
            days->show(kSect);
            ASSERT_EQ(days->m_pList->getList().size(), static_cast<size_t>(r.rows));
            EXPECT_EQ(days->m_pList->getList()[0]->getWidth(), 200);
            EXPECT_EQ(days->m_pList->m_nViewPortX, r.viewX);
        }
    }
    {
        SCOPED_TRACE("a claim sends its request and hides the pop-up");
        // Rank 5 belongs to the second table row, which the reversed list puts at position 0. The
        // last claim time is still 0 from the block above, so the row is open.
        data->m_stConfData.pvpWeekAwards[kSect] = {day(1, 4), day(4, 11)};
        data->m_stProfile.rank.weekAwardRank = 5;
        data->m_stProfile.rank.weekAwardState = 2;
        ORVL::TDoRankAwardsParamOut week;
        week.ownRank = 8;
        // The reply returns the record unchanged, so the claim leaves the award state as it was.
        week.rankData = data->m_stProfile.rank;
        answerRecord(CMD_GET_WEEK_AWARD, week);
        panel = openAwards(scene);
        DayAwardItem* row = listed<DayAwardItem>(panel->m_pDayAwardPanel)[0];
        ASSERT_TRUE(row->m_bCanClaim);
        RankAwardListPanel* days = panel->m_pDayAwardPanel;
        // The tap point adds up the offsets of the pop-up, tab panel, list and row. The list's
        // scroll is not part of the sum, so this works for a row at position 0, where the view
        // stays at 0.
        ASSERT_TRUE(screen.tapSprite(row, DayAwardItem::kClaimSprite,
                                     panel->getX() + days->getX() + days->m_pList->getX() + row->getX(),
                                     panel->getY() + days->getY() + days->m_pList->getY() + row->getY()));
        // Checked before settle(): the tap itself hides the pop-up, without waiting for the reply.
        EXPECT_FALSE(scene->hasPopComponent(panel));
        EXPECT_TRUE(settle());
        const auto claim = lastRecord<ORVL::TDoRankAwardsParamIn>(CMD_GET_WEEK_AWARD);
        EXPECT_EQ(claim.uid, own());
        EXPECT_EQ(claim.confirm, 1);
        closePopups(scene);

        // Index 3 is the last table row and so position 0 in the list. Its packet is the
        // unregistered one, which does not stop the claim.
        data->m_stProfile.rank.topAwardStates = {{kSect, {{3, 0}}}};
        ORVL::TGetHistoryMaxScoreAwardParamOut topOut;
        topOut.rankData = data->m_stProfile.rank;
        answerRecord(CMD_GET_TOP_AWARD, topOut);
        panel = openAwards(scene);
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, CPvpMasterAwardPanel::kTopTabSprite));
        TopAwardItem* top = listed<TopAwardItem>(panel->m_pTopAwardPanel)[0];
        ASSERT_TRUE(top->m_bCanClaim);
        RankAwardListPanel* tops = panel->m_pTopAwardPanel;
        ASSERT_TRUE(screen.tapSprite(top, TopAwardItem::kClaimSprite,
                                     panel->getX() + tops->getX() + tops->m_pList->getX() + top->getX(),
                                     panel->getY() + tops->getY() + tops->m_pList->getY() + top->getY()));
        EXPECT_FALSE(scene->hasPopComponent(panel));
        EXPECT_TRUE(settle());
        const auto topClaim = lastRecord<ORVL::TGetHistoryMaxScoreAwardParamIn>(CMD_GET_TOP_AWARD);
        EXPECT_EQ(topClaim.uid, own());
        EXPECT_EQ(topClaim.sectId, kSect);
        // The request carries the index in the table, counted from 1, and not the row's position
        // in the reversed list.
        EXPECT_EQ(topClaim.awardIndex, 3);
    }
}

} // namespace
} // namespace sectranktest
