// The placing award panel on the real client: a column per configured placing
// with its title, the first entry of its gift packet (count times the row's
// multiplier, the name in the colour of what the item stands for) and its
// honour; the player's column by the viewed tournament, its record and the
// phase; the scroll to the claimable column; the claim (148) as the stand-in
// decoded it, its reply and a failure. Also the gift packet entry the award
// rows share. One started client a case, rows under SCOPED_TRACE; a screenshot
// of the panel scrolled to its claimable column is kept under
// screenshots/tournament/.
#include "tournament_screen.h"

#include <climits>
#include <cstdint>

#include "CAction.h"
#include "CAwardItem.h"
#include "CSymposiumAwardItem.h"
#include "CSymposiumAwardPanel.h"
#include "List.h"
#include "PacketEntryAward.h"
#include "ScrollList.h"
#include "StudioFormat.h"

namespace tournamenttest {
namespace {

// Starts the client on a made-up configuration, opens the tournament at a chosen time, opens the
// award panel by tapping its button and reads each column back from its parts. A case runs
// startWithConf first, since the other helpers need its data, then sets packets and award rows,
// opens the scene, and sets the player's record before it opens the panel.
class TournamentAwardPanelTest : public TournamentScreen {
protected:
    // Number 5 leaves a previous tournament, 4, which the cases view through the last-turn button.
    static constexpr int32_t kNumber = 5;
    // Phases after the start under kKeys: 1 below 1000 s, 3 from 1500, 4 from 1800.
    static constexpr int64_t kInPhase1 = 600;
    static constexpr int64_t kInPhase3 = 1600;
    static constexpr int64_t kInPhase4 = 1850;

    // Items of the packets and what they stand for: a plain item with a picture,
    // a general, an equipment, a beauty, an equipment chip and a secret book.
    static constexpr int32_t kPill = 61;
    static constexpr int32_t kGeneral = 11; // items 20001 to 20999 are the generals 1 to 999
    static constexpr int32_t kEquip = 7;
    static constexpr int32_t kChipEquip = 8;
    static constexpr int32_t kBeauty = 1005;
    static constexpr int32_t kGradeFiveBeauty = 1006;
    static constexpr int32_t kBook = 9;
    static constexpr int32_t kBookSkill = 55;
    // The result code of the refused claim; startWithConf gives it the message that the toast has
    // to show.
    static constexpr int32_t kFailedCode = 2099;
    // Colours of grades 2 to 5, and white.
    static constexpr uint32_t kGreen = 0xFF00FF00u;
    static constexpr uint32_t kBlue = 0xFF3366FFu;
    static constexpr uint32_t kPurple = 0xFFC12FDBu;
    static constexpr uint32_t kOrange = 0xFFFF9933u;
    static constexpr uint32_t kWhite = 0xFFFFFFFFu;

    // Adds to the configuration the started client holds, so start has to succeed first; the
    // assertion ends the helper before data is used otherwise.
    void startWithConf() {
        ASSERT_NO_FATAL_FAILURE(start());
        ORVL::TConfData& conf = data->m_stConfData;
        conf = ConfBuilder(conf)
                   .item(kPill, "回春丹")
                   .species(kGeneral, "阿飞", 2)
                   .equipment(kEquip, "青锋剑", 4, 1)
                   .equipment(kChipEquip, "玄铁甲", 2, 2)
                   .beauty(static_cast<int16_t>(kBeauty), "小红", 3)
                   .beauty(static_cast<int16_t>(kGradeFiveBeauty), "小青", 5)
                   .skill(kBookSkill, "金钟罩", 4)
                   .errorMessage(kFailedCode, "奖励已被领取")
                   .build();
        // Set after the build, because the assignment above replaces the whole configuration.
        conf.itemInfos[kPill].iconId = "72"; // an icon with a picture in the demo art
        // The book reaches its grade by a detour: book 9, its level 1, then skill 55 of grade 4.
        // The colour case needs that grade present to show that a book's name stays white all the
        // same.
        ORVL::TEscotericaCF book;
        book.sectId = 101;
        book.id = kBook;
        book.name = "易筋经";
        conf.escotericasBySect[101] = {book};
        ORVL::TEscotericaLvlCF level;
        level.level = 1;
        level.skillId = kBookSkill;
        conf.escotericaLvlsByBook[kBook] = {level};
    }
    // With times left at 1 the packet's count is shown unchanged.
    static ORVL::TWulinAward placing(int32_t standing, int32_t honour, int32_t packetId, int32_t times = 1) {
        ORVL::TWulinAward row;
        row.standing = standing;
        row.honor = honour;
        row.packetId = packetId;
        row.packetTimes = times;
        return row;
    }
    // Replaces a packet of the same id. A row may name an id that was not added here, which is how
    // a case gets a missing packet.
    void addPacket(int32_t id, const std::vector<std::pair<int32_t, int32_t>>& contents) {
        data->m_stConfData.packetInfos[id] = confPacket(id, contents);
    }

