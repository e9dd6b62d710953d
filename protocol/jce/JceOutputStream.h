// JCE writer: a growing byte buffer. Integers take their narrowest form (zero
// as the zero head), strings switch to the 4-byte length past 255 bytes, bytes
// go out as a simple list. The container and record writers write
// unconditionally; which optional fields to leave out is the record's choice.
//
// Every value is written in one step: room for its largest form is made once
// (the buffer grows geometrically), then head, length and bytes are stored.
#pragma once

#include "JceType.h"

#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace taf {

class BufferWriter {
public:
    BufferWriter() = default;
    BufferWriter(const BufferWriter& other) { writeBuf(other.getBuffer(), other._len); }
    BufferWriter& operator=(const BufferWriter& other);
    BufferWriter(BufferWriter&& other) noexcept : _data(other._data), _len(other._len), _cap(other._cap) {
        other._data = nullptr;
        other._len = other._cap = 0;
    }
    BufferWriter& operator=(BufferWriter&& other) noexcept;
    ~BufferWriter();

    void reset() { _len = 0; }
    void reserve(size_t n) {
        if (n > _cap)
            grow(n - _len);
    }
    const char* getBuffer() const { return _data ? _data : ""; }
    size_t getLength() const { return _len; }
    std::vector<char> getByteBuffer() const { return std::vector<char>(getBuffer(), getBuffer() + _len); }
    // Exchanges the bytes written with the text of s.
    void swap(std::string& s);
    void writeBuf(const void* p, size_t len) {
        if (len == 0)
            return;
        std::memcpy(room(len), p, len);
        _len += len;
    }

protected:
    // Where the next n bytes go; the buffer holds at least n more after it.
    char* room(size_t n) {
        if (_cap - _len < n)
            grow(n);
        return _data + _len;
    }
    // Marks the bytes up to end (inside the last room) as written.
    void setEnd(char* end) { _len = static_cast<size_t>(end - _data); }

private:
    void grow(size_t n);

    char* _data = nullptr;  // malloc'd, so that growing can realloc in place
    size_t _len = 0;
    size_t _cap = 0;
};

template <typename WriterT = BufferWriter> class JceOutputStream;

template <> class JceOutputStream<BufferWriter> : public BufferWriter {
public:
    void writeHead(uint8_t type, uint8_t tag) { setEnd(putHead(room(2), type, tag)); }

    void write(Bool b, uint8_t tag) { write(static_cast<Char>(b ? 1 : 0), tag); }
    void write(Char n, uint8_t tag) { write(static_cast<Int64>(n), tag); }
    void write(Short n, uint8_t tag) { write(static_cast<Int64>(n), tag); }
    void write(Int32 n, uint8_t tag) { write(static_cast<Int64>(n), tag); }
    void write(Int64 n, uint8_t tag) { setEnd(putInt(room(kMaxInt), n, tag)); }
    void write(UInt16 n, uint8_t tag) { write(static_cast<Int64>(n), tag); }
    void write(UInt32 n, uint8_t tag) { write(static_cast<Int64>(n), tag); }
    void write(Double n, uint8_t tag) { setEnd(putDouble(room(kMaxInt), n, tag)); }
    void write(const std::string& s, uint8_t tag);
    void write(const char* s, uint8_t tag) { write(std::string(s), tag); }
    void write(const std::vector<Char>& v, uint8_t tag);

    template <typename T>
    typename std::enable_if<std::is_base_of<JceStructBase, T>::value>::type write(const T& v, uint8_t tag) {
        writeHead(DataHead::eStructBegin, tag);
        v.writeTo(*this);
        writeHead(DataHead::eStructEnd, 0);
    }

    template <typename T, typename A> void write(const std::vector<T, A>& v, uint8_t tag) {
        writeHead(DataHead::eList, tag);
        write(static_cast<Int32>(v.size()), 0);
        for (const T& e : v)
            write(e, 0);
    }

    template <typename K, typename V, typename C, typename A> void write(const std::map<K, V, C, A>& m, uint8_t tag) {
        writeHead(DataHead::eMap, tag);
        write(static_cast<Int32>(m.size()), 0);
        for (auto it = m.begin(), end = m.end(); it != end; ++it) {
#if defined(__GLIBCXX__)
            // The next node in order often starts at the right child, which is
            // usually far away in memory: start loading it while this entry is
            // written. A hint only: prefetching never faults.
            __builtin_prefetch(it._M_node->_M_right);
#endif
            write(it->first, 0);
            write(it->second, 1);
        }
    }

    // Consecutive number fields of a record written with one check of the
    // room left (the record writers use it): the position stays in a register
    // instead of going through the buffer's length after every field.
    class NumberRun {
    public:
        // Room for count numbers of any width.
        NumberRun(JceOutputStream& os, size_t count) : _os(os), _p(os.room(count * kMaxInt)) {}
        ~NumberRun() { _os.setEnd(_p); }
        NumberRun(const NumberRun&) = delete;
        NumberRun& operator=(const NumberRun&) = delete;

        void put(Bool b, uint8_t tag) { _p = putInt(_p, b ? 1 : 0, tag); }
        void put(Char n, uint8_t tag) { _p = putInt(_p, n, tag); }
        void put(Short n, uint8_t tag) { _p = putInt(_p, n, tag); }
        void put(Int32 n, uint8_t tag) { _p = putInt(_p, n, tag); }
        void put(Int64 n, uint8_t tag) { _p = putInt(_p, n, tag); }
        void put(UInt16 n, uint8_t tag) { _p = putInt(_p, n, tag); }
        void put(UInt32 n, uint8_t tag) { _p = putInt(_p, n, tag); }
        void put(Double n, uint8_t tag) { _p = putDouble(_p, n, tag); }

    private:
        JceOutputStream& _os;
        char* _p;
    };

private:
    // Longest head and value of a number: a two-byte head and eight bytes.
    static const size_t kMaxInt = 10;

    static char* putHead(char* p, uint8_t type, uint8_t tag) {
        if (tag < 15) {
            *p = static_cast<char>((tag << 4) | type);
            return p + 1;
        }
        p[0] = static_cast<char>(0xF0 | type);
        p[1] = static_cast<char>(tag);
        return p + 2;
    }
    static char* putBe16(char* p, uint16_t v) {
        p[0] = static_cast<char>(v >> 8);
        p[1] = static_cast<char>(v);
        return p + 2;
    }
    static char* putBe32(char* p, uint32_t v) {
        p[0] = static_cast<char>(v >> 24);
        p[1] = static_cast<char>(v >> 16);
        p[2] = static_cast<char>(v >> 8);
        p[3] = static_cast<char>(v);
        return p + 4;
    }
    static char* putBe64(char* p, uint64_t v) { return putBe32(putBe32(p, static_cast<uint32_t>(v >> 32)), static_cast<uint32_t>(v)); }
    // The head and value of n in its narrowest form; the position after them.
    // Out of line: a call keeps the position in a register and the record
    // writers compact.
    static char* putInt(char* p, Int64 n, uint8_t tag);
    static char* putDouble(char* p, Double n, uint8_t tag);
    [[noreturn]] static void throwStringSize(size_t n, uint8_t tag);
};

}  // namespace taf
