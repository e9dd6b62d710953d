// The chain activity pages of kinds 4, 5 and 8 inside the events hub, on the
// real client against the stand-in: the count-down, the claim button by the
// claim window (absolute and profile-based) and the record, the claim request
// and its two refusals, each kind's cells, texts and buttons with the replies
// it refreshes on, and the equipment offers sold one after another (283), kept
// as a screenshot.
#include "events_hub_screen.h"

#include <climits>
#include <functional>

#include "BeautyActiveItem.h"
#include "CCommAwardPanel.h"
#include "CItemDetailPanel.h"
#include "ChainActiveScenes.h"
#include "CommandTable.h"
#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "ConfShop.h"
#include "EventMsg.h"
#include "EventsChainFixtures.h"
#include "ImageText.h"
#include "Jce.h"
#include "ProfileDb.h"
#include "RequestRecords.h"
#include "SceneIndex.h"
#include "ShopMsg.h"
#include "StudioDialog.h"

namespace eventstest {
namespace {

using Fx = EventsChainFixtures;

// Fixture for the three tests below. A case calls world(), puts its configuration row and record
// in the data, and only then calls open(), which selects the page's tab and so makes the page read
// them. The tap, claim and frame helpers work on the hub that open() stored in h, so none of them
// can be used before it.
class ChainScreens : public EventsHubScreen {
protected:
    // Id of the extra kind 9 row that open() adds so that there is a second tab to choose first.
    // It has to differ from the ids of the steps under test, or that row would overwrite the one a
    // case has just put in.
    static constexpr int32_t kNeutralStep = 8899;
    void SetUp() override {
        EventsHubScreen::SetUp();
        world();
    }
    // Runs again before each further case inside a test, not just in SetUp. It must come before
    // the case's own changes: it sets createTime back to 0, so a profile-based window prepared
    // earlier would lose its base.
    void world() {
        closeEverything();
        Fx::addConf(data->m_stConfData);
        data->m_stProfile.pveStat.maps[3].passedCount = 5; // the generals' tab
        data->m_stProfile.createTime = 0;
    }
    // Replaces the whole row, so edits made by an earlier case do not leak into the next one. The
    // reference is to the stored row, which lets a case change single fields such as startTime or
    // countdownTime before open().
    ORVL::TChainActiveCF& putStep(int32_t id, int32_t kind) {
        ORVL::TChainActiveCF& s = data->m_stConfData.chainActives[kZone][id];
        s = Fx::chainStep(id, kind, kNow);
        return s;
    }
    // Covers the three tested kinds only; anything other than 4 or 5 falls through to the
    // equipment step.
    static int32_t stepOf(int32_t kind) {
        return kind == 4 ? Fx::kFengLiuStep : kind == 5 ? Fx::kGeneralStep : Fx::kEquipStep;
    }
    // Writes straight into the profile, as opposed to a record that arrives with a reply. A page
    // already shown is opened again afterwards to take it in.
    void setRecord(int32_t id, int32_t state, bool claimed, int32_t progress) {
        data->m_stProfile.chainActives[id] = Fx::record(id, state, claimed, progress);
    }
    // The hub on the kind's tab, the page refreshed by its selection: the hub
    // does not show the page on show anew, so a cost-item tab is chosen first.
    ChainActivePage* open(int32_t kind) {
        // The tab index is the kind plus 8, so kinds 4, 5 and 8 are looked up at 12, 13 and 16.
        // The neutral row has to be in the configuration before showHub(), since both tabs are
        // checked right after it. The result is null when a tab is missing or the selected scene
        // is no ChainActivePage, so callers assert on it.
        data->m_stConfData.chainActives[kZone][kNeutralStep] = EventsFixtures::chainStep(kNeutralStep, 9, kNow);
        h = showHub();
        if (h == nullptr || h->tabAt(kind + 8) == nullptr || h->tabAt(SUB_COST_ITEM) == nullptr) {
            ADD_FAILURE() << "no tab for kind " << kind;
            return nullptr;
        }
        tapTab(h, SUB_COST_ITEM);
        tapTab(h, kind + 8);
        return dynamic_cast<ChainActivePage*>(h->m_pCurSubScene);
    }
    // Sprites are placed relative to their page and the page relative to the hub, so a tap needs
    // the sum of both offsets.
    int originX(SceneBase* p) const { return h->getX() + p->getX(); }
    int originY(SceneBase* p) const { return h->getY() + p->getY(); }
    CSprite* sprite(ChainActivePage* p, int type) { return dynamic_cast<CSprite*>(p->getBaseInLayout(1, type)); }
    // A failed assertion here ends only this helper; the calling test runs on, with the failure
    // recorded. The tick afterwards lets the press take effect before the caller looks at toasts
    // or dialogs.
    void tapSprite(ChainActivePage* p, int type) {
        ASSERT_TRUE(screen.tapSprite(p, type, originX(p), originY(p))) << "no sprite " << type;
        screen.tick();
    }
    // Ticks until the count-down changes, at most two seconds of frames.
    bool secondPasses(ChainActivePage* p) {
        // False means the text stayed the same for all 70 frames, so callers assert on the result
        // before comparing the new text.
        const std::string before = text(p->m_pTimeLabel);
        return screen.tickUntil([&] { return text(p->m_pTimeLabel) != before; }, 70);
    }
    // 280 answered with code 0 (or code) and the step's record as the server now holds it.
    void answerClaim(int32_t id, int code = 0) {
        // Has to be set up before the tap that sends the request. The record travels as Jce bytes
        // in the notify changes under the step's id, with state 2, claimed and progress 10; this
        // is how the profile learns of the claim, as the tests never set claimed themselves after
        // the tap.
        ORVL::TChainActiveAwardParamOut out;
        out.awards.push_back(confAward(1, Fx::kPlainItem, 2));
        out.notify.changes[NOTIFY_CHAIN_ACTIVES][id] = taf::jceBytes(Fx::record(id, 2, true, 10));
        answerRecord(CMD_GET_ACTIVE_AWARD, out, code);
    }
    // The record in the reply is the complete one after the purchase, so the caller must keep the
    // earlier purchases in it: after buying B it holds both A and B.
    void answerBuy(int32_t id, const ORVL::TChainActiveDb& after) {
        ORVL::TBindShopBuyParamOut out;
        out.notify.changes[NOTIFY_CHAIN_ACTIVES][id] = taf::jceBytes(after);
        answerRecord(CMD_BUY_ITEM_ON_ACTIVE, out);
    }
    // The hub's award panel after a granted claim, closed by the back key.
    void closeAwardPanel() {
        ASSERT_NE(h->m_pAwardPanel, nullptr);
        ASSERT_TRUE(h->hasPopComponent(h->m_pAwardPanel)) << "the hub shows the awards";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(h->hasPopComponent(h->m_pAwardPanel));
    }
    // The dialog pointer is taken before the tap and not used after it, because closing must leave
    // m_pOkDialog null; only the page's own field is checked then.
    void closeOkDialog(SceneBase* p) {
        StudioDialog* ok = p->m_pOkDialog;
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(screen.tapSprite(ok, 1, ok->getX(), ok->getY()));
        screen.tick();
        EXPECT_EQ(p->m_pOkDialog, nullptr);
    }
    // Takes the sprite type from the page's look, as the claim button is sprite 1 for kind 4 but 0
    // for kinds 5 and 8. A missing sprite gives -1, so the comparison fails instead of a null
    // pointer being followed.
    int claimFrame(ChainActivePage* p) {
        CSprite* claim = sprite(p, p->m_look.claimSprite);
        return claim != nullptr ? claim->GetSubIndex() : -1;
    }

