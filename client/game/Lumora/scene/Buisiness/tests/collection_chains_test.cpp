// The two collection chain pages inside the events hub, each made for the step
// open when the hub made it: a page of no step; the type-6 page's progress and
// its go and claim sprites; the type-7 page's fate cards, labels and claim by
// the fates the player owns; every content of the packet as a cell, a packet
// longer than the page's cells left out with a log line; the
// count-down; the claim without checks; no network dialog over the pages.
#include "chain_pages_screen.h"

#include <climits>

#include "ActiveOfficerItem.h"
#include "BeautyActiveItem.h"
#include "CommandTable.h"
#include "GJXSActiveScene.h"
#include "ImageText.h"
#include "StandinBeautyInteractScenario.h"
#include "YTTXActiveScene.h"

namespace eventstest {
namespace {

// Drives the two chain pages through a real hub scene: a test sets up a world, opens a step, adds
// a record if it needs one, shows the page, then reads its labels, sprites and cells or taps them.
// A page takes its step when the hub makes it, so the order matters: step and record go into the
// shared data before freshPage(). Claims run through a queued answer, a tap and settle(), after
// which the request log and the page are checked.
class CollectionChains : public ChainPagesScreen {
protected:
    // A hub made anew, so its page of that index is made with the step open now.
    template <class T> T* freshPage(int32_t index) {
        // A hub that is still live would hand back the page it made earlier, with the step of that
        // time. The home scene is shown first so that the hub is no longer on show when it is
        // cleared, and a frame runs after each change.
        if (SceneManager::getInstance()->isLive(SCENE_BUISINESS)) {
            screen.showScene(SCENE_HOME, nullptr, true);
            screen.tick();
            SceneManager::getInstance()->clearScene(SCENE_BUISINESS);
            screen.tick();
        }
        CBuisinessScene* h = showHubAt(index);
        // Null means either no hub or a page of another class at this index, so callers assert on
        // the result before they use it.
        return h != nullptr ? dynamic_cast<T*>(h->m_pCurSubScene) : nullptr;
    }
    std::map<int32_t, int32_t> fates(std::initializer_list<std::pair<const int32_t, int32_t>> keys) { return keys; }
};

// The page keeps the key it was made with: 0 when no step was open, even if one opens later. Both
// chain pages must hold to this, so the body runs once for each index.
TEST_F(CollectionChains, APageMadeWithNoStepShowsNothingAndRefreshesTheDots) {
    enterTestPages({SUB_TURNTABLE});
    for (int32_t index : {SUB_CHAIN_GJXS, SUB_CHAIN_YTTX}) {
        SCOPED_TRACE(index);
        world();
        // An open turntable event gives the hub a second tab, needed below both as the place to
        // come from and as the tab whose dot is watched.
        data->m_stConfData.consumeActives.push_back(EventsFixtures::turntableRow(1, kNow - 10, kNow + 10));
        auto* p = freshPage<CollectionChainScene>(index);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nActiveId, 0);
        EXPECT_EQ(p->m_stActiveCf.chainType, 0);
        EXPECT_TRUE(screen.findAll<BeautyActiveItem>(p).empty());
        EXPECT_TRUE(screen.findAll<ActiveOfficerItem>(p).empty());
        // Enough frames for a count-down to write its label if the page wrongly had a window to
        // count.
        screen.tick(40);
        EXPECT_EQ(text(p->m_pCountDownLabel), "") << "no window, no count-down";
        // A step of the type opened since: the page keeps its key 0 and, chosen by
        // its tab, refreshes only the hub's dots.
        open(index - kChainPageOffset, 1, 1);
        data->m_stProfile.pveStat.maps[3].passedCount = 5;
        // The tip is off while the hub comes up and is switched on only afterwards. The dot can
        // then appear only if the tap on the chain tab makes the hub read the tips again.
        RecordingPage::tipOf(SUB_TURNTABLE) = false;
        CBuisinessScene* h = showHubAt(SUB_TURNTABLE);
        ASSERT_NE(h, nullptr);
        ASSERT_NE(h->tabAt(SUB_TURNTABLE), nullptr);
        EXPECT_FALSE(h->tabAt(SUB_TURNTABLE)->m_pTipDot->isVisible());
        RecordingPage::tipOf(SUB_TURNTABLE) = true;
        tapTab(h, index);
        // The same pointer shows that the hub kept the page and did not make a new one, which
        // would have picked up the step opened above.
        ASSERT_EQ(h->m_pCurSubScene, p) << "the page made with key 0";
        EXPECT_TRUE(h->tabAt(SUB_TURNTABLE)->m_pTipDot->isVisible()) << "the page refreshed the dots";
        EXPECT_EQ(p->m_nActiveId, 0);
        EXPECT_EQ(p->m_nWindowEnd, 0);
        EXPECT_TRUE(screen.findAll<BeautyActiveItem>(p).empty());
        screen.tick(40);
        EXPECT_EQ(text(p->m_pCountDownLabel), "");
    }
}

// Follows one counted step from no progress to claimed. The three states differ in which of the
// two sprites is visible and in the claim sprite's frame: 0 is claimable, 2 is claimed.
TEST_F(CollectionChains, TheCountedPageShowsGoUntilReachedThenTheClaim) {
    const int32_t id = F::kStepBase + CHAIN_GJXS;
    {
        SCOPED_TRACE("no record: 0 pieces, the go sprite, the cells on elements 2 on");
        world();
        // The second argument is the target, shown here as the digits 20, and the third is the
        // number of contents in the packet, which gives three cells.
        open(CHAIN_GJXS, 20, 3);
        auto* p = freshPage<GJXSActiveScene>(SUB_CHAIN_GJXS);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(text(p->m_pProgressLabel), "0 个");
        EXPECT_EQ(std::string(p->m_pTargetDigits->getString()), "20");
        EXPECT_TRUE(p->m_pGoSprite->isVisible());
        EXPECT_FALSE(p->m_pClaimSprite->isVisible());
        std::vector<BeautyActiveItem*> cells = screen.findAll<BeautyActiveItem>(p);
        ASSERT_EQ(cells.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // Cell i stands on layout element kFirstGiftBase + i, so the position is compared with
            // the layout and not with fixed coordinates.
            CABase* base = p->getBaseInLayout(0, GJXSActiveScene::kFirstGiftBase + i);
            ASSERT_NE(base, nullptr);
            EXPECT_EQ(cells[static_cast<size_t>(i)]->getX(), base->getX());
            EXPECT_EQ(cells[static_cast<size_t>(i)]->m_pGrandFather, hub());
        }
        // The counter is read before the tap so that exactly one scene change is proved; a second
        // one would also leave the shop on show.
        const int shows = ShownScene::shows();
        ASSERT_TRUE(tapSprite(p, GJXSActiveScene::kGoSprite));
        EXPECT_EQ(ShownScene::shows(), shows + 1);
        EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(SCENE_SHOP));
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_SHOP) << "pushed";
    }
    {
        SCOPED_TRACE("reached: the claim sprite, which sends 280 after telling the hub");
        // The last argument is the progress, 20 of 20, and the third says whether the step is
        // claimed.
        record(CHAIN_GJXS, 2, false, 20);
        auto* p = showPage<GJXSActiveScene>(SUB_CHAIN_GJXS);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(text(p->m_pProgressLabel), "20 个");
        EXPECT_FALSE(p->m_pGoSprite->isVisible());
        ASSERT_TRUE(p->m_pClaimSprite->isVisible());
        EXPECT_EQ(p->m_pClaimSprite->GetSubIndex(), 0);
        answerClaim();
        ASSERT_TRUE(tapSprite(p, GJXSActiveScene::kClaimSprite));
        // Checked before settle(): the hub has to know type and step already when the request
        // leaves, not when the reply arrives.
        EXPECT_EQ(hub()->m_nAwardChainType, CHAIN_GJXS);
        EXPECT_EQ(hub()->m_nAwardActiveId, id);
        // Set by hand between the tap and settle(). Earlier, the sprite could already be out of
        // its claimable frame when tapped; later, the page would handle the reply with the flag
        // still false and not reach frame 2.
        data->m_stProfile.chainActives[id].claimed = true;
        ASSERT_TRUE(settle());
        auto in = screentest::lastRequestRecord<ORVL::TChainActiveAwardParamIn>(screen, CMD_GET_ACTIVE_AWARD);
        EXPECT_EQ(in.uid, "10001");
        EXPECT_EQ(in.activeId, id);
        SCOPED_TRACE("claimed: frame 2 without touches");
        EXPECT_EQ(p->m_pClaimSprite->GetSubIndex(), 2);
        EXPECT_FALSE(p->m_pClaimSprite->isFocusable());
        const size_t before = claims();
        // The result of the tap is left unasserted because the sprite takes no touches now; the
        // unchanged number of claims is the proof.
        tapSprite(p, GJXSActiveScene::kClaimSprite);
        ASSERT_TRUE(settle());
        EXPECT_EQ(claims(), before);
    }
}

