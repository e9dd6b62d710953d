// What the making, the recipes and the one-key compose read, added on top of a
// player's model: the token levels (one silver cost per quality), recipes of up
// to three materials on both recipe tabs (open, closed behind a map not passed,
// closed behind a map the table lacks, one whose target has no species row), a
// campaign of five maps of which the player recorded three, the recipe scene's
// four tutorial stories, tokens of one quality for the one-key compose, the
// materials and the silver. addConf and addPlayer work on any model whose
// configuration and player they are given; fill puts them on the roster player.
// Tests only.
#pragma once

#include <cstdint>

#include "RosterPlayer.h"

namespace tessel {

struct SoulComposePlayer : RosterPlayer {
    // Token levels: row q - 1 costs levelCost(q) silver a compose.
    static constexpr int32_t kQualities = 5;
    static constexpr int32_t levelCost(int32_t quality) { return 100 * quality; }
    static constexpr int32_t kSilver = 5000;

    // Maps 1 to kMaps are configured; the player recorded 1 to kRecordedMaps.
    static constexpr int32_t kMaps = 5;
    static constexpr int32_t kRecordedMaps = 3;
    static constexpr const char* kMapNames[kMaps] = {"落霞镇", "青城山", "白马寺", "黑风寨", "断魂崖"};
    static constexpr int32_t kUnknownMap = 77;

    // Material tokens: the tutorial's three of quality 1 (kLent lent by its story),
    // and three of quality 2 held kOneKeyA, kOneKeyB and kOneKeyC (the one-key
    // compose's kind); the recipes' materials come from them.
    static constexpr int32_t kTutorialTokens[3] = {13, 17, 18};
    static constexpr int32_t kTutorialHeld[3] = {0, 1, 0};
    static constexpr int32_t kTokenA = 21;
    static constexpr int32_t kTokenB = 22;
    static constexpr int32_t kTokenC = 23;
    static constexpr int32_t kTokenEmpty = 25; // quality 2, held at 0
    static constexpr int32_t kOneKeyA = 7;
    static constexpr int32_t kOneKeyB = 5;
    static constexpr int32_t kOneKeyC = 4;
    static constexpr int32_t kOneKeyQuality = 2;

    // Recipes of quality 5 (tab 12), ascending: kTutorialRecipe (open by map 1:
    // each tutorial token x2, the player short), kClosedRecipe (behind map 4),
    // kOpenRecipe (open by map 2: A x2, B x1, C x1, all held); kNoSpeciesRecipe has
    // no species row. Quality 4 (tab 13): kUnknownMapRecipe behind kUnknownMap,
    // kShortRecipe (open, C x5, one short). Each costs price(target) silver.
    static constexpr int32_t kTutorialRecipe = 24;
    static constexpr int32_t kClosedRecipe = 51;
    static constexpr int32_t kOpenRecipe = 52;
    static constexpr int32_t kNoSpeciesRecipe = 53;
    static constexpr int32_t kUnknownMapRecipe = 46;
    static constexpr int32_t kShortRecipe = 47;
    static constexpr int32_t kShortNeed = 5;
    static constexpr int32_t price(int32_t targetId) { return 10 * targetId; }

    // The recipe scene's tutorial stories 40 to 43 (guide type 8, keys (k, 1), one
    // line each, group id kStoryGroupBase + k).
    static constexpr int32_t kStoryGuideType = 8;
    static constexpr int32_t kStoryKeys[4] = {40, 41, 42, 43};
    static constexpr int32_t kStoryGroupBase = 9000;

    static void addConf(ORVL::TConfData& conf);
    // Tokens, map records and silver.
    static void addPlayer(CommData& data);
    static ORVL::TConfData conf();
    static void fill(CommData& data);
};

} // namespace tessel
