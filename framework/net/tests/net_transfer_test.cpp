#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "CNetTransfer.h"
#include "CNetTransferImp.h"
#include "CNetUtility.h"
#include "loopback_peer.h"

using namespace tessel;
using namespace lumora_test;

namespace {

const int kWaitMs = 5000; // bound for real socket I/O on loopback

// Connects a fresh transfer to the listener and answers the peer's socket.
int connectTo(CNetTransfer& t, LoopbackListener& l) {
    t.connect(loopbackAddress(), l.port());
    int fd = l.accept(kWaitMs);
    EXPECT_GE(fd, 0);
    EXPECT_TRUE(waitFor([&] { return t.isConnected(); }, kWaitMs));
    return fd;
}

// A deleted transfer's threads end on their own; wait out an earlier test's so this
// test's count of live connections starts from none and cannot drop under it.
int settledLiveInstances() {
    waitFor([] { return CNetTransferImp::liveInstances() == 0; }, kWaitMs);
    return CNetTransferImp::liveInstances();
}

std::string drain(CNetTransfer& t, int bufSize, std::vector<int>* sizes = nullptr) {
    std::string out;
    std::vector<char> buf(bufSize);
    int n;
    while ((n = t.recv(buf.data(), bufSize)) > 0) {
        out.append(buf.data(), n);
        if (sizes)
            sizes->push_back(n);
    }
    return out;
}

} // namespace

TEST(NetUtilityTrim, RemovesOnlyBlanks) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"  a b  ", "ab"},
        {"\ta\t", "\ta\t"},
        {"http://h:80 /p", "http://h:80/p"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::vector<char> out(strlen(c.in) + 1, 'x');
        ASSERT_TRUE(CNetUtility::trim(c.in, out.data()));
        EXPECT_STREQ(c.out, out.data()) << c.in;
    }
    char buf[4];
    EXPECT_FALSE(CNetUtility::trim(nullptr, buf));
    EXPECT_FALSE(CNetUtility::trim("a", nullptr));
}

TEST(NetTransfer, SendsQueuedBytesAndSecondConnectHasNoEffect) {
    LoopbackListener l;
    CNetTransfer t;
    EXPECT_TRUE(t.isNotConnect());
    int fd = connectTo(t, l);
    t.connect(loopbackAddress(), l.port());
    EXPECT_EQ(-1, l.accept(200)) << "a second connect must not open another connection";
    EXPECT_TRUE(t.isConnected());

    EXPECT_EQ(5, t.send("hello", 5));
    EXPECT_EQ(6, t.send(" world", 6));
    std::string got;
    ASSERT_TRUE(readAtLeast(fd, got, 11, kWaitMs));
    EXPECT_EQ("hello world", got);
    int code = 0;
    EXPECT_FALSE(t.error(code));
    closeSocket(fd);
}

TEST(NetTransfer, LargeReplyArrivesWholeThroughSmallReadsNeverMixingBuffers) {
    LoopbackListener l;
    CNetTransfer t;
    int fd = connectTo(t, l);

    std::string first(40000, 'A');
    for (size_t i = 0; i < first.size(); ++i)
        first[i] = static_cast<char>('A' + i % 7);
    ASSERT_TRUE(writeAll(fd, first));
    ASSERT_TRUE(waitFor([&] { return t.available() == 40000; }, kWaitMs));
    // A second, separate piece: the reads must not join its bytes to the first one's tail.
    ASSERT_TRUE(writeAll(fd, std::string(100, 'Z')));
    ASSERT_TRUE(waitFor([&] { return t.available() == 40100; }, kWaitMs));

    std::vector<int> sizes;
    std::string got = drain(t, 1024, &sizes);
    ASSERT_EQ(40100u, got.size());
    EXPECT_EQ(first, got.substr(0, 40000));
    EXPECT_EQ(std::string(100, 'Z'), got.substr(40000));
    size_t at = 0;
    for (int n : sizes) {
        EXPECT_LE(n, 1024);
        // No read straddles the border between the two pieces.
        EXPECT_FALSE(at < 40000 && at + n > 40000) << "read of " << n << " at " << at;
        at += n;
    }
    EXPECT_GT(sizes.size(), 40u);
    EXPECT_EQ(0, t.available());
    closeSocket(fd);
}

