// Byte helpers shared by the codec tests.
#pragma once

#include "Jce.h"

#include <cstdio>
#include <initializer_list>
#include <string>

namespace jcetest {

// Each alias fixes the codec to one buffer type, so encode and decode below run over the same
// pair.
typedef taf::JceOutputStream<taf::BufferWriter> Out;
typedef taf::JceInputStream<taf::BufferReader> In;

// Taking ints lets a test write 0xFF without a narrowing error; the cast keeps the low byte.
inline std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list)
        s.push_back(static_cast<char>(b));
    return s;
}

inline std::string hex(const std::string& s) {
    std::string out;
    char b[4];
    // Unsigned matters: a signed 0xFF would be sign-extended and print more than two digits.
    for (unsigned char c : s) {
        snprintf(b, sizeof(b), out.empty() ? "%02X" : " %02X", c);
        out += b;
    }
    return out;
}

// The explicit length keeps zero bytes inside the encoding.
inline std::string data(const Out& os) { return std::string(os.getBuffer(), os.getLength()); }

template <typename T> std::string encode(const T& rec) {
    Out os;
    rec.writeTo(os);
    return data(os);
}

template <typename T> void decode(const std::string& s, T& rec) {
    In is;
    is.setBuffer(s);
    rec.readFrom(is);
}

}  // namespace jcetest
