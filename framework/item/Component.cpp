/*
 * Runs one node of the user interface tree: it passes ticks, drawing, touches, keys and notices on
 * to its children and pop-ups. Drawing goes from first to last with pop-ups on top, and touches
 * search backwards, so what is seen in front is hit first; an open pop-up takes touches and keys
 * from the children. Coordinates are local to a parent, and draw() and the touch methods convert
 * them by the child's position. Changes collect in a dirty rectangle that handle() merges upwards.
 * Children and pop-ups are not owned, so they must be removed before they are deleted.
 */
#include "Component.h"

#include <algorithm>
#include <cmath>

#include "CCActionManager.h"
#include "XAPPAssert.h"
#include "app_gl.h"
#include "app_os.h"
#include "app_render.h"

namespace tessel {

// The lists and value stores stay null until something is put in them, which is why the methods
// below test them first. Scale 1, alpha 1 and a white tint are the values at which draw() leaves
// the effect out.
Component::Component()
    : m_nX(0), m_nY(0), m_nWidth(0), m_nHeight(0), m_nFocusBackColor(0), m_nFocusBoundColor(0), m_nBackColor(0),
      m_nFrameColor(0), m_nFrontColor(0), m_bVisible(true), m_bFocusable(true), m_bFocused(false),
      m_bTouchFocused(false), m_bClipRectSetting(false), m_bCanHandleMessageAsPop(false), m_nShowPriority(0),
      m_nShowDelay(0), m_bHandleSeq(false), m_nFps(10), m_pChildren(nullptr), m_nFocusIndex(0),
      m_pPopComponents(nullptr), m_nFocusChgAction{0, 0}, m_nActionKey(0), m_bClickable(false),
      m_pFocusListener(nullptr), m_pActionListener(nullptr), m_pTouchSelectedComponent(nullptr), m_nSlop(20),
      m_nTouchExpandLeft(0), m_nTouchExpandRight(0), m_nTouchExpandTop(0), m_nTouchExpandBottom(0),
      m_bContinueClickable(false), m_bLongPressEnabled(false), m_llLongPressStartTime(0), m_nLongPressDuration(0),
      m_pLongPressListener(nullptr), m_bTouchIntercept(true), m_nFreshSX(0), m_nFreshSY(0), m_nFreshEX(0),
      m_nFreshEY(0), m_pPropArray(nullptr), m_pStringValues(nullptr), m_pObjectValues(nullptr),
      m_pFocusBackComponent(nullptr), m_pPressedComponent(nullptr), m_pBackComponent(nullptr),
      m_nComponentEventScriptHandler(0), m_nItemActionScriptHandler(0), m_nHandleScriptHandler(0), m_fAlpha(1.0f),
      m_fRotateAngle(0.0f), m_nRotateX(0), m_nRotateY(0), m_nScaleCenterX(0), m_nScaleCenterY(0), m_fScaleX(1.0f),
      m_fScaleY(1.0f), m_fScaleZ(1.0f), m_nTintColor(0xFFFFFFFFu), m_pScissorState(nullptr), m_nClipRectStartX(0),
      m_nClipRectStartY(0), m_bPopMaskEnabled(true), m_nPopMaskColor(0xA0000000u) {}

Component::~Component() {
    // Timers and actions go first, while this component is still whole: an
    // action released here may still call into it (take a child out of it).
    m_pScheduler->unscheduleAllForTarget(this);
    // Must run while the child lists still exist, since a released action may call remove() on
    // this component.
    m_pActionManager->removeAllActionsFromTarget(this);
    // Children, pop-ups, listeners and drawn sub-components belong to others.
    delete m_pChildren;
    delete m_pPopComponents;
    // Frees the value stores, but not what the pointers in the object store point to.
    cleanAllValue();
    delete[] m_pScissorState;
}

void Component::update(float) {}

// ---- geometry and appearance ----

void Component::setVisible(bool visible) {
    m_bVisible = visible;
}
bool Component::isVisible() {
    return m_bVisible;
}
void Component::setFocusable(bool focusable) {
    m_bFocusable = focusable;
}
bool Component::isFocusable() {
    return m_bFocusable;
}
void Component::setX(int x) {
    m_nX = x;
}
void Component::setY(int y) {
    m_nY = y;
}
// Leaves the dirty rectangle as it is; moveTo() is the variant that marks the old and the new
// place.
void Component::setPosition(int x, int y) {
    m_nX = x;
    m_nY = y;
}
int Component::getX() {
    return m_nX;
}
int Component::getY() {
    return m_nY;
}

// A component 50 wide that moves from x = 10 to x = 30 marks -20 to 30 for the old place and 0 to
// 50 for the new one, together -20 to 50. The parent adds the new x and gets 10 to 80, which
// covers both places.
void Component::moveTo(int x, int y) {
    // The old rectangle, expressed in the coordinates of the new origin.
    addToFreshRect(m_nX - x, m_nY - y, m_nWidth, m_nHeight);
    m_nX = x;
    m_nY = y;
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

// Goes through the virtual setSize(), so a subclass that overrides it also hears of a change in
// one dimension.
void Component::setWidth(int w) {
    setSize(w, m_nHeight);
}
void Component::setHeight(int h) {
    setSize(m_nWidth, h);
}

// Marks the area before and after the change: the first is needed when shrinking, the second when
// growing. An empty size adds nothing.
void Component::setSize(int w, int h) {
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
    m_nWidth = w;
    m_nHeight = h;
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

int Component::getWidth() {
    return m_nWidth;
}
int Component::getHeight() {
    return m_nHeight;
}
void Component::setFocusBackColor(uint32_t color) {
    m_nFocusBackColor = color;
}
uint32_t Component::getFocusBackColor() {
    return m_nFocusBackColor;
}
void Component::setFocusBoundColor(uint32_t color) {
    m_nFocusBoundColor = color;
}
uint32_t Component::getFocusBoundColor() {
    return m_nFocusBoundColor;
}
void Component::setBackColor(uint32_t color) {
    m_nBackColor = color;
}
uint32_t Component::getBackColor() {
    return m_nBackColor;
}
void Component::setFrameColor(uint32_t color) {
    m_nFrameColor = color;
}
uint32_t Component::getFrameColor() {
    return m_nFrameColor;
}
void Component::setFrontColor(uint32_t color) {
    m_nFrontColor = color;
}
uint32_t Component::getFrontColor() {
    return m_nFrontColor;
}
void Component::setHandleSeq(bool firstToLast) {
    m_bHandleSeq = firstToLast;
}

void Component::initBound(int x, int y, int w, int h) {
    setPosition(x, y);
    setSize(w, h);
}

void Component::initBound(Component* c) {
    if (c) {
        setBound(*c);
    }
}

void Component::setBound(Component& c) {
    initBound(c.getX(), c.getY(), c.getWidth(), c.getHeight());
}

void Component::setClipRectSetting(bool clip) {
    m_bClipRectSetting = clip;
}

// Shifts the origin of the clip area; its size remains that of the component, as draw() passes it.
void Component::setClipRectStartXY(int x, int y) {
    m_nClipRectStartX = x;
    m_nClipRectStartY = y;
}

// Tests for overlap with the component widened by its touch margins; edges that merely meet do not
// count. For a component from x = 100 to 150, a 1 x 1 rectangle hits at 100 to 149. A rectangle of
// size 0 hits strictly between the edges, at 101 to 149.
bool Component::collidesWithRect(int x, int y, int w, int h) {
    return x + w > m_nX - m_nTouchExpandLeft && x < m_nX + m_nWidth + m_nTouchExpandRight &&
           y + h > m_nY - m_nTouchExpandTop && y < m_nY + m_nHeight + m_nTouchExpandBottom;
}

// ---- frame ----

void Component::handle(float dt) {
    // Counted before the visibility test, because a hidden component would otherwise never come
    // back. With a delay of 2 the second tick makes it visible and also runs the rest of this
    // method.
    if (m_nShowDelay >= 1) {
        --m_nShowDelay;
        if (m_nShowDelay == 0 && !m_bVisible) {
            m_bVisible = true;
            addToFreshRect(0, 0, m_nWidth, m_nHeight);
        }
    }
    // A hidden component stops the tick for its whole subtree, its long press included.
    if (!m_bVisible) {
        return;
    }

    // Counts are read once; a handler that shrinks the lists ends the walk early.
    if (m_pPopComponents) {
        int count = static_cast<int>(m_pPopComponents->size());
        for (int i = count - 1; i >= 0 && i < static_cast<int>(m_pPopComponents->size()); --i) {
            Component* pop = (*m_pPopComponents)[i];
            if (pop) {
                // The pop-up is read again for its dirty rectangle after its tick, so one that
                // closes itself in handle() may leave the list but must stay alive until the call
                // returns. The same holds for the children below.
                pop->handle(dt);
                mergerSubFreshRect(pop);
            }
        }
    }
    if (m_pChildren) {
        int count = static_cast<int>(m_pChildren->size());
        // Walking backwards, the default, lets a child remove itself without effect on those still
        // to come. Walking forwards, the next child moves into the freed slot and misses this
        // tick. A child appended during the walk waits for the next tick.
        int i = m_bHandleSeq ? 0 : count - 1;
        int step = m_bHandleSeq ? 1 : -1;
        for (; i >= 0 && i < count && i < static_cast<int>(m_pChildren->size()); i += step) {
            Component* child = (*m_pChildren)[i];
            if (child) {
                child->handle(dt);
                mergerSubComponentFreshRect(child);
            }
        }
    }
    handleLongPress();
}

// Fires from the tick, not from a touch event, because a finger held still sends none. A start
// time of 0 means that no press is being timed; touchEventDown() sets it, and a lift or leaving
// the slop area clears it.
void Component::handleLongPress() {
    if (m_llLongPressStartTime <= 0 || !m_bLongPressEnabled) {
        return;
    }
    int64_t now = static_cast<int64_t>(appGetCurTime());
    if (now - m_llLongPressStartTime < m_nLongPressDuration || !haveTouchFocus()) {
        return;
    }
    // When the listener declines, the start time stays, so it is asked again on the next tick
    // while the press lasts.
    if (onLongPressed(this, nullptr)) {
        // Released so that the lift that follows does not click.
        m_llLongPressStartTime = 0;
        cancelSelectedComponentTouch(this);
        setHavaTouchFocus(false);
    }
}

// ---- painting ----

void Component::draw() {
    if (!m_bVisible) {
        return;
    }
    // Remember what was begun, so the ends match even if painting changes the fields.
    const int x = m_nX;
    const int y = m_nY;
    const bool translated = x != 0 || y != 0;
    const bool clipped = m_bClipRectSetting;
    const bool rotated = std::fabs(m_fRotateAngle) > 0.00001f;
    const bool faded = m_fAlpha < 0.99999f;
    const bool scaled =
        std::fabs(m_fScaleX - 1.0f) + std::fabs(m_fScaleY - 1.0f) + std::fabs(m_fScaleZ - 1.0f) > 0.00001f;
    const bool tinted = m_nTintColor != 0xFFFFFFFFu;

    // The effects nest, so they must end below in exactly the reverse order; a new one needs its
    // end at the mirrored place.
    if (translated) {
        appGlTranslate(x, y);
    }
    int* scissor = nullptr;
    if (clipped) {
        // The four numbers belong to this component because clipped components can nest, and the
        // end call needs what its own begin call was given. The array is made on the first clipped
        // draw and kept.
        if (!m_pScissorState) {
            m_pScissorState = new int[4]();
        }
        scissor = m_pScissorState;
        appBeginScissor(m_nClipRectStartX, m_nClipRectStartY, m_nWidth, m_nHeight, scissor);
    }
    if (rotated) {
        appBeginRotate(m_fRotateAngle, m_nRotateX, m_nRotateY);
    }
    if (faded) {
        appBeginAlpha(m_fAlpha);
    }
    if (scaled) {
        appBeginScale(m_fScaleX, m_fScaleY, m_fScaleZ, m_nScaleCenterX, m_nScaleCenterY);
    }
    if (tinted) {
        appBeginTexColor(m_nTintColor);
    }

    paint();
    // Two frames of one pixel, one inside the other, give a border two pixels wide. It lies above
    // the component's own painting but below its children.
    if (haveAbsoluteFocus() && isColorSet(m_nFocusBoundColor)) {
        drawRect(0, 0, m_nWidth, m_nHeight, m_nFocusBoundColor, 1);
        drawRect(1, 1, m_nWidth - 2, m_nHeight - 2, m_nFocusBoundColor, 1);
    }
    paintComponents();
    paintPopComponents();

    if (tinted) {
        appEndTexColor();
    }
    if (scaled) {
        appEndScale();
    }
    if (faded) {
        appEndAlpha();
    }
    if (rotated) {
        appEndRotate();
    }
    if (clipped) {
        appEndScissor(scissor);
    }
    if (translated) {
        appGlTranslate(-x, -y);
    }
}

void Component::paint() {
    paintBackground();
    paintForeground();
}

// With absolute focus and a focus colour, the normal background is left out altogether. With
// absolute focus but no focus colour, the normal background is painted first and the focus
// component goes on top of it.
void Component::paintBackground() {
    const bool absoluteFocus = haveAbsoluteFocus();
    if (!(absoluteFocus && isColorSet(m_nFocusBackColor))) {
        if (isColorSet(m_nBackColor)) {
            fillRect(0, 0, m_nWidth, m_nHeight, m_nBackColor, 1);
        }
        if (m_pBackComponent) {
            m_pBackComponent->draw();
        }
    }
    if (absoluteFocus) {
        if (isColorSet(m_nFocusBackColor)) {
            fillRect(0, 0, m_nWidth, m_nHeight, m_nFocusBackColor, 1);
        }
        if (m_pFocusBackComponent) {
            m_pFocusBackComponent->draw();
        }
    }
}

// Needs touch focus alone, not key focus as well, so the pressed look also appears on a component
// that cannot take focus.
void Component::paintForeground() {
    if (haveTouchFocus() && m_pPressedComponent) {
        m_pPressedComponent->draw();
    }
}

void Component::paintComponents() {
    // The count is read again after each child: one removed while drawing shortens the loop.
    for (size_t i = 0; m_pChildren && i < m_pChildren->size(); ++i) {
        Component* child = (*m_pChildren)[i];
        if (child) {
            child->draw();
        }
    }
}

// The frame is drawn here and not in paint(), so that the children cannot cover it while the
// pop-ups still can.
void Component::paintPopComponents() {
    if (isColorSet(m_nFrameColor)) {
        drawRect(0, 0, m_nWidth, m_nHeight, m_nFrameColor, 1);
    }
    // Each pop-up darkens everything below it, the pop-ups under it included,
    // unless it asks for no mask.
    for (size_t i = 0; m_pPopComponents && i < m_pPopComponents->size(); ++i) {
        Component* pop = (*m_pPopComponents)[i];
        // The mask covers this component's own width and height. With two masked pop-ups open, the
        // children are darkened twice and the lower pop-up once.
        if (m_bPopMaskEnabled && (pop == nullptr || pop->m_bMaskedAsPop)) {
            fillRect(0, 0, m_nWidth, m_nHeight, m_nPopMaskColor, 1);
        }
        if (pop) {
            pop->draw();
        }
    }
}

// ---- tree ----

int Component::priorityIndex(std::vector<Component*>* list, Component* c) {
    // Finds the slot that keeps a list ordered by rising priority, searching from the back so that
    // a newcomer lands behind its equals. In a list with priorities 0, 0, 5 a new 0 goes to index
    // 2, a new 5 to index 3 and a new -1 to index 0.
    if (!list) {
        return 0;
    }
    for (int i = static_cast<int>(list->size()) - 1; i >= 0; --i) {
        Component* other = (*list)[i];
        if (other && other->getShowPriority() <= c->getShowPriority()) {
            return i + 1;
        }
    }
    return 0;
}

// Compares pointers without following them, so the touch code can ask about a selected component
// that may have been deleted.
bool Component::isChild(Component* c) {
    return c && m_pChildren && std::find(m_pChildren->begin(), m_pChildren->end(), c) != m_pChildren->end();
}

bool Component::isChildOrPop(Component* c) {
    return isChild(c) || (c && m_pPopComponents &&
                          std::find(m_pPopComponents->begin(), m_pPopComponents->end(), c) != m_pPopComponents->end());
}

// Places by show priority: the component ends up last only if no child has a higher one.
void Component::append(Component* c) {
    if (!c) {
        return;
    }
    insert(c, priorityIndex(m_pChildren, c));
}

// Takes the index as given, whatever the priorities, and puts an index outside the list at the
// end. It does not look for duplicates: a component inserted twice is ticked and drawn twice.
void Component::insert(Component* c, int index) {
    if (!c) {
        return;
    }
    if (!m_pChildren) {
        m_pChildren = new std::vector<Component*>();
    }
    if (index >= 0 && index < static_cast<int>(m_pChildren->size())) {
        m_pChildren->insert(m_pChildren->begin() + index, c);
    } else {
        m_pChildren->push_back(c);
    }
    // Gives the focus to a focusable child if none had it, for example when this is the first one.
    resetFocus();
    addToFreshRect(c->getX(), c->getY(), c->getWidth(), c->getHeight());
}

// Replaces the child at the index; the one that was there merely leaves the list and still belongs
// to the caller. An index outside the list turns the call into append().
void Component::setComponent(Component* c, int index) {
    if (!c) {
        return;
    }
    if (!m_pChildren || index < 0 || index >= static_cast<int>(m_pChildren->size())) {
        append(c);
        return;
    }
    (*m_pChildren)[index] = c;
    resetFocus();
    addToFreshRect(c->getX(), c->getY(), c->getWidth(), c->getHeight());
}

int Component::getComponentsCount() {
    return m_pChildren ? static_cast<int>(m_pChildren->size()) : 0;
}

Component* Component::getComponent(int index) {
    if (!m_pChildren || index < 0 || index >= static_cast<int>(m_pChildren->size())) {
        return nullptr;
    }
    return (*m_pChildren)[index];
}

// Searches from the back, so the child drawn on top wins. Unlike the touch search, it also returns
// hidden and unfocusable children.
Component* Component::getComponentInRect(int x, int y) {
    for (int i = getComponentsCount() - 1; i >= 0; --i) {
        Component* child = (*m_pChildren)[i];
        if (child && child->collidesWithRect(x, y, 1, 1)) {
            return child;
        }
    }
    return nullptr;
}

Component* Component::getComponentAtPosition(int x, int y) {
    for (int i = getComponentsCount() - 1; i >= 0; --i) {
        Component* child = (*m_pChildren)[i];
        if (child && child->getX() == x && child->getY() == y) {
            return child;
        }
    }
    return nullptr;
}

Component* Component::getLastComponent() {
    // In an empty list the index is -1, for which getComponent() returns null.
    return getComponent(getComponentsCount() - 1);
}

int Component::getComponentIndexOf(Component* c) {
    if (!c) {
        return -1;
    }
    for (int i = getComponentsCount() - 1; i >= 0; --i) {
        if ((*m_pChildren)[i] == c) {
            return i;
        }
    }
    return -1;
}

// A component that is null or not a child gives index -1, which the other overload ignores.
void Component::remove(Component* c) {
    remove(getComponentIndexOf(c));
}

void Component::remove(int index) {
    if (index < 0 || !m_pChildren || index >= static_cast<int>(m_pChildren->size())) {
        return;
    }
    Component* c = (*m_pChildren)[index];
    if (!c) {
        return;
    }
    m_pChildren->erase(m_pChildren->begin() + index);
    // The focus index may now name another child or lie past the end, so the focus is settled
    // again. No hideNotify() is sent here, unlike for pop-ups.
    resetFocus();
    // The component is read after it has left the list, so it must still be alive: remove first,
    // then delete.
    addToFreshRect(c->getX(), c->getY(), c->getWidth(), c->getHeight());
}

void Component::removeAll() {
    // From the back, so that a removal does not shift the indexes still to be visited.
    for (int i = getComponentsCount() - 1; i >= 0; --i) {
        remove(i);
    }
}

// For use on the parent after a child's priority changed, since setShowPriority() moves nothing by
// itself. Priorities 5, 0, 0 become 0, 0, 5 with the two zeros in their old order.
void Component::sortSubComponent() {
    if (!m_pChildren) {
        return;
    }
    std::vector<Component*>& list = *m_pChildren;
    // Stable: a pair swaps only when the later priority is strictly lower.
    for (size_t pass = 0; pass + 1 < list.size(); ++pass) {
        for (size_t j = 0; j + 1 < list.size() - pass; ++j) {
            if (list[j] && list[j + 1] && list[j + 1]->getShowPriority() < list[j]->getShowPriority()) {
                std::swap(list[j], list[j + 1]);
            }
        }
    }
}

// ---- pop-up layers ----

void Component::addPopComponent(Component* p, bool notify) {
    if (!p) {
        return;
    }
    insertPopComponent(p, priorityIndex(m_pPopComponents, p), notify);
}

// The notices concern a new top alone: with notify, the index must be at or past the end for them
// to be sent. A negative index is refused here, whereas insert() appends in that case.
void Component::insertPopComponent(Component* p, int index, bool notify) {
    if (!p || index < 0) {
        return;
    }
    if (!m_pPopComponents) {
        m_pPopComponents = new std::vector<Component*>();
    }
    const int count = static_cast<int>(m_pPopComponents->size());
    if (notify && index >= count) {
        // A new top: the old one is hidden, the new one shown and focused.
        Component* oldTop = getPopComponent();
        if (oldTop) {
            oldTop->hideNotify();
        }
        m_pPopComponents->push_back(p);
        p->showNotify();
        p->setFocus(true);
    } else if (index >= count) {
        m_pPopComponents->push_back(p);
    } else {
        m_pPopComponents->insert(m_pPopComponents->begin() + index, p);
    }
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

// Takes the pop-up out first and then tells it, so that its hideNotify() already finds the list
// without it. The pop-up is read until the last line and must not be deleted by its own notice.
void Component::removePopComponent(Component* p) {
    int index = getPopComponentIndexOf(p);
    if (!p || index < 0) {
        return;
    }
    const bool wasTop = index == static_cast<int>(m_pPopComponents->size()) - 1;
    m_pPopComponents->erase(m_pPopComponents->begin() + index);
    // Sent on removal whether or not the pop-up was announced when it was added.
    p->hideNotify();
    // A pop-up that comes to the top again is shown, which mirrors the hiding in
    // insertPopComponent(). Removing one from the middle leaves the top as it is.
    if (wasTop) {
        Component* newTop = getPopComponent();
        if (newTop) {
            newTop->showNotify();
        }
    }
    addToFreshRect(p->getX(), p->getY(), p->getWidth(), p->getHeight());
    notifyPopComponentRemoved(p);
}

// A hook for subclasses, called once the list and the notices are settled.
void Component::notifyPopComponentRemoved(Component*) {}

// Goes down from the top, so a pop-up further below is shown for a moment as the new top before
// its own removal hides it. The count is read anew in each round because notices can change the
// list.
void Component::removeAllPopComponent() {
    while (getPopComponentsCount() > 0) {
        Component* top = getPopComponent();
        if (!top) {
            // A null entry cannot be removed by pointer; drop it directly.
            m_pPopComponents->pop_back();
            continue;
        }
        removePopComponent(top);
    }
}

int Component::getPopComponentIndexOf(Component* p) {
    if (!p) {
        return -1;
    }
    for (int i = getPopComponentsCount() - 1; i >= 0; --i) {
        if ((*m_pPopComponents)[i] == p) {
            return i;
        }
    }
    return -1;
}

int Component::getPopComponentsCount() {
    return m_pPopComponents ? static_cast<int>(m_pPopComponents->size()) : 0;
}

Component* Component::getPopComponent() {
    return getPopComponent(getPopComponentsCount() - 1);
}

Component* Component::getPopComponent(int index) {
    if (!m_pPopComponents || index < 0 || index >= static_cast<int>(m_pPopComponents->size())) {
        return nullptr;
    }
    return (*m_pPopComponents)[index];
}

bool Component::hasPopComponent(Component* p) {
    return getPopComponentIndexOf(p) >= 0;
}

// ---- user values ----

int Component::getIntValue(int index) {
    if (!m_pPropArray || index < 0 || index >= static_cast<int>(m_pPropArray->size())) {
        return 0;
    }
    return (*m_pPropArray)[index];
}

void Component::setIntValue(int index, int value) {
    if (index < 0) {
        return;
    }
    if (!m_pPropArray) {
        m_pPropArray = new std::vector<int32_t>();
    }
    if (index >= static_cast<int>(m_pPropArray->size())) {
        // Fills the gap with zeros: setting index 3 to 7 in an empty store gives 0, 0, 0, 7.
        m_pPropArray->resize(index + 1, 0);
    }
    (*m_pPropArray)[index] = value;
}

// Takes over the vector, which must come from new, as it is deleted here or in cleanAllValue().
void Component::setPropArray(std::vector<int32_t>* values) {
    // Handing back the current vector must do nothing; deleting it first would leave the member
    // pointing at freed memory.
    if (values == m_pPropArray) {
        return;
    }
    delete m_pPropArray;
    m_pPropArray = values;
}

// The key is a pointer to the index, and a null key counts as "not there".
void* Component::getObjectValue(const int32_t* key) {
    if (!key || !m_pObjectValues || *key < 0 || *key >= static_cast<int>(m_pObjectValues->size())) {
        return nullptr;
    }
    return (*m_pObjectValues)[*key];
}

void Component::setObjectValue(const int32_t* key, void* value) {
    if (!key || *key < 0) {
        return;
    }
    if (!m_pObjectValues) {
        m_pObjectValues = new std::vector<void*>();
    }
    if (*key >= static_cast<int>(m_pObjectValues->size())) {
        m_pObjectValues->resize(*key + 1, nullptr);
    }
    (*m_pObjectValues)[*key] = value;
}

// The pointers are set to null after the deletes because copyValuesOf() calls this on a component
// that lives on. Objects in the object store are the caller's to delete.
void Component::cleanAllValue() {
    delete m_pPropArray;
    m_pPropArray = nullptr;
    delete m_pStringValues;
    m_pStringValues = nullptr;
    delete m_pObjectValues;
    m_pObjectValues = nullptr;
}

// ---- copy ----

void Component::CopyFrom(Component* c) {
    XAPPNode::CopyFrom(c);
    m_pFocusListener = c->m_pFocusListener;
    m_nX = c->m_nX;
    m_nY = c->m_nY;
    m_nWidth = c->m_nWidth;
    m_nHeight = c->m_nHeight;
    m_nFocusBackColor = c->m_nFocusBackColor;
    m_nFocusBoundColor = c->m_nFocusBoundColor;
    m_nBackColor = c->m_nBackColor;
    m_nFrameColor = c->m_nFrameColor;
    m_nFrontColor = c->m_nFrontColor;
    m_bVisible = c->m_bVisible;
    m_bFocusable = c->m_bFocusable;
    m_bFocused = c->m_bFocused;
    m_bTouchFocused = c->m_bTouchFocused;
    m_bClipRectSetting = c->m_bClipRectSetting;
    m_bCanHandleMessageAsPop = c->m_bCanHandleMessageAsPop;

    // Comes before the dirty rectangle is copied, because adding children and pop-ups widens this
    // component's own; the later copy puts the source's values in place.
    shareChildrenOf(c);

    m_nShowPriority = c->m_nShowPriority;
    m_nFocusChgAction[0] = c->m_nFocusChgAction[0];
    m_nFocusChgAction[1] = c->m_nFocusChgAction[1];
    m_nActionKey = c->m_nActionKey;
    m_bClickable = c->m_bClickable;
    m_pActionListener = c->m_pActionListener;
    m_pTouchSelectedComponent = c->m_pTouchSelectedComponent;
    m_nSlop = c->m_nSlop;
    m_nTouchExpandLeft = c->m_nTouchExpandLeft;
    m_nTouchExpandRight = c->m_nTouchExpandRight;
    m_nTouchExpandTop = c->m_nTouchExpandTop;
    m_nTouchExpandBottom = c->m_nTouchExpandBottom;
    m_nFps = c->m_nFps;
    m_nFreshSX = c->m_nFreshSX;
    m_nFreshSY = c->m_nFreshSY;
    m_nFreshEX = c->m_nFreshEX;
    m_nFreshEY = c->m_nFreshEY;
    m_bContinueClickable = c->m_bContinueClickable;
    m_bLongPressEnabled = c->m_bLongPressEnabled;
    m_llLongPressStartTime = c->m_llLongPressStartTime;
    m_nLongPressDuration = c->m_nLongPressDuration;
    m_pLongPressListener = c->m_pLongPressListener;
    m_bTouchIntercept = c->m_bTouchIntercept;

    copyValuesOf(c);

    m_pFocusBackComponent = c->m_pFocusBackComponent;
    m_pPressedComponent = c->m_pPressedComponent;
    m_pBackComponent = c->m_pBackComponent;
    m_nShowDelay = c->m_nShowDelay;
    m_bHandleSeq = c->m_bHandleSeq;
    m_fAlpha = c->m_fAlpha;
    m_fRotateAngle = c->m_fRotateAngle;
    m_nRotateX = c->m_nRotateX;
    m_nRotateY = c->m_nRotateY;
    m_nScaleCenterX = c->m_nScaleCenterX;
    m_nScaleCenterY = c->m_nScaleCenterY;
    m_fScaleX = c->m_fScaleX;
    m_fScaleY = c->m_fScaleY;
    m_fScaleZ = c->m_fScaleZ;
    m_nTintColor = c->m_nTintColor;
}

// The source must be another component: the lists are emptied first, so nothing would be left to
// copy from itself.
void Component::shareChildrenOf(Component* c) {
    // Children and pop-ups are shared, not cloned.
    removeAll();
    for (int i = 0; i < c->getComponentsCount(); ++i) {
        append(c->getComponent(i));
    }
    // Set after the loop because append() settles the focus and can change the index on the way.
    m_nFocusIndex = c->m_nFocusIndex;
    removeAllPopComponent();
    for (int i = 0; i < c->getPopComponentsCount(); ++i) {
        // Announced as if newly opened: a pop-up that becomes the top here receives showNotify(),
        // and the one it covers receives hideNotify().
        addPopComponent(c->getPopComponent(i), true);
    }
}

// The stores are duplicated, so a later setIntValue() on one component does not show in the other.
// The entries of the object store are still the same pointers.
void Component::copyValuesOf(Component* c) {
    cleanAllValue();
    if (c->m_pPropArray) {
        m_pPropArray = new std::vector<int32_t>(*c->m_pPropArray);
    }
    if (c->m_pStringValues) {
        m_pStringValues = new std::vector<std::string>(*c->m_pStringValues);
    }
    if (c->m_pObjectValues) {
        m_pObjectValues = new std::vector<void*>(*c->m_pObjectValues);
    }
}

// ---- dirty rectangle ----

void Component::clearFreshRect() {
    m_nFreshSX = 0;
    m_nFreshSY = 0;
    m_nFreshEX = 0;
    m_nFreshEY = 0;
}

// Keeps one rectangle that encloses what was added: 10 x 10 at (0, 0) and 5 x 5 at (20, 20) give
// (0, 0) to (25, 25). Start equal to end on either axis means empty, and the first rectangle is
// then taken as it is, so that the origin is not drawn into the union.
void Component::addToFreshRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) {
        return;
    }
    if (m_nFreshSX == m_nFreshEX || m_nFreshSY == m_nFreshEY) {
        m_nFreshSX = x;
        m_nFreshSY = y;
        m_nFreshEX = x + w;
        m_nFreshEY = y + h;
        return;
    }
    m_nFreshSX = std::min(m_nFreshSX, x);
    m_nFreshSY = std::min(m_nFreshSY, y);
    m_nFreshEX = std::max(m_nFreshEX, x + w);
    m_nFreshEY = std::max(m_nFreshEY, y + h);
}

void Component::addToFreshRect(const orect& r) {
    addToFreshRect(r.left, r.top, r.getw(), r.geth());
}

// Turns the child's rectangle into this component's coordinates: a child at (30, 40) with 0 to 10
// marked on both axes adds 30 to 40 and 40 to 50. An empty one has width or height 0 and is
// dropped by addToFreshRect().
void Component::mergerSubFreshRect(Component* c) {
    if (!c) {
        return;
    }
    addToFreshRect(c->getX() + c->getFreshSX(), c->getY() + c->getFreshSY(), c->getFreshEX() - c->getFreshSX(),
                   c->getFreshEY() - c->getFreshSY());
    // Emptied once taken over, so that a change is passed up once and not on the following ticks
    // too.
    c->clearFreshRect();
}

// The step handle() uses for children, kept apart from the one for pop-ups; here both do the same.
void Component::mergerSubComponentFreshRect(Component* c) {
    mergerSubFreshRect(c);
}

int Component::getFreshSX() {
    return m_nFreshSX;
}
int Component::getFreshSY() {
    return m_nFreshSY;
}
int Component::getFreshEX() {
    return m_nFreshEX;
}
int Component::getFreshEY() {
    return m_nFreshEY;
}

// ---- small accessors ----

void Component::setFPS(int fps) {
    m_nFps = fps;
}
int Component::getFPS() {
    return m_nFps;
}
void Component::setTouchIntercept(bool b) {
    m_bTouchIntercept = b;
}
bool Component::getTouchIntercept() {
    return m_bTouchIntercept;
}
int Component::getSlop() {
    return m_nSlop;
}
// Stored in eight signed bits, so the value has to stay within 127.
void Component::setSlop(int slop) {
    m_nSlop = static_cast<int8_t>(slop);
}
// Matters for a hidden component: handle() counts it down and shows the component at 0. If it is
// visible already, the countdown ends without effect, and a value of 0 or less starts none.
void Component::setShowDelay(int frames) {
    m_nShowDelay = frames;
}
void Component::setShowPriority(int priority) {
    m_nShowPriority = priority;
}
int Component::getShowPriority() {
    return m_nShowPriority;
}

// A value outside 0 to 1 leaves the old alpha in place, as does NaN, for which both comparisons
// are false.
void Component::setAlpha(float alpha) {
    if (!XAPP_CHECK(alpha >= 0.0f && alpha <= 1.0f, "vAlpha >= 0.0f && vAlpha <= 1.0f")) {
        return;
    }
    m_fAlpha = alpha;
}

float Component::getAlpha() {
    return m_fAlpha;
}

void Component::setRotate(float angle, int x, int y) {
    m_fRotateAngle = angle;
    m_nRotateX = x;
    m_nRotateY = y;
}

void Component::setRotateAngle(float angle) {
    m_fRotateAngle = angle;
}

void Component::setRotateCenter(int x, int y) {
    m_nRotateX = x;
    m_nRotateY = y;
}

float Component::getRotateAngle() {
    return m_fRotateAngle;
}
int Component::getRotateX() {
    return m_nRotateX;
}
int Component::getRotateY() {
    return m_nRotateY;
}

void Component::setScale(float s) {
    m_fScaleX = s;
    m_fScaleY = s;
    m_fScaleZ = s;
}

void Component::setScaleCenter(int x, int y) {
    m_nScaleCenterX = x;
    m_nScaleCenterY = y;
}

void Component::setScaleX(float s) {
    m_fScaleX = s;
}
void Component::setScaleY(float s) {
    m_fScaleY = s;
}
void Component::setScaleZ(float s) {
    m_fScaleZ = s;
}
float Component::getScaleX() {
    return m_fScaleX;
}
float Component::getScaleY() {
    return m_fScaleY;
}
float Component::getScaleZ() {
    return m_fScaleZ;
}

// ---- lifecycle notifications ----

void Component::showNotify() {
    for (int i = getPopComponentsCount() - 1; i >= 0; --i) {
        Component* pop = getPopComponent(i);
        if (pop) {
            pop->showNotify();
        }
    }
    for (int i = getComponentsCount() - 1; i >= 0; --i) {
        Component* child = getComponent(i);
        if (child) {
            child->showNotify();
        }
    }
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

void Component::hideNotify() {
    for (int i = getPopComponentsCount() - 1; i >= 0; --i) {
        Component* pop = getPopComponent(i);
        if (pop) {
            pop->hideNotify();
        }
    }
    for (int i = getComponentsCount() - 1; i >= 0; --i) {
        Component* child = getComponent(i);
        if (child) {
            child->hideNotify();
        }
    }
    // Ends a press that is still under way, so that the component does not come back with a child
    // that looks pressed.
    if (m_pTouchSelectedComponent) {
        // A selected component that was removed meanwhile is only forgotten, never touched.
        if (isChildOrPop(m_pTouchSelectedComponent)) {
            m_pTouchSelectedComponent->setHavaTouchFocus(false);
        }
        m_pTouchSelectedComponent = nullptr;
    }
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

// ---- touches ----
// Only the first finger (touch index 0) changes selection and focus.

bool Component::touchEventDown(int x, int y) {
    Component* top = getPopComponent();
    // The touch counts as consumed even when it misses the pop-up or the pop-up declines it; this
    // is what makes a pop-up modal.
    if (top) {
        // Only the top pop-up sees touches; the rest of this component is blocked.
        top->touchEventDown(x - top->getX(), y - top->getY());
        return true;
    }
    if (haveTouchFocus() && isContinueClickable()) {
        postContinueClick();
    }
    // The parent sets the touch focus just before it calls this method, so the timing begins with
    // the very press that reached this component.
    if (haveTouchFocus() && m_bLongPressEnabled) {
        m_llLongPressStartTime = static_cast<int64_t>(appGetCurTime());
    }
    return touchEventDownComponents(x, y);
}

// Picks the child for a press. With a child from x = 100 to 150 and a press at x = 93, the exact
// test fails, tolerance 5 reaches 98 and fails, and tolerance 10 reaches 103 and hits.
bool Component::touchEventDownComponents(int x, int y) {
    // Every child gets the exact test before any child gets a tolerant one.
    static const int kTolerances[] = {0, 5, 10};
    for (int t : kTolerances) {
        for (int i = getComponentsCount() - 1; i >= 0; --i) {
            Component* child = (*m_pChildren)[i];
            if (!child || !child->isFocusable() || !child->isVisible() ||
                !child->collidesWithRect(x - t, y - t, 2 * t, 2 * t)) {
                continue;
            }
            // A further finger still delivers its press, but leaves selection and focus with the
            // first one.
            if (appGetTouchIndex() == 0) {
                setFocusItem(child);
                m_pTouchSelectedComponent = child;
                child->setHavaTouchFocus(true);
            }
            // The first child that is hit decides: if it declines the press, no sibling below it
            // is asked.
            return child->touchEventDown(x - child->getX(), y - child->getY());
        }
    }
    return false;
}

bool Component::touchEventMoved(int x, int y) {
    Component* top = getPopComponent();
    if (top) {
        top->touchEventMoved(x - top->getX(), y - top->getY());
        return true;
    }
    // The pressed child was taken out during the gesture, so it is forgotten without being touched
    // and the move is consumed.
    if (m_pTouchSelectedComponent && !isChildOrPop(m_pTouchSelectedComponent)) {
        m_pTouchSelectedComponent = nullptr;
        return true;
    }
    return touchEventMoveComponents(x, y);
}

// Moves follow the pressed child, not whatever lies under the finger. With a slop of 20 and a
// right edge at 150, the child stays pressed up to x = 169 and is released at 170; coming back
// presses it again.
bool Component::touchEventMoveComponents(int x, int y) {
    Component* selected = m_pTouchSelectedComponent;
    if (!selected || !selected->isFocusable()) {
        return false;
    }
    if (appGetTouchIndex() == 0) {
        const int slop = m_nSlop;
        if (selected->collidesWithRect(x - slop, y - slop, 2 * slop, 2 * slop)) {
            selected->setHavaTouchFocus(true);
        } else {
            // The finger left the slop area: released, but still selected, so it can follow a drag.
            if (isContinueClickable()) {
                removeContinueClick();
            }
            if (m_bLongPressEnabled) {
                m_llLongPressStartTime = 0;
                cancelSelectedComponentTouch(this);
                setHavaTouchFocus(false);
            }
            selected->setHavaTouchFocus(false);
        }
    }
    // Read again because cancelling the long press above clears the selection; the move then ends
    // here.
    selected = m_pTouchSelectedComponent;
    if (!selected) {
        return false;
    }
    return selected->touchEventMoved(x - selected->getX(), y - selected->getY());
}

// Offers a lift in a fixed order: open pop-up, pressed child, item callback, action listener. The
// first to accept it ends the search, so a child that handles its click keeps this component from
// clicking too.
bool Component::touchEventUp(int x, int y) {
    if (m_pTouchSelectedComponent && !isChildOrPop(m_pTouchSelectedComponent)) {
        m_pTouchSelectedComponent = nullptr;
        return true;
    }
    Component* top = getPopComponent();
    if (top) {
        // What was pressed under the pop-up is released without a click.
        if (m_pTouchSelectedComponent) {
            m_pTouchSelectedComponent->setHavaTouchFocus(false);
            m_pTouchSelectedComponent = nullptr;
        }
        top->touchEventUp(x - top->getX(), y - top->getY());
        return true;
    }
    if (isContinueClickable()) {
        removeContinueClick();
    }
    // A lift before the long press fired still counts as a tap: the press that the
    // pending long press releases here is kept for the click test below.
    bool tapBeforeLongPress = false;
    if (m_bLongPressEnabled) {
        tapBeforeLongPress = haveTouchFocus();
        m_llLongPressStartTime = 0;
        // Also drops the selected child, so with a long press enabled a first-finger lift is not
        // passed to a child; the component answers the tap itself.
        cancelSelectedComponentTouch(this);
        setHavaTouchFocus(false);
    }
    if (touchEventUpComponents(x, y)) {
        return true;
    }
    // Touch focus is lost when the finger leaves the slop area, so a lift out there is no click.
    const bool pressed = haveTouchFocus() || tapBeforeLongPress;
    // The callback does not depend on the clickable flag; when it returns false, the action
    // listener still gets its turn.
    if (pressed && m_pItemActionCallback && m_pItemActionTarget) {
        XAPPobject* target = m_pItemActionTarget;
        const SEL_ItemActionCallback callback = m_pItemActionCallback;
        if ((target->*callback)(this, m_pItemActionTarget)) {
            return true;
        }
    }
    if (m_bClickable && pressed) {
        if (m_pActionListener && m_pActionListener->itemAction(this, nullptr)) {
            return true;
        }
    }
    return false;
}

// Returns the pressed child's answer. A further finger with nothing selected goes to the child at
// the focus index instead, and changes no state here.
bool Component::touchEventUpComponents(int x, int y) {
    const bool firstFinger = appGetTouchIndex() == 0;
    Component* selected = m_pTouchSelectedComponent;
    if (!firstFinger && !selected) {
        Component* focused = getComponent(m_nFocusIndex);
        if (focused && focused->isFocusable()) {
            return focused->touchEventUp(x - focused->getX(), y - focused->getY());
        }
        return false;
    }
    bool result = false;
    if (selected && isChild(selected)) {
        if (selected->isFocusable()) {
            result = selected->touchEventUp(x - selected->getX(), y - selected->getY());
        }
        // Released after the child's own touchEventUp(), which needs the touch focus to recognise
        // a click. The child is still used here, so its click handler may remove it but must not
        // delete it at once.
        if (firstFinger) {
            selected->setHavaTouchFocus(false);
        }
    }
    if (firstFinger) {
        m_pTouchSelectedComponent = nullptr;
    }
    return result;
}

// Called with the component itself, it walks down the chain of selected components and clears it
// from the bottom up. If a screen has selected a panel and the panel a button, the button is
// released first, then the panel; a null selection ends the descent.
void Component::cancelSelectedComponentTouch(Component* c) {
    if (c) {
        c->cancelSelectedComponentTouch(c->getTouchSelectedComponent());
    }
    if (m_pTouchSelectedComponent) {
        m_pTouchSelectedComponent->setHavaTouchFocus(false);
        m_pTouchSelectedComponent = nullptr;
    }
}

Component* Component::getTouchSelectedComponent() {
    return m_pTouchSelectedComponent;
}

// Returns early when nothing changes, since moves call this again and again. A repaint is asked
// for only if the component has a look that depends on touch.
void Component::setHavaTouchFocus(bool b) {
    if (m_bTouchFocused == b) {
        return;
    }
    m_bTouchFocused = b;
    if (needUpdateWhenTouch()) {
        addToFreshRect(0, 0, m_nWidth, m_nHeight);
    }
}

bool Component::haveTouchFocus() {
    return m_bTouchFocused;
}

bool Component::needUpdateWhenTouch() {
    return isColorSet(m_nFocusBoundColor) || isColorSet(m_nFocusBackColor) || m_pFocusBackComponent ||
           m_pPressedComponent;
}

// Key focus alone shows no highlight; it appears while the focused component is also being
// pressed.
bool Component::haveAbsoluteFocus() {
    return m_bFocused && m_bTouchFocused;
}

bool Component::isContinueClickable() {
    return m_bContinueClickable;
}
void Component::setContinueClickable(bool b) {
    m_bContinueClickable = b;
}
// Empty hooks: a press on a continue-clickable component posts, and a lift or leaving the slop
// area removes.
void Component::postContinueClick() {}
void Component::removeContinueClick() {}

bool Component::onLongPressed(Component* a, Component* b) {
    // Without a listener the long press counts as declined, so handleLongPress() leaves the press
    // alone and the lift can still click.
    return m_pLongPressListener ? m_pLongPressListener->onLongPressed(a, b) : false;
}

// ---- clicks and messages ----

void Component::setActionListener(Component* listener) {
    m_pActionListener = listener;
}
Component* Component::getActionListener() {
    return m_pActionListener;
}
void Component::setCanHandleMessageAsPop(bool b) {
    m_bCanHandleMessageAsPop = b;
}

// Passes an action on to the listener, which by default passes it on to its own, so the chain must
// not lead back to its start. The result says that there was a listener, not what it answered.
bool Component::itemAction(Component* source, Component* item) {
    if (m_pActionListener) {
        m_pActionListener->itemAction(source, item);
        return true;
    }
    return false;
}

// Asks the pop-ups from the top down until one handles the message. Only those that allow it
// through setCanHandleMessageAsPop() are asked, and children are not.
bool Component::execute(int message, void* data) {
    // Bounds are checked on every step: a handler may close pop-ups.
    for (int i = getPopComponentsCount() - 1; i >= 0; --i) {
        Component* pop = getPopComponent(i);
        if (pop && pop->m_bCanHandleMessageAsPop && pop->execute(message, data)) {
            return true;
        }
    }
    return false;
}

// Unlike execute(), does not stop at the first pop-up that handles the message, and reports false
// whatever they answer.
bool Component::executeMSF(int message, void* data) {
    for (int i = getPopComponentsCount() - 1; i >= 0; --i) {
        Component* pop = getPopComponent(i);
        if (pop && pop->m_bCanHandleMessageAsPop) {
            pop->execute(message, data);
        }
    }
    return false;
}

// ---- keys ----

bool Component::keyPressed(int key) {
    // An open pop-up takes the key whatever it answers, so nothing below it reacts.
    Component* top = getPopComponent();
    if (top) {
        top->setFocus(true);
        top->keyPressed(key);
        return true;
    }
    Component* child = getComponent(m_nFocusIndex);
    if (child) {
        bool handled = false;
        if (child->isFocusable()) {
            child->setFocus(true);
            handled = child->keyPressed(key);
        }
        // The focus keys act when the child declined the key or no longer has the focus; a child
        // that used the key and kept the focus has the last word. A key of 0 means that none is
        // set.
        if (!handled || !child->haveFocus()) {
            if (m_nFocusChgAction[0] != 0 && key == m_nFocusChgAction[0]) {
                if (preFocus()) {
                    return true;
                }
            } else if (m_nFocusChgAction[1] != 0 && key == m_nFocusChgAction[1]) {
                if (nextFocus()) {
                    return true;
                }
            } else if (handled) {
                return true;
            }
        } else {
            return true;
        }
    }
    // Reached when no child took the key and the focus did not move, also when moving it failed at
    // the end of the list.
    if (m_nActionKey != 0 && key == m_nActionKey && m_bClickable && m_pActionListener) {
        if (m_pActionListener->itemAction(this, nullptr)) {
            return true;
        }
    }
    return false;
}

bool Component::keyReleased(int key) {
    Component* top = getPopComponent();
    if (top) {
        top->keyReleased(key);
        return true;
    }
    Component* child = getComponent(m_nFocusIndex);
    return child && child->keyReleased(key);
}

// ---- focus ----

bool Component::haveFocus() {
    return m_bFocused;
}

// A component that cannot take focus ignores the call for false as well as for true. The state is
// passed on to the child at the focus index, so the focus forms one path down the tree.
void Component::setFocus(bool b) {
    if (!m_bFocusable) {
        return;
    }
    if (b != m_bFocused) {
        addToFreshRect(0, 0, m_nWidth, m_nHeight);
    }
    m_bFocused = b;
    Component* child = getComponent(m_nFocusIndex);
    if (child) {
        child->setFocus(b);
    }
}

int Component::getFocusIndex() {
    return m_nFocusIndex;
}

// The focus index alone proves nothing: the child there may not have the focus, and then the
// result is null.
Component* Component::getFocusItem() {
    Component* child = getComponent(m_nFocusIndex);
    return child && child->haveFocus() ? child : nullptr;
}

void Component::setFocusItem(int index) {
    const int count = getComponentsCount();
    if (count == 0) {
        return;
    }
    // Brought into the list, so index 7 of 3 children means the last one. The index -1, which the
    // pointer overload passes for a component that is not a child, means the first.
    index = std::max(0, std::min(index, count - 1));
    Component* item = (*m_pChildren)[index];
    Component* old = getFocusItem();
    // A refused child leaves the old focus and the index untouched.
    if (!item || !item->isFocusable() || item == old) {
        return;
    }
    if (old) {
        old->setFocus(false);
    }
    item->setFocus(true);
    m_nFocusIndex = index;
    // Told last, when the index already names the new item; the old one is null if nothing had the
    // focus.
    itemFocusChangedListener(old, item);
}

void Component::setFocusItem(Component* c) {
    setFocusItem(getComponentIndexOf(c));
}

void Component::setFocusChgAction(int previousKey, int nextKey) {
    m_nFocusChgAction[0] = previousKey;
    m_nFocusChgAction[1] = nextKey;
}

void Component::itemFocusChangedListener(Component* oldItem, Component* newItem) {
    // Hands the change on to the listener; the test against this keeps a component that listens to
    // itself from calling itself without end.
    if (m_pFocusListener && m_pFocusListener != this) {
        m_pFocusListener->itemFocusChangedListener(oldItem, newItem);
    }
}

int Component::getPreFocusIndex() {
    // The index can lie past the end after removals, so the search starts at the last child at
    // most.
    for (int i = std::min(m_nFocusIndex - 1, getComponentsCount() - 1); i >= 0; --i) {
        Component* child = (*m_pChildren)[i];
        if (child && child->isFocusable()) {
            return i;
        }
    }
    return -1;
}

int Component::getNextFocusIndex() {
    for (int i = std::max(m_nFocusIndex + 1, 0); i < getComponentsCount(); ++i) {
        Component* child = (*m_pChildren)[i];
        if (child && child->isFocusable()) {
            return i;
        }
    }
    return -1;
}

// Does not wrap round: with focusable children at 0 and 2 and the focus on 2, the first call moves
// to 0 and the second returns false. keyPressed() then goes on to its other tests.
bool Component::preFocus() {
    int index = getPreFocusIndex();
    if (index == -1) {
        resetFocus();
        return false;
    }
    setFocusItem(index);
    return true;
}

bool Component::nextFocus() {
    int index = getNextFocusIndex();
    if (index == -1) {
        resetFocus();
        return false;
    }
    setFocusItem(index);
    return true;
}

// Settles the focus after the list changed. If the last of three children had it and is removed,
// index 2 is brought down to 1 and that child gets it. If the child there cannot take it, the
// search goes on towards the end of the list, not back.
void Component::resetFocus() {
    setFocusItem(m_nFocusIndex);
    Component* item = getFocusItem();
    if (!item || !item->isFocusable()) {
        int next = getNextFocusIndex();
        if (next != -1) {
            setFocusItem(next);
        }
    }
}

} // namespace tessel
