/*
 * Passes attach and detach requests to the shared dispatcher, which calls back into this object's
 * can and did hooks. A subclass that wants the input method must override canAttachWithIME, and
 * canDetachWithIME if it is ever to let go on request.
 */
#include "CCIMEDelegate.h"

#include "CCIMEDispatcher.h"

namespace tessel {

// Runs before any derived constructor, so the dispatcher may only store the pointer here; a
// virtual call would reach these defaults.
CCIMEDelegate::CCIMEDelegate() {
    CCIMEDispatcher::sharedDispatcher()->addDelegate(this);
}

CCIMEDelegate::~CCIMEDelegate() {
    CCIMEDispatcher::sharedDispatcher()->removeDelegate(this);
}

bool CCIMEDelegate::attachWithIME() {
    return CCIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this);
}

bool CCIMEDelegate::detachWithIME() {
    return CCIMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this);
}

bool CCIMEDelegate::canAttachWithIME() {
    return false;
}

void CCIMEDelegate::didAttachWithIME() {}

bool CCIMEDelegate::canDetachWithIME() {
    return false;
}

void CCIMEDelegate::didDetachWithIME() {}

void CCIMEDelegate::insertText(const char* text, int length) {
    (void)text;
    (void)length;
}

void CCIMEDelegate::deleteBackward() {}

const char* CCIMEDelegate::getContentText() {
    return nullptr;
}

void CCIMEDelegate::keyboardWillShow(CCIMEKeyboardNotificationInfo& info) {
    (void)info;
}

void CCIMEDelegate::keyboardDidShow(CCIMEKeyboardNotificationInfo& info) {
    (void)info;
}

void CCIMEDelegate::keyboardWillHide(CCIMEKeyboardNotificationInfo& info) {
    (void)info;
}

void CCIMEDelegate::keyboardDidHide(CCIMEKeyboardNotificationInfo& info) {
    (void)info;
}

} // namespace tessel
