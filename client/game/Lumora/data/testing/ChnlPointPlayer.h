// The rows and holdings the meridian point screen, its strips and panels and the
// formation's meridian row read, added on top of any player: ten point types of
// kinds 1 to 10 sharing one set of quality ranges, point rows for lines 1 to 4
// (later ids are missing) producing types [3, 1, 3], count rows of eight lines,
// the two pills (items 30 and 35) with a sale row of the calming pill, and three
// generals: one with a complete first line and a second of 13 points cycling
// through points of every quality, one of no range and one of a type missing
// from the table; one without lines; one whose first line is longer than a line
// can be. addConf and addPlayer work on any model. Tests only.
#pragma once

#include <cstdint>

#include "CommData.h"

namespace tessel {

struct ChnlPointPlayer {
    // Quality ranges of every type: white 1-9, green 10-24, blue 25-40, purple
    // 41-60, gold 61-99.
    static constexpr int32_t kBlueLow = 25;
    static constexpr int32_t kBlueHigh = 40;
    static constexpr int32_t kGoldHigh = 99;
    // A type id absent from the type table.
    static constexpr int32_t kMissingType = 99;
    // The cycle of points of kFullGeneral's lines, position p holding entry p mod 7:
    // white, green, blue, purple and gold points of types 1 to 5, a type-6 point whose
    // value lies in no range and a point of the missing type.
    struct Point {
        int32_t type, value, quality;
    };
    static constexpr Point kCycle[7] = {{1, 5, 1},  {2, 15, 2},  {3, 30, 3},           {4, 50, 4},
                                        {5, 70, 5}, {6, 500, 0}, {kMissingType, 30, 0}};
    // Point rows: ids 1 to kLastPointId (lines 1 to 4); each produces [3, 1, 3], opens
    // for kOpenCost pills (doubled for the own hero), trains for kTrainCost and
    // calms for kCalmNeed calming pills; the caption is "穴" + id.
    static constexpr int32_t kLastPointId = 100;
    static constexpr int32_t kProducible[3] = {3, 1, 3};
    static constexpr int32_t kOpenCost = 6;
    static constexpr int32_t kTrainCost = 3;
    static constexpr int32_t kCalmNeed = 4;
    // Items: 修炼丹 and 定神丹; the calming pill sells for kCalmPrice (currency 1).
    static constexpr int32_t kPillItem = 30;
    static constexpr int32_t kCalmItem = 35;
    static constexpr int32_t kPillsHeld = 40;
    static constexpr int32_t kCalmHeld = kCalmNeed;
    static constexpr int32_t kCalmSale = 3035;
    static constexpr int32_t kCalmPrice = 12;
    // Generals, star 4, level 50: kFullGeneral (line 1 complete, line 2 of
    // kSecondLinePoints), kNoLineGeneral (no lines), kLongLineGeneral (line 1 of
    // kLongLinePoints).
    static constexpr int32_t kFullGeneral = 61;
    static constexpr int32_t kNoLineGeneral = 62;
    static constexpr int32_t kLongLineGeneral = 63;
    static constexpr int32_t kSecondLinePoints = 13;
    static constexpr int32_t kLongLinePoints = 27;

    // Adds the rows; the sale row in the shared rows and in zoneId's.
    static void addConf(ORVL::TConfData& conf, int32_t zoneId);
    // Adds the generals and the pills to a model whose configuration holds addConf's rows.
    static void addPlayer(CommData& data);
    // Both, on the model's own configuration and zone.
    static void fill(CommData& data);
    // A line of count points from kCycle.
    static ORVL::TGeneralChannel cycleLine(int32_t count);
};

} // namespace tessel
