// CCMaskResizeAction: an interval action that grows or shrinks the visible
// window of a clipped component over its duration: the window is the fraction
// v of a full length L, and the direction says which edge stays put. The
// component resized is the one given at creation, whatever node runs the
// action, so it can sit anywhere in a sequence. Main thread only.
#pragma once

#include <cstdint>

#include "CCActionCallFunc.h"
#include "CCActionInterval.h"

namespace tessel {

// Fixed underlying type: other values are valid and resize nothing.
enum MaskClipDir : int32_t {
    MASK_CLIP_KEEP_RIGHT = 0,  // clip start x = L(1 - v), width = Lv
    MASK_CLIP_KEEP_LEFT = 1,   // width = Lv
    MASK_CLIP_KEEP_TOP = 2,    // height = Lv
    MASK_CLIP_KEEP_BOTTOM = 3, // clip start y = L(1 - v), height = Lv
};

class CCMaskResizeAction : public CCActionInterval {
public:
    CCMaskResizeAction();
    ~CCMaskResizeAction() override;

    // A new action (count 0). Clipping is turned on for target at once.
    static CCMaskResizeAction* create(float duration, Component* target, float from, float to, int length,
                                      MaskClipDir dir);
    bool initWithTarget(float duration, Component* target, float from, float to, int length, MaskClipDir dir);

    XAPPobject* copyWithZone(CCZone* zone) override;
    // Starts the interval only for a node.
    void startWithTarget(Component* node) override;
    // v = from + t(to - from) on the creation target; nothing once it is gone.
    void update(float t) override;

    Component* m_pResizeTarget;
    float m_fFrom;
    float m_fTo;
    int m_nLength;
    MaskClipDir m_eDir;

private:
    CCHeldObject m_target; // liveness of m_pResizeTarget
};

} // namespace tessel
