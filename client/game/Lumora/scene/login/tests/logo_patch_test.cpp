// The logo as patch installer, against the loopback download server with the
// real downloader and its thread: the paths a patch file gives, the question,
// the download, build and install into the data folder, and the sound forms:
// paths that would leave the data folder refuse the patch, a failing download
// restarts after 1 s and 2 s before the player is asked, and nothing is saved
// or moved unless every new file was built.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "CHttpDownloadManager.h"
#include "SceneRegistry.h"
#include "app_file.h"
#include "http_test_server.h"
#include "logo_fixture.h"
#include "temp_dir.h"

using namespace tessel;
using lumora_test::fileExists;
using lumora_test::readFile;
using lumora_test::writeFile;

namespace logotest {
namespace {

// Compared with the dialog's label as a whole string, so it must match the scene's own text
// character for character.
const char kPatchRetryText[] = "少侠，江湖世道不稳，我们再试一试";
// Turns a count of frames into game time when the restart delays are measured: 63 frames are 1008
// ms, the first count to reach 1000 ms.
const int kPatchFrameMs = 16;

// Sets the url and the path only; the other members keep their defaults.
ORVL::TPatchFile patchFile(const std::string& url, const std::string& path) {
    ORVL::TPatchFile f;
    f.url = url;
    f.path = path;
    return f;
}

// The logo with every downloader report it acted on recorded, and the thread it came on.
struct ReportingLogo : LogoScene {
    explicit ReportingLogo(CProject* project) : LogoScene(project) {}
    // The report is recorded before the base class acts on it, so the lists already hold it if the
    // base class starts or installs something in response.
    void onPatchReport(const TPatchReport& report) override {
        threads.push_back(std::this_thread::get_id());
        kinds.push_back(report.kind);
        LogoScene::onPatchReport(report);
    }
    // Grows in step with kinds, one entry per report. Neither list has a lock: they rely on
    // reports arriving on the main thread, which the one-file test checks.
    std::vector<std::thread::id> threads;
    std::vector<TPatchReport::Kind> kinds;
};

// ---- paths and the question: no downloads ---------------------------------------

TEST_F(LogoTest, ThePatchPathsComeFromTagTwoAndTheDataFolder) {
    const std::string root = appGetAppDataRoot();
    // In the download and build paths the tag is dropped and the rest is put behind a prefix
    // ending in a slash, hence the double slash. In the target path the tag becomes the data
    // folder itself.
    const ORVL::TPatchFile inside = patchFile("u", "${PWD}/a/b.dat");
    EXPECT_EQ(LogoScene::patchDownloadPath(inside), root + "/download//a/b.dat");
    EXPECT_EQ(LogoScene::patchNewPath(inside), root + "/patch//a/b.dat");
    EXPECT_EQ(LogoScene::patchTargetPath(inside), root + "/a/b.dat");
    // Every tag counts, not just the first: the download path loses both, while the target path
    // gets the data folder twice.
    const ORVL::TPatchFile twice = patchFile("u", "${PWD}/x${PWD}/y");
    EXPECT_EQ(LogoScene::patchDownloadPath(twice), root + "/download//x/y");
    EXPECT_EQ(LogoScene::patchTargetPath(twice), root + "/x" + root + "/y");
    // Without a tag the target is the path as given, outside the data folder, while the download
    // still lands inside it.
    const ORVL::TPatchFile library = patchFile("u", "/lib/libgame.so");
    EXPECT_EQ(LogoScene::patchDownloadPath(library), root + "/download//lib/libgame.so");
    EXPECT_EQ(LogoScene::patchTargetPath(library), "/lib/libgame.so");
    // An empty string means accepted; a refusal returns its reason as text.
    EXPECT_EQ(LogoScene::checkPatchPaths({inside, twice, library}), "");
}

// Besides the ".." forms, the list has paths that name no file ("${PWD}" and the empty one) and
// paths whose tag is not at the start: "a${PWD}/b" expands to a relative path, "/etc/${PWD}/x" to
// one below /etc.
TEST_F(LogoTest, APatchPathThatLeavesItsFolderIsRefused) {
    const std::string root = appGetAppDataRoot();
    for (const char* path : {"${PWD}/../x", "${PWD}/a/../../x", "/lib/../etc/x", "..", "${PWD}", "", "a${PWD}/b",
                             "/etc/${PWD}/x", "${PWD}/.."}) {
        // A good file goes first, so the check has to look past it, and one bad entry is enough to
        // refuse the list.
        EXPECT_NE(LogoScene::checkPatchPaths({patchFile("u", "${PWD}/fine.dat"), patchFile("u", path)}), "") << path;
    }
    // A link inside the data folder is no way out either.
    ASSERT_TRUE(appCreateDirectory((root + "/elsewhere").c_str()));
    // This link leads to another folder within the data folder, and is refused all the same.
    ASSERT_EQ(symlink((root + "/elsewhere").c_str(), (root + "/download").c_str()), 0);
    EXPECT_NE(LogoScene::checkPatchPaths({patchFile("u", "${PWD}/a.dat")}), "");
    // Removed so that the next refusal can come only from the link in the target path.
    unlink((root + "/download").c_str());
    ASSERT_EQ(symlink("/tmp", (root + "/game").c_str()), 0);
    EXPECT_NE(LogoScene::checkPatchPaths({patchFile("u", "${PWD}/game/a.dat")}), "");
}

// A mebibyte is 1048576 bytes: 1572864 / 1048576 = 1.500, and 1101005 / 1048576 = 1.0500002, shown
// as 1.050. A negative total counts as zero.
TEST_F(LogoTest, TheQuestionGivesFilesAndMebibytesToThreeDecimals) {
    EXPECT_EQ(LogoScene::patchQuestion(2, 1572864), "需要下载更新文件2个，共1.500MB");
    EXPECT_EQ(LogoScene::patchQuestion(1, 524288), "需要下载更新文件1个，共0.500MB");
    EXPECT_EQ(LogoScene::patchQuestion(3, 1101005), "需要下载更新文件3个，共1.050MB");
    EXPECT_EQ(LogoScene::patchQuestion(1, -5), "需要下载更新文件1个，共0.000MB");
}

// ---- downloads --------------------------------------------------------------------

class LogoPatchTest : public LogoTest {
protected:
    // The downloader works on a thread of its own beside the test, so the fixture is asked for its
    // threaded clock.
    bool threadedClock() const override { return true; }

