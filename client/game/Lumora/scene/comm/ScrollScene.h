// ScrollScene: a screen that shows one of several full-size pages and changes
// pages by a sideways swipe that follows the finger, by an animated move started
// in code, or by a direct jump. The subclass answers which page lies left,
// right, above or below the current one and hears when a move starts and ends;
// vertical moves are animated here but started by the subclass.
//
// Pages are numbered from 1 in the order they were added; the scene owns them
// and they rest at the origin, only the current one shown. A swipe starts once
// the finger is 20 pixels from where it went down; on release the new page
// completes its way in, or the old one rebounds, at 60 pixels per frame (100 up
// and down), and a move ends on the frame that finds the page in place. Finger
// moves never reach the children. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "SceneBase.h"

namespace tessel {

class ScrollScene : public SceneBase {
public:
    static const int kSwipeThreshold = 20;
    static const int kStepX = 60;
    static const int kStepY = 100;

    // The page size is the scene's size now (the logical view).
    explicit ScrollScene(CProject* project);
    // Queues every page for deferred deletion.
    ~ScrollScene() override;

    // The number of the page that comes in when the content moves left (the
    // finger swipes left); 0 or less, or a number past the last page, for none.
    virtual int getNextLeftSceneId(int page) = 0;
    virtual int getNextRightSceneId(int page) = 0;
    virtual int getNextUpSceneId(int page) = 0;
    virtual int getNextDownSceneId(int page) = 0;
    virtual void onAutoLeftMoveInit(Component* current, Component* next);
    virtual void onAutoRightMoveInit(Component* current, Component* next);
    // Never called here: vertical moves are prepared by the subclass.
    virtual void onAutoUpMoveInit(Component* current, Component* next);
    virtual void onAutoDownMoveInit(Component* current, Component* next);
    virtual void onAutoLeftMoveOver();
    virtual void onAutoRightMoveOver();
    virtual void onAutoUpMoveOver();
    virtual void onAutoDownMoveOver();

    void handle(float dt) override;
    // Swallowed while a move runs.
    bool keyPressed(int key) override;
    bool touchEventDown(int x, int y) override;
    // Only x is used; never passed to the children, never reported handled.
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    // A paged scene keeps no back target.
    void showMap(const TScenePara* para) override;

    // Places the page at the origin, hides it and numbers it after the last;
    // the subclass also appends it as a child.
    void addToScrollList(Component* page);
    // Takes every page off the scene and queues it for deferred deletion.
    void clearAllScene();
    // Jumps to the page without animation or hook, ending a running move or drag
    // first (its page goes back to the origin, hidden); a number outside 1 to
    // the page count changes nothing (one log line).
    void directMove(int page);
    // Refused while a move runs (true, nothing changes). prepare: set the
    // right neighbour up first and start only when there is one; otherwise the
    // target must be set up already.
    bool moveRight(int offset, bool prepare);
    bool moveLeft(int offset, bool prepare);
    // Makes the right (left) neighbour the target, beside the current page
    // shifted by offset; false when there is none.
    bool moveRightInit(int offset);
    bool moveLeftInit(int offset);
    // Swap current and target, so the page being pulled away comes back, and
    // start the left (right) move when none runs. The argument is not used.
    void reboundLeft(int unused);
    void reboundRight(int unused);
    // The current page goes to the origin, hidden; the target becomes current.
    void moveOver();

    bool isMoving() const { return m_bMoveLeft || m_bMoveRight || m_bMoveUp || m_bMoveDown; }
    int getPageCount() const { return static_cast<int>(m_vPages.size()); }
    // The page of that number, or null outside 1 to the page count.
    Component* getPage(int number) const;

    std::vector<Component*> m_vPages; // owned
    int32_t m_nCurPage = 1;
    int32_t m_nTargetPage = -1;
    int32_t m_nOriginX = 0;
    int32_t m_nOriginY = 0;
    int32_t m_nPageWidth;
    int32_t m_nPageHeight;
    bool m_bMoveLeft = false;
    bool m_bMoveRight = false;
    bool m_bMoveUp = false;
    bool m_bMoveDown = false;
    int32_t m_nTouchStartX = -1;
    int32_t m_nTouchStartY = -1;
    int32_t m_nSwipeThreshold = kSwipeThreshold;
    int32_t m_nDragDirection = 0; // 0 none, 1 the finger drags left, 2 right
    int32_t m_nStepX = kStepX;
    int32_t m_nStepY = kStepY;

private:
    bool isPageNumber(int page) const { return page >= 1 && page <= getPageCount(); }
    // Stops any move and drag without its hook; the target page goes back to the origin, hidden.
    void endMove();
    void placePage(Component* page, int x, int y, bool visible);
    void markPageArea();
    bool moveInit(bool right, int offset);
    bool startMove(bool right, int offset, bool prepare);
    void stepMove(bool vertical, bool fromFarSide, bool& running, void (ScrollScene::*over)());
    // The finger came back over its start: the pulled-in page goes back.
    void dropTarget();
    int clampX(int x);
};

} // namespace tessel
