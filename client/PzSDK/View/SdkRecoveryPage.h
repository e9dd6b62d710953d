// The last steps the two password recoveries of the login pop-up share: once
// the service confirmed the new password, the account store takes it, the
// page logs in with it, stores the login's token under the account, hands the
// result without its token to the login callback and closes the pop-up. What
// the player is told when that login fails is each page's own. Main thread.
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "NetManager.h"
#include "SdkViewController.h"

class SdkRecoveryPage : public SdkViewController {
public:
    void setBlock(SdkCompletion block) { m_block = std::move(block); }
    // Stores the recovered account, its new password and the login's token for the app key.
    void saveAccount(const nlohmann::json& result);
    void back();
    // bySender: the player pressed the close button.
    void quit(bool bySender);

protected:
    // The account the password was reset for, as the login takes it.
    virtual const std::string& recoveredName() const = 0;
    // The login with the new password did not succeed; the wait mark is down.
    virtual void onLoginFailed(const SdkError& error) = 0;
    // The reset is confirmed: tells the player, corrects the account store and logs in.
    void loginWithNewPassword(const std::string& newPassword);

private:
    void onLogin(const std::string& newPassword, const nlohmann::json& result, const SdkError* error);

    SdkCompletion m_block;
    std::string m_sNewPassword; // while the account is stored
};
