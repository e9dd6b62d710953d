/*
 * Scrolls children by moving a view port over the content, driven by a touch state machine. Touch
 * events set the mode and a pending delta; handle applies the delta on its tick through
 * handleDragged, which also reports a passed edge. Flings and spring-backs share m_scroller, and a
 * new touch aborts whichever runs. Children stay in content coordinates: painting subtracts the
 * view port and child touches add it. The view port setters do not clamp, which is what lets the
 * content be pulled past its edges.
 */
#include "ScrollPanel.h"

#include <algorithm>
#include <cstdlib>

#include "ScrollBarRender.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "VelocityTracker.h"
#include "app_gl.h"
#include "app_os.h"

namespace tessel {

// Each panel copies this when it is built, so a later change reaches only panels built afterwards.
int ScrollPanel::ScrollBar_Width = 10;
// While this is null, drawScrollBar draws nothing.
ScrollBarRender* ScrollPanel::scrollBarRender = nullptr;

namespace {

// The fling runs in this range on both axes; only its per-tick change is used.
const int kFlingRange = 0x7FFFFFFF;
// The bar stays while a finger is down; the count only ends with the gesture.
const int kBarHeldTicks = 0xFFFFFF;
// A fling past an edge slower than this many pixels per tick springs back.
const int kSlowFlingStep = 20;

// Keeps a step below one view size: with size 480, a step of 600 becomes 479 and -600 becomes
// -479. Size 0 gives 0.
int limitStep(int d, int size) {
    const int limit = std::max(size - 1, 0);
    return std::max(-limit, std::min(d, limit));
}

// Labels sit in the library below the panels; they learn a clip panel's
// visible window through this query.
bool clipWindowOf(ScrollPanel* panel, StringItem::ClipWindow* out) {
    out->clientTop = panel->m_nClientY;
    out->viewY = panel->m_nViewPortY;
    out->clientHeight = panel->m_nClientHeight;
    return true;
}

// Installed once, when the program is loaded: any label whose clip panel is a
// panel (whatever widget built it) is clipped from the first frame on.
[[maybe_unused]] const bool s_clipQueryInstalled = (StringItem::s_clipWindowQuery = clipWindowOf, true);

} // namespace

// Two fields use -1 for "not set": m_llTouchDownTime has no press waiting for its first tick, and
// m_nMaxOverScroll is worked out by the first flingStep.
ScrollPanel::ScrollPanel()
    : m_eTouchMode(TOUCH_MODE_REST), m_nTouchSlop(25), m_nLastFlingY(0), m_nLastFlingX(0), m_nScrollBarX(0),
      m_nScrollBarY(0), m_nScrollBarWidth(ScrollBar_Width), m_nScrollBarHeight(0), m_nContentHeight(0),
      m_nContentWidth(0), m_nViewPortY(0), m_nStepY(0), m_nViewPortX(0), m_nStepX(0), m_bHorizontal(false),
      m_bVertical(true), m_nLastTouchX(0), m_nLastTouchY(0), m_nDeltaY(0), m_nDeltaX(0), m_llTouchDownTime(-1),
      m_nVelocityUnits(1000), m_nMinFlingVelocity(50), m_nLastSpringX(0), m_nLastSpringY(0), m_nMaxOverScroll(-1),
      m_bReachNotified(false), m_pReachEndListener(nullptr), m_nScrollBarTicks(0), m_fScrollBarAlpha(0.0f) {}

ScrollPanel::~ScrollPanel() = default;

// ---- hooks ----

bool ScrollPanel::touchEventUpScrolPanel(int, int) {
    // The touch hooks get content coordinates, and only after Window's child dispatch has returned
    // false. Returning false here leaves the event untaken.
    return false;
}
bool ScrollPanel::touchEventDownScrolPanel(int, int) {
    return false;
}
bool ScrollPanel::touchEventMoveScrolPanel(int, int) {
    return false;
}
// Runs on every setViewPortY or setViewPortX call for an axis that scrolls, even when the value
// stays the same.
void ScrollPanel::updateView() {}

// ---- geometry ----

void ScrollPanel::setSize(int w, int h) {
    Window::setSize(w, h);
    // The bar sits at the right edge, over the client height as it stands after the base call.
    m_nScrollBarX = w - m_nScrollBarWidth;
    m_nScrollBarY = m_nClientY;
    m_nScrollBarHeight = m_nClientHeight;
}

int ScrollPanel::getMaxViewPortY() {
    // Content shorter than the view gives 0: 300 in a client height of 400 cannot scroll.
    return std::max(m_nContentHeight - m_nClientHeight, 0);
}

int ScrollPanel::getMaxViewPortX() {
    return std::max(m_nContentWidth - m_nClientWidth, 0);
}

bool ScrollPanel::isVerticalBarShown() {
    // The view port test keeps the bar for a panel still scrolled down after its content has
    // become short.
    return m_bVertical && (m_nViewPortY > 0 || m_nContentHeight > m_nScrollBarHeight);
}

int ScrollPanel::getScrollFieldWidth() {
    // A client width of 200 with a 10 pixel bar leaves 190 while the bar is shown, else 200.
    return m_nClientWidth - (isVerticalBarShown() ? m_nScrollBarWidth : 0);
}

int ScrollPanel::setViewPortY(int y) {
    // An axis that does not scroll keeps its view port. handleDragged relies on this, as it calls
    // both setters whatever the panel's direction.
    if (!m_bVertical) {
        return 0;
    }
    if (y != m_nViewPortY) {
        addToFreshRect(0, 0, m_nWidth, m_nHeight);
    }
    m_nViewPortY = y;
    updateView();
    return y;
}

int ScrollPanel::setViewPortX(int x) {
    if (!m_bHorizontal) {
        return 0;
    }
    if (x != m_nViewPortX) {
        addToFreshRect(0, 0, m_nWidth, m_nHeight);
    }
    m_nViewPortX = x;
    updateView();
    return x;
}

// ---- touch machine ----

void ScrollPanel::setTouchMode(Touch_Mode mode) {
    // Setting the same mode again must not restart the bar's fade.
    if (mode == m_eTouchMode) {
        return;
    }
    // Only a press and a return to rest set the bar's count; a drag, fling or spring-back in
    // between runs on the count the press left.
    if (mode == TOUCH_MODE_DOWN && isVerticalBarShown()) {
        m_nScrollBarTicks = kBarHeldTicks;
        m_fScrollBarAlpha = 1.0f;
    } else if (mode == TOUCH_MODE_REST && isVerticalBarShown()) {
        m_nScrollBarTicks = kBarFadeTicks;
        m_fScrollBarAlpha = 1.0f;
    }
    m_eTouchMode = mode;
}

void ScrollPanel::notifyStopScroll() {
    if (m_pReachEndListener) {
        m_pReachEndListener->stopScroll();
    }
}

bool ScrollPanel::touchEventDown(int x, int y) {
    // The scroller stops first, then a view port past its edge jumps into range without a spring,
    // so the new gesture starts inside the content.
    m_scroller.abortAnimation();
    m_nLastSpringX = 0;
    m_nLastSpringY = 0;
    if (m_bVertical) {
        if (m_nViewPortY < 0) {
            setViewPortY(0);
        } else if (m_nViewPortY > getMaxViewPortY()) {
            setViewPortY(getMaxViewPortY());
        }
    } else {
        if (m_nViewPortX < 0) {
            setViewPortX(0);
        } else if (m_nViewPortX > getMaxViewPortX()) {
            setViewPortX(getMaxViewPortX());
        }
    }
    if (m_eTouchMode == TOUCH_MODE_FLING) {
        // The finger catches the fling and drags at once; the edge report of the gesture stays.
        initScroll();
    } else {
        m_bReachNotified = false;
        setTouchMode(TOUCH_MODE_DOWN);
        // handle compares this time with the clock to turn the press into TOUCH_MODE_TAP on a
        // later tick.
        m_llTouchDownTime = static_cast<int64_t>(appGetCurTime());
    }
    m_nLastTouchX = x;
    m_nLastTouchY = y;
    return Window::touchEventDown(x, y);
}

bool ScrollPanel::touchEventMoved(int x, int y) {
    // Last minus current, as the view moves against the finger: from y 300 to 280 gives 20,
    // further down the content.
    int dy = m_nLastTouchY - y;
    int dx = m_nLastTouchX - x;
    if (m_eTouchMode == TOUCH_MODE_SCROLL) {
        // While dragging, each move measures from the one before. In the modes below the
        // touch-down point stays, so the slop is measured over the whole path from there.
        m_nLastTouchX = x;
        m_nLastTouchY = y;
        const bool pastY = m_bVertical && (m_nViewPortY + dy < 0 || m_nViewPortY + dy > getMaxViewPortY());
        const bool pastX = m_bHorizontal && (m_nViewPortX + dx < 0 || m_nViewPortX + dx > getMaxViewPortX());
        // Past an edge the content follows at a third of the finger: at view port 0 a dy of -30
        // becomes -10.
        if (pastY || pastX) {
            dy /= 3;
            dx /= 3;
        }
        m_nDeltaY = dy;
        m_nDeltaX = dx;
    } else if (m_eTouchMode == TOUCH_MODE_DOWN || m_eTouchMode == TOUCH_MODE_TAP ||
               m_eTouchMode == TOUCH_MODE_DONE_WAITING) {
        // The larger of the two distances counts, whichever axis scrolls. With the initial slop of
        // 25, a move of 25 is still a press and 26 starts the drag.
        if (std::max(std::abs(dx), std::abs(dy)) > m_nTouchSlop) {
            m_nDeltaY = dy;
            m_nDeltaX = dx;
            initScroll();
        }
    }
    return Window::touchEventMoved(x, y);
}

void ScrollPanel::initScroll() {
    const bool pastY = m_bVertical && (m_nViewPortY + m_nDeltaY < 0 || m_nViewPortY + m_nDeltaY > getMaxViewPortY());
    const bool pastX = m_bHorizontal && (m_nViewPortX + m_nDeltaX < 0 || m_nViewPortX + m_nDeltaX > getMaxViewPortX());
    if (pastY || pastX) {
        m_nDeltaY /= 3;
        m_nDeltaX /= 3;
    } else {
        // The move that crosses the slop does not move the content; the next one measures from the touch-down.
        m_nDeltaY = 0;
        m_nDeltaX = 0;
    }
    setTouchMode(TOUCH_MODE_SCROLL);
    // Once the drag starts, a child pressed by this touch is let go.
    cancelSelectedComponentTouch(this);
}

void ScrollPanel::springBack(int dx, int dy) {
    setTouchMode(TOUCH_MODE_OVERSCROLL);
    // The scroller runs from 0 to the distance, not from the view port, so the last position must
    // restart at 0 for the first difference to be right.
    m_nLastSpringX = 0;
    m_nLastSpringY = 0;
    m_scroller.startScroll(0, 0, dx, dy, kSpringDuration);
}

bool ScrollPanel::touchEventUp(int x, int y) {
    switch (m_eTouchMode) {
    case TOUCH_MODE_DOWN:
    case TOUCH_MODE_TAP:
        setTouchMode(TOUCH_MODE_REST);
        notifyStopScroll();
        // Children get the tap only while the view port lies in its vertical range; otherwise
        // their touch is cancelled and the event counts as taken.
        if (m_nViewPortY >= 0 && m_nViewPortY <= getMaxViewPortY()) {
            return Window::touchEventUp(x, y);
        }
        cancelSelectedComponentTouch(this);
        return true;
    case TOUCH_MODE_DONE_WAITING:
        cancelSelectedComponentTouch(this);
        return true;
    case TOUCH_MODE_SCROLL: {
        // A child pressed by a touch that caught a fling is released: a drag never taps.
        cancelSelectedComponentTouch(this);
        const int maxY = getMaxViewPortY();
        const int maxX = getMaxViewPortX();
        // A drag released past an edge springs back and never flings. With maxY 500, a view port
        // of 560 gives a distance of -60, and one of -40 gives 40.
        if (m_bVertical && (m_nViewPortY < 0 || m_nViewPortY > maxY)) {
            springBack(0, m_nViewPortY > maxY ? maxY - m_nViewPortY : -m_nViewPortY);
        } else if (m_bHorizontal && (m_nViewPortX < 0 || m_nViewPortX > maxX)) {
            springBack(m_nViewPortX > maxX ? maxX - m_nViewPortX : -m_nViewPortX, 0);
        } else {
            int vx = 0;
            int vy = 0;
            SystemManager* root = SystemManager::getSystemInstance();
            VelocityTracker* tracker = root ? root->m_pVelocityTracker : nullptr;
            // Without a tracker both velocities stay 0 and the drag simply ends at rest.
            if (tracker) {
                tracker->computeCurrentVelocity(m_nVelocityUnits);
                vx = static_cast<int>(tracker->m_fXVelocity);
                vy = static_cast<int>(tracker->m_fYVelocity);
            }
            // The view moves against the finger.
            if (std::abs(vy) > m_nMinFlingVelocity) {
                // Each axis must pass the minimum by itself: with a minimum of 50, vx 30 and vy
                // -800 start a fling of 0 and 800.
                startFling(std::abs(vx) > m_nMinFlingVelocity ? -vx : 0, -vy);
            } else if (std::abs(vx) > m_nMinFlingVelocity) {
                startFling(-vx, 0);
            } else {
                setTouchMode(TOUCH_MODE_REST);
                notifyStopScroll();
            }
        }
        return true;
    }
    default:
        // In the other modes, such as a running spring-back, the release is taken and changes
        // nothing.
        return true;
    }
}

void ScrollPanel::startFling(int vx, int vy) {
    // A positive velocity counts up from 0 and any other counts down from the top of the range,
    // leaving the widest room before the scroller meets a bound.
    const int startX = vx > 0 ? 0 : kFlingRange;
    const int startY = vy > 0 ? 0 : kFlingRange;
    // The last position starts where the scroller does, so the first flingStep sees only the
    // distance moved, not the large start value.
    m_nLastFlingX = startX;
    m_nLastFlingY = startY;
    m_scroller.fling(startX, startY, vx, vy, 0, kFlingRange, 0, kFlingRange);
    setTouchMode(TOUCH_MODE_FLING);
}

// ---- tick ----

void ScrollPanel::handle(float dt) {
    Window::handle(dt);
    if (m_nScrollBarTicks >= 1) {
        --m_nScrollBarTicks;
        // The tick that brings the count to 0 refreshes the area too, so the bar is painted away.
        addToFreshRect(m_nScrollBarX, m_nScrollBarY, m_nScrollBarWidth, m_nScrollBarHeight);
    }
    // Runs once per press, on the first tick whose clock differs from the press time; the -1 then
    // switches it off. A drag or fling already under way keeps its mode.
    if (m_llTouchDownTime != -1 && static_cast<int64_t>(appGetCurTime()) != m_llTouchDownTime) {
        m_llTouchDownTime = -1;
        if (m_eTouchMode == TOUCH_MODE_DOWN) {
            setTouchMode(TOUCH_MODE_TAP);
        } else if (m_eTouchMode != TOUCH_MODE_DONE_WAITING && m_eTouchMode != TOUCH_MODE_SCROLL &&
                   m_eTouchMode != TOUCH_MODE_FLING) {
            setTouchMode(TOUCH_MODE_DONE_WAITING);
        }
    }
    switch (m_eTouchMode) {
    case TOUCH_MODE_SCROLL:
        handleDragged(m_eTouchMode);
        // Cleared once applied, or a finger held still would keep the content moving.
        m_nDeltaX = 0;
        m_nDeltaY = 0;
        break;
    case TOUCH_MODE_OVERSCROLL:
        if (m_scroller.m_bFinished || !m_scroller.computeScrollOffset()) {
            setTouchMode(TOUCH_MODE_REST);
            m_scroller.abortAnimation();
            m_nLastSpringX = 0;
            m_nLastSpringY = 0;
            m_nDeltaX = 0;
            m_nDeltaY = 0;
        } else {
            // The scroller gives the distance covered so far, and the view port needs the step:
            // positions -20 and then -35 give -20 and -15.
            m_nDeltaX = m_scroller.m_nCurrX - m_nLastSpringX;
            m_nDeltaY = m_scroller.m_nCurrY - m_nLastSpringY;
            m_nLastSpringX = m_scroller.m_nCurrX;
            m_nLastSpringY = m_scroller.m_nCurrY;
        }
        handleDragged(m_eTouchMode);
        m_nDeltaX = 0;
        m_nDeltaY = 0;
        break;
    case TOUCH_MODE_FLING:
        flingStep();
        break;
    default:
        break;
    }
}

void ScrollPanel::flingStep() {
    const int maxY = getMaxViewPortY();
    const int maxX = getMaxViewPortX();
    bool slow;
    if (m_scroller.computeScrollOffset()) {
        m_nDeltaY = limitStep(m_scroller.m_nCurrY - m_nLastFlingY, m_nHeight);
        m_nDeltaX = limitStep(m_scroller.m_nCurrX - m_nLastFlingX, m_nWidth);
        // Stores the scroller's position, not the limited step, so distance cut off by limitStep
        // is dropped and not made up on later ticks.
        m_nLastFlingY = m_scroller.m_nCurrY;
        m_nLastFlingX = m_scroller.m_nCurrX;
        slow = false;
        const bool past = (m_bVertical && (m_nViewPortY < 0 || m_nViewPortY > maxY)) ||
                          (m_bHorizontal && (m_nViewPortX < 0 || m_nViewPortX > maxX));
        // Speed matters only past an edge: there a step of 19 springs back at once, while one of
        // 20 runs on until the overscroll limit.
        if (past) {
            slow = (m_bVertical && std::abs(m_nDeltaY) < kSlowFlingStep) ||
                   (m_bHorizontal && std::abs(m_nDeltaX) < kSlowFlingStep);
        }
    } else {
        m_nDeltaX = 0;
        m_nDeltaY = 0;
        m_scroller.abortAnimation();
        setTouchMode(TOUCH_MODE_REST);
        notifyStopScroll();
        // A fling that ends past an edge counts as slow, so the checks below turn the rest mode
        // just set into a spring-back.
        slow = true;
    }
    if (m_nMaxOverScroll == -1) {
        // Taken from the client height on first use: 400 gives 100. Later flings keep that value
        // even if the height changes.
        m_nMaxOverScroll = m_nClientHeight / 4;
    }
    const int limit = m_nMaxOverScroll;
    if (m_bVertical && ((m_nViewPortY < 0 && (slow || m_nViewPortY < -limit)) ||
                        (m_nViewPortY > maxY && (slow || m_nViewPortY > maxY + limit)))) {
        // With maxY 500 and a limit of 100, a view port of 640 is set to 600 and springs back by
        // -100. The deltas are cleared so that the handleDragged call below does not move it
        // again.
        setViewPortY(std::max(-limit, std::min(m_nViewPortY, maxY + limit)));
        m_nDeltaX = 0;
        m_nDeltaY = 0;
        springBack(0, m_nViewPortY > maxY ? maxY - m_nViewPortY : -m_nViewPortY);
    }
    if (m_bHorizontal && ((m_nViewPortX < 0 && (slow || m_nViewPortX < -limit)) ||
                          (m_nViewPortX > maxX && (slow || m_nViewPortX > maxX + limit)))) {
        setViewPortX(std::max(-limit, std::min(m_nViewPortX, maxX + limit)));
        m_nDeltaX = 0;
        m_nDeltaY = 0;
        springBack(m_nViewPortX > maxX ? maxX - m_nViewPortX : -m_nViewPortX, 0);
    }
    // Needed after a spring-back has started too: the view port stays put, but an edge not yet
    // reported is reported here.
    handleDragged(m_eTouchMode);
}

void ScrollPanel::handleDragged(Touch_Mode) {
    const int newY = m_nViewPortY + m_nDeltaY;
    const int newX = m_nViewPortX + m_nDeltaX;
    // Only the axes that scroll have edges: a vertical panel has no width to reach the right of.
    const bool top = m_bVertical && newY < 0;
    // Standing exactly on the edge is not past it: with content 900 and client height 400, 500
    // reports nothing and 501 does.
    const bool bottom = m_bVertical && newY > m_nContentHeight - m_nClientHeight;
    const bool left = m_bHorizontal && newX < 0;
    const bool right = m_bHorizontal && newX > m_nContentWidth - getScrollFieldWidth();
    setViewPortY(newY);
    setViewPortX(newX);
    if (m_bReachNotified || !(top || bottom || left || right)) {
        return;
    }
    // Set even without a listener, so one attached later in the gesture hears nothing of it. One
    // edge is reported at most, in the order top, bottom, left, right.
    m_bReachNotified = true;
    if (!m_pReachEndListener) {
        return;
    }
    if (top) {
        m_pReachEndListener->reachTop();
    } else if (bottom) {
        m_pReachEndListener->reachBotttom();
    } else if (left) {
        m_pReachEndListener->reachLeft();
    } else {
        m_pReachEndListener->reachRight();
    }
}

// ---- painting ----

void ScrollPanel::paint() {
    Window::paint();
    int saved[4] = {0, 0, 0, 0};
    appBeginScissor(0, m_nClientY, m_nWidth, m_nClientHeight, saved);
    // With a view port of 120, a child at content y 150 is drawn at 30.
    appGlTranslate(-m_nViewPortX, -m_nViewPortY);
    paintPanel();
    // Undone before the bar is drawn, so the bar stays in place while the content moves.
    appGlTranslate(m_nViewPortX, m_nViewPortY);
    appEndScissor(saved);
    drawScrollBar();
}

// Left empty because paintPanel draws the children, inside paint's scissor and shifted by the view
// port.
void ScrollPanel::paintComponents() {}

void ScrollPanel::paintPanel() {
    for (int i = 0; i < getComponentsCount(); ++i) {
        Component* child = getComponent(i);
        if (child) {
            paintItem(child);
        }
    }
}

void ScrollPanel::paintItem(Component* item) {
    item->draw();
}

void ScrollPanel::drawScrollBar() {
    if (m_nScrollBarTicks <= 0 || !isVerticalBarShown() || m_nScrollBarWidth <= 0 || !scrollBarRender) {
        return;
    }
    const bool fading = m_nScrollBarTicks < 10;
    // The last nine ticks fade the bar: 5 left gives an alpha of 0.5, while 10 still draws it in
    // full.
    m_fScrollBarAlpha = fading ? static_cast<float>(m_nScrollBarTicks) / 10.0f : 1.0f;
    if (fading) {
        appBeginAlpha(m_fScrollBarAlpha);
    }
    // The view port goes in unclamped; the renderer shortens the bar when it is negative.
    scrollBarRender->draw(true, m_nScrollBarX, m_nScrollBarY, m_nScrollBarWidth, m_nScrollBarHeight, m_nViewPortY,
                          m_nContentHeight);
    if (fading) {
        appEndAlpha();
    }
}

// ---- children in content coordinates ----

bool ScrollPanel::touchEventDownComponents(int x, int y) {
    // The reverse of the shift in paint: a touch at y 30 with a view port of 120 reaches the child
    // at content y 150. The hook gets the same shifted point.
    const int cx = x + m_nViewPortX;
    const int cy = y + m_nViewPortY;
    if (Window::touchEventDownComponents(cx, cy)) {
        return true;
    }
    return touchEventDownScrolPanel(cx, cy);
}

bool ScrollPanel::touchEventMoveComponents(int x, int y) {
    const int cx = x + m_nViewPortX;
    const int cy = y + m_nViewPortY;
    if (Window::touchEventMoveComponents(cx, cy)) {
        return true;
    }
    return touchEventMoveScrolPanel(cx, cy);
}

bool ScrollPanel::touchEventUpComponents(int x, int y) {
    const int cx = x + m_nViewPortX;
    const int cy = y + m_nViewPortY;
    if (Window::touchEventUpComponents(cx, cy)) {
        return true;
    }
    return touchEventUpScrolPanel(cx, cy);
}

void ScrollPanel::hideNotify() {
    Window::hideNotify();
    // Ends a held or fading bar, so it does not come back when the panel is shown again before a
    // new touch.
    m_nScrollBarTicks = 0;
}

// ---- keys ----

bool ScrollPanel::scrollAction(int key) {
    // Each case returns true only when it sets the view port. At an edge, or on an axis that does
    // not scroll, the key is left untaken.
    const bool scrollable = m_nViewPortY > 0 || m_nContentHeight > m_nScrollBarHeight;
    switch (key) {
    case 19:
        if (m_bVertical && scrollable && m_nViewPortY >= 1) {
            setViewPortY(std::max(m_nViewPortY - m_nStepY, 0));
            return true;
        }
        return false;
    case 20:
        if (m_bVertical && scrollable && m_nViewPortY + m_nClientHeight < m_nContentHeight) {
            // The last step is cut to the edge: content 900, client height 400, view port 480 and
            // step 50 give 500, not 530.
            setViewPortY(std::min(m_nViewPortY + m_nStepY, m_nContentHeight - m_nClientHeight));
            return true;
        }
        return false;
    case 21:
        if (m_bHorizontal && m_nViewPortX >= 1) {
            setViewPortX(std::max(m_nViewPortX - m_nStepX, 0));
            return true;
        }
        return false;
    case 22: {
        const int field = getScrollFieldWidth();
        if (m_bHorizontal && (m_nContentWidth > field || m_nViewPortX > 0) && m_nViewPortX + field < m_nContentWidth) {
            // The edge is measured against the width beside the bar: content 500, field 190, view
            // port 300 and step 40 give 310.
            setViewPortX(std::min(m_nViewPortX + m_nStepX, m_nContentWidth - field));
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace tessel
