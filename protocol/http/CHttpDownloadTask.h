// One file to download: owns its HttpDownloadFile and up to a given number of
// transfers, each fetching one fragment at a time. The manager's thread calls
// handle() every pass; the task hands free fragments to idle transfers,
// finishes the file (checksum, move into place) and reports to the listener.
#pragma once

#include <list>
#include <string>

#include "CHttpDownloadListener.h"
#include "HttpDownloadFileHeader.h"
#include "app_thread.h"

namespace tessel {

class CHttpDownloadTransfer;
class HttpDownloadFile;

class CHttpDownloadTask {
public:
    enum ETaskState {
        TASK_STATE_RUNNING = 0,
        TASK_STATE_STOPPED = 1,  // at construction and after a failure
        TASK_STATE_FINISHED = 3,
    };

    CHttpDownloadTask(const char* url, const char* path, CHttpDownloadListener* listener, unsigned int reserved,
                      unsigned int maxTransfers, unsigned int fragmentCount, unsigned int fileSize,
                      eChecksumType checksumType, const std::string& checksum);
    virtual ~CHttpDownloadTask();

    // restart: drop what was downloaded; otherwise resume when the files allow. Always true.
    bool startDownloadRequest(bool restart);
    void handle();
    void stopDownload();  // state 1; deletes every transfer
    int getNextFlagmentForDownload();  // -1 when every fragment is complete or being fetched
    bool isFlagmentDownloading(unsigned int index);
    // Sizes the file from the first reply (or the declared size) and cuts the
    // fragments. wholeFile: the transfer that got the whole file in a 200; the
    // file becomes one fragment, fetched by it alone.
    void onHttpHeaderFirstParsed(unsigned int contentLength, CHttpDownloadTransfer* wholeFile);
    // The first reply said the file has no bytes: the empty file is made, done at
    // once. False (logged) when the task was told another size or it cannot be made.
    bool onEmptyFileReply();

    int getState() const { return m_nState; }
    const std::string& getURL() const { return m_sURL; }
    const std::string& getFilePath() const;
    HttpDownloadFile* getFile() { return m_pFile; }

private:
    CHttpDownloadTask(const CHttpDownloadTask&) = delete;
    CHttpDownloadTask& operator=(const CHttpDownloadTask&) = delete;
    void addTransfers();
    void finish();

    std::string m_sURL;
    int m_nState;
    unsigned int m_nReserved;
    unsigned int m_nMaxTransfers;
    unsigned int m_nFragmentCount;
    unsigned int m_nFileSize;
    HttpDownloadFile* m_pFile;
    CHttpDownloadListener* m_pListener;
    std::list<CHttpDownloadTransfer*> m_lstTransfers;
    CThreadSync m_stTransfersSync;
    CHttpDownloadTransfer* m_pSoleTransfer = nullptr;  // set during a pass: drop the other transfers
};

}  // namespace tessel
