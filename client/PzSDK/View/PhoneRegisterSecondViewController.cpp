#include "PhoneRegisterSecondViewController.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "AccountPageKit.h"
#include "CustomTextField.h"
#include "PzDataSimple.h"
#include "SdkAccountPages.h"
#include "SdkButton.h"
#include "SdkHelper.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"

namespace PhoneRegisterSecondViewController_cpp {

// The success alert outlives nothing: it answers the page only while the page
// lives, through this relay of the one page waiting for it.
class AlertRelay final : public SdkAlertDelegate {
public:
    std::weak_ptr<SdkViewController> page;
    void alertClickedButtonAtIndex(int tag, int buttonIndex) override {
        std::shared_ptr<SdkViewController> held = page.lock();
        if (auto* p = dynamic_cast<PhoneRegisterSecondViewController*>(held.get()))
            p->alertViewClickedButtonAtIndex(tag, buttonIndex);
    }
};

AlertRelay& relay() {
    static AlertRelay r;
    return r;
}

} // namespace PhoneRegisterSecondViewController_cpp

void PhoneRegisterSecondViewController::registerPage() {
    sdkRegisterPage("PhoneRegisterSecondViewController", [](const SdkPageArgs& args) {
        auto page = std::make_shared<PhoneRegisterSecondViewController>();
        page->setBlock(args.completion);
        return page;
    });
}

PhoneRegisterSecondViewController::~PhoneRegisterSecondViewController() {
    m_countdown.stop();
}

SdkView* PhoneRegisterSecondViewController::loadView() {
    SdkView* v = sdkMakePageView();
    sdkAddHeading(v, u8"手机注册");
    sdkAddBackButton(v, [this] { back(); });
    sdkAddCloseButton(v, [this] { quit(true); });
    verify = sdkAddField(v, 56, "verify", false);
    verify->setFrame(SdkRect(20, 56, 128, 36));
    btn = new SdkButton(SdkRect(156, 56, 97, 36));
    btn->setBackgroundColor(0xFF4A90D9u);
    btn->setTitleFontSize(13);
    btn->setTitle(u8"重新获取");
    btn->setTitleColor(0xFFFFFFFFu);
    btn->setTitleColor(0xFFDDDDDDu, kSdkStateDisabled);
    btn->setOutlet("btn");
    btn->addAction([this](SdkButton*) { getVerifyCode(); });
    v->addSubview(btn);
    pwd = sdkAddField(v, 102, "pwd", true);
    registerButton = sdkAddWideButton(v, 170, u8"完成注册", "registerButton", [this] { registerDone(); });
    return v;
}

void PhoneRegisterSecondViewController::viewDidLoad() {
    verify->setTitle(u8"验证码");
    pwd->setTitle(u8"新密码");
    pwd->setPlaceholder(u8"请输入密码,长度为6-20位");
    // The first step has just sent a code.
    m_countdown.start(btn, u8"重新获取");
    verify->setOnReturn([this](SdkTextField*) { pwd->becomeFirstResponder(); });
    pwd->setOnReturn([this](SdkTextField*) { hideKeyboard(); });
    sdkLiftWhileEditing(pwd, this);
}

void PhoneRegisterSecondViewController::viewDidDisappear(bool) {
    m_countdown.stop();
}

void PhoneRegisterSecondViewController::getVerifyCode() {
    PzDataSimple::sharedData().transmitOn(1026);
    m_countdown.start(btn, u8"重新获取");
    SdkPageHold hold(shared_from_this());
    NetManager::shareManager().getCodeWithPhone(phone, 0, [hold](const nlohmann::json& result, const SdkError* error) {
        if (!hold.take())
            return;
        if (error != nullptr || !result.is_object() || !result.contains("result"))
            return;
        SdkAlert alert;
        alert.title = u8"成功";
        alert.message = u8"验证码获取成功,请注意查收";
        alert.buttons = {u8"确定"};
        sdkShowAlert(alert);
    });
}

void PhoneRegisterSecondViewController::refuse(const std::string& message) {
    PzDataSimple::sharedData().transmitOn(1029);
    sdkShowToast(message, view());
}

void PhoneRegisterSecondViewController::registerDone() {
    PzDataSimple::sharedData().transmitOn(1027);
    const std::string password = pwd->text();
    const std::string code = verify->text();
    if (!checkPassword(password)) {
        refuse(u8"请输入密码,长度为6-20位");
        return;
    }
    if (code.empty()) {
        refuse(u8"请输入验证码");
        return;
    }
    hideKeyboard();
    SdkScreen::shared().showActivityToast(std::string(), verify);
    SdkPageHold hold(shared_from_this());
    NetManager::shareManager().phoneRegisterWithPhone(
        phone, password, code, [this, hold, password](const nlohmann::json& reply, const SdkError* error) {
            if (std::shared_ptr<SdkViewController> page = hold.take())
                onRegistered(password, reply, error);
        });
}

void PhoneRegisterSecondViewController::onRegistered(const std::string& password, const nlohmann::json& reply,
                                                     const SdkError* error) {
    SdkScreen::shared().hideActivityToast();
    if (error != nullptr) {
        sdkShowToast(u8"网络连接失败", view());
        return;
    }
    if (reply.is_object() && reply.contains("err_detail")) {
        SdkAlert alert;
        alert.title = u8"出错了";
        alert.message = sdkJsonString(reply, "err_detail");
        alert.buttons = {u8"确定"};
        sdkShowAlert(alert);
        return;
    }
    PhoneRegisterSecondViewController_cpp::relay().page = shared_from_this();
    SdkAlert alert;
    alert.title = u8"注册成功";
    alert.message = u8"帐号注册完成";
    alert.buttons = {u8"确定"};
    alert.tag = kRegisteredAlertTag;
    alert.delegate = &PhoneRegisterSecondViewController_cpp::relay();
    sdkShowAlert(alert);
    PzDataSimple::sharedData().transmitOn(1028);

    sdkStoreRegisteredAccount(phone, password, reply, "phone's account");

    // The login runs on after the pop-up closed: it holds only the callback,
    // which it calls once whatever the HTTP API does later.
    SdkCompletion block = m_block;
    auto called = std::make_shared<bool>(false);
    NetManager::shareManager().loginWithName(phone, password, "0",
                                             [block, called](const nlohmann::json& result, const SdkError* e) {
                                                 if (!block || *called)
                                                     return;
                                                 *called = true;
                                                 if (e != nullptr)
                                                     block(nlohmann::json(), e);
                                                 else
                                                     block(account_page::withoutTokens(result), nullptr);
                                             });
}

void PhoneRegisterSecondViewController::alertViewClickedButtonAtIndex(int tag, int) {
    if (tag == kRegisteredAlertTag)
        quit(false);
}

void PhoneRegisterSecondViewController::back() {
    sdkPopIfOnTop(this);
}

void PhoneRegisterSecondViewController::quit(bool bySender) {
    sdkQuitLoginPopup(bySender);
}

void PhoneRegisterSecondViewController::hideKeyboard() {
    verify->resignFirstResponder();
    pwd->resignFirstResponder();
}