    void SetUp() override {
        LogoTest::SetUp();
        // Must come before pastTheLogo(), which brings up the logo: the cast in logo() is valid
        // only if that scene is a ReportingLogo.
        SceneRegistry::registerScene(SCENE_LOGO, [](CProject* p) { return new ReportingLogo(p); });
        ASSERT_NE(pastTheLogo(), nullptr);
        // Drops the configuration request the logo has already sent, so that later counts start
        // from zero.
        takeRequests();
        root = appGetAppDataRoot();
    }
    void TearDown() override {
        // A download still listed would outlive the test: time it out.
        CHttpDownloadManager* m = CHttpDownloadManager::getInstance();
        // Each round moves the test clock 31 s on, then sleeps 100 ms of real time so the
        // downloader's thread can notice. That makes at most 2 s of real waiting. The base
        // TearDown comes last because the loop still needs the clock.
        for (int i = 0; i < 20 && m->isBusy(); ++i) {
            clock->advance(31000);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_FALSE(m->isBusy());
        LogoTest::TearDown();
    }
    ReportingLogo* logo() { return static_cast<ReportingLogo*>(scene); }

    // Plays the server's reply to command 132. The total is only the figure shown in the question
    // and need not match the files: the one-file test offers 1000 bytes and serves 70000.
    void offer(const std::vector<ORVL::TPatchFile>& files, bool forced, int32_t total = 1000) {
        ORVL::TCheckClientPatchParamOut out;
        out.forced = forced;
        out.totalBytes = total;
        out.patchVersion = "2202";
        out.patchFiles = files;
        harness->arm(132);
        deliver(132, out);
    }
    // Frames until the downloads and the install are over: a command 6 is queued again.
    bool untilConfigAsked(int max = 3000) {
        return frameUntil([&] { return !queue->m_vTasks.empty(); }, max);
    }
    std::string root;
};

TEST_F(LogoPatchTest, OneFileIsDownloadedBuiltAndMovedOverItsTarget) {
    // The server's handler captures this by reference, so it is declared first and destroyed after
    // the server.
    const std::string data = lumora_test::patternBytes(70000);
    lumora_test::HttpTestServer server(
        [&](lumora_test::HttpTestConn& c, const lumora_test::HttpTestRequest& r) { return serveRangeFile(c, r, data); });
    ASSERT_TRUE(appCreateDirectory((root + "/a").c_str()));
    // With an old file at the target, the install has to replace it, not just create a new one.
    writeFile(root + "/a/b.dat", "the old file");
    offer({patchFile(server.url("/files/b.dat"), "${PWD}/a/b.dat")}, true);
    ASSERT_NE(scene->m_pOkDialog, nullptr) << "a mandatory patch offers OK only";
    EXPECT_EQ(scene->m_pOkCancelDialog, nullptr);
    EXPECT_EQ(labelIn(scene->m_pOkDialog), LogoScene::patchQuestion(1, 1000));
    // The configuration is not asked for while the question is open.
    EXPECT_TRUE(takeRequests().empty());
    ASSERT_TRUE(pressDialog(scene->m_pOkDialog, 2)) << "either button confirms";
    EXPECT_EQ(scene->m_nPatchStage, 2);

    ASSERT_TRUE(untilConfigAsked());
    EXPECT_EQ(readFile(root + "/a/b.dat"), data);
    EXPECT_EQ(readFile(root + "/patch.txt"), "2202");
    EXPECT_EQ(harness->config().getClientPatchVer(), "2202");
    EXPECT_FALSE(fileExists(root + "/download"));
    EXPECT_FALSE(fileExists(root + "/patch"));
    EXPECT_EQ(scene->m_nPatchStage, 6);
    const std::vector<standin::RecordedRequest> sent = takeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].cmd(), 6u);

