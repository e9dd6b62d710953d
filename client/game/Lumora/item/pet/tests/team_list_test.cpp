// The team list beside the formation on the real client, headless, over the
// formation's player fixture: the rows made for the own team and for another
// player's, the "+N" rule, the focus and its scroll (also with rows of no
// height, which scroll nothing), and the taps on a row and on the order button.
// One client for the whole table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "FightTeamItem.h"
#include "FightTeamPanel.h"
#include "ImageText.h"
#include "LMGameSystem.h"
#include "List.h"
#include "PanelLayout.h"
#include "PetFixtures.h"
#include "PetMainScene.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "ScreenHarness.h"
#include "../../../scene/pet/tests/pet_screen.h"
#include "SetPetTeamPanel.h"
#include "StudioManifest.h"

namespace teamlisttest {

using namespace tessel;
using screentest::ScreenHarness;

// The helpers read the panel's rows anew at each call and keep none, so a call made after a
// refresh or a second showFormation sees the list as it then is.
class TeamListTest : public pettest::PetScreenTest {
protected:
    FightTeamPanel* panel() { return formation()->m_pFightTeamPanel; }
    std::vector<FightTeamItem*> rows() {
        // Each entry has to be a FightTeamItem: the cast gives null for any other component, and
        // the helpers below dereference what they get here.
        std::vector<FightTeamItem*> out;
        for (Component* c : panel()->m_pList->getList())
            out.push_back(dynamic_cast<FightTeamItem*>(c));
        return out;
    }
    // What each row holds, in a word: "head", "open", "closed", "subs" or "?".
    std::vector<std::string> kinds() {
        std::vector<std::string> out;
        for (FightTeamItem* row : rows()) {
            // The picture is compared with actions 0, 1 and 3 of the row sprite. One that matches
            // none of them counts as a head, and a row with no picture at all gives "?".
            CAction* c = row->m_pHeadAction;
            out.push_back(copyOf(c, FightTeamItem::kRowSprite, 0)   ? "open"
                          : copyOf(c, FightTeamItem::kRowSprite, 1) ? "closed"
                          : copyOf(c, FightTeamItem::kRowSprite, 3) ? "subs"
                          : c != nullptr                            ? "head"
                                                                    : "?");
        }
        return out;
    }
    // The values come in list order, so an expected {0, 1, 2} fixes both the numbering and the
    // order of the rows.
    std::vector<int> indexes() {
        std::vector<int> out;
        for (FightTeamItem* row : rows())
            out.push_back(row->m_nIndex);
        return out;
    }
    std::vector<bool> openMarks() {
        std::vector<bool> out;
        // A mark that was not made counts the same as a hidden one.
        for (FightTeamItem* row : rows())
            out.push_back(row->m_pOpenMark != nullptr && row->m_pOpenMark->isVisible());
        return out;
    }
    std::vector<bool> noticeMarks() {
        std::vector<bool> out;
        for (FightTeamItem* row : rows())
            out.push_back(row->m_pNoticeMark != nullptr && row->m_pNoticeMark->isVisible());
        return out;
    }
    std::vector<std::string> plusNumbers() {
        std::vector<std::string> out;
        for (FightTeamItem* row : rows()) {
            const char* text = row->m_pPlusText->getString();
            // Empty stands for a hidden text as well as for one without a string, while a shown
            // zero reads "+0" and stays distinct.
            out.push_back(row->m_pPlusText->isVisible() && text != nullptr ? text : "");
        }
        return out;
    }
    // Gives the index of the one focused row, -1 for no focus and -2 for several: marks on rows 1
    // and 5 take the result from -1 to 1 to -2. An expected index therefore also proves that no
    // second row is marked.
    int focused() {
        int at = -1;
        for (FightTeamItem* row : rows())
            if (row->m_pFocusMark != nullptr && row->m_pFocusMark->isVisible())
                at = at == -1 ? row->m_nIndex : -2;
        return at;
    }
    // The list area's full height in the project.
    int fullHeight() { return panel()->getBaseInLayout(0, 0)->getHeight(); }

