// The beauty replies: favour from the courting games, the met beauty, intimacy
// with its score gain, the drinking profile, team beauty slots, the beauty fight,
// the tutorial end (and both without an own hero), the plates, the play with a
// friend's beauty, the friends' beauties and main beauties with their names cut,
// the demeanor and beauty-count awards.
#include <gtest/gtest.h>

#include "BattleReport.h"
#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CommandTable.h"
#include "ConfBeauties.h"
#include "ConfDefs.h"
#include "GiftMsg.h"
#include "MessageFixtures.h"
#include "PlayerFixtures.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "SmallWorld.h"

using namespace tessel;

namespace {

using W = SmallWorld;
using NotifyReply = TBareReply<ORVL::TDataNotify>;
// Award entries of this type raise a beauty's favour by their count. The tests mix them with
// AWARD_ITEM entries, which must leave the favour alone.
const int32_t kAwardBeautyFavor = 25;

// The id is fixed at 1, so an award never names the beauty it is for. The tests expect the favour
// under 1003, an id held in the fight report or in a pending field.
ORVL::TAwardCF award(int32_t type, int32_t count) {
    return ORVL::fixtures::award(type, 1, count);
}

// Each test runs on its own fixture object, so nothing carries over between tests. Within one test
// the model keeps what earlier replies stored, and later expectations often build on that. A
// typical test sets the pending fields a screen would have left, calls send(), then reads the
// model through data or the helpers.
class BeautyHandlersTest : public ::testing::Test {
protected:
    // The world is filled before a test touches the model, so values a test sets in its own body
    // are the ones the reply meets. The pointer refers to the model behind bench and is good for
    // as long as the fixture lives.
    void SetUp() override {
        bench.fillSmallWorld();
        data = &bench.data();
    }
    // Returns the live map, so indexing an id that is absent inserts it with 0. Checks that an id
    // is absent go through count() instead.
    std::map<int32_t, int32_t>& favors() { return data->m_stProfile.beautyFavors; }
    std::map<int32_t, ORVL::TBeautyInfo>& beauties() { return data->m_stLoginData.beauties; }
    // Reduces the slots to slot and beauty id so they can be compared with a literal map. The
    // result is a copy, so call it again after each reply.
    std::map<int32_t, int16_t> teamBeauties() const {
        std::map<int32_t, int16_t> out;
        for (const auto& [slot, entry] : data->m_stLoginData.teamBeauties)
            out[slot] = entry.beautyId;
        return out;
    }
    // Pending fields such as m_nPendingBeautyId must be set before this call, because the reply is
    // handled inside it. The returned code equals the status passed in, which is why an error case
    // expects 4 for a status of 4.
    template <typename R> int send(int cmd, const R& record, int16_t status = 0) {
        bench.arm(cmd);
        return bench.reply(cmd, record, status).code;
    }
    // Leaves the battle team without the own hero.
    void dropOwnHero() { data->m_stLoginData.team.erase(data->m_stLoginData.team.begin()); }
    ReplyHarness bench;
    CommData* data = nullptr;
};

} // namespace

TEST_F(BeautyHandlersTest, CourtingGamesSetTheFavourOfThePendingBeauty) {
    // The flower and answer records are given a favour but no beauty, so the id comes from this
    // field. It is set once and serves both replies.
    data->m_nPendingBeautyId = W::kBeautyMet;
    ORVL::TUpgradeFavorParamOut flowers;
    flowers.favor = 40;
    flowers.itemChanges.resize(2);
    flowers.itemChanges[0].itemId = W::kItemId;
    flowers.itemChanges[0].newCount = 1;
    // This change names item 66 and sets no count. The bag must not gain an entry for it, whereas
    // the change for kItemId replaces the held count with 1.
    flowers.itemChanges[1].itemId = 66;
    ASSERT_EQ(send(CMD_FLOWER, flowers), 0);
    EXPECT_EQ(favors()[W::kBeautyMet], 40);
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 1);
    EXPECT_EQ(data->m_stLoginData.items.count(66), 0u);

    TBareReply<ORVL::TAnswerPoolCF> question;
    question.value.id = 5;
    ASSERT_EQ(send(CMD_GET_QUESTION, question), 0);
    EXPECT_EQ(data->m_stAnswerPool.id, 5);
    ORVL::TAnswerBeautyQuestionParamOut answer;
    // The new favour replaces the 40 left by the flowers; adding would give 95. The same reply
    // also brings the next question, so the stored pool id moves from 5 to 6.
    answer.favor = 55;
    answer.question.id = 6;
    ASSERT_EQ(send(CMD_ANSWER, answer), 0);
    EXPECT_EQ(favors()[W::kBeautyMet], 55);
    EXPECT_EQ(data->m_stAnswerPool.id, 6);
}

