// The patch downloader against nginx from Debian, a real HTTP server nobody
// here wrote: a resume after the file grew, a server that ignores Range
// (max_ranges 0) on a resume and with four fragments, and a 5 MB download
// whose process is killed half-way and resumed. Skipped where nginx is missing.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CHttpDownloadManager.h"
#include "HttpDownloadFile.h"
#include "app_file.h"
#include "download_recorder.h"
#include "loopback_peer.h"
#include "nginx_server.h"
#include "temp_dir.h"
#include "test_clock.h"

using namespace tessel;
using namespace lumora_test;

class NginxDownloadTest : public ::testing::Test {
protected:
    TempDir dir;
    TestClock clock;
    std::string root;

    void SetUp() override {
        if (NginxServer::binary().empty())
            GTEST_SKIP() << "nginx is not installed (Debian package nginx-light)";
        root = dir.path() + "/data";
        appSetAppDataRoot(root);
        appCreateDirectory((root + "/download").c_str());
    }
    void TearDown() override {
        CHttpDownloadManager* m = CHttpDownloadManager::getInstance();
        EXPECT_TRUE(waitFor([&] { return !m->isBusy(); }, kWaitMs));
    }
    void startServer(NginxServer& server) {
        std::string error;
        ASSERT_TRUE(server.start(error)) << error;
    }
    CHttpDownloadTask* start(const std::string& url, const std::string& path, Recorder& rec, unsigned fragments = 1,
                             unsigned transfers = 1) {
        return CHttpDownloadManager::getInstance()->startDownload(url.c_str(), path.c_str(), &rec, 1048576, transfers,
                                                                  fragments, 0, CHECKSUM_NONE, "");
    }
    // Runs the download to its end; true when it finished.
    bool runToEnd(const std::string& url, const std::string& path, unsigned fragments = 1, unsigned transfers = 1,
                  int* error = nullptr) {
        Recorder rec;
        if (!start(url, path, rec, fragments, transfers) || !rec.waitForEnd())
            return false;
        if (error)
            *error = rec.endError();
        waitFor([&] { return !CHttpDownloadManager::getInstance()->isFileDownloading(path.c_str()); }, kWaitMs);
        return rec.finished();
    }
    // Runs the download in a child process that is killed (SIGKILL) once more
    // than half is written, leaving the files a hard stop leaves; the bytes written.
    unsigned killHalfWay(const std::string& url, const std::string& path) {
        int report[2];
        if (pipe(report) != 0)
            return 0;
        pid_t child = fork();
        if (child < 0)
            return 0;
        if (child == 0) {
            // The download thread tells the parent once half is written, then waits to be killed.
            struct HalfWay : Recorder {
                int fd = -1;
                void onRecving(CHttpDownloadTransfer* t, CHttpDownloadTask* task) override {
                    if (t->getFileSizeDownloaded() * 2 < t->getFileSizeTotal())
                        return;
                    char c = 'h';
                    if (write(fd, &c, 1) != 1)
                        _exit(2);
                    for (;;)
                        pause();
                    (void)task;
                }
            } half;
            half.fd = report[1];
            if (!start(url, path, half))
                _exit(3);
            for (;;)
                pause();
        }
        close(report[1]);
        pollfd p{report[0], POLLIN, 0};
        const bool halfWay = poll(&p, 1, kWaitMs) == 1;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(report[0]);
        EXPECT_TRUE(halfWay) << "the child did not get half-way";
        EXPECT_TRUE(WIFSIGNALED(status));
        HttpDownloadFile left(path.c_str(), url.c_str(), CHECKSUM_NONE, "");
        EXPECT_TRUE(left.loadFlagmentFile()) << "a hard kill leaves files to resume from";
        return halfWay && left.loadFlagmentFile() ? left.getFileSizeDownloaded() : 0;
    }
    // Progress as an earlier session of the same download would have left it.
    void leaveProgress(const std::string& path, const std::string& url, const std::string& data, unsigned done,
                       unsigned fragments = 1) {
        HttpDownloadFile f(path.c_str(), url.c_str(), CHECKSUM_NONE, "");
        ASSERT_TRUE(f.createWithFlagmentCount(static_cast<unsigned>(data.size()), fragments));
        ASSERT_TRUE(f.appendBufferToTempFile(0, reinterpret_cast<const unsigned char*>(data.data()), done));
    }
};

