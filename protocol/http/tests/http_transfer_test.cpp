/*
 * Drives CHttpTransfer over real loopback sockets against a scripted server, and checks the exact
 * request heads, the collected bodies and the limits on what a peer may send. The transfer has no
 * thread of its own for socket work that the tests could wait on: they call handle() again and
 * again until a condition holds. The usual order is setURL(), connect(), pump until connected,
 * send(), pump until the reply is there, and clearOnce() before the next request. Gates hold a
 * handler between two pieces of a reply, so a half-received state can be looked at. The age limit
 * is tested with a clock moved by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CHttpTransfer.h"
#include "http_test_server.h"
#include "test_clock.h"

using namespace tessel;
using namespace lumora_test;

namespace {

const int kWaitMs = 5000; // bound for real socket I/O on loopback

// Pumps the transfer like the frame tick until cond holds or the bound runs out.
template <typename F> bool pumpUntil(CHttpTransfer& t, F cond, int timeoutMs = kWaitMs) {
    // handle() comes before each look at cond, so cond sees the state after the latest socket
    // work. A condition that stays false makes this a plain pump for timeoutMs, which several
    // tests use to show that nothing more happens.
    return waitFor(
        [&] {
            t.handle();
            return cond();
        },
        timeoutMs);
}

// Copies what has been received and leaves it in the transfer: the chunked test reads "hello" and
// later "hello world" through it. An empty body is fine, since &out[0] then points at the string's
// terminator and the length is 0.
std::string body(CHttpTransfer& t) {
    std::string out(static_cast<size_t>(t.getReceivedContentDataLen()), '\0');
    t.recvContentData(&out[0], static_cast<int>(out.size()));
    return out;
}

// Sends one request and pumps until its reply body reached the given length.
bool exchange(CHttpTransfer& t, const std::string& request, int replyLength) {
    if (!pumpUntil(t, [&] { return t.isConnected(); }))
        return false;
    // send() answers 1 when it takes the request and 0 when it refuses it.
    if (t.send(request.data(), static_cast<int>(request.size())) != 1)
        return false;
    // Waits for a number of decoded body bytes, not for isBodyComplete(), so replyLength has to be
    // the full length for the body to be whole. The tests call clearOnce() between exchanges,
    // which sets the received length back to 0; an earlier reply cannot meet the condition then.
    return pumpUntil(
        t, [&] { return t.getHttpHeadUnPacker()->hasHeaderParsed() && t.getReceivedContentDataLen() >= replyLength; });
}

bool hostsFileKnowsLocalhost() {
    std::ifstream hosts("/etc/hosts");
    std::string line;
    while (std::getline(hosts, line)) {
        // rfind() from position 0 asks whether the line starts with the address, so a
        // commented-out entry does not count.
        if (line.rfind("127.0.0.1", 0) == 0 && line.find("localhost") != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

TEST(HttpTransferUrl, ParsesHostPortAndPath) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://127.0.0.1:8080/g/GateServer", true},
        {"http://game.example/g/GateServer", true},
        {"game.example/x", true},
        {" http:// 127.0.0.1 : 80 /a b ", true},
        {"http://127.0.0.1:8080", false}, // a port and no path
        {"http://127.0.0.1", false},      // no "/" at all
        {"http:///x", false},             // no host
        {"http://h:0/x", false},
        {"http://h:99999/x", false},
        {"http://h:8a/x", false},
        {"http://h/a:b", true}, // a colon in the path is not a port
    };
    // A path is required while the scheme is optional, and blanks around the parts are accepted.
    // The refused ports are 0, one above 65535 and one with a letter in it. Only the verdict is
    // checked here; how host, port and path are used shows in the heads of the later tests.
    for (const Case& c : cases) {
        CHttpTransfer t;
        EXPECT_EQ(c.ok, t.setURL(c.url)) << c.url;
    }
}

TEST(HttpTransfer, FirstAndLaterPostsOnOneConnectionCarryExactHeads) {
    HttpTestServer server(
        [](HttpTestConn& c, const HttpTestRequest& r) { return c.send(httpReply(200, "OK", "re:" + r.body)); });
    CHttpTransfer t;
    // No port in the URL: the first head names the bare host, the next ones the set port.
    ASSERT_TRUE(t.setURL("http://127.0.0.1/g/GateServer"));
    t.setHostPort(server.port());
    t.connect();
    // 6 is the length of "re:abc", the echo with its prefix; the exchanges below wait for 8 and 4
    // bytes in the same way.
    ASSERT_TRUE(exchange(t, "abc", 6));
    EXPECT_TRUE(t.isBodyComplete());
    EXPECT_EQ("re:abc", body(t));
    EXPECT_EQ("200", t.getHttpHeadUnPacker()->getStatusCode());

    // Readies the transfer for the next request on the same connection. The heads below lose
    // Connection and Content-Type from here on, as after CHttpHeadPacker::clear().
    t.clearOnce();
    EXPECT_EQ(0, t.getReceivedContentDataLen());
    ASSERT_TRUE(exchange(t, "hello", 8));
    EXPECT_EQ("re:hello", body(t));

    t.clearOnce();
    ASSERT_TRUE(exchange(t, "x", 4));

    std::vector<HttpTestRequest> reqs = server.requests();
    ASSERT_EQ(3u, reqs.size());
    const std::string host = "127.0.0.1:" + std::to_string(server.port());
    EXPECT_EQ("POST /g/GateServer HTTP/1.1\r\n"
              "Connection: Keep-Alive\r\n"
              "Content-Length: 3\r\n"
              "Content-Type: */*\r\n"
              "Host: 127.0.0.1\r\n"
              "\r\n",
              reqs[0].head);
    EXPECT_EQ("abc", reqs[0].body);
    EXPECT_EQ("POST /g/GateServer HTTP/1.1\r\nContent-Length: 5\r\nHost: " + host + "\r\n\r\n", reqs[1].head);
    EXPECT_EQ("hello", reqs[1].body);
    EXPECT_EQ("POST /g/GateServer HTTP/1.1\r\nContent-Length: 1\r\nHost: " + host + "\r\n\r\n", reqs[2].head);
    // The third request carrying connection number 1 confirms from the server's side that no
    // reconnect took place.
    EXPECT_EQ(1, server.connectionCount()) << "keep-alive: every request on the first connection";
    EXPECT_EQ(1, reqs[2].connection);
}

