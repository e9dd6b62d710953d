/*
 * Routes each attack record to the builder that animates it and looks after the overlays those
 * animations share. The entry point stores the caller's callback, dispatch ends attacks that are
 * unknown or lack a needed card, and the rest go to a builder chosen by type. One black layer and
 * one under-black overlay are made with the single instance and lent to windows and card images,
 * so they must leave those parents before they are deleted. Whether a hero is darkened is recorded
 * on the card, and the clearing methods reset that flag together with the overlay. Entrance and
 * sound steps call back into the factory while their actions play.
 */
#include "CActionFactory.h"

#include <algorithm>

#include "CAction.h"
#include "CCActions.h"
#include "CCAppendAction.h"
#include "CFightCardImages.h"
#include "CXFightCards.h"
#include "CXFightManager.h"
#include "CXFightScene.h"
#include "FightDefs.h"
#include "FightNumbers.h"
#include "FightUtil.h"
#include "StudioWindow.h"
#include "app_os.h"
#include "app_sound.h"

namespace tessel {

namespace {

const uint32_t kBlack = 0xFF000000;
const int kBuffEffectSprite = 25;
const int kUnderBlackAction = 6;
const int kEntranceBurstSprite = 17;
const int kEntranceFlashSprite = 18;
const float kBurstDelay = 0.5f;
const float kOwnFadeSeconds = 0.2f;
const float kOppFadeSeconds = 0.5f;

struct LayoutRow {
    int key;
    std::vector<orect> rects;
};

orect box(int x, int y, int w, int h) {
    return orect(opoint(x, y), osize(w, h));
}

// Detaches the overlay without deleting it, since the factory keeps ownership. A null overlay,
// card or image makes this a no-op, so callers can loop over heroes without checking for an image
// first.
void removeOverlay(CAction* overlay, CXHeroCard* card) {
    if (overlay != nullptr && card != nullptr && card->getCardImage() != nullptr) {
        card->getCardImage()->remove(overlay);
    }
}

} // namespace

CActionFactory* CActionFactory::m_pActionFactory = nullptr;
// Keeps lazyInit from building the overlays twice. It is static and outlives an instance, so
// destroyInstance has to clear it; otherwise the next instance would skip the set-up and keep null
// overlays.
bool CActionFactory::initialized = false;

// The first call needs a non-null manager, because the constructor runs lazyInit, which uses it at
// once.
CActionFactory* CActionFactory::sharedInstance(CXFightManager* manager) {
    if (m_pActionFactory == nullptr) {
        m_pActionFactory = new CActionFactory(manager);
    }
    return m_pActionFactory;
}

void CActionFactory::destroyInstance() {
    initialized = false;
    delete m_pActionFactory;
    m_pActionFactory = nullptr;
    effectSoundStop();
}

// Each layout map is keyed by the number of cards to place, and row n holds exactly n rectangles
// as x, y, width, height. Enemy rows exist for 1 to 5 cards and beauty rows for 3 to 7; other
// counts have no entry. The two groups stay apart: no beauty reaches past x = 416 (213 + 203 in
// row 4) and no enemy starts before x = 454.
CActionFactory::CActionFactory(CXFightManager* manager) : m_pFightManager(manager) {
    m_mapEnemyLayout[1] = {box(491, 72, 238, 319)};
    m_mapEnemyLayout[2] = {box(461, 17, 187, 248), box(520, 190, 191, 254)};
    m_mapEnemyLayout[3] = {box(586, 0, 158, 210), box(606, 130, 191, 254), box(468, 237, 162, 217)};
    m_mapEnemyLayout[4] = {box(586, 0, 162, 216), box(460, 81, 158, 210), box(606, 130, 191, 254),
                           box(529, 257, 162, 217)};
    m_mapEnemyLayout[5] = {box(611, 0, 146, 195), box(471, 47, 158, 210), box(606, 130, 191, 254),
                           box(454, 217, 162, 217), box(559, 267, 176, 235)};
    m_mapBeautyLayout[3] = {box(199, 15, 207, 275), box(35, 85, 219, 291), box(183, 192, 211, 282)};
    m_mapBeautyLayout[4] = {box(154, 0, 189, 251), box(213, 86, 203, 271), box(35, 94, 219, 291),
                            box(132, 233, 200, 267)};
    m_mapBeautyLayout[5] = {box(196, 18, 196, 225), box(32, 50, 176, 235), box(86, 102, 219, 291),
                            box(202, 171, 208, 277), box(24, 195, 206, 275)};
    m_mapBeautyLayout[6] = {box(154, 0, 143, 190),  box(34, 77, 149, 199),   box(213, 94, 174, 232),
                            box(63, 106, 219, 291), box(210, 214, 182, 243), box(23, 222, 219, 291)};
    m_mapBeautyLayout[7] = {box(154, 0, 182, 234),  box(33, 57, 149, 199), box(213, 94, 174, 232),
                            box(44, 106, 219, 291), box(9, 238, 159, 212), box(67, 222, 219, 291),
                            box(210, 231, 182, 243)};
    lazyInit();
}

// Uses the manager's window and both line-ups, so a non-null manager must still be alive when the
// instance is destroyed.
CActionFactory::~CActionFactory() {
    StudioWindow* win = m_pFightManager != nullptr ? m_pFightManager->getCurrWin() : nullptr;
    // The window would otherwise keep a pointer to the layer deleted below.
    if (win != nullptr && m_pBlackLayer != nullptr) {
        win->remove(m_pBlackLayer);
    }
    // The factory does not remember which hero carries the overlay, so both line-ups are searched.
    if (m_pUnderBlackAction != nullptr && m_pFightManager != nullptr) {
        for (auto* side : {&m_pFightManager->getMeFightPlayer(), &m_pFightManager->getOppFightPlayer()}) {
            for (CXHeroCard* card : *side) {
                removeOverlay(m_pUnderBlackAction, card);
            }
        }
    }
    delete m_pBlackLayer;
    delete m_pUnderBlackAction;
    clearLocalRecycle();
}

void CActionFactory::lazyInit() {
    if (initialized) {
        return;
    }
    StudioWindow* win = m_pFightManager->getCurrWin();
    m_pBlackLayer = new Component();
    m_pBlackLayer->setBackColor(kBlack);
    m_pBlackLayer->setPosition(0, 0);
    // The size is taken once, from the window current at this moment; without a window the layer
    // stays 0 by 0.
    m_pBlackLayer->setSize(win != nullptr ? win->getWidth() : 0, win != nullptr ? win->getHeight() : 0);
    m_pUnderBlackAction =
        fightutil::effectCopy(m_pFightManager->getEffectPrj(), kBuffEffectSprite, kUnderBlackAction, true);
    initialized = true;
}

// Reads the stored target and callback when the step is built, not when it plays. A tree therefore
// keeps the pair of its own attack even if a later attack overwrites the two members.
CCFiniteTimeAction* CActionFactory::completion() {
    return CCCallFunc::create(m_pCallbackTarget, m_pfnCallback);
}

CCAction* CActionFactory::createCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                         ORVL::TAttackData* data, XAPPobject* target,
                                                         SEL_CallFunc callback) {
    m_pCallbackTarget = target;
    m_pfnCallback = callback;
    if (data == nullptr) {
        return nullptr;
    }
    return dispatch(attacker, defender, data);
}

