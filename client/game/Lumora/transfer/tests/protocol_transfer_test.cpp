// The request queue against the stand-in server over real loopback HTTP, with
// the test clock: turn-taking on one keep-alive connection, retries, the two
// time-outs, the central result codes, delivery of other codes, the handled
// flag, replies that do not decode, and scenes deleted while their task waits.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "CHttpTransfer.h"
#include "BeautyMsg.h"
#include "CampaignMsg.h"
#include "FileLoger.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "NetDefs.h"
#include "StandinFrames.h"
#include "StandinServer.h"
#include "TC_Base64.h"
#include "loopback_peer.h"
#include "raw_client.h"
#include "scene_base_fixture.h"

using namespace tessel;
using scenetest::FakeClock;
using standin::Fault;
using standin::Reply;

namespace {

// Answers the reply's status as the result code, as a handler would.
struct StubDispatcher : ReplyDispatcher {
    TParseResult parseResponse(TTransTaskParam& task, OrvlProtocol& reply) override {
        ++calls;
        lastCmd = task.cmd;
        TParseResult r;
        r.code = reply.stPacks.signedStatus();
        r.deliver = deliver;
        r.message = "msg";
        return r;
    }
    int calls = 0;
    int lastCmd = 0;
    bool deliver = true;
};

struct Seen {
    int cmd, status, code;
    bool hasReply;
};

// A scene that keeps what each event 12001 carried and may mark failures handled.
struct NotifyScene : scenetest::RecordingScene {
    using RecordingScene::RecordingScene;
    bool execute(int event, void* payload) override {
        if (event == EVENT_NET_REPLY && payload != nullptr) {
            auto* n = static_cast<TTransNotify*>(payload);
            seen.push_back({n->cmd, n->status, n->code, n->reply != nullptr});
            if (n->cmd == CMD_TRANSFER_FAILED && handleFailures) {
                n->handled = true;
            }
        }
        return RecordingScene::execute(event, payload);
    }
    std::vector<Seen> seen;
    bool handleFailures = false;
};

class ProtocolTransferTest : public scenetest::SceneBaseTest {
protected:
    void SetUp() override {
        SceneBaseTest::SetUp();
        std::string error;
        ASSERT_TRUE(server.start(0, error)) << error;
        root->remove(scene);
        delete scene;
        scene = current = new NotifyScene(project);
        SystemManager::show(current);
        transfer = SceneBaseTest::queue; // the queue every scene holds
        transfer->setURL("http://127.0.0.1/g/GateServer", server.port());
        transfer->setReplyDispatcher(&dispatcher);
    }
    void TearDown() override {
        if (realProtocol != nullptr) // the model never deletes the test's client
            commData->m_pProtocolData = savedProtocol;
        FileLoger::deleteInstance();
        server.stop();
        SceneBaseTest::TearDown();
    }

    // From here on replies go through the game data's own protocol client, as in
    // the game; requests must then be built by it so that their ids are current.
    ProtocolData& useRealProtocolClient() {
        realProtocol = std::make_unique<ProtocolData>(commData);
        savedProtocol = commData->m_pProtocolData;
        commData->m_pProtocolData = realProtocol.get();
        transfer->setReplyDispatcher(nullptr);
        return *realProtocol;
    }
    void queueEnterMap(ProtocolData& protocol) {
        ORVL::TEnterPveMapParamIn in;
        in.uid = "1";
        transfer->addTask(current, protocol.genRequestString(CMD_ENTER_PVE_MAP, in), CMD_ENTER_PVE_MAP, true, false);
    }

    // Pumps the queue until cond holds; real time passes only for the sockets,
    // the test clock stands still.
    template <typename F> bool pumpUntil(F cond) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!cond()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            transfer->handle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The server records a request as it reads it, so one the client holds no
    // answer to may not be recorded yet: waits (without pumping) until it has
    // recorded n, and answers how many it has.
    size_t recorded(size_t n) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server.requestCount() < n && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server.requestCount();
    }
    bool idle() { return !transfer->isBusy() && transfer->queuedCount() == 0; }
    void queue(int cmd, bool showWaiting = true, bool silent = false, SceneBase* to = nullptr) {
        transfer->addTask(to != nullptr ? to : current, standin_test::requestBody(cmd, 1, ""), cmd, showWaiting,
                          silent);
    }
    std::string log() {
        FileLoger::deleteInstance();
        std::ifstream in(dataDir / "log.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    standin::StandinServer server;
    StubDispatcher dispatcher;
    std::unique_ptr<ProtocolData> realProtocol;
    ProtocolData* savedProtocol = nullptr;
    ProtocolTransfer* transfer = nullptr;
    NotifyScene* current = nullptr;
};

TEST_F(ProtocolTransferTest, QueuedTasksGoOutOneAfterTheOtherOnOneConnection) {
    commData->m_llServerTimeOffset = 100; // log time: 100 + 1000000 ms / 1000
    queue(7);
    queue(8);
    EXPECT_NE(current->m_pWaitingDialog, nullptr);
    transfer->handle();
    EXPECT_TRUE(transfer->isBusy());
    EXPECT_EQ(transfer->queuedCount(), 1u) << "the second waits while the first is in flight";
    ASSERT_TRUE(pumpUntil([&] { return current->seen.size() == 1; }));
    EXPECT_EQ(recorded(1), 1u);
    ASSERT_TRUE(pumpUntil([&] { return current->seen.size() == 2 && idle(); }));

    ASSERT_EQ(recorded(2), 2u);
    const auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].cmd(), 7u);
    EXPECT_EQ(reqs[1].cmd(), 8u);
    EXPECT_EQ(reqs[0].connection, reqs[1].connection);
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_EQ(current->seen[0].cmd, 7);
    EXPECT_EQ(current->seen[1].cmd, 8);
    EXPECT_TRUE(current->seen[1].hasReply);
    EXPECT_EQ(current->m_pWaitingDialog, nullptr);

