// The shop's walk on "play", after the login road, in one client and with the
// player as "play" holds it: the home's shop button opens the recruit tab (82),
// the goods and package tabs list play's rows, the discounted package's cell
// opens its confirmation and is bought (81, its contents on the package panel);
// back home. The mystery-shop button shows the goods the player entered with,
// one of which is bought at once (202, the cell then sold), until their renewal
// is due, then play's goods (201, dated by play's clock, which the client's
// follows); one is bought (202) and the token exchange
// pawns a token (203); back home. The card icon asks for today's card money
// (115), which play marks taken, so a second tap on the icon opens the week and
// month cards; a week card is bought (81) and the back key closes the pop-up.
// Every request is answered by "play".
#include "shop_screen.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "BagDetail.h"
#include "CCollectionWin.h"
#include "CExchangeItem.h"
#include "CExchangeItemLine.h"
#include "CExchangeScene.h"
#include "CMysteryShopItem.h"
#include "CMysteryShopScene.h"
#include "CWeekMonthPanel.h"
#include "ImageText.h"
#include "List.h"
#include "Page.h"
#include "RandomGeneralNew.h"
#include "ShopMsg.h"
#include "StandinEventsSaleScenario.h"
#include "StandinExchangeScenario.h"
#include "StandinItemShopScenario.h"
#include "StandinMysteryShopScenario.h"
#include "StandinPlayExtremesScenario.h"
#include "StandinPlayScenario.h"
#include "StandinScenario.h"
#include "Toast.h"

namespace shopwalktest {
namespace {

using namespace tessel;
using screentest::ScreenHarness;
using shoptest::ShopScreenTest;

// The home's buttons: the shop, the collection window and the mystery shop.
const int kShopButton = 0;
const int kCollectionButton = 12;
const int kMysteryShopButton = 13;

class ShopWalkTest : public ShopScreenTest {
protected:
    // play's server clock runs (from its charge ledger), as `make run` has it, so
    // the replies that set the client's clock carry its now.
    void SetUp() override {
        ShopScreenTest::SetUp();
        if (!HasFatalFailure())
            server().scenario().setChargeLedger(standin::playScenarioRules().chargeLedger);
    }
    // The home, once the refreshes it asks for on its return (the walk's time has
    // passed on play's clock) are answered.
    void backHome() {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        CNewHomeScene* h = home();
        ASSERT_NE(h, nullptr) << "the back key came back";
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        EXPECT_EQ(h->getPopComponentsCount(), 0);
    }
    CMysteryShopScene* mystery() { return screen.currentScene<CMysteryShopScene>(SCENE_MYSTERY_SHOP); }
    CMysteryShopItem* mysteryCell(int slot) {
        for (Component* c : mystery()->m_pGoodsList->getList())
            if (auto* cell = dynamic_cast<CMysteryShopItem*>(c))
                if (cell->getItemIndex() == slot)
                    return cell;
        return nullptr;
    }
    // The middle of a sprite of a mystery cell where the player sees it.
    void tapMysteryCell(int slot, int number) {
        CMysteryShopItem* cell = mysteryCell(slot);
        ASSERT_NE(cell, nullptr) << "no cell for slot " << slot;
        List* list = mystery()->m_pGoodsList;
        ASSERT_GE(cell->getY(), 0);
        ASSERT_LE(cell->getY() + cell->getHeight(), list->getHeight()) << "in view without scrolling";
        CSprite* s = spriteOf(cell, number);
        ASSERT_NE(s, nullptr);
        screen.tap(list->getX() + cell->getX() + s->getX() + s->getWidth() / 2,
                   list->getY() + cell->getY() + s->getY() + s->getHeight() / 2);
        screen.tick();
    }

    CExchangeScene* exchange() { return screen.currentScene<CExchangeScene>(SCENE_EXCHANGE); }
    // A cell of the exchange's shown tab where the player sees it.
    void tapExchangeCell(int id) {
        List* l = exchange()->m_pList[exchange()->m_nCurTab];
        for (Component* c : l->getList())
            if (auto* line = dynamic_cast<CExchangeItemLine*>(c))
                for (CExchangeItem* cell : line->m_vItems)
                    if (cell->getPetID() == id) {
                        tapAt(l->getX() + line->getX() + cell->getX(), l->getY() + line->getY() + cell->getY(),
                              cell->getWidth(), cell->getHeight());
                        screen.tick();
                        return;
                    }
        ADD_FAILURE() << "no cell of token " << id;
    }

