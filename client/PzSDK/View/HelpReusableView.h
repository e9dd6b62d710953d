// The footer of the payment centre's grid sections, carrying the orange
// "充值说明" (payment instructions) button at the right.
#pragma once

#include "SdkView.h"

class SdkButton;

class HelpReusableView : public SdkView {
public:
    explicit HelpReusableView(const SdkRect& frame);
    const char* sdkClassName() const override { return "HelpReusableView"; }

    SdkButton* button() const { return m_pButton; }
    static constexpr uint32_t kOrange = 0xFFFF7F00u;

private:
    SdkButton* m_pButton = nullptr;
};
