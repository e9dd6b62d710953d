// The draws' walk on "play" as it stands, in one client, as a player goes: the
// home's shop button opens the shop on its recruit tab, where the ready
// free recruit (209) plays its effect and opens the box pop-up; the adventure
// button's tab 5 forges a piece picked from a general's own (216) and its tab 6
// boxes with Ruhua (235) under the boxing animation; the back key returns each
// time. The three screens and the forge's general picker are kept as
// screenshots under screenshots/draws/.
#include "../../comm/tests/home_screen.h"

#include "BaseList.h"
#include "CSprite.h"
#include "ChuangDangScene.h"
#include "OpenBoxRetPanel.h"
#include "RandomBeauty.h"
#include "RandomEquipNew.h"
#include "RandomGeneralNew.h"
#include "SelEquipItem.h"
#include "SelEquipPanel.h"
#include "ShopScene.h"
#include "SoulItem.h"
#include "SoulMsg.h"
#include "SoulSubItem.h"
#include "StandinForgeBoxingScenario.h"
#include "StandinRecruitScenario.h"
#include "fake_clock.h"

namespace drawstest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class DrawsWalkTest : public HomeScreenTest {
protected:
    // The screen kept as screenshots/draws/<name>.png, checked to be painted.
    void shoot(const std::string& name) {
        const bool pixelsWere = screen.pixels();
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "draws");
        screen.setPixels(pixelsWere);
        EXPECT_TRUE(shot.ok()) << name << ": " << shot.problem;
    }
    void answered(uint32_t cmd, size_t count) {
        ASSERT_TRUE(pumpUntilAnswered(cmd, count)) << "command " << cmd;
        screen.tick();
    }
    // Back key: the home on screen with nothing popped up.
    void backHome() {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        CNewHomeScene* h = home();
        ASSERT_NE(h, nullptr) << "the back key came back";
        EXPECT_EQ(h->getPopComponentsCount(), 0);
    }
    ChuangDangScene* hub() { return screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG); }
    void tapTab(int tab) {
        ChuangDangScene* c = hub();
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->tabAt(tab), nullptr) << "tab " << tab << " offered";
        tapComponent(c->tabAt(tab), c->m_pTabList->getX(), c->m_pTabList->getY());
        screen.tick();
    }

    lumora_test::FixedTimeZone m_zone{"CST-8"};
};

