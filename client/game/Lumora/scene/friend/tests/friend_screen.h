// The friend screens on the real client, headless through the screen harness,
// against the in-process stand-in server and the test clock (server now kNow,
// 2026-05-28 12:53 at UTC+8): a level-40 player of VIP level 2 with the friend
// limits of FriendFixtures. The home, a friend's beauties, the team view and the
// friend messages stay placeholders. Helpers show a scene, tap the sprites of a
// scene, its cells and its pop-ups, queue the stand-in's answers and read what
// it decoded. One started client per case.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "FriendFixtures.h"
#include "LMGameSystem.h"
#include "PlaceholderScene.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "SocialMsg.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "Toast.h"

namespace friendtest {

using namespace tessel;
using screentest::ScreenHarness;
using F = FriendFixtures;

class FriendScreen : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 10001;
    static constexpr int64_t kNow = 1779943980;
    static constexpr int32_t kVipLevel = 2;

    // Friend lists and messages fresh unless a case says otherwise.
    void start(ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        data->m_stProfile.avatarLvl = 40;
        data->m_stProfile.vip.vipLvl = kVipLevel;
        F::addVipFriendLimits(*data, {10, 20, 30, 40});
        for (ESceneIndex index : {SCENE_HOME, SCENE_FRIEND_BEAUTY, SCENE_PET_MAIN, SCENE_FRIEND_MSG})
            SceneRegistry::registerScene(index, {});
        setServerNow(kNow);
        updateRefreshTime(*data, REFRESH_FRIENDS);
        updateRefreshTime(*data, REFRESH_PERSONAL_MSG);
    }
    std::string uid() const { return std::to_string(kUid); }
    // The answer of 58 and 59.
    void queueFriends(const std::vector<ORVL::THotDataInfo>& friends, const std::vector<ORVL::THotDataInfo>& requests,
                      int status = 0, uint32_t cmd = CMD_FRIEND_GET_LIST) {
        ORVL::TFriendGetListParamOut out;
        out.friends = friends;
        out.requests = requests;
        queueRecord(cmd, out, status);
    }
    void tapScene(StudioWindow* scene, int number) { ASSERT_NO_FATAL_FAILURE(tapSprite(scene, number, 0, 0)); }
    // A cell's sprite; the cell lies in a list that lies in the scene.
    void tapCell(Component* list, StudioWindow* cell, int number) {
        ASSERT_NE(cell, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapSprite(cell, number, list->getX() + cell->getX(), list->getY() + cell->getY()));
    }
    // The OK dialog's text, by the name the friend cases read it.
    std::string okText(SceneBase* s) { return okDialogText(s); }
    bool okShown(SceneBase* s) { return s->m_pOkDialog != nullptr && s->getPopComponentIndexOf(s->m_pOkDialog) >= 0; }
    void closeOk(SceneBase* s) { ASSERT_NO_FATAL_FAILURE(tapDialogButton(s->m_pOkDialog, 1)); }
    void tapDialogButton(StudioDialog* dialog, int index) {
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(screen.tapLayoutBase(dialog, 1, index));
        screen.tick();
    }
    // Whether the queued or running request of cmd shows the waiting indicator.
    bool queuedWithWaiting(int32_t cmd) {
        const TTransTaskParam* task = queued(cmd);
        if (task == nullptr)
            ADD_FAILURE() << "no request " << cmd << " queued";
        return task != nullptr && task->showWaiting;
    }
    // A team the team view can show, cached for uin now.
    void cacheTeam(const std::string& uin) {
        TTeamAllInfo& team = data->m_mapTeamInfoByUin[uin];
        team.m_sUin = uin;
        team.m_vTeamGenerals.resize(1);
        team.m_nFetchTime = static_cast<int32_t>(kNow);
    }
};

} // namespace friendtest
