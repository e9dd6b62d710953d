// EquipChangeScene: the equipment change screen (scene 20020), drawn from studio
// scene 144. It lists the stored pieces of one equipment part, in the order the
// player model keeps them, beside a summary of the piece now worn in that slot
// (or the empty state). A row's card opens the detail panel; its wear button
// sends command 24 for the general at the formation's selected position. A
// successful change and the back key return to the formation.
//
// The tutorial's equipment choice derives from this one: its operations stay
// virtual and the list, rows and record stay reachable. Main thread only.
#pragma once

#include <cstdint>

#include "EquipmentInfo.h"
#include "FormationChangeScene.h"

namespace tessel {

class EquipCommInfo;
class EquipInfoPanel;
class EquipItem;
class List;

class EquipChangeScene : public FormationChangeScene {
public:
    static constexpr int kStudioScene = 144;
    static constexpr int kTagBack = 2;
    // Sprite tags of a row.
    static constexpr int kRowTagCard = 0;
    static constexpr int kRowTagWear = 1;

    explicit EquipChangeScene(CProject* project);
    ~EquipChangeScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    void showMap(const TScenePara* para) override;

    // Removes and deletes every row.
    void clearList();
    // One row per stored piece of m_nPart, in the store's order.
    void buildList();

    ORVL::TEquipmentInfo m_stWornInfo;
    int32_t m_nPart = 1;
    List* m_pList = nullptr;
    EquipCommInfo* m_pCommInfo = nullptr;
    EquipInfoPanel* m_pInfoPanel = nullptr;

protected:
    // The general at the selected formation position; 0 when none is there.
    int32_t selectedGeneral() const;
    // Writes the pending change and sends command 24 for the row's piece.
    void sendWearRequest(const ORVL::TEquipmentInfo& piece);
};

} // namespace tessel
