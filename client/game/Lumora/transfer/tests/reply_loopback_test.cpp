// From the logo screen to the home screen over real loopback HTTP: the real
// request queue and protocol client send what the logo (after the cached
// configuration was loaded), login, enter-game and home screens send, to the
// stand-in server on its default scenario; the replies go through the real
// handlers into the player model. The test builds the screens' requests itself,
// so that it checks the queue and the handlers apart from the screens.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "HonorMsg.h"
#include "LoginMsg.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "StandinDefaultScenario.h"
#include "StandinServer.h"
#include "TaskMsg.h"
#include "scene_base_fixture.h"

using namespace tessel;

namespace {

class ReplyLoopbackTest : public scenetest::SceneBaseTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The model the fixture makes gets the real protocol client.
        ProtocolData::installIntoCommData();
        SceneBaseTest::SetUp();
        ASSERT_NE(commData->m_pProtocolData, nullptr);
        for (const standin::ScenarioEntry& e : standin::defaultScenario())
            server.scenario().setReply(e.cmd, e.reply);
        // The configuration in the other packing a server may use.
        server.scenario().setReply(
            CMD_GET_MODULE_CONFIG,
            standin::recordReply(CMD_GET_MODULE_CONFIG, standin::defaultModuleConfigReply(GetParam())).reply);
        std::string error;
        ASSERT_TRUE(server.start(0, error)) << error;
        queue->setURL("http://127.0.0.1/g/GateServer", server.port());
        ProtocolData::setRequestQueue(queue);
    }
    void TearDown() override {
        ProtocolData::setRequestQueue(nullptr);
        server.stop();
        SceneBaseTest::TearDown();
        CommData::setProtocolDataFactory(nullptr, nullptr);
    }

    ProtocolData& protocol() { return *commData->m_pProtocolData; }
    std::string uid() { return std::to_string(commData->m_stLoginParam.uid); }

    // Queues the request as its screen does and pumps the queue until every
    // queued request is answered; the test clock stands still.
    template <typename T> void send(int cmd, const T& record, bool showWaiting = true) {
        queue->addTask(protocol().genRequestString(cmd, record), cmd, showWaiting, false);
        ASSERT_TRUE(pumpUntilIdle()) << cmd;
    }
    bool pumpUntilIdle() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (queue->isBusy() || queue->queuedCount() != 0) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            queue->handle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The server records a request as it reads it, so one the client holds no answer
    // to may not be recorded yet.
    std::vector<standin::RecordedRequest> requests(size_t n) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server.requestCount() < n && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return server.requests();
    }

    standin::StandinServer server;
};

} // namespace

TEST_P(ReplyLoopbackTest, FromTheLogoToTheHomeScreen) {
    const std::string dataRoot = dataDir.string();
    // The logo screen: the cached configuration (none yet), then one
    // configuration request per stage until the configuration is current.
    configManager->loadConfig();
    ASSERT_EQ(commData->m_nModuleConfigStage, 1);
    int configReplies = 0;
    while (commData->m_nModuleConfigStage < 4 && configReplies < 5) {
        ORVL::TGetVersionByModuleInfoParamIn in;
        commData->getLogoModuleVersion(commData->m_nModuleConfigStage, in.moduleVersions);
        send(CMD_GET_MODULE_CONFIG, in, false);
        ++configReplies;
    }
    EXPECT_EQ(configReplies, 3);
    EXPECT_EQ(commData->m_nModuleConfigStage, 4);
    EXPECT_TRUE(std::filesystem::exists(dataRoot + "/gtion"));
    EXPECT_TRUE(std::filesystem::exists(dataRoot + "/version.txt"));
    EXPECT_FALSE(commData->m_stConfData.moduleVersions.empty());

    // The login screen.
    ORVL::TLoginParamIn login;
    login.account = "player";
    login.passwordMd5 = "0123456789abcdef0123456789abcdef";
    login.clientMaxVer = configManager->getClientMaxVer();
    send(CMD_LOGIN, login);
    EXPECT_EQ(commData->m_sLoginToken, "standin-session");
    EXPECT_EQ(commData->m_nZoneId, 1);
    EXPECT_EQ(commData->m_stLoginParam.uid, 10001u);

    // The enter-game screen.
    ORVL::TEnterGameParamIn enter;
    enter.uid = uid();
    enter.moduleVersions = commData->m_stConfData.moduleVersions;
    send(CMD_ENTER_GAME, enter);
    const ORVL::TEnterGameParamOut expected = standin::defaultEnterGameReply();
    EXPECT_EQ(commData->m_stProfile.guideId, 12);
    EXPECT_EQ(commData->m_stProfile.roleName, expected.profile.profileDb.roleName);
    EXPECT_EQ(commData->m_stLoginData.team.size(), 2u);
    EXPECT_EQ(commData->m_llServerTimeOffset,
              expected.serverTime - static_cast<int64_t>(scenetest::FakeClock::now() / 1000));

    // The home screen's first show.
    ORVL::TGetAllHonorParamIn honors;
    honors.uid = uid();
    ORVL::TGetUserTaskInfoParamIn tasks;
    tasks.uid = uid();
    send(CMD_GET_ALL_ACHI, honors, false);
    send(CMD_GET_USER_TASK_INFO, tasks, false);

    std::vector<standin::RecordedRequest> seen = requests(7);
    std::vector<uint32_t> cmds;
    for (const standin::RecordedRequest& r : seen) {
        EXPECT_TRUE(r.frameOk) << r.error;
        EXPECT_TRUE(r.recordOk) << r.recordType << ": " << r.recordError;
        cmds.push_back(r.cmd());
    }
    EXPECT_EQ(cmds, (std::vector<uint32_t>{6, 6, 6, 2, 4, 105, 103}));
    for (size_t i = 0; i < seen.size(); ++i) {
        const bool afterLogin = i > 3;
        EXPECT_EQ(seen[i].sessionChecked, afterLogin) << i;
        if (!afterLogin) {
            EXPECT_EQ(seen[i].frame.loginToken, "") << i;
            EXPECT_EQ(seen[i].frame.serverId, 0) << i;
        }
    }
    EXPECT_TRUE(server.sessionMismatches().empty());

    // One frame with a token the login did not give is recorded, and only it.
    commData->m_sLoginToken = "forged";
    const std::string forged = protocol().genRequestString(CMD_GET_USER_TASK_INFO, tasks);
    commData->m_sLoginToken = "standin-session";
    queue->addTask(forged, CMD_GET_USER_TASK_INFO, false, false);
    send(CMD_GET_ALL_ACHI, honors, false);
    requests(9);
    const std::vector<standin::RecordedRequest> wrong = server.sessionMismatches();
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_EQ(wrong[0].cmd(), 103u);
    EXPECT_EQ(wrong[0].sessionMismatch, "token differs");
}

INSTANTIATE_TEST_SUITE_P(ConfigurationPacking, ReplyLoopbackTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Zlib" : "Gzip"; });
