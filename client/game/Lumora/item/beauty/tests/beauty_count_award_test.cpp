// The count award pop-up on the real client: rows by milestone, the cells of a
// packet up to the row's slots, the claim button's three looks, the toast
// below the count, the claim request and the close sprite.
#include "hall_panels_screen.h"

#include "BaseList.h"
#include "BeautyCountAwardPanel.h"
#include "CAction.h"
#include "CSprite.h"
#include "ConfDefs.h"

using namespace tessel;
using screentest::ScreenHarness;

namespace hallpanels {
namespace {

// Entries keep the order of the given pairs, so the cells of a row can later be checked by index
// against the packet that filled them.
ORVL::TPacketInfoCF packet(const std::vector<std::pair<int32_t, int32_t>>& entries) {
    ORVL::TPacketInfoCF p;
    for (const auto& [item, count] : entries) {
        ORVL::TPacketItemCF e;
        e.item.itemId = item;
        e.count = count;
        p.items.push_back(e);
    }
    return p;
}

TEST_F(HallPanelsScreen, BeautyHallCountAwards) {
    configureBeauties(12);
    setBeauties({1, 2, 3, 2}); // three pursued: state 1 does not count
    ORVL::TConfData& conf = data->m_stConfData;
    // Outer key is the milestone, inner pairs are required count to packet id. The pair with the
    // smallest count gives the row both values: milestone 4 shows need 1 with packet 599, not 9
    // with 501.
    conf.beautyCountAwards = {
        {1, {{3, 501}}},           // reached, not claimed
        {2, {}},                   // no row
        {3, {{5, 502}}},           // not reached
        {4, {{1, 599}, {9, 501}}}, // claimed; its packet is not configured
        {6, {{2, 504}}},           // more entries than the row has slots
    };
    // The id's range decides the award: 301 stays an item with id 301, 30005 becomes equipment
    // chip 5 and 20005 becomes general 5.
    conf.packetInfos[501] = packet({{301, 2}, {30005, 1}, {20005, 1}});
    conf.packetInfos[502] = packet({{302, 100000}});
    conf.packetInfos[504] = packet({{303, 1}, {304, 2}, {305, 3}, {306, 4}, {307, 5}});
    // With three pursued, milestone 4 (need 1) would be claimable; it is this entry alone that
    // gives it the claimed look.
    data->m_stProfile.beautyCntAwardsTaken = {4};

    auto* panel = new BeautyCountAwardPanel(host);
    host->addToRecycleList(panel);
    panel->show();
    screen.tick();
    ASSERT_TRUE(host->hasPopComponent(panel));
    EXPECT_EQ(host->m_nPopMaskColor, 0xA0000000u);
    EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
    EXPECT_EQ(text(panel->m_pValueText), "3/12");
    EXPECT_EQ(BeautyCountAwardPanel::getMyBeautyCount(), 3);

    std::vector<BeautyCountLine*> rows;
    // A list entry of another type becomes null here and is caught by the ASSERT_NE below before
    // anything is read from it.
    for (Component* c : panel->m_pList->getList())
        rows.push_back(dynamic_cast<BeautyCountLine*>(c));
    // Fatal, because the later cases index the rows directly.
    ASSERT_EQ(rows.size(), 4u) << "the empty milestone has no row";
    std::vector<int32_t> ids, needs, packets, cells;
    for (BeautyCountLine* row : rows) {
        ASSERT_NE(row, nullptr);
        ids.push_back(row->m_nMilestoneId);
        needs.push_back(row->m_nNeedCount);
        packets.push_back(row->m_nPacketId);
        cells.push_back(static_cast<int32_t>(row->m_vItems.size()));
    }
    // Rows follow the milestone ids; the claimed milestone 4 keeps its place and is not moved to
    // the end.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 4, 6}));
    EXPECT_EQ(needs, (std::vector<int32_t>{3, 5, 1, 2})) << "the smallest required count of each milestone";
    EXPECT_EQ(packets, (std::vector<int32_t>{501, 502, 599, 504}));
    EXPECT_EQ(cells, (std::vector<int32_t>{3, 1, 0, 3})) << "no packet, no cells; five entries, three slots";
    EXPECT_EQ(text(rows[1]->m_pTitle), "追求红颜5个");

    // Looks the sprite up in the row at each call, so a check sees its state at that moment.
    auto button = [&](int row) { return ScreenHarness::spriteOf(rows[row], BeautyCountLine::kClaimSprite); };
    {
        SCOPED_TRACE("cells: the real award, its count, its badge, on the element's place");
        const std::vector<BeautyCountItem*>& items = rows[0]->m_vItems;
        struct Want {
            int32_t type, id;
            const char* count;
            bool badge;
        };
        const Want want[] = {{ORVL::AWARD_ITEM, 301, "x2", false},
                             {ORVL::AWARD_EQUIP_CHIP, 5, "x1", true},
                             {ORVL::AWARD_PET, 5, "x1", true}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(items[i]->m_stAward.type, want[i].type);
            EXPECT_EQ(items[i]->m_stAward.id, want[i].id);
            EXPECT_EQ(text(items[i]->m_pCountText), want[i].count);
            EXPECT_EQ(items[i]->m_pBadge != nullptr, want[i].badge);
            ASSERT_NE(items[i]->m_pIcon, nullptr);
            // The slots are consecutive elements of the row's layout, so cell i belongs on element
            // kFirstCellElement + i. The icon below is placed by the cell's own layout instead.
            CABase* slot = rows[0]->getBaseInLayout(0, BeautyCountLine::kFirstCellElement + i);
            EXPECT_EQ(items[i]->getX(), slot->getX());
            EXPECT_EQ(items[i]->getY(), slot->getY());
            CABase* iconPlace = items[i]->getBaseInLayout(0, BeautyCountItem::kIconElement);
            EXPECT_EQ(items[i]->m_pIcon->getX(), iconPlace->getX());
        }
        // Sprite 1449: action 0 (a chip's badge) is 20 wide, action 1 (a general's) 21.
        EXPECT_EQ(items[1]->m_pBadge->getWidth(), 20);
        EXPECT_EQ(items[2]->m_pBadge->getWidth(), 21);
        // From the 100000 in packet 502: counted in units of 万 (10000) it reads 10.
        EXPECT_EQ(text(rows[1]->m_vItems[0]->m_pCountText), "x10万");
    }
    {
        SCOPED_TRACE("the claim button's looks");
        EXPECT_EQ(button(0)->m_nSubIndex, 0) << "claimable: as the studio scene has it";
        EXPECT_TRUE(button(0)->isFocusable());
        EXPECT_EQ(button(1)->m_nSubIndex, BeautyCountLine::kNotReachedFrame);
        // It has to stay focusable although nothing can be claimed, since the tap is what brings
        // up the toast. The claimed button gives up focus, so a tap on it does nothing.
        EXPECT_TRUE(button(1)->isFocusable());
        EXPECT_FALSE(button(1)->m_bPressEffect);
        EXPECT_EQ(button(2)->m_nSubIndex, BeautyCountLine::kClaimedFrame);
        EXPECT_FALSE(button(2)->isFocusable());
    }

    // A row's position is relative to the list and the list's to the panel, so the screen position
    // is the sum of the three. A failed ASSERT leaves just this lambda, not the test.
    auto tapClaim = [&](int row) {
        BaseList* list = panel->m_pList;
        ASSERT_TRUE(screen.tapSprite(rows[row], BeautyCountLine::kClaimSprite,
                                     panel->getX() + list->getX() + rows[row]->getX(),
                                     panel->getY() + list->getY() + rows[row]->getY()));
        screen.tick();
    };
    {
        SCOPED_TRACE("not reached: the toast, no request");
        // The two taps that must send nothing come before the real claim, while the queue is still
        // empty and the pending id still 0.
        tapClaim(1);
        EXPECT_EQ(toast(), "需追求5个红颜后方可领取");
        EXPECT_EQ(queued(), 0u);
        EXPECT_EQ(data->m_nBeautyCountAwardId, 0);
        // The next case expects an empty toast, so this one must not linger.
        hideToast();
    }
    {
        SCOPED_TRACE("claimed: nothing");
        tapClaim(2);
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(queued(), 0u);
    }
    {
        SCOPED_TRACE("reached: command 251 with the milestone, pending until the reply");
        tapClaim(0);
        // The milestone is noted as soon as the tap is handled, before any request has been seen
        // to go out.
        EXPECT_EQ(data->m_nBeautyCountAwardId, 1);
        // Must come before lastRecord, which needs a request that has already arrived.
        ASSERT_TRUE(waitForRequests(251, 1));
        ORVL::TBeautyMeetGiftIn in = lastRecord<ORVL::TBeautyMeetGiftIn>(251);
        EXPECT_EQ(in.uid, "20001");
        EXPECT_EQ(in.awardId, 1);
        EXPECT_EQ(toast(), "");
    }
    {
        SCOPED_TRACE("the close sprite hides the pop-up");
        screen.tick();
        // This sprite sits in the panel's own layout, so the panel's offset is enough.
        ASSERT_TRUE(screen.tapSprite(panel, BeautyCountAwardPanel::kCloseSprite, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_FALSE(host->hasPopComponent(panel));
    }
}

} // namespace
} // namespace hallpanels
