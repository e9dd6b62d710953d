// The rows and generals the inheritance screens read, added on top of a player:
// the five inheritance keys, the cost steps, the rules text (row 3 of the
// introduction texts), skill level rows of several kinds, meridian types, and a
// giver with five generals around it: three candidates the giver's level allows,
// one above it and one whose grade is below the threshold. addConf and addPlayer
// work on any model (the formation's or "play"'s); a case changes what it is
// about. Tests only.
#pragma once

#include <cstdint>

#include "CommData.h"

namespace tessel {

struct InheritPlayer {
    // Keys: the giver's grade and level gates, the receiver's grade threshold, the
    // skill levels lost and the meridian share kept back (ten-thousandths).
    static constexpr int32_t kMainGrade = 4;
    static constexpr int32_t kMainLevel = 30;
    static constexpr int32_t kPassiveGrade = 3;
    static constexpr int32_t kSkillOffset = 2;
    static constexpr int32_t kChannelOffset = 3000;
    // inheritCosts: from level 1 kCostLow, from kCostStep kCostAtGiver, from 60 kCostHigh.
    static constexpr int32_t kCostLow = 100;
    static constexpr int32_t kCostStep = 30;
    static constexpr int32_t kCostAtGiver = 300;
    static constexpr int32_t kCostHigh = 900;
    static constexpr const char* kRulesText = "传承后主镖师回到1级";

    // The giver: level 40, grade 4, class-up 1, an external attacker of quality 4,
    // on class row (4, 1) of its rows (3, 0), (4, 0), (4, 1), (4, 2), whose pills
    // are classPills(i) and tokens classTokens(i) for row i; skills of kinds 71 to
    // 74 with 571 (level 5) and 272 (level 2) learned, 73 and 74 not; one meridian
    // line of seven points: types 1, 2, 3, 1, 2, 3 and kMissingType, values
    // 10, 20, ..., 70.
    static constexpr int32_t kGiver = 61;
    static constexpr int16_t kGiverLevel = 40;
    static constexpr int32_t kGiverGrade = 4;
    static constexpr int16_t kGiverClass = 1;
    static constexpr int32_t classPills(int row) { return 1 << row; }
    static constexpr int32_t classTokens(int row) { return 10 << row; }
    static constexpr int32_t kMissingType = 99;
    // Aptitude ranges of the giver's row (high, low) on every aptitude, and its values:
    // HP, external attack, internal attack, external defence, internal defence.
    static constexpr int32_t kGiverHigh = 200;
    static constexpr int32_t kGiverLow = 100;
    static constexpr int32_t kGiverAptitudes[5] = {150, 120, 180, 101, 200};

    // The receivers: kReceiver level 20, grade 3, class-up 0, an internal attacker of
    // quality 3, on class row (3, 0) with the ranges (kReceiverHigh, kReceiverLow);
    // skills of kinds 71, 72, 75 (no level rows) and 73, none learned, and no meridians.
    static constexpr int32_t kReceiver = 62;
    static constexpr int16_t kReceiverLevel = 20;
    static constexpr int32_t kReceiverHigh = 120;
    static constexpr int32_t kReceiverLow = 20;
    // kEqualLevel: level 40 (the giver's), grade 3, quality 3, class-up 2.
    static constexpr int32_t kEqualLevel = 64;
    // kBetter: level 10, grade 3, quality 4, class-up 0.
    static constexpr int32_t kBetter = 67;
    // kTooHigh: level 50, grade 4, quality 5, class-up 3 (above the giver's level).
    static constexpr int32_t kTooHigh = 63;
    // kLowGrade: grade 2, never a candidate.
    static constexpr int32_t kLowGrade = 65;

    // Skill level rows: kind 71 levels 1 to 5 (the last leads to itself); kind 72
    // levels 1 to 3 where 3 is the kind's last row, then rows of levels 4 and 5
    // after it in key order; kind 73 levels 1 and 2; kind 75 none.
    static void addConf(ORVL::TConfData& conf);
    // Adds the six generals to a player whose configuration holds addConf's rows.
    static void addPlayer(CommData& data);
};

} // namespace tessel
