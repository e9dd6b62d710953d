#include "JceInputStream.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace taf {

std::string jceMessage(size_t cap, const char* fmt, ...) {
    char buf[128];
    if (cap > sizeof(buf))
        cap = sizeof(buf);
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, cap, fmt, ap);
    va_end(ap);
    return buf;
}

// ---- BufferReader ----

void BufferReader::checkAvailable(size_t len, size_t offset) const {
    size_t left = _len - _cur;
    if (offset > left || len > left - offset)
        throw JceDecodeException(jceMessage(64, "buffer overflow when peekBuf, over %u.", (unsigned)_len));
}

void BufferReader::peekBuf(void* out, size_t len, size_t offset) const {
    checkAvailable(len, offset);
    if (len)
        memcpy(out, _buf + _cur + offset, len);
}

void BufferReader::readBuf(void* out, size_t len) {
    peekBuf(out, len);
    _cur += len;
}

void BufferReader::skip(size_t len) {
    checkAvailable(len, 0);
    _cur += len;
}

const char* BufferReader::take(size_t len) {
    checkAvailable(len, 0);
    const char* p = _buf + _cur;
    _cur += len;
    return p;
}

// ---- big-endian helpers ----

namespace {

uint16_t be16(const char* p) {
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint16_t>((u[0] << 8) | u[1]);
}

uint32_t be32(const char* p) {
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t(u[0]) << 24) | (uint32_t(u[1]) << 16) | (uint32_t(u[2]) << 8) | uint32_t(u[3]);
}

uint64_t be64(const char* p) { return (uint64_t(be32(p)) << 32) | be32(p + 4); }

}  // namespace

typedef JceInputStream<BufferReader> In;

// ---- heads and skipping ----

size_t In::peekHead(uint8_t& type, uint8_t& tag) const {
    unsigned char b[2];
    peekBuf(b, 1);
    type = b[0] & 0x0F;
    tag = b[0] >> 4;
    if (tag != 15)
        return 1;
    peekBuf(b + 1, 1, 1);
    tag = b[1];
    return 2;
}

void In::readHead(uint8_t& type, uint8_t& tag) { skip(peekHead(type, tag)); }

bool In::skipToTag(uint8_t tag) {
    try {
        while (!hasEnd()) {
            uint8_t type = 0, t = 0;
            size_t len = peekHead(type, t);
            if (type == DataHead::eStructEnd)
                return false;
            if (t >= tag)
                return t == tag;
            skip(len);
            skipField(type);
        }
    } catch (JceDecodeException&) {
        // A field that cannot be skipped ends the search; nesting past the cap
        // is an error of the whole decode, not a missing field.
        if (_tooDeep)
            throw;
    }
    return false;
}

void In::skipToStructEnd() {
    uint8_t type = 0, tag = 0;
    do {
        readHead(type, tag);
        skipField(type);
    } while (type != DataHead::eStructEnd);
}

void In::skipOneField() {
    uint8_t type = 0, tag = 0;
    readHead(type, tag);
    skipField(type);
}

void In::skipField(uint8_t type) {
    switch (type) {
    case DataHead::eChar:
        skip(1);
        break;
    case DataHead::eShort:
        skip(2);
        break;
    case DataHead::eInt32:
    case DataHead::eFloat:
        skip(4);
        break;
    case DataHead::eInt64:
    case DataHead::eDouble:
        skip(8);
        break;
    case DataHead::eString1:
        skip(static_cast<unsigned char>(*take(1)));
        break;
    case DataHead::eString4:
        skip(be32(take(4)));
        break;
    case DataHead::eMap: {
        Nesting guard(*this, 0);
        Int32 n = readCount();
        for (Int32 i = 0; i < n; ++i) {
            skipOneField();
            skipOneField();
        }
        break;
    }
    case DataHead::eList: {
        Nesting guard(*this, 0);
        Int32 n = readCount();
        for (Int32 i = 0; i < n; ++i)
            skipOneField();
        break;
    }
    case DataHead::eStructBegin: {
        Nesting guard(*this, 0);
        skipToStructEnd();
        break;
    }
    case DataHead::eStructEnd:
    case DataHead::eZeroTag:
        break;
    case DataHead::eSimpleList: {
        uint8_t t = 0, g = 0;
        readHead(t, g);
        Int32 n = readCount();
        // A negative length cannot fit the buffer: the skip refuses it.
        skip(n < 0 ? ~size_t(0) : static_cast<size_t>(n));
        break;
    }
    default:
        throw JceDecodeMismatch(jceMessage(64, "skipField with invalid type, type value:%d.", type));
    }
}

