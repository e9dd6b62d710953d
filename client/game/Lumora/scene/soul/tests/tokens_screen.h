// The token scene on the real client, headless through the screen harness,
// after the login road on the stand-in's "play": with the tokens player written
// over play's model (the scene's tables) or on play as it stands (the walk).
// Helpers show the scene afresh, find its cells, tap them, its sprites and its
// pages where the player sees them, and read what the stand-in saw.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "CProject.h"
#include "CSprite.h"
#include "List.h"
#include "SceneRegistry.h"
#include "SoulContainer.h"
#include "SoulDetailWindowTab1.h"
#include "SoulDetailWindowTab2.h"
#include "SoulPanel.h"
#include "SoulScene.h"
#include "SoulSubContainer.h"
#include "StudioFormat.h"
#include "TokensPlayer.h"

namespace tokenstest {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class TokensScreenTest : public HomeScreenTest {
protected:
    // The home with its queries answered, then the tokens player over play's model;
    // the token scene is made anew, so its buckets come from the fixture's species.
    bool enterAsTokensPlayer() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        TokensPlayer::addConf(data()->m_stConfData);
        TokensPlayer::addPlayer(*data());
        setFreeDraw(false);
        SceneManager::getInstance()->clearScene(SCENE_SOUL);
        return true;
    }
    // The scenes the token scene opens stay placeholders here, so their parameters are read.
    void placeholdersAround() {
        for (ESceneIndex index : {SCENE_PET_MAIN, SCENE_SHOP, SCENE_TARGET, SCENE_EXCHANGE, SCENE_OWN_PET}) {
            SceneRegistry::registerScene(index, {});
            SceneManager::getInstance()->clearScene(index);
        }
    }
    // A free draw ready (the ten-draw's count and interval allow one) or none.
    void setFreeDraw(bool ready) {
        auto& conf = data()->m_stConfData.commConf;
        conf["lottery_soul_cd_free_times"] = ready ? "1" : "0";
        conf["lottery_soul_cd_free_interval"] = "0";
        conf["lottery_ten_thousand_cd_pay_times"] = "0";
        conf["lottery_soul_cd_pay_times"] = "0";
        data()->m_stProfile.lotteryActs[ORVL::LOTTERY_SOUL_TEN] = ORVL::TLotteryActDb();
    }

    SoulScene* tokens() { return screen.currentScene<SoulScene>(SCENE_SOUL); }
    SoulScene* showTokens(const TScenePara* para = nullptr, bool push = true) {
        showAfresh(SCENE_SOUL, para, push);
        screen.tick();
        return tokens();
    }
    // A token scene built anew (the scene manager drops the old one) and shown.
    SoulScene* rebuildTokens(const TScenePara* para = nullptr) {
        showAfresh(SCENE_EXCHANGE, nullptr, false);
        SceneManager::getInstance()->clearScene(SCENE_SOUL);
        screen.tick();
        return showTokens(para);
    }
    static TScenePara* para(TScenePara& p, int arg, int arg2, int returnScene, int mode) {
        p.arg = arg;
        p.arg2 = arg2;
        p.returnScene = returnScene;
        p.mode = mode;
        return &p;
    }

    SoulPanel* cellOf(int speciesId) { return tokens()->m_pSoulContainer->getSoulById(speciesId); }
    std::vector<int> shownIds() {
        std::vector<int> ids;
        for (SoulPanel* c : tokens()->m_pSoulContainer->cells())
            ids.push_back(c->m_nSpeciesId);
        return ids;
    }
    // Cells per row, in row order.
    std::vector<size_t> rowSizes() {
        std::vector<size_t> sizes;
        for (Component* row : tokens()->m_pSoulContainer->m_pList->getList())
            if (auto* r = dynamic_cast<SoulSubContainer*>(row))
                sizes.push_back(r->m_vCells.size());
        return sizes;
    }
    // Taps the middle of a species' cell where the grid of the scene (the token scene
    // on show when null) shows it.
    void tapCell(int speciesId, SoulScene* scene = nullptr) {
        SoulContainer* grid = (scene != nullptr ? scene : tokens())->m_pSoulContainer;
        List* list = grid->m_pList;
        for (Component* c : list->getList()) {
            auto* row = dynamic_cast<SoulSubContainer*>(c);
            if (row == nullptr)
                continue;
            for (SoulPanel* cell : row->m_vCells) {
                if (cell->m_nSpeciesId != speciesId)
                    continue;
                // A row below the list's view is scrolled into it first.
                if (row->getY() < 0 || row->getY() + row->getHeight() > list->getHeight()) {
                    list->setViewPortY(std::max(0, std::min(row->getY() + list->m_nViewPortY, list->getMaxViewPortY())));
                    list->updateView();
                    screen.tick();
                }
                screen.tap(grid->getX() + list->getX() + row->getX() + cell->getX() + cell->getWidth() / 2,
                           grid->getY() + list->getY() + row->getY() + cell->getY() + cell->getHeight() / 2);
                screen.tick();
                return;
            }
        }
        ADD_FAILURE() << "no cell of species " << speciesId;
    }
    void tapTokens(int tag) {
        tapSprite(tokens(), tag);
        screen.tick();
    }
    CSprite* sprite(int tag) { return ScreenHarness::spriteOf(tokens(), tag); }
    int frameOf(int tag) { return sprite(tag) != nullptr ? sprite(tag)->GetSubIndex() : -1; }
    int currentTag() { return tokens()->m_pCurrentTab != nullptr ? tokens()->m_pCurrentTab->m_nType : -1; }
    // The recruit button of the species page.
    void tapRecruit() {
        SoulDetailWindowTab1* page = tokens()->m_pSpeciesPage;
        tapSprite(page, SoulDetailWindowTab1::kTagRecruit, page->getX(), page->getY());
        screen.tick();
    }
    // A label's text as written: a rich text keeps each markup run in a child label.
    static std::string textOf(StringItem* label) {
        if (label == nullptr)
            return std::string();
        if (label->getString() != nullptr && *label->getString() != '\0')
            return label->getString();
        std::string joined;
        for (int i = 0; i < label->getComponentsCount(); ++i)
            if (auto* run = dynamic_cast<StringItem*>(label->getComponent(i)))
                joined += textOf(run);
        return joined;
    }
    bool isPlaceholder(ESceneIndex index) { return placeholder() != nullptr && placeholder()->getSceneIndex() == index; }
    // Width and height of action index of a project object.
    std::pair<int, int> sizeOf(int object, int action) {
        CABase* o = screen.mainProject()->GetObject(object, TYPE_SPRITE);
        CABase* a = o != nullptr ? o->GetAction(action) : nullptr;
        return a != nullptr ? std::make_pair(a->getWidth(), a->getHeight()) : std::make_pair(-1, -1);
    }
    bool copyOf(Component* c, int object, int action) {
        CABase* o = screen.mainProject()->GetObject(object, TYPE_SPRITE);
        CABase* source = o != nullptr ? o->GetAction(action) : nullptr;
        auto* a = dynamic_cast<CABase*>(c);
        return a != nullptr && source != nullptr && a->m_nId == source->m_nId;
    }
};

} // namespace tokenstest
