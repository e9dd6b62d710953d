/*
 * Scrolls a background and the sect cells by one shared offset. The touch handlers only record the
 * anchor, the finger and a state; handle() then makes at most one drag or fling step per frame. A
 * release becomes a tap, a stop or a fling, depending on distance, time and speed. Every movement
 * goes through updateItems, which clamps the offset and places each cell from its remembered
 * unscrolled x.
 */
#include "SectMap.h"

#include <algorithm>
#include <cstdlib>

#include "CActionLayer.h"
#include "CSprite.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "VelocityTracker.h"
#include "app_os.h"
#include "app_render.h"

namespace tessel {

namespace {
const double kSectDragPointsPerMs = 0.8;
const double kSectFlingStepShare = 0.4;
const double kSectFlingRemainShare = 3.0;

// Zero counts as positive, so a minimum step multiplied by this sign is never 0.
int sectMapSign(int v) {
    return v < 0 ? -1 : 1;
}
} // namespace

SectMap::SectMap(SceneBase* owner, CProject* project, CABase* holder) : m_pOwner(owner), m_pProject(project) {
    if (holder != nullptr) {
        setPosition(holder->getX(), holder->getY());
        setSize(holder->getWidth(), holder->getHeight());
    }
    // Never appended to the map, so no parent draws it and the destructor has to delete it itself.
    m_pMapWindow = new StudioWindow();
    m_pMapWindow->setProject(project);
    m_pMapWindow->loadMapScene(kLayoutScene, true);
    // The background can be wider than the map, and scrolled cells can lie beyond its edges;
    // clipping keeps them inside the rectangle.
    setClipRectSetting(true);
    m_pBackground = copyProjectSprite(project, kBackgroundObject);
    if (m_pBackground != nullptr) {
        m_pBackground->setFocusable(false);
        // The picture's own width: that of the action it shows.
        auto* picture = dynamic_cast<CActionLayer*>(m_pBackground->GetCurAction());
        const orect bounds = picture != nullptr ? picture->getActionRect() : orect();
        m_nBgWidth = bounds.getw();
        m_pBackground->setSize(m_nBgWidth, bounds.geth());
        m_pBackground->setPosition(0, 0);
        append(m_pBackground);
    }
}

SectMap::~SectMap() {
    clearCells();
    if (m_pBackground != nullptr) {
        remove(m_pBackground);
        delete m_pBackground;
    }
    delete m_pMapWindow;
}

// Sect 111 gives 2. An unlisted sect gives 0 and so shares its place with sect 105.
int SectMap::slotOf(int32_t sectId) {
    for (int i = 0; i < kSlotCount; ++i)
        if (kSlotSects[i] == sectId)
            return i;
    return 0;
}

void SectMap::clearCells() {
    for (BookAreaItem* cell : m_vCells) {
        remove(cell);
        delete cell;
    }
    m_vCells.clear();
}

void SectMap::setItemList(const std::vector<TSectData>& list) {
    clearCells();
    // Touch and fling state is reset so that a fling still running does not carry on over the new
    // cells.
    m_nVelocity = m_nFlingStep = m_nFlingRemain = 0;
    m_nAnchorX = m_nCurX = 0;
    m_llDownTime = 0;
    m_nState = STATE_IDLE;
    m_nDirection = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        auto* cell = new BookAreaItem(m_pOwner);
        cell->setIntValue(BookAreaItem::kValueSect, list[i].sectId);
        cell->setIntValue(BookAreaItem::kValueIndex, static_cast<int>(i));
        cell->bindData(list[i]);
        if (CABase* slot = panelLayoutBase(*m_pMapWindow, kLayoutScene, 0, slotOf(list[i].sectId))) {
            cell->setPosition(slot->getX(), slot->getY());
            cell->setSize(slot->getWidth(), slot->getHeight());
        }
        // Stores the unscrolled x, so it has to come after the placing and before the first
        // updateItems.
        cell->setIntValue(BookAreaItem::kValueX, cell->getX());
        append(cell);
        m_vCells.push_back(cell);
    }
    // A step of 0 applies the kept offset to the new cells, which were placed as if unscrolled.
    updateItems(0);
}

