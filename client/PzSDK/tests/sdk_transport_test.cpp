// The SDK's HTTP transport against the publisher stand-in over loopback: what
// comes back, each error code, certificate checks, redirects, the main thread,
// and what its log lines leave out.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "PublisherStandin.h"
#include "SdkHttpTransport.h"
#include "SdkSettings.h"
#include "alloc_meter.h"
#include "app_render.h"
#include "http_test_server.h"

// POSIX leaves this declaration to the program. spawnProbe reads it because posix_spawn takes the
// child's whole environment as an explicit array.
extern char** environ;

namespace sdk_transport_test {

using pzsdk_testing::StandinRequest;

// The reply of one fetch and the thread its completion ran on.
struct Outcome {
    // The condition that pumpUntil polls while a test waits.
    bool done = false;
    // A count rather than a second flag, so that a completion run twice, or run after a stop,
    // shows in the checks.
    int calls = 0;
    SdkHttpReply reply;
    std::thread::id thread;
};

// Queues the fetch and returns at once; the caller pumps until done is set. The completion holds
// its own reference to the Outcome, so a reply that comes after the test gave up waiting still
// writes to live memory.
std::shared_ptr<Outcome> sendOne(SdkHttpRequest request) {
    auto out = std::make_shared<Outcome>();
    sdkHttpSend(std::move(request), [out](const SdkHttpReply& reply) {
        out->done = true;
        ++out->calls;
        out->reply = reply;
        out->thread = std::this_thread::get_id();
    });
    return out;
}

// Leaves the other fields at their defaults. The log lines expected further down show that the
// default method is GET, so tests that post set it themselves.
SdkHttpRequest get(const std::string& url) {
    SdkHttpRequest r;
    r.url = url;
    return r;
}

// A loopback port bound but never listening: connections to it are refused,
// and no other process can take it while the guard lives.
class RefusingPort {
public:
    // The zeroed address asks for port 0, which makes the kernel pick a free one. If a step fails,
    // m_port stays 0, and the test asserts on that before it uses the port.
    RefusingPort() : m_fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        // The order matters: only after bind does the socket have a port for getsockname to read
        // back.
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            m_port = ntohs(addr.sin_port);
    }
    // Gives the port up, so the guard must outlive the fetch that expects the refusal.
    ~RefusingPort() { close(m_fd); }
    int port() const { return m_port; }

private:
    int m_fd;
    int m_port = 0;
};

class SdkTransport : public pzsdk_testing::SdkStandinTest {
protected:
    // Sends one request and pumps the main thread until it completes, so it must itself run there.
    // It uses EXPECT because ASSERT cannot appear in a function that returns a value; if the wait
    // fails, the caller gets a default reply and its own checks go on from that.
    SdkHttpReply fetch(SdkHttpRequest request) {
        std::shared_ptr<Outcome> out = sendOne(std::move(request));
        EXPECT_TRUE(pzsdk_testing::pumpUntil([&] { return out->done; }));
        return out->reply;
    }
};

TEST_F(SdkTransport, StatusBodyAndWhatWasSentArriveOnTheMainThread) {
    SdkHttpRequest post;
    post.method = "POST";
    post.url = standin().statisticsUrl() + "s/ua_e?";
    post.headers = {{"User-Agent", "Talvik/1.0.0 (test)"}, {"Content-Type", "application/x-www-form-urlencoded"}};
    post.body = "p=Apple%2C%E4%B8%AD%20x&q=a%26b";
    std::shared_ptr<Outcome> out = sendOne(post);
    EXPECT_EQ(0, out->calls) << "a completion never runs inside the call";
    ASSERT_TRUE(pzsdk_testing::pumpUntil([&] { return out->done; }));
    EXPECT_EQ(1, out->calls);
    // The test body runs on the main thread, so its own id is the one to expect.
    EXPECT_EQ(std::this_thread::get_id(), out->thread);
    EXPECT_TRUE(out->reply.ok());
    EXPECT_EQ(200, out->reply.status);
    EXPECT_EQ(R"({"err_msg": "", "result": "success!"})", out->reply.body);
    EXPECT_EQ("application/json", out->reply.contentType);

    // A signed service answers 401 to an unsigned call: a completed load, not an error.
    SdkHttpRequest unsigned401;
    // The plain flag is not set, and that is why the 401 arrives with error 0. A plain request
    // would get kSdkHttpBadStatus, as the plain 500 in EachFailureHasItsCode does.
    unsigned401.method = "POST";
    unsigned401.url = standin().secureAccountBaseUrl() + "oauth/request_token";
    const SdkHttpReply refused = fetch(unsigned401);
    EXPECT_EQ(0, refused.error);
    EXPECT_EQ(401, refused.status);
    EXPECT_EQ("Invalid signature", refused.body);

    // The second fetch began after the first had completed, so the order of the records is fixed.
    const std::vector<StandinRequest> seen = standin().requests();
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("POST", seen[0].method);
    EXPECT_EQ("/s/ua_e", seen[0].path);
    EXPECT_EQ("Talvik/1.0.0 (test)", seen[0].userAgent);
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"p", u8"Apple,中 x"}, {"q", "a&b"}}), seen[0].params);
    EXPECT_EQ("secure", seen[1].service);
    EXPECT_EQ("POST", seen[1].method);
}

