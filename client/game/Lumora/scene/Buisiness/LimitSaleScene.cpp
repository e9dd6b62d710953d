/*
 * Fills the sale page from the cached data in CommData and redraws it whenever that data may have
 * changed. Showing the page draws at once and, if the purchase counts are stale, also sends a
 * request whose reply reaches execute and draws again. A purchase reply goes through onBought,
 * which ends in the same refresh. refresh rebuilds the rows from scratch and restarts the
 * one-second timer, so it can be called any number of times. The window bounds are read from the
 * settings on each use and not stored.
 */
#include "LimitSaleScene.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <string>

#include "BagDetail.h"
#include "CABase.h"
#include "CBuisinessScene.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfShop.h"
#include "ConfigManager.h"
#include "ListTeardown.h"
#include "NoticeMsg.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "ShopConfirmPanel.h"
#include "ShopMsg.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace limit_sale_scene {

const char* const kBought = "购买成功，可前往背包查看";
const float kToastSeconds = 2.0f;
const float kCountDownSeconds = 1.0f;
const int kFontHeight = 18;

// The sale window's bound of the game settings, in server seconds.
int64_t windowBound(ConfigManager* config, const char* key) {
    // Without a config manager the bound is 0, so as an end it gives a count-down that stays at
    // zero.
    return config != nullptr ? TextUtil::strToInt(config->getCommConf(key)) : 0;
}

// For a day in March timeToStr gives month 3; it becomes 2 here, and strftime's %m prints it as
// 03.
std::string dateText(int64_t seconds, const char* format) {
    tm fields = timeToStr(static_cast<long>(seconds));
    // timeToStr's month counts from 1; strftime's from 0.
    fields.tm_mon -= 1;
    return tm2str(fields, format);
}

// Strictly greater, so equal weights compare as equivalent, as the sort requires of its ordering.
bool heavierFirst(const ORVL::TSaleItemCF& a, const ORVL::TSaleItemCF& b) {
    return a.sortWeight > b.sortWeight;
}

} // namespace limit_sale_scene

namespace lsscene = limit_sale_scene;

// The confirmation panel is not made here but on its first use; the bag detail is made now, on the
// hub instead of on this page.
LimitSaleScene::LimitSaleScene(CProject* project, SceneBase* hub) : SceneBase(project), m_pHub(hub) {
    setProject(project);
    loadMapScene(kStudioScene);
    m_pDateLabel = panelValueLabel(*this, kStudioScene, kDatePlace, "-", kFactory, lsscene::kFontHeight);
    addToRecycleList(m_pDateLabel);
    m_pCountDownLabel = panelValueLabel(*this, kStudioScene, kCountDownPlace, "-", kFactory, lsscene::kFontHeight);
    addToRecycleList(m_pCountDownLabel);
    m_pList = new ScrollList();
    // Without its layout element the list keeps no bounds but is still created, so refresh can
    // insert rows without a null check.
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListPlace))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
    m_pBagDetail = new BagDetail(hub);
    m_pBagDetail->setTitle(kBagTitleFrame);
    addToRecycleList(m_pBagDetail);
}

// The rows are not in the recycle list, so they are cleared here, while the list is still usable
// and before the base class is destroyed.
LimitSaleScene::~LimitSaleScene() {
    unschedule(schedule_selector(LimitSaleScene::activeCountDown));
    clearRows();
}

void LimitSaleScene::clearRows() {
    if (m_pList != nullptr)
        deleteAllListItem(*m_pList, m_vRows);
}

bool LimitSaleScene::checkOnActive() const {
    return CBuisinessScene::checkLimitSaleOpen();
}

// The page is drawn without waiting for the reply, so stale counts may show until execute
// refreshes again.
void LimitSaleScene::showNotify() {
    SceneBase::showNotify();
    if (checkNeedRefresh(*m_pCommData, REFRESH_BUY_STATUS, 0))
        sendQueryBuyStatus();
    refresh();
}

void LimitSaleScene::sendQueryBuyStatus() {
    ORVL::TQueryUserBuyStatusParamIn in;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, m_pHub, CMD_BUY_STATUS, in, true);
}

int64_t LimitSaleScene::saleEnd() const {
    return lsscene::windowBound(m_pConfigManager, ORVLDef::LIMIT_BUY_END);
}

