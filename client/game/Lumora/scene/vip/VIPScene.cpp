/*
 * Runs the VIP screen: a tab of privilege pages and a tab of charge offers, both drawn from
 * m_pCommData. showNotify queues status requests; their replies enter through execute, pass to
 * replyAction and end in refresh, which redraws everything. A charge runs from itemAction through
 * gotoCharge and sdkOrder to the SDK, whose notifications close the waiting dialog and start a
 * timed poll of the server's status. m_nVipPageLevel and m_nPageIndex keep the page in view, and
 * m_nChargeAmount the amount being ordered. buildScreen and buildTexts must run before the first
 * refresh, which uses their windows and texts unchecked.
 */
#include "VIPScene.h"

#include <string>
#include <vector>

#include "BagDetail.h"
#include "CABase.h"
#include "CCScheduler.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "ChargeItem.h"
#include "ChargeWin.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfActivities.h"
#include "ConfItems.h"
#include "ConfShop.h"
#include "EnergyBar.h"
#include "NoticeMsg.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "PersonalMsgItem.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SdkBridge.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "Toast.h"
#include "CRandomChargePanel.h"
#include "Page.h"
#include "VIPWin.h"
#include "app_os.h"

namespace tessel {

// The start notification is observed while the scene is shown; the callback one only from an order
// until its first arrival.
const char kSdkChargeStart[] = "SDK_CHARGE_START";
const char kSdkChargeCallback[] = "SDK_CHARGE_CALLBACK";

namespace vip_scene {

const char* const kLevelFull = "VIP等级已满";
const char* const kFirstDoubleQuestion = "标记超值的金额首冲翻倍，确认选择其他金额？";
const char* const kReloginQuestion = "充值失败，是否重新登录？";
const char* const kChargeFailed = "少侠，充值失败，错误码:";
const char* const kEquipFull = "装备库满，请清理装备！";
const char* const kGiftTitle = "获得礼包物品如下";
const float kToastSeconds = 2.0f;
const int kEquipStoreScene = 20049;
const int kBarFontHeight = 14;
const uint32_t kBarTextColour = 0xFFFFFFFF;
const int kGiftAwardTitle = 2;
const int kBackPriority = 9;
const int kBackgroundPriority = 8;
const int kChargeWinPriority = 8;
const int32_t kAwardPercent = 10000;

// Clamped into int32: the bar and the texts show the server's numbers, which may not fit.
int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v));
}

} // namespace vip_scene

namespace vips = vip_scene;

VIPScene::VIPScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    buildScreen(project);
    buildTexts();
    // The pages start at the player's own level until showMap names another or the player turns
    // the page.
    m_nVipPageLevel = m_pCommData->m_stProfile.vip.vipLvl;
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    showChargeWin();
}

// Timers and observers go first, so that neither a poll nor a late SDK notification can call into
// a destroyed scene. hideNotify removes only the start observer, which is why all of them are
// dropped here. The amount panel is deleted by hand because it was never put on the recycle list.
VIPScene::~VIPScene() {
    unscheduleAll();
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    delete m_pRandomChargePanel;
    m_pRandomChargePanel = nullptr;
}

