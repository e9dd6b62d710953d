// Forging and charm boxing on the real client, headless through the screen
// harness, after the login road on the stand-in's "play", with the forging and
// boxing rows written over play's model once the home's queries are answered.
// The local time zone is UTC+8. Helpers open the adventure hub on a tab, find
// its sub-scenes and pop-ups, tap them where the player sees them, and queue
// the stand-in's answers a case is about.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "BaseList.h"
#include "ChuangDangScene.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "ForgeBoxingPlayer.h"
#include "RandomBeauty.h"
#include "RandomEquipNew.h"
#include "SceneRegistry.h"
#include "SelEquipItem.h"
#include "SelEquipPanel.h"
#include "SoulItem.h"
#include "SoulSubItem.h"
#include "StandinScenarioWriter.h"
#include "StudioDialog.h"
#include "fake_clock.h"

namespace drawstest {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class DrawsHubScreen : public HomeScreenTest {
protected:
    // The home fixture sets the same zone; the guard puts the machine's back at the end.
    lumora_test::FixedTimeZone m_zone{"CST-8"};

    // The home, then the forging and boxing rows over play's model, the day stamp today.
    bool enterAsDrawPlayer() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        ForgeBoxingPlayer::fill(*data());
        data()->m_stProfile.dayStamp = data()->getServerNow();
        return true;
    }
    // The scenes the screens open stay placeholders in this process, so their parameters are read.
    void placeholdersAround() {
        for (ESceneIndex index : {SCENE_EQUIP_FUSION, SCENE_BUISINESS}) {
            SceneRegistry::registerScene(index, {});
            SceneManager::getInstance()->clearScene(index);
        }
    }
    ChuangDangScene* showHubOn(int tab) {
        TScenePara para;
        para.arg2 = tab;
        showAfresh(SCENE_CHUANG_DANG, &para, true);
        // The sermons' tab asks for its preachers under the waiting indicator when first shown.
        screen.pumpRequestsUntil([&] { return idle(); });
        return hub();
    }
    // A hub made anew: its sub-scenes and the forge picker go with the old one.
    ChuangDangScene* rebuildHubOn(int tab) {
        showAfresh(SCENE_HOME, nullptr, false);
        SceneManager::getInstance()->clearScene(SCENE_CHUANG_DANG);
        return showHubOn(tab);
    }
    ChuangDangScene* hub() { return screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG); }
    RandomEquipNew* forging() {
        return hub() != nullptr ? dynamic_cast<RandomEquipNew*>(hub()->getCurSubScene()) : nullptr;
    }
    RandomBeauty* boxing() { return hub() != nullptr ? dynamic_cast<RandomBeauty*>(hub()->getCurSubScene()) : nullptr; }

    // A sprite of a sub-scene's studio scene, tapped where it shows on the hub.
    void tapIn(SceneBase* sub, int sprite) { tapSprite(sub, sprite, sub->getX(), sub->getY()); }
    // A component of a sub-scene, tapped where it shows on the hub.
    void tapChild(SceneBase* sub, Component* c) { tapComponent(c, sub->getX(), sub->getY()); }

    // Takes the next answer of cmd (a one-shot, before the standing ones).
    template <typename T> void queueAnswer(uint32_t cmd, const T& record, int status = 0) {
        const standin::ScenarioEntry e = standin::recordReply(cmd, record, status);
        server().scenario().queueReply(e.cmd, e.reply);
    }
    // Waits for the reply to the count-th request of cmd and lets the screens draw it.
    void answered(uint32_t cmd, size_t count) {
        ASSERT_TRUE(pumpUntilAnswered(cmd, count)) << "command " << cmd;
        screen.tick(2);
    }
    // A task of that command queued or in flight, and whether it shows the waiting indicator.
    bool taskQueued(int32_t cmd, bool* waiting) {
        ProtocolTransfer* queue = root()->m_pProtocolTransfer;
        std::vector<const TTransTaskParam*> tasks;
        if (queue->isBusy())
            tasks.push_back(&queue->m_stCurTask);
        for (const TTransTaskParam* t : queue->m_vTasks)
            tasks.push_back(t);
        for (const TTransTaskParam* t : tasks) {
            if (t->cmd == cmd) {
                *waiting = t->showWaiting;
                return true;
            }
        }
        return false;
    }
    // The OK dialog a sub-scene opened says the server's text for the code; its OK closes it.
    void confirmError(SceneBase* sub, int code) {
        StudioDialog* dialog = sub->m_pOkDialog;
        ASSERT_NE(dialog, nullptr) << "no error dialog for " << code;
        std::string want;
        getErrMsg(code, want);
        EXPECT_NE(screen.joinedTexts(dialog).find(want), std::string::npos) << want;
        EXPECT_EQ(sub->m_nOkDialogValue, DLG_NOTICE);
        tapSprite(dialog, 1, dialog->getX(), dialog->getY());
        screen.tick();
        EXPECT_EQ(sub->m_pOkDialog, nullptr);
    }
    // The clock moved to the start of a second that then reads as server second now, so
    // the next 30 frames (a once-a-second update among them) stay within it.
    void atSecond(int64_t now) {
        screen.advance(1000 - screen.now() % 1000);
        setServerNow(now);
    }
    static std::string text(StringItem* label) { return label != nullptr ? std::string(label->getString()) : ""; }
};

} // namespace drawstest
