// The city shop's cell and purchase panel on the real client, headless, over the
// map screen (its purchase panel opens on the row the cell asks for), against the
// in-process stand-in server, with the test clock and the device at UTC+8 on
// Friday 13 March 2026, a battle day. One started client per case.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "CityBattleMsg.h"
#include "CityBattleShopWorld.h"
#include "CommData.h"
#include "LFCityShopConfirmPanel.h"
#include "LFCityShopItem.h"
#include "LFMapScene.h"
#include "LMGameSystem.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneBase.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "Slider.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "StudioDialog.h"
#include "fake_clock.h"
#include "sound_recorder.h"

namespace {

using namespace tessel;
using screentest::ScreenHarness;
using World = CityBattleShopWorld;

// Each case calls start() first; until then map and panel are null. After that a case edits the
// player model through data, shows a row with cell() or open(), acts through the harness's
// touches, and compares labels, the panel's amount and the recorded requests. The blocks inside a
// case share one client, so filed purchases, an open panel and the balances carry over from one
// block to the next, and moving a block can change what a later one sees.
class CityBattlePiecesShop : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 10001;
    // Friday 13 March 2026, 12:00 at UTC+8.
    static constexpr int64_t kNow = 1773374400;
    static constexpr uint32_t kBuy = LFCityShopConfirmPanel::kBuyCommand;

    // A fatal assertion just returns from the function it stands in, so callers wrap start() in
    // ASSERT_NO_FATAL_FAILURE. Without that a failed client start would let the case run on with
    // null pointers.
    void start(int32_t yuanbao = 1000, ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        // The click checks count played sounds, so the sound setting has to be on.
        data->m_stSetting.soundOn = true;
        setServerNow(kNow);
        // The model is filled before the map scene and the panel are built, so both find the
        // shop's data from their first tick.
        World::add(*data, yuanbao);
        map = new LFMapScene(screen.mainProject());
        screen.show(map);
        // This panel is the test's own and is separate from the map's m_pShopConfirmPanel, which a
        // cell's buy button opens. The recycle list takes over its deletion, so the fixture must
        // not delete it as well.
        panel = new LFCityShopConfirmPanel(map);
        map->addToRecycleList(panel);
        screen.tick();
    }
    ORVL::TCityProduceCF row(int index) { return World::products()[static_cast<size_t>(index)]; }
    // A cell on the map screen at (x, y), deleted with it.
    LFCityShopItem* cell(const ORVL::TCityProduceCF& product, int x = 20, int y = 20) {
        auto* c = new LFCityShopItem(map, product);
        c->setPosition(x, y);
        map->append(c);
        map->addToRecycleList(c);
        screen.tick();
        return c;
    }
    // Works on a panel that is already up too: several blocks go from row to row without closing
    // it.
    void open(const ORVL::TCityProduceCF& product) {
        panel->show(product);
        screen.tick();
    }
    // The panel's own position goes along because the sprite's place is relative to the panel
    // while a tap needs screen coordinates.
    void tapPanel(int tag) {
        ASSERT_TRUE(screen.tapSprite(panel, tag, panel->getX(), panel->getY())) << "no sprite " << tag;
        screen.tick();
    }
    // Drags the thumb from where it stands to the slider's left or right end.
    void dragThumb(bool right) {
        // Positions nest, thumb in slider in panel, so the offsets are added to get screen
        // coordinates. With the slider's left edge at x 100 and a width of 200, a drag to the
        // right ends at 298 and one to the left at 101. The touch starts on the thumb's centre,
        // wherever earlier steps left it.
        Slider* s = panel->m_pSlider;
        CABase* thumb = s->m_pThumb;
        const int x0 = panel->getX() + s->getX();
        const int y = panel->getY() + s->getY() + thumb->getY() + thumb->getHeight() / 2;
        screen.touchDown(x0 + thumb->getX() + thumb->getWidth() / 2, y);
        screen.tick();
        // Within the slider: a finger that leaves it loses the drag.
        const int to = right ? x0 + s->getWidth() - 2 : x0 + 1;
        screen.touchMove(to, y);
        screen.tick();
        screen.touchUp(to, y);
        screen.tick();
    }
    // The panel counts as shown while the map lists it among its pop components; a negative index
    // means that it is not there.
    bool shown() { return map->getPopComponentIndexOf(panel) >= 0; }
    // Sets the item and its new bought count but no city. The purchase case then expects the count
    // under the city that was selected when the request went out.
    void answerPurchases(int32_t itemId, int32_t boughtCount) {
        ORVL::TBuyCityProduceParamOut out;
        out.purchase.saleItemId = itemId;
        out.purchase.buyStatus.boughtCount = boughtCount;
        answerRecord(kBuy, out);
    }
    // The recorder keeps counting through a case, so callers take the number before an action and
    // compare with it afterwards.
    size_t clicks() {
        size_t n = 0;
        for (const auto& call : lumora_test::SoundRecorder::recorded())
            n += call.path.find("click") != std::string::npos ? 1 : 0;
        return n;
    }
    // A copy is recognised by the id it shares with its source, the action at index of sprite
    // object. A missing copy, sprite or action gives false, so a wrong number fails the check
    // instead of crashing.
    static bool copiesAction(CAction* copy, int object, int index, CProject* project) {
        CABase* sprite = project->GetObject(object, TYPE_SPRITE);
        CABase* source = sprite != nullptr ? sprite->GetAction(index) : nullptr;
        return copy != nullptr && source != nullptr && copy->m_nId == source->m_nId;
    }
    bool buyShown(LFCityShopItem* c) {
        CSprite* buy = ScreenHarness::spriteOf(c, LFCityShopItem::kBuyTag);
        return buy != nullptr && buy->isVisible();
    }

