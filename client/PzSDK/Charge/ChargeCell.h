// One amount of the payment centre's grid: "c_pay_btn.png" behind a centred
// bold title, "c_pay_btn_s.png" while the cell is selected. A touch alone
// does not change the look; only selection does.
#pragma once

#include "SdkCollectionReusableView.h"

class SdkLabel;

class ChargeCell : public SdkCollectionViewCell {
public:
    explicit ChargeCell(const SdkRect& frame);
    const char* sdkClassName() const override { return "ChargeCell"; }

    SdkLabel* titleLabel() const { return m_pTitleLabel; }

    void setHighlighted(bool highlighted) override;
    void layoutSubviews() override;

private:
    SdkLabel* m_pTitleLabel = nullptr; // in the content view
};
