// JCE writer: a growing byte buffer. Integers take their narrowest form (zero
// as the zero head), strings switch to the 4-byte length past 255 bytes, bytes
// go out as a simple list. The container and record writers write
// unconditionally; which optional fields to leave out is the record's choice.
//
// Every value is written in one step: room for its largest form is made once
// (the buffer grows geometrically), then head, length and bytes are stored; a
// number and its head are one store. Lists of numbers take one check of the
// room per batch, map entries of a number or text key and a text value or a
// short list of numbers one per entry, and maps are walked in key order
// without waiting on each node in turn.
#pragma once

#include "JceType.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

// The writer stores a head and its value as one little-endian word.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the JCE writer assumes a little-endian target");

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

    char* _data = nullptr; // malloc'd, so that growing can realloc in place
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
        writeElements(v);
    }

    template <typename K, typename V, typename C, typename A> void write(const std::map<K, V, C, A>& m, uint8_t tag) {
        writeHead(DataHead::eMap, tag);
        write(static_cast<Int32>(m.size()), 0);
#if defined(__GLIBCXX__)
        writeInOrder(m);
#else
        for (const auto& e : m)
            writeEntry(e.first, e.second);
#endif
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
    // Longest number at tag 0 or 1: a one-byte head and eight bytes.
    static const size_t kMaxSmallTagInt = 9;
    // Numbers of a list put per check of the room.
    static const size_t kNumberBatch = 256;

    template <typename T> struct IsNumber {
        static const bool value = std::is_integral<T>::value && !std::is_same<T, Bool>::value && sizeof(T) > 1;
    };

    // List elements at tag 0: numbers in batches with one check of the room
    // each, anything else one by one.
    template <typename T, typename A>
    typename std::enable_if<IsNumber<T>::value>::type writeElements(const std::vector<T, A>& list) {
        const T* v = list.data();
        size_t n = list.size();
        while (n != 0) {
            const size_t batch = n < kNumberBatch ? n : kNumberBatch;
            char* p = room(batch * kMaxSmallTagInt);
            for (size_t i = 0; i < batch; ++i)
                p = putInt(p, static_cast<Int64>(v[i]), 0);
            setEnd(p);
            v += batch;
            n -= batch;
        }
    }
    template <typename T, typename A>
    typename std::enable_if<!IsNumber<T>::value>::type writeElements(const std::vector<T, A>& list) {
        for (const T& e : list)
            write(e, 0);
    }

    // One map entry: key at tag 0, value at tag 1. A number or text key with
    // a text value goes out with one check of the room.
    template <typename K, typename V> void writeEntry(const K& k, const V& v) {
        write(k, 0);
        write(v, 1);
    }
    template <typename K>
    typename std::enable_if<IsNumber<K>::value>::type writeEntry(const K& k, const std::string& v) {
        const size_t n = checkedTextSize(v, 1);
        char* p = putInt(room(kMaxSmallTagInt + 5 + n), static_cast<Int64>(k), 0);
        setEnd(putText(p, v.data(), n, 1));
    }
    // A number key with a list of numbers: the whole entry with one check of
    // the room when the list is short enough to reserve for at once.
    template <typename K, typename T, typename A>
    typename std::enable_if<IsNumber<K>::value && IsNumber<T>::value>::type writeEntry(const K& k,
                                                                                       const std::vector<T, A>& v) {
        const size_t n = v.size();
        if (n > kNumberBatch) {
            write(k, 0);
            write(v, 1);
            return;
        }
        char* p = putInt(room((n + 2) * kMaxSmallTagInt + 1), static_cast<Int64>(k), 0);
        *p++ = static_cast<char>((1 << 4) | DataHead::eList);
        p = putInt(p, static_cast<Int64>(n), 0);
        for (const T& e : v)
            p = putInt(p, static_cast<Int64>(e), 0);
        setEnd(p);
    }
    void writeEntry(const std::string& k, const std::string& v) {
        const size_t kn = checkedTextSize(k, 0), vn = checkedTextSize(v, 1);
        char* p = putText(room(10 + kn + vn), k.data(), kn, 0);
        setEnd(putText(p, v.data(), vn, 1));
    }

#if defined(__GLIBCXX__)
    // The entries in key order by an in-order walk of the tree with a stack of
    // its own: each node's right child is fetched while its left subtree is
    // written, where the iterator's increment waits for every node in turn.
    // A red-black tree of fewer than 2^63 nodes is at most 126 levels deep.
    template <typename K, typename V, typename C, typename A> void writeInOrder(const std::map<K, V, C, A>& m) {
        typedef std::_Rb_tree_node_base const* Node;
        typedef typename std::map<K, V, C, A>::const_iterator It;
        Node stack[128];
        int depth = 0;
        Node n = m.end()._M_node->_M_parent; // the root
        for (;;) {
            while (n != nullptr) {
                prefetchNode<K, V>(n->_M_right);
                prefetchValue(It(n)->second);
                stack[depth++] = n;
                n = n->_M_left;
            }
            if (depth == 0)
                break;
            n = stack[--depth];
            const auto& e = *It(n);
            writeEntry(e.first, e.second);
            n = n->_M_right;
        }
    }
    // Both ends of a node: its links and its value often straddle two lines.
    // n may be null (a leaf's child); a prefetch never faults.
    template <typename K, typename V> static void prefetchNode(std::_Rb_tree_node_base const* n) {
        const uintptr_t last = reinterpret_cast<uintptr_t>(n) + sizeof(std::_Rb_tree_node<std::pair<const K, V>>) - 1;
        __builtin_prefetch(n);
        __builtin_prefetch(reinterpret_cast<const void*>(last));
    }
    template <typename V> static void prefetchValue(const V&) {}
    static void prefetchValue(const std::string& s) {
        __builtin_prefetch(s.data());
    }
#endif

    static size_t checkedTextSize(const std::string& s, uint8_t tag) {
        if (s.size() > JCE_MAX_STRING_LENGTH)
            throwStringSize(s.size(), tag);
        return s.size();
    }
    // Head, length and bytes of a text of n bytes (n checked); p has room for n + 5.
    static char* putText(char* p, const char* s, size_t n, uint8_t tag) {
        if (n > 255) {
            p = putBe32(putHead(p, DataHead::eString4, tag), static_cast<uint32_t>(n));
            std::memcpy(p, s, n);
            return p + n;
        }
        p[0] = static_cast<char>((tag << 4) | DataHead::eString1);
        p[1] = static_cast<char>(n);
        p += 2;
        copyShort(p, s, n);
        return p + n;
    }
    // n (at most 255) bytes without a call for the short texts that most are.
    static void copyShort(char* p, const char* s, size_t n) {
        if (n >= 16 && n <= 32) {
            std::memcpy(p, s, 16);
            std::memcpy(p + n - 16, s + n - 16, 16);
        } else if (n >= 8 && n < 16) {
            std::memcpy(p, s, 8);
            std::memcpy(p + n - 8, s + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(p, s, 4);
            std::memcpy(p + n - 4, s + n - 4, 4);
        } else if (n < 4) {
            for (size_t i = 0; i < n; ++i)
                p[i] = s[i];
        } else {
            std::memcpy(p, s, n);
        }
    }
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
    static char* putBe64(char* p, uint64_t v) {
        return putBe32(putBe32(p, static_cast<uint32_t>(v >> 32)), static_cast<uint32_t>(v));
    }
    // The head and value of n in its narrowest form; the position after them.
    // Each form is one store of its head and big-endian value, so p must have
    // room for the longest form (a head and 8 bytes) whatever n is. Branches on
    // the width: the numbers of a list or a field mostly share theirs.
    static char* putInt(char* p, Int64 n, uint8_t tag) {
        if (tag >= 15)
            return putWideTagInt(p, n, tag);
        const unsigned head = static_cast<unsigned>(tag) << 4;
        if (n == static_cast<int8_t>(n)) {
            if (n == 0) {
                *p = static_cast<char>(head | DataHead::eZeroTag);
                return p + 1;
            }
            store16(p, static_cast<uint16_t>(head | DataHead::eChar | (static_cast<uint8_t>(n) << 8)));
            return p + 2;
        }
        if (n == static_cast<int16_t>(n)) {
            store32(p, head | DataHead::eShort |
                           (static_cast<uint32_t>(__builtin_bswap16(static_cast<uint16_t>(n))) << 8));
            return p + 3;
        }
        if (n == static_cast<int32_t>(n)) {
            store64(p, head | DataHead::eInt32 |
                           (static_cast<uint64_t>(__builtin_bswap32(static_cast<uint32_t>(n))) << 8));
            return p + 5;
        }
        *p = static_cast<char>(head | DataHead::eInt64);
        store64(p + 1, __builtin_bswap64(static_cast<uint64_t>(n)));
        return p + 9;
    }
    static void store16(char* p, uint16_t v) {
        std::memcpy(p, &v, sizeof(v));
    }
    static void store32(char* p, uint32_t v) {
        std::memcpy(p, &v, sizeof(v));
    }
    static void store64(char* p, uint64_t v) {
        std::memcpy(p, &v, sizeof(v));
    }
    static char* putWideTagInt(char* p, Int64 n, uint8_t tag);
    static char* putDouble(char* p, Double n, uint8_t tag);
    [[noreturn]] static void throwStringSize(size_t n, uint8_t tag);
};

} // namespace taf