TEST_F(NginxDownloadTest, ResumeAgainstAFileThatGrewEndsWithTheNewFile) {
    NginxServer server;
    startServer(server);
    const std::string old = patternBytes(300000, 21);
    const std::string grown = patternBytes(450000, 22);
    server.serve("p.bin", grown);
    const std::string path = root + "/download/p.bin";
    leaveProgress(path, server.url("/p.bin"), old, 100000);

    int error = -1;
    EXPECT_FALSE(runToEnd(server.url("/p.bin"), path, 1, 1, &error));
    EXPECT_EQ(DOWNLOAD_ERR_NO_LENGTH, error);
    EXPECT_FALSE(fileExists(path));
    ASSERT_TRUE(runToEnd(server.url("/p.bin"), path));
    EXPECT_TRUE(readFile(path) == grown);
    EXPECT_EQ((std::vector<std::string>{"206 bytes=100000-299999", "206 bytes=0-"}), server.requests());
}

TEST_F(NginxDownloadTest, ServerWithoutRangesFinishesAResumeAndFourFragments) {
    NginxServer server("max_ranges 0;");
    startServer(server);
    const std::string data = patternBytes(400000, 23);
    server.serve("r.bin", data);

    const std::string resumed = root + "/download/resumed.bin";
    leaveProgress(resumed, server.url("/r.bin"), data, 150000);
    ASSERT_TRUE(runToEnd(server.url("/r.bin"), resumed));
    EXPECT_TRUE(readFile(resumed) == data);

    const std::string four = root + "/download/four.bin";
    ASSERT_TRUE(runToEnd(server.url("/r.bin"), four, 4, 4));
    EXPECT_TRUE(readFile(four) == data);
    EXPECT_EQ((std::vector<std::string>{"200 bytes=150000-399999", "200 bytes=0-"}), server.requests());
}

// The process running the download is killed (SIGKILL) once more than half is
// written; the next process resumes from the files it left and ends with the
// served bytes.
TEST_F(NginxDownloadTest, FiveMegabyteDownloadKilledHalfWayResumesByteForByte) {
    NginxServer server;
    startServer(server);
    const std::string data = patternBytes(5 * 1024 * 1024, 24);
    server.serve("big.bin", data);
    const std::string path = root + "/download/big.bin";
    const std::string url = server.url("/big.bin");

    const unsigned written = killHalfWay(url, path);
    ASSERT_GE(written * 2, data.size());
    ASSERT_LT(written, data.size());

    ASSERT_TRUE(runToEnd(url, path));
    EXPECT_TRUE(readFile(path) == data);
    std::vector<std::string> requests = server.requests();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ("206 bytes=" + std::to_string(written) + "-" + std::to_string(data.size() - 1), requests[1]);
}

namespace {

// nginx writes a double quote in its log as \x22.
std::string asNginxLogs(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '"' ? std::string("\\x22") : std::string(1, c);
    return out;
}

} // namespace

