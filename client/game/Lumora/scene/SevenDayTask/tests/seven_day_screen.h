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
#include "ScreenFixture.h"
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

class SevenDayScreen : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 40001;
    static constexpr int32_t kZone = 3;
    // Local noon at UTC+8.
    static constexpr int64_t kNoon = 1780286400;

    void start(ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        data->m_nZoneId = kZone;
        setServerNow(kNoon);
        P::addConf(data->m_stConfData, kZone);
        // The programme began two days ago at noon: day 3 is today.
        P::addPlayer(*data, static_cast<int32_t>(kNoon - 2 * 86400));
        answerTasks(data->m_stProfile.userTask);
        SceneRegistry::registerScene(SCENE_HOME, {});
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
    }
    // The standing answer to 103.
    void answerTasks(const ORVL::TUserTaskDb& tasks) { answerBare(CMD_GET_USER_TASK_INFO, tasks); }
    void refuseTasksOnce(int code) { queueBare(CMD_GET_USER_TASK_INFO, ORVL::TUserTaskDb(), code); }
    // The next answer to 104: the task claimed with the awards, or a refusal.
    void answerClaim(int32_t taskId, const std::vector<ORVL::TAwardCF>& awards, int code = 0) {
        queueRecord(CMD_GET_TASK_AWARD, P::claimReply(data->m_stProfile.userTask, taskId, awards), code);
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
        leaveAndDrop(index);
        if (stale)
            *refreshStamp(*data, REFRESH_SEVEN_DAY_TASK) = 0;
        screen.showScene(index, para, true);
        screen.tick();
        settle();
        return screen.currentScene<T>(index);
    }
    // The story dialog the scene's player shows, or null.
    static StoryDialogPanel* storyOn(SceneBase* s, StoryPlay* play) {
        return play != nullptr && s->hasPopComponent(play->m_pDialogPanel) ? play->m_pDialogPanel : nullptr;
    }
    // Frames at server second now until the label starts with want (a few seconds of frames at most).
    void redrawAt(StringItem* label, int64_t now, const std::string& want) {
        for (int i = 0; i < 200 && text(label).rfind(want, 0) != 0; ++i) {
            setServerNow(now);
            screen.tick();
        }
    }
    void setErrorText(int code, const std::string& text) {
        data->m_stConfData = ConfBuilder(data->m_stConfData).errorMessage(code, text).build();
    }

    lumora_test::FixedTimeZone m_zone{"CST-8"};
};

} // namespace sevendaytest
