/*
 * Grows the beauty player into one for the interaction screen. fill runs the intimacy fill, then
 * sets the configuration, the player's team and the visited friend in that order. addInteractConf
 * gives every beauty row common values first and then rewrites the few that need their own, so the
 * exceptions must stay below the loop. beautyFightReport is separate: it only reads a filled model
 * and returns a report.
 */
#include "BeautyInteractPlayer.h"

#include "CommData.h"
#include "HotDataKeys.h"
#include "MessageFixtures.h"
#include "ORVLDef.h"
#include "PlayerFixtures.h"
#include "SmallWorld.h"

namespace tessel {

namespace {

// Name and description use the offset from kFirstSkill, the level the full id: 5003 becomes "武功3"
// with level 1 + 5003 % 5 = 4, and 5005 starts again at level 1.
ORVL::TSkillCF interactSkill(int16_t id) {
    ORVL::TSkillCF s;
    s.id = id;
    s.layer = BeautyInteractPlayer::skillLevel(id);
    s.name = "武功" + std::to_string(id - BeautyInteractPlayer::kFirstSkill);
    s.desc = "描述" + std::to_string(id - BeautyInteractPlayer::kFirstSkill);
    return s;
}

} // namespace

void BeautyInteractPlayer::addInteractConf(ORVL::TConfData& c) {
    // Figure kinds 1 to 3 are sets 566, 568 and 570.
    c.commConf[ORVLDef::PET_FEMALE_MAX_STATUS] = "3";
    for (int16_t i = 0; i < 8; ++i)
        c.skills[kFirstSkill + i] = interactSkill(static_cast<int16_t>(kFirstSkill + i));
    // Covers just the rows present now. For 1003 the remainder by 4 is 3, so she gets common skill
    // 5003, fate skill 5007 and a recruit bonus of 3 + 5 = 8.
    for (auto& [id, row] : c.beauties) {
        row.skillId = commonSkill(id);
        row.secondSkillId = fateSkill(id);
        row.ability.hp = kAbilityHp;
        row.ability.extAttack = 0;
        row.ability.intAttack = kAbilityInnerAttack;
        row.ability.extDefence = kAbilityOuterDef;
        row.ability.intDefence = kAbilityInnerDef;
        // Clears bonuses left by an earlier player, so that health 50 is the only one.
        row.pkAttr = ORVL::TPkAttr();
        row.pkAttr.hp = 50;
        row.recruitBonus = recruitBonus(id);
        row.fateText = row.name + "的介绍";
        row.chartText = "第" + std::to_string(row.listRank) + "名";
        row.fateGenerals.clear();
    }
    ORVL::TBeautyCF& intimate = c.beauties[kIntimate];
    intimate.pkAttr.extAttack = 30;
    intimate.pkAttr.hp = 200;
    intimate.fateGenerals = {SmallWorld::kGeneralB};
    ORVL::TBeautyCF& ready = c.beauties[kReady];
    // Unlike kIntimate, which keeps a health bonus, this row drops the 50 from the loop, leaving
    // the two defences alone.
    ready.pkAttr = ORVL::TPkAttr();
    ready.pkAttr.extDefence = 12;
    ready.pkAttr.intDefence = 14;
    ORVL::TBeautyCF& half = c.beauties[kHalfFavour];
    half.pkAttr = ORVL::TPkAttr();
    half.pkAttr.intAttack = 25;
    // The second general has no species row, so a reader meets one fate general it can look up and
    // one it cannot.
    c.beauties[kFateHeld].fateGenerals = {SmallWorld::kGeneralA, kNoSpeciesGeneral};
    c.beauties[kCourtFour].personality = kTypeFour;
}

void BeautyInteractPlayer::addInteractPlayer(CommData& data) {
    ORVL::TLoginDataOut& login = data.m_stLoginData;
    login.team.clear();
    for (int32_t id : {SmallWorld::kHeroId, SmallWorld::kGeneralA}) {
        ORVL::TTeamGeneralDb slot;
        slot.generalId = static_cast<int16_t>(id);
        login.team.push_back(slot);
        // The size after the push is the position, counted from 1: the hero gets 1 and general A
        // gets 2. The keys of teamBeauties below use the same numbers.
        login.generals[id].teamPos = static_cast<int32_t>(login.team.size());
    }
    login.generals[SmallWorld::kHeroId].general.level = kHeroLevel;
    login.teamBeauties.clear();
    login.teamBeauties[1].beautyId = kIntimate;
    login.teamBeauties[2].beautyId = kFateHeld;
    // The beauty table gives her state 0 and so no owned record; this line makes her pursued.
    login.beauties[kCourtFour] = ORVL::fixtures::beautyInfo(kCourtFour, 2);
    data.m_stProfile.beautyFavors[kCourtFour] = kCourtFourFavour;
    // Stays last so that it works on the finished beauties and team.
    data.updateBeautyOXCount();
}

// The friend's beauties and profile are replaced whole, so nothing of an earlier friend remains.
// Team and summary are stored under kFriendUin and also carry it inside; key and member have to
// agree.
void BeautyInteractPlayer::addFriend(CommData& data) {
    data.m_mapFriendBeauties.clear();
    data.m_mapFriendBeauties[kIntimate] = ORVL::fixtures::beautyInfo(kIntimate, 3);
    data.m_mapFriendBeauties[kFateHeld] = ORVL::fixtures::beautyInfo(kFateHeld, 3);
    data.m_mapFriendBeauties[kReady] = ORVL::fixtures::beautyInfo(kReady, 2);
    data.m_mapFriendBeauties[kKnown] = ORVL::fixtures::beautyInfo(kKnown, 1);
    data.m_stFriendProfile = ORVL::TProfileDb();
    data.m_stFriendProfile.beautyFavors[kReady] = kFriendFavour;

    TTeamAllInfo team;
    team.m_sUin = kFriendUin;
    team.m_vTeamGenerals = {ORVL::fixtures::generalInfo(kFriendHero, 30, 1),
                            ORVL::fixtures::generalInfo(SmallWorld::kGeneralA, 20, 2)};
    // Only kIntimate gets a slot. kFateHeld has the same state 3 among the friend's beauties but
    // no slot, which makes her won and unplaced.
    team.m_mapBeauties[1] = ORVL::fixtures::beautyInfo(kIntimate, 3);
    data.m_mapTeamInfoByUin[kFriendUin] = team;

    ORVL::THotDataInfo hot;
    hot.uid = kFriendUin;
    // The summary holds strings, so numbers are converted on the way in.
    hot.values[ORVL::HOT_DATA_LVL] = std::to_string(kFriendLevel);
    hot.values[ORVL::HOT_DATA_NICK] = kFriendNick;
    hot.values[ORVL::HOT_DATA_HEAD_STYLE] = std::to_string(kFriendHeadStyle);
    data.m_mapHotDataByUin[kFriendUin] = hot;
}

// Hero id and level come from the model, so it must be filled before the call. The single blow of
// -300 matches the 300 given to oppCard; change both together.
ORVL::TPKReport BeautyInteractPlayer::beautyFightReport(const CommData& data, int16_t beautyId) {
    const int32_t hero = data.getNaturalPetId();
    return ORVL::fixtures::PkReportBuilder()
        .result(1)
        .fightType(4)
        .selfCard(hero, 1000, data.getNaturalPetLv())
        .oppCard(beautyId, 300)
        .round(1, 1)
        .hit(true, -300, false)
        .build();
}

void BeautyInteractPlayer::fill(CommData& data) {
    BeautyPlayer::fillIntimacy(data);
    addInteractConf(data.m_stConfData);
    addInteractPlayer(data);
    addFriend(data);
}

} // namespace tessel
