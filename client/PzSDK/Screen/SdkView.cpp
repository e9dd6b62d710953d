/*
 * Keeps a tree of views measured in points and mirrors it into the engine's component tree, which
 * is laid out in whole units. The setters for frame, bounds origin and alpha store the end value
 * at once, then ask the animation code whether it will move the shown value; if it declines, they
 * show the end value themselves. Hit testing and window coordinates read the stored values, so
 * they are already at the end while an animation still runs. Changes to the subview list are
 * matched by the same change to the component's children, which keeps drawing order and touch
 * order in step.
 */
#include "SdkView.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "SdkAnimation.h"
#include "SdkScreen.h"
#include "app_gl.h"
#include "app_render.h"

namespace SdkView_cpp {

// Built on the first call, so a view constructed during static initialisation still finds the set
// ready.
std::unordered_set<const SdkView*>& liveViews() {
    static std::unordered_set<const SdkView*> live;
    return live;
}

// The right and bottom edges are outside: of two views 100 wide at x 0 and x 100, a touch at x 100
// belongs to the second alone.
bool inside(const SdkRect& r, float x, float y) {
    return x >= 0 && y >= 0 && x < r.w && y < r.h;
}

} // namespace SdkView_cpp

// A view 640 units high gives 2 units per point. With no height yet the answer is 1, which keeps
// sdkUnitsToPoints from dividing by zero.
float sdkPointScale() {
    const int h = getViewHeight();
    return h > 0 ? static_cast<float>(h) / kSdkWindowHeightPoints : 1.0f;
}

// Rounds to the nearest unit: at scale 2, 10.3 points are 20.6 units and become 21.
int sdkPointsToUnits(float points) {
    return static_cast<int>(std::lround(points * sdkPointScale()));
}

float sdkUnitsToPoints(int units) {
    return static_cast<float>(units) / sdkPointScale();
}

float sdkWindowWidthPoints() {
    return sdkUnitsToPoints(getViewWidth());
}

float sdkWindowHeightPoints() {
    return getViewHeight() > 0 ? kSdkWindowHeightPoints : 0.0f;
}

SdkView::SdkView() : SdkView(SdkRect()) {}

SdkView::SdkView(const SdkRect& frame) : m_frame(frame) {
    SdkView_cpp::liveViews().insert(this);
    applyFrame();
}

// The children are swapped into a local list and lose their parent pointer before they are
// deleted, so a child's own destructor does not call back into this half-destroyed view. A page's
// view is left alive, without a parent.
SdkView::~SdkView() {
    SdkView_cpp::liveViews().erase(this);
    sdkCancelAnimations(this);
    if (m_pSuperview != nullptr) {
        m_pSuperview->detachFromSuperviewOf(this);
    }
    std::vector<SdkView*> subviews;
    subviews.swap(m_vSubviews);
    for (SdkView* v : subviews) {
        remove(v);
        v->m_pSuperview = nullptr;
        if (!v->m_bOwnedByPage) {
            delete v;
        }
    }
}

// Looks the address up without reading through it, so a pointer to a deleted view may be passed.
bool SdkView::isLive(const SdkView* view) {
    return view != nullptr && SdkView_cpp::liveViews().count(view) != 0;
}

void SdkView::applyFrame() {
    showFrame(m_frame);
}

// Leaves m_frame alone, so an animation can call this for each step without losing the end value.
// Negative sizes reach the component as 0.
void SdkView::showFrame(const SdkRect& frame) {
    m_fShownX = frame.x;
    m_fShownY = frame.y;
    Component::setPosition(sdkPointsToUnits(frame.x), sdkPointsToUnits(frame.y));
    Component::setSize(std::max(0, sdkPointsToUnits(frame.w)), std::max(0, sdkPointsToUnits(frame.h)));
    // The transform turns and scales about the middle of what is shown.
    const int cx = sdkPointsToUnits(frame.w / 2), cy = sdkPointsToUnits(frame.h / 2);
    Component::setScaleCenter(cx, cy);
    Component::setRotateCenter(cx, cy);
}

void SdkView::setBoundsOrigin(float x, float y) {
    const float fromX = m_fOriginX, fromY = m_fOriginY;
    m_fOriginX = x;
    m_fOriginY = y;
    // A true answer means the animation has taken over showing the origin; showing the end here as
    // well would make it jump.
    if (!sdkAnimateBoundsOrigin(this, fromX, fromY, x, y)) {
        showBoundsOrigin(x, y);
    }
}

void SdkView::showBoundsOrigin(float x, float y) {
    m_fShownOriginX = x;
    m_fShownOriginY = y;
}

