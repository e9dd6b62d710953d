// The least form that the adventure hub uses: sub-scene 4 (not yet built: a
// stand-in). Main thread only.
#pragma once

#include <cstdint>

#include "LeastForms.h"

namespace tessel {

// Not yet built: friend play (adventure tab 4).
class FriendPlayScene : public LeastSubScene {
public:
    FriendPlayScene(CProject* project, SceneBase* parent) : LeastSubScene(project, parent, "FriendPlayScene") {}
};

} // namespace tessel
