/*
 * Keeps one cell per row, stacks the cells by row height inside the scroll view, and maps points
 * back to rows by dividing by that height. The index in m_vCells is the row number, and selection,
 * highlight and hit testing all rely on it. reloadData moves the old cells to the pool before it
 * asks the data source, which can then dequeue them; placeCells afterwards sets the frames and the
 * content size. Touches come from the scroll view as a press, which highlights a row, and a tap,
 * which selects one and tells the delegate.
 */
#include "SdkTableView.h"

#include <algorithm>
#include <cmath>

#include "SdkLabel.h"
#include "app_gl.h"

namespace SdkTableView_cpp {

const float kTextInset = 10.0f;
const uint32_t kSelectedColor = 0xFFD9D9D9u;
const uint32_t kSeparatorColor = 0xFFE0E0E0u;

} // namespace SdkTableView_cpp

// The size here is a starting one; placeCells gives the cell its row's frame. m_pDetail stays null
// in the default style, and layoutSubviews takes that null as the sign of a one-line cell, so the
// labels are made before the layout at the end.
SdkTableViewCell::SdkTableViewCell(SdkTableViewCellStyle style, const std::string& reuseIdentifier)
    : SdkView(SdkRect(0, 0, 320, SdkTableView::kDefaultRowHeight)), m_eStyle(style), m_sReuse(reuseIdentifier) {
    setBackgroundColor(0xFFFFFFFFu);
    m_pText = new SdkLabel;
    m_pText->setFontSize(style == kSdkCellStyleSubtitle ? 15 : 17);
    m_pText->setTextColor(0xFF000000u);
    m_pText->setUserInteractionEnabled(false);
    m_pText->setOutlet("textLabel");
    addSubview(m_pText);
    if (style == kSdkCellStyleSubtitle) {
        m_pDetail = new SdkLabel;
        m_pDetail->setFontSize(12);
        m_pDetail->setTextColor(0xFF808080u);
        m_pDetail->setUserInteractionEnabled(false);
        m_pDetail->setOutlet("detailTextLabel");
        addSubview(m_pDetail);
    }
    layoutSubviews();
}

void SdkTableViewCell::setAccessoryView(SdkView* view) {
    // Without this return, setting the same view again would remove it and then add it back.
    if (m_pAccessory == view) {
        return;
    }
    if (m_pAccessory != nullptr) {
        m_pAccessory->removeFromSuperview();
    }
    m_pAccessory = view;
    if (view != nullptr) {
        addSubview(view);
    }
    layoutSubviews();
}

void SdkTableViewCell::setSelected(bool selected, bool animated) {
    (void)animated;
    m_bSelected = selected;
}

void SdkTableViewCell::setHighlighted(bool highlighted) {
    m_bHighlighted = highlighted;
}

// The labels share the row's height; the subtitle's two lines split it.
void SdkTableViewCell::layoutSubviews() {
    using namespace SdkTableView_cpp;
    const float w = frame().w, h = frame().h;
    float right = w;
    // In a 320 by 44 cell a 40 by 20 accessory goes to (280, 12), and the text gets 280 - 20 = 260
    // points of width.
    if (m_pAccessory != nullptr) {
        const SdkRect a = m_pAccessory->frame();
        m_pAccessory->setFrame(SdkRect(w - a.w, (h - a.h) / 2, a.w, a.h));
        right = w - a.w;
    }
    const float textW = std::max(0.0f, right - 2 * kTextInset);
    if (m_pDetail == nullptr) {
        m_pText->setFrame(SdkRect(kTextInset, 0, textW, h));
        return;
    }
    const bool hasText = !m_pText->text().empty();
    if (!hasText) {
        // Only the detail line: it takes the row's middle.
        m_pText->setFrame(SdkRect(kTextInset, 0, textW, 0));
        m_pDetail->setFrame(SdkRect(kTextInset, 0, textW, h));
        return;
    }
    // At a height of 44 the split falls at 24.2: the text runs from 2 to 24.2 and the detail from
    // 24.2 to 42, which leaves 2 points free at both ends.
    m_pText->setFrame(SdkRect(kTextInset, 2, textW, h * 0.55f - 2));
    m_pDetail->setFrame(SdkRect(kTextInset, h * 0.55f, textW, h * 0.45f - 2));
}

