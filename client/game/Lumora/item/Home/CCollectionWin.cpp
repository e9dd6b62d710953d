/*
 * Runs a pop-up grid of icons and defines the four icons made for it. An icon owns a picture and a
 * second part, mostly a dot, and its updateItem sets them from player data and activity checks.
 * The window owns its icons through m_mapIcons, while the page only lays them out and must let go
 * of them before it is deleted. Adding, showing or hiding icons changes m_nCollectionNums and
 * leads to reBuildPage, which sizes the window and makes a new page. openWin refreshes the visible
 * icons before they are used.
 */
#include "CCollectionWin.h"

#include <algorithm>

#include "CAction.h"
#include "CBuisinessScene.h"
#include "CExchangeActive.h"
#include "CSprite.h"
#include "CWonderfulAnnounceScene.h"
#include "CommData.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "CCostActiveScene.h"
#include "LimitedPackageScene.h"
#include "ORVLDef.h"
#include "Page.h"
#include "PanelLayout.h"
#include "SystemManager.h"
#include "TurntableScene2.h"

namespace tessel {

namespace {

const int kSevenDayWindow = 10;
// Status 1 raises the dot, and status 2 no longer counts towards showing the icon: tasks at 2 and
// 0 give an icon without a dot, and with all tasks at 2 checkIconShow is false.
const int kTaskDone = 1;
const int kTaskTaken = 2;
const float kCardScale = 0.8f;

// The seven-day tasks are listed for ten days from the local midnight of their start.
bool sevenDayWindowOpen(const CommData& data) {
    return getLeftTime(kSevenDayWindow, data.m_stProfile.userTask.startTime, data.getServerNow()) > 0;
}

void placeBeside(Component* tip, Component* picture) {
    // Reads the picture's position, so the picture must be placed first: with it at (4, 10) the
    // dot goes to (8, 15).
    if (tip != nullptr && picture != nullptr)
        tip->setPosition(picture->getX() + 4, picture->getY() + 5);
}

} // namespace

// ---- CCollectionBase

CCollectionBase::~CCollectionBase() {
    replaceParts(nullptr, nullptr);
}

// Takes ownership of both parts and deletes the ones held before. A part that is already held must
// not be passed in again, as it would be deleted and then appended. Nulls just empty the icon.
void CCollectionBase::replaceParts(Component* picture, Component* tip) {
    for (Component* old : {m_pBgSprite, m_pTipSprite}) {
        if (old != nullptr) {
            remove(old);
            delete old;
        }
    }
    m_pBgSprite = picture;
    m_pTipSprite = tip;
    for (Component* part : {picture, tip}) {
        if (part != nullptr)
            append(part);
    }
}

// ---- the four icons

void CCollectionSevenTask::setBgSprite(CSprite* picture, CSprite* dot) {
    if (picture != nullptr)
        picture->setPosition(4, 10);
    placeBeside(dot, picture);
    replaceParts(picture, dot);
}

void CCollectionSevenTask::updateItem() {
    if (m_pTipSprite != nullptr)
        m_pTipSprite->setVisible(checkSevenDayTaskTip());
}

bool CCollectionSevenTask::checkSevenDayTaskTip() {
    CommData* data = panelCommData();
    if (data == nullptr || !sevenDayWindowOpen(*data))
        return false;
    for (const ORVL::TTaskDb& task : data->m_stProfile.userTask.tasks) {
        if (task.status == kTaskDone)
            return true;
    }
    return false;
}

bool CCollectionSevenTask::checkIconShow() {
    CommData* data = panelCommData();
    if (data == nullptr || !sevenDayWindowOpen(*data))
        return false;
    for (const ORVL::TTaskDb& task : data->m_stProfile.userTask.tasks) {
        if (task.status != kTaskTaken)
            return true;
    }
    return false;
}

void CCollectionLoginAward::setBgSprite(CSprite* picture, CSprite* dot) {
    if (picture != nullptr)
        picture->setPosition(4, 7);
    placeBeside(dot, picture);
    replaceParts(picture, dot);
}

void CCollectionLoginAward::updateItem() {
    if (m_pTipSprite != nullptr)
        m_pTipSprite->setVisible(checkLoginGiftNeedTip());
    CommData* data = panelCommData();
    const bool passed = data != nullptr && data->isPassedMap(1, 6);
    if (auto* picture = dynamic_cast<CSprite*>(m_pBgSprite)) {
        picture->SetSubIndex(passed ? 0 : 2);
        picture->m_bPressEffect = passed;
    }
}

bool CCollectionLoginAward::checkLoginGiftNeedTip() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr || !data->isPassedMap(1, 6) ||
        !config->checkOpen(ORVLDef::LOGIN_BAG_OPEN_LV, false))
        return false;
    return data->checkNewLoginGift() || data->checkNewLvlGift();
}

