// What the two web channels share: the order's "payment_url" (http or https
// only), percent-escaped for UTF-8, opened in a new payment web page pushed on
// the presenting page's navigation, after the page title choice is set.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

class SdkViewController;

// False, with a log line, when nothing was opened (no info, no text
// "payment_url", not http or https, no navigation to push on).
bool chargeOpenPaymentPage(SdkViewController* controller, const nlohmann::json& info, int titleChoice);

// Percent escapes for the characters an address cannot hold as they stand
// (spaces, non-ASCII bytes as UTF-8, quotes, angle brackets...); what already is
// an escape or a reserved character stays.
std::string chargeEscapeAddress(const std::string& utf8);
