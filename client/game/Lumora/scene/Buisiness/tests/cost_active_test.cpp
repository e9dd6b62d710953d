// The charge and consume gifts page inside the events hub, on the real client
// against the stand-in: the seen marker, the charge state asked for the hub and
// the world messages polled while shown; the event shown with its period, sum
// and tiers; the count-down; each tier's progress, tiles and claim button; the
// claim (239) with its award panel and its refusal; the rules and charge sprites.
#include "events_hub_screen.h"

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "CCommAwardPanel.h"
#include "CCostActiveScene.h"
#include "CCostItem.h"
#include "CItemNoNameComponent.h"
#include "CSymposiumRegPanel.h"
#include "CommandTable.h"
#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "ConfigManager.h"
#include "EventMsg.h"
#include "EventsCostFixtures.h"
#include "List.h"
#include "PlaceholderScene.h"
#include "ProfileDb.h"
#include "RequestRecords.h"
#include "SceneIndex.h"
#include "ShopMsg.h"
#include "SocialMsg.h"
#include "StudioDialog.h"
#include "TextItem.h"

namespace eventstest {
namespace cost_active_test {
namespace {

using Fx = EventsCostFixtures;

// Runs the gifts page inside a real hub with prepared server replies. A test adds events to the
// configuration and sets the charge reply, then open() selects the page's tab and lets the
// requests finish; after that the page, its rows and the request log are read. Event, charge state
// and seen marker live in the shared data, and page and hub are kept between showings, so world()
// clears the events before each case and open() leaves the tab and returns to it.
class CostActive : public EventsHubScreen {
protected:
    // The code used for refused replies; world() gives it the text that the dialogs are searched
    // for.
    static constexpr int kRefusal = 8990;
    // The base set-up runs first, as world() works on the data it provides. The VIP scene is
    // registered so that the charge sprite has a target, and the world messages get an empty
    // answer so that polls in tests about other things are answered too.
    void SetUp() override {
        EventsHubScreen::SetUp();
        SceneRegistry::registerScene(SCENE_VIP, {});
        world();
        answerMsgs({});
    }
    // The cost world with an announcement as the neutral tab.
    void world() {
        closeEverything();
        Fx::addConf(data->m_stConfData);
        // The whole configuration is moved through the builder and assigned back, so this comes
        // after addConf() and before the announcement is pushed onto the result.
        data->m_stConfData =
            ConfBuilder(std::move(data->m_stConfData)).errorMessage(kRefusal, "充值活动暂不可用").build();
        // Open for an hour either side of now, so that its tab is there in every case and a test
        // can leave the gifts page without leaving the hub.
        data->m_stConfData.scrollMsgs.push_back(EventsFixtures::announcement(1, kNow - 3600, kNow + 3600, "公告"));
        data->m_vWorldMsgs.clear();
    }
    // Sets the reply for the request that the page sends at each showing. A code other than 0
    // turns it into a refusal, with the charge state still in the record.
    void answerCharge(const ORVL::TChargeDb& charge, int code = 0) {
        ORVL::TRefreshChargeInfoParamOut out;
        out.charge = charge;
        screen.server()->scenario().setReply(CMD_REFRESH_CHARGE_INFO,
                                             standin::recordReply(CMD_REFRESH_CHARGE_INFO, out, code).reply);
    }
    void answerMsgs(const std::vector<ORVL::TWorldMsg>& msgs) {
        screen.server()->scenario().setReply(CMD_LOAD_WORLD_MSG, standin::bareReply(CMD_LOAD_WORLD_MSG, msgs).reply);
    }
    // The hub on the page of the index, shown by its selection, its requests answered.
    CCostActiveScene* open(int32_t index) {
        h = showHub();
        // Both tabs are needed: the one asked for and the announcement to come from. The failure
        // is recorded here, and callers stop on the null.
        if (h == nullptr || h->tabAt(index) == nullptr || h->tabAt(SUB_ANNOUNCE) == nullptr) {
            ADD_FAILURE() << "no tab " << index;
            return nullptr;
        }
        // The hub may come up on the wanted page already, and a tap there might then not count as
        // a selection. Going by way of the announcement makes each call a real showing, with its
        // request and refresh.
        tapTab(h, SUB_ANNOUNCE);
        tapTab(h, index);
        EXPECT_TRUE(settle());
        return dynamic_cast<CCostActiveScene*>(h->m_pCurSubScene);
    }
    static std::vector<CCostItem*> rows(CCostActiveScene* p) {
        std::vector<CCostItem*> out;
        // A child of another class would enter the list as null and not be skipped, so the size
        // counts whatever the gift list holds.
        for (Component* c : p->m_pGiftList->getList())
            out.push_back(dynamic_cast<CCostItem*>(c));
        return out;
    }
    // The row's position is relative to the list, the list's to the page and the page's to the
    // hub, so all four offsets are added to reach the spot on the screen.
    bool tapClaim(CCostActiveScene* p, CCostItem* row) {
        return screen.tapSprite(row, CCostItem::kClaimSprite,
                                h->getX() + p->getX() + p->m_pGiftList->getX() + row->getX(),
                                h->getY() + p->getY() + p->m_pGiftList->getY() + row->getY());
    }
    // A missing tab or dot also gives false. Tests that expect no dot therefore rely on the tab
    // having been found before.
    bool tipOf(int32_t index) {
        CBuisinessTabItem* tab = h->tabAt(index);
        return tab != nullptr && tab->m_pTipDot != nullptr && tab->m_pTipDot->isVisible();
    }
    // The returned row is a copy; a change to it does not reach the configuration.
    ORVL::TChargeAndConsumeActiveCF addEvent(int32_t id, int32_t kind) {
        ORVL::TChargeAndConsumeActiveCF row = Fx::event(id, kind, kNow);
        Fx::addEvent(data->m_stConfData, row);
        return row;
    }

