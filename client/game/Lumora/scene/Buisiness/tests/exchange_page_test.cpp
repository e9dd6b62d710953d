// The exchange and score-rank pages inside the events hub, on the real client
// against the stand-in: the requests of showing and the ranking timer, the
// period and count-down, the event row chosen, the replies, claims and clicks
// (ExchangePage); the state panels, the ranking and message lists and the rank
// rows (EventLists); the gift rows' texts, buttons and claims (GiftRows); and
// the score-rank page's screenshot.
#include "events_hub_screen.h"

#include <climits>
#include <functional>

#include "ActiveCollectItem.h"
#include "ActiveGiftItem.h"
#include "ActiveListPanels.h"
#include "ActiveStatePanels.h"
#include "CCommAwardPanel.h"
#include "CExchangeActive.h"
#include "CItemDetailPanel.h"
#include "CItemNoNameComponent.h"
#include "CSymposiumRegPanel.h"
#include "CommandTable.h"
#include "ConfActivities.h"
#include "ConfItems.h"
#include "ConfTasks.h"
#include "EventMsg.h"
#include "EventsExchangeFixtures.h"
#include "HotDataKeys.h"
#include "ImageText.h"
#include "List.h"
#include "NoticeMsg.h"
#include "PlaceholderScene.h"
#include "ProfileDb.h"
#include "ReplySteps.h"
#include "RequestRecords.h"
#include "SceneIndex.h"
#include "SceneRegistry.h"
#include "SectRankMsg.h"
#include "ShopMsg.h"
#include "SocialMsg.h"
#include "StudioDialog.h"

