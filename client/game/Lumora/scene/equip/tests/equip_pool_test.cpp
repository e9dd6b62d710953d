// The equipment pool scene and its upgrade scene on the real client after the
// login road on "play", with the fusion player over the model: the cards of
// open and closed pools and where they lead, the fusion tab's two conditions,
// the new-item marks and a scene with fewer card places than pools; ticking
// pieces and fragments, the checks and dialogs before a refine, the refine
// request (28) and the effect its answer plays.
#include "fusion_screen.h"

#include "CSprite.h"
#include "RollEnergyBar.h"
#include "StudioManifest.h"

namespace fusiontest {

namespace {

using P = FusionPlayer;

// Flattens the list's rows into one vector, in list order and then cell order within a row.
// Components that are not an EquipPoolLine are skipped, and so are hidden cells, so the size is
// the number of entries shown. The pointers are borrowed from the list; the tests below look cells
// up again for each tap instead of keeping them.
std::vector<EquipLineItem*> lineCells(List* list) {
    std::vector<EquipLineItem*> out;
    for (Component* c : list->getList())
        if (auto* line = dynamic_cast<EquipPoolLine*>(c))
            for (EquipLineItem* cell : line->m_pCells)
                if (cell->isVisible())
                    out.push_back(cell);
    return out;
}

// The n-th visible cell (0-based) of that id and level or count.
EquipLineItem* lineCell(List* list, int32_t id, int32_t level, int n = 0) {
    // The short-circuit keeps n-- from running until id and level both match, so n counts matching
    // cells and not cells walked past. With n = 1 the first match compares 1 and leaves 0, and the
    // second match is returned.
    for (EquipLineItem* cell : lineCells(list))
        if (cell->m_nEquipId == id && cell->m_nLevel == level && n-- == 0)
            return cell;
    // Reached when fewer than n + 1 cells match.
    return nullptr;
}

} // namespace

// The pool scene on a project whose scene 155 has four card places (layout-0
// elements 2 to 5): five pools give four cards and one log line.
class PoolFourPlacesTest : public FusionScreenTest {
protected:
    // The edit goes to the project's data, not to the scene object. The at() calls throw when the
    // scene or its first layer is missing, so a changed project cannot quietly run the test with
    // other places.
    void editOptions(ScreenHarness::Options& options) override {
        options.editDemoProject = [](StudioProject& project) {
            std::vector<StudioPlacement>& places =
                project.scenes.at(EquipPoolScene::kStudioScene).layers.at(0).placements;
            // remove_if moves the kept placements forward in their old order and erase cuts the
            // tail, so elements 2 to 5 stay in sequence. If no element 6 exists nothing is erased,
            // and the check for four cards in the test fails.
            places.erase(
                std::remove_if(places.begin(), places.end(), [](const StudioPlacement& p) { return p.element == 6; }),
                places.end());
        };
    }
};

// Open and closed cards, where a card and the tabs lead, the fusion tab's two
// conditions and the marks, on four card places.
TEST_F(PoolFourPlacesTest, CardsShowOpenAndClosedPoolsAndTheTabsFollowTheirConditions) {
    ASSERT_TRUE(enterFusion());
    // The capture must start before the scene is shown, because the log line is written while the
    // cards are built. It has to be ended by GetCapturedStderr before another capture can start.
    testing::internal::CaptureStderr();
    showAfresh(SCENE_EQUIP_POOL, nullptr, true);
    const std::string log = testing::internal::GetCapturedStderr();
    // The later steps go on using s after showAfresh and after coming back from other scenes, so
    // they rely on the same scene object being shown again.
    EquipPoolScene* s = screen.currentScene<EquipPoolScene>(SCENE_EQUIP_POOL);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(4u, s->m_vPoolItems.size()) << "four places";
    // Searching on from at + 1 steps past the hit just counted; searching from at would find the
    // same one forever.
    size_t lines = 0;
    for (size_t at = log.find("pools are not shown"); at != std::string::npos;
         at = log.find("pools are not shown", at + 1))
        ++lines;
    EXPECT_EQ(1u, lines) << log;
    EXPECT_EQ(1, s->getBaseInLayout(1, EquipPoolScene::kPoolTab)->GetSubIndex());

    {
        // The pool stands at level 1 with 30 of 100. The text and the gauge hold these numbers
        // separately, so both are checked.
        SCOPED_TRACE("an open card");
        EquipPoolItem* hp = s->m_vPoolItems[0];
        EXPECT_TRUE(hp->m_bOpen);
        EXPECT_EQ("气血加成", text(hp->m_pTitleText));
        EXPECT_EQ("Lv.1", text(hp->m_pLevelText));
        EXPECT_EQ("30/100", text(hp->m_pExpText));
        EXPECT_EQ("镖队气血", text(hp->m_pTeamText));
        EXPECT_EQ("+10", text(hp->m_pBonusText));
        EXPECT_EQ(30, hp->m_pExpBar->m_nCur);
        EXPECT_EQ(100, hp->m_pExpBar->m_nMax);
        // The back and the open mark draw over the gauge and under the texts, no longer from the scene.
        ASSERT_NE(hp->m_pCardBack, nullptr);
        ASSERT_NE(hp->m_pOpenMark, nullptr);
        EXPECT_EQ(nullptr, hp->getBaseInLayout(1, EquipPoolItem::kCardBack));
        EXPECT_EQ(nullptr, hp->getBaseInLayout(1, EquipPoolItem::kOpenMark));
        // The component index stands for the draw order: gauge first, then the back and the open
        // mark, then the title. Adding a component to the card in another place can change what
        // covers what.
        const int bar = hp->getComponentIndexOf(hp->m_pExpBar);
        EXPECT_GT(hp->getComponentIndexOf(hp->m_pCardBack), bar);
        EXPECT_GT(hp->getComponentIndexOf(hp->m_pOpenMark), bar);
        EXPECT_LT(hp->getComponentIndexOf(hp->m_pOpenMark), hp->getComponentIndexOf(hp->m_pTitleText));
        EXPECT_EQ(0, hp->m_pCardBack->GetSubIndex());
        EXPECT_TRUE(hp->m_pOpenMark->isVisible());
        // The back lies over the gauge, so if it could take the focus it could catch touches meant
        // for the card.
        EXPECT_FALSE(hp->m_pCardBack->isFocusable());
    }
    {
        SCOPED_TRACE("a card whose open level is above the role level");
        // The index counts from 0 and the pool type from 1, so index 3 holds type 4. A closed card
        // reuses its texts: the level text becomes the heading and the team text the required
        // level, while title and bonus are emptied.
        EquipPoolItem* df = s->m_vPoolItems[3];
        EXPECT_EQ(4, df->m_stPoolInfo.poolType);
        EXPECT_FALSE(df->m_bOpen);
        EXPECT_EQ("开启等级", text(df->m_pLevelText));
        // The colour is ARGB, here opaque red.
        EXPECT_EQ(0xFFFF0000u, df->m_pLevelText->getFrontColor());
        EXPECT_EQ("镖局等级 35", text(df->m_pTeamText));
        EXPECT_EQ(0xFFFF0000u, df->m_pTeamText->getFrontColor());
        EXPECT_EQ("", text(df->m_pTitleText));
        EXPECT_EQ("", text(df->m_pBonusText));
        ASSERT_NE(df->m_pCardBack, nullptr);
        EXPECT_EQ(1, df->m_pCardBack->GetSubIndex());
        EXPECT_FALSE(df->m_pOpenMark->isVisible());
        // A closed card still answers a touch, but with a toast and without leaving the scene.
        tapCard(df);
        EXPECT_EQ("未达到开启条件", toastText());
        EXPECT_EQ(s, screen.current());
    }
    {
        SCOPED_TRACE("an open card opens its upgrade scene");
        // The depth is taken before the tap, so the check shows that one entry was added. That
        // entry is what lets the back key return to the same pool scene.
        const size_t depth = history().size();
        tapCard(s->m_vPoolItems[1]);
        auto* up = screen.currentScene<EquipPoolUpgradeScene>(SCENE_EQUIP_POOL_UPGRADE);
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(2, up->m_nPoolType);
        EXPECT_EQ(depth + 1, history().size()) << "pushed";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_EQ(s, screen.current());
    }
    {
        SCOPED_TRACE("the fusion tab opens only with both conditions");
        // With a placeholder registered for the fusion scene, the tab's target can be told by its
        // scene index alone.
        placeholderFor(SCENE_EQUIP_FUSION);
        const struct {
            const char* what;
            int32_t level, map16;
            bool opens;
        } rows[] = {
            {"below the open level", P::kMeltOpenLevel - 1, P::kMap16Passed, false},
            {"four stages of map 16", 30, 4, false},
            {"both", 30, P::kMap16Passed, true},
        };
        // The first row fails on the level alone and the second on the map alone, so neither
        // condition can stand in for the other. Both values are written before the scene is shown
        // afresh, so they are in place when the tab is tapped.
        for (const auto& row : rows) {
            SCOPED_TRACE(row.what);
            data()->m_stProfile.avatarLvl = row.level;
            data()->m_stProfile.pveStat.maps[16].passedCount = row.map16;
            showAfresh(SCENE_EQUIP_POOL, nullptr, true);
            tapSprite(s, EquipPoolScene::kFusionTab);
            screen.tick();
            if (row.opens) {
                ASSERT_NE(nullptr, placeholder());
                EXPECT_EQ(SCENE_EQUIP_FUSION, placeholder()->getSceneIndex());
            } else {
                EXPECT_EQ(s, screen.current());
                // Both failures give the same toast, with the level taken from the open level.
                EXPECT_EQ(std::to_string(P::kMeltOpenLevel) + "级断情谷剧情开启，可熔炼四星装备获得材料来打造指定装备",
                          toastText());
            }
        }
    }
    {
        SCOPED_TRACE("the marks follow the two markers");
        // Each marker is set once without the other, which shows that neither mark follows the
        // wrong marker; the last pair shows both marks going out again.
        for (const auto& [equip, chip] : {std::pair<int, int>{1, 0}, {0, 1}, {0, 0}}) {
            setMarker("newEquip", equip);
            setMarker("newEquipChip", chip);
            showAfresh(SCENE_EQUIP_POOL, nullptr, true);
            EXPECT_EQ(equip != 0, s->m_pNewEquipMark->isVisible());
            EXPECT_EQ(chip != 0, s->m_pNewPartMark->isVisible());
        }
    }
}

// The upgrade scene reached from the pool card on the real project: ticking,
// the refusals and dialogs before a refine, the request and the answer's effect;
// the screenshots of both scenes.
TEST_F(FusionScreenTest, ThePoolUpgradeTicksEntriesChecksTheCapAndRefines) {
    screen.setPixels(true);
    ASSERT_TRUE(enterFusion());
    // The cap dialog takes its text from the error messages under this code, so the entry must be
    // there before the dialog is opened.
    data()->m_stConfData.errorMessages[EquipPoolUpgradeScene::kCapErrorCode] = "装备池等级已达上限";
    // Each entry is an id, made from position and quality, with its strengthening level. The four
    // identical pieces test selection by copy and are worth 40 each; the two pieces of position 2
    // and quality 2 differ only in level, which is how lineCell tells them apart.
    setStore({{P::equipId(1, 5), 0},
              {P::equipId(1, 3), 0},
              {P::equipId(1, 3), 0},
              {P::equipId(1, 3), 0},
              {P::equipId(1, 3), 0},
              {P::equipId(2, 2), 0},
              {P::equipId(2, 1), 0},
              {P::equipId(2, 2), 1}});
    // Two fragments of one kind make a single cell whose level field holds the count 2.
    setParts({{P::kFragFill, 2}});
    showAfresh(SCENE_EQUIP_POOL, nullptr, true);
    EquipPoolScene* pool = screen.currentScene<EquipPoolScene>(SCENE_EQUIP_POOL);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(5u, pool->m_vPoolItems.size());
    screen.tick(2);
    ScreenHarness::Shot shot = screen.shoot("pool", "equip");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    tapCard(pool->m_vPoolItems[0]);
    EquipPoolUpgradeScene* s = screen.currentScene<EquipPoolUpgradeScene>(SCENE_EQUIP_POOL_UPGRADE);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(1, s->m_nPoolType);
    EXPECT_EQ("Lv.1", text(s->m_pLevelText));
    EXPECT_EQ("30/100", text(s->m_pExpText));
    EXPECT_EQ("镖队气血", text(s->m_pCurTeamText));
    EXPECT_EQ("+10", text(s->m_pCurBonusText));
    EXPECT_EQ("+15", text(s->m_pNextBonusText));
    ASSERT_EQ(8u, lineCells(s->m_pEquipList).size());
    ASSERT_EQ(1u, lineCells(s->m_pPartList).size());
    EXPECT_EQ(data()->m_vEquipStore.back().id, lineCells(s->m_pEquipList).front()->m_nEquipId)
        << "the store from its last entry";

    // Looks the cell up again on each call and taps it. A second call with the same arguments
    // unticks it, so the blocks below use tick in pairs to leave nothing selected.
    auto tick = [&](List* list, int32_t id, int32_t level, int n = 0) { tapCell(list, lineCell(list, id, level, n)); };
    // The tick after the tap lets its toast or dialog appear before the checks.
    auto refine = [&] {
        tapSprite(s, EquipPoolUpgradeScene::kRefine);
        screen.tick();
    };
    {
        SCOPED_TRACE("ticking and unticking");
        // The preview adds the selection to what the pool holds: 30 + 100 gives 130/100. It is not
        // carried over into a next level.
        tick(s->m_pEquipList, P::equipId(1, 5), 0);
        EXPECT_EQ(100, s->m_nSelectedExp) << "quality 5 at position 1";
        EXPECT_EQ("130/100", text(s->m_pExpText));
        EXPECT_EQ(1, s->m_nSelectedHighStar);
        EXPECT_EQ(1, lineCell(s->m_pEquipList, P::equipId(1, 5), 0)->getBaseInLayout(1, 0)->GetSubIndex());
        tick(s->m_pEquipList, P::equipId(1, 5), 0);
        EXPECT_EQ(0, s->m_nSelectedExp);
        EXPECT_EQ(0, s->m_nSelectedHighStar);
        EXPECT_EQ("30/100", text(s->m_pExpText));
        EXPECT_TRUE(s->m_vSelectedEquips.empty());

        // Identical pieces share id and level, so unticking must take out one entry and not both:
        // 80 falls to 40.
        tick(s->m_pEquipList, P::equipId(1, 3), 0, 0);
        tick(s->m_pEquipList, P::equipId(1, 3), 0, 1);
        EXPECT_EQ(2u, s->m_vSelectedEquips.size()) << "two identical pieces";
        EXPECT_EQ(80, s->m_nSelectedExp);
        tick(s->m_pEquipList, P::equipId(1, 3), 0, 1);
        EXPECT_EQ(1u, s->m_vSelectedEquips.size()) << "one of them left";
        EXPECT_EQ(40, s->m_nSelectedExp);
        // Empties the selection, so that the experience read next comes from the fragments alone.
        tick(s->m_pEquipList, P::equipId(1, 3), 0, 0);

        tick(s->m_pPartList, P::kFragFill, 2);
        EXPECT_EQ((std::map<int32_t, int32_t>{{P::kFragFill, 2}}), s->m_mapSelectedParts) << "the whole count";
        EXPECT_EQ(2 * P::kChipExp, s->m_nSelectedExp);
        tick(s->m_pPartList, P::kFragFill, 2);
        EXPECT_EQ(0, s->m_nSelectedExp);
        EXPECT_TRUE(s->m_mapSelectedParts.empty());
    }
    {
        SCOPED_TRACE("nothing ticked");
        // Earlier requests stay in the record, so the checks compare with the count before the
        // tap.
        const size_t before = requestsOf(CMD_EQUIP_RECLAIM).size();
        refine();
        EXPECT_EQ("请先选择装备或碎片", toastText());
        EXPECT_TRUE(idle());
        EXPECT_EQ(before, requestsOf(CMD_EQUIP_RECLAIM).size());
    }
    {
        SCOPED_TRACE("a pool at three times the role level");
        // The cap is three times the role level. A piece has to be ticked as well, or the toast
        // for an empty selection would come instead of the dialog.
        data()->m_mapEquipPool[1].level = 3 * data()->getAvatarLvl();
        tick(s->m_pEquipList, P::equipId(2, 1), 0);
        const size_t before = requestsOf(CMD_EQUIP_RECLAIM).size();
        refine();
        ASSERT_NE(nullptr, s->m_pOkDialog);
        EXPECT_NE(std::string::npos, dialogText(s->m_pOkDialog).find("装备池等级已达上限"));
        tapDialogButton(s->m_pOkDialog, 1);
        EXPECT_TRUE(idle());
        EXPECT_EQ(before, requestsOf(CMD_EQUIP_RECLAIM).size());
        // The refused refine left the piece ticked; this unticks it, or its 5 experience would be
        // added to the sums below.
        tick(s->m_pEquipList, P::equipId(2, 1), 0);
    }
    // Role level 1, the pool at level 1 holding 30 of 100: 70 to its level and
    // the 100 of level 3, the cap, make 170.
    data()->m_stProfile.avatarLvl = 1;
    // Puts back the pool whose level was raised above; the sums below need 30 of 100 at level 1.
    data()->m_mapEquipPool[1] = P::pool(1);
    data()->m_mapEquipPool[1].level = 1;
    // Builds a selection on either side of the limit: 4 x 40 + 10 = 170, or 4 x 40 + 5 + 2 x 3 =
    // 171. It has no strengthened or quality-5 piece, so the questions about those do not come up.
    // Nothing may be ticked beforehand, since a tap on a ticked cell would untick it.
    auto tickPlain = [&](bool oneMore) {
        for (int n = 0; n < 4; ++n)
            tick(s->m_pEquipList, P::equipId(1, 3), 0, n); // 4 x 40
        if (oneMore) {
            tick(s->m_pEquipList, P::equipId(2, 1), 0); // 5
            tick(s->m_pPartList, P::kFragFill, 2);      // 2 x 3
        } else {
            tick(s->m_pEquipList, P::equipId(2, 2), 0); // 10
        }
    };
    {
        SCOPED_TRACE("a plain selection of 170 goes at once, in ticking order");
        tickPlain(false);
        EXPECT_EQ(170, s->m_nSelectedExp);
        const size_t before = requestsOf(CMD_EQUIP_RECLAIM).size();
        // Exactly 170 still fits under the cap, so no dialog comes between the tap and the
        // request.
        refine();
        EXPECT_EQ(nullptr, s->m_pOkDialog);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_RECLAIM, before + 1));
        const auto sent = lastRequest<ORVL::TReclaimEquipmentParamIn>(CMD_EQUIP_RECLAIM);
        EXPECT_EQ(std::to_string(data()->m_stLoginParam.uid), sent.uid);
        ASSERT_EQ(5u, sent.equipments.size());
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(P::equipId(1, 3), sent.equipments[static_cast<size_t>(n)].equipId);
        EXPECT_EQ(P::equipId(2, 2), sent.equipments[4].equipId);
        EXPECT_EQ(1, sent.poolType);
        EXPECT_TRUE(sent.parts.empty());
        // The effect exists only once the answer has been handled. The input lock is held while it
        // plays and its return to 0 marks the end, so the level text and the cleared ticks are
        // checked after that.
        ASSERT_TRUE(screen.tickUntil([&] { return s->m_pEffect != nullptr; }));
        EXPECT_EQ(1, s->m_nInputLockCount);
        EXPECT_TRUE(s->m_pEffect->isVisible());
        ASSERT_TRUE(screen.tickUntil([&] { return s->m_nInputLockCount == 0; }, 300)) << "the effect ends";
        EXPECT_FALSE(s->m_pEffect->isVisible());
        // The new level comes with the answer and is not worked out from the 170 sent.
        EXPECT_EQ(P::kPoolLevel + 1, data()->m_mapEquipPool[1].level) << "the stand-in's pool";
        EXPECT_EQ("Lv." + std::to_string(P::kPoolLevel + 1), text(s->m_pLevelText));
        EXPECT_EQ(0, s->m_nSelectedExp);
        EXPECT_TRUE(s->m_vSelectedEquips.empty());
        for (EquipLineItem* cell : lineCells(s->m_pEquipList))
            EXPECT_FALSE(cell->m_bSelected);
    }
    // The answer replaced the pool in the model, so it is set back to make the limit 170 again.
    // The same pieces can be ticked once more, as the store still holds them.
    data()->m_mapEquipPool[1] = P::pool(1);
    data()->m_mapEquipPool[1].level = 1;
    {
        SCOPED_TRACE("171 asks first; its OK refines, its close does not");
        tickPlain(true);
        EXPECT_EQ(171, s->m_nSelectedExp);
        // Button 2 comes first because closing the dialog keeps the selection, which the second
        // round then sends with button 1.
        for (int button : {2, 1}) {
            const size_t before = requestsOf(CMD_EQUIP_RECLAIM).size();
            refine();
            ASSERT_NE(nullptr, s->m_pOkDialog);
            EXPECT_EQ(EquipPoolUpgradeScene::kDlgOverCap, s->m_nOkDialogValue);
            EXPECT_NE(std::string::npos, dialogText(s->m_pOkDialog).find("炼化后的经验会超出当前上限，是否炼化？"));
            tapDialogButton(s->m_pOkDialog, button);
            if (button == 2) {
                EXPECT_TRUE(idle());
                EXPECT_EQ(before, requestsOf(CMD_EQUIP_RECLAIM).size()) << "closed";
            } else {
                ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_RECLAIM, before + 1));
                const auto sent = lastRequest<ORVL::TReclaimEquipmentParamIn>(CMD_EQUIP_RECLAIM);
                EXPECT_EQ(5u, sent.equipments.size());
                EXPECT_EQ((std::map<int32_t, int32_t>{{P::kFragFill, 2}}), sent.parts);
                ASSERT_TRUE(screen.tickUntil([&] { return s->m_nInputLockCount == 0 && s->m_pEffect != nullptr; }));
            }
        }
    }
    // Role level 30 lifts the cap to level 90, which keeps the cap dialogs out of the following
    // cases.
    data()->m_stProfile.avatarLvl = 30;
    {
        // With both kinds ticked the dialog has its own question but the values of the four-star
        // one, 11011 and 11012. A quality-5 piece counts as four stars or more.
        SCOPED_TRACE("strengthened and four-star pieces ask first");
        const struct {
            const char* what;
            std::vector<std::pair<int32_t, int32_t>> ticks;
            const char* question;
            int ok, cancel;
        } rows[] = {
            {"strengthened", {{P::equipId(2, 2), 1}}, "炼化的装备含已强化的装备，是否炼化？", 11009, 11010},
            {"four stars", {{P::equipId(1, 5), 0}}, "炼化的装备含四星以上装备，是否炼化？", 11011, 11012},
            {"both",
             {{P::equipId(1, 5), 0}, {P::equipId(2, 2), 1}},
             "炼化的装备含四星以上和已强化装备，是否炼化？",
             11011,
             11012},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.what);
            for (const auto& [id, level] : row.ticks)
                tick(s->m_pEquipList, id, level);
            // Cancel goes first: it sends nothing and keeps the ticks, so the same selection can
            // then be confirmed.
            for (int button : {2, 1}) {
                const size_t before = requestsOf(CMD_EQUIP_RECLAIM).size();
                refine();
                ASSERT_NE(nullptr, s->m_pOkCancelDialog);
                EXPECT_EQ(row.ok, s->m_nDialogValue);
                EXPECT_EQ(row.cancel, s->m_nCancelDialogValue);
                EXPECT_NE(std::string::npos, dialogText(s->m_pOkCancelDialog).find(row.question));
                tapDialogButton(s->m_pOkCancelDialog, button);
                if (button == 2) {
                    EXPECT_TRUE(idle());
                    EXPECT_EQ(before, requestsOf(CMD_EQUIP_RECLAIM).size()) << "cancelled";
                } else {
                    ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_RECLAIM, before + 1)) << "no cap check after OK";
                    // The lock count is also 0 before the effect starts, so the emptied selection
                    // is waited for too. It also leaves the next row with nothing ticked.
                    ASSERT_TRUE(
                        screen.tickUntil([&] { return s->m_nInputLockCount == 0 && s->m_vSelectedEquips.empty(); }));
                }
            }
        }
    }
    {
        SCOPED_TRACE("a refusal keeps the ticks");
        // A plain, unstrengthened piece raises no question, so the tap leads straight to the
        // request that is refused.
        tick(s->m_pEquipList, P::equipId(2, 1), 0);
        refuseNext();
        const size_t before = requestsOf(CMD_EQUIP_RECLAIM).size();
        refine();
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_RECLAIM, before + 1));
        ASSERT_TRUE(screen.tickUntil([&] { return s->m_pOkDialog != nullptr; }));
        EXPECT_NE(std::string::npos, dialogText(s->m_pOkDialog).find(standin::kFusionErrorText));
        // A refusal does not clear the selection, unlike a successful answer.
        EXPECT_EQ(1u, s->m_vSelectedEquips.size());
        tapDialogButton(s->m_pOkDialog, 1);
    }
    // The dialog is closed by now, so the picture shows the scene itself, with the one piece still
    // ticked.
    screen.tick(2);
    shot = screen.shoot("pool_upgrade", "equip");
    EXPECT_TRUE(shot.ok()) << shot.problem;
}

} // namespace fusiontest
