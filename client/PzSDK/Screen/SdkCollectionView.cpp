/*
 * Lays sections of items out in rows, fills them with views from a data source and scrolls by
 * moving one content view inside the grid. reloadData drives the work: recycleShown pools the old
 * views, computeLayout measures everything into m_vSections, and then the data source is asked for
 * each view. While it answers, it calls back into the dequeue methods, which reach makeView with
 * the frame left in m_pendingFrame. The lookups answer from m_vSections, so they reflect the last
 * layout. Scrolling goes through setContentOffsetY, and selection is m_vSelected painted onto the
 * cells by applySelection.
 */
#include "SdkCollectionView.h"

#include <algorithm>

#include "SdkAnimation.h"
#include "app_os.h"

namespace SdkCollectionView_cpp {

const std::string kCellKind = "cell";

// The kind keeps equal names apart: "title" registered as a header is "header/title", while a cell
// of that name is pooled as "cell/title".
std::string poolKey(const std::string& kind, const std::string& name) {
    return kind + "/" + name;
}

// The grid's content: the views it shows, moved up by the offset; it lets
// touches between them reach the grid.
class ContentView : public SdkView {
public:
    const char* sdkClassName() const override { return "SdkCollectionContent"; }
};

} // namespace SdkCollectionView_cpp

// This and the five defaults below read the grid's layout at the moment of the call, so a change
// made through collectionViewLayout() shows at the next layout.
SdkSize SdkCollectionViewDelegateFlowLayout::sizeForItemAtIndexPath(SdkCollectionView* grid, const SdkIndexPath&) {
    return grid->collectionViewLayout().itemSize;
}

SdkEdgeInsets SdkCollectionViewDelegateFlowLayout::insetForSectionAtIndex(SdkCollectionView* grid, int) {
    return grid->collectionViewLayout().sectionInset;
}

float SdkCollectionViewDelegateFlowLayout::minimumLineSpacingForSectionAtIndex(SdkCollectionView* grid, int) {
    return grid->collectionViewLayout().minimumLineSpacing;
}

float SdkCollectionViewDelegateFlowLayout::minimumInteritemSpacingForSectionAtIndex(SdkCollectionView* grid, int) {
    return grid->collectionViewLayout().minimumInteritemSpacing;
}

SdkSize SdkCollectionViewDelegateFlowLayout::referenceSizeForHeaderInSection(SdkCollectionView* grid, int) {
    return grid->collectionViewLayout().headerReferenceSize;
}

SdkSize SdkCollectionViewDelegateFlowLayout::referenceSizeForFooterInSection(SdkCollectionView* grid, int) {
    return grid->collectionViewLayout().footerReferenceSize;
}

SdkCollectionView::SdkCollectionView(const SdkRect& frame, const SdkCollectionViewFlowLayout& layout)
    : SdkView(frame), m_layout(layout) {
    setClipRectSetting(true);
    m_pContentView = new SdkCollectionView_cpp::ContentView;
    m_pContentView->setPassesTouches(true);
    m_pContentView->setFrame(SdkRect(0, 0, frame.w, frame.h));
    addSubview(m_pContentView);
}

SdkCollectionView::~SdkCollectionView() {
    // Pooled views were detached from their superview, so the pools are their only owner. Views
    // still shown belong to the content view and are not in any pool.
    for (auto& pool : m_mPools) {
        for (SdkCollectionReusableView* v : pool.second) {
            delete v;
        }
    }
    m_mPools.clear();
}

void SdkCollectionView::registerCell(const std::string& reuseIdentifier, CellMaker maker) {
    m_mCellMakers[reuseIdentifier] = std::move(maker);
}

void SdkCollectionView::registerSupplementaryView(const std::string& kind, const std::string& reuseIdentifier,
                                                  ViewMaker maker) {
    m_mViewMakers[SdkCollectionView_cpp::poolKey(kind, reuseIdentifier)] = std::move(maker);
}

