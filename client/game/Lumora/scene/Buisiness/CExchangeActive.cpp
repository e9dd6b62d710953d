/*
 * Builds the page once from the studio layout, then redraws it whenever a reply comes in.
 * showNotify queues the requests and starts a repeating list request that hideNotify stops. The
 * replies reach execute, which calls refresh to pick the open event of the page's kind, rebuild
 * the gift rows from the counts held in the shared model and have the hub update its tab marks.
 * handle runs the count-down between replies from the end time that refresh stored. A claim's
 * reply also opens an award panel for the packet id left beforehand through setChargeGiftID.
 */
#include "CExchangeActive.h"

#include <map>
#include <vector>

#include "ActiveCollectItem.h"
#include "ActiveGiftItem.h"
#include "ActiveListPanels.h"
#include "ActiveStatePanels.h"
#include "CABase.h"
#include "CBuisinessScene.h"
#include "CCommAwardPanel.h"
#include "CItemDetailPanel.h"
#include "CSprite.h"
#include "CSymposiumRegPanel.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfActivities.h"
#include "ConfItems.h"
#include "EventMsg.h"
#include "List.h"
#include "ListTeardown.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "XAPPNode.h"

namespace tessel {

namespace exchange_active {

const int32_t kScoreRankKind = 1;
const int32_t kItemExchangeKind = 2;
const int32_t kItemCountKind = 2;
const int32_t kAwardItem = 1;
const int32_t kChargePage = 1;
const int64_t kDay = 86400;

// A date of the device's calendar: timeToStr gives the year from 0 and the month
// from 1, strftime takes them from 1900 and from 0.
std::string dateText(int32_t at, const char* pattern) {
    // Without both shifts strftime would print a wrong month: March arrives here as 3 and has to
    // be 2.
    tm fields = timeToStr(static_cast<long>(at));
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    return tm2str(fields, pattern);
}

// Pads values below ten, so 7 gives "07" and 12 stays "12"; meant for minutes and seconds, which
// are not negative here.
std::string twoDigits(int64_t v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

} // namespace exchange_active

// The order matters: the type must be set and the map scene loaded before build, which chooses its
// panels by the type and takes positions and sprites from the loaded layouts.
CExchangeActive::CExchangeActive(CProject* project, SceneBase* hub, ExchangeActiveType type)
    : SceneBase(nullptr), m_pParentScene(hub), m_eType(type) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    build();
}

// Stops the timer first, then empties the gift list and the message list before the containers
// themselves are deleted. The pop-up panels are not deleted here, because they were handed to the
// recycle list when they were created.
CExchangeActive::~CExchangeActive() {
    unschedule(schedule_selector(CExchangeActive::rankTick));
    clearGifts();
    if (m_pListPanel != nullptr)
        m_pListPanel->clearMsgList();
    // The casts give the braced list one common element type. Each child is taken out of the scene
    // before it is deleted, so the scene keeps no pointer to a dead component.
    for (Component* owned : {static_cast<Component*>(m_pGiftList), static_cast<Component*>(m_pPeriodLabel),
                             static_cast<Component*>(m_pTimeLabel), static_cast<Component*>(m_pCollectItem),
                             static_cast<Component*>(m_pStatePanel), static_cast<Component*>(m_pListPanel)}) {
        if (owned != nullptr) {
            remove(owned);
            delete owned;
        }
    }
}

void CExchangeActive::build() {
    m_pGiftList = new List();
    if (CABase* base = getBaseInLayout(0, kGiftListBase))
        m_pGiftList->initBound(base);
    append(m_pGiftList);
    m_pPeriodLabel = newNormalValueString(getBaseInLayout(0, kPeriodBase), "");
    m_pPeriodLabel->setFrontColor(kGreen);
    append(m_pPeriodLabel);
    m_pTimeLabel = newNormalValueString(getBaseInLayout(0, kTimeBase), "");
    m_pTimeLabel->setFrontColor(kGreen);
    append(m_pTimeLabel);

    // A layout without the anchor puts the panels at 0,0 instead of failing.
    CABase* anchor = getBaseInLayout(0, kPanelBase);
    const int x = anchor != nullptr ? anchor->getX() : 0;
    const int y = anchor != nullptr ? anchor->getY() : 0;
    // The two panels are chosen as a pair: rank state with the ranking list, or score state with
    // the message list. The rest of the class uses them through their base types and need not know
    // which pair it has.
    if (m_eType != ITEM_EXCHANGE_ACTIVE) {
        m_pStatePanel = new CMyRankStatePanel(getProject(), this);
        m_pListPanel = new CActiveRankListPanel(getProject(), this);
    } else {
        m_pStatePanel = new CMyScoreStatePanel(getProject(), this);
        m_pListPanel = new CActiveMsgListPanel(getProject(), this);
    }
    m_pStatePanel->setPosition(x, y);
    // The list starts where the state panel ends, so the state panel must exist before this line
    // reads its height.
    m_pListPanel->setPosition(x, y + m_pStatePanel->getHeight());
    append(m_pStatePanel);
    append(m_pListPanel);

    m_pCollectItem = new CActiveCollectItem(this);
    if (CABase* base = getBaseInLayout(0, kItemBase))
        m_pCollectItem->initBound(base);
    m_pCollectItem->setScale(0.9f);
    m_pCollectItem->registerItemActionCallback(this, itemaction_selector(CExchangeActive::itemCellAction));
    append(m_pCollectItem);

    if (auto* rules = dynamic_cast<CSprite*>(getBaseInLayout(1, kRulesSprite)))
        rules->registerItemActionCallback(this, itemaction_selector(CExchangeActive::showRegPanel));
    if (auto* charge = dynamic_cast<CSprite*>(getBaseInLayout(1, kChargeSprite)))
        charge->registerItemActionCallback(this, itemaction_selector(CExchangeActive::chargeAction));
    if (auto* kind = dynamic_cast<CSprite*>(getBaseInLayout(1, kKindSprite))) {
        // The kind sprite is just a caption: it takes no focus, and its frame is 1 for the rank
        // page and 0 for the exchange page.
        kind->setFocusable(false);
        kind->SetSubIndex(m_eType != ITEM_EXCHANGE_ACTIVE ? 1 : 0);
    }
}

// Asks for the charge state and the item count, whose replies lead to refresh through execute. The
// list is requested once directly, because the timer set here first fires after a full interval of
// kRankSeconds.
void CExchangeActive::showNotify() {
    SceneBase::showNotify();
    ORVL::TRefreshChargeInfoParamIn charge;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, m_pParentScene, CMD_REFRESH_CHARGE_INFO, charge, true);
    ORVL::TQueryRankItemCountParamIn count;
    count.kind = exchange_active::kItemCountKind;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_QUERY_RANK_ITEM_COUNT, count, true);
    schedule(schedule_selector(CExchangeActive::rankTick), kRankSeconds);
    if (m_pListPanel != nullptr && m_pCommData != nullptr)
        m_pCommData->onResquestRankActive();
}

