/*
 * Polls a wake pipe, a loopback listening socket and the open connections on one thread. Bytes go
 * from readFrom into a connection's input buffer, serveRequests cuts whole requests out of it,
 * answer appends the reply to the output buffer, and record or run flushes that to the socket. A
 * gate call is decoded, checked against the session, answered from the scenario and only then used
 * to learn a new session, so a login frame is judged by the session before it. One mutex guards
 * the recorded requests and the observer, which other threads use; session and connections stay on
 * the server thread.
 */
#include "StandinServer.h"

#include <arpa/inet.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <exception>
#include <memory>

#include "Jce.h"
#include "StandinCommands.h"
#include "StandinFrames.h"
#include "TC_Base64.h"

namespace standin {

using tessel::OrvlProtocol;

const char StandinServer::kGatePath[] = "/g/GateServer";
const char StandinServer::kHelpTabPath[] = "/gl?tab=";
const char StandinServer::kHelpStartPath[] = "/platform/index.html";
const char StandinServer::kPlatformGatePath[] = "/platform/GateServer";
const char StandinServer::kPaymentNoticePath[] = "/standin/PaymentNotice";

namespace {

// The login replies, which carry the session of every later frame.
const uint32_t kCmdLogin = 2;
const uint32_t kCmdRegister = 3;
const uint32_t kCmdSdkLogin = 301;

// A request frame is at most 10240 bytes, about 13.7 KB as Base64; anything far
// past that is not from the client.
const size_t kMaxHead = 16 * 1024;
const size_t kMaxBody = 1024 * 1024;

// The body of a deliberately invalid Base64 reply: its length is a multiple of 4,
// but '!' and '-' are outside the alphabet.
const char kInvalidBase64Body[] = "!not-base64!";

// A status newly passed to httpResponse needs its own case here, or its status line reads
// "Unknown".
const char* reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Unknown";
    }
}

// Folds ASCII letters only, so the locale has no say in how parseHead matches header names and the
// Connection value.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A string of blanks alone gives an empty one, since nothing is found at either end. For "  12 " b
// is 2 and e is 3, so two characters are kept.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    size_t e = s.find_last_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Parsed request head; `error` is set when the head cannot be served.
struct Head {
    std::string method, path, version, error;
    bool hasLength = false;
    size_t contentLength = 0;
    bool close = false;
    int errorStatus = 400;
};

// Expects the head as serveRequests cuts it: with the CRLF of its last header line, without the
// blank line. It stops at the first problem; errorStatus stays 400 except for a missing length
// (411) or one that is too large (413).
Head parseHead(const std::string& head) {
    Head h;
    size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    size_t sp1 = requestLine.find(' ');
    size_t sp2 = sp1 == std::string::npos ? std::string::npos : requestLine.find(' ', sp1 + 1);
    if (sp2 == std::string::npos) {
        h.error = "malformed request line";
        return h;
    }
    // For "GET /gl?tab=2 HTTP/1.1" sp1 is 3 and sp2 is 13, so the path is the 9 characters from
    // index 4.
    h.method = requestLine.substr(0, sp1);
    h.path = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
    h.version = requestLine.substr(sp2 + 1);
    if (h.version != "HTTP/1.1" && h.version != "HTTP/1.0") {
        h.error = "unsupported version";
        return h;
    }
    // HTTP/1.0 closes unless told keep-alive, HTTP/1.1 stays open unless told close. A Connection
    // value that is neither word leaves this default.
    h.close = h.version == "HTTP/1.0";
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        if (end == std::string::npos)
            end = head.size();
        const std::string line = head.substr(pos, end - pos);
        pos = end + 2;
        size_t colon = line.find(':');
        if (colon == std::string::npos) {
            h.error = "malformed header line";
            return h;
        }
        const std::string name = lower(trim(line.substr(0, colon)));
        const std::string value = trim(line.substr(colon + 1));
        if (name == "content-length") {
            // Eighteen digits fit in 64 bits, so stoull below cannot throw for a value that passes
            // this check.
            if (value.empty() || value.size() > 18 || value.find_first_not_of("0123456789") != std::string::npos) {
                h.error = "bad Content-Length";
                return h;
            }
            const size_t n = std::stoull(value);
            // The same length given twice is accepted. Two different ones would leave it open
            // where the body ends and the next request starts.
            if (h.hasLength && n != h.contentLength) {
                h.error = "conflicting Content-Length";
                return h;
            }
            h.hasLength = true;
            h.contentLength = n;
        } else if (name == "transfer-encoding") {
            // The client always sends a sized body; a chunked one is refused.
            h.error = "Transfer-Encoding is not accepted";
            return h;
        } else if (name == "connection") {
            const std::string v = lower(value);
            if (v == "close")
                h.close = true;
            if (v == "keep-alive")
                h.close = false;
        }
    }
    // A GET may come without a length: contentLength stays 0 and its body is empty. The size check
    // works on the announced length, so a body that is too large is refused before it has arrived.
    if (!h.hasLength && h.method == "POST") {
        h.error = "no Content-Length";
        h.errorStatus = 411;
    } else if (h.contentLength > kMaxBody) {
        h.error = "body too large";
        h.errorStatus = 413;
    }
    return h;
}

