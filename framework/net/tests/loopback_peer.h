// A raw TCP peer on 127.0.0.1 for network tests: a listener on a free port and
// blocking helpers on accepted sockets, each bounded by a deadline so a test
// never hangs on a peer that does not come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lumora_test {

class LoopbackListener {
public:
    LoopbackListener();  // binds 127.0.0.1 on a port the system picks
    ~LoopbackListener();
    uint16_t port() const { return m_nPort; }
    // The next connection, or -1 when none arrived within timeoutMs.
    int accept(int timeoutMs);
    void close();

private:
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    int m_nFd = -1;
    uint16_t m_nPort = 0;
};

// Appends to buf until it holds marker; false on close, error or time-out.
bool readUntil(int fd, std::string& buf, const std::string& marker, int timeoutMs);
// Appends to buf until it holds n bytes.
bool readAtLeast(int fd, std::string& buf, size_t n, int timeoutMs);
// True when the peer closed (read gives 0) within timeoutMs; data read is dropped.
bool waitForClose(int fd, int timeoutMs);
bool writeAll(int fd, const void* data, size_t len);
bool writeAll(int fd, const std::string& text);
void closeSocket(int fd);
// A port on 127.0.0.1 that refuses connections: bound, never listening, and
// held for the object's life so no other process can take it meanwhile.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    uint16_t port() const { return m_nPort; }

private:
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int m_nFd = -1;
    uint16_t m_nPort = 0;
};
// Address of 127.0.0.1 in host byte order.
inline uint32_t loopbackAddress() { return 0x7F000001u; }
// Polls cond every millisecond of real time until it holds or timeoutMs ran out.
template <typename F>
bool waitFor(F cond, int timeoutMs);

}  // namespace lumora_test

#include <chrono>
#include <thread>

template <typename F>
bool lumora_test::waitFor(F cond, int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!cond()) {
        if (std::chrono::steady_clock::now() >= end) return cond();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
