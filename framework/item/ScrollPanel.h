// ScrollPanel: a window whose children lie on a content area larger than the
// window and are seen through its client area at a view offset. A finger drags
// the content, a quick release flings it, content pulled past an edge moves at
// a third of the finger's speed and springs back in 400 ms, a scroll bar shows
// while scrolling and fades over 30 ticks, and a listener hears the first edge
// reached in each gesture. Children are positioned in content coordinates.
// Time comes from appGetCurTime(); velocities from the root's tracker. Main thread only.
#pragma once

#include <cstdint>

#include "Scroller.h"
#include "Window.h"

namespace tessel {

class ScrollBarRender;

class ScrollPanel : public Window {
public:
    enum Touch_Mode {
        TOUCH_MODE_REST = 0,
        TOUCH_MODE_DOWN = 1,
        TOUCH_MODE_TAP = 2,
        TOUCH_MODE_DONE_WAITING = 3,
        TOUCH_MODE_SCROLL = 4,
        TOUCH_MODE_FLING = 5,
        TOUCH_MODE_OVERSCROLL = 6,
    };

    class ReachEndListener {
    public:
        virtual ~ReachEndListener() = default;
        virtual void reachTop() = 0;
        virtual void reachBotttom() = 0;
        virtual void reachLeft() = 0;
        virtual void reachRight() = 0;
        virtual void stopScroll() = 0;
    };

    // Width of the bar of panels made after it is set.
    static int ScrollBar_Width;
    // Draws every panel's bar; none is drawn without it. Not owned.
    static ScrollBarRender* scrollBarRender;

    static const int kSpringDuration = 400; // ms
    static const int kBarFadeTicks = 30;

    ScrollPanel();
    ~ScrollPanel() override;

    // Touches in content coordinates that no child took; the panel's own take none.
    virtual bool touchEventUpScrolPanel(int x, int y);
    virtual bool touchEventDownScrolPanel(int x, int y);
    virtual bool touchEventMoveScrolPanel(int x, int y);
    // Called after every change of the view offset.
    virtual void updateView();
    virtual void drawScrollBar();
    virtual void paintPanel();
    virtual void paintItem(Component* item);
    // Direction keys 19 to 22; true when the view moved.
    virtual bool scrollAction(int key);

    void setSize(int w, int h) override;
    void handle(float dt) override;
    void paint() override;
    // Children are painted by paintPanel, inside the clip.
    void paintComponents() override;
    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    bool touchEventDownComponents(int x, int y) override;
    bool touchEventMoveComponents(int x, int y) override;
    bool touchEventUpComponents(int x, int y) override;
    void hideNotify() override;

    // Negative values and values past the end pull the content past that edge.
    int setViewPortX(int x);
    int setViewPortY(int y);
    void setTouchMode(Touch_Mode mode);
    void initScroll();
    void handleDragged(Touch_Mode mode);
    void startFling(int vx, int vy);
    // Client width less the bar while the bar is shown.
    int getScrollFieldWidth();
    bool isVerticalBarShown();
    int getMaxViewPortX();
    int getMaxViewPortY();

    Touch_Mode m_eTouchMode;
    int32_t m_nTouchSlop;
    int32_t m_nLastFlingY, m_nLastFlingX;
    int32_t m_nScrollBarX, m_nScrollBarY, m_nScrollBarWidth, m_nScrollBarHeight;
    int32_t m_nContentHeight;
    int32_t m_nContentWidth;
    int32_t m_nViewPortY;
    int32_t m_nStepY;
    int32_t m_nViewPortX;
    int32_t m_nStepX;
    bool m_bHorizontal;
    bool m_bVertical;
    int32_t m_nLastTouchX, m_nLastTouchY;
    int32_t m_nDeltaY, m_nDeltaX;
    int64_t m_llTouchDownTime; // -1 once a tick has seen the touch-down
    int32_t m_nVelocityUnits;
    int32_t m_nMinFlingVelocity;
    int32_t m_nLastSpringX, m_nLastSpringY;
    int32_t m_nMaxOverScroll; // -1 until the first fling step
    bool m_bReachNotified;
    Scroller m_scroller;
    ReachEndListener* m_pReachEndListener; // not owned
    int32_t m_nScrollBarTicks;
    float m_fScrollBarAlpha;

private:
    void flingStep();
    void springBack(int dx, int dy);
    void notifyStopScroll();
};

} // namespace tessel
