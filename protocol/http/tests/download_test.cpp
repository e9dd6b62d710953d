#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CHttpDownloadManager.h"
#include "CHttpDownloadTask.h"
#include "CHttpDownloadTransfer.h"
#include "CNetTransfer.h"
#include "HttpDownloadFile.h"
#include "app_file.h"
#include "download_recorder.h"
#include "http_test_server.h"
#include "temp_dir.h"
#include "test_clock.h"

using namespace tessel;
using namespace lumora_test;

namespace {

// A loopback port whose listener never accepts and whose backlog is full, so
// a connect to it is neither accepted nor refused.
class SilentPort {
public:
    SilentPort() {
        m_nListen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a;
        memset(&a, 0, sizeof(a));
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(a);
        if (bind(m_nListen, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || listen(m_nListen, 0) != 0 ||
            getsockname(m_nListen, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
            ADD_FAILURE() << "no listener";
            return;
        }
        m_nPort = ntohs(a.sin_port);
        // Fills the queue; later connects wait unanswered.
        for (int i = 0; i < 3; ++i) {
            int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
            m_vFillers.push_back(fd);
        }
    }
    ~SilentPort() {
        for (int fd : m_vFillers)
            close(fd);
        close(m_nListen);
    }
    uint16_t port() const { return m_nPort; }

private:
    int m_nListen = -1;
    uint16_t m_nPort = 0;
    std::vector<int> m_vFillers;
};

std::string upperCrc(const std::string& data) {
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    char hex[9];
    snprintf(hex, sizeof(hex), "%08lX", crc);
    return hex;
}

std::vector<std::string> ranges(const HttpTestServer& server) {
    std::vector<std::string> out;
    for (const HttpTestRequest& r : server.requests())
        out.push_back(r.field("Range") ? r.field("Range") : "(none)");
    return out;
}

const unsigned char* bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

} // namespace

class DownloadTest : public ::testing::Test {
protected:
    TempDir dir;
    TestClock clock;
    std::string root;

    void SetUp() override {
        root = dir.path() + "/data";
        appSetAppDataRoot(root);
    }
    void TearDown() override {
        // A download still listed would outlive the test: time it out.
        CHttpDownloadManager* m = CHttpDownloadManager::getInstance();
        for (int i = 0; i < 20 && m->isBusy(); ++i) {
            clock.advance(31000);
            waitFor([&] { return !m->isBusy(); }, 200);
        }
        EXPECT_FALSE(m->isBusy());
    }

    CHttpDownloadTask* start(const std::string& url, const std::string& path, Recorder& rec, unsigned fragments = 1,
                             unsigned transfers = 1, eChecksumType type = CHECKSUM_NONE,
                             const std::string& checksum = "") {
        return CHttpDownloadManager::getInstance()->startDownload(url.c_str(), path.c_str(), &rec, 1048576, transfers,
                                                                  fragments, 0, type, checksum);
    }
    // Progress written before, as an earlier run of the same download would have left it.
    void leaveProgress(const std::string& path, const std::string& url, const std::string& data, unsigned done,
                       unsigned fragments = 1) {
        appCreateDirectory(path.substr(0, path.rfind('/')).c_str());
        HttpDownloadFile f(path.c_str(), url.c_str(), CHECKSUM_NONE, "");
        ASSERT_TRUE(f.createWithFlagmentCount(static_cast<unsigned>(data.size()), fragments));
        if (done) {
            ASSERT_TRUE(f.appendBufferToTempFile(0, bytes(data), done));
        }
    }
    // Lets the download thread run a few passes of its own.
    void letPassesRun(int n) {
        int target = clock.downloadPasses() + n;
        waitFor([&] { return clock.downloadPasses() >= target; }, kWaitMs);
    }
};

class FreshDownload : public DownloadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FreshDownload, AsksAnOpenRangeWritesLargeBlocksAndReplacesTheTarget) {
    const bool ignoreRange = GetParam(); // a 200 to the request from byte 0 is as good as a 206
    const std::string data = patternBytes(300000);
    RangeFileOptions o;
    o.ignoreRange = ignoreRange;
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest& r) { return serveRangeFile(c, r, data, o); });
    const std::string path = root + "/download//a/b.dat";
    appCreateDirectory((root + "/download/a").c_str());
    writeFile(path, "the old file");

    Recorder rec;
    ASSERT_NE(nullptr, start(server.url("/files/b.dat"), path, rec, 1, 1, CHECKSUM_CRC32, upperCrc(data)));
    ASSERT_TRUE(rec.waitForEnd());
    ASSERT_TRUE(rec.finished()) << "error " << rec.endError();

    std::vector<HttpTestRequest> reqs = server.requests();
    ASSERT_EQ(1u, reqs.size());
    EXPECT_EQ("GET /files/b.dat HTTP/1.1\r\n"
              "Connection: Keep-Alive\r\n"
              "Content-Length: 0\r\n"
              "Content-Type: */*\r\n"
              "Host: 127.0.0.1:" +
                  std::to_string(server.port()) +
                  "\r\n"
                  "Range: bytes=0-\r\n"
                  "\r\n",
              reqs[0].head);

    std::vector<Event> ev = rec.events();
    ASSERT_EQ(Event::Started, ev.front().kind);
    EXPECT_TRUE(ev.front().hasTransfer);
    ASSERT_EQ(Event::Finished, ev.back().kind);
    EXPECT_FALSE(ev.back().hasTransfer) << "completion is the task's, not a transfer's";
    std::vector<unsigned> progress;
    for (const Event& e : ev) {
        if (e.kind == Event::Recving)
            progress.push_back(e.downloaded);
    }
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(300000u, progress.back());
    unsigned before = 0;
    for (size_t i = 0; i < progress.size(); ++i) {
        if (i + 1 < progress.size()) {
            EXPECT_GE(progress[i] - before, 65536u) << "block " << i;
        }
        before = progress[i];
    }
    EXPECT_TRUE(readFile(path) == data);
    EXPECT_FALSE(fileExists(path + ".td"));
    EXPECT_FALSE(fileExists(path + ".fg"));
}