// The reply's profile replaces the favour just set, like every field but tag 73.
TEST_F(BeautyHandlersTest, DrinkingReplacesTheProfileButItsGuideStep) {
    data->m_nPendingBeautyId = W::kBeautyMet;
    // The held step 4 and the reply's step 9 differ on purpose, so the final comparison shows
    // which one survived.
    data->m_stProfile.beautyHouseGuideStep = 4;
    ORVL::TWineWithBeautyParamOut drink;
    drink.favor = 70;
    drink.profile = ORVL::fixtures::fullProfileDb();
    drink.profile.beautyHouseGuideStep = 9;
    // The profile says 65 while the reply's own favour field says 70. The expected profile keeps
    // 65, so the profile has to be stored after the favour; the other order would leave 70.
    drink.profile.beautyFavors = {{W::kBeautyMet, 65}};
    ASSERT_EQ(send(CMD_DRINK, drink), 0);
    ORVL::TProfileDb expected = drink.profile;
    expected.beautyHouseGuideStep = 4;
    // Comparing the encoded bytes covers the whole profile at once, so a field that is merged or
    // skipped by mistake fails here without a check of its own.
    EXPECT_EQ(taf::jceBytes(data->m_stProfile), taf::jceBytes(expected));
}

TEST_F(BeautyHandlersTest, MetBeautyReplacesHerEntryAndQueryReplacesTheMap) {
    ORVL::TComposeBeautyParamOut met;
    met.beauty = ORVL::fixtures::beautyInfo(W::kBeautyMet, 3);
    // Sets the reply's record apart from a plain fixture beauty, so the byte comparison below
    // shows that the whole entry was taken over.
    met.beauty.aux1 = 8;
    ASSERT_EQ(send(CMD_BEAUTY_COMPOSE, met), 0);
    // She was already held, so her entry is overwritten and the count stays at 2. The unheld
    // beauty 1004 further down raises it to 3.
    EXPECT_EQ(beauties().size(), 2u);
    EXPECT_EQ(taf::jceBytes(beauties().at(W::kBeautyMet)), taf::jceBytes(met.beauty));
    met.beauty = ORVL::fixtures::beautyInfo(1004, 2);
    ASSERT_EQ(send(CMD_BEAUTY_COMPOSE, met), 0);
    EXPECT_EQ(beauties().size(), 3u);

    // The query reply carries an empty map, and the three held beauties disappear. The map is
    // replaced as a whole, not merged.
    ASSERT_EQ(send(CMD_QUERY_MY_BEAUTY, TBareReply<std::map<int32_t, ORVL::TBeautyInfo>>()), 0);
    EXPECT_TRUE(beauties().empty());
}

// Only a beauty the player has takes the slot; no other slot changes.
TEST_F(BeautyHandlersTest, TeamSlotsTakeAnOwnedBeautyOrLoseTheirs) {
    ORVL::TDataNotify notify;
    notify.changes[2][W::kItemId] = "1";
    NotifyReply reply;
    reply.value = notify;
    // Slot and beauty both come from pending fields, since the reply itself is only a notify. Slot
    // 2 is empty at this point, so a wrongly accepted beauty would show up as a new entry.
    data->m_nPendingTeamPos = 2;
    data->m_nPendingBeautyId = 1050; // not held
    ASSERT_EQ(send(CMD_BEAUTY_CHANGE, reply), 0);
    EXPECT_EQ(teamBeauties(), (std::map<int32_t, int16_t>{{1, W::kBeautyWon}}));
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 1) << "the notify still applies";

    data->m_nPendingBeautyId = W::kBeautyWon; // already at slot 1
    ASSERT_EQ(send(CMD_BEAUTY_CHANGE, reply), 0);
    // Putting a beauty in a second slot does not take her out of the first, so the same id now
    // stands at slots 1 and 2.
    EXPECT_EQ(teamBeauties(), (std::map<int32_t, int16_t>{{1, W::kBeautyWon}, {2, W::kBeautyWon}}));

    // Slot 3 holds nobody, so taking down there removes nothing and both entries stay. Slot 1
    // afterwards loses only its own entry, although slot 2 holds the same beauty.
    data->m_nPendingTeamPos = 3;
    ASSERT_EQ(send(CMD_BEAUTY_DOWN, reply), 0);
    EXPECT_EQ(teamBeauties().size(), 2u);
    data->m_nPendingTeamPos = 1;
    ASSERT_EQ(send(CMD_BEAUTY_DOWN, reply), 0);
    EXPECT_EQ(teamBeauties(), (std::map<int32_t, int16_t>{{2, W::kBeautyWon}}));
}

