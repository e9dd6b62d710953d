// The cost-item award list inside the events hub, on the real client against
// the stand-in: the open steps larger sort value first, rebuilt after a granted
// claim, a refusal's text; each row's task text, progress, gift cells and
// buttons by cost kind; the count-down to the close; the claim, give, use and
// buy buttons; and the list's screenshot.
#include "events_hub_screen.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "BeautyActiveItem.h"
#include "CCommAwardPanel.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "CostItemGetAwardItem.h"
#include "CostItemGetAwardScene.h"
#include "EventMsg.h"
#include "EventsChainFixtures.h"
#include "EventsCostFixtures.h"
#include "Jce.h"
#include "LeagueMsg.h"
#include "List.h"
#include "PlaceholderScene.h"
#include "ProfileDb.h"
#include "RequestRecords.h"
#include "SceneIndex.h"
#include "SocialGameCommDef.h"
#include "StudioModel.h"
#include "StudioDialog.h"

namespace eventstest {
namespace cost_item_list_test {
namespace {

using Fx = EventsCostFixtures;

class CostItemList : public EventsHubScreen {
protected:
    static constexpr int kRefusal = 8991;
    void SetUp() override {
        EventsHubScreen::SetUp();
        // The use and buy buttons leave for these two scenes. They are registered with an empty
        // factory, and the button test expects a PlaceholderScene in their place, whose shown
        // parameters it can read.
        for (ESceneIndex index : {SCENE_PET_MAIN, SCENE_SHOP})
            SceneRegistry::registerScene(index, {});
        world();
    }
    // Closes what is open before the config under it is replaced, then puts the base config back.
    // A reference from an earlier putStep() should not be used after this call.
    void world() {
        closeEverything();
        Fx::addConf(data->m_stConfData);
        // The config is moved through the builder and assigned back, so the rows added just above
        // stay and the refusal text joins them.
        data->m_stConfData =
            ConfBuilder(std::move(data->m_stConfData)).errorMessage(kRefusal, "少侠暂时不能领取").build();
        // Its window runs from an hour before kNow to an hour after, so the announcement tab
        // exists. open() needs that tab to switch away from.
        data->m_stConfData.scrollMsgs.push_back(EventsFixtures::announcement(1, kNow - 3600, kNow + 3600, "公告"));
        // Relative count-down cases set this base time. Without the reset, the absolute case that
        // runs after them would start with a base left at kNow - 60.
        data->m_stProfile.createTime = 0;
    }
    // Stores the step under the test zone and returns the stored row itself, so a test can still
    // change fields such as nextActiveId or timeMode. Such changes must come before open().
    ORVL::TChainActiveCF& putStep(int32_t id, int32_t costKind, int32_t sortOrder, int32_t contents = 3) {
        ORVL::TChainActiveCF& s = data->m_stConfData.chainActives[kZone][id];
        s = Fx::costStep(id, costKind, sortOrder, kNow, contents);
        return s;
    }
    // Gives the player a record for one step. A step without a record is still listed, with
    // progress 0 and unclaimed.
    void setRecord(int32_t id, bool claimed, int32_t progress) {
        data->m_stProfile.chainActives[id] = EventsChainFixtures::record(id, 2, claimed, progress);
    }
    // The hub on the list, shown by its selection.
    CostItemGetAwardScene* open() {
        h = showHub();
        // ASSERT macros cannot be used in a function that returns a value, so a missing tab is
        // recorded as a failure and null is returned. Callers follow with ASSERT_NE to stop there.
        if (h == nullptr || h->tabAt(SUB_COST_ITEM) == nullptr || h->tabAt(SUB_ANNOUNCE) == nullptr) {
            ADD_FAILURE() << "no cost-item tab";
            return nullptr;
        }
        // Selecting another tab first makes the next tap a real change of tab, even if the hub
        // opened on the cost items.
        tapTab(h, SUB_ANNOUNCE);
        tapTab(h, SUB_COST_ITEM);
        return dynamic_cast<CostItemGetAwardScene*>(h->m_pCurSubScene);
    }
    // Reads the rows in display order. Fetch them again after a granted claim, because the list is
    // rebuilt then and earlier pointers may no longer belong to it.
    static std::vector<CostItemGetAwardItem*> rows(CostItemGetAwardScene* p) {
        std::vector<CostItemGetAwardItem*> out;
        for (Component* c : p->m_pList->getList())
            out.push_back(dynamic_cast<CostItemGetAwardItem*>(c));
        return out;
    }
    static std::vector<int32_t> ids(CostItemGetAwardScene* p) {
        std::vector<int32_t> out;
        for (CostItemGetAwardItem* row : rows(p))
            out.push_back(row->m_stActiveCf.activeId);
        return out;
    }
    // Positions are relative to the parent, so the row's place on the screen is the sum of the
    // hub, the page, the list and the row. The tick lets the client handle the tap before the
    // caller checks its effect.
    bool tapRow(CostItemGetAwardScene* p, CostItemGetAwardItem* row, int sprite) {
        const bool tapped = screen.tapSprite(row, sprite, h->getX() + p->getX() + p->m_pList->getX() + row->getX(),
                                             h->getY() + p->getY() + p->m_pList->getY() + row->getY());
        screen.tick();
        return tapped;
    }
    // A button that was not created counts as not shown, so one check covers both a missing and a
    // hidden sprite.
    static bool shown(CSprite* s) { return s != nullptr && s->isVisible(); }