// The second part is an alternative to the picture here, not a dot on it, so it gets a place of
// its own; updateItem shows one and hides the other.
void CCollectionCard::setBgSprite(CSprite* picture, CSprite* second) {
    if (picture != nullptr) {
        picture->setPosition(11, 20);
        picture->setScale(kCardScale);
    }
    if (second != nullptr)
        second->setPosition(5, 10);
    replaceParts(picture, second);
}

void CCollectionCard::updateItem() {
    const bool take = checkSuperCardNeedTip();
    m_nIconStatus = take ? 0 : 1;
    if (m_pBgSprite != nullptr)
        m_pBgSprite->setVisible(take);
    if (m_pTipSprite != nullptr)
        m_pTipSprite->setVisible(!take);
}

bool CCollectionCard::checkSuperCardNeedTip() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    const ORVL::TVIPCardDb& card = data->m_stLoginData.vipCard;
    const int32_t now = data->getServerNow();
    // Both ends of the card's time count. The last draw is compared by day in zone 8, so what
    // matters is a new date there and not 24 hours passed.
    return now >= card.beginTime && now <= card.endTime && !sameDayAtZone8(card.lastDrawTime, now);
}

void CCollectionWonderActive::setBgSprite(CSprite* picture, CAction* dot) {
    if (picture != nullptr)
        picture->setPosition(7, 9);
    if (dot != nullptr) {
        dot->setFocusable(false);
        dot->setVisible(false);
    }
    placeBeside(dot, picture);
    replaceParts(picture, dot);
}

void CCollectionWonderActive::updateItem() {
    if (m_pTipSprite != nullptr)
        m_pTipSprite->setVisible(checkWonderActiveNeedTip());
}

bool CCollectionWonderActive::checkWonderActiveNeedTip() {
    if (CWonderfulAnnounceScene::checkActiveAnnounceNeedTip() || TurntableScene2::checkTurnTableNeedTip() ||
        CCostActiveScene::checkCostNeedTip() || LimitedPackageScene::showGetLimitGiftTip() ||
        CExchangeActive::checkCostNeedTip(ITEM_EXCHANGE_ACTIVE) || CExchangeActive::checkCostNeedTip(SCORE_RANK_ACTIVE))
        return true;
    // Kinds 1 to 6 and 8 go through checkShow, while 7 has a check of its own. One hit is enough,
    // and the later checks are then skipped.
    for (int kind = 1; kind <= 6; ++kind) {
        if (CExchangeActive::checkShow(kind))
            return true;
    }
    return CExchangeActive::checkYTTXShow(7) || CExchangeActive::checkShow(8) ||
           CExchangeActive::checkCostItemGetAwardShow();
}

bool CCollectionWonderActive::checkWonderActiveOpen() {
    return CBuisinessScene::checkWonderfulAnnounceSceneOpen() || CBuisinessScene::checkTurnTableOpen() ||
           CBuisinessScene::checkChargeAndConsumeOpen() || CBuisinessScene::checkLimitGiftOpen() ||
           CBuisinessScene::checkExchangeActiveOpen(ITEM_EXCHANGE_ACTIVE) ||
           CBuisinessScene::checkExchangeActiveOpen(SCORE_RANK_ACTIVE);
}

// ---- CCollectionWin

CCollectionWin::CCollectionWin(osize cell, osize gap)
    : m_nGapW(gap.w), m_nGapH(gap.h), m_nCellW(cell.w), m_nCellH(cell.h) {
    setVisible(false);
}

CCollectionWin::~CCollectionWin() {
    if (m_pBgSprite != nullptr) {
        remove(m_pBgSprite);
        delete m_pBgSprite;
    }
    if (m_pPage != nullptr) {
        // The page must release the icons before its own deletion, because the map owns them and
        // they are deleted last.
        m_pPage->removeAllPageItem();
        remove(m_pPage);
        delete m_pPage;
    }
    for (auto& entry : m_mapIcons)
        delete entry.second;
}