TEST_F(SdkTransport, CompletionsOfFetchesQueuedOnOtherThreadsRunOnTheMainThread) {
    // Sized before the threads start: each thread assigns its own element and the vector never
    // grows under them, so no lock is needed.
    std::vector<std::shared_ptr<Outcome>> outs(3);
    std::vector<std::thread> senders;
    // The index is captured by value because the loop changes it while earlier threads may still
    // be reading theirs.
    for (size_t i = 0; i < outs.size(); ++i)
        senders.emplace_back(
            [&, i] { outs[i] = sendOne(get(standin().statisticsUrl() + "stat/report?n=" + std::to_string(i))); });
    // Joining first ensures that each element of outs is assigned before the pump condition below
    // dereferences it.
    for (std::thread& t : senders)
        t.join();
    // Counts calls, not finished fetches. Calls of 2, 1 and 0 would also add up to 3, so the loop
    // after it checks that each fetch completed exactly once.
    ASSERT_TRUE(pzsdk_testing::pumpUntil([&] {
        int done = 0;
        for (auto& o : outs)
            done += o->calls;
        return done == 3;
    }));
    for (size_t i = 0; i < outs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(1, outs[i]->calls);
        EXPECT_EQ(std::this_thread::get_id(), outs[i]->thread);
        EXPECT_EQ(200, outs[i]->reply.status);
    }
}

