// Small image writers for decoder tests, over the libraries' own encoders so a
// decoder fault cannot hide behind a writer that shares it.
#include "image_writers.h"

#include <png.h>
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <cstdlib>
#include <cstring>

#include "app_file.h"

namespace imgtest {

namespace {

// The write callback writePng registers: libpng hands over encoded bytes piece by piece, and each
// piece goes on the end of the Bytes set as the io pointer, so the file grows in memory in stream
// order.
void appendToBytes(png_structp png, png_bytep data, png_size_t len) {
    Bytes* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + len);
}

// A vector has nothing to flush, yet libpng needs a function here: given null, it falls back to
// its default flush, which takes the io pointer for a FILE.
void noFlush(png_structp) {}

// Low byte first, whatever the host's byte order: 0x1234 is stored as 34 12.
void put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// Least significant byte first. Negative sizes arrive as two's complement, so a bitmap height of
// -2 is stored as FE FF FF FF.
void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; i++) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

}  // namespace

Bytes writePng(const PngSpec& spec) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so an empty result means the encoder
    // refused the spec.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return Bytes();
    }
    png_set_write_fn(png, &out, appendToBytes, noFlush);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!spec.palette.empty()) {
        // Counts whole triples only; one or two bytes left over at the end are dropped.
        std::vector<png_color> pal(spec.palette.size() / 3);
        for (size_t i = 0; i < pal.size(); i++) {
            pal[i].red = spec.palette[i * 3];
            pal[i].green = spec.palette[i * 3 + 1];
            pal[i].blue = spec.palette[i * 3 + 2];
        }
        png_set_PLTE(png, info, pal.data(), static_cast<int>(pal.size()));
    }
    if (!spec.trns.empty()) {
        // The chunk has two forms: for a palette picture one alpha per entry, counted from entry
        // 0, with later entries opaque; for the others one colour that is to be transparent.
        if (spec.colorType == PNG_COLOR_TYPE_PALETTE) {
            std::vector<png_byte> alphas(spec.trns.begin(), spec.trns.end());
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
        } else {
            png_color_16 colour;
            memset(&colour, 0, sizeof colour);
            colour.gray = spec.trns[0];
            if (spec.trns.size() >= 3) {
                colour.red = spec.trns[0];
                colour.green = spec.trns[1];
                colour.blue = spec.trns[2];
            }
            png_set_tRNS(png, info, nullptr, 0, &colour);
        }
    }
    png_write_info(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<png_bytep> rows(static_cast<size_t>(spec.height));
    Bytes data = spec.rows;
    // Pads with zeros or cuts to the exact picture size, so the row pointers below stay inside
    // data. A 3-pixel row at 4 bits takes 12 bits, so rowBytes is 2.
    data.resize(rowBytes * spec.height);
    for (int y = 0; y < spec.height; y++) rows[y] = data.data() + rowBytes * y;
    // Takes the whole picture and makes all the Adam7 passes itself when interlacing is on, so the
    // rows are laid out the same way in both cases.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Samples must hold width x height x components bytes, since the scanline loop points straight
// into them. The picture is built in a buffer libjpeg allocates and is copied out at the end.
Bytes writeJpeg(JpegKind kind, int width, int height, const Bytes& samples) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    jpeg_mem_dest(&cinfo, &mem, &memSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    int components = 4;
    if (kind == JpegKind::Rgb) {
        components = 3;
        cinfo.in_color_space = JCS_RGB;
    } else if (kind == JpegKind::Grey) {
        components = 1;
        cinfo.in_color_space = JCS_GRAYSCALE;
    } else {
        cinfo.in_color_space = JCS_CMYK;
    }
    cinfo.input_components = components;
    // Reads in_color_space to choose the file's colour space, so it must come after the input
    // fields are set and before the overrides below, which it would undo.
    jpeg_set_defaults(&cinfo);
    if (kind == JpegKind::Ycck) {
        jpeg_set_colorspace(&cinfo, JCS_YCCK);
    } else if (kind == JpegKind::CmykAdobe || kind == JpegKind::CmykPlain) {
        jpeg_set_colorspace(&cinfo, JCS_CMYK);
        // Must follow jpeg_set_colorspace, which switches the Adobe marker on for CMYK; the plain
        // kind needs it off again.
        cinfo.write_Adobe_marker = kind == JpegKind::CmykAdobe ? TRUE : FALSE;
    }
    // Quality 100 keeps the coding loss small enough for tests to compare colours with a narrow
    // tolerance.
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + static_cast<size_t>(cinfo.next_scanline) * width * components);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The buffer pointer and size are final only once jpeg_finish_compress has run. The buffer
    // comes from malloc and is left to the caller, hence the free after the copy.
    Bytes out(mem, mem + memSize);
    free(mem);
    return out;
}

Bytes writeBmp(const BmpSpec& spec) {
    // With 256 palette entries, between is 1024 bytes and the pixels start at 54 + 1024 = 1078; 8
    // bytes of data then make a file of 1086 bytes.
    const uint32_t offset = spec.dataOffset ? spec.dataOffset : 54 + static_cast<uint32_t>(spec.between.size());
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    put32(b, offset + static_cast<uint32_t>(spec.data.size()));
    put32(b, 0);
    put32(b, offset);
    put32(b, 40);
    put32(b, static_cast<uint32_t>(spec.width));
    put32(b, static_cast<uint32_t>(spec.height));
    put16(b, 1);
    put16(b, spec.bits);
    put32(b, spec.compression);
    put32(b, static_cast<uint32_t>(spec.data.size()));
    put32(b, 2835);
    put32(b, 2835);
    put32(b, spec.colorsUsed);
    put32(b, 0);
    b.insert(b.end(), spec.between.begin(), spec.between.end());
    while (b.size() < offset) b.push_back(0);
    // The padding before this only ever adds bytes: a dataOffset of 100 with nothing between gives
    // 46 zeros, while one below the current size adds none and the data follows directly.
    b.insert(b.end(), spec.data.begin(), spec.data.end());
    return b;
}

Bytes writePackage(const std::vector<PackageEntry>& entries) {
    Bytes b = {'n', 'd', 't', '1', 0, 0, 0, 0};
    put32(b, static_cast<uint32_t>(entries.size()));
    // Pictures start after the 12-byte head and one 264-byte record (260 for the name, 4 for the
    // offset) per entry: with two entries the first lies at 12 + 528 = 540.
    uint32_t offset = 12 + 264 * static_cast<uint32_t>(entries.size());
    for (const PackageEntry& e : entries) {
        Bytes name(260, 0);
        // Names may have at most 259 bytes if the field is to keep its closing zero.
        memcpy(name.data(), e.name.c_str(), e.name.size());
        b.insert(b.end(), name.begin(), name.end());
        put32(b, offset);
        offset += static_cast<uint32_t>(e.picture.size());
    }
    // Must run in the same order as the table, because the offsets were added up in that order.
    for (const PackageEntry& e : entries) b.insert(b.end(), e.picture.begin(), e.picture.end());
    return b;
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; it can also fail
    // itself, when buffered bytes cannot be stored.
    return fclose(f) == 0 && ok;
}

TempDir::TempDir() {
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/lumora-gengine-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    path = dir ? dir : "";
}

TempDir::~TempDir() {
    // The path is empty when the folder could not be made, and then there is nothing to delete.
    if (!path.empty()) appDeleteDirectory(path.c_str());
}

}  // namespace imgtest
