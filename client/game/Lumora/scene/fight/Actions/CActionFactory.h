// CActionFactory: turns one attack of a battle report into its animation. For
// every attack the attack player hands it the two fighters, the record and a
// completion callback; the factory builds an action tree on the spot, runs it,
// and the tree's last step calls the callback, the only signal that playback
// may go on. This file holds the factory's single instance and state, the
// dispatch by attack type, the fighter entrance of a round start, the
// under-black attack, the clearing operations and the sound steps; the
// building blocks (CActionBlocks.cpp), the general attacks (CActionGeneral.cpp),
// the beauty attacks (CActionLove.cpp), the battlefields (CActionBattlefield.cpp)
// and the buff effects (CActionBuff.cpp) have files of their own.
//
// A builder whose attack needs a card that is missing completes at once, as an
// unknown type does, with one log line. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BattleReport.h"
#include "CCActionCallFunc.h"
#include "ogeometry.h"

namespace ORVL {
struct TBeautyBattlefield;
} // namespace ORVL

namespace tessel {

class CAction;
class CBufferItem;
class CCAction;
class CCFiniteTimeAction;
class Component;
class CSkillNameItem;
class CXFightManager;
class CXHeroCard;
class CXLoveCard;
class NumberAction;
struct tag_AttackTable;
struct tag_BBFCallBack;
struct tag_BuffTable;

class CActionFactory : public XAPPobject {
public:
    // Creates the instance on the first call with the given manager; later calls
    // return it and ignore the argument.
    static CActionFactory* sharedInstance(CXFightManager* manager);
    // Deletes the instance and stops every playing sound effect.
    static void destroyInstance();
    static bool hasInstance() { return m_pActionFactory != nullptr; }

    void lazyInit();

