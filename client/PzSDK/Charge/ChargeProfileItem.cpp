#include "ChargeProfileItem.h"

#include "ChargeMethod.h"
#include "SdkJson.h"
#include "app_os.h"

namespace ChargeProfileItem_cpp {

// A number or a text as text; false for another type.
bool textOf(const nlohmann::json& value, std::string& out) {
    if (value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    if (value.is_number_integer()) {
        out = value.is_number_unsigned() ? std::to_string(value.get<unsigned long long>())
                                         : std::to_string(value.get<long long>());
        return true;
    }
    if (value.is_number_float()) {
        nlohmann::json holder = {{"v", value}};
        out = sdkJsonText(holder, "v");
        return true;
    }
    return false;
}

} // namespace ChargeProfileItem_cpp

std::shared_ptr<ChargeProfileItem> ChargeProfileItem::initWithContent(const nlohmann::json& content) {
    using ChargeProfileItem_cpp::textOf;
    if (!content.is_object()) {
        appLog("sdk: a payment profile entry is not an object; dropped");
        return nullptr;
    }
    auto item = std::make_shared<ChargeProfileItem>();
    const auto id = content.find("identifier");
    if (id == content.end() || !(id->is_string() || id->is_number()) || !textOf(*id, item->identifier)) {
        appLog("sdk: a payment profile entry's identifier is neither a number nor a text; dropped");
        return nullptr;
    }
    item->name = sdkJsonText(content, "name");
    item->defaultValue = sdkJsonText(content, "default_value");
    item->maxValue = sdkJsonText(content, "max_value");
    const auto values = content.find("list_values");
    if (values != content.end() && !values->is_null()) {
        if (!values->is_array()) {
            appLog("sdk: a payment profile entry's list_values is not an array; taken as none");
        } else {
            for (const nlohmann::json& v : *values) {
                std::string text;
                if (textOf(v, text))
                    item->values.push_back(text);
                else
                    appLog("sdk: an amount of a payment profile entry is neither a number nor a text; skipped");
            }
        }
    }
    const auto support = content.find("support_values");
    if (support != content.end())
        item->supportValues = *support;
    const auto codes = content.find("codes");
    if (codes != content.end())
        item->codes = *codes;
    return item;
}
