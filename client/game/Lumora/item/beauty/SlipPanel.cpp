/*
 * Turns horizontal rubbing on the picture into a falling progress value, while a scheduler tick
 * restores that value, fades the layers and decides when it is drained. Moves record the finger's
 * place and direction and charge the cost; updateSlipTime reads those members and does the fading,
 * so the touch-down has to resume the timer. refresh is the way in for a new beauty or mode, and
 * the layers are built there. After the lift the tick runs on until the progress is whole, then
 * pauses itself.
 */
#include "SlipPanel.h"

#include <algorithm>
#include <cstdlib>

#include "BeautyInteractCalls.h"
#include "BeautyPanelParts.h"
#include "CAction.h"
#include "CCActionManager.h"
#include "CommData.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "VelocityTracker.h"
#include "app_os.h"

namespace tessel {

namespace {

const float kSlipWhole = 100.0f;
// The warning effect shows in mode 1 while the progress is at most this.
const float kSlipWarnAtMost = 30.0f;
const int kSlipVelocityUnits = 100;
// Picture kinds of the female figure sets.
const int kSlipKindFirst = 1;
const int kSlipKindSecond = 2;
const int kSlipKindBlush = 3;
// Voices: touched before ready, first stroke of a touch.
const int kSlipVoiceTouched = 3;
const int kSlipVoiceStroke = 4;
const char* const kSlipReadyToXO = "GLOBAL_BEAUTY_READY_TO_XO";

} // namespace

SlipPanel::SlipPanel(StudioWindow* owner, CProject* project, CABase* area, int beautyId)
    : m_pProject(project), m_pOwner(owner), m_pArea(area), m_nBeautyId(beautyId) {
    if (area != nullptr)
        initBound(area);
    // Paused until a touch-down.
    m_pScheduler->scheduleSelector(schedule_selector(SlipPanel::updateSlipTime), this, kTickSeconds, kCCRepeatForever,
                                   0.0f, true);
    setClipRectSetting(true);
    m_pHandHint = newEffect(kHandHintObject, kHandHintX, kHandHintY);
    m_pWarnAction = newEffect(kWarnObject, 0, 0);
    // These arguments equal the members' current values, so refresh returns before it builds
    // anything; it only hides both effects and resets the progress.
    refresh(beautyId, MODE_NOT_READY);
    setTouchIntercept(false);
}

SlipPanel::~SlipPanel() {
    removeAll();
    // The trails' actions take their effects off the panel and delete them.
    m_pActionManager->removeAllActionsFromTarget(this);
    m_pScheduler->unscheduleAllForTarget(this);
    Component::removeAll();
}

// The recycle list takes the effect, so removeAll leaves it alone and refresh may take it off and
// put it back. It is not a child yet when this returns.
CAction* SlipPanel::newEffect(int objectId, int x, int y) {
    CAction* effect = newLoopingEffect(m_pProject, objectId, x, y);
    addToRecycleList(effect);
    return effect;
}

CAction* SlipPanel::newLayer(int kind) {
    return newRubLayer(m_pProject, kind, m_nBeautyId, kLayerX, kLayerY);
}

bool SlipPanel::hasLayers() const {
    return m_pPictureBase != nullptr && m_pPictureBlush != nullptr && m_pPictureTop != nullptr;
}

void SlipPanel::refresh(int beautyId, int mode) {
    m_pHandHint->setVisible(mode == MODE_READY);
    m_pWarnAction->setVisible(false);
    // Set before the early return, so a refresh with the same beauty and mode still starts again
    // from whole progress.
    m_fProgress = kSlipWhole;
    if (beautyId == m_nBeautyId && mode == m_nMode)
        return;
    m_nMode = mode;
    removeAll();
    m_nBeautyId = beautyId;
    const int front = mode == MODE_INTIMATE ? kSlipKindSecond : kSlipKindFirst;
    m_pPictureBlush = newLayer(kSlipKindBlush);
    m_pPictureBlush->setAlpha(0.0f);
    m_pPictureBase = newLayer(front);
    m_pPictureTop = newLayer(front);
    m_pPictureTop->setAlpha(0.0f);
    append(m_pPictureBlush);
    append(m_pPictureBase);
    append(m_pPictureTop);
    // The new layers were just appended, so both effects are taken off and added again to lie
    // above them. This also brings back a hint that a drain took off the panel.
    for (CAction* effect : {m_pHandHint, m_pWarnAction}) {
        remove(effect);
        append(effect);
    }
}

void SlipPanel::removeAll() {
    for (CAction** layer : {&m_pPictureBlush, &m_pPictureBase, &m_pPictureTop}) {
        // Detached before it is deleted, so the child list keeps no dead pointer; the null then
        // makes hasLayers false and a second call harmless.
        if (*layer != nullptr) {
            remove(*layer);
            delete *layer;
            *layer = nullptr;
        }
    }
}

int SlipPanel::getAlphaValue() {
    return static_cast<int>(kSlipWhole - m_fProgress);
}

int SlipPanel::widthinRange(int x, int y) {
    const int width = m_pArea != nullptr ? m_pArea->getWidth() : getWidth();
    const int height = m_pArea != nullptr ? m_pArea->getHeight() : getHeight();
    if (x < 0 || x > width || y < 0 || y > height)
        return -1;
    // The division's remainder goes to the lower third: a height of 100 gives 33, so y 33 to 65 is
    // the middle and 66 to 100 the lower.
    const int third = height / 3;
    if (y < third)
        return 0;
    return y < 2 * third ? 1 : 2;
}

void SlipPanel::handle(float dt) {
    Component::handle(dt);
}

bool SlipPanel::itemAction(Component* source, Component* item) {
    return Component::itemAction(source, item);
}

// ---- touches

bool SlipPanel::inPassThroughCorner(int x, int y) {
    return x > getWidth() - kCornerWidth && y < kCornerHeight;
}

bool SlipPanel::touchEventDown(int x, int y) {
    m_bCornerTouch = inPassThroughCorner(x, y);
    if (m_bCornerTouch)
        return false;
    Component::touchEventDown(x, y);
    m_nDownX = x;
    m_llDownTime = static_cast<int64_t>(appGetCurTime());
    m_nCurX = m_nPrevX = x;
    // Zero means no stroke yet, so the first one counts in either direction and may play its
    // voice.
    m_nDirection = 0;
    m_pScheduler->resumeTarget(this);
    m_nLastX = x;
    m_nLastY = y;
    m_nTrailCounter = 0;
    return true;
}

bool SlipPanel::touchEventUp(int x, int y) {
    const bool passed = m_bCornerTouch;
    m_bCornerTouch = false;
    if (passed || inPassThroughCorner(x, y))
        return false;
    // The timer is left running, because it still has to restore the progress and the resting
    // layers.
    m_nDirection = 0;
    m_bRubbing = false;
    removeTrails();
    return Component::touchEventUp(x, y);
}

void SlipPanel::removeTrails() {
    // Counted in full before any removal, since ending an action takes its trail off the panel and
    // would shift the indexes.
    int trails = 0;
    for (int i = 0; i < getComponentsCount(); ++i) {
        Component* c = getComponent(i);
        trails +=
            c != m_pPictureBase && c != m_pPictureBlush && c != m_pPictureTop && c != m_pHandHint && c != m_pWarnAction;
    }
    // Each trail on the panel is held by one running action of the tag.
    for (int i = 0; i < trails; ++i)
        m_pActionManager->removeActionByTag(kTrailTag, this);
}

float SlipPanel::strokeCost(int speed) const {
    return rubStrokeCost(m_fProgress, m_bGuideMode, speed, kFastSpeed);
}

bool SlipPanel::touchEventMoved(int x, int y) {
    m_bMoved = true;
    // A touch that began in the corner stays outside the gesture wherever it goes.
    if (m_bCornerTouch || inPassThroughCorner(x, y))
        return false;
    Component::touchEventMoved(x, y);
    m_nLastX = x;
    m_nLastY = y;
    CommData* data = panelCommData();
    // Checked before the stroke is measured, so a move refused here costs no progress. An energy
    // of 3 passes, 2 does not.
    if (m_nMode == MODE_READY && m_nBeautyId != kFreeBeauty && data != nullptr && data->m_stProfile.energy <= 2) {
        interactShowAddEneryPanel(m_pOwner);
        return true;
    }
    if (m_nMode == MODE_NOT_READY) {
        // Speaks once per touch.
        if (m_nDirection == 0) {
            // Any nonzero direction serves here as the mark that she has spoken; the next
            // touch-down clears it.
            m_nDirection = 1;
            interactBeautyChat(m_pOwner);
            if (data != nullptr)
                data->playBeautySound(kSlipVoiceTouched, m_nBeautyId);
        }
        return true;
    }
    m_bRubbing = true;
    m_nCurX = x;
    SystemManager* root = SystemManager::getSystemInstance();
    VelocityTracker* tracker = root != nullptr ? root->m_pVelocityTracker : nullptr;
    if (widthinRange(x, y) != -1 && tracker != nullptr) {
        tracker->computeCurrentVelocity(kSlipVelocityUnits);
        m_nVelocity = rubSpeed(tracker->m_fXVelocity);
        const int64_t since = static_cast<int64_t>(appGetCurTime()) - m_llDownTime;
        // Both limits are measured from the touch-down: 10 pixels after 100 ms is still a tap,
        // after 400 ms it can count as a stroke.
        const bool tap = std::abs(static_cast<int64_t>(x) - m_nDownX) <= kTapSlop && since < kTapMs;
        // Only a stroke's start and its reversals count.
        int direction = 0;
        // From a touch-down at x 100, a move to 130 sets direction 2 and is charged once; going on
        // to 150 costs nothing; coming back to 140 sets direction 1 and is charged again.
        if (!tap && m_nDirection != 2 && m_nCurX > m_nPrevX)
            direction = 2;
        else if (!tap && m_nDirection != 1 && m_nCurX < m_nPrevX)
            direction = 1;
        if (direction != 0) {
            if (m_nDirection == 0 && data != nullptr)
                data->playBeautySound(kSlipVoiceStroke, m_nBeautyId);
            m_nDirection = direction;
            m_fProgress -= strokeCost(m_nVelocity);
        }
    }
    m_nPrevX = m_nCurX;
    return true;
}

// ---- the timer

void SlipPanel::setLayerAlphas(float a, float b, float c) {
    m_pPictureBase->setAlpha(a);
    m_pPictureBlush->setAlpha(b);
    m_pPictureTop->setAlpha(c);
}

void SlipPanel::updateSlipTime(float) {
    if (m_bMoved && m_bRubbing) {
        // The counter is only ever reset, so every tick adds one trail.
        if (m_nTrailCounter++ >= 0) {
            m_nTrailCounter = 0;
            addTailAc(m_nLastX, m_nLastY);
        }
    }
    // One point comes back per tick even during rubbing. Strokes subtract without a floor, so the
    // lower clamp is needed: a progress of -3 becomes 0 and is drained, while exactly 0 becomes 1
    // and is not.
    const float p = std::min(kSlipWhole, std::max(0.0f, m_fProgress + 1.0f));
    m_fProgress = p;
    const float a = p / kSlipWhole;
    // Before the first refresh that builds them there are no layers to fade.
    if (hasLayers()) {
        // At a progress of 70, p is 71: while rubbing the top layer gets 0.71, the blush 0.29 and
        // the base 0; without rubbing the base takes the 0.71 instead of the top.
        if (m_bRubbing)
            setLayerAlphas(0.0f, 1.0f - a, a);
        else
            setLayerAlphas(a, 1.0f - a, 0.0f);
    }
    if (m_nMode == MODE_READY) {
        m_pHandHint->setVisible(false);
        if (p <= 0.0f) {
            m_fProgress = kSlipWhole;
            // Off the panel until a refresh changes the beauty or the mode.
            remove(m_pHandHint);
            m_pWarnAction->setVisible(false);
            // With rubbing cleared and the progress whole, this tick passes both returns below and
            // reaches the resting picture.
            m_bRubbing = false;
            m_pScheduler->pauseTarget(this);
            NotificationCenter::sharedNotificationCenter()->postNotification(kSlipReadyToXO);
        } else if (p <= kSlipWarnAtMost) {
            m_pWarnAction->setVisible(true);
        }
    }
    if (m_bRubbing)
        return;
    m_pHandHint->setVisible(m_nMode == MODE_READY);
    m_pWarnAction->setVisible(false);
    if (m_fProgress < kSlipWhole) {
        // A second point while not rubbing: 40 becomes 42 in one tick and is whole after 30 ticks,
        // about 3 seconds. The pause comes on the tick after that.
        m_fProgress += 1.0f;
        return;
    }
    // After a drain the fade above left only the blush showing, so the resting alphas have to be
    // set here.
    if (hasLayers())
        setLayerAlphas(1.0f, 0.0f, 0.0f);
    m_pScheduler->pauseTarget(this);
}

void SlipPanel::addTailAc(int x, int y) {
    addRubTrail(*this, m_pProject, kTrailObject, x, y, kTrailTag);
}

} // namespace tessel