    static std::string digits(ImageText* text) {
        return text != nullptr && text->getString() != nullptr ? text->getString() : "";
    }
    // Ticks until the card pop-up's slide has run its 0.5 s.
    void waitForSlide() {
        const uint64_t start = screen.now();
        while (screen.now() - start < 500)
            screen.tick();
        screen.tick();
    }
};

TEST_F(ShopWalkTest, TheHomesShopsSellAndTheCardsOpenThroughTheHome) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    {
        SCOPED_TRACE("the shop button: the recruit tab, its counts asked");
        tapSprite(h, kShopButton);
        screen.tick(2);
        ASSERT_NE(shop(), nullptr);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        EXPECT_EQ(history().back(), SCENE_SHOP);
        EXPECT_EQ(shop()->m_nShownTab, SHOP_TAB_RECRUIT);
        EXPECT_TRUE(shop()->m_pRecruitPanel->isVisible());
        EXPECT_EQ(requestsOf(CMD_BUY_STATUS).size(), 1u);
        EXPECT_EQ(shop()->m_pWaitingDialog, nullptr);
    }
    {
        SCOPED_TRACE("the goods tab, heavier first; the discounted goods at the sale price");
        tapShop(ShopScene::kItemsTabSprite);
        EXPECT_EQ(shop()->m_nShownTab, SHOP_TAB_ITEMS);
        // Play's other goods follow, lighter.
        const std::vector<int32_t> shown = listed();
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(std::vector<int32_t>(shown.begin(), shown.begin() + 3),
                  (std::vector<int32_t>{standin::kPlayShopGoodsSale, standin::kPlayShopDiscountGoodsSale,
                                        standin::kPlayShopCountDownSale}));
        ShopItem* sale = cellOf(standin::kPlayShopDiscountGoodsSale);
        ASSERT_NE(sale, nullptr);
        EXPECT_TRUE(sale->checkOnSale());
        EXPECT_EQ(text(sale->m_pPriceText), "60");
        EXPECT_EQ(text(sale->m_pNormalPriceText), "100");
        EXPECT_FALSE(cellOf(standin::kPlayShopGoodsSale)->checkOnSale());
        EXPECT_EQ(cellOf(standin::kPlayShopWeekCardSale), nullptr) << "the cards sell on their pop-up only";
        EXPECT_EQ(cellOf(standin::kPlayShopMonthCardSale), nullptr);
    }
    {
        SCOPED_TRACE("the package tab: the discounted package, the VIP one, then the limited sale's, which the shop "
                     "sells too");
        tapShop(ShopScene::kPackagesTabSprite);
        EXPECT_EQ(shop()->m_nShownTab, SHOP_TAB_PACKAGES);
        EXPECT_EQ(listed(), (std::vector<int32_t>{standin::kPlayShopPackageSale, standin::kPlayShopVipPackageSale,
                                                  standin::kPlaySaleRows[1]}));
        ShopItem* package = cellOf(standin::kPlayShopPackageSale);
        ASSERT_NE(package, nullptr);
        EXPECT_TRUE(package->checkOnSale());
        EXPECT_EQ(text(package->m_pPriceText), "200");
        EXPECT_EQ(text(package->m_pNormalPriceText), "300");
        shoot("walk-shop-packages");
    }
    {
        SCOPED_TRACE("the discounted package's confirmation and purchase");
        tapCell(standin::kPlayShopPackageSale, ShopItem::kBuySprite);
        ASSERT_TRUE(panelShown());
        EXPECT_EQ(panel()->m_stSaleItem.saleId, standin::kPlayShopPackageSale);
        EXPECT_EQ(panel()->unitPrice(), 200) << "the sale price while the discount runs";
        EXPECT_EQ(text(panel()->m_pTotalText), "200");
        shoot("walk-shop-confirm");
        Toast::hide();
        tapPanel(ShopConfirmPanel::kBuySprite);
        EXPECT_FALSE(panelShown());
        answered(CMD_BUY_ITEM, 1);
        screen.tick();
        const auto sent = recordOf<ORVL::TBuySaleItemParamIn>(requestsOf(CMD_BUY_ITEM).back());
        EXPECT_EQ(sent.saleId, standin::kPlayShopPackageSale);
        EXPECT_EQ(sent.count, 1);
        EXPECT_EQ(sent.isSuperCard, 0);
        EXPECT_EQ(shop()->m_pWaitingDialog, nullptr);
        EXPECT_EQ(data()->m_mapBuyStatus[standin::kPlayShopPackageSale].boughtCount, 1);
        ASSERT_TRUE(shop()->hasPopComponent(shop()->m_pBagDetail)) << "the package's contents";
        EXPECT_EQ(shop()->m_pBagDetail->m_stPacket.item.itemId, standin::kPlayShopPackage);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(shop()->hasPopComponent(shop()->m_pBagDetail));
        EXPECT_NE(shop(), nullptr) << "the key closed the pop-up only";
    }
    ASSERT_NO_FATAL_FAILURE(backHome());
    EXPECT_EQ(requestsOf(CMD_BUY_STATUS).size(), 1u) << "the counts fetched once";

