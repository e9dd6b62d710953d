// The mid-game player with what the game panels read: a card species with six
// skills, six fates, two destined beauties, aptitude bounds and a class row; the
// skills, beauties, a secret book, items and equipment rows the award icons name;
// the hero's class and hero rows; the open levels and the stamina and energy keys;
// and the player's counts, balances, profile fields and profile brief. Tests fill
// a model with it and change in their cases what a case is about. Tests only.
#pragma once

#include <cstdint>

#include "MidGamePlayer.h"

namespace tessel {

struct PanelPlayer : MidGamePlayer {
    // The card species: an owned general (in the roster, off the team) with skills
    // kSpeciesSkills, own skills {7, kOwnSkill}, fates kCardFates, destined beauties
    // kBeautyGreen (quality 2) and kBeautyOrange (quality 5).
    static constexpr int32_t kCardGeneral = 20;
    static constexpr int32_t kSpeciesSkills[6] = {105, 201, 302, 403, 504, 606};
    static constexpr int32_t kOwnSkill = 305;
    static constexpr int16_t kBeautyGreen = 2001;
    static constexpr int16_t kBeautyOrange = 2002;
    // HP bounds of the card species: upper 90 (tag 6), lower 60 (tag 7).
    static constexpr int32_t kHpUpper = 90;
    static constexpr int32_t kHpLower = 60;
    // The hero's class level, its name and the hero row's colour level (3, blue).
    static constexpr int16_t kHeroClass = 2;
    static constexpr int16_t kHeroQuality = 3;
    // Secret book 12 (award id 50012) of sect kSectId: level 1 teaches kBookTwelveSkill.
    static constexpr int32_t kBookTwelve = 12;
    static constexpr int32_t kBookTwelveSkill = 1212;
    // Counts and balances.
    static constexpr int32_t kDrawItems = 7;       // item 57
    static constexpr int32_t kSilver = 123456;     // item 10000
    static constexpr int32_t kYuanBaoPaid = 300;   // the first balance
    static constexpr int32_t kYuanBaoGift = 45;    // the extra one
    // Stamina 5 of 60, energy 8; steps of 300 s.
    static constexpr int32_t kStamina = 5;
    static constexpr int32_t kStaminaMax = 60;
    static constexpr int32_t kEnergy = 8;
    static constexpr int32_t kEnergyLimit = 20;
    static constexpr int32_t kStepSeconds = 300;

    static ORVL::TConfData conf();
    static void fill(CommData& data);
    // Fills the equipment store with count pieces of the sword (50 is full).
    static void setStoredEquipment(CommData& data, int count);
};

} // namespace tessel
