#include "ChargeUPPay.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "SdkJson.h"
#include "SdkSettings.h"
#include "app_os.h"

ChargeUPPay::ChargeUPPay() {
    const SdkSettings& settings = SdkSettings::current();
    methodId = "27";
    desc = u8"1. 银联在线安全支付基于无卡通道实现接入银行全覆盖，结合支付验证要素及银联安全认证，"
           u8"构筑用户随时随地、安全便捷的支付体验。\n"
           u8"2. 银联卡支付方式允许无需开通网银，直接在支付页面输入银联卡密码即可完成支付。\n"
           u8"3. 若在银联在线官方页面出现支付问题，可拨打银联客服热线：" +
           settings.unionpayServicePhone + u8"或直接访问银联在线官网" + settings.unionpayWebAddress;
}

void ChargeUPPay::showPayWithOrder(const std::string&, SdkViewController* controller, const nlohmann::json& info) {
    const nlohmann::json* extra = sdkJsonMember(info, "extra");
    if (extra == nullptr || !(extra->is_string() || extra->is_number())) {
        appLog("sdk: the order has no transaction number; nothing goes to the payment plug-in");
        return;
    }
    UPPayPlugin* plugin = UPPayPlugin::installed();
    if (plugin == nullptr) {
        appLog("sdk: no payment plug-in is installed; the card network's order is not paid here");
        return;
    }
    // The plug-in holds the channel weakly, through the channel's own owner; a
    // channel no shared pointer owns gets no result.
    const std::shared_ptr<ChargeMethod> owner = weak_from_this().lock();
    std::shared_ptr<UPPayPluginDelegate> self;
    if (owner)
        self = std::shared_ptr<UPPayPluginDelegate>(owner, static_cast<UPPayPluginDelegate*>(this));
    plugin->startPay(sdkJsonText(info, "extra"), kMode, controller, self);
}

void ChargeUPPay::UPPayPluginResult(const std::string& result) {
    appLog("sdk: the payment plug-in reports %s", result.c_str());
}
