// The logo scene as patch installer. A patch-check reply lists files whose
// target paths may hold "${PWD}" for the data folder; every path is checked
// before the player is asked. Each file is downloaded in turn into
// root/download (two automatic restarts after 1 s and 2 s, then the player is
// asked), then every new file is built in root/patch as a byte copy of its
// download; only when all are built is the patch version saved and the new
// files moved into place. The downloader reports on its own thread through a
// relay that outlives every scene; each report reaches the scene as a task of
// the main thread.
#include <fcntl.h>

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "CHttpDownloadManager.h"
#include "CHttpDownloadTransfer.h"
#include "CPCUtils.h"
#include "CommData.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "FileLoger.h"
#include "LoginMsg.h"
#include "LogoScene.h"
#include "ProtocolTransfer.h"
#include "app_file.h"
#include "app_os.h"
#include "app_render.h"
#include "app_thread.h"

namespace tessel {

namespace {

const char kPwd[] = "${PWD}";
const char kPatchRetryText[] = "少侠，江湖世道不稳，我们再试一试";
const size_t kCopyChunk = 65536;

void patchLog(const std::string& line) {
    FileLoger::getInstance()->addLog(line);
}

// The downloader holds its listener for as long as a download runs, which may
// be longer than the scene that started it: this relay stays, and forwards to
// the scene attached while there is one.
class PatchListenerRelay : public CHttpDownloadListener {
public:
    static PatchListenerRelay& instance() {
        static PatchListenerRelay* relay = new PatchListenerRelay(); // never freed: the thread may outlive statics
        return *relay;
    }
    void attach(LogoScene* scene) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pScene = scene;
    }
    void detach(LogoScene* scene) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pScene == scene) {
            m_pScene = nullptr;
        }
    }
    void onStarted(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pScene != nullptr) {
            m_pScene->onStarted(transfer, task);
        }
    }
    void onRecving(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pScene != nullptr) {
            m_pScene->onRecving(transfer, task);
        }
    }
    void onFinished(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pScene != nullptr) {
            m_pScene->onFinished(transfer, task);
        }
    }
    void onError(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task, eDownloadError error) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pScene != nullptr) {
            m_pScene->onError(transfer, task, error);
        }
    }

private:
    std::mutex m_mutex;
    LogoScene* m_pScene = nullptr;
};

// One report on its way to the main thread; the scene may be gone by then.
class PatchReportTask : public app_task {
public:
    PatchReportTask(uint64_t serial, const TPatchReport& report) : m_nSerial(serial), m_stReport(report) {}
    void run() override {
        if (LogoScene* scene = LogoScene::liveScene(m_nSerial)) {
            scene->onPatchReport(m_stReport);
        }
    }

private:
    uint64_t m_nSerial;
    TPatchReport m_stReport;
};

std::string relativePath(const ORVL::TPatchFile& file) {
    return replaceStr(file.path, kPwd, "");
}

std::string lexical(const std::string& path) {
    std::string out = std::filesystem::path(path).lexically_normal().string();
    while (out.size() > 1 && out.back() == '/') {
        out.pop_back();
    }
    return out;
}

// Strictly below folder (a folder of the data root), taken lexically, with no link on the way.
bool insideFolder(const std::string& path, const std::string& folder) {
    const std::string prefix = lexical(folder) + "/";
    const std::string target = lexical(path);
    return appIsInsideDataRoot(path) && target.size() > prefix.size() && target.compare(0, prefix.size(), prefix) == 0;
}

