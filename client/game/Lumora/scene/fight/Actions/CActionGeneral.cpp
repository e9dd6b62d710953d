// The attacks of generals: the general attack (a normal strike without a
// skill, a skill strike, or a double strike for skills so configured), the
// counter attack, the debuff attack and the dodge. Each builds its tree from
// the building blocks, runs it and ends with the completion callback.
#include "CActionFactory.h"

#include "CAction.h"
#include "CCActions.h"
#include "CFightCardImages.h"
#include "CXFightCards.h"
#include "CXFightManager.h"
#include "CXFightScene.h"
#include "FightDefs.h"
#include "FightNumbers.h"
#include "FightUtil.h"
#include "StudioWindow.h"

namespace tessel {

using fightutil::seq;
using fightutil::spawn;

namespace {

const int kDodged = 2;

CCFiniteTimeAction* generalDelay(float seconds) {
    return CCDelayTime::create(seconds);
}

bool isGirl(CXHeroCard* card) {
    CHeroCardImage* image = card != nullptr ? card->heroImage() : nullptr;
    return image != nullptr && image->isGirlGeneral();
}

// The dimming layer of the battle scene, shown or hidden; empty elsewhere.
CCFiniteTimeAction* mask(CXFightManager* manager, bool show) {
    // The current window need not be a battle scene, so the cast may give null. The empty action
    // returned in that case lets callers put the result into a tree without a check of their own.
    auto* scene = dynamic_cast<CXFightScene*>(manager->getCurrWin());
    if (scene == nullptr) {
        return ExtraAction::create();
    }
    return show ? scene->makeMask() : scene->clearMask();
}

} // namespace

// Stands in for the hurt parts on a dodge: the defender sways while the name action gets
// dodgeNameId, in the argument where the attacks pass skillId. The attacker takes no part.
CCFiniteTimeAction* CActionFactory::createEscapeHurtAction(CXHeroCard*, CXHeroCard* defender,
                                                           const ORVL::TAttackData* data) {
    return spawn({createHurtShake(defender, 0, data->defenderIsSelf, false),
                  createAttackeNameAction(defender, data->dodgeNameId, data->defenderIsSelf, isGirl(defender))});
}

// Skill id 0 means a strike without a skill. The record is not const because the skill branch may
// reach the double strike, which rewrites damage and selfAngerChange in it; a caller that still
// needs the old values must copy them first.
CCAction* CActionFactory::createGeneralCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                                ORVL::TAttackData* data) {
    if (data->skillId != 0) {
        return createGeneralSkillCompleteAction(attacker, defender, data);
    }
    return createGeneralNormalCompleteAction(attacker, defender, data);
}

CCAction* CActionFactory::createGeneralNormalCompleteAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                            const ORVL::TAttackData* data) {
    CCFiniteTimeAction* recoil = createAttackShake(attacker, 0, data->attackerIsSelf, false);
    CCFiniteTimeAction* shot = createGeneralNormalShootAction(attacker, defender, data);
    CCFiniteTimeAction* anger = createAngryChangeAction(attacker, defender, data);
    // Recoil, shot and anger serve both branches. On a dodge the defender reacts after recoil and
    // shot have ended, since the reaction is the next step of the sequence and not a delayed
    // branch beside them. No death part is added.
    if (data->hitResult == kDodged) {
        return runTree(seq({spawn({recoil, seq({generalDelay(0.1f), shot})}),
                            spawn({anger, createEscapeHurtAction(attacker, defender, data)}), completion()}));
    }
    CCFiniteTimeAction* sway = createHurtShake(defender, 0, data->defenderIsSelf, false);
    CHeroCardImage* image = defender->heroImage();
    CCFiniteTimeAction* hit = ExtraAction::create();
    if (image != nullptr) {
        CAction* effect = getGeneralNormalHurtActionEffect(attacker, m_pFightManager, data->defenderIsSelf);
        // The effect is placed in the window, so the card's position is added to half its size: a
        // card at x 100 with width 80 puts it at 140. Without a card image hit stays the empty
        // action.
        hit = spawn({showEffect(effect, m_pFightManager->getCurrWin(), image->getX() + image->getWidth() / 2,
                                image->getY() + image->getHeight() / 2),
                     image->createHurtHighLight()});
    }
    CCFiniteTimeAction* blood = ExtraAction::create();
    if (data->damage != 0) {
        blood = spawn({defender->createGeneralHurtBloodAction(data->damage),
                       createDamageNumAction(defender, data, data->damage)});
    }
    // Counted from the start, the recoil begins at 0 s, the shot at 0.1, the sway at 0.2, and
    // anger, hit and blood at 0.3. A spawn lasts as long as its longest branch, so the death part
    // waits for all of them.
    return runTree(seq({spawn({recoil, seq({generalDelay(0.1f), shot}),
                               seq({generalDelay(0.2f), spawn({sway, seq({generalDelay(0.1f), spawn({anger, hit, blood})})})})}),
                        deathPart(defender, data), completion()}));
}

