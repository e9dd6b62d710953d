// The boxing, charm and rose pages inside the events hub: the step each shows
// (and keeps when none is open), its gift cells, name, target and progress; the
// claim button's looks by window and record, with relative times and times at
// the int32 ends; the claim, its two refusals and the server's; the count-down
// once a second; the go buttons.
#include "chain_pages_screen.h"

#include <climits>

#include "ActiveOfficerItem.h"
#include "BeautyActiveItem.h"
#include "BoxingScene.h"
#include "CommandTable.h"
#include "DandyScene.h"
#include "ImageText.h"
#include "MeiliScene.h"
#include "StudioModel.h"
#include "YTTXActiveScene.h"

namespace eventstest {
namespace {

// Runs the shared cases over the three pages through their common base, with the expected
// differences kept in one table.
class ChainPages : public ChainPagesScreen {
protected:
    // One page: its index in the hub, its chain type, the number of its go sprite and the progress
    // line expected for it.
    struct Member {
        const char* name;
        int32_t index;
        int32_t type;
        int goButton;
        const char* progress; // with progress 5 of 10 and charm level 7
    };
    // The three progress lines differ in source: boxing shows the record's count, charm the
    // player's level, and rose the count against the step's target.
    static constexpr Member kMembers[] = {
        {"boxing", SUB_CHAIN_BOXING, CHAIN_BOXING, 3, "已练拳次数5次"},
        {"charm", SUB_CHAIN_CHARM, CHAIN_CHARM, 4, "当前魅力等级： 7 级"},
        {"rose", SUB_CHAIN_ROSE, CHAIN_ROSE, 4, "已赠送玫瑰花5/10次"},
    };
    // In these tests frame 0 is a gift that can be claimed, 2 one already claimed and 3 one not
    // available.
    static int frame(ChainActiveScene* p) { return p->m_pClaimButton->GetSubIndex(); }
    // The count-down after a second of frames.
    std::string countDownAfterASecond(ChainActiveScene* p) {
        // Thirty-one ticks are enough to cross the one-second mark; the last block of the
        // count-down test shows that 20 are not.
        screen.tick(31);
        return text(p->m_pCountDownLabel);
    }
};

// Before C++17 a static constexpr array needs this definition outside the class, because the loops
// bind references to its elements.
constexpr ChainPages::Member ChainPages::kMembers[];

// The blocks follow one page through its life: no step, a step without its packet, a complete
// step, and the step removed again. The last one depends on what the earlier ones left on the
// page.
TEST_F(ChainPages, EachMemberShowsItsOpenStepAndKeepsItWhenNoneIsOpen) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        world();
        atStartOfSecond();
        {
            // Must run first for each page, since a page that has once shown a step keeps it.
            SCOPED_TRACE("nothing open since the page was made");
            auto* p = showPage<ChainActiveScene>(m.index);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->m_stActiveCf.activeId, 0);
            EXPECT_EQ(p->m_stActiveCf.chainType, 0);
            EXPECT_TRUE(screen.findAll<BeautyActiveItem>(p).empty());
            EXPECT_EQ(countDownAfterASecond(p), "00天00时00分00秒");
            EXPECT_EQ(frame(p), 3);
            EXPECT_FALSE(p->m_pClaimButton->isFocusable());
            EXPECT_FALSE(p->m_pClaimButton->m_bPressEffect);
        }
        {
            SCOPED_TRACE("a step whose packet is not in the table");
            // An unknown packet costs the gift cells and the name, which falls back to a general
            // word; the target and the progress come from the step and the record and still show.
            open(m.type, 10, 5).packetId = 99999;
            record(m.type, 1, false, 5);
            auto* p = showPage<ChainActiveScene>(m.index);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->m_stActiveCf.activeId, F::kStepBase + m.type);
            EXPECT_TRUE(p->m_vAwardRows.empty());
            EXPECT_EQ(text(p->m_pGiftNameLabel), "礼包");
            EXPECT_EQ(std::string(p->m_pTargetDigits->getString()), "10");
            EXPECT_EQ(text(p->m_pProgressLabel), m.progress);
        }
        {
            SCOPED_TRACE("a packet of five contents: the first three and the packet's name");
            open(m.type, 10, 5);
            auto* p = showPage<ChainActiveScene>(m.index);
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(p->m_vAwardRows.size(), 3u);
            // Counts the cells found on the page itself and not those in the vector, so a cell
            // left behind by an earlier showing would be noticed.
            EXPECT_EQ(screen.findAll<BeautyActiveItem>(p).size(), 3u) << "the earlier showing's rows are gone";
            for (int i = 0; i < 3; ++i) {
                BeautyActiveItem* row = p->m_vAwardRows[static_cast<size_t>(i)];
                // The cells take consecutive layout elements from kFirstAwardBase, in the order of
                // the packet's contents.
                CABase* base = p->getBaseInLayout(0, ChainActiveScene::kFirstAwardBase + i);
                ASSERT_NE(base, nullptr);
                EXPECT_EQ(row->getX(), base->getX());
                EXPECT_EQ(row->getY(), base->getY());
                EXPECT_EQ(row->m_pGrandFather, hub()) << "details open on the hub";
            }
            EXPECT_EQ(text(p->m_pGiftNameLabel), "礼包5");
        }
        {
            SCOPED_TRACE("the step closed: the page keeps it");
            // Just the step's row is removed. The player's record stays, so the progress line
            // still has its 5 to show.
            data->m_stConfData.chainActives[kZone].clear();
            auto* p = showPage<ChainActiveScene>(m.index);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->m_stActiveCf.activeId, F::kStepBase + m.type);
            EXPECT_EQ(p->m_vAwardRows.size(), 3u);
            EXPECT_EQ(text(p->m_pProgressLabel), m.progress);
        }
    }
}

