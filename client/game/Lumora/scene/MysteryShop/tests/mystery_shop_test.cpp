// The mystery shop on the real client, headless through the screen harness,
// after the login road on the stand-in's "play" with the mystery shop's rows
// and offers over play's model; one started client per table: the entry steps,
// the count-down and the automatic renewal; the refresh costs and their
// pre-checks, the super refresh's open rule; the reply table; the cells, the
// purchases and the detail panels, with the screenshot of the goods. The home
// and the token exchange stay placeholders, so the shop's own requests are the
// only ones and the exchange's parameters are read.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "BeautyPopMaker.h"
#include "CChargePanel.h"
#include "CFightTip.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CMysteryShopItem.h"
#include "CMysteryShopScene.h"
#include "ConfBuilder.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EquipInfoPanel.h"
#include "List.h"
#include "ORVLDef.h"
#include "ShellPanels.h"
#include "ShopMsg.h"
#include "ShopMysteryFixtures.h"
#include "HelpPageCheck.h"

namespace mysteryshoptest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;
using F = MysteryShopFixtures;

// The wording is written out again instead of shared with the scene, so a changed text there fails
// these tests.
const char* const kNoIngots = "当前元宝数量不足，是否去充值！";
const char* const kRenewed = "少侠，货物已经刷新了哦！";

class MysteryShopTest : public HomeScreenTest {
protected:
    // The home with its queries answered, then the shop's rows and offers over play's
    // model; the home and the token exchange placeholders, the shop made anew.
    bool enterAsShopper() {
        // The home's own queries must be answered before the fixtures are written and before a
        // test starts counting requests. A false return is meant for an ASSERT_TRUE in the test,
        // since the shop can't be used without this state.
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        // Pixels stay off for the bulk of the tests and are switched on around the screenshots.
        screen.setPixels(false);
        F::addConf(data()->m_stConfData);
        F::addPlayer(*data());
        for (ESceneIndex index : {SCENE_HOME, SCENE_EXCHANGE}) {
            // The empty registration turns the scene into a placeholder when it is next made. The
            // home already exists at this point, so clearing it is what makes the new registration
            // take effect.
            SceneRegistry::registerScene(index, {});
            SceneManager::getInstance()->clearScene(index);
        }
        SceneManager::getInstance()->clearScene(SCENE_MYSTERY_SHOP);
        return true;
    }
    // Null while another scene is current. The back button's test relies on that to tell that the
    // shop was left.
    CMysteryShopScene* shop() { return screen.currentScene<CMysteryShopScene>(SCENE_MYSTERY_SHOP); }
    // The shop shown afresh (its entry steps run), answered and ticked.
    CMysteryShopScene* showShop() {
        showAfresh(SCENE_MYSTERY_SHOP, nullptr, true);
        // An EXPECT, because the ASSERT macros return without a value and so don't compile in a
        // function that returns one. Callers check the returned scene themselves.
        EXPECT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        return shop();
    }
    // The local clock on a whole second, so a span of the test clock crosses a
    // known count of server seconds.
    void alignClock() { screen.advance(1000 - screen.now() % 1000); }

    // The answer to 201 or 218 at server now, the goods renewed at `renewed`.
    standin::Reply listReply(int32_t renewed, int status = 0) {
        ORVL::TGetMysticShopItemListParamOut out;
        // The reply repeats the client's present server time, so that answering a request doesn't
        // shift the clock that the count-down and the 30 second gap are measured on.
        out.serverTime = data()->getServerNow();
        out.refreshTime = renewed;
        // The record is built under 201 for both refreshes, as they share the reply's layout. The
        // caller decides which command it answers by the key it is queued or set under.
        return standin::recordReply(CMD_REFRESH_MYSTERY_SHOP, out, status).reply;
    }
    standin::Reply buyReply(int status = 0) {
        ORVL::TBuyMysticShopItemParamOut out;
        out.serverTime = data()->getServerNow();
        return standin::recordReply(CMD_BUY_MYSTERY_ITEM, out, status).reply;
    }
    void queue(uint32_t cmd, const standin::Reply& reply) { server().scenario().queueReply(cmd, reply); }

    // Decodes the whole history of the command, not just the latest request. Tests compare its
    // size with an earlier count and then read the last entry.
    std::vector<ORVL::TGetMysticShopItemListParamIn> listRequests(uint32_t cmd) {
        std::vector<ORVL::TGetMysticShopItemListParamIn> out;
        for (const standin::RecordedRequest& r : requestsOf(cmd))
            out.push_back(recordOf<ORVL::TGetMysticShopItemListParamIn>(r));
        return out;
    }

