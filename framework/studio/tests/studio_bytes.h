// A tiny big-endian byte builder for hand-made studio project files in tests,
// plus helpers that write them where the project loader can find them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

struct Bytes {
    std::vector<uint8_t> b;

    Bytes& u8(int v) {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& i16(int v) {
        u8((v >> 8) & 0xFF);
        return u8(v & 0xFF);
    }
    Bytes& i32(int64_t v) {
        const uint32_t u = static_cast<uint32_t>(v);
        u8(u >> 24);
        u8((u >> 16) & 0xFF);
        u8((u >> 8) & 0xFF);
        return u8(u & 0xFF);
    }
    Bytes& raw(const std::string& s) {
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& raw(const Bytes& o) {
        b.insert(b.end(), o.b.begin(), o.b.end());
        return *this;
    }
    // int16 length and bytes (image file names).
    Bytes& str16(const std::string& s) {
        i16(static_cast<int>(s.size()));
        return raw(s);
    }
    // Kind-3 array: uint16 count and bytes (texts, embedded images).
    Bytes& text(const std::string& s) {
        if (s.size() >= 65535) {
            i16(-1);
            i32(static_cast<int64_t>(s.size()));
        } else {
            i16(static_cast<int>(s.size()));
        }
        return raw(s);
    }
    // Sign-and-magnitude varint, shortest form up to 13 magnitude bits, else 5 bytes.
    Bytes& varint(int v) {
        const bool neg = v < 0;
        const uint32_t m = neg ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
        if (m < 64) {
            return u8((neg ? 0x40 : 0) | static_cast<int>(m));
        }
        if (m < 8192) {
            u8(0x80 | (neg ? 0x20 : 0) | static_cast<int>(m >> 8));
            return u8(m & 0xFF);
        }
        u8(0xF0 | (neg ? 0x04 : 0));
        return i32(m);
    }
    // Property header: uint16 count and varints (no extra data unless property 5 > 0 is given).
    Bytes& props(const std::vector<int>& values = {}) {
        i16(static_cast<int>(values.size()));
        for (int v : values) {
            varint(v);
        }
        return *this;
    }
    // Project head: ignored int32, version; then the body up to the section count.
    Bytes& head(int major, int minor, int fps, int sections) {
        i32(0).u8(major).u8(minor);
        if (major > 3 || (major == 3 && minor >= 1)) {
            props();
        }
        return u8(1).u8(0).i16(0).u8(fps).u8(sections);
    }
};

// A packed clip: image index, source rectangle, transparency and orientation.
inline Bytes clipAB(int image, int sx, int sy, int w, int h, int transparency = 0, int code = 0) {
    Bytes out;
    out.i32((static_cast<int64_t>(image & 0xFF) << 24) | (sx << 12) | sy);
    out.i32((static_cast<int64_t>(transparency) << 25) | (code << 22) | (w << 11) | h);
    return out;
}

// A short frame clip entry.
inline int64_t frameEntry(int x, int y, int clip) {
    return (static_cast<int64_t>(x + 1024) << 21) | ((y + 1024) << 10) | clip;
}

inline std::string testDir() {
    static std::string dir;
    if (dir.empty()) {
        char tmpl[] = "/tmp/studio_test_XXXXXX";
        const char* made = mkdtemp(tmpl);
        dir = made ? made : "/tmp";
    }
    return dir;
}

inline std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = testDir() + "/" + name;
    FILE* f = fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr) << path;
    if (f) {
        if (!bytes.empty()) {
            fwrite(bytes.data(), 1, bytes.size(), f);
        }
        fclose(f);
    }
    return path;
}

// A 2 x 2 24-bit BMP, decodable by the media layer.
inline std::vector<uint8_t> tinyBmp() {
    Bytes le; // BMP is little-endian: built byte by byte
    auto u16le = [&](int v) { le.u8(v & 0xFF).u8((v >> 8) & 0xFF); };
    auto u32le = [&](uint32_t v) { u16le(v & 0xFFFF); u16le(v >> 16); };
    le.raw("BM");
    u32le(54 + 16);
    u32le(0);
    u32le(54);
    u32le(40);
    u32le(2);
    u32le(2);
    u16le(1);
    u16le(24);
    u32le(0);
    u32le(16);
    u32le(2835);
    u32le(2835);
    u32le(0);
    u32le(0);
    for (int row = 0; row < 2; ++row) {
        le.u8(0).u8(0).u8(255).u8(0).u8(255).u8(0).u8(0).u8(0); // two pixels and 2 bytes of padding
    }
    return le.b;
}
