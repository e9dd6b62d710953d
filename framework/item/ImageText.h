// ImageText: a label whose text is drawn with images: each byte found in the
// character table is drawn as the matching action of a studio sprite (digits
// from a number sprite, for example); bytes without an entry take no space.
// The label's own text and lines stay empty. Main thread only.
#pragma once

#include <string>

#include "StringItem.h"

namespace tessel {

class CABase;
class CSprite;

class ImageText : public StringItem {
public:
    enum Align { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };

    // Takes ownership of chars and actions: byte i of chars is drawn as action actions[i].
    ImageText(const std::string* chars, CSprite* sprite, int* actions, int count);
    ~ImageText() override;

    using StringItem::setString;
    // Null text changes nothing.
    void setString(const char* text) override;
    // The shown text; null before the first setString.
    const char* getString() override;
    void handle(float dt) override;
    void paintForeground() override;
    virtual void setAlign(ImageText::Align align);
    using StringItem::setAlign;

    CABase* m_pGlyphSprite; // not owned
    const std::string* m_pGlyphChars;
    std::string* m_pImageString;
    int* m_pGlyphActions;
    int32_t m_nGlyphCount;
    Align m_eAlign;

private:
    // The glyph of a byte, or null when the table has no entry for it.
    CABase* glyphOf(char c);
};

} // namespace tessel
