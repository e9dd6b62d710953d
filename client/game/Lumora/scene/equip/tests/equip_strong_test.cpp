// The strengthening scene on the real client: the price of each level through
// the scene, the count offered by silver and by the level cap, the slider and
// its buttons, the texts before and after, the local refusals (the silver toast,
// the VIP dialog or the cap toast), command 26 with the pending record, the
// effect of a successful reply and what its end redraws, and its screenshot.
#include "equip_screen.h"

#include <cmath>

#include "CAction.h"
#include "ConfigManager.h"
#include "EquipCommInfo.h"
#include "EquipPlayer.h"
#include "EquipToStrongScene.h"
#include "Slider.h"
#include "StringItem.h"
#include "StudioDialog.h"

namespace equiptest {

namespace {

// The fixture's armour (part 2, factor 1.0) of quality 3: attributes 外防 30 and
// 内攻 15; the hero wears one at level 3. The sword (part 1) has factor 2.0; the
// quality-1 armour has no second attribute.
const int32_t kArmour = EquipPlayer::equipId(2, 3);
const int32_t kSword = EquipPlayer::equipId(1, 3);
const int32_t kPlainArmour = EquipPlayer::equipId(2, 1);
// Both colours carry alpha in the top byte, fully opaque here. Green marks the level after
// strengthening and a cost the silver covers; red marks a cost above the silver held.
const uint32_t kAfterGreen = 0xFF00FF00u;
const uint32_t kShortRed = 0xFFFF0000u;

} // namespace

// The silver, role level, VIP level and recorded requests set up through this fixture carry over
// from block to block inside a test, so a block that changes a value later blocks rely on has to
// put it back.
class EquipStrongTest : public EquipScreenTest {
protected:
    // The player at role level 50 (a cap of 150 plus the VIP extra) with plenty of silver.
    bool enterStrong() {
        if (!enter())
            return false;
        // These go in after enter(), whose fill writes the equipment player over the model; set
        // earlier, they could be overwritten.
        data()->m_stProfile.avatarLvl = 50;
        setSilver(1000000);
        return true;
    }
    EquipToStrongScene* show(int32_t id, int32_t level, int32_t teamPos = 0) {
        // The record is kept in the fixture because para.extra carries its address; a local would
        // be gone once show() returns. teamPos goes both into the record and into arg, so the two
        // agree on whether the piece is worn.
        piece = info(id, level, teamPos);
        TScenePara para;
        para.arg = teamPos;
        para.extra = &piece;
        showAfresh(SCENE_EQUIP_TO_STRONG, &para, true);
        return scene();
    }
    // Null once another scene is current, which the back key check at the end relies on.
    EquipToStrongScene* scene() { return screen.currentScene<EquipToStrongScene>(SCENE_EQUIP_TO_STRONG); }
    void tapOn(EquipToStrongScene* s, int tag) {
        tapSprite(s, tag);
        screen.tick();
    }
    // Answers with the slider's state and also fails the test if plus or minus disagrees with it,
    // so one call covers all three controls.
    bool countControlsOn(EquipToStrongScene* s) {
        const bool slider = s->m_pSlider->isFocusable();
        EXPECT_EQ(s->getBaseInLayout(1, EquipToStrongScene::kTagPlus)->isFocusable(), slider);
        EXPECT_EQ(s->getBaseInLayout(1, EquipToStrongScene::kTagMinus)->isFocusable(), slider);
        return slider;
    }
    // Drags the slider's thumb to the point where its value is value.
    void slideTo(EquipToStrongScene* s, float value) {
        Slider* slider = s->m_pSlider;
        CABase* thumb = slider->m_pThumb;
        const int y = slider->getY() + thumb->getY() + thumb->getHeight() / 2;
        // The thumb's left edge can move by the slider's width less its own, so a value maps onto
        // that travel. With ends 1 and 5, 2.7 is a fraction of 1.7 / 4 = 0.425, which on a travel
        // of 200 pixels is 85. m_fMax must be above m_fMin, or the division has no usable result.
        const int travel = slider->getWidth() - thumb->getWidth();
        const float fraction = (value - slider->m_fMin) / (slider->m_fMax - slider->m_fMin);
        const int x = slider->getX() + static_cast<int>(std::lround(fraction * static_cast<float>(travel)));
        // The press lands on the middle of the thumb as it stands now, and a tick after each step
        // lets the scene handle press, move and release one at a time.
        screen.touchDown(slider->getX() + thumb->getX() + thumb->getWidth() / 2, y);
        screen.tick();
        screen.touchMove(x, y);
        screen.tick();
        screen.touchUp(x, y);
        screen.tick();
    }

