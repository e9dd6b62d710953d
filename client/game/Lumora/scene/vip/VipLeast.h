// The least form that the adventure hub uses: sub-scene 1 with the sign-in's dot
// check (not yet built: a stand-in whose check answers 0 unless a test sets it).
// Main thread only.
#pragma once

#include <cstdint>

#include "LeastForms.h"

namespace tessel {

// Not yet built: the sign-in (adventure tab 1).
class DatingQueenScene : public LeastSubScene {
public:
    DatingQueenScene(CProject* project, SceneBase* parent) : LeastSubScene(project, parent, "DatingQueenScene") {}
    static int32_t checkDatingQueenNeedTip();
};

} // namespace tessel
