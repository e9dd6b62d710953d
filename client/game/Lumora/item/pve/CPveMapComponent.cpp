/*
 * Shows the stages on a big circle whose whole layout follows from one angle, m_fAngle. At 0 stage
 * 0 is at the top, and each -kItemDegrees brings up the next one. Dragging, flinging, focusing and
 * the victory move all go through updateView, which limits the angle and then moves rings, items
 * and clouds and tells listeners the new position. handle plays a fling frame by frame, while the
 * victory move runs on a scheduler timer and ends in vitoryMoveEnd. Items are child components
 * owned here; rings and clouds are owned too, but are drawn directly by paint.
 */
#include "CPveMapComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CAction.h"
#include "CCActionCallFunc.h"
#include "CCloudItem.h"
#include "CPveLevelItem.h"
#include "CommData.h"
#include "EliteStageOwner.h"
#include "GameRandom.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "SystemManager.h"
#include "VelocityTracker.h"
#include "app_os.h"
#include "app_render.h"

namespace tessel {

const int32_t CPveMapComponent::m_CircleIndexVec[45] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6,
                                                        7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5,
                                                        6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4};

namespace {

const uint32_t kCircleBackColour = 0xFF85D6F3;
const int kCircleCentreX = 397;
const int kCircleCentreY = 540;
const double kCirclePi = 3.1415926;
const float kCircleQuarterDegrees = 90.0f;
const float kCircleRingScale = 1.25f;
// Past this angle the window of visible items follows the circle; before it the first 16 show.
const float kCircleVisibleFollowAngle = -135.0f;
const int kCircleVisibleFirstItems = 16;
const int kCircleVisibleFollowItems = 21;
const float kCircleVisibleFollowShift = 180.0f;

const opoint kCircleCloudCentre(250, 650);
const float kCircleCloudRadius = 480.0f;
const int kCircleCloudPosition = 100;
const int kCirclePictures = 3;

// A drag turns at most 0.6 points per frame millisecond, 0.095 degrees per point.
const float kCircleDragPointsPerMs = 0.6f;
const float kCircleDegreesPerPoint = 0.095f;
const int kCircleTapSlop = 9;
const int64_t kCircleTapMs = 200;
const int kCircleVelocityUnitsMs = 100;
const int kCircleFlingMinVelocity = 50;
const float kCircleFlingDegreesPerPoint = 0.5f;
const float kCircleFlingStep = 5.0f;
const int kCircleVictorySteps = 5;
const float kCircleVictoryDone = 0.01f;

const char* const kCircleSliderNotice = "PVE_MAP_SLIDRE";

} // namespace

CPveMapComponent::CPveMapComponent(EliteStageOwner* owner, CProject* project) : m_pOwnerScene(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setClipRectSetting(true);
    setTouchIntercept(false);
    setBackColor(kCircleBackColour);
    init();
}

// The timers go first, so none can fire on a half-destroyed circle. Items are removed from the
// window before being freed; clouds and rings were never appended and are just deleted.
CPveMapComponent::~CPveMapComponent() {
    getScheduler()->unscheduleAllForTarget(this);
    for (CPveLevelItem* item : m_vItems) {
        remove(item);
        delete item;
    }
    m_vItems.clear();
    for (CCloudItem* cloud : m_vClouds)
        delete cloud;
    m_vClouds.clear();
    destroyRings();
}

