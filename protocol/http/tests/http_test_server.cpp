/*
 * Accepts loopback connections and serves each one in a loop: read a request, record it, call the
 * test's handler, and go on while the handler answers true. One mutex guards the stop flag, the
 * counters, the recorded requests and the list of open sockets, and one condition variable
 * announces both new requests and the stop. Blocking waits are cut into short slices or woken by a
 * shutdown, so the destructor can join the threads. The reply builders at the end give handlers
 * well-formed replies and a range server that can break off on request.
 */
#include "http_test_server.h"

#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace lumora_test {

namespace {

const int kSliceMs = 20; // how often blocked readers look at the stop flag

} // namespace

// The first of several equal names wins. The pointer points into this request, so it must not
// outlive it.
const char* HttpTestRequest::field(const std::string& name) const {
    for (const auto& f : fields) {
        if (strcasecmp(f.first.c_str(), name.c_str()) == 0)
            return f.second.c_str();
    }
    return nullptr;
}

// The flag stays set, so an open() that comes before the wait() is not lost.
void Gate::open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bOpen = true;
    m_cv.notify_all();
}

// The predicate covers spurious wakeups; false means the gate was still closed when the time ran
// out. A stopping server does not wake this wait.
bool Gate::wait(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_bOpen; });
}

bool HttpTestConn::send(const std::string& bytes) {
    return writeAll(m_nFd, bytes);
}

bool HttpTestConn::sendPieces(const std::string& bytes, const std::vector<size_t>& cuts, int pauseMs) {
    size_t at = 0;
    for (size_t cut : cuts) {
        // Cuts are offsets from the start of bytes and should ascend; one that does not advance or
        // lies past the end is skipped. With 10 bytes and cuts {7, 3, 20} the pieces are 0-6 and
        // 7-9.
        if (cut <= at || cut > bytes.size())
            continue;
        if (!writeAll(m_nFd, bytes.data() + at, cut - at))
            return false;
        at = cut;
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    return writeAll(m_nFd, bytes.data() + at, bytes.size() - at);
}

void HttpTestConn::holdUntilStopped() {
    std::unique_lock<std::mutex> lock(m_server.m_mutex);
    m_server.m_cv.wait(lock, [this] { return m_server.m_bStopping; });
}

// Only sets the option: with linger on and a time of 0, the reset goes out when serve() closes the
// socket, so the handler has to return false afterwards.
void HttpTestConn::reset() {
    linger l;
    l.l_onoff = 1;
    l.l_linger = 0;
    setsockopt(m_nFd, SOL_SOCKET, SO_LINGER, &l, sizeof(l));
}

bool HttpTestConn::stopping() const {
    std::lock_guard<std::mutex> lock(m_server.m_mutex);
    return m_server.m_bStopping;
}

// The thread starts in the body, when the members it uses have all been constructed.
HttpTestServer::HttpTestServer(Handler handler) : m_handler(std::move(handler)) {
    m_acceptThread = std::thread([this] { acceptLoop(); });
}

HttpTestServer::~HttpTestServer() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
        // Wakes connection threads blocked in a read or a write.
        for (int fd : m_openFds)
            shutdown(fd, SHUT_RDWR);
        m_cv.notify_all();
    }
    // The accept thread is joined first because it is the one that adds to m_threads; after that
    // the list can be walked without the lock. The lock must be free by now, since serve() takes
    // it on its way out.
    m_acceptThread.join();
    for (std::thread& t : m_threads)
        t.join();
}

std::string HttpTestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + path;
}

std::vector<HttpTestRequest> HttpTestServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

// Counts requests as they are recorded, which happens before the handler runs, so true does not
// mean that a reply has been sent.
bool HttpTestServer::waitForRequests(size_t n, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_requests.size() >= n; });
}

int HttpTestServer::connectionCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nConnections;
}

int HttpTestServer::mostConnectionsAtOnce() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nMostOpen;
}

void HttpTestServer::acceptLoop() {
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bStopping)
                return;
        }
        int fd = m_listener.accept(kSliceMs);
        if (fd < 0)
            continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        // The stop may have come during accept(). The destructor has then already gone through
        // m_openFds and would not shut this socket down, so it is closed here and gets no thread.
        if (m_bStopping) {
            closeSocket(fd);
            return;
        }
        int id = ++m_nConnections;
        m_openFds.push_back(fd);
        // Counted here and not in serve(), so the peak includes a connection whose thread has yet
        // to run.
        m_nMostOpen = std::max(m_nMostOpen, ++m_nOpen);
        m_threads.emplace_back([this, fd, id] { serve(fd, id); });
    }
}

