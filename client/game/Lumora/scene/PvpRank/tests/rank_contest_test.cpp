// The contest scene on the real client: its first show and ladder with the
// own card's slide and the list's scrolling, the challenge rule, choosing an
// opponent and challenging (with the token offer), the fight, its cool-down
// and results, the prestige levels, the daily award's rule, the replies and
// the buttons. Results reach the scene as the result panel's notifications.
#include "rank_screen.h"

#include <climits>

#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CPvpMasterAwardPanel.h"
#include "EnergyBar.h"
#include "FightDefs.h"
#include "PvpChallengeConfirmPanel.h"
#include "RankAwardRows.h"
#include "RankDayAward.h"
#include "RankFightPanel.h"
#include "RankMsgPanel.h"
#include "RankRoleItem.h"
#include "SceneRequest.h"
#include "List.h"
#include "CScene.h"
#include "CommonUtils.h"

namespace sectranktest {
namespace {

// Fixture for the contest scene. It adds to RankScreen a known starting state, a builder for
// challenge replies and the two-tap challenge the tests repeat. The tests read and set members
// such as m_nCalmDown and m_pTargetCard directly on the scene, so a change to those members breaks
// them even when nothing on the screen differs.
class SectRankContestTest : public RankScreen {
protected:
    // Leaves the server answering with a ladder of twenty and the player eighth. An ASSERT inside
    // a helper returns only from that helper, which is why callers wrap this one, challenge() and
    // the tap helpers in ASSERT_NO_FATAL_FAILURE.
    void startContest() {
        ASSERT_NO_FATAL_FAILURE(start());
        answerMessages();
        answerLadder(ladder(20, 8), 8);
    }
    // Builds the answer to a challenge, with the player at ownRank in a new ladder of twenty. The
    // rank record is copied from the profile at the moment of the call, so fields such as
    // challengesLeft must be set before it. A reply built with 5 challenges left still carries 5
    // after the fight, which is why the label later returns to 5 and not 4.
    ORVL::TJoinSectsByPKParamOut pkReply(uint32_t ownRank, int32_t charm = 0) {
        ORVL::TJoinSectsByPKParamOut out;
        out.ownRank = ownRank;
        out.rankData = data->m_stProfile.rank;
        out.userRankInfo.users = ladder(20, static_cast<int32_t>(ownRank));
        // With a charm of 0 the report holds no award entry at all, rather than an entry worth
        // nothing.
        if (charm != 0) {
            ORVL::TAwardCF award;
            award.type = 22;
            award.count = charm;
            out.userRankInfo.pkReport.awards.push_back(award);
        }
        return out;
    }
    // Picks the member of that rank and presses the challenge button.
    void challenge(RankContestScene* scene, int32_t rank) {
        // The row comes first because without a chosen opponent the button only toasts. Whether
        // the request goes out at once or the token offer opens depends on the challenges left, so
        // the caller checks that itself.
        ASSERT_NO_FATAL_FAILURE(tapRow(scene, rowOfRank(scene, rank)));
        ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagChallenge));
    }
    // From the fight (a placeholder) back along the history to the contest.
    RankContestScene* backFromFight() {
        // Callers compare the returned pointer with the one they held before the fight, which
        // shows that the same scene came back and not a new one.
        SceneManager::getInstance()->backScene(nullptr);
        screen.tick();
        return contest();
    }
    // The scene on show is the last entry, so the entry at size() - 2 is where going back leads.
    // Finding the contest there proves that the new scene was pushed on top of it and did not
    // replace it.
    std::vector<ESceneIndex> history() { return SceneManager::getInstance()->getHistory(); }
    // Gives null when the scene has no layout or when the component of that type is not a CSprite.
    // The tests use the result unchecked, so type must name a sprite of the layout.
    CSprite* sprite(RankContestScene* scene, int type) {
        return dynamic_cast<CSprite*>(scene->getScene() != nullptr ? scene->getScene()->GetSprite(type) : nullptr);
    }
};

