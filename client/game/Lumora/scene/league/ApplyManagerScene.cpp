/*
 * Builds one list row for each cached league application whose applicant summary is also cached,
 * and sends the agree or refuse decision made on a row. Both the applications and the summaries
 * live in the shared CommData, so the rows are throwaway views: refresh drops and rebuilds them,
 * and hiding the scene removes them. Showing the scene may queue a request for summaries, and the
 * reply handled in execute triggers another refresh. A decision travels from itemAction through
 * decide to the server, and its reply comes back to execute, which relies on the uid and choice
 * that decide remembered.
 */
#include "ApplyManagerScene.h"

#include <string>
#include <vector>

#include "ApplyListItem.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "LeagueHotData.h"
#include "LeagueMsg.h"
#include "ListTeardown.h"
#include "NoticeMsg.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

ApplyManagerScene::ApplyManagerScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    initData();
}

ApplyManagerScene::~ApplyManagerScene() {
    clear();
}

void ApplyManagerScene::initData() {
    StringItem* label = panelKeyLabel(*this, kStudioScene, kCountLabelBase, "帮派人数", 0, kFactory);
    label->setFocusable(false);
    addToRecycleList(label);
    m_pMemberCountText = panelValueLabel(*this, kStudioScene, kCountBase, "0/0", 0, kFactory);
    m_pMemberCountText->setAlign(1);
    m_pMemberCountText->setFocusable(false);
    addToRecycleList(m_pMemberCountText);

    m_pApplyList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pApplyList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pApplyList);
    addToRecycleList(m_pApplyList);

    // Above the list, so that it takes its own taps.
    m_pBackButton = takeSceneSprite(*this, kStudioScene, kBackTag);
    // The scene listens to this sprite itself, so its taps reach itemAction with a null item. The
    // int value 0 set here is what that branch compares before going back.
    if (m_pBackButton != nullptr) {
        m_pBackButton->Component::m_bClickable = true;
        m_pBackButton->setActionListener(this);
        m_pBackButton->setIntValue(0, 0);
    }
}

void ApplyManagerScene::handle(float dt) {
    SceneBase::handle(dt);
}

void ApplyManagerScene::showMap(const TScenePara*) {}

void ApplyManagerScene::showNotify() {
    SceneBase::showNotify();
    // The request is queued before the list is drawn, yet refresh does not wait for it: rows with
    // cached summaries appear at once, and the others follow when the reply refreshes again.
    if (checkNeedRefresh(*m_pCommData, REFRESH_LEAGUE_APPLY, 0))
        onRequestApplyList();
    refresh();
}

void ApplyManagerScene::hideNotify() {
    SceneBase::hideNotify();
    clear();
}

void ApplyManagerScene::onRequestApplyList() {
    ORVL::TBatchGetHotDataParamIn in;
    for (const ORVL::TLeagueApplyDb& application : m_pCommData->m_stLeagueData.applies)
        in.uids.push_back(application.uid);
    // With no applications there is nothing to ask for, so the player gets a toast and no request
    // with an empty uid list is queued.
    if (in.uids.empty()) {
        Toast::showText("没有玩家申请加入本帮");
        return;
    }
    queueLeagueHotData(*this, "ApplyManagerScene", in.uids);
}

void ApplyManagerScene::clear() {
    if (m_pApplyList == nullptr)
        return;
    deleteAllListItem(*m_pApplyList);
}

