// What the level turntable and its cells read, added on top of any player:
// pools at levels 10, 20 and 30 whose packets hold five, ten and five prizes
// (level 20's amounts 1 to 9 and 120000; level 30's first prize the super value
// card 10002), the prizes' items, and world message templates of kind 44 on
// channel 8 (the turntable's), 44 on 7 and 43 on 8; the player at escort level
// 25 with the draw of 10 made and the super card record never drawn. Tests only.
#pragma once

#include <cstdint>
#include <string>

namespace ORVL {
struct TConfData;
struct TWorldMsg;
} // namespace ORVL

namespace tessel {

class CommData;

struct EventsTurntableFixtures {
    static constexpr int32_t kLevels[3] = {10, 20, 30};
    static constexpr int32_t kPackets[3] = {3810, 3820, 3830};
    static constexpr int32_t kEscortLevel = 25;
    // Level 20's prizes: items kFirstPrize + i, amounts kPrizeCounts[i].
    static constexpr int32_t kFirstPrize = 3801;
    static constexpr int32_t kPrizeCounts[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 120000};
    // Level 10's prizes: kFirstSmallPrize + i, one each; the first is the one drawn.
    static constexpr int32_t kFirstSmallPrize = 3811;
    // Level 30's: the super value card, then kFirstBigPrize + i, one each.
    static constexpr int32_t kSuperCard = 10002;
    static constexpr int32_t kFirstBigPrize = 3816;
    static constexpr int32_t kMsgTemplate = 3844;
    static constexpr int32_t kOtherChannelTemplate = 3845;
    static constexpr int32_t kOtherKindTemplate = 3846;

    static void addConf(ORVL::TConfData& conf);
    static void addPlayer(CommData& data);
    // A message of that template: "${pnm}在转盘中抽中了${item}" for the turntable's.
    static ORVL::TWorldMsg worldMsg(int32_t templateId, const std::string& player, const std::string& item);
    static std::string prizeName(int32_t itemId);
};

} // namespace tessel
