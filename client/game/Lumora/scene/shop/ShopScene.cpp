/*
 * Runs the shop's tabs: the sale tabs share one scroll list, filled from the sale table, and the
 * recruit tab shows its own panel in its place. showMap stores the entry tab and the sale to
 * focus, and showNotify then draws them, so showMap has to come first. Every redraw goes through
 * refreshInfo, which sets m_nShownTab and has buildList make cells for the rows that listed
 * accepts. Taps enter at itemAction and lead to a tab change, the confirm panel or another scene.
 * Replies enter at execute, and a purchase or status reply redraws the shown tab. A story player,
 * made only for some entries, is driven from replies and from pop-ups closing.
 */
#include "ShopScene.h"

#include <algorithm>
#include <map>
#include <string>

#include "BagDetail.h"
#include "CABase.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfItems.h"
#include "ConfPve.h"
#include "ConfShop.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "GenMsg.h"
#include "IntegralPromptPanel.h"
#include "ListTeardown.h"
#include "NoticeMsg.h"
#include "OpenBoxRetPanel.h"
#include "PanelLayout.h"
#include "ProfileExt.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "RandomGeneralNew.h"
#include "SaleOrder.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "ShopConfirmPanel.h"
#include "ShopItem.h"
#include "ShopMsg.h"
#include "ShopOpenBoxRetPanel.h"
#include "SocialMsg.h"
#include "SoulMsg.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace shop_scene {

const char* const kSoldOut = "今日已不可购买该商品，看看其他商品吧！";
const char* const kBought = "购买成功";
const char* const kSectHonourPrefix = "我的荣誉       ";
const float kToastSeconds = 2.0f;
// The common award panel's title kind for draws.
const int kAwardTitle = 1;
// World message template kinds: the shop's message panel and the open-box lines.
const int32_t kBoxMsgKind = 397;
const int32_t kOpenBoxMsgKind = 480;
const int kWorldMsgCount = 100;
const int kHonourDecorationX = 234;
const int kDecorationX = 124;
// Items 10002 and 10003 are the week and month cards, sold on their own panel.
const int32_t kWeekCard = 10002;
const int32_t kMonthCard = 10003;
// A VIP package shows this many levels ahead of the player's.
const int32_t kVipLookAhead = 4;
const int kSoulStoryMode = 12002;

// A sale with no status entry counts as not bought yet.
int32_t boughtOf(const CommData& data, int32_t saleId) {
    const auto it = data.m_mapBuyStatus.find(saleId);
    return it != data.m_mapBuyStatus.end() ? it->second.boughtCount : 0;
}

// Shared by the packages tab's filter and the buy reply, so what is listed as a package is also
// shown as one after purchase. Category 3 has a further VIP check in listed.
bool isPackage(const ORVL::TSaleItemCF& row) {
    return row.category == 2 || row.category == 3;
}

} // namespace shop_scene

namespace shops = shop_scene;