    const std::string text = log();
    EXPECT_NE(text.find("[1100]|CMD|7\t|URL|\t|ServerUrl|http://127.0.0.1/g/GateServer\t|PORT|80\n"),
              std::string::npos);
    EXPECT_NE(text.find("[1100]|iReceiveDataLen|"), std::string::npos);
}

// A gate moved to another port of the same host (a version-URL reply) takes the
// next task there, not down the open connection to the old port.
TEST_F(ProtocolTransferTest, AGateMovedToAnotherPortGetsTheNextTask) {
    queue(7);
    ASSERT_TRUE(pumpUntil([&] { return current->seen.size() == 1 && idle(); }));
    standin::StandinServer other;
    std::string why;
    ASSERT_TRUE(other.start(0, why)) << why;
    transfer->setURL("http://127.0.0.1/g/GateServer", other.port());
    queue(8);
    ASSERT_TRUE(pumpUntil([&] { return current->seen.size() == 2 && idle(); }));
    EXPECT_EQ(recorded(1), 1u) << "nothing more to the old port";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (other.requestCount() < 1 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(other.requestCount(), 1u);
    EXPECT_EQ(other.requests()[0].cmd(), 8u);
    other.stop();
}

TEST_F(ProtocolTransferTest, TwoFailuresThenSuccessSendThreeTimesAndNotifyOnce) {
    Reply fail;
    fail.fault = Fault::Http500;
    server.scenario().queueReply(7, fail);
    server.scenario().queueReply(7, fail);
    queue(7);
    ASSERT_TRUE(pumpUntil([&] { return !current->seen.empty() && idle(); }));
    EXPECT_EQ(recorded(3), 3u);
    ASSERT_EQ(current->seen.size(), 1u);
    EXPECT_EQ(current->seen[0].cmd, 7);
    EXPECT_EQ(current->m_pOkDialog, nullptr);
}

TEST_F(ProtocolTransferTest, TaskAddedDuringRetriesGivesTheFailingOneItsRetriesAfresh) {
    Reply fail;
    fail.fault = Fault::Http500;
    server.scenario().setReply(7, fail);
    queue(7);
    // Two failures counted, the retry waiting at the head of the queue.
    ASSERT_TRUE(pumpUntil([&] { return transfer->m_nRetryCount == 2 && !transfer->isBusy(); }));
    queue(8); // resets the count while 7 is retried
    ASSERT_TRUE(pumpUntil([&] { return current->seen.size() == 2 && idle(); }));
    ASSERT_EQ(recorded(6), 6u);
    const auto reqs = server.requests();
    int sevens = 0;
    for (const auto& r : reqs)
        sevens += r.cmd() == 7u ? 1 : 0;
    EXPECT_EQ(sevens, 5) << "two sends, then three more with the count afresh";
    EXPECT_EQ(reqs.back().cmd(), 8u) << "a retry goes ahead of tasks queued after it";
    EXPECT_EQ(current->seen[0].cmd, CMD_TRANSFER_FAILED);
    EXPECT_EQ(current->seen[1].cmd, 8);
}

TEST_F(ProtocolTransferTest, ThirdFailureNotifiesTheCurrentScreenAndShowsTheError) {
    NotifyScene* bound = new NotifyScene(project); // bound to the task but not shown
    Reply fail;
    fail.fault = Fault::Http500;
    server.scenario().setReply(7, fail);
    queue(7, true, false, bound);
    ASSERT_TRUE(pumpUntil([&] { return !current->seen.empty() && idle(); }));
    EXPECT_EQ(recorded(3), 3u);
    ASSERT_EQ(current->seen.size(), 1u);
    EXPECT_EQ(current->seen[0].cmd, CMD_TRANSFER_FAILED);
    EXPECT_EQ(current->seen[0].status, -1);
    EXPECT_EQ(current->seen[0].code, -1);
    EXPECT_TRUE(bound->seen.empty());
    EXPECT_NE(current->m_pOkDialog, nullptr);
    EXPECT_EQ(current->m_nOkDialogValue, DLG_NOTICE);
    EXPECT_EQ(transfer->m_pHttpTransfer, nullptr);
    delete bound;
}

TEST_F(ProtocolTransferTest, HandledFailureSuppressesTheErrorDialog) {
    current->handleFailures = true;
    Reply fail;
    fail.fault = Fault::Http500;
    server.scenario().setReply(7, fail);
    queue(7);
    ASSERT_TRUE(pumpUntil([&] { return !current->seen.empty() && idle(); }));
    EXPECT_EQ(current->m_pOkDialog, nullptr);
    EXPECT_EQ(current->m_pWaitingDialog, nullptr) << "hidden whoever handles the failure";
}

TEST_F(ProtocolTransferTest, UnansweredRequestTimesOutAfterTwentySeconds) {
    Reply none;
    none.fault = Fault::NoAnswer;
    server.scenario().setReply(7, none);
    queue(7);
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    FakeClock::advance(ProtocolTransfer::kTimeoutMs);
    transfer->handle();
    EXPECT_TRUE(transfer->isBusy()) << "20000 ms is not yet over the limit";
    EXPECT_TRUE(current->seen.empty());
    FakeClock::advance(1);
    transfer->handle();
    EXPECT_FALSE(transfer->isBusy());
    ASSERT_EQ(current->seen.size(), 1u);
    EXPECT_EQ(current->seen[0].cmd, CMD_TRANSFER_FAILED);
    EXPECT_EQ(current->m_pWaitingDialog, nullptr);
    EXPECT_NE(current->m_pOkDialog, nullptr);
    EXPECT_EQ(recorded(1), 1u) << "a time-out is never retried";
}

TEST_F(ProtocolTransferTest, SilentTimeOutSendsNoEventButShowsTheDialog) {
    Reply none;
    none.fault = Fault::NoAnswer;
    server.scenario().setReply(7, none);
    queue(7, true, true);
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    FakeClock::advance(ProtocolTransfer::kTimeoutMs + 1);
    transfer->handle();
    EXPECT_TRUE(current->seen.empty());
    EXPECT_NE(current->m_pOkDialog, nullptr);
}

// A server that takes one connection, reads the request and sends the head and
// part of the body, then nothing more; with closeAfter it sends part (which may
// be empty, or a whole reply) and closes the connection at once.
class TricklingServer {
public:
    explicit TricklingServer(std::string part = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nAAAAAAAAAA",
                             bool closeAfter = false)
        : m_part(std::move(part)), m_bCloseAfter(closeAfter) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        socklen_t len = sizeof(a);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
        ::listen(m_fd, 1);
        m_thread = std::thread([this] {
            int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0)
                return;
            timeval tv{5, 0}; // a failed test must not hang on the join
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
            char buf[4096];
            ::recv(c, buf, sizeof(buf), 0);
            if (!m_part.empty())
                ::send(c, m_part.data(), m_part.size(), MSG_NOSIGNAL);
            char more;
            if (!m_bCloseAfter)
                ::recv(c, &more, 1, 0); // until the client closes
            ::close(c);
        });
    }
    ~TricklingServer() {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_thread.join();
    }
    int port() const { return m_port; }