namespace {

// The normal hit of the attacker inside the defender's card image, for skills without a shot.
CCFiniteTimeAction* normalHitInside(CXFightManager* manager, CXHeroCard* attacker, CXHeroCard* defender,
                                    bool defenderIsSelf) {
    Component* image = defender != nullptr ? defender->getCardImage() : nullptr;
    if (image == nullptr) {
        return ExtraAction::create();
    }
    CAction* effect = CActionFactory::getGeneralNormalHurtActionEffect(attacker, manager, defenderIsSelf);
    // The card image is the parent here, so half its width and height already give the centre; the
    // card's own x and y, which the normal strike adds for the window, would shift it.
    return fightutil::showFor(fightutil::lengthOf(effect), image, effect,
                              opoint(image->getWidth() / 2, image->getHeight() / 2), true);
}

} // namespace

CCAction* CActionFactory::createGeneralSkillCompleteAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                           ORVL::TAttackData* data) {
    if (getSkillEffect(data->skillId)) {
        return createGeneralDoubleComplteAction(attacker, defender, data);
    }
    const bool isSelf = data->attackerIsSelf;
    const bool defenderIsSelf = data->defenderIsSelf;
    CCFiniteTimeAction* charge = createGeneralSkillPrepareAction(attacker, data);
    CCFiniteTimeAction* name = createAttackeNameAction(attacker, data->skillId, isSelf, isGirl(attacker));
    CCFiniteTimeAction* unmask = mask(m_pFightManager, false);
    CCFiniteTimeAction* anger = createAngryChangeAction(attacker, defender, data);
    CCFiniteTimeAction* recoil = createAttackShake(attacker, 0, isSelf, false);
    tag_AttackTable row;
    tag_BuffTable buffRow;
    const bool hasRow = m_pFightManager->getGeneralAttackTableItem(data->skillId, row);
    // The && keeps c4 of an unfilled row from being used as a key. Both rows are locals, so a
    // builder that gets their address must take what it needs during the call and not keep the
    // pointer.
    const bool hasBuff = hasRow && m_pFightManager->getGeneralBufTableItem(row.c4, buffRow);
    CCFiniteTimeAction* shot = createGeneralSkillShootAction(attacker, defender, data, hasRow ? &row : nullptr);
    CCFiniteTimeAction* opening =
        spawn({charge, name, mask(m_pFightManager, true),
               CCCallFunc::create(this, callfunc_selector(CActionFactory::playPrepareSound))});
    CCFiniteTimeAction* volley =
        seq({generalDelay(0.1f),
             spawn({shot, CCCallFuncInt::create(this, callfuncInt_selector(CActionFactory::playGeneralAttackSound),
                                                hasRow ? row.c13 : -1)})});
    // The opening has put up the mask, so this branch must take it down as well; it does so beside
    // the dodge, as there is no hit effect to wait for.
    if (data->hitResult == kDodged) {
        return runTree(seq({opening, spawn({recoil, volley}),
                            spawn({anger, createEscapeHurtAction(attacker, defender, data), unmask}), completion()}));
    }
    CCFiniteTimeAction* hit = nullptr;
    CCFiniteTimeAction* buff = nullptr;
    float wait = 0.1f;
    if (hasRow) {
        hit = createGeneralSkillHurtEffectAction(attacker, defender, data, &row);
        buff = hasBuff ? createGeneralSkillBuffEffect(attacker, defender, data, &buffRow) : nullptr;
        // c12 counts hundredths of a second, and the extra 0.1 matches the delay before the shot:
        // 30 gives a wait of 0.4 s, which is 0.3 s after the shot starts. Without a row the strike
        // starts together with the shot.
        wait = row.c12 / 100.0f + 0.1f;
    } else {
        hit = normalHitInside(m_pFightManager, attacker, defender, defenderIsSelf);
    }
    CCFiniteTimeAction* sway = createHurtShake(defender, 0, defenderIsSelf, false);
    CCFiniteTimeAction* blood = data->skillId != 0 ? bloodPart(defender, data, data->damage, defenderIsSelf) : nullptr;
    // Unmask is chained to hit alone, so the mask lifts when the hit effect ends, even if blood or
    // anger still runs. Buff and debuff wait until the whole volley and strike are over.
    return runTree(
        seq({opening, spawn({recoil, volley, seq({generalDelay(wait), spawn({anger, sway, seq({hit, unmask}), blood})})}),
             spawn({buff, debuffPart(data)}), deathPart(defender, data), completion()}));
}

