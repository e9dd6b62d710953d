#include "PreTurntabPanle.h"

#include <string>

namespace tessel {

PreTurntabPanle::PreTurntabPanle(SceneBase* scene) : LeastPopPanel(scene, "PreTurntabPanle") {}

void PreTurntabPanle::show(int index) {
    m_nIndex = index;
    record("show(" + std::to_string(index) + ")");
    open();
}

} // namespace tessel
