// The limited-time sale inside the events hub: which rows it lists and in what
// order, each row's prices, limit, strike line, VIP hint and buy button, the
// dates and the count-down, the purchase through the shop's confirmation with
// its replies, the purchase counts asked only when stale, and rows bound once
// the window has closed.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "BagDetail.h"
#include "CAction.h"
#include "ShopConfirmPanel.h"
#include "ShopMsg.h"
#include "StudioModel.h"
#include "events_sale_screen.h"

namespace eventstest {
namespace {

// Drives the sale page the way a player does, by taps, scrolling and frames. Each test fills the
// shared data first and opens the hub afterwards, since the page builds its rows from that data
// when it is shown.
class LimitSale : public EventsSaleScreen {
protected:
    // The page may be null if the hub did not build it, so callers assert on the result before
    // using it.
    LimitSaleScene* showSale() {
        showHubAt(SUB_LIMIT_SALE);
        return salePage();
    }
    // Its buy button, the row brought into view first.
    void tapBuy(int32_t saleId) {
        // A failed ASSERT leaves just this helper, not the test that called it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE to stop there too.
        LimitSaleScene* p = salePage();
        ASSERT_NE(p, nullptr);
        LimitSaleItem* row = saleRow(saleId);
        ASSERT_NE(row, nullptr);
        bringIntoView(p, row);
        tapRowSprite(p, p->m_pList, row, LimitSaleItem::kBuySprite);
    }
    // As the player drags the row to the list's start (or the list to its end).
    void bringIntoView(LimitSaleScene* p, LimitSaleItem* row) {
        // The row's offset is the summed width of the rows before it. A row that is not in the
        // list would end up with the full content width, which the clamp below turns into the
        // list's end.
        int at = 0;
        for (size_t i = 0; i < p->m_vRows.size() && p->m_vRows[i] != row; ++i)
            at += p->m_vRows[i]->getWidth();
        int content = 0;
        for (LimitSaleItem* each : p->m_vRows)
            content += each->getWidth();
        // The offset is held between 0 and the last full view. With five rows of 200 in a list 600
        // wide, the content is 1000 and the row at 800 is shown from 400. Content narrower than
        // the list gives a negative limit, which becomes 0.
        p->m_pList->setViewPortX(std::max(0, std::min(at, content - p->m_pList->getWidth())));
        p->m_pList->updateView();
        screen.tick();
    }
    // Away to the announcement's tab and back: the sale is shown anew.
    void reselect(CBuisinessScene* h) {
        // Needs the announcement's tab, so announcementBeside() has to run before the hub is
        // opened. Going away first matters because the page checks the age of its counts when it
        // is shown.
        ASSERT_NO_FATAL_FAILURE(tapTab(h, SUB_ANNOUNCE));
        ASSERT_NO_FATAL_FAILURE(tapTab(h, SUB_LIMIT_SALE));
    }
    void announcementBeside() {
        // Runs from a minute before the test's clock to two hours after it, so the tab is still
        // there when a test moves the clock just past a short sale window.
        data->m_stConfData.scrollMsgs.push_back(EventsFixtures::announcement(3, kNow - 60, kNow + 7200, "公告"));
    }
};

TEST_F(LimitSale, RowsByWeightWithTheirPricesLimitsAndHints) {
    openSale();
    // Two kinds of limit meet here at their end: the row limited in total drops out of the list,
    // while the row limited per day stays and shows that nothing is left.
    data->m_mapBuyStatus[Sale::kTotalSale].boughtCount = Sale::kTotalLimit;
    data->m_mapBuyStatus[Sale::kDailySale].boughtCount = Sale::kDailyLimit;
    // Three bought uses up this row's limit of 3, shown as 0/3, and brings out the hint that VIP
    // level 4 may buy two more.
    data->m_mapBuyStatus[Sale::kVipSale].boughtCount = 3;
    LimitSaleScene* p = showSale();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(requestsOf(CMD_BUY_STATUS).empty()) << "the counts are fresh";
    EXPECT_EQ(listed(), (std::vector<int32_t>{Sale::kDailySale, Sale::kVipSale, Sale::kPackageSale, Sale::kDearSale,
                                              Sale::kUnlimitedSale}))
        << "heaviest first; the total-limited row at its limit is not listed";
    EXPECT_EQ(text(p->m_pDateLabel), "12月16日--12月18日");
    // The window ends 90061 seconds from now: 86400 + 3600 + 60 + 1. Every field reads 1, so a
    // unit that is dropped or divided wrongly shows up.
    EXPECT_EQ(text(p->m_pCountDownLabel), "1日1：1：1");
    {
        SCOPED_TRACE("each row's texts, frames and strike line");
        struct Row {
            int32_t saleId;
            const char* limit;
            int limitFrame;
            // Frame 0 goes with a row that can be bought and frame 2 with one whose limit is used
            // up. Frame 3, for a closed window, comes up in the test of rows bound after the end.
            int buyFrame;
            // The line's vertical scale, which follows the number of digits in the normal price. 0
            // means the line must be hidden.
            float strike;
            const char* hint;
        } rows[] = {
            {Sale::kDailySale, "0/2", 0, 2, 0.28f, ""},       {Sale::kVipSale, "0/3", 0, 2, 1.0f, "Vip4 可再购2个"},
            {Sale::kPackageSale, "无限制", 0, 0, 1.23f, ""},  {Sale::kDearSale, "无限制", 0, 0, 1.56f, ""},
            {Sale::kUnlimitedSale, "无限制", 0, 0, 0.0f, ""},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE("sale " + std::to_string(r.saleId));
            LimitSaleItem* row = saleRow(r.saleId);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(text(row->m_pLimitLabel), r.limit);
            EXPECT_EQ(frameOf(row->m_pLimitSprite), r.limitFrame);
            EXPECT_EQ(frameOf(row->m_pBuyButton), r.buyFrame);
            EXPECT_EQ(text(row->m_pVipHintLabel), r.hint);
            EXPECT_EQ(text(row->m_pPriceLabel), std::to_string(Sale::kSalePrice));
            // Compared with the row's own copy of the sale item, which ties the label to the data
            // the row was bound to.
            EXPECT_EQ(text(row->m_pOldPriceLabel), std::to_string(row->m_stSaleItem.price));
            ASSERT_NE(row->m_pStrikeLine, nullptr);
            EXPECT_FLOAT_EQ(row->m_pStrikeLine->getScaleY(), r.strike);
            EXPECT_EQ(row->m_pStrikeLine->isVisible(), r.strike > 0.0f) << "a normal price of 0 draws no line";
        }
    }
    {
        SCOPED_TRACE("the total-limited row below its limit: listed with frame 1 of the limit sprite and 0.64");
        data->m_mapBuyStatus[Sale::kTotalSale].boughtCount = 1;
        // Changing the counts does not touch the page by itself; refresh() binds the rows again.
        // Row pointers taken earlier must not be used after it, so the row is looked up anew.
        p->refresh();
        LimitSaleItem* row = saleRow(Sale::kTotalSale);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(row->m_pLimitLabel), "2/3");
        EXPECT_EQ(frameOf(row->m_pLimitSprite), 1);
        EXPECT_EQ(frameOf(row->m_pBuyButton), 0);
        EXPECT_FLOAT_EQ(row->m_pStrikeLine->getScaleY(), 0.64f);
    }
    {
        SCOPED_TRACE("the daily-limited row at its limit toasts and opens nothing");
        // The count set at the top of the test still holds the row at its limit. This step runs
        // before any accepted purchase tap, so a null confirmation panel proves that none was
        // made.
        ASSERT_NO_FATAL_FAILURE(tapBuy(Sale::kDailySale));
        EXPECT_EQ(toast(), "已达到今日可购买数量上限");
        EXPECT_EQ(p->m_pConfirmPanel, nullptr);
    }
    {
        SCOPED_TRACE("the strike scale by the normal price, server values at the int32 ends included");
        // Each band includes its upper end: 10 still gives 0.28 and 11 moves on to 0.64, and
        // likewise at 100, 1000 and 10000. Zero and negative prices give 0, and everything above
        // 10000 shares 1.56.
        const std::pair<int32_t, float> prices[] = {
            {INT32_MIN, 0.0f}, {0, 0.0f},    {1, 0.28f},    {10, 0.28f},    {11, 0.64f},    {100, 0.64f},
            {101, 1.0f},       {1000, 1.0f}, {1001, 1.23f}, {10000, 1.23f}, {10001, 1.56f}, {INT32_MAX, 1.56f}};
        for (const auto& price : prices) {
            SCOPED_TRACE(price.first);
            EXPECT_FLOAT_EQ(LimitSaleItem::strikeScale(price.first), price.second);
        }
    }
    {
        SCOPED_TRACE("limits and counts at the int32 ends: what is left stays within them");
        // A reference into the configuration, so that the limits written through it reach the page
        // on the next refresh(). A copy would leave the row unchanged.
        ORVL::TSaleItemCF& wide = data->m_stConfData.saleItemsByZone[kZone][Sale::kDailySale];
        wide.buyLimit = INT32_MAX;
        // Limit minus bought is 2147483647 + 2147483648 = 4294967295, too large for int32. The
        // label has to stop at 2147483647 and the row stays open for buying.
        data->m_mapBuyStatus[Sale::kDailySale].boughtCount = INT32_MIN;
        p->refresh();
        EXPECT_EQ(text(saleRow(Sale::kDailySale)->m_pLimitLabel), "2147483647/2147483647");
        EXPECT_EQ(frameOf(saleRow(Sale::kDailySale)->m_pBuyButton), 0);
        // The opposite end: -2147483648 - 2147483647 is below the int32 range, so what is left
        // reads 0 while the limit itself is printed as it came. The row is limited per day, so it
        // remains listed, with the button at frame 2.
        wide.buyLimit = INT32_MIN;
        data->m_mapBuyStatus[Sale::kDailySale].boughtCount = INT32_MAX;
        p->refresh();
        ASSERT_NE(saleRow(Sale::kDailySale), nullptr);
        EXPECT_EQ(text(saleRow(Sale::kDailySale)->m_pLimitLabel), "0/-2147483648");
        EXPECT_EQ(frameOf(saleRow(Sale::kDailySale)->m_pBuyButton), 2);
    }
}

TEST_F(LimitSale, TheCountDownRunsToZeroAtTheEndOfTheWindow) {
    openSale();
    LimitSaleScene* p = showSale();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(text(p->m_pCountDownLabel), "1日1：1：1");
    // The count-down ticks once a second of frames: each second of the clock shows within two.
    auto shows = [&](const char* want) {
        return screen.tickWithin(2000, [&] { return text(p->m_pCountDownLabel) == want; });
    };
    // The jump leaves about 90001 seconds of the 90061. The expected text stands for 90000 and
    // comes up as shows() lets the next second pass.
    screen.advance(60 * 1000);
    EXPECT_TRUE(shows("1日1：0：0")) << text(p->m_pCountDownLabel);
    // From 90000 seconds this leaves about 2, so the next two changes of the label are 1 and then
    // 0.
    screen.advance(89998 * 1000);
    EXPECT_TRUE(shows("0日0：0：1")) << text(p->m_pCountDownLabel);
    EXPECT_TRUE(shows("0日0：0：0")) << "at the end: " << text(p->m_pCountDownLabel);
    screen.advance(5 * 1000);
    // The frames give the label the chance to change again after the end, where an unchecked
    // difference would turn negative.
    screen.tick(40);
    EXPECT_EQ(text(p->m_pCountDownLabel), "0日0：0：0") << "past the end it stays at zero";
    EXPECT_EQ(LimitSaleScene::countDownText(INT32_MIN), "0日0：0：0");
    // 24855 days are 2147472000 seconds. The remaining 11647 are 3 hours (10800), 14 minutes (840)
    // and 7 seconds.
    EXPECT_EQ(LimitSaleScene::countDownText(INT32_MAX), "24855日3：14：7");
}

TEST_F(LimitSale, BuyingThroughTheConfirmationAndItsReplies) {
    openSale();
    // With no purchases on record every row is below its limit, so none of the taps below is
    // stopped by a count.
    data->m_mapBuyStatus.clear();
    LimitSaleScene* p = showSale();
    ASSERT_NE(p, nullptr);
    ORVL::TBuySaleItemParamOut bought;
    // One prepared answer serves both purchases below and stays in force until refuse() replaces
    // it.
    answerRecord(CMD_BUY_ITEM, bought);
    {
        SCOPED_TRACE("a single item: the confirmation with a copy of the row; 81 {uid, sale, count}; only the toast");
        ASSERT_NO_FATAL_FAILURE(tapBuy(Sale::kDearSale));
        // The page's panel is read after the tap, because the page has none before a purchase is
        // first started.
        ShopConfirmPanel* panel = p->m_pConfirmPanel;
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(popShown(panel)) << "a pop-up of the hub";
        EXPECT_EQ(panel->m_stSaleItem.saleId, Sale::kDearSale);
        // Kept for the comparison at the end and not read through afterwards, because a successful
        // purchase replaces the rows.
        LimitSaleItem* before = saleRow(Sale::kDearSale);
        ASSERT_NO_FATAL_FAILURE(tapPopSprite(panel, ShopConfirmPanel::kBuySprite));
        // Lets the request and its reply run through. The toast, the new rows and the closed
        // waiting dialog are all results of the reply, so they are checked after this.
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_BUY_ITEM).size(), 1u);
        const auto sent = recordOf<ORVL::TBuySaleItemParamIn>(requestsOf(CMD_BUY_ITEM).back());
        EXPECT_EQ(sent.uid, std::to_string(kUid));
        EXPECT_EQ(sent.saleId, Sale::kDearSale);
        EXPECT_EQ(sent.count, 1);
        EXPECT_EQ(toast(), "购买成功，可前往背包查看");
        // A single item has no contents to show, so success ends with the toast.
        EXPECT_FALSE(popShown(p->m_pBagDetail));
        EXPECT_NE(saleRow(Sale::kDearSale), before) << "the rows built again";
        EXPECT_EQ(hub()->m_pWaitingDialog, nullptr);
    }
    {
        SCOPED_TRACE("a package: the toast and its contents with the bought count");
        ASSERT_NO_FATAL_FAILURE(tapBuy(Sale::kPackageSale));
        ShopConfirmPanel* panel = p->m_pConfirmPanel;
        // The confirmation starts at a count of 1, as the purchase before shows, and one tap here
        // makes it 2. The same 2 must turn up in the request and in the contents panel.
        ASSERT_NO_FATAL_FAILURE(tapPopSprite(panel, ShopConfirmPanel::kMoreSprite));
        ASSERT_NO_FATAL_FAILURE(tapPopSprite(panel, ShopConfirmPanel::kBuySprite));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_BUY_ITEM).size(), 2u);
        EXPECT_EQ(recordOf<ORVL::TBuySaleItemParamIn>(requestsOf(CMD_BUY_ITEM).back()).count, 2);
        EXPECT_EQ(toast(), "购买成功，可前往背包查看");
        ASSERT_TRUE(popShown(p->m_pBagDetail));
        EXPECT_EQ(p->m_pBagDetail->m_stPacket.item.itemId, Sale::kSalePacket);
        EXPECT_EQ(p->m_pBagDetail->m_nPacketCount, 2);
        // The package being bought is remembered in the shared data while its request runs. An id
        // of 0 afterwards means no later reply can take it for its own.
        EXPECT_EQ(data->m_stPendingSaleItem.saleId, 0) << "the pending package reset";
        // This is the page's contents panel; it is put away before the next part opens the row's
        // own.
        p->m_pBagDetail->hide();
    }
    {
        SCOPED_TRACE("a package's icon opens its contents once; a single item's icon is not clickable");
        LimitSaleItem* row = saleRow(Sale::kPackageSale);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->m_pIcon, nullptr);
        // Unlike tapBuy(), the icon tap does not scroll by itself, so the row is brought into view
        // here.
        bringIntoView(p, row);
        tapComponentOfRow(p, p->m_pList, row, row->m_pIcon);
        ASSERT_TRUE(popShown(row->m_pBagDetail)) << "the row's own panel, on the hub";
        EXPECT_EQ(row->m_pBagDetail->m_stPacket.item.itemId, Sale::kSalePacket);
        EXPECT_EQ(row->m_pBagDetail->m_nPacketCount, 1);
        row->m_pBagDetail->hide();
        EXPECT_FALSE(saleRow(Sale::kDearSale)->m_pIcon->Component::m_bClickable);
    }
    {
        SCOPED_TRACE("a refusal: the server's text; the rows kept");
        // From here on the purchase is answered with an error. The test follows the server's text
        // into the dialog, not the code.
        refuse(CMD_BUY_ITEM, 5, "暂停出售");
        const std::vector<int32_t> rows = listed();
        // The same row pointer after the reply shows that a refusal leaves the rows alone, where a
        // success builds them again.
        LimitSaleItem* before = saleRow(Sale::kDearSale);
        ASSERT_NO_FATAL_FAILURE(tapBuy(Sale::kDearSale));
        ASSERT_NO_FATAL_FAILURE(tapPopSprite(p->m_pConfirmPanel, ShopConfirmPanel::kBuySprite));
        ASSERT_TRUE(settle());
        EXPECT_NE(okDialogText(p).find("暂停出售"), std::string::npos);
        EXPECT_EQ(listed(), rows);
        EXPECT_EQ(saleRow(Sale::kDearSale), before);
        EXPECT_EQ(hub()->m_pWaitingDialog, nullptr);
    }
}

