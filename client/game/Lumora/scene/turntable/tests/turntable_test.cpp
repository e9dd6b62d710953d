// The level turntable and the turntables' cells and panels on the real client,
// headless through the screen harness, against the in-process stand-in: the
// pool the scene shows, the draw (114) with its replies and errors, the spin on
// its frame rule, the result and its super-card tail, the draw and close rules,
// the level-up dialog and the world message lines; then the cells' texts and
// awards, the result panels' digits and texts, the loading panel's count, the
// error panel's OK and the pop-up stacking. The home stays a placeholder. One
// started client per table.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfActivities.h"
#include "ConfEquips.h"
#include "ConfItems.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "EventsTurntableFixtures.h"
#include "GameRandom.h"
#include "GiftMsg.h"
#include "ImageText.h"
#include "LMGameSystem.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "PreTurntabPanle.h"
#include "ProfileDb.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "SocialMsg.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "SystemManager.h"
#include "Toast.h"
#include "TurnTableErrorPanel.h"
#include "TurntableItem.h"
#include "TurntableRet.h"
#include "TurntableScene.h"
#include "XAPPobject.h"
#include "sound_recorder.h"

namespace turntabletest {

using namespace tessel;
using screentest::ScreenHarness;
using F = EventsTurntableFixtures;

// Counts the TURNTABLE_CLOSE notices for as long as it lives. The constructor registers the object
// with the shared notification centre and the destructor takes it off again, so a notice posted
// after a test has ended does not reach a dead recorder. Declare it after start() and before the
// first scene whose closing is to be counted.
class CloseRecorder : public XAPPobject {
public:
    CloseRecorder() {
        NotificationCenter::sharedNotificationCenter()->addObserver(this, notification_selector(CloseRecorder::onClose),
                                                                    "TURNTABLE_CLOSE", nullptr);
    }
    ~CloseRecorder() override { NotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }
    // A caller resumes with a screen of its own when the turntable clears itself; the home stands for it.
    void onClose(void*) {
        ++posted;
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, false);
    }
    // Runs on over all blocks of a test and is not reset between them, so a later block compares
    // with the total so far: a close that must stay silent after one notice expects 1 again, not
    // 0.
    int posted = 0;
};

// Shared steps of the tables below: start the client, open the scene, queue a reply, tap, run the
// spin and wait for the result. The helpers act on live client data, so a block that changes the
// escort level or the draw records leaves them changed for the next block unless it sets them
// back.
class TurntableScreen : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 10001;

    // Must run before a scene is opened, since the configuration and the player it loads decide
    // which pool the wheel deals. Callers wrap it in ASSERT_NO_FATAL_FAILURE, because a failed
    // ASSERT in here returns from this helper alone and the test would go on with a client that is
    // not ready.
    void start() {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid));
        F::addConf(data->m_stConfData);
        F::addPlayer(*data);
        SceneRegistry::registerScene(SCENE_HOME, {});
        // The equipment-full dialog's button leads there.
        SceneRegistry::registerScene(SCENE_EQUIP_STORE, {});
        // The world messages the scene asks for at once and every 20 s: none, unless a row says otherwise.
        server().scenario().setReply(CMD_LOAD_WORLD_MSG, msgsReply({}).reply);
    }
    static standin::ScenarioEntry msgsReply(const std::vector<ORVL::TWorldMsg>& msgs, int status = 0) {
        return standin::bareReply(CMD_LOAD_WORLD_MSG, msgs, status);
    }
    // A scene of its own, made afresh: the cached one goes first.
    TurntableScene* openAnew(const TScenePara* para = nullptr) {
        // After this a pointer to the earlier scene is of no more use; tests that open again
        // assign the result to the same variable. Dropping the cached scene also puts the marker
        // back to position 0 and deals the pool anew from the current records, which the frame
        // counts and pool checks rely on.
        leaveAndDrop(SCENE_TURNTABLE);
        screen.tick();
        return open(para);
    }
    TurntableScene* open(const TScenePara* para = nullptr) {
        screen.showScene(SCENE_TURNTABLE, para, true);
        screen.tick();
        auto* s = screen.currentScene<TurntableScene>(SCENE_TURNTABLE);
        // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns
        // void. A null result therefore goes back to the caller, which must check it before use.
        EXPECT_NE(s, nullptr) << "the turntable is not shown";
        if (s != nullptr)
            EXPECT_TRUE(settle());
        return s;
    }
    // Queues the answer to the coming draw, so it must come before the tap. An item id of 0 leaves
    // the list of item changes empty, which serves both the error codes and the reply that grants
    // nothing. For a spin to start, id and count must both match an entry of the pool: the right
    // item with one more piece is refused.
    void queueDraw(int32_t itemId, int32_t count, int status = 0) {
        ORVL::TUpLvlLotteryParamOut out;
        if (itemId != 0) {
            ORVL::TItemChangeLog change;
            change.itemId = itemId;
            change.changeCount = count;
            out.itemChanges.push_back(change);
        }
        queueRecord(CMD_TURNTABLE, out, status);
    }
    void tapScene(TurntableScene* s, int sprite) { ASSERT_TRUE(screen.tapSprite(s, sprite)) << "no sprite " << sprite; }
    void tapPanel(StudioWindow* panel, int sprite) {
        // The panel's sprites are placed relative to the panel, so its own position is added to
        // hit the right spot on the screen.
        ASSERT_TRUE(screen.tapSprite(panel, sprite, panel->getX(), panel->getY())) << "no sprite " << sprite;
    }
    // The marker's frames at 1/60 s until the spin lets the input lock go: (frames, steps).
    std::pair<int, int> spinAtSixtieths(TurntableScene* s) {
        int frames = 0, steps = 0;
        // The cap of 5000 frames, some 83 s of play, ends the loop if the lock is not released;
        // the caller's check of the lock or of the counts then fails instead of the test hanging.
        while (s->m_nInputLockCount > 0 && frames < 5000) {
            const int32_t before = s->m_nCurIndex;
            s->moveFlag(1.0f / 60.0f);
            ++frames;
            // A step shows as a change of the index. On a ring of eight a single step cannot land
            // on the same index, so comparing before and after misses none, provided a frame makes
            // at most one step.
            steps += s->m_nCurIndex != before ? 1 : 0;
            // While the marker runs the lock must stand at exactly 1. A second rise would need a
            // second release, and the scene would stay deaf to taps after the spin.
            if (s->m_nInputLockCount > 0)
                EXPECT_EQ(s->m_nInputLockCount, 1) << "frame " << frames;
        }
        return {frames, steps};
    }
    // The win effect plays out on the frame clock and the result panel comes up.
    bool untilResult(TurntableScene* s) {
        return screen.tickUntil([&] { return s->hasPopComponent(s->m_pResultPanel); }, 600);
    }
    // The live record of the player, keyed by pool level; an entry closes that level whatever item
    // it holds, so tests that need just the level write 1. Reading with [] adds an empty entry
    // when the level is missing, which would itself change the record, so checks that a level is
    // still open use count().
    std::map<int32_t, int32_t>& draws() { return data->m_stProfile.upLvlLotteryGift.drawsByLevel; }
};

