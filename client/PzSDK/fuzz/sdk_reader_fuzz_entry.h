// The fuzz entry over the SDK's readers of outside text: the first byte of an
// input picks the reader (SdkReaderKind), the rest is its text. Each reader must
// contain what it cannot read, and what it read must write back stably. Shared
// by the libFuzzer target and the deterministic replay test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The first byte's values; a byte with no reader is ignored, so readers added
// later take further values without moving these.
enum SdkReaderKind : uint8_t {
    kSdkReaderAccountStore = 1,   // the saved-account store's document
    kSdkReaderUserDefaults = 2,   // the user defaults file
    kSdkReaderConfigList = 3,     // the "Config" property list
    kSdkReaderTokenReply = 4,     // a form-encoded token reply of the login
    kSdkReaderApiReply = 5,       // a JSON reply of the HTTP API: every field read, the protection info, the order
    kSdkReaderStatsReply = 6,     // a JSON reply of the statistics service
    kSdkReaderQQAddress = 7,      // the failing address of a QQ finishing
    kSdkReaderPaymentProfile = 8, // the payment profile reply, read into offered channels
    kSdkReaderHelpDocument = 9,   // the payment help document, shown as text
    kSdkReaderWebAddress = 10,    // a page address: a redirect's target and a QQ login address's values
};

// Aborts on a finding: a store document, defaults file or token reply whose
// reading does not write back stably, or a device information reply read into
// other than six whole parts, or a profile entry offered under a channel
// whose id is not its own, or a help document's text longer than the
// document, or a redirect target that does not resolve to itself, or QQ login
// values other than the five it gathers, in their order, or an order reply
// whose channel info or id is not its result's. Unreadable input (a body nested
// deeper than the JSON reader takes included) is expected and contained.
void sdkReaderFuzzOne(const uint8_t* data, size_t size);

// Valid inputs to start from, each with its reader byte first.
std::vector<std::string> sdkReaderFuzzSeeds();
