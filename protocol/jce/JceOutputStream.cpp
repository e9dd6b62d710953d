#include "JceOutputStream.h"

#include <cstring>

namespace taf {

namespace {

void putBe(std::string& out, uint64_t v, int bytes) {
    char b[8];
    for (int i = bytes - 1; i >= 0; --i) {
        b[i] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
    out.append(b, bytes);
}

}  // namespace

typedef JceOutputStream<BufferWriter> Out;

void Out::writeHead(uint8_t type, uint8_t tag) {
    if (tag < 15) {
        _buf.push_back(static_cast<char>((tag << 4) | type));
    } else {
        _buf.push_back(static_cast<char>(0xF0 | type));
        _buf.push_back(static_cast<char>(tag));
    }
}

void Out::write(Bool b, uint8_t tag) { write(static_cast<Char>(b ? 1 : 0), tag); }

void Out::write(Char n, uint8_t tag) {
    if (n == 0) {
        writeHead(DataHead::eZeroTag, tag);
    } else {
        writeHead(DataHead::eChar, tag);
        _buf.push_back(n);
    }
}

void Out::write(Short n, uint8_t tag) {
    if (n >= -128 && n <= 127) {
        write(static_cast<Char>(n), tag);
    } else {
        writeHead(DataHead::eShort, tag);
        putBe(_buf, static_cast<uint16_t>(n), 2);
    }
}

void Out::write(Int32 n, uint8_t tag) {
    if (n >= -32768 && n <= 32767) {
        write(static_cast<Short>(n), tag);
    } else {
        writeHead(DataHead::eInt32, tag);
        putBe(_buf, static_cast<uint32_t>(n), 4);
    }
}

void Out::write(Int64 n, uint8_t tag) {
    if (n >= INT32_MIN && n <= INT32_MAX) {
        write(static_cast<Int32>(n), tag);
    } else {
        writeHead(DataHead::eInt64, tag);
        putBe(_buf, static_cast<uint64_t>(n), 8);
    }
}

void Out::write(UInt16 n, uint8_t tag) { write(static_cast<Int32>(n), tag); }

void Out::write(UInt32 n, uint8_t tag) { write(static_cast<Int64>(n), tag); }

void Out::write(Double n, uint8_t tag) {
    uint64_t bits;
    memcpy(&bits, &n, sizeof(bits));
    writeHead(DataHead::eDouble, tag);
    putBe(_buf, bits, 8);
}

void Out::write(const std::string& s, uint8_t tag) {
    if (s.size() > JCE_MAX_STRING_LENGTH)
        throw JceEncodeException(jceMessage(128, "invalid string size, tag: %d, size: %u", tag, (unsigned)s.size()));
    if (s.size() > 255) {
        writeHead(DataHead::eString4, tag);
        putBe(_buf, s.size(), 4);
    } else {
        writeHead(DataHead::eString1, tag);
        _buf.push_back(static_cast<char>(s.size()));
    }
    _buf.append(s);
}

void Out::write(const std::vector<Char>& v, uint8_t tag) {
    writeHead(DataHead::eSimpleList, tag);
    writeHead(DataHead::eChar, 0);
    write(static_cast<Int32>(v.size()), 0);
    _buf.append(v.data(), v.size());
}

}  // namespace taf
