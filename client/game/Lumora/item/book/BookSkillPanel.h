// BookSkillPanel: the secret-book pop-up of an owner screen. This is its least
// form until the sects and books feature is built: a small box with its class
// name (LeastPopPanel) that keeps what it was built with and what show was given.
// Main thread only.
#pragma once

#include "GeneralMsg.h"
#include "LeastPopPanel.h"

namespace tessel {

class BookSkillPanel : public LeastPopPanel {
public:
    // The formation builds it with flag true; the award panel with the default.
    explicit BookSkillPanel(SceneBase* owner, bool flag = false);

    // The book at a level, the general it is shown for, its slot and whether
    // it may be taken off. Records "show(bookId, petId, slot, editable)".
    using LeastPopPanel::show;
    void show(const ORVL::TEscotericaLvl& book, int petId, int slot, bool editable);

    bool m_bFlag = false;
    // What the last show was given, and how often it was called.
    ORVL::TEscotericaLvl m_stBook;
    int m_nShownPetId = 0;
    int m_nShownSlot = 0;
    bool m_bShownEditable = false;
    int m_nShowCount = 0;
};

} // namespace tessel
