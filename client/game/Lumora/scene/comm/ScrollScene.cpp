/*
 * Shows one page of a list at a time and slides between neighbours. Swipes and moves started in
 * code share a current and a target page number: moveInit sets the target beside the current page,
 * a drag shifts both, and a release or startMove raises a direction flag. handle then steps the
 * flagged move each frame until moveOver makes the target current. A target of -1 means no page is
 * coming in; getPage answers null for it and placePage skips null.
 */
#include "ScrollScene.h"

#include <algorithm>

#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

ScrollScene::ScrollScene(CProject* project)
    : SceneBase(project), m_nPageWidth(getWidth()), m_nPageHeight(getHeight()) {}

ScrollScene::~ScrollScene() {
    clearAllScene();
}

void ScrollScene::onAutoLeftMoveInit(Component*, Component*) {}
void ScrollScene::onAutoRightMoveInit(Component*, Component*) {}
void ScrollScene::onAutoUpMoveInit(Component*, Component*) {}
void ScrollScene::onAutoDownMoveInit(Component*, Component*) {}
void ScrollScene::onAutoLeftMoveOver() {}
void ScrollScene::onAutoRightMoveOver() {}
void ScrollScene::onAutoUpMoveOver() {}
void ScrollScene::onAutoDownMoveOver() {}

// ---- pages ----

Component* ScrollScene::getPage(int number) const {
    return isPageNumber(number) ? m_vPages[static_cast<size_t>(number - 1)] : nullptr;
}

void ScrollScene::placePage(Component* page, int x, int y, bool visible) {
    if (page != nullptr) {
        page->setPosition(x, y);
        page->setVisible(visible);
    }
}

void ScrollScene::markPageArea() {
    addToFreshRect(m_nOriginX, m_nOriginY, m_nPageWidth, m_nPageHeight);
}

void ScrollScene::addToScrollList(Component* page) {
    placePage(page, m_nOriginX, m_nOriginY, false);
    m_vPages.push_back(page);
}

// Each page leaves the scene before it is queued for deletion, so the scene does not keep a
// pointer to a page about to go.
void ScrollScene::clearAllScene() {
    for (Component* page : m_vPages) {
        remove(page);
        SystemManager::deleteGC(page);
    }
    m_vPages.clear();
}

// Hides whatever m_nCurPage names at that moment. After a rebound has swapped the numbers, that is
// the pulled-in page, and the page shown before the drag becomes current again.
void ScrollScene::moveOver() {
    placePage(getPage(m_nCurPage), m_nOriginX, m_nOriginY, false);
    m_nCurPage = m_nTargetPage;
    m_nTargetPage = -1;
}

void ScrollScene::directMove(int page) {
    // A map row of the server's configuration may name a page that is not there.
    if (!isPageNumber(page)) {
        appLog("ScrollScene: no page %d of %d to jump to; the page stays", page, getPageCount());
        return;
    }
    // A page half pulled in has to be put away first; overwriting m_nTargetPage would lose its
    // number and leave it on the screen.
    endMove();
    m_nTargetPage = page;
    moveOver();
    // moveOver hides the page it leaves. In a jump to the page already current that is the same
    // page, so it must be shown again here.
    placePage(getPage(m_nCurPage), m_nOriginX, m_nOriginY, true);
    markPageArea();
}

void ScrollScene::endMove() {
    m_bMoveLeft = m_bMoveRight = m_bMoveUp = m_bMoveDown = false;
    placePage(getPage(m_nTargetPage), m_nOriginX, m_nOriginY, false);
    m_nTargetPage = -1;
    m_nTouchStartX = -1;
    m_nTouchStartY = -1;
    m_nDragDirection = 0;
}

bool ScrollScene::moveInit(bool right, int offset) {
    const int next = right ? getNextRightSceneId(m_nCurPage) : getNextLeftSceneId(m_nCurPage);
    Component* current = getPage(m_nCurPage);
    // Leaves before anything changes, so a swipe towards a side without a neighbour keeps the
    // current page in place and the target at -1.
    if (!isPageNumber(next) || current == nullptr) {
        return false;
    }
    m_nTargetPage = next;
    Component* target = getPage(next);
    current->setPosition(offset, current->getY());
    // With a page 800 wide, a finger 30 to the right puts the current page at 30 and the target at
    // -770; 30 to the left gives offset -30 and puts the target at 770.
    placePage(target, right ? offset - m_nPageWidth : offset + m_nPageWidth, target->getY(), true);
    if (right) {
        onAutoRightMoveInit(current, target);
    } else {
        onAutoLeftMoveInit(current, target);
    }
    markPageArea();
    return true;
}

