// The sect selection on the real client, headless through the screen harness,
// against the in-process stand-in server and the test clock. The player model
// is set by the case: sects 101 to 111 open to the contest, known sects 101, 104
// and 105, no sect. The scenes the selection opens (the contest, the fight, the
// arena hub, the home) stay placeholders so their parameters are read. Helpers
// open the selection anew, tap its tiles and the pop-ups' sprites where the
// player sees them, queue the stand-in's answers and read the requests it
// decoded. Every case's table runs in one started client, rows under SCOPED_TRACE.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BaseList.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ExitGroupIng.h"
#include "ExitGroupPanel.h"
#include "ExitGroupWarning.h"
#include "GroupFullItem.h"
#include "GroupFullPanel.h"
#include "GroupInfoPanel.h"
#include "LMGameSystem.h"
#include "PlaceholderScene.h"
#include "PreSelectGroup.h"
#include "PreSelectGroup2.h"
#include "ProtocolTransfer.h"
#include "PvpGroupItem.h"
#include "PvpRankSelectScene.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "ShellPanels.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "ScrollList.h"
#include "SectRankMsg.h"
#include "TopNPanel.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "Toast.h"

namespace sectranktest {

using namespace tessel;
using screentest::ScreenHarness;

class SectRankScreen : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 40001;
    // 2026-06-01 12:00 at UTC+8.
    static constexpr int64_t kServerBase = 1780286400;

    void start() {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid));
        setServerNow(kServerBase);
        // The contest is the other half of the feature: an empty placeholder here.
        for (ESceneIndex index : {SCENE_HOME, SCENE_FIGHT, SCENE_RANK_CONTEST, SCENE_PVP})
            SceneRegistry::registerScene(index, {});
        fillSects();
    }
    // Sects 101 to 111 in table order, all open to the contest; known: 101, 104, 105; no sect.
    void fillSects() {
        data->m_stConfData.sects.clear();
        for (int32_t id = 101; id <= 111; ++id)
            data->m_stConfData.sects.push_back(sectRow(id, 1));
        data->m_stLoginData.prestiges.clear();
        for (int32_t id : {101, 104, 105})
            data->m_stLoginData.prestiges[id].prestige = 10;
        data->m_stProfile.rank = ORVL::TRankDb();
    }
    static ORVL::TSectsCF sectRow(int32_t id, int32_t contestFlag) {
        ORVL::TSectsCF row;
        row.id = id;
        row.name = "门派" + std::to_string(id);
        row.contestFlag = contestFlag;
        return row;
    }

    PvpRankSelectScene* select() { return screen.currentScene<PvpRankSelectScene>(SCENE_PVP_RANK_SELECT); }
    // The home (a placeholder) on show, the selection dropped, then made anew and
    // pushed with the parameters given; its tiles settled after their move-in.
    // The test clock is first moved to the start of a server second, then prepare
    // runs, so a time it sets relative to server now holds to the second at the showing.
    PvpRankSelectScene* openSelect(const TScenePara* para = nullptr, const std::function<void()>& prepare = {}) {
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        SceneManager::getInstance()->clearScene(SCENE_PVP_RANK_SELECT);
        screen.tick();
        hideToast();
        screen.advance(1000 - screen.now() % 1000);
        if (prepare)
            prepare();
        screen.showScene(SCENE_PVP_RANK_SELECT, para, true);
        screen.tick();
        tickSeconds(1);
        return select();
    }
    // Ticks for that many seconds of game time (the scheduler steps by the frame).
    // A tick moves the clock and the scheduler by one whole frame of milliseconds,
    // so a second takes one frame more than the rate.
    void tickSeconds(int seconds) {
        const int frameMs = 1000 / std::max(1, screen.root()->getFPS());
        for (int i = 0; i < seconds; ++i)
            screen.tick(1000 / frameMs + 1);
    }
    std::vector<int32_t> tileSects(PvpRankSelectScene* s) {
        std::vector<int32_t> ids;
        for (Component* c : s->m_pGroupList->getList())
            ids.push_back(static_cast<PvpGroupItem*>(c)->m_nGroupId);
        return ids;
    }
    PvpGroupItem* tileOf(PvpRankSelectScene* s, int32_t sectId) {
        for (PvpGroupItem* tile : s->m_vTiles)
            if (tile->m_nGroupId == sectId)
                return tile;
        return nullptr;
    }
    // Scrolls the tile into view and taps its picture where the player sees it.
    void tapTile(PvpRankSelectScene* s, int32_t sectId) {
        PvpGroupItem* tile = tileOf(s, sectId);
        ASSERT_NE(tile, nullptr) << "no tile of " << sectId;
        ScrollListMoveIn* list = s->m_pGroupList;
        list->setViewPortX(0);
        list->updateView();
        if (tile->getX() + tile->getWidth() > list->getWidth()) {
            list->setViewPortX(tile->getX() + tile->getWidth() - list->getWidth());
            list->updateView();
        }
        ASSERT_GE(tile->getX(), 0) << "the tile is off the list";
        ASSERT_LE(tile->getX() + tile->getWidth(), list->getWidth()) << "the tile is off the list";
        ASSERT_TRUE(screen.tapComponent(tile->m_pEmblem, list->getX() + tile->getX(), list->getY() + tile->getY()));
        screen.tick();
    }
    void tapPanel(StudioWindow* panel, int type) {
        ASSERT_NE(panel, nullptr);
        tapSprite(panel, type, panel->getX(), panel->getY());
    }
    static bool onPopups(SceneBase* s, Component* panel) {
        int n = 0;
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            n += s->getPopComponent(i) == panel ? 1 : 0;
        return n == 1;
    }
    size_t sentAll() { return screen.server()->requests().size(); }
    static ORVL::TArenaUserData member(int32_t sectId, int32_t rank, const std::string& name) {
        ORVL::TArenaUserData u;
        u.uid = std::to_string(50000 + rank);
        u.name = name;
        u.listValue = 30 + rank;
        u.fightPower = 1000 * rank;
        u.rank = rank;
        u.petId = 4;
        u.sectId = sectId;
        u.appearance = 2;
        return u;
    }

    bool toastIsRich() { return Toast::hasInstance() && Toast::getInstance()->m_pLabel->isSupportRichTxt(); }
};

} // namespace sectranktest
