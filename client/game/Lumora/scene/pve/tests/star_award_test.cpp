// The star award panel on the road of map 17 ("play"), headless: its rows by
// the map's box thresholds, each box's picture and state, the star text and the
// chip marks; then a claimable row through the road's box pop-up and its claim.
#include "road_screen.h"

#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "PanelLayout.h"
#include "StarAwardPanel.h"
#include "StringItem.h"

namespace roadtest {

class StarAwardTest : public RoadScreenTest {
protected:
    // Map 17's boxes: thresholds by box (0: none), packets 801 to 803.
    void boxes(int32_t t1, int32_t t2, int32_t t3) {
        // The packet ids are set even for a box with threshold 0, so the threshold alone decides
        // whether the box gets a row.
        ORVL::TPveLvlAwardBoxCF& b = data()->m_stConfData.pveMaps[17].awardBox;
        b.packetId1 = 801, b.stars1 = t1;
        b.packetId2 = 802, b.stars2 = t2;
        b.packetId3 = 803, b.stars3 = t3;
    }
    // Stores a packet of one entry under its id. A second call with the same id replaces the
    // packet, which is how box 2 later swaps item 60 for a chip.
    void packet(int32_t id, int32_t item) {
        ORVL::TPacketInfoCF p;
        p.item.itemId = id;
        ORVL::TPacketItemCF entry;
        entry.item.itemId = item;
        entry.count = 1;
        p.items.push_back(entry);
        data()->m_stConfData.packetInfos[id] = p;
    }
    // Sets the stars and the boxes taken, keyed by box number. The whole map is replaced, so boxes
    // taken in an earlier case do not linger.
    void record(int32_t stars, std::map<int32_t, int32_t> taken) {
        ORVL::TPveMapDb& r = data()->m_stProfile.pveStat.maps[17];
        r.stars = stars;
        r.boxesTaken = std::move(taken);
    }
    StarAwardPanel* panel() { return road()->m_pStarAwardPanel; }
    // Finds a row by its box number and not by its position, since a skipped box shifts the
    // positions: with boxes 1 and 3, box 3 is the second item. The tests look rows up again after
    // setData instead of keeping the pointer.
    StarAwardItem* row(int box) {
        for (StarAwardItem* item : panel()->m_vItems)
            if (item->m_nBoxIndex == box)
                return item;
        return nullptr;
    }
};

TEST_F(StarAwardTest, RowsStatesAndMarks) {
    ASSERT_NE(enterRoad(17), nullptr);
    packet(801, 60);
    packet(802, 60);
    packet(803, 60);
    {
        SCOPED_TRACE("boxes 1 and 3 only");
        boxes(3, 0, 9);
        record(0, {});
        panel()->setData(17);
        ASSERT_EQ(panel()->m_vItems.size(), 2u);
        for (int box : {1, 3}) {
            StarAwardItem* item = row(box);
            ASSERT_NE(item, nullptr) << box;
            // Bases go by box number from 0, so box 3 stands on base 2 and the place of box 2
            // stays empty.
            CABase* base = panel()->getBaseInLayout(0, box - 1);
            ASSERT_NE(base, nullptr);
            EXPECT_EQ(item->getX(), base->getX());
            EXPECT_EQ(item->getY(), base->getY());
            EXPECT_EQ(item->getWidth(), base->getWidth());
        }
        EXPECT_EQ(row(2), nullptr);
        EXPECT_EQ(std::string(row(3)->m_pNeedText->getString()), "9");
    }
    boxes(3, 6, 9);
    // The frame is 3 - box, plus 0 when locked, 3 when taken and 6 when claimable: box 2 with 7 of
    // 6 stars, not taken, gives 1 + 6 = 7. Reaching the threshold exactly is enough, as with 3 of
    // 3. Too few stars win over a taken mark, so box 1 with 2 stars stays locked either way.
    const struct {
        int box, stars;
        bool taken;
        int frame, state;
    } rows[] = {
        {1, 2, false, 2, STAR_BOX_LOCKED},    {1, 3, false, 8, STAR_BOX_CLAIMABLE}, {1, 4, true, 5, STAR_BOX_TAKEN},
        {1, 2, true, 2, STAR_BOX_LOCKED},     {2, 5, false, 1, STAR_BOX_LOCKED},    {2, 6, true, 4, STAR_BOX_TAKEN},
        {2, 7, false, 7, STAR_BOX_CLAIMABLE}, {2, 5, true, 1, STAR_BOX_LOCKED},     {3, 8, false, 0, STAR_BOX_LOCKED},
        {3, 9, false, 6, STAR_BOX_CLAIMABLE}, {3, 10, true, 3, STAR_BOX_TAKEN},     {3, 8, true, 0, STAR_BOX_LOCKED},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(testing::Message() << "box " << c.box << ", " << c.stars << " stars, taken " << c.taken);
        std::map<int32_t, int32_t> taken;
        if (c.taken)
            taken[c.box] = 0;
        record(c.stars, taken);
        panel()->setData(17);
        StarAwardItem* item = row(c.box);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->m_pBoxSprite, nullptr);
        EXPECT_EQ(item->m_pBoxSprite->GetSubIndex(), c.frame);
        EXPECT_EQ(item->getIntValue(0), c.state);
        ASSERT_NE(item->m_pStampSprite, nullptr);
        EXPECT_FALSE(item->m_pStampSprite->isVisible());
    }
    {
        SCOPED_TRACE("no record: every box locked");
        // A copy and not a reference, because the erase below destroys the record; it is put back
        // at the end for the cases that follow.
        const ORVL::TPveMapDb kept = data()->m_stProfile.pveStat.maps[17];
        data()->m_stProfile.pveStat.maps.erase(17);
        panel()->setData(17);
        // The rows come from the configured thresholds, so they stand without a record too.
        ASSERT_EQ(panel()->m_vItems.size(), 3u);
        for (StarAwardItem* item : panel()->m_vItems)
            EXPECT_EQ(item->getIntValue(0), STAR_BOX_LOCKED) << item->m_nBoxIndex;
        data()->m_stProfile.pveStat.maps[17] = kept;
    }
    {
        SCOPED_TRACE("the star text");
        record(7, {});
        panel()->setData(17);
        EXPECT_EQ(std::string(panel()->m_pStarText->getString()),
                  std::to_string(data()->getPveMapStarCount(17)) + "/" +
                      std::to_string(root()->m_pConfigManager->getPveMapStarCount(17)));
    }
    {
        SCOPED_TRACE("chip marks");
        // Three kinds of packet side by side: 801 holds a plain item, 802 holds item 305, and 803
        // is gone from the table. The box of 803 keeps its row but gets no mark.
        packet(802, 305);
        data()->m_stConfData.packetInfos.erase(803);
        panel()->setData(17);
        panel()->setData(17);
        EXPECT_EQ(screen.findAll<StarAwardItem>(panel()).size(), 3u) << "setData twice: one set of rows";
        ASSERT_EQ(panel()->m_vChipMarks.size(), 1u) << "only the packet holding a chip";
        CSprite* mark = panel()->m_vChipMarks[0];
        CABase* base = panel()->getBaseInLayout(0, 1);
        // The mark's right edge touches the left edge of the base of box 2.
        EXPECT_EQ(mark->getX(), base->getX() - mark->getWidth());
        EXPECT_EQ(mark->getY(), base->getY());
        EXPECT_FALSE(mark->isVisible());
        panel()->setNeedTip(true);
        EXPECT_TRUE(mark->isVisible());
        panel()->setNeedTip(false);
        EXPECT_FALSE(mark->isVisible());
    }
}

