#include "ChargeChannels.h"

#include <nlohmann/json.hpp>

#include "ChargeAliPay.h"
#include "ChargeProfileItem.h"
#include "ChargeTenPay.h"
#include "ChargeYeePay.h"
#include "app_os.h"

std::vector<std::shared_ptr<ChargeMethod>> chargeSupportedMethods() {
    return {std::make_shared<ChargeAliPay>(), std::make_shared<ChargeTenPay>(), std::make_shared<ChargeYeePay>()};
}

void chargeOfferedItems(const nlohmann::json& result, const std::vector<std::shared_ptr<ChargeMethod>>& methods,
                        std::vector<std::shared_ptr<ChargeProfileItem>>& items,
                        std::vector<std::shared_ptr<ChargeProfileItem>>& offered) {
    items.clear();
    offered.clear();
    if (!result.is_array()) {
        if (!result.is_null())
            appLog("sdk: the payment profile's result is not an array");
        return;
    }
    for (const nlohmann::json& entry : result) {
        std::shared_ptr<ChargeProfileItem> item = ChargeProfileItem::initWithContent(entry);
        if (!item)
            continue;
        items.push_back(item);
        for (const std::shared_ptr<ChargeMethod>& method : methods) {
            if (method->methodId == item->identifier) {
                item->payMethod = method;
                offered.push_back(item);
                break;
            }
        }
    }
}
