// The adventure hub on the real client after the login road: the tabs offered
// by progress, the sub-scenes made on first use and kept, the tab parameters
// of other screens (with the index outside the tabs held safe), what reaches
// the current sub-scene, and the story ends with the friend-beauty query.
#include "home_screen.h"

#include "SceneRegistry.h"

#include "AddVitScene.h"
#include "BaseList.h"
#include "BeautyMsg.h"
#include "ChuangDangScene.h"
#include "ConfBuilder.h"
#include "DatingQueenScene.h"
#include "FriendPlayScene.h"
#include "LeastSubScene.h"
#include "OpenBoxRetPanel.h"
#include "RandomBeauty.h"
#include "CElitePveLoadScene.h"
#include "CBloodBattleGuideScene.h"
#include "SoulMsg.h"
#include "StoryPlay.h"
#include "StudioModel.h"

namespace hometest {
namespace {

class AdventureTest : public HomeScreenTest {
protected:
    // A player past neither map 4 stage 4 nor map 8 stage 8, forging and charm boxing closed.
    void earlyPlayer() {
        data()->m_stProfile.pveStat.maps.clear();
        data()->m_stConfData.commConf["open_beauty_quixiang_lvl"] = "999";
        data()->m_stConfData.commConf["open_lottery_equip_lvl"] = "999";
    }
    ChuangDangScene* showHub(const TScenePara* para = nullptr, bool push = true) {
        showAfresh(SCENE_CHUANG_DANG, para, push);
        // The sermons' first show asks for the preachers under the waiting indicator.
        screen.pumpRequestsUntil([&] { return idle(); });
        return screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG);
    }
    void tapTab(ChuangDangScene* hub, int tab) {
        tapComponent(hub->tabAt(tab), hub->m_pTabList->getX(), hub->m_pTabList->getY());
    }
};

TEST_F(AdventureTest, TabsFollowProgressAndSubScenesStay) {
    ASSERT_NE(enterHome(), nullptr);
    earlyPlayer();
    ChuangDangScene* hub = showHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->m_vTabs.size(), 7u);
    int offered = 0;
    for (ChuangDangItem* tab : hub->m_vTabs)
        offered += tab != nullptr;
    EXPECT_EQ(offered, 2);
    ASSERT_NE(hub->tabAt(0), nullptr);
    ASSERT_NE(hub->tabAt(1), nullptr);
    EXPECT_EQ(hub->m_pTabList->getList().size(), 2u);
    EXPECT_NE(dynamic_cast<AddVitScene*>(hub->getCurSubScene()), nullptr);
    EXPECT_TRUE(hub->tabAt(0)->m_pHighlight->isVisible());

    // A tab tap switches; the current tab tapped again shows nothing anew: a date
    // kept since the first show leaves the button as that show drew it.
    data()->m_stProfile.continueSignIn.lastSignInTime = data()->getServerNow() - 86400;
    tapTab(hub, 1);
    auto* dating = dynamic_cast<DatingQueenScene*>(hub->getCurSubScene());
    ASSERT_NE(dating, nullptr);
    EXPECT_EQ(dating->m_pParentScene, hub);
    ASSERT_NE(dating->m_pDateButton, nullptr);
    EXPECT_EQ(dating->m_pDateButton->GetSubIndex(), DatingQueenScene::kFrameOpen);
    EXPECT_TRUE(hub->tabAt(1)->m_pHighlight->isVisible());
    EXPECT_FALSE(hub->tabAt(0)->m_pHighlight->isVisible());
    data()->m_stProfile.continueSignIn.lastSignInTime = data()->getServerNow();
    tapTab(hub, 1);
    EXPECT_EQ(dating->m_pDateButton->GetSubIndex(), DatingQueenScene::kFrameOpen);
    EXPECT_FALSE(hub->m_mapSubScenes[0]->isVisible());

