#include "ChargeWebPay.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "AlipayWebViewController.h"
#include "PzDataSimple.h"
#include "SdkJson.h"
#include "SdkNavigationController.h"
#include "SdkViewController.h"
#include "app_os.h"

namespace ChargeWebPay_cpp {

// Characters an address holds as they stand: the unreserved and reserved sets
// and "%" (an escape already made).
bool keeps(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case ':':
    case '/':
    case '?':
    case '#':
    case '[':
    case ']':
    case '@':
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
    case '%':
        return true;
    default:
        return false;
    }
}

bool httpAddress(const std::string& address) {
    return address.compare(0, 7, "http://") == 0 || address.compare(0, 8, "https://") == 0;
}

} // namespace ChargeWebPay_cpp

std::string chargeEscapeAddress(const std::string& utf8) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : utf8) {
        if (ChargeWebPay_cpp::keeps(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool chargeOpenPaymentPage(SdkViewController* controller, const nlohmann::json& info, int titleChoice) {
    const nlohmann::json* field = sdkJsonMember(info, "payment_url");
    if (field == nullptr || !field->is_string()) {
        appLog("sdk: the order has no payment address; no payment page opens");
        return false;
    }
    const std::string address = chargeEscapeAddress(field->get<std::string>());
    if (!ChargeWebPay_cpp::httpAddress(address)) {
        appLog("sdk: the order's payment address is not http or https; no payment page opens");
        return false;
    }
    SdkNavigationController* navigation = controller != nullptr ? controller->navigationController() : nullptr;
    if (navigation == nullptr) {
        appLog("sdk: no navigation to push the payment page on");
        return false;
    }
    auto page = std::make_shared<AlipayWebViewController>();
    PzDataSimple::sharedData().num = titleChoice;
    page->url = address;
    navigation->pushViewController(page, true);
    return true;
}