TEST_F(SdkTransport, EachFailureHasItsCode) {
    const std::string stats = standin().statisticsUrl();
    ASSERT_TRUE(standin().answerPath("/accounts/getCode", 500, "service down"));
    // Far longer than the 200 ms the slow request allows itself, so the time-out comes first by a
    // wide margin.
    ASSERT_TRUE(standin().delayPath("/stat/session_end", 3000));
    ASSERT_TRUE(standin().redirectPath("/finish", "pzsdk://127.0.0.1/tencent/ok%7C7%7Cqq%7B%7D"));
    ASSERT_TRUE(standin().redirectPath("/loop", "/loop"));
    ASSERT_TRUE(standin().closePath("/oauth/access_token"));

    struct Row {
        const char* name;
        SdkHttpRequest request;
        int error;
        int status;
        std::string body;
        std::string failingUrl;
    };
    SdkHttpRequest plain500 = get(standin().accountBaseUrl() + "accounts/getCode?phone=1&type=register");
    plain500.plain = true;
    // Same address and same 500 as the plain request; only the flag differs, so the two rows show
    // that the flag alone decides between kSdkHttpBadStatus and 0.
    SdkHttpRequest signed500 = plain500; // a signed request completes whatever the status
    signed500.plain = false;
    SdkHttpRequest plain200 = get(stats + "stat/session_start");
    plain200.plain = true;
    // Lives to the end of the test, so the port is still held when the first row connects to it.
    const RefusingPort refusing;
    ASSERT_NE(0, refusing.port());
    SdkHttpRequest slow = get(stats + "stat/session_end");
    slow.timeoutMs = 200;
    // Status 0 means that no response arrived. The two redirect rows keep the 302 of the hop that
    // ended them although they also carry an error, and failingUrl is filled just for the
    // unsupported schemes.
    const Row rows[] = {
        {"refused connection", get("http://127.0.0.1:" + std::to_string(refusing.port()) + "/stat/report"),
         kSdkHttpNoConnection, 0, "", ""},
        {"time-out", slow, kSdkHttpTimedOut, 0, "", ""},
        {"closed unanswered", get(standin().secureAccountBaseUrl() + "oauth/access_token"), kSdkHttpOtherFailure, 0, "",
         ""},
        {"plain call outside 200 to 299", plain500, kSdkHttpBadStatus, 500, "service down", ""},
        {"the same status signed", signed500, 0, 500, "service down", ""},
        {"plain call inside 200 to 299", plain200, 0, 200, R"({"err_msg": "", "result": "success!"})", ""},
        {"redirect to another scheme", get(stats + "finish?a=1"), kSdkHttpUnsupportedUrl, 302, "",
         "pzsdk://127.0.0.1/tencent/ok%7C7%7Cqq%7B%7D"},
        {"another scheme at once", get("ftp://127.0.0.1/x"), kSdkHttpUnsupportedUrl, 0, "", "ftp://127.0.0.1/x"},
        {"endless redirects", get(stats + "loop"), kSdkHttpTooManyRedirects, 302, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SdkHttpReply reply = fetch(row.request);
        EXPECT_EQ(row.error, reply.error);
        EXPECT_EQ(row.status, reply.status);
        EXPECT_EQ(row.body, reply.body);
        EXPECT_EQ(row.failingUrl, reply.failingUrl);
        // A description is present exactly when there is an error, so a success must leave it
        // empty.
        EXPECT_EQ(row.error != 0, !reply.description.empty());
    }
    // The first request is not a redirect, hence the extra one: a bound of 3 would mean 4 requests
    // to /loop.
    EXPECT_EQ(static_cast<size_t>(kSdkHttpMaxRedirects + 1), standin().requestsTo("/loop").size())
        << "the bound, then no further hop";
}

// Covers two separate reasons to refuse: a certificate signed by an authority that is not trusted,
// and one signed by the trusted authority but naming another host. Checking only the signature
// would let the last row through.
TEST_F(SdkTransport, ACertificateOfAnotherAuthorityOrForAnotherHostFailsBeforeAnyRequestIsMade) {
    struct Row {
        const char* name;
        std::string caFile;
        std::string base;
    };
    const Row rows[] = {
        {"another authority, account", standin().otherCaFile(), standin().accountBaseUrl()},
        {"another authority, secure account", standin().otherCaFile(), standin().secureAccountBaseUrl()},
        // The test authority's own certificate, naming a host that is not 127.0.0.1.
        {"the authority's, for another host", standin().caFile(), standin().misnamedAccountBaseUrl()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set anew for each row, since the rows differ in the authority they trust.
        useCaFile(row.caFile);
        SdkHttpRequest r = get(row.base + "oauth/request_token");
        r.method = "POST";
        const SdkHttpReply reply = fetch(r);
        EXPECT_EQ(kSdkHttpBadCertificate, reply.error);
        EXPECT_EQ(0, reply.status);
        // The record spans all rows so far. An empty one shows that the connection ended in the
        // handshake, before a method, path or header was sent.
        EXPECT_TRUE(standin().requests().empty());
    }

    // The test authority itself is accepted, so the failure above was the certificate's.
    useCaFile(standin().caFile());
    EXPECT_EQ(200, fetch(get(standin().accountBaseUrl() + "accounts/getCode?phone=1&type=register")).status);
    // A total of 1 also shows that none of the refused fetches reached the server late.
    EXPECT_EQ(1u, standin().requests().size());
}

TEST_F(SdkTransport, RedirectsToHttpOrHttpsAreFollowedAPostBecomesAGetAndCredentialsStayAtTheirOrigin) {
    const std::string account = standin().accountBaseUrl();
    ASSERT_TRUE(standin().redirectPath("/stat/report", account + "accounts/getCode?phone=9&type=register"));
    // The 303 covers a second redirect status. Its relative target must be resolved against the
    // address that answered.
    ASSERT_TRUE(standin().redirectPath("/accounts/getPassword", "/account/getProtectInfo?name=x", 303));
    SdkHttpRequest post = get(standin().statisticsUrl() + "stat/report");
    post.method = "POST";
    post.body = "a=1";
    post.headers = {{"Authorization", "OAuth oauth_token=\"t\""}, {"User-Agent", "agent"}};
    const SdkHttpReply crossScheme = fetch(post);
    EXPECT_EQ(0, crossScheme.error);
    EXPECT_EQ(200, crossScheme.status);
    // The reply carries the address that finally answered, not the one that was asked for.
    EXPECT_EQ(account + "accounts/getCode?phone=9&type=register", crossScheme.url);

    SdkHttpRequest relative = get(account + "accounts/getPassword");
    relative.method = "POST";
    // The same Authorization header as before, so the different outcome at the second hop can only
    // come from the origin.
    relative.headers = post.headers;
    const SdkHttpReply seeOther = fetch(relative);
    // The 404 comes from the redirect's target, so it proves that the hop was made.
    EXPECT_EQ(404, seeOther.status) << "getProtectInfo of an unknown name";

    const std::vector<StandinRequest> seen = standin().requests();
    ASSERT_EQ(4u, seen.size());
    EXPECT_EQ("POST", seen[0].method);
    EXPECT_EQ("GET", seen[1].method);
    EXPECT_EQ("9", seen[1].param("phone"));
    EXPECT_FALSE(seen[1].has("a")) << "the body stays behind";
    EXPECT_TRUE(seen[0].hasAuthorization);
    EXPECT_FALSE(seen[1].hasAuthorization) << "credentials stay with the address they were made for";
    EXPECT_EQ("agent", seen[1].userAgent);
    EXPECT_TRUE(seen[3].hasAuthorization) << "a redirect on the same origin keeps them";
    EXPECT_EQ("/account/getProtectInfo", seen[3].path);
    EXPECT_EQ("GET", seen[3].method);
}

TEST_F(SdkTransport, LogLinesHoldMethodHostPathStatusAndTimeButNoQueryBodyOrHeader) {
    // Query, header and body each carry a marker word of their own, so a leak shows in the log
    // which part it came from.
    SdkHttpRequest r = get(standin().accountBaseUrl() + "accounts/getCode?phone=QUERYSECRET&type=register");
    r.method = "POST";
    r.headers = {{"Authorization", "OAuth oauth_token=\"HEADERSECRET\""}};
    r.body = "password=BODYSECRET";
    // Capturing starts before the send and ends after the completion, so the whole life of the
    // fetch is covered.
    testing::internal::CaptureStderr();
    const SdkHttpReply reply = fetch(r);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(200, reply.status);
    // The space after 200 belongs to the match: the time follows it, and the next check looks for
    // its unit.
    EXPECT_NE(std::string::npos, log.find("POST 127.0.0.1 /accounts/getCode 200 ")) << log;
    EXPECT_NE(std::string::npos, log.find(" ms")) << log;
    // Besides the marker words, neither the parameter's name nor the question mark may appear, so
    // the logged address must end with the path.
    for (const char* secret : {"QUERYSECRET", "HEADERSECRET", "BODYSECRET", "phone=", "?"})
        EXPECT_EQ(std::string::npos, log.find(secret)) << secret << " in " << log;
}

} // namespace sdk_transport_test

namespace sdk_transport_test {

// Stops the transport while a reply is still 2 s away, then shows that the old completion stays
// silent and that a new send works without a separate start call.
TEST_F(SdkTransport, StopDropsAFetchInFlightAndTheNextSendStartsTheThreadAgain) {
    ASSERT_TRUE(standin().delayPath("/stat/session_end", 2000));
    std::shared_ptr<Outcome> slow = sendOne(get(standin().statisticsUrl() + "stat/session_end"));
    // Waits until the server holds the request. Without this, the stop could come before the fetch
    // was under way and the test would prove less.
    ASSERT_TRUE(pzsdk_testing::pumpUntil([&] { return standin().requests().size() == 1; }));
    sdkHttpStop(); // joins the thread: whatever it posted is queued by now
    // Gives a completion queued before the stop several frames in which to run; one that got
    // through would make the count 1.
    for (int i = 0; i < 3; ++i)
        appRender();
    EXPECT_EQ(0, slow->calls);

    const SdkHttpReply again = fetch(get(standin().statisticsUrl() + "stat/report"));
    EXPECT_EQ(200, again.status);
    // Checked again because the second fetch pumped the main thread too, which gave the dropped
    // completion another chance to run.
    EXPECT_EQ(0, slow->calls);
}

} // namespace sdk_transport_test

namespace sdk_transport_test {

using lumora_test::HttpTestConn;
using lumora_test::HttpTestRequest;
using lumora_test::HttpTestServer;

// Uses a server that accepts a request and never answers, so only the client's own bound can end
// the fetch.
TEST_F(SdkTransport, EveryFetchEndsWithinItsOwnTimeOutOrElseThePlainOne) {
    HttpTestServer silent([](HttpTestConn& c, const HttpTestRequest&) {
        c.holdUntilStopped();
        return false;
    });
    // The variable must be set before the reload, which takes it into the current settings.
    setenv("PZSDK_PLAIN_TIMEOUT_MS", "150", 1);
    SdkSettings::reload();
    struct Row {
        const char* name;
        long timeoutMs;
        const char* path;
    };
    // The first row's 0 means no time-out of its own, so the 150 ms from the settings apply; the
    // second brings 250 ms.
    const Row rows[] = {
        {"none of its own: the settings' plain one", 0, "/plain"},
        {"its own", 250, "/own"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SdkHttpRequest r = get(silent.url(row.path));
        r.timeoutMs = row.timeoutMs;
        testing::internal::CaptureStderr();
        std::shared_ptr<Outcome> out = sendOne(r);
        const bool ended = pzsdk_testing::pumpUntil([&] { return out->done; });
        const std::string log = testing::internal::GetCapturedStderr();
        // Asserted only after the captured output is taken back, because a failed ASSERT leaves
        // the test at once and would leave stderr redirected.
        ASSERT_TRUE(ended) << "a silent server holds the fetch no longer than its time-out";
        EXPECT_EQ(kSdkHttpTimedOut, out->reply.error);
        EXPECT_TRUE(sdkHttpUnreachable(out->reply.error));
        // Exactly one line per fetch: a time-out that was logged twice would fail here as well.
        EXPECT_EQ(1u, pzsdk_testing::countOf(log, std::string("GET 127.0.0.1 ") + row.path + " failed -1001")) << log;
    }
    EXPECT_TRUE(silent.waitForRequests(2, 1000));
    // Both steps are needed: the settings keep the 150 ms until they are reloaded, and later tests
    // would run with it.
    unsetenv("PZSDK_PLAIN_TIMEOUT_MS");
    SdkSettings::reload();
    EXPECT_EQ(10000, SdkSettings::current().plainTimeoutMs) << "the bound when none is set";
}

// Tests the limit from both sides: a body of exactly kSdkHttpMaxBodyBytes is delivered whole,
// while one byte more, or a body without end, ends the fetch with an error and an empty body.
TEST_F(SdkTransport, ABodyPastTheBoundEndsTheFetchAndHoldsNoMoreThanASmallMultipleOfIt) {
    LUMORA_REQUIRE_ALLOC_METER();
    // Made before any meter runs: the server's thread sends them as they are.
    const std::string chunk(64 * 1024, 'x');
    const std::string atBound = lumora_test::httpReply(200, "OK", std::string(kSdkHttpMaxBodyBytes, 'y'));
    const std::string pastBound = lumora_test::httpReply(200, "OK", std::string(kSdkHttpMaxBodyBytes + 1, 'y'));
    // The handler refers to the strings above by reference. They are declared before the server,
    // so they are destroyed after it.
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest& r) {
        if (r.uri == "/endless") {
            // No length: the body runs until the client leaves.
            if (!c.send("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n"))
                return false;
            // Ends when a send fails because the client has hung up, or when the server is being
            // stopped.
            while (!c.stopping() && c.send(chunk)) {
            }
            return false;
        }
        c.send(r.uri == "/bound" ? atBound : pastBound);
        return false;
    });
    struct Row {
        const char* path;
        int error;
        size_t body;
    };
    const Row rows[] = {
        {"/bound", 0, kSdkHttpMaxBodyBytes},
        {"/past", kSdkHttpBodyTooLarge, 0},
        {"/endless", kSdkHttpBodyTooLarge, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        testing::internal::CaptureStderr();
        size_t peak = 0;
        SdkHttpReply reply;
        {
            // The inner scope keeps the meter to the fetch alone; the peak is read before the
            // meter goes away.
            lumora_test::AllocMeter meter;
            reply = fetch(get(server.url(row.path)));
            peak = meter.peakBytes();
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(row.error, reply.error);
        EXPECT_EQ(row.body, reply.body.size());
        if (row.error != 0) {
            // Checked for the refused rows only. It shows that the endless body is cut off while
            // it arrives, not collected first and measured afterwards.
            EXPECT_LT(peak, 3 * kSdkHttpMaxBodyBytes) << "the heap the refused fetch held at its most";
            EXPECT_EQ(1u, pzsdk_testing::countOf(log, std::string("GET 127.0.0.1 ") + row.path + " failed -1103"))
                << log;
        }
    }
}

// Spawns the exit probe with a pipe each way; its pid, or -1.
pid_t spawnProbe(int silentPort, int& toProbe, int& fromProbe) {
    // Named from the probe's side: it reads in[0] as its standard input and writes out[1] as its
    // standard output.
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        return -1;
    // What the process does at its end is timed, not the leak check's walk of
    // its heap: the sanitizer reads the last of its options.
    std::string sanitizer = "ASAN_OPTIONS=";
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // An existing entry is extended instead of joined by a second one: "ASAN_OPTIONS=a=1"
        // becomes "ASAN_OPTIONS=a=1:detect_leaks=0". The colon separates options.
        if (entry.rfind("ASAN_OPTIONS=", 0) == 0)
            sanitizer = entry + ":";
        else
            env.push_back(entry);
    }
    env.push_back(sanitizer + "detect_leaks=0");
    env.push_back("SDK_EXIT_PROBE_SILENT_PORT=" + std::to_string(silentPort));
    // These pointers lead into the strings of env, so env must be complete by now: a later
    // push_back could move the strings.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(&e[0]);
    // posix_spawn finds the end of the array by this null.
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order they are added, so the pipe ends are copied onto 0 and 1
    // before the originals are closed.
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    for (int fd : {in[0], in[1], out[0], out[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    // A local copy, because argv wants pointers to writable characters.
    std::string path = SDK_EXIT_PROBE;
    char* argv[] = {&path[0], nullptr};
    pid_t pid = -1;
    // The failure comes back as the return value, and pid may then hold anything, so it is reset
    // to -1.
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends. If it kept out[1] open, a probe that died early would
    // never read as end of file.
    close(in[0]);
    close(out[1]);
    // The caller owns both descriptors from here on and closes them.
    toProbe = in[1];
    fromProbe = out[0];
    return pid;
}

// The end of a process whose fetches never end: one to a server that never
// answers, one whose name look-up never returns.
TEST(SdkTransportExit, TheProcessEndsWithoutWaitingOnALookUpOrATransfer) {
    HttpTestServer silent([](HttpTestConn& c, const HttpTestRequest&) {
        c.holdUntilStopped();
        return false;
    });
    int toProbe = -1, fromProbe = -1;
    const pid_t pid = spawnProbe(silent.port(), toProbe, fromProbe);
    ASSERT_GT(pid, 0);
    std::string said;
    pollfd ready = {fromProbe, POLLIN, 0};
    char buffer[64];
    // Collects output up to the first newline, since one read may return only part of it. It gives
    // up after 10 s without data, at end of file, or on a read error.
    while (said.find('\n') == std::string::npos && poll(&ready, 1, 10000) > 0) {
        const ssize_t n = read(fromProbe, buffer, sizeof buffer);
        if (n <= 0)
            break;
        said.append(buffer, static_cast<size_t>(n));
    }
    // Only remembered here and asserted further down, so that the child is reaped and the pipes
    // are closed even when it is false.
    const bool underWay = said == "ready\n" && silent.waitForRequests(1, 5000);
    using Clock = std::chrono::steady_clock;
    // The clock starts before the newline that tells the probe to end, so the whole exit is timed.
    const Clock::time_point asked = Clock::now();
    EXPECT_EQ(1, write(toProbe, "\n", 1));
    int status = -1;
    bool ended = false;
    // Polls without blocking, so that a hanging probe costs at most about 5 s. The 1 ms sleep
    // keeps the measurement fine enough for the 50 ms limit.
    while (!ended && Clock::now() - asked < std::chrono::seconds(5)) {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count();
    // A probe that is still running is killed and reaped, so it does not outlive the test.
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    close(toProbe);
    close(fromProbe);
    ASSERT_TRUE(underWay) << "the probe said: " << said;
    ASSERT_TRUE(ended) << "the process still waited after 5 s";
    // The probe must have ended by itself with code 0; a crash would also be quick.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The end of a sanitized process alone takes 10 to 25 ms here.
    EXPECT_LT(ms, 50) << "the exit waited on the network";
}

} // namespace sdk_transport_test