class LevelTurntable : public TurntableScreen {};

// Pools 10, 20 and 30, escort level 25, the draw of 10 made: pool 20 shows and is drawn.
TEST_F(LevelTurntable, ThePoolTheDrawTheSpinAndTheResult) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Seeded after start() and right before the scene opens, so the shuffle is the first thing the
    // tests depend on to draw from the generator. The same seed set again before the next
    // openAnew() must give the same order.
    gameSeedRand(7);
    TurntableScene* s = openAnew();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the open pool at or below the escort level, shuffled, eight of its ten on the ring");
        // Level 10 is already drawn and 30 lies above the escort level of 25, so 20 is what
        // remains.
        EXPECT_EQ(s->m_nPoolLevel, 20);
        EXPECT_TRUE(s->m_bCanDraw);
        ASSERT_EQ(s->m_vPoolItems.size(), 10u);
        std::vector<int32_t> ids;
        for (const ORVL::TPacketItemCF& p : s->m_vPoolItems)
            ids.push_back(p.item.itemId);
        // Sorts a copy, because the dealt order in ids is still needed for the comparison with the
        // ring and with the second deal.
        std::vector<int32_t> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int32_t> packet;
        for (int32_t i = 0; i < 10; ++i)
            packet.push_back(F::kFirstPrize + i);
        EXPECT_EQ(sorted, packet) << "every prize once";
        EXPECT_NE(ids, packet) << "shuffled";
        ASSERT_EQ(s->m_vCells.size(), 8u);
        for (size_t k = 0; k < 8; ++k) {
            // The cells take the first eight entries of the shuffled pool in order, so a pool
            // index from 0 to 7 is also a ring position. The tests below use this to choose where
            // the marker has to stop; entries 8 and 9 are in the pool but have no cell.
            EXPECT_EQ(s->m_vCells[k]->m_stItem.itemId, ids[k]) << k;
            ASSERT_NE(s->m_pCellAnchors[k], nullptr);
            EXPECT_EQ(s->m_vCells[k]->getX(), s->m_pCellAnchors[k]->getX()) << k;
            EXPECT_EQ(s->m_vCells[k]->getY(), s->m_pCellAnchors[k]->getY()) << k;
        }
        EXPECT_EQ(frameOf(s, TurntableScene::kBadgeSprite), 0);
        EXPECT_EQ(frameOf(s, TurntableScene::kDrawSprite), 0);
        EXPECT_EQ(text(s->m_pLevelLabel), "温馨提示，抽前洗脸");
        EXPECT_FALSE(s->m_pMarker->isVisible());
        EXPECT_FALSE(s->m_pWinEffect->isVisible());
        EXPECT_GE(screen.requestsOf(CMD_LOAD_WORLD_MSG).size(), 1u) << "the world messages at construction";
        // The same seed deals the same ring.
        gameSeedRand(7);
        s = openAnew();
        ASSERT_NE(s, nullptr);
        std::vector<int32_t> again;
        for (const ORVL::TPacketItemCF& p : s->m_vPoolItems)
            again.push_back(p.item.itemId);
        EXPECT_EQ(again, ids);
    }
    // A copy, since the pool vector is filled again when the scene moves on to another level. The
    // index counts from 0, so this is the fourth cell of the ring.
    const ORVL::TPacketItemCF third = s->m_vPoolItems[3];
    {
        SCOPED_TRACE("the draw: 114 {uid, 20} with the waiting indicator");
        queueDraw(third.item.itemId, third.count);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
        // Looked up before the requests are pumped: once the reply has been handled the task has
        // left the queue and its waiting flag can no longer be read.
        const TTransTaskParam* task = queued(CMD_TURNTABLE);
        ASSERT_NE(task, nullptr) << "the draw is queued";
        EXPECT_TRUE(task->showWaiting);
        // Waits for the transfer to fall idle rather than calling settle(), since the exact count
        // of 195 frames below needs the spin untouched by other frames.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return !screen.root()->m_pProtocolTransfer->isBusy(); }));
        ASSERT_EQ(screen.requestsOf(CMD_TURNTABLE).size(), 1u);
        const auto in = screentest::lastRequestRecord<ORVL::TUpLvlLotteryParamIn>(screen, CMD_TURNTABLE);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.level, 20);
        EXPECT_EQ(s->m_pWaitingDialog, nullptr) << "the reply takes the indicator down";
        EXPECT_EQ(draws()[20], third.item.itemId);
        // The target is found by matching the reply's item change against the pool, and comes out
        // as the index the prize was taken from.
        EXPECT_EQ(s->m_nTargetIndex, 3);
    }
    {
        SCOPED_TRACE("at 1/60 s a frame the marker stops on position 3 at its 36th step, after 195 frames");
        ASSERT_EQ(s->m_nInputLockCount, 1) << "the lock rises with the spin";
        // The first step lights position 0, so step n lights (n - 1) mod 8. Step 36 gives 35 mod 8
        // = 3, after four full laps and four more steps. The 195 frames are 3.25 s.
        const std::pair<int, int> run = spinAtSixtieths(s);
        EXPECT_EQ(run.first, 195);
        EXPECT_EQ(run.second, 36);
        EXPECT_EQ(s->m_nInputLockCount, 0);
        // The index names the position the next step would light, not the one lit now, so 36 mod 8
        // = 4 while the marker stands on 3. Code that reads the winning cell from this field would
        // be off by one.
        EXPECT_EQ(s->m_nCurIndex, 4) << "one past the prize";
        EXPECT_TRUE(s->m_pMarker->isVisible());
        EXPECT_EQ(s->m_pMarker->getX(), s->m_pCellAnchors[3]->getX());
        EXPECT_EQ(s->m_pMarker->getY(), s->m_pCellAnchors[3]->getY());
        EXPECT_TRUE(s->m_pWinEffect->isVisible());
        // The effect is set 15 to the right of the cell's anchor and 10 below it, while the marker
        // sits on the anchor itself.
        EXPECT_EQ(s->m_pWinEffect->getX(), s->m_pCellAnchors[3]->getX() + 15);
        EXPECT_EQ(s->m_pWinEffect->getY(), s->m_pCellAnchors[3]->getY() + 10);
        EXPECT_FALSE(s->hasPopComponent(s->m_pResultPanel)) << "the effect plays first";
    }
    {
        SCOPED_TRACE("the effect's end: the result panel and the world messages asked again");
        // Taken before the wait, because the scene sends the new request as the result comes up;
        // read afterwards, it could already include that request and the difference of one would
        // be lost.
        const size_t asked = screen.requestsOf(CMD_LOAD_WORLD_MSG).size();
        ASSERT_TRUE(untilResult(s));
        EXPECT_FALSE(s->m_pWinEffect->isVisible());
        EXPECT_EQ(text(s->m_pResultPanel->m_pNameLabel),
                  F::prizeName(third.item.itemId) + " x" + getNumberText(third.count));
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen.requestsOf(CMD_LOAD_WORLD_MSG).size(), asked + 1);
    }
    {
        SCOPED_TRACE("the result's OK: the next pool, 30, above the escort level");
        ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pResultPanel, 0));
        EXPECT_FALSE(s->hasPopComponent(s->m_pResultPanel));
        // With 10 and 20 both recorded the next level without a draw is 30. It is shown although
        // the player is still at 25, with the five prizes of its own pool, but drawing is barred,
        // which the badge and button frames reflect.
        EXPECT_EQ(s->m_nPoolLevel, 30);
        EXPECT_FALSE(s->m_bCanDraw);
        EXPECT_EQ(s->m_vCells.size(), 5u);
        EXPECT_EQ(frameOf(s, TurntableScene::kBadgeSprite), 1);
        EXPECT_EQ(frameOf(s, TurntableScene::kDrawSprite), 2);
        EXPECT_EQ(text(s->m_pLevelLabel), "镖局30级");
    }
    {
        SCOPED_TRACE("position 2 from position 0: the 43rd step after 495 frames");
        // Removing the record opens level 20 again for the same player. The generator is not
        // seeded here, so the order differs from the first deal and the prize must be read from
        // the new scene's pool.
        draws().erase(20);
        s = openAnew();
        ASSERT_NE(s, nullptr);
        const ORVL::TPacketItemCF second = s->m_vPoolItems[2];
        queueDraw(second.item.itemId, second.count);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return !screen.root()->m_pProtocolTransfer->isBusy(); }));
        ASSERT_EQ(s->m_nInputLockCount, 1);
        EXPECT_EQ(s->m_nCurIndex, 0) << "a new scene's marker starts at 0";
        // Step 43 lights 42 mod 8 = 2. Step 35 would light position 2 as well (34 mod 8), so this
        // run pins that the spin takes the further lap and not the nearest stop: 495 frames, 8.25
        // s.
        const std::pair<int, int> run = spinAtSixtieths(s);
        EXPECT_EQ(run.first, 495);
        EXPECT_EQ(run.second, 43);
        EXPECT_EQ(s->m_pMarker->getX(), s->m_pCellAnchors[2]->getX());
        ASSERT_TRUE(untilResult(s));
        ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pResultPanel, 1));
        EXPECT_FALSE(s->hasPopComponent(s->m_pResultPanel)) << "sprite 1 closes it too";
    }
}