In::Nesting::Nesting(JceInputStream& s, uint8_t tag) : _s(s) {
    if (++_s._depth > JCE_MAX_NESTING) {
        --_s._depth;
        _s._tooDeep = true;
        throw JceDecodeException(jceMessage(64, "nesting deeper than %d levels, tag: %d", JCE_MAX_NESTING, tag));
    }
}

Int32 In::readCount() {
    Int32 n = 0;
    if (!read(n, 0, true))
        throw JceDecodeRequireNotExist(jceMessage(64, "require field not exist, tag: %d", 0));
    return n;
}

// ---- container openers ----

bool In::beginStruct(uint8_t tag, bool isRequire) {
    if (!skipToTag(tag)) {
        if (isRequire)
            throw JceDecodeRequireNotExist(jceMessage(64, "require field not exist, tag: %d", tag));
        return false;
    }
    uint8_t type = 0, t = 0;
    readHead(type, t);
    if (type != DataHead::eStructBegin)
        throw JceDecodeMismatch(jceMessage(64, "read 'struct' type mismatch, tag: %d, get type: %d.", tag, type));
    return true;
}

bool In::beginList(uint8_t tag, bool isRequire, Int32& count) {
    if (!skipToTag(tag)) {
        if (isRequire)
            throw JceDecodeRequireNotExist(jceMessage(64, "require field not exist, tag: %d", tag));
        return false;
    }
    uint8_t type = 0, t = 0;
    readHead(type, t);
    if (type != DataHead::eList)
        throw JceDecodeMismatch(jceMessage(64, "read 'vector' type mismatch, tag: %d, get type: %d.", tag, type));
    count = readCount();
    // Every element takes at least one byte.
    if (count < 0 || static_cast<size_t>(count) > remaining())
        throw JceDecodeInvalidValue(
            jceMessage(128, "invalid size, tag: %d, type: %d, size: %d", tag, DataHead::eList, count));
    return true;
}

bool In::beginMap(uint8_t tag, bool isRequire, Int32& count) {
    if (!skipToTag(tag)) {
        if (isRequire)
            throw JceDecodeRequireNotExist(jceMessage(64, "require field not exist, tag: %d", tag));
        return false;
    }
    uint8_t type = 0, t = 0;
    readHead(type, t);
    if (type != DataHead::eMap)
        throw JceDecodeMismatch(jceMessage(64, "read 'map' type mismatch, tag: %d, get type: %d.", tag, type));
    count = readCount();
    if (count < 0 || static_cast<size_t>(count) > remaining())
        throw JceDecodeInvalidValue(jceMessage(128, "invalid map, tag: %d, size: %d", tag, count));
    return true;
}

// ---- basic values ----

void In::read(Bool& b, uint8_t tag, bool isRequire) {
    Char c = b ? 1 : 0;
    read(c, tag, isRequire);
    b = c != 0;
}

void In::read(Char& c, uint8_t tag, bool isRequire) {
    if (!skipToTag(tag)) {
        if (isRequire)
            throw JceDecodeRequireNotExist(jceMessage(64, "require field not exist, tag: %d.", tag));
        return;
    }
    uint8_t type = 0, t = 0;
    readHead(type, t);
    switch (type) {
    case DataHead::eZeroTag:
        c = 0;
        break;
    case DataHead::eChar:
        c = *take(1);
        break;
    default:
        throw JceDecodeMismatch(jceMessage(64, "read 'Char' type mismatch, tag: %d, get type: %d.", tag, type));
    }
}

bool In::read(Short& n, uint8_t tag, bool) {
    if (!skipToTag(tag))
        return false;
    uint8_t type = 0, t = 0;
    size_t hl = peekHead(type, t);
    switch (type) {
    case DataHead::eZeroTag:
        skip(hl);
        n = 0;
        return true;
    case DataHead::eChar:
        skip(hl);
        n = static_cast<signed char>(*take(1));
        return true;
    case DataHead::eShort:
        skip(hl);
        n = static_cast<Short>(be16(take(2)));
        return true;
    default:
        return false;
    }
}

bool In::read(Int32& n, uint8_t tag, bool) {
    if (!skipToTag(tag))
        return false;
    uint8_t type = 0, t = 0;
    size_t hl = peekHead(type, t);
    switch (type) {
    case DataHead::eZeroTag:
        skip(hl);
        n = 0;
        return true;
    case DataHead::eChar:
        skip(hl);
        n = static_cast<signed char>(*take(1));
        return true;
    case DataHead::eShort:
        skip(hl);
        n = static_cast<Short>(be16(take(2)));
        return true;
    case DataHead::eInt32:
        skip(hl);
        n = static_cast<Int32>(be32(take(4)));
        return true;
    default:
        return false;
    }
}

