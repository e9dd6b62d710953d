// The change scene on the real client: the rows it offers for a part and the
// summary of the piece in the slot, the detail panel a row's card opens, the
// wear button's command 24 with its reply (code 0 back to the formation with the
// piece in the grid, a refusal in a dialog with the rows kept), the back key
// with and without the panel open, and its screenshot.
#include "equip_screen.h"

#include <algorithm>
#include <vector>

#include "EquipChangeScene.h"
#include "EquipCommInfo.h"
#include "EquipInfoPanel.h"
#include "EquipItem.h"
#include "List.h"
#include "PetMainScene.h"
#include "StringItem.h"
#include "StudioDialog.h"

namespace equiptest {

namespace {

// The hero (team position 1) wears this weapon at level 5.
const int32_t kWornWeapon = EquipPlayer::kHeroWorn[0];

} // namespace

// Opens the change scene for a part, reads its rows as pairs of id and level, and taps inside a
// list that may be scrolled. The pairs let the rows be compared directly with the model's store.
class EquipChangeTest : public EquipScreenTest {
protected:
    // The team position is not among the scene's parameters; it is read from the model. It is set
    // to the hero's position only after the login road has succeeded.
    bool enterChange() {
        if (!enter())
            return false;
        data()->m_nPendingTeamPos = 1;
        return true;
    }
    // (id, level) of each stored piece of a part, in the model's order.
    std::vector<std::pair<int32_t, int32_t>> stored(int part) {
        // Reading with [] adds an empty entry for a part that has none. Do not call this where the
        // missing entry itself is the case under test.
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const TEquipmentSort& e : data()->m_mapEquipStoreByType[part])
            out.emplace_back(e.id, e.level);
        return out;
    }
    EquipChangeScene* show(const TScenePara* para) {
        showAfresh(SCENE_EQUIP_CHANGE, para, false);
        return scene();
    }
    // Only the part and the piece in the slot are passed. A null piece and an empty record both
    // stand for an empty slot.
    EquipChangeScene* showPart(int part, ORVL::TEquipmentInfo* extra) {
        TScenePara para;
        para.arg = part;
        para.extra = extra;
        return show(&para);
    }
    EquipChangeScene* scene() { return screen.currentScene<EquipChangeScene>(SCENE_EQUIP_CHANGE); }
    // A component of another type stays in the result as null, so an index here is also the index
    // in the list.
    std::vector<EquipItem*> rows(EquipChangeScene* s) {
        std::vector<EquipItem*> out;
        for (Component* c : s->m_pList->getList())
            out.push_back(dynamic_cast<EquipItem*>(c));
        return out;
    }
    // (id, level) of each row.
    std::vector<std::pair<int32_t, int32_t>> offered(EquipChangeScene* s) {
        // A null row gives (-1, -1), which matches no stored piece and makes the comparison fail
        // without a crash.
        std::vector<std::pair<int32_t, int32_t>> out;
        for (EquipItem* row : rows(s))
            out.emplace_back(row != nullptr ? row->m_stInfo.equipId : -1, row != nullptr ? row->m_stInfo.level : -1);
        return out;
    }
    // Both halves are needed: a cleared record with the empty text hidden, or the text shown over
    // an old piece, is not an empty summary.
    bool summaryEmpty(EquipChangeScene* s) {
        return s->m_pCommInfo->m_stInfo.equipId == 0 && s->m_pCommInfo->m_pEmptyText->isVisible();
    }
    // Taps sprite number of row index where it stands in the list.
    void tapRow(EquipChangeScene* s, size_t index, int number) {
        // A failed assertion leaves only this helper, not the test that called it, so the callers
        // check the effect of the tap themselves.
        ASSERT_LT(index, s->m_pList->getList().size());
        auto* row = dynamic_cast<StudioWindow*>(s->m_pList->getList()[index]);
        ASSERT_NE(row, nullptr);
        CSprite* sprite = ScreenHarness::spriteOf(row, number);
        ASSERT_NE(sprite, nullptr) << "row sprite " << number;
        ASSERT_TRUE(sprite->isVisible()) << "row sprite " << number;
        List* list = s->m_pList;
        // A row's Y is relative to the visible part of the list, so adding the scroll offset gives
        // its place in the whole content. A row at 40 with the list scrolled by 100 stands at 140.
        const int top = row->getY() + list->m_nViewPortY;
        // Scrolls the row to the top of the view, kept within the list's range. With a row at 300
        // and a largest offset of 180 the list stops at 180, and the row ends up at 120.
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        // Must run before the row's position is read for the tap, as the row's Y changes with the
        // new offset.
        list->updateView();
        screen.tick();
        // The sprite's position is relative to its row and the row's to the list, so the three
        // offsets are added to get a point on the screen.
        tapAt(list->getX() + row->getX() + sprite->getX(), list->getY() + row->getY() + sprite->getY(),
              sprite->getWidth(), sprite->getHeight());
        screen.tick();
    }
    // The panel counts as open when it is among the scene's pop-ups; a negative index means it is
    // not there.
    bool panelOpen(EquipChangeScene* s) { return s->getPopComponentIndexOf(s->m_pInfoPanel) >= 0; }
};

