// One channel the payment profile offers: its tab name, its channel id, the
// amounts of its grid and the default one, the fields kept but not read, and
// the channel object the payment centre gives it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ChargeMethod;

class ChargeProfileItem {
public:
    std::string name;
    std::string identifier;          // "identifier": a number's decimal text, or a text as it is
    std::vector<std::string> values; // "list_values": amounts in yuan as texts, in order
    std::string defaultValue;        // "default_value"
    std::string maxValue;            // "max_value"; not read
    nlohmann::json supportValues;    // "support_values"; not read
    nlohmann::json codes;            // "codes"; not read
    std::shared_ptr<ChargeMethod> payMethod;

    // One entry of the profile's "result". Null, with a log line, for an entry
    // that is not an object or whose "identifier" is neither a number nor a text;
    // a "list_values" that is not an array counts as missing (log line), and so
    // does an element that is neither a number nor a text.
    static std::shared_ptr<ChargeProfileItem> initWithContent(const nlohmann::json& content);
};
