/*
 * Draws a talk bubble from a copied background and a text item that is rebuilt on each setString.
 * Both setString forms end in replaceText; the short one first works out a box from the bubble's
 * current size.
 */
#include "CFightTip.h"

#include "CSprite.h"
#include "StringItem.h"

namespace tessel {

CFightTip::CFightTip(CSprite* background) {
    if (background != nullptr) {
        m_pBackground = new CSprite(nullptr);
        m_pBackground->CopyFrom(background);
        m_pBackground->setPosition(0, 0);
        append(m_pBackground);
    }
}

CFightTip::~CFightTip() {
    removeAll();
    delete m_pText;
    delete m_pBackground;
}

void CFightTip::setString(const char* text, int fontHeight, int colour) {
    const int width = getWidth();
    // For a width of 320 the margin is 40, so the text is 280 wide and starts at 40 * 11 / 20 =
    // 22, slightly right of centre.
    const int textWidth = width - 2 * width / 16;
    const orect box(opoint((width - textWidth) * 11 / 20, 2), osize(textWidth, getHeight() - kDefaultLineSpacing));
    replaceText(text, fontHeight, colour, box, kDefaultLineSpacing);
}

void CFightTip::setString(const char* text, int fontHeight, int colour, const orect& box, int lineSpacing) {
    replaceText(text, fontHeight, colour, box, lineSpacing);
}

void CFightTip::replaceText(const char* text, int fontHeight, int colour, const orect& box, int lineSpacing) {
    if (m_pText != nullptr) {
        remove(m_pText);
        delete m_pText;
    }
    m_pText = new StringItem();
    // The cast keeps the bits: a colour of -1 becomes 0xFFFFFFFF.
    const uint32_t argb = static_cast<uint32_t>(colour);
    m_pText->setFrontColor(argb);
    m_pText->m_nFocusTextColor = argb; // the same colour when focused
    m_pText->setFontHeight(fontHeight);
    m_pText->setMultiLine(true);
    m_pText->setSupportRichTxt(true);
    m_pText->m_nLineSpacing = lineSpacing;
    m_pText->setSize(box.getw(), box.geth());
    m_pText->setPosition(box.getMinX(), box.getMinY());
    append(m_pText);
    m_pText->setFocusable(false);
    // Last: the lines wrap to the width and spacing set above.
    m_pText->setString(text != nullptr ? text : "");
}

} // namespace tessel
