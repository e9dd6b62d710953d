// The events hub's consume and charge turntables on the real client, inside the
// hub, against the in-process stand-in with the test clock and TZ at UTC+8: the
// opening's marker and charge record request, the wheel by its row and record,
// the single draw's spin on the frame clock with its screenshot, the replies
// without a spin, the result panel's close with the super card, the prize cells'
// detail pop-ups and the winners' message list. One started client per table.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../../Buisiness/tests/events_hub_screen.h"
#include "CABase.h"
#include "CCommAwardPanel.h"
#include "CExchangeActive.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "ChargeTurntableItem.h"
#include "ChargeTurntableRet.h"
#include "ChargeTurntableScene.h"
#include "CommandTable.h"
#include "ConfActivities.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "EquipInfoPanel.h"
#include "EventMsg.h"
#include "EventsHubTurntableFixtures.h"
#include "ImageText.h"
#include "gl_draw_tap.h"
#include "List.h"
#include "LoginMsg.h"
#include "PonyRollPopPanel.h"
#include "ProfileDb.h"
#include "ShopMsg.h"
#include "SocialMsg.h"
#include "StandinScenarioWriter.h"
#include "StudioDialog.h"
#include "TurntableItem.h"
#include "TurntableRet.h"
#include "TurntableScene2.h"

namespace eventstest {
namespace {

using F = tessel::EventsHubTurntableFixtures;

class HubTurntables : public EventsHubScreen {
protected:
    void SetUp() override {
        EventsHubScreen::SetUp();
        F::addConf(data->m_stConfData, kNow);
        F::addPlayer(*data);
        // Comes after addPlayer, because the answer copies the charge record out of the model.
        answerCharge();
        answerMsgs({});
    }
    // 237 answers with the record the model holds now.
    void answerCharge(int status = 0) {
        ORVL::TRefreshChargeInfoParamOut out;
        // A copy taken now: later edits of the model reach the server's answer only through
        // another call.
        out.charge = data->m_stProfile.charge;
        // setReply stands for every later request of this command, while answerDraw's queueReply
        // supplies one draw.
        screen.server()->scenario().setReply(CMD_REFRESH_CHARGE_INFO,
                                             standin::recordReply(CMD_REFRESH_CHARGE_INFO, out, status).reply);
    }
    void answerMsgs(const std::vector<ORVL::TWorldMsg>& msgs, int status = 0) {
        screen.server()->scenario().setReply(CMD_LOAD_WORLD_MSG,
                                             standin::bareReply(CMD_LOAD_WORLD_MSG, msgs, status).reply);
    }
    // The next draw answers with these awards (consume 240, charge 255).
    void answerDraw(bool charge, std::vector<ORVL::TAwardCF> awards, int status = 0) {
        ORVL::TDrawConsumeActiveGiftParamOut out;
        out.awards = std::move(awards);
        const int cmd = charge ? CMD_CHARGE_TURNTABLE_AWARD : CMD_TURN_TABLE_GIFT;
        screen.server()->scenario().queueReply(cmd, standin::recordReply(cmd, out, status, true).reply);
    }
    // Turns a wheel row into the award the server would grant for it. Type, id and count are all
    // copied, since a differing count alone already puts the award on no slot.
    static ORVL::TAwardCF award(const ORVL::TConsumeActiveGiftCF& gift) {
        ORVL::TAwardCF a;
        a.type = gift.awardType;
        a.id = gift.awardId;
        a.count = gift.count;
        return a;
    }
    // The page of that index, shown in the hub and loaded.
    HubTurntableScene* open(int32_t index) {
        // Gives null when the hub does not show, the requests do not settle or the page is of
        // another type, so callers assert on the result first.
        CBuisinessScene* h = showHubAt(index);
        if (h == nullptr || !settle())
            return nullptr;
        return dynamic_cast<HubTurntableScene*>(h->m_pCurSubScene);
    }
    // Reloads the page from the model through its charge record round trip.
    void reload(HubTurntableScene* page) {
        answerCharge();
        page->onRequestRefreshChargeInfo();
        ASSERT_TRUE(settle());
    }
    void tapPage(HubTurntableScene* page, int sprite) {
        // The page's position is passed along because the sprite's own place is relative to its
        // page.
        ASSERT_TRUE(screen.tapSprite(page, sprite, page->getX(), page->getY())) << "no sprite " << sprite;
        screen.tick();
    }
    void tapPanel(Component* panel, int sprite) {
        ASSERT_TRUE(screen.tapSprite(dynamic_cast<StudioWindow*>(panel), sprite, panel->getX(), panel->getY()));
        screen.tick();
    }
    void tapCell(HubTurntableScene* page, size_t slot) {
        // Stops before an index past the cells is used, which a closed or short wheel would
        // otherwise allow.
        ASSERT_LT(slot, page->m_vPrizeCells.size());
        ASSERT_TRUE(screen.tapComponent(page->m_vPrizeCells[slot], page->getX(), page->getY()));
        screen.tick();
    }
    // Where the request went: the task being sent or the last one queued.
    const TTransTaskParam* task(int cmd) {
        // Searches from the newest queued task backwards, then tries the one in flight, and gives
        // null when neither has the command. The pointer refers to the queue's own storage, so
        // read it before ticking on.
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        for (auto it = queue->m_vTasks.rbegin(); it != queue->m_vTasks.rend(); ++it)
            if ((*it)->cmd == cmd)
                return *it;
        return queue->m_stCurTask.cmd == cmd ? &queue->m_stCurTask : nullptr;
    }
    // The two pages use different cell classes with differently named labels; a cell of neither
    // type gives "?", which matches no prize name.
    static std::string cellName(Component* cell) {
        if (auto* c = dynamic_cast<TurntableItem2*>(cell))
            return ScreenHarness::labelText(c->m_pNameLabel);
        if (auto* c = dynamic_cast<ChargeTurntableItem*>(cell))
            return ScreenHarness::labelText(c->m_pNameText);
        return "?";
    }
    void closeOkDialog(SceneBase* s) {
        // No open dialog is fine, so a loop can call this at the start of each row, whether or not
        // the row before raised one.
        if (s->m_pOkDialog == nullptr)
            return;
        ASSERT_TRUE(screen.tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY()));
        screen.tick();
        ASSERT_EQ(s->m_pOkDialog, nullptr);
    }
    // Ticks until the spin stops, at most a minute of frames; the number of ticks.
    int untilStopped(HubTurntableScene* page) {
        int n = 0;
        // The hub's lock count is the sign of a running spin. The cap keeps a marker that never
        // stops from hanging the test; the checks after the call then fail instead.
        while (hub()->m_nInputLockCount > 0 && n < 3600) {
            screen.tick();
            ++n;
        }
        (void)page;
        return n;
    }
    bool untilResult(HubTurntableScene* page) {
        // Waits on the hub rather than the page, because the result panel is added to the hub's
        // pop-ups.
        return screen.tickUntil([&] { return hub()->hasPopComponent(page->m_pResultPanel); }, 3600);
    }
};

// The first showing in a zone marks it and saves, the second only asks for the
// record; both send 237 bound to the hub with the waiting indicator and 96
// without it, at construction and every 20 s of the test clock.
TEST_F(HubTurntables, OpeningMarksTheZoneOnceAndAsksForTheRecord) {
    // The hub's tip of the charge turntable saves the local configuration in a zone it
    // has not seen: seen already, so the file read back below holds the page's own save.
    data->m_mapLocalConfig[CExchangeActive::kChargeTurntableSeenKey][kZone] = 1;
    // A baseline, so that the counts below cover this page's requests and not those of screens
    // shown earlier.
    const size_t msgsBefore = screen.requestsOf(CMD_LOAD_WORLD_MSG).size();
    CBuisinessScene* h = showHubAt(SUB_TURNTABLE);
    ASSERT_NE(h, nullptr);
    auto* page = dynamic_cast<TurntableScene2*>(h->m_pCurSubScene);
    ASSERT_NE(page, nullptr);
    // Checked before settle(): the marker is set by the showing itself and waits for no reply.
    EXPECT_EQ(data->m_mapLocalConfig["turnTable"][kZone], 1);
    ASSERT_NE(h->m_pConfigManager, nullptr);
    // Reloads the local configuration from its file, so the next check fails if the marker was set
    // in memory but never saved.
    ASSERT_TRUE(h->m_pConfigManager->loadLocConfig());
    EXPECT_EQ(data->m_mapLocalConfig["turnTable"][kZone], 1) << "the marker read back from its file";
    // Both tasks are looked up before settle() empties the queue, since the scene binding and the
    // waiting flag are read from the queued task.
    const TTransTaskParam* charge = task(CMD_REFRESH_CHARGE_INFO);
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->scene, h);
    EXPECT_TRUE(charge->showWaiting);
    const TTransTaskParam* msgs = task(CMD_LOAD_WORLD_MSG);
    ASSERT_NE(msgs, nullptr);
    // The message request belongs to no scene, and its waiting indicator stays off, so the 20 s
    // refresh does not interrupt the player.
    EXPECT_EQ(msgs->scene, nullptr);
    EXPECT_FALSE(msgs->showWaiting);
    ASSERT_TRUE(settle());
    ASSERT_EQ(screen.requestsOf(CMD_REFRESH_CHARGE_INFO).size(), 1u);
    EXPECT_EQ(screen.requestsOf(CMD_REFRESH_CHARGE_INFO)[0].recordOk, true);
    EXPECT_EQ(screen.requestsOf(CMD_LOAD_WORLD_MSG).size(), msgsBefore + 1) << "at construction";
    // The cells appear after the charge record's reply, which is why this check comes after
    // settle().
    EXPECT_EQ(page->m_vPrizeCells.size(), 8u) << "237's reply loads the wheel";