    // Null until open() has run; tapRow() reads it without a check.
    CBuisinessScene* h = nullptr;
};

// The sort values are 3 for a, 7 for b, 5 for c and INT32_MIN for next, which gives b, c, a, next.
// That differs from the order of the ids, and the extreme value would expose a comparison done by
// subtraction, which overflows.
TEST_F(CostItemList, TheOpenStepsAreListedLargerSortValueFirstAndRebuiltAfterAGrantedClaim) {
    const int32_t a = Fx::kCostStepBase, b = a + 1, c = a + 2, next = a + 3;
    putStep(a, 1, 3);
    // The follow-up step is open by itself as well, so it is in the list before b is claimed and
    // must appear once afterwards.
    putStep(b, 2, 7).nextActiveId = next;
    putStep(c, 3, 5);
    putStep(next, 1, INT32_MIN);
    // Progress 10 meets the need of 10, so b has a claim button. The other steps have no record
    // and cannot be claimed.
    setRecord(b, false, 10);
    CostItemGetAwardScene* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ids(p), (std::vector<int32_t>{b, c, a, next}));
    for (CostItemGetAwardItem* row : rows(p))
        EXPECT_EQ(row->m_pParentScene, p);

    {
        SCOPED_TRACE("a refused claim: the server's text, the list kept");
        // The row pointers are kept to compare after the refusal. Equal pointers mean the same row
        // objects, so the list was not rebuilt.
        const std::vector<CostItemGetAwardItem*> before = rows(p);
        ORVL::TChainActiveAwardParamOut refused;
        screen.server()->scenario().setReply(CMD_GET_ACTIVE_AWARD,
                                             standin::recordReply(CMD_GET_ACTIVE_AWARD, refused, kRefusal).reply);
        ASSERT_TRUE(tapRow(p, before[0], CostItemGetAwardItem::kClaimSprite));
        ASSERT_TRUE(settle());
        ASSERT_NE(p->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(p->m_pOkDialog).find("少侠暂时不能领取"), std::string::npos);
        EXPECT_EQ(rows(p), before);
        // The dialog must be gone before the next block, whose tap has to reach the row beneath
        // it.
        closeOkDialog(p);
    }
    {
        SCOPED_TRACE("granted: the claimed step gives way to its listed next step");
        ORVL::TChainActiveAwardParamOut out;
        out.awards.push_back(confAward(1, Fx::kPlainItem, 2));
        // The reply also carries b's changed record, marked as claimed. The list drops b on this
        // change; the button test shows that a claimed step with no next step stays listed.
        out.notify.changes[NOTIFY_CHAIN_ACTIVES][b] = taf::jceBytes(EventsChainFixtures::record(b, 2, true, 10));
        screen.server()->scenario().setReply(CMD_GET_ACTIVE_AWARD,
                                             standin::recordReply(CMD_GET_ACTIVE_AWARD, out).reply);
        ASSERT_TRUE(tapRow(p, rows(p)[0], CostItemGetAwardItem::kClaimSprite));
        // Checked before settle(), while the reply is still outstanding and the hub shows that it
        // is waiting.
        EXPECT_NE(h->m_pWaitingDialog, nullptr);
        ASSERT_TRUE(settle());
        const auto in = screentest::lastRequestRecord<ORVL::TChainActiveAwardParamIn>(screen, CMD_GET_ACTIVE_AWARD);
        EXPECT_EQ(in.uid, "10001");
        EXPECT_EQ(in.activeId, b);
        EXPECT_EQ(h->m_nAwardChainType, 0) << "the row does not tell the hub a chain step";
        // Only b has gone. The rest keep their order by sort value, and next is not listed twice.
        EXPECT_EQ(ids(p), (std::vector<int32_t>{c, a, next}));
        EXPECT_TRUE(h->hasPopComponent(h->m_pAwardPanel)) << "the hub shows the awards";
    }
}

// Each case opens a list of one step that needs 10 items. Kinds 1 and 2 have their own verb, and
// other kinds read as give, but only kind 3 gets the give button. Reaching the need or having
// claimed replaces the go button with the claim button.
TEST_F(CostItemList, EachRowReadsItsTaskProgressCellsAndButtonsByCostKind) {
    // The colours are ARGB values written in decimal: 4278255360 is 0xFF00FF00, the same green
    // that a reached progress label has.
    const std::string orange = "[meta fontSize=\"18\" fontColor=\"4294940979\" /]";
    const std::string green = "[meta fontSize=\"18\" fontColor=\"4278255360\" /]";
    const std::string purple = "[meta fontSize=\"18\" fontColor=\"4290850779\" /]";
    const struct {
        const char* name;
        int32_t kind;
        int32_t progress;
        bool claimed;
        // The number of gifts in the step's config. Four contents still give three cells, because
        // the row shows no more than three.
        int32_t contents;
        const char* verb;
        int goSprite;   // -1: none
        // Also decides whether the case counts as reached: with -1 the progress is red and the
        // claim button hidden.
        int claimFrame; // -1: hidden
        size_t cells;
    } cases[] = {
        {"use, 3 of 10", 1, 3, false, 1, "使用", CostItemGetAwardItem::kUseSprite, -1, 1},
        {"buy, 3 of 10", 2, 3, false, 4, "购买", CostItemGetAwardItem::kBuySprite, -1, 3},
        {"give, 3 of 10", 3, 3, false, 2, "赠送", CostItemGetAwardItem::kGiveSprite, -1, 2},
        {"kind 4 reads give, no go button", 4, 3, false, 3, "赠送", -1, -1, 3},
        {"kind 0 reads give, no go button", 0, 3, false, 3, "赠送", -1, -1, 3},
        {"INT32_MIN kind", INT32_MIN, 3, false, 3, "赠送", -1, -1, 3},
        {"INT32_MAX kind", INT32_MAX, 3, false, 3, "赠送", -1, -1, 3},
        {"12 of 10: the claim", 1, 12, false, 3, "使用", -1, CostItemGetAwardItem::kClaimActive, 3},
        {"claimed", 2, 10, true, 3, "购买", -1, CostItemGetAwardItem::kClaimTaken, 3},
        {"INT32_MAX of 10", 1, INT32_MAX, false, 3, "使用", -1, CostItemGetAwardItem::kClaimActive, 3},
        {"INT32_MIN of 10", 1, INT32_MIN, false, 3, "使用", CostItemGetAwardItem::kUseSprite, -1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        atStartOfSecond();
        world();
        putStep(Fx::kCostStepBase, c.kind, 1, c.contents);
        setRecord(Fx::kCostStepBase, c.claimed, c.progress);
        CostItemGetAwardScene* p = open();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(rows(p).size(), 1u);
        CostItemGetAwardItem* row = rows(p)[0];
        // The label is compared with its markup, so both wording and colouring are checked. For
        // kind 2 it is the buy verb in orange, 10 in green, the measure word in orange and the
        // item's name in purple.
        EXPECT_EQ(text(row->m_pDescLabel), orange + c.verb + green + "10" + orange + "个" + purple + Fx::kCostItemName +
                                               orange + "后可领取如下物品");
        EXPECT_EQ(text(row->m_pDoneLabel), std::string("已") + c.verb);
        // The progress is written as it is, without limiting it to the need: 12 gives 12/10 and
        // INT32_MIN gives -2147483648/10.
        EXPECT_EQ(text(row->m_pProgressLabel), std::to_string(c.progress) + "/10");
        const bool reached = c.claimFrame >= 0;
        EXPECT_EQ(row->m_pProgressLabel->getFrontColor(), reached ? 0xFF00FF00u : 0xFFFF0000u);
        // All three go sprites are checked in each case, so a wrong extra button fails too. A
        // goSprite of -1 equals none of them and therefore expects all three to be hidden.
        for (int go :
             {CostItemGetAwardItem::kUseSprite, CostItemGetAwardItem::kBuySprite, CostItemGetAwardItem::kGiveSprite})
            EXPECT_EQ(shown(ScreenHarness::spriteOf(row, go)), go == c.goSprite) << "sprite " << go;
        EXPECT_EQ(shown(row->m_pClaimButton), reached);
        if (reached)
            EXPECT_EQ(row->m_pClaimButton->GetSubIndex(), c.claimFrame);
        // Fatal on a mismatch, because the loop below indexes the cells up to the expected number.
        ASSERT_EQ(row->m_vGiftCells.size(), c.cells);
        for (size_t i = 0; i < c.cells; ++i) {
            // Cell i sits on base i, and its item id grows with i, so a swapped or shifted gift
            // would be noticed.
            EXPECT_EQ(row->m_vGiftCells[i]->getX(), row->m_vAwardBases[i]->getX());
            EXPECT_EQ(row->m_vGiftCells[i]->getY(), row->m_vAwardBases[i]->getY());
            // The list page, not the hub, is the grand-father of these cells.
            EXPECT_EQ(row->m_vGiftCells[i]->m_pGrandFather, p);
            EXPECT_EQ(row->m_vGiftCells[i]->m_stItemInfo.itemId, Fx::kPlainItem + static_cast<int32_t>(i));
        }
    }
    {
        SCOPED_TRACE("no record: progress 0, not claimed");
        world();
        putStep(Fx::kCostStepBase, 2, 1);
        CostItemGetAwardScene* p = open();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(rows(p).size(), 1u);
        EXPECT_EQ(text(rows(p)[0]->m_pProgressLabel), "0/10");
        EXPECT_TRUE(shown(rows(p)[0]->m_pBuyButton));
    }
}

// The clock moves on to kNow + 1 before the label is read. The first case closes 90061 seconds
// after kNow, so 90060 remain: one day, one hour and one minute.
TEST_F(CostItemList, TheCountDownRunsToTheCloseTimeThenReadsTheEnd) {
    const struct {
        const char* name;
        int64_t close; // absolute, or relative to the profile's base with base != 0
        // Zero means that close is an absolute time. Otherwise this becomes the profile's
        // createTime and close counts from it: 30 on a base of kNow - 60 ended 30 seconds before
        // kNow.
        int64_t base;
        bool ended;
    } cases[] = {
        {"90061 s ahead", kNow + 90061, 0, false},
        {"at the close", kNow, 0, true},
        {"relative: base plus close, ahead", 3600, kNow - 60, false},
        {"relative: base plus close, passed", 30, kNow - 60, true},
        {"INT32_MAX", INT32_MAX, 0, false},
        {"INT32_MIN", INT32_MIN, 0, true},
        {"relative past INT32_MAX", INT32_MAX, kNow - 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        atStartOfSecond();
        world();
        ORVL::TChainActiveCF& s = putStep(Fx::kCostStepBase, 1, 1);
        if (c.base != 0) {
            // Switches the step to times relative to the base. With opening and start at 0 it
            // opened 60 seconds before kNow, so it is listed.
            s.timeMode = 2;
            s.openTime = 0;
            s.startTime = 0;
            data->m_stProfile.createTime = static_cast<int32_t>(c.base);
        }
        CostItemGetAwardScene* p = open();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(rows(p).size(), 1u);
        // Listed while open, then the close set: the row stays until the list is rebuilt.
        CostItemGetAwardItem* row = rows(p)[0];
        // The row counts down from its own copy of the step, so changing that copy is enough for
        // the next tick.
        row->m_stActiveCf.closeTime = static_cast<int32_t>(c.close);
        atStartOfSecond(kNow + 1);
        screen.tick();
        // The sum is made in 64 bits and capped, since INT32_MAX plus a base would overflow 32
        // bits. The label is expected to stop at INT32_MAX in the same way.
        const int64_t end = std::min<int64_t>(INT32_MAX, c.close + c.base);
        bool finished = false;
        // The expected text comes from the client's own formatter, which also sets finished.
        // Comparing that flag with the table keeps the expected end independent of the formatter.
        const std::string left = getCountDownTime(static_cast<int>(end), static_cast<int>(kNow + 1), finished);
        EXPECT_EQ(text(row->m_pCountDownLabel), c.ended ? "活动已结束" : left);
        EXPECT_EQ(finished, c.ended);
    }
}

// Uses one claimed step and one give step. The claimed one has no next step, so it stays listed,
// and its sort value of 9 puts it above the give step's 7.
TEST_F(CostItemList, TheButtonsClaimGiveUseAndBuy) {
    const int32_t taken = Fx::kCostStepBase, give = taken + 1;
    putStep(taken, 1, 9);
    putStep(give, 3, 7);
    setRecord(taken, true, 10);
    CostItemGetAwardScene* p = open();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(ids(p), (std::vector<int32_t>{taken, give}));
    {
        SCOPED_TRACE("a claimed row: the toast, nothing sent");
        // Requests are counted before and after, so anything sent earlier does not matter.
        const size_t before = screen.requestsOf(CMD_GET_ACTIVE_AWARD).size();
        ASSERT_TRUE(tapRow(p, rows(p)[0], CostItemGetAwardItem::kClaimSprite));
        EXPECT_EQ(toast(), "已领取");
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen.requestsOf(CMD_GET_ACTIVE_AWARD).size(), before);
    }
    {
        SCOPED_TRACE("give without a league: 192 for the hub, the server's text");
        screen.server()->scenario().setReply(
            CMD_QUERY_MY_LEAGUE,
            standin::recordReply(CMD_QUERY_MY_LEAGUE, ORVL::TLeagueMineParamOut(), kRefusal).reply);
        const size_t before = screen.requestsOf(CMD_QUERY_MY_LEAGUE).size();
        ASSERT_TRUE(tapRow(p, rows(p)[1], CostItemGetAwardItem::kGiveSprite));
        // The hub waits for the league answer first; the scene changes only if that answer is a
        // success.
        EXPECT_NE(h->m_pWaitingDialog, nullptr);
        ASSERT_TRUE(settle());
        ASSERT_EQ(screen.requestsOf(CMD_QUERY_MY_LEAGUE).size(), before + 1);
        EXPECT_EQ(screentest::lastRequestRecord<ORVL::TLeagueMineParamIn>(screen, CMD_QUERY_MY_LEAGUE).uid, "10001");
        ASSERT_NE(p->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(p->m_pOkDialog).find("少侠暂时不能领取"), std::string::npos);
        EXPECT_EQ(screen.current(), h);
        closeOkDialog(p);
    }
    {
        SCOPED_TRACE("give with a league: the league hall, pushed");
        ORVL::TLeagueMineParamOut mine;
        // This reply has a league and no error code, so the same button now leads to the hall. The
        // block leaves the hub, so nothing after it may use p before open() is called again.
        mine.league.leagueId = 77;
        screen.server()->scenario().setReply(CMD_QUERY_MY_LEAGUE,
                                             standin::recordReply(CMD_QUERY_MY_LEAGUE, mine).reply);
        ASSERT_TRUE(tapRow(p, rows(p)[1], CostItemGetAwardItem::kGiveSprite));
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(SCENE_HALL));
        // The hall is the last entry of the scene history, which is how a pushed scene shows.
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_HALL);
    }
    const struct {
        const char* name;
        int32_t kind;
        int sprite;
        ESceneIndex scene;
        // Compared only when withPara is true; the use button shows its scene without parameters.
        int arg;
        bool withPara;
    } goes[] = {
        {"use: the generals, pushed, no parameters", 1, CostItemGetAwardItem::kUseSprite, SCENE_PET_MAIN, 0, false},
        {"buy: the shop's page 1, pushed", 2, CostItemGetAwardItem::kBuySprite, SCENE_SHOP, 1, true},
    };
    for (const auto& g : goes) {
        SCOPED_TRACE(g.name);
        // The row alone, inside the list's view.
        world();
        putStep(Fx::kCostStepBase, g.kind, 1);
        // Opens a new hub and list, because the previous go button or the hall has taken their
        // place on the screen.
        p = open();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(tapRow(p, rows(p)[0], g.sprite));
        auto* shownScene = dynamic_cast<PlaceholderScene*>(screen.current());
        ASSERT_NE(shownScene, nullptr);
        EXPECT_EQ(shownScene->getSceneIndex(), g.scene);
        EXPECT_EQ(shownScene->hasShownPara(), g.withPara);
        if (g.withPara)
            EXPECT_EQ(shownScene->getShownPara().arg, g.arg);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), g.scene);
    }
}

