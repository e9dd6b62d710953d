// The week and month card pop-up on the real home after the login road on the
// stand-in's "play": the home's card icon and showWeekMonthPanel open it, it
// slides in to the centre, reads the days left, both prices and the ingots, and
// its buy buttons send 81 whose replies the home hands it while it is open.
// Each case runs in a process of its own.
#include "home_screen.h"

#include <cstdint>
#include <memory>
#include <string>

#include "CChargePanel.h"
#include "CCollectionWin.h"
#include "CWeekMonthPanel.h"
#include "CommonUtils.h"
#include "ImageText.h"
#include "Page.h"
#include "ShopMsg.h"
#include "ShopPanelsFixtures.h"

namespace weekmonth {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;
using Fix = ShopPanelsFixtures;

class WeekMonthTest : public HomeScreenTest {
protected:
    // The home past its first visit, with the cards' rows, a running card whose
    // money was taken today (the card icon then opens the pop-up) and the ingots.
    CNewHomeScene* homeWithCards() {
        CNewHomeScene* h = enterHomePastFirstVisit();
        if (h == nullptr)
            return nullptr;
        Fix::addConf(data()->m_stConfData);
        data()->m_stLoginData.yuanBao = Fix::kYuanBao;
        setServerNow(at(12, 0, 0));
        ORVL::TVIPCardDb& card = data()->m_stLoginData.vipCard;
        card.beginTime = static_cast<int32_t>(at(0, 0, 0) - 5 * 86400);
        card.endTime = static_cast<int32_t>(at(0, 0, 0) + 5 * 86400);
        card.lastDrawTime = static_cast<int32_t>(at(0, 0, 0) + 60);
        return h;
    }
    // Ticks until the slide has run its 0.5 s.
    void waitForSlide() {
        const uint64_t start = screen.now();
        while (screen.now() - start < 500)
            screen.tick();
        screen.tick();
    }
    static std::string digits(ImageText* text) {
        return text != nullptr && text->getString() != nullptr ? text->getString() : "";
    }
    void answer81With(int code) {
        const standin::ScenarioEntry e = standin::recordReply(CMD_BUY_ITEM, ORVL::TBuySaleItemParamOut(), code);
        server().scenario().setReply(e.cmd, e.reply);
    }
};

TEST_F(WeekMonthTest, TheCardIconOpensThePanelThatSlidesInAndReadsDaysPricesAndIngots) {
    {
        // Open from show to hide without an owner too.
        CWeekMonthPanel lonely(screen.mainProject(), nullptr);
        EXPECT_FALSE(lonely.isOpen());
        lonely.show();
        EXPECT_TRUE(lonely.isOpen());
        lonely.hide();
        EXPECT_FALSE(lonely.isOpen());
    }
    CNewHomeScene* h = homeWithCards();
    ASSERT_NE(h, nullptr);
    h->m_pCardIcon->updateItem();
    ASSERT_EQ(h->m_pCardIcon->getIconStatus(), 1) << "today's card money is taken";
    CCollectionWin* win = h->m_pCollectionWin;
    tapSprite(h, 12);
    ASSERT_TRUE(win->isVisible());
    tapComponent(h->m_pCardIcon, win->getX() + win->m_pPage->getX(), win->getY() + win->m_pPage->getY());
    CWeekMonthPanel* panel = h->m_pWeekMonthPanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(h->hasPopComponent(panel));
    EXPECT_EQ(requestsOf(CMD_GET_VIP_CARD_MONEY).size(), 0u) << "no money to take";
    waitForSlide();
    EXPECT_EQ(digits(panel->m_pWeekPriceDigits), std::to_string(Fix::kWeekPrice));
    EXPECT_EQ(digits(panel->m_pMonthPriceDigits), std::to_string(Fix::kMonthPrice));
    EXPECT_EQ(digits(panel->m_pYuanBaoDigits), std::to_string(Fix::kYuanBao));

    // The slide: from just left of the screen to the centre in 0.5 s, vertically centred throughout.
    tapSprite(panel, CWeekMonthPanel::kCloseSprite, panel->getX(), panel->getY());
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(h->hasPopComponent(panel));
    const int centreX = (ScreenHarness::kWidth - panel->getWidth()) / 2;
    const int centreY = (ScreenHarness::kHeight - panel->getHeight()) / 2;
    setServerNow(at(12, 0, 0)); // the home's replies in between set the server's clock
    h->showWeekMonthPanel();
    EXPECT_EQ(ScreenHarness::labelText(panel->m_pDaysText), "4天") << "four and a half days to the end";
    EXPECT_EQ(panel->getX(), -panel->getWidth());
    EXPECT_EQ(panel->getY(), centreY);
    screen.tick(3);
    EXPECT_GT(panel->getX(), -panel->getWidth());
    EXPECT_LT(panel->getX(), centreX) << "still on its way";
    waitForSlide();
    EXPECT_EQ(panel->getX(), centreX);
    EXPECT_EQ(panel->getY(), centreY);
    EXPECT_EQ(h->m_nPopMaskColor, 0xA0000000u);
    screen.setPixels(true);
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("week-month", "shop");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    screen.setPixels(false);

    // Each showing reads the model afresh: the days left past the one that runs, the
    // prices from the cards' item rows (0 without one), the basic ingots.
    const int64_t now = data()->getServerNow();
    const struct {
        const char* what;
        int64_t left; // seconds to the card's end; below 0: no card
        int32_t weekPrice, ingots;
        bool monthRow;
        const char* days;
        std::string week, month, yuanBao;
    } cases[] = {
        {"no card", -1, Fix::kWeekPrice, 0, true, "未购买", "280", "680", "0"},
        {"less than a day left", 86399, Fix::kWeekPrice, 5, true, "未购买", "280", "680", "5"},
        {"two days left", 86400 + 10, Fix::kWeekPrice, 5, true, "1天", "280", "680", "5"},
        {"no month card row", 2 * 86400 + 10, Fix::kWeekPrice, 5, false, "2天", "280", "0", "5"},
        {"largest numbers", 2 * 86400 + 10, INT32_MAX, INT32_MAX, true, "2天", "2147483647", "680", "2147483647"},
        {"negative numbers", 2 * 86400 + 10, INT32_MIN, INT32_MIN, true, "2天", "0", "680", "0"},
    };
    const ORVL::TConfData full = data()->m_stConfData;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        panel->hide();
        data()->m_stConfData = full;
        if (!c.monthRow)
            data()->m_stConfData.itemInfos.erase(Fix::kMonthCard);
        data()->m_stConfData.itemInfos[Fix::kWeekCard].yuanBaoPrice = c.weekPrice;
        data()->m_stLoginData.yuanBao = c.ingots;
        ORVL::TVIPCardDb& card = data()->m_stLoginData.vipCard;
        card = ORVL::TVIPCardDb();
        if (c.left >= 0) {
            card.beginTime = static_cast<int32_t>(now - 86400);
            card.endTime = static_cast<int32_t>(now + c.left);
        }
        h->showWeekMonthPanel();
        EXPECT_EQ(ScreenHarness::labelText(panel->m_pDaysText), c.days);
        EXPECT_EQ(digits(panel->m_pWeekPriceDigits), c.week);
        EXPECT_EQ(digits(panel->m_pMonthPriceDigits), c.month);
        EXPECT_EQ(digits(panel->m_pYuanBaoDigits), c.yuanBao);
    }
}

