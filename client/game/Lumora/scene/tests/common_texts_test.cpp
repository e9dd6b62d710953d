// The screen layer's common texts over the scene host's model: error texts with
// their fallback, times against the model's server clock, the open-level notice
// as the game's toast, and animations made from the scene's project.
#include <gtest/gtest.h>

#include "CAction.h"
#include "CommonUtils.h"
#include "MidGamePlayer.h"
#include "ORVLDef.h"
#include "StringItem.h"
#include "scene_base_fixture.h"

using namespace tessel;
using namespace scenetest;

namespace {

using P = MidGamePlayer;

class CommonTextsTest : public SceneBaseTest {
protected:
    void SetUp() override {
        SceneBaseTest::SetUp();
        MidGamePlayer::fill(*commData);
    }
    // As a member it is built before SetUp runs and lasts until after TearDown, so the whole test
    // runs in the one zone.
    lumora_test::FixedTimeZone zone{"UTC"};
};

TEST_F(CommonTextsTest, ErrorTextsFallBackToTheCode) {
    // Starting from a non-empty string shows that the text is replaced, not appended to.
    std::string out = "stale";
    getErrMsg(P::kErrorCode, out);
    EXPECT_EQ(out, "体力不足");
    getErrMsg(-17, out);
    EXPECT_EQ(out, "操作失败，错误码：-17");
    // The table holds a key for -17 after the call, although the text came from the fallback.
    EXPECT_EQ(commData->m_stConfData.errorMessages.count(-17), 1u);
    // With no host even the known code 1001 gets the fallback text, so the rows are reached
    // through the host. The setting is static and must be put back before the test ends.
    SceneManager::setHost(nullptr);
    getErrMsg(P::kErrorCode, out);
    EXPECT_EQ(out, "操作失败，错误码：1001");
    SceneManager::setHost(&host);
}

TEST_F(CommonTextsTest, TimesReadTheModelsServerClock) {
    // The test clock says 1000 s; the server said 12:10:00 UTC on 5 March 2024.
    const int32_t server = 1709640600;
    commData->updateLocalTime(server);
    std::string out;
    msgTimeToStr(server - 300, out);
    EXPECT_EQ(out, "5分钟前");
    // Starts as true so that the check for false proves the call writes it.
    bool finished = true;
    // A negative now stands for the server clock: 100 seconds remain, which is 1 minute 40.
    EXPECT_EQ(getCountDownTime(server + 100, -1, finished), "01:40");
    EXPECT_FALSE(finished);
    EXPECT_EQ(getCountDownTime(150, 50, finished), "01:40"); // a given now is taken as it is
    // Here -5 also means the server clock. Taken literally it would leave a huge remainder, but
    // the end lies one second in the past, so the text stops at 00:00 and finished turns true.
    EXPECT_EQ(getCountDownTime(server - 1, -5, finished), "00:00");
    EXPECT_TRUE(finished);
    // The parameter is a time in seconds passed as text; 7200 seconds before the server clock
    // reads as 2 hours ago.
    EXPECT_EQ(GenLeagueMsg({}, {{"t", std::to_string(server - 7200)}}, "${t}", out), 0);
    EXPECT_EQ(out, "2小时前");
}

TEST_F(CommonTextsTest, TheOpenLevelNoticeIsTheGamesToast) {
    ASSERT_FALSE(Toast::hasInstance());
    // Both calls answer false for the closed feature; the second argument decides only whether the
    // player is told, so the toast must not exist until the second call.
    EXPECT_FALSE(configManager->checkOpen(ORVLDef::TASK_OPEN_LVL, false));
    EXPECT_FALSE(Toast::hasInstance());
    EXPECT_FALSE(configManager->checkOpen(ORVLDef::TASK_OPEN_LVL, true));
    ASSERT_TRUE(Toast::hasInstance());
    EXPECT_STREQ(Toast::getInstance()->m_pLabel->getString(), "镖局等级达到35级开启！");
    EXPECT_FLOAT_EQ(Toast::getInstance()->m_fShowTime, 2.0f);
    EXPECT_GE(SystemManager::getSystemInstance()->getComponentIndexOf(Toast::getInstance()), 0);
}

// The callbacks stay empty because the test only compares the listener's address with the one the
// layer stored.
struct Listener : ActionStateChangeListener {
    void NotifyActionStart(Component*) override {}
    void NotifyActionEnd(Component*) override {}
};

TEST_F(CommonTextsTest, AnimationsAreAppendedCopiesOfTheSceneProjectsSprites) {
    Listener listener;
    const int before = scene->getComponentsCount();
    CActionLayer* layer = createAnimation(scene, &listener, 534, 4, opoint(30, 40), false, 2, 3);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->m_nId, 534);
    EXPECT_EQ(layer->getX(), 30);
    EXPECT_EQ(layer->getY(), 40);
    EXPECT_EQ(layer->getWidth(), 534); // sprite 534, action 4
    EXPECT_EQ(layer->getHeight(), 5);
    EXPECT_EQ(layer->m_nPlayTimes, 3);
    EXPECT_EQ(layer->m_nPauseIndex, 2);
    EXPECT_FALSE(layer->m_bPositive);
    EXPECT_EQ(layer->m_pActionChangeListener, &listener);
    EXPECT_EQ(scene->getComponentsCount(), before + 1);
    EXPECT_EQ(scene->getComponent(before), layer);
    EXPECT_EQ(scene->m_pRecycleList.back(), layer); // the scene owns it

    // Sprite 534 has no action 50, yet a layer comes back: it has width 0, keeps the sprite's id
    // and is still appended to the scene. Only a null scene, tried last, gives null.
    CActionLayer* missing = createAnimation(scene, nullptr, 534, 50, opoint(0, 0), true, -1, 1);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getWidth(), 0);
    EXPECT_EQ(missing->m_nId, 534);
    EXPECT_EQ(scene->getComponentsCount(), before + 2);
    EXPECT_EQ(createAnimation(nullptr, nullptr, 534, 4, opoint(0, 0), true, -1, 1), nullptr);
}

TEST_F(CommonTextsTest, AchievementTipsComeFromTheHonourRows) {
    commData->m_vNewAchievementIds = {P::kHonourId};
    // The qualified call runs SceneBase's own handler, past any override in the fixture's scene. A
    // net reply with a null payload is enough to turn the waiting achievement id into a tip.
    scene->SceneBase::execute(EVENT_NET_REPLY, nullptr);
    ASSERT_TRUE(Tips::hasInstance());
    EXPECT_STREQ(Tips::getInstance()->m_pTitleLabel->getString(), "初出茅庐");
    EXPECT_STREQ(Tips::getInstance()->m_pTextLabel->getString(), "首次通关龙门");
}

} // namespace
