// The seven-day screens on the real client, headless through the screen harness,
// against the in-process stand-in server with the test clock at UTC+8 and the
// seven-day player's tasks, awards and stories. The home stays a placeholder, so
// the parameters it is shown with are read. Helpers open a screen afresh, tap
// its cells, rows and buttons where the player sees them, queue the stand-in's
// answers and read the requests it decoded. One started client per case.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "ConfBuilder.h"
#include "LMGameSystem.h"
#include "List.h"
#include "PlaceholderScene.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenHarness.h"
#include "SevenDayPlayer.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "TaskMsg.h"
#include "Toast.h"
#include "fake_clock.h"

namespace sevendaytest {

using namespace tessel;
using screentest::ScreenHarness;
using P = SevenDayPlayer;

class SevenDayScreen : public ::testing::Test {
protected:
    static constexpr uint32_t kUid = 40001;
    static constexpr int32_t kZone = 3;
    // Local noon at UTC+8.
    static constexpr int64_t kNoon = 1780286400;

    void start(ScreenHarness::Options options = {}) {
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        data = screen.root()->m_pCommData;
        data->m_stLoginParam.uid = kUid;
        data->m_nZoneId = kZone;
        setNow(kNoon);
        P::addConf(data->m_stConfData, kZone);
        // The programme began two days ago at noon: day 3 is today.
        P::addPlayer(*data, static_cast<int32_t>(kNoon - 2 * 86400));
        answerTasks(data->m_stProfile.userTask);
        SceneRegistry::registerScene(SCENE_HOME, {});
        screen.setPixels(false);
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
    }
    void setNow(int64_t now) { data->m_llServerTimeOffset = now - static_cast<int64_t>(screen.now() / 1000); }
    standin::StandinServer& server() { return *screen.server(); }
    // The standing answer to 103.
    void answerTasks(const ORVL::TUserTaskDb& tasks) {
        server().scenario().setReply(CMD_GET_USER_TASK_INFO, standin::bareReply(CMD_GET_USER_TASK_INFO, tasks).reply);
    }
    void refuseTasksOnce(int code) {
        server().scenario().queueReply(
            CMD_GET_USER_TASK_INFO, standin::bareReply(CMD_GET_USER_TASK_INFO, ORVL::TUserTaskDb(), code, true).reply);
    }
    // The next answer to 104: the task claimed with the awards, or a refusal.
    void answerClaim(int32_t taskId, const std::vector<ORVL::TAwardCF>& awards, int code = 0) {
        server().scenario().queueReply(CMD_GET_TASK_AWARD,
                                       standin::recordReply(CMD_GET_TASK_AWARD,
                                                            P::claimReply(data->m_stProfile.userTask, taskId, awards),
                                                            code, true)
                                           .reply);
    }
    static ORVL::TAwardCF award(int32_t type, int32_t id, int32_t count) {
        ORVL::TAwardCF a;
        a.type = type;
        a.id = id;
        a.count = count;
        return a;
    }
    // The scene made anew over the home.
    template <class T> T* openAnew(ESceneIndex index, const TScenePara* para = nullptr, bool stale = false) {
        screen.showScene(SCENE_HOME, nullptr, false);
        screen.tick();
        SceneManager::getInstance()->clearScene(index);
        if (stale)
            *refreshStamp(*data, REFRESH_SEVEN_DAY_TASK) = 0;
        screen.showScene(index, para, true);
        screen.tick();
        settle();
        return screen.currentScene<T>(index);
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
    PlaceholderScene* placeholder() { return dynamic_cast<PlaceholderScene*>(screen.current()); }
    std::vector<ESceneIndex> history() { return SceneManager::getInstance()->getHistory(); }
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
    std::string okDialogText(SceneBase* scene) {
        return scene != nullptr && scene->m_pOkDialog != nullptr ? screen.joinedTexts(scene->m_pOkDialog)
                                                                 : std::string();
    }
    // The story dialog the scene's player shows, or null.
    static StoryDialogPanel* storyOn(SceneBase* s, StoryPlay* play) {
        return play != nullptr && s->hasPopComponent(play->m_pDialogPanel) ? play->m_pDialogPanel : nullptr;
    }
    // Frames at server second now until the label starts with want (a few seconds of frames at most).
    void redrawAt(StringItem* label, int64_t now, const std::string& want) {
        for (int i = 0; i < 200 && text(label).rfind(want, 0) != 0; ++i) {
            setNow(now);
            screen.tick();
        }
    }
    void setErrorText(int code, const std::string& text) {
        data->m_stConfData = ConfBuilder(data->m_stConfData).errorMessage(code, text).build();
    }

    lumora_test::FixedTimeZone m_zone{"CST-8"};
    ScreenHarness screen;
    CommData* data = nullptr;
};

} // namespace sevendaytest