// The blocks depend on their order: the slide can be watched only right after the first show,
// before the table of own ranks opens the scene again with other ladders.
TEST_F(SectRankContestTest, FirstShowAndLadder) {
    ASSERT_NO_FATAL_FAILURE(startContest());
    RankContestScene* scene = openContest();
    ASSERT_NE(scene, nullptr);
    {
        SCOPED_TRACE("the first show asks for the ladder and the contest's messages");
        const auto ladderAsked = lastRecord<ORVL::TGetRankViewParamIn>(CMD_GET_PK_USER);
        EXPECT_EQ(ladderAsked.uid, own());
        EXPECT_EQ(ladderAsked.sectId, kSect);
        const auto msgs = lastRecord<ORVL::TReadMsgParamIn>(CMD_READ_MSG);
        EXPECT_EQ(msgs.uid, own());
        EXPECT_EQ(msgs.category, 3);
        EXPECT_EQ(msgs.count, 100);
        EXPECT_FALSE(msgs.mailboxOpen);
    }
    {
        SCOPED_TRACE("the reply: the own card slides in, the challenges left, the ladder sorted");
        CABase* e = scene->getBaseInLayout(0, RankContestScene::kMyCardBase);
        ASSERT_NE(e, nullptr);
        ASSERT_NE(scene->m_pMyCard, nullptr);
        // Read just after the show, the card must lie on a path one width long that ends at the
        // layout base. With a base at x 100 and a width of 80, that allows 20 to 99. The strict
        // upper bound shows that the card did not jump straight to its place.
        EXPECT_GE(scene->m_pMyCard->getX(), e->getX() - e->getWidth());
        EXPECT_LT(scene->m_pMyCard->getX(), e->getX()) << "still sliding";
        EXPECT_EQ(scene->m_pMyCard->getY(), e->getY());
        // The tick limit ends the wait if the card never arrives, and the clock then checks the
        // duration. The 400 ms leave 100 over the nominal 0.3 s for frame steps.
        const uint64_t from = screen.now();
        ASSERT_TRUE(screen.tickUntil([&] { return scene->m_pMyCard->getX() == e->getX(); }, 30));
        EXPECT_LE(screen.now() - from, 400u) << "0.3 s";
        EXPECT_EQ(text(scene->m_pChallengeLabel), "剩余次数 5") << "(joined)";
        // Counting up from 1 checks order and completeness together: a duplicate, a gap or an
        // unsorted row breaks the count.
        int32_t expected = 1;
        for (RankRoleListItem* row : rows(scene)) {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->m_nRank, expected++);
        }
        EXPECT_EQ(data->m_vArenaOpponents.front().rank, 1) << "the model's ladder is left sorted";
        EXPECT_EQ(text(scene->m_pRankLabel), "8");
    }
    {
        SCOPED_TRACE("the own row opens inside the list's view: rows 60 high in a list 300 high");
        // The expected offset puts the bottom of the own row on the lower edge of the view: rank *
        // 60 - 300, but not below 0. Rank 5 gives 300 - 300 = 0, rank 6 gives 60, rank 11 gives
        // 360 and rank 20 gives 900. At INT32_MAX the player is twentieth by position, hence 900
        // again. A ladder without him opens at its end.
        struct Row {
            int32_t own; // 0: not on the ladder
            int32_t viewY;
        } table[] = {{1, 0}, {4, 0}, {5, 0}, {6, 60}, {11, 360}, {19, 840}, {20, 900}, {INT32_MAX, 900}, {0, 900}};
        for (const Row& r : table) {
            SCOPED_TRACE(r.own);
            // Nineteen members and the player; at INT32_MAX he sorts last, at 0 the ladder lacks him.
            std::vector<ORVL::TArenaUserData> users = ladder(r.own == INT32_MAX ? 19 : 20, r.own);
            // The player is added by hand so that the list still has twenty rows. The content
            // stays 1200 high and the greatest offset 1200 - 300 = 900, as for the other ranks.
            // The rank given to member() is replaced at once.
            if (r.own == INT32_MAX) {
                users.push_back(member(own(), 20));
                users.back().rank = INT32_MAX;
            }
            answerLadder(users, static_cast<uint32_t>(r.own));
            scene = openContest();
            ASSERT_NE(scene, nullptr);
            ASSERT_EQ(rows(scene).size(), 20u);
            EXPECT_EQ(rows(scene).front()->getHeight(), 60);
            BaseList* list = scene->m_pRankList;
            EXPECT_EQ(list->getHeight(), 300);
            EXPECT_EQ(list->m_nViewPortY, r.viewY);
            // Adds up the heights of the rows before the own one, which gives its top in the
            // content; taking off the view's offset gives its top in the view. For rank 6 that is
            // 5 * 60 - 60 = 240, and the bottom at 300 just fits.
            int32_t above = 0;
            for (RankRoleListItem* row : rows(scene)) {
                if (!row->isMyself()) {
                    above += row->getHeight();
                    continue;
                }
                const int32_t top = above - list->m_nViewPortY;
                EXPECT_GE(top, 0) << "the own row's top in the view";
                EXPECT_LE(top + row->getHeight(), list->getHeight()) << "the own row's bottom in the view";
                break;
            }
            // Without an own row the loop never breaks and the sum reaches 20 * 60 = 1200. An own
            // row in last place stops it at 19 * 60 = 1140, so 1200 can only mean that no own row
            // was found.
            EXPECT_EQ(above == 1200, r.own == 0) << "only the ladder without the player has no own row";
        }
    }
}

