#include "HttpChunked.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace tessel {

namespace {

int hexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int htoi(unsigned char* text) {
    if (!text) return 0;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text += 2;
    uint64_t v = 0;
    for (; hexValue(*text) >= 0; ++text) {
        v = v * 16 + static_cast<uint64_t>(hexValue(*text));
        if (v > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(v);
}

bool _find_key(unsigned char* data, int len, const char* key, int keyLen, int* pos) {
    if (!data || !key || !pos || keyLen <= 0 || *pos < 0 || *pos > len - keyLen) return false;
    for (int i = *pos; i <= len - keyLen; ++i) {
        if (memcmp(data + i, key, static_cast<size_t>(keyLen)) == 0) {
            *pos = i;
            return true;
        }
    }
    return false;
}

int de_chunked(unsigned char* src, int len, unsigned char* out, int* outLen) {
    if (!out || !outLen || len < 0 || (!src && len > 0)) return -1;
    int pos = 0;
    int produced = 0;
    for (;;) {
        int eol = pos;
        if (!_find_key(src, len, "\r\n", 2, &eol)) return 0;
        // chunk-size = 1*HEXDIG, then optional blanks and a ";" extension.
        int i = pos;
        uint64_t size = 0;
        int digits = 0;
        for (; i < eol && hexValue(src[i]) >= 0; ++i) {
            size = size * 16 + static_cast<uint64_t>(hexValue(src[i]));
            if (++digits > 8) return -1;
        }
        if (digits == 0) return -1;
        while (i < eol && (src[i] == ' ' || src[i] == '\t')) ++i;
        if (i < eol && src[i] != ';') return -1;
        if (size > static_cast<uint64_t>(INT_MAX)) return -1;
        int data = eol + 2;
        if (size == 0) {
            // The last chunk; the body ends after the trailer fields and a blank line.
            int line = data;
            for (;;) {
                int end = line;
                if (!_find_key(src, len, "\r\n", 2, &end)) return 0;
                if (end == line) {
                    *outLen = produced;
                    return 1;
                }
                line = end + 2;
            }
        }
        if (static_cast<int64_t>(data) + static_cast<int64_t>(size) + 2 > len) return 0;
        int n = static_cast<int>(size);
        if (src[data + n] != '\r' || src[data + n + 1] != '\n') return -1;
        memcpy(out + produced, src + data, static_cast<size_t>(n));
        produced += n;
        pos = data + n + 2;
    }
}

}  // namespace tessel