void CCollectionWin::setBgSprite(CSprite* sprite) {
    if (m_pBgSprite != nullptr) {
        remove(m_pBgSprite);
        delete m_pBgSprite;
        m_pBgSprite = nullptr;
    }
    if (sprite == nullptr)
        return;
    // The window keeps a copy, so the sprite passed in is not taken over. The copy goes in at
    // index 0, ahead of the page among the children.
    m_pBgSprite = new CSprite(nullptr);
    m_pBgSprite->CopyFrom(sprite);
    m_pBgSprite->setFocusable(false);
    m_pBgSprite->setPosition(0, 0);
    insert(m_pBgSprite, 0);
}

CCollectionBase* CCollectionWin::getIcon(const std::string& key) const {
    auto it = m_mapIcons.find(key);
    return it == m_mapIcons.end() ? nullptr : it->second;
}

void CCollectionWin::addIcons(const std::map<std::string, CCollectionBase*>& icons, bool merge) {
    if (merge) {
        for (const auto& entry : icons) {
            auto it = m_mapIcons.find(entry.first);
            if (it != m_mapIcons.end() && it->second != entry.second)
                delete it->second;
            m_mapIcons[entry.first] = entry.second;
        }
    } else {
        // Whatever the new map does not hold under the same key is deleted. Holding a:X and b:Y
        // and given a:X and c:Z, this deletes Y and keeps X.
        for (auto& entry : m_mapIcons) {
            auto it = icons.find(entry.first);
            if (it == icons.end() || it->second != entry.second)
                delete entry.second;
        }
        m_mapIcons = icons;
    }
    m_nCollectionNums = static_cast<int32_t>(m_mapIcons.size());
    reBuildPage();
}

void CCollectionWin::showOrHideCollectionIcon(const std::string& key, bool show) {
    CCollectionBase* icon = getIcon(key);
    // A request that changes nothing must stop here, or the count below would move without a
    // change in what is shown.
    if (icon == nullptr || icon->isVisible() == show)
        return;
    icon->setVisible(show);
    const int32_t keys = static_cast<int32_t>(m_mapIcons.size());
    m_nCollectionNums = show ? std::min(keys, m_nCollectionNums + 1) : std::max(0, m_nCollectionNums - 1);
    reBuildPage();
}

void CCollectionWin::clearPage() {
    if (m_pPage == nullptr)
        return;
    // The page may be dispatching the touch that caused this: it only lets go of the
    // icons now, and goes at the end of the tick.
    m_pPage->removeAllPageItem();
    remove(m_pPage);
    SystemManager::deleteGC(m_pPage);
    m_pPage = nullptr;
}

void CCollectionWin::reBuildPage() {
    clearPage();
    const int n = m_nCollectionNums;
    // At most five icons stand in a row. For 7 icons, a gap of 10 and a cell of 80, this gives 5
    // columns and 2 rows, a width of 60 + 400 = 460 and a height of 30 + 160 = 190.
    m_nColumns = std::min(n, 5);
    m_nRows = n / 5 + 1;
    const int width = m_nGapW * (m_nColumns + 1) + m_nColumns * m_nCellW;
    const int height = m_nGapH * (n / 5 + 2) + (n / 5 + 1) * m_nCellH;
    setSize(width, height);
    if (m_pBgSprite != nullptr)
        m_pBgSprite->SetSubIndex(n - 1);
    m_pPage = new Page(static_cast<SliderDir>(2), orect(0, 0, width, height));
    m_pPage->setLineNumAndPageMaxSHowNum(m_nColumns, n);
    m_pPage->setLRAndTBDis(m_nGapW, m_nGapH, 0, 0);
    m_pPage->setStartPointAndItemSize(opoint(0, 0), osize(m_nCellW, m_nCellH));
    append(m_pPage);
    // The map is sorted by key, so the keys decide the order in which icons join the page. Hidden
    // icons stay in the map but are not added.
    for (auto& entry : m_mapIcons) {
        CCollectionBase* icon = entry.second;
        if (icon->isVisible())
            m_pPage->addComponent(icon, -1);
    }
    addToFreshRect(0, 0, width, height);
}

// Returns 1 when it opens the window and 0 when it was open already, in which case the icons are
// not refreshed.
int CCollectionWin::openWin() {
    if (isVisible())
        return 0;
    setVisible(true);
    for (auto& entry : m_mapIcons) {
        if (entry.second->isVisible())
            entry.second->updateItem();
    }
    return 1;
}

void CCollectionWin::closeWin() {
    // The page and the icons are kept, so the next openWin has nothing to rebuild.
    setVisible(false);
}

} // namespace tessel
