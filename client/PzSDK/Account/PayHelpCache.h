// The payment help document kept on the device: "help.html" in the SDK's data
// folder (UTF-8, 0600, written to a temporary file and renamed) and its version
// under the user default "PayHelpVersionKey". The payment centre refreshes it
// each time it opens; the help page shows what the file holds. Main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace pay_help_cache {

constexpr const char* kVersionKey = "PayHelpVersionKey";
// Bounds the document read back (the service's help page is a few kilobytes).
constexpr size_t kMaxDocumentBytes = 1024 * 1024;

// The cached document; false when it is missing, unreadable or not UTF-8.
bool readDocument(std::string& out);

// The version to ask for: the stored one, or "0" when none is stored or the
// document cannot be read.
std::string versionToSend();

// Applies a help answer (the parsed body) to the cache, sentVersion being what
// was asked: the document is replaced when sentVersion's integer value is 0,
// below the answer's "version", or when the cached text is empty. An answer
// without a text "content" (or that is not an object) changes nothing. True
// when the file and the version were written.
bool applyAnswer(const std::string& sentVersion, const nlohmann::json& answer);

// Asks the service with versionToSend() and applies the answer; an error
// changes nothing. done (may be null) runs once the answer was handled.
void refresh(std::function<void()> done = nullptr);

} // namespace pay_help_cache
