// One input row of the payment centre: a captioned field over the cell on
// "input_bg.png", for numbers and punctuation with a done key, starting as
// the other-amount field. The page sets its caption, placeholder and checks.
#pragma once

#include "SdkCollectionReusableView.h"

class CustomTextField;

class ChargeTextfieldCell : public SdkCollectionViewCell {
public:
    explicit ChargeTextfieldCell(const SdkRect& frame);
    const char* sdkClassName() const override { return "ChargeTextfieldCell"; }

    CustomTextField* textField() const { return m_pTextField; }

private:
    CustomTextField* m_pTextField = nullptr; // in the content view; keeps its first frame
};