    {
        SCOPED_TRACE("the mystery-shop button: the goods the player entered with, renewed when due (201)");
        tapSprite(home(), kMysteryShopButton);
        screen.tick(2);
        ASSERT_NE(mystery(), nullptr);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        EXPECT_EQ(history().back(), SCENE_MYSTERY_SHOP);
        EXPECT_EQ(mystery()->m_pWaitingDialog, nullptr);
        // Play's player entered with goods renewed half an hour before: the count-down
        // runs out on the shop, which asks for the new goods.
        const int64_t due = static_cast<int64_t>(data()->m_stProfile.mysteryShopRefreshTime) + 3600;
        const int64_t left = due - data()->getServerNow();
        ASSERT_GT(left, 0);
        ASSERT_LE(left, 1800);
        EXPECT_EQ(requestsOf(CMD_REFRESH_MYSTERY_SHOP).size(), 0u) << "not due yet";
        // The goods entered with are play's six, a level-40 player's to buy: the general bought at once (202).
        EXPECT_EQ(mystery()->m_pGoodsList->getList().size(), 6u);
        ASSERT_NE(mysteryCell(3), nullptr);
        ASSERT_TRUE(spriteOf(mysteryCell(3), CMysteryShopItem::kBuySprite)->isFocusable()) << "not sold";
        const int32_t yuanbao = data()->m_stLoginData.yuanBao;
        const int32_t price = mysteryCell(3)->getItemData().price;
        ASSERT_EQ(mysteryCell(3)->getItemData().priceType, CMysteryShopItem::kIngotCurrency);
        tapMysteryCell(3, CMysteryShopItem::kBuySprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_BUY_MYSTERY_ITEM));
        screen.tick(2);
        EXPECT_EQ(recordOf<ORVL::TBuyMysticShopItemParamIn>(requestsOf(CMD_BUY_MYSTERY_ITEM).back()).slot, 3);
        EXPECT_EQ(toastText(), "少侠物品购买成功!");
        Toast::hide();
        EXPECT_FALSE(spriteOf(mysteryCell(3), CMysteryShopItem::kBuySprite)->isFocusable()) << "sold";
        EXPECT_EQ(data()->m_stLoginData.yuanBao, yuanbao - price);
        screen.advance(static_cast<uint64_t>(left) * 1000 + 500);
        const int64_t before = data()->getServerNow();
        screen.tick(2);
        ASSERT_TRUE(pumpUntilAnswered(CMD_REFRESH_MYSTERY_SHOP));
        screen.tick(2);
        ASSERT_NE(mystery(), nullptr);
        EXPECT_EQ(requestsOf(CMD_REFRESH_MYSTERY_SHOP).size(), 1u);
        // The reply carries the server's now, which the client takes: its clock goes on with the stand-in's.
        EXPECT_GE(data()->getServerNow(), before) << "not back in time";
        EXPECT_LE(std::abs(data()->getServerNow() - server().scenario().serverNow()), 1);
        EXPECT_EQ(toastText(), "少侠，货物已经刷新了哦！");
        Toast::hide();
        EXPECT_EQ(mystery()->m_pWaitingDialog, nullptr);
        EXPECT_EQ(mystery()->m_pGoodsList->getList().size(), 6u);
        EXPECT_EQ(data()->m_stProfile.mysticShopItems.size(), 6u);
        EXPECT_EQ(text(mystery()->m_pGemsText), std::to_string(standin::kPlayExchangeGems));
        // The entry's tip fades after its 3.7 s; the goods are then in plain view.
        const uint64_t start = screen.now();
        while (screen.now() - start < 4000)
            screen.tick();
        shoot("walk-mystery-shop");
        for (int slot = 1; slot <= 6; ++slot) {
            SCOPED_TRACE(slot);
            ASSERT_NE(mysteryCell(slot), nullptr);
            EXPECT_NE(text(mysteryCell(slot)->m_pNameText), "神秘物品") << "every good named from play's rows";
        }
        screen.advance(31000);
        screen.tick(2);
        EXPECT_TRUE(idle());
        EXPECT_EQ(requestsOf(CMD_REFRESH_MYSTERY_SHOP).size(), 1u) << "the new goods are not due again";
    }
    {
        SCOPED_TRACE("a free good of the renewed goods, at once; the gems as they were");
        Toast::hide();
        const int32_t gems = data()->m_stProfile.tokenCount;
        tapMysteryCell(1, CMysteryShopItem::kBuySprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_BUY_MYSTERY_ITEM, 2));
        screen.tick(2);
        const auto sent = recordOf<ORVL::TBuyMysticShopItemParamIn>(requestsOf(CMD_BUY_MYSTERY_ITEM).back());
        EXPECT_EQ(sent.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(sent.slot, 1);
        EXPECT_EQ(sent.awardId, 1101);
        EXPECT_EQ(sent.count, 5);
        EXPECT_EQ(toastText(), "少侠物品购买成功!");
        EXPECT_FALSE(spriteOf(mysteryCell(1), CMysteryShopItem::kBuySprite)->isFocusable()) << "sold";
        EXPECT_EQ(data()->m_stProfile.tokenCount, gems) << "free";
        EXPECT_EQ(mystery()->m_pWaitingDialog, nullptr);
        Toast::hide();
    }
    {
        SCOPED_TRACE("the token exchange: a three-star token pawned at once");
        tapSprite(mystery(), CMysteryShopScene::kExchangeSprite);
        screen.tick(2);
        ASSERT_NE(exchange(), nullptr);
        EXPECT_EQ(history().back(), SCENE_EXCHANGE);
        const int16_t token = standin::kPlayExchangeTokens[0];
        tapExchangeCell(token);
        ASSERT_NE(exchange()->m_pSelected, nullptr);
        EXPECT_EQ(exchange()->m_pSelected->getPetID(), token);
        const int64_t clock = data()->getServerNow();
        tapSprite(exchange(), CExchangeScene::kPawnButton);
        screen.tick();
        EXPECT_EQ(exchange()->m_pOkCancelDialog, nullptr) << "three stars ask nothing";
        ASSERT_TRUE(pumpUntilAnswered(standin::kExchangeCommand));
        screen.tick(2);
        const auto sent = recordOf<ORVL::TBuyMysticShopGemParamIn>(requestsOf(standin::kExchangeCommand).back());
        EXPECT_EQ(sent.petId, token);
        // Play's thresholds and gems for three stars: 10 of the token for 5 gems.
        EXPECT_EQ(toastText(), "少侠恭喜您获得了5个侠令!");
        EXPECT_EQ(text(exchange()->m_pGemsText), std::to_string(standin::kPlayExchangeGems + 5));
        EXPECT_EQ(exchange()->m_pWaitingDialog, nullptr);
        EXPECT_LE(std::abs(data()->getServerNow() - clock), 5) << "the reply keeps the server's clock";
        Toast::hide();
        tapSprite(exchange(), CExchangeScene::kBackButton);
        screen.tick(2);
        ASSERT_NE(mystery(), nullptr) << "back on the mystery shop";
    }
    ASSERT_NO_FATAL_FAILURE(backHome());

