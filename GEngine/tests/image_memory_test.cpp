// Memory bound of the image decoders: small hostile files (headers claiming huge
// pictures, run-length streams of few bytes, cut data, lying packages) are
// refused with one log line, and the heap a decode takes at its peak stays below
// a small multiple of the file or the picture size limit. Pictures within the
// limit whose size the data cannot bound (run-length, JPEG) cost at most the limit.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "G_Jpeg_Decoder.h"
#include "G_Png_Decoder.h"
#include "G_Texture.h"
#include "alloc_meter.h"
#include "image_writers.h"

using namespace GEngine;
using imgtest::Bytes;

namespace {

void put32be(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// A valid PNG whose header is rewritten to claim width x height (the CRC redone).
Bytes pngClaiming(uint32_t width, uint32_t height) {
    imgtest::PngSpec spec;
    spec.width = 1;
    spec.height = 1;
    spec.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    spec.rows = {1, 2, 3, 4};
    Bytes b = imgtest::writePng(spec);
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, ... then its CRC.
    put32be(b, 16, width);
    put32be(b, 20, height);
    put32be(b, 29, static_cast<uint32_t>(crc32(0, b.data() + 12, 17)));
    return b;
}

// A valid JPEG whose frame header is rewritten to claim width x height.
Bytes jpegClaiming(uint16_t width, uint16_t height) {
    Bytes b = imgtest::writeJpeg(imgtest::JpegKind::Grey, 8, 8, Bytes(64, 100));
    for (size_t i = 0; i + 8 < b.size(); i++) {
        if (b[i] == 0xFF && b[i + 1] == 0xC0) {  // baseline frame: length, precision, height, width
            b[i + 5] = static_cast<unsigned char>(height >> 8);
            b[i + 6] = static_cast<unsigned char>(height);
            b[i + 7] = static_cast<unsigned char>(width >> 8);
            b[i + 8] = static_cast<unsigned char>(width);
            break;
        }
    }
    return b;
}

// An 8-bit RLE bitmap of 256 palette entries whose stream ends the bitmap at once.
Bytes rle8Claiming(int32_t width, int32_t height) {
    imgtest::BmpSpec s;
    s.width = width;
    s.height = height;
    s.bits = 8;
    s.compression = 1;
    s.colorsUsed = 256;
    s.between = Bytes(256 * 4, 0x40);
    s.data = {0x05, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    return imgtest::writeBmp(s);
}

Bytes bmp24Claiming(int32_t width, int32_t height) {
    imgtest::BmpSpec s;
    s.width = width;
    s.height = height;
    s.bits = 24;
    s.data = Bytes(3, 0);
    return imgtest::writeBmp(s);
}

// A 2000 x 2000 grey PNG cut to half its data: what it asks is within the
// limit and within what deflate can make of its bytes, but its data ends early.
Bytes cutPng() {
    imgtest::PngSpec spec;
    spec.width = 2000;
    spec.height = 2000;
    spec.colorType = PNG_COLOR_TYPE_GRAY;
    spec.rows = Bytes(2000 * 2000, 0);
    for (size_t i = 0; i < spec.rows.size(); i += 997) spec.rows[i] = static_cast<unsigned char>(i);
    Bytes b = imgtest::writePng(spec);
    b.resize(b.size() / 2);
    return b;
}

// A 4000 x 4000 JPEG header whose entropy-coded data is cut off after a few bytes.
Bytes cutJpeg() {
    Bytes b = jpegClaiming(4000, 4000);
    for (size_t i = 0; i + 1 < b.size(); i++) {
        if (b[i] == 0xFF && b[i + 1] == 0xDA) {  // start of scan: its header, then a few data bytes
            b.resize(std::min(b.size(), i + 2 + ((b[i + 2] << 8) | b[i + 3]) + 4));
            break;
        }
    }
    return b;
}

size_t lines(const std::string& log) { return static_cast<size_t>(std::count(log.begin(), log.end(), '\n')); }

// Working memory of libpng (zlib's window and state) and libjpeg (its pools) at most.
const size_t kLibraryBytes = 512 * 1024;
// The picture size limit at 4 bytes per pixel.
const size_t kLimitBytes = static_cast<size_t>(G_ABaseTextureDecoder::kMaxPicturePixels) * 4;

struct MemoryCase {
    const char* name;
    Bytes file;
    bool inPackage;   // decoded as the only entry "p" of an "ndt1" package, by the PNG decoder
    bool decodes;     // within the limit and whole: a picture, no log line
    size_t maxPeak;   // the stated bound
};

std::vector<MemoryCase> memoryCases() {
    std::vector<MemoryCase> c;
    auto fileBound = [](const Bytes& b) { return 64 * b.size() + kLibraryBytes; };
    Bytes bmpWide = bmp24Claiming(80000000, 16);
    c.push_back({"60-byte BMP claiming 80,000,000 x 16", bmpWide, false, false, fileBound(bmpWide)});
    Bytes bmpCut = bmp24Claiming(4000, 4000);
    c.push_back({"BMP claiming 4000 x 4000 with 3 bytes of pixels", bmpCut, false, false, fileBound(bmpCut)});
    Bytes rleHuge = rle8Claiming(87000, 16383);
    c.push_back({"1,086-byte RLE8 BMP claiming 87,000 x 16,383", rleHuge, false, false, fileBound(rleHuge)});
    Bytes rleLimit = rle8Claiming(4000, 4000);
    c.push_back({"RLE8 BMP of 4000 x 4000 within the limit", rleLimit, false, true, kLimitBytes + kLibraryBytes});
    Bytes pngHuge = pngClaiming(32767, 32767);
    c.push_back({"PNG header claiming 32,767 x 32,767", pngHuge, false, false, fileBound(pngHuge)});
    Bytes pngShort = pngClaiming(4000, 4000);
    c.push_back({"PNG of 4000 x 4000 with a few bytes of data", pngShort, false, false, fileBound(pngShort)});
    Bytes pngCut = cutPng();
    c.push_back({"PNG cut to half its data", pngCut, false, false, 1032 * pngCut.size() + kLibraryBytes});
    Bytes jpegHuge = jpegClaiming(30000, 30000);
    c.push_back({"JPEG header claiming 30,000 x 30,000", jpegHuge, false, false, fileBound(jpegHuge)});
    c.push_back({"JPEG of 4000 x 4000 cut after its scan header", cutJpeg(), false, false, kLimitBytes + kLibraryBytes});
    Bytes lyingCount = imgtest::writePackage({{"p", pngClaiming(2, 2)}});
    lyingCount[8] = 0xFF;  // the little-endian entry count: 0x7FFFFFFF, one of them real
    lyingCount[9] = 0xFF;
    lyingCount[10] = 0xFF;
    lyingCount[11] = 0x7F;
    c.push_back({"ndt1 package claiming 2 billion entries", lyingCount, true, false, fileBound(lyingCount)});
    Bytes packedHuge = imgtest::writePackage({{"p", pngClaiming(32767, 32767)}});
    c.push_back({"ndt1 package of a PNG claiming 32,767 x 32,767", packedHuge, true, false, fileBound(packedHuge)});
    return c;
}

}  // namespace

TEST(ImageMemory, HostileFilesAreRefusedWithinTheirBound) {
    LUMORA_REQUIRE_ALLOC_METER();
    imgtest::TempDir dir;
    for (MemoryCase& c : memoryCases()) {
        SCOPED_TRACE(c.name);
        const std::string package = dir.path + "/p.ndt";
        if (c.inPackage) {
            ASSERT_TRUE(imgtest::writeFile(package, c.file));
        }
        bool decoded = false;
        size_t peak = 0;
        testing::internal::CaptureStderr();
        {
            lumora_test::AllocMeter meter;
            if (c.inPackage) {
                G_ABaseTexture* image = nullptr;
                decoded = G_Png_Decoder::getInstance()->decodeTexture(&image, 0, package.c_str(), "p", G_TEX_LINEAR,
                                                                      G_TEX_CLAMP_TO_EDGE);
                delete image;
            } else {
                std::unique_ptr<G_ABaseTexture> image(
                    appDecodeTexture(c.file.data(), static_cast<int>(c.file.size()), G_IMAGE_SNIFF));
                decoded = image != nullptr;
            }
            peak = meter.peakBytes();
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(decoded, c.decodes);
        EXPECT_EQ(lines(log), c.decodes ? 0u : 1u) << log;
        EXPECT_LT(peak, c.maxPeak) << "file of " << c.file.size() << " bytes";
    }
}

TEST(ImageMemory, TheLimitIsFourThousandNinetySixASideAndSixteenMillionPixels) {
    struct Case {
        uint32_t w, h;
        bool accepted;
    } cases[] = {{4096, 3906, true}, {4096, 3907, false}, {4097, 1, false}, {1, 4097, false}, {2048, 2, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(G_ABaseTextureDecoder::pictureSizeAccepted(c.w, c.h), c.accepted) << c.w << " x " << c.h;
    }
}
