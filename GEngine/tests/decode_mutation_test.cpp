// Deterministic replay of damaged image files through the decoders: prefixes
// of a seed file, and single bytes overwritten in its first 128. A
// decoder must refuse or decode within the bytes it was given (the sanitizers
// catch any read beyond them), and a decoded picture must be consistent.
#include <gtest/gtest.h>
#include <png.h>

#include <memory>

#include "G_Texture.h"
#include "image_writers.h"

using namespace GEngine;
using imgtest::Bytes;

namespace {

std::vector<Bytes> seeds() {
    std::vector<Bytes> s;
    imgtest::BmpSpec rle;
    rle.width = 8;
    rle.height = 4;
    rle.bits = 8;
    rle.compression = 1;
    rle.colorsUsed = 4;
    rle.between = Bytes(16, 0x55);
    rle.data = {0x05, 0x01, 0x00, 0x00, 0x00, 0x03, 1, 2, 3, 0x00, 0x00, 0x02, 0x02, 0x01, 0x04, 0x02, 0x00, 0x01};
    s.push_back(imgtest::writeBmp(rle));
    imgtest::BmpSpec rle4 = rle;
    rle4.bits = 4;
    rle4.compression = 2;
    rle4.data = {0x07, 0x12, 0x00, 0x00, 0x00, 0x05, 0x12, 0x31, 0x20, 0x00, 0x00, 0x01};
    s.push_back(imgtest::writeBmp(rle4));
    imgtest::BmpSpec fields;
    fields.width = 3;
    fields.height = -2;
    fields.bits = 16;
    fields.compression = 3;
    fields.between = {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0};
    fields.data = Bytes(16, 0xA5);
    s.push_back(imgtest::writeBmp(fields));
    imgtest::PngSpec pal;
    pal.width = 3;
    pal.height = 2;
    pal.colorType = PNG_COLOR_TYPE_PALETTE;
    pal.bitDepth = 4;
    pal.rows = {0x01, 0x20, 0x12, 0x00};
    pal.palette = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    pal.trns = {10, 200};
    s.push_back(imgtest::writePng(pal));
    Bytes cmyk;
    for (int i = 0; i < 16 * 8; i++) cmyk.insert(cmyk.end(), {static_cast<unsigned char>(i), 90, 180, 40});
    s.push_back(imgtest::writeJpeg(imgtest::JpegKind::Ycck, 16, 8, cmyk));
    return s;
}

void check(const Bytes& file, int& decoded) {
    {
        std::unique_ptr<G_ABaseTexture> img(
            appDecodeTexture(file.empty() ? nullptr : file.data(), static_cast<int>(file.size()), G_IMAGE_SNIFF));
        if (!img) return;
        decoded++;
        const TTextureLevel& l = img->m_stLevels[0];
        ASSERT_GE(img->m_nBytesPerPixel, 1);
        ASSERT_LE(img->m_nBytesPerPixel, 4);
        ASSERT_EQ(static_cast<uint64_t>(l.m_nSize),
                  static_cast<uint64_t>(l.m_nWidth) * l.m_nHeight * img->m_nBytesPerPixel);
        img->normalize(INTERPOLATION_BILINEAR, -1, -1);
    }
}

TEST(DecodeMutations, DamagedFilesAreRefusedOrDecodedWithinTheirBytes) {
    for (const Bytes& seed : seeds()) {
        SCOPED_TRACE(seed.size());
        int decoded = 0;
        check(seed, decoded);
        ASSERT_GE(decoded, 1);  // the seed itself decodes
        // Every prefix through the headers, then every 13th.
        for (size_t n = 0; n < seed.size(); n += n < 256 ? 1 : 13) {
            check(Bytes(seed.begin(), seed.begin() + static_cast<long>(n)), decoded);
        }
        for (size_t i = 0; i < seed.size() && i < 128; i++) {
            for (unsigned char v : {0x00, 0x7F, 0x80, 0xFF}) {
                Bytes m = seed;
                m[i] = v;
                check(m, decoded);
            }
        }
    }
}

}  // namespace
