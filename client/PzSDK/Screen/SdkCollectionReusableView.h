// The pieces of the grid: a reusable view (a section's header or footer) and
// a cell with its content view, its background and selected background. The
// grid makes them by reuse name and hands them out again after a reload, so a
// page sets everything a cell shows each time it produces one.
#pragma once

#include <string>

#include "SdkView.h"

// A section and an item of the grid.
struct SdkIndexPath {
    int section = 0;
    int item = 0;
    SdkIndexPath() = default;
    SdkIndexPath(int section_, int item_) : section(section_), item(item_) {}
    bool operator==(const SdkIndexPath& o) const { return section == o.section && item == o.item; }
    bool operator!=(const SdkIndexPath& o) const { return !(*this == o); }
    bool operator<(const SdkIndexPath& o) const { return section != o.section ? section < o.section : item < o.item; }
};

class SdkCollectionView;

class SdkCollectionReusableView : public SdkView {
public:
    explicit SdkCollectionReusableView(const SdkRect& frame);
    const char* sdkClassName() const override { return "SdkCollectionReusableView"; }

    const std::string& reuseIdentifier() const { return m_sReuse; }
    // Called when the grid hands the view out again; the base does nothing.
    virtual void prepareForReuse() {}
    // The grid the view is shown in, or null while it waits for reuse.
    SdkCollectionView* collectionView() const { return m_pGrid; }

private:
    friend class SdkCollectionView;
    std::string m_sReuse;
    SdkCollectionView* m_pGrid = nullptr;
};

class SdkCollectionViewCell : public SdkCollectionReusableView {
public:
    explicit SdkCollectionViewCell(const SdkRect& frame);
    const char* sdkClassName() const override { return "SdkCollectionViewCell"; }

    // Where a cell puts what it shows; it fills the cell.
    SdkView* contentView() const { return m_pContent; }
    // Owned; drawn under the content, the selected one over the plain one while
    // the cell is selected or highlighted. Null removes it.
    void setBackgroundView(SdkView* view);
    void setSelectedBackgroundView(SdkView* view);
    SdkView* backgroundView() const { return m_pBackground; }
    SdkView* selectedBackgroundView() const { return m_pSelectedBackground; }

    // Selection is the grid's; highlighting lasts while a touch is down on the
    // cell. Both show the selected background and light the content's labels.
    virtual void setSelected(bool selected);
    virtual void setHighlighted(bool highlighted);
    bool isSelected() const { return m_bSelected; }
    bool isHighlighted() const { return m_bHighlighted; }

    void layoutSubviews() override;
    bool touchesBegan(float x, float y) override;
    void touchesMoved(float x, float y, bool inside) override;
    void touchesEnded(float x, float y, bool inside) override;
    void touchesCancelled() override;

protected:
    // Shows the backgrounds and the labels' highlight for the state now.
    void refreshLook();

private:
    SdkView* m_pContent = nullptr;            // a subview
    SdkView* m_pBackground = nullptr;         // a subview or null
    SdkView* m_pSelectedBackground = nullptr; // a subview or null
    bool m_bSelected = false;
    bool m_bHighlighted = false;
    float m_fTouchX = 0, m_fTouchY = 0, m_fStartY = 0; // window points
    bool m_bDragged = false;
};