bool ScrollScene::moveRightInit(int offset) {
    return moveInit(true, offset);
}

bool ScrollScene::moveLeftInit(int offset) {
    return moveInit(false, offset);
}

bool ScrollScene::startMove(bool right, int offset, bool prepare) {
    if (isMoving()) {
        return true;
    }
    if (prepare && !moveInit(right, offset)) {
        return false;
    }
    (right ? m_bMoveRight : m_bMoveLeft) = true;
    return true;
}

bool ScrollScene::moveRight(int offset, bool prepare) {
    return startMove(true, offset, prepare);
}

bool ScrollScene::moveLeft(int offset, bool prepare) {
    return startMove(false, offset, prepare);
}

// Used when a drag to the right is let go too early. The old page then stands right of the origin,
// say at 15; after the swap it is the target, so the left move brings it back to 0 and pushes the
// other page out.
void ScrollScene::reboundLeft(int) {
    std::swap(m_nCurPage, m_nTargetPage);
    if (!isMoving()) {
        m_bMoveLeft = true;
    }
}

void ScrollScene::reboundRight(int) {
    std::swap(m_nCurPage, m_nTargetPage);
    if (!isMoving()) {
        m_bMoveRight = true;
    }
}

void ScrollScene::dropTarget() {
    placePage(getPage(m_nTargetPage), m_nOriginX, m_nOriginY, false);
    placePage(getPage(m_nCurPage), m_nOriginX, m_nOriginY, true);
    m_nTargetPage = -1;
}

// ---- animation ----

// One step of a running move: the incoming page moves a step towards the
// origin (from the far side: right or below it, else from before it) and the
// outgoing page stays beside it; the step that finds it in place ends the move.
void ScrollScene::stepMove(bool vertical, bool fromFarSide, bool& running, void (ScrollScene::*over)()) {
    Component* target = getPage(m_nTargetPage);
    Component* old = getPage(m_nCurPage);
    if (target == nullptr || old == nullptr) {
        return;
    }
    const int pos = vertical ? target->getY() : target->getX();
    // A target at 700 with a step of 60 reaches 0 on the twelfth call; the thirteenth finds it
    // there and ends the move.
    if (fromFarSide ? pos < 1 : pos >= 0) {
        // The order matters to the hook: it sees the new current page and a cleared flag, so a
        // move it starts is neither refused nor cancelled on return.
        moveOver();
        running = false;
        (this->*over)();
    } else {
        const int step = vertical ? m_nStepY : m_nStepX;
        const int size = vertical ? m_nPageHeight : m_nPageWidth;
        // The clamp to 0 keeps a last short step from carrying the page past the origin: from 40
        // with a step of 60 it lands on 0, not -20.
        const int next = fromFarSide ? std::max(pos - step, 0) : std::min(pos + step, 0);
        const int beside = fromFarSide ? next - size : size + next;
        if (vertical) {
            target->setPosition(target->getX(), next);
            old->setPosition(old->getX(), beside);
        } else {
            target->setPosition(next, target->getY());
            old->setPosition(beside, old->getY());
        }
    }
    markPageArea();
}

void ScrollScene::handle(float dt) {
    SceneBase::handle(dt);
    // The flags are tested in turn, so a right move started by the left move's end hook takes its
    // first step in this same frame.
    if (m_bMoveLeft) {
        stepMove(false, true, m_bMoveLeft, &ScrollScene::onAutoLeftMoveOver);
    }
    if (m_bMoveRight) {
        stepMove(false, false, m_bMoveRight, &ScrollScene::onAutoRightMoveOver);
    }
    if (m_bMoveUp) {
        stepMove(true, true, m_bMoveUp, &ScrollScene::onAutoUpMoveOver);
    }
    if (m_bMoveDown) {
        stepMove(true, false, m_bMoveDown, &ScrollScene::onAutoDownMoveOver);
    }
}

// ---- input ----

