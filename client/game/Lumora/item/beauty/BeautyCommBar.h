// BeautyCommBar: the strip the beauty hall, the meet screen and the courtyard
// share: a title and two tabs telling which screen is open, the charm level with
// the charm value against the maximum of that level, and the button to the charm
// boxing tab. Each screen makes its own bar on its own copy of studio scene 167
// and calls setData with the screen it is; the bar keeps no reference to the
// screen and hears its own sprites' taps. Writes the charm maximum of the model
// for the other screens to read. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CSprite;
class EnergyBar;
class StringItem;

// The screen the bar sits on.
enum EBeautyItem : int32_t {
    BEAUTY_ITEM_HALL = 1,
    BEAUTY_ITEM_MEET = 2,
    BEAUTY_ITEM_COURTYARD = 3,
};

class BeautyCommBar : public StudioWindow {
public:
    static constexpr int kStudioScene = 167;
    static constexpr int kHallTab = 0;
    static constexpr int kBoxingButton = 1;
    static constexpr int kMeetTab = 2;
    static constexpr int kTitle = 4;
    static constexpr int kBarBack = 410;
    static constexpr int kBarFill = 402;
    // The adventure tabs' charm boxing tab.
    static constexpr int kBoxingTab = 6;

    explicit BeautyCommBar(CProject* project);
    ~BeautyCommBar() override;

    // Fills the texts, the bar and the tab frames for the screen item.
    void setData(EBeautyItem item);
    // Empties the new-beauty marks (local entry "beauty"); the entry stays.
    void clear();

    void handle(float dt) override;
    void showNotify() override {}
    void hideNotify() override {}
    bool itemAction(Component* item, Component* source) override;
    bool execute(int, void*) override { return false; }

    EnergyBar* m_pCharmBar = nullptr;
    CSprite* m_pHallTab = nullptr;
    CSprite* m_pMeetTab = nullptr;
    CSprite* m_pTitle = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pValueText = nullptr;
    int32_t m_nItem = 0;
};

} // namespace tessel
