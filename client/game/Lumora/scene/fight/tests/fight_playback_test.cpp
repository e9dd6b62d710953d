// The playback on the real client: the manager's states and the round
// counter, the cards it builds, the round openings with their counter
// relation and fighter changes, the mended report cases, and whole reports
// (fixture, random valid and invalid, without art) played to their end; a
// screenshot of the first round shows the cards' figures where they stand.
#include "fight_fixture.h"

#include "CAction.h"
#include "CSprite.h"
#include "CFightCardImages.h"
#include "CFightHeadItem.h"
#include "CFightIcons.h"
#include "CXFightCards.h"
#include "CXFightRound.h"
#include "FightDialog.h"
#include "ScreenHarness.h"

using namespace tessel;
using namespace fighttest;

namespace {

using ORVL::fixtures::PkReportBuilder;

// Tests drive the client tick by tick through runner and read the manager, scene and cards in
// between. The helpers here share that client: countToEnd and playRandom move the fight on, while
// mendedLines only searches text that a test captured from stderr, so a test chooses which part of
// the playback is counted by where it starts and stops the capture.
class FightPlaybackTest : public FightTest {
protected:
    // The round counter's values in the order they were shown, until the fight ends.
    std::vector<int> countToEnd() {
        // Samples the counter once per pass and keeps a value only when it differs from the last
        // one kept. Zero means no round is shown yet and is skipped, so samples 0, 0, 1, 1, 2 give
        // {1, 2}.
        std::vector<int> shown;
        CXFightScene* scene = runner.scene();
        // The bound turns a stuck playback into a failed expectation below instead of a test that
        // hangs.
        for (int i = 0; i < 1500 && !scene->isFightOver(); ++i) {
            if (scene->getRoundNum() != 0 && (shown.empty() || shown.back() != scene->getRoundNum())) {
                shown.push_back(scene->getRoundNum());
            }
            // A story line waits for a tap, so ticking alone would use up the remaining passes
            // without moving the fight on.
            if (scene->isFightDialogShowed()) {
                runner.harness().tap(400, 200);
            } else {
                tick();
            }
        }
        // This has to be EXPECT: a fatal ASSERT returns without a value and does not compile in a
        // function that returns a vector.
        EXPECT_TRUE(scene->isFightOver());
        return shown;
    }
    void playRandom(uint32_t first, uint32_t last, bool valid);
    // The log lines of the playback's mended cases in captured stderr.
    static int mendedLines(const std::string& log) {
        int n = 0;
        // None of these keys is contained in another, so a log line with one of them counts once.
        // A new kind of mended case needs its key here, or the expected counts no longer match.
        for (const char* key : {"CXFightManager: round", "CXFightRound: round", "CActionFactory: under-black",
                                "CActionFactory: attack type"}) {
            // The search resumes one character after each hit, so repeated lines with the same key
            // are all counted.
            for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
                ++n;
            }
        }
        return n;
    }
};

// With no round in the report the counter is never set, so it must still read 0 when the fight is
// over.
TEST_F(FightPlaybackTest, AReportWithoutRoundsPlaysTheOpeningAndEnds) {
    ORVL::TPKReport report = PkReportBuilder().selfCard(1, 100).oppCard(2, 100).build();
    CXFightScene* scene = open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(manager()->getFightState(), FIGHT_STATE_PREPARE);
    // The next ticks start the opening (the first frame of a new screen may pass no time).
    EXPECT_TRUE(runner.tickUntil([&] { return manager()->getFightState() == FIGHT_STATE_OPENING; }, 2));
    ASSERT_TRUE(runner.tickUntil([&] { return scene->isFightOver(); }, 200));
    EXPECT_EQ(scene->getRoundNum(), 0);
}

