/*
 * Rules shared by the sale rows: their order, the next VIP level that allows more, the icon frame
 * and the package test. The functions keep no state.
 */
#include "SaleOrder.h"

#include <algorithm>
#include <cstdint>

#include "CommData.h"
#include "ConfItems.h"
#include "ConfShop.h"
#include "TextUtil.h"

namespace tessel {

bool sortByRitht(const ORVL::TSaleItemCF& a, const ORVL::TSaleItemCF& b) {
    // A comparison, never a difference: weights at the int32 ends would wrap.
    return b.sortWeight < a.sortWeight;
}

bool nextVipSaleCount(const CommData& data, int32_t saleId, int& count, int& vipLevel) {
    const int32_t current = data.getVipItemSaleCount(saleId, data.m_stProfile.vip.vipLvl);
    const int levels = static_cast<int>(data.m_stConfData.vipPrivileges.size());
    // With counts 1, 1, 3, 5 and a player at level 0, the scan stops at level 2 and reports 2
    // more. When it finds nothing, count and vipLevel keep the caller's values.
    for (int i = 0; i < levels; ++i) {
        const int32_t n = data.getVipItemSaleCount(saleId, i);
        if (n > current) {
            count = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(n) - current, 0, INT32_MAX));
            vipLevel = i;
            return true;
        }
    }
    return false;
}

int saleIconFrame(const CommData* data, const ORVL::TSaleItemCF& row) {
    ORVL::TItemInfoCF item;
    // The lookup returns 1 when it finds the item.
    const bool known = data != nullptr && data->getItemInbfoCF(row.itemId, item) == 1;
    return TextUtil::strToInt(known ? item.iconId : row.iconId);
}

bool isSalePackage(const ORVL::TSaleItemCF& row) {
    return row.category == 2 || row.category == 3;
}

} // namespace tessel