void SdkTableViewCell::paintBackground() {
    using namespace SdkTableView_cpp;
    // Selection and highlight share one colour, so a cell goes back to its own background only
    // when both are off. A fill whose top byte is zero is not drawn.
    const uint32_t fill = (m_bSelected || m_bHighlighted) ? kSelectedColor : backgroundColor();
    if ((fill >> 24) != 0) {
        fillRect(0, 0, getWidth(), getHeight(), fill, 1);
    }
}

// The lines between rows go over the cells, so a cell rounded a unit taller
// than its row never hides the one above it.
void SdkTableView::paintComponents() {
    SdkView::paintComponents();
    const float scale = sdkPointScale();
    for (int row = 1; row <= numberOfRows(); ++row) {
        // Each line lies on the bottom edge of its row, so counting from 1 also draws one under
        // the last row. Edges outside the frame are skipped.
        const float y = static_cast<float>(row) * m_fRowHeight - shownOriginY();
        if (y <= 0 || y > frame().h) {
            continue;
        }
        // The line takes the last unit inside the row: at a scale of 2, the edge at 44 points is
        // unit 88 and the line is drawn at 87.
        const int uy = static_cast<int>(std::lround(y * scale)) - 1;
        fillRect(0, uy, getWidth(), 1, SdkTableView_cpp::kSeparatorColor, 1);
    }
}

SdkTableView::SdkTableView(const SdkRect& frame) : SdkScrollView(frame) {}

SdkTableView::~SdkTableView() {
    // Pooled cells are detached and so are no longer subviews; they have to be deleted here. The
    // cells in m_vCells are still subviews and are not touched.
    for (SdkTableViewCell* c : m_vPool) {
        delete c;
    }
}

void SdkTableView::setRowHeight(float points) {
    // The minimum of 1 keeps the division in indexPathForRowAtPoint away from zero.
    m_fRowHeight = std::max(1.0f, points);
    placeCells();
}

void SdkTableView::reloadData() {
    // States are reset here so that a reused cell does not bring an old selection or highlight to
    // its new row.
    for (SdkTableViewCell* c : m_vCells) {
        c->detachFromSuperview();
        c->setSelected(false);
        c->setHighlighted(false);
        m_vPool.push_back(c);
    }
    m_vCells.clear();
    m_nSelected = -1;
    m_nPressed = -1;
    // No data source, or a negative count, gives an empty table.
    const int rows = m_pDataSource != nullptr ? std::max(0, m_pDataSource->tableViewNumberOfRows(this)) : 0;
    for (int row = 0; row < rows; ++row) {
        SdkTableViewCell* cell = m_pDataSource->tableViewCellForRow(this, row);
        if (cell == nullptr) {
            // A null answer still gets a blank cell, otherwise the later cells would sit at the
            // wrong index.
            cell = new SdkTableViewCell(kSdkCellStyleDefault, std::string());
        }
        m_vCells.push_back(cell);
        addSubview(cell);
    }
    // The pool keeps what the rows did not take again, for the next reload.
    placeCells();
}

SdkTableViewCell* SdkTableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
    for (auto it = m_vPool.begin(); it != m_vPool.end(); ++it) {
        if ((*it)->reuseIdentifier() == identifier) {
            SdkTableViewCell* cell = *it;
            // The cell leaves the pool as it is handed out, so it can't be given to two rows or be
            // deleted by the destructor while it is in use.
            m_vPool.erase(it);
            return cell;
        }
    }
    return nullptr;
}

