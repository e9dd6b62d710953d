/*
 * Lets the player rub a picture until another shows through, then brings the first one back. A
 * touch down wakes the timer, and outside state 0 each turn of the stroke lowers m_fFrontAlpha.
 * updateSlipTime raises that value again, turns it into the alphas of three stacked layers, and
 * pauses itself once the front is whole and nobody is rubbing. The touch handlers and the timer
 * share m_bRubbing, m_bMoved and the last touch point. refresh rebuilds the layers when the beauty
 * or the state changes.
 */
#include "LogoSlipPanel.h"

#include <algorithm>
#include <cstdlib>

#include "CAction.h"
#include "CCActionManager.h"
#include "CProject.h"
#include "ConfigManager.h"
#include "GameRandom.h"
#include "SceneManager.h"
#include "StudioFormat.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "TimeAction.h"
#include "VelocityTracker.h"
#include "app_os.h"

namespace tessel {

namespace {

const float kWhole = 100.0f;
// Each stroke turn takes this much of the front while it is above kSlowBelow, then kSlowStep.
const float kFastStep = 10.0f;
const float kSlowStep = 2.0f;
const float kSlowBelow = 40.0f;
// The hint shows while the front is above 0 and at most this.
const float kHintAtMost = 30.0f;
// Velocity units of the tracker, in milliseconds.
const int kVelocityUnits = 100;
// Trail offsets: kTrailBase + kTrailStep * (0 .. kTrailSteps - 1) on each axis.
const int kTrailSteps = 15;
const int kTrailStep = 5;
const int kTrailBase = -80;

ConfigManager* configManager() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getConfigManager() : nullptr;
}

} // namespace

LogoSlipPanel::LogoSlipPanel(StudioWindow* owner, CProject* project, CABase* area, CABase* picturePos, int beautyId)
    : m_pProject(project), m_pOwner(owner), m_pArea(area), m_pPicturePos(picturePos) {
    if (area != nullptr) {
        initBound(area);
    }
    // Runs from a touch down until the front is whole again.
    m_pScheduler->scheduleSelector(schedule_selector(LogoSlipPanel::updateSlipTime), this, kTickSeconds,
                                   kCCRepeatForever, 0.0f, true);
    setClipRectSetting(true);
    m_fFrontAlpha = kWhole;

    m_pHint = new CAction(project);
    CABase* hintArt = project != nullptr ? project->GetObject(kHintObject, TYPE_SPRITE) : nullptr;
    m_pHint->CopyFrom(hintArt != nullptr ? hintArt->GetAction(0) : nullptr);
    m_pHint->setFocusable(false);
    m_pHint->resetAction();
    m_pHint->SetSubIndex(0);
    m_pHint->setVisible(false);
    if (picturePos != nullptr) {
        m_pHint->setPosition(picturePos->getX(), picturePos->getY());
    }
    addToRecycleList(m_pHint);
    m_pHint->StartAnim(true);

    // The hint must exist by now, because refresh hides it and places it above the new layers.
    refresh(beautyId, 0);
    setTouchIntercept(false);
}

LogoSlipPanel::~LogoSlipPanel() {
    // This class's removeAll frees just the three layers, so the base version has to be called by
    // its qualified name to detach the remaining children.
    removeAll();
    Component::removeAll(); // the hint and the trails; they are freed by their owners
    // Actions and the timer hold this panel as their target, so both are cancelled before it is
    // gone.
    m_pActionManager->removeAllActionsFromTarget(this);
    m_pScheduler->unscheduleAllForTarget(this);
}

CAction* LogoSlipPanel::newLayer(int spriteId) {
    auto* layer = new CAction(m_pProject);
    CABase* sprite = m_pProject != nullptr ? m_pProject->GetObject(spriteId, TYPE_SPRITE) : nullptr;
    // The action index is the beauty id less 1000: beauty 1003 uses action 3 of the sprite.
    CABase* picture = sprite != nullptr ? sprite->GetAction(m_nBeautyId - 1000) : nullptr;
    if (picture == nullptr) {
        appLog("LogoSlipPanel: no picture %d in sprite %d; the layer stays empty", m_nBeautyId - 1000, spriteId);
    }
    layer->CopyFrom(picture);
    layer->setFocusable(false);
    const int x = m_pPicturePos != nullptr ? m_pPicturePos->getX() : 0;
    const int y = m_pPicturePos != nullptr ? m_pPicturePos->getY() : 0;
    layer->setPosition(x + kLayerDx, y + kLayerDy);
    return layer;
}