// A 5 MB download killed half-way; the file is then replaced by a 1 MB one, below
// the bytes already written. The first start learns the file changed, drops the
// old bytes and reports error 5 (as for any reply naming another size); the
// second start fetches the 1 MB file whole. With the validator kept, nginx
// answers the resume's If-Range with the new file in a 200; progress files from
// before validators were kept get a 416, which now means the same.
TEST_F(NginxDownloadTest, FileThatShrankBelowTheWrittenBytesIsFetchedWholeOnTheNextStart) {
    struct Case {
        const char* what;
        bool killed; // else the progress is written as earlier versions did, without a validator
        const char* firstStatus;
    } cases[] = {
        {"killed half-way, validator kept", true, "200"},
        {"progress from before validators were kept", false, "416"},
    };
    int n = 0;
    for (const Case& c : cases) {
        NginxServer server;
        startServer(server);
        const std::string big = patternBytes(5 * 1024 * 1024, 25);
        const std::string small = patternBytes(1024 * 1024, 26);
        server.serve("s.bin", big, 1700000000);
        const std::string path = root + "/download/s" + std::to_string(n++) + ".bin";
        const std::string url = server.url("/s.bin");
        unsigned written = 3 * 1024 * 1024;
        if (c.killed) {
            written = killHalfWay(url, path);
            ASSERT_GT(written, small.size()) << c.what;
        } else {
            leaveProgress(path, url, big, written);
        }
        server.serve("s.bin", small, 1700000100);

        int error = -1;
        EXPECT_FALSE(runToEnd(url, path, 1, 1, &error)) << c.what;
        EXPECT_EQ(DOWNLOAD_ERR_NO_LENGTH, error) << c.what;
        EXPECT_FALSE(fileExists(path + ".td")) << c.what << ": the old bytes are dropped";
        EXPECT_FALSE(fileExists(path + ".fg")) << c.what;
        ASSERT_TRUE(runToEnd(url, path)) << c.what;
        EXPECT_TRUE(readFile(path) == small) << c.what;

        std::vector<std::string> requests = server.requests();
        ASSERT_GE(requests.size(), 2u) << c.what;
        const std::string resume =
            std::string(c.firstStatus) + " bytes=" + std::to_string(written) + "-" + std::to_string(big.size() - 1);
        EXPECT_EQ((std::vector<std::string>{resume, "206 bytes=0-"}),
                  std::vector<std::string>(requests.end() - 2, requests.end()))
            << c.what;
    }
}

// A 5 MB download killed half-way; the file is then replaced by another of the
// same size. The resume sends the kept ETag as If-Range, nginx answers with the
// whole new file in a 200, and the same start ends with the new bytes, never a
// splice of the two.
TEST_F(NginxDownloadTest, FileChangedToTheSameSizeComesBackWholeThroughIfRange) {
    NginxServer server;
    startServer(server);
    const std::string before = patternBytes(5 * 1024 * 1024, 27);
    const std::string after = patternBytes(5 * 1024 * 1024, 28);
    server.serve("c.bin", before, 1700000000);
    const std::string path = root + "/download/c.bin";
    const std::string url = server.url("/c.bin");

    const unsigned written = killHalfWay(url, path);
    ASSERT_GT(written, 0u);
    HttpDownloadFile left(path.c_str(), url.c_str(), CHECKSUM_NONE, "");
    ASSERT_TRUE(left.loadFlagmentFile());
    const std::string etag = left.getValidator();
    ASSERT_FALSE(etag.empty()) << "nginx sends an ETag; the first reply's is kept";
    server.serve("c.bin", after, 1700000100);

    ASSERT_TRUE(runToEnd(url, path));
    EXPECT_TRUE(readFile(path) == after);
    EXPECT_EQ((std::vector<std::string>{"206 bytes=0-", "200 bytes=" + std::to_string(written) + "-" +
                                                            std::to_string(after.size() - 1)}),
              server.requests());
    EXPECT_EQ((std::vector<std::string>{"-", asNginxLogs(etag)}), server.ifRanges());
}

// nginx answers the open first request for a file of no bytes with a 200 and
// Content-Length 0: that is the whole file, which ends as an empty file, with
// no work files left and nothing asked a second time.
TEST_F(NginxDownloadTest, AFileOfNoBytesEndsAsAnEmptyFile) {
    NginxServer server;
    startServer(server);
    server.serve("e.bin", "");
    const std::string path = root + "/download/e.bin";
    int error = -1;
    ASSERT_TRUE(runToEnd(server.url("/e.bin"), path, 4, 2, &error)) << "error " << error;
    EXPECT_TRUE(fileExists(path));
    EXPECT_EQ(readFile(path), "");
    EXPECT_FALSE(fileExists(path + ".td"));
    EXPECT_FALSE(fileExists(path + ".fg"));
    EXPECT_EQ((std::vector<std::string>{"200 bytes=0-"}), server.requests());
}
