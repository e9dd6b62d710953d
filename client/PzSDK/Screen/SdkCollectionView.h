// A grid of sections laid out by a flow layout, for the SDK's pages: each
// section has an optional header, its items in rows from the left (a row full
// when the next item does not fit within the section's insets), and an
// optional footer; the grid scrolls vertically when its content is taller
// than it. Cells and header and footer views are made by reuse name through
// the makers registered for it, and handed out again after reloadData. One
// item at a time is selected: a tap selects the tapped cell and tells the
// delegate. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SdkCollectionReusableView.h"

// The kinds of a section's extra views.
constexpr const char* kSdkCollectionElementKindSectionHeader = "header";
constexpr const char* kSdkCollectionElementKindSectionFooter = "footer";

// Where a selected item is scrolled to.
enum SdkCollectionScrollPosition {
    kSdkScrollPositionNone = 0,
    kSdkScrollPositionTop = 1,
    kSdkScrollPositionCenteredVertically = 2,
    kSdkScrollPositionBottom = 3,
};

// The layout's values for every section; the delegate may answer per section.
struct SdkCollectionViewFlowLayout {
    SdkSize itemSize = SdkSize(50, 50);
    SdkEdgeInsets sectionInset;
    float minimumInteritemSpacing = 10;
    float minimumLineSpacing = 10;
    SdkSize headerReferenceSize;
    SdkSize footerReferenceSize;
};

class SdkCollectionView;

class SdkCollectionViewDataSource {
public:
    virtual ~SdkCollectionViewDataSource() = default;
    virtual int numberOfSectionsInCollectionView(SdkCollectionView* grid) {
        (void)grid;
        return 1;
    }
    virtual int numberOfItemsInSection(SdkCollectionView* grid, int section) = 0;
    // A cell of the grid's dequeueReusableCell.
    virtual SdkCollectionViewCell* cellForItemAtIndexPath(SdkCollectionView* grid, const SdkIndexPath& path) = 0;
    // A header or footer of dequeueReusableSupplementaryView; asked only for a
    // section whose header or footer size is not empty. Null shows none.
    virtual SdkCollectionReusableView*
    viewForSupplementaryElementOfKind(SdkCollectionView* grid, const std::string& kind, const SdkIndexPath& path) {
        (void)grid;
        (void)kind;
        (void)path;
        return nullptr;
    }
};

// Every answer defaults to the layout's value.
class SdkCollectionViewDelegateFlowLayout {
public:
    virtual ~SdkCollectionViewDelegateFlowLayout() = default;
    virtual SdkSize sizeForItemAtIndexPath(SdkCollectionView* grid, const SdkIndexPath& path);
    virtual SdkEdgeInsets insetForSectionAtIndex(SdkCollectionView* grid, int section);
    virtual float minimumLineSpacingForSectionAtIndex(SdkCollectionView* grid, int section);
    virtual float minimumInteritemSpacingForSectionAtIndex(SdkCollectionView* grid, int section);
    virtual SdkSize referenceSizeForHeaderInSection(SdkCollectionView* grid, int section);
    virtual SdkSize referenceSizeForFooterInSection(SdkCollectionView* grid, int section);
    // A tap's selection (not one made by selectItemAtIndexPath).
    virtual void didSelectItemAtIndexPath(SdkCollectionView* grid, const SdkIndexPath& path) {
        (void)grid;
        (void)path;
    }
    virtual void didDeselectItemAtIndexPath(SdkCollectionView* grid, const SdkIndexPath& path) {
        (void)grid;
        (void)path;
    }
};

class SdkCollectionView : public SdkView {
public:
    using CellMaker = std::function<SdkCollectionViewCell*(const SdkRect& frame)>;
    using ViewMaker = std::function<SdkCollectionReusableView*(const SdkRect& frame)>;

    SdkCollectionView(const SdkRect& frame, const SdkCollectionViewFlowLayout& layout);
    ~SdkCollectionView() override;
    const char* sdkClassName() const override { return "SdkCollectionView"; }

    // Not owned; both must outlive the grid or be set to null first.
    void setDataSource(SdkCollectionViewDataSource* source) { m_pSource = source; }
    void setDelegate(SdkCollectionViewDelegateFlowLayout* delegate) { m_pDelegate = delegate; }
    SdkCollectionViewFlowLayout& collectionViewLayout() { return m_layout; }

