// The protocol client: request ids per command, the request frame byte for byte,
// the stale-reply rule, the reply log line, containment of a reply record that
// will not decode or would pass its memory budget, the memory a reply within it
// holds, the route of every command id and the enter-map builder that queues on
// its own. Each test runs on the reply bench: a fresh data folder,
// player model and fixed test clock.
#include "ProtocolData.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CampaignMsg.h"
#include "CityBattleDb.h"
#include "CommData.h"
#include "FileLoger.h"
#include "GeneralMsg.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "SocialMsg.h"
#include "alloc_meter.h"
#include "app_os.h"

using namespace tessel;

namespace {

// A command whose handler shows that it ran: its reply is one int32 at tag 0
// ("AAAA", three zero bytes, is 0) stored in m_nRankItemCount, and a non-zero
// status only sets the code.
const int kProbe = CMD_QUERY_RANK_ITEM_COUNT;
const int32_t kProbeUntouched = 9;
// A command the client never sends, whose handler still takes its replies.
const int kNeverSent = CMD_QUERY_CITY_PRELIM_LEAGUE_XNZ;
// Bare int32 replies: empty data is a valid reply of 0.
const std::set<int> kBareInt32 = {CMD_DISS_LEAGUE, CMD_CANCEL_DISSOLUTION, CMD_QUERY_RANK_ITEM_COUNT};

class ProtocolDataTest : public ::testing::Test {
protected:
    void SetUp() override { renew(); }
    void TearDown() override { ProtocolData::setRequestQueue(nullptr); }
    void renew() {
        m_bench.freshModel();
        m_comm = &m_bench.data();
        m_proto = &m_bench.protocol();
        m_comm->m_nRankItemCount = kProbeUntouched;
    }
    std::string logText() { return m_bench.logText(); }
    // A list at tag of count empty records: two bytes each (struct begin and end).
    static std::string emptyRecordList(uint8_t tag, taf::Int32 count) {
        taf::JceOutputStream<taf::BufferWriter> head;
        head.writeHead(taf::DataHead::eList, tag);
        head.write(count, 0);
        std::string list(head.getBuffer(), head.getLength());
        for (taf::Int32 i = 0; i < count; ++i)
            list += "\x0A\x0B";
        return list;
    }
    // The most the reply path held at once while it took the reply.
    size_t peakOfReply(int cmd, const std::string& bytes, TProtocolParseResult& result) {
        m_bench.arm(cmd);
        lumora_test::AllocMeter meter;
        result = m_bench.replyData(cmd, bytes);
        return meter.peakBytes();
    }
    // A reply frame whose data is taken as it stands (already Base64 on the wire).
    static OrvlProtocol reply(uint32_t cmd, uint32_t requestId, const std::string& data = "", uint16_t status = 0) {
        OrvlProtocol r = ReplyHarness::replyFrame(static_cast<int>(cmd), requestId, "", static_cast<int16_t>(status));
        r.stPacks.stCallRpcFunSC.data = data;
        return r;
    }
    TProtocolParseResult feed(const OrvlProtocol& r) {
        OrvlProtocol copy = r;
        return m_bench.replyFrame(copy);
    }
    std::string buildRecvChat(int cmd) {
        ORVL::TRecvSpeakerParamIn in;
        in.uid = "42";
        return m_proto->genRequestString(cmd, in);
    }
    static uint32_t u32At(const std::string& bytes, size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
        return v;
    }
    // The request id of a frame whose session token is `tokenLength` bytes long.
    static uint32_t requestIdOf(const std::string& body, size_t tokenLength) {
        return u32At(taf::TC_Base64::decode(body), 19 + tokenLength);
    }

    ReplyHarness m_bench;
    CommData* m_comm = nullptr;
    ProtocolData* m_proto = nullptr;
};

} // namespace

