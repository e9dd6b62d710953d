// The general replies: compose and dismiss, the battle team changes with their
// score gain, fates, equipment order and freed books, the off-team and its
// view, the tournament team, the three cultivation rules, the skill outcome,
// the batch of generals and the cache of other players' teams.
#include <gtest/gtest.h>

#include <type_traits>

#include "CommandTable.h"
#include "GeneralMsg.h"
#include "PlayerFixtures.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "SmallWorld.h"
#include "SoulMsg.h"

using namespace tessel;

namespace {

using W = SmallWorld;

// Fixes the level at 10, since these tests vary only the id, the team position and the power.
ORVL::TGeneralInfo general(int32_t id, int32_t teamPos, int32_t power) {
    return ORVL::fixtures::generalInfo(id, 10, teamPos, power);
}

// Loads the small world before each test and gives short access to the parts of the model that the
// general replies change. GoogleTest builds a new fixture object per test, so no pending gain or
// order carries over from one test to the next.
class GeneralHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        bench.fillSmallWorld();
        // Points into the model held by bench. After bench.freshModel() it has to be taken again,
        // as the cultivation test does.
        data = &bench.data();
    }
    // A live reference. Reading a missing id with [] inserts an empty record, so a test for
    // absence has to use count().
    std::map<int32_t, ORVL::TGeneralInfo>& generals() { return data->m_stLoginData.generals; }
    // Keeps the battle order, so a comparison checks the sequence of the team as well as its
    // members.
    std::vector<int32_t> teamIds() const {
        std::vector<int32_t> ids;
        for (const auto& entry : data->m_stLoginData.team)
            ids.push_back(entry.generalId);
        return ids;
    }
    // Arms the command, then delivers a reply holding only the generals, and returns the resulting
    // code. A status other than 0 comes back as that code, as with 3 below.
    int modifyTeam(int cmd, std::vector<ORVL::TGeneralInfo> list, int16_t status = 0) {
        ORVL::TModifyGeneralTeamParamOut out;
        out.generals = std::move(list);
        bench.arm(cmd);
        return bench.reply(cmd, out, status).code;
    }
    // A cultivation reply carrying the general (a skill reply reports success).
    template <typename Out> int cultivate(int cmd, const ORVL::TGeneralInfo& updated) {
        Out out;
        out.general = updated;
        // The branch has to be chosen at compile time: a plain if would demand a success field in
        // every reply type passed as Out.
        if constexpr (std::is_same_v<Out, ORVL::TUpgradeSkillParamOut>)
            out.success = 1;
        bench.arm(cmd);
        return bench.reply(cmd, out).code;
    }
    ReplyHarness bench;
    CommData* data = nullptr;
};

} // namespace

TEST_F(GeneralHandlersTest, ComposeStoresANewGeneralOnlyAndDismissErasesAnOwnedOne) {
    ORVL::TComposePetParamOut owned;
    // Power 1 marks this record. General A is already owned, so the stored power has to stay
    // kGeneralAPower.
    owned.general = general(W::kGeneralA, 0, 1);
    owned.notify.changes[2][W::kItemId] = "1";
    bench.arm(CMD_PET_COMPOSE);
    ASSERT_EQ(bench.reply(CMD_PET_COMPOSE, owned).code, 0);
    EXPECT_EQ(generals()[W::kGeneralA].fightPower, W::kGeneralAPower);
    // Comparing encoded bytes covers the whole result in one check. For an owned general it must
    // still equal an untouched reply.
    EXPECT_EQ(taf::jceBytes(data->m_stComposePetResult), taf::jceBytes(ORVL::TComposePetParamOut()));
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 1) << "the notify still applies";

    ORVL::TComposePetParamOut fresh;
    fresh.general = general(44, 0, 300);
    bench.arm(CMD_PET_COMPOSE);
    ASSERT_EQ(bench.reply(CMD_PET_COMPOSE, fresh).code, 0);
    EXPECT_EQ(taf::jceBytes(data->m_stComposePetResult), taf::jceBytes(fresh));
    EXPECT_EQ(generals()[44].fightPower, 300);

    for (int cmd : {CMD_PET_DISMISS, CMD_PET_DISMISS_FULL}) {
        ORVL::TDismissPetParamOut dismissed;
        // The first command dismisses general 44, composed just above. The second names a general
        // that is not there, which must succeed with code 0 and leave the count alone.
        dismissed.dismiss.petId = cmd == CMD_PET_DISMISS ? 44 : 77; // 77 is not owned
        const size_t before = generals().size();
        bench.arm(cmd);
        ASSERT_EQ(bench.reply(cmd, dismissed).code, 0);
        EXPECT_EQ(generals().size(), cmd == CMD_PET_DISMISS ? before - 1 : before);
    }
    EXPECT_EQ(generals().count(44), 0u);
}

