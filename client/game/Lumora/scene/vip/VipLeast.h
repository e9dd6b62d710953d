// Least forms that the adventure hub uses: sub-scenes 1 and 4 with the
// sign-in's dot check (not yet built: stand-ins whose checks answer 0 unless a
// test sets them). Main thread only.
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

// Not yet built: friend play (adventure tab 4).
class FriendPlayScene : public LeastSubScene {
public:
    FriendPlayScene(CProject* project, SceneBase* parent) : LeastSubScene(project, parent, "FriendPlayScene") {}
};

} // namespace tessel