TEST_F(DrawsWalkTest, TheRecruitDrawForgingAndCharmBoxingOfPlay) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);

    {
        SCOPED_TRACE("the shop's recruit draw: a free recruit, its effect and the box pop-up");
        tapSprite(h, 0);
        screen.tick(2);
        auto* shop = screen.currentScene<ShopScene>(SCENE_SHOP);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->m_nShownTab, SHOP_TAB_RECRUIT);
        RandomGeneralNew* r = shop->m_pRecruitPanel;
        ASSERT_TRUE(r->isVisible());
        // Showing asked for the draw map once (214), without the indicator.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_INIT_LOTTERY_SOUL).size(), 1u);
        EXPECT_EQ(data()->m_stProfile.lotterySoulInited, 1);
        screen.tick();
        ASSERT_EQ(r->m_nFreeState, RandomGeneralNew::FREE_DRAW_READY);
        EXPECT_STREQ(r->m_pFreePriceText->getString(), "免费");
        tapSprite(r, RandomGeneralNew::kFreeSprite, r->getX(), r->getY());
        answered(CMD_NEW_LOTTERY_SOUL_1, 1);
        EXPECT_TRUE(recordOf<ORVL::TTenLotterySoulParamIn>(requestsOf(CMD_NEW_LOTTERY_SOUL_1).back()).free);
        EXPECT_EQ(r->m_nInputLockCount, 1) << "the effect plays";
        ASSERT_TRUE(screen.tickWithin(5000, [&] { return r->m_nInputLockCount == 0; }));
        ASSERT_NE(shop->m_pOpenBoxPanel, nullptr);
        ASSERT_TRUE(shop->hasPopComponent(shop->m_pOpenBoxPanel));
        const std::vector<OpenBoxRetItem*> drawn = screen.findAll<OpenBoxRetItem>(shop->m_pOpenBoxPanel);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0]->m_stRealAward.id, standin::kPlayDrawSpecies[0]);
        EXPECT_EQ(data()->m_stProfile.lotteryActs[ORVL::LOTTERY_SOUL_TEN].freeUsed, 2) << "the reply's entry stored";
        shoot("recruit");
        // The pop-up names and pictures the drawn general, not a piece of equipment.
        const std::vector<OpenBoxRetItem*> shown = screen.findAll<OpenBoxRetItem>(shop->m_pOpenBoxPanel);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->m_stRealAward.type, ORVL::AWARD_PET);
        EXPECT_EQ(std::string(shown[0]->m_pNameText->getString()),
                  data()->m_stConfData.speciesInfos.at(standin::kPlayDrawSpecies[0]).name);
        OpenBoxRetPanel* box = shop->m_pOpenBoxPanel;
        tapSprite(box, OpenBoxRetPanel::kCornerCloseSprite, box->getX(), box->getY());
        screen.tick();
        EXPECT_FALSE(shop->hasPopComponent(box));
        ASSERT_NO_FATAL_FAILURE(backHome());
    }

    {
        SCOPED_TRACE("forging: a general's own piece picked and forged");
        h = home();
        tapSprite(h, 3);
        screen.tick(2);
        // The hub opens on the sermons, which ask for their preachers under the waiting indicator.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        ASSERT_NO_FATAL_FAILURE(tapTab(SUB_SCENE_RANDOM_EQUIP));
        auto* f = dynamic_cast<RandomEquipNew*>(hub()->getCurSubScene());
        ASSERT_NE(f, nullptr);
        tapSprite(f, RandomEquipNew::kSelectSprite, f->getX(), f->getY());
        screen.tick();
        SelEquipPanel* picker = hub()->m_pSelEquipPanel;
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(hub()->hasPopComponent(picker));
        // Each general shows uncovered: the cells' scene carries the tokens' shortage cover.
        size_t cells = 0;
        for (Component* row : picker->m_pGeneralList->getList())
            for (SoulItem* c : static_cast<SoulSubItem*>(row)->m_vCells) {
                CSprite* cover = ScreenHarness::spriteOf(c, SoulItem::kCoverSprite);
                ASSERT_NE(cover, nullptr);
                EXPECT_FALSE(cover->isVisible()) << "general " << c->m_nGeneralId;
                ++cells;
            }
        EXPECT_GT(cells, 0u);
        shoot("picker");
        // The first forging general's cell, then its first piece's pick button.
        SoulItem* cell = nullptr;
        SoulSubItem* cellRow = nullptr;
        for (Component* row : picker->m_pGeneralList->getList())
            for (SoulItem* c : static_cast<SoulSubItem*>(row)->m_vCells)
                if (c->m_nGeneralId == standin::kPlayForgeGenerals[0]) {
                    cell = c;
                    cellRow = static_cast<SoulSubItem*>(row);
                }
        ASSERT_NE(cell, nullptr);
        // Its row lies below the list's view: the list is dragged up until the row shows whole.
        BaseList* generals = picker->m_pGeneralList;
        const int listX = picker->getX() + generals->getX(), listY = picker->getY() + generals->getY();
        // Rows move with the scroll: their places are where they show in the list.
        auto cellTop = [&] { return cellRow->getY() + cell->getY(); };
        for (int drag = 0; drag < 6 && cellTop() + cell->getHeight() > generals->getHeight(); ++drag) {
            screen.touchDown(listX + 10, listY + 250);
            screen.tick();
            for (int d = 20; d <= 160; d += 20) {
                screen.touchMove(listX + 10, listY + 250 - d);
                screen.tick();
            }
            screen.tick(3);
            screen.touchUp(listX + 10, listY + 90);
            screen.tick(10);
        }
        ASSERT_LE(cellTop() + cell->getHeight(), generals->getHeight()) << "the row in view";
        screen.tapRect(listX + cellRow->getX() + cell->getX(), listY + cellTop(), cell->getWidth(), cell->getHeight());
        screen.tick();
        ASSERT_EQ(picker->m_pSelectedSoulItem, cell);
        ASSERT_FALSE(picker->m_pEquipList->getList().empty());
        auto* piece = static_cast<SelEquipItem*>(picker->m_pEquipList->getList().front());
        const int32_t equipId = piece->m_nEquipId;
        tapSprite(piece, SelEquipItem::kPickSprite, picker->getX() + picker->m_pEquipList->getX() + piece->getX(),
                  picker->getY() + picker->m_pEquipList->getY() + piece->getY());
        ASSERT_TRUE(screen.tickWithin(1000, [&] { return !hub()->hasPopComponent(picker); })) << "hidden 0.1 s later";
        EXPECT_EQ(f->m_nEquipId, equipId);
        shoot("forging");
        tapSprite(f, RandomEquipNew::kForgeSprite, f->getX(), f->getY());
        answered(standin::kForgeCommand, 1);
        EXPECT_EQ(recordOf<ORVL::TForgeEquipParamIn>(requestsOf(standin::kForgeCommand).back()).equipId, equipId);
        EXPECT_EQ(toastText().rfind("少侠恭喜您获得了1件", 0), 0u) << toastText();
        EXPECT_EQ(f->m_nEquipId, 0) << "the selection cleared";
        Toast::hide();

        SCOPED_TRACE("charm boxing: a Ruhua boxing and its animation");
        ASSERT_NO_FATAL_FAILURE(tapTab(SUB_SCENE_RANDOM_BEAUTY));
        auto* b = dynamic_cast<RandomBeauty*>(hub()->getCurSubScene());
        ASSERT_NE(b, nullptr);
        tapComponent(b->m_pRuhuaButton, b->getX(), b->getY());
        answered(standin::kBoxingByItemCommand, 1);
        ASSERT_NE(b->m_pBoxingAnim, nullptr);
        EXPECT_GE(b->getComponentIndexOf(b->m_pBoxingAnim), 0) << "the animation plays";
        EXPECT_EQ(hub()->m_nInputLockCount, 1);
        shoot("boxing");
        ASSERT_TRUE(screen.tickWithin(10000, [&] { return hub()->m_nInputLockCount == 0; }));
        EXPECT_EQ(toastText(), "魅力增加" + std::to_string(standin::kPlayBoxingGain));
        Toast::hide();
        ASSERT_NO_FATAL_FAILURE(backHome());
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace drawstest