// Total score 1000 before; the reply's team decides the rise, only a rise counts.
TEST_F(GeneralHandlersTest, TeamChangeCountsARiseOfTheTotalAndRebuildsTheTeam) {
    // Sets the starting total by hand: 600 for the hero plus 400 for general A makes the 1000
    // checked next.
    generals()[W::kHeroId].fightPower = 600;
    generals()[W::kGeneralA].fightPower = 400;
    ASSERT_EQ(data->getTotalScore(), 1000);
    data->m_nPendingPowerGain = 5;
    // A copy with the hero's 600 unchanged, so the rise comes from general B alone: 600 + 550 =
    // 1150, which is 150 over 1000. Added to the 5 already pending, that gives 155.
    ORVL::TGeneralInfo hero = generals()[W::kHeroId];
    ORVL::TGeneralInfo b = general(W::kGeneralB, 2, 550);
    // Only whether the key is filled reaches the team entry: B gets hasOwnerKey 1, while the hero
    // gets 0.
    b.general.ownerKey = "x_y";

    ASSERT_EQ(modifyTeam(CMD_MODIFY_TEAM, {hero, b}), 0);
    EXPECT_EQ(data->m_nPendingPowerGain, 155);
    EXPECT_EQ(teamIds(), (std::vector<int32_t>{W::kHeroId, W::kGeneralB}));
    EXPECT_EQ(data->m_stLoginData.team[0].hasOwnerKey, 0);
    EXPECT_EQ(data->m_stLoginData.team[1].hasOwnerKey, 1);
    EXPECT_EQ(generals()[W::kGeneralA].teamPos, 0) << "every mark is cleared before the reply's records";
    EXPECT_EQ(generals()[W::kGeneralB].teamPos, 2);
    // General B carries no fate: only the hero is left under it.
    EXPECT_EQ(data->m_mapFatesByGeneral[W::kFateId], std::vector<int32_t>{W::kHeroId});

    // A fall adds nothing.
    ASSERT_EQ(modifyTeam(CMD_SYNC_TEAM, {hero}), 0);
    EXPECT_EQ(data->m_nPendingPowerGain, 155);

    // An empty list empties the team and clears every mark.
    ASSERT_EQ(modifyTeam(CMD_MODIFY_TEAM, {}), 0);
    EXPECT_TRUE(data->m_stLoginData.team.empty());
    for (const auto& [id, info] : generals())
        EXPECT_EQ(info.teamPos, 0) << id;
    EXPECT_EQ(data->m_nPendingPowerGain, 155);
    // The fate index is rebuilt from the team, so an empty team leaves no key behind, not even one
    // with an empty list.
    EXPECT_TRUE(data->m_mapFatesByGeneral.empty());

    // An error status keeps the team.
    ASSERT_EQ(modifyTeam(CMD_MODIFY_TEAM, {hero, b}, 3), 3);
    EXPECT_TRUE(data->m_stLoginData.team.empty());
}

