// Charm boxing on the real client over "play" with the boxing rows: the cost
// lines by items, price, the free boxing and the VIP privilege, the presses
// and their requests, a reply's animation under the hub's lock and what its end
// shows, an error reply, the free count-down to local midnight and the
// activity banner with its press; the notice-dot rule of the screen, the hub's
// tab 6 and the home's adventure button; and the hub making both draws once.
#include "draws_hub_screen.h"

#include "CAction.h"
#include "CSprite.h"
#include "CharmUpdatePanel.h"
#include "EnergyBar.h"
#include "SceneBase.h"
#include "PanelLayout.h"
#include "PlaceholderScene.h"
#include "PlayerFixtures.h"
#include "ShellPanels.h"
#include "StandinSermonsScenario.h"
#include "SoulMsg.h"

namespace drawstest {
namespace {

using P = ForgeBoxingPlayer;

// The helpers write straight into the client's model and redraw nothing, so a case calls refresh()
// or ticks the screen before it reads a label.
class DrawsBoxingTest : public DrawsHubScreen {
protected:
    // The day's free Ruhua boxing: -1 no entry 60000, else its tag 4.
    void ruhuaEntry(int32_t freeLeft) {
        // Despite the name freeLeft, 0 means the free boxing is still there and 1 that it is
        // spent. A missing entry also counts as free, which is why erasing it is a case of its
        // own.
        auto& acts = data()->m_stProfile.lotteryActs;
        if (freeLeft < 0) {
            acts.erase(ORVL::LOTTERY_BOXING_RUHUA);
            return;
        }
        acts[ORVL::LOTTERY_BOXING_RUHUA].freeLeft = freeLeft;
    }
    void holdBoxingItems(int32_t n) { data()->m_stLoginData.items[ORVL::ITEM_BOXING] = n; }
    // The unit price of one boxing item, read from the model so that the expected lines follow the
    // configured rows instead of a fixed number.
    int64_t price() { return data()->getSalePrice(data()->getSaleId(ORVL::ITEM_BOXING, 1), 1); }
    // The two literals differ by one padding space, the Ruhua line having the shorter gap. The
    // labels are compared as whole strings, so the spaces matter.
    static std::string inItems(int64_t n, bool ruhua) {
        return std::string(ruhua ? "消耗          X" : "消耗           X") + std::to_string(n);
    }
    static std::string inYuanbao(int64_t n) { return "消耗           X" + std::to_string(n); }
    // Waits until the boxing animation has played out and the hub's lock is released.
    bool animationEnds() {
        // The lock count is the sole condition, so this also holds when no animation has started.
        // Check that the lock was taken first where that matters.
        return screen.tickUntil([&] { return hub()->m_nInputLockCount == 0; }, 120);
    }
    // Clears the other beauties first, so that this one's rank and state alone decide whether the
    // banner may show.
    void ownOnly(int16_t beauty, int16_t state) {
        data()->m_stLoginData.beauties.clear();
        data()->m_stLoginData.beauties[beauty] = ORVL::fixtures::beautyInfo(beauty, state);
    }
    ORVL::TChainActiveCF& chainRow(int32_t id) { return data()->m_stConfData.chainActives[data()->m_nZoneId][id]; }
};

// Adds nothing to the base; it gives the hub's test a suite of its own, without the boxing
// helpers.
class DrawsHubTest : public DrawsHubScreen {};

// One scenario on one player: the blocks run in order and inherit the model's state from those
// before them, such as the item count of 0 that the presses leave behind. Moving a block means
// setting up again what it inherits.
TEST_F(DrawsBoxingTest, CharmBoxing) {
    ASSERT_TRUE(enterAsDrawPlayer());
    placeholdersAround();
    // If the hub does not come up, b stays null and the assertion below ends the test before
    // anything is read through it.
    RandomBeauty* b = showHubOn(SUB_SCENE_RANDOM_BEAUTY) != nullptr ? boxing() : nullptr;
    ASSERT_NE(b, nullptr);
    // With a price of 0 the lines for 2, 3 and 20 items would all read the same in yuanbao, and
    // the rows below could not tell them apart.
    ASSERT_GT(price(), 0);
    EXPECT_FALSE(b->m_pEventSprite->isVisible()) << "no banner before the first once-a-second update";
    EXPECT_EQ(text(b->m_pEventCountdownText), "0天00:00:00");
    {
        SCOPED_TRACE("the cost lines by items, price, free boxing and privilege");
        const int64_t p = price();
        // The costs are 3 items for Ruhua, 2 for Qiuxiang and 10 x 2 = 20 for the ten-fold. When
        // the stock falls short, the whole cost turns to yuanbao, not just the missing part: with
        // 2 items Ruhua shows 3 * p, not p. Fifteen items therefore still leave the ten-fold at 20
        // * p.
        const struct {
            const char* name;
            int32_t items;
            int32_t ruhua; // -1 no entry
            int32_t vip;
            std::string ruhuaLine;
            bool ruhuaIcons[2]; // item, yuanbao
            std::string qiuxiangLine;
            std::string tenLine;
            bool tenIcons[2];
        } rows[] = {
            {"no entry 60000: Ruhua free", 3, -1, 4, "    免费    ", {false, false}, inItems(2, false),
             inYuanbao(20 * p), {false, true}},
            {"tag 4 at 0: still free", 3, 0, 4, "    免费    ", {false, false}, inItems(2, false), inYuanbao(20 * p),
             {false, true}},
            {"exactly R items: the item cost", 3, 1, 4, inItems(3, true), {true, false}, inItems(2, false),
             inYuanbao(20 * p), {false, true}},
            {"one item fewer: the yuanbao price", 2, 1, 4, inYuanbao(3 * p), {false, true}, inItems(2, false),
             inYuanbao(20 * p), {false, true}},
            {"Q one short", 1, 1, 4, inYuanbao(3 * p), {false, true}, inYuanbao(2 * p), inYuanbao(20 * p),
             {false, true}},
            {"15 items against the ten-fold 10 x Q", 15, 1, 4, inItems(3, true), {true, false}, inItems(2, false),
             inYuanbao(20 * p), {false, true}},
            {"20 items: the ten-fold in items", 20, 1, 4, inItems(3, true), {true, false}, inItems(2, false),
             inItems(20, false), {true, false}},
            {"without privilege 30", 20, 1, P::kTenBoxingVip - 1, inItems(3, true), {true, false}, inItems(2, false),
             "    VIP" + std::to_string(P::kTenBoxingVip) + "方可使用", {false, false}},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            holdBoxingItems(row.items);
            ruhuaEntry(row.ruhua);
            data()->m_stProfile.vip.vipLvl = row.vip;
            // The rows above changed the model only; this redraws the cost lines, icons and button
            // from it.
            b->refresh();
            EXPECT_EQ(text(b->m_pRuhuaCostText), row.ruhuaLine);
            EXPECT_EQ(b->m_pRuhuaItemIcon->isVisible(), row.ruhuaIcons[0]);
            EXPECT_EQ(b->m_pRuhuaGoldIcon->isVisible(), row.ruhuaIcons[1]);
            EXPECT_EQ(text(b->m_pQiuxiangCostText), row.qiuxiangLine);
            EXPECT_EQ(text(b->m_pTenCostText), row.tenLine);
            EXPECT_EQ(b->m_pTenItemIcon->isVisible(), row.tenIcons[0]);
            EXPECT_EQ(b->m_pTenGoldIcon->isVisible(), row.tenIcons[1]);
            // The privilege starts at exactly kTenBoxingVip. The last row, one level lower, is the
            // one that expects the locked look: sub-index 2, no press effect, and the VIP text in
            // place of a cost with both icons hidden.
            const bool granted = row.vip >= P::kTenBoxingVip;
            auto* ten = dynamic_cast<CSprite*>(b->m_pTenButton);
            ASSERT_NE(ten, nullptr);
            EXPECT_EQ(ten->GetSubIndex(), granted ? 0 : 2);
            EXPECT_EQ(ten->m_bPressEffect, granted);
            EXPECT_EQ(text(b->m_pItemCountText), std::to_string(row.items));
        }
        // The rows do not touch these values, so one check after the loop is enough. The bar takes
        // its maximum from the brief profile and its current value from the full one.
        EXPECT_EQ(text(b->m_pGoldText), std::to_string(data()->getYuanBao(1)));
        EXPECT_EQ(text(b->m_pCharmLevelText), "Lv" + std::to_string(data()->m_stProfile.charmLvl));
        EXPECT_EQ(b->m_pCharmBar->m_llMaxVal, data()->m_stProfileBrief.nextCharmLevelValue);
        EXPECT_EQ(b->m_pCharmBar->m_llCurVal, data()->m_stProfile.charmExp);
    }
    {
        SCOPED_TRACE("presses: one request each, an animation under the hub's lock, its end tells the charm");
        // The count is what the request must carry. For the by-item command it tells free from
        // paid: 0 for the free boxing, 1 for the paid one. Qiuxiang's command carries the number
        // of boxings, 1 or 10.
        const struct {
            const char* name;
            int32_t ruhua;
            int32_t vip;
            int press; // 15, 16 or the ten-fold sprite (2)
            uint32_t cmd;
            int32_t count;
        } rows[] = {
            {"Qiuxiang once", 1, 4, RandomBeauty::kQiuxiangTag, CMD_RANDOM_BEAUTY_BOXING, 1},
            {"Qiuxiang ten times", 1, 4, RandomBeauty::kTenSprite, CMD_RANDOM_BEAUTY_BOXING, 10},
            {"Ruhua free", -1, 4, RandomBeauty::kRuhuaTag, CMD_RANDOM_BEAUTY_BOXING_BY_ITEM, 0},
            {"Ruhua paid: no check on items", 1, 4, RandomBeauty::kRuhuaTag, CMD_RANDOM_BEAUTY_BOXING_BY_ITEM, 1},
        };
        // With no items in stock each press must still send its request; a client-side check on
        // items would stop the paid rows here.
        holdBoxingItems(0);
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            ruhuaEntry(row.ruhua);
            data()->m_stProfile.vip.vipLvl = row.vip;
            b->refresh();
            // Requests pile up over the whole test, so a press is judged by the growth of its
            // command's list by one, not by the list's size.
            const size_t before = requestsOf(row.cmd).size();
            // The ten-fold button is tapped by its sprite number in the scene, the other two
            // through the components that the screen holds for them.
            if (row.press == RandomBeauty::kTenSprite)
                tapIn(b, RandomBeauty::kTenSprite);
            else
                tapChild(b, row.press == RandomBeauty::kRuhuaTag ? b->m_pRuhuaButton : b->m_pQiuxiangButton);
            // Read before the reply is let in, since the indicator belongs to the time between
            // request and answer.
            EXPECT_NE(hub()->m_pWaitingDialog, nullptr) << "the waiting indicator is up";
            answered(row.cmd, before + 1);
            // Both commands are read with the same input record, and back() is the request that
            // this press has just added.
            const auto in = recordOf<ORVL::TUpgradeMLByQiuxiangParamIn>(requestsOf(row.cmd).back());
            EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
            EXPECT_EQ(in.drawCount, row.count);
            ASSERT_NE(b->m_pBoxingAnim, nullptr);
            // An index of 0 or more means the animation is a child of the screen. The object
            // itself outlives its removal, so the check after the end can still pass the same
            // pointer and expect a negative index.
            EXPECT_GE(b->getComponentIndexOf(b->m_pBoxingAnim), 0);
            // The expected width comes from the project's own action, so a change of the art does
            // not break the test.
            CABase* played = panelProjectSprite(b->getProject(), RandomBeauty::kBoxingAnimation)->GetAction(0);
            EXPECT_EQ(b->m_pBoxingAnim->getWidth(), played->getWidth()) << "object 769's action 0";
            EXPECT_EQ(b->m_pBoxingAnim->getX(), 0);
            EXPECT_EQ(b->m_pBoxingAnim->getY(), 0);
            EXPECT_EQ(hub()->m_nInputLockCount, 1);
            // The gain is stored as soon as the reply arrives, while the toast that tells it waits
            // for the end of the animation.
            EXPECT_EQ(b->m_nCharmGain, 30);
            // A tap while it plays is swallowed.
            const size_t locked = requestsOf(CMD_RANDOM_BEAUTY_BOXING).size();
            // The number of requests was noted just before this tap. It is compared again only
            // after the queue has been pumped until idle, so a request that slipped past the lock
            // would be counted.
            tapChild(b, b->m_pQiuxiangButton);
            ASSERT_TRUE(animationEnds());
            EXPECT_LT(b->getComponentIndexOf(b->m_pBoxingAnim), 0) << "taken off at its end";
            EXPECT_EQ(toastText(), "魅力增加30");
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            EXPECT_EQ(requestsOf(CMD_RANDOM_BEAUTY_BOXING).size(), locked);
            EXPECT_EQ(text(b->m_pCharmLevelText), "Lv" + std::to_string(data()->m_stProfile.charmLvl));
            // Clears the text so that the next row cannot pass on this row's toast; the level-up
            // block later expects an empty one.
            Toast::hide();
        }
        SCOPED_TRACE("the ten-fold boxing without the privilege: its message, no request");
        data()->m_stProfile.vip.vipLvl = P::kTenBoxingVip - 1;
        b->refresh();
        // The locked button still answers a press with a message, so the proof is that the
        // command's count stays the same once the client is idle.
        const size_t before = requestsOf(CMD_RANDOM_BEAUTY_BOXING).size();
        tapIn(b, RandomBeauty::kTenSprite);
        screen.tick();
        EXPECT_EQ(toastText(), "成为VIP" + std::to_string(P::kTenBoxingVip) + "可使用练十次功能");
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_RANDOM_BEAUTY_BOXING).size(), before);
        Toast::hide();
        data()->m_stProfile.vip.vipLvl = 4;
    }
    {
        SCOPED_TRACE("the level-up flag of a reply: the level-up panel when the model flags a rise, else nothing");
        // Both runs send the same reply with aux5 at 1; the model's own flag is the one
        // difference, so it alone must decide whether the panel opens.
        for (bool risen : {false, true}) {
            SCOPED_TRACE(risen);
            ORVL::TUpgradeMLByRuhuaParamOut reply;
            // The reply repeats the profile and the needed charm that the client already holds, so
            // the level-up flag is tested without a real change of level.
            reply.profile.profileDb = data()->m_stProfile;
            reply.profile.charmNeeded = data()->m_stProfileBrief.nextCharmLevelValue;
            reply.aux4 = 30;
            reply.aux5 = 1;
            queueAnswer(CMD_RANDOM_BEAUTY_BOXING, reply);
            const size_t before = requestsOf(CMD_RANDOM_BEAUTY_BOXING).size();
            tapChild(b, b->m_pQiuxiangButton);
            answered(CMD_RANDOM_BEAUTY_BOXING, before + 1);
            EXPECT_EQ(b->m_nCharmLevelUp, 1);
            // Set between the reply and the end of the animation, because the end is where the
            // screen acts on it.
            data()->m_bCharmLvlUp = risen;
            ASSERT_TRUE(animationEnds());
            // This holds in both runs: once the reply carries the level-up flag, the charm toast
            // stays away even if no panel opens.
            EXPECT_EQ(toastText(), "") << "no charm toast";
            // The beauty feature's pop-up, on the hub's pop-ups.
            auto* charm = dynamic_cast<CharmUpdatePanel*>(b->m_pCharmUpdatePanel);
            EXPECT_EQ(charm != nullptr && hub()->hasPopComponent(charm), risen);
            // The end of the animation must use the flag up, or the same rise would be there to
            // announce again.
            EXPECT_FALSE(data()->m_bCharmLvlUp);
            // Takes the panel off the hub so that the blocks that follow start without a pop-up.
            hub()->removeAllPopComponent();
            screen.tick();
        }
    }
    {
        SCOPED_TRACE("an error code: the server's text and no animation");
        queueAnswer(CMD_RANDOM_BEAUTY_BOXING, ORVL::TUpgradeMLByRuhuaParamOut(), 5);
        const size_t before = requestsOf(CMD_RANDOM_BEAUTY_BOXING).size();
        tapChild(b, b->m_pQiuxiangButton);
        answered(CMD_RANDOM_BEAUTY_BOXING, before + 1);
        // With an error no animation starts, so nothing would release a lock taken here; the count
        // must still be 0.
        EXPECT_EQ(hub()->m_nInputLockCount, 0);
        EXPECT_LT(b->getComponentIndexOf(b->m_pBoxingAnim), 0);
        ASSERT_NO_FATAL_FAILURE(confirmError(b, 5));
        // A failed transfer is built by hand and given to the hub's execute, which must return
        // true and mark it as handled. Its code of -1 then shows up through the same error check
        // as the server's code 5.
        TTransNotify failed;
        failed.cmd = CMD_TRANSFER_FAILED;
        failed.code = -1;
        EXPECT_TRUE(hub()->execute(EVENT_NET_REPLY, &failed));
        EXPECT_TRUE(failed.handled);
        ASSERT_NO_FATAL_FAILURE(confirmError(b, -1));
    }
    {
        SCOPED_TRACE("the free count-down to local midnight while the day's free boxing is spent");
        ruhuaEntry(1);
        // Midnight is counted as 24:00:00, so 18:52:51 leaves 5:07:09 and the first second of a
        // day shows a full 24:00:00 rather than zero. The hours are not padded, the minutes and
        // seconds are.
        const struct {
            int hour, minute, second;
            const char* shown;
        } rows[] = {{18, 52, 51, "5:07:09后免费"}, {0, 0, 0, "24:00:00后免费"}, {23, 59, 59, "0:00:01后免费"}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.shown);
            atSecond(at(row.hour, row.minute, row.second));
            screen.tick();
            EXPECT_EQ(text(b->m_pFreeCountdownText), row.shown);
        }
        // Written at most once a server second.
        b->m_pFreeCountdownText->setString("-");
        // The server second has not moved since the last row, so the dash put in by hand must
        // survive this tick; the next second overwrites it.
        screen.tick();
        EXPECT_EQ(text(b->m_pFreeCountdownText), "-");
        atSecond(at(12, 0, 0));
        screen.tick();
        EXPECT_EQ(text(b->m_pFreeCountdownText), "12:00:00后免费");
        // While the free boxing is there the label is left as it is.
        ruhuaEntry(0);
        // A rewrite at 13:00:00 would read 11:00:00, so the old 12:00:00 shows that the label was
        // not touched.
        atSecond(at(13, 0, 0));
        screen.tick();
        EXPECT_EQ(text(b->m_pFreeCountdownText), "12:00:00后免费");
    }
    {
        SCOPED_TRACE("the activity banner, once a second");
        const int64_t now = at(10, 0, 0);
        // 86400 + 7200 + 180 + 4 = 93784.
        const int32_t left = 93784; // 1 day, 2 h, 3 min, 4 s
        // The account is 1000 seconds old; the relative activity below counts from this moment.
        data()->m_stProfile.createTime = static_cast<int32_t>(now - 1000);
        chainRow(P::kCharmEvent).closeTime = static_cast<int32_t>(now + left);
        chainRow(P::kBoxingEvent).closeTime = static_cast<int32_t>(now - 5);
        // For the relative kind closeTime is an offset, not a date: created at now - 1000, the end
        // falls at now - 1000 + 1000 + left = now + left. Its count-down thus equals that of the
        // activity with an absolute end.
        chainRow(P::kBoxingEventRel).closeTime = 1000 + left;
        // Kind 2 goes before kind 1, and a claimed kind 2 hides the banner instead of giving way
        // to kind 1. Frame 0 belongs to kind 2 and frame 1 to kind 1. The frame, title, time left
        // and tab are compared just in the rows whose banner is shown.
        const struct {
            const char* name;
            int16_t beauty, state;
            int32_t kind1, kind2;
            bool claimed1, claimed2;
            int16_t level;
            bool shown;
            int frame;
            const char* title;
            const char* left;
            int32_t tab; // of the press; 0 none
        } rows[] = {
            {"ranked above beauty 1005", P::kBeautyAbove, 2, 0, P::kCharmEvent, false, false, 40, false, 0, "", "", 0},
            {"ranked as 1005, kind 2 open", P::kBeautyEqual, 2, 0, P::kCharmEvent, false, false, 40, true, 0,
             "升魅力得大礼", "1天02：03：04", 10},
            {"kind 2 claimed hides it though kind 1 is open", P::kBeautyBelow, 3, P::kBoxingEventRel, P::kCharmEvent,
             false, true, 40, false, 0, "", "", 9},
            {"kind 1 of time kind 2: from the base time", P::kBeautyBelow, 3, P::kBoxingEventRel, 0, false, false, 40,
             true, 1, "练拳得大礼", "1天02：03：04", 9},
            {"kind 1 past its end is closed", P::kBeautyBelow, 3, P::kBoxingEvent, 0, false, false, 40, false, 0, "",
             "", 0},
            {"kind 1 claimed", P::kBeautyBelow, 3, P::kBoxingEvent, 0, true, false, 40, false, 0, "", "", 0},
            {"kind 1 with the feature closed", P::kBeautyBelow, 3, P::kBoxingEvent, 0, false, false, 10, false, 0, "",
             "", 0},
            {"state 1 qualifies not", P::kBeautyEqual, 1, P::kBoxingEvent, P::kCharmEvent, false, false, 40, false, 0,
             "", "", 0},
            {"an open activity without a row", P::kBeautyEqual, 2, 7369, 0, false, false, 40, false, 0, "", "", 9},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            ownOnly(row.beauty, row.state);
            // The row's activities keep their time kinds; the other boxing and charm activities have no window.
            for (auto& [key, step] : data()->m_stConfData.chainActives[data()->m_nZoneId]) {
                // Other chain types keep their windows; types 1 and 2 are the ones set up afresh
                // for each row.
                if (step.chainType != 1 && step.chainType != 2)
                    continue;
                // Mode 2 measures the end from the account's creation and mode 1 takes it as a
                // date. Activities outside the row get 0, so a window left from an earlier row
                // cannot open the banner.
                const bool relative = key == P::kBoxingEventRel || key == P::kCharmEventRel;
                step.timeMode = key == row.kind1 || key == row.kind2 ? (relative ? 2 : 1) : 0;
            }
            data()->m_stProfile.chainActives.clear();
            // An id of 0 stands for no activity. The index creates the entry even when claimed is
            // false, and that entry is what makes the activity one of the player's.
            if (row.kind1 != 0)
                data()->m_stProfile.chainActives[row.kind1].claimed = row.claimed1;
            if (row.kind2 != 0)
                data()->m_stProfile.chainActives[row.kind2].claimed = row.claimed2;
            data()->m_stProfile.avatarLvl = row.level;
            // Today for the model: coming back from the events hub asks no profile query.
            data()->m_stProfile.dayStamp = static_cast<int32_t>(now);
            // Each row is put on the same second, so the time left is the same 93784 seconds and
            // the expected text can be exact.
            atSecond(now);
            screen.tick(30);
            // The four parts of the banner appear and vanish together, so each is compared with
            // the same flag.
            EXPECT_EQ(b->m_pEventSprite->isVisible(), row.shown);
            EXPECT_EQ(b->m_pEventTitleText->isVisible(), row.shown);
            EXPECT_EQ(b->m_pEventLeftLabel->isVisible(), row.shown);
            EXPECT_EQ(b->m_pEventCountdownText->isVisible(), row.shown);
            if (row.shown) {
                EXPECT_EQ(b->m_pEventSprite->GetSubIndex(), row.frame);
                EXPECT_EQ(text(b->m_pEventTitleText), row.title);
                EXPECT_EQ(text(b->m_pEventLeftLabel), "剩余时间");
                // The running text has full-width colons and padded hours, unlike the label's
                // first text with its plain colons.
                EXPECT_EQ(text(b->m_pEventCountdownText), row.left);
                // The banner's press: the events hub on the activity's tab, pushed.
                tapIn(b, RandomBeauty::kEventSprite);
                screen.tick();
                ASSERT_NE(placeholder(), nullptr);
                EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_BUISINESS);
                // The tab travels in arg2 while arg stays 0.
                EXPECT_EQ(placeholder()->getShownPara().arg2, row.tab);
                EXPECT_EQ(placeholder()->getShownPara().arg, 0);
                EXPECT_EQ(history().back(), SCENE_BUISINESS);
                // The press has left the hub, so the screen is fetched again; the rest of the loop
                // must not go on with the earlier pointer.
                b = showHubOn(SUB_SCENE_RANDOM_BEAUTY) != nullptr ? boxing() : nullptr;
                ASSERT_NE(b, nullptr);
            }
        }
        data()->m_stProfile.avatarLvl = 40;
    }
}