TEST_F(ProtocolDataTest, RequestIdsCountPerCommandAndRestartWithAFreshModel) {
    EXPECT_EQ(requestIdOf(buildRecvChat(7), 0), 1u);
    EXPECT_EQ(requestIdOf(buildRecvChat(7), 0), 2u);
    EXPECT_EQ(requestIdOf(buildRecvChat(102), 0), 1u);
    EXPECT_EQ(m_comm->getLastRequestIdByCmd(7), 2);

    renew();
    EXPECT_EQ(requestIdOf(buildRecvChat(7), 0), 1u);
}

TEST_F(ProtocolDataTest, RequestFrameGoldenBytes) {
    m_comm->m_nZoneId = 3;
    m_comm->m_sLoginToken = "ab";
    ORVL::TEnterPveMapParamIn in;
    in.uid = "42";
    in.mapId = 5;
    const std::string frame = taf::TC_Base64::decode(m_proto->genRequestString(7, in));

    // Client info: version 2201, empty SDK name, patch 2201; parameters: tag 0 "42", tag 1 the byte 5.
    const std::string clientInfo = "AQiZJgBBCJk=";
    const std::string params = "BgI0MhAF";
    std::string expected("\x00\x00\x00\x3D" // frame length 61
                         "\x00\x00"
                         "\x00" // two leading fields
                         "\x00\x01"
                         "\x00\x03" // type 1, server id 3
                         "\x00\x00"
                         "\x00" // third u16, empty first text
                         "\x02"
                         "ab"                // session token
                         "\x00\x00\x00\x00"  // first u32
                         "\x00\x00\x00\x01"  // request id
                         "\x00\x00\x00\x00"  // second u32
                         "\x00\x00\x00\x0C", // client info length
                         33);
    expected += clientInfo;
    expected += std::string("\x00\x00\x00\x07"
                            "\x00\x00\x00\x08",
                            8);
    expected += params;
    EXPECT_EQ(frame, expected);
}

TEST_F(ProtocolDataTest, RefusedFrameLeavesTheCounterAlone) {
    m_comm->m_sLoginToken = std::string(256, 't');
    EXPECT_THROW(buildRecvChat(7), OrvlProtocol_Invalid);
    EXPECT_EQ(m_comm->getLastRequestIdByCmd(7), -1);

    ORVL::TAddSpeakerParamIn big;
    big.uid = "42";
    big.message = std::string(OrvlProtocol::kRequestBufferSize, 'x');
    m_comm->m_sLoginToken = "ab";
    EXPECT_THROW(m_proto->genRequestString(101, big), OrvlProtocol_Invalid);
    EXPECT_EQ(m_comm->getLastRequestIdByCmd(101), -1);

    // A reply to the last good request stays current.
    buildRecvChat(101);
    EXPECT_THROW(m_proto->genRequestString(101, big), OrvlProtocol_Invalid);
    EXPECT_TRUE(feed(reply(101, 1)).accepted);
}

TEST_F(ProtocolDataTest, StaleReplyIsDroppedWithOneLogLineAndNoHandler) {
    buildRecvChat(kProbe);
    buildRecvChat(kProbe);
    TProtocolParseResult stale = feed(reply(kProbe, 1, "AAAA"));
    EXPECT_FALSE(stale.accepted);
    EXPECT_EQ(stale.code, 0);
    EXPECT_EQ(m_comm->m_nRankItemCount, kProbeUntouched);
    const std::string log = logText();
    const std::string line =
        "]|CMD|" + std::to_string(kProbe) + "\t|REQUEST_ID|1\t|LAST_REQUEST_ID|2\t|STALE|dropped\n";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find("|CMD|"), log.rfind("|CMD|")) << "one line";

    TProtocolParseResult current = feed(reply(kProbe, 2, "AAAA"));
    EXPECT_TRUE(current.accepted);
    EXPECT_EQ(m_comm->m_nRankItemCount, 0);
}