    // In POSIX notation the sign is reversed: CST-8 is eight hours ahead of UTC.
    lumora_test::FixedTimeZone zone{"CST-8"};
    lumora_test::SoundRecorder sounds;
    LFMapScene* map = nullptr;
    LFCityShopConfirmPanel* panel = nullptr;
};

TEST_F(CityBattlePiecesShop, TheCellShowsItsRowAndOnlyAHeldCityOffersTheBuyButton) {
    ASSERT_NO_FATAL_FAILURE(start());
    CProject* project = map->getProject();
    // Marks a row whose item must have no entry in the bought counts, which is a different state
    // from an entry of 0.
    const int32_t kNoEntry = -1;
    struct Row {
        const char* name;
        ORVL::TCityProduceCF product;
        int32_t boughtToday;
        std::string itemName, value, price, daily, lock;
        int icon;
    } rows[] = {
        {"bought out today", row(World::kSoldOut), 5, "金疮药", "80", "50", "今日可购：0", "", 3},
        {"none bought: the whole limit", row(World::kThreeLeft), kNoEntry, "大还丹", "200", "120", "今日可购：3", "",
         5},
        {"the rival's city", row(World::kRivalRow), kNoEntry, "金疮药", "90", "60", "今日可购：4", "占领长安可购", 3},
        {"an item missing from the table: action 0", row(World::kUnknownRow), kNoEntry, "", "20", "10", "今日可购：2",
         "", 0},
        {"a city missing from the list counts as not held", World::product(9, World::kPill, 1, 2, 1, 0), kNoEntry,
         "大还丹", "2", "1", "今日可购：1", "占领可购", 5},
        {"INT32_MAX limit, INT32_MIN bought",
         World::product(World::kHeldCity, World::kPill, INT32_MAX, INT32_MIN, INT32_MAX, 0), INT32_MIN, "大还丹",
         "-2147483648", "2147483647", "今日可购：2147483647", "", 5},
        {"INT32_MIN limit", World::product(World::kHeldCity, World::kPill, INT32_MIN, INT32_MAX, INT32_MIN, 0),
         kNoEntry, "大还丹", "2147483647", "-2147483648", "今日可购：0", "", 5},
    };
    // What is left today stays between 0 and INT32_MAX. A limit of INT32_MAX with INT32_MIN bought
    // would give a difference beyond int32 and shows 2147483647; a limit of INT32_MIN with nothing
    // bought shows 0.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Rows share cities and items, so the entry is set or removed before the cell is built.
        // The row with INT32_MIN bought leaves that value under the held city's pill, and the row
        // after it would count with it if the entry were not erased.
        auto& bought = data->m_stProfile.cityProductBuys[r.product.cityId];
        if (r.boughtToday != kNoEntry)
            bought[r.product.itemId] = r.boughtToday;
        else
            bought.erase(r.product.itemId);
        LFCityShopItem* c = cell(r.product);
        EXPECT_EQ(text(c->m_pNameLabel), r.itemName);
        EXPECT_EQ(c->m_pNameLabel->getFrontColor(), 0xFFFF9933u);
        EXPECT_EQ(text(c->m_pValueLabel), r.value);
        EXPECT_EQ(text(c->m_pPriceLabel), r.price);
        EXPECT_EQ(text(c->m_pDailyLabel), r.daily);
        EXPECT_TRUE(copiesAction(c->m_pIcon, 532, r.icon, project));
        EXPECT_EQ(c->m_pIcon->getX(), c->m_pIconBounds->getX());
        EXPECT_EQ(c->m_pIcon->getWidth(), c->m_pIconBounds->getWidth()) << "fitted to its place";
        // An empty lock text in the table stands for a held city, so one column decides both the
        // buy button and the lock line, which exclude each other.
        const bool held = r.lock.empty();
        EXPECT_EQ(buyShown(c), held);
        EXPECT_EQ(c->m_pLockLabel->isVisible(), !held);
        if (!held) {
            EXPECT_EQ(text(c->m_pLockLabel), r.lock);
            EXPECT_EQ(c->m_pLockLabel->getFrontColor(), 0xFFFF0000u);
        }
        EXPECT_TRUE(copiesAction(c->m_pValueIcon, 1597, 0, project));
        EXPECT_EQ(c->getComponentIndexOf(c->m_pValueIcon), c->getComponentsCount() - 1) << "the badge on top";
        // Each cell of this loop stands at the default (20, 20), so it leaves the map before the
        // next one arrives; the recycle list still has it for deletion.
        map->remove(c);
    }
    {
        SCOPED_TRACE("the buy button opens the map screen's purchase panel on the row; the lock line does nothing");
        const auto purchaseOpen = [&] { return map->getPopComponentIndexOf(map->m_pShopConfirmPanel) >= 0; };
        LFCityShopItem* held = cell(row(World::kThreeLeft), 20, 20);
        LFCityShopItem* locked = cell(row(World::kRivalRow), 300, 20);
        // The locked cell is tapped first, while no purchase panel is open, so that a false answer
        // shows that this tap opened nothing. The two cells stand 280 pixels apart to give each
        // tap one target.
        ASSERT_TRUE(screen.tapComponent(locked->m_pLockLabel, locked->getX(), locked->getY()));
        screen.tick();
        EXPECT_FALSE(purchaseOpen());
        ASSERT_TRUE(screen.tapSprite(held, LFCityShopItem::kBuyTag, held->getX(), held->getY()));
        screen.tick();
        EXPECT_TRUE(purchaseOpen());
        EXPECT_EQ(map->m_pShopConfirmPanel->m_stProduct.cityId, 3);
        EXPECT_EQ(map->m_pShopConfirmPanel->m_stProduct.itemId, 2102);
        map->m_pShopConfirmPanel->hide();
    }
    {
        SCOPED_TRACE("a purchase answered elsewhere shows on the next refresh");
        LFCityShopItem* c = cell(row(World::kThreeLeft));
        // The count goes straight into the model, as a reply would file it: a limit of 3 less 2
        // bought leaves 1.
        data->m_stProfile.cityProductBuys[World::kHeldCity][World::kPill] = 2;
        c->refreshInfo();
        EXPECT_EQ(text(c->m_pDailyLabel), "今日可购：1");
        EXPECT_TRUE(copiesAction(c->m_pIcon, 532, 5, project)) << "one icon, made anew";
        // A refresh that added an icon without taking the old one away would make this three.
        EXPECT_EQ(screen.findAll<CAction>(c).size(), 2u) << "the item's icon and the badge";
    }
}