private:
    std::string m_part;
    bool m_bCloseAfter = false;
    int m_fd = -1;
    int m_port = 0;
    std::thread m_thread;
};

// A connection refused or closed by the peer is reported at once: the test
// clock stands still, so no time-out can be what ends these tasks. A request
// that never went out is tried three times; one the peer may have read is
// never sent again.
TEST_F(ProtocolTransferTest, ARefusedOrClosedConnectionIsReportedAtOnce) {
    OrvlProtocol::packs whole;
    whole.type = 1;
    whole.requestId = 1; // the id queue() frames
    whole.status = 55;
    whole.stCallRpcFunSC.stCmdInfo.cmd = 7;
    const std::string body = taf::TC_Base64::encode(standin::encodeReplyFrame(whole));
    const std::string closing = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    struct Case {
        const char* name;
        int peer; // 0 refusing port, 1 one connection closed after sending `part`
        std::string part;
        int seenCmd;
        int tries; // lines logged for a lost connection
    };
    const Case cases[] = {
        {"refused", 0, "", CMD_TRANSFER_FAILED, 3},
        {"closed before replying", 1, "", CMD_TRANSFER_FAILED, 1},
        {"closed within the reply", 1, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nAAAA", CMD_TRANSFER_FAILED, 1},
        {"closed after the whole reply", 1, closing, 7, 0},
    };
    const uint64_t start = FakeClock::now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        current->seen.clear();
        current->m_nOkDialogValue = 0;
        std::unique_ptr<lumora_test::RefusingPort> refusing;
        std::unique_ptr<TricklingServer> peer;
        if (c.peer == 0) {
            refusing.reset(new lumora_test::RefusingPort());
            transfer->setURL("http://127.0.0.1/g/GateServer", refusing->port());
        } else {
            peer.reset(new TricklingServer(c.part, true));
            transfer->setURL("http://127.0.0.1/g/GateServer", peer->port());
        }
        queue(7);
        ASSERT_TRUE(pumpUntil([&] { return !current->seen.empty() && idle(); }));
        ASSERT_EQ(current->seen.size(), 1u);
        EXPECT_EQ(current->seen[0].cmd, c.seenCmd);
        if (c.seenCmd == CMD_TRANSFER_FAILED) {
            EXPECT_EQ(current->m_nOkDialogValue, DLG_NOTICE);
            EXPECT_EQ(current->m_pWaitingDialog, nullptr);
            EXPECT_EQ(transfer->m_pHttpTransfer, nullptr);
        } else {
            EXPECT_EQ(current->seen[0].status, 55);
            EXPECT_EQ(current->m_nOkDialogValue, 0) << "no error dialog";
        }
        const std::string text = log(); // each case's log starts afresh
        size_t lines = 0;
        for (size_t p = text.find("|CONNECTION_LOST|7\t|"); p != std::string::npos;
             p = text.find("|CONNECTION_LOST|7\t|", p + 1))
            ++lines;
        EXPECT_EQ(lines, static_cast<size_t>(c.tries));
        const std::string cause = c.peer == 0 ? std::to_string(ECONNREFUSED) + "\t|unsent"
                                              : std::to_string(NET_ERR_PEER_CLOSED) + "\t|sent";
        if (c.tries > 0) {
            EXPECT_NE(text.find("|CONNECTION_LOST|7\t|" + cause + "\n"), std::string::npos) << text;
        }
    }
    EXPECT_EQ(FakeClock::now(), start);
}

