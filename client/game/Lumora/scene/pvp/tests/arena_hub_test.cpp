// The arena's season hub on the real client over the arena hub player: the
// season arithmetic as the hub and its award panel read it (the season number,
// the award hint's two hours, the new-season notice, no season below a period of
// a day), the hub's labels, taps, opening queries, replies, dots, the friend-
// assist pay panel, the drifting sprites and the rolling strip, and the season
// award panel's count-down and rows. One client per table, rows under SCOPED_TRACE.
#include "arena_screen.h"

#include "ArenaHubPlayer.h"
#include "ArenaSeason.h"
#include "CAwardItem.h"
#include "CommandTable.h"
#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "GameRandom.h"
#include "GetFriendMoney.h"
#include "List.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PvpAward.h"
#include "PvpAwardItem.h"
#include "PvpScene.h"
#include "RollImgBg.h"
#include "SocialMsg.h"
#include "StandinScenarioWriter.h"
#include "SwitchSeasonPanel.h"

namespace arenatest {
namespace {

using H = ArenaHubPlayer;

// The fixture for the hub tests. It puts the server clock, the configuration and the player's data
// under the test's control, then shows the real hub scene while the scenes behind its entries are
// placeholders. A test changes the data, calls setNow when the time matters, and then showHub,
// since the hub reads season, messages and pay as it is shown. The helpers that use ASSERT macros
// return void, as those macros demand, so their callers wrap them in ASSERT_NO_FATAL_FAILURE to
// stop as well.
class ArenaHubTest : public ArenaScreen {
protected:
    // One season in seconds. The count-down test reads seven days at a season's start, so this is
    // 7 * 86400 = 604800. It is 64-bit so that sums with the season's beginning do not overflow.
    static constexpr int64_t kPeriod = int64_t{H::kSeasonDays} * 86400;

    // Prepares data and scenes without showing the hub. The uid is the one the requests are
    // checked against, and the assist pay is cleared because a pay opens its own panel on showing
    // and would upset the tests that count pop-ups.
    void startHub() {
        ASSERT_NO_FATAL_FAILURE(start());
        H::fillHub(*data);
        data->m_stLoginParam.uid = kUid;
        data->m_stProfileExt.assistMoney = 0;
        SceneRegistry::registerScene(SCENE_PVP, [](CProject* p) { return new PvpScene(p); });
        // The scenes the hub opens stay placeholders, so their parameters are read.
        for (ESceneIndex index : {SCENE_SHOP, SCENE_RANK, SCENE_PERSONAL_MSG, SCENE_RANK_CONTEST, SCENE_PVP_RANK_SELECT,
                                  SCENE_SYMPOSIUM, SCENE_JIE_BIAO})
            SceneRegistry::registerScene(index, {});
        setNow(kServerBase);
    }
    // Server now becomes the second given; every list the hub asks for counts as fresh.
    void setNow(int64_t seconds) {
        // Server time is the client clock plus this offset. With the client clock at 5000 ms and
        // 1000 wanted, the offset becomes 995. The clock still runs on with the ticks afterwards.
        data->m_llServerTimeOffset = seconds - static_cast<int64_t>(screen.now() / 1000);
        freshAll();
    }
    // Stamps the four lists with the current server time, so it must run after the offset is set.
    // With old stamps the hub would send queries for which the test has queued no reply.
    void freshAll() {
        for (int kind : {REFRESH_PERSONAL_MSG, REFRESH_PROFILE_EXT, REFRESH_RANK_TAB1, REFRESH_JU_ZHEN})
            updateRefreshTime(*data, kind);
    }
    void setConf(const std::string& key, const std::string& value) { data->m_stConfData.commConf[key] = value; }
    // Reading through the index operator creates a missing entry with the value 0, so "never
    // stored" and "stored 0" look the same here.
    int32_t storedSeason() { return data->m_mapLocalConfig[PvpScene::kSeasonKey][PvpScene::kSeasonKeyId]; }

