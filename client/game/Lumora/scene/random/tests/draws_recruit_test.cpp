// The recruit draw under the shop on "play" with the recruit fixtures:
// the free-draw status of the three tiers once a server second, prices and
// affordability over the activity windows and stocks, the four presses and the
// background queries of showing, the guarantee counter, the draw effect on the
// host and the activity banner. Each table runs in one started client.
#include "recruit_screen.h"

#include <functional>
#include <tuple>

#include "CChargePanel.h"
#include "CommRefresh.h"
#include "ConfigManager.h"
#include "PlaceholderScene.h"
#include "ORVLDef.h"

namespace drawstest {
namespace {

using Fx = RecruitFixtures;

class DrawsRecruitTest : public RecruitScreenTest {
protected:
    void SetUp() override {
        RecruitScreenTest::SetUp();
        ASSERT_TRUE(enterAsRecruiter());
        ASSERT_NE(showShop(), nullptr);
    }
    // A draw press answered with code 5, once, and the shop's error dialog put away.
    void pressRefused(int sprite, uint32_t cmd) {
        server().scenario().queueReply(cmd, refusal());
        const size_t before = requestsOf(cmd).size();
        tapDraw(sprite);
        answered(cmd, before + 1);
        closePopups();
    }
    static standin::Reply refusal() {
        standin::Reply r;
        r.status = 5;
        return r;
    }
    // The reply given to cmd once: the lottery entry and the item changes.
    void queueDraw(uint32_t cmd, const std::vector<ORVL::TItemChangeLog>& changes) {
        ORVL::TTenLotterySoulParamOut out;
        out.lotteryAct = entry(cmd == CMD_NEW_LOTTERY_SOUL_1 ? ORVL::LOTTERY_SOUL_TEN : ORVL::LOTTERY_SOUL_TEN_THOUSAND);
        out.itemChanges = changes;
        server().scenario().queueReply(cmd, standin::recordReply(cmd, out).reply);
    }
    static ORVL::TItemChangeLog change(int32_t kind, int32_t itemId, int32_t count) {
        ORVL::TItemChangeLog c;
        c.aux0 = kind;
        c.itemId = itemId;
        c.changeCount = count;
        return c;
    }
};

// Each row at a second of its own: the model set for that second, one tick, the
// three tiers' texts and states.
TEST_F(DrawsRecruitTest, FreeDrawStatusFollowsTheCoolDownsLimitsAndTierKeysOncePerServerSecond) {
    RandomGeneralNew* r = recruit();
    struct Row {
        const char* name;
        std::function<void(int32_t now)> set;
        std::string freeStatus, freePrice;
        int freeState;
        std::string hundredStatus, hundredPrice;
        int hundredState;
        std::string tenKStatus, tenKPrice;
        int tenKState;
    };
    const std::string hundredX = "X" + std::to_string(Fx::kHundredPrice);
    const std::string tenKX = "X" + std::to_string(Fx::kTenKPrice);
    // Every tier's day count at n, each cool-down just over.
    auto countsAt = [&](int32_t n) {
        return [&, n](int32_t now) {
            entry(ORVL::LOTTERY_SOUL_TEN) = Fx::entry(n, 0, now - Fx::kFreeInterval, 0);
            entry(ORVL::LOTTERY_SOUL_HUNDRED) = Fx::entry(0, 0, now - Fx::kHundredInterval, n);
            entry(ORVL::LOTTERY_SOUL_TEN_THOUSAND) = Fx::entry(0, 0, now - Fx::kTenKInterval, n);
        };
    };
    const Row rows[] = {
        {"a cool-down ending exactly now is finished",
         [&](int32_t now) {
             entry(ORVL::LOTTERY_SOUL_TEN) = Fx::entry(2, 0, now - Fx::kFreeInterval, 0);
             entry(ORVL::LOTTERY_SOUL_HUNDRED) = Fx::entry(0, 0, now - 3600, 0);
             entry(ORVL::LOTTERY_SOUL_TEN_THOUSAND) = Fx::entry(0, 0, now - 7200, 1);
         },
         "今日免费：2/5", "免费", RandomGeneralNew::FREE_DRAW_READY, "60:00后免费", hundredX,
         RandomGeneralNew::FREE_DRAW_COOLING,
         // The ten-thousand tier waits its own 86400 s, not the hundred tier's 7200.
         "22:00:00后免费", tenKX, RandomGeneralNew::FREE_DRAW_COOLING},
        {"one second left",
         [&](int32_t now) { entry(ORVL::LOTTERY_SOUL_TEN) = Fx::entry(2, 0, now - Fx::kFreeInterval + 1, 0); },
         "00:01后免费", "X1", RandomGeneralNew::FREE_DRAW_COOLING, "", "", 0, "", "", 0},
        {"the day's free recruits used up, cool-down over",
         [&](int32_t now) { entry(ORVL::LOTTERY_SOUL_TEN) = Fx::entry(Fx::kFreeTimes, 0, now - 100000, 0); },
         "今日免费已用完", "X1", RandomGeneralNew::FREE_DRAW_USED_UP, "", "", 0, "", "", 0},
        {"the day's free recruits used up, cooling",
         [&](int32_t now) { entry(ORVL::LOTTERY_SOUL_TEN) = Fx::entry(Fx::kFreeTimes, 0, now, 0); }, "今日免费已用完",
         "X1", RandomGeneralNew::FREE_DRAW_USED_UP, "", "", 0, "", "", 0},
        {"no entry 60005", [&](int32_t) { data()->m_stProfile.lotteryActs.erase(ORVL::LOTTERY_SOUL_TEN); },
         "今日免费：0/5", "免费", RandomGeneralNew::FREE_DRAW_READY, "", "", 0, "", "", 0},
        {"the paid tiers' cool-downs over, their day's counts at the limits",
         [&](int32_t now) {
             entry(ORVL::LOTTERY_SOUL_HUNDRED) = Fx::entry(0, 0, now - Fx::kHundredInterval, Fx::kHundredTimes);
             entry(ORVL::LOTTERY_SOUL_TEN_THOUSAND) = Fx::entry(0, 0, now - Fx::kTenKInterval, Fx::kTenKTimes);
         },
         "", "", 0, "今日免费：3/3", "免费", RandomGeneralNew::FREE_DRAW_READY, "今日免费：2/2", "免费",
         RandomGeneralNew::FREE_DRAW_READY},
        {"no paid entries: created as drawn at the epoch",
         [&](int32_t) {
             data()->m_stProfile.lotteryActs.erase(ORVL::LOTTERY_SOUL_HUNDRED);
             data()->m_stProfile.lotteryActs.erase(ORVL::LOTTERY_SOUL_TEN_THOUSAND);
         },
         "", "", 0, "今日免费：0/3", "免费", RandomGeneralNew::FREE_DRAW_READY, "今日免费：0/2", "免费",
         RandomGeneralNew::FREE_DRAW_READY},
        // The day's counts from the server at the int32 ends: none shows below 0.
        {"counts of INT32_MIN", countsAt(INT32_MIN), "今日免费：0/5", "免费", RandomGeneralNew::FREE_DRAW_READY,
         "今日免费：0/3", "免费", RandomGeneralNew::FREE_DRAW_READY, "今日免费：0/2", "免费",
         RandomGeneralNew::FREE_DRAW_READY},
        {"counts of INT32_MAX", countsAt(INT32_MAX), "今日免费已用完", "X1", RandomGeneralNew::FREE_DRAW_USED_UP,
         "今日免费：2147483647/3", "免费", RandomGeneralNew::FREE_DRAW_READY, "今日免费：2147483647/2", "免费",
         RandomGeneralNew::FREE_DRAW_READY},
    };
    int32_t now = static_cast<int32_t>(at(12, 0, 0));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        now += 100;
        row.set(now);
        atSecond(now);
        screen.tick();
        if (!row.freeStatus.empty()) {
            EXPECT_EQ(row.freeStatus, text(r->m_pFreeStatusText));
            EXPECT_EQ(row.freePrice, text(r->m_pFreePriceText));
            EXPECT_EQ(row.freeState, r->m_nFreeState);
        }
        if (!row.hundredStatus.empty()) {
            EXPECT_EQ(row.hundredStatus, text(r->m_pHundredStatusText));
            EXPECT_EQ(row.hundredPrice, text(r->m_pHundredPriceText));
            EXPECT_EQ(row.hundredState, r->m_nHundredState);
        }
        if (!row.tenKStatus.empty()) {
            EXPECT_EQ(row.tenKStatus, text(r->m_pTenThousandStatusText));
            EXPECT_EQ(row.tenKPrice, text(r->m_pTenThousandPriceText));
            EXPECT_EQ(row.tenKState, r->m_nTenThousandState);
        }
    }
    EXPECT_EQ(1u, data()->m_stProfile.lotteryActs.count(ORVL::LOTTERY_SOUL_TEN)) << "the lookup created the entry";