TEST(HttpTransfer, SecondSendBeforeTheFirstWentOutIsRefused) {
    CHttpTransfer t;
    ASSERT_TRUE(t.setURL("http://127.0.0.1:9/x"));
    EXPECT_EQ(0, t.send("", 0)) << "nothing to send";
    EXPECT_EQ(0, t.send(nullptr, 3));
    // Nothing pumps handle() here, so the accepted "a" is still pending when "b" comes. A refused
    // empty or null request before it leaves nothing pending, or "a" would be refused as well.
    EXPECT_EQ(1, t.send("a", 1));
    EXPECT_EQ(0, t.send("b", 1));
    EXPECT_EQ(0, t.sendData("c", 1)) << "not connected";
}

TEST(HttpTransfer, ReplySplitInsideAFieldNameIsParsed) {
    // Declared before the server, so it outlives the handler threads, which the server's
    // destructor joins. The same order matters for everything a handler captures by reference.
    Gate gate;
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
    // The first piece ends in "Content-Len" and the second starts with "gth: 5".
    const size_t cut = reply.find("Length") + 3; // inside "Content-Length"
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest&) {
        c.send(reply.substr(0, cut));
        gate.wait(kWaitMs);
        return c.send(reply.substr(cut));
    });
    CHttpTransfer t;
    ASSERT_TRUE(t.setURL(server.url("/p").c_str()));
    t.connect();
    ASSERT_TRUE(pumpUntil(t, [&] { return t.isConnected(); }));
    t.send("q", 1);
    // The server records a request before it calls the handler, so this returns while the handler
    // still waits at the gate.
    ASSERT_TRUE(pumpUntil(t, [&] { return !server.requests().empty(); }));
    // Give the first piece time to be read on its own before the rest is sent.
    pumpUntil(
        t, [] { return false; }, 50);
    EXPECT_FALSE(t.getHttpHeadUnPacker()->hasHeaderParsed());
    gate.open();
    ASSERT_TRUE(pumpUntil(t, [&] { return t.getReceivedContentDataLen() == 5; }));
    EXPECT_EQ(5, t.getHttpHeadUnPacker()->getContentLength());
    EXPECT_EQ("hello", body(t));
}

