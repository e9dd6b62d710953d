#include "CHttpDownloadTransfer.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "CHttpDownloadTask.h"
#include "CNetTransfer.h"
#include "HttpDownloadFile.h"
#include "HttpUrl.h"
#include "TDnsJob.h"
#include "app_os.h"

namespace tessel {

namespace {

const double kLookupTimeoutMs = 15000;
const double kConnectTimeoutMs = 15000;
const double kNoDataTimeoutMs = 30000;
const int kMaxServerCloses = 5; // the sixth close in a row fails the fragment
const unsigned int kWriteBlock = 65536;
const int kRecvBufferSize = 65536;

double now() {
    return static_cast<double>(appGetCurTime());
}

std::atomic<CHttpDownloadTransfer::RaceHook> g_raceHook{nullptr};

void raceHook(CHttpDownloadTransfer::ERacePoint point, CNetTransfer* connection) {
    CHttpDownloadTransfer::RaceHook hook = g_raceHook.load();
    if (hook)
        hook(point, connection);
}

// Reads a run of decimal digits; false when there is none or it overflows 64 bits.
bool readNumber(const char*& p, uint64_t& v) {
    if (*p < '0' || *p > '9')
        return false;
    v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (v > (UINT64_MAX - 9) / 10)
            return false;
        v = v * 10 + static_cast<uint64_t>(*p - '0');
    }
    return true;
}

// A Content-Length field that says 0 (and not a number too large to read).
bool isZeroLength(const char* text) {
    if (!text)
        return false;
    while (*text == ' ' || *text == '\t')
        ++text;
    if (*text != '0')
        return false;
    while (*text == '0')
        ++text;
    while (*text == ' ' || *text == '\t')
        ++text;
    return *text == '\0';
}

// "bytes first-last/complete", where complete may be "*" (then 0).
bool parseContentRange(const char* text, uint64_t& first, uint64_t& last, uint64_t& complete) {
    if (!text || strncmp(text, "bytes ", 6) != 0)
        return false;
    const char* p = text + 6;
    if (!readNumber(p, first) || *p++ != '-' || !readNumber(p, last) || *p++ != '/')
        return false;
    if (*p == '*' && p[1] == '\0') {
        complete = 0;
        return true;
    }
    return readNumber(p, complete) && *p == '\0';
}

} // namespace

CHttpDownloadTransfer::CHttpDownloadTransfer(const char* url, HttpDownloadFile* file, CHttpDownloadTask* task,
                                             CHttpDownloadListener* listener, unsigned int fragmentCount,
                                             unsigned int reserved)
    : m_pNetTransfer(new CNetTransfer(PROTOCOL_TCP)), m_stUnPackerAdapter(*this), m_stHeadUnPacker(m_stUnPackerAdapter),
      m_nHostPort(80), m_nFragmentIndex(0), m_pDnsJob(nullptr), m_nState(DL_STATE_IDLE), m_pListener(listener),
      m_nRetryCount(0), m_pFile(file), m_pTask(task), m_dLookupTime(0), m_dConnectTime(0), m_dLastDataTime(0),
      m_nRequestFrom(0), m_bSizeKnownAtRequest(false), m_vRecvBuffer(kRecvBufferSize) {
    THttpUrl u;
    if (parseHttpUrl(url, u)) {
        m_sURL = u.url;
        m_sHost = u.host;
        m_nHostPort = u.port;
        m_sPath = u.path;
        m_stHeadPacker.setRequestURI(m_sPath);
        m_stHeadPacker.setField("Host", httpHostField(m_sHost, m_nHostPort));
    } else {
        appLog("download: cannot use the URL %s", url ? url : "(null)");
    }
    m_stHeadPacker.setRequestMethod("GET");
    (void)fragmentCount; // accepted for the task's call; nothing here depends on them
    (void)reserved;
}

CHttpDownloadTransfer::~CHttpDownloadTransfer() {
    delete m_pNetTransfer;
    if (m_pDnsJob)
        m_pDnsJob->release();
}

void CHttpDownloadTransfer::setRaceHook(RaceHook hook) {
    g_raceHook.store(hook);
}

float CHttpDownloadTransfer::getDownloadProgress() const {
    unsigned int total = m_pFile->getFileSizeTotal();
    return total == 0 ? 0.0f : static_cast<float>(m_pFile->getFileSizeDownloaded()) / static_cast<float>(total);
}

unsigned int CHttpDownloadTransfer::getFileSizeDownloaded() const {
    return m_pFile->getFileSizeDownloaded();
}

unsigned int CHttpDownloadTransfer::getFileSizeTotal() const {
    return m_pFile->getFileSizeTotal();
}

void CHttpDownloadTransfer::fail(eDownloadError error) {
    m_nState = DL_STATE_IDLE;
    if (m_pListener)
        m_pListener->onError(this, m_pTask, error);
}

