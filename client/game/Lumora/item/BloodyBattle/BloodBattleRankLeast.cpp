#include "BloodBattleRankLeast.h"

#include "SceneBase.h"

namespace tessel {

CBloodBattleRankPanel::CBloodBattleRankPanel(CProject* project, SceneBase* scene)
    : LeastPopPanel(scene, "CBloodBattleRankPanel") {
    setProject(project);
}

} // namespace tessel