TEST(HttpTransfer, ChunkedBodyCompletesOnlyAfterItsLastChunk) {
    Gate second, last;
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest&) {
        c.send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n");
        second.wait(kWaitMs);
        c.send("6;ext=1\r\n world\r\n");
        last.wait(kWaitMs);
        return c.send("0\r\n\r\n");
    });
    CHttpTransfer t;
    ASSERT_TRUE(t.setURL(server.url("/c").c_str()));
    t.connect();
    ASSERT_TRUE(pumpUntil(t, [&] { return t.isConnected(); }));
    t.send("q", 1);
    // The gates make each state last: the server sends nothing more until the test has seen the
    // decoded part and the unfinished body.
    ASSERT_TRUE(pumpUntil(t, [&] { return body(t) == "hello"; })) << "decoded chunk by chunk";
    EXPECT_FALSE(t.isBodyComplete());
    second.open();
    ASSERT_TRUE(pumpUntil(t, [&] { return body(t) == "hello world"; }));
    EXPECT_FALSE(t.isBodyComplete()) << "not before the last chunk";
    last.open();
    ASSERT_TRUE(pumpUntil(t, [&] { return t.isBodyComplete(); }));
    EXPECT_EQ("hello world", body(t));
    // A chunked reply carries no Content-Length and reports 0, so this value cannot tell whether
    // such a body is empty.
    EXPECT_EQ(0, t.getHttpHeadUnPacker()->getContentLength());
}

// Fed one byte at a time through the transfer's own head parser, as the
// smallest reads would deliver a reply; the coding names match in any case
// and only the last coding frames the body.
TEST(HttpTransfer, ChunkedReplyReadOneByteAtATimeDecodesWhateverTheCodingNamesCase) {
    // Sizes are hex: E is 14, the length of " in\r\n\r\nchunks.", so the blank line inside that
    // chunk is data. The 5 carries an extension, and a trailer field follows the last chunk;
    // neither may show up in the body.
    const std::string chunks = "4\r\nWiki\r\n5;x=y\r\npedia\r\nE\r\n in\r\n\r\nchunks.\r\n0\r\nT: v\r\n\r\n";
    struct Case {
        const char* coding;
        bool chunked;
    } cases[] = {
        {"chunked", true},       {"Chunked", true}, {"CHUNKED", true},        {"gzip, chunked", true},
        {"gzip,Chunked ", true}, {"gzip", false},   {"chunked, gzip", false},
    };
    for (const Case& c : cases) {
        CHttpTransfer t;
        const std::string reply =
            std::string("HTTP/1.1 200 OK\r\nTransfer-Encoding: ") + c.coding + "\r\n\r\n" + chunks;
        for (size_t i = 0; i < reply.size(); ++i) {
            // Checked before each byte, so a chunked body may complete only with the very last
            // one, the LF that ends the trailer.
            EXPECT_FALSE(t.isBodyComplete()) << c.coding << " at byte " << i;
            // No socket is involved: the transfer receives the body that its own head parser
            // passes on, so feeding the parser is enough.
            t.getHttpHeadUnPacker()->input(reply.data() + i, 1);
        }
        EXPECT_EQ(c.chunked, t.isBodyComplete()) << c.coding;
        // Without chunked as the last coding the body is kept as it came, size lines included. It
        // does not count as complete either, since the reply has no length and no connection has
        // closed.
        EXPECT_EQ(c.chunked ? "Wikipedia in\r\n\r\nchunks." : chunks, body(t)) << c.coding;
    }
}

