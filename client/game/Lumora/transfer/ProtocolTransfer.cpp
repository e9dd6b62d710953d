#include "ProtocolTransfer.h"

#include <cstdlib>
#include <cstring>
#include <exception>

#include "CHttpTransfer.h"
#include "CommData.h"
#include "FileLoger.h"
#include "HttpUrl.h"
#include "ProtocolData.h"
#include "TC_Base64.h"
#include "app_os.h"

namespace tessel {

const char TGateSetting::kDefaultURL[] = "http://gate.lumora.invalid/g/GateServer";
const char TGateSetting::kDefaultPlatformURL[] = "http://gate.lumora.invalid/platform/GateServer";

namespace {

const char kTextNoGold[] = "元宝不足";
const char kTextIdentity[] = "少侠您的身份存有疑点请重新登录";
const char kTextElsewhere[] = "少侠注意！检测到您在江湖别处登录！";
const char kTextNetError[] = "网络错误";
const char kTextNetErrorPrefix[] = "网络错误：";
const char kTextTimeout[] = "网络状况不太好，加载失败了";

int64_t now() {
    return static_cast<int64_t>(appGetCurTime());
}

} // namespace

namespace {

// The names one gate is set by.
struct TGateNames {
    const char* urlOption;
    const char* portOption;
    const char* urlEnv;
    const char* portEnv;
};
const TGateNames kGameGate{"--gate-url", "--gate-port", "LUMORA_GATE_URL", "LUMORA_GATE_PORT"};
const TGateNames kPlatformGate{"--platform-url", "--platform-port", "LUMORA_PLATFORM_URL", "LUMORA_PLATFORM_PORT"};

// The port a URL names after its host; 0 when it names none or is no URL.
int portInURL(const std::string& url) {
    THttpUrl parsed;
    if (url.empty() || !parseHttpUrl(url.c_str(), parsed))
        return 0;
    const size_t scheme = parsed.url.find("http://");
    const size_t hostAt = scheme == std::string::npos ? 0 : scheme + 7;
    return parsed.url.compare(hostAt + parsed.host.size(), 1, ":") == 0 ? parsed.port : 0;
}

// One level of settings: a URL and its port, then an explicit port over it.
void applyGate(TGateSetting& s, const char* url, const char* port, const char* portSource) {
    if (url != nullptr && *url != '\0') {
        s.url = url;
        if (const int named = portInURL(s.url))
            s.port = named;
    }
    if (port != nullptr && *port != '\0') {
        char* end = nullptr;
        const long value = std::strtol(port, &end, 10);
        if (*end != '\0' || value < 1 || value > 65535) {
            appLog("gate: ignoring the bad port \"%s\" of %s", port, portSource);
        } else {
            s.port = static_cast<int32_t>(value);
        }
    }
}

// The option's name when argv[i] is one of the gate's two options, with its value and length.
const char* gateOption(const TGateNames& gate, int argc, const char* const* argv, int i, const char** value,
                       int* length) {
    const char* arg = argv[i];
    for (const char* name : {gate.urlOption, gate.portOption}) {
        const size_t n = std::strlen(name);
        if (std::strncmp(arg, name, n) != 0)
            continue;
        if (arg[n] == '=') {
            *value = arg + n + 1;
            *length = 1;
            return name;
        }
        if (arg[n] == '\0') {
            *value = i + 1 < argc && argv[i + 1] != nullptr ? argv[i + 1] : "";
            *length = i + 1 < argc ? 2 : 1;
            return name;
        }
    }
    return nullptr;
}

// The default, then the environment, then the command line.
TGateSetting gateFromSettings(const TGateNames& gate, const char* defaultURL, int argc, const char* const* argv) {
    TGateSetting s;
    s.url = defaultURL;
    applyGate(s, std::getenv(gate.urlEnv), std::getenv(gate.portEnv), gate.portEnv);
    const char* url = nullptr;
    const char* port = nullptr;
    for (int i = 1; i < argc && argv != nullptr; ++i) {
        const char* value = nullptr;
        int length = 0;
        const char* name = argv[i] != nullptr ? gateOption(gate, argc, argv, i, &value, &length) : nullptr;
        if (name == nullptr)
            continue;
        if (*value == '\0')
            appLog("gate: ignoring %s without a value", name);
        (name == gate.urlOption ? url : port) = value;
        i += length - 1;
    }
    applyGate(s, url, port, gate.portOption);
    return s;
}

} // namespace

int TGateSetting::optionLength(int argc, const char* const* argv, int i) {
    if (argv == nullptr || i < 0 || i >= argc || argv[i] == nullptr)
        return 0;
    const char* value = nullptr;
    int length = 0;
    for (const TGateNames* gate : {&kGameGate, &kPlatformGate}) {
        if (gateOption(*gate, argc, argv, i, &value, &length) != nullptr)
            return length;
    }
    return 0;
}

TGateSetting TGateSetting::fromSettings(int argc, const char* const* argv) {
    return gateFromSettings(kGameGate, kDefaultURL, argc, argv);
}

TGateSetting TGateSetting::platformFromSettings(int argc, const char* const* argv) {
    return gateFromSettings(kPlatformGate, kDefaultPlatformURL, argc, argv);
}

ProtocolTransfer::ProtocolTransfer(const char* url, TransferScreens* screens)
    : m_sDefaultURL(url != nullptr ? url : ""), m_pScreens(screens) {
    if (m_pScreens != nullptr)
        m_pScreens->watchDeletedScenes(&ProtocolTransfer::sceneDeleted, this);
}

ProtocolTransfer::~ProtocolTransfer() {
    if (m_pScreens != nullptr)
        m_pScreens->unwatchDeletedScenes(this);
    deleteConnection();
    for (TTransTaskParam* t : m_vTasks) {
        delete t;
    }
    m_vTasks.clear();
}

const TTransNotify* netReply(int event, void* payload) {
    if (event != TransferScreens::kReplyEvent || payload == nullptr) {
        return nullptr;
    }
    const auto* notify = static_cast<const TTransNotify*>(payload);
    return notify->cmd == CMD_TRANSFER_FAILED ? nullptr : notify;
}

void ProtocolTransfer::sceneDeleted(void* owner, SceneBase* scene) {
    auto* self = static_cast<ProtocolTransfer*>(owner);
    for (TTransTaskParam* t : self->m_vTasks) {
        if (t->scene == scene) {
            t->scene = nullptr;
        }
    }
    if (self->m_stCurTask.scene == scene) {
        self->m_stCurTask.scene = nullptr;
    }
}

void ProtocolTransfer::setURL(std::string url, int port) {
    m_sDefaultURL = std::move(url);
    m_nDefaultPort = port;
}

void ProtocolTransfer::addTask(std::string request, int cmd, bool showWaiting, bool silent) {
    if (showWaiting) {
        showWaitingWin("");
    }
    auto* t = new TTransTaskParam();
    t->cmd = cmd;
    t->showWaiting = showWaiting;
    t->silent = silent;
    t->request = std::move(request);
    m_vTasks.push_back(t);
    m_nRetryCount = 0;
}

void ProtocolTransfer::addTask(SceneBase* scene, std::string request, int cmd, bool showWaiting, bool silent) {
    if (scene != nullptr && showWaiting && m_pScreens != nullptr) {
        m_pScreens->showWaiting(scene, "");
    }
    auto* t = new TTransTaskParam();
    t->cmd = cmd;
    t->showWaiting = showWaiting;
    t->silent = silent;
    t->scene = scene;
    t->request = std::move(request);
    m_vTasks.push_back(t);
    m_nRetryCount = 0;
}

void ProtocolTransfer::addTask(std::string request, int cmd, bool showWaiting, bool silent, std::string url, int port) {
    if (showWaiting) {
        showWaitingWin("");
    }
    auto* t = new TTransTaskParam();
    t->cmd = cmd;
    t->showWaiting = showWaiting;
    t->silent = silent;
    t->request = std::move(request);
    t->url = std::move(url);
    t->port = port;
    m_vTasks.push_back(t);
    m_nRetryCount = 0;
}

void ProtocolTransfer::addTaskForWire(std::string request, int cmd, int wireCmd, bool showWaiting, bool silent) {
    addTask(std::move(request), cmd, showWaiting, silent);
    m_vTasks.back()->wireCmd = wireCmd;
}

CommData* ProtocolTransfer::commData() const {
    return m_pScreens != nullptr ? m_pScreens->commData() : nullptr;
}

// Hides the waiting dialog the task showed: on its scene when it names one, else on
// the current screen, where addTask showed it.
void ProtocolTransfer::hideTaskWaiting() {
    if (m_stCurTask.showWaiting && m_pScreens != nullptr) {
        m_pScreens->hideWaiting(m_stCurTask.scene);
    }
}

std::string ProtocolTransfer::logTime() const {
    CommData* data = commData();
    const int64_t offset = data != nullptr ? data->m_llServerTimeOffset : 0;
    return std::to_string(static_cast<int32_t>(offset + now() / 1000));
}

void ProtocolTransfer::deleteConnection() {
    delete m_pHttpTransfer;
    m_pHttpTransfer = nullptr;
}

void ProtocolTransfer::makeConnection(const std::string& url, int port) {
    deleteConnection();
    m_pHttpTransfer = new CHttpTransfer();
    m_pHttpTransfer->setURL(url.c_str());
    m_sConnectionURL = url;
    m_nConnectionPort = port;
    m_pHttpTransfer->setHostPort(port);
    m_pHttpTransfer->connect();
    m_llConnectTime = now();
    m_bConnectionUsed = true;
}

void ProtocolTransfer::takeTask() {
    if (m_pHttpTransfer != nullptr && !m_pHttpTransfer->isConnected() && now() - m_llConnectTime > kStaleConnectMs) {
        deleteConnection();
    }
    TTransTaskParam* t = m_vTasks.front();
    m_vTasks.erase(m_vTasks.begin());
    m_stCurTask = *t;
    delete t;
    m_nReceivedLen = 0;
    m_nContentLength = 0;
    // The id the server echoes; a request that is no frame gives none to check.
    std::string frame;
    m_bTaskRequestIdKnown =
        taf::TC_Base64::decode(m_stCurTask.request, frame) &&
        OrvlProtocol::packc::peekRequestId(frame.data(), static_cast<unsigned int>(frame.size()), m_nTaskRequestId);

    FileLoger::getInstance()->addLog("[" + logTime() + "]|CMD|" + std::to_string(m_stCurTask.cmd) + "\t|URL|" +
                                     m_stCurTask.url + "\t|ServerUrl|" + m_sDefaultURL + "\t|PORT|" +
                                     std::to_string(m_stCurTask.port));

    if (m_pHttpTransfer != nullptr) {
        const std::string& against = m_stCurTask.url.empty() ? m_sConnectionURL : m_stCurTask.url;
        if (m_sDefaultURL != against) {
            deleteConnection();
        }
    }
    m_bBusy = true;
    m_bRequestSent = false;
    m_bConnectionUsed = false;
    m_llTaskStartTime = now();
}

void ProtocolTransfer::prepareConnection() {
    const std::string& taskURL = m_stCurTask.url;
    const bool ownURL = !taskURL.empty() && taskURL != m_sDefaultURL;
    if (m_pHttpTransfer == nullptr) {
        if (ownURL) {
            makeConnection(taskURL, m_stCurTask.port);
        } else {
            makeConnection(m_sDefaultURL, m_nDefaultPort);
        }
    } else if (!taskURL.empty() && (taskURL != m_sConnectionURL || m_stCurTask.port != m_nConnectionPort)) {
        makeConnection(taskURL, m_stCurTask.port);
    } else if (taskURL.empty() && (m_sConnectionURL != m_sDefaultURL || m_nConnectionPort != m_nDefaultPort)) {
        // A gate moved to another port of the same host needs a connection of its own.
        makeConnection(m_sDefaultURL, m_nDefaultPort);
    } else if (m_pHttpTransfer->isNotConnect() && !m_bConnectionUsed) {
        // Kept alive but closed since the last task: connect again, reusing the
        // looked-up address. Once this task used it, a loss ends the task instead.
        m_pHttpTransfer->connect();
        m_llConnectTime = now();
        m_bConnectionUsed = true;
    }
}

void ProtocolTransfer::handle() {
    if (!m_bBusy) {
        if (!m_vTasks.empty()) {
            takeTask();
        }
        return;
    }
    prepareConnection();
    m_pHttpTransfer->handle();

    const bool longLimit =
        (m_stCurTask.cmd == kCmdGetModuleConfig || m_stCurTask.cmd == kCmdCheckClientPatch) && m_nReceivedLen > 0;
    if (now() - m_llTaskStartTime > (longLimit ? kLongTimeoutMs : kTimeoutMs)) {
        transTimeout();
        return;
    }
    if (!m_pHttpTransfer->isConnected()) {
        // Refused, reset or closed by the peer: said at once, not after the time-out.
        int code = 0;
        if (!m_bConnectionUsed || !m_pHttpTransfer->connectionLost(code)) {
            return;
        }
        if (!m_pHttpTransfer->isBodyComplete()) {
            transLost(code);
            return;
        }
        // The whole reply came before the close: it is taken below.
    } else {
        m_bConnectionUsed = true;
        if (!m_bRequestSent) {
            m_bRequestSent = true;
            const std::string& body = m_stCurTask.request;
            if (m_pHttpTransfer->send(body.data(), static_cast<int>(body.size())) == 0) {
                transFailed("");
                return;
            }
        }
        CHttpTransfer::EError err = CHttpTransfer::HTTP_ERR_NONE;
        if (m_pHttpTransfer->error(err)) {
            transFailed("");
            return;
        }
    }
    const int received = m_pHttpTransfer->getReceivedContentDataLen();
    const int contentLength = m_pHttpTransfer->getHttpHeadUnPacker()->getContentLength();
    // Only the body of a 200 reply is progress: an error page brings nothing asked for.
    const bool asked = m_pHttpTransfer->getHttpHeadUnPacker()->getStatusCode() == "200";
    m_nReceivedLen = asked ? received : 0;
    m_nContentLength = asked ? contentLength : 0;
    FileLoger::getInstance()->addLog("[" + logTime() + "]|iReceiveDataLen|" + std::to_string(received) +
                                     "\t|iDataLen|" + std::to_string(contentLength));
    if (m_pHttpTransfer->isBodyOverLimit()) {
        if (m_pHttpTransfer->getHttpHeadUnPacker()->isHeadOverLimit())
            transBadReply("reply head over " + std::to_string(CHttpHeadUnPacker::kMaxHead) + " bytes without its end");
        else
            transBadReply("reply body over " + std::to_string(CHttpTransfer::kMaxReplyBody) + " bytes");
        return;
    }
    // Its length reached or its last chunk decoded.
    if (m_pHttpTransfer->isBodyComplete()) {
        const std::string status = m_pHttpTransfer->getHttpHeadUnPacker()->getStatusCode();
        if (status != "200") {
            transFailed(status);
        } else {
            receiveReply();
        }
        if (m_pHttpTransfer != nullptr) {
            m_pHttpTransfer->clearOnce();
        }
    }
}

void ProtocolTransfer::receiveReply() {
    std::string body(static_cast<size_t>(m_pHttpTransfer->getReceivedContentDataLen()), '\0');
    const int copied = m_pHttpTransfer->recvContentData(&body[0], static_cast<int>(body.size()));
    body.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    std::string frame;
    if (!taf::TC_Base64::decode(body, frame)) {
        transBadReply("the body is not Base64");
        return;
    }
    OrvlProtocol reply;
    try {
        unsigned int len = static_cast<unsigned int>(frame.size());
        reply.stPacks.Decode(frame.data(), len);
    } catch (const OrvlProtocol_Invalid& e) {
        transBadReply(e.what());
        return;
    }
    transSuccess(reply);
}

bool ProtocolTransfer::answersTaskInFlight(const OrvlProtocol& reply) const {
    if (reply.stPacks.requestId == kAnyRequestId)
        return true;
    const int32_t expected = m_stCurTask.wireCmd >= 0 ? m_stCurTask.wireCmd : m_stCurTask.cmd;
    return reply.stPacks.stCallRpcFunSC.stCmdInfo.cmd == static_cast<uint32_t>(expected);
}

bool ProtocolTransfer::answersThisRequest(const OrvlProtocol& reply) {
    // Request ids count per command, so another command's reply can carry the id
    // of the request in flight: it answers nothing this task asked, and the task
    // waits on as for a lost reply, the waiting dialog still up.
    if (!answersTaskInFlight(reply)) {
        FileLoger::getInstance()->addLog("[" + logTime() + "]|CMD|" +
                                         std::to_string(reply.stPacks.stCallRpcFunSC.stCmdInfo.cmd) + "\t|TASK_CMD|" +
                                         std::to_string(m_stCurTask.cmd) + "\t|OTHER_COMMAND|dropped");
        return false;
    }
    // Under the task's own command but another request id (an earlier request of
    // it): no answer to this request either, so the task waits the same way.
    if (reply.stPacks.requestId != kAnyRequestId && m_bTaskRequestIdKnown &&
        reply.stPacks.requestId != m_nTaskRequestId) {
        FileLoger::getInstance()->addLog("[" + logTime() + "]|CMD|" +
                                         std::to_string(reply.stPacks.stCallRpcFunSC.stCmdInfo.cmd) + "\t|REQUEST_ID|" +
                                         std::to_string(reply.stPacks.requestId) + "\t|TASK_REQUEST_ID|" +
                                         std::to_string(m_nTaskRequestId) + "\t|OTHER_REQUEST|dropped");
        return false;
    }
    return true;
}

bool ProtocolTransfer::parseReply(OrvlProtocol& reply, TParseResult& result) {
    CommData* data = commData();
    if (data == nullptr || (m_pReplyDispatcher == nullptr && data->m_pProtocolData == nullptr))
        return false;
    if (m_pReplyDispatcher != nullptr) {
        result = m_pReplyDispatcher->parseResponse(m_stCurTask, reply);
    } else {
        const TProtocolParseResult r = data->m_pProtocolData->parseResponse(m_stCurTask, reply);
        result.code = r.code;
        result.deliver = r.accepted;
        result.message = r.message;
    }
    return result.deliver;
}

void ProtocolTransfer::deliverReply(TTransNotify& notify) {
    switch (notify.code) {
    case 402:
    case 407:
    case 706:
    case 406:
        if (m_pScreens != nullptr)
            m_pScreens->showRecharge(notify.code == 406 ? 1 : 0, kTextNoGold);
        break;
    case 801:
    case 802:
    case 804:
    case 810:
        showOkDialog(kTextIdentity, TransferScreens::kReloginDialog);
        if (m_pScreens != nullptr)
            m_pScreens->releaseInputLock();
        break;
    case 803:
        showOkDialog(kTextElsewhere, TransferScreens::kReloginDialog);
        if (m_pScreens != nullptr)
            m_pScreens->releaseInputLock();
        break;
    case -3001:
        if (m_pScreens != nullptr)
            m_pScreens->showLogo();
        break;
    default:
        // Unbound replies go to the current screen even when it is not a scene.
        if (!m_stCurTask.silent && m_pScreens != nullptr) {
            m_pScreens->deliver(m_stCurTask.scene, TransferScreens::kReplyEvent, &notify);
        }
        break;
    }
}

void ProtocolTransfer::transSuccess(OrvlProtocol& reply) {
    if (!answersThisRequest(reply))
        return;
    hideTaskWaiting();
    TParseResult result;
    if (!parseReply(reply, result)) {
        m_bBusy = false;
        return;
    }
    TTransNotify notify;
    notify.cmd = m_stCurTask.cmd;
    notify.status = reply.stPacks.signedStatus();
    notify.code = result.code;
    notify.message = result.message;
    notify.reply = &reply;
    notify.task = &m_stCurTask;
    deliverReply(notify);
    m_bBusy = false;
}

// The failure record to the current screen unless silent, then the error
// dialog unless a receiver handled it. The task's waiting dialog goes first,
// whoever handles the failure: a receiver may queue a new request that shows
// its own.
void ProtocolTransfer::notifyFailure(const char* dialogText) {
    hideTaskWaiting();
    TTransNotify notify;
    notify.cmd = CMD_TRANSFER_FAILED;
    notify.status = -1;
    notify.code = -1;
    notify.task = &m_stCurTask;
    if (!m_stCurTask.silent && m_pScreens != nullptr) {
        m_pScreens->deliver(nullptr, TransferScreens::kReplyEvent, &notify);
    }
    if ((m_stCurTask.silent || !notify.handled) && m_stCurTask.showWaiting) {
        showOkDialog(dialogText, TransferScreens::kNoticeDialog);
    }
}

void ProtocolTransfer::transFailed(const std::string& text) {
    const int32_t before = m_nRetryCount;
    ++m_nRetryCount;
    if (before < m_nMaxRetry) {
        deleteConnection();
        m_bBusy = false;
        m_vTasks.insert(m_vTasks.begin(), new TTransTaskParam(m_stCurTask));
        return;
    }
    const std::string dialog = text.empty() ? std::string(kTextNetError) : kTextNetErrorPrefix + text;
    notifyFailure(dialog.c_str());
    deleteConnection();
    m_bBusy = false;
}

// The server already handled the request, so a reply that does not decode is
// never re-sent: the task ends as a failure whose retries are used up.
void ProtocolTransfer::transBadReply(const std::string& why) {
    FileLoger::getInstance()->addLog("[" + logTime() + "]|BAD_REPLY|" + std::to_string(m_stCurTask.cmd) + "\t|" + why);
    notifyFailure(kTextNetError);
    deleteConnection();
    m_bBusy = false;
}

// The connection went down under the task. A request that never reached the
// socket is retried as any failure; one that did may have been acted on by the
// server, so it is not sent again and the task ends at once.
void ProtocolTransfer::transLost(int code) {
    const bool unsent = !m_bRequestSent || m_pHttpTransfer->hasUnsentRequest();
    FileLoger::getInstance()->addLog("[" + logTime() + "]|CONNECTION_LOST|" + std::to_string(m_stCurTask.cmd) + "\t|" +
                                     std::to_string(code) + (unsent ? "\t|unsent" : "\t|sent"));
    if (unsent) {
        transFailed("");
        return;
    }
    notifyFailure(kTextNetError);
    deleteConnection();
    m_bBusy = false;
}

void ProtocolTransfer::transTimeout() {
    notifyFailure(kTextTimeout);
    deleteConnection();
    m_bBusy = false;
}

void ProtocolTransfer::showOkDialog(const char* text, int value) {
    if (m_pScreens != nullptr)
        m_pScreens->showOkDialog(text, value);
}

void ProtocolTransfer::showWaitingWin(const char* text) {
    if (m_pScreens != nullptr)
        m_pScreens->showWaiting(nullptr, text);
}

void ProtocolTransfer::hideWaitingWin() {
    if (m_pScreens != nullptr)
        m_pScreens->hideWaiting(nullptr);
}

} // namespace tessel