// Only a rise of an on-team record counts; the hero is replaced either way.
TEST_F(BeautyHandlersTest, IntimacyReplacesTheBeautyAndTheOwnHeroCountingARise) {
    data->m_nPendingBeautyId = W::kBeautyMet;
    data->m_nPendingPowerGain = 0;
    ORVL::TMakeLoveWithBeautyParamOut love;
    love.beauty = ORVL::fixtures::beautyInfo(W::kBeautyMet, 3);
    // The rows run in order, each against the power the previous one stored. The first gain of 50
    // at 950 means the hero starts at 900. Power 1200 is stored but not counted because teamPos is
    // 0, 940 is a fall from 1200, and 1000 is a rise of 60, so the total goes from 50 to 110.
    const struct {
        int32_t teamPos;
        int32_t power;
        int32_t gain;
    } rows[] = {{1, 950, 50}, {0, 1200, 50}, {1, 940, 50}, {1, 1000, 110}};
    for (const auto& row : rows) {
        love.general = ORVL::fixtures::generalInfo(W::kHeroId, 12, row.teamPos, row.power);
        ASSERT_EQ(send(CMD_MAKE_LOVE_WITH_BEAUTY, love), 0);
        // The gain accumulates over the rows and is never reset in between, so a change to one row
        // shifts the expected value of those after it.
        EXPECT_EQ(data->m_nPendingPowerGain, row.gain) << row.power;
        EXPECT_EQ(data->m_stLoginData.generals[W::kHeroId].fightPower, row.power);
    }
    EXPECT_EQ(beauties().at(W::kBeautyMet).beauty.state, 3);
}

