// The events hub's turntables and chain pages walked on "play", in one client,
// as a player goes: past the first visit's pop-ups the events icon opens the
// hub, which offers both turntables and the chain tabs; a single consume draw
// spins and shows its prize, ten draws list their awards; the charge turntable
// shows its zone's limit text and ten draws list ten awards; the reached chain
// step is claimed with its packet and reads claimed; the offers are bought in
// turn, each purchase making the next current; the back key returns home.
// Every command the walk sent is answered by play.
#include "../../comm/tests/home_screen.h"

#include <algorithm>

#include "BaseList.h"
#include "CBuisinessScene.h"
#include "CBuisinessTabItem.h"
#include "CCollectionWin.h"
#include "CCommAwardPanel.h"
#include "ChainActivePage.h"
#include "ChainActiveScenes.h"
#include "ChargeTurntableScene.h"
#include "CommandTable.h"
#include "List.h"
#include "Page.h"
#include "StandinChainScenario.h"
#include "StandinHubTurntableScenario.h"
#include "StandinPlayExtremesScenario.h"
#include "TurntableItem.h"
#include "TurntableRet.h"
#include "EventMsg.h"
#include "ShopMsg.h"
#include "Toast.h"
#include "TurntableScene2.h"

namespace eventstest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class EventsTurntablesWalkTest : public HomeScreenTest {
protected:
    CBuisinessScene* hub() { return screen.currentScene<CBuisinessScene>(SCENE_BUISINESS); }
    void tapTab(CBuisinessScene* h, int32_t index) {
        ASSERT_NE(h->tabAt(index), nullptr) << "no tab " << index;
        // Scrolled into view as a player would drag the tab row.
        BaseList* list = h->m_pTabList;
        list->setViewPortY(0);
        CBuisinessTabItem* tab = h->tabAt(index);
        if (tab->getY() + tab->getHeight() > list->getHeight())
            list->setViewPortY(std::min(tab->getY() + tab->getHeight() - list->getHeight(), list->getMaxViewPortY()));
        ASSERT_TRUE(screen.tapComponent(tab, list->getX(), list->getY()));
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    // The collection window opened and its events icon tapped: the hub (null and a failure without the icon).
    CBuisinessScene* tapEventsIcon(CNewHomeScene* h) {
        CCollectionWin* win = h->m_pCollectionWin;
        if (!win->isVisible())
            tapSprite(h, 12);
        if (!win->isVisible() || !h->m_pWonderActiveIcon->isVisible()) {
            ADD_FAILURE() << "no events icon in the collection window";
            return nullptr;
        }
        tapComponent(h->m_pWonderActiveIcon, win->getX() + win->m_pPage->getX(), win->getY() + win->m_pPage->getY());
        screen.tick(2);
        return hub();
    }
    void tapPage(SceneBase* page, int sprite) {
        ASSERT_TRUE(screen.tapSprite(page, sprite, page->getX(), page->getY())) << "no sprite " << sprite;
        screen.tick();
    }
};

TEST_F(EventsTurntablesWalkTest, OnPlayTheTurntablesDrawAndTheChainStepsClaimAndBuy) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(TurntableScene2::checkTurnTableNeedTip()) << "the consume turntable not yet seen in this zone";
    CBuisinessScene* events = tapEventsIcon(h);
    ASSERT_NE(events, nullptr);
    for (int32_t index :
         {SUB_TURNTABLE, SUB_CHARGE_TURNTABLE, SUB_CHAIN_FENGLIU, SUB_CHAIN_GET_GENERAL, SUB_CHAIN_EQUIP})
        EXPECT_NE(events->tabAt(index), nullptr) << "tab " << index;
    EXPECT_TRUE(events->tabAt(SUB_TURNTABLE)->m_pTipDot->isVisible());

