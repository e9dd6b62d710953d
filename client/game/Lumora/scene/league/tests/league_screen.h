// The league screens on the real client, headless through the screen harness,
// against the in-process stand-in server with the league's answers, the test
// clock (server now kNow, 2026-05-28 12:53 at UTC+8) and the league list world.
// The home and the league main scene stay placeholders. Helpers show the list,
// tap sprites of the scene, its rows and its pop-ups, type into boxes, queue the
// stand-in's answers and read what it decoded. One started client per case.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCEditBox.h"
#include "CCEditBoxImplLinux.h"
#include "CSprite.h"
#include "CommData.h"
#include "EditBoxPrompt.h"
#include "LMGameSystem.h"
#include "LeagueListScene.h"
#include "LeagueListWorld.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenHarness.h"
#include "StandinLeagueScenario.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "Toast.h"

namespace leaguetest {

using namespace tessel;
using screentest::ScreenHarness;

class LeagueScreen : public ::testing::Test {
protected:
    static constexpr uint32_t kUid = 10001;
    static constexpr int64_t kNow = 1779943980;

    // The league list world's configuration at kNow.
    void start(ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(startClient(options));
        LeagueListWorld::addConf(data->m_stConfData, data->m_nZoneId);
        setServerNow(kNow);
    }
    // A level-40 player against the stand-in's league answers, the home and the
    // league's main scene as placeholders, pixels off; no configuration yet.
    void startClient(ScreenHarness::Options options = {}) {
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        standin::addEntries(screen.server()->scenario(), standin::playLeagueReplies(std::to_string(kUid)));
        data = screen.root()->m_pCommData;
        data->m_stLoginParam.uid = kUid;
        data->m_stProfile.avatarLvl = 40;
        for (ESceneIndex index : {SCENE_HOME, SCENE_LEAGUE_MAIN})
            SceneRegistry::registerScene(index, {});
        screen.setPixels(false);
    }
    void setServerNow(int64_t seconds) {
        data->m_llServerTimeOffset = seconds - static_cast<int64_t>(screen.now() / 1000);
    }
    std::string uid() const { return std::to_string(kUid); }
    LeagueListScene* listScene() { return screen.currentScene<LeagueListScene>(SCENE_LEAGUE_LIST); }
    bool idle() {
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        return !queue->isBusy() && queue->queuedCount() == 0;
    }
    bool settle() {
        const bool ok = screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick();
        return ok;
    }
    size_t sent(uint32_t cmd) { return screen.requestsOf(cmd).size(); }
    template <typename T> T lastRecord(uint32_t cmd) { return screentest::lastRequestRecord<T>(screen, cmd); }
    void tapSprite(StudioWindow* window, int number, int dx = 0, int dy = 0) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(screen.tapSprite(window, number, window->getX() + dx, window->getY() + dy))
            << "no sprite " << number;
        screen.tick();
    }
    // As a player types into a box of a window placed at (x, y) on the screen.
    void typeIn(int x, int y, CCEditBox* box, const std::string& utf8) {
        screen.tap(x + box->getX() + box->getWidth() / 2, y + box->getY() + box->getHeight() / 2);
        EditBoxPrompt* prompt = box->getImpl()->getPrompt();
        ASSERT_NE(prompt, nullptr) << "the box opened no input prompt";
        prompt->typeText(utf8);
        prompt->confirm();
        screen.tick();
    }
    std::string toast() {
        if (!Toast::hasInstance() || screen.root()->getComponentIndexOf(Toast::getInstance()) < 0)
            return "";
        StringItem* label = Toast::getInstance()->m_pLabel;
        return label != nullptr && label->getString() != nullptr ? label->getString() : "";
    }
    void hideToast() {
        if (Toast::hasInstance())
            Toast::hideToast();
    }
    // A label's text; a rich text's markup joined from its runs.
    static std::string text(StringItem* label) { return screentest::ScreenHarness::labelText(label); }
    static int frameOf(StudioWindow* w, int tag) {
        CSprite* sprite = ScreenHarness::spriteOf(w, tag);
        return sprite != nullptr ? sprite->GetSubIndex() : -1;
    }
    static bool shown(StudioWindow* w, int tag) {
        CSprite* sprite = ScreenHarness::spriteOf(w, tag);
        return sprite != nullptr && sprite->isVisible();
    }

    ScreenHarness screen;
    CommData* data = nullptr;
};

} // namespace leaguetest
