// The account centre over the real client, opened by the facade for a player
// logged in against the publisher stand-in: its header and rows by the
// protection info, the retried fetch, the customer-service call, the close
// with its dismiss callback, and the password change. One started client a case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "AccountPagesTest.h"
#include "AlreadBindMBViewController.h"
#include "AlreadBindMobileViewController.h"
#include "CustomTextField.h"
#include "PasswordModifyViewController.h"
#include "PzSDK.h"
#include "SdkAlertView.h"
#include "SdkButton.h"
#include "SdkImageView.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "SdkScrollView.h"
#include "SdkSettings.h"
#include "SettingViewController.h"
#include "app_os.h"
#include "app_render.h"

namespace sdk_pages_account_centre_test {

using pzsdk_testing::StandinRequest;
using pzsdk_testing::StandinUser;

const char* const kQuestion = u8"我的爱好是什么?";

StandinUser makeUser(const char* name, const char* phone, const char* question) {
    StandinUser u;
    u.name = name;
    u.password = "secret1";
    u.phone = phone;
    u.question = question;
    u.answer = question[0] != '\0' ? "reading1" : "";
    return u;
}

std::vector<std::string> g_opened;
void recordOpen(const std::string& url) {
    g_opened.push_back(url);
}

class SdkPagesAccountCentre : public account_pages_testing::AccountPagesTest {
protected:
    void SetUp() override {
        AccountPagesTest::SetUp();
        setenv("PZSDK_SERVICE_PHONE", "4001234567", 1);
        SdkSettings::reload();
        appSetUrlOpener(&recordOpen);
    }
    void TearDown() override {
        appSetUrlOpener(nullptr);
        AccountPagesTest::TearDown();
    }

    // Logs the user in and opens the centre through the facade.
    SettingViewController* openCentre(const StandinUser& user) {
        login(user.name, user.password);
        PzSDK::showSettingView([this] { ++dismissed; });
        nav_ = std::dynamic_pointer_cast<SdkNavigationController>(SdkScreen::shared().popup());
        if (!nav_)
            return nullptr;
        harness.tick(15);
        return topAs<SettingViewController>();
    }
    bool tapRow(SettingViewController* centre, int row) { return driver.tap(centre->tableView->cellForRow(row)); }
    // Back to the centre from the page on top (a placeholder's close, a page's back).
    bool backToCentre() {
        SdkView* v = top()->view();
        SdkButton* b = driver.find<SdkButton>("backButton", v);
        if (b == nullptr)
            b = driver.find<SdkButton>("placeholderClose", v);
        if (!driver.tap(b))
            return false;
        if (!harness.tickUntil([&] { return topClass() == "SettingViewController"; }, 60))
            return false;
        harness.tick(15); // the slide, after which the centre has appeared
        return true;
    }
    bool fetched(size_t n) {
        return settleUntil([&] { return standin().requestsTo("/account/getProtectInfo").size() >= n; }) &&
               settleUntil([&] { return appPendingMainTaskCount() == 0; });
    }

