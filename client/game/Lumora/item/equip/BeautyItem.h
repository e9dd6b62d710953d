// BeautyItem: one row of the beauty change list (studio scene 163, a copy per
// row): portrait, name in the grade's colour with the grade frame, the own
// hero's level on its decoration and the fate marker when the general at the
// selected formation position is destined for the beauty (or is the own hero);
// the place button (sprite 0) and the card (sprite 4). Every touch on the
// row's sprites goes to its action listener (the scene) with the row as the
// reporting component. Main thread only.
#pragma once

#include "BeautyView.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class StringItem;

class BeautyItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 163;
    static constexpr int kPlaceSprite = 0;
    static constexpr int kCardSprite = 4;
    static constexpr int kGradeFrame = 2;

    explicit BeautyItem(CProject* project);
    ~BeautyItem() override;

    // Shows the beauty for the general at the selected formation position; value is kept only.
    void setData(const ORVL::TBeautyInfo& info, int value);

    bool itemAction(Component* source, Component* item) override;

    ORVL::TBeautyInfo m_stInfo;
    int m_nValue = 0;
    BeautyView m_stView;
    CAction* m_pLevelDecoration = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelText = nullptr;
};

} // namespace tessel