bool CHttpDownloadTransfer::startDownloadRequest(unsigned int index, bool restart) {
    if (m_nState >= DL_STATE_CONNECT)
        return false;
    m_nFragmentIndex = index;
    if (m_pFile->getFileSizeTotal() != 0) {
        if (!m_pFile->getFlagmentByIndex(index))
            return true;
        if (m_pFile->hasFlagmentDownloadFinished(index)) {
            m_nState = DL_STATE_FRAGMENT_DONE;
            return true;
        }
    }
    if (!m_pNetTransfer)
        m_pNetTransfer = new CNetTransfer(PROTOCOL_TCP);
    if (restart)
        m_pFile->resetFlagmentByIndex(index);
    if (m_pDnsJob) {
        m_dLookupTime = now(); // the address looked up before is reused
        m_nState = DL_STATE_LOOKUP;
    } else {
        m_nState = DL_STATE_CONNECT;
    }
    return true;
}

void CHttpDownloadTransfer::connect() {
    unsigned int address = 0;
    if (parseDottedAddress(m_sHost, address)) {
        m_pNetTransfer->connect(address, static_cast<unsigned short>(m_nHostPort));
        m_dConnectTime = now();
        m_nState = DL_STATE_CONNECTING;
        return;
    }
    m_pDnsJob = TDnsJob::start(m_sHost);
    if (!m_pDnsJob)
        return; // the next pass tries again
    m_dLookupTime = now();
    m_nState = DL_STATE_LOOKUP;
}

void CHttpDownloadTransfer::handle() {
    switch (m_nState) {
    case DL_STATE_CONNECT:
        connect();
        break;
    case DL_STATE_CONNECTING:
        if (m_pNetTransfer->isConnected()) {
            onServerConnected();
        } else if (m_pNetTransfer->isNotConnect()) {
            // Refused or unreachable: nothing is under way, so waiting out the limit is pointless.
            int code = 0;
            m_pNetTransfer->error(code);
            appLog("download: cannot connect to %s (error %d)", m_sURL.c_str(), code);
            fail(DOWNLOAD_ERR_CONNECT_TIMEOUT);
        } else if (now() - m_dConnectTime > kConnectTimeoutMs) {
            fail(DOWNLOAD_ERR_CONNECT_TIMEOUT);
        }
        break;
    case DL_STATE_LOOKUP:
        if (m_pDnsJob && m_pDnsJob->address.load() != 0) {
            m_pNetTransfer->connect(m_pDnsJob->address.load(), static_cast<unsigned short>(m_nHostPort));
            m_nState = DL_STATE_CONNECTING;
            m_dConnectTime = now();
        } else if (now() - m_dLookupTime > kLookupTimeoutMs) {
            fail(DOWNLOAD_ERR_DNS_TIMEOUT);
        }
        break;
    case DL_STATE_REQUEST_SENT:
        if (recvData() > 0) {
            if (m_stHeadUnPacker.hasHeaderParsed()) {
                onHttpHeaderParsed();
            } else if (m_stHeadUnPacker.isHeadOverLimit()) {
                appLog("download: reply head from %s passed %d bytes without ending; reply not used", m_sURL.c_str(),
                       CHttpHeadUnPacker::kMaxHead);
                fail(DOWNLOAD_ERR_NO_LENGTH);
            }
        } else {
            checkErrorOnRecv();
        }
        break;
    case DL_STATE_RECEIVING:
        if (recvData() > 0) {
            onDataRecved();
        } else {
            checkErrorOnRecv();
        }
        break;
    default:
        break;
    }
}

void CHttpDownloadTransfer::onServerConnected() {
    unsigned int from = 0;
    unsigned int to = 0;
    TDownloadFragment* f = m_pFile->getFlagmentByIndex(m_nFragmentIndex);
    m_bSizeKnownAtRequest = m_pFile->getFileSizeTotal() != 0 && f;
    if (m_bSizeKnownAtRequest) {
        from = f->offset + f->done;
        to = f->offset + f->length - 1;
        // Always a closed range: setRange would read a last byte of 0 as "to the end".
        m_stHeadPacker.setField("Range", "bytes=" + std::to_string(from) + "-" + std::to_string(to));
    } else {
        m_stHeadPacker.setRange(0, 0); // open: the reply sizes the file
    }
    // Only bytes of the file already begun: a changed one comes back whole, as a 200.
    const std::string& validator = m_pFile->getValidator();
    if (m_bSizeKnownAtRequest && !validator.empty()) {
        m_stHeadPacker.setField("If-Range", validator);
    } else {
        m_stHeadPacker.removeField("If-Range");
    }
    m_nRequestFrom = from;
    std::string head;
    m_stHeadPacker.compose(head);
    m_stSync.lock();
    m_vContentData.clear();
    m_stSync.unlock();
    int taken = m_pNetTransfer->send(head.data(), static_cast<int>(head.size()));
    if (taken != static_cast<int>(head.size())) {
        fail(DOWNLOAD_ERR_SEND);
        return;
    }
    m_stHeadUnPacker.clear();
    m_dLastDataTime = now();
    m_nState = DL_STATE_REQUEST_SENT;
}

