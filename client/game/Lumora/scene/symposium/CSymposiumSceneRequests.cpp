// The tournament scene's requests and replies: match lists of the viewed
// tournament, bet candidates of the current one, fight reports, the player's own
// record; every reply of the tournament reaches execute (the panels queue theirs
// without a scene), which files what the handlers left in the player model and
// tells the windows by three notifications, posted synchronously with payloads
// that live on this frame. Also the panels the scene opens for its windows.
// Main thread only.
#include "CSymposiumScene.h"

#include <string>

#include "CCommAwardPanel.h"
#include "CSymposiumAwardPanel.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "GroupGuessPanel.h"
#include "GuessDetailPanel.h"
#include "MyCompetition.h"
#include "NotificationCenter.h"
#include "ProtocolTransfer.h"
#include "SceneRequest.h"
#include "SectRankMsg.h"
#include "SetPetTeamPanel.h"
#include "SymposiumClock.h"
#include "Toast.h"
#include "Top4GuessPanel.h"
#include "TopGuessPanel.h"
#include "TournamentMsg.h"
#include "app_os.h"

namespace tessel {

namespace symposium_requests {

const int kAwardTitle = 1;
const char* const kHonourGained = "我的荣誉+";
const char* const kTeamChanged = "已经调整好队伍";

// The toast of a successful bet or bet-award claim, else null.
const char* betToast(int32_t cmd) {
    // The null result matters to execute: it means the command is not a bet or claim and goes on
    // to the later cases.
    switch (cmd) {
    case CMD_RAISE_GROUP:
        return "竞猜门派成功";
    case CMD_RAISE_FOUR_PLAYER:
        return "竞猜4强成功";
    case CMD_RAISE_WINNER:
        return "竞猜盟主成功";
    case CMD_GUESS_GROUP_AWARD:
        return "领取猜门派奖励成功";
    case CMD_GUESS_TOP4_AWARD:
        return "领取猜4强奖励成功";
    case CMD_GUESS_TOP_AWARD:
        return "领取猜盟主奖励成功";
    default:
        return nullptr;
    }
}

// Whether the scene answers the command's reply: every tournament command but
// the join query, which the home sends, and 165, which is not the tournament's.
bool handles(int32_t cmd) {
    // The test is a numeric range, so a tournament command numbered outside these bounds would be
    // ignored by execute.
    return cmd >= CMD_RAISE_GROUP && cmd <= CMD_QUERY_GUESS_RET && cmd != CMD_OPT_CHANNEL_POINT;
}

} // namespace symposium_requests

// ---- requests

void CSymposiumScene::requestSymposiumPlayers(SymposiumStage stage) {
    // Stages 0 to 4 each have their own command, while 5 to 7 share one request and 8 to 10
    // another. Asking for stage 6 therefore sends the same request as stage 5. A stage outside 0
    // to 10 sends nothing.
    if (stage >= SYMPOSIUM_STAGE_PRE && stage <= SYMPOSIUM_STAGE_64) {
        ORVL::TGetMatchPlayer550ParamIn in;
        // The viewed number, so the same call serves both tabs; the bet requests below use the
        // current number instead.
        in.symposiumIndex = m_nOptSymposiumIndex;
        queueSceneRequest(*this, CMD_MATCH_PLAYERS_STAGE0 + stage, in, true, true);
    } else if (stage >= SYMPOSIUM_STAGE_32 && stage <= SYMPOSIUM_STAGE_8) {
        ORVL::TGetAllMatchPlayerParamIn in;
        in.symposiumIndex = m_nOptSymposiumIndex;
        queueSceneRequest(*this, CMD_GET_ALL_MATCH_PLAYERS, in, true, true);
    } else if (stage >= SYMPOSIUM_STAGE_4 && stage <= SYMPOSIUM_STAGE_1) {
        ORVL::TGetAllFinalPlayerParamIn in;
        in.symposiumIndex = m_nOptSymposiumIndex;
        queueSceneRequest(*this, CMD_GET_FINAL_MATCH_PLAYERS, in, true, true);
    }
}

void CSymposiumScene::requestGuessSymposiumPlayers(SymposiumStage stage) {
    // Points at the flag of the requested stage. execute sets these flags when a reply succeeds,
    // and setCurrentNumber clears them when the tournament changes.
    bool* received = nullptr;
    switch (stage) {
    case SYMPOSIUM_STAGE_512:
        received = &m_bGotGuessPre;
        break;
    case SYMPOSIUM_STAGE_32:
        received = &m_bGotGuess32;
        break;
    case SYMPOSIUM_STAGE_4:
        received = &m_bGotGuess4;
        break;
    default:
        return;
    }
    // The notice goes out before this call returns, so the caller must be ready to hear it by
    // then.
    if (*received) {
        postMatchPlayers(stage, m_nCurSymposiumIndex);
        return;
    }
    if (stage == SYMPOSIUM_STAGE_32) {
        ORVL::TGetPreMatchPlayerParamIn in;
        in.symposiumIndex = m_nCurSymposiumIndex;
        queueSceneRequest(*this, CMD_GET_GUESS_PLAYER_32, in, true, true);
        return;
    }
    // Only stages 1 and 8 get this far; they share a parameter type and differ in the command.
    ORVL::TGetPreFinalPlayerParamIn in;
    in.symposiumIndex = m_nCurSymposiumIndex;
    queueSceneRequest(*this, stage == SYMPOSIUM_STAGE_512 ? CMD_GET_GUESS_PLAYER_PRE : CMD_GET_GUESS_PLAYER_4, in,
                      true, true);
}

void CSymposiumScene::setPkRequest(const ORVL::TGetWulinPkReport550ParamIn& request) {
    // Set this before reqeustSymposiumPkReports and keep it until the reply: addWuLinPkReports
    // builds the report's key from it when the reply arrives, not when the request is sent.
    m_stPkRequest = request;
}

void CSymposiumScene::reqeustSymposiumPkReports(SymposiumStage stage) {
    if (stage < SYMPOSIUM_STAGE_PRE || stage > SYMPOSIUM_STAGE_1)
        return;
    // Stages 9 and 10 are one fight list, asked for as the final's.
    const int32_t cmd =
        stage >= SYMPOSIUM_STAGE_2 ? CMD_SYMPOSIUM_PK_REPORT_STAGE9 : CMD_SYMPOSIUM_PK_REPORT_STAGE0 + stage;
    ORVL::TGetWulinPkReport550ParamIn in = m_stPkRequest;
    queueSceneRequest(*this, cmd, in, true, true);
}

void CSymposiumScene::requestMyCompletion(bool showWaiting) {
    ORVL::TQueryUserAllPkRecoreParamIn in;
    // The other requests of the scene ask for the waiting display; here the caller decides, so the
    // main window can load the record quietly.
    queueSceneRequest(*this, CMD_GET_PK_RECORD, in, showWaiting, true);
}

void CSymposiumScene::postMatchPlayers(int32_t stage, int32_t number) {
    SymposiumMatchNotice notice;
    notice.stage = stage;
    notice.symposiumIndex = number;
    NotificationCenter::sharedNotificationCenter()->postNotification(kNoticeMatchPlayers, &notice);
}

// ---- replies

bool CSymposiumScene::execute(int event, void* payload) {
    // Every path returns false, whether or not the reply was used.
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    const int32_t cmd = notify.cmd;
    // Taken before the general error check below, so that a failed claim also reaches the award
    // panel.
    if (cmd == CMD_GET_WU_LIN_RANK_AWARD) {
        // The award panel answers its own claim, failure included.
        if (m_pAwardPanel != nullptr)
            m_pAwardPanel->execute(event, payload);
        // Runs after the panel has handled the reply, because showGetSymposiumAwardPanel hides it.
        if (notify.code == 0)
            showGetSymposiumAwardPanel();
        return false;
    }
    if (!symposium_requests::handles(cmd))
        return false;
    // A failed reply sets no flag and files nothing, so bet candidates can be asked for again.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    if (const char* text = symposium_requests::betToast(cmd)) {
        Toast::showText(text);
        // Separates award claims from bets by number: it relies on the three claim commands being
        // numbered above the three bet commands. Only a claim reloads the detail panel.
        if (cmd >= CMD_GUESS_GROUP_AWARD)
            reloadGuessDetailPanel();
        return false;
    }
    switch (cmd) {
    case CMD_GET_ALL_MATCH_PLAYERS:
    case CMD_GET_FINAL_MATCH_PLAYERS:
        exectGetMatchPlayerResponse(cmd);
        break;
    case CMD_GET_PK_RECORD:
        // Sent without a payload, so listeners must not read one.
        NotificationCenter::sharedNotificationCenter()->postNotification(kNoticePkRecord, nullptr);
        break;
    case CMD_GET_GUESS_PLAYER_PRE:
        // From here until the tournament number changes, a request for these candidates is
        // answered by the notice alone.
        m_bGotGuessPre = true;
        postMatchPlayers(SYMPOSIUM_STAGE_512, m_nCurSymposiumIndex);
        break;
    case CMD_GET_GUESS_PLAYER_32:
        m_bGotGuess32 = true;
        postMatchPlayers(SYMPOSIUM_STAGE_32, m_nCurSymposiumIndex);
        break;
    case CMD_GET_GUESS_PLAYER_4:
        m_bGotGuess4 = true;
        postMatchPlayers(SYMPOSIUM_STAGE_4, m_nCurSymposiumIndex);
        break;
    case CMD_SYNC_WULIN_TEAM:
        Toast::showText(symposium_requests::kTeamChanged);
        break;
    case CMD_QUERY_GUESS_RET:
        // Created on the first reply and then reused; the recycle list takes it, so the scene's
        // destructor does not delete it.
        if (m_pGuessDetailPanel == nullptr) {
            m_pGuessDetailPanel = new GuessDetailPanel(this);
            addToRecycleList(m_pGuessDetailPanel);
        }
        m_pGuessDetailPanel->show();
        break;
    default:
        // Stage commands are recognised by range, as the stage is the distance from the first
        // command. Commands that handles accepts but no branch names end here without effect.
        if (cmd >= CMD_MATCH_PLAYERS_STAGE0 && cmd <= CMD_MATCH_PLAYERS_STAGE4)
            exectGetMatchPlayerResponse(cmd);
        else if (cmd >= CMD_SYMPOSIUM_PK_REPORT_STAGE0 && cmd <= CMD_SYMPOSIUM_PK_REPORT_LAST)
            exectGetPkReportsResponse(cmd);
        break;
    }
    return false;
}

