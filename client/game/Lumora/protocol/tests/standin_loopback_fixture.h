// The scene-base game shell with the real protocol client, its request queue
// pointed at an in-process stand-in server over loopback HTTP. Tests queue
// requests as screens do (or through the player model's senders), pump the queue
// until it is idle, and read the requests as the server decoded them. The test
// clock stands still; only the sockets spend real time.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "StandinServer.h"
#include "scene_base_fixture.h"

namespace scenetest {

class StandinLoopbackTest : public SceneBaseTest {
protected:
    // Starts the server on the entries given (a command not named gets status 0 and no data).
    void startServer(const std::vector<standin::ScenarioEntry>& entries) {
        // The model the fixture makes gets the real protocol client.
        tessel::ProtocolData::installIntoCommData();
        SceneBaseTest::SetUp();
        ASSERT_NE(commData->m_pProtocolData, nullptr);
        for (const standin::ScenarioEntry& e : entries)
            server.scenario().setReply(e.cmd, e.reply);
        std::string error;
        ASSERT_TRUE(server.start(0, error)) << error;
        queue->setURL("http://127.0.0.1/g/GateServer", server.port());
        tessel::ProtocolData::setRequestQueue(queue);
    }
    void TearDown() override {
        tessel::ProtocolData::setRequestQueue(nullptr);
        server.stop();
        SceneBaseTest::TearDown();
        tessel::CommData::setProtocolDataFactory(nullptr, nullptr);
    }

    tessel::ProtocolData& protocol() { return *commData->m_pProtocolData; }

    // Pumps the queue until every queued request is answered; false after 10 s.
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
    // The server records a request just after answering it.
    std::vector<standin::RecordedRequest> requests(size_t n) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server.requestCount() < n && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return server.requests();
    }

    standin::StandinServer server;
};

} // namespace scenetest
