// The stunt pop-up on the real client: rows in table order with their three
// states, the selection and its texts, the number formats, the state button's
// toast and command 252, the refresh after the reply and the scroll patterns.
#include "hall_panels_screen.h"

#include "BaseList.h"
#include "BeautyStuntPanel.h"
#include "CSprite.h"
#include "EnergyBar.h"
#include "ShellPanels.h"
#include "HelpPageCheck.h"

using namespace tessel;
using screentest::ScreenHarness;

namespace hallpanels {
namespace {

// Builds a table row whose texts are made only of placeholders, so a test can read each computed
// value from the result. A cap of 0 means no limit, and growth is what each intimate beauty beyond
// the need adds.
ORVL::TBeautyBattlefield stunt(int32_t id, int32_t need, int32_t growth, int32_t base, int32_t cap) {
    ORVL::TBeautyBattlefield s;
    s.id = id;
    s.name = "绝技" + std::to_string(id);
    s.beautiesNeeded = need;
    // x is the addition and y the number of beauties beyond the need. x stands twice so that
    // replacing just its first occurrence would fail.
    s.effectText = "${base_value}|${x}|${y}|${x}";
    s.upgradeText = "${max_value}/${external_value}";
    // The icon is stored as text and is one less than the id: stunt 5 has frame 4.
    s.icon = std::to_string(id - 1);
    s.maxValue = cap;
    s.externalValue = growth;
    s.baseValue = base;
    return s;
}

// Trailing zeros go but a zero between the point and a digit stays: 150 gives 1.5 and 105 gives
// 1.05. Whole values lose the point, and the sign is kept for -150.
TEST(BeautyHallStuntTexts, FloatStrWritesHundredths) {
    const std::pair<int64_t, const char*> rows[] = {{100, "1"},      {150, "1.5"},   {105, "1.05"},
                                                    {1234, "12.34"}, {7, "0.07"},    {0, "0"},
                                                    {10, "0.1"},     {-150, "-1.5"}, {300, "3"}};
    for (const auto& [value, want] : rows)
        EXPECT_EQ(BeautyStuntItem::getFloatStr(value), want) << value;
}

// The blocks build on one panel: the table is filled after the empty case, stunt 3 is made active,
// and the taps then move first the selection and later the active stunt. Selection and active
// state are separate, so both are checked after most steps.
TEST_F(HallPanelsScreen, BeautyHallStunts) {
    setBeauties({3, 3, 3, 3, 3, 2, 1}); // five intimate
    auto* panel = new BeautyStuntPanel(host);
    host->addToRecycleList(panel);
    auto rows = [&] {
        std::vector<BeautyStuntItem*> out;
        for (Component* c : panel->m_pList->getList())
            out.push_back(static_cast<BeautyStuntItem*>(c));
        return out;
    };
    // 0 is locked, 1 unlocked and 2 active. With five intimate beauties, needs of 2, 3, 9, 3 and
    // 10 give 1, 1, 0, 1, 0 while no stunt is active.
    auto states = [&] {
        std::vector<int> out;
        for (BeautyStuntItem* r : rows())
            out.push_back(r->getStuntState());
        return out;
    };
    auto selectFrames = [&] {
        std::vector<int> out;
        for (BeautyStuntItem* r : rows())
            out.push_back(ScreenHarness::spriteOf(r, BeautyStuntItem::kSelectSprite)->m_nSubIndex);
        return out;
    };
    {
        SCOPED_TRACE("an empty table: no rows, no selection, empty texts");
        panel->show();
        screen.tick();
        EXPECT_TRUE(host->hasPopComponent(panel));
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(panel->m_pCurrentItem, nullptr);
        // Joining the texts lets one comparison prove all three empty.
        EXPECT_EQ(text(panel->m_pRequirementText) + text(panel->m_pEffectText) + text(panel->m_pGrowthText), "");
    }

    // The ids are out of order on purpose, so a list sorted by id would fail. Stunts 3 and 4
    // differ in their cap alone, which isolates its effect.
    data->m_stConfData.beautyBattlefields = {stunt(1, 2, 1, 5, 0), stunt(3, 3, 150, 500, 0), stunt(5, 9, 10, 100, 0),
                                             stunt(4, 3, 150, 500, 700), stunt(6, 10, 10, 100, 0)};
    {
        SCOPED_TRACE("no active stunt: the first row selected, none active");
        data->m_stLoginData.beautyStunt = 0;
        panel->show();
        EXPECT_EQ(states(), (std::vector<int>{1, 1, 0, 1, 0}));
        EXPECT_EQ(selectFrames(), (std::vector<int>{1, 0, 0, 0, 0}));
        EXPECT_EQ(panel->m_pCurrentItem, rows()[0]);
        // An id that no row carries must fall back to the first row, just like 0.
        data->m_stLoginData.beautyStunt = 77;
        panel->show();
        EXPECT_EQ(states(), (std::vector<int>{1, 1, 0, 1, 0})) << "an active id outside the table";
    }

    data->m_stLoginData.beautyStunt = 3;
    panel->show();
    screen.tick();
    std::vector<BeautyStuntItem*> r = rows();
    ASSERT_EQ(r.size(), 5u);
    {
        SCOPED_TRACE("rows: table order, states, progress, icon frames, the selected row's texts");
        EXPECT_EQ(states(), (std::vector<int>{1, 2, 0, 1, 0}));
        EXPECT_EQ(selectFrames(), (std::vector<int>{0, 1, 0, 0, 0}));
        EXPECT_EQ(panel->m_pCurrentItem, r[1]);
        EXPECT_EQ(text(r[0]->m_pNameText), "绝技1");
        EXPECT_EQ(text(r[2]->m_pProgressText), "5/9");
        EXPECT_EQ(r[2]->m_pBar->m_llMaxVal, 9);
        EXPECT_EQ(r[2]->m_pBar->m_llCurVal, 5);
        EXPECT_EQ(r[0]->m_pIcon->m_nSubIndex, 0) << "unlocked: its own frame";
        // Stunt 5 has icon 4 and the table five rows, so its locked picture is frame 9.
        EXPECT_EQ(r[2]->m_pIcon->m_nSubIndex, 4 + 5) << "locked: the frame past the table's rows";
        EXPECT_NE(r[0]->m_pBar->m_pBarImg, r[2]->m_pBar->m_pBarImg) << "locked and unlocked bars differ";
        CSprite* select = ScreenHarness::spriteOf(r[0], BeautyStuntItem::kSelectSprite);
        EXPECT_EQ(r[0]->m_pIcon->getX(), select->getX() + 22);
        EXPECT_EQ(r[0]->m_pIconFrame->getY(), select->getY() + 23);
        // The row needs 3 and the player has 5; each number has a colour of its own between the
        // plain label parts.
        EXPECT_EQ(text(panel->m_pRequirementText),
                  "[meta fontSize=\"16\" fontColor=\"4207396\" /]需缠绵红颜数[meta fontSize=\"16\" "
                  "fontColor=\"12656672\" /]3[meta fontSize=\"16\" fontColor=\"4207396\" /], "
                  "已缠绵红颜[meta fontSize=\"16\" fontColor=\"1668383\" /]5");
        // Five intimate beauties less the need of 3 leave 2, and 2 x 150 = 300 is written as 3 in
        // hundredths, next to the base of 500 as 5.
        EXPECT_EQ(r[1]->getSkillEffectStr(), "5|3|2|3") << "no cap: 150 for each of two, base 500";
        EXPECT_EQ(r[3]->getSkillEffectStr(), "5|2|2|2") << "cap 700: the addition stops at 200";
        // The cap covers base and addition together: 500 + 300 would exceed 700, so 700 - 500 =
        // 200 remains.
        EXPECT_EQ(r[3]->getAddition(), 200);
        EXPECT_EQ(r[0]->getSkillEffectStr(), "5|3|3|3") << "stunt 1 counts whole numbers";
        EXPECT_EQ(r[0]->getUpdateConditionStr(), "0/1");
        EXPECT_EQ(r[3]->getUpdateConditionStr(), "7/1.5");
        EXPECT_EQ(r[2]->getSkillEffectStr(), "1|0|0|0") << "locked: no addition, none beyond";
    }

    // Row sprites are nested three deep, so the offset adds up the positions of the panel, the
    // list and the row.
    auto tapRow = [&](BeautyStuntItem* row, int sprite) {
        BaseList* list = panel->m_pList;
        ASSERT_TRUE(screen.tapSprite(row, sprite, panel->getX() + list->getX() + row->getX(),
                                     panel->getY() + list->getY() + row->getY()));
        screen.tick();
    };
    {
        SCOPED_TRACE("a tap on another row selects it and shows its texts");
        tapRow(r[2], BeautyStuntItem::kSelectSprite);
        EXPECT_EQ(panel->m_pCurrentItem, r[2]);
        EXPECT_EQ(selectFrames(), (std::vector<int>{0, 0, 1, 0, 0}));
        EXPECT_EQ(text(panel->m_pEffectText), "1|0|0|0");
        EXPECT_EQ(text(panel->m_pGrowthText), "0/0.1");
        // Selecting a row must not activate it: stunt 3 keeps state 2.
        EXPECT_EQ(states(), (std::vector<int>{1, 2, 0, 1, 0}));
    }
    {
        SCOPED_TRACE("the state button: locked toasts, active does nothing, neither sends");
        tapRow(r[2], BeautyStuntItem::kStateSprite);
        EXPECT_EQ(toast(), "当前缠绵红颜数不够，不能启用");
        // The message has to be gone before the next tap, or the empty toast expected there could
        // not be told from the old one.
        hideToast();
        tapRow(r[1], BeautyStuntItem::kStateSprite);
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(queued(), 0u);
        EXPECT_TRUE(screen.requestsOf(252).empty());
    }
    {
        SCOPED_TRACE("unlocked: command 252 with the stunt; the reply's state moves the active mark");
        // The reply's change notice sets the stunt in use (login extra, key 74).
        ORVL::TDataNotify notify;
        notify.changes[25][74] = "1";
        // The reply is queued before the tap so that it is there when the request arrives.
        screen.server()->scenario().queueReply(252, standin::bareReply(252, notify).reply);
        tapRow(r[0], BeautyStuntItem::kStateSprite);
        ASSERT_TRUE(waitForRequests(252, 1));
        ORVL::TSetBeautyBattlefieldParamIn in = lastRecord<ORVL::TSetBeautyBattlefieldParamIn>(252);
        EXPECT_EQ(in.uid, "20001");
        EXPECT_EQ(in.battlefieldId, 1);
        // The client data changed from 3 to 1 through the reply's notice; the test itself never
        // writes it here.
        EXPECT_EQ(data->m_stLoginData.beautyStunt, 1);
        // The refresh updates the rows in place: r[0], fetched before it, is still the selected
        // row afterwards.
        panel->refreshView();
        EXPECT_EQ(states(), (std::vector<int>{2, 1, 0, 1, 0}));
        EXPECT_EQ(selectFrames(), (std::vector<int>{1, 0, 0, 0, 0}));
        EXPECT_EQ(panel->m_pCurrentItem, r[0]);
    }
    {
        SCOPED_TRACE("scroll: the row at the top or centred, held to the content");
        // Rows 100 high in a view of 320: five rows give 500 of content, 180 of scroll.
        ASSERT_EQ(r[0]->getHeight(), 100);
        ASSERT_EQ(panel->m_pList->getHeight(), 320);
        struct Row {
            int32_t stunt;
            Scroll_pattern pattern;
            int32_t y;
        };
        // Table order 1, 3, 5, 4, 6.
        const Row table[] = {{3, SCROLL_TOP, 100},  {4, SCROLL_TOP, 180},    {5, SCROLL_CENTRE, 90},
                             {3, SCROLL_CENTRE, 0}, {6, SCROLL_BOTTOM, 180}, {4, SCROLL_BOTTOM, 80}};
        // Row i starts at 100 * i. Top takes that value, centre subtracts (320 - 100) / 2 = 110,
        // and bottom subtracts 220, all held to 0..180. Stunt 4 at index 3 gives 300, held to 180,
        // for top and 80 for bottom; stunt 3 centred gives -10, held to 0.
        for (const Row& t : table) {
            SCOPED_TRACE("stunt " + std::to_string(t.stunt) + " pattern " + std::to_string(t.pattern));
            panel->setBeautyStuntId(t.stunt);
            panel->setScrollPattern(t.pattern);
            panel->show();
            EXPECT_EQ(panel->m_pList->m_nViewPortY, t.y);
        }
        for (int32_t none : {99, 0}) {
            // 40 is none of the positions reached above, so any scrolling would show.
            panel->m_pList->setViewPortY(40);
            panel->setBeautyStuntId(none);
            panel->scrollList();
            EXPECT_EQ(panel->m_pList->m_nViewPortY, 40) << "stunt " << none << " scrolls nothing";
        }
        // Two rows are 200 high in a view of 320. Stunt 3 at the top would ask for 100, but there
        // is nothing to scroll.
        data->m_stConfData.beautyBattlefields.resize(2);
        panel->setBeautyStuntId(3);
        panel->setScrollPattern(SCROLL_TOP);
        panel->show();
        EXPECT_EQ(panel->m_pList->m_nViewPortY, 0) << "content shorter than the view stays at the top";
    }
    {
        SCOPED_TRACE("the help sprite opens help page 11");
        // Clears the scroll target, as 0 matches no stunt, and the next line puts the view back to
        // the top.
        panel->setBeautyStuntId(0);
        panel->m_pList->setViewPortY(0);
        screen.tick();
        ASSERT_TRUE(screen.tapSprite(panel, BeautyStuntPanel::kHelpSprite, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_TRUE(screentest::helpPageShown(host->m_pFaqPanel, host, 11));
        // The help page is hidden again so that it does not cover the stunt panel when its close
        // sprite is tapped.
        host->m_pFaqPanel->hide();
    }
    {
        SCOPED_TRACE("the close sprite hides the pop-up");
        panel->m_pList->setViewPortY(0);
        screen.tick();
        ASSERT_TRUE(screen.tapSprite(panel, BeautyStuntPanel::kCloseSprite, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_FALSE(host->hasPopComponent(panel));
    }
}

} // namespace
} // namespace hallpanels
