/*
 * Appends values to a byte vector in big-endian order, checking each integer against its field's
 * range first. The array and string writers put a length down through the integer writers and then
 * copy the bytes with raw. A fixed-width integer that is refused leaves the buffer as it was,
 * because the check comes before the first push.
 */
#include "StudioBytes.h"

#include <cstdlib>

namespace tessel {

namespace {

void check(int64_t v, int64_t lo, int64_t hi, const char* what) {
    if (v < lo || v > hi)
        throw StudioWriteError(std::string(what) + " out of range: " + std::to_string(v));
}

} // namespace

void StudioBytes::u8(int64_t v) {
    check(v, 0, 255, "uint8");
    m_data.push_back(static_cast<uint8_t>(v));
}

void StudioBytes::i8(int64_t v) {
    check(v, -128, 127, "int8");
    m_data.push_back(static_cast<uint8_t>(v & 0xFF));
}

void StudioBytes::i16(int64_t v) {
    check(v, -32768, 32767, "int16");
    m_data.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    m_data.push_back(static_cast<uint8_t>(v & 0xFF));
}

void StudioBytes::u16(int64_t v) {
    check(v, 0, 65535, "uint16");
    m_data.push_back(static_cast<uint8_t>(v >> 8));
    m_data.push_back(static_cast<uint8_t>(v & 0xFF));
}

// Accepts the signed and the unsigned 32-bit range, so -1 and 4294967295 both give FF FF FF FF.
void StudioBytes::i32(int64_t v) {
    check(v, INT32_MIN, UINT32_MAX, "int32");
    uint32_t u = static_cast<uint32_t>(v);
    for (int shift = 24; shift >= 0; shift -= 8)
        m_data.push_back(static_cast<uint8_t>((u >> shift) & 0xFF));
}

void StudioBytes::varint(int32_t v) {
    // First byte: n one-bits (n following bytes), a zero, the sign, then the top
    // (6 - n) magnitude bits; the following bytes carry the rest, high first.
    uint32_t mag = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    // The magnitude was negated as unsigned, so INT32_MIN gives 2^31 without overflow. For 300 one
    // byte follows: the prefix is 0x80, the top bits are 1, and the output is 81 2C. For -300 the
    // sign sets bit 5, giving A1 2C.
    uint32_t sign = v < 0 ? 1 : 0;
    int follow = 0;
    while (follow < 4 && (static_cast<uint64_t>(mag) >> (8 * follow)) >= (1ull << (6 - follow)))
        ++follow;
    uint32_t headBits = 6 - follow;
    uint32_t top = static_cast<uint32_t>(static_cast<uint64_t>(mag) >> (8 * follow));
    uint32_t prefix = (0xFFu << (8 - follow)) & 0xFF;
    m_data.push_back(static_cast<uint8_t>(prefix | (sign << headBits) | top));
    for (int i = follow - 1; i >= 0; --i)
        m_data.push_back(static_cast<uint8_t>((mag >> (8 * i)) & 0xFF));
}

void StudioBytes::byteArray(const std::string& bytes) {
    byteArray(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void StudioBytes::byteArray(const std::vector<uint8_t>& bytes) {
    // A length of exactly 65535 must take the long form too, because that count is the escape
    // mark: it is written as FF FF 00 00 FF FF.
    if (bytes.size() >= 65535) {
        u16(65535);
        i32(static_cast<int64_t>(bytes.size()));
    } else {
        u16(static_cast<int64_t>(bytes.size()));
    }
    raw(bytes);
}

void StudioBytes::shortString(const std::string& s) {
    // More than 32767 bytes throws here, before anything is appended.
    i16(static_cast<int64_t>(s.size()));
    raw(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

void StudioBytes::raw(const std::vector<uint8_t>& bytes) { m_data.insert(m_data.end(), bytes.begin(), bytes.end()); }

void StudioBytes::raw(const uint8_t* bytes, size_t n) {
    if (n > 0)
        m_data.insert(m_data.end(), bytes, bytes + n);
}

} // namespace tessel