// Round 1 has three turns and round 2 has two. The end of the opening shows 1, the second and
// third turns of round 1 show 2 and 3, the first turn of round 2 adds nothing, and its second turn
// shows 4: five turns, four values.
TEST_F(FightPlaybackTest, TheCounterShowsEveryTurnButTheFirstOfARoundAndRestartsOnReplay) {
    ORVL::TPKReport report = PkReportBuilder()
                                 .selfCard(1, 1000)
                                 .selfCard(2, 1000)
                                 .oppCard(3, 1000)
                                 .oppCard(4, 1000)
                                 .round(1, 1)
                                 .hit(true, -1)
                                 .turn()
                                 .hit(false, -1)
                                 .turn()
                                 .hit(true, -1)
                                 .round(2, 2)
                                 .hit(true, -1)
                                 .turn()
                                 .hit(false, -1)
                                 .build();
    CXFightScene* scene = open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    ASSERT_NE(scene, nullptr);
    // This also plays the fight to its end, the state from which the replay below starts.
    EXPECT_EQ(countToEnd(), (std::vector<int>{1, 2, 3, 4}));

    // A replay: the first tick starts the opening again and its end shows 1.
    scene->fightAgain();
    EXPECT_FALSE(scene->isFightOver());
    EXPECT_EQ(manager()->getFightState(), FIGHT_STATE_PREPARE);
    // The next ticks start the opening (the first frame of a new screen may pass no time).
    EXPECT_TRUE(runner.tickUntil([&] { return manager()->getFightState() == FIGHT_STATE_OPENING; }, 2));
    // Waiting for the rounds state puts the checks after the opening's end, where the counter has
    // restarted at 1 instead of going on from 4.
    ASSERT_TRUE(untilState(FIGHT_STATE_ROUNDS));
    EXPECT_EQ(scene->getRoundNum(), 1);
    // The hit points are back at the report's value, so losses from the first play are not carried
    // into the replay.
    EXPECT_EQ(card(true, 0)->getCurrHP(), 1000);
}

TEST_F(FightPlaybackTest, TheManagerBuildsTheCardsOfBothSides) {
    ORVL::TPKReport report = PkReportBuilder()
                                 .fightType(4)
                                 .selfCard(1, 500, 3, 1001)
                                 .selfCard(2, 600)
                                 .oppCard(1002, 700)
                                 .oppCard(1001, 800)
                                 .round(1, 1)
                                 .hit(true, -1)
                                 .build();
    // Only the all-types skill may leave icons here; the other three ids must add none, which the
    // loop over the items checks by their buff id.
    report.selfProfiles[0].buffSkillIds = {fighttest::kAllTypesSkill, 170, fighttest::kTypes2And8Skill, 99999};
    // Both ends of the excluded range 168 to 179, so this card must end up with no icons at all.
    report.selfProfiles[1].buffSkillIds = {168, 179};
    open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    ASSERT_NE(runner.scene(), nullptr);
    // A fighter without a beauty has no love card.
    ASSERT_NE(card(true, 0)->getLoveCard(), nullptr);
    EXPECT_EQ(card(true, 0)->getLoveCard()->getCardID(), 1001);
    EXPECT_EQ(card(true, 0)->getLoveCard()->getAllAngry(), 100);
    EXPECT_EQ(card(true, 0)->getLoveCard()->getCurrAngry(), 50);
    EXPECT_EQ(card(true, 1)->getLoveCard(), nullptr);
    // Buff icons only for kind-2 skills outside 168 to 179 and for types 1, 3 to 7 and 9.
    ASSERT_EQ(card(true, 0)->getBuffItems().size(), 7u);
    for (CBufferItem* item : card(true, 0)->getBuffItems()) {
        EXPECT_EQ(item->getBuffID(), fighttest::kAllTypesSkill);
        EXPECT_FALSE(item->isVisible());
    }
    EXPECT_TRUE(card(true, 1)->getBuffItems().empty());
    // Girl generals exactly on the opponent side of a report of fight type 4.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(card(true, i)->heroImage()->isGirlGeneral());
        EXPECT_TRUE(card(false, i)->heroImage()->isGirlGeneral());
    }
    EXPECT_EQ(card(true, 0)->getAllHP(), 500);
    // No round has picked a fighter yet, so even the first card is still waiting.
    EXPECT_EQ(card(true, 0)->getHeroStatus(), HERO_STATUS_WAITING);
}

