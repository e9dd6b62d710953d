// gzip packing of the game's local files: one gzip member (RFC 1952) with fixed header
// bytes is written; gzip or zlib data is read back. Stateless; any thread.
#pragma once

#include <string>

namespace tessel {

class ZipCompress {
public:
    // out is emptied, then holds the whole gzip member; false (out empty) when zlib fails.
    static bool deflateCompress(const char* data, unsigned int len, std::string& out);
    // out is emptied, then holds the unpacked bytes; 0 on success, else a negative zlib
    // code: -3 for damaged data (out empty) or a stream that does not end (out holds the
    // bytes unpacked so far), -4 when zlib runs out of memory or the bytes would pass
    // 64 MiB (out empty, one log line).
    static int deflateUncompress(const char* data, unsigned int len, std::string& out);
    // The code of an unpacking refused for memory (zlib's Z_MEM_ERROR).
    static constexpr int kOutOfMemory = -4;
};

} // namespace tessel
