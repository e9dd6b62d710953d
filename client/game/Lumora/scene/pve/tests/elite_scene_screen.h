// The elite stage scene on the real client, headless through the screen harness,
// after the login road on the stand-in's "play": the player's configuration
// grown with the campaign builder's elite chain, the scene made afresh for each
// case's chain, the tip's buttons tapped, the stand-in's one-shot answers of
// commands 45 and 46, the switch a button made and the dialogs it opened. One
// root per process; table-like cases share that client.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "CElitePvePointTip.h"
#include "CElitePveScene.h"
#include "CPveLevelItem.h"
#include "CPveMapComponent.h"
#include "CampaignBuilder.h"
#include "NotificationCenter.h"
#include "SceneRegistry.h"
#include "StandinEliteScenario.h"
#include "StoryPlay.h"
#include "StudioDialog.h"

namespace elitescenetest {

using namespace tessel;

class EliteScreenTest : public hometest::HomeScreenTest {
protected:
    static constexpr int kClaimSprite = 0;
    static constexpr int kFightSprite = 5;
    static constexpr int kTeamSprite = 6;

    void SetUp() override {
        HomeScreenTest::SetUp();
        ASSERT_NE(enterHome(), nullptr);
    }

    // The player's configuration grown with `rows` elite stages and the record given.
    void grow(int rows, int frontier, int used = 0, const std::map<int32_t, int32_t>& fights = {}, int extraTimes = 0) {
        CampaignBuilder b(data()->m_stConfData, data()->m_stProfile, data()->m_stLoginData);
        b.eliteStages(rows).eliteVipRows().eliteRecord(frontier, used, fights).eliteExtraTimes(extraTimes);
        data()->m_stConfData = b.conf();
        data()->m_stProfile = b.profile();
    }
    void setFrontier(int frontier) { data()->m_stProfile.heroLvl.currentStage = frontier; }

    CElitePveScene* elite() { return screen.currentScene<CElitePveScene>(SCENE_ELITE_PVE); }
    // The scene made anew from the configuration as it stands, shown pushed.
    // The scene made anew from the configuration as it stands, shown pushed. The
    // old one is deleted at the end of a frame (its observers go with it) before
    // the new one is made.
    CElitePveScene* showElite(const TScenePara* para = nullptr) {
        if (dynamic_cast<CElitePveScene*>(screen.current()) != nullptr) {
            screen.showScene(kNeutralScene, nullptr, false);
            screen.tick();
        }
        SceneManager::getInstance()->clearScene(SCENE_ELITE_PVE);
        screen.tick();
        screen.showScene(SCENE_ELITE_PVE, para, true);
        screen.tick();
        return elite();
    }
    CPveLevelItem* item(CElitePveScene* e, int index) { return e->m_pMapComponent->getPveItem(index); }

    void tapTip(CElitePveScene* e, int sprite) {
        CElitePvePointTip* tip = e->m_pPointTip;
        ASSERT_TRUE(screen.tapSprite(tip, sprite, tip->getX(), tip->getY())) << "tip sprite " << sprite;
        screen.tick();
    }
    // Shows the stage in the tip as a tapped stage item does.
    void select(CElitePveScene* e, int index) {
        CPveLevelItem* it = item(e, index);
        ASSERT_NE(it, nullptr);
        NotificationCenter::sharedNotificationCenter()->postNotification(CElitePveScene::kRefreshPanel, it);
        screen.tick();
    }
    // Taps the tip's button with the stand-in's answer queued; true once answered and ticked.
    bool tapAnswered(CElitePveScene* e, int sprite, const standin::ScenarioEntry& entry) {
        server().scenario().queueReply(entry.cmd, entry.reply);
        const size_t before = requestsOf(entry.cmd).size();
        tapTip(e, sprite);
        const bool ok = pumpUntilAnswered(entry.cmd, before + 1);
        screen.tick();
        return ok;
    }
    // The scene sends `in` for the entry's command as the receiver of its reply;
    // true once the stand-in's one-shot answer arrived and a tick ran.
    template <typename In> bool answerFor(CElitePveScene* e, const standin::ScenarioEntry& entry, In in) {
        server().scenario().queueReply(entry.cmd, entry.reply);
        in.uid = std::to_string(data()->m_stLoginParam.uid);
        const size_t before = requestsOf(entry.cmd).size();
        root()->m_pProtocolTransfer->addTask(e, data()->m_pProtocolData->genRequestString(entry.cmd, in), entry.cmd,
                                             true, false);
        const bool ok = pumpUntilAnswered(entry.cmd, before + 1);
        screen.tick();
        return ok;
    }
    // Replaces a scene index with a placeholder, so a switch shows its parameters.
    void placeholderFor(ESceneIndex index) {
        SceneRegistry::registerScene(index, {});
        SceneManager::getInstance()->clearScene(index);
    }
    struct Landing {
        int index = 0, arg = 0, arg2 = 0, returnScene = 0, mode = 0;
        bool hasPara = false;
        const void* extra = nullptr;
        bool pushed = false;
    };
    Landing landing() {
        Landing l;
        screen.tick();
        if (PlaceholderScene* p = placeholder()) {
            l.index = p->getSceneIndex();
            l.arg = p->getShownPara().arg;
            l.arg2 = p->getShownPara().arg2;
            l.returnScene = p->getShownPara().returnScene;
            l.mode = p->getShownPara().mode;
            l.extra = p->getShownPara().extra;
            l.hasPara = p->hasShownPara();
            l.pushed = !history().empty() && history().back() == p->getSceneIndex();
        }
        return l;
    }
    std::string dialogText(Component* dialog) { return screen.joinedTexts(dialog); }
    void tapOkButton(CElitePveScene* e, int number) {
        StudioDialog* dialog = e->m_pOkDialog;
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(screen.tapSprite(dialog, number, dialog->getX(), dialog->getY())) << "button " << number;
        screen.tick();
    }
    bool observes(CElitePveScene* e, const char* name) {
        return NotificationCenter::sharedNotificationCenter()->observerExisted(e, name);
    }
    static void post(const char* name) { NotificationCenter::sharedNotificationCenter()->postNotification(name); }
};

} // namespace elitescenetest