    // Set by each open() and null before the first one. The offset helpers follow it without a
    // check.
    CBuisinessScene* h = nullptr;
};

TEST_F(ChainScreens, TheCountDownReadsDaysToSecondsAndChangesOnlyOnceASecond) {
    // The count-down is first written about a second after the showing: at kNow + 1.
    const int64_t at = kNow + 1;
    const struct {
        const char* name;
        int64_t end; // tag 12; INT64_MIN: 0
        const char* text;
    } rows[] = {
        {"tag 12 at 0", INT64_MIN, "00天00时00分00秒"},
        {"ended", kNow - 10, "00天00时00分00秒"},
        {"90061 s left", at + 90061, "01天01时01分01秒"},
        {"100 days and 5 s", at + 100 * 86400 + 5, "100天00时00分05秒"},
        {"INT32_MAX", INT32_MAX, "4051天11时14分06秒"},
        {"INT32_MIN", INT32_MIN, "00天00时00分00秒"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        atStartOfSecond();
        world();
        // INT64_MIN lies outside the field's range and serves as a marker for a plain 0, which
        // keeps it apart from the real INT32_MIN row.
        putStep(Fx::kFengLiuStep, 4).countdownTime = row.end == INT64_MIN ? 0 : static_cast<int32_t>(row.end);
        ChainActivePage* p = open(4);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(screen.tickUntil([&] { return text(p->m_pTimeLabel) == row.text; }, 70)) << text(p->m_pTimeLabel);
    }
    {
        SCOPED_TRACE("the text moves on a second at a time");
        atStartOfSecond();
        world();
        putStep(Fx::kFengLiuStep, 4).countdownTime = static_cast<int32_t>(at + 90061);
        ChainActivePage* p = open(4);
        ASSERT_NE(p, nullptr);
        // Fifteen frames stay below one second, given that 70 frames make about two, so the first
        // write has not happened yet. The zero text expected next is also what the last table row
        // ends with; keep a zero row last when adding rows.
        screen.tick(15);
        EXPECT_EQ(text(p->m_pTimeLabel), "00天00时00分00秒") << "the last row's text until a second passed";
        ASSERT_TRUE(secondPasses(p));
        EXPECT_EQ(text(p->m_pTimeLabel), "01天01时01分01秒");
        // Ten more frames within the same second must leave the text alone; only the next change
        // of second takes it from 01 to 00.
        screen.tick(10);
        EXPECT_EQ(text(p->m_pTimeLabel), "01天01时01分01秒");
        ASSERT_TRUE(secondPasses(p));
        EXPECT_EQ(text(p->m_pTimeLabel), "01天01时01分00秒");
    }
}

TEST_F(ChainScreens, TheClaimButtonFollowsTheWindowAndTheRecord) {
    {
        SCOPED_TRACE("no record: progress 0, not yet, and an all-zero record made");
        putStep(Fx::kFengLiuStep, 4);
        ChainActivePage* p = open(4);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(text(p->m_pProgressLabel), "已缠绵红颜 0 个");
        EXPECT_EQ(claimFrame(p), ChainActivePage::kClaimNotYet);
        EXPECT_FALSE(sprite(p, 1)->isFocusable());
        // Nothing in this case put a record in, so the entry found here was made by showing the
        // page.
        ASSERT_EQ(data->m_stProfile.chainActives.count(Fx::kFengLiuStep), 1u);
        const ORVL::TChainActiveDb& made = data->m_stProfile.chainActives.at(Fx::kFengLiuStep);
        EXPECT_EQ(made.aux0, 0);
        EXPECT_EQ(made.state, 0);
        EXPECT_FALSE(made.claimed);
        EXPECT_EQ(made.progress, 0);
    }
    {
        SCOPED_TRACE("reached and claimed: frame 2, not pressable");
        world();
        putStep(Fx::kFengLiuStep, 4);
        setRecord(Fx::kFengLiuStep, 2, true, 10);
        ChainActivePage* p = open(4);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(claimFrame(p), ChainActivePage::kClaimTaken);
        EXPECT_FALSE(sprite(p, 1)->isFocusable());
        EXPECT_FALSE(sprite(p, 1)->m_bPressEffect);
    }
    {
        SCOPED_TRACE("reached, unclaimed: the claim tells the hub and sends 280 with the waiting dialog");
        world();
        putStep(Fx::kFengLiuStep, 4);
        setRecord(Fx::kFengLiuStep, 2, false, 10);
        ChainActivePage* p = open(4);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(claimFrame(p), ChainActivePage::kClaimActive);
        EXPECT_TRUE(sprite(p, 1)->isFocusable());
        EXPECT_TRUE(sprite(p, 1)->m_bPressEffect);
        // The reply is set before the tap. The waiting dialog is checked between the tap and
        // settle(), the only stretch in which it is up; after settle() it must be gone.
        answerClaim(Fx::kFengLiuStep);
        const size_t before = screen.requestsOf(CMD_GET_ACTIVE_AWARD).size();
        tapSprite(p, 1);
        EXPECT_EQ(h->m_nAwardChainType, 4);
        EXPECT_EQ(h->m_nAwardActiveId, Fx::kFengLiuStep);
        EXPECT_NE(h->m_pWaitingDialog, nullptr);
        ASSERT_TRUE(settle());
        ASSERT_EQ(screen.requestsOf(CMD_GET_ACTIVE_AWARD).size(), before + 1);
        const auto in = screentest::lastRequestRecord<ORVL::TChainActiveAwardParamIn>(screen, CMD_GET_ACTIVE_AWARD);
        EXPECT_EQ(in.uid, "10001");
        EXPECT_EQ(in.activeId, Fx::kFengLiuStep);
        EXPECT_EQ(h->m_pWaitingDialog, nullptr);
        EXPECT_EQ(claimFrame(p), ChainActivePage::kClaimTaken) << "kind 4 refreshes on 280";
        closeAwardPanel();
    }
    {
        SCOPED_TRACE("at exactly the resolved start: refused, then frame 3");
        world();
        putStep(Fx::kFengLiuStep, 4).startTime = static_cast<int32_t>(kNow + 5);
        setRecord(Fx::kFengLiuStep, 2, false, 10);
        // The start is kNow + 5, so at kNow + 6 the window is open and the button active. The
        // clock then goes back to exactly kNow + 5 without a refresh: the button still looks
        // active, but the press checks the time again and refuses. The start itself is therefore
        // outside the window, and opening the page anew shows the not-yet frame.
        setServerNow(kNow + 6);
        ChainActivePage* p = open(4);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(claimFrame(p), ChainActivePage::kClaimActive);
        const size_t before = screen.requestsOf(CMD_GET_ACTIVE_AWARD).size();
        atStartOfSecond(kNow + 5);
        tapSprite(p, 1);
        EXPECT_EQ(toast(), "不在活动期间，无法领取奖励");
        EXPECT_EQ(screen.requestsOf(CMD_GET_ACTIVE_AWARD).size(), before);
        p = open(4);
        EXPECT_EQ(claimFrame(p), ChainActivePage::kClaimNotYet);
    }
    {
        SCOPED_TRACE("relative to the profile: claimable until T + 86400, exclusive");
        // Chosen so that base + 86399 is exactly kNow: the last claimable second is kNow and the
        // first refused one is kNow + 1.
        const int64_t base = kNow - 86400 + 1;
        world();
        // Must follow world(), which clears createTime. The window of the relative step is counted
        // from this value.
        data->m_stProfile.createTime = static_cast<int32_t>(base);
        data->m_stConfData.chainActives[kZone][Fx::kFengLiuStep] = Fx::relativeStep(Fx::kFengLiuStep, 4, 86400);
        setRecord(Fx::kFengLiuStep, 2, false, 10);
        atStartOfSecond(base + 86399);
        ChainActivePage* p = open(4);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(claimFrame(p), ChainActivePage::kClaimActive) << "at T + 86399";
        // The page is not opened again, so the button is still the active one from a second
        // earlier; the refusal comes from the check made on the press.
        atStartOfSecond(base + 86400);
        const size_t before = screen.requestsOf(CMD_GET_ACTIVE_AWARD).size();
        tapSprite(p, 1);
        EXPECT_EQ(toast(), "不在活动期间，无法领取奖励") << "at T + 86400";
        EXPECT_EQ(screen.requestsOf(CMD_GET_ACTIVE_AWARD).size(), before);
    }
}

TEST_F(ChainScreens, EachKindShowsItsCellsTextsAndButtonsAndRefreshesOnItsReply) {
    // One row per kind. The packet has six entries but a page shows only as many as it has cells,
    // three or four. claim and second are sprite types in the page's layout, and second is the
    // shop button for kind 5. refreshesOn280 tells whether the claim button changes as soon as the
    // claim is answered.
    const struct {
        int32_t kind;
        size_t cells;
        const char* progress;
        const char* target;
        int claim, second;
        bool refreshesOn280;
    } rows[] = {
        {4, 3, "已缠绵红颜 3 个", "10", 1, 3, true},
        {5, 4, "3/10次", "10", 0, 1, true},
        {8, 4, "3件", "持有10件", 0, 4, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        atStartOfSecond();
        world();
        const int32_t id = stepOf(row.kind);
        putStep(id, row.kind);
        // State 1 with progress 3 is a step under way: the progress texts show the 3, and the
        // claim button stays on its not-yet frame.
        setRecord(id, 1, false, 3);
        ChainActivePage* p = open(row.kind);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->m_vAwardItems.size(), row.cells) << "a packet of six entries";
        for (size_t i = 0; i < row.cells; ++i) {
            EXPECT_EQ(p->m_vAwardItems[i]->m_pGrandFather, h);
            // Cells are matched to layout bases of type 0, numbered upwards from firstCellBase,
            // while the buttons are type 1. Cell i must sit exactly on base firstCellBase + i.
            CABase* base = p->getBaseInLayout(0, p->m_look.firstCellBase + static_cast<int>(i));
            ASSERT_NE(base, nullptr);
            EXPECT_EQ(p->m_vAwardItems[i]->getX(), base->getX());
            EXPECT_EQ(p->m_vAwardItems[i]->getY(), base->getY());
        }
        EXPECT_EQ(p->m_vAwardItems[0]->m_stItemInfo.itemId, Fx::kGeneralItem);
        EXPECT_EQ(text(p->m_pProgressLabel), row.progress);
        EXPECT_EQ(ScreenHarness::labelText(p->m_pTargetLabel), row.target);
        if (row.kind == 4) {
            EXPECT_EQ(text(p->m_pGiftNameLabel), "风流礼包");
            screen.setPixels(true);
            screen.tick(2);
            const auto shot = screen.shoot("chain_fengliu_page", "events");
            screen.setPixels(false);
            EXPECT_TRUE(shot.ok()) << shot.problem;
        }
        EXPECT_EQ(claimFrame(p), ChainActivePage::kClaimNotYet) << "not reached";
        // Kind 5 shows one of its two buttons at a time, depending on whether the step is reached;
        // the other kinds show both throughout.
        if (row.kind == 5) {
            EXPECT_FALSE(sprite(p, row.claim)->isVisible()) << "not reached: the shop button instead";
            EXPECT_TRUE(sprite(p, row.second)->isVisible());
        } else {
            EXPECT_TRUE(sprite(p, row.claim)->isVisible());
            EXPECT_TRUE(sprite(p, row.second)->isVisible());
        }

        // State 2 without claimed is the claimable record. The page is opened again because the
        // profile was changed directly, with no reply to refresh on.
        setRecord(id, 2, false, 10);
        p = open(row.kind);
        EXPECT_EQ(claimFrame(p), ChainActivePage::kClaimActive);
        EXPECT_TRUE(sprite(p, row.claim)->isVisible());
        if (row.kind == 5)
            EXPECT_FALSE(sprite(p, row.second)->isVisible()) << "reached: the claim button instead";

        // First the refusal: code 3 with an empty record. Its text comes from the configuration,
        // so the message for code 3 has to be added before the tap. The refusal leaves the record
        // unclaimed, which lets the same button be used for the granted claim below.
        screen.server()->scenario().setReply(
            CMD_GET_ACTIVE_AWARD,
            standin::recordReply(CMD_GET_ACTIVE_AWARD, ORVL::TChainActiveAwardParamOut(), 3).reply);
        data->m_stConfData = ConfBuilder(data->m_stConfData).errorMessage(3, "奖励已领完").build();
        tapSprite(p, row.claim);
        ASSERT_TRUE(settle());
        ASSERT_NE(p->m_pOkDialog, nullptr) << "a refused claim shows the server's text";
        EXPECT_NE(screen.joinedTexts(p->m_pOkDialog).find("奖励已领完"), std::string::npos);
        EXPECT_EQ(claimFrame(p), ChainActivePage::kClaimActive) << "and changes nothing";
        closeOkDialog(p);

        // Replaces the refusing reply with a granting one, so the next tap on the same page goes
        // through.
        answerClaim(id);
        const size_t sent = screen.requestsOf(CMD_GET_ACTIVE_AWARD).size();
        tapSprite(p, row.claim);
        ASSERT_TRUE(settle());
        ASSERT_EQ(screen.requestsOf(CMD_GET_ACTIVE_AWARD).size(), sent + 1);
        ASSERT_TRUE(data->m_stProfile.chainActives.at(id).claimed) << "the reply's record";
        closeAwardPanel();
        // The profile holds the claimed record for all kinds by now, but kind 8 does not redraw on
        // 280 and keeps the active frame. Its button can therefore be pressed once more, and the
        // press has to be stopped by the record: a toast and no second request.
        EXPECT_EQ(claimFrame(p), row.refreshesOn280 ? ChainActivePage::kClaimTaken : ChainActivePage::kClaimActive);
        if (!row.refreshesOn280) {
            const size_t before = screen.requestsOf(CMD_GET_ACTIVE_AWARD).size();
            tapSprite(p, row.claim);
            EXPECT_EQ(toast(), "少侠已经领取了该奖励，不能重复领取！");
            EXPECT_EQ(screen.requestsOf(CMD_GET_ACTIVE_AWARD).size(), before) << "no request";
        }
        // After the claim kind 5 keeps the claim button, now on its taken frame, and does not go
        // back to the shop button.
        if (row.kind == 5) {
            EXPECT_TRUE(sprite(p, row.claim)->isVisible());
            EXPECT_FALSE(sprite(p, row.second)->isVisible());
        }
    }
    {
        SCOPED_TRACE("kind 5 outside its window hides both buttons");
        world();
        // The record is reached and unclaimed, so only the start ten seconds ahead can be what
        // hides the buttons.
        putStep(Fx::kGeneralStep, 5).startTime = static_cast<int32_t>(kNow + 10);
        setRecord(Fx::kGeneralStep, 2, false, 10);
        ChainActivePage* p = open(5);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(sprite(p, 0)->isVisible());
        EXPECT_FALSE(sprite(p, 1)->isVisible());
    }
    {
        SCOPED_TRACE("an open step without a row keeps the copy shown");
        world();
        putStep(Fx::kFengLiuStep, 4);
        ChainActivePage* p = open(4);
        ASSERT_NE(p, nullptr);
        // With the row gone, refresh() finds nothing to copy. The page must go on with its own
        // m_stChainActive and its three cells rather than emptying itself.
        data->m_stConfData.chainActives[kZone].erase(Fx::kFengLiuStep);
        p->refresh();
        EXPECT_EQ(p->m_stChainActive.activeId, Fx::kFengLiuStep);
        EXPECT_EQ(p->m_vAwardItems.size(), 3u);
    }
}

TEST_F(ChainScreens, TheEquipmentOffersSellOneAfterAnother) {
    // The three offers have consecutive ids, and their items run in step with them from
    // kPlainItem; the name check further down relies on this.
    const int32_t a = Fx::kOfferA, b = Fx::kOfferA + 1, c = Fx::kOfferA + 2;
    // Each row edits the fresh step and record before the page opens. auxMap5 maps an offer id to
    // its purchases, and the current offer is the first in order without one: with only B bought
    // it is A, although the count already says 1/3. The count is bought over all offers.
    const struct {
        const char* name;
        std::function<void(ORVL::TChainActiveCF&, ORVL::TChainActiveDb&)> world;
        int32_t current; // the offer chosen, 0 for none
        bool selling;
        const char* count;
        const char* regular;
        const char* price;
    } rows[] = {
        {"A bought", [&](ORVL::TChainActiveCF&, ORVL::TChainActiveDb& db) { db.auxMap5[a] = 1; }, b, true, "1/3", "400",
         "200"},
        {"only B bought", [&](ORVL::TChainActiveCF&, ORVL::TChainActiveDb& db) { db.auxMap5[b] = 1; }, a, true, "1/3",
         "200", "100"},
        {"all bought",
         [&](ORVL::TChainActiveCF&, ORVL::TChainActiveDb& db) {
             db.auxMap5 = {{a, 1}, {b, 1}, {c, 1}};
         },
         0, false, "3/3", "0", "0"},
        {"no offers", [](ORVL::TChainActiveCF& s, ORVL::TChainActiveDb&) { s.bindShops.clear(); }, 0, false, "0/0", "0",
         "0"},
        {"no record from the server", [](ORVL::TChainActiveCF&, ORVL::TChainActiveDb& db) { db.aux0 = 0; }, 0, false,
         "0/3", "0", "0"},
        {"the first offer not buyable",
         [](ORVL::TChainActiveCF& s, ORVL::TChainActiveDb&) { s.bindShops[0].value4 = 0; }, a, false, "0/3", "0", "0"},
        {"prices at the int32 ends",
         [](ORVL::TChainActiveCF& s, ORVL::TChainActiveDb&) {
             // value2 is the regular price and value3 the current one, as the two expected texts
             // show. Both ends of the range must print unchanged, sign included.
             s.bindShops[0].value2 = INT32_MAX;
             s.bindShops[0].value3 = INT32_MIN;
         },
         a, true, "0/3", "2147483647", "-2147483648"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        atStartOfSecond();
        world();
        ORVL::TChainActiveCF& step = putStep(Fx::kEquipStep, 8);
        // Here db refers to the profile's own record, so the row's edit takes effect in place. The
        // assignment after it wipes what the previous row left in auxMap5.
        ORVL::TChainActiveDb& db = data->m_stProfile.chainActives[Fx::kEquipStep];
        db = Fx::record(Fx::kEquipStep, 1, false, 0);
        row.world(step, db);
        auto* p = dynamic_cast<EquipActiveScene*>(open(8));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_stCurOffer.goodsId, row.current);
        EXPECT_EQ(text(p->m_pOfferCountLabel), row.count);
        EXPECT_EQ(text(p->m_pRegularPriceLabel), row.regular);
        EXPECT_EQ(text(p->m_pCurrentPriceLabel), row.price);
        const bool selling = row.selling;
        EXPECT_EQ(sprite(p, EquipActiveScene::kBuySprite)->isVisible(), selling);
        EXPECT_EQ(p->m_pOfferItem->isVisible(), selling);
        EXPECT_EQ(p->m_pOfferAction->isVisible(), selling);
        if (!selling) {
            EXPECT_EQ(text(p->m_pOfferNameLabel), "已售完");
            continue;
        }
        // For offer B this gives kPlainItem + 1, the item that belongs to the second offer.
        const int32_t item = Fx::kPlainItem + (row.current - Fx::kOfferA);
        EXPECT_EQ(text(p->m_pOfferNameLabel), Fx::itemName(item));
        EXPECT_EQ(p->m_pOfferItem->m_stItemInfo.itemId, item);
        EXPECT_EQ(text(p->m_pOfferItem->m_pCountLabel), "1") << "one whatever the offer";
        EXPECT_EQ(p->m_pOfferItem->m_pGrandFather, h);
    }
    {
        SCOPED_TRACE("buying: 283 with the step and the offer, then the next offer");
        atStartOfSecond();
        world();
        putStep(Fx::kEquipStep, 8);
        // Unlike in the table above, db is a copy that stands for the server's state. Adding a
        // purchase to it later does not touch the profile; the page can learn of it only through
        // the reply of 283.
        ORVL::TChainActiveDb db = Fx::record(Fx::kEquipStep, 1, false, 0);
        db.auxMap5 = {{a, 1}};
        data->m_stProfile.chainActives[Fx::kEquipStep] = db;
        auto* p = dynamic_cast<EquipActiveScene*>(open(8));
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->m_stCurOffer.goodsId, b);
        db.auxMap5[b] = 1;
        answerBuy(Fx::kEquipStep, db);
        tapSprite(p, EquipActiveScene::kBuySprite);
        EXPECT_NE(h->m_pWaitingDialog, nullptr);
        ASSERT_TRUE(settle());
        const auto in = screentest::lastRequestRecord<ORVL::TBindShopBuyParamIn>(screen, CMD_BUY_ITEM_ON_ACTIVE);
        EXPECT_EQ(in.uid, "10001");
        // The request must carry both ids, the step and the offer that was current when the button
        // was pressed. After the reply the page has already moved on to C.
        EXPECT_EQ(in.activeId, Fx::kEquipStep);
        EXPECT_EQ(in.offerId, b);
        EXPECT_EQ(toast(), "购买成功");
        EXPECT_EQ(p->m_stCurOffer.goodsId, c);
        EXPECT_EQ(text(p->m_pOfferCountLabel), "2/3");

        BeautyActiveItem* cell = p->m_pOfferItem;
        // The icon lies inside the cell and the cell inside the page, so the cell's own position
        // is added to the page's offset.
        ASSERT_TRUE(screen.tapComponent(cell->m_pIcon, originX(p) + cell->getX(), originY(p) + cell->getY()));
        screen.tick();
        ASSERT_NE(cell->m_pItemDetailPanel, nullptr) << "the offer's item opens its detail";
        EXPECT_TRUE(h->hasPopComponent(cell->m_pItemDetailPanel)) << "on the hub";
        // The detail panel is closed again before the screenshot and the second purchase.
        cell->m_pItemDetailPanel->hide();

        screen.setPixels(true);
        screen.tick(2);
        const auto shot = screen.shoot("chain_equip_offer", "events");
        screen.setPixels(false);
        EXPECT_TRUE(shot.ok()) << shot.problem;

        // The last offer: once C is in the record too, there is no current offer, so goodsId falls
        // to 0, the prices read 0 and the buy button goes, the same end state as the "all bought"
        // row but reached through a reply.
        db.auxMap5[c] = 1;
        answerBuy(Fx::kEquipStep, db);
        tapSprite(p, EquipActiveScene::kBuySprite);
        ASSERT_TRUE(settle());
        EXPECT_EQ(screentest::lastRequestRecord<ORVL::TBindShopBuyParamIn>(screen, CMD_BUY_ITEM_ON_ACTIVE).offerId, c);
        EXPECT_EQ(p->m_stCurOffer.goodsId, 0);
        EXPECT_EQ(text(p->m_pOfferNameLabel), "已售完");
        EXPECT_EQ(text(p->m_pRegularPriceLabel), "0");
        EXPECT_EQ(text(p->m_pCurrentPriceLabel), "0");
        EXPECT_EQ(text(p->m_pOfferCountLabel), "3/3");
        EXPECT_FALSE(sprite(p, EquipActiveScene::kBuySprite)->isVisible());
    }
}

} // namespace
} // namespace eventstest
