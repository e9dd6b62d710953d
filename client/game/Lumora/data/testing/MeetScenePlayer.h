// The meet scene's and the charm level pop-up's side of the meet player, in
// functions of their own: the two beauties of the beauty tutorial's stories,
// and charm levels with beauties at several of them around the level a rise
// reaches. Tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "MeetBeautyPlayer.h"

namespace tessel {

struct MeetScenePlayer : MeetBeautyPlayer {
    // The tutorial's beauties, configured and not known.
    static constexpr int16_t kStoryFirst = 1041;
    static constexpr int16_t kStorySecond = 1042;
    static void addStoryBeauties(ORVL::TConfData& conf);

    // A rise from kRiseLevel - 1 to kRiseLevel: atRiseLevel() need kRiseLevel (1006
    // known in state 1, 1002 pursued, 1010 upcoming), 1004 and 1005 one level
    // below, 1009 and kNoStage one above; the other configured beauties level 1.
    static constexpr int32_t kRiseLevel = 5;
    static std::vector<int16_t> atRiseLevel() { return {1002, 1006, 1010}; }
    static void addCharmLevels(ORVL::TConfData& conf);
};

} // namespace tessel
