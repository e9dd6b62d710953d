// The tournament's three betting panels on the real client, opened by the main
// window's guess button in the phase of their bet: the sects offered and their
// emblems; the stakes by the level at confirm time; the top-4 and champion
// cards, their selection rules and the bets sent; candidates asked for and
// followed by "matchplayers"; and what every opening resets. Buttons, toggles
// and cards are tapped where the player sees them; requests are read as the
// stand-in decoded them. One started client per case, rows under SCOPED_TRACE.
#include "tournament_screen.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "CABase.h"
#include "CAction.h"
#include "GroupGuessPanel.h"
#include "GuessPlayerItem.h"
#include "NotificationCenter.h"
#include "ScrollList.h"
#include "SectRankMsg.h"
#include "StudioModel.h"
#include "Top4GuessPanel.h"
#include "TopGuessPanel.h"

namespace tournamenttest {
// Named after the file: the test sources share unity batches.
namespace guess_panels_test {

using ORVL::fixtures::matchPlayers;
using ORVL::fixtures::wulinPlayer;

// The emblem sprite's action 3, made unlike its neighbours so that the card shows which one it took.
constexpr int32_t kDistinctEmblemAction = 24003;

// Makes a row of the sect table with the fields the panel's cases depend on. A flag of 0 closes
// the sect to bets; the cases use both 1 and 2 for an open one.
ORVL::TSectsCF sectRow(int32_t id, int32_t flag) {
    // Sects 101 to 103 are named as the demo art's emblems read, so a card's emblem and name agree.
    static const char* const kEmblemNames[] = {"少林派", "武当派", "峨眉派"};
    ORVL::TSectsCF s;
    s.id = id;
    // The range test comes before the array is indexed, so ids such as INT32_MIN never reach
    // kEmblemNames. Id 103 takes entry 2; id 104 is named from its number.
    s.name = id >= 101 && id <= 103 ? kEmblemNames[id - 101] : "门派" + std::to_string(id);
    s.contestFlag = flag;
    return s;
}

// The nickname differs from the uid, so a card that showed the uid in place of the name would be
// noticed. The sect is the same for all, which leaves the score as what orders the players.
ORVL::TWulinPlayer scored(const std::string& uid, int32_t score) {
    ORVL::TWulinPlayer p = wulinPlayer(uid, 101, score);
    p.nickName = "侠" + uid;
    return p;
}

// The label's own string only, where the fixture's text() would join a rich label's runs.
std::string plainText(StringItem* s) {
    // A missing label or string reads as empty, so a comparison with the expected text fails
    // without a crash.
    return s != nullptr && s->getString() != nullptr ? s->getString() : "";
}

// The sprite's frame, -99 for no sprite.
int subIndexOf(CSprite* s) {
    // The frames expected in these cases are 0 and 1, so -99 cannot pass for either of them.
    return s != nullptr ? s->m_nSubIndex : -99;
}

// Opens the scene at a moment of tournament 5 and works the panels by taps. Many helpers use fatal
// assertions, which leave only the helper itself; callers therefore wrap them in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
class TournamentGuessPanelsTest : public TournamentScreen {
protected:
    static constexpr int32_t kNumber = 5;
    // Seconds after the start that fall in phases 1, 2 and 3 of kKeys.
    static constexpr int64_t kPhase1 = 10;
    static constexpr int64_t kPhase2 = 1000;
    static constexpr int64_t kPhase3 = 1500;