// Takes the view pooled last under key, or else calls the registered maker. A view handed out
// leaves its pool, so it is not handed out twice. Null comes back only when the pool is empty and
// no maker gives a view.
SdkCollectionReusableView* SdkCollectionView::makeView(const std::string& key, const std::string& reuseIdentifier,
                                                       const SdkRect& frame, bool cell) {
    std::vector<SdkCollectionReusableView*>& pool = m_mPools[key];
    SdkCollectionReusableView* view = nullptr;
    if (!pool.empty()) {
        view = pool.back();
        pool.pop_back();
        // Only a pooled view needs resetting and a new frame; a maker receives the frame as its
        // argument.
        view->prepareForReuse();
        view->setFrame(frame);
    } else if (cell) {
        // Cell makers are stored under the bare name and supplementary makers under the full key,
        // hence the two lookups. Calling an empty std::function would throw, so it is tested
        // first.
        auto it = m_mCellMakers.find(reuseIdentifier);
        if (it != m_mCellMakers.end() && it->second) {
            view = it->second(frame);
        }
    } else {
        auto it = m_mViewMakers.find(key);
        if (it != m_mViewMakers.end() && it->second) {
            view = it->second(frame);
        }
    }
    if (view == nullptr) {
        appLog("sdk: the grid has no view registered as %s", key.c_str());
        return nullptr;
    }
    // recycleShown rebuilds the pool key from this name, so it must be set for the view to return
    // to the pool it is dequeued from.
    view->m_sReuse = reuseIdentifier;
    return view;
}

SdkCollectionViewCell* SdkCollectionView::dequeueReusableCell(const std::string& reuseIdentifier,
                                                              const SdkIndexPath& path) {
    (void)path;
    // The path plays no part: the frame comes from m_pendingFrame, which reloadData sets just
    // before it asks for this item.
    SdkCollectionReusableView* v =
        makeView(SdkCollectionView_cpp::poolKey(SdkCollectionView_cpp::kCellKind, reuseIdentifier), reuseIdentifier,
                 m_pendingFrame, true);
    auto* cell = dynamic_cast<SdkCollectionViewCell*>(v);
    // Testing v as well keeps a missing view, already logged by makeView, from being logged again
    // as a wrong type.
    if (v != nullptr && cell == nullptr) {
        appLog("sdk: the grid's view %s is not a cell", reuseIdentifier.c_str());
        delete v;
    }
    return cell;
}

SdkCollectionReusableView* SdkCollectionView::dequeueReusableSupplementaryView(const std::string& kind,
                                                                               const std::string& reuseIdentifier,
                                                                               const SdkIndexPath& path) {
    (void)path;
    return makeView(SdkCollectionView_cpp::poolKey(kind, reuseIdentifier), reuseIdentifier, m_pendingFrame, false);
}

// Moves the shown views into their pools and forgets the sections. It has to run before
// computeLayout, which overwrites m_vSections and with it the pointers to these views.
void SdkCollectionView::recycleShown() {
    auto recycle = [this](SdkCollectionReusableView* v, const std::string& kind) {
        // Slots may be null where the data source gave no view, and a view may have been deleted
        // elsewhere since it was shown.
        if (v == nullptr || !SdkView::isLive(v)) {
            return;
        }
        v->detachFromSuperview();
        v->m_pGrid = nullptr;
        m_mPools[SdkCollectionView_cpp::poolKey(kind, v->reuseIdentifier())].push_back(v);
    };
    for (Section& s : m_vSections) {
        for (SdkCollectionViewCell* c : s.cells) {
            recycle(c, SdkCollectionView_cpp::kCellKind);
        }
        recycle(s.headerView, kSdkCollectionElementKindSectionHeader);
        recycle(s.footerView, kSdkCollectionElementKindSectionFooter);
    }
    m_vSections.clear();
}

