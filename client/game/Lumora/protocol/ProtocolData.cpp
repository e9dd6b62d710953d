#include "ProtocolData.h"

#include <exception>
#include <sstream>
#include <variant>
#include <utility>

#include "CampaignMsg.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "FileLoger.h"
#include "GeneralMsg.h"
#include "LeagueMsg.h"
#include "LoginMsg.h"
#include "SocialMsg.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {

RequestQueue* s_requestQueue = nullptr;

// Frames one request of the model's senders and queues it through the registered
// queue; without a queue, or when the frame does not fit, one line is logged and
// false returned.
bool queueModelRequest(CommData& data, const CommData::TModelRequest& request) {
    if (data.m_pProtocolData == nullptr || s_requestQueue == nullptr) {
        appLog("ProtocolData: no request queue; command %d is not sent\n", request.cmd);
        return false;
    }
    ProtocolData& p = *data.m_pProtocolData;
    std::string body;
    try {
        // The three polls have ready-made builders; every other record is framed as it is.
        if (const auto* world = std::get_if<ORVL::TLoadWorldMsgParamIn>(&request.record)) {
            body = p.genRequestLoadWorldMsg(request.cmd, world->uid, world->aux1, world->count);
        } else if (std::holds_alternative<ORVL::TRecvSpeakerParamIn>(request.record)) {
            body = p.genRequestRecvChatMsg();
        } else if (std::holds_alternative<ORVL::TRecvLeagueChatMsgParamIn>(request.record)) {
            body = p.genRequestRecvLeagueMsg();
        } else {
            std::visit([&](const auto& record) { body = p.genRequestString(request.cmd, record); }, request.record);
        }
    } catch (const OrvlProtocol_Invalid& e) {
        // A text from outside (another player's uin) too long for the frame.
        appLog("ProtocolData: command %d is not sent: %s\n", request.cmd, e.what());
        return false;
    }
    s_requestQueue->addTask(std::move(body), request.cmd, request.showWaiting, false);
    return true;
}

} // namespace

ProtocolData::ProtocolData(CommData* commData) : m_pCommData(commData) {}

ProtocolData::~ProtocolData() = default;

void ProtocolData::fillClientInfo(OrvlProtocol& frame, int cmd) {
    const int32_t platformId = m_pCommData->getPlatformID();
    ORVL::TCommondInfo info;
    info.clientVersion = ConfigManager::kClientVersion;
    info.platformIdText = std::to_string(platformId);
    info.sdkName = m_pCommData->m_stSdkUser.getSdkName();
    info.platformId = platformId;
    // The patch version text belongs to the configuration store bound to this model.
    const ConfigManager* config = m_pCommData->getLocalConfigSaver();
    info.patchVersion = TextUtil::strToInt(config != nullptr ? config->getClientPatchVer()
                                                              : std::to_string(ConfigManager::kClientVersion));
    std::string infoBytes;
    stringEncode(info, infoBytes);

    OrvlProtocol::packc& pack = frame.stPackc;
    pack.type = 1;
    pack.reservedC = 0;
    pack.serverId = static_cast<uint16_t>(m_pCommData->m_nZoneId);
    int32_t last = m_pCommData->getLastRequestIdByCmd(cmd);
    pack.requestId = last < 0 ? 1u : static_cast<uint32_t>(last) + 1u;
    pack.reservedText.clear();
    pack.loginToken = m_pCommData->m_sLoginToken;
    pack.clientInfo = taf::TC_Base64::encode(infoBytes);
    pack.stCallRpcFunCS.stCmdInfo.cmd = static_cast<uint32_t>(cmd);
}

void ProtocolData::installIntoCommData() {
    CommData::setProtocolDataFactory([](CommData* data) { return new ProtocolData(data); },
                                     [](ProtocolData* p) { delete p; });
    CommData::setGeneralQuerySender(&queueGeneralQuery);
    CommData::setRequestSender(&queueModelRequest);
}