    CSymposiumScene* openAt(int64_t sinceStart) { return openTournamentAt(kNumber, sinceStart); }
    // The server time moves to seconds after the start: the scene reads the phase
    // in the next tick, the main window in the next second; their requests answered.
    void moveTo(int64_t sinceStart) {
        // Requests of the old phase are answered before the time moves, those of the new phase
        // after it. A test that wants its own candidates must set them after this call, or a reply
        // may replace them.
        ASSERT_TRUE(settle());
        setServerNow(startOf(kNumber) + sinceStart);
        screen.tick();
        screen.advance(1000);
        screen.tick();
        ASSERT_TRUE(settle());
    }
    // The main window's guess button, no bet placed; the panel on top of the scene's pop-ups.
    template <class P> P* openGuess(CSymposiumScene* s) {
        // A bet placed by an earlier row would still be in the profile, and the cases need the
        // button to open a betting panel each time.
        data->m_stProfile.quiz.quizzes.clear();
        // The window's own requests answered first: their waiting indicator takes the taps.
        if (!settle())
            ADD_FAILURE() << "a request was not answered";
        // Clears what an earlier step left on show, so that a toast read after the opening belongs
        // to it.
        hideToast();
        CSymposiumMainWin* w = s->m_pMainWin;
        // A function that returns a value cannot use the fatal assertions, so failures are added
        // by hand and null is returned; the caller asserts on the pointer.
        if (w == nullptr || w->m_pMyGuessBtn == nullptr) {
            ADD_FAILURE() << "no guess button";
            return nullptr;
        }
        // The button's position counts from its window, so the window's own position is passed
        // along.
        if (!screen.tapComponent(w->m_pMyGuessBtn, w->getX(), w->getY())) {
            ADD_FAILURE() << "the guess button was not tapped";
            return nullptr;
        }
        screen.tick();
        // Under the waiting indicator of the candidates it asks for, if it does.
        P* panel = nullptr;
        // Searched from the top down and by type, because a waiting indicator may lie above the
        // panel. With P = GuessPanelBase it finds whichever betting panel the phase opened.
        for (int k = s->getPopComponentsCount() - 1; k >= 0 && panel == nullptr; --k)
            panel = dynamic_cast<P*>(s->getPopComponent(k));
        if (panel == nullptr)
            ADD_FAILURE() << "the panel is not on the pop-ups";
        return panel;
    }
    // The cards in list order. An element that is not a card stays in as null, so that an index
    // here is the same as the index in the list; the readers below turn it into "?" or -1.
    static std::vector<GuessCard*> cards(GuessPanelBase* p) {
        std::vector<GuessCard*> out;
        for (Component* c : p->m_pList->getList())
            out.push_back(dynamic_cast<GuessCard*>(c));
        return out;
    }
    // For the top-4 and champion panels only: the cast to GuessPlayerItem is unchecked, and the
    // sect panel holds cards of another type.
    static std::vector<std::string> uids(GuessPanelBase* p) {
        std::vector<std::string> out;
        for (GuessCard* c : cards(p))
            out.push_back(c != nullptr ? static_cast<GuessPlayerItem*>(c)->m_stPlayer.uid : "?");
        return out;
    }
    // The counterpart for the sect panel, whose cards are GroupGuessItem; the cast is unchecked
    // here too.
    static std::vector<int32_t> sectIds(GroupGuessPanel* p) {
        std::vector<int32_t> out;
        for (GuessCard* c : cards(p))
            out.push_back(c != nullptr ? static_cast<GroupGuessItem*>(c)->m_stSect.id : -1);
        return out;
    }
    // Indexes come out in ascending list order whatever the order of the taps: cards tapped as 6,
    // 1, 2 read as {1, 2, 6}.
    static std::vector<size_t> selected(GuessPanelBase* p) {
        std::vector<size_t> out;
        const std::vector<GuessCard*> all = cards(p);
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] != nullptr && all[i]->isSelected())
                out.push_back(i);
        return out;
    }
    // Taps card i where the list shows it, scrolled into view first: low on the
    // card, or on the player's avatar (an element of the card's own scene).
    void tapCard(GuessPanelBase* p, size_t i, bool onAvatar = false) {
        // A waiting indicator still on show would take the tap in place of the card.
        ASSERT_TRUE(settle());
        const std::vector<GuessCard*> all = cards(p);
        ASSERT_LT(i, all.size());
        GuessCard* c = all[i];
        ScrollList* list = p->m_pList;
        // The card's x counts from the left edge of the visible field, so a negative x or a right
        // edge beyond the field's width means that it is at least partly out of sight.
        if (c->getX() < 0 || c->getX() + c->getWidth() > list->getScrollFieldWidth()) {
            // As far as a drag could take it: the list springs back from beyond its ends.
            const int most = std::max(0, list->m_nContentWidth - list->getScrollFieldWidth());
            // Brings the card to the left edge, or as near as the end of the content allows. With
            // 1200 pixels of content in a field of 800, a card at x 900 gives 400, not 900, and
            // the card then stands at 500.
            list->setViewPortX(std::clamp(list->m_nViewPortX + c->getX(), 0, most));
            screen.tick();
        }
        // Computed only after the scroll and its tick, since the card's x has changed by then.
        // Positions are nested: panel, then list, then card.
        const int x = p->getX() + list->getX() + c->getX() + c->getWidth() / 2;
        // The avatar is hit 40 pixels below the card's top, the plain part of the card 10 pixels
        // above its bottom.
        const int y = p->getY() + list->getY() + c->getY() + (onAvatar ? 40 : c->getHeight() - 10);
        screen.tap(x, y);
        screen.tick();
    }
    // For a component placed in the panel's own coordinates. It does not tick, so a caller that
    // reads sprite frames afterwards has to tick first.
    void tapIn(GuessPanelBase* p, Component* c) {
        ASSERT_TRUE(settle());
        ASSERT_TRUE(screen.tapComponent(c, p->getX(), p->getY()));
    }
    void tapButton(GuessPanelBase* p, int tag) {
        ASSERT_TRUE(settle());
        // The sprite is looked up by its tag on the panel; the tick that follows lets the tap take
        // effect before the caller looks at the pop-ups.
        ASSERT_NO_FATAL_FAILURE(tapSprite(p, tag));
        screen.tick();
    }
    // The queued bet: no scene (the reply reaches the one on show) and the waiting indicator.
    void expectQueuedWithoutScene(int32_t cmd) {
        // Has to run before settle(), which answers the requests and so takes them off the queue.
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        // The request may already be under way or still be waiting. The current task counts only
        // while the queue is busy; otherwise the field says nothing about a request in progress.
        const TTransTaskParam* task = queue->isBusy() && queue->m_stCurTask.cmd == cmd ? &queue->m_stCurTask : nullptr;
        for (const TTransTaskParam* t : queue->m_vTasks)
            if (task == nullptr && t->cmd == cmd)
                task = t;
        ASSERT_NE(task, nullptr) << "no request " << cmd << " queued";
        EXPECT_EQ(task->scene, nullptr);
        EXPECT_TRUE(task->showWaiting);
    }
    // The screen as the player sees it, kept under screenshots/tournament/ and checked readable.
    void shoot(const std::string& name) {
        // Pixels are switched on for the shot alone, with two ticks to draw before it is taken.
        // The check is not fatal, so they are switched off again even when the shot is unreadable.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "tournament");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    // Posts the notice the panels follow. The notice lives on this function's stack, so observers
    // may use the pointer only during the call; the tests read the cards straight afterwards, with
    // no tick between.
    static void post(int32_t stage) {
        SymposiumMatchNotice notice;
        notice.stage = stage;
        notice.symposiumIndex = kNumber;
        NotificationCenter::sharedNotificationCenter()->postNotification(CSymposiumScene::kNoticeMatchPlayers, &notice);
    }
};

TEST_F(TournamentGuessPanelsTest, TheSectPanelOffersTheBetSectsInTableOrderWithTheirEmblems) {
    ScreenHarness::Options options;
    // A project without that sprite or action is left as it is; the assertion on GetAction(3)
    // below then stops the test.
    options.editDemoProject = [](StudioProject& project) {
        if (project.sprites.size() > 1083u && project.sprites[1083].actions.size() > 3u)
            project.sprites[1083].actions[3] = kDistinctEmblemAction;
    };
    ASSERT_NO_FATAL_FAILURE(start(options));
    CSymposiumScene* s = openAt(kPhase1);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_PRELIMINARY);
    CABase* emblems = project->GetObject(GroupGuessItem::kEmblemObject, TYPE_SPRITE);
    ASSERT_NE(emblems, nullptr);
    ASSERT_EQ(emblems->GetAction(3)->m_nId, kDistinctEmblemAction);
    // Were a neighbour to share the id, a card for sect 103 that took action 1 or 4 by mistake
    // could not be told from a right one.
    ASSERT_NE(emblems->GetAction(1)->m_nId, kDistinctEmblemAction);
    ASSERT_NE(emblems->GetAction(4)->m_nId, kDistinctEmblemAction);
    // The offered ids are expected in the order of the table, not sorted: 104 stands before 101.
    // Any flag other than 0 opens a sect, as the 2 of id 104 shows, but id 100 is left out even
    // with flag 1.
    struct Row {
        const char* what;
        std::vector<ORVL::TSectsCF> table;
        std::vector<int32_t> offered;
        bool chooseFirst; // before the confirm
    } rows[] = {
        {"id 100 and rows whose tag 5 is 0: none", {sectRow(100, 1), sectRow(105, 0), sectRow(106, 0)}, {}, false},
        {"table order, id 100 and closed rows left out",
         {sectRow(104, 2), sectRow(100, 1), sectRow(101, 1), sectRow(102, 0), sectRow(103, 1)},
         {104, 101, 103},
         false},
        {"the extreme ids of the configuration",
         {sectRow(INT32_MIN, 1), sectRow(INT32_MAX, 1)},
         {INT32_MIN, INT32_MAX},
         false},
        {"a sect of id 0 chosen is no choice", {sectRow(0, 1)}, {0}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The table is changed while the scene lives on, so each opening has to build its list
        // from the configuration of that moment.
        data->m_stConfData.sects = r.table;
        GroupGuessPanel* p = openGuess<GroupGuessPanel>(s);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(sectIds(p), r.offered);
        for (GuessCard* c : cards(p)) {
            auto* card = static_cast<GroupGuessItem*>(c);
            SCOPED_TRACE(card->m_stSect.id);
            EXPECT_EQ(plainText(card->m_pName), card->m_stSect.name);
            // The last two digits pick the action: 104 gives 4 and INT32_MAX gives 47. The
            // remainder keeps the sign, so INT32_MIN gives -48, which is no action, and the card
            // must do without an emblem.
            const int32_t index = card->m_stSect.id % 100;
            CABase* expected = index >= 0 && index < emblems->GetActionCount() ? emblems->GetAction(index) : nullptr;
            if (expected == nullptr) {
                EXPECT_EQ(card->m_pEmblem, nullptr) << "no action of that number: no emblem";
                continue;
            }
            ASSERT_NE(card->m_pEmblem, nullptr);
            EXPECT_EQ(card->m_pEmblem->m_nId, expected->m_nId);
            EXPECT_FALSE(card->m_pEmblem->isFocusable());
            if (card->m_stSect.id == 103)
                EXPECT_EQ(card->m_pEmblem->m_nId, kDistinctEmblemAction) << "sect 103 shows action 3";
        }
        // The card of id 0 can be marked as selected, yet the confirm must treat it like an empty
        // choice: the same toast and no request.
        if (r.chooseFirst) {
            ASSERT_NO_FATAL_FAILURE(tapCard(p, 0));
            ASSERT_EQ(selected(p), std::vector<size_t>{0});
        }
        const size_t before = sent(CMD_RAISE_GROUP);
        ASSERT_NO_FATAL_FAILURE(tapButton(p, GroupGuessPanel::kConfirmTag));
        EXPECT_EQ(toast(), "请选择一个门派");
        EXPECT_FALSE(onPopups(s, p)) << "closed after the confirm";
        // Settled before the count is compared, so that a request sent by mistake would have
        // arrived and been counted.
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_RAISE_GROUP), before) << "nothing chosen, nothing sent";
    }
}