TEST_F(ProtocolTransferTest, ConfigurationGetsOneHundredSecondsOnceBytesArrive) {
    struct Case {
        int cmd;
        int64_t limit;
    };
    for (const Case& c : {Case{6, ProtocolTransfer::kLongTimeoutMs}, Case{132, ProtocolTransfer::kLongTimeoutMs},
                          Case{7, ProtocolTransfer::kTimeoutMs}}) {
        SCOPED_TRACE(c.cmd);
        current->seen.clear();
        TricklingServer trickle;
        transfer->setURL("http://127.0.0.1/g/GateServer", trickle.port());
        queue(c.cmd);
        ASSERT_TRUE(pumpUntil([&] { return transfer->isBusy() && transfer->m_nReceivedLen > 0; }));
        FakeClock::advance(c.limit);
        transfer->handle();
        EXPECT_TRUE(current->seen.empty());
        FakeClock::advance(1);
        transfer->handle();
        ASSERT_EQ(current->seen.size(), 1u);
        EXPECT_EQ(current->seen[0].cmd, CMD_TRANSFER_FAILED);
        EXPECT_EQ(transfer->m_pHttpTransfer, nullptr);
    }
}

// The logo's progress bar reads the two figures of the reply in progress; the
// next task starts them again from 0.
TEST_F(ProtocolTransferTest, TransferFiguresFollowTheReplyInProgress) {
    EXPECT_EQ(transfer->m_nReceivedLen, 0);
    EXPECT_EQ(transfer->m_nContentLength, 0);
    TricklingServer trickle; // 10 of 100 body bytes, then nothing
    transfer->setURL("http://127.0.0.1/g/GateServer", trickle.port());
    queue(6, false);
    ASSERT_TRUE(pumpUntil([&] { return transfer->m_nReceivedLen > 0; }));
    EXPECT_EQ(transfer->m_nReceivedLen, 10);
    EXPECT_EQ(transfer->m_nContentLength, 100);
    FakeClock::advance(ProtocolTransfer::kLongTimeoutMs + 1);
    transfer->handle(); // the time-out ends the task
    ASSERT_FALSE(transfer->isBusy());
    queue(7, false);
    transfer->handle(); // takes the next task
    EXPECT_TRUE(transfer->isBusy());
    EXPECT_EQ(transfer->m_nReceivedLen, 0);
    EXPECT_EQ(transfer->m_nContentLength, 0);
}

// Through the game data's own protocol client: the reply status becomes the
// result code, and the queue turns the central ones into dialogs or the logo.
TEST_F(ProtocolTransferTest, CentralResultCodesOpenTheirDialogOrSceneAndSendNoEvent) {
    ProtocolData& protocol = useRealProtocolClient();
    struct Case {
        int code;
        int chargeType; // -1: no recharge dialog
        int okValue;    // 0: no ok dialog
        bool logo;
    };
    const Case cases[] = {
        {402, IRechargePanel::CHARGE_TITLE_0, 0, false},
        {407, IRechargePanel::CHARGE_TITLE_0, 0, false},
        {706, IRechargePanel::CHARGE_TITLE_0, 0, false},
        {406, IRechargePanel::CHARGE_TITLE_1, 0, false},
        {801, -1, DLG_RELOGIN, false},
        {802, -1, DLG_RELOGIN, false},
        {804, -1, DLG_RELOGIN, false},
        {810, -1, DLG_RELOGIN, false},
        {803, -1, DLG_RELOGIN, false},
        {-3001, -1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SystemManager::show(current);
        current->seen.clear();
        delete current->m_pChargePanel;
        current->m_pChargePanel = nullptr;
        current->m_nOkDialogValue = 0;
        current->m_nInputLockCount = 1;
        Reply r;
        r.status = c.code;
        server.scenario().setReply(7, r);
        const size_t before = server.requestCount();
        queueEnterMap(protocol);
        ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == before + 1 && idle(); }));
        EXPECT_TRUE(current->seen.empty());
        if (c.chargeType >= 0) {
            // No maker is installed without a started root: the least form stands in.
            auto* charge = dynamic_cast<LeastChargePanel*>(current->m_pChargePanel);
            ASSERT_NE(charge, nullptr);
            EXPECT_EQ(charge->m_eLastType, c.chargeType);
        } else {
            EXPECT_EQ(current->m_pChargePanel, nullptr);
        }
        EXPECT_EQ(current->m_nOkDialogValue, c.okValue);
        if (c.logo) {
            ASSERT_FALSE(history().empty());
            EXPECT_EQ(history().back(), SCENE_LOGO);
        } else {
            EXPECT_EQ(current->m_nInputLockCount, 0);
        }
    }
}

