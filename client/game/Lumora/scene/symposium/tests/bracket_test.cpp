// The tournament's bracket rows, cards and stage list row, and the three
// bracket windows, on the real client: each on the tournament scene over the
// stand-in, with the sect table and players the case gives. Rows and cards
// are read after binding and updating as their windows do; fight buttons are
// tapped through the harness, and a window's report request, handed to a
// main window of its own, is read as the stand-in decoded it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CAction.h"
#include "CSprite.h"
#include "CSymposium32FightItem.h"
#include "CSymposium32ListWin.h"
#include "CSymposium4FightItem.h"
#include "CSymposium4KingFightItem.h"
#include "CSymposium4ListWin.h"
#include "CSymposiumKingFightItem.h"
#include "CSymposiumKingListWin.h"
#include "CSymposiumListItem.h"
#include "CSymposiumListWinBase.h"
#include "ConfSects.h"
#include "ConfigManager.h"
#include "List.h"
#include "SymposiumReportRequest.h"
#include "tournament_screen.h"

namespace tournamenttest {
namespace {

// Colours are ARGB with the alpha byte first, so 0xFF3366FF is opaque. The sprites and labels read
// below are compared with these exact values.
const uint32_t kWhite = 0xFFFFFFFFu, kBlue = 0xFF3366FFu, kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u;

// The window a fight row reports to, recording the rows it hears of.
struct RecordingOwner : CSymposiumListWinBase {
    // Only the address is kept, for comparing with the row that was tapped. The recorded pointer
    // is not followed, so it may outlive its row.
    void showFightItemAction(Component* row) override { clicked.push_back(row); }
    std::vector<Component*> clicked;
};

// The nickname is built from the uid, so a label reading 侠客1002 tells which player was bound. The
// default sect 101 is in the table SetUp fills, and the default appearance 2 is the level whose
// colour the typed-name checks expect.
ORVL::TWulinPlayer player(const std::string& uid, int32_t sect = 101, int32_t pet = 11, int32_t appearance = 2) {
    ORVL::TWulinPlayer p;
    p.uid = uid;
    p.nickName = "侠客" + uid;
    p.sectsId = sect;
    p.petId = pet;
    p.appearance = appearance;
    return p;
}

// Player 2 gets another sect, pet and appearance than player 1, so that mixing up the two sides
// can show. The winner is recorded as a uid, copied from one of the two given, and is therefore
// always one of the match's own players.
ORVL::TMatchPlayerDb match(const std::string& a, const std::string& b, bool firstWins) {
    ORVL::TMatchPlayerDb m;
    m.player1 = player(a);
    m.player2 = player(b, 102, 12, 3);
    m.winnerUid = firstWins ? a : b;
    return m;
}

// The sprite's frame, -99 for no sprite.
int subIndexOf(CSprite* s) {
    // The value -99 matches no frame expected in any table here, so a missing sprite fails the
    // comparison instead of crashing the test.
    return s != nullptr ? s->m_nSubIndex : -99;
}
bool visible(Component* c) {
    // A null component counts as hidden. EXPECT_FALSE(visible(x)) therefore also passes when x was
    // not created; where existence matters, the tests assert it separately.
    return c != nullptr && c->isVisible();
}
// The label's own string only, where the fixture's text() would join a rich label's runs.
std::string plainText(StringItem* s) {
    // A missing label and a label without a string both read as "", which is what the tables
    // expect for an unknown sect.
    return s != nullptr && s->getString() != nullptr ? s->getString() : "";
}

class TournamentBracketScreen : public TournamentScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start());
        ORVL::TSectsCF shaolin;
        shaolin.id = 101;
        shaolin.name = "少林";
        ORVL::TSectsCF wudang;
        wudang.id = 102;
        wudang.name = "武当";
        // Assigning the whole list leaves exactly the sects 101 and 102. The rows test relies on
        // 999 and the int32 limits not being found.
        data->m_stConfData.sects = {shaolin, wudang};
        // The clock and the sect table are set before the scene opens, so that whatever it reads
        // while opening already sees them.
        setServerNow(startOf(7) + 100);
        host = openAnew();
        ASSERT_NE(host, nullptr);
        // The main window's first lists come in, and the waiting indicator goes with them.
        ASSERT_TRUE(settle());
        // The scene's own windows step aside for the pieces under test.
        for (Component* w : {static_cast<Component*>(host->m_pRegWin), static_cast<Component*>(host->m_pMainWin)})
            if (w != nullptr)
                w->setVisible(false);
    }
    // Appends c to the scene at (x, y); the scene deletes it.
    template <class T> T* place(T* c, int x, int y) {
        // The caller passes a fresh object and must not delete it afterwards. The tick runs one
        // frame with the component in the scene before the caller touches it, and the returned
        // pointer keeps its concrete type so that members can be read without a cast.
        c->setPosition(x, y);
        host->append(c);
        host->addToRecycleList(c);
        screen.tick();
        return c;
    }
    // A row's position is relative to its parent, so the origin is where that parent stands on the
    // screen: (0, 0) for a row placed straight on the scene. A failed ASSERT returns from this
    // helper alone, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void tapFightButton(CSymposium32FightItem* row, int originX, int originY) {
        ASSERT_TRUE(screen.tapSprite(row, CSymposium32FightItem::kFightButtonSprite, originX + row->getX(),
                                     originY + row->getY()));
        screen.tick();
    }
    // A row of a window's list, tapped where the player sees it.
    void tapListRow(StudioWindow* win, List* list, int index) {
        // The at() call throws for an index past the end, and the cast gives null for an entry
        // that is not a fight row.
        auto* row = dynamic_cast<CSymposium32FightItem*>(list->getList().at(index));
        ASSERT_NE(row, nullptr);
        // The list's viewport offset is subtracted because scrolling moves the rows up: with the
        // list scrolled by 50, a row is tapped 50 higher than its own y would say.
        tapFightButton(row, win->getX() + list->getX(), win->getY() + list->getY() - list->m_nViewPortY);
    }

    CSymposiumScene* host = nullptr;
};