    int dismissed = 0;
};

TEST_F(SdkPagesAccountCentre, RowsOpenThePagesOfWhatIsBound) {
    struct Row {
        const char* name;
        StandinUser user;
        bool infoFirst; // the protection info arrived before the taps
        const char* phonePage;
        const char* questionPage;
        const char* level; // shown by the question page when it is the bound one
    };
    const Row rows[] = {
        {"phone and question", makeUser("hero01", "13800138000", kQuestion), true, "AlreadBindMobileViewController",
         "AlreadBindMBViewController", u8"高"},
        {"question only", makeUser("quest01", "", kQuestion), true, "BindMobileViewController",
         "AlreadBindMBViewController", u8"中"},
        {"neither", makeUser("plain01", "", ""), true, "BindMobileViewController", "BindMBViewController", nullptr},
        {"both, before the info arrived", makeUser("hero01", "13800138000", kQuestion), false,
         "BindMobileViewController", "BindMBViewController", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(freshRow({row.user}));
        if (!row.infoFirst)
            ASSERT_TRUE(standin().delayPath("/account/getProtectInfo", 4000));
        SettingViewController* centre = openCentre(row.user);
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(nav_->view()->frame().w, 273.0f) << "the pop-up takes the page's own size";
        EXPECT_EQ(nav_->view()->frame().h, 268.0f);
        EXPECT_EQ(centre->accountCaption->text(), u8"岚舟帐号:");
        EXPECT_EQ(centre->accountLabel->text(), row.user.phone.empty() ? row.user.name : row.user.phone);
        EXPECT_EQ(centre->accountLabel->textColor(), 0xFFFF8C00u);
        EXPECT_EQ(centre->headImage->imageName(), "head.png");
        ASSERT_EQ(centre->tableView->numberOfRows(), 4);
        EXPECT_EQ(centre->tableView->cellForRow(3)->textLabel()->text(), u8"电话客服");
        ASSERT_TRUE(settleUntil([&] { return standin().requestsTo("/account/getProtectInfo").size() == 1; }));
        EXPECT_EQ(standin().requestsTo("/account/getProtectInfo")[0].param("name"), row.user.name) << "the nickname";
        if (row.infoFirst)
            ASSERT_TRUE(settleUntil([&] { return !centre->updateInfoFlag; }));

        ASSERT_TRUE(tapRow(centre, 1));
        EXPECT_EQ(topClass(), row.phonePage);
        EXPECT_EQ(centre->tableView->indexPathForSelectedRow(), -1);
        if (auto* bound = topAs<AlreadBindMobileViewController>())
            EXPECT_EQ(bound->info.value("mobile", ""), row.user.phone) << "the centre's info goes with it";
        ASSERT_TRUE(backToCentre());
        ASSERT_TRUE(tapRow(centre, 2));
        EXPECT_EQ(topClass(), row.questionPage);
        if (auto* bound = topAs<AlreadBindMBViewController>()) {
            harness.tick(15);
            EXPECT_EQ(bound->level->text(), row.level);
            EXPECT_EQ(bound->question->text(), kQuestion);
            EXPECT_EQ(bound->name->text(), centre->accountLabel->text());
        }
        ASSERT_TRUE(backToCentre());
        ASSERT_TRUE(settleUntil([&] { return reported("4030") && reported("4040"); }));
        if (!row.infoFirst) {
            // The binding pages it opened ask for the info again on the way back.
            ASSERT_TRUE(settleUntil([&] { return standin().requestsTo("/account/getProtectInfo").size() >= 2; }));
        }
        nav_.reset();
    }
}

TEST_F(SdkPagesAccountCentre, AFailedFetchIsRetriedTheCallGoesNowhereAndTheCloseRunsTheCallbackOnce) {
    const StandinUser user = makeUser("hero01", "13800138000", kQuestion);
    ASSERT_NO_FATAL_FAILURE(freshRow({user}));
    ASSERT_TRUE(standin().setSwitch(
        R"({"answer": {"path": "/account/getProtectInfo", "status": 500, "body": "{}", "once": true}})"));
    SettingViewController* centre = openCentre(user);
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(fetched(1));
    EXPECT_TRUE(centre->updateInfoFlag);
    ASSERT_TRUE(tapRow(centre, 0));
    EXPECT_EQ(topClass(), "PasswordModifyViewController");
    ASSERT_TRUE(backToCentre());
    ASSERT_TRUE(fetched(2));
    EXPECT_FALSE(centre->updateInfoFlag);
    ASSERT_TRUE(tapRow(centre, 2));
    EXPECT_EQ(topClass(), "AlreadBindMBViewController") << "the retried info arrived";
    ASSERT_TRUE(backToCentre());

    // The customer-service row: "取消" does nothing, "拨打" hands the telephone
    // address to the opener, which takes only http and https.
    for (int button : {0, 1}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(tapRow(centre, 3));
        SdkAlertView* alert = driver.topAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), u8"拨打电话");
        EXPECT_EQ(alert->message(), u8"联系岚舟客服:4001234567");
        EXPECT_EQ(driver.textOf(alert->buttons().at(0)), u8"取消");
        EXPECT_EQ(driver.textOf(alert->buttons().at(1)), u8"拨打");
        testing::internal::CaptureStderr();
        ASSERT_TRUE(driver.tapAlertButton(button));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("tel://4001234567") != std::string::npos, button == 1) << log;
        EXPECT_TRUE(g_opened.empty());
        EXPECT_EQ(topClass(), "SettingViewController");
    }
    ASSERT_TRUE(settleUntil([&] { return countReported("3012") == 2 && reported("4020") && reported("4040"); }));

    // The close button: the pop-up goes and the dismiss callback runs once.
    ASSERT_TRUE(driver.tap(driver.find<SdkButton>("closeButton", centre->view())));
    settleTicks(15);
    EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(NetManager::shareManager().dismissBlock);
}

