// CFightTip: a small talk bubble, an optional background picture with a
// wrapped rich text over it. The battle's story lines and the loading screen's
// tips use it. The bubble owns its background copy and its text item; every
// setString replaces the text item. Main thread only.
#pragma once

#include "Component.h"
#include "ogeometry.h"

namespace tessel {

class CSprite;
class StringItem;

class CFightTip : public Component {
public:
    // background may be null; otherwise the bubble draws its own copy of it at (0, 0).
    explicit CFightTip(CSprite* background);
    ~CFightTip() override;

    // The text inside the bubble's own size: width W - floor(2W / 16), height H
    // less the line spacing, at (floor((W - width) * 11 / 20), 2). Size the
    // bubble first.
    void setString(const char* text, int fontHeight, int colour);
    // The same with the line spacing given, in the box given.
    void setString(const char* text, int fontHeight, int colour, const orect& box, int lineSpacing);

    CSprite* getBackground() const { return m_pBackground; }
    StringItem* getTextItem() const { return m_pText; }

    static const int kDefaultLineSpacing = 4;

private:
    // Drops the previous text item and appends a new one placed in box.
    void replaceText(const char* text, int fontHeight, int colour, const orect& box, int lineSpacing);

    CSprite* m_pBackground = nullptr; // owned, a child
    StringItem* m_pText = nullptr;    // owned, a child
};

} // namespace tessel
