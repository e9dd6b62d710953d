// The fragment scene and its fill-up pop-up on the real client after the login
// road on "play", with the equipment player over the model: rows with the counts
// held against needed and their compose or fill-up button, the gates before a
// request (a full store, the fill-up rule, the VIP privilege), the pop-up's texts
// and request, the replies, and the markers.
#include "equip_store_screen.h"

#include "PlaceholderScene.h"

namespace equipstoretest {

namespace {

const char* const kRed = "[meta fontSize=\"18\" fontColor=\"-65536\" /]";
const char* const kGreen = "[meta fontSize=\"18\" fontColor=\"-16711936\" /]";

EquipPartItem* rowOf(List* list, int32_t id) {
    for (Component* c : list->getList())
        if (auto* row = dynamic_cast<EquipPartItem*>(c); row != nullptr && row->m_stInfo.equipId == id)
            return row;
    return nullptr;
}

} // namespace

// Each kind's row: held against needed in red while short and green when enough,
// the compose button when enough, else the fill-up button, active with a fill-up
// rule for the missing count and greyed (look 2, no pressed look) without one; a
// kind missing from the equipment table sorts as quality 1 and, with no rule,
// needs 0. Touches: the greyed fill-up toasts, compose sends 29 {uid, id, 0}, whose
// answer rebuilds the list with the toast and the selection kept at row 0.
TEST_F(EquipStoreScreenTest, FragmentRowsCountHeldAgainstNeededAndOfferComposeOrFillUp) {
    ASSERT_TRUE(enterEquipment());
    const struct {
        const char* what;
        int32_t id, held;
        std::string count;
        bool compose, fill, active;
        int32_t quality = 0; // 0: as configured; the ends have no frame and sort as any other
    } cases[] = {
        {"enough", EquipPlayer::kFragReady, 10, std::string(kGreen) + "10/10", true, false, false},
        {"more than enough", EquipPlayer::kFragReady, 12, std::string(kGreen) + "12/10", true, false, false},
        {"short with a rule for 7", EquipPlayer::kFragFill, 3, std::string(kRed) + "3/10", false, true, true},
        {"short without a rule for 7", EquipPlayer::kFragShort, 3, std::string(kRed) + "3/10", false, true, false},
        {"no equipment row", EquipPlayer::kFragUnknown, 3, std::string(kGreen) + "3/0", true, false, false},
        {"quality INT32_MIN", EquipPlayer::kFragReady, 10, std::string(kGreen) + "10/10", true, false, false,
         INT32_MIN},
        {"quality INT32_MAX", EquipPlayer::kFragReady, 10, std::string(kGreen) + "10/10", true, false, false,
         INT32_MAX},
    };
    const int32_t readyQuality = data()->m_stConfData.equipments.at(EquipPlayer::kFragReady).quality;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data()->m_stConfData.equipments.at(EquipPlayer::kFragReady).quality = c.quality != 0 ? c.quality : readyQuality;
        std::map<int32_t, int32_t> held = data()->m_stLoginData.equipParts;
        held[c.id] = c.held;
        setParts(held);
        EquipPartScene* p = showParts(0);
        ASSERT_NE(p, nullptr);
        EquipPartItem* row = rowOf(p->m_pList, c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(c.count, text(row->m_pCountText));
        EXPECT_EQ(c.compose, row->m_bCanCompose);
        EXPECT_EQ(c.fill && c.active, row->m_bCanFill);
        CABase* compose = row->getBaseInLayout(1, EquipPartItem::kComposeSprite);
        auto* fill = dynamic_cast<CSprite*>(row->getBaseInLayout(1, EquipPartItem::kFillSprite));
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(c.compose, compose->isVisible());
        EXPECT_EQ(c.fill, fill->isVisible());
        if (c.fill) {
            EXPECT_EQ(c.active ? 0 : 2, fill->GetSubIndex());
            EXPECT_EQ(c.active, fill->m_bPressEffect);
        }
    }
    data()->m_stConfData.equipments.at(EquipPlayer::kFragReady).quality = readyQuality;
    // Sorted by quality: the kind without a row comes last, as quality 1.
    EquipPlayer::fill(*data());
    EquipPartScene* p = showParts(0);
    const std::vector<EquipPartItem*> rows = rowsOf<EquipPartItem>(p->m_pList);
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ(EquipPlayer::kFragUnknown, rows.back()->m_stInfo.equipId);
    EXPECT_EQ(1, data()->m_vEquipPartStore.back().quality);
    EXPECT_EQ(EquipPlayer::kFragReady, rows.front()->m_stInfo.equipId);

    {
        SCOPED_TRACE("a greyed fill-up button still answers");
        const size_t before = requestsOf(CMD_EQUIP_PART_COMPOSE).size();
        tapRowSprite(p->m_pList, rowOf(p->m_pList, EquipPlayer::kFragShort), EquipPartItem::kFillSprite);
        EXPECT_EQ("碎片数量没有达到补齐最低标准", toastText());
        EXPECT_FALSE(open(p, p->m_pComposePanel));
        EXPECT_EQ(before, requestsOf(CMD_EQUIP_PART_COMPOSE).size());
        EXPECT_EQ(EquipPlayer::kFragShort, p->m_pCommInfo->m_stInfo.equipId) << "the row is selected";
    }
    {
        SCOPED_TRACE("a kind without an equipment row composes by its own id");
        const size_t before = requestsOf(CMD_EQUIP_PART_COMPOSE).size();
        tapRowSprite(p->m_pList, rows.back(), EquipPartItem::kComposeSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_PART_COMPOSE, before + 1));
        EXPECT_EQ(EquipPlayer::kFragUnknown,
                  lastRequest<ORVL::TComposeEquipmentParamIn>(CMD_EQUIP_PART_COMPOSE).equipId);
        screen.tick();
        p = showParts(0);
    }
    {
        SCOPED_TRACE("composing the first row's last fragments");
        answerHeldPieces();
        const size_t before = requestsOf(CMD_EQUIP_PART_COMPOSE).size();
        tapRowSprite(p->m_pList, rowsOf<EquipPartItem>(p->m_pList).front(), EquipPartItem::kComposeSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_PART_COMPOSE, before + 1));
        const auto sent = lastRequest<ORVL::TComposeEquipmentParamIn>(CMD_EQUIP_PART_COMPOSE);
        EXPECT_EQ(std::to_string(data()->m_stLoginParam.uid), sent.uid);
        EXPECT_EQ(EquipPlayer::kFragReady, sent.equipId);
        EXPECT_FALSE(sent.fillMissing);
        screen.tick();
        EXPECT_EQ("装备合成成功", toastText());
        const std::vector<EquipPartItem*> after = rowsOf<EquipPartItem>(p->m_pList);
        ASSERT_EQ(3u, after.size()) << "the kind is used up";
        EXPECT_EQ(0, p->m_nSelIndex);
        EXPECT_EQ(after.front()->m_stInfo.equipId, p->m_pCommInfo->m_stInfo.equipId);
    }
}

