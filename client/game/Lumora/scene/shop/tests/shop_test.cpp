// The item shop on the real client after the login road on "play": its tabs,
// the list filter, order and focus, the buy-status query, the VIP and back
// buttons (ShopList); the sale cell's prices, count-down, limits and icon
// (SaleCell); the confirmation's counts, totals and the purchase with its reply
// (ShopPurchase); the triggered story (ShopStory). One started client per table.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BagDetail.h"
#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "ConfDefs.h"
#include "NoticeMsg.h"
#include "OpenBoxRetPanel.h"
#include "RandomGeneralNew.h"
#include "SaleOrder.h"
#include "ShopMsg.h"
#include "SoulMsg.h"
#include "StoryDialogPanel.h"
#include "StudioFormat.h"
#include "Toast.h"
#include "StudioDialog.h"
#include "shop_screen.h"

namespace shoptest {

namespace {

// Builds a listed sale row by forwarding to Fx::row, with defaults that put it on the items tab.
// In the cases below, goods kind 2 or 3 moves a type 1 row to tab 2, shop type 2 to tab 3 and shop
// type 3 to tab 4.
ORVL::TSaleItemCF row(int32_t saleId, int32_t shopType = 1, int32_t goodsKind = 1) {
    return Fx::row(saleId, shopType, goodsKind);
}

} // namespace

// The four fixtures add nothing of their own; every helper and all state come from ShopScreenTest,
// and the names only group the tests by subject.
class ShopList : public ShopScreenTest {};
class SaleCell : public ShopScreenTest {};
class ShopPurchase : public ShopScreenTest {};
class ShopStory : public ShopScreenTest {};

// The blocks run in order on one client, so the sale table, the buy counts, the clock and the
// scene history carry over from one to the next. A block that needs a certain table or count sets
// it itself.
TEST_F(ShopList, TabsFilterOrderFocusAndTheShopsButtons) {
    ASSERT_TRUE(enterShopper());
    {
        SCOPED_TRACE("without parameters: the recruit tab, no list, both ingot balances");
        showAfresh(SCENE_SHOP, nullptr, true);
        ASSERT_NE(shop(), nullptr);
        EXPECT_EQ(shop()->m_nShownTab, SHOP_TAB_RECRUIT);
        EXPECT_TRUE(shop()->m_pRecruitPanel->isVisible());
        EXPECT_FALSE(shop()->m_pSaleList->isVisible());
        EXPECT_TRUE(listed().empty());
        EXPECT_EQ(text(shop()->m_pBalanceText), std::to_string(Fx::kYuanBaoExtra));
        EXPECT_EQ(text(shop()->m_pBalanceText2), std::to_string(Fx::kYuanBao));
    }
    {
        SCOPED_TRACE("arg 0 opens tab 1, higher weight first, the cards never listed");
        ShopScene* s = showShop(0);
        EXPECT_EQ(s->m_nShownTab, SHOP_TAB_ITEMS);
        EXPECT_FALSE(s->m_pRecruitPanel->isVisible());
        // This is still the table the shopper starts with; the blocks below replace it through
        // setTable.
        EXPECT_EQ(listed(), (std::vector<int32_t>{Fx::kGoodsSale, Fx::kDiscountGoodsSale, Fx::kCountDownSale,
                                                  Fx::kVipLimitedSale}));
    }

    // The rows hold their times as int32 seconds, so the clock is narrowed once here and the
    // offsets are added to it.
    const int32_t now = static_cast<int32_t>(kNow);
    // The helpers take the row by value and return the changed copy, so a shared base row is never
    // altered.
    auto at = [](ORVL::TSaleItemCF r, int32_t begin, int32_t end) {
        r.startTime = begin;
        r.endTime = end;
        return r;
    };
    // Type 2 is the one that takes a used-up row off the list; types 0 and 1 leave it there.
    auto limited = [](ORVL::TSaleItemCF r, int32_t type, int32_t limit) {
        r.limitType = type;
        r.buyLimit = limit;
        return r;
    };
    // Goods kind 3 is filtered by VIP level and by price, both of which the cases push to their
    // extremes.
    auto vipPackage = [](int32_t saleId, int32_t level, int32_t price) {
        ORVL::TSaleItemCF r = row(saleId, 1, 3);
        r.vipLevel = level;
        r.price = price;
        return r;
    };
    // Shop type 3 puts the row on the sect tab, where the id list decides whether it is shown.
    auto sects = [](int32_t saleId, std::vector<int32_t> ids) {
        ORVL::TSaleItemCF r = row(saleId, 3, 1);
        r.sectIds = std::move(ids);
        return r;
    };
    // Apart from its listing flag this row is like those that are shown, so its absence can only
    // come from the flag.
    ORVL::TSaleItemCF unlisted = row(6);
    unlisted.listing = 0;
    // The row's own limit of 0 would hide it under type 2. It takes the sale id that has entries
    // in the VIP table, so when it is listed with one bought, the limit must have come from that
    // table.
    ORVL::TSaleItemCF vipLimitedType2 = limited(row(7), 2, 0);
    vipLimitedType2.limitByVip = 1;
    vipLimitedType2.saleId = Fx::kVipLimitedSale;
    // The weights at both int32 ends catch a comparison by subtraction, which would overflow and
    // turn the order round.
    ORVL::TSaleItemCF heavy = row(8);
    heavy.sortWeight = INT32_MAX;
    ORVL::TSaleItemCF light = row(9);
    light.sortWeight = INT32_MIN;
    // One filter case: the tab to open, the whole sale table, the bought counts as pairs of sale
    // id and count, and the sale ids expected in display order.
    struct Row {
        const char* name;
        int tab;
        std::vector<ORVL::TSaleItemCF> rows;
        std::vector<std::pair<int32_t, int32_t>> counts;
        std::vector<int32_t> shown;
    };
    // In the first case row 1 starts at now and row 2 ends at now, so both are in; row 3 starts a
    // second later and row 4 ended a second ago, so both are out. In the limit case 3 of 3 bought
    // drops row 2, while 2 of 3 keeps row 3. For VIP packages the highest level shown is the
    // player's own plus 4, and a price of 0 or below hides the row whatever its level.
    const Row rows[] = {
        {"both time bounds included, not one second outside",
         1,
         {at(row(1), now, now + 10), at(row(2), now - 10, now), at(row(3), now + 1, now + 10),
          at(row(4), now - 10, now - 1), at(row(5), INT32_MIN, INT32_MAX), unlisted},
         {},
         {1, 2, 5}},
        {"limit type 2: limit 0 never, used up not, one left listed",
         1,
         {limited(row(1), 2, 0), limited(row(2), 2, 3), limited(row(3), 2, 3), limited(row(4), 2, INT32_MAX)},
         {{2, 3}, {3, 2}, {4, INT32_MAX}},
         {3}},
        {"limit type 2 from the VIP table: two allowed at VIP 2, two counted",
         1,
         {vipLimitedType2},
         {{Fx::kVipLimitedSale, 2}},
         {}},
        {"limit type 2 from the VIP table with one counted",
         1,
         {vipLimitedType2},
         {{Fx::kVipLimitedSale, 1}},
         {Fx::kVipLimitedSale}},
        {"limit types 0 and 1 used up stay listed",
         1,
         {limited(row(1), 0, 3), limited(row(2), 1, 3)},
         {{1, 3}, {2, INT32_MAX}},
         {1, 2}},
        {"VIP packages up to VIP + 4, never at price 0",
         2,
         {vipPackage(1, Fx::kVipLevel + 4, 100), vipPackage(2, Fx::kVipLevel + 5, 100), vipPackage(3, 0, 0),
          vipPackage(4, INT32_MIN, 1), vipPackage(5, INT32_MAX, 100), vipPackage(6, 0, INT32_MIN), row(7, 1, 2)},
         {},
         {1, 4, 7}},
        {"the week and month cards never",
         1,
         {row(1),
          [] {
              // The card is recognised by its item id; the sale id 2 is an ordinary one that other
              // cases list.
              ORVL::TSaleItemCF r = row(2);
              r.itemId = 10002;
              return r;
          }(),
          [] {
              ORVL::TSaleItemCF r = row(3);
              r.itemId = 10003;
              return r;
          }()},
         {},
         {1}},
        {"sect tab for sect 0: only lists holding 0, never an empty list",
         4,
         {sects(1, {0}), sects(2, {3}), sects(3, {}), sects(4, {5, 0}), row(5, 2, 1)},
         {},
         {1, 4}},
        {"honour tab: shop type 2 only", 3, {row(1, 2, 1), row(2, 1, 1), row(3, 3, 1)}, {}, {1}},
        {"heavier rows first, at the extremes too", 1, {row(1), heavy, light}, {}, {8, 1, 9}},
    };
    // Every case goes through the real scene: table and counts first, then the tab is shown,
    // because the list is filtered from both when it is built.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Fx::setTable(*data(), r.rows);
        // The cases reuse the small sale ids, so a count left from the case before, such as 3 for
        // sale 2, could hide a row of this one.
        data()->m_mapBuyStatus.clear();
        for (const auto& c : r.counts)
            bought(c.first, c.second);
        showShop(r.tab);
        EXPECT_EQ(shop()->m_nShownTab, r.tab);
        EXPECT_EQ(listed(), r.shown);
    }
    data()->m_mapBuyStatus.clear();
    {
        SCOPED_TRACE("tab 4: the sect honour in the second text, the first empty, no tab buttons");
        Fx::setTable(*data(), {sects(1, {0})});
        ShopScene* s = showShop(SHOP_TAB_SECT_HONOUR);
        // The sect tab puts a label and padding before the number, whereas the honour tab below
        // shows the bare number in the same text.
        EXPECT_EQ(text(s->m_pBalanceText2), "我的荣誉       " + std::to_string(Fx::kSectHonour));
        EXPECT_EQ(text(s->m_pBalanceText), "");
        EXPECT_FALSE(spriteOf(s, ShopScene::kItemsTabSprite)->isVisible());
        EXPECT_TRUE(spriteOf(s, ShopScene::kHonourHelpSprite)->isVisible());
        // The decoration stands further right on the sect tab, at 234 against 124, and the second
        // showing proves that it is moved back.
        EXPECT_EQ(spriteOf(s, ShopScene::kHonourDecorationSprite)->getX(), 234);
        s = showShop(SHOP_TAB_HONOUR);
        EXPECT_EQ(text(s->m_pBalanceText2), std::to_string(Fx::kHonour));
        EXPECT_EQ(spriteOf(s, ShopScene::kHonourDecorationSprite)->getX(), 124);
        EXPECT_FALSE(spriteOf(s, ShopScene::kHonourHelpSprite)->isVisible());
    }
    {
        SCOPED_TRACE("the shown tab's button takes no touches; another tab's shows its list");
        Fx::setTable(*data(), {row(1), row(2, 1, 2)});
        ShopScene* s = showShop(SHOP_TAB_ITEMS);
        // The cell's address is kept to tell a list left alone from one built again with the same
        // contents.
        ShopItem* first = s->m_vCells.at(0);
        EXPECT_FALSE(spriteOf(s, ShopScene::kItemsTabSprite)->m_bClickable);
        tapShop(ShopScene::kItemsTabSprite);
        // The size is asserted before indexing, so an emptied list ends the test here and not in
        // an out-of-range access.
        ASSERT_EQ(s->m_vCells.size(), 1u);
        EXPECT_EQ(s->m_vCells[0], first) << "not built again";
        tapShop(ShopScene::kPackagesTabSprite);
        EXPECT_EQ(s->m_nShownTab, SHOP_TAB_PACKAGES);
        EXPECT_EQ(listed(), (std::vector<int32_t>{2}));
        // Sub-image 1 marks the button of the shown tab and 0 the others, so a switch has to
        // change both buttons.
        EXPECT_EQ(spriteOf(s, ShopScene::kPackagesTabSprite)->GetSubIndex(), 1);
        EXPECT_EQ(spriteOf(s, ShopScene::kItemsTabSprite)->GetSubIndex(), 0);
        tapShop(ShopScene::kRecruitTabSprite);
        EXPECT_EQ(s->m_nShownTab, SHOP_TAB_RECRUIT);
        EXPECT_TRUE(s->m_pRecruitPanel->isVisible());
    }
    {
        SCOPED_TRACE("a first entry with stale counts sends 82; a second within 600 s does not");
        // A stamp of 0 makes the counts look older than the 600 seconds they are kept for, so this
        // entry has to ask for them.
        data()->m_nStampBuyStatus = 0;
        // Requests pile up over the whole test, so each check compares with the number sent before
        // the step and not with a fixed total.
        const size_t before = requestsOf(CMD_BUY_STATUS).size();
        showShop(SHOP_TAB_ITEMS);
        answered(CMD_BUY_STATUS, before + 1);
        EXPECT_EQ(requestsOf(CMD_BUY_STATUS).size(), before + 1);
        // The reply sets the stamp to the server's time, and the 600 seconds are measured from
        // there.
        EXPECT_EQ(data()->m_nStampBuyStatus, data()->getServerNow());
        EXPECT_EQ(listed(), (std::vector<int32_t>{1})) << "drawn again on the reply";
        // The clock is moved in milliseconds to one second short of the 600, the last whole second
        // at which the counts still hold.
        screen.advance(599 * 1000);
        showShop(SHOP_TAB_ITEMS);
        // Waiting until nothing is under way gives an unwanted request the time to show up;
        // without it the unchanged count would prove little.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_BUY_STATUS).size(), before + 1);
    }
    {
        SCOPED_TRACE("the buy tap of a row used up toasts and sends nothing");
        // Type 0 keeps a used-up row on the list with its buy button, so the refusal has to come
        // from the tap itself: 3 of 3 are bought.
        ORVL::TSaleItemCF used = limited(row(1), 0, 3);
        Fx::setTable(*data(), {used});
        bought(1, 3);
        showShop(SHOP_TAB_ITEMS);
        const size_t before = requestsOf(CMD_BUY_ITEM).size();
        tapCell(1, ShopItem::kBuySprite);
        EXPECT_EQ(toastText(), "今日已不可购买该商品，看看其他商品吧！");
        EXPECT_FALSE(panelShown());
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_BUY_ITEM).size(), before);
        data()->m_mapBuyStatus.clear();
    }
    {
        SCOPED_TRACE("the VIP button shows 20072 with arg 1, pushed; the back button goes back along the history");
        // The VIP scene is registered with an empty entry, so a placeholder stands in for it and
        // records the scene index and the parameters it was shown with.
        SceneRegistry::registerScene(SCENE_VIP, {});
        ShopScene* s = showShop(SHOP_TAB_ITEMS);
        tapShop(ShopScene::kVipSprite);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_VIP);
        EXPECT_EQ(placeholder()->getShownPara().arg, 1);
        // The scene must be on the history, or backScene below would not lead back to the shop.
        EXPECT_EQ(history().back(), SCENE_VIP);
        SceneManager::getInstance()->backScene(nullptr);
        screen.tick(2);
        // The same object comes back: the shop stays alive under the pushed scene, so its pointer
        // is still good for the steps that follow.
        ASSERT_EQ(shop(), s);
        // Ten minutes on, the entry asked for the counts again: its indicator goes with the answer.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        // The indicator is looked at one frame after the answer, so that the scene has had a turn
        // to take it down.
        screen.tick();
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
        const std::vector<ESceneIndex> before = history();
        // The scene expected after going back is the last but one entry, which needs at least two
        // of them.
        ASSERT_GE(before.size(), 2u);
        ASSERT_NE(s->m_pBackButton, nullptr);
        tapComponent(s->m_pBackButton);
        screen.tick(2);
        EXPECT_EQ(history().size(), before.size() - 1);
        EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(before[before.size() - 2]));
    }
    {
        SCOPED_TRACE("the focus row: at 0 the start, in the middle its place, near the end the last full view");
        // The falling weights, 99 for sale 1 down to 92 for sale 8, fix the display order as 1 to
        // 8, so a sale id minus one is its place in the list.
        std::vector<ORVL::TSaleItemCF> eight;
        for (int32_t id = 1; id <= 8; ++id) {
            ORVL::TSaleItemCF r = row(id);
            r.sortWeight = 100 - id;
            eight.push_back(r);
        }
        Fx::setTable(*data(), eight);
        // The second argument is the sale id to bring into view; here it is the first row, so the
        // list must not scroll.
        ShopScene* s = showShop(1, 1);
        ASSERT_EQ(listed().size(), 8u);
        const int w = s->m_vCells.front()->getWidth();
        // A width of 0 would make all the offsets below 0 and let them match without any
        // scrolling.
        ASSERT_GT(w, 0);
        EXPECT_EQ(s->m_pSaleList->m_nViewPortX, 0);
        // The wish is used up by the showing that finds its row, so a later entry without one does
        // not jump to it again.
        EXPECT_EQ(s->m_nFocusSaleId, 0) << "cleared when met";
        showShop(1, 3);
        // Sale 3 has two cells before it, so the view starts at twice the cell width.
        EXPECT_EQ(s->m_pSaleList->m_nViewPortX, 2 * w);
        showShop(1, 8);
        // Sale 8 starts at seven widths, but scrolling there would leave empty room behind it. The
        // offset stops at the full length of eight cells less the width of the list.
        EXPECT_EQ(s->m_pSaleList->m_nViewPortX, 8 * w - s->m_pSaleList->getWidth());
    }
}