    // Parameters: arg2 3 opens the blood battle's entry page; mode 10 opens tab 4 whatever arg2 says.
    TScenePara para;
    para.arg2 = 3;
    hub = showHub(&para, false);
    auto* guide = dynamic_cast<CBloodBattleGuideScene*>(hub->getCurSubScene());
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->m_pParentScene, hub);
    para.arg2 = 1;
    para.mode = 10;
    hub = showHub(&para, false);
    EXPECT_NE(dynamic_cast<FriendPlayScene*>(hub->getCurSubScene()), nullptr);

    // Keys, replies and taps in a sub-scene's window reach the current sub-scene: a
    // probe stands in tab 4's slot while they are counted. The home's own requests
    // may still be answered during a tick (and reach the sub-scene too), so each
    // count is read just before its own call.
    {
        LeastSubScene probe(hub->getProject(), hub, "ForwardProbe");
        SceneBase* real = hub->m_mapSubScenes[SUB_SCENE_FRIEND_PLAY];
        hub->m_mapSubScenes[SUB_SCENE_FRIEND_PLAY] = &probe;
        const int keys = probe.m_nKeyCount;
        screen.pressKey(7);
        screen.tick();
        EXPECT_EQ(probe.m_nKeyCount, keys + 1);
        TTransNotify notify;
        notify.cmd = 999;
        const int executes = probe.m_nExecuteCount;
        hub->execute(EVENT_NET_REPLY, &notify);
        EXPECT_EQ(probe.m_nExecuteCount, executes + 1);
        CSprite sprite(nullptr);
        const int taps = probe.m_nItemActionCount;
        hub->itemAction(&sprite, &probe);
        EXPECT_EQ(probe.m_nItemActionCount, taps + 1);
        hub->m_mapSubScenes[SUB_SCENE_FRIEND_PLAY] = real;
    }

    // An index outside the tabs: nothing highlighted, the content empty, no read out of range.
    para.arg2 = 9;
    para.mode = 0;
    hub = showHub(&para, false);
    EXPECT_EQ(hub->getCurSubScene(), nullptr);
    EXPECT_EQ(hub->m_pCurSubScene, nullptr);
    for (ChuangDangItem* tab : hub->m_vTabs)
        EXPECT_TRUE(tab == nullptr || !tab->m_pHighlight->isVisible());
    for (const auto& entry : hub->m_mapSubScenes)
        EXPECT_TRUE(entry.second == nullptr || !entry.second->isVisible()) << entry.first;

    // Left on tab 6, the hub comes back on tab 6 without parameters.
    para.arg2 = 6;
    hub = showHub(&para, false);
    EXPECT_NE(dynamic_cast<RandomBeauty*>(hub->getCurSubScene()), nullptr);
    screen.showScene(kNeutralScene);
    screen.tick();
    hub = showHub(nullptr, false);
    EXPECT_NE(dynamic_cast<RandomBeauty*>(hub->getCurSubScene()), nullptr);
    EXPECT_EQ(hub->m_nDefaultTab, 6);

    // A box result shown on the hub for a sub-scene closes by its sprites 2 and 6.
    {
        OpenBoxRetPanel box(hub);
        box.setActionListener(hub);
        for (int close : {OpenBoxRetPanel::kCloseSprite, OpenBoxRetPanel::kCornerCloseSprite}) {
            SCOPED_TRACE(close);
            box.show(confAward(1, 10000, 5), true);
            screen.tick();
            ASSERT_TRUE(hub->hasPopComponent(&box));
            ASSERT_TRUE(screen.tapSprite(&box, close, box.getX(), box.getY()));
            screen.tick();
            EXPECT_FALSE(hub->hasPopComponent(&box));
            EXPECT_EQ(hub, screen.current());
        }
    }

    // The back button, tapped, goes back to the home the hub was opened from.
    screen.showScene(SCENE_HOME);
    screen.tick();
    hub = showHub(nullptr, true);
    ASSERT_NE(hub, nullptr);
    tapComponent(hub->m_pBackButton);
    screen.tick();
    EXPECT_NE(home(), nullptr);
}