TEST_F(LimitSale, TheCountsAreAskedOnlyWhenStale) {
    openSale();
    data->m_mapBuyStatus.clear();
    ORVL::TQueryUserBuyStatusParamOut counts;
    // One bought out of two makes the label read 1/2. With the cleared counts it would read 2/2,
    // so the text tells whether the reply reached the rows.
    counts.buyStatus[Sale::kDailySale].boughtCount = 1;
    answerRecord(CMD_BUY_STATUS, counts);
    // Has to come before the hub is shown, since reselect() later goes through this tab.
    announcementBeside();
    CBuisinessScene* h = nullptr;
    {
        SCOPED_TRACE("stale: 82 {uid} bound to the hub, the rows at once, again with the reply's counts");
        // The age of the counts is looked at when the page is shown, so they are made stale
        // beforehand.
        stale();
        LimitSaleScene* p = showSale();
        h = hub();
        ASSERT_NE(p, nullptr);
        // Read before settle(), while the request is still open: the page does not wait for the
        // counts to list its rows.
        EXPECT_EQ(listed().size(), 6u) << "rows shown before the reply";
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_BUY_STATUS).size(), 1u);
        EXPECT_EQ(recordOf<ORVL::TQueryUserBuyStatusParamIn>(requestsOf(CMD_BUY_STATUS)[0]).uid, std::to_string(kUid));
        EXPECT_EQ(text(saleRow(Sale::kDailySale)->m_pLimitLabel), "1/2");
        EXPECT_FALSE(checkNeedRefresh(*data, REFRESH_BUY_STATUS, 0)) << "the reply's time is recorded";
    }
    {
        SCOPED_TRACE("fresh: nothing asked on the next showing");
        // The reply just recorded its time, so this showing finds fresh counts and the number of
        // requests stays at 1.
        ASSERT_NO_FATAL_FAILURE(reselect(h));
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_BUY_STATUS).size(), 1u);
    }
    {
        SCOPED_TRACE("a refused 82: the server's text, the rows kept");
        stale();
        // Set before the page is shown again, so the refusal is already in place when the request
        // goes out.
        refuse(CMD_BUY_STATUS, 6, "查询失败");
        ASSERT_NO_FATAL_FAILURE(reselect(h));
        // Taken after the page is shown and before the reply, so the comparison covers just what
        // the refusal does.
        const std::vector<int32_t> rows = listed();
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_BUY_STATUS).size(), 2u);
        EXPECT_NE(okDialogText(salePage()).find("查询失败"), std::string::npos);
        EXPECT_EQ(listed(), rows);
    }
}

