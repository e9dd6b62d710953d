#include "SdkJson.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app_os.h"

namespace SdkJson_cpp {

// Whether the text's brackets, outside its strings, nest deeper than the bound.
// Exact for JSON; whatever it says of other text, the parser refuses that.
bool nestsTooDeep(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kSdkJsonMaxDepth)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

} // namespace SdkJson_cpp

namespace SdkJson_cpp {

// kind names what the text is in the log line ("reply", "file").
bool parseBounded(const std::string& text, nlohmann::json& out, const char* what, const char* kind) {
    if (nestsTooDeep(text)) {
        appLog("sdk: the %s %s nests deeper than %d levels; refused", what, kind, kSdkJsonMaxDepth);
        out = nlohmann::json();
        return false;
    }
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        appLog("sdk: the %s %s is not JSON", what, kind);
        out = nlohmann::json();
        return false;
    }
    return true;
}

} // namespace SdkJson_cpp

bool sdkParseJson(const std::string& body, nlohmann::json& out, const char* what) {
    return SdkJson_cpp::parseBounded(body, out, what, "reply");
}

bool sdkParseJsonFile(const std::string& text, nlohmann::json& out, const char* what) {
    return SdkJson_cpp::parseBounded(text, out, what, "file");
}

const nlohmann::json* sdkJsonMember(const nlohmann::json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string sdkJsonText(const nlohmann::json& object, const char* key) {
    const nlohmann::json* value = sdkJsonMember(object, key);
    if (value == nullptr || value->is_null())
        return std::string();
    if (value->is_string())
        return value->get<std::string>();
    if (value->is_number_integer())
        return value->dump();
    if (value->is_number_float()) {
        const double v = value->get<double>();
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
            char text[32];
            std::snprintf(text, sizeof text, "%.0f", v);
            return text;
        }
        return value->dump();
    }
    appLog("sdk: the reply field \"%s\" is neither text nor a number; read as missing", key);
    return std::string();
}

long long sdkJsonInteger(const nlohmann::json& object, const char* key, long long fallback) {
    const nlohmann::json* value = sdkJsonMember(object, key);
    if (value == nullptr)
        return fallback;
    if (value->is_number_integer())
        return value->get<long long>();
    if (value->is_number_float()) {
        const double v = value->get<double>();
        return std::isfinite(v) && std::fabs(v) < 9e18 ? static_cast<long long>(v) : fallback;
    }
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        char* end = nullptr;
        const long long v = std::strtoll(text.c_str(), &end, 10);
        if (!text.empty() && end != nullptr && *end == '\0')
            return v;
    }
    appLog("sdk: the reply field \"%s\" is not an integer; read as missing", key);
    return fallback;
}
