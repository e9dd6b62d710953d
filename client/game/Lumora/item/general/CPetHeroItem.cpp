#include "CPetHeroItem.h"

#include "CAction.h"

namespace tessel {

CPetHeroItem::CPetHeroItem() {
    setSize(kWidth, kHeight);
    setFocusable(false);
}

CPetHeroItem::~CPetHeroItem() {
    setCharacter(nullptr);
}

void CPetHeroItem::setCharacter(CAction* action) {
    if (m_pCharacter != nullptr) {
        remove(m_pCharacter);
        delete m_pCharacter;
    }
    m_pCharacter = action;
    if (action == nullptr)
        return;
    // The figure fills the 240 x 320 box from its top left; the slider puts the
    // box's bottom centre on its ellipse.
    action->setPosition(0, 0);
    action->setFocusable(false);
    append(action);
}

} // namespace tessel
