#include "PhoneFindViewController.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "AccountPageKit.h"
#include "CustomTextField.h"
#include "PzDataSimple.h"
#include "SdkAccountPages.h"
#include "SdkAlert.h"
#include "SdkButton.h"
#include "SdkHelper.h"
#include "SdkHttpTransport.h"
#include "SdkPageFactory.h"
#include "app_os.h"

namespace PhoneFindViewController_cpp {

// The service's code for a password recovery.
const int kCodeForPassword = 1;

bool succeeded(const nlohmann::json& reply) {
    const nlohmann::json* result = account_page::resultOf(reply);
    if (result == nullptr)
        return false;
    auto it = result->find("success");
    return it != result->end() && it->is_number_integer() && it->get<long long>() == 1;
}

} // namespace PhoneFindViewController_cpp

void PhoneFindViewController::registerPage() {
    sdkRegisterPage("PhoneFindViewController", [](const SdkPageArgs& args) {
        auto page = std::make_shared<PhoneFindViewController>();
        page->setBlock(args.completion);
        return page;
    });
}

SdkView* PhoneFindViewController::loadView() {
    using namespace account_page;
    Frame f = makeFrame(
        u8"手机找回密码", [this] { back(); }, [this] { quit(true); });
    verify = addField(f.view, SdkRect(16, 50, 150, kFieldHeight), u8"验证码:", "verify");
    btn = addButton(f.view, SdkRect(172, 50, kWidth - 188, kFieldHeight), u8"获取验证码", "btn",
                    [this] { getVerifyCode(); });
    btn->setTitleFontSize(12);
    btn->setBackgroundColor(0xFF4A90D9u);
    pwd = addField(f.view, SdkRect(16, 96, kWidth - 32, kFieldHeight), u8"新密码:", "pwd", true);
    doneButton =
        addButton(f.view, SdkRect(16, 160, kWidth - 32, 36), u8"完成", "doneButton", [this] { registerDone(); });
    verify->setOnReturn([this](SdkTextField*) { pwd->becomeFirstResponder(); });
    return f.view;
}

void PhoneFindViewController::viewDidLoad() {
    verify->setTitle(u8"验证码:");
    pwd->setTitle(u8"新密码:");
    pwd->setPlaceholder(u8"请输入密码,长度为6-20位");
    getVerifyCode();
}

void PhoneFindViewController::viewDidDisappear(bool animated) {
    SdkViewController::viewDidDisappear(animated);
    timer.stop();
}

void PhoneFindViewController::getVerifyCode() {
    PzDataSimple::sharedData().transmitOn(1054);
    const SdkPageHold hold(shared_from_this());
    NetManager::shareManager().getCodeWithPhone(phone, PhoneFindViewController_cpp::kCodeForPassword,
                                                [this, hold](const nlohmann::json&, const SdkError* error) {
                                                    std::shared_ptr<SdkViewController> page = hold.take();
                                                    if (!page)
                                                        return;
                                                    if (error != nullptr) {
                                                        account_page::toast(u8"验证失败", view());
                                                        return;
                                                    }
                                                    SdkAlert alert;
                                                    alert.title = u8"成功";
                                                    alert.message = u8"验证码获取成功,请注意查收";
                                                    alert.buttons = {u8"确定"};
                                                    sdkShowAlert(alert);
                                                    startTimer();
                                                });
}

void PhoneFindViewController::startTimer() {
    timer.start(btn, u8"获取验证码");
}

void PhoneFindViewController::registerDone() {
    const std::string code = verify->text();
    const std::string newPassword = pwd->text();
    if (code.empty() || newPassword.empty()) {
        account_page::toast(u8"请输入验证码或新密码", view());
        return;
    }
    if (!checkPassword(newPassword)) {
        account_page::toast(u8"请输入密码,长度为6-20位", view());
        return;
    }
    account_page::showWait(view());
    const SdkPageHold hold(shared_from_this());
    NetManager::shareManager().forgetPhone(
        phone, newPassword, code, [this, hold, newPassword](const nlohmann::json& reply, const SdkError* error) {
            if (std::shared_ptr<SdkViewController> page = hold.take())
                onReset(newPassword, reply, error);
        });
}

void PhoneFindViewController::onReset(const std::string& newPassword, const nlohmann::json& reply,
                                      const SdkError* error) {
    account_page::hideWait();
    if (error != nullptr) {
        if (sdkHttpUnreachable(error->code))
            account_page::toast(u8"网络连接失败", view());
        else if (error->code == -1 && !error->domain.empty())
            account_page::toast(error->domain, view()); // the service's own reason
        return;
    }
    if (!PhoneFindViewController_cpp::succeeded(reply)) {
        appLog("sdk: the password reset by phone was not confirmed");
        return;
    }
    loginWithNewPassword(newPassword);
}

void PhoneFindViewController::onLoginFailed(const SdkError&) {
    account_page::toast(u8"登录失败", view());
    PzDataSimple::sharedData().transmitOn(1103);
}