void SdkView::setLayerScale(float scale) {
    m_fScale = scale;
    showLayerScale(scale);
}

void SdkView::showLayerScale(float scale) {
    m_fShownScale = scale;
    Component::setScaleX(scale);
    Component::setScaleY(scale);
}

void SdkView::setRotationDegrees(float degrees) {
    m_fRotation = degrees;
    Component::setRotateAngle(degrees);
}

bool SdkView::hasLayerAnimation() const {
    return sdkHasLayerAnimation(this);
}

void SdkView::paintComponents() {
    // The rounded shift is kept in dx and dy so that the translation after the children undoes
    // exactly the one before them.
    const int dx = sdkPointsToUnits(m_fShownOriginX), dy = sdkPointsToUnits(m_fShownOriginY);
    if (dx != 0 || dy != 0) {
        appGlTranslate(-dx, -dy);
    }
    Component::paintComponents();
    if (dx != 0 || dy != 0) {
        appGlTranslate(dx, dy);
    }
}

void SdkView::setFrame(const SdkRect& frame) {
    const SdkRect from = m_frame;
    const bool resized = frame.w != m_frame.w || frame.h != m_frame.h;
    m_frame = frame;
    if (!sdkAnimateFrame(this, from, frame)) {
        applyFrame();
    }
    // A plain move skips the layout, as subviews are placed relative to this view. The new m_frame
    // is stored by now, so layoutSubviews reads the new size.
    if (resized) {
        layoutSubviews();
    }
}

void SdkView::setCenter(float x, float y) {
    setFrame(SdkRect(x - m_frame.w / 2, y - m_frame.h / 2, m_frame.w, m_frame.h));
}

void SdkView::addSubview(SdkView* view) {
    if (view == nullptr || view == this) {
        return;
    }
    // Leaving the old parent first also covers a view that is already a subview here: it moves to
    // the top and is not listed twice.
    if (view->m_pSuperview != nullptr) {
        view->m_pSuperview->detachFromSuperviewOf(view);
    }
    view->m_pSuperview = this;
    m_vSubviews.push_back(view);
    append(view);
}

// Called on the parent. Drops the view from both lists and clears its parent pointer, but does not
// delete it: the caller decides who owns it next.
void SdkView::detachFromSuperviewOf(SdkView* view) {
    auto it = std::find(m_vSubviews.begin(), m_vSubviews.end(), view);
    if (it != m_vSubviews.end()) {
        m_vSubviews.erase(it);
    }
    remove(view);
    view->m_pSuperview = nullptr;
}

SdkView* SdkView::detachFromSuperview() {
    if (m_pSuperview != nullptr) {
        m_pSuperview->detachFromSuperviewOf(this);
    }
    return this;
}

void SdkView::removeFromSuperview() {
    if (m_pSuperview == nullptr) {
        return;
    }
    detachFromSuperview();
    if (!m_bOwnedByPage) {
        // Deletion is put off because the call may come from one of this view's own methods, which
        // still has to return.
        SdkScreen::shared().releaseLater(this);
    }
}

void SdkView::insertSubviewBelow(SdkView* view, SdkView* sibling) {
    if (view == nullptr || view == this || view == sibling) {
        return;
    }
    // Must come before the search below: if view is already a subview here, erasing it would
    // invalidate an iterator found earlier and shift the sibling's index.
    if (view->m_pSuperview != nullptr) {
        view->m_pSuperview->detachFromSuperviewOf(view);
    }
    auto it = std::find(m_vSubviews.begin(), m_vSubviews.end(), sibling);
    if (it == m_vSubviews.end()) {
        addSubview(view);
        return;
    }
    // The engine draws its children in order: the sibling's index is behind it.
    view->m_pSuperview = this;
    m_vSubviews.insert(it, view);
    insert(view, getComponentIndexOf(sibling));
}

void SdkView::bringSubviewToFront(SdkView* view) {
    auto it = std::find(m_vSubviews.begin(), m_vSubviews.end(), view);
    if (it == m_vSubviews.end()) {
        return;
    }
    m_vSubviews.erase(it);
    m_vSubviews.push_back(view);
    remove(view);
    append(view);
}

// An untagged view has tag 0, so a search for 0 stops at the first untagged view, often this one.
SdkView* SdkView::viewWithTag(int tag) {
    if (m_nTag == tag) {
        return this;
    }
    for (SdkView* v : m_vSubviews) {
        if (SdkView* found = v->viewWithTag(tag)) {
            return found;
        }
    }
    return nullptr;
}

SdkView* SdkView::viewWithOutlet(const std::string& name) {
    if (!name.empty() && m_sOutlet == name) {
        return this;
    }
    for (SdkView* v : m_vSubviews) {
        if (SdkView* found = v->viewWithOutlet(name)) {
            return found;
        }
    }
    return nullptr;
}

