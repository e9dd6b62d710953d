/*
 * Shows a general's head in battle as a stack of copied parts, and picks the parts by his status.
 * The setters only store copies and leave them detached; setGeneralStatus then attaches, removes
 * or reorders them, so the parts should be set before the status. A part may be missing, since the
 * attach and detach helpers accept null. The item owns its copies whether attached or not, and the
 * destructor deletes them all.
 */
#include "CFightHeadItem.h"

#include "CAction.h"
#include "CCActionManager.h"
#include "CSprite.h"
#include "CXFightCards.h"

namespace tessel {

namespace {

// These rank the parts from the border up to the death animation. The mask and m_pKeSprite share a
// rank.
const int kBorderPriority = 1;
const int kPortraitPriority = 2;
const int kMarkPriority = 3;
const int kMaskPriority = 4;
const int kDeathPriority = 5;

template <class T> T* copyPart(T* source, CProject* project, int priority) {
    if (source == nullptr) {
        return nullptr;
    }
    // The source stays with the caller; only the copy is changed and later deleted here.
    T* copy = new T(project);
    copy->CopyFrom(source);
    copy->setFocusable(false);
    copy->setShowPriority(priority);
    return copy;
}

} // namespace

CFightHeadItem::CFightHeadItem() {
    setFocusable(false);
}

CFightHeadItem::~CFightHeadItem() {
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    // Attached parts are released first, so the deletes below treat attached and detached parts
    // alike.
    removeAll();
    delete m_pHeadAction;
    delete m_pDieAnimSprite;
    delete m_pHeadBorderSprite;
    delete m_pTypeSprite;
    delete m_pDeadTypeSprite;
    delete m_pDieMaskSprite;
    delete m_pKeSprite;
}

bool CFightHeadItem::shows(Component* part) {
    return part != nullptr && getComponentIndexOf(part) >= 0;
}

void CFightHeadItem::attach(Component* part) {
    // The test keeps a part from being added twice when a status is set again.
    if (part != nullptr && !shows(part)) {
        append(part);
    }
}

void CFightHeadItem::detach(Component* part) {
    if (shows(part)) {
        remove(part);
    }
}

// Moves a part to the end of the child list; attach alone would leave one already shown at its old
// place.
void CFightHeadItem::reattach(Component* part) {
    detach(part);
    attach(part);
}

void CFightHeadItem::setHeadAction(CAction* portrait, bool scaled) {
    detach(m_pHeadAction);
    delete m_pHeadAction;
    m_pHeadAction =
        copyPart<CAction>(portrait, portrait != nullptr ? portrait->m_pProject : nullptr, kPortraitPriority);
    if (m_pHeadAction == nullptr) {
        return;
    }
    m_pHeadAction->setPosition(5, 4);
    if (scaled) {
        const orect frame = m_pHeadAction->getActionRect();
        // Shrinking about the centre moves the visible corner inwards, which the new position
        // makes up for. A 64 by 64 frame is drawn 40 by 40, 12 in from each edge, so -7, -8 puts
        // its corner at 5, 4, as for the unscaled portrait.
        m_pHeadAction->setScaleCenter(frame.getw() / 2, frame.geth() / 2);
        m_pHeadAction->setScale(0.625f);
        m_pHeadAction->setPosition(-7, -8);
    }
}

void CFightHeadItem::setHeadBorderSprite(CSprite* sprite) {
    detach(m_pHeadBorderSprite);
    delete m_pHeadBorderSprite;
    m_pHeadBorderSprite = copyPart<CSprite>(sprite, sprite != nullptr ? sprite->m_pProject : nullptr, kBorderPriority);
    if (m_pHeadBorderSprite != nullptr) {
        m_pHeadBorderSprite->setPosition(0, 0);
    }
}

void CFightHeadItem::setTypeSprite(const opoint& pos, CAction* alive, CAction* dead) {
    detach(m_pTypeSprite);
    detach(m_pDeadTypeSprite);
    delete m_pTypeSprite;
    delete m_pDeadTypeSprite;
    m_pTypeSprite = copyPart<CAction>(alive, alive != nullptr ? alive->m_pProject : nullptr, kMarkPriority);
    m_pDeadTypeSprite = copyPart<CAction>(dead, dead != nullptr ? dead->m_pProject : nullptr, kMarkPriority);
    if (m_pTypeSprite != nullptr) {
        // Both marks get the same place, since the dead one takes over from the living one.
        m_pTypeSprite->setPosition(pos.x, pos.y);
    }
    if (m_pDeadTypeSprite != nullptr) {
        m_pDeadTypeSprite->setPosition(pos.x, pos.y);
    }
}

void CFightHeadItem::setDieMaskSprite(CSprite* sprite) {
    detach(m_pDieMaskSprite);
    delete m_pDieMaskSprite;
    m_pDieMaskSprite = copyPart<CSprite>(sprite, sprite != nullptr ? sprite->m_pProject : nullptr, kMaskPriority);
}

void CFightHeadItem::setDieAnimSprite(CSprite* sprite) {
    detach(m_pDieAnimSprite);
    delete m_pDieAnimSprite;
    m_pDieAnimSprite = copyPart<CSprite>(sprite, sprite != nullptr ? sprite->m_pProject : nullptr, kDeathPriority);
}

void CFightHeadItem::setKeSprite(CSprite* sprite) {
    detach(m_pKeSprite);
    delete m_pKeSprite;
    m_pKeSprite = copyPart<CSprite>(sprite, sprite != nullptr ? sprite->m_pProject : nullptr, kMaskPriority);
}

void CFightHeadItem::setGeneralStatus(int32_t status) {
    // The value is stored even when no case matches; the parts then stay as they are.
    m_eGeneralStatus = status;
    switch (status) {
    case GENERAL_STATUS_WAITING:
        detach(m_pKeSprite);
        attach(m_pHeadBorderSprite);
        detach(m_pDieAnimSprite);
        if (m_pHeadBorderSprite != nullptr) {
            m_pHeadBorderSprite->SetSubIndex(0);
        }
        reattach(m_pHeadAction);
        reattach(m_pTypeSprite);
        break;
    case GENERAL_STATUS_FIGHTING:
        // Border and portrait are not attached here; they stay as the waiting status left them.
        reattach(m_pTypeSprite);
        detach(m_pDeadTypeSprite);
        detach(m_pDieMaskSprite);
        detach(m_pDieAnimSprite);
        detach(m_pKeSprite);
        if (m_bBeKe) {
            attach(m_pKeSprite);
        }
        if (m_pHeadBorderSprite != nullptr) {
            m_pHeadBorderSprite->SetSubIndex(1);
        }
        break;
    case GENERAL_STATUS_DEAD:
        detach(m_pKeSprite);
        detach(m_pTypeSprite);
        if (m_pHeadBorderSprite != nullptr) {
            m_pHeadBorderSprite->SetSubIndex(2);
        }
        // Mark, mask and animation are reattached in this order, so they end up last in the child
        // list with the animation at the very end.
        reattach(m_pDeadTypeSprite);
        reattach(m_pDieMaskSprite);
        reattach(m_pDieAnimSprite);
        break;
    default:
        break;
    }
}

void CFightHeadItem::setBeKe(bool flag) {
    // The flag is kept as well as applied, because the fighting status reads it again to decide on
    // m_pKeSprite.
    m_bBeKe = flag;
    detach(m_pKeSprite);
    if (flag) {
        attach(m_pKeSprite);
    }
}

void CFightHeadItem::reset() {
    // The waiting status does not itself take off the mask or the dead mark, so they are removed
    // before it is set.
    detach(m_pHeadBorderSprite);
    detach(m_pDieAnimSprite);
    detach(m_pTypeSprite);
    detach(m_pDieMaskSprite);
    detach(m_pDeadTypeSprite);
    setGeneralStatus(GENERAL_STATUS_WAITING);
    if (m_pHeroCard != nullptr) {
        m_pHeroCard->setHeroStatus(0);
    }
}

} // namespace tessel
