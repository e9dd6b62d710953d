// The home hub on the real client, headless through the screen harness, after
// the login road on the stand-in server's "play" scenario: the enter-game
// screen's button sends command 4 and the reply shows the home. Helpers find
// the home's parts, tap them, set the server clock and read what the server
// saw. Each case runs in a process of its own (one root per process).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "CAction.h"
#include "CNewHomeScene.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "LMGameSystem.h"
#include "LoginSelectScene.h"
#include "PlaceholderScene.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenHarness.h"
#include "StandinDefaultScenario.h"
#include "StandinFriendsScenario.h"
#include "StandinPlayScenario.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "Toast.h"

namespace hometest {

using namespace tessel;
using screentest::ScreenHarness;

class HomeScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Local time is UTC+8 for every case, so clock tests read the same hours anywhere.
        setenv("TZ", "CST-8", 1);
        tzset();
        ScreenHarness::Options options;
        options.standin = true;
        editOptions(options);
        ASSERT_TRUE(screen.start(options)) << screen.error();
        standin::addEntries(server().scenario(), standin::playScenario());
        server().scenario().setAnyListedZone(true);
        // play's friend operations change its friend book, as `make run`'s play.json does.
        server().scenario().setFriendBook(standin::playFriendBook());
        // The neutral screen stays a placeholder whatever is built for its index.
        SceneRegistry::registerScene(kNeutralScene, {});
    }
    // A case's own changes to the started client (an edited demo project).
    virtual void editOptions(ScreenHarness::Options&) {}

    LMGameSystem* root() { return screen.root(); }
    CommData* data() { return root()->m_pCommData; }
    standin::StandinServer& server() { return *screen.server(); }

    // The login road's last steps: command 2, then the enter-game screen's button
    // (command 4), whose reply shows the home.
    CNewHomeScene* enterHome() {
        if (!screen.enterGame("home")) {
            ADD_FAILURE() << screen.error();
            return nullptr;
        }
        return home();
    }
    CNewHomeScene* home() { return screen.currentScene<CNewHomeScene>(SCENE_HOME); }
    // Keeps the screen as screenshots/<folder>/<name>.png, reads it back and
    // fails the case on a readability fault.
    ScreenHarness::Shot keepShot(const std::string& name, const std::string& folder) {
        screen.setPixels(true);
        screen.tick(2);
        ScreenHarness::Shot shot = screen.shoot(name, folder);
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
        return shot;
    }
    // The home after the login road with the first visit's pop-ups (the notices,
    // then the offline panel) closed by the back key, as a player leaves them; null
    // and a failure when the home's requests stay unanswered or a pop-up stays.
    CNewHomeScene* enterHomePastFirstVisit() {
        CNewHomeScene* h = enterHome();
        if (h == nullptr)
            return nullptr;
        if (!screen.pumpRequestsUntil([&] { return idle(); })) {
            ADD_FAILURE() << "the home's requests stay unanswered";
            return nullptr;
        }
        for (int i = 0; i < 4 && h->getPopComponentsCount() > 0; ++i) {
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick(2);
        }
        if (h->getPopComponentsCount() != 0) {
            ADD_FAILURE() << "a first-visit pop-up stays on the home";
            return nullptr;
        }
        return h;
    }
    // A screen of a feature these tests never build, left as its placeholder: a
    // showing that only has to leave the screen on show lands there, starting
    // nothing of its own.
    static constexpr ESceneIndex kNeutralScene = SCENE_CITY_INFO;
    // Shows a scene afresh: the screen on show is left first (for a scene already on
    // show the manager runs no second show), without touching the history.
    void showAfresh(ESceneIndex index, const TScenePara* para, bool push) {
        if (screen.current() == SceneManager::getInstance()->getScene(index)) {
            screen.showScene(kNeutralScene, nullptr, false);
            screen.tick();
        }
        screen.showScene(index, para, push);
        screen.tick();
    }
    PlaceholderScene* placeholder() { return dynamic_cast<PlaceholderScene*>(screen.current()); }

    bool pumpUntilAnswered(uint32_t cmd, size_t count = 1) {
        return screen.pumpRequestsUntil(
            [&] { return requestsOf(cmd).size() >= count && !root()->m_pProtocolTransfer->isBusy(); });
    }
    // Nothing queued and nothing in flight.
    bool idle() {
        ProtocolTransfer* queue = root()->m_pProtocolTransfer;
        return !queue->isBusy() && queue->queuedCount() == 0;
    }
    std::vector<standin::RecordedRequest> requestsOf(uint32_t cmd) { return screen.requestsOf(cmd); }
    template <typename T> static T recordOf(const standin::RecordedRequest& request) {
        T record;
        ProtocolData::stringDecode(request.params, record);
        return record;
    }

    // Server now becomes the given second (the local clock is not moved).
    void setServerNow(int64_t seconds) {
        data()->m_llServerTimeOffset = seconds - static_cast<int64_t>(screen.now() / 1000);
    }
    // Seconds of a local (UTC+8) time on 17 December 2026.
    static int64_t at(int hour, int minute, int second) { return 1797436800 + hour * 3600 + minute * 60 + second; }

    static CSprite* spriteOf(StudioWindow* window, int number) { return ScreenHarness::spriteOf(window, number); }
    void tapAt(int x, int y, int w, int h) { screen.tapRect(x, y, w, h); }
    void tapSprite(StudioWindow* window, int number, int originX = 0, int originY = 0) {
        ASSERT_TRUE(screen.tapSprite(window, number, originX, originY)) << "sprite " << number;
    }
    // Taps a component whose parent sits at (originX, originY) on the screen.
    void tapComponent(Component* c, int originX = 0, int originY = 0) {
        ASSERT_TRUE(screen.tapComponent(c, originX, originY)) << "no component";
    }

    static std::string toastText() {
        if (!Toast::hasInstance())
            return std::string();
        Toast* toast = Toast::getInstance();
        SystemManager* sys = SystemManager::getSystemInstance();
        if (sys == nullptr || sys->getComponentIndexOf(toast) < 0)
            return std::string();
        return toast->m_pLabel->getString();
    }
    std::vector<ESceneIndex> history() { return SceneManager::getInstance()->getHistory(); }

    ScreenHarness screen;
};

} // namespace hometest
