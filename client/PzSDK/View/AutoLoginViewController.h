// The automatic login: the first SDK page a returning player sees, in the SDK
// pop-up. It greets the latest account stored for the game's app key, gives
// three seconds to switch account, then logs in with the stored token; an
// expired token falls back to the stored name and password. A login that
// succeeds goes to the login callback without the token and the pop-up closes
// a second after the welcome line; every failure leads to the login page,
// which gets the same callback. Main thread only.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "NetManager.h"
#include "SdkViewController.h"

class SdkActivityIndicator;
class SdkButton;
class SdkImageView;
class SdkLabel;

class AutoLoginViewController : public SdkViewController {
public:
    static constexpr float kWaitSeconds = 3.0f;
    static constexpr float kCloseSeconds = 1.0f;

    AutoLoginViewController() = default;
    // Makes the page factory make this page for its class name.
    static void registerPage();

    std::string className() const override { return "AutoLoginViewController"; }
    bool shouldAutorotate() const override { return true; }
    int supportedInterfaceOrientations() const override { return kSdkOrientationLandscape; }

    void setBlock(SdkCompletion block) { m_block = std::move(block); }
    // The switch control's action.
    void chooseAccount();
    void autoLogin();
    // Stores the account again with the result's token for the app key.
    void saveAccount(const nlohmann::json& result);
    void quit();

    bool chooseFalg = false;
    Account account;
    // Outlets, owned by the page's view.
    SdkLabel* showLable = nullptr;
    SdkLabel* accountLabel = nullptr;
    SdkImageView* logo = nullptr;
    SdkButton* button = nullptr;
    SdkActivityIndicator* activityView = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void startLoading();
    void onVerified(const nlohmann::json& result, const SdkError* error);
    void onPasswordLogin(const nlohmann::json& result, const SdkError* error);
    // Hands the result without its token to the callback, greets and closes later.
    void succeed(const nlohmann::json& result, bool showLogo);
    void pushLoginPage(bool animated);
    // A login that failed otherwise than by a refused password: the error alert and the login page.
    void failToLoginPage();

    SdkCompletion m_block;
};
