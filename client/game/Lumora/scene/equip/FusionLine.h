// FusionLine: one row of the fusion list, from studio scene 439, holding up to
// two FusionItem cells at its layout-0 elements 0 and 1. A cell's click goes to
// the owning fusion scene's processSelItem. Main thread only.
#pragma once

#include <vector>

#include "DataTypes.h"
#include "StudioWindow.h"

namespace tessel {

class FusionItem;
class SceneBase;
class XAPPNode;

class FusionLine : public StudioWindow {
public:
    static constexpr int kStudioScene = 439;
    static constexpr int kCellsPerRow = 2;

    FusionLine(CProject* project, SceneBase* scene);
    ~FusionLine() override;

    // A new cell for the entry at the next place of the row; nothing past two.
    void loadRes(unsigned equipId, unsigned quality, const TEquipmentSort& entry);
    void setBeSelected(bool selected);
    FusionItem* getItem(int index);
    void clearItems();
    bool selExchangeItemAction(XAPPNode* source, XAPPNode* target);

    std::vector<FusionItem*> m_vItems;
    SceneBase* m_pScene = nullptr;
};

} // namespace tessel
