// The events hub's sale, packages, charge-and-consume, chain and cost-item
// pages walked as a player goes, one client per scenario. On "play", past the
// first visit's pop-ups the events icon opens the hub, which offers every one
// of these pages with its dot; a sale row is bought (81), a package taken
// (242), a tier (239) and a reached chain step (280) claimed, the cost-item
// list's reached use step claimed (280) and shown claimed, and its give button
// shows the server's text for play's league code; the back
// key returns home. On "play-league" the give button opens the league hall.
// Every command each walk sent is answered by its scenario.
#include "../../comm/tests/home_screen.h"

#include <algorithm>
#include <string>

#include "BaseList.h"
#include "BoxingScene.h"
#include "BuisinessPages.h"
#include "CBuisinessScene.h"
#include "CBuisinessTabItem.h"
#include "CCollectionWin.h"
#include "CCommAwardPanel.h"
#include "CCostActiveScene.h"
#include "CCostItem.h"
#include "ChainActiveScene.h"
#include "CommandTable.h"
#include "CostItemGetAwardItem.h"
#include "CostItemGetAwardScene.h"
#include "EventMsg.h"
#include "GiftMsg.h"
#include "LeagueMsg.h"
#include "LimitSaleItem.h"
#include "LimitSaleScene.h"
#include "LimitedPackageItem.h"
#include "LimitedPackageScene.h"
#include "List.h"
#include "Page.h"
#include "ScrollList.h"
#include "ShopConfirmPanel.h"
#include "ShopMsg.h"
#include "StandinChainPagesScenario.h"
#include "StandinCostActiveScenario.h"
#include "StandinEventsPagesWalkScenario.h"
#include "StandinEventsSaleScenario.h"
#include "StandinPlayLeagueScenario.h"
#include "StudioDialog.h"

namespace eventstest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