TEST(NetTransfer, ReplyStaysReadableAfterPeerClosesAndConnectionCanBeRemade) {
    LoopbackListener l;
    CNetTransfer t;
    int fd = connectTo(t, l);
    ASSERT_TRUE(writeAll(fd, "reply"));
    closeSocket(fd);

    ASSERT_TRUE(waitFor([&] { return t.isNotConnect(); }, kWaitMs));
    EXPECT_TRUE(t.isServerClosed());
    int code = 0;
    ASSERT_TRUE(t.error(code));
    EXPECT_EQ(NET_ERR_PEER_CLOSED, code);
    EXPECT_EQ("reply", drain(t, 1024));

    // A new connect clears the error and the closed flag.
    int fd2 = connectTo(t, l);
    EXPECT_FALSE(t.isServerClosed());
    EXPECT_FALSE(t.error(code));
    t.send("again", 5);
    std::string got;
    ASSERT_TRUE(readAtLeast(fd2, got, 5, kWaitMs));
    EXPECT_EQ("again", got);
    closeSocket(fd2);
}

// A reader that found the state idle before reading the last bytes (they came
// with the close) must not get them as the first bytes of its next connection.
TEST(NetTransfer, BytesLeftUnreadByAClosedConnectionAreNotTheNextOnes) {
    ASSERT_EQ(0, settledLiveInstances());
    LoopbackListener l;
    auto* transfer = new CNetTransfer;
    CNetTransfer& t = *transfer;
    int fd = connectTo(t, l);
    ASSERT_TRUE(writeAll(fd, "old reply tail"));
    closeSocket(fd);
    ASSERT_TRUE(waitFor([&] { return t.isNotConnect(); }, kWaitMs));
    ASSERT_EQ(14, t.available());

    int fd2 = connectTo(t, l);
    ASSERT_TRUE(writeAll(fd2, "new"));
    ASSERT_TRUE(waitFor([&] { return t.available() > 0; }, kWaitMs));
    EXPECT_EQ("new", drain(t, 1024));
    closeSocket(fd2);
    delete transfer;
    EXPECT_TRUE(waitFor([&] { return CNetTransferImp::liveInstances() == 0; }, kWaitMs));
}

TEST(NetTransfer, RefusedConnectReturnsToIdleWithTheSystemErrorAndCanBeRemade) {
    RefusingPort refusing;
    CNetTransfer t;
    t.connect(loopbackAddress(), refusing.port());
    int code = 0;
    ASSERT_TRUE(waitFor([&] { return t.error(code); }, kWaitMs));
    EXPECT_EQ(ECONNREFUSED, code);
    EXPECT_TRUE(t.isNotConnect());
    EXPECT_FALSE(t.isServerClosed());

    // The failed attempt's thread has ended; the same handle connects again.
    LoopbackListener l;
    const int fd = connectTo(t, l);
    EXPECT_FALSE(t.error(code)) << "the refusal is forgotten";
    t.send("again", 5);
    std::string got;
    EXPECT_TRUE(readAtLeast(fd, got, 5, kWaitMs));
    EXPECT_EQ(got, "again");
    closeSocket(fd);
}

TEST(NetTransfer, DeletingAConnectedTransferEndsBothThreadsAndClosesTheSocket) {
    ASSERT_EQ(0, settledLiveInstances());
    LoopbackListener l;
    CNetTransfer* t = new CNetTransfer;
    int fd = connectTo(*t, l);
    ASSERT_TRUE(writeAll(fd, "unread"));
    ASSERT_TRUE(waitFor([&] { return t->available() == 6; }, kWaitMs));
    t->send("queued", 6);
    delete t;

    // The last worker frees the connection; the peer sees the socket go.
    EXPECT_TRUE(waitFor([&] { return CNetTransferImp::liveInstances() == 0; }, kWaitMs));
    EXPECT_TRUE(waitForClose(fd, kWaitMs));
    closeSocket(fd);
}

TEST(NetTransfer, DeletingWhileConnectingEndsPromptly) {
    ASSERT_EQ(0, settledLiveInstances());
    // Deleted right after connect(), before its thread has settled the connect.
    RefusingPort refusing;
    CNetTransfer* t = new CNetTransfer;
    t->connect(loopbackAddress(), refusing.port());
    delete t;
    EXPECT_TRUE(waitFor([&] { return CNetTransferImp::liveInstances() == 0; }, kWaitMs));
}
