/*
 * One captureless factory per scene index: each call builds a fresh hub or robbery board from the
 * project given.
 */
#include "PvpScenes.h"

#include "JieBiaoScene.h"
#include "PvpScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerPvpScenes() {
    SceneRegistry::registerScene(SCENE_PVP, [](CProject* project) { return new PvpScene(project); });
    SceneRegistry::registerScene(SCENE_JIE_BIAO, [](CProject* project) { return new JieBiaoScene(project); });
}

} // namespace tessel