void ApplyManagerScene::refresh() {
    clear();
    CommData& data = *m_pCommData;
    const ORVL::TLeagueDataDb& league = data.m_stLeagueData;
    for (const ORVL::TLeagueApplyDb& application : league.applies) {
        // An applicant without a cached summary gets no row, because bindData needs both records.
        // The row's position is the current list size, so skipped applicants leave no gaps.
        auto summary = data.m_mapHotDataByUin.find(application.uid);
        if (summary == data.m_mapHotDataByUin.end())
            continue;
        auto* row = new ApplyListItem(this);
        row->setActionListener(this);
        row->bindData(summary->second, application);
        m_pApplyList->insertListItem(row, static_cast<int>(m_pApplyList->getList().size()));
    }
    m_pApplyList->updateView();
    ORVL::TLeagueCF cf;
    // A result of 1 means the level's configuration was found; otherwise the limit reads 0. Twelve
    // members under a limit of 30 show "12/30", or "12/0" without the configuration.
    const int64_t limit = data.getLeagueCF(league.level, cf) == 1 ? cf.memberLimit : 0;
    m_pMemberCountText->setString(
        (std::to_string(static_cast<int64_t>(league.players.size())) + "/" + std::to_string(limit)).c_str());
}

void ApplyManagerScene::decide(const std::string& uid, bool agree) {
    // The reply handler reads these two fields to pick the toast and to find the application to
    // drop, so they are set before the request is queued. They hold only the latest decision.
    m_bAgreed = agree;
    m_sHandledUid = uid;
    ORVL::TLeagueAddPlayerParamIn in;
    in.applicantUid = uid;
    in.leagueId = std::to_string(m_pCommData->m_stLeagueData.leagueId);
    in.accept = agree;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_APPOINTMENT_HANDLE, in, true);
}

bool ApplyManagerScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    // A null item marks a tap on the back button taken in initData. The scene as item means one of
    // its own sprites, and anything else must be an applicant row.
    if (item == nullptr) {
        if (sprite == m_pBackButton && sprite->getIntValue(0) == 0) {
            SceneManager::getInstance()->backScene(nullptr);
            return true;
        }
        return false;
    }
    if (item == this) {
        if (sprite->m_nType == kBackTag)
            SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    auto* row = dynamic_cast<ApplyListItem*>(item);
    if (row == nullptr)
        return false;
    switch (sprite->m_nType) {
    case ApplyListItem::kViewTag:
        // The viewed uid is kept in CommData because the team reply in execute opens the friend
        // scene from it, after this tap has ended.
        m_pCommData->m_sViewedUin = row->m_sApplicantUid;
        m_pCommData->requestSingleFriendInfo(m_pCommData->m_sViewedUin);
        break;
    case ApplyListItem::kRefuseTag:
        decide(row->m_sApplicantUid, false);
        break;
    case ApplyListItem::kAgreeTag:
        decide(row->m_sApplicantUid, true);
        break;
    default:
        break;
    }
    return true;
}

bool ApplyManagerScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* reply = netReply(event, payload);
    if (reply == nullptr)
        return false;
    const TTransNotify& notify = *reply;
    CommData& data = *m_pCommData;
    // Both codes remove the application decided last from the cached list and redraw. They are
    // nonzero, so the error dialog below still appears. The loop stops right after erase, which
    // invalidates the iterator.
    if (notify.code == 1021 || notify.code == 1022) {
        auto& applies = data.m_stLeagueData.applies;
        for (auto it = applies.begin(); it != applies.end(); ++it) {
            if (it->uid == m_sHandledUid) {
                applies.erase(it);
                break;
            }
        }
        refresh();
    }
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    switch (notify.cmd) {
    case CMD_QUERY_ALL_INFO_TEAM:
        data.enterFriendPetScene(data.m_sViewedUin, 3);
        break;
    case CMD_APPOINTMENT_HANDLE:
        if (m_bAgreed) {
            data.m_nStampLeague = 0;
            Toast::showText("同意申请");
        } else {
            Toast::showText("不同意申请");
        }
        refresh();
        break;
    case CMD_GET_HOT_DATA:
        // The time is stamped only on a successful reply. A failed one has already returned above
        // and leaves the stamp as it was.
        updateRefreshTime(data, REFRESH_LEAGUE_APPLY);
        refresh();
        break;
    default:
        break;
    }
    return false;
}

} // namespace tessel
