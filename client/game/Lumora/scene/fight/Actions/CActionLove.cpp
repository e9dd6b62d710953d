// The attacks of a fighter's beauty: the normal beauty attack, the full-screen
// attack in which the beauty and her general sweep across a blacked-out
// screen, and the revival, with the choreography the last two share. The
// dispatch runs them only for an attacker that has a beauty.
#include "CActionFactory.h"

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
#include "FightNumbers.h"
#include "FightUtil.h"
#include "StudioWindow.h"
#include "app_os.h"

namespace tessel {

using fightutil::seq;
using fightutil::spawn;

namespace {

const int kBurstOneSprite = 31;
const int kBurstTwoSprite = 32;
const int kClosingSprite = 33;
// The closing picture of an opponent's attack is mirrored about this x.
const int kCanvasWidth = 800;

CCFiniteTimeAction* loveDelay(float seconds) {
    return CCDelayTime::create(seconds);
}

// The pieces every beauty attack shares, built in the order the models change.
struct LovePieces {
    CCFiniteTimeAction* recoil = nullptr;
    CCFiniteTimeAction* charge = nullptr;
    CCFiniteTimeAction* anger = nullptr;
    CCFiniteTimeAction* name = nullptr;
    CCFiniteTimeAction* sway = nullptr;
    // Shot, hit and buff stay null when the skill has no row in the beauty attack table; the
    // defaults of wait and sound below apply in that case.
    CCFiniteTimeAction* shot = nullptr;
    CCFiniteTimeAction* hit = nullptr;
    CCFiniteTimeAction* buff = nullptr;
    CCFiniteTimeAction* blood = nullptr;
    float wait = 0.3f;
    int sound = -1;
};

} // namespace

CCAction* CActionFactory::createLoveCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                             const ORVL::TAttackData* data) {
    tag_AttackTable row;
    // A c8 of 1 or 3 selects the full-screen attack; any other value, or a skill without a row,
    // plays the normal one. The && keeps an unfilled row from being read.
    if (m_pFightManager->getLoveAttackTableItem(data->skillId, row) && (row.c8 == 1 || row.c8 == 3)) {
        return createLoveFullScreenCompleteAction(attacker, defender, data);
    }
    return createLoveNormalCompleteAction(attacker, defender, data);
}

namespace {

LovePieces lovePieces(CActionFactory* factory, CXFightManager* manager, CXHeroCard* attacker, CXHeroCard* defender,
                      const ORVL::TAttackData* data) {
    LovePieces p;
    const bool isSelf = data->attackerIsSelf;
    p.recoil = factory->createAttackShake(attacker, 0, isSelf, true);
    p.charge = factory->createLoveSkillPrepareAction(attacker->getLoveCard(), data);
    p.anger = factory->createAngryChangeAction(attacker, defender, data);
    p.name = factory->createAttackeNameAction(attacker, data->skillId, isSelf, true);
    p.sway = factory->createHurtShake(defender, 0, data->defenderIsSelf, false);
    tag_AttackTable row;
    if (manager->getLoveAttackTableItem(data->skillId, row)) {
        p.shot = factory->createLoveSkillShootAction(attacker, defender, data, &row);
        p.hit = factory->createLoveSkillHurtEffectAction(attacker, defender, data, &row);
        tag_BuffTable buffRow;
        // targetAlive is tested before the lookup, so a dead target gets no buff effect. Both rows
        // are locals, so the builders must not keep the pointers they are given.
        if (data->targetAlive && manager->getLoveBufTableItem(row.c4, buffRow)) {
            p.buff = factory->createLoveSkillBuffEffect(attacker, defender, data, &buffRow);
        }
        // c12 counts hundredths of a second: 20 gives 0.2 + 0.1 = 0.3 s, which equals the default
        // used without a row.
        p.wait = row.c12 / 100.0f + 0.1f;
        p.sound = row.c13;
    }
    return p;
}

} // namespace

