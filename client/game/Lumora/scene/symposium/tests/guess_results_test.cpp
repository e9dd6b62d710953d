// The bet results panel on the real client, opened as the scene opens it (the
// answer to 173, whose bet list replaces the player's): its three rows by the
// viewed tournament, the phase and the bet list (stamps, claim looks, award
// texts, cards and their hit marks), the claims a row's button queues with no
// scene and the rebuilt row after the answer, a failed claim, and the panel's
// place on the pop-ups, its close sprite and the back key. One started client,
// rows under SCOPED_TRACE; a screenshot of a past tournament's results is kept
// under screenshots/tournament/.
#include "tournament_screen.h"

#include <climits>
#include <functional>

#include "GuessDetailPanel.h"
#include "GuessResultCards.h"
#include "GuessResultRows.h"
#include "ScrollList.h"
#include "SectRankMsg.h"

namespace tournamenttest {
namespace {

// Runs the results panel against a live scene by changing two inputs, the server clock and the bet
// list in the queued answer. Each scenario sets the viewed tournament and phase with view(), feeds
// a list built from Bets through open(), then reads the rows back as typed pointers and checks
// their sprites, texts and cards. The order matters: open() asks for whatever tournament the scene
// is viewing, so view() has to come first, and an answer must be queued before the request or tap
// that uses it. The scene s is shared, so whatever a scenario leaves behind carries over to the
// next.
class TournamentGuessResultsTest : public TournamentScreen {
protected:
    // The tournament the clock is placed in. The previous one, which the past-tournament rows
    // view, is therefore 4.
    static constexpr int32_t kNumber = 5;
    static constexpr int32_t kStake = 1000;

    // The player's bets of one tournament, each part given placing its bet.
    struct Bets {
        // An entry with only its number set stands for a tournament in which no bet was placed.
        // That differs from an empty list, which has no entry at all, and the table covers both.
        explicit Bets(int32_t number) { q.symposiumIndex = number; }
        // Each part returns the same object, so bets chain in one expression: Bets(5).sect(105,
        // 300) is a bet on sect 105 with an unclaimed award of 300. Parts not called keep the
        // record's defaults.
        Bets& sect(int32_t id, int32_t award = 0, bool taken = false) {
            q.sectsId = id;
            q.sectsStake = kStake;
            q.sectsAward = award;
            q.sectsAwardTaken = taken ? 1 : 0;
            return *this;
        }
        // Hit flags are given apart from the picks and may be fewer than them. The rows below rely
        // on this to show that a pick without a flag counts as missed.
        Bets& top4(std::vector<ORVL::TWulinPlayer> chosen, std::vector<int32_t> hits, int32_t award = 0,
                   bool taken = false) {
            q.top4Players = std::move(chosen);
            q.top4Hits = std::move(hits);
            q.top4Stake = kStake;
            q.top4Award = award;
            q.top4AwardTaken = taken ? 1 : 0;
            return *this;
        }
        // The champion bet has no hit flag of its own. Its mark is expected to follow the award
        // alone: 0 is a miss, anything else a hit.
        Bets& winner(const ORVL::TWulinPlayer& pick, int32_t award = 0, bool taken = false) {
            q.winnerPlayer = pick;
            q.winnerStake = kStake;
            q.winnerAward = award;
            q.winnerAwardTaken = taken ? 1 : 0;
            return *this;
        }
        ORVL::TOneQuizDb q;
    };
    // Derives distinct, repeatable players from n. For example pick(7, 105) has id "40007", the
    // nickname ending in 7, petId 1002 + 1 = 1003 and appearance 1 + 2 = 3.
    static ORVL::TWulinPlayer pick(int n, int32_t sect) {
        ORVL::TWulinPlayer p = ORVL::fixtures::wulinPlayer(std::to_string(40000 + n), sect);
        p.nickName = "侠客" + std::to_string(n);
        p.petId = 1002 + n % 6;
        p.appearance = 1 + n % 5;
        return p;
    }
    // Even picks belong to sect 102 and odd ones to 105, so a swapped or shifted card shows up in
    // the row's sect names as well as in the nicknames.
    static std::vector<ORVL::TWulinPlayer> picks(int count) {
        std::vector<ORVL::TWulinPlayer> out;
        for (int i = 0; i < count; ++i)
            out.push_back(pick(i, i % 2 == 0 ? 102 : 105));
        return out;
    }
    // A pick for each of the texts players type, named with it.
    static std::vector<ORVL::TWulinPlayer> typedPicks() {
        const std::vector<ScreenHarness::TypedText>& typed = ScreenHarness::typedTexts();
        std::vector<ORVL::TWulinPlayer> out = picks(static_cast<int>(typed.size()));
        for (size_t i = 0; i < typed.size(); ++i)
            out[i].nickName = typed[i].typed;
        return out;
    }
    // Keeps the given order and adds nothing, so an empty vector becomes an answer with no
    // entries.
    static ORVL::TQuizDb quizOf(const std::vector<Bets>& bets) {
        ORVL::TQuizDb db;
        for (const Bets& b : bets)
            db.quizzes.push_back(b.q);
        return db;
    }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start());
        // Only these two sects get names. The rows that bet on 107 or on INT32_MAX depend on those
        // ids being absent here.
        ORVL::TSectsCF wudang;
        wudang.id = 102;
        wudang.name = "武当派";
        ORVL::TSectsCF huashan;
        huashan.id = 105;
        huashan.name = "华山派";
        data->m_stConfData.sects = {wudang, huashan};
        // The clock is set before the scene is opened, so that it opens on tournament 5; the last
        // assertion of the set-up confirms it.
        setServerNow(startOf(kNumber) + 10);
        s = openAnew();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(settle());
        ASSERT_EQ(s->getCurSymposiumIndex(), kNumber);
    }

