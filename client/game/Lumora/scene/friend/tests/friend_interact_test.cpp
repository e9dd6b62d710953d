// The flirt scene's list, details and buttons: the order of the visited
// player's beauties with unsigned sort values and a beauty without a
// configuration row, the icons' flags, the name's column, the friend arrows and
// their 75, the flirt state by the table of cases, the heat bar, the flirt
// button's refusals, its greeting and 73 with their replies, the add-friend
// button and the back sprite; stories the configuration lacks.
#include "flirt_screen.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "CommonUtils.h"
#include "ConfDefs.h"
#include "NotificationCenter.h"
#include "PlayerFixtures.h"

namespace friendtest {
namespace {

// The cases fill the player's data, show the flirt scene for a beauty, relation and friend index,
// and then compare its widgets, the panel's state and the records sent with what is expected.
// Replies are queued before the tap or the showing that asks for them, and settle() delivers them.
// The blocks of a case share one client and one set of data, so a block that changes friends, play
// states or the report puts them back or calls refill() before the next one relies on them.
class FriendInteract : public FlirtScreen {};

TEST_F(FriendInteract, TheListOrdersTheBeautiesTheArrowsFollowTheFriendsAndTheNameSitsInItsColumn) {
    ASSERT_NO_FATAL_FAILURE(startFlirt());
    // Play state 2 means done today. It is set before the sort table on purpose: it changes the
    // icon's flag checked later but must not move her in the order.
    FF::setPlay(*data, FF::kFriendUins[0], FF::kConquered, 2);
    {
        SCOPED_TRACE("conquered before met, each by sort value as unsigned, the one without a row after her group");
        // The last three rows come out the other way round when compared as signed. As unsigned,
        // INT32_MIN is 2147483648 and -1 is 4294967295, so both sort after INT32_MAX (2147483647),
        // and INT32_MIN also sorts after 0. The beauty without a row closes the conquered group,
        // still ahead of the met one.
        const struct {
            int32_t first;
            int32_t second;
            std::vector<int> order;
        } rows[] = {
            {5, 6, {FF::kConquered, FF::kConqueredSecond, FF::kUnconfigured, FF::kMet}},
            {6, 5, {FF::kConqueredSecond, FF::kConquered, FF::kUnconfigured, FF::kMet}},
            {INT32_MAX, INT32_MIN, {FF::kConquered, FF::kConqueredSecond, FF::kUnconfigured, FF::kMet}},
            {INT32_MIN, 0, {FF::kConqueredSecond, FF::kConquered, FF::kUnconfigured, FF::kMet}},
            {-1, INT32_MAX, {FF::kConqueredSecond, FF::kConquered, FF::kUnconfigured, FF::kMet}},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(std::to_string(row.first) + " " + std::to_string(row.second));
            data->m_stConfData.beauties[FF::kConquered].listRank = row.first;
            data->m_stConfData.beauties[FF::kConqueredSecond].listRank = row.second;
            // The sort values are changed before the showing because the scene is built anew here
            // and orders its list from them.
            FriendInteractScene* s = showFlirt(0);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(listed(s), row.order);
            EXPECT_EQ(s->m_nBeautyId, row.order.front()) << "beauty 0 takes the first icon";
            EXPECT_TRUE(iconOf(s, row.order.front())->m_pFocusFrame->isVisible());
        }
    }
    // The last row's sort values, -1 and INT32_MAX, are still in force, so the icons are looked up
    // by id from here on and not by position.
    FriendInteractScene* s = showFlirt(0);
    {
        SCOPED_TRACE("flags: done today 2, conquered 1, met 0; a non-friend's all 0");
        EXPECT_EQ(iconOf(s, FF::kConquered)->m_nFlag, 2);
        EXPECT_EQ(iconOf(s, FF::kConqueredSecond)->m_nFlag, 1);
        EXPECT_EQ(iconOf(s, FF::kMet)->m_nFlag, 0);
        // The play state of 2 is still stored; the relation alone turns the flags to 0.
        s = showFlirt(0, RELATION_OTHER);
        for (int id : listed(s))
            EXPECT_EQ(iconOf(s, id)->m_nFlag, 0) << id;
    }
    {
        SCOPED_TRACE("an 8-byte name at the column's top, a 4-byte one 18 lower; the nickname; the points");
        // The column's place depends on the name's length, counted at two bytes a character: four
        // characters make 8 bytes and start at the top, two make 4 bytes and start 18 lower.
        data->m_stConfData.beauties[FF::kConquered].name = "香香公主";
        data->m_stConfData.beauties[FF::kConqueredSecond].name = "小昭";
        s = showFlirt(FF::kConquered);
        CABase* column = s->getBaseInLayout(1, FriendInteractScene::kNameBase);
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(text(s->m_pBeautyName), "香香公主");
        EXPECT_EQ(s->m_pBeautyName->getY(), column->getY());
        EXPECT_EQ(text(s->m_pNickText), BeautyInteractPlayer::kFriendNick);
        EXPECT_EQ(text(s->m_pPointsText), "3/10");
        EXPECT_TRUE(s->m_pPointsText->isVisible());
        EXPECT_FALSE(s->m_pAddFriendButton->isVisible());
        // The tap changes the beauty within the same scene, so the focus frame has to leave the
        // old icon as well as appear on the new one, and the pending id in the shared data has to
        // follow.
        ASSERT_NO_FATAL_FAILURE(tapIcon(s, FF::kConqueredSecond));
        EXPECT_EQ(s->m_nBeautyId, FF::kConqueredSecond);
        EXPECT_EQ(data->m_nPendingBeautyId, FF::kConqueredSecond);
        EXPECT_EQ(text(s->m_pBeautyName), "小昭");
        EXPECT_EQ(s->m_pBeautyName->getY(), column->getY() + 18);
        EXPECT_FALSE(iconOf(s, FF::kConquered)->m_pFocusFrame->isVisible());
        EXPECT_TRUE(iconOf(s, FF::kConqueredSecond)->m_pFocusFrame->isVisible());
    }
    {
        SCOPED_TRACE("arrows: none for fewer than two friends or a non-friend; first next only, last previous only");
        const std::vector<ORVL::THotDataInfo> three = data->m_vFriends;
        // Index 1 of three friends would show both arrows by position; the last row has that index
        // with another relation and expects none, so the relation counts before the position.
        const struct {
            size_t friends;
            int relation;
            int index;
            bool prev;
            bool next;
        } rows[] = {
            {0, RELATION_FRIEND, 0, false, false}, {1, RELATION_FRIEND, 0, false, false},
            {3, RELATION_FRIEND, 0, false, true},  {3, RELATION_FRIEND, 1, true, true},
            {3, RELATION_FRIEND, 2, true, false},  {3, RELATION_OTHER, 1, false, false},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(std::to_string(row.friends) + " friends, index " + std::to_string(row.index));
            // Takes the first so many friends. The scene can be shown even with none, because
            // showFlirt() takes the visited record from the fixtures and not from this list.
            data->m_vFriends.assign(three.begin(), three.begin() + static_cast<long>(row.friends));
            s = showFlirt(0, row.relation, row.index);
            EXPECT_EQ(shown(s, FriendInteractScene::kPrevSprite), row.prev);
            EXPECT_EQ(shown(s, FriendInteractScene::kNextSprite), row.next);
        }
        data->m_vFriends = three;
    }
    {
        SCOPED_TRACE("the next arrow asks 75 for the next friend with the waiting indicator; its reply shows her");
        s = showFlirt(0);
        ORVL::TQueryBeautyInfoWithDissoluteParamOut out;
        // The reply holds just one beauty, and not the one selected so far, so the scene has to
        // replace its list and move the selection to her.
        out.beauties[FF::kMet] = ORVL::fixtures::beautyInfo(FF::kMet, 3);
        out.dissolute = data->m_stProfile.dissolute;
        queueRecord(CMD_QUERY_FRIEND_BEAUTY_LIST, out);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendInteractScene::kNextSprite));
        // Checked before settling, while the request is still waiting for its reply.
        EXPECT_TRUE(queuedWithWaiting(CMD_QUERY_FRIEND_BEAUTY_LIST));
        ASSERT_TRUE(settle());
        const auto asked = lastRecord<ORVL::TQueryBeautyInfoWithDissoluteParamIn>(CMD_QUERY_FRIEND_BEAUTY_LIST);
        EXPECT_EQ(asked.uid, uid());
        EXPECT_EQ(asked.friendUid, FF::kFriendUins[1]);
        EXPECT_EQ(s->m_nFriendIndex, 1);
        EXPECT_EQ(data->m_sVisitedUin, FF::kFriendUins[1]);
        EXPECT_EQ(data->m_sVisitedNick, "好友1");
        EXPECT_EQ(listed(s), std::vector<int>{FF::kMet});
        EXPECT_EQ(s->m_nBeautyId, FF::kMet);
        // The friend's index is now 1, so the previous arrow, hidden at index 0, has to appear
        // without the scene being shown again.
        EXPECT_TRUE(shown(s, FriendInteractScene::kPrevSprite));
    }
    {
        SCOPED_TRACE("a refused 75 shows the server's text and keeps the friend");
        // The reply above replaced the visited friend and her beauties; the fixtures bring back
        // friend 0 with four, which the refusal must leave as they are.
        refill();
        s = showFlirt(0);
        queueRecord(CMD_QUERY_FRIEND_BEAUTY_LIST, ORVL::TQueryBeautyInfoWithDissoluteParamOut(), 7);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendInteractScene::kNextSprite));
        ASSERT_TRUE(settle());
        std::string want;
        // The expected text is looked up by the same code, so the check does not depend on its
        // wording.
        getErrMsg(7, want);
        EXPECT_TRUE(okShown(s));
        EXPECT_NE(okText(s).find(want), std::string::npos);
        EXPECT_EQ(data->m_sVisitedUin, FF::kFriendUins[0]);
        EXPECT_EQ(listed(s).size(), 4u);
        ASSERT_NO_FATAL_FAILURE(closeOk(s));
    }
    {
        SCOPED_TRACE("the back sprite: the friend-play tab, not pushed, and the scene deleted");
        s = showFlirt(0);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendInteractScene::kBackSprite));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_CHUANG_DANG);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 4);
        EXPECT_FALSE(inHistory(SCENE_FRIEND_INTERACT)) << "not pushed";
        // The scene was pushed when shown, so going back has to take it out of the history as well
        // as delete it.
        EXPECT_FALSE(SceneManager::getInstance()->isLive(SCENE_FRIEND_INTERACT)) << "deleted";
    }
}

