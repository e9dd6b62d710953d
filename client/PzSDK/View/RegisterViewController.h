// The quick registration of the login pop-up: a name (a generated "D" name on
// a device that never stored an account) and a password, checked here, then
// registered; the new account is stored before its token is verified, and a
// verified registration goes to the login callback as delivered and closes the
// pop-up without a close report. It also opens the registration by phone.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "NetManager.h"
#include "SdkViewController.h"

class CustomTextField;
class SdkButton;

class RegisterViewController : public SdkViewController {
public:
    // The two seconds after a failed verification before the page goes back.
    static constexpr float kBackSeconds = 2.0f;

    RegisterViewController() = default;
    static void registerPage();
    // The source of autoName's number; null restores the system's random source.
    static void setRandomSourceForTesting(std::function<uint32_t()> source);

    std::string className() const override { return "RegisterViewController"; }
    bool shouldAutorotate() const override { return true; }
    int supportedInterfaceOrientations() const override { return kSdkOrientationLandscape; }

    void setBlock(SdkCompletion block) { m_block = std::move(block); }

    void registerAccount();
    void phoneRegister();
    // "D" and the random number modulo 1,000,000,000 in decimal.
    static std::string autoName();
    static std::string autoPassword() { return std::string(); }
    void saveAccount(const nlohmann::json& result);
    void back();
    // bySender: the player's close control (then the closed login view is reported).
    void quit(bool bySender);
    void hideKeyboard();

    // Outlets, owned by the page's view.
    CustomTextField* name = nullptr;
    CustomTextField* pwd = nullptr;
    SdkButton* registerButton = nullptr;
    SdkButton* phoneButton = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void refuse(const std::string& message);
    void onRegistered(const nlohmann::json& result, const SdkError* error);
    void onVerified(const nlohmann::json& result, const SdkError* error);

    SdkCompletion m_block;
};
