/*
 * Shows a league's event messages in two lists, of which the tab flag m_bMemberTab makes one
 * visible. Opening the panel draws what CommData already holds and then sends a request; the
 * successful reply comes back through execute, which draws the current tab again from CommData.
 * Rows are not patched: each load empties its list and rebuilds it. A change of the flag has to be
 * followed by updateDynamicInfoTypeSprite and a load, as itemAction does, or tabs, visible list
 * and rows disagree.
 */
#include "CLeagueDynamicInfoPanel.h"

#include <vector>

#include "BaseList.h"
#include "CCActions.h"
#include "CSprite.h"
#include "ChatMsgItem.h"
#include "CommData.h"
#include "CommandTable.h"
#include "LeagueMsg.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneRequest.h"

namespace tessel {

namespace {
void dynamicListClear(List* list) {
    deleteAllListItem(*list);
}

// Empties the list before either early return, so a kind without held messages ends as an empty
// list and not with its former rows.
void dynamicListLoad(List* list, int32_t kind, CProject* project) {
    dynamicListClear(list);
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    auto found = data->m_mapLeagueEventMsgs.find(kind);
    if (found == data->m_mapLeagueEventMsgs.end())
        return;
    int index = 0;
    for (const ORVL::TTitleRecordDb& record : found->second) {
        auto* row = new ChatMsgItem(project, record);
        list->insertListItem(row, index++);
    }
    list->updateView();
    // Read after updateView, when the new rows are in. An end below zero becomes 0: -40 scrolls to
    // 0, while 120 scrolls to 120.
    const int end = list->getMaxViewPortY();
    list->setViewPortY(end > 0 ? end : 0);
}

// Without the layout's area the list still exists with zero bounds, so callers get a list in both
// cases.
List* dynamicListOn(CLeagueDynamicInfoPanel& panel) {
    auto* list = new BaseList();
    if (CABase* area =
            panelLayoutBase(panel, CLeagueDynamicInfoPanel::kStudioScene, 0, CLeagueDynamicInfoPanel::kListBase))
        list->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    else
        list->initBound(0, 0, 0, 0);
    panel.append(list);
    panel.addToRecycleList(list);
    return list;
}
} // namespace

CLeagueDynamicInfoPanel::CLeagueDynamicInfoPanel(CProject* project, SceneBase* owner)
    : CommonPopPanel(owner), m_pOwner(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pLeagueList = dynamicListOn(*this);
    m_pMemberList = dynamicListOn(*this);
    // Comes after both lists are made, because it sets their visibility without a null check.
    updateDynamicInfoTypeSprite();
}

CLeagueDynamicInfoPanel::~CLeagueDynamicInfoPanel() {
    // This body runs before the base class destructors, so the rows are deleted while the panel's
    // base parts still stand.
    clearLeagueDynamicInfoList();
    clearLeaguePlayerDynamicInfoList();
}

void CLeagueDynamicInfoPanel::show() {
    m_bShown = true;
    if (m_pOwner == nullptr)
        return;
    showCentredOn(*this, *m_pOwner);
    update(false);
    // The panel starts at scale 0, pinned to the point (0, height), and grows to full size while
    // it fades in, both over 0.3 seconds.
    setScale(0.0f);
    setScaleCenter(0, getHeight());
    runAction(CCSpawn::create(CCFadeIn::create(kOpenSeconds), CCScaleTo::create(kOpenSeconds, 1.0f, 1.0f), nullptr));
    msgRequest(true);
}

void CLeagueDynamicInfoPanel::hide() {
    m_bShown = false;
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
}

void CLeagueDynamicInfoPanel::update(bool) {
    if (m_bMemberTab)
        loadLeaguePlayerDynamicInfoList();
    else
        loadLeagueDynamicInfoList();
}

void CLeagueDynamicInfoPanel::msgRequest(bool showWaiting) {
    CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : panelCommData();
    ORVL::TRecvLeagueEventMsgIn in;
    in.maxCount = kMessageCount;
    // Asks for both kinds at once (1 | 2 = 3), so a tab switch can load from the held messages
    // without a request of its own.
    in.kinds = MASK_LEAGUE_SYSTEM_MSG | MASK_LEAGUE_PERSONAL_MSG;
    queueRequestOn(data, m_pOwner != nullptr ? m_pOwner->m_pProtocolTransfer : nullptr, nullptr,
                   CMD_RECV_LEAGUE_EVENT_MSG, in, showWaiting);
}

void CLeagueDynamicInfoPanel::updateDynamicInfoTypeSprite() {
    for (int tag : {kLeagueTabTag, kMemberTabTag}) {
        auto* tab = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tag));
        if (tab == nullptr)
            continue;
        // True when tag and flag agree: with the member tab on, tag 3 gives true == true and tag 2
        // gives false == true. The selected tab loses its focus, so only the other one stays
        // focusable.
        const bool selected = (tag == kMemberTabTag) == m_bMemberTab;
        tab->SetSubIndex(selected ? 1 : 0);
        tab->setFocusable(!selected);
    }
    m_pMemberList->setVisible(m_bMemberTab);
    m_pLeagueList->setVisible(!m_bMemberTab);
}

void CLeagueDynamicInfoPanel::loadLeagueDynamicInfoList() {
    dynamicListLoad(m_pLeagueList, MASK_LEAGUE_SYSTEM_MSG, getProject());
}

void CLeagueDynamicInfoPanel::loadLeaguePlayerDynamicInfoList() {
    dynamicListLoad(m_pMemberList, MASK_LEAGUE_PERSONAL_MSG, getProject());
}

void CLeagueDynamicInfoPanel::clearLeagueDynamicInfoList() {
    dynamicListClear(m_pLeagueList);
}

void CLeagueDynamicInfoPanel::clearLeaguePlayerDynamicInfoList() {
    dynamicListClear(m_pMemberList);
}

bool CLeagueDynamicInfoPanel::itemAction(Component* source, Component* item) {
    if (CommonPopPanel::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item != this || sprite == nullptr)
        return false;
    if (sprite->m_nType == kCloseTag) {
        hide();
    } else if (sprite->m_nType == kMemberTabTag) {
        m_bMemberTab = true;
        updateDynamicInfoTypeSprite();
        loadLeaguePlayerDynamicInfoList();
    } else if (sprite->m_nType == kLeagueTabTag) {
        m_bMemberTab = false;
        updateDynamicInfoTypeSprite();
        loadLeagueDynamicInfoList();
    }
    // A sprite of this panel whose tag matches none of the three still counts as handled.
    return true;
}

bool CLeagueDynamicInfoPanel::execute(int event, void* data) {
    if (event != EVENT_NET_REPLY || data == nullptr)
        return false;
    const auto& notify = *static_cast<TTransNotify*>(data);
    if (notify.cmd == CMD_RECV_LEAGUE_EVENT_MSG && notify.code == 0)
        update(false);
    // False is returned for its own reply too, so the result does not tell whether the list was
    // rebuilt.
    return false;
}

} // namespace tessel
