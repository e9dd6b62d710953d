#include "SetPetTeamPanel.h"

#include <string>

namespace tessel {

SetPetTeamPanel::SetPetTeamPanel(SceneBase* scene) : LeastPopPanel(scene, "SetPetTeamPanel") {}

void SetPetTeamPanel::show(int kind) {
    m_nKind = kind;
    record("show(" + std::to_string(kind) + ")");
    open();
}

} // namespace tessel
