// The formation's second-team tab on the real client after the login road on
// "play", over the formation's fixture with the second-team opening levels: the
// six slots and their looks by level and content, the slots' taps on the own
// team and on another player's, the pages of the battle team with their names
// and fates, and the page turning.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../../scene/pet/tests/pet_screen.h"
#include "CAction.h"
#include "CGeneralInfoPanel.h"
#include "ConfigManager.h"
#include "ImageText.h"
#include "OffLineTeamPanel.h"
#include "OffTeamItem.h"
#include "Page.h"
#include "PetListScene.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "TeamGroupPlayer.h"
#include "TeamPetInfoPanel.h"

namespace secondteamtest {

using namespace tessel;
using pettest::labelText;
using screentest::ScreenHarness;
using namespace petfix;

// Shared helpers for the second-team tab, which is position 5 of select(). The accessors go
// through formation() at each call and keep no pointer, so they follow whichever formation scene a
// test has last brought up.
class SecondTeamTest : public pettest::PetScreenTest {
protected:
    // The formation with the opening levels, on the second-team position.
    PetMainScene* enterTab() {
        PetMainScene* f = enterFormation();
        if (f == nullptr)
            return nullptr;
        // The opening levels go into the configuration before position 5 is selected, so the tab
        // finds them when it is first shown. A null return means the formation was not reached;
        // the test asserts on it before using panel().
        TeamGroupPlayer::addSecondTeamConf(data()->m_stConfData);
        select(5);
        return formation();
    }
    OffLineTeamPanel* panel() { return formation()->m_pOffLineTeamPanel; }
    // Slots count from 1 and the vector from 0, so slot(3) reads element 2. An n outside the list
    // makes at() throw, and the test fails instead of reading past the end.
    OffTeamItem* slot(int n) { return panel()->m_vSlots.at(static_cast<size_t>(n - 1)); }
    // The slot's add button, tapped where the screen shows it.
    void tapSlot(int n) {
        OffTeamItem* item = slot(n);
        ScrollList* list = panel()->m_pSlotList;
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(item->m_pAddButton, nullptr);
        // The button's position is relative to its slot item, so the offsets of panel, list and
        // item are added up to reach the place on the screen.
        tapComponent(item->m_pAddButton, panel()->getX() + list->getX() + item->getX(),
                     panel()->getY() + list->getY() + item->getY());
        screen.tick();
    }
    // Level and second team, then the tab again as the team list shows it.
    void reshow(int16_t level, const std::map<int32_t, int16_t>& second) {
        // Level and team are written first, because the tab picks them up when it is shown.
        // Selecting 0 takes the panel off the formation and selecting 5 puts it back with the new
        // data. In the map the key is the slot number and the value the general's id.
        data()->m_stProfile.avatarLvl = level;
        TeamGroupPlayer::placeSecondTeam(*data(), second);
        select(0);
        select(5);
    }
    // Gives null when the item at that index is not a TeamPetInfoPanel, or when there is no item.
    TeamPetInfoPanel* page(int i) { return dynamic_cast<TeamPetInfoPanel*>(panel()->m_pTeamPage->getItemByIndex(i)); }
};

// Six slots whatever the second team holds; locked, open and filled looks with
// the opening level's digits, and what a tap on each does on the own team; one
// page per battle-team general, the hero's single line, four of six fates, the
// page kept when the tab shows again, the arrows; another player's team: that
// player's name on the hero's page and no slot acting.
TEST_F(SecondTeamTest, SlotsPagesAndAnotherPlayersTeam) {
    // The blocks below run in order on one formation, and later ones rely on the level, team and
    // fates that earlier ones left. A failed ASSERT directly in a block ends the whole test, not
    // just that block.
    ASSERT_NE(enterTab(), nullptr);
    ASSERT_GE(formation()->getComponentIndexOf(panel()), 0) << "the tab is shown";
    // State 1 of the slot object is the locked look and state 0 the open one, the same numbers the
    // copyOf checks take. The two must differ in size before the test goes on.
    const std::pair<int, int> locked = sizeOf(OffTeamItem::kSlotObject, 1);
    const std::pair<int, int> open = sizeOf(OffTeamItem::kSlotObject, 0);
    ASSERT_NE(locked, open);
    {
        SCOPED_TRACE("six slots numbered 1 to 6, a slot past 6 ignored");
        // Slot 9 does not exist, so kBench must turn up nowhere: the list stays at six and slots 2
        // to 6 keep pet id 0, which stands for an empty slot.
        reshow(5, {{1, kSubstitute}, {9, kBench}});
        ASSERT_EQ(panel()->m_vSlots.size(), 6u);
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(slot(n)->m_nSlot, n);
        EXPECT_EQ(slot(1)->m_nPetId, kSubstitute);
        for (int n = 2; n <= 6; ++n)
            EXPECT_EQ(slot(n)->m_nPetId, 0) << n;
    }
    {
        SCOPED_TRACE("level 5: slots 2 (level 9) and 3 (level 12) locked, their digits one place apart");
        for (int n : {2, 3}) {
            OffTeamItem* item = slot(n);
            EXPECT_TRUE(copyOf(item->m_pSlotAni, OffTeamItem::kSlotObject, 1)) << n;
            EXPECT_TRUE(shown(item->m_pLockLevel)) << n;
            EXPECT_TRUE(shown(item->m_pLockCaption)) << n;
            // A higher child index lies over a lower one, so the digits must come after the
            // caption.
            EXPECT_GT(item->getComponentIndexOf(item->m_pLockLevel), item->getComponentIndexOf(item->m_pLockCaption))
                << n << ": the level over its caption";
            EXPECT_EQ(item->m_pFrameSprite->GetSubIndex(), 1) << n;
            EXPECT_EQ(labelText(item->m_pNameLabel), "") << n;
        }
        // Slot 2's frame also serves as the reference for slot 3, which holds as long as both
        // frames have the same x inside their items. The single digit of 9 starts 20 from the
        // frame and the two digits of 12 start at 10, so one more digit moves the start 10 to the
        // left.
        const int fx = slot(2)->m_pSlotFrame->getX();
        EXPECT_EQ(std::string(slot(2)->m_pLockLevel->getString()), "9");
        EXPECT_EQ(slot(2)->m_pLockLevel->getX(), fx + 20);
        EXPECT_EQ(std::string(slot(3)->m_pLockLevel->getString()), "12");
        EXPECT_EQ(slot(3)->m_pLockLevel->getX(), fx + 10);
        EXPECT_EQ(slot(3)->m_pLockLevel->getY(), slot(3)->m_pSlotFrame->getY() + 20);
        // Level 5 is below the 12 that slot 3 needs, so the tap only raises the toast naming that
        // level and the formation stays the current scene.
        tapSlot(3);
        EXPECT_EQ(toastText(), "镖局等级12级开启");
        EXPECT_EQ(formation(), screen.current());
    }
    {
        SCOPED_TRACE("filled: the figure, the name in its star colour, no lock");
        OffTeamItem* item = slot(1);
        EXPECT_EQ(item->m_pFrameSprite->GetSubIndex(), 0);
        EXPECT_FALSE(shown(item->m_pLockLevel));
        EXPECT_FALSE(shown(item->m_pLockCaption));
        ConfigManager& config = *root()->m_pConfigManager;
        EXPECT_EQ(labelText(item->m_pNameLabel), config.getSpecName(kSubstitute));
        ORVL::TGeneralInfo g;
        ASSERT_TRUE(data()->getGeneralInfo(kSubstitute, g));
        EXPECT_EQ(item->m_pNameLabel->getFrontColor(),
                  static_cast<uint32_t>(config.getPetNameColor(kSubstitute, g.star)));
        // A filled slot must not keep the open look under its figure.
        EXPECT_FALSE(copyOf(item->m_pSlotAni, OffTeamItem::kSlotObject, 0));
    }
    {
        SCOPED_TRACE("a filled slot: the detail with change and take-down, the slot and the name passed");
        tapSlot(1);
        CGeneralInfoPanel* info = formation()->m_pGeneralInfoPanel;
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(formation()->hasPopComponent(info));
        EXPECT_EQ(info->m_stGeneral.general.petId, kSubstitute);
        // The slot number travels as text and counts from 1, like slot().
        EXPECT_EQ(info->m_mapExtra["sIndex"], "1");
        EXPECT_EQ(info->m_mapExtra["sNick"], root()->m_pConfigManager->getSpecName(kSubstitute));
        // The normal kind colours the name by the star; change and take down, no cultivation.
        ORVL::TGeneralInfo g;
        ASSERT_TRUE(data()->getGeneralInfo(kSubstitute, g));
        EXPECT_EQ(info->m_pNameLabel->getFrontColor(),
                  static_cast<uint32_t>(root()->m_pConfigManager->getPetNameColor(kSubstitute, g.star)));
        EXPECT_TRUE(shown(info->m_pChangeBtn));
        EXPECT_TRUE(shown(info->m_pDownBtn));
        EXPECT_FALSE(shown(info->m_pGenerateBtn));
        // The next block checks for this same pop-up again. Left open, it could satisfy that check
        // without the tap having done anything.
        info->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("the own hero in a slot: the detail of the main kind");
        reshow(5, {{1, kHero}});
        tapSlot(1);
        CGeneralInfoPanel* info = formation()->m_pGeneralInfoPanel;
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(formation()->hasPopComponent(info));
        EXPECT_EQ(info->m_stGeneral.general.petId, kHero);
        EXPECT_EQ(info->m_mapExtra["sIndex"], "1");
        // The main kind colours the name by the hero's appearance, the normal one by the star.
        ORVL::TGeneralInfo g;
        ASSERT_TRUE(data()->getGeneralInfo(kHero, g));
        const uint32_t main = static_cast<uint32_t>(ConfigManager::getColorByLevel(g.general.appearance));
        // If the appearance colour and the star colour were equal, the colour check below would
        // pass for either kind of panel and prove nothing.
        ASSERT_NE(main, static_cast<uint32_t>(root()->m_pConfigManager->getPetNameColor(kHero, g.star)));
        EXPECT_EQ(info->m_pNameLabel->getFrontColor(), main);
        EXPECT_TRUE(shown(info->m_pChangeBtn));
        EXPECT_TRUE(shown(info->m_pDownBtn));
        info->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("level 25, every general placed: an open slot says there is nobody free");
        // Level 25 opens slot 2 (level 9) but not slot 5 (level 30). Placing kBench in slot 4 uses
        // up the last free general; the next block leaves it out, and the same tap on slot 2 then
        // opens the roster.
        reshow(25, {{1, kSubstitute}, {4, kBench}});
        EXPECT_TRUE(copyOf(slot(2)->m_pSlotAni, OffTeamItem::kSlotObject, 0));
        EXPECT_FALSE(shown(slot(2)->m_pLockLevel));
        EXPECT_TRUE(copyOf(slot(5)->m_pSlotAni, OffTeamItem::kSlotObject, 1)) << "level 30";
        tapSlot(2);
        EXPECT_EQ(toastText(), "当前无镖师可上阵,快前往将录中招募镖师");
        EXPECT_EQ(formation(), screen.current());
    }
    {
        SCOPED_TRACE("a free general: the roster for the slot in second-team mode, not pushed");
        reshow(25, {{1, kSubstitute}});
        // The depth is taken before the tap so that an unchanged value afterwards shows the roster
        // was not pushed. The way back therefore rests on the roster's m_nBackTargetScene.
        const size_t depth = history().size();
        tapSlot(2);
        auto* list = screen.currentScene<PetListScene>(SCENE_PET_LIST);
        ASSERT_NE(list, nullptr) << "toast: " << toastText();
        EXPECT_EQ(list->m_nTeamSlot, 2);
        EXPECT_EQ(list->m_nCurPetId, 0);
        EXPECT_TRUE(list->m_bOffTeam);
        EXPECT_EQ(list->m_nBackTargetScene, SCENE_PET_MAIN);
        EXPECT_FALSE(list->m_bShowComposable) << "no token generals";
        EXPECT_EQ(history().size(), depth);
    }
    {
        SCOPED_TRACE("back on the own team's tab for the pages");
        // The tap above left the formation for the roster, so the formation has to be shown again
        // before panel() and select() are used.
        ASSERT_NE(showFormation(100), nullptr);
        select(5);
    }
    ORVL::TConfData& c = data()->m_stConfData;
    std::vector<int32_t> six;
    // Ids 7301 to 7306 all go to kStar4, more than the four lines a page shows, while kStar3 gets
    // only 7301. The reshow after the loop is what brings the new fates onto the pages.
    for (int32_t id = 7301; id <= 7306; ++id) {
        ORVL::TFateCF f;
        f.id = id;
        f.name = "缘" + std::to_string(id);
        f.memberIds = {kStar4, kStar3};
        f.attrType = 1;
        c.fates[id] = f;
        six.push_back(id);
    }
    c.speciesInfos[kStar4].fateIds = six;
    c.speciesInfos[kStar3].fateIds = {six[0]};
    reshow(25, {{1, kSubstitute}});
    {
        SCOPED_TRACE("the screenshot of the tab");
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("second-team-tab", "pet");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    Page* pages = panel()->m_pTeamPage;
    ASSERT_EQ(pages->getItemCount(), 3) << "a team of three";
    // A line counts only when its text and its name are both visible. The names are indexed by the
    // texts' size, so there must be at least as many names as texts.
    auto visibleLines = [](TeamPetInfoPanel* p) {
        int n = 0;
        for (size_t i = 0; i < p->m_vFateTexts.size(); ++i)
            n += p->m_vFateTexts[i]->isVisible() && p->m_vFateNames[i]->isVisible() ? 1 : 0;
        return n;
    };
    {
        SCOPED_TRACE("the hero: one fixed line in white, its figure and name");
        TeamPetInfoPanel* hero = page(0);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(visibleLines(hero), 1);
        // The hero's only line is the second one, index 1, not the first.
        EXPECT_TRUE(hero->m_vFateTexts[1]->isVisible());
        EXPECT_EQ(labelText(hero->m_vFateTexts[1]), "作为主角注定是孤独的");
        EXPECT_EQ(hero->m_vFateTexts[1]->getFrontColor(), 0xFFFFFFFFu);
        ASSERT_NE(hero->m_pPetAni, nullptr);
        EXPECT_EQ(hero->m_pPetAni->getIntValue(0), kHero);
        EXPECT_EQ(labelText(hero->m_pNameLabel), root()->m_pConfigManager->getSpecName(kHero));
    }
    {
        SCOPED_TRACE("six fates show the first four, one fate one line");
        EXPECT_EQ(visibleLines(page(1)), 4);
        // Index 3 is the fourth line, and 7301 + 3 = 7304, so the fates keep the order of fateIds
        // and the cut drops 7305 and 7306.
        EXPECT_NE(labelText(page(1)->m_vFateNames[3]).find("缘7304"), std::string::npos);
        EXPECT_EQ(visibleLines(page(2)), 1);
    }
    {
        SCOPED_TRACE("the arrows turn the pages; the tab shown again keeps the page");
        tapSprite(panel(), OffLineTeamPanel::kNextTag, panel()->getX(), panel()->getY());
        // The page index is read, and the next arrow tapped, only once the page's state is back at
        // 0, when the turn is over.
        screen.tickUntil([&] { return pages->m_nState == 0; });
        EXPECT_EQ(pages->getCurPageIndex(), 1);
        tapSprite(panel(), OffLineTeamPanel::kNextTag, panel()->getX(), panel()->getY());
        screen.tickUntil([&] { return pages->m_nState == 0; });
        EXPECT_EQ(pages->getCurPageIndex(), 2);
        select(0);
        EXPECT_LT(formation()->getComponentIndexOf(panel()), 0);
        select(5);
        // The count must still be 3: showing the tab again may not add a second set of pages, and
        // the index stays at the last page, 2.
        EXPECT_EQ(panel()->m_pTeamPage->getItemCount(), 3);
        EXPECT_EQ(panel()->m_pTeamPage->getCurPageIndex(), 2);
        tapSprite(panel(), OffLineTeamPanel::kPreviousTag, panel()->getX(), panel()->getY());
        screen.tickUntil([&] { return pages->m_nState == 0; });
        EXPECT_EQ(pages->getCurPageIndex(), 1);
    }
    {
        SCOPED_TRACE("another player's team: that player's name on the hero's page, slots do nothing");
        TTeamAllInfo other = otherTeam(kStrangerUid);
        // Entry 1 of the other team's generals must appear in slot 1, in place of the own second
        // team set above.
        other.m_mapGenerals[1] = general(kBench, 12, 5, 800);
        showFormation(0, 5, 2, 0, &other);
        ASSERT_GE(formation()->getComponentIndexOf(panel()), 0);
        EXPECT_FALSE(data()->m_bShowingOwnTeam);
        ASSERT_EQ(panel()->m_pTeamPage->getItemCount(), 2);
        // In this team the hero is on page 1 and kStar4 on page 0, so the hero's page is not tied
        // to the first position as it was in the own team.
        EXPECT_EQ(labelText(page(1)->m_pNameLabel), kStrangerNick);
        EXPECT_EQ(page(1)->m_pNameLabel->getFrontColor(), static_cast<uint32_t>(ConfigManager::getColorByLevel(3)));
        EXPECT_EQ(labelText(page(0)->m_pNameLabel), root()->m_pConfigManager->getSpecName(kStar4));
        EXPECT_EQ(slot(1)->m_nPetId, kBench);
        // An earlier message may still be readable here, so the toast is compared with its text
        // before the taps, not with an empty string.
        const std::string before = toastText();
        for (int n : {1, 2, 6}) {
            tapSlot(n);
            EXPECT_EQ(formation(), screen.current()) << n;
            // Either outcome means no detail was opened: the panel was never made, or it exists
            // from before but is not popped up.
            EXPECT_TRUE(formation()->m_pGeneralInfoPanel == nullptr ||
                        !formation()->hasPopComponent(formation()->m_pGeneralInfoPanel))
                << n;
        }
        EXPECT_EQ(toastText(), before) << "no toast either";

        // That player's name as typed, in the hero page's one name run.
        const int size = page(1)->m_pNameLabel->getFontHeight();
        const uint32_t appearance3 = static_cast<uint32_t>(ConfigManager::getColorByLevel(3));
        for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts()) {
            SCOPED_TRACE(t.what);
            // The name is stored before the formation is shown again, since the page takes it from
            // the hot data on showing. The label is then fetched anew through page(1), as the
            // pages may have been rebuilt.
            data()->saveHotData(hotData(kStrangerUid, t.typed, "0"));
            showFormation(0, 5, 2, 0, &other);
            ASSERT_EQ(panel()->m_pTeamPage->getItemCount(), 2);
            StringItem* name = page(1)->m_pNameLabel;
            EXPECT_EQ(ScreenHarness::textRuns(name), ScreenHarness::typedRuns(name, t, size, appearance3));
        }
        // Puts the stranger's usual name back after the typed ones.
        data()->saveHotData(hotData(kStrangerUid, kStrangerNick, "0"));
    }
    {
        SCOPED_TRACE("a player without hot data: \"-\"");
        // No hot data is saved for this uid, so the hero's page has no name to show and falls back
        // to the dash.
        TTeamAllInfo other = otherTeam("7999");
        showFormation(0, 5, 2, 0, &other);
        EXPECT_EQ(labelText(page(1)->m_pNameLabel), "-");
    }
}

} // namespace secondteamtest
