#include "ChargeTenPay.h"

#include "ChargeWebPay.h"
#include "SdkSettings.h"

ChargeTenPay::ChargeTenPay() {
    methodId = "23";
    desc = u8"1. 若在财付通官方页面出现支付问题，可拨打财付通客服热线：" + SdkSettings::current().tenpayServicePhone +
           u8"。\n2. 支付完成后，建议您在3-5分钟后查看到账情况。";
}

void ChargeTenPay::showPayWithOrder(const std::string&, SdkViewController* controller, const nlohmann::json& info) {
    chargeOpenPaymentPage(controller, info, 2);
}
