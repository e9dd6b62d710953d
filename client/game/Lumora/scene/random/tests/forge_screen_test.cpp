// Equipment forging on the real client over "play" with the forging rows: what
// a pick shows (the needs by the common material's place, the special material
// by quality), the forge button's checks, request and replies, the other
// buttons and the daily profile query; then the picker: the general rows by
// quality with the own hero left out, a general's pieces in position order, the
// pick, the detail panel, the close button, the lists rebuilt and emptied, the
// grouping frozen when the picker is made and the observer gone with the screen.
#include "draws_hub_screen.h"

#include <algorithm>
#include <iterator>

#include "CAction.h"
#include "CSprite.h"
#include "EquipInfoPanel.h"
#include "EquipmentMsg.h"
#include "NotificationCenter.h"
#include "PlaceholderScene.h"
#include "ShellPanels.h"
#include "HelpPageCheck.h"

namespace drawstest {
namespace {

using P = ForgeBoxingPlayer;

// The fixture behind both tests. The helpers look up the hub and its picker anew on each call, so
// they keep working after the hub is rebuilt. The cells and rows they return belong to the
// picker's lists, which empty when it hides, so fetch those again after each hide instead of
// keeping the pointers.
class DrawsForgeTest : public DrawsHubScreen {
protected:
    // A pick as the picker's row posts it.
    void pick(int32_t equipId) {
        // The row is a local that never joins a list, so a pick can be made without opening the
        // picker. It is gone when this method returns: an observer has to take the id while the
        // notice is being posted and must not keep the pointer.
        SelEquipItem row(hub());
        row.loadData(static_cast<uint32_t>(equipId));
        NotificationCenter::sharedNotificationCenter()->postNotification(kSelMakeEquipNotice, &row);
        screen.tick();
    }
    void holdMaterials(int32_t common, int32_t quality4, int32_t quality5) {
        // Writes straight into the client's data and repaints nothing, so a check of the stock
        // texts has to call the screen's refresh() first. The arguments follow the item ids: 50,
        // then 51 for quality 4, then 52 for quality 5.
        data()->m_stLoginData.items[50] = common;
        data()->m_stLoginData.items[51] = quality4;
        data()->m_stLoginData.items[52] = quality5;
    }
    SelEquipPanel* picker() { return hub()->m_pSelEquipPanel; }
    // A pointer alone does not mean the picker is on screen: it is null until first use and stays
    // set after closing. Only its place among the hub's pop-ups tells, and the null test has to
    // come first.
    bool pickerShown() { return picker() != nullptr && hub()->hasPopComponent(picker()); }
    // The cell of a general in the picker, or null.
    SoulItem* cellOf(int32_t generalId) {
        // The picker must already have been made, as the pointer is not checked here. A closed
        // picker holds no rows, so the answer is then null for every general.
        for (Component* row : picker()->m_pGeneralList->getList())
            for (SoulItem* cell : static_cast<SoulSubItem*>(row)->m_vCells)
                if (cell->m_nGeneralId == generalId)
                    return cell;
        return nullptr;
    }
    std::vector<std::vector<int32_t>> generalRows() {
        // The row boundaries are kept, so comparing the result checks how the generals are split
        // into rows as well as their order.
        std::vector<std::vector<int32_t>> out;
        for (Component* row : picker()->m_pGeneralList->getList()) {
            out.emplace_back();
            for (SoulItem* cell : static_cast<SoulSubItem*>(row)->m_vCells)
                out.back().push_back(cell->m_nGeneralId);
        }
        return out;
    }
    std::vector<SelEquipItem*> equipRows() {
        std::vector<SelEquipItem*> out;
        for (Component* row : picker()->m_pEquipList->getList())
            out.push_back(static_cast<SelEquipItem*>(row));
        return out;
    }
    // Taps a component of a list row of the picker where it shows.
    void tapInRow(BaseList* list, Component* row, Component* part) {
        // Each place is relative to its parent, so the four offsets are added up: panel, list,
        // row, part. The part must therefore be a direct child of the row.
        SelEquipPanel* p = picker();
        screen.tapRect(p->getX() + list->getX() + row->getX() + part->getX(),
                       p->getY() + list->getY() + row->getY() + part->getY(), part->getWidth(), part->getHeight());
        screen.tick();
    }
    void tapCell(int32_t generalId) {
        // A failed assertion in a void helper ends only the helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well. Nothing is scrolled here: the cell
        // must already lie in the list's view.
        SoulItem* cell = cellOf(generalId);
        ASSERT_NE(cell, nullptr) << generalId;
        SoulSubItem* row = nullptr;
        // The cell's place is relative to its row, so the row is needed too. It is found by a
        // second walk over the same lists that gave the cell, which is why it cannot be null
        // afterwards.
        for (Component* r : picker()->m_pGeneralList->getList())
            for (SoulItem* c : static_cast<SoulSubItem*>(r)->m_vCells)
                if (c == cell)
                    row = static_cast<SoulSubItem*>(r);
        SelEquipPanel* p = picker();
        screen.tapRect(p->getX() + p->m_pGeneralList->getX() + row->getX() + cell->getX(),
                       p->getY() + p->m_pGeneralList->getY() + row->getY() + cell->getY(), cell->getWidth(),
                       cell->getHeight());
        screen.tick();
    }
};

// The blocks share one screen and run in order, each starting from the pick and stocks the one
// before it left. The weapon picked for the error code, for instance, is still expected after the
// failed transfer and after the visit to the fusion scene.
TEST_F(DrawsForgeTest, Forging) {
    ASSERT_TRUE(enterAsDrawPlayer());
    placeholdersAround();
    RandomEquipNew* f = showHubOn(SUB_SCENE_RANDOM_EQUIP) != nullptr ? forging() : nullptr;
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->m_pForgeButton, nullptr);
    ASSERT_NE(f->m_pMaterialIcon, nullptr);
    {
        SCOPED_TRACE("the stocks of items 50, 51 and 52");
        holdMaterials(20, 7, 123456);
        f->refresh();
        EXPECT_EQ(text(f->m_pCommonStockText), "20");
        EXPECT_EQ(text(f->m_pQuality4StockText), "7");
        // The large stock is compared with getNumberText's own result, so the test does not fix
        // how big numbers are shortened, only that this text uses that function.
        EXPECT_EQ(text(f->m_pQuality5StockText), getNumberText(123456));
        holdMaterials(20, 20, 20);
    }
    {
        SCOPED_TRACE("what a pick shows");
        // The order of the rows matters, since the last ones check what is left over. Weapon 5
        // turns the icon to 1, weapon 3 needs no special material and leaves it at 1, and 7399
        // leaves weapon 3's 4 and 0 standing. The armour shows that needs go by item and not by
        // position: item 51 is named first, yet the common need is 12 and the other 3.
        const struct {
            const char* name;
            int32_t equip;
            const char* common;
            const char* other;
            int icon;
        } rows[] = {
            {"nothing picked", 0, "0", "0", 0},
            {"weapon 4, item 50 named first", P::equipId(1, 4), "10", "2", 0},
            {"armour 4, item 51 named first", P::equipId(2, 4), "12", "3", 0},
            {"weapon 5, item 52 named first", P::equipId(1, 5), "20", "2", 1},
            {"weapon 3: the icon stays", P::equipId(1, 3), "4", "0", 1},
            {"a piece without a row: the needs stay", 7399, "4", "0", 1},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            // The first row posts nothing, so it checks the screen as it opened. It has to stay
            // first, because a posted pick has no counterpart here that takes it back.
            if (row.equip != 0)
                pick(row.equip);
            EXPECT_EQ(f->m_nEquipId, row.equip);
            EXPECT_EQ(text(f->m_pCommonNeedText), row.common);
            EXPECT_EQ(text(f->m_pOtherNeedText), row.other);
            EXPECT_EQ(f->m_pMaterialIcon->GetSubIndex(), row.icon);
            // With no pick there is no picture, so the row ends here before the checks below would
            // dereference it.
            if (row.equip == 0) {
                EXPECT_EQ(f->m_pEquipPicture, nullptr);
                EXPECT_EQ(f->m_pForgeButton->GetSubIndex(), 2);
                EXPECT_FALSE(f->m_pForgeButton->isFocusable());
                continue;
            }
            ASSERT_NE(f->m_pEquipPicture, nullptr);
            EXPECT_EQ(f->m_pEquipPicture->GetSubIndex(), root()->m_pConfigManager->getEquipPicId(row.equip));
            // The expected position is read from the layout's own place and not written as
            // numbers, so the check still holds if the layout moves it.
            CABase* place = f->getBaseInLayout(0, 4);
            EXPECT_EQ(f->m_pEquipPicture->getX(), place->getX());
            EXPECT_EQ(f->m_pEquipPicture->getY(), place->getY());
            EXPECT_EQ(f->m_pForgeButton->GetSubIndex(), 0);
            EXPECT_TRUE(f->m_pForgeButton->isFocusable());
        }
    }
    {
        SCOPED_TRACE("the forge button: a full store first, then the pick, then the materials");
        // The stocks are for items 50, 51 and 52 in that order. Weapon 4 needs 10 and 2, so {10,
        // 1, 20} fails on item 51 and {9, 2, 0} on item 50, while item 52 plays no part. Armour 5
        // passes with exactly {15, 0, 3} and fails with {15, 20, 2}. The toast of the full-store
        // rows is not compared, since a dialog comes up there; it is only non-null to mark that
        // nothing is sent.
        const struct {
            const char* name;
            int32_t equip;
            int32_t held[3];
            bool full;
            const char* toast; // null: the request goes out
        } rows[] = {
            {"a full store, nothing picked", 0, {20, 20, 20}, true, ""},
            {"a full store, a piece picked", P::equipId(1, 4), {20, 20, 20}, true, ""},
            {"nothing picked", 0, {20, 20, 20}, false, "请先选择需要锻造的装备！"},
            {"quality 4, item 51 one short", P::equipId(1, 4), {10, 1, 20}, false, "锻造该装备所需材料不足"},
            {"quality 4, item 50 one short", P::equipId(1, 4), {9, 2, 0}, false, "锻造该装备所需材料不足"},
            {"quality 5, item 52 one short", P::equipId(2, 5), {15, 20, 2}, false, "锻造该装备所需材料不足"},
            {"quality 5, exactly enough", P::equipId(2, 5), {15, 0, 3}, false, nullptr},
            {"quality 4, items 50 and 51 named twice as 50", P::equipId(3, 4), {6, 1, 0}, false, nullptr},
            {"quality 3, item 50 only", P::equipId(1, 3), {4, 0, 0}, false, nullptr},
            {"a piece without a row: the server decides", 7399, {0, 0, 0}, false, nullptr},
        };
        // Counts what has gone out so far. Each forge expected to go through raises it by one
        // before waiting for that many answers, and a refused one must leave the log at the same
        // number.
        size_t sent = requestsOf(CMD_FORGE_EQUIP).size();
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            holdMaterials(row.held[0], row.held[1], row.held[2]);
            if (row.equip != 0) {
                pick(row.equip);
            } else if (f->m_nEquipId != 0) {
                // Cleared by a forge that went through.
                queueAnswer(CMD_FORGE_EQUIP, ORVL::TForgeEquipParamOut());
                // Only a successful forge clears a pick, so 99 of each makes sure the materials
                // suffice. This happens twice: for 7399 left by the block above, and for weapon 4
                // left by the full-store row. Then the row's own stocks are put back and the
                // success toast is hidden, or the check for no toast further down would see it.
                holdMaterials(99, 99, 99);
                tapIn(f, RandomEquipNew::kForgeSprite);
                answered(CMD_FORGE_EQUIP, ++sent);
                holdMaterials(row.held[0], row.held[1], row.held[2]);
                Toast::hide();
            }
            ASSERT_EQ(f->m_nEquipId, row.equip);
            // The full-store rows pad the store to 50 entries. The copy lets them put the real
            // contents back before the next row, which would otherwise meet the full-store dialog
            // too.
            const std::vector<TEquipmentSort> store = data()->m_vEquipStore;
            if (row.full)
                data()->m_vEquipStore.resize(50);
            // An answer is queued only where a request is expected, so that a refused row leaves
            // none behind for a later request to pick up.
            const bool sends = !row.full && row.toast == nullptr;
            if (sends)
                queueAnswer(CMD_FORGE_EQUIP, ORVL::TForgeEquipParamOut());
            tapIn(f, RandomEquipNew::kForgeSprite);
            if (sends)
                EXPECT_NE(hub()->m_pWaitingDialog, nullptr) << "the waiting indicator is up";
            screen.tick();
            if (row.equip == 0) {
                // Not focusable while nothing is picked: the button takes no tap. Its checks
                // still hold for a press dispatched to the screen as a tap would be.
                EXPECT_EQ(f->m_pOkDialog, nullptr);
                EXPECT_EQ(toastText(), "");
                EXPECT_TRUE(f->itemAction(f->m_pForgeButton, f));
                screen.tick();
            }
            if (row.full) {
                ASSERT_NE(f->m_pOkDialog, nullptr);
                EXPECT_NE(screen.joinedTexts(f->m_pOkDialog).find("装备库满，请清理装备！"), std::string::npos);
                EXPECT_EQ(f->m_nOkDialogValue, DLG_EQUIP_FULL);
                data()->m_vEquipStore = store;
                // Pumping until idle gives a request sent by mistake time to reach the log.
                // Without it the count could match simply because it was read too early. The toast
                // rows below do the same.
                screen.pumpRequestsUntil([&] { return idle(); });
                EXPECT_EQ(requestsOf(CMD_FORGE_EQUIP).size(), sent);
                // Its button leads to the equipment store; a plain dialog in its place keeps the case here.
                f->showOkDialog("", DLG_NOTICE, EVENT_DIALOG_CONFIRM);
                tapSprite(f->m_pOkDialog, 1, f->m_pOkDialog->getX(), f->m_pOkDialog->getY());
                screen.tick();
                continue;
            }
            if (row.toast != nullptr) {
                EXPECT_EQ(toastText(), row.toast);
                screen.pumpRequestsUntil([&] { return idle(); });
                EXPECT_EQ(requestsOf(CMD_FORGE_EQUIP).size(), sent) << "nothing is sent";
                // Hidden so that the next row cannot pass or fail on this row's text.
                Toast::hide();
                continue;
            }
            answered(CMD_FORGE_EQUIP, ++sent);
            const auto in = recordOf<ORVL::TForgeEquipParamIn>(requestsOf(CMD_FORGE_EQUIP).back());
            EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
            EXPECT_EQ(in.equipId, row.equip);
            // The queued reply is a default record, yet the toast must name the piece that was
            // picked.
            EXPECT_EQ(toastText(), "少侠恭喜您获得了1件" + root()->m_pConfigManager->getCommItemName(9, row.equip));
            // A success empties the screen again: needs back to 0 and the button on the frame it
            // had before any pick. A failure, checked below, keeps all of it.
            EXPECT_EQ(f->m_nEquipId, 0) << "the selection is cleared";
            EXPECT_EQ(text(f->m_pCommonNeedText), "0");
            EXPECT_EQ(f->m_pForgeButton->GetSubIndex(), 2);
            Toast::hide();
        }

