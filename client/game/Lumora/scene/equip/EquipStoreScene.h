// EquipStoreScene (20025): the equipment the player holds but does not wear,
// one row per piece (EquipItem in store mode) beside a summary of the selected
// one, on studio scene 150 with the tab bar of the equipment family. A row's
// sell button opens the sale pop-up (command 27); the reply rebuilds the list
// with the selection one row up. The list scrolls to a newly gained piece once
// ("newEquip"), and the fragments tab carries a mark while new fragments wait.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "EquipStoreListScene.h"

namespace tessel {

class CAction;
class EquipSellPanel;

class EquipStoreScene : public EquipStoreListScene {
public:
    static constexpr int kStudioScene = 150;
    static constexpr int kListElement = 2;    // layout element (0, 2)
    static constexpr int kSummaryElement = 3; // layout element (0, 3)
    static constexpr int kSellSprite = 2;     // of a row

    explicit EquipStoreScene(CProject* project);
    ~EquipStoreScene() override;

    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // arg: the row to select (clamped to the last row); returnScene: the back
    // target when it is a scene index of 20000 to 20111, else the home.
    void showMap(const TScenePara* para) override;

    void setGetNewEquip() override;

    CAction* m_pNewChipMark = nullptr;
    EquipSellPanel* m_pSellPanel = nullptr;

protected:
    const std::vector<TEquipmentSort>& storeEntries() const override;
    ORVL::TEquipmentInfo entryInfo(const TEquipmentSort& entry) const override;
    Component* newRow(const TEquipmentSort& entry, const ORVL::TEquipmentInfo& info, int index) override;
    void setRowFocus(Component* row, bool focused) override;
    const char* newMarkerKey() const override;
    bool hasNewPieces() const override;
};

} // namespace tessel
