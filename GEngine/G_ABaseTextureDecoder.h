// The decoders' common part: re-decoding a texture image from its own source (a
// plain file, or an entry of an "ndt1" image package), and storing a decoded
// picture as one level or cutting a mipmap strip into levels. Each format's
// decoder is a process-wide singleton. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "G_ABaseTexture.h"

namespace GEngine {

class G_ABaseTextureDecoder {
public:
    // The largest picture any decoder accepts, checked from the header before
    // anything is allocated: every upload is at most 1024 a side, so a bigger
    // picture is damage or an attack, never art.
    static constexpr uint32_t kMaxPictureSide = 4096;
    static constexpr uint64_t kMaxPicturePixels = 16000000;
    static bool pictureSizeAccepted(uint32_t width, uint32_t height);
    // The refusal of a picture of that size, for the decoder's one log line.
    static void describeRefusedSize(char* out, size_t size, uint32_t width, uint32_t height);

    virtual ~G_ABaseTextureDecoder() {}

    // Decodes a picture from an open file, positioned at the picture's first byte.
    virtual bool decodeTextureWithExistingFile(FILE* file, G_ABaseTexture* image) = 0;
    // Decodes the image again from its package path (or file) and name.
    virtual bool decodeTexture(G_ABaseTexture* image);
    // Reads what can be learnt without decoding pixels; true at once when known.
    virtual bool decodeTextureInfo(G_ABaseTexture* image);
    // With *image null a new image of this format is made (and destroyed again on
    // failure); an image passed in is released first and stays with the caller.
    virtual bool decodeTexture(G_ABaseTexture** image, int param, const char* package, const char* name,
                               uint32_t filter, uint32_t wrap);

    // Stores a decoded bottom-up picture (taking the buffer): one level, or the
    // levels of a mipmap strip when the image's filter is a mipmap filter.
    static bool storePicture(G_ABaseTexture* image, unsigned char* buffer, uint32_t width, uint32_t height, int bpp);
    // n for a mipmap strip 2^(n+1) wide (n from 0 to 10), else -1.
    static int mipmapStripOrder(uint32_t width);

protected:
    virtual G_ABaseTexture* newImage(int param) = 0;
    // Only the PNG decoder reads a header here; the others only report whether
    // the image already has levels.
    virtual bool decodeInfoWithExistingFile(FILE* file, G_ABaseTexture* image);

    bool _decodeTexture_fromPackage(G_ABaseTexture* image);
    bool _decodeTexture_fromFile(G_ABaseTexture* image);
    bool _decodeTextureInfo_fromPackage(G_ABaseTexture* image);
    bool _decodeTextureInfo_fromFile(G_ABaseTexture* image);

private:
    // Opens the image's source and positions it at the picture; null on failure.
    FILE* openSource(G_ABaseTexture* image, bool fromPackage);
};

// Positions an open "ndt1" package at the entry of that exact name. A count of
// entries or an offset beyond the file's size is refused with one log line.
bool seekPackageEntry(FILE* file, const char* name);

// Bytes from the file's position to its end; -1 when the size cannot be learnt.
long bytesLeftInFile(FILE* file);

}  // namespace GEngine
