/*
 * Manages the writer's malloc'd buffer and holds the encoders kept out of line. The text and byte
 * writers reserve their worst case once, store through a raw pointer and commit with setEnd; a
 * pointer from room() is good only until the buffer next grows.
 */
#include "JceOutputStream.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

namespace taf {

// ---- BufferWriter ----

BufferWriter& BufferWriter::operator=(const BufferWriter& other) {
    // Without this test, self-assignment would zero the length before copying and lose the
    // contents.
    if (this != &other) {
        _len = 0;
        writeBuf(other.getBuffer(), other._len);
    }
    return *this;
}

BufferWriter& BufferWriter::operator=(BufferWriter&& other) noexcept {
    // The old buffer passes to other, whose destructor frees it.
    std::swap(_data, other._data);
    std::swap(_len, other._len);
    std::swap(_cap, other._cap);
    return *this;
}

BufferWriter::~BufferWriter() {
    std::free(_data);
}

void BufferWriter::swap(std::string& s) {
    std::string mine(getBuffer(), _len);
    _len = 0;
    writeBuf(s.data(), s.size());
    s.swap(mine);
}

void BufferWriter::grow(size_t n) {
    if (n > SIZE_MAX / 4 - _len)
        throw std::length_error("JCE output buffer too large");
    // With 250 bytes used of 256, asking for 10 more gives 512, and asking for 1000 more gives
    // 1250.
    size_t cap = _cap * 2;
    if (cap < _len + n)
        cap = _len + n;
    if (cap < 256)
        cap = 256;
    // realloc moves large buffers by remapping their pages instead of copying them.
    void* p = std::realloc(_data, cap);
    // A failed realloc leaves the old block valid, and _data still points to it.
    if (p == nullptr)
        throw std::bad_alloc();
    _data = static_cast<char*>(p);
    _cap = cap;
}

// ---- JceOutputStream ----

typedef JceOutputStream<BufferWriter> Out;

// Tags past 14 take a two-byte head; records rarely have them.
char* Out::putWideTagInt(char* p, Int64 n, uint8_t tag) {
    if (n == 0)
        return putHead(p, DataHead::eZeroTag, tag);
    if (n >= -128 && n <= 127) {
        p = putHead(p, DataHead::eChar, tag);
        *p = static_cast<char>(n);
        return p + 1;
    }
    // For example, 200 exceeds an int8 and takes two value bytes after the two-byte head.
    if (n >= -32768 && n <= 32767)
        return putBe16(putHead(p, DataHead::eShort, tag), static_cast<uint16_t>(n));
    if (n >= INT32_MIN && n <= INT32_MAX)
        return putBe32(putHead(p, DataHead::eInt32, tag), static_cast<uint32_t>(n));
    return putBe64(putHead(p, DataHead::eInt64, tag), static_cast<uint64_t>(n));
}

char* Out::putDouble(char* p, Double n, uint8_t tag) {
    uint64_t bits;
    std::memcpy(&bits, &n, sizeof(bits));
    return putBe64(putHead(p, DataHead::eDouble, tag), bits);
}

void Out::write(const std::string& s, uint8_t tag) {
    const size_t n = s.size();
    if (n > JCE_MAX_STRING_LENGTH)
        throwStringSize(n, tag);
    // head, length and text in one step
    char* p = room(n + 6);
    // 255 is the largest length one byte can hold.
    if (n > 255) {
        p = putBe32(putHead(p, DataHead::eString4, tag), static_cast<uint32_t>(n));
    } else {
        p = putHead(p, DataHead::eString1, tag);
        *p++ = static_cast<char>(n);
    }
    std::memcpy(p, s.data(), n);
    setEnd(p + n);
}

void Out::write(const std::vector<Char>& v, uint8_t tag) {
    const size_t n = v.size();
    // simple-list head, the int8 element head, the count, the bytes
    char* p = putHead(room(n + 2 + 1 + kMaxInt), DataHead::eSimpleList, tag);
    p = putHead(p, DataHead::eChar, 0);
    // putInt may store bytes beyond the position it returns, so the data must be copied after it.
    p = putInt(p, static_cast<Int32>(n), 0);
    // An empty vector may have a null data(), which memcpy must not receive.
    if (n != 0)
        std::memcpy(p, v.data(), n);
    setEnd(p + n);
}

void Out::throwStringSize(size_t n, uint8_t tag) {
    throw JceEncodeException(jceMessage(128, "invalid string size, tag: %d, size: %u", tag, (unsigned)n));
}

} // namespace taf
