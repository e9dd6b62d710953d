// JCE reader: a read cursor over a caller-owned byte buffer. Basic values are
// read by the non-template members (JceInputStream.cpp); records, vectors and
// maps by the small templates below, which call a record's readFrom.
//
// Absent optional fields leave the target unchanged. int16 and int32 reads
// never throw for a missing field or a head of another type: they answer
// false and leave the target as it was. Every other failure throws a
// JceDecodeException subtype. Every read is bounds-checked.
//
// Hostile input costs memory only in proportion to its size: counts and
// lengths larger than the bytes left are refused before anything is
// allocated, a list reserves at most as many bytes as are left to read and
// grows past that only by elements it has decoded, and nesting is capped at
// JCE_MAX_NESTING levels.
//
// Valid input can still cost far more memory than its size (a list of empty
// records takes two bytes each on the wire and hundreds in memory), so a
// decode may run under a memory budget: every container and text that the
// decoded records allocate is charged before it allocates, and the charge
// that would pass the budget throws instead. Under a budget a list takes the
// room it was charged for in one allocation, so the decode holds no more than
// its charge (growing by doubling would hold up to twice as much).
//
// The common case is fast: fields arrive in ascending tag order, so the head
// at the cursor is usually the one wanted; finding it, checking it and
// reading its value is one step, with the general path out of line.
#pragma once

#include "JceType.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace taf {

class BufferReader {
public:
    void setBuffer(const char* buf, size_t len) {
        _buf = buf;
        _len = len;
        _cur = 0;
    }
    void setBuffer(const std::vector<char>& buf) { setBuffer(buf.data(), buf.size()); }
    void setBuffer(const std::string& buf) { setBuffer(buf.data(), buf.size()); }
    void reset() { _cur = 0; }

    size_t tellp() const { return _cur; }
    size_t size() const { return _len; }
    size_t remaining() const { return _len - _cur; }
    bool hasEnd() const { return _cur >= _len; }

    // Copies len bytes starting offset bytes after the cursor; throws when
    // they are not all inside the buffer.
    void peekBuf(void* out, size_t len, size_t offset = 0) const {
        checkAvailable(len, offset);
        if (len)
            std::memcpy(out, _buf + _cur + offset, len);
    }
    void readBuf(void* out, size_t len) {
        peekBuf(out, len);
        _cur += len;
    }
    void skip(size_t len) {
        checkAvailable(len, 0);
        _cur += len;
    }
    // The next len bytes, consumed; throws when fewer are left.
    const char* take(size_t len) {
        checkAvailable(len, 0);
        const char* p = _buf + _cur;
        _cur += len;
        return p;
    }

protected:
    void checkAvailable(size_t len, size_t offset) const {
        const size_t left = _len - _cur;
        if (offset > left || len > left - offset)
            throwOverflow();
    }
    [[noreturn]] void throwOverflow() const;

    const char* _buf = nullptr;
    size_t _len = 0;
    size_t _cur = 0;
};

// The memory budget of decoding a reply of this many bytes: 64 bytes per byte,
// at least 1 MB (tiny replies are not starved) and never over 256 MB.
inline size_t replyMemoryBudget(size_t replyBytes) {
    const size_t floor = size_t(1) << 20, ceiling = size_t(256) << 20;
    if (replyBytes >= ceiling / 64)
        return ceiling;
    return std::max(floor, replyBytes * 64);
}

template <typename ReaderT = BufferReader> class JceInputStream;

