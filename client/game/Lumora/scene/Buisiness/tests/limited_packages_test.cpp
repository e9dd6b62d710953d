// The limited packages inside the events hub: the rows before and after the
// stock query, the take button's checks, toasts and frames, the claim with its
// reply (awards, rows, the hub's dots), the package pictures, and the page's
// back sprite.
#include <climits>
#include <string>
#include <vector>

#include "BagDetail.h"
#include "CAction.h"
#include "CCommAwardPanel.h"
#include "ConfBuilder.h"
#include "GiftMsg.h"
#include "TaskMsg.h"
#include "events_sale_screen.h"

namespace eventstest {
namespace {

// Opens the packages page on three gifts. What a row shows comes from two sources, the stock in
// the server's reply and the player's records in the profile, and the helpers below set each of
// them apart.
class LimitedPackages : public EventsSaleScreen {
protected:
    void SetUp() override {
        // The override replaces the base's set-up, so it is called by hand, and first, before the
        // gifts and the announcement are added to the shared data.
        EventsSaleScreen::SetUp();
        openGifts();
        // The announcement's tab beside, to select the packages again.
        data->m_stConfData.scrollMsgs.push_back(EventsFixtures::announcement(3, kNow - 60, kNow + 7200, "公告"));
    }
    // The stock reply of 244 (and of 242 with these awards).
    void answerStock(int32_t first, int32_t second, int32_t third) {
        ORVL::TQueryLimitGiftInfo2ParamOut out;
        out.limitGifts[Sale::kFirstGift].remaining = first;
        out.limitGifts[Sale::kSecondGift].remaining = second;
        out.limitGifts[Sale::kThirdGift].remaining = third;
        // This just prepares the answer. The rows change when the page sends its next query and
        // settle() lets the reply in.
        answerRecord(CMD_QUERY_LIMIT_GIFT, out);
    }
    void tapTake(int32_t giftId) {
        LimitedPackageScene* p = giftPage();
        ASSERT_NE(p, nullptr);
        tapRowSprite(p, p->m_pList, giftRow(giftId), LimitedPackageItem::kGetSprite);
    }
    void tapPicture(int32_t giftId) {
        LimitedPackageScene* p = giftPage();
        ASSERT_NE(p, nullptr);
        LimitedPackageItem* row = giftRow(giftId);
        ASSERT_NE(row, nullptr);
        tapComponentOfRow(p, p->m_pList, row, row->m_pPicture);
    }
    // Writes one record, creating it if the key is new. The key is the record's place in the map
    // and is separate from the gift id. The ready count stays at 1, so the cases turn on status
    // and taken count.
    void record(int32_t key, int32_t giftId, int32_t status, int32_t taken) {
        ORVL::TGiftTaskStatusDb& r = data->m_stProfile.taskLimitGift.giftTasks[key];
        r.giftId = giftId;
        r.status = status;
        r.readyCount = 1;
        r.takenCount = taken;
    }
};

TEST_F(LimitedPackages, TheTakeButtonByStockAndRecord) {
    // No stock answer is prepared yet, so the first showing leaves the rows at their starting
    // state.
    CBuisinessScene* h = showHubAt(SUB_LIMIT_GIFT);
    ASSERT_NE(giftPage(), nullptr);
    {
        SCOPED_TRACE("before any stock: every row at 0 with frame 2, and a take does nothing");
        ASSERT_EQ(giftPage()->m_vRows.size(), 3u);
        for (LimitedPackageItem* row : giftPage()->m_vRows) {
            EXPECT_EQ(text(row->m_pSurplusLabel), "剩余数量：0");
            EXPECT_EQ(frameOf(row->m_pGetButton), 2);
        }
        EXPECT_EQ(text(giftRow(Sale::kFirstGift)->m_pNameLabel), "新手礼包");
        EXPECT_EQ(text(giftRow(Sale::kFirstGift)->m_pConditionLabel), "等级达到10级");
        ASSERT_TRUE(settle());
        // Frame 2 means nothing is left, and such a tap is silent: no toast and no request.
        ASSERT_NO_FATAL_FAILURE(tapTake(Sale::kFirstGift));
        ASSERT_TRUE(settle());
        EXPECT_EQ(toast(), "");
        EXPECT_TRUE(requestsOf(CMD_GET_LIMIT_GIFT).empty());
    }
    // A negative amount for the second gift shows that the label stops at 0 and does not print the
    // server's number.
    answerStock(4, -3, 7);
    // Leaving the tab and coming back makes the page query again, which is what brings the
    // prepared stock into the rows. That is the second query; the first went out when the hub
    // opened.
    ASSERT_NO_FATAL_FAILURE(tapTab(h, SUB_ANNOUNCE));
    ASSERT_NO_FATAL_FAILURE(tapTab(h, SUB_LIMIT_GIFT));
    ASSERT_TRUE(settle());
    {
        SCOPED_TRACE("244 {uid} on showing, bound to the hub; the rows from its stock");
        ASSERT_EQ(requestsOf(CMD_QUERY_LIMIT_GIFT).size(), 2u);
        EXPECT_EQ(recordOf<ORVL::TQueryLimitGiftInfoParamIn>(requestsOf(CMD_QUERY_LIMIT_GIFT)[1]).uid,
                  std::to_string(kUid));
        EXPECT_EQ(text(giftRow(Sale::kFirstGift)->m_pSurplusLabel), "剩余数量：4");
        EXPECT_EQ(text(giftRow(Sale::kSecondGift)->m_pSurplusLabel), "剩余数量：0") << "-3 reads 0";
        EXPECT_EQ(h->m_pWaitingDialog, nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(tapTake(Sale::kSecondGift));
    EXPECT_EQ(toast(), "") << "nothing left: no toast";
    {
        SCOPED_TRACE("the frame table and each take's answer");
        struct Row {
            const char* name;
            int32_t stock;
            // 0 acts like a missing record and names the VIP condition. 2 counts as already taken
            // even with a taken count of 0. 1 and 3 leave the take open as long as the taken count
            // is not above 0.
            int32_t status; // -1: no record
            int32_t taken;
            // 0 is open for taking, 2 has no stock, 3 does not meet the condition and 4 is already
            // taken. Stock is decided first: the last row's record would allow a take, yet its
            // negative stock gives 2.
            int frame;
            bool pressed;
            // A null pointer marks the rows where 242 goes out. An empty string means neither a
            // toast nor a request.
            const char* toast; // empty: 242 is sent
        } rows[] = {
            {"stock 0", 0, 1, 0, 2, false, ""},
            {"no record", 5, -1, 0, 3, false, "领取该礼包需VIP达到3级"},
            {"status 0", 5, 0, 0, 3, false, "领取该礼包需VIP达到3级"},
            {"status 2", 5, 2, 0, 4, false, "少侠该礼包您只能领取1份"},
            {"status 1, taken once", 5, 1, 1, 4, false, "少侠该礼包您只能领取1份"},
            {"status 1, taken INT32_MAX", 5, 1, INT32_MAX, 4, false, "少侠该礼包您只能领取1份"},
            {"status 3, nothing taken", 5, 3, 0, 0, true, nullptr},
            {"status 1, taken INT32_MIN", INT32_MAX, 1, INT32_MIN, 0, true, nullptr},
            {"status 1, stock INT32_MIN", INT32_MIN, 1, 0, 2, false, ""},
        };
        ORVL::TGetLimitGiftParamOut taken;
        answerRecord(CMD_GET_LIMIT_GIFT, taken);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            // Key 3 is where record() puts the third gift below. It is erased each time, since the
            // case without a record would otherwise see the one from the case before.
            data->m_stProfile.taskLimitGift.giftTasks.erase(3);
            if (r.status >= 0)
                record(3, Sale::kThirdGift, r.status, r.taken);
            answerStock(4, 0, r.stock);
            // Requests add up over all cases, so each case compares with the number from before
            // its own showing.
            const size_t queries = requestsOf(CMD_QUERY_LIMIT_GIFT).size();
            ASSERT_NO_FATAL_FAILURE(tapTab(h, SUB_ANNOUNCE));
            ASSERT_NO_FATAL_FAILURE(tapTab(h, SUB_LIMIT_GIFT));
            ASSERT_TRUE(settle());
            ASSERT_EQ(requestsOf(CMD_QUERY_LIMIT_GIFT).size(), queries + 1) << "244 on every showing";
            LimitedPackageItem* row = giftRow(Sale::kThirdGift);
            EXPECT_EQ(frameOf(row->m_pGetButton), r.frame);
            // The button reacts to a press just where a take is allowed, which are the rows with
            // frame 0.
            EXPECT_EQ(row->m_pGetButton->m_bPressEffect, r.pressed);
            // Clears the toast of the case before, so an expected empty text really means that
            // this tap showed none.
            Toast::hide();
            const size_t takes = requestsOf(CMD_GET_LIMIT_GIFT).size();
            ASSERT_NO_FATAL_FAILURE(tapTake(Sale::kThirdGift));
            ASSERT_TRUE(settle());
            // A toast and a request exclude each other: a blocked take must leave the request
            // count as it was, and an open one must add exactly one.
            if (r.toast != nullptr) {
                EXPECT_EQ(toast(), r.toast);
                EXPECT_EQ(requestsOf(CMD_GET_LIMIT_GIFT).size(), takes);
            } else {
                ASSERT_EQ(requestsOf(CMD_GET_LIMIT_GIFT).size(), takes + 1);
                const auto sent = recordOf<ORVL::TGetLimitGiftParamIn>(requestsOf(CMD_GET_LIMIT_GIFT).back());
                EXPECT_EQ(sent.uid, std::to_string(kUid));
                EXPECT_EQ(sent.giftId, Sale::kThirdGift);
            }
            // An accepted take can leave pop-ups on the hub. They are removed so the next case's
            // taps reach the tabs.
            h->removeAllPopComponent();
        }
    }
}

TEST_F(LimitedPackages, TheTakeRepliesAndThePictures) {
    // The stock as the home fetched it, which lights the dot from the start.
    Sale::setGiftStock(*data, 4, 2, 0);
    answerStock(4, 2, 0);
    // Entered from the home, where the page's back sprite returns.
    screen.showScene(SCENE_HOME, nullptr, true);
    screen.tick();
    CBuisinessScene* h = showHubAt(SUB_LIMIT_GIFT);
    ASSERT_TRUE(settle());
    ASSERT_NE(giftPage(), nullptr);
    EXPECT_EQ(frameOf(giftRow(Sale::kFirstGift)->m_pGetButton), 0);
    EXPECT_TRUE(h->tabAt(SUB_LIMIT_GIFT)->m_pTipDot->isVisible()) << "the first record is ready with stock";
    {
        SCOPED_TRACE("a take: 242 {uid, gift}; the reply's stock, awards (title kind 1, on the hub) and dots");
        ORVL::TGetLimitGiftParamOut out;
        out.awards = {tessel::confAward(2, 0, 500)};
        // One less than the 4 shown before, so the label proves that the rows follow the stock in
        // the take's reply.
        out.limitGifts[Sale::kFirstGift].remaining = 3;
        out.limitGifts[Sale::kSecondGift].remaining = 2;
        answerRecord(CMD_GET_LIMIT_GIFT, out);
        // The record must still say untaken at the tap, or the page would answer with a toast and
        // send nothing. It is changed before settle(), because the reply binds the rows again and
        // reads it.
        ASSERT_NO_FATAL_FAILURE(tapTake(Sale::kFirstGift));
        // The player's record of the take, as the server's change notice brings it before the reply.
        data->m_stProfile.taskLimitGift.giftTasks[1].takenCount = 1;
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_GET_LIMIT_GIFT).size(), 1u);
        EXPECT_EQ(recordOf<ORVL::TGetLimitGiftParamIn>(requestsOf(CMD_GET_LIMIT_GIFT)[0]).giftId, Sale::kFirstGift);
        LimitedPackageScene* p = giftPage();
        EXPECT_EQ(text(giftRow(Sale::kFirstGift)->m_pSurplusLabel), "剩余数量：3");
        // Three are left, but the player's own record now decides, so the button reads as taken.
        EXPECT_EQ(frameOf(giftRow(Sale::kFirstGift)->m_pGetButton), 4);
        ASSERT_NE(p->m_pAwardPanel, nullptr);
        EXPECT_TRUE(popShown(p->m_pAwardPanel));
        EXPECT_EQ(p->m_pAwardPanel->m_eTitle, 1);
        // The first record is now passed over as taken, and no other one lights the dot.
        EXPECT_FALSE(h->tabAt(SUB_LIMIT_GIFT)->m_pTipDot->isVisible()) << "the hub recounted its dots";
        EXPECT_EQ(h->m_pWaitingDialog, nullptr);
        h->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("the picture opens the package with count 1; a missing packet opens nothing");
        LimitedPackageScene* p = giftPage();
        ASSERT_NO_FATAL_FAILURE(tapPicture(Sale::kSecondGift));
        ASSERT_TRUE(popShown(p->m_pBagDetail));
        EXPECT_EQ(p->m_pBagDetail->m_stPacket.item.itemId, Sale::kSecondPacket);
        EXPECT_EQ(p->m_pBagDetail->m_nPacketCount, 1);
        // The panel is hidden first. Left open, it would make the check after the next tap fail,
        // although the third gift opened nothing.
        p->m_pBagDetail->hide();
        ASSERT_NO_FATAL_FAILURE(tapPicture(Sale::kThirdGift));
        EXPECT_FALSE(popShown(p->m_pBagDetail));
    }
    {
        SCOPED_TRACE("a refused take: the server's text, the rows kept");
        data->m_stProfile.taskLimitGift.giftTasks[1].takenCount = 0;
        // No reply follows the change of the record here, so the rows are bound by hand to open
        // the take again.
        giftPage()->refresh();
        refuse(CMD_GET_LIMIT_GIFT, 7, "礼包已领完");
        ASSERT_NO_FATAL_FAILURE(tapTake(Sale::kFirstGift));
        ASSERT_TRUE(settle());
        EXPECT_NE(okDialogText(giftPage()).find("礼包已领完"), std::string::npos);
        // Still the 3 from the accepted take. The refusal brings no stock, and with the record
        // untouched the button stays at frame 0.
        EXPECT_EQ(text(giftRow(Sale::kFirstGift)->m_pSurplusLabel), "剩余数量：3");
        EXPECT_EQ(frameOf(giftRow(Sale::kFirstGift)->m_pGetButton), 0);
        // The dialog is closed so that the next tap reaches the page's back sprite.
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(giftPage()));
    }
    {
        SCOPED_TRACE("sprite 0 of the page goes back");
        ASSERT_TRUE(
            screen.tapSprite(giftPage(), LimitedPackageScene::kBackSprite, giftPage()->getX(), giftPage()->getY()));
        // The change of scene is checked after two frames, and the home shown at the start of the
        // test is where it must land.
        screen.tick(2);
        EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(SCENE_HOME));
    }
}

TEST_F(LimitedPackages, ThePackagesAsAPlayerSeesThem) {
    Sale::setGiftStock(*data, 4, 2, 0);
    CBuisinessScene* h = showHubAt(SUB_LIMIT_GIFT);
    ASSERT_NE(h, nullptr);
    // Prepared after the hub is shown but before settle(), which is still in time: the page's
    // query is answered when the requests are settled.
    answerStock(4, 2, 0);
    ASSERT_TRUE(settle());
    shoot("limited_packages");
}

} // namespace
} // namespace eventstest
