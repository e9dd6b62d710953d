// The flower panel on the real client over the beauty player's red flowers: its
// texts, head, favour bar and icons; the slider's bound by flowers held and
// favour missing; plus, minus and the slider by real taps and drags; the cost in
// flowers or yuanbao; the give button's request (33) for the owning scene, or
// the recharge dialog; and a favour per flower of 0 or none.
#include "interaction_screen.h"

#include <string>

#include "BeautyBatchLovePanel.h"
#include "BeautyMsg.h"
#include "CSprite.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "EnergyBar.h"
#include "ORVLDef.h"
#include "CChargePanel.h"
#include "ShellPanels.h"
#include "Slider.h"

using namespace tessel;
using screentest::ScreenHarness;

namespace interactiontest {
namespace {

// Fixture for the flower panel: a canned reply to command 33 and one panel, registered with the
// host but not yet shown. The cases write flowers, favour and yuanbao straight into the client's
// data and then make the panel read them.
class BeautyInteractionFlowers : public InteractionScreen {
protected:
    void SetUp() override {
        InteractionScreen::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the screen is used.
        if (HasFatalFailure())
            return;
        ORVL::TUpgradeFavorParamOut reply;
        // Chosen apart from what the client could work out itself: four flowers on a favour of 50
        // would make 90, so a stored 70 can only have come from the reply.
        reply.favor = 70;
        screen.server()->scenario().setReply(33, standin::recordReply(33, reply).reply);
        screen.setPixels(false); // no case reads pixels
        panel = new CBeautyBatchLovePanel(project, host);
        host->addToRecycleList(panel);
    }
    // Returns whether the tap succeeded, and runs one frame so that its effect can be checked at
    // once.
    bool tap(int sprite) {
        const bool ok = screen.tapSprite(panel, sprite, panel->getX(), panel->getY());
        screen.tick();
        return ok;
    }
    // Changes the data without telling the panel; show() or refreshPanel() has to follow before
    // the panel reflects it. The same holds for setFavour.
    void setFlowers(int n) { data->m_stLoginData.items[ORVL::ITEMID_REDFLOWER] = n; }
    void setFavour(int beautyId, int favour) { data->m_stProfile.beautyFavors[beautyId] = favour; }
    bool shown() { return host->hasPopComponent(panel); }

