/*
 * Holds the defaults as one JSON object in memory, filled from the file on first access. Setting
 * or removing a key changes only that object; the disk is touched when synchronize dumps it whole.
 * reload discards the object, unsaved changes included, and parseDocument runs the same parser
 * without touching it.
 */
#include "SdkUserDefaults.h"

#include <nlohmann/json.hpp>

#include "SdkFiles.h"
#include "SdkJson.h"
#include "app_os.h"

namespace SdkUserDefaults_cpp {

const char kFileName[] = "defaults.json";
const size_t kMaxFile = 256 * 1024;

struct State {
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();
};

State& state() {
    static State s;
    return s;
}

// False, with one log line, when the text is not JSON, nests too deep or is
// not an object; out is then empty.
bool parseObject(const std::string& text, nlohmann::json& out) {
    const bool parsed = sdkParseJsonFile(text, out, "user defaults");
    if (!parsed || !out.is_object()) {
        if (parsed)
            appLog("sdk: the user defaults are not a JSON object; starting empty");
        // Valid JSON of another kind, such as [1], also ends as an empty object, because looking
        // up a string key with [] in an array would throw.
        out = nlohmann::json::object();
        return false;
    }
    return true;
}

nlohmann::json& values() {
    State& s = state();
    if (!s.loaded) {
        // Set before the read, so a missing or unreadable file is tried once and the object stays
        // empty until reload.
        s.loaded = true;
        s.values = nlohmann::json::object();
        const std::string folder = sdkDataFolder();
        std::string text;
        if (!folder.empty() && sdkReadSmallFile(folder + "/" + kFileName, text, kMaxFile))
            parseObject(text, s.values);
    }
    return s.values;
}

} // namespace SdkUserDefaults_cpp

bool SdkUserDefaults::stringForKey(const std::string& key, std::string& out) {
    out.clear();
    const nlohmann::json& all = SdkUserDefaults_cpp::values();
    const auto it = all.find(key);
    // A value of another type, say the number 5, counts as absent; get<std::string> would throw on
    // it.
    if (it == all.end() || !it->is_string())
        return false;
    out = it->get<std::string>();
    return true;
}

void SdkUserDefaults::setString(const std::string& key, const std::string& value) {
    SdkUserDefaults_cpp::values()[key] = value;
}

void SdkUserDefaults::removeObjectForKey(const std::string& key) {
    SdkUserDefaults_cpp::values().erase(key);
}

bool SdkUserDefaults::synchronize() {
    // By default dump throws on a string that is not valid UTF-8; the replace handler writes
    // U+FFFD for the bad bytes instead.
    const std::string text =
        SdkUserDefaults_cpp::values().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string folder = sdkDataFolder();
    if (folder.empty())
        return false;
    return sdkWriteFileAtomically(folder + "/" + SdkUserDefaults_cpp::kFileName, text);
}

void SdkUserDefaults::reload() {
    SdkUserDefaults_cpp::state() = SdkUserDefaults_cpp::State();
}

bool SdkUserDefaults::parseDocument(const std::string& text, std::string& normalised) {
    nlohmann::json object;
    if (!SdkUserDefaults_cpp::parseObject(text, object)) {
        normalised.clear();
        return false;
    }
    normalised = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return true;
}
