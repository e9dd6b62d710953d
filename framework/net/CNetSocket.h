// One BSD socket of the IPv4 family, stream or datagram. The connection
// threads of CNetTransferImp drive it; nothing here blocks on its own.
#pragma once

#include <sys/socket.h>

#include "NetDefs.h"

namespace tessel {

class CNetSocket {
public:
    explicit CNetSocket(eProtocolType protocol);
    virtual ~CNetSocket();

    // Closes the current descriptor and opens a fresh one; false when that fails.
    bool createSocket();
    // Fresh non-blocking socket, then connect(): -2 when no socket could be made,
    // the ioctl result when the switch failed, else connect's result.
    int connect(const sockaddr* addr, int len);
    int send(const unsigned char* data, unsigned int len, int flags);
    // timeout has no effect; the callers wait with poll first.
    int recv(unsigned char* buf, unsigned int size, int timeout, int flags, sockaddr* from, int* fromLen);
    void close();
    int getSocket() const { return m_nSocket; }
    int getErrno() const;

protected:
    int m_nSocket;
    eProtocolType m_eProtocol;

private:
    CNetSocket(const CNetSocket&) = delete;
    CNetSocket& operator=(const CNetSocket&) = delete;
};

}  // namespace tessel