// Sprites and layers the project lacks stay null and are checked wherever they are used. The two
// windows are always created, so other methods use them without a check.
void VIPScene::buildScreen(CProject* project) {
    if (CSprite* background = copyProjectSprite(project, kBackgroundObject)) {
        background->setPosition(0, 0);
        background->setShowPriority(vips::kBackgroundPriority);
        background->setFocusable(false);
        append(background);
        addToRecycleList(background);
    }
    m_pBackButton = copyProjectSprite(project, kBackObject);
    if (m_pBackButton != nullptr) {
        m_pBackButton->setPosition(kBackX, kBackY);
        m_pBackButton->setShowPriority(vips::kBackPriority);
        m_pBackButton->m_bClickable = true;
        // The qualified name reaches the field declared in Component even if a derived class hides
        // it with one of the same name. Both are set so that code reading either sees a clickable
        // button.
        m_pBackButton->Component::m_bClickable = true;
        m_pBackButton->setFocusable(true);
        m_pBackButton->setActionListener(this);
        append(m_pBackButton);
        addToRecycleList(m_pBackButton);
    }

    m_pVipWin = new VIPWin(this);
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kVipWinPlace)) {
        m_pVipWin->setPosition(place->getX(), place->getY());
        m_pVipWin->setSize(place->getWidth(), place->getHeight());
    }
    append(m_pVipWin);
    addToRecycleList(m_pVipWin);

    m_pChargeWin = new ChargeWin(this);
    m_pChargeWin->setPosition(kChargeWinX, kChargeWinY);
    m_pChargeWin->setShowPriority(vips::kChargeWinPriority);
    // Hidden at first to match the tab sprite, which starts on the VIP frame; selectTab switches
    // both from then on.
    m_pChargeWin->setVisible(false);
    append(m_pChargeWin);
    addToRecycleList(m_pChargeWin);

    m_pVipTabLayer = panelLayoutBase(*this, kStudioScene, 1, kVipTabLayer);
    m_pChargeTabLayer = panelLayoutBase(*this, kStudioScene, 1, kChargeTabLayer);
    m_pVipLevelIcon = panelLayoutBase(*this, kStudioScene, 1, kVipLevelIcon);
    if (m_pVipLevelIcon != nullptr)
        m_pVipLevelIcon->setFocusable(false);
    m_pTabSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTabSprite));
    if (m_pTabSprite != nullptr) {
        m_pTabSprite->setFocusable(false);
        m_pTabSprite->SetSubIndex(kVipTabFrame);
    }
    // Comes last, when the show priorities of the children added above are already set.
    sortSubComponent();
}

// The texts start empty and are filled by refresh, so they show nothing until the first redraw.
void VIPScene::buildTexts() {
    m_pNextLevelText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNextLevelPlace), "");
    m_pNextLevelText->setAlign(1);
    append(m_pNextLevelText);
    addToRecycleList(m_pNextLevelText);
    m_pYuanBaoText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kYuanBaoPlace), "");
    append(m_pYuanBaoText);
    addToRecycleList(m_pYuanBaoText);
    m_pYuanBaoExtraText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kYuanBaoExtraPlace), "");
    append(m_pYuanBaoExtraText);
    addToRecycleList(m_pYuanBaoExtraText);

    m_pVipBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBar = panelProjectSprite(getProject(), kBarObject);
    images.m_pBack = panelProjectSprite(getProject(), kBarBackObject);
    m_pVipBar->setImages(images);
    m_pVipBar->m_nValTextFontHeight = vips::kBarFontHeight;
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kVipBarPlace)) {
        m_pVipBar->setBarSize(place->getWidth(), place->getHeight(), 0, 0, 0);
        m_pVipBar->setPosition(place->getX(), place->getY());
    }
    m_pVipBar->setValTextAlign(VALTEXT_RIGHT);
    append(m_pVipBar);
    addToRecycleList(m_pVipBar);
    m_pVipBar->setVisible(true);
    m_pVipBar->setValTextColor(vips::kBarTextColour);
}

// arg 1 opens the charge tab; any other value, or no parameters, opens the VIP tab. A nonzero arg2
// is the VIP level whose page is wanted, and zero keeps the current one. The level is only stored
// here: showNotify turns it into a page index.
void VIPScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    if (para != nullptr && para->arg2 != 0)
        m_nVipPageLevel = para->arg2;
    selectTab(para != nullptr && para->arg == 1);
}