CCAction* CActionFactory::createLoveNormalCompleteAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                         const ORVL::TAttackData* data) {
    LovePieces p = lovePieces(this, m_pFightManager, attacker, defender, data);
    CCFiniteTimeAction* blood = bloodPart(defender, data, data->damage, false);
    // Null when the current window is not a battle scene; both mask steps are then passed on as
    // null.
    auto* scene = dynamic_cast<CXFightScene*>(m_pFightManager->getCurrWin());
    CCFiniteTimeAction* heal = nullptr;
    if (data->heal != 0) {
        heal = spawn(
            {attacker->createBaoJiHurtBloodAction(data->heal), createDamageNumAction(attacker, data, data->heal)});
    }
    CCFiniteTimeAction* opening =
        spawn({p.name, p.charge, scene != nullptr ? scene->makeMask() : nullptr,
               CCCallFunc::create(this, callfunc_selector(CActionFactory::playPrepareSound))});
    CCFiniteTimeAction* volley = seq(
        {loveDelay(0.1f), spawn({p.shot, CCCallFuncInt::create(
                                         this, callfuncInt_selector(CActionFactory::playLoverAttackSound), p.sound)})});
    // With a wait of 0.3 s the shot starts at 0.1, the sway at 0.3, and anger, hit, blood and heal
    // at 0.4. The mask is cleared as soon as the hit effect ends and does not wait for blood or
    // heal.
    CCFiniteTimeAction* strike = seq(
        {loveDelay(p.wait),
         spawn({p.sway, seq({loveDelay(0.1f), spawn({p.anger, seq({p.hit, scene != nullptr ? scene->clearMask() : nullptr}),
                                                 blood, heal})})})});
    return runTree(seq({opening, spawn({p.recoil, volley, strike}), spawn({p.buff, debuffPart(data)}),
                        deathPart(defender, data), completion()}));
}

CCAction* CActionFactory::createLoveFullScreenCompleteAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                             const ORVL::TAttackData* data) {
    LovePieces p = lovePieces(this, m_pFightManager, attacker, defender, data);
    CCFiniteTimeAction* blood = bloodPart(defender, data, data->damage, false);
    CCFiniteTimeAction* screen = createLoveFullScreenAction(attacker, defender, data);
    CCFiniteTimeAction* quake = createScreenShake(false);
    // The show has to be built before its length can be read. It is null when the attacker lacks a
    // needed card image, and a length of 0 then starts the strike at once.
    const float length = screen != nullptr ? screen->getDuration() : 0.0f;
    CCFiniteTimeAction* opening =
        spawn({p.name, p.charge, CCCallFunc::create(this, callfunc_selector(CActionFactory::playPrepareSound))});
    CCFiniteTimeAction* show =
        spawn({screen, CCCallFunc::create(this, callfunc_selector(CActionFactory::playFullScreenAttackSound))});
    // The strike begins in the last fifth of the show: with a length of 3 s and a wait of 0.5 s
    // the shot starts at 2.4, the sway at 2.9, and anger, hit, quake and blood at 3.0.
    CCFiniteTimeAction* strike = seq(
        {loveDelay(0.8f * length),
         spawn({p.shot,
                CCCallFuncInt::create(this, callfuncInt_selector(CActionFactory::playLoverAttackSound), p.sound),
                seq({loveDelay(p.wait), spawn({p.sway, seq({loveDelay(0.1f), spawn({p.anger, p.hit, quake, blood})})})})})});
    // The recoil is a step of its own between opening and show, not a branch beside the shot as in
    // the normal attack. No mask is put up, since the show brings its own black layer.
    return runTree(seq({opening, p.recoil, spawn({show, strike}), spawn({p.buff, debuffPart(data)}),
                        deathPart(defender, data), completion()}));
}