    // Tournament kNumber at seconds after its start, on show, every reply in.
    CSymposiumScene* openAt(int64_t sinceStart) {
        // The time is set before the scene is opened, because the scene's number and phase follow
        // from it: 1850 seconds after the start of tournament 5 is its phase 4.
        setServerNow(startOf(kNumber) + sinceStart);
        CSymposiumScene* s = openAnew();
        // Records the failure but still returns s, which may be null, so callers assert on it.
        if (s == nullptr || !settle() || s->m_pMainWin == nullptr)
            ADD_FAILURE() << "the main window of tournament " << kNumber << " is not up";
        return s;
    }
    // Writes the record straight into the player's data, without a request: the first pair is for
    // tournament 5, the second for tournament 4. A panel has to be opened afterwards to show it.
    void setRecord(int32_t rank, int32_t taken, int32_t lastRank = 0, int32_t lastTaken = 0) {
        ORVL::fixtures::WulinPkRecordBuilder record;
        record.current(kNumber, rank, taken).last(kNumber - 1, lastRank, lastTaken);
        data->m_stWulinPkRecord = record.build();
    }
    // The main window's award button, tapped; the panel is then on the pop-ups.
    CSymposiumAwardPanel* openAwards() {
        CSymposiumScene* s = scene();
        if (s == nullptr || s->m_pMainWin == nullptr) {
            ADD_FAILURE() << "no main window";
            return nullptr;
        }
        // An open panel is hidden first, so finding it among the pop-ups afterwards shows that
        // this tap brought it up.
        if (s->m_pAwardPanel != nullptr)
            s->m_pAwardPanel->hide();
        tapSprite(s->m_pMainWin, CSymposiumMainWin::kAwardsSprite);
        screen.tick();
        // The pointer is returned even when the panel is not on the pop-ups; the failure noted
        // here still fails the case.
        if (s->m_pAwardPanel == nullptr || !onPopups(s, s->m_pAwardPanel))
            ADD_FAILURE() << "the award button opened no panel";
        return s->m_pAwardPanel;
    }
    // An index past the list throws from at(), and an entry of another type gives null, so cases
    // check the list's size before they index it freely.
    static CSymposiumAwardItem* column(CSymposiumAwardPanel* panel, size_t i) {
        return dynamic_cast<CSymposiumAwardItem*>(panel->m_pList->getList().at(i));
    }
    static std::string text(StringItem* s) { return s != nullptr && s->getString() != nullptr ? s->getString() : ""; }
    static CSprite* claimButton(CSymposiumAwardItem* c) {
        return ScreenHarness::spriteOf(c, CSymposiumAwardItem::kClaimSprite);
    }
    static CSprite* marker(CSymposiumAwardItem* c) {
        return ScreenHarness::spriteOf(c, CSymposiumAwardItem::kMarkerSprite);
    }
    // The column's look: "claimable", "claimed" or "marker"; "?" for anything else.
    static std::string look(CSymposiumAwardItem* c) {
        // Judges the drawn parts and the claim flag together. Exactly one of marker and button may
        // be visible, and for a visible button the flag, the focus and the frame have to agree.
        // Any mixed state gives "?", which matches no expected look, so a column that looks
        // claimable but takes no tap fails the case.
        CSprite* button = claimButton(c);
        CSprite* mark = marker(c);
        if (button == nullptr || mark == nullptr)
            return "?";
        if (mark->isVisible() && !button->isVisible())
            return "marker";
        if (mark->isVisible() || !button->isVisible())
            return "?";
        if (c->m_bCanClaim && button->isFocusable() && button->GetSubIndex() == CSymposiumAwardItem::kClaimableFrame)
            return "claimable";
        if (!c->m_bCanClaim && !button->isFocusable() && button->GetSubIndex() == CSymposiumAwardItem::kClaimedFrame)
            return "claimed";
        return "?";
    }
    static std::vector<std::string> looks(CSymposiumAwardPanel* panel) {
        std::vector<std::string> out;
        for (size_t i = 0; i < panel->m_pList->getList().size(); ++i)
            out.push_back(look(column(panel, i)));
        return out;
    }
    // The packet entry's name and count labels among the column's parts.
    static std::vector<StringItem*> entryLabels(CSymposiumAwardItem* c) {
        // Icon and frame are not string items and drop out. The order of the parts is kept, so the
        // name is label 0 and the count label 1, as the cases index them.
        std::vector<StringItem*> out;
        for (Component* part : c->m_vAwardComponents)
            if (auto* label = dynamic_cast<StringItem*>(part))
                out.push_back(label);
        return out;
    }
    void tapClaim(CSymposiumAwardPanel* panel, CSymposiumAwardItem* c) {
        ScrollList* list = panel->m_pList;
        // The tap needs a screen position, so the offsets of panel, list and column are added up.
        // The column's x already has the list's scroll taken off, so the scroll is not subtracted
        // again.
        ASSERT_TRUE(screen.tapSprite(c, CSymposiumAwardItem::kClaimSprite, panel->getX() + list->getX() + c->getX(),
                                     panel->getY() + list->getY() + c->getY()));
    }
    void tapLastTurn() {
        // The button's absence ends the helper before the tap. After it the viewed number is 4,
        // while the current tournament stays 5.
        ASSERT_NE(scene()->m_pLastTurnBtn, nullptr);
        tap(scene()->m_pLastTurnBtn);
        ASSERT_TRUE(settle());
    }
};

TEST_F(TournamentAwardPanelTest, ColumnsShowTheTitleThePacketsFirstEntryTheHonourAndThePlayersClaim) {
    ASSERT_NO_FATAL_FAILURE(startWithConf());
    addPacket(1, {{kPill, 5}, {20000 + kGeneral, 1}, {5000 + kEquip, 1}});
    addPacket(2, {{20000 + kGeneral, 1}});
    addPacket(3, {{5000 + kEquip, 1}});
    addPacket(4, {{40000 + kBeauty, 1}});
    addPacket(5, {{30000 + kChipEquip, 2}});
    addPacket(6, {{50000 + kBook, 1}});
    addPacket(7, {});
    // With the multiplier 2 of their rows, this count and the next both leave the int32 range, so
    // the shown counts have to be the clamped ends.
    addPacket(8, {{kPill, INT32_MAX}});
    addPacket(9, {{kPill, INT32_MIN}});
    // Standing 64 names packet 999, which was not added, and standing 128 the empty packet 7.
    // Standing 1 triples its packet, so a count of 5 has to read 15.
    data->m_stConfData.wulinAwards = {
        placing(1, 2000, 1, 3),
        placing(2, 200, 2),
        placing(4, 150, 3),
        placing(8, 120, 4),
        placing(16, 100, 5),
        placing(32, 80, 6),
        placing(64, 60, 999),
        placing(128, 40, 7),
        placing(256, INT32_MAX, 8, 2),
        placing(512, INT32_MIN, 9, 2),
    };
    CSymposiumScene* s = openAt(kInPhase4);
    ASSERT_NE(s, nullptr);
    // The current tournament's placing counts only once it is over, so the phase is checked before
    // any look is.
    ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_OVER);
    // Placing 4, not yet claimed, belongs to the third row, so index 2 is the one claimable column
    // below.
    setRecord(4, 0);
    CSymposiumAwardPanel* panel = openAwards();
    ASSERT_NE(panel, nullptr);
    // Fatal, because the blocks below index all ten columns.
    ASSERT_EQ(panel->m_pList->getList().size(), 10u);
    EXPECT_EQ(panel->getX(), (s->getWidth() - panel->getWidth()) / 2);
    EXPECT_EQ(panel->getY(), (s->getHeight() - panel->getHeight()) / 2);