// Fills m_vSections and m_contentSize by running y down the content: header, top inset, rows,
// bottom inset, footer, then the next section. It makes no views; header, item and footer frames
// are in content points.
void SdkCollectionView::computeLayout() {
    const float width = frame().w;
    // Without a delegate, a plain base object answers from the grid's own layout, so the code
    // below needs no null checks on d.
    SdkCollectionViewDelegateFlowLayout fallback;
    SdkCollectionViewDelegateFlowLayout* d = m_pDelegate != nullptr ? m_pDelegate : &fallback;
    // A negative count is taken as 0; cast to size_t it would become a huge size. With no data
    // source there are no sections, so the loop never touches m_pSource.
    const int sections = m_pSource != nullptr ? std::max(0, m_pSource->numberOfSectionsInCollectionView(this)) : 0;
    float y = 0;
    m_vSections.assign(static_cast<size_t>(sections), Section());
    for (int s = 0; s < sections; ++s) {
        Section& sec = m_vSections[static_cast<size_t>(s)];
        sec.items = std::max(0, m_pSource->numberOfItemsInSection(this, s));
        const SdkEdgeInsets inset = d->insetForSectionAtIndex(this, s);
        const float lineSpacing = d->minimumLineSpacingForSectionAtIndex(this, s);
        const float itemSpacing = d->minimumInteritemSpacingForSectionAtIndex(this, s);
        const SdkSize header = d->referenceSizeForHeaderInSection(this, s);
        // Only the height counts: a header or footer spans the grid's full width and ignores the
        // side insets.
        if (header.h > 0) {
            sec.header = SdkRect(0, y, width, header.h);
            y += header.h;
        }
        y += inset.top;
        const float avail = width - inset.left - inset.right;
        std::vector<SdkSize> sizes;
        for (int i = 0; i < sec.items; ++i) {
            sizes.push_back(d->sizeForItemAtIndexPath(this, SdkIndexPath(s, i)));
        }
        sec.itemFrames.assign(sizes.size(), SdkRect());
        // Rows: as many items as fit at the least spacing; the spare width is
        // shared between the gaps, and an item alone in its row is centred.
        size_t first = 0;
        bool firstRow = true;
        while (first < sizes.size()) {
            // The first item is taken without a width test, so one wider than avail still gets a
            // row and the loop moves on. With avail 300, spacing 10 and items 90 wide, used goes
            // 90, 190, 290; a fourth would need 390, so the row holds three.
            size_t end = first + 1;
            float used = sizes[first].w;
            while (end < sizes.size() && used + itemSpacing + sizes[end].w <= avail) {
                used += itemSpacing + sizes[end].w;
                ++end;
            }
            float rowHeight = 0, itemsWidth = 0;
            for (size_t i = first; i < end; ++i) {
                rowHeight = std::max(rowHeight, sizes[i].h);
                itemsWidth += sizes[i].w;
            }
            if (!firstRow) {
                y += lineSpacing;
            }
            const size_t n = end - first;
            // Three items 90 wide in 300 leave 30 for two gaps of 15. With a left inset of 10 they
            // start at 10, 115 and 220, and the last ends at 310. A lone item starts at 10 + 210 /
            // 2 = 115.
            const float gap = n > 1 ? (avail - itemsWidth) / static_cast<float>(n - 1) : 0;
            float x = inset.left + (n == 1 ? (avail - itemsWidth) / 2 : 0);
            for (size_t i = first; i < end; ++i) {
                // Items shorter than their row sit in its middle.
                sec.itemFrames[i] = SdkRect(x, y + (rowHeight - sizes[i].h) / 2, sizes[i].w, sizes[i].h);
                x += sizes[i].w + gap;
            }
            y += rowHeight;
            first = end;
            firstRow = false;
        }
        y += inset.bottom;
        const SdkSize footer = d->referenceSizeForFooterInSection(this, s);
        if (footer.h > 0) {
            sec.footer = SdkRect(0, y, width, footer.h);
            y += footer.h;
        }
    }
    m_contentSize = SdkSize(width, y);
}

// The order matters: old views go to the pools first so that the data source can get them back,
// and the frames must exist before views are asked for.
void SdkCollectionView::reloadData() {
    recycleShown();
    computeLayout();
    m_pContentView->setFrame(SdkRect(0, -m_fOffsetY, frame().w, std::max(m_contentSize.h, frame().h)));
    // The selection keeps only an item that still exists.
    std::vector<SdkIndexPath> kept;
    // The sections are already the new ones here, so the test is against the new counts. With 5
    // items left in section 0, item 4 stays selected and item 5 is dropped.
    for (const SdkIndexPath& p : m_vSelected) {
        if (p.section >= 0 && p.section < numberOfSections() && p.item >= 0 &&
            p.item < m_vSections[static_cast<size_t>(p.section)].items) {
            kept.push_back(p);
        }
    }
    m_vSelected = kept;
    for (int s = 0; s < numberOfSections(); ++s) {
        // Views are asked for in section order: header, items, footer.
        Section& sec = m_vSections[static_cast<size_t>(s)];
        auto extra = [this, s](const SdkRect& f, const char* kind) -> SdkCollectionReusableView* {
            if (f.h <= 0) {
                return nullptr;
            }
            // A dequeue made inside the call below reads this frame, so it must be set before the
            // data source is asked.
            m_pendingFrame = f;
            SdkCollectionReusableView* v = m_pSource->viewForSupplementaryElementOfKind(this, kind, SdkIndexPath(s, 0));
            if (v != nullptr) {
                // The frame is set again because the data source decides which view it returns and
                // may have changed its frame.
                v->setFrame(f);
                v->m_pGrid = this;
                m_pContentView->addSubview(v);
            }
            return v;
        };
        sec.headerView = extra(sec.header, kSdkCollectionElementKindSectionHeader);
        sec.cells.assign(sec.itemFrames.size(), nullptr);
        for (size_t i = 0; i < sec.itemFrames.size(); ++i) {
            m_pendingFrame = sec.itemFrames[i];
            SdkCollectionViewCell* cell = m_pSource->cellForItemAtIndexPath(this, SdkIndexPath(s, static_cast<int>(i)));
            // The slot stays null, so indexes in cells and itemFrames still match; code that reads
            // cells has to allow for null.
            if (cell == nullptr) {
                continue;
            }
            cell->setFrame(sec.itemFrames[i]);
            cell->m_pGrid = this;
            m_pContentView->addSubview(cell);
            sec.cells[i] = cell;
        }
        sec.footerView = extra(sec.footer, kSdkCollectionElementKindSectionFooter);
    }
    // Reused cells may still carry the selected state of their former item, so every cell is set
    // anew.
    applySelection();
    // The new content may be shorter, so the old offset is clamped again. In a grid 400 high,
    // offset 500 becomes 200 when the content shrinks to 600.
    setContentOffsetY(m_fOffsetY, false);
}