    ORVL::TEquipmentInfo piece;
};

// The blocks run in order on one player. The early refusals expect no command 26 at all, so they
// must stay ahead of the block that sends the first one, and the refused request near the end is
// counted as the second.
TEST_F(EquipStrongTest, CountsPricesTextsRefusalsAndTheStrengtheningReply) {
    ASSERT_TRUE(enterStrong());
    {
        SCOPED_TRACE("the price of one level, as the cost text shows it");
        const struct {
            int32_t id;
            int32_t reached;
            // reached is the level being bought, so the piece is shown one level below it. The
            // sword's factor of 2.0 turns 430 into 860 at level 10 but 40 into 90 at level 1, so a
            // price can't be had by doubling the armour's cost text.
            const char* cost;
        } cases[] = {{kArmour, 1, "40"},      {kArmour, 2, "80"}, {kArmour, 10, "430"}, {kArmour, 20, "1000"},
                     {kArmour, 100, "63110"}, {kSword, 1, "90"},  {kSword, 10, "860"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.reached);
            EquipToStrongScene* s = show(c.id, c.reached - 1);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->m_nUpgradeCount, 1);
            EXPECT_EQ(labelText(s->m_pCostText), c.cost);
            EXPECT_EQ(s->m_pCostText->getFrontColor(), kAfterGreen);
        }
    }
    {
        SCOPED_TRACE("120 silver buy levels 1 and 2 exactly; 119 only level 1");
        setSilver(120);
        EquipToStrongScene* s = show(kArmour, 0);
        EXPECT_EQ(s->m_nMaxUpgradeCount, 2);
        EXPECT_TRUE(countControlsOn(s));
        tapOn(s, EquipToStrongScene::kTagPlus);
        EXPECT_EQ(s->m_nUpgradeCount, 2);
        EXPECT_EQ(labelText(s->m_pCostText), "120");
        EXPECT_EQ(s->m_pCostText->getFrontColor(), kAfterGreen);
        // Level 1 costs 40 and level 2 costs 80, so 119 falls one short of both. With a single
        // count to offer there is nothing to choose, and the controls go off.
        setSilver(119);
        s = show(kArmour, 0);
        EXPECT_EQ(s->m_nMaxUpgradeCount, 1);
        EXPECT_EQ(s->m_nUpgradeCount, 1);
        EXPECT_FALSE(countControlsOn(s));
    }
    {
        SCOPED_TRACE("plus at the maximum and minus at 1 keep the count and redraw");
        setSilver(120);
        EquipToStrongScene* s = show(kArmour, 0);
        tapOn(s, EquipToStrongScene::kTagPlus);
        // The silver changes between taps as a probe: the label can read 500 only if the tap
        // redrew it, while the count stays at the maximum of 2.
        setSilver(500);
        tapOn(s, EquipToStrongScene::kTagPlus);
        EXPECT_EQ(s->m_nUpgradeCount, 2);
        EXPECT_EQ(labelText(s->m_pSilverText), "500");
        tapOn(s, EquipToStrongScene::kTagMinus);
        setSilver(600);
        tapOn(s, EquipToStrongScene::kTagMinus);
        EXPECT_EQ(s->m_nUpgradeCount, 1);
        EXPECT_EQ(labelText(s->m_pSilverText), "600");
        EXPECT_FLOAT_EQ(s->m_pSlider->m_fValue, 1.0f);
    }
    {
        SCOPED_TRACE("with 39 silver the count is 1, the cost red, and strengthening toasts code 120");
        setSilver(39);
        EquipToStrongScene* s = show(kArmour, 0);
        // The count doesn't drop to 0 when even one level is too dear; it stays at 1 so that the
        // cost text still has a price to show in red.
        EXPECT_EQ(s->m_nUpgradeCount, 1);
        EXPECT_FALSE(countControlsOn(s));
        EXPECT_EQ(labelText(s->m_pCostText), "40");
        EXPECT_EQ(s->m_pCostText->getFrontColor(), kShortRed);
        tapOn(s, EquipToStrongScene::kTagStrengthen);
        EXPECT_EQ(toastText(), standin::kEquipNoSilverText);
        EXPECT_TRUE(requestsOf(CMD_EQUIP_UPGRADE).empty());
        Toast::hide();
    }
    {
        SCOPED_TRACE("at the cap: the VIP dialog while a higher VIP row adds levels, else the toast of 148");
        // Ample silver makes sure that the level cap is what refuses here, not the price.
        setSilver(1000000);
        data()->m_stProfile.avatarLvl = 30;
        // VIP 2 adds 5 levels to 3 x 30.
        EquipToStrongScene* s = show(kArmour, 95);
        EXPECT_EQ(s->m_nMaxUpgradeCount, 1);
        EXPECT_EQ(s->m_nUpgradeCount, 1);
        tapOn(s, EquipToStrongScene::kTagStrengthen);
        ASSERT_NE(s->m_pUpVipDialog, nullptr);
        EXPECT_EQ(screen.joinedTexts(s->m_pUpVipDialog), "等级已达当前强化上限，成为VIP3上限等级+10");
        tapSprite(s->m_pUpVipDialog, 2, s->m_pUpVipDialog->getX(), s->m_pUpVipDialog->getY());
        screen.tick();
        ASSERT_EQ(s->m_pUpVipDialog, nullptr);
        // VIP 3 adds 10 levels, so the cap becomes 3 x 30 + 10 = 100 and the piece shown next
        // stands exactly on it. With no higher row adding levels, the toast takes the dialog's
        // place.
        data()->m_stProfile.vip.vipLvl = 3;
        s = show(kArmour, 100);
        EXPECT_EQ(s->m_nMaxUpgradeCount, 1);
        tapOn(s, EquipToStrongScene::kTagStrengthen);
        EXPECT_EQ(s->m_pUpVipDialog, nullptr);
        EXPECT_EQ(toastText(), standin::kEquipLevelCapText);
        EXPECT_TRUE(requestsOf(CMD_EQUIP_UPGRADE).empty());
        Toast::hide();
        // Later blocks need the fixture's VIP level and the cap of role level 50 again.
        data()->m_stProfile.vip.vipLvl = EquipPlayer::kVipLevel;
        data()->m_stProfile.avatarLvl = 50;
    }
    {
        SCOPED_TRACE("a slider value of 2.7 is a count of 2");
        int64_t five = 0;
        // The sum of the first five prices makes 5 the exact maximum, which gives the slider a
        // range wide enough to stop between whole counts.
        for (int32_t level = 1; level <= 5; ++level)
            five += ConfigManager::calcEquipLevelPrice(level, 1.0f);
        setSilver(static_cast<int32_t>(five));
        EquipToStrongScene* s = show(kArmour, 0);
        ASSERT_EQ(s->m_nMaxUpgradeCount, 5);
        slideTo(s, 2.7f);
        // Above 2.5, rounding would give 3 and truncating gives 2, so the band tells the two apart
        // while leaving room for the thumb's whole-pixel position.
        EXPECT_GT(s->m_pSlider->m_fValue, 2.5f);
        EXPECT_LT(s->m_pSlider->m_fValue, 2.9f);
        EXPECT_EQ(s->m_nUpgradeCount, 2);
        EXPECT_EQ(labelText(s->m_pAfterLvText), "Lv.2");
    }
    {
        SCOPED_TRACE("a negative level (server data) is priced from level 0, in a short walk");
        setSilver(120);
        // The result equals that of level 0 with 120 silver: two levels, the first for 40. A walk
        // starting from the raw level would take two billion steps before reaching a priced one.
        EquipToStrongScene* s = show(kArmour, -2000000000);
        EXPECT_EQ(s->m_nMaxUpgradeCount, 2);
        EXPECT_EQ(labelText(s->m_pCostText), "40");
    }
    {
        SCOPED_TRACE("the texts before and after, a second attribute of base 0 empty, silver as getNumberText");
        setSilver(123456);
        EquipToStrongScene* s = show(kArmour, 3);
        tapOn(s, EquipToStrongScene::kTagPlus);
        ASSERT_EQ(s->m_nUpgradeCount, 2);
        // Counted in ten-thousands with the rest dropped: 123456 gives 12.
        EXPECT_EQ(labelText(s->m_pSilverText), "12万");
        EXPECT_EQ(labelText(s->m_pBeforeLvText), "Lv.3");
        EXPECT_EQ(labelText(s->m_pBeforeAttrText), "外防+" + std::to_string(piece.mainAttr.attrValue));
        EXPECT_EQ(labelText(s->m_pBeforeAttr2Text), "内攻+" + std::to_string(piece.mainAttr.attrValue2));
        EXPECT_EQ(labelText(s->m_pAfterLvText), "Lv.5");
        EXPECT_EQ(labelText(s->m_pAfterAttrText), "外防+105"); // (5 x 0.5 + 1) x 30
        EXPECT_EQ(labelText(s->m_pAfterAttr2Text), "内攻+52"); // 52.5, truncated
        EXPECT_EQ(s->m_pAfterLvText->getFrontColor(), kAfterGreen);
        s = show(kPlainArmour, 2);
        EXPECT_EQ(labelText(s->m_pAfterAttrText), "外防+25"); // (3 x 0.5 + 1) x 10
        EXPECT_EQ(labelText(s->m_pBeforeAttr2Text), "");
        EXPECT_EQ(labelText(s->m_pAfterAttr2Text), "");
    }
    {
        SCOPED_TRACE("strengthening a worn piece: command 26, the effect under the input lock, its end");
        setSilver(1000000);
        // The team position passed to show() counts from 1 and the grid from 0, so position 1 is
        // row 0. The column is the part, 2 for armour.
        ASSERT_EQ(data()->m_vEquipGrid.at(0).at(2).id, kArmour);
        ASSERT_EQ(data()->m_vEquipGrid[0][2].level, 3);
        EquipToStrongScene* s = show(kArmour, 3, 1);
        tapOn(s, EquipToStrongScene::kTagPlus);
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("strengthen-slider-at-2", "equip");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
        tapOn(s, EquipToStrongScene::kTagStrengthen);
        // The pending record holds the old level and the step, 3 and 2, and is read before the
        // reply is pumped; the reply then brings the grid to 3 + 2 = 5.
        EXPECT_EQ(data()->m_nPendingEquipSlot, 1);
        EXPECT_EQ(data()->m_stPendingEquip.equipId, kArmour);
        EXPECT_EQ(data()->m_stPendingEquip.level, 3);
        EXPECT_EQ(data()->m_nPendingEquipLevelStep, 2);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_UPGRADE));
        const auto sent = recordOf<ORVL::TUpgradeEquipmentParamIn>(requestsOf(CMD_EQUIP_UPGRADE).back());
        EXPECT_EQ(sent.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(sent.teamSlot, 1);
        // The request carries the number of levels to add, not the level to reach, next to the
        // level the piece has now.
        EXPECT_EQ(sent.levels, 2);
        EXPECT_EQ(sent.equipId, kArmour);
        EXPECT_EQ(sent.level, 3);
        screen.tick();
        ASSERT_NE(s->m_pEffect, nullptr);
        EXPECT_EQ(s->m_nInputLockCount, 1);
        CABase* first = s->m_pEquipCommInfo->getBaseInLayout(0, 0);
        ASSERT_NE(first, nullptr);
        // The element's position is relative to its panel, so the panel's own is added to get the
        // scene position the effect must cover.
        EXPECT_EQ(s->m_pEffect->getX(), s->m_pEquipCommInfo->getX() + first->getX());
        EXPECT_EQ(s->m_pEffect->getY(), s->m_pEquipCommInfo->getY() + first->getY());
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_EQ(scene(), s) << "keys are swallowed while the effect plays";
        ASSERT_TRUE(screen.tickUntil([&] { return s->m_nInputLockCount == 0; }));
        EXPECT_FALSE(s->m_pEffect->isVisible());
        EXPECT_EQ(data()->m_vEquipGrid[0][2].level, 5);
        // The scene holds its own copy of the record, so it has to follow the model; otherwise the
        // next request would name the old level.
        EXPECT_EQ(s->m_stEquipInfo.level, 5);
        EXPECT_EQ(s->m_nUpgradeCount, 1);
        EXPECT_GT(s->m_nMaxUpgradeCount, 1);
        EXPECT_EQ(labelText(s->m_pBeforeLvText), "Lv.5");
        EXPECT_EQ(labelText(s->m_pAfterLvText), "Lv.6");
    }
    {
        SCOPED_TRACE("a refused strengthening shows the server's text; replies of other commands are swallowed");
        EquipToStrongScene* s = scene();
        ASSERT_NE(s, nullptr);
        refuseNext(standin::kEquipNoSilverCode);
        tapOn(s, EquipToStrongScene::kTagStrengthen);
        // Waits for two answers because the worn piece's strengthening already counted as one.
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_UPGRADE, 2));
        screen.tick();
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(screen.joinedTexts(s->m_pOkDialog), standin::kEquipNoSilverText);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(s->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        EXPECT_EQ(s->m_nInputLockCount, 0) << "no effect for a refusal";
        // The effect may still exist from the earlier success, so either null or hidden passes.
        EXPECT_FALSE(s->m_pEffect != nullptr && s->m_pEffect->isVisible());
        tapSprite(s->m_pOkDialog, 2, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
        screen.tick();
        ASSERT_EQ(s->m_pOkDialog, nullptr);

        refuseNext(standin::kEquipWearRefusedCode);
        ORVL::TCancelEquipmentParamIn in;
        in.uid = std::to_string(data()->m_stLoginParam.uid);
        in.petId = 1;
        in.equipId = kArmour;
        // The request goes out past the scene's own buttons, so a refusal for a command the scene
        // never sent arrives while it is current; it must open no dialog and take no lock.
        root()->m_pProtocolTransfer->addTask(data()->m_pProtocolData->genRequestString(CMD_EQUIP_DOWN, in),
                                             CMD_EQUIP_DOWN, true, false);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_DOWN));
        screen.tick();
        EXPECT_EQ(scene(), s);
        EXPECT_EQ(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_nInputLockCount, 0);
    }
    {
        SCOPED_TRACE("the back key goes back along the history");
        // The same key was swallowed during the effect, so this also shows that the lock was
        // released. It comes last because it leaves the scene.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_EQ(scene(), nullptr);
    }
}

} // namespace equiptest