CCAction* CActionFactory::createGeneralDoubleComplteAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                           ORVL::TAttackData* data) {
    const bool isSelf = data->attackerIsSelf;
    const bool defenderIsSelf = data->defenderIsSelf;
    // The damage is split so that the first hit leaves at least 1 hit point; the
    // record keeps the second hit from here on.
    const int64_t total = data->damage;
    // A loss is a negative number. With total -101 and 80 hit points, half is -50 and is used as
    // it is: first -50, second -51. With 30 hit points it would kill, so first becomes 1 - 30 =
    // -29 and second -72. A half equal to the current hit points is replaced too. The 64-bit
    // values leave room for the negation and subtraction before the clamp.
    const int64_t half = total / 2;
    const int64_t current = defender != nullptr ? defender->getCurrHP() : 0;
    const int32_t first = fightutil::clampToInt32((half < 0 ? -half : half) < current ? half : 1 - current);
    data->damage = fightutil::clampToInt32(total - first);
    const int32_t anger = data->selfAngerChange;
    // Division cuts toward zero and the record takes the rest, so 7 splits into 3 and 4, and -7
    // into -3 and -4. This must come before the builders below read the record; a second call with
    // the same record would split the remainder again.
    data->selfAngerChange = fightutil::clampToInt32(static_cast<int64_t>(anger) - anger / 2);

    CCFiniteTimeAction* unmask = mask(m_pFightManager, false);
    CCFiniteTimeAction* charge = createGeneralSkillPrepareAction(attacker, data);
    CCFiniteTimeAction* recoil = createAttackShake(attacker, 0, isSelf, false);
    CCFiniteTimeAction* name = createAttackeNameAction(attacker, data->skillId, isSelf, isGirl(attacker));
    tag_AttackTable row;
    tag_BuffTable buffRow;
    const bool hasRow = m_pFightManager->getGeneralAttackTableItem(data->skillId, row);
    const bool hasBuff = hasRow && m_pFightManager->getGeneralBufTableItem(row.c4, buffRow);
    const tag_AttackTable* rowOrNull = hasRow ? &row : nullptr;
    const float wait = hasRow ? row.c12 / 100.0f + 0.1f : 0.3f;
    const int sound = hasRow ? row.c13 : -1;
    auto attackSound = [&] {
        // Gives a new action per call, because a running action holds its own progress and target
        // and one object must not stand in the tree twice. Shots, sways and hits are likewise
        // built once per part.
        return CCCallFuncInt::create(this, callfuncInt_selector(CActionFactory::playGeneralAttackSound), sound);
    };

    CCFiniteTimeAction* shot1 = createGeneralSkillShootAction(attacker, defender, data, rowOrNull);
    CCFiniteTimeAction* sway1 = createHurtShake(defender, 0, defenderIsSelf, false);
    CCFiniteTimeAction* hit1 = createGeneralSkillHurtEffectAction(attacker, defender, data, rowOrNull);
    CCFiniteTimeAction* anger1 = nullptr;
    // A change of -1, 0 or 1 halves to 0, so the first hit shows no anger step and the second
    // carries the whole change.
    if ((anger < -1 || anger > 1) && attacker->getLoveCard() != nullptr) {
        anger1 = attacker->getLoveCard()->createAngryChangeAction(anger / 2);
    }
    CCFiniteTimeAction* blood1 = bloodPart(defender, data, first, defenderIsSelf);
    CCFiniteTimeAction* partOne =
        seq({spawn({charge, name, mask(m_pFightManager, true),
                    CCCallFunc::create(this, callfunc_selector(CActionFactory::playPrepareSound))}),
             spawn({recoil, seq({generalDelay(0.1f), spawn({shot1, attackSound()})}),
                    seq({generalDelay(wait), spawn({sway1, seq({generalDelay(0.1f), spawn({anger1, hit1, blood1})})})})})});

    CCFiniteTimeAction* shot2 = createGeneralSkillShootAction(attacker, defender, data, rowOrNull);
    CCFiniteTimeAction* sway2 = createHurtShake(defender, 0, defenderIsSelf, false);
    CCFiniteTimeAction* anger2 = createAngryChangeAction(attacker, defender, data);
    CCFiniteTimeAction* hit2 = createGeneralSkillHurtEffectAction(attacker, defender, data, rowOrNull);
    CCFiniteTimeAction* blood2 = data->skillId != 0 ? bloodPart(defender, data, data->damage, defenderIsSelf) : nullptr;
    // This part has no charge, name or recoil, and its shot starts at once. The strike still waits
    // the full time, so it follows its shot 0.1 s later than in part one. The mask stays up until
    // hit2 ends.
    CCFiniteTimeAction* partTwo =
        spawn({shot2, attackSound(),
               seq({generalDelay(wait), spawn({sway2, seq({generalDelay(0.1f), spawn({anger2, seq({hit2, unmask}), blood2})})})})});

    CCFiniteTimeAction* buff = hasBuff ? createGeneralSkillBuffEffect(attacker, defender, data, &buffRow) : nullptr;
    return runTree(seq({partOne, partTwo, spawn({buff, debuffPart(data)}), deathPart(defender, data), completion()}));
}