bool hasDotDotComponent(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// The new file as a byte copy of the downloaded one; false, with why, unless whole.
bool buildNewFile(const std::string& downloaded, const std::string& built, std::string& why) {
    // Copied piece by piece, so the guard's size cap does not apply: a regular file, never a FIFO.
    AppOpen opened = AppOpen::kOpened;
    FILE* in = appOpenReadBackStream(downloaded, "patch", &opened);
    if (in == nullptr) {
        why = opened == AppOpen::kMissing ? "the downloaded file is missing" : "the downloaded file cannot be read";
        return false;
    }
    FILE* out = CPCUtils::getFileWithAbsolutePath(built.c_str(), "wb+");
    if (out == nullptr) {
        std::fclose(in);
        why = "the new file cannot be created";
        return false;
    }
    std::vector<char> chunk(kCopyChunk);
    bool whole = true;
    size_t n = 0;
    while (whole && (n = std::fread(chunk.data(), 1, chunk.size(), in)) > 0) {
        whole = std::fwrite(chunk.data(), 1, n, out) == n;
    }
    whole = whole && std::ferror(in) == 0;
    std::fclose(in);
    whole = std::fclose(out) == 0 && whole;
    if (!whole) {
        why = "the copy was not written whole";
    }
    return whole;
}

} // namespace

// ---- paths and the question ---------------------------------------------------

std::string LogoScene::patchDownloadPath(const ORVL::TPatchFile& file) {
    return appGetAppDataRoot() + "/download/" + relativePath(file);
}

std::string LogoScene::patchNewPath(const ORVL::TPatchFile& file) {
    return appGetAppDataRoot() + "/patch/" + relativePath(file);
}

std::string LogoScene::patchTargetPath(const ORVL::TPatchFile& file) {
    if (file.path.find(kPwd) == std::string::npos) {
        return file.path;
    }
    return replaceStr(file.path, kPwd, appGetAppDataRoot());
}

std::string LogoScene::checkPatchPaths(const std::vector<ORVL::TPatchFile>& files) {
    const std::string& root = appGetAppDataRoot();
    for (size_t i = 0; i < files.size(); ++i) {
        const ORVL::TPatchFile& file = files[i];
        const std::string which = "file " + std::to_string(i + 1) + " (\"" + file.path + "\")";
        if (relativePath(file).empty()) {
            return which + " names no path";
        }
        if (hasDotDotComponent(file.path)) {
            return which + " has a \"..\" component";
        }
        if (!insideFolder(patchDownloadPath(file), root + "/download")) {
            return which + " would be downloaded outside " + root + "/download";
        }
        if (!insideFolder(patchNewPath(file), root + "/patch")) {
            return which + " would be built outside " + root + "/patch";
        }
        if (file.path.find(kPwd) != std::string::npos && !appIsInsideDataRoot(patchTargetPath(file))) {
            return which + " would be installed outside " + root;
        }
    }
    return std::string();
}

std::string LogoScene::patchQuestion(size_t files, int32_t totalBytes) {
    // Mebibytes truncated to thousandths, written with three digits after the point.
    const long long thousandths = static_cast<long long>(totalBytes > 0 ? totalBytes : 0) * 1000 / 1048576;
    char size[32];
    std::snprintf(size, sizeof size, "%lld.%03lld", thousandths / 1000, thousandths % 1000);
    return "需要下载更新文件" + std::to_string(files) + "个，共" + size + "MB";
}

void LogoScene::onPatchCheckReply(const TTransNotify& notify) {
    m_bFailureSeen = true;
    if (notify.code != 0) {
        reloadAndRequestConfig();
        return;
    }
    m_nPatchIndex = 0;
    const std::vector<ORVL::TPatchFile>& files = m_pCommData->m_vPatchFiles;
    if (files.empty()) {
        reloadAndRequestConfig();
        return;
    }
    const std::string why = checkPatchPaths(files);
    if (!why.empty()) {
        patchLog("patch refused: " + why);
        reloadAndRequestConfig();
        return;
    }
    const std::string question = patchQuestion(files.size(), m_pCommData->m_nPatchTotalBytes);
    if (m_pCommData->m_bPatchForced) {
        showOkDialog(question.c_str(), kDlgPatchConfirm, kDlgPatchConfirm); // either button confirms
    } else {
        showOkCancelDialog(question.c_str(), kDlgPatchConfirm, kDlgPatchCancel);
    }
}

// ---- downloads ------------------------------------------------------------------

