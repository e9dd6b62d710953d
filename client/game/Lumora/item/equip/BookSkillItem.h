// BookSkillItem: one row of the book change list (studio scene 164, a copy per
// row): the book's icon, name in its skill grade's colour, level and grade
// frame, with the equip button (sprite 1) and the card (sprite 3). Every touch
// on the row's sprites goes to its action listener (the scene) with the row as
// the reporting component. The tutorial's book choice highlights a row through
// setFocusStatus and reads its book. Main thread only.
#pragma once

#include "BookSkillView.h"
#include "StudioWindow.h"

namespace tessel {

class StringItem;

class BookSkillItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 164;
    static constexpr int kEquipSprite = 1;
    static constexpr int kCardSprite = 3;
    static constexpr int kGradeFrame = 5;

    explicit BookSkillItem(CProject* project);
    ~BookSkillItem() override;

    // Shows book on the row; value is kept only.
    void setData(const ORVL::TEscotericaLvl& book, int value);
    virtual void setFocusStatus(bool focused) { m_bFocused = focused; }
    int32_t getBookId() const { return m_stBook.bookId; }

    bool itemAction(Component* source, Component* item) override;

    ORVL::TEscotericaLvl m_stBook;
    int m_nValue = 0;
    bool m_bFocused = false;
    BookSkillView m_stView;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelKeyText = nullptr;
    StringItem* m_pLevelText = nullptr;
};

} // namespace tessel
