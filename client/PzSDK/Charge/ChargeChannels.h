// The channels this client offers, in the payment centre's order: Alipay "6",
// TenPay "23", recharge cards "41". The card network's channel ("27") is not
// offered.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class ChargeMethod;
class ChargeProfileItem;

// A fresh list of the supported channel objects.
std::vector<std::shared_ptr<ChargeMethod>> chargeSupportedMethods();

// The id of the recharge-card channel, whose orders carry the card.
constexpr const char* kChargeCardMethodId = "41";

// The profile reply's "result" into items in the service's order (entries that
// cannot be read dropped), and the offered ones: each item whose identifier
// names one of the channel objects gets that object (shared by every item
// naming it) and is kept, in order; the others are dropped.
void chargeOfferedItems(const nlohmann::json& result, const std::vector<std::shared_ptr<ChargeMethod>>& methods,
                        std::vector<std::shared_ptr<ChargeProfileItem>>& items,
                        std::vector<std::shared_ptr<ChargeProfileItem>>& offered);
