/*
 * Shows the current charge or consume event with its period, countdown and gift rows, and a
 * message list reloaded on a timer. showNotify sends the requests, and their replies come back
 * through execute, which rebuilds the rows or the messages from the model. Requests are queued for
 * m_pOwner, not for the page, so the owner has to pass replies on. refresh stores the end time
 * that handle counts down to, and getChargeGift stores the packet that showAwards displays after a
 * successful claim.
 */
#include "CCostActiveScene.h"

#include <map>
#include <vector>

#include "CABase.h"
#include "CBuisinessScene.h"
#include "CCommAwardPanel.h"
#include "CCostItem.h"
#include "CSprite.h"
#include "CSymposiumRegPanel.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfActivities.h"
#include "ConfItems.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "EventMsg.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "CommandTable.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "SocialMsg.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace ccostactivescene {
// Values compared with a row's activeType. The badge frames run the other way: frame 1 is charge
// and frame 0 consume.
const int32_t kChargeKind = 1, kConsumeKind = 2;
const int kBadgeCharge = 1, kBadgeConsume = 0;
const int32_t kMsgCount = 100;
const int32_t kDay = 86400;
const int kItemAward = 1;

// Puts the label on the recycle list as well as on the page, which is why the destructor does not
// delete labels itself.
StringItem* keep(SceneBase& page, StringItem* label) {
    page.append(label);
    page.addToRecycleList(label);
    return label;
}
} // namespace ccostactivescene

// The base starts without a project, so setProject has to come before the layout is loaded.
CCostActiveScene::CCostActiveScene(SceneBase* owner, CProject* project, int32_t tab)
    : SceneBase(nullptr), m_pOwner(owner), m_nTab(tab) {
    namespace k = ccostactivescene;
    setProject(project);
    loadMapScene(kStudioScene, true);
    // The list is made and appended even when the layout has no such area; it then keeps its
    // default bounds. The other methods rely on this and use both lists without a null test.
    auto listOver = [this](int element) {
        auto* list = new List();
        if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, element))
            list->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
        append(list);
        return list;
    };
    m_pGiftList = listOver(kGiftListBase);
    m_pMsgList = listOver(kMsgListBase);
    auto label = [this](int element) {
        return k::keep(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, element), ""));
    };
    m_pPeriodLabel = label(kPeriodBase);
    m_pPeriodLabel->setFrontColor(kGreen);
    m_pCountdownLabel = label(kCountdownBase);
    m_pCountdownLabel->setFrontColor(kGreen);
    m_pSumLabel = label(kSumBase);
    m_pYuanBaoLabel = label(kYuanBaoBase);

    // The cast gives null for a missing element or one of another type, and the page then works
    // without that button.
    if (auto* rules = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kRulesSprite)))
        rules->registerItemActionCallback(this, itemaction_selector(CCostActiveScene::gotoAskHowPlayItemAction));
    m_pKindBadge = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBadgeSprite));
    if (m_pKindBadge != nullptr)
        m_pKindBadge->setFocusable(false);
    if (auto* charge = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kChargeSprite)))
        charge->registerItemActionCallback(this, itemaction_selector(CCostActiveScene::gotoChargeItemAction));
}

// The timer is stopped first so that it cannot call into a page being torn down. Rows go before
// their lists, and each list leaves the page before it is deleted, so no child pointer is left
// dangling.
CCostActiveScene::~CCostActiveScene() {
    unschedule(schedule_selector(CCostActiveScene::loadMsgCallBack));
    clearRows();
    clearMsgs();
    for (List* list : {m_pGiftList, m_pMsgList}) {
        remove(list);
        delete list;
    }
    delete m_pAwardPanel;
    delete m_pRulesPanel;
}

void CCostActiveScene::clearRows() {
    deleteAllListItem(*m_pGiftList);
}

void CCostActiveScene::clearMsgs() {
    deleteAllListItem(*m_pMsgList);
}

// Draws no gifts itself: the rows appear when the reply to the refresh request reaches execute.
void CCostActiveScene::showNotify() {
    SceneBase::showNotify();
    auto& marks = m_pCommData->m_mapLocalConfig;
    auto seen = marks.find(kSeenKey);
    // The mark is kept per zone and written only once for each, so later visits cause no save.
    if (seen == marks.end() || seen->second.count(m_pCommData->m_nZoneId) == 0) {
        marks[kSeenKey][m_pCommData->m_nZoneId] = 1;
        m_pConfigManager->saveLocConfig();
    }
    ORVL::TRefreshChargeInfoParamIn in;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, m_pOwner, CMD_REFRESH_CHARGE_INFO, in, true);
    schedule(schedule_selector(CCostActiveScene::loadMsgCallBack), kMsgSeconds);
    // Called once directly, so the first messages do not wait for a full timer interval.
    loadMsgCallBack(0.0f);
}

// Stops the message requests while the page is hidden; showNotify starts them again.
void CCostActiveScene::hideNotify() {
    SceneBase::hideNotify();
    unschedule(schedule_selector(CCostActiveScene::loadMsgCallBack));
}

