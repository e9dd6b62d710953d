#include "CHttpTransfer.h"

#include <cstring>

#include "CNetTransfer.h"
#include "HttpChunked.h"
#include "HttpUrl.h"
#include "TDnsJob.h"
#include "app_os.h"

namespace tessel {

namespace {

const int64_t kMaxConnectionAgeMs = 120000;
const int kReadPiece = 1024;

int64_t now() { return static_cast<int64_t>(appGetCurTime()); }

}  // namespace

CHttpTransfer::CHttpTransfer()
    : m_pNetTransfer(new CNetTransfer(PROTOCOL_TCP)),
      m_stUnPackerAdapter(*this),
      m_stHeadUnPacker(m_stUnPackerAdapter),
      m_nHostPort(80),
      m_pDnsJob(nullptr),
      m_bDnsConnectIssued(false),
      m_llConnectTime(now()) {}

CHttpTransfer::~CHttpTransfer() {
    delete m_pNetTransfer;
    if (m_pDnsJob) m_pDnsJob->release();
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

void CHttpTransfer::setHostPort(int port) { m_nHostPort = port; }

void CHttpTransfer::connect() {
    m_llConnectTime = now();
    unsigned int address = 0;
    if (parseDottedAddress(m_sHost, address)) {
        m_pNetTransfer->connect(address, static_cast<unsigned short>(m_nHostPort));
        return;
    }
    if (m_pDnsJob) {
        // The host is looked up once per transfer; reconnects reuse its address.
        if (m_pNetTransfer->isNotConnect() && m_pDnsJob->address.load() != 0) m_bDnsConnectIssued = false;
        return;
    }
    m_pDnsJob = TDnsJob::start(m_sHost);
    if (!m_pDnsJob) appLog("http: cannot start the host lookup of %s", m_sHost.c_str());
}

bool CHttpTransfer::isNotConnect() { return m_pNetTransfer->isNotConnect(); }

bool CHttpTransfer::isConnected() { return m_pNetTransfer->isConnected(); }

int CHttpTransfer::send(const char* data, int len) {
    if (!m_vSendData.empty()) return 0;
    if (data && len > 0) m_vSendData.assign(data, data + len);
    m_bRequestOutstanding = true;
    if (m_pNetTransfer->isNotConnect()) connect();
    return 1;
}

int CHttpTransfer::sendData(const char* data, int len) {
    if (!m_pNetTransfer->isConnected()) return 0;
    if (len < 0) len = 0;
    m_stHeadPacker.setContentLength(static_cast<unsigned int>(len));
    std::string head;
    m_stHeadPacker.compose(head);
    if (len > 0 && data) head.append(data, static_cast<size_t>(len));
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
    if (!dst || len <= 0) return 0;
    int n = len < static_cast<int>(m_vContentData.size()) ? len : static_cast<int>(m_vContentData.size());
    if (n > 0) memcpy(dst, m_vContentData.data(), static_cast<size_t>(n));
    return n;
}

int CHttpTransfer::getReceivedContentDataLen() { return static_cast<int>(m_vContentData.size()); }

void CHttpTransfer::clearOnce() {
    m_vContentData.clear();
    m_vChunkedRaw.clear();
    m_bChunkedDone = false;
    m_bChunkedDamaged = false;
    m_bRequestOutstanding = false;
    m_stHeadPacker.clear();
    initHead();
    m_stHeadUnPacker.clear();
}

void CHttpTransfer::handle() {
    if (m_pDnsJob && m_pDnsJob->address.load() != 0 && !m_bDnsConnectIssued) {
        m_bDnsConnectIssued = true;
        m_pNetTransfer->connect(m_pDnsJob->address.load(), static_cast<unsigned short>(m_nHostPort));
    }
    if (m_pNetTransfer->isConnected() && !m_vSendData.empty()) {
        sendData(m_vSendData.data(), static_cast<int>(m_vSendData.size()));
        m_vSendData.clear();
    }
    char piece[kReadPiece];
    while (m_pNetTransfer->available() > 0) {
        int n = m_pNetTransfer->recv(piece, kReadPiece);
        if (n <= 0) break;
        m_stHeadUnPacker.input(piece, n);
    }
    int code = 0;
    m_pNetTransfer->error(code);  // socket errors show as "not connected" to the user
}

void CHttpTransfer::OnRecvContentData(const char* data, int len) {
    if (!data || len <= 0) return;
    const char* te = m_stHeadUnPacker.getField("Transfer-Encoding");
    if (!te || strcmp(te, "chunked") != 0) {
        m_vContentData.insert(m_vContentData.end(), data, data + len);
        return;
    }
    if (m_bChunkedDone) {
        appLog("http: %d bytes after the end of a chunked reply dropped", len);
        return;
    }
    m_vChunkedRaw.insert(m_vChunkedRaw.end(), data, data + len);
    if (m_bChunkedDamaged) {
        m_vContentData = m_vChunkedRaw;
        return;
    }
    std::vector<unsigned char> decoded(m_vChunkedRaw.size());
    int decodedLen = 0;
    int rc = de_chunked(reinterpret_cast<unsigned char*>(m_vChunkedRaw.data()), static_cast<int>(m_vChunkedRaw.size()),
                        decoded.data(), &decodedLen);
    if (rc == 1) {
        m_vContentData.assign(decoded.begin(), decoded.begin() + decodedLen);
        m_bChunkedDone = true;
        return;
    }
    if (rc < 0) {
        // The reply stays incomplete; the request's time-out ends it.
        appLog("http: damaged chunked reply body (%d bytes so far)", static_cast<int>(m_vChunkedRaw.size()));
        m_bChunkedDamaged = true;
    }
    // Until it decodes, the body holds the raw chunked text.
    m_vContentData = m_vChunkedRaw;
}

}  // namespace tessel
