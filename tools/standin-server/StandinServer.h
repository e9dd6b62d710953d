// StandinServer: a local game server for tests and `make run`. One thread runs a
// small HTTP/1.1 loop over POSIX sockets on 127.0.0.1 only: keep-alive, bodies of
// exactly Content-Length bytes. Each POST to either gate path (the game gate or
// the platform gate; the record's path says which) is Base64-decoded and
// read as a request frame (with its client info and, for the commands it knows,
// its request record), recorded, and answered from the Scenario: a reply frame
// under the request's id and command, Base64-encoded, or the scenario's fault;
// a frame whose session token has answers of its own gets those, and a request
// whose record decoded may get an answer keyed by its fields. A command the
// scenario does not name gets status 0 and no data. From the
// first login reply it sends on, it checks that every frame carries that
// reply's session (token and server id) and marks each frame that does not.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LoginMsg.h"
#include "OrvlProtocol.h"
#include "StandinScenario.h"

namespace standin {

// What the server saw of one HTTP request, in arrival order.
struct RecordedRequest {
    int connection = 0; // 1 for the first connection accepted, and so on
    std::string method;
    std::string path;
    std::string head; // request line and header lines, as received
    std::string body;
    // The frame, its client info and its parameters all decoded; else `error` says
    // which step failed and the fields after it are empty.
    bool frameOk = false;
    std::string error;
    tessel::OrvlProtocol::packc frame;
    ORVL::TCommondInfo clientInfo;
    std::string params; // the request record's JCE bytes
    // The request record's type when the command is in the server's table; its
    // decode result is recordOk / recordError. Empty for other commands.
    std::string recordType;
    bool recordOk = false;
    std::string recordError;
    // What was done: the HTTP status sent (0: nothing sent) and the fault applied.
    int httpStatus = 0;
    Fault fault = Fault::None;
    // Whether the scenario held an answer for it; without one the reply is code 0 with no data.
    bool scenarioAnswered = false;
    // Whether a login reply had been sent before this frame came, and, when the
    // frame's token or server id is not the one that reply gave, how it differs.
    bool sessionChecked = false;
    std::string sessionMismatch;

    uint32_t cmd() const { return frame.stCallRpcFunCS.stCmdInfo.cmd; }
};

class StandinServer {
public:
    static const char kGatePath[];         // "/g/GateServer", the game gate
    static const char kPlatformGatePath[]; // "/platform/GateServer", where the SDK login goes
    // "/standin/PaymentNotice": the publisher stand-in posts here when an order is
    // paid (form fields "order", "extra", "amount", "price"); the scenario's charge
    // ledger is credited (Scenario::creditPayment) and the answer is 200 "ok", 200
    // "already credited" for an order credited before, else 400 with why.
    static const char kPaymentNoticePath[];
    // A GET of "/gl?tab=N" (N of 1 to 4 digits) answers a small HTML page of that
    // help tab, one of "/platform/index.html" the help scene's start page; any
    // other "/gl" path is 404.
    static const char kHelpTabPath[];
    static const char kHelpStartPath[];

    StandinServer();
    ~StandinServer();

    // Listens on 127.0.0.1:port (0: a free port, see port()) and starts the
    // thread. False, with a reason, when the socket cannot be set up.
    bool start(int port, std::string& error);
    void stop();
    int port() const { return m_port; }

    Scenario& scenario() { return m_scenario; }

    std::vector<RecordedRequest> requests() const;
    size_t requestCount() const;
    // The requests whose frame did not carry the session of the login reply sent before it.
    std::vector<RecordedRequest> sessionMismatches() const;
    int connectionCount() const { return m_connections.load(); }
    // Called on the server thread after each request was answered (or not).
    void setObserver(std::function<void(const RecordedRequest&)> observer);

private:
    struct Conn;
    void run();
    bool readFrom(Conn& c);
    void serveRequests(Conn& c);
    void answer(Conn& c, RecordedRequest& rec);
    // Makes the request's record visible; with the connection it answered on, its
    // answer goes to the socket in the same step.
    void record(const RecordedRequest& rec, Conn* answered = nullptr);
    void checkSession(RecordedRequest& rec);
    void learnSession(uint32_t cmd, const Reply& reply);

    // The session of the last login reply sent (token, and the server id the client
    // picks from it); read and written on the server thread only.
    struct Session {
        bool known = false;
        std::string token;
        bool serverIdKnown = false;
        uint16_t serverId = 0;
        std::vector<uint16_t> listed; // the zones the reply listed
    };
    Session m_session;

    Scenario m_scenario;
    int m_listenFd = -1;
    int m_wakeFds[2] = {-1, -1};
    int m_port = 0;
    std::thread m_thread;
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    std::vector<RecordedRequest> m_requests;
    std::function<void(const RecordedRequest&)> m_observer;
};

// Decodes one request body into rec's frame fields (frameOk, error, frame,
// clientInfo, params, recordType, recordOk, recordError).
void decodeRequestBody(const std::string& body, RecordedRequest& rec);

} // namespace standin
