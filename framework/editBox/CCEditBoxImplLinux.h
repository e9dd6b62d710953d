// The edit box's platform side on Linux: the two labels that show the text,
// the stored text and input settings, and the modal prompt that replaces the
// system's input alert. Typed text is GBK; a text set by the caller may hold
// GB 18030; lengths count UTF-16 code units, so a Chinese character counts 1.
#pragma once

#include <string>

#include "CCIMEDelegate.h"
#include "ogeometry.h"

namespace tessel {

class CCEditBox;
class CCEditBoxDelegate;
class EditBoxPrompt;
class StringItem;

class CCEditBoxImplLinux {
public:
    explicit CCEditBoxImplLinux(CCEditBox* box);
    virtual ~CCEditBoxImplLinux();

    virtual bool initWithSize(const osize& size, int fontSize);
    virtual void setFont(const char* name, int size);
    virtual void setFontColor(uint32_t color);
    virtual void setPlaceholderFont(const char* name, int size);
    virtual void setPlaceholderFontColor(uint32_t color);
    virtual void setInputMode(int mode);
    virtual void setInputFlag(int flag);
    virtual void setMaxLength(int length);
    virtual int getMaxLength();
    virtual void setReturnType(int type);
    virtual bool isEditing();
    virtual void setText(const char* text);
    virtual const char* getText();
    virtual const char* getText1(int& length);
    virtual void setPlaceHolder(const char* text);
    virtual void doAnimationWhenKeyboardMove(float duration, float distance);
    virtual void openKeyboard();
    virtual void closeKeyboard();
    virtual void setPosition(const opoint& position);
    virtual void setVisible(bool visible);
    virtual void setContentSize(const osize& size);
    virtual void setShowMultiLine(bool multiLine);
    virtual void onEnter();
    virtual void onEndEditing();

    void setDelegate(CCEditBoxDelegate* delegate) { m_pDelegate = delegate; }
    bool isSecure() const { return m_bSecure; }
    int getInputMode() const { return m_nInputMode; }
    int getReturnType() const { return m_nReturnType; }
    StringItem* getTextLabel() const { return m_pTextLabel; }
    StringItem* getPlaceholderLabel() const { return m_pPlaceholderLabel; }
    EditBoxPrompt* getPrompt() const { return m_pPrompt; }

    // Keyboard notifications from the window system; will-show and will-hide
    // also mark editing. name: "willShow", "didShow", "willHide", "didHide".
    void onKeyNotify(const char* name, const orect& begin, const orect& end);
    // The box that receives keyboard notifications: the latest one made; none
    // once any box is destroyed.
    static CCEditBoxImplLinux* keyboardDispatcher();

    // Called by the prompt as it closes; confirmed false for cancel.
    void promptClosed(bool confirmed, const std::string& text);

    // Text helpers at the platform edge.
    static std::string utf8ToGB18030(const std::string& utf8);
    // Typed text as the game's GBK: a character GBK lacks (an emoji) is dropped,
    // with one log line a text; empty, with a log line, when it is not UTF-8.
    static std::string typedToGbk(const std::string& utf8);
    // Empty, with a log line, when the text is not valid GB 18030.
    static std::string gb18030ToUtf8(const std::string& gb18030);
    static int utf16Length(const std::string& gb18030); // -1 when not valid GB 18030
    // One "●" per character of a GBK / GB 18030 text.
    static std::string secureDots(const std::string& gb18030);

private:
    void setInactiveText(const std::string& text);

    CCEditBoxDelegate* m_pDelegate = nullptr;
    CCEditBox* m_pEditBox;
    StringItem* m_pTextLabel = nullptr;
    StringItem* m_pPlaceholderLabel = nullptr;
    osize m_stContentSize;
    opoint m_stPosition;
    opoint m_stAnchor;
    EditBoxPrompt* m_pPrompt = nullptr; // open prompt; owned by the root once open
    int m_nMaxLength = -1;              // -1: no limit
    int m_nInputMode = 6;
    int m_nReturnType = 0;
    bool m_bSecure = false;
    bool m_bEditState = false;
    std::string m_sText;
    std::string m_sPlaceholder;
};

} // namespace tessel
