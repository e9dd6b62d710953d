// One connection of a download task: fetches one fragment at a time with a GET
// carrying a Range field, writes what arrives through the task's file in
// blocks of at least 64 KiB, retries a fragment when the server closes, and
// reports to the listener. Driven by its task's handle() on the download
// thread; time-outs are measured with appGetCurTime.
#pragma once

#include <string>
#include <vector>

#include "CHttpDownloadListener.h"
#include "CHttpHeadPacker.h"
#include "CHttpHeadUnPacker.h"
#include "app_thread.h"

namespace tessel {

class CNetTransfer;
class HttpDownloadFile;
struct TDnsJob;

class CHttpDownloadTransfer {
public:
    enum EDownloadState {
        DL_STATE_FRAGMENT_DONE = 0,
        DL_STATE_IDLE = 1, // also after an error
        DL_STATE_CONNECT = 3,
        DL_STATE_CONNECTING = 4,
        DL_STATE_LOOKUP = 5,
        DL_STATE_REQUEST_SENT = 6,
        DL_STATE_RECEIVING = 7,
    };

    CHttpDownloadTransfer(const char* url, HttpDownloadFile* file, CHttpDownloadTask* task,
                          CHttpDownloadListener* listener, unsigned int fragmentCount, unsigned int reserved);
    virtual ~CHttpDownloadTransfer();

    // False while busy (state 3 or higher).
    bool startDownloadRequest(unsigned int index, bool restart);
    void handle();
    virtual void OnRecvContentData(const char* data, int len);

    int getState() const { return m_nState; }
    float getDownloadProgress() const;
    unsigned int getFileSizeDownloaded() const;
    unsigned int getFileSizeTotal() const;
    unsigned int getFlagmentIndex() const { return m_nFragmentIndex; }

    // Test seam: when set, called on the download thread where a socket close can
    // race a pass: a pass that read nothing is about to judge the connection
    // (RACE_NO_BYTES), or has just seen it connected (RACE_SEEN_CONNECTED).
    enum ERacePoint { RACE_NO_BYTES, RACE_SEEN_CONNECTED };
    typedef void (*RaceHook)(ERacePoint point, CNetTransfer* connection);
    static void setRaceHook(RaceHook hook);

private:
    class CHttpHeadUnPackerAdapter : public CHttpHeadUnPackerObserver {
    public:
        explicit CHttpHeadUnPackerAdapter(CHttpDownloadTransfer& owner) : m_owner(owner) {}
        void notifyContentData(const char* data, int len) override { m_owner.OnRecvContentData(data, len); }

    private:
        CHttpDownloadTransfer& m_owner;
    };

    CHttpDownloadTransfer(const CHttpDownloadTransfer&) = delete;
    CHttpDownloadTransfer& operator=(const CHttpDownloadTransfer&) = delete;
    void connect();
    void onServerConnected();
    int recvData();
    void checkErrorOnRecv();
    void onHttpHeaderParsed();
    void onDataRecved();
    enum EReply {
        REPLY_RANGE,      // the bytes asked for
        REPLY_WHOLE_FILE, // a 200: the whole file from byte 0
        REPLY_OTHER_FILE, // another size than the known one, or a 416 to a resume: the file changed
        REPLY_UNUSABLE,   // no length, another status, or another range
        REPLY_EMPTY_FILE, // a 200 of length 0 to the first request: a file of no bytes
    };
    EReply judgeReply(unsigned int& fileSize);
    std::string replyValidator() const;
    void fail(eDownloadError error);

    CNetTransfer* m_pNetTransfer;
    CHttpHeadUnPackerAdapter m_stUnPackerAdapter;
    CHttpHeadUnPacker m_stHeadUnPacker;
    CHttpHeadPacker m_stHeadPacker;
    int m_nHostPort;
    std::string m_sURL;
    std::string m_sHost;
    std::string m_sPath;
    std::vector<unsigned char> m_vContentData;
    CThreadSync m_stSync;
    unsigned int m_nFragmentIndex;
    TDnsJob* m_pDnsJob;
    int m_nState;
    CHttpDownloadListener* m_pListener;
    int m_nRetryCount;
    HttpDownloadFile* m_pFile;
    CHttpDownloadTask* m_pTask;
    double m_dLookupTime;
    double m_dConnectTime;
    double m_dLastDataTime;
    unsigned int m_nRequestFrom; // first byte the current request asked for
    bool m_bSizeKnownAtRequest;  // the file's size was known when the request went out
    std::vector<char> m_vRecvBuffer;
};

} // namespace tessel