// Both tests below run on these helpers. openHub gets to the hub, showTab opens a page and hands
// it back typed, and tapRowSprite taps inside a row of that page. settle then answers what the tap
// sent. A tap only queues work, so replies must be pumped before any result is read. Positions are
// relative to the parent, so each tap gets the summed offsets of everything around its target.
class EventsPagesWalkTest : public HomeScreenTest {
protected:
    // Asked again after each pop-up closes: comparing it with the pointer from openHub shows that
    // the back key took only the pop-up and left the same hub current.
    CBuisinessScene* hub() { return screen.currentScene<CBuisinessScene>(SCENE_BUISINESS); }
    // The home's events icon, from the collection window, and the hub's first queries answered.
    CBuisinessScene* openHub() {
        // Null travels up from here to the test, which must assert the result before using it.
        CNewHomeScene* h = enterHomePastFirstVisit();
        if (h == nullptr)
            return nullptr;
        CCollectionWin* win = h->m_pCollectionWin;
        // The icon sits in the collection window, so the window is opened first, and only when it
        // is hidden. Both are tested again below, since the tap alone proves nothing.
        if (!win->isVisible())
            tapSprite(h, 12);
        if (!win->isVisible() || !h->m_pWonderActiveIcon->isVisible()) {
            // gtest's ASSERT macros need a void function, and this one returns a pointer, so it
            // records the failure and returns null itself.
            ADD_FAILURE() << "no events icon";
            return nullptr;
        }
        tapComponent(h->m_pWonderActiveIcon, win->getX() + win->m_pPage->getX(), win->getY() + win->m_pPage->getY());
        screen.tick(2);
        // A timeout here fails the test but does not end it: the hub is still returned and the
        // walk goes on.
        if (!screen.pumpRequestsUntil([&] { return idle(); }))
            ADD_FAILURE() << "the hub's queries stay unanswered";
        screen.tick();
        return hub();
    }
    // A failed ASSERT returns from this helper only, not from the test. Callers have to check the
    // page they get or wrap the call in ASSERT_NO_FATAL_FAILURE.
    void tapTab(CBuisinessScene* h, int32_t index) {
        ASSERT_NE(h->tabAt(index), nullptr) << "no tab " << index;
        // Scrolled into view as a player would drag the tab row.
        BaseList* list = h->m_pTabList;
        // Back to the start first, so the scroll below does not depend on where the previous tab
        // left the list.
        list->setViewPortY(0);
        CBuisinessTabItem* tab = h->tabAt(index);
        // Scrolls just far enough to show the tab's lower edge. With a list 400 high, a tab at 450
        // that is 100 high ends at 550, so the view moves to 150, or to the list's maximum if that
        // is smaller. A tab that already fits leaves the view at 0.
        if (tab->getY() + tab->getHeight() > list->getHeight())
            list->setViewPortY(std::min(tab->getY() + tab->getHeight() - list->getHeight(), list->getMaxViewPortY()));
        ASSERT_TRUE(screen.tapComponent(tab, list->getX(), list->getY()));
        screen.tick();
        // The page may send queries as it opens. They are answered here, so callers read a filled
        // page.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    // Null when no page is open or the open one is of another type, so a wrong page shows up at
    // the caller's ASSERT_NE.
    template <class T> T* showTab(CBuisinessScene* h, int32_t index) {
        tapTab(h, index);
        return dynamic_cast<T*>(h->m_pCurSubScene);
    }
    // A sprite of a row of a page's list, where the player sees it.
    bool tapRowSprite(CBuisinessScene* h, SceneBase* page, Component* list, StudioWindow* row, int sprite) {
        // Four offsets add up here: hub, page, list and row. A row further down the list has to be
        // brought into view with scrollTo first.
        const bool tapped = screen.tapSprite(row, sprite, h->getX() + page->getX() + list->getX() + row->getX(),
                                             h->getY() + page->getY() + list->getY() + row->getY());
        screen.tick();
        return tapped;
    }
    // False means the client was still not idle when pumping gave up. The extra frame runs in both
    // cases, so the screen can take in the last reply.
    bool settle() {
        const bool done = screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick();
        return done;
    }
    // The cost-item list's row of cost kind k (1 use, 2 buy, 3 give).
    static CostItemGetAwardItem* costRow(CostItemGetAwardScene* p, int32_t kind) {
        for (Component* c : p->m_pList->getList()) {
            auto* row = dynamic_cast<CostItemGetAwardItem*>(c);
            // Step ids follow the kinds from the base: kind 1 is the base itself, kind 3 is base +
            // 2. Components of another type in the list are skipped, and a kind that is not listed
            // gives null.
            if (row != nullptr && row->m_stActiveCf.activeId == standin::kPlayCostStepBase + kind - 1)
                return row;
        }
        return nullptr;
    }
    static CostItemGetAwardItem* giveRow(CostItemGetAwardScene* p) { return costRow(p, 3); }
    // The row inside the list's view, as the player scrolls to it.
    static void scrollTo(List* list, Component* row) {
        // The same arithmetic as in tapTab, for a page's list: the view moves only when the row's
        // lower edge lies below the list's height, and never past the list's maximum.
        list->setViewPortY(0);
        if (row->getY() + row->getHeight() > list->getHeight())
            list->setViewPortY(std::min(row->getY() + row->getHeight() - list->getHeight(), list->getMaxViewPortY()));
    }
};

// The blocks share one client and one request log, so their order matters. The dots are read
// before any claim clears them, and the boxing claim comes before the cost-item claim because it
// expects to be the first 280 in the log.
TEST_F(EventsPagesWalkTest, OnPlayThePagesBuyTakeAndClaimAndTheGiveButtonShowsTheServersText) {
    CBuisinessScene* events = openHub();
    ASSERT_NE(events, nullptr);
    {
        SCOPED_TRACE("the hub offers every page with its dot as its check decides");
        const struct {
            int32_t index;
            bool dot; // what play's world gives the check
        } tabs[] = {
            {SUB_CHARGE_GIFT, true},  {SUB_CONSUME_GIFT, true}, {SUB_LIMIT_SALE, true}, {SUB_LIMIT_GIFT, true},
            {SUB_CHAIN_BOXING, true}, {SUB_CHAIN_CHARM, true},  {SUB_CHAIN_ROSE, true}, {SUB_CHAIN_GJXS, true},
            {SUB_CHAIN_YTTX, true},   {SUB_COST_ITEM, true},
        };
        for (const auto& t : tabs) {
            SCOPED_TRACE(t.index);
            CBuisinessTabItem* tab = events->tabAt(t.index);
            ASSERT_NE(tab, nullptr);
            const BuisinessPageEntry* entry = BuisinessPages::find(t.index);
            ASSERT_NE(entry, nullptr);
            ASSERT_NE(entry->tip, nullptr);
            // The check is called directly and then compared with the drawn dot, which tells a
            // wrong check apart from a tab that does not show its result.
            EXPECT_EQ(entry->tip(t.index), t.dot);
            EXPECT_EQ(tab->m_pTipDot->isVisible(), t.dot);
        }
    }
    {
        SCOPED_TRACE("the limited sale: the first row bought through the confirmation (81)");
        auto* sale = showTab<LimitSaleScene>(events, SUB_LIMIT_SALE);
        ASSERT_NE(sale, nullptr);
        ASSERT_FALSE(sale->m_vRows.empty());
        LimitSaleItem* row = sale->m_vRows[0];
        EXPECT_EQ(row->m_stSaleItem.saleId, standin::kPlaySaleRows[0]) << "the heaviest first";
        ASSERT_TRUE(tapRowSprite(events, sale, sale->m_pList, row, LimitSaleItem::kBuySprite));
        ShopConfirmPanel* confirm = sale->m_pConfirmPanel;
        ASSERT_NE(confirm, nullptr);
        ASSERT_TRUE(events->hasPopComponent(confirm));
        // Clears any older toast, so the text read after the purchase can only come from this
        // purchase.
        Toast::hide();
        ASSERT_TRUE(screen.tapSprite(confirm, ShopConfirmPanel::kBuySprite, confirm->getX(), confirm->getY()));
        screen.tick();
        ASSERT_TRUE(settle());
        // Counts the whole walk so far: the row's tap and the confirmation together must send a
        // single purchase.
        ASSERT_EQ(requestsOf(CMD_BUY_ITEM).size(), 1u);
        const auto buy = recordOf<ORVL::TBuySaleItemParamIn>(requestsOf(CMD_BUY_ITEM)[0]);
        EXPECT_EQ(buy.saleId, standin::kPlaySaleRows[0]);
        EXPECT_EQ(buy.count, 1);
        EXPECT_EQ(toastText(), "购买成功，可前往背包查看");
        EXPECT_FALSE(events->hasPopComponent(confirm));
        EXPECT_EQ(events->m_pWaitingDialog, nullptr);
    }
    {
        SCOPED_TRACE("the limited packages: the met package taken (242), its awards on the hub");
        auto* gifts = showTab<LimitedPackageScene>(events, SUB_LIMIT_GIFT);
        ASSERT_NE(gifts, nullptr);
        LimitedPackageItem* row = nullptr;
        // Found by gift id and not by position, so the order of the rows does not matter. With no
        // match the row stays null and the assert below stops the test.
        for (LimitedPackageItem* each : gifts->m_vRows)
            if (each->getData().giftId == standin::kPlayTakeableGift)
                row = each;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_pGetButton->GetSubIndex(), 0) << "takeable, with stock";
        ASSERT_TRUE(tapRowSprite(events, gifts, gifts->m_pList, row, LimitedPackageItem::kGetSprite));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_GET_LIMIT_GIFT).size(), 1u);
        EXPECT_EQ(recordOf<ORVL::TGetLimitGiftParamIn>(requestsOf(CMD_GET_LIMIT_GIFT)[0]).giftId,
                  standin::kPlayTakeableGift);
        ASSERT_NE(gifts->m_pAwardPanel, nullptr);
        ASSERT_TRUE(events->hasPopComponent(gifts->m_pAwardPanel));
        EXPECT_EQ(row->m_pGetButton->GetSubIndex(), 4) << "taken";
        EXPECT_FALSE(events->tabAt(SUB_LIMIT_GIFT)->m_pTipDot->isVisible()) << "nothing more to take";
        // With a pop-up open the back key closes that pop-up and stays on the hub. The same key at
        // the end of the walk, with none open, leaves for home.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(events->hasPopComponent(gifts->m_pAwardPanel));
        ASSERT_EQ(hub(), events);
    }
    {
        SCOPED_TRACE("the charge gifts: the reached tier claimed (239), its packet in the award panel");
        auto* cost = showTab<CCostActiveScene>(events, SUB_CHARGE_GIFT);
        ASSERT_NE(cost, nullptr);
        ASSERT_FALSE(cost->m_pGiftList->m_vItems.empty());
        auto* tier = dynamic_cast<CCostItem*>(cost->m_pGiftList->m_vItems[0]);
        ASSERT_NE(tier, nullptr);
        EXPECT_EQ(tier->m_pClaimButton->GetSubIndex(), CCostItem::kClaimActive);
        ASSERT_TRUE(tapRowSprite(events, cost, cost->m_pGiftList, tier, CCostItem::kClaimSprite));
        // Has to be read between the tap and settle: the dialog is up only while the reply is
        // outstanding, and it must be gone again afterwards.
        EXPECT_NE(events->m_pWaitingDialog, nullptr) << "bound to the hub";
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_CHARGE_AND_CONSUME_GIFT).size(), 1u);
        const auto claim = recordOf<ORVL::TGetChargeAndConsumeGiftParamIn>(requestsOf(CMD_CHARGE_AND_CONSUME_GIFT)[0]);
        EXPECT_EQ(claim.activeId, standin::kPlayCostEvent);
        // Packets count from 1 while the needs count from 0, so the first tier pairs packet base +
        // 1 with kPlayCostNeeds[0].
        EXPECT_EQ(claim.packetId, standin::kPlayCostPacketBase + 1);
        EXPECT_EQ(claim.threshold, standin::kPlayCostNeeds[0]);
        EXPECT_EQ(events->m_pWaitingDialog, nullptr);
        // Fetched from the list again, so the check holds whether the page updates its row or
        // replaces it.
        auto* taken = dynamic_cast<CCostItem*>(cost->m_pGiftList->m_vItems[0]);
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->m_pClaimButton->GetSubIndex(), CCostItem::kClaimTaken);
        ASSERT_NE(cost->m_pAwardPanel, nullptr);
        ASSERT_TRUE(events->hasPopComponent(cost->m_pAwardPanel));
        EXPECT_FALSE(events->tabAt(SUB_CHARGE_GIFT)->m_pTipDot->isVisible()) << "the one reached tier taken";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(events->hasPopComponent(cost->m_pAwardPanel));
        ASSERT_EQ(hub(), events);
        // Play's event counts charge and consume alike: the charge tab's page reads 充值.
        EXPECT_EQ(cost->m_pKindBadge->GetSubIndex(), 1);
        // Pixels are on for the shot only, with two frames run before it is taken.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("charge-gifts", "events");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("the boxing page: the reached step claimed (280), the hub's award panel");
        auto* boxing = showTab<BoxingScene>(events, SUB_CHAIN_BOXING);
        ASSERT_NE(boxing, nullptr);
        // The step the page shows is the one the claim must name, so the same id is expected again
        // in the request below.
        EXPECT_EQ(boxing->m_nActiveId, standin::kPlayChainPageStepBase + 1);
        ASSERT_TRUE(screen.tapSprite(boxing, ChainActiveScene::kClaimButton, events->getX() + boxing->getX(),
                                     events->getY() + boxing->getY()));
        screen.tick();
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_GET_ACTIVE_AWARD).size(), 1u);
        EXPECT_EQ(recordOf<ORVL::TChainActiveAwardParamIn>(requestsOf(CMD_GET_ACTIVE_AWARD)[0]).activeId,
                  standin::kPlayChainPageStepBase + 1);
        EXPECT_EQ(boxing->m_pClaimButton->GetSubIndex(), 2) << "claimed, as the reply's notice marks it";
        EXPECT_FALSE(events->tabAt(SUB_CHAIN_BOXING)->m_pTipDot->isVisible());
        // This panel belongs to the hub, while the packages and charge pages each hold their own
        // and only show it on the hub.
        ASSERT_NE(events->m_pAwardPanel, nullptr);
        ASSERT_TRUE(events->hasPopComponent(events->m_pAwardPanel));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(events->hasPopComponent(events->m_pAwardPanel));
        ASSERT_EQ(hub(), events);
    }
    // These pages are only opened: each must show and leave no waiting dialog behind.
    for (int32_t index : {SUB_CONSUME_GIFT, SUB_CHAIN_CHARM, SUB_CHAIN_ROSE, SUB_CHAIN_GJXS, SUB_CHAIN_YTTX}) {
        SCOPED_TRACE(index);
        ASSERT_NO_FATAL_FAILURE(tapTab(events, index));
        EXPECT_NE(events->m_pCurSubScene, nullptr) << "the page shows";
        EXPECT_EQ(events->m_pWaitingDialog, nullptr);
    }
    {
        SCOPED_TRACE("the cost-item list: the reached use step claimed (280), its packet shown, the row claimed");
        auto* list = showTab<CostItemGetAwardScene>(events, SUB_COST_ITEM);
        ASSERT_NE(list, nullptr);
        CostItemGetAwardItem* use = costRow(list, 1);
        ASSERT_NE(use, nullptr);
        ASSERT_EQ(use->m_pClaimButton->GetSubIndex(), CostItemGetAwardItem::kClaimActive) << "reached, not claimed";
        scrollTo(list->m_pList, use);
        // The boxing claim already used command 280, so this block counts from the present number
        // and reads the newest request.
        const size_t claims = requestsOf(CMD_GET_ACTIVE_AWARD).size();
        ASSERT_TRUE(tapRowSprite(events, list, list->m_pList, use, CostItemGetAwardItem::kClaimSprite));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_GET_ACTIVE_AWARD).size(), claims + 1);
        EXPECT_EQ(recordOf<ORVL::TChainActiveAwardParamIn>(requestsOf(CMD_GET_ACTIVE_AWARD).back()).activeId,
                  standin::kPlayCostStepBase);
        ASSERT_TRUE(events->hasPopComponent(events->m_pAwardPanel)) << "the claim's awards";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(events->hasPopComponent(events->m_pAwardPanel));
        // at() throws when the step has no record, where operator[] on a map would quietly add an
        // unclaimed one.
        EXPECT_TRUE(data()->m_stProfile.chainActives.at(standin::kPlayCostStepBase).claimed);
        ASSERT_EQ(events->m_pCurSubScene, list);
        // Looked up afresh, so nothing rests on the old row pointer outliving the claim.
        use = costRow(list, 1);
        ASSERT_NE(use, nullptr) << "the claimed step still listed";
        EXPECT_EQ(use->m_pClaimButton->GetSubIndex(), CostItemGetAwardItem::kClaimTaken);
    }
    {
        SCOPED_TRACE("the cost-item list: the give button asks 192 for the hub; play's code shows its text");
        auto* list = showTab<CostItemGetAwardScene>(events, SUB_COST_ITEM);
        ASSERT_NE(list, nullptr);
        CostItemGetAwardItem* give = giveRow(list);
        ASSERT_NE(give, nullptr);
        scrollTo(list->m_pList, give);
        // Taken before the tap, so league queries sent earlier in the walk do not count.
        const size_t before = requestsOf(CMD_QUERY_MY_LEAGUE).size();
        ASSERT_TRUE(tapRowSprite(events, list, list->m_pList, give, CostItemGetAwardItem::kGiveSprite));
        EXPECT_NE(events->m_pWaitingDialog, nullptr) << "bound to the hub";
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_QUERY_MY_LEAGUE).size(), before + 1);
        EXPECT_EQ(recordOf<ORVL::TLeagueMineParamIn>(requestsOf(CMD_QUERY_MY_LEAGUE).back()).uid,
                  std::to_string(standin::defaultLoginReply().uid));
        EXPECT_EQ(events->m_pWaitingDialog, nullptr);
        ASSERT_NE(list->m_pOkDialog, nullptr);
        // A substring search, because the joined text may hold the dialog's other labels too.
        EXPECT_NE(screen.joinedTexts(list->m_pOkDialog).find(standin::kPlayNoLeagueText), std::string::npos);
        ASSERT_EQ(hub(), events);
        StudioDialog* ok = list->m_pOkDialog;
        ASSERT_TRUE(screen.tapSprite(ok, 1, ok->getX(), ok->getY()));
        screen.tick();
        EXPECT_EQ(list->m_pOkDialog, nullptr);
    }

    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    ASSERT_NE(home(), nullptr);
    // Compared as text, so a failure prints the requests that got no answer.
    EXPECT_EQ(screen.unansweredRequests(), "");
}

