// The footer of the payment centre's grid sections, carrying the orange
// "充值说明" (payment instructions) button at the right.
#pragma once

#include <cstdint>

#include "SdkCollectionReusableView.h"

class SdkButton;

class HelpReusableView : public SdkCollectionReusableView {
public:
    explicit HelpReusableView(const SdkRect& frame);
    const char* sdkClassName() const override { return "HelpReusableView"; }

    SdkButton* button() const { return m_pButton; }
    void layoutSubviews() override;
    static constexpr uint32_t kOrange = 0xFFFF7F00u;

private:
    SdkButton* m_pButton = nullptr;
};