CCAction* CActionFactory::dispatch(CXHeroCard* attacker, CXHeroCard* defender, ORVL::TAttackData* data) {
    const int type = data->attackType;
    // Handled before the card checks because this builder ignores the attacker and deals with a
    // missing defender itself.
    if (type == ATTACK_TYPE_UNDER_BLACK) {
        return createUnderBlackCompleteAttackHurtAction(attacker, defender, data);
    }
    if (type < 0 || type == 5 || type > 15) {
        // An unknown type ends at once: nothing to draw.
        return runTree(completion());
    }
    // The cards each builder animates; a builder never runs without them.
    bool needAttacker = true;
    bool needDefender = true;
    bool needBeauty = type == ATTACK_TYPE_LOVE || type == ATTACK_TYPE_LOVE_REBUILD;
    if (type == ATTACK_TYPE_DEBUFF) {
        bool beautyRow = false;
        // Of the debuff kinds only a drain from the general tables needs the attacker as well; the
        // defender stays required for all of them.
        needAttacker = debuffEffectKind(data, &beautyRow) == 2 && !beautyRow;
    } else if (type == ATTACK_TYPE_LOVE_REBUILD) {
        // A revival that heals nothing can play without a defender.
        needDefender = data->heal != 0;
    } else if (type == ATTACK_TYPE_BATTLEFIELD_1 || type == ATTACK_TYPE_BATTLEFIELD_3) {
        needDefender = false;
    }
    if (needAttacker && attacker == nullptr) {
        return completeAtOnce(type, "attacker");
    }
    if (needDefender && defender == nullptr) {
        return completeAtOnce(type, "defender");
    }
    // The attacker cannot be null here: both types that need a beauty leave needAttacker true, so
    // the check above has already returned.
    if (needBeauty && attacker->getLoveCard() == nullptr) {
        return completeAtOnce(type, "beauty");
    }
    switch (type) {
    case ATTACK_TYPE_DEBUFF:
        return createDebuffCompleteAttackHurtAction(attacker, defender, data);
    case ATTACK_TYPE_LOVE:
        return createLoveCompleteAttackHurtAction(attacker, defender, data);
    case ATTACK_TYPE_GENERAL:
        return createGeneralCompleteAttackHurtAction(attacker, defender, data);
    case ATTACK_TYPE_COUNTER:
        return createGeneralCounterCompleteAttackHurtAction(attacker, defender, data);
    case ATTACK_TYPE_LOVE_REBUILD:
        return createLoveRebuildCompleteAttackHurtAction(attacker, defender, data);
    case ATTACK_TYPE_BATTLEFIELD_1:
        return createBeautyBattleField1CompleteAttackHurtAction(attacker, defender, data);
    default:
        // 8 to 12 are battlefields 2 to 6; 13, 14 and 15 all play battlefield 7.
        return createBeautyBattleFieldCompleteAttackHurtAction(std::min(type - ATTACK_TYPE_BATTLEFIELD_1 + 1, 7),
                                                               attacker, defender, data);
    }
}