    const std::thread::id main = std::this_thread::get_id();
    ASSERT_FALSE(logo()->threads.empty());
    for (const std::thread::id& id : logo()->threads) {
        EXPECT_EQ(id, main) << "every report is acted on by the main thread";
    }
    EXPECT_EQ(logo()->kinds.front(), TPatchReport::STARTED);
    EXPECT_EQ(logo()->kinds.back(), TPatchReport::FINISHED);

    // The local hides the method of the same name, hence this->log(). Its length also marks where
    // the log stood before the late reports below.
    const std::string log = this->log();
    for (const std::string& line :
         {"download file:" + server.url("/files/b.dat"), "save download file:" + root + "/download//a/b.dat",
          std::string("onStarted... "), std::string("onRecving, 10000"), std::string("onFinished "),
          std::string("正在处理更新文件(1/1)"), "old file = " + root + "/a/b.dat",
          "create new file " + root + "/patch//a/b.dat", "patch file = " + root + "/download//a/b.dat",
          std::string("正在安装更新文件(1/1)"), root + "/patch//a/b.dat => " + root + "/a/b.dat ,rename result = 0",
          "remove dir = " + root + "/patch", "remove dir = " + root + "/download"}) {
        // The added newline pins the end of the logged line, so a longer one does not match. The
        // order of the lines is not checked.
        EXPECT_NE(log.find(line + "\n"), std::string::npos) << line;
    }