void LogoSlipPanel::refresh(int beautyId, int state) {
    m_pHint->setVisible(false);
    m_fFrontAlpha = kWhole;
    // The front and the hint are reset even for an unchanged picture; only the rebuild is skipped.
    if (beautyId == m_nBeautyId && state == m_nState) {
        return;
    }
    m_nState = state;
    removeAll();
    // This has to be set before the newLayer calls, which read it to choose the picture.
    m_nBeautyId = beautyId;

    ConfigManager* config = configManager();
    if (config == nullptr) {
        appLog("LogoSlipPanel: no configuration store; no beauty shown");
        return;
    }
    const int firstLevel = config->getPetFemaleSpriteId(1, true);
    const int secondLevel = config->getPetFemaleSpriteId(2, true);
    // B lies lowest, then A, then C.
    m_pBackLayer = newLayer(secondLevel);
    // The front and rub layers carry the same picture, since one takes the other's place during a
    // stroke. In state 2 they also match the back layer, so rubbing uncovers no different picture.
    m_pFrontLayer = newLayer(state == 2 ? secondLevel : firstLevel);
    m_pRubLayer = newLayer(state == 2 ? secondLevel : firstLevel);
    m_pBackLayer->setAlpha(0.0f);
    m_pRubLayer->setAlpha(0.0f);
    append(m_pBackLayer);
    append(m_pFrontLayer);
    append(m_pRubLayer);
    // Taking the hint out and appending it again puts it after the new layers in the child order.
    remove(m_pHint);
    append(m_pHint);
}

void LogoSlipPanel::removeAll() {
    // The loop works on the addresses of the members so that each pointer becomes null after its
    // delete. That lets refresh and the destructor call this whether or not layers exist.
    for (CAction** layer : {&m_pFrontLayer, &m_pBackLayer, &m_pRubLayer}) {
        if (*layer != nullptr) {
            remove(*layer);
            delete *layer;
            *layer = nullptr;
        }
    }
}

void LogoSlipPanel::handle(float dt) {
    Component::handle(dt);
}

bool LogoSlipPanel::itemAction(Component* source, Component* item) {
    return Component::itemAction(source, item);
}

// ---- touches -----------------------------------------------------------------

bool LogoSlipPanel::inPassThroughCorner(int x, int y) {
    return x > getWidth() - kCornerWidth && y < kCornerHeight;
}

bool LogoSlipPanel::touchEventDown(int x, int y) {
    if (inPassThroughCorner(x, y)) {
        return false;
    }
    Component::touchEventDown(x, y);
    m_nDownX = x;
    m_lDownTime = static_cast<int64_t>(appGetCurTime());
    // With both positions equal and no direction yet, the first sideways move is compared with the
    // touch-down point and counts as a turn.
    m_nCurX = m_nPrevX = x;
    m_nDirection = 0;
    // The timer is scheduled paused and pauses itself again after each recovery, so every accepted
    // touch down has to wake it.
    resumeTimer();
    m_nTouchX = x;
    m_nTouchY = y;
    m_nTrailCounter = 0;
    return true;
}

bool LogoSlipPanel::touchEventMoved(int x, int y) {
    if (inPassThroughCorner(x, y)) {
        return false;
    }
    m_bMoved = true;
    Component::touchEventMoved(x, y);
    m_nTouchX = x;
    m_nTouchY = y;
    // In state 0 the move is accepted, but m_bRubbing is not set and the front loses nothing.
    if (m_nState == 0) {
        if (m_nDirection == 0) {
            m_nDirection = 1;
        }
        return true;
    }
    m_bRubbing = true;
    m_nCurX = x;
    VelocityTracker* tracker = SystemManager::getSystemInstance() != nullptr
                                   ? SystemManager::getSystemInstance()->m_pVelocityTracker
                                   : nullptr;
    // Only inside or outside matters here; which third was hit is not used.
    if (tracker != nullptr && widthinRange(x, y) != -1) {
        tracker->computeCurrentVelocity(kVelocityUnits);
        const int64_t since = static_cast<int64_t>(appGetCurTime()) - m_lDownTime;
        // A tap needs both little sideways travel and a short time. Once either limit is reached,
        // the movement counts as a stroke.
        const bool tap = std::abs(x - m_nDownX) <= kTapSlop && since < kTapMs;
        if (!tap) {
            // 2 is rightwards, 1 leftwards and 0 no sideways change, so a purely vertical stroke
            // takes nothing from the front.
            const int direction = m_nCurX > m_nPrevX ? 2 : (m_nCurX < m_nPrevX ? 1 : 0);
            // A turn, or the first movement of the stroke, takes a little of the front.
            if (direction != 0 && direction != m_nDirection) {
                m_nDirection = direction;
                // Without ticks in between, turns take the front from 100 to 90 and on down to 40;
                // there the test fails and the next gives 38. It may fall below 0 until the next
                // tick clamps it.
                m_fFrontAlpha -= m_fFrontAlpha > kSlowBelow ? kFastStep : kSlowStep;
            }
        }
    }
    // This is updated for ignored moves too, so a direction is judged between neighbouring moves.
    m_nPrevX = m_nCurX;
    return true;
}