// The three rows differ on purpose: use at 3 of 10 with one gift, a claimable row at 12 of 10 with
// three, and give without a record with two.
TEST_F(CostItemList, TheListIsShotInsideTheHub) {
    putStep(Fx::kCostStepBase, 1, 3, 1);
    putStep(Fx::kCostStepBase + 1, 2, 2, 3);
    putStep(Fx::kCostStepBase + 2, 3, 1, 2);
    setRecord(Fx::kCostStepBase, false, 3);
    setRecord(Fx::kCostStepBase + 1, false, 12);
    CostItemGetAwardScene* p = open();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(rows(p).size(), 3u);
    // Pixels are drawn only around the shot, and three ticks run first so that the picture is
    // taken from drawn frames.
    screen.setPixels(true);
    screen.tick(3);
    const auto shot = screen.shoot("cost_item_list", "events");
    screen.setPixels(false);
    EXPECT_TRUE(shot.ok()) << shot.problem;
}

// A project whose row scene lacks its second gift slot (layout element 3): that
// content is left out with one log line, the others keep their slots.
class CostItemListMissingSlot : public CostItemList {
protected:
    // Starts the client itself instead of calling the parent's SetUp, because the edited project
    // has to be passed to start(). The login, zone and scene registrations are therefore made
    // here, before world() uses them.
    void SetUp() override {
        ScreenHarness::Options options;
        options.standin = true;
        options.editDemoProject = [](StudioProject& project) {
            const size_t row = CostItemGetAwardItem::kStudioScene;
            // A project without the row's scene, or with no layer in it, is left unchanged.
            if (project.scenes.size() <= row || project.scenes[row].layers.empty())
                return;
            auto& placements = project.scenes[row].layers[0].placements;
            // Removes each placement of element 3 on layer 0 and keeps the others in their order.
            placements.erase(std::remove_if(placements.begin(), placements.end(),
                                            [](const StudioPlacement& p) { return p.element == 3; }),
                             placements.end());
        };
        // Stops on a failed start, since the lines below read the root that a started client
        // provides.
        ASSERT_TRUE(screen.start(options)) << screen.error();
        data = screen.root()->m_pCommData;
        data->m_stLoginParam.uid = kUid;
        data->m_nZoneId = kZone;
        data->m_stProfile.avatarLvl = 40;
        atStartOfSecond();
        for (ESceneIndex index : {SCENE_HOME, SCENE_HALL})
            SceneRegistry::registerScene(index, {});
        screen.setPixels(false);
        world();
    }
};