        SCOPED_TRACE("an error code passed on by the hub: the server's text, the selection kept");
        // Weapon 5 needs 20 of item 50 and 2 of item 52, so 20 of each just covers it and the
        // request really goes out. The refusal then comes from the reply's code 5 and not from the
        // client's own check.
        holdMaterials(20, 20, 20);
        pick(P::equipId(1, 5));
        queueAnswer(CMD_FORGE_EQUIP, ORVL::TForgeEquipParamOut(), 5);
        tapIn(f, RandomEquipNew::kForgeSprite);
        answered(CMD_FORGE_EQUIP, ++sent);
        ASSERT_NO_FATAL_FAILURE(confirmError(f, 5));
        EXPECT_EQ(f->m_nEquipId, P::equipId(1, 5));
        EXPECT_EQ(text(f->m_pCommonNeedText), "20");
        EXPECT_EQ(hub()->m_pOkDialog, nullptr) << "one dialog, the screen's";
    }
    {
        SCOPED_TRACE("the failed transfer and a failed profile query show the error text too");
        // These replies are built by hand and given to the hub directly, without a request. Both
        // commands are converted to int32_t so that the braced list has a single element type. The
        // handled flag is how the hub reports that the error has already been shown.
        for (int32_t cmd : {int32_t{CMD_TRANSFER_FAILED}, int32_t{CMD_PROFILE_DB}}) {
            SCOPED_TRACE(cmd);
            TTransNotify notify;
            notify.cmd = cmd;
            notify.code = cmd == CMD_TRANSFER_FAILED ? -1 : 7;
            EXPECT_TRUE(hub()->execute(EVENT_NET_REPLY, &notify));
            EXPECT_TRUE(notify.handled) << "the queue adds no dialog of its own";
            ASSERT_NO_FATAL_FAILURE(confirmError(f, notify.code));
        }
        EXPECT_EQ(f->m_nEquipId, P::equipId(1, 5));
    }
    {
        SCOPED_TRACE("the fusion button opens 20096, pushed; the help button topic 8 on the hub");
        tapIn(f, RandomEquipNew::kFusionSprite);
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_EQUIP_FUSION);
        EXPECT_FALSE(placeholder()->hasShownPara());
        EXPECT_EQ(history().back(), SCENE_EQUIP_FUSION);
        // The screen is fetched again after the scene change instead of trusting the old pointer,
        // and the pick must still be in it.
        f = showHubOn(SUB_SCENE_RANDOM_EQUIP) != nullptr ? forging() : nullptr;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->m_nEquipId, P::equipId(1, 5)) << "kept with the hub";
        tapIn(f, RandomEquipNew::kHelpSprite);
        screen.tick();
        EXPECT_TRUE(screentest::helpPageShown(f->m_pFaqPanel, hub(), RandomEquipNew::kHelpTopic));
        hub()->removeAllPopComponent();
        screen.tick();
    }
    {
        SCOPED_TRACE("showing on another local date queues the profile query under task 1 without the indicator");
        // Outstanding requests are drained first, so that the count taken next is a steady base
        // for the comparisons.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        const size_t queries = requestsOf(CMD_PROFILE_DB).size();
        // Starts as true so that the false expected later can only have been written by
        // taskQueued.
        bool waiting = true;
        // The tab shown again from another tab: its show runs.
        showHubOn(SUB_SCENE_ADD_VIT);
        showHubOn(SUB_SCENE_RANDOM_EQUIP);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_PROFILE_DB).size(), queries) << "the same date";
        showHubOn(SUB_SCENE_ADD_VIT);
        // The stamp goes back a whole day, which gives an earlier local date at any hour as long
        // as the zone's clock does not shift. It is changed while another tab shows, and
        // showNotify() is then called directly so the task can be looked at in the queue before
        // anything is pumped.
        data()->m_stProfile.dayStamp = data()->getServerNow() - 86400;
        f->showNotify();
        ASSERT_TRUE(taskQueued(CMD_TASK_SILENT_1, &waiting));
        EXPECT_FALSE(waiting);
        EXPECT_EQ(hub()->m_pWaitingDialog, nullptr);
        ASSERT_TRUE(pumpUntilAnswered(CMD_PROFILE_DB, queries + 1));
        // Set back once more so that the second query does not depend on what the first reply
        // stored. This time the hub's own tab change has to trigger it.
        data()->m_stProfile.dayStamp = data()->getServerNow() - 86400;
        showHubOn(SUB_SCENE_RANDOM_EQUIP);
        ASSERT_TRUE(pumpUntilAnswered(CMD_PROFILE_DB, queries + 2)) << "the tab's own show asks too";
        EXPECT_EQ(hub()->m_pWaitingDialog, nullptr);
        EXPECT_EQ(recordOf<ORVL::TQueryUserProfileParamIn>(requestsOf(CMD_PROFILE_DB).back()).uid,
                  std::to_string(data()->m_stLoginParam.uid));
    }
}