    // A late report of the finished download installs nothing and asks nothing.
    writeFile(root + "/patch.txt", "kept");
    auto* task = const_cast<CHttpDownloadTask*>(static_cast<const CHttpDownloadTask*>(scene->m_pPatchTask));
    // Both reports carry the task pointer the scene itself holds, so they cannot be told apart
    // from its own download by the task.
    scene->onFinished(nullptr, task);
    scene->onError(nullptr, task, DOWNLOAD_ERR_RECV);
    // 100 frames are 1.6 s of game time, longer than the 1 s restart delay, so a restart set off
    // by the late error would fall within them.
    frame(100);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(readFile(root + "/patch.txt"), "kept");
    // Searches only what was logged after the snapshot, since the real install logged the same
    // text earlier.
    EXPECT_EQ(this->log().find("正在处理更新文件", log.size()), std::string::npos);
}

TEST_F(LogoPatchTest, ALibraryOutsideTheDataFolderIsCopiedByTheUnsupportedCopyOnly) {
    const std::string data = "library bytes";
    lumora_test::HttpTestServer server(
        [&](lumora_test::HttpTestConn& c, const lumora_test::HttpTestRequest& r) { return serveRangeFile(c, r, data); });
    offer({patchFile(server.url("/libgame.so"), "/lib/libgame.so")}, true);
    ASSERT_TRUE(pressDialog(scene->m_pOkDialog, 1));
    // The failed copy does not hold the scene up: it still goes on to ask for the configuration.
    ASSERT_TRUE(untilConfigAsked());
    const std::string log = this->log();
    EXPECT_NE(log.find("check patch so exist: /lib/libgame.so\n"), std::string::npos);
    // The library is built in the patch folder like any other file. Its copy goes to "/files" +
    // the path + ".tmp", and -1 is the copy's failure result.
    EXPECT_NE(log.find(root + "/patch//lib/libgame.so => /files/lib/libgame.so.tmp ,appXFileCopy result = -1\n"),
              std::string::npos)
        << log;
    EXPECT_FALSE(fileExists("/files/lib/libgame.so.tmp"));
    EXPECT_NE(readFile("/lib/libgame.so"), data);
}

TEST_F(LogoPatchTest, AnOptionalPatchCancelledTouchesNothing) {
    lumora_test::HttpTestServer server(
        [&](lumora_test::HttpTestConn& c, const lumora_test::HttpTestRequest& r) { return serveRangeFile(c, r, "x"); });
    offer({patchFile(server.url("/b.dat"), "${PWD}/b.dat")}, false, 524288);
    ASSERT_NE(scene->m_pOkCancelDialog, nullptr);
    EXPECT_EQ(scene->m_pOkDialog, nullptr);
    EXPECT_EQ(labelIn(scene->m_pOkCancelDialog), "需要下载更新文件1个，共0.500MB");
    // The second button cancels here, whereas in the mandatory dialog it confirms.
    ASSERT_TRUE(pressDialog(scene->m_pOkCancelDialog, 2));
    EXPECT_EQ(takeRequests().size(), 1u) << "on to the configuration";
    // Gives a download started by mistake time to reach the server before its request list is
    // checked.
    frame(60);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(fileExists(root + "/download"));
    EXPECT_FALSE(fileExists(root + "/b.dat"));
    EXPECT_FALSE(fileExists(root + "/patch.txt"));
}

TEST_F(LogoPatchTest, APathLeavingTheDataFolderRefusesThePatchWhole) {
    lumora_test::HttpTestServer server(
        [&](lumora_test::HttpTestConn& c, const lumora_test::HttpTestRequest& r) { return serveRangeFile(c, r, "x"); });
    // The first file alone would be accepted; its absence at the end shows that the patch is
    // refused as a whole. The log counts files from 1, so the bad one is file 2.
    offer({patchFile(server.url("/a"), "${PWD}/a.dat"), patchFile(server.url("/x"), "${PWD}/../x")}, true);
    EXPECT_EQ(scene->m_pOkDialog, nullptr) << "no question";
    EXPECT_EQ(takeRequests().size(), 1u) << "on to the configuration";
    frame(60);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(fileExists(root + "/download"));
    EXPECT_FALSE(fileExists(root + "/patch"));
    EXPECT_FALSE(fileExists(root + "/a.dat"));
    EXPECT_NE(log().find("patch refused: file 2 (\"${PWD}/../x\") has a \"..\" component\n"), std::string::npos);
}

// A file that fails to download starts again after 1 s, then 2 s; its third
// failure in a row asks the player, and OK starts it once more.
TEST_F(LogoPatchTest, AFailingDownloadRestartsAfterOneThenTwoSecondsThenAsks) {
    const std::string data = "finally";
    // Atomic because the test changes it while the server may be answering on another thread. Like
    // the data, it is declared before the server that refers to it.
    std::atomic<bool> serve{false};
    lumora_test::HttpTestServer server([&](lumora_test::HttpTestConn& c, const lumora_test::HttpTestRequest& r) {
        if (serve) {
            return serveRangeFile(c, r, data);
        }
        c.send(lumora_test::httpReply(404, "Not Found", "gone"));
        return false;
    });
    offer({patchFile(server.url("/b.dat"), "${PWD}/b.dat")}, true);
    ASSERT_TRUE(pressDialog(scene->m_pOkDialog, 1));
    // Each pass waits for a failure to clear the flag, then counts frames until the restart sets
    // it again. For 1000 ms the limits allow 63 to 65 frames (1008 to 1040 ms), for 2000 ms 125 to
    // 128. The third download is running when the loop ends.
    for (int wait : {1000, 2000}) {
        SCOPED_TRACE(wait);
        ASSERT_TRUE(frameUntil([&] { return !scene->m_bPatchDownloading; }));
        int frames = 0;
        while (!scene->m_bPatchDownloading && frames < 400) {
            frame();
            ++frames;
        }
        EXPECT_GE(frames * kPatchFrameMs, wait);
        EXPECT_LE(frames * kPatchFrameMs, wait + 3 * kPatchFrameMs);
    }
    ASSERT_TRUE(frameUntil([&] { return scene->m_pOkDialog != nullptr; }));
    EXPECT_EQ(labelIn(scene->m_pOkDialog), kPatchRetryText);
    // Not kDlgRetry, which belongs to the configuration's retry dialog: OK here has to restart the
    // download.
    EXPECT_EQ(scene->m_nOkDialogValue, LogoScene::kDlgPatchConfirm);
    // 3.2 s of game time, longer than either delay, so a timer left running would show.
    frame(200);
    EXPECT_FALSE(scene->m_bPatchDownloading) << "no restart under the dialog";
    // The first try and the two restarts.
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_FALSE(fileExists(root + "/b.dat")) << "a failed file is never installed";
    EXPECT_TRUE(takeRequests().empty());

    // Set before the press, because OK starts the download at once.
    serve = true;
    ASSERT_TRUE(pressDialog(scene->m_pOkDialog, 1));
    EXPECT_TRUE(scene->m_bPatchDownloading) << "OK restarts the same file";
    ASSERT_TRUE(untilConfigAsked());
    EXPECT_EQ(readFile(root + "/b.dat"), data);
}

// ---- building -----------------------------------------------------------------------

// A download that is missing, or a FIFO in its place (whose open once blocked
// the install for good), installs nothing: the version stays unsaved.
TEST_F(LogoTest, AMissingDownloadLeavesTheVersionUnsavedAndEveryTargetUntouched) {
    ASSERT_NE(pastTheLogo(), nullptr);
    const std::string root = appGetAppDataRoot();
    CommData& data = harness->data();
    const struct Row {
        const char* what;
        bool fifo;
        const char* why;
    } rows[] = {{"missing", false, "the downloaded file is missing"},
                {"a FIFO", true, "the downloaded file cannot be read"}};
    // No server is involved: each row sets up the patch list and the download folder by hand, then
    // calls the install step directly. Everything is written again so that the second row does not
    // depend on what the first one left.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        takeRequests();
        data.m_vPatchFiles = {patchFile("u", "${PWD}/one.dat"), patchFile("u", "${PWD}/two.dat")};
        data.m_sPatchVersion = "2202";
        writeFile(root + "/one.dat", "old one");
        writeFile(root + "/two.dat", "old two");
        ASSERT_TRUE(appCreateDirectory((root + "/download").c_str()));
        // The first file can be built, so its target staying old shows that nothing is moved until
        // the whole list is built.
        writeFile(root + "/download//one.dat", "new one"); // the second download is not there
        if (row.fifo)
            ASSERT_EQ(mkfifo((root + "/download/two.dat").c_str(), 0600), 0);
        // Past the end of the two-file list, and set again for each row.
        scene->m_nPatchIndex = 3;
        EXPECT_FALSE(scene->processPatchFiles());
        EXPECT_FALSE(fileExists(root + "/patch.txt"));
        // The version the configuration held before the patch.
        EXPECT_EQ(harness->config().getClientPatchVer(), "2201");
        EXPECT_EQ(readFile(root + "/one.dat"), "old one");
        EXPECT_EQ(readFile(root + "/two.dat"), "old two");
        EXPECT_EQ(takeRequests().size(), 1u) << "the scene goes on with the configuration";
        EXPECT_NE(log().find("patch not installed: " + root + "/patch//two.dat from " + root +
                             "/download//two.dat: " + row.why + "\n"),
                  std::string::npos);
        // Takes the FIFO away again; in the first row there is nothing to remove and the result is
        // ignored.
        unlink((root + "/download/two.dat").c_str());
    }
}

} // namespace
} // namespace logotest
