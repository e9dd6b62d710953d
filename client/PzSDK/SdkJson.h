// Reading the services' JSON replies without exceptions: a body that is not
// JSON, or a field of another type than the one read, is missing, with one log
// line naming the field (never its value). Every reply body is read here, so
// that no value nested deeper than the bound reaches the code that copies,
// compares or writes values recursively.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// The deepest nesting of arrays and objects a reply may have; the replies of
// the services nest a few levels.
constexpr int kSdkJsonMaxDepth = 64;

// False, with a log line naming what, when the body is not JSON or nests
// deeper than kSdkJsonMaxDepth (then refused before it is parsed); out is null.
bool sdkParseJson(const std::string& body, nlohmann::json& out, const char* what);
// The same for a file the SDK wrote and reads back (settings, user defaults,
// saved accounts): another program may have put anything there.
bool sdkParseJsonFile(const std::string& text, nlohmann::json& out, const char* what);

// The member of an object; null when the value is not an object or has none.
const nlohmann::json* sdkJsonMember(const nlohmann::json& object, const char* key);

// A field read as text: a string as it is, a number as decimal text; missing
// (empty) for another type, with a log line.
std::string sdkJsonText(const nlohmann::json& object, const char* key);

// A field read as an integer: a number, or a text of digits; fallback otherwise.
long long sdkJsonInteger(const nlohmann::json& object, const char* key, long long fallback);
