// Shared ground of the equipment widget tests on the real client: the equipment
// player in the root's model, a host screen of the real client (scene 0 of the
// main project) that owns the widgets and records what its sprites' taps and the
// replies bring, the stand-in server recording the requests, and the equipment
// scenes kept as placeholders in the process so a test reads where a tap led.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommData.h"
#include "EquipPlayer.h"
#include "LMGameSystem.h"
#include "PlaceholderScene.h"
#include "ProtocolData.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenHarness.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "Toast.h"

namespace equiptest {

struct HostScene : tessel::SceneBase {
    explicit HostScene(tessel::CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
        m_nBackMode = tessel::BACK_MODE_HOME;
    }
    // Touches the rows forward: the sprite's number and the row.
    bool itemAction(tessel::Component* source, tessel::Component* item) override {
        if (SceneBase::itemAction(source, item))
            return true;
        if (auto* base = dynamic_cast<tessel::CABase*>(source))
            taps.push_back({base->m_nType, item});
        return true;
    }
    struct Tap {
        int sprite;
        tessel::Component* item;
    };
    std::vector<Tap> taps;
};

class EquipScreen : public ::testing::Test {
protected:
    void SetUp() override {
        screentest::ScreenHarness::Options options;
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        for (int index : {tessel::SCENE_EQUIP_CHANGE, tessel::SCENE_EQUIP_TO_STRONG, tessel::SCENE_EQUIP_FUSION})
            tessel::SceneRegistry::registerScene(index, {});
        data = screen.root()->m_pCommData;
        tessel::EquipPlayer::fill(*data);
        host = new HostScene(screen.mainProject());
        screen.show(host);
        screen.tick();
    }

    // The record the screens build for a piece at a team position (0: the store).
    ORVL::TEquipmentInfo pieceInfo(int32_t equipId, int32_t level, int32_t teamPos = 0) {
        ORVL::TEquipmentDb db;
        db.equipId = equipId;
        db.level = level;
        ORVL::TEquipmentInfo info;
        EXPECT_EQ(data->buildEquipmentInfo(teamPos, db, info), 1) << equipId;
        return info;
    }
    // Back on the host, its taps forgotten, no toast.
    void backToHost() {
        screen.show(host);
        host->taps.clear();
        tessel::Toast::hide();
        screen.tick();
    }
    static std::string text(tessel::StringItem* label) {
        return label != nullptr && label->getString() != nullptr ? label->getString() : "";
    }
    std::string toastText() { return tessel::Toast::hasInstance() ? text(tessel::Toast::getInstance()->m_pLabel) : ""; }
    tessel::PlaceholderScene* placeholder() { return dynamic_cast<tessel::PlaceholderScene*>(screen.current()); }
    bool pushed(tessel::ESceneIndex index) {
        const auto& history = tessel::SceneManager::getInstance()->getHistory();
        return !history.empty() && history.back() == index;
    }
    // Waits until the stand-in holds count requests of cmd.
    bool waitForRequests(uint32_t cmd, size_t count) {
        return screen.pumpRequestsUntil([&] { return screen.requestsOf(cmd).size() >= count; });
    }
    template <typename T> T lastRecord(uint32_t cmd) {
        const std::vector<standin::RecordedRequest> sent = screen.requestsOf(cmd);
        T out;
        if (sent.empty()) {
            ADD_FAILURE() << "nothing sent under " << cmd;
            return out;
        }
        EXPECT_TRUE(sent.back().recordOk) << sent.back().recordError;
        tessel::ProtocolData::stringDecode(sent.back().params, out);
        return out;
    }

    screentest::ScreenHarness screen;
    tessel::CommData* data = nullptr;
    HostScene* host = nullptr;
};

} // namespace equiptest