    // A maker per reuse name; registering a name again replaces its maker.
    void registerCell(const std::string& reuseIdentifier, CellMaker maker);
    void registerSupplementaryView(const std::string& kind, const std::string& reuseIdentifier, ViewMaker maker);
    // For the data source, inside cellForItemAtIndexPath (or the view call):
    // a waiting view of that name, else a new one; null for a name not
    // registered (logged). The view has the item's size.
    SdkCollectionViewCell* dequeueReusableCell(const std::string& reuseIdentifier, const SdkIndexPath& path);
    SdkCollectionReusableView* dequeueReusableSupplementaryView(const std::string& kind,
                                                                const std::string& reuseIdentifier,
                                                                const SdkIndexPath& path);

    // Asks the data source and the delegate again and lays everything out; the
    // selection stays where its item still exists.
    void reloadData();
    int numberOfSections() const { return static_cast<int>(m_vSections.size()); }
    int numberOfItemsInSection(int section) const;
    // The cell shown for an item, or null.
    SdkCollectionViewCell* cellForItemAtIndexPath(const SdkIndexPath& path) const;
    SdkCollectionReusableView* supplementaryView(const std::string& kind, int section) const;
    // The frame of an item, a header or a footer in the content's points (empty when none).
    SdkRect layoutFrameForItem(const SdkIndexPath& path) const;
    SdkRect layoutFrameForSupplementary(const std::string& kind, int section) const;
    SdkSize contentSize() const { return m_contentSize; }

    // Selection: one item; selecting another deselects the first. These do not
    // tell the delegate. A position other than none scrolls the item there.
    void selectItemAtIndexPath(const SdkIndexPath& path, bool animated, SdkCollectionScrollPosition position);
    void deselectItemAtIndexPath(const SdkIndexPath& path, bool animated);
    std::vector<SdkIndexPath> indexPathsForSelectedItems() const;
    void setAllowsSelection(bool allows) { m_bAllowsSelection = allows; }

    // The content's top-left point shown at the grid's top left; kept within
    // the content (0 when the content fits).
    void setContentOffsetY(float y, bool animated);
    float contentOffsetY() const { return m_fOffsetY; }

    void layoutSubviews() override;
    bool touchesBegan(float x, float y) override;
    void touchesMoved(float x, float y, bool inside) override;
    void touchesEnded(float x, float y, bool inside) override;

    // From the cells: a tap that ended on a cell, and its highlight.
    void cellTapped(SdkCollectionViewCell* cell);
    // A drag that began on a cell scrolls the grid (dy since the last move).
    void cellDragged(SdkCollectionViewCell* cell, float dy);

private:
    struct Section {
        int items = 0;
        SdkRect header, footer; // content points; empty when none
        std::vector<SdkRect> itemFrames;
        std::vector<SdkCollectionViewCell*> cells;       // owned by the content view
        SdkCollectionReusableView* headerView = nullptr; // owned by the content view
        SdkCollectionReusableView* footerView = nullptr;
    };
    void computeLayout();
    void recycleShown();
    void takeFromPool(SdkCollectionReusableView* view);
    float maxOffset() const;
    SdkIndexPath pathOfCell(const SdkCollectionViewCell* cell, bool& found) const;
    void applySelection();
    SdkCollectionReusableView* makeView(const std::string& poolKey, const std::string& reuseIdentifier,
                                        const SdkRect& frame, bool cell);

    SdkCollectionViewFlowLayout m_layout;
    SdkCollectionViewDataSource* m_pSource = nullptr;
    SdkCollectionViewDelegateFlowLayout* m_pDelegate = nullptr;
    SdkView* m_pContentView = nullptr; // a subview: the content, moved by the offset
    std::map<std::string, CellMaker> m_mCellMakers;
    std::map<std::string, ViewMaker> m_mViewMakers;                          // by kind + "/" + name
    std::map<std::string, std::vector<SdkCollectionReusableView*>> m_mPools; // owned, off the screen
    std::vector<Section> m_vSections;
    SdkSize m_contentSize;
    std::vector<SdkIndexPath> m_vSelected; // at most one
    bool m_bAllowsSelection = true;
    float m_fOffsetY = 0;
    // The touch under way, for dragging.
    bool m_bDragging = false;
    float m_fTouchY = 0;
    // Set while the data source is producing views, so dequeue knows the frame.
    SdkRect m_pendingFrame;
};