TEST_F(ProtocolTransferTest, OtherCodesReachTheTasksSceneUnlessSilent) {
    NotifyScene* bound = new NotifyScene(project);
    Reply r;
    r.status = 1234;
    server.scenario().setReply(7, r);
    queue(7, true, false, bound);
    ASSERT_TRUE(pumpUntil([&] { return idle(); }));
    ASSERT_EQ(bound->seen.size(), 1u);
    EXPECT_EQ(bound->seen[0].cmd, 7);
    EXPECT_EQ(bound->seen[0].status, 1234);
    EXPECT_EQ(bound->seen[0].code, 1234);
    EXPECT_TRUE(current->seen.empty());

    queue(7, false, true, bound);
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 2 && idle(); }));
    EXPECT_EQ(bound->seen.size(), 1u) << "silent";
    EXPECT_EQ(dispatcher.calls, 2);

    dispatcher.deliver = false; // a stale reply
    queue(7);
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 3 && idle(); }));
    EXPECT_TRUE(current->seen.empty());
    EXPECT_EQ(current->m_pWaitingDialog, nullptr);
    EXPECT_EQ(current->m_pOkDialog, nullptr);
    delete bound;
}

TEST_F(ProtocolTransferTest, UndecodableReplyEndsTheTaskWithoutResend) {
    for (Fault f : {Fault::InvalidBase64, Fault::TruncatedFrame}) {
        SCOPED_TRACE(standin::faultName(f));
        current->seen.clear();
        current->m_nOkDialogValue = 0;
        Reply r;
        r.fault = f;
        server.scenario().setReply(7, r);
        const size_t before = server.requestCount();
        queue(7);
        ASSERT_TRUE(pumpUntil([&] { return !current->seen.empty() && idle(); }));
        for (int i = 0; i < 20; ++i)
            transfer->handle();
        EXPECT_EQ(recorded(before + 1), before + 1) << "never re-sent";
        ASSERT_EQ(current->seen.size(), 1u);
        EXPECT_EQ(current->seen[0].cmd, CMD_TRANSFER_FAILED);
        EXPECT_EQ(current->seen[0].code, -1);
        EXPECT_EQ(current->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(transfer->m_pHttpTransfer, nullptr);
        EXPECT_EQ(dispatcher.calls, 0);
    }
    const std::string text = log();
    size_t lines = 0;
    for (size_t p = text.find("|BAD_REPLY|7\t|"); p != std::string::npos; p = text.find("|BAD_REPLY|", p + 1))
        ++lines;
    EXPECT_EQ(lines, 2u);
    EXPECT_NE(text.find("OrvlProtocol:"), std::string::npos);
}

TEST_F(ProtocolTransferTest, ChunkedReplyCompletesItsTask) {
    Reply r;
    r.status = 77;
    r.data = std::string(300, 'c'); // several chunks on the wire
    r.fault = Fault::Chunked;
    server.scenario().setReply(7, r);
    queue(7);
    ASSERT_TRUE(pumpUntil([&] { return idle(); }));
    ASSERT_EQ(current->seen.size(), 1u);
    EXPECT_EQ(current->seen[0].cmd, 7);
    EXPECT_EQ(current->seen[0].status, 77);
    EXPECT_TRUE(current->seen[0].hasReply);
    EXPECT_EQ(dispatcher.calls, 1);
    EXPECT_EQ(recorded(1), 1u) << "not re-sent";
}

TEST_F(ProtocolTransferTest, ReplyOverSixteenMegabytesEndsTheTaskAsABadReply) {
    TricklingServer big("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(CHttpTransfer::kMaxReplyBody + 1) +
                        "\r\n\r\nAAAAAAAA");
    transfer->setURL("http://127.0.0.1/g/GateServer", big.port());
    queue(7);
    ASSERT_TRUE(pumpUntil([&] { return !current->seen.empty() && idle(); }));
    ASSERT_EQ(current->seen.size(), 1u);
    EXPECT_EQ(current->seen[0].cmd, CMD_TRANSFER_FAILED);
    EXPECT_EQ(current->m_nOkDialogValue, DLG_NOTICE);
    EXPECT_EQ(transfer->m_pHttpTransfer, nullptr) << "the connection goes, and what it held";
    EXPECT_EQ(dispatcher.calls, 0);
    const std::string text = log();
    const size_t first = text.find("|BAD_REPLY|7\t|reply body over 16777216 bytes");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("|BAD_REPLY|", first + 1), std::string::npos) << "one log line";
}

