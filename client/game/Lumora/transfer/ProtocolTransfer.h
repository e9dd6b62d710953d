// ProtocolTransfer: the request queue between the screens and the game server.
// Scenes queue request texts with addTask; handle(), pumped once per frame tick
// on the main thread after the UI update, sends the oldest one over a single
// keep-alive HTTP connection, applies the time-outs and the retry rule, writes
// the log lines, turns a few server result codes into dialogs or a scene change
// and hands every other result to the scene as event 12001 (TTransNotify).
// Exactly one request is in flight at a time. Nothing here blocks or locks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "OrvlProtocol.h"
#include "ProtocolData.h"
#include "TransferScreens.h"

namespace tessel {

class CHttpTransfer;
class CommData;
class SceneBase;

// One queued request.
struct TTransTaskParam {
    int32_t cmd = -1;
    int32_t wireCmd = -1;       // the command the frame carries when it is not cmd; its reply comes under it
    bool showWaiting = false;   // also allows the error dialog when the task fails
    bool silent = false;        // no event 12001 for this task
    SceneBase* scene = nullptr; // null: the current screen; cleared when the scene is deleted
    std::string request;        // Base64 text of the request frame, sent unchanged as the POST body
    std::string url;            // empty: the queue's default URL
    int32_t port = 80;          // used together with url
};

enum : int32_t { CMD_TRANSFER_FAILED = 13000 };

// Payload of event 12001; both pointers live only for the execute() call.
struct TTransNotify {
    int32_t cmd = 0;
    int32_t status = 0;
    int32_t code = 0;
    std::string message;
    bool handled = false; // a receiver sets it to suppress the queue's error dialog
    OrvlProtocol* reply = nullptr;
    TTransTaskParam* task = nullptr;
};

// The server reply an execute() call carries, or null for another event, a
// missing payload or a failed transfer (the queue reports that one itself).
const TTransNotify* netReply(int event, void* payload);

// What the reply dispatch answers for one reply.
struct TParseResult {
    int32_t code = 0;
    bool deliver = true; // false: a stale reply, dropped without event or dialog
    std::string message;
};

// A reply dispatch as the queue sees it: decodes a reply into the game data
// and answers its result. The queue's own is the game data's ProtocolData.
class ReplyDispatcher {
public:
    virtual ~ReplyDispatcher() {}
    virtual TParseResult parseResponse(TTransTaskParam& task, OrvlProtocol& reply) = 0;
};

// Where the game server's gate is: the built-in default, overridden by the
// environment (LUMORA_GATE_URL, LUMORA_GATE_PORT), then by the command line
// (--gate-url, --gate-port, each "--name=value" or "--name value"). A URL that
// names a port brings it, unless a port is given at the same level. The
// platform gate, where the SDK login goes, is set the same way by
// LUMORA_PLATFORM_URL, LUMORA_PLATFORM_PORT, --platform-url and --platform-port.
struct TGateSetting {
    static const char kDefaultURL[];         // placeholder host, path "/g/GateServer"
    static const char kDefaultPlatformURL[]; // the same host, path "/platform/GateServer"
    static const int kDefaultPort = 8080;

    std::string url = kDefaultURL;
    int32_t port = kDefaultPort;

    // A bad port is logged and ignored.
    static TGateSetting fromSettings(int argc, const char* const* argv);
    static TGateSetting platformFromSettings(int argc, const char* const* argv);
    // How many arguments from argv[i] on form one gate option of either gate: 1
    // for "--gate-url=X", 2 for "--gate-url X", 0 when argv[i] is no gate option.
    static int optionLength(int argc, const char* const* argv, int i);
};

class ProtocolTransfer : public RequestQueue {
public:
    static const int64_t kTimeoutMs = 20000;
    static const int64_t kLongTimeoutMs = 100000; // configuration and patch checks once bytes arrive
    static const int64_t kStaleConnectMs = 60000;
    static const int32_t kCmdGetModuleConfig = 6;
    static const int32_t kCmdCheckClientPatch = 132;
    // The all-ones request id: such a reply is not bound to the task in flight; the
    // protocol client takes it only for a command never requested (132, 243).
    static const uint32_t kAnyRequestId = 0xFFFFFFFFu;

