// The deployment's settings the help pages, the settings panel and the redeem
// panel read: the hosts of the help pages, the taps that unlock the settings
// panel's diagnostic line and the two contact values. Each comes from the
// environment when set there, else its default. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace tessel {

struct FaqSettings {
    static const char kDefaultHost[];          // the placeholder host
    static constexpr int32_t kHelpPort = 8080; // fixed, as the paths are
    static constexpr int32_t kDefaultUnlockTaps = 5;

    // LUMORA_HELP_HOST: the host of the help panel's pages.
    static std::string helpHost();
    // LUMORA_HELP_PAGE_HOST: the host of the help scene's start page.
    static std::string pageHost();
    // LUMORA_SETTINGS_UNLOCK_TAPS: a count from 1; anything else is logged and
    // gives the default.
    static int32_t unlockTaps();
    // LUMORA_CONTACT_GROUP and LUMORA_CONTACT_ACCOUNT; empty by default.
    static std::string contactGroup();
    static std::string contactAccount();

    // "http://" + the help host + ":8080/gl?tab=" + tab.
    static std::string helpPageUrl(int32_t tab);
    // "http://" + the page host + ":8080/platform/index.html".
    static std::string startPageUrl();
};

} // namespace tessel
