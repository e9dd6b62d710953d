/*
 * Fills the page with one row per configured package and keeps each row's stock count and take
 * button in step with the server's replies. Showing the page sends the stock query; replies arrive
 * in execute, which refreshes the rows from the stock map and the player's profile. The selected
 * row and its package id are shared state: getTaskStatus, canGet and updateGetGiftBtnStatus judge
 * only that package, so both are set before a call to them.
 */
#include "LimitedPackageScene.h"

#include <string>

#include "BagDetail.h"
#include "CABase.h"
#include "CAction.h"
#include "CBuisinessScene.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "GiftMsg.h"
#include "LimitedPackageItem.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace limited_package_scene {

const char* const kNeedPrefix = "领取该礼包需";
const char* const kOnlyOnce = "少侠该礼包您只能领取1份";
const float kToastSeconds = 2.0f;
const int32_t kNotMet = 0;
// Not a status from a record: getTaskStatus returns it when the profile has none for the package,
// and it is then handled like kNotMet.
const int32_t kNoRecord = -1;
const int32_t kTaken = 2;
const int kTakeFrame = 0;
const int kSoldOutFrame = 2;
const int kNotMetFrame = 3;
const int kTakenFrame = 4;

} // namespace limited_package_scene

namespace lpscene = limited_package_scene;

// The list has to exist before buildList, which inserts the rows into it. The list and the bag
// detail go on the recycle list; the rows do not, and clearList deletes them.
LimitedPackageScene::LimitedPackageScene(SceneBase* hub, CProject* project) : SceneBase(project), m_pHub(hub) {
    setProject(project);
    loadMapScene(kStudioScene);
    m_pList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListPlace))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
    m_pBagDetail = new BagDetail(hub);
    addToRecycleList(m_pBagDetail);
    buildList();
}

LimitedPackageScene::~LimitedPackageScene() {
    clearList();
}

// Each row goes in at the current size of m_vRows, so the third package lands at index 2 and the
// list and the vector keep the same order.
void LimitedPackageScene::buildList() {
    clearList();
    for (const ORVL::TLimitGiftCF& gift : m_pCommData->m_stConfData.limitGifts) {
        auto* row = new LimitedPackageItem(getProject(), this);
        row->setPictureCallback(this, itemaction_selector(LimitedPackageScene::giftPicItemAction));
        row->setData(gift);
        row->setActionListener(this);
        m_pList->insertListItem(row, static_cast<int>(m_vRows.size()));
        m_vRows.push_back(row);
    }
}

void LimitedPackageScene::clearList() {
    if (m_pList != nullptr)
        deleteAllListItem(*m_pList, m_vRows);
    // The selection may point to a row just deleted; updateGetGiftBtnStatus relies on null to mean
    // that there is nothing to update.
    m_pSelectedItem = nullptr;
}

void LimitedPackageScene::showNotify() {
    SceneBase::showNotify();
    sendQuerySurplusGiftNumRequest();
}

void LimitedPackageScene::sendQuerySurplusGiftNumRequest() {
    ORVL::TQueryLimitGiftInfoParamIn in;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, m_pHub, CMD_QUERY_LIMIT_GIFT, in, true);
}

void LimitedPackageScene::sendGetLimitGiftRequest() {
    ORVL::TGetLimitGiftParamIn in;
    in.giftId = m_nSelectedGiftId;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, m_pHub, CMD_GET_LIMIT_GIFT, in, true);
}

// Compares the giftId inside each record, not the map key, and the first match in map order
// answers.
int32_t LimitedPackageScene::getTaskStatus() const {
    for (const auto& entry : m_pCommData->m_stProfile.taskLimitGift.giftTasks) {
        if (entry.second.giftId == m_nSelectedGiftId)
            return entry.second.status;
    }
    return lpscene::kNoRecord;
}

// False without a record as well, so a package with no record can't be claimed; takenCount 0 gives
// true, 1 gives false.
bool LimitedPackageScene::canGet() const {
    for (const auto& entry : m_pCommData->m_stProfile.taskLimitGift.giftTasks) {
        if (entry.second.giftId == m_nSelectedGiftId)
            return entry.second.takenCount <= 0;
    }
    return false;
}

// The order of the tests decides the frame. Stock comes first: with none left, a package already
// taken (status 2) shows frame 2, not 4. A status of 1 with takenCount 1 falls through to the last
// branch and shows frame 4. Only frame 0 comes with an enabled button.
void LimitedPackageScene::updateGetGiftBtnStatus() {
    if (m_pSelectedItem == nullptr)
        return;
    const int32_t status = getTaskStatus();
    if (m_pSelectedItem->getLimitGiftNum() <= 0)
        m_pSelectedItem->setGetGiftBtnStatus(lpscene::kSoldOutFrame, false);
    else if (status == lpscene::kNotMet || status == lpscene::kNoRecord)
        m_pSelectedItem->setGetGiftBtnStatus(lpscene::kNotMetFrame, false);
    else if (status == lpscene::kTaken)
        m_pSelectedItem->setGetGiftBtnStatus(lpscene::kTakenFrame, false);
    else if (canGet())
        m_pSelectedItem->setGetGiftBtnStatus(lpscene::kTakeFrame, true);
    else
        m_pSelectedItem->setGetGiftBtnStatus(lpscene::kTakenFrame, false);
}