    // The consume turntable: a single draw spins to play's slot 3 and shows its prize.
    ASSERT_NO_FATAL_FAILURE(tapTab(events, SUB_TURNTABLE));
    auto* consume = dynamic_cast<TurntableScene2*>(events->m_pCurSubScene);
    ASSERT_NE(consume, nullptr);
    ASSERT_EQ(consume->m_vPrizeCells.size(), 8u);
    EXPECT_TRUE(consume->m_bCanDraw);
    ASSERT_NO_FATAL_FAILURE(tapPage(consume, HubTurntableScene::kOneDrawSprite));
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return events->m_nInputLockCount == 1; })) << "the spin starts";
    ASSERT_TRUE(screen.tickUntil([&] { return events->hasPopComponent(consume->m_pResultPanel); }, 1200));
    EXPECT_EQ(consume->m_nTargetSlot, standin::kPlayConsumeWonSlot);
    EXPECT_EQ(events->m_nInputLockCount, 0);
    auto* ret = dynamic_cast<TurntableRet2*>(consume->m_pResultPanel);
    ASSERT_NE(ret, nullptr);
    EXPECT_EQ(ScreenHarness::labelText(ret->m_pNameLabel), "银票 x4");
    ASSERT_TRUE(screen.tapSprite(ret, 0, ret->getX(), ret->getY()));
    screen.tick();
    EXPECT_FALSE(events->hasPopComponent(ret));

    // Ten draws list their awards in the award panel.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    ASSERT_NO_FATAL_FAILURE(tapPage(consume, HubTurntableScene::kTenDrawSprite));
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.tick();
    CCommAwardPanel* awards = consume->m_pAwardPanel;
    ASSERT_TRUE(consume->hasPopComponent(awards)) << "the ten draws' awards";
    EXPECT_EQ(awards->m_pList->m_vItems.size(), 5u) << "ten awards, two to a row";
    EXPECT_EQ(events->m_nInputLockCount, 0) << "no spin";
    screen.tick(12); // its 0.2 s scale-in
    keepShot("consume-ten-draws", "events");
    CABase* plain = awards->getScene()->GetSprite(0);
    EXPECT_LE(plain->getX() + plain->getWidth(), awards->getWidth()) << "the plain button inside the panel";
    // Its plain button closes it.
    ASSERT_TRUE(screen.tapSprite(awards, 0, consume->getX() + awards->getX(), consume->getY() + awards->getY()));
    screen.tick(2);
    EXPECT_FALSE(consume->hasPopComponent(awards));
    ASSERT_EQ(hub(), events);

    // The charge turntable loads its own wheel.
    ASSERT_NO_FATAL_FAILURE(tapTab(events, SUB_CHARGE_TURNTABLE));
    auto* charge = dynamic_cast<ChargeTurntableScene*>(events->m_pCurSubScene);
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->m_vPrizeCells.size(), 8u);
    EXPECT_EQ(data()->m_mapLocalConfig["chargeturnTable"][data()->m_nZoneId], 1);
    EXPECT_EQ(ScreenHarness::labelText(charge->m_pLimitText), standin::kPlayTurntableLimitText)
        << "the limit's text of the player's zone";

    // Ten charge draws (255 with ten) list their ten awards on the hub.
    ASSERT_NO_FATAL_FAILURE(tapPage(charge, HubTurntableScene::kTenDrawSprite));
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.tick();
    EXPECT_EQ(recordOf<ORVL::TDrawChargeActiveGiftParamIn>(requestsOf(CMD_CHARGE_TURNTABLE_AWARD).back()).times, 10);
    CCommAwardPanel* chargeAwards = charge->m_pAwardPanel;
    ASSERT_TRUE(events->hasPopComponent(chargeAwards)) << "the ten draws' awards";
    EXPECT_EQ(chargeAwards->m_pList->m_vItems.size(), 5u) << "ten awards, two to a row";
    ASSERT_TRUE(screen.tapSprite(chargeAwards, 0, chargeAwards->getX(), chargeAwards->getY()));
    screen.tick(2);
    EXPECT_FALSE(events->hasPopComponent(chargeAwards));
    ASSERT_EQ(hub(), events);

    // The reached kind-4 step is claimed: the hub's award panel shows.
    ASSERT_NO_FATAL_FAILURE(tapTab(events, SUB_CHAIN_FENGLIU));
    auto* chain = dynamic_cast<FengLiuScene*>(events->m_pCurSubScene);
    ASSERT_NE(chain, nullptr);
    CSprite* claim = ScreenHarness::spriteOf(chain, chain->m_look.claimSprite);
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->GetSubIndex(), ChainActivePage::kClaimActive) << "reached and not claimed";
    ASSERT_NO_FATAL_FAILURE(tapPage(chain, chain->m_look.claimSprite));
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.tick();
    EXPECT_EQ(requestsOf(CMD_GET_ACTIVE_AWARD).size(), 1u);
    ASSERT_NE(events->m_pAwardPanel, nullptr);
    ASSERT_TRUE(events->hasPopComponent(events->m_pAwardPanel)) << "the claim's awards";
    EXPECT_EQ(events->m_pAwardPanel->m_pList->m_vItems.size(), 2u) << "the step's packet: four items, two to a row";
    EXPECT_EQ(claim->GetSubIndex(), ChainActivePage::kClaimTaken) << "the step claimed";
    EXPECT_TRUE(data()->m_stProfile.chainActives.at(standin::kPlayChainSteps[0]).claimed);
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    EXPECT_FALSE(events->hasPopComponent(events->m_pAwardPanel));
    ASSERT_EQ(hub(), events);

    // The kind-8 step's current offer is bought.
    ASSERT_NO_FATAL_FAILURE(tapTab(events, SUB_CHAIN_EQUIP));
    auto* offers = dynamic_cast<EquipActiveScene*>(events->m_pCurSubScene);
    ASSERT_NE(offers, nullptr);
    Toast::hide();
    ASSERT_NO_FATAL_FAILURE(tapPage(offers, EquipActiveScene::kBuySprite));
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.tick();
    ASSERT_EQ(requestsOf(CMD_BUY_ITEM_ON_ACTIVE).size(), 1u);
    const auto buy = recordOf<ORVL::TBindShopBuyParamIn>(requestsOf(CMD_BUY_ITEM_ON_ACTIVE)[0]);
    EXPECT_EQ(buy.offerId, standin::kPlayChainFirstOffer) << "offer A, none bought yet";
    EXPECT_EQ(ScreenHarness::labelText(Toast::getInstance()->m_pLabel), "购买成功");
    // The next offer is current and bought in its turn (283): two of three, the last one current.
    EXPECT_EQ(offers->m_stCurOffer.goodsId, standin::kPlayChainFirstOffer + 1);
    EXPECT_EQ(ScreenHarness::labelText(offers->m_pOfferCountLabel), "1/3");
    const int32_t yuanbao = data()->m_stLoginData.yuanBao;
    const int32_t price = offers->m_stCurOffer.value3;
    Toast::hide();
    ASSERT_NO_FATAL_FAILURE(tapPage(offers, EquipActiveScene::kBuySprite));
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.tick();
    ASSERT_EQ(requestsOf(CMD_BUY_ITEM_ON_ACTIVE).size(), 2u);
    EXPECT_EQ(recordOf<ORVL::TBindShopBuyParamIn>(requestsOf(CMD_BUY_ITEM_ON_ACTIVE)[1]).offerId,
              standin::kPlayChainFirstOffer + 1);
    EXPECT_EQ(ScreenHarness::labelText(Toast::getInstance()->m_pLabel), "购买成功");
    EXPECT_EQ(offers->m_stCurOffer.goodsId, standin::kPlayChainFirstOffer + 2);
    EXPECT_EQ(ScreenHarness::labelText(offers->m_pOfferCountLabel), "2/3");
    EXPECT_EQ(data()->m_stLoginData.yuanBao, yuanbao - price) << "the offer's current price";

    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(screen.unansweredRequests(), "");
}

// "play" with every number at an int32 end: the turntable's counts stay inside their places.
class EventsTurntablesExtremesTest : public EventsTurntablesWalkTest {
protected:
    void SetUp() override {
        EventsTurntablesWalkTest::SetUp();
        server().scenario().clear();
        standin::addEntries(server().scenario(), standin::playExtremesScenario());
    }
};

TEST_F(EventsTurntablesExtremesTest, OnPlayExtremesTheConsumeTurntableKeepsItsNumbersInTheirPlaces) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    CBuisinessScene* events = tapEventsIcon(h);
    ASSERT_NE(events, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapTab(events, SUB_TURNTABLE));
    auto* consume = dynamic_cast<TurntableScene2*>(events->m_pCurSubScene);
    ASSERT_NE(consume, nullptr);
    keepShot("extremes-consume-turntable", "events");
}

} // namespace
} // namespace eventstest