namespace eventstest {
namespace {

using X = EventsExchangeFixtures;

// One fixture serves the three suites named below it by alias, so exchange page, list and gift row
// tests share the same world, scripted replies and tap helpers. A test normally shapes the data
// and replies first, then calls open(), because the page sends its requests as soon as it is
// shown.
class ExchangeScreen : public EventsHubScreen {
protected:
    void SetUp() override {
        EventsHubScreen::SetUp();
        // The charge sprite's target stays its placeholder, which keeps the parameters it was shown with.
        SceneRegistry::registerScene(SCENE_VIP, {});
        world();
    }
    // Puts config, profile and replies back to one known state. It runs before each test and again
    // between the rows of the tables in GiftRows, so anything a case changes in the events, the
    // charge state or the score must be undone here.
    void world() {
        closeEverything();
        auto& conf = data->m_stConfData;
        // The order matters: tests reach the exchange event as element 0 and the score-rank event
        // as element 1. Both come from the same fixture builder, timed around kNow.
        conf.rankAndExchangeActives = {X::event(X::kExchangeEvent, 2, kNow), X::event(X::kScoreRankEvent, 1, kNow)};
        ORVL::TItemInfoCF item;
        item.itemId = X::kEventItem;
        item.name = "兑换令";
        conf.itemInfos[X::kEventItem] = item;
        for (int32_t packet : {X::kPacketFive, X::kPacketTen, X::kPacketRankOne, X::kPacketRankTwo, X::kPacketRankFour,
                               X::kPacketItemNeed}) {
            // A packet holds the same entry twice, which is why a gift row is expected to show two
            // item views. The entry's count is simply the last digit of the packet id.
            ORVL::TPacketItemCF entry;
            entry.item = item;
            entry.count = packet % 10;
            conf.packetInfos[packet].items = {entry, entry};
        }
        data->m_stProfile.charge = ORVL::TChargeDb();
        data->m_nRankItemCount = 0;
        data->m_stActiveRankExtra.position = 0;
        data->m_vActiveRankList.clear();
        data->m_vWorldMsgs.clear();
        // The default replies succeed with a score of 0, an empty charge state and an empty
        // ranking without an own place. A test that wants other values must replace them before it
        // opens the page.
        answerCount(0);
        answerCharge(data->m_stProfile.charge);
        answerRanking({}, 0);
    }
    // Scripts the reply to the score request. With the default code 0 the reply succeeds; the
    // tests pass a non-zero code to script a failure. The reply stays in the scenario until
    // another one is set for the same command.
    void answerCount(int32_t count, int code = 0) {
        TBareReply<int32_t> reply;
        reply.value = count;
        screen.server()->scenario().setReply(CMD_QUERY_RANK_ITEM_COUNT,
                                             standin::recordReply(CMD_QUERY_RANK_ITEM_COUNT, reply, code).reply);
    }
    // The charge state names the event the player's claims belong to. Gift rows compare it with
    // their own event id, so a test expecting a claimable gift has to set that id here.
    void answerCharge(const ORVL::TChargeDb& charge, int code = 0) {
        ORVL::TRefreshChargeInfoParamOut out;
        out.charge = charge;
        screen.server()->scenario().setReply(CMD_REFRESH_CHARGE_INFO,
                                             standin::recordReply(CMD_REFRESH_CHARGE_INFO, out, code).reply);
    }
    // The own place travels beside the entries and need not agree with them: a test can send 3
    // entries and any own place. Place 0 stands for unranked.
    void answerRanking(const std::vector<ORVL::THotDataInfo>& entries, int32_t own, int code = 0) {
        ORVL::TGetRankListParamOut out;
        out.entries = entries;
        out.myRank.position = own;
        screen.server()->scenario().setReply(CMD_GET_RANK_LIST,
                                             standin::recordReply(CMD_GET_RANK_LIST, out, code).reply);
    }
    static std::vector<ORVL::THotDataInfo> ranking(int n) { return X::ranking(n); }
    // The hub on the page of the index, its first replies in.
    CExchangeActive* open(int32_t index) {
        // The hub decides which tabs exist when it is shown, so events must be in the config
        // before this call. A missing tab is reported as a failure and gives null, which callers
        // assert on before using the page.
        h = showHub();
        if (h == nullptr || h->tabAt(index) == nullptr) {
            ADD_FAILURE() << "no tab " << index;
            return nullptr;
        }
        // The first tab's page asks with the waiting indicator up: taps wait for it.
        settle();
        // These baselines are taken after the first page has finished asking and before the wanted
        // tab is tapped. Tests can then expect exactly baseline + 1 for the requests the tapped
        // page sends itself.
        charge0 = screen.requestsOf(CMD_REFRESH_CHARGE_INFO).size();
        count0 = screen.requestsOf(CMD_QUERY_RANK_ITEM_COUNT).size();
        rank0 = screen.requestsOf(CMD_GET_RANK_LIST).size();
        tapTab(h, index);
        settle();
        // The cast gives null when the hub's current page is of another class, so the callers'
        // null check also proves that the tap reached an exchange page.
        return dynamic_cast<CExchangeActive*>(h->m_pCurSubScene);
    }
    // The pointers belong to the page's list and stay good only until the next rebuild. Fetch the
    // rows again after a reply, a claim or a refresh instead of keeping them.
    std::vector<CActiveGiftItem*> rows(CExchangeActive* p) {
        std::vector<CActiveGiftItem*> out;
        for (Component* c : p->m_pGiftList->m_vItems)
            out.push_back(dynamic_cast<CActiveGiftItem*>(c));
        return out;
    }
    // A row in the list's first screenful.
    void tapButton(CExchangeActive* p, CActiveGiftItem* row) {
        // The tap needs screen coordinates while components hold positions relative to their
        // parent, so the offsets of hub, page, list and row are added up. The list's scroll
        // position is not part of the sum, hence the limit to rows in view.
        List* list = p->m_pGiftList;
        ASSERT_TRUE(screen.tapSprite(row, CActiveGiftItem::kButtonSprite,
                                     h->getX() + p->getX() + list->getX() + row->getX(),
                                     h->getY() + p->getY() + list->getY() + row->getY()));
        screen.tick();
    }
    void tapPageSprite(CExchangeActive* p, int type) {
        // The sprite lies directly in the page, so just the hub's and the page's offsets are
        // needed. The tick afterwards lets the click be handled before the caller looks at the
        // result.
        ASSERT_TRUE(screen.tapSprite(p, type, h->getX() + p->getX(), h->getY() + p->getY())) << "sprite " << type;
        screen.tick();
    }
    // Frames over at most 21 s of the test clock until the page asks for the ranking again.
    bool rankingAskedAgain() {
        // The count is taken on entry, so requests sent earlier do not satisfy the wait. The 21 s
        // limit is a little above the 20 s interval: one full period always fits, whatever part of
        // it has already passed.
        const size_t before = screen.requestsOf(CMD_GET_RANK_LIST).size();
        const bool asked =
            screen.tickWithin(21000, [&] { return screen.requestsOf(CMD_GET_RANK_LIST).size() > before; });
        // The reply is let in before returning, so a caller can compare the rows right away and
        // see whether that reply rebuilt them.
        settle();
        return asked;
    }
    // The button's frame number is what tells the states of a gift apart: not yet, active or
    // taken.
    static int frame(CActiveGiftItem* row) { return row->m_pActionButton->GetSubIndex(); }