INSTANTIATE_TEST_SUITE_P(PartialOrWhole, FreshDownload, ::testing::Values(false, true));

TEST_F(DownloadTest, ResumesFromTheProgressFileAfterARestart) {
    const std::string data = patternBytes(300000, 2);
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest& r) { return serveRangeFile(c, r, data); });
    const std::string path = root + "/download/r.bin";
    const std::string url = server.url("/r.bin");
    leaveProgress(path, url, data, 100000);

    Recorder rec;
    ASSERT_NE(nullptr, start(url, path, rec));
    ASSERT_TRUE(rec.waitForEnd());
    ASSERT_TRUE(rec.finished()) << "error " << rec.endError();
    EXPECT_EQ(std::vector<std::string>{"bytes=100000-299999"}, ranges(server));
    EXPECT_EQ(nullptr, server.requests()[0].field("If-Range")) << "progress without a validator resumes as before";
    EXPECT_TRUE(readFile(path) == data);
}

TEST_F(DownloadTest, ProgressFileOfAnotherDownloadStartsAgainFromZero) {
    const std::string data = patternBytes(200000, 3);
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest& r) { return serveRangeFile(c, r, data); });
    const std::string path = root + "/download/m.bin";
    leaveProgress(path, "http://127.0.0.1:1/another", patternBytes(200000, 9), 100000);

    Recorder rec;
    ASSERT_NE(nullptr, start(server.url("/m.bin"), path, rec));
    ASSERT_TRUE(rec.waitForEnd());
    ASSERT_TRUE(rec.finished()) << "error " << rec.endError();
    EXPECT_EQ(std::vector<std::string>{"bytes=0-"}, ranges(server));
    EXPECT_TRUE(readFile(path) == data);
}

namespace {

// Orders a server close against one point of the download thread's pass. A
// connection of the test server waits at the gate until the download thread
// reaches that point; the thread then lets it go and waits until the connection
// is idle (its last bytes listed, the close seen), so the close lands exactly
// between two of the thread's looks at the connection, whatever the load.
struct CloseRace {
    CHttpDownloadTransfer::ERacePoint point = CHttpDownloadTransfer::RACE_NO_BYTES;
    std::mutex mutex;
    std::condition_variable cv;
    int waiting = 0; // connections that came to the gate
    int released = 0;
};
CloseRace* g_closeRace = nullptr;

void closeRaceHook(CHttpDownloadTransfer::ERacePoint point, CNetTransfer* connection) {
    CloseRace* race = g_closeRace;
    if (!race || point != race->point || !connection)
        return;
    {
        std::lock_guard<std::mutex> lock(race->mutex);
        if (race->waiting == race->released)
            return; // no connection at the gate
        race->released = race->waiting;
        race->cv.notify_all();
    }
    waitFor([&] { return connection->isNotConnect(); }, kWaitMs);
}

// The server's side: holds this connection's reply until the hook lets it go.
bool waitAtTheGate(CloseRace& race) {
    std::unique_lock<std::mutex> lock(race.mutex);
    const int me = ++race.waiting;
    return race.cv.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return race.released >= me; });
}

} // namespace