// Layers, windows and tab frame switch together, so one tab is in view at a time. The charge
// window is redrawn as it appears; the VIP window is not, and shows what the last refresh drew.
void VIPScene::selectTab(bool charge) {
    if (m_pVipTabLayer != nullptr)
        m_pVipTabLayer->setVisible(!charge);
    if (m_pChargeTabLayer != nullptr)
        m_pChargeTabLayer->setVisible(charge);
    m_pVipWin->setVisible(!charge);
    m_pChargeWin->setVisible(charge);
    if (m_pTabSprite != nullptr)
        m_pTabSprite->SetSubIndex(charge ? kChargeTabFrame : kVipTabFrame);
    if (charge)
        m_pChargeWin->refresh();
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void VIPScene::showVipScene() {
    selectTab(false);
}

void VIPScene::showChargeTab() {
    selectTab(true);
}

// A page index is one less than the row index, so the first row has no page of its own. With rows
// for levels 0, 1, 2 and 3, level 3 is found at row 3 and gives page 2; level 0 gives -1. A level
// without a row gives 0.
int32_t VIPScene::getPageIndex() const {
    const auto& rows = m_pCommData->m_stConfData.vipPrivileges;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].vipLevel == m_nVipPageLevel)
            return static_cast<int32_t>(i) - 1;
    return 0;
}

// Only the first request takes the caller's waiting flag, so the pair never asks for two waits.
// Each successful reply redraws the scene by itself, in whichever order they come.
void VIPScene::requestStatus(bool waiting) {
    ORVL::TRefreshVipStatusParamIn vip;
    queueSceneRequest(*this, CMD_REFRESH_VIP_STATUS, vip, waiting, false);
    ORVL::TRefreshChargeInfoParamIn charge;
    queueSceneRequest(*this, CMD_REFRESH_CHARGE_INFO, charge, false, false);
}

void VIPScene::showNotify() {
    SceneBase::showNotify();
    // Must be set before any refresh, which puts the VIP window on m_nPageIndex.
    m_nPageIndex = getPageIndex();
    m_pVipWin->setPageIndex(m_nPageIndex);
    requestStatus(false);
    // When the purchase status is out of date the redraw is left to its reply, where replyAction
    // also stamps the refresh time. Otherwise the data at hand is drawn at once.
    if (checkNeedRefresh(*m_pCommData, REFRESH_BUY_STATUS, 0)) {
        ORVL::TQueryUserBuyStatusParamIn in;
        queueSceneRequest(*this, CMD_BUY_STATUS, in, true, false);
    } else {
        refresh();
    }
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(VIPScene::showChargeWaiting), kSdkChargeStart, nullptr);
}

// Stops the poll and the waiting timeout, but leaves the observers sdkOrder added, so the result
// of a running charge still reaches the scene while it is hidden.
void VIPScene::hideNotify() {
    SceneBase::hideNotify();
    NotificationCenter::sharedNotificationCenter()->removeObserver(this, kSdkChargeStart);
    unscheduleAll();
}

void VIPScene::unscheduleAll() {
    if (m_pScheduler != nullptr)
        m_pScheduler->unscheduleAllForTarget(this);
}

void VIPScene::refresh() {
    const ORVL::TVipDb& vip = m_pCommData->m_stProfile.vip;
    if (m_pVipLevelIcon != nullptr)
        m_pVipLevelIcon->SetSubIndex(vip.vipLvl);
    ORVL::TVipPrivilegeCF row;
    // The level is the server's: the next one is computed in 64 bits, and there is none past INT32_MAX.
    int64_t next = static_cast<int64_t>(vip.vipLvl) + 1;
    // The range test must stay on the left: it keeps the narrowing cast from running on a value
    // that does not fit. A next level without a row falls back to the current level's row, and
    // failing that to an empty one.
    if (next > INT32_MAX || m_pCommData->getVIPCF(static_cast<int32_t>(next), row) == 0) {
        next = vip.vipLvl;
        if (m_pCommData->getVIPCF(vip.vipLvl, row) == 0)
            row = ORVL::TVipPrivilegeCF();
    }
    // Equality here means that no higher level is configured, because the fallback above set next
    // back to the current level.
    if (next == vip.vipLvl) {
        m_pNextLevelText->setString(vips::kLevelFull);
    } else {
        // With level 4 needing 5000 and 3200 charged so far, a level 3 player reads that 1800 more
        // leads to level 4. The subtraction is done in 64 bits.
        const int64_t missing = static_cast<int64_t>(row.chargeNeeded) - vip.chargeTotal;
        const std::string text = "升级到" + std::to_string(next) + "级还需要购买" + std::to_string(missing) + "元宝";
        m_pNextLevelText->setString(text.c_str());
    }
    m_pVipBar->setMaxAndCurVal(row.chargeNeeded, vip.chargeTotal);
    m_pVipWin->refresh();
    // Set again after the window's own refresh, so a redraw caused by a reply leaves the player on
    // the same page.
    m_pVipWin->setPageIndex(m_nPageIndex);
    m_pChargeWin->refresh();
    m_pYuanBaoText->setString(std::to_string(m_pCommData->getYuanBao(2)).c_str());
    m_pYuanBaoExtraText->setString(std::to_string(m_pCommData->getYuanBao(3)).c_str());
    addToFreshRect(0, 0, getWidth(), getHeight());
}

