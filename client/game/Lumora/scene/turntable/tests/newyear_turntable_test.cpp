// The new-year level turntable on the real client, headless through the screen
// harness, against the in-process stand-in: the wheel and its texts, the draw
// (137) spun at the tap on the screen's own lock, the stop on the slot the reply
// names, the landing effect and the award panel, the level change after it, the
// failures that stop the spin, the stage pop-up and the message rows. One
// started client per table.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "CABase.h"
#include "CCommAwardPanel.h"
#include "CNewYearAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ConfActivities.h"
#include "EventMsg.h"
#include "EventsNewYearFixtures.h"
#include "LMGameSystem.h"
#include "List.h"
#include "NewYearTurntableItem.h"
#include "NewYearTurntableScene.h"
#include "NoticeMsg.h"
#include "ProfileDb.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "SocialGameCommDef.h"
#include "SocialMsg.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "SystemManager.h"
#include "TextItem.h"
#include "Toast.h"

namespace newyearturntabletest {

using namespace tessel;
using screentest::ScreenHarness;
using F = EventsNewYearFixtures;
using S = NewYearTurntableScene;

// Drives the real turntable scene against scripted replies, with the fixture's client data as the
// state they share. A test calls start() once, changes conf or profile data if it needs to, and
// gets a scene from openAnew(). A draw then runs in fixed order: queueDraw() scripts the reply,
// tapScene() starts the spin, settle() lets the reply in, spinOut() runs the marker to its stop,
// and screen ticks play the landing effect until the award panel opens. The blocks inside a test
// share one client and mostly one scene, so each begins from what the previous one left.
class NewYearTurntable : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 10001;

    // Called by each test instead of running as a SetUp, and wrapped in ASSERT_NO_FATAL_FAILURE
    // because a fatal assertion in a helper returns from that helper alone. The home and the
    // cornucopia are registered with empty entries because the last test leaves the turntable for
    // them.
    void start() {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid));
        F::addConf(data->m_stConfData);
        F::addPlayer(*data);
        SceneRegistry::registerScene(SCENE_HOME, {});
        SceneRegistry::registerScene(SCENE_JU_BAO_PEN, {});
        // An empty message list is the default. A test that wants rows replaces this reply before
        // it calls openAnew(), as the message test does.
        server().scenario().setReply(CMD_LOAD_WORLD_MSG, msgsReply({}));
    }
    static standin::Reply msgsReply(const std::vector<ORVL::TWorldMsg>& msgs) {
        return standin::bareReply(CMD_LOAD_WORLD_MSG, msgs).reply;
    }
    // Drops the scene before showing it, so the test starts on a fresh one built from the present
    // data. A pointer from an earlier call must be replaced by the returned one. A missing scene
    // is recorded as a non-fatal failure and null is returned, hence the ASSERT_NE at each caller.
    S* openAnew() {
        leaveAndDrop(SCENE_NEW_YEAR_TURNTABLE);
        screen.tick();
        screen.showScene(SCENE_NEW_YEAR_TURNTABLE, nullptr, false);
        screen.tick();
        auto* s = screen.currentScene<S>(SCENE_NEW_YEAR_TURNTABLE);
        EXPECT_NE(s, nullptr) << "the new-year turntable is not shown";
        if (s != nullptr)
            EXPECT_TRUE(settle());
        return s;
    }
    // A draw reply naming the prize (item, count), with the level change flag and the lottery after it.
    void queueDraw(int32_t item, int32_t count, int32_t changed, int32_t levelAfter, int status = 0) {
        ORVL::TNewYearLotteryParamOut out;
        // The level change flag travels in turnCount: 0 keeps the wheel after the awards, 1 moves
        // on to the level given by levelAfter.
        out.turnCount = changed;
        out.hitItemId = item;
        out.hitItemCount = count;
        // Copied from the profile at the moment of queuing with the level alone replaced, so
        // changes to the profile must be made before this call to show up in the reply.
        out.lottery = data->m_stProfile.newYearLottery;
        out.lottery.level = levelAfter;
        // One award repeats the hit prize, which is why the award panel is expected to list
        // exactly one entry.
        ORVL::TAwardCF award;
        award.type = 1;
        award.id = item;
        award.count = count;
        out.awards.push_back(award);
        queueRecord(CMD_NEW_YEAR_TURN_TABLE, out, status);
    }
    // The assertion ends this helper and not the test, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop when the sprite is missing.
    void tapScene(S* s, int sprite) { ASSERT_TRUE(screen.tapSprite(s, sprite)) << "no sprite " << sprite; }
    // Frames at 1/60 s until the spin lets the lock go; the steps it made.
    int spinOut(S* s) {
        // Calls the scene's frame callback directly, without screen ticks, so the marker moves but
        // the landing effect does not play. The limit of 5000 frames is about 83 seconds of spin
        // and keeps a lock that is never released from hanging the test. With the lock already at
        // 0 no frame runs and the result is 0.
        int frames = 0, steps = 0;
        while (s->m_nInputLockCount > 0 && frames < 5000) {
            const int32_t before = s->m_nCurSlot;
            s->moveFlagCallback(1.0f / 60.0f);
            ++frames;
            steps += s->m_nCurSlot != before ? 1 : 0;
        }
        EXPECT_LT(frames, 5000) << "the spin never ended";
        return steps;
    }
    // The null check comes first, so this can be asked before any award panel exists.
    bool awardPanelOpen(S* s) { return s->m_pAwardPanel != nullptr && s->hasPopComponent(s->m_pAwardPanel); }
    void closeAwardPanel(S* s) {
        ASSERT_TRUE(awardPanelOpen(s));
        // The panel's position goes with the tap because its sprites are placed relative to it.
        // When the helper returns after one tick, callers expect the level change to have begun:
        // either the new wheel or the raised lock of the animation.
        CCommAwardPanel* panel = s->m_pAwardPanel;
        ASSERT_TRUE(screen.tapSprite(panel, 0, panel->getX(), panel->getY()));
        screen.tick();
    }
    // Item on slot i of the level 1 wheel: ids run on from kFirstPrize, so prize(5) is kFirstPrize
    // + 5, except slot 2, which holds the fragment. Prizes of later levels are written out where
    // they are used.
    int32_t prize(int i) const { return i == 2 ? F::kFragmentItem : F::kFirstPrize + i; }
};