// Crosses the step's window with the player's record. A claimable button needs the present to lie
// inside the window and a reached, unclaimed record.
TEST_F(ChainPages, TheClaimButtonFollowsTheWindowAndTheRecord) {
    // These stand for the record's state: UnderWay is 1, Reached is 2, Claimed is 2 with the
    // claimed flag, and Other is 3, a state the page has no look for.
    enum Rec { None, UnderWay, Reached, Claimed, Other };
    struct Row {
        const char* name;
        int32_t timeMode;
        int64_t base;         // the profile's, from now
        int64_t start, close; // from now (absolute) or from the base (relative)
        Rec rec;
        // With relative times the base is added first: base -1000 with 990 to 1010 gives a window
        // from 10 seconds ago to 10 ahead, while base -990 makes it start exactly now. The start
        // is exclusive, so that case is not claimable. An INT32_MAX close added to the base passes
        // the int32 range, so the sum has to be made in 64 bits.
        int frame;
    } rows[] = {
        {"inside, reached", 1, 0, -10, 10, Reached, 0},
        {"inside, reached and claimed", 1, 0, -10, 10, Claimed, 2},
        {"inside, under way", 1, 0, -10, 10, UnderWay, 3},
        {"inside, no record", 1, 0, -10, 10, None, 3},
        {"inside, another status", 1, 0, -10, 10, Other, 3},
        {"now equal to the start", 1, 0, 0, 10, Reached, 3},
        {"relative: the base moves the window", 2, -1000, 990, 1010, Reached, 0},
        {"relative: the base puts now at the start", 2, -990, 990, 1010, Reached, 3},
        {"relative: the window passed by the base", 2, -2000, 990, 1010, Reached, 3},
        {"absolute INT32_MIN start, INT32_MAX close", 1, 0, INT32_MIN, INT32_MAX, Reached, 0},
        {"relative INT32_MAX close past the int32 range", 2, 0, -10, INT32_MAX, Reached, 0},
        {"relative INT32_MIN start", 2, 0, INT32_MIN, 10, Reached, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world();
        atStartOfSecond();
        const int64_t now = data->getServerNow();
        // The profile's creation time is the base of relative steps; absolute ones get 0 here.
        data->m_stProfile.createTime = static_cast<int32_t>(row.timeMode == 2 ? now + row.base : 0);
        ORVL::TChainActiveCF& s = open(CHAIN_BOXING, 10, 2);
        s.timeMode = row.timeMode;
        // Relative times are stored as offsets, so nothing is added; absolute ones are shifted by
        // the present.
        const int64_t origin = row.timeMode == 2 ? 0 : now;
        auto at = [&](int64_t t) {
            return static_cast<int32_t>(row.start == INT32_MIN && t == row.start ? t : origin + t);
        };
        // The int32 ends are stored as they are; shifting them by the present would change them or
        // push them out of range.
        s.startTime = row.start == INT32_MIN ? INT32_MIN : at(row.start);
        s.closeTime = row.close == INT32_MAX ? INT32_MAX : at(row.close);
        // The step opens 100 seconds before it starts, so one that starts exactly now has already
        // opened.
        s.openTime = row.start == INT32_MIN ? INT32_MIN : at(row.start - 100);
        s.countdownTime = s.closeTime;
        if (row.rec != None)
            record(CHAIN_BOXING, row.rec == UnderWay ? 1 : row.rec == Other ? 3 : 2, row.rec == Claimed, 5);
        auto* p = showPage<BoxingScene>(SUB_CHAIN_BOXING);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->m_stActiveCf.activeId, F::kStepBase + CHAIN_BOXING) << "the hub lists the step";
        EXPECT_EQ(frame(p), row.frame);
        // Touches and the press effect go with frame 0; every other look must be dead to taps.
        EXPECT_EQ(p->m_pClaimButton->isFocusable(), row.frame == 0);
        EXPECT_EQ(p->m_pClaimButton->m_bPressEffect, row.frame == 0);
    }
}

