// A horizontal scrolling tab menu: one title per item side by side, the
// selected one marked, dragged sideways when the titles are wider than the
// menu. A tap on an item selects it and tells the delegate its index;
// selecting by code tells nobody. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "SdkView.h"

class SdkHorizMenu;
class SdkLabel;
class SdkImageView;

class SdkHorizMenuDataSource {
public:
    virtual ~SdkHorizMenuDataSource() = default;
    virtual int numberOfItemsForMenu(SdkHorizMenu* menu) = 0;
    virtual std::string titleForItemAtIndex(SdkHorizMenu* menu, int index) = 0;
    // A picture of the bundle drawn behind the selected title; empty: a plain mark.
    virtual std::string selectedItemImageForMenu(SdkHorizMenu* menu) {
        (void)menu;
        return std::string();
    }
};

class SdkHorizMenuDelegate {
public:
    virtual ~SdkHorizMenuDelegate() = default;
    virtual void horizMenuItemSelectedAtIndex(SdkHorizMenu* menu, int index) = 0;
};

class SdkHorizMenu : public SdkView {
public:
    explicit SdkHorizMenu(const SdkRect& frame);
    const char* sdkClassName() const override { return "SdkHorizMenu"; }

    // Not owned.
    void setDataSource(SdkHorizMenuDataSource* source) { m_pSource = source; }
    void setDelegate(SdkHorizMenuDelegate* delegate) { m_pDelegate = delegate; }

    // Asks the data source again; the selection goes back to none.
    void reloadData();
    int itemCount() const { return static_cast<int>(m_vItems.size()); }
    // -1 when none. An index out of range is ignored.
    void setSelectedIndex(int index, bool animated);
    int selectedIndex() const { return m_nSelected; }
    // The item's title label (for finding and tapping it), or null.
    SdkLabel* itemLabel(int index) const;
    // The shown part: how far the items are moved left, within their width.
    float contentOffsetX() const { return m_fOffsetX; }
    void setContentOffsetX(float x);

    // Points of space left and right of each title.
    static constexpr float kItemPadding = 16.0f;
    static constexpr float kFontSize = 15.0f;
    static constexpr uint32_t kTitleColor = 0xFF333333u;
    static constexpr uint32_t kSelectedTitleColor = 0xFFFF7F00u;

    void layoutSubviews() override;
    bool touchesBegan(float x, float y) override;
    void touchesMoved(float x, float y, bool inside) override;
    void touchesEnded(float x, float y, bool inside) override;

private:
    struct Item {
        SdkLabel* label = nullptr; // a subview of the strip
        float x = 0, w = 0;        // in the strip
    };
    void refreshSelection(bool animated);
    float maxOffset() const;

    SdkHorizMenuDataSource* m_pSource = nullptr;
    SdkHorizMenuDelegate* m_pDelegate = nullptr;
    SdkView* m_pStrip = nullptr;     // a subview holding the items, moved by the offset
    SdkImageView* m_pMark = nullptr; // behind the selected title
    std::vector<Item> m_vItems;
    int m_nSelected = -1;
    float m_fOffsetX = 0;
    float m_fStripWidth = 0;
    bool m_bDragging = false;
    float m_fTouchStartX = 0, m_fTouchLastX = 0;
};