// One scene carried through four draws and levels 1, 2 and 3. The order of the blocks matters: the
// second draw starts from the slot where the first stopped, and each level change needs the level
// reached before it.
TEST_F(NewYearTurntable, TheWheelTheDrawTheStopTheAwardsAndTheLevelChange) {
    ASSERT_NO_FATAL_FAILURE(start());
    S* s = openAnew();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("level 1 of four: eight of its ten prizes, its name, the draws left and the keys");
        // All ten configured prizes are kept, but cells are made for the eight slots alone. The
        // failure test draws the ninth to cover the gap.
        ASSERT_EQ(s->m_vItems.size(), 10u);
        ASSERT_EQ(s->m_vPrizeCells.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            ASSERT_NE(s->m_vSlotAnchors[i], nullptr);
            EXPECT_EQ(s->m_vPrizeCells[i]->getX(), s->m_vSlotAnchors[i]->getX()) << i;
            EXPECT_EQ(s->m_vPrizeCells[i]->getY(), s->m_vSlotAnchors[i]->getY()) << i;
        }
        EXPECT_EQ(text(s->m_vPrizeCells[0]->m_pNameText), "年礼1") << "a single prize: its name";
        EXPECT_EQ(text(s->m_vPrizeCells[1]->m_pNameText), "年礼2x20");
        ASSERT_NE(s->m_vPrizeCells[2]->m_pFragmentBadge, nullptr);
        EXPECT_TRUE(s->m_vPrizeCells[2]->m_pFragmentBadge->isVisible()) << "a fragment prize";
        EXPECT_FALSE(s->m_vPrizeCells[1]->m_pFragmentBadge->isVisible());
        EXPECT_EQ(text(s->m_pLevelNameText), "初入江湖");
        EXPECT_EQ(text(s->m_pLevelLeftText), std::to_string(F::kLevelTurns[0] - F::kDrawsMade));
        EXPECT_EQ(frameOf(s, S::kTopLevelSprite), 0);
        EXPECT_EQ(text(s->m_pKeyCountText), "x5");
        EXPECT_EQ(frameOf(s, S::kDrawOneSprite), 0);
        EXPECT_EQ(frameOf(s, S::kDrawHundredSprite), 0);
        EXPECT_EQ(frameOf(s, S::kMarkSprite), 1);
        EXPECT_FALSE(s->m_bLevelAnim);
    }
    {
        SCOPED_TRACE("the draw of 1: 137 {uid, 1} without the indicator, the marker off at once");
        // Item and count must both match the row on the wheel. The right item with another count
        // finds no slot, as the failure table shows.
        queueDraw(prize(5), F::kPrizeCounts[5], 0, 1);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, S::kDrawOneSprite));
        EXPECT_EQ(s->m_nInputLockCount, 1) << "the lock rises at the tap, before the reply";
        EXPECT_EQ(s->m_nTargetSlot, -1);
        // Forty steps with no target: the marker slows and goes on.
        for (int i = 0; i < 600; ++i)
            s->moveFlagCallback(1.0f / 60.0f);
        // The 600 frames are ten seconds of spin. They go straight to the callback, so the reply
        // is not taken in until settle() below and the target stays at -1.
        EXPECT_EQ(s->m_nInputLockCount, 1) << "no target: it keeps running";
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
        ASSERT_TRUE(settle());
        const auto in = screentest::lastRequestRecord<ORVL::TNewYearLotteryParamIn>(screen, CMD_NEW_YEAR_TURN_TABLE);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.times, 1);
        EXPECT_EQ(s->m_nTargetSlot, 5) << "the reply names the slow marker's slot";
        spinOut(s);
        EXPECT_EQ(s->m_nCurSlot, 5) << "the stop keeps the slot";
        EXPECT_EQ(s->m_pMarker->getX(), s->m_vSlotAnchors[5]->getX());
        // The lock is already free here, but the landing effect advances with screen ticks, which
        // spinOut() does not make. The panel therefore has to be awaited with tickUntil.
        EXPECT_FALSE(awardPanelOpen(s)) << "the landing effect first";
        ASSERT_TRUE(screen.tickUntil([&] { return awardPanelOpen(s); }, 600));
        EXPECT_EQ(s->m_pAwardPanel->m_pList->getList().size(), 1u) << "the merged awards";
        ASSERT_NO_FATAL_FAILURE(closeAwardPanel(s));
        EXPECT_EQ(s->m_vPrizeCells.size(), 8u) << "no level change: the same wheel";
        EXPECT_EQ(text(s->m_pLevelNameText), "初入江湖");
    }
    {
        SCOPED_TRACE("the next draw's first step is on slot 5; 100 draws from sprite 4");
        queueDraw(prize(6), F::kPrizeCounts[6], 0, 1);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, S::kDrawHundredSprite));
        // A single frame is enough for the first step, which puts the marker on the remembered
        // slot 5 before it moves on.
        s->moveFlagCallback(1.0f / 60.0f);
        EXPECT_EQ(s->m_pMarker->getX(), s->m_vSlotAnchors[5]->getX());
        ASSERT_TRUE(settle());
        EXPECT_EQ(screentest::lastRequestRecord<ORVL::TNewYearLotteryParamIn>(screen, CMD_NEW_YEAR_TURN_TABLE).times,
                  100);
        spinOut(s);
        EXPECT_EQ(s->m_nCurSlot, 6);
        ASSERT_TRUE(screen.tickUntil([&] { return awardPanelOpen(s); }, 600));
        ASSERT_NO_FATAL_FAILURE(closeAwardPanel(s));
    }
    {
        SCOPED_TRACE("a level change from level 1 (no animation): the next wheel at once");
        // Flag 1 with level 2 after it. Whether an animation plays depends on the level being
        // left, and level 1 has none, so the new wheel is up as soon as the panel is closed.
        queueDraw(prize(0), 1, 1, 2);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, S::kDrawOneSprite));
        ASSERT_TRUE(settle());
        spinOut(s);
        ASSERT_TRUE(screen.tickUntil([&] { return awardPanelOpen(s); }, 600));
        ASSERT_NO_FATAL_FAILURE(closeAwardPanel(s));
        EXPECT_EQ(s->m_nInputLockCount, 0);
        EXPECT_EQ(text(s->m_pLevelNameText), "小有名气");
        ASSERT_EQ(s->m_vPrizeCells.size(), 1u);
        EXPECT_TRUE(s->m_bLevelAnim) << "level 2 plays the animation when left";
    }
    {
        SCOPED_TRACE("leaving level 2: the mask and object 1202 at (179, 173), then level 3's wheel");
        // The single prize of level 2's wheel. Level 3's is the next id, kFirstPrize + 23, checked
        // at the end of this block.
        queueDraw(F::kFirstPrize + 22, 1, 1, 3);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, S::kDrawOneSprite));
        ASSERT_TRUE(settle());
        spinOut(s);
        ASSERT_TRUE(screen.tickUntil([&] { return awardPanelOpen(s); }, 600));
        ASSERT_NO_FATAL_FAILURE(closeAwardPanel(s));
        EXPECT_EQ(s->m_nInputLockCount, 1) << "the animation holds the lock";
        EXPECT_GE(s->getComponentIndexOf(s->m_pMask), 0) << "the mask is on";
        EXPECT_EQ(s->m_pMask->getBackColor(), 0x99000000u);
        // The wheel is swapped when the animation ends, not when it starts, so the new name can be
        // read only after the lock has gone back to 0.
        EXPECT_EQ(text(s->m_pLevelNameText), "小有名气") << "the old wheel under the animation";
        ASSERT_TRUE(screen.tickUntil([&] { return s->m_nInputLockCount == 0; }, 600));
        EXPECT_LT(s->getComponentIndexOf(s->m_pMask), 0);
        EXPECT_EQ(text(s->m_pLevelNameText), "名动一方");
        ASSERT_EQ(s->m_vPrizeCells.size(), 1u);
        EXPECT_EQ(s->m_vPrizeCells[0]->m_stItem.itemId, F::kFirstPrize + 23);
    }
}

