// The world map on the real client, headless through the screen harness, after
// the login road on the stand-in server's "play" scenario. Helpers show the
// world map with any parameters, find its pages and entries, set the player's
// map records, read the stories it started and what the server saw. Each case
// runs in a process of its own (one root per process); table-like cases share
// that one client.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../../comm/tests/home_screen.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommandTable.h"
#include "ConfigManager.h"
#include "LevelMapEntry.h"
#include "PveRoadPanels.h"
#include "SceneRegistry.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "WorldMapPannel.h"
#include "WorldMapScene.h"
#include "WorldMapTreasurePannel.h"

namespace worldmaptest {

using namespace tessel;
using screentest::ScreenHarness;

class WorldMapScreenTest : public hometest::HomeScreenTest {
protected:
    static constexpr int kNoKey = -7;
    static constexpr int kDragY = 95;

    WorldMapScene* worldMap() { return screen.currentScene<WorldMapScene>(SCENE_WORLD_MAP); }
    // Shows the world map afresh (its showMap and showNotify run) with para, pushed.
    WorldMapScene* showWorldMap(const TScenePara* para = nullptr) {
        showAfresh(SCENE_WORLD_MAP, para, true);
        return worldMap();
    }
    WorldMapScene* showWorldMap(int arg, int arg2, int mode) {
        TScenePara para;
        para.arg = arg;
        para.arg2 = arg2;
        para.mode = mode;
        return showWorldMap(&para);
    }
    // The scene made and cached without being shown, so a case can set its story player idle first.
    WorldMapScene* cachedWorldMap() {
        return dynamic_cast<WorldMapScene*>(SceneManager::getInstance()->getScene(SCENE_WORLD_MAP));
    }
    WorldMapPannel* page(WorldMapScene* w, int n) { return dynamic_cast<WorldMapPannel*>(w->getPage(n)); }
    LevelMapEntry* entry(WorldMapScene* w, int mapId) {
        WorldMapPannel* p = w->getCurrPage();
        return p != nullptr ? p->getLvlMapEntry(mapId) : nullptr;
    }
    // The story player idle with keys no story uses, so the next start shows in its keys.
    static void idleStory(WorldMapScene* w) {
        w->m_pStoryPlay->m_nStep = StoryPlay::STORY_STEP_IDLE;
        w->m_pStoryPlay->m_nTrigKey1 = w->m_pStoryPlay->m_nTrigKey2 = kNoKey;
    }
    static std::pair<int, int> storyKeys(WorldMapScene* w) {
        return {w->m_pStoryPlay->m_nTrigKey1, w->m_pStoryPlay->m_nTrigKey2};
    }

    ORVL::TPveMapDb& record(int mapId) { return data()->m_stProfile.pveStat.maps[mapId]; }
    void setProgress(int mapId, int progress) { record(mapId).passedCount = progress; }
    void dropRecord(int mapId) { data()->m_stProfile.pveStat.maps.erase(mapId); }
    int32_t marker() {
        auto& config = data()->m_mapLocalConfig[WorldMapScene::kMarkerKey];
        auto it = config.find(data()->m_nZoneId);
        return it == config.end() ? 0 : it->second;
    }
    void setMarker(int32_t mapId) { data()->m_mapLocalConfig[WorldMapScene::kMarkerKey][data()->m_nZoneId] = mapId; }

    // Taps a component of the current page (pages rest at the scene's origin).
    void tapOnPage(Component* c) { tapComponent(c); }
    // A left drag across the page (the next chapter comes in), then frames until the
    // move ends; along a line above the entry slots, so its release taps no entry.
    void dragLeft() {
        screen.touchDown(600, kDragY);
        screen.tick();
        screen.touchMove(400, kDragY);
        screen.tick();
        screen.touchMove(200, kDragY);
        screen.tick();
        screen.touchUp(200, kDragY);
        settle();
    }
    void dragRight() {
        screen.touchDown(200, kDragY);
        screen.tick();
        screen.touchMove(400, kDragY);
        screen.tick();
        screen.touchMove(600, kDragY);
        screen.tick();
        screen.touchUp(600, kDragY);
        settle();
    }
    // Frames until a move ends (a tap or release reaches the scene on the next frame).
    void settle() {
        WorldMapScene* w = worldMap();
        ASSERT_NE(w, nullptr);
        screen.tick();
        ASSERT_TRUE(screen.tickUntil([&] { return !w->isMoving(); }, 60));
        screen.tick();
    }
    // The next-chapter tip: whether it is up, and whether it was filled for a
    // chapter (its first line names the chapter's last map; the tip keeps the
    // lines of its last show).
    static bool tipOpen(WorldMapScene* w) {
        return w->m_pNextSectionTip != nullptr && w->hasPopComponent(w->m_pNextSectionTip);
    }
    static std::string joinedText(StringItem* label) {
        if (label->getString() != nullptr)
            return label->getString();
        std::string joined;
        for (int i = 0; i < label->getComponentsCount(); ++i)
            if (auto* run = dynamic_cast<StringItem*>(label->getComponent(i)))
                joined += joinedText(run);
        return joined;
    }
    bool tipFor(WorldMapScene* w, int chapter) {
        const auto& sections = data()->m_stConfData.pveMapIdsBySection;
        auto maps = sections.find(chapter);
        if (w->m_pNextSectionTip == nullptr || maps == sections.end() || maps->second.empty())
            return false;
        ORVL::TPveMapCF last;
        if (root()->m_pConfigManager->getPveMapCF(maps->second.back(), last) == -1)
            return false;
        return joinedText(w->m_pNextSectionTip->m_pClearLine).find(last.name) != std::string::npos;
    }
    // Taps a close sprite (3 or 5) of the tip.
    void closeTip(WorldMapScene* w, int sprite = 5) {
        CPveNextSectionTip* tip = w->m_pNextSectionTip;
        ASSERT_NE(tip, nullptr);
        tapSprite(tip, sprite, tip->getX(), tip->getY());
    }
    // Replaces a scene index with a placeholder, so a switch shows its parameters.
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
    struct Landing {
        ESceneIndex index = ESceneIndex(0);
        int arg = 0, arg2 = 0, mode = 0;
        bool pushed = false;
    };
    Landing landing() {
        Landing l;
        if (PlaceholderScene* p = placeholder()) {
            l.index = p->getSceneIndex();
            l.arg = p->getShownPara().arg;
            l.arg2 = p->getShownPara().arg2;
            l.mode = p->getShownPara().mode;
            l.pushed = !history().empty() && history().back() == l.index;
        }
        return l;
    }
};

} // namespace worldmaptest
