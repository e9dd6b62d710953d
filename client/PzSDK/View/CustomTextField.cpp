/*
 * Lays out a text field with its caption as the left view, by overriding the rectangles the base
 * field asks for. The caption's width decides where the text begins, so a new title or clear
 * button position is followed by a new layout.
 */
#include "CustomTextField.h"

#include <algorithm>

#include "SdkLabel.h"

CustomTextField::CustomTextField() : CustomTextField(SdkRect(0, 0, 200, 30)) {}

CustomTextField::CustomTextField(const SdkRect& frame) : SdkTextField(frame) {
    initView();
}

void CustomTextField::initView() {
    m_pTitleLabel = new SdkLabel(SdkRect(0, 0, frame().w, frame().h));
    m_pTitleLabel->setBackgroundColor(0);
    m_pTitleLabel->setFontSize(kTitleFontSize);
    m_pTitleLabel->setOutlet("titleLabel");
    setLeftView(m_pTitleLabel);
    setLeftViewMode(kSdkViewModeAlways);
    setFontSize(kTitleFontSize);
}

void CustomTextField::setTitle(const std::string& utf8) {
    m_sTitle = utf8;
    m_pTitleLabel->setText(utf8);
    m_pTitleLabel->sizeToFit();
    layoutSubviews();
}

void CustomTextField::setCleanButtonOriginX(float x) {
    m_fCleanButtonOriginX = x;
    layoutSubviews();
}

SdkRect CustomTextField::leftViewRectForBounds(const SdkRect& b) const {
    // The caption starts 10 in and the text 15 past the caption's width, which leaves a gap of 5
    // between them.
    return SdkRect(10, b.y, b.w - 10, b.h);
}

// The caption's width in the label's font, within the field's width.
SdkRect CustomTextField::textRectForBounds(const SdkRect& b) const {
    // Without a title the text starts at 15. With a caption 40 wide in a field 200 wide it starts
    // at 55 and has 145 left.
    float x = 15;
    if (!m_sTitle.empty()) {
        const float width = std::min(SdkLabel::measureWidth(m_sTitle, m_pTitleLabel->fontSize()), frame().w);
        x = width + 15;
    }
    return SdkRect(x, b.y, b.w - x, b.h);
}

SdkRect CustomTextField::editingRectForBounds(const SdkRect& b) const {
    return textRectForBounds(b);
}

SdkRect CustomTextField::clearButtonRectForBounds(const SdkRect& b) const {
    // With 60 set and bounds 200 by 36 from the origin, the button's corner is at 140, 8.
    if (m_fCleanButtonOriginX != 0) {
        return SdkRect(b.x + b.w - m_fCleanButtonOriginX, b.y + b.h - 28, 16, 16);
    }
    return SdkTextField::clearButtonRectForBounds(b);
}
