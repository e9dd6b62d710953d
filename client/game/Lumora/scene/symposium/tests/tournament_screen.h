// The tournament scene on the real client, headless through the screen
// harness, against the in-process stand-in server with the tournament's
// answers, the test clock and a temporary data root; the player in zone 3. The
// home stays a placeholder, so a way back lands on it and its parameters are
// read. Helpers set the clock keys and the server time, open the scene anew,
// tap its top bar, queue the stand-in's answers and read the requests it
// decoded. Every case's table runs in one started client, rows under SCOPED_TRACE.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "CCommAwardPanel.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CSymposiumAwardPanel.h"
#include "CSymposiumMainWin.h"
#include "CSymposiumRegPanel.h"
#include "CSymposiumRegWin.h"
#include "CSymposiumScene.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ConfBuilder.h"
#include "LMGameSystem.h"
#include "MessageFixtures.h"
#include "PlaceholderScene.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "RequestRecords.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StandinTournamentScenario.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "SymposiumClock.h"
#include "GroupGuessPanel.h"
#include "GuessDetailPanel.h"
#include "Top4GuessPanel.h"
#include "TopGuessPanel.h"
#include "TextItem.h"
#include "Toast.h"
#include "TournamentNoticeObserver.h"
#include "app_file.h"

namespace tournamenttest {

using namespace tessel;
using screentest::ScreenHarness;

class TournamentScreen : public screentest::ScreenFixture {
protected:
    static constexpr int32_t kZone = 3;
    static constexpr uint32_t kUid = 30001;
    static constexpr int64_t kDay = 86400;
    // Tournament 1's slot begins here (2026-06-01 12:00 at UTC+8).
    static constexpr int64_t kBegin = 1780286400;
    // A week holds two tournaments, the second three days in.
    static constexpr int64_t kPeriod = 7 * kDay;
    static constexpr int64_t kOddPeriod = 3 * kDay;
    // Phases of 1000, 500 and 300 seconds; the results shown until 2000 s after the start.
    static constexpr SymposiumClockKeys kKeys = {kBegin, kPeriod, kOddPeriod, 1000, 500, 800, 2000};

    void start(ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        standin::addEntries(server().scenario(), standin::tournamentReplies());
        data->m_nZoneId = kZone;
        // The home and the fight stay placeholders, so a way back is read.
        for (ESceneIndex index : {SCENE_HOME, SCENE_FIGHT})
            SceneRegistry::registerScene(index, {});
        setClock(kKeys);
        project = screen.mainProject();
    }

    void setClock(const SymposiumClockKeys& keys) {
        for (const auto& [key, value] : symposiumClockSettings(keys))
            data->m_stConfData.commConf[key] = value;
    }
    // The start of tournament n under kKeys.
    static int64_t startOf(int64_t n) { return kBegin + kPeriod * ((n - 1) / 2) + kOddPeriod * ((n - 1) % 2) + 300; }

    CSymposiumScene* scene() { return screen.currentScene<CSymposiumScene>(SCENE_SYMPOSIUM); }
    // The home (a placeholder) on show, the tournament dropped, then the
    // tournament made anew and pushed over the home.
    CSymposiumScene* openAnew() {
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        SceneManager::getInstance()->clearScene(SCENE_SYMPOSIUM);
        screen.tick();
        screen.showScene(SCENE_SYMPOSIUM, nullptr, true);
        screen.tick();
        return scene();
    }

    // Taps a component appended to the scene (the scene sits at the origin).
    void tap(Component* c) { ASSERT_TRUE(screen.tapComponent(c)) << "no component"; }
    // Taps a sprite of a window at the window's own place, without a tick.
    void tapSprite(StudioWindow* window, int number) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(screen.tapSprite(window, number, window->getX(), window->getY())) << "no sprite " << number;
    }

    // Fight report requests of every stage (154 to 163) the stand-in decoded.
    size_t reportsSent() {
        size_t n = 0;
        for (uint32_t cmd = CMD_SYMPOSIUM_PK_REPORT_STAGE0; cmd <= CMD_SYMPOSIUM_PK_REPORT_STAGE9; ++cmd)
            n += sent(cmd);
        return n;
    }
    // The task of cmd queued or in flight; null with a failure when there is none.
    const TTransTaskParam* queued(int32_t cmd) {
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        if (queue->isBusy() && queue->m_stCurTask.cmd == cmd)
            return &queue->m_stCurTask;
        for (const TTransTaskParam* task : queue->m_vTasks)
            if (task->cmd == cmd)
                return task;
        ADD_FAILURE() << "no request " << cmd << " queued";
        return nullptr;
    }
    // The waiting flag of the request of cmd queued or in flight; false with a failure when none is.
    bool queuedWithWaiting(int32_t cmd) {
        const TTransTaskParam* task = queued(cmd);
        return task != nullptr && task->showWaiting;
    }
    // Tournament number on show at the given seconds after its start, its opening requests answered.
    CSymposiumScene* openTournamentAt(int32_t number, int64_t sinceStart) {
        setServerNow(startOf(number) + sinceStart);
        CSymposiumScene* s = openAnew();
        if (s != nullptr && !settle())
            ADD_FAILURE() << "the opening requests were not answered";
        return s;
    }
    static bool onPopups(SceneBase* s, Component* panel) {
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            if (s->getPopComponent(i) == panel)
                return true;
        return false;
    }

    // ---- the cache's files
    std::string zoneDir(int32_t zone = kZone) { return screen.dataDir() + "/symposium_" + std::to_string(zone); }
    std::string numberDir(int32_t number) { return zoneDir() + "/" + std::to_string(number); }
    static bool exists(const std::string& path) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0;
    }
    static void makeDir(const std::string& path) { ASSERT_TRUE(appCreateDirectory(path.c_str())) << path; }
    static void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good()) << path;
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string hex(const std::string& bytes) {
        std::string out;
        char cell[4];
        for (unsigned char c : bytes) {
            std::snprintf(cell, sizeof cell, out.empty() ? "%02X" : " %02X", c);
            out += cell;
        }
        return out;
    }

    CProject* project = nullptr;
};

} // namespace tournamenttest