// One rule feeds three places, and each row checks that they agree: the dot shows when the feature
// is open and the day's free boxing is unspent. The closed rows with a free boxing show that the
// level goes first.
TEST_F(DrawsBoxingTest, NoticeDots) {
    ASSERT_TRUE(enterAsDrawPlayer());
    // The home's adventure button shows no other reason for its dot: no friend-play
    // award, both sermons taken and today's date of the sign-in kept.
    data()->m_stProfile.dissolute.demeanor = 0;
    data()->m_stProfile.dailyVitClaims = {standin::kPlaySermonNoon, standin::kPlaySermonAfternoon};
    // A sign-in dated now leaves no sign-in reason for the adventure button's dot, which could
    // otherwise show in rows that expect none.
    data()->m_stProfile.continueSignIn.lastSignInTime = data()->getServerNow();
    const struct {
        const char* name;
        bool open;
        int32_t ruhua; // -1 no entry 60000
        bool dot;
    } rows[] = {
        {"open, no entry", true, -1, true},        {"open, tag 4 at 0", true, 0, true},
        {"open, tag 4 at 1", true, 1, false},      {"closed, no entry", false, -1, false},
        {"closed, tag 4 at 0", false, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The two sides of the limit: the opening level itself is open, one level below is closed.
        data()->m_stProfile.avatarLvl = row.open ? P::kBoxingOpenLevel : P::kBoxingOpenLevel - 1;
        ruhuaEntry(row.ruhua);
        EXPECT_EQ(RandomBeauty::checkRandomBeautyNeedTip(), row.dot) << "the rule";
        // The hub is opened on another tab, so the dot is read on a tab that is not the chosen
        // one.
        ChuangDangScene* h = showHubOn(SUB_SCENE_ADD_VIT);
        ASSERT_NE(h, nullptr);
        ChuangDangItem* tab = h->tabAt(SUB_SCENE_RANDOM_BEAUTY);
        if (!row.open) {
            EXPECT_EQ(tab, nullptr) << "the tab is not offered";
        } else {
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->m_pRedDot->isVisible(), row.dot) << "the hub's tab 6";
        }
        // The home is shown anew in each row, so its dot comes from this row's level and entry.
        showAfresh(SCENE_HOME, nullptr, false);
        ASSERT_NE(home(), nullptr);
        ASSERT_NE(home()->m_pChuangDangTip, nullptr);
        EXPECT_EQ(home()->m_pChuangDangTip->isVisible(), row.dot) << "the home's adventure button";
    }
}

