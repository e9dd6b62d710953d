/*
 * Wraps one engine label in a view. The setters store their value and call refresh, which pushes
 * the whole state to the engine label again, so they can be called in any order. Measuring goes
 * through a separate shared engine label with the same size conversion, which leaves the shown one
 * untouched.
 */
#include "SdkLabel.h"

#include <algorithm>
#include <cmath>

#include "SdkText.h"
#include "StringItem.h"

namespace SdkLabel_cpp {

int fontUnits(float points) {
    // Held to 1 to 100 units for drawing and measuring alike, so a size beyond that changes
    // neither.
    return std::max(1, std::min(100, sdkPointsToUnits(points)));
}

// Measures with a label of the engine's own, so widths match what it draws.
tessel::StringItem& measurer() {
    static tessel::StringItem* item = new tessel::StringItem(); // lives for the process
    return *item;
}

} // namespace SdkLabel_cpp

SdkLabel::SdkLabel() : SdkLabel(SdkRect()) {}

SdkLabel::SdkLabel(const SdkRect& frame) : SdkView(frame) {
    m_pItem = new tessel::StringItem();
    m_pItem->setFocusable(false);
    m_pItem->setMultiLine(false);
    append(m_pItem);
    setUserInteractionEnabled(false);
    refresh();
}

SdkLabel::~SdkLabel() {
    // Taken out of the view before it is deleted, so the view is not left holding a dead pointer.
    remove(m_pItem);
    delete m_pItem;
}

void SdkLabel::setText(const std::string& utf8) {
    m_sText = utf8;
    refresh();
}

void SdkLabel::setFontSize(float points) {
    m_fFontSize = points;
    refresh();
}

void SdkLabel::setTextColor(uint32_t argb) {
    m_nColor = argb;
    refresh();
}

void SdkLabel::setBold(bool bold) {
    m_bBold = bold;
    refresh();
}

void SdkLabel::setHighlightedTextColor(uint32_t argb) {
    m_nHighlightedColor = argb;
    refresh();
}

void SdkLabel::setHighlighted(bool highlighted) {
    if (m_bHighlighted != highlighted) {
        m_bHighlighted = highlighted;
        refresh();
    }
}

uint32_t SdkLabel::shownTextColor() const {
    // A highlighted colour of 0 means none is set, so the plain colour stays.
    return m_bHighlighted && m_nHighlightedColor != 0 ? m_nHighlightedColor : m_nColor;
}

void SdkLabel::setAlignment(SdkTextAlignment alignment) {
    m_eAlign = alignment;
    refresh();
}

void SdkLabel::setNumberOfLines(int lines) {
    m_nLines = lines;
    refresh();
}

void SdkLabel::layoutSubviews() {
    refresh();
}

void SdkLabel::refresh() {
    m_pItem->setPosition(0, 0);
    m_pItem->setSize(getWidth(), getHeight());
    m_pItem->setFontHeight(SdkLabel_cpp::fontUnits(m_fFontSize));
    m_pItem->setFrontColor(shownTextColor());
    m_pItem->setFontBold(m_bBold);
    // Any count but 1 wraps to the width; the count itself is not passed on.
    m_pItem->setMultiLine(m_nLines != 1);
    // m_sText stays in UTF-8 for text() and measuring; only this copy is converted.
    const std::string gbk = sdkTextToGame(m_sText);
    if (m_nLines != 1) {
        m_pItem->setString(gbk.c_str(), getWidth(), false);
    } else {
        m_pItem->setString(gbk.c_str());
    }
    // The engine's label sizes itself to its text: the label's frame wins, so
    // one line is centred in its height.
    if (m_nLines == 1) {
        m_pItem->setSize(getWidth(), getHeight());
    }
    m_pItem->setAlign(static_cast<int>(m_eAlign));
}

float SdkLabel::measureWidth(const std::string& utf8, float fontPoints) {
    const std::string gbk = sdkTextToGame(utf8);
    return sdkUnitsToPoints(SdkLabel_cpp::measurer().getGBKStringWidth(
        gbk.c_str(), static_cast<unsigned>(SdkLabel_cpp::fontUnits(fontPoints))));
}

float SdkLabel::textWidth() const {
    return measureWidth(m_sText, m_fFontSize);
}

float SdkLabel::textHeight() const {
    // Depends on the font size alone: an empty or a wrapped text gives the same height.
    return sdkUnitsToPoints(SdkLabel_cpp::fontUnits(m_fFontSize)) + 2.0f;
}

void SdkLabel::sizeToFit() {
    const SdkRect f = frame();
    // Rounded up, so a fraction of a point is not cut off the text.
    setFrame(SdkRect(f.x, f.y, std::ceil(textWidth()), std::ceil(textHeight())));
}
