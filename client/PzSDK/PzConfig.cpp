/*
 * Fills one process-wide settings object from a list file. A channel already in the user defaults
 * wins over the list's; otherwise the list's is trimmed and stored at once. The other values are
 * taken afresh on each successful read, and a missing key gives an empty string.
 */
#include "PzConfig.h"

#include <map>

#include "PzUUID.h"
#include "SdkAppPackage.h"
#include "SdkUserDefaults.h"

namespace PzConfig_cpp {

const char kChannelKey[] = "kAppChannel";

std::string trimmed(const std::string& text) {
    // Blank text has to leave early, since substr from npos would throw. For " ab" and a tab,
    // first is 1 and last is 2, so two characters are kept.
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string valueOf(const std::map<std::string, std::string>& list, const char* key) {
    const auto it = list.find(key);
    return it == list.end() ? std::string() : it->second;
}

} // namespace PzConfig_cpp

PzConfig& PzConfig::shareInstance() {
    static PzConfig shared;
    return shared;
}

PzConfig& PzConfig::configWithFilePath(const std::string& path) {
    using namespace PzConfig_cpp;
    PzConfig& shared = shareInstance();
    std::map<std::string, std::string> list;
    if (!sdkReadConfigList(path, list))
        return shared;
    std::string channel;
    if (!SdkUserDefaults::stringForKey(kChannelKey, channel)) {
        const auto it = list.find(kChannelKey);
        if (it != list.end()) {
            channel = trimmed(it->second);
            SdkUserDefaults::setString(kChannelKey, channel);
            SdkUserDefaults::synchronize();
        }
    }
    shared.channel = channel;
    shared.appVersion = valueOf(list, "kPzVersion");
    shared.key = trimmed(valueOf(list, "kAppkey"));
    shared.secret = trimmed(valueOf(list, "kAppSecret"));
    return shared;
}

std::string PzConfig::md5(const std::string& text) {
    return PzUUID::md5(text);
}
