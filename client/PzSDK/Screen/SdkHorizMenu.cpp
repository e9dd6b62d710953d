/*
 * Lays the titles side by side on a strip view and scrolls by moving that strip's frame to the
 * left under the menu's clipping. reloadData builds the labels and their widths, layoutSubviews
 * turns the widths into positions, and setContentOffsetX clamps the offset used by drags,
 * selection and layout alike. The touch handlers share m_bDragging, which decides whether a touch
 * ends as a scroll or as a tap. Setting a data source only stores it: the titles appear after
 * reloadData.
 */
#include "SdkHorizMenu.h"

#include <algorithm>
#include <cmath>

#include "SdkAnimation.h"
#include "SdkImageView.h"
#include "SdkLabel.h"

namespace SdkHorizMenu_cpp {

// Points a touch may move and still be a tap.
constexpr float kTapSlop = 8.0f;
// The plain mark under the selected title, when the data source gives no picture.
constexpr float kMarkHeight = 3.0f;

} // namespace SdkHorizMenu_cpp

SdkHorizMenu::SdkHorizMenu(const SdkRect& frame) : SdkView(frame) {
    setClipRectSetting(true);
    m_pStrip = new SdkView(bounds());
    m_pStrip->setUserInteractionEnabled(false);
    addSubview(m_pStrip);
    m_pMark = new SdkImageView(SdkRect());
    m_pMark->setHidden(true);
    // The mark sits in the strip, so it scrolls with the titles, and it goes in before any label.
    m_pStrip->addSubview(m_pMark);
}

SdkLabel* SdkHorizMenu::itemLabel(int index) const {
    return index >= 0 && index < itemCount() ? m_vItems[static_cast<size_t>(index)].label : nullptr;
}

void SdkHorizMenu::reloadData() {
    for (Item& item : m_vItems) {
        item.label->removeFromSuperview();
    }
    m_vItems.clear();
    // Cleared before the layout below, because refreshSelection indexes m_vItems with it and the
    // new list may be shorter.
    m_nSelected = -1;
    const int n = m_pSource != nullptr ? std::max(0, m_pSource->numberOfItemsForMenu(this)) : 0;
    for (int i = 0; i < n; ++i) {
        Item item;
        item.label = new SdkLabel;
        item.label->setFontSize(kFontSize);
        item.label->setAlignment(kSdkAlignCenter);
        item.label->setTextColor(kTitleColor);
        item.label->setText(m_pSource->titleForItemAtIndex(this, i));
        // A title 40.3 points wide gives 41 + 2 * 16 = 73.
        item.w = std::ceil(item.label->textWidth()) + 2 * kItemPadding;
        m_pStrip->addSubview(item.label);
        m_vItems.push_back(item);
    }
    m_pMark->setImageNamed(m_pSource != nullptr ? m_pSource->selectedItemImageForMenu(this) : std::string());
    m_fOffsetX = 0;
    layoutSubviews();
}

void SdkHorizMenu::layoutSubviews() {
    float x = 0;
    for (Item& item : m_vItems) {
        item.x = x;
        item.label->setFrame(SdkRect(x, 0, item.w, frame().h));
        x += item.w;
    }
    m_fStripWidth = x;
    // Clamped again, since a new width of the titles or the menu can leave the old offset past the
    // end.
    setContentOffsetX(m_fOffsetX);
    refreshSelection(false);
}

float SdkHorizMenu::maxOffset() const {
    // Titles of 500 points in a menu of 320 scroll by up to 180; titles that fit give 0.
    return std::max(0.0f, m_fStripWidth - frame().w);
}

void SdkHorizMenu::setContentOffsetX(float x) {
    m_fOffsetX = std::min(std::max(0.0f, x), maxOffset());
    m_pStrip->setFrame(SdkRect(-m_fOffsetX, 0, std::max(m_fStripWidth, frame().w), frame().h));
}

void SdkHorizMenu::setSelectedIndex(int index, bool animated) {
    if (index < 0 || index >= itemCount()) {
        return;
    }
    m_nSelected = index;
    // The chosen title is brought fully into view.
    const Item& item = m_vItems[static_cast<size_t>(index)];
    // With offset 0 and width 320, an item at 300 that is 80 wide ends at 380, so the offset
    // becomes 60.
    if (item.x < m_fOffsetX) {
        setContentOffsetX(item.x);
    } else if (item.x + item.w > m_fOffsetX + frame().w) {
        setContentOffsetX(item.x + item.w - frame().w);
    }
    refreshSelection(animated);
}

void SdkHorizMenu::refreshSelection(bool animated) {
    for (int i = 0; i < itemCount(); ++i) {
        m_vItems[static_cast<size_t>(i)].label->setTextColor(i == m_nSelected ? kSelectedTitleColor : kTitleColor);
    }
    if (m_nSelected < 0) {
        m_pMark->setHidden(true);
        return;
    }
    const Item& item = m_vItems[static_cast<size_t>(m_nSelected)];
    const bool picture = !m_pMark->imageName().empty();
    const SdkRect want = picture ? SdkRect(item.x, 0, item.w, frame().h)
                                 : SdkRect(item.x + kItemPadding / 2, frame().h - SdkHorizMenu_cpp::kMarkHeight,
                                           item.w - kItemPadding, SdkHorizMenu_cpp::kMarkHeight);
    m_pMark->setBackgroundColor(picture ? 0 : kSelectedTitleColor);
    const bool wasHidden = m_pMark->isHidden();
    m_pMark->setHidden(false);
    // A mark that was hidden has no earlier place to slide from, so it is set down at once.
    if (animated && !wasHidden) {
        sdkAnimate(0.2f, [this, want] { m_pMark->setFrame(want); });
    } else {
        m_pMark->setFrame(want);
    }
}

bool SdkHorizMenu::touchesBegan(float x, float) {
    m_bDragging = false;
    m_fTouchStartX = m_fTouchLastX = x;
    return true;
}

void SdkHorizMenu::touchesMoved(float x, float, bool) {
    if (!m_bDragging && std::abs(x - m_fTouchStartX) >= SdkHorizMenu_cpp::kTapSlop) {
        m_bDragging = true;
    }
    if (m_bDragging) {
        // Moves by the last step only. A touch going 100, 105, 109 starts dragging at 109 and
        // scrolls 4, not 9, so the strip does not jump.
        setContentOffsetX(m_fOffsetX - (x - m_fTouchLastX));
    }
    m_fTouchLastX = x;
}

void SdkHorizMenu::touchesEnded(float x, float, bool inside) {
    if (m_bDragging || !inside) {
        m_bDragging = false;
        return;
    }
    const float stripX = x + m_fOffsetX;
    for (int i = 0; i < itemCount(); ++i) {
        const Item& item = m_vItems[static_cast<size_t>(i)];
        // The right edge is excluded, so a tap on a shared edge picks one item, the right one.
        if (stripX >= item.x && stripX < item.x + item.w) {
            setSelectedIndex(i, true);
            // Told after the selection is set, so selectedIndex() already agrees; item is not used
            // afterwards, as the delegate may reload the menu.
            if (m_pDelegate != nullptr) {
                m_pDelegate->horizMenuItemSelectedAtIndex(this, i);
            }
            return;
        }
    }
}
