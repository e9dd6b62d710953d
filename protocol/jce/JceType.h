// Basic types, field head codes and exceptions of the JCE tag-length-value
// encoding. Every record and every stream of the codec builds on these.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace taf {

typedef bool Bool;
typedef char Char;
typedef int16_t Short;
typedef int32_t Int32;
typedef int64_t Int64;
typedef uint16_t UInt16;  // travels as an Int32
typedef uint32_t UInt32;  // travels as an Int64
typedef double Double;

// Empty marker base of every record; the stream templates pick the record
// reader and writer by it. No virtual operations.
struct JceStructBase {};

// Field head type codes (low 4 bits of the head byte).
struct DataHead {
    enum {
        eChar = 0,
        eShort = 1,
        eInt32 = 2,
        eInt64 = 3,
        eFloat = 4,
        eDouble = 5,
        eString1 = 6,
        eString4 = 7,
        eMap = 8,
        eList = 9,
        eStructBegin = 10,
        eStructEnd = 11,
        eZeroTag = 12,
        eSimpleList = 13,
    };
};

// Longest string the reader accepts and the writer produces.
const uint32_t JCE_MAX_STRING_LENGTH = 104857600;
// Deepest nesting of records, lists and maps that reading or skipping follows.
const int JCE_MAX_NESTING = 100;

class JceException : public std::runtime_error {
public:
    explicit JceException(const std::string& s) : std::runtime_error(s) {}
};

class JceEncodeException : public JceException {
public:
    explicit JceEncodeException(const std::string& s) : JceException(s) {}
};

class JceDecodeException : public JceException {
public:
    explicit JceDecodeException(const std::string& s) : JceException(s) {}
};

class JceDecodeMismatch : public JceDecodeException {
public:
    explicit JceDecodeMismatch(const std::string& s) : JceDecodeException(s) {}
};

class JceDecodeRequireNotExist : public JceDecodeException {
public:
    explicit JceDecodeRequireNotExist(const std::string& s) : JceDecodeException(s) {}
};

class JceDecodeInvalidValue : public JceDecodeException {
public:
    explicit JceDecodeInvalidValue(const std::string& s) : JceDecodeException(s) {}
};

// printf-style message text cut to cap - 1 characters (64 for most texts,
// 128 for the size texts).
std::string jceMessage(size_t cap, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

}  // namespace taf
