/*
 * Looks up which means of recovery an account has and opens the page for it. nextSetup sends the
 * typed text, and onProtectInfo reads the bound phone and security question from the reply and
 * picks one of three pages. The completion callback arrives through the factory's arguments, is
 * kept in m_block and is passed to the phone and question pages, so a recovery finished there can
 * still report to whoever opened this one.
 */
#include "ForgetPasswordViewController.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "AccountPageKit.h"
#include "CustomTextField.h"
#include "NOFindViewController.h"
#include "PhoneFindViewController.h"
#include "PzDataSimple.h"
#include "QuestionFindViewController.h"
#include "SdkAccountPages.h"
#include "SdkButton.h"
#include "SdkHttpTransport.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "app_os.h"

void ForgetPasswordViewController::registerPage() {
    sdkRegisterPage("ForgetPasswordViewController", [](const SdkPageArgs& args) {
        auto page = std::make_shared<ForgetPasswordViewController>();
        page->setBlock(args.completion);
        return page;
    });
}

SdkView* ForgetPasswordViewController::loadView() {
    using namespace account_page;
    Frame f = makeFrame(
        u8"找回密码", [this] { back(); }, [this] { quit(true); });
    titleLabel = f.heading;
    addLabel(f.view, SdkRect(16, 50, kWidth - 32, 20), u8"请输入需要找回密码的帐号或绑定的手机号", "hintLabel", 12);
    textfield = addField(f.view, SdkRect(16, 80, kWidth - 32, kFieldHeight), u8"帐号/手机号:", "textfield");
    nextButton =
        addButton(f.view, SdkRect(16, 140, kWidth - 32, 36), u8"下一步", "nextButton", [this] { nextSetup(); });
    return f.view;
}

void ForgetPasswordViewController::viewDidLoad() {
    textfield->setTitle(u8"帐号/手机号:");
}

void ForgetPasswordViewController::nextSetup() {
    const std::string entered = textfield->text();
    // Only an empty entry is refused here. The text may be a name or a phone number, so no format
    // is checked.
    if (entered.empty()) {
        account_page::toast(u8"请输入帐号或者手机号", view());
        return;
    }
    account_page::showWait(view());
    const SdkPageHold hold(shared_from_this());
    // entered is copied into the callback because onProtectInfo compares it with the bound phone,
    // and the field may have changed by then.
    NetManager::shareManager().forgetName(entered,
                                          [this, hold, entered](const nlohmann::json& reply, const SdkError* error) {
                                              if (std::shared_ptr<SdkViewController> page = hold.take())
                                                  onProtectInfo(entered, reply, error);
                                          });
}

void ForgetPasswordViewController::onProtectInfo(const std::string& entered, const nlohmann::json& reply,
                                                 const SdkError* error) {
    account_page::hideWait();
    if (error != nullptr) {
        // An unreachable network is the one error that gets a toast from this method; for others
        // it just removes the wait sign and returns.
        if (sdkHttpUnreachable(error->code))
            account_page::toast(u8"网络连接失败", view());
        return;
    }
    // An empty JSON value takes the place of a missing result, so both lookups go the same way and
    // a reply without one ends at the last branch.
    static const nlohmann::json kNone;
    const nlohmann::json* result = account_page::resultOf(reply);
    const std::string mobile = sdkJsonString(result != nullptr ? *result : kNone, "mobile");
    const std::string question = sdkJsonString(result != nullptr ? *result : kNone, "security_question");
    SdkNavigationController* nav = navigationController();
    if (nav == nullptr) {
        appLog("sdk: the recovery page is not on a navigation stack");
        return;
    }
    // The bound phone typed in leads to the phone; the name to the question when there is one.
    const bool byPhone = !mobile.empty() && (question.empty() || entered == mobile);
    // With both a phone and a question on record, typing the name gives false and typing the bound
    // phone gives true. With only a phone it is true whatever was typed.
    if (byPhone) {
        auto next = std::make_shared<PhoneFindViewController>();
        // The number comes from the reply, since the player may have typed the account name.
        next->setPhone(mobile);
        next->setBlock(m_block);
        nav->pushViewController(next, true);
    } else if (!question.empty()) {
        auto next = std::make_shared<QuestionFindViewController>();
        next->setQuestion(question);
        // The question page gets the text as typed, because this branch is also the one for a
        // player who entered a name.
        next->setName(entered);
        next->setBlock(m_block);
        nav->pushViewController(next, true);
    } else {
        // Neither a phone nor a question is on record; this page is given no callback.
        nav->pushViewController(std::make_shared<NOFindViewController>(), true);
    }
}

void ForgetPasswordViewController::back() {
    PzDataSimple::sharedData().transmitOn(1051);
    if (SdkNavigationController* nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void ForgetPasswordViewController::quit(bool bySender) {
    // The same number is sent here as in back, so both ways of leaving by hand are recorded alike.
    PzDataSimple::sharedData().transmitOn(1051);
    sdkQuitLoginPopup(bySender);
}