    PvpScene* hub() { return screen.currentScene<PvpScene>(SCENE_PVP); }
    // Shows the hub anew (leaving it first when it is on show), with the parameters given.
    PvpScene* showHub(const TScenePara* para = nullptr) {
        // The hub's opening steps run when it is entered, so a hub already on show is left for the
        // home scene first, with a tick to complete the change.
        if (hub() != nullptr) {
            screen.showScene(SCENE_HOME, nullptr, false);
            screen.tick();
        }
        // Clears an earlier message, so a toast read after this showing comes from this showing.
        hideToast();
        screen.showScene(SCENE_PVP, para, true);
        screen.tick();
        return hub();
    }
    // Every pop-up off the hub.
    void closePopups(PvpScene* h) {
        // Takes off whatever getPopComponent returns until the count is 0, so the order in which
        // the pop-ups were opened does not matter.
        while (h->getPopComponentsCount() > 0)
            h->removePopComponent(h->getPopComponent());
    }
    // Accepts null, as some labels and marks may not have been made yet; such a one counts as not
    // shown.
    static bool shown(Component* c) { return c != nullptr && c->isVisible(); }
    std::string okDialogText(SceneBase* scene) { return screen.joinedTexts(scene->m_pOkDialog); }
    // The tick after the tap lets the scene drop its dialog. Callers rely on the field being null
    // again, because the next check for a dialog would otherwise find this one.
    void closeOkDialog(SceneBase* scene) {
        StudioDialog* ok = scene->m_pOkDialog;
        ASSERT_NE(ok, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapSprite(ok, 1));
        screen.tick();
        EXPECT_EQ(scene->m_pOkDialog, nullptr);
    }
};

// ---- seasons --------------------------------------------------------------------

TEST_F(ArenaHubTest, Seasons) {
    ASSERT_NO_FATAL_FAILURE(startHub());
    const int64_t B = H::kSeasonBegin;
    {
        SCOPED_TRACE("the season number: before the beginning, the last second of season 0, season 1, season 3");
        data->m_stProfile.rankBattle.seasonAwardTaken = true;
        // The number is the count of whole periods since the beginning: 604799 / 604800 gives 0,
        // 604800 gives 1, and three periods and 5 seconds give 3. A clock 100 seconds early reads
        // 0 as well.
        const std::pair<int64_t, int32_t> rows[] = {
            {B - 100, 0}, {B + kPeriod - 1, 0}, {B + kPeriod, 1}, {B + 3 * kPeriod + 5, 3}};
        for (const auto& [now, season] : rows) {
            SCOPED_TRACE(now - B);
            // Each showing stores its season. Without the erase, the 1 stored by the third row
            // would bring the new-season notice in the fourth.
            data->m_mapLocalConfig.erase(PvpScene::kSeasonKey);
            setNow(now);
            PvpScene* h = showHub();
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->m_nCurSeason, season);
            EXPECT_EQ(storedSeason(), season) << "the season seen is stored";
            EXPECT_EQ(h->m_pSwitchSeasonPanel, nullptr) << "a player who never saw the hub gets no notice";
        }
        data->m_stProfile.rankBattle.seasonAwardTaken = false;
    }
    {
        SCOPED_TRACE("the award hint: more than two hours after the award's season ended, untaken, in a band");
        // Seasons count from 0, so the beginning plus n periods is the second at which season n -
        // 1 ends and season n starts.
        const int64_t ended = B + int64_t{H::kAwardSeason} * kPeriod;
        struct Row {
            const char* name;
            int64_t afterEnd;
            bool taken;
            int32_t lastRecord;
            bool hint;
        } rows[] = {
            {"7200 s after", 7200, false, H::kLastRecord, false},
            {"7201 s after", 7201, false, H::kLastRecord, true},
            {"taken", 7201, true, H::kLastRecord, false},
            {"the band's bottom", 7201, false, H::kBandMin, true},
            {"below every band", 7201, false, H::kBandMin - 1, false},
            {"the overlapping band's top", 7201, false, H::kOverlapMax, true},
            {"above every band", 7201, false, H::kOverlapMax + 1, false},
        };
        // The rows pin the edges: the wait is strict, so 7200 seconds is too early and 7201 is
        // enough, while a band includes both its lowest and its highest record.
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            setNow(ended + row.afterEnd);
            data->m_stProfile.rankBattle.seasonAwardTaken = row.taken;
            // The record matched against the award bands is scoreRank; the current season's record
            // is kept apart in score.
            data->m_stProfile.rankBattle.scoreRank = row.lastRecord;
            PvpScene* h = showHub();
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(shown(h->m_pSeasonAwardLabel), row.hint);
            EXPECT_EQ(shown(h->m_pSeasonAwardMark), row.hint);
            if (row.hint)
                EXPECT_EQ(text(h->m_pSeasonAwardLabel), "上季度奖励");
            // The condition is also asked directly, so that a wrong label can be told from a wrong
            // decision.
            EXPECT_EQ(h->showRoundAwardGet(), row.hint);
            closePopups(h);
        }
        // A band of the season another than the award's holds the record: no hint.
        data->m_stProfile.rankBattle.season = H::kPanelSeason + 5;
        // The clock moves along with the season number, so that the two-hour wait is over for that
        // season too.
        setNow(B + int64_t{H::kPanelSeason + 5} * kPeriod + 7201);
        PvpScene* h = showHub();
        EXPECT_FALSE(h->showRoundAwardGet()) << "no bands for that season";
        closePopups(h);
        // Puts the player's season and records back for the next block. The pay is cleared after
        // it, as everywhere in these tests, to keep the friend-assist panel from opening.
        H::addHubPlayer(*data);
        data->m_stProfileExt.assistMoney = 0;
    }
    {
        SCOPED_TRACE("the new-season notice in season 3: stored 0, 2 and 4");
        data->m_stProfile.rankBattle.score = 1100;
        // Only a stored season that is above 0 and below the current one brings the notice. A 4
        // stored in season 3 brings none, yet it is still overwritten with 3.
        const std::pair<int32_t, bool> rows[] = {{0, false}, {2, true}, {4, false}};
        for (const auto& [stored, notice] : rows) {
            SCOPED_TRACE(stored);
            setNow(B + 3 * kPeriod + 5);
            // Has to be set between setNow and showHub, because showing the hub replaces it with
            // the current season.
            data->m_mapLocalConfig[PvpScene::kSeasonKey][PvpScene::kSeasonKeyId] = stored;
            PvpScene* h = showHub();
            ASSERT_NE(h, nullptr);
            SwitchSeasonPanel* panel = h->m_pSwitchSeasonPanel;
            // The pointer alone does not tell: a panel made for an earlier row may still exist
            // while hidden, so it must also be among the hub's pop-ups.
            EXPECT_EQ(panel != nullptr && h->hasPopComponent(panel), notice);
            EXPECT_EQ(storedSeason(), 3);
            if (!notice)
                continue;
            ASSERT_NE(panel, nullptr);
            EXPECT_NE(screen.joinedTexts(panel).find("新赛季已开始，全员战绩重置"), std::string::npos);
            EXPECT_EQ(text(panel->m_pRecordLabel), "1100");
            EXPECT_EQ(text(panel->m_pLastRecordLabel), std::to_string(H::kLastRecord));
            // Its OK closes it.
            tapSprite(panel, SwitchSeasonPanel::kOkTag);
            EXPECT_FALSE(h->hasPopComponent(panel));
        }
        // The close button too, on a second showing with one copy of the labels.
        data->m_mapLocalConfig[PvpScene::kSeasonKey][PvpScene::kSeasonKeyId] = 1;
        // The stored 1 is below season 3, so the notice comes up again on a panel that has already
        // been filled once.
        PvpScene* h = showHub();
        SwitchSeasonPanel* panel = h->m_pSwitchSeasonPanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(h->hasPopComponent(panel));
        // Labels added to the old ones instead of replacing them would give ten.
        EXPECT_EQ(screen.findAll<StringItem>(panel).size(), 5u) << "the labels made anew, not added to";
        tapSprite(panel, SwitchSeasonPanel::kCloseTag);
        EXPECT_FALSE(h->hasPopComponent(panel));
    }
    {
        SCOPED_TRACE("a period of 0 or none: no season, no notice, no hint, nothing left of a season");
        for (const char* period : {"0", "", "-7"}) {
            SCOPED_TRACE(period);
            setConf(ORVLDef::RANKSEASON_PERIOD, period);
            // Thirty days after the beginning would be season 4 with periods of seven days, so the
            // 0 expected below comes from the period and not from the date.
            setNow(B + 30 * 86400);
            // A stored 2 would normally call for the notice; here it must be reset to 0 without
            // one.
            data->m_mapLocalConfig[PvpScene::kSeasonKey][PvpScene::kSeasonKeyId] = 2;
            PvpScene* h = showHub();
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->m_nCurSeason, 0);
            EXPECT_EQ(storedSeason(), 0);
            EXPECT_EQ(h->getPopComponentsCount(), 0) << "no notice";
            EXPECT_FALSE(shown(h->m_pSeasonAwardLabel));
            tapSprite(h, PvpScene::kTagAwards);
            EXPECT_TRUE(h->hasPopComponent(h->m_pAwardPanel));
            EXPECT_EQ(text(h->m_pAwardPanel->m_pCountdownLabel), "00天00:00");
            closePopups(h);
            // closePopups only takes the panel off the hub, so the panel's own hide is called as
            // well before the next period is tried.
            h->m_pAwardPanel->hide();
        }
        data->m_stConfData.commConf.erase(ORVLDef::RANKSEASON_PERIOD);
        // Built straight from the data and the configuration, without the hub, to check the
        // arithmetic alone with the period's entry erased.
        const ArenaSeason none = ArenaSeason::current(*data, *screen.root()->m_pConfigManager);
        EXPECT_FALSE(none.hasSeasons());
        EXPECT_EQ(none.number(), 0);
        EXPECT_FALSE(none.awardClaimable(-5));
        EXPECT_EQ(none.secondsLeft(), 0);
        // Numbers far out of range stay in range.
        ArenaSeason far;
        // The largest clock less a negative beginning does not fit in 64 bits, so the difference
        // must be limited before it is divided. Even then some 9.2e18 seconds over 86400 is about
        // 1.1e14 seasons, which has to be capped at INT32_MAX.
        far.now = INT64_MAX;
        far.begin = INT32_MIN;
        far.period = 86400;
        EXPECT_EQ(far.number(), INT32_MAX);
        // That season's end lies about 1.9e14 seconds on, which needs 64-bit arithmetic but is
        // still far before this clock.
        EXPECT_TRUE(far.awardClaimable(INT32_MAX));
        EXPECT_GE(far.secondsLeft(), 0);
        // The other end: the quotient is about -1.1e14 and is held at INT32_MIN. Even the lowest
        // season number ends after this clock, so nothing can be claimed, and the time left must
        // not turn negative with a negative difference.
        far.now = INT64_MIN;
        EXPECT_EQ(far.number(), INT32_MIN);
        EXPECT_FALSE(far.awardClaimable(INT32_MIN));
        EXPECT_GE(far.secondsLeft(), 0);
    }
}