// The spin in mid-run on the frame clock, with the input lock taking the taps, kept as a screenshot.
TEST_F(LevelTurntable, MidSpinTheInputLockHoldsAndTheScreenshot) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Replaces the empty answer set by start(), and has to do so before the scene opens, because
    // the first request for the messages goes out as the scene is built.
    screen.server()->scenario().setReply(
        CMD_LOAD_WORLD_MSG, msgsReply({F::worldMsg(F::kMsgTemplate, "张三", F::prizeName(F::kFirstPrize + 9)),
                                       F::worldMsg(F::kMsgTemplate, "李四", F::prizeName(F::kFirstPrize + 2))})
                                .reply);
    gameSeedRand(3);
    TurntableScene* s = openAnew();
    ASSERT_NE(s, nullptr);
    const ORVL::TPacketItemCF prize = s->m_vPoolItems[5];
    queueDraw(prize.item.itemId, prize.count);
    ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return !screen.root()->m_pProtocolTransfer->isBusy(); }));
    // Part of the spin is played on the real frame clock this time. The check that follows proves
    // that 30 frames end inside the run; were the spin over, the taps below would test nothing.
    screen.tick(30);
    ASSERT_EQ(s->m_nInputLockCount, 1) << "still spinning";
    // Clears what an earlier step may have left on the screen, so that an empty toast afterwards
    // means that neither tap got through.
    Toast::hide();
    // A close that got through would show a toast or leave the scene, and a draw that got through
    // would show a toast or send a second 114. The checks after the two taps cover each of these
    // outcomes.
    ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kCloseSprite));
    ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
    EXPECT_EQ(toast(), "") << "the lock swallows the taps";
    EXPECT_EQ(screen.currentScene<TurntableScene>(SCENE_TURNTABLE), s);
    EXPECT_EQ(screen.requestsOf(CMD_TURNTABLE).size(), 1u);
    EXPECT_TRUE(s->m_pMarker->isVisible());

    // Pixels are switched on just for the picture. The two ticks draw frames with them on before
    // the shot is taken, and they are switched off again so the rest runs without them.
    screen.setPixels(true);
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("level-turntable", "events");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    screen.setPixels(false);

    // The wait covers the rest of the spin as well as the win effect. The prize was taken from
    // index 5, so the marker's index ends on 6.
    ASSERT_TRUE(untilResult(s));
    EXPECT_EQ(s->m_nInputLockCount, 0);
    EXPECT_EQ(s->m_nCurIndex, 6);
}

