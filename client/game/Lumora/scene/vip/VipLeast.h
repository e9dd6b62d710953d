// Least forms of VIP, charge and vitality that the home and the adventure hub
// use: sub-scenes 0, 1 and 4 with their dot checks (not yet built: stand-ins
// whose checks answer 0 unless a test sets them), and the first-charge day
// count, which is built whole. Main thread only.
#pragma once

#include <cstdint>

#include "LeastForms.h"

namespace tessel {

// Not yet built: feasts and daily vitality (adventure tab 0).
class AddVitScene : public LeastSubScene {
public:
    AddVitScene(CProject* project, SceneBase* parent) : LeastSubScene(project, parent, "AddVitScene") {}
    static int32_t checkAddVitNeedTip();
};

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

class CFirstInChargeScene {
public:
    // Calendar days at UTC+8 from then to now (server seconds); negative when
    // then's day comes after now's.
    static int32_t dayDistance(int32_t now, int32_t then);
};

} // namespace tessel
