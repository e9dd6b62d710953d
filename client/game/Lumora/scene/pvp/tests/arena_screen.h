// The robbery board on the real client over the arena board player, against
// the in-process stand-in server: the real board on 20043, the scenes it opens
// kept as placeholders so their parameters are read. Helpers show the board
// afresh, find its cells and tap them where the player sees them, read labels
// and toasts, queue the stand-in's answers and read the requests it saw. Every
// case's table runs in one started client, rows under SCOPED_TRACE.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArenaBoardPlayer.h"
#include "ArenaMsg.h"
#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommonUtils.h"
#include "JieBiaoItem.h"
#include "JieBiaoPopPanel.h"
#include "JieBiaoScene.h"
#include "LMGameSystem.h"
#include "MessageFixtures.h"
#include "PlaceholderScene.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "RequestRecords.h"
#include "ScreenHarness.h"
#include "StandinArenaScenario.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "StudioFormat.h"
#include "Toast.h"

namespace arenatest {

using namespace tessel;
using A = ArenaBoardPlayer;

class ArenaScreen : public ::testing::Test {
protected:
    static constexpr uint32_t kUid = 20001;
    // 2026-06-01 12:00 at UTC+8.
    static constexpr int64_t kServerBase = 1780286400;

    void start(screentest::ScreenHarness::Options options = {}) {
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        data = screen.root()->m_pCommData;
        A::fillArena(*data);
        data->m_stLoginParam.uid = kUid;
        // Server time on a day of its own, far from the epoch's.
        data->m_llServerTimeOffset = kServerBase - static_cast<int64_t>(screen.now() / 1000);
        // The scenes the board opens stay placeholders here, so their parameters are read.
        for (ESceneIndex index : {SCENE_PVP, SCENE_PET_MAIN, SCENE_FIGHT, SCENE_HOME})
            SceneRegistry::registerScene(index, {});
        project = screen.mainProject();
        freshBoard();
    }
    // The board counts as fetched on this server day, or on the one before (UTC+8).
    void freshBoard() { updateRefreshTime(*data, REFRESH_JU_ZHEN); }
    void staleBoard() { data->m_nStampJuZhen = data->getServerNow() - 86400; }

    JieBiaoScene* board() { return screen.currentScene<JieBiaoScene>(SCENE_JIE_BIAO); }
    // Shows the board, leaving it first when it is on show so that it is shown anew.
    JieBiaoScene* showBoard() {
        if (board() != nullptr) {
            screen.showScene(SCENE_HOME, nullptr, false);
            screen.tick();
        }
        screen.showScene(SCENE_JIE_BIAO, nullptr, true);
        screen.tick();
        return board();
    }
    // The board built again from the stored board, on show.
    JieBiaoScene* rebuild(const std::vector<std::vector<ORVL::TMatrixGridInfo>>& grid) {
        data->m_stRankBattleInfo.grid = grid;
        freshBoard();
        return showBoard();
    }
    std::vector<ESceneIndex> history() { return SceneManager::getInstance()->getHistory(); }
    PlaceholderScene* placeholder() { return dynamic_cast<PlaceholderScene*>(screen.current()); }

    // The cell's kinds row by row, as the screen shows them.
    static std::vector<std::vector<int32_t>> kinds(const std::vector<std::vector<JieBiaoItem*>>& rows) {
        std::vector<std::vector<int32_t>> out;
        for (const auto& row : rows) {
            out.emplace_back();
            for (JieBiaoItem* cell : row)
                out.back().push_back(cell->m_stGridInfo.cellType);
        }
        return out;
    }
    static std::vector<std::vector<int32_t>> kinds(const std::vector<std::vector<ORVL::TMatrixGridInfo>>& grid) {
        std::vector<std::vector<int32_t>> out;
        for (const auto& row : grid) {
            out.emplace_back();
            for (const ORVL::TMatrixGridInfo& c : row)
                out.back().push_back(c.cellType);
        }
        return out;
    }
    std::vector<std::vector<int32_t>> storedKinds() { return kinds(data->juZhenGrid()); }

    // Taps the middle of a cell of the board on screen.
    void tapCell(JieBiaoItem* cell) {
        ASSERT_NE(cell, nullptr);
        screen.tap(cell->getX() + cell->getWidth() / 2, cell->getY() + cell->getHeight() / 2);
    }
    // Taps the scene sprite of that number of a window at its place on screen.
    void tapSprite(StudioWindow* window, int number) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(screen.tapSprite(window, number, window->getX(), window->getY())) << "no sprite " << number;
    }

    // A label's text, its rich runs joined.
    static std::string text(StringItem* label) {
        return screentest::ScreenHarness::labelText(label);
    }
    // The toast's text while it shows, else "".
    std::string toast() {
        if (!Toast::hasInstance() || screen.root()->getComponentIndexOf(Toast::getInstance()) < 0)
            return "";
        return text(Toast::getInstance()->m_pLabel);
    }
    void hideToast() {
        if (Toast::hasInstance())
            Toast::hideToast();
    }

    void queue(const standin::ScenarioEntry& e) { screen.server()->scenario().queueReply(e.cmd, e.reply); }
    size_t sent(uint32_t cmd) { return screen.requestsOf(cmd).size(); }
    // Pumps the queue until count requests of cmd went out and every reply is in.
    bool waitForRequests(uint32_t cmd, size_t count) {
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        return screen.pumpRequestsUntil(
            [&] { return sent(cmd) >= count && !queue->isBusy() && queue->queuedCount() == 0; });
    }
    // Waits for the request and its reply, then ticks once so the reply is handled.
    bool answered(uint32_t cmd, size_t count) {
        const bool ok = waitForRequests(cmd, count);
        screen.tick();
        return ok;
    }
    template <typename T> T lastRecord(uint32_t cmd) { return screentest::lastRequestRecord<T>(screen, cmd); }

    // The id of action index of a project object, 0 when it has none.
    int actionId(int object, int index) {
        CABase* o = project->GetObject(object, TYPE_SPRITE);
        CABase* a = o != nullptr ? o->GetAction(index) : nullptr;
        return a != nullptr ? a->m_nId : 0;
    }
    // The ids of the pictures a cell shows (its own children that are actions).
    static std::vector<int> pictures(JieBiaoItem* cell) {
        std::vector<int> ids;
        for (int i = 0; i < cell->getComponentsCount(); ++i)
            if (auto* a = dynamic_cast<CAction*>(cell->getComponent(i)))
                ids.push_back(a->m_nId);
        return ids;
    }
    CABase* slotBase(JieBiaoScene* scene, int slot) { return scene->getBaseInLayout(0, slot); }
    static bool sameBounds(Component* c, CABase* base) {
        return c != nullptr && base != nullptr && c->getX() == base->getX() && c->getY() == base->getY() &&
               c->getWidth() == base->getWidth() && c->getHeight() == base->getHeight();
    }

    screentest::ScreenHarness screen;
    CommData* data = nullptr;
    CProject* project = nullptr;
};

} // namespace arenatest