TEST_F(DrawsHubTest, TabsFiveAndSixMakeTheDrawsOnceOnTheContentArea) {
    ASSERT_TRUE(enterAsDrawPlayer());
    // The hub is built anew because the first check in the loop needs a map that does not yet hold
    // the two draws.
    ChuangDangScene* h = rebuildHubOn(SUB_SCENE_ADD_VIT);
    ASSERT_NE(h, nullptr);
    CABase* content = h->getBaseInLayout(0, 5);
    ASSERT_NE(content, nullptr);
    const struct {
        int32_t tab;
        // A lambda without captures converts to a plain function pointer, so each row can carry
        // its own type check.
        bool (*isIt)(SceneBase*);
    } rows[] = {
        {SUB_SCENE_RANDOM_EQUIP, [](SceneBase* s) { return dynamic_cast<RandomEquipNew*>(s) != nullptr; }},
        {SUB_SCENE_RANDOM_BEAUTY, [](SceneBase* s) { return dynamic_cast<RandomBeauty*>(s) != nullptr; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tab);
        EXPECT_EQ(h->m_mapSubScenes.count(row.tab), 0u) << "not made before its tab is chosen";
        ChuangDangItem* tab = h->tabAt(row.tab);
        ASSERT_NE(tab, nullptr);
        // The list's position is passed along as the offset for the tab item's own coordinates.
        tapComponent(tab, h->m_pTabList->getX(), h->m_pTabList->getY());
        screen.tick();
        SceneBase* sub = h->getCurSubScene();
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(row.isIt(sub));
        EXPECT_TRUE(sub->isVisible());
        // The sub-scene must cover the content area exactly, in position and in size.
        EXPECT_EQ(sub->getX(), content->getX());
        EXPECT_EQ(sub->getY(), content->getY());
        EXPECT_EQ(sub->getWidth(), content->getWidth());
        EXPECT_EQ(sub->getHeight(), content->getHeight());
        EXPECT_EQ(h->getComponentIndexOf(sub) >= 0, true);
        // Away and back: the same sub-scene.
        tapComponent(h->tabAt(SUB_SCENE_ADD_VIT), h->m_pTabList->getX(), h->m_pTabList->getY());
        screen.tick();
        EXPECT_FALSE(sub->isVisible());
        tapComponent(tab, h->m_pTabList->getX(), h->m_pTabList->getY());
        screen.tick();
        // The same pointer after leaving and coming back shows that the draw was hidden and kept,
        // not made a second time.
        EXPECT_EQ(h->getCurSubScene(), sub);
        EXPECT_TRUE(sub->isVisible());
    }
    // The starting tab plus the two draws; the trips back to tab 0 must not have added another.
    EXPECT_EQ(h->m_mapSubScenes.size(), 3u) << "tabs 0, 5 and 6";
}

} // namespace
} // namespace drawstest
