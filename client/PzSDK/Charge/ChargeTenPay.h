// The TenPay web channel, "23": opens the payment web page on the order's
// "payment_url", titled as the TenPay page. Its notes carry the channel's
// service number, a setting.
#pragma once

#include <string>

#include "ChargeMethod.h"

class ChargeTenPay : public ChargeMethod {
public:
    ChargeTenPay();
    void showPayWithOrder(const std::string& orderId, SdkViewController* controller,
                          const nlohmann::json& info) override;
};