ShopScene::ShopScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    for (int tab : {kItemsTabSprite, kPackagesTabSprite, kRecruitTabSprite})
        if (CSprite* button = sprite(tab))
            button->m_bPressEffect = false;
    if (CSprite* help = sprite(kHonourHelpSprite))
        help->setVisible(false);

    m_pSaleList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListPlace))
        m_pSaleList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pSaleList);
    // Members put on the recycle list are not deleted in the destructor; it deletes only the
    // panels made on demand and the story player. A new member must follow one of the two ways,
    // not both.
    addToRecycleList(m_pSaleList);

    m_pRecruitPanel = new RandomGeneralNew(this, project);
    if (CABase* content = panelLayoutBase(*this, kStudioScene, 0, kRecruitPlace))
        m_pRecruitPanel->initBound(content);
    append(m_pRecruitPanel);
    addToRecycleList(m_pRecruitPanel);

    m_pConfirmPanel = new ShopConfirmPanel(this);
    addToRecycleList(m_pConfirmPanel);
    m_pVipButton = sprite(kVipSprite);

    m_pBalanceText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kBalancePlace), "");
    append(m_pBalanceText);
    addToRecycleList(m_pBalanceText);
    m_pBalanceText2 = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kBalance2Place), "");
    // This text also carries the sect tab's honour line, prefix included, and so gets a width of
    // its own.
    m_pBalanceText2->setSize(kBalance2Width, m_pBalanceText2->getHeight());
    append(m_pBalanceText2);
    addToRecycleList(m_pBalanceText2);

    // Taken out of the layout so its tap comes as its own click, above the list.
    m_pBackButton = takeSceneSprite(*this, kStudioScene, kBackSprite);
    if (m_pBackButton != nullptr) {
        m_pBackButton->setShowPriority(10);
        // itemAction knows the back button by this value, because its tap arrives with a null item
        // and not with the scene as item.
        m_pBackButton->setIntValue(0, kBackSprite);
        m_pBackButton->m_bClickable = true;
        // The qualified name sets the field as Component declares it, which is a separate one when
        // CSprite redeclares the name.
        m_pBackButton->Component::m_bClickable = true;
        m_pBackButton->setFocusable(true);
        m_pBackButton->setActionListener(this);
        // Sorting comes after the priority is set, so that the new order takes effect.
        sortSubComponent();
    }

    m_pBagDetail = new BagDetail(this);
    m_pBagDetail->setTitle(1);
    addToRecycleList(m_pBagDetail);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
}

ShopScene::~ShopScene() {
    // Set before any pop-up is taken off: notifyPopComponentRemoved returns early on it and so
    // doesn't touch members that are being torn down.
    m_bDestroying = true;
    // The story player goes first: pop-ups taken off below must not drive it.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    // The pop-ups leave the scene before the panels behind them are deleted below, so the scene's
    // pop-up list doesn't point at freed panels.
    removeAllPopComponent();
    clearList();
    delete m_pBoxMsgPanel;
    delete m_pHonourPrompt;
    delete m_pOpenBoxPanel;
    delete m_pAwardPanel;
}

// Gives null when the layout has no such sprite or it is of another type, so callers test the
// result before using it.
CSprite* ShopScene::sprite(int number) {
    return dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, number));
}

void ShopScene::handle(float dt) {
    SceneBase::handle(dt);
}

// Decides what the next showNotify draws. No parameter means the recruit tab with no focus, while
// a parameter whose arg is 0 means the items tab. A nonzero arg2 is the sale id that buildList
// scrolls to.
void ShopScene::showMap(const TScenePara* para) {
    if (para == nullptr) {
        m_nEntryTab = SHOP_TAB_RECRUIT;
        m_nFocusSaleId = 0;
    } else {
        m_nEntryTab = para->arg != 0 ? para->arg : SHOP_TAB_ITEMS;
        m_nFocusSaleId = para->arg2;
        if (para->mode != 0)
            showShopOpenBoxRetPanel();
        if (para->returnScene == SCENE_HOME || para->returnScene == SCENE_SOUL) {
            // The player is kept once made, so a later entry reuses it, and its being non-null is
            // what lets replies and closing pop-ups move a story on.
            if (m_pStoryPlay == nullptr)
                m_pStoryPlay = new RandomGeneralStoryPlay(this, SCENE_SHOP);
            SceneManager::getInstance()->clearGuideScene();
            m_pStoryPlay->doStory(para->returnScene == SCENE_HOME ? kStoryFromHome : kStoryFromSoul, 1);
        }
    }
    // With no tab marked as shown, the next refreshInfo can't take its early return.
    m_nShownTab = SHOP_TAB_NONE;
}

void ShopScene::showNotify() {
    SceneBase::showNotify();
    setTopInfo(m_nEntryTab);
    // The list is drawn at once from the purchase counts already held; if they are stale, the
    // request goes out after that and its reply draws the list again.
    const bool stale = checkNeedRefresh(*m_pCommData, REFRESH_BUY_STATUS, 0);
    // Forced because hideNotify deleted the cells, and an unforced call for an unchanged tab would
    // leave the list empty.
    refreshInfo(m_nEntryTab, true);
    if (stale)
        onRequestBuyStatus();
}

void ShopScene::hideNotify() {
    SceneBase::hideNotify();
    clearList();
}

