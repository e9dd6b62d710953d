// PNG decoding over libpng, read from an open file or from memory through a
// callback that fails when the bytes run out. Any library error ends the decode
// through libpng's long jump; everything allocated lives in one heap record so
// the error path can free it (no C++ object is alive across the jump).
#include "G_Png_Decoder.h"

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "G_Texture.h"
#include "app_os.h"

namespace GEngine {

namespace {

struct MemorySource {
    const unsigned char* data;
    size_t size;
    size_t pos;
};

// What a decode allocates; freed on every path.
struct PngWork {
    png_structp png = nullptr;
    png_infop info = nullptr;
    unsigned char* pixels = nullptr;
    png_bytep* rows = nullptr;
    long sourceBytes = -1;  // the picture's bytes from its signature on; -1 when unknown
    char message[128] = {0};
};

constexpr uint64_t kMaxDeflateRatio = 1032;

void readFromMemory(png_structp png, png_bytep out, png_size_t len) {
    MemorySource* src = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (len > src->size - src->pos) png_error(png, "image data ends early");
    memcpy(out, src->data + src->pos, len);
    src->pos += len;
}

void onPngError(png_structp png, png_const_charp message) {
    appLog("png: %s", message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

void freeWork(PngWork* w) {
    delete[] w->pixels;
    free(w->rows);
    png_destroy_read_struct(&w->png, &w->info, nullptr);
    delete w;
}

// Sets up the 8-bit transforms and answers the bytes per pixel and GL format.
void setTransforms(png_structp png, png_infop info, int& bpp, uint32_t& format) {
    const int colorType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
        if (depth < 8) png_set_expand_gray_1_2_4_to_8(png);
        bpp = 1;
        format = G_GL_LUMINANCE;
        break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        bpp = 2;
        format = G_GL_LUMINANCE_ALPHA;
        break;
    case PNG_COLOR_TYPE_RGB:
        bpp = 3;
        format = G_GL_RGB;
        break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        bpp = 4;
        format = G_GL_RGBA;
        break;
    case PNG_COLOR_TYPE_PALETTE:
        png_set_palette_to_rgb(png);
        bpp = hasTrns ? 4 : 3;
        format = hasTrns ? G_GL_RGBA : G_GL_RGB;
        break;
    default:
        png_error(png, "unknown colour type");
    }
    if (hasTrns) {
        png_set_tRNS_to_alpha(png);
        if (colorType == PNG_COLOR_TYPE_GRAY) {
            bpp = 2;
            format = G_GL_LUMINANCE_ALPHA;
        } else if (colorType == PNG_COLOR_TYPE_RGB || colorType == PNG_COLOR_TYPE_PALETTE) {
            bpp = 4;
            format = G_GL_RGBA;
        }
    }
    if (depth == 16) png_set_strip_16(png);
    if (depth < 8) png_set_packing(png);
    png_set_interlace_handling(png);
}

// Runs inside the setjmp region: plain C-style code only.
bool readPng(PngWork* w, G_ABaseTexture* image, bool infoOnly) {
    png_structp png = w->png;
    png_infop info = w->info;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!G_ABaseTextureDecoder::pictureSizeAccepted(width, height)) {
        G_ABaseTextureDecoder::describeRefusedSize(w->message, sizeof w->message, width, height);
        png_error(png, w->message);
    }
    // Deflate turns a byte into at most 1032: a picture whose filtered rows
    // need more than that from the bytes left cannot be in them.
    const uint64_t filtered = (static_cast<uint64_t>(png_get_rowbytes(png, info)) + 1) * height;
    if (w->sourceBytes >= 0 && filtered > kMaxDeflateRatio * static_cast<uint64_t>(w->sourceBytes)) {
        png_error(png, "image data too short for the picture");
    }
    int bpp = 0;
    uint32_t format = G_GL_RGB;
    setTransforms(png, info, bpp, format);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * bpp) png_error(png, "unexpected row size");
    const uint64_t size = static_cast<uint64_t>(width) * height * bpp;
    if (size > UINT32_MAX) png_error(png, "picture too large");

