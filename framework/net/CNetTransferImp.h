// The connection behind a CNetTransfer handle: one non-blocking socket served by
// a connect-and-send thread and a receive thread. The owner's thread queues
// bytes and polls; the workers move bytes between the socket and two locked
// buffer lists. The object counts its references (the handle and each running
// worker) and whoever drops the last one deletes it, so a handle may go while
// its threads still wait in poll.
#pragma once

#include <netinet/in.h>
#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <deque>

#include "CNetSocket.h"
#include "app_thread.h"

namespace tessel {

class CNetTransferImp : public CNetSocket {
public:
    explicit CNetTransferImp(eProtocolType protocol);

    // Address and port in host byte order; no effect unless idle. Bytes the
    // last connection left unread are dropped: they are not the new one's.
    void connect(uint32_t ip, uint16_t port);
    int send(const void* data, int len);  // queues a copy; answers len
    // Copies up to len bytes of the first received buffer, never from two.
    int getData(void* buf, int len, bool consume);
    int available() const { return m_nRecvBytes.load(); }
    int getState() const { return m_nState.load(); }
    int getError() const { return m_nError.load(); }
    bool isServerClosed() const { return m_bServerClosed.load(); }
    // Stops both workers, drops every queued and received byte, back to idle.
    void close();

    void addRef();
    void release();  // deletes the object when it was the last reference

    // Connections not yet deleted in this process.
    static int liveInstances();

private:
    ~CNetTransferImp() override;
    CNetTransferImp(const CNetTransferImp&) = delete;
    CNetTransferImp& operator=(const CNetTransferImp&) = delete;

    static void* thread_transfer(void* arg);
    static void* thread_recv(void* arg);
    void runTransfer();
    void runRecv();
    void thread_transfer_connect();
    void thread_transfer_send();
    void startRecvThread();  // caller holds m_stSendSync
    // The connect attempt ended without a connection; caller holds m_stSendSync.
    void connectFailed(int error);
    // A worker ends the connection: records why, stops both workers, wakes them.
    void fail(int error, bool peerClosed);
    void wakeWorkers();  // caller holds m_stSendSync
    void dropReceived();  // deletes every received buffer

    CThreadSync m_stRefSync;
    // Bytes waiting to be sent, oldest first. Its lock also guards the address,
    // the worker bookkeeping and every change of state and error.
    std::deque<CBuffer*> m_lstSend;
    CThreadSync m_stSendSync;
    std::deque<CBuffer*> m_lstRecv;  // received bytes, oldest first
    CThreadSync m_stRecvSync;
    int m_nRecvFrontUsed = 0;  // bytes already taken from the first received buffer
    std::atomic<int> m_nRecvBytes{0};
    std::atomic<int> m_nState{NET_STATE_IDLE};
    std::atomic<bool> m_bServerClosed{false};
    sockaddr_in m_stAddr;
    std::atomic<int> m_nError{NET_ERR_NONE};
    std::atomic<bool> m_bStopSend{false};
    std::atomic<bool> m_bStopRecv{false};
    bool m_bEnding = false;  // the current connection was already ended; later failures are echoes
    pthread_t m_hSendThread{};
    pthread_t m_hRecvThread{};
    bool m_bSendRunning = false;
    bool m_bRecvRunning = false;
    std::atomic<int> m_nRecvBufferSize{32768};
    int m_nRefCount = 1;
};

}  // namespace tessel
