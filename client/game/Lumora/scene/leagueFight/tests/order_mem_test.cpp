// The member order screen and its layout cells on the real client headless
// through the screen harness, against the stand-in server, with the test clock
// on Friday 13 March 2026 (the world's battle day) and the device at UTC+8.
// Taps come through the harness; requests are read as the stand-in decoded them.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BaseList.h"
#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "CityBattleOrderWorld.h"
#include "CityBattleWorld.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ImageText.h"
#include "LMGameSystem.h"
#include "OrderMemItem.h"
#include "OrderMemScene.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "Toast.h"
#include "fake_clock.h"

namespace ordermemtest {

using namespace tessel;
using screentest::ScreenHarness;
using W = CityBattleOrderWorld;

constexpr uint32_t kUid = 10001;
// The league records and requests carry user ids as strings, so the numeric id given to the client
// is compared in this form throughout.
const std::string kOwn = std::to_string(kUid);
// Friday 13 March 2026, 00:00 at UTC+8.
constexpr int64_t kFriday = 1773331200;

// Gives one moment inside each battle phase, a little after its start so that a rounding at the
// boundary cannot matter. Phases 0, 1 and 2 are 12:00:00, 17:01:00 and 20:01:00; from phase 3 on
// each phase takes 300 seconds counted from 21:00, so phase 4 is 21:00 + 300 + 10 seconds =
// 21:05:10. The default branch expects phase 3 or higher.
int64_t momentOf(int phase) {
    switch (phase) {
    case 0:
        return kFriday + 12 * 3600;
    case 1:
        return kFriday + 17 * 3600 + 60;
    case 2:
        return kFriday + 20 * 3600 + 60;
    default:
        return kFriday + 21 * 3600 + (phase - 3) * 300 + 10;
    }
}

// Holds the steps the tests share. A test calls start() once, then open() for each city and
// battle, taps through the tap helpers and reads the scene's own members. The helpers that assert
// return void, and a fatal failure in them leaves only the helper, so callers wrap them in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
class OrderMem : public screentest::ScreenFixture {
protected:
    // The client has to be up before the world is written, since the seeding dereferences data; a
    // failed startClient returns before that. The post is the player's own rank in the league and
    // decides whether the layout may be edited. Setting the clock comes last, so the first open()
    // already sees the wanted phase.
    void start(int phase, int32_t post = W::kLeaderPost) {
        ScreenHarness::Options options;
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        // An empty registration stands in for the real home scene, so going there in open() runs
        // none of its code.
        SceneRegistry::registerScene(SCENE_STRATEGY_HOME, {});
        W::put(*data, post);
        setServerNow(momentOf(phase));
    }
    // Shows the order screen for one city and battle and returns it, or null when another scene is
    // current. Callers take the returned pointer anew after each call. The clock must be set
    // before, because the button frames and the candidate list are worked out on showing.
    OrderMemScene* open(int32_t city, int32_t battle) {
        // The parameters live on this stack frame and are passed by address, so the tick that
        // follows runs before the function returns.
        TScenePara para;
        para.arg = city;
        para.arg2 = battle;
        // Shown afresh each time, from the strategy home (a placeholder here).
        screen.showScene(SCENE_STRATEGY_HOME);
        // One tick between the two calls lets the change to the home scene take effect, so that
        // the order screen is really left and shown again.
        screen.tick();
        SceneManager::getInstance()->showScene(SCENE_ORDER_MEM, &para, true);
        screen.tick();
        return screen.currentScene<OrderMemScene>(SCENE_ORDER_MEM);
    }
    // Rows of the slot list that are not OrderMemLine are passed over, so the result holds slot
    // lines only, from top to bottom.
    std::vector<OrderMemLine*> lines(OrderMemScene* s) {
        std::vector<OrderMemLine*> out;
        for (Component* row : s->m_pSlotList->getList())
            if (auto* l = dynamic_cast<OrderMemLine*>(row))
                out.push_back(l);
        return out;
    }
    // Flattens the lines into one sequence, so index 3 is the first cell of the second line when a
    // line holds three. Each cell is expected to be an OrderMemItem, as slotUids() reads its
    // member without a check.
    std::vector<OrderMemItem*> slots(OrderMemScene* s) {
        std::vector<OrderMemItem*> out;
        for (OrderMemLine* l : lines(s))
            for (Component* c : l->m_vCells)
                out.push_back(dynamic_cast<OrderMemItem*>(c));
        return out;
    }
    // The slots' user ids in order, "" for a free one.
    std::vector<std::string> slotUids(OrderMemScene* s) {
        std::vector<std::string> out;
        for (OrderMemItem* c : slots(s))
            out.push_back(c->m_stMember.uid);
        return out;
    }
    // Rows in display order, each expected to be an OrderMemListItem. The order matters, since the
    // tests compare the sorting through candidateUids().
    std::vector<OrderMemListItem*> candidates(OrderMemScene* s) {
        std::vector<OrderMemListItem*> out;
        for (Component* row : s->m_pCandidateList->getList())
            out.push_back(dynamic_cast<OrderMemListItem*>(row));
        return out;
    }
    std::vector<std::string> candidateUids(OrderMemScene* s) {
        std::vector<std::string> out;
        for (OrderMemListItem* c : candidates(s))
            out.push_back(c->m_stMember.uid);
        return out;
    }
    // Finds the row now showing this user, or null when the roster does not list them. Tests look
    // the row up again after a tap instead of keeping the pointer, because placing and freeing can
    // change the list.
    OrderMemListItem* candidate(OrderMemScene* s, const std::string& uid) {
        for (OrderMemListItem* c : candidates(s))
            if (c->m_stMember.uid == uid)
                return c;
        return nullptr;
    }
    void tapTag(OrderMemScene* s, int tag) {
        ASSERT_TRUE(screen.tapSprite(s, tag)) << "tag " << tag;
        screen.tick();
    }
    // The row's place is relative to its list, so the list's own position goes along as the
    // offset. The row must be in view to be hit, which is why one test shortens the roster first.
    void tapCandidate(OrderMemScene* s, const std::string& uid) {
        OrderMemListItem* c = candidate(s, uid);
        ASSERT_NE(c, nullptr) << uid;
        ASSERT_TRUE(screen.tapComponent(c, s->m_pCandidateList->getX(), s->m_pCandidateList->getY())) << uid;
        screen.tick();
    }
    // Counts cells across all lines from 0, so slot number 4 on screen is index 3. A cell sits in
    // a line and the line in the list, hence both offsets are added. An index past the last cell
    // ends in the failure below.
    void tapSlot(OrderMemScene* s, size_t index) {
        size_t at = 0;
        for (OrderMemLine* line : lines(s)) {
            for (Component* c : line->m_vCells) {
                if (at++ != index)
                    continue;
                ASSERT_TRUE(screen.tapComponent(c, s->m_pSlotList->getX() + line->getX(),
                                                s->m_pSlotList->getY() + line->getY()))
                    << "slot " << index;
                screen.tick();
                // Leaving at once matters: the tap may have changed the very lines and cells these
                // loops walk, and running on would also reach the failure at the end.
                return;
            }
        }
        FAIL() << "no slot " << index;
    }
    // Taps the centre of a button placed in the dialog's layout 1. In the two-button dialog index
    // 1 confirms and index 2 cancels; the one-button dialog is closed with index 1. A null dialog
    // fails here, so a caller can pass the scene's member straight in.
    void tapDialog(StudioDialog* dialog, int index) {
        ASSERT_NE(dialog, nullptr);
        CABase* button = dialog->getBaseInLayout(1, index);
        ASSERT_NE(button, nullptr);
        screen.tap(dialog->getX() + button->getX() + button->getWidth() / 2,
                   dialog->getY() + button->getY() + button->getHeight() / 2);
        screen.tick(2);
    }
    // Blanks the last message so that a later toast() can only return text raised since. Without
    // it a message left by an earlier step could satisfy the next check, or spoil one that expects
    // no message. The hasInstance() test keeps the helper from creating the toast itself.
    void clearToast() {
        if (Toast::hasInstance() && Toast::getInstance()->m_pLabel != nullptr)
            Toast::getInstance()->m_pLabel->setString("");
    }
    // Returns whether the requests came to rest; the ticks run in both cases. Tests that expect no
    // request call it too, so that a request on its way would have been seen before they look.
    bool settle() {
        // As the screen fixture's settle, with two ticks after the replies.
        const bool done = screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick(2);
        return done;
    }
    // A missing sprite gives -99, a value no expected list contains, so it shows up as a failed
    // comparison instead of a crash.
    static int frame(CSprite* s) { return s != nullptr ? s->GetSubIndex() : -99; }
    std::vector<int> frames(OrderMemScene* s) {
        std::vector<int> out;
        for (CSprite* f : s->m_vFieldSprites)
            out.push_back(frame(f));
        return out;
    }
    // A component that was never created counts as hidden, so the check works for parts that the
    // screen makes only when needed.
    static bool shown(Component* c) { return c != nullptr && c->isVisible(); }