bool ScrollScene::keyPressed(int key) {
    if (isMoving()) {
        return true;
    }
    return SceneBase::keyPressed(key);
}

int ScrollScene::clampX(int x) {
    return std::max(0, std::min(x, getWidth()));
}

bool ScrollScene::touchEventDown(int x, int y) {
    // A start of -1 marks a touch that cannot become a swipe; the touch itself still goes on to
    // the base class.
    if (m_nInputLockCount > 0 || isMoving() || getPopComponentsCount() > 0) {
        m_nTouchStartX = -1;
        m_nTouchStartY = -1;
    } else {
        m_nTouchStartX = x;
        m_nTouchStartY = y;
    }
    return SceneBase::touchEventDown(x, y);
}

bool ScrollScene::touchEventMoved(int x, int) {
    if (m_nTouchStartX == -1 || x == m_nTouchStartX) {
        return false;
    }
    x = clampX(x);
    if (x == m_nTouchStartX) {
        return false;
    }
    const bool right = x > m_nTouchStartX;
    const int direction = right ? 2 : 1;
    const int offset = x - m_nTouchStartX;
    if (m_nTargetPage == -1) {
        // From a start at 300, x = 319 pulls nothing in and x = 320 does. If there is no neighbour
        // the target stays -1, and the next finger move asks again.
        if ((right ? offset : -offset) >= m_nSwipeThreshold && moveInit(right, offset)) {
            m_nDragDirection = direction;
        }
    } else if (m_nDragDirection == direction) {
        // Both pages follow the finger.
        Component* current = getPage(m_nCurPage);
        Component* target = getPage(m_nTargetPage);
        if (current != nullptr && target != nullptr) {
            current->setPosition(offset, current->getY());
            target->setPosition(right ? offset - m_nPageWidth : offset + m_nPageWidth, target->getY());
        }
    } else {
        // The finger crossed back over its start: the other neighbour comes in.
        dropTarget();
        // No threshold applies here: after a pull to the right from 300, a finger at 299 already
        // brings in the other side, at offset -1.
        if (moveInit(right, offset)) {
            m_nDragDirection = direction;
        }
    }
    markPageArea();
    return false;
}

bool ScrollScene::touchEventUp(int x, int y) {
    // A release exactly over the start still settles a pulled-in page: it
    // rebounds, as any release short of the threshold does.
    if (m_nTouchStartX != -1 && (x != m_nTouchStartX || m_nTargetPage != -1)) {
        const int start = m_nTouchStartX;
        const int cx = clampX(x);
        const bool took = m_nTargetPage != -1;
        if (took) {
            // A release exactly on the start has no side of its own, so the last drag direction
            // decides; the distance is then 0 and the page rebounds the right way.
            const bool right = cx > start || (cx == start && m_nDragDirection == 2);
            const int d = right ? cx - start : start - cx;
            if (right) {
                if (d >= m_nSwipeThreshold) {
                    if (!isMoving()) {
                        m_bMoveRight = true;
                    }
                } else {
                    reboundLeft(0);
                }
            } else if (d >= m_nSwipeThreshold) {
                if (!isMoving()) {
                    m_bMoveLeft = true;
                }
            } else {
                reboundRight(0);
            }
        }
        m_nTouchStartX = -1;
        m_nTouchStartY = -1;
        m_nDragDirection = 0;
        if (took) {
            // A touch that pulled a page in ends here and does not reach the base class as an
            // ordinary release, which could count as a tap on a control.
            cancelSelectedComponentTouch(this);
            return true;
        }
    }
    if (m_nInputLockCount > 0 || isMoving()) {
        cancelSelectedComponentTouch(this);
        return true;
    }
    return SceneBase::touchEventUp(x, y);
}

// ---- showing ----

void ScrollScene::showNotify() {
    SceneBase::showNotify();
    // Pages are added hidden, so showing the scene has to reveal the current one.
    placePage(getPage(m_nCurPage), m_nOriginX, m_nOriginY, true);
}

void ScrollScene::hideNotify() {
    SceneBase::hideNotify();
}

bool ScrollScene::itemAction(Component* source, Component* item) {
    return SceneBase::itemAction(source, item);
}

void ScrollScene::showMap(const TScenePara*) {}

} // namespace tessel
