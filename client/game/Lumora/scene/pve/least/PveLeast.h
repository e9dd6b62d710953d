// Least forms of the PvE campaign that the adventure hub builds: the elite-stage
// sub-scene of tab 2. Not yet built: it is the stand-in sub-scene. Main thread only.
#pragma once

#include "LeastForms.h"

namespace tessel {

// Not yet built: the elite-stage sub-scene.
class CElitePveLoadScene : public LeastSubScene {
public:
    CElitePveLoadScene(CProject* project, SceneBase* parent) : LeastSubScene(project, parent, "CElitePveLoadScene") {}
};

} // namespace tessel
