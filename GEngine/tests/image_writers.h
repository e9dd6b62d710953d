// Test-time writers of small image files: PNG through libpng's writer, JPEG
// through libjpeg's compressor, BMP byte by byte, and the "ndt1" package.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace imgtest {

typedef std::vector<unsigned char> Bytes;

struct PngSpec {
    int width = 1;
    int height = 1;
    int colorType = 0;  // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    // Raw rows, top row first, packed as PNG stores them (16-bit samples high byte first).
    Bytes rows;
    Bytes palette;  // r, g, b triples
    // Palette alphas; for grey one value, for RGB three values (the transparent colour).
    std::vector<uint16_t> trns;
};

Bytes writePng(const PngSpec& spec);

enum class JpegKind { Rgb, Grey, CmykAdobe, CmykPlain, Ycck };
// Samples top row first: 3 per pixel for Rgb, 1 for Grey, 4 (C, M, Y, K) otherwise.
Bytes writeJpeg(JpegKind kind, int width, int height, const Bytes& samples);

// A bitmap with the 40-byte info header; the palette or masks follow at byte 54,
// then the pixel data (dataOffset is written as given when not 0).
struct BmpSpec {
    int32_t width = 1;
    int32_t height = 1;
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    Bytes between;  // palette entries (b, g, r, 0) or masks
    Bytes data;
    uint32_t dataOffset = 0;
};

Bytes writeBmp(const BmpSpec& spec);

struct PackageEntry {
    std::string name;
    Bytes picture;
};

Bytes writePackage(const std::vector<PackageEntry>& entries);

bool writeFile(const std::string& path, const Bytes& bytes);

// A fresh folder under the system's temporary folder, deleted with its files.
struct TempDir {
    TempDir();
    ~TempDir();
    std::string path;
};

}  // namespace imgtest