// The books of the replaced general lose their owner, the pending order moves the
// worn equipment and the team beauties, and both lists are emptied.
TEST_F(GeneralHandlersTest, TeamChangeFreesTheReplacedBooksAndAppliesThePendingOrder) {
    auto& books = data->m_stLoginData.prestiges[W::kSectId].books;
    // Makes general A the owner of the book. ownerId is 16 bits wide, hence the cast of the
    // general's id.
    books[0].ownerId = static_cast<int16_t>(W::kGeneralA);
    // Book 999 is in no list. It must be passed over without failing the reply, and it leaves the
    // pending list together with the real one.
    data->m_vReplacedGeneralBookIds = {W::kBookId, 999};
    // Entry i names the old position whose equipment moves to position i. With {1, 0} the two
    // swap: position 0 receives the armour from 1, and position 1 the sword from 0. The beauties
    // follow the same order but are keyed from 1, so the one at key 1 moves to key 2.
    data->m_vEquipGridOldPos = {1, 0};
    ORVL::TGeneralInfo a = generals()[W::kGeneralA];
    ORVL::TGeneralInfo hero = generals()[W::kHeroId];

    ASSERT_EQ(modifyTeam(CMD_SYNC_TEAM, {a, hero}), 0);
    EXPECT_EQ(books[0].ownerId, 0);
    EXPECT_TRUE(data->m_vReplacedGeneralBookIds.empty());
    EXPECT_TRUE(data->m_vEquipGridOldPos.empty());
    ASSERT_EQ(data->m_vEquipGrid.size(), 2u);
    EXPECT_EQ(data->m_vEquipGrid[0].at(2).id, W::kArmourId);
    EXPECT_EQ(data->m_vEquipGrid[1].at(1).id, W::kSwordId);
    EXPECT_EQ(data->m_stLoginData.teamBeauties.at(2).beautyId, W::kBeautyWon);
    EXPECT_EQ(data->m_stLoginData.teamBeauties.count(1), 0u);

    // An order naming a position past the grid keeps that slot in place, with one line.
    data->m_vEquipGridOldPos = {5, 0};
    // Capturing has to start before the reply is delivered, and GetCapturedStderr ends it, so the
    // text holds what was written while the reply was handled.
    testing::internal::CaptureStderr();
    ASSERT_EQ(modifyTeam(CMD_SYNC_TEAM, {a, hero}), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("outside the grid"), std::string::npos) << log;
    EXPECT_EQ(data->m_vEquipGrid[0].at(2).id, W::kArmourId);
    EXPECT_EQ(data->m_vEquipGrid[1].at(2).id, W::kArmourId);
    // The order is used up even when one of its entries is out of range, so it cannot act again on
    // the next team reply.
    EXPECT_TRUE(data->m_vEquipGridOldPos.empty());
}

TEST_F(GeneralHandlersTest, OffTeamChangeRefreshesTheOwnViewOnly) {
    ORVL::TModifyOffTeamParamOut out;
    // The new battle team is the hero alone, since general A moves to the off-team below.
    out.generals = {generals()[W::kHeroId]};
    ORVL::TTeamGeneralDb a;
    a.generalId = static_cast<int16_t>(W::kGeneralA);
    ORVL::TTeamGeneralDb stranger;
    stranger.generalId = 88; // not owned
    // The keys are off-team positions, and the gap at 2 is deliberate: the view must keep
    // positions 1 and 3 instead of closing up.
    out.offTeam = {{1, a}, {3, stranger}};

    data->m_bShowingOwnTeam = false;
    data->m_stTeamAllInfo.m_sUin = "viewed";
    // Four blank generals serve as a marker. A refresh of the view would bring the size down to 1,
    // the length of the new battle team.
    data->m_stTeamAllInfo.m_vTeamGenerals.resize(4);
    bench.arm(CMD_MODIFY_OFF_TEAM);
    ASSERT_EQ(bench.reply(CMD_MODIFY_OFF_TEAM, out).code, 0);
    EXPECT_EQ(teamIds(), std::vector<int32_t>{W::kHeroId});
    EXPECT_EQ(data->m_stLoginData.offTeam.size(), 2u);
    EXPECT_EQ(data->m_stTeamAllInfo.m_vTeamGenerals.size(), 4u) << "another player's team stays on screen";

    data->m_bShowingOwnTeam = true;
    bench.arm(CMD_MODIFY_OFF_TEAM);
    ASSERT_EQ(bench.reply(CMD_MODIFY_OFF_TEAM, out).code, 0);
    ASSERT_EQ(data->m_stTeamAllInfo.m_vTeamGenerals.size(), 1u);
    const auto& shown = data->m_stTeamAllInfo.m_mapGenerals;
    ASSERT_EQ(shown.size(), 2u);
    // The reply's off-team entries carry ids, and the view is filled with the owned records behind
    // them. Position 3 names a general that is not owned and gets an empty record instead of being
    // left out.
    EXPECT_EQ(taf::jceBytes(shown.at(1)), taf::jceBytes(generals()[W::kGeneralA]));
    EXPECT_EQ(taf::jceBytes(shown.at(3)), taf::jceBytes(ORVL::TGeneralInfo()));
}

