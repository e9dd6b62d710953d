// The sect detail on the real client with the sects player over "play", one
// started client per table: the friendliness bar, rank frame, next threshold,
// ticks and rank labels from the rows' numbers with the two decided cases; the
// gift buttons by stock and privilege and the gift requests they send; the gift
// replies with the toast, the rank-up panel and the refusal; the opening with
// its new mark, the bonus toasts a second apart once per account, the event
// panel and icon, and the way back.
#include "sects_detail_screen.h"

#include <climits>

#include "CChargePanel.h"
#include "CProcessGroupEventPanel.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "ShellPanels.h"
#include "StudioDialog.h"
#include "UpgradeResultPanel.h"

namespace sectstest {
namespace {

// Writes prestige, stock and privilege numbers into the client's model, shows the detail again so
// that it draws from them, and compares bars, buttons, toasts and recorded requests with values
// worked out by hand. Each test enters as the sects player, then puts placeholders around the
// detail, then rebuilds it; the rebuild passes through the book scene, so that scene must already
// be a placeholder. The blocks of one test share a client and its model, so a later block starts
// from what the earlier ones left and resets what it depends on. A server reply is queued before
// the tap that sends its request, and requests are counted from a baseline.
class SectsDetailTest : public SectsDetailScreenTest {
protected:
    // No stock is modelled as a missing entry, not as an entry with count 0.
    void setGifts(int owned) {
        if (owned > 0)
            data()->m_stLoginData.items[P::kGiftItem] = owned;
        else
            data()->m_stLoginData.items.erase(P::kGiftItem);
    }
    // The privilege has no flag of its own here: it follows from the VIP level, which is either 0
    // or the level that opens it.
    void setVip(bool tenGifts) { data()->m_stProfile.vip.vipLvl = tenGifts ? P::kTenGiftVip : 0; }
    // Needs at least one gift request already recorded, because back() on an empty list is
    // undefined. Call it after answered() has succeeded.
    ORVL::TUpgradePrestigeExpParamIn lastGift() {
        return recordOf<ORVL::TUpgradePrestigeExpParamIn>(requestsOf(CMD_UPGRADE_PRESTIGE_EXP).back());
    }
    // The panel's own position is handed over because its sprites are placed relative to it. A
    // failed assertion leaves only this helper, so the calling test still runs on.
    void tapResult(int tag) {
        UpgradeResultPanel* panel = detail()->m_pResultPanel;
        ASSERT_NE(panel, nullptr);
        tapSprite(panel, tag, panel->getX(), panel->getY());
        screen.tick();
    }
    // Both checks are needed: the detail can keep its pointer to a panel that is no longer among
    // its popups.
    bool resultOpen() {
        return detail()->m_pResultPanel != nullptr && detail()->hasPopComponent(detail()->m_pResultPanel);
    }
    // Ticks until the toast reads text; the test clock's milliseconds it took, or -1.
    int64_t msUntilToast(const std::string& text, uint64_t within = 3000) {
        // The start is read anew on each call, so a second call measures the gap since the first
        // toast was found, not since the opening. A timeout gives -1, which fails any lower bound
        // of 0 or more.
        const uint64_t from = screen.now();
        if (!screen.tickWithin(within, [&] { return toastText() == text; }))
            return -1;
        return static_cast<int64_t>(screen.now() - from);
    }
    bool anyBonusToastWithin(uint64_t ms) {
        // rfind with position 0 is a prefix test, so it matches a bonus toast of any percentage.
        // The gift toast holds the same four characters further in and does not match.
        return screen.tickWithin(ms, [&] { return toastText().rfind("声望提升", 0) == 0; });
    }
};

// The bar is not linear in prestige. Each rank owns a fixed share of the width, and prestige moves
// evenly within its rank's share, so the value is the share already passed plus the part of the
// current one.
TEST_F(SectsDetailTest, TheFriendlinessBarRanksAndTicksFollowTheRows) {
    ASSERT_TRUE(enterAsSectsPlayer());
    placeholdersAround();
    ASSERT_NE(rebuildDetail(), nullptr);
    {
        SCOPED_TRACE("rows needing 100, 150, 600 and 700: bar value of 700, rank frame, next threshold");
        // With ticks at 10, 30, 60 and 100 percent of 700, the ranks end at 70, 210, 420 and 700.
        // Prestige 125 is half way from 100 to 150, so 70 + 140 / 2 = 140; 650 is half way from
        // 600 to 700, so 420 + 280 / 2 = 560. The frame counts the needs reached, and a need is
        // reached at equality: 150 gives frame 2.
        const struct {
            int32_t prestige, value, frame;
            const char* next;
        } rows[] = {
            {50, 35, 0, "100"},  {125, 140, 1, "150"}, {150, 210, 2, "600"},
            {375, 315, 2, "600"}, {650, 560, 3, "700"}, {700, 700, 4, "已满"},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.prestige);
            record().prestige = row.prestige;
            GroupDetailScene* s = openDetail();
            ASSERT_NE(s, nullptr);
            // The scale ends at the last row's need, so a full bar and the last rank coincide.
            EXPECT_EQ(s->m_pPrestigeBar->m_llMaxVal, 700);
            EXPECT_EQ(s->m_pPrestigeBar->m_llCurVal, row.value);
            EXPECT_EQ(frameOf(GroupDetailScene::kRankSprite), row.frame);
            EXPECT_EQ(textOf(s->m_pNextText), row.next);
            EXPECT_EQ(textOf(s->m_pPrestigeText), std::to_string(row.prestige));
        }
    }
    {
        SCOPED_TRACE("ticks 20, 60, 120 and 200 right of base 9 on a bar 200 wide, the last hidden; labels beside");
        GroupDetailScene* s = detail();
        // The offsets below are pixels on this width; 20 of 200 is the 10 percent used for the bar
        // values above. Another width would make them meaningless, so the test stops here.
        ASSERT_EQ(base(GroupDetailScene::kBarBase)->getWidth(), 200);
        CABase* tick = base(GroupDetailScene::kTickBase);
        ASSERT_EQ(s->m_vMarkers.size(), 4u);
        const int offsets[] = {20, 60, 120, 200};
        const char* const names[] = {"友善", "尊敬", "崇敬", "崇拜"};
        const uint32_t colours[] = {0xFF00FF00u, 0xFF3366FFu, 0xFFC12FDBu, 0xFFFF9933u};
        for (size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            Component* marker = s->m_vMarkers[k];
            EXPECT_EQ(marker->getX() - tick->getX(), offsets[k]);
            EXPECT_EQ(marker->getY(), tick->getY());
            // The last tick would sit on the bar's right end, so it is created and placed but not
            // shown. Its label stays in position beside it.
            EXPECT_EQ(shown(marker), k < 3);
            StringItem* label = s->m_vRankLabels[k];
            EXPECT_EQ(label->getX(), marker->getX() - 12);
            EXPECT_EQ(label->getY(), marker->getY() + 25);
            EXPECT_EQ(textOf(label), names[k]);
            EXPECT_EQ(label->getFrontColor(), colours[k]);
        }
    }
    {
        SCOPED_TRACE("decided: a first threshold of 0 with prestige -5 adds no part of a segment without span");
        // This edits the shared configuration; the next block replaces all the needs, which also
        // undoes it.
        rows()[0].prestigeNeed = 0;
        record().prestige = -5;
        GroupDetailScene* s = openDetail();
        // The first segment runs from 0 to a need of 0, so taking a fraction of it would divide by
        // zero. It has to count as nothing, and the negative prestige must not push the bar below
        // empty.
        EXPECT_EQ(s->m_pPrestigeBar->m_llCurVal, 0);
        // Prestige -5 is still under a need of 0, so no rank is reached.
        EXPECT_EQ(frameOf(GroupDetailScene::kRankSprite), 0);
    }
    {
        SCOPED_TRACE("decided: five rows give five ticks and place the four labels there are");
        P::setNeeds(data()->m_stConfData, P::kSect, {100, 150, 600, 700, 900});
        record().prestige = 125;
        GroupDetailScene* s = openDetail();
        // Ticks follow the rows while labels are fixed at four, so the two lists differ in length
        // and are walked by separate loops. Indexing labels by tick would run past the end at the
        // fifth.
        ASSERT_EQ(s->m_vMarkers.size(), 5u);
        ASSERT_EQ(s->m_vRankLabels.size(), 4u);
        CABase* tick = base(GroupDetailScene::kTickBase);
        const int offsets[] = {20, 60, 120, 200, 300};
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(s->m_vMarkers[k]->getX() - tick->getX(), offsets[k]) << k;
            // Hiding goes by being last, not by offset: the tick at 200, hidden with four rows,
            // shows now, and the fifth at 300, beyond the bar's width, is the hidden one.
            EXPECT_EQ(shown(s->m_vMarkers[k]), k < 4) << k;
        }
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(s->m_vRankLabels[k]->getX(), s->m_vMarkers[k]->getX() - 12) << k;
    }
    {
        SCOPED_TRACE("a last need of INT32_MAX: prestige INT32_MIN leaves the bar empty, INT32_MAX fills it");
        P::setNeeds(data()->m_stConfData, P::kSect, {100, 150, 600, INT32_MAX});
        // Both ends break 32-bit arithmetic: INT32_MIN less any need underflows, and INT32_MAX
        // times a percentage overflows. The expected value is 64 bits wide like the bar's own.
        const struct {
            int32_t prestige;
            int64_t value;
        } ends[] = {{INT32_MIN, 0}, {INT32_MAX, INT32_MAX}};
        for (const auto& row : ends) {
            SCOPED_TRACE(row.prestige);
            record().prestige = row.prestige;
            GroupDetailScene* s = openDetail();
            EXPECT_EQ(s->m_pPrestigeBar->m_llMaxVal, INT32_MAX);
            EXPECT_EQ(s->m_pPrestigeBar->m_llCurVal, row.value);
        }
    }
    {
        SCOPED_TRACE("three rows all reached fill the bar: no segment past the last row is read");
        P::setNeeds(data()->m_stConfData, P::kSect, {100, 150, 600});
        // 650 is past the third need of 600. The value must be the whole scale of 600, not the 360
        // that the third tick's 60 percent would give, and there is no fourth row to read.
        record().prestige = 650;
        GroupDetailScene* s = openDetail();
        EXPECT_EQ(s->m_pPrestigeBar->m_llMaxVal, 600);
        EXPECT_EQ(s->m_pPrestigeBar->m_llCurVal, 600);
        EXPECT_EQ(textOf(s->m_pNextText), "已满");
    }
}

