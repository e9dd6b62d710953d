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

void ScrollScene::clearAllScene() {
    for (Component* page : m_vPages) {
        remove(page);
        SystemManager::deleteGC(page);
    }
    m_vPages.clear();
}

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
    m_nTargetPage = page;
    moveOver();
    placePage(getPage(m_nCurPage), m_nOriginX, m_nOriginY, true);
    markPageArea();
}

bool ScrollScene::moveRightInit(int offset) {
    const int next = getNextRightSceneId(m_nCurPage);
    Component* current = getPage(m_nCurPage);
    if (!isPageNumber(next) || current == nullptr) {
        return false;
    }
    m_nTargetPage = next;
    Component* target = getPage(next);
    current->setPosition(offset, current->getY());
    placePage(target, offset - m_nPageWidth, target->getY(), true);
    onAutoRightMoveInit(current, target);
    markPageArea();
    return true;
}

bool ScrollScene::moveLeftInit(int offset) {
    const int next = getNextLeftSceneId(m_nCurPage);
    Component* current = getPage(m_nCurPage);
    if (!isPageNumber(next) || current == nullptr) {
        return false;
    }
    m_nTargetPage = next;
    Component* target = getPage(next);
    current->setPosition(offset, current->getY());
    placePage(target, offset + m_nPageWidth, target->getY(), true);
    onAutoLeftMoveInit(current, target);
    markPageArea();
    return true;
}

bool ScrollScene::moveRight(int offset, bool prepare) {
    if (isMoving()) {
        return true;
    }
    if (prepare && !moveRightInit(offset)) {
        return false;
    }
    m_bMoveRight = true;
    return true;
}

bool ScrollScene::moveLeft(int offset, bool prepare) {
    if (isMoving()) {
        return true;
    }
    if (prepare && !moveLeftInit(offset)) {
        return false;
    }
    m_bMoveLeft = true;
    return true;
}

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

// Each step moves the incoming page by one step towards the origin and keeps
// the outgoing page beside it; the step that finds it in place ends the move.
void ScrollScene::stepLeft() {
    Component* target = getPage(m_nTargetPage);
    Component* old = getPage(m_nCurPage);
    if (target == nullptr || old == nullptr) {
        return;
    }
    if (target->getX() < 1) {
        moveOver();
        m_bMoveLeft = false;
        onAutoLeftMoveOver();
    } else {
        const int x = std::max(target->getX() - m_nStepX, 0);
        target->setPosition(x, target->getY());
        old->setPosition(x - m_nPageWidth, old->getY());
    }
    markPageArea();
}

void ScrollScene::stepRight() {
    Component* target = getPage(m_nTargetPage);
    Component* old = getPage(m_nCurPage);
    if (target == nullptr || old == nullptr) {
        return;
    }
    if (target->getX() >= 0) {
        moveOver();
        m_bMoveRight = false;
        onAutoRightMoveOver();
    } else {
        const int x = std::min(target->getX() + m_nStepX, 0);
        target->setPosition(x, target->getY());
        old->setPosition(m_nPageWidth + x, old->getY());
    }
    markPageArea();
}

void ScrollScene::stepUp() {
    Component* target = getPage(m_nTargetPage);
    Component* old = getPage(m_nCurPage);
    if (target == nullptr || old == nullptr) {
        return;
    }
    if (target->getY() < 1) {
        moveOver();
        m_bMoveUp = false;
        onAutoUpMoveOver();
    } else {
        const int y = std::max(target->getY() - m_nStepY, 0);
        target->setPosition(target->getX(), y);
        old->setPosition(old->getX(), y - m_nPageHeight);
    }
    markPageArea();
}

void ScrollScene::stepDown() {
    Component* target = getPage(m_nTargetPage);
    Component* old = getPage(m_nCurPage);
    if (target == nullptr || old == nullptr) {
        return;
    }
    if (target->getY() >= 0) {
        moveOver();
        m_bMoveDown = false;
        onAutoDownMoveOver();
    } else {
        const int y = std::min(target->getY() + m_nStepY, 0);
        target->setPosition(target->getX(), y);
        old->setPosition(old->getX(), m_nPageHeight + y);
    }
    markPageArea();
}

void ScrollScene::handle(float dt) {
    SceneBase::handle(dt);
    if (m_bMoveLeft) {
        stepLeft();
    }
    if (m_bMoveRight) {
        stepRight();
    }
    if (m_bMoveUp) {
        stepUp();
    }
    if (m_bMoveDown) {
        stepDown();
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
    const int start = m_nTouchStartX;
    if (x > start) {
        const int d = x - start;
        if (m_nTargetPage == -1) {
            if (d >= m_nSwipeThreshold && moveRightInit(d)) {
                m_nDragDirection = 2;
            }
        } else if (m_nDragDirection == 2) {
            Component* current = getPage(m_nCurPage);
            Component* target = getPage(m_nTargetPage);
            if (current != nullptr && target != nullptr) {
                current->setPosition(d, current->getY());
                target->setPosition(d - m_nPageWidth, target->getY());
            }
        } else {
            dropTarget();
            if (moveRightInit(d)) {
                m_nDragDirection = 2;
            }
        }
    } else if (x < start) {
        const int d = start - x;
        if (m_nTargetPage == -1) {
            if (d >= m_nSwipeThreshold && moveLeftInit(x - start)) {
                m_nDragDirection = 1;
            }
        } else if (m_nDragDirection == 1) {
            Component* current = getPage(m_nCurPage);
            Component* target = getPage(m_nTargetPage);
            if (current != nullptr && target != nullptr) {
                current->setPosition(x - start, current->getY());
                target->setPosition(x - start + m_nPageWidth, target->getY());
            }
        } else {
            dropTarget();
            if (moveLeftInit(x - start)) {
                m_nDragDirection = 1;
            }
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