// Outside input costs memory only up to the cap: a larger reply is dropped
// whole, whether it says so at once or only shows it as its chunks arrive.
TEST(HttpTransfer, ReplyBodyOverSixteenMegabytesIsDroppedWhole) {
    const int cap = CHttpTransfer::kMaxReplyBody;
    const std::string block(65536, 'b');
    // Hex 10000 is 65536, the size of block.
    auto chunkedBlock = [&] { return "10000\r\n" + block + "\r\n"; };
    struct Case {
        const char* what;
        std::string head;
        std::function<std::string()> piece; // sent until the client goes away or 17 MB are out
        bool over;
    } cases[] = {
        {"exactly the cap by length", "Content-Length: " + std::to_string(cap), [&] { return block; }, false},
        {"length past the cap", "Content-Length: " + std::to_string(cap + 1), [&] { return block; }, true},
        {"chunked past the cap", "Transfer-Encoding: chunked", chunkedBlock, true},
    };
    for (const Case& c : cases) {
        HttpTestServer server([&](HttpTestConn& conn, const HttpTestRequest&) {
            if (!conn.send("HTTP/1.1 200 OK\r\n" + c.head + "\r\n\r\n"))
                return false;
            size_t sent = 0;
            // The server may send up to two blocks past the cap, enough for a client that failed
            // to stop to show it. stopping() ends the loop when the test is done first.
            while (sent < static_cast<size_t>(cap) + 2 * block.size() && !conn.stopping()) {
                // Sends exactly the promised length in the case that fits. sent grows by 65536 at
                // a time, so the equality is met only while the cap is a multiple of that.
                if (!c.over && sent == static_cast<size_t>(cap))
                    break;
                std::string p = c.piece();
                if (!conn.send(p))
                    return false;
                // Counts body bytes only; the size lines of the chunked case do not count towards
                // the cap.
                sent += block.size();
            }
            return true;
        });
        CHttpTransfer t;
        ASSERT_TRUE(t.setURL(server.url("/big").c_str()));
        t.connect();
        ASSERT_TRUE(pumpUntil(t, [&] { return t.isConnected(); }));
        t.send("q", 1);
        // Pumped without pauses: 16 MB through the sockets, not a wait for time.
        int most = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Watching both flags ends the wait on either outcome, so a wrong one shows as a failed
        // check and not as a timeout. The 20 seconds bound a transfer that reaches neither.
        while (!t.isBodyOverLimit() && !t.isBodyComplete() && std::chrono::steady_clock::now() < end) {
            t.handle();
            // Tracks the peak, because the length after a refusal is 0 and would hide a body that
            // had grown past the cap first.
            most = std::max(most, t.getReceivedContentDataLen());
            std::this_thread::yield();
        }
        ASSERT_TRUE(t.isBodyOverLimit() || t.isBodyComplete()) << c.what;
        EXPECT_EQ(c.over, t.isBodyOverLimit()) << c.what;
        EXPECT_LE(most, cap) << c.what << ": nothing is kept past the cap";
        if (c.over) {
            // Pumps on after the refusal, so block data still arriving would show up if it were
            // collected.
            pumpUntil(
                t, [] { return false; }, 20);
            EXPECT_EQ(0, t.getReceivedContentDataLen()) << c.what;
            EXPECT_FALSE(t.isBodyComplete()) << c.what;
        } else {
            EXPECT_EQ(cap, t.getReceivedContentDataLen()) << c.what;
        }
    }
}

// A peer that sends field lines and never the blank line: the head is refused
// once it passes 64 KB, as a bad reply the caller hears, and nothing more of
// it is kept. A head that ends exactly at the limit is still taken.
TEST(HttpTransfer, ReplyHeadThatNeverEndsIsRefusedPast64Kilobytes) {
    const int limit = CHttpHeadUnPacker::kMaxHead;
    const std::string status = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n";
    struct Case {
        const char* what;
        size_t headBytes; // status line and field lines, before any blank line
        bool ends;
        bool refused;
    } cases[] = {
        {"ends exactly at the limit", static_cast<size_t>(limit) - 2, true, false},
        {"ends one byte past the limit", static_cast<size_t>(limit) - 1, true, true},
        {"never ends (1 MB of field lines, then silence)", 1024 * 1024, false, true},
    };
    // headBytes leaves out the blank line, which adds 2 bytes: limit - 2 makes a head of exactly
    // the limit, and limit - 1 makes one that is a byte too long.
    for (const Case& c : cases) {
        std::string head = status;
        // Stops while at least 4 bytes are left, the least that the closing "X:" line and its CR
        // LF need. The count of 'y' below is therefore between 0 and 12 and cannot wrap.
        while (head.size() + 13 + 4 <= c.headBytes)
            head += "X-Pad: 1234\r\n"; // 13 bytes a line
        head += "X:" + std::string(c.headBytes - head.size() - 4, 'y') + "\r\n";
        ASSERT_EQ(c.headBytes, head.size()) << c.what;
        HttpTestServer server([&](HttpTestConn& conn, const HttpTestRequest&) {
            if (!conn.send(c.ends ? head + "\r\nok" : head))
                return false;
            // The connection stays open, so the refusal has to come from the head's size and not
            // from a close.
            conn.holdUntilStopped();
            return false;
        });
        CHttpTransfer t;
        ASSERT_TRUE(t.setURL(server.url("/head").c_str()));
        t.connect();
        ASSERT_TRUE(pumpUntil(t, [&] { return t.isConnected(); })) << c.what;
        t.send("q", 1);
        ASSERT_TRUE(pumpUntil(t, [&] { return t.isBodyOverLimit() || t.isBodyComplete(); })) << c.what;
        EXPECT_EQ(c.refused, t.isBodyOverLimit()) << c.what;
        EXPECT_EQ(!c.refused, t.isBodyComplete()) << c.what;
        // A head that is taken brings the two bytes of "ok"; a refused one leaves no body, even
        // though "ok" was sent after the head that is one byte too long.
        EXPECT_EQ(c.refused ? 0 : 2, t.getReceivedContentDataLen()) << c.what;
        EXPECT_EQ(!c.refused, t.getHttpHeadUnPacker()->hasHeaderParsed()) << c.what;
        if (c.refused) {
            // The rest of the peer's bytes are read and dropped: the reply stays refused.
            pumpUntil(
                t, [] { return false; }, 50);
            EXPECT_TRUE(t.isBodyOverLimit()) << c.what;
            EXPECT_FALSE(t.isBodyComplete()) << c.what;
        }
    }
}