void CCostActiveScene::loadMsgCallBack(float) {
    const std::string body = m_pCommData->m_pProtocolData->genRequestLoadWorldMsg(
        CMD_LOAD_WORLD_MSG, std::to_string(m_pCommData->m_stLoginParam.uid), 0, ccostactivescene::kMsgCount);
    // An empty body means there is nothing to send. The timer keeps running, so the next tick
    // tries again.
    if (body.empty()) {
        appLog("charge gifts: the world message request could not be built\n");
        return;
    }
    m_pProtocolTransfer->addTask(m_pOwner, body, CMD_LOAD_WORLD_MSG, false, false);
}

// Kinds 1 and 2 decide by themselves, and for another kind the tab decides: kind 0 counts as
// charge on kChargeTab and as consume on other tabs.
bool CCostActiveScene::showsCharge(int32_t kind) const {
    namespace k = ccostactivescene;
    return kind == k::kChargeKind || (kind != k::kConsumeKind && m_nTab == kChargeTab);
}

void CCostActiveScene::refresh() {
    namespace k = ccostactivescene;
    // The rows go even if no event is found below, while the labels and the end time keep their
    // last values in that case.
    clearRows();
    const ORVL::TConfData& conf = m_pCommData->m_stConfData;
    const int64_t now = m_pCommData->getServerNow();
    const ORVL::TChargeAndConsumeActiveCF* shown = nullptr;
    for (const ORVL::TChargeAndConsumeActiveCF& row : conf.chargeAndConsumeActives) {
        // Takes the first row not yet closed, the same choice that CBuisinessScene makes for the
        // tabs.
        if (row.closeTime > now) {
            shown = &row;
            break;
        }
    }
    if (shown != nullptr) {
        // The countdown runs to periodEnd although the row was chosen by closeTime, so it can
        // stand at zero while the event is still listed.
        m_nEndTime = shown->periodEnd;
        if (m_pKindBadge != nullptr)
            m_pKindBadge->SetSubIndex(showsCharge(shown->activeType) ? k::kBadgeCharge : k::kBadgeConsume);
        tm begin = timeToStr(shown->periodStart);
        tm end = timeToStr(shown->periodEnd);
        // The %m format prints tm_mon plus one, so the month is lowered first: 5 becomes 4 and is
        // printed as 05.
        begin.tm_mon -= 1;
        end.tm_mon -= 1;
        m_pPeriodLabel->setString((tm2str(begin, "%m月%d日%H:%M--") + tm2str(end, "%m月%d日%H:%M")).c_str());
        const ORVL::TChargeDb& charge = m_pCommData->m_stProfile.charge;
        // The stored amount belongs to the event named in the charge record; for a different event
        // the sum shown is 0.
        m_pSumLabel->setString(
            (charge.activeId == shown->activeId ? std::to_string(charge.activeAmount) : std::string("0")).c_str());
        m_pYuanBaoLabel->setString(std::to_string(m_pCommData->getYuanBao(1)).c_str());
        auto gifts = conf.chargeAndConsumeGifts.find(shown->activeId);
        // An event without a gift entry leaves the list empty.
        if (gifts != conf.chargeAndConsumeGifts.end()) {
            int at = 0;
            for (const ORVL::TChargeAndConsumeGiftCF& gift : gifts->second) {
                auto* row = new CCostItem(getProject(), m_pOwner, this);
                // Bound before it is inserted, because getChargeGift later reads the gift back
                // from the row.
                row->bindData(gift, *shown);
                m_pGiftList->insertListItem(row, at++);
            }
        }
    }
    if (auto* hub = dynamic_cast<CBuisinessScene*>(m_pOwner))
        hub->refershTabFlag();
}