void CSymposiumScene::exectGetMatchPlayerResponse(int32_t cmd) {
    CommData& data = *m_pCommData;
    if (cmd == CMD_GET_ALL_MATCH_PLAYERS) {
        for (int k = 0; k < 3; ++k) {
            // addWuLinPlayers reads only m_vMatchPlayers, so each list is copied there before it
            // is filed. k = 0, 1, 2 files stages 5, 6 and 7; an empty list is skipped and leaves
            // that stage's store as it was.
            data.m_vMatchPlayers = data.m_vAllMatchPlayers[k];
            addWuLinPlayers(static_cast<SymposiumStage>(SYMPOSIUM_STAGE_32 + k));
        }
        // One notice, carrying stage 5, stands for all three stages, so a listener waiting for 6
        // or 7 has to accept it. It is posted after the loop, when all the lists are filed.
        postMatchPlayers(SYMPOSIUM_STAGE_32, data.m_nMatchRound);
    } else if (cmd == CMD_GET_FINAL_MATCH_PLAYERS) {
        // The champion has no list of its own: it is read from the final's.
        for (int k = 0; k < 2; ++k) {
            // k = 0 files stage 8 and k = 1 files stage 9.
            data.m_vMatchPlayers = data.m_vFinalMatchPlayers[k];
            addWuLinPlayers(static_cast<SymposiumStage>(SYMPOSIUM_STAGE_4 + k));
        }
        postMatchPlayers(SYMPOSIUM_STAGE_4, data.m_nMatchRound);
    } else {
        // Reverses the sum made in requestSymposiumPlayers: the first command plus 3 gives stage
        // 3. The handler's list is already in m_vMatchPlayers, so no copy is needed.
        const auto stage = static_cast<SymposiumStage>(cmd - CMD_MATCH_PLAYERS_STAGE0);
        addWuLinPlayers(stage);
        postMatchPlayers(stage, data.m_nMatchRound);
    }
}

