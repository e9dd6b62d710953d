// The chain pages' fixtures: steps of the boxing, charm and rose types and of
// the two collection types open around now, gift packets of one to ten
// contents with their names, fates over species the player partly owns (one of
// six species), and the player's charm level. Windows are clamped to the int32
// range. Ids are in the 875x to 880x range. Tests only.
#pragma once

#include <cstdint>

namespace ORVL {
struct TChainActiveCF;
struct TChainActiveDb;
struct TConfData;
} // namespace ORVL

namespace tessel {

class CommData;

struct EventsChainPagesFixtures {
    // The step of chain type t is kStepBase + t.
    static constexpr int32_t kStepBase = 8750;
    // The packet of n contents (1 to 10) is kPacketBase + n, named "礼包n"; content i is item kItemBase + i.
    static constexpr int32_t kPacketBase = 8760;
    static constexpr int32_t kItemBase = 8780;
    // Fates: every general owned; one of two missing; six species, the first two owned.
    static constexpr int32_t kOwnedFate = 8791, kMissingFate = 8792, kSixFate = 8793;
    // Species kSpeciesBase + 1 to + 6; the player owns the first two.
    static constexpr int16_t kSpeciesBase = 8800;
    static constexpr int32_t kCharmLevel = 7;
    // Half the width of the windows around now.
    static constexpr int32_t kWindow = 3600;

    // The packets, their items, the species and the fates.
    static void addConf(ORVL::TConfData& conf);
    // The generals of the owned species and the charm level.
    static void addPlayer(CommData& data);
    // A step of the type with absolute windows around now (claim and count-down
    // both end kWindow after now), the target and the packet of that many contents.
    static ORVL::TChainActiveCF step(int32_t type, int64_t now, int32_t target, int32_t contents);
    static ORVL::TChainActiveDb record(int32_t state, bool claimed, int32_t progress);
};

} // namespace tessel
