#include "CHttpDownloadTask.h"

#include "CHttpDownloadTransfer.h"
#include "HttpDownloadFile.h"
#include "app_os.h"

namespace tessel {

CHttpDownloadTask::CHttpDownloadTask(const char* url, const char* path, CHttpDownloadListener* listener,
                                     unsigned int reserved, unsigned int maxTransfers, unsigned int fragmentCount,
                                     unsigned int fileSize, eChecksumType checksumType, const std::string& checksum)
    : m_sURL(url ? url : ""),
      m_nState(TASK_STATE_STOPPED),
      m_nReserved(reserved),
      // At least one of each: with none, the task would stop without a word to its listener.
      m_nMaxTransfers(maxTransfers ? maxTransfers : 1),
      m_nFragmentCount(fragmentCount ? fragmentCount : 1),
      m_nFileSize(fileSize),
      m_pFile(new HttpDownloadFile(path, url, checksumType, checksum)),
      m_pListener(listener) {}

CHttpDownloadTask::~CHttpDownloadTask() {
    m_stTransfersSync.lock();
    for (CHttpDownloadTransfer* t : m_lstTransfers) delete t;
    m_lstTransfers.clear();
    m_stTransfersSync.unlock();
    delete m_pFile;
}

const std::string& CHttpDownloadTask::getFilePath() const { return m_pFile->getFilePath(); }

bool CHttpDownloadTask::startDownloadRequest(bool restart) {
    unsigned int size = 0;
    if (restart) {
        m_pFile->reset();
    } else if (m_pFile->loadFlagmentFile()) {
        size = m_pFile->getFileSizeTotal();
    } else {
        m_pFile->reset();  // a progress file of another download, or none: start from byte 0
    }
    if (m_pFile->hasDownloadFinished()) {
        finish();
        return true;
    }
    if (size != 0) {
        addTransfers();
        m_stTransfersSync.lock();
        if (!m_lstTransfers.empty()) m_nState = TASK_STATE_RUNNING;
        m_stTransfersSync.unlock();
        return true;
    }
    // Size unknown: one request with an open range from byte 0 sizes the file.
    CHttpDownloadTransfer* t =
        new CHttpDownloadTransfer(m_sURL.c_str(), m_pFile, this, m_pListener, m_nFragmentCount, m_nReserved);
    t->startDownloadRequest(0, false);
    m_stTransfersSync.lock();
    m_lstTransfers.push_back(t);
    m_stTransfersSync.unlock();
    m_nState = TASK_STATE_RUNNING;
    return true;
}

void CHttpDownloadTask::finish() {
    if (m_pFile->notifyFinishDownload()) {
        m_nState = TASK_STATE_FINISHED;
        if (m_pListener) m_pListener->onFinished(nullptr, this);
    } else {
        m_nState = TASK_STATE_STOPPED;
        if (m_pListener) m_pListener->onError(nullptr, this, DOWNLOAD_ERR_WRITE);
    }
}

void CHttpDownloadTask::handle() {
    if (m_nState != TASK_STATE_RUNNING) return;
    m_stTransfersSync.lock();
    for (CHttpDownloadTransfer* t : m_lstTransfers) {
        t->handle();
        if (m_pSoleTransfer) break;  // the file became one fragment: the others go below
        if (t->getState() == CHttpDownloadTransfer::DL_STATE_FRAGMENT_DONE) {
            int next = getNextFlagmentForDownload();
            if (next >= 0) t->startDownloadRequest(static_cast<unsigned int>(next), false);
        } else if (t->getState() == CHttpDownloadTransfer::DL_STATE_IDLE) {
            // It failed and already told the listener.
            m_stTransfersSync.unlock();
            stopDownload();
            return;
        }
    }
    if (m_pSoleTransfer) {
        // Their fragments are gone; they are deleted before they write a byte more.
        for (CHttpDownloadTransfer* t : m_lstTransfers) {
            if (t != m_pSoleTransfer) delete t;
        }
        m_lstTransfers.assign(1, m_pSoleTransfer);
        m_pSoleTransfer = nullptr;
    }
    m_stTransfersSync.unlock();

    if (m_pFile->hasDownloadFinished()) {
        finish();
        return;
    }
    if (m_pFile->getFileSizeTotal() != 0) addTransfers();
}

void CHttpDownloadTask::addTransfers() {
    for (;;) {
        m_stTransfersSync.lock();
        bool room = m_lstTransfers.size() < m_nMaxTransfers;
        m_stTransfersSync.unlock();
        if (!room) return;
        int next = getNextFlagmentForDownload();
        if (next < 0) return;
        CHttpDownloadTransfer* t =
            new CHttpDownloadTransfer(m_sURL.c_str(), m_pFile, this, m_pListener, m_nFragmentCount, m_nReserved);
        t->startDownloadRequest(static_cast<unsigned int>(next), false);
        m_stTransfersSync.lock();
        m_lstTransfers.push_back(t);
        m_stTransfersSync.unlock();
    }
}

int CHttpDownloadTask::getNextFlagmentForDownload() {
    unsigned int from = 0;
    for (;;) {
        TDownloadFragment* f = m_pFile->getFlagmentForDownload(from);
        if (!f) return -1;
        if (!isFlagmentDownloading(f->index)) return static_cast<int>(f->index);
        from = f->index + 1;
    }
}

bool CHttpDownloadTask::isFlagmentDownloading(unsigned int index) {
    m_stTransfersSync.lock();
    bool busy = false;
    for (CHttpDownloadTransfer* t : m_lstTransfers) {
        // A transfer whose fragment is done holds its index no longer.
        if (t->getFlagmentIndex() == index && t->getState() != CHttpDownloadTransfer::DL_STATE_FRAGMENT_DONE) {
            busy = true;
            break;
        }
    }
    m_stTransfersSync.unlock();
    return busy;
}

void CHttpDownloadTask::stopDownload() {
    m_nState = TASK_STATE_STOPPED;
    m_stTransfersSync.lock();
    for (CHttpDownloadTransfer* t : m_lstTransfers) delete t;
    m_lstTransfers.clear();
    m_stTransfersSync.unlock();
}

void CHttpDownloadTask::onHttpHeaderFirstParsed(unsigned int contentLength, CHttpDownloadTransfer* wholeFile) {
    unsigned int size = m_nFileSize != 0 ? m_nFileSize : contentLength;
    if (!wholeFile) {
        m_pFile->createWithFlagmentCount(size, m_nFragmentCount);
        return;
    }
    // A server that ignores Range sends every reply from byte 0: the file is
    // fetched whole by this transfer, from the start, over fresh files.
    m_pFile->createWithFlagmentCount(size, 1);
    m_pSoleTransfer = wholeFile;
}

bool CHttpDownloadTask::onEmptyFileReply() {
    if (m_nFileSize != 0) {
        appLog("download: %s has no bytes, not the %u expected", m_sURL.c_str(), m_nFileSize);
        return false;
    }
    if (!m_pFile->createEmpty()) {
        appLog("download: cannot create the files of %s", m_pFile->getFilePath().c_str());
        return false;
    }
    return true;
}

}  // namespace tessel
