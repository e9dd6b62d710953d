// The bag on the real client after the login road on "play", with the bag
// player over the model: which items are listed and in what order, the rows'
// buttons and the summary, the use request and what its reply shows (gains,
// the award pop-up, the box result pop-up with the box messages, the no-box
// pop-up and its shop button, the new-equipment markers), opening a box
// again, the package contents, the refill and compose replies, and the tabs.
#include "bag_screen.h"

#include <algorithm>
#include <set>

#include "BagItem.h"
#include "BagItemContainer.h"
#include "CCommAwardPanel.h"
#include "CProject.h"
#include "ConfigManager.h"
#include "StudioFormat.h"
#include "ConfDefs.h"
#include "EquipmentMsg.h"
#include "PlaceholderScene.h"
#include "ProtocolTransfer.h"
#include "SceneRegistry.h"
#include "SocialMsg.h"
#include "StringItem.h"
#include "StandinScenario.h"
#include "Toast.h"

namespace bagtest {

namespace {

const char* const kShortage = "不足，请前往商城购买或从江湖、闯荡中获得";

int32_t weightOf(MyBagScene* b, int32_t itemId) {
    return b->m_pCommData->m_stConfData.itemInfos.at(itemId).param12;
}

} // namespace

// Only items held above 0 times, in the item table and marked for the bag are
// listed, heaviest first (equal weights in either order); the first row is
// selected and summarised; the use buttons follow the use kind; a description
// under 6 bytes reads "无"; an empty bag lists nothing and says "暂无道具".
TEST_F(BagScreenTest, ListsHeldBagItemsHeaviestFirstBesideTheSummary) {
    screen.setPixels(true);
    ASSERT_TRUE(enterBag());
    MyBagScene* b = showBag();
    ASSERT_NE(b, nullptr);
    const std::vector<int32_t> ids = rowIds();
    const std::set<int32_t> listed(ids.begin(), ids.end());
    EXPECT_EQ(listed, (std::set<int32_t>{BagPlayer::kPill, BagPlayer::kScroll, 1, 2, BagPlayer::kTwinA,
                                         BagPlayer::kTwinB, BagPlayer::kPackage, 42, 1658, 44}))
        << "not the hidden, the unheld or the unconfigured item, nor a box item held 0 times";
    EXPECT_EQ(ids, b->m_vItemIds);
    for (size_t i = 1; i < ids.size(); ++i)
        EXPECT_GE(weightOf(b, ids[i - 1]), weightOf(b, ids[i])) << "row " << i;
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(BagPlayer::kPill, ids.front());
    EXPECT_EQ(0, b->m_nSelectedIndex);
    EXPECT_EQ(BagPlayer::kPill, b->m_stSelectedItem.itemId);
    EquipCommInfo2* info = b->m_pItemInfo;
    EXPECT_EQ("回春丹", text(info->m_pNameText));
    EXPECT_EQ(BagPlayer::kPillDesc, text(info->m_pDescText)) << "6 bytes are shown";
    EXPECT_FALSE(info->m_pEmptyText->isVisible());
    EXPECT_EQ(std::to_string(BagPlayer::kPillHeld), text(rowOf(BagPlayer::kPill)->m_pCountText));
    EXPECT_EQ("持有数量", text(rowOf(BagPlayer::kPill)->m_pCountKeyText));
    {
        // The server's largest count stays on one line inside the row's box.
        EquipItem2* row = rowOf(BagPlayer::kPill);
        b->m_pCommData->m_stLoginData.items[BagPlayer::kPill] = INT32_MAX;
        row->setData(row->m_stItem, 0);
        EXPECT_EQ(row->m_pCountText->getLineCount(), 1);
        EXPECT_LE(row->m_pCountText->m_nTextWidth, row->m_pCountText->getWidth()) << text(row->m_pCountText);
        EXPECT_EQ((std::set<std::string>{"2147483647", "214748万", "21亿"}).count(text(row->m_pCountText)), 1u)
            << text(row->m_pCountText);
        b->m_pCommData->m_stLoginData.items[BagPlayer::kPill] = BagPlayer::kPillHeld;
        row->setData(row->m_stItem, 0);
    }

    const struct {
        const char* what;
        int32_t item;
        bool use, open;
    } buttons[] = {
        {"use kind 5", BagPlayer::kPill, true, false},
        {"use kind 6", BagPlayer::kScroll, false, true},
        {"no use kind", BagPlayer::kTwinA, false, false},
    };
    for (const auto& c : buttons) {
        SCOPED_TRACE(c.what);
        EquipItem2* row = rowOf(c.item);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(c.use, ScreenHarness::spriteOf(row, EquipItem2::kUseSprite)->isVisible());
        EXPECT_EQ(c.open, ScreenHarness::spriteOf(row, EquipItem2::kOpenSprite)->isVisible());
    }
    {
        SCOPED_TRACE("a 4-byte description");
        tapRow(BagPlayer::kScroll, EquipItem2::kAreaSprite);
        EXPECT_EQ(BagPlayer::kScroll, b->m_stSelectedItem.itemId);
        EXPECT_EQ(1, b->m_nSelectedIndex);
        EXPECT_TRUE(rowOf(BagPlayer::kScroll)->m_bFocused);
        EXPECT_FALSE(rowOf(BagPlayer::kPill)->m_bFocused);
        EXPECT_EQ("无", text(info->m_pDescText));
        EXPECT_EQ("残卷", text(info->m_pNameText));
        EXPECT_TRUE(idle()) << "selecting sends nothing";
    }
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("bag", "equip");
    EXPECT_TRUE(shot.ok()) << shot.problem;

    {
        SCOPED_TRACE("an empty bag");
        data()->m_stLoginData.items.clear();
        b = showBag();
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(0, b->m_stSelectedItem.itemId);
        EXPECT_TRUE(info->m_pEmptyText->isVisible());
        EXPECT_EQ("暂无道具", text(info->m_pEmptyText));
        EXPECT_FALSE(info->m_pNameText->isVisible());
        EXPECT_FALSE(info->m_pDescText->isVisible());
    }
}

// A use button sends 122 {uid, item, its sale id, 0} with the pending item set;
// a code-0 reply toasts a gain (stamina for item 1, energy for item 2, nothing
// more for another item) and then shows nothing else, or opens the award pop-up
// with every award; either way the markers and the list follow the reply.
TEST_F(BagScreenTest, AUseSendsTheItemAndItsReplyShowsTheGainOrTheAwards) {
    ASSERT_TRUE(enterBag());
    const ORVL::TAwardCF equip = BagPlayer::equipAward();
    const ORVL::TAwardCF fill = BagPlayer::chipAward(EquipPlayer::kFragFill);
    const ORVL::TAwardCF shortChip = BagPlayer::chipAward(EquipPlayer::kFragShort);
    const struct {
        const char* what;
        int32_t item;
        int sprite;
        int32_t sale;
        int32_t restored;
        std::vector<ORVL::TAwardCF> awards;
        std::string toast; // empty: the award pop-up
        int32_t newEquip;  // the marker after the reply
        int32_t newChip;
    } cases[] = {
        {"stamina", 1, EquipItem2::kUseSprite, EquipPlayer::kStaminaSale, 5, {}, "恭喜您增加了5点体力", 0, 0},
        {"energy", 2, EquipItem2::kUseSprite, EquipPlayer::kEnergySale, 6, {}, "恭喜您增加了6点精力", 0, 0},
        {"another item's gain",
         BagPlayer::kScroll,
         EquipItem2::kOpenSprite,
         BagPlayer::kScrollSale,
         3,
         {},
         "恭喜您增加了",
         0,
         0},
        {"a gain and awards: the gain only, the markers still set",
         1,
         EquipItem2::kUseSprite,
         EquipPlayer::kStaminaSale,
         4,
         {equip, fill},
         "恭喜您增加了4点体力",
         equip.id,
         fill.id},
        {"awards: all of them on the award pop-up",
         BagPlayer::kPill,
         EquipItem2::kUseSprite,
         BagPlayer::kPillSale,
         0,
         {BagPlayer::itemAward(), shortChip, equip},
         "",
         equip.id,
         0},
        {"a fragment short of a rule for what it misses sets no marker",
         BagPlayer::kPill,
         EquipItem2::kUseSprite,
         BagPlayer::kPillSale,
         0,
         {shortChip},
         "",
         0,
         0},
        {"the fragment after it that has one does",
         BagPlayer::kPill,
         EquipItem2::kUseSprite,
         BagPlayer::kPillSale,
         0,
         {shortChip, fill},
         "",
         0,
         fill.id},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BagPlayer::fill(*data());
        data()->m_mapLocalConfig.erase("newEquip");
        data()->m_mapLocalConfig.erase("newEquipChip");
        MyBagScene* b = showBag();
        ASSERT_NE(b, nullptr);
        Toast::hideToast();
        // The reply leaves one fewer of the item.
        const int32_t before = data()->getItemCount(c.item);
        answerUseOnce(c.restored, c.awards, {{c.item, before - 1}});
        const size_t sent = requestsOf(CMD_USE_ITEM).size();
        tapRow(c.item, c.sprite);
        EXPECT_EQ(c.item, data()->m_nPendingUseItemId);
        ASSERT_TRUE(pumpUntilAnswered(CMD_USE_ITEM, sent + 1));
        ASSERT_TRUE(settle());
        const auto in = lastRequest<ORVL::TUseItemParamIn>(CMD_USE_ITEM);
        EXPECT_EQ(std::to_string(data()->m_stLoginParam.uid), in.uid);
        EXPECT_EQ(c.item, in.itemId);
        EXPECT_EQ(c.sale, in.saleId);
        EXPECT_EQ(0, in.aux3);
        EXPECT_EQ(0, b->m_nOpenedBoxId);

        EXPECT_EQ(c.toast, toastText());
        EXPECT_EQ(c.toast.empty(), open(b, b->m_pAwardPanel));
        if (c.toast.empty())
            EXPECT_EQ((c.awards.size() + 1) / 2, b->m_pAwardPanel->m_pList->getList().size()) << "two awards a line";
        EXPECT_FALSE(open(b, b->m_pOpenBoxPanel));
        EXPECT_EQ(c.newEquip, equiptabs::localMarker(*data(), "newEquip"));
        EXPECT_EQ(c.newChip, equiptabs::localMarker(*data(), "newEquipChip"));
        EXPECT_EQ(c.newEquip != 0, b->m_pNewEquipMark->isVisible());
        EXPECT_EQ(c.newChip != 0, b->m_pNewChipMark->isVisible());
        // Rebuilt: the count the reply left, the first row selected.
        if (EquipItem2* row = rowOf(c.item))
            EXPECT_EQ(std::to_string(before - 1), text(row->m_pCountText));
        EXPECT_EQ(0, b->m_nSelectedIndex);
        b->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("a refusal");
        BagPlayer::fill(*data());
        MyBagScene* b = showBag();
        refuseUseOnce(1311, "道具不可使用");
        const size_t sent = requestsOf(CMD_USE_ITEM).size();
        tapRow(BagPlayer::kPill, EquipItem2::kUseSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_USE_ITEM, sent + 1));
        ASSERT_TRUE(settle());
        ASSERT_NE(b->m_pOkDialog, nullptr);
        EXPECT_EQ("道具不可使用", screen.joinedTexts(b->m_pOkDialog));
        EXPECT_EQ(DLG_NOTICE, b->m_nOkDialogValue);
        EXPECT_EQ(EVENT_DIALOG_CONFIRM, b->m_pOkDialog->getIntValue(0));
        tapSprite(b->m_pOkDialog, 2, b->m_pOkDialog->getX(), b->m_pOkDialog->getY());
        screen.tick();
        EXPECT_EQ(b->m_pOkDialog, nullptr);
        EXPECT_EQ(rowIds(), b->m_vItemIds);
        EXPECT_EQ(std::to_string(BagPlayer::kPillHeld), text(rowOf(BagPlayer::kPill)->m_pCountText));
    }
}