TEST_F(TournamentGuessPanelsTest, TheStakeIsTheLevelAtConfirmTimeAndTheAmountsThoseOfTheFirstOpening) {
    ASSERT_NO_FATAL_FAILURE(start());
    CSymposiumScene* s = openAt(kPhase1);
    ASSERT_NE(s, nullptr);
    data->m_stConfData.sects = {sectRow(101, 1), sectRow(102, 1), sectRow(103, 1)};
    data->m_stProfile.avatarLvl = 40;
    // The low stake is 150 per level and the high one 300: level 40 gives 6000 and 12000, level 41
    // gives 6150. At the int16 ends the products are -4915200 and 9830100, both within int32.
    struct Row {
        const char* what;
        int16_t level; // at confirm time
        bool high;
        std::vector<size_t> taps; // the cards tapped in turn
        int32_t sect;
        int32_t stake;
    } rows[] = {
        {"level 40, the default toggle", 40, false, {1}, 102, 6000},
        {"level 40, the other toggle", 40, true, {0}, 101, 12000},
        {"a later tap takes the only choice; the chosen tapped again stays", 40, false, {0, 2, 2}, 103, 6000},
        {"after a level-up: the new level's stake", 41, false, {1}, 102, 6150},
        {"the level's least", INT16_MIN, false, {0}, 101, INT16_MIN * 150},
        {"the level's most, high", INT16_MAX, true, {0}, 101, INT16_MAX * 300},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        GroupGuessPanel* p = openGuess<GroupGuessPanel>(s);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p, s->m_pGroupGuessPanel) << "made once";
        // Written at the first opening, at level 40.
        EXPECT_EQ(plainText(p->m_pLowAmountText), "6000");
        EXPECT_EQ(plainText(p->m_pHighAmountText), "12000");
        if (r.high)
            ASSERT_NO_FATAL_FAILURE(tapIn(p, p->m_pHighStakeSprite));
        // The frames are read after a tick, so that the tap on the high toggle has been handled.
        // Frame 1 marks the chosen toggle, frame 0 the other, and one of the two is always chosen.
        screen.tick();
        EXPECT_EQ(subIndexOf(p->m_pLowStakeSprite), r.high ? 0 : 1);
        EXPECT_EQ(subIndexOf(p->m_pHighStakeSprite), r.high ? 1 : 0);
        for (size_t i : r.taps)
            ASSERT_NO_FATAL_FAILURE(tapCard(p, i));
        // A tap replaces the earlier choice and never clears it: the taps 0, 2, 2 leave card 2,
        // which is sect 103.
        EXPECT_EQ(selected(p), std::vector<size_t>{r.taps.back()});
        if (r.high)
            ASSERT_NO_FATAL_FAILURE(shoot("guess_sect"));
        // Changed between the choice and the confirm, so that a stake worked out at the opening or
        // at the tap would come out wrong.
        data->m_stProfile.avatarLvl = r.level;
        const size_t before = sent(CMD_RAISE_GROUP);
        ASSERT_NO_FATAL_FAILURE(tapButton(p, GroupGuessPanel::kConfirmTag));
        EXPECT_FALSE(onPopups(s, p)) << "closed after the confirm";
        ASSERT_NO_FATAL_FAILURE(expectQueuedWithoutScene(CMD_RAISE_GROUP));
        ASSERT_TRUE(settle());
        // Fatal, because lastRecord() would otherwise return the request of an earlier row and the
        // fields below would be compared with that.
        ASSERT_EQ(sent(CMD_RAISE_GROUP), before + 1);
        const auto in = lastRecord<ORVL::TRaiseSectsIdParamIn>(CMD_RAISE_GROUP);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.symposiumIndex, kNumber);
        EXPECT_EQ(in.sectsId, r.sect);
        EXPECT_EQ(in.stake, r.stake);
        EXPECT_EQ(toast(), "竞猜门派成功") << "the scene's answer to the reply";
        // The reply has to take the waiting indicator down, or it would swallow the taps of the
        // next row.
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
    }
}

