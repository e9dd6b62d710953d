// The recommended groups view on the real client after the login road on
// "play", over the groups of the team-and-groups fixture: headers and groups by
// category, the chosen group's members, the fate bonuses and the second-team
// rows on the two tabs, the detail in its species view, the back sprite and the
// screenshots of both tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CAction.h"
#include "CGeneralInfoPanel.h"
#include "CSprite.h"
#include "GVAttrAddItem.h"
#include "GVPetItem.h"
#include "List.h"
#include "PetGroupViewScene.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "TeamGroupPlayer.h"
#include "pet_screen.h"

namespace groupviewtest {

using namespace tessel;
using pettest::labelText;
using screentest::ScreenHarness;
using TG = TeamGroupPlayer;

// Most helpers look the scene up again through view() and use it without a null check, so they may
// run only while the group view is the current scene. The row helpers return borrowed pointers
// into the scene's lists, so fetch them again after a tap or a new showing that refills a list.
class GroupViewTest : public pettest::PetScreenTest {
protected:
    PetGroupViewScene* enterView() {
        // The fixture's groups go into the loaded config after login and before the scene is
        // shown, so its first fill already has them. Null means the login road failed or the view
        // did not come up, and the caller has to assert on it.
        if (enterHome() == nullptr)
            return nullptr;
        TG::addGroupConf(data()->m_stConfData);
        showAfresh(SCENE_PET_GROUP_VIEW, nullptr, true);
        return view();
    }
    PetGroupViewScene* view() { return screen.currentScene<PetGroupViewScene>(SCENE_PET_GROUP_VIEW); }
    // The live list by reference, with headers and groups mixed in display order, so an index
    // counts both kinds.
    std::vector<Component*>& entries() { return view()->m_pGroupList->getList(); }
    // Finds a group by the id kept in its sprite's value 0. The cast passes over entries of
    // another type, and an id that is not listed gives null.
    CSprite* groupSprite(int32_t id) {
        for (Component* c : entries())
            if (auto* s = dynamic_cast<CSprite*>(c); s != nullptr && s->getIntValue(0) == id)
                return s;
        return nullptr;
    }
    // Taps a component the list or the scene shows, origin the list's.
    void tapIn(Component* list, Component* c) {
        // A fatal assertion leaves only this helper; the calling test goes on after it.
        ASSERT_NE(c, nullptr);
        // A list's child has its position relative to the list, so the list's origin is added to
        // reach the screen point.
        tapComponent(c, list->getX(), list->getY());
        screen.tick();
    }
    void tapTab(int tag) {
        tapSprite(view(), tag);
        screen.tick();
    }
    // Both tabs use the same detail list, so the cast picks out the rows of one kind, and the
    // result depends on which tab is chosen at the time. List order is kept, which lets the test
    // compare row i with member i of the fixture.
    std::vector<GVAttrAddItem*> attrRows() {
        std::vector<GVAttrAddItem*> out;
        for (Component* c : view()->m_pDetailList->getList())
            if (auto* r = dynamic_cast<GVAttrAddItem*>(c))
                out.push_back(r);
        return out;
    }
    std::vector<GVPetItem*> petRows() {
        std::vector<GVPetItem*> out;
        for (Component* c : view()->m_pDetailList->getList())
            if (auto* r = dynamic_cast<GVPetItem*>(c))
                out.push_back(r);
        return out;
    }
};

// The list, the first group chosen at once, its members and the second-team
// tab; then the attribute tab's sums, kept for the next group; the detail in
// its species view from a member figure and from a second-team row, on the
// view shown again; the back sprite goes back along the history.
TEST_F(GroupViewTest, CategoriesGroupsMembersTabsDetailsAndBack) {
    PetGroupViewScene* s = enterView();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("two headers, each followed by its groups; the empty category has none");
        // Five is two headers plus three groups. The size is asserted first because the fixed
        // indexes below would otherwise read past the end.
        ASSERT_EQ(entries().size(), 5u);
        // The header's picture index is the category less 4, so a category of 6 would take index
        // 2.
        EXPECT_TRUE(copyOf(entries()[0], PetGroupViewScene::kCategoryObject, TG::kFirstCategory - 4));
        EXPECT_EQ(dynamic_cast<CSprite*>(entries()[1])->getIntValue(0), TG::kBigGroup);
        EXPECT_EQ(dynamic_cast<CSprite*>(entries()[2])->getIntValue(0), TG::kGapGroup);
        EXPECT_TRUE(copyOf(entries()[3], PetGroupViewScene::kCategoryObject, TG::kSecondCategory - 4));
        EXPECT_EQ(dynamic_cast<CSprite*>(entries()[4])->getIntValue(0), TG::kLoneGroup);
        const std::pair<int, int> header = sizeOf(PetGroupViewScene::kCategoryObject, 1);
        // The entry is 15 higher than its picture: a picture 30 high would give 45. Measuring the
        // resource keeps the check valid when the art changes.
        EXPECT_EQ(entries()[0]->getHeight(), header.second + 15);
        EXPECT_EQ(screen.joinedTexts(entries()[1]), "天龙");
    }
    {
        SCOPED_TRACE("the first group chosen at once: four of five members, the second-team tab with six of eight");
        // Nothing has been tapped yet, so this selection comes from showing the view. Sub-index 1
        // is the chosen look and 0 the plain one, for groups and tabs alike.
        EXPECT_EQ(s->m_pSelGroupSprite, groupSprite(TG::kBigGroup));
        EXPECT_EQ(s->m_pSelGroupSprite->GetSubIndex(), 1);
        EXPECT_EQ(groupSprite(TG::kGapGroup)->GetSubIndex(), 0);
        ASSERT_EQ(s->m_vMemberFigures.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(s->m_vMemberFigures[i]->getIntValue(0), TG::kMain[i]);
            EXPECT_EQ(s->m_vMemberFigures[i]->getX(), s->m_vMemberBases[i]->getX());
            EXPECT_EQ(labelText(s->m_vMemberNames[i]), root()->m_pConfigManager->getSpecName(TG::kMain[i]));
            // Member names take their colour from the group's star, while the second-team rows
            // below take theirs from the quality of each species.
            EXPECT_EQ(s->m_vMemberNames[i]->getFrontColor(),
                      static_cast<uint32_t>(ConfigManager::getColorByLevel(TG::kBigGroupStar)));
        }
        ASSERT_EQ(s->m_vMemberMarks.size(), 1u) << "the one member with a mark";
        EXPECT_TRUE(copyOf(s->m_vMemberMarks[0], PetGroupViewScene::kMarkObject, TG::kMarkIndex));
        EXPECT_TRUE(s->m_bShowOffTeam);
        EXPECT_EQ(s->m_pOffTeamTab->GetSubIndex(), 1);
        EXPECT_EQ(s->m_pAttrTab->GetSubIndex(), 0);
        const std::vector<GVPetItem*> rows = petRows();
        ASSERT_EQ(rows.size(), 6u);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i]->m_nPetId, TG::kSecond[i]);
        ORVL::TSpeciesInfoCF species;
        root()->m_pConfigManager->getSpeciesInfoCF(TG::kSecond[1], species);
        EXPECT_EQ(labelText(rows[1]->m_pNameLabel), species.name);
        EXPECT_EQ(rows[1]->m_pNameLabel->getFrontColor(),
                  static_cast<uint32_t>(ConfigManager::getColorByLevel(species.quality)));
        EXPECT_GE(s->getComponentIndexOf(s->m_pBackSprite), s->getComponentIndexOf(s->m_vMemberFigures.back()))
            << "the back sprite above the figures";
    }
    // Pixels stay on across the tab switch until both screenshots are taken.
    screen.setPixels(true);
    screen.tick(2);
    {
        const ScreenHarness::Shot shot = screen.shoot("group-view-second-team", "pet");
        EXPECT_TRUE(shot.ok()) << shot.problem;
    }
    {
        SCOPED_TRACE("the attribute tab: kinds by sum, the sum in whole percent, green above 0");
        tapTab(PetGroupViewScene::kAttrTabTag);
        EXPECT_FALSE(s->m_bShowOffTeam);
        EXPECT_EQ(s->m_pAttrTab->GetSubIndex(), 1);
        EXPECT_EQ(s->m_pOffTeamTab->GetSubIndex(), 0);
        const std::vector<GVAttrAddItem*> rows = attrRows();
        ASSERT_EQ(rows.size(), 4u) << "four of the five members";
        const uint32_t green = 0xFF00FF00u, white = 0xFFFFFFFFu;
        // Row i belongs to member i of the fixture, so both must change together. The percent is
        // the sum over 100, cut toward zero: -150 gives -1, where rounding down would give -2. The
        // plus sign stands before any number, and zero or less stays white.
        struct Want {
            const char* what;
            const char *hp, *attack, *outDef, *inDef;
            uint32_t hpColour, attackColour, outColour, inColour;
        } wants[] = {
            {"a split fate counts, one with an outsider does not", "+0%", "+2%", "+0%", "+0%", white, green, white,
             white},
            {"an empty value map adds 0, -150 reads +-1% in white", "+0%", "+0%", "+0%", "+-1%", white, white, white,
             white},
            {"kinds 3 and 7 add to attack, 5 to HP, 6 to nothing", "+3%", "+2%", "+0%", "+0%", green, green, white,
             white},
            {"the smallest key's value; kind 2 adds to external defence", "+0%", "+1%", "+2%", "+0%", white, green,
             green, white},
        };
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(wants[i].what);
            EXPECT_EQ(rows[i]->m_nPetId, TG::kMain[i]);
            EXPECT_EQ(labelText(rows[i]->m_pHpValue), wants[i].hp);
            EXPECT_EQ(labelText(rows[i]->m_pAttackValue), wants[i].attack);
            EXPECT_EQ(labelText(rows[i]->m_pOutDefValue), wants[i].outDef);
            EXPECT_EQ(labelText(rows[i]->m_pInDefValue), wants[i].inDef);
            EXPECT_EQ(rows[i]->m_pHpValue->getFrontColor(), wants[i].hpColour);
            EXPECT_EQ(rows[i]->m_pAttackValue->getFrontColor(), wants[i].attackColour);
            EXPECT_EQ(rows[i]->m_pOutDefValue->getFrontColor(), wants[i].outColour);
            EXPECT_EQ(rows[i]->m_pInDefValue->getFrontColor(), wants[i].inColour);
        }
    }
    {
        const ScreenHarness::Shot shot = screen.shoot("group-view-attributes", "pet");
        EXPECT_TRUE(shot.ok()) << shot.problem;
    }
    screen.setPixels(false);
    {
        SCOPED_TRACE("another group keeps the tab; a member id 0 gets no figure or name");
        tapIn(s->m_pGroupList, groupSprite(TG::kGapGroup));
        EXPECT_EQ(s->m_pSelGroupSprite, groupSprite(TG::kGapGroup));
        EXPECT_EQ(groupSprite(TG::kBigGroup)->GetSubIndex(), 0);
        EXPECT_FALSE(s->m_bShowOffTeam);
        EXPECT_EQ(s->m_stGroup.id, TG::kGapGroup);
        // Figures are packed while bases go by position: the empty member leaves no entry, so
        // figure 1 stands on base 2. An index into one is therefore no index into the other.
        ASSERT_EQ(s->m_vMemberFigures.size(), 2u);
        EXPECT_EQ(s->m_vMemberFigures[0]->getIntValue(0), TG::kMain[2]);
        EXPECT_EQ(s->m_vMemberFigures[1]->getIntValue(0), TG::kMain[1]);
        EXPECT_EQ(s->m_vMemberFigures[1]->getX(), s->m_vMemberBases[2]->getX()) << "position 2";
        EXPECT_EQ(attrRows().size(), 3u);
        // This also sets up the next blocks: the view shown again must come back on this tab, and
        // the row tapped later exists only there.
        tapTab(PetGroupViewScene::kOffTeamTabTag);
        EXPECT_EQ(petRows().size(), 1u);
    }
    {
        SCOPED_TRACE("the view shown again: the first group, the tab last used");
        showAfresh(SCENE_PET_GROUP_VIEW, nullptr, true);
        // The pointer is taken again, as the scene now shown need not be the same object. The gap
        // group was chosen last, yet the choice starts over at the first group while the tab is
        // kept.
        s = view();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_stGroup.id, TG::kBigGroup);
        EXPECT_TRUE(s->m_bShowOffTeam);
    }
    {
        SCOPED_TRACE("a member figure");
        tapComponent(s->m_vMemberFigures[1]);
        screen.tick();
        ASSERT_NE(s->m_pInfoPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pInfoPanel));
        EXPECT_EQ(labelText(s->m_pInfoPanel->m_pNameLabel), root()->m_pConfigManager->getSpecName(TG::kMain[1]));
        EXPECT_FALSE(shown(s->m_pInfoPanel->m_pGenerateBtn));
        EXPECT_FALSE(shown(s->m_pInfoPanel->m_pChangeBtn));
        // The panel has to be gone before the next block, or its check for an open pop-up would
        // pass on this one.
        s->m_pInfoPanel->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("a second-team row's frame");
        // With too few rows, at() throws and the test fails there instead of reading past the end.
        GVPetItem* row = petRows().at(2);
        ScrollList* list = s->m_pDetailList;
        // The frame lies inside the row and the row inside the list, so both origins add up: a
        // list at 100 and a row at 40 give 140.
        tapSprite(row, GVPetItem::kFrameTag, list->getX() + row->getX(), list->getY() + row->getY());
        screen.tick();
        EXPECT_TRUE(s->hasPopComponent(s->m_pInfoPanel));
        EXPECT_EQ(labelText(s->m_pInfoPanel->m_pNameLabel), root()->m_pConfigManager->getSpecName(TG::kSecond[2]));
        s->m_pInfoPanel->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("the back sprite");
        // A copy taken before the tap, since going back shortens the history. Two entries are
        // needed, as size() - 2 is unsigned and would wrap below that. With three entries, two
        // remain and the scene of before[1] is current.
        const std::vector<ESceneIndex> before = history();
        ASSERT_GE(before.size(), 2u);
        tapComponent(s->m_pBackSprite);
        screen.tick();
        EXPECT_EQ(history().size(), before.size() - 1);
        EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(before[before.size() - 2]));
    }
}

} // namespace groupviewtest