TEST_F(ProtocolDataTest, AcceptedReplyWritesOneExactLogLineWithoutTheToken) {
    m_comm->m_sLoginToken = "session-secret";
    m_comm->m_llServerTimeOffset = 500;
    buildRecvChat(kProbe);
    EXPECT_TRUE(feed(reply(kProbe, 1, "AAAAAAAA")).accepted);
    buildRecvChat(102);
    EXPECT_TRUE(feed(reply(102, 1, "", 0xFFFF)).accepted);

    const std::string log = logText();
    const std::string lines = "\n[1500]|CMD|" + std::to_string(kProbe) + "\t|DATA_LEN|8\n[1500]|CMD|102\t|DATA_LEN|0\n";
    EXPECT_NE(log.find(lines), std::string::npos) << log;
    EXPECT_EQ(log.find("session-secret"), std::string::npos);
}

TEST_F(ProtocolDataTest, AllOnesRequestIdMatchesOnlyANeverRequestedCommandOfTheTable) {
    // The client never sends 132 and 243 but handles their replies.
    // The handlers ran: a status 0 reply without data does not decode.
    for (uint32_t cmd : {243u, 132u, static_cast<uint32_t>(kNeverSent)}) {
        TProtocolParseResult unsent = feed(reply(cmd, 0xFFFFFFFFu));
        EXPECT_TRUE(unsent.accepted) << cmd;
        EXPECT_EQ(unsent.code, ProtocolData::kDecodeFailedCode) << cmd;
    }

    buildRecvChat(kProbe);
    EXPECT_FALSE(feed(reply(kProbe, 0xFFFFFFFFu, "AAAA")).accepted);
    EXPECT_EQ(m_comm->m_nRankItemCount, kProbeUntouched);
}