    // The scene viewing the current tournament at the given second after its
    // start (one second later once settled), or the previous one, the pop-ups
    // and the toast cleared.
    void view(bool current, int64_t sinceStart) {
        // The panel of the preceding scenario would otherwise still lie over the buttons tapped
        // below, and an old toast could be taken for a new one.
        s->removeAllPopComponent();
        hideToast();
        screen.tick();
        // Returns to the current tournament whichever one was viewed before, so that a single tap
        // on the other button below leads to the previous one.
        tap(s->m_pThisTurnBtn);
        // The server time is set first, and the local clock then runs to its next whole second. At
        // 12345 ms that is 655 ms more, and exactly on a second it is a full 1000.
        setServerNow(startOf(kNumber) + sinceStart);
        screen.tick();
        // The main window steps before the scene's clock in a frame, so it takes
        // a new phase when the next second begins, refocusing and asking for its
        // rows: that second runs here, not in the middle of a row's taps.
        screen.advance(1000 - screen.now() % 1000);
        screen.tick();
        ASSERT_TRUE(settle());
        if (!current)
            tap(s->m_pLastTurnBtn);
        // Settles a second time because the tap may have changed the viewed tournament, and open()
        // reads that number straight afterwards.
        ASSERT_TRUE(settle());
        ASSERT_EQ(s->isViewingCurrent(), current);
    }
    // The results as 173 answers them for the viewed tournament.
    GuessDetailPanel* open(const std::vector<Bets>& bets) {
        // The answer has to be waiting before the request goes out, since settle() below expects
        // the exchange to finish.
        queueBare(CMD_QUERY_GUESS_RET, quizOf(bets));
        data->requestQueryGuess(s->getOptSymposiumIndex());
        // An ASSERT macro cannot be used in a function that returns a value, so a missing answer
        // is recorded as a failure and the panel pointer is returned all the same. Callers check
        // it for null.
        if (!settle())
            ADD_FAILURE() << "173 was not answered";
        return s->m_pGuessDetailPanel;
    }