TEST_F(DownloadTest, ServerClosesAreRetriedUntilTheSixth) {
    const int kNoRace = -1;
    struct Case {
        const char* what;
        size_t closeAfter; // 0: the whole reply, then the close
        size_t resetAfter;
        int race;             // kNoRace or the point a gated connection's close is ordered against
        bool everyConnection; // the close rule and the gate apply to every connection, else the first
        int error;            // -1: finishes
        size_t requests;      // 0: any number of at least 4
    } cases[] = {
        {"every connection writes a block of 64 KiB or more, which resets the count", 100000, 0, kNoRace, true, -1, 0},
        {"no block is ever written: the sixth close fails the download", 10000, 0, kNoRace, true, DOWNLOAD_ERR_RECV, 6},
        {"a reset is a dropped connection, not a close from the server", 0, 10000, kNoRace, true, DOWNLOAD_ERR_CLOSED,
         1},
        // The reply and the close arrive after a pass read nothing and before it
        // looks at the connection: the bytes that came with the close are read.
        {"whole reply with the close, between an empty read and the look", 0, 0, CHttpDownloadTransfer::RACE_NO_BYTES,
         true, -1, 1},
        // The close arrives after the pass saw the connection up: it is a close
        // from the server, retried on the next pass, not a socket error.
        {"close right after the connection was seen up", 10000, 0, CHttpDownloadTransfer::RACE_SEEN_CONNECTED, false,
         -1, 2},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string data = patternBytes(400000, 4);
        CloseRace race;
        race.point = static_cast<CHttpDownloadTransfer::ERacePoint>(c.race >= 0 ? c.race : 0);
        g_closeRace = c.race >= 0 ? &race : nullptr;
        CHttpDownloadTransfer::setRaceHook(c.race >= 0 ? closeRaceHook : nullptr);
        HttpTestServer server([&](HttpTestConn& conn, const HttpTestRequest& r) {
            const bool applies = c.everyConnection || conn.id() == 1;
            RangeFileOptions o;
            o.closeAfterBytes = applies ? c.closeAfter : 0;
            o.resetAfterBytes = applies ? c.resetAfter : 0;
            if (applies && c.race >= 0 && !waitAtTheGate(race))
                return false;
            serveRangeFile(conn, r, data, o);
            return false;
        });
        const std::string path = root + "/download/c" + std::to_string(n++) + ".bin";
        Recorder rec;
        ASSERT_NE(nullptr, start(server.url("/c.bin"), path, rec)) << c.what;
        const bool ended = rec.waitForEnd();
        CHttpDownloadTransfer::setRaceHook(nullptr);
        g_closeRace = nullptr;
        ASSERT_TRUE(ended) << c.what;
        EXPECT_EQ(c.error, rec.endError()) << c.what;
        std::vector<std::string> r = ranges(server);
        if (c.requests) {
            EXPECT_EQ(c.requests, r.size()) << c.what;
        } else {
            EXPECT_GE(r.size(), 4u) << c.what;
        }
        if (c.error < 0) {
            EXPECT_TRUE(readFile(path) == data) << c.what;
            continue;
        }
        ASSERT_FALSE(r.empty()) << c.what;
        EXPECT_EQ("bytes=0-", r[0]);
        for (size_t i = 1; i < r.size(); ++i)
            EXPECT_EQ("bytes=0-399999", r[i]) << i;
        EXPECT_FALSE(fileExists(path));
        HttpDownloadFile left(path.c_str(), server.url("/c.bin").c_str(), CHECKSUM_NONE, "");
        ASSERT_TRUE(left.loadFlagmentFile()) << "the files stay for a later resume";
        EXPECT_EQ(0u, left.getFileSizeDownloaded());
    }
}

TEST_F(DownloadTest, ChecksumMismatchAtCompletionIsAWriteError) {
    const std::string data = patternBytes(70000, 5);
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest& r) { return serveRangeFile(c, r, data); });
    const std::string path = root + "/download/k.bin";
    std::string lower = upperCrc(data);
    for (char& ch : lower)
        ch = static_cast<char>(tolower(ch));
    ASSERT_NE(lower, upperCrc(data)) << "the CRC needs a letter for this test";

    Recorder rec;
    ASSERT_NE(nullptr, start(server.url("/k.bin"), path, rec, 1, 1, CHECKSUM_CRC32, lower));
    ASSERT_TRUE(rec.waitForEnd());
    EXPECT_EQ(DOWNLOAD_ERR_WRITE, rec.endError());
    EXPECT_FALSE(rec.events().back().hasTransfer);
    EXPECT_FALSE(fileExists(path));
    EXPECT_TRUE(readFile(path + ".td") == data) << "kept for a later attempt";
    EXPECT_TRUE(fileExists(path + ".fg"));
}

