// The order of the item shop's sale rows: larger sortWeight first. The shop
// sorts the zone's sale table with it before filtering; rows of equal weight
// keep no defined order. Main thread only.
#pragma once

namespace ORVL {
struct TSaleItemCF;
}

namespace tessel {

// True when b's sortWeight is below a's: a strict weak order for std::sort.
bool sortByRitht(const ORVL::TSaleItemCF& a, const ORVL::TSaleItemCF& b);

} // namespace tessel
