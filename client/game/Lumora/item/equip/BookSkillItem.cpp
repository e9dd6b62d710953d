/*
 * Shows one secret book as a list row, leaving the drawing to a BookSkillView that writes into
 * labels made and owned here. setData() keeps a copy of the book and redraws, and touches on
 * sprites go to the row's listener.
 */
#include "BookSkillItem.h"

#include "CSprite.h"
#include "CommonUtils.h"
#include "EquipWidgets.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kBookRowCentred = 1;
} // namespace

BookSkillItem::BookSkillItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pNameText = equipui::add(*this, newNormalValueString(equipui::element(*this, kStudioScene, 0, 0), ""));
    m_pNameText->setAlign(kBookRowCentred);
    // This caption never changes, so the view isn't given it; the pointer is kept for the
    // destructor.
    m_pLevelKeyText = equipui::add(*this, newNormalKeyString(equipui::element(*this, kStudioScene, 0, 2), "等级"));
    m_pLevelText = equipui::add(*this, newNormalValueString(equipui::element(*this, kStudioScene, 0, 1), ""));
    if (CABase* frame = getBaseInLayout(1, kGradeFrame))
        frame->setFocusable(false);
    m_stView.m_pName = m_pNameText;
    m_stView.m_pLevel = m_pLevelText;
    m_stView.m_pIconPlace = equipui::element(*this, kStudioScene, 0, 3);
    m_stView.m_pGradeFrame = getBaseInLayout(1, kGradeFrame);
}

BookSkillItem::~BookSkillItem() {
    m_stView.clearIcon(*this);
    for (StringItem* label : {m_pNameText, m_pLevelKeyText, m_pLevelText}) {
        remove(label);
        delete label;
    }
}

void BookSkillItem::setData(const ORVL::TEscotericaLvl& book, int value) {
    m_stBook = book;
    m_nValue = value;
    m_stView.show(*this, equipui::commData(), equipui::config(), book);
}

// The base class gets the touch first. What it leaves is forwarded with the row as the item, so
// the listener can read the book from it; without a listener the result is false.
bool BookSkillItem::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    if (dynamic_cast<CSprite*>(source) == nullptr || m_pActionListener == nullptr)
        return false;
    return m_pActionListener->itemAction(source, this);
}

} // namespace tessel
