#include "HttpDownloadFileHeader.h"

#include <cstring>
#include <vector>

namespace tessel {

namespace {

void putU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

uint32_t getU32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Bytes left between the current position and the end of the file; -1 when unknown.
long bytesLeft(FILE* f) {
    long pos = ftell(f);
    if (pos < 0 || fseek(f, 0, SEEK_END) != 0) return -1;
    long end = ftell(f);
    if (fseek(f, pos, SEEK_SET) != 0 || end < pos) return -1;
    return end - pos;
}

bool readU32(FILE* f, uint32_t& v) {
    unsigned char b[4];
    if (fread(b, 1, 4, f) != 4) return false;
    v = getU32(b);
    return true;
}

// A length-prefixed string; false when its length reaches past the end of the file.
bool readString(FILE* f, std::string& s, int& count) {
    uint32_t len;
    if (!readU32(f, len)) return false;
    long left = bytesLeft(f);
    if (left < 0 || len > static_cast<unsigned long>(left)) return false;
    s.clear();
    if (len > 0) {
        std::vector<char> buf(len);
        if (fread(buf.data(), 1, len, f) != len) return false;
        s.assign(buf.data(), strnlen(buf.data(), len));  // ends at its first zero byte
    }
    count += 4 + static_cast<int>(len);
    return true;
}

}  // namespace

int HttpDownloadFileHeader::readFromFile(FILE* f) {
    if (!f) return 0;
    int count = 0;
    uint32_t v;
    std::string u, p;
    if (!readU32(f, v)) return 0;
    count += 4;
    if (!readString(f, u, count) || !readString(f, p, count)) return 0;
    unsigned char rest[20 + kChecksumBytes];
    if (fread(rest, 1, sizeof(rest), f) != sizeof(rest)) return 0;
    version = v;
    url = u;
    path = p;
    done = getU32(rest);
    total = getU32(rest + 4);
    fragmentSize = getU32(rest + 8);
    fragmentCount = getU32(rest + 12);
    checksumType = getU32(rest + 16);
    memcpy(checksum, rest + 20, kChecksumBytes);
    return count + static_cast<int>(sizeof(rest));
}

int HttpDownloadFileHeader::writeToFile(FILE* f) const {
    if (!f) return 0;
    std::vector<unsigned char> out;
    out.reserve(static_cast<size_t>(byteSize()));
    putU32(out, version);
    putU32(out, static_cast<uint32_t>(url.size()));
    out.insert(out.end(), url.begin(), url.end());
    putU32(out, static_cast<uint32_t>(path.size()));
    out.insert(out.end(), path.begin(), path.end());
    putU32(out, done);
    putU32(out, total);
    putU32(out, fragmentSize);
    putU32(out, fragmentCount);
    putU32(out, checksumType);
    out.insert(out.end(), checksum, checksum + kChecksumBytes);
    if (fwrite(out.data(), 1, out.size(), f) != out.size()) return 0;
    return static_cast<int>(out.size());
}

bool HttpDownloadFileHeader::isEqualTo(const HttpDownloadFileHeader& other) const {
    if (version != other.version || path != other.path || url != other.url) return false;
    if (total != 0 && other.total != 0 && total != other.total) return false;
    if (checksumType != 0 && other.checksumType != 0 && memcmp(checksum, other.checksum, kChecksumBytes) != 0) {
        return false;
    }
    return true;
}

}  // namespace tessel
