#include "RegisterViewController.h"

#include <memory>
#include <random>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "AccountManager.h"
#include "CustomTextField.h"
#include "OAHovURLRequest.h"
#include "PzDataSimple.h"
#include "SdkAccountPages.h"
#include "SdkAnimation.h"
#include "SdkButton.h"
#include "SdkHelper.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "app_os.h"

namespace RegisterViewController_cpp {

std::function<uint32_t()>& randomSource() {
    static std::function<uint32_t()> source;
    return source;
}

uint32_t systemRandom() {
    static std::random_device device;
    return static_cast<uint32_t>(device());
}

// The server's code for a refusal that carries its own text.
const int kServerRefused = -1;

} // namespace RegisterViewController_cpp

void RegisterViewController::registerPage() {
    sdkRegisterPage("RegisterViewController", [](const SdkPageArgs& args) {
        auto page = std::make_shared<RegisterViewController>();
        page->setBlock(args.completion);
        return page;
    });
}

void RegisterViewController::setRandomSourceForTesting(std::function<uint32_t()> source) {
    RegisterViewController_cpp::randomSource() = std::move(source);
}

std::string RegisterViewController::autoName() {
    const std::function<uint32_t()>& source = RegisterViewController_cpp::randomSource();
    const uint32_t n = source ? source() : RegisterViewController_cpp::systemRandom();
    return "D" + std::to_string(n % 1000000000u);
}

SdkView* RegisterViewController::loadView() {
    SdkView* v = sdkMakePageView();
    sdkAddHeading(v, u8"帐号注册");
    sdkAddBackButton(v, [this] { back(); });
    sdkAddCloseButton(v, [this] { quit(true); });
    name = sdkAddField(v, 56, "name", false);
    pwd = sdkAddField(v, 102, "pwd", true);
    registerButton = sdkAddWideButton(v, 158, u8"注册", "registerButton", [this] { registerAccount(); });
    phoneButton = sdkAddWideButton(v, 206, u8"手机注册", "phoneButton", [this] { phoneRegister(); });
    phoneButton->setBackgroundColor(0xFF4A90D9u);
    return v;
}

void RegisterViewController::viewDidLoad() {
    if (AccountManager::allAccount().empty()) {
        name->setText(autoName());
        pwd->setText(autoPassword());
    }
    name->setTitle(u8"帐号:");
    pwd->setTitle(u8"密码:");
    name->setOnReturn([this](SdkTextField*) { pwd->becomeFirstResponder(); });
    pwd->setOnReturn([this](SdkTextField*) { hideKeyboard(); });
    sdkLiftWhileEditing(pwd, this);
}

void RegisterViewController::refuse(const std::string& message) {
    PzDataSimple::sharedData().transmitOn(1023);
    sdkShowToast(message, view());
}

void RegisterViewController::registerAccount() {
    PzDataSimple::sharedData().transmitOn(1021);
    const std::string typedName = name->text();
    const std::string typedPwd = pwd->text();
    if (typedName.empty() || typedPwd.empty()) {
        refuse(u8"请输入帐号或密码");
        return;
    }
    if (!checkUserName(typedName)) {
        refuse(u8"输入6-16位用户名，必须以字母开头，且只能为字母或数字");
        return;
    }
    if (!checkPassword(typedPwd)) {
        refuse(u8"请输入密码,长度为6-20位");
        return;
    }
    hideKeyboard();
    SdkScreen::shared().showActivityToast(std::string(), view());
    SdkPageHold hold(shared_from_this());
    NetManager::shareManager().quickRegisterWithName(typedName, typedPwd,
                                                     [this, hold](const nlohmann::json& result, const SdkError* error) {
                                                         if (std::shared_ptr<SdkViewController> page = hold.take())
                                                             onRegistered(result, error);
                                                     });
}

void RegisterViewController::onRegistered(const nlohmann::json& result, const SdkError* error) {
    SdkScreen::shared().hideActivityToast();
    if (error != nullptr) {
        const bool ownText = error->code == RegisterViewController_cpp::kServerRefused && !error->domain.empty();
        sdkShowToast(ownText ? error->domain : std::string(u8"网络连接失败"), view());
        return;
    }
    SdkScreen::shared().showActivityToast(std::string(), view());
    saveAccount(result);
    const nlohmann::json registered = result.is_object() && result.contains("result") ? result["result"] : nullptr;
    OAToken token;
    token.key = sdkJsonString(registered, "token_key");
    token.secret = sdkJsonString(registered, "token_secret");
    SdkPageHold hold(shared_from_this());
    NetManager::shareManager().loginAccountVerifyWithToken(
        token, [this, hold](const nlohmann::json& verified, const SdkError* e) {
            if (std::shared_ptr<SdkViewController> page = hold.take())
                onVerified(verified, e);
        });
}

void RegisterViewController::onVerified(const nlohmann::json& result, const SdkError* error) {
    SdkScreen::shared().hideActivityToast();
    if (error != nullptr) {
        sdkShowToast(u8"登录出错，请重新登录", view());
        sdkAfter(
            kBackSeconds, [this] { back(); }, shared_from_this());
        return;
    }
    if (m_block)
        m_block(result, nullptr);
    quit(false);
    PzDataSimple::sharedData().transmitOn(1022);
}

void RegisterViewController::saveAccount(const nlohmann::json& result) {
    sdkStoreRegisteredAccount(name->text(), pwd->text(), result, "registered account");
}

void RegisterViewController::phoneRegister() {
    PzDataSimple::sharedData().transmitOn(1024);
    SdkNavigationController* nav = navigationController();
    if (nav == nullptr) {
        appLog("sdk: the registration is not on a navigation stack");
        return;
    }
    SdkPageArgs args;
    args.completion = m_block;
    nav->pushViewController(sdkMakePage("PhoneRegisterViewController", args), true);
}

void RegisterViewController::back() {
    sdkPopIfOnTop(this); // the delayed return may find the page left already
}

void RegisterViewController::quit(bool bySender) {
    sdkQuitLoginPopup(bySender);
}

void RegisterViewController::hideKeyboard() {
    name->resignFirstResponder();
    pwd->resignFirstResponder();
}
