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
    // Figures are drawn from their foot point: the bottom centre of the 240 x 320 box.
    action->setPosition(kWidth / 2, kHeight);
    action->setFocusable(false);
    append(action);
}

} // namespace tessel
