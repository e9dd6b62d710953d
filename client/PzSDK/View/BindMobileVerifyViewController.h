// Binding a phone, step 2: the code sent by step 1 (the resend countdown
// started at load) and the account's password; the binding goes out signed
// with the logged-in user's token, and a success returns to the account centre
// a second after its toast. Main thread only.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "NetManager.h"
#include "SdkResendCountdown.h"
#include "SdkViewController.h"

class CustomTextField;
class SdkButton;

class BindMobileVerifyViewController : public SdkViewController {
public:
    static constexpr float kReturnSeconds = 1.0f;

    BindMobileVerifyViewController() = default;
    ~BindMobileVerifyViewController() override;
    static void registerPage();

    std::string className() const override { return "BindMobileVerifyViewController"; }
    void viewDidDisappear(bool animated) override;

    void setPhone(const std::string& number) { phone = number; }
    void getVerify();
    void buttonHandler();
    void back();
    void quit(bool bySender);
    void hideKeyboard();
    const SdkResendCountdown& countdown() const { return m_countdown; }

    std::string phone;
    // Outlets, owned by the page's view.
    CustomTextField* verifyTextfield = nullptr;
    CustomTextField* pwd = nullptr;
    SdkButton* getCodeButton = nullptr;
    SdkButton* bindButton = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void onCode(const nlohmann::json& result, const SdkError* error);
    void onBound(const SdkError* error);

    SdkResendCountdown m_countdown;
};