// Failures run one after another on the same scene, so each row also proves that the one before
// left the wheel ready for another draw.
TEST_F(NewYearTurntable, FailuresStopTheSpinAndReleaseTheLock) {
    ASSERT_NO_FATAL_FAILURE(start());
    S* s = openAnew();
    ASSERT_NE(s, nullptr);
    // A null toast marks a failure reported in a dialog with the server's text. The loop uses it
    // to choose which of the two to check.
    struct Row {
        const char* name;
        int32_t item;
        int32_t count;
        int status;
        const char* toast;
    };
    // Status 0 with a prize that has no slot ends in the toast, a non-zero status in the dialog.
    // The ninth prize has index 8 and its correct count, yet slots run from 0 to 7. The two
    // extreme counts pair a real item with a count its row does not have.
    const Row rows[] = {
        {"a prize not on the wheel", 77777, 1, 0, "什么都没有，少侠再来一次吧"},
        {"the ninth row of ten, which has no slot", F::kFirstPrize + 8, F::kPrizeCounts[8], 0,
         "什么都没有，少侠再来一次吧"},
        {"a count of INT32_MIN", prize(0), INT32_MIN, 0, "什么都没有，少侠再来一次吧"},
        {"a count of INT32_MAX", prize(0), INT32_MAX, 0, "什么都没有，少侠再来一次吧"},
        {"code 1", prize(0), 1, 1, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        queueDraw(r.item, r.count, 0, 1, r.status);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, S::kDrawOneSprite));
        EXPECT_EQ(s->m_nInputLockCount, 1);
        ASSERT_TRUE(settle());
        EXPECT_EQ(s->m_nInputLockCount, 0) << "the lock is released";
        if (r.toast != nullptr)
            EXPECT_EQ(toast(), r.toast);
        // Read after the lock is released. A spin still running behind a free lock would move the
        // slot during the 200 ticks.
        const int32_t slot = s->m_nCurSlot;
        for (int i = 0; i < 200; ++i)
            screen.tick();
        EXPECT_EQ(s->m_nCurSlot, slot) << "the marker stands";
        EXPECT_FALSE(awardPanelOpen(s));
        if (r.toast == nullptr) {
            EXPECT_NE(okDialogText(s), "") << "the server's text";
            // Closed before going on, since a dialog left open would satisfy the text check of the
            // transfer failure below by itself.
            ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
        }
    }
    {
        SCOPED_TRACE("a transfer failure (13000) mid-spin: the dialog, the spin stopped, the lock released");
        // The spin of a draw whose request the queue then gives up on.
        s->runTable();
        ASSERT_EQ(s->m_nInputLockCount, 1);
        TTransNotify failed;
        failed.cmd = CMD_TRANSFER_FAILED;
        failed.code = -1;
        // Handed to the scene directly instead of through the queue. The notice is a local, and
        // the lock is expected to be free as soon as the call returns.
        s->execute(EVENT_NET_REPLY, &failed);
        EXPECT_EQ(s->m_nInputLockCount, 0);
        EXPECT_NE(okDialogText(s), "");
        const int32_t slot = s->m_nCurSlot;
        screen.tick(200);
        EXPECT_EQ(s->m_nCurSlot, slot);
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
    }
    {
        SCOPED_TRACE("draws left from the server's numbers, in 64 bits and kept in range");
        struct Row {
            int32_t leave;
            int32_t made;
            std::string left;
        };
        const ORVL::TZhuanPanCF saved = data->m_stConfData.zhuanPans[0];
        // INT32_MAX - INT32_MIN is 4294967295, which would wrap to -1 in 32 bits; computed in 64
        // it is cut to 2147483647. The reverse, -4294967295, is cut to INT32_MIN. The plain row
        // gives 10 - 3 = 7.
        for (const Row& r : {Row{10, 3, "7"}, Row{INT32_MAX, INT32_MIN, std::to_string(INT32_MAX)},
                             Row{INT32_MIN, INT32_MAX, std::to_string(INT32_MIN)}, Row{INT32_MAX, 0, "2147483647"}}) {
            SCOPED_TRACE(std::to_string(r.leave) + " - " + std::to_string(r.made));
            data->m_stConfData.zhuanPans[0].nextLevelTurns = r.leave;
            data->m_stProfile.newYearLottery.turns = r.made;
            s->updateDynamicInfo();
            EXPECT_EQ(text(s->m_pLevelLeftText), r.left);
        }
        // Level 1's row and the draws made are put back, because the blocks below refresh the same
        // scene from this data.
        data->m_stConfData.zhuanPans[0] = saved;
        data->m_stProfile.newYearLottery.turns = F::kDrawsMade;
    }
    {
        SCOPED_TRACE("without item 31: frame 2, no touches, x0");
        data->m_stLoginData.items.erase(F::kKeyItem);
        s->updateDynamicInfo();
        EXPECT_EQ(text(s->m_pKeyCountText), "x0");
        for (int sprite : {S::kDrawOneSprite, S::kDrawHundredSprite}) {
            EXPECT_EQ(frameOf(s, sprite), 2);
            EXPECT_FALSE(ScreenHarness::spriteOf(s, sprite)->isFocusable());
        }
        // Earlier rows have already sent draws, so the check is that the count does not grow, not
        // that it is zero.
        const size_t sent = screen.requestsOf(CMD_NEW_YEAR_TURN_TABLE).size();
        // Called directly with its result ignored, because tapScene() would fail the test if the
        // tap were refused.
        screen.tapSprite(s, S::kDrawOneSprite);
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen.requestsOf(CMD_NEW_YEAR_TURN_TABLE).size(), sent);
        EXPECT_EQ(s->m_nInputLockCount, 0);
    }
    {
        SCOPED_TRACE("the top level: no draws left shown, sprite 8 at frame 1");
        data->m_stProfile.newYearLottery.level = F::kLevels;
        s->updateDynamicInfo();
        EXPECT_EQ(text(s->m_pLevelLeftText), "");
        EXPECT_EQ(frameOf(s, S::kTopLevelSprite), 1);
        // A level with no configured row falls back to the default title and an empty wheel, so a
        // level beyond the table leaves no prizes of the previous one on show.
        data->m_stProfile.newYearLottery.level = 99;
        s->updateDynamicInfo();
        s->updateTurnTable();
        EXPECT_EQ(text(s->m_pLevelNameText), "闯王宝藏") << "no row for the level";
        EXPECT_TRUE(s->m_vPrizeCells.empty());
    }
}