// Only the fight type of the fixture report is changed, so the result depends on that field and
// not on the cards' ids.
TEST_F(FightPlaybackTest, TheOpponentCardsAreGirlGeneralsOnlyAgainstABeauty) {
    ORVL::TPKReport report = wonFixtureReport();
    report.fightType = 1;
    open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    ASSERT_NE(runner.scene(), nullptr);
    EXPECT_FALSE(card(false, 0)->heroImage()->isGirlGeneral());
}

// Status 1 means the first card counters the second, 2 the reverse, 0 no relation. The pairs form
// a ring: 1 beats 2, 2 beats 3, 3 beats 1. In the last two cases 1 and 4 share a species type, and
// 9 has none.
TEST_F(FightPlaybackTest, CounterStatusFollowsTheSpeciesPairs) {
    open({FIGHT_TYPE_PVP, 0, 4, -1});
    CXFightScene* scene = runner.scene();
    ASSERT_NE(scene, nullptr);
    // These cards belong to the test and not to the scene; setting their card ids is enough for
    // the scene to work out the relation.
    CXHeroCard own(true), opp(false);
    struct Case {
        int a, b, status;
    };
    // Generals 1, 2, 3 have species types 1, 2, 3; 9 has none.
    for (const Case& c : {Case{1, 2, 1}, Case{2, 3, 1}, Case{3, 1, 1}, Case{1, 3, 2}, Case{2, 1, 2}, Case{3, 2, 2},
                          Case{1, 4, 0}, Case{2, 9, 0}}) {
        own.setCardID(c.a);
        opp.setCardID(c.b);
        EXPECT_EQ(scene->getKeStatus(&own, &opp), c.status) << c.a << " " << c.b;
    }
    // The pair 1 and 2 gave status 1 above, so each 0 that follows comes from the one condition
    // changed for it: a null opponent, fight type 4, or a rank fight.
    own.setCardID(1);
    opp.setCardID(2);
    EXPECT_EQ(scene->getKeStatus(&own, nullptr), 0);
    manager()->getPKReport().fightType = 4;
    EXPECT_EQ(scene->getKeStatus(&own, &opp), 0);
    // Put back to 1 first, or the last check would still get its 0 from fight type 4 and prove
    // nothing about rank fights.
    manager()->getPKReport().fightType = 1;
    tag_FightPara rank{FIGHT_TYPE_RANK, 0, 3, -1};
    TScenePara para;
    // The parameter holds a plain pointer to rank, so rank must outlive the call; both live until
    // the test ends.
    para.extra = &rank;
    scene->showMap(&para);
    EXPECT_EQ(scene->getKeStatus(&own, &opp), 0);
}

TEST_F(FightPlaybackTest, TheOpeningBringsInBothSidesWithoutHeadMovesAndDropsBadgesForNoCounter) {
    // Own 1 (type 1) against opponent 4 (type 1): no counter relation.
    ORVL::TPKReport report = PkReportBuilder()
                                 .selfCard(1, 100)
                                 .selfCard(2, 100)
                                 .oppCard(4, 100)
                                 .oppCard(5, 100)
                                 .round(1, 1)
                                 .hit(true, -1)
                                 .build();
    open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    CXFightScene* scene = runner.scene();
    ASSERT_NE(scene, nullptr);
    // The heads' positions are noted before the round starts and compared in list order at the
    // end. Position 1 fights on both sides in the only round, so no fighter changes and no head
    // has a reason to move.
    std::vector<int> before;
    for (CFightHeadItem* head : scene->getHeadItems(true)) {
        before.push_back(head->getX());
    }
    // Set by hand so that the later false shows the round's opening cleared the badge; without
    // this it could just be the starting value.
    card(true, 0)->getHeadItem()->setBeKe(true);
    card(false, 0)->getHeadItem()->setBeKe(true);
    ASSERT_TRUE(
        runner.tickUntil([&] { return manager()->getFightRound()->getRoundState() == ROUND_STATE_OPENING; }, 200));
    // Badges dropped at once, before any animation ran.
    EXPECT_FALSE(card(true, 0)->getHeadItem()->getBeKe());
    EXPECT_FALSE(card(false, 0)->getHeadItem()->getBeKe());
    EXPECT_EQ(card(true, 0)->getHeroStatus(), HERO_STATUS_FIGHTING);
    EXPECT_EQ(card(false, 0)->getHeadItem()->getGeneralStatus(), GENERAL_STATUS_FIGHTING);
    // The comparison waits for the end state, so a head moved at any earlier point and not moved
    // back would show up.
    ASSERT_TRUE(untilState(FIGHT_STATE_END));
    std::vector<int> after;
    for (CFightHeadItem* head : scene->getHeadItems(true)) {
        after.push_back(head->getX());
    }
    EXPECT_EQ(after, before);
}