TEST(HttpTransfer, LargeReplyArrivesWholeThroughSmallReads) {
    std::string big(40000, '\0');
    // 251 is a prime, so the pattern repeats every 251 bytes and does not line up with buffers of
    // round sizes: a lost, doubled or swapped piece breaks the comparison. Zero bytes occur in it
    // too, so the body has to be handled by length and not as a C string.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 31 % 251);
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest&) {
        // Cut into uneven pieces so the socket layer hands over several buffers.
        return c.sendPieces(httpReply(200, "OK", big), {7, 1500, 20000, 33333}, 2);
    });
    CHttpTransfer t;
    ASSERT_TRUE(t.setURL(server.url("/big").c_str()));
    t.connect();
    ASSERT_TRUE(exchange(t, "q", 40000));
    EXPECT_EQ(40000, t.getHttpHeadUnPacker()->getContentLength());
    // Compared inside EXPECT_TRUE, so a mismatch does not print two strings of 40000 bytes.
    EXPECT_TRUE(body(t) == big);
}

// A 404 or a 500 is collected like a 200, and judging the status is left to the caller. A reply
// without a length reports 0 but still delivers its body, so 0 must not be taken for an empty
// reply.
TEST(HttpTransfer, ErrorStatusesAndMissingLengthsAreCollectedNotJudged) {
    struct Case {
        std::string reply;
        std::string status;
        int length;
        std::string body;
    } cases[] = {
        {httpReply(404, "Not Found", "gone"), "404", 4, "gone"},
        {httpReply(500, "Server Error", ""), "500", 0, ""},
        {httpReply(200, "OK", "no length", {}, false), "200", 0, "no length"},
    };
    for (const Case& c : cases) {
        HttpTestServer server([&](HttpTestConn& conn, const HttpTestRequest&) {
            conn.send(c.reply);
            return false; // and close
        });
        CHttpTransfer t;
        ASSERT_TRUE(t.setURL(server.url("/e").c_str()));
        t.connect();
        ASSERT_TRUE(pumpUntil(t, [&] { return t.isConnected(); }));
        t.send("q", 1);
        // The close is waited for because it is the only end that a reply without a length has.
        ASSERT_TRUE(pumpUntil(t, [&] { return t.isNotConnect(); })) << c.status;
        t.handle();
        EXPECT_EQ(c.status, t.getHttpHeadUnPacker()->getStatusCode());
        EXPECT_EQ(c.length, t.getHttpHeadUnPacker()->getContentLength());
        EXPECT_EQ(c.body, body(t));
        CHttpTransfer::EError e;
        EXPECT_FALSE(t.error(e)) << "a closed socket is not an error of the transfer";
    }
}

