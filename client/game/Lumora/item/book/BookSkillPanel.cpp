#include "BookSkillPanel.h"

#include <string>

namespace tessel {

BookSkillPanel::BookSkillPanel(SceneBase* owner, bool flag) : LeastPopPanel(owner, "BookSkillPanel"), m_bFlag(flag) {}

void BookSkillPanel::show(const ORVL::TEscotericaLvl& book, int petId, int slot, bool editable) {
    m_stBook = book;
    m_nShownPetId = petId;
    m_nShownSlot = slot;
    m_bShownEditable = editable;
    ++m_nShowCount;
    record("show(" + std::to_string(book.bookId) + ", " + std::to_string(petId) + ", " + std::to_string(slot) + ", " +
           (editable ? "true" : "false") + ")");
    open();
}

} // namespace tessel
