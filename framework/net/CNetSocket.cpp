/*
 * Owns one IPv4 descriptor and replaces it whenever a new connection is started. The constructor
 * opens the first one, and connect() always closes that and opens another, so no state of an
 * earlier connection carries over. A value of -1 means no descriptor is held.
 */
#include "CNetSocket.h"

#include <sys/ioctl.h>
#include <sys/socket.h>

#include "app_os.h"

namespace tessel {

CNetSocket::CNetSocket(eProtocolType protocol) : m_nSocket(-1), m_eProtocol(protocol) { createSocket(); }

CNetSocket::~CNetSocket() { close(); }

// The old descriptor is closed first, so after a failure or an unknown protocol none is left.
bool CNetSocket::createSocket() {
    close();
    int type;
    if (m_eProtocol == PROTOCOL_TCP) {
        type = SOCK_STREAM;
    } else if (m_eProtocol == PROTOCOL_UDP) {
        type = SOCK_DGRAM;
    } else {
        return false;
    }
    // Close-on-exec so a launched helper process never inherits a connection.
    m_nSocket = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    return m_nSocket >= 0;
}

int CNetSocket::connect(const sockaddr* addr, int len) {
    if (!createSocket()) return -2;
    int on = 1;
    // Must come before ::connect(), which then returns at once, usually -1 with EINPROGRESS.
    int rc = porting_socket_ioctl(m_nSocket, FIONBIO, &on);
    if (rc != 0) return rc;
    return ::connect(m_nSocket, addr, static_cast<socklen_t>(len));
}

int CNetSocket::send(const unsigned char* data, unsigned int len, int flags) {
    if (!data || len < 1) return 0;
    return static_cast<int>(::send(m_nSocket, data, len, flags));
}

int CNetSocket::recv(unsigned char* buf, unsigned int size, int timeout, int flags, sockaddr* from, int* fromLen) {
    (void)timeout;
    if (!buf || size < 1) return 0;
    if (m_eProtocol == PROTOCOL_TCP) return static_cast<int>(::recv(m_nSocket, buf, size, flags));
    if (m_eProtocol == PROTOCOL_UDP) {
        // In and out: the capacity of from goes in, the length of the sender's address comes back.
        socklen_t fl = fromLen ? static_cast<socklen_t>(*fromLen) : 0;
        int n = porting_socket_recvfrom(m_nSocket, buf, static_cast<int>(size), flags, from, fromLen ? &fl : nullptr);
        if (fromLen) *fromLen = static_cast<int>(fl);
        return n;
    }
    return 0;
}

// Not virtual: the destructor and createSocket() run this version, which really frees the
// descriptor.
void CNetSocket::close() {
    if (m_nSocket >= 0) porting_socket_close(m_nSocket);
    m_nSocket = -1;
}

int CNetSocket::getErrno() const { return porting_errno(); }

}  // namespace tessel