// Of contents 0, 1 and 2 the middle one has no slot. The cells close up to two entries, but the
// bases keep their slot numbers, so the second cell sits on base 2.
TEST_F(CostItemListMissingSlot, AContentWithoutItsSlotIsLeftOutWithOneLogLine) {
    putStep(Fx::kCostStepBase, 1, 1, 3);
    testing::internal::CaptureStderr();
    CostItemGetAwardScene* p = open();
    // The capture is ended before the first assertion, so a failure there does not leave stderr
    // redirected.
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(rows(p).size(), 1u);
    CostItemGetAwardItem* row = rows(p)[0];
    ASSERT_EQ(row->m_vGiftCells.size(), 2u);
    EXPECT_EQ(row->m_vGiftCells[0]->m_stItemInfo.itemId, Fx::kPlainItem);
    EXPECT_EQ(row->m_vGiftCells[1]->m_stItemInfo.itemId, Fx::kPlainItem + 2);
    EXPECT_EQ(row->m_vGiftCells[1]->getX(), row->m_vAwardBases[2]->getX());
    const std::string line = "studio scene 602 has no layout element 3 on layer 0; gift content 1 left out";
    const size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << log;
    // Searches again from just past the first match, so a repeated line fails. If the first search
    // found nothing, npos + 1 wraps to 0 and the whole log is searched once more.
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "one line";
}

} // namespace
} // namespace cost_item_list_test
} // namespace eventstest
