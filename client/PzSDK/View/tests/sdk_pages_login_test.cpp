// The SDK login page in the SDK pop-up as the facade opens it, over the real
// client, against the publisher stand-in: the fields and the drop list of the
// saved accounts, each login road, the provider logins and the pages it opens.
// One started client a case; the stand-in's replies run on the ticks that take
// them, so the test clock moves only by ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "CustomTextField.h"
#include "EditBoxPrompt.h"
#include "LoginViewController.h"
#include "NetManager.h"
#include "PublisherStandin.h"
#include "PzSDK.h"
#include "PzSDKValues.h"
#include "PzWebViewController.h"
#include "ScreenHarness.h"
#include "SdkAlertView.h"
#include "SdkAnimation.h"
#include "SdkButton.h"
#include "SdkImageView.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkPlaceholderPage.h"
#include "SdkScreen.h"
#include "SdkScreenDriver.h"
#include "SdkSettings.h"
#include "SdkTableView.h"
#include "SdkTextField.h"
#include "app_os.h"
#include "app_render.h"
#include "sdk_login_rows.h"

namespace sdk_pages_login_test {

using pzsdk_testing::PublisherStandin;
using pzsdk_testing::StandinRequest;

const char* const kName = "hero01";
const char* const kPassword = "secret1";
// Accounts saved under this key count as saved but hold no login for the game under test, so they
// neither prefill the fields nor allow the stored token to be used.
const char* const kOtherKey = "0123456789abcdef0123"; // another game's app key

using sdk_login_rows::reportedActions;

// What the login callback of one row delivered. It is held by shared_ptr and replaced for each
// row, so a callback that comes late writes to its own row's object and not to the next one's.
// calls stays 0 while the page stays open after a failure.
struct Outcome {
    int calls = 0;
    nlohmann::json result;
    bool error = false;
    bool storedAtCall = false; // the account was in the store when the callback ran
};

// Counts the facade's reports of a closed login view.
class CloseCounter : public PayBackDelegate {
public:
    bool answersCloseLoginView() const override { return true; }
    void closeLoginView() override { ++closed; }
    int closed = 0;
};

// SetUp runs once a case; a case then calls freshRow for each row, open to get page_ and nav_, and
// drives the page's controls. page_ is valid only after open and until the next freshRow, which
// clears it.
class SdkPagesLogin : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start()) << harness.error();
        harness.setPixels(false);
        // The SDK's resource bundle, as the application package carries it.
        const char* package = std::getenv("PZSDK_TEST_PACKAGE");
        // The variable must name the package directory. The check has to stand before the copy,
        // because building a std::string from a null pointer is undefined.
        ASSERT_NE(package, nullptr);
        // With the error_code overload a failed copy ends the case with its message instead of an
        // exception. The options do not include overwriting, so a bundle file already present
        // under the resource root makes the copy fail too.
        std::error_code copyError;
        std::filesystem::copy(std::string(package) + "/PzSDKBundle.bundle", appGetResRoot() + "/PzSDKBundle.bundle",
                              std::filesystem::copy_options::recursive, copyError);
        ASSERT_FALSE(copyError) << copyError.message();
        ASSERT_TRUE(standin().running());
        pzsdk_testing::pointSdkSettingsAt(standin());
        PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
        // Only the login page is registered. The recovery and registration pages are left out, and
        // the last case relies on that: it reads their arguments through SdkPlaceholderPage, which
        // a registered page would not be.
        LoginViewController::registerPage();
    }
    void TearDown() override {
        SdkScreen::resetForTesting();
        PzSDK::resetForTesting();
    }

    PublisherStandin& standin() { return PublisherStandin::shared(); }

    // A fresh start for one row: the stand-in with the player, an empty store,
    // no pop-up, a new facade told of closings.
    void freshRow() {
        // page_ is a plain pointer into a page that nav_ keeps alive, so it is cleared before nav_
        // lets go.
        page_ = nullptr;
        nav_.reset();
        SdkScreen::resetForTesting();
        sdkDropAnimationsForTesting();
        settleUntil([] { return false; }, 100); // what the last row still had in flight
        ASSERT_TRUE(standin().reset());
        ASSERT_TRUE(standin().addUser({kName, kPassword, "", "", ""}));
        pzsdk_testing::pointSdkSettingsAt(standin()); // the test authority again after a row of another
        NetManager::resetForTesting();
        // The facade is reset before the delegate is set, since a delegate given to the old
        // instance would be lost with it. The counter is new as well, so each row counts closings
        // from 0.
        PzSDK::resetForTesting();
        closes = std::make_shared<CloseCounter>();
        PzSDK::shareInstance().delegate = closes;
        AccountManager::deleteAllAccount();
        outcome = std::make_shared<Outcome>();
    }

    // Waits on the stand-in in real time and ticks once for each reply posted.
    bool settleUntil(const std::function<bool()>& done, int maxMs = 10000) {
        // Callers assert the result when they wait for something to happen. With a condition that
        // is always false, the call is a plain wait of maxMs that shows nothing more arrives, and
        // its result is ignored.
        return SdkScreenDriver(harness).settleUntil(done, maxMs);
    }

    // The pointer returned points into the vector passed in. Callers that read the account keep
    // the vector in a local; callers that pass a temporary may only compare the result with null
    // in the same expression.
    static const Account* stored(const std::vector<Account>& all, const std::string& name) {
        for (const Account& a : all)
            if (a.name == name)
                return &a;
        return nullptr;
    }

    // Opens the login as the facade does for a login without the automatic one.
    void open() {
        // The callback captures copies and not the fixture, so it stays valid after outcome has
        // been replaced or the fixture is gone.
        std::shared_ptr<Outcome> out = outcome;
        const std::string typedName = kName;
        PzSDK::showLoginView(
            [out, typedName](const nlohmann::json& result, const SdkError* error) {
                ++out->calls;
                out->result = result;
                out->error = error != nullptr;
                // The store is read inside the callback, because a look at it afterwards could not
                // tell whether the account was saved before or after the call.
                out->storedAtCall = stored(AccountManager::allAccount(), typedName) != nullptr;
            },
            false);
        // The pop-up is read straight after showLoginView, with no tick between, so the facade has
        // to present it within that call.
        nav_ = std::dynamic_pointer_cast<SdkNavigationController>(SdkScreen::shared().popup());
        ASSERT_NE(nav_, nullptr);
        page_ = dynamic_cast<LoginViewController*>(nav_->topViewController().get());
        ASSERT_NE(page_, nullptr);
        harness.tick(20); // the pop-up's 0.3 s
    }

    // A failed ASSERT here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    // A saved account may have filled the fields already, and the typed text must replace it:
    // typing "" over "pw-nine" has to leave an empty password.
    void typeAndLogin(const std::string& name, const std::string& pwd) {
        ASSERT_TRUE(driver.type(page_->name, name)) << harness.error();
        ASSERT_TRUE(driver.type(page_->pwd, pwd)) << harness.error();
        ASSERT_TRUE(driver.tap(page_->loginBtn));
    }

    // A report reaches the list some time after the tap that caused it, so a case waits for an
    // expected count with settleUntil instead of reading it once.
    size_t reportedCount(const std::string& action) {
        const std::vector<std::string> all = reportedActions();
        return static_cast<size_t>(std::count(all.begin(), all.end(), action));
    }
    // The account-service paths the stand-in saw, in order, without statistics.
    std::vector<std::string> accountPaths() {
        // Because the order is kept, a caller can note the size before a tap and read the entry at
        // that index afterwards: with 3 paths before, index 3 is the first request the tap caused.
        std::vector<std::string> out;
        for (const StandinRequest& r : standin().requests())
            if (r.service == "account" || r.service == "secure")
                out.push_back(r.path);
        return out;
    }
    // The picture a button shows now.
    static std::string imageOf(SdkButton* button) {
        // The first image among the subviews decides; a button without one gives an empty string.
        for (SdkView* v : button->subviews())
            if (auto* image = dynamic_cast<SdkImageView*>(v))
                return image->imageName();
        return std::string();
    }
    // Toasts are appended as they are shown, so comparing the size before and after an action
    // tells how many it raised, even when two have the same text.
    const std::vector<std::string>& toasts() const { return SdkScreen::shared().toastsShown(); }
    std::string lastToast() const { return toasts().empty() ? std::string() : toasts().back(); }

    // Members are destroyed in reverse order, so the order here matters: the pages held by nav_
    // and the driver built on harness go before the client itself.
    screentest::ScreenHarness harness;
    SdkScreenDriver driver{harness};
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    std::shared_ptr<CloseCounter> closes;
    std::shared_ptr<SdkNavigationController> nav_;
    LoginViewController* page_ = nullptr;
};