// "play-league" in place of "play": the player leads a league, so 192 answers code 0.
class EventsPagesLeagueWalkTest : public EventsPagesWalkTest {
protected:
    void SetUp() override {
        // The base must run first, since the server's scenario is changed through the fixture it
        // sets up. The swap is done before openHub, so the whole walk meets the league's answers.
        EventsPagesWalkTest::SetUp();
        // Emptied first, so that none of play's entries can answer in place of the league's.
        server().scenario().clear();
        standin::addEntries(server().scenario(), standin::playLeagueScenario());
        server().scenario().setAnyListedZone(standin::playScenarioRules().anyListedZone);
    }
};

TEST_F(EventsPagesLeagueWalkTest, OnPlayLeagueTheGiveButtonOpensTheLeagueHall) {
    CBuisinessScene* events = openHub();
    ASSERT_NE(events, nullptr);
    auto* list = showTab<CostItemGetAwardScene>(events, SUB_COST_ITEM);
    ASSERT_NE(list, nullptr);
    CostItemGetAwardItem* give = giveRow(list);
    ASSERT_NE(give, nullptr);
    scrollTo(list->m_pList, give);
    const size_t before = requestsOf(CMD_QUERY_MY_LEAGUE).size();
    ASSERT_TRUE(tapRowSprite(events, list, list->m_pList, give, CostItemGetAwardItem::kGiveSprite));
    EXPECT_NE(events->m_pWaitingDialog, nullptr) << "bound to the hub";
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsOf(CMD_QUERY_MY_LEAGUE).size(), before + 1);
    EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(SCENE_HALL));
    // back() on an empty history is undefined, so this has to be fatal.
    ASSERT_FALSE(SceneManager::getInstance()->getHistory().empty());
    EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_HALL) << "pushed";
    // The hall may send queries of its own as it opens. They are answered here, before the check
    // for unanswered requests.
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen.unansweredRequests(), "");
}

} // namespace
} // namespace eventstest
