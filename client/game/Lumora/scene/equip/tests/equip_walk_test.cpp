// The equipment walk on "play", after the login road, in one client: the
// formation opens the detail pop-up of the hero's worn weapon, whose buttons
// strengthen it (26 on the strengthening scene), replace it (24 on the change
// scene) and take it off (25); an empty equipment slot leads to the change scene,
// where a piece is worn (24), and a locked book slot to the unlock pop-up (32); then the store and the
// fragment scene, shown by index, sell a piece (27) and compose a fragment kind
// (29). Every request is answered by "play" with code 0.
#include "equip_store_screen.h"

#include "BookSkillUnlockPanel.h"
#include "EquipChangeScene.h"
#include "EquipInfoPanel.h"
#include "EquipToStrongScene.h"
#include "PetMainScene.h"
#include "PlaceholderScene.h"
#include "StandinFormationScenario.h"

namespace equipstoretest {

class EquipWalkTest : public EquipStoreScreenTest {
protected:
    PetMainScene* showFormation() {
        TScenePara para;
        para.mode = 100;
        showAfresh(SCENE_PET_MAIN, &para, true);
        return screen.currentScene<PetMainScene>(SCENE_PET_MAIN);
    }
    void tapOn(StudioWindow* s, int sprite) {
        ASSERT_NE(ScreenHarness::spriteOf(s, sprite), nullptr) << sprite;
        tapSprite(s, sprite);
        screen.tick();
    }
    // The formation's weapon slot (sprite 17) on the hero opens the detail pop-up.
    EquipInfoPanel* openWornWeapon(PetMainScene* f) {
        tapOn(f, 17);
        EquipInfoPanel* detail = f->m_pEquipInfoPanel;
        return detail != nullptr && detail->isOpen() ? detail : nullptr;
    }
    // On the change scene, the first row's wear button: command 24, whose answer
    // shows the formation again with that piece worn on the part.
    void wearFirstRow(int part) {
        auto* change = screen.currentScene<EquipChangeScene>(SCENE_EQUIP_CHANGE);
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(part, change->m_nPart);
        const std::vector<EquipItem*> rows = rowsOf<EquipItem>(change->m_pList);
        ASSERT_FALSE(rows.empty());
        const int32_t piece = rows.front()->m_stInfo.equipId;
        const size_t before = requestsOf(CMD_EQUIP_CHANGE).size();
        tapRowSprite(change->m_pList, rows.front(), EquipChangeScene::kRowTagWear);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_CHANGE, before + 1));
        screen.tick(2);
        EXPECT_EQ(piece, lastRequest<ORVL::TSetEquipmentParamIn>(CMD_EQUIP_CHANGE).equipId);
        EXPECT_NE(screen.currentScene<PetMainScene>(SCENE_PET_MAIN), nullptr) << "back on the formation";
        EXPECT_EQ(piece, data()->m_vEquipGrid[0].at(part).id);
    }
    // Taps a detail pop-up button and waits for the request it sends, if any.
    void tapDetail(EquipInfoPanel* detail, int sprite) {
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(screen.tapSprite(detail, sprite, detail->getX(), detail->getY())) << sprite;
        screen.tick();
    }
};

