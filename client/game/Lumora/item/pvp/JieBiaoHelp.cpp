/*
 * Lists the player's friends by fighting power and sends a fight request that names the friend
 * picked to help. show() stores the board's cells and the target, then has loadPanelInfo rebuild
 * the rows from the shared data. Each row reports its taps to this panel, so itemAction receives
 * both the close button and the ask buttons. An ask leads to onRequestPk, which works out the
 * target's place in the stored cells and queues the request.
 */
#include "JieBiaoHelp.h"

#include <algorithm>
#include <limits>

#include "ArenaMsg.h"
#include "BaseList.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "JieBiaoHelpItem.h"
#include "JieBiaoItem.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int32_t kHelpSilverItem = 10000;
const char* const kHelpNoTries = "今天挑战次数已用完";
const char* const kHelpAskedBefore = "该好友已被邀请过了！";
} // namespace

JieBiaoHelp::JieBiaoHelp(SceneBase* owner) : CommonPopPanel(owner), m_pScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene);
    m_pSilverLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kSilverBase), "");
    m_pSilverLabel->setFocusable(false);
    append(m_pSilverLabel);
    m_pList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
}

JieBiaoHelp::~JieBiaoHelp() {
    // The rows go first, while the list that holds them still exists; then the list and the label
    // are detached, and only then deleted.
    clear();
    removeAll();
    delete m_pList;
    delete m_pSilverLabel;
}

void JieBiaoHelp::show(const std::vector<std::vector<JieBiaoItem*>>& grid, JieBiaoItem* target) {
    if (m_pScene == nullptr)
        return;
    m_vGrid = grid;
    m_pTarget = target;
    // The uid is copied now, so the request can be built later without reading through the cell
    // pointer.
    m_sTargetUid = target != nullptr ? target->m_stGridInfo.uid : std::string();
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void JieBiaoHelp::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void JieBiaoHelp::clear() {
    deleteAllListItem(*m_pList);
    m_pList->setViewPortY(0);
}

void JieBiaoHelp::loadPanelInfo() {
    // Clearing comes before the data check, so without data the list ends up empty and shows no
    // rows from the last time.
    clear();
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    m_pSilverLabel->setString(getNumberText(data->getItemCount(kHelpSilverItem)).c_str());
    std::vector<JieBiaoHelpItem*> rows;
    for (const ORVL::THotDataInfo& friendData : data->m_vFriends) {
        auto* row = new JieBiaoHelpItem(m_pScene);
        row->bindData(friendData, getHelpStatus(friendData.uid) == 1);
        // Taps on the row's button arrive in itemAction with the row as item, which is how the
        // friend is known there.
        row->setActionListener(this);
        rows.push_back(row);
    }
    // Highest score first; the stable sort keeps friends with equal scores in the order of the
    // friend list.
    std::stable_sort(rows.begin(), rows.end(),
                     [](JieBiaoHelpItem* a, JieBiaoHelpItem* b) { return a->getScore() > b->getScore(); });
    for (size_t i = 0; i < rows.size(); ++i)
        m_pList->insertListItem(rows[i], static_cast<int>(i));
    m_pList->updateView();
}

// Reads the shared data through panelCommData, as a static method has no scene to ask. Without
// data it answers 0, so the friend counts as not asked.
int JieBiaoHelp::getHelpStatus(const std::string& uid) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    for (const std::string& asked : data->m_stProfile.rankBattle.assistUids)
        if (!asked.empty() && asked == uid)
            return 1;
    return 0;
}

void JieBiaoHelp::onRequestPk(const std::string& friendUid) {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    // Stored before the checks below, so the viewed uin changes even when no request is sent.
    data->m_sViewedUin = friendUid;
    if (data->m_stRankBattleInfo.attemptsLeft == 0) {
        m_pScene->showOkDialog(kHelpNoTries, DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        return;
    }
    if (friendUid.empty())
        return;
    if (m_pTarget == nullptr) {
        appLog("JieBiaoHelp: no cell was chosen; the fight with a friend's help is not sent\n");
        return;
    }
    int32_t row = 0, column = 0;
    bool found = false;
    int64_t cells = 0;
    // Finds the target by comparing pointers and counts the cells in the same pass, so the loops
    // run on after the match. With three rows of four cells and the target third in the second
    // row, row is 1, column is 2 and cells ends at 12.
    for (size_t r = 0; r < m_vGrid.size(); ++r) {
        for (size_t c = 0; c < m_vGrid[r].size(); ++c) {
            if (!found && m_vGrid[r][c] == m_pTarget) {
                row = static_cast<int32_t>(std::min<size_t>(r, std::numeric_limits<int32_t>::max()));
                column = static_cast<int32_t>(std::min<size_t>(c, std::numeric_limits<int32_t>::max()));
                found = true;
            }
        }
        cells += static_cast<int64_t>(m_vGrid[r].size());
    }
    ORVL::TPkGridPlayerWithFriendParamIn in;
    in.friendUid = friendUid;
    in.targetId = m_sTargetUid;
    in.column = column;
    in.row = row;
    // The count is summed in 64 bits and capped here, so the narrowing cannot overflow.
    in.cellCount = static_cast<int32_t>(std::min<int64_t>(cells, std::numeric_limits<int32_t>::max()));
    // Not bound: the reply goes to the scene on screen, the board.
    queueRequestOn(data, m_pScene->m_pProtocolTransfer, nullptr, CMD_FRIEND_HELP, in, true);
}

void JieBiaoHelp::handle(float dt) {
    StudioWindow::handle(dt);
}

bool JieBiaoHelp::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return true;
    // The close sprite and a row's ask button share tag 3, so item decides which was pressed: the
    // panel itself means close, a row means ask.
    if (item == this) {
        if (sprite->m_nType == kCloseTag) {
            if (m_pScene != nullptr)
                m_pScene->playClickSound();
            hide();
        }
        return true;
    }
    auto* row = dynamic_cast<JieBiaoHelpItem*>(item);
    if (row == nullptr || sprite->m_nType != kAskTag)
        return true;
    if (row->m_bInvited)
        Toast::show(kHelpAskedBefore, false, 2.0f, 0);
    else
        onRequestPk(row->getUin());
    // The panel closes after any ask, also when only the toast was shown.
    hide();
    return true;
}

bool JieBiaoHelp::execute(int, void*) {
    return false;
}

} // namespace tessel
