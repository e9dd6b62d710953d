/*
 * Decodes tagged fields by moving one cursor forward through the buffer. A read seeks its tag,
 * passing over fields with smaller tags, then consumes the head and the value; no read moves the
 * cursor back, so the fields of a structure must be asked for in ascending tag order. The
 * container openers stop just after the struct head or the count, and the templates in the header
 * go on from there with the members or elements. Skipping recurses through nested containers and
 * shares its depth counter with those templates, so both count towards one cap.
 */
#include "JceInputStream.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace taf {

// cap counts the terminator and is held to 128, so a message made with 64 keeps at most 63
// characters and a longer one is cut off. It must be at least 1, because vsnprintf writes no
// terminator for a size of 0.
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

void BufferReader::throwOverflow() const {
    throw JceDecodeException(jceMessage(64, "buffer overflow when peekBuf, over %u.", (unsigned)_len));
}

namespace {

// Longest text a std::string holds without a heap buffer (libstdc++).
const size_t kSmallText = 15;

// fmt needs exactly one int conversion: the tag is promoted to int on its way through the variable
// arguments.
[[noreturn]] void throwRequire(const char* fmt, uint8_t tag) {
    throw JceDecodeRequireNotExist(jceMessage(64, fmt, tag));
}

[[noreturn]] void throwMismatch(const char* what, uint8_t tag, int type) {
    throw JceDecodeMismatch(jceMessage(64, "read '%s' type mismatch, tag: %d, get type: %d.", what, tag, type));
}

} // namespace

typedef JceInputStream<BufferReader> In;

// ---- heads and skipping ----

int In::findTagSlow(uint8_t tag, size_t& headLen) {
    // A head or value cut short while skipping counts as tag not found. The cursor then stays
    // where the skip failed, which may be inside the skipped field.
    try {
        while (!hasEnd()) {
            uint8_t type = 0, t = 0;
            size_t len = peekHead(type, t);
            // Tested before the tag, because a struct end is written with tag 0 and would
            // otherwise pass for a smaller field and be skipped. It stays unread, so that
            // skipToStructEnd still finds it.
            if (type == DataHead::eStructEnd)
                return -1;
            // Looking for tag 3 among heads 1, 2 and 5 consumes fields 1 and 2, stops at 5 and
            // answers -1; field 5 stays for a later read.
            if (t >= tag) {
                headLen = len;
                return t == tag ? type : -1;
            }
            _cur += len;
            skipField(type);
        }
    } catch (JceDecodeException&) {
        // A field that cannot be skipped ends the search; nesting past the cap
        // is an error of the whole decode, not a missing field.
        if (_tooDeep)
            throw;
    }
    return -1;
}