TEST_F(EquipWalkTest, TheFormationStoreAndFragmentsReachEveryEquipmentRequest) {
    ASSERT_NE(enterHome(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));

    PetMainScene* f = showFormation();
    ASSERT_NE(f, nullptr);
    {
        SCOPED_TRACE("strengthen the worn weapon");
        EquipInfoPanel* detail = openWornWeapon(f);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(standin::kPlayWornWeapon, detail->m_stInfo.equipId);
        EXPECT_TRUE(detail->m_bShowButtons);
        tapDetail(detail, EquipInfoPanel::kStrengthenSprite);
        auto* strong = screen.currentScene<EquipToStrongScene>(SCENE_EQUIP_TO_STRONG);
        ASSERT_NE(strong, nullptr);
        tapOn(strong, EquipToStrongScene::kTagStrengthen);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_UPGRADE));
        const auto sent = lastRequest<ORVL::TUpgradeEquipmentParamIn>(CMD_EQUIP_UPGRADE);
        EXPECT_EQ(standin::kPlayWornWeapon, sent.equipId);
        screen.tick(120);
        EXPECT_EQ(4, data()->m_vEquipGrid[0].at(1).level) << "one level up";
    }
    f = showFormation();
    {
        SCOPED_TRACE("replace the worn weapon");
        EquipInfoPanel* detail = openWornWeapon(f);
        ASSERT_NE(detail, nullptr);
        tapDetail(detail, EquipInfoPanel::kReplaceSprite);
        EXPECT_FALSE(detail->isOpen());
        wearFirstRow(1);
    }
    f = showFormation();
    {
        SCOPED_TRACE("take the worn weapon off");
        EquipInfoPanel* detail = openWornWeapon(f);
        ASSERT_NE(detail, nullptr);
        tapDetail(detail, EquipInfoPanel::kTakeOffSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_DOWN));
        screen.tick();
        const auto sent = lastRequest<ORVL::TCancelEquipmentParamIn>(CMD_EQUIP_DOWN);
        EXPECT_EQ(detail->m_stInfo.equipId, sent.equipId);
        EXPECT_EQ(0u, data()->m_vEquipGrid[0].count(1)) << "the weapon is off";
    }
    {
        SCOPED_TRACE("the empty weapon slot leads to the change scene");
        tapOn(f, 17);
        wearFirstRow(1);
    }
    f = showFormation();
    {
        SCOPED_TRACE("the locked book slot of the third general");
        f->refresh(2);
        screen.tick();
        tapOn(f, 16);
        BookSkillUnlockPanel* unlock = f->m_pBookSkillUnlockPanel;
        ASSERT_TRUE(unlock->isOpen());
        EXPECT_EQ(standin::kPlayLockedBookGeneral, unlock->m_nGeneralId);
        ASSERT_TRUE(screen.tapSprite(unlock, BookSkillUnlockPanel::kConfirmSprite, unlock->getX(), unlock->getY()));
        screen.tick();
        ASSERT_TRUE(pumpUntilAnswered(CMD_ESCOTERICA_UNLOCK));
        EXPECT_FALSE(unlock->isOpen());
    }
    {
        SCOPED_TRACE("the store sells a piece");
        EquipStoreScene* s = showStore(0);
        ASSERT_NE(s, nullptr);
        std::vector<EquipItem*> rows = rowsOf<EquipItem>(s->m_pList);
        auto sellable = std::find_if(rows.begin(), rows.end(), [](EquipItem* r) { return r->m_stInfo.quality < 4; });
        ASSERT_NE(sellable, rows.end());
        const size_t before = rows.size();
        tapRowSprite(s->m_pList, *sellable, EquipItem::kSellSprite);
        tapPanelSprite(s->m_pSellPanel, EquipSellPanel::kSellSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_SALE));
        screen.tick();
        EXPECT_EQ("装备已经卖出", toastText());
        EXPECT_EQ(before - 1, rowsOf<EquipItem>(s->m_pList).size());
    }
    {
        SCOPED_TRACE("the fragments compose a piece");
        EquipPartScene* p = showParts(0);
        ASSERT_NE(p, nullptr);
        EquipPartItem* ready = nullptr;
        for (EquipPartItem* row : rowsOf<EquipPartItem>(p->m_pList))
            if (row->m_stInfo.equipId == standin::kPlayComposableChip)
                ready = row;
        ASSERT_NE(ready, nullptr);
        tapRowSprite(p->m_pList, ready, EquipPartItem::kComposeSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_PART_COMPOSE));
        screen.tick();
        EXPECT_EQ("装备合成成功", toastText());
        EXPECT_EQ(0u, data()->m_stLoginData.equipParts.count(standin::kPlayComposableChip));
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace equipstoretest
