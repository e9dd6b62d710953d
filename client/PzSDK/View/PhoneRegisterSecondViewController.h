// The second step of the registration by phone: the code sent by the first
// step (with the resend countdown started at load) and the new account's
// password. A registration the service refuses shows its text and changes
// nothing; one it takes stores the phone's account with the registration's
// token, tells the player, and logs in with the phone and password, whose
// outcome reaches the login callback exactly once, also after the success
// alert closed the pop-up. Main thread only.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "NetManager.h"
#include "SdkAlert.h"
#include "SdkResendCountdown.h"
#include "SdkViewController.h"

class CustomTextField;
class SdkButton;

class PhoneRegisterSecondViewController : public SdkViewController {
public:
    // The success alert's tag; any of its buttons closes the pop-up.
    static constexpr int kRegisteredAlertTag = 200;

    PhoneRegisterSecondViewController() = default;
    ~PhoneRegisterSecondViewController() override;
    static void registerPage();

    std::string className() const override { return "PhoneRegisterSecondViewController"; }
    bool shouldAutorotate() const override { return true; }
    int supportedInterfaceOrientations() const override { return kSdkOrientationLandscape; }
    void viewDidDisappear(bool animated) override;

    void setBlock(SdkCompletion block) { m_block = std::move(block); }
    void setPhone(const std::string& number) { phone = number; }

    void getVerifyCode();
    void registerDone();
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex);
    void back();
    void quit(bool bySender);
    void hideKeyboard();
    const SdkResendCountdown& countdown() const { return m_countdown; }

    std::string phone;
    // Outlets, owned by the page's view.
    CustomTextField* verify = nullptr;
    CustomTextField* pwd = nullptr;
    SdkButton* btn = nullptr;
    SdkButton* registerButton = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void refuse(const std::string& message);
    void onRegistered(const std::string& password, const nlohmann::json& reply, const SdkError* error);

    SdkCompletion m_block;
    SdkResendCountdown m_countdown;
};
