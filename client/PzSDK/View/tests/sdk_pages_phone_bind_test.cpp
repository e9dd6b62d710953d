// Binding a phone from the account centre in the SDK pop-up over the real
// client, against the publisher stand-in: step 1's checks and code, step 2's
// countdown, resend and binding, and the phone-bound status page. One started
// client a case; rows reset the stand-in, the store and the HTTP API.
#include "sdk_pages_fixture.h"

#include "CustomTextField.h"
#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkTableView.h"
#include "SettingViewController.h"

namespace sdk_pages_phone_bind_test {

using namespace sdk_pages_fixture;

// The password has seven characters, inside the 6 to 20 that the page's toast names, so a try that
// uses it can only fail on its code.
const char* const kName = "hero01";
const char* const kPassword = "secret1";
const char* const kPhone = "13800000002";

// Adds two starting points to the shared fixture: a row with a logged-in player, and the same
// carried on to step two. The dismiss count belongs to the test object, so it outlives a row and
// has to be set back by hand.
class SdkPagesPhoneBind : public SdkPagesTest {
protected:
    // A fresh row with the player logged in and the centre's dismiss callback set.
    void loggedInRow(const StandinUser& user) {
        // The reset comes first because it would wipe a user added before it, and the login needs
        // that user to exist. A fatal assertion returns only from the function it stands in, hence
        // the wrappers here and around the calls of this helper.
        ASSERT_NO_FATAL_FAILURE(freshRow());
        ASSERT_TRUE(standin().addUser(user));
        ASSERT_NO_FATAL_FAILURE(logIn(user.name, user.password));
        // Zeroed for each row, since several rows of one test share this object and each expects
        // its own count.
        dismissed = 0;
        NetManager::shareManager().dismissBlock = [this] { ++dismissed; };
    }
    // Goes through step one with a valid number and returns the page on top, which is null if step
    // two was not reached. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value, so callers test the pointer themselves.
    BindMobileVerifyViewController* openStepTwo() {
        BindMobileViewController* first =
            open<BindMobileViewController>("SettingViewController", "BindMobileViewController");
        EXPECT_TRUE(driver.type(first->textfield, kPhone));
        EXPECT_TRUE(driver.tap(first->nextButton));
        // The page changes only once the code request has been answered, so the test waits for the
        // class on top and not for a fixed time. The 0.4 s after it is part of the countdown sums
        // further down.
        EXPECT_TRUE(settleUntil([&] { return top<BindMobileVerifyViewController>() != nullptr; }));
        passSeconds(0.4);
        return top<BindMobileVerifyViewController>();
    }
    int dismissed = 0;
};

TEST_F(SdkPagesPhoneBind, StepOneChecksTheNumberAndAsksForABindingCode) {
    struct Row {
        const char* what;
        const char* number;
        const char* otherUsersPhone; // another user holds it
        const char* toast;           // null: none
        bool pushed;
    };
    const Row rows[] = {
        {"an invalid number", "1380000", nullptr, u8"请正确输入手机号", false},
        {"another account's phone (error status)", kPhone, kPhone, u8"该手机已经被其他用户绑定", false},
        {"a code sent", kPhone, nullptr, nullptr, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(loggedInRow(StandinUser{kName, kPassword, "", "", ""}));
        // Added after the player's login and before the tap, so the number is already taken when
        // the code is asked for. The player's own record still has no phone.
        if (row.otherUsersPhone != nullptr)
            ASSERT_TRUE(standin().addUser(StandinUser{"other01", "secret2", row.otherUsersPhone, "", ""}));
        BindMobileViewController* page =
            open<BindMobileViewController>("SettingViewController", "BindMobileViewController");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->textfield->title(), u8"手机号:");
        EXPECT_NE(page->name->text().find(kName), std::string::npos) << "the shown account, without a phone";
        ASSERT_TRUE(driver.type(page->textfield, row.number));
        // Counted before the tap, so that nextToast looks past toasts that were there already and
        // finds the one this tap raises.
        const size_t before = toastCount();
        ASSERT_TRUE(driver.tap(page->nextButton));
        // Expected in each row, the locally refused number included, so the record follows the tap
        // and not the success of a request.
        ASSERT_TRUE(settleUntil([&] { return reported("4031"); }));
        if (row.toast != nullptr)
            EXPECT_EQ(nextToast(before), row.toast);
        if (row.pushed) {
            ASSERT_TRUE(settleUntil([&] { return top<BindMobileVerifyViewController>() != nullptr; }));
            EXPECT_EQ(top<BindMobileVerifyViewController>()->phone, kPhone);
            // The vector's at() throws when no request arrived, which fails the test where an
            // index would read past the end.
            EXPECT_EQ(standin().requestsTo("/accounts/getCode").at(0).param("type"), "bindPhone");
        } else {
            // A push that must not happen gives nothing to wait for, so the time a push is given
            // elsewhere in this test passes before the top page is checked.
            passSeconds(0.4);
            EXPECT_EQ(topClass(), "BindMobileViewController");
        }
    }
}

// Each block starts from its own fresh row, so a page pointer taken in one block must not be
// carried into the next.
TEST_F(SdkPagesPhoneBind, StepTwoCountsDownResendsAndBinds) {
    {
        SCOPED_TRACE("the countdown, and a page opened again starts afresh");
        ASSERT_NO_FATAL_FAILURE(loggedInRow(StandinUser{kName, kPassword, "", "", ""}));
        BindMobileVerifyViewController* page = openStepTwo();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->verifyTextfield->title(), u8"验证码:");
        EXPECT_EQ(page->pwd->title(), u8"密码:");
        shootPage("bind-phone-step-2");
        EXPECT_EQ(page->getCodeButton->currentTitle(), u8"重新获取(120)");
        // With the 0.4 s from openStepTwo this makes 30.1 s, just past the thirtieth step, and 120
        // - 30 = 90. The spare tenth keeps the check off the edge between two titles.
        passSeconds(29.7); // 30 s after the page opened
        EXPECT_EQ(page->getCodeButton->currentTitle(), u8"重新获取(90)");
        // A weak pointer lets the test look at the page after it has left without being what keeps
        // it alive. If the page is already destroyed, lock() gives null and there is no countdown
        // left to check.
        std::weak_ptr<SdkViewController> left = nav_->topViewController();
        ASSERT_TRUE(driver.tap(driver.findByOutlet("backButton", page->view())));
        passSeconds(0.6);
        if (std::shared_ptr<SdkViewController> still = left.lock())
            EXPECT_FALSE(static_cast<BindMobileVerifyViewController*>(still.get())->countdown().isRunning())
                << "stopped when the page leaves";
        ASSERT_NE(top<BindMobileViewController>(), nullptr);
        // Back uncovers the same step one page with its number still entered, so the next control
        // works without typing again.
        ASSERT_TRUE(driver.tap(top<BindMobileViewController>()->nextButton));
        ASSERT_TRUE(settleUntil([&] { return top<BindMobileVerifyViewController>() != nullptr; }));
        passSeconds(0.4);
        // Fetched anew, because the earlier pointer belongs to the page that was popped.
        page = top<BindMobileVerifyViewController>();
        EXPECT_EQ(page->getCodeButton->currentTitle(), u8"重新获取(120)");
        // Together with the 0.4 s before it this is 121.45 s, past the 120 steps down to zero and
        // the one more that gives the button its plain title back.
        passSeconds(121.05);
        EXPECT_TRUE(page->getCodeButton->isEnabled());
        EXPECT_EQ(page->getCodeButton->currentTitle(), u8"获取验证码");
    }
    {
        SCOPED_TRACE("resending: sent, refused with a body, failed without one");
        ASSERT_NO_FATAL_FAILURE(loggedInRow(StandinUser{kName, kPassword, "", "", ""}));
        BindMobileVerifyViewController* page = openStepTwo();
        ASSERT_NE(page, nullptr);
        // The arrange function runs just before the tap and not when the row starts, because
        // opening the page sends a code request too and that one has to succeed.
        struct Resend {
            const char* what;
            std::function<bool()> arrange;
            const char* toast;
        };
        const Resend resends[] = {
            {"sent", [] { return true; }, u8"验证码已发送，请查收"},
            {"refused with a body",
             [&] { return standin().refusePath("/accounts/getCode", u8"发送太频繁", 400, true); }, u8"发送太频繁"},
            {"no body", [&] { return standin().closePath("/accounts/getCode"); }, u8"验证码发送失败"},
        };
        for (const Resend& resend : resends) {
            SCOPED_TRACE(resend.what);
            // Needed in each round: the first waits out the countdown begun by opening the page,
            // the later ones the countdown begun by the resend before. 122 s is longer than the
            // whole run of the button.
            passSeconds(122); // the button is pressable again
            ASSERT_TRUE(page->getCodeButton->isEnabled());
            ASSERT_TRUE(resend.arrange());
            const size_t before = toastCount();
            ASSERT_TRUE(driver.tap(page->getCodeButton));
            // Read straight after the tap, before any time passes for a reply. A resend that is
            // then refused or fails has therefore also set the count back to 120.
            EXPECT_FALSE(page->getCodeButton->isEnabled()) << "the countdown restarts before the request";
            EXPECT_EQ(page->getCodeButton->currentTitle(), u8"重新获取(120)");
            EXPECT_EQ(nextToast(before), resend.toast);
        }
        EXPECT_TRUE(reported("4034"));
    }
    {
        SCOPED_TRACE("the binding, from the account centre's phone row");
        // Registered before sdkMakePage looks the class up by its name. This block needs the
        // centre's own type below, for its table and its update flag.
        SettingViewController::registerPage();
        ASSERT_NO_FATAL_FAILURE(loggedInRow(StandinUser{kName, kPassword, "", "", ""}));
        SdkPageArgs args;
        // The centre is made the root of the stack, so that the binding has a page to return to
        // and the stack ends with one entry.
        nav_ = SdkNavigationController::create(sdkMakePage("SettingViewController", args));
        nav_->setNavigationBarHidden(true);
        nav_->setViewFrame(SdkRect(0, 0, 273, 268));
        SdkScreen::shared().presentPopup(nav_, 2);
        passSeconds(0.4);
        auto* centre = top<SettingViewController>();
        ASSERT_NE(centre, nullptr);
        // The protection info decides where the phone row leads: to the binding while there is no
        // phone, to the phone-bound page afterwards. The tap therefore waits until the flag has
        // dropped.
        ASSERT_TRUE(settleUntil([&] { return !centre->updateInfoFlag; })) << "the protection info: no phone";
        ASSERT_TRUE(driver.tap(centre->tableView->cellForRow(1)));
        passSeconds(0.4);
        ASSERT_NE(top<BindMobileViewController>(), nullptr);
        ASSERT_TRUE(driver.type(top<BindMobileViewController>()->textfield, kPhone));
        ASSERT_TRUE(driver.tap(top<BindMobileViewController>()->nextButton));
        ASSERT_TRUE(settleUntil([&] { return top<BindMobileVerifyViewController>() != nullptr; }));
        passSeconds(0.4);
        BindMobileVerifyViewController* page = top<BindMobileVerifyViewController>();
        ASSERT_NE(page, nullptr);
        // Kept from before the binding, to show that the request carries the token of the login.
        const std::string accessKey = NetManager::shareManager().token.key;
        struct Try {
            const char* what;
            std::string code, password;
            const char* toast;
        };
        // The array is built only after step one has asked for a code, since codeFor reads the
        // code issued for this phone and type. The bad password has five characters, one below the
        // limit. The right code stands last because its success takes the page away.
        const Try tries[] = {
            {"a bad password", "123456", "12345", u8"请输入密码,长度为6-20位"},
            {"an empty code", "", kPassword, u8"请输入验证码"},
            {"a wrong code", "000000x", kPassword, u8"验证码错误"},
            {"the right code", standin().codeFor(kPhone, "bindPhone"), kPassword, u8"手机号绑定完成"},
        };
        for (const Try& t : tries) {
            SCOPED_TRACE(t.what);
            ASSERT_TRUE(driver.type(page->verifyTextfield, t.code));
            ASSERT_TRUE(driver.type(page->pwd, t.password));
            const size_t before = toastCount();
            ASSERT_TRUE(driver.tap(page->bindButton));
            EXPECT_EQ(nextToast(before), t.toast);
            EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
        }
        EXPECT_TRUE(settleUntil([&] { return reported("4033") && reported("4032"); }));
        const std::vector<StandinRequest> binds = standin().requestsTo("/accounts/accountBind");
        // Four tries, of which the bad password and the empty code stop at the page, leave two
        // requests. Index 0 is the wrong code and index 1 the right one.
        ASSERT_EQ(binds.size(), 2u) << "the refused inputs sent nothing";
        // The whole list is compared, so an added, missing or reordered parameter fails here.
        EXPECT_EQ(binds[1].names(), (std::vector<std::string>{"mobile", "code", "password", "type"}));
        EXPECT_EQ(binds[1].param("type"), "mobile");
        EXPECT_EQ(binds[1].signature, "ok");
        EXPECT_EQ(binds[1].authorization.at("oauth_token"), accessKey);
        StandinUser now;
        // Read from the service's own record, which shows that the number was stored and not
        // merely that the page said so.
        ASSERT_TRUE(standin().user(kName, now));
        EXPECT_EQ(now.phone, kPhone);
        // The page stays for a second after its toast: 0.8 s falls before that and 1.6 s after it.
        // A long wait added between the toast and this line would move the first check past the
        // second and break it.
        passSeconds(0.8);
        EXPECT_EQ(topClass(), "BindMobileVerifyViewController") << "not before a second";
        passSeconds(0.8);
        EXPECT_EQ(topClass(), "SettingViewController");
        EXPECT_EQ(nav_->viewControllers().size(), 1u);

        // The centre asks for the protection info again; its phone row now leads
        // to the phone-bound page, which shows the number just bound (the
        // login's record still has none).
        ASSERT_TRUE(settleUntil([&] { return !centre->updateInfoFlag; }));
        // One request from opening the centre and one from coming back to it.
        EXPECT_EQ(standin().requestsTo("/account/getProtectInfo").size(), 2u);
        EXPECT_EQ(NetManager::shareManager().userLogin->phone, "");
        ASSERT_TRUE(driver.tap(centre->tableView->cellForRow(1)));
        passSeconds(0.4);
        auto* bound = top<AlreadBindMobileViewController>();
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->mobile->text(), kPhone);
    }
}