// The buy buttons send 81 {uid, the card's sale, 1, card flag}; the home hands the
// reply on while the pop-up is open: success redraws and toasts, other codes show
// the server's text. A 402 the request queue takes first, with its recharge
// dialog; one that reaches the pop-up has its own text. Once closed, a reply
// reaches it no more.
TEST_F(WeekMonthTest, TheBuyButtonsSendTheCardPurchaseAndTheHomeHandsOnItsReplies) {
    SceneRegistry::registerScene(SCENE_VIP, {});
    CNewHomeScene* h = homeWithCards();
    ASSERT_NE(h, nullptr);
    h->showWeekMonthPanel();
    CWeekMonthPanel* panel = h->m_pWeekMonthPanel;
    ASSERT_NE(panel, nullptr);
    waitForSlide();

    std::string other;
    getErrMsg(111, other);
    const struct {
        const char* what;
        int sprite;
        int code;
        int32_t sale;
        std::string toast;
        const char* ingots; // after the reply; the model holds 999 by then
        bool recharge;
    } cases[] = {
        {"week card bought", CWeekMonthPanel::kWeekSprite, 0, Fix::kWeekSale,
         "少侠，您的超值卡购买成功，记得每日领取哦!", "999", false},
        {"month card refused", CWeekMonthPanel::kMonthSprite, 111, Fix::kMonthSale, other, "1234", false},
        {"week card without ingots", CWeekMonthPanel::kWeekSprite, 402, Fix::kWeekSale, "", "1234", true},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data()->m_stLoginData.yuanBao = Fix::kYuanBao;
        panel->update();
        data()->m_stLoginData.yuanBao = 999;
        answer81With(c.code);
        Toast::hide();
        tapSprite(panel, c.sprite, panel->getX(), panel->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_BUY_ITEM, ++sent));
        screen.tick(2);
        const auto buy = recordOf<ORVL::TBuySaleItemParamIn>(requestsOf(CMD_BUY_ITEM).back());
        EXPECT_EQ(buy.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(buy.saleId, c.sale);
        EXPECT_EQ(buy.count, 1);
        EXPECT_EQ(buy.isSuperCard, 1) << "tag 4 written";
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(digits(panel->m_pYuanBaoDigits), c.ingots);
        EXPECT_TRUE(panel->isOpen());
        EXPECT_EQ(h->m_pWaitingDialog, nullptr) << "the waiting indicator is down";
        CChargePanel* charge = CChargePanel::of(h);
        EXPECT_EQ(charge != nullptr && h->hasPopComponent(charge), c.recharge);
        if (charge != nullptr)
            charge->hide();
    }
    // A 402 that reaches the home while the pop-up is open: its own text.
    TTransNotify refused;
    refused.cmd = CMD_BUY_ITEM;
    refused.code = 402;
    h->execute(EVENT_NET_REPLY, &refused);
    EXPECT_EQ(toastText(), "少侠，您的基础元宝不足，记得要先充值哦!");
    EXPECT_EQ(digits(panel->m_pYuanBaoDigits), "1234") << "no redraw";

    // Closed, the pop-up hears no more replies to 81.
    tapSprite(panel, CWeekMonthPanel::kCloseSprite, panel->getX(), panel->getY());
    ASSERT_FALSE(panel->isOpen());
    answer81With(402);
    Toast::hide();
    ORVL::TBuySaleItemParamIn in;
    in.uid = std::to_string(data()->m_stLoginParam.uid);
    in.saleId = Fix::kWeekSale;
    in.count = 1;
    root()->m_pProtocolTransfer->addTask(data()->m_pProtocolData->genRequestString(CMD_BUY_ITEM, in), CMD_BUY_ITEM,
                                         false, false);
    ASSERT_TRUE(pumpUntilAnswered(CMD_BUY_ITEM, ++sent));
    screen.tick(2);
    EXPECT_EQ(toastText(), "");

    // The VIP button shows the VIP screen on its privileges, pushing the home.
    h->showWeekMonthPanel();
    waitForSlide();
    tapSprite(panel, CWeekMonthPanel::kVipSprite, panel->getX(), panel->getY());
    screen.tick();
    PlaceholderScene* vip = placeholder();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getSceneIndex(), SCENE_VIP);
    EXPECT_EQ(vip->getShownPara().arg, 1);
    const std::vector<ESceneIndex> road = history();
    ASSERT_GE(road.size(), 2u);
    EXPECT_EQ(road.back(), SCENE_VIP) << "pushed";
    EXPECT_EQ(road[road.size() - 2], SCENE_HOME);
}

} // namespace
} // namespace weekmonth