CCAction* CActionFactory::createLoveRebuildCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                                    const ORVL::TAttackData* data) {
    CCFiniteTimeAction* recoil = createAttackShake(attacker, 0, data->attackerIsSelf, true);
    CCFiniteTimeAction* charge = createLoveSkillPrepareAction(attacker->getLoveCard(), data);
    CCFiniteTimeAction* anger = createAngryChangeAction(attacker, defender, data);
    CCFiniteTimeAction* screen = createLoveFullScreenAction(attacker, defender, data);
    CCFiniteTimeAction* revive = createRebuildAction(defender, false);
    CCFiniteTimeAction* heal = nullptr;
    if (data->heal != 0 && defender != nullptr && defender->getCardImage() != nullptr) {
        // The parts are built from the attacker, but CCTargetedAction runs them on the defender's
        // card image. With zero heal, or without that image, the step stays null.
        heal = CCTargetedAction::create(defender->getCardImage(),
                                        spawn({attacker->createGeneralHurtBloodAction(data->heal),
                                               createAddBloodAction(attacker, data, data->heal)}));
    }
    // Anger, revival and heal start 0.1 s into the show and run beside it, and completion waits
    // for the longest of them. A revival has no shot, hit or death part.
    return runTree(seq(
        {spawn({charge, CCCallFunc::create(this, callfunc_selector(CActionFactory::playPrepareSound))}), recoil,
         seq({spawn({screen, CCCallFunc::create(this, callfunc_selector(CActionFactory::playFullScreenAttackSound))}),
              seq({loveDelay(0.1f), spawn({anger, revive, heal})})}),
         completion()}));
}

namespace action_love {

// She sweeps in from off screen and drifts, then shows at normal size at her place with a short bounce;
// null without her figure.
CCFiniteTimeAction* beautyFlight(StudioWindow* win, CLoveCardImage& beauty, bool own) {
    CAction* figure = beauty.getSkillCharacter();
    if (figure == nullptr)
        return nullptr;
    const int s = own ? 1 : -1;
    figure->setScaleCenter(beauty.getWidth() / 2, beauty.getHeight() / 2);
    figure->setScale(2.0f);
    // The append comes first because the figure must be in the window before it moves. On the own
    // side x runs from -590 to 120, drifts to 140, jumps to 102 + 12 = 114, is pushed to 191 and
    // bounces to 193 and back. The other side runs 1090, 380, 360, then 466, 389, 387, 389. Steps
    // of length 0 are jumps, so the moves take 1.6 s in all.
    return seq(
        {CCAppendAction::create(win, figure, own ? opoint(-590, 170) : opoint(1090, 170), false),
         CCTargetedAction::create(
             figure, seq({CCMoveBy::create(0.4f, own ? opoint(710, 0) : opoint(-710, 33)),
                          CCMoveBy::create(0.7f, opoint(s * 20, 0)), loveDelay(0.2f), CCScaleTo::create(0.0f, 1, 1),
                          CCMoveTo::create(0.0f, own ? opoint(102, 14) : opoint(478, 14)),
                          CCMoveBy::create(0.0f, opoint(s * 12, 0)), CCMoveBy::create(0.1f, opoint(s * 77, 0)),
                          CCMoveBy::create(0.1f, opoint(s * 2, 0)), CCMoveBy::create(0.1f, opoint(-s * 2, 0))}))});
}

// The general rushes in behind her and recoils; null without his figure.
CCFiniteTimeAction* generalFlight(StudioWindow* win, CHeroCardImage& hero, bool own) {
    CAction* figure = hero.getSkillCharacter();
    if (figure == nullptr)
        return nullptr;
    const int s = own ? 1 : -1;
    // On the own side x runs from -330 to 370, back to 280, then 276 and 280; on the other 910,
    // 210, 300, 304, 300. The moves take 0.9 s. The caller starts them 0.7 s after the beauty's,
    // so his recoil and her last push both begin at 1.3 s and end at 1.6; a new timing in one
    // flight needs a matching change in the other.
    return seq({CCAppendAction::create(win, figure, own ? opoint(-330, 220) : opoint(910, 220), false),
                CCTargetedAction::create(
                    figure, seq({CCMoveBy::create(0.4f, opoint(s * 700, 0)), loveDelay(0.2f),
                                 CCMoveBy::create(0.1f, opoint(-s * 90, 0)), CCMoveBy::create(0.1f, opoint(-s * 4, 0)),
                                 CCMoveBy::create(0.1f, opoint(s * 4, 0))}))});
}

} // namespace action_love