// The sections build on each other and must keep their order: the store goes from no accounts to
// five, then four and three by deletions, and the row numbers tapped later depend on what is left.
TEST_F(SdkPagesLogin, TheFieldsAndTheDropListFollowTheStoreAndADeletionAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(freshRow());
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(page_->title(), u8"岚舟游戏");
    EXPECT_EQ(page_->titleLabel->text(), u8"岚舟游戏");
    EXPECT_FLOAT_EQ(page_->name->cleanButtonOriginX(), 50.0f);
    EXPECT_TRUE(page_->pwd->isSecureTextEntry());
    EXPECT_EQ(page_->view()->frame(), SdkRect(0, 0, 273, 268));
    // An empty store: empty fields, and a list of no rows.
    EXPECT_EQ(page_->name->text(), "");
    EXPECT_EQ(page_->pwd->text(), "");
    ASSERT_TRUE(driver.tap(page_->listBtn));
    harness.tick(20);
    ASSERT_NE(page_->tableView(), nullptr);
    EXPECT_TRUE(page_->showList);
    EXPECT_EQ(page_->tableView()->numberOfRows(), 0);
    EXPECT_EQ(page_->tableView()->frame().h, 0.0f);
    ASSERT_TRUE(driver.tap(page_->listBtn));
    harness.tick(20);
    EXPECT_FALSE(page_->showList);
    // Both presses are reported under the same action, the one that opened the list and the one
    // that closed it, which makes 2.
    EXPECT_TRUE(settleUntil([&] { return reportedCount("1015") == 2; }));

    // Five saved accounts; the latest with a login for this game fills the fields.
    const char* const names[] = {"acct5", "acct4", kName, "acct2", "acct1"};
    // Each account stored goes to the front, so storing acct1 to acct5 gives the order in names.
    // To fill the fields the page passes over acct5, with another game's login, and acct4, with
    // none, and takes hero01 in third place.
    ASSERT_NO_FATAL_FAILURE(sdk_login_rows::storeAccount("acct1", "pw-one", kOtherKey));
    ASSERT_NO_FATAL_FAILURE(sdk_login_rows::storeAccount("acct2", "pw-two", ""));
    ASSERT_NO_FATAL_FAILURE(sdk_login_rows::storeAccount(kName, kPassword, standin().appKey()));
    ASSERT_NO_FATAL_FAILURE(sdk_login_rows::storeAccount("acct4", "pw-four", ""));
    ASSERT_NO_FATAL_FAILURE(sdk_login_rows::storeAccount("acct5", "pw-five", kOtherKey));
    // The page open now was filled from the empty store. It is dismissed so that open() picks up a
    // new pop-up, which reads the five accounts.
    SdkScreen::shared().dismissPopup(0);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(page_->name->text(), kName);
    EXPECT_EQ(page_->pwd->text(), kPassword);
    EXPECT_TRUE(page_->hasAppLoginInfo);

    // Open: three rows of 37 points show, in store order, under the name field; the rest scroll.
    ASSERT_TRUE(driver.tap(page_->listBtn));
    harness.tick(20);
    SdkTableView* table = page_->tableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(imageOf(page_->listBtn), "arrow_up.png");
    EXPECT_EQ(table->frame(),
              SdkRect(page_->name->frame().x, page_->name->frame().y + 36, page_->name->frame().w, 111));
    ASSERT_EQ(table->numberOfRows(), 5);
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        // The point lies 1 below the top of each row: row 2 starts at 74, so 75 is tested.
        // Subtracting the scroll offset turns the content position into one in the table's own
        // view.
        EXPECT_EQ(table->indexPathForRowAtPoint(10, 37.0f * row + 1 - table->contentOffsetY()), row);
    }
    EXPECT_EQ(driver.textOf(table->cellForRow(0)->detailTextLabel()), names[0]);
    // Only rows in view have a cell. The fourth lies below the three shown, so cellForRow may be
    // tapped only for rows that are visible.
    EXPECT_EQ(table->cellForRow(3), nullptr);
    // While the list is open this button lies in the page as a backdrop and catches touches
    // outside the list; it must be gone again once the list has closed.
    EXPECT_EQ(page_->bgBtn()->superview(), page_->view());
    // The links lie below the open list, none half under it.
    for (SdkButton* link : {page_->forgetBtn, page_->registerBtn})
        EXPECT_GE(link->frame().y, table->frame().y + table->frame().h) << driver.textOf(link);
    // SetUp turned the pixels off, so they are switched on and one tick is run to paint the page
    // before the shot.
    harness.setPixels(true);
    harness.tick();
    // The open list lies over the password field and the login button, as a
    // drop list does (the engine's texts: plain literals are GBK here).
    for (const char* under : {"密码:", "登录", "●●●●●●●"})
        harness.allowCovered(under);
    harness.allowOverlap("密码:", "acct5");
    {
        const screentest::ScreenHarness::Shot shot = harness.shoot("login-list-open", "sdk");
        EXPECT_TRUE(shot.ok()) << shot.problem;
    }
    harness.setPixels(false);

    // "取消" deletes nothing; "确定" deletes the row's account and the list shows every row left.
    SdkView* del = table->cellForRow(1)->accessoryView();
    ASSERT_TRUE(driver.tap(del));
    ASSERT_NE(driver.topAlert(), nullptr);
    EXPECT_EQ(driver.topAlert()->title(), u8"是否删除该帐号");
    EXPECT_EQ(driver.topAlert()->message(), "");
    ASSERT_EQ(driver.topAlert()->buttons().size(), 2u);
    EXPECT_EQ(driver.textOf(driver.topAlert()->buttons()[0]), u8"取消");
    EXPECT_EQ(driver.textOf(driver.topAlert()->buttons()[1]), u8"确定");
    ASSERT_TRUE(driver.tapAlertButton(0));
    EXPECT_EQ(AccountManager::allAccount().size(), 5u);
    // The logged-in player's nickname is the deleted account's name: logged out too.
    NetManager::shareManager().userLogin = std::make_shared<UserInfo>();
    NetManager::shareManager().userLogin->nickname = "acct4";
    ASSERT_TRUE(driver.tap(table->cellForRow(1)->accessoryView()));
    ASSERT_TRUE(driver.tapAlertButton(1));
    EXPECT_EQ(AccountManager::allAccount().size(), 4u);
    EXPECT_EQ(stored(AccountManager::allAccount(), "acct4"), nullptr);
    EXPECT_EQ(NetManager::shareManager().userLogin, nullptr);
    EXPECT_EQ(table->numberOfRows(), 4);
    // After a deletion the height is the number of rows times 37, so 4 rows give 148. The cap of
    // 111 applies when the list is opened, not when it is refreshed.
    EXPECT_EQ(table->frame().h, 148.0f) << "every row left, no three-row cap";
    EXPECT_TRUE(page_->showList);
    // Another nickname stays logged in.
    NetManager::shareManager().userLogin = std::make_shared<UserInfo>();
    NetManager::shareManager().userLogin->nickname = "someone";
    // Row 0 is acct5, which does not match the nickname, so the login has to survive. Three rows
    // are left, 3 times 37 or 111.
    ASSERT_TRUE(driver.tap(table->cellForRow(0)->accessoryView()));
    ASSERT_TRUE(driver.tapAlertButton(1));
    EXPECT_NE(NetManager::shareManager().userLogin, nullptr);
    EXPECT_EQ(table->frame().h, 111.0f);

    // A row fills both fields and closes the list.
    ASSERT_TRUE(driver.tap(table->cellForRow(1)));
    EXPECT_EQ(page_->name->text(), "acct2");
    EXPECT_EQ(page_->pwd->text(), "pw-two");
    EXPECT_FALSE(page_->hasAppLoginInfo);
    EXPECT_FALSE(page_->showList);
    harness.tick(20);
    // showList changes at once, but the table and the backdrop leave the page only when the
    // closing animation has ended, so these checks need the ticks before them.
    EXPECT_EQ(table->superview(), nullptr);
    EXPECT_EQ(page_->bgBtn()->superview(), nullptr);
    EXPECT_EQ(imageOf(page_->listBtn), "arrow_down.png");

    // A touch outside the open list closes it, and starting to edit a field does too.
    ASSERT_TRUE(driver.tap(page_->listBtn));
    harness.tick(20);
    ASSERT_TRUE(driver.tap(page_->loginBtn)) << "the backdrop lies over the button";
    EXPECT_FALSE(page_->showList);
    EXPECT_EQ(imageOf(page_->listBtn), "arrow_down.png");
    EXPECT_TRUE(standin().requestsTo("/oauth/request_token").empty()) << "the login button took no tap";
    harness.tick(20);
    EXPECT_EQ(table->superview(), nullptr);
    ASSERT_TRUE(driver.tap(page_->listBtn));
    harness.tick(20);
    ASSERT_TRUE(page_->showList);
    // The name field lies in front of the list and its backdrop.
    ASSERT_TRUE(driver.tap(page_->name));
    ASSERT_NE(tessel::EditBoxPrompt::openPrompt(), nullptr);
    EXPECT_FALSE(page_->showList);
    EXPECT_EQ(imageOf(page_->listBtn), "arrow_down.png");
    tessel::EditBoxPrompt::openPrompt()->cancel();
    harness.tick(20);
    EXPECT_EQ(table->superview(), nullptr);
    ASSERT_TRUE(driver.tap(page_->listBtn));
    // Starting to edit must have reset the list's state as well as its look. Had showList stayed
    // true, this press would close the list instead.
    EXPECT_TRUE(page_->showList) << "the next press opens it";
    harness.tick(20);
    EXPECT_EQ(table->superview(), page_->view());
    ASSERT_TRUE(driver.tap(page_->listBtn));
    harness.tick(20);

    // Editing the password lifts the panel 20 points; its end puts it back.
    ASSERT_TRUE(driver.tap(page_->pwd));
    ASSERT_NE(tessel::EditBoxPrompt::openPrompt(), nullptr);
    // The lift moves only the frame's y, from 0 to -20; width and height stay. Cancelling the
    // prompt counts as the end of editing and restores the frame without a tick.
    EXPECT_EQ(page_->view()->frame(), SdkRect(0, -20, 273, 268));
    tessel::EditBoxPrompt::openPrompt()->cancel();
    EXPECT_EQ(page_->view()->frame(), SdkRect(0, 0, 273, 268));
    ASSERT_TRUE(driver.tap(page_->name));
    EXPECT_EQ(page_->view()->frame(), SdkRect(0, 0, 273, 268)) << "the name field lifts nothing";
    tessel::EditBoxPrompt::openPrompt()->cancel();
    EXPECT_TRUE(standin().requestsTo("/oauth/request_token").empty());
}

