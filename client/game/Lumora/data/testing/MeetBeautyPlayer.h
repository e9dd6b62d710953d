// The beauty player grown by what the meet screens read, in functions of their
// own: four more beauties (kNoStage that no stage brings, kFourthUpcoming that a
// map brings after the third upcoming one, kRankZero known at rank 0 and
// kCharmShort known but beyond the player's charm level); list ranks without
// ties; skills above 5000 (kQualityFiveSkill of quality 5), fate generals with
// species rows, abilities, permanent bonuses and texts; campaign maps 4 to 10
// past the reached map 3 whose stages bring beauties, one known and one not
// configured among them; the chain events of types 1 and 2 with the player's
// states; the rows' figure set and the open levels of the charm tips. Tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "BeautyPlayer.h"

namespace tessel {

struct MeetBeautyPlayer : BeautyPlayer {
    // Known in state 1: kRankZero (affordable, rank 0: never a row) and kCharmShort
    // (charm level kCharmShortLevel, above the player's). Not known: kNoStage and
    // kFourthUpcoming.
    static constexpr int16_t kNoStage = 1011;
    static constexpr int16_t kFourthUpcoming = 1012;
    static constexpr int16_t kRankZero = 1013;
    static constexpr int16_t kCharmShort = 1014;
    static constexpr int16_t kCharmShortLevel = 4;
    static constexpr int32_t kConfiguredBeauties = 14;
    static constexpr int32_t kKnownBeauties = 9;
    // The list rank of a configured beauty (1001 to 1014): 13 down to 0, no two alike.
    static int32_t rankOf(int16_t beautyId);

    // Skills 5001 to 5007, skill s with quality 1 + (s - 5001) % 5 except
    // kQualityFiveSkill (5); the common and the fate skill of beauty b are
    // commonSkillOf(b) and fateSkillOf(b).
    static constexpr int16_t kQualityFiveSkill = 5002;
    static int16_t commonSkillOf(int16_t beautyId);
    static int16_t fateSkillOf(int16_t beautyId);

    // Fate generals: species kFateSpecies[i] named kFateNames[i] of quality
    // fateQuality(i) (3, 4, 5, 1, 2, 3, 4); kIntimate has the first three, kReady all
    // seven, the others none.
    static constexpr int32_t kFateSpecies[7] = {4301, 4302, 4303, 4304, 4305, 4306, 4307};
    static const char* const kFateNames[7];
    static constexpr int16_t fateQuality(int i) { return static_cast<int16_t>(1 + (i + 2) % 5); }

    // Abilities and permanent bonuses: kIntimate health kIntimateHp and a permanent
    // health bonus of kIntimateBonusHp alone; kReady inner attack 80, outer
    // defence 40, health 200, inner defence 60 (no outer attack) and permanent
    // inner attack 25, outer defence 15, inner defence 12.
    static constexpr int32_t kIntimateHp = 100;
    static constexpr int32_t kIntimateBonusHp = 30;

    // Campaign: the player reached map kReachedMap; maps 4 to kLastMap follow, map
    // m's stage kBringingStage[m - 4] bringing kMapBeauty[m - 4] (0: none): a known
    // beauty, one without a configuration row, kUnowned, kCharmLocked, 1010,
    // kFourthUpcoming and none.
    static constexpr int32_t kReachedMap = 3;
    static constexpr int32_t kLastMap = 10;
    static constexpr int16_t kMapBeauty[7] = {
        BeautyPlayer::kReady, 1099, BeautyPlayer::kUnowned, BeautyPlayer::kCharmLocked, 1010, kFourthUpcoming, 0};
    static constexpr int32_t kBringingStage[7] = {2, 1, 3, 2, 1, 2, 0};
    static const char* const kMapNames[7];
    // The three upcoming beauties, in campaign order.
    static std::vector<int16_t> upcoming();

    // Chain events: kCharmEvent of type 2 and kBoxingEvent of type 1, both
    // configured in the player's zone, the player's states of both unclaimed.
    static constexpr int32_t kCharmEvent = 7201;
    static constexpr int32_t kBoxingEvent = 7202;

    // The robbery opens at agency level kRobberyOpenLevel, above the player's.
    static constexpr int32_t kRobberyOpenLevel = 40;

    // On top of BeautyPlayer::addConf: the rows above, the maps, the events' rows
    // in zone `zoneId` and the figure set 2 of the rows and pop-ups.
    static void addMeetConf(ORVL::TConfData& conf, int32_t zoneId);
    // On top of BeautyPlayer::addPlayer: the known beauties added here and the
    // player's event states.
    static void addMeetPlayer(CommData& data);
    static void fillMeet(CommData& data);
};

} // namespace tessel
