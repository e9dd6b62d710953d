// A view that shows a part of what it holds: its subviews lie in a content
// space of contentSize, and the content offset is the point of that space at
// the view's top-left corner. Subviews are clipped to the bounds. A drag
// scrolls within the content (past its ends only while bouncing, springing
// back when let go); setContentOffset can move there over 0.3 s on the game's
// clock. Main thread only.
#pragma once

#include "SdkView.h"

class SdkScrollView : public SdkView {
public:
    static constexpr float kAnimatedScrollSeconds = 0.3f;
    // Points a touch moves before it counts as a drag.
    static constexpr float kDragSlop = 6.0f;

    SdkScrollView();
    explicit SdkScrollView(const SdkRect& frame);
    const char* sdkClassName() const override { return "SdkScrollView"; }

    void setContentSize(float w, float h);
    float contentWidth() const { return m_fContentW; }
    float contentHeight() const { return m_fContentH; }
    // Not clamped: a page may scroll a field above the keyboard past the end.
    void setContentOffset(float x, float y, bool animated = false);
    float contentOffsetX() const { return boundsOriginX(); }
    float contentOffsetY() const { return boundsOriginY(); }
    // The largest offsets a drag reaches (0 when the content fits).
    float maxContentOffsetX() const;
    float maxContentOffsetY() const;

    void setScrollEnabled(bool enabled) { m_bScrollEnabled = enabled; }
    bool isScrollEnabled() const { return m_bScrollEnabled; }
    void setBounces(bool bounces) { m_bBounces = bounces; }
    bool bounces() const { return m_bBounces; }
    // Always: what lies outside the bounds is not drawn.
    bool clipsToBounds() const { return m_bClipRectSetting; }
    // Whether the touch under way has turned into a drag.
    bool isDragging() const { return m_bDragging; }

    bool touchesBegan(float x, float y) override;
    void touchesMoved(float x, float y, bool inside) override;
    void touchesEnded(float x, float y, bool inside) override;
    void touchesCancelled() override;

protected:
    // A touch that ended without a drag (in the view's points); the base does nothing.
    virtual void tapped(float x, float y) {
        (void)x;
        (void)y;
    }
    // The touch under way began at (x, y) and is still a press, not a drag.
    virtual void pressBegan(float x, float y) {
        (void)x;
        (void)y;
    }
    virtual void pressEnded() {}

private:
    void springBack();

    float m_fContentW = 0, m_fContentH = 0;
    bool m_bScrollEnabled = true;
    bool m_bBounces = true;
    bool m_bTracking = false;
    bool m_bDragging = false;
    float m_fStartX = 0, m_fStartY = 0;             // where the touch began
    float m_fStartOffsetX = 0, m_fStartOffsetY = 0; // the offset then
};
