// The leaderboard and the blood battle on the real client, headless through the
// screen harness, against the in-process stand-in server with the test clock;
// the player's uid set, local time UTC+8. The home, the team view and the fight
// stay placeholders, so the parameters they are shown with are read. Helpers
// fill the player model's rank lists, stamp their staleness, open the scenes,
// tap their parts and read the requests the stand-in decoded. Every case's
// table runs in one started client, rows under SCOPED_TRACE.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "BaseList.h"
#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "HotDataKeys.h"
#include "LMGameSystem.h"
#include "PlaceholderScene.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "RankItem.h"
#include "RankScene.h"
#include "RankTab.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "Toast.h"

namespace ranktest {

using namespace tessel;
using screentest::ScreenHarness;

class RankScreen : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 40001;
    // 2026-06-01 12:00 at UTC+8.
    static constexpr int64_t kNoon = 1780286400;

    void start(ScreenHarness::Options options = {}) {
        setenv("TZ", "CST-8", 1);
        tzset();
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        setServerNow(kNoon);
        for (ESceneIndex index : {SCENE_HOME, SCENE_PET_MAIN, SCENE_FIGHT})
            SceneRegistry::registerScene(index, {});
        project = screen.mainProject();
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
    }

    // n players, uid "u1".. "un", nickname "玩家k", level 10 + k, head general k % 3 + 1,
    // and every tab's measure 1000 - k.
    static std::vector<ORVL::THotDataInfo> players(int n) {
        std::vector<ORVL::THotDataInfo> out;
        for (int k = 1; k <= n; ++k) {
            ORVL::THotDataInfo p;
            p.uid = "u" + std::to_string(k);
            p.values[ORVL::HOT_DATA_NICK] = "玩家" + std::to_string(k);
            p.values[ORVL::HOT_DATA_LVL] = std::to_string(10 + k);
            p.values[ORVL::HOT_DATA_HEAD_PIC] = std::to_string(k % 3 + 1);
            for (int key : {ORVL::HOT_DATA_HONOR_SCORE, ORVL::HOT_DATA_RANK, ORVL::HOT_DATA_BEAUTY_CNT,
                            ORVL::HOT_DATA_FIGHT_SCORE})
                p.values[key] = std::to_string(1000 - k);
            out.push_back(p);
        }
        return out;
    }
    static int staleKind(int tab) {
        static const int kinds[] = {REFRESH_RANK_TAB0, REFRESH_RANK_TAB1, REFRESH_RANK_TAB2, REFRESH_RANK_TAB3};
        return kinds[tab];
    }
    // The tab's cached list and own rank, fetched `age` seconds ago.
    void cache(int tab, const std::vector<ORVL::THotDataInfo>& list, int32_t own, int64_t age = 0) {
        data->rankListByTab(tab) = list;
        data->rankExtraByTab(tab).position = own;
        *refreshStamp(*data, staleKind(tab)) = static_cast<int32_t>(data->getServerNow() - age);
    }

    RankScene* rank() { return screen.currentScene<RankScene>(SCENE_RANK); }
    // The leaderboard made anew over the home and shown with arg (none when below 0).
    RankScene* openAnew(int arg) {
        leaveAndDrop(SCENE_RANK);
        screen.tick();
        return open(arg);
    }
    // The leaderboard shown over the home (kept when the manager kept it).
    RankScene* open(int arg) {
        if (rank() != nullptr) {
            screen.showScene(SCENE_HOME, nullptr, false);
            screen.tick();
        }
        TScenePara para;
        para.arg = arg;
        screen.showScene(SCENE_RANK, arg >= 0 ? &para : nullptr, true);
        screen.tick();
        return rank();
    }
    void tapTab(RankScene* s, int tab) {
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(screen.tapComponent(s->tabAt(tab), s->m_pTabList->getX(), s->m_pTabList->getY()));
    }
    RankItem* row(RankScene* s, size_t i) {
        const std::vector<Component*>& rows = s->m_pRankList->getList();
        return i < rows.size() ? dynamic_cast<RankItem*>(rows[i]) : nullptr;
    }

    CProject* project = nullptr;
};

} // namespace ranktest