// The buffer belongs to the connection and outlives the call: bytes read past one request are the
// start of the next. False means the stop, a closed connection or a socket error.
bool HttpTestServer::readRequest(int fd, std::string& buffer, HttpTestRequest& out) {
    char tmp[4096];
    size_t headEnd;
    auto readMore = [&]() -> bool {
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_bStopping)
                    return false;
            }
            pollfd p{fd, POLLIN, 0};
            int rc = poll(&p, 1, kSliceMs);
            if (rc == 0)
                continue;
            if (rc < 0 && errno == EINTR)
                continue;
            if (rc < 0)
                return false;
            ssize_t n = ::recv(fd, tmp, sizeof(tmp), 0);
            // 0 is the peer's orderly close, or the destructor's shutdown; a negative value is an
            // error. Both end the connection.
            if (n <= 0)
                return false;
            buffer.append(tmp, static_cast<size_t>(n));
            return true;
        }
    };
    while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (!readMore())
            return false;
    }
    out.head = buffer.substr(0, headEnd + 4);
    size_t lineEnd = out.head.find("\r\n");
    std::string line = out.head.substr(0, lineEnd);
    size_t sp1 = line.find(' ');
    size_t sp2 = line.find(' ', sp1 + 1);
    out.method = line.substr(0, sp1);
    out.uri = line.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t pos = lineEnd + 2;
    // The last field line ends at headEnd, where the CR LF found is the first half of the blank
    // line's "\r\n\r\n". A head without fields starts this loop past headEnd and skips it.
    while (pos < headEnd) {
        size_t e = out.head.find("\r\n", pos);
        std::string f = out.head.substr(pos, e - pos);
        size_t colon = f.find(':');
        if (colon != std::string::npos) {
            size_t v = colon + 1;
            while (v < f.size() && f[v] == ' ')
                ++v;
            out.fields.emplace_back(f.substr(0, colon), f.substr(v));
        }
        pos = e + 2;
    }
    const char* cl = out.field("Content-Length");
    size_t length = cl ? static_cast<size_t>(strtoul(cl, nullptr, 10)) : 0;
    while (buffer.size() < headEnd + 4 + length) {
        if (!readMore())
            return false;
    }
    out.body = buffer.substr(headEnd + 4, length);
    // With "Content-Length: 3" and "abcGET" after the head, the body is "abc" and "GET" stays for
    // the next call.
    buffer.erase(0, headEnd + 4 + length);
    return true;
}

void HttpTestServer::serve(int fd, int id) {
    HttpTestConn conn(*this, fd, id);
    std::string buffer;
    for (;;) {
        HttpTestRequest r;
        if (!readRequest(fd, buffer, r))
            break;
        r.connection = id;
        {
            // Recorded before the handler runs, so a test can wait for a request whose reply the
            // handler is still holding back.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(r);
            m_cv.notify_all();
        }
        if (!m_handler(conn, r))
            break;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_nOpen;
    // Removal and close happen under one lock, so the destructor cannot shut down a descriptor
    // number that the system has given to another socket.
    m_openFds.erase(std::remove(m_openFds.begin(), m_openFds.end(), fd), m_openFds.end());
    closeSocket(fd);
}

std::string httpReply(int status, const std::string& reason, const std::string& body,
                      const std::vector<std::string>& fields, bool withLength) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
    for (const std::string& f : fields)
        out += f + "\r\n";
    if (withLength)
        out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    out += "\r\n";
    return out + body;
}

bool serveRangeFile(HttpTestConn& c, const HttpTestRequest& r, const std::string& file, const RangeFileOptions& o) {
    size_t first = 0;
    // Inclusive, as in a Range field. For an empty file it wraps to the largest size_t, and last -
    // first + 1 below wraps back to 0, which gives an empty body.
    size_t last = file.size() - 1;
    bool ranged = false;
    const char* range = r.field("Range");
    const char* ifRange = r.field("If-Range");
    const bool sameFile =
        !ifRange || (!o.etag.empty() && o.etag == ifRange) || (!o.lastModified.empty() && o.lastModified == ifRange);
    if (range && !o.ignoreRange && sameFile && strncmp(range, "bytes=", 6) == 0) {
        char* end = nullptr;
        first = strtoul(range + 6, &end, 10);
        // "bytes=100-" has nothing after the dash, so last stays at the end of the file.
        if (end && *end == '-' && end[1] != '\0' && !o.ignoreRangeEnd)
            last = strtoul(end + 1, nullptr, 10);
        if (last >= file.size())
            last = file.size() - 1;
        if (first >= file.size()) {
            c.send(httpReply(416, "Range Not Satisfiable", ""));
            return true;
        }
        ranged = true;
    }
    std::string body = file.substr(first, last - first + 1);
    std::string head;
    if (ranged) {
        // Shifts only what Content-Range claims; the body still starts at first. For bytes 2-4 and
        // a shift of 5 the reply claims 7-9 but carries bytes 2 to 4.
        long long shown = static_cast<long long>(first) + o.shiftRangeStart;
        head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + std::to_string(shown) + "-" +
               std::to_string(shown + static_cast<long long>(body.size()) - 1) + "/" + std::to_string(file.size()) +
               "\r\n";
    } else {
        head = "HTTP/1.1 200 OK\r\n";
    }
    if (!o.etag.empty())
        head += "ETag: " + o.etag + "\r\n";
    if (!o.lastModified.empty())
        head += "Last-Modified: " + o.lastModified + "\r\n";
    head += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    if (!c.send(head))
        return false;
    // The smallest limit wins; 0 switches one off, and a limit not below the body's size has no
    // effect. The head has already promised the full length, so the client sees a body cut short.
    // With 100 bytes, a close after 50 and a stall after 30, cut ends at 30 and the reply stalls.
    size_t cut = body.size();
    if (o.closeAfterBytes && o.closeAfterBytes < cut)
        cut = o.closeAfterBytes;
    if (o.stallAfterBytes && o.stallAfterBytes < cut)
        cut = o.stallAfterBytes;
    if (o.resetAfterBytes && o.resetAfterBytes < cut)
        cut = o.resetAfterBytes;
    if (!c.send(body.substr(0, cut)))
        return false;
    if (cut == body.size())
        return true;
    if (o.stallAfterBytes && cut == o.stallAfterBytes)
        c.holdUntilStopped();
    if (o.resetAfterBytes && cut == o.resetAfterBytes) {
        // Lets the bytes reach the client before the reset discards what is unsent.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        c.reset();
    }
    return false; // closes the connection mid-body
}

} // namespace lumora_test
