#include "SdkAccountPages.h"

#include <nlohmann/json.hpp>

#include "Account.h"
#include "CustomTextField.h"
#include "AccountManager.h"
#include "NetManager.h"
#include "PzSDKValues.h"
#include "SdkButton.h"
#include "SdkHttpTransport.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "SdkTextField.h"
#include "SdkView.h"
#include "SdkViewController.h"
#include "app_os.h"

void sdkQuitLoginPopup(bool bySender) {
    SdkScreen::shared().dismissPopup(2);
    if (bySender)
        sdkFacadeClose(1);
}

void sdkQuitAccountCentre(bool bySender) {
    SdkScreen::shared().dismissPopup(2);
    if (!bySender)
        return;
    // Taken out first: the callback may open the centre again and leave a new one.
    std::function<void()> dismiss = std::move(NetManager::shareManager().dismissBlock);
    NetManager::shareManager().dismissBlock = nullptr;
    if (dismiss)
        dismiss();
}

std::string sdkShownAccount() {
    const std::shared_ptr<UserInfo>& user = NetManager::shareManager().userLogin;
    if (!user)
        return std::string();
    return user->phone.empty() ? user->nickname : user->phone;
}

std::string sdkJsonString(const nlohmann::json& info, const char* key) {
    if (!info.is_object() || !info.contains(key))
        return std::string();
    const nlohmann::json& v = info[key];
    if (v.is_string())
        return v.get<std::string>();
    return v.is_number() ? v.dump() : std::string();
}

std::string sdkSecurityLevel(const nlohmann::json& info) {
    const int bound =
        (sdkJsonString(info, "mobile").empty() ? 0 : 1) + (sdkJsonString(info, "security_question").empty() ? 0 : 1);
    return bound == 2 ? u8"高" : bound == 1 ? u8"中" : u8"低";
}

void sdkLiftWhileEditing(SdkTextField* field, SdkViewController* page) {
    // The page outlives its field (the field is in the page's view).
    field->setOnBeginEditing(
        [page](SdkTextField*) { page->view()->setFrame(SdkRect(0, -20, kSdkPageWidth, kSdkPageHeight)); });
    field->setOnEndEditing(
        [page](SdkTextField*) { page->view()->setFrame(SdkRect(0, 0, kSdkPageWidth, kSdkPageHeight)); });
}

void sdkPopIfOnTop(SdkViewController* page) {
    SdkNavigationController* nav = page->navigationController();
    if (nav != nullptr && nav->topViewController().get() == page)
        nav->popViewControllerAnimated(true);
}

bool sdkCodeSent(const nlohmann::json& result, const SdkError* error, SdkView* over, const char* request) {
    if (error != nullptr) {
        if (sdkHttpUnreachable(error->code))
            sdkShowToast(u8"网络连接失败", over);
        else if (error->code == kSdkHttpBadStatus)
            sdkShowToast(u8"该手机已经被其他用户绑定", over);
        else
            appLog("sdk: the %s code request failed (%d)", request, error->code);
        return false;
    }
    return result.is_object() && result.contains("result");
}

Account sdkStoreLoginAccount(const std::string& name, const std::string& password, const std::string& tokenKey,
                             const std::string& tokenSecret, const char* what) {
    Account account;
    account.name = name;
    account.pwd = password;
    LoginInfo info;
    info.appkey = PzSDKValues::current().appKey;
    info.tokenKey = tokenKey;
    info.tokenSecret = tokenSecret;
    account.addLoginInfo(info);
    if (!AccountManager::storeAccount(account))
        appLog("sdk: the %s could not be stored", what);
    return account;
}

void sdkStoreRegisteredAccount(const std::string& name, const std::string& password, const nlohmann::json& reply,
                               const char* what) {
    const nlohmann::json registered = reply.is_object() && reply.contains("result") ? reply["result"] : nullptr;
    sdkStoreLoginAccount(name, password, sdkJsonString(registered, "token_key"),
                         sdkJsonString(registered, "token_secret"), what);
}

SdkView* sdkMakePageView() {
    auto* v = new SdkView(SdkRect(0, 0, kSdkPageWidth, kSdkPageHeight));
    v->setBackgroundColor(0xFFF4F4F4u);
    return v;
}

SdkLabel* sdkAddHeading(SdkView* parent, const std::string& utf8) {
    auto* heading = new SdkLabel(SdkRect(44, 10, kSdkPageWidth - 88, 24));
    heading->setFontSize(16);
    heading->setAlignment(kSdkAlignCenter);
    heading->setTextColor(0xFF333333u);
    heading->setText(utf8);
    heading->setOutlet("titleLabel");
    parent->addSubview(heading);
    return heading;
}

namespace SdkAccountPages_cpp {

SdkButton* cornerButton(SdkView* parent, float x, const std::string& utf8, const std::string& outlet,
                        std::function<void()> action) {
    auto* button = new SdkButton(SdkRect(x, 6, 32, 32));
    button->setTitleFontSize(18);
    button->setTitle(utf8);
    button->setTitleColor(0xFF666666u);
    button->setOutlet(outlet);
    button->addAction([action](SdkButton*) { action(); });
    parent->addSubview(button);
    return button;
}

} // namespace SdkAccountPages_cpp

SdkButton* sdkAddBackButton(SdkView* parent, std::function<void()> action) {
    return SdkAccountPages_cpp::cornerButton(parent, 6, u8"<", "backButton", std::move(action));
}

SdkButton* sdkAddCloseButton(SdkView* parent, std::function<void()> action) {
    return SdkAccountPages_cpp::cornerButton(parent, kSdkPageWidth - 38, u8"×", "closeButton", std::move(action));
}

CustomTextField* sdkAddField(SdkView* parent, float y, const std::string& outlet, bool secure) {
    auto* field = new CustomTextField(SdkRect(20, y, kSdkPageWidth - 40, 36));
    field->setBackgroundColor(0xFFFFFFFFu);
    field->setSecureTextEntry(secure);
    field->setClearButtonMode(kSdkViewModeWhileEditing);
    field->setOutlet(outlet);
    parent->addSubview(field);
    return field;
}

SdkButton* sdkAddWideButton(SdkView* parent, float y, const std::string& utf8, const std::string& outlet,
                            std::function<void()> action) {
    auto* button = new SdkButton(SdkRect(20, y, kSdkPageWidth - 40, 36));
    button->setBackgroundColor(0xFFFF8C00u);
    button->setTitleFontSize(15);
    button->setTitle(utf8);
    button->setTitleColor(0xFFFFFFFFu);
    button->setOutlet(outlet);
    button->addAction([action](SdkButton*) { action(); });
    parent->addSubview(button);
    return button;
}

SdkLabel* sdkAddLine(SdkView* parent, float y, const std::string& outlet) {
    auto* line = new SdkLabel(SdkRect(20, y, kSdkPageWidth - 40, 22));
    line->setFontSize(14);
    line->setTextColor(0xFF333333u);
    line->setOutlet(outlet);
    parent->addSubview(line);
    return line;
}
