/*
 * Supplies the channel's id and the notes that the payment centre's payHelp alert shows, and opens
 * the page without using the order id.
 */
#include "ChargeAliPay.h"

#include "ChargeWebPay.h"

ChargeAliPay::ChargeAliPay() {
    methodId = "6";
    desc = u8"1. 若在支付宝官方页面出现支付问题，可拨打支付宝客服热线：95188 或 0571-88156688。\n"
           u8"2. 支付完成后，建议您在3-5分钟后查看到账情况。";
}

void ChargeAliPay::showPayWithOrder(const std::string&, SdkViewController* controller, const nlohmann::json& info) {
    chargeOpenPaymentPage(controller, info, 1);
}
