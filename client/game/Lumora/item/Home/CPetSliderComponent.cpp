/*
 * Turns the home's two team figures around an ellipse by touch and brings them to rest. Each turn
 * goes through updateView(), which changes the shared angle, places and scales the figures and
 * renews their draw order. Touch moves turn it directly, while a release only stores a remaining
 * angle and a flag that handle() works off in steps of ten degrees per call. A fling runs as an
 * auto move first and then hands over to the auto back, which ends on a multiple of 180.
 */
#include "CPetSliderComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CPetHeroItem.h"
#include "SystemManager.h"
#include "VelocityTracker.h"
#include "app_os.h"
#include "app_render.h"

namespace tessel {

namespace {

const double kDegToRad = 0.017453292;
const int kStep = 10;
const int kTapPixels = 9;
const int64_t kTapMs = 200;
const int kFlingVelocity = 51;
const int kVelocityUnits = 100;

// Comparator of the draw order: the item whose bottom is lower on screen first.
bool pet_slider_upgradeY(CPetHeroItem* a, CPetHeroItem* b) {
    // Compares bottom edges, since the position is the top and the height shrinks with the scale:
    // y 100 at scale 0.6 has its bottom at 292.
    return a->getY() + a->getScaleY() * CPetSliderComponent::kFigureHeight >
           b->getY() + b->getScaleY() * CPetSliderComponent::kFigureHeight;
}

} // namespace

CPetSliderComponent::VelocitySource CPetSliderComponent::s_velocitySource = &CPetSliderComponent::trackerVelocity;

CPetSliderComponent::CPetSliderComponent() = default;

CPetSliderComponent::~CPetSliderComponent() {
    removeItemList();
}

void CPetSliderComponent::setVelocitySource(VelocitySource source) {
    // The source is static and so shared by all sliders; null brings the tracker back.
    s_velocitySource = source != nullptr ? source : &CPetSliderComponent::trackerVelocity;
}

bool CPetSliderComponent::trackerVelocity(int32_t& velocity) {
    SystemManager* root = SystemManager::getSystemInstance();
    VelocityTracker* tracker = root != nullptr ? root->m_pVelocityTracker : nullptr;
    if (tracker == nullptr)
        return false;
    // The velocity must be computed before m_fXVelocity is read.
    tracker->computeCurrentVelocity(kVelocityUnits);
    velocity = static_cast<int32_t>(tracker->m_fXVelocity);
    return true;
}

void CPetSliderComponent::removeItemList() {
    for (CPetHeroItem* item : m_vItems) {
        remove(item);
        delete item;
    }
    m_vItems.clear();
}

void CPetSliderComponent::setItemList(const std::vector<CPetHeroItem*>& items) {
    // The old figures are deleted before the new list is stored, so the list must not contain a
    // figure the slider already holds. Null entries are not allowed either, as each item is used
    // unchecked.
    removeItemList();
    m_vItems = items;
    for (CPetHeroItem* item : m_vItems) {
        item->setAlpha(1.0f);
        append(item);
    }
    updateView(0);
}

void CPetSliderComponent::setTargetCallback(XAPPobject* target, SEL_SliderCallback callback) {
    m_pCallbackTarget = target;
    m_pfnCallback = callback;
}

CPetHeroItem* CPetSliderComponent::getFrontItem() const {
    // The back index is 0 or 1, so the front one is the other. With a single figure at angle 0 the
    // front index is 1, which is out of range, and the answer is null.
    const size_t front = static_cast<size_t>(1 - m_nBackIndex);
    return front < m_vItems.size() ? m_vItems[front] : nullptr;
}

TSliderItemParam CPetSliderComponent::calculateControlParam(int a) const {
    TSliderItemParam p;
    const double theta = static_cast<double>(-45 - a) * kDegToRad;
    // Item 1 adds 180 to an angle of up to 360, so up to 540 can arrive here; one subtraction
    // brings it back to 0 to 360.
    int r = std::abs(a);
    if (r > 360)
        r -= 360;
    // Distance in degrees from the front, which is at 180. There the scale is 1.0; at 0 or 360 the
    // distance is 180 and the scale 0.6.
    const int d = std::abs(r - 180);
    const float g = 1.0f - 0.4f * static_cast<float>(d) / 180.0f;
    p.scaleX = p.scaleY = g;
    // 120 and 320 are half a figure's width and its full height, so the ellipse point is the
    // middle of the figure's bottom edge at any scale.
    p.x = static_cast<int32_t>(static_cast<int32_t>(120.0 * std::cos(theta) + m_nWidth / 2 + 35) - 120.0f * g);
    p.y = static_cast<int32_t>(static_cast<int32_t>(40.0 * std::sin(theta) + m_nHeight - 30) - 320.0f * g);
    p.alpha = 1.0f;
    // The division is between integers, so it gives 1 only at a distance of exactly 180: the
    // figure right at the back gets 0xFF888888, any other 0xFFFFFFFF.
    p.tint = ~(static_cast<uint32_t>(d / 180) * 0x777777u);
    return p;
}

void CPetSliderComponent::updateView(int d) {
    m_nAngle += d;
    if (m_nAngle > 360)
        m_nAngle -= 360;
    if (m_nAngle < -360)
        m_nAngle += 360;
    const int a = std::abs(m_nAngle);
    // Item 0 is in front while the angle is nearer to 180 than to 0 or 360, and then item 1 is at
    // the back.
    m_nBackIndex = (a >= 90 && a <= 269) ? 1 : 0;
    for (size_t i = 0; i < m_vItems.size(); ++i) {
        const TSliderItemParam p = calculateControlParam(static_cast<int>(180.0 * static_cast<double>(i) + m_nAngle));
        CPetHeroItem* item = m_vItems[i];
        item->setPosition(p.x, p.y);
        item->setScale(p.scaleX);
        item->setAlpha(p.alpha);
        item->m_nTintColor = p.tint;
    }
    resetShowPriority();
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

void CPetSliderComponent::resetShowPriority() {
    std::vector<CPetHeroItem*> order = m_vItems;
    std::stable_sort(order.begin(), order.end(), pet_slider_upgradeY);
    const int n = static_cast<int>(order.size());
    // The figure with the lowest bottom edge gets the highest priority: with two figures it gets 2
    // and the other 1. The stable sort keeps list order on equal bottoms.
    for (int k = 0; k < n; ++k)
        order[static_cast<size_t>(k)]->setShowPriority(n - k);
    sortSubComponent();
}

bool CPetSliderComponent::touchEventDown(int x, int) {
    m_nLastTouchX = m_nTouchDownX = x;
    m_llTouchDownTime = appGetCurTime();
    return true;
}

bool CPetSliderComponent::touchEventMoved(int x, int) {
    m_nMoveDir = x - m_nLastTouchX > 0 ? 1 : -1;
    // The step is capped by the frame time: a jump of 20 pixels with a delta of 16 counts as 9 and
    // turns 4 degrees. The rest is dropped, because the last x moves on to the touch anyway.
    const int step = std::min(std::abs(x - m_nLastTouchX), static_cast<int>(0.6 * static_cast<double>(appGetDeltaTime())));
    updateView(static_cast<int>(m_nMoveDir * step * 0.5));
    m_nLastTouchX = x;
    return true;
}

bool CPetSliderComponent::touchEventUp(int x, int y) {
    int32_t v = 0;
    if (!s_velocitySource(v))
        return true;
    const bool tap = std::abs(x - m_nTouchDownX) <= kTapPixels && appGetCurTime() - m_llTouchDownTime < kTapMs;
    if (tap) {
        CPetHeroItem* front = getFrontItem();
        if (front != nullptr && x >= 0 && y >= 0 && x <= front->getWidth() && y <= front->getHeight() &&
            m_pCallbackTarget != nullptr && m_pfnCallback != nullptr)
            (m_pCallbackTarget->*m_pfnCallback)(front);
        return true;
    }
    if (std::abs(v) < kFlingVelocity) {
        initAutoBack();
        return true;
    }
    // The last two terms complete the current half turn, and the first adds whole half turns by
    // speed. At angle 30 a velocity of 200 gives 180 + 180 - 30 = 330, which ends at 360.
    m_nAutoMoveRemain = (v / 180) * 180 + (m_nAngle > 0 ? 180 : -180) - (m_nAngle % 180);
    m_bAutoMove = true;
    return true;
}

void CPetSliderComponent::initAutoBack() {
    // Finds the signed distance from the nearest multiple of 180, which handle() then subtracts:
    // 100 gives -80 and turns on to 180, while 30 gives 30 and turns back to 0.
    const int A = m_nAngle;
    int r = 0;
    if (std::abs(A) <= 89)
        r = A;
    else if (A >= 90 && A <= 269)
        r = A - 180;
    else if (A >= 270)
        r = A - 360;
    else if (A >= -269 && A <= -90)
        r = A + 180;
    else
        r = A + 360;
    m_nAutoBackRemain = r;
    m_bAutoBack = true;
}

void CPetSliderComponent::handle(float dt) {
    Component::handle(dt);
    if (m_bAutoBack) {
        int& r = m_nAutoBackRemain;
        if (r >= 11) {
            updateView(-kStep);
            r -= kStep;
        } else if (r <= -11) {
            updateView(kStep);
            r += kStep;
        } else {
            // Ten degrees or fewer are turned in one go, so the angle lands exactly: 25 runs down
            // as 10, 10 and 5.
            updateView(-r);
            r = 0;
            m_bAutoBack = false;
        }
    }
    if (m_bAutoMove) {
        int& m = m_nAutoMoveRemain;
        if (m >= 11) {
            updateView(kStep);
            m -= kStep;
        } else if (m <= -11) {
            updateView(-kStep);
            m += kStep;
        } else {
            updateView(m);
            m = 0;
            m_bAutoMove = false;
            // Starts the closing auto back, which the block above picks up on the next call.
            initAutoBack();
        }
    }
    if (m_bAutoMove || m_bAutoBack)
        resetShowPriority();
}

} // namespace tessel
