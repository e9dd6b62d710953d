/*
 * Reads, copies and plays one sequence of frames, each with its own time and an optional blend
 * into the next. ReadLayer or CopyFrom fills parallel lists (sub-actions, times, tween flags) and
 * then InitTweenList builds the blends from them. A tick goes through handle to NextFrame, which
 * handles direction, looping, pausing and notices, or through Update when a multi-layer action
 * drives the layer. Both count m_llElapsed up to FrameLimit and change frames through SetSubIndex,
 * which marks the old and the new area for redrawing.
 */
#include "CActionLayer.h"

#include <algorithm>
#include <climits>

#include "CFrame.h"
#include "CProject.h"
#include "StudioRead.h"
#include "SystemManager.h"
#include "Tween.h"
#include "app_file.h"
#include "app_render.h"

namespace tessel {

namespace {
// The result is a divisor, so a missing root or a speed of 0 or less counts as 1.0.
float speedFactor() {
    SystemManager* root = SystemManager::getSystemInstance();
    const float speed = root ? root->getTesselFPSSpeed() : 1.0f;
    return speed > 0.0f ? speed : 1.0f;
}
} // namespace

// An m_llElapsed of -1 means no tick has been counted yet, and an m_nPauseIndex of -1 means no
// pause frame.
CActionLayer::CActionLayer(CProject* project)
    : m_bAnimEnabled(true), m_bLoop(true), m_bPlaying(true), m_pProject(project), m_pTweenFlags(nullptr),
      m_pActionChangeListener(nullptr), m_nPauseIndex(-1), m_bPaused(false), m_bPositive(true),
      m_bStartNotified(false), m_bEndNotified(false), m_pFrameTimes(nullptr), m_llElapsed(-1), m_bFinished(false),
      m_bFinishedOnce(false), m_bLayerLoop(false) {}

CActionLayer::~CActionLayer() {
    FreeTweens();
    delete[] m_pTweenFlags;
    delete[] m_pFrameTimes;
}

void CActionLayer::FreeTweens() {
    for (Tween* t : m_vTweens) {
        delete t;
    }
    m_vTweens.clear();
}

int CActionLayer::InputStream(app_ifstream& stream, int) {
    ReadLayer(stream);
    return 0;
}

// Also serves repeated reads: the old tweens, flags, times and frame slots go before the new count
// is tested, so a rejected count leaves an empty layer.
void CActionLayer::ReadLayer(app_ifstream& stream) {
    const bool multi = m_pProject && m_pProject->checkVersion(7, 0);
    const bool tweens = m_pProject && m_pProject->checkVersion(4, 0);
    if (multi) {
        unsigned char loop = 0;
        stream >> loop;
        m_bLayerLoop = loop != 0;
    }
    short n = 0;
    stream >> n;
    FreeTweens();
    delete[] m_pTweenFlags;
    m_pTweenFlags = nullptr;
    delete[] m_pFrameTimes;
    m_pFrameTimes = nullptr;
    InitBaseActionSize(0);
    m_rcBounds = orect();
    if (n <= 0 || !StudioRead::fits(stream, n, 2, "action frame count") ||
        !StudioRead::charge(FrameListBytes(n), "action frames")) {
        return;
    }
    InitBaseActionSize(n);
    m_pTweenFlags = new bool[n]();
    m_pFrameTimes = new int64_t[n]();
    const int fps = m_pProject ? m_pProject->getFPS() : 0;
    // Integer division: 25 frames per second give 40 ms a unit, 30 give 33. A rate of 0 makes all
    // times 0, so the frame can change on each tick.
    const int64_t unit = fps > 0 ? 1000 / fps : 0;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int i = 0; i < n; ++i) {
        short e = 0;
        stream >> e;
        int d, f;
        // An entry packs 6 bits of duration and 10 bits of frame index: 2053 is 2 * 1024 + 5, so
        // frame 5 for 2 units. The value 65535 is an escape, followed by a full byte of duration
        // and a 16-bit index for what does not fit.
        if (static_cast<unsigned short>(e) == 65535) {
            unsigned char du = 0;
            short fi = 0;
            stream >> du;
            stream >> fi;
            d = du;
            f = fi;
        } else {
            const unsigned short u = static_cast<unsigned short>(e);
            d = u >> 10;
            f = u & 0x3FF;
        }
        m_pFrameTimes[i] = d * unit;
        CFrame* frame = m_pProject ? dynamic_cast<CFrame*>(m_pProject->GetObject(f, TYPE_FRAME)) : nullptr;
        // A frame that is not found still takes its slot as null, which keeps the indices in step
        // with the time and flag lists.
        SetAction(frame, i);
        if (tweens) {
            unsigned char flag = 0;
            stream >> flag;
            m_pTweenFlags[i] = flag != 0;
        }
        if (frame) {
            const orect r = frame->GetClipRect();
            left = std::min(left, r.left);
            top = std::min(top, r.top);
            right = std::max(right, r.right);
            bottom = std::max(bottom, r.bottom);
        }
    }
    // Fails when no frame was found, because left is still INT_MAX and right INT_MIN; the bounds
    // then stay as reset above.
    if (left <= right && top <= bottom) {
        m_rcBounds = orect(left, top, right, bottom);
    }
    CABase* first = GetAction(0);
    if (first) {
        setSize(first->getWidth(), first->getHeight());
    }
    // Has to come last: it needs the frames and flags of the whole list.
    InitTweenList();
}