    // The screens the queue shows its dialogs on and hands its replies to; null
    // for none (no dialog, no event, no player model).
    ProtocolTransfer(const char* url, TransferScreens* screens);
    // Virtual because handle() is: a test queue may derive from it.
    virtual ~ProtocolTransfer();

    void setURL(std::string url, int port);
    // Replaces the reply dispatch of the game data (CommData.m_pProtocolData),
    // for tests; null restores it.
    void setReplyDispatcher(ReplyDispatcher* dispatcher) { m_pReplyDispatcher = dispatcher; }

    void addTask(std::string request, int cmd, bool showWaiting, bool silent) override;
    void addTask(SceneBase* scene, std::string request, int cmd, bool showWaiting, bool silent);
    void addTask(std::string request, int cmd, bool showWaiting, bool silent, std::string url, int port);
    // A request framed under wireCmd, queued under the task command cmd so that no
    // scene takes its reply for its own (the background profile query: task 1, wire 111).
    void addTaskForWire(std::string request, int cmd, int wireCmd, bool showWaiting, bool silent);

    virtual void handle();

    // A reply under the task's command and its request id, or under the all-ones
    // request id (which the protocol client matches by its own rule), ends the
    // task; any other reply is dropped with one log line and the task keeps
    // waiting for its time-out.
    void transSuccess(OrvlProtocol& reply);
    void transFailed(const std::string& text);
    void transTimeout();

    void showOkDialog(const char* text, int value);
    void showWaitingWin(const char* text);
    void hideWaitingWin();

    bool isBusy() const { return m_bBusy; }
    size_t queuedCount() const { return m_vTasks.size(); }

    TTransTaskParam m_stCurTask;
    std::string m_sDefaultURL;
    bool m_bBusy = false;
    std::vector<TTransTaskParam*> m_vTasks;
    CHttpTransfer* m_pHttpTransfer = nullptr;
    int64_t m_llTaskStartTime = 0;
    int64_t m_llConnectTime = 0;
    bool m_bRequestSent = false;
    // The task asked its connection to connect, or found it connected: from
    // then on the connection going down ends the task at once.
    bool m_bConnectionUsed = false;
    int32_t m_nMaxRetry = 2;
    int32_t m_nRetryCount = 0;
    std::string m_sConnectionURL;
    int32_t m_nConnectionPort = 0; // the port m_sConnectionURL was connected on
    // The transfer figures of the reply in progress (0 until its head arrives, and
    // for any status but 200): body bytes received, and the Content-Length its head
    // announced.
    int32_t m_nReceivedLen = 0;
    int32_t m_nContentLength = 0;
    int32_t m_nDefaultPort = TGateSetting::kDefaultPort;
    // The request id the task in flight sent, when its request is a frame.
    uint32_t m_nTaskRequestId = 0;
    bool m_bTaskRequestIdKnown = false;

private:
    ProtocolTransfer(const ProtocolTransfer&) = delete;
    ProtocolTransfer& operator=(const ProtocolTransfer&) = delete;

    static void sceneDeleted(void* owner, SceneBase* scene);
    void takeTask();
    void prepareConnection();
    void makeConnection(const std::string& url, int port);
    void deleteConnection();
    // A complete 200 reply: Base64, frame, then transSuccess; a body that does
    // not decode ends the task without a resend.
    void receiveReply();
    void transBadReply(const std::string& why);
    void transLost(int code);
    void notifyFailure(const char* dialogText);
    bool answersTaskInFlight(const OrvlProtocol& reply) const;
    void hideTaskWaiting();
    // transSuccess's steps: whether the reply answers the request in flight (a log line when
    // not), its parse (false when it is not to be delivered), and its delivery by code.
    bool answersThisRequest(const OrvlProtocol& reply);
    bool parseReply(OrvlProtocol& reply, TParseResult& result);
    void deliverReply(TTransNotify& notify);
    CommData* commData() const;
    std::string logTime() const;

    ReplyDispatcher* m_pReplyDispatcher = nullptr;
    TransferScreens* m_pScreens = nullptr;
};

} // namespace tessel
