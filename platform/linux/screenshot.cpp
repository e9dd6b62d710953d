// Framebuffer read-back and PNG screenshots. GL rows run from the bottom up;
// images and the logical canvas run from the top down, so rows are flipped here.
#include <GLES/gl.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app_os.h"
#include "display.h"

std::vector<uint8_t> readFramebufferRgba(int width, int height) {
    if (width < 1 || height < 1) {
        // The empty result fails the size check in writePngRgba, which then logs and writes
        // nothing.
        return {};
    }
    const size_t stride = (size_t)width * 4;
    std::vector<uint8_t> bottomUp(stride * (size_t)height);
    // Keeps rows exactly stride bytes apart; an alignment of 8 would pad a 3-pixel row from 12 to
    // 16 bytes and overrun bottomUp.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < height; ++row) {
        // With height 480, row 0 is copied from GL row 479 and row 479 from GL row 0.
        std::memcpy(&topDown[(size_t)row * stride], &bottomUp[(size_t)(height - 1 - row) * stride], stride);
    }
    return topDown;
}

namespace {

// libpng reports errors by longjmp; this keeps every C++ object out of that frame.
bool writePngFile(FILE* f, int width, int height, const uint8_t* rgba) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Volatile because it is assigned after setjmp and read again after a longjmp; while still
    // null, png_free ignores it.
    png_bytep volatile row = nullptr;
    // setjmp first returns 0; an error in any libpng call below comes back here with a nonzero
    // value, so this branch frees everything for them all.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_free(png, row);
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Three bytes a pixel, as alpha is dropped: pixel 2 goes from source bytes 8-10 to row bytes
    // 6-8. A failed png_malloc jumps to the branch above instead of returning null.
    row = static_cast<png_bytep>(png_malloc(png, (png_alloc_size_t)width * 3));
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = rgba + (size_t)y * (size_t)width * 4;
        for (int x = 0; x < width; ++x) {
            row[x * 3 + 0] = src[x * 4 + 0];
            row[x * 3 + 1] = src[x * 4 + 1];
            row[x * 3 + 2] = src[x * 4 + 2];
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_free(png, row);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width < 1 || height < 1 || rgba.size() < (size_t)width * (size_t)height * 4) {
        appLog("screenshot: no %dx%d image to write to %s", width, height, path.c_str());
        return false;
    }
    // Written beside the target and renamed, so a reader never sees half a file.
    const std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (f == nullptr) {
        appLog("screenshot: cannot create %s: %s", tmp.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = writePngFile(f, width, height, rgba.data());
    // Closing flushes buffered bytes, so a full disk may show only here; it also runs after a
    // failed write.
    const bool closed = std::fclose(f) == 0;
    // The rename comes last, so a failed write or close leaves an earlier file at path untouched.
    if (!written || !closed || std::rename(tmp.c_str(), path.c_str()) != 0) {
        appLog("screenshot: cannot write %s", path.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}
