// LogoSlipPanel: the loading screen's beauty that the player can rub. Three
// copies of one beauty's picture lie on the panel: the second-level picture B
// at the bottom, the first-level picture A over it while the finger is off,
// and the same first-level picture C in A's place while rubbing. Strokes that
// turn back and forth lower the front's opacity (m_fFrontAlpha, 0 to 100),
// fading B in; a 0.1-second timer, running from a touch down until the front is
// whole again, lets it recover. A hint animation shows while the front is
// nearly gone, and a trail effect follows the finger. The top-right corner of
// the panel passes touches through. Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"

namespace tessel {

class CABase;
class CAction;
class CProject;
class StudioWindow;

class LogoSlipPanel : public Component {
public:
    // Objects of the studio project.
    static constexpr int kHintObject = 998;
    static constexpr int kTrailObject = 739;
    // A move within this many points of the touch down, sooner than kTapMs after
    // it, is a tap, not a stroke.
    static constexpr int kTapSlop = 19;
    static constexpr int64_t kTapMs = 350;
    // The corner of this size at the top right passes touches through.
    static constexpr int kCornerWidth = 50;
    static constexpr int kCornerHeight = 40;
    // The layers sit this far from the picture place.
    static constexpr int kLayerDx = 25;
    static constexpr int kLayerDy = 45;
    static constexpr float kTickSeconds = 0.1f;

    // Placed and sized as area; the pictures and the hint at picturePos (both
    // layout bases of the owner's scene). Shows beautyId in state 0.
    LogoSlipPanel(StudioWindow* owner, CProject* project, CABase* area, CABase* picturePos, int beautyId);
    // Removes the layers, the panel's actions and its timer.
    ~LogoSlipPanel() override;

    // Shows the beauty in the state (0 no rubbing, 1 the loading screen's, 2 the
    // second-level picture in all three layers); the front becomes whole.
    void refresh(int beautyId, int state);
    // The 0.1-second timer.
    void updateSlipTime(float dt);

    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    bool itemAction(Component* source, Component* item) override;
    // Removes and deletes the three picture layers only.
    void removeAll() override;
    void handle(float dt) override;

    // One trail effect near (x, y), for half the effect's length.
    void addTailAc(int x, int y);
    // -1 outside the panel's area, else 0, 1 or 2 for the upper, middle or lower third.
    int widthinRange(int x, int y);
    // 100 - m_fFrontAlpha: 0 while the front is whole.
    int getAlphaValue();

    CProject* m_pProject;
    StudioWindow* m_pOwner;
    CAction* m_pFrontLayer = nullptr; // A
    CAction* m_pBackLayer = nullptr;  // B
    CAction* m_pRubLayer = nullptr;   // C
    float m_fFrontAlpha = 100.0f;
    int32_t m_nState = 0;
    bool m_bMoved = false;
    bool m_bRubbing = false;
    int32_t m_nDownX = 0;
    int64_t m_lDownTime = 0;
    int32_t m_nCurX = 0;
    int32_t m_nPrevX = 0;
    int32_t m_nDirection = 0; // 0 none, 1 leftward, 2 rightward
    CABase* m_pArea;
    CABase* m_pPicturePos;
    int32_t m_nBeautyId = 0;
    CAction* m_pHint = nullptr; // recycled with the panel
    int32_t m_nTouchX = 0;
    int32_t m_nTouchY = 0;
    int32_t m_nTrailCounter = 0;

private:
    // A new picture layer copied from action (beautyId - 1000) of the sprite.
    CAction* newLayer(int spriteId);
    bool inPassThroughCorner(int x, int y);
    void setLayerAlphas(float front, float back, float rub);
    void pauseTimer();
    void resumeTimer();
};

} // namespace tessel