// General 1 counters general 2, so only the own head may carry the badge; the opponent's head is
// checked too, so a badge put on both sides fails.
TEST_F(FightPlaybackTest, ACounteringOwnFighterGetsTheBadgeOnItsHead) {
    ORVL::TPKReport report = PkReportBuilder().selfCard(1, 100).oppCard(2, 100).round(1, 1).hit(true, -1).build();
    open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    ASSERT_TRUE(runner.tickUntil(
        [&] {
            // The turns state comes after the round's opening is done. The second condition stops
            // the wait as soon as the fight is over instead of spending all 300 ticks, and the
            // badge checks then decide.
            return manager()->getFightRound()->getRoundState() == ROUND_STATE_TURNS || runner.scene()->isFightOver();
        },
        300));
    EXPECT_TRUE(card(true, 0)->getHeadItem()->getBeKe());
    EXPECT_FALSE(card(false, 0)->getHeadItem()->getBeKe());
}

TEST_F(FightPlaybackTest, AStoryLineHoldsTheDialogStateUntilATap) {
    ORVL::TPKReport report = PkReportBuilder()
                                 .selfCard(1, 100)
                                 .oppCard(2, 100)
                                 .round(1, 1)
                                 .attack(ORVL::fixtures::dialogLine(true, 0, 2))
                                 .hit(true, -1)
                                 .build();
    open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    CXFightScene* scene = runner.scene();
    // Fetched once before any round runs and read during the round, so the test relies on the
    // round using this same attack object throughout.
    CXFightAttack* attack = manager()->getFightRound()->getFightTurn()->getFightAttack();
    ASSERT_TRUE(runner.tickUntil([&] { return attack->getAttackState() == ATTACK_STATE_DIALOG; }, 300));
    // Thirty ticks without a tap must change nothing, which shows that the dialog is not closed by
    // time.
    tick(30);
    EXPECT_EQ(attack->getAttackState(), ATTACK_STATE_DIALOG);
    EXPECT_TRUE(scene->isFightDialogShowed());
    runner.harness().tap(400, 200);
    EXPECT_FALSE(scene->isFightDialogShowed());
    // The story line is attack 0 of the turn and the hit is attack 1, so the index must reach 1
    // within a few ticks of the tap.
    EXPECT_TRUE(runner.tickUntil([&] { return manager()->getFightRound()->getFightTurn()->getCurrAttack() == 1; }, 5));
}