void SdkView::setHidden(bool hidden) {
    m_bHidden = hidden;
    Component::setVisible(!hidden);
}

void SdkView::setAlphaValue(float alpha) {
    // Clamped before it is stored, so 1.5 becomes 1 and the animation gets an end value in range.
    alpha = std::min(1.0f, std::max(0.0f, alpha));
    const float from = m_fAlpha;
    m_fAlpha = alpha;
    if (!sdkAnimateAlpha(this, from, alpha)) {
        showAlpha(alpha);
    }
}

void SdkView::showAlpha(float alpha) {
    Component::setAlpha(alpha);
}

void SdkView::setBackgroundColor(uint32_t argb) {
    m_nBackground = argb;
}

// Walks up to the root, which must be the layer's window: a detached tree is not on screen even if
// none of its views is hidden. The alpha limit is the one hitTest uses.
bool SdkView::isShownOnScreen() const {
    for (const SdkView* v = this; v != nullptr; v = v->m_pSuperview) {
        if (v->m_bHidden || v->m_fAlpha <= 0.01f) {
            return false;
        }
        if (v->m_pSuperview == nullptr && v != SdkScreen::shared().window()) {
            return false;
        }
    }
    return true;
}

// Adds up frames and takes off each parent's bounds origin: a view at x 30, in a parent at x 100
// scrolled by 20, starts at 30 - 20 + 100 = 110. Layer scale and rotation are not counted.
void SdkView::windowOrigin(float& x, float& y) const {
    x = 0;
    y = 0;
    for (const SdkView* v = this; v != nullptr; v = v->m_pSuperview) {
        x += v->m_frame.x;
        y += v->m_frame.y;
        if (v->m_pSuperview != nullptr) {
            x -= v->m_pSuperview->m_fOriginX;
            y -= v->m_pSuperview->m_fOriginY;
        }
    }
}

void SdkView::convertFromWindow(float& x, float& y) const {
    float ox = 0, oy = 0;
    windowOrigin(ox, oy);
    x -= ox;
    y -= oy;
}

void SdkView::paintBackground() {
    if ((m_nBackground >> 24) == 0) {
        return;
    }
    const int w = getWidth(), h = getHeight();
    // The radius is held to half the shorter side, so the top and bottom corner rows never
    // overlap.
    const int r = std::min(std::min(w, h) / 2, sdkPointsToUnits(m_fCornerRadius));
    if (r <= 0) {
        fillRect(0, 0, w, h, m_nBackground, 1);
        return;
    }
    // The middle band, then each corner row inset by the circle.
    fillRect(0, r, w, h - 2 * r, m_nBackground, 1);
    for (int i = 0; i < r; ++i) {
        // Measures from the middle of the row. With r = 10, row 0 has dy 9.5 and a half-chord of
        // about 3.1, so the inset is 7; row 9 has dy 0.5 and an inset of 0, meeting the middle
        // band.
        const float dy = static_cast<float>(r - i) - 0.5f;
        const int inset = r - static_cast<int>(std::lround(std::sqrt(std::max(0.0f, r * r - dy * dy))));
        fillRect(inset, i, w - 2 * inset, 1, m_nBackground, 1);
        fillRect(inset, h - 1 - i, w - 2 * inset, 1, m_nBackground, 1);
    }
}

SdkView* SdkView::hitTest(float x, float y) {
    if (m_bHidden || m_fAlpha <= 0.01f || !m_bInteraction || !SdkView_cpp::inside(bounds(), x, y)) {
        return nullptr;
    }
    // Goes backwards because the last subview is drawn on top. With a bounds origin of y 50, a
    // touch at y 20 falls at 20 + 50 - 60 = 10 in a subview whose frame starts at y 60. A part of
    // a subview outside this view's bounds gets no touch, as the check above has already failed.
    for (auto it = m_vSubviews.rbegin(); it != m_vSubviews.rend(); ++it) {
        SdkView* v = *it;
        if (SdkView* hit = v->hitTest(x + m_fOriginX - v->m_frame.x, y + m_fOriginY - v->m_frame.y)) {
            return hit;
        }
    }
    return m_bPassesTouches ? nullptr : this;
}

bool SdkView::touchesBegan(float, float) {
    return false;
}

void SdkView::touchesMoved(float, float, bool) {}

void SdkView::touchesEnded(float, float, bool) {}

bool SdkView::touchEventDown(int, int) {
    return false;
}

bool SdkView::touchEventMoved(int, int) {
    return false;
}

bool SdkView::touchEventUp(int, int) {
    return false;
}
