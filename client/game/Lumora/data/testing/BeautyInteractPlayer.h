// The interaction screen's player, grown from the beauty player with its favour
// and intimacy rows (red flowers, the favour a flower gives, a beauty over her
// maximum, the figure sets of kinds 1 to 3): skills,
// abilities, permanent bonuses, fate generals, introductions and ranking texts
// for the beauties, a fourth courting type, the battle team with beauties at
// its slots and the own hero leading it, a visited friend (beauties, profile,
// team by uin and summary) and a short beauty-fight report. The interaction
// screen and its tabs read it. Tests only.
#pragma once

#include <cstdint>
#include <string>

#include "BeautyPlayer.h"

namespace ORVL {
struct TPKReport;
}

namespace tessel {

struct BeautyInteractPlayer : BeautyPlayer {
    // Skills kFirstSkill + 0 to 7 (the icons' actions 0 to 7): each beauty's common
    // skill is commonSkill(id), her fate skill fateSkill(id); skill n is named
    // "武功n", described "描述n" and of quality level skillLevel(n).
    static constexpr int16_t kFirstSkill = 5000;
    static constexpr int16_t commonSkill(int16_t beautyId) { return static_cast<int16_t>(kFirstSkill + beautyId % 4); }
    static constexpr int16_t fateSkill(int16_t beautyId) {
        return static_cast<int16_t>(kFirstSkill + 4 + beautyId % 4);
    }
    static constexpr int16_t skillLevel(int32_t skillId) { return static_cast<int16_t>(1 + skillId % 5); }
    // Abilities of every beauty: health kAbilityHp, outer attack 0 (the attack bonus
    // takes the inner attack kAbilityInnerAttack), outer defence kAbilityOuterDef,
    // inner defence kAbilityInnerDef.
    static constexpr int32_t kAbilityHp = 100;
    static constexpr int32_t kAbilityInnerAttack = 80;
    static constexpr int32_t kAbilityOuterDef = 60;
    static constexpr int32_t kAbilityInnerDef = 40;
    // Permanent bonuses: kIntimate outer attack 30 and health 200; kReady outer and
    // inner defence 12 and 14 only; kHalfFavour inner attack 25 only; the others health 50.
    // 花红 paid on intimacy: recruitBonus(id).
    static constexpr int16_t recruitBonus(int16_t beautyId) { return static_cast<int16_t>(beautyId % 100 + 5); }
    // Fate generals: kIntimate general B (not on the team); 1003 general A and
    // kNoSpeciesGeneral (no species row); the others none.
    static constexpr int32_t kNoSpeciesGeneral = 999;
    static constexpr int16_t kFateHeld = 1003;
    // The team: the own hero (level kHeroLevel) in slot 1 holding kIntimate, general A
    // in slot 2 holding kFateHeld; 1005 is won and placed nowhere.
    static constexpr int32_t kHeroLevel = 12;
    static constexpr int16_t kWonFree = 1005;
    // kCourtFour: owned, pursued, favour kCourtFourFavour of her maximum, type 4.
    static constexpr int16_t kCourtFour = 1010;
    static constexpr int32_t kCourtFourFavour = 20;
    static constexpr int16_t kTypeFour = 4;

    // The visited friend kFriendUin (level kFriendLevel, nickname kFriendNick, head
    // style kFriendHeadStyle): kIntimate won and held by the friend's own hero
    // kFriendHero in slot 1; kFateHeld won and placed nowhere; kReady pursued with
    // favour kFriendFavour; kKnown only known. Team: the hero, then general A.
    static constexpr const char* kFriendUin = "30001";
    static constexpr int32_t kFriendLevel = 12;
    static constexpr const char* kFriendNick = "好友甲";
    static constexpr int32_t kFriendHeadStyle = 4;
    static constexpr int32_t kFriendHero = 10002;
    static constexpr int32_t kFriendFavour = 120;

    static void addInteractConf(ORVL::TConfData& conf);
    static void addInteractPlayer(CommData& data);
    static void addFriend(CommData& data);
    // A won fight of the hero against the beauty: one round, one blow.
    static ORVL::TPKReport beautyFightReport(const CommData& data, int16_t beautyId);
    static void fill(CommData& data);
};

} // namespace tessel