CCAction* CActionFactory::createGeneralCounterCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                                       const ORVL::TAttackData* data) {
    const bool isSelf = data->attackerIsSelf;
    const bool defenderIsSelf = data->defenderIsSelf;
    CCFiniteTimeAction* recoil = createAttackShake(attacker, 0, isSelf, false);
    CCFiniteTimeAction* anger = createAngryChangeAction(attacker, defender, data);
    CCFiniteTimeAction* unmask = mask(m_pFightManager, false);
    tag_AttackTable row;
    const bool hasRow = m_pFightManager->getGeneralAttackTableItem(data->skillId, row);
    CCFiniteTimeAction* skillShot = createGeneralSkillShootAction(attacker, defender, data, hasRow ? &row : nullptr);
    CCFiniteTimeAction* normalShot = createGeneralNormalShootAction(attacker, defender, data);
    CCFiniteTimeAction* name = createAttackeNameAction(attacker, data->skillId, isSelf, isGirl(attacker));
    CCFiniteTimeAction* hit = normalHitInside(m_pFightManager, attacker, defender, defenderIsSelf);
    CCFiniteTimeAction* sway = createHurtShake(defender, 0, defenderIsSelf, false);
    CCFiniteTimeAction* blood = data->skillId != 0 ? bloodPart(defender, data, data->damage, defenderIsSelf) : nullptr;
    // Half the skill shot sets the pace: for a shot of 0.8 s, the skill shot starts at 0.1 s, the
    // normal shot at 0.5, the sway at 0.6, and anger and hit at 0.7. skillShot is dereferenced, so
    // its builder has to return an action even for a null row.
    const float half = skillShot->getDuration() / 2;
    CCFiniteTimeAction* volley = seq(
        {generalDelay(0.1f), spawn({skillShot, seq({generalDelay(half), normalShot}),
                             CCCallFuncInt::create(this, callfuncInt_selector(CActionFactory::playGeneralAttackSound),
                                                   hasRow ? row.c13 : -1)})});
    CCFiniteTimeAction* strike =
        seq({generalDelay(half + 0.2f), spawn({sway, seq({generalDelay(0.1f), spawn({anger, seq({hit, unmask})})})})});
    CHeroCardImage* image = attacker->heroImage();
    // Blood is a step of its own after recoil, volley and strike have ended, whereas in the skill
    // strike it starts together with the hit.
    return runTree(seq({spawn({name, mask(m_pFightManager, true)}), spawn({recoil, volley, strike}), blood,
                        debuffPart(data), deathPart(defender, data), completion()}),
                   image != nullptr ? image->getNormalCharacter() : nullptr);
}

CCAction* CActionFactory::createDebuffCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                               const ORVL::TAttackData* data) {
    CCFiniteTimeAction* effect = nullptr;
    tag_AttackTable row;
    tag_BuffTable buffRow;
    // The beauty tables are consulted when the general table has no row for the skill. A general
    // row whose buff is missing or has another c0 ends the search with no effect.
    if (m_pFightManager->getGeneralAttackTableItem(data->skillId, row)) {
        if (m_pFightManager->getGeneralBufTableItem(row.c4, buffRow)) {
            if (buffRow.c0 == 2) {
                effect = createGeneral_XiXueOnlyEffect(attacker, defender, data, buffRow);
            } else if (buffRow.c0 == 5 || buffRow.c0 == 7) {
                effect = createGeneralSkillBuffEffect(attacker, defender, data, &buffRow);
            }
        }
    } else if (m_pFightManager->getLoveAttackTableItem(data->skillId, row) &&
               m_pFightManager->getLoveBufTableItem(row.c4, buffRow) && buffRow.c0 == 0) {
        effect = createLoveSkillBuffEffect(attacker, defender, data, &buffRow);
    }
    CCFiniteTimeAction* defenderBlood = bloodPart(defender, data, data->damage, false);
    CCFiniteTimeAction* attackerBlood = bloodPart(attacker, data, data->heal, true);
    CHeroCardImage* image = defender->heroImage();
    // A debuff has no shot, recoil or anger: the effect, the defender's change by damage and the
    // attacker's by heal start together, and death follows them.
    return runTree(seq({spawn({effect, defenderBlood, attackerBlood}), deathPart(defender, data), completion()}),
                   image != nullptr ? image->getNormalCharacter() : nullptr);
}

} // namespace tessel
