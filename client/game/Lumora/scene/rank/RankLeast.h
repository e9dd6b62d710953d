// Least forms of the blood battle that the adventure hub builds: sub-scene 3,
// reached only through parameters. Not yet built: the stand-in sub-scene. Main
// thread only.
#pragma once

#include "LeastForms.h"

namespace tessel {

// Not yet built: the blood-battle sub-scene.
class CBloodBattleGuideScene : public LeastSubScene {
public:
    CBloodBattleGuideScene(CProject* project, SceneBase* parent)
        : LeastSubScene(project, parent, "CBloodBattleGuideScene") {}
};

} // namespace tessel