    CMysteryShopItem* cellAt(int slot) {
        // The search goes by the index the cell carries now, not by its place in the list. The
        // reply test uses this: it renumbers a cell and looks for the odd number afterwards.
        for (Component* c : shop()->m_pGoodsList->getList())
            if (auto* cell = dynamic_cast<CMysteryShopItem*>(c))
                if (cell->getItemIndex() == slot)
                    return cell;
        return nullptr;
    }
    // Keeps the list's own order and doesn't sort, so comparing the result with the expected slots
    // also checks the order on screen.
    std::vector<int> slots() {
        std::vector<int> out;
        for (Component* c : shop()->m_pGoodsList->getList())
            if (auto* cell = dynamic_cast<CMysteryShopItem*>(c))
                out.push_back(cell->getItemIndex());
        return out;
    }
    // Scrolls the cell into the list's view, then taps the middle of its sprite where
    // the player sees it, whether or not the sprite takes touches.
    void tapCell(int slot, int number) {
        CMysteryShopItem* cell = cellAt(slot);
        ASSERT_NE(cell, nullptr) << "no cell for slot " << slot;
        List* list = shop()->m_pGoodsList;
        // A cell's y is measured from the top of the view, so a negative y or a bottom edge past
        // the list's height means it is partly out of sight. A cell that is fully visible causes
        // no scrolling, which keeps the scroll position checks of the reply test valid.
        if (cell->getY() < 0 || cell->getY() + cell->getHeight() > list->getHeight()) {
            // Adding the view's offset turns the cell's y into a position in the whole list, held
            // between 0 and the largest offset. With the view at 100 and the cell at -50 the new
            // offset is 50, which brings the cell's top to the top edge.
            list->setViewPortY(std::max(0, std::min(cell->getY() + list->m_nViewPortY, list->getMaxViewPortY())));
            list->updateView();
            screen.tick();
        }
        CSprite* s = spriteOf(cell, number);
        ASSERT_NE(s, nullptr) << "sprite " << number;
        // Each position is relative to its parent, so list, cell and sprite are summed to reach
        // the screen, plus half the sprite's size for its middle.
        screen.tap(list->getX() + cell->getX() + s->getX() + s->getWidth() / 2,
                   list->getY() + cell->getY() + s->getY() + s->getHeight() / 2);
        screen.tick();
    }
    // Taps the middle of a sprite of the shop, whether or not it takes touches.
    void tapShop(int number) {
        CSprite* s = spriteOf(shop(), number);
        ASSERT_NE(s, nullptr) << "sprite " << number;
        screen.tap(s->getX() + s->getWidth() / 2, s->getY() + s->getHeight() / 2);
        screen.tick();
    }
    static std::string text(StringItem* label) { return ScreenHarness::labelText(label); }
    // Returned by reference so tests can also set it. The bracket access creates a missing entry
    // with 0, which means an absent marker reads the same as one that was reset.
    int32_t& seenMarker() { return data()->m_mapLocalConfig[CMysteryShopScene::kMarkerKey][data()->m_nZoneId]; }
    // The marker as the saved local configuration holds it.
    int32_t savedMarker() {
        // Memory is emptied first, so the value read afterwards can come from the saved
        // configuration alone. If nothing was saved, the marker reads 0 and the comparison with a
        // real renewal time fails.
        data()->m_mapLocalConfig.clear();
        EXPECT_TRUE(root()->getConfigManager()->loadLocConfig());
        return seenMarker();
    }
    // Writes the common table and every zone's table, so the value holds whichever of them the
    // lookup goes to. Numbers are stored as text because that is how the settings are kept.
    void setConf(const char* key, int64_t value) {
        for (auto* settings : {&data()->m_stConfData.commConf})
            (*settings)[key] = std::to_string(value);
        for (auto& zone : data()->m_stConfData.commConfByZone)
            zone.second[key] = std::to_string(value);
    }
    // 1 while the shop's recharge pop-up stands on its pop-ups, else 0; closePopups takes it off.
    int chargeOpen() {
        // The panel object may exist without being on display, so its place among the pop-ups is
        // what counts. The result is a number so that a test can expect the earlier value plus 1.
        CChargePanel* charge = CChargePanel::of(shop());
        return charge != nullptr && shop()->hasPopComponent(charge) ? 1 : 0;
    }
    void closePopups() {
        shop()->removeAllPopComponent();
        // The toast goes too; a text left over from one case would otherwise be read as the result
        // of the next.
        Toast::hide();
        screen.tick();
    }
};

// The blocks run in order on one client and hand state on: a later block starts from the renewal
// time, the clock and the scene that the one before it left. Moving a block means setting up that
// state again.
TEST_F(MysteryShopTest, EntryCountDownAndAutomaticRenewal) {
    ASSERT_TRUE(enterAsShopper());
    {
        SCOPED_TRACE("entry: the seen marker stored and saved, the tip faded in and out, no request while not due");
        // Starting from 0 makes the later equality proof that this entry wrote the marker.
        seenMarker() = 0;
        data()->m_bMysteryShopRefreshed = false;
        const size_t sent = requestsOf(CMD_REFRESH_MYSTERY_SHOP).size();
        CMysteryShopScene* s = showShop();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(history().back(), SCENE_MYSTERY_SHOP);
        EXPECT_TRUE(s->m_bHasRollMsgBar);
        const int32_t renewed = data()->m_stProfile.mysteryShopRefreshTime;
        // The value in memory is compared before savedMarker is called, as that call throws the
        // memory copy away and loads the saved one.
        EXPECT_EQ(seenMarker(), renewed);
        EXPECT_EQ(savedMarker(), renewed);
        EXPECT_EQ(requestsOf(CMD_REFRESH_MYSTERY_SHOP).size(), sent);
        EXPECT_EQ(toastText(), "");
        EXPECT_EQ(text(s->m_pTip->getTextItem()), "少侠，这里的货物机不可失，失不再来的哦~~~");
        EXPECT_EQ(s->m_pTip->getX(), 80);
        EXPECT_EQ(s->m_pTip->getY(), 160);
    }
    {
        SCOPED_TRACE("the tip: transparent at entry, opaque from 0.2 s to 3.2 s, gone by 3.7 s");
        // Leaving for a neutral scene first makes the next show a true entry, which starts the tip
        // anew. The shop is then shown directly and not through showShop, whose request pumping
        // and tick could let the fade begin before the zero opacity is read.
        showAfresh(kNeutralScene, nullptr, false);
        screen.showScene(SCENE_MYSTERY_SHOP, nullptr, false);
        CMysteryShopScene* s = shop();
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->m_pTip->getAlpha(), 0.0f);
        const uint64_t start = screen.now();
        // Waits on the clock measured from the entry, with 100 ms to spare for the frame that
        // crosses the mark. The ASSERT inside leaves just this lambda, so the checks after a
        // failed wait still run.
        auto at = [&](uint64_t ms) {
            ASSERT_TRUE(screen.tickWithin(ms + 100, [&] { return screen.now() >= start + ms; }));
        };
        // The sampled moments lie 50 ms off the edges of the fade: 250 is past the fade in of 200
        // ms, 3150 is before the stay ends at 200 + 3000 = 3200, and 3750 is past the end at 3200
        // + 500 = 3700.
        at(250);
        EXPECT_FLOAT_EQ(s->m_pTip->getAlpha(), 1.0f);
        at(3150);
        EXPECT_FLOAT_EQ(s->m_pTip->getAlpha(), 1.0f);
        at(3750);
        EXPECT_FLOAT_EQ(s->m_pTip->getAlpha(), 0.0f);
    }
    {
        SCOPED_TRACE("the home's refreshed mark: cleared on entry with its toast");
        data()->m_bMysteryShopRefreshed = true;
        ASSERT_NE(showShop(), nullptr);
        EXPECT_FALSE(data()->m_bMysteryShopRefreshed);
        EXPECT_EQ(toastText(), "商店中的物品已刷新");
        Toast::hide();
    }
    {
        SCOPED_TRACE("the count-down, once per server second, to the renewal time plus the interval");
        CMysteryShopScene* s = shop();
        // Aligned before the server time is set, so that the two half seconds below cross one
        // server second and not two.
        alignClock();
        // The remaining time is the renewal time plus the interval minus now, here 61 seconds,
        // which reads as 1 minute and 1 second.
        setServerNow(data()->m_stProfile.mysteryShopRefreshTime + F::kInterval - 61);
        screen.tick();
        EXPECT_EQ(text(s->m_pCountDownText), "01:01后自动刷新");
        EXPECT_EQ(s->m_nShownServerTime, data()->getServerNow());
        screen.advance(500);
        screen.tick();
        EXPECT_EQ(text(s->m_pCountDownText), "01:01后自动刷新");
        // The second half completes a whole second, so 60 seconds remain and the text must change;
        // after the first half it had to stay the same.
        screen.advance(500);
        screen.tick();
        // The count-down's own form keeps a whole minute on the seconds' side.
        EXPECT_EQ(text(s->m_pCountDownText), "00:60后自动刷新");
    }
    {
        SCOPED_TRACE("renewal times at the ends of int32: no overflow, due only when the interval has passed");
        // A null count-down means that the exact text isn't fixed and a day count in it is enough.
        // INT32_MAX plus the interval doesn't fit in 32 bits: a wrapped sum would be negative and
        // make the shop look due at once, which the false in that row rules out.
        struct Row {
            const char* name;
            int32_t renewed;
            const char* countDown;
            bool due;
        } rows[] = {
            {"INT32_MIN", INT32_MIN, "00:00后自动刷新", true},
            {"INT32_MAX", INT32_MAX, nullptr, false},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            data()->m_stProfile.mysteryShopRefreshTime = row.renewed;
            // The answer gives back the same renewal time, so the row's extreme value survives the
            // request that the due case sends.
            server().scenario().setReply(CMD_REFRESH_MYSTERY_SHOP, listReply(row.renewed, 1040));
            const size_t sent = requestsOf(CMD_REFRESH_MYSTERY_SHOP).size();
            CMysteryShopScene* s = showShop();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(requestsOf(CMD_REFRESH_MYSTERY_SHOP).size(), sent + (row.due ? 1 : 0));
            // The count-down is drawn at the next server second.
            screen.advance(1000);
            screen.tick();
            if (row.countDown != nullptr)
                EXPECT_EQ(text(s->m_pCountDownText), row.countDown);
            else
                EXPECT_NE(text(s->m_pCountDownText).find("天"), std::string::npos) << text(s->m_pCountDownText);
        }
    }
    {
        SCOPED_TRACE("due, answered 1040: one automatic 201 {uid, true} at entry, none 29.5 s later, one at 30 s");
        showAfresh(kNeutralScene, nullptr, false);
        // A new scene object starts with its last automatic query time at 0. Kept from the block
        // before, that time could hold back the first request this block expects.
        SceneManager::getInstance()->clearScene(SCENE_MYSTERY_SHOP);
        alignClock();
        // The answer carries the server second of the entry, so it moves the clock nowhere.
        const int32_t renewed = data()->getServerNow() - F::kInterval - 10;
        data()->m_stProfile.mysteryShopRefreshTime = renewed;
        server().scenario().setReply(CMD_REFRESH_MYSTERY_SHOP, listReply(renewed, 1040));
        const size_t sent = requestsOf(CMD_REFRESH_MYSTERY_SHOP).size();
        const uint64_t start = screen.now();
        CMysteryShopScene* s = showShop();
        ASSERT_NE(s, nullptr);
        std::vector<ORVL::TGetMysticShopItemListParamIn> sentNow = listRequests(CMD_REFRESH_MYSTERY_SHOP);
        ASSERT_EQ(sentNow.size(), sent + 1) << "the first automatic request of an entry is never held back";
        EXPECT_EQ(sentNow.back().autoRefresh, 1);
        EXPECT_EQ(sentNow.back().uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(toastText(), "") << "1040 shows nothing";
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
        // The step is worked out from the start mark, because the pumping above may already have
        // moved the clock. At 29.5 s the server second is 29 after the entry, one short of the gap
        // of 30.
        screen.advance(start + 29500 - screen.now());
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_REFRESH_MYSTERY_SHOP).size(), sent + 1);
        // Now 30 whole server seconds have passed since the first request and the shop is still
        // due, so exactly one more must go out.
        screen.advance(start + 30000 - screen.now());
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        sentNow = listRequests(CMD_REFRESH_MYSTERY_SHOP);
        ASSERT_EQ(sentNow.size(), sent + 2);
        EXPECT_EQ(sentNow.back().autoRefresh, 1);
        EXPECT_EQ(toastText(), "");
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
    }
}

