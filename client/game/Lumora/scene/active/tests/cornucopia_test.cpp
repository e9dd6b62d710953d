// The cornucopia on the real client, headless through the screen harness,
// against the in-process stand-in: the texts, bowls, marks and frames of both
// periods, the gift labels, the scroll kept over a refresh; the taps with their
// requests (139, 140) and toasts, the replies and the ways out. One started
// client per table.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ConfActivities.h"
#include "ConfItems.h"
#include "EventMsg.h"
#include "EventsNewYearFixtures.h"
#include "JuBaoPenScene.h"
#include "LMGameSystem.h"
#include "List.h"
#include "ProfileDb.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "SystemManager.h"
#include "Toast.h"
#include "YBAwardItem.h"
#include "YBAwardLineItem.h"
#include "fake_clock.h"

namespace cornucopiatest {

using namespace tessel;
using screentest::ScreenHarness;
using F = EventsNewYearFixtures;
using S = JuBaoPenScene;

const int64_t kNow = 1767225600; // 2026-01-01 08:00 at UTC+8

// The colours are 64-bit because values such as 4294962587 do not fit in a signed 32-bit integer.
std::string meta(int size, int64_t colour) {
    return "[meta fontSize=\"" + std::to_string(size) + "\" fontColor=\"" + std::to_string(colour) + "\" /]";
}
// The label text and the number each carry their own markup, so a check against this string covers
// both colours as well as the words.
std::string daysLeft(const std::string& days) {
    return meta(18, 4294962587) + "离领取日期还有:" + meta(18, 4278255360) + days;
}

class Cornucopia : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 10001;

    // The client has to be up first, since the configuration and the player are written into its
    // data. The other scenes are registered with an empty factory: for the ways out, the tests
    // check only which scene is current and what the history holds.
    void start() {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid));
        setServerNow(kNow);
        F::addCornucopiaConf(data->m_stConfData);
        F::addCornucopiaPlayer(*data, static_cast<int32_t>(kNow));
        SceneRegistry::registerScene(SCENE_HOME, {});
        SceneRegistry::registerScene(SCENE_NEW_YEAR_TURNTABLE, {});
        SceneRegistry::registerScene(SCENE_CHUANG_DANG, {});
        SceneRegistry::registerScene(SCENE_EQUIP_STORE, {});
    }
    // A reference into the live profile: a test changes it in place, and the screen follows at the
    // next refresh.
    ORVL::TNewYearLottery& state() { return data->m_stProfile.newYearLottery; }
    // Drops the scene and shows a new one, so pointers from the earlier opening must be replaced
    // by the result. A failure to open is only an EXPECT here, hence the null check by the
    // callers.
    S* openAnew() {
        leaveAndDrop(SCENE_JU_BAO_PEN);
        screen.tick();
        screen.showScene(SCENE_JU_BAO_PEN, nullptr, false);
        screen.tick();
        auto* s = screen.currentScene<S>(SCENE_JU_BAO_PEN);
        EXPECT_NE(s, nullptr) << "the cornucopia is not shown";
        return s;
    }
    // Days count from 1 and the vector from 0, so day 7 is index 6.
    YBAwardItem* cell(S* s, int day) { return static_cast<YBAwardItem*>(s->m_vDayCells[static_cast<size_t>(day - 1)]); }
    // An ASSERT in here ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too.
    void tapCell(S* s, int day) {
        YBAwardItem* c = cell(s, day);
        auto* row = static_cast<YBAwardLineItem*>(s->m_pList->getList()[static_cast<size_t>((day - 1) / 3)]);
        // The row in view first: a tap outside the list's box reaches no cell.
        s->m_pList->updateView();
        // Day 7 is in row (7 - 1) / 3 = 2, so the view moves down two row heights. The cap matters
        // for the last rows, which may not be able to reach the top of the list.
        s->m_pList->setViewPortY(std::min((day - 1) / 3 * row->getHeight(), s->m_pList->getMaxViewPortY()));
        s->m_pList->updateView();
        // The list places its rows with the view offset taken off already.
        ASSERT_TRUE(screen.tapComponent(c, s->m_pList->getX() + row->getX(), s->m_pList->getY() + row->getY()))
            << "day " << day;
        screen.tick();
    }
    // Both commands answer with the same record, so one helper serves 139 and 140. It is called
    // before the tap, so that the answer is waiting when the request arrives.
    void replyWith(int cmd, int status, const std::vector<ORVL::TAwardCF>& awards = {}) {
        ORVL::TGetCornucopiaAwardParamOut out;
        out.awards = awards;
        queueRecord(cmd, out, status);
    }
    // Without this, a toast left by an earlier tap could satisfy or spoil the next check of the
    // toast text.
    void clearToast() {
        if (Toast::hasInstance())
            if (SystemManager* sys = SystemManager::getSystemInstance())
                sys->remove(Toast::getInstance());
    }

    // In this notation the sign is reversed: CST-8 is eight hours ahead of UTC. The claim date is
    // shown in local time, so second 0 of the epoch reads 1 January 08:00 here, while a zone west
    // of UTC would give 31 December.
    lumora_test::FixedTimeZone zone{"CST-8"};
};