bool LogoSlipPanel::touchEventUp(int x, int y) {
    if (inPassThroughCorner(x, y)) {
        return false;
    }
    m_nDirection = 0;
    // The timer is left running: clearing this flag switches it to recovery, and it needs further
    // ticks to restore the front.
    m_bRubbing = false;
    stopActionByTag(0);
    return Component::touchEventUp(x, y);
}

// Gives the vertical third of the area, 0 to 2, or -1 outside; the edges count as inside. With a
// height of 100 a third is 33, so y 32 gives 0, y 33 gives 1 and y 66 gives 2. Heights below 3
// have no thirds and give 0.
int LogoSlipPanel::widthinRange(int x, int y) {
    const int width = m_pArea != nullptr ? m_pArea->getWidth() : getWidth();
    const int height = m_pArea != nullptr ? m_pArea->getHeight() : getHeight();
    if (x < 0 || x > width || y < 0 || y > height) {
        return -1;
    }
    const int third = height / 3;
    if (third <= 0 || y < third) {
        return 0;
    }
    return y < 2 * third ? 1 : 2;
}

int LogoSlipPanel::getAlphaValue() {
    // This is how much of the front is gone, with fractions cut off: a front of 38 gives 62.
    return static_cast<int>(kWhole - m_fFrontAlpha);
}

// ---- the timer ---------------------------------------------------------------

void LogoSlipPanel::setLayerAlphas(float front, float back, float rub) {
    // The layers are null when refresh found no configuration store, while the timer can still
    // run.
    if (m_pFrontLayer != nullptr) {
        m_pFrontLayer->setAlpha(front);
    }
    if (m_pBackLayer != nullptr) {
        m_pBackLayer->setAlpha(back);
    }
    if (m_pRubLayer != nullptr) {
        m_pRubLayer->setAlpha(rub);
    }
}

void LogoSlipPanel::updateSlipTime(float) {
    if (m_bMoved && m_bRubbing) {
        // One trail per tick with movement.
        if (m_nTrailCounter++ >= 0) {
            m_nTrailCounter = 0;
            addTailAc(m_nTouchX, m_nTouchY);
        }
        // Clearing the flag means a finger at rest adds no trail until it moves again.
        m_bMoved = false;
    }
    // The front recovers by 1 per tick even during a stroke, so the player has to keep turning to
    // uncover the back layer.
    m_fFrontAlpha = std::min(std::max(m_fFrontAlpha + 1.0f, 0.0f), kWhole);
    const float f = m_fFrontAlpha / kWhole;
    // While rubbing, the top layer shows the front's share and the front layer is blank; otherwise
    // they swap. A front of 25 gives f 0.25 and the back layer 0.75.
    if (m_bRubbing) {
        setLayerAlphas(0.0f, 1.0f - f, f);
    } else {
        setLayerAlphas(f, 1.0f - f, 0.0f);
    }
    if (m_nState == 1) {
        m_pHint->setVisible(m_fFrontAlpha > 0.0f && m_fFrontAlpha <= kHintAtMost);
    }
    if (m_bRubbing) {
        return;
    }
    // The hint belongs to an active stroke, so this overrides the range test above once rubbing
    // has stopped.
    m_pHint->setVisible(false);
    if (m_fFrontAlpha < kWhole) {
        // This second step makes recovery twice as fast after release: 38 is drawn as 39 and left
        // at 40.
        m_fFrontAlpha += 1.0f;
        return;
    }
    setLayerAlphas(1.0f, 0.0f, 0.0f);
    pauseTimer();
}

void LogoSlipPanel::pauseTimer() {
    m_pScheduler->pauseTarget(this);
}

void LogoSlipPanel::resumeTimer() {
    m_pScheduler->resumeTarget(this);
}

void LogoSlipPanel::addTailAc(int x, int y) {
    CABase* art = m_pProject != nullptr ? m_pProject->GetObject(kTrailObject, TYPE_SPRITE) : nullptr;
    auto* trail = new CAction(m_pProject);
    trail->CopyFrom(art != nullptr ? art->GetAction(0) : nullptr);
    trail->resetAction();
    // Each axis draws its own offset. For non-negative random numbers it runs from 5 * 0 - 80 =
    // -80 to 5 * 14 - 80 = -10, so both coordinates end up smaller than the touch point's.
    opoint at(x + kTrailStep * (gameRand() % kTrailSteps) + kTrailBase,
              y + kTrailStep * (gameRand() % kTrailSteps) + kTrailBase);
    // The action appends the trail now and takes it out and deletes it at its end.
    runAction(TimeAction::create(trail->GetActionTotalTimeOfSecond() / 2.0f, this, trail, &at, true));
}

} // namespace tessel