    // The hub of the latest showHub(). It belongs to the scene manager, and tapClaim() and tipOf()
    // need it set.
    CBuisinessScene* h = nullptr;
};

// Goes through one showing in order: marker, request, reply, then the polling until the hub is
// left.
TEST_F(CostActive, ShowingMarksTheZoneAsksTheChargeStateAndPollsTheMessagesWhileShown) {
    addEvent(Fx::kChargeEvent, 1);
    answerCharge(Fx::chargeState(Fx::kChargeEvent, 50, {}));
    h = showHub();
    ASSERT_NE(h->tabAt(SUB_CHARGE_GIFT), nullptr);
    EXPECT_EQ(h->tabAt(SUB_CONSUME_GIFT), nullptr) << "a charge event offers the charge tab only";
    EXPECT_TRUE(tipOf(SUB_CHARGE_GIFT)) << "not yet seen in this zone";

    // The page is left first, in case the hub opened on it, and the count is read after that, so
    // the requests counted below come from the next tap alone.
    tapTab(h, SUB_ANNOUNCE);
    const size_t asked = screen.requestsOf(CMD_REFRESH_CHARGE_INFO).size();
    tapTab(h, SUB_CHARGE_GIFT);
    EXPECT_EQ(data->m_mapLocalConfig[CCostActiveScene::kSeenKey][kZone], 1);
    // The marker is wiped from memory and loaded again, which proves that the page wrote it to
    // storage and did not just set it.
    data->m_mapLocalConfig.clear();
    ASSERT_TRUE(h->m_pConfigManager->loadLocConfig());
    EXPECT_EQ(data->m_mapLocalConfig[CCostActiveScene::kSeenKey][kZone], 1) << "saved";
    EXPECT_NE(h->m_pWaitingDialog, nullptr) << "237 waits, bound to the hub";
    ASSERT_TRUE(settle());
    ASSERT_EQ(screen.requestsOf(CMD_REFRESH_CHARGE_INFO).size(), asked + 1);
    EXPECT_EQ(screentest::lastRequestRecord<ORVL::TRefreshChargeInfoParamIn>(screen, CMD_REFRESH_CHARGE_INFO).uid,
              "10001");
    auto* p = dynamic_cast<CCostActiveScene*>(h->m_pCurSubScene);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(rows(p).size(), 3u) << "the reply refreshed the page through the hub";
    EXPECT_FALSE(tipOf(SUB_CHARGE_GIFT)) << "seen, and no reached tier waits";
    EXPECT_EQ(h->m_pWaitingDialog, nullptr);
    {
        SCOPED_TRACE("replies are taken; a lost request is left to the queue's network dialog");
        // The notifications are handed to the hub directly, so that the handled flag can be read
        // afterwards: true for a refusal the page took, false for a lost transfer, which others
        // must still see.
        TTransNotify refused;
        refused.cmd = CMD_REFRESH_CHARGE_INFO;
        refused.code = kRefusal;
        h->execute(EVENT_NET_REPLY, &refused);
        EXPECT_TRUE(refused.handled);
        ASSERT_NE(p->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(p->m_pOkDialog).find("充值活动暂不可用"), std::string::npos);
        EXPECT_NE(screen.joinedTexts(p->m_pOkDialog).find("充值活动暂不可用"), std::string::npos);
        // The dialog is closed before the lost transfer is tried; otherwise the check for no
        // dialog further down would find this one.
        StudioDialog* ok = p->m_pOkDialog;
        ASSERT_TRUE(screen.tapSprite(ok, 1, ok->getX(), ok->getY()));
        screen.tick();
        TTransNotify lost;
        lost.cmd = CMD_TRANSFER_FAILED;
        lost.code = -1;
        h->execute(EVENT_NET_REPLY, &lost);
        EXPECT_FALSE(lost.handled);
        EXPECT_EQ(p->m_pOkDialog, nullptr);
    }

    {
        SCOPED_TRACE("the messages of channel 15, the last on top; every 20 s while shown");
        // Two of the four messages use the template that the page lists. The other two are
        // dropped, and the later 丙 comes above 甲.
        answerMsgs({Fx::worldMsg(Fx::kMsgTemplate, "甲"), Fx::worldMsg(Fx::kOtherTemplate, "乙"),
                    Fx::worldMsg(Fx::kMsgTemplate, "丙"), Fx::worldMsg(8999, "丁")});
        const size_t polled = screen.requestsOf(CMD_LOAD_WORLD_MSG).size();
        const uint64_t from = screen.now();
        ASSERT_TRUE(screen.tickWithin(21000, [&] { return screen.requestsOf(CMD_LOAD_WORLD_MSG).size() > polled; }));
        // The bounds of 19900 and 21000 ms enclose the 20 s period. The lower one is a little
        // short of it, as some frames of the period may have run before the start time was read.
        EXPECT_GE(screen.now() - from, 19900u);
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen.requestsOf(CMD_LOAD_WORLD_MSG).size(), polled + 1);
        std::vector<std::string> lines;
        for (Component* c : p->m_pMsgList->getList())
            lines.push_back(text(dynamic_cast<StringItem*>(c)));
        EXPECT_EQ(lines, (std::vector<std::string>{"『丙』领取了充值好礼", "『甲』领取了充值好礼"}));
    }
    {
        SCOPED_TRACE("leaving the hub stops the polling");
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        // Counted after the hub is gone. The wait of 21 s is longer than one period, so a timer
        // still running would send within it.
        const size_t polled = screen.requestsOf(CMD_LOAD_WORLD_MSG).size();
        EXPECT_FALSE(screen.tickWithin(21000, [&] { return screen.requestsOf(CMD_LOAD_WORLD_MSG).size() > polled; }));
    }
}

// Each case checks two separate choices: which event the page shows, and which look it takes. The
// look follows the tab it was opened from where the event's kind fits both.
TEST_F(CostActive, TheFirstEventAheadIsShownWithItsPeriodSumIngotsAndTiers) {
    // The badge is 1 for the charge look and 0 for the consume look. With ownSum false the charge
    // state names another event, so its 600 must not be shown and the sum reads 0.
    const struct {
        const char* name;
        int32_t kind;
        int32_t index;
        bool ownSum;
        bool notBegun; // a not yet offered event ahead of an open one
        int badge;
        const char* sum;
    } cases[] = {
        {"charge event, its own sum", 1, SUB_CHARGE_GIFT, true, false, 1, "600"},
        {"consume event, another event's sum", 2, SUB_CONSUME_GIFT, false, false, 0, "0"},
        {"kind 3: both tabs, the charge tab's look", 3, SUB_CHARGE_GIFT, true, false, 1, "600"},
        {"kind 3: both tabs, the consume tab's look", 3, SUB_CONSUME_GIFT, true, false, 0, "600"},
        {"another kind on the charge tab: its look", 0, SUB_CHARGE_GIFT, true, false, 1, "600"},
        {"not begun, its end ahead: shown first", 1, SUB_CHARGE_GIFT, true, true, 1, "600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        atStartOfSecond();
        world();
        // The label adds both amounts: 1234 + 6 = 1240.
        data->m_stLoginData.yuanBao = 1234;
        data->m_stLoginData.yuanBaoExtra = 6;
        ORVL::TChargeAndConsumeActiveCF shown = Fx::event(Fx::kChargeEvent, c.kind, kNow);
        // The event starts in 100 s and ends in two hours. The page must still prefer it to the
        // open event behind it, as its end is ahead and it comes first.
        if (c.notBegun) {
            shown.openTime = static_cast<int32_t>(kNow + 100);
            shown.periodStart = static_cast<int32_t>(kNow + 100);
            shown.periodEnd = static_cast<int32_t>(kNow + 7200);
            shown.closeTime = static_cast<int32_t>(kNow + 7200);
        }
        Fx::addEvent(data->m_stConfData, shown);
        // The first event does not yet offer the tab by itself, so a second, open one of the
        // charge kind does. Its id differs, which lets the row checks tell the two apart.
        if (c.notBegun)
            addEvent(Fx::kConsumeEvent, 1);
        if (c.kind == 3)
            data->m_stConfData.chargeAndConsumeGifts[Fx::kChargeEvent].pop_back();
        answerCharge(Fx::chargeState(c.ownSum ? Fx::kChargeEvent : Fx::kConsumeEvent, 600, {}));
        CCostActiveScene* p = open(c.index);
        ASSERT_NE(p, nullptr);
        if (c.kind == 3)
            EXPECT_NE(h->tabAt(SUB_CONSUME_GIFT), nullptr);
        EXPECT_EQ(p->m_pKindBadge->GetSubIndex(), c.badge);
        EXPECT_EQ(text(p->m_pSumLabel), c.sum);
        EXPECT_EQ(text(p->m_pYuanBaoLabel), "1240");
        // The period is cut to whole minutes: a start 100 s after midnight reads 00:01. The
        // ordinary event runs from an hour before now to an hour after it.
        EXPECT_EQ(text(p->m_pPeriodLabel),
                  c.notBegun ? "12月17日00:01--12月17日02:00" : "12月16日23:00--12月17日01:00");
        const std::vector<CCostItem*> tiers = rows(p);
        ASSERT_EQ(tiers.size(), c.kind == 3 ? 2u : 3u) << "one row per tier of the shown event";
        for (size_t i = 0; i < tiers.size(); ++i) {
            EXPECT_EQ(tiers[i]->getBindData()->activeId, Fx::kChargeEvent);
            EXPECT_EQ(tiers[i]->getBindData()->amount, Fx::kNeeds[i]) << "configuration order";
        }
    }
    {
        SCOPED_TRACE("a refused 237: the server's text, the rows kept");
        CCostActiveScene* p = dynamic_cast<CCostActiveScene*>(h->m_pCurSubScene);
        ASSERT_NE(p, nullptr);
        const size_t before = rows(p).size();
        answerCharge(ORVL::TChargeDb(), kRefusal);
        // Leaving the tab and coming back makes the page ask again, this time with the refusal as
        // the answer. The page still holds the three rows and the sum of the last case.
        tapTab(h, SUB_ANNOUNCE);
        tapTab(h, SUB_CHARGE_GIFT);
        ASSERT_TRUE(settle());
        ASSERT_NE(p->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(p->m_pOkDialog).find("充值活动暂不可用"), std::string::npos);
        EXPECT_EQ(rows(p).size(), before);
        EXPECT_EQ(text(p->m_pSumLabel), "600");
    }
    {
        SCOPED_TRACE("no event ahead: no rows, the labels as they were");
        CCostActiveScene* p = dynamic_cast<CCostActiveScene*>(h->m_pCurSubScene);
        // With the list empty, refresh() finds no event to show: it removes the rows but does not
        // touch the sum, which keeps its 600.
        data->m_stConfData.chargeAndConsumeActives.clear();
        p->refresh();
        EXPECT_TRUE(rows(p).empty());
        EXPECT_EQ(text(p->m_pSumLabel), "600");
    }
}

// Checks the text function by itself first, then the label on the page over two successive
// seconds.
TEST_F(CostActive, TheCountDownReadsDaysThenHoursMinutesAndSeconds) {
    // One day exactly stays at 0 days and 24 hours, and zero or less gives the fixed text with
    // two-digit hours. The last case is 4294967295 s, the widest gap between two int32 times, so
    // the argument must be 64 bits wide; the cast comes first to keep the subtraction from
    // overflowing.
    const struct {
        int64_t left;
        const char* text;
    } cases[] = {
        {86401, "1天0:00:01"}, {3599, "0天0:59:59"},
        {90061, "1天1:01:01"}, {86400, "0天24:00:00"},
        {599, "0天0:09:59"},   {600, "0天0:10:00"},
        {1, "0天0:00:01"},     {0, "0天00:00:00"},
        {-5, "0天00:00:00"},   {int64_t{INT32_MAX} - INT32_MIN, "49710天6:28:15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(CCostActiveScene::countdownText(c.left), c.text);
    }
    // The label is read at kNow + 1 and kNow + 2. An end of kNow + 1 + 90061 therefore leaves
    // 90061 s at the first reading and 90060 s at the second.
    const struct {
        const char* name;
        int64_t end;
        const char* text;
        const char* next; // a second later
    } ends[] = {
        {"90061 s ahead", kNow + 1 + 90061, "1天1:01:01", "1天1:01:00"},
        {"INT32_MAX", INT32_MAX, "4051天11:14:06", "4051天11:14:05"},
        {"INT32_MIN", INT32_MIN, "0天00:00:00", "0天00:00:00"},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        atStartOfSecond();
        world();
        ORVL::TChargeAndConsumeActiveCF row = Fx::event(Fx::kChargeEvent, 1, kNow);
        // Just the end of the period is moved; the event's other times stay as made, so its tab is
        // still offered when this end is long past.
        row.periodEnd = static_cast<int32_t>(e.end);
        Fx::addEvent(data->m_stConfData, row);
        answerCharge(ORVL::TChargeDb());
        atStartOfSecond();
        CCostActiveScene* p = open(SUB_CHARGE_GIFT);
        ASSERT_NE(p, nullptr);
        // Written on the first frame of each new server second (the page is kept
        // between rows, so its last second may be this one).
        atStartOfSecond(kNow + 1);
        screen.tick();
        EXPECT_EQ(text(p->m_pCountdownLabel), e.text);
        // The next second must lower the text by one, while a passed end stays at zero and does
        // not run negative.
        atStartOfSecond(kNow + 2);
        screen.tick();
        EXPECT_EQ(text(p->m_pCountdownLabel), e.next);
    }
}

// The rows are built directly and bound to chosen data, so that each case needs no request and no
// showing.
TEST_F(CostActive, EachTierShowsItsProgressTilesAndClaimButton) {
    const std::string red = CCostItem::colourTag(CCostItem::kRed), green = CCostItem::colourTag(CCostItem::kGreen);
    // The colour goes into the tag as a decimal number with full alpha in front: 4294901760 is
    // 0xFFFF0000 and 4278255360 is 0xFF00FF00.
    EXPECT_EQ(red, "[meta fontSize=\"18\" fontColor=\"4294901760\" /]");
    EXPECT_EQ(green, "[meta fontSize=\"18\" fontColor=\"4278255360\" /]");
    addEvent(Fx::kChargeEvent, 1);
    answerCharge(ORVL::TChargeDb());
    CCostActiveScene* p = open(SUB_CHARGE_GIFT);
    ASSERT_NE(p, nullptr);
    // A reference into the configuration's list, so no event may be added while this test runs.
    const ORVL::TChargeAndConsumeActiveCF& event = data->m_stConfData.chargeAndConsumeActives[0];
    // Colour and button have different sources: the colour compares amount and need, the button
    // looks for the need among the reached gifts. Hence INT32_MAX of 100 is green but not
    // claimable without an entry, and 10 of 100 is red but claimable with one. A state that names
    // another event counts as 0 and ignores its entries.
    const struct {
        const char* name;
        int32_t stateEvent; // the event the charge state names
        int32_t amount;
        int32_t need;
        int32_t reached; // -1: no reached gift under the need, else its taken flag
        bool beforeStart;
        const char* text;
        bool green;
        int frame;
    } cases[] = {
        {"99 of 100: red", Fx::kChargeEvent, 99, 100, -1, false, "99", false, CCostItem::kClaimNotYet},
        {"150 of 100: green, reached, not taken", Fx::kChargeEvent, 150, 100, 0, false, "150", true,
         CCostItem::kClaimActive},
        {"taken", Fx::kChargeEvent, 150, 100, 1, false, "150", true, CCostItem::kClaimTaken},
        {"another event: progress 0", Fx::kConsumeEvent, 150, 100, 0, false, "0", false, CCostItem::kClaimNotYet},
        {"before the claim time, even reached", Fx::kChargeEvent, 150, 100, 0, true, "150", true,
         CCostItem::kClaimNotYet},
        {"reached gift, amount below the need", Fx::kChargeEvent, 10, 100, 0, false, "10", false,
         CCostItem::kClaimActive},
        {"INT32_MAX of 100", Fx::kChargeEvent, INT32_MAX, 100, -1, false, "2147483647", true, CCostItem::kClaimNotYet},
        {"INT32_MIN of INT32_MAX", Fx::kChargeEvent, INT32_MIN, INT32_MAX, -1, false, "-2147483648", false,
         CCostItem::kClaimNotYet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int32_t, int32_t> reached;
        if (c.reached >= 0)
            reached[c.need] = c.reached;
        data->m_stProfile.charge = Fx::chargeState(c.stateEvent, c.amount, reached);
        ORVL::TChargeAndConsumeGiftCF gift = Fx::gifts(Fx::kChargeEvent)[0];
        gift.amount = c.need;
        // A copy, so that moving the start to one second ahead holds for this case and leaves the
        // configured event as it was.
        ORVL::TChargeAndConsumeActiveCF when = event;
        if (c.beforeStart)
            when.periodStart = static_cast<int32_t>(kNow + 1);
        CCostItem row(p->getProject(), h, p);
        row.bindData(gift, when);
        // The amount is in its own colour, then the tag switches to green for the slash and the
        // need: for 99 of 100, red 99 and green /100.
        EXPECT_EQ(text(row.m_pProgressLabel), (c.green ? green : red) + c.text + green + "/" + std::to_string(c.need));
        EXPECT_EQ(row.m_pClaimButton->GetSubIndex(), c.frame);
        EXPECT_TRUE(row.m_pClaimButton->isVisible());
        EXPECT_EQ(row.m_pClaimButton->isFocusable(), c.frame == CCostItem::kClaimActive);
    }
    {
        SCOPED_TRACE("tiles: one per packet entry, spaced by the anchor's width and 20, replaced on a new bind");
        data->m_stProfile.charge = ORVL::TChargeDb();
        CCostItem row(p->getProject(), h, p);
        ORVL::TChargeAndConsumeGiftCF gift = Fx::gifts(Fx::kChargeEvent)[0];
        // The packets used here hold as many entries as their number: three for this one, one for
        // kPacketBase + 1.
        gift.packetId = Fx::kPacketBase + 3;
        row.bindData(gift, event);
        CABase* anchor = row.getBaseInLayout(0, CCostItem::kFirstTileBase);
        ASSERT_NE(anchor, nullptr);
        ASSERT_EQ(row.m_vItemIcons.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // The step is the anchor's width plus 20, so the third tile stands two widths and 40
            // to the right of the anchor, at the same height.
            EXPECT_EQ(row.m_vItemIcons[i]->getX(), anchor->getX() + static_cast<int>(i) * (anchor->getWidth() + 20));
            EXPECT_EQ(row.m_vItemIcons[i]->getY(), anchor->getY());
            EXPECT_EQ(row.m_vItemIcons[i]->m_stItemInfo.itemId, Fx::kPlainItem + static_cast<int32_t>(i));
            EXPECT_EQ(row.m_vItemIcons[i]->m_pScene, h) << "details open on the hub";
        }
        gift.packetId = Fx::kPacketBase + 1;
        row.bindData(gift, event);
        ASSERT_EQ(row.m_vItemIcons.size(), 1u);
        int children = 0;
        // The list of icons alone would not show a tile that was dropped from it but left among
        // the row's components, where it would still be drawn, so the components are counted too.
        for (int i = 0; i < row.getComponentsCount(); ++i)
            children += dynamic_cast<CItemNoNameComponent*>(row.getComponent(i)) != nullptr ? 1 : 0;
        EXPECT_EQ(children, 1) << "the old tiles are gone";
        gift.packetId = 8998;
        row.bindData(gift, event);
        EXPECT_TRUE(row.m_vItemIcons.empty()) << "a missing packet shows no tiles";
    }
}

// Takes one tier through a refusal and then a grant, using the same page, so each step depends on
// the state that the one before left.
TEST_F(CostActive, AReachedTierIsClaimedForTheHubAndItsPacketShown) {
    addEvent(Fx::kChargeEvent, 1);
    // With 600 charged, the tier of 100 is taken and that of 500 is reached but open. The third
    // has no entry, so its button is not yet active.
    answerCharge(Fx::chargeState(Fx::kChargeEvent, 600, {{100, 1}, {500, 0}}));
    CCostActiveScene* p = open(SUB_CHARGE_GIFT);
    ASSERT_NE(p, nullptr);
    std::vector<CCostItem*> tiers = rows(p);
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[0]->m_pClaimButton->GetSubIndex(), CCostItem::kClaimTaken);
    EXPECT_EQ(tiers[1]->m_pClaimButton->GetSubIndex(), CCostItem::kClaimActive);
    EXPECT_EQ(tiers[2]->m_pClaimButton->GetSubIndex(), CCostItem::kClaimNotYet);
    EXPECT_TRUE(tipOf(SUB_CHARGE_GIFT)) << "a reached tier waits";
    {
        SCOPED_TRACE("a taken tier's button sends nothing");
        // The count is taken just before the tap, so that it is this tap that is shown to send
        // nothing.
        const size_t before = screen.requestsOf(CMD_CHARGE_AND_CONSUME_GIFT).size();
        ASSERT_TRUE(tapClaim(p, tiers[0]));
        screen.tick();
        EXPECT_EQ(screen.requestsOf(CMD_CHARGE_AND_CONSUME_GIFT).size(), before);
    }
    {
        SCOPED_TRACE("a refusal: the server's text, the rows kept");
        ORVL::TGetChargeAndConsumeGiftParamOut refused;
        screen.server()->scenario().setReply(
            CMD_CHARGE_AND_CONSUME_GIFT, standin::recordReply(CMD_CHARGE_AND_CONSUME_GIFT, refused, kRefusal).reply);
        ASSERT_TRUE(tapClaim(p, tiers[1]));
        ASSERT_TRUE(settle());
        ASSERT_NE(p->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(p->m_pOkDialog).find("充值活动暂不可用"), std::string::npos);
        // Compares the row pointers, not their contents: a refusal must not rebuild the list.
        EXPECT_EQ(rows(p), tiers);
        EXPECT_EQ(p->m_pAwardPanel, nullptr);
        // The dialog is closed before the next claim, as it would otherwise lie over the row. The
        // pointer is copied first, since the page drops its own when the dialog closes.
        StudioDialog* ok = p->m_pOkDialog;
        ASSERT_TRUE(screen.tapSprite(ok, 1, ok->getX(), ok->getY()));
        screen.tick();
    }
    {
        SCOPED_TRACE("granted: 239 for the hub, the rows refreshed, the packet in the award panel");
        ORVL::TGetChargeAndConsumeGiftParamOut out;
        // The reply brings the new charge state, now with 500 taken. The page has to take it from
        // there, as the test does not change the profile itself.
        out.charge = Fx::chargeState(Fx::kChargeEvent, 600, {{100, 1}, {500, 1}});
        screen.server()->scenario().setReply(CMD_CHARGE_AND_CONSUME_GIFT,
                                             standin::recordReply(CMD_CHARGE_AND_CONSUME_GIFT, out).reply);
        const size_t before = screen.requestsOf(CMD_CHARGE_AND_CONSUME_GIFT).size();
        ASSERT_TRUE(tapClaim(p, tiers[1]));
        // Between tap and reply the hub shows the waiting dialog; it must be gone again after
        // settle().
        EXPECT_NE(h->m_pWaitingDialog, nullptr);
        ASSERT_TRUE(settle());
        ASSERT_EQ(screen.requestsOf(CMD_CHARGE_AND_CONSUME_GIFT).size(), before + 1);
        const auto in =
            screentest::lastRequestRecord<ORVL::TGetChargeAndConsumeGiftParamIn>(screen, CMD_CHARGE_AND_CONSUME_GIFT);
        EXPECT_EQ(in.uid, "10001");
        EXPECT_EQ(in.activeId, Fx::kChargeEvent);
        // Packet and threshold must both be those of the second tier, the one that was tapped:
        // kPacketBase + 2 and 500.
        EXPECT_EQ(in.packetId, Fx::kPacketBase + 2);
        EXPECT_EQ(in.threshold, 500);
        EXPECT_EQ(h->m_pWaitingDialog, nullptr);
        // The rows are fetched again, because the grant refreshes the list and the earlier
        // pointers may no longer be valid.
        tiers = rows(p);
        ASSERT_EQ(tiers.size(), 3u);
        EXPECT_EQ(tiers[1]->m_pClaimButton->GetSubIndex(), CCostItem::kClaimTaken);
        ASSERT_NE(p->m_pAwardPanel, nullptr);
        EXPECT_TRUE(h->hasPopComponent(p->m_pAwardPanel)) << "on the hub";
        // Both reached tiers are taken now, so the reason for the dot is gone.
        EXPECT_FALSE(tipOf(SUB_CHARGE_GIFT)) << "nothing waits";
    }
}

TEST_F(CostActive, TheRulesAndChargeSpritesOpenTheRulesPanelAndTheChargePage) {
    addEvent(Fx::kConsumeEvent, 2);
    // The rules text is looked up by its id in the configuration, so it has to be there before the
    // sprite is tapped.
    data->m_stConfData.scrollMsgsById[CCostActiveScene::kRulesTextId].content = "消费满额即可领取";
    answerCharge(ORVL::TChargeDb());
    CCostActiveScene* p = open(SUB_CONSUME_GIFT);
    ASSERT_NE(p, nullptr);
    // These sprites belong to the page itself, so hub and page offsets are enough, unlike in
    // tapClaim().
    ASSERT_TRUE(screen.tapSprite(p, CCostActiveScene::kRulesSprite, h->getX() + p->getX(), h->getY() + p->getY()));
    screen.tick();
    ASSERT_NE(p->m_pRulesPanel, nullptr);
    EXPECT_TRUE(h->hasPopComponent(p->m_pRulesPanel));
    EXPECT_EQ(std::string(p->m_pRulesPanel->m_pTextItem->getString()), "消费满额即可领取");
    ASSERT_NE(p->m_pRulesPanel->m_pTitleSprite, nullptr);
    EXPECT_EQ(dynamic_cast<CSprite*>(p->m_pRulesPanel->m_pTitleSprite)->GetSubIndex(), REG_TITLE_ACTIVE);
    // The panel lies on the hub above the page. It is hidden, with a frame to take effect, before
    // the next sprite is tapped.
    p->m_pRulesPanel->hide();
    screen.tick();

    ASSERT_TRUE(screen.tapSprite(p, CCostActiveScene::kChargeSprite, h->getX() + p->getX(), h->getY() + p->getY()));
    screen.tick();
    // SetUp() registered the VIP scene, so the change can be checked through the placeholder,
    // which also keeps the parameter it was shown with.
    auto* vip = dynamic_cast<PlaceholderScene*>(screen.current());
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getSceneIndex(), SCENE_VIP);
    EXPECT_EQ(vip->getShownPara().arg, 1);
    EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_VIP) << "pushed";
}

} // namespace
} // namespace cost_active_test
} // namespace eventstest