// The last row of the first table leaves the player at rank 11. The following blocks rely on that,
// since from there the picks of ranks 3, 4 and 5 are accepted; the final block then moves him to
// rank 3.
TEST_F(SectRankContestTest, ChallengeRuleAndChoosing) {
    ASSERT_NO_FATAL_FAILURE(startContest());
    {
        SCOPED_TRACE("who may be picked, by own rank");
        // Rank 1 accepts challengers down to rank 11, and rank 2 down to rank 12. So 12 may pick 2
        // but not 1, and 13 may pick neither yet may pick 3. The limit does not go on growing with
        // the target's rank: 20 may pick 4.
        struct Row {
            int32_t own;
            int32_t pick;
            const char* toast; // "" : chosen
        } table[] = {{12, 2, ""},
                     {12, 1, "只有前11名的玩家可以挑战"},
                     {13, 2, "只有前12名的玩家可以挑战"},
                     {13, 1, "只有前11名的玩家可以挑战"},
                     {13, 3, ""},
                     {20, 4, ""},
                     {11, 1, ""}};
        for (const Row& r : table) {
            SCOPED_TRACE(std::to_string(r.own) + " picks " + std::to_string(r.pick));
            answerLadder(ladder(20, r.own), static_cast<uint32_t>(r.own));
            RankContestScene* scene = openContest();
            ASSERT_NE(scene, nullptr);
            ASSERT_NO_FATAL_FAILURE(tapRow(scene, rowOfRank(scene, r.pick)));
            EXPECT_EQ(toast(), r.toast);
            // Toast and card must agree: a refused pick leaves no target card, an accepted one
            // gives no toast.
            EXPECT_EQ(scene->m_pTargetCard != nullptr, std::string(r.toast).empty());
        }
    }
    // Opening the scene again drops the pick made by the last table row, which the checks for an
    // empty choice need.
    RankContestScene* scene = openContest();
    ASSERT_NE(scene, nullptr);
    {
        SCOPED_TRACE("no pick: the hint shows, the button is off and toasts");
        EXPECT_TRUE(sprite(scene, RankContestScene::kHintSprite)->isVisible());
        EXPECT_EQ(sprite(scene, RankContestScene::kTagChallenge)->m_nSubIndex, 2);
        ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagChallenge));
        EXPECT_EQ(toast(), "请挑选一个对手");
        EXPECT_EQ(sent(CMD_JOIN_BY_PK), 0u);
    }
    {
        SCOPED_TRACE("a pick slides its card in over 0.2 s; a second slides the first out and removes it");
        ASSERT_NO_FATAL_FAILURE(tapRow(scene, rowOfRank(scene, 3)));
        RankRoleItem* first = scene->m_pTargetCard;
        ASSERT_NE(first, nullptr);
        // The opponent's card starts to the right of its resting place, x 0 inside its box, while
        // the own card comes in from the left.
        EXPECT_GT(first->getX(), 0);
        ASSERT_TRUE(screen.tickUntil([&] { return first->getX() == 0; }, 15));
        EXPECT_FALSE(sprite(scene, RankContestScene::kHintSprite)->isVisible());
        EXPECT_EQ(sprite(scene, RankContestScene::kTagChallenge)->m_nSubIndex, 0);
        EXPECT_TRUE(rowOfRank(scene, 3)->m_bSelected);
        ASSERT_NO_FATAL_FAILURE(tapRow(scene, rowOfRank(scene, 4)));
        ASSERT_NE(scene->m_pTargetCard, first);
        EXPECT_FALSE(rowOfRank(scene, 3)->m_bSelected);
        EXPECT_TRUE(rowOfRank(scene, 4)->m_bSelected);
        // The replaced card stops being m_pTargetCard at once but stays a child of the box until
        // its slide ends, and m_vLeavingCards holds it meanwhile. Do not dereference first after
        // the wait below, because the card has been removed by then.
        EXPECT_EQ(scene->m_vLeavingCards.size(), 1u);
        ASSERT_TRUE(screen.tickUntil([&] { return scene->m_vLeavingCards.empty(); }, 15));
        EXPECT_EQ(scene->m_pTargetBox->getComponentIndexOf(scene->m_pTargetCard) >= 0, true);
        EXPECT_EQ(scene->m_pTargetBox->getComponentsCount(), 1) << "the first card is removed";
        ASSERT_TRUE(screen.tickUntil([&] { return scene->m_pTargetCard->getX() == 0; }, 15));
    }
    {
        SCOPED_TRACE("with challenges left the challenge goes out at once, the member copied");
        ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagChallenge));
        // The earlier block found no challenge sent, so a count of 1 belongs to this tap.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return sent(CMD_JOIN_BY_PK) == 1; }));
        const auto pk = lastRecord<ORVL::TJoinSectsByPKParamIn>(CMD_JOIN_BY_PK);
        EXPECT_EQ(pk.uid, own());
        EXPECT_EQ(pk.sectId, kSect);
        EXPECT_EQ(pk.targetRank, 4);
        // "94" is the uid of the ladder's member at rank 4. The whole member is kept in the data,
        // while the request itself names only the rank.
        EXPECT_EQ(data->m_stPkTarget.uid, "94");
        EXPECT_TRUE(settle());
    }
    {
        SCOPED_TRACE("none left: the token offer; its sprites 2 and 3 send the challenge and close, 7 only closes");
        // From here each challenge must pass through the offer. The loop gives every button its
        // fitting state: one token for the use button, none for paying or closing.
        data->m_stProfile.rank.challengesLeft = 0;
        for (int button : {PvpChallengeConfirmPanel::kUseSprite, PvpChallengeConfirmPanel::kPaySprite,
                           PvpChallengeConfirmPanel::kCloseSprite}) {
            SCOPED_TRACE(button);
            data->m_stLoginData.items[PvpChallengeConfirmPanel::kTokenItem] =
                button == PvpChallengeConfirmPanel::kUseSprite ? 1 : 0;
            scene = openContest();
            ASSERT_NE(scene, nullptr);
            // Read anew for every button, because the challenges sent in earlier turns stay in the
            // count.
            const size_t before = sent(CMD_JOIN_BY_PK);
            ASSERT_NO_FATAL_FAILURE(challenge(scene, 5));
            // The requests are left to settle before counting, so a challenge that went out late
            // would be noticed too.
            EXPECT_TRUE(settle());
            EXPECT_EQ(sent(CMD_JOIN_BY_PK), before) << "no challenge without the offer";
            ASSERT_TRUE(scene->hasPopComponent(scene->m_pConfirmPanel));
            ASSERT_NO_FATAL_FAILURE(tapSprite(scene->m_pConfirmPanel, button));
            EXPECT_FALSE(scene->hasPopComponent(scene->m_pConfirmPanel));
            EXPECT_TRUE(settle());
            EXPECT_EQ(sent(CMD_JOIN_BY_PK), before + (button == PvpChallengeConfirmPanel::kCloseSprite ? 0 : 1));
        }
    }
    {
        SCOPED_TRACE("the own row opens the half-hourly pay table");
        // With the player moved to rank 3, the row tapped below is his own. It must open the pay
        // table and must not become the opponent.
        answerLadder(ladder(20, 3), 3);
        scene = openContest();
        ASSERT_NE(scene, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapRow(scene, rowOfRank(scene, 3)));
        EXPECT_TRUE(scene->hasPopComponent(scene->m_pSpecifyAwardPanel));
        EXPECT_EQ(scene->m_pTargetCard, nullptr);
    }
}

