#include "EventLeast.h"

#include <string>

#include "LeastForms.h"

namespace tessel {

namespace {
bool withArgument(const std::string& name, int32_t argument) {
    const bool byName = LeastCheck::answer(name) != 0;
    return LeastCheck::answer(name + ":" + std::to_string(argument)) != 0 || byName;
}
} // namespace

bool CExchangeActive::checkCostNeedTip(ExchangeActiveType type) {
    return withArgument("CExchangeActive::checkCostNeedTip", type);
}

bool CExchangeActive::checkShow(int32_t kind) {
    return withArgument("CExchangeActive::checkShow", kind);
}

bool CExchangeActive::checkYTTXShow(int32_t kind) {
    return withArgument("CExchangeActive::checkYTTXShow", kind);
}

bool CExchangeActive::checkCostItemGetAwardShow() {
    return LeastCheck::answer("CExchangeActive::checkCostItemGetAwardShow") != 0;
}

} // namespace tessel