// Each block starts from a claimable page and then changes one thing, so the outcome of the tap
// can be put down to that change.
TEST_F(ChainPages, AClaimSendsItsStepOrSaysWhyNot) {
    const int32_t id = F::kStepBase + CHAIN_ROSE;
    // Gives a rose step inside its window with a reached record, and returns the page, or null if
    // it could not be shown.
    auto reached = [&] {
        world();
        atStartOfSecond();
        open(CHAIN_ROSE, 10, 2);
        record(CHAIN_ROSE, 2, false, 10);
        auto* p = showPage<DandyScene>(SUB_CHAIN_ROSE);
        EXPECT_NE(p, nullptr);
        if (p != nullptr)
            EXPECT_EQ(frame(p), 0);
        return p;
    };
    {
        SCOPED_TRACE("taken since the showing: the toast, no request");
        DandyScene* p = reached();
        ASSERT_NE(p, nullptr);
        // Changed after the page was drawn, so the button still looks claimable and the tap
        // reaches the check made at claim time.
        data->m_stProfile.chainActives[id].claimed = true;
        const size_t before = claims();
        ASSERT_TRUE(tapSprite(p, ChainActiveScene::kClaimButton));
        EXPECT_EQ(toast(), "少侠已经领取了该奖励，不能重复领取！");
        // The client is given time to settle before the count is compared, so a request sent late
        // would be noticed too.
        ASSERT_TRUE(settle());
        EXPECT_EQ(claims(), before);
    }
    {
        SCOPED_TRACE("the close time reached since the showing: the toast, no request");
        DandyScene* p = reached();
        ASSERT_NE(p, nullptr);
        // The clock is put exactly on the close time: the close is exclusive, and the claim is
        // already refused in that second.
        setServerNow(p->m_stActiveCf.closeTime);
        const size_t before = claims();
        ASSERT_TRUE(tapSprite(p, ChainActiveScene::kClaimButton));
        EXPECT_EQ(toast(), "不在活动期间，无法领取奖励");
        ASSERT_TRUE(settle());
        EXPECT_EQ(claims(), before);
    }
    {
        SCOPED_TRACE("a refusal: the server's text, the button as it was");
        DandyScene* p = reached();
        ASSERT_NE(p, nullptr);
        // The text is looked up by the reply's code, so it is planted under the same 4321 the
        // answer carries.
        data->m_stConfData.errorMessages[4321] = "活动奖励已发完";
        answerClaim(4321);
        ASSERT_TRUE(tapSprite(p, ChainActiveScene::kClaimButton));
        ASSERT_TRUE(settle());
        EXPECT_EQ(okDialogText(p), "活动奖励已发完");
        EXPECT_EQ(frame(p), 0);
        // Closes the dialog, so the next block starts without one on the page.
        confirmDialog(p);
    }
    // Last: the award panel the hub shows over it takes the touches from then on.
    {
        SCOPED_TRACE("reached: the hub learns the step, 280 goes out, the reply refreshes");
        DandyScene* p = reached();
        ASSERT_NE(p, nullptr);
        answerClaim();
        ASSERT_TRUE(tapSprite(p, ChainActiveScene::kClaimButton));
        // Checked before the client settles: the hub must know the step by the time the reply
        // arrives.
        EXPECT_EQ(hub()->m_nAwardChainType, CHAIN_ROSE);
        EXPECT_EQ(hub()->m_nAwardActiveId, id);
        // What the reply's notice brings: the gift taken.
        data->m_stProfile.chainActives[id].claimed = true;
        // The record already says claimed, yet the frame is still 0: the button is redrawn by the
        // reply and not by the change of data.
        EXPECT_EQ(frame(p), 0) << "not before the reply";
        ASSERT_TRUE(settle());
        auto in = screentest::lastRequestRecord<ORVL::TChainActiveAwardParamIn>(screen, CMD_GET_ACTIVE_AWARD);
        EXPECT_EQ(in.uid, "10001");
        EXPECT_EQ(in.activeId, id);
        EXPECT_EQ(frame(p), 2);
        EXPECT_FALSE(p->m_pClaimButton->isFocusable());
    }
}

