// The fixture of the battle's tests: a running client with the battle's
// configuration, and a fight of a chosen report shown from a chosen caller.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CXFightManager.h"
#include "CXFightScene.h"
#include "CommData.h"
#include "FightTesting.h"
#include "LMGameSystem.h"
#include "MessageFixtures.h"
#include "NotificationCenter.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "Toast.h"

namespace fighttest {

// Records the fight notifications by name, in order.
class NoticeRecorder : public tessel::XAPPobject {
public:
    NoticeRecorder() {
        auto* centre = tessel::NotificationCenter::sharedNotificationCenter();
        centre->addObserver(this, notification_selector(NoticeRecorder::onWin), "FIGHT_RESULT_WIN", nullptr);
        centre->addObserver(this, notification_selector(NoticeRecorder::onLoss), "FIGHT_RESULT_LOSS", nullptr);
        centre->addObserver(this, notification_selector(NoticeRecorder::onShow), "FIGHTSHOWPKOVER", nullptr);
    }
    ~NoticeRecorder() override { tessel::NotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }
    void onWin(void*) { posted.push_back("FIGHT_RESULT_WIN"); }
    void onLoss(void*) { posted.push_back("FIGHT_RESULT_LOSS"); }
    void onShow(void*) { posted.push_back("FIGHTSHOWPKOVER"); }
    std::vector<std::string> posted;
};

class FightTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runner.start(options())) << runner.error(); }
    virtual FightRunner::Options options() { return FightRunner::Options(); }

    tessel::CommData* data() { return runner.harness().root()->getCommData(); }
    float speed() { return tessel::SystemManager::getSystemInstance()->getCocosFPSSpeed(); }
    std::string toastText() {
        return tessel::Toast::hasInstance() && tessel::Toast::getInstance()->m_pLabel != nullptr
                   ? tessel::Toast::getInstance()->m_pLabel->getString()
                   : std::string();
    }
    // Shows a fight of the report from the caller; the scene, or null.
    tessel::CXFightScene* open(tessel::tag_FightPara para, const ORVL::TPKReport& report = wonFixtureReport(),
                               tessel::ESceneIndex caller = tessel::SCENE_WORLD_MAP) {
        m_para = para;
        runner.setReport(report);
        EXPECT_TRUE(runner.showFight(caller, &m_para));
        return runner.scene();
    }
    tessel::CXFightManager* manager() { return runner.scene()->getFightManager(); }
    void tick(int n = 1) { runner.harness().tick(n); }
    // Ticks until the playback reaches the state (or the fight ends); false past 600 ticks.
    bool untilState(int state) {
        return runner.tickUntil([&] { return runner.scene() == nullptr || manager()->getFightState() == state; }, 600);
    }

    // A fight held before its opening, so that nothing else runs, at action speed 1.
    tessel::CXFightScene* hold(tessel::tag_FightPara para = {tessel::FIGHT_TYPE_PVP, 0, 4, -1},
                               const ORVL::TPKReport& report = wonFixtureReport()) {
        tessel::CXFightScene* scene = open(para, report);
        manager()->setFightState(tessel::FIGHT_STATE_OPENING);
        tessel::SystemManager::getSystemInstance()->setCocosFPSSpeed(1.0f);
        return scene;
    }
    tessel::CXHeroCard* card(bool isMe, size_t i) {
        return (isMe ? manager()->getMeFightPlayer() : manager()->getOppFightPlayer()).at(i);
    }
    // Ticks until the test clock has moved by seconds.
    void runFor(float seconds) {
        const uint64_t end = runner.harness().now() + static_cast<uint64_t>(seconds * 1000.0f);
        while (runner.harness().now() < end) {
            tick();
        }
    }

    FightRunner runner;
    tessel::tag_FightPara m_para;
};

} // namespace fighttest
