// The species, tokens and stories the token scene and its pages read, added on top
// of a player's model: the species table replaced by the tokens' own (the own
// hero's row kept, or added at quality 1, so a test sees that it is never listed),
// seven species of quality 1 in the cases of a cell (below, at and without their
// recruit count, known at 0, unknown at 0, and one of a single token), five of
// quality 2, three of quality 3 (the species page's, the owned one and one a token
// short), two each of qualities 4 and 5; the page species' skills, beauty, fate,
// sect, class row and recruited general; the four story groups of the scene; and
// the silver. addConf and addPlayer work on any model whose configuration and
// player they are given; fill puts them on the roster player. Tests only.
#pragma once

#include <cstdint>

#include "RosterPlayer.h"

namespace ORVL {
struct TComposePetParamOut;
}

namespace tessel {

struct TokensPlayer : RosterPlayer {
    // Quality 1, in the grid's order: kBelow one under its need, kAtNeed at it,
    // kKnownEmpty known without tokens, kUnknown neither, kSingle one token, then
    // kThree and kTwo. Each needs kNeed1 tokens to recruit.
    static constexpr int32_t kBelow = 11;
    static constexpr int32_t kAtNeed = 12;
    static constexpr int32_t kKnownEmpty = 13;
    static constexpr int32_t kUnknown = 14;
    static constexpr int32_t kSingle = 15;
    static constexpr int32_t kThree = 16;
    static constexpr int32_t kTwo = 17;
    static constexpr int32_t kNeed1 = 10;
    static constexpr int32_t kQuality1[7] = {kBelow, kAtNeed, kKnownEmpty, kUnknown, kSingle, kThree, kTwo};
    // Quality 2: five species of kEach2 tokens.
    static constexpr int32_t kQuality2[5] = {21, 22, 23, 24, 25};
    static constexpr int32_t kEach2 = 2;
    // Quality 3: kPage the species page's internal attacker (type 2, emblem 1, sect
    // kSect) with skills kPageSkills, HP bounds kHpUpper (tag 6) and kHpLower (tag 7),
    // bonded beauty kBondBeauty (quality 3) and fate kPageFate, held at its need
    // kPageNeed; kOwned an external attacker the player owns, kShort one under its need.
    static constexpr int32_t kPage = 31;
    static constexpr int32_t kOwned = 32;
    static constexpr int32_t kShort = 33;
    static constexpr int32_t kPageNeed = 5;
    static constexpr int32_t kShortNeed = 4;
    static constexpr int32_t kPageSkills[4] = {101, 102, 103, 104};
    static constexpr int32_t kHpUpper = 90;
    static constexpr int32_t kHpLower = 60;
    static constexpr int16_t kBondBeauty = 1901;
    static constexpr int32_t kPageFate = 3101;
    static constexpr int32_t kSect = 7;
    static constexpr int32_t kQuality4[2] = {46, 47};
    static constexpr int32_t kQuality5[2] = {51, 52};
    static constexpr int32_t kOwnHeroSpecies = 10001;
    // The general a recruit of kPage brings (star 3, class 0): learned skills
    // kLearnedSkills (the families of kPageSkills 1 and 3), aptitudes against its
    // class row, whose every range is (kRangeUpper, kRangeLower) but internal defence,
    // whose ends are both kEqualEnds: HP kHp, internal attack kIntAttack, external
    // defence kExtDefence, internal defence kEqualEnds.
    static constexpr int16_t kLearnedSkills[2] = {201, 303};
    static constexpr int32_t kRangeUpper = 100;
    static constexpr int32_t kRangeLower = 50;
    static constexpr int32_t kEqualEnds = 70;
    static constexpr int32_t kHp = 60;
    static constexpr int32_t kIntAttack = 100;
    static constexpr int32_t kExtDefence = 75;
    // Story groups of the token scene (guide type 8) under (key, 1), one line each:
    // 45 from the formation, 44 from the recipes scene, 30 and 31 from the tutorial's road.
    static constexpr int32_t kStoryGuideType = 8;
    static constexpr int32_t kStoryKeys[4] = {45, 44, 30, 31};
    static constexpr int32_t kSilver = 50000;

    // Replaces the species table and adds the rows above.
    static void addConf(ORVL::TConfData& conf);
    // Token counts, known tokens, the owned general and the silver; the other tokens go.
    static void addPlayer(CommData& data);
    // The reply to 12 for kPage.
    static ORVL::TComposePetParamOut recruitReply();
    static void fill(CommData& data);
};

} // namespace tessel
