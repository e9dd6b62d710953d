// JCE reader: a read cursor over a caller-owned byte buffer. Basic values are
// read by the non-template members (JceInputStream.cpp); records, vectors and
// maps by the small templates below, which call a record's readFrom.
//
// Absent optional fields leave the target unchanged. int16 and int32 reads
// never throw for a missing field or a head of another type: they answer
// false and leave the target as it was. Every other failure throws a
// JceDecodeException subtype. Counts and lengths larger than the bytes left
// are refused before anything is allocated, and nesting is capped at
// JCE_MAX_NESTING levels, so hostile input costs at most its own size.
#pragma once

#include "JceType.h"

#include <map>
#include <string>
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
    void peekBuf(void* out, size_t len, size_t offset = 0) const;
    void readBuf(void* out, size_t len);
    void skip(size_t len);
    // The next len bytes, consumed; throws when fewer are left.
    const char* take(size_t len);

protected:
    void checkAvailable(size_t len, size_t offset) const;

    const char* _buf = nullptr;
    size_t _len = 0;
    size_t _cur = 0;
};

template <typename ReaderT = BufferReader> class JceInputStream;

template <> class JceInputStream<BufferReader> : public BufferReader {
public:
    // Heads. peekHead answers the head's length in bytes (1 or 2).
    size_t peekHead(uint8_t& type, uint8_t& tag) const;
    void readHead(uint8_t& type, uint8_t& tag);

    // True when the next head of the current structure has this tag; false at
    // a larger tag, a struct end, the buffer end, or when skipping fails.
    // Consumes only the fields with smaller tags.
    bool skipToTag(uint8_t tag);
    // Consumes fields through the next struct end.
    void skipToStructEnd();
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

    // Vector: resized to the count read; existing elements are read over.
    template <typename T, typename A> void read(std::vector<T, A>& v, uint8_t tag, bool isRequire = true) {
        Int32 n = 0;
        if (!beginList(tag, isRequire, n))
            return;
        Nesting guard(*this, tag);
        v.resize(static_cast<size_t>(n));
        for (Int32 i = 0; i < n; ++i)
            read(v[i], 0, true);
    }

    // Map: cleared, then filled; of repeated keys the first stays.
    template <typename K, typename V, typename C, typename A>
    void read(std::map<K, V, C, A>& m, uint8_t tag, bool isRequire = true) {
        Int32 n = 0;
        if (!beginMap(tag, isRequire, n))
            return;
        Nesting guard(*this, tag);
        m.clear();
        for (Int32 i = 0; i < n; ++i) {
            K k = K();
            V v = V();
            read(k, 0, true);
            read(v, 1, true);
            m.emplace_hint(m.end(), std::move(k), std::move(v));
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
        Nesting(JceInputStream& s, uint8_t tag);
        ~Nesting() { --_s._depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        JceInputStream& _s;
    };

    // The int32 count at tag 0 that opens a list, map or simple list.
    Int32 readCount();
    void skipOneField();

    int _depth = 0;
    bool _tooDeep = false;  // set once the nesting cap is hit; skipToTag then rethrows
};

}  // namespace taf
