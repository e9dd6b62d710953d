#include "CHttpDownloadManager.h"

#include <sys/stat.h>

#include <cerrno>

#include "CHttpDownloadTask.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kPassMs = 30;

// True when p exists and is a symbolic link; *exists tells whether p exists at all.
bool isSymlink(const std::string& p, bool* exists) {
    struct stat st;
    if (lstat(p.c_str(), &st) != 0) {
        if (exists) *exists = false;
        return false;
    }
    if (exists) *exists = true;
    return S_ISLNK(st.st_mode);
}

}  // namespace

bool isDownloadTargetAllowed(const std::string& path, std::string& why) {
    const std::string& root = appGetAppDataRoot();
    if (root.empty()) {
        why = "no application data folder";
        return false;
    }
    if (path.compare(0, root.size(), root) != 0 || path.size() <= root.size() + 1 || path[root.size()] != '/') {
        why = "outside the application data folder " + root;
        return false;
    }
    std::string rest = path.substr(root.size() + 1);
    std::string current = root;
    bool below = true;  // the folders walked so far exist
    size_t pos = 0;
    while (pos <= rest.size()) {
        size_t slash = rest.find('/', pos);
        std::string part = rest.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        pos = slash == std::string::npos ? rest.size() + 1 : slash + 1;
        if (part.empty() || part == ".") continue;  // "a//b" is the same folder
        if (part == "..") {
            why = "a \"..\" component";
            return false;
        }
        current += "/" + part;
        if (below && isSymlink(current, &below)) {
            why = "a symbolic link at " + current;
            return false;
        }
    }
    if (current == root) {
        why = "no file name";
        return false;
    }
    if (isSymlink(path + ".td", nullptr) || isSymlink(path + ".fg", nullptr)) {
        why = "a symbolic link beside it";
        return false;
    }
    return true;
}

CHttpDownloadManager::CHttpDownloadManager() {}

CHttpDownloadManager::~CHttpDownloadManager() {
    // The pass loop sees the flag within a pass; once its thread has ended no
    // task can be touched by it, and what is left is deleted.
    m_bQuit = true;
    join();
    m_stTasksSync.lock();
    for (CHttpDownloadTask* t : m_lstTasks) delete t;
    m_lstTasks.clear();
    m_stTasksSync.unlock();
}

CHttpDownloadManager* CHttpDownloadManager::getInstance() {
    static CHttpDownloadManager instance;
    return &instance;
}

CHttpDownloadTask* CHttpDownloadManager::startDownload(const char* url, const char* path,
                                                       CHttpDownloadListener* listener, unsigned int reserved,
                                                       unsigned int maxTransfers, unsigned int fragmentCount,
                                                       unsigned int fileSize, eChecksumType checksumType,
                                                       const std::string& checksum) {
    if (!url || !path) return nullptr;
    std::string why;
    if (!isDownloadTargetAllowed(path, why)) {
        appLog("download: target %s refused: %s", path, why.c_str());
        return nullptr;
    }
    m_stTasksSync.lock();
    for (CHttpDownloadTask* t : m_lstTasks) {
        if (t->getFilePath() == path) {
            m_stTasksSync.unlock();
            return nullptr;
        }
    }
    CHttpDownloadTask* task = new CHttpDownloadTask(url, path, listener, reserved, maxTransfers, fragmentCount,
                                                    fileSize, checksumType, checksum);
    task->startDownloadRequest(false);
    m_lstTasks.push_back(task);
    if (!m_bRunning) {
        // The flag, not isActive(), decides: a thread that just found the list
        // empty has given up the list although it is still active.
        m_bRunning = start();
        if (!m_bRunning) appLog("download: cannot start the download thread");
    }
    m_stTasksSync.unlock();
    return task;
}

bool CHttpDownloadManager::isFileDownloading(const char* path) {
    if (!path) return false;
    m_stTasksSync.lock();
    bool found = false;
    for (CHttpDownloadTask* t : m_lstTasks) {
        if (t->getFilePath() == path) {
            found = true;
            break;
        }
    }
    m_stTasksSync.unlock();
    return found;
}

bool CHttpDownloadManager::isBusy() {
    m_stTasksSync.lock();
    bool busy = m_bRunning;
    m_stTasksSync.unlock();
    return busy;
}

int CHttpDownloadManager::run() {
    for (;;) {
        m_stTasksSync.lock();
        if (m_lstTasks.empty() || m_bQuit) {
            m_bRunning = false;
            m_stTasksSync.unlock();
            return 0;
        }
        for (auto it = m_lstTasks.begin(); it != m_lstTasks.end();) {
            CHttpDownloadTask* t = *it;
            t->handle();
            int state = t->getState();
            if (state == CHttpDownloadTask::TASK_STATE_STOPPED || state == CHttpDownloadTask::TASK_STATE_FINISHED) {
                it = m_lstTasks.erase(it);
                delete t;  // its listener calls are over
            } else {
                ++it;
            }
        }
        m_stTasksSync.unlock();
        appSleep(kPassMs);
    }
}

}  // namespace tessel