TEST_F(SdkPagesLogin, EachLoginRoadEndsAsItsRepliesSay) {
    // These say how the typed name is saved before the login: not at all, with another password,
    // with a login for another game only, with a valid token, or with an expired token while the
    // service also refuses the password.
    enum Setup { kNone, kOtherPassword, kOtherGame, kLiveToken, kExpiredToken };
    // kSuccess calls the callback and closes the pop-up. The other two keep the page open without
    // a callback; kToastStays also covers failures that show no toast and can be seen only by
    // their 1103 report.
    enum End { kSuccess, kToastStays, kPasswordCleared };
    struct Row {
        const char* what;
        Setup setup;
        const char* typedPwd;
        const char* firstPath;  // the first account request after the tap; null for none
        const char* switchPath; // a path answered otherwise ("redirect", "close" or a body)
        const char* switchHow;
        End end;
        const char* toast; // null for none
        // Only logins that begin with the stored token add one; a full login that fails from the
        // start adds none.
        size_t own1103;    // the 1103 reports the row adds
    };
    // firstPath shows which road was taken. The stored token is checked first only if the typed
    // password equals the saved one and the account has a login for this game; in any other case
    // the page starts a full login at request_token.
    const Row rows[] = {
        {"a saved name with another password: the full login", kOtherPassword, kPassword, "/oauth/request_token",
         nullptr, nullptr, kSuccess, nullptr, 0},
        {"the same password but no login for this game: the full login", kOtherGame, kPassword, "/oauth/request_token",
         nullptr, nullptr, kSuccess, nullptr, 0},
        {"the same password with this game's login: the stored token only", kLiveToken, kPassword,
         "/account/verify_credentials", nullptr, nullptr, kSuccess, nullptr, 0},
        {"a refused token, then a refused password", kExpiredToken, kPassword, "/account/verify_credentials", nullptr,
         "refuse", kPasswordCleared, u8"密码不正确", 1},
        {"the token check without a network", kLiveToken, kPassword, "/account/verify_credentials",
         "/account/verify_credentials", "redirect", kToastStays, u8"网络连接失败", 1},
        {"the token check failing otherwise", kLiveToken, kPassword, "/account/verify_credentials",
         "/account/verify_credentials", "close", kToastStays, nullptr, 1},
        {"the token check answered without a result", kLiveToken, kPassword, "/account/verify_credentials",
         "/account/verify_credentials", "{}", kToastStays, nullptr, 1},
        {"a refused full login shows the service's text", kNone, "wrong-pw", "/oauth/request_token", nullptr, nullptr,
         kToastStays, u8"用户名或密码错误", 0},
        {"a refusal without text", kNone, kPassword, "/oauth/request_token", "/oauth/authenticate", "", kToastStays,
         u8"网络错误", 0},
        {"a certificate refused: the game's words, not the transport's", kNone, kPassword, nullptr,
         "/oauth/request_token", "certificate", kToastStays, u8"网络错误", 0},
        {"an empty password sends nothing", kNone, "", nullptr, nullptr, nullptr, kToastStays, u8"请输入帐号或密码", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(freshRow());
        std::string key, secret;
        // A second saved account with a login for this game, stored first: the latest after the name's is cleared.
        ASSERT_NO_FATAL_FAILURE(sdk_login_rows::storeAccount("acct9", "pw-nine", standin().appKey()));
        if (row.setup == kLiveToken || row.setup == kExpiredToken) {
            ASSERT_NO_FATAL_FAILURE(sdk_login_rows::issueToken(harness, kName, kPassword, key, secret));
            Account account;
            account.name = kName;
            account.pwd = kPassword;
            LoginInfo info;
            info.appkey = standin().appKey();
            info.tokenKey = key;
            info.tokenSecret = secret;
            // An old time is stored on purpose so that a refresh shows: after a successful token
            // login the value must be above 1000.
            info.loginTime = 1000;
            account.addLoginInfo(info);
            ASSERT_TRUE(AccountManager::storeAccount(account));
        } else if (row.setup == kOtherPassword) {
            ASSERT_NO_FATAL_FAILURE(sdk_login_rows::storeAccount(kName, "old-pw", standin().appKey()));
        } else if (row.setup == kOtherGame) {
            ASSERT_NO_FATAL_FAILURE(sdk_login_rows::storeAccount(kName, kPassword, kOtherKey));
        }
        // This has to follow issueToken, which needs the password to be accepted. Both switches
        // are needed: the expired token sends the page on to a full login, and the refused
        // password makes that one fail too.
        if (row.setup == kExpiredToken) {
            ASSERT_TRUE(standin().expireToken(key));
            ASSERT_TRUE(standin().refusePassword(true));
        }
        if (row.switchPath != nullptr) {
            // The copy into a std::string makes the comparisons below compare text; comparing the
            // char pointers would compare addresses.
            const std::string how = row.switchHow;
            if (how == "redirect")
                ASSERT_TRUE(standin().redirectPath(row.switchPath, "https://127.0.0.1:1/nowhere"));
            else if (how == "certificate") {
                // The settings must be reloaded to take up the changed variable. The connection
                // then fails before a request is recorded, hence the null firstPath, and the next
                // freshRow points the settings back.
                setenv("PZSDK_CA_FILE", standin().otherCaFile().c_str(), 1);
                SdkSettings::reload();
            } else if (how == "close")
                ASSERT_TRUE(standin().closePath(row.switchPath));
            else
                ASSERT_TRUE(standin().answerPath(row.switchPath, 200, how));
        }
        // The three starting counts are taken after the setup, so the requests made by issueToken
        // are not mistaken for those of the login under test.
        const size_t before1103 = reportedCount("1103");
        const size_t pathsBefore = accountPaths().size();
        const size_t toastsBefore = toasts().size();
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(typeAndLogin(kName, row.typedPwd));
        if (row.firstPath == nullptr) {
            // Nothing is expected, so there is no event to wait for; 200 ms are given in which a
            // wrongly sent request would show up.
            settleUntil([] { return false; }, 200);
            EXPECT_EQ(accountPaths().size(), pathsBefore);
        } else {
            ASSERT_TRUE(settleUntil([&] { return accountPaths().size() > pathsBefore; }));
            EXPECT_EQ(accountPaths()[pathsBefore], row.firstPath);
        }
        if (row.end == kSuccess) {
            ASSERT_TRUE(settleUntil([&] { return outcome->calls > 0; }));
            EXPECT_FALSE(outcome->error);
            EXPECT_TRUE(outcome->storedAtCall) << "stored before the callback";
            // The tokens are kept in the account store and stay out of the result handed to the
            // game, which still gets its session_id.
            EXPECT_FALSE(outcome->result.contains("tokenKey"));
            EXPECT_FALSE(outcome->result.contains("tokenSecret"));
            EXPECT_TRUE(outcome->result.contains("session_id"));
            const std::vector<Account> all = AccountManager::allAccount();
            ASSERT_FALSE(all.empty());
            EXPECT_EQ(all.front().name, kName) << "the account goes first";
            // A saved name keeps its stored password; only its login changes.
            EXPECT_EQ(all.front().pwd, row.setup == kOtherPassword ? "old-pw" : kPassword);
            const LoginInfo* info = all.front().infoWithAppkey(standin().appKey());
            ASSERT_NE(info, nullptr);
            if (row.setup == kLiveToken) {
                EXPECT_EQ(info->tokenKey, key);
                EXPECT_GT(info->loginTime, 1000.0) << "the login time is refreshed";
                EXPECT_EQ(standin().requestsTo("/oauth/request_token").size(), 1u) << "only the token's issue";
            } else {
                EXPECT_NE(info->tokenKey, "k") << "the new token";
                // The full login also checks its new token once, after request_token, so both
                // roads pass through verify_credentials.
                EXPECT_TRUE(standin().requestsTo("/account/verify_credentials").size() == 1u);
            }
            harness.tick(20);
            EXPECT_EQ(SdkScreen::shared().popup(), nullptr) << "the pop-up closes";
            EXPECT_EQ(closes->closed, 0) << "a close after a success reports nothing";
        } else if (row.end == kPasswordCleared) {
            ASSERT_TRUE(settleUntil([&] { return toasts().size() > toastsBefore; }));
            const std::vector<Account> all = AccountManager::allAccount();
            const Account* cleared = stored(all, kName);
            ASSERT_NE(cleared, nullptr);
            // The account stays in the list but loses its password and all its logins. Without a
            // login for this game it no longer qualifies for the fields, although it was stored
            // last, and acct9 is next.
            EXPECT_EQ(cleared->pwd, "");
            EXPECT_TRUE(cleared->loginInfos.empty());
            EXPECT_EQ(page_->name->text(), "acct9") << "refilled from the latest account for the game";
            EXPECT_EQ(page_->pwd->text(), "pw-nine");
            EXPECT_EQ(standin().requestsTo("/oauth/request_token").size(), 2u) << "one full login after the token's";
        } else if (row.toast != nullptr) {
            ASSERT_TRUE(settleUntil([&] { return toasts().size() > toastsBefore; }));
        } else {
            // These failures show the player nothing, so the report is the only sign that the page
            // has dealt with the reply.
            ASSERT_TRUE(settleUntil([&] { return reportedCount("1103") > before1103; }));
        }
        // The extra 300 ms give a second toast, a second report or a late callback time to appear;
        // without it the exact counts below could pass too early.
        settleUntil([] { return false; }, 300);
        if (row.toast != nullptr) {
            ASSERT_EQ(toasts().size(), toastsBefore + 1);
            EXPECT_EQ(lastToast(), row.toast);
        } else {
            EXPECT_EQ(toasts().size(), toastsBefore);
        }
        EXPECT_EQ(reportedCount("1103"), before1103 + row.own1103);
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown()) << "no wait mark is left up";
        if (row.end != kSuccess) {
            EXPECT_EQ(outcome->calls, 0);
            EXPECT_NE(SdkScreen::shared().popup(), nullptr) << "the page stays";
        }
    }
}

