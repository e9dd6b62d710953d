// The Alipay web channel, "6": opens the payment web page on the order's
// "payment_url", titled as the Alipay page.
#pragma once

#include <string>

#include "ChargeMethod.h"

class ChargeAliPay : public ChargeMethod {
public:
    ChargeAliPay();
    void showPayWithOrder(const std::string& orderId, SdkViewController* controller,
                          const nlohmann::json& info) override;
};