// A box item's use shows the box result pop-up with the first award and the
// filled texts of the template of kind 397 (the last first), and fetches the
// world messages with 96 {uid, 0, 100} without the waiting indicator, whose
// reply sets the texts again. Open
// again checks the pair's first item, then its second, before it sends 122 for
// the box with its sale id; the close buttons close. A refusal of 1101 to 1106
// closes every pop-up and shows the server's text on the no-box pop-up, whose
// shop button opens the sale entry of the missing item, or only closes.
TEST_F(BagScreenTest, ABoxOpensTheResultPopUpAndARefusalTheNoBoxPopUp) {
    screen.setPixels(true);
    // The shop keeps its placeholder in this process, so its parameters are read; its own tests check the real scene.
    SceneRegistry::registerScene(SCENE_SHOP, {});
    ASSERT_TRUE(enterBag());
    MyBagScene* b = showBag();
    ASSERT_NE(b, nullptr);
    answerUseOnce(0, {BagPlayer::equipAward(), BagPlayer::itemAward()});
    const size_t msgsBefore = requestsOf(CMD_LOAD_WORLD_MSG).size();
    tapRow(42, EquipItem2::kUseSprite);
    EXPECT_EQ(42, b->m_nOpenedBoxId);
    ASSERT_TRUE(pumpUntilAnswered(CMD_USE_ITEM));
    {
        SCOPED_TRACE("the answer queues 96 without the waiting indicator");
        ProtocolTransfer* queue = root()->m_pProtocolTransfer;
        const TTransTaskParam* msgs =
            queue->isBusy() && queue->m_stCurTask.cmd == CMD_LOAD_WORLD_MSG ? &queue->m_stCurTask : nullptr;
        for (const TTransTaskParam* t : queue->m_vTasks)
            if (t->cmd == CMD_LOAD_WORLD_MSG)
                msgs = t;
        ASSERT_NE(msgs, nullptr);
        EXPECT_FALSE(msgs->showWaiting);
        EXPECT_EQ(b->m_pWaitingDialog, nullptr);
    }
    screen.tick();
    OpenBoxRetPanel* box = b->m_pOpenBoxPanel;
    ASSERT_TRUE(open(b, box));
    EXPECT_FALSE(open(b, b->m_pAwardPanel));
    ASSERT_NE(box->m_pAwardItem, nullptr);
    EXPECT_EQ(BagPlayer::kAwardEquip, box->m_pAwardItem->m_stRealAward.id) << "the first award";
    EXPECT_EQ((std::vector<std::string>{BagPlayer::boxMessage(1), BagPlayer::boxMessage(0)}), msgRows(box))
        << "the filled texts of kind 397, the last first";
    EXPECT_EQ(BagPlayer::kAwardEquip, equiptabs::localMarker(*data(), "newEquip"));
    {
        SCOPED_TRACE("the world messages fetched again");
        ASSERT_TRUE(pumpUntilAnswered(CMD_LOAD_WORLD_MSG, msgsBefore + 1));
        const auto in = lastRequest<ORVL::TLoadWorldMsgParamIn>(CMD_LOAD_WORLD_MSG);
        EXPECT_EQ(std::to_string(data()->m_stLoginParam.uid), in.uid);
        EXPECT_EQ(0, in.aux1);
        EXPECT_EQ(100, in.count);
        ASSERT_TRUE(settle());
        EXPECT_EQ(
            (std::vector<std::string>{std::string("『") + standin::kPlayBoxMsgPlayer + "』开启宝箱，获得了回春丹"}),
            msgRows(box))
            << "play's one message, in the model's template";
        EXPECT_TRUE(open(b, box));
    }
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("bag_box_result", "equip");
    EXPECT_TRUE(shot.ok()) << shot.problem;

    const struct {
        const char* what;
        int32_t first, second; // counts held of 42 and 1658
        std::string toast;     // empty: sent
    } again[] = {
        {"the first missing, the second too", 0, 0, std::string("铜宝箱") + kShortage},
        {"the first missing", 0, 1, std::string("铜宝箱") + kShortage},
        {"the second missing", 1, 0, std::string("铜钥匙") + kShortage},
        {"both held", 1, 1, ""},
    };
    for (const auto& c : again) {
        SCOPED_TRACE(c.what);
        data()->m_stLoginData.items[42] = c.first;
        data()->m_stLoginData.items[1658] = c.second;
        Toast::hideToast();
        if (c.toast.empty())
            answerUseOnce(0, {BagPlayer::itemAward()});
        const size_t sent = requestsOf(CMD_USE_ITEM).size();
        tapPanelSprite(box, OpenBoxRetPanel::kOpenAgainSprite);
        EXPECT_TRUE(open(b, box)) << "stays open";
        if (!c.toast.empty()) {
            EXPECT_EQ(c.toast, toastText());
            EXPECT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            EXPECT_EQ(sent, requestsOf(CMD_USE_ITEM).size());
            continue;
        }
        ASSERT_TRUE(pumpUntilAnswered(CMD_USE_ITEM, sent + 1));
        ASSERT_TRUE(settle());
        const auto in = lastRequest<ORVL::TUseItemParamIn>(CMD_USE_ITEM);
        EXPECT_EQ(42, in.itemId);
        EXPECT_EQ(BagPlayer::saleOf(42), in.saleId);
        EXPECT_TRUE(open(b, box));
        EXPECT_EQ(BagPlayer::kPill, box->m_pAwardItem->m_stRealAward.id) << "the new result";
        EXPECT_EQ(1, b->getPopComponentsCount());
    }
    for (int close : {OpenBoxRetPanel::kCloseSprite, OpenBoxRetPanel::kCornerCloseSprite}) {
        SCOPED_TRACE(close);
        box->show(BagPlayer::itemAward(), false);
        tapPanelSprite(box, close);
        EXPECT_FALSE(open(b, box));
    }

    const struct {
        const char* what;
        int32_t item;
        int code;
        int32_t sale; // 0: the shop button only closes
    } refusals[] = {
        {"1106 names 1660, which is on sale", 44, 1106, BagPlayer::saleOf(1660)},
        {"1105 names 44, which is not", 44, 1105, 0},
        {"1101 names 42", 42, 1101, BagPlayer::saleOf(42)},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.what);
        BagPlayer::fill(*data());
        b = showBag();
        const std::string serverText = "宝箱无法开启" + std::to_string(c.code);
        refuseUseOnce(c.code, serverText);
        const size_t sent = requestsOf(CMD_USE_ITEM).size();
        tapRow(c.item, EquipItem2::kUseSprite);
        // A result pop-up still up when the refusal comes.
        box->show(BagPlayer::itemAward(), false);
        ASSERT_TRUE(pumpUntilAnswered(CMD_USE_ITEM, sent + 1));
        screen.tick();
        EXPECT_FALSE(open(b, box)) << "every pop-up closed";
        ASSERT_TRUE(open(b, b->m_pNoBoxPanel));
        EXPECT_EQ(1, b->getPopComponentsCount());
        EXPECT_EQ(serverText, text(b->m_pNoBoxPanel->m_pText));
        EXPECT_EQ(c.code, b->m_nNoBoxCode);
        tapPanelSprite(b->m_pNoBoxPanel, NoBoxPanel::kShopSprite);
        screen.tick();
        EXPECT_FALSE(open(b, b->m_pNoBoxPanel));
        if (c.sale == 0) {
            EXPECT_EQ(b, screen.current()) << "only closes";
            continue;
        }
        PlaceholderScene* shop = placeholder();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(SCENE_SHOP, shop->getSceneIndex());
        EXPECT_EQ(1, shop->getShownPara().arg);
        EXPECT_EQ(c.sale, shop->getShownPara().arg2);
        EXPECT_EQ(SCENE_SHOP, history().back()) << "pushed";
    }
    for (int close : {NoBoxPanel::kCloseSprite, NoBoxPanel::kCancelSprite}) {
        SCOPED_TRACE(close);
        b = showBag();
        b->m_pNoBoxPanel->show("x");
        tapPanelSprite(b->m_pNoBoxPanel, close);
        EXPECT_FALSE(open(b, b->m_pNoBoxPanel));
        EXPECT_EQ(b, screen.current());
    }
}