// Each case sets an end, lets a second of frames pass and reads the label, so the text expected is
// one second less than the end given.
TEST_F(ChainPages, TheCountDownIsRebuiltOncePerSecond) {
    struct Row {
        const char* name;
        int32_t timeMode;
        int64_t end; // from now, or from the base (the base is now) when relative; a second passes first
        bool zero;   // countdownTime itself 0
        const char* text;
    } rows[] = {
        {"1 day 2 h 3 min 4 s", 1, 93785, false, "01天02时03分04秒"},
        {"more than 99 days", 1, 100 * 86400 + 6, false, "100天00时00分05秒"},
        {"an end of 0", 1, 0, true, "00天00时00分00秒"},
        {"a passed end", 1, -5, false, "00天00时00分00秒"},
        {"relative: the base moves the end", 2, 3601, false, "00天01时00分00秒"},
        {"relative INT32_MAX end past the int32 range", 2, INT32_MAX, false, "24855天03时14分06秒"},
        {"absolute INT32_MIN end", 1, INT32_MIN, false, "00天00时00分00秒"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world();
        atStartOfSecond();
        const int64_t now = data->getServerNow();
        // The base of the relative cases is the present, so an end of 3601 lies 3601 seconds
        // ahead.
        data->m_stProfile.createTime = static_cast<int32_t>(row.timeMode == 2 ? now : 0);
        ORVL::TChainActiveCF& s = open(CHAIN_BOXING, 10, 1);
        s.timeMode = row.timeMode;
        if (row.timeMode == 2) {
            // Keeps the relative step open around the present, whatever its count-down end is.
            s.openTime = s.startTime = -100;
            s.closeTime = 100000;
        }
        // Zero and the two int32 ends are stored unchanged; other ends are offsets from the
        // present, or from the base when relative.
        s.countdownTime = row.zero ? 0
                          : row.end == INT32_MAX || row.end == INT32_MIN
                              ? static_cast<int32_t>(row.end)
                              : static_cast<int32_t>((row.timeMode == 2 ? 0 : now) + row.end);
        auto* p = showPage<BoxingScene>(SUB_CHAIN_BOXING);
        ASSERT_NE(p, nullptr);
        // Starting from an empty accumulator makes the ticks that follow cross the second exactly
        // once.
        p->m_fTickAccum = 0.0f;
        EXPECT_EQ(countDownAfterASecond(p), row.text);
    }
    {
        SCOPED_TRACE("not rebuilt within the second");
        auto* p = showPage<BoxingScene>(SUB_CHAIN_BOXING);
        ASSERT_NE(p, nullptr);
        // Changes the page's own copy of the step, so the label can show the new end only when the
        // page rebuilds it.
        p->m_stActiveCf.countdownTime = static_cast<int32_t>(data->getServerNow() + 3600);
        p->m_fTickAccum = 0.0f;
        screen.tick(20);
        const std::string before = text(p->m_pCountDownLabel);
        EXPECT_EQ(before, "00天00时00分00秒") << "the last row's text";
        // With the 20 before, these 11 ticks pass the second, and the text changes.
        screen.tick(11);
        EXPECT_NE(text(p->m_pCountDownLabel), before);
    }
}

TEST_F(ChainPages, TheGoButtonsLeadToWhereProgressIsEarned) {
    const std::string key = "open_beauty_quixiang_lvl";
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        // True for the charm page as well as the boxing page: both lead to the charm boxing and
        // share its level limit, while the rose page has none to test here.
        const bool boxing = m.type != CHAIN_ROSE;
        if (boxing) {
            SCOPED_TRACE("below the charm boxing's level: the toast, no scene");
            world();
            // Only this setting differs between the two halves: the same player is turned away at
            // 41 and let through at 40.
            data->m_stConfData.commConf[key] = "41";
            open(m.type, 10, 1);
            auto* p = showPage<ChainActiveScene>(m.index);
            ASSERT_NE(p, nullptr);
            // The counter is static and keeps its value between cases, so it is compared with its
            // value before the tap and not with a fixed number.
            const int shows = ShownScene::shows();
            ASSERT_TRUE(tapSprite(p, m.goButton));
            EXPECT_EQ(toast(), "漂漂拳馆需镖局等级41级开启");
            EXPECT_EQ(ShownScene::shows(), shows);
            EXPECT_EQ(hub(), screen.current());
        }
        world();
        data->m_stConfData.commConf[key] = "40";
        open(m.type, 10, 1);
        auto* p = showPage<ChainActiveScene>(m.index);
        ASSERT_NE(p, nullptr);
        const int shows = ShownScene::shows();
        ASSERT_TRUE(tapSprite(p, m.goButton));
        EXPECT_EQ(ShownScene::shows(), shows + 1);
        // Boxing and charm open the adventure scene, and the argument checked below selects the
        // page in it; rose opens the beauty scene, where no argument is checked.
        const ESceneIndex target = boxing ? SCENE_CHUANG_DANG : SCENE_BEAUTY;
        EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(target));
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), target) << "pushed";
        if (boxing)
            EXPECT_EQ(ShownScene::arg2(), 6) << "the adventure hub on its charm boxing";
    }
}

