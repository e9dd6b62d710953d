// Leaving a sect: the quit confirmation and its request, the accepted quit and
// the pending quit with their count-downs, the undo and its toast.
#include "sect_rank_screen.h"

namespace sectranktest {

class SectRankLeavingTest : public SectRankScreen {};

// The blocks run in order on one scene and one contest record, and the later ones start from the
// quit time the earlier ones left.
TEST_F(SectRankLeavingTest, Leaving) {
    ASSERT_NO_FATAL_FAILURE(start());
    // A reference into the live profile: writing quitTime through it changes what the panels read
    // on their next show or tick.
    ORVL::TRankDb& rank = data->m_stProfile.rank;
    rank.sectId = 104;
    PvpRankSelectScene* s = openSelect();
    ASSERT_NE(s, nullptr);
    ExitGroupIng* ing = s->m_pExitGroupIng;
    ExitGroupWarning* warning = s->m_pExitGroupWarning;
    const std::string ingBefore = "退出门派申请已提交\n", ingAfter = "后退出门派";
    const std::string warnBefore = "退出门派处理中\n处理完成还需";
    // The clock at the start of a server second, so whole seconds hold while a row is read.
    auto alignedNow = [&] {
        // Moves 1 to 1000 ms forward: at 12345 it adds 655 and lands on 13000, and on an exact
        // second it adds a whole one.
        screen.advance(1000 - screen.now() % 1000);
        return serverNow();
    };
    {
        SCOPED_TRACE("the count-down texts, right before the first tick; 64-bit remaining clamped to int32");
        // 3725 s is 1 h 2 min 5 s. 90000 s is a day and an hour, and the text drops the day,
        // leaving 01:00:00. Past quit times read as zero. The empty text marks the INT32_MAX row,
        // whose expected value depends on the clock and is worked out in the loop.
        struct Row {
            int64_t quitFromNow; // quit time minus server now, or the quit time itself when absolute
            bool absolute;
            std::string time;
        } rows[] = {
            {3725, false, "01:02:05"}, {90000, false, "01:00:00"},    {0, false, "00:00:00"},
            {-5, false, "00:00:00"},   {INT32_MIN, true, "00:00:00"}, {INT32_MAX, true, ""},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.quitFromNow);
            const int64_t now = alignedNow();
            // The sum is made in 64 bits and narrowed afterwards. The two limit rows are stored as
            // they are, since adding the clock to them would leave the int32 range.
            rank.quitTime = static_cast<int32_t>(r.absolute ? r.quitFromNow : now + r.quitFromNow);
            const std::string time =
                r.time.empty() ? QuitCountdownPanel::timeText(static_cast<int32_t>(INT32_MAX - now)) : r.time;
            // Both panels are shown and read without a tick in between, so one expected time
            // serves for both.
            ing->show();
            warning->show();
            EXPECT_EQ(text(ing->m_pCountdownLabel), ingBefore + time + ingAfter) << "(joined)";
            EXPECT_EQ(text(warning->m_pCountdownLabel), warnBefore + time) << "(joined)";
            ing->hide();
            warning->hide();
        }
        // The first difference is 10 above INT32_MAX and the second 10 below INT32_MIN; each must
        // stop at its limit instead of wrapping to the other sign.
        EXPECT_EQ(QuitCountdownPanel::remaining(int64_t{INT32_MAX} + 10, 0), INT32_MAX);
        EXPECT_EQ(QuitCountdownPanel::remaining(INT32_MIN, 10), INT32_MIN);
        EXPECT_EQ(QuitCountdownPanel::remaining(100, 40), 60);
        // 2147483647 s is 24855 whole days and 11647 s, and 11647 s is 3 h 14 min 7 s.
        EXPECT_EQ(QuitCountdownPanel::timeText(INT32_MAX), "03:14:07") << "within its day";
    }
    // Ticks until the panel's count-down fires once (its text changes or it stops), at most two seconds.
    auto nextSecond = [&](QuitCountdownPanel* panel) {
        const std::string before = text(panel->m_pCountdownLabel);
        const bool counting = panel->m_bCounting;
        for (int i = 0; i < 2 * screen.root()->getFPS(); ++i) {
            screen.tick();
            if (text(panel->m_pCountdownLabel) != before || panel->m_bCounting != counting)
                return true;
        }
        return false;
    };
    // Worked out from the clock at the moment of the call, for checks made after an unknown number
    // of ticks.
    auto leftText = [&](int64_t quitTime) {
        return QuitCountdownPanel::timeText(QuitCountdownPanel::remaining(quitTime, serverNow()));
    };
    {
        SCOPED_TRACE("once a second; at 0 the next tick stops the timer, which then reads nothing more");
        // Two seconds ahead gives three firings: to 1, to 0, and one more that only clears the
        // counting flag.
        rank.quitTime = static_cast<int32_t>(alignedNow() + 2);
        warning->show();
        EXPECT_EQ(text(warning->m_pCountdownLabel), warnBefore + "00:00:02");
        ASSERT_TRUE(nextSecond(warning));
        EXPECT_EQ(text(warning->m_pCountdownLabel), warnBefore + "00:00:01");
        ASSERT_TRUE(nextSecond(warning));
        EXPECT_EQ(text(warning->m_pCountdownLabel), warnBefore + "00:00:00");
        EXPECT_TRUE(warning->m_bCounting) << "still running at 0";
        ASSERT_TRUE(nextSecond(warning));
        EXPECT_FALSE(warning->m_bCounting) << "stopped on the tick after 0";
        EXPECT_EQ(text(warning->m_pCountdownLabel), warnBefore + "00:00:00");
        // With a quit time 100 s ahead, a timer still running would change the text at once, so an
        // unchanged text proves that it stopped.
        rank.quitTime = static_cast<int32_t>(serverNow() + 100);
        EXPECT_FALSE(nextSecond(warning)) << "the timer is stopped";
        EXPECT_TRUE(onPopups(s, warning)) << "the count-down never closes its panel";
        warning->hide();
    }
    {
        SCOPED_TRACE("closing stops the count-down, opening restarts it");
        rank.quitTime = static_cast<int32_t>(alignedNow() + 3725);
        ing->show();
        ing->hide();
        EXPECT_FALSE(onPopups(s, ing));
        // The five seconds pass while the panel is closed. The label must keep the 01:02:05
        // written by show(), and only the next show() catches up with the clock.
        screen.advance(5000);
        EXPECT_FALSE(nextSecond(ing)) << "no tick while closed";
        EXPECT_EQ(text(ing->m_pCountdownLabel), ingBefore + "01:02:05" + ingAfter);
        ing->show();
        EXPECT_TRUE(onPopups(s, ing));
        EXPECT_EQ(text(ing->m_pCountdownLabel), ingBefore + leftText(rank.quitTime) + ingAfter);
        ASSERT_TRUE(nextSecond(ing));
        EXPECT_EQ(text(ing->m_pCountdownLabel), ingBefore + leftText(rank.quitTime) + ingAfter);
        // Shown while already open. The single OK tap below must then take it off the pop-ups,
        // which a second entry would prevent.
        ing->show();
        EXPECT_TRUE(onPopups(s, ing)) << "re-opened, on the pop-ups once";
        ASSERT_NO_FATAL_FAILURE(tapPanel(ing, ExitGroupIng::kTagOk));
        EXPECT_FALSE(onPopups(s, ing)) << "it closes itself";
        ing->show();
        ASSERT_NO_FATAL_FAILURE(tapPanel(ing, ExitGroupIng::kTagClose));
        EXPECT_FALSE(onPopups(s, ing));
        EXPECT_FALSE(ing->m_bCounting);
    }
    {
        SCOPED_TRACE("the confirmation: 127 {uid, sect}; its reply opens the accepted quit; 2 and 6 only close");
        rank.quitTime = 0;
        for (int type : {ExitGroupPanel::kTagClose, ExitGroupPanel::kTagCancel}) {
            s->showExitGroupPanel();
            ASSERT_TRUE(onPopups(s, s->m_pExitGroupPanel));
            // The total is compared after settle(), so a request that goes out late would be
            // counted too.
            const size_t before = sentAll();
            ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pExitGroupPanel, type));
            EXPECT_FALSE(onPopups(s, s->m_pExitGroupPanel)) << type;
            ASSERT_TRUE(settle());
            EXPECT_EQ(sentAll(), before) << type;
        }
        s->showExitGroupPanel();
        ORVL::TQuitSectsParamOut out;
        // The reply carries a whole record, so it starts as a copy of the current one and differs
        // in the quit time alone.
        out.rankData = rank;
        out.rankData.quitTime = static_cast<int32_t>(alignedNow() + 3600);
        // Queued before the tap, so that the answer is waiting when the request goes out.
        queueRecord(CMD_EXIT_GROUP, out);
        ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pExitGroupPanel, ExitGroupPanel::kTagConfirm));
        EXPECT_FALSE(onPopups(s, s->m_pExitGroupPanel));
        ASSERT_TRUE(settle());
        const auto in = lastRecord<ORVL::TQuitSectsParamIn>(CMD_EXIT_GROUP);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.sectId, 104);
        EXPECT_TRUE(onPopups(s, ing));
        // The full hour comes from the reply's quit time, so the record was taken over before the
        // panel opened.
        EXPECT_EQ(text(ing->m_pCountdownLabel), ingBefore + "01:00:00" + ingAfter);
        closePopups(s);
        ing->hide();
    }
    {
        SCOPED_TRACE("a failed quit: the server's text, nothing opened or changed");
        s->showExitGroupPanel();
        // A copy, because rank refers to the live record and would be compared with itself.
        const ORVL::TRankDb before = rank;
        queueRecord(CMD_EXIT_GROUP, ORVL::TQuitSectsParamOut(), 2002);
        ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pExitGroupPanel, ExitGroupPanel::kTagConfirm));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(onPopups(s, ing));
        EXPECT_EQ(rank.quitTime, before.quitTime);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        // The notice has to go before the next block taps its own panel.
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
        closePopups(s);
    }
    {
        SCOPED_TRACE("the pending quit: undo sends 133 {uid, sect}, its reply toasts; 1 and 6 only close");
        // No quit time is set here: the one from the accepted quit still stands, and it makes
        // showExitGroupPanel() open the warning in place of the confirmation.
        for (int type : {ExitGroupWarning::kTagClose, ExitGroupWarning::kTagCancel}) {
            s->showExitGroupPanel();
            ASSERT_TRUE(onPopups(s, warning));
            ASSERT_NO_FATAL_FAILURE(tapPanel(warning, type));
            EXPECT_FALSE(onPopups(s, warning)) << type;
            EXPECT_FALSE(warning->m_bCounting);
        }
        s->showExitGroupPanel();
        ORVL::TCancelQuitSectsParamOut out;
        out.rankData = rank;
        // Zero means that no quit is pending, so once the reply is in, the same
        // showExitGroupPanel() call opens the confirmation again.
        out.rankData.quitTime = 0;
        queueRecord(CMD_UNDO_EXIT_GROUP, out);
        ASSERT_NO_FATAL_FAILURE(tapPanel(warning, ExitGroupWarning::kTagUndo));
        EXPECT_FALSE(onPopups(s, warning));
        ASSERT_TRUE(settle());
        const auto in = lastRecord<ORVL::TCancelQuitSectsParamIn>(CMD_UNDO_EXIT_GROUP);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.sectId, 104);
        EXPECT_EQ(toast(), "成功撤销退帮申请,返还你 叛帮令x1");
        s->showExitGroupPanel();
        EXPECT_TRUE(onPopups(s, s->m_pExitGroupPanel)) << "no quit pending any more";
        closePopups(s);
    }
}

} // namespace sectranktest
