// The map treasure scene and the map award panel on the real client, headless
// through the screen harness, after the login road on the stand-in server's
// "play" scenario. The player's campaign is then replaced by one of the
// campaign builder: chapter 1 of eight maps, chapter 2 of seven, chapter 3 of
// five, every map cleared but map 8 (stage 5) and map 7 (no record), with
// chests of every kind on chapter 1 (map 1: two of six claimed; map 2: all six
// claimed; map 3: none; map 4: six with only card 0 unclaimed; map 5: eight;
// map 6: seven), chapter 1's eight chips and two shovels ("挖宝铲"). Helpers
// show the scene, tap its markers, the panel's buttons and cards, answer
// commands 10 and 11 through the stand-in and read the toasts and dialogs.
// Each case runs in a process of its own; table-like cases share that client.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CLevelMapTreasureEntry.h"
#include "CMapTreasureScene.h"
#include "CPveTreasureTipPanel.h"
#include "CampaignBuilder.h"
#include "MapAwardPanel.h"
#include "PointsScene.h"
#include "StandinScenarioWriter.h"
#include "TextItem.h"
#include "world_map_screen.h"

namespace treasuretest {

using namespace tessel;
using screentest::ScreenHarness;

// How often key occurs in a captured log.
inline int lineCount(const std::string& log, const std::string& key) {
    int n = 0;
    for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1))
        ++n;
    return n;
}

class MapTreasureScreenTest : public worldmaptest::WorldMapScreenTest {
protected:
    static constexpr int kShovels = 2;
    static constexpr const char* kShovelName = "挖宝铲";

    // The home on "play", then the campaign above in place of "play"'s.
    bool enterWithCampaign() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        useCampaign();
        return true;
    }
    // The campaign above again, over whatever a case changed (chapter marks too).
    void useCampaign() {
        data()->m_stLoginData.mapTreasures.clear();
        CampaignBuilder b(data()->m_stConfData, data()->m_stProfile, data()->m_stLoginData);
        b.clearCampaign().shovelRow(kShovelName).standardMaps(1, 1, 8).standardMaps(2, 9, 7).standardMaps(3, 16, 5);
        for (int m = 1; m <= 20; ++m)
            if (m != 7)
                b.mapRecord(m, m == 8 ? 5 : 10);
        b.chestOf(1, 6, {0, 1}).chestOf(2, 6, {0, 1, 2, 3, 4, 5}).chestOf(4, 6, {1, 2, 3, 4, 5});
        b.chestOf(5, 8).chestOf(6, 7);
        for (int m = 1; m <= 8; ++m)
            b.item(CampaignBuilder::chipOf(m), 1);
        b.item(CampaignBuilder::kShovel, kShovels);
        data()->m_stConfData = b.conf();
        data()->m_stProfile = b.profile();
        data()->m_stLoginData = b.loginData();
    }

    CMapTreasureScene* treasure() { return screen.currentScene<CMapTreasureScene>(SCENE_MAP_TREASURE); }
    // Shows the scene afresh with the chapter (and mode), pushed; null para with chapter < 0.
    CMapTreasureScene* showTreasure(int chapter, int mode = 0) {
        if (chapter < 0) {
            showAfresh(SCENE_MAP_TREASURE, nullptr, true);
            return treasure();
        }
        TScenePara para;
        para.arg2 = chapter;
        para.mode = mode;
        showAfresh(SCENE_MAP_TREASURE, &para, true);
        return treasure();
    }
    ORVL::TPveMapDb& record(int mapId) { return data()->m_stProfile.pveStat.maps[mapId]; }
    static CLevelMapTreasureEntry* marker(CMapTreasureScene* t, int mapId) {
        auto it = t->m_mapTreasureEntries.find(mapId);
        return it != t->m_mapTreasureEntries.end() ? it->second : nullptr;
    }
    static std::string text(StringItem* label) {
        return label != nullptr && label->getString() != nullptr ? label->getString() : std::string();
    }
    static std::string dialogText(StudioDialog* dialog) {
        auto* body = dialog != nullptr ? dynamic_cast<TextItem*>(dialog->m_pDialogItem) : nullptr;
        return body != nullptr ? body->getString() : std::string();
    }
    // Closes the ok dialog of the scene, if any.
    static void dropOkDialog(SceneBase* s) {
        s->hideWaitingDialog();
        if (s->m_pOkDialog != nullptr)
            s->removePopComponent(s->m_pOkDialog);
    }

    // Taps a marker (the scene lies at the screen's origin).
    void tapMarker(CMapTreasureScene* t, int mapId) { tapComponent(marker(t, mapId)); }
    void tapPanelSprite(MapAwardPanel* p, int sprite) { tapSprite(p, sprite, p->getX(), p->getY()); }
    void tapCard(MapAwardPanel* p, int index) {
        MapAwardItem* card = p->m_pContainer->getAwardItem(index);
        ASSERT_NE(card, nullptr) << index;
        tapComponent(card, p->getX() + p->m_pContainer->getX(), p->getY() + p->m_pContainer->getY());
    }

    // The stand-in's next answer of command 10 or 11: code, and the chest it carries.
    void answerNext(uint32_t cmd, int code, const std::vector<ORVL::TPveMapAward>& chest = {}) {
        ORVL::TPveMapAwardParamOut out;
        out.chests = chest;
        server().scenario().queueReply(cmd, standin::recordReply(cmd, out, code).reply);
    }
    // Pumps until the request is answered and the reply has reached the scene.
    bool pumpAnswer(uint32_t cmd, size_t before) {
        if (!pumpUntilAnswered(cmd, before + 1))
            return false;
        screen.tick(2);
        return true;
    }
    // The story player idle with keys no story uses, so the next start shows in its keys.
    static void idleStory(CMapTreasureScene* t) {
        t->m_pStoryPlay->m_nStep = StoryPlay::STORY_STEP_IDLE;
        t->m_pStoryPlay->m_nTrigKey1 = t->m_pStoryPlay->m_nTrigKey2 = kNoKey;
    }
    static std::pair<int, int> storyKeys(CMapTreasureScene* t) {
        return {t->m_pStoryPlay->m_nTrigKey1, t->m_pStoryPlay->m_nTrigKey2};
    }
};

} // namespace treasuretest