    const uint64_t from = screen.now();
    // The window runs to 21 s to leave room for the frame on which the timer fires.
    ASSERT_TRUE(screen.tickWithin(21000, [&] { return task(CMD_LOAD_WORLD_MSG) != nullptr; }));
    // The lower bound is 100 ms short of 20 s, because the timer was already running while
    // settle() worked through the first replies.
    EXPECT_GE(screen.now() - from, 19900u) << "every 20 s of the test clock";
    EXPECT_FALSE(task(CMD_LOAD_WORLD_MSG)->showWaiting);
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen.requestsOf(CMD_LOAD_WORLD_MSG).size(), msgsBefore + 2);

    // A marker value other than 1 shows that the second showing writes nothing.
    data->m_mapLocalConfig["turnTable"][kZone] = 5;
    // Going to the other tab and back makes the second showing of this page.
    tapTab(h, SUB_CHARGE_TURNTABLE);
    EXPECT_EQ(data->m_mapLocalConfig["chargeturnTable"][kZone], 1);
    ASSERT_TRUE(settle());
    tapTab(h, SUB_TURNTABLE);
    ASSERT_TRUE(settle());
    // Still 5: a page that marked the zone at each showing would have put 1 back.
    EXPECT_EQ(data->m_mapLocalConfig["turnTable"][kZone], 5);
    // Three in all: the first showing, the charge page's and the second showing.
    EXPECT_EQ(screen.requestsOf(CMD_REFRESH_CHARGE_INFO).size(), 3u) << "each showing asks again";
}

