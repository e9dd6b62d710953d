// Test-only sealing side of the room body cipher (TEA-16, chained): the
// client never enciphers, so this lives with the tests.
#pragma once

#include "CJceMsgManager.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace roomtest {

inline uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

inline void putBe32(unsigned char* p, uint32_t v) {
    p[0] = v >> 24;
    p[1] = (v >> 16) & 0xFF;
    p[2] = (v >> 8) & 0xFF;
    p[3] = v & 0xFF;
}

inline void teaEncrypt16(const unsigned char* in, const unsigned char* key, unsigned char* out) {
    uint32_t a = be32(in), b = be32(in + 4), sum = 0;
    uint32_t k0 = be32(key), k1 = be32(key + 4), k2 = be32(key + 8), k3 = be32(key + 12);
    for (int i = 0; i < 16; ++i) {
        sum += 0x9E3779B9;
        a += ((b << 4) + k0) ^ (b + sum) ^ ((b >> 5) + k1);
        b += ((a << 4) + k2) ^ (a + sum) ^ ((a >> 5) + k3);
    }
    putBe32(out, a);
    putBe32(out + 4, b);
}

// Seals plain: 1 count byte (filler count in the low 3 bits), the filler,
// 2 salt bytes, the text, 7 zero bytes; C(i) = E(P(i) ^ C(i-1)) ^ Q(i-1).
// tailByte replaces the last zero byte, to make a body that must be refused.
inline std::vector<char> seal(const std::vector<char>& plain, const std::string& key, unsigned char tailByte = 0) {
    size_t n = plain.size();
    int filler = static_cast<int>((8 - (n + 10) % 8) % 8);
    std::vector<unsigned char> p;
    p.push_back(static_cast<unsigned char>(0xA8 | filler));
    for (int i = 0; i < filler + 2; ++i)
        p.push_back(static_cast<unsigned char>(0x5A + i));
    p.insert(p.end(), plain.begin(), plain.end());
    p.insert(p.end(), 7, 0);
    p.back() = tailByte;
    const unsigned char* k = reinterpret_cast<const unsigned char*>(key.data());
    std::vector<char> out(p.size());
    unsigned char prevC[8] = {0}, prevQ[8] = {0}, q[8], e[8];
    for (size_t off = 0; off < p.size(); off += 8) {
        for (int j = 0; j < 8; ++j)
            q[j] = p[off + j] ^ prevC[j];
        teaEncrypt16(q, k, e);
        for (int j = 0; j < 8; ++j) {
            prevC[j] = e[j] ^ prevQ[j];
            out[off + j] = static_cast<char>(prevC[j]);
        }
        memcpy(prevQ, q, 8);
    }
    return out;
}

inline std::vector<char> sealBodyKey(const std::vector<char>& bodyKey, uint32_t userId) {
    return seal(bodyKey, CJceMsgManager::makeUnwrapKey(userId));
}

}  // namespace roomtest