// Without an own hero in the battle team the general is not stored (no general
// 0 appears) and one line is logged; the rest of the reply is.
TEST_F(BeautyHandlersTest, IntimacyAndTutorialEndWithoutAnOwnHeroStoreNoGeneral) {
    // Only the team entry goes; the hero's record stays in generals. That is why his old power can
    // still be checked after both replies.
    dropOwnHero();
    data->m_nPendingBeautyId = W::kBeautyMet;
    ORVL::TMakeLoveWithBeautyParamOut love;
    love.beauty = ORVL::fixtures::beautyInfo(W::kBeautyMet, 3);
    love.general = ORVL::fixtures::generalInfo(W::kHeroId, 12, 1, 5000);
    // One capture spans both replies, so the log must hold a line for command 35 and one for
    // command 112.
    testing::internal::CaptureStderr();
    ASSERT_EQ(send(CMD_MAKE_LOVE_WITH_BEAUTY, love), 0);
    ORVL::TModifyBeautyGuideldParamOut end;
    // The record says 1002, yet the check below looks for 1001, the key the tutorial end uses
    // whether or not there is an own hero.
    end.beauty = ORVL::fixtures::beautyInfo(1002, 3);
    end.general = love.general;
    ASSERT_EQ(send(CMD_MODIFY_BEAUTY_GUIDE_END, end), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(data->m_stLoginData.generals.count(0), 0u);
    EXPECT_EQ(data->m_stLoginData.generals[W::kHeroId].fightPower, W::kHeroPower);
    EXPECT_EQ(data->m_nPendingPowerGain, 0);
    EXPECT_EQ(beauties().at(W::kBeautyMet).beauty.state, 3);
    EXPECT_EQ(beauties().count(1001), 1u);
    EXPECT_NE(log.find("reply 35 carries the own hero"), std::string::npos) << log;
    EXPECT_NE(log.find("reply 112 carries the own hero"), std::string::npos) << log;
}

// The tutorial's beauty is stored under 1001 whatever her record says, at slot 1;
// no score gain; the notify on success only.
TEST_F(BeautyHandlersTest, TutorialEndStoresBeauty1001AtSlotOneAndTheHero) {
    // The small world already has a beauty at slot 1. Clearing the slots makes the later entry
    // provably the work of the reply.
    data->m_stLoginData.teamBeauties.clear();
    data->m_nPendingPowerGain = 0;
    ORVL::TModifyBeautyGuideldParamOut end;
    end.beauty = ORVL::fixtures::beautyInfo(1099, 2);
    end.general = ORVL::fixtures::generalInfo(W::kHeroId, 12, 1, 9999);
    end.notify.changes[2][W::kItemId] = "1";
    // The record is complete but the status is 4, so neither the slot nor the item count may
    // change. The same record is then sent with status 0 and takes effect.
    ASSERT_EQ(send(CMD_MODIFY_BEAUTY_GUIDE_END, end, 4), 4);
    EXPECT_TRUE(data->m_stLoginData.teamBeauties.empty());
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], W::kItemCount);
    ASSERT_EQ(send(CMD_MODIFY_BEAUTY_GUIDE_END, end), 0);
    // Only the key is fixed at 1001. The stored record keeps its own id 1099, so key and inner id
    // differ here.
    EXPECT_EQ(beauties().at(1001).beauty.beautyId, 1099);
    EXPECT_EQ(beauties().count(1099), 0u);
    EXPECT_EQ(teamBeauties(), (std::map<int32_t, int16_t>{{1, 1001}}));
    EXPECT_EQ(data->m_stLoginData.generals[W::kHeroId].fightPower, 9999);
    // The hero is on the team and now stands at 9999, which the intimacy reply would count as a
    // gain. This reply leaves the gain at 0.
    EXPECT_EQ(data->m_nPendingPowerGain, 0);
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 1);
}

