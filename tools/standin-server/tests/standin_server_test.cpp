// The stand-in server over real loopback: the server side of the frames, keep-alive,
// what is recorded of each request, the scenario (C++ and JSON), every fault hook as
// a raw client sees it, and one exchange with the client's own HTTP transfer.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <stdexcept>
#include <vector>
#include <thread>

#include "CHttpTransfer.h"
#include "BeautyMsg.h"
#include "CampaignMsg.h"
#include "CityBattleMsg.h"
#include "GeneralMsg.h"
#include "Jce.h"
#include "LeagueMsg.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "ShopMsg.h"
#include "SocialMsg.h"
#include "StandinChargeLedger.h"
#include "StandinFrames.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "fake_clock.h"
#include "raw_client.h"

using standin::Fault;
using standin::Reply;
using standin::StandinServer;
using tessel::OrvlProtocol;
using namespace standin_test;

namespace {

// Builds the request record of command 7. In this record the uid travels at tag 0 and the map id
// at tag 1, which is why the keyed entries further down match a map with keyedBy(1, ...) and a
// player with keyedBy(0, ...).
std::string jceOfMap(const std::string& uid, int mapId) {
    ORVL::TEnterPveMapParamIn in;
    in.uid = uid;
    in.mapId = mapId;
    return taf::jceBytes(in);
}

// Reads a whole JCE record of type T out of bytes. The stream reads the caller's buffer in place,
// so bytes must outlive the call; the result is returned by value and may be kept after the buffer
// is gone.
template <typename T> T decoded(const std::string& bytes) {
    T out;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(bytes);
    out.readFrom(is);
    return out;
}

// An entry answering cmd with data as it stands.
standin::ScenarioEntry rawEntry(uint32_t cmd, const std::string& data) {
    standin::ScenarioEntry e;
    e.cmd = cmd;
    e.reply.data = data;
    return e;
}

// Decodes a 200 body as the client's queue does; the texts name what failed.
struct Decoded {
    // Empty when both decoding steps succeeded. Tests check this before frame, because after a
    // failure frame is left at its defaults or partly filled.
    std::string error;
    OrvlProtocol::packs frame;
};

// Undoes the two outer layers of a reply: base64 over the whole body, then the binary frame. The
// data field inside the frame is still base64 text afterwards, so callers compare it with encoded
// text or decode it once more.
Decoded decodeReply(const std::string& body) {
    Decoded d;
    std::string bytes;
    if (!taf::TC_Base64::decode(body, bytes)) {
        d.error = "not base64";
        return d;
    }
    unsigned int len = static_cast<unsigned int>(bytes.size());
    try {
        d.frame.Decode(bytes.data(), len);
    } catch (const tessel::OrvlProtocol_Invalid& e) {
        d.error = e.what();
    }
    return d;
}

// Polls cond about once a millisecond until it holds or ms have passed. The condition is tried
// before the deadline is looked at, so one that already holds succeeds even with ms at 0, and one
// that comes true during the last sleep still counts. The condition may do work of its own: the
// HTTP transfer test pumps its client from inside it.
template <typename F> bool waitFor(F cond, int ms = kIoMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// GoogleTest builds a new fixture for each test, so scenario, connection count and recorded
// requests start fresh and tests may assert absolute counts and indexes.
class StandinServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Port 0 lets the system pick a free port, so test runs side by side do not collide;
        // clients must ask server.port() for the real one. A fatal failure here keeps the test
        // body from running against a server that did not start.
        ASSERT_TRUE(server.start(0, error)) << error;
        ASSERT_GT(server.port(), 0);
    }
    StandinServer server;
};

} // namespace

// Decodes a frame built by the raw client's helper. The token "tok" and server id 3 are the
// helper's defaults; later tests pass their own to imitate other sessions.
TEST(StandinFrames, ReadsTheClientsRequestFrameFieldByField) {
    const std::string body = requestBody(7, 1, "ab");
    std::string bytes;
    ASSERT_TRUE(taf::TC_Base64::decode(body, bytes));
    OrvlProtocol::packc c;
    standin::decodeRequestFrame(bytes, c);
    // The length field counts the whole frame, its own four bytes included.
    EXPECT_EQ(bytes.size(), c.length);
    EXPECT_EQ(1, c.type);
    EXPECT_EQ(3, c.serverId);
    EXPECT_EQ("tok", c.loginToken);
    EXPECT_EQ(1u, c.requestId);
    EXPECT_EQ("AQiZJgBBCJk=", c.clientInfo);
    EXPECT_EQ(7u, c.stCallRpcFunCS.stCmdInfo.cmd);
    // The record is base64 text inside the frame, and the frame as a whole is base64 again in the
    // HTTP body, so a record is encoded twice on the wire.
    EXPECT_EQ(taf::TC_Base64::encode("ab"), c.stCallRpcFunCS.params);

    // Tries each proper prefix, from no bytes at all to one byte short. A fresh packc each round
    // keeps fields read from an earlier prefix from hiding a failure.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        OrvlProtocol::packc part;
        EXPECT_THROW(standin::decodeRequestFrame(bytes.substr(0, cut), part), tessel::OrvlProtocol_Invalid) << cut;
    }
}

// Pins the reply layout byte for byte, so a change of field order, width or byte order shows up
// here rather than as a puzzling decode error elsewhere.
TEST(StandinFrames, WritesReplyFramesTheClientReads) {
    OrvlProtocol::packs s;
    s.type = 1;
    s.requestId = 5;
    // The status travels as 16 unsigned bits: -3001 becomes 65536 - 3001 = 62535, or 0xF447, the
    // two bytes seen in the golden frame. Readers get the negative number back through
    // signedStatus().
    s.status = static_cast<uint16_t>(-3001);
    s.stCallRpcFunSC.stCmdInfo.cmd = 7;
    s.stCallRpcFunSC.data = "AA==";
    const std::string bytes = standin::encodeReplyFrame(s);
    // Big-endian fields in order: length 0x18 = 24 (4 bytes), type 1 (2), request id 5 (4), status
    // (2), command 7 (4), data length 4 (4), then the four data characters. That adds up to the 24
    // bytes the length announces.
    const unsigned char golden[] = {0, 0, 0, 0x18, 0, 1, 0, 0, 0,   5,   0xF4, 0x47,
                                    0, 0, 0, 7,    0, 0, 0, 4, 'A', 'A', '=',  '='};
    // The size is passed explicitly because the frame holds zero bytes, at which a plain C string
    // would end.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(golden), sizeof(golden)), bytes);

    // The command and data are still set in s, yet only the header is written: 4 + 2 + 4 + 2 = 12
    // bytes.
    s.type = 0;
    EXPECT_EQ(12u, standin::encodeReplyFrame(s).size()) << "no call body without type 1";
}

TEST_F(StandinServerTest, TwoRequestsOnOneKeepAliveConnectionAreDecodedRecordedAndAnswered) {
    Reply pve;
    pve.data = "\x0c"; // any JCE bytes; the server only carries them
    server.scenario().setReply(7, pve);
    // This reply has a status but no data, to show that a non-zero code goes out with an empty
    // data field.
    Reply other;
    other.status = 12;
    server.scenario().setReply(300, other);

    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.post(requestBody(7, 1, jceOfMap("10001", 4))));
    RawClient::Response r1 = client.read();
    // Sent on the same RawClient, so the server must find the end of the first request exactly and
    // keep the connection open for the second.
    ASSERT_TRUE(client.post(requestBody(300, 9, "raw-bytes")));
    RawClient::Response r2 = client.read();

    ASSERT_EQ(200, r1.status);
    Decoded d1 = decodeReply(r1.body);
    ASSERT_EQ("", d1.error);
    EXPECT_EQ(1u, d1.frame.type);
    EXPECT_EQ(1u, d1.frame.requestId);
    EXPECT_EQ(0, d1.frame.signedStatus());
    EXPECT_EQ(7u, d1.frame.stCallRpcFunSC.stCmdInfo.cmd);
    // The single byte 0x0c in base64. Scenario data is held raw and encoded when the frame is
    // written.
    EXPECT_EQ("DA==", d1.frame.stCallRpcFunSC.data);

    ASSERT_EQ(200, r2.status);
    Decoded d2 = decodeReply(r2.body);
    ASSERT_EQ("", d2.error);
    EXPECT_EQ(9u, d2.frame.requestId);
    EXPECT_EQ(12, d2.frame.signedStatus());
    EXPECT_EQ("", d2.frame.stCallRpcFunSC.data);

    // One connection for two answers is the proof of keep-alive; a server that closed after each
    // answer would make the second exchange fail.
    EXPECT_EQ(1, server.connectionCount());
    // The server records a request just after its answer went out, so the client can hold the
    // reply before the record exists. Tests wait for the count before they look at requests().
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 2; }));
    const std::vector<standin::RecordedRequest> reqs = server.requests();
    ASSERT_EQ(2u, reqs.size());
    // Connections are numbered from 1 in the order of arrival, and both requests came over the
    // first.
    EXPECT_EQ(1, reqs[0].connection);
    EXPECT_EQ(1, reqs[1].connection);
    EXPECT_TRUE(reqs[0].frameOk) << reqs[0].error;
    EXPECT_EQ(7u, reqs[0].cmd());
    EXPECT_EQ("tok", reqs[0].frame.loginToken);
    EXPECT_EQ(2201, reqs[0].clientInfo.clientVersion);
    EXPECT_EQ("", reqs[0].clientInfo.sdkName);
    // The record type is chosen by the command number. Params holds the record's bytes with the
    // base64 already taken off, so they equal what jceOfMap built.
    EXPECT_EQ("TEnterPveMapParamIn", reqs[0].recordType);
    EXPECT_TRUE(reqs[0].recordOk) << reqs[0].recordError;
    EXPECT_EQ(jceOfMap("10001", 4), reqs[0].params);
    EXPECT_EQ("POST", reqs[0].method);
    EXPECT_EQ("/g/GateServer", reqs[0].path);
    // A command outside the server's record table keeps its raw bytes.
    EXPECT_TRUE(reqs[1].frameOk);
    EXPECT_EQ("", reqs[1].recordType);
    EXPECT_EQ("raw-bytes", reqs[1].params);
}

