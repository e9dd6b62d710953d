// The tournament scene on the real client: its top bar, the registration window
// before a start and the main window after it, the clock step in handle (once a
// server second, only while the current tournament is viewed), the two tabs,
// the way back, the rules pop-up and a scene shown again from the history.
#include "tournament_screen.h"

namespace tournamenttest {
namespace {

// Drives one tournament scene through its life in a single client: the blocks move the server
// clock, tick the screen, tap the scene's sprites, then read the scene's members, windows and
// request counts. Both helpers that take a pointer accept null, so a missing window gives a failed
// expectation instead of a crash. The blocks run in order and lean on what earlier ones left, such
// as the scene pointer, the viewed tournament and the clock, so moving one changes what the next
// starts from. Requests are settled before long clock jumps, and request totals add up over the
// whole test.
class TournamentSceneTest : public TournamentScreen {
protected:
    static int subFrame(CSprite* s) { return s != nullptr ? s->GetSubIndex() : -1; }
    static bool shown(Component* c) { return c != nullptr && c->isVisible(); }
    // The top bar's decoration: the child copied from project sprite 251, which the scene keeps no pointer to.
    CSprite* barOf(CSymposiumScene* s) {
        // Takes the first child sprite that is none of the three buttons, so the bar must come
        // before any other plain sprite among the scene's children. A sprite added ahead of it
        // would be returned instead, and the place and priority checks would fail.
        for (int i = 0; i < s->getComponentsCount(); ++i) {
            auto* sprite = dynamic_cast<CSprite*>(s->getComponent(i));
            if (sprite != nullptr && sprite != s->m_pReturnBtn && sprite != s->m_pThisTurnBtn &&
                sprite != s->m_pLastTurnBtn)
                return sprite;
        }
        return nullptr;
    }
};

TEST_F(TournamentSceneTest, ClockWindowsTabsAndTopBar) {
    // An ASSERT inside a helper ends just that helper; the wrapper makes a failed start end the
    // test too.
    ASSERT_NO_FATAL_FAILURE(start());
    ORVL::TScrollMsgCF rules;
    rules.content = "比武大会每周两届";
    // Set before the scene is opened and kept in the client's data, so the rules pop-up still
    // finds this text after the scene has been made anew further down.
    data->m_stConfData.scrollMsgsById[CSymposiumScene::kRulesTextId] = rules;
    const int64_t S = startOf(1);
    // 100 s before the start of tournament 1, so the scene opens while waiting. The clock is set
    // outright here because no scene is live yet; under a live scene the blocks use advance, which
    // takes milliseconds.
    setServerNow(S - 100);
    CSymposiumScene* s = openAnew();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the top bar: four sprites at their places and priorities; the title takes no touches");
        struct Row {
            CSprite* sprite;
            int x, y, priority;
        } rows[] = {{barOf(s), 0, 0, 8},
                    {s->m_pReturnBtn, 732, 6, 9},
                    {s->m_pThisTurnBtn, 498, 2, 9},
                    {s->m_pLastTurnBtn, 598, 2, 9}};
        // The null check stops the test here, which is why the lines after the loop can use the
        // bar and both tabs unchecked.
        for (const Row& r : rows) {
            ASSERT_NE(r.sprite, nullptr);
            EXPECT_EQ(r.sprite->getX(), r.x);
            EXPECT_EQ(r.sprite->getY(), r.y);
            EXPECT_EQ(r.sprite->getShowPriority(), r.priority);
        }
        EXPECT_FALSE(barOf(s)->isFocusable());
        // Sub-frame 1 with no focus marks the tab being viewed; sub-frame 0 with focus marks the
        // one that can be tapped. The two swap together when the other tab is chosen.
        EXPECT_EQ(subFrame(s->m_pThisTurnBtn), 1);
        EXPECT_FALSE(s->m_pThisTurnBtn->isFocusable());
        EXPECT_EQ(subFrame(s->m_pLastTurnBtn), 0);
        EXPECT_TRUE(s->m_pLastTurnBtn->isFocusable());
        EXPECT_FALSE(s->m_pThisTurnBtn->m_bPressEffect);
        EXPECT_FALSE(s->m_pLastTurnBtn->m_bPressEffect);
        CSprite* title = ScreenHarness::spriteOf(s, CSymposiumScene::kTitleSprite);
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->isFocusable());
    }
    {
        SCOPED_TRACE("before the start: the registration window counts down to it, no main window");
        EXPECT_EQ(s->getCurSymposiumIndex(), 1);
        EXPECT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_WAIT_START);
        ASSERT_TRUE(shown(s->m_pRegWin));
        EXPECT_EQ(s->m_pRegWin->m_nNextBeginTime, S);
        EXPECT_EQ(s->m_pRegWin->getX(), 0);
        EXPECT_EQ(s->m_pRegWin->getY(), 47);
        EXPECT_EQ(s->m_pMainWin, nullptr);
        EXPECT_EQ(sent(CMD_GET_PK_RECORD), 0u);
    }
    {
        SCOPED_TRACE("the registration window as a player sees it");
        // Pixels are switched on just for this picture and off again after it; the two ticks draw
        // the window before the shot is taken.
        screen.setPixels(true);
        screen.tick(2);
        ScreenHarness::Shot shot = screen.shoot("reg-window", "tournament");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("the previous tab at tournament 1: a toast, nothing else");
        // Clears an earlier toast, so the text read below can come only from this tap.
        hideToast();
        tap(s->m_pLastTurnBtn);
        EXPECT_EQ(toast(), "无上一届信息");
        EXPECT_EQ(s->getOptSymposiumIndex(), 1);
        EXPECT_EQ(subFrame(s->m_pLastTurnBtn), 0);
        EXPECT_TRUE(shown(s->m_pRegWin));
        EXPECT_EQ(s->m_pMainWin, nullptr);
    }
    {
        SCOPED_TRACE("at the start the next tick shows the main window, asking for the record without waiting");
        // The remaining seconds are taken from the clock as it reads now, not assumed to be 100,
        // so time used up by earlier ticks does not push the scene past the start.
        screen.advance((S - serverNow()) * 1000);
        screen.tick();
        ASSERT_TRUE(shown(s->m_pMainWin));
        EXPECT_EQ(s->m_pMainWin->m_nWuLinState, CURR_SYMPOSIUM_STATE_PRELIMINARY) << "updated for the phase";
        EXPECT_EQ(s->m_pMainWin->getX(), 0);
        EXPECT_EQ(s->m_pMainWin->getY(), 47);
        EXPECT_FALSE(shown(s->m_pRegWin));
        EXPECT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_PRELIMINARY);
        // Has to be read before settle, which gets the queued request answered. The helper also
        // fails when no such request is queued, so this false means a request without the
        // indicator, not a missing one.
        EXPECT_FALSE(queuedWithWaiting(CMD_GET_PK_RECORD));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_PK_RECORD), 1u);
        screen.tick(3);
        EXPECT_EQ(sent(CMD_GET_PK_RECORD), 1u) << "no second show within the phase";
    }
    {
        SCOPED_TRACE("the phases by the second: 1000 s, 1500 s, 1800 s after the start");
        // The first row is the last second of the first phase and the second row the first second
        // of the next, which pins the boundary: at 999 s still preliminary, at 1000 s zones. The
        // times must rise, as each row advances from where the one before it stopped.
        const std::pair<int64_t, CURRSYMPOSIUMSTATE> rows[] = {{S + 999, CURR_SYMPOSIUM_STATE_PRELIMINARY},
                                                               {S + 1000, CURR_SYMPOSIUM_STATE_ZONES},
                                                               {S + 1500, CURR_SYMPOSIUM_STATE_FINALS},
                                                               {S + 1800, CURR_SYMPOSIUM_STATE_OVER}};
        for (const auto& [at, phase] : rows) {
            SCOPED_TRACE(at - S);
            screen.advance((at - serverNow()) * 1000);
            screen.tick();
            EXPECT_EQ(s->getCurrWuLinState(), phase);
            EXPECT_TRUE(shown(s->m_pMainWin));
            // The window asks for the new phase's lists with the waiting indicator.
            screen.tick();
            // Answers the phase's requests before the clock jumps hundreds of seconds to the next
            // row.
            ASSERT_TRUE(settle());
        }
    }
    const int64_t S2 = startOf(2);
    {
        SCOPED_TRACE("the show time runs out: the registration window counts down to the next start");
        // At 2000 s after the start the current number already becomes 2, while the state is
        // WAIT_NEXT for that one second; the tick a second later turns it into WAIT_START. The
        // countdown target is already tournament 2's start, three days after S.
        screen.advance((S + 2000 - serverNow()) * 1000);
        screen.tick();
        EXPECT_EQ(s->getCurSymposiumIndex(), 2);
        EXPECT_EQ(s->getOptSymposiumIndex(), 2);
        EXPECT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_WAIT_NEXT);
        ASSERT_TRUE(shown(s->m_pRegWin));
        EXPECT_EQ(s->m_pRegWin->m_nNextBeginTime, S2);
        EXPECT_FALSE(shown(s->m_pMainWin));
        screen.advance(1000);
        screen.tick();
        EXPECT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_WAIT_START);
        EXPECT_TRUE(shown(s->m_pRegWin));
    }
    {
        SCOPED_TRACE("viewing the previous tournament freezes the clock across the start; the current tab recomputes");
        // The window saw phase 4 in the second the results ended and asked for the final's lists.
        ASSERT_TRUE(settle());
        tap(s->m_pLastTurnBtn);
        EXPECT_EQ(s->getOptSymposiumIndex(), 1);
        EXPECT_TRUE(shown(s->m_pMainWin));
        EXPECT_FALSE(shown(s->m_pRegWin));
        // The final's lists answered first: a request in flight across days would time out.
        ASSERT_TRUE(settle());
        // Ten seconds into tournament 2, yet the state must still read WAIT_START, because the
        // clock step is skipped while tournament 1 is viewed. The tap on the current tab below
        // then goes straight to the preliminary phase without waiting for a tick.
        screen.advance((S2 + 10 - serverNow()) * 1000);
        screen.tick(2);
        EXPECT_EQ(s->getCurSymposiumIndex(), 2);
        EXPECT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_WAIT_START);
        EXPECT_EQ(s->getOptSymposiumIndex(), 1);
        tap(s->m_pThisTurnBtn);
        EXPECT_EQ(s->getOptSymposiumIndex(), 2);
        EXPECT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_PRELIMINARY);
        EXPECT_TRUE(shown(s->m_pMainWin));
        EXPECT_EQ(subFrame(s->m_pThisTurnBtn), 1);
        EXPECT_FALSE(s->m_pThisTurnBtn->isFocusable());
        EXPECT_EQ(subFrame(s->m_pLastTurnBtn), 0);
        EXPECT_TRUE(s->m_pLastTurnBtn->isFocusable());
    }
    {
        SCOPED_TRACE("at tournament 5 the previous tab shows the main window for 4 and then takes no touches");
        // Tournament 5 starts two full weeks after tournament 1: (5 - 1) / 2 = 2 periods and no
        // odd part. The scene is dropped and made again, so the old pointer must be replaced
        // before anything else uses it.
        setServerNow(startOf(5) + 100);
        s = openAnew();
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->getCurSymposiumIndex(), 5);
        ASSERT_TRUE(settle());
        tap(s->m_pLastTurnBtn);
        EXPECT_EQ(s->getOptSymposiumIndex(), 4);
        EXPECT_TRUE(shown(s->m_pMainWin));
        ASSERT_NE(s->m_pMainWin->m_pFocusItem, nullptr) << "updated: the previous tournament's final selected";
        EXPECT_EQ(s->m_pMainWin->m_pFocusItem, s->m_pMainWin->m_vRows.back());
        EXPECT_EQ(subFrame(s->m_pLastTurnBtn), 1);
        EXPECT_FALSE(s->m_pLastTurnBtn->isFocusable());
        EXPECT_EQ(subFrame(s->m_pThisTurnBtn), 0);
        EXPECT_TRUE(s->m_pThisTurnBtn->isFocusable());
        ASSERT_TRUE(settle());
        // Earlier blocks may have sent this command too, so the second press is judged against
        // this count and not against a fixed number.
        const size_t finals = sent(CMD_GET_FINAL_MATCH_PLAYERS);
        tap(s->m_pLastTurnBtn);
        EXPECT_EQ(s->getOptSymposiumIndex(), 4) << "a second press goes nowhere";
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_FINAL_MATCH_PLAYERS), finals) << "no second show";
    }
    {
        SCOPED_TRACE("the rules button: one pop-up of the tournament's title and text 1, the same on the second tap");
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, CSymposiumScene::kRulesSprite));
        CSymposiumRegPanel* panel = s->m_pRegPanel;
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(onPopups(s, panel));
        ASSERT_NE(panel->m_pTitleSprite, nullptr);
        EXPECT_EQ(panel->m_pTitleSprite->GetSubIndex(), 0) << "the tournament's title";
        ASSERT_NE(panel->m_pTextItem->getString(), nullptr);
        EXPECT_EQ(std::string(panel->m_pTextItem->getString()), rules.content);
        // With the pop-up open the back key closes it and leaves the scene in place. The panel
        // object outlives the closing, which the pointer comparison after the second tap relies
        // on.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(onPopups(s, panel));
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, CSymposiumScene::kRulesSprite));
        EXPECT_EQ(s->m_pRegPanel, panel);
        EXPECT_TRUE(onPopups(s, panel));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
    }
    {
        SCOPED_TRACE("back returns along the history with arg 4");
        ASSERT_TRUE(settle());
        tap(s->m_pReturnBtn);
        screen.tick();
        PlaceholderScene* home = placeholder();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->getSceneIndex(), SCENE_HOME);
        ASSERT_TRUE(home->hasShownPara());
        EXPECT_EQ(home->getShownPara().arg, 4);
    }
    {
        SCOPED_TRACE("shown again from the history: the same scene, no second 168, no folder deleted");
        const size_t records = sent(CMD_GET_PK_RECORD);
        // A marker folder whose number belongs to no tournament: it would vanish if showing the
        // scene again cleared out old folders as part of its opening.
        makeDir(numberDir(0));
        screen.showScene(SCENE_SYMPOSIUM, nullptr, true);
        screen.tick();
        // The scene was not cleared this time, unlike in openAnew, so the very same object must
        // come back with its state.
        EXPECT_EQ(scene(), s);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_PK_RECORD), records);
        EXPECT_TRUE(exists(numberDir(0)));
        EXPECT_EQ(s->getOptSymposiumIndex(), 4) << "the viewed tournament is kept";
    }
    {
        SCOPED_TRACE("back on the current tab after tournaments went by: one more keeps 5's lists as the "
                     "previous ones, two more empty both stores");
        struct Row {
            const char* name;
            int32_t to;
            bool kept;
        } rows[] = {{"5 to 6", 6, true}, {"5 to 7", 7, false}};
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            // A fresh scene for each row, so lists moved or emptied by the first row cannot reach
            // the second.
            s = openTournamentAt(5, 100);
            ASSERT_NE(s, nullptr);
            ASSERT_EQ(s->getCurSymposiumIndex(), 5);
            // Viewing tournament 4 the clock stands still.
            tap(s->m_pLastTurnBtn);
            ASSERT_TRUE(settle());
            ASSERT_EQ(s->getOptSymposiumIndex(), 4);
            // A match that uid wins against uid with a 0 added, for example 51 against 510. The
            // first digit tells the tournament the list stands for: 51 goes in the current store,
            // 41 in the previous one.
            const auto winner = [](const std::string& uid) {
                return ORVL::fixtures::matchPlayers(ORVL::fixtures::wulinPlayer(uid),
                                                    ORVL::fixtures::wulinPlayer(uid + "0"), uid);
            };
            // Filled after settle, so a late answer cannot overwrite these lists.
            s->m_stCurPlayers.players[SYMPOSIUM_STAGE_PRE] = {{winner("51")}};
            s->m_stLastPlayers.players[SYMPOSIUM_STAGE_PRE] = {{winner("41")}};
            s->m_stCurPkReports.reports[0]["51"] = ORVL::TPKReport();
            s->m_stLastPkReports.reports[0]["41"] = ORVL::TPKReport();
            // Three days for the row to 6, seven for the row to 7. The number still reads 5 after
            // the tick, so the whole jump is handled by the tap on the current tab.
            screen.advance((startOf(r.to) + 100 - serverNow()) * 1000);
            screen.tick();
            ASSERT_EQ(s->getCurSymposiumIndex(), 5);
            tap(s->m_pThisTurnBtn);
            ASSERT_EQ(s->getCurSymposiumIndex(), r.to);
            // Checked before settle, while the new tournament's own answers cannot yet have
            // refilled the stores.
            EXPECT_TRUE(s->m_stCurPlayers.players[SYMPOSIUM_STAGE_PRE].empty());
            EXPECT_TRUE(s->m_stCurPkReports.reports[0].empty());
            const auto& last = s->m_stLastPlayers.players[SYMPOSIUM_STAGE_PRE];
            if (r.kept) {
                ASSERT_EQ(last.size(), 1u);
                ASSERT_EQ(last[0].size(), 1u);
                EXPECT_EQ(last[0][0].winnerUid, "51") << "tournament 5's lists, now the previous ones";
                EXPECT_EQ(s->m_stLastPkReports.reports[0].count("51"), 1u);
                // The previous store is replaced, not merged: 4's report must be gone once 5's has
                // moved in.
                EXPECT_EQ(s->m_stLastPkReports.reports[0].count("41"), 0u);
            } else {
                EXPECT_TRUE(last.empty()) << "neither 5's nor 4's lists belong to 6";
                EXPECT_TRUE(s->m_stLastPkReports.reports[0].empty());
            }
            ASSERT_TRUE(settle());
        }
    }
}

} // namespace
} // namespace tournamenttest