    CBuisinessScene* h = nullptr;
    // Request counts from just before the wanted tab was tapped; open() fills them in.
    size_t charge0 = 0, count0 = 0, rank0 = 0;
};

using ExchangePage = ExchangeScreen;
using EventLists = ExchangeScreen;
using GiftRows = ExchangeScreen;

TEST_F(ExchangePage, ShowingAsksForChargeCountAndRankingAndAgainEveryTwentySeconds) {
    CExchangeActive* p = open(SUB_SCORE_RANK);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(screen.requestsOf(CMD_REFRESH_CHARGE_INFO).size(), charge0 + 1);
    ASSERT_EQ(screen.requestsOf(CMD_QUERY_RANK_ITEM_COUNT).size(), count0 + 1);
    // The score request carries a kind, and the score-rank page has to send 2 in it.
    EXPECT_EQ(screentest::lastRequestRecord<ORVL::TQueryRankItemCountParamIn>(screen, CMD_QUERY_RANK_ITEM_COUNT).kind,
              2);
    ASSERT_EQ(screen.requestsOf(CMD_GET_RANK_LIST).size(), rank0 + 1);
    const auto rank = screentest::lastRequestRecord<ORVL::TGetRankListParamIn>(screen, CMD_GET_RANK_LIST);
    EXPECT_EQ(rank.uid, std::to_string(kUid));
    EXPECT_EQ(rank.rankType, 10000);
    EXPECT_EQ(rank.count, 50);
    EXPECT_EQ(rank.listFlag, 1);

    // The wait is measured on the test clock. The bound is 19900 ms instead of 20000 because the
    // timer already started while open() was settling, so slightly less than a full period may
    // remain.
    const uint64_t from = screen.now();
    ASSERT_TRUE(rankingAskedAgain());
    EXPECT_GE(screen.now() - from, 19900u) << "every 20 s";
    EXPECT_GE(screen.requestsOf(CMD_GET_RANK_LIST).size(), rank0 + 2);
    // Off the display the timer is gone.
    screen.showScene(SCENE_HOME, nullptr, true);
    // After the switch to the home scene one tick and a settle let outstanding replies arrive. The
    // following wait of 21 s would contain a request if the timer were still running.
    screen.tick();
    settle();
    EXPECT_FALSE(rankingAskedAgain());
}

TEST_F(ExchangePage, TheEventRowPeriodAndCountDown) {
    struct Row {
        int64_t left;
        const char* want;
    } texts[] = {{59, "0天0:00:59"}, {90061, "1天1:01:01"}, {86400, "0天24:00:00"},     {86401, "1天0:00:01"},
                 {0, "0天00:00:00"}, {-3, "0天00:00:00"},   {INT32_MIN, "0天00:00:00"}, {INT32_MAX, "24855天3:14:07"}};
    // 90061 is 86400 + 3600 + 60 + 1, so one day, one hour, one minute and one second. Exactly
    // 86400 is still written as 24 hours of day 0; the day turns at 86401. Zero and negative
    // values share one text, whose hours have two digits, unlike the running count-down. INT32_MAX
    // leaves 11647 s after 24855 days, which is 3:14:07.
    for (const Row& row : texts) {
        SCOPED_TRACE(row.left);
        EXPECT_EQ(CExchangeActive::countdownText(row.left), row.want);
    }

    // A display start in the future still shows; of two unexpired rows the first.
    auto& events = data->m_stConfData.rankAndExchangeActives;
    // At this point element 0 is still the exchange event. The expired row inserted at the front
    // further down moves it to element 1, so this change has to come before that insertion.
    events[0].openTime = static_cast<int32_t>(kNow + 60);
    ORVL::TRankAndExchangeActiveCF second = X::event(X::kExchangeEvent + 10, 2, kNow);
    events.push_back(second);
    events.insert(events.begin(), X::event(X::kExchangeEvent + 20, 2, kNow - 20000)); // expired
    // The tab itself needs an open row: the later one is.
    CExchangeActive* p = open(SUB_ITEM_EXCHANGE);
    ASSERT_NE(p, nullptr);
    // The table now reads expired, not yet displayed, score-rank, second exchange event. Picking
    // the second entry shows that the page skips expired rows and rows of the other kind, ignores
    // the display start and then stops at the first match.
    EXPECT_EQ(p->m_nActiveId, X::kExchangeEvent);
    EXPECT_EQ(text(p->m_pPeriodLabel), "12月16日23:00--12月17日01:00");
    EXPECT_EQ(rows(p).size(), 2u);
    EXPECT_EQ(text(p->m_pCollectItem->m_pNameLabel), "兑换令");
    screen.tick();
    EXPECT_EQ(text(p->m_pTimeLabel), "0天1:00:00");
    // 3599 s pass, which leaves one second of the hour. The next step goes 5 s further, past the
    // end, where the text has to stay at zero and not turn negative.
    screen.advance(3600 * 1000 - 1000);
    screen.tick();
    EXPECT_EQ(text(p->m_pTimeLabel), "0天0:00:01");
    screen.advance(5000);
    screen.tick();
    EXPECT_EQ(text(p->m_pTimeLabel), "0天00:00:00") << "and it stays";
}

TEST_F(ExchangePage, BeforeAnyReplyThePageIsEmptyAndIdle) {
    // All three requests fail with code 1, so the page gets no data at all after it is shown.
    for (uint32_t cmd : {CMD_REFRESH_CHARGE_INFO, CMD_QUERY_RANK_ITEM_COUNT, CMD_GET_RANK_LIST})
        screen.server()->scenario().setReply(cmd, standin::recordReply(cmd, TBareReply<int32_t>(), 1).reply);
    CExchangeActive* p = open(SUB_SCORE_RANK);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(rows(p).empty()) << "failed 250 and 71 build nothing";
    // Without a successful reply no event is bound: the end time stays 0 and the count-down label
    // is left blank instead of showing the zero text.
    EXPECT_EQ(p->m_nEndTime, 0);
    EXPECT_EQ(text(p->m_pTimeLabel), "");
    ASSERT_NE(p->m_pOkDialog, nullptr) << "a failed 237 shows the server's text";
}

TEST_F(ExchangePage, ClaimsRebuildShowThePacketAndAskForTheRanking) {
    ORVL::TChargeDb charge;
    // The charge state must name this event, or the gift's button would stay in the not-yet frame
    // and the tap below would claim nothing.
    charge.exchangeActiveId = X::kExchangeEvent;
    answerCharge(charge);
    // The exchange tab's dot check keeps the held count as the event score.
    data->m_stLoginData.items[X::kEventItem] = 5;
    CExchangeActive* p = open(SUB_ITEM_EXCHANGE);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(rows(p).size(), 2u);
    ASSERT_EQ(frame(rows(p)[0]), CActiveGiftItem::kFrameActive);
    ORVL::TExchangeItemActiveGiftParamOut out;
    out.charge = charge;
    screen.server()->scenario().setReply(CMD_GET_EXCHANGE_ITEM_ACTIVE_GIFT,
                                         standin::recordReply(CMD_GET_EXCHANGE_ITEM_ACTIVE_GIFT, out).reply);
    // This local count hides the fixture's member of the same name. It is taken after the page's
    // own first ranking request, so the increase checked below can come only from what follows the
    // claim.
    const size_t rank0 = screen.requestsOf(CMD_GET_RANK_LIST).size();
    CActiveGiftItem* before = rows(p)[0];
    tapButton(p, before);
    settle();
    const auto claim =
        screentest::lastRequestRecord<ORVL::TExchangeItemActiveGiftParamIn>(screen, CMD_GET_EXCHANGE_ITEM_ACTIVE_GIFT);
    EXPECT_EQ(claim.activeId, X::kExchangeEvent);
    // The claim identifies the gift by the number of items it costs, 5 here, and not by its
    // packet. The packet id is kept on the page for the award panel.
    EXPECT_EQ(claim.giftId, 5) << "the item need";
    EXPECT_EQ(p->m_nChargeGiftId, X::kPacketFive);
    ASSERT_NE(p->m_pAwardPanel, nullptr);
    EXPECT_TRUE(h->hasPopComponent(p->m_pAwardPanel)) << "the packet on the hub";
    EXPECT_GE(screen.requestsOf(CMD_GET_RANK_LIST).size(), rank0 + 1);
    // While the panel is open a reply rebuilds nothing; after it closes the next does.
    const std::vector<CActiveGiftItem*> during = rows(p);
    ASSERT_TRUE(rankingAskedAgain());
    EXPECT_EQ(rows(p), during);
    // The back key closes the award panel and leaves the hub up. From here on the next ranking
    // reply may replace the rows, so pointers from before are not used again.
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick();
    ASSERT_FALSE(h->hasPopComponent(p->m_pAwardPanel));
    ASSERT_TRUE(rankingAskedAgain());
    EXPECT_NE(rows(p), during);

    // The same body is sent with code 7, so the code alone makes this claim fail. The dialog has
    // to appear and the award panel has to stay closed.
    screen.server()->scenario().setReply(CMD_GET_EXCHANGE_ITEM_ACTIVE_GIFT,
                                         standin::recordReply(CMD_GET_EXCHANGE_ITEM_ACTIVE_GIFT, out, 7).reply);
    // The rows have been rebuilt since the first claim, so the row is fetched anew.
    tapButton(p, rows(p)[0]);
    settle();
    ASSERT_NE(p->m_pOkDialog, nullptr) << "a failed claim shows the server's text";
    EXPECT_FALSE(h->hasPopComponent(p->m_pAwardPanel));
}

TEST_F(ExchangePage, TheRulesChargeAndItemClicks) {
    CExchangeActive* p = open(SUB_SCORE_RANK);
    ASSERT_NE(p, nullptr);
    tapPageSprite(p, CExchangeActive::kRulesSprite);
    // Each kind of page opens a rule panel of its own. On the score-rank page the exchange panel
    // must still be null, which also shows that the panels are created only when asked for.
    ASSERT_NE(p->m_pRankRulePanel, nullptr);
    EXPECT_TRUE(h->hasPopComponent(p->m_pRankRulePanel));
    EXPECT_EQ(p->m_pExchangeRulePanel, nullptr);
    // Every pop-up is closed before the next tap, because an open one would lie over the page.
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick();
    ASSERT_TRUE(screen.tapComponent(p->m_pCollectItem, h->getX() + p->getX(), h->getY() + p->getY()));
    screen.tick();
    ASSERT_NE(p->m_pItemDetailPanel, nullptr);
    EXPECT_TRUE(h->hasPopComponent(p->m_pItemDetailPanel));
    EXPECT_EQ(text(p->m_pItemDetailPanel->m_pNameLabel), "兑换令") << "the cell's event item";
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick();
    tapPageSprite(p, CExchangeActive::kChargeSprite);
    // tapPageSprite has already run one tick for the click; this second one lets the scene change
    // take place before the history is read.
    screen.tick();
    ASSERT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_VIP) << "pushed";
    auto* vip = dynamic_cast<PlaceholderScene*>(SceneManager::getInstance()->getScene(SCENE_VIP));
    ASSERT_NE(vip, nullptr);
    ASSERT_TRUE(vip->hasShownPara());
    EXPECT_EQ(vip->getShownPara().arg, 1) << "the charge page";
    // Back pops the charge scene. Two ticks bring the hub up again before its tab is tapped.
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);