void CPveMapComponent::init() {
    m_fAngle = 0.0f;
    m_nCircleIndex = -1;
    m_bAutoMove = false;
    m_stCenter = opoint(kCircleCentreX, kCircleCentreY);
    opoint centre = kCircleCloudCentre;
    // Each cloud draws its own copy of one of the three pictures.
    CAction* pictures[kCirclePictures] = {};
    for (int k = 0; k < kCirclePictures; ++k)
        pictures[k] = copyProjectAction(getProject(), kCloudSprite, k);
    for (int k = 0; k < kCloudCount; ++k) {
        // The clouds start kItemDegrees apart around their own centre, the first at 0.
        auto* cloud = new CCloudItem(centre, kCircleCloudRadius, kItemDegrees * static_cast<float>(k));
        const int32_t r = gameRand();
        // A remainder of 0 gives a speed of 0.01 and one of 3 gives 0.04, so the clouds drift
        // apart.
        cloud->setMoveSpeed(static_cast<float>(r % 4) * 0.01f + 0.01f);
        cloud->setCloudAction(pictures[k % kCirclePictures]);
        cloud->setPosition(kCircleCloudPosition, kCircleCloudPosition);
        m_vClouds.push_back(cloud);
    }
    for (CAction* picture : pictures)
        delete picture;
    // -1 matches no quarter, so the first updateView builds the rings.
    m_nRingFirst = m_nRingLast = -1;
    m_bCloudMoving = false;
    m_pSelItem = nullptr;
}

// Takes ownership of the items. Old ones that are not in the new list are freed; those in both
// lists live on. The angle limits, item size and count must be set before updateView, which uses
// them to place the items.
void CPveMapComponent::setItems(std::vector<CPveLevelItem*> items, const osize& size, int index, int reached) {
    for (CPveLevelItem* old : m_vItems) {
        if (std::find(items.begin(), items.end(), old) == items.end()) {
            remove(old);
            delete old;
        }
    }
    m_vItems = std::move(items);
    m_nSelIndex = index;
    if (CPveLevelItem* selected = getPveItem(index))
        selected->setSelected(true);
    m_fMaxAngle = static_cast<float>(m_vItems.size()) * kItemDegrees;
    m_nReachedIndex = reached;
    m_stItemSize = size;
    for (CPveLevelItem* item : m_vItems) {
        item->setSize(size.w, size.h);
        item->setRotateCenter(size.w / 2, size.h / 2);
        append(item);
    }
    m_nItemCount = static_cast<int32_t>(m_vItems.size());
    // Visibility is worked out afresh for the new items.
    m_nCircleIndex = -1;
    updateView(-kItemDegrees * static_cast<float>(index));
    cloudStartMove();
}