TEST_F(CityBattlePiecesShop, ThePanelBoundsTheAmountByWhatIsLeftTodayOnButtonsAndSlider) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The reply has to stand ready before the first block buys, since settle() waits for an answer
    // to that request.
    answerPurchases(World::kSalve, 6);
    {
        SCOPED_TRACE("bought out: remaining 0, amount 1, plus does nothing, and buying still sends 1");
        open(row(World::kSoldOut));
        EXPECT_TRUE(shown());
        EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
        EXPECT_TRUE(map->m_bPopMaskEnabled);
        EXPECT_EQ(map->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(text(panel->m_pRemainLabel), "0");
        EXPECT_EQ(text(panel->m_pCountLabel), "1");
        EXPECT_EQ(text(panel->m_pNameLabel), "金疮药");
        EXPECT_EQ(text(panel->m_pHeldLabel), "0");
        tapPanel(LFCityShopConfirmPanel::kPlusTag);
        EXPECT_EQ(panel->m_nBuyCount, 1);
        dragThumb(true);
        EXPECT_EQ(panel->m_nBuyCount, 1) << "the slider cannot pass its minimum either";
        tapPanel(LFCityShopConfirmPanel::kBuyTag);
        EXPECT_FALSE(shown());
        // The panel is already hidden at this point. Settling lets the exchange finish, so that
        // the request can be read and nothing is pending when the next block opens the panel.
        ASSERT_TRUE(settle());
        ASSERT_EQ(screen.requestsOf(kBuy).size(), 1u);
        EXPECT_EQ(screentest::lastRequestRecord<ORVL::TBuyCityProduceParamIn>(screen, kBuy).count, 1);
    }
    {
        SCOPED_TRACE("three left: plus stops at 3, minus at 1; the thumb's ends give 3 and 1");
        open(row(World::kThreeLeft));
        EXPECT_EQ(text(panel->m_pRemainLabel), "3");
        EXPECT_EQ(text(panel->m_pHeldLabel), std::to_string(World::kHeldPotions));
        // Both limits lie slightly above the whole amounts 3 and 1, and the drags below expect the
        // ends of the track to give exactly these amounts.
        EXPECT_FLOAT_EQ(panel->m_pSlider->m_fMax, 3.0001f);
        EXPECT_FLOAT_EQ(panel->m_pSlider->m_fMin, 1.00001f);
        // The thumb's place at amount 1 is the reference for both directions: it must lie further
        // right at 3 and be back here at 1.
        const int left = panel->m_pSlider->m_pThumb->getX();
        // One tap more than the bound allows: the amount goes 2, 3 and stays at 3, for a total of
        // 3 x 120 = 360. The minus taps below go 2, 1 and stay at 1.
        for (int i = 0; i < 3; ++i)
            tapPanel(LFCityShopConfirmPanel::kPlusTag);
        EXPECT_EQ(panel->m_nBuyCount, 3);
        EXPECT_EQ(text(panel->m_pCountLabel), "3");
        EXPECT_EQ(text(panel->m_pTotalLabel), "360");
        EXPECT_GT(panel->m_pSlider->m_pThumb->getX(), left) << "the thumb follows the buttons";
        for (int i = 0; i < 3; ++i)
            tapPanel(LFCityShopConfirmPanel::kMinusTag);
        EXPECT_EQ(panel->m_nBuyCount, 1);
        EXPECT_EQ(panel->m_pSlider->m_pThumb->getX(), left);
        dragThumb(true);
        EXPECT_EQ(panel->m_nBuyCount, 3);
        EXPECT_EQ(text(panel->m_pCountLabel), "3");
        dragThumb(false);
        EXPECT_EQ(panel->m_nBuyCount, 1);
        EXPECT_EQ(text(panel->m_pTotalLabel), "120");
    }
    {
        SCOPED_TRACE("opening again starts at 1 with the new row's bound");
        tapPanel(LFCityShopConfirmPanel::kPlusTag);
        // The panel is still up with an amount of 2 when the new row arrives, so both the amount
        // and the upper bound have to be reset. A city that is not held opens here too, because
        // the panel is called directly and not through the cell's buy button.
        open(row(World::kRivalRow));
        EXPECT_EQ(panel->m_nBuyCount, 1);
        EXPECT_EQ(panel->m_nMaxCount, 4);
    }
    {
        SCOPED_TRACE("INT32_MAX left: the far right is INT32_MAX, the total clamped");
        // INT32_MAX less INT32_MIN does not fit in int32, nor does 120 x INT32_MAX. Both are
        // expected at INT32_MAX, and the total is red because the player has 1000 yuanbao.
        data->m_stProfile.cityProductBuys[World::kHeldCity][World::kPill] = INT32_MIN;
        open(World::product(World::kHeldCity, World::kPill, 120, 0, INT32_MAX, 0));
        EXPECT_EQ(text(panel->m_pRemainLabel), "2147483647");
        dragThumb(true);
        EXPECT_EQ(panel->m_nBuyCount, INT32_MAX);
        EXPECT_EQ(text(panel->m_pTotalLabel), "2147483647");
        EXPECT_EQ(panel->m_pTotalLabel->getFrontColor(), 0xFFFF0000u);
    }
}