    // The exchange page's rules are its own panel.
    tapTab(h, SUB_ITEM_EXCHANGE);
    settle();
    // The tab switch changes the hub's current page, so the page is read from the hub again and
    // the earlier pointer is left alone.
    auto* exchange = dynamic_cast<CExchangeActive*>(h->m_pCurSubScene);
    ASSERT_NE(exchange, nullptr);
    tapPageSprite(exchange, CExchangeActive::kRulesSprite);
    ASSERT_NE(exchange->m_pExchangeRulePanel, nullptr);
    EXPECT_TRUE(h->hasPopComponent(exchange->m_pExchangeRulePanel));
}

TEST_F(EventLists, TheStatePanelsAndTheRankingRowsByOwnPlace) {
    // With the extra amount at 0 the label has to read exactly 321.
    data->m_stLoginData.yuanBao = 321;
    data->m_stLoginData.yuanBaoExtra = 0;
    // The score, the own place and the ranking reach the panels through the replies, so they are
    // scripted before the page opens. The table further down skips the requests and writes the
    // data directly.
    answerCount(77);
    answerRanking(ranking(3), 2);
    CExchangeActive* p = open(SUB_SCORE_RANK);
    ASSERT_NE(p, nullptr);
    auto* state = dynamic_cast<CMyRankStatePanel*>(p->m_pStatePanel);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(text(state->m_pScoreLabel), "77");
    EXPECT_EQ(text(state->m_pYuanBaoLabel), "321");
    EXPECT_EQ(text(state->m_pRankLabel), "2");
    auto* list = dynamic_cast<CActiveRankListPanel*>(p->m_pListPanel);
    ASSERT_NE(list, nullptr);
    // An own place from 1 to 50 gives header 0 and the full list of 50 places; any other gives
    // header 1 and the 11 places 40 to 50. Places beyond the entries are shown as empty. With 45
    // entries and no own place, 40 to 45 are filled, which makes 6, and 46 to 50 are empty, which
    // makes 5.
    struct Row {
        int entries;
        int32_t own;
        int header;
        int filled;
        int empty;
        int firstPlace;
    } table[] = {{50, 50, 0, 50, 0, 1}, {50, 51, 1, 11, 0, 40},        {50, 0, 1, 11, 0, 40},
                 {20, 5, 0, 20, 30, 1}, {20, 0, 1, 0, 11, 40},         {45, 0, 1, 6, 5, 40},
                 {0, 3, 0, 0, 50, 1},   {20, INT32_MIN, 1, 0, 11, 40}, {20, INT32_MAX, 1, 0, 11, 40}};
    for (const Row& row : table) {
        SCOPED_TRACE(std::to_string(row.entries) + " entries, own place " + std::to_string(row.own));
        data->m_vActiveRankList = ranking(row.entries);
        data->m_stActiveRankExtra.position = row.own;
        // reset() rebuilds the list from the data set just above, without a request, so one open
        // page can serve the whole table.
        list->reset();
        EXPECT_EQ(list->m_pHeader->GetSubIndex(), row.header);
        int filled = 0, empty = 0;
        // The no-value mark alone separates empty places from filled ones; together the two counts
        // give the length of the list.
        for (Component* c : list->m_pList->m_vItems)
            (dynamic_cast<CActiveRankItem*>(c)->m_pNoValueMark->isVisible() ? empty : filled)++;
        EXPECT_EQ(filled, row.filled);
        EXPECT_EQ(empty, row.empty);
        auto* first = dynamic_cast<CActiveRankItem*>(list->m_pList->m_vItems.at(0));
        // Place 40 is written in digits and can be read from the label. Place 1 has a medal
        // instead, so the lists starting there are checked after the table.
        if (row.firstPlace == 40)
            EXPECT_EQ(text(first->m_pRankNumber), "40");
    }

    // Places 1 to 3 by medal, 4 by digits; an entry without name or value keeps the label's text.
    data->m_vActiveRankList = ranking(4);
    // The fourth entry keeps its place but loses its name and value. Its row must still be shown
    // with its number, and its name label stays visible with no text.
    data->m_vActiveRankList[3].values.clear();
    data->m_stActiveRankExtra.position = 1;
    list->reset();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* r = dynamic_cast<CActiveRankItem*>(list->m_pList->m_vItems.at(static_cast<size_t>(i)));
        EXPECT_EQ(r->m_pMedal->isVisible(), i < 3);
        EXPECT_EQ(r->m_pRankNumber->isVisible(), i == 3);
        if (i < 3) {
            EXPECT_EQ(r->m_pMedal->GetSubIndex(), i);
            EXPECT_EQ(text(r->m_pNameLabel), "侠客" + std::to_string(i + 1));
            EXPECT_EQ(text(r->m_pValueLabel), std::to_string(1000 - i));
        } else {
            EXPECT_EQ(text(r->m_pRankNumber), "4");
            EXPECT_EQ(text(r->m_pNameLabel), "");
            EXPECT_TRUE(r->m_pNameLabel->isVisible());
        }
    }
    // Players' names as typed, each in its row's one run.
    const std::vector<ScreenHarness::TypedText>& typed = ScreenHarness::typedTexts();
    // The ranking gets one entry per typed sample. The own place is still 1, so the list starts at
    // the first place and row i shows entry i.
    data->m_vActiveRankList = ranking(static_cast<int>(typed.size()));
    for (size_t i = 0; i < typed.size(); ++i)
        data->m_vActiveRankList[i].values[ORVL::HOT_DATA_NICK] = typed[i].typed;
    list->reset();
    for (size_t i = 0; i < typed.size(); ++i) {
        SCOPED_TRACE(typed[i].what);
        auto* r = dynamic_cast<CActiveRankItem*>(list->m_pList->m_vItems.at(i));
        EXPECT_EQ(ScreenHarness::textRuns(r->m_pNameLabel),
                  ScreenHarness::typedRuns(r->m_pNameLabel, typed[i], 18, 0xFFFFFFFFu));
    }
    // Pixels are drawn just for the screenshot and switched off again; the checks above read
    // components and need none. The 20 entries with own place 5 give a picture with filled places
    // first and empty ones after them.
    screen.setPixels(true);
    data->m_vActiveRankList = ranking(20);
    data->m_stActiveRankExtra.position = 5;
    list->reset();
    screen.tick();
    const auto shot = screen.shoot("score_rank_page", "events");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    screen.setPixels(false);
}