CCAction* CActionFactory::completeAtOnce(int type, const char* missing) {
    appLog("CActionFactory: attack type %d without its %s; it completes at once", type, missing);
    return runTree(completion());
}

CCAction* CActionFactory::runTree(CCFiniteTimeAction* tree, Component* on) {
    Component* target = on != nullptr ? on : m_pFightManager->getCurrWin();
    return target->runAction(tree);
}

CCFiniteTimeAction* CActionFactory::bloodPart(CXHeroCard* card, const ORVL::TAttackData* data, int value,
                                              bool shineSide) {
    auto* scene = dynamic_cast<CXFightScene*>(m_pFightManager->getCurrWin());
    if (card == nullptr || value == 0) {
        // An empty action rather than null, because a null inside a CCSequence or CCSpawn argument
        // list ends the list and would drop the steps after it.
        return ExtraAction::create();
    }
    // The flash entry is null when the current window is not a fight scene.
    return fightutil::spawn({scene != nullptr ? scene->createBloodShineAction(shineSide) : nullptr,
                             card->createBaoJiHurtBloodAction(value), createDamageNumAction(card, data, value)});
}

// Tests the same flag as debuffPart with the opposite sense, so a tree can include both: a
// survivor gets only the debuff step, a fallen defender only the death.
CCFiniteTimeAction* CActionFactory::deathPart(CXHeroCard* defender, const ORVL::TAttackData* data) {
    return data->targetAlive ? ExtraAction::create() : createDieAction(defender, false);
}

CCFiniteTimeAction* CActionFactory::debuffPart(const ORVL::TAttackData* data) {
    return data->targetAlive ? createDebuffAction(nullptr, nullptr, data) : ExtraAction::create();
}

// The name travels in a record because a CCCallFuncO step passes one object to its method. The
// sound is looked up and played when the step is reached, not when the tree is built.
CCFiniteTimeAction* CActionFactory::soundStep(const char* name) {
    auto* sound = new tag_SoundCallBack();
    sound->m_sSoundName = name;
    return CCCallFuncO::create(this, callfuncO_selector(CActionFactory::playSoundCallBack), sound);
}

int CActionFactory::debuffEffectKind(const ORVL::TAttackData* data, bool* beauty) {
    tag_AttackTable row;
    tag_BuffTable buff;
    *beauty = false;
    // The general table wins: once the skill has a row there, the beauty tables are not consulted,
    // even if its buff row is missing and the result is -1.
    if (m_pFightManager->getGeneralAttackTableItem(data->skillId, row)) {
        return m_pFightManager->getGeneralBufTableItem(row.c4, buff) ? buff.c0 : -1;
    }
    // A beauty skill counts only when its buff kind is 0; other kinds are reported as -1 with
    // beauty left false.
    if (m_pFightManager->getLoveAttackTableItem(data->skillId, row) &&
        m_pFightManager->getLoveBufTableItem(row.c4, buff) && buff.c0 == 0) {
        *beauty = true;
        return 0;
    }
    return -1;
}

