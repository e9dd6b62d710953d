// The sect tiles and the sect panels: the veil, the own sect's mark and quit
// button, the best rank, the sect information with its fixed tables and its
// buttons, the full sect's members and their rows.
#include "sect_rank_screen.h"

#include <memory>

#include "AwardIcons.h"
#include "BaseList.h"
#include "ConfigManager.h"
#include "PanelLayout.h"

namespace sectranktest {

// Checks the sect selection's tiles and its panels by tapping them and reading their child
// objects, labels and pop-up state. The blocks share the player's rank record, the top list and
// the opponents in data, and change them between steps, so they run in a fixed order and put back
// what later blocks need. Scene and panel pointers hold until the selection is opened again: the
// enter-button block reopens it for each row, after which s and info are fetched anew. Pictures
// are compared by size, against copies taken from the same project.
class SectRankPanelsTest : public SectRankScreen {
protected:
    // The pictures a window holds among its own children.
    static int actionsIn(StudioWindow* window) {
        int n = 0;
        // Looks at direct children alone; pictures inside nested windows are not counted. The
        // number shows whether a second binding replaced a picture or added one.
        for (int i = 0; i < window->getComponentsCount(); ++i)
            n += dynamic_cast<CAction*>(window->getComponent(i)) != nullptr ? 1 : 0;
        return n;
    }
    // Equal size stands for "the same picture", which holds just where the candidates differ in
    // size. A null on either side gives false, so two missing pictures do not count as equal.
    static bool sameSize(CAction* a, CAction* b) {
        return a != nullptr && b != nullptr && a->getWidth() == b->getWidth() && a->getHeight() == b->getHeight();
    }
};

TEST_F(SectRankPanelsTest, Panels) {
    ASSERT_NO_FATAL_FAILURE(start());
    // A reference into the shared data, so assigning a new TRankDb to it later changes the
    // player's record in place.
    ORVL::TRankDb& rank = data->m_stProfile.rank;
    CProject* project = screen.mainProject();
    {
        SCOPED_TRACE("tiles: the veil on an unknown sect, the own sect's mark and quit button, the best rank");
        rank.sectId = 104;
        // Sect 101 has no entry and shows the "never been there" text. Sect 102 is veiled but
        // still shows its best rank 1, so the veil does not depend on the best ranks.
        rank.bestRanks = {{104, 3}, {102, 1}};
        PvpRankSelectScene* s = openSelect();
        ASSERT_NE(s, nullptr);
        struct Row {
            int32_t sect;
            bool veil, own;
            std::string best;
        } rows[] = {
            {101, false, false, "未曾踏足"},
            {102, true, false, "历史最高排名1"},
            {104, false, true, "历史最高排名3"},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.sect);
            PvpGroupItem* tile = tileOf(s, r.sect);
            ASSERT_NE(tile, nullptr);
            // The tile's optional parts are created when needed, so absence is read from a null
            // pointer, not from visibility.
            EXPECT_EQ(tile->m_pVeil != nullptr, r.veil);
            ASSERT_NE(tile->m_pEmblem, nullptr);
            // The emblem carries the sect's id as its first int value, which ties the picture to
            // the right tile.
            EXPECT_EQ(tile->m_pEmblem->getIntValue(0), r.sect);
            EXPECT_EQ(tile->m_pMineMark != nullptr, r.own);
            EXPECT_EQ(tile->m_pQuitButton != nullptr, r.own);
            if (r.own) {
                EXPECT_EQ(tile->m_pMineMark->getX(), 10);
                EXPECT_EQ(tile->m_pMineMark->getY(), 10);
                EXPECT_EQ(tile->m_pQuitButton->getX(), 120);
                EXPECT_EQ(tile->m_pQuitButton->getY(), 10);
            }
            EXPECT_EQ(text(tile->m_pBestRankLabel), r.best) << "(joined)";
        }
        // Emptied again so that the later blocks start without best ranks.
        rank.bestRanks.clear();
    }
    PvpRankSelectScene* s = select();
    ASSERT_NE(s, nullptr);
    auto tapQuit = [&](PvpRankSelectScene* scene) {
        PvpGroupItem* tile = tileOf(scene, 104);
        ASSERT_NE(tile, nullptr);
        ASSERT_NE(tile->m_pQuitButton, nullptr);
        // The tap position is the list's place plus the tile's, which is right for an unscrolled
        // list. The view is therefore moved to 0 and updated before the position is worked out.
        scene->m_pGroupList->setViewPortX(0);
        scene->m_pGroupList->updateView();
        ScrollListMoveIn* list = scene->m_pGroupList;
        ASSERT_TRUE(screen.tapComponent(tile->m_pQuitButton, list->getX() + tile->getX(), list->getY() + tile->getY()));
        screen.tick();
    };
    {
        SCOPED_TRACE("the own tile's quit button: the confirmation, or the warning while a quit is pending");
        ASSERT_NO_FATAL_FAILURE(tapQuit(s));
        EXPECT_TRUE(onPopups(s, s->m_pExitGroupPanel));
        EXPECT_FALSE(onPopups(s, s->m_pExitGroupWarning));
        closePopups(s);
        // A quit time ahead of the server clock means a quit is pending. Ten minutes leaves room
        // for the ticks in between, and 0 below clears it.
        rank.quitTime = static_cast<int32_t>(serverNow() + 600);
        ASSERT_NO_FATAL_FAILURE(tapQuit(s));
        EXPECT_FALSE(onPopups(s, s->m_pExitGroupPanel));
        EXPECT_TRUE(onPopups(s, s->m_pExitGroupWarning));
        closePopups(s);
        rank.quitTime = 0;
    }
    GroupInfoPanel* info = s->m_pGroupInfoPanel;
    {
        SCOPED_TRACE("sect 104's information: the master first by rank, figure 47, the charm word, the total");
        data->m_vArenaTopN = {member(104, 3, "三"), member(104, 1, "掌门"), member(104, 2, "二")};
        // Index 1 is the master, rank 1, before show() sorts the list; afterwards the master
        // stands at index 0. The appearance must therefore be set before the call.
        data->m_vArenaTopN[1].appearance = 4;
        data->m_nArenaListValue = 150;
        info->show(104);
        EXPECT_TRUE(onPopups(s, info));
        EXPECT_EQ(info->getX(), (s->getWidth() - info->getWidth()) / 2);
        EXPECT_EQ(info->getY(), (s->getHeight() - info->getHeight()) / 2);
        std::vector<int32_t> ranks;
        for (const auto& u : data->m_vArenaTopN)
            ranks.push_back(u.rank);
        EXPECT_EQ(ranks, (std::vector<int32_t>{1, 2, 3})) << "left sorted";
        EXPECT_EQ(text(info->m_pMasterNameLabel), "掌门");
        // The colour follows the master's appearance 4, which proves that the fields come from the
        // member of rank 1 and not from the first one entered.
        EXPECT_EQ(info->m_pMasterNameLabel->getFrontColor(), static_cast<uint32_t>(ConfigManager::getColorByLevel(4)));
        // Level and power go with the rank in this fixture: 31 and 1000 for rank 1, and 42 and
        // 12000 for rank 12 in the member rows further down.
        EXPECT_EQ(text(info->m_pMasterLevelLabel), "31");
        EXPECT_EQ(text(info->m_pMasterPowerLabel), "1000");
        EXPECT_EQ(text(info->m_pTotalLabel), "150");
        EXPECT_EQ(text(info->m_pCharmLabel), "该门派积分魅力获得量一般") << "(joined)";
        // The test owns the copied pictures, and unique_ptr frees them at the end of the block.
        std::unique_ptr<CAction> figure47(copyProjectAction(project, GroupInfoPanel::kFigureObject, 47));
        std::unique_ptr<CAction> figure0(copyProjectAction(project, GroupInfoPanel::kFigureObject, 0));
        EXPECT_TRUE(sameSize(info->m_pFigure, figure47.get()));
        // Without this check the comparison above could pass with the wrong figure, since it looks
        // at size alone.
        EXPECT_FALSE(sameSize(figure47.get(), figure0.get())) << "the fixture tells the figures apart";
        CABase* base = info->m_pFigureBase;
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(info->m_pFigure->getX(), base->getX());
        EXPECT_EQ(info->m_pFigure->getY(), base->getY());
        info->show(104);
        // Showing the panel a second time must free or replace the old pictures; adding them again
        // would raise the count above 4.
        EXPECT_EQ(actionsIn(info), 4) << "the pictures are rebuilt, not added";
        EXPECT_TRUE(onPopups(s, info)) << "on the pop-ups once";
        closePopups(s);
    }
    {
        SCOPED_TRACE("an empty top list: \"无\", general 0's portrait, zeros; a sect outside the tables");
        data->m_vArenaTopN.clear();
        data->m_nArenaListValue = 0;
        // 120 is outside the fixed tables: the figure falls back to number 0 and the charm
        // sentence ends without its closing word.
        info->show(120);
        EXPECT_EQ(text(info->m_pMasterNameLabel), "无");
        EXPECT_EQ(text(info->m_pMasterLevelLabel), "0");
        EXPECT_EQ(text(info->m_pMasterPowerLabel), "0");
        EXPECT_EQ(text(info->m_pTotalLabel), "0");
        EXPECT_EQ(text(info->m_pCharmLabel), "该门派积分魅力获得量");
        // With no master to show, the portrait is still built, for general 0, so the panel is
        // never left without a picture.
        std::unique_ptr<CAction> general0(getPetAction(*screen.root()->m_pConfigManager, 0, 2, true, 0));
        EXPECT_TRUE(sameSize(info->m_pMasterPortrait, general0.get()));
        std::unique_ptr<CAction> figure0(copyProjectAction(project, GroupInfoPanel::kFigureObject, 0));
        EXPECT_TRUE(sameSize(info->m_pFigure, figure0.get()));
        closePopups(s);
    }
    {
        SCOPED_TRACE("the enter button: 125 for the sect without one, the own contest, else the quit panels");
        struct Row {
            const char* name;
            // A negative sect, as in -103, counts as having none, so entering joins just as it
            // does with 0.
            int32_t own;
            int64_t quitIn;
            bool joins, contest, confirm, warning;
        } rows[] = {
            {"no sect", 0, 0, true, false, false, false},
            {"pushed out", -103, 0, true, false, false, false},
            {"the own sect", 101, 0, false, true, false, false},
            {"another sect", 104, 0, false, false, true, false},
            {"another sect, a quit pending", 104, 500, false, false, false, true},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            PvpRankSelectScene* scene = openSelect(nullptr, [&] {
                rank = ORVL::TRankDb();
                rank.sectId = r.own;
                // quitIn 0 sets the quit time to the present second, which is no longer ahead and
                // so not pending; 500 is still to come and brings up the warning.
                rank.quitTime = static_cast<int32_t>(serverNow() + r.quitIn);
            });
            ASSERT_NE(scene, nullptr);
            closePopups(scene);
            // An OK dialog may lie over the selection after opening; it is closed so that the tap
            // reaches the panel's button.
            if (scene->m_pOkDialog != nullptr)
                ASSERT_NO_FATAL_FAILURE(closeOkDialog(scene));
            scene->m_pGroupInfoPanel->show(101);
            // The counter runs on through all the rows, so the difference is checked: one more
            // when the row joins, none otherwise.
            const size_t joins = sent(CMD_JOIN_GROUP);
            queueRecord(CMD_JOIN_GROUP, ORVL::TJoinSectsParamOut());
            ASSERT_NO_FATAL_FAILURE(tapPanel(scene->m_pGroupInfoPanel, GroupInfoPanel::kTagEnter));
            // The information closes on enter whichever of the four outcomes follows.
            EXPECT_FALSE(onPopups(scene, scene->m_pGroupInfoPanel));
            ASSERT_TRUE(settle());
            EXPECT_EQ(sent(CMD_JOIN_GROUP), joins + (r.joins ? 1 : 0));
            if (r.joins)
                EXPECT_EQ(lastRecord<ORVL::TJoinSectsParamIn>(CMD_JOIN_GROUP).sectId, 101);
            PlaceholderScene* shown = placeholder();
            // The contest is a placeholder scene here. The null check comes first, since rows that
            // stay on the selection have no placeholder to ask.
            EXPECT_EQ(shown != nullptr && shown->getSceneIndex() == SCENE_RANK_CONTEST, r.contest);
            if (r.contest)
                EXPECT_EQ(shown->getShownPara().arg2, 101);
            EXPECT_EQ(onPopups(scene, scene->m_pExitGroupPanel), r.confirm);
            EXPECT_EQ(onPopups(scene, scene->m_pExitGroupWarning), r.warning);
        }
        rank = ORVL::TRankDb();
        rank.sectId = 104;
    }
    // The loop above opened new selections, so s and info still point into an old one; both are
    // taken again before the remaining blocks.
    s = openSelect();
    ASSERT_NE(s, nullptr);
    info = s->m_pGroupInfoPanel;
    {
        SCOPED_TRACE("the information's buttons: 2 closes, 14 asks 129 {uid, the sect, 150}");
        info->show(105);
        ASSERT_NO_FATAL_FAILURE(tapPanel(info, GroupInfoPanel::kTagClose));
        EXPECT_FALSE(onPopups(s, info));
        info->show(105);
        // The answer is queued before the tap, so that it is ready when the request goes out.
        queueRecord(CMD_TOP_N_USER, ORVL::TQueryRankLastNUserParamOut());
        ASSERT_NO_FATAL_FAILURE(tapPanel(info, GroupInfoPanel::kTagTopList));
        EXPECT_FALSE(onPopups(s, info));
        ASSERT_TRUE(settle());
        const auto in = lastRecord<ORVL::TQueryRankLastNUserParamIn>(CMD_TOP_N_USER);
        EXPECT_EQ(in.sectId, 105);
        EXPECT_EQ(in.count, 150);
        // The scene keeps the number it asked for, and it must agree with the count in the
        // request.
        EXPECT_EQ(s->m_nTopUserCount, 150);
        EXPECT_FALSE(onPopups(s, info)) << "the top list's reply does not open the information";
    }
    GroupFullPanel* full = s->m_pGroupFullPanel;
    {
        SCOPED_TRACE("an empty member list: the toast over an empty panel; the panel closes itself on 2");
        data->m_vArenaOpponents.clear();
        full->show();
        EXPECT_TRUE(onPopups(s, full));
        EXPECT_TRUE(full->m_vRows.empty());
        EXPECT_EQ(toast(), "没有找到匹配的玩家");
        // The button is tapped on the panel itself, which takes itself off the pop-ups.
        ASSERT_NO_FATAL_FAILURE(tapPanel(full, GroupFullPanel::kTagClose));
        EXPECT_FALSE(onPopups(s, full));
        hideToast();
    }
    {
        SCOPED_TRACE("member rows: the list's order, the fields, one portrait when bound twice");
        // Rank 12 comes before 11 on purpose: this panel keeps the order of the list, unlike the
        // sect information, which sorts by rank.
        data->m_vArenaOpponents = {member(105, 12, "甲"), member(105, 11, "乙")};
        full->show();
        ASSERT_EQ(full->m_vRows.size(), 2u);
        GroupFullItem* row = full->m_vRows[0];
        EXPECT_EQ(text(row->m_pNameLabel), "甲");
        EXPECT_EQ(text(row->m_pRankLabel), "12");
        EXPECT_EQ(text(row->m_pLevelLabel), "42");
        EXPECT_EQ(text(row->m_pPowerLabel), "12000");
        EXPECT_EQ(text(full->m_vRows[1]->m_pNameLabel), "乙");
        EXPECT_EQ(toast(), "");
        // Binding again must replace the portrait and the fields together; a second CAction among
        // the children would mean the old picture stayed.
        row->bindData(member(105, 9, "丙"));
        EXPECT_EQ(actionsIn(row), 1);
        EXPECT_EQ(text(row->m_pNameLabel), "丙");
        EXPECT_EQ(row->m_stUser.rank, 9);
        closePopups(s);
    }
    {
        SCOPED_TRACE("players' names as typed on the member rows and as the master, each in its label's one run");
        const std::vector<ScreenHarness::TypedText>& typed = ScreenHarness::typedTexts();
        data->m_vArenaOpponents.clear();
        // Texts and rows share an index, which works because the panel does not sort its members.
        for (size_t i = 0; i < typed.size(); ++i)
            data->m_vArenaOpponents.push_back(member(105, static_cast<int32_t>(11 + i), typed[i].typed));
        full->show();
        ASSERT_EQ(full->m_vRows.size(), typed.size());
        // The size and colour of a row without a tag: a tag at a label's start would change its own.
        const int rowSize = full->m_vRows.back()->m_pNameLabel->getFontHeight();
        const uint32_t rowColour = full->m_vRows.back()->m_pNameLabel->getFrontColor();
        for (size_t i = 0; i < typed.size(); ++i) {
            SCOPED_TRACE(typed[i].what);
            StringItem* name = full->m_vRows[i]->m_pNameLabel;
            EXPECT_EQ(ScreenHarness::textRuns(name), ScreenHarness::typedRuns(name, typed[i], rowSize, rowColour));
        }
        closePopups(s);
        // The master's label belongs to the panel and is reused by each show(), so one pointer
        // serves the whole loop.
        StringItem* master = info->m_pMasterNameLabel;
        const int masterSize = master->getFontHeight();
        const uint32_t level2 = static_cast<uint32_t>(ConfigManager::getColorByLevel(2));
        for (const ScreenHarness::TypedText& t : typed) {
            SCOPED_TRACE(t.what);
            // With a single member in the list, that member is the master whatever the sorting
            // does.
            data->m_vArenaTopN = {member(104, 1, t.typed)};
            info->show(104);
            EXPECT_EQ(ScreenHarness::textRuns(master), ScreenHarness::typedRuns(master, t, masterSize, level2));
            closePopups(s);
        }
    }
    {
        SCOPED_TRACE("the portrait's scale: the element's width over the picture's; 1 when either is 0");
        // 70 over 140 gives 0.5. A picture width of 0 would mean dividing by zero and an element
        // width of 0 would make the portrait vanish, so both give 1. INT32_MAX over 1 shows that
        // the division is done in floating point without overflow.
        const struct {
            int base, picture;
            float scale;
        } rows[] = {{70, 140, 0.5f}, {70, 70, 1.0f}, {70, 0, 1.0f}, {0, 80, 1.0f}, {INT32_MAX, 1, 2147483647.0f}};
        for (const auto& r : rows) {
            SCOPED_TRACE(std::to_string(r.base) + "/" + std::to_string(r.picture));
            EXPECT_FLOAT_EQ(GroupFullItem::portraitScale(r.base, r.picture), r.scale);
        }
        // A general the project has no figure for gives an empty picture.
        GroupFullItem row(s);
        ORVL::TArenaUserData nobody = member(105, 5, "无像");
        // No figure gives a picture of width 0, so bindData() ends in the same "70 over 0" case as
        // the table above and leaves the scale at 1.
        nobody.petId = 999999;
        row.bindData(nobody);
        ASSERT_NE(row.m_pPortrait, nullptr);
        EXPECT_FLOAT_EQ(row.m_pPortrait->getScaleX(), 1.0f);
    }
}

} // namespace sectranktest