TEST_F(GeneralHandlersTest, TournamentTeamLeavesTheBattleTeamMarksAndOrder) {
    // A battle team change would use up this order and count a rise of the score. Both values must
    // come through the tournament reply untouched.
    data->m_vEquipGridOldPos = {1, 0};
    data->m_nPendingPowerGain = 0;
    // General B is stored with power 9000 but stands outside the battle team, so the pending gain
    // stays 0.
    ORVL::TGeneralInfo b = general(W::kGeneralB, 0, 9000);
    b.general.ownerKey = "k";
    ASSERT_EQ(modifyTeam(CMD_SYNC_WULIN_TEAM, {b}), 0);
    ASSERT_EQ(data->m_stLoginData.wuLinTeam.size(), 1u);
    EXPECT_EQ(data->m_stLoginData.wuLinTeam[0].generalId, W::kGeneralB);
    EXPECT_EQ(data->m_stLoginData.wuLinTeam[0].hasOwnerKey, 1);
    EXPECT_EQ(generals()[W::kGeneralB].fightPower, 9000);
    EXPECT_EQ(teamIds(), (std::vector<int32_t>{W::kHeroId, W::kGeneralA}));
    EXPECT_EQ(generals()[W::kGeneralA].teamPos, 2);
    EXPECT_EQ(data->m_vEquipGridOldPos, (std::vector<int16_t>{1, 0}));
    EXPECT_EQ(data->m_nPendingPowerGain, 0);
}

// Rule A counts any change of a general whose new record is on the team; rules B
// and C count a rise only; B stores nothing for a general not owned.
TEST_F(GeneralHandlersTest, CultivationRulesCountTheScoreChangeOfOneGeneral) {
    // One reply with its expected outcome: gain is the pending power gain afterwards, stored tells
    // whether the general is then in the map. The small world's hero has 900 and general A 700, so
    // a rebuild to 850 gives -50 under rule A but 0 under rule B or C, and a skill reply to 710
    // gives 10. A new record with teamPos 0 gives 0 whatever its power.
    struct Row {
        int cmd;
        int32_t id;
        int32_t teamPos;
        int32_t newPower;
        int32_t gain;
        bool stored;
    } rows[] = {
        {CMD_PET_REBUILD, W::kHeroId, 1, 850, -50, true},
        {CMD_PET_ADD_EXP, W::kHeroId, 1, 1000, 100, true},
        {CMD_PET_ADD_EXP, W::kGeneralB, 0, 800, 0, true},
        {CMD_PET_REBUILD, 60, 1, 70, 70, true}, // not owned: counted from an empty record
        {CMD_ROLE_LV_UP, W::kHeroId, 1, 850, 0, true},
        {CMD_ROLE_LV_UP, W::kHeroId, 1, 950, 50, true},
        {CMD_ROLE_LV_UP, 61, 1, 950, 0, false},
        {CMD_PET_CLASS_UP, W::kHeroId, 1, 850, 0, true},
        {CMD_PET_CLASS_UP, 62, 1, 40, 40, true},
        {CMD_OPT_CHANNEL_POINT, W::kGeneralA, 2, 600, 0, true},
        {CMD_OPT_CHANNEL_POINT, W::kGeneralA, 0, 800, 0, true},
        {CMD_SKILL_LV_UP, W::kGeneralA, 2, 710, 10, true},
        {CMD_SKILL_LV_UP, W::kGeneralA, 2, 690, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.cmd << " general " << row.id << " to " << row.newPower);
        // Each row starts from a new small world, because the pending gain adds up and the
        // previous row has changed the generals.
        bench.freshModel();
        bench.fillSmallWorld();
        data = &bench.data();
        const ORVL::TGeneralInfo updated = general(row.id, row.teamPos, row.newPower);
        int code = -1;
        // The reply type is a template argument and must be known at compile time, so the command
        // has to be mapped to it by hand.
        switch (row.cmd) {
        case CMD_PET_REBUILD:
        case CMD_PET_ADD_EXP:
            code = cultivate<ORVL::TRebuildGeneralParamOut>(row.cmd, updated);
            break;
        case CMD_ROLE_LV_UP:
            code = cultivate<ORVL::TUpgradeGeneralClassParamOut>(row.cmd, updated);
            break;
        case CMD_PET_CLASS_UP:
            code = cultivate<ORVL::TUpgradeNormalGeneralClassParamOut>(row.cmd, updated);
            break;
        case CMD_OPT_CHANNEL_POINT:
            code = cultivate<ORVL::TGeneralChannelsOptParamOut>(row.cmd, updated);
            break;
        // Takes the skill replies. A row with a new command needs its own case, otherwise it would
        // be sent as a skill reply.
        default:
            code = cultivate<ORVL::TUpgradeSkillParamOut>(row.cmd, updated);
            break;
        }
        ASSERT_EQ(code, 0);
        EXPECT_EQ(data->m_nPendingPowerGain, row.gain);
        // Counted before the record is read, because generals()[row.id] would itself create the
        // missing entry.
        ASSERT_EQ(generals().count(row.id), row.stored ? 1u : 0u);
        if (row.stored) {
            // The whole record has to match, not just the power: the reply's general replaces the
            // old one.
            EXPECT_EQ(taf::jceBytes(generals()[row.id]), taf::jceBytes(updated));
        }
    }
}

