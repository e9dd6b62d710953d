// The keychain wrapper of the SDK: generic-password items by service and
// account, kept in the platform's credential store (one 0600 file per item
// under data root + "/credentials", 0700, written atomically, never through a
// link). Values are UTF-8 text. Main thread.
#pragma once

#include <string>

class SdkKeychain {
public:
    // The item's value; false when there is none (out empty).
    static bool read(const std::string& service, const std::string& account, std::string& out);
    // Creates the item or replaces its value; false when the write failed.
    static bool write(const std::string& service, const std::string& account, const std::string& value);
    // True also when there was none.
    static bool remove(const std::string& service, const std::string& account);
};