TEST_F(ProtocolDataTest, ReplyUnderACommandOutsideTheTableIsDroppedWithOneLogLine) {
    buildRecvChat(7); // a task in flight that such a reply must not complete
    for (uint32_t cmd : {70000u, 0xFFFFFFFEu}) {
        SCOPED_TRACE(cmd);
        TProtocolParseResult r = feed(reply(cmd, 0xFFFFFFFFu, "AAAA", 0));
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(r.code, 0);
    }
    const std::string log = logText();
    EXPECT_NE(log.find("]|CMD|70000\t|UNKNOWN_CMD|dropped\n"), std::string::npos) << log;
    EXPECT_NE(log.find("]|CMD|4294967294\t|UNKNOWN_CMD|dropped\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("|DATA_LEN|"), std::string::npos) << "never taken as a reply";
}

TEST_F(ProtocolDataTest, ReplyRecordThatFailsToDecodeYieldsMinusTwo) {
    buildRecvChat(CMD_PET_COMPOSE);
    TProtocolParseResult result = feed(reply(CMD_PET_COMPOSE, 1, ""));
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.code, ProtocolData::kDecodeFailedCode);
    const std::string log = logText();
    const std::string cmd = "|CMD|" + std::to_string(CMD_PET_COMPOSE) + "\t";
    EXPECT_NE(log.find(cmd + "|DATA_LEN|0\n"), std::string::npos);
    EXPECT_NE(log.find(cmd + "|DECODE_FAIL|"), std::string::npos);
}

// A valid reply may cost far more memory than its size: a megabyte list of
// empty league pairs (two bytes each on the wire, some 150 in memory) would
// take over 80 MB. It is refused before the list is made, with one log line,
// as a reply that fails to decode; a reply of the same command within its
// budget still decodes and is stored.
TEST_F(ProtocolDataTest, AReplyPastItsMemoryBudgetIsRefusedAsADecodeFailure) {
    LUMORA_REQUIRE_ALLOC_METER();
    const int cmd = CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ;
    const size_t kReply = size_t(1) << 20;
    const taf::Int32 count = static_cast<taf::Int32>((kReply - 6) / 2);
    const std::string bytes = emptyRecordList(0, count); // every field absent
    const size_t budget = taf::replyMemoryBudget(bytes.size());
    ASSERT_GT(static_cast<size_t>(count) * sizeof(ORVL::TLeaugeMatchPair), budget);

    TProtocolParseResult result;
    const size_t peak = peakOfReply(cmd, bytes, result);
    EXPECT_EQ(result.code, ProtocolData::kDecodeFailedCode);
    EXPECT_LT(peak, budget);
    EXPECT_TRUE(m_comm->m_mapLeagueMatchPairs.empty());
    const std::string log = logText();
    const std::string fail = "|CMD|" + std::to_string(cmd) + "\t|DECODE_FAIL|";
    ASSERT_NE(log.find(fail), std::string::npos) << log;
    EXPECT_EQ(log.find(fail), log.rfind(fail));
    EXPECT_NE(log.find("memory budget", log.find(fail)), std::string::npos) << log;

    TBareReply<std::vector<ORVL::TLeaugeMatchPair>> normal;
    normal.value.resize(2000);
    normal.value[1999].sideA.leagueName = "last league";
    m_bench.arm(cmd);
    EXPECT_EQ(m_bench.reply(cmd, normal).code, 0);
    ASSERT_EQ(m_comm->m_mapLeagueMatchPairs.size(), 1u);
    const std::vector<ORVL::TLeaugeMatchPair>& stored = m_comm->m_mapLeagueMatchPairs.begin()->second;
    ASSERT_EQ(stored.size(), 2000u);
    EXPECT_EQ(stored.back().sideA.leagueName, "last league");
}

// A megabyte of empty private messages (two bytes each on the wire) is charged
// some 60 MB, within the reply's 64 MB budget. The whole reply path (the decode,
// the merge of the received and sent lists, the sort) holds no more than that
// budget at any time: the decode makes the one list at its size, and the merge
// and the sort copy no list.
TEST_F(ProtocolDataTest, APrivateMessageReplyWithinItsBudgetIsStoredWithinIt) {
    LUMORA_REQUIRE_ALLOC_METER();
    const size_t kReply = size_t(1) << 20;
    const taf::Int32 total = static_cast<taf::Int32>((kReply - 16) / 2);
    const taf::Int32 sent = total / 3, received = total - sent;
    // The record at tag 0 of the bare reply: received messages at its tag 0, sent ones at 1.
    const std::string bytes = "\x0A" + emptyRecordList(0, received) + emptyRecordList(1, sent) + "\x0B";
    const size_t budget = taf::replyMemoryBudget(bytes.size());
    ASSERT_LT(static_cast<size_t>(total) * sizeof(ORVL::TPrivateMsg), budget);
    ASSERT_GT(static_cast<size_t>(total) * sizeof(ORVL::TPrivateMsg), budget * 3 / 4) << "the test's own premise";

    m_comm->m_nPrivateMsgCount = 1;
    TProtocolParseResult result;
    const size_t peak = peakOfReply(CMD_PRIVATE_CHAT_RECV, bytes, result);
    EXPECT_EQ(result.code, 0);
    EXPECT_LE(peak, budget);
    EXPECT_EQ(m_comm->m_vPrivateMsgs.size(), static_cast<size_t>(total));
    EXPECT_EQ(m_comm->m_nPrivateMsgCount, received);
    EXPECT_TRUE(m_comm->m_bPrivateMsgNew);
    ASSERT_EQ(m_comm->m_vPrivateChatPartners.size(), 1u) << "every sent message has the same (empty) partner";
}

// Ids with neither a name nor a handler, and 116, which has a name but no handler.
const std::set<int> kUnrouted = {37,  83,  84,  93,  95,  97,  99,  100, 109, 113, 116, 119, 124, 141, 187, 188,
                                 200, 206, 222, 223, 224, 225, 226, 227, 228, 229, 232, 241, 253, 284, 285, 286,
                                 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300};

TEST_F(ProtocolDataTest, EveryCommandIdRoutesWhereTheTableSays) {
    std::vector<int> ids;
    for (int id = -2; id <= 400; ++id)
        ids.push_back(id);
    ids.push_back(13000);
    int routedCount = 0;
    for (int id : ids) {
        const bool expectRoute = id >= 2 && id <= 301 && kUnrouted.count(id) == 0;
        const TCommandRoute* route = findCommandRoute(id);
        ASSERT_EQ(route != nullptr, expectRoute) << id;
        TProtocolParseResult r = feed(reply(static_cast<uint32_t>(id), 0xFFFFFFFFu));
        EXPECT_EQ(r.accepted, expectRoute || id == CMD_SET_MASTER_ID) << "only commands of the table count: " << id;
        if (expectRoute) {
            // Every routed id is served by the ProtocolData member its handler text names.
            ++routedCount;
            EXPECT_EQ(route->cmd, id);
            EXPECT_EQ(route->route, ROUTE_HANDLER) << id;
            EXPECT_NE(ProtocolData::findReplyHandler(route->handler), nullptr) << route->handler;
            // The handler ran: a status 0 reply without data does not decode, but as a
            // bare int32 of 0.
            EXPECT_EQ(r.code, kBareInt32.count(id) != 0 ? 0 : ProtocolData::kDecodeFailedCode) << id;
        } else {
            EXPECT_EQ(r.code, 0) << id;
        }
    }
    EXPECT_EQ(routedCount, 254);
    EXPECT_EQ(commandRouteCount(), 254);

    struct Named {
        int id;
        const char* name;
        const char* handler;
    };
    const Named named[] = {
        {2, "CMD_LOGIN", "parseResponseLogin"},
        {3, "CMD_REGISTER", "parseResponseLogin"},
        {47, "CMD_RANDOM_BEAUTY_1", "paresResponseRandomBeauty"},
        {111, "CMD_PROFILE_DB", "parseResponseProfileDb"},
        {149, "CMD_MATCH_PLAYERS_STAGE0", "parseResponseMatchPlayers"},
        {153, "CMD_MATCH_PLAYERS_STAGE4", "parseResponseMatchPlayers"},
        {164, "CMD_SYMPOSIUM_PK_REPORT_LAST", "parseResponseSympsiumPkReport"},
        {243, "CMD_GET_URL", "parseResponseGetURL"},
        {246, "CMD_PRIVATE_CHAT_RECV", "parseResponseLoadPrivateChatMsg"},
        {266, "CMD_QUERY_CITY_PRELIM_LEAGUE_XNZ", "parseResponseQueryCityPreliminaresLeague"},
        {278, "CMD_QUERY_CITY_LEAGUE", "parseResponseQueryCityLeague"},
        {301, "CMD_SDK_LOGIN", "parseResponseSDKLogin"},
    };
    for (const Named& n : named) {
        const TCommandRoute* route = findCommandRoute(n.id);
        ASSERT_NE(route, nullptr) << n.id;
        EXPECT_STREQ(route->name, n.name);
        EXPECT_STREQ(route->handler, n.handler);
    }
    EXPECT_EQ(CMD_SET_MASTER_ID, 116);
    EXPECT_EQ(CMD_TASK_SILENT_1, 1);
}

// 116 has no handler by design: its reply reaches the scene with the reply's status.
TEST_F(ProtocolDataTest, RequestedCommandWithoutHandlerAnswersTheRepliesStatus) {
    uint32_t id = 0;
    for (uint16_t status : {0, 1234, 0xFFFF}) {
        SCOPED_TRACE(status);
        buildRecvChat(CMD_SET_MASTER_ID);
        TProtocolParseResult r = feed(reply(116, ++id, "AAAA", status));
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(r.code, static_cast<int16_t>(status));
    }
    EXPECT_NE(logText().find("|CMD|116\t|DATA_LEN|4\n"), std::string::npos);
}

// A route naming a handler the registry lacks fails the reply with one log line
// and stores nothing, where it once answered success.
TEST_F(ProtocolDataTest, ARouteToAHandlerTheClientLacksIsAnErrorWithOneLogLine) {
    struct Case {
        const char* handler;
        const char* logged;
    } cases[] = {{"parseResponseNotBuilt", "parseResponseNotBuilt"}, {nullptr, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        const TCommandRoute route{kProbe, "CMD_QUERY_RANK_ITEM_COUNT", c.handler, ROUTE_HANDLER};
        OrvlProtocol r = reply(kProbe, 1, "AAAA");
        TTransTaskParam task;
        TProtocolParseResult result;
        m_proto->applyRoute(route, task, r, result);
        EXPECT_EQ(result.code, ProtocolData::kNoHandlerCode);
        EXPECT_EQ(m_comm->m_nRankItemCount, kProbeUntouched);
        const std::string log = logText();
        const std::string line = "]|CMD|250\t|NO_HANDLER|" + std::string(c.logged) + "\n";
        ASSERT_NE(log.find(line), std::string::npos) << log;
        EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "one line";
    }
}

// The command table routes ids to handler names, the registry names the members:
// every routed name is registered, every registered name is routed, once each.
TEST_F(ProtocolDataTest, TheCommandTableAndTheHandlerRegistryAgree) {
    std::set<std::string> routed;
    for (int id = kFirstRoutedCmd; id <= kLastRoutedCmd; ++id) {
        if (const TCommandRoute* route = findCommandRoute(id)) {
            EXPECT_NE(ProtocolData::findReplyHandler(route->handler), nullptr) << id << " " << route->handler;
            EXPECT_EQ(std::string(route->name).rfind("CMD_", 0), 0u) << id;
            routed.insert(route->handler);
        }
    }
    std::set<std::string> registered;
    for (const ProtocolData::TNamedReplyHandler& h : ProtocolData::replyHandlers()) {
        EXPECT_TRUE(registered.insert(h.name).second) << "registered twice: " << h.name;
        EXPECT_EQ(routed.count(h.name), 1u) << "no command routes to " << h.name;
        EXPECT_NE(h.handler, nullptr) << h.name;
    }
    EXPECT_EQ(registered, routed);
}

TEST_F(ProtocolDataTest, BuildersFillTheirRecords) {
    m_comm->m_stLoginParam.uid = 4000000000u;
    m_comm->m_nZoneId = 9;
    const std::string frame = taf::TC_Base64::decode(m_proto->genRequestPrivateChatMsg(245, "friend", "hi"));
    // With an empty token: client info length at 27, then the command id and the parameters.
    ORVL::TPrivateChatSendIn sent;
    const size_t clientInfoLength = u32At(frame, 27);
    const size_t paramsAt = 31 + clientInfoLength + 4;
    EXPECT_EQ(u32At(frame, 31 + clientInfoLength), 245u);
    ProtocolData::stringDecode(taf::TC_Base64::decode(frame.substr(paramsAt + 4, u32At(frame, paramsAt))), sent);
    EXPECT_EQ(sent.zoneId, 9);
    EXPECT_EQ(sent.uid, "4000000000");
    EXPECT_EQ(sent.text, "hi");
    EXPECT_EQ(sent.toUid, "friend");

    const std::string recv = taf::TC_Base64::decode(m_proto->genRequestRecvLeagueMsg());
    EXPECT_EQ(u32At(recv, 31 + u32At(recv, 27)), 198u);
    const std::string chat = taf::TC_Base64::decode(m_proto->genRequestRecvChatMsg());
    EXPECT_EQ(u32At(chat, 31 + u32At(chat, 27)), 102u);
}

TEST_F(ProtocolDataTest, EnterMapRequestIsQueuedWithTheWaitingWindowAndRemembersTheMap) {
    RecordingQueue queue;
    m_comm->m_stLoginParam.uid = 77;
    m_comm->m_nCurrentMapId = 1;

    // Without a queue nothing is built: the command's counter stays, and so does the map.
    m_proto->genEnterPveMapRequst(4);
    EXPECT_EQ(m_comm->getLastRequestIdByCmd(CMD_ENTER_PVE_MAP), -1);
    EXPECT_EQ(m_comm->m_nCurrentMapId, 1);

    ProtocolData::setRequestQueue(&queue);
    m_proto->genEnterPveMapRequst(4);
    ASSERT_EQ(queue.tasks.size(), 1u);
    EXPECT_EQ(queue.tasks[0].cmd, CMD_ENTER_PVE_MAP);
    EXPECT_TRUE(queue.tasks[0].showWaiting);
    EXPECT_FALSE(queue.tasks[0].silent);
    EXPECT_EQ(m_comm->m_nCurrentMapId, 4); // before any reply
    EXPECT_EQ(requestIdOf(queue.tasks[0].request, 0), 1u);

    // With an empty token: client info length at 27, then the command id and the parameters.
    const std::string frame = taf::TC_Base64::decode(queue.tasks[0].request);
    const size_t paramsAt = 35 + u32At(frame, 27);
    EXPECT_EQ(u32At(frame, paramsAt - 4), 7u);
    ORVL::TEnterPveMapParamIn sent;
    ProtocolData::stringDecode(taf::TC_Base64::decode(frame.substr(paramsAt + 4, u32At(frame, paramsAt))), sent);
    EXPECT_EQ(sent.uid, "77");
    EXPECT_EQ(sent.mapId, 4);
}

TEST_F(ProtocolDataTest, RawReplyFrameBytesReachTheRouteOrFailWhole) {
    ASSERT_EQ(m_bench.arm(kProbe), 1u);
    // Length 20, type 1, request id 1, status 0, command 250, data "AAAA".
    static_assert(kProbe == 250, "the frame below names command 250");
    const std::string frame("\x00\x00\x00\x18"
                            "\x00\x01"
                            "\x00\x00\x00\x01"
                            "\x00\x00"
                            "\x00\x00\x00\xFA"
                            "\x00\x00\x00\x04"
                            "AAAA",
                            24);
    m_comm->m_nRankItemCount = kProbeUntouched;
    EXPECT_THROW(m_bench.replyBytes(frame.substr(0, 21)), OrvlProtocol_Invalid);
    EXPECT_EQ(m_comm->m_nRankItemCount, kProbeUntouched);
    TProtocolParseResult r = m_bench.replyBytes(frame);
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(m_comm->m_nRankItemCount, 0);
}

TEST_F(ProtocolDataTest, ReplyRecordsFedThroughTheBenchDecodeUnderTheArmedId) {
    EXPECT_EQ(m_bench.armedId(CMD_PET_COMPOSE), 0xFFFFFFFFu);
    m_bench.arm(CMD_PET_COMPOSE);
    ASSERT_EQ(m_bench.arm(CMD_PET_COMPOSE), 2u);
    ORVL::TComposePetParamOut out;
    out.general.fightPower = 321;
    TProtocolParseResult r = m_bench.reply(CMD_PET_COMPOSE, out);
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.code, 0) << "the record decodes";
    EXPECT_EQ(m_comm->m_stComposePetResult.general.fightPower, 321);

    // Bytes that are not the record reach the handler and fail there.
    EXPECT_EQ(m_bench.replyData(CMD_PET_COMPOSE, std::string("\x0C", 1)).code, ProtocolData::kDecodeFailedCode);
}

TEST(HotDataOrder, FightScoreThenBeautiesHighestFirstMissingCountsAsZero) {
    auto summary = [](const char* uid, const char* score, const char* beauties) {
        ORVL::THotDataInfo info;
        info.uid = uid;
        if (score != nullptr)
            info.values[ORVL::HOT_DATA_FIGHT_SCORE] = score;
        if (beauties != nullptr)
            info.values[ORVL::HOT_DATA_BEAUTY_CNT] = beauties;
        info.values[ORVL::HOT_DATA_NICK] = "99999"; // other keys never count
        return info;
    };
    const ORVL::THotDataInfo bare = summary("bare", nullptr, nullptr);
    EXPECT_FALSE(sortHotDataList(bare, bare));
    EXPECT_FALSE(sortHotDataList(bare, summary("zero", "0", "0")));
    EXPECT_TRUE(sortHotDataList(summary("one", "1", nullptr), bare));
    EXPECT_FALSE(sortHotDataList(bare, summary("one", "1", nullptr)));
    EXPECT_TRUE(sortHotDataList(bare, summary("negative", "-5", nullptr)));

    std::vector<ORVL::THotDataInfo> list = {summary("c", "300", "1"), summary("a", "1200", "0"),
                                            summary("d", nullptr, "7"), summary("b", "300", "4")};
    std::sort(list.begin(), list.end(), sortHotDataList);
    std::vector<std::string> order;
    for (const auto& s : list)
        order.push_back(s.uid);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
}