// Claimability comes from the generals the player owns, not from a progress count, and is worked
// out again at each showing. One fate owned whole is enough, whichever of the two keys it stands
// under.
TEST_F(CollectionChains, TheFatePageIsClaimableWhenAFateIsOwnedWhole) {
    // The hub's open rule makes the step's record when it is missing, so a page always has one.
    enum Rec { None, Any, Claimed };
    // The frame column is what the claim sprite must show: 0 claimable, 2 claimed, 3 no fate
    // complete. The two lookups differ on a missing key: without key 1 the row stays at frame 3,
    // but without key 0 it expects frame 0, although the fate under key 1 is not owned.
    struct Row {
        const char* name;
        std::map<int32_t, int32_t> fates;
        Rec rec;
        int frame;
    } rows[] = {
        {"fate 0 owned", {{0, F::kOwnedFate}}, Any, 0},
        {"fate 1 owned, fate 0 not", {{0, F::kMissingFate}, {1, F::kOwnedFate}}, Any, 0},
        {"fate 0 not owned, no key 1", {{0, F::kMissingFate}}, Any, 3},
        {"neither owned", {{0, F::kMissingFate}, {1, F::kSixFate}}, Any, 3},
        {"no key 0", {{1, F::kMissingFate}}, Any, 0},
        {"owned and claimed", {{0, F::kOwnedFate}}, Claimed, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world();
        open(CHAIN_YTTX, 1, 2).param4 = row.fates;
        if (row.rec != None)
            record(CHAIN_YTTX, 0, row.rec == Claimed, 0);
        // Each row gets a new page, as the fates belong to the step that the page took when it was
        // made.
        auto* p = freshPage<YTTXActiveScene>(SUB_CHAIN_YTTX);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_pClaimSprite->GetSubIndex(), row.frame);
        // Touches go with frame 0 alone, so both the claimed and the incomplete frame must refuse
        // them.
        EXPECT_EQ(p->m_pClaimSprite->isFocusable(), row.frame == 0);
        EXPECT_EQ(screen.findAll<BeautyActiveItem>(p).size(), 2u);
    }
    {
        SCOPED_TRACE("a fate of six species shows four cards; the names on both labels");
        world();
        open(CHAIN_YTTX, 1, 1).param4 = {{0, F::kSixFate}, {1, F::kOwnedFate}};
        auto* p = freshPage<YTTXActiveScene>(SUB_CHAIN_YTTX);
        ASSERT_NE(p, nullptr);
        std::vector<ActiveOfficerItem*> cards = screen.findAll<ActiveOfficerItem>(p);
        ASSERT_EQ(cards.size(), 6u) << "four of fate 0, two of fate 1";
        // The four cards are the first four species of the fate, in order: kSpeciesBase + 1 to
        // kSpeciesBase + 4. The last two have no card.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(cards[static_cast<size_t>(i)]->m_stSpeciesInfo.id, F::kSpeciesBase + 1 + i);
        EXPECT_EQ(cards[4]->getX(), p->getBaseInLayout(0, 6)->getX()) << "fate 1 from element 6";
        // Each fate writes its name on two labels, fate 0 on 0 and 1, fate 1 on 2 and 3.
        EXPECT_EQ(text(p->m_pFateNameLabels[0]), "六合同心");
        EXPECT_EQ(text(p->m_pFateNameLabels[1]), "六合同心");
        EXPECT_EQ(text(p->m_pFateNameLabels[2]), "桃园结义");
        EXPECT_EQ(text(p->m_pFateNameLabels[3]), "桃园结义");
    }
    {
        SCOPED_TRACE("a fate completed after a showing: the claim takes touches again and sends 280 unchecked");
        world();
        open(CHAIN_YTTX, 1, 1).param4 = {{0, F::kMissingFate}};
        record(CHAIN_YTTX, 0, false, 0);
        auto* p = freshPage<YTTXActiveScene>(SUB_CHAIN_YTTX);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->m_pClaimSprite->isFocusable());
        // The general the fate lacked. With it the fate is whole, so showing the page again must
        // bring the sprite from its untouchable frame back to frame 0.
        data->m_stLoginData.generals[F::kSpeciesBase + 3].general.petId = F::kSpeciesBase + 3;
        p = showPage<YTTXActiveScene>(SUB_CHAIN_YTTX);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_pClaimSprite->GetSubIndex(), 0);
        EXPECT_TRUE(p->m_pClaimSprite->isFocusable());
        answerClaim();
        const size_t before = claims();
        ASSERT_TRUE(tapSprite(p, YTTXActiveScene::kClaimSprite));
        EXPECT_EQ(hub()->m_nAwardChainType, CHAIN_YTTX);
        ASSERT_TRUE(settle());
        EXPECT_EQ(claims(), before + 1);
        EXPECT_EQ(screentest::lastRequestRecord<ORVL::TChainActiveAwardParamIn>(screen, CMD_GET_ACTIVE_AWARD).activeId,
                  F::kStepBase + CHAIN_YTTX);
    }
}

