// WorldMapTreasurePannel: the map-chips pop-up of one chapter. It shows the
// chapter's picture with one place per map, each map's chip collected (its
// piece in place) or missing (a placeholder, the chip's name and its stopped
// animation), the chapter treasure's awards and the open button, which sends
// command 11 once all eight chips are shown collected. A show draws the chips
// from the "mapchips" record of the local configuration; chips in the bag but
// not yet recorded fly in together, and at the end the record is saved and the
// pop-up redrawn from the bag. The reply of 11 goes to the owner scene. A
// chapter page of the world map and the map treasure scene each hold one.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CommonPopPanel.h"

namespace tessel {

class CABase;
class CAction;
class CGeneralInfoPanel;
class CItemDetailPanel;
class CommData;
class EquipInfoPanel;
class MapTreasureGetChipPanel;
class SceneBase;
class StringItem;
class XAPPNode;

class WorldMapTreasurePannel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 29;
    static constexpr int kCloseSprite = 11;
    static constexpr int kOpenSprite = 1;
    static constexpr int kChipsToOpen = 8;

    explicit WorldMapTreasurePannel(SceneBase* owner);
    ~WorldMapTreasurePannel() override;

    // Draws the chapter from the record, starts the new chips' animation and
    // stacks the pop-up on the owner's pop-ups; nothing without an owner.
    void show(int chapter);
    void hide() override;
    // Redraws the chips (counted from the bag, or from the "mapchips" record),
    // the awards and the open button.
    void loadPannelInfo(bool fromBag);
    // Plays every queued chip animation at once, then actionEnd().
    void playActions();
    // Records the chip counts (saves the local configuration) and redraws from the bag.
    void actionEnd();
    // A map's place: a missing chip opens its where-to-get pop-up.
    bool OnClickMapItemAction(XAPPNode* place, XAPPNode* item);
    // The close and open buttons, and a tap on a treasure award (its details).
    bool itemAction(Component* source, Component* item) override;
    bool execute(int, void*) override { return false; }

    // Chip pieces shown as collected.
    int collectedChips() const { return m_nCollected; }

    SceneBase* m_pOwnerScene;
    int32_t m_nWorldMapId = 0;
    // Everything drawn for the chips; owned.
    std::vector<Component*> m_vChipItems;
    // The animations of chips new since the record; also in m_vChipItems.
    std::vector<CAction*> m_vNewChipActions;
    // One WorldMapTreasureItem per treasure award; owned.
    std::vector<Component*> m_vAwardItems;
    StringItem* m_pTitleText = nullptr;
    StringItem* m_pInfoText = nullptr;
    CItemDetailPanel* m_pItemDetailPanel = nullptr;
    CGeneralInfoPanel* m_pGeneralInfoPanel = nullptr;
    EquipInfoPanel* m_pEquipInfoPanel = nullptr;
    MapTreasureGetChipPanel* m_pGetChipPanel = nullptr;

private:
    // The owner scene may go first (the chapter pages outlive the world map):
    // this pop-up and the pop-ups it made then forget it.
    struct OwnerWatch {
        WorldMapTreasurePannel* panel;
    };
    static void ownerDeleted(void* watch, SceneBase* scene);
    void clearAwards();
    void clearChips();
    void addChip(Component* piece);
    // The steps of loadPannelInfo: the chapter's award cells; the chip of the map at
    // place index, held (record: the count last shown) or its holder, name and animation.
    void loadAwards(CommData& data);
    void loadChip(CommData& data, int index, int32_t mapId, int32_t record, CABase* pieceBase, bool fromBag);
    void showAwardDetail(const Component* item);

    int m_nCollected = 0;
    OwnerWatch m_stOwnerWatch{this};
};

} // namespace tessel
