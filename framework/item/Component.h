// Component: the node of every user interface tree (root, screens, dialogs,
// widgets, studio sprites). It has a rectangle relative to its parent, colours,
// children (bottom first), a stack of pop-up layers (top last) that take all
// input while present, focus and touch state, an optional transform and a dirty
// rectangle that is merged upward once per frame by handle().
//
// The tree does not own its nodes: removing a child or a pop-up only detaches it
// and the destructor deletes none of them. Coordinates are integer logical
// pixels; everything a component paints or marks dirty is in its own
// coordinates. Drawing goes only through the platform drawing functions.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "EventFace.h"
#include "XAPPNode.h"
#include "ogeometry.h"

namespace tessel {

class Component : public XAPPNode, public EventFace {
public:
    Component();
    // Stops this component's timers and actions before anything of it goes.
    ~Component() override;

    // Components animate through actions and timers, not update().
    void update(float dt) override;

    using XAPPNode::CopyFrom;
    // Children, pop-ups and drawn sub-components are shared with c, not cloned.
    virtual void CopyFrom(Component* c);

    // ---- geometry and appearance (setX, setY, setPosition only store) ----
    virtual void setVisible(bool visible);
    bool isVisible() override;
    virtual void setFocusable(bool focusable);
    virtual bool isFocusable();
    void setX(int x) override;
    void setY(int y) override;
    void setPosition(int x, int y) override;
    int getX() override;
    int getY() override;
    // Marks the old and the new rectangle dirty.
    virtual void moveTo(int x, int y);
    void setWidth(int w) override;
    void setHeight(int h) override;
    void setSize(int w, int h) override;
    int getWidth() override;
    int getHeight() override;
    virtual void setFocusBackColor(uint32_t color);
    virtual uint32_t getFocusBackColor();
    virtual void setFocusBoundColor(uint32_t color);
    virtual uint32_t getFocusBoundColor();
    virtual void setBackColor(uint32_t color);
    virtual uint32_t getBackColor();
    virtual void setFrameColor(uint32_t color);
    virtual uint32_t getFrameColor();
    virtual void setFrontColor(uint32_t color);
    virtual uint32_t getFrontColor();
    virtual void setHandleSeq(bool firstToLast);

    // ---- frame and painting ----
    // dt in seconds: show delay, pop-ups then children, dirty rectangles merged upward, long press.
    void handle(float dt) override;
    void draw() override;
    virtual void paint();
    virtual void paintForeground();
    virtual void paintBackground();
    virtual void paintComponents();
    virtual void paintPopComponents();

    // ---- tree ----
    // After the last child of lower or equal show priority.
    virtual void append(Component* c);
    virtual void insert(Component* c, int index);
    virtual void setComponent(Component* c, int index);
    virtual int getComponentsCount();
    virtual Component* getComponent(int index);
    virtual Component* getComponentInRect(int x, int y);
    virtual Component* getComponentAtPosition(int x, int y);
    virtual Component* getLastComponent();
    virtual int getComponentIndexOf(Component* c);
    virtual void remove(Component* c);
    virtual void remove(int index);
    virtual void removeAll();

    // ---- pop-up layers ----
    virtual void addPopComponent(Component* p, bool notify);
    virtual void insertPopComponent(Component* p, int index, bool notify);
    virtual void removePopComponent(Component* p);
    // Screens override it to react to a closed panel.
    virtual void notifyPopComponentRemoved(Component* p);
    virtual void removeAllPopComponent();
    virtual int getPopComponentIndexOf(Component* p);
    virtual int getPopComponentsCount();
    virtual Component* getPopComponent();
    virtual Component* getPopComponent(int index);
    virtual bool hasPopComponent(Component* p);

