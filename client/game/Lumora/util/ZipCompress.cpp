// gzip packing over zlib. The header is written here rather than by zlib's gzip mode so
// that its bytes are fixed (no time stamp, "unspecified" system); zlib writes a raw
// deflate stream behind it and the trailer follows.
#include "ZipCompress.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "app_os.h"

namespace tessel {

namespace {

constexpr unsigned char kGzipHeader[10] = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 2, 0xFF};
constexpr size_t kTrailerSize = 8;
// Negative window bits: a raw deflate stream with no zlib header or trailer.
constexpr int kRawDeflateWindow = -15;
constexpr int kMemLevel = 9;
// 15 plus 32: a 32 KiB window and automatic detection of a zlib or gzip header.
constexpr int kAutoDetectWindow = 47;
constexpr size_t kInflateStep = 262144;
// The most a stream may unpack to: the game's local files are far smaller, so
// more is a hostile or damaged file, refused before it takes the memory.
constexpr size_t kMaxUnpackedBytes = size_t(64) << 20;
static_assert(ZipCompress::kOutOfMemory == Z_MEM_ERROR, "the refusal is zlib's memory error");

void putLittleEndian32(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

Bytef* inputBytes(const char* data) {
    return reinterpret_cast<Bytef*>(const_cast<char*>(data));
}

} // namespace

bool ZipCompress::deflateCompress(const char* data, unsigned int len, std::string& out) {
    out.clear();
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawDeflateWindow, kMemLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return false;
    }
    uLong bound = deflateBound(&zs, len);
    std::string buf(sizeof kGzipHeader + bound + kTrailerSize, '\0');
    unsigned char* base = reinterpret_cast<unsigned char*>(&buf[0]);
    std::memcpy(base, kGzipHeader, sizeof kGzipHeader);

    zs.next_in = inputBytes(data);
    zs.avail_in = len;
    zs.next_out = base + sizeof kGzipHeader;
    zs.avail_out = static_cast<uInt>(std::min<uLong>(bound, UINT_MAX));
    int rc = deflate(&zs, Z_FINISH);
    size_t packed = zs.total_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        return false;
    }

    unsigned char* trailer = base + sizeof kGzipHeader + packed;
    uLong crc = crc32(0L, Z_NULL, 0);
    if (len > 0) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), len);
    }
    putLittleEndian32(trailer, static_cast<uint32_t>(crc));
    putLittleEndian32(trailer + 4, len);
    buf.resize(sizeof kGzipHeader + packed + kTrailerSize);
    out.swap(buf);
    return true;
}

int ZipCompress::deflateUncompress(const char* data, unsigned int len, std::string& out) {
    out.clear();
    z_stream zs{};
    zs.next_in = inputBytes(data);
    zs.avail_in = len;
    int rc = inflateInit2(&zs, kAutoDetectWindow);
    if (rc != Z_OK) {
        return rc;
    }
    // The output is kept in steps and joined once at the end, so a refused stream
    // never holds more than the limit and one step.
    std::vector<std::string> steps;
    size_t total = 0;
    for (;;) {
        // One byte past the limit is room enough to see it passed.
        const size_t step = std::min(kInflateStep, kMaxUnpackedBytes - total + 1);
        std::string bytes(step, '\0');
        zs.next_out = reinterpret_cast<Bytef*>(&bytes[0]);
        zs.avail_out = static_cast<uInt>(step);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_MEM_ERROR || rc == Z_DATA_ERROR || rc == Z_NEED_DICT) {
            inflateEnd(&zs);
            return rc == Z_NEED_DICT ? Z_DATA_ERROR : rc;
        }
        // Z_BUF_ERROR only says no progress was possible: the input ran out.
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            inflateEnd(&zs);
            return rc;
        }
        const size_t produced = step - zs.avail_out;
        total += produced;
        if (total > kMaxUnpackedBytes) {
            inflateEnd(&zs);
            appLog("zip: %u packed bytes unpack to more than the %zu-byte limit; refused", len, kMaxUnpackedBytes);
            return kOutOfMemory;
        }
        bytes.resize(produced);
        steps.push_back(std::move(bytes));
        if (produced < step) {
            inflateEnd(&zs);
            out.reserve(total);
            for (const std::string& s : steps) {
                out += s;
            }
            return rc == Z_STREAM_END ? Z_OK : Z_DATA_ERROR;
        }
    }
}

} // namespace tessel