TEST_F(SectsDetailTest, TheGiftButtonsFollowStockAndPrivilegeAndSendTheGift) {
    ASSERT_TRUE(enterAsSectsPlayer());
    placeholdersAround();
    ASSERT_NE(rebuildDetail(), nullptr);
    {
        SCOPED_TRACE("buttons by the gift items owned and the ten-gift privilege, with the prices of one and ten");
        // The single button gives when at least one item is owned and buys otherwise. The ten
        // button buys only with the privilege and fewer than ten items; without the privilege it
        // stays on give whatever the stock, since tapping it leads to the VIP dialog.
        const struct {
            int owned;
            bool vip, giveOne, giveTen, buyOne, buyTen;
        } rows[] = {
            {0, true, false, false, true, true},  {0, false, false, true, true, false},
            {9, true, true, false, false, true},  {10, true, true, true, false, false},
            {9, false, true, true, false, false}, {10, false, true, true, false, false},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(std::to_string(row.owned) + (row.vip ? " with the privilege" : " without"));
            setGifts(row.owned);
            setVip(row.vip);
            GroupDetailScene* s = openDetail();
            EXPECT_EQ(shown(sprite(GroupDetailScene::kTagGiveOne)), row.giveOne);
            EXPECT_EQ(shown(sprite(GroupDetailScene::kTagGiveTen)), row.giveTen);
            EXPECT_EQ(shown(sprite(GroupDetailScene::kTagBuyOne)), row.buyOne);
            EXPECT_EQ(shown(sprite(GroupDetailScene::kTagBuyTen)), row.buyTen);
            // Each price belongs to its buy button and disappears with it, so its text is compared
            // only in rows where that button shows.
            EXPECT_EQ(shown(s->m_pPriceOneText), row.buyOne);
            EXPECT_EQ(shown(s->m_pPriceTenText), row.buyTen);
            if (row.buyOne)
                EXPECT_EQ(textOf(s->m_pPriceOneText), "20");
            if (row.buyTen)
                EXPECT_EQ(textOf(s->m_pPriceTenText), "200");
            EXPECT_EQ(textOf(s->m_pGiftCountText), std::to_string(row.owned));
            EXPECT_EQ(shown(sprite(GroupDetailScene::kVipSprite)), row.vip);
            EXPECT_EQ(shown(s->m_pCostTenKey), row.vip);
            EXPECT_EQ(shown(s->m_pCostTenText), row.vip);
            EXPECT_EQ(shown(s->m_pVipText), !row.vip);
            if (!row.vip)
                EXPECT_EQ(textOf(s->m_pVipText), "VIP3可开启");
        }
        EXPECT_EQ(textOf(detail()->m_pGiftHintText), "少林派香火可获得5点声望");
        EXPECT_EQ(textOf(detail()->m_pYuanBaoText), std::to_string(P::kYuanBao));
    }
    // Requests pile up over the whole test, so later counts are this baseline plus the gifts sent
    // so far. An unchanged count is what proves that a tap sent nothing.
    const size_t before = requestsOf(CMD_UPGRADE_PRESTIGE_EXP).size();
    {
        SCOPED_TRACE("sprite 3 gives one owned item with its tag 18 and buys none");
        setGifts(9);
        setVip(true);
        openDetail();
        // Queued before the tap, since the tap sends the request at once. The reply carries the
        // new total prestige, not the gain.
        answerOnce(CMD_UPGRADE_PRESTIGE_EXP, giftOut(P::kPrestige + 5));
        tapDetail(GroupDetailScene::kTagGiveOne);
        ASSERT_TRUE(answered(CMD_UPGRADE_PRESTIGE_EXP, before + 1));
        const ORVL::TUpgradePrestigeExpParamIn in = lastGift();
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.sectId, P::kSect);
        EXPECT_EQ(in.itemId, P::kGiftItem);
        EXPECT_EQ(in.count, 1);
        EXPECT_EQ(in.itemValue, P::kGiftValue);
        EXPECT_EQ(in.buyCount, 0);
        closePopups();
    }
    {
        SCOPED_TRACE("sprite 12 with enough yuanbao buys and gives ten");
        // The gift before this one raised the prestige to 130, so it is put back to 125 for the
        // reply below to mean a gain of 50.
        record().prestige = P::kPrestige;
        setGifts(9);
        openDetail();
        answerOnce(CMD_UPGRADE_PRESTIGE_EXP, giftOut(P::kPrestige + 50));
        tapDetail(GroupDetailScene::kTagBuyTen);
        ASSERT_TRUE(answered(CMD_UPGRADE_PRESTIGE_EXP, before + 2));
        const ORVL::TUpgradePrestigeExpParamIn in = lastGift();
        EXPECT_EQ(in.itemId, P::kGiftItem);
        EXPECT_EQ(in.count, 10);
        EXPECT_EQ(in.itemValue, P::kGiftValue);
        // Nine items are owned, yet all ten are bought: the purchase does not merely top up the
        // stock by the missing one.
        EXPECT_EQ(in.buyCount, 10);
        closePopups();
    }
    {
        SCOPED_TRACE("too little yuanbao opens the recharge panel and sends nothing");
        const struct {
            int owned, tag, yuanbao;
        } rows[] = {{9, GroupDetailScene::kTagBuyTen, 199}, {0, GroupDetailScene::kTagBuyOne, 19}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.tag);
            setGifts(row.owned);
            data()->m_stLoginData.yuanBao = row.yuanbao;
            GroupDetailScene* s = openDetail();
            tapDetail(row.tag);
            screen.tick(2);
            CChargePanel* charge = CChargePanel::of(s);
            ASSERT_NE(charge, nullptr);
            EXPECT_EQ(charge->m_eTitleType, IRechargePanel::CHARGE_TITLE_0);
            EXPECT_EQ(charge->m_sTitleText, "当前元宝数量不足，是否去充值！");
            EXPECT_TRUE(s->hasPopComponent(charge));
            EXPECT_EQ(requestsOf(CMD_UPGRADE_PRESTIGE_EXP).size(), before + 2);
            closePopups();
        }
        // Restored because the blocks that follow share this model.
        data()->m_stLoginData.yuanBao = P::kYuanBao;
    }
    {
        SCOPED_TRACE("without the privilege sprite 4 opens the up-VIP dialog and sends nothing");
        setGifts(0);
        setVip(false);
        GroupDetailScene* s = openDetail();
        tapDetail(GroupDetailScene::kTagGiveTen);
        ASSERT_NE(s->m_pUpVipDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(s->m_pUpVipDialog).find("VIP3可使用十连赠功能"), std::string::npos);
        EXPECT_EQ(requestsOf(CMD_UPGRADE_PRESTIGE_EXP).size(), before + 2);
        tapSprite(s->m_pUpVipDialog, 1, s->m_pUpVipDialog->getX(), s->m_pUpVipDialog->getY());
        screen.tick(2);
    }
    {
        SCOPED_TRACE("an unconfigured gift item costs 0 and sends use value 0");
        setVip(false);
        GroupDetailScene* s = openDetail(P::kUnpricedSect);
        // A price of 0 still leaves the buy button usable, and the purchase passes the yuanbao
        // check and goes out as an ordinary gift.
        EXPECT_EQ(textOf(s->m_pPriceOneText), "0");
        answerOnce(CMD_UPGRADE_PRESTIGE_EXP, giftOut(5));
        tapDetail(GroupDetailScene::kTagBuyOne);
        ASSERT_TRUE(answered(CMD_UPGRADE_PRESTIGE_EXP, before + 3));
        const ORVL::TUpgradePrestigeExpParamIn in = lastGift();
        EXPECT_EQ(in.sectId, P::kUnpricedSect);
        EXPECT_EQ(in.itemId, P::giftItemOf(P::kUnpricedSect));
        EXPECT_EQ(in.itemValue, 0);
        EXPECT_EQ(in.count, 1);
        EXPECT_EQ(in.buyCount, 1);
    }
}