    // A free draw of the hundred tier with its day's count at the limit still goes as free.
    const size_t before = drawsSent(CMD_NEW_LOTTERY_SOUL_2).size();
    pressRefused(kHundred, CMD_NEW_LOTTERY_SOUL_2);
    const auto sent = drawsSent(CMD_NEW_LOTTERY_SOUL_2);
    ASSERT_EQ(before + 1, sent.size());
    EXPECT_TRUE(sent.back().free);

    // One second left, then the next server second: the cool-down is over.
    now += 100;
    entry(ORVL::LOTTERY_SOUL_TEN) = Fx::entry(2, 0, now - Fx::kFreeInterval + 1, 0);
    atSecond(now);
    screen.tick();
    ASSERT_EQ("00:01后免费", text(r->m_pFreeStatusText));
    // Within the same server second nothing is worked out again.
    entry(ORVL::LOTTERY_SOUL_TEN).freeUsed = Fx::kFreeTimes;
    screen.tick(3);
    EXPECT_EQ("00:01后免费", text(r->m_pFreeStatusText));
    EXPECT_EQ("X1", text(r->m_pFreePriceText));
    entry(ORVL::LOTTERY_SOUL_TEN).freeUsed = 2;
    atSecond(now + 1);
    screen.tick();
    EXPECT_EQ("今日免费：2/5", text(r->m_pFreeStatusText));
    EXPECT_EQ("免费", text(r->m_pFreePriceText));
}

// The paid tiers' prices and icons by the activity windows and the stocks of
// item 57 and yuanbao; a press the player cannot pay asks for recharge.
TEST_F(DrawsRecruitTest, PricesAndAffordabilityFollowTheActivityWindowsAndTheStocks) {
    RandomGeneralNew* r = recruit();
    const int32_t now = static_cast<int32_t>(at(12, 0, 0));
    auto window = [&](const char* begin, const char* end, int64_t from, int64_t to) {
        data()->m_stConfData.commConf[begin] = std::to_string(from);
        data()->m_stConfData.commConf[end] = std::to_string(to);
    };
    auto stocks = [&](int32_t items, int32_t yuanbao) {
        data()->m_stLoginData.items[ORVL::ITEM_SECOND_CURRENCY] = items;
        data()->m_stLoginData.yuanBao = yuanbao;
        data()->m_stLoginData.yuanBaoExtra = 0;
    };
    // The paid tiers cooling, so a press pays.
    entry(ORVL::LOTTERY_SOUL_HUNDRED) = Fx::entry(0, 0, now, 0);
    entry(ORVL::LOTTERY_SOUL_TEN_THOUSAND) = Fx::entry(0, 0, now, 0);
    struct Row {
        const char* name;
        int64_t begin, end; // the thousand window, relative to now
        int32_t items, yuanbao;
        std::string tenDrawPrice;
        int tenDrawIcon;
        bool tenDrawSends;
    };
    const int32_t tenItems = 10 * Fx::kTenKActiveItem, tenMoney = 10 * Fx::kTenKActiveMoney;
    const Row rows[] = {
        {"window opening now, ten times the activity item in stock", 0, 100, tenItems, 0,
         std::to_string(tenItems), 0, true},
        {"window closing now, ten times the activity yuanbao", -100, 0, 0, tenMoney, std::to_string(tenItems), 1, true},
        {"inside the window, one short of both", -100, 100, tenItems - 1, tenMoney - 1, std::to_string(tenItems), 1,
         false},
        {"the window over: the discount price", -100, -1, Fx::kTenDrawPrice, 0, std::to_string(Fx::kTenDrawPrice), 0,
         true},
        {"the window over, yuanbao at the discount price", -100, -1, 0, Fx::kTenDrawPrice,
         std::to_string(Fx::kTenDrawPrice), 1, true},
        {"the window over, one short of both", -100, -1, Fx::kTenDrawPrice - 1, Fx::kTenDrawPrice - 1,
         std::to_string(Fx::kTenDrawPrice), 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window(ORVLDef::THOUSAND_LOTTERY_ACTIVE_BEGIN, ORVLDef::THOUSAND_LOTTERY_ACTIVE_END, now + row.begin,
               now + row.end);
        stocks(row.items, row.yuanbao);
        atSecond(now);
        r->refresh();
        screen.tick();
        EXPECT_EQ(row.tenDrawPrice, text(r->m_pTenDrawPriceText));
        EXPECT_EQ(row.tenDrawIcon, r->m_pTenDrawCurrencyIcon->GetSubIndex());
        const size_t before = requestsOf(CMD_NEW_LOTTERY_SOUL_4).size();
        EXPECT_FALSE(CChargePanel::of(r) != nullptr && shop()->hasPopComponent(CChargePanel::of(r)));
        if (row.tenDrawSends) {
            pressRefused(kTenDraw, CMD_NEW_LOTTERY_SOUL_4);
            EXPECT_EQ(before + 1, requestsOf(CMD_NEW_LOTTERY_SOUL_4).size());
            EXPECT_FALSE(drawsSent(CMD_NEW_LOTTERY_SOUL_4).back().free);
        } else {
            tapDraw(kTenDraw);
            screen.tick();
            EXPECT_EQ(before, requestsOf(CMD_NEW_LOTTERY_SOUL_4).size()) << "nothing sent";
            CChargePanel* charge = CChargePanel::of(r);
            ASSERT_NE(charge, nullptr);
            EXPECT_EQ("当前元宝数量不足，是否去充值！", charge->m_sTitleText);
            EXPECT_EQ(IRechargePanel::CHARGE_TITLE_0, charge->m_eTitleType);
            EXPECT_TRUE(shop()->hasPopComponent(charge)) << "on the host";
            closePopups();
        }
    }

    // The single draws outside their windows: a stock of item 57 exactly at the
    // price pays in item 57; one below, with too little yuanbao, asks for recharge.
    window(ORVLDef::THOUSAND_LOTTERY_ACTIVE_BEGIN, ORVLDef::THOUSAND_LOTTERY_ACTIVE_END, 1, 2);
    struct Single {
        const char* name;
        int sprite;
        uint32_t cmd;
        int32_t price;
        std::string priceText;
        int32_t items, yuanbao;
        int icon;
        bool sends;
    } singles[] = {
        {"hundred at the price in item 57", kHundred, CMD_NEW_LOTTERY_SOUL_2, Fx::kHundredPrice, "X" + std::to_string(Fx::kHundredPrice),
         Fx::kHundredPrice, 0, 0, true},
        {"hundred one short", kHundred, CMD_NEW_LOTTERY_SOUL_2, Fx::kHundredPrice, "X" + std::to_string(Fx::kHundredPrice),
         Fx::kHundredPrice - 1, Fx::kHundredPrice - 1, 1, false},
        {"ten thousand at the price in item 57", kTenK, CMD_NEW_LOTTERY_SOUL_3, Fx::kTenKPrice, "X" + std::to_string(Fx::kTenKPrice),
         Fx::kTenKPrice, 0, 0, true},
        {"ten thousand in yuanbao", kTenK, CMD_NEW_LOTTERY_SOUL_3, Fx::kTenKPrice, "X" + std::to_string(Fx::kTenKPrice), 0, Fx::kTenKPrice, 1,
         true},
        {"ten thousand one short", kTenK, CMD_NEW_LOTTERY_SOUL_3, Fx::kTenKPrice, "X" + std::to_string(Fx::kTenKPrice), Fx::kTenKPrice - 1,
         Fx::kTenKPrice - 1, 1, false},
    };
    int32_t second = now;
    for (const Single& row : singles) {
        SCOPED_TRACE(row.name);
        stocks(row.items, row.yuanbao);
        atSecond(++second);
        screen.tick();
        CSprite* icon = row.sprite == kHundred ? r->m_pHundredCurrencyIcon : r->m_pTenThousandCurrencyIcon;
        EXPECT_EQ(row.icon, icon->GetSubIndex());
        EXPECT_EQ(row.priceText, text(row.sprite == kHundred ? r->m_pHundredPriceText : r->m_pTenThousandPriceText));
        const size_t before = requestsOf(row.cmd).size();
        if (row.sends) {
            pressRefused(row.sprite, row.cmd);
            EXPECT_EQ(before + 1, requestsOf(row.cmd).size());
            EXPECT_FALSE(drawsSent(row.cmd).back().free);
        } else {
            tapDraw(row.sprite);
            screen.tick();
            EXPECT_EQ(before, requestsOf(row.cmd).size());
            ASSERT_NE(CChargePanel::of(r), nullptr);
            EXPECT_EQ("当前元宝数量不足，是否去充值！", CChargePanel::of(r)->m_sTitleText);
            EXPECT_TRUE(shop()->hasPopComponent(CChargePanel::of(r))) << "on the host";
            closePopups();
        }
    }

    // Inside the hundred window: its activity prices in item 57 or yuanbao.
    window(ORVLDef::HUNDRED_LOTTERY_ACTIVE_BEGIN, ORVLDef::HUNDRED_LOTTERY_ACTIVE_END, now, second + 100);
    for (const auto& [items, yuanbao] : {std::pair<int32_t, int32_t>{Fx::kHundredActiveItem, 0},
                                         std::pair<int32_t, int32_t>{0, Fx::kHundredActiveMoney}}) {
        SCOPED_TRACE(items);
        stocks(items, yuanbao);
        atSecond(++second);
        screen.tick();
        EXPECT_EQ("X" + std::to_string(Fx::kHundredActiveItem), text(r->m_pHundredPriceText));
        const size_t before = requestsOf(CMD_NEW_LOTTERY_SOUL_2).size();
        pressRefused(kHundred, CMD_NEW_LOTTERY_SOUL_2);
        EXPECT_EQ(before + 1, requestsOf(CMD_NEW_LOTTERY_SOUL_2).size());
    }
}

// Each press by the state of its tier; every request carries the player's uid
// text and shows the waiting indicator. Showing queues the day's profile query
// and the init query only when they are due, neither with the indicator.
TEST_F(DrawsRecruitTest, PressesSendTheirDrawsOrSayWhyNotAndShowingQueuesTheDueQueries) {
    const std::string uid = std::to_string(data()->m_stLoginParam.uid);
    auto letters = [&](int32_t n) { data()->m_stLoginData.items[ORVL::ITEM_RECOMMEND_LETTER] = n; };
    struct Row {
        const char* name;
        std::function<void(int32_t now)> set;
        int sprite;
        uint32_t cmd; // 0: nothing is sent
        bool free;
    };
    const Row rows[] = {
        {"a free recruit ready",
         [&](int32_t now) {
             entry(ORVL::LOTTERY_SOUL) = Fx::entry(0, 0, 0, 0);
             entry(ORVL::LOTTERY_SOUL_TEN) = Fx::entry(1, 0, now - Fx::kFreeInterval, 0);
             letters(0);
         },
         kFree, CMD_NEW_LOTTERY_SOUL_1, true},
        {"entry 60004 at the free limit, a letter held",
         [&](int32_t) {
             entry(ORVL::LOTTERY_SOUL).freeUsed = Fx::kFreeTimes;
             letters(1);
         },
         kFree, CMD_NEW_LOTTERY_SOUL_1, false},
        {"no free use and no letter", [&](int32_t) { letters(0); }, kFree, 0, false},
        {"the free recruit cooling, a letter held",
         [&](int32_t now) {
             entry(ORVL::LOTTERY_SOUL).freeUsed = 0;
             entry(ORVL::LOTTERY_SOUL_TEN) = Fx::entry(1, 0, now, 0);
             letters(1);
         },
         kFree, CMD_NEW_LOTTERY_SOUL_1, false},
        {"the hundred tier's free draw ready",
         [&](int32_t now) { entry(ORVL::LOTTERY_SOUL_HUNDRED) = Fx::entry(0, 0, now - Fx::kHundredInterval, 0); },
         kHundred, CMD_NEW_LOTTERY_SOUL_2, true},
        {"the hundred tier cooling, paid",
         [&](int32_t now) {
             entry(ORVL::LOTTERY_SOUL_HUNDRED) = Fx::entry(0, 0, now, 0);
             data()->m_stLoginData.items[ORVL::ITEM_SECOND_CURRENCY] = Fx::kTenDrawPrice;
         },
         kHundred, CMD_NEW_LOTTERY_SOUL_2, false},
        {"the ten-thousand tier's free draw ready",
         [&](int32_t now) { entry(ORVL::LOTTERY_SOUL_TEN_THOUSAND) = Fx::entry(0, 4, now - Fx::kTenKInterval, 0); },
         kTenK, CMD_NEW_LOTTERY_SOUL_3, true},
        {"ten draws are paid even with the free draw ready", [&](int32_t) {}, kTenDraw, CMD_NEW_LOTTERY_SOUL_4, false},
        {"the ten-thousand tier cooling, paid",
         [&](int32_t now) { entry(ORVL::LOTTERY_SOUL_TEN_THOUSAND) = Fx::entry(0, 4, now, 0); }, kTenK,
         CMD_NEW_LOTTERY_SOUL_3, false},
    };
    int32_t now = static_cast<int32_t>(at(12, 0, 0));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.set(now += 100);
        atSecond(now);
        screen.tick();
        if (row.cmd == 0) {
            const size_t before = requestsOf(CMD_NEW_LOTTERY_SOUL_1).size();
            tapDraw(row.sprite);
            screen.tick(2);
            EXPECT_EQ(before, requestsOf(CMD_NEW_LOTTERY_SOUL_1).size());
            EXPECT_EQ("少侠你的推荐信不够了", toastText());
            closePopups();
            continue;
        }
        server().scenario().queueReply(row.cmd, refusal());
        const size_t before = requestsOf(row.cmd).size();
        tapDraw(row.sprite);
        EXPECT_NE(shop()->m_pWaitingDialog, nullptr) << "the waiting indicator while the draw is out";
        answered(row.cmd, before + 1);
        const auto sent = drawsSent(row.cmd);
        ASSERT_EQ(before + 1, sent.size());
        EXPECT_EQ(row.free, sent.back().free);
        EXPECT_EQ(uid, sent.back().uid);
        EXPECT_EQ(shop()->m_pWaitingDialog, nullptr);
        closePopups();
    }

    // A press before the first status update: with the server second standing at
    // 0 the fresh draw never works its states out, so the ready free recruit is
    // paid with a letter.
    data()->m_stProfile.dayStamp = 0;
    entry(ORVL::LOTTERY_SOUL) = Fx::entry(0, 0, 0, 0);
    entry(ORVL::LOTTERY_SOUL_TEN) = Fx::entry(1, 0, -Fx::kFreeInterval, 0);
    letters(1);
    atSecond(0);
    // The purchase counts fresh at this second too: the shop's query stays out of the press.
    updateRefreshTime(*data(), REFRESH_BUY_STATUS);
    ASSERT_NE(rebuildShop(), nullptr);
    EXPECT_EQ(0, recruit()->m_nFreeState);
    server().scenario().queueReply(CMD_NEW_LOTTERY_SOUL_1, refusal());
    const size_t paid = requestsOf(CMD_NEW_LOTTERY_SOUL_1).size();
    tapDraw(kFree);
    answered(CMD_NEW_LOTTERY_SOUL_1, paid + 1);
    EXPECT_FALSE(drawsSent(CMD_NEW_LOTTERY_SOUL_1).back().free);
    closePopups();

    // Showing on the day of the profile, initialised: neither query.
    atSecond(at(12, 0, 0));
    data()->m_stProfile.dayStamp = static_cast<int32_t>(at(0, 0, 1));
    data()->m_stProfile.lotterySoulInited = 1;
    const size_t profiles = requestsOf(CMD_PROFILE_DB).size(), inits = requestsOf(CMD_INIT_LOTTERY_SOUL).size();
    showShop();
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_EQ(profiles, requestsOf(CMD_PROFILE_DB).size());
    EXPECT_EQ(inits, requestsOf(CMD_INIT_LOTTERY_SOUL).size());
    // On another local date and not initialised: the profile under task 1 and the init query.
    data()->m_stProfile.dayStamp = static_cast<int32_t>(at(0, 0, 1) - 2);
    data()->m_stProfile.lotterySoulInited = 0;
    screen.showScene(kNeutralScene, nullptr, false);
    screen.tick();
    // The purchase counts fresh: the shop's own query (82) stays out of the comparison.
    updateRefreshTime(*data(), REFRESH_BUY_STATUS);
    screen.showScene(SCENE_SHOP, nullptr, true);
    std::vector<std::tuple<int, int, bool>> queued;
    for (const TTransTaskParam* task : root()->m_pProtocolTransfer->m_vTasks)
        queued.push_back({task->cmd, task->wireCmd, task->showWaiting});
    EXPECT_EQ((std::vector<std::tuple<int, int, bool>>{{CMD_TASK_SILENT_1, CMD_PROFILE_DB, false},
                                                        {CMD_INIT_LOTTERY_SOUL, -1, false}}),
              queued);
    screen.tick();
    EXPECT_EQ(shop()->m_pWaitingDialog, nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_EQ(profiles + 1, requestsOf(CMD_PROFILE_DB).size());
    EXPECT_EQ(inits + 1, requestsOf(CMD_INIT_LOTTERY_SOUL).size());
    EXPECT_EQ(1, data()->m_stProfile.lotterySoulInited) << "the init reply stored";
}

// Draws left to the next guaranteed ten-thousand draw, for the guarantee draws 3, 6 and 10.
TEST_F(DrawsRecruitTest, GuaranteeCounterCountsDownToTheNextGuaranteedDraw) {
    RandomGeneralNew* r = recruit();
    const struct {
        int32_t draws;
        const char* digits; // null: the frame alone
    } rows[] = {{0, nullptr}, {1, "2"},     {2, nullptr}, {3, "3"}, {5, nullptr},
                {9, nullptr}, {10, "10"}, {18, "2"},     {19, nullptr}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.draws);
        entry(ORVL::LOTTERY_SOUL_TEN_THOUSAND).guaranteeCount = row.draws;
        r->refresh();
        screen.tick();
        ASSERT_NE(r->m_pGuaranteeFrame, nullptr);
        EXPECT_EQ(row.digits != nullptr, r->m_pGuaranteeDigits->isVisible());
        EXPECT_EQ(row.digits != nullptr ? 0 : 1, r->m_pGuaranteeFrame->GetSubIndex());
        if (row.digits != nullptr)
            EXPECT_STREQ(row.digits, r->m_pGuaranteeDigits->getString());
    }
    // Without an entry 60007 the lookup creates one: no draw yet.
    data()->m_stProfile.lotteryActs.erase(ORVL::LOTTERY_SOUL_TEN_THOUSAND);
    r->refresh();
    EXPECT_FALSE(r->m_pGuaranteeDigits->isVisible());
    EXPECT_EQ(1u, data()->m_stProfile.lotteryActs.count(ORVL::LOTTERY_SOUL_TEN_THOUSAND));
}

// A successful draw locks the draw, plays both effects over the shop, then hands
// the generals to the shop's award views, redraws and unlocks; a refused draw
// only gets the shop's dialog.
TEST_F(DrawsRecruitTest, ADrawsEffectPlaysOverTheShopThenHandsTheGeneralsOn) {
    RandomGeneralNew* r = recruit();
    const int32_t now = static_cast<int32_t>(at(12, 0, 0));
    entry(ORVL::LOTTERY_SOUL_TEN_THOUSAND) = Fx::entry(0, 4, now, 0);
    data()->m_stLoginData.items[ORVL::ITEM_SECOND_CURRENCY] = 10 * Fx::kTenDrawPrice;
    for (const auto& [species, quality] : {std::pair<int16_t, int32_t>{7, 3}, {2, 5}, {9, 5}}) {
        data()->m_stConfData.speciesInfos[species].id = species;
        data()->m_stConfData.speciesInfos[species].quality = quality;
    }
    atSecond(now);
    screen.tick();
    auto ids = [](const std::vector<ORVL::TAwardCF>& awards) {
        std::vector<int32_t> out;
        for (const ORVL::TAwardCF& a : awards)
            out.push_back(a.id);
        return out;
    };

    // One general, and the letters' new total among the changes.
    ORVL::TItemChangeLog letter = change(0, ORVL::ITEM_RECOMMEND_LETTER, -1);
    letter.newCount = 2;
    queueDraw(CMD_NEW_LOTTERY_SOUL_3, {change(1, 20000 + 5701, 2), letter});
    size_t sent = requestsOf(CMD_NEW_LOTTERY_SOUL_3).size();
    tapDraw(kTenK);
    answered(CMD_NEW_LOTTERY_SOUL_3, ++sent);
    EXPECT_EQ(1, r->m_nInputLockCount);
    const std::vector<CAction*> effects = effectsOnShop();
    ASSERT_EQ(2u, effects.size());
    CAction* a = effects[0]->getScaleX() != 1.0f ? effects[0] : effects[1];
    CAction* b = a == effects[0] ? effects[1] : effects[0];
    EXPECT_EQ(265, a->getX());
    EXPECT_EQ(140, a->getY());
    EXPECT_FLOAT_EQ(3.3f, a->getScaleX());
    EXPECT_EQ(120, b->getX());
    EXPECT_EQ(60, b->getY());
    EXPECT_EQ(9, b->getShowPriority());
    // A press while the effect plays is swallowed.
    const size_t tens = requestsOf(CMD_NEW_LOTTERY_SOUL_4).size();
    tapDraw(kTenDraw);
    screen.tick();
    EXPECT_EQ(tens, requestsOf(CMD_NEW_LOTTERY_SOUL_4).size());
    ASSERT_TRUE(effectEnded());
    EXPECT_TRUE(effectsOnShop().empty()) << "both taken off after their length";
    // The box pop-up reads the award as its id's range says, as it shows it.
    ORVL::TAwardCF drawn;
    drawn.type = ORVL::AWARD_PET;
    drawn.id = 5701;
    drawn.count = 2;
    const ORVL::TAwardCF real = ConfigManager::getRealAwardWithAwardItem(drawn);
    const std::vector<ORVL::TAwardCF> shown = shownAwards();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(real.type, shown[0].type);
    EXPECT_EQ(real.id, shown[0].id);
    EXPECT_EQ(2, shown[0].count);
    ASSERT_NE(shop()->m_pOpenBoxPanel, nullptr);
    EXPECT_TRUE(shop()->hasPopComponent(shop()->m_pOpenBoxPanel)) << "the box pop-up";
    EXPECT_EQ("2", text(r->m_pLetterCountText)) << "redrawn after the effect";
    // Its "关闭" button closes it (the walk taps its corner X).
    OpenBoxRetPanel* box = shop()->m_pOpenBoxPanel;
    tapSprite(box, OpenBoxRetPanel::kCloseSprite, box->getX(), box->getY());
    screen.tick();
    EXPECT_FALSE(shop()->hasPopComponent(box));
    closePopups();

    const struct {
        const char* name;
        std::vector<ORVL::TItemChangeLog> changes;
        std::vector<int32_t> shown;
    } rows[] = {
        {"three generals, by quality, then species id",
         {change(1, 20007, 1), change(2, 20002, 1), change(1, 20009, 1)},
         {9, 2, 7}},
        {"no change of kind 1 or 2", {change(0, 20005, 1), change(3, 20006, 1)}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        queueDraw(CMD_NEW_LOTTERY_SOUL_3, row.changes);
        tapDraw(kTenK);
        answered(CMD_NEW_LOTTERY_SOUL_3, ++sent);
        EXPECT_EQ(1, r->m_nInputLockCount);
        ASSERT_TRUE(effectEnded());
        EXPECT_EQ(row.shown, ids(shownAwards()));
        ASSERT_NE(shop()->m_pAwardPanel, nullptr);
        EXPECT_TRUE(shop()->hasPopComponent(shop()->m_pAwardPanel)) << "the award panel, even empty";
        closePopups();
    }

    // Code 5: the shop's dialog with the error text, no effect, no award view.
    data()->m_stConfData.errorMessages[5] = "招募暂停";
    server().scenario().queueReply(CMD_NEW_LOTTERY_SOUL_3, refusal());
    tapDraw(kTenK);
    answered(CMD_NEW_LOTTERY_SOUL_3, ++sent);
    EXPECT_EQ(0, r->m_nInputLockCount);
    EXPECT_TRUE(effectsOnShop().empty());
    ASSERT_NE(shop()->m_pOkDialog, nullptr);
    EXPECT_NE(screen.joinedTexts(shop()->m_pOkDialog).find("招募暂停"), std::string::npos);
    EXPECT_EQ(DLG_NOTICE, shop()->m_nOkDialogValue);
    screen.tick(30);
    EXPECT_TRUE(shownAwards().empty());
    EXPECT_FALSE(shop()->m_pOpenBoxPanel != nullptr && shop()->hasPopComponent(shop()->m_pOpenBoxPanel));
}

// The banner of the first open recruit activity of types 7, 6 and 5, once map 3
// stage 4 is passed; a claimed one leaves banner and button as they stood; the
// button opens the events hub on the activity's sub-tab.
TEST_F(DrawsRecruitTest, ActivityBannerFollowsTheFirstOpenRecruitActivity) {
    // The events hub keeps its placeholder in this case: the button's parameters are read.
    SceneRegistry::registerScene(SCENE_BUISINESS, {});
    RandomGeneralNew* r = recruit();
    // The relative activities run for the account's first thirty days: the account is a day old.
    data()->m_stProfile.createTime = data()->getServerNow() - 86400;
    // The chosen activity of each type keeps its window (0: none); the type's other activity has none.
    auto open = [&](int32_t five, int32_t six, int32_t seven) {
        const int32_t ids[] = {five, six, seven};
        for (auto& [key, step] : data()->m_stConfData.chainActives[data()->m_nZoneId]) {
            if (step.chainType < 5 || step.chainType > 7)
                continue;
            const bool relative = key == Fx::kActivityRelative + step.chainType;
            step.timeMode = key == ids[step.chainType - 5] ? (relative ? 2 : 1) : 0;
        }
    };
    const int32_t id5 = Fx::kActivityAbsolute + 5, id6 = Fx::kActivityAbsolute + 6, id7 = Fx::kActivityRelative + 7;
    const std::string banner6 = "[meta fontSize=\"16\" fontColor=\"4281870597\" /]广集贤士"
                                "[meta fontSize=\"16\" fontColor=\"4278750511\" /]活动进行中";
    // The banner's runs as drawn: size and colour each.
    auto runs = [&]() {
        std::vector<std::pair<int, uint32_t>> out;
        for (StringItem* run : screen.findAll<StringItem>(r->m_pActivityText))
            if (run != r->m_pActivityText)
                out.push_back({run->getFontHeight(), run->getFrontColor()});
        return out;
    };
    auto banner = [&]() { return screen.joinedTexts(r->m_pActivityText); };
    auto& map3 = data()->m_stProfile.pveStat.maps[3];
    const int32_t passed = map3.passedCount;
    struct Row {
        const char* name;
        std::function<void()> set;
        std::string title; // empty: no banner
        bool button;
    };
    const Row rows[] = {
        {"map 3 stage 4 not passed", [&] { map3.passedCount = 4; open(0, id6, 0); }, "", false},
        {"type 6 open", [&] { map3.passedCount = passed; }, "广集贤士", true},
        {"types 5 and 6 open: 6 first", [&] { open(id5, id6, 0); }, "广集贤士", true},
        {"all three open: 7 first", [&] { open(id5, id6, id7); }, "一统天下", true},
        {"type 5 only", [&] { open(id5, 0, 0); }, "求贤若渴", true},
        {"type 5 claimed: as it stood", [&] { data()->m_stProfile.chainActives[id5].claimed = true; }, "求贤若渴",
         true},
        {"none open", [&] { open(0, 0, 0); }, "", false},
        {"type 5 claimed, from none: as it stood", [&] { open(id5, 0, 0); }, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.set();
        r->refresh();
        screen.tick();
        EXPECT_EQ(row.button, r->m_pActivityButton->isVisible());
        if (row.title.empty())
            EXPECT_EQ("", banner());
        else
            EXPECT_NE(banner().find(row.title), std::string::npos) << banner();
    }
    open(0, id6, 0);
    r->refresh();
    EXPECT_EQ(banner6, banner());
    EXPECT_EQ((std::vector<std::pair<int, uint32_t>>{{16, 0xFF382905u}, {16, 0xFF088D2Fu}}), runs());
    EXPECT_EQ(r->getComponentIndexOf(r->m_pActivityText), r->getComponentsCount() - 1) << "drawn above the rest";
    EXPECT_EQ(r->getComponentIndexOf(r->m_pActivityButton), r->getComponentsCount() - 2);

    // The button: the events hub pushed on the activity's sub-tab, 0 for a claimed one.
    const struct {
        const char* name;
        int32_t five, six, seven;
        int32_t subTab;
    } presses[] = {{"type 7", 0, 0, id7, 15}, {"type 6", 0, id6, 0, 14}, {"type 5 claimed", id5, 0, 0, 0}};
    data()->m_stProfile.chainActives[id5].claimed = false;
    for (const auto& press : presses) {
        SCOPED_TRACE(press.name);
        open(press.five, press.six, press.seven);
        recruit()->refresh();
        if (press.subTab == 0)
            data()->m_stProfile.chainActives[id5].claimed = true;
        tapComponent(recruit()->m_pActivityButton, recruit()->getX(), recruit()->getY());
        screen.tick();
        PlaceholderScene* hub = placeholder();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(SCENE_BUISINESS, hub->getSceneIndex());
        ASSERT_TRUE(hub->hasShownPara());
        EXPECT_EQ(0, hub->getShownPara().arg);
        EXPECT_EQ(press.subTab, hub->getShownPara().arg2);
        EXPECT_EQ(0, hub->getShownPara().returnScene);
        EXPECT_EQ(0, hub->getShownPara().mode);
        EXPECT_EQ(SCENE_BUISINESS, history().back()) << "pushed";
        SceneManager::getInstance()->backScene(nullptr);
        screen.tick();
        ASSERT_NE(shop(), nullptr);
    }
}

} // namespace
} // namespace drawstest
