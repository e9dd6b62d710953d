// The role level-up and star class-up tabs in the cultivation scene on the real
// client, after the login road on "play": class names, figures, aptitudes and
// their colours, the flower-red price and its gates, the projected aptitudes of
// the next class step, the material counts, requests 86 and 219 as the
// stand-in decoded them, and the pop-up that leads to the beauties. Buttons are
// tapped where the player sees them.
#include "../../../scene/pet/tests/pet_screen.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "GeneralMsg.h"
#include "GotoBeautyPanel.h"
#include "PanelLayout.h"
#include "PlayerFixtures.h"
#include "PetClassStep.h"
#include "PetOptClassUp.h"
#include "PetOptScene.h"
#include "PetRoleLvUp.h"
#include "SceneRegistry.h"
#include "StandinClassUpScenario.h"
#include "StandinServer.h"

namespace classuptest {

using namespace tessel;
using roadtest::labelText;

// The ids serve as keys in the configuration maps and in the login data alike, so one constant
// ties a general to its species rows.
const int16_t kHero = 10001;
const int16_t kPet = 1062;
// Colours are alpha, red, green, blue with full alpha, in the unsigned form that getFrontColor()
// is compared with. Text tags take the same values as signed numbers.
const uint32_t kWhite = 0xFFFFFFFFu;
const uint32_t kGreen = 0xFF00FF00u;
const uint32_t kBlue = 0xFF3366FFu;
const uint32_t kPurple = 0xFFC12FDBu;
const uint32_t kOrange = 0xFFFF9933u;
const uint32_t kRed = 0xFFFF0000u;

// Fixture for both tabs. A test calls enterHome(), fills the configuration and the general,
// scripts the server's reply, opens the scene with open(), and then calls show() on the panel
// again after each change to the model, since the checks read what show() wrote.
class ClassUpTest : public pettest::PetScreenTest {
protected:
    // The cultivation scene on the general and panel, after the fixture is set
    // (the login road replaces the model).
    PetOptScene* open(int16_t general, int panel) {
        SceneRegistry::registerScene(SCENE_PET_OPT, [](CProject* project) { return new PetOptScene(project); });
        // The beauty hall stays a placeholder: the offer's road to it is read from it.
        SceneRegistry::registerScene(SCENE_BEAUTY, {});
        TScenePara para;
        // The scene takes the tab to open in arg and the general's id in arg2; swapping them would
        // ask for a tab numbered like a general.
        para.arg = panel;
        para.arg2 = general;
        showAfresh(SCENE_PET_OPT, &para, true);
        return host();
    }
    // Looks the scene up on each call instead of keeping a pointer, because the test leaves the
    // scene for the beauty hall and opens it again.
    PetOptScene* host() { return screen.currentScene<PetOptScene>(SCENE_PET_OPT); }
    ORVL::TConfData& conf() { return data()->m_stConfData; }
    // References from here and from conf() point into the model, so they are taken only after
    // enterHome(), which replaces it.
    ORVL::TGeneralInfo& general(int16_t id) { return data()->m_stLoginData.generals[id]; }
    static std::string tag(int32_t colour) { return metaTag(18, colour); }
    static uint32_t colourOf(StringItem* s) { return s->getFrontColor(); }
    // Taking the array by reference with its size fixes it at four labels; a panel array of
    // another length would not compile.
    static std::vector<std::string> texts(StringItem* const (&items)[4]) {
        std::vector<std::string> out;
        for (StringItem* s : items)
            out.push_back(labelText(s));
        return out;
    }
    // The fields named Min take the upper end and those named Max the lower, so range(200, 100)
    // stores 200 in hpMin and 100 in hpMax. The case of a range without width depends on this
    // order, as it expects the upper end.
    static ORVL::TAbilAttr range(int32_t upper, int32_t lower) {
        ORVL::TAbilAttr r;
        r.extAttackMin = r.extDefenceMin = r.param4 = r.hpMin = r.intAttackMin = r.intDefenceMin = upper;
        r.extAttackMax = r.extDefenceMax = r.param5 = r.hpMax = r.intAttackMax = r.intDefenceMax = lower;
        return r;
    }
    void tapOn(StudioWindow* panel, int number) { tapSprite(panel, number, panel->getX(), panel->getY()); }
};

TEST_F(ClassUpTest, RoleLevelUpShowsBothClassesAndSendsOnlyWithTheFlowerRedAndMapOne) {
    ASSERT_NE(enterHome(), nullptr);
    ORVL::TConfData& c = conf();
    c.speciesInfos[kHero].attackType = 0;
    // The old rows are removed so that the three added below are the whole table and level 2 is
    // really the last class.
    c.speciesClassLvls.clear();
    c.mainSpeciesInfos[kHero].clear();
    const char* const names[3] = {"初入江湖", "小有名气", "名动一方"};
    for (int16_t level = 0; level < 3; ++level) {
        ORVL::TSpeciesClassLvlCF name;
        name.classLevel = level;
        name.name = names[level];
        c.speciesClassLvls.push_back(name);
        ORVL::TMainSpeciesInfoCF row;
        row.speciesId = kHero;
        row.classLevel = level;
        row.star = level + 1; // look 1 to 3
        row.advanceCost = 100 * (level + 1);
        // The tens digit tells the class and the units digit the field: 23 is the internal defence
        // of level 1. A value read from the wrong row or column therefore shows up at once.
        row.hpApt = 10 * (level + 1) + 1;
        row.attackApt = 10 * (level + 1) + 2;
        row.intDefenceApt = 10 * (level + 1) + 3;
        row.extDefenceApt = 10 * (level + 1) + 4;
        // Qualities 2, 3 and 4 for the three levels give the green, blue and purple that the
        // aptitude texts are checked for.
        row.quality = static_cast<int16_t>(level + 2);
        c.mainSpeciesInfos[kHero].push_back(row);
    }
    ORVL::TGeneralInfo& hero = general(kHero);
    hero.general.petId = kHero;
    hero.general.classPlus = 0;
    // The appearance differs from star 3, so that the look recorded at the end can be told apart
    // from the star.
    hero.general.appearance = 7;
    hero.star = 3;
    data()->m_stProfile.pveStat.maps[1].passedCount = 7;
    // The answer to request 86 is scripted before anything is tapped; the last block waits for it.
    standin::addEntries(server().scenario(), {standin::roleLvUpReply(hero)});
    ASSERT_NE(open(kHero, PET_OPT_ROLE_LV_UP), nullptr);
    PetRoleLvUp* panel = host()->m_pRoleLvUpPanel;
    ASSERT_EQ(host()->m_nCurPanel, PET_OPT_ROLE_LV_UP);
    // -13408513 is 0xFF3366FF read as a signed 32-bit number, the same colour as kBlue, and -65536
    // is 0xFFFF0000, the same as kRed.
    const std::string blue = tag(-13408513);
    const std::string red = tag(-65536);
    {
        SCOPED_TRACE("exactly the price: blue; both classes side by side");
        // The price at level 0 is 100, so this is the boundary: having exactly the price counts as
        // enough.
        data()->m_stProfile.advancePoints = 100;
        panel->show(kHero);
        EXPECT_EQ(labelText(panel->m_pCostText), blue + "100" + blue + " / " + blue + "100");
        EXPECT_EQ(labelText(panel->m_pCurClassText), "初入江湖");
        EXPECT_EQ(labelText(panel->m_pNextClassText), "小有名气");
        // The columns run HP, attack, external defence, internal defence, so the units digits read
        // 1, 2, 4, 3 and not in the order the fields were filled.
        EXPECT_EQ(texts(panel->m_pCurAptTexts), (std::vector<std::string>{"11", "12", "14", "13"}));
        EXPECT_EQ(texts(panel->m_pNextAptTexts), (std::vector<std::string>{"21", "22", "24", "23"}));
        EXPECT_EQ(colourOf(panel->m_pCurAptTexts[0]), kGreen);
        EXPECT_EQ(colourOf(panel->m_pNextAptTexts[3]), kBlue);
        // A figure's index is the row's star minus one: star 1 of level 0 gives 0, and star 2 of
        // level 1 gives 1.
        EXPECT_TRUE(copyOf(panel->m_pCurFigure, PetRoleLvUp::kFigureObject, 0));
        EXPECT_TRUE(copyOf(panel->m_pNextFigure, PetRoleLvUp::kFigureObject, 1));
        EXPECT_EQ(labelText(panel->m_pAttackKey), "外攻资质");
    }
    // Each gate fails one condition and meets the other, so the toast shows which check refused
    // the tap.
    struct Gate {
        const char* name;
        int32_t flowerRed;
        int32_t passed;
        const char* toast;
    } gates[] = {
        {"one short of the price: red and the flower-red toast", 99, 7, "当前花红数不足，与红颜缠绵可获得花红"},
        {"map 1 passed only to stage 6: the map toast", 100, 6, "通关第一个地图后才能进阶"},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.name);
        data()->m_stProfile.advancePoints = g.flowerRed;
        data()->m_stProfile.pveStat.maps[1].passedCount = g.passed;
        // Cleared before the tap, so that 0 afterwards proves a refused tap records no look.
        host()->m_nOldLook = 0;
        panel->show(kHero);
        Toast::hide();
        tapOn(panel, PetRoleLvUp::kLevelUpTag);
        // The wait matters for the check that nothing was sent: an empty list read too early could
        // just mean the request was still on its way.
        screen.tickUntil([&] { return idle(); });
        EXPECT_EQ(toastText(), g.toast);
        EXPECT_TRUE(requestsOf(PetRoleLvUp::kCommand).empty()) << "nothing is sent";
        EXPECT_EQ(host()->m_nOldLook, 0);
    }
    // The last gate left 100 flower-red in the profile, so the shortfall is set again before the
    // red price is read.
    data()->m_stProfile.advancePoints = 99;
    panel->show(kHero);
    EXPECT_EQ(labelText(panel->m_pCostText), red + "99" + red + " / " + red + "100");
    {
        SCOPED_TRACE("an internal attacker; the last class level repeats itself in the next column");
        c.speciesInfos[kHero].attackType = 1;
        // Level 2 is the last row. There is no level 3 to show, so the next column falls back to
        // the current class.
        hero.general.classPlus = 2;
        panel->show(kHero);
        EXPECT_EQ(labelText(panel->m_pAttackKey), "内攻资质");
        EXPECT_EQ(labelText(panel->m_pCurClassText), "名动一方");
        EXPECT_EQ(labelText(panel->m_pNextClassText), "名动一方");
        EXPECT_EQ(texts(panel->m_pNextAptTexts), texts(panel->m_pCurAptTexts));
        // The equality above would also hold for two wrong columns, so the real numbers of level 2
        // are checked too.
        EXPECT_EQ(texts(panel->m_pCurAptTexts), (std::vector<std::string>{"31", "32", "34", "33"}));
        EXPECT_EQ(colourOf(panel->m_pNextAptTexts[1]), kPurple);
        EXPECT_TRUE(copyOf(panel->m_pNextFigure, PetRoleLvUp::kFigureObject, 2));
        c.speciesInfos[kHero].attackType = 0;
        hero.general.classPlus = 0;
    }
    {
        SCOPED_TRACE("stars at the int32 ends in the rows: no figure for either, and no fault");
        // The hero is at level 0 again, so the current figure gets INT32_MIN and the next one,
        // from level 1, INT32_MAX; both ends are covered by one show().
        for (ORVL::TMainSpeciesInfoCF& row : c.mainSpeciesInfos[kHero])
            row.star = row.classLevel == 0 ? INT32_MIN : INT32_MAX;
        panel->show(kHero);
        EXPECT_EQ(panel->m_pCurFigure, nullptr);
        EXPECT_EQ(panel->m_pNextFigure, nullptr);
        // The looks 1 to 3 are put back, because the panel is shown again from these rows further
        // down.
        for (ORVL::TMainSpeciesInfoCF& row : c.mainSpeciesInfos[kHero])
            row.star = row.classLevel + 1;
    }
    {
        SCOPED_TRACE("the help sprite opens the beauty offer; close takes it down, go opens 20017 pushed");
        tapOn(panel, PetRoleLvUp::kHelpTag);
        screen.tick();
        GotoBeautyPanel* offer = panel->m_pGotoBeautyPanel;
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(host()->hasPopComponent(offer));
        EXPECT_NE(screen.joinedTexts(offer).find("与红颜缠绵可获得花红"), std::string::npos);
        EXPECT_NE(screen.joinedTexts(offer).find("是否前往？"), std::string::npos);
        tapOn(offer, GotoBeautyPanel::kCloseSprite);
        screen.tick();
        EXPECT_FALSE(host()->hasPopComponent(offer));
        EXPECT_EQ(screen.current(), host());
        tapOn(panel, PetRoleLvUp::kHelpTag);
        screen.tick();
        // The second tap must bring back the same panel object, not build another one.
        EXPECT_EQ(panel->m_pGotoBeautyPanel, offer) << "made once";
        tapOn(offer, GotoBeautyPanel::kGoSprite);
        screen.tick();
        // open() registered the beauty hall without a factory, so arriving there shows a
        // placeholder that carries the scene's index.
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_BEAUTY);
        EXPECT_EQ(history().back(), SCENE_BEAUTY);
    }
    {
        SCOPED_TRACE("back on the tab with the price met: the button sends 86 and records the look");
        ASSERT_NE(open(kHero, PET_OPT_ROLE_LV_UP), nullptr);
        // The scene was left and opened again, so the panel pointer is taken anew from the current
        // host.
        panel = host()->m_pRoleLvUpPanel;
        data()->m_stProfile.advancePoints = 100;
        data()->m_stProfile.pveStat.maps[1].passedCount = 7;
        panel->show(kHero);
        tapOn(panel, PetRoleLvUp::kLevelUpTag);
        ASSERT_TRUE(pumpUntilAnswered(PetRoleLvUp::kCommand, 1));
        auto in = recordOf<ORVL::TUpgradeGeneralClassParamIn>(requestsOf(PetRoleLvUp::kCommand).back());
        EXPECT_EQ(in.generalId, kHero);
        // The uid travels as text in the request, hence the conversion before comparing.
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        // Seven is the hero's appearance; the star would have given 3.
        EXPECT_EQ(host()->m_nOldLook, 7);
    }
}