// Both gates answer from the one scenario; each record keeps the path it came by.
TEST_F(StandinServerTest, TheGameGateAndThePlatformGateAreBothServedAndToldApart) {
    Reply sdk;
    sdk.status = 5;
    server.scenario().setReply(301, sdk);
    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    // The second argument of post is the path. Without it the request goes to /g/GateServer, as
    // the record of the keep-alive test shows.
    ASSERT_TRUE(client.post(requestBody(301, 1, ""), standin::StandinServer::kPlatformGatePath));
    RawClient::Response r1 = client.read();
    ASSERT_TRUE(client.post(requestBody(7, 2, ""), standin::StandinServer::kGatePath));
    RawClient::Response r2 = client.read();
    ASSERT_EQ(200, r1.status);
    EXPECT_EQ(5, decodeReply(r1.body).frame.signedStatus());
    // Command 7 has no entry in this scenario and is still answered with HTTP 200.
    ASSERT_EQ(200, r2.status);
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 2; }));
    const std::vector<standin::RecordedRequest> reqs = server.requests();
    EXPECT_EQ("/platform/GateServer", reqs[0].path);
    EXPECT_EQ(301u, reqs[0].cmd());
    // The record type depends on the command alone: it is named here although the request carried
    // an empty record.
    EXPECT_EQ("TPlatformLoginParamIn", reqs[0].recordType);
    EXPECT_EQ("/g/GateServer", reqs[1].path);
}

// A payment notice credits the scenario's charge ledger (loaded from the scenario
// file, as `make run` serves it) once an order, dated by the scenario's server
// clock, and sets 117 and 237 again from it; a notice the ledger refuses, and
// one whose amount is not what its price pays for, change nothing. Amounts and
// totals stay within int32.
TEST_F(StandinServerTest, APaymentNoticeCreditsTheLedgerOnceAnOrderAndSets117And237FromIt) {
    // Replaces real time for the scenario's clock, which counts from the moment the ledger is set.
    // The fake clock therefore has to exist before loadJson below; advance() takes milliseconds.
    lumora_test::FakeClock clock(5000000);
    ORVL::TRefreshChargeInfoParamOut state;
    state.charge.exchangeActiveId = 7; // an event field the credits keep
    // Gift 1 starts as claimed, so the later check that gifts 1 to 3 are unclaimed shows that the
    // first credit rewrites them rather than leaving them alone.
    state.firstChargeGifts[1].claimed = 1;
    standin::ScenarioRules rules;
    rules.hasChargeLedger = true;
    rules.chargeLedger.uin = "2048";
    rules.chargeLedger.serverTime = 1700000000;
    rules.chargeLedger.chargeTotal = 50;
    rules.chargeLedger.yuanBao = 100;
    rules.chargeLedger.yuanBaoExtra = 5;
    // Pairs of VIP level and the charge total it needs. The start of 50 is below level 1; one
    // credit of 60 makes 110, which passes 60 but not 300, so the level becomes 1.
    rules.chargeLedger.vipNeeds = {{0, 0}, {1, 60}, {2, 300}, {3, 1000}};
    // For the amount 60, the first number is the bonus of a repeat purchase and the second that of
    // the first one: the first order adds 30 to yuanBaoExtra, the next adds 6. The price is not
    // part of an offer.
    rules.chargeLedger.offers = {{60, {6, 30}}};
    rules.chargeLedger.chargeState = taf::jceBytes(state);
    std::string error;
    ASSERT_TRUE(server.scenario().loadJson(standin::scenarioJson({}, rules), error)) << error;
    Reply before;
    before.data = "\x0c";
    // A recognisable answer for 117, so that it is visible whether a refused notice has touched
    // it. The first accepted notice replaces it with one made from the ledger.
    server.scenario().setReply(117, before);

    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    uint32_t requestId = 0;
    // Posts a payment notice as a plain form body. EXPECT is used because an ASSERT returns from
    // the enclosing function without a value, which a lambda that returns something cannot do.
    auto notice = [&](const std::string& body) {
        EXPECT_TRUE(client.post(body, StandinServer::kPaymentNoticePath));
        return client.read();
    };
    // Asks for a command over the gate and returns the raw record, with the base64 of the data
    // field taken off. Each call is one more recorded request and counts towards the total checked
    // at the end.
    auto answer = [&](uint32_t cmd) {
        EXPECT_TRUE(client.post(requestBody(cmd, ++requestId, "")));
        Decoded d = decodeReply(client.read().body);
        EXPECT_EQ("", d.error);
        std::string bytes;
        EXPECT_TRUE(taf::TC_Base64::decode(d.frame.stCallRpcFunSC.data, bytes));
        return bytes;
    };
    // The extra field is itself an encoded form: %3D is "=" and %26 is "&", so it decodes to
    // zoneid=3&uin=2048. The player is found in that inner form, not among the outer fields.
    const std::string player = "extra=zoneid%3D3%26uin%3D2048";
    {
        SCOPED_TRACE("refused: another player, no order, no amount, no price, an amount of 0 or INT32_MIN, no extra, "
                     "an amount its price does not pay for");
        // In the zero and the INT32_MIN case the price matches the amount at ten yuanBao a yuan,
        // so they are refused for the amount itself and not for a mismatch. The last three show
        // how strictly a price is read: 6.05 would pay for 60.5, 6.000 has three decimals, and
        // %2B6 is a signed "+6".
        const char* const bodies[] = {
            "order=PZ1&extra=zoneid%3D3%26uin%3D999&amount=60&price=6",
            "extra=zoneid%3D3%26uin%3D2048&amount=60&price=6",
            "order=PZ1&extra=zoneid%3D3%26uin%3D2048&price=6",
            "order=PZ1&extra=zoneid%3D3%26uin%3D2048&amount=60",
            "order=PZ1&extra=zoneid%3D3%26uin%3D2048&amount=0&price=0",
            "order=PZ1&extra=zoneid%3D3%26uin%3D2048&amount=-2147483648&price=-214748364.8",
            "order=PZ1&amount=60&price=6",
            "order=PZ1&extra=zoneid%3D3%26uin%3D2048&amount=6000&price=6",
            "order=PZ1&extra=zoneid%3D3%26uin%3D2048&amount=60&price=6.05",
            "order=PZ1&extra=zoneid%3D3%26uin%3D2048&amount=60&price=6.000",
            "order=PZ1&extra=zoneid%3D3%26uin%3D2048&amount=60&price=%2B6",
        };
        for (const char* body : bodies) {
            SCOPED_TRACE(body);
            EXPECT_EQ(400, notice(body).status);
        }
        EXPECT_EQ("\x0c", answer(117)) << "117 is as the scenario set it";
        standin::ChargeLedger ledger;
        // The ledger is read into a local copy; looking at it directly catches a partial credit
        // that the unchanged answer to 117 would not reveal.
        ASSERT_TRUE(server.scenario().chargeLedger(ledger));
        EXPECT_EQ(ledger.chargeTotal, 50);
        EXPECT_TRUE(ledger.creditedOrders.empty());
    }
    {
        SCOPED_TRACE("60 yuanBao for 6 yuan: VIP 1 by the table, the first-charge bonus, the server clock's time, "
                     "gifts 1 to 3 untaken");
        // 90 seconds after loading, the server clock reads 1700000000 + 90. This moment becomes
        // the first charge time and must survive the later orders.
        lumora_test::FakeClock::advance(90 * 1000);
        EXPECT_EQ(server.scenario().serverNow(), 1700000090);
        const RawClient::Response r = notice(player + "&amount=60&price=6&order=PZ1");
        EXPECT_EQ(200, r.status);
        EXPECT_EQ("ok", r.body);
        const std::string vipBytes = answer(117); // the stream reads it in place
        taf::JceInputStream<taf::BufferReader> in;
        in.setBuffer(vipBytes);
        ORVL::TDataNotify vip;
        // The answer to 117 is a record whose tag 0 holds the notify structure; the last argument
        // makes that field required.
        in.read(vip, 0, true);
        // Values travel as text under a group and a field number. Group 1 has the charge total 50
        // + 60 = 110 and the VIP level; group 17 has yuanBao 100 + 60 = 160, yuanBaoExtra 5 + 30 =
        // 35 and the time of the first charge.
        EXPECT_EQ(vip.changes[1][21], "110");
        EXPECT_EQ(vip.changes[1][22], "1");
        EXPECT_EQ(vip.changes[17][41], "160");
        EXPECT_EQ(vip.changes[17][54], "35");
        EXPECT_EQ(vip.changes[17][55], "1700000090");
        ORVL::TRefreshChargeInfoParamOut charge;
        const std::string chargeBytes = answer(237);
        taf::JceInputStream<taf::BufferReader> in237;
        in237.setBuffer(chargeBytes);
        charge.readFrom(in237);
        // Purchases are counted per amount. This count is what tells a first purchase of an offer
        // from a repeat.
        EXPECT_EQ(charge.chargeCounts, (std::map<int32_t, int32_t>{{60, 1}}));
        ASSERT_EQ(charge.firstChargeGifts.size(), 3u);
        for (const auto& [gift, record] : charge.firstChargeGifts)
            EXPECT_EQ(record.claimed, 0) << gift;
        EXPECT_EQ(charge.charge.exchangeActiveId, 7);
        // Both commands are made from the same ledger, so the changes carried inside 237 must
        // equal those of 117.
        EXPECT_EQ(charge.notify.changes, vip.changes);
    }
    {
        SCOPED_TRACE("the same order told again: already credited, nothing added");
        // A repeated notice is answered with 200, not an error, so a sender that tries again
        // learns that the order is settled. The order id is what identifies it: the total stays
        // 110 and the count stays 1.
        const RawClient::Response r = notice(player + "&amount=60&price=6&order=PZ1");
        EXPECT_EQ(200, r.status);
        EXPECT_EQ("already credited", r.body);
        standin::ChargeLedger ledger;
        ASSERT_TRUE(server.scenario().chargeLedger(ledger));
        EXPECT_EQ(ledger.chargeTotal, 110);
        EXPECT_EQ(ledger.chargeCounts, (std::map<int32_t, int32_t>{{60, 1}}));
        EXPECT_EQ(ledger.creditedOrders, (std::set<std::string>{"PZ1"}));
    }
    {
        SCOPED_TRACE("60 again on another order: the repeat bonus, the time kept; then INT32_MAX keeps every sum at "
                     "INT32_MAX");
        // A whole day passes, so a first charge time that was wrongly set again would differ
        // clearly from 1700000090.
        lumora_test::FakeClock::advance(86400 * 1000);
        EXPECT_EQ(200, notice(player + "&amount=60&price=6.0&order=PZ2").status);
        // The price times ten is exactly INT32_MAX, so the notice itself is accepted. Added to a
        // total of 170 it would overflow, and the sums stop at INT32_MAX instead. The two decimals
        // of 214748364.70 are a valid form of the price.
        EXPECT_EQ(200, notice(player + "&amount=2147483647&price=214748364.70&order=PZ3").status);
        standin::ChargeLedger ledger;
        ASSERT_TRUE(server.scenario().chargeLedger(ledger));
        EXPECT_EQ(ledger.chargeTotal, INT32_MAX);
        EXPECT_EQ(ledger.vipLevel, 3);
        EXPECT_EQ(ledger.yuanBao, INT32_MAX);
        // 35 + 6 for the repeat of 60, and nothing for the INT32_MAX order, whose amount has no
        // offer.
        EXPECT_EQ(ledger.yuanBaoExtra, 41);
        EXPECT_EQ(ledger.firstChargeTime, 1700000090);
        EXPECT_EQ(ledger.chargeCounts, (std::map<int32_t, int32_t>{{60, 2}, {INT32_MAX, 1}}));
        // The orders credited go into the scenario file with the ledger and come back.
        standin::ChargeLedger back;
        // The credited orders must survive the JSON, or a notice told again after a reload would
        // be credited twice.
        ASSERT_TRUE(standin::chargeLedgerFromJson(standin::chargeLedgerJson(ledger), back, error)) << error;
        EXPECT_EQ(back.creditedOrders, (std::set<std::string>{"PZ1", "PZ2", "PZ3"}));
        // The ledger stores the server time it was given, not the time now reached, so a reload
        // starts the clock at 1700000000 again.
        EXPECT_EQ(back.serverTime, 1700000000);
    }
    // 11 refused notices, 4 accepted or repeated ones and 3 gate requests: 117 after the refusals,
    // then 117 and 237 after the first credit.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 18; }));
    const std::vector<standin::RecordedRequest> reqs = server.requests();
    EXPECT_EQ(reqs.front().path, "/standin/PaymentNotice");
    EXPECT_EQ(reqs.front().error, "uin 999 is not the ledger's player");
    // Index 7 is the eighth body of the refused list, the one with 6000 for a price of 6. Notices
    // are recorded in the same list as gate frames.
    EXPECT_EQ(reqs[7].error, "the amount 6000 is not what the price 6 pays for");
}

