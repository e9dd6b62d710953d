/*
 * Draws a string as a row of sprite actions, looking each byte up through glyphOf(). setString()
 * stores the text and sizes the label from its glyphs, handle() advances their animation, and
 * paintForeground() lays them out by alignment. Bytes without a glyph are skipped in all three.
 */
#include "ImageText.h"

#include <typeinfo>
#include <vector>

#include "CAction.h"
#include "CSprite.h"
#include "app_gl.h"

namespace tessel {

namespace {

// A glyph's own size, which a studio action takes from its first frame: asked
// for GetActWidth/GetActHeight, an action passes the question to its frame,
// which answers 0.
int glyphWidth(CABase* glyph) {
    return glyph->getWidth();
}

int glyphHeight(CABase* glyph) {
    return glyph->getHeight();
}

} // namespace

// The width stays as it was until setString() measures a text; the height comes from the first
// action, or is 0 when there is none.
ImageText::ImageText(const std::string* chars, CSprite* sprite, int* actions, int count)
    : m_pGlyphSprite(sprite), m_pGlyphChars(chars), m_pImageString(nullptr), m_pGlyphActions(actions),
      m_nGlyphCount(count), m_eAlign(ALIGN_LEFT) {
    CABase* first = sprite != nullptr && actions != nullptr && count > 0 ? sprite->GetAction(actions[0]) : nullptr;
    setSize(getWidth(), first != nullptr ? glyphHeight(first) : 0);
}

// The table is freed with delete and the actions with delete[], so callers must allocate them to
// match.
ImageText::~ImageText() {
    delete m_pGlyphChars;
    delete m_pImageString;
    delete[] m_pGlyphActions;
}

// The first match wins if a byte occurs twice in the table. With the table "0123456789" and a
// count of 3, only 0, 1 and 2 have glyphs.
CABase* ImageText::glyphOf(char c) {
    if (m_pGlyphChars == nullptr || m_pGlyphSprite == nullptr || m_pGlyphActions == nullptr) {
        return nullptr;
    }
    // The table may be longer than the action array: only the first count entries have glyphs.
    const size_t n = m_pGlyphChars->size() < static_cast<size_t>(m_nGlyphCount > 0 ? m_nGlyphCount : 0)
                         ? m_pGlyphChars->size()
                         : static_cast<size_t>(m_nGlyphCount > 0 ? m_nGlyphCount : 0);
    for (size_t i = 0; i < n; ++i) {
        if ((*m_pGlyphChars)[i] == c) {
            return m_pGlyphSprite->GetAction(m_pGlyphActions[i]);
        }
    }
    return nullptr;
}

void ImageText::setString(const char* text) {
    if (text == nullptr) {
        return;
    }
    delete m_pImageString;
    m_pImageString = new std::string(text);
    // Repeated bytes count each time: with glyphs 10 wide and no entry for a, "1a1" is 20 wide.
    int width = 0;
    for (char c : *m_pImageString) {
        CABase* glyph = glyphOf(c);
        if (glyph != nullptr) {
            width += glyphWidth(glyph);
        }
    }
    CABase* first = m_pGlyphSprite != nullptr && m_pGlyphActions != nullptr && m_nGlyphCount > 0
                        ? m_pGlyphSprite->GetAction(m_pGlyphActions[0])
                        : nullptr;
    setSize(width, first != nullptr ? glyphHeight(first) : 0);
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

const char* ImageText::getString() {
    return m_pImageString != nullptr ? m_pImageString->c_str() : nullptr;
}

void ImageText::setAlign(ImageText::Align align) {
    m_eAlign = align;
}

void ImageText::handle(float dt) {
    StringItem::handle(dt);
    if (m_pImageString == nullptr) {
        return;
    }
    for (char c : *m_pImageString) {
        // dynamic_cast gives null both for a missing glyph and for one that is not a CAction.
        auto* anim = dynamic_cast<CAction*>(glyphOf(c));
        if (anim != nullptr) {
            anim->handle(dt);
        }
    }
}

void ImageText::paintForeground() {
    StringItem::paintForeground();
    if (m_pImageString == nullptr) {
        return;
    }
    // The glyphs are collected first because right and centre alignment need the total width
    // before the first one is drawn.
    std::vector<CAction*> glyphs;
    int sum = 0;
    for (char c : *m_pImageString) {
        auto* anim = dynamic_cast<CAction*>(glyphOf(c));
        if (anim != nullptr) {
            glyphs.push_back(anim);
            sum += glyphWidth(anim);
        }
    }
    int x = 0;
    // In a label 100 wide with 60 of glyphs, x starts at 40 for right and 20 for centre. Glyphs
    // wider than the label start at 0 and run over the right edge.
    if (m_eAlign == ALIGN_RIGHT) {
        x = m_nWidth - sum > 0 ? m_nWidth - sum : 0;
    } else if (m_eAlign == ALIGN_CENTER) {
        x = (m_nWidth - sum) / 2 > 0 ? (m_nWidth - sum) / 2 : 0;
    }
    for (CAction* glyph : glyphs) {
        // Each glyph is centred vertically on its own; one taller than the label gets a negative
        // y.
        const int y = (m_nHeight - glyphHeight(glyph)) / 2;
        appGlTranslate(x, y);
        glyph->paint();
        // Undoing the shift keeps the next glyph's offset relative to the label and not to this
        // glyph.
        appGlTranslate(-x, -y);
        x += glyphWidth(glyph);
    }
}

} // namespace tessel
