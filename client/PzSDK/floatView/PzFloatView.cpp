/*
 * Lets the player drag a small button, settles it at a window edge and keeps its resting place in
 * the user defaults. A touch notes its start and shrinks the button, moves shift the centre, and
 * endUpTouch then either snaps and stores the place or runs the touch handler. The flags
 * scaledDown and moved carry the state between those calls. Delayed shows and hides go through
 * later, which records their ids so that the destructor can cancel those still waiting.
 */
#include "PzFloatView.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "SdkAnimation.h"
#include "SdkImageView.h"
#include "SdkUserDefaults.h"
#include "SdkViewController.h"
#include "app_os.h"

PzFloatView::PzFloatView(int interfaceOrientation) : SdkView(SdkRect(0, 0, kSide, kSide)) {
    setOutlet("PzFloatView");
    float x = 0, y = 0;
    // The stored point is the centre, not the corner: (20, 100) puts the 40-point frame at (0,
    // 80). Without one the frame stays at the origin.
    if (storedPoint(x, y))
        setCenter(x, y);
    imageView = new SdkImageView(bounds(), "logo.png");
    // The logo covers the whole button, so it must not take the touches meant for the button
    // itself.
    imageView->setUserInteractionEnabled(false);
    imageView->setOutlet("imageView");
    addSubview(imageView);
    // Must follow the creation of imageView, which it uses without a null check.
    setInterfaceOrientation(interfaceOrientation);
    later(kHideDelay, &PzFloatView::hide);
}

// The delayed calls hold a bare this, so those still pending must be cancelled before the object
// goes.
PzFloatView::~PzFloatView() {
    for (int id : m_vDelayed)
        sdkCancelDelayed(id);
}

void PzFloatView::later(float seconds, void (PzFloatView::*fn)()) {
    // The id is known only once the call is scheduled; the call drops it as it runs.
    auto id = std::make_shared<int>(0);
    *id = sdkAfter(seconds, [this, fn, id] {
        for (auto it = m_vDelayed.begin(); it != m_vDelayed.end(); ++it) {
            if (*it == *id) {
                // Erasing invalidates the iterator, so the loop stops here. The id goes before fn
                // runs, which leaves the list holding only pending calls even if fn schedules
                // another.
                m_vDelayed.erase(it);
                break;
            }
        }
        (this->*fn)();
    });
    m_vDelayed.push_back(*id);
}

float PzFloatView::rotationForOrientation(int orientation) {
    switch (orientation) {
    case kSdkInterfaceOrientationPortraitUpsideDown:
        return 180.0f;
    case kSdkInterfaceOrientationLandscapeRight:
        return 90.0f;
    case kSdkInterfaceOrientationLandscapeLeft:
        return 270.0f;
    default:
        return 0.0f;
    }
}

void PzFloatView::setInterfaceOrientation(int orientation) {
    imageView->setRotationDegrees(rotationForOrientation(orientation));
}

void PzFloatView::show() {
    setAlphaValue(1.0f);
}

void PzFloatView::hide() {
    sdkAnimate(kFadeSeconds, [this] { setAlphaValue(kFadedAlpha); });
}

// ---- touches ------------------------------------------------------------------

bool PzFloatView::touchesBegan(float x, float y) {
    startTouchPointX = x;
    startTouchPointY = y;
    holdAnimation();
    scaledDown = true;
    later(0, &PzFloatView::show);
    return true;
}

void PzFloatView::touchesMoved(float x, float y, bool inside) {
    (void)inside;
    // The offset is added to the centre of the present frame and the cast drops the fraction: x =
    // 100, width 40 and dx = 7.6 give 127.
    const float dx = x - startTouchPointX, dy = y - startTouchPointY;
    // Whole points, as the button's place is kept.
    const float cx = static_cast<float>(static_cast<int>(frame().x + frame().w / 2 + dx));
    const float cy = static_cast<float>(static_cast<int>(frame().y + frame().h / 2 + dy));
    sdkAnimate(kMoveSeconds, [this, cx, cy] { setCenter(cx, cy); });
    if (scaledDown)
        releaseAnimation();
    // Only the first move of a touch grows the button back; clearing the flag keeps endUpTouch
    // from doing it again.
    scaledDown = false;
    // Any move, however short, makes the touch a drag, so its end snaps the button instead of
    // running the handler.
    moved = true;
}

void PzFloatView::touchesEnded(float x, float y, bool inside) {
    (void)x;
    (void)y;
    (void)inside;
    endUpTouch();
    later(kHideDelay, &PzFloatView::hide);
}

void PzFloatView::touchesCancelled() {
    endUpTouch();
}

void PzFloatView::endUpTouch() {
    if (scaledDown)
        releaseAnimation();
    // The flag is cleared before the snap or the handler runs, so the next touch starts as a tap.
    const bool wasMoved = moved;
    moved = false;
    if (wasMoved) {
        destinationPoint();
    } else if (floatViewTouchHandler) {
        // The handler may open a page; the button stays.
        const std::function<void()> handler = floatViewTouchHandler;
        // Calling the local copy keeps the function alive even if the handler replaces
        // floatViewTouchHandler while it runs.
        handler();
    }
}

