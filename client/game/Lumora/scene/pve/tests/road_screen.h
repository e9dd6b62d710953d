// The stage road on the real client, headless through the screen harness, after
// the login road on the stand-in server's "play" scenario (the home's fixture).
// Helpers show the road for a map and a calling scene, find its parts, tap them
// and read the least forms' records. Each case runs in a process of its own
// (one root per process); table-like cases share that one client.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "CAction.h"
#include "CommandTable.h"
#include "ConfigManager.h"
#include "GNOpenMsg.h"
#include "BeautyMsg.h"
#include "CampaignMsg.h"
#include "PointPanel.h"
#include "PointsScene.h"
#include "PveRoadPanels.h"
#include "PveMap.h"
#include "SetPetTeamPanel.h"
#include "StudioDialog.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "app_render.h"

namespace roadtest {

using namespace tessel;
using screentest::ScreenHarness;

class RoadScreenTest : public hometest::HomeScreenTest {
protected:
    // The home, then the road of map shown from caller (0: no parameters).
    PointsScene* enterRoad(int map, int caller = SCENE_WORLD_MAP, int arg2 = 0) {
        if (enterHome() == nullptr)
            return nullptr;
        return showRoad(map, caller, arg2);
    }
    PointsScene* showRoad(int map, int caller = SCENE_WORLD_MAP, int arg2 = 0) {
        TScenePara para;
        para.arg = map;
        para.arg2 = arg2;
        para.returnScene = caller;
        showAfresh(SCENE_POINTS, &para, true);
        return road();
    }
    PointsScene* road() { return screen.currentScene<PointsScene>(SCENE_POINTS); }
    // The feature-open notice on the road's pop-ups as its OK button carries it,
    // "notice,variant"; empty when the road shows none.
    static std::string noticeShown(PointsScene* r) {
        GNOpenMsg* notice = r != nullptr ? r->m_pGNOpenMsg : nullptr;
        if (notice == nullptr || !r->hasPopComponent(notice) || notice->m_pOkBtn == nullptr)
            return "";
        return std::to_string(notice->m_pOkBtn->getIntValue(0)) + "," +
               std::to_string(notice->m_pOkBtn->getIntValue(1));
    }
    // Frames that cover the notice's entrance, after which its buttons show.
    static int noticeEntranceTicks() {
        const int64_t frame = appGetTimePerFrame() > 0 ? appGetTimePerFrame() : 1;
        return static_cast<int>(static_cast<int64_t>(GNOpenMsg::kEnterSeconds * 1000) / frame) + 2;
    }
    // The road point of a stage on the shown road, or null.
    PointPanel* point(int stage) {
        for (PointPanel* p : road()->m_vPointPanels)
            if (p->getIntValue(0) == stage)
                return p;
        return nullptr;
    }
    // Taps a component of the road (its children lie at the road's origin).
    void tapOnRoad(Component* c) { tapComponent(c); }
    // Taps a road point: the view's origin plus its place in the view.
    void tapPoint(PointPanel* p) {
        ASSERT_NE(p, nullptr);
        PveMap* view = road()->m_pPveMap;
        tapAt(view->getX() + p->getX(), view->getY() + p->getY(), std::min(p->getWidth(), 40),
              std::min(p->getHeight(), 40));
    }
    // The story player idle with keys no story has (-7), so that the next guide
    // step shows in them.
    void markStoryKeys() {
        road()->m_pStoryPlay->m_nStep = StoryPlay::STORY_STEP_IDLE;
        road()->m_pStoryPlay->m_nTrigKey1 = road()->m_pStoryPlay->m_nTrigKey2 = -7;
    }
    // Whether the guide step ran on a road midway through its stages since
    // markStoryKeys: it asks the story (2, p + 100 x map - 100).
    bool guideStepRan() {
        PointsScene* r = road();
        const int p = data()->m_stProfile.pveStat.maps[r->m_nMapId].passedCount;
        return r->m_pStoryPlay->m_nTrigKey1 == 2 && r->m_pStoryPlay->m_nTrigKey2 == p + 100 * r->m_nMapId - 100;
    }
    ESceneIndex shownIndex() {
        if (PlaceholderScene* p = placeholder())
            return p->getSceneIndex();
        return history().empty() ? ESceneIndex(0) : history().back();
    }
    // The fight entry panel is open on the road for the stage of map 17.
    void expectFightPanel(PointsScene* r, int stage, bool replay) {
        EXPECT_TRUE(r->hasPopComponent(r->m_pFightDetailPanel));
        EXPECT_EQ(r->m_pFightDetailPanel->m_nLvlId, stage);
        EXPECT_EQ(r->m_pFightDetailPanel->m_bReplay, replay);
        EXPECT_EQ(r->m_pFightDetailPanel->m_nMapId, 17);
    }
    // After a fight request's answer: the road again, whether the answer started the
    // battle or the road showed its error dialog (closed by its first button).
    PointsScene* settleAfterFight() {
        if (road() == nullptr)
            return backToRoad();
        PointsScene* r = road();
        if (r->m_pOkDialog != nullptr) {
            screen.tapSprite(r->m_pOkDialog, 1, r->m_pOkDialog->getX(), r->m_pOkDialog->getY());
            screen.tick();
        }
        return road();
    }
    // Back onto the road after a switch away, keeping the road's state.
    PointsScene* backToRoad() {
        screen.showScene(SCENE_POINTS, nullptr, false);
        screen.tick();
        return road();
    }
};

// A label's text as written: a rich text of several markup runs keeps each run
// (tag and text) in a child label of its own, so those are joined.
inline std::string labelText(StringItem* label) {
    if (label == nullptr)
        return std::string();
    if (label->getString() != nullptr)
        return label->getString();
    std::string joined;
    for (int i = 0; i < label->getComponentsCount(); ++i)
        if (auto* run = dynamic_cast<StringItem*>(label->getComponent(i)))
            joined += labelText(run);
    return joined;
}

// Awards compared field by field: the records have no equality of their own.
inline bool sameAward(const ORVL::TAwardCF& a, const ORVL::TAwardCF& b) {
    return a.type == b.type && a.id == b.id && a.param2 == b.param2 && a.count == b.count && a.param4 == b.param4 &&
           a.text5 == b.text5 && a.param6 == b.param6 && a.param7 == b.param7;
}

} // namespace roadtest
