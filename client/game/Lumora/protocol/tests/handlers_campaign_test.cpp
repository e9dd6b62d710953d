// The PvE campaign replies: the boss fights (plain and graded) with their map,
// book, reputation and general stores, the maps a result opens, the level,
// chest, star-box and elite replies, and the bare chest list.
#include <gtest/gtest.h>

#include "CampaignMsg.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "PlayerFixtures.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "SmallWorld.h"

using namespace tessel;

namespace {

const int32_t kMap = SmallWorld::kMapId; // the one map with progress (3 stages passed)
// This map has no entry in the progress table, and fight or box replies naming it must not create
// one.
const int32_t kUnknownMap = 40;

// For a secret-book award the id is the book, param2 the sect it belongs to and count the sect's
// points.
ORVL::TAwardCF award(int32_t type, int32_t id, int32_t param2, int32_t count) {
    ORVL::TAwardCF a;
    a.type = type;
    a.id = id;
    a.param2 = param2;
    a.count = count;
    return a;
}

// The numbers differ from one another, so a value copied into the wrong field shows up. An
// openedMapId of 0 means the result opens no map. The result always brings two chests and the
// events 5 and 6.
ORVL::TPveLvlOut level(int32_t mapId, int32_t openedMapId) {
    ORVL::TPveLvlOut l;
    l.mapId = mapId;
    l.passedCount = 4;
    l.mapAux3 = 8;
    l.mapStars = 12;
    l.openedMapId = openedMapId;
    l.chests.resize(2);
    l.triggeredEvents = {5, 6};
    return l;
}

// plainFight() and gradedFight() send the same kind of result through two commands, which lets a
// test run both and pin down where they differ: the stars, the secret books and the gained
// general.
class CampaignHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        bench.fillSmallWorld();
        data = &bench.data();
    }
    // Returns the live table, so indexing a missing map adds an empty entry. Absence is checked
    // with count().
    std::map<int32_t, ORVL::TPveMapDb>& maps() { return data->m_stProfile.pveStat.maps; }
    int plainFight(const ORVL::TPveLvlOut& result, std::vector<ORVL::TAwardCF> awards = {}) {
        ORVL::TPkPveLvlBossParamOut out;
        out.pkReport.result = 1;
        out.pkReport.awards = std::move(awards);
        out.result = result;
        bench.arm(CMD_PK_PVE_LVL_BOSS);
        return bench.reply(CMD_PK_PVE_LVL_BOSS, out).code;
    }
    // The record always carries general 77 at level 3, and only the flag says whether he was
    // gained. That way a handler that ignores the flag is caught.
    int gradedFight(const ORVL::TPveLvlOut& result, std::vector<ORVL::TAwardCF> awards = {}, bool withGeneral = false) {
        ORVL::TPkNewPveLvlBossHighGradeParamOut out;
        out.pkReport.awards = std::move(awards);
        out.result = result;
        out.hasGeneral = withGeneral;
        out.general = ORVL::fixtures::generalInfo(77, 3);
        bench.arm(CMD_PK_PVE_LVL_BOSS_STAR);
        return bench.reply(CMD_PK_PVE_LVL_BOSS_STAR, out).code;
    }

    ReplyHarness bench;
    CommData* data = nullptr;
};

} // namespace

