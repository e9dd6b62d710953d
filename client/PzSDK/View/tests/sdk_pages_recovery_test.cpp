// Password recovery in the login pop-up over the real client, against the
// publisher stand-in: step 1's routes by what is bound to the account, the
// reset by phone with its code and count-down, the reset by question, and the
// login with the new password that ends each. One started client a case.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "AccountPagesTest.h"
#include "CustomTextField.h"
#include "ForgetPasswordViewController.h"
#include "PhoneFindViewController.h"
#include "PzSDK.h"
#include "QuestionFindViewController.h"
#include "SdkAlertView.h"
#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "SdkScrollView.h"
#include "SdkSettings.h"
#include "app_os.h"

namespace sdk_pages_recovery_test {

using pzsdk_testing::StandinRequest;
using pzsdk_testing::StandinUser;

// The same number is bound to hero01 in everyKind, which is why entering it finds an account
// there.
const char* const kPhone = "13800138000";
const char* const kQuestion = u8"我的爱好是什么?";

// The question must not be null, as its first character is read. Without a question the answer is
// dropped too, so the default answer does not end up on an account that has nothing to answer.
StandinUser makeUser(const char* name, const char* phone, const char* question, const char* answer = "reading1") {
    StandinUser u;
    u.name = name;
    u.password = "secret1";
    u.phone = phone;
    u.question = question;
    u.answer = question[0] != '\0' ? answer : "";
    return u;
}

// The four combinations of phone and question: both, phone only, question only and neither. Step
// one chooses its next page by these.
std::vector<StandinUser> everyKind() {
    return {makeUser("hero01", kPhone, kQuestion), makeUser("phone01", "13900139000", ""),
            makeUser("quest01", "", kQuestion), makeUser("plain01", "", "")};
}

// Tells the test of a login view the player closed.
class ClosedLogin : public PayBackDelegate {
public:
    // Returning true declares that this delegate takes the close notice counted below.
    bool answersCloseLoginView() const override { return true; }
    void closeLoginView() override { ++closed; }
    int closed = 0;
};

// Puts an account with a recognisable old token into the player's store, so that a test can tell
// whether a recovery kept, replaced or dropped it. It holds a fatal assertion, so callers wrap it
// to stop when it fails.
void storeAccount(const std::string& name, const std::string& pwd, const std::string& appKey) {
    Account a;
    a.name = name;
    a.pwd = pwd;
    LoginInfo info;
    info.appkey = appKey;
    info.tokenKey = "old-key";
    info.tokenSecret = "old-secret";
    a.addLoginInfo(info);
    ASSERT_TRUE(AccountManager::storeAccount(a));
}

// Helpers to walk the recovery from step one. The completion passed to the first page fills the
// shared outcome, through which the tests see whether the login at the end was reached and how
// often it reported.
class SdkPagesRecovery : public account_pages_testing::AccountPagesTest {
protected:
    ForgetPasswordViewController* openStepOne() {
        SdkPageArgs args;
        args.completion = completion();
        std::shared_ptr<SdkViewController> page = sdkMakePage("ForgetPasswordViewController", args);
        present(page);
        // The plain pointer stays usable after the local shared pointer is gone, because the
        // presented stack holds the page.
        return dynamic_cast<ForgetPasswordViewController*>(page.get());
    }
    // Step 1 with the text entered and the next control tapped, until the next page shows.
    bool stepOneTo(const std::string& entered, const std::string& pageClass) {
        ForgetPasswordViewController* first = openStepOne();
        // Evaluated from left to right, so a missing page is noticed before its fields are
        // touched, and the tap follows only if the text went in.
        if (first == nullptr || !driver.type(first->textfield, entered) || !driver.tap(first->nextButton))
            return false;
        return settleUntil([&] { return topClass() == pageClass; });
    }
    // Waits for the page's code request and its alert, and takes the alert.
    bool codeGranted() {
        if (!settleUntil([&] { return driver.topAlert() != nullptr; }))
            return false;
        // The alert lies over the page, so it is taken before a test types into the fields below
        // it.
        return driver.tapAlertButton(0);
    }
    // Points one base address of the settings where nothing listens.
    static void offline(const char* setting) {
        setenv(setting, "https://127.0.0.1:1/", 1);
        SdkSettings::reload();
    }
    Account firstStored() {
        const std::vector<Account> all = AccountManager::allAccount();
        // An empty store gives an empty account, so a comparison fails with readable values where
        // front() on an empty vector would be undefined.
        return all.empty() ? Account() : all.front();
    }
};

TEST_F(SdkPagesRecovery, StepOneOpensTheRecoveryOfWhatIsBound) {
    struct Row {
        const char* name;
        const char* entered;
        const char* page; // the page pushed; null: step 1 stays
        const char* toast;
    };
    // An account with both kinds bound takes its route from what was typed: its phone leads to the
    // code, its name to the question. The unknown name has neither page nor toast, so step one
    // simply stays.
    const Row rows[] = {
        {"nothing entered", "", nullptr, u8"请输入帐号或者手机号"},
        {"the bound phone of an account with both", kPhone, "PhoneFindViewController", nullptr},
        {"the name of an account with both", "hero01", "QuestionFindViewController", nullptr},
        {"an account with a phone only", "phone01", "PhoneFindViewController", nullptr},
        {"an account with a question only", "quest01", "QuestionFindViewController", nullptr},
        {"an account with neither", "plain01", "NOFindViewController", nullptr},
        {"no such account", "nobody1", nullptr, nullptr},
        {"no connection", "hero01", nullptr, u8"网络连接失败"},
        // A service that takes the request and stays silent: the wait ends at the time-out.
        {"no answer in time", "hero01", nullptr, u8"网络连接失败"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(freshRow(everyKind()));
        // The two fault rows are recognised by their names, so a row that is renamed needs the
        // same change here or it runs without its fault. The phone check further down likewise
        // looks for "phone only" in the name.
        const bool offline = std::string(row.name) == "no connection";
        const bool silent = std::string(row.name) == "no answer in time";
        if (offline) {
            setenv("PZSDK_ACCOUNT_BASE_URL", "https://127.0.0.1:1/", 1); // nothing listens there
            SdkSettings::reload();
        }
        if (silent) {
            // The answer is held back for 60000 ms while the client waits 300 ms, so the time-out
            // comes first and the row stays short.
            ASSERT_TRUE(standin().delayPath("/account/getProtectInfo", 60000));
            setenv("PZSDK_PLAIN_TIMEOUT_MS", "300", 1);
            SdkSettings::reload();
        }
        ForgetPasswordViewController* first = openStepOne();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->textfield->title(), u8"帐号/手机号:");
        if (row.entered[0] != '\0')
            ASSERT_TRUE(driver.type(first->textfield, row.entered));
        ASSERT_TRUE(driver.tap(first->nextButton));
        if (row.page != nullptr) {
            ASSERT_TRUE(settleUntil([&] { return topClass() == row.page; }));
            EXPECT_TRUE(nav_->lastChangeAnimated());
        } else if (row.toast == nullptr) {
            // With neither a page nor a message expected, the end of the busy toast is the only
            // sign that the reply was handled. The ticks after it leave room for a late push or
            // toast, which the checks below would catch.
            ASSERT_TRUE(settleUntil([&] { return !SdkScreen::shared().isActivityToastShown(); }));
            settleTicks(10);
        } else {
            ASSERT_TRUE(settleUntil([&] { return !lastToast().empty(); }));
        }
        // Both changes are taken back before the next row, which needs the service at its usual
        // address and with its usual time-out.
        if (offline)
            pzsdk_testing::pointSdkSettingsAt(standin());
        if (silent) {
            unsetenv("PZSDK_PLAIN_TIMEOUT_MS");
            SdkSettings::reload();
        }
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
        EXPECT_EQ(lastToast(), row.toast != nullptr ? row.toast : "");
        if (row.page == nullptr) {
            EXPECT_EQ(topClass(), "ForgetPasswordViewController");
            // Only the empty entry is expected to send nothing. The other rows that stay on step
            // one do try to ask.
            if (row.entered[0] == '\0')
                EXPECT_TRUE(standin().requestsTo("/account/getProtectInfo").empty());
            continue;
        }
        const std::vector<StandinRequest> asked = standin().requestsTo("/account/getProtectInfo");
        ASSERT_EQ(asked.size(), 1u);
        // The typed text goes out under "name" even when it is a phone number.
        EXPECT_EQ(asked[0].param("name"), row.entered);
        // For phone01 the name was typed, yet the page holds the bound number, so the number comes
        // from the reply and not from the entry. topAs gives null for another class, so these
        // checks apply only to the page that is open.
        if (auto* phone = topAs<PhoneFindViewController>())
            EXPECT_EQ(phone->phone,
                      std::string(row.name).find("phone only") != std::string::npos ? "13900139000" : kPhone);
        if (auto* question = topAs<QuestionFindViewController>()) {
            EXPECT_EQ(question->name, row.entered);
            EXPECT_EQ(question->question, kQuestion);
            EXPECT_EQ(question->titleLabel->text(), kQuestion);
        }
        if (topClass() == "NOFindViewController") {
            // Arriving at the page must not record the event; only leaving it does, which the tap
            // below shows.
            EXPECT_FALSE(reported("1051"));
            ASSERT_TRUE(driver.tap(driver.find<SdkButton>("backButton", top()->view())));
            ASSERT_TRUE(settleUntil([&] { return reported("1051"); })) << "the dead end's back records 1051";
            EXPECT_TRUE(harness.tickUntil([&] { return topClass() == "ForgetPasswordViewController"; }, 30));
        }
    }

    // Back and close of step 1 each record 1051; the close is the player's, so the facade hears of it.
    ASSERT_NO_FATAL_FAILURE(freshRow(everyKind()));
    auto told = std::make_shared<ClosedLogin>();
    PzSDK::shareInstance().delegate = told;
    ForgetPasswordViewController* first = openStepOne();
    ASSERT_TRUE(driver.tap(driver.find<SdkButton>("closeButton", first->view())));
    ASSERT_TRUE(settleUntil([&] { return reported("1051"); }));
    // Read before further ticks, so the delegate has been told by the time 1051 is recorded.
    EXPECT_EQ(told->closed, 1);
    settleTicks(15);
    EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
    ASSERT_NO_FATAL_FAILURE(freshRow(everyKind()));
    first = openStepOne();
    // A second step one is pushed on top, because back needs a page underneath to return to.
    nav_->pushViewController(std::make_shared<ForgetPasswordViewController>(), false);
    ASSERT_TRUE(driver.tap(driver.find<SdkButton>("backButton", top()->view())));
    ASSERT_TRUE(settleUntil([&] { return reported("1051"); }));
    settleTicks(15);
    EXPECT_EQ(nav_->viewControllers().size(), 1u);
    EXPECT_EQ(told->closed, 1) << "back closes nothing";
}

// One page is followed from the code request to the login, so the steps build on each other: the
// code granted at the start is used after the countdown, and the request counts include the
// earlier taps.
TEST_F(SdkPagesRecovery, PhoneRecoveryCountsDownResetsUnderThePhoneAndLogsIn) {
    ASSERT_NO_FATAL_FAILURE(freshRow(everyKind()));
    // A stored hero01, the owner of the phone, shows later that the recovery adds an entry under
    // the number and leaves this one in place.
    ASSERT_NO_FATAL_FAILURE(storeAccount("hero01", "secret1", standin().appKey()));
    ASSERT_TRUE(stepOneTo(kPhone, "PhoneFindViewController"));
    auto* page = topAs<PhoneFindViewController>();
    EXPECT_EQ(page->verify->title(), u8"验证码:");
    EXPECT_EQ(page->pwd->title(), u8"新密码:");

    // The code is asked for as the page opens.
    ASSERT_TRUE(settleUntil([&] { return driver.topAlert() != nullptr; }));
    // Taken as soon as the alert is seen, since the countdown starts with the granted code and not
    // with the tap on the alert.
    const uint64_t granted = appGetCurTime();
    const std::vector<StandinRequest> codes = standin().requestsTo("/accounts/getCode");
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].param("phone"), kPhone);
    EXPECT_EQ(codes[0].param("type"), "getPassword");
    EXPECT_EQ(driver.topAlert()->title(), u8"成功");
    EXPECT_EQ(driver.topAlert()->message(), u8"验证码获取成功,请注意查收");
    EXPECT_EQ(driver.textOf(driver.topAlert()->buttons().at(0)), u8"确定");
    EXPECT_EQ(page->btn->currentTitle(), u8"重新获取(120)");
    EXPECT_FALSE(page->btn->isEnabled());
    ASSERT_TRUE(driver.tapAlertButton(0));
    ASSERT_TRUE(settleUntil([&] { return reported("1054"); }));

    // Both fields are empty here. The count of one reset request further down also proves that
    // this tap sent nothing.
    ASSERT_TRUE(driver.tap(page->doneButton));
    EXPECT_EQ(lastToast(), u8"请输入验证码或新密码");

    // 120 down to 0, then enabled again 121 s after the code was granted.
    ASSERT_TRUE(harness.tickUntil([&] { return page->btn->currentTitle() == u8"重新获取(0)"; }, 5000));
    // Zero is shown for a full step with the button still disabled: 120 steps lead from 120 to 0
    // and the 121st enables it, which gives the 121000 ms below.
    EXPECT_FALSE(page->btn->isEnabled());
    ASSERT_TRUE(harness.tickUntil([&] { return page->btn->isEnabled(); }, 100));
    // Both times are unsigned, so the earlier one is subtracted from the later. The cast is there
    // for EXPECT_NEAR, which compares doubles.
    const uint64_t elapsed = appGetCurTime() - granted;
    EXPECT_NEAR(static_cast<double>(elapsed), 121000.0, 40.0) << "within a frame";
    EXPECT_EQ(page->btn->currentTitle(), u8"获取验证码");

    // A reset answered without success 1 leaves everything as it was.
    const std::string code = standin().codeFor(kPhone, "getPassword");
    // An empty code would make the page refuse the form itself, and the reset under test would not
    // be sent.
    ASSERT_FALSE(code.empty());
    ASSERT_TRUE(driver.type(page->verify, code));
    EXPECT_TRUE(page->pwd->isEditing()) << "return moves on to the new password";
    harness.typeText("newpass9", true);
    // The body is JSON inside a JSON string, so its backslashes must stay in the raw literal.
    // "once" limits the answer to the first reset, and the second tap then reaches the ordinary
    // service with the same code.
    ASSERT_TRUE(standin().setSwitch(
        R"({"answer": {"path": "/accounts/getPassword", "status": 200, "body": "{\"result\": {\"success\": 0}}", "once": true}})"));
    // Compared after the tap to show that an unconfirmed reset adds no message. The earlier toast
    // about empty fields is already in the count.
    const size_t toasts = rowToasts().size();
    ASSERT_TRUE(driver.tap(page->doneButton));
    ASSERT_TRUE(settleUntil([&] { return !SdkScreen::shared().isActivityToastShown(); }));
    settleTicks(10);
    EXPECT_EQ(standin().requestsTo("/accounts/getPassword").size(), 1u);
    EXPECT_EQ(rowToasts().size(), toasts);
    EXPECT_EQ(topClass(), "PhoneFindViewController");
    // The login may start only after a confirmed reset, so no attempt is allowed at this point.
    EXPECT_TRUE(standin().requestsTo("/oauth/authenticate").empty());
    EXPECT_EQ(AccountManager::allAccount().size(), 1u);

    // The reset taken: the new password under the phone, then the login with it.
    ASSERT_TRUE(driver.tap(page->doneButton));
    // The completion runs only when the login after the reset has ended, so this one wait covers
    // both requests.
    ASSERT_TRUE(settleUntil([&] { return outcome->calls > 0; }));
    const std::vector<StandinRequest> resets = standin().requestsTo("/accounts/getPassword");
    // Index 0 is the reset with the prepared answer, index 1 the one that the service took.
    ASSERT_EQ(resets.size(), 2u);
    EXPECT_EQ(resets[1].param("type"), "mobile");
    EXPECT_EQ(resets[1].param("mobile"), kPhone);
    EXPECT_EQ(resets[1].param("code"), code);
    EXPECT_EQ(resets[1].param("password"), "newpass9");
    const std::vector<std::string> seen = rowToasts();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), u8"密码修改成功！正在登录...");
    const std::vector<StandinRequest> logins = standin().requestsTo("/oauth/authenticate");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].param("login_name"), kPhone);
    EXPECT_EQ(logins[0].param("login_password"), "newpass9");
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_FALSE(outcome->error);
    // The caller's result leaves out both parts of the token, though it does carry the session id.
    // The token is checked in the store and in the manager below.
    EXPECT_FALSE(outcome->result.contains("tokenKey"));
    EXPECT_FALSE(outcome->result.contains("tokenSecret"));
    EXPECT_TRUE(outcome->result.contains("session_id"));
    // The recovered account is expected at the front, before hero01, which was stored earlier.
    const Account stored = firstStored();
    EXPECT_EQ(stored.name, kPhone) << "stored under the phone, not the account name";
    EXPECT_EQ(stored.pwd, "newpass9");
    // The account is held in a local because this pointer is obtained from it and is used on the
    // following lines.
    const LoginInfo* info = stored.infoWithAppkey(standin().appKey());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->tokenKey, NetManager::shareManager().token.key);
    EXPECT_FALSE(info->tokenSecret.empty());
    EXPECT_EQ(AccountManager::allAccount().size(), 2u) << "hero01 stays as it was";
    settleTicks(15);
    EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
    // Checked again once the pop-up is gone, so closing it must not report the outcome a second
    // time.
    EXPECT_EQ(outcome->calls, 1);
}