    {
        SCOPED_TRACE("titles in table order; placing 4 of the finished current tournament is claimable");
        std::vector<std::string> titles;
        for (size_t i = 0; i < 10; ++i)
            titles.push_back(text(column(panel, i)->m_pRankText));
        EXPECT_EQ(titles, (std::vector<std::string>{"武林盟主", "天下第二", "前4强", "前8强", "前16强", "前32强",
                                                    "前64强", "前128强", "前256强", "前512强"}));
        EXPECT_EQ(panel->m_nMyRank, 4);
        EXPECT_EQ(looks(panel), (std::vector<std::string>{"marker", "marker", "claimable", "marker", "marker", "marker",
                                                          "marker", "marker", "marker", "marker"}));
        EXPECT_EQ(panel->m_pList->m_nViewPortX, 0) << "the column at x 200 is in view";
    }
    {
        SCOPED_TRACE("a packet of three entries shows only its first, the count times tag 3");
        CSymposiumAwardItem* c = column(panel, 0);
        // One entry makes four parts; if all three entries of packet 1 were drawn there would be
        // twelve.
        ASSERT_EQ(c->m_vAwardComponents.size(), 4u) << "icon, frame, name and count";
        const std::vector<StringItem*> labels = entryLabels(c);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(text(labels[0]), "回春丹");
        EXPECT_EQ(text(labels[1]), "x15") << "5 x 3 (joined)";
        EXPECT_EQ(text(c->m_pHonourText), "+2000") << "(joined)";
        // The icon has to sit where the studio layout puts its base, not merely exist.
        CABase* iconBase = c->getBaseInLayout(0, CSymposiumAwardItem::kIconBase);
        ASSERT_NE(iconBase, nullptr);
        auto* icon = dynamic_cast<CAction*>(c->m_vAwardComponents[0]);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getX(), iconBase->getX());
        EXPECT_EQ(icon->getY(), iconBase->getY());
    }
    {
        SCOPED_TRACE("the name in the colour of what the item stands for");
        // The item id holds the kind as an offset: 20011 is general 11 of grade 2, so green; 5007
        // is equipment 7 of grade 4, so purple; 30008 is a chip of equipment 8, which is of grade
        // 2, so green again.
        const struct {
            size_t column;
            const char* what;
            uint32_t colour;
        } rows[] = {
            {0, "type 1, an item", kOrange},
            {1, "type 8, a general of grade 2", kGreen},
            {2, "type 9, an equipment of grade 4", kPurple},
            {3, "type 21, a beauty of grade 3", kBlue},
            {4, "type 24, a chip of a grade 2 equipment", kGreen},
            {5, "type 23, a secret book whose skill is of grade 4: white", kWhite},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.what);
            const std::vector<StringItem*> labels = entryLabels(column(panel, r.column));
            ASSERT_EQ(labels.size(), 2u);
            // Guards the colour check, which a blank label could also pass.
            EXPECT_FALSE(text(labels[0]).empty());
            EXPECT_EQ(labels[0]->getFrontColor(), r.colour);
        }
        EXPECT_EQ(text(entryLabels(column(panel, 1))[0]), "阿飞");
    }
    {
        SCOPED_TRACE("honour and count at the ends of int32; a missing or empty packet leaves title and honour");
        // The honour is a plus sign followed by the number, sign included, so the lowest int32
        // reads "+-2147483648". Counts are multiplied and then clamped: 2147483647 x 2 stays at
        // 2147483647.
        const struct {
            size_t column;
            const char* title;
            const char* honour;
            const char* count; // null: no entry
        } rows[] = {
            {1, "天下第二", "+200", "x1"},
            {6, "前64强", "+60", nullptr},
            {7, "前128强", "+40", nullptr},
            {8, "前256强", "+2147483647", "x2147483647"},
            {9, "前512强", "+-2147483648", "x-2147483648"},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.title);
            CSymposiumAwardItem* c = column(panel, r.column);
            EXPECT_EQ(text(c->m_pRankText), r.title);
            EXPECT_EQ(text(c->m_pHonourText), r.honour);
            const std::vector<StringItem*> labels = entryLabels(c);
            if (r.count == nullptr) {
                // A missing packet and an empty one look alike: not even an empty icon frame is
                // left in the column.
                EXPECT_TRUE(c->m_vAwardComponents.empty());
            } else {
                ASSERT_EQ(labels.size(), 2u);
                EXPECT_EQ(text(labels[1]), r.count);
            }
        }
    }
}