TEST_F(EventLists, TheMessageListKeepsTemplate515LastOnTop) {
    ORVL::TTitleTemplateCF mine;
    mine.kind = 515;
    mine.title = "${name}兑换了礼包";
    ORVL::TTitleTemplateCF other;
    other.kind = 131;
    other.title = "${name}转到了奖励";
    // Both templates are in the config, so the message with 131 is left out because of its number
    // and not because its text is missing.
    data->m_stConfData.titleTemplates[515] = mine;
    data->m_stConfData.titleTemplates[131] = other;
    CExchangeActive* p = open(SUB_ITEM_EXCHANGE);
    ASSERT_NE(p, nullptr);
    auto* list = dynamic_cast<CActiveMsgListPanel*>(p->m_pListPanel);
    ASSERT_NE(list, nullptr);
    // The parameter called name fills the placeholder in the template's title.
    auto msg = [](int32_t id, const std::string& name) {
        ORVL::TWorldMsg m;
        m.templateId = id;
        m.params["name"] = name;
        return m;
    };
    // Of these four messages, 131 is another template and 999 has none, so two rows remain. The
    // later of the two comes first.
    data->m_vWorldMsgs = {msg(515, "甲"), msg(131, "乙"), msg(999, "丙"), msg(515, "丁")};
    list->reset();
    ASSERT_EQ(list->m_pList->m_vItems.size(), 2u);
    EXPECT_EQ(text(static_cast<StringItem*>(list->m_pList->m_vItems[0])), "丁兑换了礼包");
    EXPECT_EQ(text(static_cast<StringItem*>(list->m_pList->m_vItems[1])), "甲兑换了礼包");
    EXPECT_EQ(list->m_pList->m_nViewPortY, 0) << "a short list opens at its top";
    // Forty equal messages make the list taller than its view, so a viewport above 0 shows that it
    // was scrolled. With two rows there is nothing to scroll.
    data->m_vWorldMsgs.assign(40, msg(515, "戊"));
    list->reset();
    EXPECT_GT(list->m_pList->m_nViewPortY, 0) << "a long one at its end";
}