void ShopScene::showBalances() {
    setFittedNumber(m_pBalanceText, m_pCommData->getYuanBao(3));
    setFittedNumber(m_pBalanceText2, m_pCommData->getYuanBao(2));
}

// Marks the given tab's button as selected with sub index 1 and frees the others. The two honour
// tabs match no entry, so all three buttons end up unselected and touchable; their visibility is
// set elsewhere.
void ShopScene::showTabButtons(int tab) {
    const struct {
        int sprite;
        int tab;
    } buttons[] = {{kItemsTabSprite, SHOP_TAB_ITEMS},
                   {kPackagesTabSprite, SHOP_TAB_PACKAGES},
                   {kRecruitTabSprite, SHOP_TAB_RECRUIT}};
    for (const auto& b : buttons) {
        CSprite* button = sprite(b.sprite);
        if (button == nullptr)
            continue;
        // The shown tab's button takes no touches.
        button->m_bClickable = b.tab != tab;
        button->setFocusable(b.tab != tab);
        button->SetSubIndex(b.tab == tab ? 1 : 0);
    }
}

// The one way to change or redraw a tab. Without force, the tab already shown is left as it is, so
// tapping it again doesn't rebuild the cells. Callers whose data changed under the same tab must
// pass force.
void ShopScene::refreshInfo(int tab, bool force) {
    if (tab == m_nShownTab && !force)
        return;
    m_nShownTab = tab;
    showTabButtons(tab);
    setTopInfo(tab);
    if (tab == SHOP_TAB_RECRUIT) {
        m_pRecruitPanel->setVisible(true);
        m_pSaleList->setVisible(false);
        // The recruit tab needs no cells, so they are freed here; buildList makes them again when
        // a sale tab is chosen.
        clearList();
        showBalances();
        addToFreshRect(0, 0, getWidth(), getHeight());
        return;
    }
    m_pRecruitPanel->setVisible(false);
    m_pSaleList->setVisible(true);
    if (tab == SHOP_TAB_SECT_HONOUR) {
        // setTopInfo, called above, has just made these buttons visible for the sect tab, so
        // hiding them has to come after it.
        for (int b : {kItemsTabSprite, kPackagesTabSprite, kRecruitTabSprite})
            if (CSprite* button = sprite(b))
                button->setVisible(false);
        const std::string text = shops::kSectHonourPrefix + std::to_string(m_pCommData->m_stProfile.rank.honor);
        m_pBalanceText2->setString(text.c_str());
        m_pBalanceText->setString("");
        if (m_pHonourPrompt != nullptr)
            m_pHonourPrompt->hide();
    } else if (tab == SHOP_TAB_ITEMS || tab == SHOP_TAB_PACKAGES) {
        showBalances();
    } else {
        // The honour tab comes here, and so does any unknown tab value, for which listed rejects
        // every row and the list stays empty.
        m_pBalanceText->setString("");
        m_pBalanceText2->setString(std::to_string(m_pCommData->m_stProfile.rankBattle.honourBalance).c_str());
    }
    buildList();
    addToFreshRect(0, 0, getWidth(), getHeight());
}

// Sets only what is visible around the list, so showNotify can call it ahead of refreshInfo, which
// calls it again. It hides the tab buttons for the honour tab alone; the sect tab's are hidden in
// refreshInfo.
void ShopScene::setTopInfo(int tab) {
    const bool honourTab = tab == SHOP_TAB_HONOUR || tab == SHOP_TAB_SECT_HONOUR;
    for (int s : {kVipSprite, kDecorationSprite1, kDecorationSprite2})
        if (CSprite* shown = sprite(s))
            shown->setVisible(!honourTab);
    for (int b : {kItemsTabSprite, kPackagesTabSprite, kRecruitTabSprite})
        if (CSprite* button = sprite(b))
            button->setVisible(tab != SHOP_TAB_HONOUR);
    if (CSprite* help = sprite(kHonourHelpSprite))
        help->setVisible(tab == SHOP_TAB_SECT_HONOUR);
    // One sprite serves both: the honour shop's decoration, and the sect tab's mark further right.
    if (CSprite* mark = sprite(kHonourDecorationSprite)) {
        mark->setVisible(tab == SHOP_TAB_HONOUR || tab == SHOP_TAB_SECT_HONOUR);
        mark->setPosition(tab == SHOP_TAB_SECT_HONOUR ? shops::kHonourDecorationX : shops::kDecorationX, mark->getY());
    }
}