// The second round asks for own position 4 in a team of three. No fighter can be found, the three
// own cards are marked dead, and the fight still has to run to its end.
TEST_F(FightPlaybackTest, AnOwnPositionBeyondTheTeamMarksEveryOwnFighterFallen) {
    ORVL::TPKReport report = PkReportBuilder()
                                 .selfCard(1, 100)
                                 .selfCard(2, 100)
                                 .selfCard(3, 100)
                                 .oppCard(4, 100)
                                 .oppCard(5, 100)
                                 .round(1, 1)
                                 .hit(true, -1)
                                 .round(4, 1, 1)
                                 .hit(true, -5)
                                 .hit(false, -5)
                                 .turn()
                                 .hit(true, -5)
                                 .build();
    open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    CXFightScene* scene = runner.scene();
    ASSERT_TRUE(untilState(FIGHT_STATE_ROUNDS));
    // The capture starts with the rounds and runs to the end, so it holds the lines of both
    // rounds; the first is regular and must add none.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(runner.tickUntil([&] { return scene->isFightOver(); }, 600));
    const std::string log = testing::internal::GetCapturedStderr();
    // The round's line, and one for each of its three attacks without the own fighter.
    EXPECT_EQ(mendedLines(log), 1 + 3) << log;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(card(true, i)->getHeroStatus(), HERO_STATUS_DEAD) << i;
        EXPECT_EQ(card(true, i)->getHeadItem()->getGeneralStatus(), GENERAL_STATUS_DEAD) << i;
    }
    // There is no own fighter left to return, so code that asks for the current hero has to cope
    // with null.
    EXPECT_EQ(manager()->getCurrFightingHero(true), nullptr);
    // The opponent's first fighter kept fighting; his hit points are the report's.
    EXPECT_EQ(card(false, 0)->getHeroStatus(), HERO_STATUS_FIGHTING);
}

TEST_F(FightPlaybackTest, PositionZeroMarksNobodyAndGivesNoFighter) {
    open({FIGHT_TYPE_PVP, 0, 4, -1});
    testing::internal::CaptureStderr();
    // Called directly with no round running, so the single log line and the unchanged statuses
    // come from this call alone.
    EXPECT_EQ(manager()->setCurrFightHero(0, true), nullptr);
    EXPECT_EQ(mendedLines(testing::internal::GetCapturedStderr()), 1);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(card(true, i)->getHeroStatus(), HERO_STATUS_WAITING);
    }
    // Positions count from 1: position 2 gives the card at index 1, and the card ahead of it is
    // marked dead.
    EXPECT_EQ(manager()->setCurrFightHero(2, true), card(true, 1));
    EXPECT_EQ(card(true, 0)->getHeroStatus(), HERO_STATUS_DEAD);
}

TEST_F(FightPlaybackTest, ChangeSideSevenKeepsBothFightersAndOnlyMarksTheFirstHand) {
    ORVL::TPKReport report = PkReportBuilder()
                                 .selfCard(1, 100)
                                 .selfCard(2, 100)
                                 .oppCard(4, 100)
                                 .oppCard(5, 100)
                                 .round(1, 1)
                                 .hit(true, -1)
                                 .round(2, 2, 7, 0)
                                 .hit(true, -1)
                                 .build();
    // Placed between the two built rounds, so the round with side change 7 moves from index 1 to
    // index 2, the index the wait below looks for.
    report.rounds.insert(report.rounds.begin() + 1, ORVL::TOneRoundData()); // a round without turns
    report.rounds[1].changeSide = 0;
    report.rounds[1].selfFighterId = 1;
    report.rounds[1].oppFighterId = 1;
    report.rounds[1].firstHand = 1;
    open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    CXFightScene* scene = runner.scene();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(runner.tickUntil(
        [&] {
            // Stops in the opening of the third round, when both mended cases have been logged but
            // that round's attacks have not started.
            return manager()->getCurrRound() == 2 && manager()->getFightRound()->getRoundState() == ROUND_STATE_OPENING;
        },
        800));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(mendedLines(log), 2) << log; // the round without turns, then changeSide 7
    // The round names position 2 on both sides, yet the cards at index 0 stay the fighters and the
    // own second card goes on waiting.
    EXPECT_EQ(manager()->getCurrFightingHero(true), card(true, 0));
    EXPECT_EQ(manager()->getCurrFightingHero(false), card(false, 0));
    EXPECT_EQ(card(true, 1)->getHeroStatus(), HERO_STATUS_WAITING);
    ASSERT_NE(scene->getFirstHandMark(), nullptr);
    // Playing on to the end shows that the kept fighters can also carry out the round's attack.
    ASSERT_TRUE(runner.tickUntil([&] { return scene->isFightOver(); }, 400));
}

