// gzip packing and unpacking: exact header and trailer bytes, round trips across the
// 256 KiB unpacking step, zlib input, damaged, truncated and empty input, and the
// limit on what a stream may unpack to.
#include "ZipCompress.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "alloc_meter.h"

using tessel::ZipCompress;

namespace {

// Deterministic test data: text-like (compresses well) or noise (does not).
std::string makeData(size_t size, bool noise) {
    std::string s(size, '\0');
    uint32_t x = 0x12345678u + static_cast<uint32_t>(size);
    for (size_t i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        s[i] = noise ? static_cast<char>(x >> 24) : "the quick brown fox, "[(i + (x >> 28)) % 21];
    }
    return s;
}

std::string pack(const std::string& data) {
    std::string out;
    EXPECT_TRUE(ZipCompress::deflateCompress(data.data(), static_cast<unsigned int>(data.size()), out));
    return out;
}

int unpack(const std::string& packed, std::string& out) {
    out = "stale";
    return ZipCompress::deflateUncompress(packed.data(), static_cast<unsigned int>(packed.size()), out);
}

uint32_t readLittleEndian32(const std::string& s, size_t at) {
    auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

const std::string kHeader("\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\xFF", 10);

} // namespace

TEST(ZipCompress, RoundTripsAcrossUnpackSteps) {
    // 262144 is exactly one unpacking step, so a second step produces nothing.
    const size_t sizes[] = {1, 2, 1000, 65537, 262143, 262144, 262145, 524288, 3 * 1024 * 1024 + 5};
    for (size_t size : sizes) {
        for (bool noise : {false, true}) {
            std::string data = makeData(size, noise);
            std::string packed = pack(data);
            ASSERT_GE(packed.size(), kHeader.size() + 8);
            EXPECT_EQ(packed.substr(0, 10), kHeader) << size;
            std::string out;
            EXPECT_EQ(unpack(packed, out), 0) << size << (noise ? " noise" : " text");
            EXPECT_TRUE(out == data) << size << (noise ? " noise" : " text");
        }
    }
}

TEST(ZipCompress, TrailerIsCrcAndLengthLittleEndian) {
    // 0xCBF43926 is the standard CRC-32 check value of "123456789".
    std::string packed = pack("123456789");
    EXPECT_EQ(packed.substr(packed.size() - 8), std::string("\x26\x39\xF4\xCB\x09\x00\x00\x00", 8));

    std::string data = makeData(300000, true);
    packed = pack(data);
    uint32_t crc = static_cast<uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
    EXPECT_EQ(readLittleEndian32(packed, packed.size() - 8), crc);
    EXPECT_EQ(readLittleEndian32(packed, packed.size() - 4), 300000u);
}

TEST(ZipCompress, UnpacksZlibStreams) {
    for (size_t size : {size_t(1), size_t(5000), size_t(700000)}) {
        std::string data = makeData(size, false);
        uLongf zlen = compressBound(static_cast<uLong>(size));
        std::string zdata(zlen, '\0');
        ASSERT_EQ(compress(reinterpret_cast<Bytef*>(&zdata[0]), &zlen, reinterpret_cast<const Bytef*>(data.data()),
                           static_cast<uLong>(size)),
                  Z_OK);
        zdata.resize(zlen);
        std::string out;
        EXPECT_EQ(unpack(zdata, out), 0) << size;
        EXPECT_TRUE(out == data) << size;
    }
}

TEST(ZipCompress, DamagedInputGivesDataErrorAndNothing) {
    std::string good = pack(makeData(100000, false));

    std::string badBody = good;
    for (size_t i = 20; i < 60; ++i) {
        badBody[i] = static_cast<char>(badBody[i] ^ 0x5A);
    }
    std::string badCrc = good;
    badCrc[good.size() - 6] = static_cast<char>(badCrc[good.size() - 6] ^ 1);
    std::string badLength = good;
    badLength[good.size() - 1] = static_cast<char>(badLength[good.size() - 1] ^ 1);
    std::string badMagic = good;
    badMagic[1] = 0x00;
    std::string rawDeflate = good.substr(10, good.size() - 18);

    // A zlib stream that needs a preset dictionary cannot be read either.
    std::string dictStream(256, '\0');
    {
        z_stream zs{};
        ASSERT_EQ(deflateInit(&zs, Z_DEFAULT_COMPRESSION), Z_OK);
        const char dict[] = "dictionary";
        deflateSetDictionary(&zs, reinterpret_cast<const Bytef*>(dict), sizeof dict - 1);
        const char text[] = "dictionary words in a dictionary";
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text));
        zs.avail_in = sizeof text - 1;
        zs.next_out = reinterpret_cast<Bytef*>(&dictStream[0]);
        zs.avail_out = static_cast<uInt>(dictStream.size());
        ASSERT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
        dictStream.resize(zs.total_out);
        deflateEnd(&zs);
    }

    const struct {
        const char* what;
        std::string input;
    } cases[] = {
        {"damaged body", badBody},       {"wrong CRC", badCrc},     {"wrong length", badLength},
        {"not gzip", badMagic},          {"no header", rawDeflate}, {"needs a dictionary", dictStream},
        {"noise", makeData(5000, true)},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(unpack(c.input, out), Z_DATA_ERROR) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
    }
}