// Tells whether a row appears on the tab at the given time. The switch matches currency and
// category to the tab, and the checks after it apply to every tab. A row must pass all of them,
// and an unknown tab lists nothing.
bool ShopScene::listed(int tab, const ORVL::TSaleItemCF& row, int64_t now) const {
    switch (tab) {
    case SHOP_TAB_ITEMS:
        if (row.currencyType != 1 || row.category != 1)
            return false;
        break;
    case SHOP_TAB_PACKAGES:
        if (row.currencyType != 1 || !shops::isPackage(row))
            return false;
        break;
    case SHOP_TAB_HONOUR:
        if (row.currencyType != 2)
            return false;
        break;
    case SHOP_TAB_SECT_HONOUR: {
        // A row naming no sect is listed for nobody; otherwise the player's sect must be among
        // those named.
        if (row.currencyType != 3 || row.sectIds.empty())
            return false;
        const int32_t sect = m_pCommData->m_stProfile.rank.sectId;
        if (std::find(row.sectIds.begin(), row.sectIds.end(), sect) == row.sectIds.end())
            return false;
        break;
    }
    default:
        return false;
    }
    if (row.itemId == shops::kWeekCard || row.itemId == shops::kMonthCard)
        return false;
    // Both ends of the sale period are included: a row whose endTime equals now is still listed.
    if (now < row.startTime || now > row.endTime || row.listing == 0)
        return false;
    // Used by both checks below. The first may take its purchase limit from this level. The second
    // admits a category 3 row only with a price of at least 1 and a level at most four ahead: at
    // VIP 2, a level 6 package is listed and a level 7 one is not.
    const int32_t vipLevel = m_pCommData->m_stProfile.vip.vipLvl;
    if (row.limitType == 2) {
        const int32_t limit =
            row.limitByVip == 1 ? m_pCommData->getVipItemSaleCount(row.saleId, vipLevel) : row.buyLimit;
        // With a limit of 3, a row bought twice stays and one bought three times goes. A limit of
        // 0 hides the row even when nothing was bought, since 0 >= 0.
        if (shops::boughtOf(*m_pCommData, row.saleId) >= limit)
            return false;
    }
    // VIP levels are the server's: the look-ahead is added in 64 bits.
    if (row.category == 3 && (row.price < 1 || row.vipLevel > static_cast<int64_t>(vipLevel) + shops::kVipLookAhead))
        return false;
    return true;
}

// Deletes the cells and takes them off the list together. buildList relies on m_vCells being empty
// afterwards, because its size gives the next insert position. Pointers to cells must not be kept
// across a redraw.
void ShopScene::clearList() {
    if (m_pSaleList != nullptr)
        deleteAllListItem(*m_pSaleList, m_vCells);
}

// Rebuilds the cells of m_nShownTab from the whole sale table, so refreshInfo has to set the tab
// before calling it.
void ShopScene::buildList() {
    clearList();
    std::map<int32_t, ORVL::TSaleItemCF> table;
    m_pCommData->getSaleCf(table);
    std::vector<ORVL::TSaleItemCF> rows;
    rows.reserve(table.size());
    for (const auto& entry : table)
        rows.push_back(entry.second);
    // The rows enter in ascending map key order, and the stable sort keeps that order between rows
    // that sortByRitht ranks equal.
    std::stable_sort(rows.begin(), rows.end(), sortByRitht);
    // Read once, so that all rows are judged against the same moment.
    const int64_t now = m_pCommData->getServerNow();
    int focus = 0;
    for (const ORVL::TSaleItemCF& row : rows) {
        if (!listed(m_nShownTab, row, now))
            continue;
        const int at = static_cast<int>(m_vCells.size());
        if (m_nFocusSaleId != 0 && row.saleId == m_nFocusSaleId) {
            // The focus is used once: cleared here, it can't pull the list back on later redraws.
            // If the sale isn't listed now, the id stays and a later build may still find it.
            m_nFocusSaleId = 0;
            focus = at;
        }
        auto* cell = new ShopItem(getProject(), this);
        cell->setData(row);
        cell->setActionListener(this);
        m_vCells.push_back(cell);
        m_pSaleList->insertListItem(cell, at);
    }
    if (focus >= 1 && !m_vCells.empty()) {
        const int64_t w = m_vCells.front()->getWidth();
        // The focused cell goes to the left edge, but not past the end of the list. With cells 100
        // wide, 10 of them and a list 300 wide, focus 8 gives min(800, 700) = 700. Two cells with
        // focus 1 give min(100, -100) = -100, which the next line raises to 0.
        const int64_t x =
            std::min<int64_t>(focus * w, static_cast<int64_t>(m_vCells.size()) * w - m_pSaleList->getWidth());
        m_pSaleList->setViewPortX(static_cast<int>(std::max<int64_t>(x, 0)));
    }
    m_pSaleList->updateView();
}