void ProtocolData::queueGeneralQuery(CommData& data, const std::vector<int32_t>& generalIds) {
    if (data.m_pProtocolData == nullptr || s_requestQueue == nullptr) {
        appLog("ProtocolData: no request queue; the query of %zu changed generals is not sent\n", generalIds.size());
        return;
    }
    ProtocolData& p = *data.m_pProtocolData;
    std::string body;
    try {
        body = p.genRequestQueryPetInfoBat(CMD_QUERY_PET_INFO_BAT, p.playerUidText(), generalIds);
    } catch (const OrvlProtocol_Invalid& e) {
        // Thousands of ids from a server's notify do not fit one frame; the notify's other changes still apply.
        appLog("ProtocolData: the query of %zu changed generals is not sent: %s\n", generalIds.size(), e.what());
        return;
    }
    s_requestQueue->addTask(std::move(body), CMD_QUERY_PET_INFO_BAT, false, false);
}

std::string ProtocolData::encodeRequestStr(OrvlProtocol& frame) {
    std::vector<char> buffer(OrvlProtocol::kRequestBufferSize, 0);
    unsigned int length = OrvlProtocol::kRequestBufferSize;
    frame.stPackc.Encode(buffer.data(), length);
    return taf::TC_Base64::encode(std::string(buffer.data(), length));
}

void ProtocolData::commitRequestId(int cmd) {
    // The frame carries the id fillClientInfo chose; counting now makes it the last.
    m_pCommData->genRequestIdByCmd(cmd);
}

std::string ProtocolData::playerUidText() const {
    return std::to_string(m_pCommData->m_stLoginParam.uid);
}

namespace {

// A wire command of the table: one with a reply handler, or 116, which the
// campaign screens send and no handler serves. Ids 0 and 1 are task ids only.
bool isTableCommand(uint32_t wireCmd) {
    if (wireCmd > static_cast<uint32_t>(kLastRoutedCmd))
        return false;
    const int32_t cmd = static_cast<int32_t>(wireCmd);
    return cmd == CMD_SET_MASTER_ID || findCommandRoute(cmd) != nullptr;
}

int32_t hotValue(const ORVL::THotDataInfo& info, int32_t key) {
    const auto it = info.values.find(key);
    return it == info.values.end() ? 0 : TextUtil::strToInt(it->second);
}
} // namespace

bool sortHotDataList(const ORVL::THotDataInfo& a, const ORVL::THotDataInfo& b) {
    const int32_t scoreA = hotValue(a, ORVL::HOT_DATA_FIGHT_SCORE);
    const int32_t scoreB = hotValue(b, ORVL::HOT_DATA_FIGHT_SCORE);
    if (scoreA != scoreB)
        return scoreA > scoreB;
    return hotValue(a, ORVL::HOT_DATA_BEAUTY_CNT) > hotValue(b, ORVL::HOT_DATA_BEAUTY_CNT);
}

void ProtocolData::setRequestQueue(RequestQueue* queue) {
    s_requestQueue = queue;
}

RequestQueue* ProtocolData::getRequestQueue() {
    return s_requestQueue;
}

void ProtocolData::genEnterPveMapRequst(int mapId) {
    if (s_requestQueue == nullptr) {
        appLog("ProtocolData: no request queue; the enter-map request for map %d is not sent\n", mapId);
        return;
    }
    ORVL::TEnterPveMapParamIn in;
    in.uid = playerUidText();
    in.mapId = mapId;
    std::string body = genRequestString(CMD_ENTER_PVE_MAP, in);
    s_requestQueue->addTask(std::move(body), CMD_ENTER_PVE_MAP, true, false);
    m_pCommData->m_nCurrentMapId = mapId;
}

std::string ProtocolData::genRequestQueryPetInfoBat(int cmd, const std::string& uid,
                                                    const std::vector<int32_t>& generalIds) {
    ORVL::TQueryGeneralInfoBatParamIn in;
    in.uid = uid;
    in.generalIds = generalIds;
    return genRequestString(cmd, in);
}

std::string ProtocolData::genRequestLoadWorldMsg(int cmd, const std::string& uid, int first, int second) {
    ORVL::TLoadWorldMsgParamIn in;
    in.uid = uid;
    in.aux1 = first;
    in.count = second;
    return genRequestString(cmd, in);
}

std::string ProtocolData::genRequestChatMsg(int cmd, const std::string& uid, const std::string& message) {
    ORVL::TAddSpeakerParamIn in;
    in.uid = uid;
    in.message = message;
    return genRequestString(cmd, in);
}

