// ScreenFixture: what most screen tests' fixtures share. It starts the real
// client headless against the in-process stand-in server with the player's uid
// set and pixels off, and drives and reads it: the server clock, the stand-in's
// answers, the request queue settling, the requests the stand-in decoded, a
// scene left for the home and dropped, taps, labels, toasts and the OK dialog.
// A feature's fixture derives from it and keeps only what is its own. One
// started client per case (ScreenHarness); main thread only.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "LMGameSystem.h"
#include "List.h"
#include "PlaceholderScene.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "Toast.h"

namespace screentest {

class ScreenFixture : public ::testing::Test {
protected:
    // The harness started with the stand-in (whatever options say of it), the
    // player's uid set and pixels off; a fatal failure when it does not start.
    void startClient(uint32_t uid, ScreenHarness::Options options = {}) {
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        data = screen.root()->m_pCommData;
        data->m_stLoginParam.uid = uid;
        screen.setPixels(false);
    }
    standin::StandinServer& server() { return *screen.server(); }
    // Server now becomes the given second (the test clock is not moved).
    void setServerNow(int64_t seconds) {
        data->m_llServerTimeOffset = seconds - static_cast<int64_t>(screen.now() / 1000);
    }
    int64_t serverNow() const { return data->m_llServerTimeOffset + static_cast<int64_t>(screen.now() / 1000); }

    // The stand-in's answers of cmd: a queued one answers the next request once; a
    // standing one every request no queued answer is left for.
    template <typename T> void queueRecord(uint32_t cmd, const T& record, int status = 0) {
        server().scenario().queueReply(cmd, standin::recordReply(cmd, record, status).reply);
    }
    template <typename T> void queueBare(uint32_t cmd, const T& value, int status = 0) {
        server().scenario().queueReply(cmd, standin::bareReply(cmd, value, status).reply);
    }
    template <typename T> void answerRecord(uint32_t cmd, const T& record, int status = 0) {
        server().scenario().setReply(cmd, standin::recordReply(cmd, record, status).reply);
    }
    template <typename T> void answerBare(uint32_t cmd, const T& value, int status = 0) {
        server().scenario().setReply(cmd, standin::bareReply(cmd, value, status).reply);
    }

    // Nothing queued and nothing in flight.
    bool idle() {
        tessel::ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        return !queue->isBusy() && queue->queuedCount() == 0;
    }
    // Every request out and answered, then a tick so the replies are handled.
    bool settle() {
        const bool ok = screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick();
        return ok;
    }
    // How many requests of cmd the stand-in received.
    size_t sent(uint32_t cmd) { return screen.requestsOf(cmd).size(); }
    template <typename T> T lastRecord(uint32_t cmd) { return lastRequestRecord<T>(screen, cmd); }
    // The queued or running request of cmd, or null.
    const tessel::TTransTaskParam* queued(int32_t cmd) {
        tessel::ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        if (queue->isBusy() && queue->m_stCurTask.cmd == cmd)
            return &queue->m_stCurTask;
        for (const tessel::TTransTaskParam* task : queue->m_vTasks)
            if (task->cmd == cmd)
                return task;
        return nullptr;
    }

    // The home shown in the scene's place (not pushed, one tick) and the scene
    // dropped, so that its next showing makes it anew.
    void leaveAndDrop(tessel::ESceneIndex index) {
        screen.showScene(tessel::SCENE_HOME, nullptr, false);
        screen.tick();
        tessel::SceneManager::getInstance()->clearScene(index);
    }
    tessel::PlaceholderScene* placeholder() { return dynamic_cast<tessel::PlaceholderScene*>(screen.current()); }
    std::vector<tessel::ESceneIndex> history() { return tessel::SceneManager::getInstance()->getHistory(); }

    // Taps a sprite of a window placed at (originX, originY) on the screen, then ticks.
    void tapSprite(tessel::StudioWindow* window, int number, int originX = 0, int originY = 0) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(screen.tapSprite(window, number, originX, originY)) << "no sprite " << number;
        screen.tick();
    }
    // Takes every pop-up off the scene.
    static void closePopups(tessel::SceneBase* scene) {
        while (scene->getPopComponentsCount() > 0)
            scene->removePopComponent(scene->getPopComponent());
    }

    // The toast's text while it is on the screen, else empty.
    std::string toast() {
        if (!tessel::Toast::hasInstance() || screen.root()->getComponentIndexOf(tessel::Toast::getInstance()) < 0)
            return "";
        return text(tessel::Toast::getInstance()->m_pLabel);
    }
    static void hideToast() {
        if (tessel::Toast::hasInstance())
            tessel::Toast::hideToast();
    }
    // A label's text; a rich text's markup joined from its runs.
    static std::string text(tessel::StringItem* label) { return ScreenHarness::labelText(label); }
    // The frame a sprite of the window shows, or -1 when it has none of that number.
    static int frameOf(tessel::StudioWindow* w, int tag) {
        tessel::CSprite* sprite = ScreenHarness::spriteOf(w, tag);
        return sprite != nullptr ? sprite->GetSubIndex() : -1;
    }
    static bool shown(tessel::StudioWindow* w, int tag) {
        tessel::CSprite* sprite = ScreenHarness::spriteOf(w, tag);
        return sprite != nullptr && sprite->isVisible();
    }
    // The scene's OK dialog's whole text; empty when it has none.
    std::string okDialogText(tessel::SceneBase* scene) {
        return scene != nullptr && scene->m_pOkDialog != nullptr ? screen.joinedTexts(scene->m_pOkDialog)
                                                                 : std::string();
    }
    // Taps the OK dialog's button (its sprite 1), then ticks.
    void closeOkDialog(tessel::SceneBase* scene) {
        tessel::StudioDialog* dialog = scene->m_pOkDialog;
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(screen.tapSprite(dialog, 1, dialog->getX(), dialog->getY()));
        screen.tick();
    }
    // The award panel's shown awards in order, as (type, id, count).
    static std::vector<std::vector<int32_t>> panelAwards(tessel::CCommAwardPanel* panel) {
        std::vector<std::vector<int32_t>> out;
        for (tessel::Component* c : panel->m_pList->getList())
            if (auto* line = dynamic_cast<tessel::CAwardLineItem*>(c))
                for (tessel::CAwardItem* item : line->m_vItems)
                    if (item->isVisible())
                        out.push_back({item->getAwardData().type, item->getAwardData().id, item->getAwardData().count});
        return out;
    }

    ScreenHarness screen;
    tessel::CommData* data = nullptr;
};

} // namespace screentest
