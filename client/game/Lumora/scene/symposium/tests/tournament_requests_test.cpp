// The tournament scene's requests and replies on the real client, as the
// stand-in decoded the requests: each stage's match list, bet candidates and
// fight reports, the player's record; every reply the scene answers (filing,
// notifications read during the post, toasts, the panels it opens, the award
// claim, failed codes); and the guess entry by the viewed tournament, the phase
// and the bets placed, with the fight order panel of the tournament team.
#include "tournament_screen.h"

#include "CAwardItem.h"
#include "GeneralMsg.h"
#include "GroupGuessPanel.h"
#include "GuessDetailPanel.h"
#include "GuessResultRows.h"
#include "List.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "SectRankMsg.h"
#include "SetPetTeamPanel.h"
#include "SetTeamItem.h"
#include "StandinDefaultScenario.h"
#include "Top4GuessPanel.h"
#include "TopGuessPanel.h"

namespace tournamenttest {
namespace {

using ORVL::fixtures::matchPlayers;
using ORVL::fixtures::wulinPlayer;
using Obs = TournamentNoticeObserver;

class TournamentRequests : public TournamentScreen {
protected:
    // The current tournament in these tests. Being above 1 it leaves a previous one to view,
    // number 4, so a request that carries the viewed number can be told from one that carries the
    // current number.
    static constexpr int32_t kNumber = 5;

