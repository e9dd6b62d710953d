// The composed-general panel on the general roster (a real owner, which makes it
// and shows it after its recruit) over "play" with the tokens player: the name in
// the colour of the stars, the portrait, the species' first four skills with the
// learned ones by family and a lock on the others, the aptitudes coloured between
// the class row's or the species' ranges, and its three buttons. The own
// generals' scene stays a placeholder, so the general it is opened on is read.
#include "compose_screen.h"

#include "CSprite.h"
#include "ConfigManager.h"
#include "PetComposePopPanel.h"
#include "PetListScene.h"
#include "PlayerFixtures.h"
#include "SoulMsg.h"
#include "StringItem.h"
#include "TokensPlayer.h"
#include "sound_recorder.h"

namespace composetest {
namespace {

using TP = TokensPlayer;

class TokensComposedGeneralTest : public ComposeScreenTest {
protected:
    // Shows the roster afresh and opens its own panel on the general, filled before it is shown.
    // Changes a block makes to the configuration therefore have to come before this call. Null
    // means that the roster did not become the current scene.
    PetComposePopPanel* panelOn(const ORVL::TGeneralInfo& general) {
        showAfresh(SCENE_PET_LIST, nullptr, true);
        auto* roster = screen.currentScene<PetListScene>(SCENE_PET_LIST);
        if (roster == nullptr)
            return nullptr;
        roster->m_pComposePanel->SetPanelInfo(general);
        roster->m_pComposePanel->show();
        screen.tick();
        return roster->m_pComposePanel;
    }
    // Finds the panel's parts copied from one project object by comparing ids with each of its
    // actions. The order of m_vItems is kept, which lets the test pair icon i with slot i, and the
    // break lists a part once even if two actions share an id.
    std::vector<CAction*> copiesIn(PetComposePopPanel* panel, int object) {
        std::vector<CAction*> out;
        CABase* o = screen.mainProject()->GetObject(object, TYPE_SPRITE);
        for (Component* c : panel->m_vItems) {
            auto* a = dynamic_cast<CAction*>(c);
            for (int i = 0; a != nullptr && o != nullptr && i < o->m_nActionCount; ++i)
                if (o->GetAction(i) != nullptr && a->m_nId == o->GetAction(i)->m_nId) {
                    out.push_back(a);
                    break;
                }
        }
        return out;
    }
};

// Builds the whole rich text expected of an aptitude value. The colour is written as a signed
// decimal, so 0xFF00FF00 appears as -16711936, 0xFFFF9933 as -26317 and opaque white as -1.
std::string aptitude(int32_t colour, int32_t value) {
    return "[meta fontSize=\"18\" fontColor=\"" + std::to_string(colour) + "\" /]" + std::to_string(value);
}

TEST_F(TokensComposedGeneralTest, Panel) {
    ASSERT_TRUE(enterAsComposer());
    // The tokens player's rows and holdings go in after the composing player's, so they win
    // wherever both write the same entry.
    TP::addConf(data()->m_stConfData);
    TP::addPlayer(*data());
    placeholdersAround({SCENE_OWN_PET});
    const ORVL::TGeneralInfo recruited = TP::recruitReply().general;

    {
        SCOPED_TRACE("name, portrait, learned skills by family without a lock, the others locked");
        PetComposePopPanel* p = panelOn(recruited);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_stGeneral.general.petId, TP::kPage);
        EXPECT_EQ(text(p->m_pNameText), root()->m_pConfigManager->getSpecName(TP::kPage));
        EXPECT_EQ(p->m_pNameText->getFrontColor(), 0xFF3366FFu) << "three stars";
        ASSERT_NE(p->m_pPortrait, nullptr);
        EXPECT_TRUE(copyOf(p->m_pPortrait, PetComposePopPanel::kPortraitObject, TP::kPage));
        EXPECT_EQ(p->m_pPortrait->getX(), p->m_pPortraitBase->getX());
        // The scale comes from the widths alone and serves both axes: a picture 200 wide on a base
        // 100 wide would be drawn at 0.5 in x and in y.
        EXPECT_NEAR(p->m_pPortrait->getScaleX(),
                    static_cast<float>(p->m_pPortraitBase->getWidth()) / p->m_pPortrait->getWidth(), 1e-4);
        EXPECT_FLOAT_EQ(p->m_pPortrait->getScaleY(), p->m_pPortrait->getScaleX()) << "uniform";
        // Species skills 101 to 104; learned 201 and 303 stand for families 1 and 3.
        const int32_t shown[4] = {201, 102, 303, 104};
        // Skills 102 and 104 have no learned counterpart in their family, so they keep the
        // species' own id and carry a lock.
        const bool locked[4] = {false, true, false, true};
        const std::vector<CAction*> icons = copiesIn(p, PetComposePopPanel::kSkillIconObject);
        const std::vector<CAction*> locks = copiesIn(p, PetComposePopPanel::kLockObject);
        ASSERT_EQ(icons.size(), 4u);
        EXPECT_EQ(locks.size(), 2u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const orect& slot = p->m_rcSkillSlots[i];
            // The icon's action is the id's last two digits, so 201 shows action 1 and 303 action
            // 3.
            EXPECT_TRUE(copyOf(icons[i], PetComposePopPanel::kSkillIconObject, shown[i] % 100));
            EXPECT_EQ(icons[i]->getX(), slot.left);
            EXPECT_EQ(icons[i]->getY(), slot.top);
            EXPECT_FALSE(icons[i]->isFocusable());
            // Bases 6 to 9 carry the full skill id, 201 and not the 1 that picks its icon.
            EXPECT_EQ(p->getBaseInLayout(1, 6 + i)->getIntValue(0), shown[i]);
            // There are two locks for four slots, so a lock is matched by its place, 4 left of and
            // 5 above the slot's corner, and not by its index.
            bool hasLock = false;
            for (CAction* lock : locks)
                hasLock = hasLock || (lock->getX() == slot.left - 4 && lock->getY() == slot.top - 5);
            EXPECT_EQ(hasLock, locked[i]);
        }
    }
    {
        SCOPED_TRACE("aptitudes between the class row's ranges (100, 50): 60 green, 100 orange, 75 blue, equal ends white");
        PetComposePopPanel* p = panelOn(recruited);
        EXPECT_EQ(text(p->m_pAttackLabel), "内攻资质");
        EXPECT_EQ(text(p->m_pHpValue), aptitude(-16711936, TP::kHp));
        EXPECT_EQ(text(p->m_pAttackValue), aptitude(-26317, TP::kIntAttack));
        EXPECT_EQ(text(p->m_pOutDefenceValue), aptitude(static_cast<int32_t>(0xFF3366FFu), TP::kExtDefence));
        // With equal ends the range has no width to place the value in, and the text stays white.
        EXPECT_EQ(text(p->m_pInDefenceValue), aptitude(-1, TP::kEqualEnds));
    }
    {
        SCOPED_TRACE("an external attacker without a class row: the species' ranges, tag 0 against tags 0 and 1");
        // A reference into the client's own configuration, so the edits reach the panel opened
        // below. The larger number goes into the Min field, as in the class row's pair (100, 50),
        // and a value of 200 then sits at the orange end.
        ORVL::TSpeciesInfoCF& owned = data()->m_stConfData.speciesInfos[TP::kOwned];
        owned.abilAttr.extAttackMin = 200;
        owned.abilAttr.extAttackMax = 100;
        // Without the class row the panel has to fall back on the species' ranges set above.
        data()->m_stConfData.speciesClasses.erase(TP::kOwned);
        ORVL::TGeneralInfo g = ORVL::fixtures::generalInfo(TP::kOwned, 10, 0, 800);
        g.star = 3;
        g.general.ability.extAttack = 200;
        g.general.ability.intAttack = 60; // read in place of external attack, it would not be orange
        PetComposePopPanel* p = panelOn(g);
        EXPECT_EQ(text(p->m_pAttackLabel), "外攻资质");
        EXPECT_EQ(text(p->m_pAttackValue), aptitude(-26317, 200));
        EXPECT_EQ(copiesIn(p, PetComposePopPanel::kSkillIconObject).size(), 0u) << "a species without skills";
    }
    {
        SCOPED_TRACE("tags 11 and 13 close with the click sound; tag 14 opens the own generals on the general, pushed");
        for (int tag : {PetComposePopPanel::kCloseTag, PetComposePopPanel::kCloseTag2}) {
            SCOPED_TRACE(tag);
            PetComposePopPanel* p = panelOn(recruited);
            // Read after panelOn, which shows the roster afresh; the owner has to be the scene
            // that holds this panel.
            auto* owner = screen.currentScene<PetListScene>(SCENE_PET_LIST);
            ASSERT_TRUE(owner->hasPopComponent(p));
            data()->m_stSetting.soundOn = true;
            // The recorder starts after the panel is up and before the tap, with sound switched
            // on, so the last recorded call belongs to the button.
            lumora_test::SoundRecorder sounds;
            tapSprite(p, tag, p->getX(), p->getY());
            screen.tick();
            EXPECT_FALSE(owner->hasPopComponent(p));
            // Checked with an assertion because back() on an empty list is undefined.
            ASSERT_FALSE(lumora_test::SoundRecorder::recorded().empty());
            EXPECT_NE(lumora_test::SoundRecorder::recorded().back().path.find("click.ogg"), std::string::npos);
        }
        PetComposePopPanel* p = panelOn(recruited);
        auto* owner = screen.currentScene<PetListScene>(SCENE_PET_LIST);
        tapSprite(p, PetComposePopPanel::kOwnGeneralsTag, p->getX(), p->getY());
        screen.tick();
        ASSERT_TRUE(isPlaceholder(SCENE_OWN_PET));
        // The button hands over the species id of the general the panel was opened on.
        EXPECT_EQ(placeholder()->getShownPara().arg2, TP::kPage);
        EXPECT_EQ(history().back(), SCENE_OWN_PET) << "pushed";
        EXPECT_FALSE(owner->hasPopComponent(p));
    }
}

} // namespace
} // namespace composetest
