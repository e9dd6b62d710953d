// The fusion scene on the real client after the login road on "play", with the
// fusion player over the model: the two star lists and the right panel's texts,
// prices and buttons, selecting and deselecting, the entry parameters, the
// locked five-star tab and the refusals before a request; then the melt
// request and its answer, the selection carried across a rebuilt list, a full
// store and a refusal.
#include "fusion_screen.h"

#include "CommUtil.h"

namespace fusiontest {

namespace {

using P = FusionPlayer;
const int32_t kWeapon4 = P::kPricedWeapon; // four stars, base 1000
const int32_t kRich5 = P::kRichPiece;      // five stars, base 300000
// Levels in the cells are rich text, so the expected string has to carry the same prefix,
// character for character. The colour is written in decimal (0xFF00FF00 in hex). The right panel's
// level has no such prefix.
const std::string kLevelMeta = "[meta fontSize=\"20\" fontColor=\"4278255360\" /]";

} // namespace

// An empty store, the lists, the right panel for a selection and its prices, the
// deselection, the entry parameters, the closed five-star tab and the refusals
// made before any request.
TEST_F(FusionScreenTest, TheListsAndRightPanelShowTheStarClassesPricesAndSelection) {
    ASSERT_TRUE(enterFusion());
    EquipFusionScene* s = nullptr;
    // Captures the scene variable by reference, so it follows each new showing. It may be called
    // only once the variable has been set.
    auto button = [&](int id) { return s->getBaseInLayout(1, id); };
    // The state without a selection, used after opening and after a deselection, so both have to
    // end up the same. The silver texts end in a space, which is part of the expected value.
    auto expectCleared = [&] {
        EXPECT_EQ(nullptr, s->m_pSelectedItem);
        EXPECT_EQ("X0", text(s->m_pStoneCountText));
        EXPECT_EQ("", text(s->m_pLevelText));
        EXPECT_EQ("0 ", text(s->m_pSilverBackText));
        EXPECT_EQ("0 ", text(s->m_pPaidSilverBackText));
        for (int id : {EquipFusionScene::kPaidButton, EquipFusionScene::kFreeButton}) {
            // Sub-index 2 is the greyed look and 0 the usable one. Look and focus are checked
            // apart because one can change without the other.
            EXPECT_EQ(2, button(id)->GetSubIndex()) << id;
            EXPECT_FALSE(button(id)->isFocusable()) << id;
        }
    };
    {
        SCOPED_TRACE("an empty store");
        setStore({});
        s = showFusion();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->m_pFourStarList->getList().empty());
        EXPECT_TRUE(s->m_pEmptyHint->isVisible());
        expectCleared();
    }
    // Three pieces have four stars, two have five and one has three. The three-star piece belongs
    // in neither list, so the tabs must show 3 and 2 cells out of six pieces.
    setStore({{kWeapon4, 1},
              {P::equipId(3, 4), 0},
              {P::equipId(1, 3), 2},
              {kRich5, 0},
              {P::equipId(1, 5), 2},
              {P::equipId(2, 4), 3}});
    s = showFusion();
    {
        SCOPED_TRACE("the four-star list, two to a row, levels as rich text");
        EXPECT_EQ(FUSION_TABLE_FOUR_STAR, s->m_nTab);
        EXPECT_FALSE(s->m_pEmptyHint->isVisible());
        const std::vector<FusionItem*> cells = cellsOf(s->m_pFourStarList);
        ASSERT_EQ(3u, cells.size()) << "the three four-star pieces only";
        // Cells stand two to a row, so three of them need two rows, the second half filled.
        EXPECT_EQ(2u, s->m_pFourStarList->getList().size());
        for (FusionItem* cell : cells) {
            EXPECT_EQ(4, data()->m_stConfData.equipments.at(cell->getEquipID()).quality);
            EXPECT_EQ(kLevelMeta + "Lv." + std::to_string(cell->getItemData().level), text(cell->m_pLevelText));
        }
        EXPECT_EQ("千金剑", text(cellOf(s->m_pFourStarList, kWeapon4, 1)->m_pNameText));
        EXPECT_EQ(1, s->m_pFourStarTab->GetSubIndex());
        EXPECT_FALSE(s->m_pFourStarTab->isFocusable()) << "the shown tab";
        EXPECT_TRUE(s->m_pFourStarList->isVisible());
        EXPECT_FALSE(s->m_pFiveStarList->isVisible());
        expectCleared();
    }
    {
        SCOPED_TRACE("a weapon of base 1000 at level 1, selected and deselected");
        // A cell is found by id and level together, as the id alone does not tell apart two pieces
        // of different levels.
        FusionItem* weapon = cellOf(s->m_pFourStarList, kWeapon4, 1);
        tapCell(s->m_pFourStarList, weapon);
        ASSERT_EQ(weapon, s->m_pSelectedItem);
        EXPECT_TRUE(weapon->getBeSelected());
        EXPECT_EQ("Lv.1", text(s->m_pLevelText));
        EXPECT_EQ("X" + std::to_string(P::kFourStarStones), text(s->m_pStoneCountText));
        // Level 1 raises the base of 1000 to 1090. The free melt returns 1090 * 70 / 100 = 763 and
        // the paid one the whole 1090.
        EXPECT_EQ("763 ", text(s->m_pSilverBackText)) << "70 % of 1090";
        EXPECT_EQ("1090 ", text(s->m_pPaidSilverBackText));
        EXPECT_EQ("10", text(s->m_pPaidCostText)) << "never below 10";
        EXPECT_NE(nullptr, s->m_pSelectedIcon);
        for (int id : {EquipFusionScene::kPaidButton, EquipFusionScene::kFreeButton}) {
            EXPECT_EQ(0, button(id)->GetSubIndex()) << id;
            EXPECT_TRUE(button(id)->isFocusable()) << id;
        }
        // Another cell takes the selection; the first one's look follows.
        FusionItem* other = cellOf(s->m_pFourStarList, P::equipId(3, 4), 0);
        tapCell(s->m_pFourStarList, other);
        EXPECT_EQ(other, s->m_pSelectedItem);
        EXPECT_FALSE(weapon->getBeSelected());
        // Touching the selected cell again takes the selection away; the same touch on an
        // unselected cell would set it.
        tapCell(s->m_pFourStarList, other);
        EXPECT_FALSE(other->getBeSelected());
        expectCleared();
        EXPECT_EQ(nullptr, s->m_pSelectedIcon);
    }
    {
        SCOPED_TRACE("opened on a five-star piece of base 300000 at level 0");
        // The arguments are the id, the level and the mode: 5 opens the five-star tab, 4 the
        // four-star one. The piece is selected at once, without a touch.
        s = showFusionWith(kRich5, 0, 5);
        EXPECT_EQ(FUSION_TABLE_FIVE_STAR, s->m_nTab);
        EXPECT_TRUE(s->m_pFiveStarList->isVisible());
        ASSERT_NE(nullptr, s->m_pSelectedItem);
        EXPECT_EQ(kRich5, s->m_pSelectedItem->getEquipID());
        EXPECT_TRUE(s->m_pSelectedItem->getBeSelected());
        // At level 0 nothing is added to the base, so the returns are 300000 * 70 / 100 = 210000
        // and 300000.
        EXPECT_EQ("210000 ", text(s->m_pSilverBackText));
        EXPECT_EQ("300000 ", text(s->m_pPaidSilverBackText));
        EXPECT_EQ("30", text(s->m_pPaidCostText));
        // The paid price is still shown at level 0. Only the button is closed, so the price text
        // does not tell whether the paid melt is possible.
        EXPECT_EQ(2, button(EquipFusionScene::kPaidButton)->GetSubIndex()) << "no paid fusion at level 0";
        EXPECT_FALSE(button(EquipFusionScene::kPaidButton)->isFocusable());
        EXPECT_TRUE(button(EquipFusionScene::kFreeButton)->isFocusable());
        EXPECT_EQ(1, button(EquipFusionScene::kStonePicture)->GetSubIndex()) << "the five-star stone";
    }
    {
        SCOPED_TRACE("opened with mode 4");
        s = showFusionWith(kWeapon4, 1, 4);
        EXPECT_EQ(FUSION_TABLE_FOUR_STAR, s->m_nTab);
        ASSERT_NE(nullptr, s->m_pSelectedItem);
        EXPECT_EQ(kWeapon4, s->m_pSelectedItem->getEquipID());
        EXPECT_EQ(0, button(EquipFusionScene::kStonePicture)->GetSubIndex());
    }
    {
        SCOPED_TRACE("the five-star tab while forge_gold_switch is 0");
        s = showFusion();
        // Changed after the scene was opened, so the tap has to read the switch at that moment and
        // not a value kept from the start.
        data()->m_stConfData.commConf["forge_gold_switch"] = "0";
        tapSceneSprite(s, EquipFusionScene::kFiveStarTab);
        EXPECT_EQ("该功能暂未开启", toastText());
        EXPECT_EQ(FUSION_TABLE_FOUR_STAR, s->m_nTab);
        EXPECT_FALSE(s->m_pFiveStarList->isVisible());
        // The switch is read by the clamping reader: a value past the int range is on.
        data()->m_stConfData.commConf["forge_gold_switch"] = "4294967296";
        // The value is 2^32, whose low 32 bits are all zero. A reader that simply cut it to an int
        // would get 0 and keep the tab closed, while clamping gives a value other than 0.
        tapSceneSprite(s, EquipFusionScene::kFiveStarTab);
        EXPECT_EQ(FUSION_TABLE_FIVE_STAR, s->m_nTab);
        EXPECT_EQ(2u, cellsOf(s->m_pFiveStarList).size());
        tapSceneSprite(s, EquipFusionScene::kFourStarTab);
        data()->m_stConfData.commConf["forge_gold_switch"] = "1";
    }
    {
        SCOPED_TRACE("base prices at the int32 ends: integers only, never past them");
        // A float holds INT32_MAX as 2^31; the returns are 70 % in integers and the whole price.
        const struct {
            int32_t base;
            const char* back;
            const char* paidBack;
            const char* paidCost;
        } prices[] = {
            {INT32_MAX, "1503238552 ", "2147483647 ", "219040"},
            {INT32_MIN, "-1503238553 ", "-2147483648 ", "10"},
        };
        // A reference into the live config, so the new prices take effect for the scene. The old
        // base is saved first and put back after the loop.
        ORVL::TEquipmentCF& row = data()->m_stConfData.equipments.at(kRich5);
        const int32_t base = row.basePrice;
        for (const auto& p : prices) {
            SCOPED_TRACE(p.base);
            // Set before the scene is opened. For INT32_MAX the product with 70 is 150323855290,
            // far past 32 bits, and dividing by 100 gives 1503238552 after dropping the .9. For
            // INT32_MIN the result is -1503238553.6, cut towards zero to -1503238553.
            row.basePrice = p.base;
            s = showFusionWith(kRich5, 0, 5);
            ASSERT_NE(nullptr, s->m_pSelectedItem);
            EXPECT_EQ(p.back, text(s->m_pSilverBackText));
            EXPECT_EQ(p.paidBack, text(s->m_pPaidSilverBackText));
            EXPECT_EQ(p.paidCost, text(s->m_pPaidCostText));
        }
        row.basePrice = base;
    }
    {
        SCOPED_TRACE("refusals without a selection");
        s = showFusion();
        // The count before the taps is kept, and the same count afterwards shows that none of the
        // refusals sent a request.
        const size_t before = requestsOf(CMD_FUSION_EQUIP).size();
        tapSceneSprite(s, EquipFusionScene::kHelpSprite);
        EXPECT_EQ("左边选择需要熔炼的装备", toastText());
        for (int id : {EquipFusionScene::kPaidButton, EquipFusionScene::kFreeButton}) {
            // Greyed buttons take no touch; made focusable they still refuse.
            button(id)->setFocusable(true);
            tapSceneSprite(s, id);
            EXPECT_EQ("请先选择你要熔炼的装备", toastText()) << id;
        }
        EXPECT_TRUE(idle());
        EXPECT_EQ(before, requestsOf(CMD_FUSION_EQUIP).size());
    }
    {
        SCOPED_TRACE("the forge button");
        // Put in place before the button is touched, so the target scene is a placeholder whose
        // parameters can be read.
        placeholderFor(SCENE_CHUANG_DANG);
        s = showFusion();
        // Taken after the fusion scene is open, so the difference of one belongs to the forge
        // button alone.
        const size_t depth = history().size();
        tapSceneSprite(s, EquipFusionScene::kForgeButton);
        ASSERT_NE(nullptr, placeholder());
        EXPECT_EQ(SCENE_CHUANG_DANG, placeholder()->getSceneIndex());
        EXPECT_EQ(5, placeholder()->getShownPara().arg2);
        EXPECT_EQ(depth + 1, history().size()) << "pushed";
    }
}