CCFiniteTimeAction* CActionFactory::createLoveFullScreenAction(CXHeroCard* attacker, CXHeroCard*,
                                                               const ORVL::TAttackData* data) {
    CXLoveCard* love = attacker != nullptr ? attacker->getLoveCard() : nullptr;
    CHeroCardImage* hero = attacker != nullptr ? attacker->heroImage() : nullptr;
    CLoveCardImage* beauty = love != nullptr ? love->loveImage() : nullptr;
    // Both card images are required, and callers must allow for the null returned without them. An
    // image that merely lacks its skill figure drops that one flight and leaves the rest of the
    // show.
    if (hero == nullptr || beauty == nullptr) {
        appLog("CActionFactory: a full-screen beauty attack needs the attacker's beauty; none is shown");
        return nullptr;
    }
    lazyInit();
    const bool own = data->attackerIsSelf;
    StudioWindow* win = m_pFightManager->getCurrWin();
    CProject* effects = m_pFightManager->getEffectPrj();
    // Added ahead of everything else in the show. The returned sequence has no remove step for it;
    // clearLoveAttack takes it out when main ends.
    CCFiniteTimeAction* black = CCAppendAction::create(win, m_pBlackLayer, opoint(0, 0), false);

    CAction* backdrop = getLoveFitEffectByBeautyID(m_pFightManager, love->getCardID());
    CCFiniteTimeAction* addBackdrop =
        backdrop != nullptr ? CCAppendAction::create(win, backdrop, opoint(0, 0), false) : nullptr;
    CCFiniteTimeAction* dropBackdrop =
        backdrop != nullptr ? CCRemoveAction::create(win, backdrop, true, false) : nullptr;

    CCFiniteTimeAction* nameIn = nullptr;
    CCFiniteTimeAction* nameOut = nullptr;
    if (CSkillNameItem* item = createLoveFullScreenAttackSkillName(data->skillId)) {
        nameIn = seq({CCAppendAction::create(win, item, own ? opoint(450, 200) : opoint(20, 200), false),
                      CCTargetedAction::create(item, CCFadeIn::create(0.5f))});
        nameOut = seq(
            {CCTargetedAction::create(item, CCFadeOut::create(0.1f)), CCRemoveAction::create(win, item, true, false)});
    }

    CCFiniteTimeAction* beautyFigure = action_love::beautyFlight(win, *beauty, own);
    CCFiniteTimeAction* generalFigure = action_love::generalFlight(win, *hero, own);
    CAction* burst1 = fightutil::effectCopy(effects, kBurstOneSprite, 0, false);
    burst1->setScaleCenter(0, 0);
    burst1->setScale(3.0f);
    CAction* burst2 = fightutil::effectCopy(effects, kBurstTwoSprite, 0, false);
    burst2->setScaleCenter(0, 0);
    burst2->setScale(3.0f);

    CAction* closing = getLoveFitComposeByBeautyID(m_pFightManager);
    opoint closingAt(0, 0);
    if (!own) {
        // Scale centre, x scale and position belong together: flipping about 0 and moving to 800
        // draws a point at x 100 at 700. The flip without the move would put the picture left of
        // the canvas.
        closing->setScaleCenter(0, 0);
        closing->setScaleX(-1.0f);
        closing->setScaleY(1.0f);
        closingAt = opoint(kCanvasWidth, 0);
    }
    closing->setPosition(closingAt.x, closingAt.y);

    // Carries the attacker to clearLoveAttack, which runs from the tree after this function has
    // returned and reads m_pCard from it.
    auto* record = new tag_LoveAttackStr();
    record->m_pCard = attacker;
    record->m_pAttackData = data;
    CCFiniteTimeAction* figures = spawn({beautyFigure, nameIn, seq({loveDelay(0.7f), generalFigure}),
                                         seq({loveDelay(0.9f), showEffect(burst1, win, own ? 350 : 400, 340)}),
                                         seq({loveDelay(1.0f), showEffect(burst2, win, own ? 300 : 498, 120)})});
    CCFiniteTimeAction* main =
        seq({spawn({addBackdrop, figures}), nameOut,
             spawn({dropBackdrop,
                    CCCallFuncO::create(this, callfuncO_selector(CActionFactory::clearLoveAttack), record)})});
    CCFiniteTimeAction* closingShow = fightutil::showFor(fightutil::lengthOf(closing), win, closing, closingAt, false);
    // The closing picture starts 1.7 s into main, just after the flights end at 1.6, and is
    // removed once both main and its own show are over. Black is a separate first step, so the
    // figures do not sweep across an uncovered scene.
    return seq(
        {black, spawn({main, seq({loveDelay(1.7f), closingShow})}), CCRemoveAction::create(win, closing, true, false)});
}