TEST_F(TournamentAwardPanelTest, TheListScrollsToTheClaimableColumn) {
    ASSERT_NO_FATAL_FAILURE(startWithConf());
    addPacket(1, {{kPill, 2}});
    // Rows already in the configuration would shift the columns, and the positions below depend on
    // there being exactly eight.
    data->m_stConfData.wulinAwards.clear();
    // Eight columns of 100 make a list 800 wide in a view of 400, so the scroll can reach 400 at
    // most. All rows share packet 1, as only positions matter here.
    for (int32_t standing : {1, 2, 4, 8, 16, 32, 64, 128})
        data->m_stConfData.wulinAwards.push_back(placing(standing, 1000 / standing, 1));
    CSymposiumScene* s = openAt(kInPhase4);
    ASSERT_NE(s, nullptr);
    // Column 6 starts at 500, and 500 - 200 gives 300. Column 8 starts at 700, where 500 would
    // pass the end, so the view stops at 800 - 400 = 400. Column 3 covers 200 to 300 and is in
    // view already. As it follows the row that ended at 400, its 0 also shows that no earlier
    // scroll carries over.
    const struct {
        int32_t rank;
        int column; // from 1
        int viewX;
        const char* what;
    } rows[] = {
        {32, 6, 300, "column 6 at x 500: centred, x - 400 / 2"},
        {128, 8, 400, "the last column at x 700: the end of the list"},
        {4, 3, 0, "column 3 at x 200: in view, the list stays"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        setRecord(r.rank, 0);
        CSymposiumAwardPanel* panel = openAwards();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->m_pList->getWidth(), 400);
        // The table counts columns from 1, the list from 0.
        CSymposiumAwardItem* c = column(panel, static_cast<size_t>(r.column - 1));
        ASSERT_EQ(c->getWidth(), 100);
        EXPECT_EQ(look(c), "claimable");
        EXPECT_EQ(panel->m_pList->m_nViewPortX, r.viewX);
        // Column 6 is drawn at 500 - 300 = 200, inside the view; this ties the scroll value to
        // what the player sees.
        EXPECT_EQ(c->getX(), 100 * (r.column - 1) - r.viewX) << "as drawn";
        // Pixels are turned on for this one row and off again after the shot, with two ticks
        // between to draw the panel. A shot that goes wrong fails the case with its problem text.
        if (r.rank == 32) {
            screen.setPixels(true);
            screen.tick(2);
            const ScreenHarness::Shot shot = screen.shoot("award-panel", "tournament");
            EXPECT_TRUE(shot.ok()) << shot.problem;
            screen.setPixels(false);
        }
    }
    {
        SCOPED_TRACE("the close button hides the panel");
        // The panel is still open from the last row of the loop.
        CSymposiumAwardPanel* panel = s->m_pAwardPanel;
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, CSymposiumAwardPanel::kCloseSprite));
        EXPECT_FALSE(onPopups(s, panel));
    }
}

