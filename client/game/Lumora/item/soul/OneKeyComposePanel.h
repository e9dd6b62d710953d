// One-key compose: the pop-up (studio scene 391) lists the player's tokens of
// one quality with a count above 0, four to a row (OneKeyComposeLine, scene 392),
// one cell each (OneKeyComposeItem, scene 393). The player ticks kinds; every
// token held of a ticked kind goes into the batch, five make one compose, and
// the compose button sends the whole fives as command 175 (the rest stays). The
// counters show the tokens ticked, the composes and their price (the quality's
// row of the token levels), red while the silver held is below one compose's
// price, which is also the check before sending. The token scene owns the
// panel, sets its quality and shows it; each show rebuilds the list. Main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "OneKeyListPanel.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class SceneBase;
class StringItem;

// One token cell of the batch list and of the result list.
class OneKeyComposeItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 393;
    static constexpr int kCountBase = 0;     // layout 0
    static constexpr int kMarkBase = 0;      // layout 1: shown while selected
    static constexpr int kPortraitBase = 1;  // layout 1
    static constexpr int kInertBase = 2;     // layout 1
    static constexpr int kPortraitOffset = 8;
    static constexpr int kCountFontHeight = 16;

    explicit OneKeyComposeItem(SceneBase* scene);
    ~OneKeyComposeItem() override;

    // The portrait and the count held of the token.
    void bindData(int32_t soulId);
    // Shows the mark exactly when selected; the duration changes nothing.
    void setSelect(bool selected, float duration);
    // The player's tokens of the kind, 0 when none.
    int32_t getSoulCnt() const;
    // Overwrites the count text.
    void setSoulCount(int64_t count);

    SceneBase* m_pScene;
    int32_t m_nSoulId = -1;
    bool m_bSelected = false;
    CAction* m_pPortrait = nullptr;
    StringItem* m_pCountText = nullptr;
};

// A row of cells, owning them; a row takes at most kSlots.
class OneKeyComposeLine : public StudioWindow {
public:
    static constexpr int kStudioScene = 392;
    static constexpr int kSlots = 4;

    explicit OneKeyComposeLine(SceneBase* scene, int studioScene = kStudioScene, int slots = kSlots);
    ~OneKeyComposeLine() override;

    // Appends the cell on the next free slot; a full row refuses it (the caller keeps it).
    bool bindItem(OneKeyComposeItem* cell);

    int m_nStudioScene;
    int m_nSlots;
    std::vector<OneKeyComposeItem*> m_vItems; // owned
};

class OneKeyComposePanel : public OneKeyListPanel {
public:
    static constexpr int kStudioScene = 391;
    // Layout-0 elements.
    static constexpr int kListBase = 1;
    static constexpr int kSelectAllLabelBase = 2;
    static constexpr int kSelectedLabelBase = 3;
    static constexpr int kSelectedBase = 4;
    static constexpr int kComposesLabelBase = 5;
    static constexpr int kComposesBase = 6;
    static constexpr int kCostLabelBase = 7;
    static constexpr int kCostBase = 8;
    // Sprites: close, select all (also the all-selected mark), compose.
    static constexpr int kCloseSprite = 1;
    static constexpr int kSelectAllSprite = 3;
    static constexpr int kComposeSprite = 4;
    static constexpr int kTokensPerCompose = 5;
    // More tokens than this in one request are left out, with a log line: a count
    // from the server must not make the batch unbounded.
    static constexpr int64_t kMaxBatch = 100000;

    explicit OneKeyComposePanel(SceneBase* scene);
    ~OneKeyComposePanel() override;

    void setSoulStar(int32_t quality) { m_nSoulStar = quality; }
    // Clears the list and takes the panel off the owner's pop-ups.
    void hide() override;

    bool itemAction(Component* source, Component* item) override;

    // Every row deleted, the list at its top, the counters at "0", the mark at frame 0.
    void clear();
    void loadPanelInfo() override;
    // The counters and the mark from the cells' selection.
    void refresh();
    void onRequestMake();

    int32_t m_nSoulStar = 1;
    std::vector<OneKeyComposeItem*> m_vItems; // in list order, owned by the rows
    StringItem* m_pSelectedText = nullptr;
    StringItem* m_pComposeCountText = nullptr;
    StringItem* m_pCostText = nullptr;
    CSprite* m_pSelectAll = nullptr;
    bool m_bCostReported = false;

private:
    int64_t price();
    int64_t silver();
};

} // namespace tessel
