/*
 * Refills the first-charge tiles from the configuration at each showing and sets the tip mark from
 * the player's VIP level and the gifts already taken. Hiding only turns visibility off, so the old
 * tiles stay until the next showing.
 */
#include "CVipFirstInBannerWin.h"

#include "CAction.h"
#include "CommData.h"
#include "ConfShop.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "ScrollList.h"

namespace tessel {

CVipFirstInBannerWin::CVipFirstInBannerWin(CProject* project, ChargeWin* chargeWin, VIPScene* scene)
    : CVipBannerBaseWin(project, chargeWin, scene) {
    // The scene comes first, since the list and the button are looked up in its layout.
    loadMapScene(kStudioScene);
    m_pItemList = makeItemList(kStudioScene, kListPlace);
    m_pTipMark = makeButtonAndTipMark(kStudioScene);
}

CVipFirstInBannerWin::~CVipFirstInBannerWin() {
    deleteItemList(m_pItemList);
    deleteTipMark(m_pTipMark);
}

void CVipFirstInBannerWin::showBanner() {
    setVisible(true);
    clearItemList(m_pItemList);
    // Without a model or a first-charge entry the list stays empty.
    if (const CommData* data = panelCommData()) {
        auto found = data->m_stConfData.vipItemLists.find(kFirstChargeKey);
        if (found != data->m_stConfData.vipItemLists.end())
            fillItemList(m_pItemList, found->second);
    }
    if (m_pTipMark != nullptr)
        m_pTipMark->setVisible(checkVipTip());
}

void CVipFirstInBannerWin::hideBanner() {
    setVisible(false);
}

bool CVipFirstInBannerWin::checkVipTip() {
    const CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    const int32_t level = data->m_stProfile.vip.vipLvl;
    for (const ORVL::TVipPrivilegeCF& row : data->m_stConfData.vipPrivileges) {
        // At level 2 the rows for 0, 1 and 2 count; one untaken free package among them is enough.
        if (row.vipLevel > level)
            continue;
        ORVL::TSaleItemCF free;
        if (data->getVipSaleItemCF(row.vipLevel, true, free) != 0 && !data->hadGetVipGift(free.saleId))
            return true;
    }
    return false;
}

} // namespace tessel