    // In this POSIX form the sign is reversed: CST-8 is eight hours ahead of UTC. As a fixture
    // member it is in force before the test body runs, and the times of momentOf() are local times
    // in this zone.
    lumora_test::FixedTimeZone zone{"CST-8"};
};

// The roster cell's state texts and its cover by phase; the slot cell's empty and
// filled looks, its number's place and its selection frame; a line's places.
TEST_F(OrderMem, CellsShowStateCoverSlotNumberAndPlaces) {
    ASSERT_NO_FATAL_FAILURE(start(2));
    OrderMemScene* s = open(W::kDeclaredCity, 2);
    ASSERT_NE(s, nullptr);
    CProject* project = screen.mainProject();
    const std::string city = CityBattleWorld::cityName(3);
    // Builds a member who differs only in what decides the state text and the cover. Join status 0
    // is not signed in, 1 is waiting for a place and 2 is assigned; the field is the battle
    // number, and 1 is the outer battle.
    auto member = [](int32_t state, int32_t cityId, int32_t field) {
        ORVL::TCityBattleLeaguerInfo m;
        m.uid = "40001";
        m.joinStatus = state;
        m.cityId = cityId;
        m.areaId = field;
        m.roleName = "试剑";
        m.power = 777;
        m.figureGeneralId = "10001";
        m.figureVariant = 3;
        return m;
    };
    // An uncovered row is one that can be placed in that phase. In phase 1 that is a waiting
    // member; in phase 2 a waiting member or one still in the outer battle, so {2, 2, 1} is open
    // while {2, 2, 2} is covered. In phases 0 and 4 even a waiting member is covered. The text
    // stays empty for state 2, as it is put together from city and field below.
    const struct {
        int phase;
        int32_t state;
        int32_t field;
        const char* stateText;
        bool covered;
    } rows[] = {
        {2, 2, 2, "", true},        {2, 2, 1, "", false},       {2, 0, 0, "未签到", true},
        {2, 1, 0, "待分配", false}, {1, 1, 0, "待分配", false}, {1, 2, 1, "", true},
        {4, 1, 0, "待分配", true},  {4, 2, 1, "", true},        {0, 1, 0, "待分配", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "phase " << r.phase << " state " << r.state << " field " << r.field);
        setServerNow(momentOf(r.phase));
        OrderMemListItem cell(s, project);
        ORVL::TCityBattleLeaguerInfo m = member(r.state, 3, r.field);
        cell.bindData(m);
        // For an assigned member the text is the city's name, a space and the battle: field 1
        // gives the outer battle's name and the other rows, with field 2, the inner one's.
        const std::string expected =
            r.state == 2 ? city + " " + (r.field == 1 ? "外围战" : "巷内战") : std::string(r.stateText);
        EXPECT_EQ(text(cell.m_pStateText), expected);
        EXPECT_EQ(text(cell.m_pNameText), "试剑");
        EXPECT_EQ(text(cell.m_pPowerText), "777");
        EXPECT_EQ(cell.covered(), r.covered);
        // covered() is the cell's own answer; the sprite's visibility shows that the drawing
        // follows it.
        CSprite* top = ScreenHarness::spriteOf(&cell, OrderMemListItem::kCoverTopTag);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->isVisible(), r.covered);
        EXPECT_NE(cell.m_pPortrait, nullptr);
    }
    setServerNow(momentOf(2));
    {
        SCOPED_TRACE("an empty user id changes nothing but the record");
        OrderMemListItem cell(s, project);
        ORVL::TCityBattleLeaguerInfo empty;
        cell.bindData(empty);
        // The dash is the text the cell holds before any member is bound. A roster row ignores a
        // record without a user id, whereas a slot cell takes it as a free slot, as the next
        // blocks show.
        EXPECT_EQ(text(cell.m_pStateText), "-");
        EXPECT_EQ(cell.m_pPortrait, nullptr);
    }
    // This cell is never bound. It only yields the number's base position from the layout, so the
    // checks below state offsets from it and do not depend on where the layout puts it.
    OrderMemItem probe(s, project);
    CABase* numberPlace = probe.getBaseInLayout(0, OrderMemItem::kNumberBase);
    ASSERT_NE(numberPlace, nullptr);
    const int x = numberPlace->getX();
    {
        SCOPED_TRACE("empty slot 12");
        OrderMemItem cell(s, project);
        ORVL::TCityBattleLeaguerInfo empty;
        cell.bindData(empty, 12);
        EXPECT_EQ(text(cell.m_pNameText), "待分配");
        EXPECT_FALSE(cell.m_pPowerText->isVisible());
        ASSERT_NE(cell.m_pSlotNumber, nullptr);
        EXPECT_EQ(std::string(cell.m_pSlotNumber->getString()), "12");
        // Two digits are wider than one, so the number starts further left: 6 from the base here
        // against 11 for a single digit.
        EXPECT_EQ(cell.m_pSlotNumber->getX(), x + 6);
        ASSERT_NE(cell.m_pSelectFrame, nullptr);
        cell.setSelect(true);
        EXPECT_TRUE(cell.m_pSelectFrame->isVisible());
        cell.setSelect(false);
        EXPECT_FALSE(cell.m_pSelectFrame->isVisible());
    }
    // 9 and 10 are the two sides of the step from one digit to two. A filled slot uses other
    // offsets than an empty one: slot 10 stands at base + 6 when free and at base + 9 once a
    // member is bound.
    const struct {
        int slot;
        int emptyDx;
        int filledDx;
    } numbers[] = {{1, 11, 13}, {9, 11, 13}, {10, 6, 9}};
    for (const auto& n : numbers) {
        SCOPED_TRACE(testing::Message() << "slot " << n.slot);
        OrderMemItem cell(s, project);
        ORVL::TCityBattleLeaguerInfo empty;
        cell.bindData(empty, n.slot);
        EXPECT_EQ(cell.m_pSlotNumber->getX(), x + n.emptyDx);
        ORVL::TCityBattleLeaguerInfo m = member(2, 3, 2);
        // Binding the same cell a second time shows that the offset is counted from the base and
        // not from the last position: slot 1 goes to base + 13, not base + 11 + 13.
        cell.bindData(m, n.slot);
        EXPECT_EQ(cell.m_pSlotNumber->getX(), x + n.filledDx);
    }
    {
        SCOPED_TRACE("filled slot 3");
        OrderMemItem cell(s, project);
        ORVL::TCityBattleLeaguerInfo m = member(2, 3, 2);
        cell.bindData(m, 3);
        EXPECT_EQ(std::string(cell.m_pSlotNumber->getString()), "3");
        EXPECT_EQ(cell.m_pSlotNumber->getX(), x + 13);
        EXPECT_EQ(text(cell.m_pNameText), "试剑");
        EXPECT_TRUE(cell.m_pPowerText->isVisible());
        // A slot's power is markup in two runs, the label in one colour and the number in another,
        // unlike the plain number of the roster row.
        EXPECT_EQ(text(cell.m_pPowerText), "[meta fontSize=\"16\" fontColor=\"4294962587\" /]   战力"
                                           "[meta fontSize=\"16\" fontColor=\"4294967295\" /]777");
        ASSERT_NE(cell.m_pPortrait, nullptr);
        EXPECT_EQ(cell.m_pPortrait->getX(), OrderMemItem::kPortraitX);
        EXPECT_EQ(cell.m_pPortrait->getY(), OrderMemItem::kPortraitY);
        // Selection marks a free slot only. The frame exists on a filled slot too, but asking for
        // it leaves it hidden.
        cell.setSelect(true);
        EXPECT_FALSE(cell.m_pSelectFrame->isVisible()) << "a filled slot shows no frame";
        ORVL::TCityBattleLeaguerInfo empty;
        // Binding a record without a user id to a filled cell has to undo the filled look, or the
        // slot would keep the face of the member who was removed.
        cell.bindData(empty, 3);
        EXPECT_EQ(cell.m_pPortrait, nullptr) << "freed: the portrait goes";
    }
    {
        SCOPED_TRACE("members' names as typed, in the one run of the list row's and the slot's name");
        // These two cells carry an ordinary name and give the font height and colour that the
        // special names must share, so the expected style is read from the real layout and not
        // written out again.
        ORVL::TCityBattleLeaguerInfo plain = member(2, 3, 2);
        OrderMemListItem plainRow(s, project);
        plainRow.bindData(plain);
        OrderMemItem plainSlot(s, project);
        plainSlot.bindData(plain, 3);
        for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts()) {
            SCOPED_TRACE(t.what);
            ORVL::TCityBattleLeaguerInfo m = member(2, 3, 2);
            m.roleName = t.typed;
            OrderMemListItem row(s, project);
            row.bindData(m);
            OrderMemItem slot(s, project);
            slot.bindData(m, 3);
            // Runs the same comparison for the roster row and the slot. Each name is measured
            // against the ordinary name of its own kind of cell, because the two layouts may
            // differ in style.
            for (auto [name, like] :
                 {std::pair{row.m_pNameText, plainRow.m_pNameText}, std::pair{slot.m_pNameText, plainSlot.m_pNameText}})
                EXPECT_EQ(ScreenHarness::textRuns(name),
                          ScreenHarness::typedRuns(name, t, like->getFontHeight(), like->getFrontColor()));
        }
    }
    {
        SCOPED_TRACE("a line's cells on its places 0, 1 and 2");
        OrderMemLine line(s, project);
        for (int i = 0; i < 3; ++i) {
            ORVL::TCityBattleLeaguerInfo empty;
            // Each call adds one cell to the line, and the second argument becomes its number,
            // counted from 1.
            line.bindData(empty, i + 1);
        }
        ASSERT_EQ(line.m_vCells.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // Layout entries count from 0 while slot numbers count from 1, so place 0 holds slot
            // 1.
            CABase* place = line.getBaseInLayout(0, i);
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(line.m_vCells[i]->getX(), place->getX());
            EXPECT_EQ(line.m_vCells[i]->getY(), place->getY());
            EXPECT_EQ(static_cast<OrderMemItem*>(line.m_vCells[i])->m_nIndex, i + 1);
        }
    }
}

