// Registers the battle scene (20008) with the scene registry; opens it from the
// player-against-player features.
#pragma once

#include <cstdint>

#include "SceneIndex.h"

namespace tessel {

struct tag_FightPara;

void registerFightScenes();

// Shows the battle pushed over the current scene, returning to returnScene: the
// report plays whole (skip 0) on the robbery's ground (from 4, background -1) as
// fightType. The battle keeps a pointer to para, which must outlive it (a
// member of the caller).
void showPvpFight(tag_FightPara& para, int32_t fightType, ESceneIndex returnScene);

} // namespace tessel