// Each block sets its own rows and puts back the clock or the buy counts it changed, since the
// next one works from kNow.
TEST_F(SaleCell, PricesCountDownLimitsAndIcon) {
    ASSERT_TRUE(enterShopper());
    ORVL::TSaleItemCF ingots = row(1);
    ingots.discountPrice = Fx::kDiscountPrice;
    // The discount runs from ten seconds before kNow to ten after, so it is open when the cells
    // are built and its end can be reached by moving the clock.
    ingots.discountStart = static_cast<int32_t>(kNow) - 10;
    ingots.discountEnd = static_cast<int32_t>(kNow) + 10;
    ORVL::TSaleItemCF honour = ingots;
    honour.saleId = 2;
    // The currency type alone moves this copy to the honour tab and swaps the icon and the
    // discount mark; prices and times stay those of the first row.
    honour.currencyType = 2;
    {
        SCOPED_TRACE(
            "an open discount: the sale price, the normal price struck, the shop type's mark, 10 points lower");
        for (const ORVL::TSaleItemCF& r : {ingots, honour}) {
            SCOPED_TRACE(r.currencyType);
            Fx::setTable(*data(), {r});
            showShop(r.currencyType == 1 ? SHOP_TAB_ITEMS : SHOP_TAB_HONOUR);
            ShopItem* cell = cellOf(r.saleId);
            ASSERT_NE(cell, nullptr);
            // The main text carries the price to pay and the second, struck one the normal price;
            // without a discount the main text takes the normal price and the second is hidden.
            EXPECT_EQ(text(cell->m_pPriceText), std::to_string(Fx::kDiscountPrice));
            EXPECT_TRUE(cell->m_pNormalPriceText->isVisible());
            EXPECT_EQ(text(cell->m_pNormalPriceText), std::to_string(Fx::kNormalPrice));
            ASSERT_NE(cell->m_pStrikeLine, nullptr);
            EXPECT_TRUE(cell->m_pStrikeLine->isVisible());
            EXPECT_EQ(spriteOf(cell, ShopItem::kIngotDiscountSprite)->isVisible(), r.currencyType == 1);
            EXPECT_EQ(spriteOf(cell, ShopItem::kHonourDiscountSprite)->isVisible(), r.currencyType != 1);
            EXPECT_EQ(spriteOf(cell, ShopItem::kIngotIconSprite)->isVisible(), r.currencyType == 1);
            EXPECT_EQ(spriteOf(cell, ShopItem::kHonourIconSprite)->isVisible(), r.currencyType != 1);
            // With two prices to show, the main one moves down to 191 from the 181 it has without
            // a discount.
            EXPECT_EQ(cell->m_pPriceText->getY(), 191);
            EXPECT_EQ(spriteOf(cell, ShopItem::kIngotIconSprite)->getY(), 188);
        }
    }
    {
        SCOPED_TRACE("built again the second the discount ends: the normal price only");
        Fx::setTable(*data(), {ingots});
        showShop(SHOP_TAB_ITEMS);
        // The end second no longer belongs to the discount, unlike the listing time, whose last
        // second still counts.
        atSecond(ingots.discountEnd);
        // The cell picks its price when it is built, so the list is built again after the clock
        // has moved.
        rebuild();
        ShopItem* cell = cellOf(1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell->m_pPriceText), std::to_string(Fx::kNormalPrice));
        EXPECT_FALSE(cell->m_pNormalPriceText->isVisible());
        EXPECT_FALSE(cell->m_pStrikeLine->isVisible());
        EXPECT_FALSE(spriteOf(cell, ShopItem::kIngotDiscountSprite)->isVisible());
        EXPECT_EQ(cell->m_pPriceText->getY(), 181);
        // The blocks below work out their times from kNow, so the clock goes back before they
        // start.
        atSecond(kNow);
    }
    {
        SCOPED_TRACE("the count-down by the seconds left, every second");
        // 90061 seconds are one day, one hour, one minute and one second; from a day up the text
        // drops the seconds and reads 01天01:01. 3661 has no full day and reads 01:01:01. At 0 and
        // below the sale has stopped. The last two rows are chosen so that adding kNow gives
        // exactly the int32 ends; the subtraction is done in 64 bits because it would overflow in
        // 32.
        const struct {
            int64_t left;
            const char* shown;
        } texts[] = {
            {90061, "限时购买01天01:01"},
            {3661, "限时购买01:01:01"},
            {1, "限时购买00:00:01"},
            {0, "停止销售"},
            {-5, "停止销售"},
            {static_cast<int64_t>(INT32_MIN) - kNow, "停止销售"},
            {static_cast<int64_t>(INT32_MAX) - kNow, "限时购买4050天23:14"},
        };
        for (const auto& t : texts) {
            SCOPED_TRACE(t.left);
            ORVL::TSaleItemCF r = row(1);
            r.showCountdown = 1;
            r.endTime = static_cast<int32_t>(kNow + t.left);
            // The row is listed up to its end; one ended is built directly.
            r.startTime = INT32_MIN;
            // This cell is never put in the list, so the test owns it and deletes it at the end of
            // the round.
            ShopItem* cell = new ShopItem(screen.mainProject(), shop());
            cell->setData(r);
            EXPECT_EQ(text(cell->m_pCountDownText), t.shown);
            EXPECT_TRUE(cell->m_pCountDownText->isVisible());
            delete cell;
        }
        // The second half uses a cell in the shown list, since only there can the redraw by the
        // scene's schedule be seen.
        ORVL::TSaleItemCF r = row(1);
        r.showCountdown = 1;
        r.endTime = static_cast<int32_t>(kNow + 3661);
        Fx::setTable(*data(), {r});
        showShop(SHOP_TAB_ITEMS);
        ShopItem* cell = cellOf(1);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(spriteOf(cell, ShopItem::kCountDownBackSprite)->isVisible());
        EXPECT_EQ(text(cell->m_pCountDownText), "限时购买01:01:01");
        // 1500 ms leave room for one redraw after a full second, so the text must go from 01:01:01
        // to 01:01:00 without a rebuild.
        EXPECT_TRUE(screen.tickWithin(1500, [&] { return text(cell->m_pCountDownText) == "限时购买01:01:00"; }))
            << "the schedule redraws it: " << text(cell->m_pCountDownText);
        // The end time stays set; clearing the flag alone hides the text and its background.
        r.showCountdown = 0;
        Fx::setTable(*data(), {r});
        rebuild();
        EXPECT_FALSE(cellOf(1)->m_pCountDownText->isVisible());
        EXPECT_FALSE(spriteOf(cellOf(1), ShopItem::kCountDownBackSprite)->isVisible());
        // Waiting for the redraw moved the clock on, so it is set back.
        atSecond(kNow);
    }
    {
        SCOPED_TRACE("VIP-limited and used up: the next level's note instead of the buy button");
        ORVL::TSaleItemCF r = row(Fx::kVipLimitedSale);
        // Type 1 is needed here: under type 2 the used-up row would leave the list and there would
        // be no cell to look at.
        r.limitType = 1;
        r.limitByVip = 1;
        Fx::setTable(*data(), {r});
        bought(Fx::kVipLimitedSale, Fx::kVipLimitAt2);
        showShop(SHOP_TAB_ITEMS);
        ShopItem* cell = cellOf(Fx::kVipLimitedSale);
        ASSERT_NE(cell, nullptr);
        // The cell takes its limit from the VIP table for the player's level, and the count bought
        // equals it, which leaves 0.
        EXPECT_EQ(cell->m_nLimit, Fx::kVipLimitAt2);
        EXPECT_EQ(text(cell->m_pLimitText), "0");
        EXPECT_EQ(text(cell->m_pVipNoteText), "Vip3 可再购3个");
        EXPECT_FALSE(spriteOf(cell, ShopItem::kBuySprite)->isVisible());
        // No level allows more: the button stays.
        for (ORVL::TViplimitSaleItemCF& l : data()->m_stConfData.vipLimitSaleItems[Fx::kVipLimitedSale])
            l.buyLimit = Fx::kVipLimitAt2;
        // The note and the button are settled when the cell is built, so the changed limits show
        // only after a rebuild, and the cell is looked up again.
        rebuild();
        cell = cellOf(Fx::kVipLimitedSale);
        EXPECT_EQ(text(cell->m_pVipNoteText), "");
        EXPECT_TRUE(spriteOf(cell, ShopItem::kBuySprite)->isVisible());
        // Only the counts are cleared. The levelled VIP limits stay in the configuration for the
        // rest of this test, so later blocks keep away from that sale id.
        data()->m_mapBuyStatus.clear();
    }
    {
        SCOPED_TRACE("limit texts: type 0 reads no limit whatever its count, 1 and 2 what is left, at least 0");
        // What is left is the limit less the count: 5 - 3 gives 2 and 5 - 1 gives 4. 3 less
        // INT32_MAX is negative and reads 0. INT32_MAX less INT32_MIN does not fit in 32 bits and
        // must stop at 2147483647 instead of wrapping round. Type 7 is none of the known ones and
        // leaves the text empty.
        const struct {
            int32_t type;
            int32_t limit;
            int32_t counted;
            const char* shown;
        } limits[] = {
            {0, 4, 0, "无限制"},
            {1, 5, 3, "2"},
            {2, 5, 1, "4"},
            {1, 3, INT32_MAX, "0"},
            {1, INT32_MAX, INT32_MIN, "2147483647"},
            {7, 5, 0, ""},
        };
        for (const auto& l : limits) {
            SCOPED_TRACE(l.shown);
            ORVL::TSaleItemCF r = row(1);
            r.limitType = l.type;
            r.buyLimit = l.limit;
            Fx::setTable(*data(), {r});
            bought(1, l.counted);
            showShop(SHOP_TAB_ITEMS);
            ASSERT_NE(cellOf(1), nullptr);
            EXPECT_EQ(text(cellOf(1)->m_pLimitText), l.shown);
        }
        data()->m_mapBuyStatus.clear();
    }
    {
        SCOPED_TRACE("the icon: the item row's, or the sale row's without one; a package's icon shows its contents");
        // Tells which picture a cell shows by comparing the id of its icon's action with that of
        // the action at the given index in the project's icon sprite. A missing icon, sprite or
        // action counts as no match.
        auto copies = [&](CAction* icon, int index) {
            CABase* source = screen.mainProject()->GetObject(ShopItem::kItemIconObject, TYPE_SPRITE);
            CABase* action = source != nullptr ? source->GetAction(index) : nullptr;
            return icon != nullptr && action != nullptr && icon->m_nId == action->m_nId;
        };
        ORVL::TSaleItemCF known = row(1);
        // The item row says 6 and the sale row 13, so seeing 6 proves that the item row goes
        // first. The second sale has an item id without a row and falls back on its own 13.
        known.itemId = Fx::kGoodsSale + 1000;
        known.iconId = "13";
        data()->m_stConfData.itemInfos[known.itemId].iconId = "6";
        ORVL::TSaleItemCF unknown = row(2);
        unknown.itemId = 987654;
        unknown.iconId = "13";
        Fx::setTable(*data(), {known, unknown});
        showShop(SHOP_TAB_ITEMS);
        EXPECT_TRUE(copies(cellOf(1)->m_pIcon, 6));
        EXPECT_TRUE(copies(cellOf(2)->m_pIcon, 13));
        EXPECT_FALSE(cellOf(1)->m_pIcon->Component::m_bClickable) << "a single item's icon takes no touches";
        ORVL::TSaleItemCF package = row(3, 1, 2);
        package.itemId = Fx::kPackage;
        Fx::setTable(*data(), {package});
        showShop(SHOP_TAB_PACKAGES);
        ShopItem* cell = cellOf(3);
        ASSERT_NE(cell, nullptr);
        ScrollList* list = shop()->m_pSaleList;
        // The icon's position is relative to its cell and the cell's to the list, so both offsets
        // are added to reach the point on the screen.
        tapComponent(cell->m_pIcon, list->getX() + cell->getX(), list->getY() + cell->getY());
        screen.tick();
        EXPECT_TRUE(shop()->hasPopComponent(cell->m_pBagDetail)) << "the cell's package panel on the shop's pop-ups";
        EXPECT_EQ(cell->m_pBagDetail->m_stPacket.item.itemId, Fx::kPackage);
        // Looking at a package from the list shows the contents of one; only a purchase multiplies
        // them by the count.
        EXPECT_EQ(cell->m_pBagDetail->m_nPacketCount, 1);
        // The panel would otherwise stay on the pop-up stack into the next steps.
        shop()->removeAllPopComponent();
    }
}

