// The elite stage tip on a host scene of the test's own: the texts, frames and
// buttons of fight and chest stages, the award lines by award type, the notice
// mark, and the buttons by real taps.
#include "elite_screen.h"

#include "CAction.h"
#include "CSprite.h"
#include "ConfigManager.h"
#include "StudioModel.h"

namespace elitetest {

// Checks what the elite stage tip shows and does for a picked stage by driving a real tip, circle
// and host scene, then reading the tip's labels and sprites. showHost fills the player, shows a
// host and builds the items; show hands an item to the host's callback, which updates the tip and
// selects the item in the circle, and the picked index comes back through setCurrItem. Taps travel
// the other way, from a sprite to the host's counters. A host must exist before the helpers that
// read it are used, and blocks inside a case build on what earlier blocks left.
class EliteTipTest : public EliteScreenTest {
protected:
    CElitePvePointTip* tip() { return host->tip; }
    CSprite* sprite(int tag) { return ScreenHarness::spriteOf(tip(), tag); }
    // Calls the host's callback directly instead of posting PVE_REFRESH_PANEL. The callback
    // ignores a null item, so an index for which the circle gives none would leave the previous
    // stage's texts in place.
    void show(int index) { host->updatePveLevelItem(item(index)); }
    void tapButton(int tag) {
        // The tip's own position is passed along because the sprite lies inside the tip, at (80,
        // 310) on the screen. A failed ASSERT_TRUE leaves only this helper, and the calling case
        // goes on.
        ASSERT_TRUE(screen.tapSprite(tip(), tag, tip()->getX(), tip()->getY())) << "sprite " << tag;
        screen.tick();
    }
    ConfigManager* config() { return root()->getConfigManager(); }
    // The arguments go type, id, count: award(9, equip, 5) is five pieces of the equipment with
    // the id equip.
    ORVL::TAwardCF award(int32_t type, int32_t id, int32_t count) {
        ORVL::TAwardCF a;
        a.type = type;
        a.id = id;
        a.count = count;
        return a;
    }
};

TEST_F(EliteTipTest, FightAndChestStages) {
    // Frontier 8: index 7 the current fight; chests at 4 (opened) and 9 (locked).
    showHost(30, 8);
    // Cleared first, so that the one record added below is the only one: stage 2 must give 3/5 at
    // index 1, while indexes 0 and 7 fall back to 0/5.
    data()->m_stProfile.heroLvl.bossStats.clear();
    ORVL::THeroBossStat stat;
    stat.stage = 2;
    stat.challengeCount = 3;
    data()->m_stProfile.heroLvl.bossStats.push_back(stat);
    // Both buttons are looked up once and read again after each show: changing stages toggles the
    // visibility of the same sprites.
    CSprite* claim = sprite(CElitePvePointTip::kClaimButton);
    CSprite* fight = sprite(CElitePvePointTip::kFightButton);
    ASSERT_NE(claim, nullptr);
    ASSERT_NE(fight, nullptr);
    // Titles count fights, not rows. Index 7 has the chest at index 4 before it, so it is the
    // seventh fight although it is the eighth row.
    const struct {
        const char* name;
        int index;
        std::string title, count;
    } fights[] = {
        {"a boss stage without statistics", 0, "第1关", "0/5"},
        {"a boss stage fought three times", 1, "第2关", "3/5"},
        {"the current fight, numbered among fights only", 7, "第7关", "0/5"},
    };
    for (const auto& f : fights) {
        SCOPED_TRACE(f.name);
        show(f.index);
        EXPECT_EQ(text(tip()->m_pTitleLabel), f.title);
        EXPECT_EQ(text(tip()->m_pCountLabel), f.count);
        EXPECT_EQ(text(tip()->m_pCostLabel1), "1");
        EXPECT_EQ(text(tip()->m_pCostLabel2), "1");
        EXPECT_EQ(text(tip()->m_pAwardTitle), "随机掉落");
        EXPECT_FALSE(claim->isVisible());
        EXPECT_TRUE(fight->isVisible());
        EXPECT_TRUE(fight->isFocusable());
        EXPECT_EQ(host->currItem, f.index);
        // The circle's selection must move with the tip, since the host updates both from the same
        // callback.
        EXPECT_EQ(host->circle->m_pSelItem, item(f.index));
    }
    {
        SCOPED_TRACE("a locked fight is never shown");
        ASSERT_EQ(item(8)->getLevelStatus(), LEVEL_LOCKED);
        // Index 8 lies one past the current row 7. The tip ignores the call, so the title and the
        // index are still those of the last row of the table above; this block has to run directly
        // after that loop.
        show(8);
        EXPECT_EQ(text(tip()->m_pTitleLabel), "第7关");
        EXPECT_EQ(host->currItem, 7);
    }
    // A chest's state comes from comparing its index plus one with the frontier: 5 against 8 is
    // claimed, 10 against 8 is out of reach, 10 against 10 can be claimed and 15 against 10 is
    // again out of reach.
    const struct {
        const char* name;
        int frontier, index;
        std::string count;
        int frame;
        bool live;
    } chests[] = {
        {"a claimed chest", 8, 4, "1/1", 2, false},
        {"a chest beyond the frontier", 8, 9, "0/1", 3, false},
        {"the chest to claim now", 10, 9, "0/1", 0, true},
        {"a chest past the frontier's end", 10, 14, "0/1", 3, false},
    };
    for (const auto& c : chests) {
        SCOPED_TRACE(c.name);
        // Only the profile's stage moves here; the items keep the states they got for frontier 8.
        // Index 9 is therefore a locked item in both of its rows, and the button turning live
        // shows that the tip goes by the profile.
        data()->m_stProfile.heroLvl.currentStage = c.frontier;
        show(c.index);
        EXPECT_EQ(text(tip()->m_pTitleLabel), "奖励关");
        EXPECT_EQ(text(tip()->m_pAwardTitle), "奖     励");
        EXPECT_EQ(text(tip()->m_pCountLabel), c.count);
        EXPECT_EQ(text(tip()->m_pCostLabel1), "0");
        EXPECT_EQ(text(tip()->m_pCostLabel2), "0");
        EXPECT_TRUE(claim->isVisible());
        EXPECT_FALSE(fight->isVisible());
        EXPECT_EQ(claim->GetSubIndex(), c.frame);
        // The press effect and the focus go together with frame 0: a chest that is claimed or out
        // of reach still shows its button, but as a dead one.
        EXPECT_EQ(claim->m_bPressEffect, c.live);
        EXPECT_EQ(claim->isFocusable(), c.live);
        EXPECT_EQ(host->currItem, c.index);
    }
}

TEST_F(EliteTipTest, AwardLinesByType) {
    // Frontier 6 matters because the tip refuses locked fights: rows 0 and 3, shown below, must
    // already be passed.
    showHost(30, 6); // indexes 0 to 4 passed or opened
    // A reference, so the edits below reach the configuration itself. The items were built before
    // them, and the expected lines rely on the tip taking the awards from the configuration at
    // each show.
    auto& rows = data()->m_stConfData.heroLvls;
    ASSERT_FALSE(data()->m_stConfData.equipments.empty());
    ASSERT_FALSE(data()->m_stConfData.speciesInfos.empty());
    // Any existing id will do, as the expected names and colours are asked from the same
    // configuration; the two asserts above keep begin() from being read on an empty map.
    const int32_t equip = data()->m_stConfData.equipments.begin()->first;
    const int32_t general = data()->m_stConfData.speciesInfos.begin()->first;
    StringItem** lines = tip()->m_pAwardLabels;
    auto colourOf = [](StringItem* l) { return l->getFrontColor(); };
    {
        SCOPED_TRACE("item, equipment of count 5, general; a fourth award is not shown");
        // Equipment is the odd one: its count of 5 is shown as x1, while the item and the general
        // keep their counts of 2 and 3.
        rows[0].awards = {award(1, CampaignBuilder::kAwardItem, 2), award(9, equip, 5), award(8, general, 3),
                          award(1, CampaignBuilder::kAwardItem, 9)};
        show(0);
        EXPECT_EQ(text(lines[0]), "金疮药  x2");
        EXPECT_EQ(colourOf(lines[0]), 0xFFFF9933u);
        EXPECT_EQ(text(lines[1]), config()->getCommItemName(9, equip) + "  x1");
        EXPECT_EQ(colourOf(lines[1]), static_cast<uint32_t>(config()->getEquipmentColor(equip)));
        EXPECT_EQ(text(lines[2]), config()->getCommItemName(8, general) + "  x3");
        EXPECT_EQ(colourOf(lines[2]), static_cast<uint32_t>(config()->getPetNameColor(general, 0)));
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(lines[i]->isVisible()) << i;
    }
    {
        SCOPED_TRACE("type 18 and an unknown type; the third line stays hidden");
        // Type 18 borrows the name of equipment, type 9, but keeps its count of 4 and the plain
        // item colour. The unknown type still takes up a line, which is visible and empty; a line
        // without an award is hidden.
        rows[0].awards = {award(18, equip, 4), award(5, 7, 1)};
        show(0);
        EXPECT_EQ(text(lines[0]), config()->getCommItemName(9, equip) + "  x4");
        EXPECT_EQ(colourOf(lines[0]), 0xFFFF9933u);
        EXPECT_EQ(text(lines[1]), "");
        EXPECT_TRUE(lines[1]->isVisible());
        EXPECT_FALSE(lines[2]->isVisible());
    }
    {
        SCOPED_TRACE("the chest row 4's item follows the master the player chose");
        ORVL::THeroLvlCF& chest = rows[4];
        chest.id = 4;
        chest.awards = {award(1, CampaignBuilder::kEliteItem, 2)};
        const std::string chosen = config()->getCommItemName(1, CampaignBuilder::kEliteItemOther) + "  x2";
        const std::string usual = config()->getCommItemName(1, CampaignBuilder::kEliteItem) + "  x2";
        // Were the two names equal, the loop below would pass even if the item were never swapped.
        ASSERT_NE(chosen, usual);
        const struct {
            int32_t master;
            std::string name;
        } masters[] = {{1, chosen}, {0, usual}, {2, usual}};
        for (const auto& m : masters) {
            SCOPED_TRACE(m.master);
            data()->m_stProfile.masterId = m.master;
            show(4);
            EXPECT_EQ(text(lines[0]), m.name);
            EXPECT_EQ(colourOf(lines[0]), 0xFFC12FDB);
        }
        // The fight gets the chest's id and award, and master 1 is set again, so the kind of row
        // is the one difference left. The usual name and the plain colour must come back.
        rows[3].id = 4;
        rows[3].awards = {award(1, CampaignBuilder::kEliteItem, 2)};
        data()->m_stProfile.masterId = 1;
        show(3);
        EXPECT_EQ(text(lines[0]), usual) << "a fight row is no chest";
        EXPECT_EQ(colourOf(lines[0]), 0xFFFF9933u);
    }
}

TEST_F(EliteTipTest, ButtonsByTapsAndTheNoticeMark) {
    // The record of 5 equals the chest's index plus one, which makes the claim button live; the
    // first tap depends on it.
    showHost(30, 5); // index 4, a chest, to claim now
    show(4);
    tapButton(CElitePvePointTip::kClaimButton);
    EXPECT_EQ(host->claims, 1);
    tip()->setBtnCanTouch(false);
    tapButton(CElitePvePointTip::kClaimButton);
    EXPECT_EQ(host->claims, 1) << "buttons are dead during the chest animation";
    tip()->setBtnCanTouch(true);
    tapButton(CElitePvePointTip::kClaimButton);
    EXPECT_EQ(host->claims, 2);
    // A passed fight swaps the claim button for the fight button. The claim count is compared once
    // more at the end, to show that neither the fight nor the team tap counted as a claim.
    show(0);
    tapButton(CElitePvePointTip::kFightButton);
    EXPECT_EQ(host->fights, 1);
    tapButton(CElitePvePointTip::kTeamButton);
    EXPECT_EQ(host->teams, 1);
    EXPECT_EQ(host->claims, 2);

    {
        SCOPED_TRACE("the notice mark follows the formation notice check");
        CAction* mark = tip()->m_pTeamMark;
        ASSERT_NE(mark, nullptr);
        CSprite* team = sprite(CElitePvePointTip::kTeamButton);
        EXPECT_EQ(mark->getX(), team->getX());
        EXPECT_EQ(mark->getY(), team->getY() - mark->getHeight() / 2);
        // A copy, put back below. The cleared team forces the mark on; with the player's own team
        // the expected value is asked from checkPetFlag, because the case does not fix that
        // answer.
        auto saved = data()->m_stLoginData.team;
        data()->m_stLoginData.team.clear();
        ASSERT_TRUE(data()->checkPetFlag(true, 0)) << "an empty team slot";
        tip()->showNotify();
        EXPECT_TRUE(mark->isVisible());
        data()->m_stLoginData.team = saved;
        const bool flag = data()->checkPetFlag(true, 0);
        tip()->showNotify();
        EXPECT_EQ(mark->isVisible(), flag);
    }
    {
        SCOPED_TRACE("a tip without a scene does nothing on taps");
        // The second tip goes to the same place, so the host's own tip is hidden first to keep it
        // from taking the tap.
        tip()->setVisible(false);
        auto* lone = new CElitePvePointTip(screen.mainProject(), nullptr, nullptr);
        lone->setPosition(80, 310);
        host->append(lone);
        // Shows a fight, so that there is a fight button to tap. The host's count must stay at the
        // 1 left by the earlier tap.
        lone->updatePveLevelItem(item(0));
        ASSERT_TRUE(screen.tapSprite(lone, CElitePvePointTip::kFightButton, 80, 310));
        screen.tick();
        EXPECT_EQ(host->fights, 1);
        // Taken out of the host before it is deleted, in the order the host's destructor uses for
        // its own tip, so that the scene keeps no pointer to a dead child.
        host->remove(lone);
        delete lone;
    }
}

TEST_F(EliteTipTest, AnUnknownKindIsAChest) {
    CampaignBuilder campaign = CampaignPlayer::builder();
    campaign.eliteStages(6).eliteRecord(3);
    // The kind must change before fill and setItems, because the items take their type from the
    // filled rows; showHost leaves no room for that, so its steps are written out here.
    campaign.edit([](ORVL::TConfData& conf) { conf.heroLvls[1].lvlType = 7; });
    CampaignPlayer::fill(*data(), campaign);
    host = new EliteHost(screen.mainProject());
    screen.show(host);
    screen.tick();
    setItems(3);
    CPveLevelItem* odd = item(1);
    EXPECT_TRUE(odd->isChest());
    // With frontier 3, index 1 is one row before the current one. As a chest it becomes opened,
    // where a fight would become passed.
    EXPECT_EQ(odd->getLevelStatus(), LEVEL_BOX_OPENED) << "before the frontier, as a chest";
    EXPECT_EQ(text(odd->m_pNameLabel), "");
    ASSERT_NE(odd->m_pHeadAction, nullptr);
    EXPECT_EQ(odd->m_pHeadAction->getWidth(), 64) << "the opened chest head of object 883";
    show(1);
    EXPECT_EQ(text(tip()->m_pTitleLabel), "奖励关");
    EXPECT_EQ(text(tip()->m_pCountLabel), "1/1");
    {
        SCOPED_TRACE("heads and names by kind and state");
        CPveLevelItem* boss = item(2);
        EXPECT_EQ(text(boss->m_pNameLabel), "青城掌门");
        EXPECT_EQ(boss->m_pNameLabel->getFrontColor(),
                  static_cast<uint32_t>(config()->getPetNameColor(CampaignBuilder::eliteMonster(2, 2), 0)));
        ASSERT_NE(boss->m_pHeadAction, nullptr);
        CPveLevelItem* locked = item(3);
        ASSERT_NE(locked->m_pHeadAction, nullptr);
        EXPECT_EQ(locked->m_pHeadAction->getWidth(), 62) << "the locked head of object 885";
        CPveLevelItem* gold = item(4);
        EXPECT_EQ(text(gold->m_pNameLabel), "金宝箱");
        EXPECT_EQ(gold->m_pHeadAction->getWidth(), 66) << "a closed chest";
        Component* oldHead = gold->m_pHeadAction;
        // Index 4 already has this state, as it lies two rows past the current one. The pointer
        // comparison shows that updateItem does not rebuild the head without need.
        gold->setLevelStatus(LEVEL_BOX_LOCKED);
        gold->updateItem();
        EXPECT_EQ(gold->m_pHeadAction, oldHead) << "the same state keeps the head";
        gold->setLevelStatus(LEVEL_BOX_OPENED);
        gold->updateItem();
        EXPECT_EQ(gold->m_pHeadAction->getWidth(), 64);
        EXPECT_FALSE(gold->m_pNameLabel->isVisible()) << "the name shows only while selected";
        // Until here the selection was on index 1, from show(1). Selecting the chest turns on its
        // name and selection sprite, switches the base to frame 1 and enlarges the head to 1.2.
        host->circle->updateItemSel(gold);
        EXPECT_TRUE(gold->m_pNameLabel->isVisible());
        EXPECT_TRUE(gold->m_pSelSprite->isVisible());
        EXPECT_EQ(gold->m_pBaseSprite->GetSubIndex(), 1);
        EXPECT_FLOAT_EQ(gold->m_pHeadAction->getScaleX(), 1.2f);
    }
}

} // namespace elitetest

