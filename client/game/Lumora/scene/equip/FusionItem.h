// FusionItem: one cell of the fusion list, from studio scene 468: the piece's
// picture inside its frame (sprite 1), its name in its grade colour and its
// strengthening level; sprite 0 is the selection frame, its second look when
// selected. Int values 0 and 1 hold the equipment id and the level, so a cell
// can be found again after its list is rebuilt. Main thread only.
#pragma once

#include <cstdint>

#include "DataTypes.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class StringItem;

class FusionItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 468;
    static constexpr int kSelectSprite = 0;
    static constexpr int kIconFrameSprite = 1;
    static constexpr int kNameElement = 0;
    static constexpr int kLevelElement = 2;
    static constexpr int kIconObject = 531;
    static constexpr int kIconInset = 5;

    explicit FusionItem(CProject* project);
    ~FusionItem() override;

    void loadData(unsigned equipId, unsigned quality, const TEquipmentSort& entry);
    int32_t getEquipID() const { return m_nEquipId; }
    void setBeSelected(bool selected);
    bool getBeSelected();
    const TEquipmentSort& getItemData() const { return m_stItemData; }

    int32_t m_nEquipId = 0;
    int32_t m_nQuality = 0;
    TEquipmentSort m_stItemData;
    CAction* m_pIcon = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelText = nullptr;
};

} // namespace tessel