TEST_F(TournamentGuessPanelsTest, TopFourAndChampionCardsSelectByTheirRulesAndSendTheChosen) {
    ASSERT_NO_FATAL_FAILURE(start());
    CSymposiumScene* s = openAt(kPhase2);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_ZONES);
    data->m_stProfile.avatarLvl = 40;
    // Three zones; the scores cross them, the configuration's extremes among them.
    data->m_vGuessPlayers32 = {
        {matchPlayers(scored("a", 500), scored("b", INT32_MIN)), matchPlayers(scored("c", 900), scored("d", 100))},
        {matchPlayers(scored("e", 700), scored("f", INT32_MAX))},
        {matchPlayers(scored("g", 300), scored("h", 800))},
    };
    Top4GuessPanel* p = nullptr;
    {
        SCOPED_TRACE("top 4: the title, the players by score across the zones, highest first");
        p = openGuess<Top4GuessPanel>(s);
        ASSERT_NE(p, nullptr);
        // The two player panels tell their titles apart by the sprite's frame: 0 for the top 4, 1
        // for the champion.
        EXPECT_EQ(subIndexOf(ScreenHarness::spriteOf(p, Top4GuessPanel::kTitleSprite)), 0);
        // The order by score runs 2147483647, 900, 800, 700, 500, 300, 100, -2147483648, which
        // mixes players of all three zones and splits the pairs of a match.
        EXPECT_EQ(uids(p), (std::vector<std::string>{"f", "c", "h", "e", "a", "g", "d", "b"}));
        auto* first = static_cast<GuessPlayerItem*>(cards(p)[0]);
        EXPECT_EQ(plainText(first->m_pScore), "2147483647");
        EXPECT_EQ(plainText(first->m_pName), first->m_stPlayer.nickName);
        EXPECT_EQ(plainText(first->m_pPower), "战力");
        EXPECT_EQ(plainText(static_cast<GuessPlayerItem*>(cards(p)[7])->m_pScore), "-2147483648");
    }
    {
        SCOPED_TRACE("four picks, on the card and on its avatar; a fifth is refused and leaves four");
        for (size_t i : {0u, 1u, 2u})
            ASSERT_NO_FATAL_FAILURE(tapCard(p, i));
        // The avatar is tapped for the fourth pick to show that it passes the tap on to its card.
        ASSERT_NO_FATAL_FAILURE(tapCard(p, 3, true));
        EXPECT_EQ(selected(p), (std::vector<size_t>{0, 1, 2, 3}));
        // At four picks a further card is turned down and the earlier picks stay; the sect and
        // champion panels instead let the new tap take over.
        ASSERT_NO_FATAL_FAILURE(tapCard(p, 5));
        EXPECT_EQ(toast(), "少侠，不能再选更多了");
        EXPECT_EQ(selected(p), (std::vector<size_t>{0, 1, 2, 3}));
    }
    {
        SCOPED_TRACE("a selected card tapped again is deselected; three picks are too few and close the panel");
        hideToast();
        // Unlike in the other two panels, a second tap takes the choice back here. This is how a
        // player makes room for another card once four are chosen.
        ASSERT_NO_FATAL_FAILURE(tapCard(p, 1));
        EXPECT_EQ(selected(p), (std::vector<size_t>{0, 2, 3}));
        EXPECT_EQ(toast(), "");
        const size_t before = sent(CMD_RAISE_FOUR_PLAYER);
        ASSERT_NO_FATAL_FAILURE(tapButton(p, Top4GuessPanel::kConfirmTag));
        EXPECT_EQ(toast(), "需要选择4位参赛者");
        // The refused confirm closes the panel just like an accepted one, so the player has to
        // open it again and choose afresh.
        EXPECT_FALSE(onPopups(s, p));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_RAISE_FOUR_PLAYER), before);
    }
    {
        SCOPED_TRACE("four, one changed for another, go in list order with the stake");
        // The same panel object as before, but the three picks left at the last confirm must be
        // gone.
        ASSERT_EQ(openGuess<Top4GuessPanel>(s), p);
        EXPECT_TRUE(selected(p).empty());
        for (size_t i : {6u, 1u, 4u, 2u})
            ASSERT_NO_FATAL_FAILURE(tapCard(p, i));
        // Frees one of the four places, so that card 7 is accepted. The picks 6, 1, 2, 7 then read
        // as {1, 2, 6, 7}.
        ASSERT_NO_FATAL_FAILURE(tapCard(p, 4));
        ASSERT_NO_FATAL_FAILURE(tapCard(p, 7));
        EXPECT_EQ(selected(p), (std::vector<size_t>{1, 2, 6, 7}));
        const size_t before = sent(CMD_RAISE_FOUR_PLAYER);
        ASSERT_NO_FATAL_FAILURE(tapButton(p, Top4GuessPanel::kConfirmTag));
        EXPECT_FALSE(onPopups(s, p));
        ASSERT_NO_FATAL_FAILURE(expectQueuedWithoutScene(CMD_RAISE_FOUR_PLAYER));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_RAISE_FOUR_PLAYER), before + 1);
        const auto in = lastRecord<ORVL::TRaiseFourPlayerParamIn>(CMD_RAISE_FOUR_PLAYER);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.symposiumIndex, kNumber);
        // Indexes 1, 2, 6 and 7 of the list f, c, h, e, a, g, d, b. Sent in the order of the taps
        // it would have been d, c, h, b.
        EXPECT_EQ(in.playerIds, (std::vector<std::string>{"c", "h", "d", "b"}));
        EXPECT_EQ(in.stake, 6000);
        EXPECT_EQ(toast(), "竞猜4强成功");
    }
    ASSERT_NO_FATAL_FAILURE(moveTo(kPhase3));
    ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_FINALS);
    // Set after the move to the finals, as the replies to that phase's own requests could
    // overwrite it.
    data->m_vGuessPlayers4 = {matchPlayers(scored("w", 1), scored("x", 900)),
                              matchPlayers(scored("y", 50), scored("z", 2000))};
    TopGuessPanel* top = nullptr;
    {
        SCOPED_TRACE("champion: the title, the players in match order, nothing chosen is refused");
        top = openGuess<TopGuessPanel>(s);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(subIndexOf(ScreenHarness::spriteOf(top, TopGuessPanel::kTitleSprite)), 1);
        // Not sorted, in contrast to the top 4: by score the order would be z, x, y, w.
        EXPECT_EQ(uids(top), (std::vector<std::string>{"w", "x", "y", "z"}));
        const size_t before = sent(CMD_RAISE_WINNER);
        ASSERT_NO_FATAL_FAILURE(tapButton(top, TopGuessPanel::kConfirmTag));
        EXPECT_EQ(toast(), "请选择一个竞赛者");
        EXPECT_FALSE(onPopups(s, top));
        ASSERT_TRUE(settle());
        // The confirm without a choice closes the panel but must leave the count of sent bets as
        // it was.
        EXPECT_EQ(sent(CMD_RAISE_WINNER), before);
    }
    {
        SCOPED_TRACE("one choice, the latest tap's, kept when tapped again, with the high stake");
        ASSERT_EQ(openGuess<TopGuessPanel>(s), top);
        ASSERT_NO_FATAL_FAILURE(tapCard(top, 2));
        // Moves the choice from card 2 to card 1 by its avatar. The next tap lands on the card
        // that is already chosen and must not clear it.
        ASSERT_NO_FATAL_FAILURE(tapCard(top, 1, true));
        ASSERT_NO_FATAL_FAILURE(tapCard(top, 1));
        EXPECT_EQ(selected(top), std::vector<size_t>{1});
        ASSERT_NO_FATAL_FAILURE(tapIn(top, top->m_pHighStakeSprite));
        const size_t before = sent(CMD_RAISE_WINNER);
        ASSERT_NO_FATAL_FAILURE(tapButton(top, TopGuessPanel::kConfirmTag));
        EXPECT_FALSE(onPopups(s, top));
        ASSERT_NO_FATAL_FAILURE(expectQueuedWithoutScene(CMD_RAISE_WINNER));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_RAISE_WINNER), before + 1);
        const auto in = lastRecord<ORVL::TRaiseWinerParamIn>(CMD_RAISE_WINNER);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.symposiumIndex, kNumber);
        EXPECT_EQ(in.playerId, "x");
        // The high stake at level 40: 40 * 300.
        EXPECT_EQ(in.stake, 12000);
        EXPECT_EQ(toast(), "竞猜盟主成功");
    }
    {
        SCOPED_TRACE("players' names as typed on the cards, each in its label's one run");
        const std::vector<ScreenHarness::TypedText>& typed = ScreenHarness::typedTexts();
        // Fatal, because the two matches below are filled from exactly four players by index.
        ASSERT_EQ(typed.size(), 4u);
        std::vector<ORVL::TWulinPlayer> four;
        for (size_t i = 0; i < typed.size(); ++i) {
            four.push_back(scored("p" + std::to_string(i), 10));
            four.back().nickName = typed[i].typed;
        }
        data->m_vGuessPlayers4 = {matchPlayers(four[0], four[1]), matchPlayers(four[2], four[3])};
        top = openGuess<TopGuessPanel>(s);
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(uids(top), (std::vector<std::string>{"p0", "p1", "p2", "p3"}));
        for (size_t i = 0; i < typed.size(); ++i) {
            SCOPED_TRACE(typed[i].what);
            StringItem* name = static_cast<GuessPlayerItem*>(cards(top)[i])->m_pName;
            // Compares the drawn runs and not only the string, so a name with characters that a
            // rich label could read as markup must still come out as one run.
            EXPECT_EQ(ScreenHarness::textRuns(name), ScreenHarness::typedRuns(name, typed[i], 18, 0xFFFFFFFFu));
        }
    }
}

