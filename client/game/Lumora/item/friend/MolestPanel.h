// MolestPanel: the rub panel over a friend's beauty in the interaction scene. A
// progress starts at 100; in the rubbing state (2) the first stroke of a touch
// and each reversal pull it down, and a 0.1-second tick gives it back (1 a tick
// while touched, 2 after the lift) and fades the dressed picture into the
// undressed one. The tick tells the owner when the progress falls to the guard
// fight's threshold (FightTalk(0)) or to 0 (MolestEnd), and pauses itself back
// at 100. States: 0 locked, 1 ready, 2 rubbing, 3 done today. The top-right
// 50 x 40 corner is not the panel's. Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"

namespace tessel {

class CABase;
class CAction;
class CProject;
class FriendInteractScene;
class StudioWindow;

class MolestPanel : public Component {
public:
    static constexpr int kRubHintObject = 865;
    static constexpr int kHeatEffectObject = 998;
    static constexpr int kTrailObject = 739;
    static constexpr int kRubHintX = 100;
    static constexpr int kRubHintY = 120;
    static constexpr int kPictureX = 25;
    static constexpr int kPictureY = 35;
    static constexpr int kCornerWidth = 50;
    static constexpr int kCornerHeight = 40;
    // A move within this many pixels of the touch-down, sooner than kTapMs after it, counts nothing.
    static constexpr int kTapSlop = 19;
    static constexpr int64_t kTapMs = 350;
    // Strokes at this horizontal speed (pixels per 100 ms) or more are fast.
    static constexpr int kFastSpeed = 81;
    static constexpr int kTrailTag = 0;
    static constexpr float kTickSeconds = 0.1f;
    enum { STATE_LOCKED = 0, STATE_READY = 1, STATE_RUBBING = 2, STATE_DONE = 3 };

    // Takes the area's position and size; the owner hears of the fight and the end.
    MolestPanel(StudioWindow* owner, CProject* project, CABase* area, int beautyId);
    // Deletes the pictures and the trails; stops the tick.
    ~MolestPanel() override;

    // The state and a new fight threshold; the pictures and a whole progress only
    // for another beauty.
    void refresh(int beautyId, int state);
    // 100 - progress, truncated.
    int getAlphaValue();
    // -1 outside the panel, else 0.
    int widthinRange(int x, int y);
    void addTailAc(int x, int y);
    void updateSlipTime(float dt);

    void handle(float dt) override;
    // Removes and deletes the three pictures only.
    void removeAll() override;
    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    bool itemAction(Component* source, Component* item) override;

    CProject* m_pProject;
    FriendInteractScene* m_pOwner;
    CAction* m_pDressed = nullptr;
    CAction* m_pUndressed = nullptr;
    CAction* m_pTouched = nullptr;
    float m_fProgress = 100.0f;
    int32_t m_nState = STATE_LOCKED;
    bool m_bTouching = false;
    int32_t m_nDownX = 0;
    int64_t m_llDownTime = 0;
    int32_t m_nCurX = 0;
    int32_t m_nPrevX = 0;
    int32_t m_nDirection = 0; // 0 none, 1 leftward, 2 rightward
    int32_t m_nVelocityX = 0; // pixels per 100 ms, truncated
    CABase* m_pArea;
    int32_t m_nBeautyId;
    CAction* m_pRubHint = nullptr;    // recycled with the panel
    CAction* m_pHeatEffect = nullptr; // recycled with the panel
    float m_fFightThreshold = 60.0f;
    bool m_bGuided = false;

private:
    bool inDeadCorner(int x, int y);
    CAction* newEffect(int objectId, int x, int y);
    CAction* newPicture(int level);
    bool hasPictures() const;
    void setAlphas(float dressed, float undressed, float touched);
    // Whole progress, the pictures at rest and the tick paused.
    void resetAtRest();
    float strokeCost() const;
};

} // namespace tessel
