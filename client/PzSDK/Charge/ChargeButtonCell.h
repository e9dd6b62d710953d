// The payment centre's pay button row: one button over the whole cell with a
// white title on "button.png" ("button_selected.png" while pressed), both
// stretched only between caps of 17 points top and bottom and 120 left and
// right.
#pragma once

#include "SdkCollectionReusableView.h"

class SdkButton;

class ChargeButtonCell : public SdkCollectionViewCell {
public:
    explicit ChargeButtonCell(const SdkRect& frame);
    const char* sdkClassName() const override { return "ChargeButtonCell"; }

    SdkButton* button() const { return m_pButton; }

    void layoutSubviews() override;

private:
    SdkButton* m_pButton = nullptr; // in the content view
};