// The first part runs both provider logins with good and failing replies; the second uses one open
// page for the recovery, registration and close buttons.
TEST_F(SdkPagesLogin, TheProviderLoginsOpenTheirPageAndTheOtherButtonsTheirs) {
    struct Row {
        const char* what;
        bool qq;
        const char* path;
        const char* action;
        bool failing;
    };
    const Row rows[] = {
        {"QQ", true, "/sns/social_login", "1012", false},
        {"Sina", false, "/sns/sinaGrantUrl", "1014", false},
        {"QQ, the request failing", true, "/sns/social_login", "1012", true},
        {"Sina, a reply without an address", false, "/sns/sinaGrantUrl", "1014", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(freshRow());
        if (row.failing && row.qq)
            ASSERT_TRUE(standin().closePath(row.path));
        else if (row.failing)
            ASSERT_TRUE(standin().answerPath(row.path, 200, "{\"result\": {}}"));
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_TRUE(driver.tap(row.qq ? page_->qqBtn : page_->sinaBtn));
        // The wait mark has to be up right after the tap, before a reply is taken. After the reply
        // it must be gone, whether the web page opened or a toast was shown.
        EXPECT_TRUE(SdkScreen::shared().isActivityToastShown());
        ASSERT_TRUE(settleUntil([&] { return !standin().requestsTo(row.path).empty(); }));
        if (row.failing) {
            ASSERT_TRUE(settleUntil([&] { return !toasts().empty(); }));
            EXPECT_TRUE(SdkScreen::shared().modals().empty()) << "no web page";
            if (!row.qq)
                EXPECT_EQ(lastToast(), u8"网络错误");
            else
                EXPECT_FALSE(lastToast().empty()) << "the error's text";
        } else {
            ASSERT_TRUE(settleUntil([&] { return !SdkScreen::shared().modals().empty(); }));
            auto* nav = dynamic_cast<SdkNavigationController*>(SdkScreen::shared().modals().back().get());
            ASSERT_NE(nav, nullptr) << "in a plain navigation container";
            auto* web = dynamic_cast<PzWebViewController*>(nav->topViewController().get());
            ASSERT_NE(web, nullptr);
            EXPECT_EQ(web->type, row.qq ? PzWebViewController::kTypeQQ : PzWebViewController::kTypeSina);
            // rfind with start 0 can match only at the beginning, so this tests that the address
            // starts with the given prefix.
            EXPECT_EQ(web->url.rfind("https://127.0.0.1:", 0), 0u) << web->url;
            ASSERT_TRUE(static_cast<bool>(web->block));
            // Calling the block by hand plays the part of a finished web login. The call must
            // arrive in the callback given to open(), which raises calls from 0 to 1.
            web->block(nlohmann::json{{"game_id", "1"}}, nullptr);
            EXPECT_EQ(outcome->calls, 1) << "the page got the login's callback";
            // The web page is presented from the facade's root controller and not from the login
            // page inside the pop-up.
            EXPECT_EQ(nav->presentingViewController(), sdkFacadeRootController().get());
            web->back();
        }
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
        EXPECT_TRUE(settleUntil([&] { return reportedCount(row.action) == 1; }));
    }

    // Recovery and registration are pushed with the callback; the close button reports the closing.
    ASSERT_NO_FATAL_FAILURE(freshRow());
    ASSERT_NO_FATAL_FAILURE(open());
    // The table reads the button pointers from page_, so it can be built only after open() has set
    // it.
    const struct {
        SdkButton* button;
        const char* page;
        const char* action;
    } pushes[] = {{page_->forgetBtn, "ForgetPasswordViewController", "1050"},
                  {page_->registerBtn, "RegisterViewController", "1020"}};
    for (const auto& push : pushes) {
        SCOPED_TRACE(push.page);
        ASSERT_TRUE(driver.tap(push.button));
        EXPECT_EQ(nav_->topViewController()->className(), push.page);
        EXPECT_TRUE(nav_->lastChangeAnimated());
        SdkPageArgs args;
        if (auto* placeholder = dynamic_cast<SdkPlaceholderPage*>(nav_->topViewController().get()))
            args = placeholder->args();
        ASSERT_TRUE(static_cast<bool>(args.completion));
        const int before = outcome->calls;
        // The pushed page must have been given a callback that leads to the login's own: calling
        // it raises the count by one, from 0 to 1 for the first page and from 1 to 2 for the
        // second.
        args.completion(nlohmann::json::object(), nullptr);
        EXPECT_EQ(outcome->calls, before + 1);
        EXPECT_TRUE(settleUntil([&] { return reportedCount(push.action) == 1; }));
        // The login page must be on top again before the next round taps one of its buttons.
        nav_->popViewControllerAnimated(false);
        harness.tick(5);
    }
    ASSERT_TRUE(driver.tap(page_->closeBtn));
    // Closing by the button is reported once and at the tap, before the pop-up has finished
    // closing; a pop-up that closes after a successful login reports nothing.
    EXPECT_EQ(closes->closed, 1);
    harness.tick(20);
    EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
}

} // namespace sdk_pages_login_test
