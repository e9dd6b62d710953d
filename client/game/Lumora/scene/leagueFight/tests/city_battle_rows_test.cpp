// The city battle's challenge row and match report row on the real client,
// headless, on a test scene holding the city map screen, with the test clock and
// the device at UTC+8. One started client per case; the rows of a table are made
// anew on the same scene.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CommData.h"
#include "ImageText.h"
#include "LFComm.h"
#include "LFChallengeItem.h"
#include "LFMapScene.h"
#include "LFReportItem.h"
#include "LMGameSystem.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "StringItem.h"
#include "StudioModel.h"
#include "fake_clock.h"

namespace citybattlerows {
namespace {

using namespace tessel;
using screentest::ScreenHarness;

// The cases share one way of working: startMap() brings up the client and the scene, place() puts
// a row on it, and the checks then read the row's labels and sprites. map and data are not usable
// before startMap().
class CityBattlePiecesRows : public screentest::ScreenFixture {
protected:
    // The options have to be given here, because edits to the project only count if they are in
    // place when the client starts. As with any ASSERT in a helper, a failure leaves only this
    // function, hence the ASSERT_NO_FATAL_FAILURE around each call.
    void startMap(const ScreenHarness::Options& options = {}) {
        ASSERT_TRUE(screen.start(options)) << screen.error();
        screen.setPixels(false);
        data = screen.root()->m_pCommData;
        map = new LFMapScene(screen.mainProject());
        screen.show(map);
        screen.tick();
    }
    // Works for either kind of row and hands back the same pointer, so a case can read its fields.
    // The tick lets the client run a frame with the row in place. Rows of earlier table entries
    // stay on the scene, so checks go through the returned pointer and not through the scene.
    template <class Row> Row* place(Row* row) {
        map->append(row);
        map->addToRecycleList(row);
        screen.tick();
        return row;
    }
    static std::string digits(ImageText* gain) {
        return gain != nullptr && gain->getString() != nullptr ? gain->getString() : "<none>";
    }
    // The label stands on its layout element of the row's scene.
    static void expectOn(StudioWindow* row, StringItem* label, int tag) {
        // The expected place is read from the row's own layout, so the check holds if the layout
        // is rearranged. The last line makes sure the label is a child of the row and does not
        // merely have the right coordinates.
        CABase* place = row->getBaseInLayout(0, tag);
        ASSERT_NE(place, nullptr) << tag;
        EXPECT_EQ(label->getX(), place->getX()) << tag;
        EXPECT_EQ(label->getY(), place->getY()) << tag;
        EXPECT_GE(row->getComponentIndexOf(label), 0) << tag;
    }