template <> class JceInputStream<BufferReader> : public BufferReader {
public:
    // Heads. peekHead answers the head's length in bytes (1 or 2).
    size_t peekHead(uint8_t& type, uint8_t& tag) const {
        checkAvailable(1, 0);
        const unsigned char b = static_cast<unsigned char>(_buf[_cur]);
        type = b & 0x0F;
        tag = b >> 4;
        if (tag != 15)
            return 1;
        checkAvailable(1, 1);
        tag = static_cast<unsigned char>(_buf[_cur + 1]);
        return 2;
    }
    void readHead(uint8_t& type, uint8_t& tag) { _cur += peekHead(type, tag); }

    // True when the next head of the current structure has this tag; false at
    // a larger tag, a struct end, the buffer end, or when skipping fails.
    // Consumes only the fields with smaller tags.
    bool skipToTag(uint8_t tag) {
        size_t headLen;
        return findTag(tag, headLen) >= 0;
    }
    // Consumes fields through the next struct end.
    void skipToStructEnd() {
        // Usually the struct end (a one-byte head) is next.
        if (_cur < _len) {
            const unsigned char b = static_cast<unsigned char>(_buf[_cur]);
            if (b < 0xF0 && (b & 0x0F) == DataHead::eStructEnd) {
                ++_cur;
                return;
            }
        }
        skipToStructEndSlow();
    }
    // Skips the value of a field whose head (of this type) is already read.
    void skipField(uint8_t type);

    void read(Bool& b, uint8_t tag, bool isRequire = true);
    void read(Char& c, uint8_t tag, bool isRequire = true);
    bool read(Short& n, uint8_t tag, bool isRequire = true);
    bool read(Int32& n, uint8_t tag, bool isRequire = true);
    void read(Int64& n, uint8_t tag, bool isRequire = true);
    // Unsigned members travel as the next wider signed number; the low bits stay.
    bool read(UInt16& n, uint8_t tag, bool isRequire = true);
    void read(UInt32& n, uint8_t tag, bool isRequire = true);
    void read(Double& n, uint8_t tag, bool isRequire = true);
    void read(std::string& s, uint8_t tag, bool isRequire = true);
    // Bytes: a simple list, or a list of int8.
    void read(std::vector<Char>& v, uint8_t tag, bool isRequire = true);

    // The memory the decode may allocate from now on (unlimited until set);
    // clears what was charged.
    void setMemoryBudget(size_t bytes) {
        _budget = bytes;
        _charged = 0;
    }
    size_t memoryCharged() const { return _charged; }
    bool hasMemoryBudget() const { return _budget != ~size_t(0); }
    // Counts bytes that the decode is about to allocate; throws a
    // JceDecodeException, before anything is allocated, when they would pass
    // the budget.
    void chargeMemory(size_t bytes) {
        if (bytes > _budget - _charged)
            throwOverBudget(bytes);
        _charged += bytes;
    }

    // Record at a tag: struct begin, the record's fields, then everything up to
    // and including the struct end (fields the record does not know).
    template <typename T>
    typename std::enable_if<std::is_base_of<JceStructBase, T>::value>::type read(T& v, uint8_t tag,
                                                                                 bool isRequire = true) {
        if (!beginStruct(tag, isRequire))
            return;
        Nesting guard(*this, tag);
        v.readFrom(*this);
        skipToStructEnd();
    }

    // Vector: ends at the count read; elements already there are read over,
    // the others are added as they decode. Without a budget a count that the
    // data does not back costs at most a reservation the size of the bytes
    // left; under one the charged count is reserved at once.
    template <typename T, typename A> void read(std::vector<T, A>& v, uint8_t tag, bool isRequire = true) {
        Int32 n = 0;
        if (!beginList(tag, isRequire, n))
            return;
        Nesting guard(*this, tag);
        const size_t count = static_cast<size_t>(n);
        chargeMemory(count * sizeof(T));
        if (v.size() > count)
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(count), v.end());
        else
            v.reserve(hasMemoryBudget() ? count : std::min(count, remaining() / sizeof(T) + 1));
        for (size_t i = 0; i < count; ++i) {
            if (i == v.size())
                v.emplace_back();
            read(v[i], 0, true);
        }
    }

    // Map: cleared, then filled; of repeated keys the first stays. Keys
    // usually arrive in ascending order, so each entry is made at the end and
    // its value read in place.
    template <typename K, typename V, typename C, typename A>
    void read(std::map<K, V, C, A>& m, uint8_t tag, bool isRequire = true) {
        Int32 n = 0;
        if (!beginMap(tag, isRequire, n))
            return;
        Nesting guard(*this, tag);
        // A tree node: the entry and the node's colour and three links.
        chargeMemory(static_cast<size_t>(n) * (sizeof(std::pair<const K, V>) + 4 * sizeof(void*)));
        m.clear();
        for (Int32 i = 0; i < n; ++i) {
            K k = K();
            read(k, 0, true);
            const size_t before = m.size();
            auto it = m.emplace_hint(m.end(), std::piecewise_construct, std::forward_as_tuple(std::move(k)),
                                     std::forward_as_tuple());
            if (m.size() != before) {
                read(it->second, 1, true);
            } else {
                V repeated = V();
                read(repeated, 1, true);
            }
        }
    }

    // Shared steps of the container readers: seek the tag (throwing when it is
    // required and absent), check the head type and the count. False when the
    // field is absent and optional.
    bool beginStruct(uint8_t tag, bool isRequire);
    bool beginList(uint8_t tag, bool isRequire, Int32& count);
    bool beginMap(uint8_t tag, bool isRequire, Int32& count);

private:
    class Nesting {
    public:
        Nesting(JceInputStream& s, uint8_t tag) : _s(s) {
            if (++_s._depth > JCE_MAX_NESTING)
                _s.throwTooDeep(tag);
        }
        ~Nesting() { --_s._depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        JceInputStream& _s;
    };

    // skipToTag that also answers the found head's type (-1 when skipToTag
    // answers false) and length. The head at the cursor is checked whole here.
    int findTag(uint8_t tag, size_t& headLen) {
        const size_t left = _len - _cur;
        if (left != 0) {
            const unsigned char b = static_cast<unsigned char>(_buf[_cur]);
            unsigned t = b >> 4;
            headLen = 1;
            if (t == 15 && left >= 2) {
                t = static_cast<unsigned char>(_buf[_cur + 1]);
                headLen = 2;
            }
            if ((t != 15 || headLen == 2) && (b & 0x0F) != DataHead::eStructEnd && t >= tag)
                return t == tag ? (b & 0x0F) : -1;
        }
        return findTagSlow(tag, headLen);
    }
    int findTagSlow(uint8_t tag, size_t& headLen);
    // An int16 or int32 read (widest: the type code of the widest form taken).
    bool readNarrowInt(Int32& n, uint8_t tag, int widest);
    bool readNarrowIntSlow(Int32& n, uint8_t tag, int widest);
    static uint16_t be16(const char* p) {
        const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
        return static_cast<uint16_t>((u[0] << 8) | u[1]);
    }
    static uint32_t be32(const char* p) {
        const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
        return (uint32_t(u[0]) << 24) | (uint32_t(u[1]) << 16) | (uint32_t(u[2]) << 8) | uint32_t(u[3]);
    }
    static uint64_t be64(const char* p) { return (uint64_t(be32(p)) << 32) | be32(p + 4); }
    void skipToStructEndSlow();
    // The int32 count at tag 0 that opens a list, map or simple list.
    Int32 readCount();
    void skipOneField();
    [[noreturn]] void throwTooDeep(uint8_t tag);
    [[noreturn]] void throwOverBudget(size_t bytes) const;

    int _depth = 0;
    size_t _budget = ~size_t(0);
    size_t _charged = 0;
    bool _tooDeep = false; // set once the nesting cap is hit; skipToTag then rethrows
};

} // namespace taf
