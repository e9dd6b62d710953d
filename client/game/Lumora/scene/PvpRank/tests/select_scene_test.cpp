// The sect selection scene: its tiles, the pop-up the sect state opens on entry,
// the tile clicks, the join and its reply, result code 844 and the full sect's
// members, the join fight and its results, the back control.
#include "sect_rank_screen.h"

#include "CommonUtils.h"
#include "HelpPageCheck.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"

namespace sectranktest {

namespace {

// The plain runs carry one metaTag value and the sect name another, so the first value is set
// again after the name. Both values lie above INT32_MAX, hence the LL literals.
std::string joinedText(const std::string& name) {
    return metaTag(18, 4294967295LL) + "少侠，你加入了" + metaTag(18, 4278255360LL) + name + metaTag(18, 4294967295LL) +
           "，努力成为掌门吧！";
}

} // namespace

// Adds nothing to the fixture. It only gives the scene's test a suite name of its own.
class SectRankSelectTest : public SectRankScreen {};

// One long test on one started screen. The blocks share the profile, the sent-request counters,
// the toast and the scene history, so each sets or resets what it depends on, and moving a block
// can change what the next one finds.
TEST_F(SectRankSelectTest, Selection) {
    // A fatal assertion inside a helper only returns from that helper. This wrapper, used
    // throughout, ends the test as well.
    ASSERT_NO_FATAL_FAILURE(start());
    // A reference into the live profile: assigning a fresh TRankDb to it later resets the player's
    // sect data in place.
    ORVL::TRankDb& rank = data->m_stProfile.rank;
    {
        SCOPED_TRACE("tiles: ids above 100 with tag 5 at 1, in table order");
        // 99 and 100 fail the id bound, 100 being the edge, and 102 fails by its 0, which leaves
        // 101 and 103.
        data->m_stConfData.sects = {sectRow(99, 1), sectRow(100, 1), sectRow(101, 1), sectRow(102, 0), sectRow(103, 1)};
        // Any sect serves here. Without one the first-choice pop-up would open on entry and the
        // count of 0 below would fail.
        rank.sectId = 104;
        PvpRankSelectScene* s = openSelect();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(tileSects(s), (std::vector<int32_t>{101, 103}));
        EXPECT_EQ(s->getPopComponentsCount(), 0) << "a member of a sect sees no state pop-up";
        // The five rows above suit this block alone. The later blocks need sects such as 104, 105
        // and 107.
        fillSects();
    }
    {
        SCOPED_TRACE("entry: the processed quit, the pushed-out notice, the first choice, the pending quit on top");
        struct Row {
            const char* name;
            // A negative id names the sect the player was pushed out of: -107 must give the name
            // of 107. -120 has no row, so the name is empty and its two surrounding blanks stay.
            // INT32_MIN has no positive int32 counterpart and must end in the same nameless text.
            int32_t sectId;
            int32_t statusSect, status;
            // Seconds from the server's present time. 0 is the edge: a quit time equal to now
            // counts as due and must raise no warning, while 1 still does.
            int64_t quitIn;
            bool preSelect, preSelect2, warning;
            // Empty means that no OK dialog may be open.
            std::string dialog;
        } rows[] = {
            {"quit from 105 processed", 0, 105, 2, 0, false, true, false, ""},
            {"processed, but a member again", 104, 105, 2, 0, false, false, false, ""},
            {"status 1 without a sect", 0, 105, 1, 0, true, false, false, ""},
            {"pushed out of 107", -107, 0, 0, 0, false, false, false, "你被挤出了 门派107 ,重新选择一个门派吧！"},
            {"pushed out of a sect without a row", -120, 0, 0, 0, false, false, false,
             "你被挤出了  ,重新选择一个门派吧！"},
            {"pushed out of INT32_MIN", INT32_MIN, 0, 0, 0, false, false, false, "你被挤出了  ,重新选择一个门派吧！"},
            {"no sect", 0, 0, 0, 0, true, false, false, ""},
            {"no sect, a quit pending", 0, 0, 0, 3600, true, false, true, ""},
            {"a member, a quit pending", 104, 0, 0, 1, false, false, true, ""},
            {"a member, the quit due now", 104, 0, 0, 0, false, false, false, ""},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            // The profile is filled inside the callback, so quitTime is counted from the server
            // time read for this very opening and not from when the table was built.
            PvpRankSelectScene* s = openSelect(nullptr, [&] {
                // Starting from a blank record keeps the status and quit time of the previous row
                // out of this one.
                rank = ORVL::TRankDb();
                rank.sectId = r.sectId;
                rank.sectStatus.sectId = r.statusSect;
                rank.sectStatus.status = r.status;
                rank.quitTime = static_cast<int32_t>(serverNow() + r.quitIn);
            });
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(onPopups(s, s->m_pPreSelectGroup), r.preSelect);
            EXPECT_EQ(onPopups(s, s->m_pPreSelectGroup2), r.preSelect2);
            EXPECT_EQ(onPopups(s, s->m_pExitGroupWarning), r.warning);
            if (r.preSelect2)
                EXPECT_EQ(text(s->m_pPreSelectGroup2->m_pResultLabel), "你退出门派105的申请处理完成") << "(joined)";
            if (r.dialog.empty()) {
                EXPECT_EQ(s->m_pOkDialog, nullptr);
            } else {
                EXPECT_EQ(okDialogText(s), r.dialog) << "(joined)";
                EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
                // The notice is closed here by its own helper; closePopups below then clears what
                // else the row opened.
                ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
            }
            // Only the row with no sect and a pending quit expects both pop-ups, and there the
            // order of stacking matters.
            if (r.preSelect && r.warning) {
                EXPECT_EQ(s->getPopComponent(), s->m_pExitGroupWarning) << "the pending quit on top";
            }
            closePopups(s);
        }
        // The next block needs a player without a sect, as only such a player is offered the first
        // choice.
        rank = ORVL::TRankDb();
    }
    {
        SCOPED_TRACE("the first choice's join: 125 {uid, 0}; joined 104: the toast and the contest pushed");
        PvpRankSelectScene* s = openSelect();
        ASSERT_TRUE(onPopups(s, s->m_pPreSelectGroup));
        ORVL::TJoinSectsParamOut out;
        out.ownRank = 20;
        out.rankData.sectId = 104;
        // The reply is queued before the tap, so it is waiting when the request goes out.
        queueRecord(CMD_JOIN_GROUP, out);
        ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pPreSelectGroup, PreSelectGroup::kTagJoin));
        // Checked before settle: the pop-up closes on the tap itself and does not wait for the
        // reply.
        EXPECT_FALSE(onPopups(s, s->m_pPreSelectGroup));
        ASSERT_TRUE(settle());
        const auto in = lastRecord<ORVL::TJoinSectsParamIn>(CMD_JOIN_GROUP);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        // The first choice names no sect. The 104 in the toast and in the contest's arg2 can
        // therefore come only from the reply.
        EXPECT_EQ(in.sectId, 0);
        EXPECT_EQ(toast(), joinedText("门派104"));
        EXPECT_TRUE(toastIsRich());
        PlaceholderScene* contest = placeholder();
        ASSERT_NE(contest, nullptr);
        EXPECT_EQ(contest->getSceneIndex(), SCENE_RANK_CONTEST);
        EXPECT_EQ(contest->getShownPara().arg2, 104);
        // The size is asserted first because size() - 2 is unsigned and would wrap on a shorter
        // history.
        ASSERT_GE(history().size(), 2u);
        EXPECT_EQ(history()[history().size() - 2], SCENE_PVP_RANK_SELECT) << "pushed";
    }
    {
        SCOPED_TRACE("a join answered without a sect: nothing");
        rank = ORVL::TRankDb();
        PvpRankSelectScene* s = openSelect();
        // A default reply names no sect, so the scene has to stay, without toast or contest.
        queueRecord(CMD_JOIN_GROUP, ORVL::TJoinSectsParamOut());
        ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pPreSelectGroup, PreSelectGroup::kTagJoin));
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen.current(), s);
        EXPECT_EQ(toast(), "");
    }
    {
        SCOPED_TRACE("tiles as a member of 104: unknown, own, another");
        rank = ORVL::TRankDb();
        rank.sectId = 104;
        PvpRankSelectScene* s = openSelect();
        // The counter runs through the whole test, so the block compares against its value here
        // and not against zero.
        const size_t before = sentAll();
        ASSERT_NO_FATAL_FAILURE(tapTile(s, 102));
        EXPECT_EQ(toast(), "少侠，你还不了解该门派，不能加入！");
        // The tapped sect is remembered even though the tile was refused.
        EXPECT_EQ(data->m_nPendingRankSectId, 102);
        // Settling before the count is compared gives a request sent by mistake the time to show
        // up.
        ASSERT_TRUE(settle());
        EXPECT_EQ(sentAll(), before) << "nothing is sent";
        // A toast left standing would be read by later blocks that expect an empty one.
        hideToast();

        ASSERT_NO_FATAL_FAILURE(tapTile(s, 104));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sentAll(), before) << "the own sect's contest without a request";
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_RANK_CONTEST);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 104);
    }
    {
        SCOPED_TRACE("129 by the count asked: 1 (another tile) opens the information, 150 (its button) the top list");
        // Both ways send the same command, and the replies here are identical, so the count asked
        // for is what tells the scene which panel to open.
        struct Row {
            const char* name;
            int32_t count;
            bool info, topList;
        } rows[] = {{"another tile", 1, true, false}, {"the information's top list", 150, false, true}};
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            PvpRankSelectScene* s = openSelect();
            ORVL::TQueryRankLastNUserParamOut top;
            // The total differs from the number of users on purpose: the list checked below must
            // have 1 entry, one for each user received, and not 7.
            top.total = 7;
            top.users = {member(101, 1, "掌门")};
            if (r.count == 1) {
                queueRecord(CMD_TOP_N_USER, top);
                ASSERT_NO_FATAL_FAILURE(tapTile(s, 101));
            } else {
                // The panel is opened directly. Going through the tile would send a 129 of its own
                // and use up the reply meant for the button.
                s->m_pGroupInfoPanel->show(101);
                queueRecord(CMD_TOP_N_USER, top);
                ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pGroupInfoPanel, GroupInfoPanel::kTagTopList));
            }
            ASSERT_TRUE(settle());
            const auto in = lastRecord<ORVL::TQueryRankLastNUserParamIn>(CMD_TOP_N_USER);
            EXPECT_EQ(in.uid, std::to_string(kUid));
            EXPECT_EQ(in.sectId, 101);
            EXPECT_EQ(in.count, r.count);
            EXPECT_EQ(onPopups(s, s->m_pGroupInfoPanel), r.info);
            if (r.info)
                EXPECT_EQ(s->m_pGroupInfoPanel->m_nGroupId, 101);
            EXPECT_EQ(onPopups(s, s->m_pTopNPanel), r.topList);
            if (r.topList) {
                EXPECT_EQ(s->m_pTopNPanel->m_pList->getList().size(), 1u);
                EXPECT_EQ(toast(), "") << "a sect with members";
            }
            closePopups(s);
        }
    }
    {
        SCOPED_TRACE("code 844 on any other request: 128 {uid, the sect tapped last, 20}; its reply lists the members");
        rank = ORVL::TRankDb();
        ORVL::TQueryRankLastNUserParamOut last;
        last.total = 20;
        // The ranks run from 31 to 50 while the names count from 1, so a row showing its index
        // instead of its rank is noticed.
        for (int32_t r = 1; r <= 20; ++r)
            last.users.push_back(member(105, 30 + r, "成员" + std::to_string(r)));
        struct Row {
            const char* name;
            uint32_t cmd;
            bool listRefused; // the stand-in answers every 128 with 844
        } rows[] = {{"the 128 itself refused: its error, once, and the back key works", CMD_TOP_N_USER, true},
                    {"the information's 129", CMD_TOP_N_USER, false},
                    {"the first choice's 125", CMD_JOIN_GROUP, false}};
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            PvpRankSelectScene* s = openSelect();
            // The profile is blank, so the first-choice pop-up is open and would lie over the
            // tiles.
            closePopups(s);
            const size_t before = sent(CMD_LAST_N_USER);
            if (r.listRefused) {
                // A standing refusal, not a single queued one: if the scene answered a refused 128
                // with another 128, every round would be refused again and the count would climb
                // past the limit used below.
                answerRecord(CMD_LAST_N_USER, ORVL::TQueryRankLastNUserParamOut(), PvpRankSelectScene::kCodeSectFull);
                queueRecord(CMD_TOP_N_USER, ORVL::TQueryRankLastNUserParamOut(), PvpRankSelectScene::kCodeSectFull);
                ASSERT_NO_FATAL_FAILURE(tapTile(s, 105));
                // A request loop ends the wait as well as the queue emptying.
                ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle() || sent(CMD_LAST_N_USER) > before + 3; }));
                screen.tick();
                // Exactly one: the refused 129 leads to one 128, and the refusal of that 128 leads
                // to no further request.
                EXPECT_EQ(sent(CMD_LAST_N_USER), before + 1);
                // SceneBase::keyPressed swallows every key while a pop-up is open and the waiting
                // dialog's slot is set, so one left behind would block the back key tested below.
                EXPECT_EQ(s->m_pWaitingDialog, nullptr);
                EXPECT_FALSE(onPopups(s, s->m_pGroupFullPanel));
                std::string refusal;
                getErrMsg(PvpRankSelectScene::kCodeSectFull, refusal);
                EXPECT_EQ(okDialogText(s), refusal) << "(joined)";
                // With the dialog open the key goes to the pop-up, which presses its button. Only
                // the second press finds no pop-up and acts on the scene.
                screen.pressKey(SceneBase::kKeyBack);
                screen.tick(2);
                EXPECT_EQ(s->getPopComponentsCount(), 0) << "the back key closes the dialog";
                screen.pressKey(SceneBase::kKeyBack);
                screen.tick(2);
                ASSERT_NE(placeholder(), nullptr) << "and then leaves the scene";
                EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
                // Replaces the standing refusal, which would otherwise remain in force for the
                // rows that follow.
                answerRecord(CMD_LAST_N_USER, last);
                continue;
            }
            if (r.cmd == CMD_TOP_N_USER) {
                queueRecord(CMD_TOP_N_USER, ORVL::TQueryRankLastNUserParamOut(), PvpRankSelectScene::kCodeSectFull);
            } else {
                // The tile tapped last is 105; the join itself carries no sect.
                queueRecord(CMD_TOP_N_USER, ORVL::TQueryRankLastNUserParamOut());
                // This tap is answered normally. It serves to make 105 the sect tapped last, which
                // the 128 after the refused join must carry.
                ASSERT_NO_FATAL_FAILURE(tapTile(s, 105));
                ASSERT_TRUE(settle());
                closePopups(s);
                queueRecord(CMD_JOIN_GROUP, ORVL::TJoinSectsParamOut(), PvpRankSelectScene::kCodeSectFull);
                // closePopups has just shut the first choice too, so it is opened again by hand
                // for its join button.
                s->m_pPreSelectGroup->show();
            }
            // Two replies are now in the queue: 844 for the first request and the member list for
            // the 128 it sets off.
            queueRecord(CMD_LAST_N_USER, last);
            if (r.cmd == CMD_TOP_N_USER)
                ASSERT_NO_FATAL_FAILURE(tapTile(s, 105));
            else
                ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pPreSelectGroup, PreSelectGroup::kTagJoin));
            ASSERT_TRUE(settle());
            // The 128 is sent only once the refusal has arrived, so a second round is allowed for
            // its own reply.
            ASSERT_TRUE(settle());
            // Asserted before the record is read, since lastRecord could otherwise hand back the
            // 128 of an earlier row.
            ASSERT_EQ(sent(CMD_LAST_N_USER), before + 1);
            const auto in = lastRecord<ORVL::TQueryRankLastNUserParamIn>(CMD_LAST_N_USER);
            EXPECT_EQ(in.uid, std::to_string(kUid));
            EXPECT_EQ(in.sectId, 105);
            EXPECT_EQ(in.count, 20);
            EXPECT_EQ(s->m_pOkDialog, nullptr) << "844 is no error for the player";
            EXPECT_TRUE(onPopups(s, s->m_pGroupFullPanel));
            // The index 2 below relies on this size. It is the third member, r = 3, with the rank
            // 30 + 3 = 33.
            ASSERT_EQ(s->m_pGroupFullPanel->m_vRows.size(), 20u);
            EXPECT_EQ(text(s->m_pGroupFullPanel->m_vRows[2]->m_pNameLabel), "成员3");
            EXPECT_EQ(text(s->m_pGroupFullPanel->m_vRows[2]->m_pRankLabel), "33");
        }
    }
    // The lambdas below capture this variable by reference, so they follow it when later blocks
    // assign a newly opened scene.
    PvpRankSelectScene* s = select();
    ASSERT_NE(s, nullptr);
    // Gives the row and its origin on the screen, the sum of the panel's, the list's and the row's
    // own positions. The list is first scrolled to its top, so no scroll offset enters the sum.
    auto fightRow = [&](int index) {
        GroupFullPanel* panel = s->m_pGroupFullPanel;
        GroupFullItem* row = panel->m_vRows.at(index);
        panel->m_pList->setViewPortY(0);
        panel->m_pList->updateView();
        return std::make_pair(row, std::make_pair(panel->getX() + panel->m_pList->getX() + row->getX(),
                                                  panel->getY() + panel->m_pList->getY() + row->getY()));
    };
    // The same twenty members as in the block above, whose copy ended with its scope.
    std::vector<ORVL::TArenaUserData> members;
    for (int32_t r = 1; r <= 20; ++r)
        members.push_back(member(105, 30 + r, "成员" + std::to_string(r)));
    // The full sect's members on top (a fight's reply replaced the list), the second one challenged.
    auto joinFight = [&](int32_t sectAfter) {
        // The panel's rows are filled from this list, so it is set again before each show.
        data->m_vArenaOpponents = members;
        s->m_pGroupFullPanel->show();
        ORVL::TJoinSectsByPKParamOut pk;
        // The sect held after the fight comes with this reply, yet it takes effect only when the
        // fight's result is posted: 105 stands for a joined sect, 0 for none.
        pk.rankData.sectId = sectAfter;
        queueRecord(CMD_JOIN_BY_PK, pk);
        // Index 1 is the second member, with rank 32, which the request must name as its target.
        auto [row, origin] = fightRow(1);
        ASSERT_NO_FATAL_FAILURE(tapSprite(row, GroupFullItem::kTagFight, origin.first, origin.second));
        EXPECT_FALSE(onPopups(s, s->m_pGroupFullPanel));
        ASSERT_TRUE(settle());
    };
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    {
        SCOPED_TRACE(
            "a member's button: 126 {uid, its sect, its rank}; the fight 20008 {0, 0, 20078, 0}, {5, 0, 3, -1}");
        ASSERT_NO_FATAL_FAILURE(joinFight(105));
        const auto in = lastRecord<ORVL::TJoinSectsByPKParamIn>(CMD_JOIN_BY_PK);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.sectId, 105);
        EXPECT_EQ(in.targetRank, 32);
        PlaceholderScene* fight = placeholder();
        ASSERT_NE(fight, nullptr);
        EXPECT_EQ(fight->getSceneIndex(), SCENE_FIGHT);
        const TScenePara& para = fight->getShownPara();
        EXPECT_EQ(para.arg, 0);
        EXPECT_EQ(para.arg2, 0);
        EXPECT_EQ(para.returnScene, SCENE_PVP_RANK_SELECT);
        EXPECT_EQ(para.mode, 0);
        // The extra is untyped, so it is asserted before the cast and the reads through it.
        ASSERT_NE(para.extra, nullptr);
        const auto* f = static_cast<const tag_FightPara*>(para.extra);
        EXPECT_EQ(f->m_nFightType, 5);
        EXPECT_EQ(f->m_nSkipType, 0);
        EXPECT_EQ(f->m_eBattleFrom, 3);
        EXPECT_EQ(f->m_nBgIndex, -1);
        ASSERT_GE(history().size(), 2u);
        EXPECT_EQ(history()[history().size() - 2], SCENE_PVP_RANK_SELECT) << "the history leads back";
    }
    {
        SCOPED_TRACE("won with a sect: the joined toast and 105's contest; a later result reaches no observer");
        // The fight itself is a placeholder, so its result is posted by hand. The selection scene
        // is no longer the one shown but still listens.
        centre->postNotification(PvpRankSelectScene::kFightWin, nullptr);
        screen.tick();
        EXPECT_EQ(toast(), joinedText("门派105"));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_RANK_CONTEST);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 105);
        // The first result takes both observers away. Otherwise the result of a later fight, begun
        // elsewhere, would open the contest again.
        EXPECT_FALSE(centre->observerExisted(s, PvpRankSelectScene::kFightWin));
        EXPECT_FALSE(centre->observerExisted(s, PvpRankSelectScene::kFightLoss));
        hideToast();
        // The contest now shown must still be the current scene after two more results.
        Component* shown = screen.current();
        centre->postNotification(PvpRankSelectScene::kFightWin, nullptr);
        centre->postNotification(PvpRankSelectScene::kFightLoss, nullptr);
        screen.tick();
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(screen.current(), shown);
    }
    {
        SCOPED_TRACE("won without a sect: no toast, no contest; lost: the toast");
        for (const char* result : {PvpRankSelectScene::kFightWin, PvpRankSelectScene::kFightLoss}) {
            SCOPED_TRACE(result);
            // The previous round left the screen on another scene and its observers are gone, so
            // each result needs a new visit and a new fight.
            s = openSelect();
            ASSERT_NE(s, nullptr);
            ASSERT_NO_FATAL_FAILURE(joinFight(0));
            hideToast();
            centre->postNotification(result, nullptr);
            screen.tick();
            // Compared by content, as equal string literals need not share an address.
            const bool won = std::string(result) == PvpRankSelectScene::kFightWin;
            EXPECT_EQ(toast(), won ? "" : "你挑战失败了！请大侠再努力");
            ASSERT_NE(placeholder(), nullptr);
            EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FIGHT) << "no contest shown";
            // The win observer must be gone after a loss as well, not only after a win.
            EXPECT_FALSE(centre->observerExisted(s, PvpRankSelectScene::kFightWin));
        }
    }
    {
        SCOPED_TRACE("the scene deleted during its fight: the result calls nothing (clean under ASan)");
        s = openSelect();
        ASSERT_NE(s, nullptr);
        ASSERT_NO_FATAL_FAILURE(joinFight(105));
        // Shows that the scene was really listening. Without this the silence checked below would
        // prove nothing.
        EXPECT_TRUE(centre->observerExisted(s, PvpRankSelectScene::kFightWin));
        // From here until the next openSelect the pointer s must not be used, so the checks read
        // only the toast and the placeholder.
        SceneManager::getInstance()->clearScene(SCENE_PVP_RANK_SELECT);
        screen.tick();
        hideToast();
        centre->postNotification(PvpRankSelectScene::kFightWin, nullptr);
        centre->postNotification(PvpRankSelectScene::kFightLoss, nullptr);
        screen.tick();
        EXPECT_EQ(toast(), "");
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FIGHT);
    }
    {
        SCOPED_TRACE("the scene's sprite 3: FAQ 9; the frame over the list takes no tap");
        // Membership keeps the first-choice pop-up away, which would otherwise cover the sprite
        // and the back control.
        rank.sectId = 104;
        s = openSelect();
        // The sprite belongs to the scene itself, so its origin is 0, 0, unlike the rows of the
        // panel above.
        ASSERT_NO_FATAL_FAILURE(tapSprite(s, PvpRankSelectScene::kTagFaq, 0, 0));
        EXPECT_TRUE(screentest::helpPageShown(s->m_pFaqPanel, s, 9));
        closePopups(s);
        ASSERT_NE(s->m_pFrame, nullptr);
        EXPECT_FALSE(s->m_pFrame->isFocusable());
        // The last component is the front one, so the frame laid over the list cannot cover the
        // back control.
        EXPECT_EQ(s->getComponent(s->getComponentsCount() - 1), s->m_pBackButton) << "brought to the front";
    }
    {
        SCOPED_TRACE("the back control: along the history; with arg2 -1 the arena hub, pushed");
        rank.sectId = 104;
        s = openSelect();
        ASSERT_TRUE(screen.tapComponent(s->m_pBackButton));
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
        TScenePara para;
        para.arg2 = PvpRankSelectScene::kBackToHub;
        s = openSelect(&para);
        EXPECT_EQ(s->m_nBackMode, -1);
        ASSERT_TRUE(screen.tapComponent(s->m_pBackButton));
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PVP);
        // The -1 belongs to this scene's own entry and must not be handed on to the hub.
        EXPECT_FALSE(placeholder()->hasShownPara());
        ASSERT_GE(history().size(), 2u);
        EXPECT_EQ(history()[history().size() - 2], SCENE_PVP_RANK_SELECT) << "pushed";
    }
}

} // namespace sectranktest