TEST_F(MysteryShopTest, RefreshCostsAndTheirChecks) {
    ASSERT_TRUE(enterAsShopper());
    // At this VIP level, with the agency level of the fixtures, the super refresh is open.
    // Otherwise its cost would be hidden and its button would take no touch in the rows below.
    data()->m_stProfile.vip.vipLvl = F::kSuperVip;
    CMysteryShopScene* s = showShop();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the counts: ingots of both balances, the cards, the mystic gems");
        EXPECT_EQ(text(s->m_pIngotsText), std::to_string(F::kIngots + F::kIngotsExtra));
        EXPECT_EQ(text(s->m_pCardsText), std::to_string(F::kCards));
        EXPECT_EQ(text(s->m_pGemsText), std::to_string(F::kGems));
        EXPECT_EQ(text(s->m_pSuperCardsText), std::to_string(F::kSuperCards));
        EXPECT_NE(screen.joinedTexts(s).find("持有侠令"), std::string::npos);
        EXPECT_NE(text(s->m_pSuperHintText).find("可刷 "), std::string::npos);
        EXPECT_NE(text(s->m_pSuperHintText).find("五星信物"), std::string::npos);
        // The colour stands inside the text as a decimal number. 4278255360 is 0xFF00FF00, opaque
        // green; written as a signed 32-bit number it would come out negative.
        EXPECT_NE(text(s->m_pSuperHintText).find("4278255360"), std::string::npos) << "green, written unsigned";
    }
    // In the first row one card of 2 is held, so the figure is 2 * 20 = 40 with the ingot icon,
    // while 5 super cards cover a need of 3 and the figure is 3 with the card icon. The rows with
    // 39, 149 and 150 ingots stand at the edges of 40 and 3 * 50 = 150, so they tell a strict
    // comparison from a loose one. An empty cost leaves the exact figure unchecked.
    struct Row {
        const char* name;
        int32_t cards, superCards, need, superNeed, price, superPrice, ingots;
        // What the figures read and whether the ingot icon stands in for the card's.
        std::string cost;
        bool ingotIcon;
        std::string superCost;
        bool superIngotIcon;
        // What each button does: 0 recharge dialog, else the request's command.
        int refresh, superRefresh;
    } rows[] = {
        {"one card short: the full need in ingots", 1, 5, 2, 3, 20, 50, 500, "40", true, "3", false,
         CMD_REFRESH_MYSTERY_SHOP, CMD_SUPER_REFRESH_MYSTERY_SHOP},
        {"enough cards", 2, 3, 2, 3, 20, 50, 0, "2", false, "3", false, CMD_REFRESH_MYSTERY_SHOP,
         CMD_SUPER_REFRESH_MYSTERY_SHOP},
        {"short of cards and ingots", 0, 0, 2, 3, 20, 50, 39, "40", true, "150", true, 0, 0},
        {"ingots for the refresh only", 0, 0, 2, 3, 20, 50, 149, "40", true, "150", true, CMD_REFRESH_MYSTERY_SHOP, 0},
        {"ingots exactly the price", 0, 0, 2, 3, 20, 50, 150, "40", true, "150", true, CMD_REFRESH_MYSTERY_SHOP,
         CMD_SUPER_REFRESH_MYSTERY_SHOP},
        {"a card price of INT32_MAX: the cost in 64 bits", 0, 0, 2, 3, INT32_MAX, INT32_MAX, INT32_MAX, "", true, "",
         true, 0, 0},
        {"a need of INT32_MIN: the cards held are enough", 0, 0, INT32_MIN, INT32_MIN, 20, 50, 0, "", false, "", false,
         CMD_REFRESH_MYSTERY_SHOP, CMD_SUPER_REFRESH_MYSTERY_SHOP},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The model is written directly and the shop shown again below, since the costs are drawn
        // from the model on entry.
        data()->m_stLoginData.items[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_CARD] = row.cards;
        data()->m_stLoginData.items[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_SUPERCARD] = row.superCards;
        setConf(ORVLDef::MYSTIC_SHOP_REFRESH_CONSUME_NUM, row.need);
        setConf(ORVLDef::MYSTIC_SHOP_SUPER_REFRESH_CONSUME_NUM, row.superNeed);
        data()->m_stConfData.itemInfos[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_CARD].yuanBaoPrice = row.price;
        data()->m_stConfData.itemInfos[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_SUPERCARD].yuanBaoPrice = row.superPrice;
        data()->m_stLoginData.yuanBao = row.ingots;
        // The balance is the sum of two fields; with the second at 0 the row's number is the whole
        // amount.
        data()->m_stLoginData.yuanBaoExtra = 0;
        s = showShop();
        ASSERT_NE(s, nullptr);
        if (!row.cost.empty())
            EXPECT_EQ(text(s->m_pCostText), row.cost);
        if (!row.superCost.empty())
            EXPECT_EQ(text(s->m_pSuperCostText), row.superCost);
        if (row.price == INT32_MAX) {
            // Twice INT32_MAX held to INT32_MAX: a wrapped 32-bit product would read -2.
            for (StringItem* figure : {s->m_pCostText, s->m_pSuperCostText}) {
                ASSERT_FALSE(text(figure).empty());
                EXPECT_NE(text(figure).front(), '-') << text(figure);
            }
        }
        EXPECT_EQ(s->m_pCostIngotIcon->isVisible(), row.ingotIcon);
        // The two icons share one place, so one being visible must mean that the other is hidden.
        EXPECT_EQ(s->m_pCostCardIcon->isVisible(), !row.ingotIcon);
        EXPECT_EQ(s->m_pSuperCostIngotIcon->isVisible(), row.superIngotIcon);
        EXPECT_EQ(s->m_pSuperCostCardIcon->isVisible(), !row.superIngotIcon);
        struct Press {
            int sprite;
            int want;
            uint32_t cmd;
        } presses[] = {{CMysteryShopScene::kRefreshSprite, row.refresh, CMD_REFRESH_MYSTERY_SHOP},
                       {CMysteryShopScene::kSuperRefreshSprite, row.superRefresh, CMD_SUPER_REFRESH_MYSTERY_SHOP}};
        // Both buttons are pressed under the same row, so a row with enough ingots for one refresh
        // and not for the other shows that each button goes by its own key and card.
        for (const Press& p : presses) {
            SCOPED_TRACE(p.sprite);
            // The reply repeats the present renewal time, so a successful refresh doesn't move the
            // schedule for the rows that follow.
            server().scenario().setReply(p.cmd, listReply(data()->m_stProfile.mysteryShopRefreshTime));
            const size_t sent = requestsOf(p.cmd).size();
            const int shows = chargeOpen();
            tapShop(p.sprite);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
            if (p.want == 0) {
                EXPECT_EQ(requestsOf(p.cmd).size(), sent);
                ASSERT_EQ(chargeOpen(), shows + 1);
                EXPECT_EQ(CChargePanel::of(s)->m_eTitleType, IRechargePanel::CHARGE_TITLE_0);
                EXPECT_EQ(CChargePanel::of(s)->m_sTitleText, kNoIngots);
            } else {
                const std::vector<ORVL::TGetMysticShopItemListParamIn> sentNow = listRequests(p.cmd);
                ASSERT_EQ(sentNow.size(), sent + 1);
                // A refresh by hand must carry 0, which tells it apart from the automatic renewal
                // sent under the same command.
                EXPECT_EQ(sentNow.back().autoRefresh, 0);
                EXPECT_EQ(sentNow.back().uid, std::to_string(data()->m_stLoginParam.uid));
                EXPECT_EQ(chargeOpen(), shows);
            }
            // An open dialog would lie over the next button and would also spoil the next count of
            // recharge dialogs.
            closePopups();
        }
    }
    {
        SCOPED_TRACE("the super refresh closed by the agency level, then by the VIP level: no touch, the reason");
        // The rows above overwrote the cards, prices and balances, so the player is put back. The
        // super refresh's need is set again as well, because the last row left it at INT32_MIN.
        F::addPlayer(*data());
        setConf(ORVLDef::MYSTIC_SHOP_SUPER_REFRESH_CONSUME_NUM, F::kSuperNeed);
        // Each closed row misses just one of the two conditions by a single level, so a rule that
        // asked for either one instead of both would fail here.
        struct Closed {
            const char* name;
            int32_t level, vip;
            bool open;
        } rows2[] = {
            {"level 34, VIP 3", F::kSuperOpenLevel - 1, F::kSuperVip, false},
            {"level 35, VIP 2", F::kSuperOpenLevel, F::kSuperVip - 1, false},
            {"level 35, VIP 3", F::kSuperOpenLevel, F::kSuperVip, true},
        };
        for (const Closed& row : rows2) {
            SCOPED_TRACE(row.name);
            data()->m_stProfile.avatarLvl = row.level;
            data()->m_stProfile.vip.vipLvl = row.vip;
            s = showShop();
            ASSERT_NE(s, nullptr);
            std::string reason;
            // The rule is asked directly as well as read off the screen, so a wrong rule can be
            // told from a wrong drawing of it.
            EXPECT_EQ(CMysteryShopScene::checkSuperRefreshOpen(reason), row.open);
            CSprite* button = s->m_pSuperRefreshButton;
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetSubIndex(), row.open ? 0 : 2);
            EXPECT_EQ(button->isFocusable(), row.open);
            EXPECT_EQ(s->m_pSuperClosedText->isVisible(), !row.open);
            EXPECT_EQ(s->m_pSuperCostText->isVisible(), row.open);
            // Which of the two icons shows depends on the cards held; for this rule it is enough
            // that one does when open and neither when closed.
            EXPECT_EQ(s->m_pSuperCostCardIcon->isVisible() || s->m_pSuperCostIngotIcon->isVisible(), row.open);
            if (!row.open) {
                EXPECT_EQ(reason, "镖局35级且VIP3开启");
                EXPECT_EQ(text(s->m_pSuperClosedText), "镖局35级且VIP3开启");
            }
            server().scenario().setReply(CMD_SUPER_REFRESH_MYSTERY_SHOP,
                                         listReply(data()->m_stProfile.mysteryShopRefreshTime));
            const size_t sent = requestsOf(CMD_SUPER_REFRESH_MYSTERY_SHOP).size();
            // The tap goes to the button's place even when it is closed. What must stop the
            // request then is that the button takes no touch, and the count below shows it.
            tapShop(CMysteryShopScene::kSuperRefreshSprite);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            EXPECT_EQ(requestsOf(CMD_SUPER_REFRESH_MYSTERY_SHOP).size(), sent + (row.open ? 1 : 0));
            closePopups();
        }
    }
    {
        SCOPED_TRACE("the other buttons: the token exchange pushed, the help on topic 5, back along the history");
        s = shop();
        tapShop(CMysteryShopScene::kHelpSprite);
        EXPECT_TRUE(screentest::helpPageShown(s->m_pFaqPanel, s, 5));
        closePopups();
        tapShop(CMysteryShopScene::kExchangeSprite);
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_EXCHANGE);
        EXPECT_EQ(history().back(), SCENE_EXCHANGE);
        // The back key pops the exchange off the history and brings the shop up again, so the back
        // button below is tested with the shop as the last entry.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NE(shop(), nullptr);
        const std::vector<ESceneIndex> before = history();
        tapShop(CMysteryShopScene::kBackSprite);
        screen.tick(2);
        EXPECT_EQ(shop(), nullptr);
        ASSERT_FALSE(before.empty());
        // One entry fewer. Adding 1 on the left avoids subtracting from an unsigned size.
        EXPECT_EQ(history().size() + 1, before.size());
    }
}