// Turns the circle by delta degrees, relative to the present angle. This is the one place that
// moves the angle after init, so its limits hold for every kind of movement.
void CPveMapComponent::updateView(float delta) {
    const float old = m_fAngle;
    m_fAngle += delta;
    // The player may look kStagesPastReached stages beyond the reached one. The angle grows more
    // negative towards later stages, so this is a lower bound.
    const float reachedBound = static_cast<float>(-kStagesPastReached - m_nReachedIndex) * kItemDegrees;
    if (m_fAngle < reachedBound)
        m_fAngle = reachedBound;
    if (m_fAngle >= 0.0f)
        m_fAngle = 0.0f;
    else if (m_fAngle < -m_fMaxAngle)
        m_fAngle = -m_fMaxAngle;
    // An angle of -200 gives floor(200 / 90) = 2, the third quarter.
    const int quarter = static_cast<int>(std::floor(std::fabs(m_fAngle) / kCircleQuarterDegrees));
    createFourthCircle(quarter);
    // The set of visible items is worked out only when a new quarter is entered and is kept until
    // the next one.
    if (quarter != m_nCircleIndex && quarter >= 0)
        showOrHideItemByCircleIndex(m_nCircleIndex, quarter);
    updateCircle();
    updateItems();
    m_nCircleIndex = quarter;
    // Receivers copy the value: a scene waiting for deferred deletion may still
    // listen beside its successor, and each freeing it would free it twice.
    float top = m_fAngle / -kItemDegrees;
    NotificationCenter::sharedNotificationCenter()->postNotification(kCircleSliderNotice, &top);
    cloudStopMove();
    // Uses the angle really turned, after the limits, so the clouds stay still when the circle is
    // held at an end. Their own drift was stopped just before and is started again by
    // cloudStartMove.
    updateCloudAngle(m_fAngle - old);
    updateItemSel(m_pSelItem);
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void CPveMapComponent::destroyRings() {
    for (CAction*& ring : m_pRings) {
        delete ring;
        ring = nullptr;
    }
}

// Builds kRingQuarters ring pieces starting at the given quarter, and does nothing while the
// quarter is unchanged. The eight pictures repeat: quarter 9 uses action 1. A piece that cannot be
// copied leaves a null slot, which updateCircle and paint skip.
void CPveMapComponent::createFourthCircle(int quarter) {
    if (quarter == m_nRingFirst)
        return;
    destroyRings();
    m_nRingFirst = quarter;
    m_nRingLast = quarter + kRingQuarters - 1;
    for (int j = quarter; j <= m_nRingLast; ++j) {
        CAction* ring = copyProjectAction(getProject(), kRingSprite, j % 8);
        if (ring == nullptr)
            continue;
        ring->resetAction();
        ring->setPosition(m_stCenter.x, m_stCenter.y);
        ring->setRotate(-kCircleQuarterDegrees * static_cast<float>(j), 0, 0);
        ring->setScaleCenter(0, 0);
        ring->setScale(kCircleRingScale);
        m_pRings[j - quarter] = ring;
    }
}

void CPveMapComponent::showOrHideItemByCircleIndex(int oldQuarter, int quarter) {
    (void)oldQuarter;
    int first = 0;
    int last = kCircleVisibleFirstItems - 1;
    if (m_fAngle < kCircleVisibleFollowAngle) {
        // At -270 degrees the first visible item is floor(90 / kItemDegrees), and the last is 20
        // places further on.
        first = static_cast<int>(std::floor(std::fabs(m_fAngle + kCircleVisibleFollowShift) / kItemDegrees));
        last = first + kCircleVisibleFollowItems - 1;
    }
    (void)quarter;
    for (int i = 0; i < static_cast<int>(m_vItems.size()); ++i)
        m_vItems[static_cast<size_t>(i)]->setVisible(i >= first && i <= last);
}

// Places each ring piece for the present angle. At -100 degrees the first piece is that of quarter
// 1 and stands at -90 + 100 = 10 degrees, the next one at -80.
void CPveMapComponent::updateCircle() {
    for (int k = 0; k < kRingQuarters; ++k) {
        if (m_pRings[k] != nullptr)
            m_pRings[k]->setRotateAngle(-kCircleQuarterDegrees * static_cast<float>(m_nRingFirst + k) - m_fAngle);
    }
}

// Item i stands at m_fAngle + i * kItemDegrees from the top, and is rotated so that it leans with
// the circle.
void CPveMapComponent::updateItems() {
    float theta = m_fAngle;
    for (int i = 0; i < m_nItemCount && i < static_cast<int>(m_vItems.size()); ++i) {
        CPveLevelItem* item = m_vItems[static_cast<size_t>(i)];
        const opoint p = getItemPos(theta);
        item->setPosition(p.x, p.y);
        item->setRotateAngle(-theta);
        theta += kItemDegrees;
    }
}

// Gives the top left corner of an item centred on the circle at theta, where 0 is the top and 90
// the right. Screen y grows downwards, so the cosine part is subtracted: at 0 the item's centre
// lies kRadius above m_stCenter.
opoint CPveMapComponent::getItemPos(float theta) {
    const double r = static_cast<double>(theta) * kCirclePi / 180.0;
    const float a = static_cast<float>(std::sin(r) * kRadius);
    const float b = static_cast<float>(std::cos(r) * kRadius);
    const int x = static_cast<int>(std::trunc(a + static_cast<float>(m_stCenter.x))) - m_stItemSize.w / 2;
    const int y = static_cast<int>(std::trunc(static_cast<float>(m_stCenter.y) - b)) - m_stItemSize.h / 2;
    return opoint(x, y);
}

// Turns to an absolute position, which may lie between two stages, by passing updateView the
// difference. Going from stage 1 to 3 gives -2 * kItemDegrees. updateView stops the clouds, so
// they are started again afterwards.
void CPveMapComponent::setFocusPveItem(float n) {
    updateView(-kItemDegrees * n - m_fAngle);
    cloudStartMove();
}

// Null for an index outside the list; callers rely on this for an empty list and for the stage
// before the first.
CPveLevelItem* CPveMapComponent::getPveItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_vItems.size()))
        return nullptr;
    return m_vItems[static_cast<size_t>(index)];
}