TEST_F(ProtocolTransferTest, ReplyHeadThatNeverEndsEndsTheTaskAsABadReplyNamingTheHead) {
    std::string head = "HTTP/1.1 200 OK\r\n";
    while (head.size() <= static_cast<size_t>(CHttpHeadUnPacker::kMaxHead))
        head += "X-Filler: 0123456789abcdef0123456789abcdef\r\n";
    TricklingServer endless(head);
    transfer->setURL("http://127.0.0.1/g/GateServer", endless.port());
    queue(7);
    ASSERT_TRUE(pumpUntil([&] { return !current->seen.empty() && idle(); }));
    ASSERT_EQ(current->seen.size(), 1u);
    EXPECT_EQ(current->seen[0].cmd, CMD_TRANSFER_FAILED);
    EXPECT_EQ(dispatcher.calls, 0);
    const std::string text = log();
    const size_t first = text.find("|BAD_REPLY|7\t|reply head over 65536 bytes without its end");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("|BAD_REPLY|", first + 1), std::string::npos) << "one log line";
}

TEST_F(ProtocolTransferTest, DeletedSceneDetachesItsTasks) {
    auto* doomed = new NotifyScene(project);
    queue(7, true, false, doomed);
    queue(8, true, false, doomed);
    transfer->handle(); // 7 taken, 8 waits
    delete doomed;
    ASSERT_TRUE(pumpUntil([&] { return current->seen.size() == 2 && idle(); }));
    EXPECT_EQ(current->seen[0].cmd, 7);
    EXPECT_EQ(current->seen[1].cmd, 8);
}

// The queue's own reply dispatch: the game data's protocol client, which drops
// a reply to anything but the last request built for its command.
TEST_F(ProtocolTransferTest, GameDataProtocolClientDispatchesAndDropsTheRepliesOfSupersededRequests) {
    ProtocolData& protocol = useRealProtocolClient();
    Reply map;
    map.data = taf::jceBytes(ORVL::TEnterPveMapParamOut());
    server.scenario().setReply(7, map);

    queueEnterMap(protocol);
    ASSERT_TRUE(pumpUntil([&] { return !current->seen.empty() && idle(); }));
    EXPECT_EQ(current->seen[0].cmd, 7);
    EXPECT_EQ(current->seen[0].code, 0);

    // Two requests built before the first goes out: the first one's reply answers
    // its task but is stale, so that task ends without an event, with one line,
    // and the newer request brings the scene its reply.
    log();
    queueEnterMap(protocol);
    queueEnterMap(protocol);
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 3 && idle(); }));
    ASSERT_EQ(current->seen.size(), 2u);
    EXPECT_EQ(current->seen[1].cmd, 7);
    EXPECT_EQ(current->seen[1].code, 0);
    EXPECT_EQ(current->m_pWaitingDialog, nullptr);
    EXPECT_EQ(current->m_pOkDialog, nullptr);
    const std::string text = log();
    const std::string line = "]|CMD|7\t|REQUEST_ID|2\t|LAST_REQUEST_ID|3\t|STALE|dropped\n";
    ASSERT_NE(text.find(line), std::string::npos) << text;
    EXPECT_EQ(text.find("|STALE|"), text.rfind("|STALE|")) << "one line";

    // A call body without data still reaches the scene with the request's command,
    // as a reply whose record does not decode.
    Reply empty;
    empty.fault = Fault::EmptyData;
    server.scenario().setReply(7, empty);
    queueEnterMap(protocol);
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 4 && idle(); }));
    ASSERT_EQ(current->seen.size(), 3u);
    EXPECT_EQ(current->seen[2].cmd, 7);
    EXPECT_EQ(current->seen[2].code, ProtocolData::kDecodeFailedCode);
    EXPECT_EQ(current->m_pOkDialog, nullptr);

    // Any other error status reaches the scene as its code, never as success.
    for (int status : {1234, -1}) {
        Reply failed;
        failed.status = status;
        server.scenario().setReply(7, failed);
        const size_t seen = current->seen.size();
        queueEnterMap(protocol);
        ASSERT_TRUE(pumpUntil([&] { return current->seen.size() == seen + 1 && idle(); }));
        EXPECT_EQ(current->seen.back().cmd, 7);
        EXPECT_EQ(current->seen.back().status, status);
        EXPECT_EQ(current->seen.back().code, status);
    }
}

