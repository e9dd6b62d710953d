// Shared ground of the beauty panels' tests on the real client: a host scene
// of the client's own (scene 0 of the main project) standing where the hall or
// the interaction screen will (a fixture may bring a host and start options of
// its own), the stand-in server answering the panels' commands 44, 251 and 252
// with status 0, the player's beauties, plates and claimed milestones set per
// case, and the request records as the stand-in decoded them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CommData.h"
#include "LMGameSystem.h"
#include "PlayerFixtures.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "RequestRecords.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "Toast.h"

namespace hallpanels {

struct HostScene : tessel::SceneBase {
    explicit HostScene(tessel::CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
        m_nBackMode = tessel::BACK_MODE_HOME;
    }
};

class HallPanelsScreen : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 20001;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, startOptions()));
        for (const standin::ScenarioEntry& e :
             {standin::recordReply(44, ORVL::TOpenAllPlateParamOut()),
              standin::recordReply(251, ORVL::TBeautyMeetGiftOut()), standin::bareReply(252, ORVL::TDataNotify())})
            server().scenario().setReply(e.cmd, e.reply);
        host = makeHost(screen.mainProject());
        screen.show(host);
        screen.tick();
    }
    // What a fixture of other panels starts with and stands on.
    virtual screentest::ScreenHarness::Options startOptions() { return {}; }
    virtual HostScene* makeHost(tessel::CProject* project) { return new HostScene(project); }

    // The player's beauty map: one beauty per state given, ids from 1001.
    void setBeauties(const std::vector<int16_t>& states) {
        data->m_stLoginData.beauties.clear();
        for (size_t i = 0; i < states.size(); ++i) {
            const auto id = static_cast<int16_t>(1001 + i);
            data->m_stLoginData.beauties[id] = ORVL::fixtures::beautyInfo(id, states[i]);
        }
    }
    // n configured beauties, ids from 1001.
    void configureBeauties(int n) {
        data->m_stConfData.beauties.clear();
        for (int i = 0; i < n; ++i) {
            ORVL::TBeautyCF b;
            b.id = static_cast<int16_t>(1001 + i);
            data->m_stConfData.beauties[b.id] = b;
        }
    }

    // Waits until the stand-in has seen `count` requests of cmd and the queue is idle.
    bool waitForRequests(uint32_t cmd, size_t count) {
        return screen.pumpRequestsUntil([&] { return sent(cmd) >= count && idle(); });
    }
    size_t queued() const { return screen.root()->m_pProtocolTransfer->queuedCount(); }

    HostScene* host = nullptr;
};

} // namespace hallpanels
