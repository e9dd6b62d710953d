// The SDK's user defaults: one JSON object in data root + "/sdk/defaults.json"
// (0600), read on first use and written whole (temporary file, rename) at every
// synchronise. Keys as the SDK names them ("kAppChannel", "devicetoken", the
// device information). Never a password, token secret or session id. Main
// thread.
#pragma once

#include <string>

class SdkUserDefaults {
public:
    // The string under key; false when there is none or it is not a string.
    static bool stringForKey(const std::string& key, std::string& out);
    static void setString(const std::string& key, const std::string& value);
    static void removeObjectForKey(const std::string& key);
    // Writes every key to the file. False, with a log line, when it fails.
    static bool synchronize();

    // Forgets what was read, so the next call reads the file again: a new start
    // of the application, or another data root.
    static void reload();

    // The reader of the file's text: false, with a log line, when it is not a JSON
    // object; normalised is the object written back as synchronize writes it
    // (empty on failure).
    static bool parseDocument(const std::string& text, std::string& normalised);
};