TEST_F(TournamentAwardPanelTest, ThePlayersColumnFollowsTheViewedTournamentItsRecordAndThePhase) {
    ASSERT_NO_FATAL_FAILURE(startWithConf());
    addPacket(1, {{kPill, 1}});
    // The row of standing 0 equals the record's "no placing" value. It has to stay a marker, which
    // a bare comparison of the two numbers would get wrong.
    data->m_stConfData.wulinAwards = {placing(0, 10, 1), placing(4, 100, 1), placing(8, 80, 1)};
    CSymposiumScene* s = openAt(kInPhase4);
    ASSERT_NE(s, nullptr);
    // rank and taken are for the current tournament, lastRank and lastTaken for the previous one,
    // and myRank is the placing the panel has to work out. Where the two placings differ, 4
    // against 8, reading the wrong half of the record would light the wrong column. As flags, 1
    // and INT32_MAX count as claimed, 0 and INT32_MIN do not.
    const struct {
        const char* what;
        int64_t sinceStart;
        bool previous;
        int32_t rank, taken, lastRank, lastTaken;
        int32_t myRank;
        std::vector<std::string> looks;
    } rows[] = {
        {"placing 4 claimed: frame 3, untouchable", kInPhase4, false, 4, 1, 0, 0, 4, {"marker", "claimed", "marker"}},
        {"claimed flag INT32_MAX: claimed", kInPhase4, false, 4, INT32_MAX, 0, 0, 4, {"marker", "claimed", "marker"}},
        {"claimed flag INT32_MIN: not claimed",
         kInPhase4,
         false,
         4,
         INT32_MIN,
         0,
         0,
         4,
         {"marker", "claimable", "marker"}},
        {"no placing (0), whatever a row of 0 says", kInPhase4, false, 0, 0, 0, 0, 0, {"marker", "marker", "marker"}},
        {"a placing of no row (INT32_MAX)",
         kInPhase4,
         false,
         INT32_MAX,
         0,
         0,
         0,
         INT32_MAX,
         {"marker", "marker", "marker"}},
        {"the current tournament in phase 3: not final, even with a placing",
         kInPhase3,
         false,
         4,
         0,
         8,
         0,
         0,
         {"marker", "marker", "marker"}},
        {"the previous tournament while the current runs: its placing, unclaimed",
         kInPhase1,
         true,
         4,
         1,
         8,
         0,
         8,
         {"marker", "marker", "claimable"}},
        {"the previous tournament, claimed", kInPhase1, true, 4, 0, 8, 1, 8, {"marker", "marker", "claimed"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row opens the scene anew at its own time, which also brings the view back to the
        // current tournament; s is reassigned, since the earlier scene may not be used any more.
        s = openAt(r.sinceStart);
        ASSERT_NE(s, nullptr);
        if (r.previous)
            ASSERT_NO_FATAL_FAILURE(tapLastTurn());
        // Checked before the record is set, so that a wrong view is not mistaken for a wrong
        // placing.
        ASSERT_EQ(s->getOptSymposiumIndex(), r.previous ? kNumber - 1 : kNumber);
        setRecord(r.rank, r.taken, r.lastRank, r.lastTaken);
        CSymposiumAwardPanel* panel = openAwards();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_nMyRank, r.myRank);
        EXPECT_EQ(looks(panel), r.looks);
        // Three columns take 300 of the 400 in view, so there is nothing to scroll to, whichever
        // column is the player's.
        EXPECT_EQ(panel->m_pList->m_nViewPortX, 0);
    }
    {
        SCOPED_TRACE("a record naming neither viewed tournament: no placing");
        s = openAt(kInPhase4);
        ASSERT_NE(s, nullptr);
        // The record names tournaments 8 and 7 while 5 is viewed. Its placings 4 and 8 both have a
        // row, so a result of 0 shows that the tournament number is compared as well.
        ORVL::fixtures::WulinPkRecordBuilder record;
        record.current(kNumber + 3, 4, 0).last(kNumber + 2, 8, 0);
        data->m_stWulinPkRecord = record.build();
        CSymposiumAwardPanel* panel = openAwards();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_nMyRank, 0);
        EXPECT_EQ(looks(panel), (std::vector<std::string>{"marker", "marker", "marker"}));
    }
    {
        SCOPED_TRACE("a claimed button takes no tap; nothing goes out");
        // The scene from the block above is still open in phase 4 with tournament 5 in view, so
        // this record applies to it.
        setRecord(4, 1);
        CSymposiumAwardPanel* panel = openAwards();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(look(column(panel, 1)), "claimed");
        // Counted before the tap, and compared after settle has given a request time to go out;
        // without that wait the equal count would show nothing.
        const size_t before = sent(CMD_GET_WU_LIN_RANK_AWARD);
        ASSERT_NO_FATAL_FAILURE(tapClaim(panel, column(panel, 1)));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_WU_LIN_RANK_AWARD), before);
    }
}

