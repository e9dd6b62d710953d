// The card network's channel, "27": hands the order's transaction number
// ("extra") to the payment plug-in in mode "00" and logs the result it reports.
// Built, though the payment centre does not offer it.
#pragma once

#include <string>

#include "ChargeMethod.h"
#include "UPPayPlugin.h"

class ChargeUPPay : public ChargeMethod, public UPPayPluginDelegate {
public:
    ChargeUPPay();
    void showPayWithOrder(const std::string& orderId, SdkViewController* controller,
                          const nlohmann::json& info) override;
    void UPPayPluginResult(const std::string& result) override;

    static constexpr const char* kMode = "00";
};