// `close` only announces the end of the connection; run does the closing, through the connection's
// closeAfterWrite. The exact length is what lets a client find the end of the answer on a
// connection that stays open.
std::string httpResponse(int status, const std::string& body, bool close, const char* type = "text/plain") {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) + "\r\n";
    out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    out += std::string("Content-Type: ") + type + "\r\n";
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    out += body;
    return out;
}

// The help pages a window run's web views load: "/gl?tab=N" (N in decimal, 1 to
// 4 digits), one small page per tab, and the help scene's start page.
bool isHelpPath(const std::string& path) {
    // Also matches "/gl" paths that helpPage turns down, so answer gives a GET of those a 404
    // instead of the 405 for methods other than POST.
    return path.compare(0, 3, "/gl") == 0 || path == StandinServer::kHelpStartPath;
}

bool helpPage(const std::string& path, std::string& page) {
    auto html = [](const std::string& title, const std::string& text) {
        return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><h1>" +
               title + "</h1><p>" + text + "</p></body></html>";
    };
    if (path == StandinServer::kHelpStartPath) {
        page = html(u8"帮助", u8"游戏帮助");
        return true;
    }
    const std::string prefix = StandinServer::kHelpTabPath;
    if (path.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string tab = path.substr(prefix.size());
    // "/gl?tab=12" passes with tab "12", while an empty tab, "12345" and "1a" fail and leave
    // `page` untouched. The tab goes into the HTML unescaped, so the digits-only check has to come
    // first.
    if (tab.empty() || tab.size() > 4 || tab.find_first_not_of("0123456789") != std::string::npos)
        return false;
    page = html(u8"帮助 " + tab, u8"第 " + tab + u8" 页");
    return true;
}

// The same reply framed with chunked transfer coding, cut into small chunks so
// a client must join several.
std::string httpChunkedResponse(int status, const std::string& body, bool close) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) + "\r\n";
    out += "Transfer-Encoding: chunked\r\nContent-Type: text/plain\r\n";
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    const size_t kChunk = 64;
    char size[16];
    for (size_t at = 0; at < body.size(); at += kChunk) {
        size_t n = std::min(kChunk, body.size() - at);
        // Chunk sizes are hexadecimal. A body of 150 bytes goes out as chunks of 64, 64 and 22
        // bytes, headed "40", "40" and "16".
        snprintf(size, sizeof(size), "%zx", n);
        out += std::string(size) + "\r\n" + body.substr(at, n) + "\r\n";
    }
    // The chunk of size 0 marks the end of the body; without it a client would keep waiting on an
    // open connection.
    out += "0\r\n\r\n";
    return out;
}

} // namespace

