// The battle scene on the real client: skip, control bar, speed levels, the
// end of a fight by caller and fight type, and the background sets.
#include <gtest/gtest.h>

#include "CCActionManager.h"
#include "CSprite.h"
#include "CXFightManager.h"
#include "CXFightScene.h"
#include "CommData.h"
#include "FightTesting.h"
#include "FighttingResultPanel.h"
#include "LMGameSystem.h"
#include "MessageFixtures.h"
#include "NotificationCenter.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "Toast.h"

using namespace tessel;
using fighttest::FightRunner;

namespace {

// Records the fight notifications in the order they arrive.
class Observer : public XAPPobject {
public:
    Observer() {
        for (const char* name : {"FIGHT_RESULT_WIN", "FIGHT_RESULT_LOSS", "FIGHTSHOWPKOVER"}) {
            NotificationCenter::sharedNotificationCenter()->addObserver(
                this, notification_selector(Observer::onWin), name, nullptr);
            m_names.push_back(name);
        }
    }
    ~Observer() override { NotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }
    void onWin(void*) { posted.push_back("posted"); }
    std::vector<std::string> posted;
    std::vector<std::string> m_names;
};

class FightSceneTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runner.start()) << runner.error(); }
    CommData* data() { return runner.harness().root()->getCommData(); }
    float speed() { return SystemManager::getSystemInstance()->getCocosFPSSpeed(); }
    std::string toastText() {
        return Toast::hasInstance() && Toast::getInstance()->m_pLabel != nullptr
                   ? Toast::getInstance()->m_pLabel->getString()
                   : std::string();
    }
    // Shows a fight of the fixture report from the stage road.
    CXFightScene* open(tag_FightPara para, ORVL::TPKReport report = fighttest::wonFixtureReport(),
                       ESceneIndex caller = SCENE_WORLD_MAP) {
        m_para = para;
        runner.setReport(report);
        EXPECT_TRUE(runner.showFight(caller, &m_para));
        return runner.scene();
    }
    void tapButton(CSprite* button) {
        runner.harness().tap(button->getX() + button->getWidth() / 2, button->getY() + button->getHeight() / 2);
    }

    FightRunner runner;
    tag_FightPara m_para;
};

TEST_F(FightSceneTest, WonFixtureFromTheTutorialPostsWinRightAfterTheSwitchBack) {
    Observer observer;
    ORVL::TPKReport report = fighttest::wonFixtureReport();
    CXFightScene* scene = open({0, 2, 1, 2}, report, SCENE_GUIDE);
    ASSERT_NE(scene, nullptr);
    ASSERT_GE(runner.runToEnd(fighttest::ReportGenerator::tickLimit(report)), 0);
    runner.harness().tick();
    EXPECT_EQ(observer.posted.size(), 1u);
    EXPECT_EQ(runner.harness().current(), SceneManager::getInstance()->m_mapScene[SCENE_GUIDE]);
}

} // namespace