CAction* CActionFactory::getLoveFitEffectByBeautyID(CXFightManager* manager, int beautyId) {
    CommData* data = fightutil::commData();
    ORVL::TBeautyCF beauty;
    if (data == nullptr || data->getBeautyCF(beautyId, beauty) == 0) {
        return nullptr;
    }
    // Personality 1 takes sprite 14, 2 takes 15 and every other value 16, so an unexpected
    // personality still gets a backdrop. A beauty without a config entry gets null instead, and
    // the show runs without one.
    const int sprite = beauty.personality == 1 ? 14 : beauty.personality == 2 ? 15 : 16;
    return fightutil::effectCopy(manager->getEffectPrj(), sprite, 0, true);
}

CAction* CActionFactory::getLoveFitComposeByBeautyID(CXFightManager* manager) {
    // No beauty id is taken: the same picture serves every beauty, and the caller mirrors, places
    // and removes it.
    CAction* picture = fightutil::effectCopy(manager->getEffectPrj(), kClosingSprite, 0, false);
    picture->setShowPriority(10);
    return picture;
}

CSkillNameItem* CActionFactory::createLoveFullScreenAttackSkillName(int skillId) {
    ConfigManager* config = fightutil::configManager();
    ORVL::TSkillCF skill;
    if (config == nullptr || config->getSkillCF(skillId, skill) == 0) {
        return nullptr;
    }
    auto* item = new CSkillNameItem(true, fightutil::projectSprite(m_pFightManager->getEffectPrj(), 34));
    item->setBgSprite(fightutil::projectSprite(m_pFightManager->getEffectPrj(), 35));
    item->setLoveFullScreenAttackSkillName(skill.name);
    return item;
}

void CActionFactory::clearLoveAttack(XAPPobject* object) {
    auto* record = dynamic_cast<tag_LoveAttackStr*>(object);
    StudioWindow* win = m_pFightManager->getCurrWin();
    // The black layer goes before the record is checked, so the screen is uncovered even when
    // there is no card to clean up after.
    win->remove(m_pBlackLayer);
    CXHeroCard* card = record != nullptr ? record->m_pCard : nullptr;
    if (card == nullptr) {
        return;
    }
    if (CHeroCardImage* hero = card->heroImage()) {
        // Takes out the figure that generalFlight appended. Neither flight has a remove step of
        // its own, so without this and the matching call for the beauty the figures would stay in
        // the window.
        win->remove(hero->getSkillCharacter());
    }
    if (card->getLoveCard() != nullptr && card->getLoveCard()->loveImage() != nullptr) {
        win->remove(card->getLoveCard()->loveImage()->getSkillCharacter());
    }
}

} // namespace tessel
