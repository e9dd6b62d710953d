// The real client headless against an in-process stand-in server, for the
// screens after login: the account logs in through the real protocol client
// (the login screen itself is another feature's), so the login reply's zones,
// profile and zone choice land in the player model as they do in the game.
// Helpers tap sprites by their number in a window's scene, find the requests
// the server saw and decode their records.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "LMGameSystem.h"
#include "List.h"
#include "LoginMsg.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StudioDialog.h"
#include "TextItem.h"

namespace zonestest {

using namespace tessel;

inline ORVL::TServerCF zone(int32_t id, const char* name, int32_t state = 1) {
    ORVL::TServerCF z;
    z.zoneId = id;
    z.zoneName = name;
    z.state = state;
    return z;
}

// A login reply for uid 10001 with the zones and the profile's recent zone ids.
inline ORVL::TLoginParamOut loginReply(const std::vector<ORVL::TServerCF>& zones, const std::vector<int32_t>& recent) {
    ORVL::TLoginParamOut out;
    out.uid = 10001;
    out.sessionInfo["token"] = "zones-session";
    out.servers = zones;
    out.latestVersion = 2201;
    out.minVersion = 2201;
    out.userProfile.recentZoneIds = recent;
    return out;
}

// The text of an OK dialog.
inline std::string dialogText(StudioDialog* dialog) {
    auto* text = dialog != nullptr ? dynamic_cast<TextItem*>(dialog->m_pDialogItem) : nullptr;
    return text != nullptr ? text->getString() : std::string();
}

class ZonesScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        screentest::ScreenHarness::Options options;
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        ASSERT_NE(data()->m_pProtocolData, nullptr);
    }

    LMGameSystem* root() { return screen.root(); }
    CommData* data() { return root()->m_pCommData; }
    standin::StandinServer& server() { return *screen.server(); }

    // The answer to the next request of cmd.
    template <typename T> void queueReply(uint32_t cmd, const T& record, int status = 0) {
        server().scenario().queueReply(cmd, standin::recordReply(cmd, record, status).reply);
    }

    // Logs the account in as the login screen would (command 2 through the
    // real queue and protocol client) and waits for the reply.
    void login(const ORVL::TLoginParamOut& reply) {
        queueReply(CMD_LOGIN, reply);
        const size_t before = requestsOf(CMD_LOGIN).size();
        ORVL::TLoginParamIn in;
        in.account = "zones";
        in.passwordMd5 = "e99a18c428cb38d5f260853678922e03";
        in.clientMaxVer = 2201;
        root()->m_pProtocolTransfer->addTask(data()->m_pProtocolData->genRequestString(CMD_LOGIN, in), CMD_LOGIN, false,
                                             false);
        ASSERT_TRUE(pumpUntilAnswered(CMD_LOGIN, before + 1));
        ASSERT_EQ(data()->m_stLoginParam.uid, 10001u);
    }

    // Pumps the request queue until the server has answered count requests
    // of cmd and nothing is in flight.
    bool pumpUntilAnswered(uint32_t cmd, size_t count = 1) {
        return screen.pumpRequestsUntil(
            [&] { return requestsOf(cmd).size() >= count && !root()->m_pProtocolTransfer->isBusy(); });
    }
    std::vector<standin::RecordedRequest> requestsOf(uint32_t cmd) { return screen.requestsOf(cmd); }
    template <typename T> static T recordOf(const standin::RecordedRequest& request) {
        T record;
        ProtocolData::stringDecode(request.params, record);
        return record;
    }

    static CSprite* spriteOf(StudioWindow* window, int number) {
        return screentest::ScreenHarness::spriteOf(window, number);
    }
    void tapAt(int x, int y, int w, int h) { screen.tapRect(x, y, w, h); }
    void tapSprite(StudioWindow* window, int number, int originX = 0, int originY = 0) {
        ASSERT_TRUE(screen.tapSprite(window, number, originX, originY)) << "sprite " << number;
    }

    // Taps an OK dialog's button (its sprite 1); the dialog sits on the screen's pop-up layer.
    void closeDialog(StudioDialog* dialog) {
        ASSERT_NE(dialog, nullptr);
        CABase* button = dialog->getBaseInLayout(1, 1);
        ASSERT_NE(button, nullptr);
        tapAt(dialog->getX() + button->getX(), dialog->getY() + button->getY(), button->getWidth(),
              button->getHeight());
    }

    std::vector<ESceneIndex> history() { return SceneManager::getInstance()->getHistory(); }

    screentest::ScreenHarness screen;
};

} // namespace zonestest