TEST_F(LimitSale, RowsBoundAfterTheWindowShowItsEnd) {
    // The window has 60 seconds left. The step of 61 seconds below crosses its end while the page
    // is open.
    openSale(60);
    announcementBeside();
    ORVL::TQueryUserBuyStatusParamOut counts;
    // The reply holds no purchases, so no limit is reached and the later change of the button
    // comes from the window alone.
    answerRecord(CMD_BUY_STATUS, counts);
    CBuisinessScene* h = showHubAt(SUB_LIMIT_SALE);
    ASSERT_NE(salePage(), nullptr);
    EXPECT_EQ(frameOf(saleRow(Sale::kDearSale)->m_pBuyButton), 0);
    screen.advance(61 * 1000);
    screen.tick();
    // The counts' reply binds the rows again once the window has closed.
    stale();
    ASSERT_NO_FATAL_FAILURE(reselect(h));
    ASSERT_TRUE(settle());
    // The single request belongs to the second showing. The first found the counts fresh and asked
    // nothing, which is why they are made stale above.
    ASSERT_EQ(requestsOf(CMD_BUY_STATUS).size(), 1u);
    EXPECT_EQ(toast(), "活动已结束") << "binding after the window";
    ASSERT_NE(saleRow(Sale::kDearSale), nullptr);
    EXPECT_EQ(frameOf(saleRow(Sale::kDearSale)->m_pBuyButton), 3);
    // Binding the rows has already shown this same text. Hiding it makes the next check prove that
    // the tap brings its own toast.
    Toast::hide();
    ASSERT_NO_FATAL_FAILURE(tapBuy(Sale::kDearSale));
    EXPECT_EQ(toast(), "活动已结束");
    // After the end a tap stops at the toast, before any confirmation panel is made.
    EXPECT_EQ(salePage()->m_pConfirmPanel, nullptr);
}

