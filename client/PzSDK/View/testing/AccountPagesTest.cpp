#include "AccountPagesTest.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "AccountManager.h"
#include "BindMBViewController.h"
#include "ForgetPasswordViewController.h"
#include "NOFindViewController.h"
#include "PhoneFindViewController.h"
#include "PzSDK.h"
#include "PzSDKValues.h"
#include "QuestionFindViewController.h"
#include "SdkAnimation.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "SdkScreenDriver.h"
#include "SdkViewController.h"
#include "SettingViewController.h"
#include "app_render.h"

namespace account_pages_testing {

void AccountPagesTest::SetUp() {
    ASSERT_TRUE(harness.start()) << harness.error();
    harness.setPixels(false);
    ASSERT_TRUE(standin().running());
    pzsdk_testing::pointSdkSettingsAt(standin());
    PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
    PzSDK::shareInstance().appKey = standin().appKey();
    ForgetPasswordViewController::registerPage();
    NOFindViewController::registerPage();
    PhoneFindViewController::registerPage();
    QuestionFindViewController::registerPage();
    SettingViewController::registerPage();
    BindMBViewController::registerPage();
}

void AccountPagesTest::TearDown() {
    nav_.reset();
    SdkScreen::resetForTesting();
}

void AccountPagesTest::freshRow(const std::vector<pzsdk_testing::StandinUser>& users) {
    settleUntil([] { return false; }, 150); // what the last row still had in flight
    nav_.reset();
    SdkScreen::resetForTesting();
    sdkDropAnimationsForTesting();
    ASSERT_TRUE(standin().reset());
    for (const pzsdk_testing::StandinUser& user : users)
        ASSERT_TRUE(standin().addUser(user));
    NetManager::resetForTesting();
    AccountManager::deleteAllAccount();
    outcome = std::make_shared<Outcome>();
    m_nToastsAtRow = SdkScreen::shared().toastsShown().size();
}

bool AccountPagesTest::settleUntil(const std::function<bool()>& done, int maxMs) {
    return SdkScreenDriver(harness).settleUntil(done, maxMs);
}

void AccountPagesTest::settleTicks(int n) {
    for (int i = 0; i < n; ++i) {
        harness.tick();
        settleUntil([] { return appPendingMainTaskCount() == 0; }, 50);
    }
}

void AccountPagesTest::login(const std::string& name, const std::string& password) {
    bool done = false, failed = false;
    NetManager::shareManager().loginWithName(name, password, "0", [&](const nlohmann::json&, const SdkError* error) {
        done = true;
        failed = error != nullptr;
    });
    ASSERT_TRUE(settleUntil([&] { return done; }));
    ASSERT_FALSE(failed);
    ASSERT_NE(NetManager::shareManager().userLogin, nullptr);
    // The login's own follow-ups, so none lands in the row's steps.
    ASSERT_TRUE(settleUntil([&] { return !standin().requestsTo("/track/active").empty(); }));
}

void AccountPagesTest::present(const std::shared_ptr<SdkViewController>& page) {
    nav_ = SdkNavigationController::create(page);
    nav_->setNavigationBarHidden(true);
    nav_->setViewFrame(SdkRect(0, 0, 273, 268));
    SdkScreen::shared().presentPopup(nav_, 2);
    harness.tick(15); // the pop-up's 0.3 s
}

SdkCompletion AccountPagesTest::completion() {
    std::shared_ptr<Outcome> out = outcome;
    return [out](const nlohmann::json& result, const SdkError* error) {
        ++out->calls;
        out->result = result;
        out->error = error != nullptr;
    };
}

SdkViewController* AccountPagesTest::top() const {
    return nav_ && nav_->topViewController() ? nav_->topViewController().get() : nullptr;
}

std::string AccountPagesTest::topClass() const {
    return top() != nullptr ? top()->className() : std::string();
}

std::vector<std::string> AccountPagesTest::reportedActions() {
    std::vector<std::string> out;
    for (const pzsdk_testing::StandinRequest& r : standin().requestsTo("/stat/report"))
        out.push_back(r.param("action_id"));
    return out;
}

bool AccountPagesTest::reported(const std::string& action) {
    return countReported(action) > 0;
}

int AccountPagesTest::countReported(const std::string& action) {
    const std::vector<std::string> all = reportedActions();
    return static_cast<int>(std::count(all.begin(), all.end(), action));
}

std::vector<std::string> AccountPagesTest::rowToasts() const {
    const std::vector<std::string>& all = SdkScreen::shared().toastsShown();
    return std::vector<std::string>(all.begin() + static_cast<long>(std::min(m_nToastsAtRow, all.size())), all.end());
}

std::string AccountPagesTest::lastToast() const {
    const std::vector<std::string> t = rowToasts();
    return t.empty() ? std::string() : t.back();
}

bool AccountPagesTest::toastedSince(size_t before) const {
    return rowToasts().size() > before;
}

} // namespace account_pages_testing