TEST_F(FriendInteract, TheFlirtStateFollowsItsCasesAndTheHeatBarTheProgress) {
    ASSERT_NO_FATAL_FAILURE(startFlirt());
    const int64_t now = kNow;
    // The order of the rules shows where rows overlap. An injury comes first, even over done
    // today, and lasts while now is below the defeat + 180: a defeat 179 seconds ago still counts,
    // one 180 ago does not. INT32_MAX + 180 does not fit 32 bits and must still read as injured. A
    // started flirt goes on to the rubbing when no fight is due, one is pending or the report has
    // rounds; otherwise it waits at the button again.
    const struct {
        const char* name;
        int16_t beauty;
        int32_t play; // -1: no entry
        bool fightDue;
        int32_t pending;
        bool rounds;
        int64_t lossTime;
        int panelState;
        bool buttonShown;
        int buttonValue;
    } rows[] = {
        {"injured", FF::kConquered, 0, true, 0, false, now - 179, 0, true, 0},
        {"a defeat at INT32_MAX: injured", FF::kConquered, 2, true, 0, false, INT32_MAX, 0, true, 0},
        {"a defeat at INT32_MIN: not injured", FF::kConquered, 0, true, 0, false, INT32_MIN, 1, true, 0},
        {"healed at the defeat + 180", FF::kConquered, 2, true, 0, false, now - 180, 3, true, 2},
        {"done today", FF::kConquered, 2, true, 0, false, 0, 3, true, 2},
        {"started, no fight due", FF::kConquered, 1, false, 0, false, 0, 2, false, 0},
        {"started, a fight pending", FF::kConquered, 1, true, 1, false, 0, 2, false, 0},
        {"started, report rounds", FF::kConquered, 1, true, 0, true, 0, 2, false, 0},
        {"started otherwise", FF::kConquered, 1, true, 0, false, 0, 1, true, 0},
        {"not started", FF::kConquered, 0, true, 0, false, 0, 1, true, 0},
        {"no entry", FF::kConquered, -1, true, 0, false, 0, 1, true, 0},
        {"met", FF::kMet, 0, true, 0, false, 0, 0, true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptied for each row, so that -1 really means no entry and not the one left by the row
        // before.
        data->m_stProfile.dissolute.beautyPlays.clear();
        if (row.play >= 0)
            FF::setPlay(*data, FF::kFriendUins[0], row.beauty, row.play);
        data->m_bMolestNeedFight = row.fightDue;
        data->m_stMolestReport = ORVL::TPKReport();
        data->m_stMolestReport.aux7 = row.pending;
        if (row.rounds)
            data->m_stMolestReport.rounds.resize(1);
        // The table keeps 64 bits so that now - 179 needs no cast there; the values all fit the
        // 32-bit field.
        data->m_stProfile.dissolute.lossTime = static_cast<int32_t>(row.lossTime);
        FriendInteractScene* s = showFlirt(row.beauty);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_pMolestPanel->m_nState, row.panelState);
        EXPECT_EQ(s->m_pFlirtButton->isVisible(), row.buttonShown);
        EXPECT_EQ(s->m_pHintAction->isVisible(), row.buttonShown);
        EXPECT_EQ(s->m_pFlirtButton->getIntValue(0), row.buttonValue);
        // Holds for each row, the injured and the met included: what takes the focus away is the
        // relation, as the next block shows.
        EXPECT_TRUE(s->m_pMolestPanel->isFocusable());
    }
    // The loss time and report are put back by hand, since what follows needs a player who is not
    // injured and has no fight left over.
    data->m_stProfile.dissolute.lossTime = 0;
    data->m_stMolestReport = ORVL::TPKReport();
    {
        SCOPED_TRACE("a non-friend: the add button, no points, the panel not focusable");
        data->m_vFriends.clear();
        // Reached from the houses, which keep the viewed player.
        data->m_sViewedUin = FF::kFriendUins[0];
        FriendInteractScene* s = showFlirt(FF::kConquered, RELATION_OTHER);
        EXPECT_FALSE(s->m_pMolestPanel->isFocusable());
        EXPECT_TRUE(s->m_pAddFriendButton->isVisible());
        EXPECT_FALSE(s->m_pPointsText->isVisible());
        EXPECT_FALSE(s->m_pPointsLabel->isVisible());
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendInteractScene::kAddFriendSprite));
        ASSERT_TRUE(settle());
        const auto asked = lastRecord<ORVL::TFriendProcRequestParamIn>(CMD_FRIEND_PROC_REQUEST);
        EXPECT_TRUE(asked.mode) << "an application";
        // The target comes from m_sViewedUin, which is why it was set before the scene was shown;
        // the friend list is empty by now and could not supply it.
        EXPECT_EQ(asked.targets, (std::map<std::string, bool>{{data->m_sViewedUin, true}}));
        refill();
    }
    {
        SCOPED_TRACE("the heat bar: 100 - progress of the bar's height, clipped from the top; hidden at 100");
        FriendInteractScene* s = showFlirt(FF::kConquered);
        CABase* bar = s->getBaseInLayout(0, FriendInteractScene::kHeatBarBase);
        ASSERT_NE(bar, nullptr);
        const int h = bar->getHeight();
        screen.tick();
        EXPECT_FALSE(s->m_pHeatBar->isVisible());
        // With a bar 200 high, progress 40 shows 200 * 60 / 100 = 120 and clips from 200 - 120 =
        // 80. At 99.5 the half percent left counts as nothing and the bar stays hidden; at 0 it
        // shows in full.
        for (const auto& [progress, shown] : {std::pair<float, int>{40.0f, h * 60 / 100}, {99.5f, 0}, {0.0f, h}}) {
            SCOPED_TRACE(progress);
            s->m_pMolestPanel->m_fProgress = progress;
            // A step of no time refreshes the bar without moving the progress that was just set.
            s->handle(0.0f);
            EXPECT_EQ(s->m_pHeatBar->isVisible(), shown != 0);
            if (shown != 0) {
                EXPECT_EQ(s->m_pHeatBar->getHeight(), shown);
                EXPECT_EQ(s->m_pHeatBar->m_nClipRectStartY, h - shown);
                EXPECT_TRUE(s->m_pHeatBarFrame->isVisible());
            }
        }
        s->m_pMolestPanel->m_fProgress = 100.0f;
    }
}

