// The SDK's settings: one JSON file of the application package,
// resource root + "/PzSDKSettings.json", each value overridable by an
// environment variable ("PZSDK_" and the key in upper case, e.g.
// PZSDK_APP_SECRET). Keys, secrets, the salt and the filler text are settings,
// never literals of the program; the shipped file holds placeholders under the
// reserved ".invalid" domain.
#pragma once

#include <string>

struct SdkSettings {
    std::string accountBaseUrl;       // "account_base_url": scheme, host, port, trailing "/"
    std::string secureAccountBaseUrl; // "secure_account_base_url"
    std::string paymentBaseUrl;       // "payment_base_url"
    std::string sinaCallbackUrl;      // "sina_callback_url"
    std::string statisticsUrl;        // "statistics_url"
    std::string trackingUrl;          // "tracking_url"
    std::string appKey;               // "app_key": 20 lower-case hexadecimal characters
    std::string appSecret;            // "app_secret": 20 lower-case hexadecimal characters
    std::string trackingSalt;         // "tracking_salt": 32 lower-case hexadecimal characters
    std::string providerFiller;       // "provider_filler": nickname and password of the type-4 provider login
    std::string caFile;               // "ca_file": empty for the system's CA bundle
    std::string bundleIdentifier;     // "bundle_identifier"
    std::string bundleVersion;        // "bundle_version"
    std::string displayName;          // "display_name"
    // The numbers and address inside the pay channels' notes, shown as they stand.
    std::string tenpayServicePhone;   // "tenpay_service_phone"
    std::string unionpayServicePhone; // "unionpay_service_phone"
    std::string unionpayWebAddress;   // "unionpay_web_address"
    // "service_phone": the publisher's customer-service number, which the account
    // centre calls and the recharge-card notes name.
    std::string servicePhone;
    // "background_allowance": the seconds a background stay may last, a whole
    // number (JSON number or decimal text) clamped to 0 .. 86400; 600 when absent
    // or not a number.
    int backgroundAllowanceSeconds = 600;
    // "plain_timeout_ms": the time-out of each request that has none of its own
    // (the plain calls, the help, the statistics and tracking reports), in
    // milliseconds, read the same way and clamped to 1 .. 120000; 10000 when
    // absent or not a number.
    int plainTimeoutMs = 10000;

    // The settings of this start, read on first use.
    static const SdkSettings& current();
    // Reads the file and the environment again (tests, another resource root).
    static void reload();
    // The file's text and the environment into settings. A value of the wrong
    // form (a key or secret that is not 20 lower-case hexadecimal characters, a
    // salt not 32, a base address that is not http or https ending in "/") is
    // left empty with one log line naming the key, never its value. False when
    // the text is not a JSON object (everything then comes from the environment).
    static bool parse(const std::string& text, SdkSettings& out);
};
