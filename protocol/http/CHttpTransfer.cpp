#include "CHttpTransfer.h"

#include <strings.h>

#include <cstring>

#include "CNetTransfer.h"
#include "HttpUrl.h"
#include "TDnsJob.h"
#include "app_os.h"

namespace tessel {

namespace {

const int64_t kMaxConnectionAgeMs = 120000;
const int kReadPiece = 1024;

int64_t now() {
    return static_cast<int64_t>(appGetCurTime());
}

} // namespace

CHttpTransfer::CHttpTransfer()
    : m_pNetTransfer(new CNetTransfer(PROTOCOL_TCP)), m_stUnPackerAdapter(*this), m_stHeadUnPacker(m_stUnPackerAdapter),
      m_nHostPort(80), m_pDnsJob(nullptr), m_bDnsConnectIssued(false), m_llConnectTime(now()) {}

CHttpTransfer::~CHttpTransfer() {
    delete m_pNetTransfer;
    if (m_pDnsJob)
        m_pDnsJob->release();
}

bool CHttpTransfer::setURL(const char* url) {
    THttpUrl u;
    if (!parseHttpUrl(url, u)) {
        appLog("http: cannot use the URL %s", url ? url : "(null)");
        return false;
    }
    m_sURL = u.url;
    m_sHost = u.host;
    m_nHostPort = u.port;
    m_sPath = u.path;
    initHead();
    return true;
}

void CHttpTransfer::initHead() {
    m_stHeadPacker.setRequestURI(m_sPath);
    m_stHeadPacker.setField("Host", httpHostField(m_sHost, m_nHostPort));
}

void CHttpTransfer::setHostPort(int port) {
    m_nHostPort = port;
}

void CHttpTransfer::connect() {
    m_llConnectTime = now();
    unsigned int address = 0;
    if (parseDottedAddress(m_sHost, address)) {
        m_pNetTransfer->connect(address, static_cast<unsigned short>(m_nHostPort));
        m_bConnectIssued = true;
        return;
    }
    if (m_pDnsJob) {
        // The host is looked up once per transfer; reconnects reuse its address.
        if (m_pNetTransfer->isNotConnect() && m_pDnsJob->address.load() != 0)
            m_bDnsConnectIssued = false;
        return;
    }
    m_pDnsJob = TDnsJob::start(m_sHost);
    if (!m_pDnsJob)
        appLog("http: cannot start the host lookup of %s", m_sHost.c_str());
}

bool CHttpTransfer::isNotConnect() {
    return m_pNetTransfer->isNotConnect();
}

bool CHttpTransfer::isConnected() {
    return m_pNetTransfer->isConnected();
}

bool CHttpTransfer::connectionLost(int& code) {
    code = 0;
    if (!m_bConnectIssued || (m_pDnsJob && !m_bDnsConnectIssued))
        return false;
    // A connect request leaves the idle state at once, so idle now means it ended.
    if (!m_pNetTransfer->isNotConnect() || m_pNetTransfer->available() > 0)
        return false;
    m_pNetTransfer->error(code);
    return true;
}

int CHttpTransfer::send(const char* data, int len) {
    // Nothing to send would leave a request outstanding that never goes out.
    if (!data || len <= 0 || !m_vSendData.empty())
        return 0;
    m_vSendData.assign(data, data + len);
    m_bRequestOutstanding = true;
    if (m_pNetTransfer->isNotConnect())
        connect();
    return 1;
}

int CHttpTransfer::sendData(const char* data, int len) {
    if (!m_pNetTransfer->isConnected())
        return 0;
    if (len < 0)
        len = 0;
    m_stHeadPacker.setContentLength(static_cast<unsigned int>(len));
    std::string head;
    m_stHeadPacker.compose(head);
    if (len > 0 && data)
        head.append(data, static_cast<size_t>(len));
    m_pNetTransfer->send(head.data(), static_cast<int>(head.size()));
    return 1;
}

bool CHttpTransfer::error(EError& e) {
    if (m_pDnsJob && m_pDnsJob->failed.load()) {
        e = HTTP_ERR_DNS;
        return true;
    }
    if (now() - m_llConnectTime <= kMaxConnectionAgeMs || m_bRequestOutstanding) {
        e = HTTP_ERR_NONE;
        return false;
    }
    e = HTTP_ERR_TIMEOUT;
    return true;
}

int CHttpTransfer::recvContentData(char* dst, int len) {
    if (!dst || len <= 0)
        return 0;
    int n = len < static_cast<int>(m_vContentData.size()) ? len : static_cast<int>(m_vContentData.size());
    if (n > 0)
        memcpy(dst, m_vContentData.data(), static_cast<size_t>(n));
    return n;
}

int CHttpTransfer::getReceivedContentDataLen() {
    return static_cast<int>(m_vContentData.size());
}

bool CHttpTransfer::isChunked() {
    // Coding names are case-insensitive; "gzip, chunked" is framed by its last one.
    const char* te = m_stHeadUnPacker.getField("Transfer-Encoding");
    if (!te)
        return false;
    const char* last = strrchr(te, ',');
    last = last ? last + 1 : te;
    while (*last == ' ' || *last == '\t')
        ++last;
    size_t n = strlen(last);
    while (n > 0 && (last[n - 1] == ' ' || last[n - 1] == '\t'))
        --n;
    return n == 7 && strncasecmp(last, "chunked", 7) == 0;
}

bool CHttpTransfer::isBodyOverLimit() {
    if (!m_bOverLimit && m_stHeadUnPacker.hasHeaderParsed() && m_stHeadUnPacker.getContentLength() > kMaxReplyBody) {
        m_bOverLimit = true;
        m_vContentData.clear();
    }
    return m_bOverLimit;
}

bool CHttpTransfer::isBodyComplete() {
    if (!m_stHeadUnPacker.hasHeaderParsed() || isBodyOverLimit())
        return false;
    if (isChunked())
        return m_stChunked.result() == HttpChunkedDecoder::DONE;
    if (!m_stHeadUnPacker.getField("Content-Length"))
        return false;
    return static_cast<int>(m_vContentData.size()) >= m_stHeadUnPacker.getContentLength();
}

void CHttpTransfer::clearOnce() {
    m_vContentData.clear();
    m_stChunked.reset();
    m_llBodyTaken = 0;
    m_bOverLimit = false;
    m_bRequestOutstanding = false;
    m_stHeadPacker.clear();
    initHead();
    m_stHeadUnPacker.clear();
}

void CHttpTransfer::handle() {
    if (m_pDnsJob && m_pDnsJob->address.load() != 0 && !m_bDnsConnectIssued) {
        m_bDnsConnectIssued = true;
        m_bConnectIssued = true;
        m_pNetTransfer->connect(m_pDnsJob->address.load(), static_cast<unsigned short>(m_nHostPort));
    }
    if (m_pNetTransfer->isConnected() && !m_vSendData.empty()) {
        sendData(m_vSendData.data(), static_cast<int>(m_vSendData.size()));
        m_vSendData.clear();
    }
    char piece[kReadPiece];
    while (m_pNetTransfer->available() > 0) {
        int n = m_pNetTransfer->recv(piece, kReadPiece);
        if (n <= 0)
            break;
        m_stHeadUnPacker.input(piece, n);
    }
    if (m_stHeadUnPacker.isHeadOverLimit() && !m_bOverLimit) {
        appLog("http: reply head from %s passed %d bytes without ending; reply refused", m_sURL.c_str(),
               CHttpHeadUnPacker::kMaxHead);
        m_bOverLimit = true;
        m_vContentData.clear();
    }
    int code = 0;
    m_pNetTransfer->error(code); // socket errors show as "not connected" to the user
}

void CHttpTransfer::OnRecvContentData(const char* data, int len) {
    if (!data || len <= 0 || isBodyOverLimit())
        return;
    m_llBodyTaken += len;
    if (m_llBodyTaken > kMaxReplyBody) {
        // Outside input may cost memory only up to the cap: the reply is dropped whole.
        m_bOverLimit = true;
        m_vContentData.clear();
        m_vContentData.shrink_to_fit();
        return;
    }
    if (!isChunked()) {
        m_vContentData.insert(m_vContentData.end(), data, data + len);
        return;
    }
    HttpChunkedDecoder::EResult before = m_stChunked.result();
    if (before == HttpChunkedDecoder::DONE) {
        appLog("http: %d bytes after the end of a chunked reply dropped", len);
        return;
    }
    // Each piece is decoded once, where it left off: linear in the reply's size.
    if (m_stChunked.feed(data, len, m_vContentData) == HttpChunkedDecoder::DAMAGED &&
        before != HttpChunkedDecoder::DAMAGED) {
        // The reply stays incomplete; the request's time-out ends it.
        appLog("http: damaged chunked reply body (%lld bytes so far)", static_cast<long long>(m_llBodyTaken));
    }
}

} // namespace tessel