    // ---- keys and touches: true when consumed; coordinates in this component's own ----
    bool keyPressed(int key) override;
    bool keyReleased(int key) override;
    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    virtual bool touchEventDownComponents(int x, int y);
    virtual bool touchEventMoveComponents(int x, int y);
    virtual bool touchEventUpComponents(int x, int y);
    virtual bool isContinueClickable();
    virtual void setContinueClickable(bool b);
    // Repeat-while-held hooks; empty here.
    virtual void postContinueClick();
    virtual void removeContinueClick();

    // ---- focus ----
    virtual bool haveFocus();
    virtual void setFocus(bool b);
    virtual int getFocusIndex();
    virtual void setFocusItem(int index);
    virtual void setFocusItem(Component* c);
    virtual void setFocusChgAction(int previousKey, int nextKey);
    virtual void itemFocusChangedListener(Component* oldItem, Component* newItem);
    virtual void resetFocus();
    virtual bool preFocus();
    virtual bool nextFocus();
    virtual int getPreFocusIndex();
    virtual int getNextFocusIndex();
    virtual Component* getFocusItem();
    // Releases and forgets the pressed chain below this component, starting at c.
    virtual void cancelSelectedComponentTouch(Component* c);
    virtual Component* getTouchSelectedComponent();
    virtual void setClipRectSetting(bool clip);
    // Focused and pressed: selects the focus look.
    virtual bool haveAbsoluteFocus();
    virtual void setHavaTouchFocus(bool b);
    virtual bool haveTouchFocus();
    // The pressed look differs from the normal one.
    virtual bool needUpdateWhenTouch();
    virtual void setActionListener(Component* listener);
    virtual Component* getActionListener();
    virtual void setCanHandleMessageAsPop(bool b);
    virtual void showNotify();
    virtual void hideNotify();

    // ---- clicks and messages ----
    // Passed up the chain of action listeners; true when a listener was there.
    virtual bool itemAction(Component* source, Component* item);
    // Offered to the pop-ups that accept messages, top down, until one handles it.
    virtual bool execute(int message, void* data);
    // Offered to every such pop-up; always false.
    virtual bool executeMSF(int message, void* data);

    // ---- dirty rectangle (left, top, right, bottom; right and bottom exclusive) ----
    void clearFreshRect() override;
    virtual void mergerSubComponentFreshRect(Component* c);
    virtual void mergerSubFreshRect(Component* c);
    virtual void addToFreshRect(const orect& r);
    void addToFreshRect(int x, int y, int w, int h) override;
    void setFPS(int fps) override;
    int getFPS() override;
    virtual void setTouchIntercept(bool b);
    virtual bool getTouchIntercept();
    virtual int getSlop();
    virtual void setSlop(int slop);
    int getFreshSX() override;
    int getFreshSY() override;
    int getFreshEX() override;
    int getFreshEY() override;
    virtual bool onLongPressed(Component* a, Component* b);
    virtual void setShowDelay(int frames);
    virtual void setShowPriority(int priority);
    virtual int getShowPriority();
    // Stable: equal priorities keep their order.
    virtual void sortSubComponent();

    // ---- transform (none of these marks anything dirty) ----
    virtual void setAlpha(float alpha);
    virtual float getAlpha();
    virtual void setRotate(float angle, int x, int y);
    virtual void setRotateAngle(float angle);
    virtual void setRotateCenter(int x, int y);
    virtual float getRotateAngle();
    virtual int getRotateX();
    virtual int getRotateY();
    virtual void setScale(float s);
    virtual void setScaleCenter(int x, int y);
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    virtual void setScaleZ(float s);
    virtual float getScaleX();
    virtual float getScaleY();
    virtual float getScaleZ();

    // ---- plain operations ----
    void initBound(int x, int y, int w, int h);
    void initBound(Component* c);
    void setBound(Component& c);
    void setClipRectStartXY(int x, int y);
    // Overlap with the touch area (the rectangle widened by the touch margins); strict comparisons.
    bool collidesWithRect(int x, int y, int w, int h);
    int getIntValue(int index);
    void setIntValue(int index, int value);
    // Takes ownership.
    void setPropArray(std::vector<int32_t>* values);
    // key points to the int32 index.
    void* getObjectValue(const int32_t* key);
    void setObjectValue(const int32_t* key, void* value);
    void cleanAllValue();

