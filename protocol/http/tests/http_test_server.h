// A real HTTP/1.1 server on 127.0.0.1 for the HTTP and download tests, built on
// raw sockets so it can misbehave on purpose: a handler per test decides what
// each request gets (exact bytes, replies cut into pieces, chunked bodies, no
// length, error statuses, stalls, closes and resets). Every connection runs on
// its own thread; the destructor ends them all.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "loopback_peer.h"

namespace lumora_test {

struct HttpTestRequest {
    int connection = 0; // 1-based number of the connection it came on
    std::string head;   // the exact head bytes, blank line included
    std::string method;
    std::string uri;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string body;

    const char* field(const std::string& name) const; // any case; null when absent
};

// A one-shot signal between a test and a handler.
class Gate {
public:
    void open();
    bool wait(int timeoutMs); // true once opened

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bOpen = false;
};

class HttpTestServer;

class HttpTestConn {
public:
    int id() const { return m_nId; }
    bool send(const std::string& bytes);
    // The bytes in pieces cut at the given offsets, pausing between pieces.
    bool sendPieces(const std::string& bytes, const std::vector<size_t>& cuts, int pauseMs);
    // Keeps the connection open without a word until the server stops.
    void holdUntilStopped();
    // Ends the connection with a reset instead of an orderly close.
    void reset();
    bool stopping() const;

private:
    friend class HttpTestServer;
    HttpTestConn(HttpTestServer& server, int fd, int id) : m_server(server), m_nFd(fd), m_nId(id) {}
    HttpTestServer& m_server;
    int m_nFd;
    int m_nId;
};

class HttpTestServer {
public:
    // Runs for every request; true keeps the connection for the next request.
    typedef std::function<bool(HttpTestConn&, const HttpTestRequest&)> Handler;

    explicit HttpTestServer(Handler handler);
    ~HttpTestServer();

    uint16_t port() const { return m_listener.port(); }
    std::string url(const std::string& path) const; // http://127.0.0.1:<port><path>
    std::vector<HttpTestRequest> requests() const;
    bool waitForRequests(size_t n, int timeoutMs) const;
    int connectionCount() const;
    int mostConnectionsAtOnce() const;

private:
    friend class HttpTestConn;
    void acceptLoop();
    void serve(int fd, int id);
    bool readRequest(int fd, std::string& buffer, HttpTestRequest& out);

    Handler m_handler;
    LoopbackListener m_listener;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    bool m_bStopping = false;
    std::vector<HttpTestRequest> m_requests;
    std::vector<int> m_openFds;
    std::vector<std::thread> m_threads;
    int m_nConnections = 0;
    int m_nOpen = 0;
    int m_nMostOpen = 0;
    std::thread m_acceptThread;
};

// A complete reply: status line, the fields given, Content-Length unless
// withLength is false, then the body.
std::string httpReply(int status, const std::string& reason, const std::string& body,
                      const std::vector<std::string>& fields = {}, bool withLength = true);

// What a file server does wrong on purpose.
struct RangeFileOptions {
    bool ignoreRange = false;      // answers 200 with the whole file to every request
    size_t closeAfterBytes = 0;    // closes after this many body bytes of each reply
    size_t stallAfterBytes = 0;    // holds the connection after this many body bytes
    size_t resetAfterBytes = 0;    // resets the connection after this many body bytes
    long long shiftRangeStart = 0; // answers a range that starts this many bytes off
    bool ignoreRangeEnd = false;   // serves from the asked start to the end of the file
    // Validators sent with every reply when not empty; a request whose If-Range
    // matches neither gets the whole file in a 200, as a changed file would.
    std::string etag;
    std::string lastModified;
};

// Serves file with Range support (206 with Content-Range, 200 without Range).
// Answers false when the connection should close.
bool serveRangeFile(HttpTestConn& c, const HttpTestRequest& r, const std::string& file,
                    const RangeFileOptions& options = RangeFileOptions());

} // namespace lumora_test