// Request ids count per command, so a reply under another command may carry the
// id of the request in flight, and one under the task's command may carry the id
// of an earlier request of it. Neither answers what the task asked: the handler
// does not run, the scene is not told, and the task waits for its time-out.
TEST_F(ProtocolTransferTest, AReplyUnderAnotherCommandOrRequestIsDroppedAndTheTaskWaitsForItsTimeOut) {
    ProtocolData& protocol = useRealProtocolClient();
    const int32_t kItem = 1001;
    auto queueBeauty = [&](int cmd) {
        ORVL::TSetBeautyParamIn in;
        in.uid = "1";
        transfer->addTask(current, protocol.genRequestString(cmd, in), cmd, true, false);
    };
    // A beauty reply whose notice sets an item count: it shows whenever the handler runs.
    ORVL::TDataNotify notify;
    notify.changes[2][kItem] = "7";
    taf::JceOutputStream<taf::BufferWriter> body;
    body.write(notify, 0);
    Reply placed;
    placed.data.assign(body.getBuffer(), body.getLength());

    // Placing a beauty (40) once makes id 1 current for 40.
    server.scenario().setReply(CMD_BEAUTY_CHANGE, placed);
    queueBeauty(CMD_BEAUTY_CHANGE);
    ASSERT_TRUE(pumpUntil([&] { return current->seen.size() == 1 && idle(); }));
    ASSERT_EQ(commData->m_stLoginData.items[kItem], 7);

    struct Case {
        const char* what;
        Fault fault;
        uint32_t replyCmd;
        const char* line;
    } cases[] = {
        {"a command requested under the same id", Fault::OtherCommand, CMD_BEAUTY_CHANGE,
         "]|CMD|40\t|TASK_CMD|41\t|OTHER_COMMAND|dropped\n"},
        {"a command never requested", Fault::OtherCommand, 8, "]|CMD|8\t|TASK_CMD|41\t|OTHER_COMMAND|dropped\n"},
        {"an earlier request of the task's command", Fault::StaleRequestId, CMD_BEAUTY_DOWN,
         "]|CMD|41\t|REQUEST_ID|1\t|TASK_REQUEST_ID|2\t|OTHER_REQUEST|dropped\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        commData->m_stLoginData.items[kItem] = 0;
        current->seen.clear();
        current->m_nOkDialogValue = 0;
        // Taking a beauty off (41), the second request built of its command: id 2,
        // answered under c.replyCmd or with the first request's id.
        Reply other = placed;
        other.fault = c.fault;
        other.otherCmd = c.replyCmd;
        server.scenario().setReply(CMD_BEAUTY_DOWN, other);
        commData->m_mapRequestIdsByCmd[CMD_BEAUTY_DOWN] = 1;
        const size_t before = server.requestCount();
        queueBeauty(CMD_BEAUTY_DOWN);
        // Reading the log starts it afresh, so what it held is gathered here.
        std::string text;
        ASSERT_TRUE(pumpUntil([&] { return (text += log()).find(c.line) != std::string::npos; }));
        for (int i = 0; i < 20; ++i)
            transfer->handle();
        EXPECT_TRUE(transfer->isBusy()) << "still waiting";
        EXPECT_TRUE(current->seen.empty()) << "no event for a reply to something else";
        EXPECT_EQ(commData->m_stLoginData.items[kItem], 0) << "no handler ran";
        EXPECT_NE(current->m_pWaitingDialog, nullptr);

        FakeClock::advance(ProtocolTransfer::kTimeoutMs + 1);
        transfer->handle();
        EXPECT_FALSE(transfer->isBusy());
        ASSERT_EQ(current->seen.size(), 1u);
        EXPECT_EQ(current->seen[0].cmd, CMD_TRANSFER_FAILED);
        EXPECT_EQ(current->m_nOkDialogValue, DLG_NOTICE) << "the time-out's dialog";
        EXPECT_EQ(recorded(before + 1), before + 1) << "never sent again";
        text += log();
        const std::string line = c.line;
        ASSERT_NE(text.find(line), std::string::npos) << text;
        EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos) << "one line";
        EXPECT_EQ(text.find("|CMD|" + std::to_string(c.replyCmd) + "\t|DATA_LEN|", text.find(line)),
                  std::string::npos)
            << "never dispatched";
    }
}

// A request framed under one command and queued under another (the background
// profile query: task 1, wire 111) is answered under its wire command: the reply
// ends the task and reaches the scene under the task command, never a time-out.
TEST_F(ProtocolTransferTest, ATaskQueuedUnderAnotherCommandTakesTheReplyOfItsWireCommand) {
    transfer->addTaskForWire(standin_test::requestBody(111, 1, ""), 1, 111, false, false);
    ASSERT_TRUE(pumpUntil([&] { return current->seen.size() == 1 && idle(); }));
    EXPECT_EQ(dispatcher.calls, 1);
    EXPECT_EQ(dispatcher.lastCmd, 1);
    EXPECT_EQ(current->seen[0].cmd, 1);
    EXPECT_EQ(current->seen[0].code, 0);
    ASSERT_EQ(recorded(1), 1u);
    EXPECT_EQ(server.requests()[0].cmd(), 111u);

    // A reply under the task command itself answers nothing that went out.
    Reply other;
    other.fault = Fault::OtherCommand;
    other.otherCmd = 1;
    server.scenario().queueReply(111, other);
    transfer->addTaskForWire(standin_test::requestBody(111, 2, ""), 1, 111, false, false);
    std::string text;
    ASSERT_TRUE(pumpUntil([&] { return (text += log()).find("|TASK_CMD|1\t|OTHER_COMMAND|") != std::string::npos; }));
    EXPECT_TRUE(transfer->isBusy()) << "still waiting";
    EXPECT_EQ(dispatcher.calls, 1);
    FakeClock::advance(ProtocolTransfer::kTimeoutMs + 1);
    transfer->handle();
    EXPECT_FALSE(transfer->isBusy());
}

// The all-ones request id is not bound to the task's command: such a reply goes
// on to the dispatcher, which takes it only for a command never requested.
TEST_F(ProtocolTransferTest, AnAllOnesReplyUnderAnotherCommandStillReachesTheDispatcher) {
    struct Case {
        uint32_t requestId;
        uint32_t cmd;
        int calls;
    } cases[] = {{0xFFFFFFFFu, 132, 1}, {1, 132, 0}, {1, 6, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requestId);
        dispatcher.calls = 0;
        transfer->m_stCurTask = TTransTaskParam();
        transfer->m_stCurTask.cmd = 6;
        transfer->m_bBusy = true;
        OrvlProtocol reply;
        reply.stPacks.requestId = c.requestId;
        reply.stPacks.stCallRpcFunSC.stCmdInfo.cmd = c.cmd;
        transfer->transSuccess(reply);
        EXPECT_EQ(dispatcher.calls, c.calls);
        EXPECT_EQ(transfer->isBusy(), c.calls == 0) << "a reply it drops leaves the task waiting";
    }
    transfer->m_bBusy = false;
}