TEST_F(DownloadTest, RepliesThatAreNotTheAskedBytesWriteNothing) {
    const std::string data = patternBytes(300000, 6);
    struct Case {
        const char* what;
        unsigned resumeFrom; // bytes already written; 0 with fragments == 0: a fresh download
        unsigned fragments;
        std::function<bool(HttpTestConn&, const HttpTestRequest&)> answer;
    } cases[] = {
        {"404 with a body", 0, 0,
         [](HttpTestConn& c, const HttpTestRequest&) { return c.send(httpReply(404, "Not Found", "missing")); }},
        {"no Content-Length", 0, 0,
         [](HttpTestConn& c, const HttpTestRequest&) {
             c.send(httpReply(200, "OK", "whatever", {}, false));
             return false;
         }},
        {"206 starting elsewhere", 100000, 1,
         [&](HttpTestConn& c, const HttpTestRequest& r) {
             RangeFileOptions o;
             o.shiftRangeStart = 1;
             return serveRangeFile(c, r, data, o);
         }},
        {"head that never ends", 0, 0,
         [](HttpTestConn& c, const HttpTestRequest&) {
             std::string head = "HTTP/1.1 200 OK\r\n";
             for (int i = 0; i < 100000; ++i)
                 head += "X-Pad: 1234\r\n"; // 1.3 MB, no blank line
             if (c.send(head))
                 c.holdUntilStopped();
             return false;
         }},
        {"206 past the fragment", 0, 2,
         [&](HttpTestConn& c, const HttpTestRequest& r) {
             RangeFileOptions o;
             o.ignoreRangeEnd = true;
             return serveRangeFile(c, r, data, o);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        HttpTestServer server(c.answer);
        const std::string path = root + "/download/n" + std::to_string(n++) + ".bin";
        const std::string url = server.url("/n.bin");
        if (c.fragments)
            leaveProgress(path, url, data, c.resumeFrom, c.fragments);
        const std::string before = fileExists(path + ".td") ? readFile(path + ".td") : "";

        Recorder rec;
        ASSERT_NE(nullptr, start(url, path, rec, c.fragments ? c.fragments : 1));
        ASSERT_TRUE(rec.waitForEnd()) << c.what;
        EXPECT_EQ(DOWNLOAD_ERR_NO_LENGTH, rec.endError()) << c.what;
        EXPECT_EQ(1u, server.requests().size()) << c.what;
        EXPECT_FALSE(fileExists(path)) << c.what;
        for (const Event& e : rec.events())
            EXPECT_NE(Event::Recving, e.kind) << c.what;
        if (c.fragments) {
            EXPECT_TRUE(readFile(path + ".td") == before) << c.what;
            HttpDownloadFile left(path.c_str(), url.c_str(), CHECKSUM_NONE, "");
            ASSERT_TRUE(left.loadFlagmentFile()) << c.what;
            EXPECT_EQ(c.resumeFrom, left.getFileSizeDownloaded()) << c.what;
        } else {
            EXPECT_FALSE(fileExists(path + ".td")) << c.what;
        }
    }
}

TEST_F(DownloadTest, StalledPeerFailsAfter30SecondsWithoutDataAndTheDownloadResumesLater) {
    const std::string data = patternBytes(300000, 7);
    std::atomic<bool> stall{true};
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest& r) {
        RangeFileOptions o;
        if (stall)
            o.stallAfterBytes = 140000;
        return serveRangeFile(c, r, data, o);
    });
    const std::string path = root + "/download/s.bin";
    const std::string url = server.url("/s.bin");

    Recorder rec;
    ASSERT_NE(nullptr, start(url, path, rec));
    ASSERT_TRUE(rec.waitUntil([](const std::vector<Event>& ev) {
        for (const Event& e : ev) {
            if (e.kind == Event::Recving && e.downloaded >= 65536)
                return true;
        }
        return false;
    }));
    letPassesRun(30); // the last bytes in flight land before the clock moves
    const unsigned written = rec.lastDownloaded();

    clock.advance(29999);
    letPassesRun(10);
    EXPECT_TRUE(rec.events().back().kind != Event::Error) << "not yet: 30000 ms have not passed";
    clock.advance(2);
    ASSERT_TRUE(rec.waitForEnd());
    EXPECT_EQ(DOWNLOAD_ERR_RECV, rec.endError());
    EXPECT_TRUE(rec.events().back().hasTransfer);
    EXPECT_FALSE(fileExists(path));

    // Started again, the download goes on from the last block written.
    stall = false;
    rec.clear();
    ASSERT_TRUE(
        waitFor([&] { return !CHttpDownloadManager::getInstance()->isFileDownloading(path.c_str()); }, kWaitMs));
    ASSERT_NE(nullptr, start(url, path, rec));
    ASSERT_TRUE(rec.waitForEnd());
    ASSERT_TRUE(rec.finished()) << "error " << rec.endError();
    std::vector<std::string> r = ranges(server);
    ASSERT_EQ(2u, r.size());
    EXPECT_EQ("bytes=" + std::to_string(written) + "-299999", r[1]);
    EXPECT_TRUE(readFile(path) == data);
}

