// TextItem: a text box. A scroll panel whose one child is a label holding the
// whole text, wrapped to the client width and scrolled vertically when taller
// than the box. In password mode the label shows one "*" per byte, optionally
// revealing the last typed byte for a few ticks; an editable box draws a
// blinking cursor (clock time) and calls edit() on a tap. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ScrollPanel.h"
#include "StringItem.h"

namespace tessel {

// Colour of the text cursor.
extern const uint32_t g_InputField_Cursor_frontColor;

class TextItem : public ScrollPanel {
public:
    static const int kInputPassword = 2;

    TextItem();
    ~TextItem() override;

    virtual void setString(const char* text);
    // Null text changes nothing.
    virtual void setString(const char* text, bool rich);
    virtual const char* getString();
    // What a tap on an editable box calls; subclasses open text input.
    virtual void edit();
    virtual int getCursorPositionX();
    virtual int getCursorPositionY();
    virtual void setDelayLastChar(bool b);
    // true: the reveal lasts two ticks instead of 26.
    virtual void setDelayTimeLastChar(bool b);
    virtual void drawCursor();

    void handle(float dt) override;
    void paintPopComponents() override;
    bool keyPressed(int key) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    void paintPanel() override;

    // Front, focus and unfocusable text colour of the label.
    void setTxtColor(int color);
    void setFontHeight(int h);
    void moveCursorToEnd();

    bool m_bRichText;
    bool m_bEditable;
    StringItem* m_pLabel;
    std::string* m_pString;
    int32_t m_nInputMode;
    int32_t m_nCursorColumn; // bytes into the cursor's line
    int32_t m_nCursorLine;
    int32_t m_nRevealCountdown; // ticks; negative = nothing revealed
    int32_t m_nFontHeight;
    bool m_bDelayLastChar;
    int32_t m_nDelayTimeLastChar;

private:
    void layoutLabel(const std::string& shown);
};

} // namespace tessel
