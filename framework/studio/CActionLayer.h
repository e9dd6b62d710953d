// CActionLayer: one frame sequence of a studio animation. Each frame shows for
// its own time (frame units times 1000 / the project's frame rate), forward or
// backward, once, a set number of times or in a loop, optionally blending into
// the next frame with a tween, and tells a listener when it starts and ends.
// Time advances by the platform's time per frame once per tick, never by the
// real time that passed. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CABase.h"
#include "ogeometry.h"

namespace tessel {

class CProject;
class Tween;

class ActionStateChangeListener {
public:
    virtual ~ActionStateChangeListener() {}
    virtual void NotifyActionStart(Component* action) = 0;
    virtual void NotifyActionEnd(Component* action) = 0;
};

class CActionLayer : public CABase {
public:
    explicit CActionLayer(CProject* project);
    ~CActionLayer() override;

    using CABase::CopyFrom;
    int InputStream(app_ifstream& stream, int mode) override;
    // The bytes ReadLayer takes from a layer of project, under its guards, kept nowhere.
    static void SkipLayer(CProject& project, app_ifstream& stream);
    void CopyFrom(CABase* src) override;
    void handle(float dt) override;
    void paint() override;
    void SetSubIndex(int index) override;

    virtual void NextFrame();
    virtual void StartAnim(bool loop);
    virtual void StopAnim();
    virtual void freshActionRect();

    void setActionChangeListener(ActionStateChangeListener* listener) { m_pActionChangeListener = listener; }
    // -1 also lets a paused layer go on.
    void SetPauseIndex(int index);
    void SetPositive(bool positive) { m_bPositive = positive; }
    // One tick of a layer inside a multi-layer action.
    void Update();
    void Reset();
    int GetFirstNonemptyFrameIndex();
    // Milliseconds, each frame time divided by the engine speed factor.
    float GetKeyFrameTotalTime();
    void InitTweenList();
    void freshTween();
    // How long frame i lasts in ticks' milliseconds (the speed factor applied); 0 without times.
    int64_t FrameLimit(int i);
    orect getActionRect() const { return m_rcBounds; }

    bool m_bAnimEnabled;
    bool m_bLoop;
    bool m_bPlaying;
    CProject* m_pProject;
    bool* m_pTweenFlags;
    std::vector<Tween*> m_vTweens;
    orect m_rcBounds;
    ActionStateChangeListener* m_pActionChangeListener;
    int32_t m_nPauseIndex;
    bool m_bPaused;
    bool m_bPositive;
    bool m_bStartNotified;
    bool m_bEndNotified;
    int64_t* m_pFrameTimes;
    int64_t m_llElapsed;
    bool m_bFinished;
    bool m_bFinishedOnce;
    bool m_bLayerLoop;

protected:
    // The layer layout: loop flag (7.0 and up), frame count, frame entries.
    void ReadLayer(app_ifstream& stream);
    void FreeTweens();
    // Heap bytes of the per-frame lists of n frames.
    static int64_t FrameListBytes(int64_t n);
    // Handles the show delay; true when the tick ends there.
    bool HandleShowDelay();
};

} // namespace tessel
