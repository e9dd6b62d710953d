// The rows and holdings the roster and the cultivation screens read, added on top of
// a player: a star-4 general with class rows of stars 4 and 5, a star-3 internal
// attacker, both outside both teams; tokens of a recruitable species and of one a
// token short; the own hero's main-species rows and class names with flower-red for
// one step; fates, species skills with a learned higher level, meridian count rows,
// types and points; the class-up pill (item 54) and tokens for one class-up step;
// and the two story groups of the cultivation screen. addConf and addPlayer work on
// any model (the panel player's or the formation's); fill puts them on the panel
// player. A feature grows its own rows in places of its own. Tests only.
#pragma once

#include <cstdint>

#include "PanelPlayer.h"

namespace tessel {

struct RosterPlayer : PanelPlayer {
    // The star-4 general: external attacker of quality 4, level 40, class-up
    // kClassPlus, fight power kClassGeneralPower, five fates, skills kClassSkills
    // (the first learned one level higher, kLearnedSkill). Class rows: star 4 class
    // levels 0 to 10, star 5 class levels 0 to 2. Row (star, L) has the ranges
    // (kRangeHigh4 + 10 L, kRangeLow4 + 5 L) at star 4 and (kRangeHigh5 + 10 L,
    // kRangeLow5 + 5 L) at star 5 on every aptitude, classPills(L) pills and
    // kClassTokens tokens.
    static constexpr int32_t kClassGeneral = 41;
    static constexpr int16_t kClassGeneralLevel = 40;
    static constexpr int32_t kClassGeneralPower = 2500;
    static constexpr int16_t kClassPlus = 2;
    static constexpr int16_t kTopClassLevel4 = 10;
    static constexpr int16_t kTopClassLevel5 = 2;
    static constexpr int32_t kRangeHigh4 = 100;
    static constexpr int32_t kRangeLow4 = 50;
    static constexpr int32_t kRangeHigh5 = 200;
    static constexpr int32_t kRangeLow5 = 100;
    static constexpr int32_t kClassTokens = 5;
    static constexpr int32_t classPills(int32_t classLevel) { return classLevel + 1; }
    static constexpr int32_t kClassSkills[3] = {4101, 4102, 4103};
    static constexpr int32_t kLearnedSkill = 4201; // same skill as 4101, level 2
    static constexpr int32_t kClassFates[5] = {4101, 4102, 4103, 4104, 4105};

    // The star-3 general: internal attacker of quality 3, level 10, two fates, one
    // meridian line of three points (types 1, 2 and 3, one of each of the first
    // three qualities).
    static constexpr int32_t kInternalGeneral = 42;
    static constexpr int16_t kInternalGeneralLevel = 10;
    static constexpr int32_t kInternalGeneralPower = 1200;
    static constexpr int32_t kInternalFates[2] = {4201, 4202};

    // Tokens: kTokenReady (quality 3) held at exactly its kTokenReadyNeed; kTokenShort
    // (quality 4) held one below its kTokenShortNeed. Neither general is owned.
    static constexpr int32_t kTokenReady = 43;
    static constexpr int32_t kTokenReadyNeed = 20;
    static constexpr int32_t kTokenShort = 44;
    static constexpr int32_t kTokenShortNeed = 30;

    // The own hero at class level kHeroRoleClass; main-species rows for class levels
    // 0 to 2 (look L + 1, flower-red heroAdvanceCost(L), quality L + 1) and the class
    // names kClassNames; the player owns exactly the flower-red of the next step.
    // Map 1 is passed beyond stage 6.
    static constexpr int16_t kHeroRoleClass = 1;
    static constexpr int32_t heroAdvanceCost(int32_t classLevel) { return 100 * (classLevel + 1); }
    static constexpr int32_t kFlowerRed = 200; // heroAdvanceCost(kHeroRoleClass)
    static constexpr const char* kClassNames[3] = {"趟子手", "镖师", "镖头"};

    // Meridians: count rows keyed 2 to 5 (star or own grade): key k has
    // chnlLines(k) lines, line n opening at level chnlOpenLevel(k, n). Types 1 to 10
    // of attribute kind = type id, each with the quality ranges [10 q - 9, 10 q];
    // points 1 to 50 (lines 1 and 2) produce types 1 to 10.
    static constexpr int32_t chnlLines(int32_t key) { return key < 4 ? 4 : key == 4 ? 6 : 8; }
    static constexpr int32_t chnlOpenLevel(int32_t key, int32_t line) { return (key - 1) * 2 + 10 * (line - 1); }
    // Items: the class-up pill held for one step, the meridian pills 30 and 35.
    static constexpr int32_t kClassPillItem = 54;
    static constexpr int32_t kClassPillsHeld = 4; // classPills(kClassPlus + 1)
    static constexpr int32_t kChnlPillsHeld = 40;

    // Story groups kStoryLevelUp and kStoryAfterCeremony of guide type kStoryGuideType
    // on the cultivation screen, under keys (group, 1), one dialogue line each.
    static constexpr int32_t kStoryGuideType = 9;
    static constexpr int32_t kStoryLevelUp = 30;
    static constexpr int32_t kStoryAfterCeremony = 31;

    // Adds the rows above to a configuration; replaces the hero's main-species rows,
    // the class names and the meridian tables.
    static void addConf(ORVL::TConfData& conf);
    // Adds the generals, tokens, items, flower-red and map progress to a player whose
    // configuration already holds addConf's rows; the hero, when owned, is set to
    // kHeroRoleClass.
    static void addPlayer(CommData& data);
    static ORVL::TConfData conf();
    static void fill(CommData& data);
};

} // namespace tessel