// From the login reply on, every frame must carry its token and the server id of
// the zone the client picks from it; each frame that does not is recorded.
TEST_F(StandinServerTest, FramesAfterTheLoginReplyAreCheckedForItsSession) {
    // One login record serves both the refused and the accepted answer, so the status alone
    // decides whether a session opens.
    ORVL::TLoginParamOut login;
    login.sessionInfo["token"] = "T1";
    ORVL::TServerCF listed;
    listed.zoneId = 5;
    login.servers.push_back(listed);
    login.userProfile.recentZoneIds = {70001, 5}; // the first recent zone wins; 70001 & 0xFFFF is 4465
    Reply refused;
    refused.status = 801;
    refused.data = taf::jceBytes(login);
    server.scenario().queueReply(2, refused); // a refused login opens no session
    Reply ok;
    ok.data = taf::jceBytes(login);
    server.scenario().setReply(2, ok);

    // One frame to send and what its record must say. checked tells whether a session was open
    // when the frame arrived; mismatch is the exact text, empty when token and server id are
    // right.
    struct Frame {
        uint32_t cmd;
        std::string token;
        uint16_t serverId;
        bool checked;
        std::string mismatch;
    } frames[] = {
        {2, "", 0, false, ""},
        {7, "", 0, false, ""},
        {2, "", 0, false, ""}, // answered with the session
        {7, "T1", 4465, true, ""},
        {7, "tok", 4465, true, "token differs"},
        {7, "T1", 5, true, "server id 5 (expected 4465)"},
        {7, "", 0, true, "token differs, server id 0 (expected 4465)"},
        {2, "T1", 4465, true, ""},
    };
    RawClient client(server.port());
    uint32_t id = 0;
    for (const Frame& f : frames) {
        // The request id is the index in the table plus one, which is how the mismatches are
        // recognised at the end.
        ASSERT_TRUE(client.post(requestBody(f.cmd, ++id, "", f.token, f.serverId)));
        // A mismatch is noted in the record and does not change the answer: wrong frames get their
        // 200 too.
        ASSERT_EQ(200, client.read().status);
    }
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == sizeof(frames) / sizeof(frames[0]); }));
    const std::vector<standin::RecordedRequest> reqs = server.requests();
    // The login that opens the session is not checked itself, since its frame came before the
    // answer. The last login is checked, because by then a session exists.
    for (size_t i = 0; i < reqs.size(); ++i) {
        EXPECT_EQ(frames[i].checked, reqs[i].sessionChecked) << i;
        EXPECT_EQ(frames[i].mismatch, reqs[i].sessionMismatch) << i;
    }
    const std::vector<standin::RecordedRequest> wrong = server.sessionMismatches();
    ASSERT_EQ(3u, wrong.size());
    // The frames at table positions 4, 5 and 6 are wrong, so their request ids are 5, 6 and 7.
    EXPECT_EQ(5u, wrong[0].frame.requestId);
    EXPECT_EQ(7u, wrong[2].frame.requestId);
}

// With the listed-zone rule (the "play" scenario), any zone of the login reply
// is a good server id; one it does not list is still marked.
TEST_F(StandinServerTest, WithTheListedZoneRuleEveryListedZoneIsAGoodServerId) {
    ORVL::TLoginParamOut login;
    login.sessionInfo["token"] = "T1";
    for (int32_t id : {5, 6}) {
        ORVL::TServerCF listed;
        listed.zoneId = id;
        login.servers.push_back(listed);
    }
    // Zone 6 is the one the strict rule would expect. Zone 5 is then the telling case: it is
    // accepted just because it is listed.
    login.userProfile.recentZoneIds = {6};
    Reply ok;
    ok.data = taf::jceBytes(login);
    server.scenario().setReply(2, ok);
    // Turns the rule on before the login is answered. Zone 7 is in neither list, so the rule still
    // has something to refuse, with a text of its own.
    server.scenario().setAnyListedZone(true);

    const struct {
        uint16_t serverId;
        std::string mismatch;
    } frames[] = {{6, ""}, {5, ""}, {7, "server id 7 (expected a listed zone)"}};
    RawClient client(server.port());
    uint32_t id = 0;
    // The login must come first to open the session. It takes record 0, which is why the frames
    // below are compared with reqs[i + 1].
    ASSERT_TRUE(client.post(requestBody(2, ++id, "", "", 0)));
    ASSERT_EQ(200, client.read().status);
    for (const auto& f : frames) {
        ASSERT_TRUE(client.post(requestBody(7, ++id, "", "T1", f.serverId)));
        ASSERT_EQ(200, client.read().status);
    }
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 4; }));
    const std::vector<standin::RecordedRequest> reqs = server.requests();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(reqs[i + 1].sessionChecked) << i;
        EXPECT_EQ(frames[i].mismatch, reqs[i + 1].sessionMismatch) << i;
    }
}

TEST_F(StandinServerTest, AKnownCommandWhoseRecordDoesNotDecodeIsStillAnswered) {
    RawClient client(server.port());
    // The frame is well formed and only the record inside it does not read. Frame and record are
    // judged apart: frameOk stays true, recordOk turns false and the reason lands in recordError.
    ASSERT_TRUE(client.post(requestBody(7, 1, "\x01\x02")));
    EXPECT_EQ(200, client.read().status);
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    const standin::RecordedRequest rec = server.requests().at(0);
    EXPECT_TRUE(rec.frameOk);
    EXPECT_EQ("TEnterPveMapParamIn", rec.recordType);
    EXPECT_FALSE(rec.recordOk);
    EXPECT_NE("", rec.recordError);
}