// The blocks share one client and run in order. Each one changes the profile or the configuration
// and leaves it changed for the next, so moving a block can alter what later ones see.
TEST_F(Cornucopia, TheBowlsTheTextsAndThePeriods) {
    ASSERT_NO_FATAL_FAILURE(start());
    S* s = openAnew();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the deposit period: today's 250 in, its award to take, three days to the claim date");
        // Today's spending of 250 gives a deposit of 250 / 10 = 25.
        EXPECT_EQ(text(s->m_pTodayLabel), "25");
        EXPECT_EQ(frameOf(s, S::kClaimSprite), 0);
        EXPECT_TRUE(s->m_pClaimButton->m_bClickable);
        // Three days from 1 January 08:00 is 4 January, the date expected in the next check.
        EXPECT_EQ(text(s->m_pDaysLeftLabel), daysLeft("3天"));
        EXPECT_EQ(text(s->m_pClaimDateLabel), meta(18, 4294962587) + "领取时间:" + meta(18, 4278255360) + "1月4日");
        // Each day's tenth alone: 0 + 1 + 199 + 200 + 499 + 500, day 7's 1 and today's 25.
        EXPECT_EQ(text(s->m_pTotalLabel), "1425");
        const std::vector<std::string> thresholds = {"10", "100", "500"}, multiples = {"x3", "x8", "x12"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(text(s->m_vThresholdLabels[i]), thresholds[i]);
            EXPECT_EQ(text(s->m_vMultipleLabels[i]), multiples[i]);
            EXPECT_TRUE(s->m_vMultipleLabels[i]->isVisible());
        }
        EXPECT_TRUE(s->m_pTipLabel->isVisible());
        EXPECT_FALSE(ScreenHarness::spriteOf(s, S::kClaimPeriodSprite)->isVisible());
    }
    {
        SCOPED_TRACE("fifteen cells, three to a row; frames by deposit before today, day + 3 from it");
        ASSERT_EQ(s->m_vDayCells.size(), 15u);
        ASSERT_EQ(s->m_pList->getList().size(), 5u);
        // Row index 1 holds days 4 to 6, so its first cell is day 4 and its third, day 6, starts
        // two cell widths in.
        auto* row = static_cast<YBAwardLineItem*>(s->m_pList->getList()[1]);
        ASSERT_EQ(row->m_vCells.size(), 3u);
        EXPECT_EQ(row->m_vCells[0], cell(s, 4));
        EXPECT_EQ(row->m_vCells[2]->getX(), 2 * cell(s, 6)->getWidth());
        // Deposits of 0, 1, 199, 200, 499, 500 and 1 give frames 0, 1, 1, 2, 2, 3 and 1, so the
        // values sit on both sides of the steps at 1, 200 and 500. Today, day 8, expects 0; from
        // day 9 the frame is the day plus 3, 12 up to 18.
        const int frames[15] = {0, 1, 1, 2, 2, 3, 1, 0, 12, 13, 14, 15, 16, 17, 18};
        for (int day = 1; day <= 15; ++day) {
            SCOPED_TRACE("day " + std::to_string(day));
            YBAwardItem* c = cell(s, day);
            ASSERT_NE(c->m_pBowl, nullptr);
            EXPECT_EQ(c->m_pBowl->GetSubIndex(), frames[day - 1]);
            EXPECT_EQ(c->m_pClaimMark->isVisible(), day == 7) << "an untaken award, not today's";
            EXPECT_EQ(c->m_pSecondMark->isVisible(), day == 8);
            EXPECT_FALSE(c->m_pWithdrawMark->isVisible()) << "before the claim time";
        }
    }
    {
        SCOPED_TRACE("the deposit period with its fifteen bowls, as a screenshot");
        // Pixels are on only around the screenshot, with two ticks in between so that the scene
        // runs before it is taken.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("cornucopia", "events");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("the scroll position stays over a refresh");
        s->m_pList->setViewPortY(120);
        // Read back instead of assuming 120, because the list may limit the value. It must be
        // above 0, or a refresh that jumped to the top would go unnoticed.
        const int kept = s->m_pList->m_nViewPortY;
        ASSERT_GT(kept, 0);
        s->refresh();
        EXPECT_EQ(s->m_pList->m_nViewPortY, kept);
    }
    struct Row {
        const char* name;
        int64_t claimTime; // relative to now, or the absolute 0
        bool absolute;
        std::string days;
        bool claimLayout;
    };
    // 86399 seconds is one short of a day, so whole days give 0 while the deposit layout stays. A
    // claim time of zero or below expects fifteen days and the claim layout. For INT32_MAX the sum
    // is (2147483647 - 1767225600) / 86400, which is 4401 whole days.
    const Row rows[] = {
        {"claim time 0: fifteen days, the claim layout", 0, true, "15天", true},
        {"less than a day before", 86399, false, "0天", false},
        {"the claim time itself", 0, false, "0天", true},
        {"past the claim time", -1, false, "0天", true},
        {"INT32_MIN", INT32_MIN, true, "15天", true},
        {"INT32_MAX", INT32_MAX, true, std::to_string((INT32_MAX - kNow) / 86400) + "天", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The sum is made in 64 bits and then narrowed to the profile's 32-bit field; each row's
        // result fits.
        state().claimTime = static_cast<int32_t>(r.absolute ? r.claimTime : kNow + r.claimTime);
        s->refresh();
        EXPECT_EQ(text(s->m_pDaysLeftLabel), daysLeft(r.days));
        EXPECT_EQ(ScreenHarness::spriteOf(s, S::kClaimPeriodSprite)->isVisible(), r.claimLayout);
        EXPECT_EQ(s->m_pTipLabel->isVisible(), !r.claimLayout);
        EXPECT_EQ(s->m_vThresholdLabels[2]->isVisible(), !r.claimLayout);
        EXPECT_EQ(s->m_pTodayLabel->isVisible(), !r.claimLayout);
        // Withdraw marks only strictly after a positive claim time, on bowls with a deposit.
        const bool past = state().claimTime > 0 && state().claimTime < kNow;
        EXPECT_EQ(cell(s, 2)->m_pWithdrawMark->isVisible(), past);
        EXPECT_FALSE(cell(s, 1)->m_pWithdrawMark->isVisible()) << "day 1 holds nothing";
    }
    {
        SCOPED_TRACE("claim time 0 shows second 0 of the epoch in local time");
        state().claimTime = 0;
        s->refresh();
        EXPECT_EQ(text(s->m_pClaimDateLabel), meta(18, 4294962587) + "领取时间:" + meta(18, 4278255360) + "1月1日");
    }
    {
        SCOPED_TRACE("no bowl today: 0, frame 2, sprite 1 sends nothing; every award taken: frame 2");
        // Erasing the entry is not the same as a bowl with a deposit of 0: the screen must cope
        // with finding no record for today.
        state().bowls.erase(F::kToday);
        s->refresh();
        EXPECT_EQ(text(s->m_pTodayLabel), "0");
        EXPECT_EQ(frameOf(s, S::kClaimSprite), 2);
        EXPECT_FALSE(s->m_pClaimButton->m_bClickable);
        // The index operator creates a new bowl for the erased day. Its one gift is already taken,
        // so the button stays off although the bowl exists.
        state().bowls[F::kToday].gifts.resize(1);
        state().bowls[F::kToday].gifts[0].taken = true;
        s->refresh();
        EXPECT_EQ(frameOf(s, S::kClaimSprite), 2);
        EXPECT_FALSE(s->m_pClaimButton->m_bClickable);
    }
    {
        SCOPED_TRACE("deposits of INT32_MIN and INT32_MAX: frames 0 and 3, the total in 64 bits");
        state().bowls.clear();
        // Integer division drops the fraction toward zero, so the tenths are -214748364 and
        // 214748364 and the expected total is 0. A negative deposit takes the same frame as an
        // empty bowl.
        state().bowls[1].yuanBaoSpent = INT32_MIN;
        state().bowls[2].yuanBaoSpent = INT32_MAX;
        s->refresh();
        EXPECT_EQ(cell(s, 1)->m_pBowl->GetSubIndex(), 0);
        EXPECT_EQ(cell(s, 2)->m_pBowl->GetSubIndex(), 3);
        EXPECT_EQ(text(s->m_pTotalLabel), std::to_string(INT32_MIN / 10 + INT32_MAX / 10));
    }
    {
        SCOPED_TRACE("gift rows: a missing packet keeps the text, an empty one empties it, a fourth row is skipped");
        // One fault per label: the first gift's packet is gone, the second's has no items, the
        // third is left intact as the control. The added fourth gift has a valid packet, so only
        // the limit of three labels keeps it off the screen.
        data->m_stConfData.packetInfos.erase(F::kGiftPackets[0]);
        data->m_stConfData.packetInfos[F::kGiftPackets[1]].items.clear();
        ORVL::TCornucopiaGiftCF fourth;
        fourth.threshold = 90000;
        fourth.packetId = F::kGiftPackets[2];
        data->m_stConfData.cornucopiaGifts.push_back(fourth);
        // The scene is opened anew so that the labels start from their own texts: the first one
        // now reads x2, not the x3 set at the first opening.
        s = openAnew();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(text(s->m_vMultipleLabels[0]), "x2");
        EXPECT_EQ(text(s->m_vMultipleLabels[1]), "");
        EXPECT_EQ(text(s->m_vMultipleLabels[2]), "x12");
        EXPECT_EQ(text(s->m_vThresholdLabels[0]), "10");
        EXPECT_EQ(text(s->m_vThresholdLabels[2]), "500") << "the fourth row has no label";
    }
}