// Handles a tap inside a cell; anything but the buy sprite is left unhandled.
bool ShopScene::cellAction(ShopItem& cell, CSprite* touched) {
    if (touched == nullptr || touched->m_nType != ShopItem::kBuySprite)
        return false;
    // Subtracted in 64 bits, so extreme counts can't overflow. With a limit of 5, four bought
    // leaves 1 and opens the confirm panel, while five bought leaves 0 and shows the sold-out
    // toast. Here a cell limit of 0 means no limit.
    const int64_t left = static_cast<int64_t>(cell.m_nLimit) - shops::boughtOf(*m_pCommData, cell.m_stSaleItem.saleId);
    if (cell.m_nLimit == 0 || left >= 1)
        m_pConfirmPanel->show(cell.m_stSaleItem);
    else
        Toast::show(shops::kSoldOut, false, shops::kToastSeconds, 0.0f);
    return true;
}

// The item tells where a tap came from: null for the back button, the scene for its own layout
// sprites, otherwise a cell or the open-box panel. The base class gets it first and may consume
// it.
bool ShopScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* touched = dynamic_cast<CSprite*>(source);
    if (item == nullptr) {
        if (touched == nullptr || touched->getIntValue(0) != kBackSprite)
            return false;
        playClickSound();
        SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    if (item == this) {
        if (touched == nullptr)
            return false;
        switch (touched->m_nType) {
        case kItemsTabSprite:
            // The scroll position is reset before refreshInfo, so tapping a tab starts at the left
            // even when its list is not rebuilt.
            m_pSaleList->setViewPortX(0);
            refreshInfo(SHOP_TAB_ITEMS, false);
            return true;
        case kPackagesTabSprite:
            m_pSaleList->setViewPortX(0);
            refreshInfo(SHOP_TAB_PACKAGES, false);
            return true;
        case kRecruitTabSprite:
            m_pSaleList->setViewPortX(0);
            refreshInfo(SHOP_TAB_RECRUIT, false);
            return true;
        case kHonourHelpSprite:
            if (m_pHonourPrompt == nullptr)
                m_pHonourPrompt = new IntegralPromptPanel(this);
            m_pHonourPrompt->show();
            return true;
        case kVipSprite: {
            TScenePara para;
            para.arg = 1;
            SceneManager::getInstance()->showScene(SCENE_VIP, &para, true);
            return true;
        }
        default:
            return false;
        }
    }
    if (auto* cell = dynamic_cast<ShopItem*>(item))
        return cellAction(*cell, touched);
    if (m_pOpenBoxPanel != nullptr && item == m_pOpenBoxPanel) {
        // Only the two close sprites act, but every tap on this panel counts as handled.
        if (touched != nullptr && (touched->m_nType == OpenBoxRetPanel::kCloseSprite ||
                                   touched->m_nType == OpenBoxRetPanel::kCornerCloseSprite)) {
            playClickSound();
            m_pOpenBoxPanel->hide();
        }
        return true;
    }
    return false;
}