TEST_F(TournamentGuessPanelsTest, MissingCandidatesAreAskedForOnceAndEveryPostRebuildsUntilHidden) {
    ASSERT_NO_FATAL_FAILURE(start());
    CSymposiumScene* s = openAt(kPhase2);
    ASSERT_NE(s, nullptr);
    data->m_vGuessPlayers32.clear();
    Top4GuessPanel* p = nullptr;
    {
        SCOPED_TRACE("not yet received: one 170, and a reply without players toasts with the panel open");
        // The flag decides whether the panel asks, not the empty list alone: with the list empty
        // and the flag true, a later case expects no request.
        s->m_bGotGuess32 = false;
        const size_t before = sent(CMD_GET_GUESS_PLAYER_32);
        p = openGuess<Top4GuessPanel>(s);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_GUESS_PLAYER_32), before + 1);
        // An answer without players still counts as received, which is what keeps the next opening
        // from asking again.
        EXPECT_TRUE(s->m_bGotGuess32);
        EXPECT_EQ(toast(), "未找到32强选手");
        EXPECT_TRUE(onPopups(s, p));
        EXPECT_TRUE(cards(p).empty());
    }
    {
        SCOPED_TRACE("every post rebuilds the cards, whatever its stage");
        const struct {
            int32_t stage;
            size_t matches;
        } posts[] = {{SYMPOSIUM_STAGE_32, 2}, {SYMPOSIUM_STAGE_PRE, 1}, {INT32_MIN, 2}, {INT32_MAX, 1}};
        // The matches go 2, 1, 2, 1, so the card count changes with each post: 4, 2, 4, 2. A post
        // that was ignored would leave the count of the one before.
        for (const auto& r : posts) {
            SCOPED_TRACE(r.stage);
            hideToast();
            // One empty zone, because the matches are then pushed into zone 0.
            data->m_vGuessPlayers32 = {{}};
            for (size_t m = 0; m < r.matches; ++m)
                data->m_vGuessPlayers32[0].push_back(
                    matchPlayers(scored("p" + std::to_string(m), 10), scored("q" + std::to_string(m), 20)));
            post(r.stage);
            EXPECT_EQ(cards(p).size(), 2 * r.matches);
            EXPECT_EQ(toast(), "");
        }
    }
    {
        SCOPED_TRACE("none after the panel is closed");
        ASSERT_NO_FATAL_FAILURE(tapButton(p, GuessPanelBase::kCloseTag));
        EXPECT_FALSE(onPopups(s, p));
        const std::vector<std::string> shownBefore = uids(p);
        // Emptied before the post so that a hidden panel that still followed it would give itself
        // away, by losing its cards and by showing the toast.
        data->m_vGuessPlayers32.clear();
        post(SYMPOSIUM_STAGE_32);
        EXPECT_EQ(uids(p), shownBefore);
        EXPECT_EQ(toast(), "");
    }
    {
        SCOPED_TRACE("received and empty: the toast at once, nothing asked");
        const size_t before = sent(CMD_GET_GUESS_PLAYER_32);
        // Nothing has reset the flag since the first reply, so the panel goes by the empty list it
        // has and shows the toast at once, before anything is settled.
        ASSERT_EQ(openGuess<Top4GuessPanel>(s), p);
        EXPECT_EQ(toast(), "未找到32强选手");
        EXPECT_TRUE(cards(p).empty());
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_GUESS_PLAYER_32), before);
        ASSERT_NO_FATAL_FAILURE(tapButton(p, GuessPanelBase::kCloseTag));
    }
    ASSERT_NO_FATAL_FAILURE(moveTo(kPhase3));
    ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_FINALS);
    // Cleared after the move, so that candidates received on entering the finals do not stay
    // behind.
    data->m_vGuessPlayers4.clear();
    {
        SCOPED_TRACE("champion: one 171, and a reply without players toasts");
        s->m_bGotGuess4 = false;
        const size_t before = sent(CMD_GET_GUESS_PLAYER_4);
        TopGuessPanel* top = openGuess<TopGuessPanel>(s);
        ASSERT_NE(top, nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_GUESS_PLAYER_4), before + 1);
        EXPECT_EQ(toast(), "找不到4强选手");
        EXPECT_TRUE(onPopups(s, top));
        // The open panel found no players at first. The post must fill it without being opened
        // again.
        data->m_vGuessPlayers4 = {matchPlayers(scored("m", 1), scored("n", 2))};
        post(SYMPOSIUM_STAGE_4);
        EXPECT_EQ(uids(top), (std::vector<std::string>{"m", "n"}));
    }
    {
        SCOPED_TRACE("a post after the panels are deleted with the scene is clean");
        // Both observe: the champion panel is open, and the top-4 panel shown again found no players.
        data->m_vGuessPlayers32.clear();
        // Shown directly, because in the finals the guess button opens the champion panel and not
        // this one.
        s->m_pTop4GuessPanel->show();
        for (XAPPobject* panel :
             {static_cast<XAPPobject*>(s->m_pTop4GuessPanel), static_cast<XAPPobject*>(s->m_pTopGuessPanel)})
            ASSERT_TRUE(NotificationCenter::sharedNotificationCenter()->observerExisted(
                panel, CSymposiumScene::kNoticeMatchPlayers));
        // The home scene takes over first, so that the tournament scene is no longer on show when
        // it is cleared and its panels are deleted with it.
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        SceneManager::getInstance()->clearScene(SCENE_SYMPOSIUM);
        screen.tick();
        EXPECT_EQ(scene(), nullptr);
        // A panel that had not taken itself off the notification centre would be called here
        // through a dangling pointer.
        post(SYMPOSIUM_STAGE_32);
        post(SYMPOSIUM_STAGE_4);
    }
}

