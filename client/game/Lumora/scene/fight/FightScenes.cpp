/*
 * Ties the battle scene's index to its factory and opens that scene with a filled parameter block.
 */
#include "FightScenes.h"

#include "CXFightScene.h"
#include "FightDefs.h"
#include "SceneManager.h"
#include "SceneRegistry.h"

namespace tessel {

void registerFightScenes() {
    SceneRegistry::registerScene(SCENE_FIGHT, [](CProject* project) { return new CXFightScene(project); });
}

void showPvpFight(tag_FightPara& para, int32_t fightType, ESceneIndex returnScene) {
    para.m_nFightType = fightType;
    para.m_nSkipType = 0;
    para.m_eBattleFrom = BATTLE_FROM_ROB;
    para.m_nBgIndex = -1;
    // This record ends with the call, unlike para, which the battle goes on reading through the
    // extra pointer.
    TScenePara scene;
    scene.returnScene = returnScene;
    scene.extra = &para;
    SceneManager::getInstance()->showScene(SCENE_FIGHT, &scene, true);
}

} // namespace tessel
