// The SDK's device identifiers and screen texts. On Linux the advertising and
// vendor identifiers and the device id are one random identifier per
// installation (data root + "/sdk/installation_id", 0600), in the 36-character
// upper-case form 8-4-4-4-12. The system counts as a later one than 6.1, so
// uuid, idfaStr and idfvStr all give it.
#pragma once

#include <cstddef>
#include <string>

class PzUUID {
public:
    static std::string uuid();
    static std::string idfaStr();
    static std::string idfvStr();
    // The MAC address of "en0" in 12 upper-case hexadecimal digits; empty, with a
    // diagnostic line, when there is no such interface.
    static std::string macaddress();
    static std::string macaddressOf(const std::string& interfaceName);
    // The first six bytes as 12 upper-case hexadecimal digits; empty for fewer.
    static std::string macText(const unsigned char* bytes, size_t length);
    // MD5 of the text's bytes (UTF-8) in 32 upper-case hexadecimal digits.
    static std::string md5(const std::string& text);
    // "%d*%d": the screen's pixel width and height.
    static std::string getResolutionStr();

    // The device facts the SDK's services send.
    static std::string deviceModel();   // uname's machine
    static std::string deviceName();    // the host name
    static std::string systemVersion(); // uname's release
    static std::string carrierName();   // "Unknown": no carrier on this platform
    // LC_ALL, LC_MESSAGES or LANG (the first set) without encoding or modifier.
    static std::string localeIdentifier();
    // The services' language: the locale identifier when it is "en_US", "zh_CN"
    // or "zh_TW", else "en_US".
    static std::string language();
    // A new random identifier in the upper-case form 8-4-4-4-12 (request nonces,
    // the plain client's agent); empty, with a log line, when the generator fails.
    static std::string newUUID();
    // The screen in SDK points, "%.fx%.f": 320 high, as wide as the screen's aspect.
    static std::string pointSizeStr();
};
