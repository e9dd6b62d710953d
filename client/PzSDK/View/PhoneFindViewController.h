// Password recovery by the bound phone, in the login pop-up: a code is asked
// for as the page opens (a count-down of 120 s guards the resend), then the
// code and a new password reset the password; the account store takes the new
// password under the phone, the page logs in with it at once, hands the result
// without its token to the login callback and closes the pop-up. Main thread.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "SdkResendCountdown.h"
#include "NetManager.h"
#include "SdkRecoveryPage.h"

class CustomTextField;
class SdkButton;

class PhoneFindViewController : public SdkRecoveryPage {
public:
    PhoneFindViewController() = default;
    static void registerPage();
    std::string className() const override { return "PhoneFindViewController"; }

    void setPhone(const std::string& value) { phone = value; }
    void getVerifyCode();
    void registerDone();
    // The get-code control's count-down from 120 s.
    void startTimer();
    void viewDidDisappear(bool animated) override;

    std::string phone;
    // Outlets, owned by the page's view.
    CustomTextField* verify = nullptr;
    CustomTextField* pwd = nullptr;
    SdkButton* btn = nullptr;
    SdkButton* doneButton = nullptr;

protected:
    const std::string& recoveredName() const override { return phone; }
    void onLoginFailed(const SdkError& error) override;
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void onReset(const std::string& newPassword, const nlohmann::json& reply, const SdkError* error);
    SdkResendCountdown timer;
};
