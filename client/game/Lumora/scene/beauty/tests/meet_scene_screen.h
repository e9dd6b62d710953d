// The meet scene and the charm level pop-up on the real client, over the meet
// player of the meet widgets' tests, with the real meet scene registered on
// 20018 and the scenes it opens kept as placeholders so their parameters are
// read. Helpers show the meet scene afresh, find its rows, tap them where the
// player sees them and play the pursue animation on the test clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../item/beauty/tests/meet_screen.h"
#include "BeautyScenes.h"
#include "CAction.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "MeetScenePlayer.h"
#include "PonyRollListItem.h"
#include "PonyRollScene.h"
#include "ScrollList.h"
#include "StandinMeetBeautyScenario.h"
#include "StudioDialog.h"

namespace meetscenetest {

using namespace tessel;
using meettest::MeetScreen;
using M = MeetBeautyPlayer;
using S = MeetScenePlayer;

class MeetSceneScreen : public MeetScreen {
protected:
    // The meet player, the real meet scene and the charm pop-up's maker, the scenes
    // the meet scene opens as placeholders, the beauty map fresh.
    void startMeet(screentest::ScreenHarness::Options options = {}) {
        start(options);
        if (HasFatalFailure())
            return;
        S::addStoryBeauties(data->m_stConfData);
        registerBeautyScenes();
        for (ESceneIndex index : {SCENE_BEAUTY, SCENE_HOME, SCENE_BEAUTY_HOUSE_GUIDE, SCENE_WORLD_MAP, SCENE_SHOP})
            SceneRegistry::registerScene(index, {});
        for (ESceneIndex index : {SCENE_BEAUTY, SCENE_PONY_ROLL})
            SceneManager::getInstance()->clearScene(index);
        freshBeauties();
    }
    void freshBeauties() { data->m_nStampPonyRoll = data->getServerNow(); }

    PonyRollScene* meet() { return screen.currentScene<PonyRollScene>(SCENE_PONY_ROLL); }
    // Shows the meet scene, leaving it first when it is on show so that it is shown anew.
    PonyRollScene* showMeet(const TScenePara* para = nullptr, bool push = true) {
        if (meet() != nullptr) {
            screen.showScene(SCENE_SHOP, nullptr, false);
            screen.tick();
        }
        screen.showScene(SCENE_PONY_ROLL, para, push);
        screen.tick();
        return meet();
    }
    PonyRollScene* showMeet(int arg, int arg2, int mode, int returnScene = 0) {
        TScenePara para;
        para.arg = arg;
        para.arg2 = arg2;
        para.mode = mode;
        para.returnScene = returnScene;
        return showMeet(&para);
    }

    static int16_t idOf(Component* row) {
        auto* item = dynamic_cast<PonyRollListItem*>(row);
        return item != nullptr ? item->m_stBeautyCf.id : 0;
    }
    // The beauties of the list's rows, in order.
    std::vector<int> listed() {
        std::vector<int> ids;
        for (Component* row : meet()->m_pList->getList())
            ids.push_back(idOf(row));
        return ids;
    }
    PonyRollListItem* rowOf(int16_t id) {
        for (Component* row : meet()->m_pList->getList())
            if (idOf(row) == id)
                return dynamic_cast<PonyRollListItem*>(row);
        return nullptr;
    }
    // Taps the row's figure where the player sees it.
    void tapRow(int16_t id) {
        PonyRollListItem* row = rowOf(id);
        ASSERT_NE(row, nullptr) << id;
        ScrollList* list = meet()->m_pList;
        ASSERT_NE(row->m_pPortrait, nullptr);
        tapComponent(row->m_pPortrait, list->getX() + row->getX(), list->getY() + row->getY());
        screen.tick();
    }
    std::string countText() { return text(meet()->m_pCountText); }
    // The back button, which the scene took out of its layout into the window.
    void tapBack(PonyRollScene* scene) {
        tapComponent(scene->m_pBackButton, 0, 0);
        screen.tick();
    }

    // The OK dialog says the server's text for the code; its OK button closes it.
    void confirmError(int code) {
        StudioDialog* dialog = meet()->m_pOkDialog;
        ASSERT_NE(dialog, nullptr) << "no error dialog for " << code;
        std::string want;
        getErrMsg(code, want);
        EXPECT_NE(screen.joinedTexts(dialog).find(want), std::string::npos) << want;
        ASSERT_TRUE(screen.tapSprite(dialog, 1, dialog->getX(), dialog->getY()));
        screen.tick();
        EXPECT_EQ(meet()->m_pOkDialog, nullptr);
    }
    // Ticks until the pursue's effect B has ended (the input opens), at most 10 s.
    bool untilEffectsEnd(PonyRollScene* scene) {
        return screen.tickUntil([&] { return scene->m_pComposeLayer == nullptr; }, 600);
    }
};

} // namespace meetscenetest