// Two empty subclasses give the rows and the windows a suite name each while both run the same
// SetUp.
class TournamentRowsTest : public TournamentBracketScreen {};
class TournamentBracketTest : public TournamentBracketScreen {};

// The sections run in order on shared objects: plain, slot, card and zoneCard are bound again and
// again with new data, so each check also depends on a bind replacing everything the one before
// had shown.
TEST_F(TournamentRowsTest, EachRowShowsItsMatchOrStageByItsStatus) {
    // The owner is never shown: rows only call it.
    auto ownerWindow = std::make_unique<RecordingOwner>();
    RecordingOwner* owner = ownerWindow.get();

    // ---- fight rows: frames and marks by status, and where a tap goes
    const struct FightRow {
        const char* what;
        SymposiumStatus status;
        bool firstWins;
        // The background is frame 0 for a finished match and 1 otherwise. The button has a frame
        // per status: 0 preparing, 1 counting down, 2 finished.
        int background, button;
        bool marks;
        // Frame 0 marks the winner and 1 the loser, so a win by player 2 gives 1 and 0. Rows
        // without marks hold -1, which is not compared.
        int mark1, mark2;
        // Whether a tap on the fight button is passed on to the owner, which happens for a
        // finished match alone.
        bool reaches;
    } fights[] = {
        {"finished, won by player 2", SYMPOSIUM_STATUS_FINISHED, false, 0, 2, true, 1, 0, true},
        {"finished, won by player 1", SYMPOSIUM_STATUS_FINISHED, true, 0, 2, true, 0, 1, true},
        {"preparing", SYMPOSIUM_STATUS_PREPARING, false, 1, 0, false, -1, -1, false},
        {"counting down", SYMPOSIUM_STATUS_COUNTDOWN, false, 1, 1, false, -1, -1, false},
    };
    for (const FightRow& f : fights) {
        SCOPED_TRACE(f.what);
        auto* row = place(new CSymposium32FightItem(project, owner, false), 100, 100);
        // The frames and marks are read after updateItem, once both the status and the match have
        // been set. Names differ: setFighterData fills them itself, as the checks on plain further
        // down show.
        row->setFightStatus(f.status);
        row->setFighterData(match("1001", "1002", f.firstWins));
        row->updateItem();
        EXPECT_EQ(subIndexOf(row->m_pBackground), f.background);
        EXPECT_EQ(subIndexOf(row->m_pFightButton), f.button);
        EXPECT_EQ(visible(row->m_pResult1), f.marks);
        EXPECT_EQ(visible(row->m_pResult2), f.marks);
        if (f.marks) {
            EXPECT_EQ(subIndexOf(row->m_pResult1), f.mark1);
            EXPECT_EQ(subIndexOf(row->m_pResult2), f.mark2);
        }
        EXPECT_FALSE(visible(row->m_pMeMark));
        // The owner is shared by all the cases, so the previous tap must be dropped before
        // counting this one.
        owner->clicked.clear();
        ASSERT_NO_FATAL_FAILURE(tapFightButton(row, 0, 0));
        if (f.reaches) {
            ASSERT_EQ(owner->clicked.size(), 1u);
            EXPECT_EQ(owner->clicked[0], row);
        } else {
            EXPECT_TRUE(owner->clicked.empty());
        }
        // The next case places its row at the same (100, 100), and a leftover row there would
        // share the tapped spot.
        host->remove(row);
    }

    // ---- the round row of a pairing, the own-match mark
    auto* round = place(new CSymposium32FightItem(project, owner, true), 100, 200);
    round->setFighterData(match("1001", "1002", true));
    // The round number is shown as given, counted from 1: 3 becomes 第3局.
    round->setFightingIndex(3);
    round->setHasMe(true);
    round->updateItem();
    EXPECT_EQ(plainText(round->m_pRoundText), "第3局");
    EXPECT_FLOAT_EQ(round->m_pBackground->getScaleX(), 0.7f);
    EXPECT_TRUE(visible(round->m_pMeMark));
    auto* plain = place(new CSymposium32FightItem(project, owner, false), 100, 300);
    EXPECT_EQ(plain->m_pRoundText, nullptr);
    EXPECT_FLOAT_EQ(plain->m_pBackground->getScaleX(), 1.0f);

    // ---- names by appearance and sects by id, on every row kind that shows them
    const struct Shown {
        const char* what;
        // The int32 limits check that binding copes with values no table holds: the name falls
        // back to white and the sect label to an empty string.
        int32_t appearance, sect, pet;
        uint32_t colour;
        const char* sectName;
    } people[] = {
        {"appearance 3, a known sect", 3, 101, 11, kBlue, "少林"},
        {"appearance 7, a sect missing from the table", 7, 999, 12, kWhite, ""},
        {"INT32_MIN everywhere", INT32_MIN, INT32_MIN, INT32_MIN, kWhite, ""},
        {"INT32_MAX everywhere", INT32_MAX, INT32_MAX, INT32_MAX, kWhite, ""},
    };
    auto* slot = place(new CSymposium4FightItem(project), 400, 300);
    auto* card = place(new CSymposiumKingFightItem(project), 500, 300);
    for (const Shown& p : people) {
        SCOPED_TRACE(p.what);
        ORVL::TMatchPlayerDb m = match("1001", "1002", false);
        m.player1 = player("1001", p.sect, p.pet, p.appearance);
        m.player2 = player("1002", p.sect, p.pet, p.appearance);
        plain->setFighterData(m);
        EXPECT_EQ(plain->m_pName1->getFrontColor(), p.colour);
        EXPECT_EQ(plain->m_pName2->getFrontColor(), p.colour);
        EXPECT_EQ(plainText(plain->m_pName1), "侠客1001");
        EXPECT_EQ(plainText(plain->m_pSect1), p.sectName);
        EXPECT_EQ(plainText(plain->m_pSect2), p.sectName);
        // The flag chooses the side: false binds player 2, so the slot shows 侠客1002.
        slot->bindFighterData(m, false);
        EXPECT_EQ(plainText(slot->m_pNameText), "侠客1002");
        EXPECT_EQ(slot->m_pNameText->getFrontColor(), p.colour);
        EXPECT_EQ(plainText(slot->m_pSectText), p.sectName);
        // Here true binds player 1 although the match names 1002 as its winner. The card follows
        // the flag and not winnerUid, so its caller has to work out who won.
        card->bindFighterData(m, true);
        EXPECT_EQ(plainText(card->m_pNameText), "侠客1001");
        EXPECT_EQ(card->m_pNameText->getFrontColor(), p.colour);
        EXPECT_EQ(plainText(card->m_pSectText), p.sectName);
    }
    // ---- players' names as typed on every row kind, each in its label's one run
    const uint32_t level2 = static_cast<uint32_t>(ConfigManager::getColorByLevel(2));
    for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts()) {
        SCOPED_TRACE(t.what);
        ORVL::TMatchPlayerDb m = match("1001", "1002", false);
        m.player1 = player("1001");
        m.player2 = player("1002");
        // Both players get the same typed name, so the four labels can be compared with one
        // expectation whichever side they bind.
        m.player1.nickName = m.player2.nickName = t.typed;
        plain->setFighterData(m);
        slot->bindFighterData(m, false);
        card->bindFighterData(m, true);
        for (StringItem* name : {plain->m_pName1, plain->m_pName2, slot->m_pNameText, card->m_pNameText})
            EXPECT_EQ(ScreenHarness::textRuns(name), ScreenHarness::typedRuns(name, t, 18, level2));
    }

    // ---- binding again replaces the avatars: one per player, the old ones gone
    for (int i = 0; i < 2; ++i)
        plain->setFighterData(match("1001", "1002", true));
    // The row has been bound many times by now, with two avatars each time. Exactly two left
    // proves that each bind removed the earlier pair.
    EXPECT_EQ(screen.findAll<CAction>(plain).size(), 2u);
    ASSERT_NE(plain->m_pAvatar1, nullptr);
    // The pointer kept by the row must be one of its current children, not an avatar that a later
    // bind took out.
    EXPECT_EQ(plain->getComponentIndexOf(plain->m_pAvatar1) >= 0, true);
    slot->bindFighterData(match("1001", "1002", true), true);
    slot->bindFighterData(match("1001", "1002", true), false);
    // Switching from player 1 to player 2 must also leave a single avatar in the slot.
    EXPECT_EQ(screen.findAll<CAction>(slot).size(), 1u);

    // ---- the stage list row: titles, stage rows, backgrounds
    const struct ListRow {
        const char* what;
        SymposiumItemType type;
        SymposiumStatus status;
        const char* second;
        // A finished title shows 已结束 in place of the text it was given, even when that was empty.
        // Other titles show their text unchanged.
        const char* shownSecond;
        // Used for titles: red once finished, green before. Stage rows hold 0 here and their
        // colour is not checked.
        uint32_t secondColour;
        // Read for stage rows alone, where a preparing stage is the one that shows the lock.
        bool lock;
    } listRows[] = {
        {"finished title", SYMPOSIUM_ITEM_TITLE, SYMPOSIUM_STATUS_FINISHED, "(12:00开始)", "已结束", kRed, false},
        {"finished title, no second text", SYMPOSIUM_ITEM_TITLE, SYMPOSIUM_STATUS_FINISHED, "", "已结束", kRed, false},
        {"counting title", SYMPOSIUM_ITEM_TITLE, SYMPOSIUM_STATUS_COUNTDOWN, "(18:00开始)", "(18:00开始)", kGreen,
         false},
        {"preparing title", SYMPOSIUM_ITEM_TITLE, SYMPOSIUM_STATUS_PREPARING, "(21:00开始)", "(21:00开始)", kGreen,
         false},
        {"preparing stage", SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STATUS_PREPARING, "", "", 0, true},
        {"counting stage", SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STATUS_COUNTDOWN, "", "", 0, false},
        {"finished stage", SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STATUS_FINISHED, "", "", 0, false},
    };
    for (const ListRow& l : listRows) {
        SCOPED_TRACE(l.what);
        auto* item = place(new CSymposiumListItem(project), 10, 100);
        const bool title = l.type == SYMPOSIUM_ITEM_TITLE;
        EXPECT_FALSE(visible(item->m_pLockMark));
        item->setSymposiumListItemType(l.type);
        item->setSymposiumListItemStatus(l.status);
        item->setSymposiumListItemString(title ? "角逐4强" : "青龙区", l.second);
        item->updateItem();
        EXPECT_EQ(subIndexOf(item->m_pBackground), title ? 2 : 0);
        if (title) {
            EXPECT_EQ(plainText(item->m_pTitleText), "角逐4强");
            EXPECT_EQ(plainText(item->m_pSubTitleText), l.shownSecond);
            EXPECT_EQ(item->m_pSubTitleText->getFrontColor(), l.secondColour);
        } else {
            EXPECT_EQ(plainText(item->m_pNameText), "青龙区");
            EXPECT_EQ(visible(item->m_pLockMark), l.lock);
        }
        // Touching changes the frame at once, without updateItem. Releasing must bring back the
        // frame of the row's own type, so a title goes 2, 1, 2 and a stage 0, 1, 0.
        item->setSymposiumIsTouched(true);
        EXPECT_EQ(subIndexOf(item->m_pBackground), 1);
        item->setSymposiumIsTouched(false);
        EXPECT_EQ(subIndexOf(item->m_pBackground), title ? 2 : 0);
        EXPECT_FALSE(visible(item->m_pMeMark));
        // Unlike the touched state, the own-match flag is checked after another updateItem.
        item->setSymposiumListItemHasMe(true);
        item->updateItem();
        EXPECT_TRUE(visible(item->m_pMeMark));
        host->remove(item);
    }

    // ---- winner cards: waiting before the end, the winner after; the final's frame
    auto* zoneCard = place(new CSymposium4KingFightItem(project), 600, 100);
    const struct Card {
        const char* what;
        SymposiumStatus status;
        bool final;
        // True for every status but finished. The waiting text and action are shown then, and the
        // avatar, name and sect are hidden; whether the match is the final affects the frame
        // alone.
        bool waiting;
    } cards[] = {
        {"final, finished", SYMPOSIUM_STATUS_FINISHED, true, false},
        {"semi-final, finished", SYMPOSIUM_STATUS_FINISHED, false, false},
        {"final, preparing", SYMPOSIUM_STATUS_PREPARING, true, true},
        {"semi-final, counting down", SYMPOSIUM_STATUS_COUNTDOWN, false, true},
    };
    for (const Card& c : cards) {
        SCOPED_TRACE(c.what);
        card->bindFighterData(match("1001", "1002", true), true);
        card->setIsFinal(c.final);
        card->setFightStatus(c.status);
        card->updateItem();
        EXPECT_EQ(subIndexOf(card->m_pFrameSprite), c.final ? 1 : 0);
        // The text is set whether or not it is visible, so it is compared in every case.
        EXPECT_EQ(plainText(card->m_pWaitText), "等待结束");
        EXPECT_EQ(visible(card->m_pWaitText), c.waiting);
        EXPECT_EQ(visible(card->m_pWaitAction), c.waiting);
        EXPECT_EQ(visible(card->m_pAvatar), !c.waiting);
        EXPECT_EQ(visible(card->m_pNameText), !c.waiting);
        EXPECT_EQ(visible(card->m_pSectText), !c.waiting);
        EXPECT_FLOAT_EQ(card->m_pAvatar->getScaleX(), 1.3f);

        // For this card the second argument is a number, not a side: 2 becomes the frame of the
        // zone sprite.
        zoneCard->bindFighterData(match("1001", "1002", false), 2);
        zoneCard->setFightStatus(c.status);
        zoneCard->updateItem();
        EXPECT_EQ(subIndexOf(zoneCard->m_pZoneSprite), 2);
        EXPECT_EQ(visible(zoneCard->m_pWaitAction), c.waiting);
        ASSERT_NE(zoneCard->m_pAvatar, nullptr);
        EXPECT_EQ(visible(zoneCard->m_pAvatar), !c.waiting);
        EXPECT_FLOAT_EQ(zoneCard->m_pAvatar->getScaleX(), 1.3f);
        // Scaling about the middle keeps the avatar in place as it grows: at 1.3, one 100 wide
        // gains 15 on each side.
        EXPECT_EQ(zoneCard->m_pAvatar->m_nScaleCenterX, zoneCard->m_pAvatar->getWidth() / 2);
        EXPECT_EQ(zoneCard->m_pAvatar->m_nScaleCenterY, zoneCard->m_pAvatar->getHeight() / 2);
        EXPECT_EQ(screen.findAll<CAction>(zoneCard).size(), 2u) << "the waiting action and one avatar";
    }
}

} // namespace
} // namespace tournamenttest

