// The beauty tutorials' player, grown from the drinking game's player: the guide
// table of the beauty family (9) in the configuration, and the beauties the
// tutorials play with: 1001 pursued with her favour full (the scripted first
// intimacy), 1041 the tutorial beauty (pursued, favour 0, a wine record with a
// cup limit and no cups drunk) and 1042 pursued with her favour full (an
// intimacy the server answers). The beauty tutorials read it. Tests only.
#pragma once

#include <cstdint>
#include <vector>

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

    // The steps of the beauty family that the tutorial scenes act on: no story group.
    static const std::vector<int32_t>& actionSteps();
    // Every other step from 1 to 17 and from 103 to 117 carries one dialogue group
    // (group and line id lineOf(step), the line's text "美人<step>") on the scene
    // index that reaches it: the hall 20061, the beauty tutorial 20038 or the
    // drinking tutorial 20058.
    static const std::vector<int32_t>& dialogueSteps();
    static constexpr int32_t lineOf(int32_t step) { return 900000 + step; }
    static int32_t sceneOf(int32_t step);
    static void addGuideTable(ORVL::TConfData& conf);

    static void addGuideConf(ORVL::TConfData& conf);
    static void addGuidePlayer(CommData& data);
    // BeautyGamesPlayer::fill, then the guide table, the rows and the beauties.
    static void fill(CommData& data);
};

} // namespace tessel