TEST_F(TournamentAwardPanelTest, TheClaimSendsTheViewedNumberAndItsReplyIsShown) {
    ASSERT_NO_FATAL_FAILURE(startWithConf());
    addPacket(1, {{kPill, 1}});
    data->m_stConfData.wulinAwards = {placing(1, 500, 1), placing(4, 120, 1)};
    CSymposiumScene* s = openAt(kInPhase1);
    ASSERT_NE(s, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapLastTurn());
    // Tournament 4 is in view. The current placing, 512, has no row here, so the claimable column
    // can only come from the previous tournament's placing 4.
    setRecord(512, 0, 4, 0);
    CSymposiumAwardPanel* panel = openAwards();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(look(column(panel, 1)), "claimable");

    {
        SCOPED_TRACE("a failed claim: the server's text in a toast, no dialog; the panel stays, still claimable");
        // The reply is queued before the tap, so it is ready when the request goes out.
        queueRecord(CMD_GET_WU_LIN_RANK_AWARD, ORVL::TGetWulinRankAwardParamOut(), kFailedCode);
        // Clears any earlier toast, so the text read below can only come from this claim.
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapClaim(panel, column(panel, 1)));
        // Has to be checked before settle, which sends the queued request and takes in its reply.
        EXPECT_TRUE(queuedWithWaiting(CMD_GET_WU_LIN_RANK_AWARD)) << "with the waiting indicator";
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_GET_WU_LIN_RANK_AWARD), 1u);
        EXPECT_EQ(toast(), "奖励已被领取");
        EXPECT_EQ(s->m_pOkDialog, nullptr);
        EXPECT_TRUE(onPopups(s, panel));
        // The column keeps its state, so the player can try again; the next block taps the same
        // button.
        EXPECT_EQ(look(column(panel, 1)), "claimable");
    }
    {
        SCOPED_TRACE("the claim: the uid and the viewed number; code 0 hides the panel and shows the awards");
        ORVL::TGetWulinRankAwardParamOut out;
        // The reply brings its own record, with tournament 4 now marked as taken. That is what the
        // last block reads back.
        ORVL::fixtures::WulinPkRecordBuilder record;
        record.current(kNumber, 512, 0).last(kNumber - 1, 4, 1);
        out.pkRecord = record.build();
        out.awards = {ORVL::fixtures::award(1, kPill, 3), ORVL::fixtures::award(2, 0, 800)};
        out.honour = 120;
        queueRecord(CMD_GET_WU_LIN_RANK_AWARD, out);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapClaim(panel, column(panel, 1)));
        ASSERT_TRUE(settle());
        // The refused claim counts too, hence two.
        ASSERT_EQ(sent(CMD_GET_WU_LIN_RANK_AWARD), 2u);
        const auto in = lastRecord<ORVL::TGetWulinRankAwardParamIn>(CMD_GET_WU_LIN_RANK_AWARD);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        // The number is that of the viewed tournament, 4, although 5 is the current one.
        EXPECT_EQ(in.symposiumIndex, kNumber - 1);
        EXPECT_FALSE(onPopups(s, panel));
        CCommAwardPanel* common = s->m_pCommAwardPanel;
        ASSERT_NE(common, nullptr);
        EXPECT_TRUE(onPopups(s, common));
        std::vector<int32_t> shown;
        // Hidden items are skipped, so the list holds just the counts the player sees, in the
        // order of the reply. The honour of 120 is not among them; it is told in the toast.
        for (Component* row : common->m_pList->getList())
            for (CAwardItem* item : dynamic_cast<CAwardLineItem*>(row)->m_vItems)
                if (item->isVisible())
                    shown.push_back(item->getAwardData().count);
        EXPECT_EQ(shown, (std::vector<int32_t>{3, 800}));
        EXPECT_EQ(toast(), "我的荣誉+120") << "(joined)";
        // Hidden so that the award panel can be opened again below.
        common->hide();
    }
    {
        SCOPED_TRACE("the next show finds the column claimed");
        // No record is set here: the claimed look comes from the record in the claim's reply.
        panel = openAwards();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(look(column(panel, 1)), "claimed");
    }
}