// Each fault hook as the client's queue would meet it.
TEST_F(StandinServerTest, FaultHooksReachTheClientAsDescribed) {
    // The fields from requestId on are compared only for a 200 whose frame decodes; for the other
    // cases their zeros are fillers.
    struct Case {
        const char* name;
        Reply reply;
        int httpStatus;
        std::string decodeError; // "" when the frame decodes
        uint32_t requestId;
        uint32_t cmd;
        int status;
        std::string data;
    };
    auto reply = [](Fault f, int status = 0, uint32_t otherCmd = 0) {
        Reply r;
        r.fault = f;
        r.status = status;
        r.otherCmd = otherCmd;
        // Each fault starts from the same data, whose base64 is "eHl6". An empty data field in the
        // answer is thus the work of the fault.
        r.data = "xyz";
        return r;
    };
    // The request always has id 5 and command 7, so a changed value shows the fault: the stale
    // answer carries id 4, one less, and the other-command answer carries 243. The codes 402 to
    // -3001 are no faults but plain statuses that must arrive unchanged, sign included.
    const Case cases[] = {
        {"none", reply(Fault::None), 200, "", 5, 7, 0, "eHl6"},
        {"stale", reply(Fault::StaleRequestId), 200, "", 4, 7, 0, "eHl6"},
        {"empty", reply(Fault::EmptyData), 200, "", 5, 7, 0, ""},
        {"truncated", reply(Fault::TruncatedFrame), 200, "OrvlProtocol:callRpcFunSC Decode fail: buffer is too short",
         0, 0, 0, ""},
        {"base64", reply(Fault::InvalidBase64), 200, "not base64", 0, 0, 0, ""},
        {"other", reply(Fault::OtherCommand, 0, 243), 200, "", 5, 243, 0, "eHl6"},
        {"402", reply(Fault::None, 402), 200, "", 5, 7, 402, "eHl6"},
        {"406", reply(Fault::None, 406), 200, "", 5, 7, 406, "eHl6"},
        {"801", reply(Fault::None, 801), 200, "", 5, 7, 801, "eHl6"},
        {"803", reply(Fault::None, 803), 200, "", 5, 7, 803, "eHl6"},
        {"-3001", reply(Fault::None, -3001), 200, "", 5, 7, -3001, "eHl6"},
        {"500", reply(Fault::Http500), 500, "", 0, 0, 0, ""},
    };
    RawClient client(server.port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the standing answer of command 7, so one connection can walk through the whole
        // table.
        server.scenario().setReply(7, c.reply);
        ASSERT_TRUE(client.post(requestBody(7, 5, jceOfMap("1", 1))));
        RawClient::Response r = client.read();
        ASSERT_EQ(c.httpStatus, r.status);
        // A 500 carries no frame, so its body is checked just for not being empty.
        if (r.status != 200) {
            EXPECT_FALSE(r.body.empty()) << "the queue only looks at a non-empty body";
            continue;
        }
        Decoded d = decodeReply(r.body);
        EXPECT_EQ(c.decodeError, d.error);
        if (!c.decodeError.empty())
            continue;
        EXPECT_EQ(c.requestId, d.frame.requestId);
        EXPECT_EQ(c.cmd, d.frame.stCallRpcFunSC.stCmdInfo.cmd);
        EXPECT_EQ(c.status, d.frame.signedStatus());
        EXPECT_EQ(c.data, d.frame.stCallRpcFunSC.data);
    }
    EXPECT_EQ(1, server.connectionCount()) << "faults keep the connection";
    // A request is recorded just after its answer went out.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == sizeof(cases) / sizeof(cases[0]); }));
    // The record keeps which fault was applied, so a test can tell a planned failure from an
    // accidental one.
    EXPECT_EQ(Fault::Http500, server.requests().back().fault);
}

TEST_F(StandinServerTest, NoAnswerSendsNothingAndTheConnectionStaysSilent) {
    Reply silent;
    silent.fault = Fault::NoAnswer;
    server.scenario().setReply(7, silent);
    RawClient client(server.port());
    ASSERT_TRUE(client.post(requestBody(7, 1, "")));
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    // Command 8 would normally get an answer of code 0. HTTP/1.1 answers go out in the order of
    // the requests, so behind an unanswered one it has to stay silent too. It is still read and
    // recorded.
    ASSERT_TRUE(client.post(requestBody(8, 1, ""))); // behind the unanswered one
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 2; }));
    // Waiting for silence would need a timeout and could miss a late byte. After the close,
    // readToEnd returns everything that was sent, and an empty string proves that it was nothing.
    server.stop(); // closes the connection: every byte ever sent precedes the close
    std::string rest;
    ASSERT_TRUE(client.readToEnd(rest));
    EXPECT_EQ("", rest);
    // 0 stands for no HTTP answer sent. The records remain readable after stop().
    EXPECT_EQ(0, server.requests()[0].httpStatus);
    EXPECT_EQ(0, server.requests()[1].httpStatus);
}

// One-shot answers are used up in the order they were queued, before the standing answer is looked
// at. The standing one is set last here, so the order of the set-up calls does not matter.
TEST_F(StandinServerTest, OneShotAnswersComeFirstThenTheStandingOne) {
    Reply fail;
    fail.fault = Fault::Http500;
    server.scenario().queueReply(7, fail);
    server.scenario().queueReply(7, fail);
    Reply ok;
    ok.status = 3;
    server.scenario().setReply(7, ok);
    RawClient client(server.port());
    std::vector<int> seen;
    for (uint32_t id = 1; id <= 4; ++id) {
        ASSERT_TRUE(client.post(requestBody(7, id, "")));
        seen.push_back(client.read().status);
    }
    // Two queued failures, then the standing answer, which is not used up and serves the fourth
    // request as well.
    EXPECT_EQ((std::vector<int>{500, 500, 200, 200}), seen);
}

TEST_F(StandinServerTest, RequestsThatAreNotGateFramesAreRefusedAndRecorded) {
    // closes marks the requests after which the server cannot go on with the connection: with no
    // usable body length it cannot tell where the next request begins. A bad body of known length
    // leaves the connection in step.
    struct Case {
        const char* name;
        // Raw text, since the helper that builds gate requests could not produce these. Four "A"
        // characters are valid base64 but give three bytes, fewer than the length field of a
        // frame.
        std::string request;
        int status;
        bool closes;
    } cases[] = {
        {"not base64", "POST /g/GateServer HTTP/1.1\r\nContent-Length: 4\r\n\r\n!!!!", 400, false},
        {"short frame", "POST /g/GateServer HTTP/1.1\r\nContent-Length: 4\r\n\r\nAAAA", 400, false},
        {"other path", "POST /x HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 404, false},
        {"get", "GET /g/GateServer HTTP/1.1\r\n\r\n", 405, false},
        {"no length", "POST /g/GateServer HTTP/1.1\r\n\r\n", 411, true},
        {"chunked", "POST /g/GateServer HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400, true},
        {"too large", "POST /g/GateServer HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", 413, true},
        {"bad length", "POST /g/GateServer HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", 400, true},
        {"garbage", "hello\r\n\r\n", 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection for each case, because some of them end with the server closing it.
        RawClient client(server.port());
        ASSERT_TRUE(client.sendRaw(c.request));
        EXPECT_EQ(c.status, client.read().status);
        if (c.closes) {
            std::string rest;
            EXPECT_TRUE(client.readToEnd(rest)) << "the server closes the connection";
        }
    }
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == sizeof(cases) / sizeof(cases[0]); }));
    const std::vector<standin::RecordedRequest> reqs = server.requests();
    // Even "hello", which is no HTTP request line, leaves a record with a reason, so a client's
    // stray traffic can be found afterwards.
    for (const standin::RecordedRequest& r : reqs) {
        EXPECT_FALSE(r.frameOk);
        EXPECT_NE("", r.error);
    }
}

TEST_F(StandinServerTest, HelpPagesAnswerAGetOfATabOrTheStartPage) {
    struct Case {
        const char* name;
        std::string path;
        int status;
        // Set for the cases that must return a page. The tab number has to appear in the body,
        // which shows that the query was read and not one fixed page returned.
        const char* holds; // in the page; null: no page
    } cases[] = {
        {"tab 7", "/gl?tab=7", 200, "7"},
        {"tab 19", "/gl?tab=19", 200, "19"},
        {"the start page", "/platform/index.html", 200, "<html>"},
        {"no tab", "/gl?tab=", 404, nullptr},
        {"not a number", "/gl?tab=7x", 404, nullptr},
        {"five digits", "/gl?tab=12345", 404, nullptr},
        {"another path", "/gl", 404, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(server.port());
        // Sent raw because post() builds POST requests. The tab must be a plain number of limited
        // length: 7 and 19 pass, while an empty value, 7x and the five digits 12345 give 404.
        ASSERT_TRUE(client.sendRaw("GET " + c.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
        const RawClient::Response r = client.read();
        EXPECT_EQ(c.status, r.status);
        if (c.holds != nullptr) {
            EXPECT_NE(std::string::npos, r.head.find("Content-Type: text/html")) << r.head;
            EXPECT_NE(std::string::npos, r.body.find(c.holds)) << r.body;
        }
    }
}

TEST_F(StandinServerTest, ConnectionCloseIsHonouredAfterTheAnswer) {
    RawClient client(server.port());
    // The third argument is a block of extra header lines and has to end with its own line break.
    ASSERT_TRUE(client.post(requestBody(7, 1, ""), "/g/GateServer", "Connection: close\r\n"));
    RawClient::Response r = client.read();
    EXPECT_EQ(200, r.status);
    EXPECT_NE(std::string::npos, r.head.find("Connection: close"));
    std::string rest;
    // The answer arrives in full first, then the end of the stream with no bytes in between.
    EXPECT_TRUE(client.readToEnd(rest));
    EXPECT_EQ("", rest);
}

TEST_F(StandinServerTest, BodySentInPiecesIsReadToItsExactLength) {
    const std::string body = requestBody(7, 2, "");
    RawClient client(server.port());
    const std::string all =
        "POST /g/GateServer HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    // The three pieces are 10 bytes, all.size() - 15 bytes and 5 bytes, together the whole
    // request. The first cut falls inside the request line, the last inside the body, so neither
    // head nor body can be taken for complete after one read.
    ASSERT_TRUE(client.sendRaw(all.substr(0, 10)));
    ASSERT_TRUE(client.sendRaw(all.substr(10, all.size() - 15)));
    ASSERT_TRUE(client.sendRaw(all.substr(all.size() - 5)));
    EXPECT_EQ(200, client.read().status);
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    // The request id can be right only if the body was put together in order and decoded as a
    // whole.
    EXPECT_EQ(2u, server.requests().at(0).frame.requestId);
}

// The loader turns each entry into a standing answer, or into a one-shot answer with "once". The
// data field is base64 in the file and raw bytes in the Reply.
TEST(StandinScenario, JsonEntriesBecomeStandingAndOneShotAnswers) {
    standin::Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadJson(R"({"replies": [
        {"cmd": 2, "status": 0, "data": "AQiZ"},
        {"cmd": 7, "status": -3001, "fault": "other_command", "other_cmd": 9},
        {"cmd": 7, "fault": "http_500", "once": true}
    ]})",
                           error))
        << error;
    Reply r;
    ASSERT_TRUE(s.take(2, r));
    EXPECT_EQ(std::string("\x01\x08\x99", 3), r.data);
    // The one-shot entry stands after the standing one in the file and still comes out first; the
    // next take gets the standing answer.
    ASSERT_TRUE(s.take(7, r));
    EXPECT_EQ(Fault::Http500, r.fault);
    ASSERT_TRUE(s.take(7, r));
    EXPECT_EQ(Fault::OtherCommand, r.fault);
    EXPECT_EQ(9u, r.otherCmd);
    EXPECT_EQ(-3001, r.status);
    // false means that the scenario holds nothing for the command. The server then makes up its
    // own answer of code 0.
    EXPECT_FALSE(s.take(3, r));
}

