// The player model's own bookkeeping: initial values, request ids, the server
// clock under the test clock, module versions and the tab-ordered rank lists.
#include "CommData.h"

#include <gtest/gtest.h>

#include "app_os.h"
#include "fake_clock.h"

namespace tessel {
namespace {

using lumora_test::FakeClock;

// Fixture that freezes the local clock at 1700000000 seconds. The server time is computed as local
// time plus an offset, so without this the clock checks would drift.
class CommDataTest : public ::testing::Test {
protected:
    FakeClock testClock{1700000000000ULL};
};

TEST_F(CommDataTest, FreshModelHoldsItsInitialValues) {
    CommData d;
    EXPECT_EQ(d.m_pProtocolData, nullptr);
    EXPECT_EQ(d.m_nCurrentMapId, 1);
    EXPECT_EQ(d.m_nStageScreenMapId, 1);
    // The level starts at -1 and not 0, so that "none yet" stays distinct from a level numbered 0.
    EXPECT_EQ(d.m_nPveOpenLevel, -1);
    EXPECT_TRUE(d.m_stSetting.soundOn);
    EXPECT_TRUE(d.m_stSetting.musicOn);
    EXPECT_TRUE(d.m_bPlatesFlag);
    EXPECT_TRUE(d.m_bPetRenewFirst);
    EXPECT_TRUE(d.m_bMolestNeedFight);
    EXPECT_FALSE(d.m_stLeagueQuickSetting.enabled);
    EXPECT_EQ(d.m_stLeagueQuickSetting.value1, 1);
    EXPECT_EQ(d.m_stLeagueQuickSetting.value2, 0);
    EXPECT_EQ(d.m_stLeagueQuickSetting.value3, 0);
    EXPECT_FALSE(d.m_bShowingOwnTeam);
    EXPECT_FALSE(d.m_bLevelUp);
    EXPECT_FALSE(d.m_stPendingSkillUp.done);
    // Numbers that must start at 0 are gathered in one list, stamps among them. A plain member
    // left without an initial value would hold garbage that may happen to be 0 in one run and not
    // in the next.
    const int32_t zeroes[] = {d.m_nModuleConfigStage,
                              d.m_nServerTime,
                              d.m_nZoneId,
                              d.m_nStampBeauty,
                              d.m_nStampRankActive,
                              d.m_nStampAchievement,
                              d.m_nPendingPowerGain,
                              d.m_nDailyVitValue,
                              d.m_nDailyVitGain,
                              d.m_nLeagueMsgIndex,
                              d.m_nCityBattleCityId,
                              d.m_stYuanBaoStatus.yuanBao,
                              d.m_stProfileBrief.nextLevelExp,
                              d.m_stWorldMsgInfo.m_nRefreshTime,
                              d.m_stGuideJump.returnScene};
    for (int32_t v : zeroes)
        EXPECT_EQ(v, 0);
    EXPECT_EQ(d.m_llServerTimeOffset, 0);
    EXPECT_EQ(d.m_nOldAvatarLvl, 0);
    EXPECT_EQ(d.m_stGuideJump.extra, nullptr);
    EXPECT_TRUE(d.m_mapRequestIdsByCmd.empty());
    EXPECT_TRUE(d.m_mapLocalConfig.empty());
    EXPECT_TRUE(d.m_sLoginToken.empty());
    EXPECT_TRUE(d.m_stConfData.commConf.empty());
    EXPECT_TRUE(d.rankListByTab(0).empty());
}

// Each command has its own counter, so the second request of 5 gets 2 while 7 begins at 1. A
// command that was never used answers -1, which no issued id can equal.
TEST_F(CommDataTest, RequestIdsCountPerCommandAndStartAgainInAFreshModel) {
    CommData d;
    EXPECT_EQ(d.genRequestIdByCmd(5), 1);
    EXPECT_EQ(d.genRequestIdByCmd(5), 2);
    EXPECT_EQ(d.genRequestIdByCmd(7), 1);
    EXPECT_EQ(d.getLastRequestIdByCmd(5), 2);
    EXPECT_EQ(d.getLastRequestIdByCmd(7), 1);
    EXPECT_EQ(d.getLastRequestIdByCmd(9), -1);

    // The counters belong to the model. If they were static, the new model would go on with 3 for
    // command 5.
    CommData fresh;
    EXPECT_EQ(fresh.getLastRequestIdByCmd(5), -1);
    EXPECT_EQ(fresh.genRequestIdByCmd(5), 1);
}

TEST_F(CommDataTest, ServerClockKeepsTheOffsetToTheLocalClock) {
    CommData d;
    EXPECT_EQ(d.getServerNow(), static_cast<int32_t>(FakeClock::now() / 1000)); // no update yet: offset 0

    // The local clock reads 1700000000 and the server says 1700000030, so an offset of 30 is
    // stored and added to each later reading.
    const int32_t server = static_cast<int32_t>(FakeClock::now() / 1000) + 30; // local clock 30 s behind
    d.updateLocalTime(server);
    EXPECT_EQ(d.m_nServerTime, server);
    EXPECT_EQ(d.m_llServerTimeOffset, 30);
    EXPECT_EQ(d.getServerNow(), server);
    // The clock counts in milliseconds, so this is one second. The server time must follow it
    // without another update from the server.
    FakeClock::advance(1000);
    EXPECT_EQ(d.getServerNow(), server + 1);

    d.updateLocalTime(0); // a server behind the local clock gives a negative offset
    // The local clock now reads 1700000001, so the offset becomes -1700000001 and the sum is 0.
    EXPECT_EQ(d.m_llServerTimeOffset, -static_cast<int64_t>(FakeClock::now() / 1000));
    EXPECT_EQ(d.getServerNow(), 0);
}

TEST_F(CommDataTest, LogoModuleVersionsPickThePhaseModules) {
    CommData d;
    d.m_stConfData.moduleVersions = {{1, "v1"}, {2, "v2"}, {5, "v5"}};
    // The stale entry shows that the output map is cleared first and not merely added to.
    std::map<int32_t, std::string> out = {{99, "stale"}};

    d.getLogoModuleVersion(2, out);
    // Phase 2 asks for modules 1 and 16. Module 16 has no version yet and is listed with an empty
    // text, so the caller still sees that it belongs to the phase.
    EXPECT_EQ(out, (std::map<int32_t, std::string>{{1, "v1"}, {16, ""}}));
    d.getLogoModuleVersion(1, out);
    EXPECT_EQ(out, (std::map<int32_t, std::string>{{2, "v2"}, {32, ""}}));
    d.getLogoModuleVersion(0, out);
    // Phase 0 applies no selection and returns the stored versions as they are, module 5 included.
    EXPECT_EQ(out, d.m_stConfData.moduleVersions);
}

TEST_F(CommDataTest, SetLogoModuleVersionStoresOnlyThePhaseModules) {
    CommData d;
    d.m_stConfData.moduleVersions = {{7, "keep"}};
    d.setLogoModuleVersion(1, {{2, "new2"}, {5, "new5"}, {7, "new7"}});
    // Phase 1 accepts the new version for module 2 alone. Module 5 was unknown and enters with an
    // empty text, not with "new5", and module 7 keeps what it had.
    EXPECT_EQ(d.m_stConfData.moduleVersions, (std::map<int32_t, std::string>{{2, "new2"}, {5, ""}, {7, "keep"}}));
    // The stage moves to the number after the phase just stored: 2 here, then 3 and 4 below.
    EXPECT_EQ(d.m_nModuleConfigStage, 2);

    d.setLogoModuleVersion(2, {{1, "a"}, {16, "b"}, {32, "c"}, {40, "d"}});
    EXPECT_EQ(d.m_stConfData.moduleVersions.at(1), "a");
    EXPECT_EQ(d.m_stConfData.moduleVersions.at(16), "b");
    EXPECT_EQ(d.m_stConfData.moduleVersions.at(32), "c");
    // Module 40 is not part of phase 2, so its version stays empty until phase 3 stores it.
    // Reading with at() would throw if the entry were missing, so its presence is checked as well.
    EXPECT_EQ(d.m_stConfData.moduleVersions.at(40), "");
    EXPECT_EQ(d.m_nModuleConfigStage, 3);

    d.setLogoModuleVersion(3, {{40, "all"}});
    EXPECT_EQ(d.m_stConfData.moduleVersions.at(40), "all");
    EXPECT_EQ(d.m_nModuleConfigStage, 4);
}

TEST_F(CommDataTest, RankListsByTabKeepTheirElementOrder) {
    CommData d;
    const int tabs[] = {0, 1, 2, 3};
    for (int tab : tabs) {
        ORVL::THotDataInfo row;
        row.uid = "tab" + std::to_string(tab);
        // The function returns a reference to the stored list, so a row pushed here must be found
        // again by the second loop. Each tab gets a different uid, which would expose two tabs
        // sharing a list.
        d.rankListByTab(tab).push_back(row);
    }
    for (int tab : tabs) {
        ASSERT_EQ(d.rankListByTab(tab).size(), 1u);
        EXPECT_EQ(d.rankListByTab(tab)[0].uid, "tab" + std::to_string(tab));
    }
    EXPECT_NE(&d.rankExtraByTab(0), &d.rankExtraByTab(1));
    // A tab outside 0 to 3 answers an emptied spare and never touches tabs 0 to 3.
    d.rankListByTab(7).push_back(ORVL::THotDataInfo());
    // The row pushed through tab 7 is already gone. Writes through an invalid tab are therefore
    // lost by the next such lookup, and the reference should not be kept.
    EXPECT_TRUE(d.rankListByTab(-1).empty());
    EXPECT_EQ(d.rankListByTab(3).size(), 1u);
}

TEST_F(CommDataTest, RobberyGridIsTheBattleInfoGrid) {
    CommData d;
    // Resizing through the accessor has to change the member itself, which proves that both names
    // reach one grid and that nothing needs copying between them.
    d.juZhenGrid().resize(2);
    EXPECT_EQ(d.m_stRankBattleInfo.grid.size(), 2u);
}

TEST_F(CommDataTest, InitDataResetsTheFriendBeautyFight) {
    CommData d;
    d.m_stMolestReport.rounds.resize(3);
    d.m_stMolestReport.aux7 = 9;
    // The flag is set against its initial value, so the check below can tell a reset from a field
    // that was never touched.
    d.m_bMolestNeedFight = false;
    d.initData();
    EXPECT_TRUE(d.m_stMolestReport.rounds.empty());
    EXPECT_EQ(d.m_stMolestReport.aux7, 0);
    EXPECT_TRUE(d.m_bMolestNeedFight);
}

// The extra pointer has two modes. setOwnedExtra() hands the block to the struct, which must
// delete it once, while a plain assignment leaves it with the caller.
TEST_F(CommDataTest, GuideJumpClearFreesOnlyAnOwnedBlock) {
    CommData d;
    d.m_stGuideJump.returnScene = 20006;
    d.m_stGuideJump.arg = 4;
    d.m_stGuideJump.setOwnedExtra(new std::vector<int>(100, 1)); // freed by clear, or ASan reports a leak
    d.m_stGuideJump.clear();
    EXPECT_EQ(d.m_stGuideJump.returnScene, 0);
    EXPECT_EQ(d.m_stGuideJump.arg, 0);
    EXPECT_EQ(d.m_stGuideJump.extra, nullptr);

    // A local variable can't be deleted, so a clear() that freed it would fail at once. It also
    // dies before the model does, which is why the pointer must be dropped and not kept.
    int callerOwned = 5;
    d.m_stGuideJump.extra = &callerOwned; // not owned: clear only forgets it
    d.m_stGuideJump.clear();
    EXPECT_EQ(callerOwned, 5);
}

TEST_F(CommDataTest, ZoneLookupsUseTheLoginZoneList) {
    CommData d;
    ORVL::TServerCF a;
    a.zoneId = 12;
    a.zoneName = "青龙";
    ORVL::TServerCF b = a;
    b.zoneName = "白虎"; // a second row of the same zone is never reached
    d.m_stLoginParam.servers = {a, b};

    ORVL::TServerCF out;
    // Returns 1 and fills the output when the zone is found, or 0 otherwise. The search runs from
    // the front, so the first of two rows with the same zone decides.
    EXPECT_EQ(d.getServerInfoById(12, out), 1);
    EXPECT_EQ(out.zoneName, "青龙");
    EXPECT_EQ(d.getFormatZoneName(12), std::string("12") + "区 " + "青龙");
    // The name left by the successful call is overwritten, so that a failed lookup which still
    // writes can be seen.
    out.zoneName = "untouched";
    EXPECT_EQ(d.getServerInfoById(13, out), 0);
    EXPECT_EQ(out.zoneName, "untouched");
    // An unknown zone gives an empty text, not the number followed by a missing name.
    EXPECT_EQ(d.getFormatZoneName(13), "");
}

} // namespace
} // namespace tessel
