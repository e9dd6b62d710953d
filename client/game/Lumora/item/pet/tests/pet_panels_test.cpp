// The generals' panels on the real client, on a test host scene: the stat block
// and the secondary stats help, the roster row, and the ability extras tab in
// both modes, with their buttons tapped as a player taps them.
#include "pet_screen.h"

#include "AllPetItem.h"
#include "CAction.h"
#include "CScene.h"
#include "ChnlHelpPanel.h"
#include "ConfigManager.h"
#include "ImageText.h"
#include "PetAttrInfo.h"
#include "PetOptAbilityExt.h"
#include "PlaceholderScene.h"
#include "SceneRegistry.h"
#include "StudioModel.h"

using namespace tessel;

namespace pettest {
namespace {

// The species row found by petId decides which of the two attack values the block shows and under
// which caption. A general without a row falls back to the external one.
TEST_F(PetScreen, TheStatBlockShowsTheAttackOfTheSpeciesAttackType) {
    struct Case {
        int32_t general;
        const char* caption;
        int32_t attack;
    } cases[] = {
        {kGeneralB, "内攻", 41}, // attack type 1: tag 4
        {kGeneralA, "外攻", 40}, // tag 0
        {999, "外攻", 40},       // no species row: the external attack
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        PetAttrInfo block(screen.mainProject());
        // A block that has not been filled yet already carries a caption and a zero, so it can be
        // shown before setData.
        EXPECT_EQ(text(block.m_pAttackKeyText), "外攻");
        EXPECT_EQ(text(block.m_pHpText), "0");
        ORVL::TGeneralInfo info;
        info.general.petId = static_cast<int16_t>(c.general);
        // External 40 and internal 41 differ by one, so picking the wrong value fails. The 99 in
        // param2 is expected in none of the labels and exposes a value read from the wrong field.
        info.pkAttr.extAttack = 40;
        info.pkAttr.extDefence = 11;
        info.pkAttr.param2 = 99;
        info.pkAttr.hp = 1300;
        info.pkAttr.intAttack = 41;
        info.pkAttr.intDefence = 15;
        info.general.pkAttr.hp = 7; // the stored record's attributes are not the block's
        block.setData(info);
        EXPECT_EQ(text(block.m_pAttackKeyText), c.caption);
        EXPECT_EQ(text(block.m_pAttackText), std::to_string(c.attack));
        EXPECT_EQ(text(block.m_pHpText), "1300");
        EXPECT_EQ(text(block.m_pExtDefText), "11");
        EXPECT_EQ(text(block.m_pIntDefText), "15");
    }
}

TEST_F(PetScreen, TheHelpStandsOnceCentredAndItsCloseSpriteTakesItDown) {
    ChnlHelpPanel help(host);
    const char* const rows[6][2] = {
        {"猛击:", "增加自身纯伤害类技能施放概率"},     {"韧性:", "降低敌方纯伤害类技能施放概率"},
        {"身法:", "增加自身反击或闪避类技能施放概率"}, {"命中:", "降低敌方反击或闪避类技能施放概率"},
        {"异攻:", "增加自身攻击带效果类技能施放概率"}, {"抗力:", "降低敌方攻击带效果类技能施放概率"},
    };
    // The labels come in pairs, the caption at 2k and its explanation at 2k + 1, and each stands
    // on the layout item of the same number: the pair k = 2 is components 4 and 5 on items 4 and
    // 5. Another component put before them would shift this mapping.
    ASSERT_EQ(help.getComponentsCount(), 12);
    for (int k = 0; k < 6; ++k) {
        for (int j = 0; j < 2; ++j) {
            auto* label = dynamic_cast<StringItem*>(help.getComponent(2 * k + j));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(text(label), rows[k][j]);
            CABase* item = help.getBaseInLayout(0, 2 * k + j);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(label->getX(), item->getX()) << "on layout item " << 2 * k + j;
            EXPECT_EQ(label->getY(), item->getY());
        }
    }
    // Counts by address how often the host's pop-up list holds this panel, so a double entry reads
    // 2 and a closed panel 0.
    auto copies = [&] {
        int n = 0;
        for (int i = 0; i < host->getPopComponentsCount(); ++i)
            n += host->getPopComponent(i) == &help ? 1 : 0;
        return n;
    };
    help.show();
    help.show();
    EXPECT_EQ(copies(), 1) << "a second show does not stack a second copy";
    EXPECT_TRUE(host->m_bPopMaskEnabled);
    EXPECT_EQ(host->m_nPopMaskColor, 0xA0000000u);
    EXPECT_EQ(help.getX(), (800 - help.getWidth()) / 2);
    EXPECT_EQ(help.getY(), (480 - help.getHeight()) / 2);

    // A scene smaller than the pop-up: centred all the same, off its top left.
    host->setSize(401, 301);
    help.show();
    // Integer division cuts toward zero: a panel 500 wide would stand at (401 - 500) / 2 = -49.
    // The negative checks below need a panel wider than 402 and taller than 302.
    EXPECT_EQ(help.getX(), (401 - help.getWidth()) / 2);
    EXPECT_EQ(help.getY(), (301 - help.getHeight()) / 2);
    EXPECT_LT(help.getX(), 0);
    EXPECT_LT(help.getY(), 0);
    host->setSize(800, 480);
    // Shown again at full size, because show() is what centres the panel; the tap below needs the
    // close sprite to lie on the scene.
    help.show();

    screen.tick();
    ASSERT_TRUE(screen.tapSprite(&help, ChnlHelpPanel::kCloseTag, help.getX(), help.getY()));
    EXPECT_EQ(copies(), 0) << "sprite 1 closes it";
    help.show();
    screen.pressKey(4);
    screen.tick(2);
    EXPECT_EQ(copies(), 0) << "so does the back key";
}

// A roster list row filled with general id, star and class-up, its power and tokens.
ORVL::TGeneralInfo rosterGeneral(int32_t id, int32_t star, int16_t classPlus, int32_t power, int16_t level = 12) {
    // The level is 12 unless the caller passes one; the row of a general held only as tokens
    // passes 0.
    ORVL::TGeneralInfo g = ORVL::fixtures::generalInfo(id, level, 0, power);
    g.star = star;
    g.general.classPlus = classPlus;
    // These are the held tokens, the left number of the "3/30" that the row shows.
    g.general.soulCount = 3;
    return g;
}

TEST_F(PetScreen, TheRosterRowShowsPowerOrTokensAndTheClassUpNumber) {
    AllPetItem row(screen.mainProject(), ALL_PET_ITEM_LIST, false);
    // The row is a local object, so the last line takes it off the host again. Left there, the
    // host would keep a pointer to a destroyed component.
    host->append(&row);
    auto marks = [&] {
        std::vector<bool> shown;
        // Elements 1 and 4 go with the power display, 2 and 5 with the tokens. The result keeps
        // the order 1, 2, 4, 5, so power reads true, false, true, false.
        for (int id : {1, 2, 4, 5}) {
            CABase* mark = row.getBaseInLayout(1, id);
            shown.push_back(mark != nullptr && mark->isVisible());
        }
        return shown;
    };
    EXPECT_EQ(row.m_nPetId, -1);

    row.initData(rosterGeneral(kGeneralA, 4, 2, 1500));
    EXPECT_EQ(row.m_nPetId, kGeneralA);
    EXPECT_EQ(text(row.m_pKeyLabel), "战力");
    EXPECT_EQ(text(row.m_pValueLabel), "1500");
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(row.m_pPlusText->isVisible());
    EXPECT_STREQ(row.m_pPlusText->getString(), "+2");
    ASSERT_NE(row.m_pHeadAction, nullptr);
    // The number has to come later in the component list than the portrait, or the portrait would
    // cover it.
    EXPECT_GT(row.getComponentIndexOf(row.m_pPlusText), row.getComponentIndexOf(row.m_pHeadAction))
        << "over the portrait";
    EXPECT_EQ(row.m_pHeadAction->getX(), row.m_pHeadBase->getX());
    ASSERT_NE(row.m_pTypeAction, nullptr);
    EXPECT_EQ(row.m_pTypeAction->getX(), row.m_pTypeBase->getX());
    // The sub index counts from zero, so star 4 is picture 3.
    EXPECT_EQ(row.m_pStarSprite->GetSubIndex(), 3);
    EXPECT_EQ(text(row.m_pLevelLabel), "Lv.12");
    EXPECT_TRUE(row.m_pLevelLabel->isVisible());
    EXPECT_TRUE(row.m_pLevelPlate->isVisible());
    EXPECT_EQ(text(row.m_pNameLabel), "石破天");
    // The expected colour comes from the same lookup by general and star, so the check follows the
    // configuration instead of a fixed colour.
    EXPECT_EQ(row.m_pNameLabel->getFrontColor(),
              static_cast<uint32_t>(screen.root()->m_pConfigManager->getPetNameColor(kGeneralA, 4)));

    // The same row refilled with a general known only by its tokens: 3 held of 30.
    row.initData(rosterGeneral(kTokenOnly, 3, 2, 0, 0));
    // This fill has to take back what the first one showed: the caption, both marks, the number,
    // the level and its plate. A row that only switched things on would fail here.
    EXPECT_EQ(text(row.m_pKeyLabel), "信物");
    EXPECT_EQ(text(row.m_pValueLabel), "3/30");
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(row.m_pPlusText->isVisible()) << "star 3 shows no number";
    EXPECT_FALSE(row.m_pLevelLabel->isVisible()) << "level 0 shows no level";
    EXPECT_FALSE(row.m_pLevelPlate->isVisible());

    // Star 5 with class-up 3 is not held back by a low star, so the hero's id is what hides the
    // number.
    row.initData(rosterGeneral(PanelPlayer::kHeroId, 5, 3, 900));
    EXPECT_FALSE(row.m_pPlusText->isVisible()) << "the own hero never shows one";

    // With id 0 the portrait and type pictures of the earlier fills are gone and their pointers
    // are null, so nothing stale can be used afterwards.
    row.initData(rosterGeneral(0, 4, 2, 900));
    EXPECT_EQ(row.m_nPetId, 0);
    EXPECT_EQ(row.m_pHeadAction, nullptr);
    EXPECT_EQ(row.m_pTypeAction, nullptr);

    row.initData(rosterGeneral(999, 4, 2, 900)); // no species row: nothing more, no crash
    EXPECT_EQ(row.m_nPetId, 999);
    EXPECT_EQ(row.m_pHeadAction, nullptr);
    host->remove(&row);
}

TEST_F(PetScreen, TheSingleRowCentresItsNameAndHasNoDecorations) {
    AllPetItem single(screen.mainProject(), ALL_PET_ITEM_SINGLE, true);
    EXPECT_EQ(single.getScene()->m_nId, AllPetItem::kSingleScene);
    EXPECT_EQ(single.m_pNameLabel->m_nAlign, 1);
    AllPetItem list(screen.mainProject(), ALL_PET_ITEM_LIST, false);
    EXPECT_NE(list.m_pNameLabel->m_nAlign, 1);
    // A class-up of 0 is still written as "+0". Only the text is compared here, not whether it is
    // visible.
    single.initData(rosterGeneral(kGeneralA, 4, 0, 1500));
    EXPECT_STREQ(single.m_pPlusText->getString(), "+0");
    EXPECT_EQ(text(single.m_pKeyLabel), "战力");
}

TEST_F(PetScreen, ThePrestigeTabShowsTheBonusOfThePrestigeRow) {
    // The tab is local and puts itself on the host in show(), so hide() has to run before the end
    // of the scope.
    PetOptAbilityExt tab(host, false);
    // A server's outsize general: its HP at its level saturates at the int32 maximum,
    // and that times the rate 3000 still gives its bonus (no 32-bit overflow).
    const int32_t outsize = 905;
    // The species row is copied under a new id, so the outsize general has the sect and attack
    // type of general A without changing A itself.
    data->m_stConfData.speciesInfos[outsize] = data->m_stConfData.speciesInfos[kGeneralA];
    ORVL::TGeneralInfo huge = ORVL::fixtures::generalInfo(outsize, 1000, 0, 1);
    // The ability is emptied first, so HP is the one aptitude set, and the other three bonuses of
    // the last case come out as 0.
    huge.general.ability = ORVL::TAbility();
    // 30% of the saturated 2147483647 is about 644245094. The expected 644245120 is the nearest
    // single-precision number to it, as floats of this size are 64 apart; computing in another
    // precision would change the text.
    huge.general.ability.hp = 2000000000;
    data->m_stLoginData.generals[outsize] = huge;
    struct Case {
        const char* name;
        int32_t general;
        int32_t prestige;               // -1: none held in the sect
        // The order of these texts must match the list of labels built in the loop below.
        std::vector<std::string> texts; // title, sect, HP, attack, external and internal defence
    } cases[] = {
        {"first row", kGeneralA, 150, {"知己", "逍遥派", " + 5", " + 6", " + 0", " + 1"}},
        {"internal attacker", kGeneralB, 150, {"知己", "逍遥派", " + 5", " + 13", " + 0", " + 1"}},
        {"below the first row", kGeneralA, kFirstRowNeed - 1, {"中立", "逍遥派", " + 0", " + 0", " + 0", " + 0"}},
        {"not opened", kGeneralA, -1, {"未开启", "逍遥派", " + 0", " + 0", " + 0", " + 0"}},
        {"no sect", kGeneralC, 150, {"未开启", "神秘门派", " + 0", " + 0", " + 0", " + 0"}},
        {"outsize", outsize, 300, {"至交", "逍遥派", " + 644245120", " + 0", " + 0", " + 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No row and too little prestige are different states: without a row the title is 未开启, one
        // point below the first row it is 中立, and both give bonuses of 0. General C shows that
        // prestige held in this sect does nothing for a general outside it.
        if (c.prestige < 0)
            data->m_stLoginData.prestiges.erase(kSect);
        else
            data->m_stLoginData.prestiges[kSect].prestige = c.prestige;
        tab.show(c.general);
        EXPECT_EQ(host->getComponentIndexOf(&tab) >= 0, true);
        EXPECT_EQ((std::vector<std::string>{text(tab.m_pFriendlyText), text(tab.m_pSectText), text(tab.m_pHpText),
                                            text(tab.m_pAttackText), text(tab.m_pExtDefText), text(tab.m_pIntDefText)}),
                  c.texts);
    }
    EXPECT_FALSE(tab.getBaseInLayout(1, PetOptAbilityExt::kBeautyButton)->isVisible());
    ASSERT_TRUE(tab.getBaseInLayout(1, PetOptAbilityExt::kSectButton)->isVisible());

    // Not opened: the sect button only tells why.
    data->m_stLoginData.prestiges.erase(kSect);
    tab.show(kGeneralA);
    screen.tick();
    ASSERT_TRUE(screen.tapSprite(&tab, PetOptAbilityExt::kSectButton, tab.getX(), tab.getY()));
    EXPECT_EQ(toastText(), "所属门派声望未开启，不可提升");
    EXPECT_EQ(screen.current(), host);
    // Hiding takes the tab off the host, which the next line proves by its index.
    tab.hide();
    EXPECT_LT(host->getComponentIndexOf(&tab), 0);
}

TEST_F(PetScreen, BelowTheFirstRowTheSectButtonStillOpensTheSect) {
    // The sect detail stays a placeholder: the switch to it is read from it.
    SceneRegistry::registerScene(SCENE_GROUP_DETAIL, {});
    // Made with new, unlike the local tab above, because the host takes it over and the tap below
    // leaves that host for another scene.
    auto* tab = new PetOptAbilityExt(host, false);
    host->append(tab); // the host owns it from here
    // A row with prestige 10 exists, so the sect counts as opened. Too little for a bonus is not a
    // reason to refuse the button.
    data->m_stLoginData.prestiges[kSect].prestige = 10;
    tab->show(kGeneralA);
    EXPECT_EQ(text(tab->m_pFriendlyText), "中立");
    screen.tick();
    ASSERT_TRUE(screen.tapSprite(tab, PetOptAbilityExt::kSectButton, tab->getX(), tab->getY()));
    screen.tick(2);
    // The cast gives null when the current scene is still the host or a scene of another type, so
    // the check below also proves that the switch took place.
    auto* sect = dynamic_cast<PlaceholderScene*>(screen.current());
    ASSERT_NE(sect, nullptr);
    EXPECT_EQ(sect->getSceneIndex(), SCENE_GROUP_DETAIL);
    ASSERT_TRUE(sect->hasShownPara());
    EXPECT_EQ(sect->getShownPara().arg, kSect);
    EXPECT_EQ(sect->getShownPara().arg2, 0);
    EXPECT_EQ(sect->getShownPara().mode, 0);
}

TEST_F(PetScreen, TheBeautyTabCountsBeautiesAndShowsTheStoredBonus) {
    // The beauty hall stays a placeholder: the switch to it is read from it.
    SceneRegistry::registerScene(SCENE_BEAUTY, {});
    auto& login = data->m_stLoginData;
    login.beauties.clear();
    login.teamBeauties.clear();
    // Four beauties are held, of which 1001 to 1003 are in state 3 and 1004 in state 2. The tab
    // shows both counts, 4 held and 3 won.
    for (int16_t id : {1001, 1002, 1003, 1004}) {
        login.beauties[id].beauty.beautyId = id;
        login.beauties[id].beauty.state = id == 1004 ? 2 : 3;
    }
    // One won beauty is already on the team, so getCanEquipBeautyCnt gives 2, and adding the
    // equipped one makes the 3 checked below.
    login.teamBeauties[1].beautyId = 1001;
    ORVL::TGeneralInfo& b = login.generals[kGeneralB];
    // Five different values, so each label can match only its own field. This mode reads the
    // stored record's pkAttr, which the stat block leaves aside.
    b.general.pkAttr.extAttack = 21;
    b.general.pkAttr.extDefence = 22;
    b.general.pkAttr.hp = 23;
    b.general.pkAttr.intAttack = 24;
    b.general.pkAttr.intDefence = 25;
    // Both generals now hold the same record values, so the attack label differs by attack type
    // alone: 24 for the internal attacker, 21 for the external one.
    login.generals[kGeneralA].general.pkAttr = b.general.pkAttr;

    auto* tab = new PetOptAbilityExt(host, true);
    host->append(tab);
    EXPECT_TRUE(tab->getBaseInLayout(1, PetOptAbilityExt::kBeautyButton)->isVisible());
    EXPECT_FALSE(tab->getBaseInLayout(1, PetOptAbilityExt::kSectButton)->isVisible());
    for (int32_t id : {kGeneralB, kGeneralA}) {
        SCOPED_TRACE(id);
        tab->show(id);
        EXPECT_EQ(text(tab->m_pSectText), "4");
        EXPECT_EQ(text(tab->m_pFriendlyText), std::to_string(data->getCanEquipBeautyCnt() + 1));
        EXPECT_EQ(text(tab->m_pFriendlyText), "3") << "the won beauties";
        EXPECT_EQ(text(tab->m_pAttackText), id == kGeneralB ? "+ 24" : "+ 21");
        EXPECT_EQ(text(tab->m_pHpText), "+ 23");
        EXPECT_EQ(text(tab->m_pExtDefText), "+ 22");
        EXPECT_EQ(text(tab->m_pIntDefText), "+ 25");
    }
    screen.tick();
    ASSERT_TRUE(screen.tapSprite(tab, PetOptAbilityExt::kBeautyButton, tab->getX(), tab->getY()));
    screen.tick(2);
    auto* beauty = dynamic_cast<PlaceholderScene*>(screen.current());
    ASSERT_NE(beauty, nullptr);
    EXPECT_EQ(beauty->getSceneIndex(), SCENE_BEAUTY);
    // The sect button hands over the sect as a parameter; this one opens its scene with none.
    EXPECT_FALSE(beauty->hasShownPara());
}

// A project that lacks every scene and sprite the panels use (a project file is
// outside input): they build, fill, show and close without a null dereference,
// their labels made with empty bounds.
TEST_F(PetScreen, OnAProjectWithoutTheirArtThePanelsSkipWhatIsMissing) {
    // The project has no scenes or sprites at all, so each lookup the panels make for their layout
    // comes back empty.
    tessel::StudioProject empty;
    CProject* bare = screen.addProject("Bare.dtx", empty);
    ASSERT_NE(bare, nullptr) << screen.error();
    auto* scene = new HostScene(bare);
    screen.show(scene);

    PetAttrInfo block(bare);
    ORVL::TGeneralInfo general = data->m_stLoginData.generals[kGeneralB];
    // General B attacks internally, so the 41 has to reach the label although there is no layout
    // to place it on.
    general.pkAttr.intAttack = 41;
    block.setData(general);
    EXPECT_EQ(text(block.m_pAttackText), "41");
    EXPECT_EQ(block.m_pAttackText->getX(), 0) << "no element: empty bounds at the origin";

    ChnlHelpPanel help(scene);
    help.show();
    // The panel still enters and leaves the pop-up list, so a missing picture cannot leave it
    // stuck there.
    EXPECT_EQ(scene->getPopComponentsCount(), 1);
    help.hide();
    EXPECT_EQ(scene->getPopComponentsCount(), 0);

    for (AllPetItemType type : {ALL_PET_ITEM_SINGLE, ALL_PET_ITEM_LIST}) {
        AllPetItem row(bare, type, false);
        EXPECT_EQ(row.m_pStarSprite, nullptr);
        EXPECT_EQ(row.m_pLevelPlate, nullptr);
        // The first fill asks for a portrait, star and type picture that do not exist, the second
        // for the token display; the texts must come out right both times.
        row.initData(rosterGeneral(kGeneralA, 4, 2, 1500));
        EXPECT_EQ(row.m_pTypeAction, nullptr);
        EXPECT_EQ(text(row.m_pValueLabel), "1500");
        row.initData(rosterGeneral(kTokenOnly, 3, 0, 0, 0));
        EXPECT_EQ(text(row.m_pValueLabel), "3/30");
    }

    // Both modes look for different buttons, so each has to cope with a missing one.
    for (bool beautyMode : {false, true}) {
        PetOptAbilityExt tab(scene, beautyMode);
        tab.show(kGeneralA);
        tab.show(999); // no general, no species row
        EXPECT_GE(scene->getComponentIndexOf(&tab), 0);
        tab.hide();
    }
}

} // namespace
} // namespace pettest