TEST(GateSetting, DefaultsEnvironmentAndCommandLine) {
    struct Case {
        const char* name;
        const char* envUrl; // null: unset
        const char* envPort;
        std::vector<const char*> args; // after the program name
        std::string url;
        int port;
    };
    const std::string fallback = TGateSetting::kDefaultURL;
    const Case cases[] = {
        {"defaults", nullptr, nullptr, {}, fallback, 8080},
        {"environment", "http://127.0.0.1/g/GateServer", "9001", {}, "http://127.0.0.1/g/GateServer", 9001},
        {"a URL's own port", "http://127.0.0.1:9002/g/GateServer", nullptr, {}, "http://127.0.0.1:9002/g/GateServer",
         9002},
        {"a port beside the URL wins", "http://127.0.0.1:9002/g/GateServer", "9003", {},
         "http://127.0.0.1:9002/g/GateServer", 9003},
        {"command line over environment", "http://127.0.0.1/g/GateServer", "9001",
         {"--gate-url=http://10.0.0.1/g/GateServer", "--gate-port=7000"}, "http://10.0.0.1/g/GateServer", 7000},
        {"command line URL brings its port", nullptr, "9001", {"--gate-url", "http://10.0.0.1:7001/g/GateServer"},
         "http://10.0.0.1:7001/g/GateServer", 7001},
        {"other options pass by", nullptr, nullptr, {"--frames", "3", "--gate-port", "7002", "--data=/tmp"}, fallback,
         7002},
        {"bad ports are ignored", "http://127.0.0.1:9002/g/GateServer", "90x", {"--gate-port=70000"},
         "http://127.0.0.1:9002/g/GateServer", 9002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unsetenv("LUMORA_GATE_URL");
        ::unsetenv("LUMORA_GATE_PORT");
        if (c.envUrl != nullptr)
            ::setenv("LUMORA_GATE_URL", c.envUrl, 1);
        if (c.envPort != nullptr)
            ::setenv("LUMORA_GATE_PORT", c.envPort, 1);
        std::vector<const char*> argv{"lumora"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const TGateSetting g = TGateSetting::fromSettings(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(g.url, c.url);
        EXPECT_EQ(g.port, c.port);
    }
    ::unsetenv("LUMORA_GATE_URL");
    ::unsetenv("LUMORA_GATE_PORT");
}

// The platform gate of the SDK login: its own default, variables and options,
// and the game gate's settings do not reach it (nor its the game gate's).
TEST(GateSetting, ThePlatformGateIsSetApartFromTheGameGate) {
    ::unsetenv("LUMORA_PLATFORM_URL");
    ::unsetenv("LUMORA_PLATFORM_PORT");
    ::setenv("LUMORA_GATE_URL", "http://127.0.0.1:9002/g/GateServer", 1);
    std::vector<const char*> argv{"lumora", "--gate-port=7000"};
    TGateSetting p = TGateSetting::platformFromSettings(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(p.url, "http://gate.lumora.invalid/platform/GateServer");
    EXPECT_EQ(p.port, 8080);

    ::setenv("LUMORA_PLATFORM_URL", "http://127.0.0.1:9101/platform/GateServer", 1);
    p = TGateSetting::platformFromSettings(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(p.url, "http://127.0.0.1:9101/platform/GateServer");
    EXPECT_EQ(p.port, 9101);

    ::setenv("LUMORA_PLATFORM_PORT", "9102", 1);
    argv = {"lumora", "--platform-url", "http://10.0.0.2/platform/GateServer", "--platform-port=7100"};
    p = TGateSetting::platformFromSettings(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(p.url, "http://10.0.0.2/platform/GateServer");
    EXPECT_EQ(p.port, 7100);
    const TGateSetting g = TGateSetting::fromSettings(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(g.url, "http://127.0.0.1:9002/g/GateServer");
    EXPECT_EQ(g.port, 9002);
    ::unsetenv("LUMORA_PLATFORM_URL");
    ::unsetenv("LUMORA_PLATFORM_PORT");
    ::unsetenv("LUMORA_GATE_URL");
}

TEST(GateSetting, OptionLengthTellsTheGamesOwnArguments) {
    const char* argv[] = {"lumora",       "--gate-url=http://h/g", "--gate-port", "7000", "--frames", "3",
                          "--gate-urlx=1", "--platform-url",       "http://p/x",  "--platform-port=1", "--gate-port"};
    const int argc = 11;
    const int expected[] = {0, 1, 2, 0, 0, 0, 0, 2, 0, 1, 1};
    for (int i = 0; i < argc; ++i)
        EXPECT_EQ(TGateSetting::optionLength(argc, argv, i), expected[i]) << argv[i];
}

} // namespace
