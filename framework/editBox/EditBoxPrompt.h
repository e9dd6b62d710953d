// The modal prompt an edit box opens in place of a system input alert: a
// title, one text field and the buttons "取消" (cancel) and "确定" (confirm),
// drawn with the engine as a pop-up of the application root. Typed text comes
// from the platform's text queue (the window driver) or from the test calls
// below; a secure prompt shows one dot per character. Main thread only.
#pragma once

#include <string>

#include "Component.h"

namespace tessel {

class CCEditBoxImplLinux;
class StringItem;

class EditBoxPrompt : public Component {
public:
    // maxLength in characters (UTF-16 code units); -1 for no limit.
    EditBoxPrompt(CCEditBoxImplLinux* owner, bool secure, int maxLength);
    ~EditBoxPrompt() override;

    // Shows the prompt on the application root and starts taking typed text;
    // false (with a log line) when there is no root or another prompt is open.
    bool open();

    void handle(float dt) override;
    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    bool keyPressed(int key) override;

    // The same paths as typed input. Text that would pass the maximum length
    // is refused whole.
    void typeText(const std::string& utf8);
    void backspace();
    void confirm();
    void cancel();
    // Closes without telling the owner (the owner is going away).
    void dismiss();

    const std::string& getInput() const { return m_sInput; } // GBK
    const char* getShownText();                              // dots when secure

    static int buttonWidth() { return 120; }
    // The prompt open now, or null (a layer drawn above the root shows it on top).
    static EditBoxPrompt* openPrompt();

private:
    void close(bool confirmed);
    void refresh();
    void tapUnderneath(int x, int y); // screen pixels

    CCEditBoxImplLinux* m_pOwner;
    bool m_bSecure;
    int m_nMaxLength;
    bool m_bClosed = false;
    bool m_bDownOutside = false; // the touch began outside the panel
    std::string m_sInput;
    std::string m_sShown;
    Component* m_pPanel;
    StringItem* m_pTitle;
    Component* m_pField;
    StringItem* m_pFieldText;
    StringItem* m_pCancel;
    StringItem* m_pConfirm;
};

} // namespace tessel