TEST_F(GeneralHandlersTest, SkillOutcomeTakesTheSkillOfTheSameLastTwoDigitsOrKeepsTheInsight) {
    ORVL::TUpgradeSkillParamOut out;
    out.general = generals()[W::kGeneralA];
    // The pending skill 3105 ends in 05, as do both 3205 and 4105. The first match in the list is
    // taken, so the result is 3205.
    out.general.general.skills = {3204, 3205, 4105};
    out.success = 1;
    data->m_stPendingSkillUp.perseveranceId = 3105;
    bench.arm(CMD_SKILL_LV_UP);
    ASSERT_EQ(bench.reply(CMD_SKILL_LV_UP, out).code, 0);
    EXPECT_TRUE(data->m_stPendingSkillUp.done);
    EXPECT_EQ(data->m_stPendingSkillUp.result, 3205);

    // Cleared by hand, because the 3205 of the previous reply would otherwise hide whether this
    // one wrote a result.
    data->m_stPendingSkillUp.result = 0;
    data->m_stPendingSkillUp.perseveranceId = 3177;
    bench.arm(CMD_SKILL_LV_UP);
    ASSERT_EQ(bench.reply(CMD_SKILL_LV_UP, out).code, 0);
    EXPECT_EQ(data->m_stPendingSkillUp.result, 0) << "no skill ends in 77";

    // A failure keeps the insight under the general and the pending skill.
    auto& insights = data->m_stProfile.generalPerseverances;
    // Nothing is stored yet, so the entry read further down must have been made by the failed
    // reply.
    ASSERT_TRUE(insights.empty());
    out.success = 0;
    out.insight = 40;
    bench.arm(CMD_SKILL_LV_UP);
    ASSERT_EQ(bench.reply(CMD_SKILL_LV_UP, out).code, 0);
    EXPECT_FALSE(data->m_stPendingSkillUp.done);
    // The outer key is the general's id cut to 16 bits, the inner one the pending skill id. The
    // reference stays usable over the next reply, since a std::map does not move its entries when
    // others are added.
    ORVL::TPerseverance& kept = insights[static_cast<int16_t>(W::kGeneralA)][3177];
    EXPECT_EQ(kept.insight, 40);
    EXPECT_EQ(kept.aux1, 0.0);
    EXPECT_FALSE(kept.auxFlag2);

    // The reply carries neither of these two values. They show that a second failure updates the
    // insight from 40 to 55 inside the existing entry instead of writing a new one over it.
    kept.aux1 = 2.5;
    kept.auxFlag2 = true;
    out.insight = 55;
    bench.arm(CMD_SKILL_LV_UP);
    ASSERT_EQ(bench.reply(CMD_SKILL_LV_UP, out).code, 0);
    EXPECT_EQ(kept.insight, 55);
    EXPECT_EQ(kept.aux1, 2.5);
    EXPECT_TRUE(kept.auxFlag2);
    EXPECT_EQ(insights.size(), 1u);
}

