// The sect rank contest on the real client, headless through the screen
// harness, against the in-process stand-in server and the test clock. The
// scenes the contest opens (the fight, the arena hub, the sect detail, the
// shop, the sect selection) stay placeholders, so their parameters are read.
// Helpers fill sect 104's tables, build ladder members, open the contest anew,
// tap its sprites and rows, set the stand-in's answers and read the requests
// it decoded. Every case's table runs in one started client, rows under SCOPED_TRACE.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BaseList.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "LMGameSystem.h"
#include "NotificationCenter.h"
#include "PlaceholderScene.h"
#include "ProtocolTransfer.h"
#include "RankContestScene.h"
#include "RankRoleListItem.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "SectRankMsg.h"
#include "SocialMsg.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "Toast.h"

namespace sectranktest {

using namespace tessel;
using screentest::ScreenHarness;

class RankScreen : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 40001;
    static constexpr int32_t kSect = 104;
    // 2026-06-01 12:00:00 UTC+8, a whole hour of server time.
    static constexpr int64_t kNoon = 1780286400;

    void start(ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        for (ESceneIndex index :
             {SCENE_FIGHT, SCENE_PVP, SCENE_GROUP_DETAIL, SCENE_SHOP, SCENE_PVP_RANK_SELECT, SCENE_HOME})
            SceneRegistry::registerScene(index, {});
        // Away from the half-hourly pay times, whose record refresh a case answers itself.
        setServerNow(kNoon + 100);
        fillSect();
        answerBare(CMD_REFRESH_RANK_DB, data->m_stProfile.rank);
        // The contest's personal messages count as fetched unless a case says otherwise.
        updateRefreshTime(*data, REFRESH_PERSONAL_MSG);
    }

    // Sect 104 named, the player in it at rank 8 with challenges left.
    void fillSect() {
        ORVL::TSectsCF sect;
        sect.id = kSect;
        sect.name = "昆仑";
        data->m_stConfData.sects = {sect};
        ORVL::TRankDb& rank = data->m_stProfile.rank;
        rank = ORVL::TRankDb();
        rank.sectId = kSect;
        rank.challengesLeft = 5;
        rank.honor = 120;
        data->m_nArenaValue = 8;
    }
    static ORVL::TPvpCDAward pay(int32_t from, int32_t end, int32_t honor, int32_t prestige) {
        ORVL::TPvpCDAward row;
        row.rankFrom = from;
        row.rankEnd = end;
        row.honor = honor;
        row.prestige = prestige;
        return row;
    }
    static ORVL::TArenaUserData member(const std::string& uid, int32_t rank, const std::string& name = "",
                                       int32_t sect = kSect) {
        ORVL::TArenaUserData m;
        m.uid = uid;
        m.name = name.empty() ? "侠客" + std::to_string(rank) : name;
        m.rank = rank;
        m.sectId = sect;
        m.fightPower = 1000 + rank;
        m.petId = 1;
        m.appearance = 1;
        return m;
    }
    std::string own() const { return std::to_string(kUid); }
    // A ladder of count members ranked 1 to count, the player at ownRank (0: not on it), shuffled.
    std::vector<ORVL::TArenaUserData> ladder(int32_t count, int32_t ownRank) {
        std::vector<ORVL::TArenaUserData> out;
        for (int32_t r = count; r >= 1; --r)
            out.push_back(member(r == ownRank ? own() : "9" + std::to_string(r), r));
        return out;
    }

    // Answers of the stand-in.
    void answerLadder(const std::vector<ORVL::TArenaUserData>& users, uint32_t ownRank) {
        ORVL::TGetRankViewParamOut out;
        out.ownRank = ownRank;
        out.users = users;
        answerRecord(CMD_GET_PK_USER, out);
    }
    void answerMessages() {
        ORVL::TReadMsgParamOut out;
        answerRecord(CMD_READ_MSG, out);
    }

    RankContestScene* contest() { return screen.currentScene<RankContestScene>(SCENE_RANK_CONTEST); }
    // The home (a placeholder) shown, the contest dropped and opened anew for the sect.
    RankContestScene* openContest(int32_t sect = kSect) {
        leaveAndDrop(SCENE_RANK_CONTEST);
        screen.tick();
        hideToast();
        TScenePara para;
        para.arg2 = sect;
        screen.showScene(SCENE_RANK_CONTEST, &para, true);
        screen.tick();
        EXPECT_TRUE(settle());
        return contest();
    }
    std::vector<RankRoleListItem*> rows(RankContestScene* scene) {
        std::vector<RankRoleListItem*> out;
        for (Component* c : scene->m_pRankList->getList())
            out.push_back(dynamic_cast<RankRoleListItem*>(c));
        return out;
    }
    RankRoleListItem* rowOfRank(RankContestScene* scene, int32_t rank) {
        for (RankRoleListItem* row : rows(scene))
            if (row != nullptr && row->m_nRank == rank)
                return row;
        return nullptr;
    }
    // Scrolls the row into the list's view and taps it where the player sees it.
    void tapRow(RankContestScene* scene, RankRoleListItem* row) {
        ASSERT_NE(row, nullptr);
        BaseList* list = scene->m_pRankList;
        list->setViewPortY(0);
        screen.tick();
        int32_t above = 0;
        int32_t total = 0;
        bool found = false;
        for (RankRoleListItem* r : rows(scene)) {
            found = found || r == row;
            if (!found)
                above += r->getHeight();
            total += r->getHeight();
        }
        // The list scrolls no further than its last row.
        list->setViewPortY(std::max(0, std::min(above, total - list->getHeight())));
        screen.tick();
        const int32_t y = list->getY() + above - list->m_nViewPortY;
        ASSERT_GE(y, list->getY());
        ASSERT_LE(y + row->getHeight(), list->getY() + list->getHeight());
        screen.tapRect(list->getX(), y, row->getWidth(), row->getHeight());
    }
    // A sprite of a window at its own place on the screen, with no tick after (the case
    // ticks or settles as it needs).
    void tapSprite(StudioWindow* window, int number) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(screen.tapSprite(window, number, window->getX(), window->getY())) << "no sprite " << number;
    }
    void post(const char* result) { NotificationCenter::sharedNotificationCenter()->postNotification(result); }
};

} // namespace sectranktest