// What a key compares: integers of any width as decimal text, strings as they
// stand, a list of integers joined by commas; an absent tag, a list of strings,
// another kind of value or bytes that do not read give no value, so a malformed
// request falls back to the plain answer.
TEST(StandinScenario, RequestTagsReadAsTheTextAKeyCompares) {
    ORVL::TPkNewPveLvlBossHighGradeParamIn fight;
    fight.uid = "10001";
    fight.mapId = 0; // travels as a zero tag
    // The three integers cover zero, a negative number and one that needs more than 16 bits. JCE
    // writes each in the narrowest type that fits, so the reader must cope with different widths.
    fight.stageId = -3;
    fight.grade = 70000;
    const std::string bytes = taf::jceBytes(fight);
    ORVL::TQueryBeautyInfoAllBatParamIn list;
    list.uids = {"1"};
    // memberUids is a list of strings at tag 4 and reads as its items joined by commas, in the
    // order sent: "30002,30001". An empty list gives an empty text and still counts as found,
    // which differs from an absent tag.
    ORVL::TLayoutCityBattleIn layout;
    layout.uid = "10001";
    layout.memberUids = {"30002", "30001"};
    ORVL::TLayoutCityBattleIn noLayout;
    noLayout.uid = "10001";
    ORVL::TSyncGeneralTeamParamIn order;
    order.uid = "10001";
    order.generalIds = {2, 1, 0, -3};
    ORVL::TSyncGeneralTeamParamIn noOrder;
    noOrder.uid = "10001";
    // found is what the function returns; text is compared only when it is true. Tag 300 is past
    // 255, the highest tag JCE can carry. The shortened record loses two of the four bytes of its
    // last field, the 70000 at tag 3, so that tag cannot be read.
    struct Case {
        std::string bytes;
        int tag;
        bool found;
        std::string text;
    } cases[] = {
        {bytes, 0, true, "10001"},
        {bytes, 1, true, "0"},
        {bytes, 2, true, "-3"},
        {bytes, 3, true, "70000"},
        {bytes, 4, false, ""},
        {bytes, 300, false, ""},
        {taf::jceBytes(list), 0, true, "1"},
        {taf::jceBytes(layout), 4, true, "30002,30001"},
        {taf::jceBytes(noLayout), 4, true, ""},
        {taf::jceBytes(layout), 0, true, "10001"},
        {taf::jceBytes(order), 1, true, "2,1,0,-3"},
        {taf::jceBytes(noOrder), 1, true, ""},
        {bytes.substr(0, bytes.size() - 2), 3, false, ""},
        {"", 1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        std::string text;
        EXPECT_EQ(c.found, standin::requestTagText(c.bytes, c.tag, text));
        if (c.found)
            EXPECT_EQ(c.text, text);
    }
}

TEST(StandinScenario, BadJsonIsRefusedWithAReasonAndAddsNothing) {
    // Most texts break one rule each. The one with {"cmd": 2} followed by an entry without a
    // command checks that a valid entry is not added when a later one fails. 70000 does not fit
    // the 16-bit status, tags stop at 255, and the seconds of now_tags must fit int32.
    const char* bad[] = {
        "{",
        "[]",
        R"({"replies": {}})",
        R"({"replies": [{"cmd": 2}, {"status": 1}]})",
        R"({"replies": [{"cmd": -1}]})",
        R"({"replies": [{"cmd": 2, "data": "A"}]})",
        R"({"replies": [{"cmd": 2, "fault": "slow"}]})",
        R"({"replies": [{"cmd": 2, "status": 70000}]})",
        R"({"replies": [{"cmd": 2, "once": 1}]})",
        R"({"replies": [{"cmd": 7, "key": ["1", "17"]}]})",
        R"({"replies": [{"cmd": 7, "key": {"map": "17"}}]})",
        R"({"replies": [{"cmd": 7, "key": {"256": "17"}}]})",
        R"({"replies": [{"cmd": 7, "key": {"1": 17}}]})",
        R"({"replies": [{"cmd": 7, "key": {"1": "17"}, "once": true}]})",
        R"({"replies": [{"cmd": 186, "echo_tag": 256}]})",
        R"({"replies": [{"cmd": 186, "echo_tag": "3"}]})",
        R"({"friend_book": 3, "replies": []})",
        R"({"friend_book": "A", "replies": []})",
        R"({"buy_status": 3, "replies": []})",
        R"({"buy_status": "A", "replies": []})",
        R"({"replies": [{"cmd": 201, "now_tags": [0]}]})",
        R"({"replies": [{"cmd": 201, "now_tags": {"now": 0}}]})",
        R"({"replies": [{"cmd": 201, "now_tags": {"256": 0}}]})",
        R"({"replies": [{"cmd": 201, "now_tags": {"0": "0"}}]})",
        R"({"replies": [{"cmd": 201, "now_tags": {"0": 2147483648}}]})",
        R"({"replies": [{"cmd": 201, "now_tags": {"0": -2147483649}}]})",
    };
    for (const char* text : bad) {
        // A new scenario for each text, so an entry accepted by mistake cannot carry over into the
        // next check.
        standin::Scenario s;
        std::string error;
        EXPECT_FALSE(s.loadJson(text, error)) << text;
        EXPECT_NE("", error) << text;
        Reply r;
        // Command 2 is the one a half-finished load would have left behind.
        EXPECT_FALSE(s.take(2, r)) << text;
    }
}

// Answers keyed by request fields, over real loopback: two keyed answers of
// command 7 and the plain fallback, chosen by the request's map id, put in from
// C++ and from the written JSON alike; a one-shot answer still comes first, a
// session's keyed answer only to its frames, a record that does not decode
// gets the fallback, and every request is recorded.
TEST_F(StandinServerTest, KeyedAnswersFollowTheRequestsFieldsAndFallBackToThePlainOne) {
    auto answer = [](const std::string& data) {
        standin::ScenarioEntry e;
        e.cmd = 7;
        e.reply.data = data;
        return e;
    };
    // Order matters among the keyed entries, as the first that matches is taken. The plain entry
    // stands first and is still the last choice, since it is used only when no keyed one fits.
    const std::vector<standin::ScenarioEntry> entries = {
        answer("plain"),
        standin::keyedBy(1, "17", answer("map 17")),
        standin::keyedBy(1, "18", answer("map 18")),
        // Two fields must both match; the uid is text.
        standin::keyedBy(0, "20001", standin::keyedBy(1, "18", answer("20001 on 18"))),
        standin::forSession("other", standin::keyedBy(1, "3", answer("other's map 3"))),
    };
    const std::string json = standin::scenarioJson(entries);
    // Keys are written as an object from tag to expected text, both as JSON strings. The loader
    // refuses a number there.
    EXPECT_NE(std::string::npos, json.find("\"key\": {\n        \"1\": \"17\"")) << json;
    // A second server fed from the written JSON goes through the same cases, so a field lost in
    // writing or loading shows as a difference between the two.
    standin::StandinServer fromJson;
    std::string error;
    ASSERT_TRUE(fromJson.scenario().loadJson(json, error)) << error;
    ASSERT_TRUE(fromJson.start(0, error)) << error;
    standin::addEntries(server.scenario(), entries);

    // record is the raw request, token picks the session, and expect is the answer's data before
    // base64. The last case has an unreadable record, so no key can match and the plain answer is
    // due.
    struct Case {
        std::string record;
        std::string token;
        std::string expect;
    } cases[] = {
        {jceOfMap("10001", 17), "tok", "map 17"},   {jceOfMap("10001", 18), "tok", "map 18"},
        {jceOfMap("20001", 18), "tok", "map 18"}, // the first match wins
        {jceOfMap("10001", 3), "tok", "plain"},     {jceOfMap("10001", 3), "other", "other's map 3"},
        {jceOfMap("10001", 17), "other", "map 17"}, {"\x01\x02", "tok", "plain"},
    };
    for (StandinServer* s : {&server, &fromJson}) {
        RawClient client(s->port());
        uint32_t id = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.expect + (s == &server ? " from C++" : " from JSON"));
            ASSERT_TRUE(client.post(requestBody(7, ++id, c.record, c.token)));
            Decoded d = decodeReply(client.read().body);
            ASSERT_EQ("", d.error);
            EXPECT_EQ(taf::TC_Base64::encode(c.expect), d.frame.stCallRpcFunSC.data);
        }
        // A one-shot answer comes before the keyed one.
        Reply once;
        once.data = "once";
        // The queued answer is used up by the first request; the second, identical one gets its
        // keyed answer again.
        s->scenario().queueReply(7, once);
        for (const char* expect : {"once", "map 17"}) {
            ASSERT_TRUE(client.post(requestBody(7, ++id, jceOfMap("10001", 17))));
            EXPECT_EQ(taf::TC_Base64::encode(expect), decodeReply(client.read().body).frame.stCallRpcFunSC.data);
        }
        // A command the scenario holds nothing for still gets code 0, recorded as not answered by it.
        ASSERT_TRUE(client.post(requestBody(8, ++id, jceOfMap("10001", 17))));
        EXPECT_EQ("", decodeReply(client.read().body).error);
        // Ids run from 1 with one request each, so the last id is also the number of requests this
        // server has received.
        ASSERT_TRUE(waitFor([&] { return s->requestCount() == id; }));
        EXPECT_EQ(jceOfMap("10001", 18), s->requests().at(1).params);
        for (const standin::RecordedRequest& r : s->requests())
            EXPECT_EQ(r.cmd() == 7, r.scenarioAnswered) << "request " << r.frame.requestId;
    }
    // An answer that is both keyed and one-shot is refused when written, just as the loader
    // refuses it. The inner lambda is called on the spot to build the entry inside the expression.
    EXPECT_THROW(standin::scenarioJson({standin::keyedBy(1, "17",
                                                         [&] {
                                                             standin::ScenarioEntry e = answer("x");
                                                             e.once = true;
                                                             return e;
                                                         }())}),
                 std::invalid_argument);
}

