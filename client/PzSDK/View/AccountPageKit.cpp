#include "AccountPageKit.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "CustomTextField.h"
#include "NetManager.h"
#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "SdkViewController.h"

namespace AccountPageKit_cpp {

SdkButton* cornerButton(SdkView* parent, float x, const std::string& title, const std::string& outlet,
                        std::function<void()> action) {
    auto* b = new SdkButton(SdkRect(x, 6, 48, 26));
    b->setBackgroundColor(0xFF8A8F99u);
    b->setTitleFontSize(13);
    b->setTitle(title);
    b->setOutlet(outlet);
    b->addAction([action](SdkButton*) { action(); });
    parent->addSubview(b);
    return b;
}

} // namespace AccountPageKit_cpp

namespace account_page {

Frame makeFrame(const std::string& heading, std::function<void()> back, std::function<void()> quit) {
    Frame f;
    f.view = new SdkView(SdkRect(0, 0, kWidth, kHeight));
    f.view->setBackgroundColor(0xFFF4F4F4u);
    f.heading = addLabel(f.view, SdkRect(60, 6, kWidth - 120, 26), heading, "titleLabel", 16);
    f.heading->setAlignment(kSdkAlignCenter);
    if (back)
        f.back = AccountPageKit_cpp::cornerButton(f.view, 6, u8"返回", "backButton", std::move(back));
    if (quit)
        f.quit = AccountPageKit_cpp::cornerButton(f.view, kWidth - 54, u8"关闭", "quitButton", std::move(quit));
    return f;
}

CustomTextField* addField(SdkView* parent, const SdkRect& frame, const std::string& title, const std::string& outlet,
                          bool secure) {
    auto* field = new CustomTextField(frame);
    field->setBackgroundColor(0xFFFFFFFFu);
    field->setTitle(title);
    field->setSecureTextEntry(secure);
    field->setClearButtonMode(kSdkViewModeWhileEditing);
    field->setOutlet(outlet);
    parent->addSubview(field);
    return field;
}

SdkButton* addButton(SdkView* parent, const SdkRect& frame, const std::string& title, const std::string& outlet,
                     std::function<void()> action) {
    auto* b = new SdkButton(frame);
    b->setBackgroundColor(0xFFFF8C00u);
    b->setTitleFontSize(14);
    b->setTitle(title);
    b->setTitleColor(0xFFFFFFFFu);
    b->setOutlet(outlet);
    if (action)
        b->addAction([action](SdkButton*) { action(); });
    parent->addSubview(b);
    return b;
}

SdkLabel* addLabel(SdkView* parent, const SdkRect& frame, const std::string& text, const std::string& outlet,
                   float fontSize) {
    auto* l = new SdkLabel(frame);
    l->setFontSize(fontSize);
    l->setTextColor(0xFF333333u);
    l->setText(text);
    l->setOutlet(outlet);
    parent->addSubview(l);
    return l;
}

void showWait(SdkView* over) {
    SdkScreen::shared().showActivityToast(std::string(), over);
}

void hideWait() {
    SdkScreen::shared().hideActivityToast();
}

void toast(const std::string& utf8, SdkView* over) {
    sdkShowToast(utf8, over);
}

void closePopup(SdkViewController* page) {
    SdkScreen& screen = SdkScreen::shared();
    std::shared_ptr<SdkViewController> popup = screen.popup();
    SdkNavigationController* nav = page != nullptr ? page->navigationController() : nullptr;
    if (popup && (popup.get() == page || (nav != nullptr && popup.get() == nav)))
        screen.dismissPopup(2);
}

void closeCentre(SdkViewController* page, bool bySender) {
    closePopup(page);
    if (!bySender)
        return;
    std::function<void()> dismiss = std::move(NetManager::shareManager().dismissBlock);
    NetManager::shareManager().dismissBlock = nullptr;
    if (dismiss)
        dismiss();
}

void reportLoginViewClosed() {
    sdkFacadeClose(1);
}

std::shared_ptr<std::shared_ptr<SdkViewController>> holdUntilAnswered(std::shared_ptr<SdkViewController> page) {
    return std::make_shared<std::shared_ptr<SdkViewController>>(std::move(page));
}

std::string textOf(const nlohmann::json& object, const char* key) {
    if (!object.is_object() || !object.contains(key))
        return std::string();
    const nlohmann::json& v = object[key];
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_number())
        return v.dump();
    return std::string();
}

const nlohmann::json* resultOf(const nlohmann::json& reply) {
    if (!reply.is_object())
        return nullptr;
    auto it = reply.find("result");
    return it != reply.end() && it->is_object() ? &*it : nullptr;
}

std::string shownAccount() {
    const std::shared_ptr<UserInfo> user = NetManager::shareManager().userLogin;
    if (!user)
        return std::string();
    return !user->phone.empty() ? user->phone : user->nickname;
}

std::string securityLevel(const nlohmann::json& info) {
    const int bound = (textOf(info, "mobile").empty() ? 0 : 1) + (textOf(info, "security_question").empty() ? 0 : 1);
    return bound == 2 ? u8"高" : bound == 1 ? u8"中" : u8"低";
}

} // namespace account_page