// The draw and close rules, the level-up dialog, the replies' errors and odd prizes, the super card.
TEST_F(LevelTurntable, DrawAndCloseRulesErrorsAndTheSuperCard) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Lives through all blocks of this test. It also matters for the flow: when a caller is set
    // and the turntable clears itself, the recorder's answer to the notice is what puts a scene
    // back on the screen.
    CloseRecorder closes;
    {
        SCOPED_TRACE("every level drawn: the maximum toast and label");
        data->m_stProfile.avatarLvl = 30;
        // The records cover all three configured levels, so even an escort level of 30 finds no
        // pool. The values of 1 carry no meaning here; that the levels are present is enough.
        draws() = {{10, 1}, {20, 1}, {30, 1}};
        TurntableScene* s = openAnew();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(text(s->m_pLevelLabel), "已达到能够抽奖的最大等级");
        EXPECT_EQ(frameOf(s, TurntableScene::kBadgeSprite), 1);
        EXPECT_TRUE(s->m_vCells.empty());
        ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
        EXPECT_EQ(toast(), "已达到能够抽奖的最大等级，不可抽奖");
        EXPECT_EQ(screen.requestsOf(CMD_TURNTABLE).size(), 0u);
        Toast::hide();
        ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kCloseSprite));
        EXPECT_NE(screen.currentScene(SCENE_HOME), nullptr) << "no caller: home";
        EXPECT_EQ(history().back(), SCENE_HOME) << "pushed";
        EXPECT_EQ(closes.posted, 0);
    }
    {
        SCOPED_TRACE("the next level above the escort level: the toast names it, and closing goes");
        data->m_stProfile.avatarLvl = F::kEscortLevel;
        draws() = {{10, 1}, {20, 1}};
        TScenePara para;
        // A non-zero argument is kept as the caller and changes how the scene closes: it posts the
        // notice and clears itself instead of going home. The block before, opened without a
        // parameter, must leave the count at 0.
        para.arg = 1;
        TurntableScene* s = openAnew(&para);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nCaller, 1);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
        EXPECT_EQ(toast(), "镖局等级达到30级可抽奖");
        EXPECT_EQ(screen.requestsOf(CMD_TURNTABLE).size(), 0u);
        Toast::hide();
        // Closing is allowed here because the pool on show, 30, cannot be drawn at 25. With the
        // records of the next block level 20 can be drawn, and the same tap keeps the player.
        ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kCloseSprite));
        EXPECT_EQ(closes.posted, 1) << "a caller hears TURNTABLE_CLOSE once";
        EXPECT_FALSE(SceneManager::getInstance()->isLive(SCENE_TURNTABLE)) << "cleared";
        screen.tick();
    }
    {
        SCOPED_TRACE("an open draw at or below the escort level keeps the player");
        draws() = {{10, 1}};
        TurntableScene* s = openAnew();
        ASSERT_NE(s, nullptr);
        Toast::hide();
        ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kCloseSprite));
        EXPECT_EQ(toast(), "少侠，抽完奖再走不迟！");
        EXPECT_EQ(screen.currentScene<TurntableScene>(SCENE_TURNTABLE), s);
        EXPECT_EQ(closes.posted, 1);
    }
    {
        SCOPED_TRACE("the level-up flag with a pool at the escort level: the dialog, once, the flag cleared");
        // The dialog needs the flag and a pool whose level equals the escort level. At 20 the open
        // pool of 20 matches; at 25, set further down, that pool can still be drawn but does not
        // match, so no dialog comes and the flag stays up.
        data->m_stProfile.avatarLvl = 20;
        data->m_bLevelUp = true;
        TurntableScene* s = openAnew();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(okDialogText(s), "镖局等级升到20级啦！可以抽一次奖哦");
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        EXPECT_FALSE(data->m_bLevelUp);
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
        data->m_stProfile.avatarLvl = F::kEscortLevel;
        data->m_bLevelUp = true;
        s = openAnew();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_pOkDialog, nullptr) << "no pool at 25: no dialog";
        EXPECT_TRUE(data->m_bLevelUp);
        // Lowered by hand because the scene left it up. The super-card rows below open a pool of
        // 30 at escort level 30, where a flag still set would bring up the level-up dialog over
        // the draw.
        data->m_bLevelUp = false;
    }
    // Shared by the blocks that follow, which rely on level 25 with only 10 drawn. A block that
    // leaves the scene opens a new one, and a block whose draw is recorded removes the record, so
    // the next one finds pool 20 open again.
    TurntableScene* s = openAnew();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_nPoolLevel, 20);
    {
        SCOPED_TRACE("code 119: the equipment-full dialog returning here");
        queueDraw(0, 0, 119);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
        ASSERT_TRUE(settle());
        EXPECT_EQ(okDialogText(s), "装备库满，请清理装备！");
        EXPECT_EQ(s->m_nOkDialogValue, DLG_EQUIP_FULL);
        ASSERT_NE(s->m_pOkDialog, nullptr);
        // The dialog carries the scene to come back to as its second value, so the equipment store
        // can return the player to the turntable.
        EXPECT_EQ(s->m_pOkDialog->getIntValue(1), SCENE_TURNTABLE);
        EXPECT_FALSE(s->hasPopComponent(s->m_pErrorPanel));
        EXPECT_EQ(draws().count(20), 0u);
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
        EXPECT_NE(screen.currentScene(SCENE_EQUIP_STORE), nullptr) << "its button opens the equipment store";
        EXPECT_EQ(history().back(), SCENE_EQUIP_STORE);
        s = openAnew();
        ASSERT_NE(s, nullptr);
    }
    {
        SCOPED_TRACE("a reply without item changes: nothing spins, nothing shows");
        // Status 0 with an empty list: the reply counts as a success, yet there is no prize to
        // spin to. Without a guard for this the scene would read the first entry of an empty list.
        queueDraw(0, 0);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
        ASSERT_TRUE(settle());
        EXPECT_EQ(s->m_nInputLockCount, 0);
        EXPECT_EQ(s->getPopComponentsCount(), 0);
        EXPECT_EQ(draws().count(20), 0u);
    }
    {
        SCOPED_TRACE("a prize beyond the eighth cell: DesPos error, nothing spins");
        // Index 8 is the first without a cell, as the ring ends at 7. The prize is found in the
        // pool, so this is a different case from one the pool lacks, although both end in the same
        // toast.
        const ORVL::TPacketItemCF ninth = s->m_vPoolItems[8];
        queueDraw(ninth.item.itemId, ninth.count);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
        ASSERT_TRUE(settle());
        EXPECT_EQ(toast(), "DesPos error");
        EXPECT_EQ(s->m_nInputLockCount, 0);
        EXPECT_FALSE(s->m_pMarker->isVisible());
        EXPECT_EQ(draws()[20], ninth.item.itemId) << "the server granted it";
        // The draw was recorded even though nothing spun, so level 20 is now closed; without
        // removing the entry the next block could not draw from it.
        draws().erase(20);
        Toast::hide();
    }
    {
        SCOPED_TRACE("after a spin, a prize the pool lacks (or of another amount) spins nothing");
        // A real spin to position 0 comes first, so the scene holds a valid target from an earlier
        // draw. The rows below then show that a prize without a match sets the target to -1 rather
        // than leaving the old 0, which would spin to the wrong cell.
        const ORVL::TPacketItemCF first = s->m_vPoolItems[0];
        queueDraw(first.item.itemId, first.count);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
        ASSERT_TRUE(settle());
        ASSERT_EQ(s->m_nTargetIndex, 0);
        spinAtSixtieths(s);
        ASSERT_TRUE(untilResult(s));
        ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pResultPanel, 0));
        draws().erase(20);
        // Accepting the result moved the scene on to pool 30. With the record gone, loading again
        // brings back pool 20 in the same scene object, so the old state is still there for the
        // rows to meet. The prize was copied above because this fills the pool vector anew.
        s->loadInfo();
        // An item the pool does not hold, the right item with one piece too many, and the extremes
        // of the 32-bit range. Matching on the id alone would let the second and third rows spin.
        for (const std::pair<int32_t, int32_t>& odd :
             std::vector<std::pair<int32_t, int32_t>>{{F::kFirstBigPrize, 1},
                                                      {first.item.itemId, first.count + 1},
                                                      {first.item.itemId, INT32_MAX},
                                                      {INT32_MIN, INT32_MIN}}) {
            SCOPED_TRACE(std::to_string(odd.first) + " x" + std::to_string(odd.second));
            Toast::hide();
            queueDraw(odd.first, odd.second);
            ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
            ASSERT_TRUE(settle());
            EXPECT_EQ(toast(), "DesPos error");
            EXPECT_EQ(s->m_nTargetIndex, -1);
            EXPECT_EQ(s->m_nInputLockCount, 0);
            EXPECT_FALSE(s->hasPopComponent(s->m_pResultPanel));
            EXPECT_EQ(draws().count(20), 0u) << "the record is the server's to send";
            // One entry after every row shows that a reply replaces the kept changes; if they were
            // appended, the second row would already count two.
            ASSERT_EQ(data->m_vTurntableItemChanges.size(), 1u);
            EXPECT_EQ(data->m_vTurntableItemChanges[0].itemId, odd.first) << "the change is kept as it came";
        }
        Toast::hide();
    }
    {
        SCOPED_TRACE("code 13000 and a server refusal: the error panel with the text; its OK closes the scene");
        for (int code : {13000, 4002}) {
            SCOPED_TRACE(code);
            // Opened in each pass, because the panel's OK of the pass before has left the scene.
            // Level 20 is open here, a state in which the close sprite holds the player back, yet
            // the OK of the error panel leaves all the same. As no caller is set, it leads home.
            s = openAnew();
            ASSERT_NE(s, nullptr);
            queueDraw(0, 0, code);
            ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
            ASSERT_TRUE(settle());
            ASSERT_TRUE(s->hasPopComponent(s->m_pErrorPanel));
            std::string want;
            getErrMsg(code, want);
            EXPECT_EQ(text(s->m_pErrorPanel->m_pTextLabel), want);
            EXPECT_EQ(s->m_pOkDialog, nullptr);
            ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pErrorPanel, TurnTableErrorPanel::kOkSprite));
            EXPECT_FALSE(s->hasPopComponent(s->m_pErrorPanel));
            EXPECT_NE(screen.currentScene(SCENE_HOME), nullptr);
        }
    }
    {
        SCOPED_TRACE("the super value card: the dialog with jq26.ogg, or the toast; then the pool reloads");
        lumora_test::SoundRecorder sounds;
        // Sound must be on for the jingle to be played at all; with it off, the rows that expect
        // the dialog would find nothing recorded.
        data->m_stSetting.soundOn = true;
        // The dialog belongs to a card that has not paid out since it began, which is lastDraw <
        // begin: 99 against 100 gives the dialog, 100 against 100 the toast. The extreme rows hold
        // the comparison to whole values: INT32_MIN minus 100 does not fit in 32 bits, so a test
        // by subtraction could choose the wrong side.
        struct Row {
            const char* name;
            int32_t begin, lastDraw;
            bool dialog;
        } rows[] = {
            {"never drawn", 100, 0, true},
            {"drawn before the card began", 100, 99, true},
            {"drawn since", 100, 100, false},
            {"INT32_MAX drawn, INT32_MIN begun", INT32_MIN, INT32_MAX, false},
            {"INT32_MIN drawn", 100, INT32_MIN, true},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            data->m_stProfile.avatarLvl = 30;
            // Set again for each row, since the draw of the row before was recorded at level 30
            // and would leave no pool to open.
            draws() = {{10, 1}, {20, 1}};
            data->m_stLoginData.vipCard.beginTime = row.begin;
            data->m_stLoginData.vipCard.lastDrawTime = row.lastDraw;
            s = openAnew();
            ASSERT_NE(s, nullptr);
            ASSERT_EQ(s->m_nPoolLevel, 30);
            queueDraw(F::kSuperCard, 1);
            ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
            ASSERT_TRUE(settle());
            // Taken after this row's draw has been answered. The count runs over all rows, so the
            // check at the end compares with this value and not with a fixed number.
            const size_t drawsSent = screen.requestsOf(CMD_TURNTABLE).size();
            spinAtSixtieths(s);
            ASSERT_TRUE(untilResult(s));
            Toast::hide();
            // Emptied right before the tap, so that sounds of the spin or of earlier rows cannot
            // be taken for the jingle that goes with the dialog.
            lumora_test::SoundRecorder::clear();
            ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pResultPanel, 0));
            bool jingle = false;
            for (const lumora_test::SoundRecorder::Call& call : lumora_test::SoundRecorder::recorded())
                jingle = jingle || call.path.find("jq26.ogg") != std::string::npos;
            EXPECT_EQ(jingle, row.dialog);
            EXPECT_EQ(okDialogText(s), row.dialog ? "你开启了超值特权，每日可领100元宝，持续7天" : "");
            EXPECT_EQ(toast(), row.dialog ? "" : "你的超值卡特权时间延长了!");
            EXPECT_EQ(draws()[30], F::kSuperCard);
            // Only the dialog rows have one to close. It must be gone before the tap below, which
            // has to reach the draw sprite of the scene.
            if (s->m_pOkDialog != nullptr)
                ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
            SCOPED_TRACE("every level drawn: the same scene closes its wheel as a fresh one does");
            EXPECT_FALSE(s->m_bCanDraw);
            EXPECT_TRUE(s->m_vCells.empty()) << "no cell of the pool just drawn";
            EXPECT_EQ(text(s->m_pLevelLabel), "已达到能够抽奖的最大等级");
            EXPECT_EQ(frameOf(s, TurntableScene::kBadgeSprite), 1);
            EXPECT_EQ(frameOf(s, TurntableScene::kDrawSprite), 2);
            Toast::hide();
            ASSERT_NO_FATAL_FAILURE(tapScene(s, TurntableScene::kDrawSprite));
            EXPECT_EQ(toast(), "已达到能够抽奖的最大等级，不可抽奖");
            ASSERT_TRUE(settle());
            EXPECT_EQ(screen.requestsOf(CMD_TURNTABLE).size(), drawsSent) << "nothing drawn again";
        }
        Toast::hide();
    }
}