void LimitSaleScene::showDates() {
    const int64_t begin = lsscene::windowBound(m_pConfigManager, ORVLDef::LIMIT_BUY_BEGIN);
    const std::string text = lsscene::dateText(begin, "%m月%d日--") + lsscene::dateText(saleEnd(), "%m月%d日");
    m_pDateLabel->setString(text.c_str());
}

void LimitSaleScene::refresh() {
    clearRows();
    // Removing the timer before scheduling it keeps a single one, however often refresh runs.
    unschedule(schedule_selector(LimitSaleScene::activeCountDown));
    showDates();
    schedule(schedule_selector(LimitSaleScene::activeCountDown), lsscene::kCountDownSeconds);
    // Called directly so that the label is right now and not a second later.
    activeCountDown(0.0f);

    std::map<int32_t, ORVL::TSaleItemCF> table;
    m_pCommData->getSaleCf(table);
    std::vector<ORVL::TSaleItemCF> rows;
    rows.reserve(table.size());
    for (const auto& entry : table)
        rows.push_back(entry.second);
    // The table is ordered by key and the sort is stable, so equal weights stay in key order: keys
    // 3, 5, 9 with weights 10, 20, 10 come out as 5, 3, 9.
    std::stable_sort(rows.begin(), rows.end(), lsscene::heavierFirst);
    for (const ORVL::TSaleItemCF& row : rows) {
        if (!CBuisinessScene::isLimitSaleItem(row))
            continue;
        auto* item = new LimitSaleItem(getProject(), this);
        item->bindData(row);
        item->setActionListener(this);
        // The index is the number of rows kept so far, so skipped rows leave no gaps in the list.
        m_pList->insertListItem(item, static_cast<int>(m_vRows.size()));
        m_vRows.push_back(item);
    }
}

// 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds, shown as 1日2：3：4.
std::string LimitSaleScene::countDownText(int64_t left) {
    left = std::max<int64_t>(left, 0);
    const int64_t days = left / 86400;
    const int64_t hours = left % 86400 / 3600;
    const int64_t minutes = left % 3600 / 60;
    const int64_t seconds = left % 60;
    return std::to_string(days) + "日" + std::to_string(hours) + "：" + std::to_string(minutes) + "：" +
           std::to_string(seconds);
}

// The time left is computed from the server clock on every tick and not counted down, so a late
// tick causes no drift.
void LimitSaleScene::activeCountDown(float) {
    // The server clock's low 32 bits, as the rules read it, against the setting in 64 bits.
    const int64_t now = m_pCommData->getServerNow();
    m_pCountDownLabel->setString(countDownText(saleEnd() - now).c_str());
}

void LimitSaleScene::showShopConfirmPanel(const ORVL::TSaleItemCF& row) {
    if (m_pConfirmPanel == nullptr) {
        m_pConfirmPanel = new ShopConfirmPanel(m_pHub);
        addToRecycleList(m_pConfirmPanel);
    }
    // The caller's row may belong to a list item, and refresh deletes those; the copy does not
    // depend on the item's lifetime.
    const ORVL::TSaleItemCF copy = row;
    m_pConfirmPanel->show(copy);
}

// Categories 2 and 3 are packages: their contents are looked up by item id and the pending
// purchase is then reset. A packet missing from the table is only logged; the toast and the
// refresh follow in either case.
void LimitSaleScene::onBought() {
    const ORVL::TSaleItemCF pending = m_pCommData->m_stPendingSaleItem;
    if (pending.category == 2 || pending.category == 3) {
        const auto& packets = m_pCommData->m_stConfData.packetInfos;
        const auto it = packets.find(pending.itemId);
        if (it != packets.end())
            m_pBagDetail->show(it->second, m_pCommData->m_nPendingBuyCount);
        else
            appLog("LimitSaleScene: no packet %d for the package bought\n", pending.itemId);
        m_pCommData->m_stPendingSaleItem = ORVL::TSaleItemCF();
    }
    Toast::show(lsscene::kBought, false, lsscene::kToastSeconds, 0.0f);
    refresh();
}

bool LimitSaleScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    // Errors are handled before the command is looked at, so a failed status query does not move
    // the refresh time.
    if (notify->code != 0) {
        showErrorDialog(notify->code);
        return true;
    }
    if (notify->cmd == CMD_BUY_STATUS) {
        updateRefreshTime(*m_pCommData, REFRESH_BUY_STATUS);
        refresh();
        return true;
    }
    if (notify->cmd == CMD_BUY_ITEM) {
        onBought();
        return true;
    }
    return false;
}

} // namespace tessel