TEST_F(SdkPagesRecovery, PhoneRecoveryFailuresKeepThePageOpen) {
    // The faults are listed in the order in which a recovery would meet them, except for the lost
    // connection, which concerns the reset as well.
    enum Fault { kCode, kResetRefused, kNotConfirmed, kOffline, kLogin };
    struct Row {
        const char* name;
        Fault fault;
        const char* toast;             // null: none
        // Rows that leave this out get null. Only the kNotConfirmed rows set it, and only they
        // read it.
        const char* success = nullptr; // the reset's "success" as the service sends it
    };
    // Only the number 1 confirms a reset. The 32-bit limits catch a test for "not zero",
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits, and the quoted "1" catches a
    // conversion from text.
    const Row rows[] = {
        {"the code request fails", kCode, u8"验证失败"},
        {"the service refuses the reset", kResetRefused, u8"验证码错误"},
        {"success 0", kNotConfirmed, nullptr, "0"},
        {"success INT32_MIN", kNotConfirmed, nullptr, "-2147483648"},
        {"success INT32_MAX", kNotConfirmed, nullptr, "2147483647"},
        {"success 2^32 + 1, 1 in 32 bits", kNotConfirmed, nullptr, "4294967297"},
        {"success as the text \"1\"", kNotConfirmed, nullptr, "\"1\""},
        {"no connection for the reset", kOffline, u8"网络连接失败"},
        {"the login after the reset fails", kLogin, u8"登录失败"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(freshRow(everyKind()));
        // Stored under the phone, the name this recovery logs in with, so each row can show
        // whether the old password and token were touched.
        ASSERT_NO_FATAL_FAILURE(storeAccount(kPhone, "secret1", standin().appKey()));
        // Must be in place before step one, because the phone page asks for its code as it opens.
        // The faults of the reset may be set as early, since they concern another path.
        if (row.fault == kCode)
            ASSERT_TRUE(standin().refusePath("/accounts/getCode", "busy", 400));
        if (row.fault == kResetRefused)
            ASSERT_TRUE(standin().refusePath("/accounts/getPassword", u8"验证码错误", 400));
        // The pieces join to a whole reply: with "0" the body reads {"result": {"success": 0}}.
        // The value is inserted unquoted, so a row that wants text brings its own quotes.
        if (row.fault == kNotConfirmed)
            ASSERT_TRUE(standin().answerPath("/accounts/getPassword", 200,
                                             std::string(R"({"result": {"success": )") + row.success + "}}"));
        ASSERT_TRUE(stepOneTo(kPhone, "PhoneFindViewController"));
        auto* page = topAs<PhoneFindViewController>();
        if (row.fault == kCode) {
            ASSERT_TRUE(settleUntil([&] { return !lastToast().empty(); }));
            EXPECT_EQ(lastToast(), row.toast);
            EXPECT_EQ(driver.topAlert(), nullptr);
            // Without a granted code no countdown runs, so the player can ask again at once.
            EXPECT_TRUE(page->btn->isEnabled());
            EXPECT_EQ(page->btn->currentTitle(), u8"获取验证码");
            continue;
        }
        ASSERT_TRUE(codeGranted());
        // Set only now, so that the reset still succeeds and just the login after it is refused.
        if (row.fault == kLogin)
            ASSERT_TRUE(standin().refusePassword(true));
        ASSERT_TRUE(driver.type(page->verify, standin().codeFor(kPhone, "getPassword")));
        harness.typeText("newpass9", true);
        // The connection is cut last, since step one and the code request needed the service.
        if (row.fault == kOffline)
            offline("PZSDK_ACCOUNT_BASE_URL");
        ASSERT_TRUE(driver.tap(page->doneButton));
        // Waits for the exact text and not for the first toast, because a confirmed reset
        // announces the login before that login can fail.
        if (row.toast != nullptr)
            ASSERT_TRUE(settleUntil([&] { return lastToast() == row.toast; }));
        else
            ASSERT_TRUE(settleUntil([&] { return !SdkScreen::shared().isActivityToastShown(); }));
        pzsdk_testing::pointSdkSettingsAt(standin());
        settleTicks(5);
        if (row.toast == nullptr) {
            EXPECT_EQ(lastToast(), "");
            // An unconfirmed reset must not even begin the login, so its token request is missing
            // too.
            EXPECT_TRUE(standin().requestsTo("/oauth/request_token").empty());
        }
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
        EXPECT_EQ(topClass(), "PhoneFindViewController");
        EXPECT_EQ(outcome->calls, 0);
        const Account stored = firstStored();
        // Here the service has already changed the password. The store therefore holds the new
        // one, and the old token that storeAccount put there is gone. With the other faults both
        // stay as they were.
        if (row.fault == kLogin) {
            ASSERT_TRUE(settleUntil([&] { return reported("1103"); }));
            EXPECT_EQ(stored.pwd, "newpass9") << "corrected before the login";
            EXPECT_TRUE(stored.loginInfos.empty());
        } else {
            EXPECT_EQ(stored.pwd, "secret1");
            EXPECT_EQ(stored.loginInfos.size(), 1u);
        }
    }
}

// Each limit is tested from both sides: 5 and 6 at the lower end, 50 and 51 at the upper.
TEST_F(SdkPagesRecovery, QuestionRecoveryTakesAnswersOfSixToFiftyCharacters) {
    struct Row {
        const char* name;
        std::string answer;
        bool accepted;
    };
    const Row rows[] = {
        {"5 characters", "abcde", false},
        {"6 characters", "abcdef", true},
        {"50 characters", std::string(50, 'x'), true},
        {"51 characters", std::string(51, 'x'), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row's own text is the account's correct answer, so a refusal can only come from its
        // length.
        ASSERT_NO_FATAL_FAILURE(freshRow({makeUser("hero01", kPhone, kQuestion, row.answer.c_str())}));
        ASSERT_TRUE(stepOneTo("hero01", "QuestionFindViewController"));
        auto* page = topAs<QuestionFindViewController>();
        EXPECT_EQ(page->answer->title(), u8"答案:");
        ASSERT_TRUE(driver.type(page->answer, row.answer));
        ASSERT_TRUE(page->pwd->isEditing()) << "return moves on to the new password";
        harness.tick(10);
        // The form is lifted by 60 while the new password is edited and returns to 0 when return
        // ends the editing.
        EXPECT_FLOAT_EQ(page->bgScrollView->contentOffsetY(), 60.0f);
        harness.typeText("newpass9", true);
        harness.tick(10);
        EXPECT_FLOAT_EQ(page->bgScrollView->contentOffsetY(), 0.0f);
        ASSERT_TRUE(driver.tap(page->doneButton));
        // Recorded for accepted and refused answers alike, so it marks the tap and says nothing
        // about the result.
        ASSERT_TRUE(settleUntil([&] { return reported("1053"); }));
        if (!row.accepted) {
            EXPECT_EQ(lastToast(), u8"请输入密保答案,长度为6-50位");
            EXPECT_TRUE(standin().requestsTo("/accounts/getPassword").empty());
            continue;
        }
        // The completion is called after the login, so by now the reset and the login have both
        // been sent and can be counted.
        ASSERT_TRUE(settleUntil([&] { return outcome->calls > 0; }));
        const std::vector<StandinRequest> resets = standin().requestsTo("/accounts/getPassword");
        ASSERT_EQ(resets.size(), 1u);
        EXPECT_EQ(resets[0].param("type"), "mb");
        EXPECT_EQ(resets[0].param("name"), "hero01");
        EXPECT_EQ(resets[0].param("security_question"), kQuestion);
        EXPECT_EQ(resets[0].param("security_answer"), row.answer);
        EXPECT_EQ(resets[0].param("step"), "4");
        EXPECT_EQ(standin().requestsTo("/oauth/authenticate").at(0).param("login_name"), "hero01");
        EXPECT_FALSE(outcome->error);
        EXPECT_FALSE(outcome->result.contains("tokenKey"));
        EXPECT_FALSE(outcome->result.contains("tokenSecret"));
        const Account stored = firstStored();
        EXPECT_EQ(stored.name, "hero01");
        EXPECT_EQ(stored.pwd, "newpass9");
        // The recovered login leaves an entry for this app key, which a later start can look up.
        EXPECT_NE(stored.infoWithAppkey(standin().appKey()), nullptr);
        settleTicks(15);
        EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
    }

    // A wrong answer: the service refuses and the page stays, as typed, without a message.
    ASSERT_NO_FATAL_FAILURE(freshRow({makeUser("hero01", kPhone, kQuestion, "reading1")}));
    ASSERT_TRUE(stepOneTo("hero01", "QuestionFindViewController"));
    auto* page = topAs<QuestionFindViewController>();
    // Twelve characters, so the page's length check lets it through and the service is the one to
    // refuse it.
    ASSERT_TRUE(driver.type(page->answer, "wrong-answer"));
    harness.typeText("newpass9", true);
    ASSERT_TRUE(driver.tap(page->doneButton));
    ASSERT_TRUE(settleUntil([&] { return !SdkScreen::shared().isActivityToastShown(); }));
    settleTicks(10);
    EXPECT_EQ(standin().requestsTo("/accounts/getPassword").size(), 1u);
    EXPECT_EQ(lastToast(), "");
    EXPECT_EQ(topClass(), "QuestionFindViewController");
    EXPECT_EQ(page->answer->text(), "wrong-answer");
    // The fresh row started with an empty store, and a refused reset must not add an account to
    // it.
    EXPECT_TRUE(AccountManager::allAccount().empty());

    // No connection for the reset, or for the login after it: "网络连接失败", the page stays.
    for (const char* setting : {"PZSDK_ACCOUNT_BASE_URL", "PZSDK_SECURE_ACCOUNT_BASE_URL"}) {
        SCOPED_TRACE(setting);
        ASSERT_NO_FATAL_FAILURE(freshRow({makeUser("hero01", kPhone, kQuestion, "reading1")}));
        ASSERT_TRUE(stepOneTo("hero01", "QuestionFindViewController"));
        page = topAs<QuestionFindViewController>();
        ASSERT_TRUE(driver.type(page->answer, "reading1"));
        harness.typeText("newpass9", true);
        // Cut off only after step one, which had to fetch the question from the service. The first
        // setting stops the reset, the second only the login that follows it.
        offline(setting);
        ASSERT_TRUE(driver.tap(page->doneButton));
        ASSERT_TRUE(settleUntil([&] { return lastToast() == u8"网络连接失败"; }));
        pzsdk_testing::pointSdkSettingsAt(standin());
        settleTicks(5);
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
        EXPECT_EQ(topClass(), "QuestionFindViewController");
        // The completion stays silent on a failure, as the page remains open for another try.
        EXPECT_EQ(outcome->calls, 0);
        pzsdk_testing::StandinUser held;
        ASSERT_TRUE(standin().user("hero01", held));
        // The service's record tells the two cases apart: with the reset cut off the old password
        // holds, and with only the login cut off the new one is already in force.
        EXPECT_EQ(held.password, std::string(setting) == "PZSDK_ACCOUNT_BASE_URL" ? "secret1" : "newpass9");
    }
}

} // namespace sdk_pages_recovery_test
