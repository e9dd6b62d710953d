/*
 * Plays the far end of a loopback TCP connection with plain blocking sockets. Each timed call
 * turns its timeout into one deadline on the steady clock and polls before every accept or recv,
 * so data that trickles in does not extend the wait. Accepted descriptors belong to the caller,
 * who ends them with closeSocket; the writers have no deadline.
 */
#include "loopback_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lumora_test {

namespace {

int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Waits for fd to become readable before the deadline.
bool readable(int fd, int64_t deadline) {
    for (;;) {
        // Recomputed each round: if a signal interrupts a 1000 ms wait after 300 ms, the next poll
        // gets the remaining 700.
        int64_t left = deadline - nowMs();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        int rc = poll(&p, 1, static_cast<int>(left));
        // A hangup or socket error also counts as readable; the recv that follows then reports it.
        if (rc > 0)
            return true;
        if (rc == 0)
            return false;
        if (errno != EINTR)
            return false;
    }
}

} // namespace

LoopbackListener::LoopbackListener() {
    m_nFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    setsockopt(m_nFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in a;
    memset(&a, 0, sizeof(a));
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (bind(m_nFd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || listen(m_nFd, 16) != 0) {
        ::close(m_nFd);
        // With -1, accept fails at once and close has nothing to do.
        m_nFd = -1;
        return;
    }
    // Binding to port 0 let the system choose, so the real number is read back.
    socklen_t len = sizeof(a);
    getsockname(m_nFd, reinterpret_cast<sockaddr*>(&a), &len);
    m_nPort = ntohs(a.sin_port);
}

LoopbackListener::~LoopbackListener() {
    close();
}

int LoopbackListener::accept(int timeoutMs) {
    if (m_nFd < 0)
        return -1;
    if (!readable(m_nFd, nowMs() + timeoutMs))
        return -1;
    return ::accept4(m_nFd, nullptr, nullptr, SOCK_CLOEXEC);
}

void LoopbackListener::close() {
    if (m_nFd >= 0)
        ::close(m_nFd);
    // Keeps the destructor from closing the descriptor again after an explicit close.
    m_nFd = -1;
}

bool readUntil(int fd, std::string& buf, const std::string& marker, int timeoutMs) {
    int64_t deadline = nowMs() + timeoutMs;
    char tmp[4096];
    // Searches the whole buffer, so a marker split across two reads is found; bytes received after
    // it stay in buf.
    while (buf.find(marker) == std::string::npos) {
        if (!readable(fd, deadline))
            return false;
        ssize_t n = ::recv(fd, tmp, sizeof(tmp), 0);
        if (n <= 0)
            return false;
        buf.append(tmp, static_cast<size_t>(n));
    }
    return true;
}

bool readAtLeast(int fd, std::string& buf, size_t n, int timeoutMs) {
    int64_t deadline = nowMs() + timeoutMs;
    char tmp[4096];
    // One recv may bring more than is missing, so buf can end up longer than n.
    while (buf.size() < n) {
        if (!readable(fd, deadline))
            return false;
        ssize_t got = ::recv(fd, tmp, sizeof(tmp), 0);
        if (got <= 0)
            return false;
        buf.append(tmp, static_cast<size_t>(got));
    }
    return true;
}

bool waitForClose(int fd, int timeoutMs) {
    int64_t deadline = nowMs() + timeoutMs;
    char tmp[4096];
    for (;;) {
        if (!readable(fd, deadline))
            return false;
        ssize_t n = ::recv(fd, tmp, sizeof(tmp), 0);
        if (n == 0)
            return true;
        // A peer closing with unread input may reset the connection, which counts as closed too.
        if (n < 0)
            return errno == ECONNRESET;
    }
}

bool writeAll(int fd, const void* data, size_t len) {
    const char* p = static_cast<const char*>(data);
    while (len > 0) {
        // Without MSG_NOSIGNAL, writing to a closed connection could kill the process with SIGPIPE
        // instead of returning an error.
        ssize_t n = ::send(fd, p, len, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // send may accept only part of the data; the loop continues with the rest.
        p += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const std::string& text) {
    return writeAll(fd, text.data(), text.size());
}

void closeSocket(int fd) {
    if (fd >= 0)
        ::close(fd);
}

RefusingPort::RefusingPort() {
    m_nFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a;
    memset(&a, 0, sizeof(a));
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(m_nFd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0)
        return;
    socklen_t len = sizeof(a);
    getsockname(m_nFd, reinterpret_cast<sockaddr*>(&a), &len);
    m_nPort = ntohs(a.sin_port);
}

RefusingPort::~RefusingPort() {
    if (m_nFd >= 0)
        ::close(m_nFd);
}

} // namespace lumora_test
