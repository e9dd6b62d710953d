#include "SdkSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "SdkFiles.h"
#include "SdkJson.h"
#include "app_os.h"

namespace SdkSettings_cpp {

enum class Form { Any, BaseUrl, Url, Hex20, Hex32 };

struct Field {
    const char* key;
    std::string SdkSettings::*member;
    Form form;
    bool secret; // its value never reaches a log line
};

const Field kFields[] = {
    {"account_base_url", &SdkSettings::accountBaseUrl, Form::BaseUrl, false},
    {"secure_account_base_url", &SdkSettings::secureAccountBaseUrl, Form::BaseUrl, false},
    {"payment_base_url", &SdkSettings::paymentBaseUrl, Form::BaseUrl, false},
    {"sina_callback_url", &SdkSettings::sinaCallbackUrl, Form::Url, false},
    {"statistics_url", &SdkSettings::statisticsUrl, Form::Url, false},
    {"tracking_url", &SdkSettings::trackingUrl, Form::Url, false},
    {"app_key", &SdkSettings::appKey, Form::Hex20, false},
    {"app_secret", &SdkSettings::appSecret, Form::Hex20, true},
    {"tracking_salt", &SdkSettings::trackingSalt, Form::Hex32, true},
    {"provider_filler", &SdkSettings::providerFiller, Form::Any, true},
    {"ca_file", &SdkSettings::caFile, Form::Any, false},
    {"bundle_identifier", &SdkSettings::bundleIdentifier, Form::Any, false},
    {"bundle_version", &SdkSettings::bundleVersion, Form::Any, false},
    {"display_name", &SdkSettings::displayName, Form::Any, false},
    {"tenpay_service_phone", &SdkSettings::tenpayServicePhone, Form::Any, false},
    {"unionpay_service_phone", &SdkSettings::unionpayServicePhone, Form::Any, false},
    {"unionpay_web_address", &SdkSettings::unionpayWebAddress, Form::Url, false},
    {"service_phone", &SdkSettings::servicePhone, Form::Any, false},
};

const size_t kMaxFile = 64 * 1024;

bool lowerHex(const std::string& v, size_t length) {
    if (v.size() != length)
        return false;
    for (char c : v)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

bool httpUrl(const std::string& v) {
    return (v.compare(0, 7, "http://") == 0 && v.size() > 7) || (v.compare(0, 8, "https://") == 0 && v.size() > 8);
}

bool wellFormed(const std::string& v, Form form) {
    switch (form) {
    case Form::BaseUrl:
        return httpUrl(v) && v.back() == '/';
    case Form::Url:
        return httpUrl(v);
    case Form::Hex20:
        return lowerHex(v, 20);
    case Form::Hex32:
        return lowerHex(v, 32);
    case Form::Any:
        break;
    }
    return true;
}

std::string environmentName(const char* key) {
    std::string name = "PZSDK_";
    for (const char* p = key; *p != '\0'; ++p)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return name;
}

// A whole-number setting: its bounds, and what stands for it when absent or
// not a number.
struct WholeNumber {
    const char* key;
    long long fallback, least, most;
    const char* unit; // for the log line
};

const WholeNumber kAllowance = {"background_allowance", 600, 0, 86400, "s"};
const WholeNumber kPlainTimeout = {"plain_timeout_ms", 10000, 1, 120000, "ms"};

// A decimal text of at most 18 digits after an optional sign into 64 bits.
bool decimal(const std::string& text, long long& out) {
    size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (i == text.size() || text.size() - i > 18)
        return false;
    long long value = 0;
    for (size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9')
            return false;
        value = value * 10 + (text[k] - '0');
    }
    out = text[0] == '-' ? -value : value;
    return true;
}

// The setting from the environment, else the file (a JSON number or a decimal
// text), clamped to its bounds.
int wholeNumberFrom(const nlohmann::json* doc, const WholeNumber& setting) {
    const char* key = setting.key;
    long long value = 0;
    bool found = false;
    bool ok = false;
    if (const char* fromEnvironment = std::getenv(environmentName(key).c_str())) {
        found = true;
        ok = decimal(fromEnvironment, value);
    } else if (doc != nullptr && doc->contains(key)) {
        found = true;
        const nlohmann::json& v = (*doc)[key];
        if (v.is_number_integer()) {
            ok = true;
            value = v.is_number_unsigned() ? static_cast<long long>(std::min<uint64_t>(v.get<uint64_t>(), setting.most))
                                           : v.get<long long>();
        } else if (v.is_string()) {
            ok = decimal(v.get<std::string>(), value);
        }
    }
    if (!found)
        return static_cast<int>(setting.fallback);
    if (!ok) {
        appLog("sdk: the setting \"%s\" is not a whole number; %lld %s taken", key, setting.fallback, setting.unit);
        return static_cast<int>(setting.fallback);
    }
    return static_cast<int>(std::max(setting.least, std::min(setting.most, value)));
}

struct Loaded {
    bool done = false;
    SdkSettings settings;
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

} // namespace SdkSettings_cpp

bool SdkSettings::parse(const std::string& text, SdkSettings& out) {
    using namespace SdkSettings_cpp;
    out = SdkSettings();
    nlohmann::json doc;
    const bool parsed = sdkParseJsonFile(text, doc, "settings");
    const bool isObject = parsed && doc.is_object();
    if (parsed && !isObject)
        appLog("sdk: the settings file is not a JSON object");
    for (const Field& field : kFields) {
        std::string value;
        const char* fromEnvironment = std::getenv(environmentName(field.key).c_str());
        if (fromEnvironment != nullptr) {
            value = fromEnvironment;
        } else if (isObject) {
            const auto it = doc.find(field.key);
            if (it != doc.end()) {
                if (it->is_string())
                    value = it->get<std::string>();
                else
                    appLog("sdk: the setting \"%s\" is not a string; left empty", field.key);
            }
        }
        if (!value.empty() && !wellFormed(value, field.form)) {
            appLog("sdk: the setting \"%s\" is not of its form; left empty", field.key);
            value.clear();
        }
        out.*field.member = value;
    }
    out.backgroundAllowanceSeconds = wholeNumberFrom(isObject ? &doc : nullptr, kAllowance);
    out.plainTimeoutMs = wholeNumberFrom(isObject ? &doc : nullptr, kPlainTimeout);
    return isObject;
}

const SdkSettings& SdkSettings::current() {
    SdkSettings_cpp::Loaded& l = SdkSettings_cpp::loaded();
    if (!l.done) {
        l.done = true;
        std::string text;
        if (!sdkReadSmallFile(appGetResRoot() + "/PzSDKSettings.json", text, SdkSettings_cpp::kMaxFile)) {
            appLog("sdk: no settings file in the resource root; the environment alone gives the settings");
            text = "{}";
        }
        SdkSettings::parse(text, l.settings);
    }
    return l.settings;
}

void SdkSettings::reload() {
    SdkSettings_cpp::loaded() = SdkSettings_cpp::Loaded();
}