// Extra contents must neither run past the layout's cells nor land on an element that serves
// another purpose; they are dropped and logged.
TEST_F(CollectionChains, APacketLongerThanTheCellsLeavesTheRestOutWithALogLine) {
    {
        SCOPED_TRACE("the fate page: ten contents on its four cells, elements 13 to 16");
        world();
        open(CHAIN_YTTX, 1, 10).param4 = {{0, F::kOwnedFate}};
        // The capture starts before the page is made, since the line is logged during that. It is
        // ended before the assertion on the page, so that a failure there does not leave stderr
        // captured.
        testing::internal::CaptureStderr();
        auto* p = freshPage<YTTXActiveScene>(SUB_CHAIN_YTTX);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_NE(p, nullptr);
        std::vector<BeautyActiveItem*> cells = screen.findAll<BeautyActiveItem>(p);
        ASSERT_EQ(cells.size(), 4u);
        EXPECT_EQ(cells[3]->getX(), p->getBaseInLayout(0, 16)->getX());
        EXPECT_NE(log.find("has 10 contents, the page shows 4"), std::string::npos) << log;
        screen.tick(3);
        EXPECT_EQ(screen.current(), hub()) << "the page lives on";
    }
    {
        SCOPED_TRACE("the counted page: a fifth content stays off the target digits' element 6");
        world();
        open(CHAIN_GJXS, 20, 5);
        testing::internal::CaptureStderr();
        auto* p = freshPage<GJXSActiveScene>(SUB_CHAIN_GJXS);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_NE(p, nullptr);
        std::vector<BeautyActiveItem*> cells = screen.findAll<BeautyActiveItem>(p);
        ASSERT_EQ(cells.size(), 4u) << "elements 2 to 5";
        // Four cells starting at element 2 end at element 5; a fifth would fall on element 6,
        // where the target digits stand. A cell may share one coordinate with them, hence the test
        // on both.
        CABase* target = p->getBaseInLayout(0, GJXSActiveScene::kTargetBase);
        for (BeautyActiveItem* cell : cells)
            EXPECT_FALSE(cell->getX() == target->getX() && cell->getY() == target->getY()) << "a cell on the target";
        EXPECT_NE(log.find("has 5 contents, the page shows 4"), std::string::npos) << log;
    }
}