// The world message lines: the turntable's template only, five at most; a refusal keeps them.
TEST_F(LevelTurntable, WorldMessageLines) {
    ASSERT_NO_FATAL_FAILURE(start());
    std::vector<ORVL::TWorldMsg> msgs;
    std::string want;
    // Six messages of the right template, with three others set in after the second. The order
    // matters: if the limit of five were applied before the filter, the first five would hold just
    // two fitting messages. Filtering first keeps six and shows five, so the sixth is left out of
    // the expected text.
    for (int i = 1; i <= 6; ++i) {
        const std::string player = "玩家" + std::to_string(i);
        msgs.push_back(F::worldMsg(F::kMsgTemplate, player, F::prizeName(F::kFirstPrize + i)));
        if (i <= 5)
            want += "『" + player + "』在转盘中抽中了" + F::prizeName(F::kFirstPrize + i) + "\n";
        if (i == 2) {
            msgs.push_back(F::worldMsg(F::kOtherChannelTemplate, "某人", "铜钱"));
            msgs.push_back(F::worldMsg(F::kOtherKindTemplate, "某人", "铜钱"));
            msgs.push_back(F::worldMsg(9999, "某人", "铜钱"));
        }
    }
    screen.server()->scenario().setReply(CMD_LOAD_WORLD_MSG, msgsReply(msgs).reply);
    TurntableScene* s = openAnew();
    ASSERT_NE(s, nullptr);
    // The scene keeps all the lines that pass; the limit of five applies to the text alone.
    EXPECT_EQ(s->m_vWorldMsgLines.size(), 6u) << "six pass the template test";
    EXPECT_EQ(text(s->m_pWorldMsgText), want);
    {
        SCOPED_TRACE("every 20 s of frames the scene asks again, without the waiting indicator");
        // The new answer holds a single message. That the text then shrinks to one line proves
        // that a reply replaces the lines and does not add to them.
        screen.server()->scenario().setReply(CMD_LOAD_WORLD_MSG, msgsReply({msgs[0]}).reply);
        const size_t asked = screen.requestsOf(CMD_LOAD_WORLD_MSG).size();
        const uint64_t from = screen.now();
        // Stops on the frame that queues the request, before it is answered, so both the time and
        // the waiting flag can be read. The clock counts in milliseconds; the bounds leave room
        // because the scene's timer was already running when the measurement began.
        ASSERT_TRUE(screen.tickUntil([&] { return queued(CMD_LOAD_WORLD_MSG) != nullptr; }, 700));
        const uint64_t waited = screen.now() - from;
        EXPECT_GE(waited, 19900u);
        EXPECT_LE(waited, 20200u);
        EXPECT_FALSE(queued(CMD_LOAD_WORLD_MSG)->showWaiting);
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen.requestsOf(CMD_LOAD_WORLD_MSG).size(), asked + 1);
        EXPECT_EQ(text(s->m_pWorldMsgText), "『玩家1』在转盘中抽中了" + F::prizeName(F::kFirstPrize + 1) + "\n");
    }
    {
        SCOPED_TRACE("a refusal: the server's text in a dialog; the lines stay");
        screen.server()->scenario().setReply(CMD_LOAD_WORLD_MSG, msgsReply({}, 4002).reply);
        const std::string before = text(s->m_pWorldMsgText);
        // Calls the timer's callback itself, which sends the request at once and spares another 20
        // s of frames.
        s->loadMsgCallBack(0.0f);
        ASSERT_TRUE(settle());
        std::string refusal;
        getErrMsg(4002, refusal);
        EXPECT_EQ(okDialogText(s), refusal);
        EXPECT_EQ(text(s->m_pWorldMsgText), before);
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
    }
}