    lumora_test::FixedTimeZone zone{"CST-8"};
    LFMapScene* map = nullptr;
};

// The numbers are shown unchanged, without clamping or shortening: a level of -3 stays -3 and both
// ends of int32 appear in full. An empty league name gives an empty label.
TEST_F(CityBattlePiecesRows, TheChallengeRowShowsTheLeagueAsItCame) {
    ASSERT_NO_FATAL_FAILURE(startMap());
    const struct {
        const char* name;
        int32_t level, value, count;
        const char* levelText;
        const char* valueText;
        const char* countText;
    } rows[] = {
        {"", -3, 0, 0, "-3", "0", "0"},
        {"青龙帮", INT32_MAX, INT32_MIN, 12, "2147483647", "-2147483648", "12"},
        {"白虎堂", INT32_MIN, INT32_MAX, INT32_MIN, "-2147483648", "2147483647", "-2147483648"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.levelText);
        ORVL::TCityBattleInfo info;
        info.leagueId = "700";
        info.leagueName = r.name;
        info.level = r.level;
        info.rankValue = r.value;
        // aux4 and aux5 hold values no label expects, so a count taken from the wrong field would
        // show 44 or 55 instead of aux6.
        info.aux4 = 44;
        info.aux5 = 55;
        info.aux6 = r.count;
        auto* row = place(new LFChallengeItem(map, info));
        EXPECT_EQ(row->m_pScene, map);
        EXPECT_EQ(row->m_stInfo.leagueName, r.name);
        EXPECT_EQ(text(row->m_pNameLabel), r.name);
        EXPECT_EQ(text(row->m_pLevelLabel), r.levelText);
        EXPECT_EQ(text(row->m_pValueLabel), r.valueText);
        EXPECT_EQ(text(row->m_pCountLabel), r.countText);
        EXPECT_EQ(row->m_pNameLabel->getFrontColor(), 0xFF00FF00u) << "the name is green";
        // Only the name gets the green; the level keeps another colour, which shows that the
        // colour is not set for the whole row.
        EXPECT_NE(row->m_pLevelLabel->getFrontColor(), 0xFF00FF00u);
        EXPECT_EQ(row->m_pValueLabel->m_nAlign, 1);
        EXPECT_EQ(row->m_pCountLabel->m_nAlign, 1);
        expectOn(row, row->m_pNameLabel, LFChallengeItem::kNameTag);
        expectOn(row, row->m_pLevelLabel, LFChallengeItem::kLevelTag);
        expectOn(row, row->m_pValueLabel, LFChallengeItem::kValueTag);
        expectOn(row, row->m_pCountLabel, LFChallengeItem::kCountTag);
    }
}

// Only a result of 1 makes the first side the winner; 0, 2 and both ends of int32 give it to the
// second. The winner has frame 0 and the loser frame 1, and only the winner shows its stars, so
// result 1 with 5 and 9 stars gives x+5 and an empty text.
TEST_F(CityBattlePiecesRows, TheReportRowShowsTheWinnerItsGainTheTitleAndTheOwnLeague) {
    ASSERT_NO_FATAL_FAILURE(startMap());
    const struct {
        int32_t result;
        int32_t starsA, starsB;
        int index, fightType;
        int32_t ownLeague;
        int firstFrame;
        const char* firstGain;
        const char* secondGain;
        const char* title;
        // The title carries the index only for fight type 1, so index 3 reads as the third match
        // there but is ignored for type 3. Types 2, 3 and 5 have fixed names, and type 0 falls
        // back to a dash. A row is the player's own if either side's id matches.
        bool own;
    } rows[] = {
        {1, 5, 9, 1, 1, 700, 0, "x+5", "", "第1场", true},
        {0, 5, 9, 3, 1, 800, 1, "", "x+9", "第3场", true},
        {2, 5, 9, 3, 3, 701, 1, "", "x+9", "塔楼战", false},
        {1, 0, 9, 12, 3, 0, 0, "x+0", "", "塔楼战", false},
        {INT32_MIN, 1, INT32_MAX, 2, 5, 800, 1, "", "x+2147483647", "大厅战", true},
        {INT32_MAX, INT32_MIN, INT32_MIN, 1, 0, 700, 1, "", "x+-2147483648", " - ", true},
        {1, INT32_MAX, 3, 7, 2, 900, 0, "x+2147483647", "", "巷内战", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "result " << r.result << " type " << r.fightType);
        // Set before the row is made, because the row compares the player's league with both sides
        // while it is built. The profile holds a number and the sides hold text, so 700 has to
        // match "700".
        data->m_stProfile.leagueSelf.leagueId = r.ownLeague;
        ORVL::TLeaugeMatchPair pair;
        pair.sideA.leagueId = "700";
        pair.sideA.leagueName = "青龙帮";
        pair.sideA.stars = r.starsA;
        pair.sideB.leagueId = "800";
        pair.sideB.leagueName = "白虎堂";
        pair.sideB.stars = r.starsB;
        pair.result = r.result;
        auto* row = place(new LFReportItem(screen.mainProject(), pair, r.index, r.fightType));
        ASSERT_NE(row->m_pFirstResult, nullptr);
        ASSERT_NE(row->m_pSecondResult, nullptr);
        EXPECT_EQ(row->m_pFirstResult->GetSubIndex(), r.firstFrame);
        EXPECT_EQ(row->m_pSecondResult->GetSubIndex(), 1 - r.firstFrame);
        EXPECT_FALSE(row->m_pFirstResult->m_bPressEffect);
        EXPECT_FALSE(row->m_pSecondResult->m_bPressEffect);
        EXPECT_EQ(digits(row->m_pFirstGain), r.firstGain);
        EXPECT_EQ(digits(row->m_pSecondGain), r.secondGain);
        EXPECT_EQ(text(row->m_pFirstNameLabel), "青龙帮");
        EXPECT_EQ(text(row->m_pSecondNameLabel), "白虎堂");
        EXPECT_EQ(text(row->m_pTitleLabel), r.title);
        // The mark exists in every row and is only hidden when the player's league is neither
        // side, so a later refresh can show or hide it.
        ASSERT_NE(row->m_pOwnMark, nullptr);
        EXPECT_EQ(row->m_pOwnMark->isVisible(), r.own);
        expectOn(row, row->m_pFirstNameLabel, LFReportItem::kFirstNameTag);
        expectOn(row, row->m_pSecondNameLabel, LFReportItem::kSecondNameTag);
        expectOn(row, row->m_pTitleLabel, LFReportItem::kTitleTag);
        EXPECT_EQ(row->m_pFirstGain->getX(), row->getBaseInLayout(0, LFReportItem::kFirstGainTag)->getX());
        EXPECT_EQ(row->m_pSecondGain->getY(), row->getBaseInLayout(0, LFReportItem::kSecondGainTag)->getY());
    }
}

// Expanding swaps the ground to frame 2 and turns its pressed look off; collapsing restores both.
// The two must change together, otherwise a press on an expanded row would still change its
// ground.
TEST_F(CityBattlePiecesRows, TheReportRowsExpandedLookAndItsHighlight) {
    ASSERT_NO_FATAL_FAILURE(startMap());
    data->m_stProfile.leagueSelf.leagueId = 700;
    ORVL::TLeaugeMatchPair pair;
    pair.sideA.leagueId = "700";
    pair.sideB.leagueId = "800";
    pair.result = 1;
    auto* row = place(new LFReportItem(screen.mainProject(), pair, 1, FIGHT_TYPE_OUTER));
    CSprite* ground = ScreenHarness::spriteOf(row, LFReportItem::kGroundTag);
    ASSERT_NE(ground, nullptr);
    EXPECT_FALSE(row->m_bExtended);
    EXPECT_EQ(ground->GetSubIndex(), 0);
    EXPECT_TRUE(ground->m_bPressEffect);

    row->setExtendStatus(true);
    EXPECT_TRUE(row->m_bExtended);
    EXPECT_EQ(ground->GetSubIndex(), 2);
    EXPECT_FALSE(ground->m_bPressEffect) << "expanded without the pressed look";
    // The refresh fills the row again from its data, so it has to take m_bExtended into account
    // and not put the ground back to frame 0.
    row->refreshInfo();
    EXPECT_EQ(ground->GetSubIndex(), 2) << "a refresh keeps the expanded look";

    row->setExtendStatus(false);
    EXPECT_EQ(ground->GetSubIndex(), 0);
    EXPECT_TRUE(ground->m_bPressEffect);

    // The highlight is the first action of object 1232, at the row's origin, not focusable.
    CAction* mark = row->m_pOwnMark;
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->getX(), 0);
    EXPECT_EQ(mark->getY(), 0);
    EXPECT_FALSE(mark->isFocusable());
    EXPECT_GE(row->getComponentIndexOf(mark), 0);
    // Changing the profile does nothing to a row already made; the mark follows only at the next
    // refreshInfo.
    data->m_stProfile.leagueSelf.leagueId = 701;
    row->refreshInfo();
    EXPECT_FALSE(mark->isVisible()) << "the player's league is neither side now";
}

TEST_F(CityBattlePiecesRows, RowsOfAProjectWithoutTheirLayoutsAndPicturesShowTheirTexts) {
    // A project file is outside input: the rows' layouts, the digits and the highlight are emptied.
    ScreenHarness::Options options;
    options.editDemoProject = [](StudioProject& project) {
        // The size checks keep the edit inside a project that has fewer scenes or sprites.
        // Elements and placements are emptied together, so no placement is left naming an element
        // that is gone.
        for (size_t id : {566u, 567u})
            if (project.scenes.size() > id)
                for (auto& layer : project.scenes[id].layers) {
                    layer.elements.clear();
                    layer.placements.clear();
                }
        for (size_t id : {1232u, 1423u})
            if (project.sprites.size() > id)
                project.sprites[id].actions.clear();
    };
    ASSERT_NO_FATAL_FAILURE(startMap(options));
    ORVL::TCityBattleInfo info;
    info.leagueName = "青龙帮";
    info.level = 4;
    auto* challenge = place(new LFChallengeItem(map, info));
    EXPECT_EQ(text(challenge->m_pNameLabel), "青龙帮");
    EXPECT_EQ(text(challenge->m_pLevelLabel), "4");
    // With no layout element to stand on, the label keeps the position 0 and still carries its
    // text.
    EXPECT_EQ(challenge->m_pNameLabel->getX(), 0);

    data->m_stProfile.leagueSelf.leagueId = 700;
    ORVL::TLeaugeMatchPair pair;
    pair.sideA.leagueId = "700";
    pair.sideA.leagueName = "青龙帮";
    pair.sideB.leagueName = "白虎堂";
    pair.result = 1;
    auto* report = place(new LFReportItem(screen.mainProject(), pair, 2, FIGHT_TYPE_OUTER));
    // The result pictures come from the layout and the mark from object 1232, so all three are
    // null here, even though the player's league 700 is the first side. The row has to check each
    // of them before use.
    EXPECT_EQ(report->m_pFirstResult, nullptr);
    EXPECT_EQ(report->m_pSecondResult, nullptr);
    EXPECT_EQ(report->m_pOwnMark, nullptr);
    EXPECT_EQ(digits(report->m_pFirstGain), "x+0") << "the digit sprite is there without pictures";
    // The title is made from the index and the fight type alone, so it survives the loss of the
    // layout.
    EXPECT_EQ(text(report->m_pTitleLabel), "第2场");
    EXPECT_EQ(text(report->m_pSecondNameLabel), "白虎堂");
    // There is no ground sprite to switch now; the call must still record the state and not touch
    // the missing picture.
    report->setExtendStatus(true);
    EXPECT_TRUE(report->m_bExtended);
}

} // namespace
} // namespace citybattlerows