// Exactly 86400 s still reads as 0 days and 24 hours; the day rolls over one second later. Hours
// have no leading zero while time is left, but a passed end reads 00:00:00.
TEST_F(CollectionChains, TheCountDownReadsDaysAndAClock) {
    struct Row {
        const char* name;
        int32_t timeMode;
        int64_t start, end; // from now (absolute) or from the base, which is now
        const char* text;
    } rows[] = {
        {"before the start", 1, 100, 200, "活动尚未开启"},
        {"59 s", 1, -10, 59, "0天0:00:59"},
        {"exactly one day", 1, -10, 86400, "0天24:00:00"},
        {"one day and a second", 1, -10, 86401, "1天0:00:01"},
        {"90061 s", 1, -10, 90061, "1天1:01:01"},
        {"the end passed", 1, -10, -1, "0天00:00:00"},
        {"relative: the base moves the window", 2, -10, 3600, "0天1:00:00"},
        {"relative INT32_MAX end: held at the int32 end", 2, -10, INT32_MAX, "4051天11:14:07"},
        {"relative INT32_MIN start", 2, INT32_MIN, 59, "0天0:00:59"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world();
        // The text depends on the current second. Starting at its beginning leaves room to make
        // the page before the clock moves on, which the assertion on getServerNow() below
        // confirms.
        atStartOfSecond();
        const int64_t now = data->getServerNow();
        // In mode 2 the window is counted from the creation time. Setting that to now lets
        // relative rows use the same offsets as absolute ones.
        data->m_stProfile.createTime = static_cast<int32_t>(row.timeMode == 2 ? now : 0);
        ORVL::TChainActiveCF& s = open(CHAIN_GJXS, 1, 1);
        s.timeMode = row.timeMode;
        // Absolute rows store now plus the offset, relative rows the bare offset, because the page
        // adds the base itself. An end of 3600 in mode 2 thus reads 1:00:00.
        const int64_t origin = row.timeMode == 2 ? 0 : now;
        auto at = [&](int64_t t) {
            // The int32 limits go in unshifted. With the relative INT32_MAX end, base plus end
            // would overflow; held at INT32_MAX, 350046847 s remain, which is 4051 days and
            // 11:14:07.
            return t == INT32_MAX || t == INT32_MIN ? static_cast<int32_t>(t) : static_cast<int32_t>(origin + t);
        };
        s.startTime = at(row.start);
        s.countdownTime = at(row.end);
        // A step whose start lies ahead must be open already, or the page would have no step and
        // show an empty label in place of the not-yet-started text.
        s.openTime = row.start > 0 ? at(-10) : s.startTime;
        s.closeTime = at(100000);
        auto* p = freshPage<GJXSActiveScene>(SUB_CHAIN_GJXS);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->m_nActiveId, F::kStepBase + CHAIN_GJXS);
        ASSERT_EQ(data->getServerNow(), now) << "still the row's second";
        EXPECT_EQ(text(p->m_pCountDownLabel), row.text);
    }
}