TEST_F(CityBattlePiecesShop, TheTotalIsRedAboveTheYuanbaoAndBuyingSendsOneRequestAndClosesAtOnce) {
    ASSERT_NO_FATAL_FAILURE(start(150));
    const ORVL::TCityProduceCF plenty = World::product(World::kHeldCity, World::kPill, 50, 70, 10, 0);
    {
        SCOPED_TRACE("the total against the yuanbao, both balances counted; buying is not blocked by it");
        struct Row {
            const char* name;
            int32_t price, yuanbao, extra;
            int plus;
            std::string total;
            bool red;
        } rows[] = {
            {"50 x 4 over 150", 50, 150, 0, 3, "200", true},
            {"50 x 4 with 200", 50, 150, 50, 3, "200", false},
            {"50 x 1 with 50", 50, 50, 0, 0, "50", false},
            {"INT32_MAX x 2 clamped", INT32_MAX, INT32_MAX, 0, 1, "2147483647", false},
            {"INT32_MIN x 2 clamped", INT32_MIN, 0, 0, 1, "-2147483648", false},
        };
        // Three plus taps make an amount of 4, so the total is 200. It turns red when it is
        // greater than the sum of both balances: 200 against 150 is red, 200 against 150 + 50 is
        // not. INT32_MAX x 2 is clamped to INT32_MAX, which equals the balance and stays white.
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            data->m_stLoginData.yuanBao = r.yuanbao;
            data->m_stLoginData.yuanBaoExtra = r.extra;
            ORVL::TCityProduceCF p = plenty;
            p.price = r.price;
            open(p);
            for (int i = 0; i < r.plus; ++i)
                tapPanel(LFCityShopConfirmPanel::kPlusTag);
            EXPECT_EQ(text(panel->m_pTotalLabel), r.total);
            EXPECT_EQ(panel->m_pTotalLabel->getFrontColor(), r.red ? 0xFFFF0000u : 0xFFFFFFFFu);
        }
    }
    {
        SCOPED_TRACE("the red total as the player sees it");
        // The last table row left both balances at 0. This block leaves the panel open with an
        // amount of 4 and a red total, and the next block buys from exactly that state.
        data->m_stLoginData.yuanBao = 150;
        data->m_stLoginData.yuanBaoExtra = 0;
        open(plenty);
        for (int i = 0; i < 3; ++i)
            tapPanel(LFCityShopConfirmPanel::kPlusTag);
        EXPECT_EQ(text(panel->m_pYuanBaoLabel), "150");
        EXPECT_TRUE(copiesAction(panel->m_pIcon, 532, 5, map->getProject()));
        // A tick has to follow so that a frame is drawn with pixels on before the shot is taken.
        screen.setPixels(true);
        screen.tick();
        const ScreenHarness::Shot shot = screen.shoot("purchase-red-total", "city-battle");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("buy: the city selected, 279 with the waiting indicator, the panel closed before the reply");
        answerPurchases(World::kPill, 4);
        // A city other than the row's, so that the change to kHeldCity can be seen. With the row's
        // own city set here, the check would pass even if buying selected nothing.
        data->m_nCityBattleCityId = 7;
        const size_t before = clicks();
        tapPanel(LFCityShopConfirmPanel::kBuyTag);
        EXPECT_FALSE(shown());
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_EQ(data->m_nCityBattleCityId, World::kHeldCity);
        // The task is read before settle(), which runs until nothing is pending.
        const TTransTaskParam* task = queued(kBuy);
        ASSERT_NE(task, nullptr);
        EXPECT_TRUE(task->showWaiting);
        EXPECT_EQ(task->scene, nullptr);
        ASSERT_TRUE(settle());
        const auto asked = screentest::lastRequestRecord<ORVL::TBuyCityProduceParamIn>(screen, kBuy);
        EXPECT_EQ(asked.uid, std::to_string(kUid));
        EXPECT_EQ(asked.leagueId, std::to_string(World::kLeague));
        EXPECT_EQ(asked.cityId, World::kHeldCity);
        EXPECT_EQ(asked.productId, World::kPill);
        EXPECT_EQ(asked.count, 4);
        EXPECT_EQ(data->m_stProfile.cityProductBuys[World::kHeldCity][World::kPill], 4) << "filed under the city";
    }
    {
        SCOPED_TRACE("a purchase that cannot be queued leaves the selected city as it was");
        open(plenty);
        data->m_nCityBattleCityId = 7;
        ProtocolTransfer* queue = map->m_pProtocolTransfer;
        // Without a queue the purchase cannot be sent. The pointer is put back right after the tap
        // for the steps that follow, and city 7 still being selected shows that the failed attempt
        // left no trace.
        map->m_pProtocolTransfer = nullptr;
        tapPanel(LFCityShopConfirmPanel::kBuyTag);
        map->m_pProtocolTransfer = queue;
        EXPECT_EQ(data->m_nCityBattleCityId, 7);
        EXPECT_FALSE(shown());
        EXPECT_TRUE(idle());
        // The count runs over the whole case, so this is still the one request of the purchase
        // above.
        EXPECT_EQ(screen.requestsOf(kBuy).size(), 1u);
    }
    {
        SCOPED_TRACE("an amount of 0: the dialog, nothing sent, the panel closed");
        open(plenty);
        // The minus button and the slider stop at 1, so the field is written directly to reach 0.
        panel->m_nBuyCount = 0;
        tapPanel(LFCityShopConfirmPanel::kBuyTag);
        ASSERT_NE(map->m_pOkDialog, nullptr);
        EXPECT_EQ(screen.joinedTexts(map->m_pOkDialog), "输入错误！");
        EXPECT_EQ(map->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(map->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        EXPECT_FALSE(shown());
        EXPECT_TRUE(idle());
        EXPECT_EQ(screen.requestsOf(kBuy).size(), 1u);
    }
    {
        SCOPED_TRACE("close clicks and hides; plus and minus play no sound");
        open(plenty);
        const size_t before = clicks();
        tapPanel(LFCityShopConfirmPanel::kPlusTag);
        tapPanel(LFCityShopConfirmPanel::kMinusTag);
        EXPECT_EQ(clicks(), before);
        tapPanel(LFCityShopConfirmPanel::kCloseTag);
        EXPECT_FALSE(shown());
        EXPECT_EQ(clicks(), before + 1);
    }
    {
        SCOPED_TRACE("an item missing from the table: action tag 6 of object 532, no name");
        open(row(World::kUnknownRow));
        // For this same row the cell falls back to action 0 of the object while the panel falls
        // back to action 6, so the two expectations differ.
        EXPECT_TRUE(copiesAction(panel->m_pIcon, 532, 6, map->getProject()));
        EXPECT_EQ(text(panel->m_pNameLabel), "");
        EXPECT_EQ(panel->m_pIcon->getX(), panel->m_pIconBounds->getX());
    }
}

} // namespace