// Favour awards go to the first opponent; without one, none is added and one line logged.
TEST_F(BeautyHandlersTest, BeautyFightAddsFavourAwardsToTheBeautyFought) {
    data->m_vPveMapAwards.resize(2);
    // A starting favour shows that awards are added: 7 + 10 + 5 = 22. The item award's count of 50
    // stays out of the sum.
    favors()[1003] = 7;
    ORVL::TPkBeautyParamOut fight;
    fight.pkReport.oppProfiles.resize(2);
    fight.pkReport.oppProfiles[0].generalId = 1003;
    fight.pkReport.oppProfiles[1].generalId = 1004;
    fight.pkReport.awards = {award(kAwardBeautyFavor, 10), award(ORVL::AWARD_ITEM, 50), award(kAwardBeautyFavor, 5)};
    ASSERT_EQ(send(CMD_BEAUTY_PK, fight), 0);
    EXPECT_EQ(favors()[1003], 22);
    EXPECT_EQ(favors().count(1004), 0u);
    EXPECT_TRUE(data->m_vPveMapAwards.empty());
    EXPECT_EQ(taf::jceBytes(data->m_stPkReport), taf::jceBytes(fight.pkReport));

    fight.pkReport.oppProfiles.clear();
    data->m_vPveMapAwards.resize(1);
    // This is a copy, not a reference to the live map, so the comparison after the reply can
    // detect a change.
    const auto before = favors();
    testing::internal::CaptureStderr();
    ASSERT_EQ(send(CMD_BEAUTY_PK, fight), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(favors(), before);
    // A missing opponent stops only the favour awards. The old map awards are still emptied and
    // the new report is still stored.
    EXPECT_TRUE(data->m_vPveMapAwards.empty());
    EXPECT_TRUE(data->m_stPkReport.oppProfiles.empty());
    EXPECT_NE(log.find("no opponent"), std::string::npos) << log;
}

TEST_F(BeautyHandlersTest, PlatesAreStoredInBothPlacesAndOpenedPlatesWhole) {
    ORVL::TGetBeautyPlateParamOut plates;
    plates.auxFlag0 = false;
    plates.plates.resize(2);
    plates.plates[1].beautyId = W::kBeautyWon;
    ASSERT_EQ(send(CMD_PLATE, plates), 0);
    EXPECT_FALSE(data->m_bPlatesFlag);
    // The list is wrapped in TBareReply so that it can be encoded and compared byte for byte. The
    // same list must stand in the model's own member and in the profile, and each place is checked
    // separately.
    EXPECT_EQ(taf::jceBytes(TBareReply<std::vector<ORVL::TBeautyPlate>>{data->m_vBeautyPlates}),
              taf::jceBytes(TBareReply<std::vector<ORVL::TBeautyPlate>>{plates.plates}));
    EXPECT_EQ(taf::jceBytes(TBareReply<std::vector<ORVL::TBeautyPlate>>{data->m_stProfile.plate.plates}),
              taf::jceBytes(TBareReply<std::vector<ORVL::TBeautyPlate>>{plates.plates}));

    ORVL::TOpenBeautyPlateParamOut open;
    open.awards.resize(1);
    // A value inside the nested notify shows that the stored result keeps the notify along with
    // the awards.
    open.notify.aux1 = 3;
    ASSERT_EQ(send(CMD_OPEN_PLATE, open), 0);
    EXPECT_EQ(taf::jceBytes(data->m_stOpenPlateResult), taf::jceBytes(open));
    ORVL::TOpenAllPlateParamOut all;
    all.awardsByBeauty[W::kBeautyWon].resize(2);
    ASSERT_EQ(send(CMD_OPEN_PLATE_ALL, all), 0);
    EXPECT_EQ(taf::jceBytes(data->m_stOpenAllPlatesResult), taf::jceBytes(all));
}

// A play's start and end: the play state, the report and its awards, the romance
// rise against the state held before (negative when tag 8 is gone) and the
// favour of the beauty played with.
TEST_F(BeautyHandlersTest, FriendBeautyPlayStartAndEnd) {
    ORVL::TDissoluteParamOut start;
    start.auxFlag0 = false;
    start.report.awards.resize(3);
    // A marker for the report. It reads 6 after the start and must be back at 0 after the end, so
    // the start's report does not outlive the play.
    start.report.aux7 = 6;
    start.dissolute.lossTime = 77;
    ASSERT_EQ(send(CMD_DISSOLUTE_BEAUTY, start), 0);
    EXPECT_FALSE(data->m_bMolestNeedFight);
    EXPECT_EQ(data->m_stMolestReport.aux7, 6);
    EXPECT_EQ(data->m_vFightAwards.size(), 3u);
    EXPECT_EQ(data->m_stProfile.dissolute.lossTime, 77);

    // The end reply below leaves its demeanor at 0, so the rise is 0 - 12 = -12. It has to be
    // worked out before the new state overwrites the held one, or it would come out as 0.
    data->m_stProfile.dissolute.demeanor = 12;
    // The play has a pending beauty of its own, separate from m_nPendingBeautyId. Her favour goes
    // from 1 to 1 + 10 + 4 = 15, with the item award left out.
    data->m_nPendingDissoluteBeautyId = 1003;
    favors()[1003] = 1;
    ORVL::TDissoluteParamEndOut end;
    end.awards = {award(kAwardBeautyFavor, 10), award(ORVL::AWARD_ITEM, 3), award(kAwardBeautyFavor, 4)};
    end.dissolute.playCount = 2;
    end.charmGain = 8;
    ASSERT_EQ(send(CMD_DISSOLUTE_BEAUTY_END, end), 0);
    EXPECT_EQ(data->m_nDissoluteDelta, -12);
    EXPECT_EQ(data->m_nDissoluteEndValue, 8);
    EXPECT_EQ(data->m_stProfile.dissolute.playCount, 2);
    EXPECT_EQ(data->m_stMolestReport.aux7, 0);
    EXPECT_EQ(data->m_vFightAwards.size(), 3u);
    EXPECT_EQ(favors()[1003], 15);

    // The state held is now the one from the first end, with demeanor 0, so the rise is 5 - 0 = 5.
    // With the awards cleared the favour stays at 15.
    end.dissolute.demeanor = 5;
    end.awards.clear();
    ASSERT_EQ(send(CMD_DISSOLUTE_BEAUTY_END, end), 0);
    EXPECT_EQ(data->m_nDissoluteDelta, 5);
    EXPECT_EQ(favors()[1003], 15);
}

TEST_F(BeautyHandlersTest, FriendQueriesReplaceTheirViewsAndTheOwnPlayState) {
    // One reply feeds three places: the friend's profile and beauties go to their own members,
    // while the play state goes into the player's own profile.
    ORVL::TQueryBeautyInfoWithDissoluteParamOut list;
    list.profile.roleName = "好友";
    list.beauties[1005] = ORVL::fixtures::beautyInfo(1005, 3);
    list.dissolute.lossTime = 9;
    ASSERT_EQ(send(CMD_QUERY_FRIEND_BEAUTY_LIST, list), 0);
    EXPECT_EQ(data->m_stFriendProfile.roleName, "好友");
    EXPECT_EQ(data->m_mapFriendBeauties.count(1005), 1u);
    EXPECT_EQ(data->m_stProfile.dissolute.lossTime, 9);

    TBareReply<std::map<std::string, std::vector<ORVL::TBeautyInfo>>> teams;
    teams.value["20002"].resize(2);
    ASSERT_EQ(send(CMD_QUERY_FRIEND_BEAUTY_BAT, teams), 0);
    EXPECT_EQ(data->m_mapFriendBeautyTeams.at("20002").size(), 2u);

    ORVL::TGetRewardDemeanorParamOut demeanor;
    demeanor.awards.resize(2);
    demeanor.dissolute.lossTime = 10;
    ASSERT_EQ(send(CMD_GET_REWARD_DEMEANOR, demeanor), 0);
    EXPECT_EQ(data->m_vDemeanorAwards.size(), 2u);
    EXPECT_EQ(data->m_stProfile.dissolute.lossTime, 10);
}

// A name is cut after its first "_" that is a character of its own in GBK.
TEST_F(BeautyHandlersTest, FriendsMainBeautiesHaveTheirGeneralNamesCut) {
    // In the fourth row the first 5F follows the lead byte 81 and belongs to a two-byte character,
    // so the cut falls at the second 5F and leaves 42. In the fifth row a lead byte ends the
    // string with no second byte, and the name must come back unchanged. A name without a
    // separator is also left as it is.
    const std::pair<std::string, std::string> rows[] = {
        {"无名", "无名"},
        {"abc_", ""},
        {"a_b_c", "b_c"},
        {std::string("\x81\x5F\x41\x5F\x42", 5), "\x42"},
        {std::string("\x41\x81", 2), std::string("\x41\x81", 2)},
        {"", ""},
    };
    TBareReply<std::vector<ORVL::TPKProfileWrapper>> list;
    for (const auto& row : rows) {
        ORVL::TPKProfileWrapper entry;
        entry.general.general.ownerKey = row.first;
        list.value.push_back(entry);
    }
    ASSERT_EQ(send(CMD_QUERY_FRIEND_MAIN_BEAUTY_BAT, list), 0);
    // The sizes must match before the loop indexes the stored list by row.
    ASSERT_EQ(data->m_vFriendMainBeauties.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(data->m_vFriendMainBeauties[i].general.general.ownerKey, rows[i].second) << i;
}

// A line already claimed is not listed twice; the awards are replaced all the same.
TEST_F(BeautyHandlersTest, BeautyCountAwardRecordsTheClaimedLineOnce) {
    // The claimed line comes from this field, as the reply is given only awards. The second reply
    // has one award where the first had two, so a final size of 1 means replaced and 3 would mean
    // appended.
    data->m_nBeautyCountAwardId = 4;
    ORVL::TBeautyMeetGiftOut gift;
    gift.awards.resize(2);
    ASSERT_EQ(send(CMD_BEAUTY_CNT_AWARD, gift), 0);
    gift.awards.resize(1);
    ASSERT_EQ(send(CMD_BEAUTY_CNT_AWARD, gift), 0);
    EXPECT_EQ(data->m_stProfile.beautyCntAwardsTaken, std::vector<int32_t>{4});
    EXPECT_EQ(data->m_vBeautyCountAwards.size(), 1u);
}
