// The events hub's exchange and score-rank pages walked on "play", in one
// client, as a player goes: past the first visit's pop-ups the events icon
// opens the hub, whose exchange and score-rank tabs show their dots; a gift is
// claimed on each (249, 248), the charge turntable's dot staying through them,
// and the score-rank page lists the ranking (71); the back key returns home.
// Every command the walk sent is answered by play.
#include "../../comm/tests/home_screen.h"

#include <algorithm>

#include "ActiveGiftItem.h"
#include "ActiveListPanels.h"
#include "BaseList.h"
#include "CBuisinessScene.h"
#include "CBuisinessTabItem.h"
#include "CCollectionWin.h"
#include "CCommAwardPanel.h"
#include "CExchangeActive.h"
#include "CommandTable.h"
#include "EventMsg.h"
#include "List.h"
#include "Page.h"
#include "StandinExchangeActiveScenario.h"
#include "StandinHubTurntableScenario.h"

namespace eventstest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class EventsExchangeWalkTest : public HomeScreenTest {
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
    // The first gift row's button, then the packet shown on the hub, closed.
    void claimFirstGift(CBuisinessScene* h, CExchangeActive* page) {
        ASSERT_FALSE(page->m_pGiftList->m_vItems.empty());
        auto* row = dynamic_cast<CActiveGiftItem*>(page->m_pGiftList->m_vItems[0]);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->m_pActionButton->GetSubIndex(), CActiveGiftItem::kFrameActive);
        List* list = page->m_pGiftList;
        ASSERT_TRUE(screen.tapSprite(row, CActiveGiftItem::kButtonSprite,
                                     h->getX() + page->getX() + list->getX() + row->getX(),
                                     h->getY() + page->getY() + list->getY() + row->getY()));
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        ASSERT_NE(page->m_pAwardPanel, nullptr);
        ASSERT_TRUE(h->hasPopComponent(page->m_pAwardPanel)) << "the gift's packet";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(h->hasPopComponent(page->m_pAwardPanel));
    }
};

TEST_F(EventsExchangeWalkTest, OnPlayBothEventsClaimAGiftAndTheRankingShows) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    CCollectionWin* win = h->m_pCollectionWin;
    if (!win->isVisible())
        tapSprite(h, 12);
    ASSERT_TRUE(win->isVisible());
    ASSERT_TRUE(h->m_pWonderActiveIcon->isVisible());
    tapComponent(h->m_pWonderActiveIcon, win->getX() + win->m_pPage->getX(), win->getY() + win->m_pPage->getY());
    screen.tick(2);
    CBuisinessScene* events = hub();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.tick();

    // The exchange: 6 event items held of the 5 its gift costs, on the charge state.
    ASSERT_NO_FATAL_FAILURE(tapTab(events, SUB_ITEM_EXCHANGE));
    auto* exchange = dynamic_cast<CExchangeActive*>(events->m_pCurSubScene);
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->m_nActiveId, standin::kPlayExchangeEvent);
    EXPECT_TRUE(events->tabAt(SUB_ITEM_EXCHANGE)->m_pTipDot->isVisible()) << "a gift to take";

    // The score rank: the ranking closed with the player third.
    ASSERT_NO_FATAL_FAILURE(tapTab(events, SUB_SCORE_RANK));
    auto* rank = dynamic_cast<CExchangeActive*>(events->m_pCurSubScene);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->m_nActiveId, standin::kPlayScoreRankEvent);
    EXPECT_TRUE(events->tabAt(SUB_SCORE_RANK)->m_pTipDot->isVisible()) << "a rank gift to take";
    ASSERT_FALSE(requestsOf(CMD_GET_RANK_LIST).empty());
    auto* ranking = dynamic_cast<CActiveRankListPanel*>(rank->m_pListPanel);
    ASSERT_NE(ranking, nullptr);
    ASSERT_EQ(ranking->m_pList->m_vItems.size(), 50u) << "places 1 to 50 with the player among them";
    EXPECT_FALSE(dynamic_cast<CActiveRankItem*>(ranking->m_pList->m_vItems[9])->m_pNoValueMark->isVisible());
    EXPECT_TRUE(dynamic_cast<CActiveRankItem*>(ranking->m_pList->m_vItems[10])->m_pNoValueMark->isVisible());
    EXPECT_LE(ranking->getY() + ranking->getHeight(), rank->getHeight()) << "the ranking inside the page's frame";
    keepShot("score-rank", "events");

    // The charge turntable, another event on the same charge record: its dot, once seen, follows its draws left.
    ASSERT_NE(events->tabAt(SUB_CHARGE_TURNTABLE), nullptr);
    EXPECT_TRUE(events->tabAt(SUB_CHARGE_TURNTABLE)->m_pTipDot->isVisible()) << "draws left";
    ASSERT_NO_FATAL_FAILURE(claimFirstGift(events, rank));
    ASSERT_EQ(requestsOf(CMD_GET_RANK_ITEM_ACTIVE_GIFT).size(), 1u);
    EXPECT_EQ(data()->m_stProfile.charge.chargeDraws, standin::kPlayChargeDraws);
    EXPECT_TRUE(events->tabAt(SUB_CHARGE_TURNTABLE)->m_pTipDot->isVisible())
        << "the claim's charge record keeps the other events' state";
    const auto rankClaim = recordOf<ORVL::TRankItemActiveGiftParamIn>(requestsOf(CMD_GET_RANK_ITEM_ACTIVE_GIFT)[0]);
    EXPECT_EQ(rankClaim.activeId, standin::kPlayScoreRankEvent);
    EXPECT_EQ(rankClaim.rank, standin::kPlayOwnEventRank);
    EXPECT_EQ(rankClaim.mode, 1);
    auto* taken = dynamic_cast<CActiveGiftItem*>(rank->m_pGiftList->m_vItems[0]);
    EXPECT_EQ(taken->m_pActionButton->GetSubIndex(), CActiveGiftItem::kFrameTaken);

    ASSERT_NO_FATAL_FAILURE(tapTab(events, SUB_ITEM_EXCHANGE));
    ASSERT_EQ(events->m_pCurSubScene, exchange);
    ASSERT_NO_FATAL_FAILURE(claimFirstGift(events, exchange));
    ASSERT_EQ(requestsOf(CMD_GET_EXCHANGE_ITEM_ACTIVE_GIFT).size(), 1u);
    const auto itemClaim =
        recordOf<ORVL::TExchangeItemActiveGiftParamIn>(requestsOf(CMD_GET_EXCHANGE_ITEM_ACTIVE_GIFT)[0]);
    EXPECT_EQ(itemClaim.activeId, standin::kPlayExchangeEvent);
    EXPECT_EQ(itemClaim.giftId, standin::kPlayExchangeNeed);

    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(screen.unansweredRequests(), "");
}

} // namespace
} // namespace eventstest