// Handles successful replies only, as execute has already dealt with the failed ones. After the
// scene's own work, the reply also goes to the recruit panel if that is visible, and the panel's
// answer decides whether it counts as consumed.
bool ShopScene::replyAction(TTransNotify& notify) {
    switch (notify.cmd) {
    case CMD_ADD_ITEM:
        m_pRecruitPanel->refresh();
        if (m_pStoryPlay != nullptr)
            m_pStoryPlay->doStory(kStoryAfterGrant, 1);
        break;
    case CMD_BUY_STATUS:
        // The time is stamped only here, on success; a failed status reply never gets this far.
        updateRefreshTime(*m_pCommData, REFRESH_BUY_STATUS);
        refreshInfo(m_nShownTab, true);
        break;
    case CMD_BUY_ITEM: {
        const ORVL::TSaleItemCF pending = m_pCommData->m_stPendingSaleItem;
        // A package opens the bag detail with its contents and the count bought, in place of the
        // toast. The pending row is cleared even when its packet is not in the configuration.
        if (shops::isPackage(pending)) {
            const auto& packets = m_pCommData->m_stConfData.packetInfos;
            const auto it = packets.find(pending.itemId);
            if (it != packets.end())
                m_pBagDetail->show(it->second, m_pCommData->m_nPendingBuyCount);
            else
                appLog("ShopScene: no packet %d for the package bought\n", pending.itemId);
            m_pCommData->m_stPendingSaleItem = ORVL::TSaleItemCF();
        } else {
            Toast::show(shops::kBought, false, shops::kToastSeconds, 0.0f);
        }
        // Forced because the tab is the same while the balances and purchase counts behind it may
        // have changed.
        refreshInfo(m_nShownTab, true);
        break;
    }
    default:
        break;
    }
    return m_pRecruitPanel->isVisible() && m_pRecruitPanel->execute(EVENT_NET_REPLY, &notify);
}

bool ShopScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    // An error code ends here with a dialog and counts as consumed, so neither replyAction nor the
    // recruit panel sees a failed reply.
    if (notify->code != 0) {
        showErrorDialog(notify->code);
        return true;
    }
    return replyAction(*notify);
}

void ShopScene::onRequestBuyStatus() {
    ORVL::TQueryUserBuyStatusParamIn in;
    queueSceneRequest(*this, CMD_BUY_STATUS, in, true, false);
}

// Builds the request body itself and adds it straight to the transfer queue, unlike the scene's
// other requests, which go through queueSceneRequest. Without a queue or a body it logs and gives
// up, and the caller goes on regardless.
void ShopScene::sendGetMsg() {
    if (m_pCommData->m_pProtocolData == nullptr || m_pProtocolTransfer == nullptr) {
        appLog("ShopScene: no request queue; the world messages are not fetched\n");
        return;
    }
    const std::string body = m_pCommData->m_pProtocolData->genRequestLoadWorldMsg(
        CMD_LOAD_WORLD_MSG, std::to_string(m_pCommData->m_stLoginParam.uid), 0, shops::kWorldMsgCount);
    if (body.empty()) {
        appLog("ShopScene: the world message request could not be built\n");
        return;
    }
    m_pProtocolTransfer->addTask(body, CMD_LOAD_WORLD_MSG, false, false);
}

// Turns the world messages already held into display lines, keeping those whose template has the
// given kind. A message with no template, or whose text can't be generated, is skipped, so the
// result may be empty.
std::vector<std::string> ShopScene::worldMsgLines(int32_t kind) const {
    std::vector<std::string> lines;
    const std::map<std::string, std::string> noRefs;
    for (const ORVL::TWorldMsg& msg : m_pCommData->m_vWorldMsgs) {
        ORVL::TTitleTemplateCF tmpl;
        if (m_pConfigManager->getMsgTitleTemplateCF(msg.templateId, tmpl) != 0 || tmpl.kind != kind)
            continue;
        std::string text;
        if (GenMsg(noRefs, msg.params, tmpl.title, text) == 0)
            lines.push_back(text);
    }
    return lines;
}

