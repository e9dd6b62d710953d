#include "QuestionFindViewController.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "AccountPageKit.h"
#include "CustomTextField.h"
#include "PzDataSimple.h"
#include "SdkAccountPages.h"
#include "SdkButton.h"
#include "SdkHelper.h"
#include "SdkHttpTransport.h"
#include "SdkLabel.h"
#include "SdkPageFactory.h"
#include "SdkScrollView.h"
#include "app_os.h"

namespace QuestionFindViewController_cpp {

// Characters of a UTF-8 text (its code points).
int characters(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace QuestionFindViewController_cpp

void QuestionFindViewController::registerPage() {
    sdkRegisterPage("QuestionFindViewController", [](const SdkPageArgs& args) {
        auto page = std::make_shared<QuestionFindViewController>();
        page->setBlock(args.completion);
        return page;
    });
}

SdkView* QuestionFindViewController::loadView() {
    using namespace account_page;
    Frame f = makeFrame(
        u8"密保找回密码", [this] { back(); }, [this] { quit(true); });
    bgScrollView = new SdkScrollView(SdkRect(0, 38, kWidth, kHeight - 38));
    bgScrollView->setOutlet("bgScrollView");
    bgScrollView->setContentSize(kWidth, kHeight - 38);
    f.view->addSubview(bgScrollView);
    addLabel(bgScrollView, SdkRect(16, 4, 70, 22), u8"密保问题:", "questionCaption");
    titleLabel = addLabel(bgScrollView, SdkRect(86, 4, kWidth - 102, 22), std::string(), "titleLabel");
    titleLabel->setTextColor(0xFFFF8C00u);
    answer = addField(bgScrollView, SdkRect(16, 34, kWidth - 32, kFieldHeight), u8"答案:", "answer");
    pwd = addField(bgScrollView, SdkRect(16, 80, kWidth - 32, kFieldHeight), u8"新密码:", "pwd", true);
    doneButton =
        addButton(bgScrollView, SdkRect(16, 140, kWidth - 32, 36), u8"完成", "doneButton", [this] { registerDone(); });
    scrollWhileEditing(answer, bgScrollView, 10);
    scrollWhileEditing(pwd, bgScrollView, 60);
    answer->setOnReturn([this](SdkTextField*) { pwd->becomeFirstResponder(); });
    pwd->setOnReturn([this](SdkTextField*) { hideKeyboard(); });
    return f.view;
}

void QuestionFindViewController::viewDidLoad() {
    answer->setTitle(u8"答案:");
    pwd->setTitle(u8"新密码:");
    pwd->setPlaceholder(u8"请输入密码,长度为6-20位");
    titleLabel->setText(question);
}

void QuestionFindViewController::hideKeyboard() {
    bgScrollView->setContentOffset(0, 0, true);
}

void QuestionFindViewController::registerDone() {
    PzDataSimple::sharedData().transmitOn(1053);
    const std::string given = answer->text();
    const int length = QuestionFindViewController_cpp::characters(given);
    if (length < kMinAnswer || length > kMaxAnswer) {
        account_page::toast(u8"请输入密保答案,长度为6-50位", view());
        return;
    }
    const std::string newPassword = pwd->text();
    if (!checkPassword(newPassword)) {
        account_page::toast(u8"请输入密码,长度为6-20位", view());
        return;
    }
    account_page::showWait(view());
    const SdkPageHold hold(shared_from_this());
    NetManager::shareManager().forgetMbName(
        name, newPassword, question, given,
        [this, hold, newPassword](const nlohmann::json& reply, const SdkError* error) {
            if (std::shared_ptr<SdkViewController> page = hold.take())
                onReset(newPassword, reply, error);
        });
}

void QuestionFindViewController::onReset(const std::string& newPassword, const nlohmann::json&, const SdkError* error) {
    account_page::hideWait();
    if (error != nullptr) {
        if (sdkHttpUnreachable(error->code))
            account_page::toast(u8"网络连接失败", view());
        return;
    }
    loginWithNewPassword(newPassword);
}

void QuestionFindViewController::onLoginFailed(const SdkError& error) {
    if (sdkHttpUnreachable(error.code))
        account_page::toast(u8"网络连接失败", view());
}
