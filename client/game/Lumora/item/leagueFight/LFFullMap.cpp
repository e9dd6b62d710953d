/*
 * Builds the city-battle map from the model's city list and moves it under the player's finger.
 * The constructor loads the scene and takes the map's size; links and markers appear when initMap
 * is called. Touch events record points and set a drag state, and handle then makes at most one
 * step a frame through drag or slip. Both steps go through updatePostion, which keeps the map
 * within its view. A release either passes a tap on to the base class or may start a slip. The map
 * owns its markers and links and deletes them before it builds new ones.
 */
#include "LFFullMap.h"

#include <cstdlib>

#include "CABase.h"
#include "CAction.h"
#include "CommData.h"
#include "LFMapItem.h"
#include "LFMapScene.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SystemManager.h"
#include "VelocityTracker.h"
#include "app_os.h"

namespace tessel {

namespace lf_full_map {

// The links between neighbouring cities: the first city draws them, with the
// link pictures' action index for the pair. City 13 is only ever a neighbour.
struct CityLink {
    int32_t city;
    int32_t neighbour;
    int index;
};
// Each pair stands here once, under one of its two cities. Adding the reversed pair as well would
// lay two pictures over each other, since initMap draws a link for every row that matches.
const CityLink kLinks[] = {{5, 11, 9}, {6, 11, 10}, {7, 10, 2},  {8, 10, 1},  {9, 10, 3},
                           {9, 13, 5}, {10, 13, 4}, {11, 12, 8}, {11, 13, 7}, {12, 13, 6}};

const int kMapPictureLayer = 1;
const int kMapPictureSprite = 0;
const int kPlacementLayer = 0;
const float kSlipStepShare = 0.4f;
const float kSlipRemainShare = 3.0f;

int signOf(int v) {
    return v < 0 ? -1 : 1;
}

// One axis of the clamp: the map's near edge never inside the view, its far edge never short of it.
int clampAxis(int64_t position, int32_t viewSize, int32_t mapSize) {
    // With a view of 960 and a map of 2000 the least position is -1040: -1100 becomes -1040, 5
    // becomes 0 and -300 stays. The map is expected to be at least as large as the view.
    const int64_t least = static_cast<int64_t>(viewSize) - mapSize;
    if (position < least)
        return static_cast<int>(least);
    if (position >= 1)
        return 0;
    return static_cast<int>(position);
}

} // namespace lf_full_map

// The two scene pointers differ: m_pMapScene is null when the scene is not an LFMapScene, while
// m_pOwnerScene keeps whatever was given and is what the markers receive.
LFFullMap::LFFullMap(SceneBase* mapScene, const orect& view)
    : m_pMapScene(dynamic_cast<LFMapScene*>(mapScene)), m_rcView(view), m_pOwnerScene(mapScene) {
    if (mapScene != nullptr)
        setProject(mapScene->getProject());
    loadMapScene(kStudioScene, true);
    if (CABase* picture =
            panelLayoutBase(*this, kStudioScene, lf_full_map::kMapPictureLayer, lf_full_map::kMapPictureSprite)) {
        m_nMapWidth = picture->getWidth();
        m_nMapHeight = picture->getHeight();
    }
    setSize(m_nMapWidth, m_nMapHeight);
    setPosition(0, 0);
}

LFFullMap::~LFFullMap() {
    clearResource();
}

// Each child is removed from the window before it is deleted, so the window holds no dangling
// pointer. The emptied lists let the destructor run this again after initMap without deleting
// twice.
void LFFullMap::clearResource() {
    for (LFMapItem* marker : m_vMapItems) {
        remove(marker);
        delete marker;
    }
    m_vMapItems.clear();
    for (CAction* link : m_vLinks) {
        remove(link);
        delete link;
    }
    m_vLinks.clear();
}

// The old contents go first, even when there is no model, and the map is then left empty. Pointers
// to earlier markers are invalid after this call.
void LFFullMap::initMap() {
    clearResource();
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // Links are appended before the markers, so the markers lie on top of them.
    for (const ORVL::TCityInfo& city : data->m_vCities) {
        for (const lf_full_map::CityLink& link : lf_full_map::kLinks) {
            if (link.city != city.cityId)
                continue;
            ORVL::TCityInfo neighbour;
            if (data->getCityInfo(link.neighbour, neighbour) != 0)
                doGroupCity(city, neighbour, link.index);
        }
    }
    // The place in the list, not the city id, selects the layout element: the third city stands on
    // element 2 whatever its id. Reordering the list therefore moves the markers.
    for (size_t j = 0; j < data->m_vCities.size(); ++j) {
        const ORVL::TCityInfo& city = data->m_vCities[j];
        // The project's rule for a missing element: one log line, here no marker.
        CABase* place = panelLayoutBase(*this, kStudioScene, lf_full_map::kPlacementLayer, static_cast<int>(j));
        if (place == nullptr)
            continue;
        auto* marker = new LFMapItem(m_pOwnerScene, city);
        marker->setPosition(place->getX(), place->getY());
        append(marker);
        m_vMapItems.push_back(marker);
    }
}

void LFFullMap::doGroupCity(const ORVL::TCityInfo& city, const ORVL::TCityInfo& neighbour, int linkIndex) {
    // The empty test is needed because two cities without an owner have equal ids and would
    // otherwise be linked.
    if (city.ownerLeagueId.empty() || neighbour.ownerLeagueId.empty() || city.ownerLeagueId != neighbour.ownerLeagueId)
        return;
    CommData* data = panelCommData();
    const bool own = data != nullptr && city.ownerLeagueId == std::to_string(data->m_stProfile.leagueSelf.leagueId);
    CAction* link = copyProjectAction(getProject(), own ? kOwnLinkObject : kOtherLinkObject, linkIndex);
    if (link == nullptr)
        return;
    // The pictures carry their own place on the map.
    link->setPosition(0, 0);
    link->setFocusable(false);
    append(link);
    m_vLinks.push_back(link);
}

// The sum is taken in 64 bits, and both axes are clamped even when one offset is 0.
void LFFullMap::updatePostion(int dx, int dy) {
    const int x = lf_full_map::clampAxis(static_cast<int64_t>(getX()) + dx, m_rcView.getw(), m_nMapWidth);
    const int y = lf_full_map::clampAxis(static_cast<int64_t>(getY()) + dy, m_rcView.geth(), m_nMapHeight);
    setPosition(x, y);
}

void LFFullMap::handle(float dt) {
    StudioWindow::handle(dt);
    if (m_nDragState == DRAG_STEP_DUE)
        drag();
    else if (m_nDragState == DRAG_SLIPPING)
        slip();
}

// Moves by the whole distance since the last step. An axis takes part once its direction has been
// set, so a finger that has stayed inside one axis's dead zone does not shift the map along it.
void LFFullMap::drag() {
    const int dx = m_nDragDirX != 0 ? m_nCurX - m_nTouchX : 0;
    const int dy = m_nDragDirY != 0 ? m_nCurY - m_nTouchY : 0;
    updatePostion(dx, dy);
    // The reference point follows the finger, so the next dead zone is measured from here.
    m_nTouchX = m_nCurX;
    m_nTouchY = m_nCurY;
    m_nDragState = DRAG_IDLE;
}

// For a velocity of 100 the step is 40 and the remainder 300: the frames move 40, 35, 30, 25, then
// 20 each until 10 is left, which is the last move. Step and remainder share their sign, as both
// come from one velocity.
void LFFullMap::slip() {
    if (std::abs(m_nSlipRemain) <= std::abs(m_nSlipStep)) {
        updatePostion(m_nSlipRemain, 0);
        m_nDragState = DRAG_IDLE;
        return;
    }
    // Horizontal only: the fling comes from the horizontal velocity.
    updatePostion(m_nSlipStep, 0);
    const int s = lf_full_map::signOf(m_nSlipStep);
    m_nSlipRemain = s * (std::abs(m_nSlipRemain) - std::abs(m_nSlipStep));
    m_nSlipStep = s * (std::abs(m_nSlipStep) - kSlipStepFall);
    // Without this floor the step would fall to 0 and then past it before the remainder was used
    // up.
    if (std::abs(m_nSlipStep) < kMinSlipStep)
        m_nSlipStep = s * kMinSlipStep;
}

bool LFFullMap::touchEventDown(int x, int y) {
    StudioWindow::touchEventDown(x, y);
    // The events come in the map's own coordinates, which move with it.
    m_nTouchX = m_nCurX = x + getX();
    m_nTouchY = m_nCurY = y + getY();
    m_llTouchDownTime = static_cast<int64_t>(appGetCurTime());
    // A touch stops a slip that is still running.
    m_nDragState = DRAG_IDLE;
    return true;
}

bool LFFullMap::touchEventMoved(int x, int y) {
    StudioWindow::touchEventMoved(x, y);
    // With the map at -200 an event at 350 means 150 on the parent. Once the map has moved by 15,
    // the same finger reports 335 and still gives 150.
    m_nCurX = x + getX();
    m_nCurY = y + getY();
    // Exactly 10 points is still inside the dead zone; 11 makes a step due. Several moves before
    // the next frame merge into one step to the latest point.
    if (std::abs(m_nCurX - m_nTouchX) > kDragDeadZone) {
        m_nDragState = DRAG_STEP_DUE;
        m_nDragDirX = m_nTouchX < m_nCurX ? 2 : 1;
    }
    if (std::abs(m_nCurY - m_nTouchY) > kDragDeadZone) {
        m_nDragState = DRAG_STEP_DUE;
        m_nDragDirY = m_nTouchY < m_nCurY ? 3 : 4;
    }
    return true;
}

bool LFFullMap::touchEventUp(int x, int y) {
    SystemManager* root = SystemManager::getSystemInstance();
    VelocityTracker* tracker = root != nullptr ? root->m_pVelocityTracker : nullptr;
    if (tracker == nullptr)
        return true;
    tracker->computeCurrentVelocity(kVelocityUnits);
    m_nVelocityX = static_cast<int32_t>(tracker->m_fXVelocity);
    const int px = x + getX(), py = y + getY();
    const int64_t held = static_cast<int64_t>(appGetCurTime()) - m_llTouchDownTime;
    // All three limits must hold. The distance counts from the touch-down point, or from the last
    // drag step if there was one; the time always counts from the touch-down.
    if (std::abs(px - m_nTouchX) < kTapPixels && std::abs(py - m_nTouchY) < kTapPixels && held < kTapMs)
        return StudioWindow::touchEventUp(x, y);
    // Not a tap: the marker pressed at the touch-down is let go without its click.
    cancelSelectedComponentTouch(this);
    if (std::abs(m_nVelocityX) <= kFlingVelocity)
        return true;
    // A velocity of -60 gives a step of -24 and a remainder of -180. At 41 the step would be 16
    // and is raised to 20, with a remainder of 123.
    m_nSlipStep = static_cast<int32_t>(static_cast<float>(m_nVelocityX) * lf_full_map::kSlipStepShare);
    if (std::abs(m_nSlipStep) < kMinSlipStep)
        m_nSlipStep = lf_full_map::signOf(m_nSlipStep) * kMinSlipStep;
    m_nSlipRemain = static_cast<int32_t>(static_cast<float>(m_nVelocityX) * lf_full_map::kSlipRemainShare);
    m_nDragState = DRAG_SLIPPING;
    return true;
}

} // namespace tessel
