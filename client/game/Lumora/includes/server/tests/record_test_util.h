// Helpers of the record tests: encode and decode in top-level form, and hex
// text for bytes written by hand ("0A 0B") and for readable failures.
#pragma once

#include "Jce.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace recordtest {

template <typename T> std::string encode(const T& rec) {
    return taf::jceBytes(rec);
}

template <typename T> void decodeInto(const std::string& bytes, T& rec) {
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(bytes);
    rec.readFrom(is);
}

template <typename T> T decode(const std::string& bytes) {
    T rec;
    decodeInto(bytes, rec);
    return rec;
}

// "0A 0B" -> the two bytes; spaces are ignored.
inline std::string unhex(const std::string& text) {
    std::string out;
    std::string digits;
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

// Hex of a text as a JCE string field: head at the tag (below 15), length, bytes.
inline std::string strField(int tag, const std::string& s) {
    std::string out;
    char b[8];
    snprintf(b, sizeof(b), "%X6 %02X", tag, static_cast<unsigned>(s.size()));
    out = b;
    for (unsigned char c : s) {
        snprintf(b, sizeof(b), " %02X", c);
        out += b;
    }
    return out;
}

// Hex of a nested record: its head byte (e.g. "2A"), its fields, the struct end.
inline std::string at(const char* headByte, const std::string& fields) {
    return std::string(headByte) + " " + fields + " 0B";
}

// The record encodes to exactly these bytes, and those bytes decode into a
// fresh record that encodes to them again.
template <typename T> void expectBytes(const T& rec, const std::string& expectedHex) {
    std::string expected = hex(unhex(expectedHex));
    EXPECT_EQ(expected, hex(encode(rec)));
    EXPECT_EQ(expected, hex(encode(decode<T>(unhex(expectedHex)))));
}

// A request that carries only the user id: "7" at tag 0.
template <typename T> void checkUidOnly() {
    T in;
    in.uid = "7";
    expectBytes(in, "06 01 37");
}

// Tags of the top-level fields of an encoded record, in stream order.
inline std::vector<int> topLevelTags(const std::string& bytes) {
    std::vector<int> tags;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(bytes);
    while (!is.hasEnd()) {
        uint8_t type = 0, tag = 0;
        is.readHead(type, tag);
        tags.push_back(tag);
        is.skipField(type);
    }
    return tags;
}

} // namespace recordtest