// Has to follow ReadLayer field by field, including the version tests and the 65535 escape, since
// a record holds no length to jump by.
void CActionLayer::SkipLayer(CProject& project, app_ifstream& stream) {
    const bool tweens = project.checkVersion(4, 0);
    if (project.checkVersion(7, 0)) {
        unsigned char loop = 0;
        stream >> loop;
    }
    short n = 0;
    stream >> n;
    if (n <= 0 || !StudioRead::fits(stream, n, 2, "action frame count")) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        short e = 0;
        stream >> e;
        if (static_cast<unsigned short>(e) == 65535) {
            unsigned char du = 0;
            short fi = 0;
            stream >> du;
            stream >> fi;
        }
        if (tweens) {
            unsigned char flag = 0;
            stream >> flag;
        }
    }
}

void CActionLayer::CopyFrom(CABase* src) {
    if (!src || src == this) {
        return;
    }
    CABase::CopyFrom(src);
    CActionLayer* layer = dynamic_cast<CActionLayer*>(src);
    if (!layer) {
        return;
    }
    delete[] m_pTweenFlags;
    m_pTweenFlags = nullptr;
    delete[] m_pFrameTimes;
    m_pFrameTimes = nullptr;
    // The count was set by CABase::CopyFrom above, so the lists are sized after that call. If the
    // charge fails they stay null, which reads as zero times and no blends.
    const int n = m_nActionCount;
    if (n > 0 && layer->m_pFrameTimes && StudioRead::charge(FrameListBytes(n), "action frames")) {
        m_pFrameTimes = new int64_t[n];
        m_pTweenFlags = new bool[n]();
        for (int i = 0; i < n; ++i) {
            m_pFrameTimes[i] = layer->m_pFrameTimes[i];
            m_pTweenFlags[i] = layer->m_pTweenFlags ? layer->m_pTweenFlags[i] : false;
        }
    }
    m_bLayerLoop = layer->m_bLayerLoop;
    // The frames are shared with src: a frame holds no playing state (its dirty
    // area is merged and cleared in the same call), so copies play apart anyway.
    m_bOwnActions = false;
    m_rcBounds = layer->m_rcBounds;
    // The blends are built anew rather than shared, because a Tween is made for one layer and is
    // deleted by it.
    InitTweenList();
}

// The tick that brings the delay to 0 is used up as well: with a delay of 3, three ticks return
// true and the animation first moves on the fourth.
bool CActionLayer::HandleShowDelay() {
    if (m_nShowDelay > 0) {
        --m_nShowDelay;
        if (m_nShowDelay == 0 && !m_bVisible) {
            m_bVisible = true;
            addToFreshRect(0, 0, m_nWidth, m_nHeight);
        }
        return true;
    }
    return false;
}

void CActionLayer::handle(float) {
    if (HandleShowDelay()) {
        return;
    }
    if (isVisible() && m_bAnimEnabled) {
        NextFrame();
    }
}

