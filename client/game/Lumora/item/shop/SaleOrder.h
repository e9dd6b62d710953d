// The order of the item shop's sale rows: larger sortWeight first. The shop
// sorts the zone's sale table with it before filtering; rows of equal weight
// keep no defined order. And the VIP hint both sale rows show (the shop's and
// the limited sale's). Main thread only.
#pragma once

#include <cstdint>

namespace ORVL {
struct TSaleItemCF;
}

namespace tessel {

class CommData;

// True when b's sortWeight is below a's: a strict weak order for std::sort.
bool sortByRitht(const ORVL::TSaleItemCF& a, const ORVL::TSaleItemCF& b);

// The first VIP level whose daily count for the sale exceeds the player's own,
// and how many more it allows (clamped to the int32 range); false when none does.
bool nextVipSaleCount(const CommData& data, int32_t saleId, int& count, int& vipLevel);

// The icon frame a sale row shows: its item's when the item is configured, else
// the row's own; and whether the row sells a package (goods kinds 2 and 3),
// whose icon opens its contents.
int saleIconFrame(const CommData* data, const ORVL::TSaleItemCF& row);
bool isSalePackage(const ORVL::TSaleItemCF& row);

} // namespace tessel
