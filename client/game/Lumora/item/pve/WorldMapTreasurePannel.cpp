#include "WorldMapTreasurePannel.h"

#include <string>

namespace tessel {

WorldMapTreasurePannel::WorldMapTreasurePannel(SceneBase* owner) : LeastPopPanel(owner, "WorldMapTreasurePannel") {}

void WorldMapTreasurePannel::show(int chapter) {
    m_nWorldMapId = chapter;
    record("show(" + std::to_string(chapter) + ")");
    open();
}

} // namespace tessel
