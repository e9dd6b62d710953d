// What the SDK's account pages leave behind, in one started client against the
// publisher stand-in: after a login on the login page, registrations by name
// and by phone, password resets by phone and by question, a password change
// and the phone and question bindings of the account centre, neither the log
// (stderr) nor any file of the data root other than the account store holds a
// password, new password or security answer the test typed, nor a token or
// session id the stand-in issued.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "AccountPagesTest.h"
#include "BindMBViewController.h"
#include "BindMobileVerifyViewController.h"
#include "BindMobileViewController.h"
#include "CustomTextField.h"
#include "ForgetPasswordViewController.h"
#include "LoginViewController.h"
#include "PasswordModifyViewController.h"
#include "PhoneFindViewController.h"
#include "PhoneRegisterSecondViewController.h"
#include "PhoneRegisterViewController.h"
#include "PzSDK.h"
#include "QuestionFindViewController.h"
#include "RegisterViewController.h"
#include "SdkAlertView.h"
#include "SdkButton.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "SdkTableView.h"
#include "SettingViewController.h"
#include "sdk_secret_search.h"

namespace sdk_pages_safety_test {

using pzsdk_testing::StandinRequest;
using pzsdk_testing::StandinUser;

const char* const kQuestion = u8"我的爱好是什么?";

using sdk_secret_search::collectSecrets;
using sdk_secret_search::readFile;

class SdkPagesSafety : public account_pages_testing::AccountPagesTest {
protected:
    void SetUp() override {
        AccountPagesTest::SetUp();
        if (HasFatalFailure())
            return;
        LoginViewController::registerPage();
        RegisterViewController::registerPage();
        PhoneRegisterViewController::registerPage();
        PhoneRegisterSecondViewController::registerPage();
        BindMobileViewController::registerPage();
        BindMobileVerifyViewController::registerPage();
    }

    // The page alone in a fresh pop-up, with the recording completion.
    template <class Page> Page* openPage(const std::string& name) {
        outcome = std::make_shared<account_pages_testing::Outcome>();
        SdkPageArgs args;
        args.completion = completion();
        present(sdkMakePage(name, args));
        return topAs<Page>();
    }
    // The completion ran once, without an error; its result is kept for the search.
    void loggedIn() {
        ASSERT_TRUE(settleUntil([&] { return outcome->calls > 0; }));
        EXPECT_FALSE(outcome->error);
        collectSecrets(outcome->result, secrets);
        settleTicks(20);
        nav_.reset();
        SdkScreen::resetForTesting();
    }
    // Waits for a page's code alert and takes it.
    void takeAlert() {
        ASSERT_TRUE(settleUntil([&] { return driver.topAlert() != nullptr; }));
        ASSERT_TRUE(driver.tapAlertButton(0));
    }

