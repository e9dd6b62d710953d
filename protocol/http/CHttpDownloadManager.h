// CHttpDownloadManager: the patch downloader's one thread. startDownload()
// (any thread) adds a task; the thread runs every task once per 30 ms pass
// under the task list lock, which listener calls also run under, and ends when
// the list is empty. A task leaves the list, and is deleted, in the pass in
// which it finished or failed; the pointer startDownload returned serves only
// to recognise the task in listener calls until then.
#pragma once

#include <atomic>
#include <list>
#include <string>

#include "CHttpDownloadListener.h"
#include "HttpDownloadFileHeader.h"
#include "app_thread.h"

namespace tessel {

class CHttpDownloadTask;

class CHttpDownloadManager : public app_thread {
public:
    static CHttpDownloadManager* getInstance();
    ~CHttpDownloadManager() override;

    // Null when a task for the same target path is still listed, or when the
    // target lies outside the application data folder, has a ".." component or
    // passes through a symbolic link.
    CHttpDownloadTask* startDownload(const char* url, const char* path, CHttpDownloadListener* listener,
                                     unsigned int reserved, unsigned int maxTransfers, unsigned int fragmentCount,
                                     unsigned int fileSize, eChecksumType checksumType, const std::string& checksum);
    bool isFileDownloading(const char* path);
    int run() override;

    // True while the thread has tasks to run.
    bool isBusy();

protected:
    CHttpDownloadManager();  // the process has one, getInstance(); tests make their own

private:
    CHttpDownloadManager(const CHttpDownloadManager&) = delete;
    CHttpDownloadManager& operator=(const CHttpDownloadManager&) = delete;

    std::list<CHttpDownloadTask*> m_lstTasks;
    CThreadSync m_stTasksSync;
    bool m_bRunning = false;  // under m_stTasksSync: a thread is serving the list
    std::atomic<bool> m_bQuit{false};
};

// Whether a download may write to path: inside the application data folder,
// without ".." components and without symbolic links below the folder. why
// names the reason when not.
bool isDownloadTargetAllowed(const std::string& path, std::string& why);

}  // namespace tessel