namespace elitetest {

// A project without the circle's, the items' and the tip's pictures and layout:
// everything is made, drawn and tapped without them.
class EliteMissingArtTest : public EliteScreenTest {
protected:
    // SetUp calls this before the client starts, so the edit is in the project when the screen is
    // first built.
    void editOptions(ScreenHarness::Options& options) override {
        options.editDemoProject = [](StudioProject& project) {
            // The actions are emptied but the sprite entries stay, so the indexes of all other
            // sprites still hold.
            for (size_t sprite : {686u, 707u, 883u, 885u, 1757u})
                if (sprite < project.sprites.size())
                    project.sprites[sprite].actions.clear();
            for (size_t scene : {259u, 260u})
                if (scene < project.scenes.size()) {
                    // One empty layout layer replaces the scene's layers: a layout is still found,
                    // but it has no elements.
                    StudioMapLayer empty;
                    empty.layout = true;
                    project.scenes[scene].layers = {empty};
                }
        };
    }
};

TEST_F(EliteMissingArtTest, MissingPicturesAndBasesAreSkipped) {
    // Frontier 5 makes index 4 the chest to claim and index 6 a locked fight, so both kinds of
    // head are tried without their pictures.
    showHost(12, 5);
    CPveMapComponent* circle = host->circle;
    for (CAction* ring : circle->m_pRings)
        EXPECT_EQ(ring, nullptr);
    EXPECT_EQ(circle->m_vClouds.size(), 20u);
    EXPECT_EQ(circle->m_vClouds[0]->m_pCloudAction, nullptr);
    CPveLevelItem* chest = item(4);
    EXPECT_EQ(chest->m_pHeadAction, nullptr);
    EXPECT_EQ(chest->m_pBaseSprite, nullptr);
    ASSERT_NE(chest->m_pNameLabel, nullptr);
    EXPECT_EQ(item(6)->m_pHeadAction, nullptr) << "a locked fight without its lock picture";
    EXPECT_EQ(host->tip->m_pTeamMark, nullptr);
    host->updatePveLevelItem(chest);
    EXPECT_EQ(text(host->tip->m_pTitleLabel), "奖励关");
    EXPECT_EQ(text(host->tip->m_pCountLabel), "0/1");
    host->tip->setBtnCanTouch(true);
    host->tip->showNotify();
    circle->setFocusPveItem(8);
    circle->createVictoryAction();
    // The victory movement has to finish without pictures too; the limit of 60 ticks turns a
    // movement that never ends into a failure instead of a hang.
    ASSERT_TRUE(screen.tickUntil([&] { return !circle->m_bVictoryMoving; }, 60));
    // The point lies below the circle, which ends at y 300, and inside the screen area that starts
    // at the tip's corner. The counters only go up, so a sum of 0 means that none was called.
    screen.tap(400, 400);
    screen.tick(2);
    EXPECT_EQ(host->claims + host->fights + host->teams, 0);
}

} // namespace elitetest
