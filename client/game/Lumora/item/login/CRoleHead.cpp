/*
 * Switches a role head between its normal and selected looks. Selecting changes the picture and
 * attaches the animation to the window with this head as its listener; the end notice then takes
 * the animation off and reveals the frame, which has been attached but hidden since construction.
 * Deselecting undoes both stages, so it may come before or after the animation has ended.
 */
#include "CRoleHead.h"

#include "CAction.h"
#include "CSprite.h"
#include "StudioWindow.h"

namespace tessel {

CRoleHead::CRoleHead(StudioWindow* window, CSprite* head, CAction* selectAnim, CSprite* selectFrame)
    : m_pWindow(window), m_pHeadSprite(head), m_pSelectAnim(selectAnim), m_pSelectFrame(selectFrame) {
    m_pHeadSprite->m_bPressEffect = false;
    // The head takes the touch, not its picture.
    m_pHeadSprite->setFocusable(false);
    m_pHeadSprite->setPosition(0, 0);
    append(m_pHeadSprite);
    m_pSelectAnim->setFocusable(false);
    m_pSelectFrame->setShowPriority(kFrameShowPriority);
    m_pSelectFrame->setVisible(false);
    m_pSelectFrame->setFocusable(false);
    m_pWindow->append(m_pSelectFrame);
}

CRoleHead::~CRoleHead() {
    // The pieces leave the window and this head before they are deleted, so neither keeps a
    // pointer to a freed child. The window must therefore outlive the head.
    m_pWindow->remove(m_pSelectAnim);
    m_pWindow->remove(m_pSelectFrame);
    remove(m_pHeadSprite);
    delete m_pSelectAnim;
    delete m_pSelectFrame;
    delete m_pHeadSprite;
}

void CRoleHead::setRoleSelected(bool selected) {
    if (selected == m_bSelected) {
        return;
    }
    m_bSelected = selected;
    if (selected) {
        m_pHeadSprite->SetSubIndex(1);
        m_pSelectAnim->resetAction();
        m_pSelectAnim->StartAnim(false); // once, with fresh start and end notices
        m_pSelectAnim->setActionChangeListener(this);
        m_pSelectAnim->setVisible(true);
        m_pWindow->append(m_pSelectAnim);
        // Both pieces are children of the window, not of this head, so they need the head's
        // position copied to them.
        m_pSelectAnim->setPosition(getX(), getY());
        m_pSelectFrame->setPosition(getX(), getY());
    } else {
        m_pHeadSprite->SetSubIndex(0);
        m_pWindow->remove(m_pSelectAnim);
        m_pSelectFrame->setVisible(false);
        remvoveAllActions();
    }
}

void CRoleHead::NotifyActionStart(Component*) {}

void CRoleHead::NotifyActionEnd(Component* action) {
    if (action != m_pSelectAnim) {
        return;
    }
    m_pWindow->remove(m_pSelectAnim);
    m_pSelectFrame->setVisible(true);
}

} // namespace tessel