TEST_F(CampaignHandlersTest, BossFightStoresTheReportEventsMapChestsAndAwards) {
    data->m_vChangedGeneralIds = {1, 2};
    // Event 4 was waiting before the fight. The result's 5 and 6 are appended behind it in the
    // profile, while m_vTriggeredEventIds holds only those two.
    data->m_stProfile.triggerEvent.pendingEvents = {4};
    const std::vector<ORVL::TAwardCF> awards = {award(ORVL::AWARD_ITEM, 13, 0, 2)};
    ASSERT_EQ(plainFight(level(kMap, 0), awards), 0);
    EXPECT_EQ(data->m_stPkReport.result, 1);
    EXPECT_TRUE(data->m_vChangedGeneralIds.empty()) << "emptied before the notify";
    EXPECT_EQ(data->m_vTriggeredEventIds, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(data->m_stProfile.triggerEvent.pendingEvents, (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(maps()[kMap].passedCount, 4);
    EXPECT_EQ(maps()[kMap].aux3, 8);
    EXPECT_EQ(maps()[kMap].stars, 0) << "only the graded fight takes the stars";
    // The two chests of the result and the single award of the report go to different lists, and
    // the different sizes would reveal a mix-up.
    EXPECT_EQ(data->m_vPveMapAwards.size(), 2u);
    EXPECT_EQ(data->m_vFightAwards.size(), 1u);

    ASSERT_EQ(gradedFight(level(kMap, 0)), 0);
    EXPECT_EQ(maps()[kMap].stars, 12);
}

TEST_F(CampaignHandlersTest, TheOpenedMapIsRememberedAndStartedAfresh) {
    // A leftover value from an earlier result. A fight that opens no map must set it back to 0, or
    // the old map would still count as just opened.
    data->m_nPveOpenLevel = 9;
    const auto before = taf::jceBytes(data->m_stProfile.pveStat);
    ASSERT_EQ(plainFight(level(kUnknownMap, 0)), 0);
    // Neither the fought map (not held) nor an opened one: the table stays.
    EXPECT_EQ(taf::jceBytes(data->m_stProfile.pveStat), before);
    EXPECT_EQ(data->m_nPveOpenLevel, 0);

    // A result opening a map that has progress resets it.
    ASSERT_EQ(gradedFight(level(kUnknownMap, kMap)), 0);
    EXPECT_EQ(taf::jceBytes(maps()[kMap]), taf::jceBytes(ORVL::TPveMapDb()));
    EXPECT_EQ(data->m_nPveOpenLevel, kMap);
    EXPECT_EQ(maps().count(kUnknownMap), 0u);

    // The level award: the map's progress, then the opened map.
    ORVL::TPveLvlAwardParamOut lvl;
    // This result does both things at once: map 2 is opened and gets an entry, and kMap, just
    // reset by the fight above, takes the passed count 7.
    lvl.result = level(kMap, 2);
    lvl.result.passedCount = 7;
    bench.arm(CMD_PVE_LVL_AWARD);
    ASSERT_EQ(bench.reply(CMD_PVE_LVL_AWARD, lvl).code, 0);
    EXPECT_EQ(maps()[kMap].passedCount, 7);
    EXPECT_EQ(maps().count(2), 1u);
    EXPECT_EQ(data->m_nPveOpenLevel, 2);
}

// The plain fight takes the first secret-book award and replaces that sect's
// record with it; the graded fight appends every award to its sect.
TEST_F(CampaignHandlersTest, SecretBookAwardsOfThePlainAndTheGradedFight) {
    // A sect other than the held kSectId. The plain fight must not create it, the graded one must.
    const int32_t otherSect = 102;
    const std::vector<ORVL::TAwardCF> books = {award(ORVL::AWARD_ESCOTERICA, 601, SmallWorld::kSectId, 10),
                                               award(ORVL::AWARD_ESCOTERICA, 602, otherSect, 20)};
    auto& prestiges = data->m_stLoginData.prestiges;
    ASSERT_EQ(plainFight(level(kMap, 0), books), 0);
    // The record is replaced, so the points are exactly the award's 10 and the earlier prestige is
    // gone.
    EXPECT_EQ(prestiges[SmallWorld::kSectId].prestige, 10);
    EXPECT_EQ(prestiges[SmallWorld::kSectId].auxValue, 1);
    ASSERT_EQ(prestiges[SmallWorld::kSectId].books.size(), 1u) << "the studied book is gone";
    EXPECT_EQ(prestiges[SmallWorld::kSectId].books[0].bookId, 601);
    EXPECT_EQ(prestiges[SmallWorld::kSectId].books[0].level, 1);
    EXPECT_EQ(prestiges.count(otherSect), 0u);
    EXPECT_EQ(data->m_mapNewSects, (std::map<int32_t, int32_t>{{SmallWorld::kSectId, 1}}));

    ASSERT_EQ(gradedFight(level(kMap, 0), books), 0);
    // The graded fight adds to what the plain one left, 10 + 10 = 20, and appends the book
    // although 601 is already listed. The other sect is created with 20 points and its own book.
    EXPECT_EQ(prestiges[SmallWorld::kSectId].prestige, 20);
    ASSERT_EQ(prestiges[SmallWorld::kSectId].books.size(), 2u);
    EXPECT_EQ(prestiges[SmallWorld::kSectId].books[1].bookId, 601);
    EXPECT_EQ(prestiges[otherSect].prestige, 20);
    ASSERT_EQ(prestiges[otherSect].books.size(), 1u);
    EXPECT_EQ(prestiges[otherSect].books[0].bookId, 602);
    EXPECT_EQ(data->m_mapNewSects[otherSect], 1);
}

TEST_F(CampaignHandlersTest, GradedFightStoresTheGainedGeneralOnlyWhenItsFlagSaysSo) {
    const auto generalsBefore = data->m_stLoginData.generals.size();
    ASSERT_EQ(gradedFight(level(kMap, 0), {}, false), 0);
    EXPECT_EQ(data->m_stLoginData.generals.size(), generalsBefore);
    // Same record as before with the flag set, so the general now appears under his own id 77.
    ASSERT_EQ(gradedFight(level(kMap, 0), {}, true), 0);
    ASSERT_EQ(data->m_stLoginData.generals.count(77), 1u);
    EXPECT_EQ(data->m_stLoginData.generals[77].general.level, 3);
}

TEST_F(CampaignHandlersTest, ChestStarBoxAndMapReplies) {
    // A chest reply without its optional list empties the stored one.
    data->m_vPveMapAwards.resize(3);
    for (int cmd : {CMD_PVE_MAP_AWARD, CMD_WORLD_MAP_AWARD}) {
        // Refilled in every round, because the first command has already emptied the list and the
        // second would otherwise prove nothing.
        data->m_vPveMapAwards.resize(3);
        bench.arm(cmd);
        ASSERT_EQ(bench.reply(cmd, ORVL::TPveMapAwardParamOut()).code, 0);
        EXPECT_TRUE(data->m_vPveMapAwards.empty()) << cmd;
    }

    // A star box of a map not held brings only its awards.
    ORVL::TGetPveLvoBoxParamOut box;
    box.awards.resize(2);
    box.box.mapId = kUnknownMap;
    box.box.boxNo = 2;
    bench.arm(CMD_PVE_STAR_AWARD);
    ASSERT_EQ(bench.reply(CMD_PVE_STAR_AWARD, box).code, 0);
    EXPECT_EQ(maps().count(kUnknownMap), 0u);
    EXPECT_EQ(data->m_vPveStarAwards.size(), 2u);
    // The same box for a held map is recorded under its number 2. The awards shrink from two to
    // one, which shows they are replaced.
    box.box.mapId = kMap;
    box.awards.resize(1);
    bench.arm(CMD_PVE_STAR_AWARD);
    ASSERT_EQ(bench.reply(CMD_PVE_STAR_AWARD, box).code, 0);
    EXPECT_EQ(maps()[kMap].boxesTaken, (std::map<int32_t, int32_t>{{2, 0}}));
    EXPECT_EQ(data->m_vPveStarAwards.size(), 1u);

    // Entering a map stores it under the current map.
    ORVL::TEnterPveMapParamOut enter;
    enter.map.passedCount = 2;
    // The test gives the reply no map id, so the entry is stored under this field. Map 5 must be
    // set as current before the reply arrives.
    data->m_nCurrentMapId = 5;
    bench.arm(CMD_ENTER_PVE_MAP);
    ASSERT_EQ(bench.reply(CMD_ENTER_PVE_MAP, enter).code, 0);
    EXPECT_EQ(maps()[5].passedCount, 2);
}

TEST_F(CampaignHandlersTest, TheBareChestListChangesNothingOnAnErrorStatus) {
    TBareReply<std::vector<ORVL::TPveMapAward>> list;
    list.value.resize(4);
    // Nothing is armed in this test, so the snapshot must match the model completely after the
    // failed reply. The list of four is then sent again with status 0 and stored.
    const CommDataSnapshot before = bench.snapshot();
    EXPECT_EQ(bench.reply(CMD_PVE_MAP_AWARD_REFRESH, list, 9).code, 9);
    EXPECT_EQ(bench.snapshot().changedSince(before), std::vector<std::string>{});
    ASSERT_EQ(bench.reply(CMD_PVE_MAP_AWARD_REFRESH, list).code, 0);
    EXPECT_EQ(data->m_vPveMapAwards.size(), 4u);
}

TEST_F(CampaignHandlersTest, EliteFightAndEliteAwardAndSingleFight) {
    // The fight reply has no part in this field. Its survival shows that the result is copied
    // field by field into heroLvl and does not replace the whole record.
    data->m_stProfile.heroLvl.aux2 = 33;
    data->m_vChangedGeneralIds = {1};
    ORVL::TPKHeroLvlBossParamOut fight;
    fight.pkReport.fightType = 6;
    fight.result.currentStage = 4;
    fight.result.challengeUsed = 2;
    fight.result.awards.resize(3);
    fight.result.bossStats.resize(2);
    bench.arm(CMD_ELITE_PVE_PK);
    ASSERT_EQ(bench.reply(CMD_ELITE_PVE_PK, fight).code, 0);
    EXPECT_EQ(data->m_stPkReport.fightType, 6);
    EXPECT_EQ(data->m_stProfile.heroLvl.currentStage, 4);
    EXPECT_EQ(data->m_stProfile.heroLvl.challengeUsed, 2);
    EXPECT_EQ(data->m_stProfile.heroLvl.aux2, 33);
    EXPECT_EQ(data->m_stProfile.heroLvl.bossStats.size(), 2u);
    EXPECT_EQ(data->m_vFightAwards.size(), 3u);
    EXPECT_TRUE(data->m_vChangedGeneralIds.empty());

    data->m_vChangedGeneralIds = {1};
    // The award reply updates the stage but keeps its awards in a list of their own. The three
    // fight awards and the last report must still be there afterwards.
    ORVL::TGetHeroLvlAwardParamOut measure;
    measure.result.currentStage = 5;
    measure.result.awards.resize(1);
    bench.arm(CMD_ELITE_PVE_MEASURE);
    ASSERT_EQ(bench.reply(CMD_ELITE_PVE_MEASURE, measure).code, 0);
    EXPECT_EQ(data->m_stProfile.heroLvl.currentStage, 5);
    EXPECT_EQ(data->m_vEliteMeasureAwards.size(), 1u);
    EXPECT_EQ(data->m_vFightAwards.size(), 3u);
    EXPECT_EQ(data->m_stPkReport.fightType, 6);
    EXPECT_EQ(data->m_vChangedGeneralIds.size(), 1u) << "only the fights empty it";

    ORVL::TPkSingleParamOut single;
    // A new fight type distinguishes this report from the elite one with 6, which it replaces.
    single.pkReport.fightType = 9;
    ASSERT_EQ(bench.reply(CMD_PK_SINGLE, single).code, 0);
    EXPECT_EQ(data->m_stPkReport.fightType, 9);
}
