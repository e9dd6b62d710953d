// The team tutorials' player with what the token tutorial's soul family opens
// on besides: token 24 (the species the family shows, arg 24) in the
// configuration and kSoulTokenHeld of its tokens held. Tests fill a model with
// it and set a family's step for the case. Tests only.
#pragma once

#include <cstdint>

#include "TeamGuidePlayer.h"

namespace tessel {

struct SubGuidePlayer : TeamGuidePlayer {
    static constexpr int32_t kSoulToken = 24;
    static constexpr int32_t kSoulTokenQuality = 2;
    static constexpr int32_t kSoulTokenHeld = 3;

    static void fill(CommData& data);
};

} // namespace tessel