TEST(ZipCompress, TruncatedInputKeepsBytesSoFar) {
    // Cuts in the body, inside the trailer, and one that ends just as a full step is produced.
    const struct {
        size_t size;
        size_t cut;
    } cases[] = {{1000000, 0}, {1000000, 4}, {1000000, 8}, {262144, 3}, {262144, 8}};
    for (const auto& c : cases) {
        std::string data = makeData(c.size, true);
        std::string packed = pack(data);
        std::string input = c.cut ? packed.substr(0, packed.size() - c.cut) : packed.substr(0, packed.size() / 2);
        std::string out;
        EXPECT_EQ(unpack(input, out), Z_DATA_ERROR) << c.size << " cut " << c.cut;
        if (c.cut) {
            // Only the trailer is missing: every byte came out.
            EXPECT_TRUE(out == data) << c.size << " cut " << c.cut;
        } else {
            EXPECT_GT(out.size(), 0u);
            EXPECT_LT(out.size(), data.size());
            EXPECT_TRUE(data.compare(0, out.size(), out) == 0);
        }
    }
}

TEST(ZipCompress, EmptyInput) {
    // Nothing packs into a complete member of 20 bytes that unpacks to nothing.
    std::string out = "stale";
    ASSERT_TRUE(ZipCompress::deflateCompress(nullptr, 0, out));
    EXPECT_EQ(out.size(), 20u);
    EXPECT_EQ(out.substr(0, 10), kHeader);
    EXPECT_EQ(out.substr(12), std::string(8, '\0'));
    std::string unpacked;
    EXPECT_EQ(unpack(out, unpacked), 0);
    EXPECT_TRUE(unpacked.empty());

    // No bytes at all are no stream.
    unpacked = "stale";
    EXPECT_EQ(ZipCompress::deflateUncompress(nullptr, 0, unpacked), Z_DATA_ERROR);
    EXPECT_TRUE(unpacked.empty());
    EXPECT_EQ(unpack(kHeader, unpacked), Z_DATA_ERROR);
    EXPECT_TRUE(unpacked.empty());
}

TEST(ZipCompress, PackingFailureLeavesOutEmpty) {
    // zlib refuses a missing buffer that claims to hold bytes.
    std::string out = "stale";
    EXPECT_FALSE(ZipCompress::deflateCompress(nullptr, 5, out));
    EXPECT_TRUE(out.empty());
}

namespace {

// A gzip member of size zero bytes packed by zlib's streaming deflate (the
// input is fed in 1 MiB pieces, so no buffer of that size is made).
std::string packedZeros(size_t size, bool gzipHeader) {
    z_stream zs{};
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, gzipHeader ? 31 : 15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    const std::string piece(1 << 20, '\0');
    std::string out;
    char buf[65536];
    size_t left = size;
    int flush = Z_NO_FLUSH;
    do {
        const size_t n = std::min(left, piece.size());
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        zs.avail_in = static_cast<uInt>(n);
        left -= n;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            zs.next_out = reinterpret_cast<Bytef*>(buf);
            zs.avail_out = sizeof buf;
            deflate(&zs, flush);
            out.append(buf, sizeof buf - zs.avail_out);
        } while (zs.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&zs);
    return out;
}

size_t lines(const std::string& log) {
    return static_cast<size_t>(std::count(log.begin(), log.end(), '\n'));
}

} // namespace

// Small packed files that unpack to more than 64 MiB are refused with -4, one
// log line and out empty; the heap they take stays below the limit and a few
// steps. Exactly the limit still unpacks.
TEST(ZipCompress, UnpackingStopsAtSixtyFourMebibytes) {
    LUMORA_REQUIRE_ALLOC_METER();
    const size_t limit = size_t(64) << 20;
    const size_t zlibState = size_t(1) << 20;  // zlib's window and tables, and a few 256 KiB steps
    struct Case {
        const char* name;
        std::string input;
        int rc;
        size_t outSize;
        size_t maxPeak;
        size_t logLines;
    } cases[] = {
        {"gzip of 100 MiB of zeros", packedZeros(size_t(100) << 20, true), Z_MEM_ERROR, 0, limit + zlibState, 1},
        {"zlib stream of 80 MiB of zeros", packedZeros(size_t(80) << 20, false), Z_MEM_ERROR, 0, limit + zlibState, 1},
        {"gzip of one byte past the limit", packedZeros(limit + 1, true), Z_MEM_ERROR, 0, limit + zlibState, 1},
        // The steps and the joined result are held together once.
        {"gzip of exactly the limit", packedZeros(limit, true), Z_OK, limit, 2 * limit + zlibState, 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.input.size(), size_t(2) << 20);
        std::string out = "stale";
        int rc = 0;
        size_t peak = 0;
        testing::internal::CaptureStderr();
        {
            lumora_test::AllocMeter meter;
            rc = ZipCompress::deflateUncompress(c.input.data(), static_cast<unsigned int>(c.input.size()), out);
            peak = meter.peakBytes();
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, c.rc);
        EXPECT_EQ(out.size(), c.outSize);
        EXPECT_EQ(lines(log), c.logLines) << log;
        EXPECT_LT(peak, c.maxPeak) << "input of " << c.input.size() << " bytes";
    }
}