    CBeautyBatchLovePanel* panel = nullptr;
};

// The cases share one panel and one set of data and run in order; several rely on the count, the
// yuanbao or the requests left by the case before.
TEST_F(BeautyInteractionFlowers, FlowerPanel) {
    {
        SCOPED_TRACE("the panel for a beauty half way, with three flowers");
        panel->show(B::kHalfFavour);
        screen.tick();
        ASSERT_TRUE(shown());
        EXPECT_EQ(host->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (480 - panel->getHeight()) / 2);
        EXPECT_EQ(text(panel->m_pTipText), "好感值满可缠绵");
        EXPECT_EQ(text(panel->m_pCountLabel), "赠送数量");
        EXPECT_EQ(text(panel->m_pGainLabel), "好感");
        EXPECT_EQ(text(panel->m_pCostLabel), "消耗");
        for (StringItem* value : {panel->m_pCountText, panel->m_pCountLabel, panel->m_pGainText, panel->m_pGainLabel,
                                  panel->m_pCostText})
            EXPECT_EQ(value->m_nAlign, 1);
        EXPECT_EQ(panel->m_pFavorBar->m_llMaxVal, 100);
        EXPECT_EQ(panel->m_pFavorBar->m_llCurVal, 50);
        CABase* bar = panel->getBaseInLayout(0, CBeautyBatchLovePanel::kFavourElement);
        EXPECT_EQ(panel->m_pFavorBar->getX(), bar->getX());
        EXPECT_EQ(panel->m_pFavorBar->getWidth(), bar->getWidth());
        ASSERT_NE(panel->m_pHead, nullptr);
        // Actions of the head sprite are numbered from beauty 1000, so beauty 1004 uses action 4.
        EXPECT_TRUE(sameAction(panel->m_pHead, projectAction(493, B::kHalfFavour - 1000)));
        CABase* head = panel->getBaseInLayout(0, CBeautyBatchLovePanel::kHeadElement);
        EXPECT_EQ(panel->m_pHead->getX(), head->getX());
        EXPECT_EQ(panel->m_pHead->getWidth(), head->getWidth());
        EXPECT_TRUE(copies(panel->m_pFlowerIcon, projectAction(533, 4)));
        EXPECT_TRUE(copies(panel->m_pCurrencyIcon, projectAction(537, 0)));
        // The two icons share the cost line and exclude each other: flowers while some are held,
        // yuanbao when there are none.
        EXPECT_TRUE(panel->m_pFlowerIcon->isVisible());
        EXPECT_FALSE(panel->m_pCurrencyIcon->isVisible());
        EXPECT_EQ(text(panel->m_pCountText), "1");
        EXPECT_EQ(text(panel->m_pGainText), "+10");
        EXPECT_EQ(text(panel->m_pCostText), "1") << "flowers are spent";
        // The count is the whole part of the slider's value; a minimum a little above 1 still cuts
        // down to 1 and cannot slip to 0 through rounding.
        EXPECT_FLOAT_EQ(panel->m_pSlider->m_fMin, 1.00001f);
        EXPECT_FLOAT_EQ(panel->m_pSlider->m_fValue, 1.00001f);
    }

    // Bounds: flowers held, favour missing (need 100 of 1004), 10 a flower.
    const struct {
        // The bound is the smaller of the flowers held and the flowers needed, the latter rounded
        // up with 0.0001 added. With 75 of 100, 25 are missing, which takes 3 flowers at 10 each:
        // 3.0001, below the 10 held. With 3 flowers and 50 missing the 3 held win: 3.0. Without
        // flowers the yuanbao pay, so just the missing favour limits: 5.0001. Nothing missing, or
        // favour above the maximum, gives 0.0001.
        const char* name;
        int beauty;
        int favour;
        int flowers;
        float max;
        bool flowerIcon;
    } bounds[] = {
        {"full favour", B::kReady, 200, 3, 0.0001f, true},
        {"3 flowers cover 30 of 50 missing", B::kHalfFavour, 50, 3, 3.0f, true},
        {"10 flowers, 25 missing", B::kHalfFavour, 75, 10, 3.0001f, true},
        {"no flowers, 50 missing", B::kHalfFavour, 50, 0, 5.0001f, false},
        {"favour above her maximum", B::kOverFull, B::kOverFullFavour, 3, 0.0001f, true},
    };
    for (const auto& b : bounds) {
        SCOPED_TRACE(b.name);
        // Both values must be set before show(), which works out the bound and picks the icon.
        setFavour(b.beauty, b.favour);
        setFlowers(b.flowers);
        panel->show(b.beauty);
        EXPECT_FLOAT_EQ(panel->m_pSlider->m_fMax, b.max);
        EXPECT_EQ(panel->m_pFlowerIcon->isVisible(), b.flowerIcon);
        EXPECT_EQ(panel->m_pCurrencyIcon->isVisible(), !b.flowerIcon);
        EXPECT_EQ(panel->m_nGiveCount, 1);
        // Favour above the maximum fills the bar but does not run past it.
        EXPECT_EQ(panel->m_pFavorBar->m_llCurVal, std::min(b.favour, static_cast<int>(panel->m_pFavorBar->m_llMaxVal)));
        // Plus up to the bound's whole number, then no further.
        const int most = std::max(1, static_cast<int>(b.max));
        // Eight taps are more than the largest bound needs: from 1 to 5 takes four, and the other
        // four must change nothing. A bound of 0.0001 still leaves a count of 1.
        for (int i = 0; i < 8; ++i)
            ASSERT_TRUE(tap(CBeautyBatchLovePanel::kPlusSprite));
        EXPECT_EQ(panel->m_nGiveCount, most);
        EXPECT_EQ(text(panel->m_pCountText), std::to_string(most));
        EXPECT_EQ(text(panel->m_pGainText), "+" + std::to_string(10 * most));
        for (int i = 0; i < 8; ++i)
            ASSERT_TRUE(tap(CBeautyBatchLovePanel::kMinusSprite));
        EXPECT_EQ(panel->m_nGiveCount, 1) << "minus at 1 does nothing";
        EXPECT_EQ(text(panel->m_pCountText), "1");
    }

    {
        SCOPED_TRACE("dragging the thumb sets the count");
        setFavour(B::kHalfFavour, 50);
        // With 50 missing and no flowers held, the track ends at 5.0001, so its far end must read
        // 5.
        setFlowers(0);
        panel->show(B::kHalfFavour);
        screen.tick();
        Slider* slider = panel->m_pSlider;
        // Five pixels in from the left end at half height, where the thumb rests while the count
        // is 1.
        const int x = panel->getX() + slider->getX() + 5, y = panel->getY() + slider->getY() + slider->getHeight() / 2;
        screen.touchDown(x, y);
        screen.tick();
        screen.touchMove(x + slider->getWidth() / 2, y);
        screen.tick();
        // The exact value halfway depends on the slider's width, so the count is compared with the
        // slider's own value and then merely required to have left 1.
        EXPECT_EQ(panel->m_nGiveCount, static_cast<int>(slider->m_fValue));
        EXPECT_GT(panel->m_nGiveCount, 1);
        screen.touchMove(x + slider->getWidth(), y);
        screen.tick();
        EXPECT_EQ(panel->m_nGiveCount, 5) << "the end of the track";
        screen.touchUp(x + slider->getWidth(), y);
        screen.tick();
        EXPECT_EQ(text(panel->m_pCountText), "5");
    }
    {
        SCOPED_TRACE("without flowers the cost is in yuanbao, red below it");
        setFlowers(0);
        // Showing the panel again puts the count back to 1: it stood at 5 after the drag, and
        // three taps on plus now give 4.
        panel->show(B::kHalfFavour);
        for (int i = 0; i < 3; ++i)
            tap(CBeautyBatchLovePanel::kPlusSprite);
        ASSERT_EQ(panel->m_nGiveCount, 4);
        EXPECT_EQ(text(panel->m_pCostText), "20") << "price 5 a flower";
        EXPECT_EQ(panel->m_pCostText->getFrontColor(), 0xFFFFFFFFu);
        // One short of the cost of 20. The text keeps its old colour until refreshPanel() compares
        // the balance again.
        data->m_stLoginData.yuanBao = 19;
        data->m_stLoginData.yuanBaoExtra = 0;
        panel->refreshPanel();
        EXPECT_EQ(panel->m_pCostText->getFrontColor(), 0xFFFF0000u);
        // 10 + 10 equals the cost exactly, and that is enough.
        data->m_stLoginData.yuanBao = 10;
        data->m_stLoginData.yuanBaoExtra = 10;
        panel->refreshPanel();
        EXPECT_EQ(panel->m_pCostText->getFrontColor(), 0xFFFFFFFFu) << "both balances count";
    }
    {
        SCOPED_TRACE("flowers the yuanbao cannot pay: the recharge dialog, no request");
        // The panel still holds 4 flowers at a cost of 20 from the case before; it is not shown
        // again here, which would reset the count.
        data->m_stLoginData.yuanBao = 19;
        data->m_stLoginData.yuanBaoExtra = 0;
        ASSERT_TRUE(tap(CBeautyBatchLovePanel::kGiveSprite));
        EXPECT_FALSE(shown());
        CChargePanel* charge = CChargePanel::of(host);
        ASSERT_NE(charge, nullptr);
        EXPECT_TRUE(host->hasPopComponent(charge));
        EXPECT_EQ(charge->m_eTitleType, IRechargePanel::CHARGE_TITLE_0);
        EXPECT_EQ(charge->m_sTitleText, "元宝不足");
        // Gives a request some frames to show up, so that the empty list below means none was
        // sent.
        screen.tick(5);
        EXPECT_TRUE(screen.requestsOf(CMD_FLOWER).empty());
        charge->hide();
    }
    {
        SCOPED_TRACE("flowers the yuanbao pay for: 33 with the count, for the scene, waiting");
        // Exactly the price of four flowers, with the extra balance still 0.
        data->m_stLoginData.yuanBao = 20;
        panel->show(B::kHalfFavour);
        for (int i = 0; i < 3; ++i)
            tap(CBeautyBatchLovePanel::kPlusSprite);
        // A different beauty is made the pending one, so that the check of the stored favour shows
        // it goes to the beauty named in the request, not to this one.
        data->m_nPendingBeautyId = B::kReady;
        // Tapped without the helper's additional frame, so the hidden panel and the waiting dialog
        // are seen before the reply can remove them.
        ASSERT_TRUE(screen.tapSprite(panel, CBeautyBatchLovePanel::kGiveSprite, panel->getX(), panel->getY()));
        EXPECT_FALSE(shown()) << "hidden before the request";
        EXPECT_NE(host->m_pWaitingDialog, nullptr) << "the scene's waiting indicator";
        ASSERT_TRUE(waitForRequests(CMD_FLOWER, 1));
        const auto sent = lastRecord<ORVL::TUpgradeFavorParamIn>(CMD_FLOWER);
        EXPECT_EQ(sent.uid, std::to_string(kUid));
        EXPECT_EQ(sent.beautyId, B::kHalfFavour);
        EXPECT_EQ(sent.flowerCount, 4);
        ASSERT_TRUE(screen.tickUntil([&] { return !interact->replies.empty(); }));
        EXPECT_EQ(interact->replies, std::vector<int>{CMD_FLOWER}) << "the owning scene hears the reply";
        // The reply's 70, not 50 + 4 * 10 = 90.
        EXPECT_EQ(data->m_stProfile.beautyFavors[B::kHalfFavour], 70) << "stored for the beauty the flowers went to";
        // Otherwise the wait in the next case would end at once on this old reply.
        interact->replies.clear();
    }
    {
        SCOPED_TRACE("full favour: give still sends one flower");
        panel->show(B::kReady);
        // Nothing is missing and the slider's bound is 0.0001, yet the count stays at its floor of
        // 1 and that is what is sent.
        ASSERT_TRUE(tap(CBeautyBatchLovePanel::kGiveSprite));
        // Requests are counted over the whole test, so this is the second one, not two more.
        ASSERT_TRUE(waitForRequests(CMD_FLOWER, 2));
        EXPECT_EQ(lastRecord<ORVL::TUpgradeFavorParamIn>(CMD_FLOWER).flowerCount, 1);
        EXPECT_EQ(lastRecord<ORVL::TUpgradeFavorParamIn>(CMD_FLOWER).beautyId, B::kReady);
        // Lets the reply come in before the next case uses the panel.
        screen.tickUntil([&] { return !interact->replies.empty(); });
    }
    {
        SCOPED_TRACE("the close sprite hides; a beauty not owned or not configured stays off");
        panel->show(B::kHalfFavour);
        ASSERT_TRUE(tap(CBeautyBatchLovePanel::kCloseSprite));
        EXPECT_FALSE(shown());
        panel->show(B::kUnowned);
        EXPECT_FALSE(shown());
        // Makes beauty 1099 owned but leaves her out of the configuration, so the refusal below is
        // due to the missing configuration and not to ownership.
        data->m_stLoginData.beauties[1099] = ORVL::fixtures::beautyInfo(1099, 2);
        panel->show(1099);
        EXPECT_FALSE(shown());
        // The panel has to be on screen first, or the refused call after it would have nothing to
        // take off.
        panel->show(B::kHalfFavour);
        ASSERT_TRUE(shown());
        panel->show(B::kUnowned);
        EXPECT_FALSE(shown()) << "taken off before the check";
    }

    // A favour per flower below 1 counts as 1 where the panel divides by it.
    const struct {
        // The configuration holds text, so the value is a string; the flag keeps an absent key
        // apart from one with an empty value.
        const char* name;
        bool present;
        const char* value;
    } perFlower[] = {{"0", true, "0"}, {"absent", false, ""}, {"-5", true, "-5"}};
    for (const auto& p : perFlower) {
        SCOPED_TRACE(std::string("favour per flower ") + p.name);
        if (p.present)
            data->m_stConfData.commConf[ORVLDef::BEAUTY_GIVEFLOWER_GETLOVER] = p.value;
        else
            data->m_stConfData.commConf.erase(ORVLDef::BEAUTY_GIVEFLOWER_GETLOVER);
        // The reply to the flowers given above left 70 here; the 50 missing below needs 50 again.
        setFavour(B::kHalfFavour, 50);
        setFlowers(0);
        panel->show(B::kHalfFavour);
        // The divisor is raised to 1, so 50 / 1 gives 50 flowers; dividing by the raw 0 or -5
        // would give no usable bound.
        EXPECT_FLOAT_EQ(panel->m_pSlider->m_fMax, 50.0001f) << "50 missing, 1 a flower";
        setFlowers(3);
        panel->show(B::kHalfFavour);
        // Fifty flowers would be needed, three are held, so the flowers held set the bound.
        EXPECT_FLOAT_EQ(panel->m_pSlider->m_fMax, 3.0f);
        // Brings the count to 2 for the gain text.
        tap(CBeautyBatchLovePanel::kPlusSprite);
        // The floor of 1 applies to the division, not to this text: -5 shows as "+-10", and 0 or
        // an absent key as "+0".
        const std::string gain = p.present ? std::to_string(2 * std::stoi(p.value)) : "0";
        EXPECT_EQ(text(panel->m_pGainText), "+" + gain) << "the configured value times the count";
    }
}

} // namespace
} // namespace interactiontest