TEST_F(DownloadTest, RefusedConnectFailsAtOnceAnUnansweredOneAfter15Seconds) {
    {
        RefusingPort refusing;
        Recorder rec;
        ASSERT_NE(nullptr, start("http://127.0.0.1:" + std::to_string(refusing.port()) + "/x",
                                 root + "/download/refused.bin", rec));
        ASSERT_TRUE(rec.waitForEnd()) << "the clock stands still: no time-out can end it";
        EXPECT_EQ(DOWNLOAD_ERR_CONNECT_TIMEOUT, rec.endError());
    }
    SilentPort silent;
    Recorder rec;
    ASSERT_NE(nullptr,
              start("http://127.0.0.1:" + std::to_string(silent.port()) + "/x", root + "/download/u.bin", rec));
    letPassesRun(10);
    clock.advance(15000);
    letPassesRun(10);
    EXPECT_TRUE(rec.events().empty());
    clock.advance(1);
    ASSERT_TRUE(rec.waitForEnd());
    EXPECT_EQ(DOWNLOAD_ERR_CONNECT_TIMEOUT, rec.endError());
}

TEST_F(DownloadTest, OneTaskPerTargetPath) {
    const std::string data = patternBytes(1000, 8);
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest&) {
        c.holdUntilStopped();
        return false;
    });
    const std::string path = root + "/download/once.bin";
    Recorder first, second;
    ASSERT_NE(nullptr, start(server.url("/once.bin"), path, first));
    CHttpDownloadManager* m = CHttpDownloadManager::getInstance();
    EXPECT_TRUE(m->isFileDownloading(path.c_str()));
    EXPECT_EQ(nullptr, start(server.url("/other.bin"), path, second));
    EXPECT_FALSE(m->isFileDownloading((path + "x").c_str()));

    ASSERT_TRUE(server.waitForRequests(1, kWaitMs));
    letPassesRun(5);
    clock.advance(30001);
    ASSERT_TRUE(first.waitForEnd());
    EXPECT_EQ(DOWNLOAD_ERR_RECV, first.endError());
    EXPECT_TRUE(waitFor([&] { return !m->isFileDownloading(path.c_str()); }, kWaitMs));
    EXPECT_TRUE(second.events().empty());
}

TEST_F(DownloadTest, ThreeFragmentsShareTwoTransfers) {
    const std::string data = patternBytes(300000, 10);
    Gate releaseFirst, releaseSecond;
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest& r) {
        std::string range = r.field("Range") ? r.field("Range") : "";
        if (range == "bytes=0-") {
            // The head sizes the file; the body waits until the second transfer asked.
            c.send("HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-299999/300000\r\n"
                   "Content-Length: 300000\r\n\r\n");
            releaseFirst.wait(kWaitMs);
            return c.send(data);
        }
        if (range == "bytes=100000-199999")
            releaseSecond.wait(kWaitMs);
        return serveRangeFile(c, r, data);
    });
    const std::string path = root + "/download/f3.bin";
    Recorder rec;
    ASSERT_NE(nullptr, start(server.url("/f3.bin"), path, rec, 3, 2));

    ASSERT_TRUE(server.waitForRequests(2, kWaitMs));
    EXPECT_EQ((std::vector<std::string>{"bytes=0-", "bytes=100000-199999"}), ranges(server));
    letPassesRun(20);
    EXPECT_EQ(2u, server.requests().size()) << "no third transfer while two are busy";

    releaseFirst.open();
    ASSERT_TRUE(server.waitForRequests(3, kWaitMs));
    EXPECT_EQ("bytes=200000-299999", ranges(server)[2]) << "the first transfer done takes the third fragment";
    releaseSecond.open();
    ASSERT_TRUE(rec.waitForEnd());
    ASSERT_TRUE(rec.finished()) << "error " << rec.endError();
    EXPECT_EQ(3, server.connectionCount());
    EXPECT_TRUE(readFile(path) == data);
}