// A package row's name area shows its contents on the bag's pop-ups, modal, for
// one package: its two contents in one row; the same tap on a box item of 1001
// to 1999 or a plain item only selects the row.
TEST_F(BagScreenTest, APackageRowShowsItsContentsAndOtherRowsOnlySelect) {
    ASSERT_TRUE(enterBag());
    MyBagScene* b = showBag();
    ASSERT_NE(b, nullptr);
    const struct {
        const char* what;
        int32_t item;
        bool shown;
    } cases[] = {
        {"a box item in the package range", 1658, false},
        {"a plain item", BagPlayer::kTwinA, false},
        {"the package", BagPlayer::kPackage, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b->m_pBagDetail->hide();
        tapRow(c.item, EquipItem2::kAreaSprite);
        EXPECT_EQ(c.item, b->m_stSelectedItem.itemId);
        EXPECT_EQ(c.shown, open(b, b->m_pBagDetail));
        EXPECT_TRUE(idle());
    }
    BagDetail* detail = b->m_pBagDetail;
    EXPECT_EQ(BagPlayer::kPackage, detail->m_stPacket.item.itemId);
    ASSERT_EQ(2u, detail->m_stPacket.items.size());
    EXPECT_EQ(1, detail->m_nPacketCount);
    EXPECT_TRUE(detail->m_bMaskedAsPop);
    ASSERT_EQ(1u, detail->m_pContentList->getList().size());
    auto* row = dynamic_cast<BagItemContainer*>(detail->m_pContentList->getList()[0]);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(2u, row->m_vItems.size());
    EXPECT_EQ(BagPlayer::kPill, row->m_vItems[0]->m_stItem.itemId);
    EXPECT_EQ("  x3", std::string(row->m_vItems[0]->m_pCountText->getString()));
    EXPECT_EQ(BagPlayer::kTwinA, row->m_vItems[1]->m_stItem.itemId);
}

// The refill replies (88, 89) and the fragment compose reply (29) rebuild the
// list and toast; a refusal shows the server's text. The tabs open their
// screens pushed with the bag's back target (the pool and fusion behind their
// checks), the back button returns, and the store and fragment marks follow the
// two markers.
TEST_F(BagScreenTest, RefillAndComposeRepliesRebuildAndTheTabsLeadOn) {
    // The pool and fusion scenes keep their placeholders here, so the parameters are read.
    for (ESceneIndex index : {SCENE_EQUIP_POOL, SCENE_EQUIP_FUSION})
        SceneRegistry::registerScene(index, {});
    ASSERT_TRUE(enterBag());
    MyBagScene* b = showBag();
    ASSERT_NE(b, nullptr);
    const struct {
        const char* what;
        int cmd;
        int code;
        int32_t gain;
        std::string toast;
    } replies[] = {
        {"stamina", CMD_RESUME_VIT, 0, 7, "恭喜您增加了7点体力"},
        {"energy", CMD_RESUME_ENERGY, 0, 9, "恭喜您增加了9点精力"},
        {"compose", CMD_EQUIP_PART_COMPOSE, 0, 0, "装备合成成功"},
        {"a refused compose", CMD_EQUIP_PART_COMPOSE, 1311, 0, ""},
    };
    for (const auto& c : replies) {
        SCOPED_TRACE(c.what);
        BagPlayer::fill(*data());
        b = showBag();
        Toast::hideToast();
        // The reply brings one more of the pill, which the rebuilt list shows.
        ORVL::TDataNotify notify;
        notify.changes[NOTIFY_ITEMS][BagPlayer::kPill] = std::to_string(BagPlayer::kPillHeld + 1);
        const size_t sent = requestsOf(c.cmd).size();
        if (c.cmd == CMD_EQUIP_PART_COMPOSE) {
            ORVL::TComposeEquipmentParamOut out;
            out.notify = notify;
            data()->m_stConfData.errorMessages[1311] = "合成失败";
            standin::addEntries(server().scenario(), {standin::recordReply(c.cmd, out, c.code, true)});
            ORVL::TComposeEquipmentParamIn in;
            in.equipId = EquipPlayer::kFragReady;
            ASSERT_TRUE(queueSceneRequest(*b, c.cmd, in, true, false));
        } else {
            ORVL::TUseResumeVitItemParamOut out;
            out.restored = c.gain;
            out.notify = notify;
            standin::addEntries(server().scenario(), {standin::recordReply(c.cmd, out, c.code, true)});
            ORVL::TUseResumeVitItemParamIn in;
            ASSERT_TRUE(queueSceneRequest(*b, c.cmd, in, true, false));
        }
        ASSERT_TRUE(pumpUntilAnswered(c.cmd, sent + 1));
        ASSERT_TRUE(settle());
        EXPECT_EQ(c.toast, toastText());
        if (c.code != 0) {
            ASSERT_NE(b->m_pOkDialog, nullptr);
            EXPECT_EQ("合成失败", screen.joinedTexts(b->m_pOkDialog));
            tapSprite(b->m_pOkDialog, 2, b->m_pOkDialog->getX(), b->m_pOkDialog->getY());
            screen.tick();
            EXPECT_EQ(b->m_pOkDialog, nullptr);
            continue;
        }
        EXPECT_EQ(std::to_string(BagPlayer::kPillHeld + 1), text(rowOf(BagPlayer::kPill)->m_pCountText));
    }

    const int back = SCENE_PET_MAIN;
    BagPlayer::fill(*data());
    b = showBag(back);
    for (int tab = 6; tab <= 10; ++tab)
        EXPECT_EQ(tab == 6 ? 1 : 0, b->getBaseInLayout(1, tab)->GetSubIndex()) << tab;
    const std::string fusionClosed =
        std::to_string(EquipPlayer::kMeltOpenLevel) + "级断情谷剧情开启，可熔炼四星装备获得材料来打造指定装备";
    const struct {
        const char* what;
        int sprite;
        std::function<void()> edit;
        ESceneIndex lands; // 0: stays, with the toast
        std::string toast;
    } taps[] = {
        {"pool", 9, [] {}, SCENE_EQUIP_POOL, ""},
        {"pool below its level", 9, [&] { data()->m_stConfData.commConf["equippool_openlvl_hp"] = "99"; },
         ESceneIndex(0), "镖局等级达到99级开启！"},
        {"fusion", 10, [] {}, SCENE_EQUIP_FUSION, ""},
        {"fusion before map 16's story", 10, [&] { data()->m_stProfile.pveStat.maps[16].passedCount = 4; },
         ESceneIndex(0), fusionClosed},
        {"its own tab", 6, [] {}, ESceneIndex(0), ""},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.what);
        BagPlayer::fill(*data());
        t.edit();
        b = showBag(back);
        Toast::hideToast();
        tapSprite(b, t.sprite);
        screen.tick();
        if (t.lands == ESceneIndex(0)) {
            EXPECT_EQ(b, screen.current());
            EXPECT_EQ(t.toast, toastText());
            continue;
        }
        PlaceholderScene* shown = placeholder();
        ASSERT_NE(shown, nullptr) << "toast: " << toastText();
        EXPECT_EQ(t.lands, shown->getSceneIndex());
        EXPECT_EQ(back, shown->getShownPara().returnScene);
        EXPECT_EQ(t.lands, history().back()) << "pushed";
    }
    for (int tab : {7, 8}) {
        SCOPED_TRACE(tab);
        BagPlayer::fill(*data());
        b = showBag(back);
        tapSprite(b, tab);
        screen.tick();
        auto* shown = dynamic_cast<SceneBase*>(screen.current());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(tab == 7 ? SCENE_EQUIP_STORE : SCENE_EQUIP_PART, history().back());
        EXPECT_EQ(back, shown->m_nBackTargetScene);
    }
    {
        SCOPED_TRACE("back");
        b = showBag(SCENE_EQUIP_STORE);
        tapSprite(b, MyBagScene::kBackSprite);
        screen.tick();
        EXPECT_NE(store(), nullptr);
    }
    const struct { int32_t equip, chip; } marks[] = {{0, 0}, {EquipPlayer::kTwinEquip, 0}, {0, EquipPlayer::kFragFill}};
    for (const auto& m : marks) {
        SCOPED_TRACE(std::to_string(m.equip) + " " + std::to_string(m.chip));
        setMarker("newEquip", m.equip);
        setMarker("newEquipChip", m.chip);
        b = showBag();
        EXPECT_EQ(m.equip != 0, b->m_pNewEquipMark->isVisible());
        EXPECT_EQ(m.chip != 0, b->m_pNewChipMark->isVisible());
    }
}

