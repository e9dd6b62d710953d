// The token exchange's rows and holdings, put on any player's model: the species
// table replaced by tokens of qualities 3, 4 and 5 with their pawn thresholds
// (10, 20, 30) and gems, a quality-2 token and the own hero's row (never listed
// in any tab), the held counts (two three-star tokens of one count, one below its
// threshold, one at 0, a five-star one exactly at its threshold), the mystic gems,
// "compose_openlvl" and map 4's name. Tests only.
#pragma once

#include <cstdint>

namespace ORVL {
struct TConfData;
}

namespace tessel {

class CommData;

struct ShopExchangeFixtures {
    // Thresholds (tag 21) by quality, and the gems of a pawn (tag 22) by species.
    static constexpr int32_t kNeed3 = 10;
    static constexpr int32_t kNeed4 = 20;
    static constexpr int32_t kNeed5 = 30;
    // Three stars: kTwinLow and kTwinHigh held kTwinCount each (listed kTwinHigh
    // first), kBelow3 one under its threshold, kNone3 held 0.
    static constexpr int32_t kTwinLow = 31;
    static constexpr int32_t kTwinHigh = 32;
    static constexpr int32_t kBelow3 = 33;
    static constexpr int32_t kNone3 = 30;
    static constexpr int32_t kTwinCount = 12;
    static constexpr int32_t kGems31 = 5;
    static constexpr int32_t kGems32 = 6;
    // Four stars: kReady4 above its threshold, kShort4 below.
    static constexpr int32_t kReady4 = 46;
    static constexpr int32_t kShort4 = 47;
    static constexpr int32_t kReady4Count = 25;
    static constexpr int32_t kShort4Count = 3;
    static constexpr int32_t kGems46 = 40;
    // Five stars: kAt5 held exactly its threshold, kNone5 held 0.
    static constexpr int32_t kAt5 = 51;
    static constexpr int32_t kNone5 = 52;
    static constexpr int32_t kGems51 = 100;
    // A quality-2 token, and the own hero's tokens: kHeroCount of kHero makes the
    // key kHeroCount * 10000 + kHero that kTwinLow's count gives it.
    static constexpr int32_t kQuality2 = 21;
    static constexpr int32_t kHero = 10031;
    static constexpr int32_t kHeroCount = 11;
    static constexpr int32_t kGems = 500;
    static constexpr const char* kComposeOpenLevel = "30";
    static constexpr const char* kMap4Name = "断魂崖";

    // Replaces the species table and adds the keys and the map name.
    static void addConf(ORVL::TConfData& conf);
    // Replaces the held tokens and sets the gems.
    static void addPlayer(CommData& data);
    // Both, on the model's configuration.
    static void fill(CommData& data);
};

} // namespace tessel
