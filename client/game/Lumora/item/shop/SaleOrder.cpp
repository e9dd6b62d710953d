#include "SaleOrder.h"

#include "ConfShop.h"

namespace tessel {

bool sortByRitht(const ORVL::TSaleItemCF& a, const ORVL::TSaleItemCF& b) {
    // A comparison, never a difference: weights at the int32 ends would wrap.
    return b.sortWeight < a.sortWeight;
}

} // namespace tessel