TEST_F(ClassUpTest, ClassUpProjectsTheAptitudesCountsTheMaterialsAndSendsWithoutCheckingThem) {
    ASSERT_NE(enterHome(), nullptr);
    ORVL::TConfData& c = conf();
    ORVL::TSpeciesInfoCF& species = c.speciesInfos[kPet];
    species.id = kPet;
    species.name = "乔峰";
    species.attackType = 0;
    // Every row costs 2 pills and 5 tokens, which are the figures after the slash in the material
    // texts.
    auto step = [](int32_t star, int16_t level, const ORVL::TAbilAttr& r) {
        ORVL::TSpeciesClassCF s;
        s.star = star;
        s.classLevel = level;
        s.pillCost = 2;
        s.soulCost = 5;
        s.abilAttr = r;
        return s;
    };
    std::vector<ORVL::TSpeciesClassCF>& rows = c.speciesClasses[kPet];
    rows.clear();
    // Only level 4 has the wider range (200, 100). Going from +3 to +4 therefore changes the
    // range, and the projected numbers cannot be mistaken for the current ones.
    for (int16_t level = 0; level <= 10; ++level)
        rows.push_back(step(4, level, level == 4 ? range(200, 100) : range(100, 50)));
    // The single star-5 row ends the table, so a general standing on it has no further step.
    rows.push_back(step(5, 0, range(300, 150)));
    rows.back().classLevel = 0;
    // Levels were added from 0 upwards, so index 5 is level 5. Both ends at 50 leave a width of
    // zero, by which no position in the range can be divided.
    rows[5].abilAttr = range(50, 50); // level 5: a range without width
    ORVL::TGeneralInfo& g = general(kPet);
    g = ORVL::fixtures::generalInfo(kPet, 30, 0, 5000);
    g.star = 4;
    g.general.classPlus = 3;
    // The values probe the current range (100, 50): 60 lies a fifth of the way up, 50 at the
    // bottom, 100 at the top and 75 in the middle. The internal attack of 90 is shown only once
    // the species attacks internally.
    g.general.ability.hp = 60;
    g.general.ability.extAttack = 50;
    g.general.ability.extDefence = 100;
    g.general.ability.intDefence = 75;
    g.general.ability.intAttack = 90;
    data()->m_stLoginData.petSouls.erase(kPet);
    data()->m_stLoginData.items[kClassUpPillItem] = 0;
    data()->m_bShowingOwnTeam = true;
    standin::addEntries(server().scenario(), {standin::classUpReply(g)});
    ASSERT_NE(open(kPet, PET_OPT_CLASS_UP), nullptr);
    PetOptClassUp* panel = host()->m_pClassUpPanel;
    ASSERT_EQ(host()->m_nCurPanel, PET_OPT_CLASS_UP);
    {
        SCOPED_TRACE("from (100, 50) into (200, 100): 60, the minimum, the maximum, the middle");
        panel->show(kPet);
        EXPECT_EQ(labelText(panel->m_pCurClassText), "+3");
        EXPECT_EQ(labelText(panel->m_pNextClassText), "+4");
        EXPECT_EQ(texts(panel->m_pCurAptTexts), (std::vector<std::string>{"60", "50", "100", "75"}));
        // An aptitude keeps its relative place in the range. For HP, (60 - 50) / (100 - 50) = 0.2,
        // and 100 + 0.2 x (200 - 100) = 120; likewise 75 is halfway and becomes 150.
        EXPECT_EQ(texts(panel->m_pNextAptTexts), (std::vector<std::string>{"120", "100", "200", "150"}));
        EXPECT_EQ(colourOf(panel->m_pCurAptTexts[0]), kGreen);
        EXPECT_EQ(colourOf(panel->m_pCurAptTexts[2]), kOrange);
        EXPECT_EQ(colourOf(panel->m_pNextAptTexts[3]), kBlue);
        EXPECT_EQ(labelText(panel->m_pStatusText), "+10可升阶五星镖师");
        EXPECT_TRUE(copyOf(panel->m_pCurFigure, PetOptClassUp::kFigureObject, 3));
        // Both figures have index 3, star 4 minus one, because the step from +3 to +4 keeps the
        // star.
        EXPECT_TRUE(copyOf(panel->m_pNextFigure, PetOptClassUp::kFigureObject, 3));
    }
    {
        SCOPED_TRACE("an internal attacker reads the internal pair; a range without width goes to the next top");
        species.attackType = 1;
        // At +5 the current range has no width, so each projected value becomes the upper end of
        // level 6's range, 100, whatever the general's own value is.
        g.general.classPlus = 5;
        panel->show(kPet);
        EXPECT_EQ(labelText(panel->m_pAttackKey), "内攻资质");
        EXPECT_EQ(labelText(panel->m_pCurAptTexts[1]), "90");
        EXPECT_EQ(texts(panel->m_pNextAptTexts), (std::vector<std::string>{"100", "100", "100", "100"}));
        species.attackType = 0;
    }
    struct Count {
        const char* name;
        int32_t tokens;
        bool own;
        const char* text;
        uint32_t colour;
    } counts[] = {
        {"3 of 5 in red", 3, true, "3/5", kRed},
        {"5 of 5 in green", 5, true, "5/5", kGreen},
        {"another player's general", 5, false, "-/5", kWhite},
    };
    g.general.classPlus = 3;
    // Tokens are red below the cost and green from the cost upwards, 5 of 5 included. For a
    // general of another team the owned amount is replaced by a dash and the text is white, even
    // though the model holds 5.
    for (const Count& k : counts) {
        SCOPED_TRACE(k.name);
        data()->m_stLoginData.petSouls[kPet] = k.tokens;
        data()->m_bShowingOwnTeam = k.own;
        panel->show(kPet);
        EXPECT_EQ(labelText(panel->m_pTokenText), k.text);
        EXPECT_EQ(colourOf(panel->m_pTokenText), k.colour);
        EXPECT_EQ(labelText(panel->m_pPillText), k.own ? "0/2" : "-/2");
    }
    {
        SCOPED_TRACE("the last step repeats itself; a star-5 general is told so");
        g.star = 5;
        g.general.classPlus = 0;
        panel->show(kPet);
        EXPECT_EQ(labelText(panel->m_pStatusText), "该镖师已为五星镖师");
        EXPECT_EQ(labelText(panel->m_pNextClassText), labelText(panel->m_pCurClassText));
        EXPECT_EQ(texts(panel->m_pNextAptTexts), texts(panel->m_pCurAptTexts));
        // Star 5 gives figure index 4, which also shows that the star-5 row was the one used.
        EXPECT_TRUE(copyOf(panel->m_pNextFigure, PetOptClassUp::kFigureObject, 4));
    }
    {
        SCOPED_TRACE("tag 0 sends 219 without materials and records the star");
        g.star = 4;
        g.general.classPlus = 3;
        // With the tokens erased and the pills still at 0, neither cost is covered, yet the tap is
        // expected to send; the answer is left to the server.
        data()->m_stLoginData.petSouls.erase(kPet);
        data()->m_bShowingOwnTeam = true;
        panel->show(kPet);
        // Reset so that the 4 read at the end must come from this tap. This tab records the star,
        // whereas the role tab recorded the appearance.
        host()->m_nOldLook = 0;
        tapOn(panel, PetOptClassUp::kClassUpTag);
        ASSERT_TRUE(pumpUntilAnswered(PetOptClassUp::kCommand, 1));
        auto in = recordOf<ORVL::TUpgradeNormalGeneralClassParamIn>(requestsOf(PetOptClassUp::kCommand).back());
        EXPECT_EQ(in.generalId, kPet);
        EXPECT_EQ(host()->m_nOldLook, 4);
    }
}

} // namespace classuptest
