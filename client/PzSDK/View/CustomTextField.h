// The input field of every SDK form: its caption ("帐号:", "密码:", ...) drawn
// inside the field on the left, the typed text 15 points right of the caption,
// and a clear button a page may move (the login page moves its account field's
// to make room for the account-list arrow).
#pragma once

#include <string>

#include "SdkTextField.h"

class SdkLabel;

class CustomTextField : public SdkTextField {
public:
    CustomTextField();
    explicit CustomTextField(const SdkRect& frame);
    const char* sdkClassName() const override { return "CustomTextField"; }

    // Sets the caption label's text and sizes the label to fit.
    void setTitle(const std::string& utf8);
    const std::string& title() const { return m_sTitle; }
    // Distance of the clear button's left edge from the field's right edge; 0
    // keeps the layer's own place.
    void setCleanButtonOriginX(float x);
    float cleanButtonOriginX() const { return m_fCleanButtonOriginX; }
    SdkLabel* titleLabel() const { return m_pTitleLabel; }

    SdkRect leftViewRectForBounds(const SdkRect& b) const override;
    SdkRect textRectForBounds(const SdkRect& b) const override;
    SdkRect editingRectForBounds(const SdkRect& b) const override;
    SdkRect clearButtonRectForBounds(const SdkRect& b) const override;

    static constexpr float kTitleFontSize = 14.0f;

private:
    void initView();

    std::string m_sTitle;
    float m_fCleanButtonOriginX = 0;
    SdkLabel* m_pTitleLabel = nullptr; // the left view
};