// The store list of part 1 is read once and serves as the expected rows until the end. That holds
// because nothing before the accepted change alters it, so the wear button comes last.
TEST_F(EquipChangeTest, RowsSummaryDetailWearRefusalAndBack) {
    ASSERT_TRUE(enterChange());
    const std::vector<std::pair<int32_t, int32_t>> part1 = stored(1);
    // Later blocks tap row 2, the first one past the twin pair, so at least three pieces are
    // needed.
    ASSERT_GE(part1.size(), 3u);
    ASSERT_EQ(part1[0], part1[1]) << "the twin pair: both offered";
    {
        SCOPED_TRACE("without parameters: part 1, an empty summary, the pending position untouched");
        // A value that is no part number. If it is still there afterwards, opening without
        // parameters wrote nothing.
        data()->m_nPendingEquipSlot = 77;
        EquipChangeScene* s = show(nullptr);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nPart, 1);
        EXPECT_EQ(offered(s), part1);
        EXPECT_TRUE(summaryEmpty(s));
        EXPECT_EQ(data()->m_nPendingEquipSlot, 77);
    }
    {
        SCOPED_TRACE("from an empty slot: the part's whole store list in its order, an empty summary");
        ORVL::TEquipmentInfo none;
        EquipChangeScene* s = showPart(2, &none);
        // Without this, an empty store and an empty list would compare equal and prove nothing.
        ASSERT_FALSE(stored(2).empty());
        EXPECT_EQ(offered(s), stored(2));
        EXPECT_TRUE(summaryEmpty(s));
        EXPECT_EQ(data()->m_nPendingEquipSlot, 2) << "the part, as the tutorial relies on";
        for (EquipItem* row : rows(s))
            EXPECT_EQ(row->m_stInfo.teamPos, 0);
    }
    {
        SCOPED_TRACE("by the replace button: the summary shows the worn piece, which is not offered");
        ORVL::TEquipmentInfo worn = info(kWornWeapon, 5, 1);
        EquipChangeScene* s = showPart(1, &worn);
        worn = ORVL::TEquipmentInfo(); // the scene keeps its own copy
        EXPECT_EQ(s->m_pCommInfo->m_stInfo.equipId, kWornWeapon);
        // Read after the caller's record was cleared, so the level can only come from the scene's
        // copy.
        EXPECT_EQ(s->m_stWornInfo.level, 5);
        EXPECT_FALSE(summaryEmpty(s));
        EXPECT_EQ(offered(s), part1);
        screen.setPixels(true);
        screen.tick(2);
        // The fourth row lies partly below the list's view until the list is scrolled.
        screen.allowCut("外防+50");
        const ScreenHarness::Shot shot = screen.shoot("change-with-summary", "equip");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("a part without a store entry: no rows, no error");
        // Removes the entry itself, which differs from an entry with an empty list. The rows are
        // then checked directly, since the stored helper would put the entry back.
        data()->m_mapEquipStoreByType.erase(3);
        EquipChangeScene* s = showPart(3, nullptr);
        EXPECT_TRUE(s->m_pList->getList().empty());
        EXPECT_TRUE(summaryEmpty(s));
    }
    {
        SCOPED_TRACE("a row's card: the detail panel for the selected general, or 0, buttons off");
        const auto& team = data()->m_stLoginData.team;
        ASSERT_FALSE(team.empty());
        // Positions count from 1, so position 1 is team[0]. Position 0 and one past the end have
        // no general, and both must give 0 without reading outside the team; for a team of three
        // the last case is position 4.
        const struct {
            int32_t position;
            int32_t general;
        } cases[] = {{1, team[0].generalId}, {0, 0}, {static_cast<int32_t>(team.size()) + 1, 0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.position);
            // Set before the scene is opened, so the value is in place whenever the scene reads
            // it.
            data()->m_nPendingTeamPos = c.position;
            EquipChangeScene* s = showPart(1, nullptr);
            tapRow(s, 2, EquipChangeScene::kRowTagCard);
            ASSERT_TRUE(panelOpen(s));
            EXPECT_EQ(s->m_pInfoPanel->m_stInfo.equipId, part1[2].first);
            EXPECT_EQ(s->m_pInfoPanel->m_stInfo.level, part1[2].second);
            EXPECT_EQ(s->m_pInfoPanel->m_nGeneralId, c.general);
            EXPECT_FALSE(s->m_pInfoPanel->m_bShowButtons);
            EXPECT_TRUE(requestsOf(CMD_EQUIP_CHANGE).empty());
            s->m_pInfoPanel->hide();
        }
        // The wear request further down expects team slot 1, so the last case's position must not
        // remain.
        data()->m_nPendingTeamPos = 1;
    }
    {
        SCOPED_TRACE("the back key with the panel open hides it and stays; without it returns to the formation");
        EquipChangeScene* s = showPart(1, nullptr);
        tapRow(s, 0, EquipChangeScene::kRowTagCard);
        ASSERT_TRUE(panelOpen(s));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_EQ(scene(), s);
        EXPECT_FALSE(panelOpen(s));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_NE(screen.currentScene<PetMainScene>(SCENE_PET_MAIN), nullptr);
        EXPECT_EQ(history().back(), SCENE_PET_MAIN) << "pushed";
    }
    {
        SCOPED_TRACE("a refused change: the server's text, the rows kept; a second touch sends again");
        EquipChangeScene* s = showPart(1, nullptr);
        const std::vector<EquipItem*> before = rows(s);
        // Arms the refusal before the tap, for one request; the repeated tap below is accepted.
        refuseNext(standin::kEquipWearRefusedCode);
        tapRow(s, 2, EquipChangeScene::kRowTagWear);
        ASSERT_TRUE(answered(CMD_EQUIP_CHANGE, 1));
        screen.tick();
        ASSERT_EQ(scene(), s);
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(screen.joinedTexts(s->m_pOkDialog), standin::kEquipWearRefusedText);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(s->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        EXPECT_EQ(rows(s), before);
        // The grid's first index counts positions from 0 and the second is the part, so the hero
        // at position 1 with part 1 is [0][1].
        EXPECT_EQ(data()->m_vEquipGrid[0][1].id, kWornWeapon) << "the grid is left";
        tapSprite(s->m_pOkDialog, 2, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
        screen.tick();
        // The member must be null again after closing, so a later dialog cannot be mistaken for
        // this one.
        ASSERT_EQ(s->m_pOkDialog, nullptr);
        EXPECT_EQ(scene(), s);

        SCOPED_TRACE("the wear button: the pending values, command 24, the piece in the grid, the formation");
        // The same row as in the refused try. It works without opening the scene again because the
        // rows were kept.
        tapRow(s, 2, EquipChangeScene::kRowTagWear);
        EXPECT_EQ(data()->m_stPendingEquip.equipId, part1[2].first);
        EXPECT_EQ(data()->m_stPendingEquip.level, part1[2].second);
        EXPECT_EQ(data()->m_nPendingEquipSlot, 1);
        // Counts both tries: the refused request was the first.
        ASSERT_TRUE(answered(CMD_EQUIP_CHANGE, 2));
        const auto sent = recordOf<ORVL::TSetEquipmentParamIn>(requestsOf(CMD_EQUIP_CHANGE).back());
        EXPECT_EQ(sent.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(sent.teamSlot, 1);
        EXPECT_EQ(sent.equipId, part1[2].first);
        EXPECT_EQ(sent.level, part1[2].second);
        // The reply has arrived, and one more tick lets the change of scene take place before it
        // is looked for.
        screen.tick();
        EXPECT_EQ(data()->m_vEquipGrid[0][1].id, part1[2].first);
        EXPECT_EQ(data()->m_vEquipGrid[0][1].level, part1[2].second);
        EXPECT_NE(screen.currentScene<PetMainScene>(SCENE_PET_MAIN), nullptr);
        EXPECT_EQ(history().back(), SCENE_PET_MAIN) << "pushed";
    }
}

} // namespace equiptest
