// The bag's walk on "play", after the login road, in one client and with the
// player as "play" holds it: the home's bag button opens the bag, where an item
// is used (122, its award on the award pop-up), the box pair is opened (122,
// then 96 for the box messages) and opened again from the result pop-up, and a
// package is looked into; the tab row leads through the store and the
// fragments and back to the bag; the back key returns to the home. Every
// request is answered by "play" with code 0.
#include "bag_screen.h"

#include <set>

#include "CCommAwardPanel.h"
#include "CNewHomeScene.h"
#include "EquipPartScene.h"
#include "EquipStoreScene.h"

namespace bagtest {

class BagWalkTest : public BagScreenTest {
protected:
    void tapTab(SceneBase* s, int tab) {
        ASSERT_NE(s, nullptr);
        tapSprite(s, tab);
        screen.tick(2);
    }
};

TEST_F(BagWalkTest, TheHomesBagUsesOpensAndLooksIntoItemsAndItsTabsLeadOn) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    // The first visit's notices and offline panel, closed by the back key.
    for (int i = 0; i < 4 && h->getPopComponentsCount() > 0; ++i) {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
    }
    ASSERT_EQ(0, h->getPopComponentsCount());
    tapSprite(h, 4);
    screen.tick(2);
    MyBagScene* b = bag();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SCENE_MY_BAG, history().back());
    EXPECT_EQ(SCENE_HOME, b->m_nBackTargetScene);
    ASSERT_NE(rowOf(standin::kPlayBagPill), nullptr);
    EXPECT_EQ(standin::kPlayBagPill, b->m_stSelectedItem.itemId) << "the heaviest of play's bag first";
    {
        SCOPED_TRACE("an item used");
        tapRow(standin::kPlayBagPill, EquipItem2::kUseSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_USE_ITEM));
        screen.tick(2);
        EXPECT_EQ(standin::kPlayBagPill, lastRequest<ORVL::TUseItemParamIn>(CMD_USE_ITEM).itemId);
        ASSERT_TRUE(open(b, b->m_pAwardPanel));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(open(b, b->m_pAwardPanel));
        EXPECT_EQ(b, bag()) << "the key closed the pop-up only";
    }
    {
        SCOPED_TRACE("the box pair opened, then opened again");
        tapRow(standin::kPlayBoxItem, EquipItem2::kUseSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_USE_ITEM, 2));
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
        EXPECT_EQ(data()->getSaleId(standin::kPlayBoxItem, 1), again.saleId);
        EXPECT_NE(0, again.saleId);
        EXPECT_TRUE(open(b, box));
        tapPanelSprite(box, OpenBoxRetPanel::kCloseSprite);
        EXPECT_FALSE(open(b, box));
    }
    {
        SCOPED_TRACE("a package looked into");
        tapRow(standin::kPlayBagPackage, EquipItem2::kAreaSprite);
        EXPECT_TRUE(b->m_pBagDetail->isOpen());
        EXPECT_EQ(1, b->m_pBagDetail->countOf("show(1001, 1)"));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(b->m_pBagDetail->isOpen());
    }
    {
        SCOPED_TRACE("the tab row");
        tapTab(b, equiptabs::kStoreTab);
        auto* store = screen.currentScene<EquipStoreScene>(SCENE_EQUIP_STORE);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(SCENE_HOME, store->m_nBackTargetScene);
        tapTab(store, equiptabs::kPartTab);
        auto* parts = screen.currentScene<EquipPartScene>(SCENE_EQUIP_PART);
        ASSERT_NE(parts, nullptr);
        tapTab(parts, equiptabs::kBagTab);
        b = bag();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(SCENE_HOME, b->m_nBackTargetScene);
        const std::vector<ESceneIndex> shown = history();
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ((std::vector<ESceneIndex>{SCENE_EQUIP_STORE, SCENE_EQUIP_PART, SCENE_MY_BAG}),
                  std::vector<ESceneIndex>(shown.end() - 3, shown.end()));
    }
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    EXPECT_NE(home(), nullptr) << "back to the home";
    std::set<uint32_t> answered;
    for (const standin::ScenarioEntry& e : standin::playScenario())
        if (e.token.empty())
            answered.insert(e.cmd);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    for (const standin::RecordedRequest& r : server().requests())
        EXPECT_EQ(answered.count(r.cmd()), 1u) << "command " << r.cmd() << " has no answer in play";
}

} // namespace bagtest
