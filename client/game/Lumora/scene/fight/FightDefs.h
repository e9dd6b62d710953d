// The battle's shared vocabulary: the fight parameters a feature scene hands
// the battle scene, the fight, result and attack kinds, the states of the
// playback, the rows of the four effect tables and the small records that
// ride along with call steps of attack animations. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "XAPPobject.h"

namespace ORVL {
struct TAttackData;
}

namespace tessel {

class CXFightManager;
class CXHeroCard;
class HeroShakeCard;

enum FIGHTTYPE : int32_t {
    FIGHT_TYPE_PVE = 0,
    FIGHT_TYPE_PVP = 1,
    FIGHT_TYPE_BEAUTY = 2,
    FIGHT_TYPE_FRIEND = 3,
    FIGHT_TYPE_ELITE = 4,
    FIGHT_TYPE_RANK = 5,
    FIGHT_TYPE_REPLAY = 6,
    FIGHT_TYPE_SHOW = 7,
    FIGHT_TYPE_BEAUTY_GUIDE = 8,
    FIGHT_TYPE_BLOOD = 9,
};

enum RESULTTYPE : int32_t {
    RESULT_TYPE_WIN = 0,
    RESULT_TYPE_LOSE = 1,
    RESULT_TYPE_LOVE = 2,
};

enum BATTLE_FROM : int32_t {
    BATTLE_FROM_GUIDE = 0,
    BATTLE_FROM_PVE = 1,
    BATTLE_FROM_ELITE = 2,
    BATTLE_FROM_ROB = 3,
    BATTLE_FROM_PVP = 4,
    BATTLE_FROM_BEAUTY = 5,
    BATTLE_FROM_FRIEND = 6,
    BATTLE_FROM_REPLAY = 7,
    BATTLE_FROM_BLOOD = 8,
};

// What TScenePara.extra points to when a feature scene opens the battle.
struct tag_FightPara {
    int32_t m_nFightType = FIGHT_TYPE_PVE;
    int32_t m_nSkipType = 0;   // 0 always, 1 after a first win, 2 after two fallen fighters of a side
    int32_t m_eBattleFrom = 0; // BATTLE_FROM
    int32_t m_nBgIndex = -1;   // 0 to 4 for BATTLE_FROM 1 and 2
};

// TReport.fightType of a fight against a beauty: the opponent cards are girl generals.
const int32_t kReportFightTypeBeauty = 4;
// attackType of a story line in a report.
const int32_t kStoryLineAttackType = 2147483647;

enum EAttackType : int32_t {
    ATTACK_TYPE_DEBUFF = 0,
    ATTACK_TYPE_LOVE = 1,
    ATTACK_TYPE_GENERAL = 2,
    ATTACK_TYPE_UNDER_BLACK = 3,
    ATTACK_TYPE_COUNTER = 4,
    ATTACK_TYPE_LOVE_REBUILD = 6,
    ATTACK_TYPE_BATTLEFIELD_1 = 7,
    ATTACK_TYPE_BATTLEFIELD_2 = 8,
    ATTACK_TYPE_BATTLEFIELD_3 = 9,
    ATTACK_TYPE_BATTLEFIELD_4 = 10,
    ATTACK_TYPE_BATTLEFIELD_5 = 11,
    ATTACK_TYPE_BATTLEFIELD_6 = 12,
    ATTACK_TYPE_BATTLEFIELD_7 = 13,
};

enum HeroStatus : int32_t {
    HERO_STATUS_WAITING = 0,
    HERO_STATUS_FIGHTING = 1,
    HERO_STATUS_DEAD = 2,
};

enum FightState : int32_t {
    FIGHT_STATE_PREPARE = 0,
    FIGHT_STATE_OPENING = 1,
    FIGHT_STATE_ROUNDS = 2,
    FIGHT_STATE_END = 3,
};

// One row of an attack table (general or beauty); c5 is text.
struct tag_AttackTable {
    int32_t c0 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    std::string c5;
    int32_t c6 = 0, c7 = 0, c8 = 0, c9 = 0, c10 = 0, c11 = 0, c12 = 0, c13 = 0;
};

// One row of a buff table; c2 is text.
struct tag_BuffTable {
    int32_t c0 = 0, c1 = 0;
    std::string c2;
    int32_t c3 = 0, c4 = 0, c5 = 0;
};

// Records carried by call steps: managed, so the call action that retains one
// frees it when the action goes.
struct tag_SkillAttackParam : public XAPPobject {
    tag_SkillAttackParam() { m_bManaged = true; }
    int32_t m_nSkillId = 0;
    bool m_bIsSelf = false; // the side whose debuff icons change
    int32_t m_nCount = 0;
    int32_t m_nValue = 0;
    CXFightManager* m_pFightManager = nullptr;
};

struct tag_LoveAttackStr : public XAPPobject {
    tag_LoveAttackStr() { m_bManaged = true; }
    CXHeroCard* m_pCard = nullptr;
    const ORVL::TAttackData* m_pAttackData = nullptr;
};

struct tag_SoundCallBack : public XAPPobject {
    tag_SoundCallBack() { m_bManaged = true; }
    std::string m_sSoundName;
};

struct tag_BBFCallBack : public XAPPobject {
    tag_BBFCallBack() { m_bManaged = true; }
    std::vector<HeroShakeCard*> m_vShakeCards; // the cards are not owned
    const ORVL::TAttackData* m_pAttackData = nullptr;
};

} // namespace tessel
