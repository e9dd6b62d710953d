#include "PhoneRegisterViewController.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CustomTextField.h"
#include "PhoneRegisterSecondViewController.h"
#include "PzDataSimple.h"
#include "SdkAccountPages.h"
#include "SdkButton.h"
#include "SdkHelper.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"

void PhoneRegisterViewController::registerPage() {
    sdkRegisterPage("PhoneRegisterViewController", [](const SdkPageArgs& args) {
        auto page = std::make_shared<PhoneRegisterViewController>();
        page->setBlock(args.completion);
        return page;
    });
}

SdkView* PhoneRegisterViewController::loadView() {
    SdkView* v = sdkMakePageView();
    sdkAddHeading(v, u8"手机注册");
    sdkAddBackButton(v, [this] { back(); });
    sdkAddCloseButton(v, [this] { quit(true); });
    phone = sdkAddField(v, 70, "phone", false);
    nextButton = sdkAddWideButton(v, 140, u8"下一步", "nextButton", [this] { step1Regsiter(nextButton); });
    return v;
}

void PhoneRegisterViewController::viewDidLoad() {
    phone->setTitle(u8"手机号:");
    phone->setOnReturn([this](SdkTextField*) { hideKeyboard(); });
}

void PhoneRegisterViewController::step1Regsiter(SdkButton* sender) {
    PzDataSimple::sharedData().transmitOn(1025);
    hideKeyboard();
    const std::string number = phone->text();
    if (!checkMobile(number)) {
        sdkShowToast(u8"请正确输入手机号", view());
        return;
    }
    if (sender != nullptr)
        sender->setEnabled(false);
    SdkScreen::shared().showActivityToast(std::string(), view());
    SdkPageHold hold(shared_from_this());
    NetManager::shareManager().getCodeWithPhone(
        number, 0, [this, hold, number, sender](const nlohmann::json& result, const SdkError* error) {
            if (std::shared_ptr<SdkViewController> page = hold.take())
                onCode(number, sender, result, error);
        });
}

void PhoneRegisterViewController::onCode(const std::string& number, SdkButton* sender, const nlohmann::json& result,
                                         const SdkError* error) {
    if (sender != nullptr)
        sender->setEnabled(true);
    SdkScreen::shared().hideActivityToast();
    if (!sdkCodeSent(result, error, view(), "registration"))
        return;
    SdkNavigationController* nav = navigationController();
    if (nav == nullptr)
        return;
    SdkPageArgs args;
    args.completion = m_block;
    std::shared_ptr<SdkViewController> next = sdkMakePage("PhoneRegisterSecondViewController", args);
    if (auto* second = dynamic_cast<PhoneRegisterSecondViewController*>(next.get()))
        second->setPhone(number);
    nav->pushViewController(next, true);
}

void PhoneRegisterViewController::back() {
    sdkPopIfOnTop(this);
}

void PhoneRegisterViewController::quit(bool bySender) {
    sdkQuitLoginPopup(bySender);
}

void PhoneRegisterViewController::hideKeyboard() {
    phone->resignFirstResponder();
}