// An echoing answer's record is the request's field at tag 0, as sent: a GBK
// text, an empty one, a number; keyed or plain, from C++ and from JSON alike. A
// request whose record did not decode, or that lacks the tag, gets its data.
TEST(StandinScenario, AnEchoingAnswerCarriesTheRequestsFieldAsItWasSent) {
    // In this record the kind is at tag 2 and the text at tag 3; these are the numbers the echoing
    // and keyed entries refer to.
    auto notice = [](const std::string& text, int32_t kind) {
        ORVL::TLeagueAnnoucementParamIn in;
        in.uid = "10001";
        in.leagueId = "88";
        in.textKind = kind;
        in.text = text;
        return taf::jceBytes(in);
    };
    auto text = [](const std::string& data) {
        std::string out;
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(data);
        is.read(out, 0, true);
        return out;
    };
    standin::ScenarioEntry plain;
    plain.cmd = 186;
    // The fallback data. It shows up whenever there is no field to echo, so the two outcomes
    // cannot be confused.
    plain.reply.data = "not echoed";
    standin::ScenarioEntry kind = plain;
    kind.cmd = 187;
    // Command 187 has two entries: a request of kind 1 gets its tag 2 echoed, and any other falls
    // to the plain entry, which asks for tag 9. The record has no such tag, so that entry answers
    // with its own data.
    const std::vector<standin::ScenarioEntry> entries = {
        standin::echoing(3, plain),
        standin::keyedBy(2, "1", standin::echoing(2, kind)),
        standin::echoing(9, kind),
    };
    standin::Scenario fromCpp, fromJson;
    standin::addEntries(fromCpp, entries);
    std::string error;
    ASSERT_TRUE(fromJson.loadJson(standin::scenarioJson(entries), error)) << error;
    // These bytes are not valid UTF-8. They have to come back byte for byte, so nothing on the way
    // may treat them as Unicode text.
    const std::string gbk = "\xC3\xF7\xC8\xD5\xBC\xAF\xBA\xCF";
    for (standin::Scenario* s : {&fromCpp, &fromJson}) {
        SCOPED_TRACE(s == &fromCpp ? "from C++" : "from JSON");
        Reply r;
        // The empty text is a present field and is echoed as empty; it must not be mistaken for an
        // absent tag and answered with the fallback.
        for (const std::string& typed : {gbk, std::string()}) {
            const std::string sent = notice(typed, 0);
            ASSERT_TRUE(s->take(186, "tok", &sent, r));
            EXPECT_EQ(typed, text(r.data));
            EXPECT_EQ(3, r.echoTag);
        }
        const std::string declared = notice(gbk, 1);
        ASSERT_TRUE(s->take(187, "tok", &declared, r));
        // The kind is an integer in the request but is written as a string at tag 0, so a client
        // reads the same type whatever field is echoed.
        EXPECT_EQ("1", text(r.data)) << "a number as decimal text";
        const std::string plainKind = notice(gbk, 0);
        ASSERT_TRUE(s->take(187, "tok", &plainKind, r));
        EXPECT_EQ("not echoed", r.data) << "no tag 9 in the request";
        const std::string unread = "\x01\x02";
        ASSERT_TRUE(s->take(186, "tok", &unread, r));
        EXPECT_EQ("not echoed", r.data);
        // A null record stands for a request whose record did not decode, and gets the same
        // fallback as bytes that do not read.
        ASSERT_TRUE(s->take(186, "tok", nullptr, r));
        EXPECT_EQ("not echoed", r.data);
    }
}

// The friend book: 58 answers it, each 59 changes it by its mode and each
// target's value and answers it as it then stands, so an operation never loses
// the others; a one-shot answer still comes first, and a 59 whose record does not
// decode gets the plain answer with the book unchanged.
TEST(StandinScenario, TheFriendBookAnswersTheListsAsEachOperationLeavesThem) {
    auto player = [](const std::string& uid) {
        ORVL::THotDataInfo p;
        p.uid = uid;
        // Field 2 is filled in so that the lists can show whether a player's details move along
        // with the uid when a request becomes a friend.
        p.values[2] = "n" + uid;
        return p;
    };
    ORVL::TFriendGetListParamOut start;
    start.friends = {player("1"), player("2")};
    start.requests = {player("7"), player("8"), player("9")};
    // Mode and value together choose the operation. With mode false, true accepts a request and
    // false removes a friend; with mode true, true asks another player and false refuses a
    // request.
    auto operation = [](bool mode, const std::map<std::string, bool>& targets) {
        ORVL::TFriendProcRequestParamIn in;
        in.uid = "10001";
        in.mode = mode;
        in.targets = targets;
        return taf::jceBytes(in);
    };
    // Joins the uids in list order and appends "?" to a player without field 2. Accepting 7 must
    // give "1,2,7" and not "1,2,7?", so an entry rebuilt from the bare uid would fail.
    auto uids = [](const std::vector<ORVL::THotDataInfo>& list) {
        std::string out;
        for (const ORVL::THotDataInfo& p : list)
            out += (out.empty() ? "" : ",") + p.uid + (p.values.count(2) ? "" : "?");
        return out;
    };
    standin::ScenarioEntry plain;
    plain.cmd = 59;
    plain.reply.data = "plain";
    standin::ScenarioRules rules;
    rules.hasFriendBook = true;
    rules.friendBook = taf::jceBytes(start);
    standin::Scenario fromCpp, fromJson;
    standin::addEntries(fromCpp, {plain});
    fromCpp.setFriendBook(rules.friendBook);
    std::string error;
    ASSERT_TRUE(fromJson.loadJson(standin::scenarioJson({plain}, rules), error)) << error;
    // The steps build on one another, each starting from the book the one before left. Asking 30
    // changes neither list, and accepting 8 after it was refused must not bring it back.
    struct Step {
        const char* what;
        bool mode;
        std::map<std::string, bool> targets;
        const char* friends;
        const char* requests;
    } steps[] = {
        {"accepting one", false, {{"7", true}}, "1,2,7", "8,9"},
        {"removing a friend", false, {{"1", false}}, "2,7", "8,9"},
        {"asking a stranger", true, {{"30", true}}, "2,7", "8,9"},
        {"refusing every request", true, {{"8", false}, {"9", false}}, "2,7", ""},
        {"accepting one no longer asking", false, {{"8", true}}, "2,7", ""},
        {"removing one no friend", false, {{"1", false}}, "2,7", ""},
    };
    for (standin::Scenario* s : {&fromCpp, &fromJson}) {
        SCOPED_TRACE(s == &fromCpp ? "from C++" : "from JSON");
        Reply r;
        ASSERT_TRUE(s->take(58, "tok", nullptr, r));
        // Before any operation the answer is the very bytes that were set, not a rewritten record.
        EXPECT_EQ(rules.friendBook, r.data);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            const std::string sent = operation(step.mode, step.targets);
            ASSERT_TRUE(s->take(59, "tok", &sent, r));
            ORVL::TFriendGetListParamOut lists;
            taf::JceInputStream<taf::BufferReader> is;
            is.setBuffer(r.data);
            lists.readFrom(is);
            EXPECT_EQ(step.friends, uids(lists.friends));
            EXPECT_EQ(step.requests, uids(lists.requests));
            Reply list;
            ASSERT_TRUE(s->take(58, "tok", nullptr, list));
            EXPECT_EQ(r.data, list.data) << "the list query answers the book as it stands";
        }
        const std::string unread = "\x01\x02";
        std::string before;
        // Takes the book as it stands after the steps. The last check compares with it, so it
        // covers both the unreadable operation and the one-shot answer: neither may change the
        // book.
        ASSERT_TRUE(s->friendBook(before));
        ASSERT_TRUE(s->take(59, "tok", &unread, r));
        EXPECT_EQ("plain", r.data);
        Reply once;
        once.data = "once";
        s->queueReply(58, once);
        ASSERT_TRUE(s->take(58, "tok", nullptr, r));
        EXPECT_EQ("once", r.data);
        ASSERT_TRUE(s->take(58, "tok", nullptr, r));
        EXPECT_EQ(before, r.data);
    }
    standin::Scenario none;
    std::string book;
    EXPECT_FALSE(none.friendBook(book));
    Reply r;
    // Without a book, command 58 has no answer of its own making, and this scenario holds no entry
    // for it either.
    EXPECT_FALSE(none.take(58, "tok", nullptr, r)) << "no book, no answer";
}