// Runs the cells and panels with an open turntable as their owner. Cells and panels made on the
// stack are separate from those the scene built, so they can be bound and shown without a draw.
class TurntableCells : public TurntableScreen {
protected:
    static ORVL::TItemInfoCF item(int32_t id) {
        ORVL::TItemInfoCF it;
        it.itemId = id;
        it.name = F::prizeName(id);
        return it;
    }
    // Counts the direct children that are CAction objects, which is how a cell carries its item
    // icon. Used as a difference before and after a bind, so children from the cell's own layout
    // do not matter.
    static int iconsOf(StudioWindow* w) {
        int n = 0;
        for (int i = 0; i < w->getComponentsCount(); ++i)
            n += dynamic_cast<CAction*>(w->getComponent(i)) != nullptr ? 1 : 0;
        return n;
    }
    // Walks the whole pop-up list, because hasPopComponent() answers yes or no and would not tell
    // a panel entered twice from one entered once.
    static int stacked(SceneBase* owner, Component* panel) {
        int n = 0;
        for (int i = 0; i < owner->getPopComponentsCount(); ++i)
            n += owner->getPopComponent(i) == panel ? 1 : 0;
        return n;
    }
};

// The prize texts of the cells and the result panels, the second cell's awards.
TEST_F(TurntableCells, CellsAndResultPanelsTexts) {
    ASSERT_NO_FATAL_FAILURE(start());
    TurntableScene* s = openAnew();
    ASSERT_NE(s, nullptr);
    // A cell adds the amount only above 1 and without an x, while a result panel names any amount:
    // 1 reads as the bare name on the cell and as x1 on the panel. Zero and negative amounts also
    // leave the cell with the bare name. 120000 is shortened to 12万 in both.
    struct Row {
        int32_t count;
        std::string cell, result;
    } rows[] = {
        {1, "", " x1"},
        {2, "2", " x2"},
        {120000, "12万", " x12万"},
        {0, "", " x0"},
        {INT32_MIN, "", " x" + getNumberText(INT32_MIN)},
        {INT32_MAX, getNumberText(INT32_MAX), " x" + getNumberText(INT32_MAX)},
    };
    const std::string name = F::prizeName(F::kFirstPrize);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        TurntableItem cell(s);
        cell.bindData(item(F::kFirstPrize), row.count);
        EXPECT_EQ(text(cell.m_pNameLabel), name + row.cell);
        EXPECT_EQ(cell.m_stItem.itemId, F::kFirstPrize);
        TurntableItem2 cell2(s);
        cell2.bindData(item(F::kFirstPrize), row.count);
        EXPECT_EQ(text(cell2.m_pNameLabel), name + row.cell);
        s->m_pResultPanel->show(item(F::kFirstPrize), row.count);
        EXPECT_EQ(text(s->m_pResultPanel->m_pNameLabel), name + row.result);
        TurntableRet2 ret2(s);
        ORVL::TConsumeActiveGiftCF gift;
        gift.awardType = 1;
        gift.awardId = F::kFirstPrize;
        gift.count = row.count;
        ret2.show(gift, 300);
        // This panel takes a type and an id instead of an item record, so its name comes from the
        // configuration and is looked up the same way here.
        EXPECT_EQ(text(ret2.m_pNameLabel), s->m_pConfigManager->getCommItemName(1, F::kFirstPrize) + row.result);
        s->m_pResultPanel->hide();
    }
    {
        SCOPED_TRACE("the second cell: the real award of each bind; the defaults before any; one more icon a bind");
        TurntableItem2 cell(s);
        EXPECT_EQ(cell.getAwardData().param4, 10000);
        EXPECT_EQ(cell.getAwardData().type, 0);
        // The number before the first bind is measured, not assumed. A bind adds an icon and
        // leaves the earlier one in place, so a cell bound twice carries two more than at the
        // start.
        const int icons = iconsOf(&cell);
        ORVL::TAwardCF itemAward;
        itemAward.type = 1;
        itemAward.id = F::kFirstPrize + 1;
        cell.bindData(item(F::kFirstPrize + 1), 3);
        // Both ways of binding must keep the award as the configuration resolves it, not the raw
        // type and id they were given. The expected values go through the same function, so they
        // follow the configuration.
        const ORVL::TAwardCF real = ConfigManager::getRealAwardWithAwardItem(itemAward);
        EXPECT_EQ(cell.getAwardData().type, real.type);
        EXPECT_EQ(cell.getAwardData().id, real.id);
        EXPECT_EQ(iconsOf(&cell), icons + 1);
        ORVL::TConsumeActiveGiftCF gift;
        gift.awardType = 1;
        gift.awardId = F::kFirstPrize + 2;
        gift.count = 4;
        cell.bindData(gift);
        ORVL::TAwardCF giftAward;
        giftAward.type = 1;
        giftAward.id = F::kFirstPrize + 2;
        const ORVL::TAwardCF realGift = ConfigManager::getRealAwardWithAwardItem(giftAward);
        EXPECT_EQ(cell.getAwardData().id, realGift.id);
        EXPECT_EQ(text(cell.m_pNameLabel), s->m_pConfigManager->getCommItemName(realGift.type, realGift.id) + "4");
        EXPECT_EQ(iconsOf(&cell), icons + 2);
    }
    {
        SCOPED_TRACE("the consume result panel reads 再消耗, the amount, 可获1次抽奖机会");
        TurntableRet2 ret2(s);
        ORVL::TConsumeActiveGiftCF gift;
        gift.awardType = 1;
        gift.awardId = F::kFirstPrize;
        gift.count = 1;
        ret2.show(gift, 300);
        EXPECT_EQ(text(ret2.m_pAmountLabel), "300");
        const std::string all = screen.joinedTexts(&ret2);
        for (const char* part : {"再消耗", "300", "可获1次抽奖机会"})
            EXPECT_NE(all.find(part), std::string::npos) << part;
        // Finding the three parts would not show their order; this check makes sure that the words
        // before the amount come ahead of those after it.
        EXPECT_LT(all.find("再消耗"), all.find("可获1次抽奖机会"));
        ret2.hide();
    }
}

