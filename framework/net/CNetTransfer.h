// CNetTransfer: the handle every network user holds for one TCP connection.
// Calls come from the owner's thread and never block: connect() starts the
// worker threads, send() queues bytes, recv() takes received bytes, and the
// state and error are polled. Deleting the handle closes the connection; the
// worker threads end by themselves and the last of them frees it.
#pragma once

#include "NetDefs.h"

namespace tessel {

class CNetTransferImp;

class CNetTransfer {
public:
    explicit CNetTransfer(eProtocolType protocol = PROTOCOL_TCP);
    virtual ~CNetTransfer();

    // Host byte order. A new connection starts with nothing to read: bytes the
    // last one left unread are dropped.
    void connect(unsigned int ip, unsigned short port);
    int send(const void* data, int len);                 // queues a copy; answers len
    int recv(void* buf, int len);  // at most len bytes of one received buffer; 0 when none
    int available();               // received bytes waiting
    bool error(int& code);         // false while the error is NET_ERR_NONE
    bool isNotConnect();
    bool isConnected();
    bool isServerClosed();

private:
    CNetTransfer(const CNetTransfer&) = delete;
    CNetTransfer& operator=(const CNetTransfer&) = delete;
    CNetTransferImp* m_pImp;
    unsigned int m_nIP = 0;
    unsigned short m_nPort = 0;
};

}  // namespace tessel