// The buy status: 82 answers it with the purchases 81 answered to the asking
// player (its uid) over the counts it starts from, each sale as its last code-0
// answer left it; a refused purchase enters nothing, another player sees none
// of them, the ledger's player (or a request without a uid, as the client
// sends) has the ledger's balances, and a one-shot answer still comes first.
// Without one, 82 keeps its own answer and nothing is kept.
TEST(StandinScenario, TheBuyStatusAnswersThePurchasesEachPlayerWasAnswered) {
    // An answer to command 81 for one sale. It is keyed by tag 1, where the request carries the
    // sale id, and states the count reached after the purchase.
    auto purchase = [](int32_t sale, int32_t count, int status = 0) {
        ORVL::TBuySaleItemParamOut out;
        out.buyResult.saleItemId = sale;
        out.buyResult.buyStatus.boughtCount = count;
        return standin::keyedBy(1, std::to_string(sale), standin::recordReply(81, out, status));
    };
    auto buy = [](const std::string& uid, int32_t sale) {
        ORVL::TBuySaleItemParamIn in;
        in.uid = uid;
        in.saleId = sale;
        in.count = 1;
        return taf::jceBytes(in);
    };
    auto ask = [](const std::string& uid) {
        ORVL::TQueryUserBuyStatusParamIn in;
        in.uid = uid;
        return taf::jceBytes(in);
    };
    using Counts = std::map<int32_t, int32_t>;
    auto counts = [](const ORVL::TQueryUserBuyStatusParamOut& status) {
        Counts out;
        for (const auto& [sale, s] : status.buyStatus)
            out[sale] = s.boughtCount;
        return out;
    };
    ORVL::TQueryUserBuyStatusParamOut start;
    start.buyStatus[7301].boughtCount = 1;
    start.yuanBao = 500;
    start.honour = 30;
    start.yuanBaoExtra = 40;
    // An empty status as 82's own answer. It differs from the start below, so the test can tell
    // which of the two was used.
    standin::ScenarioEntry plain = standin::recordReply(82, ORVL::TQueryUserBuyStatusParamOut());
    // Sale 7301 is already in the start with 1, and its answer says 3. 8604 is refused with code
    // 2021. 7310 is answered to the session "tok" alone, the one used throughout this test.
    const std::vector<standin::ScenarioEntry> entries = {
        plain,
        purchase(7303, 1),
        purchase(7301, 3),
        purchase(7305, INT32_MAX),
        purchase(8604, 1, 2021),
        standin::forSession("tok", purchase(7310, 1)),
    };
    standin::ScenarioRules rules;
    rules.hasBuyStatus = true;
    rules.buyStatus = taf::jceBytes(start);
    standin::Scenario fromCpp, fromJson;
    standin::addEntries(fromCpp, entries);
    // The start has to be set on the C++ scenario separately, because addEntries brings in answers
    // only; the JSON carries both.
    fromCpp.setBuyStatus(rules.buyStatus);
    std::string error;
    ASSERT_TRUE(fromJson.loadJson(standin::scenarioJson(entries, rules), error)) << error;
    // The steps share one scenario and build on one another. counts is the full map the asker must
    // see, so an entry too many fails as well as one too few.
    struct Step {
        const char* what;
        const char* buyer; // null: no purchase, 82 only
        int32_t sale;
        const char* asker;
        Counts counts;
    } steps[] = {
        {"before any purchase: the start", nullptr, 0, "10001", {{7301, 1}}},
        {"a take", "10001", 7303, "10001", {{7301, 1}, {7303, 1}}},
        {"another player's counts stay the start", nullptr, 0, "10002", {{7301, 1}}},
        {"a sale of the start bought again: its last answer", "10001", 7301, "10001", {{7301, 3}, {7303, 1}}},
        {"INT32_MAX as given", "10001", 7305, "10001", {{7301, 3}, {7303, 1}, {7305, INT32_MAX}}},
        {"refused: nothing entered", "10001", 8604, "10001", {{7301, 3}, {7303, 1}, {7305, INT32_MAX}}},
        {"the session's own answer counts too",
         "10001",
         7310,
         "10001",
         {{7301, 3}, {7303, 1}, {7305, INT32_MAX}, {7310, 1}}},
        {"the other player's own purchase", "10002", 7303, "10002", {{7301, 1}, {7303, 1}}},
    };
    for (standin::Scenario* s : {&fromCpp, &fromJson}) {
        SCOPED_TRACE(s == &fromCpp ? "from C++" : "from JSON");
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            Reply r;
            if (step.buyer != nullptr) {
                const std::string sent = buy(step.buyer, step.sale);
                ASSERT_TRUE(s->take(81, "tok", &sent, r));
            }
            const std::string asked = ask(step.asker);
            ASSERT_TRUE(s->take(82, "tok", &asked, r));
            const auto status = decoded<ORVL::TQueryUserBuyStatusParamOut>(r.data);
            // The count comes from the answer and is not added to the old one: 7301 goes from 1 to
            // 3, not to 4, and INT32_MAX can be entered without overflow.
            EXPECT_EQ(step.counts, counts(status));
            EXPECT_EQ(500, status.yuanBao);
            EXPECT_EQ(40, status.yuanBaoExtra);
            EXPECT_EQ(30, status.honour);
        }
        standin::ChargeLedger ledger;
        ledger.uin = "10001";
        ledger.yuanBao = 1100;
        ledger.yuanBaoExtra = 160;
        // Set after the steps, so that they run with the balances of the start, 500 and 40. From
        // here on the ledger's player sees 1100 and 160.
        s->setChargeLedger(ledger);
        for (const char* uid : {"10001", "10002", ""}) {
            SCOPED_TRACE(uid);
            const std::string asked = ask(uid);
            Reply r;
            ASSERT_TRUE(s->take(82, "tok", &asked, r));
            const auto status = decoded<ORVL::TQueryUserBuyStatusParamOut>(r.data);
            const bool own = std::string(uid) == ledger.uin || *uid == '\0';
            EXPECT_EQ(own ? 1100 : 500, status.yuanBao) << "the ledger's balances are its player's";
            EXPECT_EQ(own ? 160 : 40, status.yuanBaoExtra);
            // honour is not in the ledger, so it stays at 30 for each player.
            EXPECT_EQ(30, status.honour);
        }
        Reply once;
        once.data = "once";
        s->queueReply(82, once);
        const std::string asked = ask("10001");
        Reply r;
        ASSERT_TRUE(s->take(82, "tok", &asked, r));
        EXPECT_EQ("once", r.data);
        std::string kept;
        ASSERT_TRUE(s->buyStatus(kept));
        // buyStatus() gives back the start as it was set. The purchases are kept apart from it and
        // do not change these bytes.
        EXPECT_EQ(rules.buyStatus, kept);
        // Setting the start again drops the purchases, even with the same bytes, so a test can
        // begin anew without another scenario.
        s->setBuyStatus(rules.buyStatus);
        ASSERT_TRUE(s->take(82, "tok", &asked, r));
        EXPECT_EQ((Counts{{7301, 1}}), counts(decoded<ORVL::TQueryUserBuyStatusParamOut>(r.data)))
            << "set again, it starts afresh";
    }
    standin::Scenario none;
    standin::addEntries(none, entries);
    const std::string bought = buy("10001", 7303), asked = ask("10001");
    Reply r;
    ASSERT_TRUE(none.take(81, "tok", &bought, r));
    // The same purchase and question without a buy status: the purchase is answered but not
    // remembered, and 82 returns its plain entry unchanged.
    ASSERT_TRUE(none.take(82, "tok", &asked, r));
    EXPECT_EQ(plain.reply.data, r.data) << "no buy status: 82's own answer";
    std::string kept;
    EXPECT_FALSE(none.buyStatus(kept));
}

