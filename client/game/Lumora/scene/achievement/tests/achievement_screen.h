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
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "Toast.h"

namespace achievementtest {

using namespace tessel;
using screentest::ScreenHarness;

class AchievementScreen : public ::testing::Test {
protected:
    static constexpr uint32_t kUid = 40001;
    static constexpr int64_t kNoon = 1780286400;

    void start(ScreenHarness::Options options = {}) {
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        data = screen.root()->m_pCommData;
        data->m_stLoginParam.uid = kUid;
        data->m_llServerTimeOffset = kNoon - static_cast<int64_t>(screen.now() / 1000);
        AchievementPlayer::addConf(data->m_stConfData);
        AchievementPlayer::addPlayer(*data);
        answerStates(AchievementPlayer::honourStates());
        server().scenario().setReply(CMD_SET_GUIDE_ID_WITH_TYPE,
                                     standin::bareReply(CMD_SET_GUIDE_ID_WITH_TYPE, ORVL::TDataNotify()).reply);
        for (ESceneIndex index : {SCENE_HOME, SCENE_RANK, SCENE_SHOP})
            SceneRegistry::registerScene(index, {});
        screen.setPixels(false);
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
    }
    standin::StandinServer& server() { return *screen.server(); }
    // The standing answer to 105.
    void answerStates(const std::map<std::string, ORVL::STHonorInfo>& states) {
        ORVL::STHonorCache cache;
        cache.honors = states;
        server().scenario().setReply(CMD_GET_ALL_ACHI, standin::bareReply(CMD_GET_ALL_ACHI, cache).reply);
    }
    // The next answer to 106: the level claimed with the items' awards, or a refusal.
    void answerClaim(int32_t honourId, const std::vector<std::pair<int32_t, int32_t>>& items, int code = 0) {
        server().scenario().queueReply(
            CMD_GET_ACHI_AWARD,
            standin::recordReply(CMD_GET_ACHI_AWARD, AchievementPlayer::claimReply(honourId, items), code, true).reply);
    }
    Achievement* shown() { return screen.currentScene<Achievement>(SCENE_ACHIEVEMENT); }
    // The screen made anew over the home, its honour states stale (105 goes out and is answered).
    Achievement* openAnew(const TScenePara* para = nullptr) {
        screen.showScene(SCENE_HOME, nullptr, false);
        screen.tick();
        SceneManager::getInstance()->clearScene(SCENE_ACHIEVEMENT);
        *refreshStamp(*data, REFRESH_ACHIEVEMENT) = 0;
        screen.showScene(SCENE_ACHIEVEMENT, para, true);
        screen.tick();
        settle();
        return shown();
    }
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
    PlaceholderScene* placeholder() { return dynamic_cast<PlaceholderScene*>(screen.current()); }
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
    // The award panel's shown awards in order, as (type, id, count).
    static std::vector<std::vector<int32_t>> panelAwards(CCommAwardPanel* panel) {
        std::vector<std::vector<int32_t>> out;
        for (Component* c : panel->m_pList->getList())
            if (auto* line = dynamic_cast<CAwardLineItem*>(c))
                for (CAwardItem* item : line->m_vItems)
                    if (item->isVisible())
                        out.push_back({item->getAwardData().type, item->getAwardData().id, item->getAwardData().count});
        return out;
    }
    static std::string text(StringItem* label) { return ScreenHarness::labelText(label); }
    static bool visible(Component* c) { return c != nullptr && c->isVisible(); }
    std::string okDialogText(SceneBase* scene) {
        return scene != nullptr && scene->m_pOkDialog != nullptr ? screen.joinedTexts(scene->m_pOkDialog)
                                                                 : std::string();
    }

    ScreenHarness screen;
    CommData* data = nullptr;
};

} // namespace achievementtest
