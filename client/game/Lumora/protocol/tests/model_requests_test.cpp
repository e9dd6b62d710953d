// The player model's requests of the city battle, the private chat and the
// feature screens, sent through the real protocol client and request queue to
// the stand-in server over loopback: the command by round, the waiting
// indicator of each queued task, the record's bytes as the server received them
// (against fields written one by one at their tags), and the members a request
// sets for its reply.
#include <gtest/gtest.h>

#include "Jce.h"
#include "StandinModelScenario.h"
#include "standin_loopback_fixture.h"

namespace {

using tessel::CommData;

// Expected record bytes, each field written at the next tag from 0.
class Fields {
public:
    template <class T> Fields& operator<<(const T& value) {
        m_os.write(value, m_tag++);
        return *this;
    }
    std::string bytes() const { return std::string(m_os.getBuffer(), m_os.getLength()); }

private:
    taf::JceOutputStream<taf::BufferWriter> m_os;
    uint8_t m_tag = 0;
};

struct Sent {
    uint32_t cmd;
    bool showWaiting;
    std::string params;
};

class ModelRequests : public scenetest::StandinLoopbackTest {
protected:
    void SetUp() override {
        startServer(standin::modelRequestScenario());
        commData->m_stLoginParam.uid = 10001;
        commData->m_nZoneId = 1;
        commData->m_stProfile.leagueSelf.leagueId = 42;
    }
    // What the model's call queued (cmd and waiting indicator, as the queue holds them),
    // then what the server received of it, in order.
    std::vector<Sent> send(const std::function<void(CommData&)>& call) {
        const size_t before = server.requestCount();
        call(*commData);
        std::vector<Sent> out;
        for (const tessel::TTransTaskParam* task : queue->m_vTasks)
            out.push_back({static_cast<uint32_t>(task->cmd), task->showWaiting, std::string()});
        EXPECT_TRUE(pumpUntilIdle());
        const std::vector<standin::RecordedRequest> seen = requests(before + out.size());
        EXPECT_EQ(seen.size(), before + out.size());
        for (size_t i = 0; i < out.size() && before + i < seen.size(); ++i) {
            const standin::RecordedRequest& r = seen[before + i];
            EXPECT_TRUE(r.frameOk) << r.error;
            EXPECT_TRUE(r.recordOk) << r.recordType << ": " << r.recordError;
            EXPECT_EQ(r.cmd(), out[i].cmd);
            out[i].params = r.params;
        }
        return out;
    }
    // One request of `cmd` with the waiting indicator as given and these bytes.
    void expectOne(const std::vector<Sent>& sent, uint32_t cmd, bool showWaiting, const std::string& bytes) {
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].cmd, cmd);
        EXPECT_EQ(sent[0].showWaiting, showWaiting) << cmd;
        EXPECT_EQ(sent[0].params, bytes) << cmd;
    }
    static std::string uid() { return "10001"; }
};

TEST_F(ModelRequests, EnteringTheCityBattle) {
    expectOne(send([](CommData& d) { d.doEnterCityBattleRequest(3); }), 260, true,
              (Fields() << uid() << std::string("42") << int32_t(3)).bytes());
}

TEST_F(ModelRequests, PairingAndReportCommandsByRound) {
    const struct {
        int round;
        uint32_t leagues, users, report;
    } rounds[] = {{1, 263, 264, 265}, {2, 278, 267, 268}, {3, 278, 270, 271}, {4, 278, 273, 274},
                  {5, 278, 276, 277}, {0, 278, 264, 265}, {6, 278, 264, 265}};
    for (const auto& r : rounds) {
        expectOne(send([&](CommData& d) { d.doQueryCityPreliminariesLeagueRequest(r.round, 7); }), r.leagues, true,
                  (Fields() << uid() << int32_t(7)).bytes());
        EXPECT_EQ(commData->m_nCityBattleRound, r.round);
        EXPECT_EQ(commData->m_nCityBattleCityId, 7);
        expectOne(send([&](CommData& d) { d.doQueryCityPreliminariesUserRequest(r.round, 8, "11", "12"); }), r.users,
                  true, (Fields() << uid() << int32_t(8) << std::string("11") << std::string("12")).bytes());
        EXPECT_EQ(commData->m_sLfQueryLeagueA, "11");
        EXPECT_EQ(commData->m_sLfQueryLeagueB, "12");
        expectOne(send([&](CommData& d) { d.doQueryCityPreliminariesPkReportRequest(r.round, 9, "20001", "20002"); }),
                  r.report, true,
                  (Fields() << uid() << int32_t(9) << std::string("20001") << std::string("20002")).bytes());
        EXPECT_EQ(commData->m_sLfReportLeagueA, "20001");
        EXPECT_EQ(commData->m_sLfReportLeagueB, "20002");
        EXPECT_EQ(commData->m_nCityBattleCityId, 7) << "only the league request sets the city";
    }
}

TEST_F(ModelRequests, PrivateChatAndTheFeatureScreensRequests) {
    expectOne(send([](CommData& d) { d.loadPrivateChatMsg(); }), 246, false, (Fields() << int32_t(1) << uid()).bytes());
    expectOne(send([](CommData& d) { d.requestQueryGuess(2); }), 173, true, (Fields() << uid() << int32_t(2)).bytes());
    expectOne(send([](CommData& d) { d.onResquestGetActiveAward(9); }), 280, true,
              (Fields() << uid() << int32_t(9)).bytes());
    commData->m_nPendingRankTab = 0;
    expectOne(send([](CommData& d) { d.onResquestRankActive(); }), 71, false,
              (Fields() << uid() << int32_t(10000) << int32_t(50) << taf::Char(1)).bytes());
    EXPECT_EQ(commData->m_nPendingRankTab, 5);
}

TEST_F(ModelRequests, ARankRequestThatIsNotQueuedLeavesThePendingTab) {
    tessel::ProtocolData::setRequestQueue(nullptr);
    commData->m_nPendingRankTab = 2;
    testing::internal::CaptureStderr();
    commData->onResquestRankActive();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("command 71 is not sent"), std::string::npos);
    EXPECT_EQ(commData->m_nPendingRankTab, 2);
    EXPECT_EQ(queue->queuedCount(), 0u);
}

} // namespace
