// Not yet built: the blood battle's rankings pop-up (today's and the last day's
// rankings and the rank awards). Until it is, this least form stands where the
// scene shows it: a box with its class name over the scene, recording each
// showing; a tap closes it, and nothing is held back. Main thread only.
#pragma once

#include "LeastPopPanel.h"

namespace tessel {

class CProject;
class SceneBase;

// Not yet built: the stand-in rankings pop-up.
class CBloodBattleRankPanel : public LeastPopPanel {
public:
    CBloodBattleRankPanel(CProject* project, SceneBase* scene);
};

} // namespace tessel