// The wheel's three states and its labels by row and record, on both pages.
TEST_F(HubTurntables, TheWheelByItsRowAndRecord) {
    HubTurntableScene* consume = open(SUB_TURNTABLE);
    ASSERT_NE(consume, nullptr);
    // References into the model. The loop below resets the configuration by assigning to the same
    // object, so they stay valid and the rows' lambdas can edit through them.
    auto& conf = data->m_stConfData;
    auto& charge = data->m_stProfile.charge;
    auto sprite = [](HubTurntableScene* p, int type) { return ScreenHarness::spriteOf(p, type); };
    // The notice element belongs to layout 1, whereas the draw count's place further down is
    // looked up in layout 0.
    auto notice = [](HubTurntableScene* p) { return p->getBaseInLayout(1, p->m_stLayout.noticeElement); };
    const int64_t feb5 = 1801756800;  // 5 February 2027, 00:00 at UTC+8
    const int64_t mar12 = 1804780800; // 12 March 2027, 00:00 at UTC+8
    {
        SCOPED_TRACE("inside the draw period, from the fixture");
        EXPECT_EQ(consume->m_pStateSprite->m_nSubIndex, 0);
        EXPECT_TRUE(consume->m_pProgressBar->isVisible());
        EXPECT_TRUE(sprite(consume, 0)->isVisible());
        EXPECT_TRUE(consume->m_pPeriodSprite->isVisible());
        EXPECT_FALSE(notice(consume)->isVisible());
        // The cost of one draw is the row's amount divided by its draws, here 100 for one.
        EXPECT_EQ(ScreenHarness::labelText(consume->m_pCostText), "100");
        EXPECT_EQ(consume->m_pProgressBar->m_llMaxVal, 100);
        // What is left to spend is the cost less the progress already made, so 60 of 100 means 40
        // are counted towards the next draw.
        EXPECT_EQ(consume->m_nNeedForNextDraw, 60);
        // Draws left, then draws earned in total.
        EXPECT_EQ(ScreenHarness::labelText(consume->m_pDrawCountText), "2/2");
        EXPECT_EQ(ScreenHarness::labelText(consume->m_pLimitText), F::kDrawLimit);
        EXPECT_EQ(sprite(consume, 2)->m_nSubIndex, 0);
        EXPECT_EQ(sprite(consume, 3)->m_nSubIndex, 0);
        EXPECT_TRUE(sprite(consume, 2)->m_bPressEffect);
        // Follows checkTurnTableNeedTip: opening the page marked the zone as seen, so the dot now
        // depends on the record naming the current row and having draws left.
        EXPECT_TRUE(hub()->tabAt(SUB_TURNTABLE)->m_pTipDot->isVisible()) << "seen, with draws left";
        ASSERT_EQ(consume->m_vPrizeCells.size(), 8u);
        const std::string name0 = F::prizeName(F::kFirstPrize);
        EXPECT_EQ(cellName(consume->m_vPrizeCells[0]), name0) << "count 1: the name alone";
        // From a count of 2 on the number follows the name, written out at 5000 but shortened to
        // units of ten thousand for the next cell, where 12万 stands for 120000.
        EXPECT_EQ(cellName(consume->m_vPrizeCells[1]), F::prizeName(F::kFirstPrize + 1) + "5000");
        EXPECT_EQ(cellName(consume->m_vPrizeCells[2]), F::prizeName(F::kFirstPrize + 2) + "12万");
        // A cell takes its place and width from the anchor of the same index, so the order of the
        // gift rows is the order on the ring.
        for (size_t i = 0; i < 8; ++i) {
            CABase* anchor = consume->m_vSlotAnchors[i];
            EXPECT_EQ(consume->m_vPrizeCells[i]->getX(), anchor->getX()) << i;
            EXPECT_EQ(consume->m_vPrizeCells[i]->getY(), anchor->getY()) << i;
            EXPECT_EQ(consume->m_vPrizeCells[i]->getWidth(), anchor->getWidth()) << i;
        }
    }
    // One case of the wheel: world edits the model after the loop has reset it, and check reads
    // the widgets after the page has reloaded.
    struct Row {
        const char* name;
        std::function<void()> world;
        std::function<void(HubTurntableScene*)> check;
    } rows[] = {
        {"price 7 per 2 draws: a cost of 3 and a bar maximum of 3",
         [&] {
             conf.consumeActives[0].unitAmount = 7;
             conf.consumeActives[0].unitDraws = 2;
         },
         [&](HubTurntableScene* p) {
             // 7 / 2 is 3.5, cut down to 3, and the bar uses the same whole number.
             EXPECT_EQ(ScreenHarness::labelText(p->m_pCostText), "3");
             EXPECT_EQ(p->m_pProgressBar->m_llMaxVal, 3);
         }},
        {"250 counted at 100 per 3 draws: 7 earned",
         [&] {
             conf.consumeActives[0].unitAmount = 100;
             conf.consumeActives[0].unitDraws = 3;
             // 250 * 3 / 100 is 7.5, cut to 7. Dividing first would give 2 * 3 = 6, so the row
             // pins the order of the multiplication and the division.
             charge.consumeTotal = 250;
         },
         [&](HubTurntableScene* p) { EXPECT_EQ(ScreenHarness::labelText(p->m_pDrawCountText), "2/7"); }},
        {"no draws per unit: a cost of 0, a bar maximum of 0, and no stop",
         [&] { conf.consumeActives[0].unitDraws = 0; },
         [&](HubTurntableScene* p) {
             // The cost would divide by zero here and is shown as 0 instead. The 2 comes from the
             // record, not from this sum, so it is unchanged.
             EXPECT_EQ(ScreenHarness::labelText(p->m_pCostText), "0");
             EXPECT_EQ(p->m_pProgressBar->m_llMaxVal, 0);
             EXPECT_EQ(ScreenHarness::labelText(p->m_pDrawCountText), "2/0");
         }},
        {"no amount per unit: no draws earned", [&] { conf.consumeActives[0].unitAmount = 0; },
         [&](HubTurntableScene* p) {
             // The other division by zero: the earned draws divide by the amount, so an amount of
             // 0 has to give 0 draws.
             EXPECT_EQ(ScreenHarness::labelText(p->m_pCostText), "0");
             EXPECT_EQ(ScreenHarness::labelText(p->m_pDrawCountText), "2/0");
         }},
        {"INT32_MIN per -1 draws: the cost held at INT32_MAX",
         [&] {
             // INT32_MIN / -1 is 2147483648, one more than an int32_t holds, and the same division
             // done in 32 bits is undefined behaviour.
             conf.consumeActives[0].unitAmount = INT32_MIN;
             conf.consumeActives[0].unitDraws = -1;
             charge.consumeTotal = INT32_MAX;
             // With the lowest possible progress, the cost less the progress is 4294967295, so the
             // remaining need has to be held at the limit as well.
             charge.consumeProgress = INT32_MIN;
         },
         [&](HubTurntableScene* p) {
             EXPECT_EQ(ScreenHarness::labelText(p->m_pCostText), std::to_string(INT32_MAX));
             // INT32_MAX * -1 / INT32_MIN is just under 1 and is cut to 0.
             EXPECT_EQ(ScreenHarness::labelText(p->m_pDrawCountText), "2/0");
             EXPECT_EQ(p->m_nNeedForNextDraw, INT32_MAX);
         }},
        {"INT32_MAX counted at 1 per INT32_MAX draws: the draws held at INT32_MAX",
         [&] {
             // INT32_MAX * INT32_MAX is about 4.6e18, which needs a 64-bit product before the
             // result is held at the limit, while the cost 1 / INT32_MAX is cut to 0.
             conf.consumeActives[0].unitAmount = 1;
             conf.consumeActives[0].unitDraws = INT32_MAX;
             charge.consumeTotal = INT32_MAX;
             charge.consumeDraws = INT32_MAX;
         },
         [&](HubTurntableScene* p) {
             EXPECT_EQ(ScreenHarness::labelText(p->m_pCostText), "0");
             EXPECT_EQ(ScreenHarness::labelText(p->m_pDrawCountText),
                       std::to_string(INT32_MAX) + "/" + std::to_string(INT32_MAX));
             // Far wider than their place, the digits show only inside it (a frame drawn whole, for its clips).
             screen.setPixels(true);
             // The frame is drawn with pixels on so that the drawn items below carry their clip
             // rectangles.
             screen.tick();
             screen.setPixels(false);
             CABase* place = p->getBaseInLayout(0, p->m_stLayout.drawCountElement);
             ASSERT_NE(place, nullptr);
             // Positions are relative to the parent, so the hub's, the page's and the element's
             // offsets are added to get screen coordinates.
             const int x = hub()->getX() + p->getX() + place->getX(), y = hub()->getY() + p->getY() + place->getY();
             int digits = 0;
             for (const DrawnItem& d : screen.drawnFrame()) {
                 // Keeps the pictures that start inside the text's place or to the right of it in
                 // the same rows, which is where digits that are too wide would show.
                 if (d.kind != DrawnItem::Picture || d.x < x || d.y < y || d.y >= y + place->getHeight())
                     continue;
                 ++digits;
                 // The visible right edge is the nearer of the picture's own edge and its clip's,
                 // with the clip held as x, y, width, height.
                 const int right = std::min(d.x + d.w, d.clip[0] + d.clip[2]);
                 EXPECT_LE(right, x + place->getWidth()) << "a picture at (" << d.x << ", " << d.y << ")";
             }
             // Without a match the loop above would pass having checked nothing.
             EXPECT_GT(digits, 0);
         }},
        {"no draws left: the buttons show frame 2 without their pressed look", [&] { charge.consumeDraws = 0; },
         [&](HubTurntableScene* p) {
             // Having no draws left closes the buttons but not the wheel: the cells stay in place.
             EXPECT_FALSE(p->m_bCanDraw);
             EXPECT_EQ(sprite(p, 2)->m_nSubIndex, 2);
             EXPECT_EQ(sprite(p, 3)->m_nSubIndex, 2);
             EXPECT_FALSE(sprite(p, 2)->m_bPressEffect);
             EXPECT_EQ(p->m_vPrizeCells.size(), 8u);
             // The record still names the current row, but consumeDraws > 0 no longer holds in
             // checkTurnTableNeedTip.
             EXPECT_FALSE(hub()->tabAt(SUB_TURNTABLE)->m_pTipDot->isVisible()) << "the hub's dots refreshed";
         }},
        {"without the limit's key the limit text is empty", [&] { conf.commConf.erase("charge_draw_times_limit"); },
         [&](HubTurntableScene* p) { EXPECT_EQ(ScreenHarness::labelText(p->m_pLimitText), ""); }},
        {"a wheel of five rows fills five anchors",
         [&] {
             conf.consumeActives[0].activeId = F::kFiveGiftsId;
             // The record is moved to the same activity, so that its draws still belong to the row
             // on show.
             charge.consumeTurntableId = F::kFiveGiftsId;
         },
         [&](HubTurntableScene* p) { EXPECT_EQ(p->m_vPrizeCells.size(), 5u); }},
        {"a wheel of ten rows fills eight", [&] { conf.consumeActives[0].activeId = F::kTenGiftsId; },
         [&](HubTurntableScene* p) {
             EXPECT_EQ(p->m_vPrizeCells.size(), 8u);
             // The gift list keeps all ten rows though the ring shows eight, so an award can match
             // a row that has no slot.
             EXPECT_EQ(p->m_vGifts.size(), 10u);
         }},
        {"a row without a gift table: no cells", [&] { conf.consumeActives[0].activeId = F::kConsumeId + 50; },
         [&](HubTurntableScene* p) { EXPECT_TRUE(p->m_vPrizeCells.empty()); }},
        {"current but outside its draw period, 5 February to 12 March",
         [&] {
             conf.consumeActives[0].drawStart = static_cast<int32_t>(feb5);
             conf.consumeActives[0].drawEnd = static_cast<int32_t>(mar12);
         },
         [&](HubTurntableScene* p) {
             // Month and day as seen at UTC+8, the zone the test runs in.
             EXPECT_EQ(ScreenHarness::labelText(p->m_pDateText), "02月05日--03月12日");
             EXPECT_EQ(p->m_pStateSprite->m_nSubIndex, 1);
             EXPECT_TRUE(notice(p)->isVisible());
             EXPECT_FALSE(p->m_pProgressBar->isVisible());
             EXPECT_FALSE(sprite(p, 0)->isVisible());
             EXPECT_FALSE(p->m_pPeriodSprite->isVisible());
             // The row is still on display, yet outside the draw period its prizes are not laid
             // out.
             EXPECT_TRUE(p->m_vPrizeCells.empty());
             EXPECT_FALSE(p->m_bCanDraw);
         }},
        {"the draw period's end is inside it, its start is not",
         [&] { conf.consumeActives[0].drawEnd = static_cast<int32_t>(kNow); },
         [&](HubTurntableScene* p) { EXPECT_EQ(p->m_vPrizeCells.size(), 8u); }},
        {"at the draw period's start the wheel is closed",
         [&] { conf.consumeActives[0].drawStart = static_cast<int32_t>(kNow); },
         [&](HubTurntableScene* p) { EXPECT_TRUE(p->m_vPrizeCells.empty()); }},
        {"no row in its display window: frame 1, no cells, the buttons as they were",
         [&] { conf.consumeActives[0].closeTime = static_cast<int32_t>(kNow); },
         [&](HubTurntableScene* p) {
             // closeTime equal to the present has already ended the display window, which is
             // openTime <= now < closeTime. The two rows above show the draw period to be open at
             // its other end: drawStart < now <= drawEnd.
             EXPECT_EQ(p->m_pStateSprite->m_nSubIndex, 1);
             EXPECT_TRUE(p->m_vPrizeCells.empty());
             EXPECT_FALSE(p->m_bCanDraw);
             // Frame 0 is left over from the open wheel that the loop loads before each case;
             // nothing redraws the buttons when there is no row.
             EXPECT_EQ(sprite(p, 2)->m_nSubIndex, 0);
             EXPECT_FALSE(p->m_pMarker->isVisible());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts from an empty configuration, because a case may have erased a key or changed an
        // id that adding the fixture again might not undo.
        data->m_stConfData = ORVL::TConfData();
        F::addConf(data->m_stConfData, kNow);
        F::addPlayer(*data);
        // Every row starts from the open wheel, so the closed rows show what they change.
        ASSERT_NO_FATAL_FAILURE(reload(consume));
        row.world();
        // The second load is the one under test; the first one only supplied the open wheel to
        // start from.
        ASSERT_NO_FATAL_FAILURE(reload(consume));
        row.check(consume);
    }
    {
        SCOPED_TRACE("the charge turntable reads its own fields; sprite 3 keeps its studio look");
        data->m_stConfData = ORVL::TConfData();
        F::addConf(data->m_stConfData, kNow);
        F::addPlayer(*data);
        // Just the charge draws are emptied. The consume draws keep their value, so a page reading
        // the wrong field would not show 0.
        charge.chargeDraws = 0;
        // Renewed before the tab is tapped, because the page asks for the record as soon as it is
        // shown.
        answerCharge();
        tapTab(hub(), SUB_CHARGE_TURNTABLE);
        ASSERT_TRUE(settle());
        auto* p = dynamic_cast<ChargeTurntableScene*>(hub()->m_pCurSubScene);
        ASSERT_NE(p, nullptr);
        // 360 / 100 is 3.6, cut to 3 draws earned.
        EXPECT_EQ(ScreenHarness::labelText(p->m_pDrawCountText), "0/3") << "360 counted at 100 a draw";
        EXPECT_EQ(p->m_nNeedForNextDraw, 40);
        EXPECT_EQ(sprite(p, 2)->m_nSubIndex, 2);
        EXPECT_EQ(sprite(p, 3)->m_nSubIndex, 0);
        EXPECT_TRUE(sprite(p, 3)->m_bPressEffect);
        EXPECT_EQ(cellName(p->m_vPrizeCells[0]), "超值卡");
        // With no draws left the client still sends the ten-draw request and leaves the decision
        // to the server.
        ASSERT_NO_FATAL_FAILURE(tapPage(p, 3));
        ASSERT_TRUE(settle());
        const auto draws = screen.requestsOf(CMD_CHARGE_TURNTABLE_AWARD);
        ASSERT_EQ(draws.size(), 1u) << "ten draws whatever the look";
    }
}

// A single draw naming slot 3 spins on the frame clock under the hub's lock,
// stops on its 36th step at the 195th frame, lands and opens the result panel;
// the next spin starts on slot 4 and stops on slot 3 again.
TEST_F(HubTurntables, ASingleDrawSpinsToItsSlotUnderTheHubsLock) {
    HubTurntableScene* page = open(SUB_TURNTABLE);
    ASSERT_NE(page, nullptr);
    CBuisinessScene* h = hub();
    // A copy, because closing the result panel reloads the wheel, and the gift list may be filled
    // anew while this prize is still needed.
    const ORVL::TConsumeActiveGiftCF won = page->m_vGifts[3];
    answerMsgs({F::worldMsg(F::kMsgTemplate, "张三", F::prizeName(F::kFirstPrize + 2)),
                F::worldMsg(F::kMsgTemplate, "李四", F::prizeName(F::kFirstPrize))});
    answerDraw(false, {award(won)});
    ASSERT_NO_FATAL_FAILURE(tapPage(page, HubTurntableScene::kOneDrawSprite));
    const TTransTaskParam* sent = task(CMD_TURN_TABLE_GIFT);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->scene, h);
    EXPECT_TRUE(sent->showWaiting);
    // Returns as soon as the reply has chosen the slot, before a spin frame has run, so the loop
    // below can step the marker by hand and count from the first call.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return page->m_nTargetSlot == 3; }));
    ASSERT_EQ(screen.requestsOf(CMD_TURN_TABLE_GIFT).size(), 1u);
    const standin::RecordedRequest draw = screen.requestsOf(CMD_TURN_TABLE_GIFT)[0];
    ORVL::TDrawConsumeActiveGiftParamIn in;
    ProtocolData::stringDecode(draw.params, in);
    EXPECT_EQ(in.uid, std::to_string(kUid));
    // One byte for the field head, one for the length, then the text. A single draw thus sends no
    // times field, while ten draws send 10.
    EXPECT_EQ(draw.params.size(), 2u + in.uid.size()) << "tag 0 alone: the uid's head, length and text";
    EXPECT_EQ(h->m_nInputLockCount, 1) << "locked from the run";

    // At 1/60 s a frame: 25 fast steps, then the slow rule; the lock holds until the stop.
    int calls = 0, steps = 0;
    while (h->m_nInputLockCount > 0 && calls < 5000) {
        // Most of the slow calls only add up time and leave the slot alone, so steps are told from
        // calls by comparing the slot before and after.
        const int32_t before = page->m_nCurSlot;
        page->moveFlagCallback(1.0f / 60.0f);
        ++calls;
        steps += page->m_nCurSlot != before ? 1 : 0;
        if (calls == 194)
            EXPECT_EQ(h->m_nInputLockCount, 1) << "still locked on the frame before";
    }
    // 25 calls for the fast steps and 170 for eleven slow ones, each waiting about three frames
    // longer than the one before.
    EXPECT_EQ(calls, 195) << "the first step that may stop";
    // The marker starts on slot 0, so step 36 is on slot 35 % 8 = 3. Slot 3 was picked as the
    // prize because the first permitted stop falls exactly there.
    EXPECT_EQ(steps, 36) << "the 36th step is on slot 3";
    EXPECT_EQ(h->m_nInputLockCount, 0);
    // Finds the anchor under the marker by its position, since m_nCurSlot has already moved on; -1
    // would mean that it rests on no slot.
    int32_t markerAt = -1;
    for (int32_t i = 0; i < HubTurntableScene::kSlotCount; ++i)
        if (page->m_vSlotAnchors[static_cast<size_t>(i)]->getX() == page->m_pMarker->getX() &&
            page->m_vSlotAnchors[static_cast<size_t>(i)]->getY() == page->m_pMarker->getY())
            markerAt = i;
    EXPECT_EQ(markerAt, 3);
    EXPECT_EQ(page->m_nCurSlot, 4) << "the next spin starts after the prize";
    ASSERT_TRUE(page->m_pEffect->isVisible());
    // The effect is shifted by 15 and 10 from the anchor, the same offsets the level turntable
    // uses.
    EXPECT_EQ(page->m_pEffect->getX(), page->m_vSlotAnchors[3]->getX() + 15);
    EXPECT_EQ(page->m_pEffect->getY(), page->m_vSlotAnchors[3]->getY() + 10);

    // Counted before the effect ends, because that end sends the request checked below.
    const size_t msgsAsked = screen.requestsOf(CMD_LOAD_WORLD_MSG).size();
    ASSERT_TRUE(untilResult(page)) << "the effect's end opens the result panel on the hub";
    EXPECT_FALSE(page->m_pEffect->isVisible());
    auto* ret = dynamic_cast<TurntableRet2*>(page->m_pResultPanel);
    ASSERT_NE(ret, nullptr);
    // This fixture row has a count of 2, so the panel adds it to the name.
    EXPECT_EQ(ScreenHarness::labelText(ret->m_pNameLabel), F::prizeName(won.awardId) + " x2");
    // The amount is what is still to be spent for the next draw, the same 60 that the page holds.
    EXPECT_EQ(ScreenHarness::labelText(ret->m_pAmountLabel), "60");
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen.requestsOf(CMD_LOAD_WORLD_MSG).size(), msgsAsked + 1) << "the messages are asked for";
    EXPECT_EQ(page->m_vMsgTexts.size(), 2u);

    ASSERT_NO_FATAL_FAILURE(tapPanel(ret, 0));
    EXPECT_FALSE(h->hasPopComponent(ret));
    EXPECT_EQ(page->m_vPrizeCells.size(), 8u) << "reloaded";

    // The same prize again, on the frame clock: from slot 4 round to slot 3, keys
    // swallowed on the way, and the screenshot in mid-spin.
    answerDraw(false, {award(won)});
    ASSERT_NO_FATAL_FAILURE(tapPage(page, HubTurntableScene::kOneDrawSprite));
    // Waits on the lock and not on the target slot, which the first spin had also set to 3.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return h->m_nInputLockCount == 1; }));
    // The first fast step puts the marker on the starting slot, so it has to be read before a
    // second step moves it on.
    ASSERT_TRUE(screen.tickUntil([&] { return page->m_nFastSteps == 1; }, 10));
    EXPECT_TRUE(page->m_pMarker->isVisible());
    EXPECT_EQ(page->m_pMarker->getX(), page->m_vSlotAnchors[4]->getX()) << "its first step is on slot 4";
    // 41 frames in, well short of the 195 that the earliest stop took in the first spin.
    screen.tick(40);
    ASSERT_EQ(h->m_nInputLockCount, 1) << "still spinning";
    // The page itself reports the key as taken; the press after it goes through the whole client,
    // where the back key would otherwise leave the hub.
    EXPECT_TRUE(page->keyPressed(SceneBase::kKeyBack));
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick();
    EXPECT_EQ(hub(), h) << "the back key is swallowed during the spin";
    // Pixels are switched on for the screenshot and off again, as the rest of the spin is checked
    // through the model and widgets.
    screen.setPixels(true);
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("hub-turntable-mid-spin", "events");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    screen.setPixels(false);
    untilStopped(page);
    EXPECT_EQ(h->m_nInputLockCount, 0);
    // From slot 4 the 36th step is on (4 + 35) % 8 = 7, so the marker slows for four more steps
    // and stops on the 40th.
    EXPECT_EQ(page->m_nCurSlot, 4);
    EXPECT_EQ(page->m_pMarker->getX(), page->m_vSlotAnchors[3]->getX());

    // One award on two slots: the spin goes to the first of them.
    ASSERT_TRUE(untilResult(page));
    ASSERT_NO_FATAL_FAILURE(tapPanel(page->m_pResultPanel, 0));
    std::vector<ORVL::TConsumeActiveGiftCF>& gifts = data->m_stConfData.consumeActiveGifts[F::kConsumeId];
    const std::vector<ORVL::TConsumeActiveGiftCF> kept = gifts;
    // Slots 2 and 5 now hold the same award; the page sees this after the reload.
    gifts[5] = gifts[2];
    ASSERT_NO_FATAL_FAILURE(reload(page));
    answerDraw(false, {award(gifts[2])});
    ASSERT_NO_FATAL_FAILURE(tapPage(page, HubTurntableScene::kOneDrawSprite));
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return h->m_nInputLockCount == 1; }));
    // The lookup runs from slot 0 upwards and stops at the first match, though the marker, which
    // starts at slot 4, meets slot 5 sooner.
    EXPECT_EQ(page->m_nTargetSlot, 2);
    untilStopped(page);
    EXPECT_EQ(page->m_pMarker->getX(), page->m_vSlotAnchors[2]->getX());
    ASSERT_TRUE(untilResult(page));
    ASSERT_NO_FATAL_FAILURE(tapPanel(page->m_pResultPanel, 0));
    gifts = kept;
}