void SectMap::updateItems(int dx) {
    m_nOffset += dx;
    // A background narrower than the view does not scroll.
    const int range = m_nBgWidth >= getWidth() ? m_nBgWidth - getWidth() : 0;
    // With a background of 2000 and a view of 800 the range is 1200, so an offset of -1250 becomes
    // -1200 and one of 30 becomes 0.
    if (m_nOffset > 0)
        m_nOffset = 0;
    else if (m_nOffset < -range)
        m_nOffset = -range;
    if (m_pBackground != nullptr)
        m_pBackground->setPosition(m_nOffset, m_pBackground->getY());
    // Computed from the stored x each time rather than moved by dx; a dx cut short by the clamp
    // would otherwise push the cells out of step with the background.
    for (BookAreaItem* cell : m_vCells)
        cell->setPosition(cell->getIntValue(BookAreaItem::kValueX) + m_nOffset, cell->getY());
    addToFreshRect(0, 0, getWidth(), getHeight());
}

bool SectMap::touchEventDown(int x, int y) {
    Component::touchEventDown(x, y);
    m_nAnchorX = m_nCurX = x;
    m_llDownTime = static_cast<int64_t>(appGetCurTime());
    // Also stops a running fling as soon as a finger lands.
    m_nState = STATE_IDLE;
    return true;
}

bool SectMap::touchEventMoved(int x, int y) {
    Component::touchEventMoved(x, y);
    m_nCurX = x;
    m_nState = STATE_DRAG;
    // No movement counts as left, which is harmless because the step is then 0.
    m_nDirection = m_nAnchorX < x ? DIR_RIGHT : DIR_LEFT;
    return true;
}

bool SectMap::touchEventUp(int x, int y) {
    SystemManager* root = SystemManager::getSystemInstance();
    VelocityTracker* tracker = root != nullptr ? root->m_pVelocityTracker : nullptr;
    if (tracker == nullptr)
        return true;
    tracker->computeCurrentVelocity(kVelocityUnits);
    m_nVelocity = static_cast<int32_t>(tracker->m_fXVelocity);
    const int64_t held = static_cast<int64_t>(appGetCurTime()) - m_llDownTime;
    // Both limits must hold. dragStep moves the anchor along with the finger, so after a drag the
    // distance is measured from the last position it took up.
    if (std::abs(x - m_nAnchorX) < kTapPoints && held < kTapMs)
        return Component::touchEventUp(x, y);
    // Not a tap: the cell pressed at the touch-down is let go without its click.
    cancelSelectedComponentTouch(this);
    // The state is left as it is, so a move not yet applied still gets its drag step in the next
    // frame.
    if (std::abs(m_nVelocity) <= kFlingVelocity)
        return true;
    // A velocity of 300 gives a first step of 120 and 900 to travel. A velocity of -41 gives -16,
    // raised to -20, and -123 to travel.
    m_nFlingStep = static_cast<int32_t>(m_nVelocity * kSectFlingStepShare);
    if (std::abs(m_nFlingStep) < kMinFlingStep)
        m_nFlingStep = kMinFlingStep * sectMapSign(m_nFlingStep);
    m_nFlingRemain = static_cast<int32_t>(m_nVelocity * kSectFlingRemainShare);
    m_nState = STATE_FLING;
    return true;
}

void SectMap::handle(float dt) {
    Component::handle(dt);
    if (m_nState == STATE_DRAG)
        dragStep();
    else if (m_nState == STATE_FLING)
        flingStep();
}

// A 16 ms frame allows 12 points (12.8 truncated): a 30-point move scrolls 12. Several moves
// within one frame merge into one step.
void SectMap::dragStep() {
    // The finger's movement beyond the frame's limit is dropped.
    const int limit = static_cast<int>(static_cast<double>(appGetDeltaTime()) * kSectDragPointsPerMs);
    const int move = std::min(std::abs(m_nCurX - m_nAnchorX), limit);
    updateItems(m_nDirection == DIR_LEFT ? -move : move);
    m_nAnchorX = m_nCurX;
    m_nState = STATE_IDLE;
}

// Step and remainder share a sign. From 120 and 900 the first frame moves 120, leaving 780 and a
// step of 115. At an edge the clamp holds the map still while the remainder keeps counting down.
void SectMap::flingStep() {
    // The last frame moves exactly what is left, so the fling does not overshoot its distance.
    if (std::abs(m_nFlingRemain) <= std::abs(m_nFlingStep)) {
        updateItems(m_nFlingRemain);
        m_nState = STATE_IDLE;
        return;
    }
    updateItems(m_nFlingStep);
    const int sign = sectMapSign(m_nFlingStep);
    m_nFlingRemain = sign * (std::abs(m_nFlingRemain) - std::abs(m_nFlingStep));
    m_nFlingStep = sign * (std::abs(m_nFlingStep) - kFlingStepFall);
    if (std::abs(m_nFlingStep) < kMinFlingStep)
        m_nFlingStep = sign * kMinFlingStep;
}

bool SectMap::itemAction(Component* source, Component* item) {
    return Component::itemAction(source, item);
}

} // namespace tessel
