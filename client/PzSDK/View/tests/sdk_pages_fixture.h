// A started client with the SDK's account pages against the publisher
// stand-in: one client a case, a fresh stand-in, store and HTTP API a row, the
// pages opened in the pop-up as the facade opens them, and what the facade's
// delegate and the statistics saw. Shared by the account pages' test programs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "AlreadBindMobileViewController.h"
#include "BindMobileVerifyViewController.h"
#include "BindMobileViewController.h"
#include "NetManager.h"
#include "PhoneRegisterSecondViewController.h"
#include "PhoneRegisterViewController.h"
#include "PublisherStandin.h"
#include "PzSDK.h"
#include "PzSDKValues.h"
#include "RegisterViewController.h"
#include "ScreenHarness.h"
#include "SdkAlertView.h"
#include "SdkAnimation.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "SdkScreenDriver.h"
#include "SdkSettings.h"
#include "app_render.h"
#include "sdk_login_rows.h"

namespace sdk_pages_fixture {

using pzsdk_testing::PublisherStandin;
using pzsdk_testing::StandinRequest;
using pzsdk_testing::StandinUser;

using sdk_login_rows::Outcome;
using sdk_login_rows::reported;
using sdk_login_rows::reportedActions;

// Counts the closings of the login view the facade reports.
class ClosedCounter : public PayBackDelegate {
public:
    int loginClosed = 0;
    bool answersCloseLoginView() const override { return true; }
    void closeLoginView() override { ++loginClosed; }
};

class SdkPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(sdk_login_rows::startOnStandin(harness));
        RegisterViewController::registerPage();
        PhoneRegisterViewController::registerPage();
        PhoneRegisterSecondViewController::registerPage();
        BindMobileViewController::registerPage();
        BindMobileVerifyViewController::registerPage();
        AlreadBindMobileViewController::registerPage();
        PzSDK::shareInstance().delegate = closed;
    }
    void TearDown() override {
        RegisterViewController::setRandomSourceForTesting(nullptr);
        SdkScreen::resetForTesting();
        nav_.reset();
        // A completion never called (an answer that only alerts) holds its
        // page: it goes while the client is still up.
        NetManager::resetForTesting();
    }

    PublisherStandin& standin() { return PublisherStandin::shared(); }

    void freshRow() {
        SdkScreen::resetForTesting();
        sdkDropAnimationsForTesting();
        settleUntil([] { return false; }, 100); // what the last row still had in flight
        nav_.reset();
        ASSERT_TRUE(standin().reset());
        NetManager::resetForTesting();
        AccountManager::deleteAllAccount();
        outcome = std::make_shared<Outcome>();
        closed->loginClosed = 0;
    }

    // Waits on the stand-in in real time and ticks once for each reply posted.
    bool settleUntil(const std::function<bool()>& done, int maxMs = 10000) {
        return SdkScreenDriver(harness).settleUntil(done, maxMs);
    }

    SdkCompletion recorder() { return sdk_login_rows::recordInto(outcome, standin().appKey()); }

    // The pop-up as the facade shows it, with root under page (both made by
    // the factory with the recording callback), page on top.
    template <class Page> Page* open(const std::string& root, const std::string& page) {
        SdkPageArgs args;
        args.completion = recorder();
        nav_ = SdkNavigationController::create(sdkMakePage(root, args));
        nav_->setNavigationBarHidden(true);
        nav_->setViewFrame(SdkRect(0, 0, 273, 268));
        std::shared_ptr<SdkViewController> top = sdkMakePage(page, args);
        Page* typed = dynamic_cast<Page*>(top.get());
        nav_->pushViewController(top, false);
        SdkScreen::shared().presentPopup(nav_, 2);
        passSeconds(0.4); // the pop-up's 0.3 s
        return typed;
    }

    std::string topClass() const {
        return nav_ && nav_->topViewController() ? nav_->topViewController()->className() : std::string();
    }
    template <class Page> Page* top() const {
        return nav_ ? dynamic_cast<Page*>(nav_->topViewController().get()) : nullptr;
    }

    // Where the action was reported first; -1 when it was not.
    int reportedAt(const std::string& action) {
        const std::vector<std::string> all = reportedActions();
        auto it = std::find(all.begin(), all.end(), action);
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    }

    // The toast shown since before, once one came (settling on the stand-in).
    std::string nextToast(size_t before) {
        settleUntil([&] { return SdkScreen::shared().toastsShown().size() > before; });
        const std::vector<std::string>& shown = SdkScreen::shared().toastsShown();
        return shown.size() > before ? shown[before] : std::string();
    }
    size_t toastCount() const { return SdkScreen::shared().toastsShown().size(); }

    // Ticks until the test clock moved on by seconds.
    void passSeconds(double seconds) {
        const uint64_t end = harness.now() + static_cast<uint64_t>(seconds * 1000);
        while (harness.now() < end)
            harness.tick();
    }

    // A screenshot of what is shown now, checked painted and readable.
    void shootPage(const std::string& name) {
        harness.setPixels(true);
        harness.tick(2);
        const screentest::ScreenHarness::Shot shot = harness.shoot(name, "sdk");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        EXPECT_TRUE(harness.readabilityProblems().empty());
        harness.setPixels(false);
    }

    // Logs the user in through the HTTP API, as the login page does.
    void logIn(const std::string& name, const std::string& password) {
        bool done = false;
        NetManager::shareManager().loginWithName(name, password, "0", [&](const nlohmann::json&, const SdkError* e) {
            done = true;
            EXPECT_EQ(e, nullptr);
        });
        ASSERT_TRUE(settleUntil([&] { return done; }));
        ASSERT_NE(NetManager::shareManager().userLogin, nullptr);
    }

    screentest::ScreenHarness harness;
    SdkScreenDriver driver{harness};
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    std::shared_ptr<ClosedCounter> closed = std::make_shared<ClosedCounter>();
    std::shared_ptr<SdkNavigationController> nav_;
};

} // namespace sdk_pages_fixture
