#include "SdkRecoveryPage.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "AccountPageKit.h"
#include "SdkAccountPages.h"
#include "SdkNavigationController.h"

void SdkRecoveryPage::loginWithNewPassword(const std::string& newPassword) {
    account_page::toast(u8"密码修改成功！正在登录...", view());
    const std::string& name = recoveredName();
    Account changed;
    changed.name = name;
    changed.pwd = newPassword;
    AccountManager::modifyPwd(changed);
    account_page::showWait(view());
    const SdkPageHold hold(shared_from_this());
    NetManager::shareManager().loginWithName(
        name, newPassword, "0", [this, hold, newPassword](const nlohmann::json& result, const SdkError* e) {
            if (std::shared_ptr<SdkViewController> page = hold.take())
                onLogin(newPassword, result, e);
        });
}

void SdkRecoveryPage::onLogin(const std::string& newPassword, const nlohmann::json& result, const SdkError* error) {
    account_page::hideWait();
    if (error != nullptr) {
        onLoginFailed(*error);
        return;
    }
    m_sNewPassword = newPassword;
    saveAccount(result);
    m_sNewPassword.clear();
    if (m_block)
        m_block(account_page::withoutTokens(result), nullptr);
    quit(false);
}

void SdkRecoveryPage::saveAccount(const nlohmann::json& result) {
    account_page::storeRecoveredAccount(recoveredName(), m_sNewPassword, result);
}

void SdkRecoveryPage::back() {
    if (SdkNavigationController* nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void SdkRecoveryPage::quit(bool bySender) {
    sdkQuitLoginPopup(bySender);
}