    // Builds and runs the animation of one attack; the returned action is
    // informative only. Null (and no callback) without a record. The record is
    // the attack player's own copy: the double strike rewrites its damage and
    // anger to those of the second hit.
    CCAction* createCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender, ORVL::TAttackData* data,
                                             XAPPobject* target, SEL_CallFunc callback);
    // The entrance of a fighter, returned to be run by the caller; empty without a card.
    CCFiniteTimeAction* createHeroRoundStartAction(CXHeroCard* card, bool isSelf);
    void selfRoundStartCallback(XAPPobject* card);
    void oppRoundStartCallback(XAPPobject* card);
    CCAction* createUnderBlackCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                       const ORVL::TAttackData* data);

    // ---- building blocks (CActionBlocks.cpp); each returns an action, not run ----
    // The attacker's figure (or her beauty's) draws back and returns: 0.15 s.
    CCFiniteTimeAction* createAttackShake(CXHeroCard* card, int unused, bool isSelf, bool onBeauty);
    // The defender's figure is thrown back and settles: 0.45 s, net 0.
    CCFiniteTimeAction* createHurtShake(CXHeroCard* card, int unused, bool defenderIsSelf, bool onBeauty);
    // Shakes the battle background; empty without one.
    CCFiniteTimeAction* createScreenShake(bool strong);
    // A skill-name banner sliding out beside the card: 0.95 s; empty for a skill
    // without configuration.
    CCFiniteTimeAction* createAttackeNameAction(CXHeroCard* card, int skillId, bool isSelf, bool onBeauty);
    static CSkillNameItem* getSkillNameBySkillID(CXFightManager* manager, int skillId, bool onBeauty);
    // New effects of a table row (shot, hit, buff), scaled and mirrored by the row.
    static CAction* getGeneralSkillAttackActionEffect(CXFightManager* manager, const tag_AttackTable& row, bool isSelf);
    static CAction* getLoveAttackActionEffect(CXFightManager* manager, const tag_AttackTable& row, bool isSelf);
    static CAction* getGeneralSkillHurtActionEffect(CXFightManager* manager, const tag_AttackTable& row,
                                                    bool defenderIsSelf);
    static CAction* getLoveHurtActionEffect(CXFightManager* manager, const tag_AttackTable& row, bool defenderIsSelf);
    static CAction* getBuffActionEffect(CXFightManager* manager, const tag_BuffTable& row, bool isSelf);
    // The normal hit of an attacker's nature.
    static CAction* getGeneralNormalHurtActionEffect(CXHeroCard* attacker, CXFightManager* manager,
                                                     bool defenderIsSelf);
    CCFiniteTimeAction* createGeneralNormalShootAction(CXHeroCard* attacker, CXHeroCard* unused,
                                                       const ORVL::TAttackData* data);
    CCFiniteTimeAction* createGeneralSkillPrepareAction(CXHeroCard* attacker, const ORVL::TAttackData* data);
    CCFiniteTimeAction* createLoveSkillPrepareAction(CXLoveCard* beauty, const ORVL::TAttackData* data);
    // Shots and hits of a row (null: no row); empty when the row names none.
    CCFiniteTimeAction* createGeneralSkillShootAction(CXHeroCard* attacker, CXHeroCard* unused,
                                                      const ORVL::TAttackData* data, const tag_AttackTable* row);
    CCFiniteTimeAction* createLoveSkillShootAction(CXHeroCard* attacker, CXHeroCard* unused,
                                                   const ORVL::TAttackData* data, const tag_AttackTable* row);
    CCFiniteTimeAction* createGeneralSkillHurtEffectAction(CXHeroCard* unused, CXHeroCard* defender,
                                                           const ORVL::TAttackData* data, const tag_AttackTable* row);
    CCFiniteTimeAction* createLoveSkillHurtEffectAction(CXHeroCard* unused, CXHeroCard* defender,
                                                        const ORVL::TAttackData* data, const tag_AttackTable* row);
    // The signed value floating over the card; null without a record or a card image.
    NumberAction* createDamageNumAction(CXHeroCard* card, const ORVL::TAttackData* data, int value);
    CCFiniteTimeAction* createAddBloodAction(CXHeroCard* card, const ORVL::TAttackData* data, int value);
    CCFiniteTimeAction* createAngryChangeAction(CXHeroCard* attacker, CXHeroCard* unused,
                                                const ORVL::TAttackData* data);
    CCFiniteTimeAction* createDieAction(CXHeroCard* card, bool unused);
    void dieCallback(XAPPobject* card);
    CCFiniteTimeAction* createRebuildAction(CXHeroCard* card, bool unused);
    void rebuildCallback(XAPPobject* card);
    // True when the skill's effect rows mark it as a double strike.
    static bool getSkillEffect(int skillId);

    // ---- general attacks (CActionGeneral.cpp): build, run, return the tree ----
    CCAction* createGeneralCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                    ORVL::TAttackData* data);
    CCAction* createGeneralNormalCompleteAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                const ORVL::TAttackData* data);
    CCAction* createGeneralSkillCompleteAction(CXHeroCard* attacker, CXHeroCard* defender, ORVL::TAttackData* data);
    CCAction* createGeneralDoubleComplteAction(CXHeroCard* attacker, CXHeroCard* defender, ORVL::TAttackData* data);
    CCAction* createGeneralCounterCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                           const ORVL::TAttackData* data);
    CCAction* createDebuffCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                   const ORVL::TAttackData* data);
    CCFiniteTimeAction* createEscapeHurtAction(CXHeroCard* unused, CXHeroCard* defender, const ORVL::TAttackData* data);

    // ---- beauty attacks (CActionLove.cpp) ----
    CCAction* createLoveCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                 const ORVL::TAttackData* data);
    CCAction* createLoveNormalCompleteAction(CXHeroCard* attacker, CXHeroCard* defender, const ORVL::TAttackData* data);
    CCAction* createLoveFullScreenCompleteAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                 const ORVL::TAttackData* data);
    CCAction* createLoveRebuildCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                        const ORVL::TAttackData* data);
    // The full-screen choreography; null (with a log line) without the attacker's beauty.
    CCFiniteTimeAction* createLoveFullScreenAction(CXHeroCard* attacker, CXHeroCard* unused,
                                                   const ORVL::TAttackData* data);
    static CAction* getLoveFitEffectByBeautyID(CXFightManager* manager, int beautyId);
    static CAction* getLoveFitComposeByBeautyID(CXFightManager* manager);
    CSkillNameItem* createLoveFullScreenAttackSkillName(int skillId);
    void clearLoveAttack(XAPPobject* record);

    // ---- beauty battlefields (CActionBattlefield.cpp) ----
    CCAction* createBeautyBattleField1CompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                               const ORVL::TAttackData* data);
    // Battlefields 2 to 7.
    CCAction* createBeautyBattleFieldCompleteAttackHurtAction(int n, CXHeroCard* attacker, CXHeroCard* defender,
                                                              const ORVL::TAttackData* data);
    CCFiniteTimeAction* createBBFShakeAction(CXHeroCard* attacker, bool isSelf, int n);
    CCFiniteTimeAction* createBBFSkillNameAction(int n, bool isSelf);
    void clearBBF1CallBack(XAPPobject* record);

    // ---- buff and debuff effects (CActionBuff.cpp) ----
    CCFiniteTimeAction* createGeneralSkillBuffEffect(CXHeroCard* attacker, CXHeroCard* defender,
                                                     const ORVL::TAttackData* data, const tag_BuffTable* row);
    CCFiniteTimeAction* createLoveSkillBuffEffect(CXHeroCard* attacker, CXHeroCard* defender,
                                                  const ORVL::TAttackData* data, const tag_BuffTable* row);
    CCFiniteTimeAction* createGeneral_XiXueEffect(CXHeroCard* attacker, CXHeroCard* defender,
                                                  const ORVL::TAttackData* data, const tag_BuffTable& row);
    CCFiniteTimeAction* createGeneral_XiXueOnlyEffect(CXHeroCard* attacker, CXHeroCard* defender,
                                                      const ORVL::TAttackData* data, const tag_BuffTable& row);
    // New hidden icons of the skill's effect rows that have one; the caller owns them.
    void createSkillBuffItems(int skillId, std::vector<CBufferItem*>& out);
    // The round-start show of the fighters' passive icons, returned to be run; either card may be null.
    CCFiniteTimeAction* createHeroBufferAction(CXHeroCard* own, CXHeroCard* opp);
    CCFiniteTimeAction* createHeroBufAction(CXHeroCard* card, bool isSelf);
    CCFiniteTimeAction* createDebuffAction(CXHeroCard* unused, CXHeroCard* unused2, const ORVL::TAttackData* data);
    void createDebuffItemCallback(XAPPobject* record);
    // The icons of a debuff skill that has none yet; deletes the record it is given.
    static void createDebufferItem(XAPPobject* record);

    void actionFactoryClear();
    void underblackClear(CXHeroCard* a, CXHeroCard* b);
    void clearLocalRecycle();

    static std::string getSoundNameBySoundIndex(int index);
    void playGeneralAttackSound(int index);
    void playLoverAttackSound(int index);
    void playPrepareSound();
    void playFullScreenAttackSound();
    void playSoundCallBack(XAPPobject* record);

    Component* getBlackLayer() { return m_pBlackLayer; }
    CAction* getUnderBlackAction() { return m_pUnderBlackAction; }
    const std::map<int32_t, std::vector<orect>>& getEnemyLayout() const { return m_mapEnemyLayout; }
    const std::map<int32_t, std::vector<orect>>& getBeautyLayout() const { return m_mapBeautyLayout; }
    std::vector<XAPPobject*>& getLocalRecycle() { return m_vLocalRecycle; }
    CXFightManager* getFightManager() { return m_pFightManager; }

    static CActionFactory* m_pActionFactory;
    static bool initialized;

