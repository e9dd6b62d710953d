// A one-style text view: UTF-8 in, drawn by the engine's label in GBK (the text
// crosses through SdkText). Font sizes are in points.
#pragma once

#include <cstdint>
#include <string>

#include "SdkView.h"

namespace tessel {
class StringItem;
}

enum SdkTextAlignment { kSdkAlignLeft = 0, kSdkAlignCenter = 1, kSdkAlignRight = 2 };

class SdkLabel : public SdkView {
public:
    SdkLabel();
    explicit SdkLabel(const SdkRect& frame);
    ~SdkLabel() override;
    const char* sdkClassName() const override { return "SdkLabel"; }

    void setText(const std::string& utf8);
    const std::string& text() const { return m_sText; }
    void setFontSize(float points);
    float fontSize() const { return m_fFontSize; }
    void setTextColor(uint32_t argb);
    uint32_t textColor() const { return m_nColor; }
    void setBold(bool bold);
    bool isBold() const { return m_bBold; }
    // The text colour while highlighted (a selected cell's labels); 0 keeps the plain one.
    void setHighlightedTextColor(uint32_t argb);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_bHighlighted; }
    // The colour drawn now.
    uint32_t shownTextColor() const;
    void setAlignment(SdkTextAlignment alignment);
    SdkTextAlignment alignment() const { return m_eAlign; }
    // 1 keeps one line; 0 wraps to the width.
    void setNumberOfLines(int lines);

    // The text's width and height in points in this font (one line).
    float textWidth() const;
    float textHeight() const;
    // Sizes the frame to the text, keeping its origin.
    void sizeToFit();
    // The width of utf8 in a font of that many points, one line.
    static float measureWidth(const std::string& utf8, float fontPoints);

    tessel::StringItem* engineLabel() const { return m_pItem; }
    void layoutSubviews() override;

private:
    void refresh();

    std::string m_sText;
    float m_fFontSize = 17.0f;
    uint32_t m_nColor = 0xFF000000u;
    uint32_t m_nHighlightedColor = 0;
    bool m_bBold = false;
    bool m_bHighlighted = false;
    SdkTextAlignment m_eAlign = kSdkAlignLeft;
    int m_nLines = 1;
    tessel::StringItem* m_pItem = nullptr; // owned
};