TEST(HttpTransfer, ClosedKeptAliveConnectionReconnectsOnTheNextSend) {
    HttpTestServer server([](HttpTestConn& c, const HttpTestRequest& r) {
        c.send(httpReply(200, "OK", r.body));
        return false; // the server closes after every reply
    });
    CHttpTransfer t;
    ASSERT_TRUE(t.setURL(server.url("/k").c_str()));
    t.connect();
    ASSERT_TRUE(exchange(t, "one", 3));
    t.clearOnce();
    // The server's close has to be noticed first; only then does send() meet an idle transfer and
    // open the second connection without a call to connect().
    ASSERT_TRUE(pumpUntil(t, [&] { return t.isNotConnect(); }));
    ASSERT_EQ(1, t.send("two", 3)); // idle: send connects again
    ASSERT_TRUE(pumpUntil(t, [&] { return t.getReceivedContentDataLen() == 3; }));
    EXPECT_EQ("two", body(t));
    std::vector<HttpTestRequest> reqs = server.requests();
    ASSERT_EQ(2u, reqs.size());
    EXPECT_EQ(2, reqs[1].connection);
    // The head has the short form even though the connection is new: it depends on the requests
    // this transfer has sent, not on the connection.
    EXPECT_EQ("POST /k HTTP/1.1\r\nContent-Length: 3\r\nHost: 127.0.0.1:" + std::to_string(server.port()) + "\r\n\r\n",
              reqs[1].head);
}

TEST(HttpTransfer, ConnectionAgeFailsOnlyWhileNoRequestIsOutstanding) {
    TestClock clock;
    HttpTestServer server([](HttpTestConn& c, const HttpTestRequest&) { return c.send(httpReply(200, "OK", "r")); });
    CHttpTransfer t;
    ASSERT_TRUE(t.setURL(server.url("/a").c_str()));
    t.connect();
    ASSERT_TRUE(pumpUntil(t, [&] { return t.isConnected(); }));
    // Starts with a value other than HTTP_ERR_NONE, so the check below proves that error() writes
    // its argument even when it answers false.
    CHttpTransfer::EError e = CHttpTransfer::HTTP_ERR_DNS;
    // An age of exactly 120000 still passes; the single step after it makes the timeout.
    clock.advance(120000);
    EXPECT_FALSE(t.error(e));
    EXPECT_EQ(CHttpTransfer::HTTP_ERR_NONE, e);
    clock.advance(1);
    ASSERT_TRUE(t.error(e));
    EXPECT_EQ(CHttpTransfer::HTTP_ERR_TIMEOUT, e);
    EXPECT_TRUE(t.isConnected()) << "the socket itself is still up";

    // An empty body is refused and leaves nothing outstanding.
    EXPECT_EQ(0, t.send("", 0));
    EXPECT_TRUE(t.error(e));

    // A request handed over is never failed for the connection's age.
    ASSERT_EQ(1, t.send("q", 1));
    // The age is still past the limit; only the outstanding request holds the error back, and it
    // goes on doing so after the reply has arrived.
    EXPECT_FALSE(t.error(e));
    ASSERT_TRUE(pumpUntil(t, [&] { return t.getReceivedContentDataLen() == 1; }));
    EXPECT_FALSE(t.error(e));
    // Ends the request, after which the old age counts again at once.
    t.clearOnce();
    EXPECT_TRUE(t.error(e));
    EXPECT_EQ(CHttpTransfer::HTTP_ERR_TIMEOUT, e);

    t.connect(); // counts from the last connect
    EXPECT_FALSE(t.error(e));
}

TEST(HttpTransfer, HostNameIsLookedUpOnItsOwnThread) {
    if (!hostsFileKnowsLocalhost())
        GTEST_SKIP() << "no localhost line in /etc/hosts; a lookup could leave the machine";
    HttpTestServer server([](HttpTestConn& c, const HttpTestRequest&) { return c.send(httpReply(200, "OK", "up")); });
    CHttpTransfer t;
    ASSERT_TRUE(t.setURL(("http://localhost:" + std::to_string(server.port()) + "/n").c_str()));
    t.connect();
    // exchange() first waits for the connection, and that wait includes the name lookup.
    ASSERT_TRUE(exchange(t, "q", 2));
    EXPECT_EQ("up", body(t));
    CHttpTransfer::EError e;
    EXPECT_FALSE(t.error(e));
    // The Host field keeps the name from the URL, not the address found for it. The string is
    // built within the same expression because field() points into the temporary copy that
    // requests() returned.
    EXPECT_EQ("localhost:" + std::to_string(server.port()), std::string(server.requests()[0].field("Host")));
}