// The first round brings in only the own side, so the opponent never gets a current fighter and
// his card stays waiting. Both attacks lack him, which gives two log lines on top of the round's
// own.
TEST_F(FightPlaybackTest, AFirstRoundOfTheOwnSideOnlyHasNoCounter) {
    ORVL::TPKReport report =
        PkReportBuilder().selfCard(1, 100).oppCard(2, 100).round(1, 1, 1).hit(true, -1).hit(false, -1).build();
    open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    CXFightScene* scene = runner.scene();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(runner.tickUntil([&] { return scene->isFightOver(); }, 400));
    // The round's line, and one for each attack without the opponent's fighter.
    EXPECT_EQ(mendedLines(testing::internal::GetCapturedStderr()), 1 + 2);
    EXPECT_EQ(manager()->getCurrFightingHero(false), nullptr);
    // Generals 1 and 2 would normally give the own head a badge, so its absence here comes from
    // the missing opponent.
    EXPECT_FALSE(card(true, 0)->getHeadItem()->getBeKe());
    EXPECT_EQ(card(false, 0)->getHeroStatus(), HERO_STATUS_WAITING);
}

// ---- whole reports ----

TEST_F(FightPlaybackTest, AScreenshotAfterTheFirstOpeningShowsBothCardsHeadsAndTheRound) {
    ORVL::TPKReport report = wonFixtureReport();
    // Switched on before the screen opens, since the checks below read real colours from the shot.
    runner.harness().setPixels(true);
    CXFightScene* scene = open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(
        runner.tickUntil([&] { return manager()->getFightRound()->getRoundState() == ROUND_STATE_TURNS; }, 300));
    tick();
    // No tick runs between the shot and the checks below, so the positions read from the
    // components belong to the same moment as the picture.
    const screentest::ScreenHarness::Shot shot = runner.harness().shoot("first_round", "fight");
    ASSERT_TRUE(shot.ok()) << shot.problem;
    Component* own = card(true, 0)->getCardImage();
    Component* ownBeauty = card(true, 0)->getLoveCard()->getCardImage();
    Component* opp = card(false, 0)->getCardImage();
    Component* oppBeauty = card(false, 0)->getLoveCard()->getCardImage();
    for (Component* c : {own, ownBeauty, opp, oppBeauty}) {
        // An index of 0 or more means the figure is a child of the scene itself, which lets its
        // own coordinates be used as screen coordinates below.
        EXPECT_GE(scene->getComponentIndexOf(c), 0);
    }
    EXPECT_EQ(own->getX(), 50);
    EXPECT_EQ(own->getY(), 88);
    EXPECT_EQ(ownBeauty->getX(), 198);
    EXPECT_EQ(ownBeauty->getY(), 72);
    EXPECT_EQ(opp->getX(), 510);
    EXPECT_EQ(opp->getY(), 88);
    EXPECT_EQ(oppBeauty->getX(), 410);
    EXPECT_EQ(oppBeauty->getY(), 72);
    EXPECT_LT(card(false, 0)->heroImage()->getNormalCharacter()->getScaleX(), 0.0f); // mirrored
    // Each card's figure is drawn where the card stands: the generals' art at their
    // centres, the beauties' art (drawn grey until they act) at theirs.
    using screentest::ScreenHarness;
    // The grey is the beauty colour at about 73 percent in each channel: 176 to 129, 80 to 58, 138
    // to 101. The gaps are wider than the tolerance of 12, so the two cannot be mistaken for each
    // other.
    const uint32_t kGeneralArt = 0x5B6FA8, kBeautyArt = 0xB0508A, kBeautyGrey = 0x813A65;
    for (Component* c : {own, opp, ownBeauty, oppBeauty}) {
        // The sample is the middle of the figure: at x 50 with a width of 200 it would be read at
        // x 150.
        const uint32_t at = shot.rgbAt(c->getX() + c->getWidth() / 2, c->getY() + c->getHeight() / 2);
        const bool beauty = c == ownBeauty || c == oppBeauty;
        // A beauty may be drawn in either colour depending on whether she has acted; a general has
        // only one accepted colour.
        EXPECT_TRUE(beauty ? ScreenHarness::nearRgb(at, kBeautyArt, 12) || ScreenHarness::nearRgb(at, kBeautyGrey, 12)
                           : ScreenHarness::nearRgb(at, kGeneralArt, 12))
            << std::hex << at << " at the centre of the card at " << std::dec << c->getX() << ", " << c->getY();
        EXPECT_GE(c->getWidth(), 200) << "a figure's size";
        EXPECT_GE(c->getHeight(), 280);
    }
    // Heads grow outward from bases 10 (own, left) and 11 (opponent, right).
    const std::vector<CFightHeadItem*>& mine = scene->getHeadItems(true);
    const std::vector<CFightHeadItem*>& theirs = scene->getHeadItems(false);
    EXPECT_EQ(mine[0]->getX(), 330);
    // Neighbouring heads are 65 apart, so the second own head is at 265 and the third opponent
    // head at 420 + 2 * 65 = 550.
    EXPECT_EQ(mine[1]->getX(), 330 - 65);
    EXPECT_EQ(theirs[0]->getX(), 420);
    EXPECT_EQ(theirs[2]->getX(), 420 + 130);
    EXPECT_STREQ(scene->getRoundText()->getString(), "回合1");
    EXPECT_STREQ(card(true, 0)->heroImage()->getBloodLabel()->getString(), "1000");
    // No hit has landed yet, so the label shows the full 1000 and the bar has its whole length.
    EXPECT_EQ(card(true, 0)->heroImage()->getBloodSprite()->getWidth(), CXHeroCard::kBloodLength);
    EXPECT_NE(scene->getFirstHandMark(), nullptr);
    EXPECT_GE(scene->getComponentIndexOf(scene->getFirstHandMark()), 0);
    // The own blood bar's colour is on screen where the card puts it.
    EXPECT_TRUE(screentest::ScreenHarness::nearRgb(shot.rgbAt(50 + 41 + 100, 88 - 59 + 5), 0xD03030, 8));
}

