// An input-method client. Constructing one lists it with the shared
// dispatcher and destroying it takes it off, so the dispatcher never holds a
// dead delegate. The defaults refuse the input method and do nothing.
#pragma once

#include "ogeometry.h"

namespace tessel {

// Keyboard geometry as the window system reports it.
struct CCIMEKeyboardNotificationInfo {
    orect begin;
    orect end;
    float duration; // seconds
};

class CCIMEDelegate {
public:
    virtual ~CCIMEDelegate();
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    virtual bool canAttachWithIME();
    virtual void didAttachWithIME();
    virtual bool canDetachWithIME();
    virtual void didDetachWithIME();
    virtual void insertText(const char* text, int length);
    virtual void deleteBackward();
    virtual const char* getContentText();
    virtual void keyboardWillShow(CCIMEKeyboardNotificationInfo& info);
    virtual void keyboardDidShow(CCIMEKeyboardNotificationInfo& info);
    virtual void keyboardWillHide(CCIMEKeyboardNotificationInfo& info);
    virtual void keyboardDidHide(CCIMEKeyboardNotificationInfo& info);

protected:
    CCIMEDelegate();
};

} // namespace tessel