// Before any other check a store of 50 pieces answers both buttons with the
// equipment-full dialog (its OK leads to the store); without privilege 4 the
// fill-up opens the up-VIP dialog with the privilege's text; with it, the pop-up
// shows both yuanbao balances summed, the rule's price and what is missing, and
// confirming sends 29 with the fill-up flag, closes, and the answer rebuilds the
// list. A refusal shows the server's text. The store tab's mark follows "newEquip";
// "newEquipChip" is cleared and saved.
TEST_F(EquipStoreScreenTest, AFullStoreAndTheVipPrivilegeGateTheFillUpPopUp) {
    screen.setPixels(true);
    ASSERT_TRUE(enterEquipment());
    for (int button : {EquipPartItem::kComposeSprite, EquipPartItem::kFillSprite}) {
        SCOPED_TRACE(button);
        EquipPlayer::setStoreCount(*data(), 50);
        EquipPartScene* p = showParts(0);
        const int32_t id = button == EquipPartItem::kComposeSprite ? EquipPlayer::kFragReady : EquipPlayer::kFragFill;
        const size_t before = requestsOf(CMD_EQUIP_PART_COMPOSE).size();
        tapRowSprite(p->m_pList, rowOf(p->m_pList, id), button);
        ASSERT_NE(p->m_pOkDialog, nullptr);
        EXPECT_EQ("装备库满，请清理装备！", screen.joinedTexts(p->m_pOkDialog));
        EXPECT_EQ(DLG_EQUIP_FULL, p->m_nOkDialogValue);
        EXPECT_EQ(SCENE_HOME, p->m_pOkDialog->getIntValue(1));
        EXPECT_FALSE(open(p, p->m_pComposePanel));
        ASSERT_TRUE(screen.tapSprite(p->m_pOkDialog, 1, p->m_pOkDialog->getX(), p->m_pOkDialog->getY()));
        screen.tick();
        EXPECT_NE(store(), nullptr) << "the dialog's OK leads to the store";
        EXPECT_EQ(before, requestsOf(CMD_EQUIP_PART_COMPOSE).size());
    }

    EquipPlayer::fill(*data());
    answerHeldPieces();
    {
        SCOPED_TRACE("below the privilege's VIP level");
        data()->m_stProfile.vip.vipLvl = 1;
        EquipPartScene* p = showParts(0);
        tapRowSprite(p->m_pList, rowOf(p->m_pList, EquipPlayer::kFragFill), EquipPartItem::kFillSprite);
        ASSERT_NE(p->m_pUpVipDialog, nullptr);
        const std::string shown = screen.joinedTexts(p->m_pUpVipDialog);
        EXPECT_NE(std::string::npos, shown.find("成为VIP2可使用补齐合成功能")) << shown;
        EXPECT_FALSE(open(p, p->m_pComposePanel));
        ASSERT_TRUE(screen.tapSprite(p->m_pUpVipDialog, 2, p->m_pUpVipDialog->getX(), p->m_pUpVipDialog->getY()));
        screen.tick();
        data()->m_stProfile.vip.vipLvl = MidGamePlayer::kVipLevel;
    }
    EquipPartScene* p = showParts(0);
    tapRowSprite(p->m_pList, rowOf(p->m_pList, EquipPlayer::kFragFill), EquipPartItem::kFillSprite);
    EquipPartComposePanel* panel = p->m_pComposePanel;
    ASSERT_TRUE(open(p, panel));
    EXPECT_EQ(std::to_string(PanelPlayer::kYuanBaoPaid + PanelPlayer::kYuanBaoGift), text(panel->m_pYuanBaoText));
    EXPECT_EQ(std::to_string(EquipPlayer::kFillPrice), text(panel->m_pPriceText));
    EXPECT_EQ("补齐所需", text(panel->m_pPriceKeyText));
    // A quality-2 piece held 3 times against a rule needing 10.
    EXPECT_EQ("[meta fontSize=\"18\" fontColor=\"4294962587\" /]合成缺少[meta fontSize=\"18\" fontColor=\"-16711936\" "
              "/]" +
                  data()->m_stConfData.equipments.at(EquipPlayer::kFragFill).name +
                  "碎片[meta fontSize=\"18\" fontColor=\"4294967295\" /]x7",
              text(panel->m_pRuleText));
    EXPECT_EQ(1, p->getPopComponentsCount());
    EXPECT_EQ((p->getWidth() - panel->getWidth()) / 2, panel->getX());
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("fragments_fill_up_panel", "equip");
    EXPECT_TRUE(shot.ok()) << shot.problem;

    const size_t before = requestsOf(CMD_EQUIP_PART_COMPOSE).size();
    tapPanelSprite(panel, EquipPartComposePanel::kConfirmSprite);
    EXPECT_FALSE(open(p, panel));
    ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_PART_COMPOSE, before + 1));
    const auto sent = lastRequest<ORVL::TComposeEquipmentParamIn>(CMD_EQUIP_PART_COMPOSE);
    EXPECT_EQ(EquipPlayer::kFragFill, sent.equipId);
    EXPECT_TRUE(sent.fillMissing);
    screen.tick();
    EXPECT_EQ("装备合成成功", toastText());
    EXPECT_EQ(nullptr, rowOf(p->m_pList, EquipPlayer::kFragFill)) << "filled up and composed";

    {
        SCOPED_TRACE("close buttons send nothing");
        for (int close : {EquipPartComposePanel::kCloseSprite, EquipPartComposePanel::kCancelSprite}) {
            EquipPlayer::fill(*data());
            p = showParts(0);
            tapRowSprite(p->m_pList, rowOf(p->m_pList, EquipPlayer::kFragFill), EquipPartItem::kFillSprite);
            ASSERT_TRUE(open(p, p->m_pComposePanel));
            const size_t sentBefore = requestsOf(CMD_EQUIP_PART_COMPOSE).size();
            tapPanelSprite(p->m_pComposePanel, close);
            EXPECT_FALSE(open(p, p->m_pComposePanel)) << close;
            EXPECT_TRUE(idle());
            EXPECT_EQ(sentBefore, requestsOf(CMD_EQUIP_PART_COMPOSE).size()) << close;
        }
    }
    {
        SCOPED_TRACE("refused");
        data()->m_stConfData.errorMessages[standin::kEquipStoreErrorCode] = standin::kEquipStoreErrorText;
        standin::addEntries(server().scenario(), standin::equipStoreErrorReplies(true));
        p = showParts(0);
        const size_t rowsBefore = rowsOf<EquipPartItem>(p->m_pList).size();
        const size_t sentBefore = requestsOf(CMD_EQUIP_PART_COMPOSE).size();
        tapRowSprite(p->m_pList, rowOf(p->m_pList, EquipPlayer::kFragReady), EquipPartItem::kComposeSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_PART_COMPOSE, sentBefore + 1));
        screen.tick();
        ASSERT_NE(p->m_pOkDialog, nullptr);
        EXPECT_EQ(standin::kEquipStoreErrorText, screen.joinedTexts(p->m_pOkDialog));
        EXPECT_EQ(rowsBefore, rowsOf<EquipPartItem>(p->m_pList).size());
    }
    for (int newEquip : {9, 0}) {
        SCOPED_TRACE(newEquip);
        setMarker("newEquip", newEquip);
        setMarker("newEquipChip", EquipPlayer::kFragFill);
        p = showParts(0);
        EXPECT_EQ(newEquip != 0, p->m_pNewEquipMark->isVisible());
        EXPECT_EQ(0, marker("newEquipChip"));
        EXPECT_EQ(newEquip, marker("newEquip")) << "the fragments leave the store's marker";
        setMarker("newEquipChip", 4);
        ASSERT_TRUE(root()->m_pConfigManager->loadLocConfig());
        EXPECT_EQ(0, marker("newEquipChip")) << "saved";
    }
}

} // namespace equipstoretest
