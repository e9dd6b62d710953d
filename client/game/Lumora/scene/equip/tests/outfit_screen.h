// The secret-book and beauty change scenes and their detail pop-ups on the
// real client, headless through the screen harness, after the login road on
// the stand-in's "play", with the outfit player written over the model and the
// stand-in answering 30, 31, 40 and 41. Helpers show a scene with its
// parameters, tap a row's or a pop-up's sprites and read what was sent.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "CAction.h"
#include "GeneralMsg.h"
#include "List.h"
#include "OutfitPlayer.h"
#include "PetMainScene.h"
#include "StandinOutfitScenario.h"
#include "StudioDialog.h"

namespace outfittest {

using namespace tessel;
using screentest::ScreenHarness;

class OutfitScreenTest : public hometest::HomeScreenTest {
protected:
    using P = OutfitPlayer;

    bool enter() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        P::fill(*data());
        data()->m_nPendingTeamPos = 1;
        standin::addEntries(server().scenario(), standin::outfitReplies());
        return true;
    }
    // Refused requests answer code once, then the standing code-0 answers return.
    void refuseNext() { standin::addEntries(server().scenario(), standin::outfitErrorReplies(P::kRefusedCode, true)); }
    bool answered(uint32_t cmd, size_t count) {
        return pumpUntilAnswered(cmd, count) && screen.tickUntil([&] { return idle(); });
    }
    template <class T> T lastRequest(uint32_t cmd) {
        const auto sent = requestsOf(cmd);
        EXPECT_FALSE(sent.empty()) << cmd;
        return sent.empty() ? T() : recordOf<T>(sent.back());
    }
    std::string uid() { return std::to_string(data()->m_stLoginParam.uid); }

    PetMainScene* showFormation() {
        TScenePara para;
        para.mode = 100;
        showAfresh(SCENE_PET_MAIN, &para, true);
        return screen.currentScene<PetMainScene>(SCENE_PET_MAIN);
    }
    template <class Row> std::vector<Row*> rowsOf(List* list) {
        std::vector<Row*> out;
        for (Component* c : list->getList())
            out.push_back(dynamic_cast<Row*>(c));
        return out;
    }
    // Taps sprite number of row index where it stands in the list.
    void tapRow(List* list, size_t index, int number) {
        ASSERT_LT(index, list->getList().size());
        auto* row = dynamic_cast<StudioWindow*>(list->getList()[index]);
        ASSERT_NE(row, nullptr);
        CSprite* sprite = ScreenHarness::spriteOf(row, number);
        ASSERT_NE(sprite, nullptr) << "row sprite " << number;
        const int top = row->getY() + list->m_nViewPortY;
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        list->updateView();
        screen.tick();
        tapAt(list->getX() + row->getX() + sprite->getX(), list->getY() + row->getY() + sprite->getY(),
              sprite->getWidth(), sprite->getHeight());
        screen.tick();
    }
    // Taps a sprite of a pop-up where it stands.
    void tapPanel(StudioWindow* panel, int number) {
        ASSERT_TRUE(screen.tapSprite(panel, number, panel->getX(), panel->getY())) << "sprite " << number;
        screen.tick();
    }
    void tapChild(StudioWindow* window, Component* c) {
        ASSERT_NE(c, nullptr);
        tapAt(window->getX() + c->getX(), window->getY() + c->getY(), c->getWidth(), c->getHeight());
        screen.tick();
    }
    // The copied actions (icons, portraits, markers) standing directly on window.
    static std::vector<CAction*> actionsOn(Component* window) {
        std::vector<CAction*> out;
        for (int i = 0; i < window->getComponentsCount(); ++i)
            if (auto* a = dynamic_cast<CAction*>(window->getComponent(i)))
                out.push_back(a);
        return out;
    }
    static int copiesOnPopups(SceneBase* owner, Component* panel) {
        int n = 0;
        for (int i = 0; i < owner->getPopComponentsCount(); ++i)
            n += owner->getPopComponent(i) == panel ? 1 : 0;
        return n;
    }
    static bool visibleSprite(StudioWindow* w, int layer, int id) {
        CABase* b = w->getBaseInLayout(layer, id);
        return b != nullptr && b->isVisible();
    }
    void expectRefusalDialog(SceneBase* s) {
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(screen.joinedTexts(s->m_pOkDialog), P::kRefusedText);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(s->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        tapSprite(s->m_pOkDialog, 2, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
        screen.tick();
        EXPECT_EQ(s->m_pOkDialog, nullptr);
    }
};

} // namespace outfittest