// The result panel's next-level digits by the number of digits, and hidden with none left.
TEST_F(TurntableCells, ResultPanelNextLevelDigits) {
    ASSERT_NO_FATAL_FAILURE(start());
    TurntableScene* s = openAnew();
    ASSERT_NE(s, nullptr);
    TurntableRet* panel = s->m_pResultPanel;
    ASSERT_NE(panel->m_pLevelDigits, nullptr);
    // The digits' place in the panel's layout, from which the offsets in the rows are measured.
    // The digits object itself is moved by show(), so it cannot serve as the reference.
    CABase* place = panelLayoutBase(*panel, TurntableRet::kStudioScene, 0, TurntableRet::kLevelElement);
    ASSERT_NE(place, nullptr);
    // One digit moves the text 4 to the right, two digits 7 to the left, and from 100 on it is
    // also shrunk to 0.7 and lowered by 6. The size of the number decides, not the length of its
    // text: INT32_MIN has eleven characters but is below 10 and takes the one-digit place.
    struct Row {
        int32_t next;
        bool drawn;
        int dx, dy;
        float scale;
        const char* shot = nullptr; // kept as a picture of the panel
    } rows[] = {{5, false, 4, 0, 1.0f},
                {9, false, 4, 0, 1.0f},
                {10, false, -7, 0, 1.0f},
                {25, false, -7, 0, 1.0f, "level-turntable-result"},
                {99, false, -7, 0, 1.0f},
                {100, false, -7, 6, 0.7f},
                {120, false, -7, 6, 0.7f},
                {5, true, 0, 0, 0.0f, "level-turntable-last-result"},
                {INT32_MAX, false, -7, 6, 0.7f},
                {INT32_MIN, false, 4, 0, 1.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.next) + (row.drawn ? " drawn" : ""));
        // Leaves a single pool in the configuration, so the next level can be no other than the
        // row's. The open scene is not reloaded; the panel works the level out from the shared
        // data each time it is shown.
        data->m_stConfData.upLvlLotteryPools.clear();
        data->m_stConfData.upLvlLotteryPools[row.next].packetId = F::kPackets[0];
        // For a drawn row the player stands at the level of the only pool and has its record, so
        // no level is left. Otherwise the escort level is 1 and nothing is drawn. The INT32_MAX
        // row after the drawn one shows that the digits come back once hidden.
        data->m_stProfile.avatarLvl = row.drawn ? row.next : 1;
        draws().clear();
        if (row.drawn)
            draws()[row.next] = 1;
        panel->show(item(F::kFirstPrize), 1);
        CSprite* caption = ScreenHarness::spriteOf(panel, TurntableRet::kNextSprite);
        ASSERT_NE(caption, nullptr);
        if (row.drawn) {
            EXPECT_FALSE(panel->m_pLevelDigits->isVisible());
            EXPECT_FALSE(caption->isVisible());
        } else {
            EXPECT_TRUE(panel->m_pLevelDigits->isVisible());
            EXPECT_TRUE(caption->isVisible());
            EXPECT_EQ(std::string(panel->m_pLevelDigits->getString()), std::to_string(row.next));
            EXPECT_EQ(panel->m_pLevelDigits->getX(), place->getX() + row.dx);
            EXPECT_EQ(panel->m_pLevelDigits->getY(), place->getY() + row.dy);
            EXPECT_FLOAT_EQ(panel->m_pLevelDigits->getScaleX(), row.scale);
        }
        if (row.shot != nullptr) {
            screen.setPixels(true);
            screen.tick(2);
            const ScreenHarness::Shot shot = screen.shoot(row.shot, "events");
            EXPECT_TRUE(shot.ok()) << shot.problem;
            screen.setPixels(false);
        }
        panel->hide();
    }
}