// Answers from the last layout without asking the data source; a section out of range has 0 items.
int SdkCollectionView::numberOfItemsInSection(int section) const {
    return section >= 0 && section < numberOfSections() ? m_vSections[static_cast<size_t>(section)].items : 0;
}

SdkCollectionViewCell* SdkCollectionView::cellForItemAtIndexPath(const SdkIndexPath& path) const {
    if (path.section < 0 || path.section >= numberOfSections()) {
        return nullptr;
    }
    const Section& sec = m_vSections[static_cast<size_t>(path.section)];
    return path.item >= 0 && path.item < static_cast<int>(sec.cells.size()) ? sec.cells[static_cast<size_t>(path.item)]
                                                                            : nullptr;
}

SdkCollectionReusableView* SdkCollectionView::supplementaryView(const std::string& kind, int section) const {
    if (section < 0 || section >= numberOfSections()) {
        return nullptr;
    }
    const Section& sec = m_vSections[static_cast<size_t>(section)];
    // Any kind other than the header's gets the footer. kind is a std::string, so the text is
    // compared, not the pointer.
    return kind == kSdkCollectionElementKindSectionHeader ? sec.headerView : sec.footerView;
}

// A path outside the last layout gives a default rectangle. The frame is in content points, so
// scrolling does not change it.
SdkRect SdkCollectionView::layoutFrameForItem(const SdkIndexPath& path) const {
    if (path.section < 0 || path.section >= numberOfSections()) {
        return SdkRect();
    }
    const Section& sec = m_vSections[static_cast<size_t>(path.section)];
    return path.item >= 0 && path.item < static_cast<int>(sec.itemFrames.size())
               ? sec.itemFrames[static_cast<size_t>(path.item)]
               : SdkRect();
}

SdkRect SdkCollectionView::layoutFrameForSupplementary(const std::string& kind, int section) const {
    if (section < 0 || section >= numberOfSections()) {
        return SdkRect();
    }
    const Section& sec = m_vSections[static_cast<size_t>(section)];
    return kind == kSdkCollectionElementKindSectionHeader ? sec.header : sec.footer;
}

// Sets the state of every cell, true or false, so this one call both marks the new selection and
// clears the old one.
void SdkCollectionView::applySelection() {
    for (int s = 0; s < numberOfSections(); ++s) {
        const Section& sec = m_vSections[static_cast<size_t>(s)];
        for (size_t i = 0; i < sec.cells.size(); ++i) {
            if (sec.cells[i] != nullptr) {
                const SdkIndexPath p(s, static_cast<int>(i));
                sec.cells[i]->setSelected(std::find(m_vSelected.begin(), m_vSelected.end(), p) != m_vSelected.end());
            }
        }
    }
}

void SdkCollectionView::selectItemAtIndexPath(const SdkIndexPath& path, bool animated,
                                              SdkCollectionScrollPosition position) {
    // A path outside the layout changes nothing: the earlier selection and the offset both stay.
    if (path.section < 0 || path.section >= numberOfSections() || path.item < 0 ||
        path.item >= numberOfItemsInSection(path.section)) {
        return;
    }
    m_vSelected.assign(1, path);
    applySelection();
    const SdkRect f = layoutFrameForItem(path);
    // For an item at y 500, 100 high, in a grid 400 high, the offsets are 500 for top, 500 + 50 -
    // 200 = 350 for centred and 200 for bottom. setContentOffsetY clamps them, so items near the
    // ends may stop short of the place asked for.
    switch (position) {
    case kSdkScrollPositionTop:
        setContentOffsetY(f.y, animated);
        break;
    case kSdkScrollPositionCenteredVertically:
        setContentOffsetY(f.y + f.h / 2 - frame().h / 2, animated);
        break;
    case kSdkScrollPositionBottom:
        setContentOffsetY(f.y + f.h - frame().h, animated);
        break;
    case kSdkScrollPositionNone:
        break;
    }
}