private:
    explicit CActionFactory(CXFightManager* manager);
    ~CActionFactory() override;
    // A call of the stored completion callback.
    CCFiniteTimeAction* completion();
    // Runs the completion at once on the window, with one log line.
    CCAction* completeAtOnce(int type, const char* missing);
    // Runs a tree on the component (the window when null) and returns it.
    CCAction* runTree(CCFiniteTimeAction* tree, Component* on = nullptr);
    // The hit-point bar's flash, the bar and the number for a change v; empty
    // without the card or for 0.
    CCFiniteTimeAction* bloodPart(CXHeroCard* card, const ORVL::TAttackData* data, int value, bool shineSide);
    // Death when the record says the defender falls, else the debuff step (or
    // nothing without one).
    CCFiniteTimeAction* deathPart(CXHeroCard* defender, const ORVL::TAttackData* data);
    CCFiniteTimeAction* debuffPart(const ORVL::TAttackData* data);
    // An effect shown for its length in the parent at pos.
    CCFiniteTimeAction* showEffect(CAction* effect, Component* parent, int x, int y);
    CCFiniteTimeAction* soundStep(const char* name);
    // Battlefield 1's defending generals, shaking with the hits dealt to them, and its attacking
    // beauties; each step's actions are spawned onto the given pair.
    void buildBbf1ShakeCards(const std::vector<ORVL::TPkUserProfile>& profiles, size_t beautyCount,
                             const ORVL::TBeautyBattlefield& bf, bool own, tag_BBFCallBack* record,
                             CCFiniteTimeAction*& addCards, CCFiniteTimeAction*& dropCards);
    void buildBbf1Beauties(const std::vector<int32_t>& beauties, bool own, CCFiniteTimeAction*& showBeauties,
                           CCFiniteTimeAction*& dropBeauties);
    // The kind of a type-0 attack's effect: 2 drain, other kinds, or -1 for none.
    int debuffEffectKind(const ORVL::TAttackData* data, bool* beauty);
    CCAction* dispatch(CXHeroCard* attacker, CXHeroCard* defender, ORVL::TAttackData* data);
    void placeEntrance(XAPPobject* card, bool isSelf);
    void playNamed(const std::string& name);

    CXFightManager* m_pFightManager = nullptr;
    Component* m_pBlackLayer = nullptr;
    XAPPobject* m_pCallbackTarget = nullptr;
    SEL_CallFunc m_pfnCallback = nullptr;
    CAction* m_pUnderBlackAction = nullptr;
    std::map<int32_t, std::vector<orect>> m_mapEnemyLayout;
    std::map<int32_t, std::vector<orect>> m_mapBeautyLayout;
    std::vector<XAPPobject*> m_vLocalRecycle;
};

} // namespace tessel
