// The equipment player with what the secret-book and beauty change screens
// read: books in three sects (the sect keyed 0 among them) at several levels,
// idle and worn, with equal levels across sects and within one; beauties in
// states 1 to 3 with fate lists, skills from 5000 on and abilities, one placed
// at team position 1; the own hero at level 38; and the texts of the refusal
// codes the screens' tests use. Tests fill a model with it and change in
// their cases what a case is about. Tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "EquipPlayer.h"

namespace tessel {

struct OutfitPlayer : EquipPlayer {
    static constexpr int16_t kHeroLevel = 38;

    // Books by sect. Sect kBookSectZero (key 0) holds kZeroSectBook, idle at level 9.
    // Sect kSectId holds the small world's kBookId (idle, level 1), kBookL5 (idle, 5),
    // kWornBook (level 4, worn by the hero in slot 1), kBookL3a and kBookL3b (idle, 3).
    // Sect kSectId2 holds kBookL5b (idle, 5) and kBookL7 (idle, 7).
    static constexpr int32_t kBookSectZero = 0;
    static constexpr int32_t kZeroSectBook = 700;
    static constexpr int32_t kBookL5 = 711;
    static constexpr int32_t kBookL3a = 712;
    static constexpr int32_t kWornBook = 713;
    static constexpr int32_t kWornBookLevel = 4;
    static constexpr int32_t kBookL3b = 714;
    static constexpr int32_t kBookL5b = 721;
    static constexpr int32_t kBookL7 = 722;
    // Each book's level rows teach skill bookSkill(book) (grade book % 5 + 1) with the
    // effect text "<book>第<level>重".
    static constexpr int32_t bookSkill(int32_t book) { return 1000 + book; }
    // The idle books outside sect 0 in the order the change list shows them.
    static std::vector<int32_t> idleOrder();

    // Beauties: kBeautyLocked (state 1), the small world's 1001 (state 3, placed at
    // position 1) and 1002 (state 2), kBeautyFated (state 3, free, destined for general
    // A) and kBeautyFree (state 3, free, no fate, ability tag 0 of 0 so that attack
    // comes from tag 3). Every state-3 beauty has the four used ability values 1000;
    // skills (tags 4 and 3) are beautySkill and beautySecondSkill, icons 0 to 7 of the art.
    static constexpr int16_t kBeautyLocked = 1000;
    static constexpr int16_t kBeautyPlaced = 1001;
    static constexpr int16_t kBeautyMet = 1002;
    static constexpr int16_t kBeautyFated = 1003;
    static constexpr int16_t kBeautyFree = 1004;
    static constexpr int32_t kAbility = 1000;
    static constexpr int32_t beautySkill(int32_t beauty) { return 5000 + (beauty - 1000); }
    static constexpr int32_t beautySecondSkill(int32_t beauty) { return 5000 + (beauty - 1000 + 3) % 8; }

    // Refusal codes of the change requests, with texts.
    static constexpr int32_t kRefusedCode = 1401;
    static constexpr const char* kRefusedText = "该秘籍无法装备";

    static ORVL::TConfData conf();
    static void fill(CommData& data);
};

} // namespace tessel
