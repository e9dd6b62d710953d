/*
 * Steps one round of the report through three nested state machines, where round, turn and attack
 * each hand work down and wait for the level below. The per-frame call enters at roundLogicExcute
 * and goes down only as far as the current states lead. Data goes down as pointers into the
 * report, except that the attack level keeps its own copy. Completion climbs back up through
 * attackEnd, nextAttack, nextTurn and the manager's nextRound. Waiting states have no case of
 * their own, so only an action callback or a closed dialogue moves them on. The level above must
 * set the data before it sets a START state.
 */
#include "CXFightRound.h"

#include "CActionFactory.h"
#include "CCActions.h"
#include "CFightHeadItem.h"
#include "CXFightCards.h"
#include "CXFightManager.h"
#include "CXFightScene.h"
#include "FightDefs.h"
#include "app_os.h"

namespace tessel {

namespace {

// Gives null when the manager's window is not a CXFightScene. Callers then leave out the scene
// effects but still advance their states, so playback does not depend on the scene.
CXFightScene* sceneOf(CXFightManager* manager) {
    return dynamic_cast<CXFightScene*>(manager->getCurrWin());
}

void setHeroFighting(CXHeroCard* card) {
    if (card == nullptr) {
        return;
    }
    card->setHeroStatus(HERO_STATUS_FIGHTING);
    if (CFightHeadItem* head = card->getHeadItem()) {
        head->setGeneralStatus(GENERAL_STATUS_FIGHTING);
    }
}

// Accepts a null card because a side may have no fighter yet when only the other side is brought
// in.
void setBeKe(CXHeroCard* card, bool flag) {
    if (card != nullptr && card->getHeadItem() != nullptr) {
        card->getHeadItem()->setBeKe(flag);
    }
}

} // namespace

// ---- CXFightRound ----

CXFightRound::CXFightRound(CXFightManager* manager) : m_pFightManager(manager) {
    // Created once and reused for each round; resetRound clears it instead of building a new one.
    m_pFightTurn = new CXFightTurn(manager, this);
}

CXFightRound::~CXFightRound() {
    delete m_pFightTurn;
}

// ROUND_STATE_OPENING falls into the default case on purpose: the frames pass idle until the
// opening's last action calls roundStartOver.
void CXFightRound::roundLogicExcute() {
    switch (m_eRoundState) {
    case ROUND_STATE_START:
        roundStart();
        break;
    case ROUND_STATE_TURNS:
        m_pFightTurn->turnLogicExcute();
        break;
    case ROUND_STATE_END:
        m_pFightManager->nextRound();
        break;
    default:
        break;
    }
}

// Clears the side's debuff icons first, as they belong to the fighter who is leaving. The result
// can be null when the position lies outside the side, and roundStart carries that null on into
// the actions it builds.
CXHeroCard* CXFightRound::bringIn(int position, bool isMe) {
    CXFightScene* scene = sceneOf(m_pFightManager);
    if (scene != nullptr) {
        scene->clearDebufferItems(isMe);
    }
    CXHeroCard* fighter = m_pFightManager->setCurrFightHero(position, isMe);
    setHeroFighting(fighter);
    if (scene != nullptr) {
        scene->updateGeneralState(fighter, isMe);
    }
    return fighter;
}

// Needs setRoundData beforehand, since the record is dereferenced at once. Builds one long action
// from the fighter change, the counter badge, the buff icons and the first-hand mark, and leaves
// it to that action's end to start the turns.
void CXFightRound::roundStart() {
    CXFightScene* scene = sceneOf(m_pFightManager);
    CActionFactory* factory = CActionFactory::sharedInstance(m_pFightManager);
    const ORVL::TOneRoundData& round = *m_pRoundData;
    // The manager counts rounds from 0; the log lines count from 1.
    const int roundNumber = m_pFightManager->getCurrRound() + 1;
    if (scene != nullptr) {
        scene->updateSkipType(round.selfFighterId, round.oppFighterId);
    }
    CCFiniteTimeAction* opening = nullptr;
    int ke = 0;
    const int changeSide = round.changeSide;
    // 1 brings in the own side, 2 the opponent, 0 both, and other values nobody. With changeSide 2
    // and oppFighterId 3, the opponent's third card comes in and the own fighter stays where it
    // is.
    if (changeSide == 1 || changeSide == 2) {
        const bool isMe = changeSide == 1;
        CXHeroCard* fighter = bringIn(isMe ? round.selfFighterId : round.oppFighterId, isMe);
        // Both fighters are read after bringIn, so the counter status compares the newcomer with
        // the one who stayed.
        CXHeroCard* own = m_pFightManager->getCurrFightingHero(true);
        CXHeroCard* opp = m_pFightManager->getCurrFightingHero(false);
        CCFiniteTimeAction* start = factory->createHeroRoundStartAction(fighter, isMe);
        // CCSequence and CCSpawn read their arguments up to the first null, so a missing scene
        // must yield an empty action. A null here would cut off the steps behind it.
        CCFiniteTimeAction* move = scene == nullptr ? ExtraAction::create()
                                   : isMe           ? scene->createSelfHeadMoveAction()
                                                    : scene->createOppHeadMoveAction();
        ke = scene != nullptr ? scene->getKeStatus(own, opp) : 0;
        CCFiniteTimeAction* keAction = scene != nullptr ? scene->createKeAction(ke) : ExtraAction::create();
        // The entrance runs alongside the chain of head move, badge and counter callback. The buff
        // icons start only when the longer of the two is done.
        opening = CCSequence::create(
            CCSpawn::create(start, CCSequence::create(move, keAction, createKeCallbackAction(ke), nullptr), nullptr),
            factory->createHeroBufferAction(isMe ? fighter : nullptr, isMe ? nullptr : fighter), nullptr);
        if (m_pFightManager->getCurrFightingHero(!isMe) == nullptr) {
            appLog("CXFightRound: round %d brings in one side; the %s side has no fighter yet", roundNumber,
                   isMe ? "opponent" : "own");
        }
    } else if (changeSide == 0) {
        CXHeroCard* own = bringIn(round.selfFighterId, true);
        CXHeroCard* opp = bringIn(round.oppFighterId, false);
        ke = scene != nullptr ? scene->getKeStatus(own, opp) : 0;
        CCFiniteTimeAction* keAction = scene != nullptr ? scene->createKeAction(ke) : ExtraAction::create();
        opening = CCSequence::create(
            CCSpawn::create(CCSpawn::create(factory->createHeroRoundStartAction(own, true),
                                            factory->createHeroRoundStartAction(opp, false), nullptr),
                            CCSequence::create(keAction, createKeCallbackAction(ke), nullptr), nullptr),
            factory->createHeroBufferAction(own, opp), nullptr);
    } else {
        // Nobody is brought in: both fighters stay and the opening is the first-hand mark alone.
        appLog("CXFightRound: round %d has changeSide %d; both fighters stay", roundNumber, changeSide);
        opening = ExtraAction::create();
        // -1 keeps the test for 0 below from clearing the counter marks of two fighters who both
        // stay.
        ke = -1;
    }
    // Status 0 gets no callback from createKeCallbackAction, so old marks are cleared here, before
    // the opening plays. For 1 and 2 the marks change only after the badge animation.
    if (ke == 0) {
        setBeKe(m_pFightManager->getCurrFightingHero(true), false);
        setBeKe(m_pFightManager->getCurrFightingHero(false), false);
    }
    CCFiniteTimeAction* mark =
        scene != nullptr ? scene->createFirstHandAction(round.firstHand == 1) : ExtraAction::create();
    // Runs on the window, so stopping the window's actions also drops the pending roundStartOver.
    m_pFightManager->getCurrWin()->runAction(CCSequence::create(
        opening, mark, CCCallFunc::create(this, callfunc_selector(CXFightRound::roundStartOver)), nullptr));
    // Leaving START here stops the next frame from building and running a second opening.
    m_eRoundState = ROUND_STATE_OPENING;
}

// 1 marks the own fighter as countered and 2 the opponent. Any other status gives an empty action,
// never null, so the result can sit inside a sequence.
CCFiniteTimeAction* CXFightRound::createKeCallbackAction(int keStatus) {
    if (keStatus == 1) {
        return CCCallFunc::create(this, callfunc_selector(CXFightRound::createSelfBeKe));
    }
    if (keStatus == 2) {
        return CCCallFunc::create(this, callfunc_selector(CXFightRound::createOppBeKe));
    }
    return ExtraAction::create();
}

// Looks the fighters up when the callback fires, not when it is built. Both flags are written so
// that a mark left from an earlier pairing goes away.
void CXFightRound::createSelfBeKe() {
    setBeKe(m_pFightManager->getCurrFightingHero(true), true);
    setBeKe(m_pFightManager->getCurrFightingHero(false), false);
}

void CXFightRound::createOppBeKe() {
    setBeKe(m_pFightManager->getCurrFightingHero(true), false);
    setBeKe(m_pFightManager->getCurrFightingHero(false), true);
}

void CXFightRound::roundStartOver() {
    if (m_pRoundData == nullptr || m_pRoundData->turns.empty()) {
        appLog("CXFightRound: round %d has no turns; it ends after its opening", m_pFightManager->getCurrRound() + 1);
        m_eRoundState = ROUND_STATE_END;
        return;
    }
    // The turn keeps a pointer into the report's vector, so that vector must not grow or be
    // replaced while the round plays. The index is 0 here, because nextTurn and resetRound both
    // put it back.
    m_pFightTurn->setTurnData(&m_pRoundData->turns[static_cast<size_t>(m_nCurrTurn)]);
    m_pFightTurn->setTurnState(TURN_STATE_START);
    m_eRoundState = ROUND_STATE_TURNS;
}

// Called by the turn when its attacks are used up. With two turns, the first call moves the index
// from 0 to 1 and plays on; the second reaches 2, fails the size test, resets the index to 0 and
// ends the round.
void CXFightRound::nextTurn() {
    m_nCurrTurn += 1;
    if (m_pRoundData != nullptr && m_nCurrTurn < static_cast<int32_t>(m_pRoundData->turns.size())) {
        if (CXFightScene* scene = sceneOf(m_pFightManager)) {
            // The number on screen counts turns, so it rises within a round too. A round's first
            // turn does not raise it here.
            scene->setRoundNum(scene->getRoundNum() + 1);
        }
        m_pFightTurn->setTurnData(&m_pRoundData->turns[static_cast<size_t>(m_nCurrTurn)]);
        m_pFightTurn->setTurnState(TURN_STATE_START);
        return;
    }
    m_nCurrTurn = 0;
    m_eRoundState = ROUND_STATE_END;
}

// Drops the data pointer as well, so setRoundData must come before the next step.
void CXFightRound::resetRound() {
    m_nCurrTurn = 0;
    m_eRoundState = ROUND_STATE_START;
    m_pRoundData = nullptr;
    m_pFightTurn->resetTurn();
}

// ---- CXFightTurn ----

CXFightTurn::CXFightTurn(CXFightManager* manager, CXFightRound* round)
    : m_pFightManager(manager), m_pFightRound(round) {
    m_pFightAttack = new CXFightAttack(manager, this);
}

CXFightTurn::~CXFightTurn() {
    delete m_pFightAttack;
}

// START is left within the same call: turnStartOver replaces STARTING with ATTACKS or END at once.
// The first attack therefore begins on the following frame.
void CXFightTurn::turnLogicExcute() {
    switch (m_eTurnState) {
    case TURN_STATE_START:
        m_eTurnState = TURN_STATE_STARTING;
        turnStartOver();
        break;
    case TURN_STATE_ATTACKS:
        m_pFightAttack->attackLogicExcute();
        break;
    case TURN_STATE_END:
        m_pFightRound->nextTurn();
        break;
    default:
        break;
    }
}

void CXFightTurn::turnStartOver() {
    if (m_pTurnData != nullptr && !m_pTurnData->attacks.empty()) {
        m_pFightAttack->setAttackData(&m_pTurnData->attacks[static_cast<size_t>(m_nCurrAttack)]);
        m_pFightAttack->setAttackState(ATTACK_STATE_START);
        m_eTurnState = TURN_STATE_ATTACKS;
        return;
    }
    // A turn without attacks still passes through END, so the next frame moves on to the next turn
    // in the usual way.
    m_eTurnState = TURN_STATE_END;
}

void CXFightTurn::nextAttack() {
    m_nCurrAttack += 1;
    if (m_pTurnData != nullptr && m_nCurrAttack < static_cast<int32_t>(m_pTurnData->attacks.size())) {
        m_pFightAttack->setAttackData(&m_pTurnData->attacks[static_cast<size_t>(m_nCurrAttack)]);
        m_pFightAttack->setAttackState(ATTACK_STATE_START);
        return;
    }
    // The turn object is reused, and turnStartOver reads this index, so it must be 0 before the
    // next turn starts.
    m_nCurrAttack = 0;
    m_eTurnState = TURN_STATE_END;
}

void CXFightTurn::resetTurn() {
    m_nCurrAttack = 0;
    m_eTurnState = TURN_STATE_START;
    m_pTurnData = nullptr;
    m_pFightAttack->resetAttack();
}

// ---- CXFightAttack ----

CXFightAttack::CXFightAttack(CXFightManager* manager, CXFightTurn* turn)
    : m_pFightManager(manager), m_pAttackData(new ORVL::TAttackData()), m_pFightTurn(turn) {}

CXFightAttack::~CXFightAttack() {
    delete m_pAttackData;
}

// Copies into the one record this object owns, so the pointer handed to the action factory stays
// the same from attack to attack.
void CXFightAttack::setAttackData(ORVL::TAttackData* data) {
    *m_pAttackData = *data;
}

// PLAYING and HURT have no case: they last until attackHurtEnd sets END. ACTION_END only passes on
// to HURT.
void CXFightAttack::attackLogicExcute() {
    switch (m_eAttackState) {
    case ATTACK_STATE_START:
        playCompleteAttack();
        break;
    case ATTACK_STATE_ACTION_END:
        attackHurtStart();
        break;
    case ATTACK_STATE_DIALOG: {
        CXFightScene* scene = sceneOf(m_pFightManager);
        // Polled each frame; the tap that hides the dialogue lets the attack end. Without a scene
        // there is nothing to wait for.
        if (scene == nullptr || !scene->isFightDialogShowed()) {
            m_eAttackState = ATTACK_STATE_END;
        }
        break;
    }
    case ATTACK_STATE_END:
        attackEnd();
        break;
    default:
        break;
    }
}

void CXFightAttack::attackActionStart() {
    m_eAttackState = ATTACK_STATE_PLAYING;
}

void CXFightAttack::attackActionEnd() {
    m_eAttackState = ATTACK_STATE_ACTION_END;
}

void CXFightAttack::attackHurtStart() {
    m_eAttackState = ATTACK_STATE_HURT;
}

void CXFightAttack::playCompleteAttack() {
    const ORVL::TAttackData& data = *m_pAttackData;
    if (data.attackType == kStoryLineAttackType) {
        if (CXFightScene* scene = sceneOf(m_pFightManager)) {
            scene->showFightDialog(data, true);
        }
        m_eAttackState = ATTACK_STATE_DIALOG;
        return;
    }
    // The two sides are looked up independently, so attacker and defender can be the same card
    // when both flags name one side.
    CXHeroCard* attacker = m_pFightManager->getCurrFightingHero(data.attackerIsSelf);
    CXHeroCard* defender = m_pFightManager->getCurrFightingHero(data.defenderIsSelf);
    // Set before the factory call, so a completion callback that came during the call would not
    // have its END overwritten.
    m_eAttackState = ATTACK_STATE_PLAYING;
    CActionFactory::sharedInstance(m_pFightManager)
        ->createCompleteAttackHurtAction(attacker, defender, m_pAttackData, this,
                                         static_cast<SEL_CallFunc>(&CXFightAttack::attackHurtEnd));
}

void CXFightAttack::attackHurtEnd() {
    const ORVL::TAttackData& data = *m_pAttackData;
    if (data.attackType == ATTACK_TYPE_DEBUFF) {
        if (CXFightScene* scene = sceneOf(m_pFightManager)) {
            // The icon goes to the defender's side, which carries the debuff.
            scene->updateDebufferItem(data.skillId, data.defenderIsSelf, data.debuffRounds, data.damage);
        }
    }
    // These three types leave the under-black effect as it is; the others clear it for both
    // fighters once the attack is over.
    if (data.attackType != ATTACK_TYPE_DEBUFF && data.attackType != ATTACK_TYPE_UNDER_BLACK &&
        data.attackType != ATTACK_TYPE_BATTLEFIELD_2) {
        CActionFactory::sharedInstance(m_pFightManager)
            ->underblackClear(m_pFightManager->getCurrFightingHero(data.attackerIsSelf),
                              m_pFightManager->getCurrFightingHero(data.defenderIsSelf));
    }
    m_eAttackState = ATTACK_STATE_END;
}

void CXFightAttack::attackEnd() {
    m_pFightTurn->nextAttack();
}

void CXFightAttack::resetAttack() {
    *m_pAttackData = ORVL::TAttackData();
    m_eAttackState = ATTACK_STATE_START;
}

} // namespace tessel
