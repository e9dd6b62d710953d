// Campaign progress and general readiness on the mid-game player: sections and
// last maps (maps 1 and 2 in section 1, map 3 in section 2), star boxes, the
// advice after a lost fight, the forging gate, and the red dot on a general that
// could be improved, each cause alone over a team that has none.
#include <gtest/gtest.h>

#include "ORVLDef.h"
#include "PlayerFixtures.h"
#include "mid_game_fixture.h"

namespace tessel {
namespace {

class Campaign : public MidGameTest {
protected:
    void progress(int32_t mapId, int32_t passed, int32_t stars = 0) {
        data.m_stProfile.pveStat.maps[mapId].passedCount = passed;
        data.m_stProfile.pveStat.maps[mapId].stars = stars;
    }
};

TEST_F(Campaign, SectionsOfTheMapReachedAndOfTheLastOpenedLevel) {
    // Map 2 is the one reached (3 of 5 levels passed).
    EXPECT_TRUE(data.checkWorldOpen(1));
    EXPECT_FALSE(data.checkWorldOpen(2));
    EXPECT_FALSE(data.checkPveNextSection(1));
    progress(2, 5);
    progress(3, 1);
    EXPECT_TRUE(data.checkWorldOpen(2));
    EXPECT_TRUE(data.checkPveNextSection(1));
    EXPECT_FALSE(data.checkPveNextSection(3));
    EXPECT_FALSE(data.checkPveNextSection(99)) << "a map without a row";

    data.m_nCurrentMapId = 2;
    data.m_nPveOpenLevel = 3;
    EXPECT_TRUE(data.checkOpenLvlIsNextSection());
    data.m_nPveOpenLevel = 2;
    EXPECT_FALSE(data.checkOpenLvlIsNextSection());
    data.m_nCurrentMapId = 99;
    data.m_nPveOpenLevel = 3;
    EXPECT_FALSE(data.checkOpenLvlIsNextSection());
}

TEST_F(Campaign, TheLastMapOfASection) {
    EXPECT_FALSE(data.checkCurrSectionLastMap(1));
    EXPECT_TRUE(data.checkCurrSectionLastMap(2));
    EXPECT_TRUE(data.checkCurrSectionLastMap(3));
    EXPECT_FALSE(data.checkCurrSectionLastMap(99)) << "a map without a row";
}

TEST_F(Campaign, AStarBoxOpensAtItsRequirement) {
    ORVL::TPveLvlAwardBoxCF& box = data.m_stConfData.pveMaps[1].awardBox;
    box.stars1 = 10;
    box.stars2 = 12;
    box.stars3 = 0;
    progress(1, 5, 10);
    const struct {
        int box;
        bool open;
    } cases[] = {{1, true}, {2, false}, {3, false}, {4, true}, {0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(data.getStarAwardState(1, c.box), c.open) << c.box;
    box.stars1 = 11;
    EXPECT_FALSE(data.getStarAwardState(1, 4)) << "box 4 reads the first box's requirement";

    EXPECT_FALSE(data.getStarAwardState(3, 1)) << "no progress on the map";
    progress(50, 1, 10);
    EXPECT_FALSE(data.getStarAwardState(50, 1)) << "no row: requirements 0";
    EXPECT_EQ(data.m_stConfData.pveMaps.count(50), 1u);
}

TEST_F(Campaign, TheAdviceAfterALostFight) {
    // Position 0 wears the sword (level 3) on part 1, position 1 the armour (level 1) on
    // part 2; the store holds a sword (part 1) and an armour (part 2).
    TFailGuideParam advice;
    data.m_stProfile.avatarLvl = 11;
    EXPECT_FALSE(data.isExistStrongWay(advice)) << "above level 10";

    data.m_stProfile.avatarLvl = 10;
    ASSERT_TRUE(data.isExistStrongWay(advice));
    EXPECT_EQ(advice.m_nType, 1);
    EXPECT_EQ(advice.m_nTeamPos, 0);
    EXPECT_EQ(advice.m_nPart, 2) << "an empty part the store can fill";
    EXPECT_EQ(advice.m_sTips, "似乎还有装备未穿上或强化，快去装备一下吧！");

    data.m_mapEquipStoreByType.clear();
    data.m_stProfile.avatarLvl = 1;
    advice = TFailGuideParam();
    ASSERT_TRUE(data.isExistStrongWay(advice));
    EXPECT_EQ(advice.m_nType, 2);
    EXPECT_EQ(advice.m_nTeamPos, 1) << "level 3 is exactly 3 x 1; the armour's 1 is below";
    EXPECT_EQ(advice.m_nPart, 2);
    EXPECT_EQ(advice.m_sTips, "似乎还有装备未穿上或强化，快去装备一下吧！");

    data.m_vEquipGrid[1][2].level = 3;
    EXPECT_FALSE(data.isExistStrongWay(advice));
    data.m_stLoginData.team.clear();
    data.m_stProfile.avatarLvl = 10;
    EXPECT_FALSE(data.isExistStrongWay(advice)) << "no battle line-up";
}

TEST_F(Campaign, ForgingNeedsItsLevelAndMapSixteen) {
    data.m_stConfData.commConf[ORVLDef::OPEN_LOTTERY_EQUIP_LVL] = "30";
    EXPECT_FALSE(data.checkEquipOpen()) << "no progress on map 16";
    progress(16, 4);
    EXPECT_FALSE(data.checkEquipOpen());
    progress(16, 5);
    EXPECT_TRUE(data.checkEquipOpen());
    data.m_stConfData.commConf[ORVLDef::OPEN_LOTTERY_EQUIP_LVL] = "31";
    EXPECT_FALSE(data.checkEquipOpen());
}

// The team: the hero at position 0, general A at position 1; no cause of a dot
// until a case adds one.
class GeneralDot : public MidGameTest {
protected:
    GeneralDot() {
        // No free team slot (one open at level 30), no better general (A has star 3,
        // the bench and the souls reach 3), no free beauty, no store, no empty book slot,
        // no hero class rows.
        data.m_mapEquipStoreByType.clear();
        general(P::kGeneralA).star = 3;
        general(P::kGeneralB).star = 3;
        general(P::kHeroId).general.books = {P::kBookId};
        general(P::kGeneralA).general.books = {P::kBookId};
    }
    ORVL::TGeneralInfo& general(int32_t id) { return data.m_stLoginData.generals[id]; }
    void openTeamSlots() {
        for (const char* key : {ORVLDef::PETTEAMPOS_OPEN4, ORVLDef::PETTEAMPOS_OPEN5})
            data.m_stConfData.commConf[key] = "1";
    }
    void wonBeauty(int16_t id) { data.m_stLoginData.beauties[id] = ORVL::fixtures::beautyInfo(id, 3); }
    // The hero's class row: the cost of his next class.
    void heroClass(int32_t cost) {
        ORVL::TMainSpeciesInfoCF row;
        row.speciesId = static_cast<int16_t>(P::kHeroId);
        row.classLevel = general(P::kHeroId).general.classPlus;
        row.advanceCost = cost;
        data.m_stConfData.mainSpeciesInfos[static_cast<int16_t>(P::kHeroId)] = {row};
    }
};

TEST_F(GeneralDot, NoCauseNoDot) {
    EXPECT_FALSE(data.checkPetFlag(true, 0));
    EXPECT_FALSE(data.checkPetFlag(false, 0));
    EXPECT_FALSE(data.checkPetFlag(false, 1));
}

TEST_F(GeneralDot, AFreeTeamSlotCountsOnlyForTheWholeTeam) {
    openTeamSlots();
    EXPECT_TRUE(data.checkPetFlag(true, 0));
    EXPECT_FALSE(data.checkPetFlag(false, 0));
    EXPECT_FALSE(data.checkPetFlag(false, 1));
}

TEST_F(GeneralDot, ABetterGeneralOnTheBenchOrInSouls) {
    general(P::kGeneralB).star = 4;
    EXPECT_TRUE(data.checkPetFlag(false, 1));
    EXPECT_FALSE(data.checkPetFlag(false, 0)) << "the hero is not compared by stars";
    general(P::kGeneralB).star = 3;
    data.m_stLoginData.petSouls[P::kSoulShort] = 40; // composes a quality-4 general
    EXPECT_EQ(data.getPetSoulMaxStar(), 4);
    EXPECT_TRUE(data.checkPetFlag(false, 1));
    EXPECT_TRUE(data.checkPetFlag(true, 0));
}

TEST_F(GeneralDot, TheHerosNextClass) {
    heroClass(60);
    data.m_stProfile.advancePoints = 59;
    EXPECT_FALSE(data.checkRoleCanUp());
    EXPECT_FALSE(data.checkPetFlag(false, 0));
    data.m_stProfile.advancePoints = 60;
    EXPECT_TRUE(data.checkRoleCanUp());
    EXPECT_TRUE(data.checkPetFlag(false, 0));
    EXPECT_FALSE(data.checkPetFlag(false, 1));
    data.m_stConfData.mainSpeciesInfos.clear();
    EXPECT_FALSE(data.checkRoleCanUp()) << "no class row: no class to take";
}

TEST_F(GeneralDot, AFreeBeautyForAnEmptyBeautySlot) {
    wonBeauty(1);
    wonBeauty(2);
    data.m_stLoginData.teamBeauties[1].beautyId = 1;
    EXPECT_FALSE(data.checkPetFlag(false, 0)) << "position 0 has its beauty";
    EXPECT_TRUE(data.checkPetFlag(false, 1));
    data.m_stLoginData.teamBeauties[2].beautyId = 2;
    EXPECT_FALSE(data.checkPetFlag(false, 1)) << "no beauty left";
}

TEST_F(GeneralDot, StoredEquipmentForAnEmptyPartOrOfHigherQuality) {
    // Position 0 wears the sword (quality 3) on part 1.
    data.m_mapEquipStoreByType[1] = {{P::kSwordId, 0, 3}};
    EXPECT_FALSE(data.checkPetFlag(false, 0)) << "no better piece";
    data.m_mapEquipStoreByType[1].push_back({77, 0, 4});
    EXPECT_TRUE(data.checkPetFlag(false, 0));
    EXPECT_TRUE(data.checkPetFlag(false, 1)) << "position 1 has nothing on part 1";
    data.m_mapEquipStoreByType[1] = {};
    data.m_mapEquipStoreByType[3] = {{90, 0, 1}};
    EXPECT_TRUE(data.checkPetFlag(false, 0)) << "an empty part 3";
}

TEST_F(GeneralDot, AFittingIdleBookForTheFirstEmptyUsableSlot) {
    // The idle book teaches kBookSkill; the hero has no species row and so no skills.
    ORVL::TGeneralDb& hero = general(P::kHeroId).general;
    const struct {
        int16_t tier;
        std::vector<int32_t> books;
        bool dot;
    } heroCases[] = {
        {1, {1, 2, 3, 4, 5, 0}, true},  // six slots at tier 1
        {7, {1, 2, 3, 4, 5, 0}, false}, // three at tier 7
        {7, {1, 2, 0}, true},
        {2, {1, 2, 3, 0}, false},   // three at tier 2
        {3, {1, 2, 3, 0}, true},    // four at tier 3
        {4, {1, 2, 3, 4, 0}, true}, // five at tier 4
        {1, {1, 2}, false},         // no empty slot in the list
    };
    for (const auto& c : heroCases) {
        hero.bookSlots = c.tier;
        hero.books = c.books;
        EXPECT_EQ(data.checkPetFlag(false, 0), c.dot) << "tier " << c.tier << ", " << c.books.size() << " slots";
    }
    hero.books = {1, 0};
    data.m_stLoginData.prestiges[P::kSectId].books[0].ownerId = 9;
    EXPECT_FALSE(data.checkPetFlag(false, 0)) << "no idle book";
}

TEST_F(GeneralDot, AnOrdinaryGeneralTakesABookOfAnotherSkillKindAndOfItsAttack) {
    ORVL::TGeneralDb& a = general(P::kGeneralA).general;
    ORVL::TSpeciesInfoCF& species = data.m_stConfData.speciesInfos[P::kGeneralA];
    data.m_stConfData.skills[P::kBookSkill].group = 7;
    data.m_stConfData.skills[2305].group = 7;
    data.m_stConfData.skills[2306].group = 8;
    ORVL::TSkillRateCF rate;
    rate.skillId = 2306;
    species.skillRates = {rate};
    a.bookSlots = 1;
    a.books = {1, 0};
    EXPECT_TRUE(data.checkPetFlag(false, 1)) << "two slots at tier 1; a kind it lacks";
    a.bookSlots = 2;
    EXPECT_FALSE(data.checkPetFlag(false, 1)) << "one slot at another tier";
    a.bookSlots = 1;
    rate.skillId = 2305;
    species.skillRates.push_back(rate);
    EXPECT_FALSE(data.checkPetFlag(false, 1)) << "the species knows that kind";
    species.skillRates = {};
    ORVL::TEscotericaLvlCF& book = data.m_stConfData.escotericaLvlsByBook[P::kBookId][0];
    book.attackKind = 2;
    species.attackType = 1;
    EXPECT_FALSE(data.checkPetFlag(false, 1)) << "a book of another attack";
    species.attackType = 2;
    EXPECT_TRUE(data.checkPetFlag(false, 1));
}

TEST_F(GeneralDot, TheHighestStars) {
    EXPECT_EQ(data.getPetMaxStar(), 3) << "general B alone is off the team and the substitutes";
    general(P::kGeneralC).star = 6;
    EXPECT_EQ(data.getPetMaxStar(), 3) << "general C is a substitute";
    EXPECT_EQ(data.getPetSoulMaxStar(), 3) << "general B is owned; one soul pile suffices";
    data.m_stLoginData.generals.clear();
    EXPECT_EQ(data.getPetMaxStar(), 0);
}

} // namespace
} // namespace tessel
