// The panel player with a robbery board, in functions of their own: five rows,
// each a head, carts of the three kinds and road blocks, and a chest (small,
// big or both); the carts' owners with their hot data; the robbery state of the
// board and of the profile; the board's configuration keys on top of the
// robbery pop-ups' configuration (their price keys, the token and its sale row,
// and the VIP rows' free refreshes of privilege 9 and extra tries of privilege
// 28) and the pop-ups' friends. Tests only.
#pragma once

#include <cstdint>

#include "PanelPlayer.h"
#include "RobberyPanelFixtures.h"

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
    // The board's configuration: chest silver and the perfect-robbery count; the
    // pop-ups' limits and the drum's bonus.
    static constexpr int32_t kBigAward = 500;
    static constexpr int32_t kSmallAward = 200;
    static constexpr int32_t kPerfect = 8000;
    static constexpr int32_t kDrumLimit = RobberyPanelFixtures::kDrumLimit;
    static constexpr int32_t kDrumAttr = RobberyPanelFixtures::kDrumBonus;
    static constexpr int32_t kTriesLimit = RobberyPanelFixtures::kTriesLimit;
    // VIP: the player's level 2 has kFreeRefreshValue free refreshes (privilege 9);
    // extra tries (privilege 28) open at kExtraTriesVip.
    static constexpr int32_t kFreeRefreshValue = RobberyPanelFixtures::kFreeRefreshes[1];
    static constexpr int32_t kExtraTriesVip = RobberyPanelFixtures::kBuyTriesVip;

    // The pop-ups' rows (their token sale also in zoneId's list) and the honour keys.
    static void addArenaConf(ORVL::TConfData& conf, int32_t zoneId);
    // The board, its owners' hot data, the robbery state and the pop-ups' friends.
    static void addArenaPlayer(CommData& data);
    static void fillArena(CommData& data);
};

} // namespace tessel