// The fight is a placeholder, so the tests post its result themselves. They do so before going
// back, while the contest lies under the fight in the history and is still listening.
TEST_F(SectRankContestTest, FightCoolDownAndResults) {
    ASSERT_NO_FATAL_FAILURE(startContest());
    RankContestScene* scene = openContest();
    ASSERT_NE(scene, nullptr);
    {
        SCOPED_TRACE("the reply opens the fight, pushed, and starts the cool-down");
        answerRecord(CMD_JOIN_BY_PK, pkReply(8));
        ASSERT_NO_FATAL_FAILURE(challenge(scene, 5));
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle() && sent(CMD_JOIN_BY_PK) == 1; }));
        // Time zero for the cool-down, taken once the reply has been handled and before the tick
        // that brings up the fight. The step times below count from here.
        const uint64_t t0 = screen.now();
        screen.tick();
        PlaceholderScene* fight = placeholder();
        ASSERT_NE(fight, nullptr);
        EXPECT_EQ(fight->getSceneIndex(), SCENE_FIGHT);
        const TScenePara& para = fight->getShownPara();
        EXPECT_EQ(para.arg, 0);
        EXPECT_EQ(para.arg2, 0);
        EXPECT_EQ(para.returnScene, SCENE_RANK_CONTEST);
        EXPECT_EQ(para.mode, 0);
        // The parameter's extra pointer carries no type and static_cast checks nothing, so this
        // type must stay the one the contest passes to the fight.
        const auto* fp = static_cast<const tag_FightPara*>(para.extra);
        ASSERT_NE(fp, nullptr);
        EXPECT_EQ(fp->m_nFightType, 5);
        EXPECT_EQ(fp->m_nSkipType, 0);
        EXPECT_EQ(fp->m_eBattleFrom, 3);
        EXPECT_EQ(fp->m_nBgIndex, -1);
        EXPECT_EQ(history()[history().size() - 2], SCENE_RANK_CONTEST);
        EXPECT_EQ(text(scene->m_pChallengeLabel), "挑战冷却 3") << "(joined)";

        // Taken before going back, so a ladder request caused by the return would show as a
        // difference.
        const size_t ladders = sent(CMD_GET_PK_USER);
        post("FIGHT_RESULT_LOSS");
        ASSERT_EQ(backFromFight(), scene);
        EXPECT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_PK_USER), ladders) << "back on the ladder no ladder request";
        EXPECT_EQ(rows(scene).size(), 20u) << "rebuilt from the stored ladder";

        // The label goes 3, 2, 1, 0, one second each, and the challenges left come back only at 4
        // s. With the tolerances below, the step at 2000 passes from t0 + 1900 to t0 + 2250.
        struct Step {
            uint64_t at;
            const char* label;
        } steps[] = {{1000, "挑战冷却 2"}, {2000, "挑战冷却 1"}, {3000, "挑战冷却 0"}, {4000, "剩余次数 5"}};
        for (const Step& s : steps) {
            SCOPED_TRACE(s.at);
            ASSERT_TRUE(screen.tickUntil([&] { return text(scene->m_pChallengeLabel) == s.label; }, 90));
            // A second apart, give or take the frames the ticks fall on.
            EXPECT_GE(screen.now(), t0 + s.at - 100);
            EXPECT_LE(screen.now(), t0 + s.at + 250);
            if (s.at == 1000) {
                // The tap falls halfway between two steps, clear of the frame in which the label
                // changes. Hiding the old toast first makes sure that the text read next comes
                // from this tap.
                ASSERT_TRUE(screen.tickUntil([&] { return screen.now() >= t0 + 1500; }));
                hideToast();
                ASSERT_NO_FATAL_FAILURE(tapRow(scene, rowOfRank(scene, 5)));
                EXPECT_EQ(toast(), "少侠莫心急，正在冷却中") << "at 1.5 s";
                EXPECT_EQ(scene->m_pTargetCard, nullptr);
            }
            // The label still reads 1 here, yet the pick is accepted. The label runs one ahead of
            // m_nCalmDown, which is already 2 when the label has shown 3, so a label of 1 goes
            // with a counter of 0, and picks are refused only above 0.
            if (s.at == 2000) {
                ASSERT_TRUE(screen.tickUntil([&] { return screen.now() >= t0 + 2500; }));
                hideToast();
                ASSERT_NO_FATAL_FAILURE(tapRow(scene, rowOfRank(scene, 5)));
                EXPECT_EQ(toast(), "") << "at 2.5 s the pick is accepted";
                EXPECT_NE(scene->m_pTargetCard, nullptr);
            }
        }
    }
    {
        SCOPED_TRACE("a second challenge reply during a cool-down restarts it at 3");
        answerRecord(CMD_JOIN_BY_PK, pkReply(8));
        scene = openContest();
        ASSERT_NO_FATAL_FAILURE(challenge(scene, 5));
        EXPECT_TRUE(settle());
        post("FIGHT_RESULT_LOSS");
        ASSERT_EQ(backFromFight(), scene);
        // Reaching 2 shows that the first count is under way before the second challenge is made.
        ASSERT_TRUE(screen.tickUntil([&] { return text(scene->m_pChallengeLabel) == "挑战冷却 2"; }, 60));
        scene->m_nCalmDown = 0; // the pick is let through while the count-down runs
        ASSERT_NO_FATAL_FAILURE(challenge(scene, 6));
        EXPECT_TRUE(settle());
        // The counter was forced to 0 above, so a 2 can only come from the second reply starting
        // the count again.
        EXPECT_EQ(scene->m_nCalmDown, 2) << "3 shown, then counting down";
        post("FIGHT_RESULT_LOSS");
        ASSERT_EQ(backFromFight(), scene);
        screen.tick();
        EXPECT_TRUE(text(scene->m_pChallengeLabel) == "剩余次数 5" || text(scene->m_pChallengeLabel) == "挑战冷却 3");
    }
    {
        SCOPED_TRACE("results: the rank-up effect and the charm toast");
        // The effect depends on the rank in the reply compared with the rank before the fight: 5
        // after 8 is a rise and plays it, 8 after 8 does not, although both are wins. The charm
        // toast depends only on the award in the reply.
        struct Row {
            const char* name;
            uint32_t after;
            int32_t charm;
            bool token;
            bool effect;
            const char* toast;
        } table[] = {{"a win from 8 to 5", 5, 3, false, true, "获得3点魅力"},
                     {"a win that kept 8", 8, 0, false, false, ""},
                     {"a token win that kept the rank it was sent at", 8, 0, true, false, ""}};
        for (const Row& r : table) {
            SCOPED_TRACE(r.name);
            answerLadder(ladder(20, 8), 8);
            // Must come before pkReply below, which copies the profile. Zero challenges left sends
            // the token row through the offer, with the one token set next.
            data->m_stProfile.rank.challengesLeft = r.token ? 0 : 5;
            data->m_stLoginData.items[PvpChallengeConfirmPanel::kTokenItem] = 1;
            scene = openContest();
            ASSERT_NE(scene, nullptr);
            // The cool-down of the previous row may still be running and would refuse the pick.
            scene->m_nCalmDown = 0;
            answerRecord(CMD_JOIN_BY_PK, pkReply(r.after, r.charm));
            ASSERT_NO_FATAL_FAILURE(challenge(scene, 5));
            if (r.token) {
                ASSERT_TRUE(scene->hasPopComponent(scene->m_pConfirmPanel));
                ASSERT_NO_FATAL_FAILURE(tapSprite(scene->m_pConfirmPanel, PvpChallengeConfirmPanel::kUseSprite));
            }
            EXPECT_TRUE(settle());
            ASSERT_NE(placeholder(), nullptr);
            // Both routes, direct and by token, must record the rank held when the challenge was
            // sent; the rise is judged against it. The ladder in the reply already carries the new
            // rank.
            EXPECT_EQ(scene->m_nRankBeforeFight, 8);
            hideToast();
            post("FIGHT_RESULT_WIN");
            EXPECT_EQ(toast(), r.toast) << "(joined)";
            EXPECT_EQ(scene->m_pRankUpEffect != nullptr, r.effect);
            ASSERT_EQ(backFromFight(), scene);
            // The scene keeps the pointer only while the effect plays and sets it to null at the
            // end, so its position has to be read before that wait.
            if (r.effect) {
                opoint at;
                scene->getActionPoint(at);
                EXPECT_EQ(scene->m_pRankUpEffect->getX(), at.x);
                EXPECT_EQ(scene->m_pRankUpEffect->getY(), at.y);
                ASSERT_TRUE(screen.tickUntil([&] { return scene->m_pRankUpEffect == nullptr; }, 120)) << "played once";
            }
            // Handling a result takes the scene's observer away again. Without that, a win in some
            // other fight would play the effect here too, which the second post checks.
            EXPECT_FALSE(NotificationCenter::sharedNotificationCenter()->observerExisted(scene, "FIGHT_RESULT_WIN"));
            post("FIGHT_RESULT_WIN");
            EXPECT_EQ(scene->m_pRankUpEffect, nullptr) << "a later fight's result reaches no observer";
        }
    }
    {
        SCOPED_TRACE("the scene deleted during a fight hears no result");
        answerRecord(CMD_JOIN_BY_PK, pkReply(5));
        scene = openContest();
        scene->m_nCalmDown = 0;
        data->m_stProfile.rank.challengesLeft = 5;
        ASSERT_NO_FATAL_FAILURE(challenge(scene, 5));
        EXPECT_TRUE(settle());
        ASSERT_NE(placeholder(), nullptr);
        // From here on scene points to a deleted object and must not be used. The block has no
        // expectation after this: it passes by reaching its end, because a result delivered to the
        // deleted scene would run on freed memory.
        SceneManager::getInstance()->clearScene(SCENE_RANK_CONTEST);
        screen.tick();
        post("FIGHT_RESULT_WIN");
        post("FIGHT_RESULT_LOSS");
        screen.tick();
    }
}