// The ends of nested structures are consumed inside skipField, so the first end this loop sees
// closes the current structure. If the buffer runs out first, readHead throws.
void In::skipToStructEndSlow() {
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

// The cursor must be past the head already. Containers recurse, and each level holds a Nesting
// guard whose destructor lowers the depth again on return or throw.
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
        // Each entry is two fields, key and value. A count larger than the data ends in a throw at
        // the buffer end; a negative one runs no iteration.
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
    // These heads carry no value, so there is nothing more to consume.
    case DataHead::eStructEnd:
    case DataHead::eZeroTag:
        break;
    case DataHead::eSimpleList: {
        uint8_t t = 0, g = 0;
        // The element head is passed over unchecked, and the count that follows is taken as a
        // number of bytes.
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

void In::throwTooDeep(uint8_t tag) {
    // This is called from the Nesting constructor. Its destructor does not run when the
    // constructor throws, so the increment is undone here.
    --_depth;
    _tooDeep = true;
    throw JceDecodeException(jceMessage(64, "nesting deeper than %d levels, tag: %d", JCE_MAX_NESTING, tag));
}

void In::throwOverBudget(size_t bytes) const {
    throw JceDecodeException(
        jceMessage(128, "decode needs more than its memory budget of %zu bytes (%zu more)", _budget, bytes));
}

// The int32 read answers false for a missing field or a wrong type; a container cannot go on
// without its count, so that becomes an exception here. The count may be negative, which callers
// must handle.
Int32 In::readCount() {
    Int32 n = 0;
    if (!read(n, 0, true))
        throwRequire("require field not exist, tag: %d", 0);
    return n;
}

// ---- container openers ----

bool In::beginStruct(uint8_t tag, bool isRequire) {
    size_t hl = 0;
    const int type = findTag(tag, hl);
    if (type < 0) {
        if (isRequire)
            throwRequire("require field not exist, tag: %d", tag);
        return false;
    }
    // The head is consumed before its type is checked, so a mismatch throws with the cursor past
    // it. On success the cursor is at the first member.
    _cur += hl;
    if (type != DataHead::eStructBegin)
        throwMismatch("struct", tag, type);
    return true;
}

bool In::beginList(uint8_t tag, bool isRequire, Int32& count) {
    size_t hl = 0;
    const int type = findTag(tag, hl);
    if (type < 0) {
        if (isRequire)
            throwRequire("require field not exist, tag: %d", tag);
        return false;
    }
    _cur += hl;
    if (type != DataHead::eList)
        throwMismatch("vector", tag, type);
    // The cursor is now at the first element, so remaining() is all that the elements can occupy:
    // a count of 300 with 200 bytes left is refused. Callers rely on this when they cast the count
    // to size_t and reserve.
    count = readCount();
    // Every element takes at least one byte.
    if (count < 0 || static_cast<size_t>(count) > remaining())
        throw JceDecodeInvalidValue(
            jceMessage(128, "invalid size, tag: %d, type: %d, size: %d", tag, DataHead::eList, count));
    return true;
}

bool In::beginMap(uint8_t tag, bool isRequire, Int32& count) {
    size_t hl = 0;
    const int type = findTag(tag, hl);
    if (type < 0) {
        if (isRequire)
            throwRequire("require field not exist, tag: %d", tag);
        return false;
    }
    _cur += hl;
    if (type != DataHead::eMap)
        throwMismatch("map", tag, type);
    // The bound is one byte per entry although an entry has a key and a value; a count that passes
    // without enough data behind it fails in the entry reads.
    count = readCount();
    if (count < 0 || static_cast<size_t>(count) > remaining())
        throw JceDecodeInvalidValue(jceMessage(128, "invalid map, tag: %d, size: %d", tag, count));
    return true;
}

// ---- basic values ----
// Each read finds its head, then consumes it before the value, so that a
// value cut short throws with the cursor past its head.

void In::read(Bool& b, uint8_t tag, bool isRequire) {
    // Starting from the current value keeps b unchanged when an optional field is absent.
    Char c = b ? 1 : 0;
    read(c, tag, isRequire);
    b = c != 0;
}

void In::read(Char& c, uint8_t tag, bool isRequire) {
    size_t hl = 0;
    const int type = findTag(tag, hl);
    if (type < 0) {
        if (isRequire)
            throwRequire("require field not exist, tag: %d.", tag);
        return;
    }
    _cur += hl;
    switch (type) {
    case DataHead::eZeroTag:
        c = 0;
        break;
    case DataHead::eChar:
        c = *take(1);
        break;
    default:
        throwMismatch("Char", tag, type);
    }
}

// The usual field (a one-byte head with this tag and the whole value in the
// buffer) is read here; everything else by the general path.
inline bool In::readNarrowInt(Int32& n, uint8_t tag, int widest) {
    const size_t left = _len - _cur;
    // Five bytes hold the longest form, a head and an int32, so no case below needs its own bounds
    // check. A shorter field at the very end of the buffer goes to the slow path.
    if (left >= 5 && tag < 15) {
        const char* p = _buf + _cur;
        const unsigned char b = static_cast<unsigned char>(*p);
        if ((b >> 4) == tag) {
            switch (b & 0x0F) {
            case DataHead::eZeroTag:
                n = 0;
                _cur += 1;
                return true;
            case DataHead::eChar:
                // Going through a signed type extends the sign: the byte 0xFF gives -1, not 255.
                n = static_cast<signed char>(p[1]);
                _cur += 2;
                return true;
            case DataHead::eShort:
                n = static_cast<Short>(be16(p + 1));
                _cur += 3;
                return true;
            case DataHead::eInt32:
                if (widest != DataHead::eInt32)
                    return false; // too wide for an int16: the head stays
                n = static_cast<Int32>(be32(p + 1));
                _cur += 5;
                return true;
            default:
                break;
            }
        }
    }
    return readNarrowIntSlow(n, tag, widest);
}

bool In::read(Short& n, uint8_t tag, bool) {
    Int32 wide = 0;
    if (!readNarrowInt(wide, tag, DataHead::eShort))
        return false;
    // Nothing is lost here, as the int16 limit lets through only forms of at most 16 bits.
    n = static_cast<Short>(wide);
    return true;
}

bool In::read(Int32& n, uint8_t tag, bool) {
    return readNarrowInt(n, tag, DataHead::eInt32);
}

bool In::readNarrowIntSlow(Int32& n, uint8_t tag, int widest) {
    size_t hl = 0;
    const int type = findTag(tag, hl);
    // Each accepted case consumes the head itself, because a refused type must leave it in place.
    // Fields with smaller tags stay consumed either way.
    switch (type) {
    case DataHead::eZeroTag:
        _cur += hl;
        n = 0;
        return true;
    case DataHead::eChar:
        _cur += hl;
        n = static_cast<signed char>(*take(1));
        return true;
    case DataHead::eShort:
        _cur += hl;
        n = static_cast<Short>(be16(take(2)));
        return true;
    case DataHead::eInt32:
        if (widest != DataHead::eInt32)
            return false;
        _cur += hl;
        n = static_cast<Int32>(be32(take(4)));
        return true;
    default: // absent, or another type: the head stays for the next reader
        return false;
    }
}

void In::read(Int64& n, uint8_t tag, bool isRequire) {
    size_t hl = 0;
    const int type = findTag(tag, hl);
    if (type < 0) {
        if (isRequire)
            throwRequire("require field not exist, tag: %d", tag);
        return;
    }
    _cur += hl;
    // Every narrower form is accepted, since a writer picks the width by value: an int64 member
    // holding 5 arrives as an int8.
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
        throwMismatch("Int64", tag, type);
    }
}

bool In::read(UInt16& n, uint8_t tag, bool isRequire) {
    // Values above 32767 do not fit an int16 and travel as int32, so the wider reader is needed:
    // 40000 comes back whole, while 65537 would become 1.
    Int32 wide = n;
    if (!read(wide, tag, isRequire))
        return false;
    n = static_cast<UInt16>(wide);
    return true;
}

void In::read(UInt32& n, uint8_t tag, bool isRequire) {
    // The int64 reader is used because 3000000000, for example, exceeds an int32. Starting from n
    // preserves it when the field is absent.
    Int64 wide = n;
    read(wide, tag, isRequire);
    n = static_cast<UInt32>(wide);
}

void In::read(Double& n, uint8_t tag, bool isRequire) {
    size_t hl = 0;
    const int type = findTag(tag, hl);
    if (type < 0) {
        if (isRequire)
            throwRequire("require field not exist, tag: %d", tag);
        return;
    }
    _cur += hl;
    switch (type) {
    case DataHead::eZeroTag:
        n = 0;
        break;
    case DataHead::eFloat: {
        // The bits are put into host order as an integer, then copied, which avoids reading an
        // integer through a float pointer.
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
        throwMismatch("Double", tag, type);
    }
}

// A text that fits the string's own small buffer, or that its heap buffer
// cannot hold, is made anew and moved in (one allocation of the exact size at
// most); a big enough heap buffer is written over.
static void assignText(std::string& s, const char* p, size_t len) {
    if (len <= kSmallText || len > s.capacity())
        s = std::string(p, len);
    else
        s.assign(p, len);
}

void In::read(std::string& s, uint8_t tag, bool isRequire) {
    // The usual text: a one-byte head with this tag, a one-byte length, then
    // the bytes, all inside the buffer.
    const size_t left = _len - _cur;
    if (tag < 15 && left >= 2 && static_cast<unsigned char>(_buf[_cur]) == ((tag << 4) | DataHead::eString1)) {
        const size_t len = static_cast<unsigned char>(_buf[_cur + 1]);
        // left is at least 2, so the subtraction cannot wrap. A longer length falls through with
        // the cursor untouched, and the general path then throws in take.
        if (len <= left - 2) {
            // Short texts need no heap and go uncharged; the extra byte is the terminator, so 16
            // characters cost 17.
            if (len > kSmallText)
                chargeMemory(len + 1);
            assignText(s, _buf + _cur + 2, len);
            _cur += 2 + len;
            return;
        }
    }
    size_t hl = 0;
    const int type = findTag(tag, hl);
    if (type < 0) {
        if (isRequire)
            throwRequire("require field not exist, tag: %d", tag);
        return;
    }
    _cur += hl;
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
        throwMismatch("string", tag, type);
    }
    const char* p = take(len); // checked before the string grows
    if (len > kSmallText)
        chargeMemory(len + 1);
    assignText(s, p, len);
}

void In::read(std::vector<Char>& v, uint8_t tag, bool isRequire) {
    size_t hl = 0;
    const int type = findTag(tag, hl);
    if (type < 0) {
        if (isRequire)
            throwRequire("require field not exist, tag: %d", tag);
        return;
    }
    // findTag consumed only smaller tags, so the list head is still unread and beginList can find
    // it again.
    if (type == DataHead::eList) {
        Int32 n = 0;
        beginList(tag, isRequire, n);
        chargeMemory(static_cast<size_t>(n));
        v.resize(static_cast<size_t>(n)); // at most one byte per byte left
        for (Int32 i = 0; i < n; ++i)
            read(v[i], 0, true);
        return;
    }
    if (type != DataHead::eSimpleList)
        throw JceDecodeMismatch(jceMessage(64, "type mismatch, tag: %d, type: %d", tag, type));
    _cur += hl;
    uint8_t inner = 0, t = 0;
    readHead(inner, t);
    if (inner != DataHead::eChar)
        throw JceDecodeMismatch(jceMessage(64, "type mismatch, tag: %d, type: %d", tag, inner));
    Int32 n = readCount();
    // Refused before the cast, which would turn a negative count into a huge size.
    if (n < 0)
        throw JceDecodeInvalidValue(
            jceMessage(128, "invalid size, tag: %d, type: %d, size: %d", tag, DataHead::eSimpleList, n));
    // Taking the bytes first means a false length fails the bounds check before anything is
    // charged or allocated.
    const char* p = take(static_cast<size_t>(n));
    chargeMemory(static_cast<size_t>(n));
    v.assign(p, p + n);
}

} // namespace taf