void LogoScene::downloadPatchFile() {
    const std::vector<ORVL::TPatchFile>& files = m_pCommData->m_vPatchFiles;
    const uint32_t n = static_cast<uint32_t>(files.size());
    if (n == 0 || m_nPatchIndex > n) {
        reloadAndRequestConfig();
        return;
    }
    if (m_nPatchIndex == n) {
        m_nPatchIndex = n + 1; // a late report of the last download installs nothing
        processPatchFiles();
        return;
    }
    const ORVL::TPatchFile& file = files[m_nPatchIndex];
    setPatchStage(2, m_nPatchIndex + 1, n);
    const std::string path = patchDownloadPath(file);
    patchLog("download file:" + file.url);
    patchLog("save download file:" + path);
    m_nRecvBytes = 0;
    m_nTotalBytes = 0;
    m_nPatchPercent = 0;
    PatchListenerRelay& relay = PatchListenerRelay::instance();
    relay.attach(this);
    CHttpDownloadTask* task = CHttpDownloadManager::getInstance()->startDownload(
        file.url.c_str(), path.c_str(), &relay, kPatchFragmentSize, 1, 1, 0, CHECKSUM_NONE, "");
    if (task == nullptr) {
        patchLog("the downloader refused " + path);
        onPatchDownloadFailed();
        return;
    }
    m_pPatchTask = task;
    m_bPatchDownloading = true;
}

void LogoScene::onPatchDownloadFailed() {
    ++m_nPatchFailures;
    if (m_nPatchFailures < kPatchFailuresBeforeDialog) {
        m_pScheduler->scheduleSelector(schedule_selector(LogoScene::restartPatchDownload), this,
                                       static_cast<float>(m_nPatchFailures), 0, 0.0f, false);
        return;
    }
    // Either answer of the dialog comes back as 11035 or 11036 (execute).
    if (m_pCommData->m_bPatchForced) {
        showOkDialog(kPatchRetryText, kDlgPatchConfirm, kDlgPatchConfirm);
    } else {
        showOkCancelDialog(kPatchRetryText, kDlgPatchConfirm, kDlgPatchCancel);
    }
}

void LogoScene::restartPatchDownload(float) {
    m_pScheduler->unscheduleSelector(schedule_selector(LogoScene::restartPatchDownload), this);
    downloadPatchFile();
}

void LogoScene::postPatchReport(const TPatchReport& report) {
    appPostMainTask(new PatchReportTask(m_nSerial, report));
}

void LogoScene::detachPatchListener() {
    PatchListenerRelay::instance().detach(this);
}

void LogoScene::onStarted(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task) {
    TPatchReport report;
    report.kind = TPatchReport::STARTED;
    report.task = task;
    report.hasTransfer = transfer != nullptr;
    report.fragmentIndex = transfer != nullptr ? transfer->getFlagmentIndex() : 0;
    postPatchReport(report);
}

void LogoScene::onRecving(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task) {
    TPatchReport report;
    report.kind = TPatchReport::RECVING;
    report.task = task;
    report.hasTransfer = transfer != nullptr;
    if (transfer != nullptr) {
        report.progress = transfer->getDownloadProgress();
        report.totalBytes = static_cast<int32_t>(transfer->getFileSizeTotal());
        report.downloadedBytes = static_cast<int32_t>(transfer->getFileSizeDownloaded());
    }
    postPatchReport(report);
}

void LogoScene::onFinished(CHttpDownloadTransfer*, CHttpDownloadTask* task) {
    TPatchReport report;
    report.kind = TPatchReport::FINISHED;
    report.task = task;
    postPatchReport(report);
}

void LogoScene::onError(CHttpDownloadTransfer*, CHttpDownloadTask* task, eDownloadError error) {
    TPatchReport report;
    report.kind = TPatchReport::FAILED;
    report.task = task;
    report.error = error;
    postPatchReport(report);
}

