// The token composing screens on the real client, headless through the screen
// harness, after the login road on the stand-in's "play", with the composing
// player written over play's. Helpers show the recipe scene with its opening
// parameters, tap its tabs, cells and buttons where the player sees them, tell
// the pictures apart by the size of the project action they were copied from,
// read the pop-ups and what the stand-in saw, and answer the next request once.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "CAction.h"
#include "CProject.h"
#include "CScene.h"
#include "PlaceholderScene.h"
#include "SceneRegistry.h"
#include "ScrollList.h"
#include "SoulComposePlayer.h"
#include "StandinScenarioWriter.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StudioDialog.h"
#include "StudioFormat.h"
#include "Target.h"
#include "TargetCells.h"

namespace composetest {

using namespace tessel;
using screentest::ScreenHarness;
using P = SoulComposePlayer;

class ComposeScreenTest : public hometest::HomeScreenTest {
protected:
    // The home, then the composing player over play's model once the home's queries are answered.
    bool enterAsComposer() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        P::addConf(data()->m_stConfData);
        P::addPlayer(*data());
        data()->m_stProfile.masterId = 0; // story lines of the first table
        return true;
    }
    // The scenes these screens open stay placeholders, so their parameters are read.
    void placeholdersAround(std::vector<ESceneIndex> indices) {
        for (ESceneIndex index : indices) {
            SceneRegistry::registerScene(index, {});
            SceneManager::getInstance()->clearScene(index);
        }
    }
    bool isPlaceholder(ESceneIndex index) {
        return placeholder() != nullptr && screen.current() == SceneManager::getInstance()->getScene(index);
    }

    // The recipe scene built anew and shown with the parameters (none when arg2 is -1).
    Target* openRecipes(int arg2 = -1, int returnScene = 0, int arg = 0) {
        showAfresh(kNeutralScene, nullptr, false);
        SceneManager::getInstance()->clearScene(SCENE_TARGET);
        TScenePara para;
        para.arg = arg;
        para.arg2 = arg2;
        para.returnScene = returnScene;
        screen.showScene(SCENE_TARGET, arg2 == -1 ? nullptr : &para, false);
        screen.tick();
        return recipes();
    }
    Target* recipes() { return screen.currentScene<Target>(SCENE_TARGET); }

    std::vector<int32_t> recipeIds() {
        std::vector<int32_t> ids;
        for (TargetSoul* cell : recipes()->m_vRecipeCells)
            ids.push_back(cell->getIntValue(0));
        return ids;
    }
    TargetSoul* cellOf(int32_t targetId) {
        for (TargetSoul* cell : recipes()->m_vRecipeCells)
            if (cell->getIntValue(0) == targetId)
                return cell;
        return nullptr;
    }
    void tapRecipe(int32_t targetId) {
        TargetSoul* cell = cellOf(targetId);
        ASSERT_NE(cell, nullptr) << "no cell of " << targetId;
        ScrollList* list = recipes()->m_pRecipeList;
        tapAt(list->getX() + cell->getX(), list->getY() + cell->getY(), cell->getWidth(), cell->getHeight());
        screen.tick();
    }
    void tapTab(int sprite) {
        tapSprite(recipes(), sprite);
        screen.tick();
    }
    void tapCompose() {
        tapComponent(recipes()->m_pComposeBtn);
        screen.tick();
    }

    // Whether c is a copy of that action of the project object.
    bool copyOf(Component* c, int object, int action) {
        CABase* o = screen.mainProject()->GetObject(object, TYPE_SPRITE);
        CABase* source = o != nullptr ? o->GetAction(action) : nullptr;
        auto* copy = dynamic_cast<CABase*>(c);
        return copy != nullptr && source != nullptr && copy->m_nId == source->m_nId;
    }
    static std::string text(StringItem* label) {
        return label != nullptr && label->getString() != nullptr ? label->getString() : std::string();
    }

    // The next request of cmd is answered once with the record and the code.
    template <typename T> void answerOnce(uint32_t cmd, const T& record, int code = 0) {
        server().scenario().queueReply(cmd, standin::recordReply(cmd, record, code).reply);
    }
    bool answered(uint32_t cmd, size_t count) {
        return pumpUntilAnswered(cmd, count) && screen.pumpRequestsUntil([&] { return idle(); });
    }

    // The story line up now on the scene, its dialogue id, and a tap that closes it.
    StoryDialogPanel* storyLine(SceneBase* scene, StoryPlay* play) {
        if (play == nullptr || !scene->hasPopComponent(play->m_pDialogPanel))
            return nullptr;
        return play->m_pDialogPanel;
    }
    void closeLine(SceneBase* scene, StoryPlay* play, int32_t dialogId) {
        StoryDialogPanel* line = storyLine(scene, play);
        ASSERT_NE(line, nullptr) << "no line " << dialogId;
        EXPECT_EQ(line->getIntValue(0), dialogId);
        tapComponent(line);
        screen.tick();
    }
    std::string okDialogText(SceneBase* scene) {
        return scene != nullptr && scene->m_pOkDialog != nullptr ? screen.joinedTexts(scene->m_pOkDialog)
                                                                  : std::string();
    }
    void closeOkDialog(SceneBase* scene) {
        if (scene != nullptr && scene->m_pOkDialog != nullptr) {
            screen.tapSprite(scene->m_pOkDialog, 1, scene->m_pOkDialog->getX(), scene->m_pOkDialog->getY());
            screen.tick();
        }
    }
};

} // namespace composetest
