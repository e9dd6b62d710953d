/*
 * Owns copies of an action and a frame and appends the frame last, so that it lies over the
 * action.
 */
#include "CSkillAction.h"

#include "CAction.h"
#include "CSprite.h"

namespace tessel {

CSkillAction::~CSkillAction() {
    // The copies leave the child list before they are deleted.
    removeAll();
    delete m_pAction;
    delete m_pFrame;
}

void CSkillAction::setSprites(CAction* action, CSprite* frame) {
    if (m_pAction != nullptr) {
        remove(m_pAction);
        delete m_pAction;
        m_pAction = nullptr;
    }
    if (action != nullptr) {
        m_pAction = new CAction(nullptr);
        m_pAction->CopyFrom(action);
        m_pAction->setPosition(0, 0);
        append(m_pAction);
    }
    if (m_pFrame != nullptr) {
        remove(m_pFrame);
        delete m_pFrame;
        m_pFrame = nullptr;
    }
    if (frame != nullptr) {
        m_pFrame = new CSprite(nullptr);
        m_pFrame->CopyFrom(frame);
        m_pFrame->setPosition(-5, -5);
        append(m_pFrame);
    }
}

// The state is not stored, so call this after setSprites; without a frame it does nothing.
void CSkillAction::setIsOpen(bool open) {
    if (m_pFrame != nullptr)
        m_pFrame->setVisible(!open);
}

} // namespace tessel