    // The three rows by type, in list order. A pointer stays null when the list does not hold
    // exactly three rows or when the row at that place is of another type.
    struct Rows {
        RetGroupGuess* group = nullptr;
        RetTop4Guess* top4 = nullptr;
        RetTopGuess* top = nullptr;
    };
    static Rows rows(GuessDetailPanel* panel) {
        Rows out;
        if (panel == nullptr || panel->m_pList->getList().size() != 3)
            return out;
        out.group = dynamic_cast<RetGroupGuess*>(panel->m_pList->getList()[0]);
        out.top4 = dynamic_cast<RetTop4Guess*>(panel->m_pList->getList()[1]);
        out.top = dynamic_cast<RetTopGuess*>(panel->m_pList->getList()[2]);
        return out;
    }
    static CABase* layer1(StudioWindow* w, int n) { return w->getBaseInLayout(1, n); }
    // A missing label and an empty one both read as "". Where the difference matters, the checks
    // test the label pointer itself.
    static std::string text(StringItem* label) {
        return label != nullptr && label->getString() != nullptr ? label->getString() : "";
    }
    // The frame a sprite shows while visible; -1 while hidden (or missing).
    static int shownFrame(CABase* c) { return c != nullptr && c->isVisible() ? c->GetSubIndex() : -1; }
    // A claim button that takes taps, in its first look.
    static void expectClaimable(CABase* claim) {
        // Ends this helper before the pointer is used. A fatal failure here returns only from the
        // helper, not from the calling check.
        ASSERT_NE(claim, nullptr);
        EXPECT_TRUE(claim->isVisible());
        EXPECT_TRUE(claim->isFocusable());
        EXPECT_EQ(claim->GetSubIndex(), 0);
    }
    // A locked button is still drawn, in the frame that tells why it is locked. A button that is
    // not offered yet is hidden instead, which the rows check as shownFrame() == -1.
    static void expectClaimLocked(CABase* claim, int frame) {
        ASSERT_NE(claim, nullptr);
        EXPECT_TRUE(claim->isVisible());
        EXPECT_FALSE(claim->isFocusable()) << "takes no taps";
        EXPECT_EQ(claim->GetSubIndex(), frame);
    }
    // Collects the row's direct components of one card type in their stored order, so card[i] can
    // be compared with pick i.
    template <class Card> static std::vector<Card*> cards(StudioWindow* row) {
        std::vector<Card*> out;
        for (int i = 0; i < row->getComponentsCount(); ++i)
            if (auto* c = dynamic_cast<Card*>(row->getComponent(i)))
                out.push_back(c);
        return out;
    }
    // The value texts of a top-4 row in drawing order: the picks' sect names, then the award.
    static std::vector<std::string> texts(StudioWindow* row) {
        // Looks only at the row's own components. The players' names belong to the cards and are
        // not in the result, which is why four picks give five texts.
        std::vector<std::string> out;
        for (int i = 0; i < row->getComponentsCount(); ++i)
            if (auto* label = dynamic_cast<StringItem*>(row->getComponent(i)))
                out.push_back(text(label));
        return out;
    }
    // The button's origin is the sum of three nested positions: the panel's, the list's within it
    // and the row's within the list. Leaving one out would put the tap somewhere else.
    void tapClaim(GuessDetailPanel* panel, StudioWindow* row) {
        ScrollList* list = panel->m_pList;
        ASSERT_TRUE(screen.tapSprite(row, GuessRowLayout::kClaimSprite, panel->getX() + list->getX() + row->getX(),
                                     panel->getY() + list->getY() + row->getY()));
    }

    // Set by SetUp() from openAnew() and null before that. The helpers use it without a check, so
    // the set-up has to succeed first.
    CSymposiumScene* s = nullptr;
};

