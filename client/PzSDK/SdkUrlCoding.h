// The SDK's percent-encoding, used by its signing, queries and form bodies.
#pragma once

#include <string>

// Percent-encoding of the UTF-8 bytes: everything but letters, digits, "-", ".",
// "_" and "~" as "%" and two upper-case hexadecimal digits.
std::string URLEncodedString(const std::string& text);
// The reverse: each "%" and two hexadecimal digits becomes its byte; anything
// else, a "+" and a malformed escape included, stays as it stands.
std::string URLDecodedString(const std::string& text);