TEST_F(FriendInteract, TheFlirtButtonRefusesOnTheClientOrGreetsAndStartsWith73) {
    ASSERT_NO_FATAL_FAILURE(startFlirt());
    // A fixed seed makes the random choices repeat from run to run; the greeting is still accepted
    // if it is any of the four.
    gameSeedRand(1);
    {
        SCOPED_TRACE("50 pieces in the store: the dialog to the store, nothing sent");
        // Empty entries will do, since the refusal goes by the number of pieces.
        data->m_vEquipStore.resize(50);
        FriendInteractScene* s = showFlirt(FF::kConquered);
        ASSERT_NO_FATAL_FAILURE(tapFlirtButton(s));
        EXPECT_TRUE(okShown(s));
        EXPECT_NE(okText(s).find("装备库满，请清理装备！"), std::string::npos);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_EQUIP_FULL);
        EXPECT_EQ(s->m_pOkDialog->getIntValue(1), SCENE_FRIEND_INTERACT);
        EXPECT_EQ(sent(CMD_DISSOLUTE_BEAUTY), 0u);
        // The full store is noticed before anything else happens: no greeting is spoken and no 73
        // goes out.
        EXPECT_EQ(bubble(s), "");
        ASSERT_NO_FATAL_FAILURE(closeOk(s));
        data->m_vEquipStore.clear();
    }
    // The play state is set for the conquered beauty in each row, even where the met one is shown.
    // The last row has her conquered and not yet played, so the relation is the one thing left to
    // refuse it.
    const struct {
        const char* name;
        int16_t beauty;
        int relation;
        int32_t play;
        const char* said;
    } refusals[] = {
        {"met", FF::kMet, RELATION_FRIEND, 0, "因好友实力不行仍未征服这位美女，还不能对其下手"},
        {"done today", FF::kConquered, RELATION_FRIEND, 2, "今天已经调戏过这位美女了，换个口味吧"},
        {"a requester's", FF::kConquered, RELATION_REQUESTER, 0, "人家还不是你好友，不想跟你玩哦"},
    };
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.name);
        FF::setPlay(*data, FF::kFriendUins[0], FF::kConquered, row.play);
        FriendInteractScene* s = showFlirt(row.beauty, row.relation);
        ASSERT_NO_FATAL_FAILURE(tapFlirtButton(s));
        EXPECT_EQ(bubble(s), row.said);
        EXPECT_EQ(sent(CMD_DISSOLUTE_BEAUTY), 0u);
        dropBubbles(s);
    }
    FF::setPlay(*data, FF::kFriendUins[0], FF::kConquered, 0);
    {
        SCOPED_TRACE("a conquered beauty: a greeting, 73 with the waiting indicator; its reply opens the rubbing");
        FriendInteractScene* s = showFlirt(FF::kConquered);
        ORVL::TPKReport none;
        // No fight due and a report without rounds is the plain start. startReply() copies the
        // profile's counters and sets her play state to 1, so the reply alone carries the scene
        // into the rubbing.
        queueRecord(CMD_DISSOLUTE_BEAUTY, startReply(false, none, FF::kConquered));
        ASSERT_NO_FATAL_FAILURE(tapFlirtButton(s));
        const std::vector<std::string> greetings = {"你是谁？你要干嘛？", "你是来找我家主人吗？",
                                                    "呜哇！坏蛋来了！救命啊！", "咦？你好！有什么事吗？"};
        EXPECT_NE(std::find(greetings.begin(), greetings.end(), bubble(s)), greetings.end()) << bubble(s);
        EXPECT_TRUE(queuedWithWaiting(CMD_DISSOLUTE_BEAUTY));
        ASSERT_TRUE(settle());
        const auto asked = lastRecord<ORVL::TDissoluteParamIn>(CMD_DISSOLUTE_BEAUTY);
        EXPECT_EQ(asked.uid, uid());
        EXPECT_EQ(asked.friendUid, FF::kFriendUins[0]);
        EXPECT_EQ(asked.beautyId, FF::kConquered);
        EXPECT_TRUE(s->m_pOpenAction->isVisible()) << "the opening animation";
        EXPECT_EQ(s->m_pMolestPanel->m_nState, MolestPanel::STATE_RUBBING);
        EXPECT_FALSE(s->m_pFlirtButton->isVisible());
        EXPECT_TRUE(s->m_pMolestPanel->m_pRubHint->isVisible());
        ASSERT_TRUE(screen.tickUntil([&] { return !s->m_pOpenAction->isVisible(); }, 200)) << "hidden at its end";
        // Back at its first frame, so that the next opening plays from the start.
        EXPECT_EQ(s->m_pOpenAction->GetSubIndex(), 0);
        dropBubbles(s);
    }
    {
        SCOPED_TRACE("146 on 73: the equipment-full dialog with the server's text; another code the OK dialog");
        // The accepted 73 above left her as started, which would hide the button; the fixtures
        // make her ready again. Between the two codes no refill is needed, since a refusal must
        // not change that state.
        refill();
        for (int code : {146, 9}) {
            SCOPED_TRACE(code);
            FriendInteractScene* s = showFlirt(FF::kConquered);
            queueRecord(CMD_DISSOLUTE_BEAUTY, ORVL::TDissoluteParamOut(), code);
            ASSERT_NO_FATAL_FAILURE(tapFlirtButton(s));
            ASSERT_TRUE(settle());
            std::string want;
            getErrMsg(code, want);
            EXPECT_TRUE(okShown(s));
            EXPECT_NE(okText(s).find(want), std::string::npos);
            // 146 leads to the same dialog as the client's own check for a full store, so both
            // ways of finding it full end alike.
            EXPECT_EQ(s->m_nOkDialogValue, code == 146 ? DLG_EQUIP_FULL : DLG_NOTICE);
            EXPECT_EQ(s->m_pMolestPanel->m_nState, MolestPanel::STATE_READY) << "the state kept";
            EXPECT_FALSE(s->m_pOpenAction->isVisible());
            ASSERT_NO_FATAL_FAILURE(closeOk(s));
            dropBubbles(s);
        }
    }
    {
        SCOPED_TRACE(
            "stories the configuration lacks end at once: the guard's leads to the fight, the guided start to 73");
        // The two ways a story can be lacking: its group names a dialog that is not there, or
        // there is no group at all. Both must go on to what follows the story, or the scene would
        // wait for a line nobody can tap away.
        for (const bool groupWithoutLine : {false, true}) {
            SCOPED_TRACE(groupWithoutLine ? "a group whose line is missing" : "no group");
            // Brings back what the pass before erased, so that one thing is lacking at a time.
            refill();
            if (groupWithoutLine)
                data->m_stConfData.dialogs.erase(FF::kStoryGroupBase + FriendInteractScene::kStoryFightTalk);
            else
                data->m_stConfData.triggerStoryGroups.erase(ORVL::GUIDE_TYPE_BEAUTY);
            FF::setPlay(*data, FF::kFriendUins[0], FF::kConquered, 1);
            data->m_bMolestNeedFight = true;
            data->m_stMolestReport = FF::guardReport(*data, true);
            FriendInteractScene* s = showFlirt(FF::kConquered);
            // With the threshold at 0, the -1 that drainPanel() writes lies below it, and the
            // panel's next step sets off the fight.
            s->m_pMolestPanel->m_fFightThreshold = 0.0f;
            const std::vector<ESceneIndex> before = history();
            drainPanel(s);
            ASSERT_NE(placeholder(), nullptr) << "the fight scene, without story 15's line";
            EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FIGHT);
            EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_FRIEND_INTERACT);
            const std::vector<ESceneIndex> after = history();
            // Compared as a difference because earlier passes leave fights in the history. A story
            // that ends within its own start could lead to the fight twice, once from there and
            // once from the usual path.
            EXPECT_EQ(std::count(after.begin(), after.end(), SCENE_FIGHT),
                      std::count(before.begin(), before.end(), SCENE_FIGHT) + 1)
                << "one fight shown, not two";
            // The fight is a placeholder and reports no result, so the scene's two observers are
            // taken off by hand before the next showFlirt() clears that scene.
            NotificationCenter::sharedNotificationCenter()->removeObserver(s, "FIGHT_RESULT_WIN");
            NotificationCenter::sharedNotificationCenter()->removeObserver(s, "FIGHT_RESULT_LOSS");
        }
        data->m_stConfData.triggerStoryGroups.erase(ORVL::GUIDE_TYPE_BEAUTY);
        // Undoes the guard's fight, so that the guided start begins from a beauty not yet played.
        data->m_bMolestNeedFight = false;
        data->m_stMolestReport = ORVL::TPKReport();
        FF::setPlay(*data, FF::kFriendUins[0], FF::kConquered, 0);
        ORVL::TPKReport none;
        // Queued before the scene is shown, because the guided start sends 73 by itself as soon as
        // its story has ended, without a tap on the button.
        queueRecord(CMD_DISSOLUTE_BEAUTY, startReply(false, none, FF::kConquered));
        const size_t starts = sent(CMD_DISSOLUTE_BEAUTY);
        // The hub as return scene is what makes this start a guided one; the earlier showings
        // passed 0.
        FriendInteractScene* s = showFlirt(FF::kConquered, RELATION_FRIEND, 0, SCENE_CHUANG_DANG);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->m_pMolestPanel->m_bGuided);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_DISSOLUTE_BEAUTY), starts + 1);
        EXPECT_EQ(s->m_pMolestPanel->m_nState, MolestPanel::STATE_RUBBING);
    }
}

} // namespace
} // namespace friendtest