TEST_F(GeneralHandlersTest, BatchOfGeneralsReplacesOrAddsEachOne) {
    TBareReply<std::vector<ORVL::TGeneralInfo>> batch;
    // One id from the small world and one new one. The hero is not in the list and keeps its
    // power, so the batch is merged into the map and does not replace it.
    batch.value = {general(W::kGeneralB, 0, 42), general(70, 0, 43)};
    bench.arm(CMD_QUERY_PET_INFO_BAT);
    ASSERT_EQ(bench.reply(CMD_QUERY_PET_INFO_BAT, batch).code, 0);
    EXPECT_EQ(generals()[W::kGeneralB].fightPower, 42);
    EXPECT_EQ(generals()[70].fightPower, 43);
    EXPECT_EQ(generals()[W::kHeroId].fightPower, W::kHeroPower);
}

// Eleven cached teams: the one fetched first goes.
TEST_F(GeneralHandlersTest, AnotherPlayersTeamIsCachedUnderTheViewedUinAtMostTenKept) {
    for (int i = 0; i < 10; ++i) {
        TTeamAllInfo cached;
        // The times run from 500 to 509, except for friend4, which gets 100. Neither the first nor
        // the last by name, it can only be dropped because of its fetch time.
        cached.m_nFetchTime = 500 + (i == 4 ? -400 : i);
        data->m_mapTeamInfoByUin["friend" + std::to_string(i)] = cached;
    }
    ORVL::TQueryAllInfoTeamParamOut out;
    out.generals = {general(W::kGeneralA, 1, 5)};
    out.beauties[1003] = ORVL::fixtures::beautyInfo(1003, 3);
    ORVL::TEquipmentDb sword;
    sword.equipId = W::kSwordId;
    sword.level = 4;
    ORVL::TEquipmentDb unknown;
    unknown.equipId = 4040;
    // One position with two pieces: the sword has a configuration row, while 4040 has none and
    // must not reach the cached grid.
    out.equipGrid = {{{1, sword}, {3, unknown}}};
    out.offTeamGenerals[2] = general(W::kGeneralB, 0, 6);
    // The cache key comes from here and not from the reply, so it must be set before the reply is
    // delivered.
    data->m_sViewedUin = "viewed";
    // The clock is in milliseconds and the offset in seconds: 7000000 / 1000 + 100 gives the fetch
    // time 7100.
    bench.setNow(7000000);
    data->m_llServerTimeOffset = 100;

    bench.arm(CMD_QUERY_ALL_INFO_TEAM);
    ASSERT_EQ(bench.reply(CMD_QUERY_ALL_INFO_TEAM, out).code, 0);
    auto& cache = data->m_mapTeamInfoByUin;
    EXPECT_EQ(cache.size(), 10u);
    EXPECT_EQ(cache.count("friend4"), 0u);
    const TTeamAllInfo& team = cache.at("viewed");
    EXPECT_EQ(team.m_sUin, "viewed");
    EXPECT_EQ(team.m_nFetchTime, 7100);
    EXPECT_EQ(team.m_vTeamGenerals.size(), 1u);
    EXPECT_EQ(team.m_mapBeauties.count(1003), 1u);
    ASSERT_EQ(team.m_vEquipGrid.size(), 1u);
    EXPECT_EQ(team.m_vEquipGrid[0].size(), 1u) << "a piece without a row is dropped";
    EXPECT_EQ(team.m_vEquipGrid[0].at(1).level, 4);
    // The reply set only the id and the level of the sword. Its quality is filled in from the
    // equipment's row.
    EXPECT_EQ(team.m_vEquipGrid[0].at(1).quality, W::kSwordQuality);
    // The off-team general is stored under its position, 2, and not under its id.
    EXPECT_EQ(team.m_mapGenerals.at(2).fightPower, 6);

    // An error status stores nothing.
    data->m_sViewedUin = "other";
    bench.arm(CMD_QUERY_ALL_INFO_TEAM);
    ASSERT_EQ(bench.reply(CMD_QUERY_ALL_INFO_TEAM, out, 9).code, 9);
    EXPECT_EQ(cache.count("other"), 0u);
}