TEST_F(TournamentGuessPanelsTest, EveryOpeningStartsAtTheLowStakeWithNothingChosen) {
    ASSERT_NO_FATAL_FAILURE(start());
    CSymposiumScene* s = openAt(kPhase1);
    ASSERT_NE(s, nullptr);
    data->m_stConfData.sects = {sectRow(101, 1), sectRow(102, 1)};
    // The picks stay within what the panel accepts: one for the sects, three of the four allowed
    // for the top 4.
    struct Row {
        const char* what;
        int64_t at;
        size_t picks;
    } rows[] = {{"the sect panel", kPhase1, 1}, {"the top-4 panel", kPhase2, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_NO_FATAL_FAILURE(moveTo(r.at));
        // After the phase's own requests, whose replies replace the candidates.
        data->m_vGuessPlayers32 = {
            {matchPlayers(scored("a", 5), scored("b", 6)), matchPlayers(scored("c", 7), scored("d", 8))}};
        // Asked for by the common base, so the same steps serve both panels; the phase decides
        // which one the button opens.
        GuessPanelBase* p = openGuess<GuessPanelBase>(s);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(s->m_bPopMaskEnabled);
        EXPECT_EQ(s->m_nPopMaskColor, 0xA0000000u);
        // Centred in the scene with whole-number halves, so an odd remainder loses half a pixel.
        EXPECT_EQ(p->getX(), (s->getWidth() - p->getWidth()) / 2);
        EXPECT_EQ(p->getY(), (s->getHeight() - p->getHeight()) / 2);
        ASSERT_NO_FATAL_FAILURE(tapIn(p, p->m_pHighStakeSprite));
        for (size_t i = 0; i < r.picks; ++i)
            ASSERT_NO_FATAL_FAILURE(tapCard(p, i));
        // Fatal, as is the stake check after it: unless both differ from the defaults, the next
        // opening would have nothing to reset.
        ASSERT_EQ(selected(p).size(), r.picks);
        ASSERT_FALSE(p->isLowStakeChosen());
        {
            SCOPED_TRACE("the back key hides it");
            // The panel is left without a confirm or a close button, so the reset cannot depend on
            // either of them having run.
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick(2);
            EXPECT_FALSE(onPopups(s, p));
            // The key is used up by the panel; it must not also leave the tournament scene beneath
            // it.
            EXPECT_EQ(scene(), s) << "the scene stays";
        }
        {
            SCOPED_TRACE("the next opening: low stake, no card");
            ASSERT_EQ(openGuess<GuessPanelBase>(s), p);
            EXPECT_TRUE(selected(p).empty());
            EXPECT_TRUE(p->isLowStakeChosen());
            EXPECT_EQ(subIndexOf(p->m_pLowStakeSprite), 1);
            EXPECT_EQ(subIndexOf(p->m_pHighStakeSprite), 0);
        }
        {
            SCOPED_TRACE("shown twice: on the pop-ups once");
            // Called while the panel is already showing. A second entry among the pop-ups would
            // make the count 2 and could stay behind when the close button removes one.
            p->show();
            int times = 0;
            for (int i = 0; i < s->getPopComponentsCount(); ++i)
                times += s->getPopComponent(i) == p ? 1 : 0;
            EXPECT_EQ(times, 1);
            ASSERT_NO_FATAL_FAILURE(tapButton(p, GuessPanelBase::kCloseTag));
            EXPECT_FALSE(onPopups(s, p));
        }
    }
}

} // namespace guess_panels_test
} // namespace tournamenttest
