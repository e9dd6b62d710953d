/*
 * Shows the award pop-up, rebuilds its columns on every show and turns a tap on the claim button
 * into a request. loadPanelInfo() drops the old columns, has viewedPlacing() work out the player's
 * rank and claimed flag, binds one column per row and finally scrolls. The order matters, as a
 * column reads m_nMyRank while it is bound and the scrolling reads the m_bCanClaim that the bind
 * sets. Replies come back through execute(), which reports failures only.
 */
#include "CSymposiumAwardPanel.h"

#include <string>
#include <vector>

#include "CABase.h"
#include "CScene.h"
#include "CSymposiumAwardItem.h"
#include "CSymposiumScene.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "SymposiumClock.h"
#include "Toast.h"
#include "TournamentMsg.h"

namespace tessel {

namespace symposium_award_panel {

const float kToastSeconds = 2.0f;

} // namespace symposium_award_panel

CSymposiumAwardPanel::CSymposiumAwardPanel(CSymposiumScene* scene) : CommonPopPanel(scene), m_pScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene);
    m_pList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
}

CSymposiumAwardPanel::~CSymposiumAwardPanel() {
    // The columns are neither the list's nor children; the list goes with the recycle list.
    clear();
}

void CSymposiumAwardPanel::handle(float dt) {
    CommonPopPanel::handle(dt);
}

void CSymposiumAwardPanel::show() {
    if (m_pScene == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void CSymposiumAwardPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

// The base class gets the first chance at the action. Past that the result is true on every path,
// even when the source is not the close sprite.
bool CSymposiumAwardPanel::itemAction(Component* source, Component* item) {
    if (CommonPopPanel::itemAction(source, item))
        return true;
    CScene* scene = getScene();
    if (source != nullptr && scene != nullptr && source == scene->GetSprite(kCloseSprite)) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    return true;
}

bool CSymposiumAwardPanel::execute(int event, void* payload) {
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const auto& notify = *static_cast<const TTransNotify*>(payload);
    // Code 0 is success and needs no toast; other commands are ignored.
    if (notify.cmd != CMD_GET_WU_LIN_RANK_AWARD || notify.code == 0)
        return false;
    std::string text;
    getErrMsg(notify.code, text);
    Toast::show(text, false, symposium_award_panel::kToastSeconds, 0.0f);
    return false;
}

// The record holds two tournaments, current and last, and the viewed index picks between them.
// With a current index of 7 and a last index of 6, viewing 6 reads the last fields, while viewing
// 5 matches neither and leaves rank 0 and claimed false, so no column becomes the player's.
void CSymposiumAwardPanel::viewedPlacing(int32_t& rank, bool& claimed) const {
    rank = 0;
    claimed = false;
    if (m_pScene == nullptr || m_pScene->m_pCommData == nullptr)
        return;
    const ORVL::TWulinPkRecordDb& record = m_pScene->m_pCommData->m_stWulinPkRecord;
    const int32_t viewed = m_pScene->getOptSymposiumIndex();
    if (viewed == record.currSymposiumIndex) {
        // The phase counts only if the viewed tournament is also the scene's current one; when the
        // scene has moved on, the recorded placing is taken as it stands.
        const CURRSYMPOSIUMSTATE phase = m_pScene->getCurrWuLinState();
        // The placings of a tournament still being fought are not final.
        if (viewed == m_pScene->getCurSymposiumIndex() && phase != CURR_SYMPOSIUM_STATE_OVER &&
            phase != CURR_SYMPOSIUM_STATE_WAIT_NEXT)
            return;
        rank = record.currBestBracket;
        claimed = record.currAwardTaken > 0;
    } else if (viewed == record.lastSymposiumIndex) {
        rank = record.lastBestBracket;
        claimed = record.lastAwardTaken > 0;
    }
}

void CSymposiumAwardPanel::loadPanelInfo() {
    clear();
    bool claimed = false;
    // Called before the null check so that a show without data resets the rank to 0 instead of
    // keeping the one from an earlier show.
    viewedPlacing(m_nMyRank, claimed);
    if (m_pScene == nullptr || m_pScene->m_pCommData == nullptr)
        return;
    const std::vector<ORVL::TWulinAward>& rows = m_pScene->m_pCommData->m_stConfData.wulinAwards;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* column = new CSymposiumAwardItem(this);
        // Must precede bindData(), which derives m_bCanClaim from it. Every column gets the same
        // flag, but only the one of the player's own placing uses it.
        column->m_bClaimed = claimed;
        column->bindData(rows[i]);
        m_pList->insertListItem(column, static_cast<int>(i));
    }
    scrollToClaimable();
}

// Brings the first claimable column into view, adding up in x the widths of the columns before it.
// With a list 600 wide and eight columns of 200, index 2 starts at 400, ends exactly at the right
// edge and needs no scrolling.
void CSymposiumAwardPanel::scrollToClaimable() {
    const std::vector<Component*>& columns = m_pList->getList();
    const int64_t listWidth = m_pList->getWidth();
    int64_t x = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        auto* column = dynamic_cast<CSymposiumAwardItem*>(columns[i]);
        const int64_t w = columns[i] != nullptr ? columns[i]->getWidth() : 0;
        if (column == nullptr || !column->m_bCanClaim) {
            x += w;
            continue;
        }
        if (x <= listWidth - w)
            return; // fully visible at the start
        // The content's right end: the last column's x plus its width.
        int64_t end = x;
        for (size_t k = i; k < columns.size(); ++k)
            end += columns[k] != nullptr ? columns[k]->getWidth() : 0;
        // Width from this column to the end, taking the later columns to be as wide as this one.
        // In the same example index 5 has x 1000 and rest 600, over half the list, so the view
        // starts at 700 with the column's left edge in the middle. Index 7 has rest 200, so the
        // view starts at 1600 - 600 = 1000, the last page.
        const int64_t rest = w * static_cast<int64_t>(columns.size() - i);
        m_pList->setViewPortX(static_cast<int>(rest > listWidth / 2 ? x - listWidth / 2 : end - listWidth));
        return;
    }
}

void CSymposiumAwardPanel::requestGetAward(CSymposiumAwardItem* column) {
    if (column == nullptr || !column->m_bCanClaim || m_pScene == nullptr)
        return;
    ORVL::TGetWulinRankAwardParamIn in;
    // Only the tournament is named in the request; the placing is not sent along.
    in.symposiumIndex = m_pScene->getOptSymposiumIndex();
    queueHostRequest(CMD_GET_WU_LIN_RANK_AWARD, in, true);
}

void CSymposiumAwardPanel::clear() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
    // scrollToClaimable() may return without touching the viewport, so the position left by an
    // earlier show has to be undone here.
    m_pList->setViewPortX(0);
}

} // namespace tessel
