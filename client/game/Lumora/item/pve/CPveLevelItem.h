// CPveLevelItem: one elite stage on the stage circle (studio scene 260): a
// boss fight or a chest, its head picture (the boss, a chest or a lock), and
// its name label and selection mark, shown only while it is selected. The scene
// sets its kind and state; a tap on any stage but a locked fight selects it and
// posts "PVE_REFRESH_PANEL" with the item. Main thread only.
#pragma once

#include <cstdint>

#include "ConfPve.h"
#include "StudioWindow.h"

namespace tessel {

class Component;
class CSprite;
class StringItem;

enum Level_Type : int32_t {
    LEVEL_FIGHT = 1,
    LEVEL_GOLD_BOX = 2,
    LEVEL_SILVER_BOX = 3,
    LEVEL_COPPER_BOX = 4,
};

enum Level_Status : int32_t {
    LEVEL_PASSED = 0,
    LEVEL_CURRENT = 1,
    LEVEL_LOCKED = 2,
    LEVEL_BOX_OPENED = 3,
    LEVEL_BOX_CURRENT = 4,
    LEVEL_BOX_LOCKED = 5,
};

class CPveLevelItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 260;
    static constexpr int kChestHeadSprite = 883;  // action 0 opened, 1 closed
    static constexpr int kLockedHeadSprite = 885; // action 0

    explicit CPveLevelItem(CProject* project);
    ~CPveLevelItem() override;

    void setItemIndex(int index) { m_nItemIndex = index; }
    int getItemIndex() const { return m_nItemIndex; }
    void setLevelType(Level_Type type) { m_eLevelType = type; }
    Level_Type getLevelType() const { return m_eLevelType; }
    // A new state marks the head for rebuilding.
    void setLevelStatus(Level_Status status);
    Level_Status getLevelStatus() const { return m_eLevelStatus; }
    void setLevelNum(int num) { m_nLevelNum = num; }
    int getLevelNum() const { return m_nLevelNum; }
    void setSelected(bool selected) { m_bSelected = selected; }
    bool getSelected() const { return m_bSelected; }
    // Copies the row and makes the name label.
    void bindData(ORVL::THeroLvlCF& row);
    ORVL::THeroLvlCF getLevelData() const { return m_stLevelData; }
    // Head, scale, label, mark and frame by the selection.
    void updateItem();
    // Rebuilds the head picture when it is marked.
    void createItemHeadAction();
    // Every kind but 1 is a chest.
    bool isChest() const { return m_eLevelType != LEVEL_FIGHT; }

    bool touchEventUp(int x, int y) override;
    bool itemAction(Component* source, Component* item) override;

    int32_t m_nItemIndex = 0;
    Level_Type m_eLevelType = LEVEL_FIGHT;
    Level_Status m_eLevelStatus = LEVEL_LOCKED;
    int32_t m_nLevelNum = 0;
    ORVL::THeroLvlCF m_stLevelData;
    bool m_bSelected = false;
    bool m_bHeadDirty = true;
    Component* m_pHeadAction = nullptr;
    StringItem* m_pNameLabel = nullptr;
    CSprite* m_pBaseSprite = nullptr;
    CSprite* m_pSelSprite = nullptr;
};

} // namespace tessel
