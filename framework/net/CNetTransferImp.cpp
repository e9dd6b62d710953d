// Worker threads of one connection. The connect-and-send thread runs while the
// connection is wanted: it opens the socket, waits for the connect, starts the
// receive thread and drains the send list. The receive thread appends what
// arrives to the receive list until the peer closes, an error occurs or the
// owner closes. Waits use poll (no descriptor limit) with the same time-outs
// as before; close() shuts the socket down so both waits end at once.
#include "CNetTransferImp.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "CPCUtils.h"
#include "app_os.h"

namespace tessel {

namespace {

std::atomic<int> g_liveInstances{0};

const int kIdleSleepMs = 50;
const int kConnectWaitMs = 12000;
const int kSendWaitMs = 2000;
const int kRecvWaitMs = 2000;

bool isTransient(int err) {
    CErrorUtil e(err);
    return e.WOULDBLOCK() || e.INTR() || e.INPROGRESS() || e.AGAIN() || e.NOBUFS();
}

}  // namespace

CNetTransferImp::CNetTransferImp(eProtocolType protocol) : CNetSocket(protocol) {
    memset(&m_stAddr, 0, sizeof(m_stAddr));
    g_liveInstances.fetch_add(1);
}

CNetTransferImp::~CNetTransferImp() {
    for (CBuffer* b : m_lstSend) delete b;
    for (CBuffer* b : m_lstRecv) delete b;
    g_liveInstances.fetch_sub(1);
}

int CNetTransferImp::liveInstances() { return g_liveInstances.load(); }

void CNetTransferImp::addRef() {
    m_stRefSync.lock();
    ++m_nRefCount;
    m_stRefSync.unlock();
}

void CNetTransferImp::release() {
    m_stRefSync.lock();
    bool last = --m_nRefCount == 0;
    m_stRefSync.unlock();
    if (last) delete this;
}

void CNetTransferImp::connect(uint32_t ip, uint16_t port) {
    m_stSendSync.lock();
    int state = m_nState.load();
    if (state != NET_STATE_IDLE) {
        m_stSendSync.unlock();
        return;
    }
    m_nState = NET_STATE_CONNECT_REQUESTED;
    dropReceived();
    memset(&m_stAddr, 0, sizeof(m_stAddr));
    m_stAddr.sin_family = AF_INET;
    m_stAddr.sin_port = htons(port);
    m_stAddr.sin_addr.s_addr = htonl(ip);
    if (!m_bSendRunning) {
        addRef();
        m_bStopSend = false;
        if (CPCUtils::createNormalThread(&CNetTransferImp::thread_transfer, this, m_hSendThread)) {
            m_bSendRunning = true;
        } else {
            // Nothing will connect: back to idle so the owner may try again.
            appLog("net: cannot start the connection thread");
            m_nState = NET_STATE_IDLE;
            m_stSendSync.unlock();
            release();
            return;
        }
    }
    m_stSendSync.signal();
    m_stSendSync.unlock();
}

int CNetTransferImp::send(const void* data, int len) {
    if (!data || len <= 0) return 0;
    CBuffer* b = new CBuffer(len);
    b->attachBack(data, len, len);
    m_stSendSync.lock();
    m_lstSend.push_back(b);
    m_stSendSync.signal();
    m_stSendSync.unlock();
    return len;
}

int CNetTransferImp::getData(void* buf, int len, bool consume) {
    if (!buf || len <= 0) return 0;
    m_stRecvSync.lock();
    if (m_lstRecv.empty()) {
        m_stRecvSync.unlock();
        return 0;
    }
    CBuffer* b = m_lstRecv.front();
    int left = b->getLength() - m_nRecvFrontUsed;
    int n = len < left ? len : left;
    memcpy(buf, b->getBuffer() + m_nRecvFrontUsed, n);
    if (consume) {
        if (n == left) {
            m_lstRecv.pop_front();
            delete b;
            m_nRecvFrontUsed = 0;
        } else {
            m_nRecvFrontUsed += n;
        }
        m_nRecvBytes -= n;
    }
    m_stRecvSync.unlock();
    return n;
}

void CNetTransferImp::wakeWorkers() {
    // Ends a poll in either worker at once; the descriptor itself stays open
    // until the next connect or the deletion.
    if (m_nSocket >= 0) shutdown(m_nSocket, SHUT_RDWR);
    m_stSendSync.signal();
}

void CNetTransferImp::close() {
    m_stSendSync.lock();
    m_bEnding = true;
    m_bStopSend = true;
    m_bStopRecv = true;
    for (CBuffer* b : m_lstSend) delete b;
    m_lstSend.clear();
    m_nError = NET_ERR_NONE;
    m_nState = NET_STATE_IDLE;
    wakeWorkers();
    m_stSendSync.unlock();

    dropReceived();
}

void CNetTransferImp::dropReceived() {
    m_stRecvSync.lock();
    for (CBuffer* b : m_lstRecv) delete b;
    m_lstRecv.clear();
    m_nRecvFrontUsed = 0;
    m_nRecvBytes = 0;
    m_stRecvSync.unlock();
}

void CNetTransferImp::fail(int error, bool peerClosed) {
    m_stSendSync.lock();
    if (!m_bEnding) {
        m_bEnding = true;
        m_nError = error;
        m_bServerClosed = peerClosed;
        m_bStopSend = true;
        m_bStopRecv = true;
        m_nState = NET_STATE_IDLE;
        wakeWorkers();
    }
    m_stSendSync.unlock();
}

void* CNetTransferImp::thread_transfer(void* arg) {
    // Nobody joins a connection thread: it ends on its own and the last
    // reference frees the connection.
    pthread_detach(pthread_self());
    static_cast<CNetTransferImp*>(arg)->runTransfer();
    pthread_t self = pthread_self();
    CPCUtils::exitNormalThread(self);
    return nullptr;
}

void* CNetTransferImp::thread_recv(void* arg) {
    pthread_detach(pthread_self());
    static_cast<CNetTransferImp*>(arg)->runRecv();
    pthread_t self = pthread_self();
    CPCUtils::exitNormalThread(self);
    return nullptr;
}

void CNetTransferImp::runTransfer() {
    for (;;) {
        if (m_bStopSend.load()) {
            m_stSendSync.lock();
            if (m_bStopSend && m_nState == NET_STATE_CONNECT_REQUESTED) {
                // A connect() after the stop request keeps this thread.
                m_bStopSend = false;
                m_stSendSync.unlock();
                continue;
            }
            if (m_bStopSend) {
                m_bSendRunning = false;
                m_stSendSync.unlock();
                break;
            }
            m_stSendSync.unlock();
        }
        if (m_nState.load() == NET_STATE_IDLE) {
            CPCUtils::msleep(kIdleSleepMs);
            continue;
        }
        thread_transfer_connect();
        thread_transfer_send();
    }
    release();  // may delete this
}

void CNetTransferImp::thread_transfer_connect() {
    int state = m_nState.load();
    if (state == NET_STATE_CONNECT_REQUESTED) {
        m_stSendSync.lock();
        if (m_bStopSend || m_nState != NET_STATE_CONNECT_REQUESTED) {
            m_stSendSync.unlock();
            return;
        }
        if (m_bRecvRunning) {
            // The previous connection's receive thread still owns the descriptor.
            m_stSendSync.unlock();
            CPCUtils::msleep(10);
            return;
        }
        m_bEnding = false;
        m_bServerClosed = false;
        // The last connection's receive thread has ended: whatever it left
        // unread goes now, so it can never be read as this connection's bytes.
        dropReceived();
        m_nState = NET_STATE_CONNECTING;
        m_nError = NET_ERR_NONE;
        sockaddr_in addr = m_stAddr;
        int rc = CNetSocket::connect(reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        int err = porting_errno();
        if (rc == 0) {
            m_nState = NET_STATE_CONNECTED;
            startRecvThread();
        } else if (rc == -1) {
            CErrorUtil e(err);
            if (!(e.INPROGRESS() || e.WOULDBLOCK() || e.AGAIN() || e.INTR())) {
                // Refused at once (loopback) or unreachable: nothing is in progress.
                connectFailed(err);
            }
        } else {
            connectFailed(m_nError.load());  // no socket, or the non-blocking switch failed
        }
        m_stSendSync.unlock();
        return;
    }
    if (state != NET_STATE_CONNECTING) return;

    pollfd p;
    p.fd = m_nSocket;
    p.events = POLLOUT;
    p.revents = 0;
    int rc = poll(&p, 1, kConnectWaitMs);
    int err = porting_errno();
    m_stSendSync.lock();
    if (m_bStopSend || m_nState != NET_STATE_CONNECTING) {
        m_stSendSync.unlock();
        return;
    }
    if (rc == 0) {
        // Still connecting; the next pass waits again. Users apply their own limit.
    } else if (rc < 0) {
        if (!CErrorUtil(err).INTR()) {
            connectFailed(err);
        }
    } else {
        int soErr = 0;
        socklen_t len = sizeof(soErr);
        getsockopt(m_nSocket, SOL_SOCKET, SO_ERROR, &soErr, &len);
        if (soErr != 0) {
            // A failed connect also reports writable; its cause is the socket error.
            connectFailed(soErr);
        } else if (!(p.revents & POLLOUT)) {
            connectFailed(m_nError.load());
        } else {
            m_nState = NET_STATE_CONNECTED;
            startRecvThread();
        }
    }
    m_stSendSync.unlock();
}

void CNetTransferImp::connectFailed(int error) {
    // The cause first: an owner that sees the idle state finds its error set.
    m_nError = error;
    m_nState = NET_STATE_IDLE;
    // Nothing is left to serve: the thread ends, as after a lost connection, and
    // the next connect() starts another (an idle thread would only poll).
    m_bStopSend = true;
}

void CNetTransferImp::startRecvThread() {
    addRef();
    m_bStopRecv = false;
    if (CPCUtils::createNormalThread(&CNetTransferImp::thread_recv, this, m_hRecvThread)) {
        m_bRecvRunning = true;
        return;
    }
    // Nothing would ever receive on this connection: end it.
    appLog("net: cannot start the receive thread");
    m_stRefSync.lock();
    --m_nRefCount;  // never the last: the send thread holds one
    m_stRefSync.unlock();
    fail(EAGAIN, false);
}

void CNetTransferImp::thread_transfer_send() {
    if (m_nState.load() != NET_STATE_CONNECTED) return;
    m_stSendSync.lock();
    if (m_lstSend.empty() && !m_bStopSend) m_stSendSync.wait();
    bool empty = m_lstSend.empty();
    m_stSendSync.unlock();
    if (empty || m_bStopSend || m_nState.load() != NET_STATE_CONNECTED) return;

    pollfd p;
    p.fd = m_nSocket;
    p.events = POLLOUT;
    p.revents = 0;
    int rc = poll(&p, 1, kSendWaitMs);
    if (rc == 0) return;
    if (rc < 0) {
        int err = porting_errno();
        if (!CErrorUtil(err).INTR()) fail(err, false);
        return;
    }

    m_stSendSync.lock();
    if (m_bStopSend || m_nState != NET_STATE_CONNECTED || m_lstSend.empty()) {
        m_stSendSync.unlock();
        return;
    }
    CBuffer* b = m_lstSend.front();
    m_lstSend.pop_front();
    // MSG_NOSIGNAL: a peer that went away fails the send instead of the process.
    int n = CNetSocket::send(reinterpret_cast<unsigned char*>(b->getBuffer()), b->getLength(), MSG_NOSIGNAL);
    if (n < 0) {
        int err = porting_errno();
        m_lstSend.push_front(b);
        if (!isTransient(err)) fail(err, false);
    } else if (n < b->getLength()) {
        b->detachFront(n);
        m_lstSend.push_front(b);
    } else {
        delete b;
    }
    m_stSendSync.unlock();
}

void CNetTransferImp::runRecv() {
    int size = m_nRecvBufferSize.load();
    std::vector<unsigned char> buf(size);
    while (!m_bStopRecv.load()) {
        if (m_nState.load() != NET_STATE_CONNECTED) {
            CPCUtils::msleep(kIdleSleepMs);
            continue;
        }
        pollfd p;
        p.fd = m_nSocket;
        p.events = POLLIN | POLLPRI;
        p.revents = 0;
        int rc = poll(&p, 1, kRecvWaitMs);
        int err = porting_errno();
        if (m_bStopRecv.load()) break;
        if (rc == 0) continue;
        if (rc < 0) {
            if (CErrorUtil(err).INTR()) continue;
            fail(err, false);
            break;
        }
        if (m_nRecvBufferSize.load() != size) {
            size = m_nRecvBufferSize.load();
            buf.assign(size, 0);
        }
        // Errors and hang-ups are read through recv, which reports their cause.
        int n = CNetSocket::recv(buf.data(), static_cast<unsigned>(size), 0, 0, nullptr, nullptr);
        if (n > 0) {
            CBuffer* b = new CBuffer(n);
            b->attachBack(buf.data(), n, n);
            m_stRecvSync.lock();
            m_lstRecv.push_back(b);
            m_nRecvBytes += n;
            m_stRecvSync.unlock();
        } else if (n == 0) {
            fail(NET_ERR_PEER_CLOSED, true);
            break;
        } else {
            err = porting_errno();
            if (CErrorUtil(err).INTR() || CErrorUtil(err).AGAIN() || CErrorUtil(err).WOULDBLOCK()) continue;
            fail(err, false);
            break;
        }
    }
    m_stSendSync.lock();
    m_bRecvRunning = false;
    m_bStopRecv = false;
    m_stSendSync.signal();  // so the send thread sees its stop flag
    m_stSendSync.unlock();
    release();  // may delete this
}

}  // namespace tessel
