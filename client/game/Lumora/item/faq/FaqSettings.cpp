/*
 * Reads deployment settings from the environment and builds the two help addresses from them.
 * Nothing is cached: each getter asks again on every call.
 */
#include "FaqSettings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "app_os.h"

namespace tessel {

const char FaqSettings::kDefaultHost[] = "gate.lumora.invalid";

namespace faqsettings {

std::string envOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset. The text is copied because a later change to the
    // environment may alter the buffer getenv returns.
    return value != nullptr && *value != '\0' ? std::string(value) : fallback;
}

} // namespace faqsettings

std::string FaqSettings::helpHost() {
    return faqsettings::envOr("LUMORA_HELP_HOST", kDefaultHost);
}

std::string FaqSettings::pageHost() {
    return faqsettings::envOr("LUMORA_HELP_PAGE_HOST", kDefaultHost);
}

int32_t FaqSettings::unlockTaps() {
    const char* value = std::getenv("LUMORA_SETTINGS_UNLOCK_TAPS");
    if (value == nullptr || *value == '\0')
        return kDefaultUnlockTaps;
    char* end = nullptr;
    // strtol reports overflow through errno but never clears it, so an old error would otherwise
    // reject a good number.
    errno = 0;
    const long taps = std::strtol(value, &end, 10);
    // "12" passes; "12x" stops at the x and "0" is below 1, so both give the default. The upper
    // bound keeps the cast exact where long has 64 bits.
    if (errno != 0 || end == value || *end != '\0' || taps < 1 || taps > INT32_MAX) {
        appLog("settings: LUMORA_SETTINGS_UNLOCK_TAPS \"%s\" is no count from 1, using %d", value, kDefaultUnlockTaps);
        return kDefaultUnlockTaps;
    }
    return static_cast<int32_t>(taps);
}

std::string FaqSettings::contactGroup() {
    return faqsettings::envOr("LUMORA_CONTACT_GROUP", "");
}

std::string FaqSettings::contactAccount() {
    return faqsettings::envOr("LUMORA_CONTACT_ACCOUNT", "");
}

std::string FaqSettings::helpPageUrl(int32_t tab) {
    return "http://" + helpHost() + ":" + std::to_string(kHelpPort) + "/gl?tab=" + std::to_string(tab);
}

std::string FaqSettings::startPageUrl() {
    return "http://" + pageHost() + ":" + std::to_string(kHelpPort) + "/platform/index.html";
}

} // namespace tessel
