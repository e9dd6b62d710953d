// SlipPanel: the beauty's picture in the middle of the interaction screen and
// the rubbing gesture on it. A progress value starts at 100; stroke starts and
// reversals over the picture lower it, and a timer ten times a second gives it
// back and cross-fades three picture layers by it: B (kind 3) below, A (kind 1,
// kind 2 after intimacy) and C (A's picture, shown in A's place while rubbing).
// Mode 0 (not ready): a touch only makes the beauty speak, once per touch.
// Mode 1 (ready): a drained progress posts "GLOBAL_BEAUTY_READY_TO_XO", on which
// the scene sends the intimacy request; moves ask for energy first. Mode 2
// (intimate): the gesture plays and posts nothing. The top-right corner passes
// touches through. The timer runs from a touch-down until the progress is whole
// again (or drained in mode 1). Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"

namespace tessel {

class CABase;
class CAction;
class CProject;
class StudioWindow;

class SlipPanel : public Component {
public:
    static constexpr int kHandHintObject = 865;
    static constexpr int kWarnObject = 998;
    static constexpr int kTrailObject = 739;
    static constexpr int kHandHintX = 100;
    static constexpr int kHandHintY = 120;
    static constexpr int kLayerX = 25;
    static constexpr int kLayerY = 35;
    // The corner of this size at the top right passes touches through.
    static constexpr int kCornerWidth = 50;
    static constexpr int kCornerHeight = 40;
    // A move within this many pixels of the touch-down, sooner than kTapMs after it, counts nothing.
    static constexpr int kTapSlop = 19;
    static constexpr int64_t kTapMs = 350;
    // Strokes at this horizontal speed (pixels per 100 ms) or more are fast.
    static constexpr int kFastSpeed = 81;
    // The beauty who never asks for energy.
    static constexpr int kFreeBeauty = 1041;
    // The trail effects' actions carry this tag.
    static constexpr int kTrailTag = 0;
    static constexpr float kTickSeconds = 0.1f;
    enum { MODE_NOT_READY = 0, MODE_READY = 1, MODE_INTIMATE = 2 };

    // Takes the area's position and size; the owner is the interaction scene,
    // which shows the bubble and the energy panel. Builds no layers yet.
    SlipPanel(StudioWindow* owner, CProject* project, CABase* area, int beautyId);
    // Deletes the layers and the trails; stops the timer.
    ~SlipPanel() override;

    // The beauty and the mode; the progress is whole again. Layers are rebuilt only
    // when the beauty or the mode changes.
    void refresh(int beautyId, int mode);
    // 100 - progress, truncated: what is drained.
    int getAlphaValue();
    // -1 outside the area (bounds inclusive), else 0, 1 or 2 for its upper, middle or lower third.
    int widthinRange(int x, int y);
    // One trail effect near (x, y) for half the effect's length.
    void addTailAc(int x, int y);
    // The 0.1-second timer.
    void updateSlipTime(float dt);

    void handle(float dt) override;
    // Removes and deletes the three picture layers only.
    void removeAll() override;
    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    bool itemAction(Component* source, Component* item) override;

    CProject* m_pProject;
    StudioWindow* m_pOwner;
    CAction* m_pPictureBase = nullptr;  // A
    CAction* m_pPictureBlush = nullptr; // B
    CAction* m_pPictureTop = nullptr;   // C
    float m_fProgress = 100.0f;
    // Set by the beauty tutorial: larger steps.
    bool m_bGuideMode = false;
    int32_t m_nMode = MODE_NOT_READY;
    bool m_bMoved = false;
    bool m_bRubbing = false;
    int32_t m_nDownX = 0;
    int64_t m_llDownTime = 0;
    int32_t m_nCurX = 0;
    int32_t m_nPrevX = 0;
    int32_t m_nDirection = 0; // 0 none yet in this touch, 1 leftward, 2 rightward
    int32_t m_nVelocity = 0;  // pixels per 100 ms, truncated
    CABase* m_pArea;
    int32_t m_nBeautyId;
    CAction* m_pHandHint = nullptr;   // recycled with the panel
    CAction* m_pWarnAction = nullptr; // recycled with the panel
    int32_t m_nLastX = 0;
    int32_t m_nLastY = 0;
    int32_t m_nTrailCounter = 0;
    // The touch began in the pass-through corner: its moves and lift are not the panel's.
    bool m_bCornerTouch = false;

private:
    bool inPassThroughCorner(int x, int y);
    CAction* newLayer(int kind);
    CAction* newEffect(int objectId, int x, int y);
    // False until the first refresh that builds the layers.
    bool hasLayers() const;
    void setLayerAlphas(float a, float b, float c);
    // The step a counted stroke takes off, by guide mode, speed and progress.
    float strokeCost(int speed) const;
    void removeTrails();
};

} // namespace tessel
