// What the patch downloader reports, on its own thread, while it holds its
// task list lock: progress, completion and the reason a download failed.
#pragma once

namespace tessel {

class CHttpDownloadTransfer;
class CHttpDownloadTask;

enum eDownloadError {
    DOWNLOAD_ERR_DNS_TIMEOUT = 0,      // no address within 15000 ms
    DOWNLOAD_ERR_CONNECT_TIMEOUT = 1,  // refused, or not connected within 15000 ms
    DOWNLOAD_ERR_SEND = 2,             // the request head was not taken
    DOWNLOAD_ERR_RECV = 3,             // 30000 ms without data, or the sixth server close
    DOWNLOAD_ERR_CLOSED = 4,           // the connection failed or dropped without a close from the server
    DOWNLOAD_ERR_NO_LENGTH = 5,        // the reply gave no usable body, or the file changed on the server
    DOWNLOAD_ERR_WRITE = 6,            // a file write, the checksum or the final move failed
};

class CHttpDownloadListener {
public:
    virtual ~CHttpDownloadListener() {}
    virtual void onStarted(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task) = 0;
    virtual void onRecving(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task) = 0;
    virtual void onFinished(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task) = 0;
    virtual void onError(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task, eDownloadError error) = 0;
};

}  // namespace tessel
