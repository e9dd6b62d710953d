// The mid-game player grown with a campaign of the campaign builder: chapter 1
// holds maps 1 and 2, chapter 2 map 3, each of the builder's ten standard
// stages (stage 8 the award chest, stage 3 without plate); map 1 cleared with
// star box 1 taken and box 2 ready, map 2 at progress kMap2Passed, map 3 not
// open. Beauty kBeautyId is met on stage 5 of map 2. Tests start from builder(),
// change what a case is about and fill a model with fill(). Tests only.
#pragma once

#include <cstdint>

#include "CampaignBuilder.h"
#include "MidGamePlayer.h"

namespace tessel {

struct CampaignPlayer : MidGamePlayer {
    static constexpr int32_t kRoadScene = 1; // studio map scene 32
    // Star boxes of every map: packets kBoxPacket + box, thresholds 6, 12 and 17
    // (a cleared standard map earns 12 stars).
    static constexpr int32_t kBoxPacket = 5000;
    static constexpr int32_t kBoxStars[3] = {6, 12, 17};
    static constexpr int32_t kChips = 3;   // of map 1 (item 301)
    static constexpr int32_t kShovels = 2; // item 16

    static CampaignBuilder builder();
    // MidGamePlayer::fill, then the campaign's configuration, profile, enter-game
    // data and local markers, and the current map of the records.
    static void fill(CommData& data, const CampaignBuilder& campaign = builder());
};

} // namespace tessel
