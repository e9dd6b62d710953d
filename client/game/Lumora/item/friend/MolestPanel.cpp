/*
 * Turns strokes over three stacked pictures into one progress value, 100 at rest and 0 at the end.
 * Touch-down starts a timer; touchEventMoved lowers the progress on the first stroke and on each
 * reversal, while updateSlipTime raises it a little every tick, fades the pictures by it and
 * decides when to call the owner. Moves never report an outcome themselves: they change
 * m_fProgress and the next tick judges it. refresh sets the state, and strokes cost progress only
 * in STATE_RUBBING.
 */
#include "MolestPanel.h"

#include <algorithm>
#include <cstdlib>

#include "BeautyPanelParts.h"
#include "CAction.h"
#include "CCActionManager.h"
#include "CommData.h"
#include "FriendInteractScene.h"
#include "GameRandom.h"
#include "PanelLayout.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "VelocityTracker.h"
#include "app_os.h"

namespace tessel {

namespace molestpanel {

const float kWhole = 100.0f;
// The heat effect shows while touched at this progress or less.
const float kHeatAtMost = 70.0f;
const int kVelocityUnits = 100;
// Picture levels of the female figure sets.
const int kLevelDressed = 2;
const int kLevelUndressed = 3;
// The beauty's voice on the first stroke of a touch.
const int kVoiceStroke = 9;
const int kThresholdRange = 100;

} // namespace molestpanel

// The owner pointer stays null if the window is not a FriendInteractScene, and outcomes are then
// not reported. Both effects must be made before refresh, which uses them unchecked.
MolestPanel::MolestPanel(StudioWindow* owner, CProject* project, CABase* area, int beautyId)
    : m_pProject(project), m_pOwner(dynamic_cast<FriendInteractScene*>(owner)), m_pArea(area), m_nBeautyId(beautyId) {
    if (area != nullptr)
        initBound(area);
    setClipRectSetting(true);
    setTouchIntercept(false);
    // Paused until a touch-down.
    m_pScheduler->scheduleSelector(schedule_selector(MolestPanel::updateSlipTime), this, kTickSeconds, kCCRepeatForever,
                                   0.0f, true);
    m_pRubHint = newEffect(kRubHintObject, kRubHintX, kRubHintY);
    m_pHeatEffect = newEffect(kHeatEffectObject, 0, 0);
    refresh(beautyId, STATE_LOCKED);
}

MolestPanel::~MolestPanel() {
    removeAll();
    // The trails' actions take their effects off the panel and delete them.
    m_pActionManager->removeAllActionsFromTarget(this);
    // The timer calls back into this object, so it must be gone before the object is. The call
    // after it names the base class because this class's own removeAll hides that one.
    m_pScheduler->unscheduleAllForTarget(this);
    Component::removeAll();
}

CAction* MolestPanel::newEffect(int objectId, int x, int y) {
    CAction* effect = newLoopingEffect(m_pProject, objectId, x, y);
    append(effect);
    addToRecycleList(effect);
    return effect;
}

CAction* MolestPanel::newPicture(int level) {
    return newRubLayer(m_pProject, level, m_nBeautyId, kPictureX, kPictureY);
}

bool MolestPanel::hasPictures() const {
    return m_pDressed != nullptr && m_pUndressed != nullptr && m_pTouched != nullptr;
}

// Every call draws a new fight threshold below 100 and resets the effects. Pictures and progress
// are renewed only for another beauty, so a change of state alone keeps the progress.
void MolestPanel::refresh(int beautyId, int state) {
    m_nState = state;
    CommData* data = panelCommData();
    // The same server second draws the same threshold.
    gameSeedRand(static_cast<uint32_t>(data != nullptr ? data->getServerNow() : 0));
    m_fFightThreshold = static_cast<float>(gameRand() % molestpanel::kThresholdRange);
    m_pRubHint->setVisible(state == STATE_RUBBING);
    m_pHeatEffect->setVisible(false);
    if (beautyId == m_nBeautyId)
        return;
    m_fProgress = molestpanel::kWhole;
    removeAll();
    m_nBeautyId = beautyId;
    m_pUndressed = newPicture(molestpanel::kLevelUndressed);
    m_pDressed = newPicture(molestpanel::kLevelDressed);
    m_pTouched = newPicture(molestpanel::kLevelDressed);
    m_pUndressed->setAlpha(0.0f);
    m_pTouched->setAlpha(0.0f);
    append(m_pUndressed);
    append(m_pDressed);
    append(m_pTouched);
    for (CAction* effect : {m_pRubHint, m_pHeatEffect}) {
        remove(effect);
        append(effect);
    }
}

void MolestPanel::removeAll() {
    for (CAction** picture : {&m_pUndressed, &m_pDressed, &m_pTouched}) {
        if (*picture != nullptr) {
            remove(*picture);
            delete *picture;
            *picture = nullptr;
        }
    }
}

int MolestPanel::getAlphaValue() {
    return static_cast<int>(molestpanel::kWhole - m_fProgress);
}

int MolestPanel::widthinRange(int x, int y) {
    if (x < 0 || x > getWidth() || y < 0 || y > getHeight())
        return -1;
    return 0;
}

void MolestPanel::handle(float dt) {
    Component::handle(dt);
}

bool MolestPanel::itemAction(Component* source, Component* item) {
    return Component::itemAction(source, item);
}

bool MolestPanel::inDeadCorner(int x, int y) {
    return x > getWidth() - kCornerWidth && y < kCornerHeight;
}

bool MolestPanel::touchEventDown(int x, int y) {
    if (inDeadCorner(x, y))
        return false;
    Component::touchEventDown(x, y);
    m_nDownX = x;
    m_llDownTime = static_cast<int64_t>(appGetCurTime());
    m_nCurX = m_nPrevX = x;
    m_nDirection = 0;
    m_bTouching = true;
    // The ticks run from here until resetAtRest pauses them, which can be well after the touch-up,
    // while the progress climbs back.
    m_pScheduler->resumeTarget(this);
    return true;
}

bool MolestPanel::touchEventUp(int x, int y) {
    if (inDeadCorner(x, y))
        return false;
    m_nDirection = 0;
    m_bTouching = false;
    m_pActionManager->removeActionByTag(kTrailTag, this);
    return Component::touchEventUp(x, y);
}

float MolestPanel::strokeCost() const {
    return rubStrokeCost(m_fProgress, m_bGuided, m_nVelocityX, kFastSpeed);
}

bool MolestPanel::touchEventMoved(int x, int y) {
    if (inDeadCorner(x, y))
        return false;
    Component::touchEventMoved(x, y);
    if (m_nState == STATE_LOCKED || m_nState == STATE_DONE) {
        if (m_nDirection == 0)
            m_nDirection = 1;
        return true;
    }
    if (m_nState != STATE_RUBBING)
        return true;
    m_nCurX = x;
    SystemManager* root = SystemManager::getSystemInstance();
    VelocityTracker* tracker = root != nullptr ? root->m_pVelocityTracker : nullptr;
    if (widthinRange(x, y) != -1 && tracker != nullptr) {
        tracker->computeCurrentVelocity(molestpanel::kVelocityUnits);
        m_nVelocityX = rubSpeed(tracker->m_fXVelocity);
        const int64_t since = static_cast<int64_t>(appGetCurTime()) - m_llDownTime;
        // A touch counts once it is sideways past the slop or has lasted kTapMs; until then it
        // leaves no trail and costs nothing. The 64-bit cast keeps the subtraction from
        // overflowing.
        const bool counts = std::abs(static_cast<int64_t>(x) - m_nDownX) > kTapSlop || since >= kTapMs;
        if (counts) {
            addTailAc(x, y);
            // 2 is a stroke towards larger x, 1 towards smaller. After a touch-down at x 100,
            // counted moves to 130, 160 and 150 cost twice: at 130 for the first stroke and at 150
            // for the reversal. An unchanged x keeps the direction, so purely vertical movement is
            // free.
            int direction = m_nDirection;
            if (m_nDirection == 0) {
                if (CommData* data = panelCommData())
                    data->playBeautySound(molestpanel::kVoiceStroke, m_nBeautyId);
                if (m_nCurX > m_nPrevX)
                    direction = 2;
                else if (m_nCurX < m_nPrevX)
                    direction = 1;
            } else if (m_nDirection == 1 && m_nCurX > m_nPrevX) {
                direction = 2;
            } else if (m_nDirection == 2 && m_nCurX < m_nPrevX) {
                direction = 1;
            }
            // Only a new direction costs: the first stroke and each reversal.
            if (direction != m_nDirection) {
                m_nDirection = direction;
                m_fProgress -= strokeCost();
            }
        }
    }
    m_nPrevX = m_nCurX;
    return true;
}

void MolestPanel::setAlphas(float dressed, float undressed, float touched) {
    if (!hasPictures())
        return;
    m_pDressed->setAlpha(dressed);
    m_pUndressed->setAlpha(undressed);
    m_pTouched->setAlpha(touched);
}

void MolestPanel::resetAtRest() {
    m_fProgress = molestpanel::kWhole;
    setAlphas(1.0f, 0.0f, 0.0f);
    m_pScheduler->pauseTarget(this);
}

void MolestPanel::updateSlipTime(float) {
    // One point comes back per tick, and a second at the end of the tick once the touch is over:
    // from 40, a held touch goes to 41 and a released one to 42.
    m_fProgress = std::min(molestpanel::kWhole, std::max(0.0f, m_fProgress + 1.0f));
    // At progress 41 the undressed picture gets alpha 0.59, and 0.41 goes to the touched picture
    // during a touch or to the dressed one after it.
    const float u = m_fProgress / molestpanel::kWhole;
    if (m_bTouching)
        setAlphas(0.0f, 1.0f - u, u);
    else
        setAlphas(u, 1.0f - u, 0.0f);
    m_pRubHint->setVisible(false);
    CommData* data = panelCommData();
    const bool guarded = data != nullptr && data->m_bMolestNeedFight && data->m_stMolestReport.aux7 != 0;
    if (guarded && m_fProgress <= m_fFightThreshold) {
        m_pHeatEffect->setVisible(false);
        // The panel is at rest before the owner is told, so paused ticks cannot report the same
        // outcome again. The owner must not delete the panel during the call, since m_bTouching is
        // read afterwards.
        resetAtRest();
        if (m_pOwner != nullptr)
            m_pOwner->FightTalk(0);
    } else if (m_fProgress <= 0.0f) {
        // The tick's gain comes before this test, so strokes must have brought the progress to -1
        // or lower: -3 becomes -2 and is clamped to 0, while -0.5 becomes 0.5 and goes on.
        resetAtRest();
        if (m_pOwner != nullptr)
            m_pOwner->MolestEnd();
    } else if (m_fProgress <= molestpanel::kHeatAtMost) {
        m_pHeatEffect->setVisible(true);
    }
    if (m_bTouching)
        return;
    m_pHeatEffect->setVisible(false);
    m_pRubHint->setVisible(m_nState == STATE_RUBBING);
    if (m_fProgress < molestpanel::kWhole)
        m_fProgress += 1.0f;
    else
        resetAtRest();
}

void MolestPanel::addTailAc(int x, int y) {
    addRubTrail(*this, m_pProject, kTrailObject, x, y, kTrailTag);
}

} // namespace tessel
