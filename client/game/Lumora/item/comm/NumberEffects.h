// Small components that show numbers with some life in them:
// - RollNum counts up from 0 to its value (by 1, or by random steps of 1 to 30
//   above 99), stops there or at two seconds, then starts the RollNum that is
//   its action listener, so numbers can roll one after another;
// - NumEffect pops a "+N" over a component: the burst of studio sprite 1754
//   (then its glow), image digits of sprite 1755 counting up to N, a pop-in,
//   two seconds held and a fade-out, all from "Lumora.dtx";
// - ImageText1 draws its text with one glyph per character, taken from the
//   actions of a studio sprite, aligned in a drawing rectangle.
// A sprite the project lacks leaves its part out, with one log line.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CActionLayer.h"
#include "ImageText.h"
#include "StringItem.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class CSprite;

class RollNum : public Component {
public:
    static const int kRollMs = 2000;
    static const int kDefaultFontHeight = 24;
    static const uint32_t kDefaultColor = 0xFFFF0000u;

    // Text label (fontHeight 0: 24, argb 0: red) or image digits over the
    // digit sprite's frames 0 to 15 ("0123456789/.x+-w"). Shows the final
    // value until started.
    RollNum(int value, int fontHeight, uint32_t argb, bool imageDigits, CSprite* digitSprite);
    ~RollNum() override;

    void start() override;
    void handle(float dt) override;
    // Every item action is reported handled, and nothing is done.
    bool itemAction(Component* source, Component* item) override;

    // The text shown now; null when the digits were left out.
    const char* getShownText();

    StringItem* m_pText = nullptr; // a StringItem or an ImageText; child, in the recycle list
    int32_t m_nValue;
    int32_t m_nShown;
    int64_t m_llStartTime = 0; // ms; 0: not started
    bool m_bFinished = false;
    std::string m_sPrefix; // "+" for 0 and above

private:
    void showNumber(int32_t n);
    void finish();
};

class NumEffect : public Component, public ActionStateChangeListener {
public:
    static const int kBurstSprite = 1754;
    static const int kDigitSprite = 1755;
    static const int kDigitsX = 40;
    static const int kDigitsY = 76;

    explicit NumEffect(Component* parent);
    ~NumEffect() override;

    void handle(float dt) override;
    void NotifyActionStart(Component* action) override;
    // The burst's end hides it and shows the glow.
    void NotifyActionEnd(Component* action) override;

    // Centred on the parent, counts up to n; a second call restarts it.
    void show(int n);
    // Stops its actions and leaves the parent; it can be shown again.
    void hide();
    void init(int n);

    Component* m_pParent; // not owned
    int32_t m_nTarget = 0;
    int32_t m_nShown = 0;
    int32_t m_nFrameCount = 0;
    ImageText* m_pDigits = nullptr; // children in the recycle list; null when left out
    CAction* m_pBurst = nullptr;
    CAction* m_pGlow = nullptr;
};

class ImageText1 : public StringItem {
public:
    // Takes ownership of charset and glyphIndex: character i of charset is drawn
    // as action glyphIndex[i] of sprite, which stays the caller's.
    ImageText1(const std::string* charset, CSprite* sprite, int* glyphIndex, int glyphCount);
    ~ImageText1() override;

    using StringItem::setString;
    // Sized to the glyphs of its characters; characters without one take no room.
    void setString(const char* text) override;
    // Null before the first text.
    const char* getString() override;
    virtual void setAlign(ImageText::Align align);
    using StringItem::setAlign;
    // The rectangle the alignment refers to; the component moves to its corner.
    void SetDrawRect(const orect& r);
    void handle(float dt) override;
    void paintForeground() override;

    CABase* m_pGlyphSprite; // not owned
    const std::string* m_pCharset;
    std::string* m_pString = nullptr;
    int* m_pGlyphIndex;
    int32_t m_nGlyphCount;
    int32_t m_nAlign = 0; // 0 left, 1 centred, 2 right
    orect m_drawRect;

private:
    // The glyph of a character, or null; bytes of 128 and above have none.
    CABase* glyphOf(char c);
    int firstGlyphHeight();
};

} // namespace tessel
