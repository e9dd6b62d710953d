/*
 * Records each call as text such as "execute(5, 81)", writing command 0 for a null payload, and
 * leaves every reply unconsumed.
 */
#include "ShopLeast.h"

#include <string>

#include "ProtocolTransfer.h"

namespace tessel {

bool CWeekMonthPanel::execute(int event, void* payload) {
    const auto* notify = static_cast<const TTransNotify*>(payload);
    record("execute(" + std::to_string(event) + ", " + std::to_string(notify != nullptr ? notify->cmd : 0) + ")");
    return false;
}

} // namespace tessel