void LimitedPackageScene::refresh() {
    for (const auto& entry : m_pCommData->m_mapLimitGifts) {
        for (LimitedPackageItem* row : m_vRows) {
            if (row->getData().giftId != entry.first)
                continue;
            // The selection serves as the argument of updateGetGiftBtnStatus, so after the loop it
            // rests on the last row matched, not on the row the player tapped. Rows whose package
            // is not in the stock map stay as they were.
            m_pSelectedItem = row;
            m_nSelectedGiftId = entry.first;
            // The count goes in before the button update, which asks the row for its number left.
            row->setSurplusGiftNum(entry.second.remaining);
            updateGetGiftBtnStatus();
            break;
        }
    }
}

// Repeats the button's tests in the same order, so a tap and the frame shown agree. A sold-out row
// returns without a toast. The package id must be set before sendGetLimitGiftRequest, which takes
// it from the member.
void LimitedPackageScene::takeAction(LimitedPackageItem& row) {
    m_pSelectedItem = &row;
    m_nSelectedGiftId = row.getData().giftId;
    if (row.getLimitGiftNum() <= 0)
        return;
    const int32_t status = getTaskStatus();
    if (status == lpscene::kNotMet || status == lpscene::kNoRecord)
        Toast::show(lpscene::kNeedPrefix + row.getCondition(), false, lpscene::kToastSeconds, 0.0f);
    else if (status == lpscene::kTaken || !canGet())
        Toast::show(lpscene::kOnlyOnce, false, lpscene::kToastSeconds, 0.0f);
    else
        sendGetLimitGiftRequest();
}

bool LimitedPackageScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    // The page itself or null as the item means a sprite of the page, not of a row; of those only
    // the back sprite is consumed.
    if (item == this || item == nullptr) {
        if (sprite->m_nType != kBackSprite)
            return false;
        SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    auto* row = dynamic_cast<LimitedPackageItem*>(item);
    if (row == nullptr)
        return false;
    // Only the take button of a row goes on; the row is selected either way.
    m_pSelectedItem = row;
    m_nSelectedGiftId = row->getData().giftId;
    if (sprite->m_nType == LimitedPackageItem::kGetSprite)
        takeAction(*row);
    return true;
}

void LimitedPackageScene::showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards) {
    // Built at the first claim and reused afterwards, so the old items have to be cleared before
    // new awards are appended.
    if (m_pAwardPanel == nullptr) {
        m_pAwardPanel = new CCommAwardPanel(m_pHub, kAwardTitle, true);
        addToRecycleList(m_pAwardPanel);
    }
    m_pAwardPanel->clearAndDestroyItems();
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
}

void LimitedPackageScene::showBagDetail(int32_t packetId) {
    const auto& packets = m_pCommData->m_stConfData.packetInfos;
    // The id comes from a picture in a row; one without a packet in the configuration is only
    // logged and opens nothing.
    const auto it = packets.find(packetId);
    if (it != packets.end())
        m_pBagDetail->show(it->second, 1);
    else
        appLog("LimitedPackageScene: no packet %d for the picture\n", packetId);
}

bool LimitedPackageScene::giftPicItemAction(XAPPNode* node, XAPPNode*) {
    if (auto* picture = dynamic_cast<CAction*>(node))
        showBagDetail(picture->getIntValue(0));
    return true;
}

bool LimitedPackageScene::execute(int event, void* payload) {
    // The base's answer does not stop the page: the replies below still refresh it.
    SceneBase::execute(event, payload);
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    // Tested before the command, so a failed claim or query shows the error and leaves rows and
    // awards untouched.
    if (notify->code != 0) {
        showErrorDialog(notify->code);
        return true;
    }
    if (notify->cmd == CMD_GET_LIMIT_GIFT) {
        refresh();
        // The awards are read from the shared data, not from the notify, which is used here only
        // for its code and command.
        showAwardsPanel(m_pCommData->m_vLimitGiftAwards);
        // If the hub is of another type the cast gives null and the recount is skipped; the claim
        // still counts as handled.
        if (auto* hub = dynamic_cast<CBuisinessScene*>(m_pHub))
            hub->refershTabFlag();
        return true;
    }
    if (notify->cmd == CMD_QUERY_LIMIT_GIFT) {
        refresh();
        return true;
    }
    return false;
}

} // namespace tessel