// Base64 is undone in layers: the body gives the frame, and inside it the client info and the
// parameters are encoded again. Each failed step sets error and returns with frameOk false, on
// which answer sends 400.
void decodeRequestBody(const std::string& body, RecordedRequest& rec) {
    std::string bytes;
    if (!taf::TC_Base64::decode(body, bytes)) {
        rec.error = "body is not Base64";
        return;
    }
    try {
        decodeRequestFrame(bytes, rec.frame);
    } catch (const std::exception& e) {
        rec.error = e.what();
        return;
    }
    if (rec.frame.type != 1) {
        rec.error = "frame type " + std::to_string(rec.frame.type) + " is not a call";
        return;
    }
    std::string info;
    if (!taf::TC_Base64::decode(rec.frame.clientInfo, info)) {
        rec.error = "client info is not Base64";
        return;
    }
    try {
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(info);
        rec.clientInfo.readFrom(is);
    } catch (const std::exception& e) {
        rec.error = std::string("client info: ") + e.what();
        return;
    }
    if (!taf::TC_Base64::decode(rec.frame.stCallRpcFunCS.params, rec.params)) {
        rec.error = "parameters are not Base64";
        return;
    }
    // Set before the command's record is tried: a record that does not decode is noted in
    // recordError, but the frame still counts and is still answered.
    rec.frameOk = true;
    const CommandRecord* known = findCommandRecord(rec.cmd());
    if (!known)
        return;
    rec.recordType = known->type;
    try {
        known->decode(rec.params);
        rec.recordOk = true;
    } catch (const std::exception& e) {
        rec.recordError = e.what();
    }
}

namespace {

// Writes what the socket takes now; false when the socket failed.
bool flush(int fd, std::string& out) {
    while (!out.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE
        // would by default end the whole process.
        ssize_t n = ::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            out.erase(0, static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // A full socket buffer is no failure: the rest stays in `out`, and run then polls for
            // POLLOUT until it has gone.
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
    return true;
}

} // namespace

// One accepted connection. `in` holds bytes not yet cut into requests and `out` answer bytes not
// yet sent. Nothing here closes fd on destruction, so whoever drops a Conn must close it first, as
// run does.
struct StandinServer::Conn {
    int fd = -1;
    int id = 0;
    std::string in;
    std::string out;
    bool closeAfterWrite = false; // the last answer said Connection: close
    bool stalled = false;         // a request went unanswered: later ones are not answered either
    bool dead = false;            // the peer closed or the socket failed
};

StandinServer::StandinServer() = default;

StandinServer::~StandinServer() {
    stop();
}

// The thread starts last, once the socket, the wake pipe and the port that run and callers rely on
// are set.
bool StandinServer::start(int port, std::string& error) {
    if (m_thread.joinable()) {
        error = "already started";
        return false;
    }
    if (port < 0 || port > 65535) {
        error = "port out of range";
        return false;
    }
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0) {
        error = std::string("socket: ") + strerror(errno);
        return false;
    }
    int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t addrLen = sizeof(addr);
    // getsockname reads back the port the system picked when 0 was asked for. The pipe is made
    // last in the chain, so on any failure only the listening socket is left to close.
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(m_listenFd, 16) != 0 ||
        ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &addrLen) != 0 ||
        ::pipe2(m_wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("listen on 127.0.0.1:") + std::to_string(port) + ": " + strerror(errno);
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { run(); });
    return true;
}

// Does nothing when no thread runs, so the destructor may call it after an explicit stop. It must
// not be called from the observer: that runs on the server thread, which cannot join itself.
void StandinServer::stop() {
    if (!m_thread.joinable())
        return;
    const char c = 'x';
    while (::write(m_wakeFds[1], &c, 1) < 0 && errno == EINTR) {
    }
    // The descriptors are closed only after the join, because run polls them until it leaves its
    // loop. Recorded requests and the learned session are kept and are still there after another
    // start.
    m_thread.join();
    ::close(m_listenFd);
    ::close(m_wakeFds[0]);
    ::close(m_wakeFds[1]);
    m_listenFd = m_wakeFds[0] = m_wakeFds[1] = -1;
}

