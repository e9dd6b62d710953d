// Small text helpers of the network layer.
#pragma once

namespace tessel {

class CNetUtility {
public:
    // Copies in to out without any " " (tabs stay); out holds strlen(in) + 1 bytes.
    // False when either pointer is null.
    static bool trim(const char* in, char* out);
};

}  // namespace tessel