// The new index is stored before refresh, which would otherwise turn the window back to the old
// page. The panel's level is stored too, so the next showNotify finds this page again; without a
// current panel the old level stays.
void VIPScene::pageMoveEnd(Page*) {
    m_nPageIndex = m_pVipWin->m_pPage->getCurPageIndex();
    if (VIPPanel* panel = m_pVipWin->getCurPanel())
        m_nVipPageLevel = panel->getIntValue(0);
    refresh();
}

// Taps come in two forms. With item equal to the scene, the source is one of its own sprites and
// is told apart by tag; with a null item, it is the back button, known by its pointer, or a charge
// offer, known by its type. Anything else is left unhandled.
bool VIPScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* touched = dynamic_cast<CSprite*>(source);
    if (item == this) {
        if (touched == nullptr)
            return false;
        if (touched->m_nType == kVipTabTag) {
            showVipScene();
            return true;
        }
        if (touched->m_nType == kChargeTabTag) {
            showChargeTab();
            return true;
        }
        return false;
    }
    if (item != nullptr)
        return false;
    if (source != nullptr && source == m_pBackButton) {
        playClickSound();
        SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    if (auto* offer = dynamic_cast<ChargeItem*>(source)) {
        gotoCharge(offer);
        return true;
    }
    return false;
}

// An offer with a fixed amount is ordered at once. The free-amount offer first looks for a marked
// amount the player has not charged yet: a row of 1000 with doubleMark 1 and no entry for 1000 in
// chargeCounts brings up the question, and the amount panel then opens only from execute, on the
// matching answer.
void VIPScene::gotoCharge(ChargeItem* item) {
    if (item == nullptr)
        return;
    if (item->getChargeType() != CHARGE_ITEM_FREE_AMOUNT) {
        m_nChargeAmount = item->getChargeData().goldAmount;
        gotoCharge(m_nChargeAmount);
        return;
    }
    const auto& counts = m_pCommData->m_stLoginData.chargeCounts;
    for (const ORVL::TChargeCF& row : m_pCommData->m_stConfData.charges) {
        if (counts.find(row.goldAmount) == counts.end() && row.doubleMark >= 1) {
            showOkCancelDialog(vips::kFirstDoubleQuestion, DLG_CHARGE_OTHER_AMOUNT, DLG_CHARGE_KEEP_AMOUNT);
            return;
        }
    }
    showRandomChargePanel();
}

// Created on first use and kept for later ones; the destructor deletes it.
void VIPScene::showRandomChargePanel() {
    if (m_pRandomChargePanel == nullptr)
        m_pRandomChargePanel = new CRandomChargePanel(this);
    m_pRandomChargePanel->show();
}

void VIPScene::gotoCharge(int32_t amount) {
    // Kept in a field because the CMD_SDK_ORDER branch of replyAction starts its order with this
    // amount.
    m_nChargeAmount = amount;
    sdkOrder("", "", getSDKPayCallback(), "", amount);
}

