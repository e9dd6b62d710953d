// The player model's requests of the city battle, the private chat and the
// feature screens on the real client against the stand-in server: the command
// by round, the queue's flags of each task, the record's bytes as the server
// received them (against fields written one by one at their tags), and the
// members a request sets for its reply.
#include "Jce.h"
#include "StandinModelScenario.h"
#include "screen_plumbing.h"

namespace plumbing {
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

class ModelRequests : public PlumbingScreen {
protected:
    void SetUp() override {
        PlumbingScreen::SetUp();
        for (const standin::ScenarioEntry& e : standin::modelRequestScenario())
            screen.server()->scenario().setReply(e.cmd, e.reply);
        data->m_nZoneId = 1;
        data->m_stProfile.leagueSelf.leagueId = 42;
    }
    // The call queues one task of cmd, with or without the waiting indicator, whose
    // record reaches the server as these bytes.
    void expectOne(const std::function<void()>& call, int cmd, bool showWaiting, const Fields& fields) {
        const std::vector<TaskFlags> flags = send(call);
        EXPECT_EQ(flags, (std::vector<TaskFlags>{{cmd, showWaiting, false}}));
        const std::vector<standin::RecordedRequest> seen = takeRequests();
        ASSERT_EQ(seen.size(), 1u) << cmd;
        EXPECT_EQ(seen[0].cmd(), static_cast<uint32_t>(cmd));
        EXPECT_TRUE(seen[0].recordOk) << seen[0].recordType << ": " << seen[0].recordError;
        EXPECT_EQ(seen[0].params, fields.bytes()) << cmd;
    }
    static std::string uid() { return "20001"; }
};

TEST_F(ModelRequests, EnteringTheCityBattle) {
    expectOne([&] { data->doEnterCityBattleRequest(3); }, 260, true,
              Fields() << uid() << std::string("42") << int32_t(3));
}

TEST_F(ModelRequests, PairingAndReportCommandsByRound) {
    const struct {
        int round, leagues, users, report;
    } rounds[] = {{1, 263, 264, 265}, {2, 278, 267, 268}, {3, 278, 270, 271}, {4, 278, 273, 274},
                  {5, 278, 276, 277}, {0, 278, 264, 265}, {6, 278, 264, 265}};
    for (const auto& r : rounds) {
        expectOne([&] { data->doQueryCityPreliminariesLeagueRequest(r.round, 7); }, r.leagues, true,
                  Fields() << uid() << int32_t(7));
        EXPECT_EQ(data->m_nCityBattleRound, r.round);
        EXPECT_EQ(data->m_nCityBattleCityId, 7);
        expectOne([&] { data->doQueryCityPreliminariesUserRequest(r.round, 8, "11", "12"); }, r.users, true,
                  Fields() << uid() << int32_t(8) << std::string("11") << std::string("12"));
        EXPECT_EQ(data->m_sLfQueryLeagueA, "11");
        EXPECT_EQ(data->m_sLfQueryLeagueB, "12");
        expectOne([&] { data->doQueryCityPreliminariesPkReportRequest(r.round, 9, "20001", "20002"); }, r.report,
                  true, Fields() << uid() << int32_t(9) << std::string("20001") << std::string("20002"));
        EXPECT_EQ(data->m_sLfReportLeagueA, "20001");
        EXPECT_EQ(data->m_sLfReportLeagueB, "20002");
        EXPECT_EQ(data->m_nCityBattleCityId, 7) << "only the league request sets the city";
    }
}

TEST_F(ModelRequests, PrivateChatAndTheFeatureScreensRequests) {
    expectOne([&] { data->loadPrivateChatMsg(); }, 246, false, Fields() << int32_t(1) << uid());
    expectOne([&] { data->requestQueryGuess(2); }, 173, true, Fields() << uid() << int32_t(2));
    expectOne([&] { data->onResquestGetActiveAward(9); }, 280, true, Fields() << uid() << int32_t(9));
    data->m_nPendingRankTab = 0;
    expectOne([&] { data->onResquestRankActive(); }, 71, false,
              Fields() << uid() << int32_t(10000) << int32_t(50) << taf::Char(1));
    EXPECT_EQ(data->m_nPendingRankTab, 5);
}

TEST_F(ModelRequests, ARankRequestThatIsNotQueuedLeavesThePendingTab) {
    tessel::ProtocolData::setRequestQueue(nullptr);
    data->m_nPendingRankTab = 2;
    testing::internal::CaptureStderr();
    data->onResquestRankActive();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("command 71 is not sent"), std::string::npos);
    EXPECT_EQ(data->m_nPendingRankTab, 2);
    EXPECT_EQ(queue->queuedCount(), 0u);
    tessel::ProtocolData::setRequestQueue(queue);
}

} // namespace
} // namespace plumbing