void PzFloatView::holdAnimation() {
    // The layer gets its final scale first and the animation only plays towards it, so the button
    // stays at 0.95 when the animation is over.
    setLayerScale(kHoldScale);
    sdkAddLayerScaleAnimation(this, 1.0f, kHoldScale, kScaleSeconds);
}

void PzFloatView::releaseAnimation() {
    const float from = layerScale();
    setLayerScale(1.0f);
    sdkAddLayerScaleAnimation(this, from, 1.0f, kScaleSeconds);
}

// ---- the resting point --------------------------------------------------------

void PzFloatView::snapViewCenterToPoint(float x, float y, int edge) {
    (void)edge;
    // The old centre has to be read before setCenter, or the glide would start where it ends.
    const float fromX = frame().x + frame().w / 2, fromY = frame().y + frame().h / 2;
    setCenter(x, y);
    sdkAddLayerPositionAnimation(this, fromX, fromY, x, y, kSnapSeconds);
}

void PzFloatView::destinationPointFor(float w, float h, const SdkRect& f, float cx, float cy, float& outX,
                                      float& outY) {
    // In a window of 320 x 480, a frame at (100, 30) has its centre at (120, 50). The distances
    // are 120, 200, 50 and 430, so the top wins and the result is (120, 20).
    const bool inside = f.x >= 0 && f.y >= 0 && f.x + f.w <= w && f.y + f.h <= h;
    if (inside) {
        const float left = cx, right = w - cx, top = cy, bottom = h - cy;
        // The first smallest wins: left, right, top, bottom.
        float best = left;
        outX = f.w / 2;
        outY = cy;
        if (right < best) {
            best = right;
            outX = w - f.w / 2;
            outY = cy;
        }
        if (top < best) {
            best = top;
            outX = cx;
            outY = f.h / 2;
        }
        if (bottom < best) {
            outX = cx;
            outY = h - f.h / 2;
        }
        return;
    }
    // An axis that does not stick out keeps its centre: a frame at (-10, 100) goes to (20, 120),
    // not to the nearest edge.
    outX = f.x < 0 ? f.w / 2 : (f.x + f.w > w ? w - f.w / 2 : cx);
    outY = f.y < 0 ? f.h / 2 : (f.y + f.h > h ? h - f.h / 2 : cy);
}

void PzFloatView::destinationPoint() {
    const SdkView* parent = superview();
    // Without a parent there are no bounds to settle in, so nothing is moved or stored.
    if (parent == nullptr)
        return;
    const SdkRect b = parent->bounds();
    const SdkRect f = frame();
    float x = 0, y = 0;
    destinationPointFor(b.w, b.h, f, f.x + f.w / 2, f.y + f.h / 2, x, y);
    snapViewCenterToPoint(x, y, 0);
    // Stores the point the glide ends at, not a place along the way.
    SdkUserDefaults::setString(kPointKey, pointText(x, y));
    SdkUserDefaults::synchronize();
}

// ---- the stored point ---------------------------------------------------------

std::string PzFloatView::pointText(float x, float y) {
    char text[64];
    // Gives for example "{20, 133.5}". %g keeps six significant digits, and parsePointText reads
    // the same form back.
    std::snprintf(text, sizeof text, "{%g, %g}", static_cast<double>(x), static_cast<double>(y));
    return text;
}

bool PzFloatView::parsePointText(const std::string& text, float& x, float& y) {
    double a = 0, b = 0;
    char close = 0;
    int used = 0;
    // %n is not counted in the result, so a full match gives 3; used then holds the length read,
    // up to and including the brace.
    if (std::sscanf(text.c_str(), " {%lf ,%lf %c%n", &a, &b, &close, &used) != 3 || close != '}')
        return false;
    // Only blanks may follow the brace: "{1, 2} x" is refused.
    if (text.find_first_not_of(" \t\n", static_cast<size_t>(used)) != std::string::npos)
        return false;
    // A place far off any window is taken; a number that is not one is not.
    if (!(a == a) || !(b == b) || a > 1e6 || a < -1e6 || b > 1e6 || b < -1e6)
        return false;
    // The outputs are written only after every check, so a refused text leaves the caller's values
    // as they were.
    x = static_cast<float>(a);
    y = static_cast<float>(b);
    return true;
}

bool PzFloatView::storedPoint(float& x, float& y) {
    std::string text;
    // A missing entry is normal and passes silently; only a text that cannot be parsed is logged.
    if (!SdkUserDefaults::stringForKey(kPointKey, text))
        return false;
    if (!parsePointText(text, x, y)) {
        appLog("sdk: the floating button's stored point \"%s\" is not a point; it starts at the corner", text.c_str());
        return false;
    }
    return true;
}