// Ends the repeating request while the page is hidden; showNotify starts it again.
void CExchangeActive::hideNotify() {
    SceneBase::hideNotify();
    unschedule(schedule_selector(CExchangeActive::rankTick));
}

void CExchangeActive::rankTick(float) {
    if (m_pListPanel != nullptr && m_pCommData != nullptr)
        m_pCommData->onResquestRankActive();
}

// Runs on each frame; refreshTime itself drops the calls that fall within the same second.
void CExchangeActive::handle(float dt) {
    SceneBase::handle(dt);
    refreshTime();
}

void CExchangeActive::clearGifts() {
    if (m_pGiftList == nullptr)
        return;
    deleteAllListItem(*m_pGiftList);
}

// Rebuilds the rows from the model and sends no request, so it can run after any reply. The
// player's count and rank are whatever the model holds at that moment.
void CExchangeActive::refresh() {
    // While the hub has a pop-up open nothing is rebuilt, and the rows on display stay alive and
    // unchanged.
    if (m_pParentScene != nullptr && m_pParentScene->getPopComponentsCount() > 0)
        return;
    clearGifts();
    const int32_t kind =
        m_eType == ITEM_EXCHANGE_ACTIVE ? exchange_active::kItemExchangeKind : exchange_active::kScoreRankKind;
    const int32_t now = m_pCommData->getServerNow();
    const ORVL::TRankAndExchangeActiveCF* event = nullptr;
    for (const ORVL::TRankAndExchangeActiveCF& row : m_pCommData->m_stConfData.rankAndExchangeActives) {
        // Takes the first row of the kind in configuration order that has not closed. The start is
        // not tested, so an event that has yet to begin is listed too. With no match the gift list
        // stays empty, and the item, period and end time keep their former values.
        if (row.closeTime > now && row.activeType == kind) {
            event = &row;
            break;
        }
    }
    if (event != nullptr) {
        // The count-down runs to periodEnd while the choice above uses closeTime. Between the two,
        // an event still lists its gifts with a count-down of zero.
        m_nEndTime = event->periodEnd;
        m_nActiveId = event->activeId;
        ORVL::TItemInfoCF item;
        // A result of 1 means the item was found; otherwise the cell keeps what it showed before.
        if (m_pCommData->getItemInbfoCF(event->itemId, item) == 1)
            m_pCollectItem->bindData(item);
        m_pPeriodLabel->setString((exchange_active::dateText(event->periodStart, "%m月%d日%H:%M--") +
                                   exchange_active::dateText(event->periodEnd, "%m月%d日%H:%M"))
                                      .c_str());
        const int32_t score = m_pCommData->m_nRankItemCount;
        const int32_t rank = m_pCommData->m_stActiveRankExtra.position;
        int index = 0;
        for (const ORVL::TRankAndExchangeGiftCF& gift : event->gifts) {
            // The list holds the rows from here on, and clearGifts deletes them at the next
            // refresh or in the destructor.
            auto* row = new CActiveGiftItem(getProject(), m_pParentScene, this, m_eType);
            row->bindData(gift, event->activeId, score, rank);
            m_pGiftList->insertListItem(row, index++);
        }
    }
    // Runs with or without an event, so the state panel and the hub's tab marks follow the model
    // even when no row was built.
    m_pStatePanel->refresh();
    if (auto* hub = dynamic_cast<CBuisinessScene*>(m_pParentScene))
        hub->refershTabFlag();
}