int64_t CActionLayer::FrameLimit(int i) {
    if (!m_pFrameTimes || i < 0 || i >= m_nActionCount) {
        return 0;
    }
    // The fraction is cut off: 100 ms at speed 1.5 gives 66.
    return static_cast<int64_t>(static_cast<float>(m_pFrameTimes[i]) / speedFactor());
}

void CActionLayer::NextFrame() {
    if (m_nActionCount <= 0 || m_bPaused || !m_bPlaying) {
        return;
    }
    const int64_t tick = appGetTimePerFrame();
    if (m_llElapsed == -1) {
        m_llElapsed = tick;
    }
    // Tested before the frame can change, so the pause frame stays on show. With the default of -1
    // no frame matches.
    if (m_nSubIndex == m_nPauseIndex) {
        m_bPaused = true;
        return;
    }
    const int last = m_nActionCount - 1;
    // A frame starts with one tick already counted. With a limit of 100 and 40 ms ticks,
    // m_llElapsed goes 40, 80, 120, and the third call moves on.
    if (m_pFrameTimes && m_llElapsed < FrameLimit(m_nSubIndex)) {
        // Called before and after the time changes, so that both the old and the new place of the
        // blend are redrawn.
        freshTween();
        m_llElapsed += tick;
        freshTween();
    } else if (m_bPositive) {
        if (m_nSubIndex < last) {
            m_llElapsed = tick;
            SetSubIndex(m_nSubIndex + 1);
        } else if (m_bLoop) {
            m_llElapsed = tick;
            SetSubIndex(0);
        }
    } else {
        if (m_nSubIndex > 0) {
            m_llElapsed = tick;
            SetSubIndex(m_nSubIndex - 1);
        } else if (m_bLoop) {
            m_llElapsed = tick;
            SetSubIndex(last);
        }
    }
    // The play count and the stop of a non-looping run come after this return, so they work only
    // while a listener is set.
    if ((m_bStartNotified && m_bEndNotified) || !m_pActionChangeListener) {
        return;
    }
    const int index = m_nSubIndex;
    const int endFrame = m_bPositive ? last : 0;
    const int startFrame = m_bPositive ? 0 : last;
    if (m_llElapsed < FrameLimit(index)) {
        return;
    }
    if (index == endFrame) {
        // With m_nPlayTimes at 3, the first two ends raise m_nPlayedTimes to 1 and 2 and play on;
        // the third sends the notice. Values of 0 and 1 send it at the first end.
        if (m_nPlayTimes >= 2 && m_nPlayedTimes < m_nPlayTimes - 1) {
            ++m_nPlayedTimes;
            m_llElapsed = tick;
            SetSubIndex(m_bPositive ? 0 : index);
        } else {
            m_bEndNotified = true;
            m_llElapsed = tick;
            if (!m_bLoop) {
                StopAnim();
            }
            // Sent after the flags and StopAnim, so a listener that calls StartAnim from here is
            // not undone by them.
            m_pActionChangeListener->NotifyActionEnd(this);
        }
    }
    // The listener is tested again because the end notice above can run code that removes it.
    if (index - 1 == startFrame && m_pActionChangeListener) {
        m_bStartNotified = true;
        m_pActionChangeListener->NotifyActionStart(this);
    }
}

// Runs forward only and never wraps or notifies: after the last frame it sets the finished flags
// and leaves the restart to CAction::UpdateLayers.
void CActionLayer::Update() {
    if (m_nActionCount <= 0 || m_bPaused || !m_bPlaying || m_bFinished) {
        return;
    }
    const int64_t tick = appGetTimePerFrame();
    if (m_llElapsed == -1) {
        m_llElapsed = tick;
    }
    if (m_llElapsed < FrameLimit(m_nSubIndex)) {
        freshTween();
        m_llElapsed += tick;
        freshTween();
        return;
    }
    if (m_nSubIndex + 1 < m_nActionCount) {
        m_llElapsed = tick;
        SetSubIndex(m_nSubIndex + 1);
        return;
    }
    m_bFinished = true;
    m_bFinishedOnce = true;
}