// Zone 12 and uid 345 give "zoneid=12&uin=345".
std::string VIPScene::getSDKPayCallback() const {
    return "zoneid=" + std::to_string(m_pCommData->m_nZoneId) +
           "&uin=" + std::to_string(m_pCommData->m_stLoginParam.uid);
}

// The text has three forms. On the session platform it lists only the keys the login supplied, in
// fixed order, such as "sdk_id=7|sdk_name=ann|". With any other SDK platform set it is empty.
// Otherwise it carries uid, balance and default platform, where a missing SystemManager gives 0
// and an empty name: "u=345|l=60|c=0|n=|".
std::string VIPScene::getSecondExtra() const {
    const ORVL::TLoginParamOut& login = m_pCommData->m_stLoginParam;
    std::string out;
    if (m_pCommData->getPlatformID() == kSessionPlatform) {
        for (const char* key : {"sdk_token", "sdk_id", "sdk_name"}) {
            const auto it = login.sessionInfo.find(key);
            if (it != login.sessionInfo.end())
                out += std::string(key) + "=" + it->second + "|";
        }
        return out;
    }
    SystemManager* system = SystemManager::getSystemInstance();
    if (system != nullptr && system->m_nSdkPlatformId != 0)
        return out;
    const std::pair<int32_t, std::string> platform =
        system != nullptr ? system->getDefaultPlatform() : std::pair<int32_t, std::string>(0, "");
    return "u=" + std::to_string(login.uid) + "|l=" + std::to_string(m_pCommData->getYuanBao(2)) +
           "|c=" + std::to_string(platform.first) + "|n=" + platform.second + "|";
}

void VIPScene::sdkOrder(std::string orderId, std::string orderInfo, std::string extra, std::string extra2,
                        int32_t amount) {
    // Both observers and the waiting dialog are in place before the SDK is called, so a result
    // that arrives during the call is not lost. Each handler later removes its own observer only.
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, notification_selector(VIPScene::sdkChargeSuccess), kSdkChargeNotify, nullptr);
    centre->addObserver(this, notification_selector(VIPScene::sdkChargeCallBack), kSdkChargeCallback, nullptr);
    showChargeWaiting();
    // The amount goes between the two extras here, unlike in this method's own parameters. The
    // pointers are valid only until sdkOrder returns, when the strings are destroyed.
    sdkDoChargeJNI(orderId.c_str(), orderInfo.c_str(), extra.c_str(), amount, extra2.c_str());
}

// Called directly by sdkOrder and also as the observer of the start notification, so the payload
// is ignored.
void VIPScene::showChargeWaiting(void*) {
    showWaitingDialog("");
    m_pScheduler->scheduleSelector(schedule_selector(VIPScene::chargeTimeOut), this, kChargeWaitSeconds, 1, 0.0f,
                                   false);
}

// Unschedules itself, so it acts once whatever the repeat count. Only the dialog goes: the order's
// observers stay, and a result that comes after the timeout is still handled.
void VIPScene::chargeTimeOut(float) {
    m_pScheduler->unscheduleSelector(schedule_selector(VIPScene::chargeTimeOut), this);
    hideWaitingDialog();
}

// One tick of the poll, asking without a wait so the player is not interrupted every kPollSeconds.
void VIPScene::refreshVipMoney(float) {
    requestStatus(false);
}