// Splits the seconds into days, hours, minutes and seconds, with the hours unpadded: 90061 gives
// "1天1:01:01". Zero and negative values give a fixed text.
std::string CExchangeActive::countdownText(int64_t left) {
    if (left <= 0)
        return "0天00:00:00";
    std::string days = "0天";
    // The extra second keeps exactly 86400 in day 0, shown as "0天24:00:00"; 86401 becomes
    // "1天0:00:01".
    if (left >= exchange_active::kDay + 1) {
        const int64_t whole = left / exchange_active::kDay;
        days = std::to_string(whole) + "天";
        left -= whole * exchange_active::kDay;
    }
    return days + std::to_string(left / 3600) + ":" + exchange_active::twoDigits(left % 3600 / 60) + ":" +
           exchange_active::twoDigits(left % 60);
}

void CExchangeActive::refreshTime() {
    if (m_pCommData == nullptr)
        return;
    const int32_t now = m_pCommData->getServerNow();
    // Skips the label when the second has not changed since the last call, and while the end time
    // is still 0 because no event has been loaded.
    if (now == m_nLastSecond || m_nEndTime == 0)
        return;
    m_nLastSecond = now;
    // In 64 bits: an end and a now near the int32 ends do not wrap.
    m_pTimeLabel->setString(countdownText(static_cast<int64_t>(m_nEndTime) - now).c_str());
}

