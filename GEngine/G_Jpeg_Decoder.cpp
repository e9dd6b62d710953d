// JPEG decoding over libjpeg's 6b API with a source manager of our own that
// reads an open file or a memory block through a 4096-byte window. Library
// errors leave through a long jump; every allocation sits in one heap record so
// the error path frees it. CMYK and YCCK output is converted from a 4-byte scan
// line: with the Adobe marker (inverted CMYK) channel x K / 255, otherwise
// (255 - channel) x (255 - K) / 255.
#include "G_Jpeg_Decoder.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <cstring>
#include <new>

#include "G_Texture.h"
#include "app_os.h"

namespace GEngine {

namespace {

// Decodes a JPEG from an open file or a memory block into RGB pixels for a texture. Both public
// entries check their input and meet in decodeJpeg, which builds the work record, arms the jump
// target, wires the callbacks and lets readJpeg pull the header and the scan lines. libjpeg calls
// fillInput and skipInput as it consumes input, and onJpegError on a fatal error, which lands back
// in decodeJpeg. freeWork releases the record on success and on failure alike.
constexpr size_t kWindowSize = 4096;

// pub must stay the first member: libjpeg holds just the jpeg_source_mgr pointer and the callbacks
// cast it back to this struct. A non-null data selects the memory block; otherwise file is read
// and size and offset play no part.
struct SourceManager {
    jpeg_source_mgr pub;
    FILE* file;
    const unsigned char* data;
    size_t size;
    size_t offset;
    JOCTET* window;
};

// pub comes first here too, because onJpegError casts cinfo->err back to this struct to reach
// jump.
struct ErrorManager {
    jpeg_error_mgr pub;
    jmp_buf jump;
};

// What a decode allocates; freed on every path.
struct JpegWork {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    SourceManager src;
    // Set once jpeg_create_decompress has returned, so freeWork does not destroy a decompressor
    // that was never set up.
    bool created = false;
    unsigned char* pixels = nullptr;
    unsigned char* scanline = nullptr;
};

void initSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr cinfo) {
    SourceManager* src = reinterpret_cast<SourceManager*>(cinfo->src);
    size_t n = 0;
    if (src->data) {
        // The last window may be short: a 10000-byte block is served as 4096, 4096 and 1808 bytes.
        n = src->size - src->offset < kWindowSize ? src->size - src->offset : kWindowSize;
        memcpy(src->window, src->data + src->offset, n);
        src->offset += n;
    } else {
        n = fread(src->window, 1, kWindowSize, src->file);
    }
    // Running out of input is fatal, so a picture cut short fails instead of being completed with
    // a made-up end marker. ERREXIT leaves through error_exit and does not come back.
    if (n == 0) ERREXIT(cinfo, JERR_INPUT_EMPTY);
    src->pub.next_input_byte = src->window;
    src->pub.bytes_in_buffer = n;
    return TRUE;
}

void skipInput(j_decompress_ptr cinfo, long count) {
    if (count < 1) return;
    SourceManager* src = reinterpret_cast<SourceManager*>(cinfo->src);
    size_t n = static_cast<size_t>(count);
    if (n <= src->pub.bytes_in_buffer) {
        src->pub.next_input_byte += n;
        src->pub.bytes_in_buffer -= n;
        return;
    }
    // The window covers just part of the skip: with 100 bytes buffered and 300 to skip, the source
    // itself moves on by 200.
    size_t rest = n - src->pub.bytes_in_buffer;
    if (src->data) {
        // Comparing against the bytes left avoids an overflowing sum. A skip past the end stops at
        // the end, and the next fillInput then raises the empty-input error.
        src->offset = rest > src->size - src->offset ? src->size : src->offset + rest;
    } else {
        fseek(src->file, static_cast<long>(rest), SEEK_CUR);
    }
    // A count of zero makes libjpeg call fillInput before its next read, which also resets
    // next_input_byte.
    src->pub.bytes_in_buffer = 0;
}

void termSource(j_decompress_ptr) {}

void onJpegError(j_common_ptr cinfo) {
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    appLog("jpeg: %s", message);
    // libjpeg requires error_exit not to return; the 1 is what setjmp answers in decodeJpeg.
    longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void onJpegMessage(j_common_ptr, int) {}

void freeWork(JpegWork* w) {
    if (w->created) jpeg_destroy_decompress(&w->cinfo);
    delete[] w->pixels;
    delete[] w->scanline;
    delete[] w->src.window;
    delete w;
}

// Runs inside the setjmp region: plain C-style code only.
bool readJpeg(JpegWork* w, G_ABaseTexture* image) {
    j_decompress_ptr cinfo = &w->cinfo;
    jpeg_read_header(cinfo, TRUE);
    // Before jpeg_start_decompress, which allocates by the picture's size.
    if (!G_ABaseTextureDecoder::pictureSizeAccepted(cinfo->image_width, cinfo->image_height)) {
        char why[128];
        G_ABaseTextureDecoder::describeRefusedSize(why, sizeof why, cinfo->image_width, cinfo->image_height);
        appLog("jpeg: %s", why);
        return false;
    }
    switch (cinfo->jpeg_color_space) {
    case JCS_CMYK:
    case JCS_YCCK:
        // libjpeg turns YCCK into CMYK but has no conversion from CMYK to RGB, so four components
        // are requested and the loop below does the rest.
        cinfo->out_color_space = JCS_CMYK;
        break;
    case JCS_GRAYSCALE:
    case JCS_RGB:
    case JCS_YCbCr:
        // Grey is expanded by libjpeg to three equal channels, so these colour spaces all give 3
        // bytes per pixel.
        cinfo->out_color_space = JCS_RGB;
        break;
    default:
        appLog("jpeg: unsupported colour space %d", static_cast<int>(cinfo->jpeg_color_space));
        return false;
    }
    cinfo->dct_method = JDCT_IFAST;
    jpeg_start_decompress(cinfo);
    const uint32_t width = cinfo->output_width, height = cinfo->output_height;
    const int components = cinfo->output_components;
    // Widened to 64 bits before multiplying, so the limit check below sees the true size and not a
    // wrapped one.
    const uint64_t size = static_cast<uint64_t>(width) * height * 3;
    if (size > UINT32_MAX || (components != 3 && components != 4)) {
        appLog("jpeg: unsupported picture (%u x %u, %d components)", width, height, components);
        return false;
    }
    w->pixels = new (std::nothrow) unsigned char[size ? size : 1];
    w->scanline = new (std::nothrow) unsigned char[static_cast<size_t>(width) * components + 1];
    if (!w->pixels || !w->scanline) {
        appLog("jpeg: out of memory");
        return false;
    }
    const bool adobe = cinfo->saw_Adobe_marker;
    while (cinfo->output_scanline < height) {
        unsigned char* dst = w->pixels + static_cast<size_t>(height - 1 - cinfo->output_scanline) * width * 3;
        JSAMPROW row = w->scanline;
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) return false;
        if (components == 3) {
            memcpy(dst, w->scanline, static_cast<size_t>(width) * 3);
            continue;
        }
        for (uint32_t x = 0; x < width; x++) {
            const unsigned char* p = w->scanline + x * 4;
            const unsigned k = p[3];
            for (int c = 0; c < 3; c++) {
                // For a channel of 200 and K of 128, the Adobe branch gives 200 x 128 / 255 = 100
                // and the other 55 x 127 / 255 = 27.
                dst[x * 3 + c] = adobe ? static_cast<unsigned char>(p[c] * k / 255)
                                       : static_cast<unsigned char>((255 - p[c]) * (255 - k) / 255);
            }
        }
    }
    jpeg_finish_decompress(cinfo);
    image->m_nPixelType = G_GL_UNSIGNED_BYTE;
    image->m_nPixelFormat = G_GL_RGB;
    unsigned char* buffer = w->pixels;
    // The record gives up the buffer before storePicture gets it, otherwise freeWork would delete
    // it as well.
    w->pixels = nullptr;
    return G_ABaseTextureDecoder::storePicture(image, buffer, width, height, 3);
}

bool decodeJpeg(G_ABaseTexture* image, FILE* file, const unsigned char* data, size_t size) {
    if (!image || !isAcceptedFilter(image->m_nFilter)) return false;
    JpegWork* w = new JpegWork;
    w->src.window = new JOCTET[kWindowSize];
    w->cinfo.err = jpeg_std_error(&w->err.pub);
    w->err.pub.error_exit = onJpegError;
    w->err.pub.emit_message = onJpegMessage;
    // Answers 0 when armed and 1 after a jump. It must precede jpeg_create_decompress, which can
    // already raise an error. w is not reassigned after this point, so it still holds the record
    // when the jump lands.
    if (setjmp(w->err.jump)) {
        freeWork(w);
        return false;
    }
    jpeg_create_decompress(&w->cinfo);
    w->created = true;
    w->src.file = file;
    w->src.data = data;
    w->src.size = size;
    w->src.offset = 0;
    w->src.pub.init_source = initSource;
    w->src.pub.fill_input_buffer = fillInput;
    w->src.pub.skip_input_data = skipInput;
    w->src.pub.resync_to_restart = jpeg_resync_to_restart;
    w->src.pub.term_source = termSource;
    w->src.pub.next_input_byte = nullptr;
    // Starting with an empty window makes the first header read go through fillInput.
    w->src.pub.bytes_in_buffer = 0;
    w->cinfo.src = &w->src.pub;
    bool ok = readJpeg(w, image);
    freeWork(w);
    return ok;
}

}  // namespace

G_Jpeg_Decoder* G_Jpeg_Decoder::getInstance() {
    static G_Jpeg_Decoder instance;
    return &instance;
}

G_ABaseTexture* G_Jpeg_Decoder::newImage(int param) { return new G_Jpeg(param); }

bool G_Jpeg_Decoder::decodeTextureWithExistingFile(FILE* file, G_ABaseTexture* image) {
    if (!file) return false;
    return decodeJpeg(image, file, nullptr, 0);
}

bool G_Jpeg_Decoder::decodeTextureFromBuffer(G_ABaseTexture* image, const unsigned char* bytes, int length) {
    if (!bytes || length <= 0) return false;
    return decodeJpeg(image, nullptr, bytes, static_cast<size_t>(length));
}

}  // namespace GEngine
