/*
 * Measures a file by seeking to its end, then feeds it block by block through zlib's running
 * checksum, answering 0 on each failure path.
 */
#include "CRC32.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

#include "app_file.h"

namespace tessel {

uint32_t CRC32::getCrc32(const char* path, unsigned int reserved) {
    (void)reserved;
    if (!path)
        return 0;
    FILE* f = appOpenReadBackStream(path, "crc32");
    if (!f)
        return 0;
    long size = -1;
    if (fseek(f, 0, SEEK_END) == 0)
        size = ftell(f);
    if (size < 0 || fseek(f, 0, SEEK_SET) != 0) {
        fclose(f);
        return 0;
    }
    // Blocks of at most 1 MiB keep memory flat for large patch files.
    const long kBlock = 1048576;
    // An empty file still gets a one-byte buffer; the loop then never runs and zlib's start value,
    // 0, is returned.
    std::vector<unsigned char> buf(static_cast<size_t>(size < kBlock ? (size > 0 ? size : 1) : kBlock));
    uLong crc = crc32(0L, Z_NULL, 0);
    long left = size;
    while (left > 0) {
        size_t want = static_cast<size_t>(left < kBlock ? left : kBlock);
        // A file of 2.5 MiB takes reads of 1, 1 and 0.5 MiB; a short read gives up with 0 rather
        // than returning the checksum of a part.
        if (fread(buf.data(), 1, want, f) != want) {
            fclose(f);
            return 0;
        }
        crc = crc32(crc, buf.data(), static_cast<uInt>(want));
        left -= static_cast<long>(want);
    }
    fclose(f);
    return static_cast<uint32_t>(crc);
}

} // namespace tessel
