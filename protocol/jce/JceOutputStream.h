// JCE writer: a growing byte buffer. Integers take their narrowest form (zero
// as the zero head), strings switch to the 4-byte length past 255 bytes, bytes
// go out as a simple list. The container and record writers write
// unconditionally; which optional fields to leave out is the record's choice.
#pragma once

#include "JceType.h"

#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace taf {

class BufferWriter {
public:
    void reset() { _buf.clear(); }
    void reserve(size_t n) { _buf.reserve(n); }
    const char* getBuffer() const { return _buf.data(); }
    size_t getLength() const { return _buf.size(); }
    std::vector<char> getByteBuffer() const { return std::vector<char>(_buf.begin(), _buf.end()); }
    void swap(std::string& s) { _buf.swap(s); }
    void writeBuf(const void* p, size_t len) { _buf.append(static_cast<const char*>(p), len); }

protected:
    std::string _buf;
};

template <typename WriterT = BufferWriter> class JceOutputStream;

template <> class JceOutputStream<BufferWriter> : public BufferWriter {
public:
    void writeHead(uint8_t type, uint8_t tag);

    void write(Bool b, uint8_t tag);
    void write(Char n, uint8_t tag);
    void write(Short n, uint8_t tag);
    void write(Int32 n, uint8_t tag);
    void write(Int64 n, uint8_t tag);
    void write(UInt16 n, uint8_t tag);
    void write(UInt32 n, uint8_t tag);
    void write(Double n, uint8_t tag);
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
        for (const auto& e : m) {
            write(e.first, 0);
            write(e.second, 1);
        }
    }
};

}  // namespace taf