// ---- the hub --------------------------------------------------------------------

TEST_F(ArenaHubTest, Hub) {
    ASSERT_NO_FATAL_FAILURE(startHub());
    PvpScene* h = showHub();
    ASSERT_NE(h, nullptr);
    {
        SCOPED_TRACE("the labels, the wage and the silver icon");
        EXPECT_EQ(text(h->m_pRecordLabel), std::to_string(A::kRecord));
        EXPECT_EQ(text(h->m_pRecordRankLabel), std::to_string(H::kRank));
        EXPECT_EQ(text(h->m_pRankLabel), std::to_string(H::kRank));
        EXPECT_EQ(text(h->m_pHonourLabel), std::to_string(H::kHonour));
        struct Row {
            const char* name;
            int passedOnMap5;
            int level;
            int32_t wage;
            bool label;
            std::string shows;
            bool icon;
        } rows[] = {
            {"a wage", 2, 30, 500, true, "银两 500", true},
            {"no wage", 2, 30, 0, true, "", false},
            {"map 5 stage 1 not passed", 1, 30, 500, false, "", false},
            {"below the arena's level", 2, H::kOpenLevel - 1, 500, false, "", false},
        };
        // The label needs a count of 2 on map 5, which means stage 1 is passed, and the arena's
        // level; the icon needs a wage above 0 as well. So a player without a wage keeps a visible
        // but empty label.
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            data->m_stProfile.pveStat.maps[5].passedCount = row.passedOnMap5;
            data->m_stProfile.avatarLvl = static_cast<int16_t>(row.level);
            data->m_stProfile.pvpWage = row.wage;
            // Redraws the hub in place, so the rows need not leave and enter it again.
            h->refresh();
            EXPECT_EQ(shown(h->m_pWageLabel), row.label);
            if (row.label)
                EXPECT_EQ(text(h->m_pWageLabel), row.shows);
            EXPECT_EQ(shown(h->m_pSilverIcon), row.icon);
        }
        // Refills the hub's data after the rows changed it, so the uid and the pay are set again
        // as in startHub.
        H::fillHub(*data);
        data->m_stLoginParam.uid = kUid;
        data->m_stProfileExt.assistMoney = 0;
        // Position 0 means not on the list. Both rank labels read this one entry, so both change
        // together.
        data->rankExtraByTab(1).position = 0;
        h->refresh();
        EXPECT_EQ(text(h->m_pRecordRankLabel), "未入榜");
        EXPECT_EQ(text(h->m_pRankLabel), "未入榜");
        data->rankExtraByTab(1).position = H::kRank;
    }
    {
        SCOPED_TRACE("the dots and the home's checks");
        struct Row {
            int32_t freeLeft;
            int passedOnMap8;
            int32_t challenges;
            bool robbery, contest;
        } rows[] = {{1, 2, 3, true, true}, {0, 2, 3, false, true}, {0, 1, 3, false, false}, {2, 2, 0, true, false}};
        // The robbery dot needs a free refresh. The contest dot needs a count of 2 on map 8 and a
        // challenge left, so the last row has the map but no dot for want of challenges.
        for (const Row& row : rows) {
            SCOPED_TRACE(std::to_string(row.freeLeft) + "/" + std::to_string(row.passedOnMap8) + "/" +
                         std::to_string(row.challenges));
            data->m_stRankBattleInfo.freeRefreshesLeft = row.freeLeft;
            data->m_stProfile.pveStat.maps[8].passedCount = row.passedOnMap8;
            data->m_stProfile.rank.challengesLeft = row.challenges;
            // Both checks are static and take no hub, so another scene can ask them; the hub's
            // dots must give the same answer.
            EXPECT_EQ(PvpScene::checkJieBiao(), row.robbery);
            EXPECT_EQ(PvpScene::checkPvpRank(), row.contest);
            h->refresh();
            EXPECT_EQ(shown(h->m_pRobberyDot), row.robbery);
            EXPECT_EQ(shown(h->m_pRankContestDot), row.contest);
            h->setFlagAction();
            // The flag depends on the map alone: it stays in the last row, where no challenge is
            // left.
            EXPECT_EQ(shown(h->m_pFlagAnim), row.passedOnMap8 == 2) << "the flag after map 8 stage 1";
        }
        // The dots sit on their entries.
        CABase* robbery = h->getBaseInLayout(1, PvpScene::kRobberyEntryBase);
        CABase* contest = h->getBaseInLayout(1, PvpScene::kRankContestEntryBase);
        ASSERT_NE(robbery, nullptr);
        ASSERT_NE(contest, nullptr);
        // The place is an offset from the entry's own base in the layout, so a dot moves along
        // when the entry is moved.
        EXPECT_EQ(h->m_pRobberyDot->getX(), robbery->getX() + 172);
        EXPECT_EQ(h->m_pRobberyDot->getY(), robbery->getY() + 32);
        EXPECT_EQ(h->m_pRankContestDot->getX(), contest->getX() + 13);
        EXPECT_EQ(h->m_pRankContestDot->getY(), contest->getY() + 39);
        H::addHubPlayer(*data);
        data->m_stProfileExt.assistMoney = 0;
        data->m_stRankBattleInfo.freeRefreshesLeft = A::kFreeLeft;
    }
    {
        SCOPED_TRACE("new messages: one shows 1, none hides the icon and the count");
        h = showHub();
        EXPECT_TRUE(shown(h->m_pMsgIcon));
        EXPECT_TRUE(shown(h->m_pMsgCountLabel));
        EXPECT_EQ(text(h->m_pMsgCountLabel), "1");
        for (auto& record : data->m_vMsgRecordsByKind[1])
            record.awardId = 0;
        // A message counts as new through its awardId. With that set to 0 in the records of kind
        // 1, the recount finds none.
        h->setMsgFlag();
        EXPECT_FALSE(shown(h->m_pMsgIcon));
        EXPECT_FALSE(shown(h->m_pMsgCountLabel));
        H::addHubPlayer(*data);
        data->m_stProfileExt.assistMoney = 0;
    }
    {
        SCOPED_TRACE("the pointer of the feature-open notice: shown with arg 1, hidden without parameters");
        TScenePara notice;
        notice.arg = 1;
        EXPECT_TRUE(shown(showHub(&notice)->m_pOpenPointer));
        TScenePara other;
        other.arg = 2;
        // This showing must follow the one with arg 1: it neither shows nor hides the pointer, so
        // what is seen is the state left before. Only a showing without parameters hides it.
        EXPECT_TRUE(shown(showHub(&other)->m_pOpenPointer)) << "another arg leaves it";
        EXPECT_FALSE(shown(showHub()->m_pOpenPointer));
    }
    {
        SCOPED_TRACE("taps");
        struct Row {
            const char* name;
            std::function<void()> setup;
            int tag;
            ESceneIndex scene; // 0: stays
            int arg, arg2;
            std::string toast;
        } rows[] = {
            {"home", [] {}, 0, SCENE_HOME, 0, 0, ""},
            {"shop", [] {}, 6, SCENE_SHOP, 4, 0, ""},
            {"messages", [] {}, 7, SCENE_PERSONAL_MSG, 0, 0, ""},
            {"robbery", [] {}, 9, SCENE_JIE_BIAO, 0, 0, ""},
            {"robbery before map 5 stage 2", [&] { data->m_stProfile.pveStat.maps[5].passedCount = 2; }, 9,
             static_cast<ESceneIndex>(0), 0, 0, "落霞镇-2关剧情开启，镖局中可通过劫镖赚取荣誉"},
            {"leaderboards", [] {}, 10, SCENE_RANK, 1, 0, ""},
            {"rank contest before map 8 stage 1", [&] { data->m_stProfile.pveStat.maps[8].passedCount = 1; }, 11,
             static_cast<ESceneIndex>(0), 0, 0, "峨眉金顶-1开启，可争夺各门派掌门之位"},
            {"rank contest without a sect", [] {}, 11, SCENE_PVP_RANK_SELECT, 0, 0, ""},
            {"rank contest in a sect", [&] { data->m_stProfile.rank.sectId = 5; }, 11, SCENE_RANK_CONTEST, 0, 5, ""},
            {"tournament", [] {}, 12, SCENE_SYMPOSIUM, 0, 0, ""},
        };
        // For each row the player is reset, the setup changes one thing, the hub is shown and the
        // tag tapped. The reset keeps a change such as sect 5 from reaching the next row.
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            H::addHubPlayer(*data);
            data->m_stProfileExt.assistMoney = 0;
            row.setup();
            h = showHub();
            ASSERT_NE(h, nullptr);
            const auto before = history();
            tapSprite(h, row.tag);
            // A refused entry must do two things: leave the same hub on show and tell the player
            // by a toast when it opens.
            if (row.scene == 0) {
                EXPECT_EQ(hub(), h) << "the hub stays";
                EXPECT_EQ(toast(), row.toast);
                continue;
            }
            // This local hides the fixture's helper of the same name for the rest of the loop
            // body, which is why the checks on the message icon below call isVisible themselves.
            PlaceholderScene* shown = placeholder();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getSceneIndex(), row.scene);
            EXPECT_EQ(shown->getShownPara().arg, row.arg);
            // Only the rank contest uses the second argument: it carries the sect's id, 5 in that
            // row.
            EXPECT_EQ(shown->getShownPara().arg2, row.arg2);
            EXPECT_EQ(history().size(), before.size() + 1) << "pushed";
            // The icon and the count go out as the messages are opened, without waiting for a
            // reply. The hub is no longer the current scene here but its object is still there to
            // be read.
            if (row.tag == PvpScene::kTagMessages) {
                EXPECT_FALSE(h->m_pMsgIcon->isVisible());
                EXPECT_FALSE(h->m_pMsgCountLabel->isVisible());
            }
        }
        H::addHubPlayer(*data);
        data->m_stProfileExt.assistMoney = 0;
        h = showHub();
        tapSprite(h, PvpScene::kTagAwards);
        EXPECT_TRUE(h->hasPopComponent(h->m_pAwardPanel)) << "tag 5: the award panel";
        tapSprite(h->m_pAwardPanel, PvpAward::kCloseTag);
        EXPECT_FALSE(h->hasPopComponent(h->m_pAwardPanel));
        // Tag 8 collects the wage, tag 14 (shown with the hint) claims the award.
        queue(standin::bareReply(CMD_PVP_MONEY, ORVL::TDataNotify(), 0, true));
        queue(standin::recordReply(CMD_PVP_SEASON_AWARD, ORVL::TGetMatrixSeasonAwardParamOut(), 0, true));
        for (const auto& [tag, cmd] : {std::pair<int, uint32_t>{8, CMD_PVP_MONEY}, {14, CMD_PVP_SEASON_AWARD}}) {
            SCOPED_TRACE(tag);
            const size_t before = sent(cmd);
            tapSprite(h, tag);
            ASSERT_TRUE(answered(cmd, before + 1));
            // Both requests are read as the award's record, as only the uid is looked at.
            EXPECT_EQ(lastRecord<ORVL::TGetMatrixSeasonAwardParamIn>(cmd).uid, std::to_string(kUid));
            // The claim can open the award panel, which would lie over the hub for the next tap.
            closePopups(h);
        }
    }
    {
        SCOPED_TRACE(
            "opening: 94 and 110 when stale, 71 for tab 1 when stale, 61 without the waiting dialog when stale");
        H::addHubPlayer(*data);
        data->m_stProfileExt.assistMoney = 0;
        const uint32_t cmds[] = {CMD_READ_MSG, CMD_PROFILE_DB_EX, CMD_GET_RANK_LIST, CMD_JU_ZHEN};
        // A snapshot of how often each of the four queries has been sent, in the order of cmds, so
        // that whole rounds can be compared at once.
        auto counts = [&] {
            std::vector<size_t> out;
            for (uint32_t cmd : cmds)
                out.push_back(sent(cmd));
            return out;
        };
        h = showHub();
        // Lets requests still on their way finish before the counts are taken as the base for the
        // comparison.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return !screen.root()->m_pProtocolTransfer->isBusy(); }));
        const std::vector<size_t> fresh = counts();
        h = showHub();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return !screen.root()->m_pProtocolTransfer->isBusy(); }));
        EXPECT_EQ(counts(), fresh) << "nothing asked while everything is fresh";

        ORVL::TProfileExtDb ext;
        // The pay comes only with this reply. The player has none when the hub is shown, so the
        // panel seen later was opened by the reply.
        ext.assistMoney = H::kAssistPay;
        ORVL::TGetRankListParamOut ranks;
        ranks.myRank.position = 7;
        queue(standin::recordReply(CMD_READ_MSG, ORVL::TReadMsgParamOut(), 0, true));
        queue(standin::bareReply(CMD_PROFILE_DB_EX, ext, 0, true));
        queue(standin::recordReply(CMD_GET_RANK_LIST, ranks, 0, true));
        queue(standin::juZhenReply(CMD_JU_ZHEN, standin::playArenaBoard(), ORVL::fixtures::arenaBoardOwners()));
        for (int kind : {REFRESH_PERSONAL_MSG, REFRESH_PROFILE_EXT, REFRESH_RANK_TAB1, REFRESH_JU_ZHEN})
            *refreshStamp(*data, kind) = 0;
        // The stamps are 0 now, which makes all four lists stale, so this showing asks for each of
        // them.
        h = showHub();
        EXPECT_EQ(h->m_pWaitingDialog, nullptr) << "none of them with the waiting dialog";
        // Equality with these counts means exactly one more request of each kind; a query sent
        // twice would never match.
        std::vector<size_t> want = fresh;
        for (size_t& n : want)
            ++n;
        // A request is counted when it is sent, before its reply is handled. Waiting for an idle
        // connection and an empty queue as well makes sure that the replies have come in.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] {
            return counts() == want && !screen.root()->m_pProtocolTransfer->isBusy() &&
                   screen.root()->m_pProtocolTransfer->queuedCount() == 0;
        }));
        screen.tick(2);
        const int32_t now = data->getServerNow();
        EXPECT_EQ(*refreshStamp(*data, REFRESH_JU_ZHEN), now) << "61 stamps kind 10";
        EXPECT_EQ(*refreshStamp(*data, REFRESH_RANK_TAB1), now) << "71 stamps kind 1";
        EXPECT_EQ(*refreshStamp(*data, REFRESH_PROFILE_EXT), now) << "110 stamps kind 15";
        EXPECT_EQ(text(h->m_pRankLabel), "7") << "71 redraws";
        // The reply carried no messages, so the new one from before must be gone.
        EXPECT_FALSE(shown(h->m_pMsgIcon)) << "94 redraws the messages";
        EXPECT_TRUE(h->hasPopComponent(h->m_pFriendMoneyPanel)) << "110 brings a pay: the pay panel";
        closePopups(h);
        data->rankExtraByTab(1).position = H::kRank;
    }
    {
        SCOPED_TRACE("the friend-assist pay panel: shown with a pay, tag 1 collects (120) and hides, tag 3 hides");
        // This time the pay is in the data beforehand, so the showing itself opens the panel
        // without a query.
        data->m_stProfileExt.assistMoney = H::kAssistPay;
        h = showHub();
        GetFriendMoney* pay = h->m_pFriendMoneyPanel;
        ASSERT_TRUE(h->hasPopComponent(pay));
        // The panel hands its taps to the hub, which sends the request for collecting.
        EXPECT_EQ(pay->getActionListener(), h);
        const std::string texts = screen.joinedTexts(pay);
        EXPECT_NE(texts.find("当家的，这是昨日协助好友的酬劳"), std::string::npos);
        EXPECT_EQ(text(pay->m_pPayLabel), std::to_string(H::kAssistPay));
        tapSprite(pay, GetFriendMoney::kCloseTag);
        EXPECT_FALSE(h->hasPopComponent(pay));
        // Closing sends nothing and leaves the pay in place, so the panel opens again on the next
        // showing.
        EXPECT_EQ(sent(CMD_GET_FRIEND_HELP_MONEY), 0u);

        ORVL::TGetAssistFriendMoneyParamOut collected;
        collected.assistMoney = H::kAssistPay;
        queue(standin::recordReply(CMD_GET_FRIEND_HELP_MONEY, collected, 0, true));
        h = showHub();
        ASSERT_TRUE(h->hasPopComponent(pay));
        tapSprite(pay, GetFriendMoney::kCollectTag);
        EXPECT_FALSE(h->hasPopComponent(pay));
        ASSERT_TRUE(answered(CMD_GET_FRIEND_HELP_MONEY, 1));
        EXPECT_EQ(lastRecord<ORVL::TGetAssistFriendMoneyParamIn>(CMD_GET_FRIEND_HELP_MONEY).uid, std::to_string(kUid));
        EXPECT_EQ(toast(), "获得3000好友协助酬劳银两");
        // The reply clears the stored pay; otherwise the next showing would offer it again.
        EXPECT_EQ(data->m_stProfileExt.assistMoney, 0);
        h = showHub();
        EXPECT_FALSE(h->hasPopComponent(pay)) << "no pay, no panel";
    }
    {
        SCOPED_TRACE("replies");
        // Calls the hub's request method directly instead of tapping, so no button has to be
        // visible. It waits for one request more than were sent before, and the hub is captured by
        // reference, so the one shown below is used.
        auto reply = [&](uint32_t cmd, const standin::ScenarioEntry& answer) {
            queue(answer);
            const size_t before = sent(cmd);
            if (cmd == CMD_PVP_MONEY)
                h->onRequestPvpMoney();
            else if (cmd == CMD_PVP_SEASON_AWARD)
                h->onRequestPvpSeaonAward();
            else
                h->onRequestGetFriendHelpMoney();
            ASSERT_TRUE(answered(cmd, before + 1)) << cmd;
        };
        h = showHub();
        data->m_stProfile.pvpWage = 500;
        ASSERT_NO_FATAL_FAILURE(reply(CMD_PVP_MONEY, standin::bareReply(CMD_PVP_MONEY, ORVL::TDataNotify(), 0, true)));
        EXPECT_EQ(toast(), "你获得了500银两,提升镖局等级及战绩能获取更多工钱");
        // The toast names the wage of 500 before it is set to 0, so a second reply finds nothing
        // to announce.
        EXPECT_EQ(data->m_stProfile.pvpWage, 0);
        EXPECT_FALSE(shown(h->m_pSilverIcon)) << "redrawn";
        // The next check expects no toast, so the first one must be gone.
        hideToast();
        ASSERT_NO_FATAL_FAILURE(reply(CMD_PVP_MONEY, standin::bareReply(CMD_PVP_MONEY, ORVL::TDataNotify(), 0, true)));
        EXPECT_EQ(toast(), "") << "no wage: only a redraw";

        ASSERT_NO_FATAL_FAILURE(
            reply(CMD_GET_FRIEND_HELP_MONEY,
                  standin::recordReply(CMD_GET_FRIEND_HELP_MONEY, ORVL::TGetAssistFriendMoneyParamOut(), 0, true)));
        EXPECT_EQ(toast(), "当前暂无协助酬劳");
        hideToast();

        // 822 from any request clears the pay, then shows the error text.
        data->m_stProfileExt.assistMoney = H::kAssistPay;
        // Sent as the answer to the wage request on purpose: the code clears the assist pay
        // whichever request it answers.
        ASSERT_NO_FATAL_FAILURE(reply(
            CMD_PVP_MONEY, standin::bareReply(CMD_PVP_MONEY, ORVL::TDataNotify(), PvpScene::kCodeNoAssistPay, true)));
        EXPECT_EQ(data->m_stProfileExt.assistMoney, 0);
        ASSERT_NE(h->m_pOkDialog, nullptr);
        EXPECT_NE(okDialogText(h).find("操作失败，错误码：822"), std::string::npos) << okDialogText(h);
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(h));
        // Another code shows its text and changes nothing.
        data->m_stProfileExt.assistMoney = H::kAssistPay;
        // Both amounts are above 0, so a handler that cleared either of them on this error would
        // be caught.
        data->m_stProfile.pvpWage = 500;
        ASSERT_NO_FATAL_FAILURE(
            reply(CMD_PVP_MONEY, standin::bareReply(CMD_PVP_MONEY, ORVL::TDataNotify(), A::kErrorCode, true)));
        EXPECT_EQ(data->m_stProfileExt.assistMoney, H::kAssistPay);
        EXPECT_EQ(data->m_stProfile.pvpWage, 500);
        ASSERT_NE(h->m_pOkDialog, nullptr);
        EXPECT_NE(okDialogText(h).find("体力不足"), std::string::npos) << okDialogText(h);
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(h));
        data->m_stProfileExt.assistMoney = 0;

        // 66: each award of the band as an item award resolved to its kind, in full.
        ORVL::TGetMatrixSeasonAwardParamOut claimed;
        // The counts 3, 1 and 6 must come through unchanged, while type and id are replaced by
        // those of the award each entry stands for.
        claimed.seasonAward.awards = {confAward(7, H::kEquipAward, 3), confAward(0, H::kBeautyAward, 1),
                                      confAward(0, H::kItemAward, 6)};
        // Only the first entry has this value, to show that it is carried over and does not spread
        // to the others.
        claimed.seasonAward.awards[0].param2 = 9;
        ASSERT_NO_FATAL_FAILURE(
            reply(CMD_PVP_SEASON_AWARD, standin::recordReply(CMD_PVP_SEASON_AWARD, claimed, 0, true)));
        EXPECT_TRUE(data->m_stProfile.rankBattle.seasonAwardTaken);
        CCommAwardPanel* awards = h->m_pCommAwardPanel;
        ASSERT_NE(awards, nullptr);
        EXPECT_TRUE(h->hasPopComponent(awards));
        EXPECT_EQ(awards->m_eTitle, 1);
        std::vector<ORVL::TAwardCF> shownAwards;
        // The panel lays its awards out in lines with several places each. Places without an award
        // are hidden, so only visible ones are gathered, in the order they are shown.
        for (Component* row : awards->m_pList->getList())
            for (CAwardItem* item : dynamic_cast<CAwardLineItem*>(row)->m_vItems)
                if (item->isVisible())
                    shownAwards.push_back(item->getAwardData());
        // Stops the test here if the number is wrong, as the loop below reads three entries by
        // index.
        ASSERT_EQ(shownAwards.size(), 3u);
        const int32_t want[3][4] = {{ORVL::AWARD_EQUIP, 12, 3, 9}, {ORVL::AWARD_BEAUTY, 1002, 1, 0}, {1, 13, 6, 0}};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shownAwards[i].type, want[i][0]);
            EXPECT_EQ(shownAwards[i].id, want[i][1]);
            EXPECT_EQ(shownAwards[i].count, want[i][2]);
            EXPECT_EQ(shownAwards[i].param2, want[i][3]);
            EXPECT_EQ(shownAwards[i].param4, 10000);
        }
        EXPECT_FALSE(shown(h->m_pSeasonAwardLabel)) << "redrawn: the award is taken";
        closePopups(h);
    }
    {
        SCOPED_TRACE("drifting sprites: at most six; one at x 200 fades on the call after its 36th move (18th at "
                     "speed 2) and goes at x 129 or less");
        h = showHub();
        ASSERT_FALSE(h->m_vRollSprites.empty());
        for (int speed : {1, 2}) {
            SCOPED_TRACE(speed);
            CSprite* sprite = h->m_vRollSprites.front();
            // Marked, as another sprite may take its address once it is gone.
            const int kMark = 2, mark = 40 + speed;
            sprite->setIntValue(kMark, mark);
            sprite->setX(200);
            // Int value 0 holds the sprite's speed and int value 1 tells whether it is fading;
            // both are set so that each round starts alike.
            sprite->setIntValue(0, speed);
            sprite->setIntValue(1, 0);
            // The address is compared first, so the mark is read only from a sprite still in the
            // list and a deleted one is never touched.
            auto alive = [&] {
                return std::any_of(h->m_vRollSprites.begin(), h->m_vRollSprites.end(),
                                   [&](CSprite* s) { return s == sprite && s->getIntValue(kMark) == mark; });
            };
            // From 200 down to 164 is 36 steps at speed 1 and 18 at speed 2.
            const int moves = (200 - 164) / speed;
            int calls = 0;
            for (; calls < moves; ++calls) {
                h->updataAnmaition(0.05f);
                ASSERT_LE(h->m_vRollSprites.size(), PvpScene::kMaxDrifting);
                ASSERT_TRUE(alive());
                EXPECT_EQ(sprite->getIntValue(1), 0) << "not fading after move " << calls + 1;
            }
            EXPECT_EQ(sprite->getX(), 164);
            // The last move ended exactly at 164 without fading. The limit is looked at on the
            // following call, which sets the flag.
            h->updataAnmaition(0.05f);
            EXPECT_EQ(sprite->getIntValue(1), 1) << "fading on the call after the last move";
            int gone = 0;
            // The limit of 200 calls ends the loop if the sprite never goes; about 35 are enough
            // at speed 1.
            while (alive() && gone < 200) {
                // Position plus speed is where the sprite stood before its last move, so it may be
                // seen once at or below 129 but not twice. At speed 2, 130 goes to 128 and passes
                // with 130; at 126 it would fail with 128.
                ASSERT_GT(sprite->getX() + speed, 129) << "it went once at 129 or less";
                h->updataAnmaition(0.05f);
                ASSERT_LE(h->m_vRollSprites.size(), PvpScene::kMaxDrifting);
                ++gone;
            }
            EXPECT_FALSE(alive());
            h->updataAnmaition(0.05f);
            EXPECT_EQ(h->m_vRollSprites.size(), PvpScene::kMaxDrifting) << "a new one in its place";
        }
        // A cloud past the right edge comes back from the left, faded.
        CSprite* cloud = h->m_pCloud[0];
        // One step short of the edge: the first call brings the cloud exactly to the width, where
        // it still stays, and the next one puts it back at 0, fully transparent.
        cloud->setX(h->getWidth() - h->m_nCloudSpeed[0]);
        h->moveCloud(0.04f);
        EXPECT_EQ(cloud->getX(), h->getWidth());
        h->moveCloud(0.04f);
        EXPECT_EQ(cloud->getX(), 0);
        EXPECT_EQ(cloud->getAlpha(), 0.0f);
    }
    {
        SCOPED_TRACE("the rolling strip: it moves on every third handle of any strip and wraps");
        // The copy belongs to the test, which deletes it at the end of the block.
        CSprite* road = copyProjectSprite(project, 715);
        ASSERT_NE(road, nullptr);
        for (int direction : {MOVING_LEFT, MOVING_RIGHT}) {
            SCOPED_TRACE(direction);
            RollImgBg strip(road, 100, direction);
            strip.setSize(100, 400);
            ASSERT_EQ(strip.m_vItems.size(), 4u);
            // Two calls without startMoving must not move the strip.
            strip.handle(0.0f);
            strip.handle(0.0f);
            EXPECT_EQ(strip.m_vItems.front()->getX(), 0) << "stopped after construction";
            strip.startMoving();
            std::vector<int> moved;
            for (int call = 0; call < 9; ++call) {
                // A wrap can change which copy is first, so a move is noticed by any of three
                // signs: another first copy, a new x of the old one, or a new sum of both ends'
                // positions.
                const int before = strip.m_vItems.back()->getX() + strip.m_vItems.front()->getX();
                CAction* first = strip.m_vItems.front();
                const int x = first->getX();
                strip.handle(0.0f);
                if (strip.m_vItems.front() != first || first->getX() != x ||
                    before != strip.m_vItems.back()->getX() + strip.m_vItems.front()->getX())
                    moved.push_back(call);
            }
            // Nine calls hold three moves wherever the count of three stands at the start. As that
            // count is shared by the strips, the first move may come on call 0, 1 or 2, so only
            // the gaps are checked.
            ASSERT_EQ(moved.size(), 3u);
            EXPECT_EQ(moved[1] - moved[0], 3);
            EXPECT_EQ(moved[2] - moved[1], 3);
        }
        // Direction 1 (left) at the strip's width a step: the first copy wraps to the far end.
        RollImgBg strip(road, 100, MOVING_LEFT);
        strip.setSize(100, 400);
        strip.startMoving();
        // Kept as a copy, because the strip reorders its own list when a piece wraps.
        std::vector<CAction*> order = strip.m_vItems;
        std::vector<int> xs;
        for (CAction* c : order)
            xs.push_back(c->getX());
        // Runs up to the first move, which may take up to three calls for the same reason.
        while (strip.m_vItems.front()->getX() == xs[0] && strip.m_vItems.front() == order[0])
            strip.handle(0.0f);
        EXPECT_EQ(strip.m_vItems.back(), order[0]) << "the first copy went to the end";
        // The first copy takes the step of 100 to the left and then jumps by the width of all
        // four. With copies 100 wide, 0 becomes -100 and then 300, while the second copy only
        // takes the step.
        EXPECT_EQ(order[0]->getX(), xs[0] - 100 + 4 * order[0]->getWidth());
        EXPECT_EQ(order[1]->getX(), xs[1] - 100);
        delete road;
    }
}

