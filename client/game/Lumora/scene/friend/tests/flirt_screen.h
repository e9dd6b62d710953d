// The flirt with a friend's beauty on the real client, headless through the
// screen harness against the in-process stand-in and the test clock, over the
// interaction player grown by FriendFlirtFixtures. The adventure hub, the shop
// and the fight stay placeholders unless a case puts the fight back. Helpers
// show the scene for a beauty, relation and friend, tap its sprites, icons and
// the flirt button, rub the panel, play the stories' lines away, answer 73, 74
// and 75 and read the bubble. One started client per case.
#pragma once

#include "friend_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "BeautyGameMsg.h"
#include "BeautyIconItem.h"
#include "BeautyInteractPlayer.h"
#include "BeautyMsg.h"
#include "CAction.h"
#include "ChatPaoPao.h"
#include "FriendFlirtFixtures.h"
#include "FriendInteractScene.h"
#include "FriendScenes.h"
#include "List.h"
#include "MolestPanel.h"
#include "StoryDialogPanel.h"
#include "TextItem.h"

namespace friendtest {

using FF = FriendFlirtFixtures;

class FlirtScreen : public FriendScreen {
protected:
    void startFlirt(ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(start(options));
        refill();
        for (ESceneIndex index : {SCENE_CHUANG_DANG, SCENE_SHOP, SCENE_FIGHT, SCENE_FRIEND_REQUESTER})
            SceneRegistry::registerScene(index, {});
        data->m_stSetting.soundOn = true;
    }
    // The fixtures afresh, on the harness's player id.
    void refill() {
        FF::fill(*data);
        FF::addStories(data->m_stConfData);
        data->m_stLoginParam.uid = kUid;
    }
    bool inHistory(ESceneIndex index) {
        const std::vector<ESceneIndex> h = history();
        return std::find(h.begin(), h.end(), index) != h.end();
    }
    // Shown pushed over the hub's placeholder; a new scene when fresh.
    FriendInteractScene* showFlirt(int beautyId, int relation = RELATION_FRIEND, int friendIndex = 0,
                                   int returnScene = 0, bool fresh = true) {
        screen.showScene(SCENE_CHUANG_DANG, nullptr, false);
        screen.tick();
        if (fresh)
            SceneManager::getInstance()->clearScene(SCENE_FRIEND_INTERACT);
        visited = FF::friendInfo(friendIndex);
        TScenePara para;
        para.arg = beautyId;
        para.arg2 = relation;
        para.mode = friendIndex;
        para.returnScene = returnScene;
        para.extra = &visited;
        screen.showScene(SCENE_FRIEND_INTERACT, &para, true);
        screen.tick();
        return flirt();
    }
    FriendInteractScene* flirt() { return screen.currentScene<FriendInteractScene>(SCENE_FRIEND_INTERACT); }

    std::vector<int> listed(FriendInteractScene* s) {
        std::vector<int> ids;
        for (Component* c : s->m_pBeautyList->getList())
            ids.push_back(c->getIntValue(0));
        return ids;
    }
    BeautyIconItem* iconOf(FriendInteractScene* s, int id) {
        for (Component* c : s->m_pBeautyList->getList())
            if (c->getIntValue(0) == id)
                return dynamic_cast<BeautyIconItem*>(c);
        return nullptr;
    }
    void tapIcon(FriendInteractScene* s, int id) {
        BeautyIconItem* icon = iconOf(s, id);
        ASSERT_NE(icon, nullptr) << id;
        List* list = s->m_pBeautyList;
        list->setViewPortY(0);
        list->updateView();
        screen.tick();
        screen.tap(list->getX() + icon->getX() + icon->getWidth() / 2,
                   list->getY() + icon->getY() + icon->getHeight() / 2);
        screen.tick();
    }
    void tapFlirtButton(FriendInteractScene* s) {
        ASSERT_TRUE(s->m_pFlirtButton->isVisible());
        ASSERT_TRUE(screen.tapComponent(s->m_pFlirtButton));
        screen.tick();
    }
    // The text of the newest speech bubble on the scene, "" without one.
    std::string bubble(FriendInteractScene* s) {
        for (int i = s->getComponentsCount() - 1; i >= 0; --i)
            if (auto* b = dynamic_cast<ChatPaoPao*>(s->getComponent(i)))
                return b->m_pTextItem != nullptr && b->m_pTextItem->m_pString != nullptr ? *b->m_pTextItem->m_pString
                                                                                         : "";
        return "";
    }
    void dropBubbles(FriendInteractScene* s) {
        for (int i = s->getComponentsCount() - 1; i >= 0; --i)
            if (auto* b = dynamic_cast<ChatPaoPao*>(s->getComponent(i)))
                b->dispose();
        screen.tick();
    }
    // The story line on show, or null.
    StoryDialogPanel* storyLine(SceneBase* s) {
        return s->getPopComponentsCount() > 0 ? dynamic_cast<StoryDialogPanel*>(s->getPopComponent(0)) : nullptr;
    }
    // Taps the story's line away, which ends its one-line group.
    void closeStoryLine(SceneBase* s) {
        ASSERT_NE(storyLine(s), nullptr) << "no story line";
        screen.tap(400, 240);
        screen.tick(2);
    }
    // A reply of 73: fight due or not, the report, and the flirt state with the beauty.
    ORVL::TDissoluteParamOut startReply(bool fightDue, const ORVL::TPKReport& report, int16_t beautyId) {
        ORVL::TDissoluteParamOut out;
        out.auxFlag0 = fightDue;
        out.report = report;
        out.dissolute = data->m_stProfile.dissolute;
        out.dissolute.beautyPlays[FF::kFriendUins[0]][beautyId].playState = 1;
        return out;
    }
    // Rubbed down to 0: a touch (the finger lifts first: a lift would also close
    // a story's line), then the panel's next 0.1 s step reaches the threshold or the end.
    void drainPanel(FriendInteractScene* s) {
        MolestPanel* panel = s->m_pMolestPanel;
        fastFrames();
        screen.touchDown(panel->getX() + 100, panel->getY() + 200);
        screen.tick();
        screen.touchUp(panel->getX() + 100, panel->getY() + 200);
        screen.tick();
        panel->m_fProgress = -1.0f;
        panelTick();
    }
    // Frames of 1 ms: a stroke runs well inside one 0.1 s step of the panel's tick.
    void fastFrames() { screen.root()->setFPS(1000); }
    // One frame of 0.1 s: one step of a running tick.
    void panelTick(int n = 1) {
        screen.root()->setFPS(10);
        screen.tick(n);
        fastFrames();
    }

    ORVL::THotDataInfo visited;
};

} // namespace friendtest