    {
        SCOPED_TRACE("the card icon asks for today's card money");
        h = home();
        CCollectionWin* win = h->m_pCollectionWin;
        tapSprite(h, kCollectionButton);
        ASSERT_TRUE(win->isVisible());
        h->m_pCardIcon->updateItem();
        ASSERT_EQ(h->m_pCardIcon->getIconStatus(), 0) << "play's card money not taken today";
        const int32_t yuanbao = data()->m_stLoginData.yuanBao;
        tapComponent(h->m_pCardIcon, win->getX() + win->m_pPage->getX(), win->getY() + win->m_pPage->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_GET_VIP_CARD_MONEY));
        screen.tick(2);
        EXPECT_EQ(h->m_pWaitingDialog, nullptr);
        EXPECT_TRUE(h->m_pWeekMonthPanel == nullptr || !h->m_pWeekMonthPanel->isOpen()) << "money to take: no pop-up";
        EXPECT_EQ(toastText(),
                  "少侠，今日超值特权的" + std::to_string(standin::kPlayCardDailyYuanBao) + "元宝领取成功！");
        EXPECT_NE(data()->m_stLoginData.yuanBao, yuanbao) << "the money credited";
        Toast::hide();
    }
    {
        SCOPED_TRACE("the money taken, the card icon opens the cards; a week card bought, the back key closes");
        CCollectionWin* win = h->m_pCollectionWin;
        if (!win->isVisible())
            tapSprite(h, kCollectionButton);
        ASSERT_TRUE(win->isVisible());
        h->m_pCardIcon->updateItem();
        ASSERT_EQ(h->m_pCardIcon->getIconStatus(), 1) << "today's money taken";
        const size_t claims = requestsOf(CMD_GET_VIP_CARD_MONEY).size();
        tapComponent(h->m_pCardIcon, win->getX() + win->m_pPage->getX(), win->getY() + win->m_pPage->getY());
        screen.tick(2);
        EXPECT_EQ(requestsOf(CMD_GET_VIP_CARD_MONEY).size(), claims) << "no second claim";
        CWeekMonthPanel* panel = h->m_pWeekMonthPanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isOpen());
        waitForSlide();
        EXPECT_EQ(panel->getX(), (ScreenHarness::kWidth - panel->getWidth()) / 2);
        EXPECT_EQ(digits(panel->m_pWeekPriceDigits), std::to_string(standin::kPlayShopWeekCardPrice));
        EXPECT_EQ(digits(panel->m_pMonthPriceDigits), std::to_string(standin::kPlayShopMonthCardPrice));
        Toast::hide();
        const size_t before = requestsOf(CMD_BUY_ITEM).size();
        tapSprite(panel, CWeekMonthPanel::kWeekSprite, panel->getX(), panel->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_BUY_ITEM, before + 1));
        screen.tick(2);
        const auto sent = recordOf<ORVL::TBuySaleItemParamIn>(requestsOf(CMD_BUY_ITEM).back());
        EXPECT_EQ(sent.saleId, standin::kPlayShopWeekCardSale);
        EXPECT_EQ(sent.count, 1);
        EXPECT_EQ(sent.isSuperCard, 1);
        EXPECT_EQ(toastText(), "少侠，您的超值卡购买成功，记得每日领取哦!");
        EXPECT_EQ(data()->m_mapBuyStatus[standin::kPlayShopWeekCardSale].boughtCount, 1);
        EXPECT_EQ(data()->m_mapBuyStatus[standin::kPlayShopPackageSale].boughtCount, 1) << "the package's count kept";
        EXPECT_TRUE(panel->isOpen());
        EXPECT_EQ(h->m_pWaitingDialog, nullptr);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(panel->isOpen());
        EXPECT_FALSE(h->hasPopComponent(panel));
        EXPECT_EQ(home(), h) << "the key closed the pop-up only";
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