// Returns a copy, since the server thread may append, and so move the vector's elements, as soon
// as the lock is released.
std::vector<RecordedRequest> StandinServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<RecordedRequest> StandinServer::sessionMismatches() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<RecordedRequest> out;
    for (const RecordedRequest& r : m_requests)
        if (!r.sessionMismatch.empty())
            out.push_back(r);
    return out;
}

size_t StandinServer::requestCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

void StandinServer::setObserver(std::function<void(const RecordedRequest&)> observer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}

void StandinServer::record(const RecordedRequest& rec, Conn* answered) {
    std::function<void(const RecordedRequest&)> observer;
    {
        // The record and the answer show together: the answer goes to the socket
        // under the lock readers take, so a client holding the answer finds the
        // record, and a test seeing the record finds the answer on the wire.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(rec);
        if (answered != nullptr && !flush(answered->fd, answered->out))
            answered->dead = true;
        observer = m_observer;
    }
    // Called without the lock, so an observer may itself call requests() or requestCount(); under
    // the lock that would deadlock. The copy taken above stays valid if setObserver replaces the
    // original meanwhile.
    if (observer)
        observer(rec);
}

// Before the first learned login nothing is checked and sessionChecked stays false. Both
// differences can be reported at once, as in "token differs, server id 3 (expected 1)".
void StandinServer::checkSession(RecordedRequest& rec) {
    if (!m_session.known)
        return;
    rec.sessionChecked = true;
    std::string why;
    // The token itself stays out of the record's text, which the server prints.
    if (rec.frame.loginToken != m_session.token)
        why = "token differs";
    const bool anyListed = m_scenario.anyListedZone();
    const bool listed = anyListed && std::find(m_session.listed.begin(), m_session.listed.end(), rec.frame.serverId) !=
                                         m_session.listed.end();
    // When the scenario allows any listed zone, each zone from the login reply passes as well as
    // the one the client picks. With no server id learned, only the token is compared.
    if (m_session.serverIdKnown && rec.frame.serverId != m_session.serverId && !listed) {
        if (!why.empty())
            why += ", ";
        why += "server id " + std::to_string(rec.frame.serverId) +
               (anyListed ? " (expected a listed zone)" : " (expected " + std::to_string(m_session.serverId) + ")");
    }
    rec.sessionMismatch = why;
}

void StandinServer::learnSession(uint32_t cmd, const Reply& reply) {
    // Only a login reply that reaches the client as sent opens a session there.
    const bool login = cmd == kCmdLogin || cmd == kCmdRegister || cmd == kCmdSdkLogin;
    if (!login || reply.status != 0 || reply.fault != Fault::None)
        return;
    ORVL::TLoginParamOut out; // the SDK login reply has the same layout
    try {
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(reply.data);
        out.readFrom(is);
    } catch (const std::exception&) {
        return; // the client cannot take it either
    }
    Session s;
    s.known = true;
    const auto token = out.sessionInfo.find("token");
    if (token != out.sessionInfo.end())
        s.token = token->second;
    for (const ORVL::TServerCF& zone : out.servers)
        s.listed.push_back(static_cast<uint16_t>(zone.zoneId));
    // The client's choice: the account's first recent zone, else the first listed server.
    if (!out.userProfile.recentZoneIds.empty()) {
        s.serverIdKnown = true;
        s.serverId = static_cast<uint16_t>(out.userProfile.recentZoneIds.front());
    } else if (!out.servers.empty()) {
        s.serverIdKnown = true;
        s.serverId = static_cast<uint16_t>(out.servers.front().zoneId);
    } else if (m_session.known) {
        // A login reply with neither recent zones nor servers keeps the server id known so far.
        // The token is not carried over: it is the new reply's, or empty.
        s.serverIdKnown = m_session.serverIdKnown; // the client keeps its zone
        s.serverId = m_session.serverId;
    }
    m_session = s;
}

