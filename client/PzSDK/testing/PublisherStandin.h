// Test support for the SDK against the publisher stand-in
// (tools/publisher-standin): ONE stand-in process and ONE test authority per
// test program, started on first use and stopped by process id at exit. Each
// case (through SdkStandinTest) resets it over the control path, gets a fresh
// data root, the test clock and the SDK settings pointing at the stand-in's
// loopback ports, and ticks the platform so posted completions run on the main
// thread. No game library. The stand-in itself (lumora_pzsdk_standin) links no
// drawing back end, so a started-client program can use it; the fixture and
// pumpUntil (lumora_pzsdk_testing) run on the drawing recording.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

#include "fake_clock.h"

class EventFace;

namespace pzsdk_testing {

// One entry of the stand-in's request record (tools/publisher-standin/README.md).
struct StandinRequest {
    std::string service; // "account", "secure", "payment", "statistics", "tracking"
    std::string method;
    std::string path;                                        // as received, without the query
    std::string query;                                       // raw query text
    std::vector<std::pair<std::string, std::string>> params; // decoded, query then form body
    bool hasAuthorization = false;
    std::map<std::string, std::string> authorization; // decoded fields, "realm" included
    std::string signature;                            // "ok", "bad" or "none"
    std::string signatureV2;                          // "ok", "bad" or "none"
    std::string digest;                               // tracking digest: "ok", "bad" or "none"
    std::string userAgent;
    int status = 0; // the status the stand-in answered

    // The first value of a parameter; "" when absent (use has() to tell).
    std::string param(const std::string& name) const;
    bool has(const std::string& name) const;
    // The parameter names in the order received.
    std::vector<std::string> names() const;
};

struct StandinUser {
    std::string name, password, phone, question, answer;
};

class PublisherStandin {
public:
    // The program's stand-in, started on first use (a failed start fails the
    // calling test and leaves running() false).
    static PublisherStandin& shared();

    bool running() const { return m_pid > 0; }
    // "account", "secure", "payment", "statistics", "tracking", "control", "misnamed"
    int port(const std::string& service) const;

    // Base addresses as the settings take them ("https://127.0.0.1:PORT/").
    std::string accountBaseUrl() const;
    std::string secureAccountBaseUrl() const;
    std::string paymentBaseUrl() const;
    std::string statisticsUrl() const;
    std::string trackingUrl() const;
    std::string sinaCallbackUrl() const;
    // The account service behind a certificate of the test authority that names
    // another host than 127.0.0.1.
    std::string misnamedAccountBaseUrl() const;

    // The test authority's certificate (what the stand-in's certificates chain
    // to) and that of another authority, which they do not.
    const std::string& caFile() const { return m_caFile; }
    const std::string& otherCaFile() const { return m_otherCaFile; }

    // The consumer the stand-in knows and the tracking salt it checks with:
    // random lower-case hexadecimal values made at start.
    const std::string& appKey() const { return m_appKey; }
    const std::string& appSecret() const { return m_appSecret; }
    const std::string& trackingSalt() const { return m_trackingSalt; }

    // Control path. Each returns false (and fails the test) when the stand-in
    // did not accept the call.
    bool reset(); // the start state, switches off, record empty
    bool addUser(const StandinUser& user);
    bool setSwitch(const std::string& jsonObject); // raw switch object, README's keys
    bool expireToken(const std::string& tokenKey); // its credentials check answers "Invalid signature"
    bool refusePassword(bool on = true);           // authenticate answers text without "oauth_token"
    bool dropAccessSecret(bool on = true);         // the access token reply lacks "oauth_token_secret"
    bool answerPath(const std::string& path, int status, const std::string& body);
    bool answerNotJson(const std::string& path, int status = 200);
    bool delayPath(const std::string& path, int ms);
    bool closePath(const std::string& path); // recorded, then closed unanswered
    bool redirectPath(const std::string& path, const std::string& location, int status = 302);
    bool offerNewerVersion(bool force, const std::string& url, const std::string& msg);
    bool deviceInfoReply(const std::string& mode); // "success" or "six"
    // The path answers {"err_code": 1, "err_detail": detail} with the status;
    // once: only its next request, the stand-in's own answer after that.
    bool refusePath(const std::string& path, const std::string& detail, int status = 200, bool once = false);
    // The path answers 200 with a JSON object that has no "result".
    bool answerWithoutResult(const std::string& path);
    // Adds the account of hand-run sessions and returns its name and password.
    StandinUser addDemoAccount();

    // The request record since the last reset, in arrival order.
    std::vector<StandinRequest> requests();
    // Those of the record to one path ("/oauth/authenticate"), in arrival order.
    std::vector<StandinRequest> requestsTo(const std::string& path);
    // The verification code last issued for a phone; "" when none.
    std::string codeFor(const std::string& phone);
    // The last code of a kind ("register", "getPassword", "bindPhone") issued
    // for the phone and not yet used; "" when none.
    std::string codeFor(const std::string& phone, const std::string& kind);
    // The users as the stand-in holds them now.
    std::vector<StandinUser> users();
    // The user of that name; false (and nothing changed) when there is none.
    bool user(const std::string& name, StandinUser& out);

    ~PublisherStandin();

private:
    PublisherStandin();
    bool start();
    nlohmann::json stateNow();
    bool control(const std::string& method, const std::string& path, const std::string& body, std::string* reply);

    int m_pid = -1;
    std::map<std::string, int> m_ports;
    std::string m_dir; // the authority's files
    std::string m_caFile, m_otherCaFile;
    std::string m_appKey, m_appSecret, m_trackingSalt;
};

// Points the SDK's settings (environment PZSDK_*) at the stand-in: its ports,
// consumer, salt and test authority.
void pointSdkSettingsAt(const PublisherStandin& standin);

// The game's "Config" list in folder (a resource root): the App Store channel
// and the consumer key and secret given.
void writeConfigList(const std::string& folder, const std::string& key, const std::string& secret);
// The SDK's resource bundle, as the application package carries it, copied from
// the build's package (environment PZSDK_TEST_PACKAGE) into resRoot.
::testing::AssertionResult copySdkBundleInto(const std::string& resRoot);

// How often piece occurs in text (a log a case captured: its refusals, its lines).
size_t countOf(const std::string& text, const std::string& piece);

// Ticks the platform until done() holds or maxMs of real time passed (a
// bound on network I/O, never a wait for the clock); true when done() held.
// One posted main-thread task runs per tick.
bool pumpUntil(const std::function<bool()>& done, int maxMs = 5000);

// A fixture for a case against the stand-in: resets it, a fresh data root, the
// test clock at 1700000000 s, the SDK settings (environment PZSDK_*) pointing at
// it with its consumer, salt and test authority, and a platform instance on a
// screen of 1136 x 640 so ticks run posted tasks. TearDown stops the transport,
// so nothing in flight reaches the next case.
class SdkStandinTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    PublisherStandin& standin() { return PublisherStandin::shared(); }
    // Points the settings at another CA file (or back with caFile()).
    void useCaFile(const std::string& path);
    const std::string& dataRoot() const { return m_dataRoot; }

    lumora_test::FakeClock clock{1700000000000ull};

private:
    std::string m_dataRoot;
};

} // namespace pzsdk_testing
