// CActionFactory: turns one attack of a battle report into its animation. For
// every attack the attack player hands it the two fighters, the record and a
// completion callback; the factory builds an action tree on the spot, runs it,
// and the tree's last step calls the callback, the only signal that playback
// may go on. This file holds the factory's single instance and state, the
// dispatch by attack type, the fighter entrance of a round start, the
// under-black attack, the clearing operations and the sound steps.
//
// Not yet built: the builders of the general, beauty and battlefield attacks
// and of the buff effects. Until they are registered, every attack type but
// the under-black one completes at once through the unknown-type path, the
// round-start buff show is an empty action and a debuff record handed to the
// static createDebufferItem makes no icon. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BattleReport.h"
#include "CCActionCallFunc.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class CCAction;
class CCFiniteTimeAction;
class Component;
class CXFightManager;
class CXHeroCard;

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
    // informative only. Null (and no callback) without a record.
    CCAction* createCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender, const ORVL::TAttackData* data,
                                             XAPPobject* target, SEL_CallFunc callback);
    // The entrance of a fighter, returned to be run by the caller; empty without a card.
    CCFiniteTimeAction* createHeroRoundStartAction(CXHeroCard* card, bool isSelf);
    void selfRoundStartCallback(XAPPobject* card);
    void oppRoundStartCallback(XAPPobject* card);
    CCAction* createUnderBlackCompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                       const ORVL::TAttackData* data);
    // Not yet built: the show of the fighters' buff icons at a round start. An empty action.
    CCFiniteTimeAction* createHeroBufferAction(CXHeroCard* own, CXHeroCard* opp);
    // Not yet built: the debuff icons of a skill's configuration. Creates no icon
    // and deletes the record it is given.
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
