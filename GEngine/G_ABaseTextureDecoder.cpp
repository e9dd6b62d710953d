// Source handling shared by the decoders, the "ndt1" package lookup (all
// integers little-endian: an 8-byte magic, an entry count, then 264-byte entries
// of a 260-byte name and a byte offset), and mipmap strip cutting.
#include "G_ABaseTextureDecoder.h"

#include <cstring>
#include <string>

#include "CPCUtils.h"
#include "app_os.h"

namespace GEngine {

namespace {

// Finds a picture's bytes in a plain file or a package, hands the open file to the format's
// decoder, and turns a decoded buffer into image levels. decodeTexture records source and filter
// on the image, then openSource places the file at the picture and the wrappers close it whatever
// the decoder returns. storePicture consults the recorded filter to choose between one level and a
// mipmap strip, so the filter must be set before decoding.
uint32_t readLE32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

// The product is taken in 64 bits and limits the area separately from the sides: 4096 x 3906
// passes, while 4096 x 4096 is 16777216 pixels and is refused. A side of 0 passes, as only upper
// limits are tested.
bool G_ABaseTextureDecoder::pictureSizeAccepted(uint32_t width, uint32_t height) {
    return width <= kMaxPictureSide && height <= kMaxPictureSide &&
           static_cast<uint64_t>(width) * height <= kMaxPicturePixels;
}

void G_ABaseTextureDecoder::describeRefusedSize(char* out, size_t size, uint32_t width, uint32_t height) {
    snprintf(out, size, "a picture of %u x %u pixels is refused (at most %u a side and %llu pixels)", width, height,
             kMaxPictureSide, static_cast<unsigned long long>(kMaxPicturePixels));
}

// Measures by seeking to the end and back, so on success the caller's position is unchanged.
long bytesLeftInFile(FILE* file) {
    const long at = ftell(file);
    if (at < 0 || fseek(file, 0, SEEK_END) != 0) return -1;
    const long end = ftell(file);
    if (fseek(file, at, SEEK_SET) != 0 || end < at) return -1;
    return end - at;
}

// Reads from the current position, so the file must be at the package's start. After a failure the
// position is unspecified; openSource closes the file then.
bool seekPackageEntry(FILE* file, const char* name) {
    unsigned char header[12];
    if (!file || !name || fread(header, 1, sizeof header, file) != sizeof header) return false;
    // The magic is compared as a text ending at its first zero byte.
    char magic[9] = {0};
    memcpy(magic, header, 8);
    if (strcmp(magic, "ndt1") != 0) return false;
    const uint32_t count = readLE32(header + 8);
    const long left = bytesLeftInFile(file);
    // Checked in 64 bits before the search, so a damaged count cannot start a long loop: 3 entries
    // need 792 bytes after the header.
    if (left < 0 || static_cast<uint64_t>(count) * 264 > static_cast<uint64_t>(left)) {
        appLog("ndt1: %u entries do not fit in the %ld bytes after the header", count, left);
        return false;
    }
    unsigned char entry[264];
    for (uint32_t i = 0; i < count; i++) {
        if (fread(entry, 1, sizeof entry, file) != sizeof entry) return false;
        char entryName[261];
        memcpy(entryName, entry, 260);
        // A name may fill all 260 bytes without a zero, so the terminator is added here.
        entryName[260] = 0;
        if (strcmp(entryName, name) != 0) continue;
        const uint32_t offset = readLE32(entry + 260);
        // Entry offsets count from the start of the file, so the whole size is measured from
        // there; the offset must leave at least one byte.
        if (fseek(file, 0, SEEK_SET) != 0) return false;
        const long size = bytesLeftInFile(file);
        if (size < 0 || static_cast<uint64_t>(offset) >= static_cast<uint64_t>(size)) {
            appLog("ndt1: entry %s starts at %u, beyond the %ld bytes of the package", name, offset, size);
            return false;
        }
        return fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
    }
    return false;
}

// The image name is a path for a plain file but an entry name inside a package. On failure nothing
// is left open.
FILE* G_ABaseTextureDecoder::openSource(G_ABaseTexture* image, bool fromPackage) {
    const std::string& path = fromPackage ? image->m_sPackagePath : image->m_sImageName;
    FILE* f = CPCUtils::getFile(path.c_str(), "rb");
    if (!f) return nullptr;
    if (fromPackage && !seekPackageEntry(f, image->m_sImageName.c_str())) {
        fclose(f);
        return nullptr;
    }
    return f;
}

bool G_ABaseTextureDecoder::_decodeTexture_fromPackage(G_ABaseTexture* image) {
    FILE* f = openSource(image, true);
    if (!f) return false;
    bool ok = decodeTextureWithExistingFile(f, image);
    fclose(f);
    return ok;
}

bool G_ABaseTextureDecoder::_decodeTexture_fromFile(G_ABaseTexture* image) {
    FILE* f = openSource(image, false);
    if (!f) return false;
    bool ok = decodeTextureWithExistingFile(f, image);
    fclose(f);
    return ok;
}

bool G_ABaseTextureDecoder::_decodeTextureInfo_fromPackage(G_ABaseTexture* image) {
    FILE* f = openSource(image, true);
    if (!f) return false;
    bool ok = decodeInfoWithExistingFile(f, image);
    fclose(f);
    return ok;
}

bool G_ABaseTextureDecoder::_decodeTextureInfo_fromFile(G_ABaseTexture* image) {
    FILE* f = openSource(image, false);
    if (!f) return false;
    bool ok = decodeInfoWithExistingFile(f, image);
    fclose(f);
    return ok;
}

// decodeTextureInfo returns early when the level count is known, so a call that comes through it
// gets false here.
bool G_ABaseTextureDecoder::decodeInfoWithExistingFile(FILE*, G_ABaseTexture* image) {
    return image->m_nLevelCount >= 0;
}

bool G_ABaseTextureDecoder::decodeTexture(G_ABaseTexture* image) {
    if (!image) return false;
    // The other overload reassigns these members, so it is given pointers into copies. An empty
    // package becomes null, which selects the plain file; an empty name becomes null and is
    // refused.
    std::string package = image->m_sPackagePath;
    std::string name = image->m_sImageName;
    return decodeTexture(&image, image->m_nParam, package.empty() ? nullptr : package.c_str(),
                         name.empty() ? nullptr : name.c_str(), image->m_nFilter, image->m_nWrap);
}

bool G_ABaseTextureDecoder::decodeTexture(G_ABaseTexture** image, int param, const char* package, const char* name,
                                          uint32_t filter, uint32_t wrap) {
    if (!image || !name) return false;
    bool created = false;
    if (*image) {
        (*image)->releaseImage();
    } else {
        *image = newImage(param);
        created = true;
    }
    G_ABaseTexture* img = *image;
    img->m_sPackagePath = package ? package : "";
    img->m_sImageName = name;
    img->m_nFilter = filter;
    img->m_nWrap = wrap;
    bool ok = package ? _decodeTexture_fromPackage(img) : _decodeTexture_fromFile(img);
    // Only an image made here is destroyed; one passed in survives the failure, with its old
    // pixels already released.
    if (!ok && created) {
        delete img;
        *image = nullptr;
    }
    return ok;
}

bool G_ABaseTextureDecoder::decodeTextureInfo(G_ABaseTexture* image) {
    if (!image) return false;
    if (image->m_nLevelCount >= 0) return true;
    if (image->m_sImageName.empty()) return false;
    return image->m_sPackagePath.empty() ? _decodeTextureInfo_fromFile(image) : _decodeTextureInfo_fromPackage(image);
}

// Width 512 matches entry 8, which is 511, and gives 8; widths 2 and 2048 give the limits 0 and
// 10.
int G_ABaseTextureDecoder::mipmapStripOrder(uint32_t width) {
    for (int i = 0; i <= 10; i++) {
        if (width == TWO_N_POWER_ACCUM[i] + 1) return i;
    }
    return -1;
}

// Takes the buffer on every path: it is adopted as level 0, or freed after cutting or on refusal.
bool G_ABaseTextureDecoder::storePicture(G_ABaseTexture* image, unsigned char* buffer, uint32_t width,
                                         uint32_t height, int bpp) {
    image->m_nBytesPerPixel = bpp;
    if (!isMipmapFilter(image->m_nFilter)) {
        image->adoptLevel(0, buffer, width * height * bpp, width, height);
        image->m_nLevelCount = 1;
        return true;
    }
    // A strip 2^(n+1) wide holds levels 2^n, 2^(n-1) ... 1 wide side by side,
    // each at the row where the previous one ends plus its own height (rows
    // counted from the bottom), so square power-of-two levels touch the top.
    int n = mipmapStripOrder(width);
    if (n < 0) {
        appLog("texture: a mipmap strip %u wide is not 2 to 2048 in powers of two", width);
        delete[] buffer;
        return false;
    }
    const int levels = n + 1;
    uint32_t lw[G_MAX_LEVELS], lh[G_MAX_LEVELS], col[G_MAX_LEVELS], row[G_MAX_LEVELS];
    for (int k = 0; k < levels; k++) {
        lw[k] = k == 0 ? TWO_N_POWER[n] : (lw[k - 1] > 1 ? lw[k - 1] / 2 : 1);
        lh[k] = k == 0 ? height : (lh[k - 1] > 1 ? lh[k - 1] / 2 : 1);
        // A strip 16 x 8 gives levels 8, 4, 2 and 1 wide at columns 0, 8, 12 and 14 and rows 0, 4,
        // 6 and 7, each ending at row 8.
        col[k] = k == 0 ? 0 : col[k - 1] + lw[k - 1];
        row[k] = k == 0 ? 0 : row[k - 1] + lh[k];
        // Heights stop halving at 1, so a flat strip runs out of rows: 16 x 4 puts its fourth
        // level at row 4, and 4 + 1 exceeds 4. All levels are tested before any is allocated.
        if (row[k] + lh[k] > height) {
            appLog("texture: a mipmap strip %u high is too flat for its levels", height);
            delete[] buffer;
            return false;
        }
    }
    for (int k = 0; k < levels; k++) {
        unsigned char* level = new unsigned char[static_cast<size_t>(lw[k]) * lh[k] * bpp];
        for (uint32_t y = 0; y < lh[k]; y++) {
            // The source steps by the full strip width and the level by its own, which leaves the
            // level's rows packed.
            memcpy(level + static_cast<size_t>(y) * lw[k] * bpp,
                   buffer + ((static_cast<size_t>(row[k]) + y) * width + col[k]) * bpp,
                   static_cast<size_t>(lw[k]) * bpp);
        }
        image->adoptLevel(k, level, lw[k] * lh[k] * bpp, lw[k], lh[k]);
    }
    delete[] buffer;
    image->m_nLevelCount = levels;
    return true;
}

}  // namespace GEngine
