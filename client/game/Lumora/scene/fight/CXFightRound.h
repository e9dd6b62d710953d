// The three players that walk a battle report: CXFightRound plays a round's
// opening (fighter change, counter badge, buff icons, first-hand mark) and
// then its turns; CXFightTurn plays a turn's attacks one after the other;
// CXFightAttack hands one attack to the action factory and waits for its
// completion callback, or shows a story line and waits for the tap that
// closes it. One of each lives with the manager and is reused; the manager's
// per-frame step drives them. Main thread only.
#pragma once

#include <cstdint>

#include "BattleReport.h"
#include "XAPPobject.h"

namespace tessel {

class CCFiniteTimeAction;
class CXFightManager;
class CXFightTurn;
class CXHeroCard;

enum RoundState : int32_t {
    ROUND_STATE_START = 0,
    ROUND_STATE_OPENING = 1,
    ROUND_STATE_TURNS = 2,
    ROUND_STATE_END = 3,
};

enum TurnState : int32_t {
    TURN_STATE_START = 0,
    TURN_STATE_STARTING = 1,
    TURN_STATE_ATTACKS = 2,
    TURN_STATE_END = 3,
};

enum AttackState : int32_t {
    ATTACK_STATE_START = 0,
    ATTACK_STATE_PLAYING = 1,
    ATTACK_STATE_ACTION_END = 2,
    ATTACK_STATE_HURT = 3,
    ATTACK_STATE_DIALOG = 4,
    ATTACK_STATE_END = 5,
};

class CXFightRound : public XAPPobject {
public:
    explicit CXFightRound(CXFightManager* manager);
    ~CXFightRound() override;

    void setRoundData(ORVL::TOneRoundData* data) { m_pRoundData = data; }
    ORVL::TOneRoundData* getRoundData() { return m_pRoundData; }
    void setRoundState(int32_t state) { m_eRoundState = state; }
    int32_t getRoundState() { return m_eRoundState; }
    int32_t getCurrTurn() { return m_nCurrTurn; }
    CXFightTurn* getFightTurn() { return m_pFightTurn; }

    void roundLogicExcute();
    void roundStart();
    void roundStartOver();
    void nextTurn();
    void resetRound();
    CCFiniteTimeAction* createKeCallbackAction(int keStatus);
    void createSelfBeKe();
    void createOppBeKe();

private:
    // The fighter change of one side: status, head status and status panel.
    CXHeroCard* bringIn(int position, bool isMe);

    CXFightManager* m_pFightManager = nullptr;
    int32_t m_eRoundState = ROUND_STATE_START;
    ORVL::TOneRoundData* m_pRoundData = nullptr;
    int32_t m_nCurrTurn = 0;
    CXFightTurn* m_pFightTurn = nullptr;
};

class CXFightAttack;

class CXFightTurn {
public:
    CXFightTurn(CXFightManager* manager, CXFightRound* round);
    ~CXFightTurn();

    void setTurnData(ORVL::TPkSingleData* data) { m_pTurnData = data; }
    void setTurnState(int32_t state) { m_eTurnState = state; }
    int32_t getTurnState() { return m_eTurnState; }
    int32_t getCurrAttack() { return m_nCurrAttack; }
    CXFightAttack* getFightAttack() { return m_pFightAttack; }
    void turnLogicExcute();
    void turnStartOver();
    void nextAttack();
    void resetTurn();

private:
    [[maybe_unused]] CXFightManager* m_pFightManager = nullptr;
    CXFightRound* m_pFightRound = nullptr;
    int32_t m_eTurnState = TURN_STATE_START;
    ORVL::TPkSingleData* m_pTurnData = nullptr;
    int32_t m_nCurrAttack = 0;
    CXFightAttack* m_pFightAttack = nullptr;
};

class CXFightAttack : public XAPPobject {
public:
    CXFightAttack(CXFightManager* manager, CXFightTurn* turn);
    ~CXFightAttack() override;

    // Copies the whole record.
    void setAttackData(ORVL::TAttackData* data);
    const ORVL::TAttackData& getAttackData() const { return *m_pAttackData; }

    virtual void attackLogicExcute();
    virtual void attackActionStart();
    virtual void attackActionEnd();
    virtual void attackHurtStart();
    // The action factory's completion callback.
    virtual void attackHurtEnd();
    virtual void attackEnd();
    virtual int32_t getAttackState() { return m_eAttackState; }
    virtual void setAttackState(int32_t state) { m_eAttackState = state; }
    void playCompleteAttack();
    void resetAttack();

private:
    CXFightManager* m_pFightManager = nullptr;
    ORVL::TAttackData* m_pAttackData = nullptr;
    CXFightTurn* m_pFightTurn = nullptr;
    int32_t m_eAttackState = ATTACK_STATE_START;
};

} // namespace tessel
