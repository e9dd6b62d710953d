// The panel player with a robbery board, in functions of their own: five rows,
// each a head, carts of the three kinds and road blocks, and a chest (small,
// big or both); the carts' owners with their hot data; the robbery state of the
// board and of the profile; the robbery's configuration keys; and the VIP rows'
// free refreshes (privilege 9) and extra tries (privilege 28). Tests only.
#pragma once

#include <cstdint>

#include "PanelPlayer.h"

namespace tessel {

struct ArenaBoardPlayer : PanelPlayer {
    // The board of ORVL::fixtures::arenaBoard(): five rows of kCells cells with
    // heads, carts of the three kinds, road blocks and chests; the owners of its
    // first carts.
    static constexpr const char* kGoldUid = "30101";
    static constexpr const char* kBombUid = "30102";
    static constexpr const char* kCopperUid = "30103";
    static constexpr size_t kRows = 5;
    static constexpr size_t kCells = 21;
    // Hot data value 14 of the gold cart's owner; the others have none.
    static constexpr int32_t kGoldHeadStyle = 2;

    // The robbery state: kTries tries on the board and in the profile, one free
    // refresh left, kDrums drums bought, kTally of the daily three, kRecord.
    static constexpr int32_t kTries = 3;
    static constexpr int32_t kFreeLeft = 1;
    static constexpr int32_t kDrums = 3;
    static constexpr int32_t kTally = 2;
    static constexpr int32_t kRecord = 1234;
    // Configuration: chest silver, the perfect-robbery count, drums and tries per board.
    static constexpr int32_t kBigAward = 500;
    static constexpr int32_t kSmallAward = 200;
    static constexpr int32_t kPerfect = 8000;
    static constexpr int32_t kDrumLimit = 5;
    static constexpr int32_t kDrumAttr = 250;
    static constexpr int32_t kTriesLimit = 5;
    // VIP: the player's level 2 has kFreeRefreshValue free refreshes (privilege 9);
    // extra tries (privilege 28) open at kExtraTriesVip.
    static constexpr int32_t kFreeRefreshValue = 3;
    static constexpr int32_t kExtraTriesVip = 3;

    static void addArenaConf(ORVL::TConfData& conf);
    // The board, its owners' hot data and the robbery state.
    static void addArenaPlayer(CommData& data);
    static void fillArena(CommData& data);
};

} // namespace tessel
