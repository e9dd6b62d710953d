// A growing byte buffer with the encodings of studio project files: big-endian
// integers, the sign-and-magnitude varint, byte arrays with a 16-bit count and
// strings with a 16-bit length. Every value is range-checked: a value the field
// cannot hold throws StudioWriteError instead of being cut silently.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessel {

class StudioWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StudioBytes {
public:
    void u8(int64_t v);
    void i8(int64_t v);
    void i16(int64_t v);
    void u16(int64_t v);
    void i32(int64_t v);
    // The variable-length integer: 1 to 5 bytes, the shortest that holds |v|.
    void varint(int32_t v);
    // A byte array with a uint16 count (65535 escapes to an int32 count); the
    // form of every string inside a resource record.
    void byteArray(const std::string& bytes);
    void byteArray(const std::vector<uint8_t>& bytes);
    // An int16 length and the bytes, no terminator (file names of images).
    void shortString(const std::string& s);
    void raw(const std::vector<uint8_t>& bytes);
    void raw(const uint8_t* bytes, size_t n);

    const std::vector<uint8_t>& data() const { return m_data; }
    std::vector<uint8_t>& data() { return m_data; }
    size_t size() const { return m_data.size(); }

private:
    std::vector<uint8_t> m_data;
};

} // namespace tessel