    image->m_nBytesPerPixel = bpp;
    image->m_nPixelFormat = format;
    image->m_nPixelType = G_GL_UNSIGNED_BYTE;
    if (infoOnly) {
        // Level sizes as the pixel decode would store them, without pixels.
        if (!isMipmapFilter(image->m_nFilter)) {
            image->m_stLevels[0].m_nWidth = width;
            image->m_stLevels[0].m_nHeight = height;
            image->m_nLevelCount = 1;
            return true;
        }
        int n = G_ABaseTextureDecoder::mipmapStripOrder(width);
        if (n < 0) png_error(png, "a mipmap strip must be 2 to 2048 wide in powers of two");
        uint32_t lw = TWO_N_POWER[n], lh = height;
        for (int k = 0; k <= n; k++) {
            image->m_stLevels[k].m_nWidth = lw;
            image->m_stLevels[k].m_nHeight = lh;
            lw = lw > 1 ? lw / 2 : 1;
            lh = lh > 1 ? lh / 2 : 1;
        }
        image->m_nLevelCount = n + 1;
        return true;
    }

    w->pixels = new (std::nothrow) unsigned char[size ? size : 1];
    w->rows = static_cast<png_bytep*>(malloc(sizeof(png_bytep) * (height ? height : 1)));
    if (!w->pixels || !w->rows) png_error(png, "out of memory");
    // The file's first row lands in the buffer's last row: bottom-up storage.
    for (png_uint_32 y = 0; y < height; y++) {
        w->rows[y] = w->pixels + static_cast<size_t>(height - 1 - y) * width * bpp;
    }
    png_read_image(png, w->rows);
    png_read_end(png, nullptr);
    unsigned char* buffer = w->pixels;
    w->pixels = nullptr;
    return G_ABaseTextureDecoder::storePicture(image, buffer, width, height, bpp);
}

bool decodePng(G_ABaseTexture* image, FILE* file, MemorySource* memory, bool infoOnly) {
    if (!image || !isAcceptedFilter(image->m_nFilter)) return false;
    PngWork* w = new PngWork;
    w->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    if (!w->png) {
        delete w;
        return false;
    }
    w->info = png_create_info_struct(w->png);
    if (!w->info) {
        freeWork(w);
        return false;
    }
    if (setjmp(png_jmpbuf(w->png))) {
        freeWork(w);
        return false;
    }
    png_set_benign_errors(w->png, 1);
    if (memory) {
        png_set_read_fn(w->png, memory, readFromMemory);
        w->sourceBytes = static_cast<long>(memory->size - memory->pos);
    } else {
        w->sourceBytes = bytesLeftInFile(file);
        png_init_io(w->png, file);
    }
    bool ok = readPng(w, image, infoOnly);
    freeWork(w);
    return ok;
}

}  // namespace

G_Png_Decoder* G_Png_Decoder::getInstance() {
    static G_Png_Decoder instance;
    return &instance;
}

G_ABaseTexture* G_Png_Decoder::newImage(int param) { return new G_Png(param); }

bool G_Png_Decoder::decodeTextureWithExistingFile(FILE* file, G_ABaseTexture* image) {
    if (!file) return false;
    return decodePng(image, file, nullptr, false);
}

bool G_Png_Decoder::decodeTextureFromBuffer(G_ABaseTexture* image, const unsigned char* bytes, int length) {
    if (!bytes || length <= 0) return false;
    MemorySource src{bytes, static_cast<size_t>(length), 0};
    return decodePng(image, nullptr, &src, false);
}

bool G_Png_Decoder::decodeTextureInfoFromBuffer(G_ABaseTexture* image, const unsigned char* bytes, int length) {
    if (!bytes || length <= 0) return false;
    MemorySource src{bytes, static_cast<size_t>(length), 0};
    return decodePng(image, nullptr, &src, true);
}

bool G_Png_Decoder::_decodeTextureInfoWithExistingFile(FILE* file, G_ABaseTexture* image) {
    if (!file) return false;
    return decodePng(image, file, nullptr, true);
}

bool G_Png_Decoder::decodeInfoWithExistingFile(FILE* file, G_ABaseTexture* image) {
    return _decodeTextureInfoWithExistingFile(file, image);
}

}  // namespace GEngine