// Opened from the strategy set screen's parameters by a leader: the slots by
// capacity, the candidates by phase and their order, the decided start.
TEST_F(OrderMem, ShowsTheSlotsAndCandidatesOfTheChosenBattle) {
    ASSERT_NO_FATAL_FAILURE(start(2));
    {
        SCOPED_TRACE("shown first without parameters: city 0, battle 0");
        // This has to come before the first open(). The scene keeps its city and battle when it is
        // shown without parameters, as checked further down, so zeros can be seen only while none
        // were ever given.
        SceneManager::getInstance()->showScene(SCENE_ORDER_MEM, nullptr, true);
        screen.tick();
        OrderMemScene* s = screen.currentScene<OrderMemScene>(SCENE_ORDER_MEM);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nCityId, 0);
        EXPECT_EQ(s->m_nFightType, 0);
        EXPECT_TRUE(slots(s).empty());
        EXPECT_EQ(text(s->m_pCapacityLabel), "0个成员");
        EXPECT_TRUE(candidates(s).empty()) << "in phase 2 no candidate for city 0, whose entries are the unplaced";
        SCOPED_TRACE("without a battle the leader's save sends nothing and says why");
        ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kAdjustTag));
        ASSERT_TRUE(s->m_bEditing);
        clearToast();
        ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kSaveTag));
        EXPECT_EQ(toast(), "请先选择要布阵的战场");
        EXPECT_EQ(s->m_pOkCancelDialog, nullptr) << "no confirmation to answer";
        // Pumping first gives a wrongly sent request time to arrive, so the empty list afterwards
        // means that nothing was sent.
        ASSERT_TRUE(settle());
        EXPECT_TRUE(screen.requestsOf(CMD_LAYOUT_CITY_BATTLE).empty());
    }
    OrderMemScene* s = open(W::kDeclaredCity, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->m_bEditing);
    EXPECT_TRUE(shown(s->m_pAdjustButton));
    EXPECT_FALSE(shown(s->m_pSaveButton));
    EXPECT_FALSE(shown(s->m_pResetButton));
    EXPECT_FALSE(shown(s->m_pHintLabel));
    EXPECT_EQ(s->m_pHintLabel->getX(), OrderMemScene::kHintX);
    EXPECT_EQ(s->m_pHintLabel->getY(), OrderMemScene::kHintY);
    EXPECT_EQ(text(s->m_pBattleNameLabel), "巷内战");
    EXPECT_EQ(text(s->m_pCapacityLabel), "7个成员");
    // Three cells fill a line and the rest goes into a last, shorter one: capacity 7 gives 3, 3
    // and 1.
    std::vector<size_t> perLine;
    for (OrderMemLine* l : lines(s))
        perLine.push_back(l->m_vCells.size());
    EXPECT_EQ(perLine, (std::vector<size_t>{3, 3, 1}));
    std::vector<int> numbers;
    for (OrderMemItem* c : slots(s))
        numbers.push_back(c->m_nIndex);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Members already laid out take the first slots in order, and free slots fill up the capacity:
    // 2 members and 5 empty cells make 7.
    EXPECT_EQ(slotUids(s), (std::vector<std::string>{kOwn, W::kInner, "", "", "", "", ""}));
    // The roster is not limited to the chosen battle: kOuter stands in battle 1 and is listed
    // beside the two who already hold slots here.
    EXPECT_EQ(candidateUids(s), (std::vector<std::string>{W::kOuter, kOwn, W::kInner}))
        << "phase 2: only those placed in city 3, assigned, by power";
    {
        SCOPED_TRACE("showing again from the home screen keeps the city and battle");
        SceneManager::getInstance()->showScene(SCENE_ORDER_MEM, nullptr, true);
        screen.tick();
        // The same object comes back, which is why its fields can carry the earlier choice over.
        EXPECT_EQ(screen.currentScene<OrderMemScene>(SCENE_ORDER_MEM), s);
        EXPECT_EQ(s->m_nCityId, W::kDeclaredCity);
        EXPECT_EQ(s->m_nFightType, 2);
        EXPECT_EQ(text(s->m_pCapacityLabel), "7个成员");
    }
    // The capacity in the data is held between 0 and 100 before it is used. The largest int gives
    // 100 slots and the smallest gives none, and the label shows the limited number, so neither
    // the cell count nor the text follows an extreme value.
    const struct {
        int32_t battle;
        const char* label;
        size_t slotCount;
    } capacities[] = {{3, "0个成员", 0}, {4, "100个成员", 100}, {5, "0个成员", 0}, {1, "3个成员", 3}};
    for (const auto& c : capacities) {
        SCOPED_TRACE(testing::Message() << "battle " << c.battle << " (INT32_MAX on 4, INT32_MIN on 5)");
        s = open(W::kDeclaredCity, c.battle);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(text(s->m_pCapacityLabel), c.label);
        EXPECT_EQ(slots(s).size(), c.slotCount);
    }
    setServerNow(momentOf(1));
    s = open(W::kDeclaredCity, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(slotUids(s), (std::vector<std::string>{W::kOuter, "", ""}));
    // Join status outranks power: the three groups come one after the other, and power sorts only
    // within a group. Members of another city and those not signed in are listed as well, unlike
    // in phase 2.
    EXPECT_EQ(candidateUids(s), (std::vector<std::string>{W::kWaitingHigh, W::kWaitingLow, W::kOuter, kOwn, W::kInner,
                                                          W::kOtherCity, W::kAbsent, W::kAbsentNoPower}))
        << "phase 1: everyone; waiting, assigned, absent; by power (none counts 0)";
}

