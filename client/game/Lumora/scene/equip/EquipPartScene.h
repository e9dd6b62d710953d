// EquipPartScene (20028): the equipment fragments the player holds, one row per
// kind (EquipPartItem) beside a summary of the piece they compose into, on
// studio scene 151 with the tab bar of the equipment family. Enough fragments
// compose at once (command 29); a VIP player fills up the missing ones with
// yuanbao through the fill-up pop-up. A full store blocks both. The reply
// rebuilds the list with the selection one row up. The list scrolls to newly
// gained fragments once ("newEquipChip"), and the store tab carries a mark while
// new equipment waits. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "EquipStoreListScene.h"

namespace tessel {

class CAction;
class EquipPartComposePanel;
class EquipPartItem;

class EquipPartScene : public EquipStoreListScene {
public:
    static constexpr int kStudioScene = 151;
    static constexpr int kListElement = 2;    // layout element (0, 2)
    static constexpr int kSummaryElement = 3; // layout element (0, 3)

    explicit EquipPartScene(CProject* project);
    ~EquipPartScene() override;

    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // The back target as the base keeps it; arg: the row to select (clamped to the last row).
    void showMap(const TScenePara* para) override;

    void setGetNewEquip() override;

    CAction* m_pNewEquipMark = nullptr;
    EquipPartComposePanel* m_pComposePanel = nullptr;

protected:
    const std::vector<TEquipmentSort>& storeEntries() const override;
    ORVL::TEquipmentInfo entryInfo(const TEquipmentSort& entry) const override;
    Component* newRow(const TEquipmentSort& entry, const ORVL::TEquipmentInfo& info, int index) override;
    void setRowFocus(Component* row, bool focused) override;
    const char* newMarkerKey() const override;
    bool hasNewPieces() const override;

private:
    void fillUp(EquipPartItem& row);
    void compose(EquipPartItem& row);
    // True, with the equipment-full dialog shown, when the store holds 50 pieces.
    bool storeFull();
};

} // namespace tessel
