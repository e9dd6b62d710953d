// The task centre on the real client, headless through the screen harness,
// against the in-process stand-in server answering 230 with the task player's
// lists, the test clock and the task player's configuration. The home and the
// go buttons' scene stay placeholders. Helpers show the screen, tap its sprites,
// its tabs and its rows' sprites, queue the stand-in's answers and read what it
// decoded. One started client per case.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "LMGameSystem.h"
#include "List.h"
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
#include "TaskCenterScene.h"
#include "TaskLineItem.h"
#include "TaskMsg.h"
#include "TaskPlayer.h"
#include "Toast.h"

namespace tasktest {

using namespace tessel;
using screentest::ScreenHarness;

class TaskScreen : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 10001;
    static constexpr int32_t kNow = 1779990000;
    // The challenge list was refreshed this long before kNow.
    static constexpr int32_t kSinceRefresh = 100;

    // The task player's configuration at kNow, 230 answered with its lists, the home
    // and the go buttons' scene as placeholders, pixels off.
    void start(ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        data->m_stProfile.avatarLvl = 40;
        TaskPlayer::addConf(data->m_stConfData);
        for (ESceneIndex index : {SCENE_HOME, static_cast<ESceneIndex>(TaskPlayer::kGoScene)})
            SceneRegistry::registerScene(index, {});
        setServerNow(kNow);
        answer230(TaskPlayer::lists(kNow - kSinceRefresh));
    }
    void answer230(const std::map<int32_t, ORVL::TTaskList>& lists,
                   const std::map<int32_t, std::vector<ORVL::TAwardCF>>& awards = {}) {
        ORVL::TGetAllTaskParamOut out;
        out.taskSystem.taskLists = lists;
        out.awardsByTask = awards;
        answerRecord(CMD_GET_TASK_INFO, out);
    }
    // Shows the task centre over the home and lets 230 come back.
    TaskCenterScene* open() {
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        screen.showScene(SCENE_TASK_CENTER, nullptr, true);
        EXPECT_TRUE(settle());
        TaskCenterScene* s = scene();
        EXPECT_NE(s, nullptr) << "the task centre is not shown";
        return s;
    }
    TaskCenterScene* scene() { return screen.currentScene<TaskCenterScene>(SCENE_TASK_CENTER); }
    // The tab of that kind (its picture 1606 + kind); null when it has none.
    CSprite* tabOf(TaskCenterScene* s, int kind) {
        for (Component* c : s->m_pTabList->getList())
            if (c->getIntValue(0) == TaskCenterScene::kFirstTabObject - 1 + kind)
                return static_cast<CSprite*>(c);
        return nullptr;
    }
    void tapTab(TaskCenterScene* s, int kind) {
        CSprite* tab = tabOf(s, kind);
        ASSERT_NE(tab, nullptr) << "no tab " << kind;
        ASSERT_TRUE(screen.tapComponent(tab, s->m_pTabList->getX(), s->m_pTabList->getY()));
        screen.tick();
    }
    static std::vector<TaskLineItem*> rows(TaskCenterScene* s) {
        std::vector<TaskLineItem*> out;
        for (Component* c : s->m_pTaskList->getList())
            out.push_back(static_cast<TaskLineItem*>(c));
        return out;
    }
    static std::vector<int32_t> listed(TaskCenterScene* s) {
        std::vector<int32_t> ids;
        for (TaskLineItem* row : rows(s))
            ids.push_back(row->m_stDetail.taskId);
        return ids;
    }
    static TaskLineItem* rowOf(TaskCenterScene* s, int32_t id) {
        for (TaskLineItem* row : rows(s))
            if (row->m_stDetail.taskId == id)
                return row;
        return nullptr;
    }
    void tapRow(TaskCenterScene* s, TaskLineItem* row, int number) {
        ASSERT_NE(row, nullptr);
        ASSERT_NO_FATAL_FAILURE(
            tapSprite(row, number, s->m_pTaskList->getX() + row->getX(), s->m_pTaskList->getY() + row->getY()));
    }
    static bool onPopups(SceneBase* s, Component* panel) {
        int n = 0;
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            n += s->getPopComponent(i) == panel ? 1 : 0;
        return n == 1;
    }
    void tapPanel(StudioWindow* panel, int type) {
        ASSERT_NE(panel, nullptr);
        tapSprite(panel, type, panel->getX(), panel->getY());
    }
};

} // namespace tasktest