void CActionLayer::StartAnim(bool loop) {
    m_bPlaying = true;
    m_bStartNotified = false;
    m_bEndNotified = false;
    m_bLoop = loop;
    if (m_nActionCount > 0) {
        SetSubIndex(0);
    }
}

void CActionLayer::StopAnim() {
    m_bPlaying = false;
}

void CActionLayer::SetSubIndex(int index) {
    if (index == m_nSubIndex) {
        return;
    }
    // The old frame has to be marked while it is still current; the calls after the change mark
    // the new one.
    freshActionRect();
    freshTween();
    CABase::SetSubIndex(index);
    freshActionRect();
    freshTween();
    m_bFinished = false;
}

void CActionLayer::freshActionRect() {
    CFrame* frame = dynamic_cast<CFrame*>(GetCurAction());
    if (frame) {
        frame->freshFrameRect();
        mergerSubFreshRect(frame);
    }
}

// Setting another index while paused does not resume the layer; only -1 does.
void CActionLayer::SetPauseIndex(int index) {
    m_nPauseIndex = index;
    if (index == -1) {
        m_bPaused = false;
    }
}

void CActionLayer::Reset() {
    m_llElapsed = appGetTimePerFrame();
    SetSubIndex(0);
    // SetSubIndex does not clear this when frame 0 is already current.
    m_bFinished = false;
    m_bFinishedOnce = false;
}

int CActionLayer::GetFirstNonemptyFrameIndex() {
    for (int i = 0; i < m_nActionCount; ++i) {
        CFrame* frame = dynamic_cast<CFrame*>(m_pActions[i]);
        if (frame && !frame->IsEmptyFrame()) {
            return i;
        }
    }
    return 0;
}

float CActionLayer::GetKeyFrameTotalTime() {
    float total = 0.0f;
    if (!m_pFrameTimes) {
        return total;
    }
    const float speed = speedFactor();
    for (int i = 0; i < m_nActionCount; ++i) {
        // Adds unrounded times, so the total can lie slightly above the sum of the FrameLimit
        // values.
        total += static_cast<float>(m_pFrameTimes[i]) / speed;
    }
    return total;
}

int64_t CActionLayer::FrameListBytes(int64_t n) {
    // Frame time, tween flag and tween slot of each frame (the sub-action list is charged apart).
    return n * static_cast<int64_t>(sizeof(int64_t) + sizeof(bool) + sizeof(Tween*));
}

void CActionLayer::InitTweenList() {
    FreeTweens();
    m_vTweens.reserve(static_cast<size_t>(m_nActionCount));
    for (int i = 0; i < m_nActionCount; ++i) {
        // The last frame has no next frame to blend into, so its flag is ignored.
        bool tween = m_pTweenFlags && m_pTweenFlags[i] && i < m_nActionCount - 1;
        if (tween) {
            // One blend per clip of the frame it starts from. A blend past the
            // budget is dropped with its flag, so copies of this layer make none either.
            CABase* from = GetAction(i);
            const int64_t clips = from ? from->GetActionCount() : 0;
            tween = StudioRead::charge(sizeof(Tween) + clips * (sizeof(SubTween) + sizeof(SubTween*)), "tween");
            m_pTweenFlags[i] = tween;
        }
        // A frame without a blend gets a null entry, so m_vTweens can be indexed by frame number.
        m_vTweens.push_back(tween ? new Tween(i, this) : nullptr);
    }
}

void CActionLayer::freshTween() {
    if (m_nSubIndex >= 0 && m_nSubIndex < static_cast<int>(m_vTweens.size()) && m_vTweens[m_nSubIndex]) {
        m_vTweens[m_nSubIndex]->AddFreshRectTo(this);
    }
}

void CActionLayer::paint() {
    // Only Update and CAction::UpdateLayers set m_bFinished, so a layer played by NextFrame keeps
    // showing its last frame.
    if (!isVisible() || m_bFinished) {
        return;
    }
    if (m_nSubIndex >= 0 && m_nSubIndex < static_cast<int>(m_vTweens.size()) && m_vTweens[m_nSubIndex]) {
        m_vTweens[m_nSubIndex]->Paint(0, 0);
        return;
    }
    CABase::paint();
}

} // namespace tessel