// Most blocks queue the reply, tap, let the traffic settle and then check the requests. Profile
// changes such as the claim time carry over from block to block.
TEST_F(Cornucopia, TheTapsTheRequestsAndTheReplies) {
    ASSERT_NO_FATAL_FAILURE(start());
    S* s = openAnew();
    ASSERT_NE(s, nullptr);
    // Counts every request since the client started, so the expected numbers grow through the
    // test: 139 goes from 1 to 2.
    auto sent = [&](int cmd) { return screen.requestsOf(static_cast<uint32_t>(cmd)).size(); };
    auto lastDay = [&](int cmd) {
        return screentest::lastRequestRecord<ORVL::TGetCornucopiaAwardParamIn>(screen, static_cast<uint32_t>(cmd)).bowl;
    };
    {
        SCOPED_TRACE("a past day's untaken award: 139 {uid, 7} with the indicator; the reply's awards, then a refresh");
        ORVL::TAwardCF award;
        award.type = 1;
        award.id = F::kVoucherItem;
        award.count = 2;
        replyWith(CMD_CORNUCOPIA_AWARD, 0, {award, award});
        ASSERT_NO_FATAL_FAILURE(tapCell(s, 7));
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        // Right after the tap the request may be in flight or still waiting, so either is
        // accepted. The next line depends on this: when the queue is not busy, there must be a
        // front task to look at.
        ASSERT_TRUE(queue->isBusy() || queue->queuedCount() > 0) << "the claim is queued";
        EXPECT_TRUE(queue->isBusy() ? queue->m_stCurTask.showWaiting : queue->m_vTasks.front()->showWaiting);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_CORNUCOPIA_AWARD), 1u);
        const auto in = screentest::lastRequestRecord<ORVL::TGetCornucopiaAwardParamIn>(screen, CMD_CORNUCOPIA_AWARD);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.bowl, 7);
        // The indicator has to be gone once the reply is in.
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
        ASSERT_NE(s->m_pAwardPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pAwardPanel));
        EXPECT_EQ(s->m_pAwardPanel->m_pList->getList().size(), 1u) << "two awards, two to a row";
        // Closed by hand so that a later check for the panel can't find the one from this claim.
        s->removePopComponent(s->m_pAwardPanel);
    }
    {
        SCOPED_TRACE("today's cell never sends 139; sprite 1 claims today");
        // Today also has an untaken award, so only the day keeps the cell from claiming: the count
        // stays at 1 until sprite 1 is tapped.
        ASSERT_NO_FATAL_FAILURE(tapCell(s, F::kToday));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_CORNUCOPIA_AWARD), 1u);
        replyWith(CMD_CORNUCOPIA_AWARD, 0);
        ASSERT_TRUE(screen.tapSprite(s, S::kClaimSprite));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_CORNUCOPIA_AWARD), 2u);
        EXPECT_EQ(lastDay(CMD_CORNUCOPIA_AWARD), F::kToday);
        s->removePopComponent(s->m_pAwardPanel);
    }
    {
        SCOPED_TRACE("no bowl today: sprite 1 sends nothing");
        // A copy, not a reference, because the erase below destroys the entry; it is put back at
        // the end of the block.
        const ORVL::TCornucopiaDb today = state().bowls[F::kToday];
        state().bowls.erase(F::kToday);
        s->refresh();
        // The result of the tap is ignored, since the button is not clickable in this state; the
        // unchanged count of 2 is the check.
        screen.tapSprite(s, S::kClaimSprite);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_CORNUCOPIA_AWARD), 2u);
        state().bowls[F::kToday] = today;
        s->refresh();
    }
    {
        SCOPED_TRACE("the deposit period: a past day without award toasts its deposit; a later day nothing");
        clearToast();
        ASSERT_NO_FATAL_FAILURE(tapCell(s, 3));
        EXPECT_EQ(toast(), "该宝盆已存入199元宝及19银两");
        clearToast();
        // Day 12 is after today, day 8, so before the claim date its cell neither toasts nor
        // sends.
        ASSERT_NO_FATAL_FAILURE(tapCell(s, 12));
        EXPECT_EQ(toast(), "");
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_ALL_CORNUCOPIA_AWARD), 0u);
    }
    {
        SCOPED_TRACE("claim time 0: a past day toasts its deposit");
        // Zero shows the claim layout, yet a tap still only names the deposit: the layout and the
        // right to withdraw follow different rules.
        state().claimTime = 0;
        clearToast();
        ASSERT_NO_FATAL_FAILURE(tapCell(s, 2));
        EXPECT_EQ(toast(), "该宝盆已存入1元宝及0银两");
    }
    {
        SCOPED_TRACE("from the claim time on: a deposit sends 140, none toasts; an untaken award still 139");
        // Equal to now already counts as reached for a tap, although the withdraw mark appears
        // only after that moment.
        state().claimTime = static_cast<int32_t>(kNow);
        replyWith(CMD_ALL_CORNUCOPIA_AWARD, 0);
        ASSERT_NO_FATAL_FAILURE(tapCell(s, 3));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_ALL_CORNUCOPIA_AWARD), 1u);
        EXPECT_EQ(lastDay(CMD_ALL_CORNUCOPIA_AWARD), 3);
        s->removePopComponent(s->m_pAwardPanel);
        clearToast();
        // The same day 12 that was silent before the claim date now gets the toast for an empty
        // bowl.
        ASSERT_NO_FATAL_FAILURE(tapCell(s, 12));
        EXPECT_EQ(toast(), "该宝盆当日无存款");
        clearToast();
        ASSERT_NO_FATAL_FAILURE(tapCell(s, 1));
        EXPECT_EQ(toast(), "该宝盆当日无存款") << "tag 1 and tag 2 both 0";
        replyWith(CMD_CORNUCOPIA_AWARD, 0);
        // Day 7 has both a deposit of 1 and an untaken award; the award goes first, so 139 is sent
        // and not 140.
        ASSERT_NO_FATAL_FAILURE(tapCell(s, 7));
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastDay(CMD_CORNUCOPIA_AWARD), 7);
        s->removePopComponent(s->m_pAwardPanel);
    }
    {
        SCOPED_TRACE("code 146: the equipment-full dialog; another code the server's text; neither refreshes");
        // 146 is kEquipFull, the one code with a dialog of its own.
        replyWith(CMD_ALL_CORNUCOPIA_AWARD, 146);
        ASSERT_NO_FATAL_FAILURE(tapCell(s, 4));
        ASSERT_TRUE(settle());
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_nOkDialogValue, 11028);
        EXPECT_EQ(s->m_pOkDialog->getIntValue(1), 20044);
        // The panel object remains from the earlier claims, so the check is whether it is on the
        // screen, not whether it exists.
        EXPECT_FALSE(s->m_pAwardPanel != nullptr && s->hasPopComponent(s->m_pAwardPanel));
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
        s = openAnew();
        ASSERT_NE(s, nullptr);
        replyWith(CMD_ALL_CORNUCOPIA_AWARD, 1);
        ASSERT_NO_FATAL_FAILURE(tapCell(s, 4));
        ASSERT_TRUE(settle());
        // For other codes only the presence of a text is checked, not its wording.
        EXPECT_NE(okDialogText(s), "");
        EXPECT_FALSE(s->m_pAwardPanel != nullptr && s->hasPopComponent(s->m_pAwardPanel));
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
    }
    {
        SCOPED_TRACE("sprite 4: the new-year turntable, not pushed; sprite 2 and the back key: home, pushed");
        // Taken before the tap, so an unchanged size proves that the turntable was not pushed; for
        // home the last entry is checked instead.
        const size_t depth = SceneManager::getInstance()->getHistory().size();
        ASSERT_TRUE(screen.tapSprite(s, S::kTurntableSprite));
        screen.tick();
        EXPECT_NE(screen.currentScene(SCENE_NEW_YEAR_TURNTABLE), nullptr);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().size(), depth);
        s = openAnew();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(screen.tapSprite(s, S::kHomeSprite));
        screen.tick();
        EXPECT_NE(screen.currentScene(SCENE_HOME), nullptr);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_HOME);
        s = openAnew();
        ASSERT_NE(s, nullptr);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_NE(screen.currentScene(SCENE_HOME), nullptr);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_HOME);
    }
}

} // namespace cornucopiatest
