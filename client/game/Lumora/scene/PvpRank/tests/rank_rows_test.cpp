// The sect ladder's rows and cards on the contest scene: the own row's
// count-down and its refresh request at the pay time, the other members' pay
// line, medals and rank colours, the own and the opponent's fighter cards, and
// the top list's rows (charm for a win, pay line). One client, rows under SCOPED_TRACE.
#include "rank_screen.h"

#include <climits>
#include <iterator>

#include "CAction.h"
#include "ConfigManager.h"
#include "RankRoleItem.h"
#include "RankTopItem.h"

namespace sectranktest {
namespace {

class SectRankRowsTest : public RankScreen {
protected:
    // A fatal assertion leaves just the function it stands in, so the call is wrapped here and
    // again in the test body; without both wrappers the case would run on with a client that did
    // not start.
    void startRows() {
        ASSERT_NO_FATAL_FAILURE(start());
        answerMessages();
    }
    // The row is found by asking it, not by its rank. rows() casts dynamically and can yield null
    // entries, which are skipped; null comes back when the player has no row, so callers assert on
    // the result.
    RankRoleListItem* ownRow(RankContestScene* scene) {
        for (RankRoleListItem* row : rows(scene))
            if (row != nullptr && row->isMyself())
                return row;
        return nullptr;
    }
    // Ticks until the server clock reads the second given.
    void until(int64_t second) {
        // The test is >= because a tick may step past the wanted second; an exact match could then
        // be missed.
        ASSERT_TRUE(screen.tickUntil([&] { return serverNow() >= second; }));
    }
};

TEST_F(SectRankRowsTest, Rows) {
    ASSERT_NO_FATAL_FAILURE(startRows());
    const int64_t halfPast = kNoon + 30 * 60;
    {
        SCOPED_TRACE("the own row counts down to the half-hourly pay and asks for the record twice before it");
        // Rank 8 is covered by both the 6 to 11 and the 8 to 9 rows, and not by 1 to 5. The own
        // row takes the first that covers it, hence 20 and 5 below, not 30 and 7.
        data->m_stConfData.pvpCDAwards[kSect] = {pay(1, 5, 90, 9), pay(6, 11, 20, 5), pay(8, 9, 30, 7)};
        answerLadder(ladder(10, 8), 8);
        // The count-down runs ten seconds behind the server: 12:30:08 is two seconds before its pay.
        setServerNow(halfPast + 8);
        RankContestScene* scene = openContest();
        ASSERT_NE(scene, nullptr);
        RankRoleListItem* row = ownRow(scene);
        ASSERT_NE(row, nullptr);
        struct Row {
            // The clock shows one second less than what remains. At 12:30:10 the count-down stands
            // at 12:30:00, so 30:00 remain and 29:59 is shown; at 12:44:40 it stands at 12:44:30,
            // so 15:30 remain and 15:29 is shown.
            int64_t at;
            const char* clock;
            // A running total, not a count for the row: one request by 00:01, a second by 00:00,
            // and none added once the next half hour has begun.
            size_t requests;
        } table[] = {{halfPast + 8, "00:01", 1},
                     {halfPast + 9, "00:00", 2},
                     {halfPast + 10, "29:59", 2},
                     {halfPast + 14 * 60 + 40, "15:29", 2}};
        // The rows must stay in order of time, because the clock is moved forward from one to the
        // next and the request totals build up.
        for (const Row& r : table) {
            SCOPED_TRACE(r.clock);
            // Jumps to one second before the wanted time and lets ticks cross the boundary, so the
            // row is seen changing. Rows that are a second apart need no jump; the last one skips
            // over fourteen minutes.
            if (serverNow() < r.at - 1)
                setServerNow(r.at - 1);
            ASSERT_NO_FATAL_FAILURE(until(r.at));
            // rfind() with position 0 can match at the start alone, which makes this a prefix
            // test. The label may be redrawn some ticks after the clock turns, so the text is
            // waited for.
            ASSERT_TRUE(screen.tickUntil([&] { return row->m_sValueText.rfind(r.clock, 0) == 0; }, 60));
            EXPECT_EQ(row->m_sValueText, std::string(r.clock) + "后可得\n20荣誉和5声望") << "(joined)";
            EXPECT_EQ(scene->m_pWaitingDialog, nullptr) << "the refresh goes without the waiting indicator";
            // Settling comes before the count, so that a request still under way is included in
            // it.
            EXPECT_TRUE(settle());
            EXPECT_EQ(sent(CMD_REFRESH_RANK_DB), r.requests);
        }
        const auto asked = lastRecord<ORVL::TRefreshRankDbParamIn>(CMD_REFRESH_RANK_DB);
        EXPECT_EQ(asked.uid, own());
        EXPECT_EQ(asked.sectId, kSect);

        // The table is swapped while the contest stays open, which shows that the row looks up its
        // pay again as it counts. Rank 8 lies outside 1 to 5.
        data->m_stConfData.pvpCDAwards[kSect] = {pay(1, 5, 90, 9)};
        const int64_t next = serverNow() + 1;
        ASSERT_NO_FATAL_FAILURE(until(next));
        // Five bytes are exactly "mm:ss"; any pay text after it would make the string longer.
        ASSERT_TRUE(screen.tickUntil([&] { return row->m_sValueText.size() == 5; }, 60))
            << "no pay row covers the own rank: minutes and seconds alone, read " << row->m_sValueText;
    }
    {
        SCOPED_TRACE("another member's pay line, medals and rank colours");
        // Rank 3 is covered by both rows, while the own rank 5 and rank 9 are covered by neither,
        // so one table serves the covered and the uncovered checks.
        data->m_stConfData.pvpCDAwards[kSect] = {pay(1, 4, 20, 5), pay(3, 4, 30, 6)};
        std::vector<ORVL::TArenaUserData> users = ladder(9, 5);
        for (ORVL::TArenaUserData& u : users)
            if (u.rank == 3)
                u.appearance = 2;
        answerLadder(users, 5);
        // Must agree with the own rank in the ladder answer, since the rank colours below are
        // judged against the player's rank 5.
        data->m_nArenaValue = 5;
        // Moves the clock back to 12:01:40 from the 12:44 of the block before, well away from a
        // pay time.
        setServerNow(kNoon + 100);
        RankContestScene* scene = openContest();
        ASSERT_NE(scene, nullptr);
        RankRoleListItem* third = rowOfRank(scene, 3);
        ASSERT_NE(third, nullptr);
        // Both colour numbers are the same green, 0xFF00FF00: the name's tag writes it as a signed
        // 32-bit number, the pay line's as an unsigned one. The name's colour comes with
        // appearance 2.
        EXPECT_EQ(third->m_sValueText, "[meta fontSize=\"16\" fontColor=\"-16711936\" /]         侠客3\n"
                                       "[meta fontSize=\"16\" fontColor=\"4278255360\" /]30荣誉和6声望")
            << "the last covering row of the player's sect";
        RankRoleListItem* own = ownRow(scene);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->m_sValueText.find("后可得"), std::string::npos) << "rank 5 is not covered";
        RankRoleListItem* ninth = rowOfRank(scene, 9);
        ASSERT_NE(ninth, nullptr);
        // The name and the tags come first, so the pay is checked by cutting off as many bytes
        // from the end as the expected text has.
        const std::string ninthText = ninth->m_sValueText;
        EXPECT_EQ(ninthText.substr(ninthText.size() - std::string("0荣誉和0声望").size()), "0荣誉和0声望")
            << "(joined)";
        for (int32_t rank : {1, 2}) {
            SCOPED_TRACE(rank);
            RankRoleListItem* medal = rowOfRank(scene, rank);
            ASSERT_NE(medal, nullptr);
            ASSERT_NE(medal->m_pBadge, nullptr);
            // Medals count from 0: rank 1 has sub-index 0 and rank 2 has 1. The medal stands in
            // place of a number, so there is no rank label.
            EXPECT_EQ(medal->m_pBadge->m_nSubIndex, rank - 1);
            EXPECT_EQ(medal->m_pRankLabel, nullptr);
        }
        ASSERT_NE(own->m_pBadge, nullptr);
        // The medal rule of rank - 1 would give 4 here; 5 is a frame of its own that happens to
        // equal the rank.
        EXPECT_EQ(own->m_pBadge->m_nSubIndex, 5) << "the own row's frame of the other ranks";
        RankRoleListItem* seventh = rowOfRank(scene, 7);
        ASSERT_NE(seventh, nullptr);
        ASSERT_NE(seventh->m_pRankLabel, nullptr);
        EXPECT_EQ(text(seventh->m_pRankLabel), "7");
        EXPECT_EQ(seventh->m_pRankLabel->getFrontColor(), 0xFFD73434u) << "below the player's rank 5";
        // Rank 4 is better than the player's 5 and stays white, while rank 7 is worse and turns
        // red.
        EXPECT_EQ(rowOfRank(scene, 4)->m_pRankLabel->getFrontColor(), 0xFFFFFFFFu);

        // Both rows cover the whole ladder, so the two lookup rules can be told apart: the own row
        // takes the first match, 20 and 5, another member's row the last, 30 and 6.
        data->m_stConfData.pvpCDAwards[kSect] = {pay(1, 10, 20, 5), pay(1, 10, 30, 6)};
        answerLadder(ladder(9, 9), 9);
        data->m_nArenaValue = 9;
        // The contest is dropped and opened anew, so row pointers taken before this line belong to
        // the old scene; the own row is looked up again as mine.
        scene = openContest();
        EXPECT_EQ(rowOfRank(scene, 7)->m_pRankLabel->getFrontColor(), 0xFFFFFFFFu) << "above the player's rank 9";
        RankRoleListItem* mine = ownRow(scene);
        ASSERT_NE(mine, nullptr);
        EXPECT_NE(mine->m_sValueText.find("后可得\n20荣誉和5声望"), std::string::npos)
            << "the own row takes the first covering row";
        EXPECT_NE(rowOfRank(scene, 7)->m_sValueText.find("30荣誉和6声望"), std::string::npos) << "another row the last";
    }
    {
        SCOPED_TRACE("members' names as typed: the row's name run, then its pay line; the picked card's name");
        const std::vector<ScreenHarness::TypedText>& typed = ScreenHarness::typedTexts();
        // Ranks 1 and 2 take the first pay row, 3 the last covering one, 4 none.
        const char* const pays[] = {"20荣誉和5声望", "20荣誉和5声望", "30荣誉和6声望", "0荣誉和0声望"};
        // The two lists are read by the same index, so a text added to typedTexts() needs a pay
        // line here as well.
        ASSERT_EQ(std::size(pays), typed.size());
        data->m_stConfData.pvpCDAwards[kSect] = {pay(1, 4, 20, 5), pay(3, 4, 30, 6)};
        std::vector<ORVL::TArenaUserData> users = ladder(9, 5);
        for (ORVL::TArenaUserData& u : users) {
            // Names are assigned by rank, not by position, because ladder() lists the members from
            // the last rank to the first. Rank r takes text r - 1; the own row at rank 5 keeps its
            // name.
            if (u.rank <= static_cast<int32_t>(typed.size())) {
                u.name = typed[static_cast<size_t>(u.rank - 1)].typed;
                u.appearance = 2;
            }
        }
        answerLadder(users, 5);
        data->m_nArenaValue = 5;
        RankContestScene* scene = openContest();
        ASSERT_NE(scene, nullptr);
        const uint32_t green = 0xFF00FF00u;
        // Appearance 2, set on the renamed members above, selects this colour for both the row's
        // name and the card's.
        const uint32_t level2 = static_cast<uint32_t>(ConfigManager::getColorByLevel(2));
        for (size_t i = 0; i < typed.size(); ++i) {
            SCOPED_TRACE(typed[i].what);
            const int32_t rank = static_cast<int32_t>(i + 1);
            RankRoleListItem* row = rowOfRank(scene, rank);
            ASSERT_NE(row, nullptr);
            // The name's line ends at the game's own break before the pay line.
            StringItem* value = row->m_pValueLabel;
            // A name that looks like a tag must stay plain text, so the drawn runs are compared,
            // not the raw string. The nine leading spaces belong to the name's run.
            EXPECT_EQ(ScreenHarness::textRuns(value),
                      ScreenHarness::wrappedAsDrawn(
                          value, {{"         " + typed[i].shown, 16, level2, 2}, {pays[i], 16, green, 1}}));
            // Tapping the row puts its member on the target card, so the card has to be read after
            // the tap and within the same round.
            ASSERT_NO_FATAL_FAILURE(tapRow(scene, row));
            ASSERT_NE(scene->m_pTargetCard, nullptr);
            StringItem* card = scene->m_pTargetCard->m_pNameLabel;
            EXPECT_EQ(ScreenHarness::textRuns(card), ScreenHarness::typedRuns(card, typed[i], 18, level2));
        }
    }
    {
        SCOPED_TRACE("the own card: the main hero unmirrored with the team's summed power; the opponent mirrored");
        struct Row {
            const char* name;
            std::vector<int32_t> powers;
            // The powers are added up and held within the int32 range: 1200 + 800 + 500 gives
            // 2500, while INT32_MAX + 10 stays at INT32_MAX instead of wrapping to a negative
            // number.
            std::string shown;
        } table[] = {{"three generals", {1200, 800, 500}, "2500"},
                     {"clamped above", {INT32_MAX, 10}, std::to_string(INT32_MAX)},
                     {"clamped below", {INT32_MIN, -10}, std::to_string(INT32_MIN)}};
        for (const Row& r : table) {
            SCOPED_TRACE(r.name);
            // Both containers are emptied, or generals of the previous row would still count
            // towards the sum.
            data->m_stLoginData.team.clear();
            data->m_stLoginData.generals.clear();
            for (size_t i = 0; i < r.powers.size(); ++i) {
                // The first slot is the main hero, 10001; the others become 101 and 102. The ids
                // must differ, since they are the keys of the generals map.
                const int16_t id = static_cast<int16_t>(i == 0 ? 10001 : 100 + i);
                ORVL::TTeamGeneralDb slot;
                slot.generalId = id;
                // A team slot names a general by id and the power stands in the generals map under
                // that id, so both sides are filled.
                data->m_stLoginData.team.push_back(slot);
                ORVL::TGeneralInfo info;
                info.general.petId = id;
                info.fightPower = r.powers[i];
                data->m_stLoginData.generals[id] = info;
            }
            answerLadder(ladder(9, 8), 8);
            data->m_nArenaValue = 8;
            RankContestScene* scene = openContest();
            ASSERT_NE(scene, nullptr);
            ASSERT_NE(scene->m_pMyCard, nullptr);
            EXPECT_EQ(text(scene->m_pMyCard->m_pPowerLabel), r.shown);
            ASSERT_NE(scene->m_pMyCard->m_pPortrait, nullptr);
            EXPECT_FLOAT_EQ(scene->m_pMyCard->m_pPortrait->getScaleX(), 1.0f);
        }
        // Uses the contest left by the last table row. Its ladder has the player at rank 8, so
        // rank 6 is another member, with a power of 1000 + 6.
        RankContestScene* scene = contest();
        ASSERT_NO_FATAL_FAILURE(tapRow(scene, rowOfRank(scene, 6)));
        ASSERT_NE(scene->m_pTargetCard, nullptr);
        EXPECT_EQ(text(scene->m_pTargetCard->m_pPowerLabel), "1006") << "the member's fight power";
        EXPECT_EQ(text(scene->m_pTargetCard->m_pNameLabel), "侠客6");
        ASSERT_NE(scene->m_pTargetCard->m_pPortrait, nullptr);
        EXPECT_FLOAT_EQ(scene->m_pTargetCard->m_pPortrait->getScaleX(), -1.0f);
    }
    {
        SCOPED_TRACE("a top-list row: charm in full above the player, 80 % at or below; the pay line");
        RankContestScene* scene = contest();
        ASSERT_NE(scene, nullptr);
        // Decides which charm rule applies: rank 3 is above the player and shows all 99; rank 5
        // counts as "at or below" and shows 79.
        data->m_nArenaValue = 5;
        ORVL::TPvpMeiliAward charm;
        charm.rankFrom = 1;
        charm.rankEnd = 20;
        // The 80 % is cut towards zero: 99 gives 79.2 and shows 79, 7 gives 5.6 and shows 5,
        // INT32_MAX gives 1717986917.6 and shows 1717986917. INT32_MIN gives -1717986918.4 and
        // shows -1717986918.
        struct Row {
            int32_t rank;
            int32_t charm;
            int32_t sect;
            const char* shown;
        } table[] = {{3, 99, kSect, "99"},
                     {5, 99, kSect, "79"},
                     {9, 7, kSect, "5"},
                     {9, 7, 105, "0"},
                     {9, INT32_MAX, kSect, "1717986917"},
                     {9, INT32_MIN, kSect, "-1717986918"}};
        for (const Row& r : table) {
            SCOPED_TRACE(r.shown);
            charm.charm = r.charm;
            // The charm table stays under sect 104 while the pay table below follows the row's
            // sect. A member of sect 105 therefore finds no charm and shows 0, yet still has a pay
            // line.
            data->m_stConfData.pvpMeiliAwards = {{kSect, {charm}}};
            data->m_stConfData.pvpCDAwards = {{r.sect, {pay(1, 20, 40, 4)}}};
            // A fresh item for each row, so no label can keep text from the row before.
            RankTopItem item(scene);
            item.bindData(member("77", r.rank, "", r.sect));
            EXPECT_EQ(text(item.m_pCharmLabel), r.shown);
            EXPECT_EQ(text(item.m_pPayLabel), "30分钟+40荣誉") << "(joined)";
            EXPECT_EQ(text(item.m_pRankText), "第" + std::to_string(r.rank) + "名");
        }
        {
            SCOPED_TRACE("a general without a figure: the empty portrait keeps scale 1");
            RankTopItem bare(scene);
            ORVL::TArenaUserData nobody = member("79", 4);
            nobody.petId = 30999;
            bare.bindData(nobody);
            // The portrait object exists even without a figure; its height of 0 is what marks it
            // as empty.
            ASSERT_NE(bare.m_pPortrait, nullptr);
            EXPECT_EQ(bare.m_pPortrait->getHeight(), 0);
            EXPECT_FLOAT_EQ(bare.m_pPortrait->getScaleX(), 1.0f);
        }
        RankTopItem first(scene);
        first.bindData(member("78", 1));
        EXPECT_FALSE(first.m_pRankText->isVisible()) << "a medal instead of the rank";
    }
}

} // namespace
} // namespace sectranktest
