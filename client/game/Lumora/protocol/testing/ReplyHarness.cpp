/*
 * Sets up a player model, its store and the process-wide hooks for a test, then pushes replies
 * through the protocol client's parseResponse. The ways of replying narrow down to one: default
 * data becomes bytes, bytes become a frame under the last armed id, and raw frames are decoded
 * into the same record. A command therefore has to be armed before its reply counts as current.
 */
#include "ReplyHarness.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "FileLoger.h"
#include "ReplyBuilders.h"
#include "SmallWorld.h"
#include "TC_Base64.h"
#include "app_os.h"

namespace tessel {

namespace {

// A request record with no fields: arming needs only the frame's request id.
struct NoParams {
    template <typename W> void writeTo(taf::JceOutputStream<W>&) const {}
};

} // namespace

ReplyHarness::ReplyHarness(uint64_t nowMs) : m_clock(nowMs) {
    char pattern[] = "/tmp/lumora-replies-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        throw std::runtime_error("ReplyHarness: cannot make a data folder");
    // mkdtemp has written the chosen name over the X characters, so pattern is now the real path.
    m_sDataDir = pattern;
    // Set before the model is made, so that files opened while it is built already go to this
    // folder.
    appSetAppDataRoot(m_sDataDir);
    freshModel<ProtocolData>();
}

ReplyHarness::~ReplyHarness() {
    if (m_pQueue != nullptr && ProtocolData::getRequestQueue() == m_pQueue.get())
        ProtocolData::setRequestQueue(nullptr);
    // The model goes first, while its store and the registered freeProtocol are still in place.
    // The log is closed before its folder is removed.
    m_pData.reset();
    m_pConfig.reset();
    FileLoger::deleteInstance();
    CommData::setProtocolDataFactory(nullptr, nullptr);
    CommData::setGeneralQuerySender(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(m_sDataDir, ec);
}

void ReplyHarness::freeProtocol(ProtocolData* p) {
    delete p;
}

void ReplyHarness::resetModel() {
    // The old model goes without writing its local markers: nothing reads them.
    if (m_pConfig != nullptr)
        m_pConfig->setCommData(nullptr);
    m_pData.reset();
    m_pData.reset(new CommData());
    // The store is made once and then rebound, so a reference from config() outlives freshModel,
    // while one from data() does not.
    if (m_pConfig == nullptr)
        m_pConfig.reset(new ConfigManager(m_pData.get(), nullptr));
    else
        m_pConfig->setCommData(m_pData.get());
}

void ReplyHarness::fillSmallWorld() {
    SmallWorld::fill(*m_pData);
}

RecordingQueue& ReplyHarness::recordRequests() {
    if (m_pQueue == nullptr)
        m_pQueue.reset(new RecordingQueue());
    ProtocolData::setRequestQueue(m_pQueue.get());
    return *m_pQueue;
}

void ReplyHarness::setNow(uint64_t ms) {
    lumora_test::FakeClock::set(ms);
}

uint32_t ReplyHarness::arm(int cmd) {
    return arm(cmd, NoParams());
}

uint32_t ReplyHarness::armedId(int cmd) const {
    return static_cast<uint32_t>(m_pData->getLastRequestIdByCmd(cmd));
}

OrvlProtocol ReplyHarness::replyFrame(int cmd, uint32_t requestId, const std::string& data, int16_t status) {
    OrvlProtocol r;
    r.stPacks.type = 1;
    r.stPacks.requestId = requestId;
    // The frame's field is unsigned: a status of -1 travels as 65535.
    r.stPacks.status = static_cast<uint16_t>(status);
    r.stPacks.stCallRpcFunSC.stCmdInfo.cmd = static_cast<uint32_t>(cmd);
    r.stPacks.stCallRpcFunSC.data = taf::TC_Base64::encode(data);
    return r;
}

TProtocolParseResult ReplyHarness::replyData(int cmd, const std::string& jceBytes, int16_t status) {
    // Uses the latest armed id; to play a stale reply, build the frame with an older one.
    OrvlProtocol r = replyFrame(cmd, armedId(cmd), jceBytes, status);
    return replyFrame(r);
}

TProtocolParseResult ReplyHarness::replyDefault(int cmd, const ORVL::TDataNotify& notify, int16_t status) {
    return replyData(cmd, defaultReplyData(cmd, notify), status);
}

TProtocolParseResult ReplyHarness::replyFrame(OrvlProtocol& reply) {
    m_stTask.cmd = static_cast<int32_t>(reply.stPacks.stCallRpcFunSC.stCmdInfo.cmd);
    return protocol().parseResponse(m_stTask, reply);
}

TProtocolParseResult ReplyHarness::replyBytes(const std::string& frameBytes) {
    OrvlProtocol r;
    unsigned int length = static_cast<unsigned int>(frameBytes.size());
    r.stPacks.Decode(frameBytes.data(), length);
    return replyFrame(r);
}

std::string ReplyHarness::logText() {
    FileLoger::deleteInstance();
    std::ifstream in(m_sDataDir + "/log.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace tessel