TEST_F(SectsDetailTest, AGiftReplyToastsTheGainOrShowsTheRankReached) {
    ASSERT_TRUE(enterAsSectsPlayer());
    placeholdersAround();
    // One item or more keeps the give-one button on screen, which is the button every gift in this
    // test taps.
    data()->m_stLoginData.items[P::kGiftItem] = 9;
    ASSERT_NE(rebuildDetail(), nullptr);
    size_t sent = requestsOf(CMD_UPGRADE_PRESTIGE_EXP).size();
    // Queues the reply, taps and waits until it is handled. The prestige is the total the server
    // reports, and a code other than 0 makes the reply a refusal. The extra tick lets the screen
    // draw the outcome before it is checked.
    auto give = [&](int32_t prestige, int code = 0) {
        answerOnce(CMD_UPGRADE_PRESTIGE_EXP, giftOut(prestige), code);
        tapDetail(GroupDetailScene::kTagGiveOne);
        // The count advances for a refused gift too, because the server answers that request as
        // well.
        ASSERT_TRUE(answered(CMD_UPGRADE_PRESTIGE_EXP, ++sent));
        screen.tick();
    };
    {
        SCOPED_TRACE("a gift that keeps the rank toasts the gain and redraws");
        // 125 to 130 stays between the needs 100 and 150, so the rank does not change. The toast's
        // 5 is the difference between the reported total and the old one.
        give(P::kPrestige + 5);
        EXPECT_EQ(toastText(), "你在少林派中的声望提升了5点");
        EXPECT_FALSE(resultOpen());
        EXPECT_EQ(record().prestige, P::kPrestige + 5);
        EXPECT_EQ(textOf(detail()->m_pPrestigeText), "130");
        // Five points of a span of 50, on a segment taking 20 percent of 700, add 14 to the 140
        // drawn at 125, giving 154.
        EXPECT_EQ(detail()->m_pPrestigeBar->m_llCurVal, 140 + 5 * 700 * 20 / (50 * 100));
    }
    // The colours in the markup are decimal ARGB: 4294967295 is 0xFFFFFFFF, white, and 4278255360
    // is 0xFF00FF00, green. The text is compared with its markup, so the trailing spaces count.
    const std::string white = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]";
    const std::string green = "[meta fontSize=\"18\" fontColor=\"4278255360\" /]        ";
    {
        SCOPED_TRACE("a gift that raises the rank shows the result panel with the rank's name");
        // Leaves the books tab first; otherwise the switch back to it by the panel's button could
        // not be seen.
        tapDetail(GroupDetailScene::kTagBonuses);
        ASSERT_EQ(detail()->m_nTab, GroupDetailScene::kTabBonuses);
        // 150 equals the second need exactly, and that is enough to reach the second rank.
        give(150);
        ASSERT_TRUE(resultOpen());
        EXPECT_EQ(detail()->m_pResultPanel->m_pNameText->getString(), white + "少林派的声望达到了");
        EXPECT_EQ(detail()->m_pResultPanel->m_pResultText->getString(), green + "尊敬");
        EXPECT_EQ(frameOf(GroupDetailScene::kRankSprite), 2);
        EXPECT_EQ(detail()->m_pResultPanel->m_pActionListener, detail());
    }
    {
        SCOPED_TRACE("its button 0 closes it and shows the books tab");
        tapResult(0);
        EXPECT_FALSE(resultOpen());
        EXPECT_EQ(detail()->m_nTab, GroupDetailScene::kTabBooks);
        // On the tab sprites frame 1 marks the selected tab and frame 0 the others.
        EXPECT_EQ(frameOf(GroupDetailScene::kTagBooks), 1);
        EXPECT_EQ(frameOf(GroupDetailScene::kTagBonuses), 0);
        EXPECT_TRUE(shown(detail()->m_pBookTab));
        EXPECT_FALSE(shown(detail()->m_pAttributeTab));
    }
    {
        SCOPED_TRACE("reaching the last row shows the panel too; button 2 closes it and keeps the tab");
        record().prestige = 650;
        openDetail();
        // A tab other than books, so that keeping it can be told apart from the switch made by
        // button 0.
        tapDetail(GroupDetailScene::kTagDisciples);
        give(700);
        ASSERT_TRUE(resultOpen());
        EXPECT_EQ(detail()->m_pResultPanel->m_pResultText->getString(), green + "崇拜");
        EXPECT_EQ(textOf(detail()->m_pNextText), "已满");
        tapResult(2);
        EXPECT_FALSE(resultOpen());
        EXPECT_EQ(detail()->m_nTab, GroupDetailScene::kTabDisciples);
    }
    {
        SCOPED_TRACE("a refused gift shows the server's error text and keeps the screen");
        closePopups();
        record().prestige = P::kPrestige;
        openDetail();
        // The refusal carries a prestige of 999, which would pass the last need and open the panel
        // if it were applied. The old number staying on screen shows that the reply's content is
        // ignored.
        give(999, 1234);
        ASSERT_NE(detail()->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(detail()->m_pOkDialog).find("操作失败，错误码：1234"), std::string::npos);
        EXPECT_EQ(textOf(detail()->m_pPrestigeText), std::to_string(P::kPrestige));
        EXPECT_FALSE(resultOpen());
    }
}

