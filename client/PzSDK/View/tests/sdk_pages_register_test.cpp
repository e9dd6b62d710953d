// Registration by name and by phone in the SDK pop-up over the real client,
// against the publisher stand-in: the input checks and the generated name, the
// registration with its storing, verification and closing, and both steps of
// the registration by phone with the resend countdown. One started client a
// case; rows reset the stand-in, the store and the HTTP API.
#include "sdk_pages_fixture.h"

#include "CustomTextField.h"
#include "SdkButton.h"

namespace sdk_pages_register_test {

using namespace sdk_pages_fixture;

// Adds two helpers to the shared fixture. The names used below without a declaration here, such as
// driver, outcome, closed and standin(), come from that fixture's header.
class SdkPagesRegister : public SdkPagesTest {
protected:
    // The result can be null, so a case has to check it before reading the page's fields.
    RegisterViewController* openRegister() {
        return open<RegisterViewController>("LoginViewController", "RegisterViewController");
    }
    // Scans the stored accounts and copies the first one with this name into out. When it returns
    // false, out is left as it was, so read out only after a true result.
    bool storedAccount(const std::string& name, Account& out) {
        for (const Account& a : AccountManager::allAccount())
            if (a.name == name) {
                out = a;
                return true;
            }
        return false;
    }
};

TEST_F(SdkPagesRegister, InputIsCheckedInOrderAndARefusalSendsNothing) {
    // One character over the limit of 20 that the toast names. It must outlive rows, because the
    // last row keeps only the pointer from c_str().
    const std::string longPwd(21, 'p');
    struct Row {
        const char* what;
        uint32_t random;  // 0: an account is stored, so nothing is generated
        const char* name; // typed; null keeps what the page shows
        const char* pwd;
        const char* toast;
    };
    // Each row breaks one rule and leaves the other field acceptable, so the toast shows which
    // check fired. The boundaries are tried from just outside: five characters against a minimum
    // of six, for the name and for the password, and 21 against a maximum of 20. The source value
    // 1234 yields "D1234", also five characters.
    const Row rows[] = {
        {"an empty name with a valid password", 0, "", "secret1", u8"请输入帐号或密码"},
        {"an empty password", 0, "hero01", "", u8"请输入帐号或密码"},
        {"a name starting with a digit", 0, "1hero1", "secret1",
         u8"输入6-16位用户名，必须以字母开头，且只能为字母或数字"},
        {"a name of five characters", 0, "hero1", "secret1", u8"输入6-16位用户名，必须以字母开头，且只能为字母或数字"},
        {"a generated name that is too short", 1234, nullptr, "secret1",
         u8"输入6-16位用户名，必须以字母开头，且只能为字母或数字"},
        {"a password of five characters", 0, "hero01", "12345", u8"请输入密码,长度为6-20位"},
        {"a password of 21 characters", 0, "hero01", longPwd.c_str(), u8"请输入密码,长度为6-20位"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(freshRow());
        // The two branches set up opposite states. A name is generated only while no account is
        // stored, so the rows that type their own name store an account first and start from an
        // empty field. The lambda copies the number and so does not depend on row.
        if (row.random != 0)
            RegisterViewController::setRandomSourceForTesting([r = row.random] { return r; });
        else
            ASSERT_TRUE(AccountManager::storeAccount(Account{"stored01", "pw0001", {}}));
        RegisterViewController* page = openRegister();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->name->title(), u8"帐号:");
        EXPECT_EQ(page->pwd->title(), u8"密码:");
        if (row.random == 0)
            EXPECT_EQ(page->name->text(), "") << "nothing is generated once an account was stored";
        else
            EXPECT_EQ(page->name->text(), "D" + std::to_string(row.random));
        // With a null name the generated text stays in the field, which shows that a generated
        // name passes through the same check as a typed one.
        if (row.name != nullptr)
            ASSERT_TRUE(driver.type(page->name, row.name));
        ASSERT_TRUE(driver.type(page->pwd, row.pwd));
        // Counted before the tap, so that nextToast can tell the toast of this tap from earlier
        // ones.
        const size_t before = toastCount();
        ASSERT_TRUE(driver.tap(page->registerButton));
        EXPECT_EQ(nextToast(before), row.toast);
        // Only 1023 is waited for. 1021 is then read without a wait, so it has to be reported by
        // the time 1023 is.
        ASSERT_TRUE(settleUntil([&] { return reported("1023"); }));
        EXPECT_TRUE(reported("1021"));
        EXPECT_TRUE(standin().requestsTo("/account/register").empty());
        EXPECT_EQ(outcome->calls, 0);
    }
    {
        SCOPED_TRACE("the generated name on an empty store, and the close button");
        ASSERT_NO_FATAL_FAILURE(freshRow());
        // 4000012345 modulo 1,000,000,000 is 12345, which gives "D12345": six characters, the
        // shortest name the check accepts. The value is above the signed 32-bit maximum, hence the
        // u suffix.
        RegisterViewController::setRandomSourceForTesting([] { return 4000012345u; });
        RegisterViewController* page = openRegister();
        EXPECT_EQ(page->name->text(), "D12345") << "modulo 1,000,000,000";
        EXPECT_EQ(page->pwd->text(), "");
        shootPage("register");
        // Return in the name moves to the password, whose editing lifts the page.
        ASSERT_TRUE(driver.type(page->name, "hero01"));
        EXPECT_TRUE(page->pwd->isEditing());
        // Only the origin moves, 20 up; the size stays 273 by 268. Once the password has been
        // typed and editing ends, the origin has to be back at 0.
        EXPECT_EQ(page->view()->frame(), SdkRect(0, -20, 273, 268));
        ASSERT_TRUE(driver.type(page->pwd, "secret1"));
        EXPECT_FALSE(page->pwd->isEditing());
        EXPECT_EQ(page->view()->frame(), SdkRect(0, 0, 273, 268));
        ASSERT_TRUE(driver.tap(driver.findByOutlet("closeButton", page->view())));
        passSeconds(0.4);
        EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
        EXPECT_EQ(closed->loginClosed, 1) << "the player's close reports the closed login view";
    }
}

TEST_F(SdkPagesRegister, ARegistrationIsStoredVerifiedHandedOnAndClosesThePopup) {
    // The ending a row expects. kToast leaves the page open with nothing stored, kVerifyFails
    // keeps the stored account but returns to the login page, kAlert shows an alert and leaves the
    // page usable, and kDone closes the pop-up.
    enum Road { kDone, kToast, kVerifyFails, kAlert };
    struct Row {
        const char* what;
        const char* closed; // a path closed unanswered; null for none
        bool nameTaken;
        Road road;
        const char* toast;
    };
    const Row rows[] = {
        {"registered and verified", nullptr, false, kDone, nullptr},
        {"the name is taken: the service's text", nullptr, true, kToast, u8"用户名已被注册"},
        {"no answer to the registration", "/account/register", false, kToast, u8"网络连接失败"},
        {"the verification fails", "/account/verify_credentials", false, kVerifyFails, u8"登录出错，请重新登录"},
        {"an answer that is not JSON: the HTTP API's alert", nullptr, false, kAlert, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(freshRow());
        // The same name as the one typed below but with another password, so the registration
        // meets an existing user.
        if (row.nameTaken)
            ASSERT_TRUE(standin().addUser(StandinUser{"newhero1", "other01", "", "", ""}));
        if (row.closed != nullptr)
            ASSERT_TRUE(standin().closePath(row.closed));
        if (row.road == kAlert)
            ASSERT_TRUE(standin().answerNotJson("/account/register"));
        RegisterViewController* page = openRegister();
        ASSERT_TRUE(driver.type(page->name, "newhero1"));
        ASSERT_TRUE(driver.type(page->pwd, "secret1"));
        const size_t before = toastCount();
        ASSERT_TRUE(driver.tap(page->registerButton));
        // Read straight after the tap, with no waiting in between: the wait mark has to be up
        // before any answer is handled.
        EXPECT_TRUE(SdkScreen::shared().isActivityToastShown());
        // Declared ahead of the switch because several cases use it, and because C++ does not let
        // a later case label jump past an initialisation in the same scope. The braces around
        // kDone are there for the same reason, since that case initialises verifies.
        Account stored;
        switch (row.road) {
        case kDone: {
            ASSERT_TRUE(settleUntil([&] { return outcome->calls > 0; }));
            EXPECT_FALSE(outcome->error);
            // Stops the case here on null, because the next line dereferences the pointer.
            ASSERT_NE(NetManager::shareManager().userInfo, nullptr);
            EXPECT_EQ(outcome->result, *NetManager::shareManager().userInfo) << "as delivered";
            EXPECT_FALSE(outcome->result.value("open_id", "").empty());
            ASSERT_TRUE(storedAccount("newhero1", stored));
            EXPECT_EQ(stored.pwd, "secret1");
            const std::vector<StandinRequest> verifies = standin().requestsTo("/account/verify_credentials");
            ASSERT_EQ(verifies.size(), 1u);
            // storedTokenAtCall is compared with the oauth_token of the one verification request.
            // Equality means that the account already held this token when the outcome was
            // delivered.
            EXPECT_EQ(outcome->storedTokenAtCall, verifies[0].authorization.at("oauth_token"))
                << "stored with the registration's token before the verification";
            passSeconds(0.4);
            EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
            // A finished login closes the pop-up without the report that the close button makes,
            // where the same counter becomes 1.
            EXPECT_EQ(closed->loginClosed, 0) << "no close report";
            EXPECT_TRUE(settleUntil([&] { return reported("1022"); }));
            EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
            break;
        }
        case kToast:
            EXPECT_EQ(nextToast(before), row.toast);
            EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
            EXPECT_FALSE(storedAccount("newhero1", stored));
            EXPECT_EQ(topClass(), "RegisterViewController");
            EXPECT_EQ(page->name->text(), "newhero1") << "the fields are kept";
            break;
        case kAlert:
            ASSERT_TRUE(settleUntil([&] { return driver.topAlert() != nullptr; }));
            EXPECT_EQ(driver.topAlert()->title(), u8"注册失败");
            EXPECT_FALSE(SdkScreen::shared().isActivityToastShown()) << "no wait mark is left under the alert";
            ASSERT_TRUE(driver.tapAlertButton(0));
            passSeconds(0.2);
            // Fails only if something modal is still shown with no page on top, which would be a
            // leftover from the alert.
            EXPECT_FALSE(SdkScreen::shared().isModalShown() && SdkScreen::shared().topPage() == nullptr);
            ASSERT_TRUE(driver.tap(page->registerButton)) << "the page takes taps again";
            // The count includes the first request, the one answered with something other than
            // JSON, so 2 means that the second tap really sent another.
            EXPECT_TRUE(settleUntil([&] { return standin().requestsTo("/account/register").size() == 2; }));
            break;
        case kVerifyFails:
            EXPECT_EQ(nextToast(before), row.toast);
            EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
            EXPECT_TRUE(storedAccount("newhero1", stored)) << "stored before the verification";
            // The checks lie on both sides of the two-second delay. At 1.8 s the register page
            // must still be on top; at 2.6 s in all, the login page must have replaced it.
            passSeconds(1.8);
            EXPECT_EQ(topClass(), "RegisterViewController") << "not before two seconds";
            passSeconds(0.8);
            EXPECT_EQ(topClass(), "LoginViewController");
            break;
        }
        // kDone is left out because its one outcome was checked above. On the other roads the
        // game's callback must not have been called, even where the account was already stored.
        if (row.road != kDone)
            EXPECT_EQ(outcome->calls, 0);
    }
}

TEST_F(SdkPagesRegister, PhoneStepOneChecksTheNumberAndOpensStepTwoForAReplyWithResult) {
    struct Row {
        const char* what;
        const char* number;
        bool noNetwork;
        bool taken;
        bool noResult;
        const char* toast; // null: no toast
        bool pushed;
    };
    // The invalid number has eleven digits, just like the valid one, so its refusal does not come
    // from the length.
    const Row rows[] = {
        {"an invalid number", "12345678901", false, false, false, u8"请正确输入手机号", false},
        {"a number an account holds (error status)", "13900000000", false, true, false, u8"该手机已经被其他用户绑定",
         false},
        {"no network", "13900000000", true, false, false, u8"网络连接失败", false},
        {"a reply without result", "13900000000", false, false, true, nullptr, false},
        {"a code sent", "13900000000", false, false, false, nullptr, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(freshRow());
        if (row.taken)
            ASSERT_TRUE(standin().addUser(StandinUser{"hero02", "secret1", row.number, "", ""}));
        if (row.noResult)
            ASSERT_TRUE(standin().answerWithoutResult("/accounts/getCode"));
        if (row.noNetwork) {
            // Port 1 on the loopback address is used as a place where no connection succeeds. The
            // last argument overwrites an existing value, and reload() makes the settings take up
            // the changed variable before the page is opened.
            setenv("PZSDK_ACCOUNT_BASE_URL", "https://127.0.0.1:1/", 1);
            SdkSettings::reload();
        }
        open<RegisterViewController>("LoginViewController", "RegisterViewController");
        ASSERT_TRUE(driver.tap(top<RegisterViewController>()->phoneButton));
        passSeconds(0.4);
        auto* page = top<PhoneRegisterViewController>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(settleUntil([&] { return reported("1024"); }));
        EXPECT_EQ(page->phone->title(), u8"手机号:");
        ASSERT_TRUE(driver.type(page->phone, row.number));
        const size_t before = toastCount();
        ASSERT_TRUE(driver.tap(page->nextButton));
        const bool sent = std::string(row.toast ? row.toast : "") != u8"请正确输入手机号";
        if (sent)
            EXPECT_FALSE(page->nextButton->isEnabled()) << "disabled while the request runs";
        ASSERT_TRUE(settleUntil([&] { return reported("1025"); }));
        if (row.toast != nullptr) {
            EXPECT_EQ(nextToast(before), row.toast);
        } else {
            // With no toast to wait for, the button becoming enabled again marks the end of the
            // request. The further 0.4 s gives an unwanted toast time to appear before the counts
            // are compared.
            ASSERT_TRUE(settleUntil([&] { return page->nextButton->isEnabled(); }));
            passSeconds(0.4);
            EXPECT_EQ(toastCount(), before);
        }
        EXPECT_TRUE(page->nextButton->isEnabled());
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
        const std::vector<StandinRequest> codes = standin().requestsTo("/accounts/getCode");
        // The condition groups as (sent && !row.noNetwork) ? 1 : 0. The invalid number and the row
        // without network therefore expect no request, and the other three expect exactly one.
        EXPECT_EQ(codes.size(), sent && !row.noNetwork ? 1u : 0u);
        if (!codes.empty())
            EXPECT_EQ(codes[0].param("type"), "register");
        passSeconds(0.4);
        if (row.pushed) {
            auto* second = top<PhoneRegisterSecondViewController>();
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->phone, row.number);
        } else {
            EXPECT_EQ(topClass(), "PhoneRegisterViewController");
        }
        // The environment variable belongs to the whole process, so without this the following
        // rows would still use the dead address.
        if (row.noNetwork)
            pzsdk_testing::pointSdkSettingsAt(standin());
    }
}

TEST_F(SdkPagesRegister, PhoneStepTwoCountsDownAndARegistrationLogsInOnce) {
    const std::string phone = "13800000001";
    // Walks through step one with a valid number and returns the step-two page. It uses EXPECT
    // because an ASSERT contains a bare return, which does not compile in a lambda that returns a
    // pointer; each caller therefore checks for null itself. Call freshRow() first.
    auto openStepTwo = [&]() {
        open<PhoneRegisterViewController>("LoginViewController", "PhoneRegisterViewController");
        EXPECT_TRUE(driver.type(top<PhoneRegisterViewController>()->phone, phone));
        EXPECT_TRUE(driver.tap(top<PhoneRegisterViewController>()->nextButton));
        EXPECT_TRUE(settleUntil([&] { return top<PhoneRegisterSecondViewController>() != nullptr; }));
        passSeconds(0.4);
        return top<PhoneRegisterSecondViewController>();
    };
    {
        SCOPED_TRACE("the countdown");
        ASSERT_NO_FATAL_FAILURE(freshRow());
        PhoneRegisterSecondViewController* page = openStepTwo();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->verify->title(), u8"验证码");
        EXPECT_EQ(page->pwd->title(), u8"新密码");
        EXPECT_FALSE(page->btn->isEnabled());
        EXPECT_EQ(page->btn->currentTitle(), u8"重新获取(120)");
        // Together with the 0.4 s passed in openStepTwo this comes to about 120.3 s, after the
        // title has reached 0 but before the button is released. The next 1.05 s leads past 121 s.
        passSeconds(119.9);
        EXPECT_EQ(page->btn->currentTitle(), u8"重新获取(0)");
        EXPECT_FALSE(page->btn->isEnabled()) << "still disabled at 120 s";
        passSeconds(1.05);
        EXPECT_TRUE(page->btn->isEnabled()) << "enabled at 121 s";
        EXPECT_EQ(page->btn->currentTitle(), u8"重新获取");
        EXPECT_FALSE(page->countdown().isRunning());
        ASSERT_TRUE(driver.tap(driver.findByOutlet("closeButton", page->view())));
        passSeconds(0.4);
        EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
        EXPECT_EQ(closed->loginClosed, 1) << "the player's close reports the closed login view";
    }
    {
        SCOPED_TRACE("a refusal with err_detail");
        ASSERT_NO_FATAL_FAILURE(freshRow());
        PhoneRegisterSecondViewController* page = openStepTwo();
        ASSERT_NE(page, nullptr);
        // Typed by hand instead of being taken from codeFor, so that the service refuses it.
        ASSERT_TRUE(driver.type(page->verify, "000000x"));
        ASSERT_TRUE(driver.type(page->pwd, "secret1"));
        ASSERT_TRUE(driver.tap(page->registerButton));
        ASSERT_TRUE(settleUntil([&] { return driver.topAlert() != nullptr; }));
        EXPECT_EQ(driver.topAlert()->title(), u8"出错了");
        EXPECT_EQ(driver.topAlert()->message(), u8"验证码错误");
        EXPECT_TRUE(AccountManager::allAccount().empty());
        EXPECT_TRUE(reported("1027"));
        EXPECT_FALSE(reported("1028"));
        EXPECT_EQ(outcome->calls, 0);
        ASSERT_TRUE(driver.tapAlertButton(0));
        // Dismissing the error alert keeps the page open, unlike the success alert in the last
        // block, whose button closes the pop-up.
        EXPECT_EQ(topClass(), "PhoneRegisterSecondViewController");
    }
    {
        SCOPED_TRACE("no answer to the registration");
        ASSERT_NO_FATAL_FAILURE(freshRow());
        PhoneRegisterSecondViewController* page = openStepTwo();
        ASSERT_NE(page, nullptr);
        // Closed only after step two is open, so the code was sent normally and the registration
        // alone goes unanswered.
        ASSERT_TRUE(standin().closePath("/account/register"));
        ASSERT_TRUE(driver.type(page->verify, standin().codeFor(phone, "register")));
        ASSERT_TRUE(driver.type(page->pwd, "secret1"));
        shootPage("phone-register-step-2");
        const size_t before = toastCount();
        ASSERT_TRUE(driver.tap(page->registerButton));
        EXPECT_EQ(nextToast(before), u8"网络连接失败");
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
        EXPECT_TRUE(AccountManager::allAccount().empty());
        EXPECT_EQ(outcome->calls, 0);
        EXPECT_EQ(topClass(), "PhoneRegisterSecondViewController");
    }
    {
        SCOPED_TRACE("registered; the alert closes the pop-up before the login ends");
        ASSERT_NO_FATAL_FAILURE(freshRow());
        PhoneRegisterSecondViewController* page = openStepTwo();
        ASSERT_NE(page, nullptr);
        // Holds back the login that follows the registration, so the alert can be tapped and the
        // pop-up closed while that login is still running. Without the delay, the check for zero
        // calls below could come too late.
        ASSERT_TRUE(standin().delayPath("/oauth/request_token", 800));
        ASSERT_TRUE(driver.type(page->verify, standin().codeFor(phone, "register")));
        ASSERT_TRUE(driver.type(page->pwd, "secret1"));
        ASSERT_TRUE(driver.tap(page->registerButton));
        ASSERT_TRUE(settleUntil([&] { return driver.topAlert() != nullptr; }));
        EXPECT_EQ(driver.topAlert()->title(), u8"注册成功");
        EXPECT_EQ(driver.topAlert()->message(), u8"帐号注册完成");
        EXPECT_EQ(driver.topAlert()->alert().tag, 200);
        Account stored;
        ASSERT_EQ(AccountManager::allAccount().size(), 1u);
        // A copy, so the token can still be compared and used after the pop-up has closed and the
        // login has ended.
        stored = AccountManager::allAccount()[0];
        EXPECT_EQ(stored.name, phone);
        EXPECT_EQ(stored.pwd, "secret1");
        ASSERT_NE(stored.infoWithAppkey(standin().appKey()), nullptr);
        const std::string registrationToken = stored.infoWithAppkey(standin().appKey())->tokenKey;
        EXPECT_FALSE(registrationToken.empty());
        ASSERT_TRUE(driver.tapAlertButton(0));
        // The tap closes the pop-up that showed this page, so the pointer is cleared and must not
        // be used from here on.
        page = nullptr;
        passSeconds(0.4);
        EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
        EXPECT_EQ(closed->loginClosed, 0);
        EXPECT_EQ(outcome->calls, 0) << "the login is still under way";
        ASSERT_TRUE(settleUntil([&] { return outcome->calls > 0; }));
        // The predicate is never true, so this simply lets the time run out. A second delivery of
        // the outcome would show up as a count of 2.
        settleUntil([] { return false; }, 300);
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_FALSE(outcome->error);
        // The result handed to the game must carry a session but neither half of the token pair.
        EXPECT_FALSE(outcome->result.contains("tokenKey"));
        EXPECT_FALSE(outcome->result.contains("tokenSecret"));
        EXPECT_FALSE(outcome->result.value("session_id", "").empty());
        EXPECT_TRUE(reported("1028"));
        EXPECT_EQ(standin().requestsTo("/oauth/authenticate").at(0).param("login_name"), phone);
        // The stored token is the registration's: the phone's own access token.
        OAToken token;
        token.key = registrationToken;
        token.secret = stored.infoWithAppkey(standin().appKey())->tokenSecret;
        bool verified = false;
        // Calls the verification directly with the stored key and secret. The callback writes to a
        // local variable by reference, so the wait below has to finish before this block ends. A
        // null error counts as success.
        NetManager::shareManager().loginAccountVerifyWithToken(
            token, [&](const nlohmann::json&, const SdkError* e) { verified = e == nullptr; });
        ASSERT_TRUE(settleUntil([&] { return verified; }));
        EXPECT_EQ(NetManager::shareManager().userLogin->nickname, phone);
        // This extra verification reports only to its own callback, so the outcome count must
        // still be 1.
        EXPECT_EQ(outcome->calls, 1);
    }
}

} // namespace sdk_pages_register_test
