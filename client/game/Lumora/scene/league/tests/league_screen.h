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
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "StandinLeagueScenario.h"
#include "StandinPlayScenario.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "Toast.h"

namespace leaguetest {

using namespace tessel;
using screentest::ScreenHarness;

class LeagueScreen : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 10001;
    static constexpr int64_t kNow = 1779943980;

    // The league list world's configuration at kNow.
    void start(ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(startLeagueClient(options));
        LeagueListWorld::addConf(data->m_stConfData, data->m_nZoneId);
        setServerNow(kNow);
    }
    // A level-40 player against the stand-in's league answers, the home and the
    // league's main scene as placeholders, pixels off; no configuration yet.
    void startLeagueClient(ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        standin::addEntries(server().scenario(), standin::playLeagueReplies(uid(), standin::playConfData(),
                                                                            standin::playEnterGameReply().loginData));
        data->m_stProfile.avatarLvl = 40;
        for (ESceneIndex index : {SCENE_HOME, SCENE_LEAGUE_MAIN})
            SceneRegistry::registerScene(index, {});
    }
    std::string uid() const { return std::to_string(kUid); }
    LeagueListScene* listScene() { return screen.currentScene<LeagueListScene>(SCENE_LEAGUE_LIST); }
    // A sprite of a window at (dx, dy) from the window's own place on the screen.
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
};

} // namespace leaguetest