TEST_F(SectRankContestTest, PrestigeAndAwardsState) {
    ASSERT_NO_FATAL_FAILURE(startContest());
    auto& levels = data->m_stConfData.prestigeLvlsBySect[kSect];
    // Five thresholds in rising order, each the prestige at which the next level begins.
    for (int32_t need : {100, 300, 600, 1000, 2000}) {
        ORVL::TPrestigeLvlCF row;
        row.prestigeNeed = need;
        levels.push_back(row);
    }
    {
        SCOPED_TRACE("prestige levels, colours and the bar");
        // A prestige of 350 lies between 300 and 600, so it has the level that starts at 300 and
        // the bar runs to 600. In the rows from 1000 up, the bar's maximum equals the prestige and
        // the bar is full. A negative prestige keeps the lowest level with the first threshold as
        // maximum, and the bar is given the negative value unchanged.
        struct Row {
            int32_t prestige;
            const char* level;
            uint32_t colour;
            const char* next;
            uint32_t nextColour;
            int64_t max;
        } table[] = {{50, "中立", 0xFFFFFFFFu, "友善", 0xFF00FF00u, 100},
                     {350, "尊敬", 0xFF3366FFu, "崇敬", 0xFFC12FDBu, 600},
                     {1000, "崇拜", 0xFFFF9933u, "已满", 0xFFFF9933u, 1000},
                     {5000, "已满", 0xFFFFFFFFu, "已满", 0xFFFF9933u, 5000},
                     {INT32_MAX, "已满", 0xFFFFFFFFu, "已满", 0xFFFF9933u, INT32_MAX},
                     {INT32_MIN, "中立", 0xFFFFFFFFu, "友善", 0xFF00FF00u, 100}};
        for (const Row& r : table) {
            SCOPED_TRACE(r.prestige);
            data->m_stLoginData.prestiges[kSect].prestige = r.prestige;
            RankContestScene* scene = openContest();
            ASSERT_NE(scene, nullptr);
            EXPECT_EQ(text(scene->m_pPrestigeLevelLabel), r.level);
            EXPECT_EQ(scene->m_pPrestigeLevelLabel->getFrontColor(), r.colour);
            EXPECT_EQ(text(scene->m_pNextPrestigeLevelLabel), r.next);
            EXPECT_EQ(scene->m_pNextPrestigeLevelLabel->getFrontColor(), r.nextColour);
            EXPECT_EQ(scene->m_pPrestigeBar->m_llMaxVal, r.max);
            EXPECT_EQ(scene->m_pPrestigeBar->m_llCurVal, r.prestige);
        }
    }
    {
        SCOPED_TRACE("the collect button shows while prestige waits; its reply toasts and clears what was gained");
        data->m_stLoginData.prestiges[kSect].prestige = 50;
        // The 1 must come last: the scene it leaves open shows the button that is tapped below.
        for (int32_t count : {0, 1}) {
            data->m_stProfile.rank.prestigeAwardCount = count;
            RankContestScene* scene = openContest();
            EXPECT_EQ(scene->m_pPrestigeAwardButton->isVisible(), count >= 1);
        }
        RankContestScene* scene = contest();
        ORVL::TGetPrestigeAwardParamOut out;
        out.rankData = data->m_stProfile.rank;
        // The reply brings a rank record with nothing left to collect, and this is what hides the
        // button again.
        out.rankData.prestigeAwardCount = 0;
        // The prestige was set to 50, so 50 more makes exactly 100. The level changes at that
        // value, so a threshold belongs to the level it opens.
        out.awardValue = 50;
        answerRecord(CMD_GET_PRESTIGE_AWARD, out);
        ASSERT_TRUE(screen.tapComponent(scene->m_pPrestigeAwardButton));
        EXPECT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_PRESTIGE_AWARD), 1u);
        EXPECT_EQ(toast(), "昆仑 声望+50点") << "(joined)";
        EXPECT_EQ(data->m_nPrestigeAwardValue, 0);
        EXPECT_FALSE(scene->m_pPrestigeAwardButton->isVisible());
        EXPECT_EQ(text(scene->m_pPrestigeLevelLabel), "友善") << "prestige 100 after the collection";
    }
    {
        SCOPED_TRACE("the daily award's rule, and the award button's look and dot");
        // The award period in these rows is one day, from start to end.
        const int32_t start = static_cast<int32_t>(kNoon);
        const int32_t end = start + 86400;
        // State 1 can be claimed up to and including the end, and not a second later; state 2 has
        // no such limit. A claim at the start counts as made in this period, one at the end or
        // later does not. Another sect's award keeps the state claimable, but
        // rankDayAwardClaimable refuses it, so state and permission are separate questions.
        // INT32_MIN as a state behaves like an open award, not like 0.
        struct Row {
            const char* name;
            int32_t state;
            int32_t lastClaim;
            int32_t awardSect;
            int64_t now;
            RankDayAwardState expected;
            bool claimable;
        } table[] = {
            {"state 1 at the end", 1, 0, kSect, end, RANK_DAY_AWARD_CLAIMABLE, true},
            {"state 1 a second later", 1, 0, kSect, end + 1, RANK_DAY_AWARD_NONE, false},
            {"state 2 past the end", 2, 0, kSect, end + 100, RANK_DAY_AWARD_CLAIMABLE, true},
            {"a last claim at the end", 2, end, kSect, end, RANK_DAY_AWARD_CLAIMABLE, true},
            {"a last claim at the start", 2, start, kSect, end, RANK_DAY_AWARD_CLAIMED, false},
            {"another sect's award", 1, 0, 105, end, RANK_DAY_AWARD_CLAIMABLE, false},
            {"none", 0, 0, kSect, end, RANK_DAY_AWARD_NONE, false},
            {"INT32_MIN state", INT32_MIN, 0, kSect, end, RANK_DAY_AWARD_CLAIMABLE, true},
            {"INT32_MAX last claim", 2, INT32_MAX, kSect, end, RANK_DAY_AWARD_CLAIMABLE, true},
        };
        for (const Row& r : table) {
            SCOPED_TRACE(r.name);
            ORVL::TRankDb& rank = data->m_stProfile.rank;
            rank.weekAwardState = r.state;
            rank.lastWeekAwardTime = r.lastClaim;
            rank.weekAwardSectId = r.awardSect;
            rank.weekStart = start;
            rank.weekEnd = end;
            EXPECT_EQ(rankDayAwardState(rank, r.now), r.expected);
            EXPECT_EQ(rankDayAwardClaimable(rank, r.now), r.claimable);
            // The server time has to be set before the scene opens, since the dot and the button's
            // look are judged against it.
            setServerNow(r.now);
            RankContestScene* scene = openContest();
            ASSERT_NE(scene, nullptr);
            EXPECT_EQ(scene->m_pAwardNotice->isVisible(), r.claimable);
            EXPECT_EQ(sprite(scene, RankContestScene::kTagAwards)->m_nSubIndex, r.claimable ? 2 : 0);
        }
        // With the daily award out of the way, the dot can come only from a best-rank award.
        data->m_stProfile.rank.weekAwardState = 0;
        ORVL::TPvpHistoryRankAward best;
        best.sectId = kSect;
        data->m_stConfData.pvpHistoryRankAwards[kSect] = {best, best};
        for (int32_t value : {1, 0, -3}) {
            SCOPED_TRACE(value);
            // Entry 2 of this sect gets the value under test. A 1 leaves the dot off; 0 and -3
            // both turn it on, so the test is for 0 or below and not for 0 exactly.
            data->m_stProfile.rank.topAwardStates = {{kSect, {{2, value}}}};
            RankContestScene* scene = openContest();
            EXPECT_EQ(scene->m_pAwardNotice->isVisible(), value <= 0) << "a best-rank award of value 0 or below";
        }
        data->m_stProfile.rank.topAwardStates.clear();
    }
}

