// The treasure and elite stages' walk on "play", one started client after the
// login road: the world map's chapter 1 opens the map treasure, map 1's chest is
// shuffled and a card claimed (it deals the chip of map 3), the treasure button
// shows the chip flying in; the shovel tips lead to the elite stages, where the
// frontier's gold chest is claimed and the circle turns on; the adventure tabs'
// elite tab opens the elite stages again.
#include <unistd.h>

#include <string>

#include "CCommAwardPanel.h"
#include "CElitePvePointTip.h"
#include "CElitePveScene.h"
#include "CElitePveLoadScene.h"
#include "CPveMapComponent.h"
#include "CPveTreasureTipPanel.h"
#include "ChuangDangScene.h"
#include "map_treasure_screen.h"

namespace treasuretest {
namespace {

// Gives one long walk what the map treasure fixture lacks: access to the elite stages scene and
// its point tip. The walk is a single case, so its scoped blocks depend on their order; the chip
// claimed in the first, for instance, is the one that flies in during the second.
class TreasureEliteWalkTest : public MapTreasureScreenTest {
protected:
    CElitePveScene* elite() { return screen.currentScene<CElitePveScene>(SCENE_ELITE_PVE); }
    // Taps one layout sprite of the point tip, handing over the tip's own position for the sprite
    // to be placed by. The fatal check leaves only this helper, so after a missing tip the calling
    // test still runs on to its next line.
    void tapTip(CElitePveScene* e, int sprite) {
        CElitePvePointTip* tip = e->m_pPointTip;
        ASSERT_NE(tip, nullptr);
        tapSprite(tip, sprite, tip->getX(), tip->getY());
        screen.tick();
    }
};

TEST_F(TreasureEliteWalkTest, FromTheWorldMapsTreasureToTheEliteStagesChest) {
    ASSERT_NE(enterHome(), nullptr);
    // Lets the login road's requests finish first, so the answers awaited below belong to the
    // walk.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    ::unlink(root()->m_pConfigManager->getLocConfigPath().c_str());
    // Taken before any chest is opened; the claim below must leave exactly one shovel fewer.
    const int32_t shovels = data()->getItemCount(CampaignBuilder::kShovel);

    // The world map's chapter 1: its art's treasure sprite opens the map treasure.
    WorldMapScene* w = showWorldMap(0, 0, 1);
    ASSERT_NE(w, nullptr);
    WorldMapPannel* page = w->getCurrPage();
    CSprite* art = nullptr;
    // The art's sprites have no names here, so the first 32 layout indices are searched by sprite
    // id. A page without art, or art without that sprite, leaves art null and the check below
    // stops the test.
    for (int i = 0; art == nullptr && page->getScene() != nullptr && i < 32; ++i) {
        CSprite* s = ScreenHarness::spriteOf(page, i);
        if (s != nullptr && s->m_nId == WorldMapPannel::kTreasureSprite)
            art = s;
    }
    ASSERT_NE(art, nullptr);
    tapComponent(art);
    screen.tick(2);
    CMapTreasureScene* t = treasure();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(CMapTreasureScene::m_WorldMapID, 1);
    // The starting count for map 1: the one card claimed below turns 2/6 into 3/6, while map 2's
    // marker is only read.
    EXPECT_EQ(text(marker(t, 1)->m_pProgressText), "2/6");
    EXPECT_EQ(text(marker(t, 2)->m_pProgressText), "3/8");

    {
        SCOPED_TRACE("map 1's chest: the shuffle, then a card claimed");
        tapMarker(t, 1);
        MapAwardPanel* chest = t->m_pMapAwardPanel;
        ASSERT_TRUE(t->hasPopComponent(chest));
        tapPanelSprite(chest, MapAwardPanel::kGetButton);
        ASSERT_EQ(t->m_nMapAwardStatus, AWARD_STATUS_CHOOSE);
        // m_bBack becomes true once the card lies face down, which is the sign to wait for before
        // a card can be picked. After the server's answer the same flag must be false again.
        ASSERT_TRUE(screen.tickWithin(3000, [&] { return chest->m_pContainer->getAwardItem(1)->m_bBack; }));
        screen.tick(20);
        tapCard(chest, 1);
        ASSERT_TRUE(pumpAnswer(CMD_PVE_MAP_AWARD, 0));
        // The tapped card's index travels as chestIndex and is also the position in the record's
        // chests, so index 1 is the second one in both places.
        const auto in = recordOf<ORVL::TPveMapAwardParamIn>(requestsOf(CMD_PVE_MAP_AWARD).back());
        EXPECT_EQ(in.mapId, 1);
        EXPECT_EQ(in.chestIndex, 1);
        const ORVL::TPveMapAward& card = record(1).chests.at(1);
        EXPECT_TRUE(card.taken);
        EXPECT_EQ(card.award.id, standin::kPlayChestChip) << "the server dealt the chip to the card";
        EXPECT_FALSE(chest->m_pContainer->getAwardItem(1)->m_bBack) << "the cards face up";
        EXPECT_EQ(data()->getItemCount(standin::kPlayChestChip), 1);
        EXPECT_EQ(data()->getItemCount(CampaignBuilder::kShovel), shovels - 1);
        EXPECT_EQ(text(marker(t, 1)->m_pProgressText), "3/6");
        dropOkDialog(t);
        chest->hide();
        screen.tick();
    }

    {
        SCOPED_TRACE("the treasure button: the new chips fly in");
        tapComponent(t->m_pXunBaoSprite);
        WorldMapTreasurePannel* chips = t->m_pTreasurePannel;
        ASSERT_TRUE(t->hasPopComponent(chips));
        EXPECT_EQ(chips->m_nWorldMapId, 1);
        EXPECT_FALSE(chips->m_vNewChipActions.empty());
        // The chip is counted only when its flight is over: below 3 while actions are pending,
        // exactly 3 once the list is empty, and by then the local configuration holds map 3 too.
        EXPECT_LT(chips->collectedChips(), 3) << "map 3's chip is not recorded yet";
        ASSERT_TRUE(screen.tickWithin(3000, [&] { return chips->m_vNewChipActions.empty(); }));
        EXPECT_EQ(chips->collectedChips(), 3) << "maps 1, 2 and 3 of chapter 1's five";
        EXPECT_EQ(data()->m_mapLocalConfig["mapchips"][3], 1);
        tapSprite(chips, WorldMapTreasurePannel::kOpenSprite, chips->getX(), chips->getY());
        EXPECT_EQ(toastText(), "收集8个地图碎片便可寻获宝物！") << "five maps never open the treasure";
        // No request may go out, which shows that the client itself refuses an incomplete set.
        EXPECT_TRUE(requestsOf(CMD_WORLD_MAP_AWARD).empty());
        tapSprite(chips, WorldMapTreasurePannel::kCloseSprite, chips->getX(), chips->getY());
        EXPECT_FALSE(t->hasPopComponent(chips));
    }

    // Declared outside the block because the gold chest step goes on with the scene reached here.
    CElitePveScene* e = nullptr;
    {
        SCOPED_TRACE("the shovel tips lead to the elite stages");
        tapComponent(t->m_pHelpBtn);
        CPveTreasureTipPanel* tips = t->m_pTreasureTipPanel;
        ASSERT_NE(tips, nullptr);
        ASSERT_TRUE(t->hasPopComponent(tips));
        tapComponent(tips->m_pEliteButton, tips->getX(), tips->getY());
        screen.tick(2);
        e = elite();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(history().back(), SCENE_ELITE_PVE);
    }

    {
        SCOPED_TRACE("the frontier's gold chest claimed; the circle turns on");
        // Items count from 0 and stages from 1. Were the frontier stage 5, the item would be 4
        // here, the profile's stage 6 after the claim, and the item 5 after the circle has turned.
        EXPECT_EQ(e->getCurrItem(), standin::kPlayEliteFrontier - 1);
        tapTip(e, 0);
        ASSERT_TRUE(pumpUntilAnswered(CMD_ELITE_PVE_MEASURE));
        // The award panel is looked for only after the answer has come and the scene has given its
        // input lock back.
        ASSERT_TRUE(screen.tickWithin(3000, [&] { return e->m_nInputLockCount == 0; }));
        screen.tick();
        ASSERT_NE(e->m_pAwardPanel, nullptr);
        ASSERT_TRUE(e->hasPopComponent(e->m_pAwardPanel));
        EXPECT_EQ(data()->m_stProfile.heroLvl.currentStage, standin::kPlayEliteFrontier + 1);
        EXPECT_EQ(data()->getItemCount(CampaignBuilder::kEliteItem), 1);
        e->m_pAwardPanel->hide();
        screen.tick();
        // The profile has already moved on with the answer, but the circle starts turning only
        // once the award panel is hidden.
        EXPECT_TRUE(e->m_pMapComponent->m_bVictoryMoving);
        ASSERT_TRUE(screen.tickWithin(3000, [&] { return !e->m_pMapComponent->m_bVictoryMoving; }));
        EXPECT_EQ(e->getCurrItem(), standin::kPlayEliteFrontier) << "the next stage is current";
    }

    {
        SCOPED_TRACE("the adventure tabs' elite tab");
        TScenePara para;
        para.arg2 = SUB_SCENE_ELITE_PVE;
        screen.showScene(SCENE_CHUANG_DANG, &para, true);
        screen.tick(2);
        auto* hub = screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG);
        ASSERT_NE(hub, nullptr);
        // The cast also proves that arg2 selected the elite tab, as another sub-scene would give
        // null.
        auto* intro = dynamic_cast<CElitePveLoadScene*>(hub->getCurSubScene());
        ASSERT_NE(intro, nullptr);
        ASSERT_TRUE(screen.tapSprite(intro, 0, intro->getX(), intro->getY()));
        screen.tick(2);
        ASSERT_NE(elite(), nullptr);
        EXPECT_EQ(history().back(), SCENE_ELITE_PVE);
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace treasuretest
