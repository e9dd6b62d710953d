// A started client with the SDK's account pages against the publisher
// stand-in, for the recovery, account-centre and question-binding cases: the
// pages registered, fresh rows (stand-in reset, empty account store, no
// pop-up), a player logged in through the HTTP API, pages opened in the SDK
// pop-up as the facade opens them, and the reports, requests and toasts a row
// checks. The stand-in's replies run on the ticks that take them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "NetManager.h"
#include "PublisherStandin.h"
#include "ScreenHarness.h"
#include "SdkScreenDriver.h"

class SdkNavigationController;
class SdkViewController;

namespace account_pages_testing {

// What a login callback received.
struct Outcome {
    int calls = 0;
    nlohmann::json result;
    bool error = false;
};

class AccountPagesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    pzsdk_testing::PublisherStandin& standin() { return pzsdk_testing::PublisherStandin::shared(); }

    // Stand-in reset with these users, no stored account, no pop-up, nobody logged in.
    void freshRow(const std::vector<pzsdk_testing::StandinUser>& users);
    // Ticks until done() holds, waiting on the stand-in in real time (a bound
    // on network I/O, never on the clock).
    bool settleUntil(const std::function<bool()>& done, int maxMs = 10000);
    // Ticks n frames with the stand-in's replies taken as they come.
    void settleTicks(int n);
    // Logs the player in through the HTTP API, as the login page would.
    void login(const std::string& name, const std::string& password);

    // The page as root of a bar-less stack of the pop-up's size, presented as the pop-up.
    void present(const std::shared_ptr<SdkViewController>& page);
    SdkCompletion completion();
    std::string topClass() const;
    SdkViewController* top() const;
    template <class T> T* topAs() const { return dynamic_cast<T*>(top()); }

    std::vector<std::string> reportedActions();
    bool reported(const std::string& action);
    int countReported(const std::string& action);
    // The toasts shown since the row began.
    std::vector<std::string> rowToasts() const;
    std::string lastToast() const;
    bool toastedSince(size_t before) const;

    screentest::ScreenHarness harness;
    SdkScreenDriver driver{harness};
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    std::shared_ptr<SdkNavigationController> nav_;

private:
    size_t m_nToastsAtRow = 0;
};

} // namespace account_pages_testing