TEST_F(StarAwardTest, AClaimableRowThroughTheRoad) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    // The home's requests answered first: their waiting window would take the tap.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.tick(2);
    boxes(3, 6, 9);
    // With 7 stars box 1 is already taken, box 2 is claimable at 6 and box 3 is still locked at 9,
    // so one row can be claimed.
    record(7, {{1, 0}});
    r->m_pStarAwardPanel->setData(17);
    StarAwardItem* box = row(2);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->getIntValue(0), STAR_BOX_CLAIMABLE);
    // The row's position is relative to the panel, hence the panel's own position as the offset.
    tapComponent(box, panel()->getX(), panel()->getY());
    screen.tick();
    CCommAwardPanel* awards = r->m_pCommAwardPanel;
    ASSERT_TRUE(r->hasPopComponent(awards));
    EXPECT_EQ(std::string(awards->m_pTitleLabel->getString()), "该宝箱可领取");
    // Counted before the tap, so the wait below is for the answer to this claim and not to an
    // earlier request.
    const size_t sent = requestsOf(CMD_PVE_STAR_AWARD).size();
    tapSprite(awards, 1, awards->getX(), awards->getY());
    ASSERT_TRUE(pumpUntilAnswered(CMD_PVE_STAR_AWARD, sent + 1));
    const auto in = recordOf<ORVL::TGetPveLvoBoxParamIn>(requestsOf(CMD_PVE_STAR_AWARD).back());
    EXPECT_EQ(in.mapId, 17);
    EXPECT_EQ(in.boxNo, 2);
    // Runs a few more frames with the answer received, so that whatever the road does with it
    // happens inside the test.
    screen.tick(3);
}

} // namespace roadtest
