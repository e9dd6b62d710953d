#include "PasswordModifyViewController.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "AccountPageKit.h"
#include "CustomTextField.h"
#include "PzDataSimple.h"
#include "SdkAccountPages.h"
#include "SdkAnimation.h"
#include "SdkButton.h"
#include "SdkHelper.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkScrollView.h"
#include "app_os.h"

namespace PasswordModifyViewController_cpp {

// The type of a password change in the security update.
const int kPasswordChange = 2;

} // namespace PasswordModifyViewController_cpp

SdkView* PasswordModifyViewController::loadView() {
    using namespace account_page;
    Frame f = makeFrame(
        u8"修改密码", [this] { back(); }, [this] { quit(true); });
    bgScrollView = new SdkScrollView(SdkRect(0, 38, kWidth, kHeight - 38));
    bgScrollView->setOutlet("bgScrollView");
    bgScrollView->setContentSize(kWidth, kHeight - 38);
    f.view->addSubview(bgScrollView);
    addLabel(bgScrollView, SdkRect(16, 4, 50, 22), u8"帐号:", "nameCaption");
    name = addLabel(bgScrollView, SdkRect(66, 4, kWidth - 82, 22), std::string(), "name");
    name->setTextColor(0xFFFF8C00u);
    oldPassword = addField(bgScrollView, SdkRect(16, 34, kWidth - 32, kFieldHeight), u8"旧密码:", "oldPassword", true);
    aNewPassword =
        addField(bgScrollView, SdkRect(16, 80, kWidth - 32, kFieldHeight), u8"新密码:", "aNewPassword", true);
    submitButton = addButton(bgScrollView, SdkRect(16, 140, kWidth - 32, 36), u8"确认修改", "submitButton",
                             [this] { buttonHandler(); });
    scrollWhileEditing(oldPassword, bgScrollView, 0);
    scrollWhileEditing(aNewPassword, bgScrollView, 50);
    oldPassword->setOnReturn([this](SdkTextField*) { aNewPassword->becomeFirstResponder(); });
    aNewPassword->setOnReturn([this](SdkTextField*) { hideKeyboard(); });
    return f.view;
}

void PasswordModifyViewController::viewDidLoad() {
    name->setText(sdkShownAccount());
    oldPassword->setTitle(u8"旧密码:");
    aNewPassword->setTitle(u8"新密码:");
    aNewPassword->setPlaceholder(u8"请输入密码,长度为6-20位");
}

void PasswordModifyViewController::hideKeyboard() {
    bgScrollView->setContentOffset(0, 0, true);
}

void PasswordModifyViewController::buttonHandler() {
    const std::string oldText = oldPassword->text();
    const std::string newText = aNewPassword->text();
    if (!checkPassword(newText) || !checkPassword(oldText)) {
        PzDataSimple::sharedData().transmitOn(4022);
        account_page::toast(u8"密码长度为6-20，请重新输入", view());
        return;
    }
    const OAParameters content = {{"type", "2"}, {"old_password", oldText}, {"new_password", newText}};
    const SdkPageHold hold(shared_from_this());
    NetManager::shareManager().updateUserInfoWithContent(
        content, PasswordModifyViewController_cpp::kPasswordChange,
        [this, hold, newText](const nlohmann::json&, const SdkError* error) {
            if (std::shared_ptr<SdkViewController> page = hold.take())
                onChanged(newText, error);
        });
}

void PasswordModifyViewController::onChanged(const std::string& newPassword, const SdkError* error) {
    if (error != nullptr) {
        account_page::toast(u8"密码修改失败", view());
        return;
    }
    PzDataSimple::sharedData().transmitOn(4021);
    account_page::toast(u8"密码修改完成", view());
    Account changed;
    changed.name = NetManager::shareManager().userName;
    if (changed.name.empty()) {
        const std::vector<Account> stored = AccountManager::allAccount();
        if (!stored.empty())
            changed.name = stored.front().name;
    }
    if (changed.name.empty()) {
        appLog("sdk: no account is stored to take the new password");
    } else {
        changed.pwd = newPassword;
        AccountManager::modifyPwd(changed);
    }
    // Back to the centre unless the player left this page meanwhile.
    sdkAfter(
        kReturnSeconds,
        [this] {
            SdkNavigationController* nav = navigationController();
            if (nav != nullptr && nav->topViewController().get() == this)
                back();
        },
        shared_from_this());
}

void PasswordModifyViewController::back() {
    if (SdkNavigationController* nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void PasswordModifyViewController::quit(bool bySender) {
    sdkQuitAccountCentre(bySender);
}