// The melt request and its answer; the selection survives the rebuild of its list
// when the tabs are switched; a full store and a refusal.
TEST_F(FusionScreenTest, AMeltSendsTheSelectedPieceAndItsAnswerRebuildsTheList) {
    // Pixels stay on for the whole test, which ends with the screenshot.
    screen.setPixels(true);
    ASSERT_TRUE(enterFusion());
    // Two pieces of each star class, so each tab still has one cell after its melt. A remaining
    // count of 1 shows that just the melted piece left.
    setStore({{kWeapon4, 1}, {P::equipId(3, 4), 0}, {P::equipId(1, 5), 2}, {kRich5, 0}});
    // Called before the first melt, so that the requests below find an answer.
    answerFusion();
    EquipFusionScene* s = showFusion();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("select, switch to five stars and back, then the free melt");
        tapCell(s->m_pFourStarList, cellOf(s->m_pFourStarList, kWeapon4, 1));
        ASSERT_NE(nullptr, s->m_pSelectedItem);
        tapSceneSprite(s, EquipFusionScene::kFiveStarTab);
        EXPECT_EQ(FUSION_TABLE_FIVE_STAR, s->m_nTab);
        tapSceneSprite(s, EquipFusionScene::kFourStarTab);
        // The list was rebuilt: the selection is the new cell of the same piece.
        FusionItem* now = cellOf(s->m_pFourStarList, kWeapon4, 1);
        ASSERT_NE(nullptr, now);
        // The selection has to point to the new cell. A pointer kept from before the rebuild would
        // refer to a cell that is no longer in the list.
        EXPECT_EQ(now, s->m_pSelectedItem);
        EXPECT_TRUE(now->getBeSelected());
        EXPECT_EQ("763 ", text(s->m_pSilverBackText));

        // Silver is kept as item 10000. Its count is taken before the melt, because the answer is
        // checked as an increase and not as a fixed total.
        const int32_t silver = data()->getItemCount(10000);
        const size_t before = requestsOf(CMD_FUSION_EQUIP).size();
        tapSceneSprite(s, EquipFusionScene::kFreeButton);
        ASSERT_TRUE(answered(CMD_FUSION_EQUIP, before + 1));
        const auto sent = lastRequest<ORVL::TFusionEquipParamIn>(CMD_FUSION_EQUIP);
        EXPECT_EQ(std::to_string(data()->m_stLoginParam.uid), sent.uid);
        EXPECT_EQ(kWeapon4, sent.equipId);
        EXPECT_EQ(1, sent.level);
        // The two melts use the same command, and this flag is what tells them apart: false for
        // the free one, true for the paid one.
        EXPECT_FALSE(sent.highFusion);
        EXPECT_EQ(silver + standin::kFusionSilver, data()->getItemCount(10000));
        EXPECT_EQ("少侠恭喜您获得了" + std::to_string(P::kFourStarStones) + "个寒冰石,银两" +
                      getNumberText(standin::kFusionSilver),
                  toastText());
        // The answer rebuilds the list without the melted piece, so the selection must go with it;
        // otherwise the next touch on a button would send a piece that is gone.
        EXPECT_EQ(nullptr, s->m_pSelectedItem);
        EXPECT_EQ(nullptr, cellOf(s->m_pFourStarList, kWeapon4, 1)) << "melted";
        EXPECT_EQ(1u, cellsOf(s->m_pFourStarList).size());
        EXPECT_EQ("X0", text(s->m_pStoneCountText));
        // The stone count on the panel is compared with the model after the answer, so the text
        // must have been refreshed too.
        EXPECT_EQ(getNumberText(data()->getItemCount(51)), text(s->m_pStone51Text));
    }
    {
        SCOPED_TRACE("the paid melt of a five-star piece at level 2");
        tapSceneSprite(s, EquipFusionScene::kFiveStarTab);
        // Level 2 is chosen because the paid melt is closed at level 0.
        tapCell(s->m_pFiveStarList, cellOf(s->m_pFiveStarList, P::equipId(1, 5), 2));
        const size_t before = requestsOf(CMD_FUSION_EQUIP).size();
        tapSceneSprite(s, EquipFusionScene::kPaidButton);
        ASSERT_TRUE(answered(CMD_FUSION_EQUIP, before + 1));
        const auto sent = lastRequest<ORVL::TFusionEquipParamIn>(CMD_FUSION_EQUIP);
        EXPECT_EQ(P::equipId(1, 5), sent.equipId);
        EXPECT_EQ(2, sent.level);
        EXPECT_TRUE(sent.highFusion);
        // A find result of 0 means the toast starts with this text. The silver amount after it is
        // not checked here, and a mismatch prints the whole toast.
        EXPECT_EQ(0u, toastText().find("少侠恭喜您获得了" + std::to_string(P::kFiveStarStones) + "个神龙石,银两"))
            << toastText();
        EXPECT_EQ(1u, cellsOf(s->m_pFiveStarList).size());
    }
    {
        SCOPED_TRACE("a refusal keeps the selection");
        // The one five-star piece left after the paid melt. It is at level 0, so the free button
        // is the one used.
        tapCell(s->m_pFiveStarList, cellOf(s->m_pFiveStarList, kRich5, 0));
        FusionItem* selected = s->m_pSelectedItem;
        ASSERT_NE(nullptr, selected);
        refuseNext();
        const size_t before = requestsOf(CMD_FUSION_EQUIP).size();
        tapSceneSprite(s, EquipFusionScene::kFreeButton);
        ASSERT_TRUE(answered(CMD_FUSION_EQUIP, before + 1));
        ASSERT_NE(nullptr, s->m_pOkDialog);
        EXPECT_EQ(DLG_NOTICE, s->m_nOkDialogValue);
        EXPECT_NE(std::string::npos, dialogText(s->m_pOkDialog).find(standin::kFusionErrorText));
        // The same cell pointer as before, so the list was not rebuilt and the player can try
        // again without selecting anew.
        EXPECT_EQ(selected, s->m_pSelectedItem);
        EXPECT_EQ(1u, cellsOf(s->m_pFiveStarList).size());
        tapDialogButton(s->m_pOkDialog, 1);
        EXPECT_EQ(nullptr, s->m_pOkDialog);
    }
    {
        SCOPED_TRACE("a store of 50 pieces asks to clear it first");
        // Writes the count straight into the model, so the scene is opened again to build its list
        // from the new store.
        EquipPlayer::setStoreCount(*data(), 50);
        s = showFusion();
        ASSERT_FALSE(cellsOf(s->m_pFourStarList).empty());
        // A piece has to be selected first, or the tap would end at the request to choose one and
        // never reach the full-store check.
        tapCell(s->m_pFourStarList, cellsOf(s->m_pFourStarList).front());
        const size_t before = requestsOf(CMD_FUSION_EQUIP).size();
        tapSceneSprite(s, EquipFusionScene::kFreeButton);
        ASSERT_NE(nullptr, s->m_pOkDialog);
        EXPECT_EQ(DLG_EQUIP_FULL, s->m_nOkDialogValue);
        EXPECT_NE(std::string::npos, dialogText(s->m_pOkDialog).find("装备库满，请清理装备！"));
        EXPECT_TRUE(idle());
        // The dialog comes in place of the request, so the count must not have moved.
        EXPECT_EQ(before, requestsOf(CMD_FUSION_EQUIP).size());
        tapDialogButton(s->m_pOkDialog, 2);
    }
    {
        SCOPED_TRACE("screenshot with a piece selected");
        // Replaces the 50 pieces with three, so the picture shows a short list and the full-store
        // case no longer applies.
        setStore({{kWeapon4, 1}, {P::equipId(3, 4), 0}, {P::equipId(2, 4), 3}});
        s = showFusionWith(kWeapon4, 1, 4);
        ASSERT_NE(nullptr, s->m_pSelectedItem);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("fusion_selected", "equip");
        EXPECT_TRUE(shot.ok()) << shot.problem;
    }
}

} // namespace fusiontest
