/*
 * Plays and draws one action out of a list, picked by m_nSubIndex. InputStream fills the list with
 * the project's own action objects, and CopyFrom swaps them for private ones. Focus and touch
 * changes end in SetSubIndex, which marks the old and the new picture for redrawing around the
 * switch. A slot may be null, so the code tests the current action before using it.
 */
#include "CSprite.h"

#include "CAction.h"
#include "CFrame.h"
#include "CProject.h"
#include "StudioRead.h"
#include "app_file.h"

namespace tessel {

CSprite::CSprite(CProject* project)
    : m_pProject(project), m_bTouchSound(true), m_bClickable(true), m_bPressEffect(true) {}

int CSprite::InputStream(app_ifstream& stream, int mode) {
    if (m_pProject && m_pProject->checkVersion(3, 1)) {
        CABase::InputStream(stream, mode);
    }
    short n = 0;
    stream >> n;
    // Runs before the count is checked, so a count of 0 or one that does not fit leaves a sprite
    // without actions.
    InitBaseActionSize(0);
    if (n > 0 && StudioRead::fits(stream, n, 2, "sprite action count")) {
        InitBaseActionSize(n);
        for (int i = 0; i < n; ++i) {
            short index = 0;
            stream >> index;
            // The slot points to the project's object, not to a copy. Without a project the slot
            // is null but still counts, so later indices do not shift.
            SetAction(m_pProject ? m_pProject->GetObject(index, TYPE_ACTION) : nullptr, i);
        }
    }
    // Action 0 alone gives the size; switching to another action does not change it here.
    CABase* first = GetAction(0);
    if (first) {
        setSize(first->getWidth(), first->getHeight());
    } else {
        setSize(0, 0);
    }
    return 0;
}

void CSprite::SkipRecord(CProject& project, app_ifstream& stream, int) {
    if (project.checkVersion(3, 1)) {
        SkipProperties(stream);
    }
    short n = 0;
    stream >> n;
    if (n > 0 && StudioRead::fits(stream, n, 2, "sprite action count")) {
        // Each action index takes 2 bytes, so 5 actions skip 10.
        StudioRead::skipBytes(stream, static_cast<int64_t>(n) * 2);
    }
}

void CSprite::CopyFrom(CABase* src) {
    if (!src || src == this) {
        return;
    }
    CABase::CopyFrom(src);
    CSprite* sprite = dynamic_cast<CSprite*>(src);
    if (sprite) {
        m_bTouchSound = sprite->m_bTouchSound;
        m_bClickable = sprite->m_bClickable;
        m_bPressEffect = sprite->m_bPressEffect;
        if (!m_pProject) {
            m_pProject = sprite->m_pProject;
        }
    }
    // Each slot is replaced in place, so action numbers stay the same. A missing source action or
    // a refused charge leaves null in the slot, not the shared pointer.
    for (int i = 0; i < m_nActionCount; ++i) {
        CABase* action = m_pActions[i];
        CAction* own = nullptr;
        if (action && StudioRead::charge(sizeof(CAction), "sprite action copy")) {
            own = new CAction(m_pProject);
            own->CopyFrom(action);
        }
        m_pActions[i] = own;
    }
    // Set after the loop, when no slot holds a shared action any more; the flag declares all of
    // them this sprite's own.
    m_bOwnActions = true;
}

void CSprite::SetFocus(bool focus) {
    if (!m_bFocusAction) {
        return;
    }
    if (focus) {
        if (m_nActionCount >= 2) {
            SetSubIndex(1);
        }
    } else {
        SetSubIndex(0);
    }
}

void CSprite::setHavaTouchFocus(bool b) {
    Component::setHavaTouchFocus(b);
    // Needs a second action to show: with one action, touch leaves the picture alone.
    if (m_bPressEffect && m_nActionCount >= 2) {
        SetSubIndex(b ? 1 : 0);
    }
}

bool CSprite::haveTouchFocus() {
    return Component::haveTouchFocus();
}

void CSprite::SetSubIndex(int index) {
    // An unchanged or out-of-range index returns before anything is marked for redrawing.
    if (index == m_nSubIndex || index < 0 || index >= m_nActionCount) {
        return;
    }
    // Called on both sides of the switch because it looks at the current action: first the area of
    // the outgoing picture, then that of the incoming one. Without the first call, parts of a
    // larger old picture could remain on screen.
    freshSpriteRect();
    CABase::SetSubIndex(index);
    freshSpriteRect();
}

void CSprite::freshSpriteRect() {
    CABase* action = GetCurAction();
    if (!action) {
        return;
    }
    // The area travels upward, from frame to action to sprite, so the inner merge must come before
    // the outer one.
    CFrame* frame = dynamic_cast<CFrame*>(action->GetCurAction());
    if (frame) {
        frame->freshFrameRect();
        action->mergerSubFreshRect(frame);
    }
    mergerSubFreshRect(action);
}

void CSprite::handle(float dt) {
    Component::handle(dt);
    CABase* action = GetCurAction();
    // Time passes for the shown action only; the others stand still until they are selected.
    if (action) {
        action->handle(dt);
        mergerSubFreshRect(action);
    }
}

void CSprite::paint() {
    if (!isVisible()) {
        return;
    }
    CABase::paint();
    CABase* action = GetCurAction();
    if (action) {
        action->draw();
    }
}

} // namespace tessel