    // Its address goes to showFormation; as a member it lives past the end of the block that fills
    // it and of the test body.
    TTeamAllInfo other;
};

// The blocks share one client and run in order, each starting from the list, scroll and data the
// one before it left. A failed ASSERT leaves the whole test, so no later block runs on a screen
// that is missing.
TEST_F(TeamListTest, RowsFocusScrollAndTaps) {
    {
        SCOPED_TRACE("own team of three, four open positions");
        ASSERT_NE(enterFormation(), nullptr);
        ASSERT_EQ(formation()->m_pConfigManager->getCurrTeamConfMax(), 4);
        // Three generals fill positions 0 to 2. With four positions open, 3 is open but empty, 4
        // is closed, and the substitutes come last at 5.
        EXPECT_EQ(kinds(), (std::vector<std::string>{"head", "head", "head", "open", "closed", "subs"}));
        EXPECT_EQ(indexes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(openMarks(), (std::vector<bool>{false, false, false, true, false, false}));
        std::vector<bool> notices;
        // The expected marks come from the same flag query for positions 0 to 4. The substitutes'
        // row expects false without asking, because i < 5 fails first.
        for (int i = 0; i < 6; ++i)
            notices.push_back(i < 5 && data()->checkPetFlag(false, i));
        EXPECT_EQ(noticeMarks(), notices);
        EXPECT_EQ(rows()[0]->m_pHeadAction->getIntValue(0), 0);
        EXPECT_EQ(rows()[5]->m_pHeadAction->getIntValue(0), 5);
        EXPECT_TRUE(panel()->m_pOrderButton->isVisible());
        // The visible order button takes 50 points from the list; the last block checks the full
        // height with the button hidden.
        EXPECT_EQ(panel()->m_pList->getHeight(), fullHeight() - 50);
        EXPECT_EQ(focused(), 0);
    }
    {
        SCOPED_TRACE("class-up numbers: the hero none, star 4 its number, star 3 none");
        EXPECT_EQ(plusNumbers(), (std::vector<std::string>{"", "+2", "", "", "", ""}));
        // Both copies of each general are changed, the one in the login data and the one in the
        // team, so the result does not hang on which of them a row reads.
        for (ORVL::TGeneralInfo* g :
             {&data()->m_stLoginData.generals[petfix::kStar4], &data()->m_stTeamAllInfo.m_vTeamGenerals[1]})
            g->general.classPlus = 0;
        for (ORVL::TGeneralInfo* g :
             {&data()->m_stLoginData.generals[petfix::kStar3], &data()->m_stTeamAllInfo.m_vTeamGenerals[2]})
            g->general.classPlus = 3;
        panel()->refresh(0);
        // Star 4 shows its number even at 0, and star 3 shows none even at 3: the star decides
        // whether there is a number, not its value.
        EXPECT_EQ(plusNumbers(), (std::vector<std::string>{"", "+0", "", "", "", ""}));
    }
    {
        SCOPED_TRACE("focus on row 5 of a list four rows high");
        const int c = rows()[0]->getHeight();
        ASSERT_GT(c, 0);
        ASSERT_EQ(panel()->m_pList->getHeight(), 4 * c);
        panel()->focusPet(5);
        // Six rows end at 6c and the list shows 4c, so bringing row 5 to the lower edge needs a
        // scroll of 6c - 4c = 2c.
        EXPECT_EQ(panel()->m_pList->m_nViewPortY, 2 * c);
        EXPECT_EQ(focused(), 5);
        panel()->focusPet(1);
        EXPECT_EQ(panel()->m_pList->m_nViewPortY, 2 * c) << "a visible row scrolls nothing";
    }
    {
        SCOPED_TRACE("rows of no height scroll nothing and say so");
        // A list area under 50 points high leaves the list a negative height beside the order button.
        panel()->m_pList->setViewPortY(0);
        panel()->m_pList->setSize(panel()->m_pList->getWidth(), -10);
        // Only the first row loses its height, which is enough for the panel to report rows of
        // height 0.
        rows()[0]->setSize(rows()[0]->getWidth(), 0);
        testing::internal::CaptureStderr();
        panel()->autoSetViewPort(5);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(panel()->m_pList->m_nViewPortY, 0);
        EXPECT_NE(log.find("FightTeamPanel: studio scene 78 has rows of height 0"), std::string::npos) << log;
    }
    {
        SCOPED_TRACE("an empty list does not scroll");
        panel()->clearResource();
        // Index 3 has no row any more; the call has to return without reading one.
        panel()->autoSetViewPort(3);
        EXPECT_TRUE(panel()->m_pList->getList().empty());
        EXPECT_EQ(panel()->m_pList->m_nViewPortY, 0);
    }
    {
        SCOPED_TRACE("five open positions: five rows and the substitutes");
        petfix::FormationOptions five;
        five.avatarLevel = petfix::kFiveOpenLevel;
        // The new level takes effect on the rows through the showFormation that follows, which
        // also fills the list the last block emptied.
        petfix::dressFormation(*data(), five);
        ASSERT_NE(showFormation(100), nullptr);
        ASSERT_EQ(formation()->m_pConfigManager->getCurrTeamConfMax(), 5);
        // Only position 4 differs from the first block, open instead of closed; the list keeps its
        // six rows.
        EXPECT_EQ(kinds(), (std::vector<std::string>{"head", "head", "head", "open", "open", "subs"}));
        EXPECT_EQ(indexes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
    {
        SCOPED_TRACE("a tap on a row focuses it and shows its position");
        PetMainScene* scene = formation();
        // The tap point below adds up the positions of panel, list, row and picture but no scroll,
        // so it is right only with the list at the top.
        panel()->m_pList->setViewPortY(0);
        FightTeamItem* row = rows()[1];
        List* list = panel()->m_pList;
        screen.tapRect(panel()->getX() + list->getX() + row->getX() + row->m_pHeadAction->getX(),
                       panel()->getY() + list->getY() + row->getY() + row->m_pHeadAction->getY(),
                       row->m_pHeadAction->getWidth(), row->m_pHeadAction->getHeight());
        screen.tick();
        EXPECT_EQ(focused(), 1);
        EXPECT_EQ(scene->m_nSelIndex, 1);
    }
    {
        SCOPED_TRACE("the order button opens the fight order of the battle team");
        PetMainScene* scene = formation();
        CSprite* button = panel()->m_pOrderButton;
        screen.tapRect(panel()->getX() + button->getX(), panel()->getY() + button->getY(), button->getWidth(),
                       button->getHeight());
        screen.tick();
        ASSERT_NE(scene->m_pSetPetTeamPanel, nullptr);
        EXPECT_TRUE(scene->hasPopComponent(scene->m_pSetPetTeamPanel));
        EXPECT_EQ(scene->m_pSetPetTeamPanel->m_nTeamKind, TEAM_ITEM_MAIN);
        // Hidden again, so that the pop-up is not left over the formation for the next block.
        scene->m_pSetPetTeamPanel->hide();
    }
    {
        SCOPED_TRACE("another player's team of two");
        other = petfix::otherTeam(petfix::kStrangerUid);
        ASSERT_NE(showFormation(0, 0, 2, 0, &other), nullptr);
        // Another player's list has no open or closed positions: two heads and then the
        // substitutes, whose index is therefore 2 and not 5.
        EXPECT_EQ(kinds(), (std::vector<std::string>{"head", "head", "subs"}));
        EXPECT_EQ(indexes(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(noticeMarks(), (std::vector<bool>{false, false, false}));
        EXPECT_FALSE(panel()->m_pOrderButton->isVisible());
        EXPECT_EQ(panel()->m_pList->getHeight(), fullHeight());
    }
}

// The project file is outside input: without the list's layouts and row
// pictures the list still makes its rows and scrolls, and says what it lacks.
class TeamListBareProjectTest : public TeamListTest {
protected:
    // The layers stay and only their placements go, so a lookup finds the layer but no element on
    // it. The size checks keep the edit within a project that has fewer scenes or sprites.
    void editOptions(ScreenHarness::Options& options) override {
        options.editDemoProject = [](StudioProject& project) {
            for (size_t scene : {size_t{FightTeamPanel::kStudioScene}, size_t{FightTeamItem::kStudioScene}})
                if (scene < project.scenes.size())
                    for (StudioMapLayer& layer : project.scenes[scene].layers)
                        layer.placements.clear();
            if (size_t{FightTeamItem::kRowSprite} < project.sprites.size())
                project.sprites[FightTeamItem::kRowSprite] = StudioSprite();
        };
    }
};

TEST_F(TeamListBareProjectTest, MissingLayoutsAndPicturesAreSkippedWithALogLine) {
    testing::internal::CaptureStderr();
    // The result is kept and asserted only after the capture has ended; a failed ASSERT in between
    // would leave stderr captured.
    const bool shown = enterFormation() != nullptr;
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(shown);
    EXPECT_EQ(panel()->m_pOrderButton, nullptr);
    // The rows come from the team and not from the layout, so all six exist even with nothing to
    // place them by.
    EXPECT_EQ(indexes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(rows()[3]->m_pHeadAction, nullptr) << "no open-position picture";
    EXPECT_EQ(rows()[0]->m_pFrame, nullptr);
    EXPECT_EQ(rows()[0]->m_pBaseAction, nullptr);
    for (const char* line :
         {"studio scene 77 has no layout element 0 on layer 0", "studio scene 77 has no layout element 0 on layer 1",
          "studio scene 78 has no layout element 0 on layer 0", "studio sprite 478 has no action 0"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // Choosing a row still reaches the scene's selection, although the rows have no layout to take
    // their size from.
    panel()->focusPet(5);
    EXPECT_EQ(formation()->m_nSelIndex, 5);
}

} // namespace teamlisttest