// The page has to deal with both kinds of failure while the claim stays possible, as the second
// block taps the same sprite again.
TEST_F(CollectionChains, RepliesBringNoNetworkDialogAndARefusalShowsTheServersText) {
    world();
    open(CHAIN_GJXS, 1, 1);
    record(CHAIN_GJXS, 2, false, 1);
    auto* p = freshPage<GJXSActiveScene>(SUB_CHAIN_GJXS);
    ASSERT_NE(p, nullptr);
    {
        SCOPED_TRACE("a lost transfer (13000): no dialog");
        // The first send plus each retry; a lost reply is queued for every one of them, so that no
        // attempt gets a normal answer.
        const int sends = screen.root()->m_pProtocolTransfer->m_nMaxRetry + 1;
        for (int i = 0; i < sends; ++i) {
            standin::ScenarioEntry lost = standin::lostTransfer(CMD_GET_ACTIVE_AWARD, standin::Fault::Http500);
            screen.server()->scenario().queueReply(lost.cmd, lost.reply);
        }
        const size_t before = claims();
        ASSERT_TRUE(tapSprite(p, GJXSActiveScene::kClaimSprite));
        ASSERT_TRUE(settle());
        EXPECT_EQ(claims(), before + static_cast<size_t>(sends));
        EXPECT_EQ(hub()->getPopComponentsCount(), 0) << "no dialog of the queue's";
        EXPECT_EQ(p->m_pOkDialog, nullptr);
        EXPECT_EQ(p->m_pClaimSprite->GetSubIndex(), 0) << "claimable still";
    }
    {
        SCOPED_TRACE("a refusal of 280: the server's text");
        // The reply carries just the code 4321; the text comes from the configuration's table of
        // error messages, so it is entered there first.
        data->m_stConfData.errorMessages[4321] = "活动奖励已发完";
        answerClaim(4321);
        ASSERT_TRUE(tapSprite(p, GJXSActiveScene::kClaimSprite));
        ASSERT_TRUE(settle());
        EXPECT_EQ(okDialogText(p), "活动奖励已发完");
    }
}

} // namespace
} // namespace eventstest
