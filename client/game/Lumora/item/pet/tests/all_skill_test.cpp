// The skill list pop-up on the real client, on a test host scene, over the
// panel player's card species: rows filled by species skill or the learned
// skill of the same kind, their exact rich text, the learned and unlearned
// looks, the upgrade button's gate and target, and the close sprite.
#include "pet_screen.h"

#include "AllSkillPanel.h"
#include "CAction.h"
#include "OneSkill.h"
#include "PlaceholderScene.h"
#include "SceneRegistry.h"

using namespace tessel;

namespace pettest {
namespace {

// One panel is shown again and again with different arguments. The blocks that change the rows or
// close the panel end by showing the same three skills with the same learned list, because the
// later blocks rely on row 0 being learned and row 1 being locked.
TEST_F(PetScreen, TheSkillListShowsLearnedAndLockedSkillsAndItsButtonsOpenTheUpgradeOrClose) {
    // The upgrade scene stays its placeholder here, so the parameters it gets are read.
    SceneRegistry::registerScene(SCENE_BOOK_UPGRADE, {});
    AllSkillPanel* panel = new AllSkillPanel(host);
    host->addToRecycleList(panel);
    ASSERT_EQ(panel->m_vSkillItems.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        OneSkill* row = panel->m_vSkillItems[i];
        CABase* place = panel->getBaseInLayout(0, i);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(row->getX(), place->getX()) << "row " << i;
        EXPECT_EQ(row->getY(), place->getY()) << "row " << i;
    }
    const int32_t card = PanelPlayer::kCardGeneral;
    const std::vector<int16_t> learned = {7, PanelPlayer::kOwnSkill}; // 305: the kind of 105
    // Looks the button up by sprite type on layer 1 at each call, so the checks read its state at
    // that moment.
    auto button = [&](int row) { return panel->m_vSkillItems[row]->getBaseInLayout(1, OneSkill::kUpgradeSprite); };

    // The first call fills four rows and the second passes three skills. The fourth row must still
    // hold 403 afterwards, which shows that a shorter list leaves the rows past its end as they
    // were.
    panel->show(card, {105, 201, 302, 403}, learned, true);
    panel->show(card, {105, 201, 302}, learned, true);
    EXPECT_EQ(host->getPopComponent(), panel);
    EXPECT_EQ(host->m_nPopMaskColor, 0xA0000000u);
    // The host is 800 by 480 and the panel is centred on it: a panel 600 wide would stand at x
    // 100.
    EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
    EXPECT_EQ(panel->getY(), (480 - panel->getHeight()) / 2);
    EXPECT_EQ(panel->m_nPetId, card);
    std::vector<int32_t> ids;
    for (OneSkill* row : panel->m_vSkillItems)
        ids.push_back(row->m_nSkillId);
    // Row 0 was given species skill 105 but holds 305, the learned skill of the same kind; 201,
    // 302 and 403 have no learned counterpart and stay.
    EXPECT_EQ(ids, (std::vector<int32_t>{305, 201, 302, 403})) << "three skills: the fourth row kept";

    {
        SCOPED_TRACE("learned at a higher level of the same kind");
        OneSkill* row = panel->m_vSkillItems[0];
        // Colours appear in the text as decimal numbers, the first one signed and the others
        // unsigned: -4116517 is 0xFFC12FDB, 4294962587 is 0xFFFFED9B and 4294967295 is opaque
        // white. The comparison is exact, so a change of sign or spacing in the rich text fails
        // here.
        EXPECT_EQ(text(row->m_pSkillText), "[meta fontSize=\"16\" fontColor=\"-4116517\" /]降龙掌"
                                           "[meta fontSize=\"16\" fontColor=\"4294962587\" /]【"
                                           "[meta fontSize=\"16\" fontColor=\"4294967295\" /]3重"
                                           "[meta fontSize=\"16\" fontColor=\"4294962587\" /]】"
                                           "[meta fontSize=\"16\" fontColor=\"4294967295\" /] 降龙掌的心法");
        EXPECT_EQ(row->m_pSkillText->getFrontColor(), 0xFFFFFFFFu);
        // Sub-image 0 is the live look of the button; a locked row uses 2 and also loses its
        // focus.
        EXPECT_EQ(button(0)->m_nSubIndex, 0);
        EXPECT_TRUE(button(0)->isFocusable());
        EXPECT_TRUE(button(0)->isVisible());
        EXPECT_EQ(row->m_pLockMark, nullptr);
        ASSERT_NE(row->m_pSkillIcon, nullptr);
        EXPECT_EQ(row->m_pSkillIcon->getX(), row->m_pIconAnchor->getX());
        EXPECT_EQ(row->m_pSkillIcon->getY(), row->m_pIconAnchor->getY());
    }
    {
        SCOPED_TRACE("not learned: grey, locked, the button dead");
        OneSkill* row = panel->m_vSkillItems[1];
        EXPECT_EQ(row->m_pSkillText->getFrontColor(), 0xFFC0C0C0u);
        EXPECT_NE(text(row->m_pSkillText).find("技能201"), std::string::npos);
        EXPECT_EQ(button(1)->m_nSubIndex, 2);
        EXPECT_FALSE(button(1)->isFocusable());
        ASSERT_NE(row->m_pLockMark, nullptr);
        // The lock mark stands 5 left of and 5 above the icon's anchor: an anchor at (20, 20) puts
        // it at (15, 15).
        EXPECT_EQ(row->m_pLockMark->getX(), row->m_pIconAnchor->getX() - 5);
        EXPECT_EQ(row->m_pLockMark->getY(), row->m_pIconAnchor->getY() - 5);
    }
    {
        SCOPED_TRACE("a row learned again drops its lock mark");
        // Skill 201 is now in the learned list, so row 1 goes from locked to learned without the
        // row being made anew.
        panel->show(card, {105, 201}, {305, 201}, true);
        EXPECT_EQ(panel->m_vSkillItems[1]->m_pLockMark, nullptr);
        EXPECT_EQ(button(1)->m_nSubIndex, 0);
        panel->show(card, {105, 201, 302}, learned, true);
    }
    {
        SCOPED_TRACE("another player's general: no upgrade button");
        // The last argument alone differs from the calls before; row 0 is learned and still loses
        // its button.
        panel->show(card, {105, 201, 302}, learned, false);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(button(i)->isVisible()) << "row " << i;
        panel->show(card, {105, 201, 302}, learned, true);
    }

    screen.tick();
    // A row's coordinates are relative to the panel, so the tap adds the panel's position to the
    // row's.
    auto tapRowButton = [&](int row) {
        OneSkill* r = panel->m_vSkillItems[row];
        return screen.tapSprite(r, OneSkill::kUpgradeSprite, panel->getX() + r->getX(), panel->getY() + r->getY());
    };
    {
        SCOPED_TRACE("the close sprite only closes");
        // An unchanged history length shows that closing the pop-up neither pushed nor left a
        // scene.
        const size_t history = SceneManager::getInstance()->getHistory().size();
        ASSERT_TRUE(screen.tapSprite(panel, AllSkillPanel::kCloseTag, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_FALSE(host->hasPopComponent(panel));
        EXPECT_EQ(screen.current(), host);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().size(), history);
        // The close sprite took the panel off the host; the two blocks below need it back to tap
        // its rows.
        panel->show(card, {105, 201, 302}, learned, true);
        screen.tick();
    }
    {
        SCOPED_TRACE("a locked row's button does nothing");
        ASSERT_TRUE(tapRowButton(1));
        // The same two ticks are enough for the scene change in the next block, so still being on
        // the host here means that no change was started.
        screen.tick(2);
        EXPECT_EQ(screen.current(), host);
        EXPECT_TRUE(host->hasPopComponent(panel));
    }
    {
        SCOPED_TRACE("a learned row's button opens the upgrade of its skill, pushed");
        ASSERT_TRUE(tapRowButton(0));
        screen.tick(2);
        // The cast succeeds because the upgrade scene was registered with an empty entry at the
        // top of the test.
        auto* upgrade = dynamic_cast<PlaceholderScene*>(screen.current());
        ASSERT_NE(upgrade, nullptr);
        EXPECT_EQ(upgrade->getSceneIndex(), SCENE_BOOK_UPGRADE);
        ASSERT_TRUE(upgrade->hasShownPara());
        EXPECT_EQ(upgrade->getShownPara().arg, 1);
        // The scene gets the learned skill 305 that the row shows, not the species skill 105
        // passed to show.
        EXPECT_EQ(upgrade->getShownPara().arg2, PanelPlayer::kOwnSkill);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_BOOK_UPGRADE) << "pushed";
    }
}

} // namespace
} // namespace pettest