// Keeps a single item selected. Null leaves the selection as it is, which is what updateView
// passes before anything has been selected.
void CPveMapComponent::updateItemSel(CPveLevelItem* item) {
    if (item == nullptr)
        return;
    m_pSelItem = item;
    for (CPveLevelItem* other : m_vItems) {
        if (other != item && other->getSelected()) {
            other->setSelected(false);
            other->updateItem();
        }
    }
    item->setSelected(true);
    item->updateItem();
}

void CPveMapComponent::createVictoryAction() {
    if (m_bVictoryMoving)
        return;
    m_bVictoryMoving = true;
    getScheduler()->scheduleSelector(schedule_selector(CPveMapComponent::createAutoMoveAction), this, kVictorySeconds,
                                     false);
    int target = m_nReachedIndex + 1;
    if (target >= static_cast<int>(m_vItems.size()))
        target = static_cast<int>(m_vItems.size()) - 1;
    // The way to the stage after the reached one, or to the last stage if there is none, split
    // into five equal steps.
    m_fVictoryRemain = -(kItemDegrees * static_cast<float>(target)) - m_fAngle;
    m_fVictoryStep = m_fVictoryRemain / static_cast<float>(kCircleVictorySteps);
}

void CPveMapComponent::createAutoMoveAction(float dt) {
    (void)dt;
    // For a way of -10 the step is -2: five ticks bring the rest to 0 and the sixth ends the move.
    // The small tolerance absorbs rounding, which could keep the rest from being exactly 0.
    if (std::fabs(m_fVictoryRemain) < kCircleVictoryDone) {
        // Pausing keeps further ticks away until vitoryMoveEnd removes the timer.
        getScheduler()->pauseTarget(this);
        runAction(CCCallFunc::create(this, callfunc_selector(CPveMapComponent::vitoryMoveEnd)));
    } else {
        updateView(m_fVictoryStep);
    }
    m_fVictoryRemain -= m_fVictoryStep;
}

void CPveMapComponent::vitoryMoveEnd() {
    m_bVictoryMoving = false;
    getScheduler()->unscheduleAllForTarget(this);
    CommData* data = panelCommData();
    const uint32_t frontier = data != nullptr ? static_cast<uint32_t>(data->m_stProfile.heroLvl.currentStage) : 0u;
    // Stage 5 gives index 4. A frontier of 0 wraps to 4294967295, which the next line limits to
    // the last item; the 64-bit type keeps that value positive for the comparison. With no items
    // the result is -1 and both lookups below give null.
    int64_t reached = static_cast<int64_t>(static_cast<uint32_t>(frontier - 1u));
    reached = std::min<int64_t>(reached, static_cast<int64_t>(m_vItems.size()) - 1);
    m_nReachedIndex = static_cast<int32_t>(reached);
    if (CPveLevelItem* before = getPveItem(m_nReachedIndex - 1)) {
        // The new state marks the head, so updateItem swaps its picture: the stage just left
        // becomes passed or opened, and the next one current.
        before->setLevelStatus(before->isChest() ? LEVEL_BOX_OPENED : LEVEL_PASSED);
        before->updateItem();
    }
    CPveLevelItem* item = getPveItem(m_nReachedIndex);
    if (item != nullptr) {
        item->setLevelStatus(item->isChest() ? LEVEL_BOX_CURRENT : LEVEL_CURRENT);
        item->updateItem();
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->updatePveLevelItem(item);
    }
    cloudStartMove();
}

