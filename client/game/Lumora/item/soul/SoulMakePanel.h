// SoulMakePanel: the token scene's random making (studio scene 124). The player
// drops five tokens of one quality into five slots, each taken from its grid
// cell (whose count goes down by one, and back up when its slot's portrait is
// tapped or the materials are returned), and for the silver of the quality's
// token level asks the server for one random token (command 13). The make
// button works only with all five slots filled; the one-key button opens the
// token scene's one-key compose of the quality. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class SceneBase;
class SoulPanel;
class StringItem;

class SoulMakePanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 124;
    static constexpr int kSlots = 5;
    // Layout-0 elements: the slots on 0 to 4, then the texts.
    static constexpr int kOwnedLabelBase = 5;
    static constexpr int kSilverBase = 10;
    static constexpr int kCostLabelBase = 11;
    static constexpr int kCostBase = 12;
    // Sprites: the make button (frame 0 on, 2 off) and the one-key button.
    static constexpr int kMakeSprite = 0;
    static constexpr int kOneKeySprite = 1;
    static constexpr int kMakeOn = 0;
    static constexpr int kMakeOff = 2;
    // A slot's token portrait and its glow.
    static constexpr int kPortraitObject = 489;
    static constexpr int kEffectObject = 1043;
    static constexpr int kEffectDx = -23;
    static constexpr int kEffectDy = -37;
    static constexpr float kEffectScale = 1.4f;
    static constexpr int kTopLevel = 4;
    static constexpr int kTopCostRow = 3;
    static constexpr int kFontHeight = 18;

    explicit SoulMakePanel(SceneBase* scene);
    ~SoulMakePanel() override;

    // The material quality - 1 (0 to 4); the cost row is 3 for level 4.
    void setMakeLvl(unsigned level);
    // One token of the cell into the lowest empty slot.
    void bindData(SoulPanel* cell);
    // Empties slot index + 1, the token back to its cell.
    void updataPet(unsigned slotIndex);
    // Empties every slot, the tokens not returned.
    void clearPet();
    // Empties every slot, each token back to its cell.
    void clearData();
    // The make button on exactly when all five slots are filled.
    void OnCheckSoul();
    void OnMakeSoul();
    bool itemAction(Component* source, Component* item) override;

    // The silver of one making at the current cost row.
    int64_t cost();

    SceneBase* m_pScene;
    std::map<int, int32_t> m_mapSlots;          // slot 1 to 5 -> species id, 0 empty
    std::map<int, SoulPanel*> m_mapSlotCells;   // slot -> the cell its token came from
    CAction* m_pSlotPortraits[kSlots + 1] = {}; // by slot, 1 to 5
    CAction* m_pSlotEffects[kSlots + 1] = {};
    uint32_t m_nMakeLvl = 0;
    uint32_t m_nCostRow = 0;
    StringItem* m_pSilverText = nullptr;
    StringItem* m_pCostText = nullptr;
    bool m_bCostReported = false;

private:
    // Empties the slot; returning gives its token back to its cell.
    void emptySlot(int slot, bool returning);
    int64_t silver();
};

} // namespace tessel