// The base class gets the event first. A reply is marked as handled through its own flag, while
// the return value stays false even for the commands served here.
bool CExchangeActive::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* reply = static_cast<TTransNotify*>(payload);
    reply->handled = true;
    const bool ok = reply->code == 0;
    auto showError = [&] { showErrorDialog(reply->code); };
    switch (reply->cmd) {
    case CMD_GET_RANK_LIST:
    case CMD_LOAD_WORLD_MSG:
        // A failed list or item count request is passed over without a dialog, unlike a failed
        // charge query or claim; the list request repeats by itself every 20 s.
        if (ok) {
            if (m_pListPanel != nullptr)
                m_pListPanel->reset();
            refresh();
        }
        break;
    case CMD_REFRESH_CHARGE_INFO:
        if (ok)
            refresh();
        else
            showError();
        break;
    case CMD_GET_RANK_ITEM_ACTIVE_GIFT:
    case CMD_GET_EXCHANGE_ITEM_ACTIVE_GIFT:
        if (ok) {
            // The rows are rebuilt before the award panel is shown, since refresh does nothing
            // while the hub has a pop-up open.
            refresh();
            showAwardPanel(m_nChargeGiftId);
        } else {
            showError();
        }
        break;
    case CMD_QUERY_RANK_ITEM_COUNT:
        if (ok)
            refresh();
        break;
    default:
        break;
    }
    return false;
}

// Turns the packet's items into awards for a panel that is created on first use and kept. An
// unknown packet id still shows the panel, with an empty award list passed to it.
void CExchangeActive::showAwardPanel(int32_t packetId) {
    if (m_pAwardPanel == nullptr) {
        m_pAwardPanel = new CCommAwardPanel(m_pParentScene, kAwardTitle, true);
        addToRecycleList(m_pAwardPanel);
    }
    std::vector<ORVL::TAwardCF> awards;
    const auto& packets = m_pCommData->m_stConfData.packetInfos;
    auto packet = packets.find(packetId);
    if (packet != packets.end()) {
        for (const ORVL::TPacketItemCF& entry : packet->second.items) {
            ORVL::TAwardCF award;
            award.type = exchange_active::kAwardItem;
            award.id = entry.item.itemId;
            award.param2 = 0;
            award.count = entry.count;
            award.param4 = 10000;
            award.param6 = 0;
            awards.push_back(award);
        }
    }
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
    // On the exchange page the message list is asked for again at once rather than at the next
    // timer tick.
    if (m_eType == ITEM_EXCHANGE_ACTIVE && m_pListPanel != nullptr)
        m_pCommData->onResquestRankActive();
}

// The cell may arrive as either argument, so both are tried. A click without a cell counts as
// dealt with and opens nothing.
bool CExchangeActive::itemCellAction(XAPPNode* clicked, XAPPNode* target) {
    auto* cell = dynamic_cast<CActiveCollectItem*>(clicked);
    if (cell == nullptr)
        cell = dynamic_cast<CActiveCollectItem*>(target);
    if (cell == nullptr)
        return true;
    if (m_pItemDetailPanel == nullptr) {
        m_pItemDetailPanel = new CItemDetailPanel(getProject(), m_pParentScene);
        addToRecycleList(m_pItemDetailPanel);
    }
    m_pItemDetailPanel->bindData(*cell->getAwardData());
    m_pItemDetailPanel->show();
    return true;
}

bool CExchangeActive::showRegPanel(XAPPNode*, XAPPNode*) {
    // A reference to the member, so that the panel created below is stored in the field for this
    // page's type and found again at the next click.
    CSymposiumRegPanel*& panel = m_eType != ITEM_EXCHANGE_ACTIVE ? m_pRankRulePanel : m_pExchangeRulePanel;
    if (panel == nullptr) {
        panel = new CSymposiumRegPanel(getProject(), m_pParentScene, REG_TITLE_ACTIVE,
                                       m_eType != ITEM_EXCHANGE_ACTIVE ? kScoreRankRules : kExchangeRules);
        addToRecycleList(panel);
    }
    panel->show();
    return true;
}

// Leaves for the VIP scene, with the page to open passed in the scene parameter.
bool CExchangeActive::chargeAction(XAPPNode*, XAPPNode*) {
    TScenePara para;
    para.arg = exchange_active::kChargePage;
    SceneManager::getInstance()->showScene(SCENE_VIP, &para, true);
    return true;
}

} // namespace tessel
