// A blocking loopback HTTP client for the stand-in server tests: every read and
// write has a deadline, so a server that stays silent fails a test, not hangs it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "LoginMsg.h"
#include "OrvlProtocol.h"
#include "TC_Base64.h"

namespace standin_test {

const int kIoMs = 5000;

class RawClient {
public:
    explicit RawClient(int port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        timeval tv{kIoMs / 1000, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    }
    ~RawClient() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool connected() const { return m_connected; }

    bool sendRaw(const std::string& bytes) {
        size_t off = 0;
        while (off < bytes.size()) {
            ssize_t n = ::send(m_fd, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return false;
            off += static_cast<size_t>(n);
        }
        return true;
    }
    bool post(const std::string& body, const std::string& path = "/g/GateServer", const std::string& extra = "") {
        return sendRaw("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\n" + extra + "\r\n" + body);
    }

    struct Response {
        int status = 0;  // 0: no complete response arrived
        std::string head;
        std::string body;
    };
    // Reads one response with a Content-Length body.
    Response read() {
        Response r;
        size_t headEnd;
        while ((headEnd = m_buf.find("\r\n\r\n")) == std::string::npos)
            if (!fill()) return r;
        r.head = m_buf.substr(0, headEnd + 2);
        const size_t cl = r.head.find("Content-Length: ");
        if (cl == std::string::npos) return r;
        const size_t len = std::strtoul(r.head.c_str() + cl + 16, nullptr, 10);
        while (m_buf.size() < headEnd + 4 + len)
            if (!fill()) return r;
        r.body = m_buf.substr(headEnd + 4, len);
        m_buf.erase(0, headEnd + 4 + len);
        r.status = std::atoi(r.head.c_str() + 9);
        return r;
    }
    // Everything until the server closes; false when the deadline ran out first.
    bool readToEnd(std::string& out) {
        for (;;) {
            char b[4096];
            ssize_t n = ::recv(m_fd, b, sizeof(b), 0);
            if (n == 0) break;
            if (n < 0) return false;
            m_buf.append(b, static_cast<size_t>(n));
        }
        out.swap(m_buf);
        m_buf.clear();
        return true;
    }

private:
    bool fill() {
        char b[4096];
        ssize_t n = ::recv(m_fd, b, sizeof(b), 0);
        if (n <= 0) return false;
        m_buf.append(b, static_cast<size_t>(n));
        return true;
    }

    int m_fd = -1;
    bool m_connected = false;
    std::string m_buf;
};

inline std::string jceOf(const ORVL::TCommondInfo& info) {
    return taf::jceBytes(info);
}

// A request body as the client builds it: the frame, Base64; the client info is
// the own-account one.
inline std::string requestBody(uint32_t cmd, uint32_t requestId, const std::string& recordBytes,
                               const std::string& token = "tok", uint16_t serverId = 3) {
    ORVL::TCommondInfo info;
    info.clientVersion = 2201;
    info.patchVersion = 2201;
    info.sdkName = "";
    tessel::OrvlProtocol frame;
    frame.stPackc.type = 1;
    frame.stPackc.serverId = serverId;
    frame.stPackc.loginToken = token;
    frame.stPackc.requestId = requestId;
    frame.stPackc.clientInfo = taf::TC_Base64::encode(jceOf(info));
    frame.stPackc.stCallRpcFunCS.stCmdInfo.cmd = cmd;
    frame.stPackc.stCallRpcFunCS.params = taf::TC_Base64::encode(recordBytes);
    std::string buf(tessel::OrvlProtocol::kRequestBufferSize, '\0');
    unsigned int len = static_cast<unsigned int>(buf.size());
    frame.stPackc.Encode(&buf[0], len);
    return taf::TC_Base64::encode(buf.substr(0, len));
}

}  // namespace standin_test
