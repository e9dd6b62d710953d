// The interaction scene on the real client, headless through the screen
// harness against the stand-in server, over the interaction player: helpers
// show the scene with or without parameters (afresh or as a new scene), tap its
// sprites, icons and the tabs' buttons where the player sees them, rub the
// gesture with touch moves, answer its requests with the stand-in's one-shot
// answers and read what the stand-in saw and what the scene shows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BeautyIconItem.h"
#include "BeautyInteractPlayer.h"
#include "BeautyOXPanel.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "CommData.h"
#include "InteractScene.h"
#include "LMGameSystem.h"
#include "SceneBase.h"
#include "List.h"
#include "PlaceholderScene.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "RequestRecords.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "SlipPanel.h"
#include "StandinBeautyInteractScenario.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "icon_strip.h"
#include "SystemManager.h"
#include "Toast.h"
#include "sound_recorder.h"

namespace interactscene {

using namespace tessel;
using P = BeautyInteractPlayer;
using screentest::ScreenHarness;

class InteractScreenTest : public screentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenHarness::Options options;
        editOptions(options);
        // The interaction player logs in as no one: uid 0.
        ASSERT_NO_FATAL_FAILURE(startClient(0, options));
        P::fill(*data);
        data->m_stSetting.soundOn = true;
        // The scenes it opens stay placeholders here, so their parameters are read.
        for (ESceneIndex index : {SCENE_DRINK, SCENE_ANSWER, SCENE_PET_MAIN, SCENE_PET_OPT, SCENE_BUISINESS,
                                  SCENE_FIGHT, SCENE_BEAUTY, SCENE_SHOP, SCENE_HOME})
            SceneRegistry::registerScene(index, {});
    }
    // A case's own changes to the started client (an edited demo project).
    virtual void editOptions(ScreenHarness::Options&) {}

    // The scene on show after a placeholder, pushed; a new scene when fresh.
    InteractScene* show(const TScenePara* para, bool fresh = false) {
        screen.showScene(SCENE_SHOP, nullptr, true);
        screen.tick();
        if (fresh)
            SceneManager::getInstance()->clearScene(SCENE_INTERACT);
        screen.showScene(SCENE_INTERACT, para, true);
        screen.tick();
        return scene();
    }
    InteractScene* show(int beautyId, int mode = 0, bool fresh = false) {
        TScenePara para;
        para.arg = beautyId;
        para.mode = mode;
        return show(&para, fresh);
    }
    InteractScene* scene() { return screen.currentScene<InteractScene>(SCENE_INTERACT); }

    void tapComponent(Component* c, int originX = 0, int originY = 0) {
        ASSERT_TRUE(screen.tapComponent(c, originX, originY)) << "no component";
        screen.tick();
    }
    // The icon of a beauty on the strip, or null.
    BeautyIconItem* iconOf(int id) {
        for (Component* c : scene()->m_pIconList->getList())
            if (auto* icon = dynamic_cast<BeautyIconItem*>(c); icon != nullptr && icon->getIntValue(0) == id)
                return icon;
        return nullptr;
    }
    // Taps the icon where the strip shows it, scrolled into view first.
    void tapIcon(int id) {
        BeautyIconItem* icon = iconOf(id);
        ASSERT_NE(icon, nullptr) << id;
        beautytest::tapStripIcon(screen, scene()->m_pIconList, icon);
    }
    // A button of the intimacy tab, tapped where the tab shows it.
    void tapTabButton(CSprite* button) {
        BeautyOXPanel* tab = scene()->m_pIntimacyPanel;
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        tapComponent(button, tab->getX(), tab->getY());
    }
    // Rubs the gesture back and forth, 30 pixels each way every 50 ms of the clock,
    // until done holds (at most `strokes` moves), then lifts the finger; on the
    // interaction scene shown, or on `on` (a scene deriving from it).
    bool rubUntil(const std::function<bool()>& done, int strokes = 200, InteractScene* on = nullptr) {
        SlipPanel* gesture = (on != nullptr ? on : scene())->m_pSlipPanel;
        const int x = gesture->getX() + gesture->getWidth() / 2;
        const int y = gesture->getY() + gesture->getHeight() / 2;
        screen.touchDown(x, y);
        screen.tick();
        for (int i = 0; i < strokes && !done(); ++i) {
            screen.advance(50);
            screen.touchMove(x + (i % 2 == 0 ? 30 : -30), y);
            screen.tick();
        }
        const bool reached = done();
        screen.touchUp(x, y);
        screen.tick();
        return reached;
    }

    void queue(const standin::ScenarioEntry& e) { server().scenario().queueReply(e.cmd, e.reply); }
    std::vector<standin::RecordedRequest> requestsOf(uint32_t cmd) { return screen.requestsOf(cmd); }
    // Waits until the stand-in has seen count requests of cmd and the reply is in.
    bool answered(uint32_t cmd, size_t count) {
        const bool done = screen.pumpRequestsUntil([&] { return requestsOf(cmd).size() >= count && idle(); });
        screen.tick(2);
        return done;
    }
    // A request the scene's widgets send, sent the way they send it.
    template <typename R> void sendAsWidget(uint32_t cmd, R in) {
        in.uid = std::to_string(data->m_stLoginParam.uid);
        screen.root()->m_pProtocolTransfer->addTask(data->m_pProtocolData->genRequestString(cmd, in), cmd, true, false);
    }

    // The scene's OK dialog says the server's text for the code with 11001 and 12009; its OK closes it.
    void confirmError(SceneBase* s, int code) {
        StudioDialog* dialog = s->m_pOkDialog;
        ASSERT_NE(dialog, nullptr) << "no error dialog for " << code;
        std::string want;
        getErrMsg(code, want);
        EXPECT_NE(screen.joinedTexts(dialog).find(want), std::string::npos) << want;
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(dialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        ASSERT_TRUE(screen.tapSprite(dialog, 1, dialog->getX(), dialog->getY()));
        screen.tick();
        EXPECT_EQ(s->m_pOkDialog, nullptr);
    }
    // The voices played since the recorder was cleared, by file name.
    static int played(const std::string& name) {
        int n = 0;
        for (const lumora_test::SoundRecorder::Call& c : lumora_test::SoundRecorder::recorded())
            n += c.kind == lumora_test::SoundRecorder::Call::Play &&
                 c.path.find("/" + name + ".ogg") != std::string::npos;
        return n;
    }
    // One voice per beauty and kind: "v<id>_<kind>".
    void voices(std::initializer_list<int> ids, std::initializer_list<int> kinds) {
        for (int id : ids)
            for (int kind : kinds)
                data->m_stConfData.beautySounds[id][kind] = {"v" + std::to_string(id) + "_" + std::to_string(kind)};
    }
};

} // namespace interactscene
