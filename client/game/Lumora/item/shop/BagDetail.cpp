#include "BagDetail.h"

#include <string>

namespace tessel {

void BagDetail::show(const ORVL::TPacketInfoCF& package, int mode) {
    m_stPackage = package;
    m_nMode = mode;
    record("show(" + std::to_string(package.item.itemId) + ", " + std::to_string(mode) + ")");
    open();
}

} // namespace tessel