void VIPScene::sdkChargeSuccess(void* payload) {
    // Removing the old timer first restarts the poll with its full count instead of adding to one
    // already running. It starts before the payload is read, so failures and null payloads are
    // followed by a poll too.
    m_pScheduler->unscheduleSelector(schedule_selector(VIPScene::refreshVipMoney), this);
    m_pScheduler->scheduleSelector(schedule_selector(VIPScene::refreshVipMoney), this, kPollSeconds, kPollRepeats, 0.0f,
                                   false);
    hideWaitingDialog();
    NotificationCenter::sharedNotificationCenter()->removeObserver(this, kSdkChargeNotify);
    if (payload == nullptr)
        return;
    const auto* result = static_cast<const TSdkNotify*>(payload);
    switch (result->result) {
    // A closed payment window is treated like a finished one: the server is asked, and its reply
    // decides what is shown.
    case kChargeClosed:
    case kChargeDone:
        requestStatus(true);
        break;
    // The answer comes back through execute, where DLG_RELOGIN resets the game and opens the login
    // scene.
    case kChargeRelogin:
        showOkCancelDialog(vips::kReloginQuestion, DLG_RELOGIN, DLG_NOTICE);
        break;
    case kChargeSilent:
        break;
    default:
        Toast::show(vips::kChargeFailed + std::to_string(result->errorCode), false, vips::kToastSeconds, 0.0f);
        break;
    }
}

void VIPScene::sdkChargeCallBack(void*) {
    m_pScheduler->unscheduleSelector(schedule_selector(VIPScene::refreshVipMoney), this);
    m_pScheduler->scheduleSelector(schedule_selector(VIPScene::refreshVipMoney), this, kPollSeconds, kPollRepeats, 0.0f,
                                   false);
    NotificationCenter::sharedNotificationCenter()->removeObserver(this, kSdkChargeCallback);
    // The dialog is taken down here, so the timeout must not fire later and hide another one.
    m_pScheduler->unscheduleSelector(schedule_selector(VIPScene::chargeTimeOut), this);
    hideWaitingDialog();
    requestStatus(true);
}

