// BagItemContainer: one row of the package detail panel's list, from studio
// scene 245: up to two content cells, the first at element 0, the second at
// element 1, whose taps go to the panel's detail opener. Main thread only.
#pragma once

#include <vector>

#include "StudioWindow.h"

namespace ORVL {
struct TPacketItemCF;
}

namespace tessel {

class BagDetail;
class BagItem;
class SceneBase;

class BagItemContainer : public StudioWindow {
public:
    static constexpr int kStudioScene = 245;
    static constexpr int kCells = 2;

    BagItemContainer(SceneBase* scene, BagDetail* detail);
    ~BagItemContainer() override;

    // Adds the next cell for the entry (element 0, then 1; a third call does
    // nothing) and fills it.
    void setData(const ORVL::TPacketItemCF& entry, int packetCount);
    bool itemAction(Component* source, Component* item) override;

    SceneBase* m_pScene;
    BagDetail* m_pDetail;
    std::vector<BagItem*> m_vItems;
};

} // namespace tessel
