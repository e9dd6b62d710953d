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
        if (NginxServer::binary().empty()) GTEST_SKIP() << "nginx is not installed (Debian package nginx-light)";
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
        return CHttpDownloadManager::getInstance()->startDownload(url.c_str(), path.c_str(), &rec, 1048576,
                                                                   transfers, fragments, 0, CHECKSUM_NONE, "");
    }
    // Runs the download to its end; true when it finished.
    bool runToEnd(const std::string& url, const std::string& path, unsigned fragments = 1, unsigned transfers = 1,
                  int* error = nullptr) {
        Recorder rec;
        if (!start(url, path, rec, fragments, transfers) || !rec.waitForEnd()) return false;
        if (error) *error = rec.endError();
        waitFor([&] { return !CHttpDownloadManager::getInstance()->isFileDownloading(path.c_str()); }, kWaitMs);
        return rec.finished();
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

    int report[2];
    ASSERT_EQ(0, pipe(report));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The download thread tells the parent once half is written, then waits to be killed.
        struct HalfWay : Recorder {
            int fd = -1;
            void onRecving(CHttpDownloadTransfer* t, CHttpDownloadTask* task) override {
                if (t->getFileSizeDownloaded() * 2 < t->getFileSizeTotal()) return;
                char c = 'h';
                if (write(fd, &c, 1) != 1) _exit(2);
                for (;;) pause();
                (void)task;
            }
        } half;
        half.fd = report[1];
        if (!start(url, path, half)) _exit(3);
        for (;;) pause();
    }
    close(report[1]);
    pollfd p{report[0], POLLIN, 0};
    const bool halfWay = poll(&p, 1, kWaitMs) == 1;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(report[0]);
    ASSERT_TRUE(halfWay) << "the child did not get half-way";
    ASSERT_TRUE(WIFSIGNALED(status));

    HttpDownloadFile left(path.c_str(), url.c_str(), CHECKSUM_NONE, "");
    ASSERT_TRUE(left.loadFlagmentFile()) << "a hard kill leaves files to resume from";
    const unsigned written = left.getFileSizeDownloaded();
    EXPECT_GE(written * 2, data.size());
    EXPECT_LT(written, data.size());

    ASSERT_TRUE(runToEnd(url, path));
    EXPECT_TRUE(readFile(path) == data);
    std::vector<std::string> requests = server.requests();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ("206 bytes=" + std::to_string(written) + "-" + std::to_string(data.size() - 1), requests[1]);
}