CCFiniteTimeAction* CActionFactory::createHeroRoundStartAction(CXHeroCard* card, bool isSelf) {
    if (card == nullptr) {
        return ExtraAction::create();
    }
    StudioWindow* win = m_pFightManager->getCurrWin();
    CProject* effects = m_pFightManager->getEffectPrj();
    SEL_CallFuncO callback = isSelf ? callfuncO_selector(CActionFactory::selfRoundStartCallback)
                                    : callfuncO_selector(CActionFactory::oppRoundStartCallback);
    CAction* flash = fightutil::effectCopy(effects, kEntranceFlashSprite, 0, false);
    // Scaling about the middle makes the doubled flash grow evenly on all sides.
    flash->setScaleCenter(fightutil::widthOf(flash) / 2, fightutil::heightOf(flash) / 2);
    flash->setScale(2.0f);
    CCFiniteTimeAction* show =
        fightutil::showFor(fightutil::lengthOf(flash), win, flash, isSelf ? opoint(-100, -30) : opoint(320, -30), true);
    // Without a beauty there is no burst, and the cards are placed halfway through the flash
    // alone.
    if (card->getLoveCard() == nullptr) {
        return CCSpawn::create(show,
                               CCSequence::create(CCDelayTime::create(show->getDuration() / 2),
                                                  CCCallFuncO::create(this, callback, card), nullptr),
                               nullptr);
    }
    CAction* burst = fightutil::effectCopy(effects, kEntranceBurstSprite, 0, false);
    CCFiniteTimeAction* both =
        CCSpawn::create(show,
                        CCSequence::create(CCDelayTime::create(kBurstDelay),
                                           fightutil::showFor(fightutil::lengthOf(burst), win, burst,
                                                              isSelf ? opoint(250, 120) : opoint(460, 120), true),
                                           nullptr),
                        nullptr);
    // The cards appear at the midpoint of the combined show. A spawn lasts as long as its longest
    // branch, so a 1.0 s flash and a 1.2 s burst starting after 0.5 s give 1.7 s, and the callback
    // comes at 0.85 s.
    return CCSpawn::create(both,
                           CCSequence::create(CCDelayTime::create(both->getDuration() / 2),
                                              CCCallFuncO::create(this, callback, card), nullptr),
                           nullptr);
}

// Puts the hero and, if there is one, the beauty at their fixed places and fades them in. The
// beauties stand between the heroes: x = 198 and 410 against 50 and 510. An object that is not a
// hero card is ignored.
void CActionFactory::placeEntrance(XAPPobject* object, bool isSelf) {
    auto* card = dynamic_cast<CXHeroCard*>(object);
    if (card == nullptr) {
        return;
    }
    StudioWindow* win = m_pFightManager->getCurrWin();
    const float fade = isSelf ? kOwnFadeSeconds : kOppFadeSeconds;
    if (CXLoveCard* love = card->getLoveCard()) {
        if (Component* image = love->getCardImage()) {
            image->setPosition(isSelf ? 198 : 410, 72);
            // An image already in the window is only moved and faded, so repeated entrances do not
            // append it twice.
            if (win->getComponentIndexOf(image) < 0) {
                win->append(image);
            }
            image->runAction(CCFadeIn::create(fade));
        }
    }
    if (Component* image = card->getCardImage()) {
        image->setPosition(isSelf ? 50 : 510, 88);
        if (win->getComponentIndexOf(image) < 0) {
            win->append(image);
        }
        image->runAction(CCFadeIn::create(fade));
    }
}

// The step passes nothing but the card, so the side is fixed by having one method for each.
void CActionFactory::selfRoundStartCallback(XAPPobject* card) {
    placeEntrance(card, true);
}

void CActionFactory::oppRoundStartCallback(XAPPobject* card) {
    placeEntrance(card, false);
}