TEST_F(SectsDetailTest, OpeningClearsTheMarkAnnouncesEachRankOnceAndGoesBack) {
    ASSERT_TRUE(enterAsSectsPlayer());
    placeholdersAround();
    // The marker map of the announced ranks; a reload of the local file replaces it.
    auto announced = [&]() -> std::map<int32_t, int32_t>& { return data()->m_mapLocalConfig["sectsAttribute"]; };
    {
        SCOPED_TRACE("opening clears the sect's new mark only, and makes the sect the pending one");
        data()->m_mapNewSects[P::kSect] = 1;
        // A second marked sect shows that opening one detail leaves the marks of others alone.
        data()->m_mapNewSects[106] = 1;
        data()->m_nPendingPrestigeId = 0;
        record().prestige = 50;
        ASSERT_NE(rebuildDetail(), nullptr);
        // operator[] reads a missing entry as 0, so this holds whether the mark is zeroed or
        // erased.
        EXPECT_EQ(data()->m_mapNewSects[P::kSect], 0);
        EXPECT_EQ(data()->m_mapNewSects[106], 1);
        EXPECT_EQ(data()->m_nPendingPrestigeId, P::kSect);
        EXPECT_FALSE(anyBonusToastWithin(1500)) << "no rank reached";
    }
    {
        SCOPED_TRACE("the ranks reached are toasted one a second, then never again on this account");
        // 150 reaches the first two ranks and no more, so exactly two toasts are due.
        record().prestige = 150;
        Toast::hide();
        openDetail();
        // Nothing appears at the opening itself; the first toast also waits its second.
        EXPECT_EQ(toastText(), "");
        const int64_t first = msUntilToast("声望提升，旗下弟子全属性提高+2%");
        EXPECT_GE(first, 900);
        EXPECT_LE(first, 1100);
        const int64_t second = msUntilToast("声望提升，旗下弟子全属性提高+5%");
        EXPECT_GE(second, 900);
        EXPECT_LE(second, 1100);
        // Saved for the account: the local file read back holds both ranks.
        data()->m_mapLocalConfig.clear();
        // The map in memory was emptied just before, so whatever is found afterwards came from the
        // file.
        ASSERT_TRUE(root()->m_pConfigManager->loadLocConfig());
        EXPECT_EQ(announced().count(P::kRankBooks[0]), 1u);
        EXPECT_EQ(announced().count(P::kRankBooks[1]), 1u);
        EXPECT_EQ(announced().count(P::kRankBooks[2]), 0u);
        Toast::hide();
        openDetail();
        // Long enough for both toasts to have come at one a second, had they been queued again.
        EXPECT_FALSE(anyBonusToastWithin(2500));
    }
    {
        SCOPED_TRACE("a rank whose book is learnt is not announced");
        // Forgets the earlier announcements, so that only the learnt book can keep the toast away.
        announced().clear();
        record().prestige = 125;
        ORVL::TEscotericaLvl book;
        book.bookId = P::kRankBooks[0];
        book.level = 1;
        record().books = {book};
        Toast::hide();
        openDetail();
        EXPECT_FALSE(anyBonusToastWithin(1500));
        // The skipped rank is not recorded as announced either.
        EXPECT_EQ(announced().count(P::kRankBooks[0]), 0u);
        record().books.clear();
    }
    {
        SCOPED_TRACE("leaving the screen stops the toasts still waiting");
        announced().clear();
        record().prestige = 150;
        Toast::hide();
        openDetail();
        // Waits for the first of two toasts, so the screen is left while the second is still
        // pending. The 1500 ms below outlast the second it had left to wait.
        ASSERT_GE(msUntilToast("声望提升，旗下弟子全属性提高+2%"), 0);
        showAfresh(kNeutralScene, nullptr, false);
        Toast::hide();
        EXPECT_FALSE(anyBonusToastWithin(1500));
    }
    {
        SCOPED_TRACE("pending events open the event panel at once and show the event icon, whose tap opens it again");
        auto& pending = data()->m_stProfile.triggerEvent.pendingEvents;
        pending.clear();
        // Built anew without events, so the event panel has not been created and its pointer is
        // still null.
        GroupDetailScene* s = rebuildDetail();
        ASSERT_NE(s->m_pEventIcon, nullptr);
        EXPECT_FALSE(shown(s->m_pEventIcon));
        EXPECT_EQ(s->m_pEventPanel, nullptr);
        pending = {301, 302};
        s = openDetail();
        ASSERT_NE(s->m_pEventPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pEventPanel));
        EXPECT_EQ(s->m_pEventPanel->m_nCurrSectId, P::kSect);
        EXPECT_TRUE(shown(s->m_pEventIcon));
        EXPECT_EQ(s->m_pEventIcon->getShowPriority(), GroupDetailScene::kEventIconPriority);
        s->m_pEventPanel->hide();
        screen.tick();
        // The panel object outlives its hiding, so the popup list is what tells. Without this
        // check the one after the tap could pass on a panel that never closed.
        ASSERT_FALSE(s->hasPopComponent(s->m_pEventPanel));
        tapComponent(s->m_pEventIcon);
        screen.tick();
        EXPECT_TRUE(s->hasPopComponent(s->m_pEventPanel));
        // With events left pending, the next opening would put the panel over the back sprite
        // tapped below.
        pending.clear();
        closePopups();
    }
    {
        SCOPED_TRACE("the back sprite goes back with the sect and 20010");
        rebuildDetail();
        ASSERT_EQ(history().back(), SCENE_GROUP_DETAIL);
        tapDetail(GroupDetailScene::kTagBack);
        ASSERT_TRUE(isPlaceholder(SCENE_BOOK));
        // The back sprite passes the sect on in arg2; the back key in the next block leaves it at
        // 0. Both name the detail as the scene returned from.
        EXPECT_EQ(placeholder()->getShownPara().arg2, P::kSect);
        EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_GROUP_DETAIL);
    }
    {
        SCOPED_TRACE("the back key goes back with 20010");
        rebuildDetail();
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_TRUE(isPlaceholder(SCENE_BOOK));
        EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_GROUP_DETAIL);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 0);
    }
}

} // namespace
} // namespace sectstest