    // A colour counts as set when its alpha byte is not zero.
    static bool isColorSet(uint32_t color) { return color >= 0x01000000u; }

    int32_t m_nX, m_nY;
    int32_t m_nWidth, m_nHeight;
    uint32_t m_nFocusBackColor;
    uint32_t m_nFocusBoundColor;
    uint32_t m_nBackColor;
    uint32_t m_nFrameColor;
    uint32_t m_nFrontColor;
    bool m_bVisible;
    bool m_bFocusable;
    bool m_bFocused;
    bool m_bTouchFocused;
    bool m_bClipRectSetting;
    bool m_bCanHandleMessageAsPop;
    int32_t m_nShowPriority; // lower first (drawn below)
    int32_t m_nShowDelay;    // frames of handle() before becoming visible
    bool m_bHandleSeq;       // children handled first to last when true
    int32_t m_nFps;
    std::vector<Component*>* m_pChildren; // created by the first insertion
    int32_t m_nFocusIndex;
    std::vector<Component*>* m_pPopComponents; // top last; created by the first insertion
    int32_t m_nFocusChgAction[2];              // previous-focus key, next-focus key
    int32_t m_nActionKey;
    bool m_bClickable;
    Component* m_pFocusListener;
    Component* m_pActionListener;
    Component* m_pTouchSelectedComponent;
    int8_t m_nSlop;
    int16_t m_nTouchExpandLeft, m_nTouchExpandRight, m_nTouchExpandTop, m_nTouchExpandBottom;
    bool m_bContinueClickable;
    bool m_bLongPressEnabled;
    int64_t m_llLongPressStartTime; // ms at touch-down; 0 = none pending
    uint16_t m_nLongPressDuration;  // ms
    Component* m_pLongPressListener;
    bool m_bTouchIntercept;
    int32_t m_nFreshSX, m_nFreshSY, m_nFreshEX, m_nFreshEY;
    std::vector<int32_t>* m_pPropArray;
    std::vector<std::string>* m_pStringValues;
    std::vector<void*>* m_pObjectValues; // the objects are not owned
    Component* m_pFocusBackComponent;
    Component* m_pPressedComponent;
    Component* m_pBackComponent;
    // Script handler ids, 0 = none; no script engine is installed, so hooks answer "not handled".
    int32_t m_nComponentEventScriptHandler, m_nItemActionScriptHandler, m_nHandleScriptHandler;
    float m_fAlpha;
    float m_fRotateAngle; // degrees
    int32_t m_nRotateX, m_nRotateY;
    int32_t m_nScaleCenterX, m_nScaleCenterY;
    float m_fScaleX, m_fScaleY, m_fScaleZ;
    uint32_t m_nTintColor; // 0xFFFFFFFF = none
    int* m_pScissorState;  // four ints saved by the scissor; created on the first clipped draw
    int32_t m_nClipRectStartX, m_nClipRectStartY;
    bool m_bPopMaskEnabled;
    uint32_t m_nPopMaskColor;
    // Shown as another component's pop-up: whether that component's pop-up mask
    // is drawn under it (a small box that holds nothing back leaves it off).
    bool m_bMaskedAsPop = true;

private:
    bool isChild(Component* c);
    bool isChildOrPop(Component* c);
    // Index after the last entry of lower or equal show priority.
    static int priorityIndex(std::vector<Component*>* list, Component* c);
    void handleLongPress();
    // CopyFrom's steps: the children and pop-ups shared with c, and c's value lists copied.
    void shareChildrenOf(Component* c);
    void copyValuesOf(Component* c);
};

} // namespace tessel
