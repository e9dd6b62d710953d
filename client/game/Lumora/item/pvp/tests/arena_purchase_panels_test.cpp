// The extra-try and war-drum pop-ups on the real client: the tries line, the
// price of the next try by the tries bought and the used-up form at the limit;
// buy closing the panel before the VIP test, then 220 for the owner with the
// waiting indicator or only the up-VIP dialog; the drum line free or paid with
// the currency icon, and 221 for the owner. And each panel's buttons its own,
// a panel deleted while shown leaving its owner's pop-ups, and panels freed
// after their owner. The board's own destructor runs in the board's table.
#include "robbery_popups_screen.h"

#include "CJiebiaoAddFightPanel.h"
#include "CJiebiaoAddTimePanel.h"
#include "ORVLDef.h"
#include "StudioDialog.h"

using namespace tessel;
using screentest::ScreenHarness;

namespace robberypopups {
namespace {

// A missing button counts as hidden. EXPECT_TRUE therefore fails on null without crashing, but
// EXPECT_FALSE also passes when the button does not exist.
bool visible(CABase* c) {
    return c != nullptr && c->isVisible();
}

// The tries come before the drums on purpose: the owner's replies are compared as a whole list,
// first {220} and at the end {220, 221}. The check that no 220 was sent likewise has to run before
// the real purchase.
TEST_F(ArenaRobberyPopups, ExtraTriesAndDrums) {
    auto* tries = new CJiebiaoAddTimePanel(screen.mainProject(), host);
    auto* drum = new CJiebiaoAddFightPanel(screen.mainProject(), host);
    host->addToRecycleList(tries);
    host->addToRecycleList(drum);
    // A reference into the live profile, so a change made here shows at the panel's next show.
    ORVL::TRankBattleDb& record = data->m_stProfile.rankBattle;

    CABase* priceBase = tries->getBaseInLayout(0, CJiebiaoAddTimePanel::kPriceBase);
    ASSERT_NE(priceBase, nullptr);
    ASSERT_NE(tries->m_pPriceIcon, nullptr);
    // The icon is a component of its own, set 110 to the right of the price base, while the price
    // line is a single string with a run of spaces. The two are placed separately, which is why
    // the overlap check further down is needed.
    EXPECT_EQ(tries->m_pPriceIcon->getX(), priceBase->getX() + 110);
    EXPECT_EQ(tries->m_pPriceIcon->getY(), priceBase->getY());
    {
        SCOPED_TRACE("with a limit of 5: the three prices, then 0, 0");
        // Indexed by the tries already bought: with 1 bought the next costs 40. From 3 on the
        // price is 0, yet the limit of 5 still allows buying, so the buy form stays up rather than
        // the used-up one.
        const char* const prices[] = {"20", "40", "80", "0", "0"};
        record.attemptsLeft = 3;
        for (int32_t bought = 0; bought < 5; ++bought) {
            SCOPED_TRACE(bought);
            record.attemptsBought = bought;
            tries->show();
            expectStacked(tries);
            EXPECT_EQ(text(tries->m_pLeftText), "剩余劫镖次数   3");
            EXPECT_EQ(text(tries->m_pPriceText), std::string("花费         ") + prices[bought] + "    劫镖次数+1");
            EXPECT_TRUE(tries->m_pPriceText->isVisible());
            EXPECT_TRUE(tries->m_pPriceIcon->isVisible());
            EXPECT_TRUE(visible(tries->m_pCancelBtn));
            EXPECT_TRUE(visible(tries->m_pBuyBtn));
            EXPECT_FALSE(tries->m_pUsedUpText->isVisible());
            EXPECT_FALSE(visible(tries->m_pOkBtn));
            // One picture and one overlap check are enough; the later rounds change nothing but
            // the number.
            if (bought == 0) {
                shoot("extra_tries");
                expectPriceClearOfIcon(tries, tries->m_pPriceText, "花费         ", prices[bought], tries->m_pPriceIcon);
            }
        }
        tries->show();
        EXPECT_EQ(copies(tries), 1) << "shown again, still one copy";
    }
    {
        SCOPED_TRACE("limit 0: the used-up line and the OK button, which closes it");
        // With 0 tries bought and a limit of 0 the limit is already reached, which is the smallest
        // case of the used-up form.
        setKey(ORVLDef::ADD_JIEBIAOTIMES_LIMIT, "0");
        record.attemptsBought = 0;
        tries->show();
        EXPECT_EQ(text(tries->m_pUsedUpText), "本轮劫镖次数已用完，请刷新劫镖！");
        EXPECT_TRUE(tries->m_pUsedUpText->isVisible());
        EXPECT_TRUE(visible(tries->m_pOkBtn));
        EXPECT_FALSE(tries->m_pPriceText->isVisible());
        EXPECT_FALSE(tries->m_pPriceIcon->isVisible());
        EXPECT_FALSE(visible(tries->m_pCancelBtn));
        EXPECT_FALSE(visible(tries->m_pBuyBtn));
        screen.tick();
        ASSERT_TRUE(tap(tries, CJiebiaoAddTimePanel::kOkSprite));
        EXPECT_EQ(copies(tries), 0);
        // Put back because the cancel and buy steps below need the form with those buttons; under
        // a limit of 0 it would be hidden.
        setKey(ORVLDef::ADD_JIEBIAOTIMES_LIMIT, std::to_string(RobberyPanelFixtures::kTriesLimit));
    }
    {
        SCOPED_TRACE("cancel and close close it and send nothing");
        // The panel is shown again for each sprite, as the tap before has closed it.
        for (int sprite : {CJiebiaoAddTimePanel::kCancelSprite, CJiebiaoAddTimePanel::kCloseSprite}) {
            SCOPED_TRACE(sprite);
            tries->show();
            screen.tick();
            ASSERT_TRUE(tap(tries, sprite));
            EXPECT_EQ(copies(tries), 0);
            EXPECT_TRUE(idle());
        }
    }
    {
        SCOPED_TRACE("buy below the VIP level of privilege 28: closed, then only the up-VIP dialog");
        // One below the level that may buy, so the test sits right at the edge of the refusal.
        data->m_stProfile.vip.vipLvl = RobberyPanelFixtures::kBuyTriesVip - 1;
        tries->show();
        screen.tick();
        ASSERT_TRUE(tap(tries, CJiebiaoAddTimePanel::kBuySprite));
        // The panel is gone even though the purchase was refused: closing comes before the VIP
        // test and does not depend on its outcome.
        EXPECT_EQ(copies(tries), 0);
        ASSERT_NE(host->m_pUpVipDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(host->m_pUpVipDialog).find("成为VIP3可额外购买挑战次数"), std::string::npos)
            << screen.joinedTexts(host->m_pUpVipDialog);
        EXPECT_TRUE(idle());
        // Counts from the start of the test, so it covers the cancel and close taps as well.
        EXPECT_EQ(sent(220), 0u);
        // Its second button only closes it.
        ASSERT_TRUE(
            screen.tapSprite(host->m_pUpVipDialog, 2, host->m_pUpVipDialog->getX(), host->m_pUpVipDialog->getY()));
        screen.tick();
        // Read after the tick; the dialog has to be gone before the next step taps the panel.
        EXPECT_EQ(host->m_pUpVipDialog, nullptr);
    }
    {
        SCOPED_TRACE("buy at the VIP level: closed, 220 for one try for the owner with the waiting indicator");
        // Lifts the level again, so the same tap now passes the VIP test.
        data->m_stProfile.vip.vipLvl = RobberyPanelFixtures::kPlayerVip;
        tries->show();
        screen.tick();
        ASSERT_TRUE(tap(tries, CJiebiaoAddTimePanel::kBuySprite));
        EXPECT_EQ(copies(tries), 0);
        const TTransTaskParam* t = task(220);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->showWaiting);
        // Bound to the owner that was given to the constructor.
        EXPECT_EQ(t->scene, host);
        ASSERT_TRUE(waitForRequests(220, 1));
        // The task above shows how the request was started; this is what was actually sent, for
        // one try and the player's own id.
        const auto in = lastRecord<ORVL::TAddRankPkTimesByMoneyParamIn>(220);
        EXPECT_EQ(in.uid, "20001");
        EXPECT_EQ(in.count, 1);
        screen.tick();
        EXPECT_EQ(host->replies, (std::vector<int>{220}));
        // The reply's number is looked up in m_stRankBattleInfo, a different member from the
        // profile record that the steps above set for the panel's tries line.
        EXPECT_EQ(data->m_stRankBattleInfo.attemptsLeft, standin::kPlayRobberyTriesAfterBuying);
    }