// The blocks build on each other: the generals are trimmed before the picker exists, and the
// picks, closings and reopenings that follow all use that one picker until the hub is rebuilt in
// the last block.
TEST_F(DrawsForgeTest, Picker) {
    ASSERT_TRUE(enterAsDrawPlayer());
    // The picker's generals and the own hero, nobody else.
    const std::vector<int32_t> order = P::pickerOrder();
    auto& generals = data()->m_stLoginData.generals;
    // Erasing invalidates the iterator, so the loop steps either to the one erase() returns or to
    // the next, never both. The reference is to the live data, which the last block changes again.
    for (auto it = generals.begin(); it != generals.end();) {
        const bool kept = CommData::isNaturalPet(it->first) ||
                          std::find(order.begin(), order.end(), it->first) != order.end();
        it = kept ? std::next(it) : generals.erase(it);
    }
    ASSERT_EQ(generals.size(), order.size() + 1) << "the own hero stays";
    // The hub is rebuilt because a picker keeps the grouping from when it was made. A new hub has
    // none yet, so the one made by the tap below sees only the trimmed generals.
    RandomEquipNew* f = rebuildHubOn(SUB_SCENE_RANDOM_EQUIP) != nullptr ? forging() : nullptr;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(hub()->m_pSelEquipPanel, nullptr) << "made on first use";
    tapIn(f, RandomEquipNew::kSelectSprite);
    screen.tick();
    ASSERT_TRUE(pickerShown());
    // Good until the hub is rebuilt in the last block; after that the test goes through picker()
    // again.
    SelEquipPanel* p = picker();
    {
        SCOPED_TRACE("eight quality-5 generals and one of quality 4: rows of three, best first, no own hero");
        // Nine generals fill three rows of three exactly. The quality-4 one comes last, and the
        // own hero is missing although it is still in the data.
        const std::vector<std::vector<int32_t>> rows = {
            {P::kForgeSpecies, P::kOtherSpecies[0], P::kOtherSpecies[1]},
            {P::kOtherSpecies[2], P::kOtherSpecies[3], P::kOtherSpecies[4]},
            {P::kOtherSpecies[5], P::kOtherSpecies[6], P::kPlainSpecies}};
        EXPECT_EQ(generalRows(), rows);
        EXPECT_TRUE(p->m_pEquipList->getList().empty());
        ASSERT_NE(p->m_pHint, nullptr);
        EXPECT_TRUE(p->m_pHint->isVisible());
        // The hint has two frames: 0 while no general is chosen, 1 when the chosen one has nothing
        // to forge. It is hidden as soon as there are pieces.
        EXPECT_EQ(p->m_pHint->GetSubIndex(), 0);
        EXPECT_EQ(p->getX(), (hub()->getWidth() - p->getWidth()) / 2);
        EXPECT_EQ(p->getY(), (hub()->getHeight() - p->getHeight()) / 2);
        EXPECT_TRUE(hub()->m_bPopMaskEnabled);
        EXPECT_EQ(hub()->m_nPopMaskColor, 0xA0000000u);
    }
    {
        SCOPED_TRACE("a general's own pieces above quality 3, weapons, armour, boots in the species' order");
        ASSERT_NO_FATAL_FAILURE(tapCell(P::kForgeSpecies));
        EXPECT_EQ(p->m_pSelectedSoulItem, cellOf(P::kForgeSpecies));
        EXPECT_TRUE(cellOf(P::kForgeSpecies)->m_pHighlight->isVisible());
        // Sorted by position, not by quality: weapon 5 stands before weapon 4, then armour 5, then
        // boots 4. The count is the special material's need, the same 2 for both weapons as on the
        // forging screen. The icon follows the quality, 0 for 4 and 1 for 5, even for the boots,
        // which show no count.
        const struct {
            int32_t equip;
            const char* count;
            int icon;
        } rows[] = {{P::equipId(1, 5), "2", 1}, {P::equipId(1, 4), "2", 0}, {P::equipId(2, 5), "3", 1},
                    {P::equipId(3, 4), "", 0}};
        const std::vector<SelEquipItem*> shown = equipRows();
        ASSERT_EQ(shown.size(), std::size(rows));
        for (size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(rows[i].equip);
            EXPECT_EQ(shown[i]->m_nEquipId, rows[i].equip);
            EXPECT_EQ(text(shown[i]->m_pCountText), rows[i].count) << "empty when both costs name item 50";
            ASSERT_NE(shown[i]->m_pMaterialIcon, nullptr);
            EXPECT_EQ(shown[i]->m_pMaterialIcon->GetSubIndex(), rows[i].icon);
            EXPECT_EQ(text(shown[i]->m_pNameText), root()->m_pConfigManager->getCommItemName(9, rows[i].equip));
            EXPECT_EQ(shown[i]->m_pNameText->getFrontColor(),
                      static_cast<uint32_t>(root()->m_pConfigManager->getEquipmentColor(rows[i].equip)));
            ASSERT_NE(shown[i]->m_pEquipPicture, nullptr);
            EXPECT_EQ(shown[i]->m_pEquipPicture->getIntValue(0), rows[i].equip);
        }
        EXPECT_FALSE(p->m_pHint->isVisible());
    }
    {
        SCOPED_TRACE("a general without pieces of quality 4 or 5: an empty list, the hint's second frame");
        ASSERT_NO_FATAL_FAILURE(tapCell(P::kPlainSpecies));
        EXPECT_TRUE(p->m_pEquipList->getList().empty());
        EXPECT_TRUE(p->m_pHint->isVisible());
        EXPECT_EQ(p->m_pHint->GetSubIndex(), 1);
        EXPECT_FALSE(cellOf(P::kForgeSpecies)->m_pHighlight->isVisible()) << "the highlight moves";
        EXPECT_TRUE(cellOf(P::kPlainSpecies)->m_pHighlight->isVisible());
    }
    {
        SCOPED_TRACE("a row's picture opens the hub's detail panel of a new piece of that id");
        // The general chosen before has no pieces, so the forge general is tapped again to fill
        // the list. Entry 2 is then armour 5.
        ASSERT_NO_FATAL_FAILURE(tapCell(P::kForgeSpecies));
        SelEquipItem* row = equipRows().at(2);
        // The demo's equipment pictures are one pixel high strips that name their action
        // by their width: the tap lands on the strip's first pixels.
        Component* picture = row->m_pEquipPicture;
        screen.tap(p->getX() + p->m_pEquipList->getX() + row->getX() + picture->getX() + 1,
                   p->getY() + p->m_pEquipList->getY() + row->getY() + picture->getY());
        screen.tick();
        EquipInfoPanel* detail = hub()->m_pEquipInfoPanel;
        ASSERT_NE(detail, nullptr);
        EXPECT_TRUE(hub()->hasPopComponent(detail));
        EXPECT_EQ(detail->m_stInfo.equipId, P::equipId(2, 5));
        EXPECT_TRUE(pickerShown()) << "the picker stays under it";
        EXPECT_EQ(f->m_nEquipId, 0) << "no pick";
        // The detail panel lies over the picker and is taken away so that the next tap reaches the
        // rows.
        hub()->removePopComponent(detail);
        screen.tick();
    }
    {
        SCOPED_TRACE("the pick: the forging screen shows the piece at once, the picker leaves 0.1 s later");
        SelEquipItem* row = equipRows().at(1);
        CSprite* button = ScreenHarness::spriteOf(row, SelEquipItem::kPickSprite);
        ASSERT_NE(button, nullptr);
        tapInRow(p->m_pEquipList, row, button);
        EXPECT_EQ(f->m_nEquipId, P::equipId(1, 4));
        EXPECT_EQ(text(f->m_pCommonNeedText), "10");
        EXPECT_TRUE(pickerShown());
        // Enough ticks to pass the 0.1 s delay. The row and button taken above must not be used
        // after this, as the picker drops its rows when it hides.
        screen.tick(4);
        EXPECT_FALSE(pickerShown());
        EXPECT_TRUE(p->m_pGeneralList->getList().empty()) << "a hidden picker holds no rows";
        EXPECT_TRUE(p->m_pEquipList->getList().empty());
        // The selected cell belonged to the emptied list, so the pointer has to be cleared with
        // it.
        EXPECT_EQ(p->m_pSelectedSoulItem, nullptr);
    }
    {
        SCOPED_TRACE("shown again the lists are built afresh; sprite 0 closes the picker");
        tapIn(f, RandomEquipNew::kSelectSprite);
        screen.tick();
        ASSERT_TRUE(pickerShown());
        EXPECT_EQ(hub()->m_pSelEquipPanel, p) << "the hub keeps its picker";
        EXPECT_EQ(generalRows().size(), 3u);
        EXPECT_TRUE(p->m_pEquipList->getList().empty());
        EXPECT_EQ(p->m_pSelectedSoulItem, nullptr);
        tapSprite(p, SelEquipPanel::kCloseSprite, p->getX(), p->getY());
        screen.tick();
        EXPECT_FALSE(pickerShown());
        EXPECT_TRUE(p->m_pGeneralList->getList().empty());
        EXPECT_EQ(f->m_nEquipId, P::equipId(1, 4)) << "closing picks nothing";
    }
    {
        SCOPED_TRACE("the grouping is the picker's from its making: a later general waits for a later hub");
        // Taken out of the data only, with the hub left as it is, so that the old grouping and the
        // data now disagree.
        generals.erase(P::kOtherSpecies[6]);
        tapIn(f, RandomEquipNew::kSelectSprite);
        screen.tick();
        EXPECT_NE(cellOf(P::kOtherSpecies[6]), nullptr) << "still listed";
        tapSprite(p, SelEquipPanel::kCloseSprite, p->getX(), p->getY());
        screen.tick();
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        // Names are compared as strings, not as pointers. One observer is expected before and
        // after the rebuild: a screen that left without removing itself would make it two, and a
        // pick would still be sent to it.
        auto observers = [&] {
            return std::count_if(centre->m_vObservers.begin(), centre->m_vObservers.end(),
                                 [](NotificationObserver* o) { return std::string(o->m_pName) == kSelMakeEquipNotice; });
        };
        EXPECT_EQ(observers(), 1);
        f = rebuildHubOn(SUB_SCENE_RANDOM_EQUIP) != nullptr ? forging() : nullptr;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(observers(), 1) << "the old screen stopped observing";
        tapIn(f, RandomEquipNew::kSelectSprite);
        screen.tick();
        ASSERT_TRUE(pickerShown());
        EXPECT_EQ(cellOf(P::kOtherSpecies[6]), nullptr);
        // Eight generals are left, so the rows hold 3, 3 and 2.
        EXPECT_EQ(generalRows().back().size(), 2u);
        ASSERT_NO_FATAL_FAILURE(tapCell(P::kForgeSpecies));
        SelEquipItem* row = equipRows().at(0);
        tapInRow(picker()->m_pEquipList, row, ScreenHarness::spriteOf(row, SelEquipItem::kPickSprite));
        EXPECT_EQ(f->m_nEquipId, P::equipId(1, 5)) << "the pick reaches the new screen";
        screen.tick(4);
        EXPECT_FALSE(pickerShown());
    }
}

} // namespace
} // namespace drawstest
