// SoulItem: one general's cell in the forge picker's general list: the
// general's portrait over studio scene 120 (its shortage cover hidden) and a
// highlight shown while the cell is the chosen one. A press reaches the host
// (the adventure hub), which hands the cell to the picker. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class SceneBase;

class SoulItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 120;
    static constexpr int kHighlightSprite = 494;
    static constexpr int kCoverSprite = 0; // the scene's shortage cover, hidden

    explicit SoulItem(SceneBase* host);
    ~SoulItem() override;

    // The general's portrait (its star picks the picture; 1 for a general the
    // player lacks); the cell becomes clickable. The last two arguments change nothing seen.
    void loadData(uint32_t generalId, uint32_t unused, bool unusedFlag);
    void setHighlighted(bool on);

    SceneBase* m_pHostScene = nullptr;
    int32_t m_nGeneralId = 0;
    CAction* m_pPortrait = nullptr;
    CAction* m_pHighlight = nullptr;
};

} // namespace tessel
