/*
 * Builds, fills and tears down the children that concrete banners share, and switches between
 * whole banners by name. A banner loads its studio scene first, then asks for its list and tip
 * mark, which are placed from that scene's layout. Showing a banner clears and refills its list.
 * The tiles stand both in the list and in m_vTiles, whose size is also the next insert position,
 * so one banner can serve one list.
 */
#include "CVipBanner.h"

#include <algorithm>

#include "CABase.h"
#include "CAction.h"
#include "CItemNoNameComponent.h"
#include "CSprite.h"
#include "ChargeWin.h"
#include "CommData.h"
#include "ConfItems.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ScrollList.h"
#include "VIPScene.h"
#include "XAPPNode.h"

namespace tessel {

CVipBannerBaseWin::CVipBannerBaseWin(CProject* project, ChargeWin* chargeWin, VIPScene* scene)
    : m_pChargeWin(chargeWin), m_pScene(scene) {
    setProject(project);
}

CVipBannerBaseWin::~CVipBannerBaseWin() {
    // Derived destructors run first, so CVipFirstInBannerWin has already deleted its tiles when
    // this static call is made.
    CItemNoNameComponent::destroyItemPanels();
}

bool CVipBannerBaseWin::gotoSeeVipItemAction(XAPPNode*, XAPPNode*) {
    // ChargeWin passes a null scene when its own scene is no VipChargeOwner; the click then does
    // nothing but still returns true.
    if (m_pScene != nullptr)
        static_cast<VipChargeOwner*>(m_pScene)->showVipScene();
    return true;
}

CAction* CVipBannerBaseWin::makeButtonAndTipMark(int sceneId) {
    // Null if the element is missing or no CSprite; the mark is still made then, but stays at its
    // initial position.
    auto* button = dynamic_cast<CSprite*>(panelSceneSprite(*this, sceneId, kButtonSprite));
    if (button != nullptr)
        button->registerItemActionCallback(this, itemaction_selector(CVipBannerBaseWin::gotoSeeVipItemAction));
    CAction* mark = copyProjectAction(getProject(), kTipMarkObject, 0);
    if (mark == nullptr)
        return nullptr;
    if (button != nullptr)
        mark->setPosition(button->getX() + kTipMarkShift, button->getY());
    mark->setFocusable(false);
    mark->setVisible(false);
    mark->setShowPriority(kTipMarkPriority);
    append(mark);
    return mark;
}

ScrollList* CVipBannerBaseWin::makeItemList(int sceneId, int place) {
    auto* list = new ScrollList();
    // Without the layout element the list is still appended and returned, only with no bounds set.
    if (CABase* area = panelLayoutBase(*this, sceneId, 0, place))
        list->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(list);
    return list;
}

void CVipBannerBaseWin::clearItemList(ScrollList* list) {
    if (list != nullptr)
        deleteAllListItem(*list, m_vTiles);
}

void CVipBannerBaseWin::fillItemList(ScrollList* list, const std::vector<int32_t>& packageIds) {
    const CommData* data = panelCommData();
    if (list == nullptr || data == nullptr)
        return;
    for (int32_t id : packageIds) {
        auto packet = data->m_stConfData.packetInfos.find(id);
        if (packet == data->m_stConfData.packetInfos.end())
            continue;
        // Sorted on a copy, because the configuration is shared and const.
        std::vector<ORVL::TPacketItemCF> rows = packet->second.items;
        // Rows with equal param3 keep their table order; values 1, 5, 3 come out as 5, 3, 1.
        std::stable_sort(rows.begin(), rows.end(), [](const ORVL::TPacketItemCF& a, const ORVL::TPacketItemCF& b) {
            return a.param3 > b.param3;
        });
        for (const ORVL::TPacketItemCF& row : rows) {
            auto* tile = new CItemNoNameComponent(m_pScene);
            tile->setSize(kTileWidth, tile->getHeight());
            tile->bindData(row.item, row.count);
            // The position counts on across packages: after a package of three tiles the next one
            // starts at 3.
            list->insertListItem(tile, static_cast<int>(m_vTiles.size()));
            m_vTiles.push_back(tile);
        }
    }
}

// The tiles go before the list that holds them. The caller's pointer is nulled, so a second call
// does nothing.
void CVipBannerBaseWin::deleteItemList(ScrollList*& list) {
    clearItemList(list);
    if (list == nullptr)
        return;
    remove(list);
    delete list;
    list = nullptr;
}

void CVipBannerBaseWin::deleteTipMark(CAction*& mark) {
    if (mark == nullptr)
        return;
    remove(mark);
    delete mark;
    mark = nullptr;
}

CVipBanner::~CVipBanner() {
    // Each banner leaves the child list before it is deleted, so the base destructor meets no
    // dangling child.
    for (auto& entry : m_mapBanners) {
        remove(entry.second);
        delete entry.second;
    }
    m_mapBanners.clear();
}

bool CVipBanner::isHasAddIn(const std::string& name) const {
    return !name.empty() && m_mapBanners.find(name) == m_mapBanners.end();
}

void CVipBanner::addUniqueBanners(const std::string& name, CVipBannerBaseWin* banner) {
    // A refused banner stays with the caller, so ChargeWin asks isHasAddIn before it builds one.
    if (banner == nullptr || !isHasAddIn(name))
        return;
    m_mapBanners[name] = banner;
    append(banner);
}

void CVipBanner::showBanners(const std::string& name) {
    auto shown = m_mapBanners.find(name);
    if (shown == m_mapBanners.end())
        return;
    shown->second->showBanner();
    for (auto& entry : m_mapBanners) {
        if (entry.second != shown->second)
            entry.second->hideBanner();
    }
}

} // namespace tessel