// "play" with every number at an int32 end: the purchase confirmation's counts
// (held, left to buy, the balance) stay inside their places, kept as a shot.
class ShopExtremesWalkTest : public ShopWalkTest {
protected:
    void SetUp() override {
        ShopWalkTest::SetUp();
        server().scenario().clear();
        standin::addEntries(server().scenario(), standin::playExtremesScenario());
    }
};

TEST_F(ShopExtremesWalkTest, TheConfirmationsCountsStayInsideTheirPlaces) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    tapSprite(h, kShopButton);
    screen.tick(2);
    ASSERT_NE(shop(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.tick();
    tapShop(ShopScene::kItemsTabSprite);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    ASSERT_FALSE(shop()->m_vCells.empty());
    // Play-extremes' purchase counts leave every sale sold out; a count bought at the
    // low end opens the first one with more left than an int32 holds.
    const int32_t saleId = shop()->m_vCells.front()->m_stSaleItem.saleId;
    bought(saleId, INT32_MIN);
    tapCell(saleId, ShopItem::kBuySprite);
    ASSERT_TRUE(panelShown()) << toastText();
    ShopConfirmPanel* p = panel();
    for (StringItem* count : {p->m_pHeldText, p->m_pLeftText, p->m_pBalanceText}) {
        SCOPED_TRACE(text(count));
        // One line inside the box: a wrapped count runs down over the row below.
        EXPECT_EQ(count->getLineCount(), 1);
        EXPECT_LE(count->m_nTextWidth, count->getWidth());
    }
    shoot("extremes-shop-confirm");
}

} // namespace
} // namespace shopwalktest
