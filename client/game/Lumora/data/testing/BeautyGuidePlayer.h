// The beauty tutorials' player, grown from the drinking game's player: the
// beauty family's guide table (BeautyGuideTable.h) in the configuration, and
// the beauties the tutorials play with: 1001 pursued with her favour full (the
// scripted first intimacy), 1041 the tutorial beauty (pursued, favour 0, a wine
// record with a cup limit and no cups drunk) and 1042 pursued with her favour
// full (an intimacy the server answers). The beauty tutorials read it. Tests only.
#pragma once

#include <cstdint>

#include "BeautyGamesPlayer.h"

namespace tessel {

struct BeautyGuidePlayer : BeautyGamesPlayer {
    static constexpr int16_t kScripted = 1001;
    static constexpr int16_t kTutorial = 1041;
    static constexpr int16_t kAnswered = 1042;
    // 1041's favour maximum (the third scripted throw fills it) and cup limit.
    static constexpr int32_t kTutorialMax = 90;
    static constexpr int32_t kTutorialCupLimit = 3;
    static constexpr int32_t kAnsweredMax = 50;
    static constexpr const char* kTutorialName = "二娘";

    static void addGuideConf(ORVL::TConfData& conf);
    static void addGuidePlayer(CommData& data);
    // BeautyGamesPlayer::fill, then the guide table, the rows and the beauties.
    static void fill(CommData& data);
};

} // namespace tessel