void ShopScene::showOpenBox(const std::vector<ORVL::TAwardCF>& awards) {
    // The balances and the recruit panel are refreshed before the empty check, so a draw without
    // awards still updates them.
    showBalances();
    if (m_pRecruitPanel->isVisible())
        m_pRecruitPanel->refresh();
    if (awards.empty())
        return;
    if (m_pOpenBoxPanel == nullptr) {
        m_pOpenBoxPanel = new OpenBoxRetPanel(this);
        // With the scene as listener, the panel's taps arrive in itemAction with the panel as
        // item, which is how its close sprites work.
        m_pOpenBoxPanel->setActionListener(this);
    }
    m_pOpenBoxPanel->setMsg(worldMsgLines(shops::kOpenBoxMsgKind));
    // The lines shown now were taken from the messages already held; this request doesn't hold up
    // the panel.
    sendGetMsg();
    m_pOpenBoxPanel->show(awards.front(), true);
}

void ShopScene::showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards) {
    showBalances();
    if (m_pAwardPanel == nullptr)
        m_pAwardPanel = new CCommAwardPanel(this, shops::kAwardTitle, true);
    // The panel is reused, so the last draw's awards are destroyed before the new ones are added.
    m_pAwardPanel->clearAndDestroyItems();
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
    // Releases one input lock as the awards appear; the test keeps the count from going below
    // zero.
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
}

void ShopScene::showShopOpenBoxRetPanel() {
    if (m_pBoxMsgPanel == nullptr)
        m_pBoxMsgPanel = new ShopOpenBoxRetPanel(this);
    const std::vector<std::string> lines = worldMsgLines(shops::kBoxMsgKind);
    // With no lines the panel stays closed, though it has been made and is kept for the next time.
    if (lines.empty())
        return;
    m_pBoxMsgPanel->setMsg(lines);
    m_pBoxMsgPanel->show();
}

// Both story draws share this parameter type and differ only in the command; they are sent as not
// free.
void ShopScene::storyRequest(int cmd) {
    ORVL::TTenLotterySoulParamIn in;
    in.free = false;
    queueSceneRequest(*this, cmd, in, true, false);
}

void ShopScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    // Tag 4 marks the group's last step; tag 3 says what follows it.
    if (group.triggerCode != 1)
        return;
    switch (group.triggerType) {
    case 1: {
        // What is granted is the server's decision; this names the story's grant.
        ORVL::TAddItemByClientParamIn in;
        in.itemId = kStoryItemId;
        in.count = kStoryItemCount;
        in.extraText = "";
        // The reply comes back to replyAction, which plays kStoryAfterGrant, so the story goes on
        // only if the server accepts the grant.
        queueSceneRequest(*this, CMD_ADD_ITEM, in, true, false);
        break;
    }
    case 2: {
        TScenePara para;
        para.mode = shops::kSoulStoryMode;
        SceneManager::getInstance()->showScene(SCENE_SOUL, &para, false);
        break;
    }
    case 3:
        storyRequest(CMD_NEW_LOTTERY_SOUL_3);
        break;
    case 11:
        storyRequest(CMD_NEW_LOTTERY_SOUL_2);
        break;
    default:
        break;
    }
}

// Closing a pop-up can move the story on. The recruit panel is told about the open-box panel
// first, and the story follows only if a player exists.
void ShopScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    if (c == nullptr || m_bDestroying)
        return;
    if (m_pOpenBoxPanel != nullptr && c == m_pOpenBoxPanel) {
        if (m_pRecruitPanel->isVisible())
            m_pRecruitPanel->notifyPopComponentRemoved(c);
        if (m_pStoryPlay == nullptr)
            return;
        const auto& acts = m_pCommData->m_stProfile.lotteryActs;
        const auto it = acts.find(ORVL::LOTTERY_SOUL_TEN_THOUSAND);
        // A nonzero guarantee count stops the story here; a missing entry counts like zero and
        // lets kStoryAfterBox play.
        if (it != acts.end() && it->second.guaranteeCount != 0)
            return;
        m_pStoryPlay->doStory(kStoryAfterBox, 1);
    } else if (dynamic_cast<StoryDialogPanel*>(c) != nullptr) {
        if (m_pStoryPlay != nullptr)
            m_pStoryPlay->doStory(0, 0);
    }
}

} // namespace tessel
