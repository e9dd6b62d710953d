/*
 * Scrolls the stage road vertically with a single offset shared by the background, marker, points
 * and story picture. Each element keeps its unscrolled y in an integer slot, and updateView() adds
 * the offset to it. Touch events mostly record positions and choose a state; handle() then
 * advances the drag, fling or automatic move of that state. resetScene() must come before
 * setEnemys(), which needs its bases, marker and last stage id. The points are only attached here,
 * never deleted, while the pictures and the map window are owned.
 */
#include "PveMap.h"

#include <algorithm>
#include <cstdlib>

#include "CAction.h"
#include "CCActionAppearance.h"
#include "CCActionComposite.h"
#include "CScene.h"
#include "CSprite.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "PointPanel.h"
#include "PointsScene.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "VelocityTracker.h"
#include "app_os.h"
#include "app_render.h"

namespace tessel {

namespace {

const int kMapMarkerDx = -30;
const int kMapMarkerDy = 145;
const int kMapStoryPicDx = -30;
const int kMapFlingMinStep = 20;
const int kMapFlingDecay = 5;
const float kMapFlingStepRate = 0.4f;
const float kMapFlingDistanceRate = 3.0f;
const float kMapDragRate = 0.8f; // pixels per millisecond
const float kMapTintSeconds = 1.0f;
const char kMapMoveTop[] = "MOVEMAP2TOP";
const char kMapMoveBottom[] = "MOVEMAP2BOTTOM";

// Unscrolled y slots of the elements.
const int kMapPicY = 0;
const int kMapBackY = 1;
// Slots 0 and 1 of a point already hold its stage id and base index, so its y has a slot of its
// own.
const int kMapPointY = 2;

// Zero counts as positive, so multiplying by the sign never wipes out a value.
int signOf(int v) {
    return v < 0 ? -1 : 1;
}

} // namespace

PveMap::PveMap(StudioWindow* owner, CProject* project, CABase* frameBase)
    : m_pOwner(owner), m_pMapWindow(new StudioWindow()), m_pProject(project), m_pFrameBase(frameBase) {
    if (frameBase != nullptr) {
        setPosition(frameBase->getX(), frameBase->getY());
        setSize(frameBase->getWidth(), frameBase->getHeight());
    }
    m_nViewHeight = getHeight();
    m_pMapWindow->setProject(project);
    setClipRectSetting(true);
}

PveMap::~PveMap() {
    removeAll();
    delete m_pMapWindow;
}

// Without a PointsScene as owner this returns the current stage, which makes startMoveto() return
// at once.
int PveMap::ownerProgress() {
    auto* road = dynamic_cast<PointsScene*>(m_pOwner);
    return road != nullptr ? road->m_nProgress : m_nCurLvlId;
}

void PveMap::resetScene(int sceneId, int backgroundFrame, int lastLvlId) {
    m_nState = STATE_IDLE;
    m_nMaxOffset = m_nMinOffset = 0;
    m_nTargetOffset = 0;
    m_nOffset = 0;
    m_nLastLvlId = lastLvlId;
    // The map scene is loaded again only when its id changes; the background is replaced on every
    // call, as maps can share a scene but differ in frame.
    if (sceneId != m_nSceneId) {
        m_nSceneId = sceneId;
        m_pMapWindow->loadMapScene(sceneId, false);
        CScene* scene = m_pMapWindow->getScene();
        m_nMapHeight = scene != nullptr ? scene->getHeight() : 0;
        if (scene == nullptr)
            appLog("PveMap: the road's studio scene %d is missing; the road stays empty\n", sceneId);
    }
    delete m_pBackground;
    // One picture of the background object per map: its frame is the map's.
    m_pBackground = copyProjectAction(m_pProject, kBackgroundSprite, backgroundFrame);
    if (m_pBackground == nullptr)
        m_pBackground = new CAction(m_pProject);
    m_pBackground->setPosition(0, 0);
    m_pBackground->setIntValue(kMapBackY, 0);
    m_pBackground->setFocusable(false);
    append(m_pBackground);
    delete m_pMarker;
    m_pMarker = copyProjectAction(m_pProject, kMarkerSprite, 0);
    if (m_pMarker == nullptr)
        m_pMarker = new CAction(m_pProject);
    m_pMarker->setVisible(false);
    m_pMarker->m_bClickable = false;
    m_pMarker->setFocusable(false);
    m_pMarker->StartAnim(true);
    append(m_pMarker);
}

// Null for a null point or when the scene has no such base. Callers take that as "not on the road"
// and skip the point.
CABase* PveMap::baseOf(PointPanel* p) {
    if (p == nullptr)
        return nullptr;
    return m_pMapWindow->getBaseInLayout(0, p->getIntValue(1));
}

// Writes the unscrolled y into both the position and the slot, so an updateView() must follow
// before the marker sits right on a scrolled road.
void PveMap::placeMarkerAt(PointPanel* p) {
    CABase* base = baseOf(p);
    if (base == nullptr || m_pMarker == nullptr)
        return;
    m_pMarker->setPosition(base->getX() + kMapMarkerDx, base->getY() + kMapMarkerDy);
    m_pMarker->setIntValue(kMapBackY, base->getY() + kMapMarkerDy);
    m_pMarker->setVisible(true);
}

// The order of points matters: the stage after the current one is simply the next entry of
// m_vPoints. Null entries are dropped.
void PveMap::setEnemys(const std::vector<PointPanel*>& points, int curLvlId) {
    m_nStoryPicType = -1;
    m_nCurLvlId = curLvlId;
    m_nTouchStartY = m_nTouchLastY = 0;
    m_llTouchDownTime = 0;
    m_nState = STATE_IDLE;
    m_nDragDir = 0;
    m_nOffset = 0;
    m_nVelocity = m_nFlingStep = m_nFlingRemain = 0;
    for (PointPanel* p : points) {
        if (p == nullptr)
            continue;
        CABase* base = baseOf(p);
        const int stageId = p->getIntValue(0);
        if (base == nullptr) {
            // More stages than the map scene has bases: the point is not placed.
            appLog("PveMap: map scene %d has no base %d of layer 0; stage %d is not shown\n", m_nSceneId,
                   p->getIntValue(1), stageId);
            p->setVisible(false);
            p->setIntValue(kMapPointY, 0);
        } else {
            p->setPosition(base->getX(), base->getY());
            p->setIntValue(kMapPointY, base->getY());
            // Stages beyond the current one stay hidden; showNextLvlShadow() later reveals the
            // next as a silhouette.
            p->setVisible(stageId <= curLvlId);
            if (stageId == curLvlId) {
                // The last stage is never shown as a point: when it becomes the current one, both
                // it and the marker are hidden.
                if (curLvlId == m_nLastLvlId) {
                    p->setVisible(false);
                    if (m_pMarker != nullptr)
                        m_pMarker->setVisible(false);
                } else {
                    placeMarkerAt(p);
                }
            }
        }
        append(p);
        m_vPoints.push_back(p);
    }
    // The lowest offset puts the map's bottom edge on the view's: a view of 600 and a map of 1500
    // give -900. It must be set first, since getYPosByUnit() clamps to it.
    m_nMinOffset = m_nViewHeight - m_nMapHeight;
    // The offset was reset to 0, so the delta is the wanted offset itself. The upper limit is
    // still the 0 left by resetScene(); only afterwards is it narrowed to the next stage, so that
    // the player cannot scroll past it.
    updateView(getYPosByUnit(getEnemy(curLvlId)));
    m_nMaxOffset = getYPosByUnit(getNextEnemy(curLvlId));
    showNextLvlShadow();
}

// An unknown stage id gives the last point, not null; null means there are no points.
PointPanel* PveMap::getEnemy(int stageId) {
    if (m_vPoints.empty())
        return nullptr;
    for (PointPanel* p : m_vPoints)
        if (p->getIntValue(0) == stageId)
            return p;
    return m_vPoints.back();
}

// The last stage is its own successor, and an unknown id gives the last point.
PointPanel* PveMap::getNextEnemy(int stageId) {
    if (m_vPoints.empty())
        return nullptr;
    for (size_t i = 0; i < m_vPoints.size(); ++i) {
        if (m_vPoints[i]->getIntValue(0) == stageId)
            return i + 1 < m_vPoints.size() ? m_vPoints[i + 1] : m_vPoints[i];
    }
    return m_vPoints.back();
}

// Gives the offset that centres the point's base in the view, held within the map. With a view of
// 600, a lower limit of -900 and a base 100 high, y 800 gives 300 - 50 - 800 = -550, while y 100
// gives 150, cut to 0 at the map's top. A point without a base gives 0.
int PveMap::getYPosByUnit(PointPanel* p) {
    CABase* base = baseOf(p);
    if (base == nullptr)
        return 0;
    int v = m_nViewHeight / 2 - base->getHeight() / 2 - base->getY();
    v = std::min(v, 0);
    v = std::max(v, m_nMinOffset);
    return v;
}

// Adds delta to the offset and places everything anew; a delta of 0 just reapplies the current
// offset to elements that were moved or added.
void PveMap::updateView(int delta) {
    m_nOffset += delta;
    // No clamping during a move to an end: moveToBottom() lowers the upper limit to its target at
    // the start, so clamping would jump there in one step.
    if (m_nState != STATE_TO_END) {
        m_nOffset = std::max(m_nOffset, m_nMinOffset);
        m_nOffset = std::min(m_nOffset, m_nMaxOffset);
    }
    if (m_pBackground != nullptr)
        m_pBackground->setY(m_pBackground->getIntValue(kMapBackY) + m_nOffset);
    if (m_pMarker != nullptr)
        m_pMarker->setY(m_pMarker->getIntValue(kMapBackY) + m_nOffset);
    for (PointPanel* p : m_vPoints) {
        p->setY(p->getIntValue(kMapPointY) + m_nOffset);
        // Points stay above the background and the marker.
        remove(p);
        append(p);
    }
    if (m_pStoryPic != nullptr)
        m_pStoryPic->setY(m_pStoryPic->getIntValue(kMapPicY) + m_nOffset);
    addToFreshRect(0, 0, getWidth(), getHeight());
}

// Does nothing when the current stage is the last entry, when the next one is the last stage,
// which stays hidden, or when that point has no base.
void PveMap::showNextLvlShadow() {
    PointPanel* next = nullptr;
    for (size_t i = 0; i < m_vPoints.size(); ++i) {
        if (m_vPoints[i]->getIntValue(0) == m_nCurLvlId && i + 1 < m_vPoints.size())
            next = m_vPoints[i + 1];
    }
    if (next == nullptr || next->getIntValue(0) == m_nLastLvlId || baseOf(next) == nullptr)
        return;
    remove(next);
    append(next);
    next->showShadow();
}

// Runs when the move to the new stage has arrived: the silhouette turns into the normal figure,
// the marker moves there and the following stage gets its silhouette.
void PveMap::nextLevels() {
    PointPanel* p = nullptr;
    for (PointPanel* q : m_vPoints)
        if (q->getIntValue(0) == m_nCurLvlId)
            p = q;
    if (p != nullptr && baseOf(p) != nullptr) {
        if (m_nCurLvlId == m_nLastLvlId) {
            p->setVisible(false);
            if (m_pMarker != nullptr)
                m_pMarker->setVisible(false);
        } else {
            remove(p);
            append(p);
            p->hideShadow();
            // Starts black and tints to white within a second, so the figure brightens out of its
            // silhouette.
            p->m_nTintColor = 0xFF000000u;
            p->runAction(CCSequence::create(CCTintTo::create(kMapTintSeconds, 255, 255, 255), nullptr));
            placeMarkerAt(p);
        }
    }
    showNextLvlShadow();
    updateView(0);
}

// The argument is ignored; the target stage comes from ownerProgress(). Nothing moves if that is
// already the current stage or if the road stands at its last stage.
void PveMap::startMoveto(int) {
    const int progress = ownerProgress();
    if (m_nCurLvlId == progress || m_vPoints.empty())
        return;
    PointPanel* current = getEnemy(m_nCurLvlId);
    if (current != nullptr && current->getIntValue(0) == m_nLastLvlId)
        return;
    m_nCurLvlId = progress;
    m_nState = STATE_TO_PROGRESS;
    m_nTargetOffset = getYPosByUnit(getEnemy(progress));
    // The limit must reach the target as well as the next stage, or clamping would stop the move
    // short and it would never finish.
    m_nMaxOffset = std::max(m_nTargetOffset, getYPosByUnit(getNextEnemy(progress)));
    // Takes the first step now; if the view is already at the target, the arrival is handled
    // within this call.
    moveing();
}

void PveMap::moveToTop() {
    m_nTargetOffset = 0;
    m_nMaxOffset = 0;
    m_nState = STATE_TO_END;
    moveing();
}

void PveMap::moveToBottom() {
    m_nTargetOffset = m_nMaxOffset = getYPosByUnit(getEnemy(1));
    m_nState = STATE_TO_END;
    moveing();
}

// Asking again for the type on show changes nothing. hideStoryPic() resets the type to -1, so the
// same picture can be shown again afterwards.
void PveMap::showStoryPic(int type, int x, int y) {
    if (type == m_nStoryPicType)
        return;
    hideStoryPic();
    m_nStoryPicType = type;
    static const int kPics[] = {1841, 1823, 1834, 1842, 1922, 1923};
    if (type >= 1 && type <= 6)
        m_pStoryPic = copyProjectSprite(m_pProject, kPics[type - 1]);
    // The old picture was cleared above, so this also catches types outside 1 to 6, which get an
    // empty sprite.
    if (m_pStoryPic == nullptr)
        m_pStoryPic = new CSprite(nullptr);
    if (type == 2 || type == 4)
        m_pStoryPic->setScale(0.8f);
    if (type == 5 || type == 6)
        m_pStoryPic->SetSubIndex(0);
    m_pStoryPic->setPosition(x + kMapStoryPicDx, y);
    // Keeps y without the offset; updateView(0) at the end moves the picture to its scrolled
    // place.
    m_pStoryPic->setIntValue(kMapPicY, y);
    append(m_pStoryPic);
    updateView(0);
}

void PveMap::hideStoryPic() {
    m_nStoryPicType = -1;
    if (m_pStoryPic != nullptr) {
        remove(m_pStoryPic);
        delete m_pStoryPic;
        m_pStoryPic = nullptr;
    }
}

// Points are detached but not deleted, so whoever made them must free them. The owned pictures are
// deleted and their pointers cleared, which lets the destructor call this again after an earlier
// call.
void PveMap::removeAll() {
    for (PointPanel* p : m_vPoints)
        remove(p);
    m_vPoints.clear();
    hideStoryPic();
    if (m_pBackground != nullptr) {
        remove(m_pBackground);
        delete m_pBackground;
        m_pBackground = nullptr;
    }
    if (m_pMarker != nullptr) {
        remove(m_pMarker);
        delete m_pMarker;
        m_pMarker = nullptr;
    }
    Component::removeAll();
}

void PveMap::handle(float dt) {
    Component::handle(dt);
    switch (m_nState) {
    case STATE_TO_PROGRESS:
    case STATE_TO_END:
        moveing();
        break;
    case STATE_FLING:
        slip();
        break;
    case STATE_DRAG:
        drag();
        break;
    default:
        break;
    }
}

// Moves at most kAutoStep per call. The last step is cut to what is left, so the offset meets the
// target exactly and the equality test below ends the move.
void PveMap::moveing() {
    if (m_nTargetOffset != m_nOffset) {
        const int diff = m_nTargetOffset - m_nOffset;
        const int step = std::min(std::abs(diff), kAutoStep);
        updateView(diff < 0 ? -step : step);
    }
    if (m_nTargetOffset != m_nOffset)
        return;
    if (m_nState == STATE_TO_END) {
        // The state is idle before the notification goes out, so a move started by an observer is
        // not overwritten.
        m_nState = STATE_IDLE;
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        // The name posted depends on what the owner observes, not on the direction moved.
        centre->postNotification(centre->observerExisted(m_pOwner, kMapMoveTop) ? kMapMoveTop : kMapMoveBottom);
    } else if (m_nState == STATE_TO_PROGRESS) {
        nextLevels();
        m_nState = STATE_IDLE;
    }
}

// One fling step per frame, slowing by 5 but never below 20, so the fling always ends. A velocity
// of 100 starts with step 40 and 300 to go: the steps are 40, 35, 30, 25, then 20 until 10 is
// left, which the branch below moves in one go.
void PveMap::slip() {
    if (std::abs(m_nFlingRemain) <= std::abs(m_nFlingStep)) {
        updateView(m_nFlingRemain);
        m_nFlingRemain = 0;
        m_nState = STATE_IDLE;
        return;
    }
    updateView(m_nFlingStep);
    const int s = signOf(m_nFlingStep);
    m_nFlingRemain = (std::abs(m_nFlingRemain) - std::abs(m_nFlingStep)) * s;
    m_nFlingStep = (std::abs(m_nFlingStep) - kMapFlingDecay) * s;
    if (std::abs(m_nFlingStep) < kMapFlingMinStep)
        m_nFlingStep = kMapFlingMinStep * s;
}

// Follows the finger at no more than 0.8 pixels per millisecond: a 16 ms frame allows 12 pixels.
// If the finger moved 30, the other 18 are dropped, because the start is set to the last position.
// The state goes idle until the next move event.
void PveMap::drag() {
    const int allowed = static_cast<int>(static_cast<float>(appGetDeltaTime()) * kMapDragRate);
    int move = std::min(allowed, std::abs(m_nTouchLastY - m_nTouchStartY));
    if (m_nDragDir == 1)
        move = -move;
    updateView(move);
    m_nTouchStartY = m_nTouchLastY;
    m_nState = STATE_IDLE;
}

// Speeds up to and including kFlingVelocity start nothing. Step and distance keep the sign of the
// velocity, and a step under 20 is raised to 20.
void PveMap::startFling(int velocity) {
    m_nVelocity = velocity;
    if (std::abs(velocity) <= kFlingVelocity)
        return;
    m_nFlingStep = static_cast<int>(static_cast<float>(velocity) * kMapFlingStepRate);
    if (std::abs(m_nFlingStep) < kMapFlingMinStep)
        m_nFlingStep = kMapFlingMinStep * signOf(velocity);
    m_nFlingRemain = static_cast<int>(static_cast<float>(velocity) * kMapFlingDistanceRate);
    m_nState = STATE_FLING;
}

bool PveMap::touchEventDown(int x, int y) {
    Component::touchEventDown(x, y);
    // Automatic moves cannot be interrupted: all three touch handlers leave the state alone until
    // the move has arrived.
    if (m_nState == STATE_TO_PROGRESS || m_nState == STATE_TO_END)
        return true;
    m_nTouchStartY = m_nTouchLastY = y;
    m_llTouchDownTime = static_cast<int64_t>(appGetCurTime());
    // Touching the road stops a running fling.
    m_nState = STATE_IDLE;
    return true;
}

bool PveMap::touchEventMoved(int x, int y) {
    Component::touchEventMoved(x, y);
    if (m_nState == STATE_TO_PROGRESS || m_nState == STATE_TO_END)
        return true;
    m_nTouchLastY = y;
    m_nState = STATE_DRAG;
    // Direction 2 is a finger moving down, which raises the offset; 1 is up. Only positions are
    // noted here, so several events within a frame become one drag step.
    m_nDragDir = m_nTouchStartY < y ? 2 : 1;
    return true;
}

bool PveMap::touchEventUp(int x, int y) {
    if (m_nState == STATE_TO_PROGRESS || m_nState == STATE_TO_END)
        return true;
    SystemManager* root = SystemManager::getSystemInstance();
    VelocityTracker* tracker = root != nullptr ? root->m_pVelocityTracker : nullptr;
    if (tracker == nullptr)
        return true;
    tracker->computeCurrentVelocity(100);
    const int velocity = static_cast<int>(tracker->m_fYVelocity);
    m_nVelocity = velocity;
    const int64_t held = static_cast<int64_t>(appGetCurTime()) - m_llTouchDownTime;
    // Only a short, quick touch is passed on as a release, so a drag or a long press does not
    // click a point.
    if (std::abs(y - m_nTouchStartY) <= kTapSlop && held < kTapTime) {
        Component::touchEventUp(x, y);
        return true;
    }
    // A release that is no tap never reaches the points; their pressed look ends.
    cancelSelectedComponentTouch(this);
    startFling(velocity);
    return true;
}

bool PveMap::itemAction(Component* src, Component* item) {
    if (Component::itemAction(src, item))
        return true;
    // A source the base class did not handle still counts as handled if it is a CABase.
    return dynamic_cast<CABase*>(src) != nullptr;
}

} // namespace tessel
