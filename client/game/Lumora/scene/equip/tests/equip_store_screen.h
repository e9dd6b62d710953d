// The equipment store and the fragment scene on the real client, headless
// through the screen harness, after the login road on the stand-in's "play":
// helpers write a store and fragments over the player, show either scene with
// parameters, tap a row's sprites where they stand in the list and read what
// the scenes show. Each case runs in a process of its own (one root per process).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "../../pve/tests/road_screen.h"
#include "CSprite.h"
#include "ConfigManager.h"
#include "EquipCommInfo.h"
#include "EquipPartComposePanel.h"
#include "EquipPartItem.h"
#include "EquipPartScene.h"
#include "EquipSellPanel.h"
#include "EquipStoreScene.h"
#include "EquipItem.h"
#include "EquipPlayer.h"
#include "List.h"
#include "StandinEquipStoreScenario.h"
#include "StringItem.h"
#include "StudioDialog.h"

namespace equipstoretest {

using namespace tessel;
using screentest::ScreenHarness;

class EquipStoreScreenTest : public hometest::HomeScreenTest {
protected:
    // The home on "play", then the equipment player written over the model, with the
    // stand-in's sale and compose answers for its pieces and fragments.
    bool enterEquipment() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        EquipPlayer::fill(*data());
        answerHeldPieces();
        return true;
    }
    // The store as the login data holds it, (id, level) by piece; the model's lists follow.
    void setStore(const std::vector<std::pair<int32_t, int32_t>>& pieces) {
        std::map<int32_t, std::vector<ORVL::TEquipmentDb>> held;
        for (const auto& [id, level] : pieces) {
            ORVL::TEquipmentDb piece;
            piece.equipId = id;
            piece.level = level;
            held[data()->m_stConfData.equipments.at(id).posType].push_back(piece);
        }
        data()->m_stLoginData.equipStore = held;
        data()->updateEquipStore(held);
    }
    // Fragments held, by the id of the piece they compose into.
    void setParts(const std::map<int32_t, int32_t>& parts) {
        data()->m_stLoginData.equipParts = parts;
        data()->sortEquipPartStore();
    }
    void setMarker(const char* key, int32_t value) { data()->m_mapLocalConfig[key][0] = value; }
    int32_t marker(const char* key) { return data()->m_mapLocalConfig[key][0]; }
    // The stand-in's sale and compose answers for the store and fragments held now.
    void answerHeldPieces() {
        standin::addEntries(server().scenario(),
                            standin::equipStoreReplies(data()->m_stLoginData, data()->m_stConfData));
    }

    EquipStoreScene* showStore(int arg, int returnScene = 0) {
        TScenePara para;
        para.arg = arg;
        para.returnScene = returnScene;
        showAfresh(SCENE_EQUIP_STORE, &para, true);
        return store();
    }
    EquipStoreScene* store() { return screen.currentScene<EquipStoreScene>(SCENE_EQUIP_STORE); }
    EquipPartScene* showParts(int arg, int returnScene = 0) {
        TScenePara para;
        para.arg = arg;
        para.returnScene = returnScene;
        showAfresh(SCENE_EQUIP_PART, &para, true);
        return parts();
    }
    EquipPartScene* parts() { return screen.currentScene<EquipPartScene>(SCENE_EQUIP_PART); }

    template <class Row> static std::vector<Row*> rowsOf(List* list) {
        std::vector<Row*> out;
        for (Component* c : list->getList())
            if (auto* row = dynamic_cast<Row*>(c))
                out.push_back(row);
        return out;
    }
    // Taps sprite `number` of a row of the list: the row scrolled into view first.
    void tapRowSprite(List* list, StudioWindow* row, int number) {
        ASSERT_NE(row, nullptr);
        CSprite* sprite = ScreenHarness::spriteOf(row, number);
        ASSERT_NE(sprite, nullptr) << "row sprite " << number;
        ASSERT_TRUE(sprite->isVisible()) << "row sprite " << number << " hidden";
        const int top = row->getY() + list->m_nViewPortY;
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        list->updateView();
        screen.tick();
        tapAt(list->getX() + row->getX() + sprite->getX(), list->getY() + row->getY() + sprite->getY(),
              sprite->getWidth(), sprite->getHeight());
        screen.tick();
    }
    // Taps sprite `number` of a pop-up panel where it stands.
    void tapPanelSprite(StudioWindow* panel, int number) {
        ASSERT_NE(panel, nullptr);
        tapSprite(panel, number, panel->getX(), panel->getY());
        screen.tick();
    }
    // A label's text as written, the runs of a rich text joined.
    static std::string text(StringItem* label) { return roadtest::labelText(label); }
    // Whether the panel stands on the scene's pop-ups.
    static bool open(Component* scene, Component* panel) { return scene->hasPopComponent(panel); }
    // The request's record as the stand-in received it: the last one of cmd.
    template <typename T> T lastRequest(uint32_t cmd) {
        std::vector<standin::RecordedRequest> sent = requestsOf(cmd);
        return sent.empty() ? T() : recordOf<T>(sent.back());
    }
};

} // namespace equipstoretest
