#include "BookSkillPanel.h"

#include <string>

namespace tessel {

BookSkillPanel::BookSkillPanel(SceneBase* owner) : LeastPopPanel(owner, "BookSkillPanel") {}

void BookSkillPanel::show(const ORVL::TEscotericaLvl& book, int index1, int index2, int flag) {
    m_stBook = book;
    m_nShownIndex1 = index1;
    m_nShownIndex2 = index2;
    m_nShownFlag = flag;
    ++m_nShowCount;
    record("show(" + std::to_string(book.bookId) + ", " + std::to_string(index1) + ", " + std::to_string(index2) +
           ", " + std::to_string(flag) + ")");
    open();
}

} // namespace tessel