CCAction* CActionFactory::createUnderBlackCompleteAttackHurtAction(CXHeroCard*, CXHeroCard* defender,
                                                                   const ORVL::TAttackData*) {
    if (defender == nullptr || defender->getCardImage() == nullptr) {
        // Nothing to darken: the attack completes at once rather than waiting for ever.
        appLog("CActionFactory: under-black attack without a defender; it completes at once");
        return runTree(completion());
    }
    Component* image = defender->getCardImage();
    // The hero is already dark, so only the callback is due; skipping it would leave playback
    // waiting.
    if (defender->getUnderBlackout()) {
        return image->runAction(completion());
    }
    // Set while building, before the overlay appears, so another under-black attack on this hero
    // takes the short path above. It lasts until one of the clearing methods resets it.
    defender->setUnderBlackout(true);
    // Taken off first so that the append step cannot leave the overlay on this image twice.
    image->remove(m_pUnderBlackAction);
    return image->runAction(CCSequence::create(CCAppendAction::create(image, m_pUnderBlackAction, opoint(0, 0), false),
                                               completion(), nullptr));
}

// Returns the stage to its undarkened state but keeps the instance, both overlays and the recycle
// list for further use.
void CActionFactory::actionFactoryClear() {
    effectSoundStop();
    StudioWindow* win = m_pFightManager->getCurrWin();
    if (win != nullptr && m_pBlackLayer != nullptr) {
        win->remove(m_pBlackLayer);
    }
    for (auto* side : {&m_pFightManager->getMeFightPlayer(), &m_pFightManager->getOppFightPlayer()}) {
        for (CXHeroCard* card : *side) {
            card->setUnderBlackout(false);
            removeOverlay(m_pUnderBlackAction, card);
        }
    }
}

// Touches only heroes that are flagged dark. Either argument may be null, and passing the same
// card twice is harmless because the first pass clears the flag.
void CActionFactory::underblackClear(CXHeroCard* a, CXHeroCard* b) {
    for (CXHeroCard* card : {a, b}) {
        if (card != nullptr && card->getCardImage() != nullptr && card->getUnderBlackout()) {
            card->setUnderBlackout(false);
            removeOverlay(m_pUnderBlackAction, card);
        }
    }
}

// The list owns its objects, so nothing may still use them when this runs. Emptying it afterwards
// keeps a later call, such as the destructor's, from deleting them again.
void CActionFactory::clearLocalRecycle() {
    for (XAPPobject* object : m_vLocalRecycle) {
        delete object;
    }
    m_vLocalRecycle.clear();
}

// The index is not always the number leading the file name: 13 gives a name starting with 19, and
// 14 one starting with 24. Gaps such as 2, 4 and 5 give an empty string, which playNamed treats as
// silence.
std::string CActionFactory::getSoundNameBySoundIndex(int index) {
    switch (index) {
    case 1:
        return "1neigong_22_0.ogg";
    case 3:
        return "3xiezhangfagongji_22_2.ogg";
    case 6:
        return "6baoyulihua_22_5.ogg";
    case 7:
        return "7jianfagongji_22_6.ogg";
    case 8:
        return "8huposhugongji_22_7.ogg";
    case 9:
        return "9zhengpaizhangfa_22_8.ogg";
    case 10:
        return "10zhuagong_22_9.ogg";
    case 11:
        return "11quanfagongji_22_10.ogg";
    case 12:
        return "12zhifagongji_22_11.ogg";
    case 13:
        return "19jiaxue_22_16.ogg";
    case 14:
        return "24fuhuo_22_17.ogg";
    default:
        return std::string();
    }
}

// Sounds go through the fight scene, so nothing is played while another kind of window is current.
void CActionFactory::playNamed(const std::string& name) {
    auto* scene = dynamic_cast<CXFightScene*>(m_pFightManager->getCurrWin());
    if (scene != nullptr && !name.empty()) {
        scene->playSound(name);
    }
}

void CActionFactory::playGeneralAttackSound(int index) {
    playNamed(getSoundNameBySoundIndex(index));
}

void CActionFactory::playLoverAttackSound(int index) {
    playNamed(getSoundNameBySoundIndex(index));
}

void CActionFactory::playPrepareSound() {
    playNamed("skillPrepare.ogg");
}

void CActionFactory::playFullScreenAttackSound() {
    playNamed("loveAttack.ogg");
}

void CActionFactory::playSoundCallBack(XAPPobject* record) {
    if (auto* sound = dynamic_cast<tag_SoundCallBack*>(record)) {
        playNamed(sound->m_sSoundName);
    }
}

} // namespace tessel