// Seeds first to last of random reports (valid, or with mended cases), each played
// to its end in one client at the top speed (factor 2.8), since every attack plays
// its whole animation.
void FightPlaybackTest::playRandom(uint32_t first, uint32_t last, bool valid) {
    // No frame of these runs is read: pictures go by their size only, neither
    // decoded nor uploaded, which is most of what a played attack costs here.
    runner.harness().setPicturePixels(runner.harness().windowed());
    for (uint32_t seed = first; seed <= last; ++seed) {
        ReportGenerator generator(seed);
        // Stays 0 for valid reports, so for them the check below demands that no mended case is
        // logged at all.
        int mended = 0;
        ORVL::TPKReport report = valid ? generator.valid() : generator.invalid(&mended);
        // Set before the open of each seed, so every fight starts at the top speed.
        data()->m_mapLocalConfig[CXFightScene::kSpeedKey][0] = 2;
        ASSERT_NE(open({FIGHT_TYPE_REPLAY, 0, 7, -1}, report), nullptr) << seed;
        // The capture begins after the screen is open, so lines logged while opening are not
        // counted.
        testing::internal::CaptureStderr();
        const int ticks = runner.runToEnd(ReportGenerator::tickLimit(report));
        // Read before the assertion on ticks, which returns from the function on failure; the
        // capture is then already closed. A failed assertion also skips the remaining seeds of the
        // group.
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_GE(ticks, 0) << "seed " << seed;
        EXPECT_EQ(mendedLines(log), mended) << "seed " << seed << "\n" << log;
        tick(2);
    }
}

