// The cells of the member order screen. OrderMemListItem (studio scene 587) is
// one member of the league's battle roster: portrait, name, power, state, and a
// grey cover when the member cannot be placed in the current phase.
// OrderMemItem (scene 586) is one numbered slot of a battle: the member placed
// there or "待分配", with a selection frame for an empty slot. OrderMemLine
// (scene 585) is a row of up to three slots. None sends anything; the order
// screen is their action listener and reads the record each keeps.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CityBattleDb.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class Component;
class ImageText;
class SceneBase;
class StringItem;

class OrderMemListItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 587;
    // Layout 0.
    static constexpr int kNameBase = 0;
    static constexpr int kPowerKeyBase = 1;
    static constexpr int kPowerBase = 2;
    static constexpr int kStateBase = 3;
    // Layout 1: the grey cover (0 and 3) and the portrait frame (1).
    static constexpr int kCoverTag = 0;
    static constexpr int kFrameTag = 1;
    static constexpr int kCoverTopTag = 3;
    static constexpr int kPortraitInset = 8;

    OrderMemListItem(SceneBase* scene, CProject* project);
    ~OrderMemListItem() override;

    void bindData(ORVL::TCityBattleLeaguerInfo& member);
    void clearResource();
    // Whether the cover shows.
    bool covered();

    SceneBase* m_pScene;
    ORVL::TCityBattleLeaguerInfo m_stMember;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pPowerKeyText = nullptr;
    StringItem* m_pPowerText = nullptr;
    StringItem* m_pStateText = nullptr;
    CAction* m_pPortrait = nullptr;
};

class OrderMemItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 586;
    static constexpr int kDigitsObject = 1919;
    static constexpr int kSelectObject = 502;
    // Layout 0.
    static constexpr int kNameBase = 0;
    static constexpr int kPowerBase = 1;
    static constexpr int kNumberBase = 2;
    static constexpr int kNumberDrop = 5;
    // Layout 1: the cell's ground and the portrait frame.
    static constexpr int kGroundTag = 0;
    static constexpr int kFrameTag = 1;
    static constexpr int kPortraitX = 25;
    static constexpr int kPortraitY = 9;

    OrderMemItem(SceneBase* scene, CProject* project);
    ~OrderMemItem() override;

    void bindData(ORVL::TCityBattleLeaguerInfo& member, int slot);
    void setSelect(bool selected);
    void clearResource();

    SceneBase* m_pScene;
    ORVL::TCityBattleLeaguerInfo m_stMember;
    int32_t m_nIndex = 0;
    ImageText* m_pSlotNumber = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pPowerText = nullptr;
    CAction* m_pSelectFrame = nullptr;
    CAction* m_pPortrait = nullptr;
};

class OrderMemLine : public StudioWindow {
public:
    static constexpr int kStudioScene = 585;
    static constexpr int kCellsPerLine = 3;

    OrderMemLine(SceneBase* scene, CProject* project);
    ~OrderMemLine() override;

    // Adds one slot cell on the next of layout 0's places 0, 1 and 2.
    void bindData(ORVL::TCityBattleLeaguerInfo& member, int slot);

    SceneBase* m_pScene;
    std::vector<Component*> m_vCells;
};

} // namespace tessel