TEST_F(GiftRows, TextsButtonsAndClaimsByKindStandingAndChargeState) {
    const std::string cap = "[meta fontSize=\"18\" fontColor=\"4294940979\" /]";
    // Builds the expected text of one coloured run. Exchange rows write the colour as an unsigned
    // number and score-rank rows as a signed one: 4294901760 and -65536 are the same 32 bits, as
    // are 4278255360 and -16711936. The strings are compared exactly, so the two spellings must
    // not be mixed.
    auto run = [](const char* colour, const std::string& t) {
        return std::string("[meta fontSize=\"18\" fontColor=\"") + colour + "\" /]" + t;
    };
    ORVL::TChargeDb charge;
    charge.exchangeActiveId = X::kExchangeEvent;
    answerCharge(charge);
    data->m_stLoginData.items[X::kEventItem] = 3;
    CExchangeActive* p = open(SUB_ITEM_EXCHANGE);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(rows(p).size(), 2u);
    // With 3 items of 5 the held count and the need are separate runs in different colours, and
    // the button stays in the not-yet frame.
    EXPECT_EQ(text(rows(p)[0]->m_pInfoLabel), cap + "道具：" + run("4294901760", "3") + run("4278255360", "/5"));
    EXPECT_EQ(frame(rows(p)[0]), CActiveGiftItem::kFrameNotYet);
    EXPECT_EQ(rows(p)[0]->m_vItemViews.size(), 2u);
    CABase* anchor = rows(p)[0]->getBaseInLayout(0, CActiveGiftItem::kContentsBase);
    ASSERT_NE(anchor, nullptr);
    // The second item view starts one anchor width plus a gap of 20 after the first.
    EXPECT_EQ(rows(p)[0]->m_vItemViews[1]->getX() - rows(p)[0]->m_vItemViews[0]->getX(), anchor->getWidth() + 20);

    // Each case changes one thing in a world where 5 of 5 items make the gift claimable, so the
    // expected frame depends on that change alone. The count goes straight to the row, which
    // allows the extreme values.
    struct Row {
        const char* name;
        std::function<void()> world;
        int32_t count;
        int frame;
    } exchangeRows[] = {
        {"5 of 5, the state's event, its period begun", [] {}, 5, CActiveGiftItem::kFrameActive},
        {"5 of 5, the state names another event", [&] { data->m_stProfile.charge.exchangeActiveId = 1; }, 5,
         CActiveGiftItem::kFrameNotYet},
        {"5 of 5, the period not begun",
         [&] { data->m_stConfData.rankAndExchangeActives[0].periodStart = static_cast<int32_t>(kNow + 1); }, 5,
         CActiveGiftItem::kFrameNotYet},
        {"INT32_MAX held", [] {}, INT32_MAX, CActiveGiftItem::kFrameActive},
        {"INT32_MIN held", [] {}, INT32_MIN, CActiveGiftItem::kFrameNotYet},
    };
    for (const Row& row : exchangeRows) {
        SCOPED_TRACE(row.name);
        // world() clears the charge state, so the state naming the event is restored after it, and
        // the case's own change comes last. In another order the change would be lost.
        world();
        data->m_stProfile.charge = charge;
        row.world();
        // A row is built by itself and bound by hand, with the page as its owner. This tests the
        // frame rule without requests or a rebuild of the page's list.
        CActiveGiftItem gift(h->getProject(), h, p, ITEM_EXCHANGE_ACTIVE);
        gift.bindData(data->m_stConfData.rankAndExchangeActives[0].gifts[0], X::kExchangeEvent, row.count, 0);
        EXPECT_EQ(frame(&gift), row.frame);
        EXPECT_EQ(gift.m_pActionButton->isFocusable(), row.frame == CActiveGiftItem::kFrameActive);
    }
    world();
    {
        CActiveGiftItem gift(h->getProject(), h, p, ITEM_EXCHANGE_ACTIVE);
        // 4242 is no event's id, while 9 items would be enough for the gift. The unknown event
        // alone keeps the button in the not-yet frame.
        gift.bindData(data->m_stConfData.rankAndExchangeActives[0].gifts[0], 4242, 9, 0);
        EXPECT_EQ(frame(&gift), CActiveGiftItem::kFrameNotYet) << "an event not in the table";
    }

    // Score-rank rows: ranks 1, 2-3, 4-10 and the item need, over one closed ranking.
    const std::vector<ORVL::TRankAndExchangeGiftCF> gifts = data->m_stConfData.rankAndExchangeActives[1].gifts;
    // The frames stand in gift order: 0 is claimable, 2 taken and 3 not yet. Own rank 5 lies in
    // 4-10, so the third gift is claimable, while a score of 50 meets the need of the fourth
    // without any rank.
    struct RankRow {
        const char* name;
        int32_t own;
        int32_t score;
        std::function<void()> world;
        std::vector<std::string> texts;
        std::vector<int> frames;
    } rankRows[] = {
        {"own rank 5, ranking closed",
         5,
         0,
         [] {},
         {cap + "排名：" + run("-65536", "1"), cap + "排名：" + run("-65536", "2-3"),
          cap + "排名：" + run("-16711936", "4-10"), cap + "道具达到：" + run("-65536", "50")},
         {3, 3, 0, 3}},
        {"score 50 unranked", 0, 50, [] {}, {}, {3, 3, 3, 0}},
        {"rank gift 4-10 taken",
         5,
         50,
         [&] {
             // Rank 5 and score 50 would otherwise make the third and the fourth gift claimable.
             // With one taken, the row of that packet shows the taken frame and the other is
             // closed as well.
             data->m_stProfile.charge.rankGift.taken = 1;
             data->m_stProfile.charge.rankGift.giftId = X::kPacketRankFour;
         },
         {},
         {3, 3, 2, 3}},
        {"ranking still running",
         5,
         50,
         [&] { data->m_stConfData.rankAndExchangeActives[1].periodEnd = static_cast<int32_t>(kNow + 1); },
         {},
         {3, 3, 3, 3}},
        {"after the event's end",
         5,
         50,
         [&] { data->m_stConfData.rankAndExchangeActives[1].closeTime = static_cast<int32_t>(kNow - 1); },
         {},
         {3, 3, 3, 3}},
        {"own rank INT32_MAX, score INT32_MAX", INT32_MAX, INT32_MAX, [] {}, {}, {3, 3, 3, 0}},
        {"own rank INT32_MIN, score INT32_MIN", INT32_MIN, INT32_MIN, [] {}, {}, {3, 3, 3, 3}},
    };
    for (const RankRow& row : rankRows) {
        SCOPED_TRACE(row.name);
        world();
        data->m_stProfile.charge.rankActiveId = X::kScoreRankEvent;
        // The end is set to the current second, which already counts as closed; the running case
        // moves it to kNow + 1. These defaults come before the case's change so that the case can
        // override them.
        data->m_stConfData.rankAndExchangeActives[1].periodEnd = static_cast<int32_t>(kNow);
        data->m_stActiveRankExtra.position = row.own;
        data->m_nRankItemCount = row.score;
        row.world();
        for (size_t i = 0; i < gifts.size(); ++i) {
            SCOPED_TRACE(i);
            CActiveGiftItem gift(h->getProject(), h, p, SCORE_RANK_ACTIVE);
            gift.bindData(gifts[i], X::kScoreRankEvent, row.score, row.own);
            // An empty list of texts means that the case checks frames only. The first case gives
            // all four texts, where the range holding the own rank has another colour.
            if (!row.texts.empty())
                EXPECT_EQ(text(gift.m_pInfoLabel), row.texts[i]);
            EXPECT_EQ(frame(&gift), row.frames[i]);
        }
    }
}