// The box result pop-up on the bag: the card's count ("x1" for a piece of
// equipment of count 0, the count else), the name's colour by the resolved type,
// the frame (object 827 at (x - 8, y - 7) for generals and beauties, 334 at
// (x - 4, y - 4) else) and the mark (action 1 of 1449 for a general, 0 for a
// fragment), nothing of them without an icon; the open-again button and the
// close button's place; the lines, empty or scrolled to their end; shown twice,
// one card, centred.
TEST_F(BagScreenTest, TheBoxResultCardAndLinesFollowTheAward) {
    ASSERT_TRUE(enterBag());
    MyBagScene* b = showBag();
    ASSERT_NE(b, nullptr);
    OpenBoxRetPanel* box = b->m_pOpenBoxPanel;
    ConfigManager* config = b->m_pConfigManager;
    CProject* project = b->getProject();
    auto sizeOf = [&](int object, int action) {
        CABase* a = project->GetObject(object, TYPE_SPRITE)->GetAction(action);
        return std::make_pair(a->getWidth(), a->getHeight());
    };
    enum Mark { kNoMark = -1, kChipMark = 0, kGeneralMark = 1 };
    const struct {
        const char* what;
        ORVL::TAwardCF award;
        const char* count;
        uint32_t colour;
        int frame; // 0: no icon, so no frame
        int mark;
        bool cardFrame; // element 0 of layout 1
    } cards[] = {
        {"equipment of count 0", tessel::confAward(ORVL::AWARD_EQUIP, BagPlayer::kAwardEquip, 0), "x1",
         static_cast<uint32_t>(config->getEquipmentColor(BagPlayer::kAwardEquip)), 334, kNoMark, true},
        {"an item of count 0", tessel::confAward(ORVL::AWARD_ITEM, BagPlayer::kPill, 0), "x0", 0xFFFF9933u, 334,
         kNoMark, true},
        {"silver", tessel::confAward(ORVL::AWARD_MONEY, 0, 500), "x500", 0xFFFF9933u, 334, kNoMark, true},
        {"a general", tessel::confAward(ORVL::AWARD_PET, SmallWorld::kGeneralA, 1), "x1",
         static_cast<uint32_t>(config->getPetNameColor(SmallWorld::kGeneralA, 0)), 827, kGeneralMark, false},
        {"a beauty", tessel::confAward(ORVL::AWARD_BEAUTY, PanelPlayer::kBeautyGreen, 1), "x1", 0xFF00FF00u, 827,
         kNoMark, true},
        {"fragments", BagPlayer::chipAward(EquipPlayer::kFragFill), "x1",
         static_cast<uint32_t>(config->getEquipmentChipColor(EquipPlayer::kFragFill)), 334, kChipMark, true},
        {"a type without an icon", tessel::confAward(4, 0, 2), "x2", 0xFFFFFFFFu, 0, kNoMark, true},
    };
    for (const auto& c : cards) {
        SCOPED_TRACE(c.what);
        box->show(c.award, false);
        OpenBoxRetItem* card = box->m_pAwardItem;
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(c.count, text(card->m_pCountText));
        EXPECT_EQ(config->getCommItemName(card->m_stRealAward.type, card->m_stRealAward.id), text(card->m_pNameText));
        EXPECT_EQ(c.colour, card->m_pNameText->getFrontColor());
        EXPECT_EQ(c.cardFrame, card->getBaseInLayout(1, 0)->isVisible());
        if (c.frame == 0) {
            EXPECT_EQ(nullptr, card->m_pIcon);
            EXPECT_EQ(nullptr, card->m_pFrame);
            EXPECT_EQ(nullptr, card->m_pMark);
            continue;
        }
        ASSERT_NE(card->m_pIcon, nullptr);
        ASSERT_NE(card->m_pFrame, nullptr);
        CABase* place = card->getBaseInLayout(0, 0);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->getX(), card->m_pIcon->getX());
        EXPECT_EQ(place->getY(), card->m_pIcon->getY());
        EXPECT_EQ(c.frame, card->m_pFrame->m_nId);
        const int dx = c.frame == 827 ? 8 : 4, dy = c.frame == 827 ? 7 : 4;
        EXPECT_EQ(place->getX() - dx, card->m_pFrame->getX());
        EXPECT_EQ(place->getY() - dy, card->m_pFrame->getY());
        if (c.mark == kNoMark) {
            EXPECT_EQ(nullptr, card->m_pMark);
            continue;
        }
        ASSERT_NE(card->m_pMark, nullptr);
        EXPECT_EQ(sizeOf(1449, c.mark), std::make_pair(card->m_pMark->getWidth(), card->m_pMark->getHeight()));
        EXPECT_EQ(card->m_pFrame->getX(), card->m_pMark->getX());
        EXPECT_EQ(card->m_pFrame->getY(), card->m_pMark->getY());
        EXPECT_EQ(card->m_pMark, card->getComponent(card->getComponentsCount() - 1)) << "appended last";
    }
    EXPECT_NE(sizeOf(1449, 0), sizeOf(1449, 1)) << "the fixture tells the marks apart";

    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "without open again" : "with open again");
        box->show(BagPlayer::itemAward(), hide);
        EXPECT_EQ(!hide, box->getBaseInLayout(1, OpenBoxRetPanel::kOpenAgainSprite)->isVisible());
        EXPECT_EQ(hide ? 140 : 40, box->getBaseInLayout(1, OpenBoxRetPanel::kCloseSprite)->getX());
    }
    {
        SCOPED_TRACE("shown twice");
        box->show(BagPlayer::equipAward(), false);
        box->show(BagPlayer::itemAward(), false);
        int cards = 0;
        for (int i = 0; i < box->getComponentsCount(); ++i)
            cards += dynamic_cast<OpenBoxRetItem*>(box->getComponent(i)) != nullptr ? 1 : 0;
        EXPECT_EQ(1, cards);
        EXPECT_EQ(1, b->getPopComponentsCount());
        EXPECT_EQ((800 - box->getWidth()) / 2, box->getX());
        EXPECT_EQ((480 - box->getHeight()) / 2, box->getY());
        EXPECT_TRUE(b->m_bPopMaskEnabled);
        EXPECT_EQ(0xA0000000u, b->m_nPopMaskColor);
    }
    {
        SCOPED_TRACE("lines");
        box->setMsg({});
        EXPECT_TRUE(box->m_pMsgList->getList().empty());
        EXPECT_EQ(0, box->m_pMsgList->m_nViewPortY);
        std::vector<std::string> many;
        for (int i = 0; i < 20; ++i)
            many.push_back("第" + std::to_string(i) + "条");
        box->setMsg(many);
        const std::vector<std::string> shown = msgRows(box);
        ASSERT_EQ(many.size(), shown.size());
        EXPECT_EQ(many.back(), shown.front());
        EXPECT_EQ(many.front(), shown.back()) << "the first text at the end";
        int total = 0;
        for (Component* row : box->m_pMsgList->getList())
            total += row->getHeight();
        ASSERT_GT(total, box->m_pMsgList->getHeight());
        EXPECT_EQ(total - box->m_pMsgList->getHeight(), box->m_pMsgList->m_nViewPortY) << "scrolled to its end";
        box->setMsg({"一条"});
        EXPECT_EQ(0, box->m_pMsgList->m_nViewPortY);
        EXPECT_EQ((std::vector<std::string>{"一条"}), msgRows(box));
    }
}

} // namespace bagtest