// Replies that start no spin: a prize off the wheel or past its eighth slot, no
// awards, ten draws with the award panel, and failure codes of each command.
TEST_F(HubTurntables, RepliesWithoutASpin) {
    HubTurntableScene* page = open(SUB_TURNTABLE);
    ASSERT_NE(page, nullptr);
    CBuisinessScene* h = hub();
    auto drawOnce = [&](std::vector<ORVL::TAwardCF> awards, int status = 0) {
        // Clears the toast of the case before, so that the text read afterwards can only come from
        // this draw.
        Toast::hide();
        answerDraw(false, std::move(awards), status);
        ASSERT_NO_FATAL_FAILURE(tapPage(page, HubTurntableScene::kOneDrawSprite));
        ASSERT_TRUE(settle());
    };
    {
        SCOPED_TRACE("an award on no slot");
        ORVL::TAwardCF off = award(page->m_vGifts[3]);
        // The type and id still fit slot 3; the count alone makes the award match nothing.
        off.count += 1;
        ASSERT_NO_FATAL_FAILURE(drawOnce({off}));
        EXPECT_EQ(toast(), "DesPos error");
        // The lock is not taken for a draw that cannot spin, since no stop would come to give it
        // back.
        EXPECT_EQ(h->m_nInputLockCount, 0);
        EXPECT_EQ(page->m_nTargetSlot, -1);
        // A few frames, in which a spin scheduled by mistake would have shown the marker.
        screen.tick(5);
        EXPECT_FALSE(page->m_pMarker->isVisible()) << "no spin";
    }
    {
        SCOPED_TRACE("no awards: nothing");
        // Success with an empty award list is passed over in silence, unlike an award that matches
        // no slot.
        ASSERT_NO_FATAL_FAILURE(drawOnce({}));
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(h->m_nInputLockCount, 0);
        EXPECT_EQ(page->m_nTargetSlot, -1);
    }
    {
        SCOPED_TRACE("a failure code: the server's text");
        // The reply carries a valid award beside the code, which shows that the code is looked at
        // first and nothing spins.
        ASSERT_NO_FATAL_FAILURE(drawOnce({award(page->m_vGifts[0])}, 4002));
        EXPECT_EQ(okDialogText(page), "操作失败，错误码：4002");
        EXPECT_EQ(page->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(h->m_nInputLockCount, 0);
        // Closed here so that the dialogs checked later are new ones.
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(page));
    }
    {
        SCOPED_TRACE("a prize on the tenth row of a ten-row wheel");
        data->m_stConfData.consumeActives[0].activeId = F::kTenGiftsId;
        ASSERT_NO_FATAL_FAILURE(reload(page));
        ASSERT_EQ(page->m_vGifts.size(), 10u);
        // Index 9 is found in the ten gifts but lies past the last slot, so it is refused like an
        // award that was not found.
        ASSERT_NO_FATAL_FAILURE(drawOnce({award(page->m_vGifts[9])}));
        EXPECT_EQ(toast(), "DesPos error");
        EXPECT_EQ(h->m_nInputLockCount, 0);
        // Puts the eight-prize wheel back for the cases that follow.
        data->m_stConfData.consumeActives[0].activeId = F::kConsumeId;
        ASSERT_NO_FATAL_FAILURE(reload(page));
    }
    {
        SCOPED_TRACE("ten draws: the award panel, a reload and the messages, no spin");
        std::vector<ORVL::TAwardCF> ten;
        // Five prizes, each granted twice: the panel has to list ten entries and not merge equal
        // ones.
        for (int i = 0; i < 10; ++i)
            ten.push_back(award(page->m_vGifts[static_cast<size_t>(i % 5)]));
        answerDraw(false, ten);
        const size_t msgs = screen.requestsOf(CMD_LOAD_WORLD_MSG).size();
        ASSERT_NO_FATAL_FAILURE(tapPage(page, HubTurntableScene::kTenDrawSprite));
        ASSERT_TRUE(settle());
        const auto draws = screen.requestsOf(CMD_TURN_TABLE_GIFT);
        ORVL::TDrawConsumeActiveGiftParamIn in;
        ProtocolData::stringDecode(draws.back().params, in);
        // The field that a single draw leaves out.
        EXPECT_EQ(in.times, 10);
        CCommAwardPanel* panel = page->m_pAwardPanel;
        // The award panel sits on the page, whereas the result panel of a single draw sits on the
        // hub.
        EXPECT_TRUE(page->hasPopComponent(panel)) << "on the consume page itself";
        EXPECT_NE(screen.joinedTexts(panel).find("本次共抽取了 10 次"), std::string::npos);
        EXPECT_EQ(panel->m_pList->m_vItems.size(), 5u) << "ten awards, two to a row";
        EXPECT_EQ(screen.requestsOf(CMD_LOAD_WORLD_MSG).size(), msgs + 1);
        EXPECT_EQ(h->m_nInputLockCount, 0);
        EXPECT_FALSE(page->m_pMarker->isVisible());
        // The wheel has been reloaded after the draws and shows its cells again.
        EXPECT_EQ(page->m_vPrizeCells.size(), 8u);
        page->removePopComponent(panel);
    }
    for (int cmd : {CMD_LOAD_WORLD_MSG, CMD_REFRESH_CHARGE_INFO}) {
        SCOPED_TRACE(cmd);
        // A text that no reload would produce. If the failed reply still caused the page to
        // reload, the cost would replace it.
        page->m_pCostText->setString("kept");
        if (cmd == CMD_LOAD_WORLD_MSG) {
            answerMsgs({}, 4003);
            // Calls the timer's callback directly instead of waiting 20 s for it.
            page->loadMsgCallBack(0.0f);
        } else {
            answerCharge(4003);
            page->onRequestRefreshChargeInfo();
        }
        ASSERT_TRUE(settle());
        EXPECT_EQ(okDialogText(page), "操作失败，错误码：4003");
        EXPECT_EQ(ScreenHarness::labelText(page->m_pCostText), "kept") << "the shown content stays";
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(page));
    }
}

