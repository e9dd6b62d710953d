#include "CPetHeroItem.h"

#include "CAction.h"

namespace tessel {

CPetHeroItem::CPetHeroItem() {
    setSize(kWidth, kHeight);
    setFocusable(false);
}

CPetHeroItem::~CPetHeroItem() {
    setCharacter(nullptr);
    for (Component*& extra : m_pExtra) {
        if (extra != nullptr) {
            remove(extra);
            delete extra;
            extra = nullptr;
        }
    }
}

void CPetHeroItem::setCharacter(CAction* source) {
    if (m_pCharacter != nullptr) {
        remove(m_pCharacter);
        delete m_pCharacter;
        m_pCharacter = nullptr;
    }
    if (source == nullptr)
        return;
    m_pCharacter = new CAction(nullptr);
    m_pCharacter->CopyFrom(source);
    // The figure fills the box from its top left; the slider puts the box's
    // bottom centre on its ellipse.
    m_pCharacter->setPosition(0, 0);
    m_pCharacter->setFocusable(false);
    append(m_pCharacter);
}

} // namespace tessel