TEST_F(AdventureTest, StoryEndsSendTheirRequestsAndTheFriendBeautyReplyOpensTheFriend) {
    // These checks read the switches to the stage road and to the flirt with a
    // friend's beauty from their placeholders, which keep the parameters; both
    // screens have tests of their own.
    SceneRegistry::registerScene(SCENE_POINTS, {});
    SceneRegistry::registerScene(SCENE_FRIEND_INTERACT, {});
    ASSERT_NE(enterHome(), nullptr);
    earlyPlayer();
    TScenePara para;
    para.mode = 2;
    para.arg = 7;
    ChuangDangScene* hub = showHub(&para);
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->m_pStoryPlay, nullptr);
    // The home's requests of its show go out first.
    screen.pumpRequestsUntil([&] { return idle(); });
    const size_t before = server().requests().size();

    ORVL::TStoryGroupCF group;
    group.triggerCode = 0;
    group.triggerType = 1;
    hub->storyEndNotify(group);
    screen.pumpRequestsUntil([&] { return idle(); });
    EXPECT_EQ(server().requests().size(), before) << "trigger code 0 sends nothing";
    group.triggerCode = 1;
    hub->storyEndNotify(group);
    ASSERT_TRUE(pumpUntilAnswered(CMD_NEW_LOTTERY_SOUL_3));
    EXPECT_TRUE(recordOf<ORVL::TTenLotterySoulParamIn>(requestsOf(CMD_NEW_LOTTERY_SOUL_3).at(0)).free);

    // Step 8 with an empty friend list: nothing goes out, nothing is pending.
    data()->m_vFriends.clear();
    group.triggerType = 8;
    hub->storyEndNotify(group);
    EXPECT_FALSE(hub->m_bFriendBeautyPending);
    EXPECT_TRUE(requestsOf(CMD_QUERY_FRIEND_BEAUTY_LIST).empty());

    ORVL::THotDataInfo friendInfo;
    friendInfo.uid = "20002";
    data()->m_vFriends.push_back(friendInfo);
    hub->storyEndNotify(group);
    EXPECT_TRUE(hub->m_bFriendBeautyPending);
    ASSERT_TRUE(pumpUntilAnswered(CMD_QUERY_FRIEND_BEAUTY_LIST));
    const auto in =
        recordOf<ORVL::TQueryBeautyInfoWithDissoluteParamIn>(requestsOf(CMD_QUERY_FRIEND_BEAUTY_LIST).at(0));
    EXPECT_EQ(in.friendUid, "20002");
    EXPECT_EQ(in.uid, "10001");
    screen.tick(2);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FRIEND_INTERACT);
    EXPECT_EQ(placeholder()->getShownPara().arg, 1001);
    EXPECT_EQ(placeholder()->getShownPara().arg2, 1);
    EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_CHUANG_DANG);
    EXPECT_EQ(history().back(), SCENE_FRIEND_INTERACT) << "pushed";

    // With a story player the back button, tapped, leads to the stage screen, pushed.
    hub = showHub(nullptr, false);
    ASSERT_NE(hub, nullptr);
    tapComponent(hub->m_pBackButton);
    screen.tick();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_POINTS);
    EXPECT_EQ(history().back(), SCENE_POINTS);
}

TEST_F(AdventureTest, AProjectWithoutTheTabFramesMakesNoTabAndReadsNothingOutOfRange) {
    ASSERT_NE(enterHome(), nullptr);
    StudioProject bare;
    CProject* project = screen.addProject("bare.dtx", bare);
    ASSERT_NE(project, nullptr) << screen.error();
    ChuangDangScene hub(project);
    hub.showMap(nullptr);
    EXPECT_TRUE(hub.m_vTabs.empty());
    EXPECT_EQ(hub.m_nDefaultTab, -1);
    hub.showNotify();
    EXPECT_EQ(hub.getCurSubScene(), nullptr);
    hub.hideNotify();
}

} // namespace
} // namespace hometest
