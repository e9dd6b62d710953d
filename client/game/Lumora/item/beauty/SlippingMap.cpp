/*
 * Scrolls a row of house tiles by one clamped offset, from which updateItems places the page
 * pictures and the tiles alike. The touch handlers only note the finger and choose a state; handle
 * then moves the strip once a frame through drag or slip. Call resetScene before setItemList: it
 * sets the content width the clamp needs and puts the pictures beneath the tiles. Both add to what
 * is already there, so removeAll has to come before laying the strip again.
 */
#include "SlippingMap.h"

#include <algorithm>
#include <cstdlib>

#include "CSprite.h"
#include "CScene.h"
#include "HouseItem.h"
#include "PanelLayout.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "VelocityTracker.h"
#include "app_os.h"
#include "app_render.h"

namespace tessel {

namespace {

const int kStripPageValueX = 1;
const double kDragPixelsPerMs = 0.8;
const double kFlingStepShare = 0.4;
const double kFlingRestShare = 3.0;

int stripSignOf(int v) {
    return v < 0 ? -1 : 1;
}

} // namespace

SlippingMap::VelocitySource SlippingMap::s_velocitySource = &SlippingMap::trackerVelocity;

// Null restores the tracker. The source is static, so a change reaches all strips at once.
void SlippingMap::setVelocitySource(VelocitySource source) {
    s_velocitySource = source != nullptr ? source : &SlippingMap::trackerVelocity;
}

bool SlippingMap::trackerVelocity(int32_t& velocity) {
    SystemManager* root = SystemManager::getSystemInstance();
    VelocityTracker* tracker = root != nullptr ? root->m_pVelocityTracker : nullptr;
    if (tracker == nullptr)
        return false;
    tracker->computeCurrentVelocity(kVelocityUnits);
    velocity = static_cast<int32_t>(tracker->m_fXVelocity);
    return true;
}

SlippingMap::SlippingMap(StudioWindow*, CProject* project, CABase* bounds) : m_pProject(project), m_pBounds(bounds) {
    if (bounds != nullptr) {
        setPosition(bounds->getX(), bounds->getY());
        setSize(bounds->getWidth(), bounds->getHeight());
    }
    // Loaded only to read the page width and the slot rectangles; it is not appended to the strip.
    m_pLayoutWindow = new StudioWindow();
    m_pLayoutWindow->setProject(project);
    m_pLayoutWindow->loadMapScene(kLayoutScene, true);
    CScene* page = m_pLayoutWindow->getScene();
    m_nPageWidth = page != nullptr ? page->getWidth() : 0;
    setClipRectSetting(true);
}

SlippingMap::~SlippingMap() {
    removeAll();
    delete m_pLayoutWindow;
}

void SlippingMap::resetScene(int, int columns) {
    // A strip 800 wide with 12 columns gets 800 * 12 / 8 = 1200. The product is taken in 64 bits
    // so that it cannot overflow before the division.
    m_nContentWidth = static_cast<int32_t>(static_cast<int64_t>(columns) * getWidth() / 8);
    int pages = 0;
    if (m_nPageWidth < 1)
        appLog("SlippingMap: studio scene %d has width %d; only the first page is laid\n", kLayoutScene, m_nPageWidth);
    else
        pages = m_nContentWidth / m_nPageWidth;
    // The inclusive bound covers a partly filled last page: content of 1200 on pages of 800 gives
    // pages = 1 and pictures at 0 and 800.
    for (int i = 0; i <= pages; ++i) {
        CSprite* picture = copyProjectSprite(m_pProject, kPagePicture);
        if (picture == nullptr)
            return;
        picture->setFocusable(false);
        picture->setPosition(i * m_nPageWidth, 0);
        picture->setIntValue(kStripPageValueX, i * m_nPageWidth);
        append(picture);
        m_vPages.push_back(picture);
    }
}

void SlippingMap::setItemList(const std::vector<HouseItem*>& tiles) {
    // Clears a drag or fling under way, so it cannot carry on with the new tiles.
    m_nLastX = 0;
    m_llTouchDownTime = 0;
    m_nCurX = 0;
    m_nState = 0;
    m_nDirection = 0;
    m_nOffset = 0;
    m_nVelocity = 0;
    m_nFlingStep = 0;
    m_nFlingRest = 0;
    for (HouseItem* tile : tiles) {
        const int k = tile->getIntValue(HouseItem::kValueIndex);
        CABase* slot = panelLayoutBase(*m_pLayoutWindow, kLayoutScene, 0, k % kSlotsPerPage);
        tile->initItem(slot != nullptr && slot->getHeight() == kSmallSlotHeight ? HouseItem::kSmallScene
                                                                                : HouseItem::kScene);
        int x = 0;
        if (slot != nullptr) {
            tile->setPosition(slot->getX(), slot->getY());
            tile->setSize(slot->getWidth(), slot->getHeight());
            x = slot->getX();
        } else {
            tile->setPosition(0, 0);
            tile->setSize(0, 0);
        }
        // Index 18 is slot 2 of page 1, so its x is that slot's x plus one page width.
        x += (k / kSlotsPerPage) * m_nPageWidth;
        tile->setPosition(x, tile->getY());
        tile->setIntValue(HouseItem::kValueBaseX, x);
        append(tile);
        m_vItems.push_back(tile);
    }
    updateItems(0);
}

void SlippingMap::updateItems(int delta) {
    m_nOffset += delta;
    // Content of 1200 in a strip of 800 allows offsets from -400 to 0; content narrower than the
    // strip gives 0 and stays put.
    const int limit = m_nContentWidth >= getWidth() ? m_nContentWidth - getWidth() : 0;
    if (m_nOffset > 0)
        m_nOffset = 0;
    else if (m_nOffset < -limit)
        m_nOffset = -limit;
    for (CSprite* page : m_vPages)
        page->setPosition(page->getIntValue(kStripPageValueX) + m_nOffset, page->getY());
    // Counted from the stored base x, not the current one, so clamped steps leave no drift between
    // tiles and pages.
    for (Component* tile : m_vItems)
        tile->setPosition(tile->getIntValue(HouseItem::kValueBaseX) + m_nOffset, tile->getY());
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void SlippingMap::showBeauty(int beautyId, opoint& point, bool show) {
    for (Component* tile : m_vItems) {
        if (tile->getIntValue(HouseItem::kValueBeautyId) != beautyId)
            continue;
        if (show) {
            tile->setVisible(true);
            continue;
        }
        // The caller's point is written only on this hiding path, and keeps its value when no tile
        // matches.
        tile->setVisible(false);
        point = opoint(tile->getX(), tile->getY());
        if (tile->getX() > kShowX) {
            updateItems(kShowX - tile->getX());
            point.x = kShowX;
        }
    }
}

void SlippingMap::removeAll() {
    for (Component* tile : m_vItems)
        remove(tile);
    m_vItems.clear();
    for (CSprite* page : m_vPages) {
        remove(page);
        delete page;
    }
    m_vPages.clear();
}

bool SlippingMap::touchEventDown(int x, int y) {
    Component::touchEventDown(x, y);
    m_nLastX = m_nCurX = x;
    m_llTouchDownTime = static_cast<int64_t>(appGetCurTime());
    // Also stops a fling that is still running.
    m_nState = 0;
    return true;
}

bool SlippingMap::touchEventMoved(int x, int y) {
    Component::touchEventMoved(x, y);
    m_nCurX = x;
    m_nState = 1;
    // m_nLastX is the place drag last used, so several moves within one frame add up to a single
    // step.
    m_nDirection = m_nLastX < x ? 2 : 1;
    return true;
}

bool SlippingMap::touchEventUp(int x, int y) {
    int32_t velocity = 0;
    if (!s_velocitySource(velocity))
        return true;
    m_nVelocity = velocity;
    const int64_t held = static_cast<int64_t>(appGetCurTime()) - m_llTouchDownTime;
    // Only a tap passes the lift on to Component, which lets the pressed tile click.
    if (std::abs(x - m_nLastX) < kTapPixels && held < kTapMs)
        return Component::touchEventUp(x, y);
    // Not a tap: the tile pressed at the touch-down is let go without its click.
    cancelSelectedComponentTouch(this);
    if (std::abs(m_nVelocity) <= kFlingVelocity)
        return true;
    // A velocity of 100 gives a step of 40 and a distance of 300; a velocity of 45 gives 18,
    // raised to 20, and 135.
    m_nFlingStep = static_cast<int32_t>(m_nVelocity * kFlingStepShare);
    if (std::abs(m_nFlingStep) < kMinFlingStep)
        m_nFlingStep = kMinFlingStep * stripSignOf(m_nVelocity);
    m_nFlingRest = static_cast<int32_t>(m_nVelocity * kFlingRestShare);
    m_nState = 2;
    return true;
}

void SlippingMap::handle(float dt) {
    Component::handle(dt);
    if (m_nState == 2)
        slip();
    else if (m_nState == 1)
        drag();
}

void SlippingMap::drag() {
    // A frame of 16 ms allows 12 pixels: if the finger went 30, the strip moves 12 and the other
    // 18 are dropped, because m_nLastX then jumps to the finger.
    const int limit = static_cast<int>(static_cast<double>(appGetDeltaTime()) * kDragPixelsPerMs);
    const int step = std::min(limit, std::abs(m_nCurX - m_nLastX));
    updateItems(m_nDirection == 1 ? -step : step);
    m_nLastX = m_nCurX;
    // Idle until the next move, so a finger held still moves nothing.
    m_nState = 0;
}

void SlippingMap::slip() {
    // The last frame moves just what is left, so the steps add up to the distance set at the lift.
    if (std::abs(m_nFlingRest) <= std::abs(m_nFlingStep)) {
        updateItems(m_nFlingRest);
        m_nState = 0;
        return;
    }
    updateItems(m_nFlingStep);
    const int s = stripSignOf(m_nFlingStep);
    // Worked on magnitudes with the sign put back, so both directions slow alike. From a step of
    // 40 and a rest of 300 the frames move 40, 35, 30, 25, then 20 each, and a final 10.
    m_nFlingRest = (std::abs(m_nFlingRest) - std::abs(m_nFlingStep)) * s;
    m_nFlingStep = (std::abs(m_nFlingStep) - kFlingStepFall) * s;
    if (std::abs(m_nFlingStep) < kMinFlingStep)
        m_nFlingStep = kMinFlingStep * s;
}

bool SlippingMap::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    // Actions from the page pictures are reported as handled; a tile's action that the base class
    // did not take returns false.
    return std::find(m_vPages.begin(), m_vPages.end(), source) != m_vPages.end();
}

} // namespace tessel