namespace tournamenttest {
namespace {

// The uids of a request's two players.
std::string pair(const ORVL::TGetWulinPkReport550ParamIn& r) {
    // Joining the uids lets one comparison check both players and their order, since 3001-3004
    // differs from 3004-3001.
    return r.player1Uid + "-" + r.player2Uid;
}

// All three windows report to the one main window and stand at the same position, so each is
// hidden before the next is used. The last section goes through all of them again, with their data
// bound anew where an earlier section had changed it.
TEST_F(TournamentBracketTest, WindowsShowTheirMatchesAndAskForTheReportOfAFoughtOne) {
    const std::string own = std::to_string(kUid);
    auto mainWin = std::make_unique<CSymposiumMainWin>(project, host);
    const int x = 210, y = 120;

    // ---- the list of the rounds to 64: the own match first, the rest in order
    auto* list = place(new CSymposium32ListWin(project, mainWin.get(), host), x, y);
    // The status goes in before the bind, since the rows' buttons are expected in the finished
    // frame right after binding, with no update call between.
    list->setFightStatus(SYMPOSIUM_STATUS_FINISHED);
    // The player's own match is given last and he is its player 2, so the expected order 1005,
    // 1001, 1003 shows both the move to the front and that the others keep their order.
    list->bindFightersData({match("1001", "1002", true), match("1003", "1004", false), match("1005", own, true)});
    std::vector<Component*>& rows = list->m_pList->getList();
    ASSERT_EQ(rows.size(), 3u);
    const char* order[] = {"1005", "1001", "1003"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* row = dynamic_cast<CSymposium32FightItem*>(rows[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getMatchPlayer().player1.uid, order[i]);
        EXPECT_EQ(visible(row->m_pMeMark), i == 0);
        EXPECT_EQ(subIndexOf(row->m_pFightButton), 2);
    }
    list->setVisible(false);

    // ---- the pairing window
    auto* king = place(new CSymposiumKingListWin(project, mainWin.get(), host), x, y);
    king->setFightStatus(SYMPOSIUM_STATUS_FINISHED);
    EXPECT_FALSE(visible(king->m_pBracket)) << "hidden before the first bind";
    // A single match still makes three round rows, each carrying the same two players, so the
    // request built from any of them names 2001-2002.
    king->bindFightersData({match("2001", "2002", false)}, SYMPOSIUM_STAGE_4);
    std::string rounds;
    for (Component* c : king->m_pList->getList()) {
        auto* row = dynamic_cast<CSymposium32FightItem*>(c);
        ASSERT_NE(row, nullptr);
        rounds += plainText(row->m_pRoundText);
        EXPECT_EQ(pair(symposiumReportRequest(*host, row->getMatchPlayer(), 0)), "2001-2002");
    }
    EXPECT_EQ(rounds, "第1局第2局第3局") << "(joined)";
    ASSERT_NE(king->m_pKingItem, nullptr);
    EXPECT_EQ(plainText(king->m_pKingItem->m_pNameText), "侠客2002") << "one match: its own winner";
    // The card has the plain frame for SYMPOSIUM_STAGE_4 and the final's frame 1 for
    // SYMPOSIUM_STAGE_1 below, so the stage passed to the bind decides it.
    EXPECT_EQ(subIndexOf(king->m_pKingItem->m_pFrameSprite), 0);
    EXPECT_TRUE(visible(king->m_pBracket));
    // Best of three: player 1 wins 2 to 1 after losing the first.
    king->bindFightersData({match("2001", "2002", false), match("2001", "2002", true), match("2001", "2002", true)},
                           SYMPOSIUM_STAGE_1);
    EXPECT_EQ(plainText(king->m_pKingItem->m_pNameText), "侠客2001");
    EXPECT_EQ(subIndexOf(king->m_pKingItem->m_pFrameSprite), 1);
    ASSERT_NO_FATAL_FAILURE(screen.setPixels(true));
    screen.tick();
    screentest::ScreenHarness::Shot kingShot = screen.shoot("bracket_king", "tournament");
    EXPECT_TRUE(kingShot.ok()) << kingShot.problem;
    screen.setPixels(false);
    // An empty vector empties the window.
    king->bindFightersData({}, SYMPOSIUM_STAGE_1);
    EXPECT_TRUE(king->m_pList->getList().empty());
    // The card is removed along with the rows and its pointer cleared, so code using m_pKingItem
    // must allow for null after an empty bind.
    EXPECT_EQ(king->m_pKingItem, nullptr);
    EXPECT_FALSE(visible(king->m_pBracket));
    king->setVisible(false);

    // ---- the zone bracket
    auto* zone = place(new CSymposium4ListWin(project, mainWin.get(), host), x, y);
    // The zone index is set once. The card made after resetWin further down still shows frame 2,
    // so a reset must keep it.
    zone->setZoneIndex(2);
    const std::vector<ORVL::TMatchPlayerDb> round1 = {match("3001", "3002", true), match("3003", "3004", false),
                                                      match("3005", "3006", false), match("3007", "3008", true)};
    // The winners of round1 are 3001, 3004, 3006 and 3007, paired here in that order. The winners
    // of these two, 3004 and 3006, meet in the final, which 3004 wins.
    const std::vector<ORVL::TMatchPlayerDb> round2 = {match("3001", "3004", false), match("3006", "3007", true)};
    const ORVL::TMatchPlayerDb final = match("3004", "3006", true);
    // The flat order fixes the indices used from here on: 0 to 7 are the first round, 8 to 11 the
    // second, 12 and 13 the final, and 14 the winner's line.
    std::vector<CSprite*> allLines;
    for (CSprite* l : zone->m_pRound1Lines)
        allLines.push_back(l);
    for (CSprite* l : zone->m_pRound2Lines)
        allLines.push_back(l);
    for (CSprite* l : zone->m_pFinalLines)
        allLines.push_back(l);
    allLines.push_back(zone->m_pWinnerLine);
    ASSERT_EQ(allLines.size(), 15u);
    for (CSprite* l : allLines) {
        ASSERT_NE(l, nullptr);
        // Every line starts in frame 1, so finding 0 after the bind proves that the bind wrote it.
        l->SetSubIndex(1);
    }

    // Counting down: every line and button in frame 0, and a tap does nothing.
    zone->setFightStatus(SYMPOSIUM_STATUS_COUNTDOWN);
    zone->bindFightersData(round1, round2, final);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(subIndexOf(allLines[i]), 0) << "line " << i;
    for (CSprite* b : zone->m_pButtons)
        EXPECT_EQ(subIndexOf(b), 0);
    ASSERT_TRUE(screen.tapComponent(zone->m_pButtons[0], x, y));
    screen.tick();
    // Settling first gives a wrongly sent request time to arrive before the count is read.
    ASSERT_TRUE(settle());
    EXPECT_EQ(reportsSent(), 0u);

    // Finished: the winners' paths lit.
    zone->setFightStatus(SYMPOSIUM_STATUS_FINISHED);
    // Changing the status needs no new bind: this call applies it to the matches already held.
    zone->updateListWin();
    const int lit[15] = {1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 1};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(subIndexOf(allLines[i]), lit[i]) << "line " << i;
    for (CSprite* b : zone->m_pButtons)
        EXPECT_EQ(subIndexOf(b), 1);
    EXPECT_EQ(zone->m_vItems.size(), 8u);
    ASSERT_NE(zone->m_pKingItem, nullptr);
    EXPECT_EQ(subIndexOf(zone->m_pKingItem->m_pZoneSprite), 2);
    EXPECT_TRUE(visible(zone->m_pKingItem->m_pAvatar));
    ASSERT_NO_FATAL_FAILURE(screen.setPixels(true));
    screen.tick();
    screentest::ScreenHarness::Shot zoneShot = screen.shoot("bracket_zone", "tournament");
    EXPECT_TRUE(zoneShot.ok()) << zoneShot.problem;
    screen.setPixels(false);

    // Four first-round matches alone (the candidates of a guess): eight slots at
    // their bases, the card made and bound, no second-round line changed.
    for (int i = 8; i < 12; ++i)
        allLines[i]->SetSubIndex(1);
    zone->resetWin();
    EXPECT_EQ(zone->m_pKingItem, nullptr);
    EXPECT_TRUE(zone->m_vItems.empty());
    for (CSprite* l : allLines)
        EXPECT_FALSE(visible(l));
    for (CSprite* b : zone->m_pButtons)
        EXPECT_FALSE(visible(b));
    zone->bindFightersData(round1, {}, ORVL::TMatchPlayerDb());
    ASSERT_EQ(zone->m_vItems.size(), 8u);
    for (int s = 0; s < 8; ++s) {
        SCOPED_TRACE(s);
        auto* slot = dynamic_cast<CSymposium4FightItem*>(zone->m_vItems[s]);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->getX(), zone->m_pSlots[s]->getX());
        EXPECT_EQ(slot->getY(), zone->m_pSlots[s]->getY());
        // Slots 2m and 2m + 1 hold the two players of match m. Slot 5 is thus player 2 of match 2,
        // 侠客3006.
        const ORVL::TWulinPlayer& p = s % 2 == 0 ? round1[s / 2].player1 : round1[s / 2].player2;
        EXPECT_EQ(plainText(slot->m_pNameText), p.nickName);
    }
    ASSERT_NE(zone->m_pKingItem, nullptr);
    EXPECT_EQ(subIndexOf(zone->m_pKingItem->m_pZoneSprite), 2);
    for (int i = 8; i < 12; ++i)
        EXPECT_EQ(subIndexOf(allLines[i]), 1) << "line " << i;
    for (CSprite* l : allLines)
        EXPECT_TRUE(visible(l));

    // Sound form: a third second-round match lights nothing of the final's.
    zone->bindFightersData(round1, {round2[0], round2[1], match("3004", "3006", false)}, final);
    const int litThree[7] = {0, 1, 1, 0, 1, 0, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(subIndexOf(allLines[8 + i]), litThree[i]) << "line " << 8 + i;

    // ---- clicks, one table: what reaches the main window
    const struct Click {
        const char* what;
        // Put into the scene's chosen tournament index before the tap and expected unchanged in
        // the request, even at the int32 limits.
        int32_t viewed;
        // The value 3 is the zone window once more, bound with too few matches just before the
        // tap. Those cases must stay last, because the ones before them need the full bracket.
        int window; // 0 list, 1 pairing, 2 zone
        int index;  // list row, pairing round, zone button
        // The list and the pairing window ask for this stage. The zone window goes by the button
        // instead: 0 to 3 ask for SYMPOSIUM_STAGE_32, 4 and 5 for SYMPOSIUM_STAGE_16, and 6 for
        // SYMPOSIUM_STAGE_8, whatever is selected.
        SymposiumStage selected;
        // The first case spells out the player's own uid, while the bind above takes it from kUid,
        // so the two must be kept in step.
        const char* players; // "" for no request
        // The bout counts from 1 in the pairing window, so row index 1 asks for bout 2. The other
        // windows send 0.
        int32_t bout;
        int32_t stage;
    } clicks[] = {
        {"list row 0", 7, 0, 0, SYMPOSIUM_STAGE_128, "1005-30001", 0, SYMPOSIUM_STAGE_128},
        {"list row 2", 6, 0, 2, SYMPOSIUM_STAGE_PRE, "1003-1004", 0, SYMPOSIUM_STAGE_PRE},
        {"pairing round 2", 7, 1, 1, SYMPOSIUM_STAGE_1, "2001-2002", 2, SYMPOSIUM_STAGE_1},
        {"zone button 0", 7, 2, 0, SYMPOSIUM_STAGE_32, "3001-3002", 0, SYMPOSIUM_STAGE_32},
        {"zone button 3", 7, 2, 3, SYMPOSIUM_STAGE_PRE, "3007-3008", 0, SYMPOSIUM_STAGE_32},
        {"zone button 4", 7, 2, 4, SYMPOSIUM_STAGE_PRE, "3001-3004", 0, SYMPOSIUM_STAGE_16},
        {"zone button 5", 7, 2, 5, SYMPOSIUM_STAGE_PRE, "3006-3007", 0, SYMPOSIUM_STAGE_16},
        {"zone button 6", 7, 2, 6, SYMPOSIUM_STAGE_PRE, "3004-3006", 0, SYMPOSIUM_STAGE_8},
        {"viewed INT32_MAX", INT32_MAX, 2, 6, SYMPOSIUM_STAGE_PRE, "3004-3006", 0, SYMPOSIUM_STAGE_8},
        {"viewed INT32_MIN", INT32_MIN, 0, 1, SYMPOSIUM_STAGE_64, "1001-1002", 0, SYMPOSIUM_STAGE_64},
        {"zone button 3, two first-round matches", 7, 3, 3, SYMPOSIUM_STAGE_PRE, "", 0, 0},
        {"zone button 5, one second-round match", 7, 3, 5, SYMPOSIUM_STAGE_PRE, "", 0, 0},
        {"zone button 6, no final", 7, 3, 6, SYMPOSIUM_STAGE_PRE, "", 0, 0},
    };
    // The last bind held a third second-round match, so the regular bracket is put back before the
    // clicks.
    zone->bindFightersData(round1, round2, final);
    king->setVisible(true);
    king->bindFightersData({match("2001", "2002", false), match("2001", "2002", true), match("2001", "2002", true)},
                           SYMPOSIUM_STAGE_1);
    king->setVisible(false);
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.what);
        host->m_nOptSymposiumIndex = c.viewed;
        mainWin->m_nSelectedStage = c.selected;
        // The count runs on through all the cases, so each compares with its own starting value.
        const size_t before = reportsSent();
        list->setVisible(c.window == 0);
        king->setVisible(c.window == 1);
        zone->setVisible(c.window >= 2);
        if (c.window == 3)
            zone->bindFightersData({round1[0], round1[1]}, {round2[0]}, ORVL::TMatchPlayerDb());
        screen.tick();
        if (c.window == 0)
            ASSERT_NO_FATAL_FAILURE(tapListRow(list, list->m_pList, c.index));
        else if (c.window == 1)
            ASSERT_NO_FATAL_FAILURE(tapListRow(king, king->m_pList, c.index));
        else {
            ASSERT_TRUE(screen.tapComponent(zone->m_pButtons[c.index], x, y));
            screen.tick();
        }
        ASSERT_TRUE(settle());
        if (c.players[0] == '\0') {
            EXPECT_EQ(reportsSent(), before);
            continue;
        }
        // Nothing is cached: the main window has the scene ask for the stage's report.
        ASSERT_EQ(reportsSent(), before + 1);
        // Stages from SYMPOSIUM_STAGE_2 up share one command, while each lower stage has its own,
        // found by adding its number to the first.
        const uint32_t cmd =
            c.stage >= SYMPOSIUM_STAGE_2 ? CMD_SYMPOSIUM_PK_REPORT_STAGE9 : CMD_SYMPOSIUM_PK_REPORT_STAGE0 + c.stage;
        const auto r = lastRecord<ORVL::TGetWulinPkReport550ParamIn>(cmd);
        EXPECT_EQ(r.uid, own);
        EXPECT_EQ(r.auxText, "");
        EXPECT_EQ(r.symposiumIndex, c.viewed);
        EXPECT_EQ(pair(r), c.players);
        EXPECT_EQ(r.boutIndex, c.bout);
        EXPECT_EQ(pair(host->getWuLinPkReportParam()), c.players) << "the scene keeps the request";
    }
}

} // namespace
} // namespace tournamenttest
