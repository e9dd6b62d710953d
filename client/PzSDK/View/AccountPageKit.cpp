/*
 * Builds the common pieces of the account pages and picks data out of the server's replies. A page
 * first calls makeFrame, then hangs fields, buttons and labels on the returned view; each helper
 * attaches its new control to the parent and returns a plain pointer for later use. The reply
 * helpers work on the login object, whose tokens are stored on one path and stripped on the other.
 */
#include "AccountPageKit.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "CustomTextField.h"
#include "SdkAccountPages.h"
#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkScreen.h"
#include "SdkScrollView.h"
#include "SdkViewController.h"

namespace account_page {

Frame makeFrame(const std::string& heading, std::function<void()> back, std::function<void()> quit) {
    Frame f;
    f.view = sdkMakePageView();
    f.heading = sdkAddHeading(f.view, heading);
    // An unset action means no button, and the matching pointer in the frame stays null, so
    // callers must check it before use.
    if (back)
        f.back = sdkAddBackButton(f.view, std::move(back));
    if (quit)
        f.quit = sdkAddCloseButton(f.view, std::move(quit));
    return f;
}

CustomTextField* addField(SdkView* parent, const SdkRect& frame, const std::string& title, const std::string& outlet,
                          bool secure) {
    auto* field = new CustomTextField(frame);
    field->setBackgroundColor(0xFFFFFFFFu);
    field->setTitle(title);
    field->setSecureTextEntry(secure);
    field->setClearButtonMode(kSdkViewModeWhileEditing);
    field->setOutlet(outlet);
    parent->addSubview(field);
    return field;
}

SdkButton* addButton(SdkView* parent, const SdkRect& frame, const std::string& title, const std::string& outlet,
                     std::function<void()> action) {
    auto* b = new SdkButton(frame);
    b->setBackgroundColor(0xFFFF8C00u);
    b->setTitleFontSize(14);
    b->setTitle(title);
    b->setTitleColor(0xFFFFFFFFu);
    b->setOutlet(outlet);
    // Calling an empty std::function throws, so a button without an action gets no handler at all.
    if (action)
        b->addAction([action](SdkButton*) { action(); });
    parent->addSubview(b);
    return b;
}

SdkLabel* addLabel(SdkView* parent, const SdkRect& frame, const std::string& text, const std::string& outlet,
                   float fontSize) {
    auto* l = new SdkLabel(frame);
    l->setFontSize(fontSize);
    l->setTextColor(0xFF333333u);
    l->setText(text);
    l->setOutlet(outlet);
    parent->addSubview(l);
    return l;
}

// Both handlers keep form as a plain pointer and their own copies of offset and began, so the
// caller's values may go out of scope.
void scrollWhileEditing(CustomTextField* field, SdkScrollView* form, float offset, std::function<void()> began) {
    // The form holds the field, so it outlives the field's callbacks.
    field->setOnBeginEditing([form, offset, began](SdkTextField*) {
        form->setContentOffset(0, offset, true);
        if (began)
            began();
    });
    field->setOnEndEditing([form](SdkTextField*) { form->setContentOffset(0, 0, true); });
}

void showWait(SdkView* over) {
    SdkScreen::shared().showActivityToast(std::string(), over);
}

void hideWait() {
    SdkScreen::shared().hideActivityToast();
}

void toast(const std::string& utf8, SdkView* over) {
    sdkShowToast(utf8, over);
}

// The pointer leads into reply and is valid only while reply lives unchanged. A "result" that is
// an array, a string or null gives a null pointer, so one check covers each failure.
const nlohmann::json* resultOf(const nlohmann::json& reply) {
    if (!reply.is_object())
        return nullptr;
    auto it = reply.find("result");
    return it != reply.end() && it->is_object() ? &*it : nullptr;
}

void storeRecoveredAccount(const std::string& name, const std::string& password, const nlohmann::json& login) {
    sdkStoreLoginAccount(name, password, sdkJsonString(login, "tokenKey"), sdkJsonString(login, "tokenSecret"),
                         "recovered account");
}

// Works on a copy, so the caller's login keeps its tokens for storing. Anything but an object
// becomes {} first, since erasing by key throws on other JSON types.
nlohmann::json withoutTokens(const nlohmann::json& login) {
    nlohmann::json copy = login.is_object() ? login : nlohmann::json::object();
    copy.erase("tokenKey");
    copy.erase("tokenSecret");
    return copy;
}

} // namespace account_page