int CHttpDownloadTransfer::recvData() {
    int taken = 0;
    // Bounded per pass: at most one more socket buffer once 64 KiB were taken.
    while (taken <= 65535) {
        int n = m_pNetTransfer->recv(m_vRecvBuffer.data(), kRecvBufferSize);
        if (n <= 0)
            break;
        taken += n;
        m_dLastDataTime = now();
        m_stHeadUnPacker.input(m_vRecvBuffer.data(), n);
    }
    return taken;
}

void CHttpDownloadTransfer::OnRecvContentData(const char* data, int len) {
    if (!data || len <= 0)
        return;
    m_stSync.lock();
    m_vContentData.insert(m_vContentData.end(), data, data + len);
    m_stSync.unlock();
}

void CHttpDownloadTransfer::checkErrorOnRecv() {
    raceHook(RACE_NO_BYTES, m_pNetTransfer);
    if (m_pNetTransfer->isConnected()) {
        raceHook(RACE_SEEN_CONNECTED, m_pNetTransfer);
        // An error shows before the state does while the socket threads end the
        // connection; the next pass sees it idle and learns whether the server closed.
        if (now() - m_dLastDataTime > kNoDataTimeoutMs)
            fail(DOWNLOAD_ERR_RECV);
        return;
    }
    // Idle: everything the connection received is listed by now. Bytes that came
    // with the close are this reply's and are read before the close counts.
    if (m_pNetTransfer->available() > 0)
        return;
    m_nState = DL_STATE_IDLE;
    if (!m_pNetTransfer->isServerClosed()) {
        fail(DOWNLOAD_ERR_CLOSED);
        return;
    }
    if (m_nRetryCount++ < kMaxServerCloses) {
        // Asks again for the rest of the same fragment; bytes not yet written are dropped.
        startDownloadRequest(m_nFragmentIndex, false);
        return;
    }
    fail(DOWNLOAD_ERR_RECV);
}

// What the reply head says about the bytes that follow. fileSize: the whole
// file's size it implies. Once the size is known, a reply naming another size
// is another file; a 200 of the known size is the whole file from byte 0.
CHttpDownloadTransfer::EReply CHttpDownloadTransfer::judgeReply(unsigned int& fileSize) {
    int length = m_stHeadUnPacker.getContentLength();
    std::string status = m_stHeadUnPacker.getStatusCode();
    const unsigned int known = m_bSizeKnownAtRequest ? m_pFile->getFileSizeTotal() : 0;
    if (status == "416" && known != 0) {
        // The bytes asked for are past the end of what the server has now: the
        // file shrank below what was already written.
        fileSize = 0;
        return REPLY_OTHER_FILE;
    }
    if (status == "200" && known == 0 && isZeroLength(m_stHeadUnPacker.getField("Content-Length"))) {
        fileSize = 0;
        return REPLY_EMPTY_FILE;
    }
    if (length <= 0) {
        appLog("download: reply %s from %s has no Content-Length", status.c_str(), m_sURL.c_str());
        return REPLY_UNUSABLE;
    }
    if (status == "200") {
        // The server ignored the range and sends the whole file.
        fileSize = static_cast<unsigned int>(length);
        if (known != 0 && fileSize != known)
            return REPLY_OTHER_FILE;
        return REPLY_WHOLE_FILE;
    }
    if (status != "206") {
        appLog("download: %s answered status %s; reply not used", m_sURL.c_str(), status.c_str());
        return REPLY_UNUSABLE;
    }
    uint64_t first = 0, last = 0, complete = 0;
    const char* range = m_stHeadUnPacker.getField("Content-Range");
    if (!parseContentRange(range, first, last, complete) || first != m_nRequestFrom || last < first ||
        (complete != 0 && (complete <= last || complete > 0xFFFFFFFFu))) {
        appLog("download: %s sent the range \"%s\" for byte %u; reply not used", m_sURL.c_str(), range ? range : "",
               m_nRequestFrom);
        return REPLY_UNUSABLE;
    }
    if (known != 0) {
        if (complete != 0 && complete != known) {
            fileSize = static_cast<unsigned int>(complete);
            return REPLY_OTHER_FILE;
        }
        TDownloadFragment* f = m_pFile->getFlagmentByIndex(m_nFragmentIndex);
        if (!f || last > static_cast<uint64_t>(f->offset) + f->length - 1) {
            appLog("download: %s sent the range \"%s\" past fragment %u; reply not used", m_sURL.c_str(), range,
                   m_nFragmentIndex);
            return REPLY_UNUSABLE;
        }
    }
    // A partial answer to the open first request still names the whole size.
    fileSize = complete != 0 ? static_cast<unsigned int>(complete) : static_cast<unsigned int>(length);
    return REPLY_RANGE;
}