TEST_F(SdkPagesAccountCentre, PasswordChangeChecksBothLengthsAndStoresTheNewPassword) {
    struct Row {
        const char* name;
        std::string oldPassword, newPassword;
        const char* toast;
        bool sent;
    };
    const Row rows[] = {
        {"a new password of 5", "secret1", "abcde", u8"密码长度为6-20，请重新输入", false},
        {"a new password of 21", "secret1", std::string(21, 'a'), u8"密码长度为6-20，请重新输入", false},
        {"an old password of 5", "abcde", "newpass9", u8"密码长度为6-20，请重新输入", false},
        {"a new password of 6", "secret1", "abcdef", u8"密码修改完成", true},
        {"a new password of 20", "secret1", std::string(20, 'b'), u8"密码修改完成", true},
        {"a wrong old password", "wrong12", "newpass9", u8"密码修改失败", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StandinUser user = makeUser("hero01", "", "");
        ASSERT_NO_FATAL_FAILURE(freshRow({user}));
        Account stored;
        stored.name = "hero01";
        stored.pwd = "secret1";
        LoginInfo info;
        info.appkey = standin().appKey();
        info.tokenKey = "k";
        info.tokenSecret = "s";
        stored.addLoginInfo(info);
        ASSERT_TRUE(AccountManager::storeAccount(stored));
        SettingViewController* centre = openCentre(user);
        ASSERT_NE(centre, nullptr);
        ASSERT_TRUE(tapRow(centre, 0));
        auto* page = topAs<PasswordModifyViewController>();
        ASSERT_NE(page, nullptr);
        harness.tick(15);
        EXPECT_EQ(page->name->text(), "hero01");
        EXPECT_EQ(page->aNewPassword->title(), u8"新密码:");
        ASSERT_TRUE(driver.type(page->oldPassword, row.oldPassword));
        ASSERT_TRUE(page->aNewPassword->isEditing()) << "return moves on to the new password";
        harness.tick(10);
        EXPECT_FLOAT_EQ(page->bgScrollView->contentOffsetY(), 50.0f);
        harness.typeText(row.newPassword, true);
        harness.tick(10);
        EXPECT_FLOAT_EQ(page->bgScrollView->contentOffsetY(), 0.0f);
        ASSERT_TRUE(driver.tap(page->submitButton));
        if (!row.sent) {
            EXPECT_EQ(lastToast(), row.toast);
            ASSERT_TRUE(settleUntil([&] { return reported("4022"); }));
            EXPECT_TRUE(standin().requestsTo("/account/update_security").empty());
            continue;
        }
        ASSERT_TRUE(settleUntil([&] { return lastToast() == row.toast; }));
        const std::vector<StandinRequest> sent = standin().requestsTo("/account/update_security");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].names(), (std::vector<std::string>{"type", "old_password", "new_password"}));
        EXPECT_EQ(sent[0].param("type"), "2");
        EXPECT_EQ(sent[0].param("old_password"), row.oldPassword);
        EXPECT_EQ(sent[0].param("new_password"), row.newPassword);
        EXPECT_EQ(sent[0].signature, "ok");
        EXPECT_EQ(sent[0].authorization.at("oauth_token"), NetManager::shareManager().token.key);
        const Account after = AccountManager::allAccount().at(0);
        if (std::string(row.toast) == u8"密码修改失败") {
            EXPECT_EQ(after.pwd, "secret1");
            EXPECT_EQ(after.loginInfos.size(), 1u);
            settleTicks(40);
            EXPECT_EQ(topClass(), "PasswordModifyViewController");
            continue;
        }
        ASSERT_TRUE(settleUntil([&] { return reported("4021"); }));
        EXPECT_EQ(after.pwd, row.newPassword);
        EXPECT_TRUE(after.loginInfos.empty()) << "its next login is a full one";
        EXPECT_EQ(topClass(), "PasswordModifyViewController");
        ASSERT_TRUE(harness.tickUntil([&] { return topClass() == "SettingViewController"; }, 60));
    }
}

} // namespace sdk_pages_account_centre_test