void SdkTableView::placeCells() {
    const float w = frame().w;
    for (size_t i = 0; i < m_vCells.size(); ++i) {
        m_vCells[i]->setFrame(SdkRect(0, static_cast<float>(i) * m_fRowHeight, w, m_fRowHeight));
    }
    // Ten rows of 44 make a content height of 440; in a frame 300 high the largest offset is then
    // 140.
    setContentSize(w, static_cast<float>(m_vCells.size()) * m_fRowHeight);
}

void SdkTableView::layoutSubviews() {
    placeCells();
}

SdkTableViewCell* SdkTableView::cellForRow(int row) const {
    if (row < 0 || row >= numberOfRows()) {
        return nullptr;
    }
    // With rows of 44 and an offset of 100, row 1 spans -56 to -12 and gives null, while row 3
    // starts at 32 and is returned if the frame is taller than that.
    const float top = static_cast<float>(row) * m_fRowHeight - contentOffsetY();
    if (top + m_fRowHeight <= 0 || top >= frame().h) {
        return nullptr;
    }
    return m_vCells[static_cast<size_t>(row)];
}

std::vector<SdkTableViewCell*> SdkTableView::visibleCells() const {
    std::vector<SdkTableViewCell*> out;
    for (int row = 0; row < numberOfRows(); ++row) {
        if (SdkTableViewCell* c = cellForRow(row)) {
            out.push_back(c);
        }
    }
    return out;
}

int SdkTableView::indexPathForRowAtPoint(float x, float y) const {
    // At an offset of 100, y = 10 is 110 in the content, and 110 / 44 = 2.5 gives row 2. When the
    // content is pulled down past its top, a point above row 0 comes out negative and gives -1.
    const float cy = y + contentOffsetY();
    if (x < 0 || x >= frame().w || cy < 0) {
        return -1;
    }
    const int row = static_cast<int>(std::floor(cy / m_fRowHeight));
    return row < numberOfRows() ? row : -1;
}

int SdkTableView::indexPathForRowAtWindowPoint(float x, float y) const {
    convertFromWindow(x, y);
    return indexPathForRowAtPoint(x, y);
}

void SdkTableView::selectRow(int row, bool animated) {
    // The old row is cleared first, so selecting the same row again leaves it selected. A row out
    // of range just clears the selection. The delegate is not told from here, only from tapped.
    if (m_nSelected >= 0 && m_nSelected < numberOfRows()) {
        m_vCells[static_cast<size_t>(m_nSelected)]->setSelected(false, animated);
    }
    m_nSelected = (row >= 0 && row < numberOfRows()) ? row : -1;
    if (m_nSelected >= 0) {
        m_vCells[static_cast<size_t>(m_nSelected)]->setSelected(true, animated);
    }
}

void SdkTableView::deselectRowAtIndexPath(int row, bool animated) {
    if (row >= 0 && row < numberOfRows()) {
        m_vCells[static_cast<size_t>(row)]->setSelected(false, animated);
    }
    if (row == m_nSelected) {
        m_nSelected = -1;
    }
}

void SdkTableView::pressBegan(float x, float y) {
    m_nPressed = indexPathForRowAtPoint(x, y);
    if (m_nPressed >= 0) {
        m_vCells[static_cast<size_t>(m_nPressed)]->setHighlighted(true);
    }
}

void SdkTableView::pressEnded() {
    if (m_nPressed >= 0 && m_nPressed < numberOfRows()) {
        m_vCells[static_cast<size_t>(m_nPressed)]->setHighlighted(false);
    }
    // Setting -1 makes a repeated call harmless, as when a drag that already ended the press is
    // cancelled.
    m_nPressed = -1;
}

void SdkTableView::tapped(float x, float y) {
    // The row comes from the release point, not from m_nPressed. With scrolling off no touch turns
    // into a drag, so a press on row 1 released on row 3 selects row 3.
    const int row = indexPathForRowAtPoint(x, y);
    if (row < 0) {
        return;
    }
    selectRow(row, false);
    // The delegate may reload or take the table away.
    if (m_pDelegate != nullptr) {
        m_pDelegate->tableViewDidSelectRow(this, row);
    }
}
