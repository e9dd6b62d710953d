// Base64 of RFC 4648: the standard alphabet, '=' padding, no line breaks.
// Used for the request and reply frames and for the local record files.
#pragma once

#include <string>

namespace taf {

class TC_Base64 {
public:
    // bChangeLine is accepted for the kit's call form; lines are never broken.
    static std::string encode(const std::string& data, bool bChangeLine = false);
    // Empty when the text is not valid Base64 (see the two-argument form).
    static std::string decode(const std::string& data);
    // False, with out unchanged, when the text's length is not a multiple of
    // 4, it holds a character outside the alphabet, or '=' stands anywhere but
    // in the last two places.
    static bool decode(const std::string& data, std::string& out);
};

}  // namespace taf