TEST_F(TournamentAwardPanelTest, APacketEntryIsAnItemAwardDrawnAsWhatItStandsFor) {
    ASSERT_NO_FATAL_FAILURE(startWithConf());
    // A bare window with the award column's layout supplies the bases, so the entry function is
    // tried without the panel or a player's record around it.
    StudioWindow window;
    window.setProject(project);
    window.loadMapScene(CSymposiumAwardItem::kStudioScene, true);
    const PacketEntryBases bases = {CSymposiumAwardItem::kIconBase, CSymposiumAwardItem::kIconFrameBase,
                                    CSymposiumAwardItem::kNameBase, CSymposiumAwardItem::kCountBase};
    auto entryOf = [](int32_t itemId, int32_t count) {
        ORVL::TPacketItemCF e;
        e.item.itemId = itemId;
        e.count = count;
        return e;
    };
    // Takes the parts out of the window before deleting them, so the window keeps no pointer to
    // freed components. A part may be null and is then skipped. The pointers in parts are not
    // reset, so they must not be used afterwards.
    auto drop = [&](PacketEntryParts& parts) {
        for (Component* c : {static_cast<Component*>(parts.icon), static_cast<Component*>(parts.frame),
                             static_cast<Component*>(parts.name), static_cast<Component*>(parts.count)})
            if (c != nullptr) {
                window.remove(c);
                delete c;
            }
    };
    {
        SCOPED_TRACE("the award built: type 1, the item id, the count times the multiplier in int32, tag 4 10000");
        // INT32_MIN x -1 is 2147483648, one more than int32 holds, so it ends at INT32_MAX. The
        // other two extremes pass the range by doubling, and 5 x 3 is the plain case.
        const struct {
            int32_t count, times, expected;
        } rows[] = {{5, 3, 15}, {INT32_MAX, 2, INT32_MAX}, {INT32_MIN, 2, INT32_MIN}, {INT32_MIN, -1, INT32_MAX}};
        for (const auto& r : rows) {
            SCOPED_TRACE(std::to_string(r.count) + " x " + std::to_string(r.times));
            // Each row adds its own parts and drops them at the end, so the window is empty again
            // for the next one.
            PacketEntryParts parts =
                addPacketEntryAward(window, CSymposiumAwardItem::kStudioScene, entryOf(kPill, r.count), r.times, bases);
            EXPECT_EQ(parts.award.type, 1);
            EXPECT_EQ(parts.award.id, kPill);
            EXPECT_EQ(parts.award.count, r.expected);
            EXPECT_EQ(parts.award.param4, 10000);
            EXPECT_EQ(parts.award.param2, 0);
            EXPECT_EQ(text(parts.count), "x" + std::to_string(r.expected));
            EXPECT_EQ(parts.count->getFrontColor(), kWhite) << "value style";
            drop(parts);
        }
    }
    {
        SCOPED_TRACE("an item id among the generals' is a general: named, coloured and drawn as one, on its bases");
        PacketEntryParts parts =
            addPacketEntryAward(window, CSymposiumAwardItem::kStudioScene, entryOf(20000 + kGeneral, 1), 1, bases);
        // The award keeps the packet's view, type 1 with the item id, while real holds what the id
        // stands for: 20011 - 20000 gives general 11.
        EXPECT_EQ(parts.award.type, 1);
        EXPECT_EQ(parts.real.type, 8);
        EXPECT_EQ(parts.real.id, kGeneral);
        EXPECT_EQ(text(parts.name), "阿飞");
        EXPECT_EQ(parts.name->getFrontColor(), kGreen);
        ASSERT_NE(parts.icon, nullptr);
        CABase* portraits = project->GetObject(489, TYPE_SPRITE);
        ASSERT_NE(portraits, nullptr);
        // The portrait sprite holds one action per general, so the icon has to share the first
        // action found at index kGeneral.
        EXPECT_EQ(parts.icon->GetAction(0), portraits->GetAction(kGeneral)->GetAction(0)) << "the general's icon";
        ASSERT_NE(parts.frame, nullptr);
        // Pairs each part with its own base, so two parts swapped between bases would be caught.
        const struct {
            Component* part;
            int base;
            const char* what;
        } placed[] = {{parts.icon, bases.icon, "icon"},
                      {parts.frame, bases.frame, "frame"},
                      {parts.name, bases.name, "name"},
                      {parts.count, bases.count, "count"}};
        for (const auto& p : placed) {
            SCOPED_TRACE(p.what);
            CABase* base = window.getBaseInLayout(0, p.base);
            ASSERT_NE(base, nullptr);
            EXPECT_EQ(p.part->getX(), base->getX());
            EXPECT_EQ(p.part->getY(), base->getY());
            EXPECT_GE(window.getComponentIndexOf(p.part), 0) << "appended to the window";
        }
        drop(parts);
    }
    {
        SCOPED_TRACE("a beauty's name in the colour of her grade");
        // Beauty 1006 is of grade 5 and so orange; the panel's columns showed a beauty of grade 3
        // in blue, so the colour follows the grade and not the kind.
        PacketEntryParts parts = addPacketEntryAward(window, CSymposiumAwardItem::kStudioScene,
                                                     entryOf(40000 + kGradeFiveBeauty, 1), 1, bases);
        EXPECT_EQ(parts.real.type, 21);
        EXPECT_EQ(text(parts.name), "小青");
        EXPECT_EQ(parts.name->getFrontColor(), kOrange);
        drop(parts);
    }
}

} // namespace
} // namespace tournamenttest
