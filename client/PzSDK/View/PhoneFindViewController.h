// Password recovery by the bound phone, in the login pop-up: a code is asked
// for as the page opens (a count-down of 120 s guards the resend), then the
// code and a new password reset the password; the account store takes the new
// password under the phone, the page logs in with it at once, hands the result
// without its token to the login callback and closes the pop-up. Main thread.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "NetManager.h"
#include "SdkResendCountdown.h"
#include "SdkViewController.h"

class CustomTextField;
class SdkButton;

class PhoneFindViewController : public SdkViewController {
public:
    PhoneFindViewController() = default;
    static void registerPage();
    std::string className() const override { return "PhoneFindViewController"; }

    void setBlock(SdkCompletion block) { m_block = std::move(block); }
    void setPhone(const std::string& value) { phone = value; }
    void getVerifyCode();
    void registerDone();
    // Stores the phone's account, its new password and the login's token for the app key.
    void saveAccount(const nlohmann::json& result);
    // The get-code control's count-down from 120 s.
    void startTimer();
    void back();
    // bySender: the player pressed the close button.
    void quit(bool bySender);
    void viewDidDisappear(bool animated) override;

    std::string phone;
    // Outlets, owned by the page's view.
    CustomTextField* verify = nullptr;
    CustomTextField* pwd = nullptr;
    SdkButton* btn = nullptr;
    SdkButton* doneButton = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void onReset(const std::string& newPassword, const nlohmann::json& reply, const SdkError* error);
    void onLogin(const std::string& newPassword, const nlohmann::json& result, const SdkError* error);

    SdkCompletion m_block;
    std::string m_sNewPassword; // while the account is stored
    SdkResendCountdown timer;
};