// The loading panel's count, the error panel's own OK and showing any panel twice.
TEST_F(TurntableCells, LoadingCountErrorPanelAndStacking) {
    ASSERT_NO_FATAL_FAILURE(start());
    TurntableScene* s = openAnew();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the loading panel: 1, 2, 3 ... 182, 189, 196, 203, hidden on the 77th call");
        PreTurntabPanle loading(s);
        loading.show(2);
        ASSERT_TRUE(s->hasPopComponent(&loading));
        ASSERT_NE(loading.m_pPicture, nullptr);
        EXPECT_EQ(loading.m_nPictureIndex, 2);
        CABase* bar = panelLayoutBase(loading, PreTurntabPanle::kStudioScene, 0, PreTurntabPanle::kBarElement);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(loading.m_pIndicator, nullptr);
        std::vector<int64_t> shown;
        int hiddenAt = 0;
        // The cap of 100 calls ends the loop should the panel not hide itself. countDown() is
        // called directly, so one pass is one call and no frame of the screen adds to the count.
        for (int call = 1; call <= 100 && hiddenAt == 0; ++call) {
            loading.countDown(0.01f);
            shown.push_back(loading.m_pProgressBar->m_llCurVal);
            // The bar ends at 200, and the count passes it: 196 is still short, the next call
            // gives 203, and that same call hides the panel.
            EXPECT_EQ(loading.m_pProgressBar->m_llMaxVal, 200);
            // The indicator moves along the bar in proportion to the count, cut to a whole pixel:
            // half the width at 100, and at 203 a little beyond the right end, since the value is
            // not held to 200.
            EXPECT_EQ(loading.m_pIndicator->getX(),
                      bar->getX() + static_cast<int>(static_cast<float>(bar->getWidth()) *
                                                     static_cast<float>(shown.back()) / 200.0f));
            EXPECT_EQ(loading.m_pIndicator->getY(), bar->getY());
            if (!s->hasPopComponent(&loading))
                hiddenAt = call;
        }
        EXPECT_EQ(hiddenAt, 77);
        ASSERT_EQ(shown.size(), 77u);
        EXPECT_EQ(std::vector<int64_t>(shown.begin(), shown.begin() + 3), (std::vector<int64_t>{1, 2, 3}));
        EXPECT_EQ(std::vector<int64_t>(shown.end() - 4, shown.end()), (std::vector<int64_t>{182, 189, 196, 203}));
        {
            SCOPED_TRACE("shown again it counts from 1 on the frame clock and hides itself");
            // The same object is used again after it hid itself with its count at the end. If
            // show() did not set the count back to 1, the panel would vanish on its next frames.
            loading.show(2);
            EXPECT_EQ(loading.m_nProgress, 1);
            EXPECT_TRUE(screen.tickUntil([&] { return !s->hasPopComponent(&loading); }, 200));
        }
    }
    {
        SCOPED_TRACE("the error panel without a listener: its OK clicks and hides it");
        lumora_test::SoundRecorder sounds;
        data->m_stSetting.soundOn = true;
        // A panel of its own, not the scene's. The scene's panel closes the turntable on OK; this
        // one has nobody listening, so the tap must end with the panel hidden and the scene still
        // current.
        TurnTableErrorPanel panel(s);
        panel.show("出错了");
        EXPECT_EQ(text(panel.m_pTextLabel), "出错了");
        lumora_test::SoundRecorder::clear();
        ASSERT_NO_FATAL_FAILURE(tapPanel(&panel, TurnTableErrorPanel::kOkSprite));
        EXPECT_FALSE(s->hasPopComponent(&panel));
        bool click = false;
        for (const lumora_test::SoundRecorder::Call& call : lumora_test::SoundRecorder::recorded())
            click = click || call.path.find("click.ogg") != std::string::npos;
        EXPECT_TRUE(click);
        EXPECT_EQ(screen.currentScene<TurntableScene>(SCENE_TURNTABLE), s) << "the scene stays";
    }
    {
        SCOPED_TRACE("a panel shown twice stands once on its owner's pop-ups, centred, under the mask");
        TurntableRet2 ret2(s);
        PreTurntabPanle loading(s);
        TurnTableErrorPanel error(s);
        ORVL::TConsumeActiveGiftCF gift;
        gift.awardType = 1;
        gift.awardId = F::kFirstPrize;
        // Pairs each panel with a call that shows it, as the show() methods take different
        // arguments. The lambdas hold references to the panels and the gift above, so the list
        // must not outlive them.
        const std::vector<std::pair<CommonPopPanel*, std::function<void()>>> panels = {
            {s->m_pResultPanel, [&] { s->m_pResultPanel->show(item(F::kFirstPrize), 1); }},
            {&ret2, [&] { ret2.show(gift, 1); }},
            {&loading, [&] { loading.show(0); }},
            {&error, [&] { error.show("x"); }},
        };
        // Panels shown in earlier passes stay open, so the stack grows from one to four. Each new
        // panel must still come out on top, and the second call must not enter it again.
        for (const auto& [panel, show] : panels) {
            SCOPED_TRACE(ScreenHarness::className(panel));
            show();
            show();
            EXPECT_EQ(stacked(s, panel), 1);
            EXPECT_EQ(s->getPopComponent(), panel) << "on top";
            EXPECT_EQ(panel->getX(), (s->getWidth() - panel->getWidth()) / 2);
            EXPECT_EQ(panel->getY(), (s->getHeight() - panel->getHeight()) / 2);
            EXPECT_TRUE(s->m_bPopMaskEnabled);
            EXPECT_EQ(s->m_nPopMaskColor, 0xA0000000u);
        }
        // All four are open up to this point, so a count of zero shows that hiding works from
        // below the top of the stack too: the first panel to go is the one at the bottom.
        for (const auto& entry : panels)
            entry.first->hide();
        EXPECT_EQ(s->getPopComponentsCount(), 0);
    }
}

} // namespace turntabletest
