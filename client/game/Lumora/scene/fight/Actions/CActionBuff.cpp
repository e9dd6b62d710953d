// A skill's lasting effects: the buff effect played inside an attack, chosen
// by the kind of the skill's buff row; the icons of a skill's effect rows,
// risen over a defender or shown as debuff rows; and the round-start show of
// a fighter's passive icons.
#include "CActionFactory.h"

#include <algorithm>

#include "CAction.h"
#include "CCActions.h"
#include "CCAppendAction.h"
#include "CCRemoveAction.h"
#include "CFightCardImages.h"
#include "CFightIcons.h"
#include "CXFightCards.h"
#include "CXFightManager.h"
#include "CXFightScene.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "FightDefs.h"
#include "FightUtil.h"
#include "StudioWindow.h"

namespace tessel {

using fightutil::seq;
using fightutil::spawn;

namespace {

// Entry 0 of this sprite is the opening flash, 1 the aura behind the card and 2 the glow shown
// with an icon.
const int kRoundShowSprite = 29;
const int kIconFlashSprite = 23;
const char* const kDrainSound = "19jiaxue_22_16.ogg";
const char* const kLightningSound = "12zhifagongji_22_11.ogg";

CCFiniteTimeAction* buffDelay(float seconds) {
    return CCDelayTime::create(seconds);
}

// An effect shown for its length inside the parent at (x, y).
CCFiniteTimeAction* inside(CAction* effect, Component* parent, int x, int y) {
    return fightutil::showFor(fightutil::lengthOf(effect), parent, effect, opoint(x, y), true);
}

// The parent is dereferenced for its size, so callers check it for null first.
CCFiniteTimeAction* atCentre(CAction* effect, Component* parent) {
    return inside(effect, parent, parent->getWidth() / 2, parent->getHeight() / 2);
}

} // namespace

// ---- buff effects inside attacks ----

CCFiniteTimeAction* CActionFactory::createGeneralSkillBuffEffect(CXHeroCard* attacker, CXHeroCard* defender,
                                                                 const ORVL::TAttackData* data,
                                                                 const tag_BuffTable* row) {
    Component* d = defender != nullptr ? defender->getCardImage() : nullptr;
    if (row == nullptr) {
        return ExtraAction::create();
    }
    // data is read without a check, so it must be set whenever a row is given.
    const bool isSelf = data->attackerIsSelf;
    switch (row->c0) {
    case 0: // anger drain
        // The change is made on the defender's beauty alone, yet the attacker must have a beauty
        // too for it to happen.
        if (attacker != nullptr && attacker->getLoveCard() != nullptr && defender != nullptr &&
            defender->getLoveCard() != nullptr) {
            return defender->getLoveCard()->createAngryChangeAction(data->oppAngerChange);
        }
        return ExtraAction::create();
    case 1: // weakness
    case 3: // armour break
    case 5: // poison
        return d != nullptr ? atCentre(getBuffActionEffect(m_pFightManager, *row, isSelf), d) : ExtraAction::create();
    case 2:
        return createGeneral_XiXueEffect(attacker, defender, data, *row);
    case 4: { // blood rage
        CXLoveCard* love = defender != nullptr ? defender->getLoveCard() : nullptr;
        Component* image = love != nullptr ? love->getCardImage() : nullptr;
        if (image == nullptr) {
            return ExtraAction::create();
        }
        return spawn({inside(getBuffActionEffect(m_pFightManager, *row, isSelf), image, image->getWidth() / 2,
                             image->getHeight() - 70),
                      love->createAngryChangeAction(data->oppAngerChange)});
    }
    case 6: // stun
        // The flag is set while the action is built, not when it runs. A second stun row for the
        // same defender thus gives an empty step, and the shared overlay is not appended twice. A
        // stun that is built should also be run, or the fighter counts as stunned with no overlay
        // showing.
        if (d == nullptr || defender->getUnderBlackout()) {
            return ExtraAction::create();
        }
        defender->setUnderBlackout(true);
        return CCAppendAction::create(d, m_pUnderBlackAction, opoint(0, 0), false);
    case 7: { // lightning
        if (d == nullptr) {
            return ExtraAction::create();
        }
        // The position is relative to the defender's image: with a width of 200, x is -115 when
        // the own side attacks and 285 when the opponent does. The sound follows 0.1 s and the
        // strong shake 0.5 s after the start of the effect.
        const int x = isSelf ? -115 : -115 + 2 * d->getWidth();
        return spawn({inside(getBuffActionEffect(m_pFightManager, *row, isSelf), d, x, -100),
                      seq({buffDelay(0.5f), createScreenShake(true)}), seq({buffDelay(0.1f), soundStep(kLightningSound)})});
    }
    default:
        return ExtraAction::create();
    }
}

CCFiniteTimeAction* CActionFactory::createGeneral_XiXueEffect(CXHeroCard* attacker, CXHeroCard*,
                                                              const ORVL::TAttackData* data, const tag_BuffTable& row) {
    Component* a = attacker != nullptr ? attacker->getCardImage() : nullptr;
    if (a == nullptr) {
        return ExtraAction::create();
    }
    const bool isSelf = data->attackerIsSelf;
    // The effect plays over the attacker, who gains the health. Its parent is the window, so the
    // image's x and y are added to half its size.
    CCFiniteTimeAction* effect =
        inside(getBuffActionEffect(m_pFightManager, row, isSelf), m_pFightManager->getCurrWin(),
               a->getX() + a->getWidth() / 2, a->getY() + a->getHeight() / 2);
    if (data->heal < 1) {
        return effect;
    }
    auto* scene = dynamic_cast<CXFightScene*>(m_pFightManager->getCurrWin());
    // All parts start together, with the sound 0.1 s late. The shine entry is null when the
    // current window is not a fight scene, which spawn has to accept.
    return spawn({effect, scene != nullptr ? scene->createBloodShineAction(isSelf) : nullptr,
                  attacker->createBaoJiHurtBloodAction(data->heal), seq({buffDelay(0.1f), soundStep(kDrainSound)}),
                  createAddBloodAction(attacker, data, data->heal)});
}

CCFiniteTimeAction* CActionFactory::createGeneral_XiXueOnlyEffect(CXHeroCard* attacker, CXHeroCard*,
                                                                  const ORVL::TAttackData* data,
                                                                  const tag_BuffTable& row) {
    Component* a = attacker != nullptr ? attacker->getCardImage() : nullptr;
    if (a == nullptr) {
        return ExtraAction::create();
    }
    CCFiniteTimeAction* effect =
        inside(getBuffActionEffect(m_pFightManager, row, data->attackerIsSelf), m_pFightManager->getCurrWin(),
               a->getX() + a->getWidth() / 2, a->getY() + a->getHeight() / 2);
    // Unlike createGeneral_XiXueEffect, a heal adds just the sound here: no shine, no step on the
    // card and no number.
    return data->heal < 1 ? effect : spawn({effect, seq({buffDelay(0.1f), soundStep(kDrainSound)})});
}

CCFiniteTimeAction* CActionFactory::createLoveSkillBuffEffect(CXHeroCard* attacker, CXHeroCard* defender,
                                                              const ORVL::TAttackData* data, const tag_BuffTable* row) {
    Component* d = defender != nullptr ? defender->getCardImage() : nullptr;
    if (row == nullptr) {
        return ExtraAction::create();
    }
    const int kind = row->c0;
    if (kind == 4 || kind == 7) {
        // Blood rage and stun play as the general kinds 4 and 6.
        tag_BuffTable general = *row;
        // The two tables number their kinds differently: the general's 7 is the lightning, so a
        // beauty's stun must become 6. Passing the address of a local copy works because the row
        // is read while the action is built and is not kept.
        general.c0 = kind == 4 ? 4 : 6;
        return createGeneralSkillBuffEffect(attacker, defender, data, &general);
    }
    if (d == nullptr || kind < 0 || kind > 7) {
        return ExtraAction::create();
    }
    CCFiniteTimeAction* fx = atCentre(getBuffActionEffect(m_pFightManager, *row, data->attackerIsSelf), d);
    if (kind == 0 || kind == 5) {
        return fx;
    }
    auto* image = dynamic_cast<CHeroCardImage*>(d);
    // Kinds 0, 4, 5 and 7 have returned by now, so this test lets 1, 2 and 3 have a circle and
    // keeps 6 out. c5 is the circle's frame, with -1 for none.
    if (kind <= 3 && row->c5 != -1 && image != nullptr) {
        fx = seq({spawn({image->createShowFaZheng(row->c5), fx}), image->createHideFaZheng()});
    }
    // Kinds 2, 3 and 6 add the icons hidden and never show them; only kind 1 shows its icons.
    std::vector<CBufferItem*> icons;
    createSkillBuffItems(data->skillId, icons);
    const int h = d->getHeight();
    CCFiniteTimeAction* rise = nullptr;
    for (CBufferItem* icon : icons) {
        CCFiniteTimeAction* step = nullptr;
        if (kind == 1) {
            // Both halves round toward zero, so the icon's rise ends exactly at the top edge: with
            // a height of 151 it starts at 75 and moves by -75.
            step = seq(
                {CCAppendAction::create(d, icon, opoint(0, h / 2), false),
                 CCTargetedAction::create(icon, CCShow::create()),
                 CCTargetedAction::create(icon, seq({CCMoveBy::create(0.5f, opoint(0, -h / 2)),
                                                     CCMoveBy::create(0.2f, opoint(20, 0)), CCFadeOut::create(0.2f)})),
                 CCRemoveAction::create(d, icon, true, false)});
        } else {
            step = seq({CCAppendAction::create(d, icon, opoint(0, h / 2), false),
                        CCTargetedAction::create(
                            icon, seq({CCMoveBy::create(0.5f, opoint(0, -h / 2)),
                                       spawn({CCMoveBy::create(0.2f, opoint(20, 0)), CCFadeOut::create(0.2f)})})),
                        CCRemoveAction::create(d, icon, true, false)});
        }
        // The icons rise one after another. An icon of kind 1 moves 0.5 s up and 0.2 s aside, then
        // fades for 0.2 s, so three of them take 2.7 s; for the other kinds the last two parts
        // overlap, which gives 0.7 s an icon.
        rise = rise == nullptr ? step : CCSequence::createWithTwoActions(rise, step);
    }
    // rise is still null when the skill yields no icons, and spawn then gets an empty second
    // entry.
    return spawn({fx, rise});
}

void CActionFactory::createSkillBuffItems(int skillId, std::vector<CBufferItem*>& out) {
    ConfigManager* config = fightutil::configManager();
    ORVL::TSkillCF skill;
    if (config == nullptr || config->getSkillCF(skillId, skill) == 0) {
        return;
    }
    // An unknown skill leaves out as it was. These items are made for one showing, and their
    // remove steps pass true, whereas a card's own buff items are removed with false.
    m_pFightManager->makeSkillBuffItems(skill, out);
}

// ---- the round-start show of passive icons ----

CCFiniteTimeAction* CActionFactory::createHeroBufferAction(CXHeroCard* own, CXHeroCard* opp) {
    return spawn({createHeroBufAction(own, true), createHeroBufAction(opp, false)});
}

CCFiniteTimeAction* CActionFactory::createHeroBufAction(CXHeroCard* card, bool isSelf) {
    Component* image = card != nullptr ? card->getCardImage() : nullptr;
    if (image == nullptr || card->getBuffItems().empty()) {
        return ExtraAction::create();
    }
    StudioWindow* win = m_pFightManager->getCurrWin();
    CProject* effects = m_pFightManager->getEffectPrj();
    const int w = image->getWidth();
    const int h = image->getHeight();
    const int x0 = isSelf ? 50 : 510;
    CAction* flash = fightutil::effectCopy(effects, kRoundShowSprite, 0, false);
    flash->setScale(2.6f);
    CAction* aura = fightutil::effectCopy(effects, kRoundShowSprite, 1, true);
    aura->setScaleCenter(0, 0);
    aura->setScale(2.6f);
    // This is the middle of the card's lower edge at its place for the show: an own card 200 by
    // 300 gives (150, 388). The card itself is moved to that place below as soon as the action is
    // built, before any step runs.
    aura->setPosition(w / 2 + x0, h + 88);
    image->setPosition(x0, 88);
    // The aura goes into the window and the card image is added again above it.
    CCFiniteTimeAction* steps =
        spawn({inside(flash, image, w / 2, 0),
               seq({buffDelay(0.05f), spawn({CCAppendAction::create(win, aura, opoint(w / 2 + x0, h + 88), false),
                                         seq({CCRemoveAction::create(win, image, false, false),
                                              CCAppendAction::create(win, image, opoint(x0, 88), false)})})})});
    const std::vector<CBufferItem*>& icons = card->getBuffItems();
    for (size_t i = 0; i < icons.size(); ++i) {
        CBufferItem* icon = icons[i];
        icon->setPosition(0, 0);
        CAction* iconFlash = fightutil::effectCopy(effects, kIconFlashSprite, 0, false);
        CAction* glow = fightutil::effectCopy(effects, kRoundShowSprite, 2, false);
        glow->setScale(2.6f);
        // Steps without a target of their own, such as the show, scale and fade, act on the icon.
        // It appears halfway through its flash, swells to 1.2 and back in 0.2 s, then fades for 1
        // s. CCShow is needed because an earlier showing of the same icon ended with CCHide. The
        // banner takes the buff id as a skill id.
        CCFiniteTimeAction* rise = CCTargetedAction::create(
            icon,
            spawn(
                {inside(iconFlash, image, 0, 0), createAttackeNameAction(card, icon->getBuffID(), isSelf, false),
                 seq({buffDelay(fightutil::lengthOf(iconFlash) / 2),
                      CCAppendAction::create(image, icon, opoint(0, -25), false), CCShow::create(),
                      CCScaleTo::create(0.1f, 1.2f, 1.2f), CCScaleTo::create(0.1f, 1.0f, 1.0f), CCFadeOut::create(1.0f),
                      CCHide::create(), CCRemoveAction::create(image, icon, false, false)})}));
        // The wait begins after the previous icon has finished, so it is a growing pause and not
        // an offset from a common start: 0 s before the first icon, 0.2 s before the second, 0.4 s
        // before the third.
        steps = CCSequence::createWithTwoActions(
            steps, seq({buffDelay(0.2f * static_cast<float>(i)), spawn({rise, inside(glow, image, w / 2, h / 2)})}));
    }
    // The aura has stayed in the window through all the icons, so its removal has to be the last
    // step.
    return CCSequence::createWithTwoActions(steps, CCRemoveAction::create(win, aura, true, false));
}

// ---- debuff icons ----

CCFiniteTimeAction* CActionFactory::createDebuffAction(CXHeroCard*, CXHeroCard*, const ORVL::TAttackData* data) {
    if (data->skillId == 0) {
        return ExtraAction::create();
    }
    // The icons are updated when the step runs, so the values are copied into a record and the
    // callback does not depend on data at that later time.
    auto* param = new tag_SkillAttackParam();
    param->m_nSkillId = data->skillId;
    param->m_bIsSelf = data->defenderIsSelf;
    param->m_nCount = data->debuffRounds;
    param->m_nValue = data->attackerIsSelf ? data->damage : data->heal;
    param->m_pFightManager = m_pFightManager;
    return CCCallFuncO::create(this, callfuncO_selector(CActionFactory::createDebuffItemCallback), param);
}

void CActionFactory::createDebuffItemCallback(XAPPobject* record) {
    auto* param = dynamic_cast<tag_SkillAttackParam*>(record);
    ConfigManager* config = fightutil::configManager();
    ORVL::TSkillCF skill;
    if (param == nullptr || param->m_nSkillId == 0 || config == nullptr ||
        config->getSkillCF(param->m_nSkillId, skill) == 0) {
        return;
    }
    auto* scene = dynamic_cast<CXFightScene*>(m_pFightManager->getCurrWin());
    if (scene == nullptr) {
        return;
    }
    for (const ORVL::TAffectRetCF& row : skill.affects) {
        // One round is taken off: a row of 3 rounds shows 2, and a row of 1 shows no icon.
        // createDebufferItem differs, as it accepts rows from 1 round up and passes the full
        // count.
        if (row.rounds > 1) {
            scene->updateDebufferItem(param->m_nSkillId, param->m_bIsSelf, row.rounds - 1, row.attrType, row.valueKind,
                                      row.value);
        }
    }
}

namespace {

// The value of the battlefield skills 182 and 183: minus the side's stunt value
// for its number of beauties, capped; worked out in 64 bits.
int32_t stuntValue(CXFightManager* manager, bool ownList) {
    const ORVL::TPKReport& report = manager->getPKReport();
    // The signed cast matters when fewer beauties are present than needed: with an unsigned size
    // the difference below would wrap to a huge number.
    const int64_t n =
        static_cast<int64_t>(ownList ? report.selfBattlefieldList.size() : report.oppBattlefieldList.size());
    ORVL::TBeautyBattlefield bf;
    if (CommData* data = fightutil::commData()) {
        data->beautyStunt(ownList ? report.selfBattlefieldId : report.oppBattlefieldId, bf);
    }
    // With a base of 100, 3 beauties needed, 20 for each further one and a cap of 150, 5 beauties
    // give 140, 7 give 150 instead of 180, and 2 give 80, as the difference may be negative. The
    // sign is then turned, so 140 is returned as -140.
    const int64_t value = std::min<int64_t>(bf.maxValue, bf.baseValue + (n - bf.beautiesNeeded) * bf.externalValue);
    return fightutil::clampToInt32(-value);
}

} // namespace

void CActionFactory::createDebufferItem(XAPPobject* record) {
    auto* param = dynamic_cast<tag_SkillAttackParam*>(record);
    ConfigManager* config = fightutil::configManager();
    ORVL::TSkillCF skill;
    // The manager comes from the record, not from the member, so whoever fills the record must set
    // it; with a null one no icon changes.
    CXFightManager* manager = param != nullptr ? param->m_pFightManager : nullptr;
    auto* scene = manager != nullptr ? dynamic_cast<CXFightScene*>(manager->getCurrWin()) : nullptr;
    if (scene != nullptr && param->m_nSkillId != 0 && config != nullptr &&
        config->getSkillCF(param->m_nSkillId, skill) != 0) {
        for (const ORVL::TAffectRetCF& row : skill.affects) {
            if (row.rounds < 1) {
                continue;
            }
            int count = row.rounds;
            int value = row.value;
            // These skills replace the row's count and value, though a row needs at least 1 round
            // to get here. 183 uses the list opposite to the side being updated and 182 that
            // side's own. 181 uses the carried numbers if both are non-zero; otherwise the row's
            // stay.
            if (param->m_nSkillId == 183) {
                // The opponent's beauties of the side whose icons change.
                count = param->m_nCount;
                value = stuntValue(manager, !param->m_bIsSelf);
            } else if (param->m_nSkillId == 182) {
                count = param->m_nCount;
                value = stuntValue(manager, param->m_bIsSelf);
            } else if (param->m_nSkillId == 181 && param->m_nCount != 0 && param->m_nValue != 0) {
                count = param->m_nCount;
                value = param->m_nValue;
            }
            scene->updateDebufferItem(param->m_nSkillId, param->m_bIsSelf, count, row.attrType, row.valueKind, value);
        }
    }
    // This call takes ownership of the record and frees it also when a check above failed, so it
    // must come from new and must not be used afterwards.
    delete record;
}

} // namespace tessel