TEST_F(MysteryShopTest, Replies) {
    ASSERT_TRUE(enterAsShopper());
    data()->m_stProfile.vip.vipLvl = F::kSuperVip;
    // Code 7 gets a text of its own here, so the rows that fall through to the general error
    // message have a known wording to compare with.
    data()->m_stConfData = ConfBuilder(data()->m_stConfData).errorMessage(7, "服务器正忙，请稍后再试").build();
    CMysteryShopScene* s = showShop();
    ASSERT_NE(s, nullptr);
    // A row states everything a reply may touch, and the loop checks it also where nothing should
    // change. A refused request that still redrew the list or moved the marker would therefore
    // fail.
    struct Row {
        const char* name;
        uint32_t cmd;
        int status;
        std::string toast;
        bool marker; // the seen marker takes the reply's renewal time and is saved
        bool redrawn;
        bool toTop;
    } rows[] = {
        {"201, 0", CMD_REFRESH_MYSTERY_SHOP, 0, kRenewed, true, true, true},
        {"201, 111", CMD_REFRESH_MYSTERY_SHOP, 111, "少侠您持有的刷新符不足", false, false, false},
        {"201, 1040", CMD_REFRESH_MYSTERY_SHOP, 1040, "", false, false, false},
        {"201, 7", CMD_REFRESH_MYSTERY_SHOP, 7, "服务器正忙，请稍后再试", false, false, false},
        {"218, 0", CMD_SUPER_REFRESH_MYSTERY_SHOP, 0, kRenewed, false, true, true},
        {"218, 111", CMD_SUPER_REFRESH_MYSTERY_SHOP, 111, "少侠您持有的高级刷新符不足", false, false, false},
        {"218, 1040", CMD_SUPER_REFRESH_MYSTERY_SHOP, 1040, "", false, false, false},
        {"202, 0", CMD_BUY_MYSTERY_ITEM, 0, "少侠物品购买成功!", false, true, false},
        {"202, 111", CMD_BUY_MYSTERY_ITEM, 111, "少侠您持有的侠令不足", false, false, false},
        {"202, 1040: silent only for the refreshes", CMD_BUY_MYSTERY_ITEM, 1040, "", false, false, false},
        {"202, 7", CMD_BUY_MYSTERY_ITEM, 7, "服务器正忙，请稍后再试", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string want = row.toast;
        // The scene's silence on 1040 holds for the refreshes alone. For the purchase the expected
        // text is fetched the way the scene does it, so the row doesn't fix a wording.
        if (row.cmd == CMD_BUY_MYSTERY_ITEM && row.status == 1040)
            getErrMsg(1040, want);
        const int32_t before = data()->m_stProfile.mysteryShopRefreshTime;
        // The renewal time in the reply differs from the present one, so a marker equal to it must
        // have come from this reply.
        const int32_t renewed = before + 100;
        seenMarker() = 0;
        // The 0 is saved too. Without that, the stored marker of an earlier row could pass for one
        // written by this row.
        ASSERT_TRUE(root()->getConfigManager()->saveLocConfig());
        // A nonzero mark that a successful purchase must set to 0 and any other reply must leave
        // alone.
        data()->m_nStampBuyStatus = 12345;
        // The list scrolled down, a cell shown to tell a rebuild.
        List* list = s->m_pGoodsList;
        // If the list fitted its view, the offset would be 0 before and after, and the check on
        // scrolling to the top would prove nothing.
        ASSERT_GT(list->getMaxViewPortY(), 0);
        list->setViewPortY(list->getMaxViewPortY());
        list->updateView();
        const int scrolled = list->m_nViewPortY;
        // A mark on a cell tells a rebuild (new cells never carry it).
        cellAt(F::kFreeSlot)->setItemIndex(-7);
        if (row.cmd == CMD_BUY_MYSTERY_ITEM) {
            // A cell in the scrolled view, so the tap itself scrolls nothing.
            queue(row.cmd, buyReply(row.status));
            tapCell(F::kVitSlot, CMysteryShopItem::kBuySprite);
        } else {
            queue(row.cmd, listReply(renewed, row.status));
            tapShop(row.cmd == CMD_REFRESH_MYSTERY_SHOP ? CMysteryShopScene::kRefreshSprite
                                                        : CMysteryShopScene::kSuperRefreshSprite);
        }
        // Waits for the answer itself before waiting for idle, so that the checks can't run before
        // the request has gone out.
        ASSERT_TRUE(pumpUntilAnswered(row.cmd, 1));
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        EXPECT_EQ(toastText(), want);
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
        if (row.marker) {
            EXPECT_EQ(data()->m_stProfile.mysteryShopRefreshTime, renewed);
            EXPECT_EQ(seenMarker(), renewed);
            EXPECT_EQ(savedMarker(), renewed);
        } else {
            EXPECT_EQ(seenMarker(), 0);
        }
        EXPECT_EQ(data()->m_nStampBuyStatus, row.cmd == CMD_BUY_MYSTERY_ITEM && row.status == 0 ? 0 : 12345);
        EXPECT_EQ(cellAt(-7) == nullptr, row.redrawn);
        // A cell that wasn't rebuilt still carries the mark; it gets its slot back so that the
        // next row can find it.
        if (cellAt(-7) != nullptr)
            cellAt(-7)->setItemIndex(F::kFreeSlot);
        EXPECT_EQ(list->m_nViewPortY, row.toTop ? 0 : scrolled);
        // Undoes the 100 seconds a successful refresh added, so every row starts from the same
        // renewal time.
        data()->m_stProfile.mysteryShopRefreshTime = before;
        closePopups();
    }
}

TEST_F(MysteryShopTest, CellsPurchasesAndDetails) {
    ASSERT_TRUE(enterAsShopper());
    CMysteryShopScene* s = showShop();
    ASSERT_NE(s, nullptr);
    ConfigManager* config = root()->getConfigManager();
    {
        SCOPED_TRACE("the goods by slot, ascending, the list at its top");
        // The expected slots follow the fixture's own container, so an offer added there is
        // covered without a change here.
        std::vector<int> want;
        for (const auto& offer : F::offers())
            want.push_back(offer.first);
        EXPECT_EQ(slots(), want);
        EXPECT_EQ(s->m_pGoodsList->m_nViewPortY, 0);
    }
    {
        SCOPED_TRACE("the tip at its full opacity, its words inside its bubble");
        // The picture has to wait for the end of the fade in; taken earlier it would show a bubble
        // that is still partly transparent.
        ASSERT_TRUE(screen.tickWithin(1000, [&] { return s->m_pTip->getAlpha() == 1.0f; }));
        screen.setPixels(true);
        screen.tick();
        // The shopkeeper's bubble floats over the first goods until it fades.
        screen.allowCovered("还魂丹");
        screen.allowCovered("x2");
        const ScreenHarness::Shot shot = screen.shoot("mystery-shop-tip", "shop");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("the screenshot of the goods, the tip faded out");
        // 4 seconds are enough from any point of the tip's life, as the whole of it takes 0.2 +
        // 3.0 + 0.5 = 3.7 seconds.
        ASSERT_TRUE(screen.tickWithin(4000, [&] { return s->m_pTip->getAlpha() == 0.0f; }));
        screen.setPixels(true);
        screen.tick();
        const ScreenHarness::Shot shot = screen.shoot("mystery-shop", "shop");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        // Three rows down: the VIP-bound beauty, the fragments and the bought item.
        s->m_pGoodsList->setViewPortY(3 * cellAt(F::kFreeSlot)->getHeight());
        s->m_pGoodsList->updateView();
        screen.tick();
        const ScreenHarness::Shot rows = screen.shoot("mystery-shop-vip-and-bought", "shop");
        EXPECT_TRUE(rows.ok()) << rows.problem;
        // Back to the top with pixels off, so the following blocks start from the same view as
        // after an entry.
        s->m_pGoodsList->setViewPortY(0);
        s->m_pGoodsList->updateView();
        screen.setPixels(false);
        screen.tick();
    }
    // Opaque, as the top byte FF shows. The cast to a signed number matches the way the label's
    // colour is compared below.
    const int32_t orange = static_cast<int32_t>(0xFFFF9933);
    // The table sets one kind of goods against another: square or tall frame, corner mark, name
    // colour and price icon. The name, count and price are compared as the texts drawn, so the
    // rows also check the prefix before a count and the word for a free offer.
    struct Row {
        const char* name;
        int slot;
        std::string name_, count, price;
        bool ingotIcon, gemIcon;
        bool portrait;
        int corner; // -1 hidden, else the frame
        int32_t colour;
        int buyFrame;
        bool buyTouchable;
    } rows[] = {
        {"a free item", F::kFreeSlot, "还魂丹", "x5", "免费", false, false, false, -1, orange, 0, true},
        {"an item for gems", F::kGemSlot, "还魂丹", "x2", "30", false, true, false, -1, orange, 0, true},
        {"an equipment piece for ingots", F::kIngotSlot, "青锋剑", "x1", "150", true, false, false, -1,
         config->getEquipmentColor(F::kEquip), 0, true},
        {"a general", F::kGeneralSlot, "令狐冲", "x1", "80", false, true, true, 1, ConfigManager::getColorByLevel(4), 0,
         true},
        {"a beauty", F::kBeautySlot, "钟灵", "x1", "200", true, false, true, -1, ConfigManager::getColorByLevel(5), 0,
         true},
        {"equipment fragments", F::kChipSlot, "青锋剑碎片", "x10", "40", false, true, false, 0,
         config->getEquipmentChipColor(F::kEquip), 0, true},
        {"a bought item", F::kBoughtSlot, "还魂丹", "x1", "20", false, true, false, -1, orange, 2, false},
        {"an item standing for the general: its count the offer's", F::kStandsSlot, "令狐冲", "x3", "60", false, true,
         true, 1, ConfigManager::getColorByLevel(4), 0, true},
        {"silver", F::kSilverSlot, "银两", "x5000", "10", false, true, false, -1, orange, 0, true},
        {"stamina, without a colour of its own", F::kVitSlot, "体力", "x20", "10", false, true, false, -1,
         ConfigManager::getColorByLevel(1), 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CMysteryShopItem* cell = cellAt(row.slot);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell->m_pNameText), row.name_);
        EXPECT_EQ(text(cell->m_pCountText), row.count);
        EXPECT_EQ(text(cell->m_pPriceText), row.price);
        EXPECT_EQ(cell->m_pIngotIcon->isVisible(), row.ingotIcon);
        EXPECT_EQ(cell->m_pGemIcon->isVisible(), row.gemIcon);
        EXPECT_EQ(static_cast<int32_t>(cell->m_pNameText->getFrontColor()), row.colour);
        CSprite* square = spriteOf(cell, CMysteryShopItem::kSquareFrameSprite);
        CSprite* tall = spriteOf(cell, CMysteryShopItem::kPortraitFrameSprite);
        ASSERT_NE(cell->m_pAwardIcon, nullptr);
        EXPECT_EQ(tall->isVisible(), row.portrait);
        EXPECT_EQ(square->isVisible(), !row.portrait);
        CSprite* frame = row.portrait ? tall : square;
        // The tall frame has a wider border than the square one, so the icon sits 8 and 6 inside
        // it and 5 and 5 inside the other.
        EXPECT_EQ(cell->m_pAwardIcon->getX(), frame->getX() + (row.portrait ? 8 : 5));
        EXPECT_EQ(cell->m_pAwardIcon->getY(), frame->getY() + (row.portrait ? 6 : 5));
        CSprite* corner = spriteOf(cell, CMysteryShopItem::kCornerSprite);
        EXPECT_EQ(corner->isVisible(), row.corner >= 0);
        if (row.corner >= 0)
            EXPECT_EQ(corner->GetSubIndex(), row.corner);
        CSprite* buy = spriteOf(cell, CMysteryShopItem::kBuySprite);
        EXPECT_EQ(buy->GetSubIndex(), row.buyFrame);
        EXPECT_EQ(buy->isFocusable(), row.buyTouchable);
    }
    {
        SCOPED_TRACE("a bought offer ignores touches");
        const size_t sent = requestsOf(CMD_BUY_MYSTERY_ITEM).size();
        // The tap lands on the button's place although it takes no touch. No request, no toast and
        // no dialog must follow, so it can't have reached the balance check either.
        tapCell(F::kBoughtSlot, CMysteryShopItem::kBuySprite);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_BUY_MYSTERY_ITEM).size(), sent);
        EXPECT_EQ(toastText(), "");
        EXPECT_EQ(chargeOpen(), 0);
    }
    {
        SCOPED_TRACE("VIP 3 needed at VIP 2: the badge in frame 3 in place of the buy button; its tap the recharge");
        CMysteryShopItem* cell = cellAt(F::kBeautySlot);
        // Frame 1 of the background marks an offer bound to a VIP level. It stays after the player
        // reaches the level, as the end of this block checks, while the badge and the buy button
        // change places.
        EXPECT_EQ(spriteOf(cell, CMysteryShopItem::kBackSprite)->GetSubIndex(), 1);
        EXPECT_FALSE(spriteOf(cell, CMysteryShopItem::kBuySprite)->isVisible());
        CSprite* badge = spriteOf(cell, CMysteryShopItem::kVipSprite);
        EXPECT_TRUE(badge->isVisible());
        EXPECT_EQ(badge->GetSubIndex(), 3);
        EXPECT_EQ(spriteOf(cellAt(F::kGemSlot), CMysteryShopItem::kBackSprite)->GetSubIndex(), 0);
        EXPECT_FALSE(spriteOf(cellAt(F::kGemSlot), CMysteryShopItem::kVipSprite)->isVisible());
        tapCell(F::kBeautySlot, CMysteryShopItem::kVipSprite);
        ASSERT_EQ(chargeOpen(), 1);
        EXPECT_EQ(CChargePanel::of(s)->m_eTitleType, IRechargePanel::CHARGE_TITLE_1);
        EXPECT_EQ(CChargePanel::of(s)->m_sTitleText, "vip等级不够");
        closePopups();
        data()->m_stProfile.vip.vipLvl = F::kSuperVip;
        // The shop is shown again because the cells take the player's VIP level when they are
        // built; the cell is then looked up anew, as the old pointer may belong to a list that has
        // been cleared.
        s = showShop();
        cell = cellAt(F::kBeautySlot);
        EXPECT_TRUE(spriteOf(cell, CMysteryShopItem::kBuySprite)->isVisible());
        EXPECT_FALSE(spriteOf(cell, CMysteryShopItem::kVipSprite)->isVisible());
        EXPECT_EQ(spriteOf(cell, CMysteryShopItem::kBackSprite)->GetSubIndex(), 1);
    }
    {
        SCOPED_TRACE("purchases: the balance pre-checks, then 202 {uid, slot, award id, count} without confirmation");
        // The prices stand at the edges of the check: one short is refused, the exact amount is
        // sent. For INT32_MAX the balance is INT32_MAX - 1 in one row and INT32_MAX in the other,
        // which fails if the comparison is made through a difference or sum that overflows. Gems
        // run short with a toast, ingots with the recharge dialog.
        struct Buy {
            const char* name;
            int slot;
            int32_t price; // written over the offer's, INT32_MIN and INT32_MAX among them
            int32_t gems, ingots;
            bool sends;
            const char* toast;
            bool recharge;
        } buys[] = {
            {"gems one short", F::kGemSlot, F::kGemPrice, F::kGemPrice - 1, 0, false, "少侠，您的侠令不足，请先去典当!",
             false},
            {"gems exactly the price", F::kGemSlot, F::kGemPrice, F::kGemPrice, 0, true, nullptr, false},
            {"ingots one short", F::kIngotSlot, F::kIngotPrice, 0, F::kIngotPrice - 1, false, nullptr, true},
            {"ingots exactly the price", F::kIngotSlot, F::kIngotPrice, 0, F::kIngotPrice, true, nullptr, false},
            {"free with nothing held", F::kFreeSlot, 0, 0, 0, true, nullptr, false},
            {"a price of INT32_MIN is free", F::kFreeSlot, INT32_MIN, 0, 0, true, nullptr, false},
            {"a price of INT32_MAX, gems one short", F::kGemSlot, INT32_MAX, INT32_MAX - 1, 0, false,
             "少侠，您的侠令不足，请先去典当!", false},
            {"a price of INT32_MAX in gems held", F::kGemSlot, INT32_MAX, INT32_MAX, 0, true, nullptr, false},
        };
        for (const Buy& b : buys) {
            SCOPED_TRACE(b.name);
            // Written into the model before the shop is shown, since the purchase takes its price
            // from the cell's offer and not from the model at the moment of the tap.
            data()->m_stProfile.mysticShopItems[b.slot].price = b.price;
            data()->m_stProfile.tokenCount = b.gems;
            data()->m_stLoginData.yuanBao = b.ingots;
            data()->m_stLoginData.yuanBaoExtra = 0;
            s = showShop();
            ASSERT_NE(s, nullptr);
            // Anything below 1 is drawn as free, INT32_MIN included, so a negative price never
            // appears as a number.
            if (b.price < 1)
                EXPECT_EQ(text(cellAt(b.slot)->m_pPriceText), "免费");
            else
                EXPECT_EQ(text(cellAt(b.slot)->m_pPriceText), std::to_string(b.price));
            // Refused by the case's own answer, which comes before play's purchases keyed by slot.
            if (b.sends)
                server().scenario().queueReply(CMD_BUY_MYSTERY_ITEM, buyReply(111));
            const size_t sent = requestsOf(CMD_BUY_MYSTERY_ITEM).size();
            const int shows = chargeOpen();
            tapCell(b.slot, CMysteryShopItem::kBuySprite);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
            const std::vector<standin::RecordedRequest> sentNow = requestsOf(CMD_BUY_MYSTERY_ITEM);
            if (b.sends) {
                ASSERT_EQ(sentNow.size(), sent + 1);
                const auto in = recordOf<ORVL::TBuyMysticShopItemParamIn>(sentNow.back());
                const ORVL::TMysticShopItemDB& offer = data()->m_stProfile.mysticShopItems.at(b.slot);
                EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
                EXPECT_EQ(in.slot, b.slot);
                EXPECT_EQ(in.awardId, offer.awardId);
                EXPECT_EQ(in.count, offer.count);
            } else {
                EXPECT_EQ(sentNow.size(), sent);
            }
            // The rows that send leave this null, as the toast they end with comes from the 111
            // answer and belongs to the reply test.
            if (b.toast != nullptr)
                EXPECT_EQ(toastText(), b.toast);
            ASSERT_EQ(chargeOpen(), shows + (b.recharge ? 1 : 0));
            if (b.recharge) {
                EXPECT_EQ(CChargePanel::of(s)->m_eTitleType, IRechargePanel::CHARGE_TITLE_0);
                EXPECT_EQ(CChargePanel::of(s)->m_sTitleText, kNoIngots);
            }
            closePopups();
        }
        // Prices and balances were overwritten above; the blocks below need the fixture's own
        // again.
        F::addPlayer(*data());
    }
    {
        SCOPED_TRACE("counts and VIP levels at the ends of int32; an empty shop lists nothing");
        // A reference into the model, so the extreme values are in place when the shop is next
        // shown.
        auto& goods = data()->m_stProfile.mysticShopItems;
        goods[F::kGemSlot].count = INT32_MAX;
        goods[F::kFreeSlot].count = INT32_MIN;
        // A level past the badge's seven frames shows its last; a negative one asks nothing of the player.
        goods[F::kBeautySlot].aux6 = INT32_MAX;
        goods[F::kSilverSlot].aux6 = INT32_MIN;
        s = showShop();
        EXPECT_EQ(text(cellAt(F::kGemSlot)->m_pCountText), "x2147483647");
        EXPECT_EQ(text(cellAt(F::kFreeSlot)->m_pCountText), "x-2147483648");
        CSprite* badge = spriteOf(cellAt(F::kBeautySlot), CMysteryShopItem::kVipSprite);
        EXPECT_TRUE(badge->isVisible());
        // Frames count from 0, so the last of the seven is 6; the level is held to it and not used
        // as an index.
        EXPECT_EQ(badge->GetSubIndex(), 6);
        EXPECT_FALSE(spriteOf(cellAt(F::kBeautySlot), CMysteryShopItem::kBuySprite)->isVisible());
        EXPECT_FALSE(spriteOf(cellAt(F::kSilverSlot), CMysteryShopItem::kVipSprite)->isVisible());
        EXPECT_TRUE(spriteOf(cellAt(F::kSilverSlot), CMysteryShopItem::kBuySprite)->isVisible());
        // The background still takes the bound frame for a negative level, though there is no
        // badge and the offer can be bought.
        EXPECT_EQ(spriteOf(cellAt(F::kSilverSlot), CMysteryShopItem::kBackSprite)->GetSubIndex(), 1);
        // With no offers left the shop must still open, with an empty list and not with the cells
        // of the entry before.
        data()->m_stProfile.mysticShopItems.clear();
        s = showShop();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->m_pGoodsList->getList().empty());
        F::addPlayer(*data());
        s = showShop();
    }
    {
        SCOPED_TRACE("the icon frame opens the detail of the resolved type");
        struct Detail {
            const char* name;
            int slot;
            // A function and not a pointer, because the scene's panel members start as null and
            // may be filled just when a detail is first opened. It is called after the tap. The
            // beauty's panel is held through an interface, so a dynamic cast leads from there to
            // the component.
            std::function<Component*()> panel;
            std::string shows; // a text of the panel, empty: no panel
        } details[] = {
            {"an item", F::kFreeSlot, [&] { return static_cast<Component*>(shop()->m_pItemDetailPanel); }, "还魂丹"},
            {"a general", F::kGeneralSlot, [&] { return static_cast<Component*>(shop()->m_pGeneralInfoPanel); },
             "令狐冲"},
            {"an item standing for the general", F::kStandsSlot,
             [&] { return static_cast<Component*>(shop()->m_pGeneralInfoPanel); }, "令狐冲"},
            {"an equipment piece", F::kIngotSlot, [&] { return static_cast<Component*>(shop()->m_pEquipInfoPanel); },
             "青锋剑"},
            {"equipment fragments", F::kChipSlot, [&] { return static_cast<Component*>(shop()->m_pEquipInfoPanel); },
             "青锋剑"},
            {"a beauty: her card", F::kBeautySlot, [&] { return dynamic_cast<Component*>(shop()->m_pBeautyPanel); },
             "钟灵"},
            {"an equipment piece without its row: nothing", F::kUnknownSlot,
             [&] { return static_cast<Component*>(shop()->m_pEquipInfoPanel); }, ""},
        };
        for (const Detail& d : details) {
            SCOPED_TRACE(d.name);
            // Removed only when this row is reached. It is the last of the table, so the missing
            // equipment row can't disturb the others.
            if (d.slot == F::kUnknownSlot)
                data()->m_stConfData.equipments.erase(F::kUnknownEquip);
            CMysteryShopItem* cell = cellAt(d.slot);
            ASSERT_NE(cell, nullptr);
            // A cell has both frames and shows one of them, depending on the goods; the tap must
            // go to the one in view.
            tapCell(d.slot, spriteOf(cell, CMysteryShopItem::kPortraitFrameSprite)->isVisible()
                                ? CMysteryShopItem::kPortraitFrameSprite
                                : CMysteryShopItem::kSquareFrameSprite);
            screen.tick(2);
            Component* panel = d.panel();
            if (d.shows.empty()) {
                // The count of pop-ups is checked and not the panel pointer: the earlier equipment
                // rows have already made that panel, so it needn't be null here.
                EXPECT_EQ(shop()->getPopComponentsCount(), 0);
            } else {
                ASSERT_NE(panel, nullptr);
                EXPECT_TRUE(shop()->hasPopComponent(panel));
                EXPECT_NE(screen.joinedTexts(panel).find(d.shows), std::string::npos) << screen.joinedTexts(panel);
            }
            closePopups();
        }
    }
}

} // namespace
} // namespace mysteryshoptest
