// The engine's text input component. It draws the current text (dots for a
// secure box, the placeholder when empty) with two labels; a tap opens a small
// modal prompt drawn with the engine, and the confirmed text becomes the box's
// text. Text is GBK in and out. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CCIMEDelegate.h"
#include "Component.h"

namespace tessel {

enum EditBoxInputMode {
    EDIT_BOX_INPUT_MODE_ANY = 0,
    EDIT_BOX_INPUT_MODE_EMAIL = 1,
    EDIT_BOX_INPUT_MODE_NUMBERS = 2,
    EDIT_BOX_INPUT_MODE_PHONE = 3,
    EDIT_BOX_INPUT_MODE_URL = 4,
    EDIT_BOX_INPUT_MODE_DECIMAL = 5,
    EDIT_BOX_INPUT_MODE_PLAIN = 6,
};

enum EditBoxInputFlag {
    EDIT_BOX_INPUT_FLAG_SECURE = 0,
    EDIT_BOX_INPUT_FLAG_NO_AUTOCORRECT = 1,
    EDIT_BOX_INPUT_FLAG_CAPS_WORDS = 2,
    EDIT_BOX_INPUT_FLAG_CAPS_SENTENCES = 3,
    EDIT_BOX_INPUT_FLAG_CAPS_ALL = 4,
};

enum KeyboardReturnType {
    KEYBOARD_RETURN_DEFAULT = 0,
    KEYBOARD_RETURN_DONE = 1,
    KEYBOARD_RETURN_SEND = 2,
    KEYBOARD_RETURN_SEARCH = 3,
    KEYBOARD_RETURN_GO = 4,
};

class CCEditBox;
class CCEditBoxImplLinux;

// Implemented by the screens that ask the player for text.
class CCEditBoxDelegate {
public:
    virtual ~CCEditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(CCEditBox* box) { (void)box; }
    virtual void editBoxEditingDidEnd(CCEditBox* box) { (void)box; }
    virtual void editBoxTextChanged(CCEditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    virtual void editBoxReturn(CCEditBox* box) { (void)box; }
};

class CCEditBox : public Component, public CCIMEDelegate {
public:
    // Makes the box and its implementation; callers then set the action
    // listener, position and size, the setters, and append it to a screen.
    static CCEditBox* create(const osize& size, int fontSize);
    ~CCEditBox() override;

    void setVisible(bool visible) override;
    void setPosition(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    virtual void setSize(const osize& size);
    using Component::setSize;
    virtual void onEnter();
    virtual void onExit();
    void keyboardWillShow(CCIMEKeyboardNotificationInfo& info) override;
    void keyboardDidShow(CCIMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(CCIMEKeyboardNotificationInfo& info) override;
    void keyboardDidHide(CCIMEKeyboardNotificationInfo& info) override;

    void setDelegate(CCEditBoxDelegate* delegate);
    CCEditBoxDelegate* getDelegate() const { return m_pDelegate; }
    void setText(const char* text);
    // The text (GBK); length gets its size in characters.
    const char* getText(int& length);
    void setFontSize(int size);
    void setFontColor(uint32_t color);
    void setPlaceHolder(const char* text);
    void setPlaceholderFontColor(uint32_t color);
    void setInputMode(int mode);
    void setInputFlag(int flag);
    void setReturnType(int type);
    void setMaxLength(int length);
    void setShowMultiLine(bool multiLine);

    CCEditBoxImplLinux* getImpl() const { return m_pImpl; }

protected:
    CCEditBox();

private:
    CCEditBoxImplLinux* m_pImpl = nullptr; // owned
    CCEditBoxDelegate* m_pDelegate = nullptr;
    int m_nInputMode = EDIT_BOX_INPUT_MODE_PLAIN;
    int m_nInputFlag = EDIT_BOX_INPUT_FLAG_CAPS_ALL;
    std::string m_sText, m_sPlaceholder, m_sFontName, m_sPlaceholderFontName;
    int m_nFontSize = -1;
    uint32_t m_nFontColor = 0xffffffffu;
    uint32_t m_nPlaceholderFontColor = 0xffa6a6a6u;
    int m_nMaxLength = 0;
};

} // namespace tessel