// The extra levels and the messages are set before openAnew(), since the scene loads its messages
// on opening. The stage panel is opened in the screenshot block and must still be open for the one
// after it.
TEST_F(NewYearTurntable, TheStagePanelTheMessagesAndTheWays) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Levels 5 to 11 as ordinary stages: level 11 is the tenth position.
    for (int32_t level = 5; level <= 11; ++level) {
        ORVL::TZhuanPanCF row;
        row.level = level;
        row.nextLevelTurns = level * 100;
        row.packetId = F::kPackets[0];
        row.name = "关" + std::to_string(level);
        data->m_stConfData.zhuanPans.push_back(row);
    }
    // The message of the other template sits between the two wanted ones, so the check covers both
    // the filter and the order kept after it.
    ORVL::TWorldMsg first, other, second;
    first.templateId = F::kMsgTemplate;
    first.params = {{"pnm", "甲"}, {"item", "年礼1"}};
    other.templateId = F::kOtherTemplate;
    other.params = {{"pnm", "乙"}, {"item", "年礼2"}};
    second.templateId = F::kMsgTemplate;
    second.params = {{"pnm", "丙"}, {"item", "年礼3"}};
    screen.server()->scenario().setReply(CMD_LOAD_WORLD_MSG, msgsReply({first, other, second}));
    S* s = openAnew();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("template 131 only, the first text on top");
        ASSERT_EQ(s->m_vMsgTexts.size(), 2u);
        // The parameters fill the template: pnm 甲 and item 年礼1 give this line.
        EXPECT_EQ(s->m_vMsgTexts[0], "『甲』在新年转盘中抽中了年礼1");
        ASSERT_EQ(s->m_pMsgList->getList().size(), 2u);
        EXPECT_EQ(s->m_pMsgList->getList()[0], s->m_vMsgRows[0]);
        EXPECT_EQ(std::string(s->m_vMsgRows[0]->m_pTextBox->getString()), "『甲』在新年转盘中抽中了年礼1");
    }
    {
        SCOPED_TRACE("the wheel with its messages, then the stage panel on it, as screenshots");
        // Pixels are switched on for the two shots and off again afterwards; the remaining checks
        // read the scene's state and need no drawing.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot wheel = screen.shoot("newyear-turntable", "events");
        EXPECT_TRUE(wheel.ok()) << wheel.problem;
        ASSERT_NO_FATAL_FAILURE(tapScene(s, S::kStageSprite));
        screen.tick(2);
        const ScreenHarness::Shot stages = screen.shoot("newyear-turntable-stages", "events");
        EXPECT_TRUE(stages.ok()) << stages.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("the stage panel: a level without stage takes no position; past the ninth it hides");
        CNewYearAwardPanel* panel = s->m_pStagePanel;
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(panel));
        struct Row {
            int32_t level;
            int anchor; // -1: hidden
        };
        // Anchors count stages, not levels. Level 2 has none, so level 3 takes index 1, level 4
        // index 2 and level 10 index 8, the last anchor. Level 11 would need index 9 and hides the
        // marker, as does level 99, which has no row.
        for (const Row& r : {Row{1, 0}, Row{2, -1}, Row{3, 1}, Row{4, 2}, Row{10, 8}, Row{11, -1}, Row{99, -1}}) {
            SCOPED_TRACE("level " + std::to_string(r.level));
            data->m_stProfile.newYearLottery.level = r.level;
            panel->refresh();
            ASSERT_NE(panel->m_pStageMarker, nullptr);
            EXPECT_EQ(panel->m_pStageMarker->isVisible(), r.anchor >= 0);
            // The anchor is looked up for visible rows only, as -1 is not an index.
            if (r.anchor >= 0) {
                ASSERT_NE(panel->m_vStageAnchors[r.anchor], nullptr);
                EXPECT_EQ(panel->m_pStageMarker->getX(), panel->m_vStageAnchors[r.anchor]->getX());
                EXPECT_EQ(panel->m_pStageMarker->getY(), panel->m_vStageAnchors[r.anchor]->getY());
            }
        }
        ASSERT_TRUE(screen.tapSprite(panel, CNewYearAwardPanel::kCloseSprite, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_FALSE(s->hasPopComponent(panel));
    }
    {
        SCOPED_TRACE("sprite 7 opens the cornucopia pushed; sprite 0 and the back key the home, pushed");
        ASSERT_NO_FATAL_FAILURE(tapScene(s, S::kCornucopiaSprite));
        screen.tick();
        EXPECT_NE(screen.currentScene(SCENE_JU_BAO_PEN), nullptr);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_JU_BAO_PEN) << "pushed";
        // Each way out leaves the turntable, so the next one starts from a new scene and s must be
        // replaced before it is tapped.
        s = openAnew();
        ASSERT_NE(s, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, S::kHomeSprite));
        screen.tick();
        EXPECT_NE(screen.currentScene(SCENE_HOME), nullptr);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_HOME) << "pushed";
        s = openAnew();
        ASSERT_NE(s, nullptr);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_NE(screen.currentScene(SCENE_HOME), nullptr);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_HOME) << "pushed";
    }
}

} // namespace newyearturntabletest