    // Tournament kNumber in the phase at the given seconds after its start, on show.
    CSymposiumScene* openAt(int64_t sinceStart) { return openTournamentAt(kNumber, sinceStart); }
    // What a panel of the tournament sends: queued without a scene, so the reply
    // reaches the scene on show.
    template <typename R> void sendAsPanel(int32_t cmd, R in) {
        // The fatal checks here return from this helper alone. The calling test runs on to its own
        // checks, which then fail as well if the request was not queued or not answered.
        ASSERT_TRUE(queueHostRequest(cmd, in, true));
        ASSERT_TRUE(settle());
    }
    // Adds up the requests sent over a whole set of commands. A total that rises by exactly one
    // shows that the expected command went out and that no other command of the set went with it.
    size_t sentOfAll(const std::vector<uint32_t>& cmds) {
        size_t n = 0;
        for (uint32_t c : cmds)
            n += sent(c);
        return n;
    }
    static std::vector<uint32_t> tournamentCommands() {
        return std::vector<uint32_t>(std::begin(standin::kTournamentCommands), std::end(standin::kTournamentCommands));
    }
};

// Adds nothing to its base; it gives the request tests a suite name of their own, apart from the
// reply and guess entry tests.
class TournamentRequestsTest : public TournamentRequests {};

TEST_F(TournamentRequestsTest, EachStageAsksItsCommandWithTheViewedOrTheCurrentNumber) {
    ASSERT_NO_FATAL_FAILURE(start());
    CSymposiumScene* s = openAt(10);
    ASSERT_NE(s, nullptr);
    // The previous tournament viewed: match lists and reports carry 4, bet candidates 5.
    tap(s->m_pLastTurnBtn);
    // The checks below rest on this: with 4 on view and 5 current, a mix-up of the two numbers
    // shows up in the decoded records.
    ASSERT_EQ(s->getOptSymposiumIndex(), kNumber - 1);
    ASSERT_TRUE(settle());
    Obs observer;
    {
        SCOPED_TRACE("match lists: stages 0 to 4 ask 149 to 153, 5 to 7 ask 166, 8 to 10 ask 167, 11 nothing");
        // Indexed by stage, with 0 for a stage that sends nothing. Stage 6, for example, reads
        // expected[6] = 166, the same command as stages 5 and 7, because one reply serves all
        // three.
        const int32_t expected[] = {149, 150, 151, 152, 153, 166, 166, 166, 167, 167, 167, 0};
        for (int32_t stage = 0; stage <= 11; ++stage) {
            SCOPED_TRACE(stage);
            // Counted over all the tournament commands before the call, so that the check after
            // settle() also catches a second, unwanted command.
            const size_t before = sentOfAll(tournamentCommands());
            s->requestSymposiumPlayers(static_cast<SymposiumStage>(stage));
            const int32_t cmd = expected[stage];
            if (cmd == 0) {
                EXPECT_TRUE(idle()) << "nothing queued";
                continue;
            }
            const TTransTaskParam* task = queued(cmd);
            ASSERT_NE(task, nullptr);
            EXPECT_TRUE(task->showWaiting);
            EXPECT_EQ(task->scene, s) << "the reply comes back to this scene";
            // Read after the call but before settle(): a request that is merely queued does not
            // count as sent yet. Commands 166 and 167 come up for three stages each, so the count
            // is taken anew in every round rather than expected to be 1.
            const size_t ofCmd = sent(static_cast<uint32_t>(cmd));
            ASSERT_TRUE(settle());
            EXPECT_EQ(sent(static_cast<uint32_t>(cmd)), ofCmd + 1);
            EXPECT_EQ(sentOfAll(tournamentCommands()), before + 1);
            const auto in = lastRecord<ORVL::TGetMatchPlayer550ParamIn>(static_cast<uint32_t>(cmd));
            EXPECT_EQ(in.uid, std::to_string(kUid));
            EXPECT_EQ(in.symposiumIndex, kNumber - 1);
        }
        // Drops the notices that the match list replies posted. The next block compares whole
        // lists of notices, and leftovers would break its first comparison.
        observer.take();
    }
    {
        SCOPED_TRACE("bet candidates: stages 1, 5 and 8 ask 169, 170 and 171 once; then the notice comes at once");
        const std::pair<int32_t, uint32_t> rows[] = {{1, 169}, {5, 170}, {8, 171}};
        // The main window's first show in phase 1 asked for stage 1's: the scene forgets them here.
        s->m_bGotGuessPre = s->m_bGotGuess32 = s->m_bGotGuess4 = false;
        // A round asks the same stage twice. The first call has to reach the server; the second
        // has to be answered from what the scene already holds.
        for (const auto& [stage, cmd] : rows) {
            SCOPED_TRACE(stage);
            const size_t before = sent(cmd);
            s->requestGuessSymposiumPlayers(static_cast<SymposiumStage>(stage));
            const TTransTaskParam* task = queued(static_cast<int32_t>(cmd));
            ASSERT_NE(task, nullptr);
            EXPECT_TRUE(task->showWaiting);
            ASSERT_TRUE(settle());
            EXPECT_EQ(sent(cmd), before + 1);
            const auto in = lastRecord<ORVL::TGetPreFinalPlayerParamIn>(cmd);
            EXPECT_EQ(in.uid, std::to_string(kUid));
            EXPECT_EQ(in.symposiumIndex, kNumber) << "always the current tournament";
            // The whole list is compared, so a missing, doubled or differently numbered notice
            // fails alike. Taking the notices also empties the observer for the second call.
            EXPECT_EQ(observer.take(), (std::vector<Obs::Notice>{Obs::matchPlayers(stage, kNumber)}));
            // The first reply has marked these candidates as received, so this call queues nothing
            // and posts the notice itself. The notice is read before settle(), which proves that
            // it does not wait for a reply.
            s->requestGuessSymposiumPlayers(static_cast<SymposiumStage>(stage));
            EXPECT_TRUE(idle()) << "asked once";
            EXPECT_EQ(observer.take(), (std::vector<Obs::Notice>{Obs::matchPlayers(stage, kNumber)}));
            // Gives a late request the chance to go out before the count is compared again; an
            // idle queue right after the call would not show one sent later.
            ASSERT_TRUE(settle());
            EXPECT_EQ(sent(cmd), before + 1);
        }
        // The other nine stages from 0 to 11 have no candidates of their own: they bring neither a
        // request nor a notice, unlike a repeated call for stage 1, 5 or 8.
        for (int32_t stage : {0, 2, 3, 4, 6, 7, 9, 10, 11}) {
            SCOPED_TRACE(stage);
            s->requestGuessSymposiumPlayers(static_cast<SymposiumStage>(stage));
            EXPECT_TRUE(idle());
            EXPECT_TRUE(observer.take().empty());
        }
    }
    {
        SCOPED_TRACE("fight reports: stages 0 to 8 ask 154 to 162, 9 and 10 both 163, with the record as set");
        ORVL::TGetWulinPkReport550ParamIn request;
        request.uid = std::to_string(kUid);
        request.symposiumIndex = kNumber - 1;
        request.player1Uid = "20011";
        request.player2Uid = "20012";
        request.boutIndex = 2;
        // Set once, ahead of the loop. All eleven requests must then carry the same values, so the
        // scene has to keep the record unchanged from one stage to the next; the stage picks the
        // command and nothing in the record.
        s->setPkRequest(request);
        EXPECT_EQ(s->getWuLinPkReportParam().player2Uid, "20012");
        for (int32_t stage = 0; stage <= 11; ++stage) {
            SCOPED_TRACE(stage);
            s->reqeustSymposiumPkReports(static_cast<SymposiumStage>(stage));
            if (stage == 11) {
                EXPECT_TRUE(idle());
                continue;
            }
            // Stage 0 gives 154 + 0 = 154 and stage 8 gives 154 + 8 = 162. Stage 9 would give 163
            // by the same sum, while stage 10 would give 164, which is why both are set to 163
            // here.
            const uint32_t cmd = static_cast<uint32_t>(stage >= 9 ? 163 : 154 + stage);
            const size_t before = sent(cmd);
            const TTransTaskParam* task = queued(static_cast<int32_t>(cmd));
            ASSERT_NE(task, nullptr);
            EXPECT_TRUE(task->showWaiting);
            ASSERT_TRUE(settle());
            EXPECT_EQ(sent(cmd), before + 1);
            const auto in = lastRecord<ORVL::TGetWulinPkReport550ParamIn>(cmd);
            EXPECT_EQ(in.uid, request.uid);
            // Never set in the request above, so it has to arrive empty.
            EXPECT_EQ(in.auxText, "");
            EXPECT_EQ(in.symposiumIndex, request.symposiumIndex);
            EXPECT_EQ(in.player1Uid, request.player1Uid);
            EXPECT_EQ(in.player2Uid, request.player2Uid);
            EXPECT_EQ(in.boutIndex, request.boutIndex);
        }
    }
    {
        SCOPED_TRACE("the player's record: 168 with the waiting indicator only when asked");
        // Both values are tried so that a flag fixed to either one fails; the request itself must
        // go out in both cases.
        for (bool waiting : {false, true}) {
            SCOPED_TRACE(waiting);
            const size_t before = sent(CMD_GET_PK_RECORD);
            s->requestMyCompletion(waiting);
            const TTransTaskParam* task = queued(CMD_GET_PK_RECORD);
            ASSERT_NE(task, nullptr);
            EXPECT_EQ(task->showWaiting, waiting);
            ASSERT_TRUE(settle());
            EXPECT_EQ(sent(CMD_GET_PK_RECORD), before + 1);
            EXPECT_EQ(lastRecord<ORVL::TQueryUserAllPkRecoreParamIn>(CMD_GET_PK_RECORD).uid, std::to_string(kUid));
        }
    }
}

class TournamentRepliesTest : public TournamentRequests {};

// Lands replies on one scene and watches the results: filed groups, notices, toasts and panels. A
// reply is mostly queued first, then drawn by the request it answers, and settle() brings it in.
// The blocks build on each other, since panels once made stay on the scene, so their order
// matters.
TEST_F(TournamentRepliesTest, EachReplyFilesPostsOrShowsWhatItSays) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Gives code 2001 a text. Code 2002, used further down, gets none here, so that the message
    // falls back to the bare number.
    data->m_stConfData.errorMessages[2001] = "比武大会尚未开始";
    CSymposiumScene* s = openAt(10);
    ASSERT_NE(s, nullptr);
    // The scene's replies alone: the main window, which would play a report, steps aside.
    ASSERT_NE(s->m_pMainWin, nullptr);
    s->m_pMainWin->setVisible(false);
    Obs observer;
    const ORVL::TMatchPlayerDb match = matchPlayers(wulinPlayer("20001"), wulinPlayer("20002"), "20001");
    {
        SCOPED_TRACE("149: stage 0 filed, one notice with the reply's number");
        ORVL::TGetMatchPlayer550ParamOut out;
        out.symposiumIndex = kNumber;
        out.matches = {match};
        queueRecord(149, out);
        s->requestSymposiumPlayers(SYMPOSIUM_STAGE_PRE);
        ASSERT_TRUE(settle());
        EXPECT_EQ(s->m_stCurPlayers.players[SYMPOSIUM_STAGE_PRE].size(), 1u);
        EXPECT_EQ(observer.take(), (std::vector<Obs::Notice>{Obs::matchPlayers(0, kNumber)}));
    }
    {
        SCOPED_TRACE("166: stages 5, 6 and 7 filed, one notice (5, number)");
        queueRecord(166, ORVL::fixtures::fullAllMatchPlayers(kNumber));
        s->requestSymposiumPlayers(SYMPOSIUM_STAGE_16);
        ASSERT_TRUE(settle());
        // One reply fills three stages, yet the notice names the first of them only. A listener
        // for stage 6 or 7 therefore has to react to a notice for 5.
        for (int32_t stage : {5, 6, 7})
            EXPECT_FALSE(s->m_stCurPlayers.players[static_cast<size_t>(stage)].empty()) << stage;
        EXPECT_EQ(observer.take(), (std::vector<Obs::Notice>{Obs::matchPlayers(5, kNumber)}));
    }
    {
        SCOPED_TRACE("167: stages 8 and 9 filed, none for 10, one notice (8, number)");
        ORVL::TGetAllFinalPlayerParamOut out;
        out.symposiumIndex = kNumber;
        out.matches4 = {match, match};
        out.finalMatches = {match};
        queueRecord(167, out);
        s->requestSymposiumPlayers(SYMPOSIUM_STAGE_1);
        ASSERT_TRUE(settle());
        // Two matches went into the reply but one entry comes out: the size here counts groups of
        // matches, not single matches.
        EXPECT_EQ(s->m_stCurPlayers.players[SYMPOSIUM_STAGE_4].size(), 1u);
        EXPECT_EQ(s->m_stCurPlayers.players[SYMPOSIUM_STAGE_2].size(), 1u);
        EXPECT_TRUE(s->m_stCurPlayers.players[SYMPOSIUM_STAGE_1].empty());
        EXPECT_EQ(observer.take(), (std::vector<Obs::Notice>{Obs::matchPlayers(8, kNumber)}));
    }
    {
        SCOPED_TRACE("154 to 163: the stage's notice; 164 is stage 10's");
        // Ends at stage 9 because stages 9 and 10 both send 163, whose reply is announced as stage
        // 9. The notice for stage 10 comes from 164, which no stage's request sends, so that one
        // is handed to the scene directly below.
        for (int32_t stage = 0; stage <= 9; ++stage) {
            SCOPED_TRACE(stage);
            ORVL::TGetWulinPkReport550ParamOut out;
            out.symposiumIndex = kNumber;
            out.reports.resize(1);
            queueRecord(static_cast<uint32_t>(154 + stage), out);
            s->reqeustSymposiumPkReports(static_cast<SymposiumStage>(stage));
            ASSERT_TRUE(settle());
            EXPECT_EQ(observer.take(), (std::vector<Obs::Notice>{Obs::pkReports(stage)}));
        }
        TTransNotify last;
        last.cmd = CMD_SYMPOSIUM_PK_REPORT_LAST;
        EXPECT_FALSE(s->execute(EVENT_NET_REPLY, &last));
        EXPECT_EQ(observer.take(), (std::vector<Obs::Notice>{Obs::pkReports(10)}));
    }
    {
        SCOPED_TRACE("168: the record's notice without a payload");
        s->requestMyCompletion(false);
        ASSERT_TRUE(settle());
        EXPECT_EQ(observer.take(), (std::vector<Obs::Notice>{Obs::pkRecord()}));
    }
    {
        SCOPED_TRACE("the bets and the bet awards: their toasts; without the results panel nothing else");
        const std::pair<int32_t, std::string> rows[] = {{142, "竞猜门派成功"},      {143, "竞猜4强成功"},
                                                        {144, "竞猜盟主成功"},      {145, "领取猜门派奖励成功"},
                                                        {146, "领取猜4强奖励成功"}, {147, "领取猜盟主奖励成功"}};
        for (const auto& [cmd, text] : rows) {
            SCOPED_TRACE(cmd);
            // Clears the toast of the round before, which could otherwise stand in for one that
            // never appeared.
            hideToast();
            ORVL::TQueryRaiseResultParamIn in;
            in.symposiumIndex = kNumber;
            sendAsPanel(cmd, in);
            EXPECT_EQ(toast(), text);
            // Holds because this block runs before the one for 173, which makes the panel. Once
            // the panel exists, replies 145 to 147 rebuild it instead of leaving it alone.
            EXPECT_EQ(s->m_pGuessDetailPanel, nullptr);
            EXPECT_EQ(s->m_pOkDialog, nullptr);
        }
    }
    {
        SCOPED_TRACE("173 makes the results panel once and shows it; 145 to 147 then rebuild it from their bets");
        data->requestQueryGuess(kNumber);
        ASSERT_TRUE(settle());
        GuessDetailPanel* results = s->m_pGuessDetailPanel;
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->m_pScene, s);
        EXPECT_TRUE(onPopups(s, results));
        EXPECT_EQ(results->m_pList->getList().size(), 3u) << "one row a bet";
        // Asked a second time to show that the panel is reused: the pointer must stay the same and
        // the panel must still be among the popups.
        data->requestQueryGuess(kNumber);
        ASSERT_TRUE(settle());
        EXPECT_EQ(s->m_pGuessDetailPanel, results);
        EXPECT_TRUE(onPopups(s, results));
        // Each claim answers a sect bet on another sect: the rebuilt sect row names it.
        ORVL::TSectsCF sect;
        // The sects have to be in the configuration before the claims arrive, since the replies
        // carry an id alone and the rebuilt row shows a name.
        for (int32_t id : {102, 103, 104}) {
            sect.id = id;
            sect.name = "门派" + std::to_string(id);
            data->m_stConfData.sects.push_back(sect);
        }
        for (int32_t cmd : {145, 146, 147}) {
            SCOPED_TRACE(cmd);
            ORVL::TGetRaiseSectsIdAwardParamOut out;
            out.quiz.quizzes.resize(1);
            out.quiz.quizzes[0].symposiumIndex = kNumber;
            // Gives every claim a sect of its own: 145 - 43 = 102, 146 gives 103 and 147 gives
            // 104. A row left over from the claim before would show the wrong name.
            out.quiz.quizzes[0].sectsId = cmd - 43;
            out.quiz.quizzes[0].sectsStake = 100;
            queueRecord(static_cast<uint32_t>(cmd), out);
            ORVL::TQueryRaiseResultParamIn in;
            in.symposiumIndex = kNumber;
            sendAsPanel(cmd, in);
            EXPECT_TRUE(onPopups(s, results)) << "hidden, then shown";
            ASSERT_EQ(results->m_pList->getList().size(), 3u);
            // The sect bet is expected in the first row. The cast gives null for a row of another
            // type, so a changed row order stops the test here instead of reading a wrong field.
            auto* group = dynamic_cast<RetGroupGuess*>(results->m_pList->getList()[0]);
            ASSERT_NE(group, nullptr);
            ASSERT_NE(group->m_pSectText, nullptr);
            EXPECT_EQ(std::string(group->m_pSectText->getString()), "门派" + std::to_string(cmd - 43));
        }
        results->hide();
    }
    {
        SCOPED_TRACE("172: its toast");
        hideToast();
        server().scenario().queueReply(172,
                                       standin::recordReply(172, ORVL::TModifyGeneralTeamParamOut(), 0, true).reply);
        ORVL::TSyncGeneralTeamParamIn in;
        sendAsPanel(172, in);
        EXPECT_EQ(toast(), "已经调整好队伍");
    }
    {
        SCOPED_TRACE("148 with code 0: the award panel hides; the awards and the honour");
        s->showSymposiumAwardPanel();
        CSymposiumAwardPanel* awards = s->m_pAwardPanel;
        ASSERT_NE(awards, nullptr);
        EXPECT_TRUE(onPopups(s, awards));
        ORVL::TGetWulinRankAwardParamOut out;
        // Two different awards and a non-zero honour, so that the panel's content and the toast
        // can be checked apart: the awards go to the panel, the honour of 120 to the toast.
        out.awards = {ORVL::fixtures::award(1, 57, 2), ORVL::fixtures::award(2, 0, 500)};
        out.honour = 120;
        queueRecord(148, out);
        hideToast();
        ORVL::TGetWulinRankAwardParamIn in;
        in.symposiumIndex = kNumber;
        sendAsPanel(148, in);
        EXPECT_FALSE(onPopups(s, awards));
        CCommAwardPanel* common = s->m_pCommAwardPanel;
        ASSERT_NE(common, nullptr);
        EXPECT_TRUE(onPopups(s, common));
        EXPECT_EQ(common->m_eTitle, 1);
        std::vector<ORVL::TAwardCF> shownAwards;
        // Walks the rows and then the items in each. Items that a row holds but does not show are
        // passed over, so the total of 2 counts what the player sees.
        for (Component* row : common->m_pList->getList())
            for (CAwardItem* item : dynamic_cast<CAwardLineItem*>(row)->m_vItems)
                if (item->isVisible())
                    shownAwards.push_back(item->getAwardData());
        ASSERT_EQ(shownAwards.size(), 2u);
        EXPECT_EQ(shownAwards[0].id, 57);
        EXPECT_EQ(shownAwards[1].count, 500);
        EXPECT_EQ(toast(), "我的荣誉+120") << "(joined)";
        common->hide();
    }
    {
        SCOPED_TRACE("148 without awards or honour: the panel hides, the toast only, \"我的荣誉+0\"");
        s->showSymposiumAwardPanel();
        ASSERT_TRUE(onPopups(s, s->m_pAwardPanel));
        queueRecord(148, ORVL::TGetWulinRankAwardParamOut());
        hideToast();
        ORVL::TGetWulinRankAwardParamIn in;
        sendAsPanel(148, in);
        // The common award panel still exists from the block above, which hid it at its end. That
        // makes this check meaningful: an empty reply must not bring it back.
        EXPECT_FALSE(onPopups(s, s->m_pCommAwardPanel));
        EXPECT_EQ(toast(), "我的荣誉+0") << "(joined)";
        EXPECT_FALSE(onPopups(s, s->m_pAwardPanel));
    }
    {
        SCOPED_TRACE("148 failed: the award panel toasts the server's text and stays; the scene shows no dialog");
        s->showSymposiumAwardPanel();
        // A failed 148 is the exception among the failed codes: the award panel answers it with a
        // toast, so the scene must not add its dialog on top, and the panel stays open.
        queueRecord(148, ORVL::TGetWulinRankAwardParamOut(), 2001);
        hideToast();
        ORVL::TGetWulinRankAwardParamIn in;
        sendAsPanel(148, in);
        EXPECT_EQ(s->m_pOkDialog, nullptr);
        EXPECT_EQ(toast(), "比武大会尚未开始");
        EXPECT_TRUE(onPopups(s, s->m_pAwardPanel));
        s->m_pAwardPanel->hide();
    }
    {
        SCOPED_TRACE("other failed codes: the OK dialog with the server's text or the code, nothing filed or set");
        // The main window's first show received stage 1's candidates: forgotten, so 169 is asked again.
        s->m_bGotGuessPre = false;
        // One row per way of finding the message: 2001 has a text in the configuration, 2002 has
        // none and shows its number. The two rows also cover both kinds of request, a match list
        // and bet candidates.
        struct Row {
            uint32_t cmd;
            int code;
            std::string text;
        } rows[] = {{150, 2001, "比武大会尚未开始"}, {169, 2002, "操作失败，错误码：2002"}};
        for (const Row& r : rows) {
            SCOPED_TRACE(r.cmd);
            if (r.cmd == 150)
                queueRecord(150, ORVL::TGetMatchPlayer550ParamOut(), r.code);
            else
                queueRecord(169, ORVL::TGetPreFinalPlayerParamOut(), r.code);
            // Takes the number of groups in every stage. Comparing the lists from before and after
            // shows whether a failed reply filed something, in whichever stage.
            auto groups = [&] {
                std::vector<size_t> n;
                for (const auto& stage : s->m_stCurPlayers.players)
                    n.push_back(stage.size());
                return n;
            };
            const std::vector<size_t> before = groups();
            // The same stage goes to both methods, yet they send different commands: 150 for its
            // match list and 169 for its bet candidates.
            if (r.cmd == 150)
                s->requestSymposiumPlayers(SYMPOSIUM_STAGE_512);
            else
                s->requestGuessSymposiumPlayers(SYMPOSIUM_STAGE_512);
            ASSERT_TRUE(settle());
            EXPECT_EQ(okDialogText(s), r.text) << "(joined)";
            EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
            ASSERT_NE(s->m_pOkDialog, nullptr);
            EXPECT_EQ(s->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
            EXPECT_EQ(groups(), before);
            // The flag has to stay unset after a failure. Once set, it makes the next call post
            // its notice without asking, and the candidates would never be fetched.
            EXPECT_FALSE(s->m_bGotGuessPre);
            EXPECT_TRUE(observer.take().empty());
            // The dialog has to be gone before the next row, and before the block below, which
            // expects none to be there.
            ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
        }
    }
    {
        SCOPED_TRACE("a failed transfer and 165 do nothing; execute answers 0 throughout");
        struct Row {
            int event;
            int32_t cmd;
            int code;
        } rows[] = {{EVENT_NET_REPLY, CMD_TRANSFER_FAILED, -1},
                    {EVENT_NET_REPLY, CMD_OPT_CHANNEL_POINT, 5},
                    {EVENT_NET_REPLY, CMD_QUERY_JOIN_WU_LIN_RACE, 5},
                    {EVENT_NET_REPLY, CMD_GET_PK_RECORD, 0},
                    {EVENT_DIALOG_CONFIRM, 0, 0}};
        for (const Row& r : rows) {
            SCOPED_TRACE(r.cmd);
            hideToast();
            TTransNotify n;
            n.cmd = r.cmd;
            n.code = r.code;
            // Hands a made-up notification straight to the scene, with no request or network in
            // between. This allows cases such as a failed transfer or an event that is no reply at
            // all.
            EXPECT_FALSE(s->execute(r.event, &n));
            EXPECT_EQ(s->m_pOkDialog, nullptr);
            EXPECT_EQ(toast(), "");
        }
        // Checked once for all five rows: the successful 168 is the one row that posts a notice,
        // and the other four must add none.
        EXPECT_EQ(observer.take(), (std::vector<Obs::Notice>{Obs::pkRecord()}));
    }
}

class TournamentGuessEntryTest : public TournamentRequests {
protected:
    // The player's bets of tournament n, each stake given (0: not placed).
    static ORVL::TOneQuizDb bets(int32_t n, int32_t sects, int32_t top4, int32_t winner) {
        // Fields not set here keep their defaults. A stake of 0 is what marks a bet as not placed,
        // so a record for the right tournament can still count as having no bet of one kind.
        ORVL::TOneQuizDb q;
        q.symposiumIndex = n;
        q.sectsStake = sects;
        q.top4Stake = top4;
        q.winnerStake = winner;
        return q;
    }
};

// Works through the choice in showMyGuessPanel(): a previous tournament on view leads to the
// results at once; for the current one the phase picks the kind of bet, and a stake already placed
// on that kind leads to the results instead of the betting panel.
TEST_F(TournamentGuessEntryTest, TheViewedTournamentThePhaseAndTheBetsPickThePanel) {
    ASSERT_NO_FATAL_FAILURE(start());
    CSymposiumScene* s = openAt(10);
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("viewing the previous tournament: the results of the viewed number");
        tap(s->m_pLastTurnBtn);
        ASSERT_TRUE(settle());
        const size_t before = sent(CMD_QUERY_GUESS_RET);
        // The clock stands in phase 1 here, where the current tournament could open a betting
        // panel. The query for number 4 shows that the viewed number is looked at first.
        s->showMyGuessPanel();
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_QUERY_GUESS_RET), before + 1);
        EXPECT_EQ(lastRecord<ORVL::TQueryRaiseResultParamIn>(CMD_QUERY_GUESS_RET).symposiumIndex, kNumber - 1);
        // Clears the popups and goes back to the current tournament. With the previous one on
        // view, the rows below would all end in the results, whatever their phase and bets.
        s->removeAllPopComponent();
        tap(s->m_pThisTurnBtn);
        ASSERT_TRUE(settle());
    }
    const int64_t S = startOf(kNumber);
    // The bets are chosen so that the wrong stake would give the wrong answer. In the first row,
    // sect and top-4 bets are placed and the champion bet is missing: phase 3 must look at the
    // champion stake alone and open its panel. The second row turns this round and expects the
    // results.
    struct Row {
        const char* name;
        int64_t at;
        std::vector<ORVL::TOneQuizDb> quizzes;
        const char* panel; // null: the results are asked for
    } rows[] = {
        {"phase 3, no champion bet", S + 1500, {bets(kNumber, 10, 10, 0)}, "TopGuessPanel"},
        {"phase 3, a champion bet", S + 1500, {bets(kNumber, 0, 0, 10)}, nullptr},
        {"phase 2, no top-4 bet", S + 1000, {bets(kNumber, 10, 0, 10)}, "Top4GuessPanel"},
        {"phase 2, a top-4 bet", S + 1000, {bets(kNumber, 0, 10, 0)}, nullptr},
        {"phase 1, no sect bet", S + 10, {bets(kNumber, 0, 10, 10)}, "GroupGuessPanel"},
        {"phase 1, a sect bet", S + 10, {bets(kNumber, 10, 0, 0)}, nullptr},
        {"phase 1, bets of another tournament only", S + 10, {bets(kNumber - 1, 10, 10, 10)}, "GroupGuessPanel"},
        {"phase 4", S + 1800, {}, nullptr},
        {"phase 0", S - 10, {}, nullptr},
    };
    for (const Row& r : rows) {
        Component* groupPanel = nullptr;
        SCOPED_TRACE(r.name);
        setServerNow(r.at);
        // Runs a frame at the new server time before the entry is used, so that the scene does not
        // choose by the phase of the row before.
        screen.tick();
        data->m_stProfile.quiz.quizzes = r.quizzes;
        // Takes away the panel of the row before, so that the popup count and the panel on top
        // belong to this row.
        s->removeAllPopComponent();
        const size_t before = sent(CMD_QUERY_GUESS_RET);
        s->showMyGuessPanel();
        ASSERT_TRUE(settle());
        if (r.panel == nullptr) {
            ASSERT_EQ(sent(CMD_QUERY_GUESS_RET), before + 1);
            // Compared with the number the scene has on view rather than with kNumber, so the
            // check also fits the rows that lie outside the betting phases.
            EXPECT_EQ(lastRecord<ORVL::TQueryRaiseResultParamIn>(CMD_QUERY_GUESS_RET).symposiumIndex,
                      s->getOptSymposiumIndex());
            continue;
        }
        // The two outcomes exclude each other: a betting panel opens without asking the server for
        // results.
        EXPECT_EQ(sent(CMD_QUERY_GUESS_RET), before);
        ASSERT_GT(s->getPopComponentsCount(), 0);
        const std::string name = r.panel;
        Component* panel = name == "TopGuessPanel"    ? static_cast<Component*>(s->m_pTopGuessPanel)
                           : name == "Top4GuessPanel" ? static_cast<Component*>(s->m_pTop4GuessPanel)
                                                      : static_cast<Component*>(s->m_pGroupGuessPanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(s->getPopComponent(), panel) << "shown on top";
        if (name == "GroupGuessPanel") {
            if (groupPanel != nullptr)
                EXPECT_EQ(panel, groupPanel) << "made once, shown twice";
            groupPanel = panel;
        }
    }
    // Reads which frame of the title sprite a panel shows, or -1 when it has no such sprite, a
    // value that matches neither expected frame.
    const auto titleFrame = [](StudioWindow* panel) {
        CSprite* title = ScreenHarness::spriteOf(panel, Top4GuessPanel::kTitleSprite);
        return title != nullptr ? title->m_nSubIndex : -1;
    };
    // The champion and top-4 panels use the same title sprite tag and differ by the frame shown.
    // Both can still be read here although later rows cleared the popups, because the scene keeps
    // the panels it has made.
    EXPECT_EQ(titleFrame(s->m_pTopGuessPanel), 1);
    EXPECT_EQ(titleFrame(s->m_pTop4GuessPanel), 0);
    {
        SCOPED_TRACE("phase 5: the results");
        setServerNow(S + 2000);
        screen.tick();
        // Phases 0 and 4 lead to the results too, so the phase is confirmed first; otherwise the
        // check below could pass without phase 5 being reached.
        ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_WAIT_NEXT);
        const size_t before = sent(CMD_QUERY_GUESS_RET);
        s->showMyGuessPanel();
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_QUERY_GUESS_RET), before + 1);
        s->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("the fight order of the tournament team: one panel, its confirmation a 172 without a scene");
        data->m_stLoginData = standin::defaultEnterGameReply().loginData;
        ASSERT_GE(data->m_stLoginData.team.size(), 2u);
        s->showChangeContingentPanel();
        SetPetTeamPanel* order = s->m_pSetTeamPanel;
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->m_nTeamKind, TEAM_ITEM_WULIN);
        EXPECT_TRUE(onPopups(s, order));
        order->hide();
        s->showChangeContingentPanel();
        EXPECT_EQ(s->m_pSetTeamPanel, order) << "made once";
        screen.tick();
        server().scenario().queueReply(172,
                                       standin::recordReply(172, ORVL::TModifyGeneralTeamParamOut(), 0, true).reply);
        const size_t before = sent(CMD_SYNC_WULIN_TEAM);
        // The panel's position goes along with each tap, because the items and the confirm sprite
        // are placed within the panel and not on the screen.
        ASSERT_TRUE(screen.tapComponent(order->m_vItems[0], order->getX(), order->getY()));
        ASSERT_TRUE(screen.tapComponent(order->m_vItems[1], order->getX(), order->getY()));
        ASSERT_TRUE(screen.tapSprite(order, SetPetTeamPanel::kConfirmTag, order->getX(), order->getY()));
        const TTransTaskParam* task = queued(CMD_SYNC_WULIN_TEAM);
        ASSERT_NE(task, nullptr);
        // Unlike the stage requests above, which name their scene, this task has none. The toast
        // below shows that the reply still reaches the tournament scene.
        EXPECT_EQ(task->scene, nullptr) << "the reply goes to the scene on show";
        // Cleared after the confirming tap and before settle(), so the toast read below can only
        // come from the reply.
        hideToast();
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_SYNC_WULIN_TEAM), before + 1);
        EXPECT_EQ(toast(), "已经调整好队伍");
    }
}

} // namespace
} // namespace tournamenttest