// Battle selection by phase and holding, with the frames; the first selection
// without a phase check; reselecting drops unsaved changes; frames stay put.
TEST_F(OrderMem, SelectsBattlesByPhaseAndHolding) {
    ASSERT_NO_FATAL_FAILURE(start(1));
    const std::string refused = "该时间段无法布阵该战场";
    const std::string heldOuter = "您已占领该城池，无法参与外围战";
    for (int phase = 0; phase <= 6; ++phase) {
        for (bool held : {false, true}) {
            const int32_t city = held ? W::kHeldCity : W::kDeclaredCity;
            for (int32_t battle = 1; battle <= 5; ++battle) {
                SCOPED_TRACE(testing::Message()
                             << "phase " << phase << (held ? " held" : " challenging") << " battle " << battle);
                // Set before open(), since the frames are computed when the screen is shown and do
                // not follow the clock afterwards.
                setServerNow(momentOf(phase));
                // Opened on battle 3, which needs no phase check.
                OrderMemScene* s = open(city, 3);
                ASSERT_NE(s, nullptr);
                ASSERT_EQ(s->m_nFightType, 3);
                EXPECT_EQ(s->m_bHoldsCity, held);
                // Frame 0 is a battle that can be chosen, 1 the chosen one and 2 a closed one. All
                // start closed. In phase 1 a holder may choose battles 2 to 5, a challenger only
                // battle 1; in phase 2 battles 2 to 5 are open to both. A closed battle stays at 2
                // even when it is the current one, as battle 3 does for a challenger in phase 1.
                std::vector<int> opened(5, 2);
                if (phase == 1)
                    opened = held ? std::vector<int>{2, 0, 1, 0, 0} : std::vector<int>{0, 2, 2, 2, 2};
                else if (phase == 2)
                    opened = std::vector<int>{2, 0, 1, 0, 0};
                EXPECT_EQ(frames(s), opened) << "frames on showing";
                clearToast();
                // The five battle buttons carry the tags 2 to 6, so battle 1 is tag 2.
                ASSERT_NO_FATAL_FAILURE(tapTag(s, battle + 1));
                bool allowed;
                std::string wanted;
                // Holding the city is checked ahead of the phase: battle 1 gives its own message
                // in each phase, also in those where nothing can be laid out.
                if (held && battle == 1) {
                    allowed = false;
                    wanted = heldOuter;
                } else if (held) {
                    // A holder defends the inner battles and may arrange them in both phases. A
                    // challenger gets the outer battle in phase 1 and the rest in phase 2.
                    allowed = phase == 1 || phase == 2;
                } else {
                    allowed = battle == 1 ? phase == 1 : phase == 2;
                }
                if (!allowed && wanted.empty())
                    wanted = refused;
                // The message is what tells a refusal apart when battle 3 is tapped, since it is
                // already current: outside the open phases the battle number is 3 either way, but
                // the refusal still appears.
                EXPECT_EQ(toast(), allowed ? "" : wanted);
                EXPECT_EQ(s->m_nFightType, allowed ? battle : 3);
                if (allowed) {
                    // After a permitted tap the frame 1 moves to the tapped battle and the other
                    // open ones fall back to 0. Battle 4 in phase 2 gives 2, 0, 0, 1, 0; battle 1
                    // for a challenger in phase 1 gives 1, 2, 2, 2, 2.
                    std::vector<int> after(5, 2);
                    for (int i = 0; i < 5; ++i) {
                        const int chosen = i == battle - 1 ? 1 : 0;
                        if (phase == 1)
                            after[i] = held ? (i == 0 ? 2 : chosen) : (i == 0 ? chosen : 2);
                        else
                            after[i] = i == 0 ? (!held && chosen ? 1 : 2) : chosen;
                    }
                    EXPECT_EQ(frames(s), after);
                }
            }
        }
    }
    {
        SCOPED_TRACE("the selected battle again reloads it, dropping what was placed");
        setServerNow(momentOf(2));
        OrderMemScene* s = open(W::kDeclaredCity, 2);
        ASSERT_NE(s, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kAdjustTag));
        ASSERT_TRUE(s->m_bEditing);
        // kOuter takes the first free slot, index 2, behind the two stored members. Nothing is
        // saved, so the reload that follows has something to drop.
        ASSERT_NO_FATAL_FAILURE(tapCandidate(s, W::kOuter));
        ASSERT_EQ(slotUids(s)[2], W::kOuter);
        // Tag 3 is battle 2, the one already shown. The tap is not ignored but loads the stored
        // layout again, which also puts the candidate's field back to 1.
        ASSERT_NO_FATAL_FAILURE(tapTag(s, 3));
        EXPECT_EQ(slotUids(s)[2], "");
        EXPECT_EQ(candidate(s, W::kOuter)->m_stMember.areaId, 1);
        EXPECT_TRUE(s->m_bEditing) << "edit mode ends only when shown again";
        const std::vector<int> before = frames(s);
        setServerNow(momentOf(4));
        screen.tick(3);
        EXPECT_EQ(frames(s), before) << "the frames do not follow the phase while shown";
    }
}