// A project lacking what the pages read (a project file is outside input): the
// sale's list area, the rows' icon and price places and their sprites, the
// packages' picture place and take button. Each look-up logs its line; the pages
// and rows are built without them, and nothing reads through a missing element.
class LimitSaleWithoutElements : public LimitSale {
protected:
    // Takes pieces out of the demo project through the harness options, so the pages meet the gaps
    // while they are being built.
    void editOptions(ScreenHarness::Options& options) override {
        options.editDemoProject = [](tessel::StudioProject& project) {
            auto dropPlaces = [&](size_t scene, std::initializer_list<int> elements) {
                // A scene that is not there, or has no layers, is left as it is, because layers[0]
                // below would read out of range.
                if (project.scenes.size() <= scene || project.scenes[scene].layers.empty())
                    return;
                auto& places = project.scenes[scene].layers[0].placements;
                // Removes every placement of the element, however many the layer holds, and keeps
                // the others in their order.
                for (int element : elements)
                    places.erase(std::remove_if(places.begin(), places.end(),
                                                [&](const tessel::StudioPlacement& p) { return p.element == element; }),
                                 places.end());
                // Keeps just the first layer. The buy button, the limit sprite and the take button
                // are named in none of the lists below; they go with the later layers, and the
                // test expects them to be null.
                project.scenes[scene].layers.resize(1);
            };
            dropPlaces(LimitSaleScene::kStudioScene, {LimitSaleScene::kListPlace});
            dropPlaces(LimitSaleItem::kStudioScene, {LimitSaleItem::kIconPlace, LimitSaleItem::kOldPricePlace});
            dropPlaces(LimitedPackageItem::kStudioScene, {LimitedPackageItem::kPicturePlace});
        };
    }
};

