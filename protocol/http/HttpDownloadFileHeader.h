// The identity and progress record at the start of a download's ".fg" file:
// 32-bit little-endian integers and length-prefixed strings (no terminator),
// 72 + URL length + path length bytes in all.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace tessel {

enum eChecksumType {
    CHECKSUM_NONE = 0,
    CHECKSUM_CRC32 = 3,  // any other value means no check
};

struct HttpDownloadFileHeader {
    static const uint32_t kVersion = 111;
    static const int kChecksumBytes = 40;

    uint32_t version = kVersion;
    std::string url;
    std::string path;           // the target path, without ".td" or ".fg"
    uint32_t done = 0;          // bytes downloaded, the sum of the fragments' done
    uint32_t total = 0;         // file size; 0 until known
    uint32_t fragmentSize = 0;  // nominal fragment length
    uint32_t fragmentCount = 0;
    uint32_t checksumType = CHECKSUM_NONE;
    char checksum[kChecksumBytes] = {};  // expected checksum text, zero-filled

    // At the file's current position; bytes transferred, 0 on failure. A string
    // length reaching past the end of the file makes the header unreadable.
    int readFromFile(FILE* f);
    int writeToFile(FILE* f) const;
    int byteSize() const { return 72 + static_cast<int>(url.size()) + static_cast<int>(path.size()); }
    // Same version, path and URL; totals equal unless one is 0; checksum bytes
    // equal unless one of the checksum types is 0.
    bool isEqualTo(const HttpDownloadFileHeader& other) const;
};

}  // namespace tessel