TEST_F(GiftRows, ARankClaimSendsTheOwnRankAndAnItemClaimTheNeed) {
    ORVL::TChargeDb charge;
    charge.rankActiveId = X::kScoreRankEvent;
    answerCharge(charge);
    // A score of 60 covers the item need and own rank 5 lies in 4-10, so both kinds of gift can be
    // claimed from the same page.
    answerCount(60);
    answerRanking(ranking(10), 5);
    data->m_stConfData.rankAndExchangeActives[1].periodEnd = static_cast<int32_t>(kNow);
    CExchangeActive* p = open(SUB_SCORE_RANK);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(rows(p).size(), 4u);
    ORVL::TRankItemActiveGiftParamOut out;
    // The reply returns a charge state in which no gift is taken. That keeps the second claim
    // possible, since a taken gift would close the other one too.
    out.charge = charge;
    screen.server()->scenario().setReply(CMD_GET_RANK_ITEM_ACTIVE_GIFT,
                                         standin::recordReply(CMD_GET_RANK_ITEM_ACTIVE_GIFT, out).reply);
    // The item-need gift moved to the top, where its button is in view.
    auto& gifts = data->m_stConfData.rankAndExchangeActives[1].gifts;
    // Swapping the first and last gifts leaves 4-10 at index 2, the index the table uses. The rows
    // on the page still show the old order until refresh() rebuilds them.
    std::swap(gifts[0], gifts[3]);
    p->refresh();
    // The value sent depends on the mode. Mode 1 sends the own rank, 5; mode 2 sends the gift's
    // need and not the score of 60 that meets it. Both travel in the claim's rank field.
    struct Row {
        size_t gift;
        int32_t value;
        int32_t mode;
        int32_t packet;
    } table[] = {{2, 5, 1, X::kPacketRankFour}, {0, X::kScoreGiftNeed, 2, X::kPacketItemNeed}};
    for (const Row& row : table) {
        SCOPED_TRACE(row.gift);
        ASSERT_EQ(frame(rows(p)[row.gift]), CActiveGiftItem::kFrameActive);
        tapButton(p, rows(p)[row.gift]);
        settle();
        const auto claim =
            screentest::lastRequestRecord<ORVL::TRankItemActiveGiftParamIn>(screen, CMD_GET_RANK_ITEM_ACTIVE_GIFT);
        EXPECT_EQ(claim.activeId, X::kScoreRankEvent);
        EXPECT_EQ(claim.rank, row.value);
        EXPECT_EQ(claim.mode, row.mode);
        EXPECT_EQ(p->m_nChargeGiftId, row.packet);
        ASSERT_TRUE(h->hasPopComponent(p->m_pAwardPanel));
        // The panel must be closed before the next pass: while it is open, the rows are not
        // rebuilt and the page under it is not free for taps.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
    }
}

} // namespace
} // namespace eventstest