TEST_F(SectRankContestTest, RepliesAndButtons) {
    ASSERT_NO_FATAL_FAILURE(startContest());
    RankContestScene* scene = openContest();
    ASSERT_NE(scene, nullptr);
    {
        SCOPED_TRACE("843: pushed out, negated once, to the selection with arg2 -1 and no dialog");
        // Two rounds, because a plain change of sign would turn the sect's id positive again on
        // the second refusal.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            answerRecord(CMD_GET_PK_USER, ORVL::TGetRankViewParamOut(), RankContestScene::kCodePushedOut);
            scene = openContest();
            PlaceholderScene* select = placeholder();
            ASSERT_NE(select, nullptr);
            EXPECT_EQ(select->getSceneIndex(), SCENE_PVP_RANK_SELECT);
            EXPECT_EQ(select->getShownPara().arg2, -1);
            EXPECT_EQ(data->m_stProfile.rank.sectId, -kSect) << "a second 843 leaves it negative";
        }
        // Put back by hand, as the following blocks need the player in the sect.
        data->m_stProfile.rank.sectId = kSect;
    }
    {
        SCOPED_TRACE("11 asks for the ladder again once and shows the dialog; another code the server's text");
        struct Row {
            const char* name;
            bool ladderRefused; // the stand-in answers every 130 with 11, else the top list's 129 once
        } table[] = {{"the ladder itself refused every time: its error, once, and the back key works", true},
                     {"a refused top list: one more ladder", false}};
        for (const Row& r : table) {
            SCOPED_TRACE(r.name);
            if (r.ladderRefused)
                answerRecord(CMD_GET_PK_USER, ORVL::TGetRankViewParamOut(), RankContestScene::kCodeRetry);
            // The scene is dropped and shown anew, so that the ladder request and its refusal
            // belong to a first show and nothing is left from the previous block.
            leaveAndDrop(SCENE_RANK_CONTEST);
            screen.tick();
            TScenePara para;
            para.arg2 = kSect;
            screen.showScene(SCENE_RANK_CONTEST, &para, true);
            scene = contest();
            ASSERT_NE(scene, nullptr);
            // Noted now, while the contest is on top, because the back key must lead to this scene
            // at the end of the row.
            const ESceneIndex previous = history()[history().size() - 2];
            size_t before = sent(CMD_GET_PK_USER);
            // Here the show must settle first, with a good ladder, and the count is taken
            // afterwards. The single extra ladder request can then only come from the refused top
            // list.
            if (!r.ladderRefused) {
                ASSERT_TRUE(settle());
                before = sent(CMD_GET_PK_USER);
                queueRecord(CMD_TOP_N_USER, ORVL::TQueryRankLastNUserParamOut(), RankContestScene::kCodeRetry);
                ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagTopList));
            }
            // A request loop ends the wait as well as the queue emptying.
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle() || sent(CMD_GET_PK_USER) > before + 3; }));
            screen.tick();
            ASSERT_TRUE(settle());
            // One repeat and no more, even when the repeat is refused with the same code. Without
            // that limit a server that always answers so would keep the scene asking for ever.
            EXPECT_EQ(sent(CMD_GET_PK_USER), before + 1);
            EXPECT_EQ(scene->m_pWaitingDialog, nullptr);
            std::string refusal;
            getErrMsg(RankContestScene::kCodeRetry, refusal);
            EXPECT_EQ(okDialogText(scene), refusal) << "(joined)";
            if (r.ladderRefused) {
                // The back key works in two steps: the first press only closes the dialog, the
                // second leaves the scene. With a waiting dialog left open the scene could not be
                // left this way.
                screen.pressKey(SceneBase::kKeyBack);
                screen.tick(2);
                EXPECT_EQ(scene->getPopComponentsCount(), 0) << "the back key closes the dialog";
                screen.pressKey(SceneBase::kKeyBack);
                screen.tick(2);
                ASSERT_NE(placeholder(), nullptr) << "and then leaves the scene";
                EXPECT_EQ(placeholder()->getSceneIndex(), previous);
                // Restores a good ladder, since the refusal set above answers every later request
                // as well.
                answerLadder(ladder(20, 8), 8);
            } else {
                EXPECT_EQ(rows(scene).size(), 20u) << "the ladder asked again is drawn";
                closePopups(scene);
                // Cleared by hand so that a dialog found later must be a new one and not this
                // closed one.
                scene->m_pOkDialog = nullptr;
            }
        }

        // Queued for one request only, so the ladder answers normally again afterwards.
        queueRecord(CMD_GET_PK_USER, ORVL::TGetRankViewParamOut(), 7);
        const size_t again = sent(CMD_GET_PK_USER);
        scene = openContest();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(sent(CMD_GET_PK_USER), again + 1) << "another code asks for nothing more";
        ASSERT_NE(scene->m_pOkDialog, nullptr);
        std::string serverText;
        getErrMsg(7, serverText);
        EXPECT_NE(screen.joinedTexts(scene->m_pOkDialog).find(serverText), std::string::npos);
        closePopups(scene);
        scene->m_pOkDialog = nullptr;
    }
    {
        SCOPED_TRACE("94 clears the personal messages' fetch time");
        // The time is stamped first so that the 0 below means it was cleared; without the stamp it
        // might never have been set.
        updateRefreshTime(*data, REFRESH_PERSONAL_MSG);
        scene = openContest();
        EXPECT_EQ(*refreshStamp(*data, REFRESH_PERSONAL_MSG), 0);
    }
    {
        SCOPED_TRACE("131 of charm only: the toast over an empty result panel; 135 its awards; 138 redraws");
        ORVL::TDoRankAwardsParamOut week;
        week.ownRank = 8;
        week.rankData = data->m_stProfile.rank;
        // Two charm awards of 2 and 5 must be added into one toast of 7, and neither may appear in
        // the panel's list.
        for (int32_t n : {2, 5}) {
            ORVL::TAwardCF charm;
            charm.type = 22;
            charm.count = n;
            week.rankAwards.awards.push_back(charm);
        }
        answerRecord(CMD_GET_WEEK_AWARD, week);
        scene->onRequestWeekAward();
        EXPECT_TRUE(settle());
        const auto claim = lastRecord<ORVL::TDoRankAwardsParamIn>(CMD_GET_WEEK_AWARD);
        EXPECT_EQ(claim.confirm, 1);
        EXPECT_EQ(toast(), "获得7魅力") << "(joined)";
        EXPECT_TRUE(scene->hasPopComponent(scene->m_pDayAwardResult));
        EXPECT_TRUE(scene->m_pDayAwardResult->m_pList->getList().empty());
        closePopups(scene);

        ORVL::TGetHistoryMaxScoreAwardParamOut top;
        top.rankData = data->m_stProfile.rank;
        // An award of another type than charm, which has to appear as a row in the result panel.
        ORVL::TAwardCF silver;
        silver.type = 2;
        silver.count = 300;
        top.awards = {silver};
        answerRecord(CMD_GET_TOP_AWARD, top);
        scene->onRequestTopAward(2);
        EXPECT_TRUE(settle());
        const auto topClaim = lastRecord<ORVL::TGetHistoryMaxScoreAwardParamIn>(CMD_GET_TOP_AWARD);
        EXPECT_EQ(topClaim.sectId, kSect);
        EXPECT_EQ(topClaim.awardIndex, 2);
        EXPECT_TRUE(scene->hasPopComponent(scene->m_pTopAwardResult));
        EXPECT_EQ(scene->m_pTopAwardResult->m_pList->getList().size(), 1u);
        closePopups(scene);

        ORVL::TRankDb fresh = data->m_stProfile.rank;
        fresh.honor = 777;
        // This reply is the rank record itself with no wrapper around it, so it is put straight
        // into the server's scenario. The honour of 777 then shows that the scene redrew from the
        // reply.
        standin::ScenarioEntry e = standin::bareReply(CMD_REFRESH_RANK_DB, fresh);
        server().scenario().setReply(e.cmd, e.reply);
        ORVL::TRefreshRankDbParamIn in;
        in.sectId = kSect;
        ASSERT_TRUE(queueSceneRequest(*scene, CMD_REFRESH_RANK_DB, in, false, false));
        EXPECT_TRUE(settle());
        EXPECT_EQ(text(scene->m_pHonorLabel), "777");
    }
    {
        SCOPED_TRACE("the buttons by tag and the home control, each pushed");
        // Each row opens the contest again and leaves it by one control. The argument is checked
        // as well, because it tells the target scene which sect or page to show.
        struct Row {
            int tag;
            ESceneIndex shown;
            int32_t arg;
        } table[] = {{RankContestScene::kTagSectDetail, SCENE_GROUP_DETAIL, kSect},
                     {RankContestScene::kTagShop, SCENE_SHOP, 4},
                     {RankContestScene::kTagSelect, SCENE_PVP_RANK_SELECT, 0},
                     {RankContestScene::kTagHome, SCENE_PVP, 0}};
        for (const Row& r : table) {
            SCOPED_TRACE(r.tag);
            scene = openContest();
            // The home control is a component the scene holds itself, not a sprite of the layout,
            // so it is tapped through its pointer.
            if (r.tag == RankContestScene::kTagHome)
                ASSERT_TRUE(screen.tapComponent(scene->m_pHomeControl));
            else
                ASSERT_NO_FATAL_FAILURE(tapSprite(scene, r.tag));
            screen.tick();
            PlaceholderScene* shown = placeholder();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getSceneIndex(), r.shown);
            // A scene shown without a parameter counts as argument 0.
            EXPECT_EQ(shown->hasShownPara() ? shown->getShownPara().arg : 0, r.arg);
            EXPECT_EQ(history()[history().size() - 2], SCENE_RANK_CONTEST);
        }
        // Sect 0 is the boundary case: the tap must leave the contest on top.
        scene = openContest(0);
        ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagSectDetail));
        screen.tick();
        EXPECT_EQ(contest(), scene) << "no sect detail for a sect below 1";
        // Brings back a proper ladder and sect for the panels checked below.
        answerLadder(ladder(20, 8), 8);
        scene = openContest();

        ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagFaq));
        EXPECT_GT(scene->getPopComponentsCount(), 0) << "the FAQ panel";
        // Closed after each panel, so that the next check does not find the previous one still
        // open.
        closePopups(scene);
        ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagAwards));
        EXPECT_TRUE(scene->hasPopComponent(scene->m_pMasterAwardPanel));
        EXPECT_EQ(scene->m_pMasterAwardPanel->m_nSectId, kSect);
        closePopups(scene);
        ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagMessages));
        ASSERT_NE(scene->m_pRankMsgPanel, nullptr);
        EXPECT_TRUE(scene->hasPopComponent(scene->m_pRankMsgPanel));
        closePopups(scene);
        // The users are given out of order, rank 2 before rank 1. The reply is set before the tap,
        // because the panel opens only once the reply has come in.
        ORVL::TQueryRankLastNUserParamOut top;
        top.users = {member("91", 2), member("92", 1)};
        answerRecord(CMD_TOP_N_USER, top);
        ASSERT_NO_FATAL_FAILURE(tapSprite(scene, RankContestScene::kTagTopList));
        EXPECT_TRUE(settle());
        const auto asked = lastRecord<ORVL::TQueryRankLastNUserParamIn>(CMD_TOP_N_USER);
        EXPECT_EQ(asked.sectId, kSect);
        EXPECT_EQ(asked.count, 150);
        ASSERT_NE(scene->m_pRankFightPanel, nullptr);
        EXPECT_TRUE(scene->hasPopComponent(scene->m_pRankFightPanel));
    }
}

} // namespace
} // namespace sectranktest