TEST_F(LimitSaleWithoutElements, ThePagesAreBuiltWithoutWhatTheProjectLacks) {
    openSale();
    LimitSaleScene* p = showSale();
    ASSERT_NE(p, nullptr);
    // No purchases are recorded here, so the row limited in total is listed as well, making six.
    ASSERT_EQ(listed().size(), 6u) << "the rows are made";
    for (LimitSaleItem* row : p->m_vRows) {
        EXPECT_EQ(row->m_pBuyButton, nullptr);
        EXPECT_EQ(row->m_pLimitSprite, nullptr);
    }
    EXPECT_EQ(text(saleRow(Sale::kDailySale)->m_pLimitLabel), "2/2") << "the texts still follow the row";
    Sale::addLimitGifts(data->m_stConfData);
    Sale::setGiftStates(data->m_stProfile);
    ORVL::TQueryLimitGiftInfo2ParamOut stock;
    // Only the first gift gets stock in the reply. All three gifts must still have a row.
    stock.limitGifts[Sale::kFirstGift].remaining = 4;
    answerRecord(CMD_QUERY_LIMIT_GIFT, stock);
    showHubAt(SUB_LIMIT_GIFT);
    ASSERT_TRUE(settle());
    LimitedPackageScene* gifts = giftPage();
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->m_vRows.size(), 3u);
    EXPECT_EQ(giftRow(Sale::kFirstGift)->m_pGetButton, nullptr);
    EXPECT_EQ(text(giftRow(Sale::kFirstGift)->m_pSurplusLabel), "剩余数量：4");
    // With no button sprite to aim at, the tap goes to the row itself. A row's position counts
    // from its list and the list's from the page, so both origins are added.
    ASSERT_TRUE(screen.tapComponent(giftRow(Sale::kFirstGift), gifts->getX() + gifts->m_pList->getX(),
                                    gifts->getY() + gifts->m_pList->getY()));
    screen.tick();
    EXPECT_TRUE(requestsOf(CMD_GET_LIMIT_GIFT).empty()) << "no take button, no take";
}

TEST_F(LimitSale, TheSaleAsAPlayerSeesIt) {
    openSale();
    // One of two bought gives a partly used limit, and the VIP row is used up with its hint, so
    // the picture holds both states beside the untouched rows.
    data->m_mapBuyStatus[Sale::kDailySale].boughtCount = 1;
    data->m_mapBuyStatus[Sale::kVipSale].boughtCount = 3;
    ASSERT_NE(showSale(), nullptr);
    shoot("limit_sale");
}

} // namespace
} // namespace eventstest
