// The drinking game's and the quiz's player, grown from the interaction player:
// three drinking beauties and a quiz beauty of their own, pursued below their
// favour maxima, wine records with a cup limit of 0 and above and cups on each
// side, quiz questions of two, three and four answers with right answers 1 to 4
// (and 0), and the own hero as the profile's role general. The games read it.
// Tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "BeautyInteractPlayer.h"

namespace ORVL {
struct TAnswerPoolCF;
}

namespace tessel {

struct BeautyGamesPlayer : BeautyInteractPlayer {
    // kDrinker: drinking type, favour kDrinkerFavour of kDrinkerMax, limit kCupLimit
    // with kDrinkerSelfCups drunk by the player and kDrinkerBeautyCups by her.
    static constexpr int16_t kDrinker = 1012;
    static constexpr int32_t kDrinkerFavour = 30;
    static constexpr int32_t kDrinkerMax = 95;
    static constexpr int32_t kCupLimit = 3;
    static constexpr int32_t kDrinkerSelfCups = 1;
    static constexpr int32_t kDrinkerBeautyCups = 2;
    // kSelfDrunk: the player's cups at the limit, hers below it; kBeautyDrunk: hers at
    // the limit, his below it. Both drinking type, favour kDrinkerFavour of kDrinkerMax.
    static constexpr int16_t kSelfDrunk = 1013;
    static constexpr int16_t kBeautyDrunk = 1014;
    // kHalfFavour drinks without a limit: limit 0, kUnlimitedCups on each side.
    static constexpr int32_t kUnlimitedCups = 5;
    // kQuizzer: quiz type, favour kQuizzerFavour of kQuizzerMax, no wine record.
    static constexpr int16_t kQuizzer = 1015;
    static constexpr int32_t kQuizzerFavour = 10;
    static constexpr int32_t kQuizzerMax = 100;

    // Question id with that many answers ("答案<id>-<k>" for k 1 to 4, whatever the
    // count) and that right answer; the text "问题<id>".
    static ORVL::TAnswerPoolCF question(int16_t id, int16_t answers, int16_t right);
    // Questions 1 to 5: 2 answers right 1, 3 answers right 2, 4 answers right 3,
    // 4 answers right 4, 3 answers right 0 (which names answer 4).
    static std::vector<ORVL::TAnswerPoolCF> questions();

    static void addGamesConf(ORVL::TConfData& conf);
    static void addGamesPlayer(CommData& data);
    // BeautyInteractPlayer::fill, then both.
    static void fill(CommData& data);
};

} // namespace tessel