// Splits the seconds into days, hours, minutes and seconds: 93784 is one day and 7384 seconds,
// giving 1天2:03:04. Minutes and seconds are padded to two digits, hours are not.
std::string CCostActiveScene::countdownText(int64_t left) {
    if (left < 1)
        return "0天00:00:00";
    std::string days = "0天";
    // A day is split off only from 86401 seconds on. Exactly 86400 gives 0天24:00:00, and one
    // second more gives 1天0:00:01.
    if (left >= ccostactivescene::kDay + 1) {
        const int64_t d = left / ccostactivescene::kDay;
        days = std::to_string(d) + "天";
        left -= d * ccostactivescene::kDay;
    }
    const int64_t hours = left / 3600;
    const int64_t rest = left - hours * 3600;
    const int64_t minutes = rest / 60;
    const int64_t seconds = rest - minutes * 60;
    // Fewer than 600 remaining seconds means fewer than ten minutes, hence the leading zero.
    return days + std::to_string(hours) + ":" + (rest < 600 ? "0" : "") + std::to_string(minutes) + ":" +
           (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

void CCostActiveScene::handle(float dt) {
    SceneBase::handle(dt);
    const int64_t now = m_pCommData->getServerNow();
    // The label is rewritten only when the server second changes, not on every frame. An end time
    // of 0 means refresh has not found an event yet.
    if (now != m_nShownSecond && m_nEndTime != 0) {
        m_nShownSecond = now;
        m_pCountdownLabel->setString(countdownText(m_nEndTime - now).c_str());
    }
}

// The row must already be bound, as refresh does for each one it inserts.
void CCostActiveScene::getChargeGift(CCostItem* row) {
    if (row == nullptr)
        return;
    const ORVL::TChargeAndConsumeGiftCF* gift = row->getBindData();
    // Remembered because the awards are shown only when the reply arrives.
    m_nClaimPacketId = gift->packetId;
    ORVL::TGetChargeAndConsumeGiftParamIn in;
    in.activeId = gift->activeId;
    in.packetId = gift->packetId;
    in.threshold = gift->amount;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, m_pOwner, CMD_CHARGE_AND_CONSUME_GIFT, in, true);
}

// Takes the awards from the configured packet, not from the reply. An unknown packet id leaves the
// list empty, and the panel is shown all the same.
void CCostActiveScene::showAwards() {
    namespace k = ccostactivescene;
    if (m_pAwardPanel == nullptr)
        m_pAwardPanel = new CCommAwardPanel(m_pOwner, kAwardTitle, true);
    m_pAwardPanel->clearAndDestroyItems();
    std::vector<ORVL::TAwardCF> awards;
    const auto& packets = m_pCommData->m_stConfData.packetInfos;
    auto packet = packets.find(m_nClaimPacketId);
    if (packet != packets.end()) {
        for (const ORVL::TPacketItemCF& entry : packet->second.items) {
            ORVL::TAwardCF award;
            award.type = k::kItemAward;
            award.id = entry.item.itemId;
            award.count = entry.count;
            awards.push_back(award);
        }
    }
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
}

void CCostActiveScene::reSetMsg() {
    m_pMsgList->setViewPortY(0);
    clearMsgs();
    std::vector<std::string> lines;
    const std::map<std::string, std::string> noRefs;
    for (const ORVL::TWorldMsg& msg : m_pCommData->m_vWorldMsgs) {
        ORVL::TTitleTemplateCF tmpl;
        // Skips messages whose template cannot be read or belongs to another channel.
        if (m_pConfigManager->getMsgTitleTemplateCF(msg.templateId, tmpl) != 0 || tmpl.channel != kMsgChannel)
            continue;
        std::string text;
        if (GenMsg(noRefs, msg.params, tmpl.title, text) == 0)
            lines.push_back(text);
    }
    CABase* area = panelLayoutBase(*this, kStudioScene, 0, kMsgListBase);
    const int width = area != nullptr ? area->getWidth() : m_pMsgList->getWidth();
    int64_t total = 0;
    int at = 0;
    // Goes backwards, so the last message of the model becomes the top line.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        auto* line = new StringItem();
        line->setFontHeight(kMsgFont);
        line->setSupportRichTxt(true);
        line->setString(it->c_str(), width, true);
        // The height is read after setString, as wrapping to the width decides how tall the line
        // is.
        total += line->getHeight();
        m_pMsgList->insertListItem(line, at++);
    }
    if (total >= m_pMsgList->getHeight())
        m_pMsgList->setViewPortY(static_cast<int>(total - m_pMsgList->getHeight()));
}

// Returns false on every path; the handled flag on the reply is what records that the page has
// seen it.
bool CCostActiveScene::execute(int event, void* payload) {
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* reply = static_cast<TTransNotify*>(payload);
    // A lost request is left to the queue's network dialog: the page shows nothing for it.
    if (reply->cmd == CMD_TRANSFER_FAILED)
        return false;
    reply->handled = true;
    if (reply->cmd == CMD_LOAD_WORLD_MSG) {
        // A failed message load shows no dialog, and the lines already there stay.
        if (reply->code == 0)
            reSetMsg();
        return false;
    }
    if (reply->cmd != CMD_REFRESH_CHARGE_INFO && reply->cmd != CMD_CHARGE_AND_CONSUME_GIFT)
        return false;
    if (reply->code != 0) {
        showErrorDialog(reply->code);
        return false;
    }
    // The model is drawn again before the award panel opens, so the rows behind it are up to date.
    refresh();
    if (reply->cmd == CMD_CHARGE_AND_CONSUME_GIFT)
        showAwards();
    return false;
}

// The panel is made on the first click and kept for later ones until the destructor deletes it.
bool CCostActiveScene::gotoAskHowPlayItemAction(XAPPNode*, XAPPNode*) {
    if (m_pRulesPanel == nullptr)
        m_pRulesPanel = new CSymposiumRegPanel(getProject(), m_pOwner, REG_TITLE_ACTIVE, kRulesTextId);
    m_pRulesPanel->show();
    return true;
}

bool CCostActiveScene::gotoChargeItemAction(XAPPNode*, XAPPNode*) {
    TScenePara para;
    para.arg = 1;
    SceneManager::getInstance()->showScene(SCENE_VIP, &para, true);
    return true;
}

} // namespace tessel