void CPveMapComponent::handle(float dt) {
    StudioWindow::handle(dt);
    for (CCloudItem* cloud : m_vClouds)
        cloud->handle(dt);
    if (m_bAutoMove) {
        // A fling of 30 degrees takes six frames: five steps of 5, then the last 5 through the
        // branch below, which ends it.
        if (std::fabs(m_fFlingRemain) > kCircleFlingStep) {
            const float step = m_fFlingRemain > 0.0f ? kCircleFlingStep : -kCircleFlingStep;
            updateView(step);
            m_fFlingRemain -= step;
        } else {
            updateView(m_fFlingRemain);
            m_fFlingRemain = 0.0f;
            m_bAutoMove = false;
        }
    } else {
        // Runs on every idle frame to restart clouds that updateView stopped; the flag in
        // cloudStartMove makes the repeats cheap.
        cloudStartMove();
    }
}

void CPveMapComponent::paint() {
    StudioWindow::paint();
    for (CAction* ring : m_pRings)
        if (ring != nullptr)
            ring->draw();
    // Clouds come after the rings, so they cover them.
    for (CCloudItem* cloud : m_vClouds)
        cloud->draw();
}

bool CPveMapComponent::touchEventDown(int x, int y) {
    // Touches are ignored during the victory move: its steps are relative, so a drag in between
    // would shift where it ends.
    if (m_bVictoryMoving)
        return true;
    StudioWindow::touchEventDown(x, y);
    // This point follows the finger from move to move, while m_nDownX keeps the start for the tap
    // test.
    m_stTouchPoint = opoint(x, y);
    m_nDownX = x;
    m_llDownTime = static_cast<int64_t>(appGetCurTime());
    return true;
}

bool CPveMapComponent::touchEventMoved(int x, int y) {
    if (m_bVictoryMoving)
        return true;
    StudioWindow::touchEventMoved(x, y);
    const int dx = x - m_stTouchPoint.x;
    // In a 16 ms frame the cap is 9.6 points, so a move of 40 points turns 0.912 degrees and one
    // of 5 points turns 0.475. What exceeds the cap is dropped, since the touch point below
    // advances by the full dx.
    float step =
        std::min(kCircleDragPointsPerMs * static_cast<float>(appGetDeltaTime()), static_cast<float>(std::abs(dx)));
    if (dx <= 0)
        step = -step;
    updateView(step * kCircleDegreesPerPoint);
    m_stTouchPoint.x += dx;
    return true;
}

bool CPveMapComponent::touchEventUp(int x, int y) {
    if (m_bVictoryMoving)
        return true;
    SystemManager* root = SystemManager::getSystemInstance();
    VelocityTracker* tracker = root != nullptr ? root->m_pVelocityTracker : nullptr;
    if (tracker == nullptr)
        return true;
    tracker->computeCurrentVelocity(kCircleVelocityUnitsMs);
    const int velocity = static_cast<int>(tracker->m_fXVelocity);
    m_fFlingRemain = static_cast<float>(velocity);
    // Only horizontal distance and time decide: at most 9 points and under 200 ms. Just then does
    // the base class get the release.
    const bool tap =
        std::abs(x - m_nDownX) <= kCircleTapSlop && static_cast<int64_t>(appGetCurTime()) - m_llDownTime < kCircleTapMs;
    if (tap)
        return StudioWindow::touchEventUp(x, y);
    // Velocity is counted per 100 ms. A value of 60 becomes a 30 degree fling; 50 or less leaves
    // the circle where it was dragged.
    if (std::abs(velocity) > kCircleFlingMinVelocity) {
        m_fFlingRemain = static_cast<float>(velocity) * kCircleFlingDegreesPerPoint;
        m_bAutoMove = true;
    }
    return true;
}

void CPveMapComponent::cloudStartMove() {
    if (m_bCloudMoving)
        return;
    m_bCloudMoving = true;
    for (CCloudItem* cloud : m_vClouds)
        cloud->cloudMove();
}

void CPveMapComponent::cloudStopMove() {
    m_bCloudMoving = false;
    for (CCloudItem* cloud : m_vClouds)
        cloud->cloudStop();
}

void CPveMapComponent::updateCloudAngle(float degrees) {
    for (CCloudItem* cloud : m_vClouds)
        cloud->updateDegree(degrees);
}

} // namespace tessel