void CSymposiumScene::exectGetPkReportsResponse(int32_t cmd) {
    // A local variable because its address is the payload; it is valid only during the synchronous
    // post, and a listener that needs the stage later must copy it. A request for stage 10 comes
    // back as 9.
    int32_t stage = cmd - CMD_SYMPOSIUM_PK_REPORT_STAGE0;
    // Filed before the post, so a listener that looks the report up finds it in the store.
    addWuLinPkReports(static_cast<SymposiumStage>(stage));
    NotificationCenter::sharedNotificationCenter()->postNotification(kNoticePkReports, &stage);
}

// ---- panels

void CSymposiumScene::reloadGuessDetailPanel() {
    if (m_pGuessDetailPanel == nullptr)
        return;
    // Hidden and shown again to reload after a claim. Without an existing panel nothing is opened.
    m_pGuessDetailPanel->hide();
    m_pGuessDetailPanel->show();
}

void CSymposiumScene::showGetSymposiumAwardPanel() {
    if (m_pAwardPanel != nullptr)
        m_pAwardPanel->hide();
    const std::vector<ORVL::TAwardCF>& awards = m_pCommData->m_vWulinRankAwards;
    if (!awards.empty()) {
        if (m_pCommAwardPanel == nullptr)
            m_pCommAwardPanel = new CCommAwardPanel(this, symposium_requests::kAwardTitle, true);
        // The panel is reused between claims, so its old items are cleared before the new awards
        // are appended.
        m_pCommAwardPanel->clearAndDestroyItems();
        m_pCommAwardPanel->appendAwards(awards);
        m_pCommAwardPanel->show();
    }
    // The honour toast appears even when the award list is empty and no panel opens; a gain of 30
    // is added to the text as "+30".
    Toast::showText(symposium_requests::kHonourGained + std::to_string(m_pCommData->m_nWulinHonorGain));
}