    std::set<std::string> secrets;
};

TEST_F(SdkPagesSafety, NoTypedOrIssuedSecretReachesTheLogOrAFileOutsideTheAccountStore) {
    const StandinUser hero{"hero01", "Pw-login-4471", "", "", ""};
    const StandinUser phoned{"phoned01", "Pw-old-m-1180", "13900000022", "", ""};
    const StandinUser quest{"quest01", "Pw-old-q-2291", "", kQuestion, "answer-q-6612"};
    const std::string registered = "Pw-reg-9083", phonePassword = "Pw-phone-5531", resetByPhone = "Pw-reset-m-7720",
                      resetByQuestion = "Pw-reset-q-3391", changed = "Pw-change-8842", boundAnswer = u8"安全答案-4417";
    const std::string registeredPhone = "13800000011", boundPhone = "13700000033";
    ASSERT_NO_FATAL_FAILURE(freshRow({hero, phoned, quest}));
    secrets = {hero.password, phoned.password, quest.password,  quest.answer, registered,
               phonePassword, resetByPhone,    resetByQuestion, changed,      boundAnswer};
    testing::internal::CaptureStderr();

    // Registration by name.
    auto* byName = openPage<RegisterViewController>("RegisterViewController");
    ASSERT_NE(byName, nullptr);
    ASSERT_TRUE(driver.type(byName->name, "walker01"));
    ASSERT_TRUE(driver.type(byName->pwd, registered));
    ASSERT_TRUE(driver.tap(byName->registerButton));
    ASSERT_NO_FATAL_FAILURE(loggedIn());

    // Registration by phone: the code, then the registration's alert.
    auto* byPhone = openPage<PhoneRegisterViewController>("PhoneRegisterViewController");
    ASSERT_NE(byPhone, nullptr);
    ASSERT_TRUE(driver.type(byPhone->phone, registeredPhone));
    ASSERT_TRUE(driver.tap(byPhone->nextButton));
    ASSERT_TRUE(settleUntil([&] { return topAs<PhoneRegisterSecondViewController>() != nullptr; }));
    harness.tick(20);
    auto* phoneCode = topAs<PhoneRegisterSecondViewController>();
    ASSERT_TRUE(driver.type(phoneCode->verify, standin().codeFor(registeredPhone, "register")));
    ASSERT_TRUE(driver.type(phoneCode->pwd, phonePassword));
    ASSERT_TRUE(driver.tap(phoneCode->registerButton));
    ASSERT_NO_FATAL_FAILURE(takeAlert());
    ASSERT_NO_FATAL_FAILURE(loggedIn());

    // The reset by phone, then by question; each logs in with the new password.
    auto* forget = openPage<ForgetPasswordViewController>("ForgetPasswordViewController");
    ASSERT_NE(forget, nullptr);
    ASSERT_TRUE(driver.type(forget->textfield, phoned.phone));
    ASSERT_TRUE(driver.tap(forget->nextButton));
    ASSERT_TRUE(settleUntil([&] { return topClass() == "PhoneFindViewController"; }));
    ASSERT_NO_FATAL_FAILURE(takeAlert());
    auto* phoneFind = topAs<PhoneFindViewController>();
    ASSERT_TRUE(driver.type(phoneFind->verify, standin().codeFor(phoned.phone, "getPassword")));
    harness.typeText(resetByPhone, true);
    ASSERT_TRUE(driver.tap(phoneFind->doneButton));
    ASSERT_NO_FATAL_FAILURE(loggedIn());

    forget = openPage<ForgetPasswordViewController>("ForgetPasswordViewController");
    ASSERT_NE(forget, nullptr);
    ASSERT_TRUE(driver.type(forget->textfield, quest.name));
    ASSERT_TRUE(driver.tap(forget->nextButton));
    ASSERT_TRUE(settleUntil([&] { return topClass() == "QuestionFindViewController"; }));
    auto* questionFind = topAs<QuestionFindViewController>();
    ASSERT_TRUE(driver.type(questionFind->answer, quest.answer));
    harness.typeText(resetByQuestion, true);
    ASSERT_TRUE(driver.tap(questionFind->doneButton));
    ASSERT_NO_FATAL_FAILURE(loggedIn());

    // The login page's login.
    auto* login = openPage<LoginViewController>("LoginViewController");
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(driver.type(login->name, hero.name));
    ASSERT_TRUE(driver.type(login->pwd, hero.password));
    ASSERT_TRUE(driver.tap(login->loginBtn));
    ASSERT_NO_FATAL_FAILURE(loggedIn());

    // The account centre: the password change, then both bindings.
    PzSDK::showSettingView([] {});
    nav_ = std::dynamic_pointer_cast<SdkNavigationController>(SdkScreen::shared().popup());
    ASSERT_NE(nav_, nullptr);
    harness.tick(15);
    auto* centre = topAs<SettingViewController>();
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(settleUntil([&] { return !centre->updateInfoFlag; }));
    ASSERT_TRUE(driver.tap(centre->tableView->cellForRow(0)));
    harness.tick(15);
    auto* change = topAs<PasswordModifyViewController>();
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(driver.type(change->oldPassword, hero.password));
    harness.typeText(changed, true);
    ASSERT_TRUE(driver.tap(change->submitButton));
    ASSERT_TRUE(settleUntil([&] { return lastToast() == u8"密码修改完成"; }));
    ASSERT_TRUE(harness.tickUntil([&] { return topClass() == "SettingViewController"; }, 90));
    harness.tick(15);

    ASSERT_TRUE(driver.tap(centre->tableView->cellForRow(1)));
    harness.tick(15);
    auto* bindPhone = topAs<BindMobileViewController>();
    ASSERT_NE(bindPhone, nullptr);
    ASSERT_TRUE(driver.type(bindPhone->textfield, boundPhone));
    ASSERT_TRUE(driver.tap(bindPhone->nextButton));
    ASSERT_TRUE(settleUntil([&] { return topAs<BindMobileVerifyViewController>() != nullptr; }));
    harness.tick(20);
    auto* bindCode = topAs<BindMobileVerifyViewController>();
    ASSERT_TRUE(driver.type(bindCode->verifyTextfield, standin().codeFor(boundPhone, "bindPhone")));
    ASSERT_TRUE(driver.type(bindCode->pwd, changed));
    ASSERT_TRUE(driver.tap(bindCode->bindButton));
    ASSERT_TRUE(settleUntil([&] { return lastToast() == u8"手机号绑定完成"; }));
    ASSERT_TRUE(harness.tickUntil([&] { return topClass() == "SettingViewController"; }, 90));
    harness.tick(15);

    ASSERT_TRUE(driver.tap(centre->tableView->cellForRow(2)));
    harness.tick(15);
    auto* bindQuestion = topAs<BindMBViewController>();
    ASSERT_NE(bindQuestion, nullptr);
    ASSERT_TRUE(driver.type(bindQuestion->answer, boundAnswer));
    harness.typeText(changed, true);
    ASSERT_TRUE(driver.tap(bindQuestion->bindButton));
    ASSERT_TRUE(settleUntil([&] { return lastToast() == u8"密保绑定成功"; }));
    settleTicks(40);

    // Each road reached the service as typed.
    StandinUser now;
    ASSERT_TRUE(standin().user(hero.name, now));
    EXPECT_EQ(now.password, changed);
    EXPECT_EQ(now.phone, boundPhone);
    EXPECT_EQ(now.answer, boundAnswer);
    ASSERT_TRUE(standin().user(phoned.name, now));
    EXPECT_EQ(now.password, resetByPhone);
    ASSERT_TRUE(standin().user(quest.name, now));
    EXPECT_EQ(now.password, resetByQuestion);

    // What the stand-in issued: request and access tokens, verifiers, sessions.
    for (const StandinRequest& r : standin().requests()) {
        for (const char* field : {"oauth_token", "oauth_verifier"}) {
            auto it = r.authorization.find(field);
            if (it != r.authorization.end() && !it->second.empty())
                secrets.insert(it->second);
        }
        for (const char* p : {"session_id", "sessionid", "token_key", "token_secret"})
            if (r.has(p) && !r.param(p).empty())
                secrets.insert(r.param(p));
    }
    for (const Account& account : AccountManager::allAccount())
        for (const LoginInfo& info : account.loginInfos) {
            secrets.insert(info.tokenKey);
            secrets.insert(info.tokenSecret);
        }
    secrets.insert(NetManager::shareManager().token.key);
    secrets.insert(NetManager::shareManager().token.secret);
    secrets.erase(std::string());
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_GE(secrets.size(), 30u) << "the roads issued tokens and sessions";

    // The account store is the one place that keeps them.
    AccountManager::deleteAllAccount();
    std::vector<std::string> files;
    std::error_code walkError;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(harness.dataDir(), walkError))
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    ASSERT_FALSE(walkError) << walkError.message();
    ASSERT_FALSE(files.empty()) << "the data root holds the client's files";
    std::vector<std::string> contents;
    for (const std::string& file : files)
        contents.push_back(readFile(file));
    for (const std::string& secret : secrets) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(log.find(secret), std::string::npos) << "in the log";
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(contents[i].find(secret), std::string::npos) << "in " << files[i];
    }
}

} // namespace sdk_pages_safety_test