void In::read(Int64& n, uint8_t tag, bool isRequire) {
    if (!skipToTag(tag)) {
        if (isRequire)
            throw JceDecodeRequireNotExist(jceMessage(64, "require field not exist, tag: %d", tag));
        return;
    }
    uint8_t type = 0, t = 0;
    readHead(type, t);
    switch (type) {
    case DataHead::eZeroTag:
        n = 0;
        break;
    case DataHead::eChar:
        n = static_cast<signed char>(*take(1));
        break;
    case DataHead::eShort:
        n = static_cast<Short>(be16(take(2)));
        break;
    case DataHead::eInt32:
        n = static_cast<Int32>(be32(take(4)));
        break;
    case DataHead::eInt64:
        n = static_cast<Int64>(be64(take(8)));
        break;
    default:
        throw JceDecodeMismatch(jceMessage(64, "read 'Int64' type mismatch, tag: %d, get type: %d.", tag, type));
    }
}

bool In::read(UInt16& n, uint8_t tag, bool isRequire) {
    Int32 wide = n;
    if (!read(wide, tag, isRequire))
        return false;
    n = static_cast<UInt16>(wide);
    return true;
}

void In::read(UInt32& n, uint8_t tag, bool isRequire) {
    Int64 wide = n;
    read(wide, tag, isRequire);
    n = static_cast<UInt32>(wide);
}

void In::read(Double& n, uint8_t tag, bool isRequire) {
    if (!skipToTag(tag)) {
        if (isRequire)
            throw JceDecodeRequireNotExist(jceMessage(64, "require field not exist, tag: %d", tag));
        return;
    }
    uint8_t type = 0, t = 0;
    readHead(type, t);
    switch (type) {
    case DataHead::eZeroTag:
        n = 0;
        break;
    case DataHead::eFloat: {
        uint32_t bits = be32(take(4));
        float f;
        memcpy(&f, &bits, sizeof(f));
        n = f;
        break;
    }
    case DataHead::eDouble: {
        uint64_t bits = be64(take(8));
        memcpy(&n, &bits, sizeof(n));
        break;
    }
    default:
        throw JceDecodeMismatch(jceMessage(64, "read 'Double' type mismatch, tag: %d, get type: %d.", tag, type));
    }
}

void In::read(std::string& s, uint8_t tag, bool isRequire) {
    if (!skipToTag(tag)) {
        if (isRequire)
            throw JceDecodeRequireNotExist(jceMessage(64, "require field not exist, tag: %d", tag));
        return;
    }
    uint8_t type = 0, t = 0;
    readHead(type, t);
    size_t len = 0;
    switch (type) {
    case DataHead::eString1:
        len = static_cast<unsigned char>(*take(1));
        break;
    case DataHead::eString4: {
        uint32_t n = be32(take(4));
        if (n > JCE_MAX_STRING_LENGTH)
            throw JceDecodeInvalidValue(
                jceMessage(128, "invalid string size, tag: %d, size: %d", tag, static_cast<Int32>(n)));
        len = n;
        break;
    }
    default:
        throw JceDecodeMismatch(jceMessage(64, "read 'string' type mismatch, tag: %d, get type: %d.", tag, type));
    }
    const char* p = take(len);  // checked before the string grows
    s.assign(p, len);
}

void In::read(std::vector<Char>& v, uint8_t tag, bool isRequire) {
    if (!skipToTag(tag)) {
        if (isRequire)
            throw JceDecodeRequireNotExist(jceMessage(64, "require field not exist, tag: %d", tag));
        return;
    }
    uint8_t type = 0, t = 0;
    peekHead(type, t);
    if (type == DataHead::eList) {
        Int32 n = 0;
        beginList(tag, isRequire, n);
        v.resize(static_cast<size_t>(n));
        for (Int32 i = 0; i < n; ++i)
            read(v[i], 0, true);
        return;
    }
    if (type != DataHead::eSimpleList)
        throw JceDecodeMismatch(jceMessage(64, "type mismatch, tag: %d, type: %d", tag, type));
    readHead(type, t);
    uint8_t inner = 0;
    readHead(inner, t);
    if (inner != DataHead::eChar)
        throw JceDecodeMismatch(jceMessage(64, "type mismatch, tag: %d, type: %d", tag, inner));
    Int32 n = readCount();
    if (n < 0)
        throw JceDecodeInvalidValue(
            jceMessage(128, "invalid size, tag: %d, type: %d, size: %d", tag, DataHead::eSimpleList, n));
    const char* p = take(static_cast<size_t>(n));
    v.assign(p, p + n);
}

}  // namespace taf