void CSymposiumScene::showMyGuessPanel() {
    // The previous tournament takes no more bets, so its results are queried without looking at
    // the phase.
    if (!isViewingCurrent()) {
        m_pCommData->requestQueryGuess(m_nOptSymposiumIndex);
        return;
    }
    // Keeps its default values when the profile holds no quiz for this tournament.
    ORVL::TOneQuizDb bet;
    for (const ORVL::TOneQuizDb& quiz : m_pCommData->m_stProfile.quiz.quizzes) {
        if (quiz.symposiumIndex == m_nOptSymposiumIndex) {
            bet = quiz;
            break;
        }
    }
    switch (m_nWuLinState) {
    case CURR_SYMPOSIUM_STATE_FINALS:
        // A zero stake means this phase's bet is still open to the player. In the finals,
        // winnerStake 0 opens the bet panel, while a stake of 500 leaves the switch and queries
        // the results instead. The two cases below do the same with their own stakes.
        if (bet.winnerStake == 0) {
            if (m_pTopGuessPanel == nullptr) {
                m_pTopGuessPanel = new TopGuessPanel(this, 1);
                addToRecycleList(m_pTopGuessPanel);
            }
            m_pTopGuessPanel->show();
            return;
        }
        break;
    case CURR_SYMPOSIUM_STATE_ZONES:
        if (bet.top4Stake == 0) {
            if (m_pTop4GuessPanel == nullptr) {
                m_pTop4GuessPanel = new Top4GuessPanel(this, 0);
                addToRecycleList(m_pTop4GuessPanel);
            }
            m_pTop4GuessPanel->show();
            return;
        }
        break;
    case CURR_SYMPOSIUM_STATE_PRELIMINARY:
        if (bet.sectsStake == 0) {
            if (m_pGroupGuessPanel == nullptr) {
                m_pGroupGuessPanel = new GroupGuessPanel(this);
                addToRecycleList(m_pGroupGuessPanel);
            }
            m_pGroupGuessPanel->show();
            return;
        }
        break;
    default:
        break;
    }
    // Reached when this phase's bet is already placed or the phase has no bet of its own.
    m_pCommData->requestQueryGuess(m_nOptSymposiumIndex);
}

void CSymposiumScene::showChangeContingentPanel() {
    if (m_pSetTeamPanel == nullptr) {
        m_pSetTeamPanel = new SetPetTeamPanel(this);
        // Added to the recycle list only on creation, so repeated openings do not enter it twice.
        addToRecycleList(m_pSetTeamPanel);
    }
    m_pSetTeamPanel->show(TEAM_ITEM_WULIN);
}

void CSymposiumScene::showMyGamesPanel() {
    if (m_pMyCompetition == nullptr) {
        // The main window is handed over once, on the first opening, so it must exist by then. The
        // scene creates it once and keeps it until its destructor, so the pointer need not be
        // refreshed.
        m_pMyCompetition = new MyCompetition(this, m_pMainWin);
        addToRecycleList(m_pMyCompetition);
    }
    m_pMyCompetition->show();
}

void CSymposiumScene::showSymposiumAwardPanel() {
    // Not put on the recycle list: the scene's destructor deletes this panel. Until it is first
    // opened, the claim reply in execute finds it null and skips it.
    if (m_pAwardPanel == nullptr)
        m_pAwardPanel = new CSymposiumAwardPanel(this);
    m_pAwardPanel->show();
}

} // namespace tessel