// Closing the result panel after the super value card: the dialog when the card
// was never drawn, the toast when its last draw is not before its start; the
// charge turntable's panel on the hub with "再充值" and its own cells.
TEST_F(HubTurntables, TheResultPanelsCloseAndTheSuperCard) {
    // The hub is opened on the consume page first, and the charge page is then reached by its tab,
    // as a player would do.
    HubTurntableScene* consume = open(SUB_TURNTABLE);
    ASSERT_NE(consume, nullptr);
    tapTab(hub(), SUB_CHARGE_TURNTABLE);
    ASSERT_TRUE(settle());
    auto* page = dynamic_cast<ChargeTurntableScene*>(hub()->m_pCurSubScene);
    ASSERT_NE(page, nullptr);
    // Makes sure that slot 0 holds the super card, on which the rows below depend.
    ASSERT_EQ(page->m_vGifts[0].awardId, F::kSuperCard);
    auto& card = data->m_stLoginData.vipCard;
    // One state of the card and what closing the panel should raise. In each row exactly one of
    // the two texts is filled in: the dialog when last < begin, the toast otherwise.
    struct Row {
        const char* name;
        int32_t begin, last;
        const char* dialog;
        const char* toast;
    } rows[] = {
        {"never drawn", 100, 0, "你开启了超值特权，每日可领100元宝，持续7天", ""},
        {"drawn before the card's start", 100, 99, "你开启了超值特权，每日可领100元宝，持续7天", ""},
        {"drawn at its start", 100, 100, "", "你的超值卡特权时间延长了!"},
        {"drawn at INT32_MAX", INT32_MIN, INT32_MAX, "", "你的超值卡特权时间延长了!"},
        {"drawn at INT32_MIN", INT32_MAX, INT32_MIN, "你开启了超值特权，每日可领100元宝，持续7天", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The last two rows set the times to opposite ends of int32_t. A check by subtraction
        // would overflow there, while a plain comparison gives the right answer.
        card.beginTime = row.begin;
        card.lastDrawTime = row.last;
        // Removes the dialog of the row before, if it had one, since it would cover the draw
        // button and satisfy the next text check.
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(page));
        Toast::hide();
        answerDraw(true, {award(page->m_vGifts[0])});
        ASSERT_NO_FATAL_FAILURE(tapPage(page, HubTurntableScene::kOneDrawSprite));
        ASSERT_TRUE(untilResult(page));
        auto* ret = dynamic_cast<ChargeTurntableRet*>(page->m_pResultPanel);
        ASSERT_NE(ret, nullptr);
        EXPECT_EQ(ScreenHarness::labelText(ret->m_pNameText), "超值卡 x1");
        EXPECT_EQ(ScreenHarness::labelText(ret->m_pNeedText), "40");
        EXPECT_NE(screen.joinedTexts(ret).find("再充值"), std::string::npos);
        // Lets the message request sent at the effect's end finish before the panel is closed.
        ASSERT_TRUE(settle());
        ASSERT_NO_FATAL_FAILURE(tapPanel(ret, 1));
        EXPECT_FALSE(hub()->hasPopComponent(ret));
        // Read after the panel has closed, because the dialog or toast is raised by closing it and
        // not by the draw.
        EXPECT_EQ(okDialogText(page), row.dialog);
        EXPECT_EQ(toast(), row.toast);
        EXPECT_EQ(page->m_vPrizeCells.size(), 8u) << "reloaded";
    }
    {
        SCOPED_TRACE("another prize: neither");
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(page));
        Toast::hide();
        // Slot 2 is an ordinary prize, and the card's times are still those of the last row, so
        // the silence is due to the prize.
        answerDraw(true, {award(page->m_vGifts[2])});
        ASSERT_NO_FATAL_FAILURE(tapPage(page, HubTurntableScene::kOneDrawSprite));
        ASSERT_TRUE(untilResult(page));
        ASSERT_NO_FATAL_FAILURE(tapPanel(page->m_pResultPanel, 0));
        EXPECT_EQ(okDialogText(page), "");
        EXPECT_EQ(toast(), "");
    }
}