// The reply's strong ETag, else its Last-Modified; empty when it has neither. A
// weak ETag cannot vouch for single bytes, so it never goes into If-Range.
std::string CHttpDownloadTransfer::replyValidator() const {
    const char* etag = m_stHeadUnPacker.getField("ETag");
    if (etag && *etag && strncmp(etag, "W/", 2) != 0)
        return etag;
    const char* modified = m_stHeadUnPacker.getField("Last-Modified");
    return modified ? modified : "";
}

void CHttpDownloadTransfer::onHttpHeaderParsed() {
    unsigned int fileSize = 0;
    EReply reply = judgeReply(fileSize);
    if (reply == REPLY_UNUSABLE) {
        fail(DOWNLOAD_ERR_NO_LENGTH);
        return;
    }
    if (reply == REPLY_EMPTY_FILE) {
        // No byte follows the head: the empty file is made, and the task finishes it.
        if (!m_pTask->onEmptyFileReply()) {
            fail(DOWNLOAD_ERR_NO_LENGTH);
            return;
        }
        if (m_pListener)
            m_pListener->onStarted(this, m_pTask);
        m_nState = DL_STATE_FRAGMENT_DONE;
        delete m_pNetTransfer; // closes the connection
        m_pNetTransfer = nullptr;
        return;
    }
    if (reply == REPLY_OTHER_FILE) {
        // Its bytes would splice two files: the next start begins at byte 0.
        if (m_stHeadUnPacker.getStatusCode() == "416") {
            appLog("download: %s has no byte %u now (416); starting again from byte 0", m_sURL.c_str(), m_nRequestFrom);
        } else {
            appLog("download: %s now has %u bytes, not %u; starting again from byte 0", m_sURL.c_str(), fileSize,
                   m_pFile->getFileSizeTotal());
        }
        m_pFile->reset();
        fail(DOWNLOAD_ERR_NO_LENGTH);
        return;
    }
    if (m_pFile->getFileSizeTotal() == 0 || reply == REPLY_WHOLE_FILE) {
        // The reply sizes the file (the first reply asked for it all), or it is
        // the whole file: then it is written as one fragment from byte 0. Its
        // validator is kept with the new files for every later resume.
        m_pFile->setValidator(replyValidator());
        m_pTask->onHttpHeaderFirstParsed(fileSize, reply == REPLY_WHOLE_FILE ? this : nullptr);
        m_nFragmentIndex = reply == REPLY_WHOLE_FILE ? 0 : m_nFragmentIndex;
        m_nRequestFrom = 0;
        if (!m_pFile->getFlagmentByIndex(m_nFragmentIndex)) {
            appLog("download: cannot create the files of %s", m_pFile->getFilePath().c_str());
            fail(DOWNLOAD_ERR_WRITE);
            return;
        }
    }
    m_nState = DL_STATE_RECEIVING;
    if (m_pListener)
        m_pListener->onStarted(this, m_pTask);
    onDataRecved();
}

void CHttpDownloadTransfer::onDataRecved() {
    m_stSync.lock();
    TDownloadFragment* f = m_pFile->getFlagmentByIndex(m_nFragmentIndex);
    if (!f) {
        m_stSync.unlock();
        fail(DOWNLOAD_ERR_WRITE);
        return;
    }
    unsigned int buffered = static_cast<unsigned int>(m_vContentData.size());
    unsigned int remaining = f->length - f->done;
    if (buffered < kWriteBlock && buffered < remaining) {
        m_stSync.unlock();
        return; // keep buffering
    }
    m_nRetryCount = 0;
    unsigned int n = buffered < remaining ? buffered : remaining;
    if (n > 0 && !m_pFile->appendBufferToTempFile(m_nFragmentIndex, m_vContentData.data(), n)) {
        m_stSync.unlock();
        fail(DOWNLOAD_ERR_WRITE);
        return;
    }
    m_vContentData.clear(); // bytes past the fragment's end are dropped
    bool complete = m_pFile->hasFlagmentDownloadFinished(m_nFragmentIndex);
    m_stSync.unlock();
    if (m_pListener)
        m_pListener->onRecving(this, m_pTask);
    if (complete) {
        m_nState = DL_STATE_FRAGMENT_DONE;
        delete m_pNetTransfer; // closes the connection
        m_pNetTransfer = nullptr;
    }
}

} // namespace tessel