    CABase* drumPrice = drum->getBaseInLayout(0, CJiebiaoAddFightPanel::kPriceBase);
    ASSERT_NE(drumPrice, nullptr);
    ASSERT_NE(drum->m_pPriceIcon, nullptr);
    EXPECT_EQ(drum->m_pPriceIcon->getX(), drumPrice->getX() + 125);
    EXPECT_EQ(drum->m_pPriceIcon->getY(), drumPrice->getY());
    // One case with free drums left and one without. The icon belongs to the paid line alone, so
    // the free line must hide it.
    struct DrumRow {
        int32_t free;
        const char* line;
        bool icon;
    } drums[] = {
        {2, "[守城权]免费鼓舞剩余次数2次  属性+2%", false},
        {0, "      消耗       50  属性+2%", true},
    };
    // The order of the rows matters: the last one leaves the free count at 0, so the purchase
    // further down is made with no free drum left.
    for (const DrumRow& r : drums) {
        SCOPED_TRACE(r.line);
        data->m_stProfile.freeBoostCount = r.free;
        drum->show();
        expectStacked(drum);
        EXPECT_EQ(text(drum->m_pNoteText), "仅劫镖有效，刷新劫镖战鼓重置");
        EXPECT_TRUE(drum->m_pNoteText->isVisible());
        EXPECT_EQ(text(drum->m_pPriceText), r.line);
        EXPECT_EQ(drum->m_pPriceIcon->isVisible(), r.icon);
        EXPECT_TRUE(visible(drum->m_pCancelBtn));
        EXPECT_TRUE(visible(drum->m_pBuyBtn));
        EXPECT_FALSE(visible(drum->m_pOkBtn));
        shoot(r.icon ? "war_drum" : "war_drum_free");
        if (r.icon)
            expectPriceClearOfIcon(drum, drum->m_pPriceText, "      消耗       ", "50", drum->m_pPriceIcon);
    }
    {
        SCOPED_TRACE("the drum's cancel and close sprites");
        for (int sprite : {CJiebiaoAddFightPanel::kCancelSprite, CJiebiaoAddFightPanel::kCloseSprite}) {
            SCOPED_TRACE(sprite);
            drum->show();
            screen.tick();
            ASSERT_TRUE(tap(drum, sprite));
            EXPECT_EQ(copies(drum), 0);
            EXPECT_TRUE(idle());
        }
    }
    {
        SCOPED_TRACE("buy a drum: closed, 221 for one drum for the owner with the waiting indicator");
        drum->show();
        screen.tick();
        ASSERT_TRUE(tap(drum, CJiebiaoAddFightPanel::kBuySprite));
        EXPECT_EQ(copies(drum), 0);
        const TTransTaskParam* t = task(221);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->showWaiting);
        EXPECT_EQ(t->scene, host);
        ASSERT_TRUE(waitForRequests(221, 1));
        const auto in = lastRecord<ORVL::TAddRankPkFightingByMoneyParamIn>(221);
        EXPECT_EQ(in.uid, "20001");
        EXPECT_EQ(in.count, 1);
        screen.tick();
        // Both purchases answered once each, in the order they were made, and nothing else reached
        // the owner.
        EXPECT_EQ(host->replies, (std::vector<int>{220, 221}));
        EXPECT_EQ(data->m_stRankBattleInfo.inspireCount, standin::kPlayRobberyBoughtDrums);
    }
}

