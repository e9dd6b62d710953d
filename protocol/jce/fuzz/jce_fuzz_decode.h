// The round-trip checks and the selector-byte decoder tables shared by the
// fuzz entry's files. Header-only: each file instantiates its own records.
#pragma once

#include "Jce.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>

// Decodes the whole input as T; when that works, the encoding of the result
// must decode to a record that encodes to the same bytes. False only when it
// decoded but did not re-encode stably; a decode error is expected.
template <typename T> bool jceFuzzWholeIsStable(const uint8_t* data, size_t size) {
    T rec;
    try {
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(reinterpret_cast<const char*>(data), size);
        rec.readFrom(is);
    } catch (const taf::JceDecodeException&) {
        return true;
    }
    std::string once = taf::jceBytes(rec);
    T again;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(once);
    again.readFrom(is);
    return taf::jceBytes(again) == once;
}

// The same check for a body that is one required value at tag 0.
template <typename T> bool jceFuzzTag0IsStable(const uint8_t* data, size_t size) {
    T value = T();
    try {
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(reinterpret_cast<const char*>(data), size);
        is.read(value, 0, true);
    } catch (const taf::JceDecodeException&) {
        return true;
    }
    taf::JceOutputStream<taf::BufferWriter> os;
    os.write(value, 0);
    std::string once(os.getBuffer(), os.getLength());
    T again = T();
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(once);
    is.read(again, 0, true);
    taf::JceOutputStream<taf::BufferWriter> os2;
    os2.write(again, 0);
    return std::string(os2.getBuffer(), os2.getLength()) == once;
}

// A finding: the record decoded but did not re-encode to the same bytes.
[[noreturn]] inline void jceFuzzUnstable(const char* record) {
    fprintf(stderr, "jce fuzz: re-encoding %s is not stable\n", record);
    abort();
}

// A decoder of a whole record that must re-encode stably.
template <typename T> void jceFuzzWhole(const uint8_t* data, size_t size) {
    if (!jceFuzzWholeIsStable<T>(data, size))
        jceFuzzUnstable(typeid(T).name());
}

// A decoder of a body that is one required value at tag 0.
template <typename T> void jceFuzzAtTag0(const uint8_t* data, size_t size) {
    if (!jceFuzzTag0IsStable<T>(data, size))
        jceFuzzUnstable(typeid(T).name());
}

using JceFuzzDecoder = void (*)(const uint8_t*, size_t);

// The input's first byte picks one decoder of the table, which decodes the
// rest, so that each input costs one decode however long the table is.
template <size_t N> void jceFuzzDispatch(const JceFuzzDecoder (&decoders)[N], const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    decoders[data[0] % N](data + 1, size - 1);
}

// The encoding of a record behind the selector byte of its decoder; a decoder
// missing from the table is a fault in the seeds, so it aborts.
template <size_t N, typename T>
std::string jceFuzzSeed(const JceFuzzDecoder (&decoders)[N], JceFuzzDecoder decoder, const T& rec) {
    for (size_t i = 0; i < N; ++i)
        if (decoders[i] == decoder)
            return std::string(1, static_cast<char>(i)) + taf::jceBytes(rec);
    abort();
}