// The table comes first, then the screenshot, the three claims, a failed claim, showing and
// hiding, and typed names. All of it runs in one test on one client, so a block added in between
// must leave the viewed tournament and the pop-ups as the next one expects them.
TEST_F(TournamentGuessResultsTest, EachRowShowsItsBetByTheViewedTournamentPhaseAndBetListAndClaimsItsAward) {
    using guess_results::kClaimNothing;
    using guess_results::kClaimTaken;
    const int32_t previous = kNumber - 1;
    struct Row {
        const char* name;
        bool current;
        // With the second that view() may add, 10, 1000, 1600 and 1800 fall in phases 1, 2, 3 and
        // 4, and -10 lies before the start. Values close to a phase boundary could slip into the
        // next phase.
        int64_t at; // seconds after the start of tournament kNumber
        std::vector<Bets> bets;
        // Called only once all three row pointers are known to be non-null, so the checks use them
        // directly.
        std::function<void(const Rows&)> check;
    } table[] = {
        {"a past tournament without a sect bet: the missed looks",
         false,
         10,
         {Bets(previous)},
         [](const Rows& r) {
             EXPECT_EQ(shownFrame(layer1(r.group, RetGroupGuess::kStampSprite)), 0);
             expectClaimLocked(layer1(r.group, GuessRowLayout::kClaimSprite), kClaimNothing);
             // Without a bet the sect label is not created at all, whereas a bet on an unknown
             // sect has a label with an empty text.
             EXPECT_EQ(r.group->m_pSectText, nullptr);
             EXPECT_EQ(shownFrame(layer1(r.group, GuessRowLayout::kDecorSprite1)), -1);
             EXPECT_EQ(shownFrame(layer1(r.group, GuessRowLayout::kDecorSprite2)), -1);
             EXPECT_EQ(shownFrame(layer1(r.top4, RetTop4Guess::kStampBase)), 0);
             EXPECT_EQ(shownFrame(r.top4->m_pSecondStamp), -1);
             EXPECT_EQ(shownFrame(layer1(r.top, GuessRowLayout::kStampSprite)), 0);
             // The rows share one title sprite, and its frame tells them apart.
             EXPECT_EQ(shownFrame(layer1(r.group, GuessRowLayout::kTitleSprite)), 0) << "the sect title";
             EXPECT_EQ(shownFrame(layer1(r.top, GuessRowLayout::kTitleSprite)), 1) << "the champion title";
         }},
        {"the current tournament waiting to start, no bet: stamps 0, 2 and 3",
         true,
         -10,
         {},
         [](const Rows& r) {
             EXPECT_EQ(shownFrame(layer1(r.group, GuessRowLayout::kStampSprite)), 0);
             EXPECT_EQ(shownFrame(layer1(r.top4, RetTop4Guess::kStampBase)), 2);
             EXPECT_EQ(shownFrame(layer1(r.top, GuessRowLayout::kStampSprite)), 3);
             // The casts give the list a single element type. Three different row pointer types
             // would not deduce to one.
             for (StudioWindow* row : {static_cast<StudioWindow*>(r.group), static_cast<StudioWindow*>(r.top4),
                                       static_cast<StudioWindow*>(r.top)})
                 expectClaimLocked(layer1(row, GuessRowLayout::kClaimSprite), kClaimNothing);
         }},
        {"a sect bet in phase 1: the name, the awaited stamp 115 lower, no claim, award or mark",
         true,
         10,
         {Bets(kNumber).sect(105)},
         [](const Rows& r) {
             EXPECT_EQ(text(r.group->m_pSectText), "华山派");
             EXPECT_EQ(shownFrame(layer1(r.group, GuessRowLayout::kClaimSprite)), -1);
             // With a bet placed the award label exists even while the result is open, and is
             // merely hidden. Later rows of the table find it visible.
             ASSERT_NE(r.group->m_pAwardText, nullptr);
             EXPECT_FALSE(r.group->m_pAwardText->isVisible());
             // Sprites 1 and 4 go with the award: hidden while the bet is open, shown in the next
             // row once it is decided.
             EXPECT_EQ(shownFrame(layer1(r.group, 1)), -1);
             EXPECT_EQ(shownFrame(layer1(r.group, 4)), -1);
             CABase* stamp = layer1(r.group, GuessRowLayout::kStampSprite);
             EXPECT_EQ(shownFrame(stamp), 1);
             // The champion row, without a pick yet, shows the same stamp at its place.
             CABase* unmoved = layer1(r.top, GuessRowLayout::kStampSprite);
             EXPECT_EQ(shownFrame(unmoved), 3);
             EXPECT_EQ(stamp->getY(), unmoved->getY() + 115);
             EXPECT_EQ(stamp->getX(), unmoved->getX());
             const auto card = cards<RetGroupGuessItem>(r.group);
             ASSERT_EQ(card.size(), 1u);
             EXPECT_NE(card[0]->m_pEmblem, nullptr);
             EXPECT_EQ(shownFrame(card[0]->m_pMark), -1) << "decided after the preliminaries";
         }},
        {"the sect bet in phase 2 with an award: the hit mark, the award, the claim",
         true,
         1000,
         {Bets(kNumber).sect(105, 300)},
         [](const Rows& r) {
             const auto card = cards<RetGroupGuessItem>(r.group);
             ASSERT_EQ(card.size(), 1u);
             EXPECT_EQ(shownFrame(card[0]->m_pMark), 0);
             EXPECT_EQ(text(r.group->m_pAwardText), "300");
             EXPECT_TRUE(r.group->m_pAwardText->isVisible());
             // The stamp gives way to the award and the claim button, so a decided bet never shows
             // both.
             EXPECT_EQ(shownFrame(layer1(r.group, GuessRowLayout::kStampSprite)), -1);
             EXPECT_GE(shownFrame(layer1(r.group, 1)), 0);
             EXPECT_GE(shownFrame(layer1(r.group, 4)), 0);
             expectClaimable(layer1(r.group, GuessRowLayout::kClaimSprite));
             EXPECT_EQ(shownFrame(layer1(r.top, GuessRowLayout::kStampSprite)), 3) << "the champion bet still to come";
         }},
        {"a top-4 bet with two hit flags in phase 4: picks 1 and 2 hit, 3 and 4 missed",
         true,
         1800,
         {Bets(kNumber).top4(picks(4), {1, INT32_MIN}, 500)},
         [](const Rows& r) {
             const auto card = cards<RetTopGuessItem>(r.top4);
             ASSERT_EQ(card.size(), 4u);
             for (size_t i = 0; i < 4; ++i) {
                 SCOPED_TRACE(i);
                 // Flags count by position, and any value but 0 is a hit: INT32_MIN marks pick 1
                 // as hit. Picks 2 and 3 lie past the end of the two flags and show frame 1,
                 // missed.
                 EXPECT_EQ(shownFrame(card[i]->m_pMark), i < 2 ? 0 : 1);
                 EXPECT_EQ(text(card[i]->m_pName), "侠客" + std::to_string(i));
                 EXPECT_NE(card[i]->m_pAvatar, nullptr);
                 // Card i takes its place from the base sprite kFirstCardBase + i in layout 0, so
                 // a change of the bases moves the cards with them.
                 CABase* base = r.top4->getBaseInLayout(0, RetTop4Guess::kFirstCardBase + static_cast<int>(i));
                 ASSERT_NE(base, nullptr);
                 EXPECT_EQ(card[i]->getX(), base->getX());
                 EXPECT_EQ(card[i]->getY(), base->getY());
             }
             EXPECT_EQ(texts(r.top4), (std::vector<std::string>{"武当派", "华山派", "武当派", "华山派", "500"}));
             expectClaimable(layer1(r.top4, RetTop4Guess::kClaimSprite));
             EXPECT_EQ(shownFrame(layer1(r.top4, RetTop4Guess::kStampBase)), -1);
             EXPECT_EQ(shownFrame(r.top4->m_pSecondStamp), -1);
         }},
        {"the top-4 bet in phase 2: the second stamp awaits, no mark, claim or award",
         true,
         1000,
         {Bets(kNumber).top4(picks(4), {1, 1})},
         [](const Rows& r) {
             CABase* stamp = layer1(r.top4, RetTop4Guess::kStampBase);
             ASSERT_NE(stamp, nullptr);
             // The first stamp is hidden but still gives the position from which the second one is
             // measured, 135 lower.
             EXPECT_FALSE(stamp->isVisible());
             ASSERT_NE(r.top4->m_pSecondStamp, nullptr);
             EXPECT_EQ(shownFrame(r.top4->m_pSecondStamp), 1);
             EXPECT_EQ(r.top4->m_pSecondStamp->getY(), stamp->getY() + 135);
             EXPECT_EQ(r.top4->m_pSecondStamp->getX(), stamp->getX());
             // The answer already carries the flags {1, 1}, yet no card shows a mark: the phase
             // decides whether a result is shown, not the presence of data.
             for (RetTopGuessItem* card : cards<RetTopGuessItem>(r.top4))
                 EXPECT_EQ(shownFrame(card->m_pMark), -1);
             EXPECT_EQ(shownFrame(layer1(r.top4, RetTop4Guess::kClaimSprite)), -1);
             EXPECT_FALSE(r.top4->m_pAwardText->isVisible());
             EXPECT_EQ(shownFrame(layer1(r.top4, 2)), -1);
             EXPECT_EQ(shownFrame(layer1(r.top4, 3)), -1);
         }},
        {"phase 3: the top-4 bet decided with its marks and claim, the champion pick awaited, its stamp 115 lower",
         true,
         1600,
         {Bets(kNumber).top4(picks(4), {1, 0, 1, 0}, 300).winner(pick(2, 102), 300)},
         [](const Rows& r) {
             const auto picked = cards<RetTopGuessItem>(r.top4);
             ASSERT_EQ(picked.size(), 4u);
             // The flags {1, 0, 1, 0} must give the frames 0, 1, 0, 1. An implementation that only
             // counted hits would mark the first two picks and fail here.
             for (size_t i = 0; i < 4; ++i)
                 EXPECT_EQ(shownFrame(picked[i]->m_pMark), i % 2 == 0 ? 0 : 1) << i;
             expectClaimable(layer1(r.top4, RetTop4Guess::kClaimSprite));
             EXPECT_TRUE(r.top4->m_pAwardText->isVisible());
             EXPECT_EQ(text(r.top->m_pSectText), "武当派");
             EXPECT_EQ(shownFrame(layer1(r.top, GuessRowLayout::kClaimSprite)), -1);
             ASSERT_NE(r.top->m_pAwardText, nullptr);
             // The answer holds an award of 300 for the champion bet too, but in phase 3 it must
             // stay hidden along with the claim button.
             EXPECT_FALSE(r.top->m_pAwardText->isVisible());
             EXPECT_EQ(shownFrame(layer1(r.top, GuessRowLayout::kDecorSprite1)), -1);
             EXPECT_EQ(shownFrame(layer1(r.top, GuessRowLayout::kDecorSprite2)), -1);
             CABase* stamp = layer1(r.top, GuessRowLayout::kStampSprite);
             EXPECT_EQ(shownFrame(stamp), 1);
             EXPECT_EQ(stamp->getY(), layer1(r.group, GuessRowLayout::kStampSprite)->getY() + 115)
                 << "the sect row, without a bet, shows its stamp unmoved";
             const auto card = cards<RetTopGuessItem>(r.top);
             ASSERT_EQ(card.size(), 1u);
             EXPECT_EQ(shownFrame(card[0]->m_pMark), -1) << "decided after the finals";
         }},
        {"a known result with award 0: nothing to claim, the award text 0 shown, the pick missed",
         false,
         10,
         {Bets(previous).winner(pick(7, 105), 0)},
         [](const Rows& r) {
             // An award of 0 in a decided tournament still shows its text, unlike an open bet, but
             // the button is locked in the nothing-to-claim frame.
             expectClaimLocked(layer1(r.top, GuessRowLayout::kClaimSprite), kClaimNothing);
             EXPECT_EQ(text(r.top->m_pAwardText), "0");
             EXPECT_TRUE(r.top->m_pAwardText->isVisible());
             EXPECT_EQ(text(r.top->m_pSectText), "华山派");
             const auto card = cards<RetTopGuessItem>(r.top);
             ASSERT_EQ(card.size(), 1u);
             EXPECT_EQ(shownFrame(card[0]->m_pMark), 1) << "a past tournament shows its marks";
         }},
        {"claimed awards: frame 3, untouchable",
         false,
         10,
         {Bets(previous).sect(105, 300, true).winner(pick(1, 102), 300, true)},
         [](const Rows& r) {
             // Both awards are 300, so the taken flag has to win over an award that could
             // otherwise be claimed.
             expectClaimLocked(layer1(r.group, GuessRowLayout::kClaimSprite), kClaimTaken);
             expectClaimLocked(layer1(r.top, GuessRowLayout::kClaimSprite), kClaimTaken);
         }},
        {"a guessed sect missing from the table: an empty name, the emblem by its id",
         false,
         10,
         {Bets(previous).sect(107, 300)},
         [](const Rows& r) {
             // Checked separately because text() would give "" for a missing label as well.
             ASSERT_NE(r.group->m_pSectText, nullptr);
             EXPECT_EQ(text(r.group->m_pSectText), "");
             const auto card = cards<RetGroupGuessItem>(r.group);
             ASSERT_EQ(card.size(), 1u);
             // The emblem does not need the sect table. Its number matches the last two digits of
             // the id: 107 gives 7 here, and INT32_MAX gives the 47 named in a later row, for
             // which there is no emblem.
             EXPECT_NE(card[0]->m_pEmblem, nullptr) << "action 7 of the sect emblems";
         }},
        {"a bet list without the viewed number's entry: the no-bet looks",
         false,
         10,
         {Bets(kNumber).sect(105, 300).top4(picks(4), {1}).winner(pick(1, 102))},
         [](const Rows& r) {
             // The list holds a full set of bets for tournament 5 while 4 is viewed. The entry is
             // matched by its number, so the only entry present must not be used in its place.
             EXPECT_EQ(r.group->m_pSectText, nullptr);
             EXPECT_EQ(shownFrame(layer1(r.group, GuessRowLayout::kStampSprite)), 0);
             EXPECT_TRUE(cards<RetTopGuessItem>(r.top4).empty());
             EXPECT_EQ(shownFrame(layer1(r.top4, RetTop4Guess::kStampBase)), 0);
             EXPECT_EQ(shownFrame(layer1(r.top, GuessRowLayout::kStampSprite)), 0);
         }},
        {"five top-4 picks: the first four shown on their bases",
         false,
         10,
         {Bets(previous).top4(picks(5), {})},
         [](const Rows& r) {
             const auto card = cards<RetTopGuessItem>(r.top4);
             ASSERT_EQ(card.size(), 4u);
             // The fifth pick, numbered 4, is dropped, and the last card is still pick 3.
             EXPECT_EQ(text(card[3]->m_pName), "侠客3");
             EXPECT_EQ(texts(r.top4).size(), 5u) << "four sect names and the award";
         }},
        {"INT32_MAX: the sect without a name or emblem, the award in full, claimable",
         false,
         10,
         {Bets(previous).sect(INT32_MAX, INT32_MAX).top4(picks(4), {INT32_MAX, 0, 0, INT32_MAX}, INT32_MAX)},
         [](const Rows& r) {
             EXPECT_EQ(text(r.group->m_pSectText), "");
             EXPECT_EQ(text(r.group->m_pAwardText), "2147483647");
             const auto card = cards<RetGroupGuessItem>(r.group);
             ASSERT_EQ(card.size(), 1u);
             EXPECT_EQ(card[0]->m_pEmblem, nullptr) << "no emblem 47";
             // The largest award and the largest flag count as plain hits, like a 1.
             EXPECT_EQ(shownFrame(card[0]->m_pMark), 0);
             expectClaimable(layer1(r.group, GuessRowLayout::kClaimSprite));
             const auto picked = cards<RetTopGuessItem>(r.top4);
             ASSERT_EQ(picked.size(), 4u);
             EXPECT_EQ(shownFrame(picked[3]->m_pMark), 0);
             EXPECT_EQ(text(r.top4->m_pAwardText), "2147483647");
         }},
        {"INT32_MIN: a pick without general, grade or sect, the award in full",
         false,
         10,
         {Bets(previous).winner(
             [] {
                 // Starts from an ordinary pick and overwrites the general and the grade, so that
                 // only the name stays usable and the card has to cope without the rest.
                 ORVL::TWulinPlayer p = pick(9, INT32_MIN);
                 p.petId = INT32_MIN;
                 p.appearance = INT32_MIN;
                 return p;
             }(),
             INT32_MIN)},
         [](const Rows& r) {
             EXPECT_EQ(text(r.top->m_pSectText), "");
             EXPECT_EQ(text(r.top->m_pAwardText), "-2147483648");
             const auto card = cards<RetTopGuessItem>(r.top);
             ASSERT_EQ(card.size(), 1u);
             EXPECT_EQ(card[0]->m_pAvatar, nullptr);
             EXPECT_EQ(text(card[0]->m_pName), "侠客9");
             EXPECT_EQ(shownFrame(card[0]->m_pMark), 0) << "an award not 0 is a hit";
             // A negative award can be claimed as well: the rule is "not 0", not "greater than 0".
             expectClaimable(layer1(r.top, GuessRowLayout::kClaimSprite));
         }},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        // A failed assertion inside view() returns only from view(). This wrapper stops the test,
        // so that no row is checked against the wrong tournament or phase.
        ASSERT_NO_FATAL_FAILURE(view(row.current, row.at));
        GuessDetailPanel* panel = open(row.bets);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(onPopups(s, panel));
        EXPECT_EQ(panel->m_bIsCurrent, row.current);
        const Rows r = rows(panel);
        ASSERT_NE(r.group, nullptr);
        ASSERT_NE(r.top4, nullptr);
        ASSERT_NE(r.top, nullptr);
        // A fatal failure inside a check ends only that check, and the loop goes on with the next
        // row.
        row.check(r);
    }

    // Three hit bets with an unclaimed award of 300 each, the common starting point for the claims
    // below.
    const Bets won = Bets(previous).sect(105, 300).top4(picks(4), {1, 1}, 300).winner(pick(1, 102), 300);
    {
        SCOPED_TRACE("a past tournament's results, kept as a screenshot");
        ASSERT_NO_FATAL_FAILURE(view(false, 10));
        // Puts three different looks into one picture: a claimed award, one that can be claimed,
        // and a champion bet that won nothing.
        GuessDetailPanel* panel =
            open({Bets(previous).sect(105, 1500, true).top4(picks(4), {1, 1}, 2000).winner(pick(6, 105), 0)});
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getX(), (s->getWidth() - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (s->getHeight() - panel->getHeight()) / 2);
        EXPECT_TRUE(s->m_bPopMaskEnabled);
        EXPECT_EQ(s->m_nPopMaskColor, 0xA0000000u);
        // Pixels are switched on just for this picture. The two ticks draw the panel before the
        // shot is taken, and drawing is switched off again for the rest of the test.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("guess-results", "tournament");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    struct Claim {
        uint32_t cmd;
        bool current;
        int64_t at;
        const char* toast;
    } claims[] = {
        {CMD_GUESS_GROUP_AWARD, false, 10, "领取猜门派奖励成功"},
        {CMD_GUESS_TOP4_AWARD, true, 1800, "领取猜4强奖励成功"},
        {CMD_GUESS_TOP_AWARD, false, 10, "领取猜盟主奖励成功"},
    };
    for (const Claim& row : claims) {
        SCOPED_TRACE(row.cmd);
        ASSERT_NO_FATAL_FAILURE(view(row.current, row.at));
        const int32_t viewed = s->getOptSymposiumIndex();
        // Works on a copy, because the entry must carry the viewed number: 5 for the top-4 claim
        // and 4 for the other two. Otherwise the row would show its no-bet look.
        Bets bets = won;
        bets.q.symposiumIndex = viewed;
        GuessDetailPanel* panel = open({bets});
        ASSERT_NE(panel, nullptr);
        // Maps the command to its row: sect 0, top-4 1, champion 2. This needs the three command
        // numbers to be consecutive and in the order of the rows.
        const size_t index = row.cmd - CMD_GUESS_GROUP_AWARD;
        ASSERT_EQ(panel->m_pList->getList().size(), 3u);
        auto* claimRow = dynamic_cast<StudioWindow*>(panel->m_pList->getList()[index]);
        ASSERT_NE(claimRow, nullptr);
        expectClaimable(layer1(claimRow, GuessRowLayout::kClaimSprite));

        // The server's answer: the same bets, this award taken.
        ORVL::TGetRaiseSectsIdAwardParamOut out;
        out.quiz = quizOf({bets});
        // Changes only the answer's copy of the entry. The panel is still showing the untaken bets
        // when the button is tapped.
        ORVL::TOneQuizDb& taken = out.quiz.quizzes[0];
        if (row.cmd == CMD_GUESS_GROUP_AWARD)
            taken.sectsAwardTaken = 1;
        else if (row.cmd == CMD_GUESS_TOP4_AWARD)
            taken.top4AwardTaken = 1;
        else
            taken.winnerAwardTaken = 1;
        queueRecord(row.cmd, out);
        // Counted beforehand, because the check after the tap is that exactly one request was
        // added.
        const size_t before = sent(row.cmd);
        ASSERT_NO_FATAL_FAILURE(tapClaim(panel, claimRow));
        // Looked up before settle(), while the tapped request is still in the queue.
        const TTransTaskParam* task = queued(static_cast<int32_t>(row.cmd));
        ASSERT_NE(task, nullptr);
        EXPECT_TRUE(task->showWaiting);
        EXPECT_EQ(task->scene, nullptr) << "the reply goes to the scene on show";
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(row.cmd), before + 1);
        const auto in = lastRecord<ORVL::TGetRaiseSectsIdAwardParamIn>(row.cmd);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.symposiumIndex, viewed);
        EXPECT_EQ(toast(), row.toast);
        EXPECT_TRUE(onPopups(s, panel)) << "shown again";
        // The rows are rebuilt after the answer, so the row is fetched again by its index. The
        // claimRow pointer from before the tap must not be used any more.
        ASSERT_EQ(panel->m_pList->getList().size(), 3u);
        expectClaimLocked(
            layer1(dynamic_cast<StudioWindow*>(panel->m_pList->getList()[index]), GuessRowLayout::kClaimSprite),
            guess_results::kClaimTaken);
    }
    {
        SCOPED_TRACE("a failed claim: the server's text in the OK dialog, the row still claimable");
        data->m_stConfData.errorMessages[2001] = "奖励已经领取过了";
        ASSERT_NO_FATAL_FAILURE(view(false, 10));
        GuessDetailPanel* panel = open({won});
        ASSERT_NE(panel, nullptr);
        // The code 2001 picks the message registered above. The record itself is empty, so the old
        // bets can only still be on show if a failed answer does not replace them.
        queueRecord(CMD_GUESS_TOP4_AWARD, ORVL::TGetRaiseSectsIdAwardParamOut(), 2001);
        ASSERT_NO_FATAL_FAILURE(tapClaim(panel, rows(panel).top4));
        ASSERT_TRUE(settle());
        EXPECT_EQ(okDialogText(s), "奖励已经领取过了") << "(joined)";
        EXPECT_EQ(toast(), "");
        expectClaimable(layer1(rows(panel).top4, RetTop4Guess::kClaimSprite));
        EXPECT_EQ(text(rows(panel).top4->m_pAwardText), "300");
        // Leaves no dialog over the panel for the next block, which starts without calling view().
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
    }
    {
        SCOPED_TRACE("shown twice, on the pop-ups once; the close sprite and the back key hide it");
        // Relies on the block above having left a past tournament in view, the one the bets in won
        // belong to.
        GuessDetailPanel* panel = open({won});
        open({won});
        int count = 0;
        // Counts the entries instead of just asking whether the panel is there, since a second
        // copy of the same pointer would otherwise go unnoticed.
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            count += s->getPopComponent(i) == panel ? 1 : 0;
        EXPECT_EQ(count, 1);
        // The close sprite belongs to the panel itself, so the panel's position alone is the
        // origin, unlike a claim button inside a row.
        ASSERT_TRUE(screen.tapSprite(panel, GuessDetailPanel::kCloseSprite, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_FALSE(onPopups(s, panel));
        // Shown again because the close sprite has just hidden it; the back key needs an open
        // panel to act on.
        open({won});
        ASSERT_TRUE(onPopups(s, panel));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(onPopups(s, panel));
        EXPECT_EQ(scene(), s) << "the scene stays";
    }
    {
        SCOPED_TRACE("a top-4 bet on players whose names hold what players type: each as typed, in its card's run");
        ASSERT_NO_FATAL_FAILURE(view(true, 1800));
        GuessDetailPanel* panel = open({Bets(kNumber).top4(typedPicks(), {1, 1}, 500)});
        ASSERT_NE(panel, nullptr);
        const std::vector<ScreenHarness::TypedText>& typed = ScreenHarness::typedTexts();
        const auto card = cards<RetTopGuessItem>(rows(panel).top4);
        // A row shows at most four cards, so this also requires that there are no more than four
        // typed texts. A longer list would fail here rather than be cut off unnoticed.
        ASSERT_EQ(card.size(), typed.size());
        for (size_t i = 0; i < typed.size(); ++i) {
            SCOPED_TRACE(typed[i].what);
            StringItem* name = card[i]->m_pName;
            // Compares the runs the label is split into rather than its plain string, so a typed
            // text that was taken for markup would be noticed.
            EXPECT_EQ(ScreenHarness::textRuns(name), ScreenHarness::typedRuns(name, typed[i], 18, 0xFFFFED9Bu));
        }
    }
}

} // namespace
} // namespace tournamenttest
