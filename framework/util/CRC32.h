// CRC-32 of a whole file: the standard ISO-HDLC polynomial of gzip and PNG,
// computed by zlib. The patch downloader checks finished files with it.
#pragma once

#include <cstdint>

namespace tessel {

class CRC32 {
public:
    // 0 when the file cannot be opened or read, is not a regular file (a FIFO
    // never blocks it) or is empty; the second parameter has no effect.
    static uint32_t getCrc32(const char* path, unsigned int reserved = 0);
};

} // namespace tessel
