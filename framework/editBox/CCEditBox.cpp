/*
 * Keeps the settings of a text input box and passes them to an implementation object, which
 * handles the text, the labels and the keyboard. create() makes that object and ties it to the
 * box; the setters forward to it only while it exists, and most also store the value in the box.
 * Text is read back from the implementation, not from the stored copy. A touch opens the keyboard
 * and leaving the screen closes it.
 */
#include "CCEditBox.h"

#include "CCEditBoxImplLinux.h"

namespace tessel {

CCEditBox::CCEditBox() = default;

// The box owns its implementation, which was given a pointer back to the box and so must not
// outlive it.
CCEditBox::~CCEditBox() {
    delete m_pImpl;
    m_pImpl = nullptr;
}

// The implementation is initialised with its size before setPosition(0, 0) passes it a first
// position. The box is returned as a plain pointer from new.
CCEditBox* CCEditBox::create(const osize& size, int fontSize) {
    CCEditBox* box = new CCEditBox();
    box->m_pImpl = new CCEditBoxImplLinux(box);
    box->m_pImpl->initWithSize(size, fontSize);
    box->setPosition(0, 0);
    return box;
}

void CCEditBox::setDelegate(CCEditBoxDelegate* delegate) {
    m_pDelegate = delegate;
    if (m_pImpl != nullptr)
        m_pImpl->setDelegate(delegate);
}

// Null is ignored and keeps the old text; an empty string is what clears it.
void CCEditBox::setText(const char* text) {
    if (text == nullptr)
        return;
    m_sText = text;
    if (m_pImpl != nullptr)
        m_pImpl->setText(text);
}

const char* CCEditBox::getText(int& length) {
    if (m_pImpl == nullptr)
        return "";
    length = 0;
    // Asks the implementation for the text, because m_sText holds only what setText was last
    // given. A null result becomes an empty string, so callers can use the pointer unchecked.
    const char* text = m_pImpl->getText1(length);
    return text != nullptr ? text : "";
}

// The size reaches the labels only with a font name, which no operation sets,
// so the labels keep the box height.
void CCEditBox::setFontSize(int size) {
    m_nFontSize = size;
    if (!m_sFontName.empty() && m_pImpl != nullptr)
        m_pImpl->setFont(m_sFontName.c_str(), size);
}

void CCEditBox::setFontColor(uint32_t color) {
    m_nFontColor = color;
    if (m_pImpl != nullptr)
        m_pImpl->setFontColor(color);
}

void CCEditBox::setPlaceHolder(const char* text) {
    if (text == nullptr)
        return;
    m_sPlaceholder = text;
    if (m_pImpl != nullptr)
        m_pImpl->setPlaceHolder(text);
}

void CCEditBox::setPlaceholderFontColor(uint32_t color) {
    m_nPlaceholderFontColor = color;
    if (m_pImpl != nullptr)
        m_pImpl->setPlaceholderFontColor(color);
}

void CCEditBox::setInputMode(int mode) {
    m_nInputMode = mode;
    if (m_pImpl != nullptr)
        m_pImpl->setInputMode(mode);
}

void CCEditBox::setInputFlag(int flag) {
    m_nInputFlag = flag;
    if (m_pImpl != nullptr)
        m_pImpl->setInputFlag(flag);
}

// Not stored in the box, so the value is lost if there is no implementation yet.
void CCEditBox::setReturnType(int type) {
    if (m_pImpl != nullptr)
        m_pImpl->setReturnType(type);
}

void CCEditBox::setMaxLength(int length) {
    m_nMaxLength = length;
    if (m_pImpl != nullptr)
        m_pImpl->setMaxLength(length);
}

void CCEditBox::setShowMultiLine(bool multiLine) {
    if (m_pImpl != nullptr)
        m_pImpl->setShowMultiLine(multiLine);
}

// The implementation keeps the absolute position: the listener (the screen)
// adds its own offset.
void CCEditBox::setPosition(int x, int y) {
    m_nX = x;
    m_nY = y;
    if (m_pImpl == nullptr)
        return;
    // With the listener at (20, 100), a box at (5, 10) is passed on as (25, 110), while m_nX and
    // m_nY keep 5 and 10. The sum is made only here, so after the listener moves setPosition must
    // be called again.
    opoint p(x, y);
    if (Component* listener = getActionListener()) {
        p.x += listener->getX();
        p.y += listener->getY();
    }
    m_pImpl->setPosition(p);
}

void CCEditBox::setVisible(bool visible) {
    m_bVisible = visible;
    if (m_pImpl != nullptr)
        m_pImpl->setVisible(visible);
}

// The base class is named explicitly to store the size in the component; the same size then goes
// to the implementation.
void CCEditBox::setSize(const osize& size) {
    Component::setSize(size.w, size.h);
    if (m_pImpl != nullptr)
        m_pImpl->setContentSize(size);
}

void CCEditBox::onEnter() {
    if (m_pImpl != nullptr)
        m_pImpl->onEnter();
}

// Closes the keyboard so that it does not stay open for a box that has left the screen.
void CCEditBox::onExit() {
    if (m_pImpl != nullptr)
        m_pImpl->closeKeyboard();
}

// Consumed wherever the touch ends: the box opens the input prompt.
bool CCEditBox::touchEventUp(int x, int y) {
    (void)x;
    (void)y;
    if (m_pImpl != nullptr)
        m_pImpl->openKeyboard();
    return true;
}

// This and the three keyboard notifications below are accepted and ignored; the box does not move
// or resize for the keyboard.
void CCEditBox::keyboardWillShow(CCIMEKeyboardNotificationInfo& info) {
    (void)info;
}

void CCEditBox::keyboardDidShow(CCIMEKeyboardNotificationInfo& info) {
    (void)info;
}

void CCEditBox::keyboardWillHide(CCIMEKeyboardNotificationInfo& info) {
    (void)info;
}

void CCEditBox::keyboardDidHide(CCIMEKeyboardNotificationInfo& info) {
    (void)info;
}

} // namespace tessel
