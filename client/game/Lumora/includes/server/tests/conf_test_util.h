// Helpers of the configuration record tests: top-level encode and decode, and
// hex text for bytes written by hand ("0A 0B") and for readable failures.
#pragma once

#include "Jce.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace conftest {

template <typename T> std::string encode(const T& rec) {
    taf::JceOutputStream<taf::BufferWriter> os;
    rec.writeTo(os);
    return std::string(os.getBuffer(), os.getLength());
}

template <typename T> T decode(const std::string& bytes) {
    T rec;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(bytes);
    rec.readFrom(is);
    return rec;
}

inline std::string unhex(const std::string& text) {
    std::string out, digits;
    for (char c : text) {
        if (c == ' ')
            continue;
        digits += c;
        if (digits.size() == 2) {
            out += static_cast<char>(strtol(digits.c_str(), nullptr, 16));
            digits.clear();
        }
    }
    EXPECT_TRUE(digits.empty()) << "odd hex text: " << text;
    return out;
}

inline std::string hex(const std::string& bytes) {
    std::string out;
    char b[4];
    for (unsigned char c : bytes) {
        snprintf(b, sizeof(b), out.empty() ? "%02X" : " %02X", c);
        out += b;
    }
    return out;
}

} // namespace conftest
