// The building blocks of the attack builders: recoil and sway, the screen
// shake, the skill-name banner, the charge, shot and hit effects chosen by the
// effect tables, the floating numbers, the anger change, and death and revival
// with their call steps. Each returns an action without running it.
#include "CActionFactory.h"

#include "CAction.h"
#include "CCActions.h"
#include "CCAppendAction.h"
#include "CCRemoveAction.h"
#include "CFightCardImages.h"
#include "CFightHeadItem.h"
#include "CFightIcons.h"
#include "CSprite.h"
#include "CXFightCards.h"
#include "CXFightManager.h"
#include "CXFightScene.h"
#include "ConfigManager.h"
#include "FightDefs.h"
#include "FightNumbers.h"
#include "FightUtil.h"
#include "StudioWindow.h"
#include "app_os.h"

namespace tessel {

using fightutil::seq;
using fightutil::spawn;

namespace {

const int kHealDigits = 11;
// These numbers pick a sprite in the manager's effect project. For the shot, buff and hit sprites
// a table column then picks the entry inside it, so a row's c1 or c3 has meaning only together
// with the sprite its builder uses.
const int kShotSprite = 24;
const int kBuffSprite = 25;
const int kChargeSprite = 27;
const int kHitSprite = 28;
const int kBannerSprite = 34;
const int kBannerBackSprite = 35;

CCFiniteTimeAction* delay(float seconds) {
    return CCDelayTime::create(seconds);
}

// The figure a shake moves: the card's, or its beauty's.
Component* figureOf(CXHeroCard* card, bool onBeauty) {
    // Null is a normal answer for a fighter without a beauty or an image; both shake builders turn
    // it into an empty ExtraAction, which can still stand in a sequence.
    if (card == nullptr) {
        return nullptr;
    }
    if (onBeauty) {
        CXLoveCard* love = card->getLoveCard();
        CLoveCardImage* image = love != nullptr ? love->loveImage() : nullptr;
        return image != nullptr ? image->getNormalCharacter() : nullptr;
    }
    CHeroCardImage* image = card->heroImage();
    return image != nullptr ? image->getNormalCharacter() : nullptr;
}

// Chains horizontal moves of 0.05 s into one action bound to the target. The moves are relative,
// so the steps must add up to 0 or the figure stays displaced; sign -1 mirrors the pattern.
CCFiniteTimeAction* moves(Component* target, float before, std::initializer_list<int> steps, int sign) {
    if (target == nullptr) {
        return ExtraAction::create();
    }
    // Without a delay the first move becomes the head of the chain, so the list must not be empty
    // when before is 0.
    CCFiniteTimeAction* result = before > 0 ? delay(before) : nullptr;
    for (int dx : steps) {
        CCFiniteTimeAction* move = CCMoveBy::create(0.05f, opoint(sign * dx, 0));
        result = result == nullptr ? move : CCSequence::createWithTwoActions(result, move);
    }
    return CCTargetedAction::create(target, result);
}

// The centre is in the coordinates of the component's parent, which suits effects placed in the
// window. An effect placed inside an image, such as the charge, uses half the width and height
// alone.
opoint centreOf(Component* c) {
    return c != nullptr ? opoint(c->getX() + c->getWidth() / 2, c->getY() + c->getHeight() / 2) : opoint(0, 0);
}

void scaleBy(CAction* effect, float scale, bool mirrored) {
    if (mirrored) {
        // A negative x scale flips the picture about the scale centre, so the centre is set to (0,
        // 0) and the flip turns on the effect's own origin.
        effect->setScaleCenter(0, 0);
        effect->setScaleX(-scale);
        effect->setScaleY(scale);
    } else {
        effect->setScale(scale);
    }
}

} // namespace

// ---- shakes and banners ----

CCFiniteTimeAction* CActionFactory::createAttackShake(CXHeroCard* card, int, bool isSelf, bool onBeauty) {
    Component* figure = figureOf(card, onBeauty);
    if (figure == nullptr) {
        return ExtraAction::create();
    }
    // The figure jerks 20 left on the own side or 20 right on the opponent's, holds for 0.05 s and
    // goes back by the opposite move, so the net shift is 0 after 0.15 s.
    const int d = isSelf ? -20 : 20;
    return CCTargetedAction::create(figure, CCSequence::create(CCMoveBy::create(0.05f, opoint(d, 0)), delay(0.05f),
                                                               CCMoveBy::create(0.05f, opoint(-d, 0)), nullptr));
}

CCFiniteTimeAction* CActionFactory::createHurtShake(CXHeroCard* card, int, bool defenderIsSelf, bool onBeauty) {
    // The steps add up to 0 (-25 + 28 - 9 + 6 - 2 + 2), so the figure ends where it began, after a
    // wait of 0.15 s and six moves of 0.05 s: 0.45 s in all.
    return moves(figureOf(card, onBeauty), 0.15f, {-25, 28, -9, 6, -2, 2}, defenderIsSelf ? 1 : -1);
}

CCFiniteTimeAction* CActionFactory::createScreenShake(bool strong) {
    auto* scene = dynamic_cast<CXFightScene*>(m_pFightManager->getCurrWin());
    Component* bg = scene != nullptr ? scene->getFightBg() : nullptr;
    if (bg == nullptr) {
        // A scene shown without fight parameters has no background to move.
        return ExtraAction::create();
    }
    CCFiniteTimeAction* result = nullptr;
    // Both patterns add up to 0, which brings the background back to its place: 20 - 35 + 25 - 15
    // + 8 - 3 over 0.3 s, or 8 - 15 + 7 over 0.15 s. The lists are named because a braced list
    // cannot be an operand of ?: and because their arrays must live through the loop.
    const std::initializer_list<int> strongSteps = {20, -35, 25, -15, 8, -3};
    const std::initializer_list<int> weakSteps = {8, -15, 7};
    for (int dy : strong ? strongSteps : weakSteps) {
        CCFiniteTimeAction* move = CCMoveBy::create(0.05f, opoint(0, dy));
        result = result == nullptr ? move : CCSequence::createWithTwoActions(result, move);
    }
    return CCTargetedAction::create(bg, result);
}

// The banner is made with new and handed to the caller, who must put it into an action or delete
// it. Null means no manager, no configuration or an unknown skill id, for which getSkillCF returns
// 0.
CSkillNameItem* CActionFactory::getSkillNameBySkillID(CXFightManager* manager, int skillId, bool onBeauty) {
    ConfigManager* config = fightutil::configManager();
    ORVL::TSkillCF skill;
    if (manager == nullptr || config == nullptr || config->getSkillCF(skillId, skill) == 0) {
        return nullptr;
    }
    auto* item = new CSkillNameItem(onBeauty, fightutil::projectSprite(manager->getEffectPrj(), kBannerSprite));
    item->setBgSprite(fightutil::projectSprite(manager->getEffectPrj(), kBannerBackSprite));
    item->setSkillName(skill.name, skillId);
    return item;
}

CCFiniteTimeAction* CActionFactory::createAttackeNameAction(CXHeroCard* card, int skillId, bool isSelf, bool onBeauty) {
    if (card == nullptr) {
        return ExtraAction::create();
    }
    Component* anchor = card->getCardImage();
    // With no beauty present, the banner falls back to the hero's card image.
    if (onBeauty && card->getLoveCard() != nullptr) {
        anchor = card->getLoveCard()->getCardImage();
    }
    CSkillNameItem* banner = getSkillNameBySkillID(m_pFightManager, skillId, onBeauty);
    if (anchor == nullptr || banner == nullptr) {
        // If just the anchor is missing, nothing else holds the new banner yet, so it is freed
        // here; deleting null in the other case does nothing.
        delete banner;
        return ExtraAction::create();
    }
    const int x = anchor->getX();
    const int y = anchor->getY();
    // a is the start and b the end of the slide, as offsets from the anchor's x. The distance is
    // 80 in all four cases: to the right for the own side (20 to 100, beauty 0 to 80), to the left
    // for the opponent (-30 to -110, beauty -120 to -200).
    int a = -30, b = -110;
    if (isSelf) {
        a = onBeauty ? 0 : 20;
        b = onBeauty ? 80 : 100;
    } else if (onBeauty) {
        a = -120;
        b = -200;
    }
    StudioWindow* win = m_pFightManager->getCurrWin();
    // The anchor's position was read while building, so the banner does not follow a card that
    // moves later. For an own general at x 50 it enters at 70, slides to 150 in 0.1 s, nudges to
    // 149 and holds for 0.8 s before it is removed.
    return CCSequence::create(
        CCAppendAction::create(win, banner, opoint(x + a, y), false),
        CCTargetedAction::create(banner,
                                 CCSequence::create(CCMoveTo::create(0.1f, opoint(x + b, y)),
                                                    CCMoveBy::create(0.05f, opoint(-1, 0)), delay(0.8f), nullptr)),
        CCRemoveAction::create(win, banner, true, false), nullptr);
}

// ---- effects of the tables ----

CAction* CActionFactory::getGeneralSkillAttackActionEffect(CXFightManager* manager, const tag_AttackTable& row,
                                                           bool isSelf) {
    // c1 picks the entry of the shot sprite and c7 is the scale in tenths, so 26 gives 2.6.
    // Mirroring needs both an attacker on the opponent's side and c2 equal to 1.
    CAction* effect = fightutil::effectCopy(manager->getEffectPrj(), kShotSprite, row.c1, false);
    scaleBy(effect, row.c7 / 10.0f, !isSelf && row.c2 == 1);
    return effect;
}

CAction* CActionFactory::getLoveAttackActionEffect(CXFightManager* manager, const tag_AttackTable& row, bool isSelf) {
    return getGeneralSkillAttackActionEffect(manager, row, isSelf);
}

CAction* CActionFactory::getGeneralSkillHurtActionEffect(CXFightManager* manager, const tag_AttackTable& row,
                                                         bool defenderIsSelf) {
    CAction* effect = fightutil::effectCopy(manager->getEffectPrj(), kHitSprite, row.c3, false);
    const float scale = row.c6 / 10.0f;
    // A hit on the own side is flipped whatever the row says, unlike a shot, where c2 has to ask
    // for it. c6 is the scale in tenths.
    if (defenderIsSelf) {
        effect->setScaleX(-scale);
        effect->setScaleY(scale);
    } else {
        effect->setScale(scale);
    }
    return effect;
}

CAction* CActionFactory::getLoveHurtActionEffect(CXFightManager* manager, const tag_AttackTable& row,
                                                 bool defenderIsSelf) {
    return getGeneralSkillHurtActionEffect(manager, row, defenderIsSelf);
}

CAction* CActionFactory::getBuffActionEffect(CXFightManager* manager, const tag_BuffTable& row, bool isSelf) {
    CAction* effect = fightutil::effectCopy(manager->getEffectPrj(), kBuffSprite, row.c1, false);
    // The shot's rule with other columns: c3 is the scale in tenths, and c4 equal to 1 allows
    // mirroring for the opponent.
    scaleBy(effect, row.c3 / 10.0f, !isSelf && row.c4 == 1);
    return effect;
}

CAction* CActionFactory::getGeneralNormalHurtActionEffect(CXHeroCard* attacker, CXFightManager* manager,
                                                          bool defenderIsSelf) {
    // Nature 2 switches sprite and scale together: 8 at 2.0 against 39 at 2.3, which a null
    // attacker also gets. createGeneralNormalShootAction makes the same choice with its own pairs,
    // so a further nature has to be added in both.
    const bool water = attacker != nullptr && attacker->getNature() == 2;
    const float scale = water ? 2.0f : 2.3f;
    CAction* effect = fightutil::effectCopy(manager->getEffectPrj(), water ? 8 : 39, 0, false);
    effect->setScaleX(defenderIsSelf ? -scale : scale);
    effect->setScaleY(scale);
    return effect;
}

// The effect is shown for its own length, so steps that follow it in a sequence wait until it has
// finished.
CCFiniteTimeAction* CActionFactory::showEffect(CAction* effect, Component* parent, int x, int y) {
    return fightutil::showFor(fightutil::lengthOf(effect), parent, effect, opoint(x, y), true);
}

CCFiniteTimeAction* CActionFactory::createGeneralNormalShootAction(CXHeroCard* attacker, CXHeroCard*,
                                                                   const ORVL::TAttackData* data) {
    if (attacker == nullptr || attacker->getCardImage() == nullptr) {
        return ExtraAction::create();
    }
    // Missing data counts as an attack from the own side, which leaves the shot unmirrored.
    const bool isSelf = data == nullptr || data->attackerIsSelf;
    const bool water = attacker->getNature() == 2;
    const float scale = water ? 1.5f : 2.5f;
    CAction* shot = fightutil::effectCopy(m_pFightManager->getEffectPrj(), water ? 7 : 38, 0, false);
    shot->setScaleX(isSelf ? scale : -scale);
    shot->setScaleY(scale);
    const opoint at = centreOf(attacker->getCardImage());
    return showEffect(shot, m_pFightManager->getCurrWin(), at.x, at.y);
}

CCFiniteTimeAction* CActionFactory::createGeneralSkillPrepareAction(CXHeroCard* attacker, const ORVL::TAttackData*) {
    Component* image = attacker != nullptr ? attacker->getCardImage() : nullptr;
    if (image == nullptr) {
        return ExtraAction::create();
    }
    // The charge is placed inside the card image, so it moves along with the card.
    CAction* charge = fightutil::effectCopy(m_pFightManager->getEffectPrj(), kChargeSprite, 0, false);
    charge->setScale(2.0f);
    return showEffect(charge, image, image->getWidth() / 2, image->getHeight() / 2);
}

CCFiniteTimeAction* CActionFactory::createLoveSkillPrepareAction(CXLoveCard* beauty, const ORVL::TAttackData*) {
    CLoveCardImage* image = beauty != nullptr ? beauty->loveImage() : nullptr;
    if (image == nullptr) {
        return ExtraAction::create();
    }
    CAction* back = fightutil::effectCopy(m_pFightManager->getEffectPrj(), 41, 0, false);
    CAction* front = fightutil::effectCopy(m_pFightManager->getEffectPrj(), 40, 0, false);
    // The prepare action is built first because its duration sets how long the highlight running
    // beside it lasts.
    CCFiniteTimeAction* prepare = image->createLovePrepareAction(back, front);
    return spawn({prepare, image->createLoveHighLight(prepare->getDuration())});
}

// ---- shots and hits ----

namespace {

// The shot of a row shown over the image (or centred in the window), with the
// attacker's magic circle around it when the row names a frame.
template <class Image>
CCFiniteTimeAction* shootFrom(CXFightManager* manager, Image* image, CAction* effect, bool centred, int circle) {
    StudioWindow* win = manager->getCurrWin();
    const opoint at = centred ? opoint(win->getWidth() / 2, win->getHeight() / 2) : centreOf(image);
    CCFiniteTimeAction* shot = fightutil::showFor(fightutil::lengthOf(effect), win, effect, at, true);
    // A circle of -1 means none, and a null image cannot show one, so both give the bare shot.
    // Otherwise the circle appears together with the shot and is hidden once both have ended.
    if (circle == -1 || image == nullptr) {
        return shot;
    }
    return seq({spawn({image->createShowFaZheng(circle), shot}), image->createHideFaZheng()});
}

} // namespace

CCFiniteTimeAction* CActionFactory::createGeneralSkillShootAction(CXHeroCard* attacker, CXHeroCard*,
                                                                  const ORVL::TAttackData* data,
                                                                  const tag_AttackTable* row) {
    // c1 of -1 marks a row without a shot. data is read below without a check, so a caller that
    // passes a row must pass data too.
    if (row == nullptr || row->c1 == -1 || attacker == nullptr) {
        return ExtraAction::create();
    }
    CAction* effect = getGeneralSkillAttackActionEffect(m_pFightManager, *row, data->attackerIsSelf);
    // c8 equal to 2 puts the shot in the middle of the window instead of over the attacker; c10 is
    // the circle frame.
    return shootFrom(m_pFightManager, attacker->heroImage(), effect, row->c8 == 2, row->c10);
}

CCFiniteTimeAction* CActionFactory::createLoveSkillShootAction(CXHeroCard* attacker, CXHeroCard*,
                                                               const ORVL::TAttackData* data,
                                                               const tag_AttackTable* row) {
    CXLoveCard* love = attacker != nullptr ? attacker->getLoveCard() : nullptr;
    if (row == nullptr || row->c1 == -1 || love == nullptr) {
        return ExtraAction::create();
    }
    CAction* effect = getLoveAttackActionEffect(m_pFightManager, *row, data->attackerIsSelf);
    // For a beauty c8 equal to 3 centres the shot as well, while for a general 3 leaves it over
    // the attacker.
    return shootFrom(m_pFightManager, love->loveImage(), effect, row->c8 == 2 || row->c8 == 3, row->c10);
}

namespace {

// The hit of a row over the defender's image with a red flash; with a circle (the
// row's column 11 not -1) the defender's magic circle in the given frame around it,
// and for a general's hit a second flash.
CCFiniteTimeAction* hitOn(CXFightManager* manager, CHeroCardImage* image, CAction* effect, int circleFrame,
                          bool withCircle, bool general) {
    const opoint at = centreOf(image);
    CCFiniteTimeAction* hit =
        spawn({fightutil::showFor(fightutil::lengthOf(effect), manager->getCurrWin(), effect, at, true),
               image->createHurtHighLight()});
    if (!withCircle) {
        return hit;
    }
    // A beauty's hit puts a null entry into the list, so this relies on spawn accepting one. The
    // circle is hidden after the hit and the flashes have ended.
    return seq({spawn({image->createShowFaZheng(circleFrame), hit, general ? image->createHurtHighLight() : nullptr}),
                image->createHideFaZheng()});
}

} // namespace

CCFiniteTimeAction* CActionFactory::createGeneralSkillHurtEffectAction(CXHeroCard*, CXHeroCard* defender,
                                                                       const ORVL::TAttackData* data,
                                                                       const tag_AttackTable* row) {
    CHeroCardImage* image = defender != nullptr ? defender->heroImage() : nullptr;
    // c3 of -1 marks a row without a hit effect; the red flash and the circle are then left out
    // with it.
    if (row == nullptr || row->c3 == -1 || image == nullptr) {
        return ExtraAction::create();
    }
    return hitOn(m_pFightManager, image, getGeneralSkillHurtActionEffect(m_pFightManager, *row, data->defenderIsSelf),
                 row->c11, row->c11 != -1, true);
}

CCFiniteTimeAction* CActionFactory::createLoveSkillHurtEffectAction(CXHeroCard*, CXHeroCard* defender,
                                                                    const ORVL::TAttackData* data,
                                                                    const tag_AttackTable* row) {
    CHeroCardImage* image = defender != nullptr ? defender->heroImage() : nullptr;
    if (row == nullptr || row->c3 == -1 || image == nullptr) {
        return ExtraAction::create();
    }
    return hitOn(m_pFightManager, image, getLoveHurtActionEffect(m_pFightManager, *row, data->defenderIsSelf), row->c10,
                 row->c11 != -1, false);
}

// ---- numbers and anger ----

NumberAction* CActionFactory::createDamageNumAction(CXHeroCard* card, const ORVL::TAttackData* data, int value) {
    // The answer here is null and not an empty ExtraAction, as the return type is NumberAction, so
    // a caller has to allow for null in its chain.
    Component* image = card != nullptr ? card->getCardImage() : nullptr;
    if (data == nullptr || image == nullptr) {
        return nullptr;
    }
    int sprite = -1;
    // A positive value wins over the attack type: 120 uses the digits 11 whatever the type, while
    // -350 with type 1 uses 10 and 0 with type 4 uses 9. A type in neither list leaves -1, and the
    // number is given a null sprite.
    if (value >= 1) {
        sprite = kHealDigits;
    } else if (data->attackType == 0 || data->attackType == 2 || data->attackType == 4) {
        sprite = 9;
    } else if (data->attackType == 1 || data->attackType == 6 || data->attackType == 11) {
        sprite = 10;
    }
    auto* number = new ImageNumber();
    number->setNumberComp(value,
                          sprite >= 0 ? fightutil::projectSprite(m_pFightManager->getEffectPrj(), sprite) : nullptr);
    const bool skill = data->skillId != 0;
    return NumberAction::create(1.0f, image, number, opoint(image->getWidth() / 2, 0), osize(0, 0), skill, skill,
                                false);
}

CCFiniteTimeAction* CActionFactory::createAddBloodAction(CXHeroCard* card, const ORVL::TAttackData*, int value) {
    Component* image = card != nullptr ? card->getCardImage() : nullptr;
    if (image == nullptr) {
        return ExtraAction::create();
    }
    auto* number = new ImageNumber();
    number->setNumberComp(value, fightutil::projectSprite(m_pFightManager->getEffectPrj(), kHealDigits));
    NumberAction* rise = NumberAction::create(0.5f, image, number, opoint(0, 0),
                                              osize(image->getWidth(), image->getHeight() / 2), false, false, false);
    CAction* glow = fightutil::effectCopy(m_pFightManager->getEffectPrj(), kBuffSprite, 0, false);
    // x places the left edge so that the glow is centred: an image 200 wide and a glow 80 wide
    // give 60. The number starts after the glow has ended, as the two are in sequence.
    return seq(
        {showEffect(glow, image, (image->getWidth() - fightutil::widthOf(glow)) / 2, image->getHeight() / 2), rise});
}

CCFiniteTimeAction* CActionFactory::createAngryChangeAction(CXHeroCard* attacker, CXHeroCard*,
                                                            const ORVL::TAttackData* data) {
    CXLoveCard* love = attacker != nullptr ? attacker->getLoveCard() : nullptr;
    CLoveCardImage* image = love != nullptr ? love->loveImage() : nullptr;
    // These checks and the mode check come before the glow is copied, so no copy is made that
    // would go unused.
    if (image == nullptr || data == nullptr || (data->selfAngerChange == 0 && data->oppAngerChange == 0)) {
        return ExtraAction::create();
    }
    const int mode = data->angerChangeMode;
    if (mode < 0 || mode > 3) {
        return ExtraAction::create();
    }
    CAction* glow = fightutil::effectCopy(m_pFightManager->getEffectPrj(), kBuffSprite, 2, false);
    glow->setScale(1.0f);
    CCFiniteTimeAction* g = spawn({showEffect(glow, image, image->getWidth() / 2 + 20, image->getHeight() - 70),
                                   image->createLoveHighLight(fightutil::lengthOf(glow) / 2)});
    if (mode == 3) {
        // Both changes apply to the attacker's own beauty.
        return spawn({g, love->createAngryChangeAction(data->selfAngerChange),
                      love->createAngryChangeAction(data->oppAngerChange)});
    }
    // Modes 0 to 2 apply selfAngerChange alone, and after the glow instead of beside it.
    // oppAngerChange is left to the buff kinds 0 and 4, which apply it to the defender's beauty.
    return seq({g, love->createAngryChangeAction(data->selfAngerChange)});
}

// ---- death and revival ----

CCFiniteTimeAction* CActionFactory::createDieAction(CXHeroCard* card, bool) {
    SEL_CallFuncO call = callfuncO_selector(CActionFactory::dieCallback);
    CHeroCardImage* image = card != nullptr ? card->heroImage() : nullptr;
    if (image == nullptr) {
        // Without an image there is nothing to animate, but the status must still change, so the
        // callback runs alone. For a null card its cast gives null and it returns at once.
        return CCSequence::create(CCCallFuncO::create(this, call, card), nullptr);
    }
    CAction* death = fightutil::actionCopy(image->getDieSprite(), 0, false);
    // The callback goes first, so the card has left the window when the death effect plays in its
    // place. The effect therefore has the window as its parent, at a position read from the image
    // while building.
    return CCSequence::create(CCCallFuncO::create(this, call, card),
                              showEffect(death, m_pFightManager->getCurrWin(), image->getX() - 33, image->getY() + 35),
                              nullptr);
}

void CActionFactory::dieCallback(XAPPobject* object) {
    auto* card = dynamic_cast<CXHeroCard*>(object);
    if (card == nullptr) {
        return;
    }
    card->setHeroStatus(HERO_STATUS_DEAD);
    if (card->getHeadItem() != nullptr) {
        card->getHeadItem()->setGeneralStatus(HERO_STATUS_DEAD);
    }
    // createGeneralSkillBuffEffect skips a stun while this flag is set. It is cleared together
    // with the overlay, or a revived fighter could not be shown as stunned again.
    card->setUnderBlackout(false);
    StudioWindow* win = m_pFightManager->getCurrWin();
    if (Component* image = card->getCardImage()) {
        // The overlay is one object held by the factory, not a copy per card, so it must come off
        // this image before another card can use it.
        if (m_pUnderBlackAction != nullptr) {
            image->remove(m_pUnderBlackAction);
        }
        win->remove(image);
    }
    if (card->getLoveCard() != nullptr && card->getLoveCard()->getCardImage() != nullptr) {
        win->remove(card->getLoveCard()->getCardImage());
    }
}

CCFiniteTimeAction* CActionFactory::createRebuildAction(CXHeroCard* card, bool) {
    SEL_CallFuncO call = callfuncO_selector(CActionFactory::rebuildCallback);
    CHeroCardImage* image = card != nullptr ? card->heroImage() : nullptr;
    if (image == nullptr) {
        return CCSequence::create(CCCallFuncO::create(this, call, card), nullptr);
    }
    CAction* rise = fightutil::actionCopy(image->getRebuildSprite(), 17, false);
    rise->setScaleCenter(0, 0);
    rise->setScale(2.6f);
    const opoint at = centreOf(image);
    // The order is the reverse of createDieAction: the effect plays first, and the callback puts
    // the images back when it is over.
    return CCSequence::create(showEffect(rise, m_pFightManager->getCurrWin(), at.x, at.y),
                              CCCallFuncO::create(this, call, card), nullptr);
}

void CActionFactory::rebuildCallback(XAPPobject* object) {
    auto* card = dynamic_cast<CXHeroCard*>(object);
    if (card == nullptr) {
        return;
    }
    card->setHeroStatus(HERO_STATUS_FIGHTING);
    if (card->getHeadItem() != nullptr) {
        card->getHeadItem()->setGeneralStatus(HERO_STATUS_FIGHTING);
    }
    StudioWindow* win = m_pFightManager->getCurrWin();
    // The beauty is appended before the hero, so the hero's image ends up on top when both were
    // missing. The casts give the braced list the single element type it needs.
    for (Component* image :
         {card->getLoveCard() != nullptr ? static_cast<Component*>(card->getLoveCard()->getCardImage()) : nullptr,
          static_cast<Component*>(card->getCardImage())}) {
        // An index below 0 means that the image is not in the window; the test keeps an image that
        // is still there from being added twice.
        if (image != nullptr && win->getComponentIndexOf(image) < 0) {
            win->append(image);
        }
    }
}

bool CActionFactory::getSkillEffect(int skillId) {
    ConfigManager* config = fightutil::configManager();
    ORVL::TSkillCF skill;
    if (config == nullptr || config->getSkillCF(skillId, skill) == 0) {
        return false;
    }
    // One row with effect id 81 is enough, wherever it stands in the list; an unknown skill has
    // already answered false.
    for (const ORVL::TAffectRetCF& row : skill.affects) {
        if (row.effectId == 81) {
            return true;
        }
    }
    return false;
}

} // namespace tessel
