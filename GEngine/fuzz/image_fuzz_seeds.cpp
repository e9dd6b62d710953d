// Writes the image fuzzer's seeds into a corpus folder: one small file of each
// kind the decoders read (PNG colour types and depths, interlaced PNG, JPEG in
// each colour space, BMP at each depth, RLE8, RLE4 and bit fields), made by the
// test image writers. Usage: image_fuzz_seeds <corpus folder>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "image_writers.h"

using imgtest::Bytes;

namespace {

// Deterministic sample bytes: n values of a simple ramp.
Bytes ramp(size_t n, int step) {
    Bytes b(n);
    for (size_t i = 0; i < n; i++)
        b[i] = static_cast<unsigned char>(i * step);
    return b;
}

Bytes png(int width, int height, int colorType, int bitDepth, int channels, bool interlaced) {
    imgtest::PngSpec s;
    s.width = width;
    s.height = height;
    s.colorType = colorType;
    s.bitDepth = bitDepth;
    s.interlaced = interlaced;
    const size_t rowBytes = (static_cast<size_t>(width) * channels * bitDepth + 7) / 8;
    s.rows = ramp(rowBytes * height, 37);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        s.palette = ramp(3 * 16, 11);
        s.trns = {0, 128, 255};
    }
    return imgtest::writePng(s);
}

Bytes bmp(int32_t width, int32_t height, uint16_t bits, uint32_t compression, Bytes between, Bytes data) {
    imgtest::BmpSpec s;
    s.width = width;
    s.height = height;
    s.bits = bits;
    s.compression = compression;
    s.colorsUsed = bits <= 8 ? static_cast<uint32_t>(between.size() / 4) : 0;
    s.between = std::move(between);
    s.data = std::move(data);
    return imgtest::writeBmp(s);
}

std::vector<Bytes> seeds() {
    std::vector<Bytes> s;
    s.push_back(png(8, 6, PNG_COLOR_TYPE_RGB, 8, 3, false));
    s.push_back(png(5, 4, PNG_COLOR_TYPE_RGBA, 16, 4, false));
    s.push_back(png(7, 7, PNG_COLOR_TYPE_GRAY_ALPHA, 8, 2, true));
    s.push_back(png(9, 3, PNG_COLOR_TYPE_GRAY, 1, 1, false));
    s.push_back(png(6, 5, PNG_COLOR_TYPE_PALETTE, 4, 1, false));
    s.push_back(imgtest::writeJpeg(imgtest::JpegKind::Rgb, 16, 8, ramp(16 * 8 * 3, 5)));
    s.push_back(imgtest::writeJpeg(imgtest::JpegKind::Grey, 8, 8, ramp(64, 3)));
    s.push_back(imgtest::writeJpeg(imgtest::JpegKind::CmykAdobe, 8, 8, ramp(64 * 4, 7)));
    s.push_back(imgtest::writeJpeg(imgtest::JpegKind::Ycck, 8, 16, ramp(128 * 4, 9)));
    // Rows of BMP pixel data are padded to four bytes.
    s.push_back(bmp(3, 2, 24, 0, {}, ramp(2 * 12, 13)));
    s.push_back(bmp(2, -2, 32, 0, {}, ramp(2 * 8, 17)));
    s.push_back(bmp(5, 3, 8, 0, ramp(4 * 4, 60), ramp(3 * 8, 1)));
    s.push_back(bmp(9, 2, 1, 0, {0, 0, 0, 0, 255, 255, 255, 0}, ramp(2 * 4, 85)));
    s.push_back(bmp(3, -2, 16, 3, {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}, ramp(16, 29)));
    // RLE8: a run, an absolute run (padded to a word), end of line, a delta, a
    // run, end of bitmap.
    s.push_back(
        bmp(8, 4, 8, 1, ramp(4 * 4, 40),
            {0x05, 0x01, 0x00, 0x03, 1, 2, 3, 0x00, 0x00, 0x00, 0x00, 0x02, 0x02, 0x01, 0x04, 0x02, 0x00, 0x01}));
    s.push_back(
        bmp(7, 2, 4, 2, ramp(4 * 4, 40), {0x07, 0x12, 0x00, 0x00, 0x00, 0x05, 0x12, 0x31, 0x20, 0x00, 0x00, 0x01}));
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::vector<Bytes> all = seeds();
    for (size_t i = 0; i < all.size(); ++i) {
        const std::string path = std::string(argv[1]) + "/seed" + std::to_string(i);
        if (all[i].empty() || !imgtest::writeFile(path, all[i])) {
            fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