// Eight groups of ten seeds cover 1 to 80 without overlap. A seed named in a failure can be played
// alone by passing it as both first and last.
TEST_F(FightPlaybackTest, RandomValidReportsEndWithinTheirLimits1) {
    playRandom(1, 10, true);
}

TEST_F(FightPlaybackTest, RandomValidReportsEndWithinTheirLimits2) {
    playRandom(11, 20, true);
}

TEST_F(FightPlaybackTest, RandomValidReportsEndWithinTheirLimits3) {
    playRandom(21, 30, true);
}

TEST_F(FightPlaybackTest, RandomValidReportsEndWithinTheirLimits4) {
    playRandom(31, 40, true);
}

TEST_F(FightPlaybackTest, RandomValidReportsEndWithinTheirLimits5) {
    playRandom(41, 50, true);
}

TEST_F(FightPlaybackTest, RandomValidReportsEndWithinTheirLimits6) {
    playRandom(51, 60, true);
}

TEST_F(FightPlaybackTest, RandomValidReportsEndWithinTheirLimits7) {
    playRandom(61, 70, true);
}

TEST_F(FightPlaybackTest, RandomValidReportsEndWithinTheirLimits8) {
    playRandom(71, 80, true);
}

// Seeds 1000 to 1039 are kept apart from the valid ones. The generator reports how many cases it
// put in, and the playback must log exactly that number, no fewer and no more.
TEST_F(FightPlaybackTest, RandomInvalidReportsEndWithOneLogLinePerMendedCase1) {
    playRandom(1000, 1009, false);
}

TEST_F(FightPlaybackTest, RandomInvalidReportsEndWithOneLogLinePerMendedCase2) {
    playRandom(1010, 1019, false);
}

TEST_F(FightPlaybackTest, RandomInvalidReportsEndWithOneLogLinePerMendedCase3) {
    playRandom(1020, 1029, false);
}

TEST_F(FightPlaybackTest, RandomInvalidReportsEndWithOneLogLinePerMendedCase4) {
    playRandom(1030, 1039, false);
}

// Runs the client with empty effects and no scene sprites through the overridden options, to show
// that the fight's progress does not depend on its pictures.
class FightWithoutArtTest : public FightTest {
protected:
    FightRunner::Options options() override {
        FightRunner::Options o;
        o.emptyEffects = true;
        o.noSceneSprites = true;
        return o;
    }
};

TEST_F(FightWithoutArtTest, TheFixtureStillEnds) {
    ORVL::TPKReport report = wonFixtureReport();
    // Added before the fight opens, at the end of the first turn. A story line waits for a tap, so
    // the fight ends only if runToEnd gets past it too.
    report.rounds[0].turns[0].attacks.push_back(ORVL::fixtures::dialogLine(true, 1005, 2));
    ASSERT_NE(open({0, 1, 1, 2}, report), nullptr);
    ASSERT_GE(runner.runToEnd(ReportGenerator::tickLimit(report)), 0);
    // Reaching the end is not enough: the result panel has to be built without the art as well.
    EXPECT_NE(runner.scene()->getResultPanel(), nullptr);
}

// Here the effect file itself is absent, so the manager has no effect project at all, unlike the
// case above with empty effects.
class FightWithoutEffectFileTest : public FightTest {
protected:
    FightRunner::Options options() override {
        FightRunner::Options o;
        o.noEffectFile = true;
        return o;
    }
};

TEST_F(FightWithoutEffectFileTest, AFightWithoutItsEffectProjectStillEnds) {
    // Captured around the open alone, so the message must come while the fight is being set up and
    // not later during the playback.
    testing::internal::CaptureStderr();
    ASSERT_NE(open({0, 1, 1, 2}), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no effect project"), std::string::npos);
    EXPECT_EQ(manager()->getEffectPrj(), nullptr);
    // A limit is worked out from the fixture report, and a negative result would mean the fight
    // did not end. The null effect project must not leave an attack waiting for an animation.
    ASSERT_GE(runner.runToEnd(ReportGenerator::tickLimit(wonFixtureReport())), 0);
}

} // namespace