// Nearly every block sets its own table, but the refused purchase at the end taps the list left by
// the block before it, so those two must stay in this order.
TEST_F(ShopPurchase, CountsTotalsThePurchaseAndItsReply) {
    ASSERT_TRUE(enterShopper());
    {
        SCOPED_TRACE("no limit: 1 to 20 by the buttons and the slider");
        Fx::setTable(*data(), {row(1)});
        showShop(SHOP_TAB_ITEMS);
        tapCell(1, ShopItem::kBuySprite);
        ASSERT_TRUE(panelShown());
        EXPECT_EQ(panel()->m_nBuyCount, 1);
        EXPECT_EQ(text(panel()->m_pLeftText), "无限制");
        // The slider's bounds lie a little above the whole counts, so a value cut to an integer
        // gives 20 at one end and 1 at the other, even with some float error.
        EXPECT_FLOAT_EQ(panel()->m_pSlider->m_fMax, 20.0001f);
        EXPECT_FLOAT_EQ(panel()->m_pSlider->m_fMin, 1.00001f);
        // From 1 it takes 19 taps to reach 20; the other six press against the upper end and must
        // change nothing. The same holds on the way down.
        for (int i = 0; i < 25; ++i)
            tapPanel(ShopConfirmPanel::kMoreSprite);
        EXPECT_EQ(panel()->m_nBuyCount, 20);
        EXPECT_EQ(text(panel()->m_pCountText), "20");
        // 20 pieces at the row's price of 100.
        EXPECT_EQ(text(panel()->m_pTotalText), "2000");
        for (int i = 0; i < 25; ++i)
            tapPanel(ShopConfirmPanel::kLessSprite);
        EXPECT_EQ(panel()->m_nBuyCount, 1);
        dragThumb(true);
        EXPECT_EQ(panel()->m_nBuyCount, 20);
        dragThumb(false);
        EXPECT_EQ(panel()->m_nBuyCount, 1);
        tapPanel(ShopConfirmPanel::kCancelSprite);
        EXPECT_FALSE(panelShown());
    }
    {
        SCOPED_TRACE("limit 5 with 3 counted: 1 to 2; with 5 counted the buttons take no touches");
        // With 5 allowed and 3 bought, 2 are left, so the second tap on more is already one too
        // many.
        ORVL::TSaleItemCF r = row(1);
        r.limitType = 1;
        r.buyLimit = 5;
        Fx::setTable(*data(), {r});
        bought(1, 3);
        showShop(SHOP_TAB_ITEMS);
        tapCell(1, ShopItem::kBuySprite);
        ASSERT_TRUE(panelShown());
        EXPECT_EQ(text(panel()->m_pLeftText), "2");
        for (int i = 0; i < 4; ++i)
            tapPanel(ShopConfirmPanel::kMoreSprite);
        EXPECT_EQ(panel()->m_nBuyCount, 2);
        dragThumb(false);
        EXPECT_EQ(panel()->m_nBuyCount, 1);
        dragThumb(true);
        EXPECT_EQ(panel()->m_nBuyCount, 2);
        // The count changes while the panel is open; showing it again reads the new count and
        // starts over at 1, even though nothing is left to buy.
        bought(1, 5);
        panel()->show(r);
        screen.tick();
        EXPECT_EQ(panel()->m_nBuyCount, 1);
        EXPECT_EQ(text(panel()->m_pLeftText), "0");
        EXPECT_FALSE(spriteOf(panel(), ShopConfirmPanel::kMoreSprite)->m_bClickable);
        EXPECT_FALSE(spriteOf(panel(), ShopConfirmPanel::kLessSprite)->m_bClickable);
        // The tap is sent in spite of the lock, to prove that the flag really keeps the count
        // still.
        tapPanel(ShopConfirmPanel::kMoreSprite);
        EXPECT_EQ(panel()->m_nBuyCount, 1);
        panel()->hide();
        data()->m_mapBuyStatus.clear();
    }
    {
        SCOPED_TRACE("shown twice, the panel stands once on the pop-up stack");
        ORVL::TSaleItemCF r = row(1);
        panel()->show(r);
        panel()->show(r);
        // The stack is counted through, because asking whether the panel is on it would also hold
        // if it stood there twice.
        int times = 0;
        for (int i = 0; i < shop()->getPopComponentsCount(); ++i)
            times += shop()->getPopComponent(i) == panel() ? 1 : 0;
        EXPECT_EQ(times, 1);
        EXPECT_EQ(shop()->m_nPopMaskColor, 0xA0000000u);
        panel()->hide();
    }
    {
        SCOPED_TRACE("a discounted row multiplies the sale price; its end counts at the next count change");
        // The discount ends ten seconds after kNow, so the panel can be opened inside it and used
        // past its end.
        ORVL::TSaleItemCF r = row(1);
        r.discountPrice = Fx::kDiscountPrice;
        r.discountStart = static_cast<int32_t>(kNow) - 10;
        r.discountEnd = static_cast<int32_t>(kNow) + 10;
        Fx::setTable(*data(), {r});
        showShop(SHOP_TAB_ITEMS);
        tapCell(1, ShopItem::kBuySprite);
        tapPanel(ShopConfirmPanel::kMoreSprite);
        EXPECT_EQ(text(panel()->m_pTotalText), std::to_string(2 * Fx::kDiscountPrice));
        atSecond(r.discountEnd);
        // A frame passes without a change of count, so the total keeps the price it was last
        // worked out with; the next tap works it out anew, three pieces at the normal price.
        screen.tick();
        EXPECT_EQ(text(panel()->m_pTotalText), std::to_string(2 * Fx::kDiscountPrice)) << "until the count changes";
        tapPanel(ShopConfirmPanel::kMoreSprite);
        EXPECT_EQ(text(panel()->m_pTotalText), std::to_string(3 * Fx::kNormalPrice));
        panel()->hide();
        atSecond(kNow);
    }
    {
        SCOPED_TRACE("the total is red exactly when it passes both ingot balances together");
        // Ingot prices are paid from two balances, so only their sum decides the colour.
        const int32_t both = Fx::kYuanBao + Fx::kYuanBaoExtra;
        // Two pieces at half the sum never pass it, while one more per piece always does. Exactly
        // the balance stays white for both kinds of honour, too. Twice INT32_MAX is 4294967294,
        // which a 32-bit total could not hold, and a negative total is not red. A row without a
        // text has its total worked out below.
        const struct {
            int32_t shopType;
            int32_t price;
            int count;
            const char* total;
            bool red;
        } totals[] = {
            {1, both / 2, 2, nullptr, false},           {1, both / 2 + 1, 2, nullptr, true},
            {1, INT32_MAX, 2, "4294967294", true},      {1, INT32_MIN, 1, "-2147483648", false},
            {2, Fx::kHonour, 1, nullptr, false},        {2, Fx::kHonour + 1, 1, nullptr, true},
            {3, Fx::kSectHonour + 1, 1, nullptr, true}, {3, Fx::kSectHonour, 1, nullptr, false},
        };
        for (const auto& t : totals) {
            SCOPED_TRACE(std::to_string(t.shopType) + " " + std::to_string(t.price));
            ORVL::TSaleItemCF r = row(1, t.shopType, 1);
            r.price = t.price;
            panel()->show(r);
            screen.tick();
            // The panel opens at a count of 1, so one tap less than the count is needed.
            for (int i = 1; i < t.count; ++i)
                tapPanel(ShopConfirmPanel::kMoreSprite);
            const std::string total =
                t.total != nullptr ? t.total : std::to_string(static_cast<int64_t>(t.price) * t.count);
            EXPECT_EQ(text(panel()->m_pTotalText), total);
            EXPECT_EQ(panel()->m_pTotalText->getFrontColor(), t.red ? 0xFFFF0000u : 0xFFFFFFFFu);
            // The icons are kept in the order ingots, honour, sect honour, so shop types 2 and 3
            // take places 1 and 2.
            const int shown = t.shopType == 1 ? 0 : t.shopType == 3 ? 2 : 1;
            // A slot may be empty; the ones that exist must show the paying currency's icon and no
            // other.
            for (int i = 0; i < 3; ++i)
                if (panel()->m_pBalanceIcons[i] != nullptr)
                    EXPECT_EQ(panel()->m_pBalanceIcons[i]->isVisible(), i == shown) << i;
            panel()->hide();
        }
    }
    {
        SCOPED_TRACE("buying a package: 81 {uid, sale id, count} without tag 4, the contents times the count");
        // The row comes from the fixture's own table, since the purchase needs a package item with
        // contents to show.
        ORVL::TSaleItemCF r = Fx::table().at(Fx::kPackageSale);
        Fx::setTable(*data(), {r});
        showShop(SHOP_TAB_PACKAGES);
        shoot("shop-packages");
        tapCell(Fx::kPackageSale, ShopItem::kBuySprite);
        ASSERT_TRUE(panelShown());
        tapPanel(ShopConfirmPanel::kMoreSprite);
        tapPanel(ShopConfirmPanel::kMoreSprite);
        shoot("shop-confirm");
        const size_t before = requestsOf(CMD_BUY_ITEM).size();
        // An older toast is taken away first, so the text checked after the reply can only belong
        // to this purchase.
        Toast::hide();
        tapPanel(ShopConfirmPanel::kBuySprite);
        EXPECT_FALSE(panelShown());
        // The row and the count are put aside when the request goes out; the reply then shows the
        // package from them, three times its contents.
        EXPECT_EQ(data()->m_nPendingBuyCount, 3);
        EXPECT_EQ(data()->m_stPendingSaleItem.saleId, Fx::kPackageSale);
        EXPECT_NE(shop()->m_pWaitingDialog, nullptr);
        answered(CMD_BUY_ITEM, before + 1);
        // The last request of this kind is read back as a record, to check the fields as they were
        // sent.
        const auto sent = recordOf<ORVL::TBuySaleItemParamIn>(requestsOf(CMD_BUY_ITEM).back());
        EXPECT_EQ(sent.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(sent.saleId, Fx::kPackageSale);
        EXPECT_EQ(sent.count, 3);
        EXPECT_EQ(sent.isSuperCard, 0);
        EXPECT_TRUE(shop()->hasPopComponent(shop()->m_pBagDetail));
        EXPECT_EQ(shop()->m_pBagDetail->m_stPacket.item.itemId, Fx::kPackage);
        EXPECT_EQ(shop()->m_pBagDetail->m_nPacketCount, 3) << "the bought count multiplies the contents";
        // A package announces itself by its panel, so the success toast kept for single items must
        // not appear.
        EXPECT_NE(toastText(), "购买成功");
        EXPECT_EQ(data()->m_stPendingSaleItem.saleId, 0) << "the pending row reset";
        shop()->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("a single item: only the toast; the list drawn again");
        Fx::setTable(*data(), {row(1)});
        showShop(SHOP_TAB_ITEMS);
        tapCell(1, ShopItem::kBuySprite);
        const size_t before = requestsOf(CMD_BUY_ITEM).size();
        tapPanel(ShopConfirmPanel::kBuySprite);
        answered(CMD_BUY_ITEM, before + 1);
        EXPECT_EQ(toastText(), "购买成功");
        // The package panel belongs to goods with contents; here the toast is the whole answer.
        EXPECT_FALSE(shop()->hasPopComponent(shop()->m_pBagDetail)) << "no package panel for a single item";
        EXPECT_EQ(listed(), (std::vector<int32_t>{1}));
    }
    {
        SCOPED_TRACE("a refused 81: the server's text, the pending row kept");
        // The refusal carries only the code 5, and the client looks up its text in this table.
        data()->m_stConfData.errorMessages[5] = "暂停出售";
        // The reply is queued before the tap, so that it is there when the request arrives.
        server().scenario().queueReply(CMD_BUY_ITEM, refusal(5));
        // The pending row is emptied, so the sale id 1 found after the refusal must have been set
        // by this tap.
        data()->m_stPendingSaleItem = ORVL::TSaleItemCF();
        tapCell(1, ShopItem::kBuySprite);
        const size_t before = requestsOf(CMD_BUY_ITEM).size();
        tapPanel(ShopConfirmPanel::kBuySprite);
        answered(CMD_BUY_ITEM, before + 1);
        ASSERT_NE(shop()->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(shop()->m_pOkDialog).find("暂停出售"), std::string::npos);
        EXPECT_EQ(data()->m_stPendingSaleItem.saleId, 1);
        // The indicator goes away on a refusal as well; only the pending row is treated
        // differently from a success.
        EXPECT_EQ(shop()->m_pWaitingDialog, nullptr);
    }
}

// The blocks follow the stories in turn: entry from the home, entry from the soul scene, the
// closing box, then the cases where nothing starts. Each takes over the scene that the one before
// leaves behind.
TEST_F(ShopStory, TheTriggeredStoryOfTheShop) {
    ASSERT_TRUE(enterShopper());
    // Gives the text of the first story dialog among the shop's pop-ups. It is empty when there is
    // no dialog or no shop, so a search in it simply fails.
    auto dialogLine = [&]() -> std::string {
        if (shop() == nullptr)
            return std::string();
        for (int i = 0; i < shop()->getPopComponentsCount(); ++i)
            if (auto* d = dynamic_cast<StoryDialogPanel*>(shop()->getPopComponent(i)))
                return screen.joinedTexts(d);
        return std::string();
    };
    // One tap ends the line, and two frames let what follows from it, a request or a change of
    // scene, get under way.
    auto closeLine = [&] {
        screen.tap(400, 240);
        screen.tick(2);
    };
    // Shows the shop on the recruit tab with the given scene as the one to return to; this return
    // scene picks the story.
    auto enterFrom = [&](ESceneIndex from) {
        TScenePara para;
        para.arg = SHOP_TAB_RECRUIT;
        para.returnScene = from;
        showAfresh(SCENE_SHOP, &para, true);
    };
    {
        SCOPED_TRACE("from the home: the guide scenes cleared and (3, 1); its end sends 91 {uid, 57, 80, \"\"}; the "
                     "reply starts (11, 1)");
        // A tutorial scene left cached goes when the story starts.
        const auto guide = static_cast<ESceneIndex>(20035);
        // The guide scene has to be live before the entry, or finding it gone afterwards would
        // prove nothing.
        ASSERT_NE(SceneManager::getInstance()->getScene(guide), nullptr);
        ASSERT_TRUE(SceneManager::getInstance()->isLive(guide));
        enterFrom(SCENE_HOME);
        ASSERT_NE(shop(), nullptr);
        EXPECT_FALSE(SceneManager::getInstance()->isLive(guide)) << "the guide scenes cleared";
        ASSERT_NE(shop()->m_pStoryPlay, nullptr);
        EXPECT_NE(dialogLine().find(Fx::storyLine(3)), std::string::npos) << dialogLine();
        // The number is taken before the line is closed, because closing it sends the request.
        const size_t before = requestsOf(CMD_ADD_ITEM).size();
        closeLine();
        answered(CMD_ADD_ITEM, before + 1);
        const auto grant = recordOf<ORVL::TAddItemByClientParamIn>(requestsOf(CMD_ADD_ITEM).back());
        EXPECT_EQ(grant.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(grant.itemId, 57);
        EXPECT_EQ(grant.count, 80);
        EXPECT_EQ(grant.extraText, "");
        // The next story starts from the reply, so the dialog is looked for a little after the
        // answer and not right after the tap.
        screen.tick(2);
        EXPECT_NE(dialogLine().find(Fx::storyLine(11)), std::string::npos) << dialogLine();
        // The history is kept to show that the soul scene takes the shop's place without a new
        // entry.
        const std::vector<ESceneIndex> before2 = history();
        closeLine();
        EXPECT_NE(screen.currentScene(SCENE_SOUL), nullptr) << "tag 3 = 2: the soul scene";
        EXPECT_EQ(history(), before2) << "not pushed";
    }
    {
        SCOPED_TRACE("from the soul scene: (1, 1); its end (3) sends 211 {uid, false}; a refusal stops at the dialog");
        data()->m_stConfData.errorMessages[5] = "招募暂停";
        // The refusal must be queued before the story ends, since its end sends the draw at once.
        server().scenario().queueReply(CMD_NEW_LOTTERY_SOUL_3, refusal(5));
        enterFrom(SCENE_SOUL);
        EXPECT_NE(dialogLine().find(Fx::storyLine(1)), std::string::npos) << dialogLine();
        const size_t before = requestsOf(CMD_NEW_LOTTERY_SOUL_3).size();
        closeLine();
        answered(CMD_NEW_LOTTERY_SOUL_3, before + 1);
        const auto draw = recordOf<ORVL::TTenLotterySoulParamIn>(requestsOf(CMD_NEW_LOTTERY_SOUL_3).back());
        EXPECT_FALSE(draw.free);
        EXPECT_EQ(draw.uid, std::to_string(data()->m_stLoginParam.uid));
        ASSERT_NE(shop()->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(shop()->m_pOkDialog).find("招募暂停"), std::string::npos);
        // The recruit panel holds neither a lock nor awards, so the refused reply ended at the
        // dialog and was not handed on as a draw.
        EXPECT_EQ(shop()->m_pRecruitPanel->m_nInputLockCount, 0) << "the draw never saw the refusal";
        EXPECT_TRUE(shop()->m_pRecruitPanel->m_vAwards.empty());
        shop()->removeAllPopComponent();
        screen.tick();
    }
    {
        SCOPED_TRACE(
            "the box pop-up closing: 60007 drawn starts nothing, none drawn starts (2, 1), whose end sends 210");
        // The box needs something to show; the award itself has no part in whether the story
        // starts.
        ORVL::TAwardCF award;
        award.type = ORVL::AWARD_PET;
        award.id = 3701;
        award.count = 1;
        // Only a count of exactly 0 starts the story, so the negative extreme must not. 0 comes
        // last because the steps after the loop close the dialog it opens.
        for (int32_t draws : {3, INT32_MAX, INT32_MIN, 0}) {
            SCOPED_TRACE(draws);
            // The count is set before the box closes, as the closing is what looks at it.
            data()->m_stProfile.lotteryActs[ORVL::LOTTERY_SOUL_TEN_THOUSAND].guaranteeCount = draws;
            shop()->showOpenBox({award});
            screen.tick();
            OpenBoxRetPanel* box = shop()->m_pOpenBoxPanel;
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(shop()->hasPopComponent(box));
            tapSprite(box, OpenBoxRetPanel::kCornerCloseSprite, box->getX(), box->getY());
            screen.tick(2);
            EXPECT_FALSE(shop()->hasPopComponent(box));
            // Both sides are yes or no, so one check covers the rounds with a story and those
            // without.
            EXPECT_EQ(dialogLine().find(Fx::storyLine(2)) != std::string::npos, draws == 0) << dialogLine();
        }
        const size_t before = requestsOf(CMD_NEW_LOTTERY_SOUL_2).size();
        closeLine();
        answered(CMD_NEW_LOTTERY_SOUL_2, before + 1);
        EXPECT_FALSE(recordOf<ORVL::TTenLotterySoulParamIn>(requestsOf(CMD_NEW_LOTTERY_SOUL_2).back()).free);
        shop()->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("a group whose tag 4 is not 1 does nothing; entered from elsewhere no story is made");
        // The group is handed straight to the end handler, so no story needs to be played to reach
        // it.
        ORVL::TStoryGroupCF group;
        group.triggerType = 1;
        group.triggerCode = 0;
        const size_t before = requestsOf(CMD_ADD_ITEM).size();
        shop()->storyEndNotify(group);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_ADD_ITEM).size(), before);
        // Another scene is shown first so that the shop is not on screen when it is cleared. The
        // next entry then builds a new shop, and an empty story pointer cannot be blamed on, or
        // hidden by, the earlier stories.
        screen.showScene(kNeutralScene, nullptr, false);
        screen.tick();
        SceneManager::getInstance()->clearScene(SCENE_SHOP);
        screen.tick();
        showShop(SHOP_TAB_ITEMS);
        EXPECT_EQ(shop()->m_pStoryPlay, nullptr);
    }
}

// The shop's sale rows: larger weights first, also at the int32 ends.
TEST(ShopListOrder, SortByRittPutsLargerWeightsFirst) {
    std::vector<ORVL::TSaleItemCF> rows(5);
    // The weights hold both int32 ends, a negative and the value 3 twice, so that overflow and
    // ties are met in one sort.
    const int32_t weights[5] = {3, INT32_MIN, INT32_MAX, -1, 3};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].saleId = static_cast<int32_t>(i + 1);
        rows[i].sortWeight = weights[i];
    }
    // std::sort needs a strict order: the comparison must answer false for equal weights, or its
    // behaviour is undefined.
    std::sort(rows.begin(), rows.end(), sortByRitht);
    // Only the weights are compared, as std::sort may leave the two rows of weight 3 in either
    // order.
    std::vector<int32_t> sorted;
    for (const ORVL::TSaleItemCF& row : rows)
        sorted.push_back(row.sortWeight);
    EXPECT_EQ((std::vector<int32_t>{INT32_MAX, 3, 3, -1, INT32_MIN}), sorted);
    EXPECT_FALSE(sortByRitht(rows[1], rows[2])) << "equal weights are not ordered";
}

} // namespace shoptest