// Permission, editing, placing and freeing with their toasts, save and reset.
TEST_F(OrderMem, EditsSavesAndResetsTheLayout) {
    ASSERT_NO_FATAL_FAILURE(start(2, 4));
    OrderMemScene* s = open(W::kDeclaredCity, 2);
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("position 4 may not edit");
        ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kAdjustTag));
        EXPECT_EQ(toast(), "帮主和副帮主可以调整布阵");
        EXPECT_FALSE(s->m_bEditing);
        clearToast();
        ASSERT_NO_FATAL_FAILURE(tapSlot(s, 0));
        EXPECT_EQ(toast(), "帮主/副帮主可进行布阵");
        clearToast();
        ASSERT_NO_FATAL_FAILURE(tapCandidate(s, W::kOuter));
        EXPECT_EQ(toast(), "帮主/副帮主可进行布阵");
    }
    // The rank is changed while the screen is open, without showing it again, and the next tap
    // already follows it: the post is read at the moment of the tap. Position 5 may edit, 4 may
    // not.
    data->m_stLeagueData.players.front().position = 5;
    clearToast();
    ASSERT_NO_FATAL_FAILURE(tapCandidate(s, W::kOuter));
    EXPECT_EQ(toast(), "点击下方【调整】按钮进行布阵") << "a vice leader not editing";
    ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kAdjustTag));
    ASSERT_TRUE(s->m_bEditing);
    EXPECT_FALSE(shown(s->m_pAdjustButton));
    EXPECT_TRUE(shown(s->m_pSaveButton));
    EXPECT_TRUE(shown(s->m_pResetButton));
    EXPECT_TRUE(shown(s->m_pHintLabel));
    EXPECT_EQ(text(s->m_pHintLabel), "点击头像移除人员");
    {
        SCOPED_TRACE("placing and freeing");
        clearToast();
        // The player's own member already holds slot 0 of this battle, so a second tap on the
        // candidate must not add them twice.
        ASSERT_NO_FATAL_FAILURE(tapCandidate(s, kOwn));
        EXPECT_EQ(toast(), "该玩家已分配");
        clearToast();
        // Tapping a free slot only gives a hint and does not reserve it. The candidate tapped next
        // goes to index 2, the first free slot, and not to index 3.
        ASSERT_NO_FATAL_FAILURE(tapSlot(s, 3));
        EXPECT_EQ(toast(), "请选择右侧待分配玩家布阵");
        ASSERT_NO_FATAL_FAILURE(tapCandidate(s, W::kOuter));
        EXPECT_EQ(slotUids(s), (std::vector<std::string>{kOwn, W::kInner, W::kOuter, "", "", "", ""}));
        EXPECT_EQ(candidate(s, W::kOuter)->m_stMember.areaId, 2) << "the candidate shows the battle";
        // Placing changes the scene's working copy of the candidate as well as the visible row,
        // and the two must agree.
        EXPECT_EQ(s->m_mapCandidates[W::kOuter].areaId, 2);
        ASSERT_NO_FATAL_FAILURE(tapSlot(s, 0));
        // The list kept for saving closes the gap at once: without the first of three members it
        // holds the other two in slot order.
        EXPECT_EQ(s->m_vLayoutUids, (std::vector<std::string>{W::kInner, W::kOuter}));
        EXPECT_EQ(s->m_mapCandidates[kOwn].joinStatus, 2);
        // A freed member is not simply set to waiting. In phase 2 they stay assigned, status 2,
        // but to battle 1; the last block shows the other outcome in phase 1.
        EXPECT_EQ(s->m_mapCandidates[kOwn].areaId, 1) << "phase 2: back to the outer battle";
        EXPECT_EQ(candidate(s, kOwn)->m_stMember.areaId, 1);
    }
    {
        SCOPED_TRACE("save: dialog, 262 with the filled slots in order, an error keeps the layout");
        // The reply has to be in place before the dialog is confirmed, as the confirmation is what
        // sends the request. This one carries an error code.
        screen.server()->scenario().setReply(CMD_LAYOUT_CITY_BATTLE,
                                             standin::bareReply(CMD_LAYOUT_CITY_BATTLE, W::record(kOwn), 1012).reply);
        ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kSaveTag));
        ASSERT_NE(s->m_pOkCancelDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(s->m_pOkCancelDialog).find("确认设置么？"), std::string::npos);
        ASSERT_NO_FATAL_FAILURE(tapDialog(s->m_pOkCancelDialog, 1));
        ASSERT_TRUE(settle());
        const auto sent = screentest::lastRequestRecord<ORVL::TLayoutCityBattleIn>(screen, CMD_LAYOUT_CITY_BATTLE);
        EXPECT_EQ(sent.uid, kOwn);
        EXPECT_EQ(sent.leagueId, std::to_string(CityBattleWorld::kOwnLeague));
        EXPECT_EQ(sent.cityId, W::kDeclaredCity);
        EXPECT_EQ(sent.areaId, 2);
        EXPECT_EQ(sent.memberUids, (std::vector<std::string>{W::kInner, W::kOuter})) << "the freed slot skipped";
        std::string error;
        // The expected text comes from the client's own error table, so the check holds whatever
        // the wording is.
        getErrMsg(1012, error);
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(s->m_pOkDialog).find(error), std::string::npos);
        EXPECT_EQ(s->m_vLayoutUids, (std::vector<std::string>{W::kInner, W::kOuter})) << "kept as edited";
        EXPECT_TRUE(s->m_bEditing);
        // Closes the error dialog so that the next taps start from the plain edit screen.
        ASSERT_NO_FATAL_FAILURE(tapDialog(s->m_pOkDialog, 1));
    }
    {
        SCOPED_TRACE("saved again: the reply toasts and reloads from the new record, editing stays");
        screen.server()->scenario().setReply(
            CMD_LAYOUT_CITY_BATTLE,
            standin::bareReply(CMD_LAYOUT_CITY_BATTLE, W::savedRecord(kOwn, {W::kInner, W::kOuter})).reply);
        // Requests of earlier steps stay in the record, so the check compares the count before and
        // after instead of expecting a fixed number.
        const size_t before = screen.requestsOf(CMD_LAYOUT_CITY_BATTLE).size();
        ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kSaveTag));
        ASSERT_NO_FATAL_FAILURE(tapDialog(s->m_pOkCancelDialog, 1));
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen.requestsOf(CMD_LAYOUT_CITY_BATTLE).size(), before + 1);
        EXPECT_EQ(toast(), "调整成功");
        EXPECT_TRUE(s->m_bEditing);
        // After the reload the members stand from slot 0 without a gap, although slot 0 had been
        // freed before saving.
        EXPECT_EQ(slotUids(s), (std::vector<std::string>{W::kInner, W::kOuter, "", "", "", "", ""}));
    }
    {
        SCOPED_TRACE("cancel sends nothing; all slots free send an empty list");
        const size_t before = screen.requestsOf(CMD_LAYOUT_CITY_BATTLE).size();
        ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kSaveTag));
        ASSERT_NO_FATAL_FAILURE(tapDialog(s->m_pOkCancelDialog, 2));
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen.requestsOf(CMD_LAYOUT_CITY_BATTLE).size(), before);
        ASSERT_NO_FATAL_FAILURE(tapSlot(s, 0));
        // The second tap is on index 1 and not on 0 again: freeing a slot leaves it empty in its
        // place and does not move the others up while editing.
        ASSERT_NO_FATAL_FAILURE(tapSlot(s, 1));
        ASSERT_TRUE(s->m_vLayoutUids.empty());
        ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kSaveTag));
        ASSERT_NO_FATAL_FAILURE(tapDialog(s->m_pOkCancelDialog, 1));
        ASSERT_TRUE(settle());
        const auto sent = screentest::lastRequestRecord<ORVL::TLayoutCityBattleIn>(screen, CMD_LAYOUT_CITY_BATTLE);
        // An empty layout is a valid save. It differs from the case without a battle, where no
        // request goes out at all.
        EXPECT_TRUE(sent.memberUids.empty());
    }
    {
        SCOPED_TRACE("reset asks, and its OK reloads the stored layout in edit mode");
        ASSERT_NO_FATAL_FAILURE(tapCandidate(s, W::kOuter));
        ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kResetTag));
        ASSERT_NE(s->m_pOkCancelDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(s->m_pOkCancelDialog).find("确认重置么？"), std::string::npos);
        ASSERT_NO_FATAL_FAILURE(tapDialog(s->m_pOkCancelDialog, 1));
        EXPECT_TRUE(s->m_bEditing);
        // The stored record holds the two members from the success reply set above, not the empty
        // list last sent: a reset goes back to what the record says, not to the player's last
        // action.
        EXPECT_EQ(s->m_vLayoutUids, (std::vector<std::string>{W::kInner, W::kOuter})) << "the stored record";
    }
    {
        SCOPED_TRACE("capacity 0: every placement is full");
        setServerNow(momentOf(2));
        // Opening again ends edit mode, so the adjust button has to be tapped once more. kOuter
        // could be placed in phase 2, which leaves the capacity as the reason for the refusal.
        s = open(W::kDeclaredCity, 3);
        ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kAdjustTag));
        clearToast();
        ASSERT_NO_FATAL_FAILURE(tapCandidate(s, W::kOuter));
        EXPECT_EQ(toast(), "人员已满");
    }
    {
        SCOPED_TRACE("phase 1: a candidate not signed in; a freed member waits again");
        setServerNow(momentOf(1));
        // A short roster, so that every candidate cell is in view.
        for (const std::string& uid :
             {std::string(W::kWaitingLow), std::string(W::kOtherCity), std::string(W::kInner), kOwn})
            data->m_stCityBattleLeague.leaguers.erase(uid);
        s = open(W::kDeclaredCity, 1);
        EXPECT_FALSE(s->m_bEditing) << "shown again: out of edit mode";
        ASSERT_EQ(candidateUids(s),
                  (std::vector<std::string>{W::kWaitingHigh, W::kOuter, W::kAbsent, W::kAbsentNoPower}));
        ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kAdjustTag));
        clearToast();
        // The refusal concerns the member's own status, so the slots stay as they were even though
        // two of them are free.
        ASSERT_NO_FATAL_FAILURE(tapCandidate(s, W::kAbsent));
        EXPECT_EQ(toast(), "该玩家未签到");
        EXPECT_EQ(slotUids(s), (std::vector<std::string>{W::kOuter, "", ""}));
        ASSERT_NO_FATAL_FAILURE(tapCandidate(s, W::kWaitingHigh));
        EXPECT_EQ(slotUids(s), (std::vector<std::string>{W::kOuter, W::kWaitingHigh, ""}));
        ASSERT_NO_FATAL_FAILURE(tapSlot(s, 0));
        // In phase 1 the outer battle is the one being laid out, so a freed member has no other
        // battle to fall back to and returns to status 1.
        EXPECT_EQ(s->m_mapCandidates[W::kOuter].joinStatus, 1) << "phase 1: waiting again";
        // kWaitingHigh headed the list when the screen was opened. It has a slot now and kOuter
        // has none, so the roster was sorted again after the edits.
        EXPECT_EQ(candidateUids(s).front(), W::kOuter) << "waiting ones first, the higher power first";
    }
}

// The member order screen while editing, as a player sees it.
TEST_F(OrderMem, ScreenshotWhileEditing) {
    ASSERT_NO_FATAL_FAILURE(start(2));
    OrderMemScene* s = open(W::kDeclaredCity, 2);
    ASSERT_NE(s, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapTag(s, OrderMemScene::kAdjustTag));
    ASSERT_NO_FATAL_FAILURE(tapCandidate(s, W::kOuter));
    // Drawing real pixels is switched on only after the taps, and the two ticks after it draw the
    // edited state before the picture is taken.
    screen.setPixels(true);
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("order-editing", "city-battle");
    EXPECT_TRUE(shot.ok()) << shot.problem;
}

} // namespace ordermemtest
