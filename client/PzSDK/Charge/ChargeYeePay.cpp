#include "ChargeYeePay.h"

#include <cstddef>

#include "SdkSettings.h"

namespace ChargeYeePay_cpp {

// Characters of a UTF-8 text (the fields hold digits; anything else counts one).
size_t characters(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace ChargeYeePay_cpp

ChargeYeePay::ChargeYeePay() {
    methodId = "41";
    desc =
        u8"手机充值卡支付注意事项\n"
        u8"1. 支持全国通用的移动充值卡、全国通用的联通一卡充、全国通用的电信充值卡，充值时请务必输入正确的卡号和密码。"
        u8"目前不支持地方卡，省内卡，区域卡。注：充值卡说明如果标有可在全国范围（港澳台除外）使用，即可以进行充值。\n"
        u8"2. 请您选择充值卡面额相符合的充值金额，以免造成充值失败或卡内资金损失，由此造成的损失由用户承担，"
        u8"岚舟游戏不承担任何责任！\n"
        u8"3. 由于网络原因，充值到账可能存在延时，若10分钟内未到账或其他充值卡充值问题请联系岚舟客服：" +
        SdkSettings::current().servicePhone;
}

std::string ChargeYeePay::paymenthodWithCard(const std::string& card, const std::string& pwd) {
    const size_t c = ChargeYeePay_cpp::characters(card);
    const size_t p = ChargeYeePay_cpp::characters(pwd);
    if (c == 17 && p == 18)
        return "3";
    if (c == 15 && p == 19)
        return "4";
    if (c == 19 && p == 18)
        return "5";
    return std::string();
}
