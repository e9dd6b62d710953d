// The achievements screen on the real client, headless through the screen
// harness, against the in-process stand-in server with the test clock and the
// achievement player's honour rows and states. The home, the leaderboards and
// the shop (a go scene) stay placeholders, so the parameters they are shown with
// are read. Helpers open the screen afresh, read its rows, tap its sprites, tabs
// and rows where the player sees them, queue the stand-in's answers and read the
// requests it decoded. One started client per case, rows under SCOPED_TRACE.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Achievement.h"
#include "AchievementItem.h"
#include "AchievementPlayer.h"
#include "AchievementTab.h"
#include "BaseList.h"
#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "HonorMsg.h"
#include "NoticeMsg.h"
#include "LMGameSystem.h"
#include "List.h"
#include "PlaceholderScene.h"
#include "ProtocolTransfer.h"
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

namespace achievementtest {

using namespace tessel;
using screentest::ScreenHarness;

class AchievementScreen : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 40001;
    static constexpr int64_t kNoon = 1780286400;

    void start(ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        setServerNow(kNoon);
        AchievementPlayer::addConf(data->m_stConfData);
        AchievementPlayer::addPlayer(*data);
        answerStates(AchievementPlayer::honourStates());
        answerBare(CMD_SET_GUIDE_ID_WITH_TYPE, ORVL::TDataNotify());
        for (ESceneIndex index : {SCENE_HOME, SCENE_RANK, SCENE_SHOP})
            SceneRegistry::registerScene(index, {});
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
    }
    // The standing answer to 105.
    void answerStates(const std::map<std::string, ORVL::STHonorInfo>& states) {
        ORVL::STHonorCache cache;
        cache.honors = states;
        answerBare(CMD_GET_ALL_ACHI, cache);
    }
    // The next answer to 106: the level claimed with the items' awards, or a refusal.
    void answerClaim(int32_t honourId, const std::vector<std::pair<int32_t, int32_t>>& items, int code = 0) {
        queueRecord(CMD_GET_ACHI_AWARD, AchievementPlayer::claimReply(honourId, items), code);
    }
    Achievement* achievement() { return screen.currentScene<Achievement>(SCENE_ACHIEVEMENT); }
    // The screen made anew over the home, its honour states stale (105 goes out and is answered).
    Achievement* openAnew(const TScenePara* para = nullptr) {
        leaveAndDrop(SCENE_ACHIEVEMENT);
        *refreshStamp(*data, REFRESH_ACHIEVEMENT) = 0;
        screen.showScene(SCENE_ACHIEVEMENT, para, true);
        screen.tick();
        settle();
        return achievement();
    }

    void tapTab(Achievement* s, size_t index) {
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(screen.tapComponent(s->tabAt(index), s->m_pTabList->getX(), s->m_pTabList->getY()));
        screen.tick();
    }
    // The row of the group on the shown tab, or null.
    AchievementItem* rowOf(Achievement* s, int32_t group) {
        for (size_t i = 0; s != nullptr && i < s->rowCount(); ++i)
            if (s->rowAt(i)->m_stHonor.chainId == group)
                return s->rowAt(i);
        return nullptr;
    }
    std::vector<int32_t> groupsInOrder(Achievement* s) {
        std::vector<int32_t> out;
        for (size_t i = 0; i < s->rowCount(); ++i)
            out.push_back(s->rowAt(i)->m_stHonor.chainId);
        return out;
    }
    // A sprite of the row tapped where it shows, the list scrolled to the row first.
    void tapRowSprite(Achievement* s, AchievementItem* row, int tag) {
        ASSERT_NE(row, nullptr);
        BaseList* list = s->m_pRowList;
        // Rows sit at their content place less the view offset.
        list->setViewPortY(list->m_nViewPortY + row->getY());
        screen.tick();
        ASSERT_TRUE(screen.tapSprite(row, tag, list->getX() + row->getX(), list->getY() + row->getY()))
            << "no sprite " << tag;
        screen.tick();
    }
    void tapSceneSprite(CSprite* sprite) {
        ASSERT_NE(sprite, nullptr);
        ASSERT_TRUE(screen.tapComponent(sprite, 0, 0));
        screen.tick();
    }
    static bool visible(Component* c) { return c != nullptr && c->isVisible(); }
};

} // namespace achievementtest