// Answers dated by the scenario's clock: while it runs (a ledger set), each
// tag named carries its now plus the tag's seconds, kept within int32 and added
// in tag order when the record lacks it; before, and for data that does not
// read as a record or a tag of another kind, the data stays as it was set.
TEST(StandinScenario, AnAnswerDatedByTheClockCarriesItsNowAtItsTags) {
    // Must exist before a ledger is set, because each setChargeLedger starts the count from that
    // moment.
    lumora_test::FakeClock clock{5000000};
    ORVL::TGetMysticShopItemListParamOut goods;
    goods.serverTime = 5;
    goods.refreshTime = 4;
    goods.notify.changes[21][1] = "slot";
    ORVL::TEnterGameParamOut entered; // its optional server time 0 is left out
    entered.randomNames = {"n"};
    ORVL::TLoginParamIn named;
    named.account = "hero";
    // The first entry dates two tags, one of them 20 minutes in the past. 202 holds bytes that are
    // no record and 2 holds a text at tag 0; both must come through untouched. 218 adds INT32_MIN
    // to reach the lower end of the range.
    const std::vector<standin::ScenarioEntry> entries = {
        standin::atNow(0, 0, standin::atNow(1, -1200, standin::recordReply(201, goods))),
        standin::atNow(3, 0, standin::recordReply(4, entered)),
        standin::atNow(0, 0, rawEntry(202, "\x01\x02")),
        standin::atNow(0, 0, standin::recordReply(2, named)),
        standin::atNow(1, INT32_MIN, standin::recordReply(218, goods)),
    };
    standin::Scenario fromCpp, fromJson;
    standin::addEntries(fromCpp, entries);
    std::string error;
    ASSERT_TRUE(fromJson.loadJson(standin::scenarioJson(entries), error)) << error;
    for (standin::Scenario* s : {&fromCpp, &fromJson}) {
        SCOPED_TRACE(s == &fromCpp ? "from C++" : "from JSON");
        for (const standin::ScenarioEntry& e : entries) {
            Reply r;
            ASSERT_TRUE(s->take(e.cmd, r));
            // Without a ledger there is no clock, and the answers carry the values they were set
            // with.
            EXPECT_EQ(e.reply.data, r.data) << e.cmd << ": no clock yet";
        }
        standin::ChargeLedger ledger;
        ledger.serverTime = 1700000000;
        s->setChargeLedger(ledger);
        // A day and 999 milliseconds. The clock counts whole seconds, so the remainder is dropped
        // and now is 1700086400.
        lumora_test::FakeClock::advance(86400 * 1000 + 999);
        const int64_t now = 1700000000 + 86400;
        ASSERT_EQ(now, s->serverNow());
        Reply r;
        ASSERT_TRUE(s->take(201, r));
        const auto list = decoded<ORVL::TGetMysticShopItemListParamOut>(r.data);
        EXPECT_EQ(now, list.serverTime);
        // 1700086400 - 1200 = 1700085200. The placeholders 5 and 4 are replaced, not added to.
        EXPECT_EQ(now - 1200, list.refreshTime);
        EXPECT_EQ(goods.notify.changes, list.notify.changes) << "the other fields as set";
        ASSERT_TRUE(s->take(4, r));
        const auto game = decoded<ORVL::TEnterGameParamOut>(r.data);
        // The record left its zero server time out, so tag 3 has to be put in ahead of the names,
        // which have a higher tag. JCE fields are read in rising tag order; appended at the end,
        // the time would not be found.
        EXPECT_EQ(now, game.serverTime) << "added before the names";
        EXPECT_EQ(entered.randomNames, game.randomNames);
        ASSERT_TRUE(s->take(202, r));
        EXPECT_EQ("\x01\x02", r.data) << "not a record";
        ASSERT_TRUE(s->take(2, r));
        EXPECT_EQ(taf::jceBytes(named), r.data) << "tag 0 holds a text";
        ASSERT_TRUE(s->take(218, r));
        // 1700086400 + INT32_MIN is -447397248, which fits int32 and is therefore not cut.
        EXPECT_EQ(now + INT32_MIN, decoded<ORVL::TGetMysticShopItemListParamOut>(r.data).refreshTime);
        // At the int32 ends the sums are kept within it.
        ledger.serverTime = INT32_MAX - 10;
        s->setChargeLedger(ledger);
        lumora_test::FakeClock::advance(60 * 1000);
        ASSERT_TRUE(s->take(201, r));
        EXPECT_EQ(INT32_MAX, decoded<ORVL::TGetMysticShopItemListParamOut>(r.data).serverTime);
        // now is INT32_MAX + 50. It is the finished sum that is limited and not now itself: tag 0
        // stops at INT32_MAX, while tag 1 gives INT32_MAX - 1150. Limiting now first would make it
        // 50 seconds too small.
        EXPECT_EQ(int64_t{INT32_MAX} + 50 - 1200, decoded<ORVL::TGetMysticShopItemListParamOut>(r.data).refreshTime);
        ledger.serverTime = INT32_MIN;
        s->setChargeLedger(ledger);
        ASSERT_TRUE(s->take(218, r));
        // INT32_MIN plus INT32_MIN would wrap round in 32 bits; the sum is held at the lower end.
        EXPECT_EQ(INT32_MIN, decoded<ORVL::TGetMysticShopItemListParamOut>(r.data).refreshTime);
    }
}

// Marks: an answer sets them on its frame's session, and a keyed answer asked for
// them follows what that session was answered before; other sessions see none.
TEST(StandinScenario, MarksSetByAnAnswerChooseTheSessionsLaterAnswers) {
    // 19 sets the mark, 20 clears it with an empty value, and 18 has answers for both states.
    // whenMarked with an empty value asks for the mark to be absent. The entry for map 17 stands
    // before the general one for "2", since the first match wins and both fit a fed session on map
    // 17.
    const std::vector<standin::ScenarioEntry> entries = {
        standin::marking("fed", "2", standin::keyedBy(1, "17", rawEntry(19, "fed on 17"))),
        standin::marking("fed", "", rawEntry(20, "cleared")),
        rawEntry(18, "plain"),
        standin::whenMarked("fed", "2", standin::keyedBy(1, "17", rawEntry(18, "17 after feeding"))),
        standin::whenMarked("fed", "2", rawEntry(18, "after feeding")),
        standin::whenMarked("fed", "", standin::keyedBy(1, "17", rawEntry(18, "17 unfed"))),
    };
    standin::Scenario fromCpp, fromJson;
    standin::addEntries(fromCpp, entries);
    std::string error;
    ASSERT_TRUE(fromJson.loadJson(standin::scenarioJson(entries), error)) << error;
    // Named variables, because the steps hold pointers to them.
    const std::string map17 = jceOfMap("10001", 17), map3 = jceOfMap("10001", 3), unread = "\x01\x02";
    // The steps run in order and depend on the marks left behind. Command 18 with map 17 is asked
    // three times by "tok" and answered by what came before: unfed, fed, and unfed again after 20.
    // "other" asks in between and sees no mark.
    struct Step {
        uint32_t cmd;
        const std::string* record;
        std::string token, expect;
    } steps[] = {
        {18, &map17, "tok", "17 unfed"},     {18, &map3, "tok", "plain"},
        {19, &map17, "tok", "fed on 17"},    {18, &map17, "tok", "17 after feeding"},
        {18, &map3, "tok", "after feeding"}, {18, &unread, "tok", "after feeding"}, // marks alone need no record
        {18, &map17, "other", "17 unfed"},   {20, &map3, "tok", "cleared"},
        {18, &map17, "tok", "17 unfed"},
    };
    for (standin::Scenario* s : {&fromCpp, &fromJson}) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.expect + (s == &fromCpp ? " from C++" : " from JSON"));
            Reply r;
            ASSERT_TRUE(s->take(step.cmd, step.token, step.record, r));
            EXPECT_EQ(step.expect, r.data);
        }
        EXPECT_TRUE(s->marks("tok").empty()) << "the empty value clears the mark";
        EXPECT_TRUE(s->marks("other").empty());
    }
    standin::Scenario marked;
    // Loads just the entry that sets the mark, to look at the stored mark itself and to show that
    // it survives the JSON.
    ASSERT_TRUE(marked.loadJson(standin::scenarioJson({entries[0]}), error)) << error;
    Reply r;
    ASSERT_TRUE(marked.take(19, "tok", &map17, r));
    EXPECT_EQ((standin::ReplyMarks{{"fed", "2"}}), marked.marks("tok"));
    // A one-shot answer that depends on a mark is refused by the writer, by addEntries and by the
    // loader alike, as with keyed one-shot answers.
    standin::ScenarioEntry once = entries[4];
    once.once = true;
    EXPECT_THROW(standin::scenarioJson({once}), std::invalid_argument);
    EXPECT_THROW(standin::addEntries(marked, {once}), std::invalid_argument);
    // The first two have the wrong shape: a mark's value must be text, and sets must be an object.
    // The third is well shaped but joins a condition with once.
    for (const char* bad :
         {R"({"replies": [{"cmd": 18, "when": {"fed": 2}}]})", R"({"replies": [{"cmd": 18, "sets": ["fed"]}]})",
          R"({"replies": [{"cmd": 18, "when": {"fed": "2"}, "once": true}]})"}) {
        EXPECT_FALSE(marked.loadJson(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

// The client's own keep-alive transfer posts a frame and reads the reply.
TEST_F(StandinServerTest, ClientHttpTransferGetsItsReplyFrame) {
    Reply r;
    r.status = 406;
    r.data = "abc";
    server.scenario().setReply(7, r);
    tessel::CHttpTransfer t;
    // The URL names no port; setHostPort supplies the one the system picked for this server.
    ASSERT_TRUE(t.setURL("http://127.0.0.1/g/GateServer"));
    t.setHostPort(server.port());
    t.connect();
    for (uint32_t id = 1; id <= 2; ++id) {
        const std::string body = requestBody(7, id, jceOfMap("u", 2));
        // The transfer makes progress only when handle() is called, so the condition pumps it on
        // each poll. On the second round the connection is still open and this holds at once.
        ASSERT_TRUE(waitFor([&] {
            t.handle();
            return t.isConnected();
        }));
        ASSERT_EQ(1, t.send(body.data(), static_cast<int>(body.size())));
        // The answer is complete when the header is parsed and the received length equals the
        // announced one. The check for more than 0 keeps an exchange with nothing received yet
        // from passing as complete.
        ASSERT_TRUE(waitFor([&] {
            t.handle();
            return t.getHttpHeadUnPacker()->hasHeaderParsed() && t.getReceivedContentDataLen() > 0 &&
                   t.getReceivedContentDataLen() == t.getHttpHeadUnPacker()->getContentLength();
        }));
        EXPECT_EQ("200", t.getHttpHeadUnPacker()->getStatusCode());
        // Sized from what was received, so the copy fills the string exactly.
        std::string got(static_cast<size_t>(t.getReceivedContentDataLen()), '\0');
        t.recvContentData(&got[0], static_cast<int>(got.size()));
        Decoded d = decodeReply(got);
        ASSERT_EQ("", d.error);
        EXPECT_EQ(id, d.frame.requestId);
        EXPECT_EQ(406, d.frame.signedStatus());
        EXPECT_EQ("YWJj", d.frame.stCallRpcFunSC.data);
        // Clears the finished exchange before the next one. The wait above would otherwise meet
        // the old header and length and could take them for the second answer.
        t.clearOnce();
    }
    // Both exchanges went over one connection, so the client's transfer and the server agree on
    // keep-alive.
    EXPECT_EQ(1, server.connectionCount());
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 2; }));
    EXPECT_TRUE(server.requests()[1].recordOk);
}