std::string ProtocolData::genRequestRecvChatMsg() {
    ORVL::TRecvSpeakerParamIn in;
    in.uid = playerUidText();
    return genRequestString(CMD_RECV_CHAT_MSG, in);
}

std::string ProtocolData::genRequestRecvLeagueMsg() {
    ORVL::TRecvLeagueChatMsgParamIn in;
    in.uid = playerUidText();
    return genRequestString(CMD_RECV_LEAGUE_MSG, in);
}

std::string ProtocolData::genRequestPrivateChatMsg(int cmd, const std::string& partner, const std::string& text) {
    ORVL::TPrivateChatSendIn in;
    in.zoneId = m_pCommData->m_nZoneId;
    in.uid = playerUidText();
    in.text = text;
    in.toUid = partner;
    return genRequestString(cmd, in);
}

void ProtocolData::addLogLine(const std::string& tail) const {
    // Server seconds as a signed 32-bit number; the session token never goes here.
    std::ostringstream line;
    line << "[" << m_pCommData->getServerNow() << "]" << tail;
    FileLoger::getInstance()->addLog(line.str());
}

TProtocolParseResult ProtocolData::parseResponse(TTransTaskParam& task, OrvlProtocol& reply) {
    TProtocolParseResult result;
    const uint32_t wireCmd = reply.stPacks.stCallRpcFunSC.stCmdInfo.cmd;
    const int cmd = static_cast<int>(wireCmd);

    // A command outside the table answers nothing the client asked, whatever its
    // request id: dropped like a stale reply, with one line to show it came.
    if (!isTableCommand(wireCmd)) {
        result.accepted = false;
        std::ostringstream dropped;
        dropped << "|CMD|" << wireCmd << "\t|UNKNOWN_CMD|dropped";
        addLogLine(dropped.str());
        return result;
    }

    // Only the reply to the request last built for its command counts; a command
    // never requested answers -1, which only an all-ones request id matches.
    const uint32_t lastId = static_cast<uint32_t>(m_pCommData->getLastRequestIdByCmd(cmd));
    if (lastId != reply.stPacks.requestId) {
        result.accepted = false;
        std::ostringstream stale;
        stale << "|CMD|" << wireCmd << "\t|REQUEST_ID|" << reply.stPacks.requestId << "\t|LAST_REQUEST_ID|" << lastId
              << "\t|STALE|dropped";
        addLogLine(stale.str());
        return result;
    }

    std::ostringstream tail;
    tail << "|CMD|" << wireCmd << "\t|DATA_LEN|" << reply.stPacks.stCallRpcFunSC.data.size();
    addLogLine(tail.str());

    const TCommandRoute* route = findCommandRoute(cmd);
    if (route == nullptr) {
        // Sent by the client but served by no handler (116): nothing to decode.
        result.code = reply.stPacks.signedStatus();
        return result;
    }
    applyRoute(*route, task, reply, result);
    return result;
}

void ProtocolData::applyRoute(const TCommandRoute& route, TTransTaskParam& task, OrvlProtocol& reply,
                              TProtocolParseResult& result) {
    const uint32_t wireCmd = reply.stPacks.stCallRpcFunSC.stCmdInfo.cmd;
    if (route.route == ROUTE_NONE) {
        result.code = reply.stPacks.signedStatus();
        return;
    }
    const ReplyHandler handler = findReplyHandler(route.handler);
    if (handler == nullptr) {
        result.code = kNoHandlerCode;
        std::ostringstream missing;
        missing << "|CMD|" << wireCmd << "\t|NO_HANDLER|" << (route.handler != nullptr ? route.handler : "");
        addLogLine(missing.str());
        return;
    }
    // A reply record that will not decode is the server's fault: what the handler
    // stored stays, and the scene gets a failure code of our own.
    try {
        (this->*handler)(task, reply, result);
    } catch (const std::exception& e) {
        result.code = kDecodeFailedCode;
        std::ostringstream fail;
        fail << "|CMD|" << wireCmd << "\t|DECODE_FAIL|" << e.what();
        addLogLine(fail.str());
    }
}

} // namespace tessel