bool VIPScene::requestGetFreeAward(XAPPNode* node, XAPPNode* target) {
    (void)target;
    // Tested before anything is sent: with the equipment store full no purchase is queued, and the
    // dialog is given the store's scene instead.
    if (m_pCommData->isEquipFull()) {
        showEquipFullOkDialog(vips::kEquipFull, DLG_EQUIP_FULL, vips::kEquipStoreScene);
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(node);
    if (sprite == nullptr)
        return true;
    // The tapped sprite carries its package: value 1 is the VIP level, and a nonzero value 0 marks
    // the free one.
    requestFreeGift(sprite->getIntValue(1), sprite->getIntValue(0) != 0);
    return true;
}

// Buys the paid package as well when free is false. A successful reply to CMD_BUY_ITEM then opens
// the gift panel.
void VIPScene::requestFreeGift(int32_t level, bool free) {
    ORVL::TSaleItemCF entry;
    // A level the configuration sells no such package for would ask for sale 0.
    if (m_pCommData->getVipSaleItemCF(level, free, entry) == 0) {
        appLog("VIPScene: no %s VIP package of level %d; nothing is bought\n", free ? "free" : "paid", level);
        return;
    }
    ORVL::TBuySaleItemParamIn in;
    in.saleId = entry.saleId;
    in.count = 1;
    queueSceneRequest(*this, CMD_BUY_ITEM, in, true, false);
}

bool VIPScene::showAwardPanel(XAPPNode* node, XAPPNode* target) {
    (void)target;
    if (m_pBagDetail == nullptr) {
        m_pBagDetail = new BagDetail(this);
        addToRecycleList(m_pBagDetail);
    }
    auto* sprite = dynamic_cast<CSprite*>(node);
    // A node that is not a sprite falls back to the paid package of level 1.
    const int32_t level = sprite != nullptr ? sprite->getIntValue(1) : 1;
    const bool free = sprite != nullptr && sprite->getIntValue(0) != 0;
    ORVL::TSaleItemCF entry;
    m_pCommData->getVipSaleItemCF(level, free, entry);
    // A package the configuration lacks shows an empty panel; nothing is added to the configuration.
    const auto& packets = m_pCommData->m_stConfData.packetInfos;
    const auto it = packets.find(entry.itemId);
    if (it == packets.end()) {
        appLog("VIPScene: no packet %d for the VIP package of level %d\n", entry.itemId, level);
        m_pBagDetail->show(ORVL::TPacketInfoCF(), 1);
    } else {
        m_pBagDetail->show(it->second, 1);
    }
    return true;
}

// Lists what the last purchase changed, as the server reported it, not the configured package.
// Item types are translated to award types on the way.
void VIPScene::showVipGiftPanel() {
    if (m_pGiftAwardPanel == nullptr) {
        m_pGiftAwardPanel = new CCommAwardPanel(this, vips::kGiftAwardTitle, true);
        addToRecycleList(m_pGiftAwardPanel);
    }
    std::vector<ORVL::TAwardCF> awards;
    for (const ORVL::TItemChangeLog& change : m_pCommData->m_stBuyItemResult.itemChanges) {
        ORVL::TAwardCF award;
        award.type = PersonalMsgItem::getAwardTypeByItemType(change.itemType);
        award.id = change.itemId;
        award.param2 = 0;
        award.count = change.changeCount;
        award.param4 = vips::kAwardPercent;
        awards.push_back(award);
    }
    // The panel is reused, so the items of the previous purchase are cleared before new ones are
    // appended.
    m_pGiftAwardPanel->clearAndDestroyItems();
    m_pGiftAwardPanel->setTitleAndCmd(vips::kGiftTitle, "", -1, std::nullopt, false);
    m_pGiftAwardPanel->appendAwards(awards);
    m_pGiftAwardPanel->show();
}

void VIPScene::showError(int32_t code) {
    showErrorDialog(code);
}

// Runs only for replies with code 0, since execute turns the others into an error dialog.
bool VIPScene::replyAction(int32_t cmd) {
    switch (cmd) {
    case CMD_BUY_ITEM:
        showVipGiftPanel();
        refresh();
        break;
    case CMD_BUY_STATUS:
        updateRefreshTime(*m_pCommData, REFRESH_BUY_STATUS);
        refresh();
        break;
    case CMD_SDK_ORDER:
        // Starts the SDK with the order id and extra held in m_pCommData, and the amount
        // gotoCharge stored.
        sdkOrder(m_pCommData->m_sChargeOrderId, m_pCommData->m_sChargeOrderExtra, getSDKPayCallback(), getSecondExtra(),
                 m_nChargeAmount);
        break;
    case CMD_REFRESH_VIP_STATUS:
    case CMD_REFRESH_CHARGE_INFO:
        refresh();
        m_pChargeWin->refresh();
        break;
    default:
        break;
    }
    return false;
}

bool VIPScene::execute(int event, void* payload) {
    if (event == EVENT_DIALOG_BUTTON && payload != nullptr) {
        const int32_t value = static_cast<TDialogNotify*>(payload)->value;
        if (value == DLG_CHARGE_OTHER_AMOUNT) {
            showRandomChargePanel();
            return true;
        }
        // The game state is reset before the login scene is shown. Without a host the reset is
        // skipped, but the login scene still opens.
        if (value == DLG_RELOGIN) {
            if (SceneHost* host = SceneManager::getHost())
                host->resetGame();
            SceneManager::getInstance()->showScene(SCENE_LOGIN, nullptr, true);
            return true;
        }
        // Other answers, such as keeping the marked amount, need no action: the dialog was all
        // there was.
        return false;
    }
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    switch (notify->cmd) {
    case CMD_TRANSFER_FAILED:
        // Marks the failed transfer as handled, since the scene reports it itself.
        notify->handled = true;
        showError(notify->code);
        return false;
    case CMD_BUY_ITEM:
    case CMD_BUY_STATUS:
    case CMD_SDK_ORDER:
    case CMD_REFRESH_VIP_STATUS:
    case CMD_REFRESH_CHARGE_INFO:
        // A refused request shows its error and leaves the screen as last drawn.
        if (notify->code != 0) {
            showError(notify->code);
            return false;
        }
        return replyAction(notify->cmd);
    default:
        return false;
    }
}

} // namespace tessel
