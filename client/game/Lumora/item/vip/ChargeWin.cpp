/*
 * Rebuilds the charge tab from the player model: refresh drops the old cells, picks the banner by
 * whether the player has charged before, then inserts the new cells. The cells are new each time,
 * while the banner strip and each kind of banner are made on first use and kept. m_vCells holds
 * the cells in list order and is what the teardown works from.
 */
#include "ChargeWin.h"

#include "CABase.h"
#include "CVipActiveBannerWin.h"
#include "CVipBanner.h"
#include "CVipFirstInBannerWin.h"
#include "ChargeItem.h"
#include "CommData.h"
#include "ConfActivities.h"
#include "ListTeardown.h"
#include "LoginMsg.h"
#include "PanelLayout.h"
#include "ScrollList.h"
#include "VIPScene.h"

namespace tessel {

ChargeWin::ChargeWin(StudioWindow* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    setActionListener(scene);
    m_bClickable = true;
    m_pOfferList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListPlace))
        m_pOfferList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pOfferList);
    // Comes last because refresh inserts into the offer list.
    refresh();
}

ChargeWin::~ChargeWin() {
    // Cells are deleted while their list still exists, then the list itself.
    clearResource();
    remove(m_pOfferList);
    delete m_pOfferList;
    if (m_pBanner != nullptr) {
        remove(m_pBanner);
        delete m_pBanner;
    }
}

void ChargeWin::clearResource() {
    if (m_pOfferList != nullptr)
        deleteAllListItem(*m_pOfferList, m_vCells);
}

void ChargeWin::refresh() {
    clearResource();
    const CommData* data = panelCommData();
    if (data == nullptr)
        return;
    showVipBanner(data->m_stLoginData.firstChargeTime != 0 ? VIP_BANNER_NORMAL_IN : VIP_BANNER_FIRST_IN);
    const std::map<int32_t, int32_t>& counts = data->m_stLoginData.chargeCounts;
    const std::vector<ORVL::TChargeCF>& offers = data->m_stConfData.charges;
    for (size_t i = 0; i < offers.size(); ++i) {
        const ORVL::TChargeCF& row = offers[i];
        // Charges are counted by gold amount, so two offers of the same amount share one state.
        const bool neverCharged = counts.find(row.goldAmount) == counts.end();
        const bool doubled = neverCharged && row.doubleMark > 0;
        auto* cell = new ChargeItem(m_pScene, static_cast<int>(i), doubled, CHARGE_ITEM_OFFER);
        cell->setChargeData(row, neverCharged);
        m_pOfferList->insertListItem(cell, static_cast<int>(i));
        m_vCells.push_back(cell);
    }
    if (data->getPlatformID() != kNoFreeAmountPlatform) {
        auto* cell = new ChargeItem(m_pScene, 0, false, CHARGE_ITEM_FREE_AMOUNT);
        // The cell count as position puts this cell last: after six offers it goes to position 6.
        m_pOfferList->insertListItem(cell, static_cast<int>(m_vCells.size()));
        m_vCells.push_back(cell);
    }
    m_pOfferList->updateView();
}

bool ChargeWin::itemAction(Component*, Component* source) {
    // True just for a source that is itself a ChargeWin; a click from a cell gives false.
    return dynamic_cast<ChargeWin*>(source) != nullptr;
}

void ChargeWin::showVipBanner(VipBannerType type) {
    if (m_pBanner == nullptr) {
        m_pBanner = new CVipBanner();
        m_pBanner->setPosition(kBannerX, kBannerY);
        m_pBanner->setSize(kBannerWidth, kBannerHeight);
        append(m_pBanner);
    }
    m_pBanner->setVisible(true);
    const std::string name = type != VIP_BANNER_FIRST_IN ? CVipActiveBannerWin::kName : CVipFirstInBannerWin::kName;
    if (m_pBanner->isHasAddIn(name)) {
        // The owner's type is asked through the interface, so this library needs
        // nothing of the VIP scene's own code.
        auto* owner = dynamic_cast<VipChargeOwner*>(m_pScene);
        // This downcast is unchecked, so it holds only while a scene that implements
        // VipChargeOwner is a VIPScene.
        VIPScene* scene = owner != nullptr ? static_cast<VIPScene*>(owner) : nullptr;
        CVipBannerBaseWin* banner = nullptr;
        if (type != VIP_BANNER_FIRST_IN)
            banner = new CVipActiveBannerWin(getProject(), this, scene);
        else
            banner = new CVipFirstInBannerWin(getProject(), this, scene);
        // From here the strip owns the banner and deletes it.
        m_pBanner->addUniqueBanners(name, banner);
    }
    // Runs for an existing banner too, which is how its tiles and tip mark get renewed on each
    // refresh.
    m_pBanner->showBanners(name);
}

} // namespace tessel
