// The fusion scene and the equipment pool scenes on the real client, headless
// through the screen harness, after the login road on the stand-in's "play",
// with the fusion player over the model and the stand-in answering melts (217)
// and refines (28). Helpers tap the cells of the two-to-a-row lists where they
// stand and swap a scene for a placeholder to read where a button leads.
#pragma once

#include "equip_store_screen.h"

#include "EquipFusionScene.h"
#include "EquipLineItem.h"
#include "EquipPoolItem.h"
#include "EquipPoolLine.h"
#include "EquipPoolScene.h"
#include "EquipPoolUpgradeScene.h"
#include "FusionItem.h"
#include "FusionLine.h"
#include "FusionPlayer.h"
#include "PlaceholderScene.h"
#include "SceneRegistry.h"
#include "StandinFusionScenario.h"

namespace fusiontest {

using namespace tessel;
using screentest::ScreenHarness;

class FusionScreenTest : public equipstoretest::EquipStoreScreenTest {
protected:
    // The home on "play", then the fusion player over the model with the stand-in's
    // answers for its store and pools.
    bool enterFusion() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        FusionPlayer::fill(*data());
        data()->m_stConfData.errorMessages[standin::kFusionErrorCode] = standin::kFusionErrorText;
        answerFusion();
        return true;
    }
    void answerFusion() {
        standin::addEntries(server().scenario(), standin::fusionReplies(data()->m_stLoginData, data()->m_stConfData));
    }
    void refuseNext() { standin::addEntries(server().scenario(), standin::fusionErrorReplies(true)); }
    // Lets the request out and its reply reach the screen.
    bool answered(uint32_t cmd, size_t count) {
        return pumpUntilAnswered(cmd, count) && screen.tickUntil([&] { return idle(); });
    }

    EquipFusionScene* showFusion(const TScenePara* para = nullptr) {
        showAfresh(SCENE_EQUIP_FUSION, para, true);
        return screen.currentScene<EquipFusionScene>(SCENE_EQUIP_FUSION);
    }
    EquipFusionScene* showFusionWith(int32_t id, int32_t level, int32_t mode) {
        TScenePara para;
        para.arg = id;
        para.arg2 = level;
        para.mode = mode;
        return showFusion(&para);
    }
    // The cells of a fusion list, row by row.
    static std::vector<FusionItem*> cellsOf(List* list) {
        std::vector<FusionItem*> out;
        for (Component* c : list->getList())
            if (auto* line = dynamic_cast<FusionLine*>(c))
                out.insert(out.end(), line->m_vItems.begin(), line->m_vItems.end());
        return out;
    }
    static FusionItem* cellOf(List* list, int32_t id, int32_t level) {
        for (FusionItem* cell : cellsOf(list))
            if (cell->getIntValue(0) == id && cell->getIntValue(1) == level)
                return cell;
        return nullptr;
    }
    // The row of the list holding the cell: a fusion row or a pool upgrade row.
    static Component* rowOf(List* list, Component* cell) {
        for (Component* r : list->getList()) {
            if (auto* line = dynamic_cast<FusionLine*>(r)) {
                for (FusionItem* c : line->m_vItems)
                    if (c == cell)
                        return r;
            } else if (auto* pool = dynamic_cast<EquipPoolLine*>(r)) {
                for (EquipLineItem* c : pool->m_pCells)
                    if (c == cell)
                        return r;
            }
        }
        return nullptr;
    }
    // Taps a cell of a list row where it stands, the row scrolled into view first.
    void tapCell(List* list, Component* cell) {
        ASSERT_NE(cell, nullptr);
        Component* row = rowOf(list, cell);
        ASSERT_NE(row, nullptr) << "the cell is in a row of the list";
        const int top = row->getY() + list->m_nViewPortY;
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        list->updateView();
        screen.tick();
        tapAt(list->getX() + row->getX() + cell->getX(), list->getY() + row->getY() + cell->getY(), cell->getWidth(),
              cell->getHeight());
        screen.tick();
    }
    // Taps a layout-1 sprite of a scene.
    void tapSceneSprite(SceneBase* scene, int id) {
        tapSprite(scene, id);
        screen.tick();
    }
    // Taps a pool card's enter button where it stands.
    void tapCard(EquipPoolItem* card) {
        ASSERT_NE(card, nullptr);
        tapSprite(card, EquipPoolItem::kEnterButton, card->getX(), card->getY());
        screen.tick();
    }
    // A scene index shows a placeholder from now on, which keeps its parameters.
    void placeholderFor(ESceneIndex index) {
        SceneRegistry::registerScene(index, {});
        SceneManager::getInstance()->clearScene(index);
    }
    void tapDialogButton(StudioDialog* dialog, int index) {
        ASSERT_NE(dialog, nullptr);
        CABase* button = dialog->getBaseInLayout(1, index);
        ASSERT_NE(button, nullptr);
        screen.tap(dialog->getX() + button->getX() + button->getWidth() / 2,
                   dialog->getY() + button->getY() + button->getHeight() / 2);
        screen.tick();
    }
    std::string dialogText(StudioDialog* dialog) { return screen.joinedTexts(dialog); }
};

} // namespace fusiontest