// Covers who owns a panel and in what order things are freed. The ticks after a delete are part of
// the test, since they make the screen run on with whatever pointers remain.
TEST_F(ArenaRobberyPopups, PurchasePanelsLeaveWithTheirOwner) {
    {
        SCOPED_TRACE("each panel's buttons are its own: a later panel of another owner takes none of them");
        auto* drum = new CJiebiaoAddFightPanel(screen.mainProject(), host);
        host->addToRecycleList(drum);
        auto* other = new HostScene(screen.mainProject());
        // Never shown, just constructed after the first panel. If the buttons were tied to the
        // newest panel, the tap below would start its task for the other owner instead of host.
        auto* later = new CJiebiaoAddFightPanel(screen.mainProject(), other);
        drum->show();
        screen.tick();
        ASSERT_TRUE(tap(drum, CJiebiaoAddFightPanel::kBuySprite));
        const TTransTaskParam* t = task(221);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->scene, host);
        ASSERT_TRUE(waitForRequests(221, 1));
        settle();
        // Deleted by hand, panel before owner, because neither was put on a recycle list.
        delete later;
        delete other;
    }
    {
        SCOPED_TRACE("a panel deleted while shown leaves its owner's pop-ups");
        // These two stay off the recycle list as well, because the test deletes them itself.
        auto* tries = new CJiebiaoAddTimePanel(screen.mainProject(), host);
        auto* drum = new CJiebiaoAddFightPanel(screen.mainProject(), host);
        tries->show();
        drum->show();
        screen.tick();
        ASSERT_EQ(host->getPopComponentsCount(), 2);
        delete drum;
        EXPECT_EQ(host->getPopComponentsCount(), 1);
        // Checks which entry is left as well as how many: deleting the drum panel must not take
        // the tries panel off instead.
        EXPECT_EQ(host->getPopComponent(0), tries);
        screen.tick();
        delete tries;
        EXPECT_EQ(host->getPopComponentsCount(), 0);
        screen.tick();
    }
    {
        SCOPED_TRACE("panels on an owner's recycle list, freed after the owner");
        auto* owner = new HostScene(screen.mainProject());
        SystemManager::show(owner);
        auto* tries = new CJiebiaoAddTimePanel(screen.mainProject(), owner);
        auto* drum = new CJiebiaoAddFightPanel(screen.mainProject(), owner);
        owner->addToRecycleList(tries);
        owner->addToRecycleList(drum);
        tries->show();
        drum->show();
        screen.tick();
        // Another screen takes over first, so the owner is no longer the current one when it is
        // deleted, while its two panels have not been closed.
        screen.show(host);
        screen.tick();
        // Frees the panels too, through the recycle list, at a point where their owner is already
        // being torn down. A panel's destructor must therefore cope with an owner that is going
        // away.
        delete owner;
        screen.tick();
        EXPECT_EQ(screen.current(), host);
    }
}

} // namespace
} // namespace robberypopups
