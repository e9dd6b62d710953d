// The level turntable walked as a player walks it on "play-levelup", in process
// against the stand-in server: the first visit's notices closed, the free choice
// of the offline panel (108) raises the agency level to 41 and leads on to the
// turntable with its level-up dialog; its two open draws (levels 40 and 41, 114
// each) spin on the frame clock and show their prize; with nothing left to draw
// it closes back to the home. Every command sent is answered by the scenario.
#include "home_screen.h"

#include <string>

#include "BeautyMsg.h"
#include "CommData.h"
#include "GiftMsg.h"
#include "ProfileDb.h"
#include "OffLineExpPanel.h"
#include "ScrollMsgPanel.h"
#include "StandinPlayLevelUpScenario.h"
#include "StandinTurntableScenario.h"
#include "StudioDialog.h"
#include "TurntableRet.h"
#include "TurntableScene.h"

namespace turntablewalk {

using namespace tessel;
using hometest::HomeScreenTest;

class EventsHubWalkTest : public HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        // "play-levelup" in place of "play".
        server().scenario().clear();
        standin::addEntries(server().scenario(), standin::playLevelUpScenario());
        server().scenario().setAnyListedZone(standin::playScenarioRules().anyListedZone);
    }
    bool settle() {
        return screen.pumpRequestsUntil([&] { return idle(); }) && (screen.tick(), true);
    }
    // One draw of the pool on show, played out to its result panel and closed by the panel's OK.
    void drawAndCollect(TurntableScene* t, int32_t level) {
        SCOPED_TRACE("the draw of level " + std::to_string(level));
        ASSERT_EQ(t->m_nPoolLevel, level);
        ASSERT_TRUE(t->m_bCanDraw);
        const size_t sent = requestsOf(CMD_TURNTABLE).size();
        tapSprite(t, TurntableScene::kDrawSprite);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_TURNTABLE).size(), sent + 1);
        EXPECT_EQ(recordOf<ORVL::TUpLvlLotteryParamIn>(requestsOf(CMD_TURNTABLE).back()).level, level);
        EXPECT_EQ(t->m_nInputLockCount, 1) << "spinning";
        ASSERT_TRUE(screen.tickUntil([&] { return t->hasPopComponent(t->m_pResultPanel); }, 1500));
        EXPECT_EQ(t->m_nInputLockCount, 0);
        EXPECT_EQ(t->m_pResultPanel->m_stItem.itemId, standin::kPlayTurntablePrize);
        EXPECT_EQ(data()->m_stProfile.upLvlLotteryGift.drawsByLevel[level], standin::kPlayTurntablePrize);
        tapSprite(t->m_pResultPanel, 0, t->m_pResultPanel->getX(), t->m_pResultPanel->getY());
        screen.tick();
        EXPECT_FALSE(t->hasPopComponent(t->m_pResultPanel));
        ASSERT_TRUE(settle());
    }
};

TEST_F(EventsHubWalkTest, TheFreeOfflineChoiceRaisesTheLevelOntoTheTurntableWhoseTwoDrawsSpinThenHome) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    ASSERT_TRUE(settle());
    ASSERT_EQ(data()->getAvatarLvl(), 40);

    // The first visit: the notices closed by the back key, then the offline panel's free choice.
    EXPECT_NE(dynamic_cast<ScrollMsgPanel*>(h->getPopComponent()), nullptr);
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    OffLineExpPanel* offline = h->m_pOffLineExpPanel;
    ASSERT_EQ(h->getPopComponent(), offline);
    CSprite* freeChoice = nullptr;
    for (int i = 0; i < offline->getComponentsCount(); ++i) {
        auto* b = dynamic_cast<CSprite*>(offline->getComponent(i));
        freeChoice = b != nullptr && b->getIntValue(0) == 5 ? b : freeChoice;
    }
    ASSERT_NE(freeChoice, nullptr);
    tapComponent(freeChoice, offline->getX(), offline->getY());
    ASSERT_TRUE(pumpUntilAnswered(CMD_OFFLINE_EXP));
    screen.tick();
    EXPECT_EQ(recordOf<ORVL::TGetOffLineAwardParamIn>(requestsOf(CMD_OFFLINE_EXP).back()).claimMode, 0);
    EXPECT_EQ(data()->getAvatarLvl(), standin::kLevelUpLevel);

    auto* t = screen.currentScene<TurntableScene>(SCENE_TURNTABLE);
    ASSERT_NE(t, nullptr) << "the level-up opens the turntable";
    EXPECT_EQ(t->m_nCaller, -1) << "opened by the home";
    ASSERT_NE(t->m_pOkDialog, nullptr);
    EXPECT_EQ(screen.joinedTexts(t->m_pOkDialog), "镖局等级升到41级啦！可以抽一次奖哦");
    EXPECT_FALSE(data()->m_bLevelUp);
    ASSERT_TRUE(settle());
    tapSprite(t->m_pOkDialog, 1, t->m_pOkDialog->getX(), t->m_pOkDialog->getY());
    screen.tick();

    ASSERT_NO_FATAL_FAILURE(drawAndCollect(t, 40));
    ASSERT_NO_FATAL_FAILURE(drawAndCollect(t, 41));
    EXPECT_EQ(t->getNextLvl(), 0) << "every pool drawn";

    tapSprite(t, TurntableScene::kCloseSprite);
    screen.tick();
    EXPECT_NE(screen.currentScene<CNewHomeScene>(SCENE_HOME), nullptr) << "back to the home";
    EXPECT_EQ(screen.unansweredRequests(), "");
}

} // namespace turntablewalk