// A cell's tap opens the detail of its award on the hub, each pop-up made once.
TEST_F(HubTurntables, PrizeCellsOpenTheirDetailOnTheHub) {
    HubTurntableScene* page = open(SUB_TURNTABLE);
    ASSERT_NE(page, nullptr);
    CBuisinessScene* h = hub();
    // Takes null as not shown, because a pop-up is made at its first use and its pointer is empty
    // until then.
    auto shownOnHub = [&](Component* panel) { return panel != nullptr && h->hasPopComponent(panel); };
    {
        SCOPED_TRACE("a general");
        ASSERT_NO_FATAL_FAILURE(tapCell(page, 5));
        EXPECT_TRUE(shownOnHub(page->m_pGeneralInfoPanel));
        // Taken off again, so that the next cell can be tapped and a pop-up found on the hub is a
        // new showing.
        h->removePopComponent(page->m_pGeneralInfoPanel);
    }
    {
        SCOPED_TRACE("an equipment with its row");
        ASSERT_NO_FATAL_FAILURE(tapCell(page, 6));
        EXPECT_TRUE(shownOnHub(page->m_pEquipInfoPanel));
        h->removePopComponent(page->m_pEquipInfoPanel);
    }
    {
        SCOPED_TRACE("a beauty");
        ASSERT_NO_FATAL_FAILURE(tapCell(page, 7));
        // The cast also checks the type: a panel of another class becomes null and fails the next
        // line.
        auto* beauty = dynamic_cast<PonyRollPopPanel*>(page->m_pBeautyPanel);
        EXPECT_TRUE(shownOnHub(beauty));
        h->removePopComponent(beauty);
    }
    {
        SCOPED_TRACE("an item, twice: one panel");
        ASSERT_NO_FATAL_FAILURE(tapCell(page, 0));
        CItemDetailPanel* first = page->m_pItemDetailPanel;
        EXPECT_TRUE(shownOnHub(first));
        h->removePopComponent(first);
        // A different item from before, so the one panel is filled again with new content instead
        // of a second being built.
        ASSERT_NO_FATAL_FAILURE(tapCell(page, 1));
        EXPECT_EQ(page->m_pItemDetailPanel, first);
        EXPECT_TRUE(shownOnHub(first));
        h->removePopComponent(first);
    }
    {
        SCOPED_TRACE("an equipment without a row: nothing");
        // Moves the award to an equipment id that the configuration does not know; the reload then
        // binds the cell to it.
        data->m_stConfData.consumeActiveGifts[F::kConsumeId][6].awardId = F::kEquipment + 50;
        ASSERT_NO_FATAL_FAILURE(reload(page));
        // The panel made by the earlier equipment case, kept to show that the failed lookup
        // neither opens nor replaces it.
        EquipInfoPanel* before = page->m_pEquipInfoPanel;
        ASSERT_NO_FATAL_FAILURE(tapCell(page, 6));
        EXPECT_FALSE(shownOnHub(page->m_pEquipInfoPanel));
        EXPECT_EQ(page->m_pEquipInfoPanel, before);
    }
}

