/*
 * Takes a phone number, asks for a code to be sent to it and passes the number on to the page that
 * completes the binding. Control runs from buttonHandler through the request to onCode, which
 * alone opens the next page. The number travels in the callback and not in a member, so each reply
 * stays paired with the number it was asked for.
 */
#include "BindMobileViewController.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "BindMobileVerifyViewController.h"
#include "CustomTextField.h"
#include "PzDataSimple.h"
#include "SdkAccountPages.h"
#include "SdkButton.h"
#include "SdkHelper.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"

void BindMobileViewController::registerPage() {
    sdkRegisterPage("BindMobileViewController",
                    [](const SdkPageArgs&) { return std::make_shared<BindMobileViewController>(); });
}

SdkView* BindMobileViewController::loadView() {
    SdkView* v = sdkMakePageView();
    sdkAddHeading(v, u8"绑定手机");
    sdkAddBackButton(v, [this] { back(); });
    sdkAddCloseButton(v, [this] { quit(true); });
    name = sdkAddLine(v, 50, "name");
    textfield = sdkAddField(v, 82, "textfield", false);
    nextButton = sdkAddWideButton(v, 150, u8"下一步", "nextButton", [this] { buttonHandler(); });
    return v;
}

void BindMobileViewController::viewDidLoad() {
    textfield->setTitle(u8"手机号:");
    // The caption and the account go into one label as a single string, unlike the phone field,
    // whose caption is separate from its text.
    name->setText(std::string(u8"帐号: ") + sdkShownAccount());
    textfield->setOnReturn([this](SdkTextField*) { hideKeyboard(); });
}

void BindMobileViewController::buttonHandler() {
    // Called on every press, before the number is checked, so presses with a refused number are
    // included.
    PzDataSimple::sharedData().transmitOn(4031);
    hideKeyboard();
    const std::string number = textfield->text();
    if (!checkMobile(number)) {
        sdkShowToast(u8"请正确输入手机号", view());
        return;
    }
    SdkPageHold hold(shared_from_this());
    NetManager::shareManager().getCodeWithPhone(
        number, 2, [this, hold, number](const nlohmann::json& result, const SdkError* error) {
            if (std::shared_ptr<SdkViewController> page = hold.take())
                onCode(number, result, error);
        });
}

void BindMobileViewController::onCode(const std::string& number, const nlohmann::json& result, const SdkError* error) {
    // sdkCodeSent is given the view along with the reply and error; when it returns false the
    // player stays here and can press the button again.
    if (!sdkCodeSent(result, error, view(), "binding"))
        return;
    SdkNavigationController* nav = navigationController();
    // The page may have left the navigation stack while the request ran; then no next page is
    // made.
    if (nav == nullptr)
        return;
    std::shared_ptr<SdkViewController> next = sdkMakePage("BindMobileVerifyViewController", SdkPageArgs());
    // The factory returns the base type, so a cast is needed to reach setPhone. The number must be
    // set before the push, since the next page uses it in both of its requests.
    if (auto* verify = dynamic_cast<BindMobileVerifyViewController*>(next.get()))
        verify->setPhone(number);
    nav->pushViewController(next, true);
}

void BindMobileViewController::back() {
    sdkPopIfOnTop(this);
}

void BindMobileViewController::quit(bool bySender) {
    sdkQuitAccountCentre(bySender);
}

void BindMobileViewController::hideKeyboard() {
    textfield->resignFirstResponder();
}
