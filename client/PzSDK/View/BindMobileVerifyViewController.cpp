/*
 * Runs two separate requests for one phone number: getVerify asks for another code, and
 * buttonHandler sends the number, code and password. The previous page must call setPhone before
 * either request, since both read phone and neither checks it. The countdown is tied to the code
 * button; it starts at load and at each resend, and stops when the page disappears or is
 * destroyed. Replies pass through an SdkPageHold to onCode or onBound, which touch the views only
 * while the page still exists.
 */
#include "BindMobileVerifyViewController.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CustomTextField.h"
#include "PzDataSimple.h"
#include "SdkAccountPages.h"
#include "SdkAnimation.h"
#include "SdkButton.h"
#include "SdkHelper.h"
#include "SdkJson.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "app_os.h"

void BindMobileVerifyViewController::registerPage() {
    sdkRegisterPage("BindMobileVerifyViewController",
                    [](const SdkPageArgs&) { return std::make_shared<BindMobileVerifyViewController>(); });
}

// The countdown was given a button that belongs to the page's view, so it must not run on after
// the page. Stopping here covers a page destroyed without having disappeared; otherwise stop() is
// called a second time.
BindMobileVerifyViewController::~BindMobileVerifyViewController() {
    m_countdown.stop();
}

SdkView* BindMobileVerifyViewController::loadView() {
    SdkView* v = sdkMakePageView();
    sdkAddHeading(v, u8"绑定手机");
    sdkAddBackButton(v, [this] { back(); });
    sdkAddCloseButton(v, [this] { quit(true); });
    verifyTextfield = sdkAddField(v, 56, "verifyTextfield", false);
    // sdkAddField takes only a vertical position, so the field's frame is set again to make room
    // for the button: it ends at 20 + 128 = 148, and the button starts 8 further on, at 156.
    verifyTextfield->setFrame(SdkRect(20, 56, 128, 36));
    getCodeButton = new SdkButton(SdkRect(156, 56, 97, 36));
    getCodeButton->setBackgroundColor(0xFF4A90D9u);
    getCodeButton->setTitleFontSize(13);
    getCodeButton->setTitle(u8"获取验证码");
    getCodeButton->setTitleColor(0xFFFFFFFFu);
    getCodeButton->setTitleColor(0xFFDDDDDDu, kSdkStateDisabled);
    getCodeButton->setOutlet("getCodeButton");
    getCodeButton->addAction([this](SdkButton*) { getVerify(); });
    v->addSubview(getCodeButton);
    pwd = sdkAddField(v, 102, "pwd", true);
    bindButton = sdkAddWideButton(v, 170, u8"绑定", "bindButton", [this] { buttonHandler(); });
    return v;
}

void BindMobileVerifyViewController::viewDidLoad() {
    verifyTextfield->setTitle(u8"验证码:");
    pwd->setTitle(u8"密码:");
    // Step 1 has just sent a code.
    m_countdown.start(getCodeButton, u8"获取验证码");
    verifyTextfield->setOnReturn([this](SdkTextField*) { pwd->becomeFirstResponder(); });
    pwd->setOnReturn([this](SdkTextField*) { hideKeyboard(); });
    // Only the password field, the lower of the two, asks to be lifted while it is edited.
    sdkLiftWhileEditing(pwd, this);
}

void BindMobileVerifyViewController::viewDidDisappear(bool) {
    m_countdown.stop();
}

void BindMobileVerifyViewController::getVerify() {
    PzDataSimple::sharedData().transmitOn(4034);
    // The countdown starts before the request goes out and does not depend on its outcome: onCode
    // leaves it running even when the sending failed.
    m_countdown.start(getCodeButton, u8"获取验证码");
    SdkPageHold hold(shared_from_this());
    // The 2 is the same kind of code that step 1 asks for; the two calls must agree for a resent
    // code to serve the same binding.
    NetManager::shareManager().getCodeWithPhone(phone, 2,
                                                [this, hold](const nlohmann::json& result, const SdkError* error) {
                                                    if (std::shared_ptr<SdkViewController> page = hold.take())
                                                        onCode(result, error);
                                                });
}

void BindMobileVerifyViewController::onCode(const nlohmann::json& result, const SdkError* error) {
    if (error != nullptr) {
        // A refusal with a body carries the service's text in it.
        std::string detail;
        nlohmann::json body;
        // The service's own text is used only if the body is there, parses and holds a non-empty
        // "err_detail". In every other case detail stays empty and the general failure text is
        // shown.
        if (!error->recoverySuggestion.empty() && sdkParseJson(error->recoverySuggestion, body, "binding code refusal"))
            detail = sdkJsonString(body, "err_detail");
        sdkShowToast(detail.empty() ? std::string(u8"验证码发送失败") : detail, view());
        return;
    }
    // A reply with neither an error nor "result" goes to the log only; the player gets no toast.
    if (result.is_object() && result.contains("result"))
        sdkShowToast(u8"验证码已发送，请查收", view());
    else
        appLog("sdk: the binding code reply has no result");
}

void BindMobileVerifyViewController::buttonHandler() {
    const std::string password = pwd->text();
    const std::string code = verifyTextfield->text();
    // The password is checked before the code, so with both wrong the player hears about the
    // password first. The code is only tested for being empty; whether it is the right one is left
    // to the service.
    if (!checkPassword(password)) {
        sdkShowToast(u8"请输入密码,长度为6-20位", view());
        return;
    }
    if (code.empty()) {
        sdkShowToast(u8"请输入验证码", view());
        return;
    }
    hideKeyboard();
    // The wait sign has no text. onBound takes it down, so it goes up only after both checks have
    // passed.
    SdkScreen::shared().showActivityToast(std::string(), view());
    SdkPageHold hold(shared_from_this());
    NetManager::shareManager().bindMobile(phone, code, password,
                                          [this, hold](const nlohmann::json&, const SdkError* e) {
                                              if (std::shared_ptr<SdkViewController> page = hold.take())
                                                  onBound(e);
                                          });
}

// Success is judged by the absence of an error alone; the reply's body is dropped in the callback.
// On failure the text for the player is taken from the error's domain, and an empty domain means
// no toast, though transmitOn is still called.
void BindMobileVerifyViewController::onBound(const SdkError* error) {
    SdkScreen::shared().hideActivityToast();
    if (error != nullptr) {
        PzDataSimple::sharedData().transmitOn(4033);
        if (!error->domain.empty())
            sdkShowToast(error->domain, view());
        return;
    }
    PzDataSimple::sharedData().transmitOn(4032);
    sdkShowToast(u8"手机号绑定完成", view());
    sdkAfter(
        kReturnSeconds,
        [this] {
            // Popping to the root leaves both binding steps at once, where a single pop would
            // bring back the phone number page.
            if (SdkNavigationController* nav = navigationController())
                nav->popToRootViewControllerAnimated(true);
        },
        shared_from_this());
}

void BindMobileVerifyViewController::back() {
    sdkPopIfOnTop(this);
}

void BindMobileVerifyViewController::quit(bool bySender) {
    sdkQuitAccountCentre(bySender);
}

void BindMobileVerifyViewController::hideKeyboard() {
    // Either field may have the keyboard, so both give it up.
    verifyTextfield->resignFirstResponder();
    pwd->resignFirstResponder();
}