// The boxing and the fate pages' studio scenes without any element: a project
// file is outside input.
class ChainPagesLackingArt : public ChainPagesScreen {
protected:
    // Empties the layers but keeps the scenes and the layers themselves, so look-ups by scene and
    // layer still succeed and fail at the element alone.
    std::function<void(StudioProject&)> projectEdit() const override {
        return [](StudioProject& project) {
            for (int scene : {BoxingScene::kStudioScene, YTTXActiveScene::kStudioScene})
                for (StudioMapLayer& layer : project.scenes.at(static_cast<size_t>(scene)).layers)
                    layer.placements.clear();
        };
    }
};

// Both pages get a step that would be claimable, so a missing button can come only from the
// missing sprite and not from the record.
TEST_F(ChainPagesLackingArt, APageWithoutItsElementsLogsThemAndShowsNoCellNorButton) {
    world();
    open(CHAIN_BOXING, 10, 3);
    record(CHAIN_BOXING, 2, false, 10);
    // Just slot 0 is named, with a fate the player holds whole, which makes the step complete by
    // itself.
    open(CHAIN_YTTX, 1, 3).param4 = {{0, F::kOwnedFate}};
    record(CHAIN_YTTX, 2, false, 0);
    testing::internal::CaptureStderr();
    auto* boxing = showPage<BoxingScene>(SUB_CHAIN_BOXING);
    // More than a second of ticks, so the count-down is rebuilt at least once on a label without a
    // layout element.
    screen.tick(35);
    auto* fates = showPage<YTTXActiveScene>(SUB_CHAIN_YTTX);
    screen.tick(3);
    // The capture ends before the first assertion, so a failing one cannot return with the error
    // output still captured.
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(boxing, nullptr);
    ASSERT_NE(fates, nullptr);
    EXPECT_TRUE(boxing->m_vAwardRows.empty());
    EXPECT_EQ(boxing->m_pClaimButton, nullptr);
    EXPECT_EQ(boxing->m_pGoButton, nullptr);
    EXPECT_NE(text(boxing->m_pCountDownLabel), "00天00时00分00秒") << "the count-down runs on an empty bound";
    EXPECT_EQ(text(boxing->m_pProgressLabel), "已练拳次数10次");
    EXPECT_TRUE(screen.findAll<BeautyActiveItem>(fates).empty());
    EXPECT_TRUE(screen.findAll<ActiveOfficerItem>(fates).empty());
    EXPECT_EQ(fates->m_pClaimSprite, nullptr);
    // Scene 589 is the boxing page and 595 the fate page. Element 2 is the first fate card, and 13
    // and 15 are the first and last of the three gifts, which shows that the look-ups go on after
    // the first miss.
    for (const char* line :
         {"studio scene 589 has no layout element 3 on layer 0", "studio scene 589 has no sprite of type 1",
          "studio scene 589 has no sprite of type 3", "studio scene 595 has no layout element 2 on layer 0",
          "studio scene 595 has no layout element 13 on layer 0",
          "studio scene 595 has no layout element 15 on layer 0", "studio scene 595 has no sprite of type 0"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // The missing elements must not make the client leave the hub.
    EXPECT_EQ(screen.current(), hub());
}

} // namespace
} // namespace eventstest