void LogoScene::onPatchReport(const TPatchReport& report) {
    if (!m_bPatchDownloading || report.task != m_pPatchTask) {
        appLog("LogoScene: a report of a download no longer running is dropped");
        return;
    }
    switch (report.kind) {
    case TPatchReport::STARTED:
        patchLog("onStarted... ");
        if (report.hasTransfer) {
            patchLog("getFlagmentIndex = " + std::to_string(report.fragmentIndex));
        }
        break;
    case TPatchReport::RECVING:
        m_nPatchPercent = static_cast<int32_t>(report.progress * 10000);
        m_nTotalBytes = report.totalBytes;
        m_nRecvBytes = report.downloadedBytes;
        patchLog("onRecving, " + std::to_string(m_nPatchPercent));
        break;
    case TPatchReport::FINISHED:
        patchLog("onFinished ");
        m_bPatchDownloading = false;
        m_nPatchFailures = 0;
        ++m_nPatchIndex;
        downloadPatchFile();
        break;
    case TPatchReport::FAILED:
        patchLog("onError");
        m_bPatchDownloading = false;
        onPatchDownloadFailed();
        break;
    }
}

// ---- building and installing -------------------------------------------------

void LogoScene::setPatchStage(int32_t stage, size_t current, size_t count) {
    m_nPatchStage = stage;
    m_nPatchCurrent = static_cast<int32_t>(current);
    m_nPatchCount = static_cast<int32_t>(count);
}

bool LogoScene::processPatchFiles() {
    const std::vector<ORVL::TPatchFile>& files = m_pCommData->m_vPatchFiles;
    const std::string n = std::to_string(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        setPatchStage(3, i + 1, files.size());
        patchLog("正在处理更新文件(" + std::to_string(i + 1) + "/" + n + ")");
        std::string installed = patchTargetPath(files[i]);
        checkPatchSoExist(installed);
        patchLog("old file = " + installed);
        const std::string downloaded = patchDownloadPath(files[i]);
        const std::string built = patchNewPath(files[i]);
        std::string why;
        if (!buildNewFile(downloaded, built, why)) {
            // The version is saved only for a patch whose files were all built.
            patchLog("patch not installed: " + built + " from " + downloaded + ": " + why);
            reloadAndRequestConfig();
            return false;
        }
        patchLog("create new file " + built);
        patchLog("patch file = " + downloaded);
    }
    m_pConfigManager->savePatchVer();
    renameFiles();
    setPatchStage(6, 0, 0);
    reloadAndRequestConfig();
    return true;
}

bool LogoScene::checkPatchSoExist(std::string& path) {
    std::string copy = path;
    if (!replaceFromEnd(copy, "/lib/lib", "/files/lib/lib")) {
        return false;
    }
    patchLog("check patch so exist: " + path);
    AppFd existing(appOpenRegularFile(copy, O_RDONLY));
    if (existing.fd < 0) {
        return false;
    }
    path = copy;
    patchLog("patch so exist");
    return true;
}

void LogoScene::renameFiles() {
    const std::vector<ORVL::TPatchFile>& files = m_pCommData->m_vPatchFiles;
    const std::string n = std::to_string(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        setPatchStage(4, i + 1, files.size());
        patchLog("正在安装更新文件(" + std::to_string(i + 1) + "/" + n + ")");
        std::string built = patchNewPath(files[i]);
        std::string target = patchTargetPath(files[i]);
        patchLog(built + " => " + target);
        if (files[i].path.find(kPwd) == std::string::npos) {
            std::string destination = target;
            if (replaceFromEnd(destination, "/lib/lib", "/files/lib/lib")) {
                destination += ".tmp";
            }
            const int result = appXFileCopy(built, destination);
            patchLog(built + " => " + destination + " ,appXFileCopy result = " + std::to_string(result));
        } else {
            // A new file of the patch may lie in a folder the client does not have yet.
            const std::string folder = std::filesystem::path(target).parent_path().string();
            appCreateDirectory(folder.c_str());
            const int result = std::rename(built.c_str(), target.c_str());
            patchLog(built + " => " + target + " ,rename result = " + std::to_string(result));
        }
    }
    setPatchStage(5, 0, 0);
    for (const char* folder : {"/patch", "/download"}) {
        std::string path = appGetAppDataRoot() + folder;
        patchLog("remove dir = " + path);
        appXDirDelete(path);
    }
}

} // namespace tessel