void StandinServer::run() {
    std::vector<std::unique_ptr<Conn>> conns;
    for (;;) {
        std::vector<pollfd> fds;
        // The set is rebuilt each turn in a fixed layout: wake pipe at 0, listening socket at 1,
        // connections from 2 in the order of conns.
        fds.push_back({m_wakeFds[0], POLLIN, 0});
        fds.push_back({m_listenFd, POLLIN, 0});
        for (const auto& c : conns) {
            // After a last answer nothing more is read; the connection is polled only to get its
            // output away.
            short events = c->closeAfterWrite ? 0 : POLLIN;
            if (!c->out.empty())
                events |= POLLOUT;
            fds.push_back({c->fd, events, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents)
            break;
        // Serve the connections polled before accepting new ones: fds[i + 2] is conns[i].
        for (size_t i = 0; i < conns.size() && i + 2 < fds.size(); ++i) {
            Conn& c = *conns[i];
            const short rev = fds[i + 2].revents;
            if (rev & (POLLIN | POLLHUP | POLLERR)) {
                if (!readFrom(c))
                    c.dead = true;
                // Runs even when readFrom reported the end, so whole requests that came before the
                // peer closed are still recorded and answered.
                serveRequests(c);
            }
            if (!flush(c.fd, c.out))
                c.dead = true;
        }
        // Closing waits until all connections are served, because an erase in the loop above would
        // shift conns against fds.
        for (size_t i = 0; i < conns.size();) {
            Conn& c = *conns[i];
            if (c.dead || (c.closeAfterWrite && c.out.empty())) {
                ::close(c.fd);
                conns.erase(conns.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        if (fds[1].revents & POLLIN) {
            // The listening socket does not block, so this takes all waiting connections and ends
            // when accept4 has none left. They are polled from the next turn on.
            for (;;) {
                int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0)
                    break;
                auto c = std::make_unique<Conn>();
                c->fd = fd;
                c->id = ++m_connections;
                conns.push_back(std::move(c));
            }
        }
    }
    for (const auto& c : conns)
        ::close(c->fd);
}

bool StandinServer::readFrom(Conn& c) {
    char buf[16384];
    for (;;) {
        ssize_t n = ::recv(c.fd, buf, sizeof(buf), 0);
        if (n > 0) {
            c.in.append(buf, static_cast<size_t>(n));
            // Caps what one connection can pile up in a turn. Bytes left in the socket are not
            // lost, since poll reports them again.
            if (c.in.size() > kMaxHead + kMaxBody)
                return true; // serveRequests refuses it
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        return false; // closed by the peer, or failed
    }
}

// Loops because one read may bring several requests. It returns when a head or body is incomplete,
// leaving the bytes in c.in for the next read.
void StandinServer::serveRequests(Conn& c) {
    while (!c.closeAfterWrite) {
        const size_t headEnd = c.in.find("\r\n\r\n");
        if (headEnd == std::string::npos) {
            if (c.in.size() > kMaxHead) {
                RecordedRequest rec;
                rec.connection = c.id;
                rec.error = "request head too large";
                rec.httpStatus = 400;
                c.out += httpResponse(400, rec.error, true);
                c.closeAfterWrite = true;
                record(rec);
            }
            return;
        }
        RecordedRequest rec;
        rec.connection = c.id;
        // Keeps the CRLF of the last header line, the form parseHead expects; the body starts at
        // headEnd + 4.
        rec.head = c.in.substr(0, headEnd + 2);
        const Head h = parseHead(rec.head);
        rec.method = h.method;
        rec.path = h.path;
        if (!h.error.empty()) {
            rec.error = h.error;
            rec.httpStatus = h.errorStatus;
            c.out += httpResponse(h.errorStatus, h.error, true);
            // After a refused head it is unknown where the next request would begin, so the
            // connection ends here. This answer is left in c.out for run to flush.
            c.closeAfterWrite = true;
            record(rec);
            return;
        }
        if (c.in.size() - (headEnd + 4) < h.contentLength)
            return; // the body is still coming
        rec.body = c.in.substr(headEnd + 4, h.contentLength);
        c.in.erase(0, headEnd + 4 + h.contentLength);
        // Set before answer, which reads it to decide whether the response says Connection: close.
        if (h.close)
            c.closeAfterWrite = true;
        answer(c, rec);
        record(rec, &c);
    }
}

void StandinServer::answer(Conn& c, RecordedRequest& rec) {
    auto send = [&](int status, const std::string& body) {
        rec.httpStatus = status;
        c.out += httpResponse(status, body, c.closeAfterWrite);
    };
    // HTTP/1.1 answers are matched by order, so a reply sent now would be taken for the one
    // withheld earlier. The request is still recorded, with httpStatus 0.
    if (c.stalled) {
        rec.error = "not answered: an earlier request on this connection went unanswered";
        return;
    }
    if (rec.method == "GET" && isHelpPath(rec.path)) {
        std::string page;
        if (!helpPage(rec.path, page)) {
            rec.error = "no such help page";
            send(404, rec.error);
            return;
        }
        rec.httpStatus = 200;
        c.out += httpResponse(200, page, c.closeAfterWrite, "text/html; charset=utf-8");
        return;
    }
    if (rec.method != "POST") {
        rec.error = "not a POST";
        send(405, rec.error);
        return;
    }
    if (rec.path == kPaymentNoticePath) {
        PaymentNotice notice;
        // creditPayment runs only for a notice that parsed; either step puts its reason for a
        // refusal in rec.error.
        const CreditResult result = parsePaymentNotice(rec.body, notice, rec.error)
                                        ? m_scenario.creditPayment(notice, rec.error)
                                        : CreditResult::Refused;
        if (result == CreditResult::Refused) {
            send(400, rec.error);
            return;
        }
        // A notice told again is answered as the publisher expects, crediting nothing.
        send(200, result == CreditResult::Credited ? "ok" : "already credited");
        return;
    }
    if (rec.path != kGatePath && rec.path != kPlatformGatePath) {
        rec.error = "not the gate path";
        send(404, rec.error);
        return;
    }
    decodeRequestBody(rec.body, rec);
    if (!rec.frameOk) {
        send(400, rec.error);
        return;
    }
    checkSession(rec);
    Reply reply;
    // Keyed answers read the request record only when it decoded; no entry: status 0, no data.
    rec.scenarioAnswered =
        m_scenario.take(rec.cmd(), rec.frame.loginToken, rec.recordOk ? &rec.params : nullptr, reply);
    rec.fault = reply.fault;
    // Comes after checkSession and sees the fault, so a login reply altered by a fault leaves the
    // known session in place.
    learnSession(rec.cmd(), reply);
    switch (reply.fault) {
    case Fault::Http500:
        send(500, "Internal Server Error");
        return;
    case Fault::NoAnswer:
        c.stalled = true;
        return;
    case Fault::InvalidBase64:
        send(200, kInvalidBase64Body);
        return;
    default:
        break;
    }
    // From here on the HTTP status is 200, whatever reply.status says: a game error travels inside
    // the frame. The faults handled below each spoil one part of an otherwise regular reply.
    OrvlProtocol::packs s;
    s.type = 1;
    // For the stale fault, request 8 is answered under id 7.
    s.requestId = rec.frame.requestId - (reply.fault == Fault::StaleRequestId ? 1u : 0u);
    s.status = static_cast<uint16_t>(reply.status);
    s.stCallRpcFunSC.stCmdInfo.cmd = reply.fault == Fault::OtherCommand ? reply.otherCmd : rec.cmd();
    if (reply.fault != Fault::EmptyData)
        s.stCallRpcFunSC.data = taf::TC_Base64::encode(reply.data);
    // Truncation drops one byte before the Base64 step, so the text still decodes and the damage
    // shows only when the frame is read.
    std::string frame = encodeReplyFrame(s);
    if (reply.fault == Fault::TruncatedFrame)
        frame.pop_back();
    if (reply.fault == Fault::Chunked) {
        rec.httpStatus = 200;
        c.out += httpChunkedResponse(200, taf::TC_Base64::encode(frame), c.closeAfterWrite);
        return;
    }
    send(200, taf::TC_Base64::encode(frame));
}

} // namespace standin