// ---- the season award panel -----------------------------------------------------

TEST_F(ArenaHubTest, AwardPanel) {
    ASSERT_NO_FATAL_FAILURE(startHub());
    PvpScene* h = showHub();
    ASSERT_NE(h, nullptr);
    PvpAward* panel = h->m_pAwardPanel;
    {
        SCOPED_TRACE("the rows: one per band of the profile's season, built once");
        ASSERT_EQ(panel->m_vItems.size(), H::kPanelBands);
        EXPECT_EQ(panel->m_pList->getList().size(), H::kPanelBands);
        EXPECT_EQ(text(panel->m_vItems[0]->m_pRangeLabel), "1000 ~ 1199");
        EXPECT_EQ(text(panel->m_vItems[1]->m_pRangeLabel), "1200 ~ 1499");
        // White is written here as the unsigned 4294967295, but the names' colours are printed
        // signed: the -26317 below is 0xFFFF9933. The piece ends in the x that stands before the
        // count.
        const std::string white = "[meta fontSize=\"18\" fontColor=\"4294967295\" /] x";
        EXPECT_EQ(text(panel->m_vItems[0]->m_pAwardLabel[0]),
                  "[meta fontSize=\"18\" fontColor=\"-26317\" /]感悟丹" + white + "5");
        const int32_t swordColour = screen.root()->m_pConfigManager->getEquipmentColor(A::kSwordId);
        EXPECT_EQ(text(panel->m_vItems[0]->m_pAwardLabel[1]), metaTag(18, swordColour) + "青锋剑" + white + "1")
            << "equipment counts one";
        const int32_t beautyColour = ConfigManager::getColorByLevel(4);
        EXPECT_EQ(text(panel->m_vItems[0]->m_pAwardLabel[2]), metaTag(18, beautyColour) + "小昭" + white + "1")
            << "the beauty's quality level's colour";
        // The panel and the line above may take the colour from the same function, so the value
        // itself is fixed here once.
        EXPECT_EQ(beautyColour, static_cast<int32_t>(0xFFC12FDBu));
        const int32_t generalColour = screen.root()->m_pConfigManager->getPetNameColor(3, 0);
        EXPECT_EQ(text(panel->m_vItems[1]->m_pAwardLabel[0]), metaTag(18, generalColour) + "令狐冲" + white + "1");
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // The icons' places follow one another in the layout, so icon i belongs to the base
            // kFirstIconBase + i.
            CABase* iconBase =
                panel->m_vItems[0]->getBaseInLayout(0, PvpAwardItem::kFirstIconBase + static_cast<int>(i));
            ASSERT_NE(panel->m_vItems[0]->m_pAwardIcon[i], nullptr);
            EXPECT_TRUE(sameBounds(panel->m_vItems[0]->m_pAwardIcon[i], iconBase));
        }
        // A band of four awards shows the row's three places.
        EXPECT_NE(panel->m_vItems[2]->m_pAwardLabel[2], nullptr);
        // Counts all text items of the row; a fourth award drawn in it would make six.
        int labels = 0;
        for (int i = 0; i < panel->m_vItems[2]->getComponentsCount(); ++i)
            labels += dynamic_cast<StringItem*>(panel->m_vItems[2]->getComponent(i)) != nullptr ? 1 : 0;
        EXPECT_EQ(labels, 5) << "the key, the band and three names";
        // The configuration changing later does not rebuild them.
        data->m_stConfData.rankBattleAwardsBySeason.clear();
        // The hub is left and entered again with the award table empty; the same panel must come
        // back with its rows intact.
        h = showHub();
        EXPECT_EQ(h->m_pAwardPanel, panel);
        EXPECT_EQ(panel->m_vItems.size(), H::kPanelBands);
    }
    {
        SCOPED_TRACE("the count-down while shown");
        const int64_t B = H::kSeasonBegin;
        // Season 4 ends here, and the times in the rows all lie within that season, the third
        // exactly at its start.
        const int64_t end = B + 5 * kPeriod;
        struct Row {
            int64_t now;
            const char* shows;
        } rows[] = {
            {end - (3 * 86400 + 5 * 3600 + 7 * 60), "03天05:07"},
            {end - (3 * 86400 + 5 * 3600 + 7 * 60 + 59), "03天05:07"},
            {B + 4 * kPeriod, "07天00:00"},
            {end - 59, "00天00:00"},
        };
        // The display drops the seconds and does not round: 5 hours, 7 minutes and 59 seconds
        // still read 05:07, and the last 59 seconds read 00:00.
        for (const Row& row : rows) {
            SCOPED_TRACE(row.shows);
            setNow(row.now);
            h = showHub();
            // Showing the hub may open a notice, which would lie over the entry tapped next.
            closePopups(h);
            tapSprite(h, PvpScene::kTagAwards);
            ASSERT_TRUE(h->hasPopComponent(panel));
            EXPECT_EQ(text(panel->m_pCountdownLabel), row.shows);
            tapSprite(panel, PvpAward::kCloseTag);
            EXPECT_FALSE(h->hasPopComponent(panel));
        }
        // Redrawn every second while shown: with the server clock a minute on, within a second.
        setNow(end - (2 * 3600 + 10 * 60 + 30));
        h = showHub();
        closePopups(h);
        tapSprite(h, PvpScene::kTagAwards);
        EXPECT_EQ(text(panel->m_pCountdownLabel), "00天02:10");
        // From 2:10:30 left, a minute on gives 2:09:30. The spare half minute keeps the time that
        // passes while ticking from crossing into another minute.
        data->m_llServerTimeOffset += 60;
        // Allows for one redraw interval of a second and a little more.
        ASSERT_TRUE(screen.tickWithin(1100, [&] { return text(panel->m_pCountdownLabel) == "00天02:09"; }));
        // Tag 4 closes it and the count-down stops.
        tapSprite(panel, PvpAward::kCloseTag);
        EXPECT_FALSE(h->hasPopComponent(panel));
        EXPECT_FALSE(panel->m_bCounting);
        const std::string stopped = text(panel->m_pCountdownLabel);
        // An hour's jump would change the text at once if anything still redrew it.
        data->m_llServerTimeOffset += 3600;
        // The condition is never met, so this runs the full 2000 ms, long enough for more than one
        // redraw.
        screen.tickWithin(2000, [] { return false; });
        EXPECT_EQ(text(panel->m_pCountdownLabel), stopped) << "not redrawn while hidden";
        // A negative time reads as zero, and days are padded to two digits but not cut when they
        // need three.
        EXPECT_EQ(PvpAward::countdownText(-5), "00天00:00");
        EXPECT_EQ(PvpAward::countdownText(int64_t{123} * 86400), "123天00:00");
    }
}

} // namespace
} // namespace arenatest