TEST_F(DownloadTest, TargetsOutsideTheDataFolderAreRefused) {
    appCreateDirectory((root + "/download").c_str());
    const std::string outside = dir.path() + "/outside";
    appCreateDirectory(outside.c_str());
    ASSERT_EQ(0, symlink(outside.c_str(), (root + "/download/link").c_str()));
    ASSERT_EQ(0, symlink((outside + "/f").c_str(), (root + "/download/f").c_str()));
    ASSERT_EQ(0, symlink((outside + "/g.td").c_str(), (root + "/download/g.td").c_str()));

    struct Case {
        std::string path;
        bool allowed;
    } cases[] = {
        {root + "/download/a.bin", true},
        {root + "/download//a/b.dat", true},
        {root + "/new/folder/c.bin", true},
        {root + "/../outside/x", false},
        {root + "/download/../../outside/x", false},
        {outside + "/x", false},
        {root + "X/x", false}, // a sibling folder whose name starts like the root
        {root, false},
        {root + "/", false},
        {"download/a.bin", false},
        {root + "/download/link/x", false},
        {root + "/download/f", false},
        {root + "/download/g", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(c.allowed, isDownloadTargetAllowed(c.path, why)) << c.path << ": " << why;
        if (!c.allowed) {
            EXPECT_FALSE(why.empty());
        }
    }

    Recorder rec;
    EXPECT_EQ(nullptr, start("http://127.0.0.1:9/x", root + "/download/link/x", rec));
    EXPECT_FALSE(CHttpDownloadManager::getInstance()->isFileDownloading((root + "/download/link/x").c_str()));
    EXPECT_TRUE(appGetFilesInPath(outside.c_str()).empty()) << "nothing written through the link";
}

// The file on the server changed between two sessions: its bytes are not the
// ones already written, so the resume fails (error 5) without splicing and the
// next start fetches the new file from byte 0.
TEST_F(DownloadTest, FileChangedOnTheServerIsFetchedAnewOnTheNextStart) {
    const std::string old = patternBytes(300000, 11);
    struct Case {
        const char* what;
        size_t newSize;
        bool ignoreRange;
    } cases[] = {
        {"grew, 206", 400000, false},
        {"shrank, 206", 200000, false},
        {"grew, 200 without ranges", 400000, true},
        // Fewer bytes than were already written: the resume is answered 416.
        {"shrank below the bytes written, 416", 50000, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string now = patternBytes(c.newSize, 12);
        RangeFileOptions o;
        o.ignoreRange = c.ignoreRange;
        HttpTestServer server(
            [&](HttpTestConn& conn, const HttpTestRequest& r) { return serveRangeFile(conn, r, now, o); });
        const std::string path = root + "/download/g" + std::to_string(n++) + ".bin";
        const std::string url = server.url("/g.bin");
        leaveProgress(path, url, old, 100000);

        Recorder rec;
        ASSERT_NE(nullptr, start(url, path, rec));
        ASSERT_TRUE(rec.waitForEnd()) << c.what;
        EXPECT_EQ(DOWNLOAD_ERR_NO_LENGTH, rec.endError()) << c.what;
        for (const Event& e : rec.events())
            EXPECT_NE(Event::Recving, e.kind) << c.what;
        EXPECT_FALSE(fileExists(path + ".td")) << c.what << ": the old head is not kept";
        EXPECT_FALSE(fileExists(path + ".fg")) << c.what;

        rec.clear();
        ASSERT_TRUE(
            waitFor([&] { return !CHttpDownloadManager::getInstance()->isFileDownloading(path.c_str()); }, kWaitMs));
        ASSERT_NE(nullptr, start(url, path, rec));
        ASSERT_TRUE(rec.waitForEnd()) << c.what;
        ASSERT_TRUE(rec.finished()) << c.what << ": error " << rec.endError();
        EXPECT_TRUE(readFile(path) == now) << c.what;
        EXPECT_EQ((std::vector<std::string>{"bytes=100000-299999", "bytes=0-"}), ranges(server)) << c.what;
    }
}

// The first reply's validator is kept beside the fragments and sent as If-Range
// on the resume: the same file goes on with a 206; a file changed to one of the
// same size comes back whole in a 200, and the download restarts from byte 0
// and ends with the new bytes. A weak ETag is never sent.
TEST_F(DownloadTest, ResumeAsksIfRangeWithTheFirstRepliesValidator) {
    const std::string before = patternBytes(300000, 16);
    const std::string changed = patternBytes(300000, 17);
    const std::string date = "Tue, 15 Dec 2026 10:00:00 GMT";
    const std::string later = "Wed, 16 Dec 2026 10:00:00 GMT";
    struct Case {
        const char* what;
        std::string etag;    // of the first reply; Last-Modified is date when there is a validator
        bool changes;        // the resume meets another file of the same size
        const char* ifRange; // sent on the resume; null: none
    } cases[] = {
        {"strong ETag, same file", "\"v1\"", false, "\"v1\""},
        {"strong ETag, file changed to the same size", "\"v1\"", true, "\"v1\""},
        {"weak ETag: Last-Modified instead", "W/\"w1\"", false, "Tue, 15 Dec 2026 10:00:00 GMT"},
        {"Last-Modified only, file changed", "", true, "Tue, 15 Dec 2026 10:00:00 GMT"},
        {"no validator", "-", false, nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::atomic<bool> resumed{false};
        HttpTestServer server([&](HttpTestConn& conn, const HttpTestRequest& r) {
            RangeFileOptions o;
            if (c.etag != "-") {
                o.etag = c.etag;
                o.lastModified = date;
            }
            if (!resumed) {
                o.stallAfterBytes = 140000;
                return serveRangeFile(conn, r, before, o);
            }
            if (c.changes) {
                if (!o.etag.empty())
                    o.etag = "\"v2\"";
                if (!o.lastModified.empty())
                    o.lastModified = later;
            }
            return serveRangeFile(conn, r, c.changes ? changed : before, o);
        });
        const std::string path = root + "/download/v" + std::to_string(n++) + ".bin";
        const std::string url = server.url("/v.bin");

        Recorder rec;
        ASSERT_NE(nullptr, start(url, path, rec)) << c.what;
        ASSERT_TRUE(rec.waitUntil([](const std::vector<Event>& ev) {
            for (const Event& e : ev) {
                if (e.kind == Event::Recving && e.downloaded >= 65536)
                    return true;
            }
            return false;
        })) << c.what;
        letPassesRun(30);
        clock.advance(30001);
        ASSERT_TRUE(rec.waitForEnd()) << c.what;
        ASSERT_EQ(DOWNLOAD_ERR_RECV, rec.endError()) << c.what;
        ASSERT_TRUE(
            waitFor([&] { return !CHttpDownloadManager::getInstance()->isFileDownloading(path.c_str()); }, kWaitMs));

        resumed = true;
        rec.clear();
        ASSERT_NE(nullptr, start(url, path, rec)) << c.what;
        ASSERT_TRUE(rec.waitForEnd()) << c.what;
        ASSERT_TRUE(rec.finished()) << c.what << ": error " << rec.endError();
        EXPECT_TRUE(readFile(path) == (c.changes ? changed : before)) << c.what;
        std::vector<HttpTestRequest> reqs = server.requests();
        ASSERT_EQ(2u, reqs.size()) << c.what << ": a changed file restarts within the same start";
        EXPECT_EQ(nullptr, reqs[0].field("If-Range")) << c.what << ": nothing to compare with yet";
        const char* sent = reqs[1].field("If-Range");
        if (c.ifRange) {
            ASSERT_NE(nullptr, sent) << c.what;
            EXPECT_STREQ(c.ifRange, sent) << c.what;
        } else {
            EXPECT_EQ(nullptr, sent) << c.what;
        }
    }
}

// A server that ignores Range answers every request with the whole file in a
// 200: the download becomes one fragment fetched from byte 0 and finishes.
TEST_F(DownloadTest, ServerIgnoringRangeIsFetchedWholeAsOneFragment) {
    const std::string data = patternBytes(300000, 13);
    struct Case {
        const char* what;
        unsigned fragments;
        unsigned transfers;
        unsigned resumeFrom; // 0: a fresh download
    } cases[] = {
        {"resume", 1, 1, 100000},
        {"four fragments, fresh", 4, 4, 0},
        {"four fragments, resumed on two transfers", 4, 2, 30000},
    };
    int n = 0;
    for (const Case& c : cases) {
        RangeFileOptions o;
        o.ignoreRange = true;
        HttpTestServer server(
            [&](HttpTestConn& conn, const HttpTestRequest& r) { return serveRangeFile(conn, r, data, o); });
        const std::string path = root + "/download/w" + std::to_string(n++) + ".bin";
        const std::string url = server.url("/w.bin");
        if (c.resumeFrom)
            leaveProgress(path, url, data, c.resumeFrom, c.fragments);

        Recorder rec;
        ASSERT_NE(nullptr, start(url, path, rec, c.fragments, c.transfers));
        ASSERT_TRUE(rec.waitForEnd()) << c.what;
        ASSERT_TRUE(rec.finished()) << c.what << ": error " << rec.endError();
        EXPECT_TRUE(readFile(path) == data) << c.what;
        EXPECT_EQ(300000u, rec.lastDownloaded()) << c.what;
        for (const Event& e : rec.events()) {
            if (e.kind == Event::Recving) {
                EXPECT_EQ(0u, e.fragment) << c.what;
            }
        }
    }
}

// A fragment of one byte asks for exactly that byte: at offset 0 "bytes=0-0",
// never the open range that a last byte of 0 would otherwise give.
TEST_F(DownloadTest, TwoByteFileInTwoFragmentsAsksClosedRanges) {
    const std::string data = "xy";
    struct Case {
        const char* what;
        bool resumed; // the size is known from an earlier run
        std::vector<std::string> ranges;
    } cases[] = {
        {"fresh", false, {"bytes=0-", "bytes=1-1"}},
        {"size known", true, {"bytes=0-0", "bytes=1-1"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        HttpTestServer server(
            [&](HttpTestConn& conn, const HttpTestRequest& r) { return serveRangeFile(conn, r, data); });
        const std::string path = root + "/download/two" + std::to_string(n++) + ".bin";
        const std::string url = server.url("/two.bin");
        if (c.resumed)
            leaveProgress(path, url, data, 0, 2);

        Recorder rec;
        ASSERT_NE(nullptr, start(url, path, rec, 2, 1));
        ASSERT_TRUE(rec.waitForEnd()) << c.what;
        ASSERT_TRUE(rec.finished()) << c.what << ": error " << rec.endError();
        EXPECT_EQ(c.ranges, ranges(server)) << c.what;
        EXPECT_EQ(data, readFile(path)) << c.what;
    }
}

// The bytes a server sends just before it closes are the reply's, whenever the
// download thread happens to look. Many short connections from several
// downloads at once, each finished file compared byte for byte; bounded.
TEST_F(DownloadTest, ServerClosesUnderStressNeverSpliceAReply) {
    const std::string data = patternBytes(700000, 14);
    RangeFileOptions o;
    o.closeAfterBytes = 70000; // one block of 64 KiB and a little more per connection
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest& r) { return serveRangeFile(c, r, data, o); });
    const int kRounds = 4;
    const int kAtOnce = 4;
    int n = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<Recorder>> recs;
        std::vector<std::string> paths;
        for (int i = 0; i < kAtOnce; ++i) {
            recs.emplace_back(new Recorder);
            paths.push_back(root + "/download/stress" + std::to_string(n++) + ".bin");
            // Two fragments on two transfers: more connections end at once.
            ASSERT_NE(nullptr, start(server.url("/s.bin"), paths.back(), *recs.back(), 2, 2));
        }
        for (int i = 0; i < kAtOnce; ++i) {
            ASSERT_TRUE(recs[i]->waitForEnd(30000)) << paths[i];
            ASSERT_TRUE(recs[i]->finished()) << paths[i] << ": error " << recs[i]->endError();
            EXPECT_TRUE(readFile(paths[i]) == data) << paths[i];
        }
    }
}

namespace {

// A manager of its own, so the test can delete one while its thread runs.
class OwnManager : public CHttpDownloadManager {};

// Blocks the download thread in its first progress call until released.
class BlockingRecorder : public Recorder {
public:
    void onRecving(CHttpDownloadTransfer* t, CHttpDownloadTask* task) override {
        Recorder::onRecving(t, task);
        if (!m_bBlocked.exchange(true)) {
            inside.open();
            release.wait(kWaitMs);
        }
    }
    Gate inside, release;

private:
    std::atomic<bool> m_bBlocked{false};
};

} // namespace

// The destructor tells the thread to quit and joins it: no task is deleted
// while a listener call, or any part of a pass, can still touch it.
TEST_F(DownloadTest, ManagerDestructorJoinsItsThreadBeforeDeletingTasks) {
    const std::string data = patternBytes(300000, 15);
    HttpTestServer server([&](HttpTestConn& c, const HttpTestRequest& r) {
        RangeFileOptions o;
        o.stallAfterBytes = 200000;
        return serveRangeFile(c, r, data, o);
    });
    OwnManager* m = new OwnManager;
    BlockingRecorder rec;
    ASSERT_NE(nullptr, m->startDownload(server.url("/j.bin").c_str(), (root + "/download/j.bin").c_str(), &rec, 1048576,
                                        1, 1, 0, CHECKSUM_NONE, ""));
    ASSERT_TRUE(rec.inside.wait(kWaitMs));
    std::atomic<bool> deleted{false};
    std::thread deleter([&] {
        delete m;
        deleted = true;
    });
    // The thread is held inside a listener call while the destructor runs; the
    // call then goes on with its task and transfer alive.
    rec.release.open();
    deleter.join();
    EXPECT_TRUE(deleted.load());
    std::vector<Event> ev = rec.events();
    EXPECT_EQ(Event::Recving, ev.back().kind) << "no listener call after the destructor";
}
