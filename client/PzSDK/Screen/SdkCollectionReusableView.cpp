/*
 * Gives grid cells their layers, their lit look and their handling of touches. A cell stacks a
 * plain background, a selected background and its content, and refreshLook() shows them according
 * to the selected and highlighted flags. A touch starts as a possible tap and turns into a drag
 * once it strays too far; the cell then passes vertical steps to its grid, and otherwise reports a
 * tap when the touch ends inside.
 */
#include "SdkCollectionReusableView.h"

#include <cmath>

#include "SdkCollectionView.h"
#include "SdkLabel.h"

namespace SdkCollectionReusableView_cpp {

// Points a touch may move on a cell and still be a tap; further is a drag of the grid.
constexpr float kTapSlop = 8.0f;

// Goes through the whole tree below the view, so labels nested inside other views are lit too.
void lightLabels(SdkView* view, bool lit) {
    if (auto* label = dynamic_cast<SdkLabel*>(view)) {
        label->setHighlighted(lit);
    }
    for (SdkView* v : view->subviews()) {
        lightLabels(v, lit);
    }
}

} // namespace SdkCollectionReusableView_cpp

SdkCollectionReusableView::SdkCollectionReusableView(const SdkRect& frame) : SdkView(frame) {}

SdkCollectionViewCell::SdkCollectionViewCell(const SdkRect& frame) : SdkCollectionReusableView(frame) {
    m_pContent = new SdkView(bounds());
    m_pContent->setPassesTouches(true);
    addSubview(m_pContent);
}

// Setting the same view again keeps it in place, and null just removes the old one. The layout
// call at the end is needed because a newly added view must be sized and put back under the
// content.
void SdkCollectionViewCell::setBackgroundView(SdkView* view) {
    if (m_pBackground != nullptr && m_pBackground != view) {
        m_pBackground->removeFromSuperview();
    }
    m_pBackground = view;
    if (view != nullptr) {
        view->setUserInteractionEnabled(false);
        addSubview(view);
    }
    layoutSubviews();
}

void SdkCollectionViewCell::setSelectedBackgroundView(SdkView* view) {
    if (m_pSelectedBackground != nullptr && m_pSelectedBackground != view) {
        m_pSelectedBackground->removeFromSuperview();
    }
    m_pSelectedBackground = view;
    if (view != nullptr) {
        view->setUserInteractionEnabled(false);
        addSubview(view);
    }
    layoutSubviews();
}

void SdkCollectionViewCell::setSelected(bool selected) {
    m_bSelected = selected;
    refreshLook();
}

void SdkCollectionViewCell::setHighlighted(bool highlighted) {
    m_bHighlighted = highlighted;
    refreshLook();
}

// Without a selected background the plain one stays visible even when lit, and only the labels
// change.
void SdkCollectionViewCell::refreshLook() {
    const bool lit = m_bSelected || m_bHighlighted;
    if (m_pSelectedBackground != nullptr) {
        m_pSelectedBackground->setHidden(!lit);
    }
    if (m_pBackground != nullptr) {
        // The selected background covers the plain one only where it is drawn.
        m_pBackground->setHidden(lit && m_pSelectedBackground != nullptr);
    }
    SdkCollectionReusableView_cpp::lightLabels(m_pContent, lit);
}

void SdkCollectionViewCell::layoutSubviews() {
    // Backgrounds under the content, the selected one above the plain one.
    if (m_pBackground != nullptr) {
        m_pBackground->setFrame(bounds());
    }
    if (m_pSelectedBackground != nullptr) {
        m_pSelectedBackground->setFrame(bounds());
    }
    m_pContent->setFrame(bounds());
    if (m_pSelectedBackground != nullptr) {
        // Order counts: the selected background is raised first and the content after it, which
        // leaves plain, selected, content from back to front.
        bringSubviewToFront(m_pSelectedBackground);
    }
    bringSubviewToFront(m_pContent);
    refreshLook();
}

bool SdkCollectionViewCell::touchesBegan(float x, float y) {
    // Kept in window points: a drag moves the cell under the touch.
    float ox = 0, oy = 0;
    windowOrigin(ox, oy);
    m_fTouchX = x + ox;
    m_fTouchY = y + oy;
    m_fStartY = m_fTouchY;
    m_bDragged = false;
    setHighlighted(true);
    return true;
}

// Moving 5 points down and 3 across is still a tap; 8 points along either axis makes it a drag,
// and it stays one even if the finger comes back.
void SdkCollectionViewCell::touchesMoved(float x, float y, bool inside) {
    float ox = 0, oy = 0;
    windowOrigin(ox, oy);
    const float wx = x + ox, wy = y + oy;
    if (!m_bDragged && std::abs(wy - m_fStartY) < SdkCollectionReusableView_cpp::kTapSlop &&
        std::abs(wx - m_fTouchX) < SdkCollectionReusableView_cpp::kTapSlop) {
        if (m_bHighlighted != inside) {
            setHighlighted(inside);
        }
        return;
    }
    if (!m_bDragged) {
        m_bDragged = true;
        setHighlighted(false);
    }
    if (SdkCollectionView* grid = collectionView()) {
        // The first step includes the distance held back by the slop. A touch going from y 100 to
        // 105 to 110 sends nothing, then 10, and a further move to 113 sends 3.
        grid->cellDragged(this, wy - m_fTouchY);
    }
    m_fTouchY = wy;
}

void SdkCollectionViewCell::touchesEnded(float, float, bool inside) {
    // Decided before the grid is called, and the highlight is cleared first, so the grid's tap
    // handling meets a cell that is no longer pressed.
    const bool wasTap = !m_bDragged && inside;
    setHighlighted(false);
    if (wasTap) {
        if (SdkCollectionView* grid = collectionView()) {
            grid->cellTapped(this);
        }
    }
}

void SdkCollectionViewCell::touchesCancelled() {
    setHighlighted(false);
}