// Messages of the turntables' template are listed last on top with the end in view.
TEST_F(HubTurntables, WinnersMessagesListTheirTemplateLastOnTop) {
    HubTurntableScene* page = open(SUB_TURNTABLE);
    ASSERT_NE(page, nullptr);
    std::vector<ORVL::TWorldMsg> msgs;
    for (int i = 0; i < 12; ++i)
        msgs.push_back(F::worldMsg(F::kMsgTemplate, "侠客" + std::to_string(i), F::prizeName(F::kFirstPrize + i % 8)));
    // Placed between two valid messages, so the filter has to skip it and carry on rather than
    // stop.
    msgs.insert(msgs.begin() + 1, F::worldMsg(F::kOtherChannelTemplate, "别人", "铜钱"));
    msgs.push_back(F::worldMsg(F::kOtherKindTemplate, "别人", "铜钱"));
    // An id without any template: the lookup fails and the message is left out.
    msgs.push_back(F::worldMsg(F::kMsgTemplate + 90, "无名", "铜钱"));
    answerMsgs(msgs);
    page->loadMsgCallBack(0.0f);
    ASSERT_TRUE(settle());
    // Twelve of the fifteen messages remain; the wrong channel, the wrong kind and the unknown
    // template are gone.
    ASSERT_EQ(page->m_vMsgTexts.size(), 12u) << "only template 481 on channel 14";
    EXPECT_EQ(page->m_vMsgTexts[0], "『侠客0』在转盘中抽中了" + F::prizeName(F::kFirstPrize));
    List* list = page->m_pMsgList;
    ASSERT_EQ(list->m_vItems.size(), 12u);
    // The texts keep the order of the reply, while the list is filled in reverse, so its first row
    // shows the last text.
    EXPECT_EQ(ScreenHarness::labelText(dynamic_cast<StringItem*>(list->m_vItems.front())), page->m_vMsgTexts.back());
    EXPECT_EQ(ScreenHarness::labelText(dynamic_cast<StringItem*>(list->m_vItems.back())), page->m_vMsgTexts.front());
    int total = 0;
    for (Component* row : list->m_vItems)
        total += row->getHeight();
    // A precondition of the next check: if the rows fitted, the view would have nowhere to scroll
    // and would prove nothing.
    ASSERT_GT(total, list->getHeight()) << "twelve rows overflow the list";
    // The content's height less the visible height is the furthest the list can scroll, so its
    // last row, the first message of the reply, is in view.
    EXPECT_EQ(list->m_nViewPortY, total - list->getHeight()) << "the end in view";

    // One row in place of twelve shows that the old rows are removed. It also fits the list, so
    // the offset has to return to 0 and must not turn negative.
    answerMsgs({msgs[0]});
    page->loadMsgCallBack(0.0f);
    ASSERT_TRUE(settle());
    EXPECT_EQ(list->m_vItems.size(), 1u) << "rebuilt";
    EXPECT_EQ(list->m_nViewPortY, 0);
}

} // namespace
} // namespace eventstest