TEST_F(SdkPagesPhoneBind, ThePhoneBoundPageShowsTheLevelAndThePhone) {
    struct Row {
        const char* what;
        const char* question;
        const char* level;
    };
    // The level follows from what is bound: a phone alone gives the middle one, a phone with a
    // question the high one.
    const Row rows[] = {
        {"a phone, no question", "", u8"中"},
        {"a phone and a question", u8"我的爱好是什么?", u8"高"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(loggedInRow(StandinUser{kName, kPassword, kPhone, row.question, "answer1"}));
        SdkPageArgs args;
        nav_ = SdkNavigationController::create(sdkMakePage("SettingViewController", args));
        nav_->setNavigationBarHidden(true);
        nav_->setViewFrame(SdkRect(0, 0, 273, 268));
        std::shared_ptr<SdkViewController> made = sdkMakePage("AlreadBindMobileViewController", args);
        auto* page = dynamic_cast<AlreadBindMobileViewController*>(made.get());
        ASSERT_NE(page, nullptr);
        // The info is handed over before the page is pushed and shown, as this test opens it
        // directly and not through the centre's phone row.
        page->setInfo({{"mobile", kPhone}, {"security_question", row.question}});
        nav_->pushViewController(made, false);
        SdkScreen::shared().presentPopup(nav_, 2);
        passSeconds(0.4);
        EXPECT_EQ(page->name->text(), kPhone) << "the phone before the nickname";
        EXPECT_EQ(page->level->text(), row.level);
        EXPECT_EQ(page->mobile->text(), kPhone);
        // Both sides must be compared as strings; two char pointers would compare addresses and
        // not text.
        if (row.level == std::string(u8"高"))
            shootPage("phone-bound");
        ASSERT_TRUE(driver.tap(driver.findByOutlet("closeButton", page->view())));
        passSeconds(0.4);
        EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
        // One in both rows, because loggedInRow sets the count back to zero.
        EXPECT_EQ(dismissed, 1);
        EXPECT_FALSE(NetManager::shareManager().dismissBlock) << "run once and cleared";
    }
}

} // namespace sdk_pages_phone_bind_test
