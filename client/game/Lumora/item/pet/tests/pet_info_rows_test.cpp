// The formation's information rows on the real client, on a test host scene:
// fates or the hero's class name, aptitudes coloured by range or by the hero's
// quality, class-up progress with the materials of the next step, and level and
// experience with the bar; buttons only while the player's own generals show.
#include "pet_screen.h"

#include "CABase.h"
#include "CAction.h"
#include "EnergyBar.h"
#include "PanelLayout.h"
#include "PetClassStep.h"
#include "PetInfoRows.h"

using namespace tessel;

namespace pettest {
namespace {

// The id fits int16_t, whose top is 32767, so the casts below keep its value and the species, hero
// and general records all meet under the same number.
const int32_t kHero = 10001;
const uint32_t kWhite = 0xFFFFFFFFu;
const uint32_t kGreen = 0xFF00FF00u;
const uint32_t kRed = 0xFFFF0000u;
const uint32_t kBlue = 0xFF3366FFu;
const uint32_t kOrange = 0xFFFF9933u;

class InfoRows : public PetScreen {
protected:
    // Every pair (upper, lower) of the same range.
    static ORVL::TAbilAttr range(int32_t upper, int32_t lower) {
        ORVL::TAbilAttr r;
        // The upper end goes into the fields ending in Min and the lower end into those ending in
        // Max: range(100, 50) gives hpMin 100 and hpMax 50. The colour checks rely on this, so
        // callers pass the larger number first.
        r.extAttackMin = r.extDefenceMin = r.param4 = r.hpMin = r.intAttackMin = r.intDefenceMin = upper;
        r.extAttackMax = r.extDefenceMax = r.param5 = r.hpMax = r.intAttackMax = r.intDefenceMax = lower;
        return r;
    }
    static ORVL::TSpeciesClassCF step(int32_t star, int16_t level, int32_t pills, int32_t tokens,
                                      const ORVL::TAbilAttr& r) {
        ORVL::TSpeciesClassCF s;
        s.star = star;
        s.classLevel = level;
        s.pillCost = pills;
        s.soulCost = tokens;
        s.abilAttr = r;
        return s;
    }
    // Returns a copy, so a case can change level, star or class and pass the result to setData
    // while the stored login data stays as it was.
    ORVL::TGeneralInfo general(int32_t id) { return data->m_stLoginData.generals[id]; }
    static uint32_t colourOf(StringItem* s) { return s->getFrontColor(); }
    // A missing element counts as not shown, so a positive check also proves that the element
    // exists, and a null is never dereferenced.
    static bool shown(CABase* c) { return c != nullptr && c->isVisible(); }
};

TEST_F(InfoRows, FatesOrTheHeroClassAndAptitudesByRangeOrByQuality) {
    ORVL::TConfData& c = data->m_stConfData;
    ORVL::TSpeciesInfoCF& a = c.speciesInfos[kGeneralA];
    // Fates 701 to 705 are one more than the four lines checked below. Their single member is a
    // general held only as tokens, which is why the lines take the colour of an absent partner.
    for (int32_t id = 1; id <= 5; ++id) {
        ORVL::TFateCF fate;
        fate.id = 700 + id;
        fate.name = "缘" + std::to_string(id);
        fate.memberIds = {kTokenOnly};
        c.fates[fate.id] = fate;
    }
    ORVL::TSpeciesClassLvlCF name;
    name.classLevel = 2;
    name.name = "宗师";
    c.speciesClassLvls = {name};
    // The hero is found by class level 2 in two tables: the row above gives the class name, this
    // one the quality 3. The classPlus of the hero record below must stay equal to both.
    ORVL::TMainSpeciesInfoCF heroRow;
    heroRow.speciesId = static_cast<int16_t>(kHero);
    heroRow.classLevel = 2;
    heroRow.quality = 3;
    c.mainSpeciesInfos[static_cast<int16_t>(kHero)] = {heroRow};
    ORVL::TGeneralInfo hero = general(kGeneralA);
    hero.general.petId = static_cast<int16_t>(kHero);
    hero.general.classPlus = 2;
    c.speciesInfos[kHero].attackType = 1;

    {
        SCOPED_TRACE("five fates: the first four lines, in the colour of a partner away from the team");
        a.fateIds = {701, 702, 703, 704, 705};
        PetGroupInfo row(screen.mainProject());
        row.setData(general(kGeneralA));
        for (int k = 0; k < 4; ++k) {
            EXPECT_NE(text(row.m_pLines[k]).find("缘" + std::to_string(k + 1)), std::string::npos) << k;
            EXPECT_NE(text(row.m_pLines[k]).find(metaTag(18, 0x96A6A9)), std::string::npos) << k;
        }
        EXPECT_EQ(text(row.m_pClassName), "");
        EXPECT_EQ(row.getBaseInLayout(1, 0)->GetSubIndex(), 0);
        SCOPED_TRACE("two fates: two lines and two empty ones; then the hero: its class name, no lines");
        a.fateIds = {701, 702};
        // The same row is filled again. Its third and fourth lines still hold 缘3 and 缘4, so the
        // empty texts below prove that setData clears the lines it has no fate for.
        row.setData(general(kGeneralA));
        EXPECT_NE(text(row.m_pLines[1]).find("缘2"), std::string::npos);
        EXPECT_EQ(text(row.m_pLines[2]), "");
        EXPECT_EQ(text(row.m_pLines[3]), "");
        row.setData(hero);
        EXPECT_EQ(text(row.m_pClassName), "宗师");
        EXPECT_EQ(row.getBaseInLayout(1, 0)->GetSubIndex(), 1);
        for (StringItem* line : row.m_pLines)
            EXPECT_EQ(text(line), "");
    }
    {
        SCOPED_TRACE("aptitudes: the class row's range, else the species'; the hero in its quality colour");
        a.abilAttr = range(100, 50);
        ORVL::TGeneralInfo g = general(kGeneralA);
        g.star = 4;
        g.general.classPlus = 0;
        g.general.ability.hp = 60;
        g.general.ability.extAttack = 100;
        g.general.ability.extDefence = 59;
        g.general.ability.intDefence = 120;
        data->m_bShowingOwnTeam = true;
        PetGeniusInfo row(screen.mainProject());
        row.setData(g); // no class row: the species range (100, 50)
        EXPECT_EQ(text(row.m_pAttackKey), "外攻");
        // The place of a value in its range picks the colour. In the order HP, attack, external
        // and internal defence: 60 is (60 - 50) / 50 = 20% and green, 100 is the top and orange,
        // 59 is 18% and white, and 120 lies above the range and is white.
        const uint32_t bySpecies[4] = {kGreen, kOrange, kWhite, kWhite};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(colourOf(row.m_pValues[k]), bySpecies[k]) << k;
        EXPECT_EQ(text(row.m_pValues[0]), "60");
        EXPECT_EQ(text(row.m_pHint), "洗髓可重置资质及天赋武功");
        EXPECT_TRUE(shown(row.getBaseInLayout(1, 0)));
        EXPECT_FALSE(shown(row.getBaseInLayout(1, 1)));
        EXPECT_TRUE(shown(row.getBaseInLayout(1, 2)));
        EXPECT_FALSE(shown(row.getBaseInLayout(1, 3)));

        // Star 4 and level 0 equal the star and classPlus of g, so this row is the one found. The
        // 120 that lay above the species range is now (120 - 100) / 100 = 20% and turns green.
        c.speciesClasses[kGeneralA] = {step(4, 0, 1, 1, range(200, 100))};
        row.setData(g); // the class row's range (200, 100): 60 below it, 120 in its lower fifths
        EXPECT_EQ(colourOf(row.m_pValues[0]), kWhite);
        EXPECT_EQ(colourOf(row.m_pValues[3]), kGreen);

        data->m_bShowingOwnTeam = false;
        row.setData(g);
        EXPECT_FALSE(shown(row.getBaseInLayout(1, 2)));

        data->m_bShowingOwnTeam = true;
        // The hero gets the same four aptitudes that gave three different colours above, so one
        // shared colour can come only from its quality.
        hero.general.ability = g.general.ability;
        row.setData(hero);
        EXPECT_EQ(text(row.m_pAttackKey), "内攻");
        EXPECT_EQ(text(row.m_pHint), "进阶可提升主角资质");
        for (StringItem* value : row.m_pValues)
            EXPECT_EQ(colourOf(value), kBlue) << "quality 3 whatever the value";
        // Elements 0 and 2 go with an ordinary general, 1 and 3 with the hero. Refilling the row
        // must swap both pairs, not just add the hero's.
        EXPECT_FALSE(shown(row.getBaseInLayout(1, 0)));
        EXPECT_TRUE(shown(row.getBaseInLayout(1, 1)));
        EXPECT_FALSE(shown(row.getBaseInLayout(1, 2)));
        EXPECT_TRUE(shown(row.getBaseInLayout(1, 3)));
    }
    {
        SCOPED_TRACE("level and experience: text and bar; the quick-level button for the own team only");
        ORVL::TGeneralInfo g = general(kGeneralA);
        g.general.level = 37;
        g.general.exp = 250;
        g.nextLevelExp = 1000;
        data->m_bShowingOwnTeam = true;
        PetLvExpInfo row(screen.mainProject());
        row.setData(g);
        EXPECT_EQ(text(row.m_pLevelText), "Lv.37");
        EXPECT_EQ(text(row.m_pExpText), "250/1000");
        EXPECT_EQ(row.m_pExpBar->m_llMaxVal, 1000);
        EXPECT_EQ(row.m_pExpBar->m_llCurVal, 250);
        EXPECT_TRUE(shown(row.getBaseInLayout(1, 1)));
        data->m_bShowingOwnTeam = false;
        row.setData(g);
        EXPECT_FALSE(shown(row.getBaseInLayout(1, 1)));
    }
}

TEST_F(InfoRows, ClassUpProgressShowsTheNextStepsMaterialsOrTheTop) {
    ORVL::TConfData& c = data->m_stConfData;
    std::vector<ORVL::TSpeciesClassCF> rows;
    // A step is priced by the row it leads to. From +3 that is star 4 level 4, with 3 pills and 5
    // tokens; from +10 it is the star 5 row added below, with 7 pills and 9 tokens.
    for (int16_t level = 0; level <= 10; ++level)
        rows.push_back(step(4, level, 3, 5, range(100, 50)));
    rows.push_back(step(5, 0, 7, 9, range(200, 100)));
    c.speciesClasses[kGeneralA] = rows;
    ORVL::TGeneralInfo g = general(kGeneralA);
    g.star = 4;
    g.general.classPlus = 3;
    data->m_stLoginData.petSouls[kGeneralA] = 3;
    // The five pills stay the same in all cases: enough for 3, so green, and short of 7, so red.
    // The tokens are set anew by each case.
    data->m_stLoginData.items[kClassUpPillItem] = 5;
    data->m_bShowingOwnTeam = true;
    // One row serves all cases, so each fill must undo the one before. The top case comes last and
    // has to hide the counts that the earlier cases showed.
    PetClassUp row(screen.mainProject());

    struct Case {
        const char* name;
        int32_t star;
        int16_t level;
        int32_t tokens;
        bool own;
        const char* current;
        const char* max;
        const char* status;
        bool top;
        const char* tokenText;
        uint32_t tokenColour;
        const char* pillText;
        uint32_t pillColour;
    } cases[] = {
        {"short of tokens, pills enough", 4, 3, 3, true, "+3", "(最大+10)", "+10可升阶五星镖师", false, "3/5", kRed,
         "5/3", kGreen},
        {"tokens enough", 4, 3, 5, true, "+3", "(最大+10)", "+10可升阶五星镖师", false, "5/5", kGreen, "5/3", kGreen},
        {"another player's general", 4, 3, 5, false, "+3", "(最大+10)", "+10可升阶五星镖师", false, "-/5", kWhite,
         "-/3", kWhite},
        {"the last step of star 4 leads to star 5", 4, 10, 9, true, "+10", "(最大+10)", "+10可升阶五星镖师", false,
         "9/9", kGreen, "5/7", kRed},
        {"star 5 at the top", 5, 0, 0, true, "+0", "(最大+0)", "该镖师已为五星镖师", true, nullptr, 0, nullptr, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        g.star = k.star;
        g.general.classPlus = k.level;
        data->m_stLoginData.petSouls[kGeneralA] = k.tokens;
        // With another player's general the held count becomes a dash in white, although the login
        // data still holds 5 tokens and 5 pills.
        data->m_bShowingOwnTeam = k.own;
        row.setData(g);
        EXPECT_EQ(text(row.m_pCurrentText), k.current);
        EXPECT_EQ(colourOf(row.m_pCurrentText), kOrange);
        EXPECT_EQ(text(row.m_pMaxText), k.max);
        EXPECT_EQ(text(row.m_pStatusText), k.status);
        EXPECT_EQ(row.m_pTopText->isVisible(), k.top);
        EXPECT_EQ(row.m_pTokenText->isVisible(), !k.top);
        EXPECT_EQ(row.m_pPillText->isVisible(), !k.top);
        ASSERT_NE(row.m_pTokenFrame, nullptr);
        EXPECT_EQ(row.m_pTokenFrame->isVisible(), !k.top);
        // The button follows ownership alone: it is still there in the star 5 case, where no
        // further step exists.
        EXPECT_EQ(shown(row.getBaseInLayout(1, PetClassUp::kClassUpButton)), k.own);
        // The expected texts of the top case are null and must not reach the string comparisons
        // below.
        if (k.top)
            continue;
        EXPECT_EQ(text(row.m_pTokenText), k.tokenText);
        EXPECT_EQ(colourOf(row.m_pTokenText), k.tokenColour);
        EXPECT_EQ(text(row.m_pPillText), k.pillText);
        EXPECT_EQ(colourOf(row.m_pPillText), k.pillColour);
    }
    // The frames stand 3 left of and 2 above the counts' elements.
    CABase* tokens = row.getBaseInLayout(0, 6);
    // The last case left the frame hidden, yet its position still holds.
    EXPECT_EQ(row.m_pTokenFrame->getX(), tokens->getX() - 3);
    EXPECT_EQ(row.m_pTokenFrame->getY(), tokens->getY() - 2);
}

} // namespace
} // namespace pettest