void SdkCollectionView::deselectItemAtIndexPath(const SdkIndexPath& path, bool animated) {
    (void)animated;
    auto it = std::find(m_vSelected.begin(), m_vSelected.end(), path);
    if (it != m_vSelected.end()) {
        m_vSelected.erase(it);
        applySelection();
    }
}

std::vector<SdkIndexPath> SdkCollectionView::indexPathsForSelectedItems() const {
    return m_vSelected;
}

float SdkCollectionView::maxOffset() const {
    // Content 1000 high in a grid 400 high scrolls up to 600; content that fits gives 0, which
    // pins the offset.
    return std::max(0.0f, m_contentSize.h - frame().h);
}

void SdkCollectionView::setContentOffsetY(float y, bool animated) {
    // The offset takes its final value at once, even when animated; only the content view's frame
    // is left to the animation. contentOffsetY() therefore reports the target while the content is
    // still moving.
    m_fOffsetY = std::min(std::max(0.0f, y), maxOffset());
    const SdkRect want(0, -m_fOffsetY, frame().w, std::max(m_contentSize.h, frame().h));
    if (animated) {
        sdkAnimate(0.3f, [this, want] { m_pContentView->setFrame(want); });
    } else {
        m_pContentView->setFrame(want);
    }
}

void SdkCollectionView::layoutSubviews() {
    // A new width lays the rows out again.
    if (m_pSource != nullptr && !m_vSections.empty()) {
        reloadData();
    } else {
        setContentOffsetY(m_fOffsetY, false);
    }
}

// Searches by pointer among the cells now shown. Callers must test found, since the path returned
// on failure is only a default one.
SdkIndexPath SdkCollectionView::pathOfCell(const SdkCollectionViewCell* cell, bool& found) const {
    found = false;
    for (int s = 0; s < numberOfSections(); ++s) {
        const Section& sec = m_vSections[static_cast<size_t>(s)];
        for (size_t i = 0; i < sec.cells.size(); ++i) {
            if (sec.cells[i] == cell) {
                found = true;
                return SdkIndexPath(s, static_cast<int>(i));
            }
        }
    }
    return SdkIndexPath();
}

void SdkCollectionView::cellTapped(SdkCollectionViewCell* cell) {
    bool found = false;
    const SdkIndexPath path = pathOfCell(cell, found);
    if (!found || !m_bAllowsSelection) {
        return;
    }
    // A copy, because m_vSelected is replaced before the delegate hears of it and a callback may
    // change it again. The delegate thus sees the new selection already in place, and gets the
    // deselect call before the select call. Tapping the selected cell again sends only the select
    // call.
    std::vector<SdkIndexPath> before = m_vSelected;
    m_vSelected.assign(1, path);
    applySelection();
    for (const SdkIndexPath& p : before) {
        if (p != path && m_pDelegate != nullptr) {
            m_pDelegate->didDeselectItemAtIndexPath(this, p);
        }
    }
    if (m_pDelegate != nullptr) {
        m_pDelegate->didSelectItemAtIndexPath(this, path);
    }
}

void SdkCollectionView::cellDragged(SdkCollectionViewCell* cell, float dy) {
    (void)cell;
    // Dragging down by 30 at offset 100 gives 70: the content follows the finger, so the offset
    // moves against it.
    setContentOffsetY(m_fOffsetY - dy, false);
}

bool SdkCollectionView::touchesBegan(float, float y) {
    m_bDragging = true;
    m_fTouchY = y;
    return true;
}

void SdkCollectionView::touchesMoved(float, float y, bool) {
    if (m_bDragging) {
        // Each move counts from the last one, as m_fTouchY is updated below. Movement past an end
        // is dropped: at offset 0, dragging down 50 and then up 10 gives offset 10 at once.
        setContentOffsetY(m_fOffsetY - (y - m_fTouchY), false);
        m_fTouchY = y;
    }
}

void SdkCollectionView::touchesEnded(float, float, bool) {
    m_bDragging = false;
}
