// The bag's walk on "play", after the login road, in one client and with the
// player as "play" holds it: the home's bag button opens the bag, where an item
// is used (122, its award on the award pop-up), the box pair is opened (122,
// then 96 for the box messages) and opened again from the result pop-up, and a
// package is looked into; the tab row leads through the store, the fragments,
// the pool (into an open pool's upgrade and back) and fusion back to the bag;
// the back key returns to the home. Then the formation opens the second
// general's worn book, replaces it (30) and takes the new one off (31), and
// places a beauty (40), opens its pop-up, replaces and takes it off (41). Every
// request is answered by "play" with code 0.
#include "bag_screen.h"

#include "BeautyChangeScene.h"
#include "BeautyInfoPanel.h"
#include "BeautyItem.h"
#include "BookSkillChangeScene.h"
#include "BookSkillItem.h"
#include "BookSkillPanel.h"
#include "CCommAwardPanel.h"
#include "CNewHomeScene.h"
#include "EquipFusionScene.h"
#include "EquipPartScene.h"
#include "EquipPoolItem.h"
#include "EquipPoolScene.h"
#include "EquipPoolUpgradeScene.h"
#include "EquipStoreScene.h"
#include "PetMainScene.h"

namespace bagtest {

// The formation's sprites: the beauty, and a general's first book slot.
const int kBeautySlot = 10;
// Sprite numbers on PetMainScene's window. Slot 15 is what the book request later reports as
// bookSlot 1.
const int kFirstBookSlot = 15;

// The fixture adds only two tap helpers. Its single test is one continuous session: each block
// starts from the scene, pop-ups and answer counts the block before it left, so blocks can't be
// reordered or dropped alone.
class BagWalkTest : public BagScreenTest {
protected:
    // Checks that the sprite exists before tapping, so a wrong number is reported as such and not
    // as a tap without effect. A fatal assertion leaves only this helper and the test body runs
    // on, which is why callers check the scene or pop-up they expect next.
    void tapOn(StudioWindow* s, int sprite) {
        ASSERT_NE(ScreenHarness::spriteOf(s, sprite), nullptr) << sprite;
        tapSprite(s, sprite);
        screen.tick(2);
    }
    // Checks the scene but not the sprite. It serves any button that changes the scene, the
    // upgrade's back button included.
    void tapTab(SceneBase* s, int tab) {
        ASSERT_NE(s, nullptr);
        tapSprite(s, tab);
        screen.tick(2);
    }
};

TEST_F(BagWalkTest, TheHomesBagUsesOpensAndLooksIntoItemsAndItsTabsLeadOn) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    tapSprite(h, 4);
    screen.tick(2);
    MyBagScene* b = bag();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SCENE_MY_BAG, history().back());
    // The back target, not the order of visits, decides where the back key leads at the end of the
    // tab row.
    EXPECT_EQ(SCENE_HOME, b->m_nBackTargetScene);
    ASSERT_NE(rowOf(standin::kPlayBagPill), nullptr);
    // Nothing has been tapped yet, so this is the selection the scene makes itself on opening.
    EXPECT_EQ(standin::kPlayBagPill, b->m_stSelectedItem.itemId) << "the heaviest of play's bag first";
    {
        SCOPED_TRACE("an item used");
        tapRow(standin::kPlayBagPill, EquipItem2::kUseSprite);
        // Waits for the reply before looking at the award pop-up, which the reply opens.
        ASSERT_TRUE(pumpUntilAnswered(CMD_USE_ITEM));
        screen.tick(2);
        EXPECT_EQ(standin::kPlayBagPill, lastRequest<ORVL::TUseItemParamIn>(CMD_USE_ITEM).itemId);
        ASSERT_TRUE(open(b, b->m_pAwardPanel));
        // The open pop-up takes the back key before the scene does; a second press would leave the
        // bag.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(open(b, b->m_pAwardPanel));
        EXPECT_EQ(b, bag()) << "the key closed the pop-up only";
    }
    {
        SCOPED_TRACE("the box pair opened, then opened again");
        tapRow(standin::kPlayBoxItem, EquipItem2::kUseSprite);
        // The count runs over the whole walk, not from this tap: the pill took the first answer to
        // the command, the box takes the second and opening again the third. Another item used
        // earlier would shift these numbers.
        ASSERT_TRUE(pumpUntilAnswered(CMD_USE_ITEM, 2));
        // The messages come with a second command of their own, so the rows are counted only after
        // that reply too.
        ASSERT_TRUE(pumpUntilAnswered(CMD_LOAD_WORLD_MSG));
        screen.tick(2);
        OpenBoxRetPanel* box = b->m_pOpenBoxPanel;
        ASSERT_TRUE(open(b, box));
        EXPECT_EQ(standin::kPlayBagPill, box->m_pAwardItem->m_stRealAward.id);
        EXPECT_EQ(1u, msgRows(box).size()) << "play's box message";
        tapPanelSprite(box, OpenBoxRetPanel::kOpenAgainSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_USE_ITEM, 3));
        screen.tick(2);
        const auto again = lastRequest<ORVL::TUseItemParamIn>(CMD_USE_ITEM);
        EXPECT_EQ(standin::kPlayBoxItem, again.itemId);
        // Both sides could be 0 and still be equal, so the next check also demands a real sale id.
        EXPECT_EQ(data()->getSaleId(standin::kPlayBoxItem, 1), again.saleId);
        EXPECT_NE(0, again.saleId);
        EXPECT_TRUE(open(b, box));
        tapPanelSprite(box, OpenBoxRetPanel::kCloseSprite);
        EXPECT_FALSE(open(b, box));
    }
    {
        SCOPED_TRACE("a package looked into");
        // The row's area opens the detail, where the use sprite of the same row would send the use
        // command.
        tapRow(standin::kPlayBagPackage, EquipItem2::kAreaSprite);
        EXPECT_TRUE(open(b, b->m_pBagDetail));
        EXPECT_EQ(standin::kPlayBagPackage, b->m_pBagDetail->m_stPacket.item.itemId);
        EXPECT_EQ(1, b->m_pBagDetail->m_nPacketCount);
        // Counts rows, not contents: two contents share one row, so the size is 1.
        EXPECT_EQ(1u, b->m_pBagDetail->m_pContentList->getList().size()) << "its two contents in one row";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(open(b, b->m_pBagDetail));
    }
    {
        SCOPED_TRACE("the tab row");
        tapTab(b, equiptabs::kStoreTab);
        auto* store = screen.currentScene<EquipStoreScene>(SCENE_EQUIP_STORE);
        ASSERT_NE(store, nullptr);
        // The store takes over the home as its back target instead of the bag it was opened from;
        // the pool and the bag are checked for the same.
        EXPECT_EQ(SCENE_HOME, store->m_nBackTargetScene);
        tapTab(store, equiptabs::kPartTab);
        auto* parts = screen.currentScene<EquipPartScene>(SCENE_EQUIP_PART);
        ASSERT_NE(parts, nullptr);
        tapTab(parts, equiptabs::kPoolTab);
        auto* pool = screen.currentScene<EquipPoolScene>(SCENE_EQUIP_POOL);
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(SCENE_HOME, pool->m_nBackTargetScene);
        // An open pool's card leads to its upgrade, whose back button returns.
        EquipPoolItem* card = nullptr;
        // Keeps the first open card and passes over later ones: with closed, open, open it takes
        // the second. If none is open, card stays null and the assertion below stops the test.
        for (EquipPoolItem* c : pool->m_vPoolItems)
            if (card == nullptr && c->m_bOpen)
                card = c;
        ASSERT_NE(card, nullptr) << "play opens some pools at the player's level";
        // The card's own position goes along with the sprite, since the card stands somewhere
        // inside the pool scene.
        tapSprite(card, EquipPoolItem::kEnterButton, card->getX(), card->getY());
        screen.tick(2);
        auto* upgrade = screen.currentScene<EquipPoolUpgradeScene>(SCENE_EQUIP_POOL_UPGRADE);
        ASSERT_NE(upgrade, nullptr);
        tapTab(upgrade, EquipPoolUpgradeScene::kBack);
        // Fetched again because the upgrade scene stood in between; the earlier pointer is not
        // relied on.
        pool = screen.currentScene<EquipPoolScene>(SCENE_EQUIP_POOL);
        ASSERT_NE(pool, nullptr) << "back on the pool";
        tapTab(pool, EquipPoolScene::kFusionTab);
        auto* fusion = screen.currentScene<EquipFusionScene>(SCENE_EQUIP_FUSION);
        ASSERT_NE(fusion, nullptr);
        tapTab(fusion, EquipFusionScene::kBagTab);
        b = bag();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(SCENE_HOME, b->m_nBackTargetScene);
        const std::vector<ESceneIndex> shown = history();
        // Guards the iterator arithmetic below: end() - 5 is valid only with five entries or more.
        ASSERT_GE(shown.size(), 5u);
        // Only the last five entries count, since the login, the home and the first bag come
        // before them. Pool is followed directly by fusion, so the detour into the upgrade and
        // back leaves no entry.
        EXPECT_EQ((std::vector<ESceneIndex>{SCENE_EQUIP_STORE, SCENE_EQUIP_PART, SCENE_EQUIP_POOL, SCENE_EQUIP_FUSION,
                                            SCENE_MY_BAG}),
                  std::vector<ESceneIndex>(shown.end() - 5, shown.end()));
    }
    // One press reaches the home although four tab scenes were visited since the first bag.
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    EXPECT_NE(home(), nullptr) << "back to the home";

    // The formation outfits the second general (team position 2).
    TScenePara formation;
    formation.mode = 100;
    showAfresh(SCENE_PET_MAIN, &formation, true);
    PetMainScene* f = screen.currentScene<PetMainScene>(SCENE_PET_MAIN);
    ASSERT_NE(f, nullptr);
    // The index counts from 0, so 1 selects the general at team position 2.
    f->refresh(1);
    screen.tick();
    // Kept as the reference for the rest of the walk: the book request must carry this id, and the
    // beauty block checks that the same general is still selected.
    const int32_t general = f->m_nCurPetId;
    {
        SCOPED_TRACE("the worn book's pop-up, replaced on the change scene by an idle book (30)");
        tapOn(f, kFirstBookSlot);
        BookSkillPanel* panel = f->m_pBookSkillPanel;
        ASSERT_TRUE(panel->isOpen());
        ASSERT_TRUE(screen.tapSprite(panel, BookSkillPanel::kReplaceSprite, panel->getX(), panel->getY()));
        screen.tick(2);
        auto* change = screen.currentScene<BookSkillChangeScene>(SCENE_BOOK_SKILL_CHANGE);
        ASSERT_NE(change, nullptr);
        const std::vector<BookSkillItem*> offered = rowsOf<BookSkillItem>(change->m_pList);
        ASSERT_FALSE(offered.empty());
        // Read before the tap, because the reply leads back to the formation and the change
        // scene's rows should not be touched after that.
        const int32_t book = offered.front()->getBookId();
        tapRowSprite(change->m_pList, offered.front(), BookSkillItem::kEquipSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_ESCOTERICA_CHANGE));
        screen.tick(2);
        const auto sent = lastRequest<ORVL::TSetEscotericaParamIn>(CMD_ESCOTERICA_CHANGE);
        EXPECT_EQ(book, sent.bookId);
        EXPECT_EQ(general, sent.generalId);
        EXPECT_EQ(1, sent.bookSlot);
        f = screen.currentScene<PetMainScene>(SCENE_PET_MAIN);
        ASSERT_NE(f, nullptr) << "back on the formation";
    }
    {
        SCOPED_TRACE("the new book's pop-up takes it off (31)");
        // Selects the second general again, whichever one the formation shows on its return.
        f->refresh(1);
        screen.tick();
        tapOn(f, kFirstBookSlot);
        BookSkillPanel* panel = f->m_pBookSkillPanel;
        ASSERT_TRUE(panel->isOpen());
        ASSERT_TRUE(screen.tapSprite(panel, BookSkillPanel::kTakeOffSprite, panel->getX(), panel->getY()));
        screen.tick();
        ASSERT_TRUE(pumpUntilAnswered(CMD_ESCOTERICA_DOWN));
        EXPECT_FALSE(panel->isOpen());
    }
    {
        SCOPED_TRACE("a beauty placed (40), its pop-up, replace, take off (41)");
        f->refresh(1);
        screen.tick();
        ASSERT_EQ(general, f->m_nCurPetId);
        // The beauty place is still empty, so the tap leads straight to the change scene; once it
        // is filled, the same tap opens the pop-up.
        tapOn(f, kBeautySlot);
        auto* change = screen.currentScene<BeautyChangeScene>(SCENE_BEAUTY_CHANGE);
        ASSERT_NE(change, nullptr);
        const std::vector<BeautyItem*> offered = rowsOf<BeautyItem>(change->m_pList);
        ASSERT_FALSE(offered.empty());
        tapRowSprite(change->m_pList, offered.front(), BeautyItem::kPlaceSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_BEAUTY_CHANGE));
        screen.tick(2);
        f = screen.currentScene<PetMainScene>(SCENE_PET_MAIN);
        ASSERT_NE(f, nullptr) << "back on the formation";
        f->refresh(1);
        screen.tick();
        tapOn(f, kBeautySlot);
        BeautyInfoPanel* panel = f->m_pBeautyInfoPanel;
        ASSERT_TRUE(panel->isOpen());
        ASSERT_TRUE(screen.tapSprite(panel, BeautyInfoPanel::kReplaceSprite, panel->getX(), panel->getY()));
        screen.tick(2);
        // Both outcomes are accepted. With another free beauty the change scene opens and the back
        // key leaves it; with none the formation stays, and pressing the key there would leave the
        // formation instead.
        if (screen.currentScene<BeautyChangeScene>(SCENE_BEAUTY_CHANGE) != nullptr) {
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick(2);
        }
        f = screen.currentScene<PetMainScene>(SCENE_PET_MAIN);
        ASSERT_NE(f, nullptr);
        f->refresh(1);
        screen.tick();
        tapOn(f, kBeautySlot);
        panel = f->m_pBeautyInfoPanel;
        ASSERT_TRUE(panel->isOpen());
        ASSERT_TRUE(screen.tapSprite(panel, BeautyInfoPanel::kTakeOffSprite, panel->getX(), panel->getY()));
        screen.tick();
        ASSERT_TRUE(pumpUntilAnswered(CMD_BEAUTY_DOWN));
        EXPECT_FALSE(panel->isOpen());
    }
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    // Asked after the last ticks, so it also covers commands that no wait above named.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace bagtest
