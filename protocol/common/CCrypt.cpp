/*
 * Deciphers TEA blocks and undoes their chaining, then strips the framing around the message.
 * Decrypt works in a buffer of its own and writes to out and outLength only after the length and
 * the zero tail have been checked.
 */
#include "CCrypt.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const uint32_t kDelta = 0x9E3779B9;
const int kRounds = 16;

uint32_t getBe32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void putBe32(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

}  // namespace

// Reads the whole block before writing, so in and out may be the same buffer.
void TeaDecryptECB(const unsigned char* in, const unsigned char* key, unsigned char* out) {
    uint32_t a = getBe32(in), b = getBe32(in + 4);
    uint32_t k0 = getBe32(key), k1 = getBe32(key + 4), k2 = getBe32(key + 8), k3 = getBe32(key + 12);
    // Decryption runs the rounds backwards, so sum starts at its final value, reduced modulo 2^32,
    // and b is undone before a.
    uint32_t sum = kDelta * kRounds;
    for (int i = 0; i < kRounds; ++i) {
        b -= ((a << 4) + k2) ^ (a + sum) ^ ((a >> 5) + k3);
        a -= ((b << 4) + k0) ^ (b + sum) ^ ((b >> 5) + k1);
        sum -= kDelta;
    }
    putBe32(out, a);
    putBe32(out + 4, b);
}

CCrypt::CCrypt() { memset(m_key, 0, sizeof(m_key)); }

CCrypt::~CCrypt() {}

void CCrypt::SetKey(const unsigned char* key, int length) {
    if (key && length == 16)
        memcpy(m_key, key, 16);
}

bool CCrypt::Decrypt(const unsigned char* in, int length, unsigned char* out, int& outLength) const {
    if (length < 16 || length % 8 != 0)
        return false;
    // Q(i) = D(C(i) ^ Q(i-1)), P(i) = Q(i) ^ C(i-1), with Q(-1) = C(-1) = 0.
    std::vector<unsigned char> plain(static_cast<size_t>(length));
    unsigned char prevQ[8] = {0}, x[8], q[8];
    for (int off = 0; off < length; off += 8) {
        for (int k = 0; k < 8; ++k)
            x[k] = in[off + k] ^ prevQ[k];
        TeaDecryptECB(x, m_key, q);
        // The first block has no cipher block before it, so it is combined with 0.
        for (int k = 0; k < 8; ++k)
            plain[off + k] = q[k] ^ (off ? in[off - 8 + k] : 0);
        memcpy(prevQ, q, 8);
    }
    // Only the low three bits of the first byte count, giving a filler of 0 to 7.
    int filler = plain[0] & 7;
    // 10 is the count byte, 2 salt bytes and 7 zeros. A length of 16 with filler 4 leaves 2
    // message bytes; filler 7 gives -1 and is refused.
    int n = length - filler - 10;
    if (n < 0 || n > outLength)
        return false;
    int pos = 1 + filler + 2;
    for (int k = pos + n; k < length; ++k) {
        if (plain[k] != 0)
            return false;
    }
    if (n)
        memcpy(out, &plain[pos], static_cast<size_t>(n));
    outLength = n;
    return true;
}
