/*
 * Keeps the real text in m_pString and gives the label a display copy, which password mode
 * replaces with stars. Setting a text runs a fixed sequence: store, mask, lay out, measure, scroll
 * to the top, then put the cursor at the end, where each later step uses the label's new layout.
 * The tick ends a revealed last byte and keeps the box repainting while an editable box has focus.
 * Cursor positions are computed from the label's wrapped lines, not from the stored text.
 */
#include "TextItem.h"

#include "app_gl.h"
#include "app_os.h"

namespace tessel {

const uint32_t g_InputField_Cursor_frontColor = 0xFF000000u;

TextItem::TextItem()
    : m_bRichText(false), m_bEditable(false), m_pLabel(new StringItem()), m_pString(new std::string()),
      m_nInputMode(1), m_nCursorColumn(0), m_nCursorLine(0), m_nRevealCountdown(-1), m_nFontHeight(0),
      m_bDelayLastChar(false), m_nDelayTimeLastChar(25) {
    m_pLabel->setString("");
    m_pLabel->setAlign(0);
    m_pLabel->setClipPanel(this);
    m_nFontHeight = m_pLabel->getFontHeight();
    append(m_pLabel);
}

TextItem::~TextItem() {
    // The box owns the label, but it is also a child of the panel. It is removed before the delete
    // because the base destructor runs afterwards and must not find a dangling child.
    remove(m_pLabel);
    delete m_pLabel;
    delete m_pString;
}

void TextItem::setString(const char* text) {
    setString(text, m_bRichText);
}

void TextItem::setString(const char* text, bool rich) {
    if (text == nullptr) {
        return;
    }
    // Taken before the assignment below, to tell later whether the text grew.
    const size_t oldLength = m_pString->size();
    *m_pString = text;
    m_bRichText = rich;
    m_pLabel->initBound(m_nClientX, m_nClientY, m_nClientWidth, m_nClientHeight);
    std::string shown = *m_pString;
    m_nRevealCountdown = -1;
    if (m_nInputMode == kInputPassword) {
        shown.assign(m_pString->size(), '*');
        // Reveals only when the text grew: going from "ab" to "abc" shows "**c", while deleting
        // back to "ab" shows "**". Growth also means the text is not empty, which back() needs.
        if (m_bDelayLastChar && m_pString->size() > oldLength) {
            shown.back() = m_pString->back();
            m_nRevealCountdown = m_nDelayTimeLastChar;
        }
    }
    layoutLabel(shown);
    m_nContentHeight = m_pLabel->getHeight();
    m_nContentWidth = m_pLabel->getWidth();
    setViewPortY(0);
    moveCursorToEnd();
}

void TextItem::layoutLabel(const std::string& shown) {
    m_pLabel->setString(shown.c_str(), m_nClientWidth, m_bRichText);
    // The height is known only after a first wrap at full width. If that is too tall, the text is
    // wrapped again: with a client width of 200 and a bar of 10, at 190.
    if (m_pLabel->getHeight() > m_nClientHeight) {
        // Keep the text clear of the scroll bar.
        m_pLabel->setString(shown.c_str(), m_nClientWidth - m_nScrollBarWidth, m_bRichText);
    }
}

const char* TextItem::getString() {
    return m_pString->c_str();
}

void TextItem::edit() {}

void TextItem::setDelayLastChar(bool b) {
    m_bDelayLastChar = b;
}

void TextItem::setDelayTimeLastChar(bool b) {
    m_nDelayTimeLastChar = b ? 1 : 0;
}

void TextItem::setTxtColor(int color) {
    const uint32_t c = static_cast<uint32_t>(color);
    m_pLabel->setFrontColor(c);
    m_pLabel->m_nFocusTextColor = c;
    m_pLabel->m_nUnfocusableTextColor = c;
}

void TextItem::setFontHeight(int h) {
    m_nFontHeight = h >= 0 && h <= 100 ? h : 24;
    m_pLabel->setFontHeightZoom(h);
}

void TextItem::moveCursorToEnd() {
    const int n = m_pLabel->getLineCount();
    if (n == 0) {
        m_nCursorLine = 0;
        m_nCursorColumn = 0;
        return;
    }
    m_nCursorLine = n - 1;
    // The column counts bytes of the last wrapped line, so it points just past its last byte.
    m_nCursorColumn = static_cast<int>((*m_pLabel->getLines())[static_cast<size_t>(n - 1)].size());
}

void TextItem::handle(float dt) {
    ScrollPanel::handle(dt);
    if (m_bEditable && haveFocus()) {
        addToFreshRect(0, 0, m_nWidth, m_nHeight); // the cursor blinks
    }
    // The countdown goes to 0 first and the stars return one tick later: starting at 25, ticks 1
    // to 25 count down and tick 26 masks the byte. Only the label changes; m_pString keeps the
    // real text.
    if (m_nInputMode == kInputPassword && m_nRevealCountdown >= 0) {
        if (m_nRevealCountdown == 0) {
            m_nRevealCountdown = -1;
            layoutLabel(std::string(m_pString->size(), '*'));
            addToFreshRect(0, 0, m_nWidth, m_nHeight);
        } else {
            --m_nRevealCountdown;
        }
    }
}

void TextItem::paintPopComponents() {
    Component::paintPopComponents();
}

bool TextItem::keyPressed(int key) {
    return ScrollPanel::keyPressed(key);
}

bool TextItem::touchEventMoved(int x, int y) {
    // A single line does not scroll and passes no move on.
    if (!m_pLabel->m_bMultiLine) {
        return false;
    }
    return ScrollPanel::touchEventMoved(x, y);
}

bool TextItem::touchEventUp(int x, int y) {
    // The panel gets the release first, and edit() runs only if the panel did not handle it.
    if (ScrollPanel::touchEventUp(x, y)) {
        return true;
    }
    if (m_bEditable) {
        edit();
        return true;
    }
    return false;
}

void TextItem::paintPanel() {
    ScrollPanel::paintPanel();
    if (m_bEditable && haveFocus()) {
        // Drawn after the panel, so the cursor lies on top of the text.
        drawCursor();
    }
}

void TextItem::drawCursor() {
    // Visible for the first 1000 ms of every 1500 ms: at 3200 the remainder is 200 and it is
    // drawn, at 4100 it is 1100 and it is not.
    if (appGetCurTime() % 1500 >= 1000) {
        return;
    }
    const int x = getCursorPositionX();
    const int y = getCursorPositionY();
    drawLine(x, y, x, y + m_nFontHeight, g_InputField_Cursor_frontColor, 1);
}

int TextItem::getCursorPositionX() {
    const int n = m_pLabel->getLineCount();
    std::string line;
    if (m_nCursorLine >= 0 && m_nCursorLine < n) {
        line = (*m_pLabel->getLines())[static_cast<size_t>(m_nCursorLine)];
    }
    // Besides guarding substr, this writes the shortened column back, so asking for the position
    // can change the cursor.
    if (m_nCursorColumn > static_cast<int>(line.size())) {
        m_nCursorColumn = static_cast<int>(line.size());
    }
    int x = m_pLabel->getX();
    if (m_nCursorColumn > 0) {
        x += m_pLabel->getGBKStringWidth(line.substr(0, static_cast<size_t>(m_nCursorColumn)).c_str(),
                                         static_cast<unsigned>(m_nFontHeight));
    } else {
        x += 2;
    }
    // Keeps the cursor inside the right border: with a width of 200 and a border of 1, x never
    // exceeds 197.
    const int limit = m_nWidth - m_nBorderWidth - 2;
    return x < limit ? x : limit;
}

int TextItem::getCursorPositionY() {
    const int d = m_nHeight - m_nFontHeight;
    // Halves rounding down for negative values too: a font height of 24 in a box of 21 gives d =
    // -3 and y = -2, where plain division would give -1.
    return d >= 0 ? d / 2 : -((-d + 1) / 2);
}

} // namespace tessel
