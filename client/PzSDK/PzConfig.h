// The SDK's configuration from the package's "Config" list: channel, version,
// app key and app secret. The channel of the first start that found a list is
// kept in the user defaults ("kAppChannel") for good. Main thread.
#pragma once

#include <string>

class PzConfig {
public:
    std::string key;
    std::string secret;
    std::string channel;
    std::string appVersion;

    // The one shared configuration; empty until configWithFilePath fills it.
    static PzConfig& shareInstance();
    // Reads the list at path and fills the shared object; a list that cannot be
    // read leaves it as it was.
    static PzConfig& configWithFilePath(const std::string& path);
    // MD5 of the text's bytes (UTF-8) in 32 upper-case hexadecimal digits.
    static std::string md5(const std::string& text);
};
